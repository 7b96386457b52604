#ifndef WYLICZAK_MODEL_KALENDARZ_H
#define WYLICZAK_MODEL_KALENDARZ_H

// The evening on the calendar and the wall clock. The model counts real
// elapsed minutes; the form shows a day of the evening, an hour and a
// minute. With a date for day 1 and a time zone the two are joined through
// the zone's rules, so a night the clocks change has one hour more or less
// on the wall than in the body. Without a date the evening has day numbers
// only, and a minute is day, hour and minute by plain arithmetic, as always.
//
// Names of days and months are the program's own, in Polish, so no system
// locale changes what is shown or written into a file.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <vector>

#include "model/pola_czasu.h"

// Where the present moment comes from. The program reads the system clock;
// a test passes a clock of its own.
using Zegar = std::function<QDateTime()>;
QDateTime czas_systemowy();

// "poniedziałek" to "niedziela" for 1 to 7, numbered as QDate::dayOfWeek()
// numbers them; empty outside that range.
QString nazwa_dnia_tygodnia(int dzien_tygodnia);

// The month as a date names it, in the genitive: "stycznia" to "grudnia"
// for 1 to 12; empty outside that range.
QString nazwa_miesiaca(int miesiac);

// "sobota, 2 stycznia"; with the year, "sobota, 2 stycznia 2027". Empty for
// an invalid date.
QString data_slownie(const QDate &data);
QString data_slownie_z_rokiem(const QDate &data);

// "Dzień 2 – sobota, 2 stycznia"; "Dzień 2" alone for an invalid date.
QString tytul_dnia(int dzien, const QDate &data);

// ISO 8601, for files: "2027-01-02", and a moment with the zone's offset at
// it, "2027-10-31T02:30:00+02:00", which tells the two 02:30 of the night
// the clocks go back apart. Empty when invalid.
QString data_iso(const QDate &data);
QString chwila_iso(const QDateTime &chwila);

// The dates day 1 of an evening can have: those of the date field and the
// evening file.
inline const QDate najwczesniejszy_dzien_1{2000, 1, 2};
inline const QDate najpozniejszy_dzien_1{2199, 12, 31};

// How far a first drink's hour may lie ahead of the clock and still be
// taken as today: more than that, and the drink was typed after midnight for
// the evening before.
constexpr int minut_naprzod_dzis = 6 * 60;

// The date of day 1 for the first drink of a new evening, typed at `teraz`
// for `godzina`:`minuta` of the wall clock of `strefa`: today, or yesterday
// when that hour lies ahead of the clock by more than six hours (01:30 and
// "21:00" is last evening). The difference is of wall-clock minutes.
QDate data_dnia_1(const QDateTime &teraz, int godzina, int minuta,
                  const QTimeZone &strefa = QTimeZone::systemTimeZone());
QDate data_dnia_1(const Zegar &zegar, int godzina, int minuta,
                  const QTimeZone &strefa = QTimeZone::systemTimeZone());

// Real minutes of a clock time. Most clock times are one moment; on the
// night the clocks go forward some are none, on the night they go back some
// are two.
struct MinutyGodziny
{
    enum class Rodzaj
    {
        jedna,
        nie_istnieje,
        dwie
    };
    Rodzaj rodzaj = Rodzaj::jedna;
    // The minute; of two, the earlier. For a clock time that does not exist,
    // the minute at which the clock jumps over it (the first after the gap).
    int pierwsza = 0;
    // Of two, the later; otherwise the same as `pierwsza`.
    int druga = 0;
};

// The calendar of one evening. Minute 0 is the first moment of day 1 on the
// wall clock of its zone (00:00, or the end of a change of the clocks at
// midnight where a zone has one), and a minute of the evening is a real
// minute after it. Day N of the evening is the calendar date N - 1 days
// after day 1, so on a day of a change of the clocks a day has 1380 or 1500
// minutes. Without a date every function works as the day numbers always
// did: day d, hh:mm is minute (d - 1) * 1440 + hh * 60 + mm. A zone the
// system does not know counts as UTC.
class KalendarzWieczoru
{
public:
    KalendarzWieczoru() = default;
    explicit KalendarzWieczoru(const QDate &dzien_1, const QTimeZone &strefa = QTimeZone::systemTimeZone());

    bool ma_date() const { return dzien_1_.isValid(); }
    QDate dzien_1() const { return dzien_1_; }
    QTimeZone strefa() const { return strefa_; }

    // The date of a day of the evening; invalid without a date.
    QDate data_dnia(int dzien) const;

    // The wall clock at a minute of the evening. Minutes before day 1 give
    // days from 0 down, as the arithmetic gives them.
    PolaCzasu zegar(int minuta) const;
    // The same as a moment in the zone; invalid without a date.
    QDateTime chwila(int minuta) const;

    // The minute of the evening a moment falls into, whole minutes towards
    // the past; none without a date.
    std::optional<int> minuta_chwili(const QDateTime &chwila) const;

    // The minute at which a day of the evening begins.
    int poczatek_dnia(int dzien) const;

    // The real minutes of a clock time. An hour past 23 or a minute past 59
    // runs on into the next day, as in the arithmetic of the time fields.
    MinutyGodziny minuty(int dzien, int godzina, int minuta) const;

    // What the "Teraz" button puts into the start fields: the day of the
    // evening, hour and minute of the wall clock now. Without a date a new
    // evening would start today, so the day is 1; a moment before day 1
    // gives day 0 or less, which the fields cannot take.
    PolaCzasu pola_teraz(const QDateTime &teraz) const;
    PolaCzasu pola_teraz(const Zegar &zegar) const;

private:
    QDate dzien_1_;
    QTimeZone strefa_ = QTimeZone::systemTimeZone();
    qint64 poczatek_ = 0;  // seconds since the epoch of minute 0

    // The zone's offsets over the days a run can reach, so that the clock of
    // each row of a long table is arithmetic rather than a search of the
    // zone's rules. Empty for a zone that lists no changes.
    struct Odcinek
    {
        qint64 od;  // seconds since the epoch from which the offset holds
        int przesuniecie;
    };
    std::vector<Odcinek> odcinki_;
    qint64 koniec_odcinkow_ = 0;
};

// The minute of the time fields (day, hour and minute by the plain
// arithmetic of czas_w_minutach) that show a minute of the evening on the
// wall clock of its calendar; the minute itself without a date.
int minuta_pol_zegara(const KalendarzWieczoru &kalendarz, int minuta);

// What the form says of a drink typed for a clock time the clocks skip on
// its date, which it refuses, and of one they show twice, whose first
// moment it takes.
QString odmowa_nieistniejacej_godziny(int godzina, int minuta, const QDate &data);
QString uwaga_o_podwojnej_godzinie(int godzina, int minuta, const QDate &data);

// "sobota, 2 stycznia, 08:52", or "dzień 2, 08:52" without a date: a
// minute of the evening on its wall clock, as sentences name it.
QString dzien_i_godzina_zegara(const KalendarzWieczoru &kalendarz, int minuta);

#endif
