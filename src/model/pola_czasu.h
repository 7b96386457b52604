#ifndef WYLICZAK_MODEL_POLA_CZASU_H
#define WYLICZAK_MODEL_POLA_CZASU_H

// The party's time base: minutes counted from day 1, 0:00, shown in the form
// as a day, an hour and a minute.

constexpr int minut_w_dobie = 1440;

// Minute of the party time base: day 1, 0:00 is minute 0. No range check, so
// the linked time fields may pass an hour of -1 or 24 or a minute of 65.
int czas_w_minutach(int dzien, int godzina, int minuta);

struct PolaCzasu
{
    int dzien;    // from 1
    int godzina;  // 0 to 23
    int minuta;   // 0 to 59
};

// A minute of the time base as a set of fields whose day goes up to
// `ostatni_dzien`. A minute beyond the last one those fields can show stops
// there: cut by the day field alone, the day would stay at its maximum with
// the hour and minute of a later day. Negative minutes give day 1, 0:00.
PolaCzasu rozloz_minuty(int minuty, int ostatni_dzien);

// The last minute the drink's start fields can show: day 99, 23:59.
constexpr int ostatnia_minuta_pol = 99 * minut_w_dobie - 1;

// A minute of the model truncated towards zero for the start fields. Kept in
// their range before the conversion, so no float is too large for an int.
int minuta_pol(float minuty);

#endif
