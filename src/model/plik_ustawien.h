#ifndef WYLICZAK_PLIK_USTAWIEN_H
#define WYLICZAK_PLIK_USTAWIEN_H

#include <QByteArray>

#include <optional>
#include <string>

#include "model/pola_czasu.h"
#include "model/presety.h"
#include "wersja.h"

// The settings file "wyliczak.rc": 17 lines of "key = value" in a fixed order,
// which every version reads, and a few more that only later versions know.
// Formatting and parsing are kept apart from the dialog, which only moves the
// values between its controls and these records.

// Version that this program writes on the first line.
inline constexpr char wersja_programu[] = WYLICZAK_WERSJA;

// Only this much of a file is looked at; a real one is a few hundred bytes.
inline constexpr int maks_rozmiar_pliku_ustawien = 64 * 1024;

// The longest token the file may hold; a longer key, "=" or value makes its
// line carry no value.
inline constexpr int maks_dlugosc_tokenu = 31;

// Largest font size taken from the file, the top of the size spin boxes.
inline constexpr int maks_wielkosc_czcionki = 99;

// Start of the party must fall on one of the days the start fields can show.
inline constexpr float maks_poczatek_picia = 99.0f * float(minut_w_dobie);

// Everything the writer stores, in the order of the lines.
struct Ustawienia
{
    char plec = 'm';                   // 'm' or 'k'
    int masa = 70;                     // kg
    int wzrost = 175;                  // cm
    double usuwanie_stale = 0.12;      // per mille per hour
    int kraj = kraj_polska;            // position in limity_krajow
    double smierc = 4.0;               // per mille
    int objetosc = 500;                // ml
    double zawartosc = 5.6;            // % by volume
    int czcionka_programu = 10;        // points
    int czcionka_wynikow = 12;         // points
    int co_ile_minut = 20;             // minutes between rows of the results
    double usuwanie_zmienne = 10.0;    // g per hour, variable model
    bool model_zmienny = false;        // "zmienny" instead of "staly"
    float poczatek_picia = 0.0f;       // minutes since 00:00 of day 1
    bool bez_bmi = false;              // BMI correction switched off
    int czas_miedzy_kieliszkami = 10;  // minutes
    double dop_stez = 0.0;             // per mille, the limit typed for the own value
    Kierowca kierowca = Kierowca::zwykly;
};

// The 17 lines, each ending with "\n"; numbers use a full stop whatever the
// locale, reals with six decimals. Line 6 numbers the country as older
// versions do (numer_w_pliku). With the country's own value (index 0) an
// 18th line keeps the limit the user typed, which readers of the 17 lines
// never look at. Where those lines alone would not bring back the choice (a
// country older versions do not know, or a driver other than the standard
// one) the 18th line holds the limit shown, and a 19th and 20th the position
// in limity_krajow and the driver. Where an older version would take a looser
// limit for the country than the one shown, line 6 holds the own value, so it
// opens with the limit of line 18.
QByteArray formatuj_ustawienia(const Ustawienia &ustawienia);

// What a file's bytes say. A value that is missing, unreadable or does not
// fit where it goes is left empty (or false), and its control keeps the
// form's default.
struct OdczytaneUstawienia
{
    std::string wersja;  // empty when the file has no first line
    bool kobieta = false;
    std::optional<int> masa;
    std::optional<int> wzrost;
    std::optional<double> usuwanie_stale;
    std::optional<int> kraj;  // always a position in limity_krajow
    std::optional<double> smierc;
    std::optional<int> objetosc;
    std::optional<double> zawartosc;
    std::optional<int> czcionka_programu;  // 1 to maks_wielkosc_czcionki
    std::optional<int> czcionka_wynikow;   // 1 to maks_wielkosc_czcionki
    std::optional<int> co_ile_minut;
    std::optional<double> usuwanie_zmienne;
    bool model_zmienny = false;
    std::optional<float> poczatek_picia;  // 0 <= value < maks_poczatek_picia
    bool bez_bmi = false;
    std::optional<int> czas_miedzy_kieliszkami;
    std::optional<double> dop_stez;  // only for the country's own value
    Kierowca kierowca = Kierowca::zwykly;
};

// Parses at most the first maks_rozmiar_pliku_ustawien bytes, as UTF-16 when
// they begin with its byte-order mark. Lines count by position among the
// non-blank lines; keys are not examined but for the 19th and 20th, which are
// taken only under their own keys. The later of the 17 lines are taken only
// from files of a version that knows them. A comma in a number is its decimal
// point.
OdczytaneUstawienia parsuj_ustawienia(const QByteArray &bajty);

// True when the bytes were read whole: no longer than maks_rozmiar_pliku_ustawien
// and of a version this program knows (its own or an earlier one), or
// empty. Anything else holds what a save of the form's values would lose.
bool ustawienia_w_calosci(const QByteArray &bajty, const OdczytaneUstawienia &odczytane);

// True when the bytes are what a write of formatuj_ustawienia leaves when it
// stops before its end: the beginning of such a file, its lines with their
// keys in order and a version of this program, without its last line. A
// complete file, one of another version or anything else is not.
bool niedokonczone_ustawienia(const QByteArray &bajty);

// A number as the C library's strtod reads it in the C locale (leading
// blanks, hex floats, inf/nan, the longest valid prefix; no number gives 0),
// rounded to a 32-bit float. Magnitudes beyond float give an infinity.
float liczba_z_tekstu(const char *tekst);

// strcmp(wersja, prog) > 0: the file was written by a later version.
bool wersja_nowsza_niz(const std::string &wersja, const char *prog);

#endif
