// The evening's dates in what the program shows and writes: the table's rows
// and day headings, the CSV file, the chart's time axis, the summary and the
// evening file, on the nights the clocks change in Warsaw too. The zone is
// named here rather than taken from the environment.

#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "model/eksport.h"
#include "model/kalendarz.h"
#include "model/plik_imprezy.h"
#include "model/raport.h"
#include "model/tabela_napojow.h"
#include "model/wieczor.h"
#include "model/wykres.h"

namespace {

QTimeZone warszawa()
{
    return QTimeZone("Europe/Warsaw");
}

// An evening with two litres of beer at 22:00 of day 1, wall clock and real
// minute alike (no change of the clocks before 02:00 of day 2).
Wieczor piwo_o_22()
{
    Wieczor w;
    w.dodaj({2000, 5.6f, 22 * 60, 45, 40});
    w.plec = 'm';
    w.masa_wody = 40;
    w.szybkosc_usuwania = 8;
    return w;
}

struct Tabela
{
    QStringList wiersze;   // "hh:mm" of every row, headings as "[Dzień …]"
    QStringList naglowki;  // the day headings alone
};

Tabela tabela(const Wieczor &w, int co_ile, const KalendarzWieczoru &kalendarz)
{
    WynikPrzebiegu wynik = przebieg(w, co_ile, w.koniec(), 10000);
    ZebranaTabela zebrana(0.2, 4, kalendarz);
    for (const WierszPrzebiegu &r : wynik.wiersze)
        zebrana.dodaj({r.czas, r.gramy, -1}, r.stezenie, wynik.ostatni_dzien);
    static const QRegularExpression godzina(QStringLiteral("(\\d\\d:\\d\\d)</font></td><td>"));
    Tabela t;
    for (const ZebranaTabela::Kawalek &k : zebrana.kawalki()) {
        if (k.dzien != 0) {
            const QString naglowek = naglowek_dnia_html(k.dzien, k.data);
            t.naglowki << naglowek;
            t.wiersze << QLatin1Char('[') + naglowek + QLatin1Char(']');
        }
        for (auto m = godzina.globalMatch(k.html); m.hasNext();)
            t.wiersze << m.next().captured(1);
    }
    return t;
}

}  // namespace

class TestDniWieczoru : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wiersze_nocy_zmiany_data();
    void wiersze_nocy_zmiany();
    void trzezwy_na_zegarze_data();
    void trzezwy_na_zegarze();
    void napoje_wiosennej_nocy();
    void naglowki_dni();
    void csv_z_data();
    void podzialki_z_datami_data();
    void podzialki_z_datami();
    void podsumowanie_z_datami();
    void dziennik_z_data();
    void plik_z_data();
    void plik_starszej_wersji_data();
    void plik_starszej_wersji();
    void zla_data_w_pliku_data();
    void zla_data_w_pliku();
    void cofanie_pamieta_date();
};

void TestDniWieczoru::initTestCase()
{
    QVERIFY2(warszawa().isValid(), "the time zone data of Europe/Warsaw is not installed");
}

void TestDniWieczoru::wiersze_nocy_zmiany_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<QStringList>("wiersze");
    // Every 30 real minutes from 22:00. Autumn: at 03:00 summer time the
    // clock shows 02:00 again. Spring: at 02:00 it jumps to 03:00.
    QTest::newRow("jesień") << QDate(2027, 10, 30)
                            << QStringList({"[<b>Dzień 1 – sobota, 30 października</b>]", "22:00", "22:30",
                                            "23:00", "23:30", "[<b>Dzień 2 – niedziela, 31 października</b>]",
                                            "00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "02:00",
                                            "02:30", "03:00", "03:30"});
    QTest::newRow("wiosna") << QDate(2027, 3, 27)
                            << QStringList({"[<b>Dzień 1 – sobota, 27 marca</b>]", "22:00", "22:30", "23:00",
                                            "23:30", "[<b>Dzień 2 – niedziela, 28 marca</b>]", "00:00",
                                            "00:30", "01:00", "01:30", "03:00", "03:30", "04:00", "04:30",
                                            "05:00", "05:30"});
    QTest::newRow("bez daty") << QDate()
                              << QStringList({"[<b>Dzień 1</b>]", "22:00", "22:30", "23:00", "23:30",
                                              "[<b>Dzień 2</b>]", "00:00", "00:30", "01:00", "01:30", "02:00",
                                              "02:30", "03:00", "03:30", "04:00", "04:30"});
}

