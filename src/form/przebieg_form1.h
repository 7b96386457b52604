#ifndef WYLICZAK_PRZEBIEG_FORM1_H
#define WYLICZAK_PRZEBIEG_FORM1_H

#include "model/napoj.h"
#include "model/przebieg.h"

class QWidget;
class Ui_Form;

// The page of tabWidget_3 that asks for a calculation.
QWidget *strona_obliczenia(const Ui_Form &ui, Obliczenie obliczenie);

// 'm' or 'k' as the sex buttons show it.
char kod_plci(const Ui_Form &ui);

// The absorption time the form shows, in minutes.
int minuty_wchlaniania(const Ui_Form &ui);

// The drink the form shows, started at minute `poczatek` of the evening.
ZapisNapoju napoj_formularza(const Ui_Form &ui, int poczatek);

#endif
