#ifndef WYLICZAK_RAPORT_H
#define WYLICZAK_RAPORT_H

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "model/kalendarz.h"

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

// "<b>Dzień N</b>", inserted after a new paragraph when a row opens a day;
// with the day's date, "<b>Dzień 2 – sobota, 2 stycznia</b>".
QString naglowek_dnia_html(int dzien, const QDate &data = QDate());

// One row: green for no alcohol, red at or above the permitted limit, orange
// in between; bold at or above the life-threatening level.
QString wiersz_html(int godzina, int minuta, float stezenie, double dopuszczalne, double smiertelne);

// The same row marked as the one of the present minute: framed, with
// "◀ teraz" after its value.
QString wiersz_teraz_html(const QString &wiersz);
// The text of a row's value cell without that mark: the value as printed.
QString bez_znaku_teraz(const QString &komorka);

// The value with three decimals, as "%.3f" gives it in the C locale.
QString trzy_miejsca(double wartosc);

// Two digits with a leading zero, as "%02i".
QString dwie_cyfry(int wartosc);

// "hh:mm" as a row of the table shows its time, of a clock position or of a
// minute of the party time base.
QString godzina_tabeli(int godzina, int minuta);
QString godzina_tabeli(float czas);

// Where a row changes its look. A row is red from the permitted limit on
// (a row without alcohol never is) and bold from the life-threatening level
// on. The concentration is widened to a double first, so a value equal to a
// limit falls on the same side wherever the table's thresholds are used.
bool od_limitu(float stezenie, double dopuszczalne);
bool zagraza_zyciu(float stezenie, double smiertelne);

// The rows of a writing run, collected while the simulation runs and written
// into the results view once it is over. Each day heading opens a piece of
// rows, inserted in one call: every insertion costs time in proportion to
// what the document already holds, so inserting each row on its own makes the
// work grow with the square of the number of rows. A piece holds at most half
// a day of one-minute rows, so the window waits for no single insertion long;
// the first piece is shorter still, so that the first rows can be shown
// while the rest is being written.
class ZebranaTabela
{
public:
    struct Kawalek
    {
        int dzien = 0;     // day whose heading goes before the rows, 0 for none
        QDate data;        // its date, when the evening has one
        QString html;      // the rows
        int pierwszy = 0;  // number of its first row, from 0
        int wiersze = 0;
    };

    // The rows show the wall clock of the calendar: with a date, the night
    // the clocks go back has the hour from 02:00 twice and the night they go
    // forward none.
    ZebranaTabela(double dopuszczalne, double smiertelne,
                  const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

    // The row whose interval of `co_ile` minutes holds this minute of the
    // evening is marked (wiersz_teraz_html); before any row is added.
    void oznacz_teraz(int minuta, int co_ile);

    // What the run had reached at a row.
    struct Stan
    {
        float czas;   // minute of the row
        float gramy;  // alcohol in the body
        int postep;   // value of the progress bar, -1 when the bar stays
    };

    // One row of `stezenie` per mille. A row whose day is not `ostatni_dzien`
    // opens that day, and `ostatni_dzien` becomes its day.
    void dodaj(const Stan &stan, float stezenie, int &ostatni_dzien);

    const std::vector<Kawalek> &kawalki() const { return czesci; }
    const Stan &stan(int wiersz) const { return stany[std::size_t(wiersz)]; }
    int wiersze() const { return int(stany.size()); }

private:
    double dopuszczalne;
    double smiertelne;
    KalendarzWieczoru kalendarz;
    std::optional<int> teraz;
    int co_ile_teraz = 1;
    std::vector<Kawalek> czesci;
    std::vector<Stan> stany;
};

// Rows of the first piece of a table, and of any other piece, at most.
constexpr int wierszy_pierwszego_kawalka = 100;
constexpr int wierszy_kawalka = 720;

// Note after a table whose run reached its time bound `granica` before the
// body was clear of alcohol.
// With the calendar's date, the day is named by it too: "do końca dnia 3
// (niedziela, 3 stycznia)".
QString uwaga_o_granicy_html(float granica, const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// Note after a table cut at its largest number of rows.
QString uwaga_o_wierszach_html();

// Note after a table whose writing the user stopped.
QString uwaga_o_przerwaniu_html();

// Note in place of a table not run, as a drink of the list has a value the
// form's fields cannot take.
QString uwaga_o_odrzuconym_napoju_html();

#endif
