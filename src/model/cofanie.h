#ifndef WYLICZAK_COFANIE_H
#define WYLICZAK_COFANIE_H

#include <vector>

#include "model/napoj.h"

// A copy of the drink list as one step of the undo history keeps it: the
// drinks without their absorption state, which every run sets back to the
// start, and the party's start and end with the building mode.
struct ZapisListy
{
    std::vector<ZapisNapoju> napoje;
    float najwczesniejszy_poczatek = 0;
    float najpozniejszy_koniec = 0;
    char napoje_dodane = nie;
};

bool operator==(const ZapisListy &a, const ZapisListy &b);

// The evening as one step of undo keeps it: the list, the minute the start
// fields show and the allowance's planned portions at the end of the list.
struct ZapisCofania
{
    ZapisListy lista;
    int start = 0;
    int porcje_planu = 0;
};

bool operator==(const ZapisCofania &a, const ZapisCofania &b);

#endif
