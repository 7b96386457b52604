/*
 * Reduces a concentration curve to the few minutes at which the evening changes stage, and words
 * the current stage for a given moment. chwile_wieczoru finds those minutes, etap_wieczoru places
 * the present minute among them, and tekst_teraz and linie_teraz build one sentence or sets of
 * wordings from the result. The calendar translates between moments and minutes in both
 * directions. The concentration is not computed here: it arrives in the data and has to belong to
 * the same moment as the time passed in.
 */
#include "model/teraz.h"

#include <QTime>

#include <cmath>

#include "model/odpowiedz.h"
#include "model/raport.h"
#include "model/wykres.h"

namespace {

// Rounding up keeps an announced minute from lying before the crossing: 512.3 becomes 513, while
// 512.0 stays 512.
int minuta_pozniej(float minuta)
{
    return int(std::ceil(double(minuta)));
}

QString godzina(const QDateTime &t)
{
    return godzina_tabeli(t.time().hour(), t.time().minute());
}

// When a later minute comes, as seen from today: "o 08:52", "jutro o 08:52",
// or with its date further on.
QString kiedy(int minuta, int teraz, const KalendarzWieczoru &k)
{
    const QDateTime t = k.chwila(minuta);
    // Calendar dates are counted, not spans of 24 hours: at 23:50 a minute 20 minutes ahead is
    // already tomorrow, at 00:10.
    const qint64 dni = k.chwila(teraz).date().daysTo(t.date());
    if (dni == 0)
        return QStringLiteral("o ") + godzina(t);
    if (dni == 1)
        return QStringLiteral("jutro o ") + godzina(t);
    return data_slownie(t.date()) + QStringLiteral(", ") + godzina(t);
}

QString stezenie_tekst(double stezenie)
{
    return QStringLiteral("ok. ") + QString::number(stezenie, 'f', 2) + QStringLiteral(" ‰");
}

// Above the limit the line says the state now, then what comes next.
QString stan_powyzej(int m, const KalendarzWieczoru &k, const DaneTeraz &d)
{
    return QStringLiteral("Teraz (%1): %2 – nie prowadź.")
        .arg(godzina(k.chwila(m)), stezenie_tekst(d.stezenie));
}

QString dalej_powyzej(int m, const KalendarzWieczoru &k, const DaneTeraz &d)
{
    const ChwileWieczoru &c = d.chwile;
    const QString trzezwy = d.kobieta ? QStringLiteral("trzeźwa") : QStringLiteral("trzeźwy");
    const QString przerwano = QStringLiteral(" (obliczenia przerwano)");
    // With no crossing known, the end of the curve is only a lower bound, hence "not earlier
    // than". Soberness is left out, as it could not come sooner.
    if (!c.ponizej_limitu)
        return QStringLiteral("Poniżej limitu nie wcześniej niż za ") + czas_trwania(c.koniec - m) +
               przerwano + QLatin1Char('.');
    const QString tekst = QStringLiteral("Poniżej limitu za %1 (%2), ")
                              .arg(czas_trwania(*c.ponizej_limitu - m), kiedy(*c.ponizej_limitu, m, k));
    // Here the limit was reached; if zero was not, the second half of the sentence falls back to
    // the same lower bound.
    if (c.trzezwy)
        return tekst + trzezwy + QStringLiteral(" za ") + czas_trwania(*c.trzezwy - m) + QLatin1Char('.');
    return tekst + trzezwy + QStringLiteral(" nie wcześniej niż za ") + czas_trwania(c.koniec - m) +
           przerwano + QLatin1Char('.');
}

}  // namespace

ChwileWieczoru chwile_wieczoru(const Krzywa &krzywa, double limit)
{
    ChwileWieczoru c;
    // The start is rounded down, unlike the later moments: a first drink at 1200.7 makes minute
    // 1200 part of the party already.
    c.pierwszy_napoj = int(std::floor(double(krzywa.poczatek)));
    // A curve that does not get below the limit leaves the field empty, and so does one that does
    // not reach zero below; the texts test for this.
    if (const Zejscie z = zejscie_ponizej_limitu(krzywa, limit); z.od)
        c.ponizej_limitu = minuta_pozniej(*z.od);
    if (const Zejscie z = zejscie_do(krzywa, 0); z.od)
        c.trzezwy = minuta_pozniej(*z.od);
    c.koniec = int(std::ceil(krzywa.koniec()));
    return c;
}

EtapWieczoru etap_wieczoru(int minuta, const ChwileWieczoru &c)
{
    if (minuta < c.pierwszy_napoj)
        return EtapWieczoru::przed;
    // The later stage is tested first, because a sober minute is past the limit's crossing as
    // well: with crossings at 1500 and 1700, minute 1800 meets both conditions.
    if (c.trzezwy && minuta >= *c.trzezwy)
        return EtapWieczoru::po;
    if (c.ponizej_limitu && minuta >= *c.ponizej_limitu)
        return EtapWieczoru::ponizej_limitu;
    // Everything from the first drink until a known crossing lands here, including a curve with no
    // crossing at all.
    return EtapWieczoru::powyzej_limitu;
}

