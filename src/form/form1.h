#ifndef WYLICZAK_FORM1_H
#define WYLICZAK_FORM1_H

#include <QDialog>
#include <QFont>

#include <optional>
#include <vector>

#include "form/cofanie_form1.h"
#include "form/plik_ustawien_form1.h"
#include "form/woda_ciala_form1.h"
#include "form/wykres_form1.h"
#include "model/miejsce_plikow.h"
#include "model/presety.h"
#include "model/symulacja.h"
#include "model/wieczor.h"
#include "ui_form.h"

class DataWieczoru;
class EksportWynikow;
class QAction;
class Przeliczanie;
class QLabel;
class StraznikPol;
class TabelaNapojow;
class WykresWynikow;
class WygladOkna;
class WypisywanieTabeli;
struct OdpowiedzOIlosc;
struct PytanieOIlosc;
struct ZapisImprezy;
struct ZapisNapoju;

// How the dialog is put together. `ui` holds the form's widgets; the members
// of Form1 are the operations of the program (the drink list, the runs of the
// model, the report, the allowance, the settings and the evening's files) and
// the wiring between them. The evening (`wieczor_formularza`, an
// ObserwowanyWieczor of model/wieczor.h) owns the drink list, the party's
// start and end and the drinker as the last press read them; the drink
// table and the evening file follow it. Six objects that own their state
// are made once by the constructor, each connecting its own signals in its
// own file:
//  - `strona_wykresu`, StronaWykresu (wykres_form1.h): the "Wykres" page,
//    whose WykresWynikow is made when the page is first shown or a press has
//    a curve for it;
//  - `cofanie`, CofanieListy (cofanie_form1.h): undo and redo of the drink
//    list, its stack, actions and keys;
//  - `wypisywanie`, WypisywanieTabeli (raport_form1.h): a table written into
//    the results view, a long one while the window stays in use, "Przerwij";
//  - `eksport_wynikow`, EksportWynikow (eksport_form1.h): the clipboard, CSV,
//    PDF, the printer and the chart's picture, with the last table's rows;
//  - `wyglad`, WygladOkna (wyglad_form1.h): the window's look, its widths at
//    the program font and its place inside the screen;
//  - `przeliczanie`, Przeliczanie (przeliczanie.h): the strip and the chart
//    run again after every change of the evening or of the fields they are
//    made of, one run a pass of the event loop, and the banner of a table
//    written before the change.
// Two more hold what the form's fields give, without signals of their own:
// `ustawienia`, PlikUstawienFormularza (plik_ustawien_form1.h), the settings
// file and where the files are; `cialo_formularza`, CialoFormularza
// (woda_ciala_form1.h), the drinker's body water.
// A press of "Oblicz" is oblicz() (symulacja_form1.cpp) from start to end. It
// reads the start fields and the limit into the evening first
// (czytaj_pola_wieczoru(), pola_wieczoru_form1.h), which the table, the chart
// and the strip judge by. On the first page it calls oblicz_przebieg(), which reads the drinker into the
// evening (ustaw_model_ciala(), by CialoFormularza); naglowek_wynikow()
// starts the table and symuluj() (symulacja_form1.cpp) runs the evening once
// (przebieg() of model/wieczor.h) for the table's rows, which the export
// keeps too, and for the chart's curve; the rows go to wypisywanie->wypisz(),
// and pokaz_wykres() (by StronaWykresu) gives the chart that curve with the
// band's two edges run beside it, and the answer strip above the results
// pages (pasek_odpowiedzi_form1.h) what it means. On the allowance page oblicz() runs
// oblicz_ile_mozna_wypic() (ile_mozna_wypic_form1.cpp) as one step of
// `cofanie`; its answer's table and chart go the same way. Last, with the
// view's document back, oblicz() saves the settings (zapisz_konfiguracje(),
// by `ustawienia`), has the export look whether there is a table to offer
// and tells `przeliczanie` the press is over (symuluj() told it, before the
// rows, what the table is of). Between presses a change runs the strip and
// the chart alone, by `przeliczanie`, through the same StronaWykresu::pokaz().
//
// The program's only window. The slots are declared in the order of their
// meta-object indices (0 to 16). The other members are the operations of the
// alcohol model and the form: they read the widgets and hand the values to
// the pure code of src/model. Each group is defined in a file of Form1's
// own, named after the pure part it adapts (symulacja_form1.cpp for
// symulacja.cpp; the fields' slots in pola_form1.cpp); the files of the
// objects above do not include this header.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Form1() override;

