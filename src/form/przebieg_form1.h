#ifndef WYLICZAK_PRZEBIEG_FORM1_H
#define WYLICZAK_PRZEBIEG_FORM1_H

#include "model/przebieg.h"

class QWidget;
class Ui_Form;

// The page of tabWidget_3 that asks for a calculation.
QWidget *strona_obliczenia(const Ui_Form &ui, Obliczenie obliczenie);

#endif
