#ifndef WYLICZAK_ZAKRESY_FORM1_H
#define WYLICZAK_ZAKRESY_FORM1_H

#include <array>

#include "model/zakresy.h"

class QWidget;

struct PoleZakresu
{
    const char *nazwa;  // the field's object name in the form
    Wielkosc wielkosc;
};

// The form's number fields with the range of the table each one takes.
inline constexpr std::array<PoleZakresu, 21> pola_zakresow = {{
    {"spinBox_ilosc", Wielkosc::ilosc},
    {"doubleSpinBox_zawartosc", Wielkosc::zawartosc},
    {"spinBox_dl_pic", Wielkosc::dl_picia},
    {"spinBox_cz_wchl_godz", Wielkosc::wchlanianie_godziny},
    {"spinBox_cz_wchl_min", Wielkosc::wchlanianie_minuty},
    {"spinBox_czas_dzien", Wielkosc::dzien},
    {"spinBox_czas_godz", Wielkosc::godzina},
    {"spinBox_czas_min", Wielkosc::minuta},
    {"spinBox_czas_dzien_2", Wielkosc::dzien},
    {"spinBox_czas_godz_2", Wielkosc::godzina},
    {"spinBox_czas_min_2", Wielkosc::minuta},
    {"spinBox_waga", Wielkosc::waga},
    {"spinBox_wzrost", Wielkosc::wzrost},
    {"doubleSpinBox_dop_stez", Wielkosc::dop_stez},
    {"doubleSpinBox_dawka_smiertelna", Wielkosc::dawka_smiertelna},
    {"doubleSpinBox_prom_na_godz", Wielkosc::promile_na_godz},
    {"doubleSpinBox_maxg_na_godz", Wielkosc::gramy_na_godz},
    {"spinBox_czas_kieliszki", Wielkosc::czas_kieliszki},
    {"spinBox_co_ile", Wielkosc::co_ile},
    {"spinBox_cz_wy_wi", Wielkosc::czcionka_wynikow},
    {"spinBox_cz_pr_wi", Wielkosc::czcionka_programu},
}};

// Gives every number field of the form its range and decimals from the table.
void ustaw_zakresy(QWidget *formularz);

#endif
