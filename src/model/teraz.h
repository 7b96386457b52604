#ifndef WYLICZAK_MODEL_TERAZ_H
#define WYLICZAK_MODEL_TERAZ_H

// Where the drinker is at this minute: the line the answer strip leads with
// while the window is open, and when to say it again.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/kalendarz.h"

struct Krzywa;

// The minutes of a run the line is made of, minutes of the evening.
struct ChwileWieczoru
{
    int pierwszy_napoj = 0;  // the start of the first drink
    // The first minute from which the concentration stays below the driving
    // limit by the table's rule; none when the run ends at or above it.
    std::optional<int> ponizej_limitu;
    // The first minute from which no alcohol is left; none when the run ends
    // with some left.
    std::optional<int> trzezwy;
    int koniec = 0;  // the first minute past the run
};

// The same minutes read off a run's curve. The curve's minutes are whole;
// were one not, the line would rather say a minute too late than too early.
ChwileWieczoru chwile_wieczoru(const Krzywa &krzywa, double limit);

enum class EtapWieczoru
{
    przed,           // before the first drink
    powyzej_limitu,  // drinking or not yet below the limit for good
    ponizej_limitu,  // below the limit for good, alcohol still left
    po               // sober
};
EtapWieczoru etap_wieczoru(int minuta, const ChwileWieczoru &chwile);

// "7 h 40 min", "45 min", "2 h"; a negative number of minutes counts as 0.
QString czas_trwania(int minuty);

// The line for this moment, with the concentration at it (per mille, as the
// curve gives it) and the driving limit:
//   "Impreza zaczyna się za 2 h 10 min"
//   "Teraz (01:12): ok. 0.62 ‰ – nie prowadź. Poniżej limitu za 7 h 40 min (o 08:52), trzeźwy za 9 h 20 min."
//   "Teraz: ok. 0.12 ‰ – poniżej limitu 0.2 ‰ (to szacunek, a nie pozwolenie na jazdę)"
//   "Trzeźwy od 10:32"
// A time on another date than today's says which ("jutro o 08:52",
// "Trzeźwy od: sobota, 2 stycznia, 10:32"). Minutes are counted from the
// whole minute the moment lies in. Empty without a date: an evening of day
// numbers only has no place for the present moment.
struct DaneTeraz
{
    ChwileWieczoru chwile;
    double stezenie = 0;   // at the minute of the moment
    double limit = 0.2;    // permitted for drivers, ‰
    bool kobieta = false;  // the words agree with the drinker's sex
};
QString tekst_teraz(const QDateTime &teraz, const KalendarzWieczoru &kalendarz, const DaneTeraz &dane);
QString tekst_teraz(const Zegar &zegar, const KalendarzWieczoru &kalendarz, const DaneTeraz &dane);

// The line of the present moment in two, for a strip too narrow to hold it
// on one line: the state now, then what comes next, each with its shorter
// forms, the longest first. Empty where the line is short already (before
// the party, once sober) or there is no date.
//   "Teraz (01:12): ok. 0.62 ‰ – nie prowadź." / "Poniżej limitu za 7 h 40 min (o 08:52), trzeźwy za 9 h 20
//   min." … "Teraz 0.62 ‰ – nie prowadź" / "Prowadzić o 08:52" "Teraz: ok. 0.12 ‰ – poniżej limitu 0.2 ‰" /
//   "To szacunek, a nie pozwolenie na jazdę."
struct LinieTeraz
{
    QStringList pierwsza;
    QStringList druga;
};
LinieTeraz linie_teraz(const QDateTime &teraz, const KalendarzWieczoru &kalendarz, const DaneTeraz &dane);

// Milliseconds from the moment to the next whole minute of its wall clock,
// from 1 to 60000: a timer set to it (a precise one, since a coarse timer
// may fire a little early) wakes once a minute, at the minute.
int ms_do_nastepnej_minuty(const QDateTime &teraz);
int ms_do_nastepnej_minuty(const Zegar &zegar);

#endif
