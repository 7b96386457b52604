#include <cmath>
#include <optional>

#include "form/form1.h"
#include "form/pasek_postepu.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/stan_modelu.h"
#include "model/symulacja.h"

// What the rows of one writing run share.
struct Form1::PisanieTabeli
{
    int wiersze = 0;
    double koniec = 0;  // end of absorption, where the progress bar is full
    OdswiezaniePaska *pasek = nullptr;
};

bool Form1::wiersz_symulacji(PisanieTabeli &tabela, float czas, float gramy, float stezenie)
{
    if (tabela.wiersze == maks_wierszy_tabeli)
        return false;
    ++tabela.wiersze;
    czas_symulacji = czas;
    gramy_alkoholu = gramy;
    wiersz_wyniku(stezenie);
    if (tabela.koniec > 0) {
        // Truncated first: a row less than 1 % past the end of absorption
        // still fills the bar; further on the value is above the bar's range
        // and the bar stays where it is.
        const double postep = std::trunc(double(czas) / tabela.koniec * 100);
        if (postep <= ui.progressBar->maximum())
            tabela.pasek->ustaw(int(postep));
    }
    return true;
}

float Form1::symuluj(char tryb)
{
    const bool pisz = tryb == tryb_tabeli;

    czas_symulacji = najwczesniejszy_poczatek;
    co_ile_minut = pisz ? ui.spinBox_co_ile->value() : 1;
    gramy_alkoholu = 0;

    ParametrySymulacji parametry;
    parametry.masa_wody = masa_wody;
    parametry.szybkosc_usuwania = szybkosc_usuwania;
    parametry.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    parametry.maks_g_na_godz = ui.doubleSpinBox_maxg_na_godz->value();
    parametry.co_ile_minut = co_ile_minut;
    parametry.poczatek = najwczesniejszy_poczatek;
    parametry.koniec = najpozniejszy_koniec;
    parametry.granica = granica_symulacji(najpozniejszy_koniec);

    WierszSymulacji wiersz;
    PisanieTabeli tabela;
    std::optional<OdswiezaniePaska> pasek;
    if (pisz) {
        zbieraj_wiersze();
        pasek.emplace(ui.progressBar);
        tabela.koniec = najpozniejszy_koniec;
        tabela.pasek = &*pasek;
        wiersz = [this, &tabela](float t, float gramy, float stezenie) {
            return wiersz_symulacji(tabela, t, gramy, stezenie);
        };
    }

    const WynikSymulacji wynik = symuluj_napoje(napoje + 1, liczba_napojow, parametry, wiersz);
    pasek.reset();
    czas_symulacji = wynik.czas;
    gramy_alkoholu = wynik.gramy;
    szczyt_stezenia = wynik.szczyt;

    if (pisz) {
        wstaw_zebrane_wiersze(false);
        if (wynik.koniec == KoniecSymulacji::granica)
            ui.textBrowser_wynik->insertHtml(uwaga_o_granicy_html(parametry.granica));
        else if (wynik.koniec == KoniecSymulacji::przerwana)
            ui.textBrowser_wynik->insertHtml(uwaga_o_wierszach_html());
    }

    ui.progressBar->setValue(100);
    return czas_symulacji;
}
