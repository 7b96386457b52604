/*
 * Turns the form's widgets into the plain values the calculations take, keeping no state of its
 * own.
 */
#include "form/przebieg_form1.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

#include "ui_form.h"

QWidget *strona_obliczenia(const Ui_Form &ui, Obliczenie obliczenie)
{
    switch (obliczenie) {
    case Obliczenie::przebieg:
        return ui.tab_4;
    case Obliczenie::ile_mozna_wypic:
        return ui.tab_8;
    }
    // A value outside the two cases gives a null page.
    return nullptr;
}

char kod_plci(const Ui_Form &ui)
{
    return ui.radioButton_m->isChecked() ? 'm' : 'k';
}

int minuty_wchlaniania(const Ui_Form &ui)
{
    // No check of the clock's range: 1 h and 75 min give 135.
    return ui.spinBox_cz_wchl_godz->value() * 60 + ui.spinBox_cz_wchl_min->value();
}

ZapisNapoju napoj_formularza(const Ui_Form &ui, int poczatek)
{
    // Filled by position, so the order here must follow ZapisNapoju.
    return {ui.spinBox_ilosc->value(), static_cast<float>(ui.doubleSpinBox_zawartosc->value()),
            static_cast<float>(poczatek), static_cast<float>(minuty_wchlaniania(ui)),
            ui.spinBox_dl_pic->value()};
}
