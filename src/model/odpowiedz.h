#ifndef WYLICZAK_ODPOWIEDZ_H
#define WYLICZAK_ODPOWIEDZ_H

#include <QString>

// Texts of the drinking allowance answer: how many whole portions and
// quarters of the form's drink can still be drunk. Pure functions, no widgets.

// A number as the C library's "%.6g" prints it in the C locale: at most 6
// significant digits, no trailing zeros (742.5, 660, 5.6), a full stop as
// separator, and an exact tie rounded to even (11261.25 gives 11261.2).
QString liczba_ogolna(double x);

// " 3/4", " 1/2", " 1/4" for 3, 2, 1 quarters; empty for anything else.
QString tekst_ulamka(int cwiartki);

// The number of portions as the sentence shows it: "2", " 3/4", "2 i  1/4".
// Empty when nothing fits at all (0 whole portions, 0 quarters).
QString tekst_liczby_porcji(int cale, int cwiartki);

// The number of portions with the word in the form the sentence needs after
// "Możesz wypić": "1 porcję", "3 porcje", "5 porcji", "22 porcje"; a fraction
// keeps the genitive ("2 i 1/4 porcji", "3/4 porcji").
QString porcje_z_liczba(int cale, int cwiartki);

// "napój", "napoje" or "napojów", as a number of drinks takes it.
QString slowo_napoje(int liczba);

// Volume of the answer in ml: whole portions plus the quarters, not rounded.
float suma_porcji(int cale, int cwiartki, int objetosc);

struct Odpowiedz
{
    int cale = 0;                // whole portions that fit
    int cwiartki = 0;            // quarter portions on top of them, 0 to 3
    int objetosc = 0;            // volume of one portion, ml
    double zawartosc = 0;        // alcohol content, % by volume
    int indeks_pakietu = 0;      // current index of the package box; 0 is own value
    QString nazwa_pakietu;       // current text of the package box
    bool limit_napojow = false;  // the search stopped at the drink-list limit
    // The next larger trial was sober in time but reached the life-threatening
    // level `smiertelne` (per mille): that level, not the time, limits the answer.
    bool zagrozenie_zycia = false;
    double smiertelne = 0;
    // That trial was not sober in time either.
    bool po_czasie = false;
    // Drinks of the list that the answer counts as drunk before the portions.
    int uwzglednione = 0;
    // With nothing to drink: those drinks alone reach the life-threatening
    // level, or are not gone by the sober-by time. Either is named as what
    // stands in the way, not the quarter portion.
    bool wypite_zagrazaja = false;
    bool wypite_po_czasie = false;
};

// What the answer lets the drinker drink, as its sentences go on after "Możesz
// wypić": "2 porcje po 150 ml, czyli w sumie 300 ml o zawartości alkoholu 12 %."
// (or the package's name in quotes for the volume).
QString opis_porcji(const Odpowiedz &o);

// The one-sentence answer, as rich text for the results view.
QString zdanie_odpowiedzi(const Odpowiedz &o);

#endif
