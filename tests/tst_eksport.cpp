/*
 * Checks, without a window or an application object, how a concentration is classed, how a row is
 * built from party times, and how rows become clipboard text, CSV and a dated file name.
 * Data-driven tests take their cases from the function of the same name ending in _data. Some
 * tests set a default locale with a decimal comma, and cleanup() puts the C locale back after each
 * case, so no test depends on the one before it. Times are minutes from the midnight that begins
 * day 1.
 */
#include <QLocale>
#include <QTest>

#include "model/eksport.h"
#include "model/raport.h"

// Lets the enum travel through QVariant, which QTest uses to carry a column from the _data
// function to QFETCH.
Q_DECLARE_METATYPE(KlasaStezenia)

class TestEksport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void klasa_jak_kolor_wiersza_data();
    void klasa_jak_kolor_wiersza();
    void wiersz_z_czasu_imprezy_data();
    void wiersz_z_czasu_imprezy();
    void tekst_do_schowka();
    void plik_csv_data();
    void plik_csv();
    void nazwa_pliku();
};

void TestEksport::klasa_jak_kolor_wiersza_data()
{
    QTest::addColumn<float>("stezenie");
    QTest::addColumn<double>("dopuszczalne");
    QTest::addColumn<double>("smiertelne");
    QTest::addColumn<KlasaStezenia>("klasa");

    QTest::newRow("bez alkoholu") << 0.0f << 0.2 << 4.0 << KlasaStezenia::zero;
    QTest::newRow("ponizej limitu") << 0.199f << 0.2 << 4.0 << KlasaStezenia::ponizej_limitu;
    // 0.2f widened to double is a little above 0.2, as in the row's colour.
    QTest::newRow("rowno z limitem") << 0.2f << 0.2 << 4.0 << KlasaStezenia::powyzej_limitu;
    QTest::newRow("powyzej limitu") << 1.5f << 0.5 << 4.0 << KlasaStezenia::powyzej_limitu;
    // Zero is decided before the limit is looked at: 0.0 is not below a limit of 0.0, yet it must
    // not count as above it.
    QTest::newRow("zero przy zerowym limicie") << 0.0f << 0.0 << 4.0 << KlasaStezenia::zero;
    QTest::newRow("slad przy zerowym limicie") << 0.001f << 0.0 << 4.0 << KlasaStezenia::powyzej_limitu;
    // 4.0 is exact in float and in double, so this row pins the boundary itself: a value equal to
    // the level is already in danger.
    QTest::newRow("rowno z poziomem zagrozenia") << 4.0f << 0.2 << 4.0 << KlasaStezenia::zagrozenie_zycia;
    QTest::newRow("tuz pod poziomem zagrozenia") << 3.999f << 0.2 << 4.0 << KlasaStezenia::powyzej_limitu;
    // The danger level outranks the limit even when it is set lower: 0.15 is under 0.2 but over
    // 0.1.
    QTest::newRow("zagrozenie ponizej limitu") << 0.15f << 0.2 << 0.1 << KlasaStezenia::zagrozenie_zycia;
    QTest::newRow("zero przy zerowym poziomie zagrozenia") << 0.0f << 0.2 << 0.0 << KlasaStezenia::zero;
}

// The class says in a word what the row's colour and weight say.
void TestEksport::klasa_jak_kolor_wiersza()
{
    QFETCH(float, stezenie);
    QFETCH(double, dopuszczalne);
    QFETCH(double, smiertelne);
    QFETCH(KlasaStezenia, klasa);

    QCOMPARE(klasa_stezenia(stezenie, dopuszczalne, smiertelne), klasa);

    const QString html = wiersz_html(12, 0, stezenie, dopuszczalne, smiertelne);
    const bool czerwony = html.contains(QLatin1String("color=red"));
    const bool zielony = html.contains(QLatin1String("#00CC00"));
    const bool pogrubiony = html.startsWith(QLatin1String("<b>"));
    // Only what holds for every data row of a class is checked. A danger row may lie below the
    // limit, as 0.15 does, so its colour is left open and just the bold and the absence of green
    // are required.
    switch (klasa) {
    case KlasaStezenia::zero:
        QVERIFY(zielony);
        break;
    case KlasaStezenia::ponizej_limitu:
        QVERIFY(!zielony && !czerwony && !pogrubiony);
        break;
    case KlasaStezenia::powyzej_limitu:
        QVERIFY(czerwony && !pogrubiony);
        break;
    case KlasaStezenia::zagrozenie_zycia:
        QVERIFY(pogrubiony && !zielony);
        break;
    }
}

