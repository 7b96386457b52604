// Dates of the evening in Polish, the date of day 1, and real minutes
// against the wall clock on the nights the clocks change. The zone is
// Europe/Warsaw, named here rather than taken from the environment.

#include <QtTest>

#include "model/kalendarz.h"

namespace {

QTimeZone warszawa()
{
    return QTimeZone("Europe/Warsaw");
}

QDateTime w_warszawie(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda = 0)
{
    return QDateTime(QDate(rok, miesiac, dzien), QTime(godzina, minuta, sekunda), warszawa());
}

// Minutes of day 2 of an evening whose day 1 is the day before a change of
// the clocks.
constexpr int dzien_2 = 1440;

}  // namespace

Q_DECLARE_METATYPE(MinutyGodziny::Rodzaj)

class TestKalendarz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void nazwy_dni_tygodnia();
    void daty_slownie_data();
    void daty_slownie();
    void tytuly_dni();
    void daty_iso();

    void dzien_1_data();
    void dzien_1();

    void bez_daty_data();
    void bez_daty();
    void dzien_bez_zmiany_czasu_jak_arytmetyka();

    void zegar_w_nocy_zmiany_data();
    void zegar_w_nocy_zmiany();
    void minuty_godziny_data();
    void minuty_godziny();
    void godziny_tabeli_w_nocy_zmiany_data();
    void godziny_tabeli_w_nocy_zmiany();
    void daleko_od_dnia_1();
    void wiosna_napoje_godzine_od_siebie();
    void chwila_z_przesunieciem();
    void minuta_chwili_data();
    void minuta_chwili();
    void pola_przycisku_teraz();
};

void TestKalendarz::initTestCase()
{
    QVERIFY2(warszawa().isValid(), "the time zone data of Europe/Warsaw is not installed");
}

void TestKalendarz::nazwy_dni_tygodnia()
{
    // Qt numbers the days of the week from Monday.
    const QStringList dni = {QStringLiteral("poniedziałek"), QStringLiteral("wtorek"),
                             QStringLiteral("środa"),        QStringLiteral("czwartek"),
                             QStringLiteral("piątek"),       QStringLiteral("sobota"),
                             QStringLiteral("niedziela")};
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        QCOMPARE(nazwa_dnia_tygodnia(d), dni[d - 1]);
    QCOMPARE(nazwa_dnia_tygodnia(0), QString());
    QCOMPARE(nazwa_dnia_tygodnia(8), QString());
    QCOMPARE(nazwa_miesiaca(0), QString());
    QCOMPARE(nazwa_miesiaca(13), QString());
}

void TestKalendarz::daty_slownie_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("tekst");

    // Every day of a week.
    QTest::newRow("poniedziałek") << QDate(2027, 1, 4) << QStringLiteral("poniedziałek, 4 stycznia");
    QTest::newRow("wtorek") << QDate(2027, 1, 5) << QStringLiteral("wtorek, 5 stycznia");
    QTest::newRow("środa") << QDate(2027, 1, 6) << QStringLiteral("środa, 6 stycznia");
    QTest::newRow("czwartek") << QDate(2027, 1, 7) << QStringLiteral("czwartek, 7 stycznia");
    QTest::newRow("piątek") << QDate(2027, 1, 8) << QStringLiteral("piątek, 8 stycznia");
    QTest::newRow("sobota") << QDate(2027, 1, 2) << QStringLiteral("sobota, 2 stycznia");
    QTest::newRow("niedziela") << QDate(2027, 1, 10) << QStringLiteral("niedziela, 10 stycznia");
    // Every month, in the genitive.
    QTest::newRow("luty") << QDate(2027, 2, 1) << QStringLiteral("poniedziałek, 1 lutego");
    QTest::newRow("marzec") << QDate(2027, 3, 28) << QStringLiteral("niedziela, 28 marca");
    QTest::newRow("kwiecień") << QDate(2027, 4, 1) << QStringLiteral("czwartek, 1 kwietnia");
    QTest::newRow("maj") << QDate(2027, 5, 1) << QStringLiteral("sobota, 1 maja");
    QTest::newRow("czerwiec") << QDate(2027, 6, 1) << QStringLiteral("wtorek, 1 czerwca");
    QTest::newRow("lipiec") << QDate(2027, 7, 1) << QStringLiteral("czwartek, 1 lipca");
    QTest::newRow("sierpień") << QDate(2027, 8, 1) << QStringLiteral("niedziela, 1 sierpnia");
    QTest::newRow("wrzesień") << QDate(2027, 9, 1) << QStringLiteral("środa, 1 września");
    QTest::newRow("październik") << QDate(2027, 10, 31) << QStringLiteral("niedziela, 31 października");
    QTest::newRow("listopad") << QDate(2027, 11, 1) << QStringLiteral("poniedziałek, 1 listopada");
    QTest::newRow("grudzień") << QDate(2027, 12, 1) << QStringLiteral("środa, 1 grudnia");
    QTest::newRow("29 lutego") << QDate(2028, 2, 29) << QStringLiteral("wtorek, 29 lutego");
    QTest::newRow("nieprawidłowa") << QDate() << QString();
}

