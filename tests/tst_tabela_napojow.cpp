// The drink table: a drink changed or removed in the table, by its model or
// with the keyboard, leaves the party that adding the remaining drinks in
// their order gives a fresh form; each change is one step of the undo
// history.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QGraphicsEffect>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "form/form1.h"
#include "form/przeliczanie.h"
#include "form/zakresy_form1.h"
#include "impreza_testowa.h"
#include "menu_testowe.h"
#include "model/plan_porcji.h"
#include "model/tabela_napojow.h"
#include "wieczor_testowy.h"

// Tests the drink table by comparison. A test fills a form with a short evening, changes or
// removes drinks through the table's model, its cell editors, the Delete key or the context menu,
// and records the form's state as strings. Most of them then replace `formularz` with a new form,
// add the expected drinks to it in order and compare the two records, so the expected results are
// computed by the form itself. The allowance, undo and results tests go through the steps on a
// single form instead. Widgets and models fetched earlier belong to the earlier form, so only
// copied values are carried across the replacement.
Q_DECLARE_METATYPE(ZapisNapoju)
Q_DECLARE_METATYPE(std::vector<ZapisNapoju>)

class TestTabelaNapojow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every data row as well as every plain test, so no
    // row sees the drinks or the undo history of another.
    void init();
    void cleanup();

    // Qt Test runs the private slots as tests and takes the rows for a test from the slot of the
    // same name ending in `_data`; renaming one of a pair without the other separates them.
    void wiersze_jak_lista();
    void kolumny_czytelne();
    void zakresy_jak_pola_formularza();
    void zakresy_edytorow_data();
    void zakresy_edytorow();
    void zmiana_jak_dodanie_od_nowa_data();
    void zmiana_jak_dodanie_od_nowa();
    void zmiana_z_klawiatury_data();
    void zmiana_z_klawiatury();
    void zla_wartosc_odrzucona_data();
    void zla_wartosc_odrzucona();
    void usuniecie_jak_dodanie_od_nowa_data();
    void usuniecie_jak_dodanie_od_nowa();
    void usuniecie_wszystkich_jak_kasowanie();
    void cofanie_i_ponowienie_data();
    void cofanie_i_ponowienie();
    void uwaga_w_wynikach();
    void plan_staje_sie_napojami();
    void plan_wyrozniony();

private:
    void nowy_formularz();
    // Looks the view up in the current form at each call, so it stays right after
    // nowy_formularz(). A pointer kept from an earlier call does not.
    QTableView *widok() { return widzet<QTableView>(*formularz, "tableView_napoje"); }
    void zaznacz(const QList<int> &wiersze);
    void w_menu_tabeli(const std::function<void(QMenu *)> &zrob);

    KatalogTestowy katalog;
    // Owned here and replaced in the middle of many tests by nowy_formularz(), which is why those
    // tests copy the state of the first form into strings before the second one exists.
    std::unique_ptr<Form1> formularz;
};

namespace {

// The evening most tests start from: beer at 18:00, vodka at 18:45 and a small beer at 19:00. Rows
// count from 0, so row 1 is the vodka, which the form calls drink number 2.
const std::vector<ZapisNapoju> wieczor{piwo, wodka, male_piwo};

// Takes the drink by value, so the shared constants keep their values: z(piwo, ...) with `ilosc`
// set to 50 gives a beer of 50 ml while `piwo` itself still has 500.
ZapisNapoju z(ZapisNapoju n, const std::function<void(ZapisNapoju &)> &zmiana)
{
    zmiana(n);
    return n;
}

// Replaces one drink in a copy of `wieczor` and leaves the order alone, even when the new start is
// earlier than that of the drinks before it. `wiersz` must be 0, 1 or 2, as the index is not
// checked.
std::vector<ZapisNapoju> wieczor_z(int wiersz, const ZapisNapoju &nowy)
{
    std::vector<ZapisNapoju> napoje = wieczor;
    napoje[std::size_t(wiersz)] = nowy;
    return napoje;
}

}  // namespace

void TestTabelaNapojow::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestTabelaNapojow::init()
{
    // If the window does not become active here, the check fails inside init() and Qt Test does
    // not run the test function for that row.
    nowy_formularz();
}

void TestTabelaNapojow::cleanup()
{
    koniec_imprezy(formularz);
}

void TestTabelaNapojow::nowy_formularz()
{
    // Replaces the form held in `formularz`; the tests call this a second time to get the form
    // they compare with.
    nowa_impreza(formularz);
    // Keys reach only the active window, and the table only when its page
    // is shown.
    formularz->show();
    // Becoming active takes time after show(), so the wait has to come before any key is sent or
    // any focus is set.
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
    widzet<QTabWidget>(*formularz, "tabWidget_2")
        ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_napoje"));
}

