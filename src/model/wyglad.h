#ifndef WYLICZAK_MODEL_WYGLAD_H
#define WYLICZAK_MODEL_WYGLAD_H

// A width laid out for the default program font, grown in proportion to the
// character width of a larger one: `bazowa` pixels while `znak` is at most
// `znak_domyslny`, and never less than that, so smaller fonts keep the
// width of the default look.
int szerokosc_dla_czcionki(int bazowa, double znak, double znak_domyslny);

#include <QString>

// Rich text in which a line breaks only between words: a number keeps its
// unit beside it, and "mg/dm³" stays in one piece.
QString jednostki_przy_liczbach(const QString &html);

#endif
