// Texts of the planned portions: the log's line, when each is started, and
// the printout's section, for portions placed as the allowance places them.

#include <QLocale>
#include <QTest>

#include "model/cel_jazdy.h"
#include "model/plan_porcji.h"

namespace {

// Checks the Polish texts for planned portions: the log line of one portion, the sentence that
// says when to start them, and the printed section. Start times are minutes from midnight of day
// 1, written by hand or taken from porcje_proby, and go straight into the text functions. The last
// test repeats the sentence and the log line with a calendar, where the hours on the clock part
// from the minutes counted.
constexpr int dzien = 24 * 60;
// Minute 1331, the first start in most of the tests.
constexpr int o_22_11 = 22 * 60 + 11;

// Start times at an even step. For example, co(4, o_22_11, 45) gives 1331, 1376, 1421 and 1466,
// the last being 00:26 of day 2.
std::vector<float> co(int ile, int od, int krok)
{
    std::vector<float> wynik;
    for (int i = 0; i < ile; ++i)
        wynik.push_back(float(od + i * krok));
    return wynik;
}

}  // namespace

class TestPlanPorcji : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wpisy_data();
    void wpisy();
    void terminy_data();
    void terminy();
    void terminy_porcji_odpowiedzi();
    void sekcja_wydruku();
    void na_zegarze_wieczoru();
};

// A locale with a decimal comma: the texts keep the point whatever it is.
void TestPlanPorcji::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestPlanPorcji::wpisy_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("ilosc");
    QTest::addColumn<float>("zawartosc");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<QString>("wpis");
    // A whole percentage is written without decimals, 12 and not 12.0, while 4.7 in the next row
    // keeps its digit.
    QTest::newRow("pierwsza") << 1 << 2 << 150 << 12.0f << o_22_11
                              << QStringLiteral("<b>Plan: porcja 1 z 2</b> – 150 ml 12 %, dzień 1, 22:11");
    QTest::newRow("cwiartka po polnocy")
        << 3 << 3 << 112 << 4.7f << dzien + 5
        << QStringLiteral("<b>Plan: porcja 3 z 3</b> – 112 ml 4.7 %, dzień 2, 00:05");
}

void TestPlanPorcji::wpisy()
{
    QFETCH(int, numer);
    QFETCH(int, liczba);
    QFETCH(int, ilosc);
    QFETCH(float, zawartosc);
    QFETCH(int, poczatek);
    QFETCH(QString, wpis);
    // The amount, strength and start come from the row; the two values of 45 are the same
    // throughout and do not appear in the expected line.
    QCOMPARE(wpis_planu(numer, liczba, ZapisNapoju{ilosc, zawartosc, float(poczatek), 45.0f, 45}), wpis);
}

void TestPlanPorcji::terminy_data()
{
    QTest::addColumn<std::vector<float>>("poczatki");
    QTest::addColumn<QString>("zdanie");
    // With no portions there is no sentence at all.
    QTest::newRow("zadna") << std::vector<float>() << QString();
    QTest::newRow("jedna") << co(1, o_22_11, 45) << QStringLiteral("Zacznij ją o 22:11.");
    QTest::newRow("dwie") << co(2, o_22_11, 45) << QStringLiteral("Porcje zaczynaj o 22:11 i 22:56.");
    QTest::newRow("trzy") << co(3, o_22_11, 45) << QStringLiteral("Porcje zaczynaj o 22:11, 22:56 i 23:41.");
    // Only the start past midnight is marked with its day: 1466 - 1440 = 26, so 00:26.
    QTest::newRow("cztery przez polnoc")
        << co(4, o_22_11, 45) << QStringLiteral("Porcje zaczynaj o 22:11, 22:56, 23:41 i 00:26 (dzień 2).");
    // Four starts are still listed one by one; with five the sentence gives the step and the two
    // ends. The last is 1331 + 4 * 45 = 1511, which is 01:11 of day 2.
    QTest::newRow("piec") << co(5, o_22_11, 45)
                          << QStringLiteral("Porcje zaczynaj co 45 min: pierwszą o 22:11, ostatnią o 01:11 "
                                            "(dzień 2).");
    // A step of 65 minutes is split into hours and minutes, and the last start is 720 + 6 * 65 =
    // 1110, or 18:30.
    QTest::newRow("wiele tego samego dnia")
        << co(7, 12 * 60, 65)
        << QStringLiteral("Porcje zaczynaj co 1 h 5 min: pierwszą o 12:00, ostatnią o 18:30.");
    // All the starts share day 2, so none of them is marked: the day is named only when it changes
    // within the sentence.
    QTest::newRow("drugiego dnia") << co(2, dzien + 60, 11)
                                   << QStringLiteral("Porcje zaczynaj o 01:00 i 01:11.");
}

