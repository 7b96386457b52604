#ifndef WYLICZAK_NAPOJ_H
#define WYLICZAK_NAPOJ_H

// The yes and no of the list's one-byte flags (the list built drink by drink,
// a drink added by a calculation, the start restored).
constexpr char tak = 't';
constexpr char nie = 'n';

// One portion of a drink as the list keeps it. A run of the model keeps the
// state of its absorption to itself, so the same drinks serve any number of
// runs, one after another or side by side.
struct ZapisNapoju
{
    int ilosc;               // ml
    float zawartosc;         // % by volume
    float poczatek;          // minute of the party time base
    float czas_wchlaniania;  // minutes
    int dl_picia;            // minutes
};

bool operator==(const ZapisNapoju &a, const ZapisNapoju &b);

// Portions up to this volume (ml) are glasses: downed at once, with a pause
// before the next one.
constexpr int najwiekszy_kieliszek = 50;

// The most drinks one party's list holds.
constexpr int maks_napojow = 99;

// The start of the party of the first `liczba` drinks: the earliest start,
// `bez_napojow` when there is none; and the end: the latest end, 0 with none.
float poczatek_imprezy(const ZapisNapoju *lista, int liczba, float bez_napojow);
float koniec_imprezy(const ZapisNapoju *lista, int liczba);

// Minute at which the drink after one started at `poczatek` starts: one
// drinking time on, and the pause when the portion of `objetosc` ml is a
// small glass, as the start fields show it.
int nastepny_poczatek(float poczatek, int dl_picia, int objetosc, int przerwa);

#endif
