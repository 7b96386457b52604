#ifndef WYLICZAK_EKSPORT_FORM1_H
#define WYLICZAK_EKSPORT_FORM1_H

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "model/eksport.h"

class QAction;
class QChartView;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class PostepWydruku;
class QPoint;
class QPrinter;
class QTextBrowser;
class QTextDocument;
class QTextTable;
class QWidget;
class Ui_Form;
class WykresWynikow;
class WypisywanieTabeli;

// Results leaving the program: the clipboard, CSV, PDF, the printer and the
// chart as a picture, with the actions of the results' and the chart's
// context menus and their keys. The rows are those of the last table, kept
// as the simulation hands them to the table; what leaves are those the
// results view still shows, none while a press is writing. The members that
// write take the path; only the *_z_okna ones ask for it, in the folder
// chosen last.
class EksportWynikow : public QObject
{
public:
    EksportWynikow(QWidget *okno, const Ui_Form &ui, WykresWynikow *wykres,
                   const WypisywanieTabeli *wypisywanie);

    // The chart, once the dialog has made it; none before.
    void ustaw_wykres(WykresWynikow *nowy) { wykres = nowy; }

    // The rows of a table, as the simulation writes them, with the start of
    // its party and the limit it judges by.
    void zacznij_wiersze();
    void dodaj_wiersz(float czas, float poczatek, float stezenie, double dopuszczalne,
                      const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

    QList<WierszTabeli> wiersze_tabeli() const;
    QList<WierszTabeli> zaznaczone_wiersze() const;
    void kopiuj_zaznaczenie();
    void kopiuj_jako_tabele();
    QMenu *menu_wynikow(const QPoint &pozycja);
    bool zapisz_tabele_csv(const QString &sciezka);
    bool zapisz_pdf(const QString &sciezka);
    bool drukuj(QPrinter *drukarka);
    void zapisz_csv_z_okna();
    void zapisz_pdf_z_okna();
    void drukuj_z_okna();
    QMenu *menu_wykresu();
    bool zapisz_wykres(const QString &sciezka);
    void zapisz_wykres_z_okna();

    // The actions offered for what the results view shows now.
    void odswiez_akcje();

private:
    QList<QTextTable *> tabele_wierszy() const;
    QString wybierz_plik_do_zapisu(const QString &tytul, const QString &filtr, const QString &rozszerzenie,
                                   const QString &rodzaj = {});
    bool zapisz_plik(const QString &sciezka, const QByteArray &tresc);
    bool jest_wykres() const;
    struct WykresDoWydruku
    {
        QImage obraz;
        QString podsumowanie;
        QString opis;
    };
    WykresDoWydruku wykres_do_wydruku();
    // The printout's document and its pages, with the window's events
    // handled meanwhile; none or false when the user stopped them, which is
    // then told in a message.
    std::unique_ptr<QTextDocument> dokument_wydruku(PostepWydruku &postep);
    bool rysuj_wydruk(QTextDocument &dokument, QPagedPaintDevice &urzadzenie, PostepWydruku &postep) const;
    void pokaz_przerwanie(const QString &tekst);

    QWidget *glowne_okno;  // over the dialogs that ask for a file or a printer
    QTextBrowser *widok;
    QChartView *widok_wykresu;
    QLabel *podsumowanie;
    QCheckBox *rozrzut;
    QLabel *opis_rozrzutu;
    QDoubleSpinBox *dawka_smiertelna;
    WykresWynikow *wykres;
    const WypisywanieTabeli *wypisywanie;

    QList<WierszTabeli> wiersze_tabeli_wynikow;
    struct Akcje
    {
        QAction *kopiuj_tabele = nullptr;
        QAction *zapisz_csv = nullptr;
        QAction *zapisz_pdf = nullptr;
        QAction *drukuj = nullptr;
        QAction *zapisz_wykres = nullptr;
    } akcje;
    QString katalog_zapisu;
    bool wydruk_przerwany = false;  // the last printout was stopped by the user
};

#endif
