#include <cmath>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/raport_form1.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/stan_modelu.h"
#include "model/symulacja.h"

// What the rows of one writing run share.
struct Form1::PisanieTabeli
{
    double koniec = 0;  // end of absorption, where the progress bar is full
    ZebranaTabela *tabela = nullptr;
};

bool Form1::wiersz_symulacji(PisanieTabeli &pisanie, float czas, float gramy, float stezenie)
{
    if (pisanie.tabela->wiersze() == maks_wierszy_tabeli)
        return false;
    int wartosc = -1;
    if (pisanie.koniec > 0) {
        // Truncated first: a row less than 1 % past the end of absorption
        // still fills the bar; further on the value is above the bar's range
        // and the bar stays where it is.
        const double postep = std::trunc(double(czas) / pisanie.koniec * 100);
        if (postep <= ui.progressBar->maximum())
            wartosc = int(postep);
    }
    pisanie.tabela->dodaj({czas, gramy, wartosc}, stezenie, ostatni_dzien);
    eksport_wynikow->dodaj_wiersz(czas, stezenie);
    return true;
}

float Form1::symuluj(char tryb)
{
    const bool pisz = tryb == tryb_tabeli;

    czas_symulacji = najwczesniejszy_poczatek;
    co_ile_minut = pisz ? ui.spinBox_co_ile->value() : 1;
    gramy_alkoholu = 0;

    const ParametrySymulacji parametry = parametry_symulacji(co_ile_minut);

    // The run only collects the rows; they are written once it is over, so
    // nothing that happens while they are written can reach the drink list
    // in the middle of a run.
    WierszSymulacji wiersz;
    PisanieTabeli pisanie;
    ZebranaTabela tabela(ui.doubleSpinBox_dop_stez->value(), ui.doubleSpinBox_dawka_smiertelna->value());
    if (pisz) {
        pisanie.koniec = najpozniejszy_koniec;
        pisanie.tabela = &tabela;
        wiersz = [this, &pisanie](float t, float gramy, float stezenie) {
            return wiersz_symulacji(pisanie, t, gramy, stezenie);
        };
    }

    const WynikSymulacji wynik = symuluj_napoje(napoje + 1, liczba_napojow, parametry, wiersz);

    if (pisz) {
        if (!wypisywanie->wypisz(tabela))
            wypisywanie->wstaw(uwaga_o_przerwaniu_html());
        else if (wynik.koniec == KoniecSymulacji::granica)
            wypisywanie->wstaw(uwaga_o_granicy_html(parametry.granica));
        else if (wynik.koniec == KoniecSymulacji::przerwana)
            wypisywanie->wstaw(uwaga_o_wierszach_html());
        else if (wynik.koniec == KoniecSymulacji::odrzucona)
            wypisywanie->wstaw(uwaga_o_odrzuconym_napoju_html());
        if (!wypisywanie->w_nacisnieciu())
            wypisywanie->oddaj_widok();
    }
    czas_symulacji = wynik.czas;
    gramy_alkoholu = wynik.gramy;

    ui.progressBar->setValue(100);
    return czas_symulacji;
}

ParametrySymulacji Form1::parametry_symulacji(int co_ile) const
{
    ParametrySymulacji parametry;
    parametry.masa_wody = masa_wody;
    parametry.szybkosc_usuwania = szybkosc_usuwania;
    parametry.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    parametry.maks_g_na_godz = ui.doubleSpinBox_maxg_na_godz->value();
    parametry.co_ile_minut = co_ile;
    parametry.poczatek = najwczesniejszy_poczatek;
    parametry.koniec = najpozniejszy_koniec;
    parametry.granica = granica_symulacji(najpozniejszy_koniec);
    return parametry;
}
