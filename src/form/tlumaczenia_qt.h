#ifndef WYLICZAK_TLUMACZENIA_QT_H
#define WYLICZAK_TLUMACZENIA_QT_H

class QCoreApplication;

// Puts the toolkit's own texts (context menus of text fields, standard
// buttons) into Polish, whatever the system's language: the program speaks
// Polish only. False when Qt's Polish translation is not installed; the
// program then runs with the toolkit's English texts.
bool zaladuj_tlumaczenia_qt(QCoreApplication &aplikacja);

#endif
