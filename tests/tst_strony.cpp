// The information pages as the user sees them: each in its browser under its
// header, the links of the start page and of "O programie", the licence
// assembled from COPYING and the table of the theory page.

#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QToolBox>
#include <QUrl>

#include "formularz_testowy.h"
#include "model/presety.h"

namespace {

// One link as the reader meets it. Its text is joined from the neighbouring fragments that share a
// target, and each of those fragments leaves its character format in formaty, so a link that is
// only partly underlined or coloured can still be noticed.
struct Odnosnik
{
    // The target exactly as the document holds it, neither resolved nor decoded. The checks for a
    // leftover placeholder or entity depend on that.
    QString adres;
    QString tekst;
    QList<QTextCharFormat> formaty;
};

// Links of a document; neighbouring fragments with the same target are one link.
QList<Odnosnik> odnosniki(const QTextDocument *dokument)
{
    QList<Odnosnik> wynik;
    // Target of the fragment just before, empty when that fragment was no link or a new paragraph
    // has begun. It becomes non-empty only after an entry was appended, so wynik.last() below
    // never meets an empty list.
    QString poprzedni;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor that is only a named place has no href. It counts as plain text here and
            // ends a running link.
            const QString adres = format.isAnchor() ? format.anchorHref() : QString();
            if (adres.isEmpty()) {
                // Plain text ends the run: two links to the same target with a word between them
                // give two entries, not one.
                poprzedni.clear();
                continue;
            }
            // Fragments with targets A, A, B give two entries: the first opens A, the second only
            // adds its text and format to it, and the third opens B.
            if (adres != poprzedni)
                wynik.append({adres, QString(), {}});
            wynik.last().tekst += fragment.text();
            wynik.last().formaty.append(format);
            poprzedni = adres;
        }
        // A link does not run on into the next paragraph, so the same target at the end of one
        // block and at the start of the next counts twice.
        poprzedni.clear();
    }
    return wynik;
}

// Texts of the blocks in document order. Empty paragraphs stay as empty strings and the blocks
// inside table cells are listed too, so an index in the result is the number of the block in the
// whole document.
QStringList bloki(const QTextDocument *dokument)
{
    QStringList wynik;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next())
        wynik.append(blok.text());
    return wynik;
}

// The first block whose whole text equals the given one; a block that merely contains it does not
// count. Without a match the result is an invalid block, which the caller has to test for.
QTextBlock blokOTekscie(const QTextDocument *dokument, const QString &tekst)
{
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next())
        if (blok.text() == tekst)
            return blok;
    return {};
}

// Looks only at the frames directly under the root, so a table nested in another frame or table is
// not found. Returns null when there is none; the table stays the document's.
QTextTable *pierwszaTabela(const QTextDocument *dokument)
{
    const auto ramki = dokument->rootFrame()->childFrames();
    for (QTextFrame *ramka : ramki)
        if (auto *tabela = qobject_cast<QTextTable *>(ramka))
            return tabela;
    return nullptr;
}

// Selects from the first to the last position of the cell and returns the selection. Should a cell
// hold several paragraphs, Qt separates them with U+2029 rather than a newline, and no-break
// spaces come back as they are.
QString tekstKomorki(const QTextTableCell &komorka)
{
    QTextCursor kursor = komorka.firstCursorPosition();
    kursor.setPosition(komorka.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return kursor.selectedText();
}

// Formats of the fragments in the cell, block by block. An empty cell gives an empty list, so a
// caller that only loops over the result would check nothing; tabela_objawow therefore tests for
// emptiness first.
QList<QTextCharFormat> formatyKomorki(const QTextTableCell &komorka)
{
    QList<QTextCharFormat> wynik;
    for (auto ramka = komorka.begin(); !ramka.atEnd(); ++ramka)
        for (auto it = ramka.currentBlock().begin(); !it.atEnd(); ++it)
            wynik.append(it.fragment().charFormat());
    return wynik;
}

// Brings the page forward in its window: its tab and its tool-box page.
void na_wierzch(QWidget *strona)
{
    // Climbs all the way to the window instead of stopping at the first container, because a page
    // can lie in a tool box that itself lies in a tab, and both must be switched. Widgets in
    // between, such as the stack or scroll area Qt puts around a page, match neither cast and are
    // passed over.
    for (QWidget *w = strona->parentWidget(); w; w = w->parentWidget()) {
        if (auto *skrzynka = qobject_cast<QToolBox *>(w)) {
            // The browser sits somewhere inside a page, so the page is recognised by ancestry and
            // not by comparing pointers.
            for (int i = 0; i < skrzynka->count(); ++i)
                if (skrzynka->widget(i)->isAncestorOf(strona))
                    skrzynka->setCurrentIndex(i);
        } else if (auto *karty = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < karty->count(); ++i)
                if (karty->widget(i)->isAncestorOf(strona))
                    karty->setCurrentIndex(i);
        }
    }
}

}  // namespace

// Runs the page checks on one form built in initTestCase and shared by the tests, except
// poziomy_w_jednym_wierszu, which builds its own. Tests leave the tabs and the tool box wherever
// they last moved them, so each test asks przegladarka() for the page it needs and must not count
// on what an earlier one left open. Slots ending in _data supply the rows for the slot of the same
// name.
class TestStrony : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void strona_na_swoim_miejscu_data();
    void strona_na_swoim_miejscu();
    void odnosniki_stron_data();
    void odnosniki_stron();
    void adresy_jednego_serwisu();
    void wyroznienia_data();
    void wyroznienia();
    void licencja_data();
    void licencja();
    void licencja_to_copying();
    void tabela_objawow_data();
    void tabela_objawow();
    void poziomy_w_jednym_wierszu_data();
    void poziomy_w_jednym_wierszu();
    void kolejnosc_wersji();
    void strony_o_tej_wersji_data();
    void strony_o_tej_wersji();
    void strona_wypelniona_raz();
    void limity_z_tabeli_krajow();

