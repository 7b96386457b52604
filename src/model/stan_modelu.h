#ifndef WYLICZAK_STAN_MODELU_H
#define WYLICZAK_STAN_MODELU_H

// Module-level state of the alcohol model shared by the simulation, the
// results report, the calculation run and the settings file.
extern float masa_wody;          // kg of body water of the drinker
extern float szybkosc_usuwania;  // g per hour, constant elimination model
extern float czas_symulacji;     // minute being simulated
extern float gramy_alkoholu;     // alcohol in the body, g
extern int co_ile_minut;         // output interval of the current run
extern int ostatni_dzien;        // day of the last day heading, 0 for none
extern char plec;                // 'm' or 'k', set on every press of "Oblicz"

#endif
