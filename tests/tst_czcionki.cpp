/*
 * Drives a real Form1 through its two font size fields and their "OK" buttons, then reads back the
 * fonts the widgets ended up with. QtTest runs init before a test function, or before one data row
 * of it, so a test starts on a fresh form and cleanup destroys it afterwards. The tests press
 * buttons through nacisnij and compare snapshots from rozmiary_programu to see which widgets
 * changed. The last two tests replace the form themselves, with or without wyliczak.rc on disk, to
 * compare one start with another.
 */
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "formularz_testowy.h"

namespace {

// The widgets that carry the program font themselves.
const char *const widzety_programu[] = {
    "groupBox_5",
    "groupBox",
    "radioButton_m",
    "radioButton_k",
    "label",
    "spinBox_waga",
    "label_2",
    "doubleSpinBox_prom_na_godz",
    "groupBox_2",
    "label_10",
    "label_3",
    "spinBox_ilosc",
    "label_zawartosc",
    "doubleSpinBox_zawartosc",
    "label_7",
    "spinBox_czas_godz",
    "spinBox_czas_min",
    "label_4",
    "spinBox_dl_pic",
    "groupBox_3",
    "spinBox_cz_wchl_godz",
    "spinBox_cz_wchl_min",
    "pushButton_dodaj",
    "pushButton_kasuj",
    "pushButton_oblicz",
    "tabWidget",
    "label_6",
    "spinBox_co_ile",
    "label_14",
    "doubleSpinBox_dawka_smiertelna",
    "spinBox_czas_dzien",
    "label_15",
    "label_16",
    "label_17",
    "label_18",
    "spinBox_cz_wy_wi",
    "spinBox_cz_pr_wi",
    "pushButton_ok_wy",
    "pushButton_ok_pr",
    "groupBox_8",
    "toolBox_4",
    "radioButton_stala_szybkosc",
    "radioButton_zmienna_szybkosc",
    "label_20",
    "doubleSpinBox_maxg_na_godz",
    "pushButton_koniec",
    "comboBox_czas_wchlaniania",
    "checkBox_bmi",
    "label_22",
    "spinBox_czas_kieliszki",
    "label_5",
    "label_8",
    "spinBox_czas_dzien_2",
    "label_19",
    "spinBox_czas_godz_2",
    "label_21",
    "spinBox_czas_min_2",
};

}  // namespace

class TestCzcionki : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes QtTest skip the test functions altogether.
    void initTestCase() { QVERIFY(katalog.gotowy()); }
    void init();
    void cleanup() { formularz.reset(); }

    void program_data();
    void program();
    void wyniki_same();
    void wyniki_po_wlasnej_czcionce();
    void rozmiar_bez_ok();
    void wyniki_po_starcie_data();
    void wyniki_po_starcie();
    void pierwszy_start_jak_kolejny();

private:
    // Point sizes keyed by widget name; two snapshots are equal only if no listed widget changed
    // size between them.
    QHash<QString, int> rozmiary_programu() const;
    // The checks inside return from this helper only, so after a failure the calling test still
    // runs its next statements.
    void nacisnij(const char *przycisk, const char *pole_rozmiaru, int rozmiar);

    // Declared before formularz, so it is destroyed after it.
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
    // Owned by the form, not by the test: it dangles once formularz is replaced and has to be
    // looked up again.
    QTextBrowser *wyniki = nullptr;
};

void TestCzcionki::init()
{
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
    wyniki = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
    QVERIFY(wyniki);
    // Proves that the listed names exist, so the tests can use the widgets they find without a
    // null check. The name doubles as the failure message.
    for (const char *nazwa : widzety_programu)
        QVERIFY2(formularz->findChild<QWidget *>(nazwa), nazwa);
}

QHash<QString, int> TestCzcionki::rozmiary_programu() const
{
    QHash<QString, int> rozmiary;
    for (const char *nazwa : widzety_programu)
        rozmiary.insert(nazwa, widzet<QWidget>(*formularz, nazwa)->font().pointSize());
    return rozmiary;
}

