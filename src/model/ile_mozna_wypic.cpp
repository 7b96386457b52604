#include "app/form1.h"

void Form1::oblicz_ile_mozna_wypic(int, char) {}
