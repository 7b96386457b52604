// A value typed into a number field that the field cannot keep is said in
// the panel's line, the field marked, and a press of "Dodaj ten napój" or
// "Oblicz" right after it does nothing else: the list, the allowance's plan
// and the results stay as they were. Typed with the keyboard, as a user does.

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "form/pola_czasu_form1.h"
#include "form/straznik_pol.h"
#include "impreza_testowa.h"
#include "model/pola_czasu.h"
#include "wieczor_testowy.h"

enum class Nacisk
{
    dodaj,         // a mouse click on "Dodaj ten napój"
    oblicz,        // a mouse click on "Oblicz"
    enter,         // Enter in the field itself
    skrot_oblicz,  // Ctrl+Enter, the field keeping its text and the focus
};
Q_DECLARE_METATYPE(Nacisk)

class TestUwagiPol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void odmowa_data();
    void odmowa();
    void plan_zostaje();
    void drugi_nacisk_i_dobra_wartosc();
    void czas_poprawiony_data();
    void czas_poprawiony();
    void klawisz_odrzucony_data();
    void klawisz_odrzucony();

private:
    QLabel *linia() { return widzet<QLabel>(*formularz, "label_uwaga_pola"); }
    // Types the text over the field's own; the field keeps it as typed
    // unless `poprawiany`, when the field itself corrects it at once.
    void wpisz(QAbstractSpinBox *pole, const QString &tekst, bool poprawiany = false);
    void nacisnij(QAbstractSpinBox *pole, Nacisk nacisk);

    std::unique_ptr<KatalogTestowy> katalog;
    std::unique_ptr<Form1> formularz;
};

namespace {

// Opens the pages of the tab widgets that hold the widget.
void pokaz(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *strony = qobject_cast<QStackedWidget *>(p->parentWidget())) {
            if (auto *zakladki = qobject_cast<QTabWidget *>(strony->parentWidget()))
                zakladki->setCurrentWidget(p);
        }
    }
}

// The typed text without the field's unit.
QString czysty_tekst(const QAbstractSpinBox *pole)
{
    if (auto *calkowite = qobject_cast<const QSpinBox *>(pole))
        return calkowite->cleanText();
    return qobject_cast<const QDoubleSpinBox *>(pole)->cleanText();
}

}  // namespace

void TestUwagiPol::initTestCase()
{
    katalog = std::make_unique<KatalogTestowy>();
    sprawdz_katalog(*katalog);
}

void TestUwagiPol::init()
{
    nowa_impreza(formularz);
    formularz->show();
    QApplication::setActiveWindow(formularz.get());
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
}

void TestUwagiPol::cleanup()
{
    koniec_imprezy(formularz);
}

void TestUwagiPol::wpisz(QAbstractSpinBox *pole, const QString &tekst, bool poprawiany)
{
    pokaz(pole);
    pole->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pole->hasFocus());
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, tekst);
    if (!poprawiany)
        QCOMPARE(czysty_tekst(pole), tekst);
}

void TestUwagiPol::nacisnij(QAbstractSpinBox *pole, Nacisk nacisk)
{
    switch (nacisk) {
    case Nacisk::dodaj:
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(0);
        QTest::mouseClick(widzet<QPushButton>(*formularz, "pushButton_dodaj"), Qt::LeftButton);
        break;
    case Nacisk::oblicz:
        QTest::mouseClick(widzet<QPushButton>(*formularz, "pushButton_oblicz"), Qt::LeftButton);
        break;
    case Nacisk::enter:
        QTest::keyClick(pole, Qt::Key_Return);
        break;
    case Nacisk::skrot_oblicz:
        QTest::keyClick(pole, Qt::Key_Return, Qt::ControlModifier);
        break;
    }
}

void TestUwagiPol::odmowa_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Nacisk>("nacisk");
    QTest::addColumn<QString>("uwaga");

    const QString ilosc = QStringLiteral("Ilość napoju: od 1 do 10000 ml – zostaje 500 ml");
    QTest::newRow("ilość 0, Dodaj") << "spinBox_ilosc"
                                    << "0" << Nacisk::dodaj << ilosc;
    QTest::newRow("ilość 0, Oblicz") << "spinBox_ilosc"
                                     << "0" << Nacisk::oblicz << ilosc;
    QTest::newRow("ilość 0, Ctrl+Enter") << "spinBox_ilosc"
                                         << "0" << Nacisk::skrot_oblicz << ilosc;
    const QString waga = QStringLiteral("Waga: od 1 do 500 kg – zostaje 70 kg");
    QTest::newRow("waga 0, Enter") << "spinBox_waga"
                                   << "0" << Nacisk::enter << waga;
    QTest::newRow("waga 0, Oblicz") << "spinBox_waga"
                                    << "0" << Nacisk::oblicz << waga;
    QTest::newRow("wzrost 2, Oblicz") << "spinBox_wzrost"
                                      << "2" << Nacisk::oblicz << "Wzrost: od 30 do 300 cm – zostaje 175 cm";
    QTest::newRow("czcionka wyników 1, Enter")
        << "spinBox_cz_wy_wi"
        << "1" << Nacisk::enter << "Czcionka wyników: od 8 do 99 pkt – zostaje 12 pkt";
    QTest::newRow("wiersz co 0 minut, Oblicz")
        << "spinBox_co_ile"
        << "0" << Nacisk::oblicz << "Wiersz tabeli co: od 1 do 300 min – zostaje 20 min";
    QTest::newRow("pusta ilość, Dodaj") << "spinBox_ilosc"
                                        << "" << Nacisk::dodaj << ilosc;
}