void TestPlanPorcji::terminy()
{
    QFETCH(std::vector<float>, poczatki);
    QFETCH(QString, zdanie);
    QCOMPARE(zdanie_terminow(poczatki), zdanie);
}

void TestPlanPorcji::terminy_porcji_odpowiedzi()
{
    // Two glasses of vodka and a half: each glass drunk at once, then the pause.
    PytanieOIlosc p;
    p.start = o_22_11;
    p.objetosc = 40;
    p.zawartosc = 40;
    p.czas_wchlaniania = 45;
    // A minute of drinking and 14 of pause put the starts 15 minutes apart: 22:11, 22:26 and
    // 22:41.
    p.dl_picia = 1;
    p.przerwa = 14;
    // The 10 counts quarters of a glass: two full ones of 40 ml and a half, which is why the last
    // portion holds 20 ml.
    const std::vector<ZapisNapoju> porcje = porcje_proby(p, 10);
    QCOMPARE(int(porcje.size()), 3);
    QCOMPARE(porcje.back().ilosc, 20);
    // The portions themselves are passed here, not a list of minutes, so the sentence has to read
    // their starts.
    QCOMPARE(zdanie_terminow(porcje), QStringLiteral("Porcje zaczynaj o 22:11, 22:26 i 22:41."));
    QCOMPARE(wpis_planu(3, 3, porcje.back()),
             QStringLiteral("<b>Plan: porcja 3 z 3</b> – 20 ml 40 %, dzień 1, 22:41"));
}

void TestPlanPorcji::sekcja_wydruku()
{
    // No portions means no section, not even its title.
    QCOMPARE(planowane_porcje_html({}), QString());
    std::vector<OpisNapoju> porcje(2);
    porcje[0] = {150, 12, float(o_22_11), 45};
    porcje[1] = {75, 12, float(o_22_11 + 45), 45};
    const QString html = planowane_porcje_html(porcje);
    // The title comes from the function that supplies it, so rewording it does not break the test;
    // only the count and the bold are fixed here.
    QVERIFY(
        html.startsWith(QStringLiteral("<b>") + tytul_planowanych_porcji() + QStringLiteral(" (2):</b>")));
    // The first piece is the title and is dropped. Comparing the whole remaining list also catches
    // an extra row or a <br> left at the end.
    QCOMPARE(html.split(QStringLiteral("<br>")).mid(1),
             QStringList({QStringLiteral("1. 150 ml, 12 %, początek: dzień 1, 22:11, pity 45 min"),
                          QStringLiteral("2. 75 ml, 12 %, początek: dzień 1, 22:56, pity 45 min")}));
}

// The night the clocks go back in Warsaw: 03:00 summer time of Sunday,
// 31 October 2027, is 02:00 again, so the hour from 02:00 comes twice.
void TestPlanPorcji::na_zegarze_wieczoru()
{
    const QTimeZone warszawa("Europe/Warsaw");
    QVERIFY2(warszawa.isValid(), "the time zone data of Europe/Warsaw is not installed");
    const KalendarzWieczoru kalendarz(QDate(2027, 10, 30), warszawa);
    // Real minutes: 02:00, 02:45 and, an hour and a half on, 02:30 again.
    const std::vector<float> poczatki = co(3, dzien + 2 * 60, 45);
    // Minute 1650 would be 03:30, but the clock shows 02:30 by then. Without the remark the third
    // start would seem to come before the second, at 02:45.
    QCOMPARE(zdanie_terminow(poczatki, kalendarz),
             QStringLiteral("Porcje zaczynaj o 02:00, 02:45 i 02:30 (po cofnięciu zegarów)."));
    // Without a calendar the same minutes are read as plain hours, so the change of clocks leaves
    // no trace.
    QCOMPARE(zdanie_terminow(poczatki), QStringLiteral("Porcje zaczynaj o 02:00, 02:45 i 03:30."));
    QCOMPARE(wpis_planu(3, 3, ZapisNapoju{500, 5.0f, poczatki[2], 45.0f, 45}, kalendarz),
             QStringLiteral("<b>Plan: porcja 3 z 3</b> – 500 ml 5 %, niedziela, 31 października, 02:30"));
}

QTEST_APPLESS_MAIN(TestPlanPorcji)
#include "tst_plan_porcji.moc"