public slots:
    void zmiana_napelnienia_zoladka();
    void zmiana_czasu_picia();
    void zmiana_czasu_zakonczenia();
    void czytaj_konfiguracje();
    void zapisz_konfiguracje();
    void zmiana_kraju();
    void zmiana_ilosci();
    void zmiana_napoju_ilosci();
    void zmiana_dop_stez();
    void zmiana_kierowcy();
    void zmiana_zawartosci();
    void zmiana_napoju_zawartosci();
    void kliknieto_dodaj();
    void oblicz();
    void kliknieto_kasuj();
    void wybierz_czcionke_wynikow();
    void wybierz_czcionke_programu();
    void zmiana_czasu_wchlaniania();

public:
    // Drink list
    void dodaj_napoj(int ilosc, float poczatek, float zawartosc, float czas_wchlaniania, int dl_picia,
                     char z_obliczenia);
    void dodaj_z_formularza(char z_obliczenia);
    void ustaw_poczatek(int minuty);
    void kasuj_napoje(char przywroc_poczatek);
    void usun_napoje();

    // Body water, and with it the drinker and the elimination model read
    // from the form into the evening, on both pages.
    // The fields they are taken from (woda_ciala_form1.h).
    const CialoFormularza &cialo() const { return cialo_formularza; }
    void ustaw_model_ciala(char plec, float waga, float tempo_usuwania);

    // The first page's calculation: the drinker read into the evening, the
    // table, the BMI note and the chart of one run.
    void oblicz_przebieg(char plec, float waga, float tempo_usuwania);

    // Simulation. A table's run ends at the list's end of absorption, or at
    // `koniec` when that is later.
    float symuluj(char tryb, float koniec = 0);

    // The evening of the list and of the last calculation, which the table,
    // the chart and the allowance run; the drink table, undo and the
    // evening file follow it.
    const Wieczor &wieczor() const { return wieczor_formularza.wartosc(); }
    Wieczor &zmien_wieczor() { return wieczor_formularza.edytuj(); }
    // The last table's run: its rows, where it ended and the alcohol left.
    const WynikPrzebiegu &przebieg_tabeli() const { return ostatni_przebieg; }

    // Results report
    void naglowek_wynikow();

    // Drinking allowance. The portions of an answer are a plan, not drinks
    // drunk: they stay at the end of the evening's list (its
    // porcje_planu()) until a new answer replaces them or a drink added with
    // the button, which they were not planned for, drops them (usun_plan(),
    // with the drink list in napoj_form1.cpp).
    void oblicz_ile_mozna_wypic(int waga, char kod_plci);
    void usun_plan();

    // The end field of the allowance page, which the settings and the
    // evening's files set.
    void ustaw_zakonczenie(int minuty);

    // Fonts: the sizes in force, which the settings file stores. Only their
    // point sizes are ever set, so the widgets keep the rest of their fonts.
    void ustaw_czcionke_programu(const QFont &font);
    void ustaw_czcionke_wynikow(const QFont &font);
    const QFont &czcionka_programu() const { return czcionka_w_programie; }
    const QFont &czcionka_wynikow() const { return czcionka_w_wynikach; }

    // Results chart: the curves of the list as the table ran it, on the
    // "Wykres" page; cleared when a press gives no table. Switched off, a
    // press does everything else as before, so the two can be compared.
    void pokaz_wykres();
    void wyczysc_wykres(const QString &powod);
    StronaWykresu &wykres() { return strona_wykresu; }

    // Results leaving the program: the clipboard, CSV, PDF, the printer and
    // the chart as a picture.
    EksportWynikow &eksport() const { return *eksport_wynikow; }

