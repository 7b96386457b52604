#include "app/form1.h"

#include <cmath>

#include "model/napoj.h"
#include "model/odpowiedz.h"
#include "model/stan_modelu.h"
#include "model/symulacja.h"

namespace {

int minuta(const QSpinBox *dzien, const QSpinBox *godzina, const QSpinBox *min)
{
    return czas_w_minutach(dzien->value(), godzina->value(), min->value());
}

// A trial fits when the drinker is sober by the target minute. The end minute
// is truncated and compared as a double, so a run that gave up at its horizon
// (any huge value) simply does not fit.
bool miesci_sie(float koniec, int cel)
{
    return std::trunc(static_cast<double>(koniec)) <= cel;
}

}  // namespace

void Form1::oblicz_ile_mozna_wypic(int waga, char plec)
{
    ustaw_model_ciala(plec, static_cast<float>(waga),
                      static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));

    const int wchlanianie = ui.spinBox_cz_wchl_godz->value() * 60 + ui.spinBox_cz_wchl_min->value();
    const int start = minuta(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min);
    const int cel = minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);

    if (cel - start < 240) {
        ui.textBrowser_wynik->clear();
        ui.textBrowser_wynik->insertHtml(QStringLiteral("Podaj czas picia co najmniej 4 godziny"));
        return;
    }

    ostatni_dzien = 0;
    // Drinks already in the list are discarded; the start fields go back to
    // the earliest of them, where the trial portions then begin.
    if (liczba_napojow > 0)
        kasuj_napoje('t');

    // Every portion starts where the previous add moved the start fields;
    // returns false when the list is full and the portion was refused.
    auto dodaj_porcje = [this, wchlanianie](int ilosc) {
        const int przed = liczba_napojow;
        dodaj_napoj(
            ilosc,
            static_cast<float>(minuta(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min)),
            static_cast<float>(ui.doubleSpinBox_zawartosc->value()), static_cast<float>(wchlanianie),
            ui.spinBox_dl_pic->value(), 'n');
        return liczba_napojow != przed;
    };
    // Empties the list and both views and puts the start fields back at the
    // first portion's start, then adds the given number of whole portions.
    auto od_nowa = [this, &dodaj_porcje](int cale) {
        ustaw_poczatek(static_cast<int>(najwczesniejszy_poczatek));
        kasuj_napoje('t');
        for (int i = 0; i < cale; ++i)
            dodaj_porcje(ui.spinBox_ilosc->value());
    };

    // Whole portions: keep adding one more until the drinker is no longer
    // sober in time, or the list is full.
    int cale = 0;
    bool limit = false;
    for (;;) {
        if (!dodaj_porcje(ui.spinBox_ilosc->value())) {
            limit = true;
            break;
        }
        if (!miesci_sie(symuluj('c'), cel))
            break;
        ++cale;
    }

    const int objetosc = ui.spinBox_ilosc->value();
    int cwiartki = 0;
    if (limit) {
        // No quarter can go on top of a full list: the answer is the full
        // list of whole portions.
        od_nowa(cale);
    } else {
        // Quarters on top of the whole portions, the largest that fits. The
        // trial with no quarter ends the search whether it fits or not.
        for (cwiartki = 3; cwiartki > 0; --cwiartki) {
            od_nowa(cale);
            dodaj_porcje(static_cast<int>(objetosc * cwiartki * 0.25));
            if (miesci_sie(symuluj('c'), cel))
                break;
        }
        if (cwiartki == 0) {
            // Nothing on top of the whole portions: the answer's list ends
            // with a 0 ml portion, which still moves the end of absorption on.
            od_nowa(cale);
            dodaj_porcje(0);
        }
    }

    Odpowiedz odpowiedz;
    odpowiedz.cale = cale;
    odpowiedz.cwiartki = cwiartki;
    odpowiedz.objetosc = objetosc;
    odpowiedz.zawartosc = ui.doubleSpinBox_zawartosc->value();
    odpowiedz.indeks_pakietu = ui.comboBox_ilosc->currentIndex();
    odpowiedz.nazwa_pakietu = ui.comboBox_ilosc->currentText();
    odpowiedz.limit_napojow = limit;
    ui.textBrowser_wynik->insertHtml(zdanie_odpowiedzi(odpowiedz));
    ui.textBrowser_wynik->insertHtml(
        QStringLiteral("<br>Rozkład alkoholu w czasie wygląda następująco:</br>"));

    naglowek_wynikow();
    symuluj('n');
    ustaw_poczatek(static_cast<int>(najwczesniejszy_poczatek));
}
