#include "model/wykres.h"

#include <algorithm>
#include <cmath>

#include "model/napoj.h"
#include "model/raport.h"

namespace {

constexpr double gestosc_etanolu = 0.79;  // g per ml of pure alcohol

QString liczba_ustawienia(double wartosc)
{
    // Settings such as 0.2 or 4 are written as short as they are; computed
    // values get the table's three decimals.
    return QString::number(wartosc, 'g', 6);
}

// A time of the range, with its day only when that differs from the day of
// the value the range belongs to.
QString czas_w_nawiasie(float minuta, float wzgledem)
{
    if (czas_wiersza(minuta).dzien == czas_wiersza(wzgledem).dzien)
        return godzina_tabeli(minuta);
    return dzien_i_godzina(minuta);
}

// " (zwykle między 05:10 a 08:30)" from the two people at the edges of the
// range; empty when one of them never gets there within the run.
QString nawias_rozrzutu(const Zejscie &a, const Zejscie &b, float wzgledem)
{
    if (!a.od || !b.od)
        return QString();
    if (a.powyzej != b.powyzej) {
        // One of them never gets above the threshold at all.
        const Zejscie &powyzej = a.powyzej ? a : b;
        return QStringLiteral(" (u części osób przez cały czas, u innych dopiero od %1)")
            .arg(czas_w_nawiasie(*powyzej.od, wzgledem));
    }
    const float od = std::min(*a.od, *b.od);
    const float do_ = std::max(*a.od, *b.od);
    return QStringLiteral(" (zwykle między %1 a %2)")
        .arg(czas_w_nawiasie(od, wzgledem), czas_w_nawiasie(do_, wzgledem));
}

QString nie_przed(const Krzywa &k)
{
    return QStringLiteral("nie przed: %1 (obliczenia przerwano)").arg(dzien_i_godzina(float(k.koniec())));
}

// The line about getting back to a threshold for good.
QString linia_progu(const QString &nazwa, double prog, const DanePodsumowania &d)
{
    const PrzebiegiWykresu &p = *d.przebiegi;
    const Zejscie z = zejscie_do(p.srodek, prog);
    const QString wartosc = nazwa.arg(liczba_ustawienia(prog));
    if (!z.powyzej)
        return QStringLiteral("Nie przekracza %1").arg(wartosc);
    QString linia = QStringLiteral("Poniżej %1 od: ").arg(wartosc);
    if (!z.od)
        return linia + nie_przed(p.srodek);
    linia += dzien_i_godzina(*z.od);
    if (d.rozrzut)
        linia += nawias_rozrzutu(zejscie_do(p.dolna, prog), zejscie_do(p.gorna, prog), *z.od);
    return linia;
}

}  // namespace

float Krzywa::w_minucie(double minuta) const
{
    const double i = minuta - double(poczatek);
    if (!(i >= 0) || i >= double(stezenie.size()))
        return 0;
    return stezenie[std::size_t(i)];
}

Krzywa krzywa_stezenia(Napoj *const *lista, int liczba, ParametrySymulacji parametry)
{
    Krzywa krzywa;
    krzywa.poczatek = parametry.poczatek;
    parametry.co_ile_minut = 1;
    krzywa.stezenie.reserve(std::size_t(std::max(0.0, double(parametry.koniec) - parametry.poczatek)) + 600);
    const WynikSymulacji wynik =
        symuluj_napoje(lista, liczba, parametry, [&krzywa](float, float, float stezenie) {
            krzywa.stezenie.push_back(stezenie);
            return true;
        });
    krzywa.przerwana = wynik.koniec != KoniecSymulacji::trzezwosc;
    return krzywa;
}

ParametrySymulacji inna_osoba(const ParametrySymulacji &parametry, double woda, double usuwanie)
{
    ParametrySymulacji p = parametry;
    p.masa_wody = float(double(parametry.masa_wody) * woda);
    p.szybkosc_usuwania = float(double(parametry.szybkosc_usuwania) * woda * usuwanie);
    p.maks_g_na_godz = parametry.maks_g_na_godz * usuwanie;
    return p;
}