// The press after a refused value adds nothing and computes nothing; the
// line says what the field keeps, the field is marked and has the focus.
void TestUwagiPol::odmowa()
{
    QFETCH(QString, pole);
    QFETCH(QString, tekst);
    QFETCH(Nacisk, nacisk);
    QFETCH(QString, uwaga);

    dodaj(*formularz, {piwo, wodka});
    widzet<QSpinBox>(*formularz, "spinBox_ilosc")->setValue(500);
    kliknij(*formularz, "pushButton_oblicz");
    auto *wynik = widzet<QTextBrowser>(*formularz, "textBrowser_wynik");
    const QString wyniki = wynik->toHtml();
    const QStringList przed = stan_imprezy(*formularz);
    QVERIFY(linia()->isHidden());

    auto *p = widzet<QAbstractSpinBox>(*formularz, pole);
    const QPalette paleta = p->palette();
    wpisz(p, tekst);
    nacisnij(p, nacisk);

    // A shortcut clicks its button a moment later.
    QTRY_VERIFY(!linia()->isHidden());
    QTest::qWait(200);
    QCOMPARE(stan_imprezy(*formularz), przed);
    QCOMPARE(wynik->toHtml(), wyniki);
    QVERIFY(!linia()->isHidden());
    QCOMPARE(linia()->text(), uwaga);
    QTRY_VERIFY(p->hasFocus());
    QVERIFY(p->palette().color(QPalette::Base) != paleta.color(QPalette::Base));
}

// A refused volume does not drop the allowance's plan, which only a drink
// really added replaces.
void TestUwagiPol::plan_zostaje()
{
    dodaj(*formularz, piwo);
    widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->setValue(2);
    widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->setValue(8);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    QVERIFY(formularz->wieczor().liczba_napojow() > 1);
    const QStringList z_planem = stan_imprezy(*formularz);

    auto *ilosc = widzet<QAbstractSpinBox>(*formularz, "spinBox_ilosc");
    wpisz(ilosc, QStringLiteral("0"));
    nacisnij(ilosc, Nacisk::dodaj);
    QCOMPARE(stan_imprezy(*formularz), z_planem);
    QVERIFY(!linia()->isHidden());
}