private:
    // Null when there is no browser of that name, when the window does not appear, or when the
    // page is still hidden after being brought forward.
    QTextBrowser *przegladarka(const QString &nazwa) const;

    // Declared before okno, so that even without cleanupTestCase the members would be destroyed
    // with the form first and the directory after it.
    std::unique_ptr<KatalogTestowy> katalog;
    std::unique_ptr<Form1> okno;
    // Path of the COPYING file in the source tree, empty when it was not found. Only
    // licencja_to_copying reads it, and that test reports the missing file.
    QString copying;
};

void TestStrony::initTestCase()
{
    // Looked up before the working directory moves.
    copying = QFINDTESTDATA("../COPYING");
    // The directory comes before the form, so that the form is built with the test directory
    // already in place.
    katalog = std::make_unique<KatalogTestowy>();
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without a directory or a form.
    QVERIFY(katalog->gotowy());
    okno = std::make_unique<Form1>();
    bez_dat(*okno);
}

// Takes the fixture down in the reverse order of its building: the form goes while its directory
// still exists. Both resets do nothing on an empty pointer, as after a failed initTestCase.
void TestStrony::cleanupTestCase()
{
    okno.reset();
    katalog.reset();
}

// The page as the user opens it: its tab and its tool-box page brought
// forward in the window on the screen.
QTextBrowser *TestStrony::przegladarka(const QString &nazwa) const
{
    auto *strona = okno->findChild<QTextBrowser *>(nazwa);
    if (!strona)
        return nullptr;
    // Has to precede the visibility test at the end: a widget on a tab or tool-box page that is
    // not current counts as hidden even in a visible window.
    na_wierzch(strona);
    // The window is shown on the first call only; later calls just switch pages in it.
    if (!okno->isVisible()) {
        okno->show();
        if (!QTest::qWaitForWindowExposed(okno.get()))
            return nullptr;
    }
    // isVisible() also needs the ancestors to be visible, so a page that na_wierzch() could not
    // bring forward comes back as null and not as a browser the user would not see.
    return strona->isVisible() ? strona : nullptr;
}

// The tab and header texts are compared whole, so they must be spelled exactly as the form shows
// them, while the last column is only searched for in the page. That fragment should therefore be
// one that the other pages lack.
void TestStrony::strona_na_swoim_miejscu_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("zakladka");
    QTest::addColumn<QString>("naglowek");
    QTest::addColumn<QString>("fragment");

    // The one row whose header is the title of an inner tab; the remaining rows name a page of a
    // tool box.
    QTest::newRow("start") << "textBrowser_wynik"
                           << "Wyniki"
                           << "Tekstowy"
                           << "PIŁEŚ? NIE SIADAJ ZA KIEROWNICĄ!!!";
    QTest::newRow("instrukcja") << "textBrowser_3"
                                << "Pomoc"
                                << "Instrukcja użytkowania"
                                << "O co mnie program pyta?";
    QTest::newRow("funkcjonalność") << "textBrowser_5"
                                    << "Pomoc"
                                    << "Funkcjonalność"
                                    << "potrafi";
    QTest::newRow("o programie") << "textBrowser_2"
                                 << "O programie"
                                 << "O programie"
                                 << "wirtualny alkomat";
    QTest::newRow("lista zmian") << "textBrowser_4"
                                 << "O programie"
                                 << "Historia zmian"
                                 << "Wyliczak 0.6.1.1";
    QTest::newRow("plany") << "textBrowser_10"
                           << "O programie"
                           << "Do zrobenia (TODO)"
                           << "Co jest w planach?";
    QTest::newRow("autorzy") << "textBrowser_9"
                             << "O programie"
                             << "Autorzy"
                             << "Autor programu";
    QTest::newRow("podziękowania") << "textBrowser_6"
                                   << "O programie"
                                   << "Podziękowania"
                                   << "Na szczególne podziękowania zasłużyli:";
    QTest::newRow("licencja") << "textBrowser"
                              << "O programie"
                              << "Licencja"
                              << "GNU GENERAL PUBLIC LICENSE";
    QTest::newRow("o alkoholu") << "textBrowser_7"
                                << "Teoria"
                                << "O alkoholu etylowym"
                                << "dehydrogenaza alkoholowa";
    QTest::newRow("kierowca") << "textBrowser_8"
                              << "Teoria"
                              << "Wpływ na kierowcę"
                              << "Objawy u człowieka po spożycu alkoholu";
    QTest::newRow("limity") << "textBrowser_limity"
                            << "Teoria"
                            << "Limity w krajach"
                            << "Młody lub początkujący kierowca";
}

