#ifndef WYLICZAK_DZIENNIK_FORM1_H
#define WYLICZAK_DZIENNIK_FORM1_H

class QTextBrowser;
class QTextDocument;
class Wieczor;

// The log under the drink list: a line for every drink of the evening, then
// `wpisy_limitu` lines of refused adds. The allowance's planned portions at
// the end of the list have the plan's lines ("Plan: porcja 1 z 2 – …").
void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu);
// Lines of drinks refused at the limit, which the log holds after those of
// the drinks.
int wpisy_limitu(const QTextDocument *dziennik);
// The log written again for the evening as it is now, as after a change of
// its date, with the lines of refused drinks it held.
void przepisz_dziennik(QTextBrowser *dziennik, const Wieczor &w);
// The plan's lines of the evening's planned portions, after the others.
void dopisz_plan(QTextBrowser *dziennik, const Wieczor &w);
// The last `wpisy` lines go, one paragraph each.
void usun_ostatnie_wpisy(QTextBrowser *dziennik, int wpisy);
// The log kept at its end while the window is laid out and until the user
// scrolls it.
void pokaz_koniec_dziennika(QTextBrowser *dziennik);

#endif
