/*
 * Drives the form through its widgets, as a user would, and checks what a press of the calculate
 * button leaves behind: the log of drinks, the start fields, the results table and the evening's
 * own values from wieczor(). The results are read back as plain text, which rozbierz cuts into day
 * headings, rows and the text around them, so the checks don't depend on layout. Qt Test calls
 * init and cleanup around every test function and every data row, so drinks and settings never
 * carry over from one row to the next. A slot whose name ends in _data supplies the rows for the
 * slot named without that ending.
 */
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"

namespace {

// The expected notes are compared with text passed through simplified(), so each must be one line
// with single spaces. The space that ends each broken literal is therefore part of the expected
// text.
const QString tekst_bez_bmi = QStringLiteral(
    "Uwaga – program nie uwzględnił współczynnika BMI (jeśli możliwe jest, że masz nadwagę albo niedowagę, "
    "odznacz opcję \"Nie uwzględniaj współczynnika BMI\")");

// The index is that of the overweight row below: 100 kg / (1.75 m)² = 32.6531, at six significant
// digits.
const QString tekst_nadwagi =
    QStringLiteral("Twój indeks masy ciała wynosi 32.6531 i może wskazywać na nadwagę. "
                   "Dlatego program skorygował zawartość płynów ustrojowych. "
                   "Jeśli nie masz nadwagi, zaznacz opcję \"nie uwzględniaj współczynnika BMI\"");

// The index is that of the underweight row below: 50 kg / (1.80 m)² = 15.4321.
const QString tekst_niedowagi =
    QStringLiteral("Twój indeks masy ciała wynosi 15.4321 i może wskazywać na niedowagę. "
                   "Dlatego program skorygował zawartość płynów ustrojowych. "
                   "Jeśli nie masz niedowagi, zaznacz opcję \"nie uwzględniaj współczynnika BMI\"");

// The results view taken apart: the day headings and rows ("HH:MM value") in
// their order, and the text before the first and after the last of them.
struct Wyniki
{
    QStringList elementy;
    QString przed;
    QString po;
};

// Text between two matches is dropped, so stray words inside the table go unnoticed here; only the
// text before and after it is kept. With no match at all, elementy and przed stay empty and po
// holds the whole text.
Wyniki rozbierz(const QString &tekst)
{
    // Either group 1 matches (a day heading) or groups 2 and 3 do (a time and a value with three
    // decimals). The hour needs two digits, so "0:00" would not count as a row.
    static const QRegularExpression wzor(QStringLiteral("(Dzień \\d+)|(\\d\\d:\\d\\d)\\s+(\\d+\\.\\d{3})"));
    Wyniki w;
    qsizetype koniec = 0;
    auto it = wzor.globalMatch(tekst);
    while (it.hasNext()) {
        const auto m = it.next();
        // The list is still empty only at the first match, so przed is set once, before anything
        // is appended.
        if (w.elementy.isEmpty())
            w.przed = tekst.left(m.capturedStart()).simplified();
        // Whatever whitespace stands between time and value becomes one space, so a row reads
        // "00:20 0.015" however the cells are laid out.
        w.elementy << (m.hasCaptured(1) ? m.captured(1) : m.captured(2) + QLatin1Char(' ') + m.captured(3));
        koniec = m.capturedEnd();
    }
    // koniec is the end of the last match, so a note printed twice after the table would show up
    // here twice.
    w.po = tekst.mid(koniec).simplified();
    return w;
}

// The column titles as they read once simplified() has joined the table's cells into one line.
const QString naglowek = QStringLiteral("Godzina Stężenie we krwi [‰]");

}  // namespace

class TestPrzebieg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kolejne_obliczenia_licza_napoj_z_formularza();
    void lista_z_przycisku_bez_zmian_data();
    void lista_z_przycisku_bez_zmian();
    void plec_i_woda_ciala_data();
    void plec_i_woda_ciala();
    void plec_na_stronie_ile_mozna_wypic();
    void przyklad_data();
    void przyklad();
    void kazda_tabela_od_naglowka_dnia();

private:
    QSpinBox *pole(const char *nazwa) const { return widzet<QSpinBox>(*formularz, nazwa); }
    QStringList dziennik() const;
    QString pola_startu() const;
    void kliknij(const char *przycisk)
    {
        QTest::mouseClick(widzet<QPushButton>(*formularz, przycisk), Qt::LeftButton);
    }
    void oblicz() { kliknij("pushButton_oblicz"); }
    Wyniki wyniki() const
    {
        return rozbierz(widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText());
    }

    // Declared before formularz, so it is constructed before any form and destroyed after the last
    // one.
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestPrzebieg::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestPrzebieg::init()
{
    nowa_impreza(formularz);
}