// The tab and the tool-box page that hold the browser, and a text only its own
// page has: a page put into the wrong browser fails here.
void TestStrony::strona_na_swoim_miejscu()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, zakladka);
    QFETCH(QString, naglowek);
    QFETCH(QString, fragment);

    QTextBrowser *strona = przegladarka(nazwa);
    QVERIFY2(strona, qPrintable(nazwa));

    auto *zakladki = okno->findChild<QTabWidget *>("tabWidget");
    QVERIFY(zakladki);
    // Stays -1 when no main tab contains the browser, which the check below reports before the
    // index is used for the tab's text.
    int indeks = -1;
    for (int i = 0; i < zakladki->count(); ++i)
        if (zakladki->widget(i)->isAncestorOf(strona))
            indeks = i;
    QVERIFY2(indeks >= 0, "the browser is in no main tab");
    QCOMPARE(zakladki->tabText(indeks), zakladka);

    // The innermost container with headers: a tool box, or the inner tab widget
    // of the results.
    QString znaleziony;
    // Goes outwards and stops at the first container that yields a header. For textBrowser_4 this
    // is the tool box with "Historia zmian", for textBrowser_wynik the inner tab widget with
    // "Tekstowy".
    for (QWidget *w = strona->parentWidget(); w && znaleziony.isEmpty(); w = w->parentWidget()) {
        if (auto *skrzynka = qobject_cast<QToolBox *>(w)) {
            for (int i = 0; i < skrzynka->count(); ++i)
                if (skrzynka->widget(i)->isAncestorOf(strona))
                    znaleziony = skrzynka->itemText(i);
            // A tool box among the ancestors must have the browser in one of its pages. Without
            // this check the search would go on outwards and could take its header from a
            // container further out.
            QVERIFY2(!znaleziony.isEmpty(), "the browser is in no page of its tool box");
        } else if (auto *karty = qobject_cast<QTabWidget *>(w); karty && karty != zakladki) {
            for (int i = 0; i < karty->count(); ++i)
                if (karty->widget(i)->isAncestorOf(strona))
                    znaleziony = karty->tabText(i);
        }
    }
    QCOMPARE(znaleziony, naglowek);

    const QString tekst = strona->document()->toPlainText();
    QVERIFY2(tekst.contains(fragment), qPrintable(nazwa + " lacks \"" + fragment + "\""));
    QVERIFY2(!tekst.contains(QLatin1Char('@')), "a placeholder was left in the page");

    // Every piece of text is set in the pages' family, none falls back to the
    // base font of the body.
    for (QTextBlock blok = strona->document()->begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment kawalek = it.fragment();
            // Blank fragments show no letters, so their font does not matter.
            if (kawalek.text().trimmed().isEmpty())
                continue;
            // A fragment with no family of its own gives an empty list here and fails. The test
            // asks whether the family is in the list, so further families beside it are allowed.
            const QStringList rodziny = kawalek.charFormat().fontFamilies().toStringList();
            QVERIFY2(rodziny.contains("Sans Serif"),
                     qPrintable("\"" + kawalek.text() + "\" is in " + rodziny.join(',')));
        }
    }
}

// For each page: how many links it has, whether a link's text must be its own address, and whether
// the browser hands external links to the system. For a page without links the second value has no
// effect, but the third is still checked.
void TestStrony::odnosniki_stron_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<bool>("adresWTekscie");
    QTest::addColumn<bool>("przegladarkaSystemu");

    // The link here reads "tutaj", so its text is not its address, unlike those of "O programie".
    QTest::newRow("start") << "textBrowser_wynik" << 1 << false << true;
    QTest::newRow("o programie") << "textBrowser_2" << 3 << true << true;
    QTest::newRow("o alkoholu") << "textBrowser_7" << 0 << false << true;
    QTest::newRow("instrukcja") << "textBrowser_3" << 0 << false << false;
    QTest::newRow("funkcjonalność") << "textBrowser_5" << 0 << false << false;
    QTest::newRow("lista zmian") << "textBrowser_4" << 0 << false << false;
    QTest::newRow("plany") << "textBrowser_10" << 0 << false << false;
    QTest::newRow("autorzy") << "textBrowser_9" << 0 << false << false;
    QTest::newRow("podziękowania") << "textBrowser_6" << 0 << false << false;
    QTest::newRow("licencja") << "textBrowser" << 0 << false << false;
    QTest::newRow("kierowca") << "textBrowser_8" << 0 << false << false;
    QTest::newRow("limity") << "textBrowser_limity" << 0 << false << false;
}

void TestStrony::odnosniki_stron()
{
    QFETCH(QString, nazwa);
    QFETCH(int, liczba);
    QFETCH(bool, adresWTekscie);
    QFETCH(bool, przegladarkaSystemu);

    QTextBrowser *strona = przegladarka(nazwa);
    QVERIFY(strona);
    QCOMPARE(strona->openExternalLinks(), przegladarkaSystemu);

    const QList<Odnosnik> linki = odnosniki(strona->document());
    QCOMPARE(linki.size(), liczba);
    for (const Odnosnik &link : linki) {
        // Strict parsing makes a malformed address invalid; the default tolerant mode would try to
        // correct it and hide the mistake.
        const QUrl adres(link.adres, QUrl::StrictMode);
        // The one link inside the program: to its history of changes.
        if (adres.isRelative())
            QCOMPARE(link.adres, QString("#historia-zmian"));
        else
            QVERIFY2(adres.isValid() && adres.scheme() == "https", qPrintable(link.adres));
        QVERIFY2(!link.adres.contains(QLatin1Char('@')), qPrintable(link.adres));
        // An address escaped once too often shows its entities.
        QVERIFY2(!link.adres.contains("&amp;"), qPrintable(link.adres));
        // Where the address itself is the visible text, a difference between the two would send
        // the reader somewhere other than the page reads.
        if (adresWTekscie)
            QCOMPARE(link.tekst, link.adres);
        // Goes through the pieces one by one, so a link that loses its underline or its blue in
        // just one fragment fails as well.
        for (const QTextCharFormat &format : link.formaty) {
            QVERIFY2(format.fontUnderline(), qPrintable(link.tekst));
            QCOMPARE(format.foreground().color(), QColor(0x00, 0x00, 0xff));
        }
    }
}

