/*
 * Turns a simulated evening into what the chart and its summary show. A run becomes a curve with
 * one concentration a minute, and two more runs, for people with more and with less water and
 * elimination, give the edges of the spread. From these curves come the peak, the times of getting
 * below a threshold, the summary as HTML, the points to draw, the ticks of both axes and places
 * for the labels of lines. An index into a curve is a number of minutes from its own start, so
 * curves are compared through `w_minucie`. Nothing is kept between calls.
 */
#include "model/wykres.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/napoj.h"
#include "model/plan_porcji.h"
#include "model/raport.h"

namespace {

constexpr double gestosc_etanolu = 0.79;  // g per ml of pure alcohol

QString liczba_ustawienia(double wartosc)
{
    // Settings such as 0.2 or 4 are written as short as they are; computed
    // values get the table's three decimals.
    return QString::number(wartosc, 'g', 6);
}

int dzien(float minuta, const KalendarzWieczoru &k)
{
    // Without a date the day is plain arithmetic on the minute; with one the calendar's clock
    // decides, asked for the whole minute the moment lies in.
    if (!k.ma_date())
        return czas_wiersza(minuta).dzien;
    return k.zegar(int(std::floor(double(minuta)))).dzien;
}

QString godzina(float minuta, const KalendarzWieczoru &k)
{
    if (!k.ma_date())
        return godzina_tabeli(minuta);
    const PolaCzasu z = k.zegar(int(std::floor(double(minuta))));
    return godzina_tabeli(z.godzina, z.minuta);
}

// A time of a range: with its day when that differs from the day of the
// range's other end or from that of the value the range belongs to.
QString czas_w_nawiasie(float minuta, float drugi, float wzgledem, const KalendarzWieczoru &k)
{
    if (dzien(minuta, k) == dzien(drugi, k) && dzien(minuta, k) == dzien(wzgledem, k))
        return godzina(minuta, k);
    return dzien_i_godzina(minuta, k);
}

// " (zwykle między 05:10 a 08:30)" from the two people at the edges of the
// range; empty when one of them never gets there within the run.
QString nawias_rozrzutu(const Zejscie &a, const Zejscie &b, float wzgledem, const KalendarzWieczoru &k)
{
    if (!a.od || !b.od)
        return QString();
    // A person who is not above the threshold in any minute has the start of the run as `od`. That
    // is no descent, so it must not become one end of a "between" range.
    if (a.powyzej != b.powyzej) {
        // One of them never gets above the threshold at all.
        const Zejscie &powyzej = a.powyzej ? a : b;
        const float od = *powyzej.od;
        return QStringLiteral(" (u części osób przez cały czas, u innych dopiero od %1)")
            .arg(dzien(od, k) == dzien(wzgledem, k) ? godzina(od, k) : dnia_i_godziny(od, k));
    }
    // The ends are sorted here, so the caller need not know which of the two people gets there
    // first.
    const float od = std::min(*a.od, *b.od);
    const float do_ = std::max(*a.od, *b.od);
    if (od == do_)
        return QStringLiteral(" (zwykle o %1)").arg(czas_w_nawiasie(od, od, wzgledem, k));
    // Each end is given the other one to compare with, so when the days differ both ends name
    // theirs.
    return QStringLiteral(" (zwykle między %1 a %2)")
        .arg(czas_w_nawiasie(od, do_, wzgledem, k), czas_w_nawiasie(do_, od, wzgledem, k));
}

QString nie_przed(const Krzywa &k, const KalendarzWieczoru &kalendarz)
{
    // Reached when the last simulated minute is still above the threshold: the end of the curve is
    // then the earliest time that can be claimed.
    return QStringLiteral("nie przed: %1 (obliczenia przerwano)")
        .arg(dzien_i_godzina(float(k.koniec()), kalendarz));
}

using ZejscieDo = Zejscie (*)(const Krzywa &, double);

// The line about getting back below a threshold for good.
QString linia_progu(const QString &nazwa, double prog, ZejscieDo zejscie, const DanePodsumowania &d)
{
    const PrzebiegiWykresu &p = *d.przebiegi;
    const Zejscie z = zejscie(p.srodek, prog);
    // `nazwa` must hold a %1, which takes the threshold.
    const QString wartosc = nazwa.arg(liczba_ustawienia(prog));
    // This test comes before the one of `od`, because `od` is also set, to the start of the run,
    // when the curve does not rise above the threshold.
    if (!z.powyzej)
        return QStringLiteral("Nie przekracza %1").arg(wartosc);
    QString linia = QStringLiteral("Poniżej %1 od: ").arg(wartosc);
    if (!z.od)
        return linia + nie_przed(p.srodek, d.kalendarz);
    linia += dzien_i_godzina(*z.od, d.kalendarz);
    // The two edge curves are measured with the same rule and threshold as the middle one, so the
    // range belongs to the time before it.
    if (d.rozrzut)
        linia += nawias_rozrzutu(zejscie(p.dolna, prog), zejscie(p.gorna, prog), *z.od, d.kalendarz);
    return linia;
}

// Liang–Barsky: whether the segment a–b meets the rectangle.
bool odcinek_przecina(const QPointF &a, const QPointF &b, const QRectF &r)
{
    // t0 to t1 is the part of the segment still inside the edges checked so far. From (0, 0) to
    // (10, 0) against a rectangle with x from 4 to 6 around that height, the left edge raises t0
    // to 0.4 and the right one lowers t1 to 0.6, so they meet.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge: it is either wholly outside it or not limited by
        // it, and a division by zero is avoided.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass, so touching the rectangle in a single point counts as meeting it.
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

float Krzywa::w_minucie(double minuta) const
{
    const double i = minuta - double(poczatek);
    // Outside the curve there is no alcohol to show, so the answer is 0. The negated test also
    // turns away a NaN.
    if (!(i >= 0) || i >= double(stezenie.size()))
        return 0;
    // A fraction is cut off, which gives the value of the minute the moment lies in.
    return stezenie[std::size_t(i)];
}

Krzywa krzywa_stezenia(const ZapisNapoju *lista, int liczba, ParametrySymulacji parametry)
{
    Krzywa krzywa;
    krzywa.poczatek = parametry.poczatek;
    // The caller's row interval is replaced, since the index in `stezenie` stands for minutes from
    // the start.
    parametry.co_ile_minut = 1;
    // Room for the evening and 600 more minutes; a longer run only makes the vector grow. The
    // maximum guards against an end before the start.
    krzywa.stezenie.reserve(std::size_t(std::max(0.0, double(parametry.koniec) - parametry.poczatek)) + 600);
    const WynikSymulacji wynik =
        symuluj_napoje(lista, liczba, parametry, [&krzywa](float, float, float stezenie) {
            krzywa.stezenie.push_back(stezenie);
            return true;
        });
    // A run that ends in any other way than sober counts as cut short, a refused list included.
    krzywa.przerwana = wynik.koniec != KoniecSymulacji::trzezwosc;
    return krzywa;
}

ParametrySymulacji inna_osoba(const ParametrySymulacji &parametry, double woda, double usuwanie)
{
    // `woda` and `usuwanie` are factors, with 1 for the same person. The constant rate takes both,
    // as it is in grams for the whole body: 40 kg and 6 g/h with factors 1.1 and 1.2 become 44 kg
    // and 7.92 g/h, so 0.15 g per kg of water rises to 0.18. The greatest rate of the variable
    // model takes only `usuwanie`.
    ParametrySymulacji p = parametry;
    p.masa_wody = float(double(parametry.masa_wody) * woda);
    p.szybkosc_usuwania = float(double(parametry.szybkosc_usuwania) * woda * usuwanie);
    p.maks_g_na_godz = parametry.maks_g_na_godz * usuwanie;
    p.skala_stalego = parametry.skala_stalego * usuwanie;
    return p;
}

PrzebiegiWykresu przebiegi_wykresu(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &parametry)
{
    // Makes the middle run here; a caller that has its curve already passes it to the other
    // overload and saves that run.
    return przebiegi_wykresu(lista, liczba, parametry, krzywa_stezenia(lista, liczba, parametry));
}

PrzebiegiWykresu przebiegi_wykresu(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &parametry,
                                   Krzywa srodek)
{
    PrzebiegiWykresu p;
    // The given curve must come from the same list and parameters, or the edges would belong to
    // another evening. It is not checked.
    p.srodek = std::move(srodek);
    // More water and faster elimination give the lower curve, less of both the upper one.
    p.dolna =

        krzywa_stezenia(lista, liczba, inna_osoba(parametry, 1 + rozrzut_wody, 1 + rozrzut_usuwania));
    p.gorna = krzywa_stezenia(lista, liczba, inna_osoba(parametry, 1 - rozrzut_wody, 1 - rozrzut_usuwania));
    return p;
}

namespace {

// The last minute above the threshold by the rule `powyzej`, counted from the end.
template <typename Powyzej>
Zejscie zejscie_gdy(const Krzywa &krzywa, Powyzej powyzej)
{
    Zejscie z;
    const auto &s = krzywa.stezenie;
    // Counting from the end skips dips between drinks. With a threshold of 0.2, a start at minute
    // 60 and values 0.1, 0.3, 0.1, 0.3, 0.1 the search stops at i = 4, so `od` is 64 and not 62.
    std::size_t i = s.size();
    while (i > 0 && !powyzej(s[i - 1]))
        --i;
    // No minute is above the threshold, or the curve is empty: `od` is the start and `powyzej`
    // stays false.
    if (i == 0) {
        z.od = krzywa.poczatek;
        return z;
    }
    z.powyzej = true;
    // When the very last minute is above, `od` stays empty, which the callers read as not reached
    // within the run.
    if (i < s.size())
        z.od = float(double(krzywa.poczatek) + double(i));
    return z;
}

}  // namespace

Zejscie zejscie_do(const Krzywa &krzywa, double prog)
{
    // A value equal to the threshold counts as below it. With a threshold of 0 this finds the
    // first minute from which no alcohol is left.
    return zejscie_gdy(krzywa, [prog](float c) { return double(c) > prog; });
}

Zejscie zejscie_ponizej_limitu(const Krzywa &krzywa, double limit)
{
    // `od_limitu` makes the comparison here in place of a plain "greater than", so both functions
    // must stay separate even for the same number.
    return zejscie_gdy(krzywa, [limit](float c) { return od_limitu(c, limit); });
}

Szczyt szczyt(const Krzywa &krzywa)
{
    Szczyt w;
    w.minuta = krzywa.poczatek;
    const auto &s = krzywa.stezenie;
    // An empty curve gives a peak of 0 at its start, and `max_element` below needs at least one
    // value.
    if (s.empty())
        return w;
    w.stezenie = *std::max_element(s.begin(), s.end());
    // The minute is the first row of a one-minute table that shows the
    // highest value, which may come a minute or two before the exact top.
    const QString najwyzsza = trzy_miejsca(w.stezenie);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The comparison of numbers comes first, so that only values within 0.001 of the top are
        // turned into text.
        if (double(s[i]) > double(w.stezenie) - 0.001 && trzy_miejsca(s[i]) == najwyzsza) {
            w.minuta = float(double(krzywa.poczatek) + double(i));
            break;
        }
    }
    return w;
}

double gramy_w_napojach(const ZapisNapoju *lista, int liczba)
{
    double gramy = 0;
    // Millilitres times per cent over 100 are millilitres of pure alcohol: 500 ml of 5 % hold 25
    // ml, which is 19.75 g. An empty list gives 0.
    for (int k = 0; k < liczba; ++k)
        gramy += double(lista[k].ilosc) * double(lista[k].zawartosc) / 100 * gestosc_etanolu;
    return gramy;
}

QString dzien_i_godzina(float minuta)
{
    return QStringLiteral("dzień %1, ").arg(czas_wiersza(minuta).dzien) + godzina_tabeli(minuta);
}

QString dzien_i_godzina(float minuta, const KalendarzWieczoru &kalendarz)
{
    if (!kalendarz.ma_date())
        return dzien_i_godzina(minuta);
    // Rounded down and not towards zero, so a moment before minute 0 keeps its own minute: -0.5
    // belongs to -1.
    return dzien_i_godzina_zegara(kalendarz, int(std::floor(double(minuta))));
}

QString dnia_i_godziny(float minuta)
{
    // The same time in the genitive, for use after "od". With a date the two forms do not differ:
    // both overloads with a calendar then call the same function.
    return QStringLiteral("dnia %1, ").arg(czas_wiersza(minuta).dzien) + godzina_tabeli(minuta);
}

QString dnia_i_godziny(float minuta, const KalendarzWieczoru &kalendarz)
{
    if (!kalendarz.ma_date())
        return dnia_i_godziny(minuta);
    return dzien_i_godzina_zegara(kalendarz, int(std::floor(double(minuta))));
}

QString podsumowanie_html(const DanePodsumowania &d)
{
    // `przebiegi` must point to finished curves; it is read without a test for null.
    const PrzebiegiWykresu &p = *d.przebiegi;
    const Szczyt s = szczyt(p.srodek);
    QStringList linie;

    // The warning goes first, above all the figures. A peak of 0 cannot raise it, whatever
    // `smiertelne` holds.
    if (s.stezenie > 0 && zagraza_zyciu(s.stezenie, d.smiertelne)) {
        linie << QStringLiteral("<b><font color=\"%1\">Najwyższe stężenie sięga poziomu zagrażającego "
                                "życiu (%2 ‰): to ciężkie zatrucie, przy jego objawach dzwoń pod numer "
                                "112.</font></b>")
                     .arg(d.kolor_ostrzezenia, liczba_ustawienia(d.smiertelne));
    }
    linie << QStringLiteral("Najwyższe stężenie: <b>%1 ‰</b> (%2)")
                 .arg(trzy_miejsca(s.stezenie), dzien_i_godzina(s.minuta, d.kalendarz));
    // With no alcohol allowed at all, the sober line says when it is gone.
    const QString czyj =
        d.czyj_limit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(d.czyj_limit.toHtmlEscaped());
    // A limit of 0 gets no threshold line of its own, as being below it would mean being sober. It
    // is mentioned only when `czyj` says whose limit it is.
    if (d.limit > 0)
        linie << linia_progu(QStringLiteral("limitu %1 ‰") + czyj, d.limit, zejscie_ponizej_limitu, d);
    else if (!czyj.isEmpty())
        linie << QStringLiteral("Limit %1 ‰%2: prowadzić można dopiero po wytrzeźwieniu")
                     .arg(QString::number(d.limit, 'f', 1), czyj);
    if (!d.przy_objawach.isEmpty())
        linie << d.przy_objawach.toHtmlEscaped();
    // Polish law: "stan nietrzeźwości" is above 0.5 ‰, so 0.5 itself is below.
    if (d.prog_nietrzezwosci)
        linie << linia_progu(QStringLiteral("%1 ‰ (stan nietrzeźwości)"), prog_nietrzezwosci, zejscie_do, d);

    const QString trzezwy_slowo = d.kobieta ? QStringLiteral("Trzeźwa") : QStringLiteral("Trzeźwy");
    // Three outcomes follow: no alcohol in any minute, some left when the run ends, or a time from
    // which it is gone. `od` may be read only in the last.
    const Zejscie trzezwy = zejscie_do(p.srodek, 0);
    if (!trzezwy.powyzej) {
        linie << trzezwy_slowo + QStringLiteral(" przez cały czas");
    } else if (!trzezwy.od) {
        linie << trzezwy_slowo + QStringLiteral(" od: ") + nie_przed(p.srodek, d.kalendarz);
    } else {
        QString linia =
            trzezwy_slowo + QStringLiteral(" od: <b>%1</b>").arg(dzien_i_godzina(*trzezwy.od, d.kalendarz));
        if (d.rozrzut)
            linia +=
                nawias_rozrzutu(zejscie_do(p.dolna, 0), zejscie_do(p.gorna, 0), *trzezwy.od, d.kalendarz);
        linie << linia;
    }

    linie << gramy_i_porcje(d.gramy) + QStringLiteral("; w wydychanym powietrzu najwyżej %1 mg/dm³")
                                           .arg(trzy_miejsca(double(s.stezenie) * wydech_na_promil));
    linie << QStringLiteral("<i>To szacunek, a nie pozwolenie na jazdę.</i>");
    return linie.join(QStringLiteral("<br>"));
}

QString podpis_limitu(double limit, const QString &czyj)
{
    // Without an owner the number is as short as it can be, with one it has a fixed decimal: a
    // limit of 0 is "0" or "0.0".
    if (czyj.isEmpty())
        return QStringLiteral("limit %1 ‰").arg(limit, 0, 'g', 6);
    return QStringLiteral("limit %1 ‰ (%2)").arg(QString::number(limit, 'f', 1), czyj);
}

QString gramy_i_porcje(double gramy)
{
    // Whole portions; under one, a tenth, and never "0".
    const double porcje = gramy / gramy_porcji_standardowej;
    // From 0.95 up the number is whole, since one decimal could already show 1.0. At 10 g a
    // portion, 19.75 g is 1.975 and written as 2, while 0.3 g is 0.03 and raised to 0.1.
    const QString ile = porcje >= 0.95 ? QString::number(std::lround(porcje))
                                       : QString::number(std::max(porcje, 0.1), 'f', 1);
    return QStringLiteral("Czysty alkohol: %1 g (ok. %2 porcji standardowych po 10 g)")
        .arg(QString::number(gramy, 'f', 1), ile);
}

std::vector<QPointF> punkty_kolumn(const Krzywa &krzywa, double od, double do_, int kolumny)
{
    std::vector<QPointF> punkty;
    // Only whole minutes inside the range are read; a range without one gives no points.
    const double pierwsza = std::ceil(od);
    const double ostatnia = std::floor(do_);
    if (!(ostatnia >= pierwsza) || kolumny < 1)
        return punkty;
    // The lower bound keeps the division below valid when the range is a single minute.
    const double na_kolumne = std::max((do_ - od) / kolumny, 1e-9);
    // At most two points a column. The minute at the right end can fall into one column more,
    // hence the 2 added.
    punkty.reserve(std::size_t(std::min<double>(2.0 * kolumny + 2, ostatnia - pierwsza + 1)));

    long kolumna = -1;
    QPointF min, max;
    auto zamknij = [&punkty, &min, &max]() {
        // The lowest and the highest point of a column go out in order of time, so the line runs
        // from left to right, as `linia_przecina` requires. One point is enough when both are the
        // same.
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
        // With 600 minutes from 0 on 300 columns each column takes 2 minutes, so minutes 4 and 5
        // share column 2. Keeping both extremes of a column lets a short peak survive the
        // thinning.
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
    // The loop closes a column only when the next one begins, so the last is closed here. The
    // check at the top ensures that it has a point.
    zamknij();
    return punkty;
}

Pas pas_rozrzutu(const PrzebiegiWykresu &p)
{
    Pas pas;
    // The three curves can start and end at different minutes. The band covers them all, and a
    // curve counts as 0 where it has no minutes.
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
        // Each edge is compared with the middle curve as well, so the middle line cannot leave the
        // band, even where the curves cross.
        pas.dolna.stezenie[i] = std::min(s, p.dolna.w_minucie(m));
        pas.gorna.stezenie[i] = std::max(s, p.gorna.w_minucie(m));
    }
    return pas;
}

namespace {

// Ticks `krok` minutes of the wall clock apart: counted on the clock's day,
// hour and minute, each placed on the real minute that clock time is.
std::vector<Podzialka> podzialki_zegara(double od, double do_, double krok, const KalendarzWieczoru &k)
{
    std::vector<Podzialka> podzialki;
    // Both ends are moved to minutes counted from the clock's day, hour and minute, widened to
    // whole minutes. Ticks that fall outside the real range because of this are dropped in
    // `dodaj`.
    const double zegar_od = minuta_pol_zegara(k, int(std::floor(od)));
    const double zegar_do = minuta_pol_zegara(k, int(std::ceil(do_)));
    const auto dodaj = [&](double zegar) {
        const int w = int(zegar);
        // Rounding down keeps the minute of the day from 0 to 1439 before day 1 too: -30 gives d =
        // -1 and 1410, which is 23:30 of day 0.
        const int d = int(std::floor(double(w) / minut_w_dobie));
        const int w_dniu = w - d * minut_w_dobie;
        const MinutyGodziny m = k.minuty(d + 1, w_dniu / 60, w_dniu % 60);
        // A clock time that a change of the clock skips has no place on the axis and gets no tick.
        if (m.rodzaj == MinutyGodziny::Rodzaj::nie_istnieje || m.pierwsza < od || m.pierwsza > do_)
            return;
        podzialki.push_back({double(m.pierwsza), w_dniu == 0 ? data_slownie(k.data_dnia(d + 1))
                                                             : godzina_tabeli(w_dniu / 60, w_dniu % 60)});
    };
    // Starts at the first multiple of the step within the range: from 1270 with a step of 120 that
    // is 1320, so 22:00.
    for (double z = std::ceil(zegar_od / krok) * krok; z <= zegar_do; z += krok)
        dodaj(z);
    // When the step has missed the range, one tick is tried at the first midnight and, failing
    // that, at the first full hour.
    for (double jednostka : {double(minut_w_dobie), 60.0}) {
        const double z = std::ceil(zegar_od / jednostka) * jednostka;
        if (podzialki.empty() && z <= zegar_do)
            dodaj(z);
    }
    return podzialki;
}

}  // namespace

std::vector<Podzialka> podzialki_czasu(double od, double do_, int szerokosc, int na_etykiete,
                                       const KalendarzWieczoru &kalendarz)
{
    // Steps in minutes, from an hour to 30 days. They must stay in rising order, as the first that
    // fits is taken.
    static const double kroki[] = {60, 120, 180, 240, 360, 720, 1440, 2880, 4320, 10080, 20160, 43200};
    const double zakres = do_ - od;
    // How many labels fit side by side, at least one. A label width of 0 is counted as 1, so the
    // division is valid.
    const double najwiecej = std::max(1, szerokosc / std::max(na_etykiete, 1));
    double krok = kroki[std::size(kroki) - 1];
    for (double k : kroki) {
        // 600 pixels and labels of 60 allow 10. A range of 1500 minutes is 25 steps of 60 or 12.5
        // of 120, so the step is 180, with about 8.3.
        if (zakres / k <= najwiecej) {
            krok = k;
            break;
        }
    }
    // A range too long even for the largest step gets one longer by 30 days at a time.
    while (zakres / krok > najwiecej)
        krok += kroki[std::size(kroki) - 1];

    auto podzialka = [](double m) {
        const long minuta = long(m);
        // Midnight is labelled with the day, counted from 1: minute 1440 is the start of day 2.
        if (minuta % minut_w_dobie == 0)
            return Podzialka{m, QStringLiteral("Dzień %1").arg(minuta / minut_w_dobie + 1)};
        return Podzialka{m, godzina_tabeli(float(m))};
    };
    std::vector<Podzialka> podzialki;
    if (!(zakres > 0))
        return podzialki;
    // With a date the ticks follow the wall clock, where a day may be longer or shorter than 24
    // hours.
    if (kalendarz.ma_date())
        return podzialki_zegara(od, do_, krok, kalendarz);
    for (double m = std::ceil(od / krok) * krok; m <= do_; m += krok)
        podzialki.push_back(podzialka(m));
    // Steps of weeks may miss a short axis: the first whole day or hour in it.
    for (double jednostka : {double(minut_w_dobie), 60.0}) {
        const double m = std::ceil(od / jednostka) * jednostka;
        if (podzialki.empty() && m <= do_)
            podzialki.push_back(podzialka(m));
    }
    return podzialki;
}

PodzialkaStezenia podzialka_stezenia(double najwyzej, int wysokosc, int na_etykiete)
{
    const long najwiecej =
        std::clamp(long(wysokosc / std::max(na_etykiete, 1)), 1L, long(najwiecej_podzialek_stezenia));
    // A curve of zeros still gets an axis with some height.
    const double szczyt_osi = std::max(najwyzej, 1e-3);
    PodzialkaStezenia w;
    // Steps of m / 10^k for k > 0, so 0.25 and 0.1 are the doubles nearest
    // to the decimal numbers; m × 10^k otherwise.
    double mantysa = 1;
    int potega = -3;
    long n = 0;
    for (; potega <= 6; ++potega) {
        bool jest = false;
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            // 2.5 serves only for fractions such as 0.25; from 1 up the steps go 1, 2, 5, 10.
            if (m == 2.5 && potega >= 0)
                continue;
            const double krok = potega < 0 ? m / std::pow(10.0, -potega) : m * std::pow(10.0, potega);
            // Steps are tried from the smallest, and the first that needs few enough wins: a peak
            // of 0.62 with room for 5 needs 7 steps of 0.1 but 4 of 0.2, so the axis ends at 0.8.
            // The 1e-9 keeps a rounding error from adding one more step.
            n = std::max(1L, long(std::ceil(szczyt_osi / krok - 1e-9)));
            if (n <= najwiecej) {
                mantysa = m;
                jest = true;
                break;
            }
        }
        if (jest)
            break;
    }
    // Each value is worked out from its number and not by adding the step again and again, so
    // errors do not pile up.
    auto wartosc = [mantysa, potega](long i) {
        return potega < 0 ? double(i) * mantysa / std::pow(10.0, -potega)
                          : double(i) * mantysa * std::pow(10.0, potega);
    };
    w.krok = wartosc(1);
    w.gora = wartosc(n);
    // Decimals of the step: two for 0.25, one for 0.5, three for 0.025.
    int miejsca = std::max(0, -potega);
    if (mantysa == 2.5)
        ++miejsca;
    // Both ends of the axis get a tick, so there is one more of them than there are steps.
    for (long i = 0; i <= n; ++i) {
        const double v = wartosc(i);
        w.podzialki.push_back({v, QString::number(v, 'f', miejsca)});
    }
    return w;
}

