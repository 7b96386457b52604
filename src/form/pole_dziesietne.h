#ifndef WYLICZAK_POLE_DZIESIETNE_H
#define WYLICZAK_POLE_DZIESIETNE_H

class QDoubleSpinBox;

// Lets a decimal field take the full stop and the comma alike as its decimal
// separator, typed, pasted or from the keypad, while it goes on showing the
// separator of its locale: the results print full stops, the Polish locale
// shows commas, and the field would otherwise drop the one it does not know.
void przyjmuj_oba_separatory(QDoubleSpinBox *pole);

#endif
