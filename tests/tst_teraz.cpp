// The line the answer strip leads with at this minute, read off a fixed
// clock, in the time zone Europe/Warsaw named here rather than taken from the
// environment.

#include <QtTest>

#include "model/teraz.h"
#include "model/wykres.h"

namespace {

// Built by its zone id, so the result is invalid where the system has no data for that id.
// initTestCase() checks this before any row is built.
QTimeZone warszawa()
{
    return QTimeZone("Europe/Warsaw");
}

// The seconds are there to show that a started minute is not counted as over: 18:59:59 is still
// minute 1139. An hour that the autumn change repeats cannot be told apart through this helper, so
// the two 02:30 rows build their times with fixed offsets instead.
QDateTime w_warszawie(const QDate &data, int godzina, int minuta, int sekunda = 0)
{
    return QDateTime(data, QTime(godzina, minuta, sekunda), warszawa());
}

// Marks an unknown minute in the int columns of the tables. It cannot clash with a real value,
// since the rows hold no negative minutes for the evening's moments.
constexpr int brak = -1;

// Turns a table's int back into the optional that ChwileWieczoru holds: 1972 stays 1972, brak
// becomes an empty optional.
std::optional<int> albo_brak(int minuta)
{
    return minuta == brak ? std::nullopt : std::optional<int>(minuta);
}

}  // namespace

// Needed to carry the stage through a QTest column and QFETCH. The macro has to stand at global
// scope, outside the anonymous namespace above.
Q_DECLARE_METATYPE(EtapWieczoru)

class TestTeraz : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once before the other slots. A slot whose name ends in _data is
    // not a test itself: it fills the table for the slot of the same name, which then runs once
    // per row, so the two names must be changed together.
    void initTestCase();
    void czasy_trwania_data();
    void czasy_trwania();
    void teksty_data();
    void teksty();
    void bez_daty_nie_ma_teraz();
    void zegar_czytany_przy_kazdym_tekscie();
    void chwile_z_krzywej_data();
    void chwile_z_krzywej();
    void do_nastepnej_minuty_data();
    void do_nastepnej_minuty();
};

// A failure here stops the whole run, so a machine without the zone data gets this one message
// rather than a failure in row after row.
void TestTeraz::initTestCase()
{
    QVERIFY2(warszawa().isValid(), "the time zone data of Europe/Warsaw is not installed");
}

// Hours are the largest unit, so 2032 minutes is 33 h 52 min and not a day and some hours. A part
// that is zero is dropped, except that zero itself reads 0 min, and a negative span is shown as
// zero too.
void TestTeraz::czasy_trwania_data()
{
    QTest::addColumn<int>("minuty");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("godziny i minuty") << 460 << QStringLiteral("7 h 40 min");
    QTest::newRow("same minuty") << 45 << QStringLiteral("45 min");
    QTest::newRow("pełne godziny") << 120 << QStringLiteral("2 h");
    QTest::newRow("minuta") << 1 << QStringLiteral("1 min");
    QTest::newRow("ponad dobę") << 2032 << QStringLiteral("33 h 52 min");
    QTest::newRow("zero") << 0 << QStringLiteral("0 min");
    QTest::newRow("ujemne") << -5 << QStringLiteral("0 min");
}

void TestTeraz::czasy_trwania()
{
    QFETCH(int, minuty);
    QFETCH(QString, tekst);
    QCOMPARE(czas_trwania(minuty), tekst);
}