// The links of "O programie" lie under the project's home page; the start
// page's one link leads to the program's own history of changes, which a
// click opens at this version, and none of its links leaves the program.
void TestStrony::adresy_jednego_serwisu()
{
    const QList<Odnosnik> oProgramie = odnosniki(przegladarka("textBrowser_2")->document());
    QCOMPARE(oProgramie.size(), 3);
    // The first link on the page must be the home page, since the other addresses are tested for
    // beginning with it. Reordering the links of the page would break this test.
    const QString strona = oProgramie.at(0).adres;
    QStringList adresy;
    for (const auto &link : oProgramie) {
        QVERIFY2(link.adres.startsWith(strona), qPrintable(link.adres));
        adresy.append(link.adres);
    }
    // Three links of which two were the same would leave two addresses here, so the comparison
    // with 3 proves them different.
    adresy.removeDuplicates();
    QCOMPARE(adresy.size(), 3);

    QTextBrowser *start = przegladarka("textBrowser_wynik");
    const QList<Odnosnik> linki = odnosniki(start->document());
    QCOMPARE(linki.size(), 1);
    QCOMPARE(linki.at(0).tekst, QString("tutaj"));
    QVERIFY2(QUrl(linki.at(0).adres).isRelative(), qPrintable(linki.at(0).adres));
    // Kept to compare with at the end: a text browser may load a clicked link into itself, and the
    // start page must not be replaced that way.
    const QString tekst = start->document()->toPlainText();
    QVERIFY(tekst.contains(QStringLiteral("masz wersję 0.8.0.")));
    QVERIFY(tekst.contains(QStringLiteral("plik README programu w części „Zgłaszanie błędów”")));

    // A click in the middle of the link, as the user makes it.
    QTextCursor kursor = start->document()->find(QStringLiteral("tutaj"));
    QVERIFY(!kursor.isNull());
    // Two characters into "tutaj", between "tu" and "taj", so that the point lies inside the link
    // and not on its edge. Setting the position without KeepAnchor also drops the selection that
    // find() made.
    kursor.setPosition(kursor.selectionStart() + 2);
    // cursorRect() answers in the coordinates of the viewport, which is why the click below goes
    // to the viewport and not to the browser.
    const QPoint punkt = start->cursorRect(kursor).center();
    auto *karty = okno->findChild<QTabWidget *>("tabWidget");
    auto *skrzynka = okno->findChild<QToolBox *>("toolBox");
    auto *historia = okno->findChild<QTextBrowser *>("textBrowser_4");
    QVERIFY(karty && skrzynka && historia);
    // Puts the tool box on its first page before the click, so that the page found open afterwards
    // is not just one left by an earlier call.
    skrzynka->setCurrentIndex(0);
    // The start page was brought forward above, so the first main tab must be current. This is the
    // state the click has to change.
    QCOMPARE(karty->currentIndex(), 0);
    QTest::mouseClick(start->viewport(), Qt::LeftButton, {}, punkt);
    // Checks both levels of the jump: the main tab and the page of its tool box. Either one alone
    // would leave the history hidden from the user.
    QCOMPARE(karty->currentWidget()->objectName(), QString("tab_2"));
    QCOMPARE(skrzynka->currentWidget()->objectName(), QString("strona_3"));
    QCOMPARE(skrzynka->itemText(skrzynka->currentIndex()), QString("Historia zmian"));
    QVERIFY(historia->isVisible());
    QVERIFY2(historia->document()->toPlainText().startsWith(QStringLiteral("Wyliczak 0.8.0")),
             qPrintable(historia->document()->toPlainText().left(40)));
    // The start page stays as it was.
    QCOMPARE(start->document()->toPlainText(), tekst);
}

// Each row names one paragraph by its full text, then its point size, whether it is bold, whether
// it is italic, and the colour the reader sees. The texts must match the pages to the letter,
// spelling included.
void TestStrony::wyroznienia_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("punkty");
    QTest::addColumn<bool>("pogrubiony");
    QTest::addColumn<bool>("kursywa");
    QTest::addColumn<QColor>("kolor");

    const QColor czarny(Qt::black);
    const QColor czerwony(0xff, 0x00, 0x00);
    const QColor niebieski(0x00, 0x00, 0xff);
    QTest::newRow("pytania") << "textBrowser_3"
                             << "O co mnie program pyta?" << 14 << true << false << czarny;
    QTest::newRow("płeć") << "textBrowser_3"
                          << "Płeć" << 12 << true << false << czarny;
    QTest::newRow("usuwanie") << "textBrowser_3"
                              << "Usuwanie alkoholu (opcja znajduje się w ustawieniach)" << 12 << true
                              << false << czarny;
    QTest::newRow("co dalej") << "textBrowser_3"
                              << "I co dalej?" << 14 << true << false << czarny;
    QTest::newRow("porządek pracy") << "textBrowser_3"
                                    << "Aby zdefiniować nową imprezę, kliknij „Kasuj wszystkie napoje”." << 12
                                    << false << false << niebieski;
    QTest::newRow("pliki") << "textBrowser_3"
                           << "Gdzie program zapisuje swoje pliki?" << 14 << true << false << czarny;
    QTest::newRow("kolory") << "textBrowser_3"
                            << "Co znaczą te kolory w wynikach?" << 14 << true << false << czarny;
    QTest::newRow("zerowe") << "textBrowser_3"
                            << "stężenie zerowe" << 12 << false << false << QColor(0x32, 0xcd, 0x32);
    QTest::newRow("poniżej limitu") << "textBrowser_3"
                                    << "stężenie niezerowe mniejsze od dopuszczalnego limitu" << 12 << false
                                    << false << QColor(0xff, 0xa5, 0x00);
    QTest::newRow("powyżej limitu") << "textBrowser_3"
                                    << "stężenie powyżej dopuszczalnego limitu" << 12 << false << false
                                    << czerwony;
    // The same red as the level above the limit in the row before; only the bold face tells the
    // two apart, so both the weight and the colour matter here.
    QTest::newRow("zagrożenie życia") << "textBrowser_3"
                                      << "steżenie zagrażające życiu" << 12 << true << false << czerwony;
    QTest::newRow("ustawienia") << "textBrowser_3"
                                << "W ustawieniach możesz zdefiniować:" << 12 << false << false << czarny;
    QTest::newRow("życzenie") << "textBrowser_3"
                              << "Miłego użytkowania!" << 12 << false << true << czarny;
    QTest::newRow("strona projektu") << "textBrowser_2"
                                     << "Strona projektu" << 12 << false << false << czarny;
    QTest::newRow("na bieżąco") << "textBrowser_2"
                                << "Chcesz być na bieżąco?" << 12 << false << false << czarny;
    QTest::newRow("kanał RSS") << "textBrowser_2"
                               << "Zasubskrybuj kanał RSS:" << 12 << false << false << czarny;
    QTest::newRow("forum") << "textBrowser_2"
                           << "lub śledź forum:" << 12 << false << false << czarny;
    QTest::newRow("plany") << "textBrowser_10"
                           << "Co jest w planach?" << 12 << true << false << czarny;
    QTest::newRow("podziękowania") << "textBrowser_6"
                                   << "Na szczególne podziękowania zasłużyli:" << 12 << true << false
                                   << czarny;
    // The first and the last version of the history stand for the headings between them; the full
    // order is checked in kolejnosc_wersji.
    QTest::newRow("najnowsza wersja") << "textBrowser_4"
                                      << "Wyliczak 0.8.0" << 12 << false << false << czarny;
    QTest::newRow("najstarsza wersja") << "textBrowser_4"
                                       << "Wyliczak 0.3.6" << 12 << false << false << czarny;
    QTest::newRow("enzym MEOS") << "textBrowser_7"
                                << "- MEOS" << 12 << false << false << czarny;
    QTest::newRow("enzym dehydrogenaza") << "textBrowser_7"
                                         << "- dehydrogenaza alkoholowa" << 12 << false << false << czarny;
    QTest::newRow("enzym katalaza") << "textBrowser_7"
                                    << "- katalaza" << 12 << false << false << czarny;
    QTest::newRow("alkohol") << "textBrowser_8"
                             << "Alkohol:" << 12 << true << false << czarny;
    QTest::newRow("objawy")
        << "textBrowser_8"
        << "Objawy u człowieka po spożycu alkoholu w zależności od stężenia we krwi (w promilach):" << 13
        << true << false << czarny;
    QTest::newRow("źródło") << "textBrowser_8"
                            << "Źródło: Państwowa Agencja Rozwiązywania Problemów Alkoholowych" << 13 << true
                            << false << czarny;
}