bool linia_przecina(const std::vector<QPointF> &linia, const QRectF &r)
{
    if (linia.empty())
        return false;
    if (linia.size() == 1)
        return r.contains(linia.front());
    // The polylines run from left to right: only the segments over the
    // rectangle's columns can meet it.
    auto i = std::lower_bound(linia.begin(), linia.end(), r.left(),
                              [](const QPointF &p, double x) { return p.x() < x; });
    // The segment that enters the rectangle from the left starts before its edge, so the search
    // steps back by one point. When the whole line lies to the left, this leaves the last point,
    // and the loop has no segment to check.
    if (i != linia.begin())
        --i;
    for (; i + 1 != linia.end(); ++i) {
        if (i->x() > r.right())
            break;
        if (odcinek_przecina(*i, *(i + 1), r))
            return true;
    }
    return false;
}

std::vector<QRectF> rozmiesc_etykiety(const QRectF &obszar, const std::vector<EtykietaLinii> &etykiety,
                                      const std::vector<std::vector<QPointF>> &przeszkody)
{
    constexpr double odstep = 3;    // from the label's own line
    constexpr double margines = 2;  // kept free around a label
    constexpr double co_ile = 3;    // pixels between the places tried
    std::vector<QRectF> wynik;
    wynik.reserve(etykiety.size());
    // Labels are placed in the order given and avoid those placed before them, so an earlier label
    // has the better choice of place.
    for (const EtykietaLinii &e : etykiety) {
        const double w = e.rozmiar.width();
        const double h = e.rozmiar.height();
        auto kolizje = [&](const QRectF &r) {
            const QRectF szerszy = r.adjusted(-margines, -margines, margines, margines);
            for (const QRectF &inny : wynik)
                if (!inny.isNull() && szerszy.intersects(inny))
                    return 1;
            for (const auto &linia : przeszkody)
                if (linia_przecina(linia, szerszy))
                    return 1;
            return 0;
        };
        std::vector<QRectF> miejsca;
        if (!e.pionowa) {
            // Places run from the right end to the left, above the line before below it at each
            // step. For an upright line they run from the top down, first to its right and then to
            // its left.
            for (double x = obszar.right() - w - margines; x >= obszar.left(); x -= co_ile) {
                miejsca.emplace_back(x, e.polozenie - odstep - h, w, h);
                miejsca.emplace_back(x, e.polozenie + odstep, w, h);
            }
        } else {
            for (double y = obszar.top() + margines; y + h <= obszar.bottom(); y += co_ile) {
                miejsca.emplace_back(e.polozenie + odstep, y, w, h);
                miejsca.emplace_back(e.polozenie - odstep - w, y, w, h);
            }
        }
        // A null rectangle remains when no place is free. It is still added, so that the result
        // keeps the index of its label.
        QRectF miejsce;
        for (const QRectF &r : miejsca) {
            if (obszar.contains(r) && kolizje(r) == 0) {
                miejsce = r;
                break;
            }
        }
        wynik.push_back(miejsce);
    }
    return wynik;
}

