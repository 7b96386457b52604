#include "model/wieczor.h"

#include <algorithm>

bool Wieczor::dodaj(const ZapisNapoju &napoj)
{
    if (pelna())
        return false;
    lista.push_back(napoj);
    return true;
}

void Wieczor::obetnij(int zostaje)
{
    if (zostaje < 0)
        zostaje = 0;
    if (zostaje >= liczba_napojow())
        return;
    lista.resize(std::size_t(zostaje));
    if (lista.empty())
        poczatek_bez_napojow = 0;
}

void Wieczor::wyczysc()
{
    obetnij(0);
}

float Wieczor::poczatek() const
{
    return poczatek_imprezy(lista.data(), liczba_napojow(), poczatek_bez_napojow);
}

float Wieczor::koniec() const
{
    return koniec_imprezy(lista.data(), liczba_napojow());
}

void Wieczor::ustaw_poczatek_bez_napojow(float minuta)
{
    poczatek_bez_napojow = minuta;
}

ZapisListy Wieczor::zapis() const
{
    ZapisListy z;
    z.napoje = lista;
    z.najwczesniejszy_poczatek = poczatek();
    z.najpozniejszy_koniec = koniec();
    z.napoje_dodane = napoje_dodane;
    return z;
}

void Wieczor::przywroc(const ZapisListy &zapis)
{
    lista = zapis.napoje;
    if (lista.size() > std::size_t(maks_napojow))
        lista.resize(std::size_t(maks_napojow));
    poczatek_bez_napojow = lista.empty() ? zapis.najwczesniejszy_poczatek : 0;
    napoje_dodane = zapis.napoje_dodane;
}

ParametrySymulacji Wieczor::parametry(int co_ile) const
{
    return parametry(co_ile, koniec());
}

ParametrySymulacji Wieczor::parametry(int co_ile, float koniec_) const
{
    ParametrySymulacji p;
    p.masa_wody = masa_wody;
    p.szybkosc_usuwania = szybkosc_usuwania;
    p.stala_szybkosc = stala_szybkosc;
    p.maks_g_na_godz = maks_g_na_godz;
    p.co_ile_minut = co_ile;
    p.poczatek = poczatek();
    p.koniec = koniec_;
    p.granica = granica_symulacji(koniec_);
    return p;
}

WynikPrzebiegu przebieg(const Wieczor &wieczor, int co_ile, float koniec, int maks_wierszy)
{
    WynikPrzebiegu wynik;
    wynik.parametry = wieczor.parametry(co_ile, koniec);
    const ZapisNapoju *lista = wieczor.napoje().data();
    if (maks_wierszy <= 0) {
        wynik.symulacja = symuluj_napoje(lista, wieczor.liczba_napojow(), wynik.parametry);
        return wynik;
    }
    wynik.wiersze.reserve(std::size_t(std::min(maks_wierszy, 4096)));
    wynik.symulacja = symuluj_napoje(lista, wieczor.liczba_napojow(), wynik.parametry,
                                     [&wynik, maks_wierszy](float t, float gramy, float stezenie) {
                                         if (int(wynik.wiersze.size()) >= maks_wierszy)
                                             return false;
                                         wynik.wiersze.push_back({t, gramy, stezenie});
                                         return true;
                                     });
    return wynik;
}