void TestKalendarz::daty_slownie()
{
    QFETCH(QDate, data);
    QFETCH(QString, tekst);
    // No system locale may change the names: the test runs under German.
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString wynik = data_slownie(data);
    QLocale::setDefault(poprzedni);
    QCOMPARE(wynik, tekst);
}

void TestKalendarz::tytuly_dni()
{
    QCOMPARE(tytul_dnia(2, QDate(2027, 1, 2)), QStringLiteral("Dzień 2 – sobota, 2 stycznia"));
    QCOMPARE(tytul_dnia(1, QDate()), QStringLiteral("Dzień 1"));
    QCOMPARE(data_slownie_z_rokiem(QDate(2027, 1, 2)), QStringLiteral("sobota, 2 stycznia 2027"));
    QCOMPARE(data_slownie_z_rokiem(QDate()), QString());
    // The date of a day of the evening is counted on the calendar, over the
    // end of a month and of a year.
    const KalendarzWieczoru k(QDate(2026, 12, 31), warszawa());
    QCOMPARE(k.data_dnia(1), QDate(2026, 12, 31));
    QCOMPARE(k.data_dnia(3), QDate(2027, 1, 2));
    QCOMPARE(tytul_dnia(3, k.data_dnia(3)), QStringLiteral("Dzień 3 – sobota, 2 stycznia"));
}

void TestKalendarz::daty_iso()
{
    QCOMPARE(data_iso(QDate(2027, 1, 2)), QStringLiteral("2027-01-02"));
    QCOMPARE(data_iso(QDate(987, 3, 4)), QStringLiteral("0987-03-04"));
    QCOMPARE(data_iso(QDate()), QString());
    QCOMPARE(chwila_iso(QDateTime()), QString());
    QCOMPARE(chwila_iso(QDateTime(QDate(2027, 1, 2), QTime(8, 52), QTimeZone::utc())),
             QStringLiteral("2027-01-02T08:52:00+00:00"));
}

void TestKalendarz::dzien_1_data()
{
    QTest::addColumn<QDateTime>("teraz");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<QDate>("dzien_1");

    QTest::newRow("wieczorem, godzina naprzód")
        << w_warszawie(2027, 1, 1, 20, 0) << 21 << 0 << QDate(2027, 1, 1);
    QTest::newRow("wieczorem, godzina wstecz")
        << w_warszawie(2027, 1, 1, 22, 0) << 21 << 0 << QDate(2027, 1, 1);
    QTest::newRow("po północy o wczorajszym wieczorze")
        << w_warszawie(2027, 1, 2, 1, 30) << 21 << 0 << QDate(2027, 1, 1);
    QTest::newRow("po północy o tej nocy") << w_warszawie(2027, 1, 2, 1, 30) << 1 << 0 << QDate(2027, 1, 2);
    QTest::newRow("o północy o minucie przed")
        << w_warszawie(2027, 1, 2, 0, 0) << 23 << 59 << QDate(2027, 1, 1);
    QTest::newRow("przed północą o godzinie po niej")
        << w_warszawie(2027, 1, 1, 23, 50) << 0 << 10 << QDate(2027, 1, 1);
    QTest::newRow("sześć godzin naprzód") << w_warszawie(2027, 1, 1, 15, 0) << 21 << 0 << QDate(2027, 1, 1);
    QTest::newRow("minuta ponad sześć godzin")
        << w_warszawie(2027, 1, 1, 14, 59) << 21 << 0 << QDate(2026, 12, 31);
    // The clock is that of the zone, whatever zone the moment comes in:
    // 23:30 UTC is 00:30 of the next day in Warsaw.
    QTest::newRow("chwila w UTC") << QDateTime(QDate(2027, 1, 1), QTime(23, 30), QTimeZone::utc()) << 0 << 45
                                  << QDate(2027, 1, 2);
}

