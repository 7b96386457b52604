#ifndef WYLICZAK_MODEL_PASEK_ODPOWIEDZI_H
#define WYLICZAK_MODEL_PASEK_ODPOWIEDZI_H

// The answer strip above the results pages, the colour legend at the top of
// the table and the banner of a table written for an evening that has
// changed since. Pure texts of a run's curve, no widgets.

#include <QString>
#include <QStringList>

#include "model/eksport.h"
#include "model/kalendarz.h"
#include "model/teraz.h"
#include "model/wykres.h"

// What the strip says, read off the run's curve once.
struct FaktyPrzebiegu
{
    // Below the driving limit for good, by the table's rule (a minute right
    // at the limit is red, so it counts as above).
    Zejscie jazda;
    // No alcohol left for good.
    Zejscie trzezwosc;
    Szczyt szczyt;
    float koniec = 0;  // first minute past the run, where a cut-off run stopped
    double limit = 0.2;
    // Whose limit it is ("Niemcy, młody lub początkujący kierowca"); empty
    // for a limit typed by hand, which the strip does not name.
    QString czyj_limit;
    double smiertelne = 4;
    // The peak reaches the life-threatening level, the level of bold rows.
    bool zagrozenie = false;
};
FaktyPrzebiegu fakty_przebiegu(const Krzywa &krzywa, double limit, double smiertelne);

// The strip: at most two lines and the look of the table's row of the peak.
//   "Prowadzić możesz od: dzień 2, 08:52"
//   "Trzeźwy od: dzień 2, 10:32 · najwyżej 1.35 ‰ (dzień 1, 23:20)"
// With no alcohol permitted the first line says that only a sober drinker
// may drive; when the peak reaches the life-threatening level, the warning
// of the summary stands there instead. A country's limit is named after the
// first line: "... · limit 0.0 ‰ (Niemcy, młody lub początkujący kierowca)".
struct PasekOdpowiedzi
{
    QString pierwsza;
    QString druga;
    // Each line shorter, from the longer form to the shortest, for a strip
    // too narrow for the whole line: the limit's owner, the peak's time and
    // the words that only explain go first.
    QStringList pierwsza_krotsze;
    QStringList druga_krotsze;
    KlasaStezenia klasa = KlasaStezenia::zero;  // of the peak, as the CSV file names it
    QString kolor;                              // the colour the table gives the peak's row
    bool pogrubiony = false;                    // the peak's row is bold
};
PasekOdpowiedzi pasek_odpowiedzi(const FaktyPrzebiegu &fakty, bool kobieta,
                                 const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// The strip led by the line of the present moment (teraz.h), which says
// more than the run's first line: it takes that line's place. Before the
// party the driving line takes the second, as nothing of it has come yet;
// above the limit and once sober the line says when the drinker is sober,
// so the second line keeps only the peak ("Najwyżej 1.35 ‰ (dzień 1,
// 23:20)"). The warning of a life-threatening peak keeps the first place,
// and the line of the present moment takes the second. An empty line
// leaves the strip as it is.
PasekOdpowiedzi pasek_z_teraz(PasekOdpowiedzi pasek, const QString &teraz, EtapWieczoru etap);

// The strip as rich text for a label: both lines in the row's colour, in
// bold when the row is.
QString pasek_html(const PasekOdpowiedzi &pasek);

// The colour of the table's rows of a class: "#00CC00", "#FF7700" or
// "red". A bold row keeps the colour of its concentration against the limit.
QString kolor_wiersza(float stezenie, double dopuszczalne);

// The peak as the strip shows it: the table's three decimals less the last
// one ("1.35" for "1.353"), so the strip never shows a higher number than
// the table; three when that would show a trace of alcohol as "0.00".
QString stezenie_paska(float stezenie);

// What the colours and the bold rows of this run's table mean, as one line
// of rich text for the top of the table. With no alcohol permitted there
// is no orange row.
QString legenda_tabeli_html(double dopuszczalne, double smiertelne);

// The banner over a table that no longer matches the evening.
QString baner_nieaktualnej_tabeli();
QString baner_nieaktualnej_tabeli_html();

#endif
