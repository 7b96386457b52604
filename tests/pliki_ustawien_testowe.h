#ifndef WYLICZAK_PLIKI_USTAWIEN_TESTOWE_H
#define WYLICZAK_PLIKI_USTAWIEN_TESTOWE_H

// Settings files for the tests of the settings file, as bytes.

#include <QByteArray>
#include <QList>

// What the program writes with the form's defaults after a calculation for
// a man whose party starts at 00:00 of day 1.
inline const QByteArray plik_domyslny = "wersja = 0.8.0\n"
                                        "plec = m\n"
                                        "masa = 70\n"
                                        "wzrost = 175\n"
                                        "usuwanie_stale = 0.120000\n"
                                        "kraj = 27\n"
                                        "smierc = 4.000000\n"
                                        "objetosc = 500\n"
                                        "zawartosc = 5.600000\n"
                                        "czcionka_programu_wielkosc = 10\n"
                                        "czcionka_wynikow_wielkosc = 12\n"
                                        "co_ile_minut_wynik = 20\n"
                                        "usuwanie_zmienne = 10.000000\n"
                                        "model_usuwania = staly\n"
                                        "poczatek_picia = 0.000000\n"
                                        "uwzgledniac_bmi = n\n"
                                        "czas_miedzy_kieliszkami = 10\n";

// A file whose every line differs from the form's defaults.
inline const QByteArray plik_inny = "wersja = 0.8.0\n"
                                    "plec = k\n"
                                    "masa = 58\n"
                                    "wzrost = 162\n"
                                    "usuwanie_stale = 0.150000\n"
                                    "kraj = 21\n"
                                    "smierc = 3.500000\n"
                                    "objetosc = 50\n"
                                    "zawartosc = 40.000000\n"
                                    "czcionka_programu_wielkosc = 14\n"
                                    "czcionka_wynikow_wielkosc = 20\n"
                                    "co_ile_minut_wynik = 15\n"
                                    "usuwanie_zmienne = 11.500000\n"
                                    "model_usuwania = zmienny\n"
                                    "poczatek_picia = 1200.500000\n"
                                    "uwzgledniac_bmi = t\n"
                                    "czas_miedzy_kieliszkami = 25\n";

// The file with its line of this number (from 1) replaced by another.
inline QByteArray z_linia(const QByteArray &plik, int numer, const QByteArray &nowa)
{
    QList<QByteArray> linie = plik.split('\n');
    linie[numer - 1] = nowa;
    return linie.join('\n');
}

#endif
