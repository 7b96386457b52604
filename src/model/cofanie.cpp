/*
 * Undo steps compare field by field, the drinks in list order and the floats exactly, so one
 * changed drink already makes two steps differ.
 */
#include "model/cofanie.h"

bool operator==(const ZapisListy &a, const ZapisListy &b)
{
    return a.napoje == b.napoje && a.najwczesniejszy_poczatek == b.najwczesniejszy_poczatek &&
           a.najpozniejszy_koniec == b.najpozniejszy_koniec && a.napoje_dodane == b.napoje_dodane &&
           a.porcje_planu == b.porcje_planu && a.dzien_1 == b.dzien_1;
}

bool operator==(const ZapisCofania &a, const ZapisCofania &b)
{
    return a.lista == b.lista && a.start == b.start;
}
