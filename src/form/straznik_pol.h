#ifndef WYLICZAK_STRAZNIK_POL_H
#define WYLICZAK_STRAZNIK_POL_H

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QTimer>

class QAbstractSpinBox;
class QBoxLayout;
class QLabel;
class QSpinBox;
class QWidget;

// Says, in one line of the input panel, why a value typed into a number
// field did not stay as typed: out of its range, the field keeping its old
// value or refusing the digit that took it there, or a time carried into
// another day or lifted to the party's start.
// The field is marked until the next good input or a few seconds pass. A
// press of "Dodaj ten napój" or "Oblicz" asks `zatrzymuje` first: while a
// field holds text that is no value, or a refusal has just been said, the
// press does nothing but focus the field.
class StraznikPol : public QObject
{
    Q_OBJECT

public:
    // Watches the form's number fields (those of the ranges table); the
    // line goes into `panel` before its last item.
    StraznikPol(QWidget *formularz, QBoxLayout *panel);

    bool zatrzymuje();
    // A value the program changed after the user typed it.
    void powiedz(QAbstractSpinBox *pole, const QString &tekst);
    // A time of the fields `nazwa` names that their correction took into
    // another day, or up to day 1, 0:00, or back within the last day; the
    // fields held day `d0`, hour `h0` and minute `m0` before it.
    void czas_poprawiony(const QString &nazwa, QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta, int d0,
                         int h0, int m0);

    // How long the line stays without a new input, in ms.
    static constexpr int czas_uwagi = 6000;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    bool odrzuc_wpisane(QAbstractSpinBox *pole);
    // A digit the field refuses, its number out of the range while typing.
    void odrzuc_klawisz(QAbstractSpinBox *pole, const QString &znak);
    void ukryj();

    QWidget *formularz;
    QLabel *linia;
    QTimer zegar;
    QPointer<QAbstractSpinBox> oznaczone;
    QPalette paleta_oznaczonego;
    // A refusal said since the last press, which that press must not
    // overlook: the field went back to its old value before the press.
    bool swieza_odmowa = false;
    bool cofniete = false;  // a refused field is putting its old text back
};

#endif
