// The slots of the form's own fields: the presets and the values they fill
// in, the country and its limit, and the time fields kept on the clock.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "form/form1.h"
#include "form/pola_czasu_form1.h"
#include "form/presety_form1.h"
#include "form/przerwane_polaczenie.h"
#include "form/straznik_pol.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/presety.h"

namespace {

// The slot of Form1 that the three fields of one time are connected to.
using SlotCzasu = void (Form1::*)();

// Brings a day, hour and minute back onto the clock after one of them has
// left its range: minutes carry into the hour and borrow from it, hours carry
// into the day and borrow from it, and day 1, 0:00 is the earliest time.
// The fields' connections to `slot` are dropped while the corrections are
// written, so they do not run the slot again.
void popraw_czas(Form1 *formularz, SlotCzasu slot, QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta)
{
    const PrzerwanePolaczenie p_godzina(godzina, &QSpinBox::valueChanged, formularz, slot);
    const PrzerwanePolaczenie p_minuta(minuta, &QSpinBox::valueChanged, formularz, slot);
    const PrzerwanePolaczenie p_dzien(dzien, &QSpinBox::valueChanged, formularz, slot);

    const int m0 = minuta->value();
    const int h0 = godzina->value();
    const int d0 = dzien->value();
    // Hours counted from 0:00 of day 0; 24 is 0:00 of day 1, the first minute
    // of the party, before which nothing can be borrowed.
    const int godziny_od_zera = h0 + 24 * d0;

    if (minuta->value() > 59) {
        minuta->setValue(m0 - 60);
        godzina->setValue(h0 + 1);
    }
    // A day beyond the field's maximum is bounded by the field itself.
    if (godzina->value() > 23) {
        godzina->setValue(0);
        dzien->setValue(d0 + 1);
    }
    if (minuta->value() < 0 && godziny_od_zera == 24)
        minuta->setValue(0);
    if (minuta->value() < 0 && godziny_od_zera > 24) {
        godzina->setValue(h0 - 1);
        minuta->setValue(m0 + 60);
    }
    if (godzina->value() < 0 && dzien->value() == 1)
        godzina->setValue(0);
    if (godzina->value() < 0 && dzien->value() > 1) {
        godzina->setValue(23);
        dzien->setValue(dzien->value() - 1);
    }
}

}  // namespace

void Form1::zmiana_napoju_ilosci()
{
    ui.spinBox_ilosc->setEnabled(false);
    const int indeks = ui.comboBox_ilosc->currentIndex();
    const Opakowanie wybrane = opakowanie(indeks);
    if (indeks == pozycja_wlasna)
        ui.spinBox_ilosc->setEnabled(true);

    // Still connected: a new volume proposes its drinking duration at once.
    ui.spinBox_ilosc->setValue(wybrane.objetosc);

    // Still connected too: writing the content puts the beverage box back on
    // its own value before the fitting beverage is selected.
    const auto poprawka = poprawka_zawartosci(wybrane.typowa_zawartosc, ui.doubleSpinBox_zawartosc->value());
    if (poprawka) {
        ui.doubleSpinBox_zawartosc->setValue(poprawka->zawartosc);
        ui.comboBox_zawartosc->setCurrentIndex(poprawka->pozycja_napoju);
    }
}

void Form1::zmiana_ilosci()
{
    ui.spinBox_dl_pic->setValue(proponowany_czas_picia(ui.spinBox_ilosc->value()));
}

void Form1::zmiana_napoju_zawartosci()
{
    ui.doubleSpinBox_zawartosc->setEnabled(false);
    const PrzerwanePolaczenie zawartosc(ui.doubleSpinBox_zawartosc, &QDoubleSpinBox::valueChanged, this,
                                        &Form1::zmiana_zawartosci);

    const int indeks = ui.comboBox_zawartosc->currentIndex();
    if (indeks == pozycja_wlasna)
        ui.doubleSpinBox_zawartosc->setEnabled(true);
    ui.doubleSpinBox_zawartosc->setValue(zawartosc_napoju(indeks));
}

void Form1::zmiana_zawartosci()
{
    ui.comboBox_zawartosc->setCurrentIndex(pozycja_wlasna);
}

void Form1::zmiana_kraju()
{
    const int indeks = ui.comboBox_kraj->currentIndex();
    opisz_kierowcow(ui.comboBox_kierowca, indeks);
    const auto limit = limit_kraju(indeks, wybrany_kierowca(ui.comboBox_kierowca));
    // Only an emptied box has no country; then the field keeps what it shows.
    if (!limit)
        return;

    const PrzerwanePolaczenie dop_stez(ui.doubleSpinBox_dop_stez, &QDoubleSpinBox::valueChanged, this,
                                       &Form1::zmiana_dop_stez);
    ui.doubleSpinBox_dop_stez->setValue(*limit);
    ui.doubleSpinBox_dop_stez->setEnabled(indeks == kraj_wlasna_wartosc);
}

