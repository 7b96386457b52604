#ifndef WYLICZAK_DZIENNIK_FORM1_H
#define WYLICZAK_DZIENNIK_FORM1_H

class QString;
class QTextBrowser;
class QTextDocument;
class Wieczor;

// The log under the drink list: a line for every drink of the evening (the
// allowance's planned portions at the end of the list have the plan's lines,
// "Plan: porcja 1 z 2 – …"), and the lines of what happened beside the list
// (drinks refused at the limit, a save that failed, a file moved aside). The
// drinks' lines carry their number on the list, so the log can follow the
// list while the other lines stay as they were written.

// A drink's line at the log's end; `numer` counts from 1.
void dopisz_napoj(QTextBrowser *dziennik, int numer, const QString &wpis);
// A line for every drink of the evening, then `wpisy_limitu` lines of
// refused adds.
void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu);
// Lines of drinks refused at the limit, which the log holds after those of
// the drinks.
int wpisy_limitu(const QTextDocument *dziennik);
// The log written again for the evening as it is now, as after a change of
// its date, with the lines of refused drinks it held.
void przepisz_dziennik(QTextBrowser *dziennik, const Wieczor &w);
// The plan's lines of the evening's planned portions, after the others.
void dopisz_plan(QTextBrowser *dziennik, const Wieczor &w);
// The drinks' lines made to follow the evening's list and its plan, as undo,
// a new plan and the end of a plan change it: the lines of drinks the list no longer has go, and
// from the first drink whose line is missing on the lines are written again
// at the end, in the list's order. Every other line stays where it is.
void uzgodnij_dziennik(QTextBrowser *dziennik, const Wieczor &w);
// The log kept at its end while the window is laid out and until the user
// scrolls it.
void pokaz_koniec_dziennika(QTextBrowser *dziennik);

#endif
