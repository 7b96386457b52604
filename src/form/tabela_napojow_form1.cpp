#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

#include "form/data_wieczoru.h"
#include "form/dziennik_form1.h"
#include "form/form1.h"
#include "form/pole_dziesietne.h"
#include "form/raport_form1.h"
#include "model/napoj.h"
#include "model/tabela_napojow.h"

namespace {

// The editors of a cell: the fields of the form that describe a drink, with
// their ranges, so a value is typed there as it is into the form. A planned
// portion's row is drawn as a draft: in italics, in the colour of a field's
// placeholder text.
class EdycjaNapoju : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *opcje, const QModelIndex &indeks) const override
    {
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        if (!indeks.data(TabelaNapojow::rola_planu).toBool())
            return;
        opcje->font.setItalic(true);
        opcje->palette.setColor(QPalette::Text, opcje->palette.color(QPalette::PlaceholderText));
    }

public:
    QWidget *createEditor(QWidget *rodzic, const QStyleOptionViewItem &opcje,
                          const QModelIndex &indeks) const override
    {
        switch (indeks.column()) {
        case TabelaNapojow::kolumna_ilosc:
            return pole(rodzic, najmniejsza_ilosc, najwieksza_ilosc);
        case TabelaNapojow::kolumna_zawartosc: {
            auto *p = new QDoubleSpinBox(rodzic);
            p->setDecimals(miejsca_zawartosci);
            p->setRange(0, najwieksza_zawartosc);
            p->setSingleStep(0.1);
            p->setButtonSymbols(QAbstractSpinBox::NoButtons);
            przyjmuj_oba_separatory(p);
            return p;
        }
        case TabelaNapojow::kolumna_dzien:
            return pole(rodzic, 1, ostatni_dzien_imprezy);
        case TabelaNapojow::kolumna_godzina: {
            // Typed whole, "21:30" or "21.30", over the selected old time.
            auto *p = new QLineEdit(rodzic);
            p->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("\\d{0,2}([:.]\\d{0,2})?")), p));
            return p;
        }
        case TabelaNapojow::kolumna_picie:
            return pole(rodzic, najkrotsze_picie, najdluzsze_picie);
        case TabelaNapojow::kolumna_wchlanianie:
            return pole(rodzic, najkrotsze_wchlanianie, najdluzsze_wchlanianie);
        }
        return QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
    }

    void setEditorData(QWidget *edytor, const QModelIndex &indeks) const override
    {
        // The time starts from the text the cell shows; the number editors get their value through
        // the base class.
        if (auto *tekst = qobject_cast<QLineEdit *>(edytor);
            tekst && indeks.column() == TabelaNapojow::kolumna_godzina)
            tekst->setText(indeks.data(Qt::DisplayRole).toString());
        else
            QStyledItemDelegate::setEditorData(edytor, indeks);
    }

    void setModelData(QWidget *edytor, QAbstractItemModel *model, const QModelIndex &indeks) const override
    {
        // The time goes to the model as the typed text, not converted here.
        if (auto *tekst = qobject_cast<QLineEdit *>(edytor);
            tekst && indeks.column() == TabelaNapojow::kolumna_godzina)
            model->setData(indeks, tekst->text());
        else
            QStyledItemDelegate::setModelData(edytor, model, indeks);
    }

private:
    static QSpinBox *pole(QWidget *rodzic, int najmniej, int najwiecej)
    {
        auto *p = new QSpinBox(rodzic);
        p->setRange(najmniej, najwiecej);
        // The cells are narrow: the digits, not the arrows.
        p->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return p;
    }
};

// Every column at least as wide as its contents and heading, which a shared
// width would cut at large fonts (the table scrolls sideways then), and the
// width left over shared among them, so the columns stand evenly.
class KolumnyNaSzerokosc : public QObject
{
public:
    explicit KolumnyNaSzerokosc(QTableView *widok_) : QObject(widok_), widok(widok_)
    {
        // With fixed sections neither the user nor the header changes the widths that rozloz sets.
        widok->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The viewport is watched rather than the view, since it also narrows when a vertical
        // scroll bar appears.
        widok->viewport()->installEventFilter(this);
    }

    void rozloz()
    {
        QHeaderView *naglowek = widok->horizontalHeader();
        const int n = naglowek->count();
        // Without columns the divisions by n below would fail.
        if (n == 0)
            return;
        QList<int> szerokosci;
        int suma = 0;
        for (int k = 0; k < n; ++k) {
            // QTableView makes sizeHintForColumn protected while the base class has it public,
            // hence the cast; the virtual call still reaches the table's own version.
            szerokosci.append(qMax(static_cast<QAbstractItemView *>(widok)->sizeHintForColumn(k),
                                   naglowek->sectionSizeHint(k)));
            suma += szerokosci.back();
        }
        // Contents wider than the viewport leave nothing to share, and every column keeps its own
        // width.
        const int zapas = qMax(0, widok->viewport()->width() - suma);
        // The remainder goes one pixel each to the first columns, so the sum is exact: 17 spare
        // pixels over 7 columns give 2 to each and one more to the first three.
        for (int k = 0; k < n; ++k)
            naglowek->resizeSection(k, szerokosci[k] + zapas / n + (k < zapas % n ? 1 : 0));
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Resize)
            rozloz();
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QTableView *widok;
};

}  // namespace

