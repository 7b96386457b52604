#ifndef WYLICZAK_PRESETY_FORM1_H
#define WYLICZAK_PRESETY_FORM1_H

#include <functional>
#include <initializer_list>

#include "model/presety.h"

class QComboBox;
class QWidget;

// Gives the country box an item for every entry of limity_krajow, at the
// entry's position, and selects Poland; and the driver box its three kinds of
// driver, the standard one chosen. Done once, before the boxes are wired and
// the settings file selects its country by that position.
void wypelnij_kraje(QComboBox *kraje, QComboBox *kierowcy);

// Tooltips of the driver items that say who counts as such in the country at
// that position, and of the box with the rule of the driver it shows; under
// the own value the box is disabled.
void opisz_kierowcow(QComboBox *kierowcy, int kraj);

// The kind of driver the box shows; the standard one when it shows none.
Kierowca wybrany_kierowca(const QComboBox *kierowcy);

// Selects in a preset box the position `zapisana` when that preset gives
// what the form shows (`pasuje`), else the own value; with no position kept
// (-1), the first preset that gives it, else the own value. The fields under
// a preset are disabled, as choosing it disables them. Run before the box is
// wired, so no slot runs.
void wybierz_preset(QComboBox *lista, int zapisana, const std::function<bool(int)> &pasuje,
                    std::initializer_list<QWidget *> pola);

#endif