void TestPrzebieg::cleanup()
{
    koniec_imprezy(formularz);
}

// Returns one entry for each paragraph of the log, in order. Blank paragraphs are skipped, so an
// empty log gives an empty list.
QStringList TestPrzebieg::dziennik() const
{
    QStringList wpisy;
    const QTextDocument *d = widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty())
            wpisy << b.text().trimmed();
    }
    return wpisy;
}

// Gives day, hour and minute as "2 1:30": only the minutes are padded to two digits, just as the
// log writes the time.
QString TestPrzebieg::pola_startu() const
{
    return QStringLiteral("%1 %2:%3")
        .arg(pole("spinBox_czas_dzien")->value())
        .arg(pole("spinBox_czas_godz")->value())
        .arg(pole("spinBox_czas_min")->value(), 2, 10, QLatin1Char('0'));
}

void TestPrzebieg::kolejne_obliczenia_licza_napoj_z_formularza()
{
    oblicz();
    QCOMPARE(dziennik(), QStringList{"Dodano napój nr 1: 500 ml 5.6 % dzień 1 godzina 0:00"});
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    // The flag stays 'n' after a calculation, and the next press below replaces the drink instead
    // of adding a second one.
    QCOMPARE(formularz->wieczor().napoje_dodane, 'n');
    QCOMPARE(pola_startu(), QStringLiteral("1 0:00"));
    // value() returns an empty string when the index is out of range, so a table that is too short
    // fails the comparison instead of stopping the program.
    QCOMPARE(wyniki().elementy.value(1), QStringLiteral("00:00 0.000"));

    // A changed form replaces the drink of the former press.
    pole("spinBox_ilosc")->setValue(330);
    pole("spinBox_dl_pic")->setValue(20);
    pole("spinBox_czas_dzien")->setValue(2);
    pole("spinBox_czas_godz")->setValue(1);
    pole("spinBox_czas_min")->setValue(30);
    oblicz();
    QCOMPARE(dziennik(), QStringList{"Dodano napój nr 1: 330 ml 5.6 % dzień 2 godzina 1:30"});
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    QCOMPARE(formularz->wieczor().napoje()[0].ilosc, 330);
    QCOMPARE(formularz->wieczor().napoje()[0].dl_picia, 20);
    // Times are minutes counted from 0:00 of day 1, so day 2 at 1:30 is 1440 + 90 = 1530.
    QCOMPARE(formularz->wieczor().napoje()[0].poczatek, 1530.0f);
    QCOMPARE(formularz->wieczor().poczatek(), 1530.0f);
    // The evening ends 45 minutes after the drink is finished: 1530 + 20 + 45 = 1595.
    QCOMPARE(formularz->wieczor().koniec(), 1530.0f + 20 + 45);
    QCOMPARE(formularz->wieczor().napoje_dodane, 'n');
    QCOMPARE(pola_startu(), QStringLiteral("2 1:30"));
    const Wyniki w = wyniki();
    QCOMPARE(w.elementy.value(0), QStringLiteral("Dzień 2"));
    QCOMPARE(w.elementy.value(1), QStringLiteral("01:30 0.000"));
}

void TestPrzebieg::lista_z_przycisku_bez_zmian_data()
{
    // Presses before the checked one: 'd' the add button, 'o' the calculate button.
    QTest::addColumn<QString>("kroki");
    QTest::addColumn<QStringList>("wpisy");
    QTest::addColumn<QList<int>>("ilosci");
    QTest::addColumn<QString>("start");

    const QString pierwszy = QStringLiteral("Dodano napój nr 1: 500 ml 5.6 % dzień 1 godzina 0:00");
    QTest::newRow("pusta lista: napoj z formularza")
        << "" << QStringList{"Dodano napój nr 1: 100 ml 5.6 % dzień 1 godzina 0:00"} << QList<int>{100}
        << "1 0:00";
    QTest::newRow("po obliczeniu: napoj z formularza")
        << "o" << QStringList{"Dodano napój nr 1: 100 ml 5.6 % dzień 1 godzina 0:00"} << QList<int>{100}
        << "1 0:00";
    // Each add moves the start fields on by 45 minutes here: 0:00, then 0:45, then 1:30 after two
    // adds.
    QTest::newRow("jeden napoj z przycisku") << "d" << QStringList{pierwszy} << QList<int>{500} << "1 0:45";
    QTest::newRow("dwa napoje z przycisku")
        << "dd" << QStringList{pierwszy, "Dodano napój nr 2: 500 ml 5.6 % dzień 1 godzina 0:45"}
        << QList<int>{500, 500} << "1 1:30";
    // The add after a calculation keeps the start fields, and both drinks count.
    QTest::newRow("obliczenie, potem przycisk")
        << "od" << QStringList{pierwszy, "Dodano napój nr 2: 500 ml 5.6 % dzień 1 godzina 0:00"}
        << QList<int>{500, 500} << "1 0:00";
}

