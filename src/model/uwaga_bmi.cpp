#include "app/form1.h"

float Form1::korekta_bmi(float) { return 0; }
float Form1::oblicz_mase_wody(float waga, float wspolczynnik) { return waga * wspolczynnik; }
void Form1::uwaga_bmi(float) {}
