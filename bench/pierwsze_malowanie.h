#ifndef WYLICZAK_PIERWSZE_MALOWANIE_H
#define WYLICZAK_PIERWSZE_MALOWANIE_H

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// For the programs that the benchmark starts as whole processes: once the
// window has been painted for the first time, says so on standard output
// and ends the program. The window paints itself and all its children in one
// go, so the next pass of the event loop comes after the whole first frame.
class PierwszeMalowanie : public QObject
{
public:
    explicit PierwszeMalowanie(QWidget *okno) : QObject(okno) { okno->installEventFilter(this); }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint && !zgloszone) {
            zgloszone = true;
            QTimer::singleShot(0, [] {
                std::fputs("namalowane\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    bool zgloszone = false;
};

#endif