// Minutes count from 00:00 of dzien_1, so day 2 starts at 1440 and 08:52 that day is 1440 + 532 =
// 1972. Every row must stream its values in the order and with the exact types of the columns, or
// Qt Test aborts the run.
void TestTeraz::teksty_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<QDateTime>("teraz");
    QTest::addColumn<int>("pierwszy");
    QTest::addColumn<int>("ponizej");
    QTest::addColumn<int>("trzezwy");
    QTest::addColumn<int>("koniec");
    QTest::addColumn<double>("stezenie");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("kobieta");
    QTest::addColumn<EtapWieczoru>("etap");
    QTest::addColumn<QString>("tekst");

    // Friday 1 January: the first drink at 19:00 (minute 1140), below the
    // limit from day 2, 08:52 (1972), sober from 10:32 (2072).
    const QDate piatek(2027, 1, 1);
    const QDate sobota(2027, 1, 2);
    // Holds the evening fixed and varies only the clock, the concentration, the sex and the
    // expectation. The double parameter also turns the plain 0 of some calls into the type the
    // column demands.
    const auto wieczor = [&](const char *nazwa, const QDateTime &teraz, double stezenie, bool kobieta,
                             EtapWieczoru etap, const QString &tekst) {
        QTest::newRow(nazwa) << piatek << teraz << 1140 << 1972 << 2072 << 2073 << stezenie << 0.2 << kobieta
                             << etap << tekst;
    };
    wieczor("przed pierwszym napojem", w_warszawie(piatek, 16, 50), 0, false, EtapWieczoru::przed,
            QStringLiteral("Impreza zaczyna się za 2 h 10 min"));
    // One second is left, but the clock stands in minute 1139, so the text counts 1140 - 1139 = 1
    // min and never says zero while still waiting.
    wieczor("minutę przed pierwszym", w_warszawie(piatek, 18, 59, 59), 0, false, EtapWieczoru::przed,
            QStringLiteral("Impreza zaczyna się za 1 min"));
    // The stage follows from the minutes, not from the concentration: at minute 1140 it is already
    // above the limit although the curve still reads 0.00. The waits are 1972 - 1140 = 832 min and
    // 2072 - 1140 = 932 min.
    wieczor("pierwsza minuta", w_warszawie(piatek, 19, 0), 0, false, EtapWieczoru::powyzej_limitu,
            QStringLiteral("Teraz (19:00): ok. 0.00 ‰ – nie prowadź. Poniżej limitu za 13 h 52 min "
                           "(jutro o 08:52), trzeźwy za 15 h 32 min."));
    // The limit falls on the next calendar day, hence the word jutro; after midnight the same
    // moment is given by its time alone. 1.3496 is rounded to two places, not cut.
    wieczor("przed północą", w_warszawie(piatek, 23, 0), 1.3496, false, EtapWieczoru::powyzej_limitu,
            QStringLiteral("Teraz (23:00): ok. 1.35 ‰ – nie prowadź. Poniżej limitu za 9 h 52 min "
                           "(jutro o 08:52), trzeźwy za 11 h 32 min."));
    // 01:12:40 is minute 1440 + 72 = 1512 with the seconds dropped, which leaves 460 min to the
    // limit and 560 min to sober.
    wieczor("po północy", w_warszawie(sobota, 1, 12, 40), 0.617, false, EtapWieczoru::powyzej_limitu,
            QStringLiteral("Teraz (01:12): ok. 0.62 ‰ – nie prowadź. Poniżej limitu za 7 h 40 min "
                           "(o 08:52), trzeźwy za 9 h 20 min."));
    wieczor("po północy, kobieta", w_warszawie(sobota, 1, 12), 0.617, true, EtapWieczoru::powyzej_limitu,
            QStringLiteral("Teraz (01:12): ok. 0.62 ‰ – nie prowadź. Poniżej limitu za 7 h 40 min "
                           "(o 08:52), trzeźwa za 9 h 20 min."));
    // The last minute above the limit. The printed 0.20 looks equal to the limit, yet the line
    // still forbids driving, because minute 1971 comes before 1972.
    wieczor("minutę przed limitem", w_warszawie(sobota, 8, 51, 59), 0.2004, false,
            EtapWieczoru::powyzej_limitu,
            QStringLiteral("Teraz (08:51): ok. 0.20 ‰ – nie prowadź. Poniżej limitu za 1 min "
                           "(o 08:52), trzeźwy za 1 h 41 min."));
    // The boundary belongs to the later stage: minute 1972 itself is already below the limit, just
    // as 2072 itself is already sober.
    wieczor(
        "pierwsza minuta poniżej", w_warszawie(sobota, 8, 52), 0.19, false, EtapWieczoru::ponizej_limitu,
        QStringLiteral("Teraz: ok. 0.19 ‰ – poniżej limitu 0.2 ‰ (to szacunek, a nie pozwolenie na jazdę)"));
    wieczor(
        "poniżej limitu", w_warszawie(sobota, 9, 40), 0.12, false, EtapWieczoru::ponizej_limitu,
        QStringLiteral("Teraz: ok. 0.12 ‰ – poniżej limitu 0.2 ‰ (to szacunek, a nie pozwolenie na jazdę)"));
    wieczor("trzeźwy", w_warszawie(sobota, 10, 32), 0, false, EtapWieczoru::po,
            QStringLiteral("Trzeźwy od 10:32"));
    wieczor("trzeźwa", w_warszawie(sobota, 22, 40), 0, true, EtapWieczoru::po,
            QStringLiteral("Trzeźwa od 10:32"));
    // Just after the next midnight the sober moment lies on an earlier date, so the time alone
    // would mislead and the weekday and date are added.
    wieczor("trzeźwy od wczoraj", w_warszawie(QDate(2027, 1, 3), 0, 5), 0, false, EtapWieczoru::po,
            QStringLiteral("Trzeźwy od: sobota, 2 stycznia, 10:32"));

    // The line names the limit in force.
    QTest::newRow("inny limit") << piatek << w_warszawie(sobota, 9, 40) << 1140 << 1972 << 2072 << 2073
                                << 0.31 << 0.5 << false << EtapWieczoru::ponizej_limitu
                                << QStringLiteral(
                                       "Teraz: ok. 0.31 ‰ – poniżej limitu 0.5 ‰ (to szacunek, a nie "
                                       "pozwolenie na jazdę)");
    // Below the limit on Sunday: the date is named.
    QTest::newRow("za dwa dni") << piatek << w_warszawie(piatek, 23, 0) << 1140 << 3412 << 3512 << 3513 << 2.5
                                << 0.2 << false << EtapWieczoru::powyzej_limitu
                                << QStringLiteral(
                                       "Teraz (23:00): ok. 2.50 ‰ – nie prowadź. Poniżej limitu za "
                                       "33 h 52 min (niedziela, 3 stycznia, 08:52), trzeźwy za 35 h "
                                       "32 min.");
    // A run cut at its time bound (day 4, 00:00) still above the limit, or
    // below it but not sober.
    QTest::newRow("przerwany powyżej")
        << piatek << w_warszawie(sobota, 1, 12) << 1140 << brak << brak << 4320 << 4.1 << 0.2 << false
        << EtapWieczoru::powyzej_limitu
        << QStringLiteral("Teraz (01:12): ok. 4.10 ‰ – nie prowadź. Poniżej limitu "
                          "nie wcześniej niż za 46 h 48 min (obliczenia "
                          "przerwano).");
    // The first wait is exact, as that minute is known. The second is only a lower bound taken
    // from the end of the run: 4320 - 1512 = 2808 min, or 46 h 48 min.
    QTest::newRow("przerwany poniżej")
        << piatek << w_warszawie(sobota, 1, 12) << 1140 << 1972 << brak << 4320 << 0.62 << 0.2 << false
        << EtapWieczoru::powyzej_limitu
        << QStringLiteral("Teraz (01:12): ok. 0.62 ‰ – nie prowadź. Poniżej limitu "
                          "za 7 h 40 min (o 08:52), trzeźwy nie wcześniej niż za "
                          "46 h 48 min (obliczenia przerwano).");

    // The spring night: the first drink Saturday 21:00, below the limit at
    // real minute 2040 and sober at 2100, which the clock shows as 11:00 and
    // 12:00 of summer time. From 01:30 of winter time that is 8 h 30 min,
    // not the 9 h 30 min the clock's faces differ by.
    const QDate wiosna(2027, 3, 27);
    // Minutes of the evening are real minutes, so 2040 is ten hours after midnight, and the
    // skipped hour makes the clock read 11:00. 01:30 is minute 1530, and 2040 - 1530 = 510 min.
    QTest::newRow("wiosna") << wiosna << w_warszawie(QDate(2027, 3, 28), 1, 30) << 1260 << 2040 << 2100
                            << 2101 << 0.8 << 0.2 << false << EtapWieczoru::powyzej_limitu
                            << QStringLiteral("Teraz (01:30): ok. 0.80 ‰ – nie prowadź. Poniżej limitu za "
                                              "8 h 30 min (o 11:00), trzeźwy za 9 h 30 min.");
    // The autumn night: the same real minutes are 09:00 and 10:00 of winter
    // time, and each 02:30 is its own real minute.
    const QDate jesien(2027, 10, 30);
    const QDate niedziela(2027, 10, 31);
    // 02:30 occurs twice this night, so the offset picks the instant: two hours ahead of UTC is
    // the first, still in summer time, at minute 1440 + 150 = 1590.
    QTest::newRow("jesień, pierwsza 02:30")
        << jesien << QDateTime(niedziela, QTime(2, 30), QTimeZone(2 * 3600)) << 1260 << 2040 << 2100 << 2101
        << 0.8 << 0.2 << false << EtapWieczoru::powyzej_limitu
        << QStringLiteral("Teraz (02:30): ok. 0.80 ‰ – nie prowadź. Poniżej limitu za 7 h 30 min (o 09:00), "
                          "trzeźwy za 8 h 30 min.");
    // One hour ahead of UTC is the second 02:30, at minute 1650. The text shows the same clock
    // face as the row above but waits that are an hour shorter.
    QTest::newRow("jesień, druga 02:30")
        << jesien << QDateTime(niedziela, QTime(2, 30), QTimeZone(3600)) << 1260 << 2040 << 2100 << 2101
        << 0.7 << 0.2 << false << EtapWieczoru::powyzej_limitu
        << QStringLiteral("Teraz (02:30): ok. 0.70 ‰ – nie prowadź. Poniżej limitu za 6 h 30 min (o 09:00), "
                          "trzeźwy za 7 h 30 min.");
    // The concentration is written 0.0 because this row streams straight into the double column,
    // where a plain 0 would be an int.
    QTest::newRow("jesień, trzeźwy") << jesien << w_warszawie(niedziela, 12, 0) << 1260 << 2040 << 2100
                                     << 2101 << 0.0 << 0.2 << false << EtapWieczoru::po
                                     << QStringLiteral("Trzeźwy od 10:00");
}

