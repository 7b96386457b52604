// The answer strip, the chart's summary and the chart follow every change of
// the evening without "Oblicz", one run for all the changes of one pass of
// the event loop, as a press of the same evening would show them; the table
// waits for the press, under a banner that says it is of the data before.

#include <QAbstractItemModel>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <functional>
#include <memory>

#include "form/form1.h"
#include "form/przeliczanie.h"
#include "form/wykres_form1.h"
#include "impreza_testowa.h"
#include "model/tabela_napojow.h"
#include "wieczor_testowy.h"

namespace {

QString liczby(const std::vector<float> &wartosci)
{
    QStringList t;
    for (float v : wartosci)
        t << QString::number(double(v), 'g', 9);
    return t.join(QLatin1Char(' '));
}

// A coloured pixel: one whose channels differ, as green, orange and red do.
bool kolorowy(QRgb p)
{
    return qAbs(qRed(p) - qGreen(p)) > 24 || qAbs(qGreen(p) - qBlue(p)) > 24 || qAbs(qRed(p) - qBlue(p)) > 24;
}

int kolorowe_piksele(const QImage &obraz)
{
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    int ile = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            ile += kolorowy(o.pixel(x, y));
    return ile;
}

}  // namespace

class TestPrzeliczanie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jak_nacisniecie_data();
    void jak_nacisniecie();
    void kasowanie_i_cofniecie();
    void jeden_przebieg_na_obrot();
    void nic_przed_pierwszym_napojem();
    void napoj_formularza();
    void szare_wiersze();
    void strona_ile_mozna_wypic();
    void odstep_tabeli();
    void pasek_w_zasiegu_wzroku();

private:
    template <typename T>
    T *w(const char *nazwa) const
    {
        return widzet<T>(*formularz, QString::fromLatin1(nazwa));
    }
    QTableView *tabela() const { return w<QTableView>("tableView_napoje"); }
    QLabel *baner() const { return w<QLabel>("label_nieaktualna_tabela"); }
    // What the user sees of the answer: the strip, the chart's summary, the
    // curves and the drinks' marks of its data and the curve's points drawn.
    QStringList wyniki() const;
    void zmien(const QString &zmiana);

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
    std::unique_ptr<QSignalSpy> przeliczenia;
};

void TestPrzeliczanie::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestPrzeliczanie::init()
{
    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
    przeliczenia = std::make_unique<QSignalSpy>(w<Przeliczanie>("przeliczanie"), &Przeliczanie::przeliczono);
}

void TestPrzeliczanie::cleanup()
{
    przeliczenia.reset();
    koniec_imprezy(formularz);
}

QStringList TestPrzeliczanie::wyniki() const
{
    QStringList opis;
    opis << QStringLiteral("pasek: ") + w<QLabel>("label_odpowiedz")->text();
    opis << QStringLiteral("podsumowanie: ") + w<QLabel>("label_podsumowanie")->text();
    const WykresWynikow *wykres = formularz->findChild<WykresWynikow *>();
    if (!wykres || !wykres->dane())
        return opis << QStringLiteral("bez wykresu");
    const DaneWykresu &d = *wykres->dane();
    opis << QStringLiteral("krzywa od %1: %2")
                .arg(double(d.przebiegi.srodek.poczatek))
                .arg(liczby(d.przebiegi.srodek.stezenie));
    opis << QStringLiteral("dolna: ") + liczby(d.przebiegi.dolna.stezenie);
    opis << QStringLiteral("górna: ") + liczby(d.przebiegi.gorna.stezenie);
    opis << QStringLiteral("napoje: ") + liczby(d.poczatki_napojow);
    opis << QStringLiteral("limit %1, śmiertelne %2, %3").arg(d.limit).arg(d.smiertelne).arg(d.opis.kraj);
    const OpisImprezy &o = d.opis;
    opis << QStringLiteral("kobieta %1, %2 kg, %3 cm, BMI %4, stała %5 (%6 ‰/h), do %7 g/h")
                .arg(o.kobieta)
                .arg(o.waga)
                .arg(o.wzrost)
                .arg(o.bmi)
                .arg(o.stala_szybkosc)
                .arg(o.promile_na_godzine)
                .arg(o.gramy_na_godzine);
    // The points drawn follow the plot area, which only a page in sight has.
    if (!w<QWidget>("tab_wykres")->isVisible())
        return opis;
    for (QAbstractSeries *s : w<QChartView>("chartView_wykres")->chart()->series()) {
        if (s->objectName() != QLatin1String("krzywa"))
            continue;
        QStringList punkty;
        for (const QPointF &p : static_cast<QLineSeries *>(s)->points())
            punkty << QStringLiteral("%1:%2").arg(p.x()).arg(p.y(), 0, 'g', 9);
        opis << QStringLiteral("punkty: ") + punkty.join(QLatin1Char(' '));
    }
    return opis;
}

