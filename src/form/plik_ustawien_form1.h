#ifndef WYLICZAK_PLIK_USTAWIEN_FORM1_H
#define WYLICZAK_PLIK_USTAWIEN_FORM1_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "model/miejsce_plikow.h"

class ObserwowanyWieczor;
class QFont;
class QGroupBox;
class QLabel;
class QWidget;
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
    // What reading the file does to the dialog beyond its fields: the fonts
    // in force, the start fields and the sober-by fields; and the window
    // grown by the line of a failed save.
    struct Okno
    {
        std::function<void(const QFont &)> ustaw_czcionke_programu;
        std::function<void(const QFont &)> ustaw_czcionke_wynikow;
        std::function<void(int)> ustaw_poczatek;
        std::function<void(int)> ustaw_zakonczenie;
        std::function<void()> dopasuj_okno;
    };

    PlikUstawienFormularza(QWidget &okno, Ui_Form &ui, ObserwowanyWieczor &wieczor, QFont &czcionka_programu,
                           QFont &czcionka_wynikow, Okno dzialania);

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

    QWidget &okno;
    Ui_Form &ui;
    ObserwowanyWieczor &wieczor;
    QFont &czcionka_w_programie;
    QFont &czcionka_w_wynikach;
    Okno dzialania;
    MiejscePlikow polozenie_plikow;
    QString ustawienia_nieodczytane;
    bool ustawienia_do_odlozenia = false;
    QLabel *label_blad_zapisu = nullptr;
};

#endif
