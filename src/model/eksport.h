#ifndef WYLICZAK_EKSPORT_H
#define WYLICZAK_EKSPORT_H

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "model/kalendarz.h"

// The results table as data, for the clipboard, the CSV file and the printout.
// Every text here is written as the table writes it: hh:mm with two digits
// each, three decimals with a full stop, whatever the locale.

// How a row of the table is coloured, as a word the CSV file carries.
enum class KlasaStezenia
{
    zero,              // green: no alcohol
    ponizej_limitu,    // orange: some alcohol, below the driving limit
    powyzej_limitu,    // red: at or above the driving limit
    zagrozenie_zycia,  // bold: at or above the life-threatening level
};

// The class by the same comparisons as the row's colour and weight. A row
// that holds no alcohol is "zero" even when the life-threatening level is
// set to 0 and the row is bold.
KlasaStezenia klasa_stezenia(float stezenie, double dopuszczalne, double smiertelne);

// "zero", "ponizej_limitu", "powyzej_limitu" or "zagrozenie_zycia".
QString nazwa_klasy(KlasaStezenia klasa);

// One row of the table.
struct WierszTabeli
{
    int dzien = 1;           // from 1
    int godzina = 0;         // 0 to 23
    int minuta = 0;          // 0 to 59
    int minuta_imprezy = 0;  // minutes from the start of the party, 0 at the first row
    float stezenie = 0;      // per mille
    KlasaStezenia klasa = KlasaStezenia::zero;
    QDate data;  // the row's calendar date, invalid for an evening of day numbers only

    bool operator==(const WierszTabeli &inny) const;
};

// The row at minute `czas` of a party that began at minute `poczatek`.
// With a calendar, the day, hour and minute are those of its wall clock
// and the row carries its date.
WierszTabeli wiersz_tabeli(float czas, float poczatek, float stezenie, double dopuszczalne, double smiertelne,
                           const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// "hh:mm" of the row, as the table shows it.
QString godzina_wiersza(const WierszTabeli &wiersz);

// Tab-separated lines, one per row (day, time, concentration), after a
// header line; a spreadsheet pasted into gets three columns.
QString tekst_tabeli(const QList<WierszTabeli> &wiersze);

// The CSV file of the table: a header line, comma-separated fields, LF line
// ends, UTF-8. Rows with a date have one more column after the others,
// "data", the date in ISO 8601 ("2027-01-02").
QByteArray csv_tabeli(const QList<WierszTabeli> &wiersze);

// Name proposed for a saved file: "wyliczak-2026-12-22.csv" for the date
// and the extension "csv"; `rodzaj` comes between them when given
// ("wyliczak-wykres-2026-12-22.png").
QString proponowana_nazwa_pliku(const QDate &data, const QString &rozszerzenie, const QString &rodzaj = {});

// Texts printed on every page of the results document.
QString naglowek_wydruku();
QString data_wydruku(const QDateTime &kiedy);
QString stopka_wydruku(int strona, int stron);
QString ostrzezenie_wydruku();

#endif
