#ifndef WYLICZAK_SYMULACJA_H
#define WYLICZAK_SYMULACJA_H

#include <functional>

#include "model/pola_czasu.h"

struct ZapisNapoju;

// Modes of Form1::symuluj: a run that writes the results table, or a silent
// trial of the allowance that only tells when the drinker is sober.
constexpr char tryb_tabeli = 'n';
constexpr char tryb_cichy = 'c';

// The latest end of absorption the form allows: a portion started on day 99
// at 23:59, drunk for 2000 minutes and absorbed over 99 h 59 min.
constexpr int najpozniejszy_koniec_formularza = 142559 + 2000 + 5999;

// A run gives up when the body is still not clear this long after the end of
// absorption. 30 days is far beyond any party the model is meant for; the
// extreme corners of the form (1 kg, two 10 l portions of pure alcohol at the
// slowest elimination) would otherwise run for longer than the float clock can
// count (it stops advancing at 2^24 minutes).
constexpr int zapas_trzezwienia = 30 * minut_w_dobie;

// The clock of the simulation is a float; beyond this it cannot step by 1.
constexpr float koniec_zegara = 16777216.0f;

// First minute that a run does not simulate any more, for a party whose
// absorption ends at `koniec`: at least 30 days after the latest end the form
// allows, rounded up to midnight, so it lies well beyond every sober-by time
// the form can hold (day 99, 23:59) and a cut-off trial never counts as fitting.
float granica_symulacji(float koniec);

// Largest number of rows one results table gets.
constexpr int maks_wierszy_tabeli = 20000;

struct ParametrySymulacji
{
    float masa_wody = 0;            // kg of body water
    float szybkosc_usuwania = 0;    // g per hour, constant model
    bool stala_szybkosc = true;     // constant or variable elimination
    double maks_g_na_godz = 10;     // greatest rate of the variable model, g per hour
    double skala_stalego = 1;       // the variable model's fixed removal below 5.8 g times this
    int co_ile_minut = 1;           // output interval of a writing run
    float poczatek = 0;             // start of the party
    float koniec = 0;               // end of absorption of the party
    float granica = koniec_zegara;  // first minute not simulated any more
};

// Minutes of a drink's drinking window [f, f + g] that fall into the last h
// minutes [t - h, t] at minute t: the portion is drunk evenly over g minutes
// and each sip passes into the blood evenly over the h minutes after it, so the
// share rises, stays level and falls. Before the start it is negative, after
// the end of absorption too; `opada` marks the falling stretch.
struct UdzialWchlaniania
{
    double minuty;
    bool opada;
};
UdzialWchlaniania udzial_wchlaniania(double t, double f, double g, double h);

// Alcohol left after one minute of elimination, before the floor at 0: the
// constant rate, or the variable model (a fixed 5.8 g per hour below 5.8 g,
// otherwise up to the greatest rate as the grams grow). The fixed amount is
// scaled for another person of the chart's range, as the greatest rate is.
float usun_alkohol(float gramy, const ParametrySymulacji &parametry);

enum class KoniecSymulacji
{
    trzezwosc,  // the body was clear at an output minute after the end of absorption
    granica,    // the time bound was reached first
    przerwana,  // the row callback asked to stop
    odrzucona,  // a drink of the list is not one the form can make: nothing was run
};

struct WynikSymulacji
{
    float czas;   // the minute after the last one simulated
    float gramy;  // alcohol in the body at the end, 0 unless cut off
    KoniecSymulacji koniec;
    float szczyt;  // highest concentration of any minute simulated, per mille
};

// Called at every output minute with the minute, the grams of alcohol in the
// body and the concentration in per mille; returning false ends the run there.
using WierszSymulacji = std::function<bool(float czas, float gramy, float stezenie)>;

// Runs the party minute by minute over `liczba` drinks in list order. Without a
// row callback the run is silent and every minute is an output minute;
// otherwise rows come every `co_ile_minut` minutes. The run keeps the drinks'
// absorption to itself: it reads nothing but its arguments. A list holding a
// drink the form cannot make (see napoj_do_przebiegu) is not run at all, so
// no value of it can turn the concentrations into NaN.
WynikSymulacji symuluj_napoje(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &parametry,
                              const WierszSymulacji &wiersz = {});

#endif
