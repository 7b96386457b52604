#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>

#include "form/form1.h"
#include "form/pola_czasu_form1.h"
#include "form/przebieg_form1.h"
#include "form/straznik_pol.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/tabela_napojow.h"

void Form1::dodaj_napoj(int ilosc, float poczatek, float zawartosc, float czas_wchlaniania, int dl_picia,
                        char z_obliczenia)
{
    if (liczba_napojow >= maks_napojow) {
        ui.textBrowser_napoje->append(wpis_limitu());
        return;
    }

    if (liczba_napojow == 0 || poczatek < najwczesniejszy_poczatek)
        najwczesniejszy_poczatek = poczatek;

    ++liczba_napojow;
    napoje[liczba_napojow] = new Napoj(ilosc, zawartosc, poczatek, czas_wchlaniania, dl_picia);

    // The content and the time are those the form shows: every caller has
    // them there for the drink it adds.
    ui.textBrowser_napoje->append(wpis_dodania(liczba_napojow, ilosc, ui.doubleSpinBox_zawartosc->value(),
                                               ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                               ui.spinBox_czas_min->value()));

    const float koniec = poczatek + dl_picia + czas_wchlaniania;
    if (koniec > najpozniejszy_koniec)
        najpozniejszy_koniec = koniec;

    if ((z_obliczenia == nie && liczba_napojow == 1) ||
        ui.tabWidget_3->currentWidget() == strona_obliczenia(ui, Obliczenie::ile_mozna_wypic))
        napoje_dodane = tak;

    if (napoje_dodane == tak) {
        float nastepny = poczatek + dl_picia;
        if (ui.spinBox_ilosc->value() <= najwiekszy_kieliszek)
            nastepny += ui.spinBox_czas_kieliszki->value();
        ustaw_poczatek(minuta_pol(nastepny));
    }
}

void Form1::dodaj_z_formularza(char z_obliczenia)
{
    const int poczatek = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                         ui.spinBox_czas_min->value());
    dodaj_napoj(ui.spinBox_ilosc->value(), static_cast<float>(poczatek),
                static_cast<float>(ui.doubleSpinBox_zawartosc->value()),
                static_cast<float>(minuty_wchlaniania()), ui.spinBox_dl_pic->value(), z_obliczenia);
}

void Form1::ustaw_poczatek(int minuty)
{
    ustaw_czas(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min, minuty);
}

void Form1::kasuj_napoje(char przywroc_poczatek)
{
    ui.textBrowser_napoje->clear();
    ui.textBrowser_wynik->clear();
    napoje_dodane = nie;
    porcje_planu = 0;
    // Before the list is emptied, as that sets the start of the party to 0.
    if (liczba_napojow > 1 || przywroc_poczatek == tak)
        ustaw_poczatek(minuta_pol(najwczesniejszy_poczatek));
    usun_napoje();
}

void Form1::usun_napoje()
{
    // Each destruction lowers liczba_napojow, so the count is taken once.
    const int n = liczba_napojow;
    for (int k = 1; k <= n; ++k) {
        delete napoje[k];
        napoje[k] = nullptr;
    }
}

void Form1::kliknieto_dodaj()
{
    if (straznik_pol->zatrzymuje())
        return;
    cofanie->zmien(CofanieListy::Rodzaj::dodanie, [this] {
        usun_plan();
        dodaj_z_formularza(nie);
    });
}

void Form1::kliknieto_kasuj()
{
    cofanie->zmien(CofanieListy::Rodzaj::kasowanie, [this] { kasuj_napoje(tak); });
}

int Form1::minuty_wchlaniania() const
{
    return ui.spinBox_cz_wchl_godz->value() * 60 + ui.spinBox_cz_wchl_min->value();
}
