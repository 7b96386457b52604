/*
 * Drives the program's main form through its widgets and checks what leaves it: clipboard text,
 * CSV, PDF or printout, and the chart as a picture. A test sets up a party and presses the
 * calculate button. It then calls the form's export object or triggers an action, and compares the
 * result with the rows read back from the results view's plain text. Python and the poppler tools
 * read the written files independently of the program. Where a call blocks in a dialog or a long
 * write, a timer started beforehand acts as the user from inside the nested event loop.
 */
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/tlumaczenia_qt.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "wersja.h"

namespace {

// The heading expected over copied rows, with tabs between the columns. It has to stay in step
// with the wording the export puts on the clipboard, because jako_schowek() compares character for
// character.
const QString naglowek_schowka = QStringLiteral("Dzień\tGodzina\tStężenie [‰]");

// The rows the results view shows, read from its text alone: "day⇥hh:mm⇥value"
// with the day from the heading above each row.
QStringList wiersze_widoku(const QTextBrowser *widok)
{
    // One pattern with two alternatives: a day heading fills group 1, a row fills groups 2 and 3.
    // The \s+ between time and value also matches a line break, so they may stand in separate
    // cells. The three decimals are required, so a time followed by a number of another shape is
    // not taken for a row.
    static const QRegularExpression wzor(QStringLiteral("Dzień (\\d+)|(\\d\\d:\\d\\d)\\s+(\\d+\\.\\d{3})"));
    QStringList wiersze;
    QString dzien;
    // Matches come in document order, so dzien holds the last heading passed. "Dzień 2", then
    // 00:20 and 0.015, gives "2⇥00:20⇥0.015". A row before the first heading would get an empty
    // day and so begin with a tab.
    auto it = wzor.globalMatch(widok->toPlainText());
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.hasCaptured(1))
            dzien = m.captured(1);
        else
            wiersze << dzien + QLatin1Char('\t') + m.captured(2) + QLatin1Char('\t') + m.captured(3);
    }
    return wiersze;
}

QString jako_schowek(const QStringList &wiersze)
{
    // The text ends with a line break after the last row. With an empty list the heading is
    // followed by two line breaks, so an empty table does not compare equal to the bare heading.
    return naglowek_schowka + QLatin1Char('\n') + wiersze.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Closes every message box that opens while it lives and keeps its texts.
class ZamykanieKomunikatow
{
public:
    // Create this before the call that may open a message box. Such a box runs its own event loop
    // inside the call, and only a timer already running can reach it there.
    ZamykanieKomunikatow()
    {
        // The lambda holds this, so the object must stay where it was built; the QTimer member
        // already prevents copying. The connection ends with zegar, which is destroyed before
        // teksty because members go in reverse order of declaration.
        QObject::connect(&zegar, &QTimer::timeout, [this] {
            if (auto *okno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The three parts are joined as objectName|text|informativeText. Tests can
                // therefore match the box's identity and its opening words with one startsWith(),
                // as in "komunikat_bledu_zapisu|Nie udało się…".
                teksty << okno->objectName() + QLatin1Char('|') + okno->text() + QLatin1Char('|') +
                              okno->informativeText();
                // Ends the box's event loop so that the export call underneath can return. Without
                // it the test would wait there for a click.
                okno->done(QMessageBox::Ok);
            }
        });
        zegar.start(10);
    }
    QStringList teksty;

private:
    QTimer zegar;
};

// Output of a tool of poppler-utils, or a failure that names the tool.
QByteArray uruchom(const QString &narzedzie, const QStringList &argumenty)
{
    // A missing tool and a failed run both give an empty result and a warning in the log. The test
    // is not failed here but in the caller, whose comparison does not hold for empty output.
    const QString program = QStandardPaths::findExecutable(narzedzie);
    if (program.isEmpty()) {
        qWarning("%s is missing (Debian package poppler-utils)", qPrintable(narzedzie));
        return QByteArray();
    }
    QProcess proces;
    proces.start(program, argumenty);
    // The wait is limited to one minute so that a stuck tool cannot hang the run.
    // waitForFinished() also returns false when the program could not be started, which leads to
    // the same branch.
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(narzedzie), proces.readAllStandardError().constData());
        return QByteArray();
    }
    return proces.readAllStandardOutput();
}

