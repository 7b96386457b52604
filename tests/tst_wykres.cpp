#include <QTest>

#include <algorithm>
#include <vector>

#include "model/wykres.h"

// The pure parts of the chart: the points kept per pixel column, the minutes
// the summary reads off a curve, its sentences and the time axis.

namespace {

Krzywa krzywa(float poczatek, std::vector<float> wartosci, bool przerwana = false)
{
    Krzywa k;
    k.poczatek = poczatek;
    k.stezenie = std::move(wartosci);
    k.przerwana = przerwana;
    return k;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<float>)

class TestWykres : public QObject
{
    Q_OBJECT

private slots:
    void punkty_kolumn_data();
    void punkty_kolumn();
    void zejscie_data();
    void zejscie();
    void zdanie_o_zagrozeniu_data();
    void zdanie_o_zagrozeniu();
    void linie_podsumowania();
    void podzialki_data();
    void podzialki();
};

void TestWykres::punkty_kolumn_data()
{
    QTest::addColumn<std::vector<float>>("wartosci");
    QTest::addColumn<int>("kolumny");

    // A single minute high above a long flat stretch, in the middle of a column.
    std::vector<float> iglica(20000, 0.0f);
    iglica[12345] = 2.5f;
    QTest::newRow("iglica w długim przebiegu") << iglica << 300;
    // A dip inside a high stretch must not vanish either.
    std::vector<float> dolek(5000, 1.0f);
    dolek[777] = 0.1f;
    QTest::newRow("dołek") << dolek << 97;
    std::vector<float> rampa;
    for (int i = 0; i < 3000; ++i)
        rampa.push_back(float(i % 500) / 100.0f);
    QTest::newRow("piła") << rampa << 64;
    // Fewer minutes than columns: every minute is kept.
    QTest::newRow("krótszy niż szerokość") << std::vector<float>{0, 0.1f, 0.3f, 0.2f, 0} << 800;
}

void TestWykres::punkty_kolumn()
{
    QFETCH(std::vector<float>, wartosci);
    QFETCH(int, kolumny);
    const Krzywa k = krzywa(1200, wartosci);
    const std::vector<QPointF> p = ::punkty_kolumn(k, k.poczatek, k.koniec() - 1, kolumny);

    QVERIFY(!p.empty());
    QVERIFY2(int(p.size()) <= 2 * kolumny + 2, qPrintable(QString::number(p.size())));
    if (int(wartosci.size()) <= kolumny)
        QCOMPARE(p.size(), wartosci.size());
    QCOMPARE(p.front().x(), double(k.poczatek));
    double gora = 0, dol = 1e9;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Every point lies on the curve, in the order of its minutes.
        QCOMPARE(p[i].y(), double(k.w_minucie(p[i].x())));
        if (i > 0)
            QVERIFY(p[i].x() > p[i - 1].x());
        gora = std::max(gora, p[i].y());
        dol = std::min(dol, p[i].y());
    }
    QCOMPARE(gora, double(*std::max_element(wartosci.begin(), wartosci.end())));
    QCOMPARE(dol, double(*std::min_element(wartosci.begin(), wartosci.end())));
}

void TestWykres::zejscie_data()
{
    QTest::addColumn<std::vector<float>>("wartosci");
    QTest::addColumn<bool>("przerwana");
    QTest::addColumn<double>("prog");
    QTest::addColumn<bool>("powyzej");
    QTest::addColumn<int>("od");  // minute of the party, -1 for none

    const std::vector<float> dwa_szczyty{0, 0.3f, 0.1f, 0.25f, 0.15f, 0.1f, 0};
    // Back above after a first fall: the later fall counts.
    QTest::newRow("limit po drugim szczycie") << dwa_szczyty << false << 0.2 << true << 104;
    QTest::newRow("trzeźwy") << dwa_szczyty << false << 0.0 << true << 106;
    // Equal to the threshold is at or below it.
    QTest::newRow("równo z progiem") << std::vector<float>{0, 0.2f, 0.2f, 0} << false << double(0.2f) << false
                                     << 100;
    // The table paints the float 0.2 red against a limit of 0.2: it lies above.
    QTest::newRow("0.2 jako float ponad limitem 0.2")
        << std::vector<float>{0, 0.2f, 0} << false << 0.2 << true << 102;
    QTest::newRow("nigdy powyżej") << dwa_szczyty << false << 0.5 << false << 100;
    QTest::newRow("przerwany ponad progiem") << std::vector<float>{0, 1, 2, 3} << true << 0.2 << true << -1;
}

void TestWykres::zejscie()
{
    QFETCH(std::vector<float>, wartosci);
    QFETCH(bool, przerwana);
    QFETCH(double, prog);
    QFETCH(bool, powyzej);
    QFETCH(int, od);
    const Zejscie z = zejscie_do(::krzywa(100, wartosci, przerwana), prog);
    QCOMPARE(z.powyzej, powyzej);
    QCOMPARE(z.od.has_value(), od >= 0);
    if (od >= 0)
        QCOMPARE(*z.od, float(od));
}

void TestWykres::zdanie_o_zagrozeniu_data()
{
    QTest::addColumn<float>("szczyt");
    QTest::addColumn<double>("poziom");
    QTest::addColumn<bool>("zdanie");
    QTest::newRow("ponad poziomem") << 1.5f << 1.4 << true;
    QTest::newRow("równo z poziomem") << 1.5f << 1.5 << true;
    QTest::newRow("pod poziomem") << 1.5f << 1.6 << false;
    QTest::newRow("tuż pod poziomem") << 1.5f << 1.5000001 << false;
    // A level of 0 makes every row of the table bold, but with no alcohol
    // there is nothing to warn about.
    QTest::newRow("bez alkoholu przy poziomie 0") << 0.0f << 0.0 << false;
}