void TestKalendarz::dzien_1()
{
    QFETCH(QDateTime, teraz);
    QFETCH(int, godzina);
    QFETCH(int, minuta);
    QFETCH(QDate, dzien_1);
    QCOMPARE(data_dnia_1(teraz, godzina, minuta, warszawa()), dzien_1);
    const Zegar zegar = [teraz] { return teraz; };
    QCOMPARE(data_dnia_1(zegar, godzina, minuta, warszawa()), dzien_1);
}

void TestKalendarz::bez_daty_data()
{
    QTest::addColumn<int>("minuta");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("min");

    QTest::newRow("początek") << 0 << 1 << 0 << 0;
    QTest::newRow("dzień 1, 19:00") << 1140 << 1 << 19 << 0;
    QTest::newRow("dzień 2, 08:52") << 1972 << 2 << 8 << 52;
    QTest::newRow("dzień 2, 02:30") << 1590 << 2 << 2 << 30;
    QTest::newRow("ostatnia minuta pól") << ostatnia_minuta_pol << 99 << 23 << 59;
    QTest::newRow("minuta przed dniem 1") << -1 << 0 << 23 << 59;
}

void TestKalendarz::bez_daty()
{
    QFETCH(int, minuta);
    QFETCH(int, dzien);
    QFETCH(int, godzina);
    QFETCH(int, min);

    const KalendarzWieczoru k;
    QVERIFY(!k.ma_date());
    const PolaCzasu p = k.zegar(minuta);
    QCOMPARE(p.dzien, dzien);
    QCOMPARE(p.godzina, godzina);
    QCOMPARE(p.minuta, min);
    const MinutyGodziny m = k.minuty(dzien, godzina, min);
    QCOMPARE(m.rodzaj, MinutyGodziny::Rodzaj::jedna);
    QCOMPARE(m.pierwsza, minuta);
    QCOMPARE(m.druga, minuta);
    QCOMPARE(m.pierwsza, czas_w_minutach(dzien, godzina, min));
    QCOMPARE(k.poczatek_dnia(dzien), (dzien - 1) * minut_w_dobie);
    QVERIFY(!k.chwila(minuta).isValid());
    QVERIFY(!k.data_dnia(dzien).isValid());
    QVERIFY(!k.minuta_chwili(w_warszawie(2027, 1, 2, 1, 12)));
}

void TestKalendarz::dzien_bez_zmiany_czasu_jak_arytmetyka()
{
    // Away from a change of the clocks a dated evening counts as the day
    // numbers do, the time fields' overflow included.
    const KalendarzWieczoru k(QDate(2027, 1, 1), warszawa());
    const KalendarzWieczoru bez_daty;
    for (int minuta = 0; minuta < 3 * minut_w_dobie; minuta += 7) {
        const PolaCzasu p = k.zegar(minuta);
        const PolaCzasu q = bez_daty.zegar(minuta);
        QCOMPARE(p.dzien, q.dzien);
        QCOMPARE(p.godzina, q.godzina);
        QCOMPARE(p.minuta, q.minuta);
        QCOMPARE(k.minuty(p.dzien, p.godzina, p.minuta).pierwsza, minuta);
    }
    QCOMPARE(k.minuty(1, 24, 0).pierwsza, 1440);
    QCOMPARE(k.minuty(1, 23, 65).pierwsza, 1445);
    QCOMPARE(k.minuty(2, -1, 0).pierwsza, 1380);
}

