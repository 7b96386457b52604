#include "model/napoj.h"

Napoj *napoje[maks_napojow + 1] = {};
int liczba_napojow = 0;
float najwczesniejszy_poczatek = 0;
float najpozniejszy_koniec = 0;
char napoje_dodane = nie;

Napoj::Napoj(int ilosc_, float zawartosc_, float poczatek_, float czas_wchlaniania_, int dl_picia_)
    : ilosc(ilosc_), dl_picia(dl_picia_), zawartosc(zawartosc_), poczatek(poczatek_),
      czas_wchlaniania(czas_wchlaniania_), wchloniete(0), wchloniety(nie)
{
}

// Emptying the list relies on this to bring the count back to 0.
Napoj::~Napoj()
{
    --liczba_napojow;
    najwczesniejszy_poczatek = 0;
    najpozniejszy_koniec = 0;
}