// The table's rows on the wall clock: twice the hour from 02:00 in autumn,
// none of it in spring, each row one real interval after the last.
void TestDniWieczoru::wiersze_nocy_zmiany()
{
    QFETCH(QDate, dzien_1);
    QFETCH(QStringList, wiersze);
    const Tabela t = tabela(piwo_o_22(), 30, KalendarzWieczoru(dzien_1, warszawa()));
    QVERIFY2(t.wiersze.size() > wiersze.size(), qPrintable(t.wiersze.join(' ')));
    QCOMPARE(t.wiersze.mid(0, wiersze.size()), wiersze);
}

void TestDniWieczoru::trzezwy_na_zegarze_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<int>("przesuniecie");
    QTest::addColumn<QString>("dzien_2");
    // Back in autumn: the clock shows an hour less than the count of clock
    // minutes; forward in spring, an hour more, the later, safe side.
    QTest::newRow("jesień") << QDate(2027, 10, 30) << -60 << QStringLiteral("niedziela, 31 października");
    QTest::newRow("wiosna") << QDate(2027, 3, 27) << 60 << QStringLiteral("niedziela, 28 marca");
}

// The strip's and the summary's sober time after the change of the clocks:
// the same real minute, an hour off on the wall clock.
void TestDniWieczoru::trzezwy_na_zegarze()
{
    QFETCH(QDate, dzien_1);
    QFETCH(int, przesuniecie);
    QFETCH(QString, dzien_2);
    const Wieczor w = piwo_o_22();
    const WynikPrzebiegu wynik = przebieg(w, 1, w.koniec(), 10000);
    const Zejscie trzezwy = zejscie_do(wynik.krzywa, 0);
    QVERIFY(trzezwy.od);
    // Counting clock minutes, the drinker is sober on day 2 in the morning,
    // well after the change of the clocks.
    const int zegarowe = int(*trzezwy.od);
    QVERIFY2(zegarowe > 1440 + 4 * 60 && zegarowe < 2 * 1440, qPrintable(QString::number(zegarowe)));
    const int na_zegarze = zegarowe - 1440 + przesuniecie;
    const QString oczekiwane = QStringLiteral("%1, %2:%3")
                                   .arg(dzien_2)
                                   .arg(na_zegarze / 60, 2, 10, QLatin1Char('0'))
                                   .arg(na_zegarze % 60, 2, 10, QLatin1Char('0'));
    const KalendarzWieczoru kalendarz(dzien_1, warszawa());
    QCOMPARE(dzien_i_godzina(*trzezwy.od, kalendarz), oczekiwane);

    PrzebiegiWykresu p;
    p.srodek = p.dolna = p.gorna = wynik.krzywa;
    DanePodsumowania d;
    d.przebiegi = &p;
    d.kalendarz = kalendarz;
    const QString html = podsumowanie_html(d);
    QVERIFY2(html.contains(QStringLiteral("Trzeźwy od: <b>") + oczekiwane + QStringLiteral("</b>")),
             qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("(sobota, ")), qPrintable(html));
}

// Typed at 01:30 and at 03:30 of the night the clocks go forward, two
// drinks lie one real hour apart; 02:30 is no time at all.
void TestDniWieczoru::napoje_wiosennej_nocy()
{
    const KalendarzWieczoru k(QDate(2027, 3, 27), warszawa());
    const MinutyGodziny przed = k.minuty(2, 1, 30);
    const MinutyGodziny po = k.minuty(2, 3, 30);
    QCOMPARE(po.pierwsza - przed.pierwsza, 60);
    QCOMPARE(k.minuty(2, 2, 30).rodzaj, MinutyGodziny::Rodzaj::nie_istnieje);
    // And the fields show them back as typed.
    QCOMPARE(minuta_pol_zegara(k, przed.pierwsza), czas_w_minutach(2, 1, 30));
    QCOMPARE(minuta_pol_zegara(k, po.pierwsza), czas_w_minutach(2, 3, 30));
}