void TestKalendarz::zegar_w_nocy_zmiany_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("przesuniecie");  // minutes ahead of UTC

    // Day 1 is Saturday 30 October; minute 0 is 00:00 of summer time. At
    // 03:00 summer time the clocks go back to 02:00.
    const QDate jesien(2027, 10, 30);
    QTest::newRow("jesień, 01:59") << jesien << dzien_2 + 119 << 2 << 1 << 59 << 120;
    QTest::newRow("jesień, 02:00 letni") << jesien << dzien_2 + 120 << 2 << 2 << 0 << 120;
    QTest::newRow("jesień, 02:59 letni") << jesien << dzien_2 + 179 << 2 << 2 << 59 << 120;
    QTest::newRow("jesień, 02:00 zimowy") << jesien << dzien_2 + 180 << 2 << 2 << 0 << 60;
    QTest::newRow("jesień, 02:59 zimowy") << jesien << dzien_2 + 239 << 2 << 2 << 59 << 60;
    QTest::newRow("jesień, 03:00") << jesien << dzien_2 + 240 << 2 << 3 << 0 << 60;
    // Ten real hours after midnight the clock shows 09:00, an hour earlier
    // than the count of clock minutes.
    QTest::newRow("jesień, trzeźwy o 09:00") << jesien << dzien_2 + 600 << 2 << 9 << 0 << 60;
    // The Sunday has 25 hours.
    QTest::newRow("jesień, koniec niedzieli") << jesien << dzien_2 + 1499 << 2 << 23 << 59 << 60;
    QTest::newRow("jesień, poniedziałek") << jesien << dzien_2 + 1500 << 3 << 0 << 0 << 60;

    // Day 1 is Saturday 27 March; at 02:00 winter time the clocks go on to
    // 03:00.
    const QDate wiosna(2027, 3, 27);
    QTest::newRow("wiosna, 01:30") << wiosna << dzien_2 + 90 << 2 << 1 << 30 << 60;
    QTest::newRow("wiosna, 01:59") << wiosna << dzien_2 + 119 << 2 << 1 << 59 << 60;
    QTest::newRow("wiosna, 03:00") << wiosna << dzien_2 + 120 << 2 << 3 << 0 << 120;
    QTest::newRow("wiosna, 03:30") << wiosna << dzien_2 + 150 << 2 << 3 << 30 << 120;
    // Ten real hours after midnight it is 11:00, an hour later than the
    // count of clock minutes: the dangerous side.
    QTest::newRow("wiosna, trzeźwy o 11:00") << wiosna << dzien_2 + 600 << 2 << 11 << 0 << 120;
    // The Sunday has 23 hours.
    QTest::newRow("wiosna, koniec niedzieli") << wiosna << dzien_2 + 1379 << 2 << 23 << 59 << 120;
    QTest::newRow("wiosna, poniedziałek") << wiosna << dzien_2 + 1380 << 3 << 0 << 0 << 120;
}

void TestKalendarz::zegar_w_nocy_zmiany()
{
    QFETCH(QDate, dzien_1);
    QFETCH(int, minuta);
    QFETCH(int, dzien);
    QFETCH(int, godzina);
    QFETCH(int, min);
    QFETCH(int, przesuniecie);

    const KalendarzWieczoru k(dzien_1, warszawa());
    const PolaCzasu p = k.zegar(minuta);
    QCOMPARE(p.dzien, dzien);
    QCOMPARE(p.godzina, godzina);
    QCOMPARE(p.minuta, min);
    const QDateTime c = k.chwila(minuta);
    QCOMPARE(c.date(), k.data_dnia(dzien));
    QCOMPARE(c.time(), QTime(godzina, min));
    QCOMPARE(c.offsetFromUtc(), przesuniecie * 60);
    QCOMPARE(k.minuta_chwili(c), std::optional<int>(minuta));
}

