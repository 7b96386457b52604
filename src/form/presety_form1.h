#ifndef WYLICZAK_PRESETY_FORM1_H
#define WYLICZAK_PRESETY_FORM1_H

class QComboBox;

// Gives the country box an item for every entry of limity_krajow, at the
// entry's position, and selects Poland. Done once, before the box is wired
// and the settings file selects its country by that position.
void wypelnij_kraje(QComboBox *kraje);

#endif
