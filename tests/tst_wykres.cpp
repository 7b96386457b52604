#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/napoj.h"
#include "model/raport.h"
#include "model/symulacja.h"
#include "model/wykres.h"

// The pure parts of the chart: the points kept per pixel column, the minutes
// the summary reads off a curve, its sentences, the axes, the places of the
// lines' labels and the band of the variable model.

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
    void zejscie_ponizej_limitu_data();
    void zejscie_ponizej_limitu();
    void slowa_podsumowania_data();
    void slowa_podsumowania();
    void gramy_i_porcje_data();
    void gramy_i_porcje();
    void podzialka_stezenia_data();
    void podzialka_stezenia();
    void linia_przecina_data();
    void linia_przecina();
    void etykiety_linii_data();
    void etykiety_linii();
    void pas_zmiennego_modelu_data();
    void pas_zmiennego_modelu();
    void opis_imprezy();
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
    // The ends fall on two days: each carries its own.
    QCOMPARE(linie.value(3),
             QStringLiteral("Trzeźwy od: <b>dzień 1, 23:55</b> (zwykle między dzień 1, 23:54 a "
                            "dzień 2, 00:02)"));
    QCOMPARE(linie.value(4), QStringLiteral("Czysty alkohol: 22.1 g (ok. 2 porcji standardowych po 10 g); w "
                                            "wydychanym powietrzu najwyżej 0.300 mg/dm³"));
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
    // Room for a single label: weeks apart, yet the axis gets its day.
    QTest::newRow("jedna etykieta") << 1200.0 << 8000.0 << 60 << QStringList{"Dzień 2"};
    QTest::newRow("godzina i kwadrans") << 1210.0 << 1285.0 << 300 << QStringList{"21:00"};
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
    // Whole hours or days apart, evenly.
    for (std::size_t i = 0; i < p.size(); ++i) {
        QCOMPARE(std::fmod(p[i].minuta, 60.0), 0.0);
        if (i > 1)
            QCOMPARE(p[i].minuta - p[i - 1].minuta, p[1].minuta - p[0].minuta);
    }
    if (p.size() > 1) {
        const double krok = p[1].minuta - p[0].minuta;
        QVERIFY2(krok <= 720 || std::fmod(krok, 1440.0) == 0, qPrintable(QString::number(krok)));
    }
}

void TestWykres::zejscie_ponizej_limitu_data()
{
    QTest::addColumn<std::vector<float>>("wartosci");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("powyzej");
    QTest::addColumn<int>("od");  // minute of the party, -1 for none

    // A minute right at the limit is red in the table: below only after it.
    QTest::newRow("ostatnia minuta równo z limitem")
        << std::vector<float>{0, 0.6f, 0.5f, 0.4f, 0} << double(0.5f) << true << 103;
    QTest::newRow("0.5 jako float a limit 0.5")
        << std::vector<float>{0, 0.6f, 0.5f, 0.4f, 0} << 0.5 << true << 103;
    QTest::newRow("tylko dotyka limitu")
        << std::vector<float>{0, 0.1f, 0.2f, 0.1f, 0} << double(0.2f) << true << 103;
    QTest::newRow("dwa razy równo z limitem")
        << std::vector<float>{0, 0.25f, 0.25f, 0.2f, 0.25f, 0.1f} << 0.25 << true << 105;
    QTest::newRow("tuż pod limitem") << std::vector<float>{0, 0.1f, 0.19999f, 0.1f, 0} << 0.2 << false << 100;
    QTest::newRow("przerwany równo z limitem")
        << std::vector<float>{0, 0.3f, 0.2f} << double(0.2f) << true << -1;
}

