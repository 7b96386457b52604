#include "form/zegar_teraz.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "model/teraz.h"

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#endif

ZegarTeraz::ZegarTeraz(QWidget *okno_, Zegar zegar_)
    : QObject(okno_), okno(okno_), zegar(std::move(zegar_)), budzik(new QTimer(this))
{
    budzik->setSingleShot(true);
    budzik->setTimerType(Qt::PreciseTimer);
    connect(budzik, &QTimer::timeout, this, &ZegarTeraz::odswiez);
    okno->installEventFilter(this);

#ifdef Q_OS_LINUX
    przestawienie = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (przestawienie >= 0) {
        o_przestawieniu = new QSocketNotifier(przestawienie, QSocketNotifier::Read, this);
        connect(o_przestawieniu, &QSocketNotifier::activated, this, &ZegarTeraz::zegar_przestawiony);
        czekaj_na_przestawienie();
    }
#endif
}

ZegarTeraz::~ZegarTeraz()
{
#ifdef Q_OS_LINUX
    if (przestawienie >= 0) {
        delete o_przestawieniu;
        ::close(przestawienie);
    }
#endif
}

bool ZegarTeraz::dziala() const
{
    return okno->isVisible() && !okno->isMinimized();
}

int ZegarTeraz::do_nastepnego() const
{
    return budzik->isActive() ? budzik->interval() : -1;
}

void ZegarTeraz::odswiez()
{
    if (!dziala()) {
        zatrzymaj();
        return;
    }
    const QDateTime t = zegar();
    budzik->start(ms_do_nastepnej_minuty(t));
    emit minuta(t);
}

void ZegarTeraz::wznow()
{
    if (dziala())
        odswiez();
}

void ZegarTeraz::zatrzymaj()
{
    budzik->stop();
}

bool ZegarTeraz::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == okno) {
        switch (zdarzenie->type()) {
        case QEvent::Show:
        case QEvent::WindowStateChange:
            // Brought back from the taskbar: the minute at once; minimised: nothing until then.
            if (dziala())
                wznow();
            else
                zatrzymaj();
            break;
        case QEvent::Hide:
            zatrzymaj();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void ZegarTeraz::czekaj_na_przestawienie()
{
#ifdef Q_OS_LINUX
    // An alarm a year ahead on the wall clock, which the kernel cancels,
    // waking the notifier, whenever the clock is set. Should it ever go off,
    // it is set again the same way.
    timespec teraz_{};
    clock_gettime(CLOCK_REALTIME, &teraz_);
    itimerspec alarm{};
    alarm.it_value.tv_sec = teraz_.tv_sec + 365 * 24 * 3600;
    timerfd_settime(przestawienie, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr);
#endif
}

void ZegarTeraz::zegar_przestawiony()
{
#ifdef Q_OS_LINUX
    // Read, whether it failed with ECANCELED (the clock was set) or went
    // off, so the descriptor is not readable any more until the next time.
    std::uint64_t ile = 0;
    [[maybe_unused]] const ssize_t przeczytane = ::read(przestawienie, &ile, sizeof ile);
    czekaj_na_przestawienie();
#endif
    if (dziala())
        odswiez();
}
