/*
 * Words the notice about a body mass index outside the norm and ties the form to the body water
 * calculations. The Form1 methods take the weight from their caller, read the height in
 * centimetres from the spin box at each call and pass both on, so a changed height counts from the
 * next call.
 */
#include "model/uwaga_bmi.h"

#include <QSpinBox>
#include <QTextBrowser>

#include "app/form1.h"
#include "model/woda_ciala.h"

QString tekst_uwagi_bmi(float bmi)
{
    // QString::number ignores the locale, so the separator is a full stop.
    const QString liczba = QString::number(bmi, 'g', 6);
    const QString opcja = QStringLiteral("\"nie uwzględniaj współczynnika BMI\"");
    if (bmi > gorna_granica_bmi) {
        return QStringLiteral("\nTwój indeks masy ciała wynosi ") + liczba +
               QStringLiteral(" i może wskazywać na nadwagę.\n"
                              "Dlatego program skorygował zawartość płynów ustrojowych.\n"
                              "Jeśli nie masz nadwagi - zaznacz opcję ") +
               opcja;
    }
    if (bmi < dolna_granica_bmi) {
        return QStringLiteral("\nTwój indeks masy ciała wynosi ") + liczba +
               QStringLiteral(" i może wskazywać na niedowagę. \n"
                              "Dlatego program skorygował zawartość płynow ustrojowych.\n"
                              "Jeśli nie masz niedowagi - zaznacz opcję ") +
               opcja;
    }
    return QString();
}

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
    // For 90 kg and 180 cm the index is 90 / 3.24, about 27.78, and the overweight text is
    // inserted; between the bounds the text is empty and the results stay untouched.
    const QString uwaga = tekst_uwagi_bmi(indeks_masy_ciala(waga, ui.spinBox_wzrost->value()));
    if (!uwaga.isEmpty())
        ui.textBrowser_wynik->insertHtml(uwaga);
}