// Headings and the lines whose look carries meaning: a whole paragraph of
// exactly this text, in this size, weight, slant and colour.
void TestStrony::wyroznienia()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    QFETCH(int, punkty);
    QFETCH(bool, pogrubiony);
    QFETCH(bool, kursywa);
    QFETCH(QColor, kolor);

    const QTextBlock blok = blokOTekscie(przegladarka(nazwa)->document(), tekst);
    QVERIFY2(blok.isValid(), qPrintable("no paragraph \"" + tekst + "\""));
    // The format is checked fragment by fragment, so a paragraph with a single word in another
    // size, weight or colour fails.
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Qt reports a point size of 0 for a format that sets none, so the size must be set in the
        // text itself and not inherited from the widget's font.
        QCOMPARE(format.fontPointSize(), qreal(punkty));
        // Any weight from DemiBold up counts as bold here, so 600 and 700 both pass. The table of
        // symptoms is stricter and wants DemiBold exactly.
        QCOMPARE(format.fontWeight() >= QFont::DemiBold, pogrubiony);
        QCOMPARE(format.fontItalic(), kursywa);
        // Text without a colour of its own is drawn in the palette's black.
        const QColor widoczny = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                 : QColor(Qt::black);
        QCOMPARE(widoczny, kolor);
    }
}

// The leading blanks belong to the expected text: the centred titles and the indented section
// headings are found only if the page keeps them.
void TestStrony::licencja_data()
{
    QTest::addColumn<QString>("wiersz");

    QTest::newRow("tytuł") << "                    GNU GENERAL PUBLIC LICENSE";
    QTest::newRow("wersja") << "                       Version 3, 29 June 2007";
    QTest::newRow("nawiasy ostre") << " Copyright (C) 2007 Free Software Foundation, Inc. <https://fsf.org/>";
    QTest::newRow("średnik") << "GNU General Public License for most of our software; it applies also to";
    QTest::newRow("warunki") << "                       TERMS AND CONDITIONS";
    QTest::newRow("sekcja 17") << "  17. Interpretation of Sections 15 and 16.";
    QTest::newRow("koniec sekcji 17") << "copy of the Program in return for a fee.";
}

// Lines of the licence, each a paragraph of its own with its blanks kept and
// its < > & shown as characters.
void TestStrony::licencja()
{
    QFETCH(QString, wiersz);
    const QStringList tresc = bloki(przegladarka("textBrowser")->document());
    // Exactly one match: a line joined with its neighbour or stripped of its blanks gives 0, and a
    // part of the licence inserted twice gives 2.
    QCOMPARE(tresc.count(wiersz), 1);
}