void TestWykres::zejscie_ponizej_limitu()
{
    QFETCH(std::vector<float>, wartosci);
    QFETCH(double, limit);
    QFETCH(bool, powyzej);
    QFETCH(int, od);
    const Krzywa k = krzywa(100, wartosci, od < 0);
    const Zejscie z = ::zejscie_ponizej_limitu(k, limit);
    QCOMPARE(z.powyzej, powyzej);
    QCOMPARE(z.od.has_value(), od >= 0);
    if (od >= 0) {
        QCOMPARE(*z.od, float(od));
        // The table's rule: red up to the minute before, never from it on.
        for (double m = od; m < k.koniec(); ++m)
            QVERIFY(!od_limitu(k.w_minucie(m), limit));
        if (powyzej)
            QVERIFY(od_limitu(k.w_minucie(od - 1), limit));
    }
    // The summary says the same minute.
    PrzebiegiWykresu p;
    p.srodek = p.dolna = p.gorna = k;
    DanePodsumowania d;
    d.przebiegi = &p;
    d.limit = limit;
    d.rozrzut = false;
    const QString linia = podsumowanie_html(d).split(QStringLiteral("<br>")).value(1);
    if (!powyzej)
        QVERIFY2(linia.startsWith(QStringLiteral("Nie przekracza limitu")), qPrintable(linia));
    else if (od >= 0)
        QCOMPARE(linia, QStringLiteral("Poniżej limitu %1 ‰ od: %2")
                            .arg(QString::number(limit, 'g', 6), dzien_i_godzina(float(od))));
    else
        QVERIFY2(linia.contains(QStringLiteral("obliczenia przerwano")), qPrintable(linia));
}

void TestWykres::slowa_podsumowania_data()
{
    QTest::addColumn<std::vector<float>>("srodek");
    QTest::addColumn<std::vector<float>>("dolna");
    QTest::addColumn<std::vector<float>>("gorna");
    QTest::addColumn<float>("poczatek");
    QTest::addColumn<bool>("kobieta");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("polska");
    QTest::addColumn<QStringList>("linie");  // after the peak, before the grams

    const std::vector<float> raz{0, 0.6f, 0.1f, 0};
    // Both people of the range clear at the same minute: said once.
    QTest::newRow("ta sama minuta") << raz << std::vector<float>{0, 0.5f, 0.1f, 0}
                                    << std::vector<float>{0, 0.7f, 0.1f, 0} << 600.0f << false << 0.2 << false
                                    << QStringList{"Poniżej limitu 0.2 ‰ od: dzień 1, 10:02 (zwykle o 10:02)",
                                                   "Trzeźwy od: <b>dzień 1, 10:03</b> (zwykle o 10:03)"};
    QTest::newRow("kobieta") << raz << raz << raz << 600.0f << true << 0.2 << false
                             << QStringList{"Poniżej limitu 0.2 ‰ od: dzień 1, 10:02 (zwykle o 10:02)",
                                            "Trzeźwa od: <b>dzień 1, 10:03</b> (zwykle o 10:03)"};
    QTest::newRow("kobieta przez cały czas trzeźwa")
        << std::vector<float>{0, 0} << std::vector<float>{0, 0} << std::vector<float>{0, 0} << 600.0f << true
        << 0.2 << false << QStringList{"Nie przekracza limitu 0.2 ‰", "Trzeźwa przez cały czas"};
    // With no alcohol allowed, the sober line says when it may be drunk again.
    QTest::newRow("limit 0") << raz << raz << raz << 600.0f << false << 0.0 << false
                             << QStringList{"Trzeźwy od: <b>dzień 1, 10:03</b> (zwykle o 10:03)"};
    // The main value on day 1, the people at 23:59 on day 1 and the next
    // day: both ends carry their days.
    std::vector<float> do_polnocy(5, 0.6f);
    do_polnocy.push_back(0);
    std::vector<float> dluzej(do_polnocy);
    dluzej.insert(dluzej.begin(), 5, 0.6f);
    QTest::newRow("końce w dwóch dniach")
        << do_polnocy << std::vector<float>{0, 0.5f, 0.5f, 0.5f, 0.5f, 0} << dluzej << 1434.0f << false << 0.2
        << false
        << QStringList{"Poniżej limitu 0.2 ‰ od: dzień 1, 23:59 (zwykle między dzień 1, 23:59 a dzień 2, "
                       "00:04)",
                       "Trzeźwy od: <b>dzień 1, 23:59</b> (zwykle między dzień 1, 23:59 a dzień 2, 00:04)"};
    // Both ends on the day after the main value: each carries its day.
    std::vector<float> dzien_dalej(30, 0.6f);
    dzien_dalej.push_back(0);
    std::vector<float> wczesniej(8, 0.6f);
    wczesniej.push_back(0);
    std::vector<float> pozniej(40, 0.6f);
    pozniej.push_back(0);
    QTest::newRow("końce dzień po wartości")
        << wczesniej << std::vector<float>(dzien_dalej) << pozniej << 1430.0f << false << 0.2 << true
        << QStringList{
               "Poniżej limitu 0.2 ‰ od: dzień 1, 23:58 (zwykle między dzień 2, 00:20 a dzień 2, "
               "00:30)",
               "Poniżej 0.5 ‰ (stan nietrzeźwości) od: dzień 1, 23:58 (zwykle między dzień 2, 00:20 a "
               "dzień 2, 00:30)",
               "Trzeźwy od: <b>dzień 1, 23:58</b> (zwykle między dzień 2, 00:20 a dzień 2, 00:30)"};
    // Polish law: 0.5 itself is not above 0.5, though the limit's red is.
    QTest::newRow("równo 0.5 przy progu nietrzeźwości")
        << std::vector<float>{0, 0.5f, 0.5f, 0.3f, 0} << std::vector<float>{0, 0.5f, 0.5f, 0.3f, 0}
        << std::vector<float>{0, 0.5f, 0.5f, 0.3f, 0} << 600.0f << false << 0.5 << true
        << QStringList{"Poniżej limitu 0.5 ‰ od: dzień 1, 10:03 (zwykle o 10:03)",
                       "Nie przekracza 0.5 ‰ (stan nietrzeźwości)",
                       "Trzeźwy od: <b>dzień 1, 10:04</b> (zwykle o 10:04)"};
}

