#include "model/wieczor.h"

#include <algorithm>
#include <optional>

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
    plan = std::max(0, plan - (liczba_napojow() - zostaje));
    lista.resize(std::size_t(zostaje));
    if (lista.empty())
        poczatek_bez_napojow = 0;
}

void Wieczor::wyczysc()
{
    obetnij(0);
    plan = 0;
}

void Wieczor::ustaw_plan(int porcje)
{
    plan = std::clamp(porcje, 0, liczba_napojow());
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
    z.dzien_1 = kalendarz.dzien_1();
    z.porcje_planu = plan;
    return z;
}

void Wieczor::przywroc(const ZapisListy &zapis)
{
    lista = zapis.napoje;
    if (lista.size() > std::size_t(maks_napojow))
        lista.resize(std::size_t(maks_napojow));
    poczatek_bez_napojow = lista.empty() ? zapis.najwczesniejszy_poczatek : 0;
    napoje_dodane = zapis.napoje_dodane;
    if (zapis.dzien_1 != kalendarz.dzien_1())
        kalendarz = KalendarzWieczoru(zapis.dzien_1, kalendarz.strefa());
    ustaw_plan(zapis.porcje_planu);
}

float Wieczor::ostatni_poczatek(int wypite) const
{
    const std::size_t ile = std::min(lista.size(), std::size_t(std::max(wypite, 0)));
    float ostatni = 0;
    for (std::size_t k = 0; k < ile; ++k)
        ostatni = std::max(ostatni, lista[k].poczatek);
    return ostatni;
}

ZapisCofania Wieczor::zapis_cofania() const
{
    return {zapis(), start};
}

void Wieczor::przywroc_cofanie(const ZapisCofania &zapis_)
{
    przywroc(zapis_.lista);
    start = zapis_.start;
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

namespace {

// One reader of a run made a minute at a time: a table with its interval and
// row limit, or the chart's curve. It takes the minutes that a run of its
// own, with its own end and time bound, would have simulated, and ends where
// that run would have ended.
class Odbiorca
{
public:
    Odbiorca(const ParametrySymulacji &p, int maks) : par(p), maks_wierszy(maks) {}

    bool skonczony() const { return koniec_przebiegu.has_value(); }
    const WynikSymulacji &wynik() const { return *koniec_przebiegu; }

    // The minute t with the grams it ends with; true when it is a row.
    bool minuta(float t, float gramy)
    {
        najwiecej_gramow = std::max(najwiecej_gramow, gramy);
        const bool wyjscie = int(double(t) - par.poczatek) % par.co_ile_minut == 0;
        const float nastepna = float(t + 1.0f);
        if (wyjscie && wiersze == maks_wierszy) {
            zakoncz(nastepna, gramy, KoniecSymulacji::przerwana);
            return false;
        }
        if (wyjscie)
            ++wiersze;
        if (t > par.koniec && gramy == 0 && wyjscie)
            trzezwy = true;
        if (!((nastepna < par.koniec || !trzezwy) && nastepna < par.granica))
            zakoncz(nastepna, gramy,
                    nastepna < par.koniec || !trzezwy ? KoniecSymulacji::granica
                                                      : KoniecSymulacji::trzezwosc);
        return wyjscie;
    }

private:
    void zakoncz(float czas, float gramy, KoniecSymulacji jak)
    {
        const float szczyt = najwiecej_gramow > 0 ? float(double(najwiecej_gramow) / par.masa_wody) : 0.0f;
        koniec_przebiegu = WynikSymulacji{czas, gramy, jak, szczyt};
    }

    ParametrySymulacji par;
    int maks_wierszy;
    int wiersze = 0;
    bool trzezwy = false;
    float najwiecej_gramow = 0;
    std::optional<WynikSymulacji> koniec_przebiegu;
};

}  // namespace

WynikPrzebiegu przebieg(const Wieczor &wieczor, int co_ile, float koniec, int maks_wierszy)
{
    WynikPrzebiegu wynik;
    wynik.parametry = wieczor.parametry(co_ile, koniec);
    const ZapisNapoju *lista = wieczor.napoje().data();
    if (maks_wierszy <= 0) {
        wynik.symulacja = symuluj_napoje(lista, wieczor.liczba_napojow(), wynik.parametry);
        return wynik;
    }

    // One run a minute at a time for both readers, as long as the later of
    // them needs: the minutes do not depend on where a run ends.
    const ParametrySymulacji krzywej = wieczor.parametry(1);
    Odbiorca tabela(wynik.parametry, maks_wierszy);
    Odbiorca wykres(krzywej, -1);
    ParametrySymulacji razem = wynik.parametry;
    razem.co_ile_minut = 1;
    razem.koniec = koniec_zegara;
    razem.granica = std::max(wynik.parametry.granica, krzywej.granica);
    wynik.krzywa.poczatek = krzywej.poczatek;
    wynik.krzywa.stezenie.reserve(std::size_t(std::max(0.0, double(krzywej.koniec) - krzywej.poczatek)) +
                                  600);
    wynik.wiersze.reserve(std::size_t(std::min(maks_wierszy, 4096)));
    const WynikSymulacji calosc =
        symuluj_napoje(lista, wieczor.liczba_napojow(), razem, [&](float t, float gramy, float stezenie) {
            if (!tabela.skonczony() && tabela.minuta(t, gramy))
                wynik.wiersze.push_back({t, gramy, stezenie});
            if (!wykres.skonczony()) {
                wykres.minuta(t, gramy);
                wynik.krzywa.stezenie.push_back(stezenie);
            }
            return !(tabela.skonczony() && wykres.skonczony());
        });
    // Both readers end by the later time bound, where the run stops; a
    // run that stopped sooner ends them where it did.
    // A list the run refuses gives neither a table nor a curve.
    const WynikSymulacji przerwany =
        calosc.koniec == KoniecSymulacji::odrzucona
            ? calosc
            : WynikSymulacji{calosc.czas, calosc.gramy, KoniecSymulacji::granica, calosc.szczyt};
    wynik.symulacja = tabela.skonczony() ? tabela.wynik() : przerwany;
    wynik.krzywa.przerwana =
        (wykres.skonczony() ? wykres.wynik() : przerwany).koniec != KoniecSymulacji::trzezwosc;
    return wynik;
}