// Checks one row at three levels: the stage for the minute, the whole line, and the two-line form
// of it.
void TestTeraz::teksty()
{
    QFETCH(QDate, dzien_1);
    QFETCH(QDateTime, teraz);
    QFETCH(int, pierwszy);
    QFETCH(int, ponizej);
    QFETCH(int, trzezwy);
    QFETCH(int, koniec);
    QFETCH(double, stezenie);
    QFETCH(double, limit);
    QFETCH(bool, kobieta);
    QFETCH(EtapWieczoru, etap);
    QFETCH(QString, tekst);

    DaneTeraz d;
    // The order is first drink, below the limit, sober, end of the run. The two middle ones may be
    // unknown; the end is always given.
    d.chwile = {pierwszy, albo_brak(ponizej), albo_brak(trzezwy), koniec};
    d.stezenie = stezenie;
    d.limit = limit;
    d.kobieta = kobieta;
    const KalendarzWieczoru k(dzien_1, warszawa());
    const std::optional<int> minuta = k.minuta_chwili(teraz);
    // Must come before the dereference below: QVERIFY leaves the function when the calendar has no
    // minute for this time.
    QVERIFY(minuta);
    QCOMPARE(etap_wieczoru(*minuta, d.chwile), etap);
    QCOMPARE(tekst_teraz(teraz, k, d), tekst);

    // The same in two lines for a narrow strip: the whole line's words
    // first, then ever shorter forms; the short lines stay as they are.
    const LinieTeraz linie = linie_teraz(teraz, k, d);
    // Before the first drink and once sober, the whole line is short enough, so both lists have to
    // be empty and the checks below do not apply.
    if (etap == EtapWieczoru::przed || etap == EtapWieczoru::po) {
        QVERIFY(linie.pierwsza.isEmpty() && linie.druga.isEmpty());
        return;
    }
    // Guards the first() and last() calls below, which need a list that is not empty.
    QVERIFY(!linie.pierwsza.isEmpty() && !linie.druga.isEmpty());
    // Above the limit the two longest forms joined by a space give the whole line exactly. Below
    // it only the first has to be a beginning of the line, and the second may be worded
    // differently.
    if (etap == EtapWieczoru::powyzej_limitu)
        QCOMPARE(linie.pierwsza.first() + QLatin1Char(' ') + linie.druga.first(), tekst);
    else
        QVERIFY2(tekst.startsWith(linie.pierwsza.first()), qPrintable(linie.pierwsza.first()));
    // Each form must be strictly shorter than the one before it, so a repeated form fails as well.
    for (const QStringList *formy : {&linie.pierwsza, &linie.druga})
        for (qsizetype i = 1; i < formy->size(); ++i)
            QVERIFY2(formy->at(i).size() < formy->at(i - 1).size(), qPrintable(formy->at(i)));
    // The shortest still says what the drinker may do.
    QVERIFY2(linie.pierwsza.last().contains(stezenie > 0 ? QString::number(stezenie, 'f', 2)
                                                         : QStringLiteral("0.00")),
             qPrintable(linie.pierwsza.last()));
}

