// The one table of ranges: its ends are taken and one step beyond them is
// not, the drink table's cells take what it takes, and a run refuses a drink
// outside it rather than computing with it.

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "model/napoj.h"
#include "model/symulacja.h"
#include "model/tabela_napojow.h"
#include "model/zakresy.h"

// Each check is a Qt Test pair: the _data slot fills a table, and the slot of the same name runs
// once per row and fetches its columns by name. The first pair walks the range table itself, the
// second sends edited cell values through the drink table, and the third puts a drink into a list
// and runs the simulation. The last two also question napoj_w_zakresach and powod_odrzucenia, so
// the cell, the predicate, the message and the run must agree. Declaring the metatype lets a whole
// drink be a column.
Q_DECLARE_METATYPE(ZapisNapoju)

class TestZakresy : public QObject
{
    Q_OBJECT

private slots:
    void konce_zakresu_data();
    void konce_zakresu();
    void wchlanianie_w_komorce_data();
    void wchlanianie_w_komorce();
    void przebieg_odrzuca_napoj_data();
    void przebieg_odrzuca_napoj();
};

namespace {

constexpr double nie_liczba = std::numeric_limits<double>::quiet_NaN();
constexpr double nieskonczonosc = std::numeric_limits<double>::infinity();

// In order: ml, percent, start, absorption and drinking time, the last three in minutes. The start
// 1080 is 18 * 60, so 18:00 on the first day. The drink must stay within every range, as the other
// checks change it or list it beside the drink under test.
const ZapisNapoju piwo{500, 5.6f, 1080, 45, 45};

}  // namespace

void TestZakresy::konce_zakresu_data()
{
    QTest::addColumn<int>("wielkosc");
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<bool>("w_nim");

    // Rows come from the table itself, so a range added there is tested without a change here.
    for (const Zakres &z : zakresy) {
        // One step of the value's last decimal.
        const double krok = std::pow(10.0, -z.miejsca);
        // The column is declared as int, and QTest wants the streamed type to match it; the test
        // casts the number back.
        const int w = int(z.wielkosc);
        QTest::addRow("%s od", z.nazwa) << w << z.najmniej << true;
        QTest::addRow("%s do", z.nazwa) << w << z.najwiecej << true;
        // With miejsca 0 the step is 1, so a range from 1 to 10000 is tried at 0 and 10001; with
        // miejsca 1 the step is 0.1.
        QTest::addRow("%s poniżej", z.nazwa) << w << z.najmniej - krok << false;
        QTest::addRow("%s powyżej", z.nazwa) << w << z.najwiecej + krok << false;
        // NaN compares false with both ends, so a check that only looked for "too small" or "too
        // large" would let it in.
        QTest::addRow("%s NaN", z.nazwa) << w << nie_liczba << false;
        QTest::addRow("%s nieskończoność", z.nazwa) << w << nieskonczonosc << false;
    }
}

void TestZakresy::konce_zakresu()
{
    QFETCH(int, wielkosc);
    QFETCH(double, wartosc);
    QFETCH(bool, w_nim);

    const auto w = Wielkosc(wielkosc);
    // A lookup that returned another quantity's entry would make the comparisons below use the
    // wrong limits.
    QCOMPARE(zakres(w).wielkosc, w);
    QCOMPARE(w_zakresie(w, wartosc), w_nim);
    // Asked for values inside the range too, so the message has to begin with the name whatever
    // the value.
    QCOMPARE(poza_zakresem(w, wartosc).startsWith(QString::fromUtf8(zakres(w).nazwa)), true);
}

void TestZakresy::wchlanianie_w_komorce_data()
{
    // QVariant, so that one column can carry both numbers and text.
    QTest::addColumn<QVariant>("wartosc");
    QTest::addColumn<bool>("przyjeta");

    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("29") << QVariant(29) << false;
    QTest::newRow("30") << QVariant(30) << true;
    // 99 h 59 min is 5999 minutes; the next row's 6000 would need a hundredth hour.
    QTest::newRow("najdłuższe") << QVariant(99 * 60 + 59) << true;
    QTest::newRow("o minutę dłużej") << QVariant(99 * 60 + 60) << false;
    QTest::newRow("30 tekstem") << QVariant(QStringLiteral("30")) << true;
    QTest::newRow("29 tekstem") << QVariant(QStringLiteral("29")) << false;
}

// The absorption cell takes what the two absorption fields can show together,
// never less than half an hour.
void TestZakresy::wchlanianie_w_komorce()
{
    QFETCH(QVariant, wartosc);
    QFETCH(bool, przyjeta);

    const std::optional<ZapisNapoju> n =
        TabelaNapojow::ze_zmiana(piwo, TabelaNapojow::kolumna_wchlanianie, wartosc);
    QCOMPARE(bool(n), przyjeta);
    if (n) {
        // toInt reads the text "30" as well, so both accepted forms must end as the same 30
        // minutes.
        QCOMPARE(n->czas_wchlaniania, float(wartosc.toInt()));
        QVERIFY(napoj_w_zakresach(*n));
        QVERIFY(powod_odrzucenia(*n).isEmpty());
    }
}

