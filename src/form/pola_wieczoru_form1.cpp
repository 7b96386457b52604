/*
 * Copies the form's start time and limit settings into the evening, overwriting four of its
 * members and touching no others.
 */
#include "form/pola_wieczoru_form1.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "form/presety_form1.h"
#include "model/pola_czasu.h"
#include "model/wieczor.h"
#include "ui_form.h"

void czytaj_pola_wieczoru(const Ui_Form &ui, Wieczor &w)
{
    w.start = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                              ui.spinBox_czas_min->value());
    w.dopuszczalne_stezenie = ui.doubleSpinBox_dop_stez->value();
    // The position in the list, -1 when nothing is selected.
    w.kraj = ui.comboBox_kraj->currentIndex();
    w.kierowca = wybrany_kierowca(ui.comboBox_kierowca);
}