void TestWykres::slowa_podsumowania()
{
    QFETCH(std::vector<float>, srodek);
    QFETCH(std::vector<float>, dolna);
    QFETCH(std::vector<float>, gorna);
    QFETCH(float, poczatek);
    QFETCH(bool, kobieta);
    QFETCH(double, limit);
    QFETCH(bool, polska);
    QFETCH(QStringList, linie);
    PrzebiegiWykresu p;
    p.srodek = krzywa(poczatek, srodek);
    p.dolna = krzywa(poczatek, dolna);
    p.gorna = krzywa(poczatek, gorna);
    DanePodsumowania d;
    d.przebiegi = &p;
    d.limit = limit;
    d.prog_nietrzezwosci = polska;
    d.kobieta = kobieta;
    d.gramy = 10;
    const QStringList wynik = podsumowanie_html(d).split(QStringLiteral("<br>"));
    QVERIFY2(wynik.value(0).startsWith(QStringLiteral("Najwyższe stężenie: ")), qPrintable(wynik.value(0)));
    QCOMPARE(wynik.mid(1, linie.size()), linie);
    QVERIFY2(
        wynik.value(1 + linie.size()).startsWith(QStringLiteral("Czysty alkohol: 10.0 g (ok. 1 porcji ")),
        qPrintable(wynik.value(1 + linie.size())));
    QCOMPARE(wynik.size(), linie.size() + 3);
    // The words of the other sex never appear.
    QVERIFY(!wynik.join(QString()).contains(kobieta ? QStringLiteral("Trzeźwy") : QStringLiteral("Trzeźwa")));
}

void TestWykres::gramy_i_porcje_data()
{
    QTest::addColumn<double>("gramy");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("dziewięć porcji") << 90.85
                                     << "Czysty alkohol: 90.8 g (ok. 9 porcji standardowych po 10 g)";
    QTest::newRow("półtorej") << 15.0 << "Czysty alkohol: 15.0 g (ok. 2 porcji standardowych po 10 g)";
    QTest::newRow("prawie jedna") << 9.6 << "Czysty alkohol: 9.6 g (ok. 1 porcji standardowych po 10 g)";
    QTest::newRow("pół") << 4.7 << "Czysty alkohol: 4.7 g (ok. 0.5 porcji standardowych po 10 g)";
    QTest::newRow("odrobina") << 0.3 << "Czysty alkohol: 0.3 g (ok. 0.1 porcji standardowych po 10 g)";
    QTest::newRow("dużo") << 1234.56 << "Czysty alkohol: 1234.6 g (ok. 123 porcji standardowych po 10 g)";
}

void TestWykres::gramy_i_porcje()
{
    QFETCH(double, gramy);
    QFETCH(QString, tekst);
    QCOMPARE(::gramy_i_porcje(gramy), tekst);
}