void TestKalendarz::minuty_godziny_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<MinutyGodziny::Rodzaj>("rodzaj");
    QTest::addColumn<int>("pierwsza");
    QTest::addColumn<int>("druga");

    using R = MinutyGodziny::Rodzaj;
    const QDate jesien(2027, 10, 30);
    QTest::newRow("jesień, dzień 1, 21:00") << jesien << 1 << 21 << 0 << R::jedna << 1260 << 1260;
    QTest::newRow("jesień, 01:59") << jesien << 2 << 1 << 59 << R::jedna << dzien_2 + 119 << dzien_2 + 119;
    QTest::newRow("jesień, 02:00") << jesien << 2 << 2 << 0 << R::dwie << dzien_2 + 120 << dzien_2 + 180;
    QTest::newRow("jesień, 02:30") << jesien << 2 << 2 << 30 << R::dwie << dzien_2 + 150 << dzien_2 + 210;
    QTest::newRow("jesień, 02:59") << jesien << 2 << 2 << 59 << R::dwie << dzien_2 + 179 << dzien_2 + 239;
    QTest::newRow("jesień, 03:00") << jesien << 2 << 3 << 0 << R::jedna << dzien_2 + 240 << dzien_2 + 240;
    QTest::newRow("jesień, dzień 3") << jesien << 3 << 0 << 0 << R::jedna << dzien_2 + 1500 << dzien_2 + 1500;
    QTest::newRow("jesień, godzina 24")
        << jesien << 2 << 24 << 0 << R::jedna << dzien_2 + 1500 << dzien_2 + 1500;

    const QDate wiosna(2027, 3, 27);
    QTest::newRow("wiosna, 01:59") << wiosna << 2 << 1 << 59 << R::jedna << dzien_2 + 119 << dzien_2 + 119;
    // No 02:xx: each is reported with the minute the clock jumps at, 03:00.
    QTest::newRow("wiosna, 02:00") << wiosna << 2 << 2 << 0 << R::nie_istnieje << dzien_2 + 120
                                   << dzien_2 + 120;
    QTest::newRow("wiosna, 02:30") << wiosna << 2 << 2 << 30 << R::nie_istnieje << dzien_2 + 120
                                   << dzien_2 + 120;
    QTest::newRow("wiosna, 02:59") << wiosna << 2 << 2 << 59 << R::nie_istnieje << dzien_2 + 120
                                   << dzien_2 + 120;
    QTest::newRow("wiosna, 03:00") << wiosna << 2 << 3 << 0 << R::jedna << dzien_2 + 120 << dzien_2 + 120;
    QTest::newRow("wiosna, dzień 3") << wiosna << 3 << 0 << 0 << R::jedna << dzien_2 + 1380 << dzien_2 + 1380;
    // A day typed as day 1, 26:30 is the same clock time as day 2, 02:30.
    QTest::newRow("wiosna, 26:30 dnia 1")
        << wiosna << 1 << 26 << 30 << R::nie_istnieje << dzien_2 + 120 << dzien_2 + 120;
}

void TestKalendarz::minuty_godziny()
{
    QFETCH(QDate, dzien_1);
    QFETCH(int, dzien);
    QFETCH(int, godzina);
    QFETCH(int, minuta);
    QFETCH(MinutyGodziny::Rodzaj, rodzaj);
    QFETCH(int, pierwsza);
    QFETCH(int, druga);

    const KalendarzWieczoru k(dzien_1, warszawa());
    const MinutyGodziny m = k.minuty(dzien, godzina, minuta);
    QCOMPARE(m.rodzaj, rodzaj);
    QCOMPARE(m.pierwsza, pierwsza);
    QCOMPARE(m.druga, druga);
    if (rodzaj != MinutyGodziny::Rodzaj::nie_istnieje) {
        // Each real minute found shows that clock time again.
        for (const int r : {m.pierwsza, m.druga}) {
            const PolaCzasu p = k.zegar(r);
            QCOMPARE(p.godzina * 60 + p.minuta, (godzina * 60 + minuta) % minut_w_dobie);
        }
    }
}

