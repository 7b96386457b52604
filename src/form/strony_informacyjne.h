#ifndef WYLICZAK_STRONY_INFORMACYJNE_H
#define WYLICZAK_STRONY_INFORMACYJNE_H

class Ui_Form;

// The information pages other than the start page are filled when their
// browser is first shown, from the page as the form would have set it: most
// of them are never opened, and laying them all out would slow the first
// window down.
void przygotuj_strony_informacyjne(Ui_Form &ui);

#endif