// The minutes and the concentration are filled in as for a normal evening, so the empty result can
// only come from the calendar built without a date.
void TestTeraz::bez_daty_nie_ma_teraz()
{
    DaneTeraz d;
    d.chwile = {1140, 1972, 2072, 2073};
    d.stezenie = 0.62;
    QCOMPARE(tekst_teraz(w_warszawie(QDate(2027, 1, 2), 1, 12), KalendarzWieczoru(), d), QString());
    QVERIFY(linie_teraz(w_warszawie(QDate(2027, 1, 2), 1, 12), KalendarzWieczoru(), d).pierwsza.isEmpty());
}

void TestTeraz::zegar_czytany_przy_kazdym_tekscie()
{
    // One clock for the whole test, moved on between the calls as a timer
    // at the next whole minute would find it.
    QDateTime teraz = w_warszawie(QDate(2027, 1, 2), 8, 51, 30);
    // Captures the variable by reference, so assigning to teraz moves the clock on. A copy would
    // freeze it at 08:51:30 and the second half of the test would fail.
    const Zegar zegar = [&teraz] { return teraz; };
    const KalendarzWieczoru k(QDate(2027, 1, 1), warszawa());
    DaneTeraz d;
    d.chwile = {1140, 1972, 2072, 2073};
    d.stezenie = 0.2;

    QVERIFY(tekst_teraz(zegar, k, d).contains(QStringLiteral("nie prowadź")));
    QCOMPARE(ms_do_nastepnej_minuty(zegar), 30000);
    // Waits exactly as long as the function says, which must land on 08:52:00, the first minute
    // below the limit.
    teraz = teraz.addMSecs(ms_do_nastepnej_minuty(zegar));
    QCOMPARE(teraz.time(), QTime(8, 52));
    // The concentration comes from the caller's data, not from the clock, so it has to be renewed
    // along with the time.
    d.stezenie = 0.19;
    QCOMPARE(
        tekst_teraz(zegar, k, d),
        QStringLiteral("Teraz: ok. 0.19 ‰ – poniżej limitu 0.2 ‰ (to szacunek, a nie pozwolenie na jazdę)"));
    // On a whole minute the wait is a full one, not zero; a zero would make a timer fire again at
    // once.
    QCOMPARE(ms_do_nastepnej_minuty(zegar), 60000);
}

