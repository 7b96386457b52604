/*
 * Turns planned portions into Polish text: a log line, a sentence of start times, a printout
 * section and two fixed labels. Starts are minutes of the party; for the sentences zegar maps them
 * through the calendar to a day and an hour, and godzina_po adds a note where the hour alone would
 * mislead. Both forms of zdanie_terminow end in terminy_porcji, which chooses between a list of
 * hours and a pace. Nothing is kept between calls.
 */
#include "model/plan_porcji.h"

#include <QStringList>

#include <cmath>

#include "model/pasek_odpowiedzi.h"
#include "model/raport.h"
#include "model/teraz.h"

namespace {

// Rounds down, so 1331.9 still reads as minute 1331, and a minute below zero goes to the earlier
// one (-0.5 to -1), where a plain cast would give 0.
PolaCzasu zegar(float minuta, const KalendarzWieczoru &k)
{
    return k.zegar(int(std::floor(double(minuta))));
}

QString godzina(float minuta, const KalendarzWieczoru &k)
{
    const PolaCzasu z = zegar(minuta, k);
    return godzina_tabeli(z.godzina, z.minuta);
}

// "22:56", or "00:26 (dzień 2)" when the day is not that of `poprzednia`.
// On the night the clocks go back a later start may show an earlier hour
// than the one before it, which says why.
QString godzina_po(float minuta, float poprzednia, const KalendarzWieczoru &k)
{
    QString tekst = godzina(minuta, k);
    const PolaCzasu z = zegar(minuta, k);
    const PolaCzasu przed = zegar(poprzednia, k);
    // The day is compared first, so 00:26 after 23:41 gets its day and not the note about the
    // clocks. Within one day 02:30 after 02:45 is 150 against 165 and gets the note. An equal
    // reading of a later start gets it too.
    if (z.dzien != przed.dzien)
        tekst += QStringLiteral(" (dzień %1)").arg(z.dzien);
    else if (minuta > poprzednia && z.godzina * 60 + z.minuta <= przed.godzina * 60 + przed.minuta)
        tekst += QStringLiteral(" (po cofnięciu zegarów)");
    return tekst;
}

}  // namespace

QString wpis_planu(int numer, int liczba, const ZapisNapoju &porcja, const KalendarzWieczoru &kalendarz)
{
    return QStringLiteral("<b>Plan: porcja %1 z %2</b> – %3 ml %4 %, %5")
        .arg(numer)
        .arg(liczba)
        .arg(porcja.ilosc)
        .arg(QString::number(double(porcja.zawartosc), 'g', 6), dzien_i_godzina(porcja.poczatek, kalendarz));
}

QString terminy_porcji(const std::vector<float> &poczatki, const KalendarzWieczoru &k)
{
    const std::size_t n = poczatki.size();
    if (n == 0)
        return QString();
    if (n > std::size_t(najwiecej_godzin_planu)) {
        // More than four starts guarantee a second one here. Only the first gap is measured, to
        // the nearest minute, so the pace holds for the whole plan only when the starts are evenly
        // spaced.
        const int co_ile = int(std::lround(double(poczatki[1]) - double(poczatki[0])));
        return QStringLiteral("co %1: pierwszą o %2, ostatnią o %3")
            .arg(czas_trwania(co_ile), godzina(poczatki.front(), k),
                 godzina_po(poczatki.back(), poczatki.front(), k));
    }
    QStringList godziny;
    // Each start is compared with the one just before it, so the day is named once, where it
    // changes: 23:41, 00:26 (dzień 2), 01:11.
    for (std::size_t i = 0; i < n; ++i)
        godziny << (i == 0 ? godzina(poczatki[0], k) : godzina_po(poczatki[i], poczatki[i - 1], k));
    QString tekst = QStringLiteral("o ");
    if (n == 1)
        return tekst + godziny.front();
    const QString ostatnia = godziny.takeLast();
    return tekst + godziny.join(QStringLiteral(", ")) + QStringLiteral(" i ") + ostatnia;
}

QString zdanie_terminow(const std::vector<float> &poczatki, const KalendarzWieczoru &k)
{
    if (poczatki.empty())
        return QString();
    if (poczatki.size() == 1)
        return QStringLiteral("Zacznij ją ") + terminy_porcji(poczatki, k) + QLatin1Char('.');
    return QStringLiteral("Porcje zaczynaj ") + terminy_porcji(poczatki, k) + QLatin1Char('.');
}

QString zdanie_terminow(const std::vector<ZapisNapoju> &porcje, const KalendarzWieczoru &k)
{
    std::vector<float> poczatki;
    poczatki.reserve(porcje.size());
    for (const ZapisNapoju &p : porcje)
        poczatki.push_back(p.poczatek);
    return zdanie_terminow(poczatki, k);
}

QString tytul_planowanych_porcji()
{
    return QStringLiteral("Planowane porcje");
}

QString planowane_porcje_html(const std::vector<OpisNapoju> &porcje, const KalendarzWieczoru &kalendarz)
{
    if (porcje.empty())
        return QString();
    QStringList linie;
    linie << QStringLiteral("<b>%1 (%2):</b>").arg(tytul_planowanych_porcji()).arg(porcje.size());
    for (std::size_t k = 0; k < porcje.size(); ++k) {
        const OpisNapoju &n = porcje[k];
        linie << QStringLiteral("%1. %2 ml, %3 %, początek: %4, pity %5 min")
                     .arg(k + 1)
                     .arg(n.ilosc)
                     .arg(QString::number(n.zawartosc, 'g', 6), dzien_i_godzina(n.poczatek, kalendarz))
                     .arg(n.dl_picia);
    }
    return linie.join(QStringLiteral("<br>"));
}

QString podpowiedz_planu()
{
    return QStringLiteral("Porcja zaplanowana przyciskiem „Oblicz ile mogę wypić” – jeszcze nie wypita. "
                          "Zmiana w tabeli zamienia plan w wypite napoje.");
}