// The page is the Polish note followed by COPYING line by line from the title
// to the end of section 17.
void TestStrony::licencja_to_copying()
{
    QVERIFY2(!copying.isEmpty(), "COPYING not found");
    QFile plik(copying);
    // Text mode turns CRLF line ends into a plain newline, so a checkout with Windows line ends
    // gives the same lines after the split.
    QVERIFY(plik.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList wiersze = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'));
    const int poczatek = wiersze.indexOf("                    GNU GENERAL PUBLIC LICENSE");
    const int koniec = wiersze.indexOf("copy of the Program in return for a fee.");
    // indexOf() gives -1 for a line that is missing, and an end before the start would make the
    // cut below meaningless.
    QVERIFY(poczatek >= 0 && koniec > poczatek);
    wiersze = wiersze.mid(poczatek, koniec - poczatek + 1);

    const QStringList tresc = bloki(przegladarka("textBrowser")->document());
    QVERIFY(tresc.size() > 1);
    QVERIFY2(tresc.first().startsWith("Program można, a nawet należy, swobodnie rozpowszechniać"),
             qPrintable(tresc.first()));
    // The note fills exactly one block, so the licence starts at index 1. Comparing the whole
    // lists covers the order and number of the lines and the empty ones among them.
    QCOMPARE(tresc.mid(1), wiersze);
}

// One row for each row of the table. jakWyzej marks a level whose description must repeat that of
// the level above; where it is false the two must differ. An empty objawy leaves the wording free,
// but the cell must still hold text.
void TestStrony::tabela_objawow_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QString>("poziom");
    QTest::addColumn<QString>("objawy");  // empty where the wording is free
    QTest::addColumn<bool>("jakWyzej");

    QTest::newRow("0,1") << 0 << "0,1‰"
                         << "rozproszona uwaga" << false;
    QTest::newRow("0,2") << 1 << "0,2‰"
                         << "dłuższe spostrzeganie" << false;
    QTest::newRow("0,3") << 2 << "0,3‰" << QString() << false;
    QTest::newRow("0,5") << 3 << "0,5‰" << QString() << false;
    QTest::newRow("0,8") << 4 << "0,8‰" << QString() << false;
    QTest::newRow("1-2") << 5 << "1-2‰" << QString() << false;
    QTest::newRow("2-3") << 6 << "2-3‰" << QString() << false;
    QTest::newRow("3-4") << 7 << "3-4‰" << QString() << true;
}

void TestStrony::tabela_objawow()
{
    QFETCH(int, wiersz);
    QFETCH(QString, poziom);
    QFETCH(QString, objawy);
    QFETCH(bool, jakWyzej);

    QTextTable *tabela = pierwszaTabela(przegladarka("textBrowser_8")->document());
    QVERIFY(tabela);
    // The shape is checked before any cell is read, so the row numbers from the data are known to
    // exist in the table.
    QCOMPARE(tabela->rows(), 8);
    QCOMPARE(tabela->columns(), 2);

    const QTextTableFormat format = tabela->format();
    QCOMPARE(format.border(), qreal(1));
    QCOMPARE(format.cellPadding(), qreal(3));
    QCOMPARE(format.width(), QTextLength(QTextLength::PercentageLength, 90));
    // The two shares, 19 and 81 percent, fill the table's width, which is itself 90 percent of the
    // page.
    const QList<QTextLength> kolumny{QTextLength(QTextLength::PercentageLength, 19),
                                     QTextLength(QTextLength::PercentageLength, 81)};
    QCOMPARE(format.columnWidthConstraints(), kolumny);

    QCOMPARE(tekstKomorki(tabela->cellAt(wiersz, 0)), poziom);
    const QString opis = tekstKomorki(tabela->cellAt(wiersz, 1));
    QVERIFY(!opis.trimmed().isEmpty());
    if (!objawy.isEmpty())
        QCOMPARE(opis, objawy);
    // Row 7 must equal row 6, while rows 1 to 6 must differ from the row above. Row 0 has nothing
    // above it, so neither comparison is made for it.
    if (jakWyzej)
        QCOMPARE(opis, tekstKomorki(tabela->cellAt(wiersz - 1, 1)));
    else if (wiersz > 0)
        QVERIFY(opis != tekstKomorki(tabela->cellAt(wiersz - 1, 1)));

    for (int kolumna = 0; kolumna < 2; ++kolumna) {
        const QList<QTextCharFormat> formaty = formatyKomorki(tabela->cellAt(wiersz, kolumna));
        // An empty list would let the loop below pass without having checked anything.
        QVERIFY(!formaty.isEmpty());
        for (const QTextCharFormat &f : formaty) {
            QCOMPARE(f.fontWeight(), int(QFont::DemiBold));
            QCOMPARE(f.fontPointSize(), qreal(12));
        }
    }
}

void TestStrony::poziomy_w_jednym_wierszu_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QString>("poziom");

    QTest::newRow("0,1") << 0 << "0,1‰";
    QTest::newRow("0,2") << 1 << "0,2‰";
    QTest::newRow("0,3") << 2 << "0,3‰";
    QTest::newRow("0,5") << 3 << "0,5‰";
    QTest::newRow("0,8") << 4 << "0,8‰";
    QTest::newRow("1-2") << 5 << "1-2‰";
    QTest::newRow("2-3") << 6 << "2-3‰";
    QTest::newRow("3-4") << 7 << "3-4‰";
}

// The level column is narrow in a window of the form's size: a level broken
// after its comma ("0," over "1‰") reads as two numbers.
void TestStrony::poziomy_w_jednym_wierszu()
{
    QFETCH(int, wiersz);
    QFETCH(QString, poziom);

    // A form of its own, so that nothing the other tests did to the shared window can affect the
    // width that is measured here.
    Form1 form;
    auto *strona = form.findChild<QTextBrowser *>("textBrowser_8");
    QVERIFY(strona);
    // Brought forward and shown before anything is measured: the line breaks depend on the width
    // the browser gets on the screen.
    na_wierzch(strona);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(strona->isVisible());

    QTextDocument *dokument = strona->document();
    // Laid out at the width the user sees.
    QCOMPARE(qRound(dokument->textWidth()), strona->viewport()->width());
    QTextTable *tabela = pierwszaTabela(dokument);
    QVERIFY(tabela);
    const QTextTableCell komorka = tabela->cellAt(wiersz, 0);
    QCOMPARE(tekstKomorki(komorka), poziom);
    // The line count belongs to a block's layout. The text comparison above has already shown that
    // the cell holds the level alone, so its first block is the whole of it.
    const QTextBlock blok = komorka.firstCursorPosition().block();
    QVERIFY(blok.layout());
    QVERIFY2(blok.layout()->lineCount() == 1,
             qPrintable(QString::number(blok.layout()->lineCount()) + " lines in a browser " +
                        QString::number(strona->viewport()->width()) + " px wide"));
    // Kept whole, it ends before the symptoms beside it begin.
    const int koniec = strona->cursorRect(komorka.lastCursorPosition()).right();
    // Both edges come from cursorRect() of the same browser and share its viewport coordinates, so
    // they can be compared directly.
    const int obok = strona->cursorRect(tabela->cellAt(wiersz, 1).firstCursorPosition()).left();
    QVERIFY2(koniec < obok, qPrintable(QString::number(koniec) + " reaches " + QString::number(obok)));
}