void TestTeraz::chwile_z_krzywej_data()
{
    QTest::addColumn<QVector<float>>("stezenie");
    QTest::addColumn<int>("ponizej");
    QTest::addColumn<int>("trzezwy");
    QTest::addColumn<QVector<int>>("minuty");
    QTest::addColumn<QVector<int>>("etapy");

    // The curve starts at minute 100 and ends with its first zero; the
    // limit is 0.2 ‰.
    using E = EtapWieczoru;
    // Stages travel through the table as ints, and the test casts its own results the same way
    // before comparing.
    const auto etapy = [](std::initializer_list<E> e) {
        QVector<int> w;
        for (const E x : e)
            w << int(x);
        return w;
    };
    // A minute right at the limit counts as above it, as in the table.
    QTest::newRow("przy limicie") << QVector<float>{0.1f, 0.3f, 0.2f, 0.15f, 0.05f, 0.0f} << 103 << 105
                                  << QVector<int>{99, 100, 102, 103, 105, 200}
                                  << etapy({E::przed, E::powyzej_limitu, E::powyzej_limitu, E::ponizej_limitu,
                                            E::po, E::po});
    // A dip below the limit before a later drink is not yet below it.
    QTest::newRow("dołek") << QVector<float>{0.1f, 0.25f, 0.1f, 0.25f, 0.1f, 0.0f} << 104 << 105
                           << QVector<int>{102, 104} << etapy({E::powyzej_limitu, E::ponizej_limitu});
    // Never up to the limit: below from the first drink.
    QTest::newRow("słabo") << QVector<float>{0.05f, 0.1f, 0.0f} << 100 << 102 << QVector<int>{100, 102}
                           << etapy({E::ponizej_limitu, E::po});
    // Cut at its time bound above the limit: neither minute is known.
    QTest::newRow("przerwana") << QVector<float>{0.5f, 0.6f, 0.7f} << brak << brak << QVector<int>{102, 5000}
                               << etapy({E::powyzej_limitu, E::powyzej_limitu});
}

