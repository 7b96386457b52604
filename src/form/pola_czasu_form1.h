#ifndef WYLICZAK_POLA_CZASU_FORM1_H
#define WYLICZAK_POLA_CZASU_FORM1_H

class Form1;
class QSpinBox;

// The slot of Form1 that the three fields of one time are connected to.
using SlotCzasu = void (Form1::*)();

// Brings a day, hour and minute back onto the clock after one of them has
// left its range: minutes carry into the hour and borrow from it, hours carry
// into the day and borrow from it, and day 1, 0:00 is the earliest time.
// The fields' connections to `slot` are dropped while the corrections are
// written, so they do not run the slot again.
void popraw_czas(Form1 *formularz, SlotCzasu slot, QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta);

// Shows a minute of the party time base in a day, hour and minute set of
// fields, written hour, minute, day in that order, up to the last day the
// day field can show.
void ustaw_czas(QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta, int minuty);

#endif
