#ifndef WYLICZAK_ILE_MOZNA_WYPIC_H
#define WYLICZAK_ILE_MOZNA_WYPIC_H

#include <atomic>
#include <optional>
#include <vector>

#include "model/cofanie.h"
#include "model/symulacja.h"

// The rules of the drinking allowance: whole portions are added one by one,
// then the largest quarter on top, while each trial still fits.

// The shortest span from the start to the sober-by time that is answered.
constexpr int najkrotszy_czas_do_celu = 240;

// A trial fits when the drinker is sober by the target minute. The end minute
// is truncated and compared as a double, so a run that gave up at its horizon
// (any huge value) simply does not fit.
bool miesci_sie(float koniec, int cel);

// A trial is safe while its highest concentration stays below the
// life-threatening level, the level from which the table sets rows in bold.
// A run that never had any alcohol in the blood is safe at any level, 0 too.
bool ponizej_zagrozenia(float szczyt, double smiertelne);

// What stood in the way of one more quarter: nothing (the drink list was
// full), the time, the life-threatening level, or both.
enum class Przeszkoda
{
    brak,
    czas,
    zagrozenie,
    czas_i_zagrozenie,
};

// What a trial showed: sober in time and below the life-threatening level.
struct OcenaProby
{
    bool w_czasie = false;
    bool bezpieczna = false;
    bool pasuje() const { return w_czasie && bezpieczna; }
    // Only the level stood in the way: the time would have allowed it.
    bool tylko_zagrozenie() const { return w_czasie && !bezpieczna; }
    Przeszkoda przeszkoda() const;
};
OcenaProby ocen_probe(float koniec, int cel, float szczyt, double smiertelne);

// The question: how much of one drink can still be drunk, after the drinks
// of the evening so far, to be sober by `cel`.
struct PytanieOIlosc
{
    // The drinks so far, in the order of the list; every trial holds them
    // first, and the portions follow them.
    std::vector<ZapisNapoju> wypite;
    int start = 0;  // minute at which the first portion starts
    int objetosc = 0;
    float zawartosc = 0;
    float czas_wchlaniania = 0;
    int dl_picia = 0;
    // Pause after a portion, in minutes, when the portions are small
    // glasses (at most `najwiekszy_kieliszek` ml).
    int przerwa = 0;
    int cel = 0;
    double smiertelne = 0;
    // The drinker's body and elimination model. A trial runs from the start
    // of its own drinks to their end, silently, a minute at a time.
    ParametrySymulacji cialo;
};

struct OdpowiedzOIlosc
{
    int cale = 0;        // whole portions that fit
    int cwiartki = 0;    // quarters on top of them, 0 to 3
    bool limit = false;  // the drink list was full before a trial failed
    // What the smallest failing trial ran into: one more whole portion, or
    // the quarter above the one found.
    Przeszkoda przeszkoda = Przeszkoda::brak;
    // The portions of the answer, to go onto the list after the drinks so
    // far: the whole ones, then the quarter when there is one.
    std::vector<ZapisNapoju> porcje;
    // When nothing fits at all after drinks so far: what those drinks alone
    // come to, so the answer can name them rather than a quarter portion.
    std::optional<OcenaProby> same_wypite;
};

// Minute at which the portion after one started at `poczatek` starts: one
// drinking time on, and the pause after a small glass, as the start fields
// show it.
int start_nastepnej_porcji(int poczatek, int dl_picia, int objetosc, int przerwa);

// The search, by trial, on a copy of the drinks: the list of the program and
// its start and end are the same afterwards. More portions never end earlier
// nor lower the peak, so the first whole portion that fails ends the whole
// search, and the quarters are tried from three down to one on top.
OdpowiedzOIlosc ile_mozna_wypic(const PytanieOIlosc &pytanie);

// Lets another thread follow a search and stop it: the search counts the
// trials it has run and gives up before its next trial once `przerwij` is set.
struct SledzenieSzukania
{
    std::atomic<int> proby{0};
    std::atomic<bool> przerwij{false};
};

// The same search, followed; no answer when it was stopped.
std::optional<OdpowiedzOIlosc> ile_mozna_wypic(const PytanieOIlosc &pytanie, SledzenieSzukania &sledzenie);

// The sober-by minute a new evening proposes: the one it has while that
// still lies after the last drink's start, otherwise 8:00 of the morning
// after it (the first 8:00 later than that start), at most the last minute
// the fields can show.
int proponowany_cel(int ostatni_napoj, int cel);

#endif