void TestPrzeliczanie::zmien(const QString &zmiana)
{
    QAbstractItemModel *model = tabela()->model();
    if (zmiana == QStringLiteral("ilość w tabeli")) {
        QVERIFY(model->setData(model->index(1, TabelaNapojow::kolumna_ilosc), 100));
    } else if (zmiana == QLatin1String("godzina w tabeli")) {
        QVERIFY(model->setData(model->index(0, TabelaNapojow::kolumna_godzina), QStringLiteral("19:40")));
    } else if (zmiana == QStringLiteral("usunięcie")) {
        tabela()->selectRow(2);
        formularz->findChild<QAction *>(QStringLiteral("akcja_usun_napoj"))->trigger();
    } else if (zmiana == QLatin1String("dodanie")) {
        kliknij(*formularz, "pushButton_dodaj");
    } else if (zmiana == QStringLiteral("cofnięcie") || zmiana == QStringLiteral("cofnięcie w tabeli")) {
        formularz->findChild<QAction *>(QStringLiteral("akcja_cofnij"))->trigger();
    } else if (zmiana == QLatin1String("ponowienie")) {
        formularz->findChild<QAction *>(QStringLiteral("akcja_ponow"))->trigger();
    } else if (zmiana == QLatin1String("waga")) {
        wpisz(w<QSpinBox>("spinBox_waga"), QStringLiteral("95"));
    } else if (zmiana == QLatin1String("wzrost")) {
        w<QSpinBox>("spinBox_wzrost")->setValue(150);
    } else if (zmiana == QLatin1String("BMI")) {
        w<QCheckBox>("checkBox_bmi")->toggle();
    } else if (zmiana == QStringLiteral("płeć")) {
        w<QRadioButton>("radioButton_k")->click();
    } else if (zmiana == QLatin1String("model zmienny")) {
        w<QRadioButton>("radioButton_zmienna_szybkosc")->setChecked(true);
    } else if (zmiana == QLatin1String("tempo")) {
        w<QDoubleSpinBox>("doubleSpinBox_prom_na_godz")->setValue(0.2);
    } else if (zmiana == QLatin1String("kraj")) {
        wybierz(w<QComboBox>("comboBox_kraj"), QStringLiteral("Niemcy"));
    } else if (zmiana == QLatin1String("kierowca")) {
        w<QComboBox>("comboBox_kierowca")->setCurrentIndex(1);
    } else if (zmiana == QLatin1String("limit")) {
        wpisz(w<QDoubleSpinBox>("doubleSpinBox_dop_stez"), QStringLiteral("0.4"));
    } else if (zmiana == QStringLiteral("dawka śmiertelna")) {
        w<QDoubleSpinBox>("doubleSpinBox_dawka_smiertelna")->setValue(0.5);
    } else {
        QFAIL(qPrintable(zmiana));
    }
}

void TestPrzeliczanie::jak_nacisniecie_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("strona");  // of the results, where the change and the press are made
    for (const char *zmiana : {"ilość w tabeli", "godzina w tabeli", "usunięcie", "cofnięcie w tabeli"})
        QTest::addRow("%s", zmiana) << QString::fromUtf8(zmiana) << QStringLiteral("tab_napoje");
    for (const char *zmiana : {"dodanie", "cofnięcie", "ponowienie", "waga", "wzrost", "BMI", "płeć"})
        QTest::addRow("%s", zmiana) << QString::fromUtf8(zmiana) << QStringLiteral("tab_7");
    for (const char *zmiana : {"model zmienny", "tempo", "kraj", "kierowca", "limit", "dawka śmiertelna"})
        QTest::addRow("%s", zmiana) << QString::fromUtf8(zmiana) << QStringLiteral("tab_wykres");
}

