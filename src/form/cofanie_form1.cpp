#include "form/cofanie_form1.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUndoStack>

#include <memory>

#include "form/form1.h"
#include "model/cofanie.h"
#include "model/pola_czasu.h"

// Undo and redo of the drink list. The rule they keep: after any sequence of
// adds, clears and allowance answers, undos and redos, the list, its log, the
// start fields and the party's start and end are exactly those that the same
// sequence gives without the undone steps.
//
// Every step keeps a copy of all of these from before it and one from after
// it; undo puts back the first, redo the second. A step that changes none of
// them is not kept, so undoing the step before it undoes both. A calculation
// that replaces the list by the form's drink forgets every step, since none
// of them leads to the list it leaves.

bool CofanieListy::Stan::operator==(const Stan &inny) const
{
    return start == inny.start && lista == inny.lista && dziennik.toHtml() == inny.dziennik.toHtml();
}

class CofanieListy::Zmiana : public QUndoCommand
{
public:
    Zmiana(const CofanieListy &cofanie_, const QString &nazwa, Stan przed_, Stan po_)
        : QUndoCommand(nazwa), cofanie(cofanie_), przed(std::move(przed_)), po(std::move(po_))
    {
    }

    void undo() override { cofanie.lista.przywroc(przed); }

    void redo() override
    {
        // Pushed after the step itself has run.
        if (zrobione) {
            zrobione = false;
            return;
        }
        cofanie.lista.przywroc(po);
    }

private:
    const CofanieListy &cofanie;
    Stan przed;
    Stan po;
    bool zrobione = true;
};

namespace {

// The spin boxes keep the undo of typed text for themselves while they have
// some; once they have none, the keys undo and redo the drink list.
class SkrotyPol : public QObject
{
public:
    SkrotyPol(QAction *cofnij_, QAction *ponow_, QObject *rodzic)
        : QObject(rodzic), cofnij(cofnij_), ponow(ponow_)
    {
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::ShortcutOverride)
            return false;
        auto *pole = qobject_cast<QLineEdit *>(obiekt);
        if (!pole)
            pole = obiekt->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        if (!pole || pole->isReadOnly())
            return false;
        const QKeySequence klawisz(static_cast<QKeyEvent *>(zdarzenie)->keyCombination());
        const bool dla_listy = (cofnij->shortcuts().contains(klawisz) && !pole->isUndoAvailable()) ||
                               (ponow->shortcuts().contains(klawisz) && !pole->isRedoAvailable());
        if (!dla_listy)
            return false;
        // Not taken by the field: the window's shortcut runs.
        zdarzenie->ignore();
        return true;
    }

private:
    QAction *cofnij;
    QAction *ponow;
};

void opisz(QAction *akcja, const QString &polecenie, const QString &co)
{
    akcja->setText(co.isEmpty() ? polecenie : polecenie + QStringLiteral(": ") + co);
}

}  // namespace

CofanieListy::CofanieListy(QWidget *okno, QTextBrowser *dziennik_, Lista lista_)
    : QObject(okno), dziennik(dziennik_), lista(std::move(lista_)), stos(new QUndoStack(this))
{
    cofnij = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")), QString(), okno);
    cofnij->setObjectName(QStringLiteral("akcja_cofnij"));
    cofnij->setShortcuts(QKeySequence::Undo);
    ponow = new QAction(QIcon::fromTheme(QStringLiteral("edit-redo")), QString(), okno);
    ponow->setObjectName(QStringLiteral("akcja_ponow"));
    ponow->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *akcja : {cofnij, ponow}) {
        akcja->setShortcutContext(Qt::WindowShortcut);
        akcja->setEnabled(false);
        okno->addAction(akcja);
    }
    opisz(cofnij, QStringLiteral("&Cofnij"), QString());
    opisz(ponow, QStringLiteral("&Ponów"), QString());

    // Nothing is undone while a press is writing its table, whatever
    // reaches the actions meanwhile.
    connect(cofnij, &QAction::triggered, this, [this] {
        if (!wstrzymane)
            stos->undo();
    });
    connect(ponow, &QAction::triggered, this, [this] {
        if (!wstrzymane)
            stos->redo();
    });
    // The stack does not change while a table is written: nothing that
    // pushes to it or undoes can run then.
    connect(stos, &QUndoStack::canUndoChanged, cofnij, &QAction::setEnabled);
    connect(stos, &QUndoStack::canRedoChanged, ponow, &QAction::setEnabled);
    // The stack empties itself once more while it is destroyed, so these
    // reach the actions alone, not this object.
    connect(stos, &QUndoStack::undoTextChanged, cofnij,
            [akcja = cofnij](const QString &co) { opisz(akcja, QStringLiteral("&Cofnij"), co); });
    connect(stos, &QUndoStack::redoTextChanged, ponow,
            [akcja = ponow](const QString &co) { opisz(akcja, QStringLiteral("&Ponów"), co); });

    auto *skroty = new SkrotyPol(cofnij, ponow, this);
    for (QAbstractSpinBox *pole : okno->findChildren<QAbstractSpinBox *>())
        pole->installEventFilter(skroty);
    for (QLineEdit *pole : okno->findChildren<QLineEdit *>())
        pole->installEventFilter(skroty);

    dziennik->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dziennik, &QWidget::customContextMenuRequested, this, &CofanieListy::pokaz_menu_dziennika);
}

