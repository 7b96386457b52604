#ifndef WYLICZAK_NAPOJ_H
#define WYLICZAK_NAPOJ_H

// The yes and no of the list's one-byte flags (a drink absorbed, the list
// built drink by drink, a drink added by a calculation, the start restored).
constexpr char tak = 't';
constexpr char nie = 'n';

// One portion of a drink. The last two fields are the simulation's absorption
// state; a run advances them and sets them back to 0 and 'n' at its end.
class Napoj
{
public:
    Napoj(int ilosc, float zawartosc, float poczatek, float czas_wchlaniania, int dl_picia);
    ~Napoj();
    Napoj(const Napoj &) = delete;
    Napoj &operator=(const Napoj &) = delete;

    int ilosc;               // ml
    int dl_picia;            // minutes
    float zawartosc;         // % by volume
    float poczatek;          // minute of the party time base
    float czas_wchlaniania;  // minutes
    float wchloniete;        // ml absorbed so far in the running simulation
    char wchloniety;         // 't' once the whole portion is absorbed
};

// Portions up to this volume (ml) are glasses: downed at once, with a pause
// before the next one.
constexpr int najwiekszy_kieliszek = 50;

// The drink list of the party. Drink k (1..liczba_napojow) is in napoje[k];
// slot 0 is never used. The list owns the records.
constexpr int maks_napojow = 99;
extern Napoj *napoje[maks_napojow + 1];
extern int liczba_napojow;
extern float najwczesniejszy_poczatek;  // start of the party, minutes
extern float najpozniejszy_koniec;      // end of absorption of the party, minutes
extern char napoje_dodane;              // 't' while the list is built drink by drink

#endif
