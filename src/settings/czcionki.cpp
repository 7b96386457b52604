/*
 * Defines two global fonts, default-constructed during static initialisation, and Form1 font
 * methods that change neither.
 */
#include "settings/czcionki.h"

#include "app/form1.h"

QFont czcionka_programu;
QFont czcionka_wynikow;

void Form1::wybierz_czcionke_wynikow() {}
void Form1::wybierz_czcionke_programu() {}
void Form1::ustaw_czcionke_programu(const QFont &) {}
void Form1::ustaw_czcionke_wynikow(const QFont &) {}