void TestWykres::podzialka_stezenia_data()
{
    QTest::addColumn<double>("najwyzej");
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<QStringList>("etykiety");  // empty: only the general checks

    // The 60 kg woman's evening: a 0.744 ‰ peak and the room above it.
    QTest::newRow("0.744 ‰") << 0.744 * 1.12 << 120 << QStringList{"0.00", "0.25", "0.50", "0.75", "1.00"};
    QTest::newRow("0.05 ‰") << 0.05 << 150 << QStringList{"0.00", "0.01", "0.02", "0.03", "0.04", "0.05"};
    QTest::newRow("20 ‰") << 20.0 << 300
                          << QStringList{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"};
    QTest::newRow("20 ‰, niski wykres") << 20.0 << 120 << QStringList{"0", "5", "10", "15", "20"};
    QTest::newRow("0.2 ‰ i mało miejsca") << 0.22 << 60 << QStringList{"0.0", "0.2", "0.4"};
    QTest::newRow("2.5 ‰") << 2.5 << 200 << QStringList{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"};
    for (double najwyzej : {0.011, 0.03, 0.056, 0.1, 0.12, 0.2,  0.33, 0.5,  0.57, 0.9,  1.0,
                            1.1,   1.5,  3.3,   4.4, 7.0,  9.99, 12.0, 22.4, 48.0, 150.0}) {
        for (int wysokosc : {40, 100, 250, 600, 1500})
            QTest::addRow("%g ‰, %d px", najwyzej, wysokosc) << najwyzej << wysokosc << QStringList();
    }
}

void TestWykres::podzialka_stezenia()
{
    QFETCH(double, najwyzej);
    QFETCH(int, wysokosc);
    QFETCH(QStringList, etykiety);
    constexpr int na_etykiete = 30;
    const PodzialkaStezenia p = ::podzialka_stezenia(najwyzej, wysokosc, na_etykiete);

    // Round steps, the smallest that keeps the ticks a label apart.
    std::vector<double> kroki;
    for (double potega : {0.001, 0.01, 0.1, 1.0, 10.0, 100.0})
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (m != 2.5 || potega < 1)
                kroki.push_back(m * potega);
    const auto krok =
        std::find_if(kroki.begin(), kroki.end(), [&p](double k) { return std::abs(k - p.krok) < 1e-12 * k; });
    QVERIFY2(krok != kroki.end(), qPrintable(QString::number(p.krok, 'g', 17)));
    const int najwiecej = std::clamp(wysokosc / na_etykiete, 1, najwiecej_podzialek_stezenia);
    const double odstepow = std::round(p.gora / p.krok);
    QVERIFY2(odstepow <= najwiecej, qPrintable(QString::number(odstepow)));
    if (krok != kroki.begin())
        QVERIFY(std::ceil(najwyzej / *(krok - 1) - 1e-9) > najwiecej);
    // The top tick is the first whole step at or above the highest value.
    QVERIFY(p.gora >= najwyzej);
    QVERIFY(p.gora - p.krok < najwyzej);

    // Every label is its tick's exact value, all with the same decimals,
    // and no more of them than the step needs.
    QCOMPARE(p.podzialki.size(), std::size_t(odstepow) + 1);
    const qsizetype kropka = p.podzialki.back().etykieta.indexOf(QLatin1Char('.'));
    const qsizetype miejsca = kropka < 0 ? 0 : p.podzialki.back().etykieta.size() - kropka - 1;
    for (std::size_t i = 0; i < p.podzialki.size(); ++i) {
        const Podzialka &t = p.podzialki[i];
        QVERIFY(std::abs(t.minuta - double(i) * p.krok) < 1e-9 * p.krok);
        bool liczba = false;
        QVERIFY2(std::abs(t.etykieta.toDouble(&liczba) - t.minuta) < 1e-12 * std::max(1.0, t.minuta),
                 qPrintable(t.etykieta));
        QVERIFY(liczba);
        const qsizetype k = t.etykieta.indexOf(QLatin1Char('.'));
        QCOMPARE(k < 0 ? 0 : t.etykieta.size() - k - 1, miejsca);
    }
    if (miejsca > 0) {
        const double krotszy = QString::number(p.krok, 'f', int(miejsca) - 1).toDouble();
        QVERIFY(std::abs(krotszy - p.krok) > 1e-12);
    }
    if (!etykiety.isEmpty()) {
        QStringList wynik;
        for (const Podzialka &t : p.podzialki)
            wynik << t.etykieta;
        QCOMPARE(wynik, etykiety);
    }
}

void TestWykres::linia_przecina_data()
{
    QTest::addColumn<std::vector<QPointF>>("linia");
    QTest::addColumn<bool>("przecina");
    // The rectangle is (100, 100)–(200, 150).
    QTest::newRow("przechodzi w poprzek") << std::vector<QPointF>{{0, 120}, {300, 120}} << true;
    QTest::newRow("nad prostokątem") << std::vector<QPointF>{{0, 90}, {300, 90}} << false;
    QTest::newRow("przez róg po skosie") << std::vector<QPointF>{{90, 130}, {130, 90}} << true;
    QTest::newRow("obok rogu po skosie") << std::vector<QPointF>{{80, 110}, {110, 80}} << false;
    QTest::newRow("szczyt w środku") << std::vector<QPointF>{{0, 300}, {150, 120}, {300, 300}} << true;
    QTest::newRow("szczyt pod spodem") << std::vector<QPointF>{{0, 300}, {150, 160}, {300, 300}} << false;
    QTest::newRow("pionowa przez środek") << std::vector<QPointF>{{150, 0}, {150, 300}} << true;
    QTest::newRow("pionowa obok") << std::vector<QPointF>{{210, 0}, {210, 300}} << false;
    QTest::newRow("wiele punktów, jeden w środku")
        << std::vector<QPointF>{{0, 300}, {50, 290}, {99, 280}, {150, 140}, {201, 280}, {260, 300}} << true;
    QTest::newRow("kończy się przed") << std::vector<QPointF>{{0, 120}, {99, 120}} << false;
}

void TestWykres::linia_przecina()
{
    QFETCH(std::vector<QPointF>, linia);
    QFETCH(bool, przecina);
    QCOMPARE(::linia_przecina(linia, QRectF(100, 100, 100, 50)), przecina);
}

namespace {

// A curve of a party in pixels: peaks at the given columns, rising and
// falling straight down to the bottom of the plot area.
std::vector<QPointF> szczyty(const QRectF &obszar, const std::vector<QPointF> &wierzcholki)
{
    std::vector<QPointF> linia{{obszar.left(), obszar.bottom()}};
    for (const QPointF &w : wierzcholki) {
        linia.emplace_back(w.x() - 40, obszar.bottom());
        linia.push_back(w);
        linia.emplace_back(w.x() + 60, obszar.bottom());
    }
    linia.emplace_back(obszar.right(), obszar.bottom());
    std::sort(linia.begin(), linia.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return linia;
}

std::vector<QPointF> pozioma(const QRectF &obszar, double y)
{
    return {{obszar.left(), y}, {obszar.right(), y}};
}

}  // namespace

Q_DECLARE_METATYPE(EtykietaLinii)

void TestWykres::etykiety_linii_data()
{
    QTest::addColumn<std::vector<EtykietaLinii>>("etykiety");
    QTest::addColumn<std::vector<std::vector<QPointF>>>("przeszkody");
    QTest::addColumn<bool>("miejsce");  // room for all of them; otherwise the last has none

    const QRectF obszar(40, 10, 600, 300);
    const QSizeF napis(90, 14);
    // A single peak at the right end, where labels like to go.
    QTest::newRow("szczyt po prawej")
        << std::vector<EtykietaLinii>{{napis, 250, false}, {napis, 200, false}}
        << std::vector<std::vector<QPointF>>{szczyty(obszar, {{590, 30}}), pozioma(obszar, 250),
                                             pozioma(obszar, 200)}
        << true;
    // The limit and 0.5 lines 6 px apart, the sober-by line through both.
    QTest::newRow("linie blisko siebie, cel w poprzek")
        << std::vector<EtykietaLinii>{{napis, 280, false}, {napis, 274, false}, {napis, 560, true}}
        << std::vector<std::vector<QPointF>>{szczyty(obszar, {{200, 60}}),
                                             pozioma(obszar, 280),
                                             pozioma(obszar, 274),
                                             {{560, 10}, {560, 310}}}
        << true;
    // Ten days of peaks all across the chart, each over the limit; the
    // chart leaves room right of the last one, as the page does.
    std::vector<QPointF> dziesiec;
    for (int i = 0; i < 10; ++i)
        dziesiec.emplace_back(70 + i * 46, 40 + (i % 3) * 20);
    QTest::newRow("dziesięć dni")
        << std::vector<EtykietaLinii>{{napis, 260, false}, {napis, 230, false}, {napis, 25, false}}
        << std::vector<std::vector<QPointF>>{szczyty(obszar, dziesiec), pozioma(obszar, 260),
                                             pozioma(obszar, 230), pozioma(obszar, 25)}
        << true;
    // The band's top edge higher than the curve.
    QTest::newRow("pas nad krzywą") << std::vector<EtykietaLinii>{{napis, 240, false}, {napis, 300, true}}
                                    << std::vector<std::vector<QPointF>>{szczyty(obszar, {{500, 100}}),
                                                                         szczyty(obszar, {{520, 40}}),
                                                                         pozioma(obszar, 240),
                                                                         {{300, 10}, {300, 310}}}
                                    << true;
    // A saw across the whole plot area leaves no room for the second label.
    std::vector<QPointF> pila;
    for (int x = 40; x <= 640; x += 20)
        pila.emplace_back(x, (x / 20) % 2 ? 15 : 305);
    QTest::newRow("bez miejsca") << std::vector<EtykietaLinii>{{napis, 12, false}, {napis, 150, false}}
                                 << std::vector<std::vector<QPointF>>{pila, pozioma(obszar, 150)} << false;
    // A large font: labels of 200 × 40 px.
    const QSizeF duzy(200, 40);
    QTest::newRow("duża czcionka") << std::vector<EtykietaLinii>{{duzy, 250, false},
                                                                 {duzy, 200, false},
                                                                 {duzy, 150, false},
                                                                 {duzy, 400, true}}
                                   << std::vector<std::vector<QPointF>>{szczyty(obszar, {{300, 120}}),
                                                                        pozioma(obszar, 250),
                                                                        pozioma(obszar, 200),
                                                                        pozioma(obszar, 150),
                                                                        {{400, 10}, {400, 310}}}
                                   << true;
}

void TestWykres::etykiety_linii()
{
    QFETCH(std::vector<EtykietaLinii>, etykiety);
    QFETCH(std::vector<std::vector<QPointF>>, przeszkody);
    QFETCH(bool, miejsce);
    const QRectF obszar(40, 10, 600, 300);
    const std::vector<QRectF> r = rozmiesc_etykiety(obszar, etykiety, przeszkody);
    QCOMPARE(r.size(), etykiety.size());
    auto tekst = [](const QRectF &x) {
        return QStringLiteral("(%1, %2 %3×%4)").arg(x.x()).arg(x.y()).arg(x.width()).arg(x.height());
    };
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!miejsce) {
            // No room at all: not drawn.
            QVERIFY2(r[i].isNull() || i + 1 < r.size(), qPrintable(tekst(r[i])));
            if (r[i].isNull())
                continue;
        }
        QVERIFY2(obszar.contains(r[i]), qPrintable(tekst(r[i])));
        QCOMPARE(r[i].size(), etykiety[i].rozmiar);
        // Beside its own line, a few pixels off it.
        const double polozenie = etykiety[i].polozenie;
        const double odleglosc =
            etykiety[i].pionowa
                ? std::min(std::abs(r[i].left() - polozenie), std::abs(r[i].right() - polozenie))
                : std::min(std::abs(r[i].top() - polozenie), std::abs(r[i].bottom() - polozenie));
        QVERIFY2(odleglosc <= 4, qPrintable(tekst(r[i])));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!r[i].intersects(r[j]), qPrintable(tekst(r[i]) + " " + tekst(r[j])));
        for (std::size_t k = 0; k < przeszkody.size(); ++k) {
            QVERIFY2(!::linia_przecina(przeszkody[k], r[i]),
                     qPrintable(tekst(r[i]) + " " + QString::number(k)));
            // Nor holds a peak of the curve.
            for (const QPointF &punkt : przeszkody[k])
                QVERIFY(!r[i].contains(punkt));
        }
    }
}

