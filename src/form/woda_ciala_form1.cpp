/*
 * Reads the form's fields afresh on each call and hands them, with the caller's weight, to the
 * model's body-water functions, keeping no copy of any value.
 */
#include "form/woda_ciala_form1.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

#include "form/raport_form1.h"
#include "model/wieczor.h"
#include "model/woda_ciala.h"
#include "ui_form.h"

float CialoFormularza::korekta_bmi(float waga) const
{
    return korekta_wagi(waga, ui.spinBox_wzrost->value());
}

float CialoFormularza::masa_wody(float waga, float wspolczynnik) const
{
    return masa_wody_z_korekta(waga, ui.spinBox_wzrost->value(), wspolczynnik);
}

void CialoFormularza::uwaga_bmi(WypisywanieTabeli &wypisywanie, float waga) const
{
    const QString uwaga = tekst_uwagi_bmi(indeks_masy_ciala(waga, ui.spinBox_wzrost->value()));
    // An empty note inserts nothing, not even a blank entry.
    if (!uwaga.isEmpty())
        wypisywanie.wstaw(uwaga);
}

void CialoFormularza::ustaw_model(Wieczor &w, char kod_plci, float waga, float tempo_usuwania) const
{
    const float wspolczynnik = wspolczynnik_plci(kod_plci);
    // Ticked, the height plays no part: 80 kg at a factor of 0.7 gives 56 kg of water. This must
    // be set before the elimination rate, which multiplies it: 0.15 ‰ an hour then makes 8.4 g.
    w.masa_wody = ui.checkBox_bmi->isChecked() ? wspolczynnik * waga : masa_wody(waga, wspolczynnik);
    // ‰ is grams per kilogram of body water, so this is in grams per hour.
    w.szybkosc_usuwania = tempo_usuwania * w.masa_wody;
    w.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    // Copied whichever elimination model is chosen.
    w.maks_g_na_godz = ui.doubleSpinBox_maxg_na_godz->value();
}
