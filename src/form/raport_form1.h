#ifndef WYLICZAK_RAPORT_FORM1_H
#define WYLICZAK_RAPORT_FORM1_H

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class OdlaczonyDokument;
class QDialog;
class QProgressBar;
class QPushButton;
class QString;
class QTextBrowser;
class QWidget;
class ZebranaTabela;

// The writing of a press's table into the results view. A long table goes
// into the view's document while the view does not show it, handling the
// window's events meanwhile, with "Przerwij" beside the progress bar to stop
// it; the buttons given are disabled and the drink list's changes held back
// through `wstrzymaj_zmiany` while the window is in use. What the press
// writes after the table goes where the table went, until the press ends.
class WypisywanieTabeli : public QObject
{
    Q_OBJECT

public:
    WypisywanieTabeli(QDialog *okno, QTextBrowser *widok, QProgressBar *pasek,
                      std::vector<QPushButton *> blokowane, std::function<void(bool)> wstrzymaj_zmiany);
    ~WypisywanieTabeli() override;

    // A press of "Oblicz": the document is given back to the view at its end.
    void zacznij_nacisniecie();
    void zakoncz_nacisniecie();
    bool w_nacisnieciu() const { return nacisniecie; }
    // The window handles events in the middle of a table, or of other long
    // work of a press that holds the list as it is.
    bool trwa() const { return pisanie || zajete; }
    void zajmij(bool zajete_) { zajete = zajete_; }

    // The rows a writing run collected; false when the user stopped them.
    bool wypisz(const ZebranaTabela &tabela);
    // As the view's insertHtml and append, wherever the table went.
    void wstaw(const QString &html);
    void dopisz(const QString &tekst);
    // The document back in the view, outside a press.
    void oddaj_widok();
    // While a table is written: the minute of its row written last, which
    // the progress bar follows.
    bool wypisuje_tabele() const { return wypisuje; }
    float minuta() const { return minuta_wiersza; }
    // The button beside the progress bar, which other long work shows too.
    QPushButton *przycisk_przerwij() const { return przerwij; }

private:
    QTextBrowser *widok;
    QProgressBar *pasek;
    std::vector<QWidget *> blokowane;
    std::function<void(bool)> wstrzymaj_zmiany;
    QPushButton *przerwij;
    std::unique_ptr<OdlaczonyDokument> odlaczony;
    bool pisanie = false;
    bool zajete = false;       // other long work of the press meanwhile
    bool przerwane = false;    // "Przerwij" pressed, or the window closed, meanwhile
    bool nacisniecie = false;  // the press gives the document back to the view at its end
    bool wypisuje = false;
    float minuta_wiersza = 0;
};

#endif