void TestWykres::pas_zmiennego_modelu_data()
{
    QTest::addColumn<int>("ml");
    QTest::addColumn<double>("procent");
    // Under 5.8 g all the time, and well over it.
    QTest::newRow("małe piwo") << 200 << 5.0;
    QTest::newRow("kieliszek wódki") << 25 << 40.0;
    QTest::newRow("pół litra wódki") << 500 << 40.0;
}

// The variable model's people of the range: a quarter faster and slower in
// the whole elimination, the fixed removal below 5.8 g included.
void TestWykres::pas_zmiennego_modelu()
{
    QFETCH(int, ml);
    QFETCH(double, procent);
    ParametrySymulacji p;
    p.masa_wody = 42;
    p.szybkosc_usuwania = 0.12f * 42;
    p.stala_szybkosc = false;
    p.maks_g_na_godz = 10;
    p.poczatek = 1200;
    p.granica = granica_symulacji(p.koniec);
    p.koniec = 1200 + 1 + 30;
    const ZapisNapoju lista[] = {{ml, float(procent), 1200.0f, 30.0f, 1}};
    const PrzebiegiWykresu przebiegi = przebiegi_wykresu(lista, 1, p);

    // Below 5.8 g each of them removes its own fixed amount a minute.
    struct Osoba
    {
        const Krzywa *krzywa;
        double woda;
        double usuwanie;
    };
    for (const Osoba &o : {Osoba{&przebiegi.srodek, 1, 1}, Osoba{&przebiegi.dolna, 1.1, 1.25},
                           Osoba{&przebiegi.gorna, 0.9, 0.75}}) {
        const auto &s = o.krzywa->stezenie;
        const double masa = double(p.masa_wody) * o.woda;
        // The last two minutes with alcohol left, after the absorption.
        std::size_t i = s.size() - 1;
        while (i > 0 && !(s[i] > 0))
            --i;
        QVERIFY(i > 1);
        --i;
        QVERIFY(double(o.krzywa->poczatek) + double(i) > double(p.koniec));
        QVERIFY(double(s[i]) * masa < 5.8);
        const double ubylo = (double(s[i]) - double(s[i + 1])) * masa;
        QVERIFY2(std::abs(ubylo - 5.8 / 60 * o.usuwanie) < 2e-5 * masa,
                 qPrintable(QString::number(ubylo, 'g', 9)));
    }
    // So the sober minutes spread: later for the slower person, earlier for the faster.
    const float srodek = *zejscie_do(przebiegi.srodek, 0).od;
    QVERIFY(*zejscie_do(przebiegi.dolna, 0).od < srodek);
    QVERIFY(*zejscie_do(przebiegi.gorna, 0).od > srodek);
    // The party's own run is the one the table gets.
    ParametrySymulacji sam = inna_osoba(p, 1, 1);
    QCOMPARE(sam.skala_stalego, 1.0);
    QCOMPARE(inna_osoba(p, 1.1, 1.25).skala_stalego, 1.25);
    QCOMPARE(inna_osoba(p, 0.9, 0.75).skala_stalego, 0.75);
}

