#ifndef WYLICZAK_CEL_PICIA_FORM1_H
#define WYLICZAK_CEL_PICIA_FORM1_H

#include "model/cel_jazdy.h"

class QComboBox;
class Ui_Form;

// The aim of the allowance page, `comboBox_cel`: sober by the time below it
// (the default) or able to drive from it on. The question above the time
// fields and their tooltips follow the aim chosen, and the sober item the
// drinker's sex. Wired once, when the form's widgets are there.
void przygotuj_cel_picia(Ui_Form &ui);

CelPicia wybrany_cel(const QComboBox *lista);
void wybierz_cel(QComboBox *lista, CelPicia cel);

#endif
