#ifndef WYLICZAK_ZAKRESY_H
#define WYLICZAK_ZAKRESY_H

// The ranges of every value the form takes, in one table: the form's fields
// are given them, the drink table's editors check against them and the
// evening's reader takes nothing outside them, so a value one of them takes
// is one the others take too.

#include <QString>

#include <array>
#include <cstddef>

class Napoj;
struct ZapisNapoju;

enum class Wielkosc
{
    ilosc,                // ml of a portion
    zawartosc,            // % by volume
    dl_picia,             // minutes of drinking
    wchlanianie,          // minutes of absorption, both of its fields together
    wchlanianie_godziny,  // the hour field of the absorption time
    wchlanianie_minuty,   // its minute field, which carries into the hour
    poczatek,             // minute of the party a drink starts at
    dzien,                // day field of a time
    godzina,              // hour field of a time, which carries into the day
    minuta,               // minute field of a time, which carries into the hour
    waga,                 // kg
    wzrost,               // cm
    dop_stez,             // per mille allowed to drive
    dawka_smiertelna,     // per mille
    promile_na_godz,      // constant elimination, per mille per hour
    gramy_na_godz,        // variable elimination's greatest rate, g per hour
    czas_kieliszki,       // minutes between glasses
    co_ile,               // minutes between the table's rows
    czcionka_wynikow,     // points
    czcionka_programu,    // points
    liczba
};

struct Zakres
{
    Wielkosc wielkosc;
    double najmniej;
    double najwiecej;
    int miejsca;            // decimals shown and kept
    const char *nazwa;      // as the form labels the value, UTF-8
    const char *jednostka;  // UTF-8, may be empty
};

// The minute fields of a time go 5 below and 6 above the clock, and the hour
// fields one either side, so their arrows can carry into the next hour or day.
inline constexpr std::array<Zakres, std::size_t(Wielkosc::liczba)> zakresy = {{
    {Wielkosc::ilosc, 1, 10000, 0, "Ilość napoju", "ml"},
    {Wielkosc::zawartosc, 0, 100, 1, "Zawartość alkoholu", "%"},
    {Wielkosc::dl_picia, 1, 2000, 0, "Czas picia", "min"},
    {Wielkosc::wchlanianie, 30, 99 * 60 + 59, 0, "Czas wchłaniania", "min"},
    {Wielkosc::wchlanianie_godziny, 0, 99, 0, "Czas wchłaniania", "h"},
    {Wielkosc::wchlanianie_minuty, -5, 65, 0, "Czas wchłaniania", "min"},
    {Wielkosc::poczatek, 0, 99 * 1440 - 1, 0, "Początek picia", "min"},
    {Wielkosc::dzien, 1, 99, 0, "Dzień", ""},
    {Wielkosc::godzina, -1, 24, 0, "Godzina", ""},
    {Wielkosc::minuta, -5, 65, 0, "Minuta", ""},
    {Wielkosc::waga, 1, 500, 0, "Waga", "kg"},
    {Wielkosc::wzrost, 30, 300, 0, "Wzrost", "cm"},
    {Wielkosc::dop_stez, 0, 2, 1, "Dopuszczalne stężenie", "‰"},
    {Wielkosc::dawka_smiertelna, 0, 20, 1, "Stężenie zagrażające życiu", "‰"},
    {Wielkosc::promile_na_godz, 0.05, 0.4, 2, "Szybkość usuwania", "‰/h"},
    {Wielkosc::gramy_na_godz, 8, 12, 1, "Największa szybkość usuwania", "g/h"},
    {Wielkosc::czas_kieliszki, 1, 99, 0, "Czas między kieliszkami", "min"},
    {Wielkosc::co_ile, 1, 300, 0, "Wiersz tabeli co", "min"},
    {Wielkosc::czcionka_wynikow, 8, 99, 0, "Czcionka wyników", "pkt"},
    {Wielkosc::czcionka_programu, 6, 99, 0, "Czcionka programu", "pkt"},
}};

constexpr const Zakres &zakres(Wielkosc w)
{
    return zakresy[std::size_t(w)];
}

// Finite and within the range, the ends included.
bool w_zakresie(Wielkosc w, double wartosc);

// A drink the form can make: every value finite and within its range. The
// model runs no other (symuluj_napoje refuses a list holding one).
bool napoj_w_zakresach(const ZapisNapoju &napoj);
// What a run takes: the same, but a volume of 0 too, which a quarter of a
// portion of a few ml comes to in the allowance's trials.
bool napoj_do_przebiegu(const ZapisNapoju &napoj);

// Why a value is refused: "Czas wchłaniania 0 min poza zakresem od 30 do
// 5999 min".
QString poza_zakresem(Wielkosc w, double wartosc);
// The same for the first value of the drink out of its range; empty for a
// drink in its ranges.
QString powod_odrzucenia(const ZapisNapoju &napoj);

// A value of the range as the form writes it: "0,05", "70", with the
// range's decimals and a decimal comma, and its unit after a space.
QString z_jednostka(Wielkosc w, double wartosc);

#endif