void TestWykres::opis_imprezy()
{
    OpisImprezy o;
    o.kobieta = true;
    o.waga = 158;
    o.wzrost = 186;
    o.bmi = false;
    o.promile_na_godzine = 0.08;
    o.kraj = QStringLiteral("Niemcy");
    o.limit = 0.5;
    o.napoje = {{200, 40, 1200, 25}, {500, 5.6, 1460, 40}};
    QCOMPARE(opis_imprezy_html(o).split(QStringLiteral("<br>")),
             (QStringList{"<b>Kto pił i co</b>",
                          "Kobieta, waga 158 kg, wzrost 186 cm, współczynnik BMI nieuwzględniony",
                          "Usuwanie alkoholu: stała szybkość, 0.08 ‰ na godzinę",
                          "Kraj: Niemcy, dopuszczalne stężenie 0.5 ‰",
                          "Napoje (2):", "1. 200 ml, 40 %, od dnia 1, 20:00, pity 25 min",
                          "2. 500 ml, 5.6 %, od dnia 2, 00:20, pity 40 min"}));
    o.kobieta = false;
    o.bmi = true;
    o.stala_szybkosc = false;
    o.gramy_na_godzine = 8.5;
    o.kraj = QStringLiteral("Własna <wartość>");
    const QStringList m = opis_imprezy_html(o).split(QStringLiteral("<br>"));
    QCOMPARE(m.value(1),
             QStringLiteral("Mężczyzna, waga 158 kg, wzrost 186 cm, współczynnik BMI uwzględniony"));
    QCOMPARE(m.value(2), QStringLiteral("Usuwanie alkoholu: zmienna szybkość, najwyżej 8.5 g na godzinę"));
    QCOMPARE(m.value(3), QStringLiteral("Kraj: Własna &lt;wartość&gt;, dopuszczalne stężenie 0.5 ‰"));
}

QTEST_GUILESS_MAIN(TestWykres)
#include "tst_wykres.moc"
