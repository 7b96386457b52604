#ifndef WYLICZAK_COFANIE_FORM1_H
#define WYLICZAK_COFANIE_FORM1_H

#include <QObject>
#include <QString>
#include <QTextDocumentFragment>

#include <functional>

#include "model/cofanie.h"

class QAction;
class QPoint;
class QTextBrowser;
class QUndoStack;
class QWidget;

// Undo and redo of the drink list: the stack of steps, the two actions with
// their keys in the window, the keys' way past the fields that undo typed
// text themselves, and the log's context menu that offers both. What a step
// keeps is read from the dialog and put back by it, through the two
// functions it gives; the list is changed only by the dialog's own members.
class CofanieListy : public QObject
{
public:
    // All that an undo puts back.
    struct Stan
    {
        ZapisListy lista;
        QTextDocumentFragment dziennik;
        int start = 0;  // the start fields, a minute of the party time base

        bool operator==(const Stan &inny) const;
    };

    enum class Rodzaj
    {
        dodanie,
        kasowanie,
        ile_mozna_wypic,
        w_tabeli  // a drink changed or removed in the table, named by the caller
    };

    struct Lista
    {
        std::function<Stan()> odczytaj;
        std::function<void(const Stan &)> przywroc;
        std::function<void()> zmieniona;  // after a step that changed it, before it is kept
    };

    // The actions go into `okno`, which also holds the fields whose keys
    // are routed; `dziennik` is the drinks log.
    CofanieListy(QWidget *okno, QTextBrowser *dziennik, Lista lista);

    // Runs `zmiana` as one step; true when it changed anything. A step
    // that changes nothing is not kept.
    bool zmien(Rodzaj rodzaj, const std::function<void()> &zmiana, const QString &nazwa = {});
    // No step leads to the list any more.
    void zapomnij();
    // Undo and redo unavailable, whatever reaches the actions, or as the
    // stack allows again.
    void wstrzymaj(bool wstrzymane);

    QAction *akcja_cofnij() const { return cofnij; }
    QAction *akcja_ponow() const { return ponow; }

private:
    class Zmiana;
    void pokaz_menu_dziennika(const QPoint &miejsce);

    QTextBrowser *dziennik;
    Lista lista;
    QUndoStack *stos;
    QAction *cofnij;
    QAction *ponow;
    bool wstrzymane = false;
};

#endif