void TestTabelaNapojow::zaznacz(const QList<int> &wiersze)
{
    // Starts from an empty selection, because the Select flag below only adds rows. With {0, 2}
    // exactly the first and third rows end up selected, and the Rows flag widens each cell of
    // column 0 to its whole row.
    widok()->clearSelection();
    for (int w : wiersze)
        widok()->selectionModel()->select(widok()->model()->index(w, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TestTabelaNapojow::w_menu_tabeli(const std::function<void(QMenu *)> &zrob)
{
    // The menu is asked for on the viewport, the child widget in which a scrolling view receives
    // its mouse and context menu events.
    w_menu_kontekstowym(widok()->viewport(), zrob);
}

// One row a drink, with its number, values and start as the form shows them.
void TestTabelaNapojow::wiersze_jak_lista()
{
    dodaj(*formularz, wieczor);
    QAbstractItemModel *model = widok()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 7);
    QStringList naglowki;
    for (int k = 0; k < model->columnCount(); ++k)
        naglowki << model->headerData(k, Qt::Horizontal).toString();
    // The position of a heading is its column number, so this also fixes the order of the columns.
    QCOMPARE(naglowki, (QStringList{"Nr", "ml", "%", "Dzień", "Godz.", "Picie", "Wchł."}));
    QStringList wiersze;
    for (int w = 0; w < model->rowCount(); ++w) {
        QStringList komorki;
        // Without a role, data() gives the display text, which is what a user reads and not
        // necessarily what an editor gets.
        for (int k = 0; k < model->columnCount(); ++k)
            komorki << model->index(w, k).data().toString();
        wiersze << komorki.join(QLatin1Char(' '));
    }
    // Each row is joined into one string so that a failure shows the whole drink. The last one
    // reads: number 3, 330 ml, 4.5%, day 1, 19:00, 20 minutes of drinking, 60 of absorption. Days
    // count from 1, though the start is stored in minutes from midnight of day 1.
    QCOMPARE(wiersze,
             (QStringList{"1 500 5.6 1 18:00 45 45", "2 50 40 1 18:45 1 30", "3 330 4.5 1 19:00 20 60"}));
    // The number follows from the position in the list, so its column has to stay read-only while
    // the amount can be edited.
    QVERIFY(!(model->flags(model->index(0, TabelaNapojow::kolumna_numer)) & Qt::ItemIsEditable));
    QVERIFY(model->flags(model->index(0, TabelaNapojow::kolumna_ilosc)) & Qt::ItemIsEditable);
    // Every heading says in full what its column holds.
    for (int k = 0; k < model->columnCount(); ++k)
        QVERIFY(!model->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

// At the window's own size every heading and value is shown whole, and the
// columns fill the table's width.
void TestTabelaNapojow::kolumny_czytelne()
{
    // The second drink has long values in its cells: the largest amount, and a start of 99 * 1440
    // - 1 = 142559 minutes, which is day 99 at 23:59. The initializer gives absorption before
    // drinking time, the reverse of the table's columns.
    dodaj(*formularz, {piwo, {najwieksza_ilosc, 12.5f, 99 * 1440 - 1, 5999, najdluzsze_picie}});
    // Lets pending layout and resize events run, since the widths measured below are settled only
    // after them.
    QCoreApplication::processEvents();
    QTableView *tabela = widok();
    QHeaderView *naglowek = tabela->horizontalHeader();
    int suma = 0;
    for (int k = 0; k < naglowek->count(); ++k) {
        // QTableView makes sizeHintForColumn() protected while its base class has it public, hence
        // the cast; the call is virtual and still reaches the table's own version. The column
        // needs the wider of its cells' hint and its heading's.
        const int potrzebna = qMax(static_cast<QAbstractItemView *>(tabela)->sizeHintForColumn(k),
                                   naglowek->sectionSizeHint(k));
        QVERIFY2(
            naglowek->sectionSize(k) >= potrzebna,
            qPrintable(
                QStringLiteral("column %1: %2 < %3").arg(k).arg(naglowek->sectionSize(k)).arg(potrzebna)));
        suma += naglowek->sectionSize(k);
    }
    // The sum may exceed the viewport, when the table scrolls sideways, but must not fall short of
    // it and leave an empty strip.
    QVERIFY2(suma >= tabela->viewport()->width(), qPrintable(QString::number(suma)));
    QVERIFY(tabela->isVisible());
}

// A cell takes what the form's field of the same value takes.
void TestTabelaNapojow::zakresy_jak_pola_formularza()
{
    Form1 &f = *formularz;
    QCOMPARE(najmniejsza_ilosc, widzet<QSpinBox>(f, "spinBox_ilosc")->minimum());
    QCOMPARE(najwieksza_ilosc, widzet<QSpinBox>(f, "spinBox_ilosc")->maximum());
    QCOMPARE(najwieksza_zawartosc, widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->maximum());
    QCOMPARE(0.0, widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->minimum());
    QCOMPARE(miejsca_zawartosci, widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->decimals());
    QCOMPARE(ostatni_dzien_imprezy, widzet<QSpinBox>(f, "spinBox_czas_dzien")->maximum());
    QCOMPARE(najkrotsze_picie, widzet<QSpinBox>(f, "spinBox_dl_pic")->minimum());
    QCOMPARE(najdluzsze_picie, widzet<QSpinBox>(f, "spinBox_dl_pic")->maximum());
    // The longest absorption is the hour field at its maximum with 59 minutes beside it: 99 * 60 +
    // 59 = 5999 minutes.
    QCOMPARE(najdluzsze_wchlanianie, widzet<QSpinBox>(f, "spinBox_cz_wchl_godz")->maximum() * 60 + 59);

    // Every number field of the form has the table's range and decimals.
    int pola = 0;
    // The search covers all descendants of the form, so a number field added to any page is
    // checked without being listed here, provided its name has one of the two prefixes.
    for (QAbstractSpinBox *pole : f.findChildren<QAbstractSpinBox *>()) {
        const QString nazwa = pole->objectName();
        if (!nazwa.startsWith(QStringLiteral("spinBox_")) &&
            !nazwa.startsWith(QStringLiteral("doubleSpinBox_")))
            continue;
        ++pola;
        const auto p =
            std::find_if(pola_zakresow.begin(), pola_zakresow.end(),
                         [&nazwa](const PoleZakresu &x) { return nazwa == QLatin1String(x.nazwa); });
        // Must come before `p` is dereferenced below: a field with no entry in `pola_zakresow`
        // leaves `p` at the end. Adding a field to the form therefore means adding its range too.
        QVERIFY2(p != pola_zakresow.end(), qPrintable(nazwa));
        const Zakres &zakres_pola = zakres(p->wielkosc);
        if (auto *calkowite = qobject_cast<QSpinBox *>(pole)) {
            QCOMPARE(double(calkowite->minimum()), zakres_pola.najmniej);
            QCOMPARE(double(calkowite->maximum()), zakres_pola.najwiecej);
            // A whole-number field has no decimals of its own to compare, so its range has to
            // declare none.
            QCOMPARE(zakres_pola.miejsca, 0);
        } else {
            auto *dziesietne = qobject_cast<QDoubleSpinBox *>(pole);
            QVERIFY2(dziesietne, qPrintable(nazwa));
            QCOMPARE(dziesietne->minimum(), zakres_pola.najmniej);
            QCOMPARE(dziesietne->maximum(), zakres_pola.najwiecej);
            QCOMPARE(dziesietne->decimals(), zakres_pola.miejsca);
        }
    }
    // The loop finds fields without an entry; this count finds the opposite, an entry whose field
    // has been removed or renamed.
    QCOMPARE(pola, int(pola_zakresow.size()));

    // The two absorption fields together reach from half an hour to the
    // table's longest absorption.
    const Zakres &wchlanianie = zakres(Wielkosc::wchlanianie);
    QCOMPARE(double(widzet<QSpinBox>(f, "spinBox_cz_wchl_godz")->maximum() * 60 + 59), wchlanianie.najwiecej);
    QCOMPARE(wchlanianie.najmniej, 30.0);
}

void TestTabelaNapojow::zakresy_edytorow_data()
{
    // Both enums travel as int, a type Qt Test already knows, so they need no metatype
    // declaration. The test turns `wielkosc` back into the enum.
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("wielkosc");

    using T = TabelaNapojow;
    // The number and hour columns have no row here; the other five each have a numeric range to
    // compare.
    QTest::newRow("ilość") << int(T::kolumna_ilosc) << int(Wielkosc::ilosc);
    QTest::newRow("zawartość") << int(T::kolumna_zawartosc) << int(Wielkosc::zawartosc);
    QTest::newRow("dzień") << int(T::kolumna_dzien) << int(Wielkosc::dzien);
    QTest::newRow("picie") << int(T::kolumna_picie) << int(Wielkosc::dl_picia);
    QTest::newRow("wchłanianie") << int(T::kolumna_wchlanianie) << int(Wielkosc::wchlanianie);
}

// The cell's editor is given the table's range, as the form's field is.
void TestTabelaNapojow::zakresy_edytorow()
{
    QFETCH(int, kolumna);
    QFETCH(int, wielkosc);

    dodaj(*formularz, wieczor);
    QTableView *tabela = widok();
    // F2 goes to the widget it is sent to and opens the editor of the current cell, so both the
    // focus and the current index are set first.
    tabela->setFocus();
    tabela->setCurrentIndex(tabela->model()->index(1, kolumna));
    QTest::keyClick(tabela, Qt::Key_F2);
    auto *edytor = qobject_cast<QAbstractSpinBox *>(QApplication::focusWidget());
    // The focus could also be in a spin box of the form itself; being a descendant of the table
    // shows that this one is the cell's editor. The null test has to stand first.
    QVERIFY(edytor && tabela->isAncestorOf(edytor));
    const Zakres &z = zakres(Wielkosc(wielkosc));
    if (auto *calkowite = qobject_cast<QSpinBox *>(edytor)) {
        QCOMPARE(double(calkowite->minimum()), z.najmniej);
        QCOMPARE(double(calkowite->maximum()), z.najwiecej);
    } else {
        auto *dziesietne = qobject_cast<QDoubleSpinBox *>(edytor);
        QVERIFY(dziesietne);
        QCOMPARE(dziesietne->minimum(), z.najmniej);
        QCOMPARE(dziesietne->maximum(), z.najwiecej);
        QCOMPARE(dziesietne->decimals(), z.miejsca);
    }
    // Escape closes the editor without handing a value over, so the drink stays as it was.
    QTest::keyClick(edytor, Qt::Key_Escape);
}

void TestTabelaNapojow::zmiana_jak_dodanie_od_nowa_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QVariant>("wartosc");
    QTest::addColumn<std::vector<ZapisNapoju>>("oczekiwane");

    using T = TabelaNapojow;
    // Values come as text, numbers and times across these rows, because setData() takes a QVariant
    // and each form has to lead to the same stored drink.
    QTest::newRow("ilość pierwszego") << 0 << int(T::kolumna_ilosc) << QVariant(QStringLiteral("50"))
                                      << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.ilosc = 50; }));
    QTest::newRow("ilość liczbą") << 1 << int(T::kolumna_ilosc) << QVariant(100)
                                  << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.ilosc = 100; }));
    QTest::newRow("ostatni na kieliszek") << 2 << int(T::kolumna_ilosc) << QVariant(QStringLiteral("40"))
                                          << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.ilosc = 40; }));
    QTest::newRow("zawartość z przecinkiem")
        << 1 << int(T::kolumna_zawartosc) << QVariant(QStringLiteral("12,5"))
        << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.zawartosc = 12.5f; }));
    // The spaces around the number are deliberate input: they have to be ignored, and the dot
    // accepted just as the comma is in the row above.
    QTest::newRow("zawartość z kropką")
        << 1 << int(T::kolumna_zawartosc) << QVariant(QStringLiteral(" 37.5 "))
        << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.zawartosc = 37.5f; }));
    // 4.56 has to become 4.6, the one decimal the form's field would keep. Storing the raw value
    // would make the state differ from that of the fresh form.
    QTest::newRow("zawartość zaokrąglona jak w polu")
        << 2 << int(T::kolumna_zawartosc) << QVariant(4.56)
        << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.zawartosc = 4.6f; }));
    // Only the day changes and the hour stays: 1440 minutes for the one full day before day 2,
    // plus 1140 for 19:00.
    QTest::newRow("dzień") << 2 << int(T::kolumna_dzien) << QVariant(QStringLiteral("2"))
                           << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.poczatek = 1440 + 1140; }));
    // 17:05 is minute 1025, before the first drink's 1080, yet the drink stays third in the
    // expected list: the list keeps the order of adding, not of time. The party's start has to
    // move back nevertheless, which the comparison of states covers.
    QTest::newRow("godzina przed pierwszym")
        << 2 << int(T::kolumna_godzina) << QVariant(QStringLiteral("17:05"))
        << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.poczatek = 17 * 60 + 5; }));
    // A QTime is accepted as well as text: 18:20 is 18 * 60 + 20 = 1100.
    QTest::newRow("godzina jako czas") << 0 << int(T::kolumna_godzina) << QVariant(QTime(18, 20))
                                       << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.poczatek = 1100; }));
    QTest::newRow("picie ostatniego") << 2 << int(T::kolumna_picie) << QVariant(QStringLiteral("90"))
                                      << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.dl_picia = 90; }));
    QTest::newRow("wchłanianie") << 0 << int(T::kolumna_wchlanianie) << QVariant(QStringLiteral("150"))
                                 << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.czas_wchlaniania = 150; }));
}

