/*
 * Checks values against the table of ranges and words the refusals in Polish. The drink check and
 * the refusal reason walk the same five values with the same test, so the reason is empty exactly
 * when the drink passes. The check for a run passes an adjusted copy through the drink check. No
 * state is kept between calls.
 */
#include "model/zakresy.h"

#include <cmath>

#include "model/cofanie.h"
#include "model/napoj.h"

bool w_zakresie(Wielkosc w, double wartosc)
{
    const Zakres &z = zakres(w);
    return std::isfinite(wartosc) && wartosc >= z.najmniej && wartosc <= z.najwiecej;
}

namespace {

struct Wartosc
{
    Wielkosc wielkosc;
    double liczba;
};

// The drink's values in the order its reasons name them.
std::array<Wartosc, 5> wartosci(const ZapisNapoju &n)
{
    return {{{Wielkosc::ilosc, double(n.ilosc)},
             {Wielkosc::zawartosc, double(n.zawartosc)},
             {Wielkosc::poczatek, double(n.poczatek)},
             {Wielkosc::dl_picia, double(n.dl_picia)},
             {Wielkosc::wchlanianie, double(n.czas_wchlaniania)}}};
}

}  // namespace

bool napoj_w_zakresach(const ZapisNapoju &napoj)
{
    for (const Wartosc &w : wartosci(napoj)) {
        if (!w_zakresie(w.wielkosc, w.liczba))
            return false;
    }
    return true;
}

bool napoj_do_przebiegu(const ZapisNapoju &n)
{
    // The volume is checked apart: an int is always finite.
    const int ilosc = n.ilosc == 0 ? int(zakres(Wielkosc::ilosc).najmniej) : n.ilosc;
    // Only a volume of exactly 0 became the range's minimum, 1 ml; -1 stays and is refused. The
    // initialisers go by position, absorption time before drinking time, the reverse of their
    // order in wartosci.
    return napoj_w_zakresach(ZapisNapoju{ilosc, n.zawartosc, n.poczatek, n.czas_wchlaniania, n.dl_picia});
}

namespace {

QString liczba_z_przecinkiem(double wartosc, int miejsca)
{
    // QString::number ignores the default locale, so the separator to replace is always a point.
    return QString::number(wartosc, 'f', miejsca).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString z_jednostka(Wielkosc w, double wartosc)
{
    const Zakres &z = zakres(w);
    QString tekst = liczba_z_przecinkiem(wartosc, z.miejsca);
    // An empty unit, as for the day, adds no trailing space.
    if (*z.jednostka)
        tekst += QLatin1Char(' ') + QString::fromUtf8(z.jednostka);
    return tekst;
}

QString poza_zakresem(Wielkosc w, double wartosc)
{
    const Zakres &z = zakres(w);
    const QString od_do = QStringLiteral("od ") + liczba_z_przecinkiem(z.najmniej, z.miejsca) +
                          QStringLiteral(" do ") + z_jednostka(w, z.najwiecej);
    if (!std::isfinite(wartosc))
        return QString::fromUtf8(z.nazwa) + QStringLiteral(" nie jest liczbą skończoną (zakres ") + od_do +
               QLatin1Char(')');
    // Far beyond any field, the digits would only fill the line.
    if (std::abs(wartosc) >= 1e9)
        return QString::fromUtf8(z.nazwa) + QStringLiteral(" poza zakresem ") + od_do;
    return QString::fromUtf8(z.nazwa) + QLatin1Char(' ') + z_jednostka(w, wartosc) +
           QStringLiteral(" poza zakresem ") + od_do;
}

QString powod_odrzucenia(const ZapisNapoju &napoj)
{
    // The first failure ends the search: 0 ml at 120 % is reported for its volume alone.
    for (const Wartosc &w : wartosci(napoj)) {
        if (!w_zakresie(w.wielkosc, w.liczba))
            return poza_zakresem(w.wielkosc, w.liczba);
    }
    return {};
}