// Value i of the curve belongs to minute 100 + i. In the row at the limit, 0.15 at index 3 gives
// minute 103 and the zero at index 5 gives 105. Minute 100 still counts as above the limit there,
// although it reads only 0.1, because the curve has yet to rise.
void TestTeraz::chwile_z_krzywej()
{
    QFETCH(QVector<float>, stezenie);
    QFETCH(int, ponizej);
    QFETCH(int, trzezwy);
    QFETCH(QVector<int>, minuty);
    QFETCH(QVector<int>, etapy);

    Krzywa krzywa;
    krzywa.poczatek = 100;
    krzywa.stezenie.assign(stezenie.begin(), stezenie.end());
    const ChwileWieczoru c = chwile_wieczoru(krzywa, 0.2);
    QCOMPARE(c.pierwszy_napoj, 100);
    QCOMPARE(c.ponizej_limitu, albo_brak(ponizej));
    QCOMPARE(c.trzezwy, albo_brak(trzezwy));
    // The end is one past the last value: six values from minute 100 give 106.
    QCOMPARE(c.koniec, 100 + int(stezenie.size()));
    for (int i = 0; i < minuty.size(); ++i)
        QCOMPARE(int(etap_wieczoru(minuty[i], c)), etapy[i]);
}

// The result runs from 1 to 60000 ms. For example, 30.250 s into a minute leaves 60000 - 30250 =
// 29750, and the last minute of the day is treated like any other.
void TestTeraz::do_nastepnej_minuty_data()
{
    QTest::addColumn<QTime>("czas");
    QTest::addColumn<int>("ms");
    QTest::newRow("pełna minuta") << QTime(1, 12, 0, 0) << 60000;
    QTest::newRow("milisekunda przed") << QTime(1, 12, 59, 999) << 1;
    QTest::newRow("w pół minuty") << QTime(1, 12, 30, 250) << 29750;
    QTest::newRow("przed północą") << QTime(23, 59, 59, 500) << 500;
}

void TestTeraz::do_nastepnej_minuty()
{
    QFETCH(QTime, czas);
    QFETCH(int, ms);
    QCOMPARE(ms_do_nastepnej_minuty(QDateTime(QDate(2027, 1, 1), czas, warszawa())), ms);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTeraz)
#include "tst_teraz.moc"
