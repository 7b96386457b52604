// The evening's date in the real window, with a clock the test sets: day 1
// of a first drink typed before and after midnight, the "Teraz" button, the
// date in the table, the strip, the chart's axis, the CSV file and the PDF,
// "Kasuj" and undo, the evening file, and drinks typed on the nights the
// clocks change. The program runs in the time zone of Warsaw.

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QDateEdit>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <ctime>
#include <memory>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/plik_imprezy.h"
#include "model/tabela_napojow.h"

namespace {

QDateTime o(int rok, int miesiac, int dzien, int godzina, int minuta)
{
    return QDateTime(QDate(rok, miesiac, dzien), QTime(godzina, minuta), QTimeZone::systemTimeZone());
}

}  // namespace

class TestDataWieczoru : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dzien_1_pierwszego_napoju_data();
    void dzien_1_pierwszego_napoju();
    void przycisk_teraz();
    void daty_wynikow();
    void kasuj_i_cofnij();
    void zmiana_daty();
    void plik_z_data();
    void plik_starszej_wersji();
    void wiosenna_noc();
    void jesienna_noc();

private:
    void nowy_formularz(const QDateTime &teraz);
    void wpisz_start(int dzien, int godzina, int minuta);
    void dodaj(int dzien, int godzina, int minuta);
    QString linia_panelu() const;

    KatalogTestowy katalog;
    std::unique_ptr<Form1> form;
    QDateTime teraz;
};

void TestDataWieczoru::initTestCase()
{
    QVERIFY(katalog.gotowy());
    QCOMPARE(QTimeZone::systemTimeZone().id(), QByteArray("Europe/Warsaw"));
}

void TestDataWieczoru::init()
{
    QFile::remove(QStringLiteral("wyliczak.rc"));
    QFile::remove(nazwa_pliku_imprezy);
}

void TestDataWieczoru::cleanup()
{
    form.reset();
    QFile::remove(QStringLiteral("wyliczak.rc"));
    QFile::remove(nazwa_pliku_imprezy);
}

void TestDataWieczoru::nowy_formularz(const QDateTime &chwila)
{
    teraz = chwila;
    form = std::make_unique<Form1>();
    // The clock reads the test's moment whenever the form asks.
    ustaw_zegar(*form, [this] { return teraz; });
}

void TestDataWieczoru::wpisz_start(int dzien, int godzina, int minuta)
{
    widzet<QSpinBox>(*form, "spinBox_czas_dzien")->setValue(dzien);
    widzet<QSpinBox>(*form, "spinBox_czas_godz")->setValue(godzina);
    widzet<QSpinBox>(*form, "spinBox_czas_min")->setValue(minuta);
}

void TestDataWieczoru::dodaj(int dzien, int godzina, int minuta)
{
    wpisz_start(dzien, godzina, minuta);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
}

QString TestDataWieczoru::linia_panelu() const
{
    const QLabel *linia = form->findChild<QLabel *>(QStringLiteral("label_uwaga_pola"));
    return linia && !linia->isHidden() ? linia->text() : QString();
}

void TestDataWieczoru::dzien_1_pierwszego_napoju_data()
{
    QTest::addColumn<QDateTime>("zegar");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<QDate>("dzien_1");
    QTest::newRow("przed północą") << o(2027, 1, 1, 23, 30) << 21 << QDate(2027, 1, 1);
    QTest::newRow("po północy, za wczoraj") << o(2027, 1, 2, 1, 30) << 21 << QDate(2027, 1, 1);
    QTest::newRow("po północy, dziś") << o(2027, 1, 2, 1, 30) << 1 << QDate(2027, 1, 2);
    QTest::newRow("po południu, na wieczór") << o(2027, 1, 2, 14, 0) << 19 << QDate(2027, 1, 2);
}

