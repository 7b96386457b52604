#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

#include "form/data_wieczoru.h"
#include "form/dokument_wynikow.h"
#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/pola_wieczoru_form1.h"
#include "form/przebieg_form1.h"
#include "form/przeliczanie.h"
#include "form/raport_form1.h"
#include "form/straznik_pol.h"
#include "form/zegar_teraz.h"
#include "model/napoj.h"
#include "model/raport.h"

#include "model/symulacja.h"
#include "model/wieczor.h"
#include "model/woda_ciala.h"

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
        ZebranaTabela tabela(wieczor().dopuszczalne_stezenie, ui.doubleSpinBox_dawka_smiertelna->value(),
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
            eksport_wynikow->dodaj_wiersz(w.czas, wynik.parametry.poczatek, w.stezenie,
                                          wieczor().dopuszczalne_stezenie, wieczor().kalendarz);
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

void Form1::pokaz_wykres()
{
    strona_wykresu.pokaz(wieczor(), ostatni_przebieg.krzywa);
}

void Form1::wyczysc_wykres(const QString &powod)
{
    strona_wykresu.wyczysc(powod);
}

void Form1::oblicz()
{
    // The window handles events while a long table is written; the button is
    // disabled then, and a call made meanwhile does nothing.
    if (wypisywanie->trwa())
        return;
    // A field holding no value, or just put back, keeps the results and the
    // plan as they are.
    if (straznik_pol->zatrzymuje())
        return;
    wyniki_po_starcie = false;
    // The results are where the press shows them, whichever side tab was open.
    ui.tabWidget->setCurrentWidget(ui.tab);
    // With the answer strip in sight, above whichever results page is open.
    ui.przewijanie_tab->ensureWidgetVisible(ui.label_odpowiedz, 0, 0);
    {
        // Whatever the press writes after a long table goes into the same
        // document, which the view gets back once the press is over.
        wypisywanie->zacznij_nacisniecie();
        auto oddaj_dokument = qScopeGuard([this] { wypisywanie->zakoncz_nacisniecie(); });

        // Set on both pages: the settings file written below stores it.
        wieczor_formularza.edytuj().plec = kod_plci(ui);
        czytaj_pola_wieczoru(ui, wieczor_formularza.edytuj());
        if (ui.tabWidget_3->currentWidget() == strona_obliczenia(ui, Obliczenie::ile_mozna_wypic)) {
            cofanie->zmien(CofanieListy::Rodzaj::ile_mozna_wypic,
                           [this] { oblicz_ile_mozna_wypic(ui.spinBox_waga->value(), wieczor().plec); });
        } else {
            wyczysc_widok(ui.textBrowser_wynik);
            // A list that holds no drink, or only the one a former press put
            // there, is replaced by the drink the form shows now.
            if (wieczor().liczba_napojow() < 2 && wieczor().napoje_dodane == nie) {
                // A start the clocks skip is refused, and the press with it.
                if (!data_wieczoru->minuta_startu())
                    return;
                kasuj_napoje(nie);
                dodaj_z_formularza(tak);
                // No step of the undo history leads to this list.
                cofanie->zapomnij();
                wieczor_formularza.powiadom();
            }
            oblicz_przebieg(wieczor().plec, static_cast<float>(ui.spinBox_waga->value()),
                            static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));
        }
    }
    // Once the view has its document back: the form's values are saved, and
    // the export offers what the view now shows.
    zapisz_konfiguracje();
    eksport_wynikow->odswiez_akcje();
    przeliczanie->po_nacisnieciu();
}

// Body water of the drinker and the elimination model, for both
// calculations: the evening that the press runs.
void Form1::ustaw_model_ciala(char kod_plci, float waga, float tempo_usuwania)
{
    cialo_formularza.ustaw_model(wieczor_formularza.edytuj(), kod_plci, waga, tempo_usuwania);
}

void Form1::oblicz_przebieg(char kod, float waga, float tempo_usuwania)
{
    // The form into the evening once: the drinker and the model.
    ustaw_model_ciala(kod, waga, tempo_usuwania);
    // The note is made before the table, from the same fields as the body
    // water: they may be changed while a long table is written.
    const QString uwaga = ui.checkBox_bmi->isChecked()
                              ? uwaga_bez_bmi_html()
                              : tekst_uwagi_bmi(indeks_masy_ciala(waga, ui.spinBox_wzrost->value()));
    // One run for the table and the chart's curve: the table is written,
    // then the note after it, then the chart of that run.
    naglowek_wynikow();
    symuluj(tryb_tabeli);
    if (!uwaga.isEmpty())
        wypisywanie->wstaw(uwaga);
    pokaz_wykres();
}

void Form1::naglowek_wynikow()
{
    eksport_wynikow->zacznij_wiersze();
    ui.textBrowser_wynik->insertHtml(naglowek_tabeli_html());
}
