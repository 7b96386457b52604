#ifndef WYLICZAK_PLIK_USTAWIEN_FORM1_H
#define WYLICZAK_PLIK_USTAWIEN_FORM1_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "model/miejsce_plikow.h"

class Form1;
class QFont;
class QGroupBox;
class QLabel;
class Ui_Form;
struct OdczytaneUstawienia;

// A line under the input panel's fields that tells why something was not
// saved; an empty text hides it. True when the line has just come into
// sight, so the window can grow by it.
bool pokaz_linie_bledu(QGroupBox *panel, QLabel *&linia, const QString &nazwa_obiektu, const QString &opis,
                       const QString &tekst);

// The settings file of the form: where it is, read once into the form's
// fields and the fonts in force, and written from them. It keeps why a file
// that was there at start is never saved over (empty when it was read),
// whether the one read was not whole, to be moved beside before the first
// save, and the line under the panel that tells why the last save failed.
class PlikUstawienFormularza
{
public:
    PlikUstawienFormularza(Form1 &okno, Ui_Form &ui, QFont &czcionka_programu, QFont &czcionka_wynikow,
                           std::function<void()> dopasuj_okno);

    // The folder is chosen here, so that a dialog made by a test or a script
    // honours the one named in the environment as the program does.
    void czytaj();
    void zapisz();
    // The bytes the form's values give.
    QByteArray tresc() const;

    const MiejscePlikow &polozenie() const { return polozenie_plikow; }
    // The failed save's line, while it is in sight.
    const QLabel *linia_bledu() const { return label_blad_zapisu; }

private:
    // One block of dependent values each.
    void wczytaj_osobe(const OdczytaneUstawienia &u);
    void wczytaj_kraj(const OdczytaneUstawienia &u);
    void wczytaj_napoj(const OdczytaneUstawienia &u);
    void wczytaj_czcionki(const OdczytaneUstawienia &u);
    void wczytaj_poczatek(const OdczytaneUstawienia &u);
    void pokaz_blad(const QString &przyczyna);

    Form1 &okno;
    Ui_Form &ui;
    QFont &czcionka_w_programie;
    QFont &czcionka_w_wynikach;
    std::function<void()> dopasuj_okno;
    MiejscePlikow polozenie_plikow;
    QString ustawienia_nieodczytane;
    bool ustawienia_do_odlozenia = false;
    QLabel *label_blad_zapisu = nullptr;
};

#endif