void TestCzcionki::nacisnij(const char *przycisk, const char *pole_rozmiaru, int rozmiar)
{
    auto *pole = formularz->findChild<QSpinBox *>(pole_rozmiaru);
    auto *ok = formularz->findChild<QPushButton *>(przycisk);
    QVERIFY(pole && ok);
    wpisz(pole, QString::number(rozmiar));
    // A spin box keeps its value within its range, so this makes sure the field really holds the
    // size before "OK" is clicked.
    QCOMPARE(pole->value(), rozmiar);
    QTest::mouseClick(ok, Qt::LeftButton);
}

void TestCzcionki::program_data()
{
    QTest::addColumn<int>("rozmiar");
    QTest::newRow("14 pt") << 14;
    QTest::newRow("smallest, 6 pt") << 6;
    QTest::newRow("largest, 99 pt") << 99;
}

void TestCzcionki::program()
{
    QFETCH(int, rozmiar);
    nacisnij("pushButton_ok_pr", "spinBox_cz_pr_wi", rozmiar);

    // Collects the widgets that fail instead of stopping at the first, so one run names them
    // together with their sizes.
    QStringList bez_czcionki;
    for (const char *nazwa : widzety_programu) {
        const QWidget *widzet = formularz->findChild<QWidget *>(nazwa);
        // Given to the widget itself, not merely passed down from a parent.
        if (widzet->font().pointSize() != rozmiar || !widzet->testAttribute(Qt::WA_SetFont))
            bez_czcionki << QStringLiteral("%1 (%2 pt)").arg(nazwa).arg(widzet->font().pointSize());
    }
    QVERIFY2(bez_czcionki.isEmpty(), qPrintable(bez_czcionki.join(", ")));

    // Only the size is the user's; the rest stays the default font.
    QCOMPARE(formularz->czcionka_programu().pointSize(), rozmiar);
    // The mask has a bit for each font attribute set explicitly. Equality, rather than a bit test,
    // also fails if a family or weight was fixed along with the size.
    QCOMPARE(formularz->czcionka_programu().resolveMask(), uint(QFont::SizeResolved));
    // The results view has the size of its own field from the start, as
    // on a start with a settings file, whatever the program font.
    QCOMPARE(wyniki->font().pointSize(), widzet<QSpinBox>(*formularz, "spinBox_cz_wy_wi")->value());
}

void TestCzcionki::wyniki_same()
{
    const QHash<QString, int> przed = rozmiary_programu();
    nacisnij("pushButton_ok_wy", "spinBox_cz_wy_wi", 20);

    QCOMPARE(wyniki->font().pointSize(), 20);
    QCOMPARE(formularz->czcionka_wynikow().pointSize(), 20);
    QCOMPARE(formularz->czcionka_wynikow().resolveMask(), uint(QFont::SizeResolved));
    QCOMPARE(rozmiary_programu(), przed);
}

// The order matters: 20 goes to the results first and 14 to the program second, so a program font
// that spilled into the view would show there as 14. The later 9 checks the opposite direction.
void TestCzcionki::wyniki_po_wlasnej_czcionce()
{
    nacisnij("pushButton_ok_wy", "spinBox_cz_wy_wi", 20);
    nacisnij("pushButton_ok_pr", "spinBox_cz_pr_wi", 14);

    QCOMPARE(wyniki->font().pointSize(), 20);
    QCOMPARE(widzet<QWidget>(*formularz, "tabWidget")->font().pointSize(), 14);

    nacisnij("pushButton_ok_wy", "spinBox_cz_wy_wi", 9);
    QCOMPARE(wyniki->font().pointSize(), 9);
    QCOMPARE(widzet<QWidget>(*formularz, "tabWidget")->font().pointSize(), 14);
}

