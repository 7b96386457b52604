#ifndef WYLICZAK_PRZEBIEG_H
#define WYLICZAK_PRZEBIEG_H

#include <QString>

// What a press of "Oblicz" answers: how the concentration runs with the
// drinks of the list, or how much of a drink can still be drunk to be sober
// at a chosen time.
enum class Obliczenie
{
    przebieg,
    ile_mozna_wypic,
};

// Written after the table when the body water is taken without the BMI
// correction.
QString uwaga_bez_bmi_html();

#endif
