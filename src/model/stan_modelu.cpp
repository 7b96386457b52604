/*
 * Defines the model's shared globals with their values before any calculation.
 */
#include "model/stan_modelu.h"

float masa_wody = 0;
float szybkosc_usuwania = 0;
float czas_symulacji = 0;
float gramy_alkoholu = 0;
int co_ile_minut = 1;
int ostatni_dzien = 0;
char plec = 0;