// After each change the strip, the summary and the chart are those a press
// then gives, while the table stays as the press before wrote it, under the
// banner; the press writes the table, takes the banner away and leaves the
// user on the page they were on.
void TestPrzeliczanie::jak_nacisniecie()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, strona);
    auto *strony = w<QTabWidget>("tabWidget_2");
    strony->setCurrentWidget(w<QWidget>(qPrintable(strona)));
    // The BMI's correction counts only with the height of someone short.
    if (zmiana == QLatin1String("wzrost"))
        w<QCheckBox>("checkBox_bmi")->setChecked(false);
    if (zmiana == QLatin1String("kierowca"))
        wybierz(w<QComboBox>("comboBox_kraj"), QStringLiteral("Niemcy"));
    if (zmiana == QLatin1String("limit"))
        wybierz(w<QComboBox>("comboBox_kraj"), QStringLiteral("Własna wartość"));
    dodaj(*formularz, {piwo, wodka, male_piwo});
    if (zmiana == QStringLiteral("cofnięcie w tabeli"))
        zmien(QStringLiteral("ilość w tabeli"));
    if (zmiana == QLatin1String("ponowienie"))
        zmien(QStringLiteral("cofnięcie"));
    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(strony->currentWidget()->objectName(), strona);
    const QString tabela_przed = w<QTextBrowser>("textBrowser_wynik")->toHtml();
    QVERIFY(tabela_przed.contains(QStringLiteral("Dzień 1")));
    const QStringList przed = wyniki();
    QVERIFY(!przed.contains(QStringLiteral("bez wykresu")));
    QVERIFY(baner()->isHidden());
    // The press shows its own run: none follows it.
    QTest::qWait(20);
    przeliczenia->clear();

    zmien(zmiana);
    QVERIFY(przeliczenia->wait());
    QCOMPARE(przeliczenia->count(), 1);
    const QStringList na_biezaco = wyniki();
    QVERIFY(na_biezaco != przed);
    QCOMPARE(w<QTextBrowser>("textBrowser_wynik")->toHtml(), tabela_przed);
    QVERIFY(baner()->isVisibleTo(formularz.get()) || strona != QLatin1String("tab_7"));
    QVERIFY(!baner()->isHidden());

    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(strony->currentWidget()->objectName(), strona);
    QCOMPARE(wyniki(), na_biezaco);
    QVERIFY(w<QTextBrowser>("textBrowser_wynik")->toHtml() != tabela_przed);
    QVERIFY(baner()->isHidden());
    QVERIFY(w<QLabel>("label_odpowiedz")->isVisible());
    QTest::qWait(20);
    QCOMPARE(przeliczenia->count(), 1);
}

// "Kasuj" empties the strip and the chart at once; its undo brings them back
// as they were, with no table to say anything of.
void TestPrzeliczanie::kasowanie_i_cofniecie()
{
    dodaj(*formularz, {piwo, wodka, male_piwo});
    kliknij(*formularz, "pushButton_oblicz");
    const QStringList przed = wyniki();
    kliknij(*formularz, "pushButton_kasuj");
    QVERIFY2(wyniki().contains(QStringLiteral("bez wykresu")), qPrintable(wyniki().join('\n')));
    QCOMPARE(w<QLabel>("label_odpowiedz")->text(), QString());
    QVERIFY(przeliczenia->wait());
    QVERIFY(wyniki().contains(QStringLiteral("bez wykresu")));
    QVERIFY(w<QLabel>("label_podsumowanie")->text().contains(QStringLiteral("pusta")));

    przeliczenia->clear();
    formularz->findChild<QAction *>(QStringLiteral("akcja_cofnij"))->trigger();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
    QVERIFY(przeliczenia->wait());
    QCOMPARE(wyniki(), przed);
    QVERIFY(baner()->isHidden());
    QVERIFY(!w<QTextBrowser>("textBrowser_wynik")->toPlainText().contains(QStringLiteral("Dzień 1")));

    // And the redo empties them again.
    przeliczenia->clear();
    formularz->findChild<QAction *>(QStringLiteral("akcja_ponow"))->trigger();
    QVERIFY(przeliczenia->wait());
    QVERIFY(wyniki().contains(QStringLiteral("bez wykresu")));
    QCOMPARE(w<QLabel>("label_odpowiedz")->text(), QString());
}

// Changes made together, before the window's loop runs again, are one run,
// of the last of them.
void TestPrzeliczanie::jeden_przebieg_na_obrot()
{
    dodaj(*formularz, {piwo, wodka, male_piwo});
    QVERIFY(przeliczenia->wait());
    QTest::qWait(20);
    QCOMPARE(przeliczenia->count(), 1);
    przeliczenia->clear();

    QAbstractItemModel *model = tabela()->model();
    QVERIFY(model->setData(model->index(0, TabelaNapojow::kolumna_ilosc), 330));
    w<QSpinBox>("spinBox_waga")->setValue(60);
    w<QSpinBox>("spinBox_waga")->setValue(62);
    wybierz(w<QComboBox>("comboBox_kraj"), QStringLiteral("Czechy"));
    w<QRadioButton>("radioButton_k")->click();
    QCOMPARE(przeliczenia->count(), 0);
    QVERIFY(przeliczenia->wait());
    QTest::qWait(20);
    QCOMPARE(przeliczenia->count(), 1);
    const QStringList na_biezaco = wyniki();

    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(wyniki(), na_biezaco);
}

