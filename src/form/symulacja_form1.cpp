#include <algorithm>
#include <cmath>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/przeliczanie.h"
#include "form/raport_form1.h"
#include "form/zegar_teraz.h"
#include "model/napoj.h"
#include "model/raport.h"

#include "model/symulacja.h"
#include "model/wieczor.h"

float Form1::symuluj(char tryb, float koniec_tabeli)
{
    const bool pisz = tryb == tryb_tabeli;
    // The table is of the form as it is now, whatever is changed while its
    // rows are written.
    if (pisz)
        przeliczanie->tabela_napisana();

    const int co_ile = pisz ? ui.spinBox_co_ile->value() : 1;
    const float koniec = std::max(wieczor().koniec(), koniec_tabeli);
    WynikPrzebiegu wynik = przebieg(wieczor(), co_ile, koniec, pisz ? maks_wierszy_tabeli : 0);

    if (pisz) {
        // The rows are written once the run is over, so nothing that happens
        // while they are written can reach the drink list in the middle of it.
        ZebranaTabela tabela(ui.doubleSpinBox_dop_stez->value(), ui.doubleSpinBox_dawka_smiertelna->value(),
                             wieczor().kalendarz);
        // The row of the minute of the press: the table is a record of it;
        // the strip and the chart follow the minutes after.
        if (const std::optional<int> teraz =
                wieczor().kalendarz.minuta_chwili(strona_wykresu.zegar_teraz().teraz()))
            tabela.oznacz_teraz(*teraz, co_ile);
        for (const WierszPrzebiegu &w : wynik.wiersze) {
            int wartosc = -1;
            if (koniec > 0) {
                // Truncated first: a row less than 1 % past the end of
                // absorption still fills the bar; further on the value is
                // above the bar's range and the bar stays where it is.
                const double postep = std::trunc(double(w.czas) / double(koniec) * 100);
                if (postep <= ui.progressBar->maximum())
                    wartosc = int(postep);
            }
            tabela.dodaj({w.czas, w.gramy, wartosc}, w.stezenie, wynik.ostatni_dzien);
            eksport_wynikow->dodaj_wiersz(w.czas, wynik.parametry.poczatek, w.stezenie, wieczor().kalendarz);
        }
        if (!wypisywanie->wypisz(tabela))
            wypisywanie->wstaw(uwaga_o_przerwaniu_html());
        else if (wynik.symulacja.koniec == KoniecSymulacji::granica)
            wypisywanie->wstaw(uwaga_o_granicy_html(wynik.parametry.granica, wieczor().kalendarz));
        else if (wynik.symulacja.koniec == KoniecSymulacji::przerwana)
            wypisywanie->wstaw(uwaga_o_wierszach_html());
        else if (wynik.symulacja.koniec == KoniecSymulacji::odrzucona)
            wypisywanie->wstaw(uwaga_o_odrzuconym_napoju_html());
        if (!wypisywanie->w_nacisnieciu())
            wypisywanie->oddaj_widok();
    }
    ostatni_przebieg = std::move(wynik);

    ui.progressBar->setValue(100);
    return ostatni_przebieg.symulacja.czas;
}
