#ifndef WYLICZAK_UKLAD_FORMULARZA_H
#define WYLICZAK_UKLAD_FORMULARZA_H

// Widgets of the form whose sizes the window's layouts need told
// otherwise than their classes tell them.

#include <QChartView>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

// The contents of a resizable scroll area, which the area lays out at the
// size of its view but never below the least height its layout takes at
// that width: there it starts to scroll. (Asked for the height it would
// like, a layout with word-wrapped labels would scroll where the window's
// own layout squeezes nothing.)
class TrescPrzewijana : public QWidget
{
public:
    using QWidget::QWidget;

    int heightForWidth(int szerokosc) const override
    {
        return layout() ? layout()->totalMinimumHeightForWidth(szerokosc)
                        : QWidget::heightForWidth(szerokosc);
    }
};

// A page of the results that scrolls up and down on its own, below the
// answer strip and the tabs, where its parts are taller than the page; it
// asks for its contents' least width, with room for its scroll bar, and
// never scrolls sideways. Its height asks the tabs around it for nothing:
// the other pages keep theirs.
class PrzewijaniePionowe : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override
    {
        QSize najmniej = QScrollArea::minimumSizeHint();
        if (const QWidget *tresc = widget()) {
            const int szerokosc = qMax(tresc->minimumWidth(), tresc->minimumSizeHint().width());
            najmniej.setWidth(qMax(najmniej.width(),
                                   szerokosc + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
        }
        return najmniej;
    }
};

// The table's page lays its legend out at the height the legend takes at
// the page's width, but does not ask the results tab to grow for it: the
// table under the legend scrolls in its own view.
class StronaTabeli : public QWidget
{
public:
    using QWidget::QWidget;

    bool hasHeightForWidth() const override { return false; }
};

// The chart's view asks for its least size and takes what its page leaves.
// (A graphics view asks for the size of its scene, which is the chart's
// size as last laid out: the page would keep any height it once had, and
// a shorter summary would leave it taller than its tab.)
class WidokWykresu : public QChartView
{
public:
    using QChartView::QChartView;

    QSize sizeHint() const override { return minimumSize().expandedTo(minimumSizeHint()); }
};

#endif
