#include "app/form1.h"

void Form1::oblicz() {}
void Form1::oblicz_przebieg(char, float, float) {}