void TestCzcionki::rozmiar_bez_ok()
{
    nacisnij("pushButton_ok_pr", "spinBox_cz_pr_wi", 14);
    nacisnij("pushButton_ok_wy", "spinBox_cz_wy_wi", 20);
    const QHash<QString, int> przed = rozmiary_programu();

    wpisz(formularz->findChild<QSpinBox *>("spinBox_cz_pr_wi"), "30");
    wpisz(formularz->findChild<QSpinBox *>("spinBox_cz_wy_wi"), "40");
    // Without these two checks the test could pass merely because the typing had no effect. The
    // fields now read 30 and 40 while the fonts must still be 14 and 20.
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_cz_pr_wi")->value(), 30);
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_cz_wy_wi")->value(), 40);

    QCOMPARE(rozmiary_programu(), przed);
    QCOMPARE(wyniki->font().pointSize(), 20);
    QCOMPARE(formularz->czcionka_programu().pointSize(), 14);
    QCOMPARE(formularz->czcionka_wynikow().pointSize(), 20);
}

void TestCzcionki::wyniki_po_starcie_data()
{
    QTest::addColumn<bool>("z_plikiem");
    QTest::newRow("start with a settings file") << true;
    QTest::newRow("start without one") << false;
}

// A settings file gives the results view its own font at start; without one
// the view follows the program font until its own "OK" is pressed.
void TestCzcionki::wyniki_po_starcie()
{
    QFETCH(bool, z_plikiem);
    const QString plik = QStringLiteral("wyliczak.rc");
    // A failed check returns before the removal at the end of a test, so a file may be left over;
    // the row without a file needs it gone.
    QFile::remove(plik);
    if (z_plikiem) {
        // Pressed on the form made by init, so the file exists before the next form is built.
        QTest::mouseClick(formularz->findChild<QPushButton *>("pushButton_zapisz"), Qt::LeftButton);
        QVERIFY(QFile::exists(plik));
    }
    // The new form is constructed first; only then does the assignment destroy the old one.
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
    wyniki = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
    QVERIFY(wyniki);
    // The size its field shows, on the first start as on every later one.
    const int przed = wyniki->font().pointSize();
    QCOMPARE(przed, widzet<QSpinBox>(*formularz, "spinBox_cz_wy_wi")->value());

    nacisnij("pushButton_ok_pr", "spinBox_cz_pr_wi", 14);
    QCOMPARE(widzet<QWidget>(*formularz, "spinBox_waga")->font().pointSize(), 14);
    // Holds for both rows: the program font went to 14 and the view kept the size it started with.
    QCOMPARE(wyniki->font().pointSize(), przed);

    nacisnij("pushButton_ok_wy", "spinBox_cz_wy_wi", 20);
    // A size different from the earlier 14, so this press really changes the program font while
    // the view must stay at 20.
    nacisnij("pushButton_ok_pr", "spinBox_cz_pr_wi", 16);
    QCOMPARE(wyniki->font().pointSize(), 20);
    QFile::remove(plik);
}

// The results view has the same font on a start without a settings file as
// on the start after one with the same sizes was saved.
void TestCzcionki::pierwszy_start_jak_kolejny()
{
    const QString plik = QStringLiteral("wyliczak.rc");
    QFile::remove(plik);
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
    // A copy, not a reference, because the form that owns this view is destroyed before the
    // comparison.
    const QFont pierwszy = widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->font();
    QTest::mouseClick(widzet<QPushButton>(*formularz, "pushButton_zapisz"), Qt::LeftButton);
    QVERIFY(QFile::exists(plik));
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
    const QFont kolejny = widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->font();
    // Size and family are compared first so that a failure names the attribute that differs; the
    // whole-font comparison then covers the rest.
    QCOMPARE(pierwszy.pointSize(), kolejny.pointSize());
    QCOMPARE(pierwszy.family(), kolejny.family());
    QCOMPARE(pierwszy, kolejny);
    QFile::remove(plik);
}

// Supplies a main with the QApplication that widgets need. The class is declared in a .cpp file,
// so its moc output has to be included after it.
QTEST_MAIN(TestCzcionki)
#include "tst_czcionki.moc"