QString czas_trwania(int minuty)
{
    // A present minute past the curve's end makes the difference negative; it is then shown as "0
    // min".
    if (minuty < 0)
        minuty = 0;
    // Zero parts are dropped: 125 gives "2 h 5 min", 120 gives "2 h" and 45 gives "45 min".
    const int h = minuty / 60;
    const int min = minuty % 60;
    if (h == 0)
        return QStringLiteral("%1 min").arg(min);
    if (min == 0)
        return QStringLiteral("%1 h").arg(h);
    return QStringLiteral("%1 h %2 min").arg(h).arg(min);
}

QString tekst_teraz(const QDateTime &teraz, const KalendarzWieczoru &k, const DaneTeraz &d)
{
    const std::optional<int> m = k.minuta_chwili(teraz);
    if (!m)
        return {};
    const ChwileWieczoru &c = d.chwile;

    switch (etap_wieczoru(*m, c)) {
    case EtapWieczoru::przed:
        return QStringLiteral("Impreza zaczyna się za ") + czas_trwania(c.pierwszy_napoj - *m);

    case EtapWieczoru::powyzej_limitu:
        return stan_powyzej(*m, k, d) + QLatin1Char(' ') + dalej_powyzej(*m, k, d);

    case EtapWieczoru::ponizej_limitu:
        return QStringLiteral("Teraz: %1 – poniżej limitu %2 ‰ (to szacunek, a nie pozwolenie na jazdę)")
            .arg(stezenie_tekst(d.stezenie), liczba_ogolna(d.limit));

    case EtapWieczoru::po:
        break;
    }

    const QString od = d.kobieta ? QStringLiteral("Trzeźwa od") : QStringLiteral("Trzeźwy od");
    // Reading the optional needs no test: etap_wieczoru returns this stage only when the sober
    // minute is set.
    const QDateTime t = k.chwila(*c.trzezwy);
    if (t.date() == k.chwila(*m).date())
        return od + QLatin1Char(' ') + godzina(t);
    return od + QStringLiteral(": ") + data_slownie(t.date()) + QStringLiteral(", ") + godzina(t);
}

// Fills each line with alternative wordings ordered from the longest to the shortest, so new ones
// must keep that order. Both lists stay empty before the party, after sobering up and when the
// calendar has no minute for the moment.
LinieTeraz linie_teraz(const QDateTime &teraz, const KalendarzWieczoru &k, const DaneTeraz &d)
{
    LinieTeraz l;
    const std::optional<int> m = k.minuta_chwili(teraz);
    if (!m)
        return l;
    const ChwileWieczoru &c = d.chwile;
    const QString stezenie = QString::number(d.stezenie, 'f', 2) + QStringLiteral(" ‰");
    switch (etap_wieczoru(*m, c)) {
    case EtapWieczoru::powyzej_limitu: {
        l.pierwsza << stan_powyzej(*m, k, d)
                   << QStringLiteral("Teraz (%1): %2 – nie prowadź").arg(godzina(k.chwila(*m)), stezenie)
                   << QStringLiteral("Teraz %1 – nie prowadź").arg(stezenie);
        // The rest of the whole line, then the driving minute alone.
        l.druga << dalej_powyzej(*m, k, d);
        // This stage does not imply a known crossing, so the optional is tested before its value
        // is used.
        if (c.ponizej_limitu) {
            const QString za = czas_trwania(*c.ponizej_limitu - *m);
            const QString kiedy_jazda = kiedy(*c.ponizej_limitu, *m, k);
            l.druga << QStringLiteral("Poniżej limitu za %1 (%2).").arg(za, kiedy_jazda)
                    << QStringLiteral("Prowadzić %1 (za %2)").arg(kiedy_jazda, za)
                    << QStringLiteral("Prowadzić %1").arg(kiedy_jazda);
        } else {
            l.druga
                << QStringLiteral("Poniżej limitu nie wcześniej niż za %1.").arg(czas_trwania(c.koniec - *m));
        }
        return l;
    }
    case EtapWieczoru::ponizej_limitu:
        l.pierwsza
            << QStringLiteral("Teraz: ok. %1 – poniżej limitu %2 ‰").arg(stezenie, liczba_ogolna(d.limit))
            << QStringLiteral("Teraz %1 – poniżej limitu").arg(stezenie);
        l.druga << QStringLiteral("To szacunek, a nie pozwolenie na jazdę.")
                << QStringLiteral("To szacunek, nie pozwolenie.");
        return l;
    // The stages are named instead of using a default, so a compiler can warn when a new one is
    // not handled.
    case EtapWieczoru::przed:
    case EtapWieczoru::po:
        break;
    }
    return l;
}

QString tekst_teraz(const Zegar &zegar, const KalendarzWieczoru &kalendarz, const DaneTeraz &dane)
{
    // The clock is read once, so the stage and the printed hour describe the same moment.
    return tekst_teraz(zegar(), kalendarz, dane);
}

int ms_do_nastepnej_minuty(const QDateTime &teraz)
{
    constexpr int ms_w_minucie = 60000;
    // At 21:30:15.250 the remainder is 15250 and the result 44750. On an exact minute the result
    // is 60000, not 0, so a timer set with it does not fire again at once.
    return ms_w_minucie - teraz.time().msecsSinceStartOfDay() % ms_w_minucie;
}

int ms_do_nastepnej_minuty(const Zegar &zegar)
{
    return ms_do_nastepnej_minuty(zegar());
}