QString opis_imprezy_html(const OpisImprezy &o)
{
    QStringList linie;
    linie << QStringLiteral("<b>Kto pił i co</b>");
    linie << QStringLiteral("%1, waga %2 kg, wzrost %3 cm, współczynnik BMI %4")
                 .arg(o.kobieta ? QStringLiteral("Kobieta") : QStringLiteral("Mężczyzna"))
                 .arg(o.waga)
                 .arg(o.wzrost)
                 .arg(o.bmi ? QStringLiteral("uwzględniony") : QStringLiteral("nieuwzględniony"));
    // Only the rate that belongs to the chosen model is written: per mille an hour for the
    // constant one, grams an hour for the variable one.
    if (o.stala_szybkosc)
        linie << QStringLiteral("Usuwanie alkoholu: stała szybkość, %1 ‰ na godzinę")
                     .arg(liczba_ustawienia(o.promile_na_godzine));
    else
        linie << QStringLiteral("Usuwanie alkoholu: zmienna szybkość, najwyżej %1 g na godzinę")
                     .arg(liczba_ustawienia(o.gramy_na_godzine));
    linie << QStringLiteral("Kraj: %1, dopuszczalne stężenie %2 ‰")
                 .arg(o.kraj.toHtmlEscaped(), liczba_ustawienia(o.limit));
    linie << QStringLiteral("Napoje (%1):").arg(o.napoje.size());
    for (std::size_t k = 0; k < o.napoje.size(); ++k) {
        const OpisNapoju &n = o.napoje[k];
        // Each call of `arg` fills the lowest marker still left, so the calls must stay in the
        // order of the numbers.
        linie << QStringLiteral("%1. %2 ml, %3 %, od %4, pity %5 min")
                     .arg(k + 1)
                     .arg(n.ilosc)
                     .arg(liczba_ustawienia(n.zawartosc), dnia_i_godziny(n.poczatek, o.kalendarz))
                     .arg(n.dl_picia);
    }
    if (!o.planowane.empty())
        linie << planowane_porcje_html(o.planowane);
    return linie.join(QStringLiteral("<br>"));
}
