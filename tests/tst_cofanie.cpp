/*
 * Drives a Form1 window with simulated clicks and key presses, then reads back the evening's list,
 * the input fields and the log. Step strings pass through wykonaj, which turns each letter into a
 * click or a shortcut on the current form. The main check is by equivalence: a sequence with
 * undone steps runs on one form, a shorter sequence without them runs on a fresh one, and the
 * texts taken from both must match. The first form's texts have to be collected before the form is
 * replaced. Other tests check which widget gets a shortcut first, the log's lines and the log's
 * context menu.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "menu_testowe.h"
#include "model/napoj.h"

// Undo and redo of the drink list, driven through the window as a user does:
// the buttons, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, and the drinks log's menu.
//
// A sequence of steps is written one letter a step:
//   d  "Dodaj ten napój"          k  "Kasuj wszystkie napoje"
//   i  "Oblicz" on the "Oblicz ile mogę wypić" page
//   =  "Oblicz" on the "Oblicz promile" page
//   <  Ctrl+Z    >  Ctrl+Shift+Z    y  Ctrl+Y
class TestCofanie : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around every test function and every
    // data row, so no row sees the drinks of another.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void jak_bez_cofnietych_krokow_data();
    void jak_bez_cofnietych_krokow();
    void skroty_w_polach_data();
    void skroty_w_polach();
    void dziennik_po_cofnieciu_data();
    void dziennik_po_cofnieciu();
    void plan_zabiera_tylko_swoje_linie();
    void menu_dziennika_data();
    void menu_dziennika();
    void cofniecie_z_menu();

private:
    void nowy_formularz();
    void wykonaj(const QString &kroki);
    void kliknij(const char *przycisk);
    void nacisnij(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory);
    // The log must stay the last entry: dziennik_po_cofnieciu cuts off the last one to compare the
    // rest.
    QStringList stan_listy() const;
    QString tabela_po_obliczeniu();
    void w_menu_dziennika(const std::function<void(QMenu *)> &zrob);

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestCofanie::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestCofanie::init()
{
    nowy_formularz();
}

void TestCofanie::cleanup()
{
    koniec_imprezy(formularz);
}

// Runs before each row and again in the middle of the comparing tests. Both runs of a comparison
// therefore start with the same time fields, which matters because the planned portions depend on
// them.
void TestCofanie::nowy_formularz()
{
    nowa_impreza(formularz);
    // Shortcuts reach only the active window.
    formularz->show();
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
    // Sober by day 2, 6:00: the allowance has room for a few portions.
    widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->setValue(2);
    widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->setValue(6);
}

void TestCofanie::kliknij(const char *przycisk)
{
    // The button is looked up by object name. A name that doesn't exist gives null, which QVERIFY
    // reports as a failure before mouseClick could use it.
    auto *p = formularz->findChild<QPushButton *>(przycisk);
    QVERIFY(p);
    QTest::mouseClick(p, Qt::LeftButton);
}

void TestCofanie::nacisnij(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory)
{
    // Keys go to the focused widget, as they do for a user, so a text field can take Ctrl+Z for
    // itself before the list's undo sees it. With no focus the form gets the key.
    QWidget *cel = QApplication::focusWidget();
    QTest::keyClick(cel ? cel : formularz.get(), klawisz, modyfikatory);
}

// Runs the steps from left to right on the current form. "dd<" clicks the add button twice and
// then sends Ctrl+Z once.
void TestCofanie::wykonaj(const QString &kroki)
{
    auto *strony = widzet<QTabWidget>(*formularz, "tabWidget_3");
    for (const QChar krok : kroki) {
        switch (krok.unicode()) {
        case 'd':
            kliknij("pushButton_dodaj");
            break;
        case 'k':
            kliknij("pushButton_kasuj");
            break;
        case 'i':
            // This step and '=' press the same button; the current page of tabWidget_3 decides
            // which calculation runs. Going back to page 0 afterwards keeps a later '=' on the
            // other calculation.
            strony->setCurrentIndex(1);
            kliknij("pushButton_oblicz");
            strony->setCurrentIndex(0);
            break;
        case '=':
            kliknij("pushButton_oblicz");
            break;
        case '<':
            nacisnij(Qt::Key_Z, Qt::ControlModifier);
            break;
        case '>':
            nacisnij(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case 'y':
            nacisnij(Qt::Key_Y, Qt::ControlModifier);
            break;
        default:
            // A mistyped letter in a data row fails the test instead of being skipped, which could
            // let both sequences match by accident.
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(krok)));
        }
    }
}

// Flattens the state into lines of text, so that one QCOMPARE covers everything and a mismatch
// names the first line that differs.
QStringList TestCofanie::stan_listy() const
{
    // Nine significant digits are enough to tell any two different float values apart, so
    // comparing the texts is as strict as comparing the numbers.
    const auto liczba = [](float x) { return QString::number(static_cast<double>(x), 'g', 9); };
    QStringList stan;
    stan << QStringLiteral("liczba_napojow %1").arg(formularz->wieczor().liczba_napojow());
    // Drinks are numbered from 1 in the text, while napoje() is indexed from 0, hence k - 1.
    for (int k = 1; k <= formularz->wieczor().liczba_napojow(); ++k) {
        const ZapisNapoju *n = &formularz->wieczor().napoje()[std::size_t(k - 1)];
        stan << QStringLiteral("napój %1: %2 ml %3 % od %4, %5 min picia, %6 min wchłaniania")
                    .arg(k)
                    .arg(n->ilosc)
                    .arg(liczba(n->zawartosc), liczba(n->poczatek))
                    .arg(n->dl_picia)
                    .arg(liczba(n->czas_wchlaniania));
    }
    stan << QStringLiteral("początek %1, koniec %2, dodawanie %3")
                .arg(liczba(formularz->wieczor().poczatek()), liczba(formularz->wieczor().koniec()),
                     QChar(formularz->wieczor().napoje_dodane));
    stan << QStringLiteral("pola startu %1 %2:%3")
                .arg(widzet<QSpinBox>(*formularz, "spinBox_czas_dzien")->value())
                .arg(widzet<QSpinBox>(*formularz, "spinBox_czas_godz")->value())
                .arg(widzet<QSpinBox>(*formularz, "spinBox_czas_min")->value());
    // Taken as HTML, so a difference in formatting counts as well as one in the words.
    stan << widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->toHtml();
    return stan;
}

QString TestCofanie::tabela_po_obliczeniu()
{
    // The button is clicked for real, and a calculation may replace the list. Callers therefore
    // take stan_listy first.
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(0);
    kliknij("pushButton_oblicz");
    return widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toHtml();
}

void TestCofanie::jak_bez_cofnietych_krokow_data()
{
    QTest::addColumn<QString>("kroki");
    QTest::addColumn<QString>("bez_cofnietych");

    const QString limit(maks_napojow, QLatin1Char('d'));
    // Three drinks are added and the last is taken back, so the state must equal that after two
    // additions.
    QTest::newRow("trzy napoje, cofnięcie") << "ddd<"
                                            << "dd";
    QTest::newRow("napój, kasowanie, cofnięcie") << "dk<"
                                                 << "d";
    QTest::newRow("dwa napoje, cofnięcie, ponowienie") << "dd<>"
                                                       << "dd";
    QTest::newRow("ponowienie przez Ctrl+Y") << "dd<y"
                                             << "dd";
    // The redone drink can be undone again: two drinks, one, two, then one.
    QTest::newRow("cofnięcie po ponowieniu") << "dd<><"
                                             << "d";
    // Undo takes back the clearing, then drink 2, then drink 1; redo repeats them in their
    // original order and ends with the cleared list.
    QTest::newRow("wszystko cofnięte i ponowione") << "ddk<<<>>>"
                                                   << "ddk";
    QTest::newRow("ile mogę wypić, cofnięcie") << "i<"
                                               << "";
    QTest::newRow("napoje, ile mogę wypić, cofnięcie") << "ddi<"
                                                       << "dd";
    QTest::newRow("ile mogę wypić, cofnięcie, ponowienie") << "i<>"
                                                           << "i";
    // A second answer replaces the first one's portions: no step of its own.
    QTest::newRow("dwa obliczenia jak jedno") << "ddii"
                                              << "ddi";
    // One undo takes back both calculations and leaves the two drinks.
    QTest::newRow("dwa obliczenia, cofnięcie") << "ddii<"
                                               << "dd";
    QTest::newRow("obliczenie po cofnięciu obliczenia") << "ddi<i"
                                                        << "ddi";
    // A drink added after an answer drops its portions and starts where the
    // next drink would have.
    QTest::newRow("napój po obliczeniu") << "ddid"
                                         << "ddd";
    // Undoing the third drink also has to bring back the planned portions that adding it dropped.
    QTest::newRow("napój po obliczeniu, cofnięcie") << "ddid<"
                                                    << "ddi";
    // The first undo restores the plan and the second removes it, leaving the two drinks.
    QTest::newRow("napój po obliczeniu, dwa cofnięcia") << "ddid<<"
                                                        << "dd";
    QTest::newRow("napój po obliczeniu, cofnięcie, ponowienie") << "ddid<>"
                                                                << "ddd";
    QTest::newRow("napój po obliczeniu bez napojów") << "id"
                                                     << "d";
    // A drink refused at the limit changes nothing that undo keeps: the
    // undo takes back the last drink added (the log is tested below).
    QTest::newRow("cofnięcie bez historii") << "<"
                                            << "";
    // Undo past the first step does nothing: the second and third Ctrl+Z find an empty history.
    QTest::newRow("więcej cofnięć niż kroków") << "d<<<"
                                               << "";
    QTest::newRow("ponowienie bez historii") << "dd>"
                                             << "dd";
    // The new drink discards the undone one, so the final redo has nothing to repeat and the list
    // stays at two drinks, not three.
    QTest::newRow("nowy krok po cofnięciu kończy ponawianie") << "dd<d>"
                                                              << "dd";
    // The second clear changes nothing, so it goes with the first.
    QTest::newRow("kasowanie pustej listy") << "dkk<"
                                            << "d";
    // With drinks in the list the calculation only reads them, so undo still reaches the second
    // drink. The expected run calculates after one drink.
    QTest::newRow("obliczenie czytające listę zostawia historię") << "dd=<"
                                                                  << "d=";
    // With the list empty the calculation replaces it, and the clearing before it can no longer be
    // undone. The last Ctrl+Z therefore changes nothing.
    QTest::newRow("obliczenie zastępujące listę kończy historię") << "dk=<"
                                                                  << "dk=";
    QTest::newRow("obliczenie z pustą listą") << "=<"
                                              << "=";
    // Undo removes the added drink but stops at the list that the calculation made.
    QTest::newRow("napój dodany do listy z obliczenia") << "=d<"
                                                        << "=";
}

// The same sequence without its undone steps, run on a new form, leaves the
// same list, log, start fields and party, and the same table after "Oblicz".
void TestCofanie::jak_bez_cofnietych_krokow()
{
    QFETCH(QString, kroki);
    QFETCH(QString, bez_cofnietych);

    wykonaj(kroki);
    // The order matters: the table's click may change the list, and the new form below discards
    // the first run's state.
    const QStringList stan = stan_listy();
    const QString tabela = tabela_po_obliczeniu();

    nowy_formularz();
    wykonaj(bez_cofnietych);
    QCOMPARE(stan, stan_listy());
    QCOMPARE(tabela, tabela_po_obliczeniu());
}

// The log is not put back by undo: the lines of the drinks follow the list,
// in its order, and every other line stays where it was written.
void TestCofanie::dziennik_po_cofnieciu_data()
{
    QTest::addColumn<QString>("kroki");
    QTest::addColumn<QString>("bez_cofnietych");
    // The third column holds the expected log lines that belong to neither a drink nor a planned
    // portion.
    QTest::addColumn<QStringList>("inne_linie");

    // One 'd' for each drink the list can hold, so limit + "d" asks for one too many.
    const QString limit(maks_napojow, QLatin1Char('d'));
    const QString odmowa = QStringLiteral("Osiągnięto limit napojów");
    // The refused drink leaves no undo step, so Ctrl+Z takes back the last accepted one. The
    // drinks match a run one shorter, while the refusal message stays in the log.
    QTest::newRow("ponad limit, cofnięcie") << limit + "d<" << limit.chopped(1) << QStringList{odmowa};
    QTest::newRow("ponad limit, dwa cofnięcia") << limit + "d<<" << limit.chopped(2) << QStringList{odmowa};
    QTest::newRow("ponad limit, cofnięcie, ponowienie") << limit + "d<>" << limit << QStringList{odmowa};
    QTest::newRow("kasowanie, cofnięcie") << "ddk<"
                                          << "dd" << QStringList{};
    QTest::newRow("napój po obliczeniu, cofnięcie") << "ddid<"
                                                    << "ddi" << QStringList{};
    QTest::newRow("obliczenie, cofnięcie, ponowienie") << "ddi<>"
                                                       << "ddi" << QStringList{};
}

void TestCofanie::dziennik_po_cofnieciu()
{
    QFETCH(QString, kroki);
    QFETCH(QString, bez_cofnietych);
    QFETCH(QStringList, inne_linie);

    // The log's paragraphs, as the lines of the list's drinks and planned
    // portions, and the others.
    const auto linie = [this](QStringList &napoje, QStringList &inne) {
        // The browser is looked up on every call, because the form is replaced between the two
        // uses of this lambda.
        const QString tekst = widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->toPlainText();
        // Lines are sorted by how they begin: drinks and planned portions go to the first list,
        // everything else to the second. The order within each list is kept.
        for (const QString &linia : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            (linia.startsWith(QStringLiteral("Dodano napój nr ")) ||
                     linia.startsWith(QStringLiteral("Plan: "))
                 ? napoje
                 : inne)
                << linia.trimmed();
    };

    wykonaj(kroki);
    const QStringList stan = stan_listy();
    QStringList napoje;
    QStringList inne;
    linie(napoje, inne);

    nowy_formularz();
    wykonaj(bez_cofnietych);
    QStringList napoje_bez;
    QStringList inne_bez;
    linie(napoje_bez, inne_bez);
    // The list, the start fields and the party as without the undone steps.
    QCOMPARE(stan.mid(0, stan.size() - 1), stan_listy().mid(0, stan.size() - 1));
    // The log's HTML was left out above because a refusal message may stand in one log only; the
    // drink lines are compared here instead, in order.
    QCOMPARE(napoje, napoje_bez);
    // Compared with the row's own column and not with the second run, since the shorter sequences
    // never reach the refusal.
    QCOMPARE(inne, inne_linie);
}

// A drink added after an answer drops the plan's lines from the log, and
// only them: a line written after them (a save that failed) stays.
void TestCofanie::plan_zabiera_tylko_swoje_linie()
{
    wykonaj(QStringLiteral("ddi"));
    // Two entries are the drinks just added, and the rest are planned portions. More than one is
    // required, so that the test removes several lines and not a single one.
    const int plan = formularz->wieczor().liczba_napojow() - 2;
    QVERIFY(plan > 1);
    // The evening's file becomes a folder: the next save fails and says so.
    QVERIFY(QFile::remove(nazwa_pliku_imprezy));
    QVERIFY(QDir().mkdir(nazwa_pliku_imprezy));
    // The guard removes the folder however the test ends, also when a failed check returns early,
    // so the evening's file name is free again by the time cleanup runs.
    const auto bez_folderu = qScopeGuard([] { QDir().rmdir(nazwa_pliku_imprezy); });
    auto *strony = widzet<QTabWidget>(*formularz, "tabWidget");
    // Changing the page sets off the save. The index has to differ from the current one, as
    // setting the same page again signals no change.
    strony->setCurrentIndex(strony->currentIndex() == 0 ? 1 : 0);
    auto *dziennik = widzet<QTextBrowser>(*formularz, "textBrowser_napoje");
    const QString blad = dziennik->document()->lastBlock().text();
    QVERIFY2(blad.startsWith(QStringLiteral("Nie udało się zapisać imprezy")), qPrintable(blad));

    wykonaj(QStringLiteral("d"));
    // Two drinks and the new one: the planned portions are gone from the list.
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
    QStringList linie = dziennik->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The size is checked before the indexing below. The error line must keep its place between
    // drink 2 and drink 3, where the plan's lines stood before it.
    QCOMPARE(linie.size(), 4);
    QVERIFY(linie[0].startsWith(QStringLiteral("Dodano napój nr 1: ")));
    QVERIFY(linie[1].startsWith(QStringLiteral("Dodano napój nr 2: ")));
    QCOMPARE(linie[2], blad);
    QVERIFY(linie[3].startsWith(QStringLiteral("Dodano napój nr 3: ")));
}

void TestCofanie::skroty_w_polach_data()
{
    // Each row names the widget to focus, text to type into the weight field, the shortcuts to
    // send, and the drink count and weight expected afterwards.
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("wpisz");
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<int>("napoje_potem");
    QTest::addColumn<int>("waga_potem");

    // Two drinks added, weight 70 kg.
    QTest::newRow("przycisk") << "pushButton_dodaj"
                              << ""
                              << "<" << 1 << 70;
    QTest::newRow("dziennik napojów") << "textBrowser_napoje"
                                      << ""
                                      << "<" << 1 << 70;
    QTest::newRow("pole bez wpisanego tekstu") << "spinBox_waga"
                                               << ""
                                               << "<" << 1 << 70;
    // The typed 90 is the field's own change, so the first Ctrl+Z restores 70 and leaves both
    // drinks in the list.
    QTest::newRow("pole cofa najpierw wpisany tekst") << "spinBox_waga"
                                                      << "90"
                                                      << "<" << 2 << 70;
    // The first Ctrl+Z restores the weight. The second finds nothing left to undo in the field and
    // takes back drink 2.
    QTest::newRow("potem listę") << "spinBox_waga"
                                 << "90"
                                 << "<<" << 1 << 70;
    QTest::newRow("ponowienie w polu bez tekstu") << "spinBox_waga"
                                                  << ""
                                                  << "<>" << 2 << 70;
    QTest::newRow("Ctrl+Y w polu bez tekstu") << "spinBox_waga"
                                              << ""
                                              << "<y" << 2 << 70;
}

void TestCofanie::skroty_w_polach()
{
    QFETCH(QString, fokus);
    QFETCH(QString, wpisz);
    QFETCH(QString, klawisze);
    QFETCH(int, napoje_potem);
    QFETCH(int, waga_potem);

    auto *waga = widzet<QSpinBox>(*formularz, "spinBox_waga");
    QCOMPARE(waga->value(), 70);
    // The drinks come before the focus is set, because clicking the buttons can move the focus.
    wykonaj(QStringLiteral("dd"));

    auto *cel = formularz->findChild<QWidget *>(fokus);
    QVERIFY(cel);
    cel->setFocus();
    // Focus may arrive only after events are processed, so this waits for it; nacisnij sends its
    // keys to whatever has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), cel);
    if (!wpisz.isEmpty()) {
        // With the old text selected, typing replaces it. Otherwise the new digits would be added
        // to the 70.
        waga->selectAll();
        QTest::keyClicks(waga, wpisz);
        QCOMPARE(waga->value(), wpisz.toInt());
    }
    wykonaj(klawisze);

    QCOMPARE(formularz->wieczor().liczba_napojow(), napoje_potem);
    QCOMPARE(waga->value(), waga_potem);
}

// Opens the drinks log's context menu as a right click does and hands it to
// `zrob` while it is shown; the menu is closed afterwards.
void TestCofanie::w_menu_dziennika(const std::function<void(QMenu *)> &zrob)
{
    // The viewport is the part of a scrolling view that gets the mouse and context menu events, so
    // the request goes there and not to the browser itself.
    w_menu_kontekstowym(widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->viewport(), zrob);
}

void TestCofanie::menu_dziennika_data()
{
    // The texts keep the '&' that marks the menu's access key, since QAction::text() returns it
    // too.
    QTest::addColumn<QString>("kroki");
    QTest::addColumn<QString>("cofnij");
    QTest::addColumn<bool>("mozna_cofnac");
    QTest::addColumn<QString>("ponow");
    QTest::addColumn<bool>("mozna_ponowic");

    QTest::newRow("nic do cofnięcia") << ""
                                      << "&Cofnij" << false << "&Ponów" << false;
    QTest::newRow("dwa napoje") << "dd"
                                << "&Cofnij: dodanie napoju nr 2" << true << "&Ponów" << false;
    // After one undo both entries name a drink: undo offers the one still in the list and redo the
    // one just removed.
    QTest::newRow("po cofnięciu") << "dd<"
                                  << "&Cofnij: dodanie napoju nr 1" << true << "&Ponów: dodanie napoju nr 2"
                                  << true;
    QTest::newRow("kasowanie") << "dk"
                               << "&Cofnij: skasowanie wszystkich napojów" << true << "&Ponów" << false;
    QTest::newRow("ile mogę wypić") << "i"
                                    << "&Cofnij: obliczenie, ile mogę wypić" << true << "&Ponów" << false;
    // The refused drink adds no step, so undo still names the last accepted one. The 99 is written
    // out here and has to agree with maks_napojow.
    QTest::newRow("ponad limit") << QString(maks_napojow + 1, QLatin1Char('d'))
                                 << "&Cofnij: dodanie napoju nr 99" << true << "&Ponów" << false;
    // Undoing the only drink would leave it open to redo, but the calculation on an empty list
    // ends the history in both directions.
    QTest::newRow("obliczenie zastępujące listę") << "d<="
                                                  << "&Cofnij" << false << "&Ponów" << false;
}

void TestCofanie::menu_dziennika()
{
    QFETCH(QString, kroki);
    QFETCH(QString, cofnij);
    QFETCH(bool, mozna_cofnac);
    QFETCH(QString, ponow);
    QFETCH(bool, mozna_ponowic);

    wykonaj(kroki);
    // What the menu shows, one line an entry; it is gone once closed.
    QStringList pozycje;
    w_menu_dziennika([&](QMenu *menu) {
        const QList<QAction *> akcje = menu->actions();
        for (const QAction *a : akcje) {
            // Each entry becomes "text | shortcut | tak or nie", with the last part telling
            // whether it is enabled. toString() gives the untranslated form by default, so
            // "Ctrl+Z" can be compared in any language.
            pozycje << (a->isSeparator()
                            ? QStringLiteral("---")
                            : QStringLiteral("%1 | %2 | %3")
                                  .arg(a->text(), a->shortcut().toString(), a->isEnabled() ? "tak" : "nie"));
        }
    });

    // The two entries, a separator, and the view's own entries after them.
    QVERIFY(pozycje.size() > 3);
    QCOMPARE(pozycje[0], QStringLiteral("%1 | Ctrl+Z | %2").arg(cofnij, mozna_cofnac ? "tak" : "nie"));
    QCOMPARE(pozycje[1], QStringLiteral("%1 | Ctrl+Shift+Z | %2").arg(ponow, mozna_ponowic ? "tak" : "nie"));
    QCOMPARE(pozycje[2], QStringLiteral("---"));
}

// Checks that the entries work when clicked, not only that they are shown: three drinks become two
// through the first entry and three again through the second.
void TestCofanie::cofniecie_z_menu()
{
    wykonaj(QStringLiteral("ddd"));
    w_menu_dziennika([](QMenu *menu) {
        QAction *cofnij = menu->actions().value(0);
        // The click lands in the middle of the entry's rectangle, which actionGeometry gives in
        // the menu's own coordinates.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(cofnij).center());
    });
    QCOMPARE(formularz->wieczor().liczba_napojow(), 2);
    w_menu_dziennika([](QMenu *menu) {
        // Redo is the second entry, the order that menu_dziennika checks.
        QAction *ponow = menu->actions().value(1);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ponow).center());
    });
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
}

// Supplies main() with the application object that widgets need. The .moc file has to be included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCofanie)
#include "tst_cofanie.moc"
