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

OcenaProby Form1::sprawdz_probe(int cel)
{
    const float koniec = symuluj(tryb_cichy);
    return ocen_probe(koniec, cel, szczyt_stezenia, ui.doubleSpinBox_dawka_smiertelna->value());
}

Form1::CalePorcje Form1::szukaj_calych_porcji(int cel)
{
    // Keep adding one more until the drinker is no longer sober in time or
    // would reach the life-threatening level, or the list is full. More
    // portions never end earlier nor lower the peak, so the first trial that
    // fails ends the search.
    CalePorcje wynik;
    for (;;) {
        if (!dodaj_porcje(ui.spinBox_ilosc->value())) {
            wynik.limit = true;
            return wynik;
        }
        const OcenaProby ocena = sprawdz_probe(cel);
        if (!ocena.pasuje()) {
            wynik.zagrozenie = ocena.tylko_zagrozenie();
            return wynik;
        }
        ++wynik.liczba;
    }
}

Form1::Cwiartki Form1::szukaj_cwiartek(const CalePorcje &cale, int cel)
{
    // The largest quarter that fits on top of the whole portions. What stood
    // in the way is that of the smallest trial that failed: one more whole
    // portion, or the quarter above the one found.
    const int objetosc = ui.spinBox_ilosc->value();
    Cwiartki wynik;
    wynik.zagrozenie = cale.zagrozenie;
    for (int cwiartki = 3; cwiartki > 0; --cwiartki) {
        porcje_od_nowa(cale.liczba);
        dodaj_porcje(static_cast<int>(objetosc * cwiartki * 0.25));
        const OcenaProby ocena = sprawdz_probe(cel);
        if (ocena.pasuje()) {
            wynik.liczba = cwiartki;
            return wynik;
        }
        wynik.zagrozenie = ocena.tylko_zagrozenie();
    }
    // No quarter on top: the list holds the whole portions alone.
    porcje_od_nowa(cale.liczba);
    return wynik;
}

void Form1::pisz_odpowiedz(const CalePorcje &cale, const Cwiartki &cwiartki)
{
    Odpowiedz odpowiedz;
    odpowiedz.cale = cale.liczba;
    odpowiedz.cwiartki = cwiartki.liczba;
    odpowiedz.objetosc = ui.spinBox_ilosc->value();
    odpowiedz.zawartosc = ui.doubleSpinBox_zawartosc->value();
    odpowiedz.indeks_pakietu = ui.comboBox_ilosc->currentIndex();
    odpowiedz.nazwa_pakietu = ui.comboBox_ilosc->currentText();
    odpowiedz.limit_napojow = cale.limit;
    odpowiedz.zagrozenie_zycia = cwiartki.zagrozenie;
    odpowiedz.smiertelne = ui.doubleSpinBox_dawka_smiertelna->value();
    ui.textBrowser_wynik->insertHtml(zdanie_odpowiedzi(odpowiedz));
    ui.textBrowser_wynik->insertHtml(
        QStringLiteral("<br>Rozkład alkoholu w czasie wygląda następująco:</br>"));
}

void Form1::tabela_odpowiedzi(bool bez_cwiartki)
{
    naglowek_wynikow();
    if (!bez_cwiartki) {
        symuluj(tryb_tabeli);
        return;
    }
    // The table runs as far as it would with an empty quarter after the
    // whole portions: to the end of the absorption it would have had. The
    // list itself keeps only the portions of the answer.
    const float poczatek =
        static_cast<float>(minuta(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min));
    const float koniec = poczatek + ui.spinBox_dl_pic->value() + static_cast<float>(minuty_wchlaniania());
    const float koniec_listy = najpozniejszy_koniec;
    if (liczba_napojow == 0)
        najwczesniejszy_poczatek = poczatek;
    if (koniec > najpozniejszy_koniec)
        najpozniejszy_koniec = koniec;
    symuluj(tryb_tabeli);
    najpozniejszy_koniec = koniec_listy;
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
        wyczysc_wykres(QStringLiteral("Brak wykresu: podaj czas picia co najmniej 4 godziny."));
        return;
    }

    ostatni_dzien = 0;
    // Drinks already in the list are discarded; the start fields go back to
    // the earliest of them, where the trial portions then begin.
    if (liczba_napojow > 0)
        kasuj_napoje(tak);

    const CalePorcje cale = szukaj_calych_porcji(cel);
    Cwiartki cwiartki;
    if (cale.limit)
        // No quarter can go on top of a full list: the answer is the full
        // list of whole portions.
        porcje_od_nowa(cale.liczba);
    else
        cwiartki = szukaj_cwiartek(cale, cel);

    pisz_odpowiedz(cale, cwiartki);
    tabela_odpowiedzi(!cale.limit && cwiartki.liczba == 0);
    ustaw_poczatek(static_cast<int>(najwczesniejszy_poczatek));
    pokaz_wykres();
}