// Compared with a fresh form that had the changed drinks added in order:
// the drinks, the party's start and end, the start fields, the log, and the
// table a press of "Oblicz" gives then.
void TestTabelaNapojow::zmiana_jak_dodanie_od_nowa()
{
    QFETCH(int, wiersz);
    QFETCH(int, kolumna);
    QFETCH(QVariant, wartosc);
    QFETCH(std::vector<ZapisNapoju>, oczekiwane);

    dodaj(*formularz, wieczor);
    QAbstractItemModel *model = widok()->model();
    QVERIFY(model->setData(model->index(wiersz, kolumna), wartosc));
    // Copied before the new form replaces this one, and before "Oblicz" is pressed, so that both
    // forms are read at the same point in the same sequence of actions.
    const QStringList po_zmianie = stan_imprezy(*formularz);
    const QString tabela = tabela_po_obliczeniu(*formularz);

    nowy_formularz();
    dodaj(*formularz, oczekiwane);
    QCOMPARE(po_zmianie, stan_imprezy(*formularz));
    QCOMPARE(tabela, tabela_po_obliczeniu(*formularz));
}

void TestTabelaNapojow::zmiana_z_klawiatury_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<std::vector<ZapisNapoju>>("oczekiwane");

    using T = TabelaNapojow;
    QTest::newRow("ilość") << 0 << int(T::kolumna_ilosc) << "50"
                           << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.ilosc = 50; }));
    QTest::newRow("zawartość z przecinkiem")
        << 1 << int(T::kolumna_zawartosc) << "12,5"
        << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.zawartosc = 12.5f; }));
    QTest::newRow("zawartość z kropką")
        << 1 << int(T::kolumna_zawartosc) << "12.5"
        << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.zawartosc = 12.5f; }));
    // Day 3 has two full days before it, so the vodka moves to 2 * 1440 + 1125 = 4005 and keeps
    // its 18:45.
    QTest::newRow("dzień") << 1 << int(T::kolumna_dzien) << "3"
                           << wieczor_z(1, z(wodka, [](ZapisNapoju &n) { n.poczatek = 2 * 1440 + 1125; }));
    QTest::newRow("godzina") << 2 << int(T::kolumna_godzina) << "21:30"
                             << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.poczatek = 21 * 60 + 30; }));
    QTest::newRow("picie") << 2 << int(T::kolumna_picie) << "15"
                           << wieczor_z(2, z(male_piwo, [](ZapisNapoju &n) { n.dl_picia = 15; }));
    // Less than half an hour the form's absorption fields never show: the
    // editor keeps the old value.
    QTest::newRow("wchłanianie 0") << 0 << int(T::kolumna_wchlanianie) << "0" << wieczor;
    // 29 and 30 stand on the two sides of the lower limit: the first has to leave the evening
    // unchanged, the second has to be stored.
    QTest::newRow("wchłanianie 29") << 0 << int(T::kolumna_wchlanianie) << "29" << wieczor;
    QTest::newRow("wchłanianie 30") << 0 << int(T::kolumna_wchlanianie) << "30"
                                    << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.czas_wchlaniania = 30; }));
    QTest::newRow("wchłanianie najdłuższe")
        << 0 << int(T::kolumna_wchlanianie) << "5999"
        << wieczor_z(0, z(piwo, [](ZapisNapoju &n) { n.czas_wchlaniania = 5999; }));
}