void TestKalendarz::godziny_tabeli_w_nocy_zmiany_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<int>("wierszy_godziny_2");
    QTest::addColumn<int>("minut_niedzieli");

    QTest::newRow("jesień") << QDate(2027, 10, 30) << 2 * 60 << 25 * 60;
    QTest::newRow("wiosna") << QDate(2027, 3, 27) << 0 << 23 * 60;
    QTest::newRow("zwykła noc") << QDate(2027, 1, 1) << 60 << 24 * 60;
}

void TestKalendarz::godziny_tabeli_w_nocy_zmiany()
{
    QFETCH(QDate, dzien_1);
    QFETCH(int, wierszy_godziny_2);
    QFETCH(int, minut_niedzieli);

    // A table of one-minute rows over the whole of day 2: how often each
    // clock minute of 02:xx appears, and every row's clock time leads back
    // to its own real minute.
    const KalendarzWieczoru k(dzien_1, warszawa());
    QCOMPARE(k.poczatek_dnia(2), dzien_2);
    QCOMPARE(k.poczatek_dnia(3) - k.poczatek_dnia(2), minut_niedzieli);
    std::vector<int> ile_razy(60, 0);
    int wierszy = 0;
    for (int minuta = k.poczatek_dnia(2); minuta < k.poczatek_dnia(3); ++minuta) {
        const PolaCzasu p = k.zegar(minuta);
        QCOMPARE(p.dzien, 2);
        // The kept offsets agree with the zone's own conversion.
        const QDateTime c = k.chwila(minuta);
        QCOMPARE(c.date(), k.data_dnia(2));
        QCOMPARE(c.time(), QTime(p.godzina, p.minuta));
        if (p.godzina == 2) {
            ++ile_razy[std::size_t(p.minuta)];
            ++wierszy;
        }
        const MinutyGodziny m = k.minuty(p.dzien, p.godzina, p.minuta);
        QVERIFY(m.rodzaj != MinutyGodziny::Rodzaj::nie_istnieje);
        QVERIFY2(m.pierwsza == minuta || m.druga == minuta, qPrintable(QString::number(minuta)));
    }
    QCOMPARE(wierszy, wierszy_godziny_2);
    for (const int n : ile_razy)
        QCOMPARE(n, wierszy_godziny_2 / 60);
}

void TestKalendarz::daleko_od_dnia_1()
{
    // Far from day 1, past the offsets kept for a run, and for a zone the
    // system does not know (which keeps no changes of the clocks).
    const KalendarzWieczoru k(QDate(2027, 1, 1), warszawa());
    const int lato = k.minuty(200, 12, 0).pierwsza;
    QCOMPARE(lato,
             199 * minut_w_dobie + 12 * 60 - 60);  // 19 July 2027: summer time, an hour less since day 1
    PolaCzasu p = k.zegar(lato);
    QCOMPARE(p.dzien, 200);
    QCOMPARE(p.godzina, 12);
    QCOMPARE(p.minuta, 0);
    QCOMPARE(k.chwila(lato).date(), QDate(2027, 7, 19));

    const KalendarzWieczoru nieznana(QDate(2027, 3, 27), QTimeZone("Nie/Istnieje"));
    QVERIFY(nieznana.ma_date());
    const MinutyGodziny m = nieznana.minuty(2, 2, 30);
    QCOMPARE(m.rodzaj, MinutyGodziny::Rodzaj::jedna);
    QCOMPARE(m.pierwsza, dzien_2 + 150);
    p = nieznana.zegar(dzien_2 + 150);
    QCOMPARE(p.godzina, 2);
    QCOMPARE(p.minuta, 30);
}