// The first drink of a new evening dates its day 1; the next drink does not
// move it, whatever the clock says by then.
void TestDataWieczoru::dzien_1_pierwszego_napoju()
{
    QFETCH(QDateTime, zegar);
    QFETCH(int, godzina);
    QFETCH(QDate, dzien_1);
    nowy_formularz(zegar);
    auto *data = widzet<QDateEdit>(*form, "dateEdit_dzien_1");
    QCOMPARE(data->text(), QStringLiteral("bez daty"));
    QVERIFY(!form->wieczor().kalendarz.ma_date());
    dodaj(1, godzina, 0);
    QCOMPARE(form->wieczor().liczba_napojow(), 1);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), dzien_1);
    QCOMPARE(data->date(), dzien_1);
    teraz = teraz.addDays(3);
    dodaj(1, godzina, 30);
    QCOMPARE(form->wieczor().liczba_napojow(), 2);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), dzien_1);
}

// "Teraz" puts the day of the evening, the hour and the minute of the clock
// into the start fields: day 1 for a new evening, the day the date gives
// once the evening has one.
void TestDataWieczoru::przycisk_teraz()
{
    nowy_formularz(o(2027, 1, 1, 19, 42));
    auto *teraz_przycisk = widzet<QPushButton>(*form, "pushButton_teraz");
    QTest::mouseClick(teraz_przycisk, Qt::LeftButton);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_dzien")->value(), 1);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_godz")->value(), 19);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_min")->value(), 42);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 1));
    QCOMPARE(form->wieczor().napoje().front().poczatek, float(19 * 60 + 42));

    teraz = o(2027, 1, 2, 1, 12);
    QTest::mouseClick(teraz_przycisk, Qt::LeftButton);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_dzien")->value(), 2);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_godz")->value(), 1);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_min")->value(), 12);
}

// With a date, the table's day headings, the strip, the chart's axis, the
// CSV file and the PDF name the days by weekday and date.
void TestDataWieczoru::daty_wynikow()
{
    nowy_formularz(o(2027, 1, 1, 22, 0));
    widzet<QSpinBox>(*form, "spinBox_ilosc")->setValue(1000);
    dodaj(1, 22, 0);
    // Pressed before the party: the strip's run lines stay whole under the
    // line of the present minute.
    teraz = o(2027, 1, 1, 12, 0);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QTest::qWait(50);

    const QString tabela = widzet<QTextBrowser>(*form, "textBrowser_wynik")->toPlainText();
    QVERIFY2(tabela.contains(QStringLiteral("Dzień 1 – piątek, 1 stycznia")), qPrintable(tabela));
    QVERIFY2(tabela.contains(QStringLiteral("Dzień 2 – sobota, 2 stycznia")), qPrintable(tabela));

    const QString pasek = widzet<QLabel>(*form, "label_odpowiedz")->text();
    QVERIFY2(pasek.contains(QStringLiteral("Impreza zaczyna się za 10&nbsp;h<br>Prowadzić możesz od: sobota, "
                                           "2 stycznia, ")),
             qPrintable(pasek));
    // Days later the strip says since when the drinker is sober, and the peak.
    teraz = o(2027, 1, 5, 12, 0);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QTest::qWait(50);
    const QString po = widzet<QLabel>(*form, "label_odpowiedz")->text();
    QVERIFY2(po.contains(QStringLiteral("Trzeźwy od: sobota, 2 stycznia, ")), qPrintable(po));
    QVERIFY2(po.contains(QStringLiteral("(piątek, 1 stycznia, ")), qPrintable(po));

    auto *chart = widzet<QChartView>(*form, "chartView_wykres")->chart();
    auto *czas = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
    QVERIFY(czas);
    const QString etykiety = czas->categoriesLabels().join(QLatin1Char('|'));
    QVERIFY2(etykiety.contains(QStringLiteral("sobota, 2 stycznia")), qPrintable(etykiety));
    QVERIFY2(!etykiety.contains(QStringLiteral("Dzień")), qPrintable(etykiety));

    const QString csv = QDir::current().filePath(QStringLiteral("wyniki.csv"));
    QVERIFY(form->eksport().zapisz_tabele_csv(csv));
    QFile plik(csv);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(linie.value(0), QStringLiteral("dzien,godzina,minuta_imprezy,stezenie_promile,klasa,data"));
    QVERIFY2(linie.value(1).startsWith(QStringLiteral("1,22:00,0,")), qPrintable(linie.value(1)));
    QVERIFY2(linie.value(1).endsWith(QStringLiteral(",2027-01-01")), qPrintable(linie.value(1)));
    QVERIFY2(linie.constLast().startsWith(QStringLiteral("2,")), qPrintable(linie.constLast()));
    QVERIFY2(linie.constLast().endsWith(QStringLiteral(",2027-01-02")), qPrintable(linie.constLast()));
    QFile::remove(csv);

    const QString pdf = QDir::current().filePath(QStringLiteral("wyniki.pdf"));
    QVERIFY(form->eksport().zapisz_pdf(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext is missing");
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(tekst.contains(QStringLiteral("od piątek, 1 stycznia, 22:00")), qPrintable(tekst.left(2000)));
    QVERIFY2(tekst.contains(QStringLiteral("Dzień 2 – sobota, 2 stycznia")), qPrintable(tekst.left(2000)));
    QFile::remove(pdf);

    // The log names the drink's date too.
    const QString dziennik = widzet<QTextBrowser>(*form, "textBrowser_napoje")->toPlainText();
    QVERIFY2(dziennik.contains(QStringLiteral("dzień 1 (piątek, 1 stycznia) godzina 22:00")),
             qPrintable(dziennik));
}

// "Kasuj" begins a new evening without a date until its first drink; undo
// brings the evening back with its date.
void TestDataWieczoru::kasuj_i_cofnij()
{
    nowy_formularz(o(2027, 1, 1, 22, 0));
    dodaj(1, 21, 0);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 1));
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_kasuj"), Qt::LeftButton);
    QVERIFY(!form->wieczor().kalendarz.ma_date());
    QCOMPARE(widzet<QDateEdit>(*form, "dateEdit_dzien_1")->text(), QStringLiteral("bez daty"));

    widzet<QAction>(*form, "akcja_cofnij")->trigger();
    QCOMPARE(form->wieczor().liczba_napojow(), 1);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 1));
    QCOMPARE(widzet<QDateEdit>(*form, "dateEdit_dzien_1")->date(), QDate(2027, 1, 1));

    widzet<QAction>(*form, "akcja_ponow")->trigger();
    teraz = o(2027, 1, 5, 20, 0);
    dodaj(1, 20, 0);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 5));
}

