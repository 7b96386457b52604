#ifndef WYLICZAK_RAPORT_H
#define WYLICZAK_RAPORT_H

#include <QString>

// Texts of the results table. Numbers are formatted without the C or Qt
// locale, so the decimal point is a full stop whatever the user's settings.

// The one-row table above the rows.
QString naglowek_tabeli_html();

// Clock position of a minute of the party time base.
struct CzasWiersza
{
    int dzien;    // from 1
    int godzina;  // 0 to 23
    int minuta;   // 0 to 59
};
CzasWiersza czas_wiersza(float czas);

// "<b>Dzień N</b>", inserted after a new paragraph when a row opens a day.
QString naglowek_dnia_html(int dzien);

// One row: green for no alcohol, red at or above the permitted limit, orange
// in between; bold at or above the life-threatening level.
QString wiersz_html(int godzina, int minuta, float stezenie, double dopuszczalne, double smiertelne);

// The value with three decimals, as "%.3f" gives it in the C locale.
QString trzy_miejsca(double wartosc);

// Two digits with a leading zero, as "%02i".
QString dwie_cyfry(int wartosc);

// Rows of a writing run are collected and inserted in one piece: inserting
// each row on its own makes the document's work grow with the square of the
// number of rows. The result is the same document.
class ZebraneWiersze
{
public:
    void rozpocznij();
    bool zbiera() const { return zbieranie; }
    void dodaj(const QString &html) { bufor += html; }
    // Hands over what was collected so far and empties the buffer.
    QString zabierz();
    void zakoncz();

private:
    bool zbieranie = false;
    QString bufor;
};

// Note after a table whose run reached its time bound `granica` before the
// body was clear of alcohol.
QString uwaga_o_granicy_html(float granica);

// Note after a table cut at its largest number of rows.
QString uwaga_o_wierszach_html();

#endif
