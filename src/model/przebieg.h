#ifndef WYLICZAK_PRZEBIEG_H
#define WYLICZAK_PRZEBIEG_H

#include <QString>

// Page of tabWidget_3 that answers how much can still be drunk; page 0
// simulates the drinks of the list.
constexpr int strona_ile_mozna_wypic = 1;

// Written after the table when the body water is taken without the BMI
// correction.
QString uwaga_bez_bmi_html();

#endif