void TestStrony::kolejnosc_wersji()
{
    // Newest first, each version in a paragraph of its own followed by its list
    // of changes.
    const QStringList oczekiwane{"0.8.0", "0.7.2", "0.7.1", "0.7.0", "0.6.1.1", "0.6.1", "0.6.0", "0.5.2",
                                 "0.5.1", "0.5.0", "0.4.3", "0.4.2", "0.4.1",   "0.4.0", "0.3.6"};
    const QTextDocument *dokument = przegladarka(QStringLiteral("textBrowser_4"))->document();
    QStringList wersje;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        // The trailing blank is part of the prefix; it leaves just the number after the cut below.
        if (!blok.text().startsWith(QLatin1String("Wyliczak ")))
            continue;
        // A version heading must not be a list item itself. An entry of a change list that began
        // with the same words would also be stopped here.
        QVERIFY2(!blok.textList(), qPrintable(blok.text()));
        wersje.append(blok.text().mid(9));
        const QTextBlock nastepny = blok.next();
        // The block right after the heading must already belong to a list, so an empty paragraph
        // between the two fails.
        QVERIFY2(nastepny.isValid() && nastepny.textList(),
                 qPrintable(blok.text() + " has no list of changes"));
    }
    // One comparison of whole lists catches a missing, repeated, added or misplaced version. A new
    // release needs its number at the front of the expected list.
    QCOMPARE(wersje, oczekiwane);
}

// jest lists phrases the page must contain and nie_ma phrases it must not; an empty list asks for
// nothing. For the history of changes, the phrases in jest must also stand in the newest version's
// part.
void TestStrony::strony_o_tej_wersji_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QStringList>("jest");
    QTest::addColumn<QStringList>("nie_ma");
    // The chart is here: the plans no longer promise it for later.
    QTest::newRow("plany") << "textBrowser_10"
                           << QStringList{"Ta wersja ma już wykres stężenia na karcie „Wykres”"}
                           << QStringList{"wyniki w postaci wykresu"};
    QTest::newRow("lista zmian") << "textBrowser_4"
                                 << QStringList{"wykres stężenia na karcie „Wykres”", "zapis do CSV i PDF",
                                                "cofanie i ponawianie"}
                                 << QStringList{};
}

void TestStrony::strony_o_tej_wersji()
{
    QFETCH(QString, nazwa);
    QFETCH(QStringList, jest);
    QFETCH(QStringList, nie_ma);
    const QTextDocument *dokument = przegladarka(nazwa)->document();
    const QString tekst = dokument->toPlainText();
    for (const QString &t : jest)
        QVERIFY2(tekst.contains(t), qPrintable(t));
    for (const QString &t : nie_ma)
        QVERIFY2(!tekst.contains(t), qPrintable(t));
    if (nazwa == QLatin1String("textBrowser_4")) {
        // In the newest version's list, before the next version.
        const qsizetype najnowsza = tekst.indexOf(QStringLiteral("Wyliczak 0.8.0"));
        const qsizetype poprzednia = tekst.indexOf(QStringLiteral("Wyliczak 0.7.2"));
        for (const QString &t : jest) {
            // The first occurrence counts. A phrase found only under an older version lies beyond
            // the heading of 0.7.2 and fails, while a repetition further down does no harm to one
            // that is already in the newest part.
            const qsizetype gdzie = tekst.indexOf(t);
            QVERIFY2(najnowsza < gdzie && gdzie < poprzednia, qPrintable(t));
        }
    }
}

// A page read part of the way down is where the reader left it when its
// tool-box page is opened again: it is filled only the first time.
void TestStrony::strona_wypelniona_raz()
{
    QTextBrowser *licencja = przegladarka(QStringLiteral("textBrowser"));
    QVERIFY(licencja);
    // Taken before the page is left, to show at the end that coming back did not change its
    // contents.
    const QString html = licencja->toHtml();
    QScrollBar *pion = licencja->verticalScrollBar();
    // The scroll range may appear only once the long text is laid out, so the test waits for it.
    // With a range of 0 the position below would be 0 and prove nothing.
    QTRY_VERIFY(pion->maximum() > 0);
    // Halfway down, so that neither a jump to the top nor one to the end could pass for the kept
    // position.
    pion->setValue(pion->maximum() / 2);
    const int miejsce = pion->value();
    QVERIFY(miejsce > 0);

    QVERIFY(przegladarka(QStringLiteral("textBrowser_2")));
    // Makes sure the licence was really left; otherwise asking for it again would be no return to
    // the page at all.
    QVERIFY(!licencja->isVisible());
    QCOMPARE(przegladarka(QStringLiteral("textBrowser")), licencja);
    QCOMPARE(pion->value(), miejsce);
    QCOMPARE(licencja->toHtml(), html);
}

