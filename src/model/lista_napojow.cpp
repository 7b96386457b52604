/*
 * Gives these drink list methods of Form1 empty bodies, so calling them changes nothing.
 */
#include "app/form1.h"
#include "model/napoj.h"

void Form1::dodaj_napoj(int, float, float, float, int, char) {}
void Form1::dodaj_z_formularza(char) {}
void Form1::ustaw_poczatek(int) {}
void Form1::kasuj_napoje(char) {}
void Form1::usun_napoje() {}
void Form1::kliknieto_dodaj() {}
void Form1::kliknieto_kasuj() {}
