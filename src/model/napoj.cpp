#include "model/napoj.h"

#include <algorithm>

#include "model/pola_czasu.h"

Napoj *napoje[maks_napojow + 1] = {};
int liczba_napojow = 0;
float najwczesniejszy_poczatek = 0;
float najpozniejszy_koniec = 0;
char napoje_dodane = nie;

Napoj::Napoj(int ilosc_, float zawartosc_, float poczatek_, float czas_wchlaniania_, int dl_picia_)
    : ZapisNapoju{ilosc_, zawartosc_, poczatek_, czas_wchlaniania_, dl_picia_}, wchloniete(0), wchloniety(nie)
{
}

// Emptying the list relies on this to bring the count back to 0.
Napoj::~Napoj()
{
    --liczba_napojow;
    najwczesniejszy_poczatek = 0;
    najpozniejszy_koniec = 0;
}

std::vector<ZapisNapoju> zapisy_napojow(Napoj *const *lista, int liczba)
{
    std::vector<ZapisNapoju> zapisy;
    zapisy.reserve(std::size_t(std::max(liczba, 0)));
    for (int k = 0; k < liczba; ++k)
        zapisy.push_back(*lista[k]);
    return zapisy;
}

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
    if (objetosc <= najwiekszy_kieliszek)
        nastepny += float(przerwa);
    return minuta_pol(nastepny);
}
