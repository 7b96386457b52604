#ifndef WYLICZAK_PRESETY_H
#define WYLICZAK_PRESETY_H

#include <optional>

// Legal blood-alcohol limits in per mille, indexed like comboBox_kraj.
constexpr int liczba_krajow = 39;
extern const float limity_krajow[liczba_krajow];

// Item 0 of every preset box: the user types the value himself.
constexpr int pozycja_wlasna = 0;
// Beverage items that a package selects when the content does not fit it.
constexpr int pozycja_przecietne_wino = 21;
constexpr int pozycja_przecietna_wodka = 22;

// A package of comboBox_ilosc: its volume in ml and the content in % that
// such a drink normally has.
struct Opakowanie
{
    int objetosc;
    int typowa_zawartosc;
};

// Package at an index of comboBox_ilosc; an unknown index gives 500 ml of beer.
Opakowanie opakowanie(int indeks);

// Content in % of the beverage at an index of comboBox_zawartosc; item 0
// gives the starting value 5.0, an unknown index 5.6.
double zawartosc_napoju(int indeks);

// Limit of the country at an index of comboBox_kraj, none for an unknown index.
std::optional<float> limit_kraju(int indeks);

struct CzasWchlaniania
{
    int godziny;
    int minuty;
};

// Absorption time of a state of the stomach (comboBox_czas_wchlaniania);
// none for "Własna wartość" and unknown indexes, which keep the fields.
std::optional<CzasWchlaniania> czas_wchlaniania_zoladka(int indeks);

// Drinking duration in minutes proposed for a volume in ml: a shot is
// downed at once, anything larger takes a while.
int proponowany_czas_picia(int objetosc);

// The content a package puts into the form when the current one clearly does
// not suit that kind of drink, and the beverage item selected with it.
struct PoprawkaZawartosci
{
    double zawartosc;
    int pozycja_napoju;
};

std::optional<PoprawkaZawartosci> poprawka_zawartosci(int typowa_zawartosc, double zawartosc);

#endif
