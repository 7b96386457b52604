#ifndef WYLICZAK_MODEL_CZCIONKI_H
#define WYLICZAK_MODEL_CZCIONKI_H

// Point sizes of the program font and the results font before the settings
// file gives others.
constexpr int domyslna_czcionka_programu = 10;
constexpr int domyslna_czcionka_wynikow = 12;

#endif
