#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTextBrowser>

#include "form/form1.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/odpowiedz.h"
#include "model/pola_czasu.h"
#include "model/stan_modelu.h"
#include "model/symulacja.h"

namespace {

int minuta(const QSpinBox *dzien, const QSpinBox *godzina, const QSpinBox *min)
{
    return czas_w_minutach(dzien->value(), godzina->value(), min->value());
}

}  // namespace

bool Form1::dodaj_porcje(int ilosc)
{
    // Every portion starts where the previous add moved the start fields.
    const int przed = liczba_napojow;
    dodaj_napoj(ilosc,
                static_cast<float>(minuta(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min)),
                static_cast<float>(ui.doubleSpinBox_zawartosc->value()),
                static_cast<float>(minuty_wchlaniania()), ui.spinBox_dl_pic->value(), nie);
    return liczba_napojow != przed;
}

void Form1::porcje_od_nowa(int cale)
{
    ustaw_poczatek(static_cast<int>(najwczesniejszy_poczatek));
    kasuj_napoje(tak);
    for (int i = 0; i < cale; ++i)
        dodaj_porcje(ui.spinBox_ilosc->value());
}

Form1::CalePorcje Form1::szukaj_calych_porcji(int cel)
{
    // Keep adding one more until the drinker is no longer sober in time, or
    // the list is full.
    CalePorcje wynik;
    for (;;) {
        if (!dodaj_porcje(ui.spinBox_ilosc->value())) {
            wynik.limit = true;
            return wynik;
        }
        if (!miesci_sie(symuluj(tryb_cichy), cel))
            return wynik;
        ++wynik.liczba;
    }
}

int Form1::szukaj_cwiartek(int cale, int cel)
{
    // The largest quarter that fits on top of the whole portions. The trial
    // with no quarter ends the search whether it fits or not.
    const int objetosc = ui.spinBox_ilosc->value();
    for (int cwiartki = 3; cwiartki > 0; --cwiartki) {
        porcje_od_nowa(cale);
        dodaj_porcje(static_cast<int>(objetosc * cwiartki * 0.25));
        if (miesci_sie(symuluj(tryb_cichy), cel))
            return cwiartki;
    }
    // Nothing on top of the whole portions: the answer's list ends with a
    // 0 ml portion, which still moves the end of absorption on.
    porcje_od_nowa(cale);
    dodaj_porcje(0);
    return 0;
}

void Form1::pisz_odpowiedz(int cale, int cwiartki, bool limit)
{
    Odpowiedz odpowiedz;
    odpowiedz.cale = cale;
    odpowiedz.cwiartki = cwiartki;
    odpowiedz.objetosc = ui.spinBox_ilosc->value();
    odpowiedz.zawartosc = ui.doubleSpinBox_zawartosc->value();
    odpowiedz.indeks_pakietu = ui.comboBox_ilosc->currentIndex();
    odpowiedz.nazwa_pakietu = ui.comboBox_ilosc->currentText();
    odpowiedz.limit_napojow = limit;
    ui.textBrowser_wynik->insertHtml(zdanie_odpowiedzi(odpowiedz));
    ui.textBrowser_wynik->insertHtml(
        QStringLiteral("<br>Rozkład alkoholu w czasie wygląda następująco:</br>"));
}

void Form1::oblicz_ile_mozna_wypic(int waga, char plec)
{
    ustaw_model_ciala(plec, static_cast<float>(waga),
                      static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));

    const int start = minuta(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min);
    const int cel = minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    if (cel - start < najkrotsze_picie) {
        ui.textBrowser_wynik->clear();
        ui.textBrowser_wynik->insertHtml(QStringLiteral("Podaj czas picia co najmniej 4 godziny"));
        return;
    }

    ostatni_dzien = 0;
    // Drinks already in the list are discarded; the start fields go back to
    // the earliest of them, where the trial portions then begin.
    if (liczba_napojow > 0)
        kasuj_napoje(tak);

    const CalePorcje cale = szukaj_calych_porcji(cel);
    int cwiartki = 0;
    if (cale.limit)
        // No quarter can go on top of a full list: the answer is the full
        // list of whole portions.
        porcje_od_nowa(cale.liczba);
    else
        cwiartki = szukaj_cwiartek(cale.liczba, cel);

    pisz_odpowiedz(cale.liczba, cwiartki, cale.limit);
    naglowek_wynikow();
    symuluj(tryb_tabeli);
    ustaw_poczatek(static_cast<int>(najwczesniejszy_poczatek));
}
