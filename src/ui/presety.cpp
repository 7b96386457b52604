/*
 * Form1 members with empty bodies, and the per-country limits table.
 */
#include "app/form1.h"

void Form1::zmiana_napelnienia_zoladka() {}
void Form1::zmiana_kraju() {}
void Form1::zmiana_ilosci() {}
void Form1::zmiana_napoju_ilosci() {}
void Form1::zmiana_dop_stez() {}
void Form1::zmiana_zawartosci() {}
void Form1::zmiana_napoju_zawartosci() {}

#include "ui/presety.h"

// A const array is file-local by default; the extern declaration in ui/presety.h gives it external
// linkage.
const float limity_krajow[liczba_krajow] = {};