// The form is set to 100 ml just before the last press, which shows where that press takes its
// drinks from. With nothing added by the button the list becomes the single 100 ml drink; after
// any add the drinks keep their 500 ml and the form's values are left out.
void TestPrzebieg::lista_z_przycisku_bez_zmian()
{
    QFETCH(QString, kroki);
    QFETCH(QStringList, wpisy);
    QFETCH(QList<int>, ilosci);
    QFETCH(QString, start);

    for (QChar krok : kroki)
        kliknij(krok == QLatin1Char('d') ? "pushButton_dodaj" : "pushButton_oblicz");
    pole("spinBox_ilosc")->setValue(100);
    pole("spinBox_dl_pic")->setValue(45);
    oblicz();

    QCOMPARE(dziennik(), wpisy);
    QCOMPARE(formularz->wieczor().liczba_napojow(), ilosci.size());
    // The count was compared just above and QCOMPARE leaves the function on a mismatch, so both
    // indexes stay in range.
    for (int k = 1; k <= ilosci.size(); ++k)
        QCOMPARE(formularz->wieczor().napoje()[k - 1].ilosc, ilosci.at(k - 1));
    QCOMPARE(pola_startu(), start);
    QCOMPARE(wyniki().przed, naglowek);
}

void TestPrzebieg::plec_i_woda_ciala_data()
{
    QTest::addColumn<bool>("kobieta");
    QTest::addColumn<bool>("bez_bmi");
    QTest::addColumn<int>("waga");
    QTest::addColumn<int>("wzrost");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<char>("kod_plci");
    QTest::addColumn<float>("masa");
    QTest::addColumn<float>("tolerancja");  // 0 where the value is exact
    QTest::addColumn<QString>("uwaga");

    // Without the BMI correction the expected mass is 0.7 of the weight for a man and 0.6 for a
    // woman. It is written as a float product because it is compared exactly.
    QTest::newRow("mezczyzna bez BMI")
        << false << true << 70 << 175 << 0.12 << 'm' << 0.7f * 70 << 0.0f << tekst_bez_bmi;
    QTest::newRow("kobieta bez BMI") << true << true << 70 << 175 << 0.12 << 'k' << 0.6f * 70 << 0.0f
                                     << tekst_bez_bmi;
    QTest::newRow("nadwaga bez BMI: sama waga")
        << false << true << 100 << 175 << 0.2 << 'm' << 0.7f * 100 << 0.0f << tekst_bez_bmi;
    QTest::newRow("kobieta bez BMI, nieokragla waga")
        << true << true << 83 << 160 << 0.4 << 'k' << 0.6f * 83 << 0.0f << tekst_bez_bmi;
    // The same 100 kg man gives 0.7 × 100 = 70 in the row without BMI; the correction lowers that
    // to about 56.05.
    QTest::newRow("mezczyzna z nadwaga")
        << false << false << 100 << 175 << 0.12 << 'm' << 56.0546875f << 0.0f << tekst_nadwagi;
    // Here the correction raises the mass, from 0.6 × 50 = 30 to about 35.07. The expected value
    // is rounded, hence the tolerance.
    QTest::newRow("kobieta z niedowaga")
        << true << false << 50 << 180 << 0.05 << 'k' << 35.0694f << 1e-4f << tekst_niedowagi;
    // At 70 / 1.75² ≈ 22.86 the mass stays 0.7 × 70 = 49 and no note follows the table, even with
    // the correction switched on.
    QTest::newRow("mezczyzna w normie")
        << false << false << 70 << 175 << 0.12 << 'm' << 49.0f << 0.0f << QString();
    QTest::newRow("kobieta w normie")
        << true << false << 70 << 175 << 0.15 << 'k' << 42.0f << 0.0f << QString();
}

