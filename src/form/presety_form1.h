#ifndef WYLICZAK_PRESETY_FORM1_H
#define WYLICZAK_PRESETY_FORM1_H

class QComboBox;

// Gives the country box an item for every entry of limity_krajow, at the
// entry's position, and selects Poland; and the driver box its three kinds of
// driver, the standard one chosen. Done once, before the boxes are wired and
// the settings file selects its country by that position.
void wypelnij_kraje(QComboBox *kraje, QComboBox *kierowcy);

// Tooltips of the driver items that say who counts as such in the country at
// that position, and of the box with the rule of the driver it shows; under
// the own value the box is disabled.
void opisz_kierowcow(QComboBox *kierowcy, int kraj);

#endif