void TestKalendarz::wiosna_napoje_godzine_od_siebie()
{
    // Drinks typed for 01:30 and 03:30 of the spring night: two hours on the
    // clock, one real hour apart. Without a date, two hours as before.
    const KalendarzWieczoru k(QDate(2027, 3, 27), warszawa());
    QCOMPARE(k.minuty(2, 3, 30).pierwsza - k.minuty(2, 1, 30).pierwsza, 60);
    const KalendarzWieczoru bez_daty;
    QCOMPARE(bez_daty.minuty(2, 3, 30).pierwsza - bez_daty.minuty(2, 1, 30).pierwsza, 120);
    // And on the autumn night three real hours apart, by either 02:30.
    const KalendarzWieczoru jesien(QDate(2027, 10, 30), warszawa());
    QCOMPARE(jesien.minuty(2, 3, 30).pierwsza - jesien.minuty(2, 1, 30).pierwsza, 180);
}

void TestKalendarz::chwila_z_przesunieciem()
{
    // The two 02:30 of the autumn night differ in a file by their offsets.
    const KalendarzWieczoru k(QDate(2027, 10, 30), warszawa());
    const MinutyGodziny m = k.minuty(2, 2, 30);
    QCOMPARE(chwila_iso(k.chwila(m.pierwsza)), QStringLiteral("2027-10-31T02:30:00+02:00"));
    QCOMPARE(chwila_iso(k.chwila(m.druga)), QStringLiteral("2027-10-31T02:30:00+01:00"));
    QCOMPARE(data_iso(k.chwila(m.druga).date()), QStringLiteral("2027-10-31"));
}

void TestKalendarz::minuta_chwili_data()
{
    QTest::addColumn<QDateTime>("chwila");
    QTest::addColumn<int>("minuta");

    const auto z_przesunieciem = [](int godzina, int minuta, int sekunda, int przesuniecie) {
        return QDateTime(QDate(2027, 10, 31), QTime(godzina, minuta, sekunda),
                         QTimeZone(przesuniecie * 3600));
    };
    QTest::newRow("02:30:30 letni") << z_przesunieciem(2, 30, 30, 2) << dzien_2 + 150;
    QTest::newRow("02:30:30 zimowy") << z_przesunieciem(2, 30, 30, 1) << dzien_2 + 210;
    QTest::newRow("ta sama chwila w UTC")
        << QDateTime(QDate(2027, 10, 31), QTime(1, 30, 59), QTimeZone::utc()) << dzien_2 + 210;
    QTest::newRow("pół minuty przed dniem 1")
        << QDateTime(QDate(2027, 10, 29), QTime(23, 59, 30), QTimeZone(2 * 3600)) << -1;
    QTest::newRow("początek dnia 1") << w_warszawie(2027, 10, 30, 0, 0) << 0;
}

void TestKalendarz::minuta_chwili()
{
    QFETCH(QDateTime, chwila);
    QFETCH(int, minuta);
    const KalendarzWieczoru k(QDate(2027, 10, 30), warszawa());
    QCOMPARE(k.minuta_chwili(chwila), std::optional<int>(minuta));
}

void TestKalendarz::pola_przycisku_teraz()
{
    const QDateTime teraz = w_warszawie(2027, 1, 2, 1, 12, 40);
    const Zegar zegar = [&teraz] { return teraz; };

    const KalendarzWieczoru k(QDate(2027, 1, 1), warszawa());
    PolaCzasu p = k.pola_teraz(zegar);
    QCOMPARE(p.dzien, 2);
    QCOMPARE(p.godzina, 1);
    QCOMPARE(p.minuta, 12);

    // A new evening starts today.
    const KalendarzWieczoru nowy(QDate(), warszawa());
    p = nowy.pola_teraz(zegar);
    QCOMPARE(p.dzien, 1);
    QCOMPARE(p.godzina, 1);
    QCOMPARE(p.minuta, 12);

    // The second 02:10 of the autumn night is still day 2, 02:10.
    const KalendarzWieczoru jesien(QDate(2027, 10, 30), warszawa());
    p = jesien.pola_teraz(QDateTime(QDate(2027, 10, 31), QTime(2, 10), QTimeZone(3600)));
    QCOMPARE(p.dzien, 2);
    QCOMPARE(p.godzina, 2);
    QCOMPARE(p.minuta, 10);
}

QTEST_GUILESS_MAIN(TestKalendarz)
#include "tst_kalendarz.moc"
