/*
 * Form1's configuration methods have empty bodies, so calling them touches no file.
 */
#include "app/form1.h"

void Form1::czytaj_konfiguracje() {}
void Form1::zapisz_konfiguracje() {}
void Form1::ustaw_zakonczenie(int) {}
