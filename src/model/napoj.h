#ifndef WYLICZAK_NAPOJ_H
#define WYLICZAK_NAPOJ_H

#include <vector>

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

// One drink of the program's list. The last two fields stay at 0 and 'n':
// a run keeps the absorption of its drinks to itself.
class Napoj : public ZapisNapoju
{
public:
    Napoj(int ilosc, float zawartosc, float poczatek, float czas_wchlaniania, int dl_picia);
    ~Napoj();
    Napoj(const Napoj &) = delete;
    Napoj &operator=(const Napoj &) = delete;

    float wchloniete;  // ml absorbed
    char wchloniety;   // 't' once the whole portion is absorbed
};

// The drink list of the party. Drink k (1..liczba_napojow) is in napoje[k];
// slot 0 is never used. The list owns the records.
constexpr int maks_napojow = 99;
extern Napoj *napoje[maks_napojow + 1];
extern int liczba_napojow;
extern float najwczesniejszy_poczatek;  // start of the party, minutes
extern float najpozniejszy_koniec;      // end of absorption of the party, minutes
extern char napoje_dodane;              // 't' while the list is built drink by drink

// The drinks of a list of records, in its order, for a run of the model.
std::vector<ZapisNapoju> zapisy_napojow(Napoj *const *lista, int liczba);

// Minute of the end of a drink's absorption: the latest end of the list's
// drinks is the end of the party.
float koniec_napoju(const ZapisNapoju &napoj);

// The start of the party of the first `liczba` drinks: the earliest start,
// `bez_napojow` when there is none; and the end: the latest end, 0 with none.
float poczatek_imprezy(const ZapisNapoju *lista, int liczba, float bez_napojow);
float koniec_imprezy(const ZapisNapoju *lista, int liczba);

// Minute at which the drink after one started at `poczatek` starts: one
// drinking time on, and the pause when the portion of `objetosc` ml is a
// small glass, as the start fields show it.
int nastepny_poczatek(float poczatek, int dl_picia, int objetosc, int przerwa);

#endif
