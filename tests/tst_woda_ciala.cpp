/*
 * Checks the body water calculation twice against one table of expected numbers: first through the
 * model's free functions, then through the form's own body object. Qt Test fills each data-driven
 * slot from the slot with the same name plus "_data", and both body water tests share a single row
 * builder. One form serves the whole run, so a test that uses it sets the height and clears the
 * results view before it reads anything.
 */
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "form/raport_form1.h"
#include "impreza_testowa.h"
#include "model/woda_ciala.h"

namespace {

// The index comes in as ready text, so a row also fixes how it is printed: "37.037" expects no
// trailing zero.
QString uwaga_nadwagi(const QString &bmi)
{
    return QStringLiteral("\nTwój indeks masy ciała wynosi ") + bmi +
           QStringLiteral(" i może wskazywać na nadwagę.\n"
                          "Dlatego program skorygował zawartość płynów ustrojowych.\n"
                          "Jeśli nie masz nadwagi, zaznacz opcję \"nie uwzględniaj współczynnika BMI\"");
}

QString uwaga_niedowagi(const QString &bmi)
{
    return QStringLiteral("\nTwój indeks masy ciała wynosi ") + bmi +
           QStringLiteral(" i może wskazywać na niedowagę.\n"
                          "Dlatego program skorygował zawartość płynów ustrojowych.\n"
                          "Jeśli nie masz niedowagi, zaznacz opcję \"nie uwzględniaj współczynnika BMI\"");
}

}  // namespace

class TestWodaCiala : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wspolczynnik_plci_data();
    void wspolczynnik_plci();
    void kwadrat_wzrostu_data();
    void kwadrat_wzrostu();
    void woda_ciala_data();
    void woda_ciala();
    void przez_formularz_data();
    void przez_formularz();
    void uwaga_po_tym_co_wstawiono();

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    void tabela_woda_ciala();

    KatalogTestowy katalog;
    // Declared after the directory, so it would be destroyed first even without the explicit
    // reset.
    std::unique_ptr<Form1> formularz;
};

void TestWodaCiala::initTestCase()
{
    sprawdz_katalog(katalog);
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
}

void TestWodaCiala::cleanupTestCase()
{
    formularz.reset();
}

void TestWodaCiala::wspolczynnik_plci_data()
{
    QTest::addColumn<char>("kod_plci");
    QTest::addColumn<float>("wspolczynnik");
    QTest::newRow("mezczyzna") << 'm' << 0.7f;
    QTest::newRow("kobieta") << 'k' << 0.6f;
    // Only a lowercase 'k' selects 0.6; the last two rows pin 0.7 as the result for other
    // characters.
    QTest::newRow("inna litera") << 'x' << 0.7f;
    QTest::newRow("wielkie K to nie kobieta") << 'K' << 0.7f;
}

void TestWodaCiala::wspolczynnik_plci()
{
    QFETCH(char, kod_plci);
    QFETCH(float, wspolczynnik);
    // The leading :: is needed: inside the class the plain name means this slot, not the model's
    // function.
    ROWNE_DOKLADNIE(::wspolczynnik_plci(kod_plci), wspolczynnik);
}

void TestWodaCiala::kwadrat_wzrostu_data()
{
    QTest::addColumn<int>("wzrost");
    QTest::addColumn<float>("kwadrat");
    // Centimetres go in and square metres come out: 1.75 * 1.75 = 3.0625, which a float holds
    // exactly.
    QTest::newRow("175 cm") << 175 << 3.0625f;
    // Squared in float the result would be one step below 3.24f.
    QTest::newRow("180 cm, iloczyn w double") << 180 << 3.24f;
    QTest::newRow("200 cm") << 200 << 4.0f;
    QTest::newRow("30 cm") << 30 << 0.09f;
}

void TestWodaCiala::kwadrat_wzrostu()
{
    QFETCH(int, wzrost);
    QFETCH(float, kwadrat);
    ROWNE_DOKLADNIE(::kwadrat_wzrostu(wzrost), kwadrat);
}

// Adds the columns and rows for the current data slot. Both tests fetch these columns by name and
// type, so a renamed or retyped column must be changed in each of them.
void TestWodaCiala::tabela_woda_ciala()
{
    QTest::addColumn<char>("kod_plci");
    QTest::addColumn<float>("waga");
    QTest::addColumn<int>("wzrost");
    QTest::addColumn<double>("bmi");
    QTest::addColumn<double>("korekta");
    QTest::addColumn<double>("masa");
    QTest::addColumn<double>("tolerancja");  // 0 where the value is exact
    QTest::addColumn<QString>("uwaga");

    QTest::newRow("mezczyzna 70 kg 175 cm")
        << 'm' << 70.0f << 175 << 22.8571 << 0.0 << 49.0 << 0.0 << QString();
    QTest::newRow("kobieta 70 kg 175 cm")
        << 'k' << 70.0f << 175 << 22.8571 << 0.0 << 42.0 << 0.0 << QString();
    // The limit weight is 25 * 3.0625 = 76.5625 kg, so the correction is 100 - 76.5625 = 23.4375
    // kg. The expected water counts only 15% of that excess: 0.7 * (76.5625 + 0.15 * 23.4375) =
    // 56.0546875.
    QTest::newRow("mezczyzna 100 kg 175 cm, nadwaga")
        << 'm' << 100.0f << 175 << 32.6531 << 23.4375 << 56.0546875 << 0.0 << uwaga_nadwagi("32.6531");
    QTest::newRow("kobieta 120 kg 180 cm, nadwaga")
        << 'k' << 120.0f << 180 << 37.037 << 39.0 << 52.11 << 1e-4 << uwaga_nadwagi("37.037");
    // Below the range the correction is negative: 50 - 18.5 * 3.24 = -9.94. The water is then 0.6
    // * (59.94 - 0.15 * 9.94) = 35.0694, more than the plain 0.6 * 50 = 30.
    QTest::newRow("kobieta 50 kg 180 cm, niedowaga")
        << 'k' << 50.0f << 180 << 15.4321 << -9.94 << 35.0694 << 1e-4 << uwaga_niedowagi("15.4321");
    // Here 100 / 4 is exactly 25, and in the last row 74 / 4 is exactly 18.5. Both expect no
    // correction and no notice, so the limits themselves count as normal.
    QTest::newRow("mezczyzna 100 kg 200 cm, BMI dokladnie 25")
        << 'm' << 100.0f << 200 << 25.0 << 0.0 << 70.0 << 0.0 << QString();
    QTest::newRow("mezczyzna 60 kg 180 cm, tuz nad 18.5")
        << 'm' << 60.0f << 180 << 18.5185 << 0.0 << 42.0 << 0.0 << QString();
    QTest::newRow("mezczyzna 74 kg 200 cm, BMI dokladnie 18.5")
        << 'm' << 74.0f << 200 << 18.5 << 0.0 << 51.8 << 1e-5 << QString();
}