void TestDniWieczoru::naglowki_dni()
{
    QCOMPARE(naglowek_dnia_html(2, QDate(2027, 1, 2)), QStringLiteral("<b>Dzień 2 – sobota, 2 stycznia</b>"));
    QCOMPARE(naglowek_dnia_html(2), QStringLiteral("<b>Dzień 2</b>"));
    // The note of a run cut at the end of day 3 names that day's date.
    const QString granica = uwaga_o_granicy_html(3 * 1440, KalendarzWieczoru(QDate(2027, 1, 1), warszawa()));
    QVERIFY2(granica.contains(QStringLiteral("do końca dnia 3 (niedziela, 3 stycznia) organizm")),
             qPrintable(granica));
    QVERIFY(uwaga_o_granicy_html(3 * 1440).contains(QStringLiteral("do końca dnia 3 organizm")));
    // A table over three days names each day's own date.
    Wieczor w = piwo_o_22();
    w.wyczysc();
    w.dodaj({3000, 40, 20 * 60, 45, 300});
    w.masa_wody = 40;
    w.szybkosc_usuwania = 8;
    const Tabela t = tabela(w, 60, KalendarzWieczoru(QDate(2027, 1, 1), warszawa()));
    QCOMPARE(t.naglowki.mid(0, 3), QStringList({QStringLiteral("<b>Dzień 1 – piątek, 1 stycznia</b>"),
                                                QStringLiteral("<b>Dzień 2 – sobota, 2 stycznia</b>"),
                                                QStringLiteral("<b>Dzień 3 – niedziela, 3 stycznia</b>")}));
}

// The CSV file's last column is the row's date; the two 02:30 of the autumn
// night are told apart by their minutes of the party.
void TestDniWieczoru::csv_z_data()
{
    const KalendarzWieczoru k(QDate(2027, 10, 30), warszawa());
    const int pierwsza = k.minuty(2, 2, 30).pierwsza;
    const int druga = k.minuty(2, 2, 30).druga;
    QCOMPARE(druga - pierwsza, 60);
    const QList<WierszTabeli> wiersze{wiersz_tabeli(22 * 60, 22 * 60, 0.5f, 0.2, 4, k),
                                      wiersz_tabeli(float(pierwsza), 22 * 60, 0.25f, 0.2, 4, k),
                                      wiersz_tabeli(float(druga), 22 * 60, 0.1f, 0.2, 4, k)};
    const QStringList linie = QString::fromUtf8(csv_tabeli(wiersze)).split(QLatin1Char('\n'));
    QCOMPARE(linie.value(0), QStringLiteral("dzien,godzina,minuta_imprezy,stezenie_promile,klasa,data"));
    QCOMPARE(linie.value(1), QStringLiteral("1,22:00,0,0.500,powyzej_limitu,2027-10-30"));
    QCOMPARE(linie.value(2),
             QStringLiteral("2,02:30,%1,0.250,powyzej_limitu,2027-10-31").arg(pierwsza - 22 * 60));
    QCOMPARE(linie.value(3),
             QStringLiteral("2,02:30,%1,0.100,ponizej_limitu,2027-10-31").arg(druga - 22 * 60));
    // The same rows without a date: the columns as they always were.
    const QList<WierszTabeli> bez{wiersz_tabeli(22 * 60, 22 * 60, 0.5f, 0.2, 4)};
    QCOMPARE(QString::fromUtf8(csv_tabeli(bez)),
             QStringLiteral(
                 "dzien,godzina,minuta_imprezy,stezenie_promile,klasa\n1,22:00,0,0.500,powyzej_limitu\n"));
}

