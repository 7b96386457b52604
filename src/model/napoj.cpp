/*
 * Compares drinks and works out the times that follow from them. The start and end of a party are
 * found by scanning the whole list, which need not be in order of time.
 */
#include "model/napoj.h"

#include "model/pola_czasu.h"

bool operator==(const ZapisNapoju &a, const ZapisNapoju &b)
{
    return a.ilosc == b.ilosc && a.zawartosc == b.zawartosc && a.poczatek == b.poczatek &&
           a.czas_wchlaniania == b.czas_wchlaniania && a.dl_picia == b.dl_picia;
}

float koniec_napoju(const ZapisNapoju &napoj)
{
    return napoj.poczatek + float(napoj.dl_picia) + napoj.czas_wchlaniania;
}

float poczatek_imprezy(const ZapisNapoju *lista, int liczba, float bez_napojow)
{
    if (liczba <= 0)
        return bez_napojow;
    float p = lista[0].poczatek;
    for (int k = 1; k < liczba; ++k) {
        if (lista[k].poczatek < p)
            p = lista[k].poczatek;
    }
    return p;
}

float koniec_imprezy(const ZapisNapoju *lista, int liczba)
{
    // Starting from 0 gives 0 for an empty list, and an end before minute 0 is never returned.
    float k = 0;
    for (int i = 0; i < liczba; ++i) {
        const float koniec = koniec_napoju(lista[i]);
        if (koniec > k)
            k = koniec;
    }
    return k;
}

int nastepny_poczatek(float poczatek, int dl_picia, int objetosc, int przerwa)
{
    // In float, as the fields have always moved on.
    float nastepny = poczatek + float(dl_picia);
    // With a start of 1260, 5 minutes of drinking and a pause of 15, 50 ml gives 1280 and 51 ml
    // gives 1265.
    if (objetosc <= najwiekszy_kieliszek)
        nastepny += float(przerwa);
    return minuta_pol(nastepny);
}