private:
    // Drinking allowance: the drinks of the evening so far; the answer's
    // portions written onto the list after them; the answer's table; a
    // question refused.

    int napoje_wieczoru() const;
    void zapisz_porcje(const std::vector<ZapisNapoju> &porcje);
    void tabela_odpowiedzi(bool bez_cwiartki);
    void odmow_odpowiedzi(const QString &powod, const QString &powod_wykresu);

    // Undo of the drink list: each add, clear, allowance answer and change
    // in the table that changes the list is one step of `cofanie`, which
    // keeps the evening's value from before and after it.
    void przygotuj_cofanie();

    // Drink table: a row a drink, changed in place or removed. The list is
    // then the one that adding the remaining drinks in order builds, and the
    // results view says that its table is of the list before.
    void przygotuj_tabele_napojow();
    void uloz_liste(std::vector<ZapisNapoju> zapisy);
    TabelaNapojow *tabela_napojow = nullptr;
    QAction *akcja_usun_napoj = nullptr;

    // The evening kept in a file beside the settings: read once while the
    // dialog is built, written whenever the evening tells of a change of
    // the list (after the drink table has taken it) and when the

    // window closes, with the window's place. A file that could not be read
    // is moved beside before anything is written, or left as it is and not
    // written at all; a save that finds another copy's file keeps it beside.
    // A failed save has its line under the panel until one succeeds, and
    // closing the window then asks first.
    void wczytaj_impreze();
    void przywroc_presety_i_strony(const ZapisImprezy &impreza);
    void przelicz_po_starcie();
    bool wyniki_po_starcie = false;  // until the first press, the restored list's table is due
    void zapisz_impreze();

    void reject() override;
    std::optional<QRect> geometria_okna;
    bool blad_zapisu_imprezy = false;         // reported in the log until a write succeeds
    std::optional<QByteArray> znana_impreza;  // the file as last read or written; nothing: no file
    QString zakaz_zapisu_imprezy;             // why the file found at start is not written
    QString przyczyna_bledu_imprezy;          // why the last save failed, empty after one that worked
    QString odlozona_impreza;                 // where the last save kept another copy's file
    QLabel *label_blad_zapisu_imprezy = nullptr;

    // Results chart (wykres_form1.h).
    StronaWykresu strona_wykresu{this, ui};

    // Look (wyglad_form1.h): fitted to the screen whenever the window is
    // shown.
    void showEvent(QShowEvent *zdarzenie) override;
    WygladOkna *wyglad = nullptr;

    // Results leaving the program: made last in the constructor, so its
    // actions follow the results view after every other receiver of the
    // buttons.
    EksportWynikow *eksport_wynikow = nullptr;

    Ui_Form ui;
    CialoFormularza cialo_formularza{ui};
    QFont czcionka_w_programie;
    QFont czcionka_w_wynikach;
    ObserwowanyWieczor wieczor_formularza;

    WynikPrzebiegu ostatni_przebieg;

    CofanieListy *cofanie = nullptr;

    // Results report: the table's writing and the writes of a press after it.
    WypisywanieTabeli *wypisywanie = nullptr;

    // The strip and the chart following every change, and the banner of a
    // table written before it (przeliczanie.h).
    Przeliczanie *przeliczanie = nullptr;

    // The settings file (plik_ustawien_form1.h), which also chooses where
    // the evening's file is, once, when it is read.
    PlikUstawienFormularza ustawienia;

    // Typed values refused or changed, said in the panel (straznik_pol.h).
    StraznikPol *straznik_pol = nullptr;

    // The evening's date, the "Teraz" button and the real minute of the
    // start fields (data_wieczoru.h).
    DataWieczoru *data_wieczoru = nullptr;
};

#endif
