#ifndef WYLICZAK_PYTANIE_TESTOWE_H
#define WYLICZAK_PYTANIE_TESTOWE_H

// The question of how much more to drink, for the tests of its search.

#include "model/ile_mozna_wypic.h"
#include "model/wykres.h"

// Portions of this drink from `start`, each drunk in `dl_picia` minutes and
// absorbed in 45, a small glass followed by a 10-minute pause, to be sober by
// `cel`. A man of 70 kg without the BMI correction: 49 kg of body water, 0.12
// per mille an hour; life in danger from 4 per mille unless said otherwise.
inline PytanieOIlosc pytanie(int objetosc, float zawartosc, int dl_picia, int start, int cel,
                             double smiertelne = 4.0)
{
    PytanieOIlosc p;
    p.start = start;
    p.objetosc = objetosc;
    p.zawartosc = zawartosc;
    p.czas_wchlaniania = 45;
    p.dl_picia = dl_picia;
    p.przerwa = 10;
    p.cel = cel;
    p.smiertelne = smiertelne;
    p.cialo.masa_wody = 49;
    p.cialo.szybkosc_usuwania = 0.12f * 49;
    return p;
}

// Whether a curve lets one drive from minute `cel` on: every value from it is
// below the limit (a value at the limit counts as above, as in the table),
// and no value reaches the life-threatening level. Read off the values
// themselves, apart from the search under test.
inline bool mozna_prowadzic(const Krzywa &k, int cel, double limit, double smiertelne)
{
    if (k.przerwana)
        return false;
    for (std::size_t i = 0; i < k.stezenie.size(); ++i) {
        const double c = k.stezenie[i];
        if (c > 0 && c >= smiertelne)
            return false;
        if (double(k.poczatek) + double(i) >= cel && c > 0 && c >= limit)
            return false;
    }
    return true;
}

#endif
