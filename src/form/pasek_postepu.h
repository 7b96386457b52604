#ifndef WYLICZAK_PASEK_POSTEPU_H
#define WYLICZAK_PASEK_POSTEPU_H

#include <QElapsedTimer>
#include <QStringList>

class QProgressBar;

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

#endif