int liczba_stron(const QString &pdf)
{
    // pdfinfo prints one field per line, so ^ and $ have to match at line ends, hence the
    // multiline option. When there is no such line the result is -1, which no real document gives
    // and which fails the page checks in pdf_wynikow().
    static const QRegularExpression wzor(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                         QRegularExpression::MultilineOption);
    const auto m = wzor.match(QString::fromUtf8(uruchom(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The printed text with the row's time and value on one line, as a row reads.
bool zawiera_wiersz(const QString &tekst, const QString &wiersz)
{
    // Expects a row in the form wiersze_widoku() gives, with three fields; fewer would index past
    // the list. The day is ignored because it stands in a heading, not in the row. Blanks and tabs
    // may separate time and value but a line break may not, and escaping keeps the dot of "0.242"
    // literal.
    const QStringList pola = wiersz.split(QLatin1Char('\t'));
    const QRegularExpression wzor(QRegularExpression::escape(pola[1]) + QStringLiteral("[ \\t]+") +
                                  QRegularExpression::escape(pola[2]));
    return tekst.contains(wzor);
}

QByteArray zawartosc(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak pliku>");
}

}  // namespace

// The fixture of the export tests. Qt Test runs the slots in the order declared and runs init()
// and cleanup() around each data row, so a row starts from what init() sets up, not from the
// widgets the row before it changed. Application-wide state such as the palette, translators,
// signal handlers and resource limits is not covered by that, and a test that changes it must put
// it back itself or come last.
class TestEksportFormularz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void schowek_zaznaczenia_data();
    void schowek_zaznaczenia();
    void csv_przykladu_data();
    void csv_przykladu();
    void pdf_wynikow_data();
    void pdf_wynikow();
    void wydruk_niezalezny_od_motywu();
    void nieudany_zapis_data();
    void nieudany_zapis();
    void zapis_w_podlozony_link_data();
    void zapis_w_podlozony_link();
    void zapis_z_okna_wyboru();
    void menu_wynikow_data();
    void menu_wynikow();
    void obraz_wykresu_data();
    void obraz_wykresu();
    void tabela_przerwana_data();
    void tabela_przerwana();
    void w_trakcie_pisania();
    void wydruk_dlugiej_tabeli_data();
    void wydruk_dlugiej_tabeli();
    // Last: it loads Qt's Polish texts for the rest of the program's run.
    void menu_po_polsku();

private:
    // Looked up through formularz at each call rather than kept, since init() and cleanup() pass
    // that pointer to helpers that may replace the form.
    QTextBrowser *widok() const { return widzet<QTextBrowser>(*formularz, "textBrowser_wynik"); }
    // A real mouse click rather than a call of the form's slot, so a disabled button would do
    // nothing here, as for the user. The click returns when the form has finished its work, and
    // tests read the view straight afterwards.
    void oblicz() { QTest::mouseClick(widzet<QPushButton>(*formularz, "pushButton_oblicz"), Qt::LeftButton); }
    void ustaw_impreze(const QString &impreza);

    // Declared before formularz, so it is destroyed after it and outlives the form.
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestEksportFormularz::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestEksportFormularz::init()
{
    nowa_impreza(formularz);
    // The clipboard belongs to the application, not to the form. Without clearing it, text copied
    // by an earlier test could satisfy a later comparison.
    QGuiApplication::clipboard()->clear();
}

void TestEksportFormularz::cleanup()
{
    koniec_imprezy(formularz);
}

// The worked example as the form shows it at its defaults, or a party that
// goes past midnight on either page.
void TestEksportFormularz::ustaw_impreze(const QString &impreza)
{
    // "przyklad" matches none of the branches and goes straight to oblicz() with the form's
    // defaults. A misspelt name would do the same without notice, so new names need a branch here.
    if (impreza == QLatin1String("przez polnoc")) {
        widzet<QSpinBox>(*formularz, "spinBox_czas_godz")->setValue(22);
        widzet<QPushButton>(*formularz, "pushButton_dodaj")->click();
        widzet<QPushButton>(*formularz, "pushButton_dodaj")->click();
    } else if (impreza == QLatin1String("ile moge wypic")) {
        // Hour 21 goes into the first set of fields, and day 2, hour 4 into the set on the other
        // page. That puts seven hours between them with midnight inside, which is why the
        // clipboard test expects this table to end on day 2.
        widzet<QSpinBox>(*formularz, "spinBox_czas_godz")->setValue(21);
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
        widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->setValue(2);
        widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->setValue(4);
    } else if (impreza == QLatin1String("trzy dni co minute")) {
        // One row a minute with 3000 ml at 12 %, that is 360 ml of pure alcohol. The table gets
        // long enough to fill at least 20 printed pages and to be caught by a timer while it is
        // still being written.
        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(1);
        widzet<QSpinBox>(*formularz, "spinBox_ilosc")->setValue(3000);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(12.0);
    }
    oblicz();
}

void TestEksportFormularz::schowek_zaznaczenia_data()
{
    QTest::addColumn<QString>("impreza");
    // The day expected on the last row. "2" proves that the party really crossed midnight, so the
    // copied rows are tested with a change of day among them.
    QTest::addColumn<QString>("dzien_ostatniego");
    QTest::newRow("przyklad") << "przyklad"
                              << "1";
    QTest::newRow("przez polnoc") << "przez polnoc"
                                  << "2";
    QTest::newRow("ile moge wypic przez polnoc") << "ile moge wypic"
                                                 << "2";
}

void TestEksportFormularz::schowek_zaznaczenia()
{
    QFETCH(QString, impreza);
    QFETCH(QString, dzien_ostatniego);
    ustaw_impreze(impreza);

    const QStringList wiersze = wiersze_widoku(widok());
    // The indexes 2 to 4 used below need at least five rows. The check must stay ahead of them,
    // since a failed QVERIFY leaves the function before the list is read out of range.
    QVERIFY(wiersze.size() > 6);
    QCOMPARE(wiersze.last().section(QLatin1Char('\t'), 0, 0), dzien_ostatniego);
    QClipboard *schowek = QGuiApplication::clipboard();

    // Everything: Ctrl+A, Ctrl+C. The HTML stays as the view gives it.
    QTest::keyClick(widok(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widok(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(schowek->mimeData()->hasHtml());
    QVERIFY(schowek->mimeData()->html().contains(QLatin1String("Godzina")));
    // The plain text is the table in the export's own form, while the HTML beside it is the
    // view's. A spreadsheet and a word processor can each take the format that suits them.
    QCOMPARE(schowek->text(), jako_schowek(wiersze));

    // From the middle of the third row's time to the middle of the fifth
    // row's value: the rows touched, nothing else.
    QTextDocument *dokument = widok()->document();
    // find() returns the first match from the top, here the time of the row with index 2. The
    // value of the row with index 4 is then searched from that point on, so an equal number higher
    // up cannot be taken by mistake.
    QTextCursor od = dokument->find(wiersze[2].section(QLatin1Char('\t'), 1, 1));
    QTextCursor do_ = dokument->find(wiersze[4].section(QLatin1Char('\t'), 2, 2), od);
    QVERIFY(!od.isNull() && !do_.isNull());
    QTextCursor zaznaczenie(dokument);
    // Two characters in, the selection starts inside the time, between "01" and ":00" for
    // instance, and ends inside a value. Both outer rows are thus cut, yet whole rows are
    // expected: mid(2, 3) is the rows with indexes 2, 3 and 4.
    zaznaczenie.setPosition(od.selectionStart() + 2);
    zaznaczenie.setPosition(do_.selectionStart() + 2, QTextCursor::KeepAnchor);
    widok()->setTextCursor(zaznaczenie);
    QTest::keyClick(widok(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(schowek->text(), jako_schowek(wiersze.mid(2, 3)));

    // The menu's "Copy" does what Ctrl+C does.
    schowek->clear();
    // The caller owns the menu, hence the unique_ptr. The entry is found by the object name Qt
    // gives it, not by its text, so the lookup does not depend on the language loaded. The
    // clipboard was cleared just before, so the text found afterwards must come from this action.
    std::unique_ptr<QMenu> menu(formularz->eksport().menu_wynikow(QPoint(1, 1)));
    QAction *kopiuj = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
    QVERIFY(kopiuj && kopiuj->isEnabled() && menu->actions().contains(kopiuj));
    kopiuj->trigger();
    QCOMPARE(schowek->text(), jako_schowek(wiersze.mid(2, 3)));

    // "Kopiuj jako tabelę": the selected rows as plain text alone, and the
    // whole table when nothing is selected.
    QAction *jako_tabele = formularz->findChild<QAction *>(QStringLiteral("akcja_kopiuj_tabele"));
    jako_tabele->trigger();
    QCOMPARE(schowek->text(), jako_schowek(wiersze.mid(2, 3)));
    QVERIFY(!schowek->mimeData()->hasHtml());
    // Moving the cursor without KeepAnchor drops the selection. The same action must then fall
    // back to the whole table.
    widok()->moveCursor(QTextCursor::End);
    jako_tabele->trigger();
    QCOMPARE(schowek->text(), jako_schowek(wiersze));

    // A selection of text outside the rows is copied as the view copies it.
    widok()->moveCursor(QTextCursor::Start);
    // Selects the first word of the view, which lies above the rows. The expected text is that
    // word alone, with no table heading in front, so the export must leave selections without rows
    // to the view.
    widok()->moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    const QString slowo = widok()->textCursor().selection().toPlainText();
    QTest::keyClick(widok(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(schowek->text(), slowo);
}

void TestEksportFormularz::csv_przykladu_data()
{
    QTest::addColumn<bool>("zmienna");
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<double>("smiertelne");
    // Records as the reader script prints them, fields joined by tabs, with the heading first. In
    // the constant-rate set each row from 01:40 to 03:40 is 0.040 below the one before, for
    // example 0.259, 0.219, 0.179. That is 0.12 an hour, and the last step stops at 0.000 instead
    // of going below it.
    QTest::addColumn<QStringList>("rekordy");

    const QString n = QStringLiteral("dzien\tgodzina\tminuta_imprezy\tstezenie_promile\tklasa");
    QTest::newRow("stala szybkosc, Polska") << false << "Polska" << 4.0
                                            << QStringList{n,
                                                           "1\t00:00\t0\t0.000\tzero",
                                                           "1\t00:20\t20\t0.015\tponizej_limitu",
                                                           "1\t00:40\t40\t0.111\tponizej_limitu",
                                                           "1\t01:00\t60\t0.242\tpowyzej_limitu",
                                                           "1\t01:20\t80\t0.289\tpowyzej_limitu",
                                                           "1\t01:40\t100\t0.259\tpowyzej_limitu",
                                                           "1\t02:00\t120\t0.219\tpowyzej_limitu",
                                                           "1\t02:20\t140\t0.179\tponizej_limitu",
                                                           "1\t02:40\t160\t0.139\tponizej_limitu",
                                                           "1\t03:00\t180\t0.099\tponizej_limitu",
                                                           "1\t03:20\t200\t0.059\tponizej_limitu",
                                                           "1\t03:40\t220\t0.019\tponizej_limitu",
                                                           "1\t04:00\t240\t0.000\tzero"};
    // The danger threshold is lowered to 0.2 so that a small party reaches the highest class:
    // 0.237 is zagrozenie_zycia here, while 0.242 in the set above, with 4.0, is only
    // powyzej_limitu. The row of 0.184 falls back under the threshold.
    QTest::newRow("zmienna szybkosc, Niemcy, zagrozenie od 0.2")
        << true << "Niemcy" << 0.2
        << QStringList{n,
                       "1\t00:00\t0\t0.000\tzero",
                       "1\t00:20\t20\t0.015\tponizej_limitu",
                       "1\t00:40\t40\t0.112\tponizej_limitu",
                       "1\t01:00\t60\t0.237\tzagrozenie_zycia",
                       "1\t01:20\t80\t0.273\tzagrozenie_zycia",
                       "1\t01:40\t100\t0.232\tzagrozenie_zycia",
                       "1\t02:00\t120\t0.184\tponizej_limitu",
                       "1\t02:20\t140\t0.139\tponizej_limitu",
                       "1\t02:40\t160\t0.099\tponizej_limitu",
                       "1\t03:00\t180\t0.059\tponizej_limitu",
                       "1\t03:20\t200\t0.020\tponizej_limitu",
                       "1\t03:40\t220\t0.000\tzero"};
}

// The file is read back by Python's csv module into exactly the table's rows.
void TestEksportFormularz::csv_przykladu()
{
    QFETCH(bool, zmienna);
    QFETCH(QString, kraj);
    QFETCH(double, smiertelne);
    QFETCH(QStringList, rekordy);

    widzet<QRadioButton>(*formularz, zmienna ? "radioButton_zmienna_szybkosc" : "radioButton_stala_szybkosc")
        ->setChecked(true);
    wybierz(widzet<QComboBox>(*formularz, "comboBox_kraj"), kraj);
    // Set after the country, so that whatever choosing a country does to the form, the value given
    // by the data row is the one in force when oblicz() runs.
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dawka_smiertelna")->setValue(smiertelne);
    oblicz();

    const QString sciezka = QDir::current().filePath(QStringLiteral("tabela.csv"));
    QVERIFY(formularz->eksport().zapisz_tabele_csv(sciezka));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is missing");
    QProcess czytnik;
    // The script's path comes in as a macro from the build. Its output is one record per line with
    // tabs between the fields, the shape of rekordy, and a different reader than the program's own
    // code decides whether the quoting and line ends are valid CSV.
    czytnik.start(python, {QStringLiteral(WYLICZAK_CZYTAJ_CSV), sciezka});
    QVERIFY(czytnik.waitForFinished(30000));
    QVERIFY2(czytnik.exitCode() == 0, czytnik.readAllStandardError().constData());
    const QStringList przeczytane =
        QString::fromUtf8(czytnik.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(przeczytane, rekordy);

    // The same rows as the view shows.
    QStringList z_pliku;
    // Leaves out the heading, then keeps day and time (fields 0 and 1) and the value (field 3).
    // "1⇥01:00⇥60⇥0.242⇥powyzej_limitu" becomes "1⇥01:00⇥0.242", which is how wiersze_widoku()
    // writes a row.
    for (const QString &r : przeczytane.mid(1))
        z_pliku << r.section(QLatin1Char('\t'), 0, 1) + QLatin1Char('\t') +
                       r.section(QLatin1Char('\t'), 3, 3);
    QCOMPARE(z_pliku, wiersze_widoku(widok()));
    QFile::remove(sciezka);
}

void TestEksportFormularz::pdf_wynikow_data()
{
    QTest::addColumn<QString>("impreza");
    QTest::addColumn<bool>("drukarka");
    // A lower bound rather than an exact count, since fonts and margins of the machine shift the
    // page breaks. The long table's 20 makes sure that the page numbers and the rows are checked
    // across many breaks.
    QTest::addColumn<int>("najmniej_stron");
    QTest::newRow("przyklad, plik PDF") << "przyklad" << false << 1;
    QTest::newRow("przyklad, drukarka") << "przyklad" << true << 1;
    QTest::newRow("ile moge wypic, plik PDF") << "ile moge wypic" << false << 1;
    QTest::newRow("trzy dni co minute, plik PDF") << "trzy dni co minute" << false << 20;
}

// One document: the summary and the chart of the "Wykres" page, then the
// whole results view, with the program, its version, the date and the page
// on every page.
void TestEksportFormularz::pdf_wynikow()
{
    QFETCH(QString, impreza);
    QFETCH(bool, drukarka);
    QFETCH(int, najmniej_stron);
    ustaw_impreze(impreza);
    const QString widok_przed = widok()->toHtml();
    const QString podsumowanie = widzet<QLabel>(*formularz, "label_podsumowanie")->text();

    const QString sciezka = QDir::current().filePath(QStringLiteral("wyniki.pdf"));
    if (drukarka) {
        // A printer set to write PDF goes through the printing path but leaves a file, so the same
        // tools can read both variants.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(sciezka);
        QVERIFY(formularz->eksport().drukuj(&printer));
    } else {
        QVERIFY(formularz->eksport().zapisz_pdf(sciezka));
    }
    // Printing works on a copy: the views are as they were.
    QCOMPARE(widok()->toHtml(), widok_przed);
    QCOMPARE(widzet<QLabel>(*formularz, "label_podsumowanie")->text(), podsumowanie);

    const int strony = liczba_stron(sciezka);
    QVERIFY2(strony >= najmniej_stron, qPrintable(QString::number(strony)));
    // With -layout pdftotext keeps what stands side by side on one line, which zawiera_wiersz()
    // and the count of rows rely on. The final "-" sends the text to standard output, where
    // uruchom() collects it.
    const QString tekst = QString::fromUtf8(uruchom(QStringLiteral("pdftotext"), {"-layout", sciezka, "-"}));
    QVERIFY(tekst.contains(QLatin1String("Wyliczak " WYLICZAK_WERSJA)));
    QVERIFY(tekst.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    // Both conditions are needed. On three pages the pattern "Strona \d+ z 3" must occur three
    // times, which gives one numbering per page, and "Strona 3 z 3" must occur, which shows that
    // the count reaches the last page.
    QCOMPARE(tekst.count(QRegularExpression(QStringLiteral("Strona \\d+ z %1").arg(strony))), strony);
    QVERIFY(tekst.contains(QStringLiteral("Strona %1 z %1").arg(strony)));

    // Who drank what comes first: the person and the settings as the form
    // has them, and every drink with its amount, content and start.
    auto pola = [this](const char *nazwa) { return widzet<QSpinBox>(*formularz, nazwa)->value(); };
    // This position is kept as the lower bound for the drinks and the summary below, so the test
    // checks their order as well as their presence.
    const qsizetype kto = tekst.indexOf(QStringLiteral("Kto pił i co"));
    QVERIFY2(kto >= 0, qPrintable(tekst.left(2000)));
    // The check box works the other way round: ticked, it is printed as "nieuwzględniony". The
    // expected text is built from the widgets' current values, so changed defaults of the form do
    // not break the test.
    const QString osoba =
        QStringLiteral("%1, waga %2 kg, wzrost %3 cm, współczynnik BMI %4")
            .arg(widzet<QRadioButton>(*formularz, "radioButton_k")->isChecked() ? "Kobieta" : "Mężczyzna")
            .arg(pola("spinBox_waga"))
            .arg(pola("spinBox_wzrost"))
            .arg(widzet<QCheckBox>(*formularz, "checkBox_bmi")->isChecked() ? "nieuwzględniony"
                                                                            : "uwzględniony");
    QVERIFY2(tekst.contains(osoba), qPrintable(osoba + "\n" + tekst.left(2000)));
    QVERIFY(
        tekst.contains(QStringLiteral("Usuwanie alkoholu: stała szybkość, %1 ‰ na godzinę")
                           .arg(widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_prom_na_godz")->value())));
    QVERIFY(tekst.contains(QStringLiteral("Kraj: %1, dopuszczalne stężenie %2 ‰")
                               .arg(widzet<QComboBox>(*formularz, "comboBox_kraj")->currentText())
                               .arg(widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->value())));
    // The drinks drunk are counted as drinks, an allowance's planned
    // portions in their own section after them, numbered from 1.
    const Wieczor &w = formularz->wieczor();
    QVERIFY(w.liczba_napojow() >= 1);
    QVERIFY(tekst.contains(QStringLiteral("Napoje (%1):").arg(w.liczba_wypitych())));
    // plan is -1 when the section is absent, and the next check ties that to the number of
    // portions. With no planned portions the heading must be missing altogether, not printed with
    // a zero.
    const qsizetype plan = tekst.indexOf(QStringLiteral("Planowane porcje (%1):").arg(w.porcje_planu()));
    QCOMPARE(plan >= 0, w.porcje_planu() > 0);
    // The drinks drunk stand first in the list and the planned portions follow. k is the printed
    // number of a drunk drink; a portion starts again from 1, so with two drinks drunk k = 3 is
    // printed as portion 1.
    for (int k = 1; k <= w.liczba_napojow(); ++k) {
        // Minutes are counted from midnight of day 1, and a fraction is cut off. For 1530: 1530 /
        // 1440 + 1 is day 2, 1530 % 1440 / 60 is hour 1, and 1530 % 60 is minute 30, printed as
        // 01:30.
        const int m = int(w.napoje()[k - 1].poczatek);
        const bool planowana = k > w.liczba_wypitych();
        const QString napoj =
            QStringLiteral("%1. %2 ml, %3 %, %4 %5, %6:%7")
                .arg(planowana ? k - w.liczba_wypitych() : k)
                .arg(w.napoje()[k - 1].ilosc)
                .arg(double(w.napoje()[k - 1].zawartosc))
                .arg(planowana ? QStringLiteral("początek: dzień") : QStringLiteral("od dnia"))
                .arg(m / 1440 + 1)
                .arg(m % 1440 / 60, 2, 10, QLatin1Char('0'))
                .arg(m % 60, 2, 10, QLatin1Char('0'));
        const qsizetype gdzie = tekst.indexOf(napoj, planowana ? plan : 0);
        QVERIFY2(gdzie > kto, qPrintable(napoj));
        // A portion must stand after the plan's heading and a drunk drink before it. If a portion
        // was expected but the heading is missing, plan is -1 and the right side is false, so the
        // check fails then too.
        QVERIFY2(planowana == (plan >= 0 && gdzie > plan), qPrintable(napoj));
        QVERIFY(gdzie < tekst.indexOf(QStringLiteral("Najwyższe stężenie: ")));
    }

    // The summary first, with the peak the page shows, then the table.
    static const QRegularExpression szczyt(QStringLiteral("Najwyższe stężenie: (<b>)?(\\d+\\.\\d{3})"));
    // The label holds HTML and may put the number in bold, while the PDF's text has no tags. The
    // optional group 1 takes up the tag, so the number is in group 2 either way.
    const QString wartosc_szczytu = szczyt.match(podsumowanie).captured(2);
    QVERIFY2(!wartosc_szczytu.isEmpty(), qPrintable(podsumowanie));
    const qsizetype w_podsumowaniu = tekst.indexOf(QStringLiteral("Najwyższe stężenie: ") + wartosc_szczytu);
    QVERIFY(w_podsumowaniu > kto);
    QVERIFY(tekst.contains(QStringLiteral("Trzeźwy od: ")));
    // indexOf() gives -1 when the heading is not found, which is below the position of the
    // summary, so a missing heading fails here as well as a wrong order.
    QVERIFY(w_podsumowaniu < tekst.indexOf(QStringLiteral("Stężenie we krwi [‰]")));
    if (impreza == QLatin1String("ile moge wypic"))
        QVERIFY(tekst.contains(QStringLiteral("Możesz wypić")));
    // The chart as a picture.
    const QStringList obrazy = QString::fromUtf8(uruchom(QStringLiteral("pdfimages"), {"-list", sciezka}))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdfimages -list prints two lines of heading before its entries, so three lines mean at least
    // one picture.
    QVERIFY2(obrazy.size() >= 3, qPrintable(obrazy.join(QLatin1Char('\n'))));

    // The first and last rows, and every row between them, none lost
    // between pages.
    const QStringList wiersze = wiersze_widoku(widok());
    QVERIFY(zawiera_wiersz(tekst, wiersze.first()));
    QVERIFY2(zawiera_wiersz(tekst, wiersze.last()), qPrintable(wiersze.last()));
    // Counts the lines ending in a time and a three-decimal value, such as "01:00   0.242".
    // Equality with the view's count catches rows repeated at a page break as well as rows lost
    // there.
    QCOMPARE(tekst.count(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d[ \\t]+\\d+\\.\\d{3}\\s*$"),
                                            QRegularExpression::MultilineOption)),
             wiersze.size());
    QFile::remove(sciezka);
}

// The rows are printed black and in their colours on white whatever the
// desktop's palette: a dark theme's light text would vanish on paper.
void TestEksportFormularz::wydruk_niezalezny_od_motywu()
{
    oblicz();
    const QPalette paleta = QApplication::palette();
    const QString jasny = QDir::current().filePath(QStringLiteral("jasny.pdf"));
    const QString ciemny = QDir::current().filePath(QStringLiteral("ciemny.pdf"));
    QVERIFY(formularz->eksport().zapisz_pdf(jasny));
    QPalette ciemna = paleta;
    ciemna.setColor(QPalette::Text, Qt::white);
    ciemna.setColor(QPalette::WindowText, Qt::white);
    ciemna.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(ciemna);
    // The chart is drawn for paper too, and shown in the theme's colours again.
    auto *widok_wykresu = widzet<QChartView>(*formularz, "chartView_wykres");
    // The chart view gets the dark palette directly as well, and the empty QPalette set after the
    // save returns it to the inherited one.
    widok_wykresu->setPalette(ciemna);
    QChart *chart = widok_wykresu->chart();
    const QColor tlo_wykresu = chart->backgroundBrush().color();
    // The outcome is only stored here and checked after both palettes are restored. A failing
    // QVERIFY returns at once and would leave the dark palette on the application for the tests
    // that follow.
    const bool zapisany = formularz->eksport().zapisz_pdf(ciemny);
    const QColor tlo_po_zapisie = chart->backgroundBrush().color();
    QApplication::setPalette(paleta);
    widok_wykresu->setPalette(QPalette());
    QVERIFY(zapisany);
    // Proves that the dark theme really reached the chart. Without this the two PDFs could be
    // equal just because nothing had changed.
    QCOMPARE(tlo_wykresu, QColor(Qt::black));
    QCOMPARE(tlo_po_zapisie, tlo_wykresu);

    QImage obrazy[2];
    const QString pliki[2] = {jasny, ciemny};
    for (int k = 0; k < 2; ++k) {
        const QString png = pliki[k] + QStringLiteral("-strona");
        // -singlefile writes the first page alone and adds ".png" to the given name without a page
        // number, which is the name loaded next. Forty dots per inch are enough to compare colours
        // and keep the pixel loops short.
        uruchom(QStringLiteral("pdftoppm"), {"-r", "40", "-png", "-singlefile", pliki[k], png});
        QVERIFY(obrazy[k].load(png + QStringLiteral(".png")));
        // Only the body, 22 mm from the top and the bottom of the A4 page:
        // the header carries the time of printing.
        const int h = obrazy[k].height();
        // Converts 22 mm to pixels by the page height of 297 mm. An A4 page at 40 dots per inch is
        // about 468 pixels high, so 468 * 22 / 297 cuts 34 rows from the top and as many from the
        // bottom.
        const int brzeg = h * 22 / 297;
        obrazy[k] = obrazy[k].copy(0, brzeg, obrazy[k].width(), h - 2 * brzeg);
    }
    QCOMPARE(obrazy[1], obrazy[0]);
    // And the heading is there in dark ink: some pixels are near black.
    int ciemne = 0;
    // Adds up a comparison, which counts as 1 for a grey value under 100. Two blank pages would
    // pass the equality above, so this makes sure that something dark was printed at all.
    for (int y = 0; y < obrazy[0].height(); ++y)
        for (int x = 0; x < obrazy[0].width(); ++x)
            ciemne += qGray(obrazy[0].pixel(x, y)) < 100;
    QVERIFY(ciemne > 20);
}

void TestEksportFormularz::nieudany_zapis_data()
{
    QTest::addColumn<QString>("przyczyna");
    QTest::addColumn<QString>("rodzaj");
    // Two causes by three formats give six rows. The format name serves both as the file's
    // extension and as the choice of the export method in the test.
    for (const char *przyczyna : {"katalog", "miejsce"}) {
        for (const char *rodzaj : {"csv", "pdf", "png"})
            QTest::addRow("%s, %s", przyczyna, rodzaj) << przyczyna << rodzaj;
    }
}

// A save that cannot be completed says so and leaves the old file whole.
void TestEksportFormularz::nieudany_zapis()
{
    QFETCH(QString, przyczyna);
    QFETCH(QString, rodzaj);
#ifdef Q_OS_UNIX
    // Permission bits do not hold root back, so the read-only folder would not make the save fail
    // and the test would report a false error.
    if (przyczyna == QLatin1String("katalog") && geteuid() == 0)
        QSKIP("root may create files in any directory");
#else
    QSKIP("needs POSIX permissions and resource limits");
#endif
    oblicz();

    QTemporaryDir katalog_zapisu;
    QVERIFY(katalog_zapisu.isValid());
    const QString sciezka = katalog_zapisu.filePath(QStringLiteral("wyniki.") + rodzaj);
    const QByteArray stary("stara zawartość\n");
    {
        // The inner block closes the file, which writes out its buffer, before the export meets
        // it.
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(stary), stary.size());
    }

    const auto zapisz = [&](const QString &plik) {
        if (rodzaj == QLatin1String("csv"))
            return formularz->eksport().zapisz_tabele_csv(plik);
        if (rodzaj == QLatin1String("pdf"))
            return formularz->eksport().zapisz_pdf(plik);
        return formularz->eksport().zapisz_wykres(plik);
    };
    // The size of the whole file, for a disc that fills up in its middle.
    const QString pelny = QDir::current().filePath(QStringLiteral("pelny.") + rodzaj);
    // A complete export to another folder first, which also shows that the save succeeds when
    // nothing stands in its way.
    QVERIFY(zapisz(pelny));
    const qint64 rozmiar = QFileInfo(pelny).size();
    QVERIFY(QFile::remove(pelny));
    // The limit set below is half of this size. The old text takes 18 bytes in UTF-8, so the
    // export must exceed 36, and the limit then still has room for a file as large as the old one
    // while the new one cannot fit.
    QVERIFY(rozmiar > 2 * stary.size());

    bool zapisany = true;
    ZamykanieKomunikatow komunikaty;
#ifdef Q_OS_UNIX
    const QFile::Permissions prawa = QFile::permissions(katalog_zapisu.path());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (przyczyna == QLatin1String("katalog")) {
        // Without write permission the folder takes no new entry and lets none be renamed or
        // removed, though the old file in it could itself still be opened for writing. The save is
        // expected to report failure, not to fall back on overwriting that file.
        QVERIFY(QFile::setPermissions(katalog_zapisu.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // A full disc: no file grows beyond half of what this one needs.
        std::signal(SIGXFSZ, SIG_IGN);
        // Passing the file size limit raises SIGXFSZ, which by default ends the process; ignored,
        // it lets the write fail with an error the program can report. Only the soft limit is
        // lowered, because an ordinary user may raise that again up to the hard one.
        rlimit polowa = limit;
        polowa.rlim_cur = rlim_t(rozmiar / 2);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &polowa), 0);
    }
    zapisany = zapisz(sciezka);
    // Limit, signal and permissions are put back before the results are checked, since a failing
    // check leaves the function. The limit holds for the whole process, and the temporary folder
    // cannot be emptied on destruction while it is read-only.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(QFile::setPermissions(katalog_zapisu.path(), prawa));
#endif

    QVERIFY(!zapisany);
    QCOMPARE(zawartosc(sciezka), stary);
    // The old file must be the sole entry, so a partly written temporary file left beside it fails
    // the test as well.
    QCOMPARE(QDir(katalog_zapisu.path()).entryList(QDir::Files), QStringList{QFileInfo(sciezka).fileName()});
    QCOMPARE(komunikaty.teksty.size(), 1);
    QVERIFY2(
        komunikaty.teksty[0].startsWith(QStringLiteral("komunikat_bledu_zapisu|Nie udało się zapisać pliku")),
        qPrintable(komunikaty.teksty[0]));
    QVERIFY(komunikaty.teksty[0].contains(sciezka));
    QVERIFY(komunikaty.teksty[0].contains(QStringLiteral("pozostał bez zmian")));
}

void TestEksportFormularz::zapis_w_podlozony_link_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<bool>("cudzy");         // planted by another user, which needs root
    QTest::addColumn<bool>("cel_istnieje");  // the link leads to an existing file
    QTest::addColumn<QString>("przyczyna");  // empty: the save goes through the link
    // Four cases for each of three formats, twelve rows. The reason is a fragment of the message
    // that must appear; it also steers the test, since the empty one marks the case in which the
    // save has to succeed.
    for (const char *rodzaj : {"csv", "pdf", "png"}) {
        QTest::addRow("%s, cudzy link do istniejącego pliku", rodzaj)
            << rodzaj << true << true << "innego użytkownika we wspólnym katalogu";
        QTest::addRow("%s, cudzy link donikąd", rodzaj)
            << rodzaj << true << false << "innego użytkownika we wspólnym katalogu";
        QTest::addRow("%s, własny link donikąd", rodzaj)
            << rodzaj << false << false << "do pliku, którego nie ma";
        QTest::addRow("%s, własny link do istniejącego pliku", rodzaj) << rodzaj << false << true << "";
    }
}

// A name in a shared sticky folder planted in advance as a link to someone
// else's file: the export refuses it with the reason and touches nothing;
// the user's own link to an existing file is followed.
void TestEksportFormularz::zapis_w_podlozony_link()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, cudzy);
    QFETCH(bool, cel_istnieje);
    QFETCH(QString, przyczyna);
#ifdef Q_OS_UNIX
    // Giving a file to another owner needs root, so those rows are skipped for an ordinary user
    // while the rows with the user's own link still run.
    if (cudzy && geteuid() != 0)
        QSKIP("a link of another user can only be planted by root");
    oblicz();

    QTemporaryDir katalog_testu;
    QVERIFY(katalog_testu.isValid());
    const QDir dir(katalog_testu.path());
    QVERIFY(dir.mkdir(QStringLiteral("wspolny")) && dir.mkdir(QStringLiteral("ofiara")));
    // The mode is set by chmod() because mkdir() applies the process's umask. 01777 lets everyone
    // write and adds the sticky bit, the arrangement of a shared temporary folder.
    QVERIFY(chmod(QFile::encodeName(dir.filePath(QStringLiteral("wspolny"))).constData(), 01777) == 0);
    const QString cel = dir.filePath(QStringLiteral("ofiara/planted2.txt"));
    const QByteArray stary("pliku ofiary nikt nie zmienia\n");
    // When the file is not created, the link made below leads nowhere. Writing through it would
    // create a file in the other folder, which the listing near the end would show.
    if (cel_istnieje) {
        QFile plik(cel);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(stary), stary.size());
    }
    const QString link = dir.filePath(QStringLiteral("wspolny/nowy2.") + rodzaj);
    QVERIFY(QFile::link(cel, link));
    // lchown() changes the owner of the link itself, where chown() would follow it to the target.
    // A group of -1 leaves the group as it is.
    if (cudzy)
        QVERIFY(lchown(QFile::encodeName(link).constData(), 65534, gid_t(-1)) == 0);

    ZamykanieKomunikatow komunikaty;
    bool zapisany;
    if (rodzaj == QLatin1String("csv"))
        zapisany = formularz->eksport().zapisz_tabele_csv(link);
    else if (rodzaj == QLatin1String("pdf"))
        zapisany = formularz->eksport().zapisz_pdf(link);
    else
        zapisany = formularz->eksport().zapisz_wykres(link);

    // The link stays where it was, leading where it did.
    QCOMPARE(QFileInfo(link).symLinkTarget(), cel);
    // Hidden is there to reveal temporary files with a dot in front, and System because QDir
    // leaves out links whose target is missing without it. The list must hold the link and nothing
    // else.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("wspolny")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(link).fileName()});
    if (przyczyna.isEmpty()) {
        QVERIFY(zapisany);
        QVERIFY(komunikaty.teksty.isEmpty());
        const QByteArray nowy = zawartosc(cel);
        // The target's first bytes show that new content of the right format arrived through the
        // link: the CSV heading, or the signature of a PDF or PNG file.
        QVERIFY(nowy.startsWith(rodzaj == QLatin1String("csv")   ? QByteArray("dzien,godzina,")
                                : rodzaj == QLatin1String("pdf") ? QByteArray("%PDF")
                                                                 : QByteArray("\x89PNG")));
        return;
    }
    QVERIFY(!zapisany);
    QCOMPARE(zawartosc(cel), cel_istnieje ? stary : QByteArray("<brak pliku>"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("ofiara"))).entryList(QDir::Files | QDir::Hidden),
             cel_istnieje ? QStringList{QStringLiteral("planted2.txt")} : QStringList());
    QCOMPARE(komunikaty.teksty.size(), 1);
    QVERIFY2(
        komunikaty.teksty[0].startsWith(QStringLiteral("komunikat_bledu_zapisu|Nie udało się zapisać pliku")),
        qPrintable(komunikaty.teksty[0]));
    QVERIFY2(komunikaty.teksty[0].contains(QStringLiteral("Przyczyna: to dowiązanie ")) &&
                 komunikaty.teksty[0].contains(przyczyna),
             qPrintable(komunikaty.teksty[0]));
#else
    QSKIP("needs POSIX links and owners");
#endif
}

// The file dialog proposes a dated name in the folder used last.
void TestEksportFormularz::zapis_z_okna_wyboru()
{
    oblicz();
    const QString sciezka = QDir::current().filePath(QStringLiteral("z_okna"));
    QString proponowana;
    // Set before the action is triggered, because trigger() does not return until the dialog
    // closes. The zero timeout fires in the dialog's own event loop, where the dialog is the
    // active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *okno = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        const QStringList wybrane = okno->selectedFiles();
        proponowana = wybrane.isEmpty() ? QString() : QFileInfo(wybrane.first()).fileName();
        okno->selectFile(sciezka);
        // QFileDialog declares accept() protected, while in QDialog it is public. The call is
        // virtual, so the file dialog's own version still runs, with its handling of the selected
        // name.
        static_cast<QDialog *>(okno)->accept();
    });
    widzet<QAction>(*formularz, QStringLiteral("akcja_zapisz_csv"))->trigger();
    QCOMPARE(proponowana, proponowana_nazwa_pliku(QDate::currentDate(), QStringLiteral("csv")));
    // The extension is added to a name typed without one.
    QVERIFY(zawartosc(sciezka + QStringLiteral(".csv")).startsWith("dzien,godzina,"));

    // The second dialog is opened just to read its folder and is then rejected, so no PDF is
    // written.
    QTimer::singleShot(0, this, [&] {
        auto *okno = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        QCOMPARE(okno->directory().absolutePath(), QDir::current().absolutePath());
        okno->reject();
    });
    widzet<QAction>(*formularz, QStringLiteral("akcja_zapisz_pdf"))->trigger();
    QFile::remove(sciezka + QStringLiteral(".csv"));
}

void TestEksportFormularz::menu_wynikow_data()
{
    // The step that precedes the look at the menu, and whether a table is then on show. "cztery
    // godziny" calculates on the second page with its fields left as they are, which yields no
    // table.
    QTest::addColumn<QString>("po_czym");
    QTest::addColumn<bool>("dostepne");
    QTest::newRow("start programu") << "start" << false;
    QTest::newRow("po obliczeniu") << "oblicz" << true;
    QTest::newRow("po kasowaniu napojow") << "kasuj" << false;
    QTest::newRow("za krotki czas picia") << "cztery godziny" << false;
    QTest::newRow("widok zapisany czym innym") << "inny tekst" << false;
}

// The results' own entries come after the standard ones, in Polish, and
// only while the view shows a table.
void TestEksportFormularz::menu_wynikow()
{
    QFETCH(QString, po_czym);
    QFETCH(bool, dostepne);
    if (po_czym != QLatin1String("start"))
        oblicz();
    if (po_czym == QLatin1String("kasuj")) {
        QTest::mouseClick(widzet<QPushButton>(*formularz, "pushButton_kasuj"), Qt::LeftButton);
    } else if (po_czym == QLatin1String("cztery godziny")) {
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
        oblicz();
    } else if (po_czym == QLatin1String("inny tekst")) {
        widok()->setHtml(QStringLiteral("<p>coś innego</p>"));
    }
    // The actions follow the view by themselves once events are handled.
    const QStringList nazwy{"akcja_kopiuj_tabele", "akcja_zapisz_csv", "akcja_zapisz_pdf", "akcja_drukuj"};
    for (const QString &nazwa : nazwy) {
        QAction *akcja = formularz->findChild<QAction *>(nazwa);
        QVERIFY(akcja);
        // The state follows the view with a delay, through the event loop. QTRY_COMPARE keeps
        // handling events until the value fits or its time runs out, where a plain comparison
        // could read the old state.
        QTRY_COMPARE(akcja->isEnabled(), dostepne);
        QVERIFY(!akcja->shortcut().isEmpty());
    }

    std::unique_ptr<QMenu> menu(formularz->eksport().menu_wynikow(QPoint(1, 1)));
    QStringList teksty;
    for (QAction *akcja : menu->actions())
        teksty << (akcja->isSeparator() ? QStringLiteral("-") : akcja->text());
    const QStringList wlasne{"-", "Kopiuj jako tabelę", "Zapisz tabelę jako CSV…",
                             "-", "Zapisz jako PDF…",   "Drukuj…"};
    // Compares the last six entries, separators included. The strictly greater size demands that
    // the view's standard entries still stand before them, without fixing how many there are.
    QVERIFY2(teksty.size() > wlasne.size() && teksty.mid(teksty.size() - wlasne.size()) == wlasne,
             qPrintable(teksty.join(QLatin1String(" | "))));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("select-all")));
    // Checked a second time after the menu was built: building it must not switch the actions on
    // or off.
    for (const QString &nazwa : nazwy)
        QCOMPARE(widzet<QAction>(*formularz, nazwa)->isEnabled(), dostepne);
    QCOMPARE(formularz->eksport().wiersze_tabeli().isEmpty(), !dostepne);
}

void TestEksportFormularz::obraz_wykresu_data()
{
    QTest::addColumn<QSize>("okno");
    QTest::newRow("małe okno") << QSize(700, 600);
    QTest::newRow("duże okno") << QSize(1400, 1000);
}

// The chart as a picture on its own, whatever the window's size: at least
// 1,600 pixels across, a title and the summary's first lines above the chart.
void TestEksportFormularz::obraz_wykresu()
{
    QFETCH(QSize, okno);
    formularz->resize(okno);
    formularz->show();
    // The window has to be really shown, since the layout that gives the chart its size on the
    // screen is done for visible widgets. That size is noted before the save and compared after
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    oblicz();
    widzet<QTabWidget>(*formularz, "tabWidget_2")
        ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    auto *wykres = widzet<QChartView>(*formularz, "chartView_wykres");
    QTRY_VERIFY(wykres->isVisible());
    const QSize na_ekranie = wykres->chart()->size().toSize();

    std::unique_ptr<QMenu> menu(formularz->eksport().menu_wykresu());
    QStringList teksty;
    for (QAction *akcja : menu->actions())
        teksty << (akcja->isSeparator() ? QStringLiteral("-") : akcja->text());
    QCOMPARE(teksty, (QStringList{"Zapisz wykres jako obraz…", "-", "Zapisz jako PDF…", "Drukuj…"}));
    QVERIFY(menu->actions().first()->isEnabled());

    const QString sciezka = QDir::current().filePath(QStringLiteral("wykres.png"));
    QVERIFY(formularz->eksport().zapisz_wykres(sciezka));
    QImage obraz;
    QVERIFY(obraz.load(sciezka, "PNG"));
    QVERIFY2(obraz.width() >= 1600, qPrintable(QString::number(obraz.width())));
    QVERIFY(obraz.height() > obraz.width() / 2);
    QCOMPARE(obraz.text(QStringLiteral("Title")), QStringLiteral("Wyliczak – stężenie alkoholu we krwi"));
    const QString opis = obraz.text(QStringLiteral("Description"));
    const QString podsumowanie =
        QTextDocumentFragment::fromHtml(widzet<QLabel>(*formularz, "label_podsumowanie")->text())
            .toPlainText();
    QVERIFY2(opis.startsWith(QStringLiteral("Najwyższe stężenie: ")), qPrintable(opis));
    // The picture's description must be a leading part of the label's text with the tags removed.
    // The two cannot then drift apart in numbers or wording.
    QVERIFY2(podsumowanie.startsWith(opis), qPrintable(opis));
    QVERIFY(opis.contains(QStringLiteral("Trzeźwy od: ")));
    // Words in black on white at the top, then the chart with the curve in
    // the table's red below them.
    int ciemne_u_gory = 0;
    // The top eighth is searched for dark writing, and the curve's red is looked for below the top
    // quarter. The title and the chart are thus shown to lie one above the other, whatever the
    // exact layout.
    for (int y = 0; y < obraz.height() / 8; ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ciemne_u_gory += qGray(obraz.pixel(x, y)) < 100;
    QVERIFY(ciemne_u_gory > 200);
    QCOMPARE(obraz.pixelColor(obraz.width() - 2, 2), QColor(Qt::white));
    bool czerwony = false;
    // Both loops stop at the first clearly red pixel, so the scan of a large picture is usually
    // short. Limits on all three channels leave room for the blending at the curve's edges.
    for (int y = obraz.height() / 4; y < obraz.height() && !czerwony; ++y)
        for (int x = 0; x < obraz.width() && !czerwony; ++x) {
            const QColor c = obraz.pixelColor(x, y);
            czerwony = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    QVERIFY(czerwony);
    QFile::remove(sciezka);
    // The page on the screen keeps its size.
    QCOMPARE(wykres->chart()->size().toSize(), na_ekranie);

    // With no curve to show there is nothing to save.
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    // The second page with its fields untouched gives no result, hence no curve. The picture saved
    // earlier was removed above, so a file found now could only come from this refused save.
    oblicz();
    menu.reset(formularz->eksport().menu_wykresu());
    QVERIFY(!menu->actions().first()->isEnabled());
    QVERIFY(!formularz->eksport().zapisz_wykres(sciezka));
    QVERIFY(!QFile::exists(sciezka));
}

void TestEksportFormularz::tabela_przerwana_data()
{
    QTest::addColumn<bool>("przycisk");
    QTest::newRow("koniec usuniety z widoku") << false;
    QTest::newRow("Przerwij w trakcie pisania") << true;
}

// A table whose writing was cut short leaves its first rows, and those
// are what leaves the program.
void TestEksportFormularz::tabela_przerwana()
{
    QFETCH(bool, przycisk);
    QStringList zostaly;
    if (przycisk) {
        // Stopped as soon as the window handles events in the middle of it.
        auto *przerwij = widzet<QPushButton>(*formularz, "pushButton_przerwij");
        auto *oblicz_przycisk = widzet<QPushButton>(*formularz, "pushButton_oblicz");
        // The calculate button is disabled while the table is being written, and the timer takes
        // that as its sign to press stop. It must run before ustaw_impreze(), which returns only
        // when the writing has ended.
        QTimer probka;
        connect(&probka, &QTimer::timeout, this, [&] {
            if (!oblicz_przycisk->isEnabled())
                przerwij->click();
        });
        probka.start(5);
        ustaw_impreze(QStringLiteral("trzy dni co minute"));
        probka.stop();
        zostaly = wiersze_widoku(widok());
        QVERIFY2(widok()->toPlainText().contains(QStringLiteral("przerw")), "the table was not stopped");
        // Enough rows must already have been written; a stop before the first ones would leave
        // nothing to compare.
        QVERIFY(zostaly.size() > 10);
    } else {
        ustaw_impreze(QStringLiteral("przez polnoc"));
        const QStringList wszystkie = wiersze_widoku(widok());
        QTextDocument *dokument = widok()->document();
        // Finds the third row from the end by its time. Going to the start of its block and one
        // character further back puts the anchor before the row, so the selection to the end takes
        // the last three rows whole. The comparison with wszystkie confirms that exactly those are
        // gone.
        QTextCursor od = dokument->find(wszystkie[wszystkie.size() - 3].section(QLatin1Char('\t'), 1, 1));
        QVERIFY(!od.isNull());
        od.movePosition(QTextCursor::StartOfBlock);
        od.movePosition(QTextCursor::PreviousCharacter);
        od.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        od.removeSelectedText();
        od.insertHtml(QStringLiteral("<p>Tabelę przerwano.</p>"));
        zostaly = wiersze_widoku(widok());
        QCOMPARE(zostaly, wszystkie.mid(0, wszystkie.size() - 3));
    }

    // The export must offer the rows still in the view, not the ones that were calculated.
    QCOMPARE(formularz->eksport().wiersze_tabeli().size(), zostaly.size());
    // The actions looked the view over again after the change.
    QCoreApplication::processEvents();
    widzet<QAction>(*formularz, QStringLiteral("akcja_kopiuj_tabele"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), jako_schowek(zostaly));
}

// A long table is written while the window handles events: meanwhile
// nothing of it can leave, and once it is written all of it can.
void TestEksportFormularz::w_trakcie_pisania()
{
    auto *oblicz_przycisk = widzet<QPushButton>(*formularz, "pushButton_oblicz");
    QAction *csv = formularz->findChild<QAction *>(QStringLiteral("akcja_zapisz_csv"));
    int w_trakcie = 0;
    int dostepne_w_trakcie = 0;
    QTimer probka;
    connect(&probka, &QTimer::timeout, this, [&] {
        // An enabled button means that no table is being written, so ticks before and after the
        // writing are not counted.
        if (oblicz_przycisk->isEnabled())
            return;
        ++w_trakcie;
        // The menu is asked for in mid-writing too, and before the actions are read, so a menu
        // that switched them on too early would be noticed.
        const std::unique_ptr<QMenu> menu(formularz->eksport().menu_wynikow(QPoint(1, 1)));
        if (csv->isEnabled() || !formularz->eksport().wiersze_tabeli().isEmpty())
            ++dostepne_w_trakcie;
    });
    probka.start(5);
    ustaw_impreze(QStringLiteral("trzy dni co minute"));
    probka.stop();

    // Needed for the next check to mean anything: with no tick during the writing, the count of
    // wrongly available exports would be zero without having been tested.
    QVERIFY2(w_trakcie > 0, "the table was written without handling events");
    QCOMPARE(dostepne_w_trakcie, 0);
    QVERIFY(csv->isEnabled());
    QCOMPARE(formularz->eksport().wiersze_tabeli().size(), wiersze_widoku(widok()).size());
}

void TestEksportFormularz::wydruk_dlugiej_tabeli_data()
{
    QTest::addColumn<bool>("drukarka");
    QTest::addColumn<bool>("stary_plik");
    QTest::addColumn<bool>("przerwij");
    QTest::newRow("PDF do końca") << false << true << false;
    QTest::newRow("PDF przerwany, bez pliku") << false << false << true;
    QTest::newRow("PDF przerwany, stary plik") << false << true << true;
    QTest::newRow("wydruk do pliku do końca") << true << false << false;
    QTest::newRow("wydruk do pliku przerwany, stary plik") << true << true << true;
}

// The PDF or printout of a long table shows its progress while the window
// handles its events, and can be stopped: then no file is written, a file of
// that name stays as it was, and a message says so.
void TestEksportFormularz::wydruk_dlugiej_tabeli()
{
    QFETCH(bool, drukarka);
    QFETCH(bool, stary_plik);
    QFETCH(bool, przerwij);
    // Three litres of 40 % spirit, a row a minute: several days of rows.
    widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(1);
    widzet<QSpinBox>(*formularz, "spinBox_ilosc")->setValue(3000);
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(40.0);
    oblicz();
    const QStringList wiersze = wiersze_widoku(widok());
    // At a row a minute 5000 rows are about three and a half days. A shorter table might be
    // printed before the timer has ticked often enough to find the progress window and stop it.
    QVERIFY2(wiersze.size() > 5000, qPrintable(QString::number(wiersze.size())));

    const QString sciezka = QDir::current().filePath(QStringLiteral("dluga.pdf"));
    // The data rows share one file name, so a file left by a row that failed midway is removed
    // first. The rows without an old file depend on starting without one.
    QFile::remove(sciezka);
    const QByteArray stary("stary plik");
    if (stary_plik) {
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(stary);
    }

    // A timer of the window's runs meanwhile; it finds the progress and
    // stops it as the user would, and closes the message.
    int tykniecia = 0;
    bool postep_widoczny = false;
    QString komunikat;
    QTimer probka;
    // Goes through the top-level windows instead of asking for the active modal one, since both
    // the progress window and the closing message have to be found. Hidden windows stay in that
    // list and are passed over.
    connect(&probka, &QTimer::timeout, this, [&] {
        ++tykniecia;
        for (QWidget *okno : QApplication::topLevelWidgets()) {
            if (!okno->isVisible())
                continue;
            if (okno->objectName() == QLatin1String("postep_wydruku")) {
                postep_widoczny = true;
                // Stopped only once the window has handled several of its
                // events, however slow the build: a print that blocks them
                // then runs to its end and is caught below.
                if (przerwij && tykniecia > 5) {
                    // The button is pressed by its caption, as a user would find it, so a changed
                    // caption lets the print run to its end and fails the check on zapisany.
                    for (QPushButton *przycisk : okno->findChildren<QPushButton *>())
                        if (przycisk->text() == QLatin1String("Przerwij"))
                            przycisk->click();
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(okno);
                       box && box->objectName() == QLatin1String("komunikat_przerwania")) {
                komunikat = box->text();
                box->accept();
            }
        }
    });
    probka.start(20);
    bool zapisany = false;
    if (drukarka) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(sciezka);
        zapisany = formularz->eksport().drukuj(&printer);
    } else {
        zapisany = formularz->eksport().zapisz_pdf(sciezka);
    }
    probka.stop();

    // The ticks are the proof that the window stayed responsive. A print that blocked the event
    // loop would leave the count near zero, however correct the file.
    QVERIFY2(tykniecia > 5, qPrintable(QString::number(tykniecia)));
    QVERIFY(postep_widoczny);
    QCOMPARE(zapisany, !przerwij);
    if (przerwij) {
        QCOMPARE(komunikat, drukarka ? QStringLiteral("Drukowanie przerwane – nic nie zostało wydrukowane.")
                                     : QStringLiteral("Zapis do PDF przerwany – plik nie został zapisany."));
        // After a stop the file exists exactly if it did before. The content is compared
        // separately, because a truncated or replaced file would pass this check.
        QCOMPARE(QFile::exists(sciezka), stary_plik);
        if (stary_plik) {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::ReadOnly));
            QCOMPARE(plik.readAll(), stary);
        }
        // Nothing of it left beside the file either.
        QCOMPARE(QDir::current().entryList({QStringLiteral("dluga*")}, QDir::Files).size(),
                 stary_plik ? 1 : 0);
    } else {
        QVERIFY(komunikat.isEmpty());
        const QString tekst =
            QString::fromUtf8(uruchom(QStringLiteral("pdftotext"), {"-layout", sciezka, "-"}));
        // Drops the day from the last row, and the check below then searches for the time alone.
        // That a run to the end printed its closing pages is shown by the last page's number.
        const QString ostatni = wiersze.last().section(QLatin1Char('\t'), 1);
        QVERIFY2(tekst.contains(ostatni.section(QLatin1Char('\t'), 0, 0)), qPrintable(ostatni));
        const int strony = liczba_stron(sciezka);
        QVERIFY(tekst.contains(QStringLiteral("Strona %1 z %1").arg(strony)));
    }
    QFile::remove(sciezka);
}

// With Qt's own Polish texts loaded, as the program loads them, the whole
// menu is Polish, the standard entries before the results' own.
void TestEksportFormularz::menu_po_polsku()
{
    // The translators are installed on the application and would change the standard texts in
    // every test after this one, so the slot has to stay the last.
    QVERIFY(zaladuj_tlumaczenia_qt(*qApp));
    oblicz();
    widok()->selectAll();
    std::unique_ptr<QMenu> menu(formularz->eksport().menu_wynikow(QPoint(1, 1)));
    QStringList teksty;
    for (QAction *akcja : menu->actions()) {
        // Reduces an entry to its bare words: the ampersand that marks the access key goes, and so
        // does the shortcut after the tab. "&Skopiuj\tCtrl+C" becomes "Skopiuj".
        teksty << (akcja->isSeparator()
                       ? QStringLiteral("-")
                       : akcja->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    }
    const QString wszystkie = teksty.join(QLatin1String(" | "));
    QVERIFY2(teksty.first() == QStringLiteral("Skopiuj"), qPrintable(wszystkie));
    QVERIFY2(teksty.contains(QStringLiteral("Zaznacz wszystko")), qPrintable(wszystkie));
    QVERIFY2(teksty.indexOf(QStringLiteral("Zaznacz wszystko")) <
                 teksty.indexOf(QStringLiteral("Kopiuj jako tabelę")),
             qPrintable(wszystkie));
    // Guards against a translation loaded in part, where some entries would still carry Qt's
    // English source texts.
    for (const char *angielski : {"Copy", "Select All", "Copy Link Location"})
        QVERIFY2(!teksty.contains(QLatin1String(angielski)), qPrintable(wszystkie));
}

// Widgets, clipboard and palette need a QApplication, which this macro creates. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestEksportFormularz)
#include "tst_eksport_formularz.moc"
