#ifndef WYLICZAK_PRESETY_H
#define WYLICZAK_PRESETY_H

#include <QStringView>

#include <optional>

// Every list of presets is looked up by position. Position 0 is the user's
// own value, typed by hand.
constexpr int pozycja_wlasna = 0;
// Beverages that a package chooses when the content does not fit it.
constexpr int pozycja_przecietne_wino = 21;
constexpr int pozycja_przecietna_wodka = 22;

// A country and its legal blood-alcohol limit for drivers, in per mille.
struct Kraj
{
    QStringView nazwa;  // in Polish, as the user chooses it
    float limit;
};

// The countries in alphabetical order after the own value. The settings file
// stores a country by its position here, so the order never changes.
constexpr int liczba_krajow = 39;
extern const Kraj limity_krajow[liczba_krajow];
constexpr int kraj_wlasna_wartosc = pozycja_wlasna;
// The country chosen until the user or the settings file picks another.
constexpr int kraj_polska = 27;

// A package of the list of packages: its volume in ml and the content in %
// that such a drink normally has.
struct Opakowanie
{
    int objetosc;
    int typowa_zawartosc;
};

// Package at a position of the list; an unknown position gives 500 ml of beer.
Opakowanie opakowanie(int indeks);

// Content in % of the beverage at a position of the list of beverages; the
// own value starts at 5.0, an unknown position gives 5.6.
double zawartosc_napoju(int indeks);

// Limit of the country at a position of limity_krajow, none for an unknown one.
std::optional<float> limit_kraju(int indeks);

struct CzasWchlaniania
{
    int godziny;
    int minuty;
};

// Absorption time of the state of the stomach at a position of their list;
// none for the own value and unknown positions, which keep the time as it is.
std::optional<CzasWchlaniania> czas_wchlaniania_zoladka(int indeks);

// Drinking duration in minutes proposed for a volume in ml: a shot is
// downed at once, anything larger takes a while.
int proponowany_czas_picia(int objetosc);

// The content a package puts into the form when the current one clearly does
// not suit that kind of drink, and the position of the beverage chosen with it.
struct PoprawkaZawartosci
{
    double zawartosc;
    int pozycja_napoju;
};

std::optional<PoprawkaZawartosci> poprawka_zawartosci(int typowa_zawartosc, double zawartosc);

#endif
