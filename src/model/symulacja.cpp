#include "model/symulacja.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "model/napoj.h"
#include "model/zakresy.h"

float granica_symulacji(float koniec)
{
    const double od = std::max(double(koniec), double(najpozniejszy_koniec_formularza));
    const double granica = std::ceil((od + zapas_trzezwienia) / double(minut_w_dobie)) * minut_w_dobie;
    return float(std::min(granica, double(koniec_zegara)));
}

namespace {

constexpr float gestosc_etanolu = 0.79f;  // g per ml of pure alcohol
constexpr float dzielnik_procentow = 100.0f;
constexpr float minut_na_godzine = 60.0f;
constexpr double prog_zmiennego_modelu = 5.8;           // g; below it a fixed amount goes
constexpr double stale_usuwanie = 0.09666666666666666;  // g per minute, 5.8 g per hour
constexpr double stala_polowy = 4.2;                    // g at which half the greatest rate goes
constexpr float krok = 1.0f;                            // minutes per pass

// How far a drink is absorbed in one run.
struct Wchlanianie
{
    float wchloniete = 0;     // ml absorbed so far
    bool wchloniety = false;  // the whole portion is absorbed
};

// One minute of absorption of one drink at minute t. Returns false once the
// drink can add nothing more in this run: fully absorbed, or past the end of
// its falling stretch, where every later minute gives a rate of 0.
bool wchlon(const ZapisNapoju &napoj, Wchlanianie &stan, double t, float &gramy)
{
    const double g = napoj.dl_picia;
    const double h = napoj.czas_wchlaniania;
    const UdzialWchlaniania udzial = udzial_wchlaniania(t, napoj.poczatek, g, h);

    double tempo = napoj.ilosc / (g * h) * udzial.minuty;  // ml per minute
    if (tempo < 0)
        tempo = 0;
    gramy = float(gramy + tempo * gestosc_etanolu * napoj.zawartosc / dzielnik_procentow);

    const double wchloniete = stan.wchloniete + tempo;
    if (wchloniete >= napoj.ilosc)
        stan.wchloniety = true;
    stan.wchloniete = float(wchloniete);

    if (stan.wchloniety)
        return false;
    // The share only falls from here on; with a positive g * h and volume the
    // rate stays clamped at 0 for the rest of the run.
    return !(udzial.opada && udzial.minuty <= 0 && g * h > 0 && napoj.ilosc >= 0);
}

}  // namespace

UdzialWchlaniania udzial_wchlaniania(double t, double f, double g, double h)
{
    // Overlap of the drinking window [f, f + g] with the last h minutes
    // [t - h, t]: each sip passes into the blood evenly over h minutes.
    if (g > h) {
        if (t < f + h)
            return {t - f, false};
        if (t > f + g)
            return {f + g + h - t, true};
        return {h, false};
    }
    if (t < f + g)
        return {t - f, false};
    if (t > f + h)
        return {f + g + h - t, true};
    return {g, false};
}

float usun_alkohol(float gramy, const ParametrySymulacji &p)
{
    if (p.stala_szybkosc)
        return float(gramy - double(p.szybkosc_usuwania) / minut_na_godzine);
    if (gramy < prog_zmiennego_modelu)
        return float(gramy - stale_usuwanie * p.skala_stalego);
    const double G = gramy;
    return float(G - p.maks_g_na_godz * G / (G + stala_polowy) / minut_na_godzine);
}

WynikSymulacji symuluj_napoje(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &p,
                              const WierszSymulacji &wiersz)
{
    const int n = std::max(liczba, 0);
    std::vector<Wchlanianie> stan(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        if (!napoj_do_przebiegu(lista[k]))
            return {p.poczatek, 0, KoniecSymulacji::odrzucona, 0};
    }

    // Drinks by start, so each pass looks only at the drinks being absorbed:
    // those not started yet wait in `kolejka`, finished ones leave `aktywne`.
    std::vector<int> kolejka(n);
    std::iota(kolejka.begin(), kolejka.end(), 0);
    std::stable_sort(kolejka.begin(), kolejka.end(),
                     [lista](int a, int b) { return lista[a].poczatek < lista[b].poczatek; });
    // Kept in list order: the float sum of a pass depends on the order of adding.
    std::vector<int> aktywne;
    aktywne.reserve(n);
    std::size_t nastepny = 0;

    const int co_ile = wiersz ? std::max(p.co_ile_minut, 1) : 1;
    float t = p.poczatek;
    float gramy = 0;
    // The grams, not the concentration: dividing by the same body water keeps
    // the order, so the peak is that of the rows without a division a minute.
    float najwiecej_gramow = 0;
    bool trzezwy = false;
    KoniecSymulacji koniec = KoniecSymulacji::trzezwosc;

    do {
        while (nastepny < kolejka.size() && lista[kolejka[nastepny]].poczatek < t) {
            const int k = kolejka[nastepny++];
            if (!stan[std::size_t(k)].wchloniety)
                aktywne.insert(std::upper_bound(aktywne.begin(), aktywne.end(), k), k);
        }

        std::size_t zostaje = 0;
        for (std::size_t i = 0; i < aktywne.size(); ++i) {
            const int k = aktywne[i];
            if (wchlon(lista[k], stan[std::size_t(k)], t, gramy))
                aktywne[zostaje++] = aktywne[i];
        }
        aktywne.resize(zostaje);

        gramy = usun_alkohol(gramy, p);
        if (gramy < 0)
            gramy = 0;
        if (gramy > najwiecej_gramow)
            najwiecej_gramow = gramy;

        const bool wyjscie = int(double(t) - p.poczatek) % co_ile == 0;
        if (wyjscie && wiersz && !wiersz(t, gramy, float(double(gramy) / p.masa_wody))) {
            koniec = KoniecSymulacji::przerwana;
            t = float(t + krok);
            break;
        }
        if (t > p.koniec && gramy == 0 && wyjscie)
            trzezwy = true;
        t = float(t + krok);
    } while ((t < p.koniec || !trzezwy) && t < p.granica);

    if (koniec != KoniecSymulacji::przerwana && (t < p.koniec || !trzezwy))
        koniec = KoniecSymulacji::granica;

    const float szczyt = najwiecej_gramow > 0 ? float(double(najwiecej_gramow) / p.masa_wody) : 0.0f;
    return {t, gramy, koniec, szczyt};
}