// A date the user sets is the evening's, one step of undo; "bez daty" keeps
// the next evenings to day numbers until a date is set again.
void TestDataWieczoru::zmiana_daty()
{
    nowy_formularz(o(2027, 1, 1, 22, 0));
    dodaj(1, 21, 0);
    auto *data = widzet<QDateEdit>(*form, "dateEdit_dzien_1");
    data->setDate(QDate(2026, 12, 24));
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2026, 12, 24));
    auto *dziennik = widzet<QTextBrowser>(*form, "textBrowser_napoje");
    QVERIFY2(dziennik->toPlainText().contains(QStringLiteral("dzień 1 (czwartek, 24 grudnia) godzina 21:00")),
             qPrintable(dziennik->toPlainText()));
    QAction *cofnij = widzet<QAction>(*form, "akcja_cofnij");
    QVERIFY2(cofnij->text().contains(QStringLiteral("data imprezy")), qPrintable(cofnij->text()));
    cofnij->trigger();
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 1));
    QCOMPARE(data->date(), QDate(2027, 1, 1));
    QCOMPARE(form->wieczor().liczba_napojow(), 1);
    QVERIFY2(dziennik->toPlainText().contains(QStringLiteral("dzień 1 (piątek, 1 stycznia) godzina 21:00")),
             qPrintable(dziennik->toPlainText()));

    data->setDate(data->minimumDate());
    QVERIFY(!form->wieczor().kalendarz.ma_date());
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_kasuj"), Qt::LeftButton);
    dodaj(1, 21, 0);
    QVERIFY(!form->wieczor().kalendarz.ma_date());
    const QString bez = widzet<QTextBrowser>(*form, "textBrowser_napoje")->toPlainText();
    QVERIFY2(bez.contains(QStringLiteral("dzień 1 godzina 21:00")), qPrintable(bez));
}