void TestDniWieczoru::podzialki_z_datami_data()
{
    QTest::addColumn<QDate>("dzien_1");
    QTest::addColumn<double>("do_");
    QTest::addColumn<QList<double>>("minuty");
    QTest::addColumn<QStringList>("etykiety");
    // Ticks every wall-clock hour of day 2 from its midnight.
    QTest::newRow("jesień: 02:00 raz, 03:00 dwie godziny później")
        << QDate(2027, 10, 30) << 1440.0 + 360 << QList<double>{1440, 1500, 1560, 1680, 1740, 1800}
        << QStringList{"niedziela, 31 października", "01:00", "02:00", "03:00", "04:00", "05:00"};
    QTest::newRow("wiosna: bez 02:00")
        << QDate(2027, 3, 27) << 1440.0 + 300 << QList<double>{1440, 1500, 1560, 1620, 1680, 1740}
        << QStringList{"niedziela, 28 marca", "01:00", "03:00", "04:00", "05:00", "06:00"};
    QTest::newRow("zwykła noc") << QDate(2027, 1, 1) << 1440.0 + 300
                                << QList<double>{1440, 1500, 1560, 1620, 1680, 1740}
                                << QStringList{
                                       "sobota, 2 stycznia", "01:00", "02:00", "03:00", "04:00", "05:00"};
}

void TestDniWieczoru::podzialki_z_datami()
{
    QFETCH(QDate, dzien_1);
    QFETCH(double, do_);
    QFETCH(QList<double>, minuty);
    QFETCH(QStringList, etykiety);
    const std::vector<Podzialka> p =
        podzialki_czasu(1440, do_, 600, 50, KalendarzWieczoru(dzien_1, warszawa()));
    QList<double> m;
    QStringList e;
    for (const Podzialka &x : p) {
        m << x.minuta;
        e << x.etykieta;
    }
    QCOMPARE(e, etykiety);
    QCOMPARE(m, minuty);
    // Without a date, the same range is labelled by day numbers.
    QCOMPARE(podzialki_czasu(1440, do_, 600, 50).front().etykieta, QStringLiteral("Dzień 2"));
}

// The printout's "who drank what" names each drink's day by its date.
void TestDniWieczoru::podsumowanie_z_datami()
{
    OpisImprezy o;
    o.napoje.push_back({500, 5.6, 22 * 60, 45});
    o.napoje.push_back({50, 40, 1440 + 90, 1});
    o.kalendarz = KalendarzWieczoru(QDate(2027, 1, 1), warszawa());
    const QStringList linie = opis_imprezy_html(o).split(QStringLiteral("<br>"));
    QCOMPARE(linie.mid(linie.size() - 2),
             QStringList({QStringLiteral("1. 500 ml, 5.6 %, od piątek, 1 stycznia, 22:00, pity 45 min"),
                          QStringLiteral("2. 50 ml, 40 %, od sobota, 2 stycznia, 01:30, pity 1 min")}));
    o.kalendarz = KalendarzWieczoru();
    QVERIFY(opis_imprezy_html(o).contains(QStringLiteral("od dnia 2, 01:30")));
}

void TestDniWieczoru::dziennik_z_data()
{
    const KalendarzWieczoru k(QDate(2027, 3, 27), warszawa());
    const ZapisNapoju po_zmianie{500, 5.6f, float(k.minuty(2, 3, 30).pierwsza), 45, 45};
    QCOMPARE(
        wpis_dodania(2, po_zmianie, k),
        QStringLiteral("<b>Dodano napój nr 2: </b>500 ml 5.6 % dzień 2 (niedziela, 28 marca) godzina 3:30"));
    // Without the calendar, the same real minute is its plain arithmetic.
    QCOMPARE(wpis_dodania(2, po_zmianie),
             QStringLiteral("<b>Dodano napój nr 2: </b>500 ml 5.6 % dzień 2 godzina 2:30"));
}

void TestDniWieczoru::plik_z_data()
{
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({{500, 5.6f, 1320, 45, 45}});
    i.lista.dzien_1 = QDate(2027, 10, 30);
    const QByteArray bajty = formatuj_impreze(i);
    const QJsonObject o = QJsonDocument::fromJson(bajty).object();
    QCOMPARE(o.value(QStringLiteral("pierwszy_dzien")).toString(), QStringLiteral("2027-10-30"));
    QCOMPARE(o.value(QStringLiteral("wersja")).toInt(), wersja_pliku_imprezy);
    const std::optional<ZapisImprezy> z = parsuj_impreze(bajty, nullptr, QDate(2030, 1, 1));
    QVERIFY(z);
    QCOMPARE(z->lista.dzien_1, QDate(2027, 10, 30));
    QVERIFY(z->lista == i.lista);
    // An evening without a date keeps none: the day it was written is not
    // taken for a file of this version.
    i.lista.dzien_1 = QDate();
    const QByteArray bez = formatuj_impreze(i);
    QVERIFY(!bez.contains("pierwszy_dzien"));
    QVERIFY(parsuj_impreze(bez, nullptr, QDate(2030, 1, 1)));
    QVERIFY(!parsuj_impreze(bez, nullptr, QDate(2030, 1, 1))->lista.dzien_1.isValid());
    // The file still begins as an empty evening's does.
    QVERIFY(niedokonczona_impreza(bajty.left(bajty.size() / 2)));
}