PrzebiegiWykresu przebiegi_wykresu(Napoj *const *lista, int liczba, const ParametrySymulacji &parametry)
{
    PrzebiegiWykresu p;
    p.srodek = krzywa_stezenia(lista, liczba, parametry);
    p.dolna = krzywa_stezenia(lista, liczba, inna_osoba(parametry, 1 + rozrzut_wody, 1 + rozrzut_usuwania));
    p.gorna = krzywa_stezenia(lista, liczba, inna_osoba(parametry, 1 - rozrzut_wody, 1 - rozrzut_usuwania));
    return p;
}

Zejscie zejscie_do(const Krzywa &krzywa, double prog)
{
    Zejscie z;
    const auto &s = krzywa.stezenie;
    std::size_t i = s.size();
    while (i > 0 && !(double(s[i - 1]) > prog))
        --i;
    if (i == 0) {
        z.od = krzywa.poczatek;
        return z;
    }
    z.powyzej = true;
    if (i < s.size())
        z.od = float(double(krzywa.poczatek) + double(i));
    return z;
}

Szczyt szczyt(const Krzywa &krzywa)
{
    Szczyt w;
    w.minuta = krzywa.poczatek;
    const auto &s = krzywa.stezenie;
    if (s.empty())
        return w;
    w.stezenie = *std::max_element(s.begin(), s.end());
    // The minute is the first row of a one-minute table that shows the
    // highest value, which may come a minute or two before the exact top.
    const QString najwyzsza = trzy_miejsca(w.stezenie);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (double(s[i]) > double(w.stezenie) - 0.001 && trzy_miejsca(s[i]) == najwyzsza) {
            w.minuta = float(double(krzywa.poczatek) + double(i));
            break;
        }
    }
    return w;
}

double gramy_w_napojach(Napoj *const *lista, int liczba)
{
    double gramy = 0;
    for (int k = 0; k < liczba; ++k)
        gramy += double(lista[k]->ilosc) * double(lista[k]->zawartosc) / 100 * gestosc_etanolu;
    return gramy;
}

QString dzien_i_godzina(float minuta)
{
    return QStringLiteral("dzień %1, ").arg(czas_wiersza(minuta).dzien) + godzina_tabeli(minuta);
}

QString podsumowanie_html(const DanePodsumowania &d)
{
    const PrzebiegiWykresu &p = *d.przebiegi;
    const Szczyt s = szczyt(p.srodek);
    QStringList linie;

    if (s.stezenie > 0 && zagraza_zyciu(s.stezenie, d.smiertelne)) {
        linie << QStringLiteral("<b><font color=\"%1\">Najwyższe stężenie sięga poziomu zagrażającego "
                                "życiu (%2 ‰): to ciężkie zatrucie, przy jego objawach dzwoń pod numer "
                                "112.</font></b>")
                     .arg(d.kolor_ostrzezenia, liczba_ustawienia(d.smiertelne));
    }
    linie << QStringLiteral("Najwyższe stężenie: <b>%1 ‰</b> (%2)")
                 .arg(trzy_miejsca(s.stezenie), dzien_i_godzina(s.minuta));
    linie << linia_progu(QStringLiteral("limitu %1 ‰"), d.limit, d);
    if (d.prog_nietrzezwosci)
        linie << linia_progu(QStringLiteral("%1 ‰ (stan nietrzeźwości)"), prog_nietrzezwosci, d);

    const Zejscie trzezwy = zejscie_do(p.srodek, 0);
    if (!trzezwy.powyzej) {
        linie << QStringLiteral("Trzeźwy przez cały czas");
    } else if (!trzezwy.od) {
        linie << QStringLiteral("Trzeźwy od: ") + nie_przed(p.srodek);
    } else {
        QString linia = QStringLiteral("Trzeźwy od: <b>%1</b>").arg(dzien_i_godzina(*trzezwy.od));
        if (d.rozrzut)
            linia += nawias_rozrzutu(zejscie_do(p.dolna, 0), zejscie_do(p.gorna, 0), *trzezwy.od);
        linie << linia;
    }

    linie << QStringLiteral("Czysty alkohol: %1 g (%2 porcji po 10 g); w wydychanym powietrzu najwyżej "
                            "%3 mg/dm³")
                 .arg(trzy_miejsca(d.gramy), trzy_miejsca(d.gramy / gramy_porcji_standardowej),
                      trzy_miejsca(double(s.stezenie) * wydech_na_promil));
    linie << QStringLiteral("<i>To szacunek, a nie pozwolenie na jazdę.</i>");
    return linie.join(QStringLiteral("<br>"));
}

