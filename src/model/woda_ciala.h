#ifndef WYLICZAK_WODA_CIALA_H
#define WYLICZAK_WODA_CIALA_H

#include <QString>

// Body water of the drinker from sex, weight (kg) and height (cm), with the
// correction by the body mass index. No widgets: Form1 reads the height field
// and passes it in.

// Above the upper bound of the body mass index the weight is corrected down,
// below the lower one up; each bound itself still counts as the norm.
constexpr float gorna_granica_bmi = 25.0f;
constexpr float dolna_granica_bmi = 18.5f;

// Share of the body weight that is water: 0.6 for a woman ('k'), 0.7 for
// anyone else.
float wspolczynnik_plci(char plec);

// Square of the height in m², computed in double and kept as a float, as
// every BMI of the model is measured against this value.
float kwadrat_wzrostu(int wzrost_cm);

// Body mass index as the notices show and test it (a float).
float indeks_masy_ciala(float waga, int wzrost_cm);

// Kilograms above the weight at a BMI of 25 (positive), or the shortfall below
// the weight at a BMI of 18.5 (negative); 0 in between and on both bounds.
float korekta_wagi(float waga, int wzrost_cm);

// Body water with the correction: only 15 % of the kilograms above BMI 25
// count, and 85 % of the shortfall below BMI 18.5 is added.
float masa_wody_z_korekta(float waga, int wzrost_cm, float wspolczynnik);

// The notice written after the results table when the body mass index is
// above 25 or below 18.5, as HTML to insert at the cursor; empty when the
// index is within the norm (both bounds included).
QString tekst_uwagi_bmi(float bmi);

#endif
