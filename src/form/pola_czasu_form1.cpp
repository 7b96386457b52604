#include "form/pola_czasu_form1.h"

#include <QComboBox>
#include <QSpinBox>

#include "form/form1.h"
#include "form/przerwane_polaczenie.h"
#include "form/straznik_pol.h"
#include "model/pola_czasu.h"
#include "model/presety.h"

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

void ustaw_czas(QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta, int minuty)
{
    const PolaCzasu pola = rozloz_minuty(minuty, dzien->maximum());
    godzina->setValue(pola.godzina);
    minuta->setValue(pola.minuta);
    dzien->setValue(pola.dzien);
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
