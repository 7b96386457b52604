/*
 * Fits a progress bar's text to its width, limits how often the bar is painted during long work,
 * and keeps a window's widgets disabled while that work runs. The formats live in a dynamic
 * property of the bar, and an event filter chooses among them again when the bar is shown or its
 * size, font or style changes. The two guard classes note the state they find when constructed and
 * put it back when destroyed.
 */
#include "form/pasek_postepu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// Its presence on a bar also marks that the event filter is already installed there.
const char *const wlasnosc_formatow = "wyliczak_formaty_paska";

// With a maximum of 250, "%v / %m (%p%)" is measured as "250 / 250 (100%)", so the choice does not
// change as the value grows.
QString tekst_formatu(const QProgressBar *pasek, QString format)
{
    return format.replace(QLatin1String("%p"), QString::number(100))
        .replace(QLatin1String("%v"), QString::number(pasek->maximum()))
        .replace(QLatin1String("%m"), QString::number(pasek->maximum()));
}

void wybierz_format(QProgressBar *pasek)
{
    const QStringList formaty = teksty_paska(pasek);
    // A hidden bar has no width of its own yet; it chooses when shown.
    if (formaty.isEmpty() || !pasek->isVisible())
        return;
    QStyleOptionProgressBar opcja;
    opcja.initFrom(pasek);
    opcja.rect = pasek->rect();
    const QRect miejsce = pasek->style()->subElementRect(QStyle::SE_ProgressBarContents, &opcja, pasek);
    // A little room at either end, where the style draws the bar's edge.
    const int szerokosc = miejsce.width() - 2 * pasek->fontMetrics().averageCharWidth();
    QString wybrany = formaty.last();
    for (const QString &format : formaty) {
        if (pasek->fontMetrics().horizontalAdvance(tekst_formatu(pasek, format)) <= szerokosc) {
            wybrany = format;
            break;
        }
    }
    if (pasek->format() != wybrany)
        pasek->setFormat(wybrany);
}

class WyborFormatu : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Resize || zdarzenie->type() == QEvent::FontChange ||
            zdarzenie->type() == QEvent::StyleChange || zdarzenie->type() == QEvent::Show)
            wybierz_format(static_cast<QProgressBar *>(obiekt));
        return false;
    }
};

}  // namespace

void ustaw_teksty_paska(QProgressBar *pasek, const QStringList &formaty)
{
    // Asked before the property is set: later calls only replace the list and add no second
    // filter.
    if (!pasek->property(wlasnosc_formatow).isValid())
        pasek->installEventFilter(new WyborFormatu(pasek));
    pasek->setProperty(wlasnosc_formatow, formaty);
    wybierz_format(pasek);
}

QStringList teksty_paska(const QProgressBar *pasek)
{
    const QVariant formaty = pasek->property(wlasnosc_formatow);
    return formaty.isValid() ? formaty.toStringList() : QStringList{pasek->format()};
}

OdswiezaniePaska::OdswiezaniePaska(QProgressBar *pasek_, int odstep)
    : pasek(pasek_), odstep_ms(odstep), rysowanie(pasek_->updatesEnabled())
{
    zegar.start();
    pasek->setUpdatesEnabled(false);
}

OdswiezaniePaska::~OdswiezaniePaska()
{
    // Turning updates back on schedules a repaint, so a last value that came within the interval
    // is still drawn.
    pasek->setUpdatesEnabled(rysowanie);
}

void OdswiezaniePaska::ustaw(int wartosc)
{
    pasek->setValue(wartosc);
    // At 50 ms, values set 20 and 40 ms after the last drawing are only stored, while one at 60 ms
    // is painted at once.
    if (rysowanie && zegar.hasExpired(odstep_ms)) {
        pasek->setUpdatesEnabled(true);
        pasek->repaint();
        pasek->setUpdatesEnabled(false);
        zegar.restart();
    }
}

void OdswiezaniePaska::obsluz_zdarzenia()
{
    pasek->setUpdatesEnabled(rysowanie);
    QCoreApplication::processEvents();
    pasek->setUpdatesEnabled(false);
    // The events may just have drawn the bar, so the interval counts from here.
    zegar.restart();
}

ZajeteOkno::ZajeteOkno(QProgressBar *pasek_, QPushButton *przerwij_, const std::vector<QWidget *> &blokowane_,
                       std::function<void(bool)> wstrzymaj)
    : pasek(pasek_), przerwij(przerwij_), blokowane(blokowane_), wstrzymaj_zmiany(std::move(wstrzymaj)),
      wlaczone(blokowane.size()), fokus(QApplication::focusWidget())
{
    // Each state is read just before its widget is disabled, so a widget must be listed once, and
    // ahead of any listed parent, whose disabling would make it read as disabled too.
    for (std::size_t i = 0; i < blokowane.size(); ++i) {
        wlaczone[i] = blokowane[i]->isEnabled();
        blokowane[i]->setEnabled(false);
    }
    wstrzymaj_zmiany(true);
    // Read after the disabling, so the destructor can tell whether the focus has moved again
    // since.
    fokus_zastepczy = QApplication::focusWidget();
    formaty = teksty_paska(pasek);
}

ZajeteOkno::~ZajeteOkno()
{
    przerwij->hide();
    ustaw_teksty_paska(pasek, formaty);
    // Comes before the focus is given back, as a disabled widget cannot take it.
    for (std::size_t i = 0; i < blokowane.size(); ++i)
        blokowane[i]->setEnabled(wlaczone[i]);
    wstrzymaj_zmiany(false);
    // Disabling the widget that had the focus moved it on.
    if (fokus && QApplication::focusWidget() == fokus_zastepczy)
        fokus->setFocus();
}
