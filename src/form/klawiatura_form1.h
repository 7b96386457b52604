#ifndef WYLICZAK_KLAWIATURA_FORM1_H
#define WYLICZAK_KLAWIATURA_FORM1_H

class QDialog;
class Ui_Form;

// Keyboard and screen readers: Enter and a shortcut for "Oblicz", the Tab
// order, the first focus, and a name for every field and view. Done once,
// when every widget of the window is there.
void przygotuj_klawiature(QDialog &okno, Ui_Form &ui);

#endif