// Before the first drink there is nothing to answer: the strip and the
// chart keep their first texts through changes of the drinker.
void TestPrzeliczanie::nic_przed_pierwszym_napojem()
{
    const QStringList na_poczatku = wyniki();
    QVERIFY(w<QLabel>("label_odpowiedz")->text().contains(QStringLiteral("Oblicz")));
    w<QSpinBox>("spinBox_waga")->setValue(90);
    w<QRadioButton>("radioButton_k")->click();
    QTest::qWait(20);
    QCOMPARE(przeliczenia->count(), 0);
    QCOMPARE(wyniki(), na_poczatku);

    // The first drink answers at once.
    dodaj(*formularz, piwo);
    QVERIFY(przeliczenia->wait());
    QVERIFY2(w<QLabel>("label_odpowiedz")->text().contains(QStringLiteral("Trzeźw")),
             qPrintable(w<QLabel>("label_odpowiedz")->text()));
    QVERIFY(baner()->isHidden());
}

// Pressed with no drink added, the list is the drink the form shows: a
// change of its fields is a change of the evening, as the next press takes it.
void TestPrzeliczanie::napoj_formularza()
{
    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    const QStringList przed = wyniki();
    QVERIFY(!przed.contains(QStringLiteral("bez wykresu")));
    QTest::qWait(20);
    przeliczenia->clear();

    w<QSpinBox>("spinBox_ilosc")->setValue(1000);
    QVERIFY(przeliczenia->wait());
    QCOMPARE(przeliczenia->count(), 1);
    const QStringList na_biezaco = wyniki();
    QVERIFY(na_biezaco != przed);
    QVERIFY(!baner()->isHidden());

    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(wyniki(), na_biezaco);
    QVERIFY(baner()->isHidden());

    // Once a drink is added with the button, the form's fields are the next
    // drink, not the list.
    dodaj(*formularz, piwo);
    kliknij(*formularz, "pushButton_oblicz");
    const QStringList lista = wyniki();
    QTest::qWait(20);
    przeliczenia->clear();
    w<QSpinBox>("spinBox_ilosc")->setValue(200);
    QTest::qWait(20);
    QCOMPARE(wyniki(), lista);
    QVERIFY(baner()->isHidden());
}

// The rows of a table out of date are drawn grey, the banner above them; a
// press draws its rows in their colours again.
void TestPrzeliczanie::szare_wiersze()
{
    auto *wynik = w<QTextBrowser>("textBrowser_wynik");
    dodaj(*formularz, {piwo, wodka, male_piwo});
    kliknij(*formularz, "pushButton_oblicz");
    QVERIFY(kolorowe_piksele(wynik->viewport()->grab().toImage()) > 100);
    const int nad_widokiem = baner()->mapTo(formularz.get(), QPoint(0, 0)).y();

    w<QSpinBox>("spinBox_waga")->setValue(60);
    QVERIFY(przeliczenia->wait());
    QVERIFY(baner()->isVisible());
    QTRY_VERIFY(baner()->mapTo(formularz.get(), QPoint(0, baner()->height())).y() <=
                wynik->mapTo(formularz.get(), QPoint(0, 0)).y());
    QVERIFY(nad_widokiem <= wynik->mapTo(formularz.get(), QPoint(0, 0)).y());
    QCOMPARE(kolorowe_piksele(wynik->viewport()->grab().toImage()), 0);
    QVERIFY(kolorowe_piksele(baner()->grab().toImage()) > 0);

    kliknij(*formularz, "pushButton_oblicz");
    QVERIFY(!baner()->isVisible());
    QVERIFY(kolorowe_piksele(wynik->viewport()->grab().toImage()) > 100);
}

