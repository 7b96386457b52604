#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "form/form1.h"
#include "formularz_testowy.h"

// Every decimal field of the form takes the full stop and the comma as the
// decimal separator, under a locale with either, and shows the locale's own.

namespace {

QLocale polskie()
{
    return QLocale(QLocale::Polish, QLocale::Poland);
}

}  // namespace

class TestPolaDziesietne : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(katalog.gotowy()); }
    void cleanup()
    {
        formularz.reset();
        QLocale::setDefault(QLocale::c());
    }

    void wpisywanie_data();
    void wpisywanie();
    void wklejanie_i_klawiatura_numeryczna_data();
    void wklejanie_i_klawiatura_numeryczna();

private:
    // A form under the given locale, with the advanced settings in reach.
    QDoubleSpinBox *pole_formularza(const QLocale &locale, const QString &nazwa);

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

QDoubleSpinBox *TestPolaDziesietne::pole_formularza(const QLocale &locale, const QString &nazwa)
{
    // Widgets take the default locale when they are made.
    QLocale::setDefault(locale);
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
    widzet<QGroupBox>(*formularz, QStringLiteral("groupBox_8"))->setChecked(true);
    if (nazwa == QLatin1String("doubleSpinBox_maxg_na_godz"))
        widzet<QRadioButton>(*formularz, QStringLiteral("radioButton_zmienna_szybkosc"))->click();
    return formularz->findChild<QDoubleSpinBox *>(nazwa);
}

void TestPolaDziesietne::wpisywanie_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("wartosc");

    struct Wpis
    {
        const char *pole;
        const char *tekst;  // with a full stop; typed with a comma as well
        double wartosc;     // what the field holds after Enter
    };
    // Each field bounds what it takes by its range and decimals; a digit it
    // refuses is dropped whichever separator is used.
    const Wpis wpisy[] = {
        {"doubleSpinBox_zawartosc", "4.5", 4.5},
        {"doubleSpinBox_zawartosc", "0.25", 0.2},
        // 4 is above the field's 2.0 and refused, the rest gives .5.
        {"doubleSpinBox_dop_stez", "4.5", 0.5},
        {"doubleSpinBox_dop_stez", "0.25", 0.2},
        {"doubleSpinBox_dop_stez", "1.5", 1.5},
        {"doubleSpinBox_dawka_smiertelna", "4.5", 4.5},
        {"doubleSpinBox_dawka_smiertelna", "0.25", 0.2},
        // Nothing of 4.5 fits 0.05 to 0.40: the field keeps its value.
        {"doubleSpinBox_prom_na_godz", "4.5", 0.12},
        {"doubleSpinBox_prom_na_godz", "0.25", 0.25},
        {"doubleSpinBox_maxg_na_godz", "4.5", 10.0},
        {"doubleSpinBox_maxg_na_godz", "0.25", 10.0},
        {"doubleSpinBox_maxg_na_godz", "8.5", 8.5},
    };
    for (const auto &[nazwa_locale, locale] : {std::pair{"pl", polskie()}, std::pair{"C", QLocale::c()}}) {
        for (const Wpis &w : wpisy) {
            for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
                const QString tekst = QString::fromLatin1(w.tekst).replace(QLatin1Char('.'), separator);
                QTest::addRow("%s %s \"%s\"", nazwa_locale, w.pole, qPrintable(tekst))
                    << locale << QString::fromLatin1(w.pole) << tekst << w.wartosc;
            }
        }
    }
}

void TestPolaDziesietne::wpisywanie()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    QFETCH(double, wartosc);

    QDoubleSpinBox *pole = pole_formularza(locale, nazwa);
    QVERIFY(pole);
    wpisz(pole, tekst);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pole->value(), wartosc);
    // Shown with the locale's separator, whichever was typed.
    QString liczba = QString::number(wartosc, 'f', pole->decimals());
    if (locale == polskie())
        liczba.replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(pole->text(), pole->prefix() + liczba + pole->suffix());
}

void TestPolaDziesietne::wklejanie_i_klawiatura_numeryczna_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("pl") << polskie();
    QTest::newRow("C") << QLocale::c();
}

void TestPolaDziesietne::wklejanie_i_klawiatura_numeryczna()
{
    QFETCH(QLocale, locale);
    QDoubleSpinBox *pole = pole_formularza(locale, QStringLiteral("doubleSpinBox_zawartosc"));
    QVERIFY(pole);

    for (const QString &schowek : {QStringLiteral("4.5"), QStringLiteral("7,5")}) {
        QApplication::clipboard()->setText(schowek);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(pole->value(), QString(schowek).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }

    // The keypad's decimal key gives a full stop or a comma, by layout.
    for (const Qt::Key klawisz : {Qt::Key_Period, Qt::Key_Comma}) {
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(pole, Qt::Key_2, Qt::KeypadModifier);
        QTest::keyClick(pole, klawisz, Qt::KeypadModifier);
        QTest::keyClick(pole, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(pole, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pole->value(), 12.5);
    }
}

QTEST_MAIN(TestPolaDziesietne)
#include "tst_pola_dziesietne.moc"
