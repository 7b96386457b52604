/*
 * Drives the time fields of Form1 through simulated key presses and checks that entries out of
 * range carry over into the neighbouring fields. Data tables give a start time, a list of actions
 * and the expected result; one helper turns the actions into key clicks or typed text, and the
 * test bodies compare the spin boxes before and after. The drinking and finishing times share one
 * table and one body, told apart by an object name suffix. The absorption time has its own table,
 * because it has hours without a day and a lower limit on the minutes.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "form/form1.h"
#include "formularz_testowy.h"

// One action of the user on a field of a time: "min+" and "godz-" step the
// minutes up and the hours down with the arrow keys, "min=65" types 65.
// Fields: "dzien", "godz", "min".

class TestPolaCzasu : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so no form is built unless the
    // catalogue is ready.
    void initTestCase() { QVERIFY(katalog.gotowy()); }
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // on a new form and can't inherit values or a selection from the row before.
    void init()
    {
        formularz = std::make_unique<Form1>();
        bez_dat(*formularz);
    }
    void cleanup() { formularz.reset(); }

    // Qt Test pairs a test with its table through the _data suffix, so these names must change
    // together. Both times use the same rows and have to behave alike.
    void czas_picia_data() { dane_czasu(); }
    void czas_picia() { sprawdz_czas(""); }
    void czas_zakonczenia_data() { dane_czasu(); }
    void czas_zakonczenia() { sprawdz_czas("_2"); }
    void pola_sie_nie_mieszaja();

    void czas_wchlaniania_data();
    void czas_wchlaniania();
    void minuty_wchlaniania_po_zatwierdzeniu();
    void wpis_przy_stanie_zoladka();

private:
    void dane_czasu();
    void sprawdz_czas(const QString &przyrostek);
    QSpinBox *pole(const QString &nazwa);
    void wykonaj(const QStringList &akcje, const QString &przedrostek, const QString &przyrostek);

    // Declared before the form, so it is destroyed after it.
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

// Looks the field up by object name among all descendants of the form. The result is null if no
// spin box has that name, so renaming a widget in the form breaks these tests at run time, not at
// compile time.
QSpinBox *TestPolaCzasu::pole(const QString &nazwa)
{
    return formularz->findChild<QSpinBox *>(nazwa);
}

// Runs the actions in order, building each object name from prefix, field and suffix: "min+" with
// "spinBox_czas_" and "_2" presses Up in spinBox_czas_min_2. A failed check leaves only this
// function, so callers must test currentTestFailed() before they go on.
void TestPolaCzasu::wykonaj(const QStringList &akcje, const QString &przedrostek, const QString &przyrostek)
{
    for (const QString &akcja : akcje) {
        // The first operator splits the action, so in "min=-3" the split is at "=" and the minus
        // stays in the typed text. An action with no operator gives -1 and one with no field name
        // gives 0; the check below rejects both.
        const int znak = akcja.indexOf(QRegularExpression("[-+=]"));
        QVERIFY2(znak > 0, qPrintable("bad action " + akcja));
        QSpinBox *spin = pole(przedrostek + akcja.left(znak) + przyrostek);
        QVERIFY2(spin, qPrintable("no field for " + akcja));
        // A disabled spin box ignores key presses, so without this check the row would fail later
        // with a puzzling wrong value.
        QVERIFY2(spin->isEnabled(), qPrintable(spin->objectName() + " is disabled"));
        const QChar rodzaj = akcja.at(znak);
        if (rodzaj == '+')
            QTest::keyClick(spin, Qt::Key_Up);
        else if (rodzaj == '-')
            QTest::keyClick(spin, Qt::Key_Down);
        else
            wpisz(spin, akcja.mid(znak + 1));
        // Typing goes through a helper, and a failure inside it does not stop this loop by itself.
        if (QTest::currentTestFailed())
            return;
    }
}

// The column names and types must match the QFETCH lines in sprawdz_czas. An arrow step moves the
// minutes by 5.
void TestPolaCzasu::dane_czasu()
{
    QTest::addColumn<int>("dzien");
    QTest::addColumn<int>("godz");
    QTest::addColumn<int>("min");
    QTest::addColumn<QStringList>("akcje");
    QTest::addColumn<int>("nowy_dzien");
    QTest::addColumn<int>("nowa_godz");
    QTest::addColumn<int>("nowa_min");

    QTest::newRow("plain minute step") << 1 << 10 << 20 << QStringList{"min+"} << 1 << 10 << 25;
    QTest::newRow("23:55 minute up: next day 0:00") << 1 << 23 << 55 << QStringList{"min+"} << 2 << 0 << 0;
    QTest::newRow("day 2 0:00 minute down: day 1 23:55")
        << 2 << 0 << 0 << QStringList{"min-"} << 1 << 23 << 55;
    QTest::newRow("10:00 minute down: 9:55") << 1 << 10 << 0 << QStringList{"min-"} << 1 << 9 << 55;
    QTest::newRow("day 1 1:00 minute down: 0:55") << 1 << 1 << 0 << QStringList{"min-"} << 1 << 0 << 55;
    // Negative input borrows from the hour: 60 - 3 gives 57 and 10 becomes 9.
    QTest::newRow("-3 typed at 10:00: 9:57") << 1 << 10 << 0 << QStringList{"min=-3"} << 1 << 9 << 57;
    QTest::newRow("day 1 0:00 minute down: stays") << 1 << 0 << 0 << QStringList{"min-"} << 1 << 0 << 0;
    QTest::newRow("day 1 0:00 hour down: stays") << 1 << 0 << 0 << QStringList{"godz-"} << 1 << 0 << 0;
    // There is no day before day 1, so the step is refused as a whole and the minutes stay at 30.
    QTest::newRow("day 1 0:30 hour down: stays") << 1 << 0 << 30 << QStringList{"godz-"} << 1 << 0 << 30;
    QTest::newRow("day 3 0:30 hour down: day 2 23:30")
        << 3 << 0 << 30 << QStringList{"godz-"} << 2 << 23 << 30;
    QTest::newRow("day 1 23:10 hour up: day 2 0:10") << 1 << 23 << 10 << QStringList{"godz+"} << 2 << 0 << 10;
    QTest::newRow("65 typed at 10:00: 11:05") << 1 << 10 << 0 << QStringList{"min=65"} << 1 << 11 << 5;
    QTest::newRow("24 typed at day 4 7:15: day 5 0:15")
        << 4 << 7 << 15 << QStringList{"godz=24"} << 5 << 0 << 15;
    QTest::newRow("-1 typed at day 2: day 1 23:00") << 2 << 5 << 0 << QStringList{"godz=-1"} << 1 << 23 << 0;
    // Day 99 is the last one: the clock still wraps to 0:00, but the day can't advance.
    QTest::newRow("day 99 23:55 minute up: day 99 0:00")
        << 99 << 23 << 55 << QStringList{"min+"} << 99 << 0 << 0;
    QTest::newRow("day stepped down keeps the clock")
        << 2 << 10 << 35 << QStringList{"dzien-"} << 1 << 10 << 35;
    // The connections are back after each correction, so the next step is
    // corrected too.
    QTest::newRow("across midnight and back")
        << 1 << 23 << 50 << QStringList{"min+", "min+", "min-", "min+", "godz-"} << 1 << 23 << 0;
    // The first two steps give 0:05 and 0:00; the remaining three must change nothing.
    QTest::newRow("down to the first minute and no further")
        << 1 << 0 << 10 << QStringList{"min-", "min-", "min-", "godz-", "min-"} << 1 << 0 << 0;
}

void TestPolaCzasu::sprawdz_czas(const QString &przyrostek)
{
    QFETCH(int, dzien);
    QFETCH(int, godz);
    QFETCH(int, min);
    QFETCH(QStringList, akcje);
    QFETCH(int, nowy_dzien);
    QFETCH(int, nowa_godz);
    QFETCH(int, nowa_min);

    const QString przedrostek = QStringLiteral("spinBox_czas_");
    QSpinBox *pole_dnia = pole(przedrostek + "dzien" + przyrostek);
    QSpinBox *pole_godziny = pole(przedrostek + "godz" + przyrostek);
    QSpinBox *pole_minut = pole(przedrostek + "min" + przyrostek);
    QVERIFY(pole_dnia && pole_godziny && pole_minut);
    // Written like the drink list writes them: each write is a clock time
    // and needs no correction.
    pole_godziny->setValue(godz);
    pole_minut->setValue(min);
    pole_dnia->setValue(dzien);
    // Proves that the start time was stored as written, so a later mismatch comes from the
    // actions.
    QCOMPARE(pole_dnia->value(), dzien);
    QCOMPARE(pole_godziny->value(), godz);
    QCOMPARE(pole_minut->value(), min);

    wykonaj(akcje, przedrostek, przyrostek);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(pole_dnia->value(), nowy_dzien);
    QCOMPARE(pole_godziny->value(), nowa_godz);
    QCOMPARE(pole_minut->value(), nowa_min);
}

// Each time has its own slot: correcting one leaves the other one alone.
void TestPolaCzasu::pola_sie_nie_mieszaja()
{
    // The first time goes from 23:55 to 0:00 on the next day, the carry that touches all three
    // fields. Its day is not written here, so the expected 2 relies on a new form starting at day
    // 1.
    QSpinBox *minuty = pole("spinBox_czas_min");
    QSpinBox *godziny = pole("spinBox_czas_godz");
    QSpinBox *godziny_2 = pole("spinBox_czas_godz_2");
    QSpinBox *minuty_2 = pole("spinBox_czas_min_2");
    QSpinBox *dzien_2 = pole("spinBox_czas_dzien_2");
    QVERIFY(minuty && godziny && godziny_2 && minuty_2 && dzien_2);
    godziny->setValue(23);
    minuty->setValue(55);
    godziny_2->setValue(8);
    minuty_2->setValue(30);
    dzien_2->setValue(3);

    QTest::keyClick(minuty, Qt::Key_Up);

    QCOMPARE(pole("spinBox_czas_dzien")->value(), 2);
    QCOMPARE(dzien_2->value(), 3);
    QCOMPARE(godziny_2->value(), 8);
    QCOMPARE(minuty_2->value(), 30);
}

// The minutes may not fall below 30 while the hours are 0; from 1 hour up, any minute is allowed.
// That is why 1 h 20 min becomes 0 h 30 min when the hour is stepped down, while 1 h 40 min keeps
// its 40.
void TestPolaCzasu::czas_wchlaniania_data()
{
    QTest::addColumn<int>("godz");
    QTest::addColumn<int>("min");
    QTest::addColumn<QStringList>("akcje");
    QTest::addColumn<int>("nowa_godz");
    QTest::addColumn<int>("nowa_min");

    QTest::newRow("45 minutes stepped down: 40") << 0 << 45 << QStringList{"min-"} << 0 << 40;
    QTest::newRow("stepped down to 30") << 0 << 45 << QStringList{"min-", "min-", "min-"} << 0 << 30;
    QTest::newRow("25 lifted back to 30")
        << 0 << 45 << QStringList{"min-", "min-", "min-", "min-"} << 0 << 30;
    QTest::newRow("10 typed at 0 h: 30") << 0 << 45 << QStringList{"min=10"} << 0 << 30;
    QTest::newRow("0 h 55 min stepped up: 1 h 0 min") << 0 << 55 << QStringList{"min+"} << 1 << 0;
    QTest::newRow("and down again: 0 h 55 min") << 0 << 55 << QStringList{"min+", "min-"} << 0 << 55;
    QTest::newRow("2 h 0 min stepped down: 1 h 55 min") << 2 << 0 << QStringList{"min-"} << 1 << 55;
    QTest::newRow("1 h 20 min, hours down to 0: 30 min") << 1 << 20 << QStringList{"godz-"} << 0 << 30;
    QTest::newRow("1 h 40 min, hours down to 0: kept") << 1 << 40 << QStringList{"godz-"} << 0 << 40;
    QTest::newRow("short times are fine with hours") << 1 << 10 << QStringList{"min-", "min-"} << 1 << 0;
    // The hours stop at 99, so only the minutes wrap.
    QTest::newRow("99 h 55 min stepped up: 99 h 0 min") << 99 << 55 << QStringList{"min+"} << 99 << 0;
    QTest::newRow("65 typed at 3 h: 4 h 5 min") << 3 << 0 << QStringList{"min=65"} << 4 << 5;
}

void TestPolaCzasu::czas_wchlaniania()
{
    QFETCH(int, godz);
    QFETCH(int, min);
    QFETCH(QStringList, akcje);
    QFETCH(int, nowa_godz);
    QFETCH(int, nowa_min);

    auto *zoladek = formularz->findChild<QComboBox *>("comboBox_czas_wchlaniania");
    QSpinBox *godziny = pole("spinBox_cz_wchl_godz");
    QSpinBox *minuty = pole("spinBox_cz_wchl_min");
    QVERIFY(zoladek && godziny && minuty);
    // The user's own time can be edited; the form starts on a stomach state.
    wybierz(zoladek, QStringLiteral("Własna wartość"));
    if (QTest::currentTestFailed())
        return;
    // The hours go in first: with 1 h 10 min, writing the minutes first would put 10 beside 0
    // hours, where the limit of 30 applies.
    godziny->setValue(godz);
    minuty->setValue(min);
    QCOMPARE(godziny->value(), godz);
    QCOMPARE(minuty->value(), min);

    wykonaj(akcje, QStringLiteral("spinBox_cz_wchl_"), QString());
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(godziny->value(), nowa_godz);
    QCOMPARE(minuty->value(), nowa_min);
    // Stepping and correcting must leave the user's own entry selected, which is the first in the
    // list.
    QCOMPARE(zoladek->currentIndex(), 0);
}

// The minutes are taken when the entry is finished, not per keystroke: the
// first digit of 50 is not lifted to 30.
void TestPolaCzasu::minuty_wchlaniania_po_zatwierdzeniu()
{
    auto *zoladek = formularz->findChild<QComboBox *>("comboBox_czas_wchlaniania");
    QSpinBox *minuty = pole("spinBox_cz_wchl_min");
    QVERIFY(zoladek && minuty);
    wybierz(zoladek, QStringLiteral("Własna wartość"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pole("spinBox_cz_wchl_godz")->value(), 0);
    QCOMPARE(minuty->value(), 45);

    QSignalSpy zmiany(minuty, &QSpinBox::valueChanged);
    // Selecting the old 45 lets the typed digits replace it instead of being added to it.
    minuty->selectAll();
    QTest::keyClick(minuty, Qt::Key_5);
    QTest::keyClick(minuty, Qt::Key_0);
    QCOMPARE(zmiany.count(), 0);
    QTest::keyClick(minuty, Qt::Key_Return);

    QCOMPARE(zmiany.count(), 1);
    QCOMPARE(zmiany.at(0).at(0).toInt(), 50);
    QCOMPARE(minuty->value(), 50);
}

// A write into the absorption time while a stomach state is shown makes the
// time the user's own again, and the fields keep working.
void TestPolaCzasu::wpis_przy_stanie_zoladka()
{
    auto *zoladek = formularz->findChild<QComboBox *>("comboBox_czas_wchlaniania");
    QSpinBox *godziny = pole("spinBox_cz_wchl_godz");
    QSpinBox *minuty = pole("spinBox_cz_wchl_min");
    QVERIFY(zoladek && godziny && minuty);
    wybierz(zoladek, QStringLiteral("Lekko najedzony"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!minuty->isEnabled());

    // Disabling a field blocks the user's input only; setValue still works and stands in for a
    // write made by the program.
    minuty->setValue(40);

    QCOMPARE(zoladek->currentText(), QStringLiteral("Własna wartość"));
    QVERIFY(godziny->isEnabled());
    QVERIFY(minuty->isEnabled());
    // Only the minutes were written, so the hour shown with the stomach state stays.
    QCOMPARE(godziny->value(), 1);
    QCOMPARE(minuty->value(), 40);

    // From 1 h 40 min the hour step gives 0 h 40 min, already above the limit. The minutes then go
    // to 35 and 30, and the third step is lifted from 25 back to 30.
    QTest::keyClick(godziny, Qt::Key_Down);
    QCOMPARE(godziny->value(), 0);
    QCOMPARE(minuty->value(), 40);
    QTest::keyClick(minuty, Qt::Key_Down);
    QTest::keyClick(minuty, Qt::Key_Down);
    QTest::keyClick(minuty, Qt::Key_Down);
    QCOMPARE(minuty->value(), 30);
}

// Spin boxes and combo boxes need a running QApplication, which this macro creates. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPolaCzasu)
#include "tst_pola_czasu.moc"
