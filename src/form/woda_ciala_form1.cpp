/*
 * Supplies the height from the form to the body water and BMI calculations, so callers give only
 * the weight; a BMI remark is written only when not empty.
 */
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