// F2 on a cell, a value typed over the old one, Enter.
void TestTabelaNapojow::zmiana_z_klawiatury()
{
    QFETCH(int, wiersz);
    QFETCH(int, kolumna);
    QFETCH(QString, klawisze);
    QFETCH(std::vector<ZapisNapoju>, oczekiwane);

    dodaj(*formularz, wieczor);
    QTableView *tabela = widok();
    tabela->setFocus();
    tabela->setCurrentIndex(tabela->model()->index(wiersz, kolumna));
    QTest::keyClick(tabela, Qt::Key_F2);
    QWidget *edytor = QApplication::focusWidget();
    // Without the second condition a table that ignored F2 would pass as its own editor, since it
    // still has the focus.
    QVERIFY(edytor && edytor != tabela && tabela->isAncestorOf(edytor));
    // Selects the old text so that the keys replace it; otherwise "50" could be inserted into the
    // 500 already there.
    QTest::keyClick(edytor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edytor, klawisze);
    QTest::keyClick(edytor, Qt::Key_Return);
    // The editor hands its value over once the event loop is back.
    QTRY_COMPARE(QApplication::focusWidget(), tabela);
    // Read only after the focus is back in the table, as the new value may not have reached the
    // evening before then.
    const QStringList po_zmianie = stan_imprezy(*formularz);

    nowy_formularz();
    dodaj(*formularz, oczekiwane);
    QCOMPARE(po_zmianie, stan_imprezy(*formularz));
}

