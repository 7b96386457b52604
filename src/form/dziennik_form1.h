#ifndef WYLICZAK_DZIENNIK_FORM1_H
#define WYLICZAK_DZIENNIK_FORM1_H

class QTextBrowser;
class Wieczor;

// The log under the drink list: a line for every drink of the evening, then
// `wpisy_limitu` lines of refused adds.
void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu);
// The log kept at its end while the window is laid out and until the user
// scrolls it.
void pokaz_koniec_dziennika(QTextBrowser *dziennik);

#endif