// On the allowance page the chart draws the sober-by time asked for as soon
// as the page is open, and follows the time; the table of the evening stays
// current, as the time is no part of it. An answer's table goes out of date
// with the evening it answered for.
void TestPrzeliczanie::strona_ile_mozna_wypic()
{
    dodaj(*formularz, {piwo, wodka});
    kliknij(*formularz, "pushButton_oblicz");
    const WykresWynikow *wykres = formularz->findChild<WykresWynikow *>();
    QVERIFY(wykres && wykres->dane());
    QVERIFY(!wykres->dane()->cel);
    QTest::qWait(20);
    przeliczenia->clear();

    w<QSpinBox>("spinBox_czas_dzien_2")->setValue(2);
    w<QSpinBox>("spinBox_czas_godz_2")->setValue(7);
    w<QSpinBox>("spinBox_czas_min_2")->setValue(30);
    // Nothing of the first page's answer depends on the time.
    QTest::qWait(20);
    QCOMPARE(przeliczenia->count(), 0);
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(1);
    QVERIFY(przeliczenia->wait());
    QCOMPARE(przeliczenia->count(), 1);
    QVERIFY(wykres->dane()->cel);
    QCOMPARE(double(*wykres->dane()->cel), 1440.0 + 7 * 60 + 30);
    QVERIFY(baner()->isHidden());
    w<QSpinBox>("spinBox_czas_godz_2")->setValue(9);
    QVERIFY(przeliczenia->wait());
    QCOMPARE(double(*wykres->dane()->cel), 1440.0 + 9 * 60 + 30);
    QVERIFY(baner()->isHidden());
    // The aim names what the time is for.
    QVERIFY(w<QLabel>("label_podsumowanie")->text().startsWith(QStringLiteral("Chcesz wytrzeźwieć do:")));
    w<QComboBox>("comboBox_cel")->setCurrentIndex(1);
    QVERIFY(przeliczenia->wait());
    QVERIFY(wykres->dane()->cel_jazdy);
    QVERIFY(w<QLabel>("label_podsumowanie")->text().startsWith(QStringLiteral("Chcesz móc prowadzić od:")));
    w<QComboBox>("comboBox_cel")->setCurrentIndex(0);
    QVERIFY(przeliczenia->wait());
    QVERIFY(!wykres->dane()->cel_jazdy);

    kliknij(*formularz, "pushButton_oblicz");
    QVERIFY(formularz->wieczor().liczba_napojow() > 2);
    const QStringList odpowiedz = wyniki();
    QVERIFY(baner()->isHidden());
    QTest::qWait(20);
    przeliczenia->clear();
    w<QSpinBox>("spinBox_waga")->setValue(110);
    QVERIFY(przeliczenia->wait());
    QVERIFY(wyniki() != odpowiedz);
    QVERIFY(!baner()->isHidden());
}

// The table's interval is the table's alone: another one leaves the strip
// and the chart as they are and the table out of date, until the interval
// it was written at is back.
void TestPrzeliczanie::odstep_tabeli()
{
    dodaj(*formularz, {piwo, wodka});
    kliknij(*formularz, "pushButton_oblicz");
    const QStringList przed = wyniki();
    auto *co_ile = w<QSpinBox>("spinBox_co_ile");
    const int bylo = co_ile->value();
    QTest::qWait(20);
    przeliczenia->clear();
    co_ile->setValue(bylo == 5 ? 10 : 5);
    QTRY_VERIFY(!baner()->isHidden());
    QCOMPARE(przeliczenia->count(), 0);
    QCOMPARE(wyniki(), przed);
    co_ile->setValue(bylo);
    QTRY_VERIFY(baner()->isHidden());
    QCOMPARE(przeliczenia->count(), 0);
}

// A press made with the results tab scrolled down brings the strip into
// sight, whichever results page is open.
void TestPrzeliczanie::pasek_w_zasiegu_wzroku()
{
    dodaj(*formularz, {piwo, wodka, male_piwo});
    auto *obszar = w<QScrollArea>("przewijanie_tab");
    // A window too low for the tab's contents: the tab scrolls.
    formularz->resize(formularz->width(), formularz->minimumSizeHint().height());
    w<QWidget>("tresc_tab")->setMinimumHeight(obszar->viewport()->height() * 3);
    for (const char *strona : {"tab_7", "tab_wykres", "tab_napoje"}) {
        w<QTabWidget>("tabWidget_2")->setCurrentWidget(w<QWidget>(strona));
        QTRY_VERIFY(obszar->verticalScrollBar()->maximum() > 0);
        obszar->verticalScrollBar()->setValue(obszar->verticalScrollBar()->maximum());
        QLabel *pasek = w<QLabel>("label_odpowiedz");
        QVERIFY(pasek->visibleRegion().isEmpty());
        kliknij(*formularz, "pushButton_oblicz");
        QTRY_VERIFY2(!pasek->visibleRegion().isEmpty(), strona);
    }
}

QTEST_MAIN(TestPrzeliczanie)
#include "tst_przeliczanie.moc"
