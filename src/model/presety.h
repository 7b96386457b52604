#ifndef WYLICZAK_PRESETY_H
#define WYLICZAK_PRESETY_H

#include <QString>
#include <QStringView>

#include <optional>

// Every list of presets is looked up by position. Position 0 is the user's
// own value, typed by hand.
constexpr int pozycja_wlasna = 0;
// Beverages that a package chooses when the content does not fit it.
constexpr int pozycja_przecietne_wino = 21;
constexpr int pozycja_przecietna_wodka = 22;

// Whose limit it is: the rule for every driver, the one for young or novice
// drivers and the one for professional drivers. The values are the positions
// of the driver box.
enum class Kierowca
{
    zwykly = 0,
    poczatkujacy = 1,
    zawodowy = 2,
};
constexpr int liczba_rodzajow_kierowcy = 3;

// How far the sources of a country's limits agree.
enum class Pewnosc
{
    wysoka,   // the law or an official page, confirmed by another source
    srednia,  // secondary sources only, or a small disagreement
    niska,    // few sources, or sources that contradict each other
};

// A country and its legal blood-alcohol limits for drivers, in per mille.
// Where the sources disagree the stricter value is taken and marked as
// uncertain, so a limit is never looser than the law in force.
struct Kraj
{
    QStringView nazwa;  // in Polish, as the user chooses it
    float limit;        // every driver without a rule of their own
    float limit_poczatkujacego;
    float limit_zawodowego;
    // Bits (1 << Kierowca) of the limits the sources leave in doubt.
    unsigned niepewne;
    // Who counts as young or novice, and as professional; empty where the
    // country has no rule of its own for them.
    QStringView kto_poczatkujacy;
    QStringView kto_zawodowy;
    // Punishment below the limit when the driver shows signs of impairment,
    // which matters for a limit above prog_objawow; empty where there is none.
    // Begins with a small letter, as it follows "Uwaga: ".
    QStringView przy_objawach;
    float prog_objawow;
    QStringView zrodla;  // the law and the sources, with their dates
    Pewnosc pewnosc;
    // The number older versions of the settings file know the country by:
    // its position in their list of 39, or that of the country it was part of.
    int numer_w_pliku;
};

// The countries in alphabetical order after the own value; the country box
// shows them at these positions.
constexpr int liczba_krajow = 41;
extern const Kraj limity_krajow[liczba_krajow];
constexpr int kraj_wlasna_wartosc = pozycja_wlasna;
// The country chosen until the user or the settings file picks another.
constexpr int kraj_polska = 27;

// The length of the list of countries that settings files number by.
constexpr int liczba_numerow_w_pliku = 39;

// Position in limity_krajow of the country a settings file numbers so; none
// for a number outside the list. A country that was since split opens as its
// largest part.
std::optional<int> kraj_z_numeru_w_pliku(int numer);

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
std::optional<float> limit_kraju(int indeks, Kierowca kierowca = Kierowca::zwykly);

// Whether the sources leave that limit in doubt.
bool limit_niepewny(const Kraj &kraj, Kierowca kierowca);
float limit_kierowcy(const Kraj &kraj, Kierowca kierowca);

// The driver box's items, and the words that name whose limit it is in a
// sentence: "młody lub początkujący kierowca".
QString nazwa_kierowcy(Kierowca kierowca);
QString kierowca_w_zdaniu(Kierowca kierowca);

// The tooltip of a driver item for a country: who counts as such there, the
// limit, whether it is uncertain and what is punished below it.
QString podpowiedz_kierowcy(const Kraj &kraj, Kierowca kierowca);

// What is punished below the limit for that driver, or nothing where the
// limit is already below the level the note is about.
QString uwaga_przy_objawach(const Kraj &kraj, Kierowca kierowca);

// "Niemcy, młody lub początkujący kierowca" (or "Niemcy" for the general
// rule): whose limit the results use; empty for the own value.
QString czyj_limit(const Kraj &kraj, Kierowca kierowca);

// The help page of every country with its three limits, who counts as
// novice and professional, and the sources, as HTML.
QString strona_limitow_html();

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