void TestPrzebieg::plec_i_woda_ciala()
{
    QFETCH(bool, kobieta);
    QFETCH(bool, bez_bmi);
    QFETCH(int, waga);
    QFETCH(int, wzrost);
    QFETCH(double, tempo);
    QFETCH(char, kod_plci);
    QFETCH(float, masa);
    QFETCH(float, tolerancja);
    QFETCH(QString, uwaga);

    widzet<QRadioButton>(*formularz, kobieta ? "radioButton_k" : "radioButton_m")->setChecked(true);
    widzet<QCheckBox>(*formularz, "checkBox_bmi")->setChecked(bez_bmi);
    pole("spinBox_waga")->setValue(waga);
    pole("spinBox_wzrost")->setValue(wzrost);
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_prom_na_godz")->setValue(tempo);

    // The note comes after the table on every press, and only once.
    for (int nacisniecie = 1; nacisniecie <= 2; ++nacisniecie) {
        oblicz();
        QCOMPARE(formularz->wieczor().plec, kod_plci);
        if (tolerancja == 0)
            ROWNE_DOKLADNIE(formularz->wieczor().masa_wody, masa);
        else
            QVERIFY2(qAbs(formularz->wieczor().masa_wody - masa) < tolerancja,
                     qPrintable(QString::number(formularz->wieczor().masa_wody, 'g', 9)));
        // tempo is narrowed to float before multiplying; a product worked out in double could
        // differ in the last bit and fail an exact comparison.
        ROWNE_DOKLADNIE(formularz->wieczor().szybkosc_usuwania,
                        static_cast<float>(tempo) * formularz->wieczor().masa_wody);

        const Wyniki w = wyniki();
        QCOMPARE(w.przed, naglowek);
        QCOMPARE(w.elementy.value(0), QStringLiteral("Dzień 1"));
        // The table must run until the value is back to zero. constLast() needs a non-empty list,
        // which the check of the first element has already ensured.
        QCOMPARE(w.elementy.constLast().right(5), QStringLiteral("0.000"));
        QCOMPARE(w.po, uwaga);
    }
}

// Calculating on the other page must read the sex too. It is switched to 'k' and then back to 'm'
// on the same form, so a value left from the former press fails one of the checks.
void TestPrzebieg::plec_na_stronie_ile_mozna_wypic()
{
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    widzet<QRadioButton>(*formularz, "radioButton_k")->setChecked(true);
    oblicz();
    QCOMPARE(formularz->wieczor().plec, 'k');
    widzet<QRadioButton>(*formularz, "radioButton_m")->setChecked(true);
    oblicz();
    QCOMPARE(formularz->wieczor().plec, 'm');
}

void TestPrzebieg::przyklad_data()
{
    QTest::addColumn<bool>("zmienna");
    QTest::addColumn<QStringList>("elementy");

    // Once the curve falls steadily, each 20-minute row drops by a third of the hourly rate: 0.12
    // / 3 = 0.04, as from 0.259 to 0.219.
    QTest::newRow("stala szybkosc 0.12 promila na godzine")
        << false << QStringList{"Dzień 1",     "00:00 0.000", "00:20 0.015", "00:40 0.111", "01:00 0.242",
                                "01:20 0.289", "01:40 0.259", "02:00 0.219", "02:20 0.179", "02:40 0.139",
                                "03:00 0.099", "03:20 0.059", "03:40 0.019", "04:00 0.000"};
    // Here the drop shrinks as the value falls, from 0.048 (0.232 to 0.184) to 0.039 (0.059 to
    // 0.020), and zero is reached one row earlier.
    QTest::newRow("zmienna szybkosc do 10 g na godzine")
        << true << QStringList{"Dzień 1",     "00:00 0.000", "00:20 0.015", "00:40 0.112", "01:00 0.237",
                               "01:20 0.273", "01:40 0.232", "02:00 0.184", "02:20 0.139", "02:40 0.099",
                               "03:00 0.059", "03:20 0.020", "03:40 0.000"};
}

// The drink on the form at its defaults, a man of 70 kg and 175 cm.
void TestPrzebieg::przyklad()
{
    QFETCH(bool, zmienna);
    QFETCH(QStringList, elementy);

    widzet<QRadioButton>(*formularz, zmienna ? "radioButton_zmienna_szybkosc" : "radioButton_stala_szybkosc")
        ->setChecked(true);
    oblicz();

    ROWNE_DOKLADNIE(formularz->wieczor().masa_wody, 49.0f);
    // Both rows expect this value, so choosing the varying rate leaves szybkosc_usuwania as it
    // was.
    ROWNE_DOKLADNIE(formularz->wieczor().szybkosc_usuwania, 0.12f * 49.0f);
    const Wyniki w = wyniki();
    QCOMPARE(w.przed, naglowek);
    QCOMPARE(w.elementy, elementy);
    QCOMPARE(w.po, QString());
}

void TestPrzebieg::kazda_tabela_od_naglowka_dnia()
{
    oblicz();
    const Wyniki pierwsze = wyniki();
    oblicz();
    const Wyniki drugie = wyniki();
    QCOMPARE(drugie.przed, naglowek);
    // A second table appended to the first would give two headings, and one written without its
    // heading would give none.
    QCOMPARE(drugie.elementy.count(QStringLiteral("Dzień 1")), 1);
    QCOMPARE(drugie.elementy, pierwsze.elementy);
    QCOMPARE(formularz->przebieg_tabeli().ostatni_dzien, 1);
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestPrzebieg)
#include "tst_przebieg.moc"
