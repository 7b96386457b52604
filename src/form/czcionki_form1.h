#ifndef WYLICZAK_CZCIONKI_FORM1_H
#define WYLICZAK_CZCIONKI_FORM1_H

#include <QFont>

// Only the point sizes of these two fonts ever change.
extern QFont czcionka_programu;
extern QFont czcionka_wynikow;

#endif
