#include <QTest>

#include "model/symulacja.h"

// The two steps of a simulated minute on their own: how much of a drink is
// passing into the blood, and how much alcohol the body removes.
class TestWchlanianie : public QObject
{
    Q_OBJECT

private slots:
    void udzial_data();
    void udzial();
    void usuwanie_data();
    void usuwanie();
};

void TestWchlanianie::udzial_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("minuty");
    QTest::addColumn<bool>("opada");

    // Drunk in 45 minutes, each sip absorbed over 45: a triangle.
    QTest::newRow("45/45 at the start") << 0.0 << 0.0 << 45.0 << 45.0 << 0.0 << false;
    QTest::newRow("45/45 rising") << 10.0 << 0.0 << 45.0 << 45.0 << 10.0 << false;
    QTest::newRow("45/45 top") << 45.0 << 0.0 << 45.0 << 45.0 << 45.0 << false;
    QTest::newRow("45/45 falling") << 60.0 << 0.0 << 45.0 << 45.0 << 30.0 << true;
    QTest::newRow("45/45 end of absorption") << 90.0 << 0.0 << 45.0 << 45.0 << 0.0 << true;
    QTest::newRow("45/45 after the end") << 100.0 << 0.0 << 45.0 << 45.0 << -10.0 << true;
    // Drunk longer than a sip takes: level at the absorption time.
    QTest::newRow("60/30 rising") << 10.0 << 0.0 << 60.0 << 30.0 << 10.0 << false;
    QTest::newRow("60/30 level from h") << 30.0 << 0.0 << 60.0 << 30.0 << 30.0 << false;
    QTest::newRow("60/30 level to g") << 60.0 << 0.0 << 60.0 << 30.0 << 30.0 << false;
    QTest::newRow("60/30 falling") << 70.0 << 0.0 << 60.0 << 30.0 << 20.0 << true;
    // Downed at once: level at the drinking time until h.
    QTest::newRow("1/45 after one minute") << 1.0 << 0.0 << 1.0 << 45.0 << 1.0 << false;
    QTest::newRow("1/45 at h") << 45.0 << 0.0 << 1.0 << 45.0 << 1.0 << false;
    QTest::newRow("1/45 last minute") << 46.0 << 0.0 << 1.0 << 45.0 << 0.0 << true;
    // Later in the party the same shape moves with the start.
    QTest::newRow("started at 1530") << 1540.0 << 1530.0 << 45.0 << 45.0 << 10.0 << false;
    QTest::newRow("before its start") << 1520.0 << 1530.0 << 45.0 << 45.0 << -10.0 << false;
}

void TestWchlanianie::udzial()
{
    QFETCH(double, t);
    QFETCH(double, f);
    QFETCH(double, g);
    QFETCH(double, h);
    QFETCH(double, minuty);
    QFETCH(bool, opada);
    const UdzialWchlaniania u = udzial_wchlaniania(t, f, g, h);
    QCOMPARE(u.minuty, minuty);
    QCOMPARE(u.opada, opada);
}

void TestWchlanianie::usuwanie_data()
{
    QTest::addColumn<bool>("stala");
    QTest::addColumn<float>("szybkosc");  // g per hour, constant model
    QTest::addColumn<double>("maks");     // g per hour, variable model
    QTest::addColumn<float>("gramy");
    QTest::addColumn<double>("zostaje");

    // 0.12 per mille per hour for 49 kg of body water.
    QTest::newRow("constant") << true << 5.88f << 10.0 << 10.0f << 9.902;
    QTest::newRow("constant, more than is left") << true << 5.88f << 10.0 << 0.05f << -0.048;
    QTest::newRow("variable below 5.8 g") << false << 0.0f << 12.0 << 5.0f << 4.9033333;
    // 5.8 as a float lies just above 5.8: the rate then follows the amount.
    QTest::newRow("variable at 5.8 g") << false << 0.0f << 12.0 << 5.8f << 5.684;
    QTest::newRow("variable, much alcohol") << false << 0.0f << 12.0 << 100.0f << 99.8080614;
    QTest::newRow("variable, almost the greatest rate") << false << 0.0f << 8.0 << 10000.0f << 9999.8667227;
}

void TestWchlanianie::usuwanie()
{
    QFETCH(bool, stala);
    QFETCH(float, szybkosc);
    QFETCH(double, maks);
    QFETCH(float, gramy);
    QFETCH(double, zostaje);
    ParametrySymulacji p;
    p.stala_szybkosc = stala;
    p.szybkosc_usuwania = szybkosc;
    p.maks_g_na_godz = maks;
    const float wynik = usun_alkohol(gramy, p);
    // To the float the result is stored in.
    QVERIFY2(qAbs(double(wynik) - zostaje) <= 1e-6 * qMax(1.0, qAbs(zostaje)),
             qPrintable(QString::number(double(wynik), 'g', 10)));
}

QTEST_MAIN(TestWchlanianie)
#include "tst_wchlanianie.moc"
