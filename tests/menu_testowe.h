#ifndef WYLICZAK_MENU_TESTOWE_H
#define WYLICZAK_MENU_TESTOWE_H

// Helper for tests of a widget's context menu.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Opens the context menu of `obszar` as a right click does and hands it to
// `zrob` while it is shown; the menu is closed afterwards.
inline void w_menu_kontekstowym(QWidget *obszar, const std::function<void(QMenu *)> &zrob)
{
    bool pokazane = false;
    QTimer::singleShot(0, obszar, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        pokazane = true;
        zrob(menu);
        menu->close();
    });
    const QPoint miejsce(10, 10);
    QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, miejsce, obszar->mapToGlobal(miejsce));
    QApplication::sendEvent(obszar, &zdarzenie);
    QVERIFY(pokazane);
}

#endif
