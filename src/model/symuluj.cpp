/*
 * Runs the alcohol simulation with the form's settings and publishes its outcome. Form1::symuluj
 * gathers the widgets' values and the shared model state into ParametrySymulacji, and gives
 * symuluj_napoje a row callback only in mode 'n'. The final minute and grams go back into the
 * globals; in mode 'n' the collected text and then a note on a cut-off run go into the results
 * view.
 */
#include <cmath>
#include <optional>

#include "app/form1.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/stan_modelu.h"
#include "model/symulacja.h"
#include "ui/pasek_postepu.h"

namespace {

QString uwaga_o_granicy(float granica)
{
    // The smallest bound granica_symulacji gives, 194400, is the midnight that ends day 135;
    // without the subtraction the note would name day 136.
    const int dzien = int((double(granica) - 1) / 1440) + 1;
    return QStringLiteral("<p><font color=red><b>Obliczenia przerwano: do końca dnia %1 "
                          "organizm nie zdąży pozbyć się alkoholu.</b></font></p>")
        .arg(dzien);
}

QString uwaga_o_wierszach()
{
    return QStringLiteral("<p><font color=red><b>Tabelę przerwano po %1 wierszach – aby zobaczyć "
                          "cały przebieg, ustaw dłuższy odstęp między wierszami.</b></font></p>")
        .arg(maks_wierszy_tabeli);
}

}  // namespace

float Form1::symuluj(char tryb)
{
    const bool pisz = tryb == 'n';

    czas_symulacji = najwczesniejszy_poczatek;
    co_ile_minut = pisz ? ui.spinBox_co_ile->value() : 1;
    gramy_alkoholu = 0;
    przerwano_symulacje = false;

    ParametrySymulacji parametry;
    // masa_wody and szybkosc_usuwania are only read here, so they must be set before the call.
    parametry.masa_wody = masa_wody;
    parametry.szybkosc_usuwania = szybkosc_usuwania;
    parametry.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    parametry.maks_g_na_godz = ui.doubleSpinBox_maxg_na_godz->value();
    parametry.co_ile_minut = co_ile_minut;
    parametry.poczatek = najwczesniejszy_poczatek;
    parametry.koniec = najpozniejszy_koniec;
    parametry.granica = granica_symulacji(najpozniejszy_koniec);

    WierszSymulacji wiersz;
    int wiersze = 0;
    const double koniec = najpozniejszy_koniec;
    std::optional<OdswiezaniePaska> pasek;
    if (pisz) {
        zebrane_wiersze.rozpocznij();
        pasek.emplace(ui.progressBar);
        wiersz = [this, &wiersze, &pasek, koniec](float t, float gramy, float stezenie) {
            // Tested before counting, so row 20000 is still accepted and the next output minute
            // ends the run.
            if (wiersze == maks_wierszy_tabeli)
                return false;
            ++wiersze;
            czas_symulacji = t;
            gramy_alkoholu = gramy;
            wiersz_wyniku(stezenie);
            // Keeps the division below from running with an end of 0.
            if (koniec > 0) {
                // Truncated first: a row less than 1 % past the end of
                // absorption still fills the bar; further on the value is above
                // the bar's range and the bar stays where it is.
                const double postep = std::trunc(double(t) / koniec * 100);
                if (postep <= ui.progressBar->maximum())
                    pasek->ustaw(int(postep));
            }
            return true;
        };
    }

    // The drinks occupy slots 1 to liczba_napojow of napoje; slot 0 is skipped.
    const WynikSymulacji wynik = symuluj_napoje(napoje + 1, liczba_napojow, parametry, wiersz);
    // The callback holds a reference to pasek, so it may be reset only after the run.
    pasek.reset();
    czas_symulacji = wynik.czas;
    gramy_alkoholu = wynik.gramy;
    // Set for the time bound and the row limit alike: the returned minute is then not one at which
    // the drinker was found sober.
    przerwano_symulacje = wynik.koniec != KoniecSymulacji::trzezwosc;

    if (pisz) {
        const QString html = zebrane_wiersze.zabierz();
        zebrane_wiersze.zakoncz();
        if (!html.isEmpty())
            ui.textBrowser_wynik->insertHtml(html);
        // The callback returns false only at the row limit, so przerwana can be reported as a
        // table that grew too long.
        if (wynik.koniec == KoniecSymulacji::granica)
            ui.textBrowser_wynik->insertHtml(uwaga_o_granicy(parametry.granica));
        else if (wynik.koniec == KoniecSymulacji::przerwana)
            ui.textBrowser_wynik->insertHtml(uwaga_o_wierszach());
    }

    ui.progressBar->setValue(100);
    return czas_symulacji;
}
