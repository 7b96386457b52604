#include "model/cofanie.h"

bool operator==(const ZapisListy &a, const ZapisListy &b)
{
    return a.napoje == b.napoje && a.najwczesniejszy_poczatek == b.najwczesniejszy_poczatek &&
           a.najpozniejszy_koniec == b.najpozniejszy_koniec && a.napoje_dodane == b.napoje_dodane;
}

ZapisListy zapisz_liste()
{
    ZapisListy zapis;
    zapis.napoje = zapisy_napojow(napoje + 1, liczba_napojow);
    zapis.najwczesniejszy_poczatek = najwczesniejszy_poczatek;
    zapis.najpozniejszy_koniec = najpozniejszy_koniec;
    zapis.napoje_dodane = napoje_dodane;
    return zapis;
}

void przywroc_liste(const ZapisListy &zapis)
{
    // Each destruction lowers liczba_napojow, so the count is taken once.
    const int stare = liczba_napojow;
    for (int k = 1; k <= stare; ++k) {
        delete napoje[k];
        napoje[k] = nullptr;
    }
    for (const ZapisNapoju &n : zapis.napoje) {
        ++liczba_napojow;
        napoje[liczba_napojow] = new Napoj(n.ilosc, n.zawartosc, n.poczatek, n.czas_wchlaniania, n.dl_picia);
    }
    najwczesniejszy_poczatek = zapis.najwczesniejszy_poczatek;
    najpozniejszy_koniec = zapis.najpozniejszy_koniec;
    napoje_dodane = zapis.napoje_dodane;
}
