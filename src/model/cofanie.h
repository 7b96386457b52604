#ifndef WYLICZAK_COFANIE_H
#define WYLICZAK_COFANIE_H

#include <QDate>

#include <vector>

#include "model/napoj.h"

// A copy of the drink list as one step of the undo history keeps it: the
// drinks without their absorption state, which every run sets back to the
// start, and the party's start and end with the building mode; how many
// of the last drinks are the allowance's planned portions, not drunk; and
// the date of the evening's day 1 (invalid for an evening of day numbers
// only): a change of the date moves every drink on the calendar.
struct ZapisListy
{
    std::vector<ZapisNapoju> napoje;
    float najwczesniejszy_poczatek = 0;
    float najpozniejszy_koniec = 0;
    char napoje_dodane = nie;
    QDate dzien_1;
    int porcje_planu = 0;
};

bool operator==(const ZapisListy &a, const ZapisListy &b);

// The evening as one step of undo keeps it: the list with the allowance's
// plan, and the minute the start fields show.
struct ZapisCofania
{
    ZapisListy lista;
    int start = 0;
};

bool operator==(const ZapisCofania &a, const ZapisCofania &b);

#endif
