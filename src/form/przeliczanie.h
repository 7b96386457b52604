#ifndef WYLICZAK_PRZELICZANIE_H
#define WYLICZAK_PRZELICZANIE_H

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include "model/wieczor.h"

class CialoFormularza;
class QLabel;
class StronaWykresu;
class Ui_Form;

// The evening as a press would run it now: a copy of the dialog's evening
// with the drinker and the elimination model read from the form's fields.
Wieczor wieczor_z_formularza(const Wieczor &wieczor, const Ui_Form &ui, const CialoFormularza &cialo);

// What the chart's summary says of an evening with no drink.
QString powod_pustej_listy();

// Everything the answer strip, the chart and the table are made of, as the
// form shows it at one moment: the evening read as a press reads it and the
// fields of the limits, the allowance's aim and the table's interval. Two
// equal readings give the same strip, chart and table.
struct OdczytWynikow
{
    Wieczor wieczor;
    int waga = 0;
    int wzrost = 0;
    bool bez_bmi = false;
    double promile_na_godzine = 0;
    int kraj = 0;
    int kierowca = 0;
    double limit = 0;
    double smiertelne = 0;
    std::optional<int> cel;  // the sober-by minute, on the allowance page only
    bool cel_jazdy = false;  // the allowance aims at driving from `cel`, not at being sober
    int co_ile = 0;

    // The same strip and chart: all but the table's interval.
    bool operator==(const OdczytWynikow &inny) const
    {
        return to_samo(inny) && cel == inny.cel && cel_jazdy == inny.cel_jazdy;
    }
    bool operator!=(const OdczytWynikow &inny) const { return !(*this == inny); }
    // The same table: all but the allowance's aim, which only the chart
    // draws; a table, of the first page or an answer whose portions are on
    // the list, is of the evening whatever the aim is now.
    bool ta_sama_tabela(const OdczytWynikow &inny) const { return to_samo(inny) && co_ile == inny.co_ile; }

private:
    bool to_samo(const OdczytWynikow &inny) const;
};
OdczytWynikow odczytaj_wyniki(const Wieczor &wieczor, const Ui_Form &ui, const CialoFormularza &cialo);

// Keeps the answer strip, the chart's summary and the chart current without
// "Oblicz": every change of the evening or of a field they are made of asks
// for a run, and all the runs asked for in one pass of the event loop are one,
// made once the loop is back (a run already shown is not made again). The
// table, which can be long, is written only by a press; while what it was
// written of is no longer what the form shows, a banner over it says so and
// its rows are greyed, until the next press; under the banner stands the
// legend of the table's colours, for the limits it was written with. Nothing runs while a press is
// under way: its end asks for a run, which the press's own showing makes
// unnecessary unless something changed meanwhile.
class Przeliczanie : public QObject
{
    Q_OBJECT

public:
    Przeliczanie(QWidget *okno, Ui_Form &ui, const ObserwowanyWieczor &wieczor, const CialoFormularza &cialo,
                 StronaWykresu &strona, std::function<bool()> nacisniecie_trwa,
                 std::function<bool()> tabela_w_widoku);

    // A run once the event loop is back, one for everything asked meanwhile.
    void zaplanuj();
    // A press writes its table of the form as it is now (called before
    // its rows are written: the window may handle events meanwhile).
    void tabela_napisana();
    // A press has ended: the strip and the chart show what it read.
    void po_nacisnieciu();

signals:
    // A run has set the strip and the chart, or emptied them.
    void przeliczono();

private:
    void przelicz();
    void pokaz_baner(const OdczytWynikow &teraz);
    OdczytWynikow odczyt() const;

    Ui_Form &ui;
    const ObserwowanyWieczor &wieczor;
    const CialoFormularza &cialo;
    StronaWykresu &strona;
    std::function<bool()> nacisniecie_trwa;
    std::function<bool()> tabela_w_widoku;
    QTimer zegar;
    std::optional<OdczytWynikow> pokazany;       // what the strip and the chart show
    std::optional<OdczytWynikow> tabeli;         // what the results view's table was written of
    std::optional<OdczytWynikow> z_nacisniecia;  // what the press under way read
    QLabel *baner = nullptr;
};

#endif