void TestDniWieczoru::plik_starszej_wersji_data()
{
    QTest::addColumn<bool>("z_napojami");
    QTest::addColumn<QDate>("oczekiwana");
    QTest::newRow("z napojami") << true << QDate(2026, 12, 31);
    QTest::newRow("pusty") << false << QDate();
}

// A file of the first version is read as before; its evening's day 1 is
// the day it was last written, and an empty evening stays without one.
void TestDniWieczoru::plik_starszej_wersji()
{
    QFETCH(bool, z_napojami);
    QFETCH(QDate, oczekiwana);
    ZapisImprezy i;
    if (z_napojami)
        i.lista = lista_w_kolejnosci({{500, 5.6f, 1320, 45, 45}, {50, 40, 1400, 30, 1}});
    i.poczatek_pol = 1410;
    QJsonObject o = QJsonDocument::fromJson(formatuj_impreze(i)).object();
    o.insert(QStringLiteral("wersja"), 1);
    const QByteArray stary = QJsonDocument(o).toJson();
    QString powod;
    const std::optional<ZapisImprezy> z = parsuj_impreze(stary, &powod, QDate(2026, 12, 31));
    QVERIFY2(z, qPrintable(powod));
    QCOMPARE(z->lista.dzien_1, oczekiwana);
    QCOMPARE(z->lista.napoje, i.lista.napoje);
    QCOMPARE(z->poczatek_pol, 1410);
}

void TestDniWieczoru::zla_data_w_pliku_data()
{
    QTest::addColumn<QJsonValue>("wartosc");
    QTest::newRow("nie ma takiego dnia") << QJsonValue(QStringLiteral("2027-02-30"));
    QTest::newRow("po polsku") << QJsonValue(QStringLiteral("30.10.2027"));
    QTest::newRow("liczba") << QJsonValue(20271030);
    QTest::newRow("z godziną") << QJsonValue(QStringLiteral("2027-10-30T22:00:00"));
    QTest::newRow("przed polem daty") << QJsonValue(QStringLiteral("1999-12-31"));
    QTest::newRow("pusta") << QJsonValue(QString());
}

void TestDniWieczoru::zla_data_w_pliku()
{
    QFETCH(QJsonValue, wartosc);
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({{500, 5.6f, 1320, 45, 45}});
    QJsonObject o = QJsonDocument::fromJson(formatuj_impreze(i)).object();
    o.insert(QStringLiteral("pierwszy_dzien"), wartosc);
    QString powod;
    QVERIFY(!parsuj_impreze(QJsonDocument(o).toJson(), &powod));
    QCOMPARE(powod, QStringLiteral("nieprawidłowa wartość „pierwszy_dzien”"));
}

// Undo keeps the evening's list with its date, and puts both back.
void TestDniWieczoru::cofanie_pamieta_date()
{
    Wieczor w = piwo_o_22();
    w.kalendarz = KalendarzWieczoru(QDate(2027, 10, 30), warszawa());
    const ZapisListy z = w.zapis();
    QCOMPARE(z.dzien_1, QDate(2027, 10, 30));
    w.kalendarz = KalendarzWieczoru(QDate(), warszawa());
    QVERIFY(!(w.zapis() == z));
    w.przywroc(z);
    QCOMPARE(w.kalendarz.dzien_1(), QDate(2027, 10, 30));
    QCOMPARE(w.kalendarz.strefa(), warszawa());
}

QTEST_APPLESS_MAIN(TestDniWieczoru)
#include "tst_dni_wieczoru.moc"