void Form1::zmiana_kierowcy()
{
    // The own value's limit is the user's, whoever drives.
    if (ui.comboBox_kraj->currentIndex() != kraj_wlasna_wartosc)
        zmiana_kraju();
}

void Form1::zmiana_dop_stez()
{
    // The country's slot would write the own value's 0.0 over the limit just
    // typed, so it is left out; the field is enabled here as it would be.
    const PrzerwanePolaczenie kraj(ui.comboBox_kraj, &QComboBox::currentIndexChanged, this,
                                   &Form1::zmiana_kraju);
    ui.comboBox_kraj->setCurrentIndex(kraj_wlasna_wartosc);
    ui.doubleSpinBox_dop_stez->setEnabled(true);
    opisz_kierowcow(ui.comboBox_kierowca, kraj_wlasna_wartosc);
}

void Form1::zmiana_napelnienia_zoladka()
{
    const PrzerwanePolaczenie godziny_wchl(ui.spinBox_cz_wchl_godz, &QSpinBox::valueChanged, this,
                                           &Form1::zmiana_czasu_wchlaniania);
    const PrzerwanePolaczenie minuty_wchl(ui.spinBox_cz_wchl_min, &QSpinBox::valueChanged, this,
                                          &Form1::zmiana_czasu_wchlaniania);

    ui.spinBox_cz_wchl_godz->setEnabled(false);
    ui.spinBox_cz_wchl_min->setEnabled(false);
    int godziny = ui.spinBox_cz_wchl_godz->value();
    int minuty = ui.spinBox_cz_wchl_min->value();

    const int indeks = ui.comboBox_czas_wchlaniania->currentIndex();
    if (indeks == pozycja_wlasna) {
        ui.spinBox_cz_wchl_godz->setEnabled(true);
        ui.spinBox_cz_wchl_min->setEnabled(true);
    } else if (const auto czas = czas_wchlaniania_zoladka(indeks)) {
        godziny = czas->godziny;
        minuty = czas->minuty;
    }
    ui.spinBox_cz_wchl_godz->setValue(godziny);
    ui.spinBox_cz_wchl_min->setValue(minuty);
}

void Form1::zmiana_czasu_picia()
{
    const int d0 = ui.spinBox_czas_dzien->value();
    const int h0 = ui.spinBox_czas_godz->value();
    const int m0 = ui.spinBox_czas_min->value();
    popraw_czas(this, &Form1::zmiana_czasu_picia, ui.spinBox_czas_dzien, ui.spinBox_czas_godz,
                ui.spinBox_czas_min);
    if (straznik_pol)
        straznik_pol->czas_poprawiony(QStringLiteral("Początek picia"), ui.spinBox_czas_dzien,
                                      ui.spinBox_czas_godz, ui.spinBox_czas_min, d0, h0, m0);
}

void Form1::zmiana_czasu_zakonczenia()
{
    const int d0 = ui.spinBox_czas_dzien_2->value();
    const int h0 = ui.spinBox_czas_godz_2->value();
    const int m0 = ui.spinBox_czas_min_2->value();
    popraw_czas(this, &Form1::zmiana_czasu_zakonczenia, ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2,
                ui.spinBox_czas_min_2);
    if (straznik_pol)
        straznik_pol->czas_poprawiony(QStringLiteral("Czas wytrzeźwienia"), ui.spinBox_czas_dzien_2,
                                      ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2, d0, h0, m0);
}

void Form1::zmiana_czasu_wchlaniania()
{
    // Editing the time by hand makes it the user's own value. The box is
    // put back before the fields' connections are dropped: should it really
    // change, the stomach slot it runs drops and restores those connections
    // itself, and they are not restored twice.
    ui.comboBox_czas_wchlaniania->setCurrentIndex(pozycja_wlasna);

    QSpinBox *const godziny = ui.spinBox_cz_wchl_godz;
    QSpinBox *const minuty = ui.spinBox_cz_wchl_min;
    const PrzerwanePolaczenie p_godziny(godziny, &QSpinBox::valueChanged, this,
                                        &Form1::zmiana_czasu_wchlaniania);
    const PrzerwanePolaczenie p_minuty(minuty, &QSpinBox::valueChanged, this,
                                       &Form1::zmiana_czasu_wchlaniania);

    // No drink is absorbed in less than half an hour; checked first, so that
    // a negative minute at 0 hours is lifted rather than borrowed.
    if (godziny->value() == 0 && minuty->value() < 30)
        minuty->setValue(30);
    if (minuty->value() > 59) {
        minuty->setValue(minuty->value() - 60);
        godziny->setValue(godziny->value() + 1);
    }
    if (minuty->value() < 0) {
        godziny->setValue(godziny->value() - 1);
        minuty->setValue(minuty->value() + 60);
    }
}
