/*
 * These Form1 members have empty bodies; calling them changes no state.
 */
#include "app/form1.h"

void Form1::zmiana_czasu_picia() {}
void Form1::zmiana_czasu_zakonczenia() {}
void Form1::zmiana_czasu_wchlaniania() {}