void TestTabelaNapojow::zla_wartosc_odrzucona_data()
{
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QVariant>("wartosc");

    using T = TabelaNapojow;
    // Most numeric rows lie just outside a limit, such as 0 and 10001 for an amount of 1 to 10000,
    // so a limit moved by one is noticed.
    QTest::newRow("ilość zero") << int(T::kolumna_ilosc) << QVariant(0);
    QTest::newRow("ilość ponad pole") << int(T::kolumna_ilosc) << QVariant(10001);
    QTest::newRow("ilość ułamkowa") << int(T::kolumna_ilosc) << QVariant(QStringLiteral("2,5"));
    QTest::newRow("ilość słowem") << int(T::kolumna_ilosc) << QVariant(QStringLiteral("dużo"));
    QTest::newRow("zawartość ujemna") << int(T::kolumna_zawartosc) << QVariant(-0.5);
    QTest::newRow("zawartość ponad 100") << int(T::kolumna_zawartosc) << QVariant(QStringLiteral("100,1"));
    QTest::newRow("zawartość pusta") << int(T::kolumna_zawartosc) << QVariant(QString());
    QTest::newRow("zawartość nieskończona") << int(T::kolumna_zawartosc) << QVariant(qInf());
    QTest::newRow("dzień zero") << int(T::kolumna_dzien) << QVariant(0);
    QTest::newRow("dzień 100") << int(T::kolumna_dzien) << QVariant(100);
    // One minute past the last valid time, 23:59. It must be refused rather than carried over into
    // the next day.
    QTest::newRow("godzina 24:00") << int(T::kolumna_godzina) << QVariant(QStringLiteral("24:00"));
    QTest::newRow("godzina bez minut") << int(T::kolumna_godzina) << QVariant(QStringLiteral("18"));
    QTest::newRow("picie zero") << int(T::kolumna_picie) << QVariant(0);
    QTest::newRow("picie ponad pole") << int(T::kolumna_picie) << QVariant(2001);
    QTest::newRow("wchłanianie ujemne") << int(T::kolumna_wchlanianie) << QVariant(-1);
    QTest::newRow("wchłanianie 0") << int(T::kolumna_wchlanianie) << QVariant(0);
    QTest::newRow("wchłanianie 29") << int(T::kolumna_wchlanianie) << QVariant(29);
    // 99 * 60 + 60 = 6000, one minute above the 5999 the two fields can show together.
    QTest::newRow("wchłanianie ponad pola") << int(T::kolumna_wchlanianie) << QVariant(99 * 60 + 60);
    // The test writes to row 1, whose number already is 2, so the refusal has to come from the
    // column and not from the value.
    QTest::newRow("numer") << int(T::kolumna_numer) << QVariant(2);
}

