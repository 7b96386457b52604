#include "app/form1.h"

float Form1::symuluj(char) { return 0; }