void TestZakresy::przebieg_odrzuca_napoj_data()
{
    QTest::addColumn<ZapisNapoju>("napoj");
    QTest::addColumn<bool>("odrzucony");
    QTest::addColumn<QString>("powod");

    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity();
    QTest::newRow("piwo") << piwo << false << QString();
    // Every field at its upper end at once; 99 * 1440 - 1 = 142559 is the last minute of day 99.
    QTest::newRow("ostatnia minuta, najdłużej")
        << ZapisNapoju{10000, 100, 99 * 1440 - 1, 5999, 2000} << false << QString();
    QTest::newRow("wchłanianie 0") << ZapisNapoju{500, 40, 0, 0, 45} << true
                                   << QStringLiteral(
                                          "Czas wchłaniania 0 min poza zakresem od 30 do 5999 min");
    QTest::newRow("wchłanianie 29") << ZapisNapoju{500, 40, 0, 29, 45} << true
                                    << QStringLiteral(
                                           "Czas wchłaniania 29 min poza zakresem od 30 do 5999 min");
    QTest::newRow("wchłanianie NaN")
        << ZapisNapoju{500, 40, 0, fnan, 45} << true
        << QStringLiteral("Czas wchłaniania nie jest liczbą skończoną (zakres od 30 do 5999 min)");
    QTest::newRow("zawartość NaN") << ZapisNapoju{500, fnan, 0, 45, 45} << true
                                   << QStringLiteral("Zawartość alkoholu nie jest liczbą skończoną "
                                                     "(zakres od 0,0 do 100,0 %)");
    // 100.5 is exact in a float, so the expected text has no rounding to reckon with.
    QTest::newRow("zawartość ponad 100")
        << ZapisNapoju{500, 100.5f, 0, 45, 45} << true
        << QStringLiteral("Zawartość alkoholu 100,5 % poza zakresem od 0,0 do 100,0 %");
    QTest::newRow("początek nieskończony")
        << ZapisNapoju{500, 40, finf, 45, 45} << true
        << QStringLiteral("Początek picia nie jest liczbą skończoną (zakres od 0 do 142559 min)");
    QTest::newRow("początek ujemny") << ZapisNapoju{500, 40, -1, 45, 45} << true
                                     << QStringLiteral(
                                            "Początek picia -1 min poza zakresem od 0 do 142559 min");
    QTest::newRow("picie 0") << ZapisNapoju{500, 40, 0, 45, 0} << true
                             << QStringLiteral("Czas picia 0 min poza zakresem od 1 do 2000 min");
    QTest::newRow("ilość ujemna") << ZapisNapoju{-500, 40, 0, 45, 45} << true
                                  << QStringLiteral("Ilość napoju -500 ml poza zakresem od 1 do 10000 ml");
}

// A list holding a drink the form cannot make is not run: no row, no peak,
// nothing that a NaN could have reached. A quarter of a few millilitres,
// 0 ml, is run, as the allowance's trials need it.
void TestZakresy::przebieg_odrzuca_napoj()
{
    QFETCH(ZapisNapoju, napoj);
    QFETCH(bool, odrzucony);
    QFETCH(QString, powod);

    QCOMPARE(napoj_w_zakresach(napoj), !odrzucony);
    QCOMPARE(powod_odrzucenia(napoj), powod);

    {
        // The drink under test stands between two others, so a refusal has to come before the
        // first drink yields a row.
        const ZapisNapoju lista[] = {piwo, napoj, ZapisNapoju{0, 40, 1100, 45, 45}};
        ParametrySymulacji p;
        p.masa_wody = 40;
        p.szybkosc_usuwania = 8;
        p.poczatek = 0;
        p.koniec = 10000;
        // Computed from koniec, so koniec must be set first.
        p.granica = granica_symulacji(p.koniec);
        p.co_ile_minut = 60;
        int wiersze = 0;
        bool liczby = true;
        const WynikSymulacji w = symuluj_napoje(lista, 3, p, [&](float czas, float gramy, float stezenie) {
            ++wiersze;
            // Once false it stays false, so one bad row is enough. The result is kept for later
            // because QVERIFY returns without a value and cannot be used in a lambda that returns
            // bool.
            liczby = liczby && std::isfinite(czas) && std::isfinite(gramy) && std::isfinite(stezenie);
            return true;
        });
        QVERIFY(liczby);
        if (odrzucony) {
            QCOMPARE(w.koniec, KoniecSymulacji::odrzucona);
            QCOMPARE(wiersze, 0);
            QCOMPARE(w.szczyt, 0.0f);
        } else {
            QCOMPARE(w.koniec, KoniecSymulacji::trzezwosc);
            // Without any rows the check for finite numbers above would pass with nothing
            // examined.
            QVERIFY(wiersze > 0);
            QVERIFY(w.szczyt > 0);
        }
    }
}

// Starts without a GUI application, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZakresy)
#include "tst_zakresy.moc"
