/*
 * Builds the Polish sentences that answer how much more can be drunk. zdanie_odpowiedzi picks the
 * wording from the flags and counts in Odpowiedz, and opis_porcji supplies the amount when there
 * is one. Below them, small helpers write numbers, quarters and noun endings. The functions share
 * no state: what they return depends on their arguments alone.
 */
#include "model/odpowiedz.h"

#include <charconv>

#include "model/napoj.h"

QString liczba_ogolna(double x)
{
    // std::to_chars rounds as printf does and never looks at the locale;
    // QString::number rounds a tie away from zero.
    char bufor[32];  // "-1.23457e+308" at the most
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::general, 6);
    // std::to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns.
    return QString::fromLatin1(bufor, wynik.ptr - bufor);
}

QString tekst_ulamka(int cwiartki)
{
    switch (cwiartki) {
    case 3:
        return QStringLiteral("3/4");
    case 2:
        return QStringLiteral("1/2");
    case 1:
        return QStringLiteral("1/4");
    default:
        return QString();
    }
}

QString tekst_liczby_porcji(int cale, int cwiartki)
{
    const QString ulamek = tekst_ulamka(cwiartki);
    // Without whole portions the quarters stand alone: 0 and 3 give "3/4", 2 and 1 give "2 i 1/4",
    // 0 and 0 give an empty text.
    if (cale <= 0)
        return ulamek;
    if (ulamek.isEmpty())
        return QString::number(cale);
    return QString::number(cale) + QLatin1String(" i ") + ulamek;
}

namespace {

// Polish nouns after a number: one form for 1, one for 2 to 4 (not 12 to 14,
// in any hundred) and one for the rest.
QString forma(int liczba, const QString &jeden, const QString &kilka, const QString &wiele)
{
    if (liczba == 1)
        return jeden;
    const int jednosci = liczba % 10;
    // The tens digit tells the teens apart: 112 % 100 / 10 is 1, so 112 takes the last form
    // although it ends in 2, while 22 takes the middle one. 0 takes the last form too.
    const bool nascie = liczba % 100 / 10 == 1;
    return jednosci >= 2 && jednosci <= 4 && !nascie ? kilka : wiele;
}

}  // namespace

QString porcje_z_liczba(int cale, int cwiartki)
{
    const QString liczba = tekst_liczby_porcji(cale, cwiartki);
    // A fraction, whatever stands before it, takes the genitive.
    if (!tekst_ulamka(cwiartki).isEmpty() || cale <= 0)
        return liczba + QStringLiteral(" porcji");
    return liczba + QLatin1Char(' ') +
           forma(cale, QStringLiteral("porcję"), QStringLiteral("porcje"), QStringLiteral("porcji"));
}

QString slowo_napoje(int liczba)
{
    return forma(liczba, QStringLiteral("napój"), QStringLiteral("napoje"), QStringLiteral("napojów"));
}

float suma_porcji(int cale, int cwiartki, int objetosc)
{
    float suma = 0;
    // Two portions of 150 ml and three quarters give 300 + 450 * 0.25 = 412.5 ml.
    for (int i = 0; i < cale; ++i)
        suma += static_cast<float>(objetosc);
    // The quarter is counted exactly, although its portion in the list is
    // truncated to whole ml.
    suma = static_cast<float>(suma + objetosc * cwiartki * 0.25);
    return suma;
}

QString opis_porcji(const Odpowiedz &o)
{
    QString opis = porcje_z_liczba(o.cale, o.cwiartki) + QLatin1Char(' ');
    // Index 0 is a volume typed by the user, so the portion and the total are spelled out; a
    // package is named instead and no total is given.
    if (o.indeks_pakietu != 0) {
        opis += QLatin1Char('"') + o.nazwa_pakietu + QLatin1Char('"');
    } else {
        opis += QStringLiteral("po ") + QString::number(o.objetosc) + QStringLiteral(" ml, czyli w sumie ") +
                liczba_ogolna(suma_porcji(o.cale, o.cwiartki, o.objetosc)) + QStringLiteral(" ml");
    }
    return opis + QStringLiteral(" o zawartości alkoholu ") + liczba_ogolna(o.zawartosc) +
           QStringLiteral(" %.");
}

QString zdanie_odpowiedzi(const Odpowiedz &o)
{
    QString zdanie;
    if (o.uwzglednione > 0)
        zdanie = QStringLiteral("Uwzględniono %1 %2 z listy. ")
                     .arg(o.uwzglednione)
                     .arg(slowo_napoje(o.uwzglednione));
    // Nothing fits only when both counts are down to 0; a lone quarter is still an answer with an
    // amount.
    const bool nic = o.cale <= 0 && o.cwiartki <= 0;
    const QString poziom = liczba_ogolna(o.smiertelne) + QStringLiteral(" ‰");
    // Drinks already on the list are checked before the trial quarter, since they are the real
    // obstacle. This branch and the next return early, so neither the limit note nor the warning
    // about a further portion is added to them.
    if (nic && o.wypite_zagrazaja) {
        zdanie += QStringLiteral("Nie możesz już nic wypić. <font color=red><b>Już same napoje z listy "
                                 "podnoszą stężenie alkoholu we krwi do poziomu zagrażającego życiu: ") +
                  poziom + QStringLiteral(".</b></font>");
        if (o.wypite_po_czasie)
            zdanie += QStringLiteral(" Po nich nie wytrzeźwiejesz też do podanego czasu.");
        return zdanie;
    }
    if (nic && o.wypite_po_czasie)
        return zdanie + QStringLiteral("Nie możesz już nic wypić: już po samych napojach z listy nie "
                                       "wytrzeźwiejesz do podanego czasu.");
    // If the quarter would fail on time as well, po_czasie is set and the next branch names the
    // time instead.
    if (nic && o.zagrozenie_zycia && !o.po_czasie) {
        // The time would allow a quarter; only the level stands in the way.
        zdanie += QStringLiteral("Nie możesz już nic wypić.");
    } else if (nic) {
        zdanie += QStringLiteral("Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu.");
    } else {
        zdanie += QStringLiteral("Możesz wypić ") + opis_porcji(o);
    }
    if (o.limit_napojow)
        zdanie += QStringLiteral(" Wynik ograniczony jest limitem %1 napojów.").arg(maks_napojow);
    if (o.zagrozenie_zycia) {
        // The subject decides the verb: "ćwierć" is feminine and takes "podniosłaby", "wypicie" is
        // neuter and takes "podniosłoby". A new phrase has to come in both forms.
        const bool cwierc = nic;
        QString kto =
            cwierc ? QStringLiteral("Już ćwierć porcji") : QStringLiteral("Wypicie większej ilości");
        if (o.po_czasie)
            kto += cwierc ? QStringLiteral(" nie pozwoliłaby wytrzeźwieć do podanego czasu i")
                          : QStringLiteral(" nie pozwoliłoby wytrzeźwieć do podanego czasu i");
        kto += cwierc ? QStringLiteral(" podniosłaby") : QStringLiteral(" podniosłoby");
        zdanie += QStringLiteral(" <font color=red><b>") + kto +
                  QStringLiteral(" stężenie alkoholu we krwi do poziomu zagrażającego życiu: ") + poziom +
                  QStringLiteral(".</b></font>");
    }
    return zdanie;
}