// The refusal holds for the press it came with; the next press goes on
// with the value the field kept. A good value typed ends the note.
void TestUwagiPol::drugi_nacisk_i_dobra_wartosc()
{
    auto *ilosc = widzet<QSpinBox>(*formularz, "spinBox_ilosc");
    ilosc->setValue(150);
    const QPalette paleta = ilosc->palette();
    wpisz(ilosc, QStringLiteral("0"));
    nacisnij(ilosc, Nacisk::dodaj);
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QCoreApplication::processEvents();
    nacisnij(ilosc, Nacisk::dodaj);
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    QCOMPARE(formularz->wieczor().napoje()[0].ilosc, 150);

    wpisz(ilosc, QStringLiteral("0"));
    nacisnij(ilosc, Nacisk::enter);
    QVERIFY(!linia()->isHidden());
    QTest::keyClick(ilosc, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ilosc, QStringLiteral("200"));
    QVERIFY(linia()->isHidden());
    QCOMPARE(ilosc->palette().color(QPalette::Base), paleta.color(QPalette::Base));

    // Left alone, the note goes after a few seconds.
    wpisz(ilosc, QStringLiteral("0"));
    nacisnij(ilosc, Nacisk::enter);
    QVERIFY(!linia()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(linia()->isHidden(), StraznikPol::czas_uwagi + 2000);
}

void TestUwagiPol::czas_poprawiony_data()
{
    QTest::addColumn<QString>("przyrostek");  // "" for the start fields, "_2" for the sober-by time
    QTest::addColumn<int>("przed");           // minute of the party the fields show first
    QTest::addColumn<QString>("pole");        // "godz" or "min"
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("po");
    QTest::addColumn<QString>("uwaga");  // empty for none

    QTest::newRow("minuty w następny dzień") << "" << 23 * 60 + 50 << "min"
                                             << "65" << 1440 + 5 << "Początek picia: 23:65 to dzień 2, 00:05";
    QTest::newRow("przed początkiem imprezy")
        << "" << 0 << "min"
        << "-5" << 0 << "Początek picia: przed początkiem imprezy – zostaje dzień 1, 00:00";
    QTest::newRow("godzina wstecz do poprzedniego dnia")
        << "_2" << 1440 + 30 << "godz"
        << "-1" << 23 * 60 + 30 << "Czas wytrzeźwienia: -1:30 to dzień 1, 23:30";
    QTest::newRow("po ostatnim dniu")
        << "_2" << 98 * 1440 + 23 * 60 << "godz"
        << "24" << 98 * 1440 << "Czas wytrzeźwienia: po ostatnim dniu – zostaje dzień 99, 00:00";
    // Carried within the day, nothing to say.
    QTest::newRow("minuty w następną godzinę") << "" << 20 * 60 << "min"
                                               << "65" << 21 * 60 + 5 << "";
}

// A time that the fields carry into another day, or cannot show, is said.
void TestUwagiPol::czas_poprawiony()
{
    QFETCH(QString, przyrostek);
    QFETCH(int, przed);
    QFETCH(QString, pole);
    QFETCH(QString, tekst);
    QFETCH(int, po);
    QFETCH(QString, uwaga);

    auto *dzien = widzet<QSpinBox>(*formularz, QStringLiteral("spinBox_czas_dzien") + przyrostek);
    auto *godzina = widzet<QSpinBox>(*formularz, QStringLiteral("spinBox_czas_godz") + przyrostek);
    auto *minuta = widzet<QSpinBox>(*formularz, QStringLiteral("spinBox_czas_min") + przyrostek);
    ustaw_czas(dzien, godzina, minuta, przed);
    QCOMPARE(czas_w_minutach(dzien->value(), godzina->value(), minuta->value()), przed);

    wpisz(pole == QLatin1String("min") ? minuta : godzina, tekst, true);
    QCOMPARE(czas_w_minutach(dzien->value(), godzina->value(), minuta->value()), po);
    QCOMPARE(linia()->isHidden(), uwaga.isEmpty());
    if (!uwaga.isEmpty())
        QCOMPARE(linia()->text(), uwaga);
}

void TestUwagiPol::klawisz_odrzucony_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("tekst");    // typed key by key over the field's text
    QTest::addColumn<QString>("zostaje");  // what the field shows after it
    QTest::addColumn<QString>("uwaga");    // empty for none

    QTest::newRow("godzina 25") << "spinBox_czas_godz"
                                << "25"
                                << "2"
                                << "Godzina: od 0 do 23 – zostaje 2";
    QTest::newRow("minuta 70") << "spinBox_czas_min_2"
                               << "70"
                               << "7"
                               << "Minuta: od 0 do 59 – zostaje 7";
    QTest::newRow("dzień 100") << "spinBox_czas_dzien"
                               << "100"
                               << "10"
                               << "Dzień: od 1 do 99 – zostaje 10";
    QTest::newRow("waga 5000") << "spinBox_waga"
                               << "5000"
                               << "500"
                               << "Waga: od 1 do 500 kg – zostaje 500 kg";
    QTest::newRow("zawartość 1000") << "doubleSpinBox_zawartosc"
                                    << "1000"
                                    << "100"
                                    << "Zawartość alkoholu: od 0,0 do 100,0 % – zostaje 100,0 %";
    // Keys the field takes, and a decimal past those it keeps, which is
    // no range to tell.
    QTest::newRow("godzina 23") << "spinBox_czas_godz"
                                << "23"
                                << "23" << QString();
    QTest::newRow("zawartość 5,55") << "doubleSpinBox_zawartosc"
                                    << "5,55"
                                    << "5,5" << QString();
}

// A digit the field refuses as it is typed, its number out of the range, is
// said in the line, in no message box; the field keeps what it had.
void TestUwagiPol::klawisz_odrzucony()
{
    QFETCH(QString, pole);
    QFETCH(QString, tekst);
    QFETCH(QString, zostaje);
    QFETCH(QString, uwaga);

    auto *p = widzet<QAbstractSpinBox>(*formularz, pole);
    // Typed with the field's own decimal separator.
    tekst.replace(QLatin1Char(','), p->locale().decimalPoint());
    zostaje.replace(QLatin1Char(','), p->locale().decimalPoint());
    const QPalette paleta = p->palette();
    QVERIFY(linia()->isHidden());
    wpisz(p, tekst, true);
    QCOMPARE(czysty_tekst(p), zostaje);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(linia()->isHidden(), uwaga.isEmpty());
    QCOMPARE(p->palette().color(QPalette::Base) != paleta.color(QPalette::Base), !uwaga.isEmpty());
    if (uwaga.isEmpty())
        return;
    QCOMPARE(linia()->text(), uwaga);
    // The next number the field takes ends the note.
    QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p, QStringLiteral("1"));
    QVERIFY(linia()->isHidden());
}

QTEST_MAIN(TestUwagiPol)
#include "tst_uwagi_pol.moc"