// The page of the countries' limits is made from the table the country box
// uses: a row for every country with its three limits, who counts as novice
// and professional, and the sources; and a few rows as the law has them.
void TestStrony::limity_z_tabeli_krajow()
{
    QTextBrowser *strona = przegladarka("textBrowser_limity");
    QVERIFY(strona);
    QTextTable *tabela = pierwszaTabela(strona->document());
    QVERIFY(tabela);
    QCOMPARE(tabela->columns(), 4);
    // Row 0 holds the headings and entry 0 of limity_krajow gets no row, so the two numbers agree:
    // N entries give 1 + (N - 1) rows. The loop below can therefore use one index for both the row
    // and the entry.
    QCOMPARE(tabela->rows(), liczba_krajow);
    QCOMPARE(tekstKomorki(tabela->cellAt(0, 2)), QStringLiteral("Młody lub początkujący"));
    // The text after the table, one block a line, for the countries' notes.
    const QStringList linie = bloki(strona->document());

    // The expected look of a limit: one decimal, a point and not a comma, then a blank and the
    // sign. Rounding to one decimal also hides the float's inexactness, so 0.3f gives "0.3 ‰".
    const auto limit = [](float wartosc) {
        return QString::number(double(wartosc), 'f', 1) + QStringLiteral(" ‰");
    };
    // Keeps the checked rows by country name for the comparisons with fixed values after the loop.
    QMap<QString, QStringList> wiersze;
    for (int i = 1; i < liczba_krajow; ++i) {
        const Kraj &kraj = limity_krajow[i];
        const QString nazwa = kraj.nazwa.toString();
        QStringList komorki;
        // The numbers are kept on one line with no-break spaces.
        for (int k = 0; k < 4; ++k)
            komorki << tekstKomorki(tabela->cellAt(i, k)).replace(QChar::Nbsp, QLatin1Char(' '));
        QCOMPARE(komorki[0], nazwa);
        // Column 0 is the name, so driver kind k stands in column k + 1. The numeric values of
        // Kierowca must therefore follow the order of the columns; changing one without the other
        // breaks this check.
        for (int k = 0; k < liczba_rodzajow_kierowcy; ++k) {
            const Kierowca kierowca = Kierowca(k);
            // A limit for which limit_niepewny() is true carries a blank and an asterisk after its
            // sign, as in "0.0 ‰ *".
            QCOMPARE(komorki[k + 1], limit(limit_kierowcy(kraj, kierowca)) +
                                         (limit_niepewny(kraj, kierowca) ? QStringLiteral(" *") : QString()));
        }
        wiersze.insert(nazwa, komorki);

        // Its notes: the country's name alone on a line, then whom each rule
        // is for, what is punished below the limit, and the sources.
        const qsizetype od = linie.lastIndexOf(nazwa);
        // The name also occurs as a block inside the table, which is why the last occurrence was
        // taken: the notes follow the table. A missing name gives -1 and fails here.
        QVERIFY2(od > 0, qPrintable(nazwa));
        // An empty description means the country has no separate rule for that kind of driver, and
        // the page must say so in words instead of leaving the line unfinished.
        const auto kto = [](QStringView opis) {
            return opis.isEmpty() ? QStringLiteral("bez osobnej zasady") : opis.toString();
        };
        // value() returns an empty string past the end of the list, so notes that stop too early
        // fail the comparison instead of reading out of range.
        QCOMPARE(linie.value(od + 1),
                 QStringLiteral("Młody lub początkujący kierowca: ") + kto(kraj.kto_poczatkujacy));
        QCOMPARE(linie.value(od + 2), QStringLiteral("Kierowca zawodowy: ") + kto(kraj.kto_zawodowy));
        // The line about symptoms is there only for countries that have such a rule, and it pushes
        // the sources down by one: they stand at od + 3 without it and at od + 4 with it.
        const qsizetype zrodla = kraj.przy_objawach.isEmpty() ? od + 3 : od + 4;
        if (!kraj.przy_objawach.isEmpty())
            QCOMPARE(linie.value(od + 3),
                     QStringLiteral("Przy objawach upośledzenia: %1.").arg(kraj.przy_objawach));
        // Only the beginning of the line is fixed; what follows "pewność: " is not compared.
        QVERIFY2(linie.value(zrodla).startsWith(QStringLiteral("Źródła: ") + kraj.zrodla.toString() +
                                                QStringLiteral("; pewność: ")),
                 qPrintable(linie.value(zrodla)));
    }
    // A few rows as the law has them.
    QCOMPARE(wiersze.value("Niemcy"), (QStringList{"Niemcy", "0.5 ‰", "0.0 ‰", "0.0 ‰"}));
    // These values are written out here because the loop takes its expected numbers from the same
    // table as the page: a wrong number in that table would agree with itself there and is noticed
    // only here.
    QCOMPARE(wiersze.value("Szkocja"), (QStringList{"Szkocja", "0.5 ‰", "0.5 ‰", "0.5 ‰"}));
    QCOMPARE(wiersze.value("Litwa"), (QStringList{"Litwa", "0.4 ‰", "0.0 ‰", "0.0 ‰"}));
    QCOMPARE(wiersze.value("Czarnogóra"), (QStringList{"Czarnogóra", "0.3 ‰", "0.0 ‰ *", "0.0 ‰ *"}));
    // Index 1 is the first limit after the name. Scotland has a row of its own with 0.5, so the
    // two must not be merged.
    QCOMPARE(wiersze.value("Wielka Brytania (Anglia, Walia, Irlandia Płn.)").value(1),
             QStringLiteral("0.8 ‰"));
    // The two literals join into a single string, which must be the full text of one block.
    QVERIFY(linie.contains(
        QStringLiteral("Młody lub początkujący kierowca: okres próbny (2 lata, może trwać do 4) "
                       "lub wiek poniżej 21 lat")));
    // The user's own value is a choice and not a country, so it must not appear as a row.
    QVERIFY(!wiersze.contains(QStringLiteral("Własna wartość")));
}

// Supplies main() with an application object and runs the slots of the class. The generated moc
// file is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestStrony)
#include "tst_strony.moc"