// A value the form's field would not take changes nothing and is no step.
void TestTabelaNapojow::zla_wartosc_odrzucona()
{
    QFETCH(int, kolumna);
    QFETCH(QVariant, wartosc);

    dodaj(*formularz, wieczor);
    const QStringList przed = stan_imprezy(*formularz);
    auto *cofnij = formularz->findChild<QAction *>("akcja_cofnij");
    // The action's text names the latest step, so a step recorded for a refused value would show
    // up as a different text even if the drinks were the same.
    const QString krok = cofnij->text();
    QAbstractItemModel *model = widok()->model();
    QVERIFY(!model->setData(model->index(1, kolumna), wartosc));
    QCOMPARE(stan_imprezy(*formularz), przed);
    QCOMPARE(cofnij->text(), krok);
}

void TestTabelaNapojow::usuniecie_jak_dodanie_od_nowa_data()
{
    QTest::addColumn<QList<int>>("wiersze");
    QTest::addColumn<bool>("z_menu");
    QTest::addColumn<std::vector<ZapisNapoju>>("oczekiwane");

    // Each selection is removed both ways, which gives eight rows with the same expected lists for
    // the key and for the menu.
    for (const bool z_menu : {false, true}) {
        const char *jak = z_menu ? "menu" : "Delete";
        QTest::addRow("%s: pierwszy", jak)
            << QList<int>{0} << z_menu << std::vector<ZapisNapoju>{wodka, male_piwo};
        QTest::addRow("%s: środkowy", jak)
            << QList<int>{1} << z_menu << std::vector<ZapisNapoju>{piwo, male_piwo};
        // The glass is last then: its pause moves the start fields on.
        QTest::addRow("%s: ostatni", jak) << QList<int>{2} << z_menu << std::vector<ZapisNapoju>{piwo, wodka};
        // The rows are not adjacent on purpose: once the first is removed, the third has moved up
        // by one, so removing by the old indexes one after another would hit the wrong drink.
        QTest::addRow("%s: dwa", jak) << QList<int>{0, 2} << z_menu << std::vector<ZapisNapoju>{wodka};
    }
}

void TestTabelaNapojow::usuniecie_jak_dodanie_od_nowa()
{
    QFETCH(QList<int>, wiersze);
    QFETCH(bool, z_menu);
    QFETCH(std::vector<ZapisNapoju>, oczekiwane);

    dodaj(*formularz, wieczor);
    zaznacz(wiersze);
    if (z_menu) {
        // The callback works while the menu is open. It finds the action by its visible text, so a
        // change of that label has to be made here too.
        w_menu_tabeli([](QMenu *menu) {
            QAction *usun = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->text() == QStringLiteral("Usuń napój"))
                    usun = a;
            }
            QVERIFY(usun && usun->isEnabled());
            usun->trigger();
        });
    } else {
        // The key acts on the selection of the focused table; zaznacz() sets the selection but not
        // the focus.
        widok()->setFocus();
        QTest::keyClick(widok(), Qt::Key_Delete);
    }
    const QStringList po_usunieciu = stan_imprezy(*formularz);
    QCOMPARE(widok()->model()->rowCount(), int(oczekiwane.size()));
    // Comes after the state was read, because pressing "Oblicz" writes to the form's results.
    const QString tabela = tabela_po_obliczeniu(*formularz);

    nowy_formularz();
    dodaj(*formularz, oczekiwane);
    QCOMPARE(po_usunieciu, stan_imprezy(*formularz));
    QCOMPARE(tabela, tabela_po_obliczeniu(*formularz));
}

// The last drinks removed leave what "Kasuj wszystkie napoje" leaves.
void TestTabelaNapojow::usuniecie_wszystkich_jak_kasowanie()
{
    dodaj(*formularz, wieczor);
    widok()->selectAll();
    widok()->setFocus();
    QTest::keyClick(widok(), Qt::Key_Delete);
    const QStringList po_usunieciu = stan_imprezy(*formularz);
    QCOMPARE(widok()->model()->rowCount(), 0);

    nowy_formularz();
    dodaj(*formularz, wieczor);
    // The reference is a form that had the same drinks and was cleared with the button, not an
    // untouched one, so whatever the button leaves behind is expected here as well.
    kliknij(*formularz, "pushButton_kasuj");
    QCOMPARE(po_usunieciu, stan_imprezy(*formularz));
}

void TestTabelaNapojow::cofanie_i_ponowienie_data()
{
    // `zmiana` is a key the test compares with in its chain of conditions. A key without a branch
    // there falls into the last one and removes two drinks, so a new kind of change needs its own
    // branch.
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("nazwa");

    QTest::newRow("ilość") << "ilosc"
                           << "zmiana ilości napoju nr 2";
    QTest::newRow("zawartość") << "zawartosc"
                               << "zmiana zawartości alkoholu napoju nr 2";
    QTest::newRow("godzina") << "godzina"
                             << "zmiana początku picia napoju nr 2";
    QTest::newRow("picie") << "picie"
                           << "zmiana długości picia napoju nr 2";
    QTest::newRow("wchłanianie") << "wchlanianie"
                                 << "zmiana czasu wchłaniania napoju nr 2";
    QTest::newRow("usunięcie jednego") << "usun 1"
                                       << "usunięcie napoju nr 2";
    // The step names the drinks by the numbers shown in the table: rows 1 and 2 are drinks 2 and
    // 3.
    QTest::newRow("usunięcie dwóch") << "usun 2"
                                     << "usunięcie napojów nr 2, 3";
}

