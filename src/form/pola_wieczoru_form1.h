#ifndef WYLICZAK_POLA_WIECZORU_FORM1_H
#define WYLICZAK_POLA_WIECZORU_FORM1_H

class Ui_Form;
class Wieczor;

// The fields the evening takes from the form beside its drinks and the
// drinker: the start fields and the limit judged by (the permitted
// concentration, the country and whose limit). Whatever needs them reads
// them here into the evening and takes them from the evening.
void czytaj_pola_wieczoru(const Ui_Form &ui, Wieczor &w);

#endif