bool CofanieListy::zmien(Rodzaj rodzaj, const std::function<void()> &zmiana, const QString &nazwa_zmiany)
{
    Stan przed = lista.odczytaj();
    zmiana();
    Stan po = lista.odczytaj();
    if (po == przed)
        return false;
    lista.zmieniona();
    QString nazwa = nazwa_zmiany;
    switch (rodzaj) {
    case Rodzaj::dodanie:
        // A refused drink leaves only the log's limit line to take back. An
        // allowance's portions go before the drink is added.
        nazwa = po.lista.napoje.size() + static_cast<std::size_t>(przed.lista.porcje_planu) >
                        przed.lista.napoje.size()
                    ? QStringLiteral("dodanie napoju nr %1").arg(po.lista.napoje.size())
                    : QStringLiteral("dodanie napoju ponad limit");
        break;
    case Rodzaj::kasowanie:
        nazwa = QStringLiteral("skasowanie wszystkich napojów");
        break;
    case Rodzaj::ile_mozna_wypic:
        nazwa = QStringLiteral("obliczenie, ile mogę wypić");
        break;
    case Rodzaj::w_tabeli:
        break;
    }
    stos->push(new Zmiana(*this, nazwa, std::move(przed), std::move(po)));
    return true;
}

void CofanieListy::zapomnij()
{
    stos->clear();
}

void CofanieListy::wstrzymaj(bool wstrzymac)
{
    wstrzymane = wstrzymac;
    cofnij->setEnabled(!wstrzymane && stos->canUndo());
    ponow->setEnabled(!wstrzymane && stos->canRedo());
}

void CofanieListy::pokaz_menu_dziennika(const QPoint &miejsce)
{
    const std::unique_ptr<QMenu> menu(dziennik->createStandardContextMenu(miejsce));
    QAction *pierwsza = menu->actions().value(0);
    menu->insertAction(pierwsza, cofnij);
    menu->insertAction(pierwsza, ponow);
    menu->insertSeparator(pierwsza);
    menu->exec(dziennik->viewport()->mapToGlobal(miejsce));
}

void Form1::przygotuj_cofanie()
{
    // What a step keeps: the evening's list with the allowance's plan, the
    // log and the start fields; and how it is put back.
    auto odczytaj = [this] {
        CofanieListy::Stan stan;
        stan.lista = wieczor().zapis();
        stan.dziennik = QTextDocumentFragment(ui.textBrowser_napoje->document());
        stan.start = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                     ui.spinBox_czas_min->value());
        return stan;
    };
    auto przywroc = [this](const CofanieListy::Stan &stan) {
        wieczor_formularza.edytuj().przywroc(stan.lista);
        // Put back as a fragment, not as HTML: the log keeps the font its view
        // has, as the lines appended by the adds do.
        ui.textBrowser_napoje->clear();
        if (!stan.dziennik.isEmpty())
            QTextCursor(ui.textBrowser_napoje->document()).insertFragment(stan.dziennik);
        QScrollBar *pasek = ui.textBrowser_napoje->verticalScrollBar();
        pasek->setValue(pasek->maximum());
        ustaw_poczatek(stan.start);
        wieczor_formularza.powiadom();
    };
    cofanie = new CofanieListy(this, ui.textBrowser_napoje,
                               {odczytaj, przywroc, [this] { wieczor_formularza.powiadom(); }});
}