void Form1::przygotuj_tabele_napojow()
{
    tabela_napojow = new TabelaNapojow(&wieczor_formularza, this);
    tabela_napojow->setObjectName(QStringLiteral("tabela_napojow"));
    QTableView *widok = ui.tableView_napoje;
    widok->setModel(tabela_napojow);
    widok->setItemDelegate(new EdycjaNapoju(widok));
    widok->verticalHeader()->hide();
    auto *kolumny = new KolumnyNaSzerokosc(widok);
    connect(tabela_napojow, &QAbstractItemModel::modelReset, kolumny, &KolumnyNaSzerokosc::rozloz);
    connect(tabela_napojow, &QAbstractItemModel::dataChanged, kolumny, &KolumnyNaSzerokosc::rozloz);
    widok->horizontalHeader()->setHighlightSections(false);
    widok->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    widok->setWordWrap(false);

    akcja_usun_napoj = new QAction(QIcon(QStringLiteral(":/new/prefix1/grafika/remove.png")),
                                   QStringLiteral("Usuń napój"), widok);
    akcja_usun_napoj->setObjectName(QStringLiteral("akcja_usun_napoj"));
    akcja_usun_napoj->setShortcut(QKeySequence::Delete);
    // Only while the table itself has the focus: in a cell's editor the key
    // deletes text.
    akcja_usun_napoj->setShortcutContext(Qt::WidgetShortcut);
    widok->addAction(akcja_usun_napoj);
    // The selected rows removed, as one step of undo.
    connect(akcja_usun_napoj, &QAction::triggered, this, [this] {
        if (wypisywanie->trwa())
            return;
        QList<int> wiersze;
        for (const QModelIndex &indeks : ui.tableView_napoje->selectionModel()->selectedIndexes()) {
            if (!wiersze.contains(indeks.row()))
                wiersze.append(indeks.row());
        }
        std::sort(wiersze.begin(), wiersze.end());
        const std::vector<ZapisNapoju> &stare = wieczor().napoje();
        std::vector<ZapisNapoju> pozostale;
        QStringList numery;
        for (std::size_t k = 0; k < stare.size(); ++k) {
            if (wiersze.contains(int(k)))
                numery.append(QString::number(k + 1));
            else
                pozostale.push_back(stare[k]);
        }
        if (numery.isEmpty())
            return;
        const QString nazwa =
            numery.size() == 1 ? QStringLiteral("usunięcie napoju nr ") + numery.front()
                               : QStringLiteral("usunięcie napojów nr ") + numery.join(QStringLiteral(", "));
        cofanie->zmien(
            CofanieListy::Rodzaj::w_tabeli, [&] { uloz_liste(std::move(pozostale)); }, nazwa);
    });

    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, [this](const QPoint &miejsce) {
        QMenu menu;
        akcja_usun_napoj->setEnabled(!wypisywanie->trwa() &&
                                     ui.tableView_napoje->selectionModel()->hasSelection());
        menu.addAction(akcja_usun_napoj);
        menu.addSeparator();
        menu.addAction(cofanie->akcja_cofnij());
        menu.addAction(cofanie->akcja_ponow());
        menu.exec(ui.tableView_napoje->viewport()->mapToGlobal(miejsce));
        akcja_usun_napoj->setEnabled(true);
    });
    // A cell changed in place, as one step of undo.
    connect(tabela_napojow, &TabelaNapojow::zmianaNapoju, this,
            [this](int wiersz, int kolumna, const ZapisNapoju &nowy) {
                // While a long table is written the list stays as the table has it.
                if (wypisywanie->trwa())
                    return;
                std::vector<ZapisNapoju> zapisy = wieczor().napoje();
                if (wiersz < 0 || std::size_t(wiersz) >= zapisy.size())
                    return;
                zapisy[std::size_t(wiersz)] = nowy;
                cofanie->zmien(
                    CofanieListy::Rodzaj::w_tabeli, [&] { uloz_liste(std::move(zapisy)); },
                    TabelaNapojow::opis_zmiany(kolumna, wiersz + 1));
            });
}

void Form1::uloz_liste(std::vector<ZapisNapoju> zapisy)
{
    // An emptied list sends the start fields back to where its party
    // started, as clearing it does.
    const int poczatek_imprezy = data_wieczoru->minuta_pol(minuta_pol(wieczor().poczatek()));
    // Drinks typed or changed by hand, the allowance's portions among them:
    // none is a plan any more.
    ZapisListy lista = lista_w_kolejnosci(std::move(zapisy));
    lista.dzien_1 = wieczor().kalendarz.dzien_1();
    wieczor_formularza.edytuj().przywroc(lista);
    ui.textBrowser_napoje->clear();
    pisz_dziennik(ui.textBrowser_napoje, wieczor(), 0);
    if (lista.napoje.empty())
        ustaw_poczatek(poczatek_imprezy);
    else
        ustaw_poczatek(data_wieczoru->minuta_pol(
            nastepny_poczatek(lista.napoje.back(), ui.spinBox_czas_kieliszki->value())));
}