void TestEksport::wiersz_z_czasu_imprezy_data()
{
    QTest::addColumn<float>("czas");
    QTest::addColumn<float>("poczatek");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<QString>("godzina");
    QTest::addColumn<int>("minuta_imprezy");

    QTest::newRow("pierwszy wiersz") << 1200.0f << 1200.0f << 1 << "20:00" << 0;
    // 1530 = 1440 + 90, so the row falls on day 2 at 01:30, and 1530 - 1200 gives 330 minutes
    // since the party began.
    QTest::newRow("po polnocy") << 1530.0f << 1200.0f << 2 << "01:30" << 330;
    QTest::newRow("polnoc") << 2880.0f << 1200.0f << 3 << "00:00" << 1680;
}

void TestEksport::wiersz_z_czasu_imprezy()
{
    QFETCH(float, czas);
    QFETCH(float, poczatek);
    QFETCH(int, dzien);
    QFETCH(QString, godzina);
    QFETCH(int, minuta_imprezy);

    const WierszTabeli w = wiersz_tabeli(czas, poczatek, 0.25f, 0.2, 4.0);
    QCOMPARE(w.dzien, dzien);
    QCOMPARE(godzina_wiersza(w), godzina);
    QCOMPARE(w.minuta_imprezy, minuta_imprezy);
    QCOMPARE(w.stezenie, 0.25f);
    QCOMPARE(w.klasa, KlasaStezenia::powyzej_limitu);
}

void TestEksport::tekst_do_schowka()
{
    // Polish writes a decimal comma, so the dots expected below show that the text does not follow
    // the locale.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // 1445 is five minutes into day 2, and 12.3456 is rounded to 12.346, not cut.
    const QList<WierszTabeli> wiersze{wiersz_tabeli(1200, 1200, 0.123f, 0.2, 4),
                                      wiersz_tabeli(1445, 1200, 12.3456f, 0.2, 4)};
    QCOMPARE(tekst_tabeli(wiersze), QStringLiteral("Dzień\tGodzina\tStężenie [‰]\n"
                                                   "1\t20:00\t0.123\n"
                                                   "2\t00:05\t12.346\n"));
    QCOMPARE(tekst_tabeli({}), QStringLiteral("Dzień\tGodzina\tStężenie [‰]\n"));
}

void TestEksport::plik_csv_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("polski") << QLocale(QLocale::Polish, QLocale::Poland);
    QTest::newRow("niemiecki") << QLocale(QLocale::German, QLocale::Germany);
}

void TestEksport::plik_csv()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // A decimal comma would split the value into two CSV fields, and 1234.5 would also show a
    // thousands separator. The last time, 12000 = 8 * 1440 + 480, is day 9 at 08:00.
    const QList<WierszTabeli> wiersze{
        wiersz_tabeli(1200, 1200, 0.0f, 0.2, 4),     wiersz_tabeli(1220, 1200, 0.015f, 0.2, 4),
        wiersz_tabeli(1440, 1200, 0.289f, 0.2, 4),   wiersz_tabeli(1460, 1200, 4.5f, 0.2, 4),
        wiersz_tabeli(12000, 1200, 1234.5f, 0.2, 4),
    };
    QCOMPARE(csv_tabeli(wiersze), QByteArray("dzien,godzina,minuta_imprezy,stezenie_promile,klasa\n"
                                             "1,20:00,0,0.000,zero\n"
                                             "1,20:20,20,0.015,ponizej_limitu\n"
                                             "2,00:00,240,0.289,powyzej_limitu\n"
                                             "2,00:20,260,4.500,zagrozenie_zycia\n"
                                             "9,08:00,10800,1234.500,zagrozenie_zycia\n"));
}

void TestEksport::nazwa_pliku()
{
    const QDate data(2026, 3, 7);
    // Month and day are padded to two digits. The optional third argument goes between the
    // program's name and the date.
    QCOMPARE(proponowana_nazwa_pliku(data, QStringLiteral("csv")), QStringLiteral("wyliczak-2026-03-07.csv"));
    QCOMPARE(proponowana_nazwa_pliku(data, QStringLiteral("png"), QStringLiteral("wykres")),
             QStringLiteral("wyliczak-wykres-2026-03-07.png"));
}

QTEST_APPLESS_MAIN(TestEksport)
#include "tst_eksport.moc"
