#ifndef WYLICZAK_PASEK_POSTEPU_H
#define WYLICZAK_PASEK_POSTEPU_H

#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <vector>

class QProgressBar;
class QPushButton;
class QWidget;

// Gives the bar the first of these formats (longest first) whose text, at
// the bar's highest value, fits inside it, and the last where none does;
// chosen again whenever the bar's size or font changes.
void ustaw_teksty_paska(QProgressBar *pasek, const QStringList &formaty);
// The formats the bar chooses from: its own format alone until it is given some.
QStringList teksty_paska(const QProgressBar *pasek);

// A calculation runs without returning to the event loop, and QProgressBar
// repaints itself at once on every change of its value, which costs more
// than writing a table row. While this object lives the bar takes every value
// as usual (valueChanged included) but is drawn at most once per interval;
// it is drawn again when the object goes.
class OdswiezaniePaska
{
public:
    explicit OdswiezaniePaska(QProgressBar *pasek, int odstep_ms = 50);
    ~OdswiezaniePaska();
    OdswiezaniePaska(const OdswiezaniePaska &) = delete;
    OdswiezaniePaska &operator=(const OdswiezaniePaska &) = delete;

    void ustaw(int wartosc);

    // Lets the window handle its pending events, the bar drawn with them as
    // usual.
    void obsluz_zdarzenia();

private:
    QProgressBar *pasek;
    QElapsedTimer zegar;
    int odstep_ms;
    bool rysowanie;  // whether the bar drew itself before
};

// The window in use while long work of a press goes on, for as long as this
// object lives: the given widgets disabled and the drink list's changes held
// back through `wstrzymaj_zmiany`. When it goes, "Przerwij" is hidden, the
// bar gets back the texts it had, the widgets their state and the list its
// changes, and the widget that had the focus gets it back where disabling
// moved it on.
class ZajeteOkno
{
public:
    ZajeteOkno(QProgressBar *pasek, QPushButton *przerwij, const std::vector<QWidget *> &blokowane,
               std::function<void(bool)> wstrzymaj_zmiany);
    ~ZajeteOkno();
    ZajeteOkno(const ZajeteOkno &) = delete;
    ZajeteOkno &operator=(const ZajeteOkno &) = delete;

private:
    QProgressBar *pasek;
    QPushButton *przerwij;
    std::vector<QWidget *> blokowane;
    std::function<void(bool)> wstrzymaj_zmiany;
    std::vector<char> wlaczone;
    QWidget *fokus;
    QWidget *fokus_zastepczy;
    QStringList formaty;
};

#endif
