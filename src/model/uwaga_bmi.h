#ifndef WYLICZAK_UWAGA_BMI_H
#define WYLICZAK_UWAGA_BMI_H

#include <QString>

// The notice written after the results table when the body mass index is
// above 25 or below 18.5, as HTML to insert at the cursor; empty when the
// index is within the norm (both bounds included).
QString tekst_uwagi_bmi(float bmi);

#endif