void TestWykres::zdanie_o_zagrozeniu()
{
    QFETCH(float, szczyt);
    QFETCH(double, poziom);
    QFETCH(bool, zdanie);
    PrzebiegiWykresu p;
    p.srodek = p.dolna = p.gorna = krzywa(0, {0, szczyt / 2, szczyt, szczyt / 2, 0});
    DanePodsumowania d;
    d.przebiegi = &p;
    d.smiertelne = poziom;
    d.kolor_ostrzezenia = QStringLiteral("#d00000");
    const QString html = podsumowanie_html(d);
    const QString poczatek = QStringLiteral("<b><font color=\"#d00000\">Najwyższe stężenie sięga poziomu "
                                            "zagrażającego życiu");
    QCOMPARE(html.startsWith(poczatek), zdanie);
    QCOMPARE(html.count(QStringLiteral("zagrażającego życiu")), zdanie ? 1 : 0);
}

void TestWykres::linie_podsumowania()
{
    // The party's own curve, and the people of the range falling back at
    // other minutes; the upper one on the next day.
    PrzebiegiWykresu p;
    p.srodek = krzywa(1430, {0, 0.3f, 0.6f, 0.4f, 0.15f, 0});
    p.dolna = krzywa(1430, {0, 0.2f, 0.45f, 0.1f, 0});
    p.gorna = krzywa(1430, {0, 0.35f, 0.7f, 0.6f, 0.4f, 0.3f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f, 0.04f, 0});
    DanePodsumowania d;
    d.przebiegi = &p;
    d.limit = 0.2;
    d.prog_nietrzezwosci = true;
    d.gramy = 22.12;
    const QStringList linie = podsumowanie_html(d).split(QStringLiteral("<br>"));
    QCOMPARE(linie.value(0), QStringLiteral("Najwyższe stężenie: <b>0.600 ‰</b> (dzień 1, 23:52)"));
    QCOMPARE(linie.value(1),
             QStringLiteral("Poniżej limitu 0.2 ‰ od: dzień 1, 23:54 (zwykle między 23:53 a 23:56)"));
    // The person with more water never gets above 0.5 ‰.
    QCOMPARE(linie.value(2), QStringLiteral("Poniżej 0.5 ‰ (stan nietrzeźwości) od: dzień 1, 23:53 "
                                            "(u części osób przez cały czas, u innych dopiero od 23:54)"));
    QCOMPARE(linie.value(3),
             QStringLiteral("Trzeźwy od: <b>dzień 1, 23:55</b> (zwykle między 23:54 a dzień 2, 00:02)"));
    QCOMPARE(linie.value(4), QStringLiteral("Czysty alkohol: 22.120 g (2.212 porcji po 10 g); w wydychanym "
                                            "powietrzu najwyżej 0.300 mg/dm³"));
    QCOMPARE(linie.size(), 6);

    // Without the range, and for another country, fewer words.
    d.rozrzut = false;
    d.prog_nietrzezwosci = false;
    d.limit = 0.8;
    const QStringList bez = podsumowanie_html(d).split(QStringLiteral("<br>"));
    QCOMPARE(bez.value(1), QStringLiteral("Nie przekracza limitu 0.8 ‰"));
    QCOMPARE(bez.value(2), QStringLiteral("Trzeźwy od: <b>dzień 1, 23:55</b>"));
    QCOMPARE(bez.size(), 5);

    // A run cut off at its time bound says so instead of a time.
    p.srodek = krzywa(1430, {0, 0.3f, 0.6f, 0.6f}, true);
    const QStringList przerwany = podsumowanie_html(d).split(QStringLiteral("<br>"));
    QCOMPARE(przerwany.value(2),
             QStringLiteral("Trzeźwy od: nie przed: dzień 1, 23:54 (obliczenia przerwano)"));
}

void TestWykres::podzialki_data()
{
    QTest::addColumn<double>("od");
    QTest::addColumn<double>("do_");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<QStringList>("etykiety");

    // Day 1, 20:00 to day 2, 14:00.
    QTest::newRow("noc, co 6 godzin") << 1200.0 << 2280.0 << 200 << QStringList{"Dzień 2", "06:00", "12:00"};
    QTest::newRow("noc, co 3 godziny")
        << 1200.0 << 2280.0 << 300 << QStringList{"21:00", "Dzień 2", "03:00", "06:00", "09:00", "12:00"};
    QTest::newRow("trzy dni, same północe")
        << 1080.0 << 5000.0 << 200 << QStringList{"Dzień 2", "Dzień 3", "Dzień 4"};
}

void TestWykres::podzialki()
{
    QFETCH(double, od);
    QFETCH(double, do_);
    QFETCH(int, szerokosc);
    QFETCH(QStringList, etykiety);
    const std::vector<Podzialka> p = ::podzialki_czasu(od, do_, szerokosc, 50);
    QStringList wynik;
    for (const Podzialka &x : p) {
        QVERIFY(x.minuta >= od && x.minuta <= do_);
        wynik << x.etykieta;
    }
    QCOMPARE(wynik, etykiety);
    QVERIFY(int(p.size()) <= szerokosc / 50);
}

QTEST_GUILESS_MAIN(TestWykres)
#include "tst_wykres.moc"
