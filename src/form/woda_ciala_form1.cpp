#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>

#include "form/form1.h"
#include "form/raport_form1.h"
#include "model/woda_ciala.h"

float Form1::korekta_bmi(float waga)
{
    return korekta_wagi(waga, ui.spinBox_wzrost->value());
}

float Form1::oblicz_mase_wody(float waga, float wspolczynnik)
{
    return masa_wody_z_korekta(waga, ui.spinBox_wzrost->value(), wspolczynnik);
}

void Form1::uwaga_bmi(float waga)
{
    const QString uwaga = tekst_uwagi_bmi(indeks_masy_ciala(waga, ui.spinBox_wzrost->value()));
    if (!uwaga.isEmpty())
        wypisywanie->wstaw(uwaga);
}

// Body water of the drinker and the elimination model, for both
// calculations: the evening that the press runs.
void Form1::ustaw_model_ciala(char kod_plci, float waga, float tempo_usuwania)
{
    Wieczor &w = wieczor_formularza.edytuj();
    const float wspolczynnik = wspolczynnik_plci(kod_plci);
    w.masa_wody = ui.checkBox_bmi->isChecked() ? wspolczynnik * waga : oblicz_mase_wody(waga, wspolczynnik);
    // ‰ is grams per kilogram of body water, so this is in grams per hour.
    w.szybkosc_usuwania = tempo_usuwania * w.masa_wody;
    w.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    w.maks_g_na_godz = ui.doubleSpinBox_maxg_na_godz->value();
}
