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

struct Form1::StanListy
{
    ZapisListy lista;
    QTextDocumentFragment dziennik;
    int start = 0;  // the start fields, a minute of the party time base
    int plan = 0;   // the allowance's portions at the end of the list

    bool operator==(const StanListy &inny) const
    {
        return start == inny.start && plan == inny.plan && lista == inny.lista &&
               dziennik.toHtml() == inny.dziennik.toHtml();
    }
};

class Form1::ZmianaListy : public QUndoCommand
{
public:
    ZmianaListy(Form1 &formularz, const QString &nazwa, StanListy przed, StanListy po)
        : QUndoCommand(nazwa), formularz(formularz), przed(std::move(przed)), po(std::move(po))
    {
    }

    void undo() override { formularz.przywroc_stan_listy(przed); }

    void redo() override
    {
        // Pushed after the step itself has run.
        if (zrobione) {
            zrobione = false;
            return;
        }
        formularz.przywroc_stan_listy(po);
    }

private:
    Form1 &formularz;
    StanListy przed;
    StanListy po;
    bool zrobione = true;
};

namespace {

// The spin boxes keep the undo of typed text for themselves while they have
// some; once they have none, the keys undo and redo the drink list.
class SkrotyPol : public QObject
{
public:
    SkrotyPol(QAction *cofnij, QAction *ponow, QObject *rodzic)
        : QObject(rodzic), cofnij(cofnij), ponow(ponow)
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

void Form1::przygotuj_cofanie()
{
    cofanie = new QUndoStack(this);

    akcja_cofnij = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")), QString(), this);
    akcja_cofnij->setObjectName(QStringLiteral("akcja_cofnij"));
    akcja_cofnij->setShortcuts(QKeySequence::Undo);
    akcja_ponow = new QAction(QIcon::fromTheme(QStringLiteral("edit-redo")), QString(), this);
    akcja_ponow->setObjectName(QStringLiteral("akcja_ponow"));
    akcja_ponow->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *akcja : {akcja_cofnij, akcja_ponow}) {
        akcja->setShortcutContext(Qt::WindowShortcut);
        akcja->setEnabled(false);
        addAction(akcja);
    }
    opisz(akcja_cofnij, QStringLiteral("&Cofnij"), QString());
    opisz(akcja_ponow, QStringLiteral("&Ponów"), QString());

    // Nothing is undone while a press is writing its table, whatever
    // reaches the actions meanwhile.
    connect(akcja_cofnij, &QAction::triggered, this, [this] {
        if (!pisanie_tabeli)
            cofanie->undo();
    });
    connect(akcja_ponow, &QAction::triggered, this, [this] {
        if (!pisanie_tabeli)
            cofanie->redo();
    });
    // The stack does not change while a table is written: nothing that
    // pushes to it or undoes can run then.
    connect(cofanie, &QUndoStack::canUndoChanged, akcja_cofnij, &QAction::setEnabled);
    connect(cofanie, &QUndoStack::canRedoChanged, akcja_ponow, &QAction::setEnabled);
    // The stack empties itself once more while the dialog is destroyed, so
    // these reach the actions alone, not the dialog.
    connect(cofanie, &QUndoStack::undoTextChanged, akcja_cofnij,
            [akcja = akcja_cofnij](const QString &co) { opisz(akcja, QStringLiteral("&Cofnij"), co); });
    connect(cofanie, &QUndoStack::redoTextChanged, akcja_ponow,
            [akcja = akcja_ponow](const QString &co) { opisz(akcja, QStringLiteral("&Ponów"), co); });

    auto *skroty = new SkrotyPol(akcja_cofnij, akcja_ponow, this);
    for (QAbstractSpinBox *pole : findChildren<QAbstractSpinBox *>())
        pole->installEventFilter(skroty);
    for (QLineEdit *pole : findChildren<QLineEdit *>())
        pole->installEventFilter(skroty);

    ui.textBrowser_napoje->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.textBrowser_napoje, &QWidget::customContextMenuRequested, this, &Form1::pokaz_menu_dziennika);
}

Form1::StanListy Form1::stan_listy() const
{
    StanListy stan;
    stan.lista = zapisz_liste();
    stan.dziennik = QTextDocumentFragment(ui.textBrowser_napoje->document());
    stan.start = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                 ui.spinBox_czas_min->value());
    stan.plan = porcje_planu;
    return stan;
}

void Form1::przywroc_stan_listy(const StanListy &stan)
{
    przywroc_liste(stan.lista);
    porcje_planu = stan.plan;
    // Put back as a fragment, not as HTML: the log keeps the font its view
    // has, as the lines appended by the adds do.
    ui.textBrowser_napoje->clear();
    if (!stan.dziennik.isEmpty())
        QTextCursor(ui.textBrowser_napoje->document()).insertFragment(stan.dziennik);
    QScrollBar *pasek = ui.textBrowser_napoje->verticalScrollBar();
    pasek->setValue(pasek->maximum());
    ustaw_poczatek(stan.start);
    lista_zmieniona();
}

bool Form1::zmien_liste(RodzajZmiany rodzaj, const std::function<void()> &zmiana, const QString &nazwa_zmiany)
{
    StanListy przed = stan_listy();
    zmiana();
    StanListy po = stan_listy();
    if (po == przed)
        return false;
    lista_zmieniona();
    QString nazwa = nazwa_zmiany;
    switch (rodzaj) {
    case RodzajZmiany::dodanie:
        // A refused drink leaves only the log's limit line to take back. An
        // allowance's portions go before the drink is added.
        nazwa = po.lista.napoje.size() + static_cast<std::size_t>(przed.plan) > przed.lista.napoje.size()
                    ? QStringLiteral("dodanie napoju nr %1").arg(po.lista.napoje.size())
                    : QStringLiteral("dodanie napoju ponad limit");
        break;
    case RodzajZmiany::kasowanie:
        nazwa = QStringLiteral("skasowanie wszystkich napojów");
        break;
    case RodzajZmiany::ile_mozna_wypic:
        nazwa = QStringLiteral("obliczenie, ile mogę wypić");
        break;
    case RodzajZmiany::w_tabeli:
        break;
    }
    cofanie->push(new ZmianaListy(*this, nazwa, std::move(przed), std::move(po)));
    return true;
}

void Form1::zapomnij_zmiany_listy()
{
    cofanie->clear();
}

void Form1::wstrzymaj_cofanie(bool wstrzymane)
{
    akcja_cofnij->setEnabled(!wstrzymane && cofanie->canUndo());
    akcja_ponow->setEnabled(!wstrzymane && cofanie->canRedo());
}

void Form1::pokaz_menu_dziennika(const QPoint &miejsce)
{
    const std::unique_ptr<QMenu> menu(ui.textBrowser_napoje->createStandardContextMenu(miejsce));
    QAction *pierwsza = menu->actions().value(0);
    menu->insertAction(pierwsza, akcja_cofnij);
    menu->insertAction(pierwsza, akcja_ponow);
    menu->insertSeparator(pierwsza);
    menu->exec(ui.textBrowser_napoje->viewport()->mapToGlobal(miejsce));
}
