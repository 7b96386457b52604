#ifndef WYLICZAK_WYGLAD_FORM1_H
#define WYLICZAK_WYGLAD_FORM1_H

#include <QObject>
#include <QRect>
#include <QWidget>

#include <optional>

class QDialog;
class Ui_Form;

// The window's look: text views that stay readable in any colour theme,
// widths that grow with the program font, the panel's arrangement for short
// screens, and the window kept inside the screen. The tabs and the panel
// scroll in the form's own scroll areas where the screen runs out of room.
class WygladOkna : public QObject
{
public:
    // `geometria_okna` is the window's place kept from the last run, if any.
    WygladOkna(QDialog &okno, Ui_Form &ui, const std::optional<QRect> &geometria_okna);

    // After a change of the program font or of a box's choice.
    void dopasuj_do_czcionki();
    // When the window is shown, or grows by a line: inside the screen.
    void dopasuj_okno();

private:
    void dopasuj_szerokosc_panelu();
    void dopasuj_panel();
    void uloz_panel(bool zwarty);

    QDialog *okno;
    Ui_Form &ui;
    const std::optional<QRect> &geometria_okna;
    int miejsce_panelu = QWIDGETSIZE_MAX;  // the most the screen leaves the panel
    bool panel_zwarty = false;             // in its arrangement for short screens
    bool miejsce_przywrocone = false;      // the kept place was given back at the first showing
    bool okno_stoi = false;                // a refit that leaves the shown window as it is
    bool w_dopasowaniu = false;            // inside one of the fits above
    int brak_panelu = 0;                   // the width the screen denied the panel's fields at the last fit
};

#endif
