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

ZapisListy zapisz_liste();

// Replaces the list by new records of the copy's drinks, numbered from 1 in
// the same order, and sets the party's start and end and the building mode
// to the copy's, whatever the list held before.
void przywroc_liste(const ZapisListy &zapis);

#endif