void TestWodaCiala::woda_ciala_data()
{
    tabela_woda_ciala();
}

void TestWodaCiala::woda_ciala()
{
    QFETCH(char, kod_plci);
    QFETCH(float, waga);
    QFETCH(int, wzrost);
    QFETCH(double, bmi);
    QFETCH(double, korekta);
    QFETCH(double, masa);
    QFETCH(double, tolerancja);
    QFETCH(QString, uwaga);

    const float indeks = indeks_masy_ciala(waga, wzrost);
    // The table rounds the index to four decimals, so even rows with zero tolerance compare it
    // within 1e-4.
    QVERIFY2(qAbs(indeks - bmi) < 1e-4, qPrintable(QString::number(indeks, 'g', 9)));
    const float k = korekta_wagi(waga, wzrost);
    const float m = masa_wody_z_korekta(waga, wzrost, ::wspolczynnik_plci(kod_plci));
    if (tolerancja == 0) {
        ROWNE_DOKLADNIE(k, korekta);
        ROWNE_DOKLADNIE(m, masa);
    } else {
        QVERIFY2(qAbs(k - korekta) < tolerancja, qPrintable(QString::number(k, 'g', 9)));
        QVERIFY2(qAbs(m - masa) < tolerancja, qPrintable(QString::number(m, 'g', 9)));
    }
    QCOMPARE(tekst_uwagi_bmi(indeks_masy_ciala(waga, wzrost)), uwaga);
}

void TestWodaCiala::przez_formularz_data()
{
    tabela_woda_ciala();
}

// The form's body water takes the height from its field.
void TestWodaCiala::przez_formularz()
{
    QFETCH(char, kod_plci);
    QFETCH(float, waga);
    QFETCH(int, wzrost);
    QFETCH(double, korekta);
    QFETCH(double, masa);
    QFETCH(double, tolerancja);
    QFETCH(QString, uwaga);

    auto *pole_wzrostu = formularz->findChild<QSpinBox *>("spinBox_wzrost");
    auto *wynik = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
    auto *wypisywanie = formularz->findChild<WypisywanieTabeli *>();
    // findChild gives null for a missing name or type; stopping here keeps the lines below from
    // dereferencing it.
    QVERIFY(pole_wzrostu && wynik && wypisywanie);
    // The calls below pass only the weight, so the height of this row has to be in the field
    // first.
    pole_wzrostu->setValue(wzrost);

    const float k = formularz->cialo().korekta_bmi(waga);
    const float m = formularz->cialo().masa_wody(waga, ::wspolczynnik_plci(kod_plci));
    if (tolerancja == 0) {
        ROWNE_DOKLADNIE(k, korekta);
        ROWNE_DOKLADNIE(m, masa);
    } else {
        QVERIFY2(qAbs(k - korekta) < tolerancja, qPrintable(QString::number(k, 'g', 9)));
        QVERIFY2(qAbs(m - masa) < tolerancja, qPrintable(QString::number(m, 'g', 9)));
    }

    // The form outlives the row, and a notice left by the previous one would fail rows that expect
    // none.
    wynik->clear();
    formularz->cialo().uwaga_bmi(*wypisywanie, waga);
    // Inserted as HTML, the line feeds of the notice show as blanks.
    QCOMPARE(wynik->toPlainText().simplified(), uwaga.simplified());
}

// Checks that the notice is added after text already in the view. At 175 cm, 100 kg gives the
// index 32.6531 and so the overweight notice.
void TestWodaCiala::uwaga_po_tym_co_wstawiono()
{
    auto *pole_wzrostu = formularz->findChild<QSpinBox *>("spinBox_wzrost");
    auto *wynik = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
    auto *wypisywanie = formularz->findChild<WypisywanieTabeli *>();
    QVERIFY(pole_wzrostu && wynik && wypisywanie);
    pole_wzrostu->setValue(175);
    wynik->clear();
    wynik->insertHtml(QStringLiteral("<b>koniec tabeli</b>"));
    formularz->cialo().uwaga_bmi(*wypisywanie, 100.0f);

    const QString tekst = wynik->toPlainText();
    QVERIFY2(tekst.startsWith(QStringLiteral("koniec tabeli")), qPrintable(tekst));
    QVERIFY2(tekst.simplified().endsWith(uwaga_nadwagi("32.6531").simplified()), qPrintable(tekst));
    // The notice runs on in the same paragraph instead of opening its own.
    QCOMPARE(wynik->document()->blockCount(), 1);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below.
QTEST_MAIN(TestWodaCiala)
#include "tst_woda_ciala.moc"