// The evening file keeps the date, and a new window reads it back.
void TestDataWieczoru::plik_z_data()
{
    nowy_formularz(o(2027, 1, 2, 1, 30));
    dodaj(1, 21, 0);
    QFile plik(nazwa_pliku_imprezy);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QJsonObject zapis = QJsonDocument::fromJson(plik.readAll()).object();
    plik.close();
    QCOMPARE(zapis.value(QStringLiteral("pierwszy_dzien")).toString(), QStringLiteral("2027-01-01"));
    form.reset();
    nowy_formularz(o(2027, 3, 1, 12, 0));
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 1, 1));
    QCOMPARE(widzet<QDateEdit>(*form, "dateEdit_dzien_1")->date(), QDate(2027, 1, 1));
}

// A file written by the version before dates is read as it always was, its
// day 1 the day the file was last written.
void TestDataWieczoru::plik_starszej_wersji()
{
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({{500, 5.6f, 1260, 45, 45}, {50, 40, 1300, 30, 1}});
    i.poczatek_pol = 1310;
    QJsonObject o1 = QJsonDocument::fromJson(formatuj_impreze(i)).object();
    o1.insert(QStringLiteral("wersja"), 1);
    QFile plik(nazwa_pliku_imprezy);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(QJsonDocument(o1).toJson());
    QVERIFY(plik.flush());
    QVERIFY(plik.setFileTime(o(2026, 12, 31, 23, 50), QFileDevice::FileModificationTime));
    plik.close();

    nowy_formularz(o(2027, 1, 1, 10, 0));
    QCOMPARE(form->wieczor().napoje(), i.lista.napoje);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2026, 12, 31));
    const QString dziennik = widzet<QTextBrowser>(*form, "textBrowser_napoje")->toPlainText();
    QVERIFY2(dziennik.contains(QStringLiteral("dzień 1 (czwartek, 31 grudnia) godzina 21:00")),
             qPrintable(dziennik));
}

// The night of 27 to 28 March 2027: 02:00 becomes 03:00. A drink typed for
// 02:30 is refused with a line in the panel; 01:30 and 03:30 lie one real
// hour apart.
void TestDataWieczoru::wiosenna_noc()
{
    nowy_formularz(o(2027, 3, 27, 21, 0));
    dodaj(1, 21, 0);
    QCOMPARE(form->wieczor().kalendarz.dzien_1(), QDate(2027, 3, 27));
    dodaj(2, 2, 30);
    QCOMPARE(form->wieczor().liczba_napojow(), 1);
    QVERIFY2(linia_panelu().contains(QStringLiteral("02:30 (niedziela, 28 marca) nie istnieje")),
             qPrintable(linia_panelu()));
    QTest::qWait(50);  // the refusal holds the press it was said in only
    dodaj(2, 1, 30);
    dodaj(2, 3, 30);
    QCOMPARE(form->wieczor().liczba_napojow(), 3);
    const auto &n = form->wieczor().napoje();
    QCOMPARE(n[2].poczatek - n[1].poczatek, 60.0f);
    QCOMPARE(n[1].poczatek, float(1440 + 90));
}

// The night of 30 to 31 October 2027: 03:00 becomes 02:00 again. A drink
// typed for 02:30 is the first 02:30, and the log says so.
void TestDataWieczoru::jesienna_noc()
{
    nowy_formularz(o(2027, 10, 30, 21, 0));
    dodaj(1, 21, 0);
    dodaj(2, 2, 30);
    QCOMPARE(form->wieczor().liczba_napojow(), 2);
    QCOMPARE(form->wieczor().napoje()[1].poczatek, float(1440 + 150));
    const QString dziennik = widzet<QTextBrowser>(*form, "textBrowser_napoje")->toPlainText();
    QVERIFY2(dziennik.contains(QStringLiteral("jest tej nocy dwa razy")), qPrintable(dziennik));
    // 03:30 is after the clocks went back: two real hours after 01:30.
    dodaj(2, 3, 30);
    QCOMPARE(form->wieczor().napoje()[2].poczatek, float(1440 + 270));
}

int main(int argc, char **argv)
{
    // Before anything reads the zone.
    qputenv("TZ", "Europe/Warsaw");
    tzset();
    QApplication aplikacja(argc, argv);
    TestDataWieczoru test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_data_wieczoru.moc"