// Undo gives back the party from before the step, redo the one after it,
// and the log's menu names the step.
void TestTabelaNapojow::cofanie_i_ponowienie()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, nazwa);

    dodaj(*formularz, wieczor);
    const QStringList przed = stan_imprezy(*formularz);
    QAbstractItemModel *model = widok()->model();
    using T = TabelaNapojow;
    if (zmiana == "ilosc")
        QVERIFY(model->setData(model->index(1, T::kolumna_ilosc), 60));
    else if (zmiana == "zawartosc")
        QVERIFY(model->setData(model->index(1, T::kolumna_zawartosc), QStringLiteral("45,0")));
    else if (zmiana == "godzina")
        QVERIFY(model->setData(model->index(1, T::kolumna_godzina), QStringLiteral("17:00")));
    else if (zmiana == "picie")
        QVERIFY(model->setData(model->index(1, T::kolumna_picie), 10));
    else if (zmiana == "wchlanianie")
        QVERIFY(model->setData(model->index(1, T::kolumna_wchlanianie), 35));
    else {
        zaznacz(zmiana == "usun 1" ? QList<int>{1} : QList<int>{1, 2});
        widok()->setFocus();
        QTest::keyClick(widok(), Qt::Key_Delete);
    }
    const QStringList po = stan_imprezy(*formularz);
    // Guards the comparisons below: if the change had done nothing, undo and redo would seem to
    // work without doing anything.
    QVERIFY(po != przed);
    auto *cofnij = formularz->findChild<QAction *>("akcja_cofnij");
    auto *ponow = formularz->findChild<QAction *>("akcja_ponow");
    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: ") + nazwa);

    QTest::keyClick(widok(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stan_imprezy(*formularz), przed);
    QCOMPARE(widok()->model()->rowCount(), 3);
    // Each drink added is a step of its own, so once the change is undone the next step to undo is
    // the adding of the third drink.
    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: dodanie napoju nr 3"));
    QCOMPARE(ponow->text(), QStringLiteral("&Ponów: ") + nazwa);

    QTest::keyClick(widok(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(stan_imprezy(*formularz), po);
    // Ties the model to the evening it shows: the rows must follow the redo and not only the
    // form's other fields.
    QCOMPARE(widok()->model()->rowCount(), int(formularz->wieczor().zapis().napoje.size()));
    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: ") + nazwa);
}

// The results view keeps its table when the list changes, with the banner
// over it that says it is of the list before, and its rows greyed; the next
// press writes a table of the new list without either.
void TestTabelaNapojow::uwaga_w_wynikach()
{
    const QString uwaga = QStringLiteral("Tabela dotyczy poprzednich danych – kliknij „Oblicz”");
    auto *wynik = widzet<QTextBrowser>(*formularz, "textBrowser_wynik");
    auto *baner = widzet<QLabel>(*formularz, "label_nieaktualna_tabela");
    // The recalculation finishes after the change has returned, and its signal tells when the
    // banner and the greying can be checked.
    QSignalSpy przeliczenia(widzet<Przeliczanie>(*formularz, "przeliczanie"), &Przeliczanie::przeliczono);
    const auto po_przeliczeniu = [&] {
        // wait() accepts only a signal sent while it is waiting, so it has to be called straight
        // after a change, with no event loop run in between.
        QVERIFY(przeliczenia.wait());
        przeliczenia.clear();
    };
    const auto szare = [&] {
        const QGraphicsEffect *efekt = wynik->viewport()->graphicsEffect();
        // The effect may be absent or merely switched off; both count as not greyed.
        return efekt && efekt->isEnabled();
    };
    QAbstractItemModel *model = widok()->model();

    dodaj(*formularz, wieczor);
    // Nothing to say of a view without a table.
    QVERIFY(model->setData(model->index(0, TabelaNapojow::kolumna_ilosc), 400));
    po_przeliczeniu();
    QVERIFY(baner->isHidden());
    QVERIFY(!szare());

    const QString tabela = tabela_po_obliczeniu(*formularz);
    // The whole text of the view is kept as well as the table, to show later that a change to the
    // list leaves every word of it in place.
    const QString tekst = wynik->toPlainText();
    QVERIFY(baner->isHidden());
    QVERIFY(model->setData(model->index(0, TabelaNapojow::kolumna_ilosc), 300));
    po_przeliczeniu();
    QCOMPARE(wynik->toPlainText(), tekst);
    QVERIFY(!baner->isHidden());
    // The label's text is read as HTML and reduced to plain text, so its markup can change without
    // breaking the test.
    QCOMPARE(QTextDocumentFragment::fromHtml(baner->text()).toPlainText(), uwaga);
    QVERIFY(szare());
    // A second change while the banner is already up: the notice has to stay, and the old text
    // with it.
    zaznacz({1});
    widok()->setFocus();
    QTest::keyClick(widok(), Qt::Key_Delete);
    po_przeliczeniu();
    QCOMPARE(wynik->toPlainText(), tekst);
    QVERIFY(!baner->isHidden());

    const QString nowa = tabela_po_obliczeniu(*formularz);
    QVERIFY(baner->isHidden());
    QVERIFY(!szare());
    QVERIFY(!wynik->toPlainText().contains(uwaga));
    // The first beer now has 300 ml and the vodka is gone, so an equal table would mean the press
    // had not computed anew.
    QVERIFY(nowa != tabela);
}

// A portion of the allowance's answer changed in the table is a drink of the
// evening, and so are the portions beside it: a drink added afterwards keeps
// them, as a fresh form keeps drinks added with the button.
void TestTabelaNapojow::plan_staje_sie_napojami()
{
    dodaj(*formularz, piwo);
    // The time to be sober by is on day 2, at 6 o'clock. Page 1 of the tabs makes "Oblicz" look
    // for an allowance, and page 0 is put back before the drinks are worked on again.
    widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->setValue(2);
    widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->setValue(6);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(0);
    // One drink is the beer, so more than two means at least two portions: the one to change and
    // one beside it that has to change its kind too.
    QVERIFY(formularz->wieczor().liczba_napojow() > 2);
    QAbstractItemModel *model = widok()->model();
    QVERIFY(model->index(1, 0).data(TabelaNapojow::rola_planu).toBool());
    // Changes row 1 alone, the first portion after the beer; the loop that follows expects the
    // plan mark to be gone from all the rows.
    QVERIFY(model->setData(model->index(1, TabelaNapojow::kolumna_picie), 7));
    for (int k = 0; k < model->rowCount(); ++k)
        QVERIFY(!model->index(k, 0).data(TabelaNapojow::rola_planu).toBool());
    QCOMPARE(formularz->wieczor().porcje_planu(), 0);
    // Taken after the change, so the former portions are in it as ordinary drinks and can be added
    // to the fresh form one by one.
    const std::vector<ZapisNapoju> zapisy = formularz->wieczor().zapis().napoje;
    dodaj(*formularz, male_piwo);
    const QStringList po_dodaniu = stan_imprezy(*formularz);
    // Exactly one more than before: had the portions still counted as a plan, adding a drink would
    // have dropped them, as plan_wyrozniony() shows.
    QCOMPARE(formularz->wieczor().liczba_napojow(), int(zapisy.size()) + 1);

    nowy_formularz();
    dodaj(*formularz, zapisy);
    dodaj(*formularz, male_piwo);
    QCOMPARE(stan_imprezy(*formularz), po_dodaniu);
}

namespace {

// Which rows the table marks as the plan's, by what it shows and tells,
// each cell of a row alike.
void sprawdz_plan(const QAbstractItemModel *model, const QList<int> &oczekiwany)
{
    QList<int> plan;
    for (int k = 0; k < model->rowCount(); ++k) {
        // The first cell decides for the row, and the inner loop then holds the other columns to
        // the same answer.
        const bool planowany = model->index(k, 0).data(TabelaNapojow::rola_planu).toBool();
        const QString numer = QString::number(k + 1);
        // The second row reads "2 (plan)" if it is a portion and plain "2" if it is a drink, so
        // the number keeps counting through both kinds.
        QCOMPARE(model->index(k, TabelaNapojow::kolumna_numer).data().toString(),
                 planowany ? numer + QStringLiteral(" (plan)") : numer);
        for (int kolumna = 0; kolumna < model->columnCount(); ++kolumna) {
            const QModelIndex indeks = model->index(k, kolumna);
            QCOMPARE(indeks.data(TabelaNapojow::rola_planu).toBool(), planowany);
            // An ordinary drink must have an empty tooltip, so a hint left over from a former plan
            // fails too.
            QCOMPARE(indeks.data(Qt::ToolTipRole).toString(), planowany ? podpowiedz_planu() : QString());
        }
        if (planowany)
            plan << k;
    }
    QCOMPARE(plan, oczekiwany);
}

}  // namespace

// The portions of an allowance answer are rows of their own kind: the
// number says "plan", every cell tells what it is; undo and redo keep them
// so, and a drink added with the button drops them, as it drops the plan.
void TestTabelaNapojow::plan_wyrozniony()
{
    dodaj(*formularz, piwo);
    QAbstractItemModel *model = widok()->model();
    sprawdz_plan(model, QList<int>());
    widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->setValue(2);
    widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->setValue(6);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(0);
    const int n = formularz->wieczor().liczba_napojow();
    QVERIFY(n > 2);
    QList<int> plan;
    // Every row but the beer is expected in the plan: with n = 4 that is rows 1, 2 and 3.
    for (int k = 1; k < n; ++k)
        plan << k;
    sprawdz_plan(model, plan);

    widzet<QAction>(*formularz, "akcja_cofnij")->trigger();
    // The whole answer is one step, so a single undo removes all its portions and leaves the beer
    // alone.
    QCOMPARE(model->rowCount(), 1);
    sprawdz_plan(model, QList<int>());
    widzet<QAction>(*formularz, "akcja_ponow")->trigger();
    QCOMPARE(model->rowCount(), n);
    // The kind of each row has to come back with the redo, not only the number of rows.
    sprawdz_plan(model, plan);

    dodaj(*formularz, male_piwo);
    // The beer and the drink just added. Unlike in plan_staje_sie_napojami(), no portion was
    // edited first, so all of them are still the plan and go.
    QCOMPARE(model->rowCount(), 2);
    sprawdz_plan(model, QList<int>());
}

// Provides main() with the application object the widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestTabelaNapojow)
#include "tst_tabela_napojow.moc"
