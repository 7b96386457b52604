/*
 * Gives two Form1 output methods empty bodies, so calling them does nothing.
 */
#include "app/form1.h"

void Form1::naglowek_wynikow() {}
void Form1::wiersz_wyniku(float) {}