std::vector<QPointF> punkty_kolumn(const Krzywa &krzywa, double od, double do_, int kolumny)
{
    std::vector<QPointF> punkty;
    const double pierwsza = std::ceil(od);
    const double ostatnia = std::floor(do_);
    if (!(ostatnia >= pierwsza) || kolumny < 1)
        return punkty;
    const double na_kolumne = std::max((do_ - od) / kolumny, 1e-9);
    punkty.reserve(std::size_t(std::min<double>(2.0 * kolumny + 2, ostatnia - pierwsza + 1)));

    long kolumna = -1;
    QPointF min, max;
    auto zamknij = [&punkty, &min, &max]() {
        if (min.x() == max.x()) {
            punkty.push_back(min);
        } else if (min.x() < max.x()) {
            punkty.push_back(min);
            punkty.push_back(max);
        } else {
            punkty.push_back(max);
            punkty.push_back(min);
        }
    };
    for (double m = pierwsza; m <= ostatnia; ++m) {
        const QPointF punkt(m, krzywa.w_minucie(m));
        const long k = long((m - od) / na_kolumne);
        if (k != kolumna) {
            if (kolumna >= 0)
                zamknij();
            kolumna = k;
            min = max = punkt;
            continue;
        }
        if (punkt.y() < min.y())
            min = punkt;
        if (punkt.y() > max.y())
            max = punkt;
    }
    zamknij();
    return punkty;
}

Pas pas_rozrzutu(const PrzebiegiWykresu &p)
{
    Pas pas;
    const float poczatek = std::min({p.srodek.poczatek, p.dolna.poczatek, p.gorna.poczatek});
    const double koniec = std::max({p.srodek.koniec(), p.dolna.koniec(), p.gorna.koniec()});
    pas.dolna.poczatek = pas.gorna.poczatek = poczatek;
    pas.dolna.przerwana = p.dolna.przerwana;
    pas.gorna.przerwana = p.gorna.przerwana;
    const std::size_t n = std::size_t(std::max(0.0, koniec - double(poczatek)));
    pas.dolna.stezenie.resize(n);
    pas.gorna.stezenie.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double m = double(poczatek) + double(i);
        const float s = p.srodek.w_minucie(m);
        pas.dolna.stezenie[i] = std::min(s, p.dolna.w_minucie(m));
        pas.gorna.stezenie[i] = std::max(s, p.gorna.w_minucie(m));
    }
    return pas;
}

std::vector<Podzialka> podzialki_czasu(double od, double do_, int szerokosc, int na_etykiete)
{
    static const double kroki[] = {10,  15,   30,   60,   120,   180,   240,  360,
                                   720, 1440, 2880, 4320, 10080, 20160, 43200};
    const double zakres = do_ - od;
    const double najwiecej = std::max(1, szerokosc / std::max(na_etykiete, 1));
    double krok = kroki[std::size(kroki) - 1];
    for (double k : kroki) {
        if (zakres / k <= najwiecej) {
            krok = k;
            break;
        }
    }
    while (zakres / krok > najwiecej)
        krok += kroki[std::size(kroki) - 1];

    std::vector<Podzialka> podzialki;
    if (!(zakres > 0))
        return podzialki;
    for (double m = std::ceil(od / krok) * krok; m <= do_; m += krok) {
        const long minuta = long(m);
        QString etykieta;
        if (minuta % minut_w_dobie == 0)
            etykieta = QStringLiteral("Dzień %1").arg(minuta / minut_w_dobie + 1);
        else
            etykieta = godzina_tabeli(float(m));
        podzialki.push_back({m, etykieta});
    }
    return podzialki;
}
