#ifndef WYLICZAK_POLA_CZASU_FORM1_H
#define WYLICZAK_POLA_CZASU_FORM1_H

class QSpinBox;

// Shows a minute of the party time base in a day, hour and minute set of
// fields, written hour, minute, day in that order, up to the last day the
// day field can show.
void ustaw_czas(QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta, int minuty);

#endif
