#ifndef WYLICZAK_ZEGAR_TERAZ_H
#define WYLICZAK_ZEGAR_TERAZ_H

#include <QDateTime>
#include <QObject>

#include "model/kalendarz.h"

class QSocketNotifier;
class QTimer;
class QWidget;

// The present minute while the window is open. Tells of it when the window
// is shown or brought back from the taskbar, then once at every whole
// minute of the wall clock, and at once when the system clock is set: no
// work between minutes, none while the window is minimised or hidden.
//
// The timer is a single shot set to the next whole minute each time, a
// precise one, since a coarse timer may fire up to 5 % early and show the
// minute before. A clock set by hand or by time synchronisation, and a
// wake from sleep, during which the timer's monotonic clock stands still,
// come from the kernel (on Linux, a timerfd cancelled when the clock is
// set); elsewhere the next minute's shot catches up within a minute.
class ZegarTeraz : public QObject
{
    Q_OBJECT

public:
    // Watches `okno` for being shown, hidden and minimised.
    explicit ZegarTeraz(QWidget *okno, Zegar zegar = czas_systemowy);
    ~ZegarTeraz() override;

    // The clock read, the system's or a test's.
    QDateTime teraz() const { return zegar(); }
    void ustaw_zegar(Zegar nowy) { zegar = std::move(nowy); }

    // Whether it wakes at the next minute: the window is shown and not minimised.
    bool dziala() const;
    // Milliseconds the timer is set to, -1 when stopped.
    int do_nastepnego() const;

    // Tells of the present minute now and sets the timer to the next one:
    // what the timer and a set of the system clock do, and a test that has
    // moved its clock.
    void odswiez();

signals:
    void minuta(const QDateTime &teraz);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void wznow();
    void zatrzymaj();
    void czekaj_na_przestawienie();
    void zegar_przestawiony();

    QWidget *okno;
    Zegar zegar;
    QTimer *budzik;
    int przestawienie = -1;  // the timerfd told of a set of the clock, -1 where there is none
    QSocketNotifier *o_przestawieniu = nullptr;
};

#endif
