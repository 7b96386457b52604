#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QValueAxis>

#include <memory>
#include <vector>

#include "form/form1.h"
#include "form/wykres_form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/wykres.h"

// The "Wykres" page driven through the real dialog: the curve against the
// table, the band, the summary, the allowance page, and the rest of a press
// left exactly as it is without the chart.

namespace {

// One row of the results table: its minute of the party, its value as
// printed, and whether it is red (at or above the driving limit).
struct Wiersz
{
    int minuta;
    QString wartosc;
    bool czerwony;
    QColor kolor;
};

std::vector<Wiersz> wiersze_tabeli(const QTextBrowser *widok)
{
    static const QRegularExpression dzien_wzor(QStringLiteral("^Dzień (\\d+)$"));
    static const QRegularExpression godzina_wzor(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    static const QRegularExpression wartosc_wzor(QStringLiteral("^\\d+\\.\\d{3}$"));
    std::vector<Wiersz> wiersze;
    int dzien = 0;
    int minuta = -1;
    // Every cell of the rows is a block of its own.
    for (QTextBlock b = widok->document()->begin(); b.isValid(); b = b.next()) {
        const QString t = b.text().trimmed();
        if (const auto m = dzien_wzor.match(t); m.hasMatch()) {
            dzien = m.captured(1).toInt();
        } else if (const auto g = godzina_wzor.match(t); g.hasMatch()) {
            minuta = (dzien - 1) * 1440 + g.captured(1).toInt() * 60 + g.captured(2).toInt();
        } else if (minuta >= 0 && wartosc_wzor.match(t).hasMatch()) {
            const QColor kolor = b.begin().fragment().charFormat().foreground().color();
            wiersze.push_back({minuta, t, kolor == QColor(Qt::red), kolor});
            minuta = -1;
        }
    }
    return wiersze;
}

// First row from which the rows stay at or below a threshold: not red for
// the driving limit, by the printed value otherwise. A row printed right at
// the threshold may lie on either side of it, so both answers are kept.
QList<int> od_kiedy(const std::vector<Wiersz> &wiersze, std::optional<double> prog)
{
    std::size_t i = wiersze.size();
    while (i > 0 && (prog ? wiersze[i - 1].wartosc.toDouble() <= *prog : !wiersze[i - 1].czerwony))
        --i;
    QList<int> wynik{wiersze.at(i).minuta};
    if (prog && i < wiersze.size() && wiersze[i].wartosc.toDouble() == *prog)
        wynik << wiersze[i].minuta + 1;
    return wynik;
}

// "dzień 2, 04:10" of a minute, written independently of the code under test.
QString czas(int minuta)
{
    return QStringLiteral("dzień %1, %2:%3")
        .arg(minuta / 1440 + 1)
        .arg(minuta % 1440 / 60, 2, 10, QLatin1Char('0'))
        .arg(minuta % 60, 2, 10, QLatin1Char('0'));
}

// A party as the user enters it: drinks of (day, hour, minute, ml, %, minutes).
struct Napoj_
{
    int dzien, godzina, minuta, ml;
    double procent;
    int minut_picia;
};
using Impreza = QList<Napoj_>;

}  // namespace

Q_DECLARE_METATYPE(Napoj_)

class TestWykresFormularz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void krzywa_jak_tabela_data();
    void krzywa_jak_tabela();
    void pas_wokol_krzywej_data() { krzywa_jak_tabela_data(); }
    void pas_wokol_krzywej();
    void podsumowanie_z_tabeli_minutowej_data();
    void podsumowanie_z_tabeli_minutowej();
    void rozrzut_to_dwie_inne_osoby();
    void zdanie_o_zagrozeniu_zycia_data();
    void zdanie_o_zagrozeniu_zycia();
    void strona_ile_mozna_wypic();
    void reszta_bez_zmian_data();
    void reszta_bez_zmian();
    void punkty_wykresu();
    void podpowiedz_nad_krzywa();
    void czcionka_wynikow_data();
    void czcionka_wynikow();
    void wykres_przy_pierwszym_uzyciu_data();
    void wykres_przy_pierwszym_uzyciu();
    void znaczniki_napojow();
    void etykiety_linii_data();
    void etykiety_linii();
    void osie_data();
    void osie();
    void granica_limitu_jak_w_tabeli();
    void czyj_limit_data();
    void czyj_limit();
    void pasek_nad_kazda_strona_data();
    void pasek_nad_kazda_strona();
    void pasek_przy_limicie_zero();

private:
    QSpinBox *spin(const char *nazwa) const { return widzet<QSpinBox>(*formularz, nazwa); }
    void klik(const char *nazwa) { widzet<QPushButton>(*formularz, nazwa)->click(); }
    // The window shown with the chart's page in front.
    void pokaz_wykres()
    {
        formularz->show();
        widzet<QTabWidget>(*formularz, "tabWidget_2")
            ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    }
    void dodaj(const Impreza &impreza);
    void przygotuj(const QString &rodzaj);
    const DaneWykresu &dane() const;
    QString podsumowanie() const;
    QAbstractSeries *seria(const char *nazwa) const;

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestWykresFormularz::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestWykresFormularz::init()
{
    nowa_impreza(formularz);
}

void TestWykresFormularz::cleanup()
{
    koniec_imprezy(formularz);
}

void TestWykresFormularz::dodaj(const Impreza &impreza)
{
    widzet<QComboBox>(*formularz, "comboBox_ilosc")->setCurrentIndex(0);
    widzet<QComboBox>(*formularz, "comboBox_zawartosc")->setCurrentIndex(0);
    for (const Napoj_ &n : impreza) {
        spin("spinBox_ilosc")->setValue(n.ml);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(n.procent);
        spin("spinBox_dl_pic")->setValue(n.minut_picia);
        spin("spinBox_czas_dzien")->setValue(n.dzien);
        spin("spinBox_czas_godz")->setValue(n.godzina);
        spin("spinBox_czas_min")->setValue(n.minuta);
        klik("pushButton_dodaj");
    }
}

// The parties of the tests. "przyklad": one 500 ml beer at 5.6 % from 0:00,
// 45 minutes of drinking and of absorption, a man of 70 kg without the BMI
// correction (49 kg of body water).
void TestWykresFormularz::przygotuj(const QString &rodzaj)
{
    widzet<QCheckBox>(*formularz, "checkBox_bmi")->setChecked(true);
    widzet<QComboBox>(*formularz, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    spin("spinBox_cz_wchl_godz")->setValue(0);
    spin("spinBox_cz_wchl_min")->setValue(45);
    if (rodzaj == QLatin1String("przyklad")) {
        dodaj({{1, 0, 0, 500, 5.6, 45}});
    } else if (rodzaj == QLatin1String("zmienna")) {
        widzet<QRadioButton>(*formularz, "radioButton_zmienna_szybkosc")->setChecked(true);
        dodaj({{1, 0, 0, 500, 5.6, 45}});
    } else if (rodzaj == QLatin1String("polnoc")) {
        // An evening into the night: beers, wine and vodka, the last after midnight.
        dodaj({{1, 21, 0, 500, 5.6, 40},
               {1, 22, 0, 150, 12, 20},
               {1, 22, 30, 50, 40, 1},
               {1, 23, 0, 50, 40, 1},
               {2, 0, 15, 500, 5.6, 40}});
    } else if (rodzaj == QLatin1String("zmienna_polnoc")) {
        widzet<QRadioButton>(*formularz, "radioButton_zmienna_szybkosc")->setChecked(true);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_maxg_na_godz")->setValue(8);
        dodaj({{1, 21, 0, 500, 5.6, 40}, {1, 23, 50, 100, 40, 10}, {2, 1, 0, 500, 5.6, 40}});
    } else {
        QFAIL(qPrintable(rodzaj));
    }
}

const DaneWykresu &TestWykresFormularz::dane() const
{
    auto *wykres = formularz->findChild<WykresWynikow *>();
    if (!wykres || !wykres->dane())
        qFatal("no chart data");
    return *wykres->dane();
}

QString TestWykresFormularz::podsumowanie() const
{
    // As read: without the invisible word joiners that keep a unit in one line.
    return QTextDocumentFragment::fromHtml(widzet<QLabel>(*formularz, "label_podsumowanie")->text())
        .toPlainText()
        .remove(QChar(0x2060));
}

QAbstractSeries *TestWykresFormularz::seria(const char *nazwa) const
{
    for (QAbstractSeries *s : widzet<QChartView>(*formularz, "chartView_wykres")->chart()->series())
        if (s->objectName() == QLatin1String(nazwa))
            return s;
    qFatal("no series %s", nazwa);
}

void TestWykresFormularz::krzywa_jak_tabela_data()
{
    QTest::addColumn<QString>("impreza");
    QTest::addColumn<int>("co_ile");
    for (const char *impreza : {"przyklad", "zmienna", "polnoc", "zmienna_polnoc"}) {
        QTest::addRow("%s, co 20 minut", impreza) << QString(impreza) << 20;
        QTest::addRow("%s, co minutę", impreza) << QString(impreza) << 1;
    }
}

void TestWykresFormularz::krzywa_jak_tabela()
{
    QFETCH(QString, impreza);
    QFETCH(int, co_ile);
    przygotuj(impreza);
    spin("spinBox_co_ile")->setValue(co_ile);
    klik("pushButton_oblicz");

    const Krzywa &k = dane().przebiegi.srodek;
    const std::vector<Wiersz> wiersze = wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
    QVERIFY(wiersze.size() > 5);
    QCOMPARE(double(k.poczatek), double(wiersze.front().minuta));
    QVERIFY(!k.przerwana);
    for (const Wiersz &r : wiersze)
        QCOMPARE(trzy_miejsca(k.w_minucie(r.minuta)), r.wartosc);
    // With a row at every minute the table is the curve, to its last minute.
    if (co_ile == 1) {
        QCOMPARE(wiersze.size(), k.stezenie.size());
        QCOMPARE(double(wiersze.back().minuta) + 1, k.koniec());
    }
    // The curve of the worked example, as the table of the model has it.
    if (impreza == QLatin1String("przyklad")) {
        QCOMPARE(trzy_miejsca(k.w_minucie(80)), QStringLiteral("0.289"));
        // Sober at 230 by the minute; the table's 20-minute rows see it at 240.
        QCOMPARE(k.koniec(), 231.0);
    }
}

void TestWykresFormularz::pas_wokol_krzywej()
{
    QFETCH(QString, impreza);
    przygotuj(impreza);
    klik("pushButton_oblicz");

    const PrzebiegiWykresu &p = dane().przebiegi;
    QVERIFY(p.gorna.koniec() > p.srodek.koniec());
    QVERIFY(p.dolna.koniec() < p.srodek.koniec());
    QCOMPARE(p.dolna.poczatek, p.srodek.poczatek);
    QCOMPARE(p.gorna.poczatek, p.srodek.poczatek);
    const Pas pas = pas_rozrzutu(p);
    QCOMPARE(pas.gorna.koniec(), p.gorna.koniec());
    for (double m = p.srodek.poczatek; m < p.gorna.koniec(); ++m) {
        const float s = p.srodek.w_minucie(m);
        QVERIFY2(p.dolna.w_minucie(m) <= s && s <= p.gorna.w_minucie(m), qPrintable(QString::number(m)));
        // The people's own runs are the band's edges.
        QCOMPARE(pas.dolna.w_minucie(m), p.dolna.w_minucie(m));
        QCOMPARE(pas.gorna.w_minucie(m), p.gorna.w_minucie(m));
    }
    QVERIFY(seria("pas")->isVisible());
    widzet<QCheckBox>(*formularz, "checkBox_rozrzut")->setChecked(false);
    QVERIFY(!seria("pas")->isVisible());
    QVERIFY(!podsumowanie().contains(QStringLiteral("zwykle")));
    widzet<QCheckBox>(*formularz, "checkBox_rozrzut")->setChecked(true);
    QVERIFY(seria("pas")->isVisible());
    QVERIFY(podsumowanie().contains(QStringLiteral("zwykle")));
}

void TestWykresFormularz::podsumowanie_z_tabeli_minutowej_data()
{
    QTest::addColumn<QString>("impreza");
    for (const char *impreza : {"przyklad", "zmienna", "polnoc", "zmienna_polnoc"})
        QTest::newRow(impreza) << QString(impreza);
}

void TestWykresFormularz::podsumowanie_z_tabeli_minutowej()
{
    QFETCH(QString, impreza);
    przygotuj(impreza);
    spin("spinBox_co_ile")->setValue(1);
    klik("pushButton_oblicz");
    const std::vector<Wiersz> wiersze = wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
    const double limit = widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->value();
    QCOMPARE(widzet<QComboBox>(*formularz, "comboBox_kraj")->currentText(), QStringLiteral("Polska"));

    // Read off the one-minute table: the first highest row, and the first
    // rows from which the value stays at or below the limit, at or below
    // 0.5 and at 0.
    std::size_t najwyzszy = 0;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (wiersze[i].wartosc.toDouble() > wiersze[najwyzszy].wartosc.toDouble())
            najwyzszy = i;
    auto zawiera = [](const QString &tekst, const QString &poczatek, const QList<int> &minuty) {
        for (int m : minuty)
            if (tekst.contains(poczatek + czas(m)))
                return true;
        return false;
    };
    const QString tekst = podsumowanie();
    const QString szczyt = QStringLiteral("Najwyższe stężenie: %1 ‰ (%2)")
                               .arg(wiersze[najwyzszy].wartosc, czas(wiersze[najwyzszy].minuta));
    QVERIFY2(tekst.contains(szczyt), qPrintable(tekst));
    QCOMPARE(limit, 0.2);
    QVERIFY2(
        zawiera(tekst, QStringLiteral("Poniżej limitu 0.2 ‰ (Polska) od: "), od_kiedy(wiersze, std::nullopt)),
        qPrintable(tekst));
    if (wiersze[najwyzszy].wartosc.toDouble() > 0.5)
        QVERIFY2(
            zawiera(tekst, QStringLiteral("Poniżej 0.5 ‰ (stan nietrzeźwości) od: "), od_kiedy(wiersze, 0.5)),
            qPrintable(tekst));
    else
        QVERIFY(tekst.contains(QStringLiteral("Nie przekracza 0.5 ‰ (stan nietrzeźwości)")));
    QVERIFY2(zawiera(tekst, QStringLiteral("Trzeźwy od: "), od_kiedy(wiersze, 0.0)), qPrintable(tekst));
    const double wydech = wiersze[najwyzszy].wartosc.toDouble() / 2;
    QVERIFY2(tekst.contains(QStringLiteral("najwyżej %1 mg/dm³").arg(wydech, 0, 'f', 3)) ||
                 tekst.contains(QStringLiteral("najwyżej %1 mg/dm³").arg(wydech + 0.0005, 0, 'f', 3)),
             qPrintable(tekst));
}

// The bracketed range is what two other people would see in their tables:
// without the BMI correction the body water is 0.7 × weight, so 10 % more
// water is a man of 77 kg instead of 70, and a quarter faster elimination is
// 0.15 ‰ per hour instead of 0.12.
void TestWykresFormularz::rozrzut_to_dwie_inne_osoby()
{
    auto czasy_osoby = [this](int waga, double tempo) {
        spin("spinBox_waga")->setValue(waga);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_prom_na_godz")->setValue(tempo);
        spin("spinBox_co_ile")->setValue(1);
        klik("pushButton_oblicz");
        const std::vector<Wiersz> wiersze =
            wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
        return std::make_pair(od_kiedy(wiersze, std::nullopt).at(0), od_kiedy(wiersze, 0.0).at(0));
    };
    przygotuj(QStringLiteral("polnoc"));
    const auto szybsza = czasy_osoby(77, 0.15);
    const auto wolniejsza = czasy_osoby(63, 0.09);
    czasy_osoby(70, 0.12);
    const QString tekst = podsumowanie();
    auto godzina = [](int m) {
        return QStringLiteral("%1:%2")
            .arg(m % 1440 / 60, 2, 10, QLatin1Char('0'))
            .arg(m % 60, 2, 10, QLatin1Char('0'));
    };
    // All of them fall back on day 2.
    QVERIFY(szybsza.first >= 1440 && wolniejsza.second < 2880);
    QVERIFY2(
        tekst.contains(
            QStringLiteral("(zwykle między %1 a %2)").arg(godzina(szybsza.first), godzina(wolniejsza.first))),
        qPrintable(tekst));
    QVERIFY2(tekst.contains(QStringLiteral("(zwykle między %1 a %2)")
                                .arg(godzina(szybsza.second), godzina(wolniejsza.second))),
             qPrintable(tekst));
}

void TestWykresFormularz::zdanie_o_zagrozeniu_zycia_data()
{
    QTest::addColumn<double>("ponad_szczytem");  // the level minus the peak, in ‰
    QTest::addColumn<bool>("zdanie");
    QTest::newRow("poziom pod szczytem") << -0.05 << true;
    QTest::newRow("poziom ponad szczytem") << 0.05 << false;
}

void TestWykresFormularz::zdanie_o_zagrozeniu_zycia()
{
    QFETCH(double, ponad_szczytem);
    QFETCH(bool, zdanie);
    // Half a litre of vodka within an hour, a man of 70 kg.
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    dodaj({{1, 20, 0, 500, 40, 60}});
    klik("pushButton_oblicz");
    const float szczyt = ::szczyt(dane().przebiegi.srodek).stezenie;
    QVERIFY(szczyt > 2);
    // The spin box has one decimal: a level 0.05 below or above the peak is
    // on that side of it once rounded.
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dawka_smiertelna")
        ->setValue(double(szczyt) + ponad_szczytem);
    const double poziom = widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dawka_smiertelna")->value();
    QCOMPARE(double(szczyt) >= poziom, zdanie);
    klik("pushButton_oblicz");
    const QString html = widzet<QLabel>(*formularz, "label_podsumowanie")->text();
    QCOMPARE(html.startsWith(QStringLiteral("<b><font color=")), zdanie);
    QCOMPARE(
        podsumowanie().startsWith(QStringLiteral("Najwyższe stężenie sięga poziomu zagrażającego życiu (") +
                                  QString::number(poziom) + QStringLiteral(" ‰)")),
        zdanie);
    QCOMPARE(podsumowanie().count(QStringLiteral("zagrażającego")), zdanie ? 1 : 0);
}

void TestWykresFormularz::strona_ile_mozna_wypic()
{
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    spin("spinBox_czas_godz")->setValue(18);
    spin("spinBox_czas_min")->setValue(0);
    spin("spinBox_czas_dzien")->setValue(1);
    spin("spinBox_czas_dzien_2")->setValue(2);
    spin("spinBox_czas_godz_2")->setValue(7);
    spin("spinBox_czas_min_2")->setValue(30);
    klik("pushButton_oblicz");
    const int cel = 1440 + 7 * 60 + 30;

    const DaneWykresu d = dane();
    QVERIFY(d.cel.has_value());
    QCOMPARE(*d.cel, float(cel));
    auto *linia = qobject_cast<QLineSeries *>(seria("cel"));
    QVERIFY(linia->isVisible());
    QCOMPARE(linia->at(0).x(), double(cel));
    QCOMPARE(linia->at(linia->count() - 1).x(), double(cel));
    // The chart's time axis reaches the sober-by time.
    QVERIFY(qobject_cast<QLineSeries *>(seria("krzywa"))->at(0).x() <= 18 * 60);
    const QString solver = podsumowanie();
    QVERIFY2(solver.startsWith(QStringLiteral("Chcesz wytrzeźwieć do: dzień 2, 07:30\n")),
             qPrintable(solver));
    // The summary is that of the final list: the same list on the first
    // page gives the same lines.
    // Every portion is a plan, none a drink drunk: hollow marks, each at
    // its start, and no solid one.
    const Wieczor &w = formularz->wieczor();
    QVERIFY(w.liczba_napojow() > 1);
    QCOMPARE(w.porcje_planu(), w.liczba_napojow());
    QCOMPARE(d.poczatki_planu.size(), std::size_t(w.liczba_napojow()));
    QVERIFY(d.poczatki_napojow.empty());
    auto *plan = qobject_cast<QScatterSeries *>(seria("plan"));
    auto *napoje = qobject_cast<QScatterSeries *>(seria("napoje"));
    QCOMPARE(plan->count(), w.liczba_napojow());
    QCOMPARE(napoje->count(), 0);
    for (int k = 0; k < plan->count(); ++k)
        QCOMPARE(plan->at(k).x(), double(w.napoje()[std::size_t(k)].poczatek));
    QCOMPARE(plan->brush().style(), Qt::NoBrush);
    QVERIFY(napoje->brush().style() != Qt::NoBrush);
    QCOMPARE(plan->pen().color(), napoje->color());
    QVERIFY(formularz->findChild<WykresWynikow *>()
                ->opis_napoju(plan->at(0))
                .startsWith(QStringLiteral("Plan: porcja 1 z %1: ").arg(w.liczba_napojow())));
    QVERIFY(d.przebiegi.srodek.koniec() <= cel + 1);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(0);
    klik("pushButton_oblicz");
    QVERIFY(!dane().cel);
    QVERIFY(!seria("cel")->isVisible());
    QCOMPARE(QStringLiteral("Chcesz wytrzeźwieć do: dzień 2, 07:30\n") + podsumowanie(), solver);

    // Too short a time: no table, and no chart either.
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    spin("spinBox_czas_dzien_2")->setValue(1);
    spin("spinBox_czas_godz_2")->setValue(19);
    klik("pushButton_oblicz");
    QVERIFY(!formularz->findChild<WykresWynikow *>()->dane());
    QCOMPARE(qobject_cast<QLineSeries *>(seria("krzywa"))->count(), 0);
    QVERIFY(!seria("krzywa")->isVisible());
    QCOMPARE(podsumowanie(), QStringLiteral("Brak wykresu: podaj czas picia co najmniej 4 godziny."));
}

void TestWykresFormularz::reszta_bez_zmian_data()
{
    QTest::addColumn<QString>("impreza");
    QTest::addColumn<int>("strona");
    QTest::newRow("napój z formularza") << QString() << 0;
    QTest::newRow("przykład, zmienna szybkość") << "zmienna" << 0;
    QTest::newRow("przez północ") << "polnoc" << 0;
    QTest::newRow("ile mogę wypić") << "przyklad" << 1;
}

// A press with the chart leaves the results view, the drinks log, the model's
// state, the start fields, the progress bar and the settings file exactly as
// a press without it.
void TestWykresFormularz::reszta_bez_zmian()
{
    QFETCH(QString, impreza);
    QFETCH(int, strona);

    auto stan = [this, &impreza, strona](bool z_wykresem) {
        nowa_impreza(formularz);
        formularz->wykres().wlacz(z_wykresem);
        formularz->show();
        if (!impreza.isEmpty())
            przygotuj(impreza);
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(strona);
        spin("spinBox_czas_dzien_2")->setValue(2);
        spin("spinBox_co_ile")->setValue(5);
        klik("pushButton_oblicz");
        QStringList s;
        s << widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toHtml()
          << widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->toHtml();
        for (float x :
             {formularz->wieczor().masa_wody, formularz->wieczor().szybkosc_usuwania,
              formularz->przebieg_tabeli().symulacja.czas, formularz->przebieg_tabeli().symulacja.gramy,
              formularz->wieczor().poczatek(), formularz->wieczor().koniec()})
            s << QString::number(double(x), 'g', 9);
        s << QString::number(formularz->przebieg_tabeli().parametry.co_ile_minut)
          << QString::number(formularz->przebieg_tabeli().ostatni_dzien)
          << QString(QLatin1Char(formularz->wieczor().plec))
          << QString(QLatin1Char(formularz->wieczor().napoje_dodane))
          << QString::number(formularz->wieczor().liczba_napojow());
        for (int k = 1; k <= formularz->wieczor().liczba_napojow(); ++k) {
            const ZapisNapoju &n = formularz->wieczor().napoje()[std::size_t(k - 1)];
            s << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(n.ilosc)
                     .arg(n.dl_picia)
                     .arg(double(n.zawartosc), 0, 'g', 9)
                     .arg(double(n.poczatek), 0, 'g', 9)
                     .arg(double(n.czas_wchlaniania), 0, 'g', 9);
        }
        for (const char *pole : {"spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min"})
            s << QString::number(spin(pole)->value());
        s << QString::number(widzet<QProgressBar>(*formularz, "progressBar")->value());
        QFile plik(QStringLiteral("wyliczak.rc"));
        s << (plik.open(QIODevice::ReadOnly) ? QString::fromLatin1(plik.readAll()) : QStringLiteral("brak"));
        s << QString::number(widzet<QTabWidget>(*formularz, "tabWidget_2")->currentIndex());
        return s;
    };
    const QStringList bez = stan(false);
    // The chart is made when its page is first shown, as the user opens it.
    widzet<QTabWidget>(*formularz, "tabWidget_2")
        ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    QVERIFY(formularz->findChild<WykresWynikow *>());
    QVERIFY(!formularz->findChild<WykresWynikow *>()->dane());
    const QStringList z = stan(true);
    QVERIFY(formularz->findChild<WykresWynikow *>()->dane());
    QCOMPARE(z.size(), bez.size());
    for (int i = 0; i < z.size(); ++i)
        QCOMPARE(z[i], bez[i]);
    // "Tekstowy" stays the page in front.
    QCOMPARE(z.back(), QStringLiteral("0"));
}

// Three days of drinking: far more minutes than the chart has pixels, yet
// the highest minute is among its points.
void TestWykresFormularz::punkty_wykresu()
{
    formularz->resize(754, 690);
    pokaz_wykres();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    Impreza impreza;
    for (int dzien = 1; dzien <= 3; ++dzien)
        for (int i = 0; i < 8; ++i)
            impreza.append({dzien, 18 + i / 2, (i % 2) * 30, 500, 5.6, 30});
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    dodaj(impreza);
    klik("pushButton_oblicz");
    QTest::qWait(50);

    auto *chart = widzet<QChartView>(*formularz, "chartView_wykres")->chart();
    const qreal szerokosc =
        chart->plotArea().width() * widzet<QChartView>(*formularz, "chartView_wykres")->devicePixelRatioF();
    QVERIFY(szerokosc > 100);
    auto *krzywa = qobject_cast<QLineSeries *>(seria("krzywa"));
    const Krzywa &k = dane().przebiegi.srodek;
    QVERIFY(k.stezenie.size() > 4000);
    QVERIFY2(krzywa->count() <= 2 * szerokosc + 2, qPrintable(QString::number(krzywa->count())));
    QVERIFY(krzywa->count() > szerokosc / 2);
    double gora = 0;
    for (const QPointF &p : krzywa->points())
        gora = std::max(gora, p.y());
    QCOMPARE(gora, double(szczyt(k).stezenie));
    // A mark at the start of every drink, on the curve.
    auto *napoje_ = qobject_cast<QXYSeries *>(seria("napoje"));
    QCOMPARE(napoje_->count(), int(impreza.size()));
    QCOMPARE(napoje_->at(3).x(), double(18 * 60 + 90));
}

void TestWykresFormularz::podpowiedz_nad_krzywa()
{
    pokaz_wykres();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_oblicz");
    auto *krzywa = qobject_cast<QLineSeries *>(seria("krzywa"));
    emit krzywa->hovered(QPointF(79.6, 0.28), true);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("dzień 1, 01:20: 0.289 ‰")),
             qPrintable(QToolTip::text()));
    emit krzywa->hovered(QPointF(79.6, 0.28), false);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestWykresFormularz::czcionka_wynikow_data()
{
    QTest::addColumn<bool>("strona_przed_zmiana");
    QTest::newRow("strona otwarta przed zmianą") << true;
    QTest::newRow("strona otwarta po zmianie") << false;
}

// The results' font reaches the chart whether it was made before the change
// or only when its page is opened after it.
void TestWykresFormularz::czcionka_wynikow()
{
    QFETCH(bool, strona_przed_zmiana);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    auto otworz = [this] {
        widzet<QTabWidget>(*formularz, "tabWidget_2")
            ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    };
    if (strona_przed_zmiana)
        otworz();
    wpisz(spin("spinBox_cz_wy_wi"), QStringLiteral("16"));
    klik("pushButton_ok_wy");
    QCOMPARE(widzet<QLabel>(*formularz, "label_podsumowanie")->font().pointSize(), 16);
    QCOMPARE(widzet<QLabel>(*formularz, "label_rozrzut")->font().pointSizeF(), 16 * 0.8);
    otworz();
    auto *chart = widzet<QChartView>(*formularz, "chartView_wykres")->chart();
    QCOMPARE(chart->axes().size(), 2);
    for (QAbstractAxis *os : chart->axes())
        QCOMPARE(os->labelsFont().pointSizeF(), 16 * 0.8);
    QCOMPARE(chart->legend()->font().pointSizeF(), 16 * 0.8);
}

void TestWykresFormularz::wykres_przy_pierwszym_uzyciu_data()
{
    QTest::addColumn<QString>("uzycie");
    QTest::newRow("strona otwarta") << "strona";
    QTest::newRow("obliczenie na stronie tekstowej") << "obliczenie";
    QTest::newRow("odmowa, potem strona") << "odmowa";
    QTest::newRow("ciemny motyw, potem strona") << "ciemny";
}

// The window starts without the chart; it is made when its page is first
// shown or a press has a curve for it, and then looks as if it had always
// been there: the page's first text or the press's summary, the theme's
// colours, the named series.
void TestWykresFormularz::wykres_przy_pierwszym_uzyciu()
{
    QFETCH(QString, uzycie);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    const QString pierwszy_tekst = podsumowanie();
    QVERIFY(!pierwszy_tekst.isEmpty());
    auto *widok = widzet<QChartView>(*formularz, "chartView_wykres");
    QVERIFY(!formularz->findChild<WykresWynikow *>());
    QVERIFY(widok->chart()->series().isEmpty());
    // The results tab scrolls where the window is too small for it. The
    // chart made on opening its page leaves it, the window and the view's
    // least size (which the layouts count on) as they were.
    QScrollArea *obszar = nullptr;
    for (QWidget *p = widzet<QWidget>(*formularz, "tabWidget_2"); p && !obszar; p = p->parentWidget())
        obszar = qobject_cast<QScrollArea *>(p);
    QVERIFY(obszar);
    QSize okno;
    QSize najmniej;
    bool przewijany = false;
    auto otworz = [&] {
        okno = formularz->size();
        najmniej = widok->minimumSize();
        przewijany = obszar->verticalScrollBar()->isVisible();
        widzet<QTabWidget>(*formularz, "tabWidget_2")
            ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    };

    QString oczekiwany = pierwszy_tekst;
    QColor tlo = widok->palette().color(QPalette::Base);
    if (uzycie == QLatin1String("strona")) {
        otworz();
    } else if (uzycie == QLatin1String("obliczenie")) {
        przygotuj(QStringLiteral("przyklad"));
        klik("pushButton_oblicz");
        QCOMPARE(widzet<QTabWidget>(*formularz, "tabWidget_2")->currentIndex(), 0);
        QVERIFY(formularz->findChild<WykresWynikow *>());
        QVERIFY2(podsumowanie().contains(QStringLiteral("Najwyższe stężenie")), qPrintable(podsumowanie()));
        oczekiwany = podsumowanie();
        otworz();
    } else if (uzycie == QLatin1String("odmowa")) {
        przygotuj(QStringLiteral("przyklad"));
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
        spin("spinBox_czas_dzien_2")->setValue(1);
        spin("spinBox_czas_godz_2")->setValue(2);
        klik("pushButton_oblicz");
        QVERIFY2(podsumowanie().startsWith(QStringLiteral("Brak wykresu: ")), qPrintable(podsumowanie()));
        QVERIFY(!formularz->findChild<WykresWynikow *>());
        oczekiwany = podsumowanie();
        otworz();
    } else {
        QPalette ciemna = widok->palette();
        ciemna.setColor(QPalette::Base, Qt::black);
        ciemna.setColor(QPalette::Text, Qt::white);
        widok->setPalette(ciemna);
        tlo = Qt::black;
        otworz();
    }

    auto *wykres = formularz->findChild<WykresWynikow *>();
    QVERIFY(wykres);
    QTest::qWait(50);
    QCOMPARE(formularz->size(), okno);
    QCOMPARE(widok->minimumSize(), najmniej);
    // A press's summary, longer than the page's first text, may make it
    // scroll once the page is laid out; a first view of the page does not.
    if (uzycie != QLatin1String("obliczenie"))
        QCOMPARE(obszar->verticalScrollBar()->isVisible(), przewijany);
    QCOMPARE(podsumowanie(), oczekiwany);
    QCOMPARE(wykres->dane().has_value(), uzycie == QLatin1String("obliczenie"));
    QCOMPARE(seria("krzywa")->isVisible(), uzycie == QLatin1String("obliczenie"));
    QCOMPARE(widok->chart()->backgroundBrush().color(), tlo);
    for (const char *nazwa : {"pas", "limit", "prog_05", "smiertelne", "napoje", "cel"})
        QVERIFY(seria(nazwa));
    // The page's own chart stays: opening the page again makes no other.
    QChart *chart = widok->chart();
    widzet<QTabWidget>(*formularz, "tabWidget_2")->setCurrentIndex(0);
    otworz();
    QCOMPARE(widok->chart(), chart);
    QCOMPARE(formularz->findChildren<WykresWynikow *>().size(), 1);
}

// One mark per drink, the first at the chart's first minute too, standing
// on the time axis, with the drink's number and amount on hovering it.
void TestWykresFormularz::znaczniki_napojow()
{
    pokaz_wykres();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    // Two drinks at the same minute as the first, which opens the party.
    const Impreza impreza{{1, 20, 0, 500, 5.6, 40}, {1, 20, 0, 50, 40, 1},  {1, 21, 0, 150, 12, 20},
                          {1, 21, 30, 50, 40, 1},   {1, 21, 45, 50, 40, 1}, {1, 22, 0, 330, 5, 30}};
    dodaj(impreza);
    klik("pushButton_oblicz");
    QTest::qWait(50);

    auto *chart = widzet<QChartView>(*formularz, "chartView_wykres")->chart();
    auto *znaczniki = qobject_cast<QScatterSeries *>(seria("napoje"));
    QVERIFY(znaczniki->isVisible());
    QCOMPARE(znaczniki->count(), int(impreza.size()));
    auto *os = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
    auto *wykres = formularz->findChild<WykresWynikow *>();
    const QRectF obszar = chart->plotArea();
    const Krzywa &k = dane().przebiegi.srodek;
    for (int i = 0; i < znaczniki->count(); ++i) {
        const QPointF p = znaczniki->at(i);
        QCOMPARE(p.x(), double(impreza[i].godzina * 60 + impreza[i].minuta));
        // Inside the axis, the first one at the curve's first minute as well.
        QVERIFY2(p.x() > os->min() && p.x() < os->max(), qPrintable(QString::number(p.x())));
        // The whole mark above the axis and within the plot area, clear of
        // the curve's rising stretch: its centre half a mark above 0.
        const QPointF piksel = chart->mapToPosition(p, znaczniki);
        QVERIFY2(std::abs(obszar.bottom() - znaczniki->markerSize() / 2 - piksel.y()) < 1.5,
                 qPrintable(QString::number(piksel.y())));
        QVERIFY(piksel.x() - znaczniki->markerSize() / 2 >= obszar.left());
        // Hovering it names the drink by its number and amount, and every
        // drink started at that minute.
        const QString opis = wykres->opis_napoju(p);
        QVERIFY2(opis.contains(QStringLiteral("Napój %1: %2 ml, ").arg(i + 1).arg(impreza[i].ml)),
                 qPrintable(opis));
        QCOMPARE(opis.count(QStringLiteral("Napój ")), i < 2 ? 2 : 1);
    }
    QVERIFY(k.w_minucie(20 * 60) == 0);
    emit znaczniki->hovered(znaczniki->at(2), true);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Napój 3: 150 ml, 12 % (dzień 1, 21:00)"));
    emit znaczniki->hovered(znaczniki->at(2), false);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestWykresFormularz::etykiety_linii_data()
{
    QTest::addColumn<QString>("impreza");
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<QSize>("okno");
    for (const char *impreza : {"polnoc", "dziesiec_dni", "cel", "wodka"}) {
        for (int czcionka : {8, 12, 20}) {
            QTest::addRow("%s, %d pt, 754×690", impreza, czcionka) << impreza << czcionka << QSize(754, 690);
            QTest::addRow("%s, %d pt, 1200×900", impreza, czcionka)
                << impreza << czcionka << QSize(1200, 900);
        }
    }
}

// The labels of the lines are beside their lines, never on one another, on
// the curve, the band's top edge or another line.
void TestWykresFormularz::etykiety_linii()
{
    QFETCH(QString, impreza);
    QFETCH(int, czcionka);
    QFETCH(QSize, okno);
    wpisz(spin("spinBox_cz_wy_wi"), QString::number(czcionka));
    klik("pushButton_ok_wy");
    formularz->resize(okno);
    pokaz_wykres();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    if (impreza == QLatin1String("dziesiec_dni")) {
        // A peak over the limit every evening for ten days.
        Impreza dni;
        for (int dzien = 1; dzien <= 10; ++dzien)
            dni.append({dzien, 20, 0, 1000, 5.6, 120});
        dodaj(dni);
    } else if (impreza == QLatin1String("wodka")) {
        // Half a litre of vodka within an hour: the life-threatening line too.
        dodaj({{1, 20, 0, 500, 40, 60}});
    } else {
        dodaj({{1, 21, 0, 500, 5.6, 40},
               {1, 22, 0, 150, 12, 20},
               {1, 22, 30, 50, 40, 1},
               {2, 0, 15, 500, 5.6, 40}});
    }
    if (impreza == QLatin1String("cel")) {
        widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
        spin("spinBox_czas_dzien_2")->setValue(2);
        spin("spinBox_czas_godz_2")->setValue(9);
        spin("spinBox_czas_min_2")->setValue(0);
    }
    klik("pushButton_oblicz");
    QTest::qWait(50);

    auto *wykres = formularz->findChild<WykresWynikow *>();
    QVERIFY(wykres->dane());
    auto *chart = widzet<QChartView>(*formularz, "chartView_wykres")->chart();
    const QRectF obszar = chart->plotArea();
    const std::vector<WykresWynikow::Etykieta> etykiety = wykres->etykiety();
    const std::vector<std::vector<QPointF>> linie = wykres->linie_wykresu();
    // Every line shown is named: by its label or, with no room beside it,
    // in the legend, which names nothing else.
    QStringList nazwane;
    for (const WykresWynikow::Etykieta &e : etykiety)
        nazwane << e.tekst;
    QStringList w_legendzie;
    for (QLegendMarker *znacznik : chart->legend()->markers())
        if (znacznik->isVisible() && chart->legend()->isVisible())
            w_legendzie << znacznik->label();
    for (const char *nazwa : {"limit", "prog_05", "smiertelne", "cel"}) {
        const QAbstractSeries *s = seria(nazwa);
        QCOMPARE(s->isVisible() ? 1 : 0, nazwane.count(s->name()) + w_legendzie.count(s->name()));
    }
    QCOMPARE(nazwane.size() + w_legendzie.size(),
             impreza == QLatin1String("cel") || impreza == QLatin1String("wodka") ? 3 : 2);
    // At the usual sizes the chart has room beside the lines of an evening.
    if (czcionka <= 12 && (impreza == QLatin1String("polnoc") || impreza == QLatin1String("cel")))
        QVERIFY2(w_legendzie.isEmpty(), qPrintable(w_legendzie.join(QLatin1Char(','))));
    auto opis = [](const WykresWynikow::Etykieta &e) {
        return QStringLiteral("%1 (%2, %3 %4×%5)")
            .arg(e.tekst)
            .arg(e.prostokat.x())
            .arg(e.prostokat.y())
            .arg(e.prostokat.width())
            .arg(e.prostokat.height());
    };
    for (std::size_t i = 0; i < etykiety.size(); ++i) {
        const WykresWynikow::Etykieta &e = etykiety[i];
        QVERIFY2(obszar.contains(e.prostokat), qPrintable(opis(e)));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!e.prostokat.intersects(etykiety[j].prostokat),
                     qPrintable(opis(e) + " " + opis(etykiety[j])));
        for (const auto &linia : linie)
            QVERIFY2(!linia_przecina(linia, e.prostokat), qPrintable(opis(e)));
        // Next to its own line.
        const char *nazwa = e.tekst.startsWith(QStringLiteral("limit"))          ? "limit"
                            : e.tekst.startsWith(QStringLiteral("nietrzeźwość")) ? "prog_05"
                            : e.tekst.startsWith(QStringLiteral("zagrożenie"))   ? "smiertelne"
                                                                                 : "cel";
        auto *linia = qobject_cast<QLineSeries *>(seria(nazwa));
        QCOMPARE(linia->name(), e.tekst);
        const QPointF p = chart->mapToPosition(linia->at(0), linia);
        const double odleglosc =
            qstrcmp(nazwa, "cel") == 0
                ? std::min(std::abs(e.prostokat.left() - p.x()), std::abs(e.prostokat.right() - p.x()))
                : std::min(std::abs(e.prostokat.top() - p.y()), std::abs(e.prostokat.bottom() - p.y()));
        QVERIFY2(odleglosc <= 4, qPrintable(opis(e)));
    }
}

void TestWykresFormularz::osie_data()
{
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<QString>("impreza");
    for (int czcionka : {8, 10, 14, 20, 30, 45, 99}) {
        QTest::addRow("%d pt, mało", czcionka) << czcionka << "malo";
        QTest::addRow("%d pt, przez północ", czcionka) << czcionka << "polnoc";
        QTest::addRow("%d pt, dużo", czcionka) << czcionka << "duzo";
    }
}

// The axes at every font size the settings allow: the results' font, ticks
// at round steps far enough apart for their labels, each label its tick's
// exact value.
void TestWykresFormularz::osie()
{
    QFETCH(int, czcionka);
    QFETCH(QString, impreza);
    wpisz(spin("spinBox_cz_wy_wi"), QString::number(czcionka));
    klik("pushButton_ok_wy");
    formularz->resize(900, 800);
    pokaz_wykres();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_kasuj");
    if (impreza == QLatin1String("malo"))
        dodaj({{1, 20, 0, 200, 2.5, 30}});
    else if (impreza == QLatin1String("polnoc"))
        dodaj({{1, 21, 0, 500, 5.6, 40}, {1, 22, 0, 150, 12, 20}, {2, 0, 15, 500, 5.6, 40}});
    else
        dodaj({{1, 18, 0, 700, 40, 240}, {1, 23, 0, 500, 40, 120}});
    klik("pushButton_oblicz");
    QTest::qWait(50);

    auto *chart = widzet<QChartView>(*formularz, "chartView_wykres")->chart();
    const QFont wynikow = widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->font();
    const QRectF obszar = chart->plotArea();
    for (QAbstractAxis *a : chart->axes())
        QCOMPARE(QFontInfo(a->labelsFont()).family(), QFontInfo(wynikow).family());

    // Time: whole hours apart, far enough for their labels.
    auto *czas = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
    QVERIFY(czas);
    const QFontMetricsF miara(czas->labelsFont());
    const QStringList etykiety = czas->categoriesLabels();
    QVERIFY(!etykiety.isEmpty());
    for (qsizetype i = 0; i < etykiety.size(); ++i) {
        const double v = czas->endValue(etykiety[i]);
        QCOMPARE(std::fmod(v, 60.0), 0.0);
        if (i == 0)
            continue;
        const double krok = v - czas->endValue(etykiety[i - 1]);
        QCOMPARE(krok, czas->endValue(etykiety[1]) - czas->endValue(etykiety[0]));
        const double piksele = obszar.width() * krok / (czas->max() - czas->min());
        const double potrzeba = miara.horizontalAdvance(etykiety[i].trimmed());
        QVERIFY2(piksele >= potrzeba, qPrintable(QStringLiteral("%1 px for %2").arg(piksele).arg(potrzeba)));
    }

    // Concentration: from 0 at a round step to a whole number of steps,
    // labels with the step's decimals, each its tick's exact value, and
    // far enough apart; none at all where two would not fit.
    auto *stezenie = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
    QVERIFY(stezenie);
    QCOMPARE(stezenie->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(stezenie->tickAnchor(), 0.0);
    QCOMPARE(stezenie->min(), 0.0);
    const double krok = stezenie->tickInterval();
    const double dziesiatki = std::pow(10.0, std::floor(std::log10(krok) + 1e-9));
    const double m = krok / dziesiatki;
    QVERIFY2(std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 5) < 1e-9 ||
                 (std::abs(m - 2.5) < 1e-9 && krok < 1),
             qPrintable(QString::number(krok)));
    const double krokow = stezenie->max() / krok;
    QVERIFY(std::abs(krokow - std::round(krokow)) < 1e-9);
    QVERIFY(double(szczyt(dane().przebiegi.srodek).stezenie) <= stezenie->max());
    const QFontMetricsF miara_y(stezenie->labelsFont());
    if (!stezenie->labelsVisible()) {
        QVERIFY(obszar.height() < 2 * miara_y.height());
    } else {
        QVERIFY2(obszar.height() * krok / stezenie->max() >= miara_y.height(),
                 qPrintable(QString::number(obszar.height())));
        const int miejsca = m == 2.5 ? int(std::lround(-std::log10(dziesiatki))) + 1
                                     : std::max(0, int(std::lround(-std::log10(dziesiatki))));
        QCOMPARE(stezenie->labelFormat(), QStringLiteral("%.%1f").arg(miejsca));
        for (long i = 0; i <= std::lround(krokow); ++i) {
            const double v = double(i) * krok;
            const QString etykieta = QString::asprintf(qPrintable(stezenie->labelFormat()), v);
            QVERIFY2(std::abs(etykieta.toDouble() - v) < 1e-12, qPrintable(etykieta));
        }
    }
}

// The first minute below the limit is the table's: a minute right at the
// limit is red there and "powyzej_limitu" in the CSV, so it counts as above.
void TestWykresFormularz::granica_limitu_jak_w_tabeli()
{
    widzet<QRadioButton>(*formularz, "radioButton_k")->setChecked(true);
    spin("spinBox_waga")->setValue(158);
    spin("spinBox_wzrost")->setValue(186);
    widzet<QCheckBox>(*formularz, "checkBox_bmi")->setChecked(true);
    widzet<QRadioButton>(*formularz, "radioButton_stala_szybkosc")->setChecked(true);
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_prom_na_godz")->setValue(0.08);
    widzet<QComboBox>(*formularz, "comboBox_kraj")->setCurrentText(QStringLiteral("Niemcy"));
    QCOMPARE(widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->value(), 0.5);
    spin("spinBox_co_ile")->setValue(1);
    widzet<QComboBox>(*formularz, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    spin("spinBox_cz_wchl_godz")->setValue(1);
    spin("spinBox_cz_wchl_min")->setValue(40);
    dodaj({{1, 20, 0, 200, 40, 25}});
    klik("pushButton_oblicz");

    const std::vector<Wiersz> wiersze = wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
    const auto granica =
        std::find_if(wiersze.begin(), wiersze.end(), [](const Wiersz &r) { return r.minuta == 22 * 60 + 7; });
    QVERIFY(granica != wiersze.end());
    QCOMPARE(granica->wartosc, QStringLiteral("0.500"));
    QVERIFY(granica->czerwony);
    QCOMPARE(od_kiedy(wiersze, std::nullopt).at(0), 22 * 60 + 8);
    const QString tekst = podsumowanie();
    QVERIFY2(tekst.contains(QStringLiteral("Poniżej limitu 0.5 ‰ (Niemcy) od: dzień 1, 22:08")),
             qPrintable(tekst));
    QVERIFY2(tekst.contains(QStringLiteral("Trzeźwa od: ")), qPrintable(tekst));
    QVERIFY(!tekst.contains(QStringLiteral("Trzeźwy")));
}

// The chart's limit line and the summary name whose limit it is, and what the
// country punishes below it.
void TestWykresFormularz::czyj_limit_data()
{
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<int>("kierowca");
    QTest::addColumn<QString>("podpis");
    QTest::addColumn<QString>("linia");
    QTest::addColumn<bool>("uwaga");
    QTest::addColumn<QString>("kraj_wydruku");  // the printout's "Kraj:"

    QTest::newRow("Niemcy, początkujący")
        << "Niemcy" << 1 << "limit 0.0 ‰ (Niemcy, młody lub początkujący kierowca)"
        << "Limit 0.0 ‰ (Niemcy, młody lub początkujący kierowca): prowadzić można dopiero po wytrzeźwieniu"
        << false << "Niemcy (młody lub początkujący kierowca)";
    QTest::newRow("Niemcy") << "Niemcy" << 0 << "limit 0.5 ‰ (Niemcy)"
                            << "limitu 0.5 ‰ (Niemcy)" << true << "Niemcy";
    QTest::newRow("Belgia, zawodowy")
        << "Belgia" << 2 << "limit 0.2 ‰ (Belgia, kierowca zawodowy)"
        << "limitu 0.2 ‰ (Belgia, kierowca zawodowy)" << false << "Belgia (kierowca zawodowy)";
    QTest::newRow("własna wartość") << "Własna wartość" << 1 << "limit 0.3 ‰"
                                    << "limitu 0.3 ‰ od" << false << "Własna wartość";
}

void TestWykresFormularz::czyj_limit()
{
    QFETCH(QString, kraj);
    QFETCH(int, kierowca);
    QFETCH(QString, podpis);
    QFETCH(QString, linia);
    QFETCH(bool, uwaga);
    QFETCH(QString, kraj_wydruku);

    widzet<QComboBox>(*formularz, "comboBox_kraj")->setCurrentText(kraj);
    widzet<QComboBox>(*formularz, "comboBox_kierowca")->setCurrentIndex(kierowca);
    if (kraj == QStringLiteral("Własna wartość"))
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->setValue(0.3);
    dodaj({{1, 20, 0, 500, 5.6, 30}});
    klik("pushButton_oblicz");

    QCOMPARE(seria("limit")->name(), podpis);
    const QString tekst = podsumowanie();
    QVERIFY2(tekst.contains(linia), qPrintable(tekst));
    QCOMPARE(tekst.contains(QStringLiteral("Uwaga: już od 0.3 ‰")), uwaga);
    QCOMPARE(formularz->findChild<WykresWynikow *>()->dane()->opis.kraj, kraj_wydruku);
}

void TestWykresFormularz::pasek_nad_kazda_strona_data()
{
    QTest::addColumn<QString>("impreza");
    QTest::addColumn<QString>("strona");  // of tabWidget_2, open at the press
    for (const char *impreza : {"przyklad", "polnoc"})
        for (const char *strona : {"tab_7", "tab_wykres", "tab_napoje"})
            QTest::addRow("%s %s", impreza, strona) << QString(impreza) << QString(strona);
}

// The strip above the results pages answers after a press on any of them,
// as the one-minute table does, in the colour of the table's row of the
// peak, and the press leaves the user on the page they were on.
void TestWykresFormularz::pasek_nad_kazda_strona()
{
    QFETCH(QString, impreza);
    QFETCH(QString, strona);
    przygotuj(impreza);
    spin("spinBox_co_ile")->setValue(1);
    auto *strony = widzet<QTabWidget>(*formularz, "tabWidget_2");
    strony->setCurrentWidget(widzet<QWidget>(*formularz, strona));
    auto *pasek = widzet<QLabel>(*formularz, "label_odpowiedz");
    QVERIFY(!pasek->text().contains(QStringLiteral("od:")));
    klik("pushButton_oblicz");
    QCOMPARE(strony->currentWidget()->objectName(), strona);

    const std::vector<Wiersz> wiersze = wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
    QVERIFY(!wiersze.empty());
    std::size_t najwyzszy = 0;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (wiersze[i].wartosc.toDouble() > wiersze[najwyzszy].wartosc.toDouble())
            najwyzszy = i;

    QString tekst = QTextDocumentFragment::fromHtml(pasek->text()).toPlainText();
    tekst.remove(QChar(0x2060));
    tekst.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    QCOMPARE(linie.size(), 2);
    auto zaczyna = [](const QString &linia, const QString &poczatek, const QList<int> &minuty) {
        for (int m : minuty)
            if (linia.startsWith(poczatek + czas(m)))
                return true;
        return false;
    };
    QVERIFY2(zaczyna(linie[0], QStringLiteral("Prowadzić możesz od: "), od_kiedy(wiersze, std::nullopt)),
             qPrintable(linie[0]));
    QVERIFY2(zaczyna(linie[1], QStringLiteral("Trzeźwy od: "), od_kiedy(wiersze, 0.0)), qPrintable(linie[1]));
    // The peak as the table prints it, less its last digit.
    const QString szczyt = wiersze[najwyzszy].wartosc;
    QVERIFY2(linie[1].endsWith(QStringLiteral(" · najwyżej %1 ‰ (%2)")
                                   .arg(szczyt.left(szczyt.size() - 1), czas(wiersze[najwyzszy].minuta))),
             qPrintable(linie[1]));

    static const QRegularExpression kolor_wzor(QStringLiteral("color=\"?([#a-zA-Z0-9]+)\"?"));
    const auto kolor = kolor_wzor.match(pasek->text());
    QVERIFY2(kolor.hasMatch(), qPrintable(pasek->text()));
    QCOMPARE(QColor(kolor.captured(1)), wiersze[najwyzszy].kolor);
    QVERIFY(!pasek->text().contains(QStringLiteral("<b>")));

    // Larger than the table, in the results font's family.
    const QFont tabela = widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->font();
    QCOMPARE(pasek->font().family(), tabela.family());
    QVERIFY(QFontInfo(pasek->font()).pixelSize() > QFontInfo(tabela).pixelSize());

    // "Kasuj" leaves no answer and no curve of the evening that was.
    const WykresWynikow *wykres = formularz->findChild<WykresWynikow *>();
    QVERIFY(wykres && wykres->dane());
    klik("pushButton_kasuj");
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QVERIFY2(!pasek->text().contains(QStringLiteral("od:")), qPrintable(pasek->text()));
    QVERIFY(!wykres->dane());
    QVERIFY(widzet<QLabel>(*formularz, "label_podsumowanie")->text().contains(QStringLiteral("pusta")));
}

// With no alcohol permitted every row with any alcohol is red: the strip
// says only the sober may drive, without a time of its own, and is red.
void TestWykresFormularz::pasek_przy_limicie_zero()
{
    widzet<QComboBox>(*formularz, "comboBox_kraj")->setCurrentText(QStringLiteral("Własna wartość"));
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->setValue(0);
    przygotuj(QStringLiteral("przyklad"));
    klik("pushButton_oblicz");
    QCOMPARE(widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->value(), 0.0);
    auto *pasek = widzet<QLabel>(*formularz, "label_odpowiedz");
    QString tekst = QTextDocumentFragment::fromHtml(pasek->text()).toPlainText();
    tekst.remove(QChar(0x2060));
    QVERIFY2(tekst.startsWith(QStringLiteral("Prowadzić możesz dopiero po wytrzeźwieniu (limit 0 ‰)")),
             qPrintable(tekst));
    QVERIFY2(pasek->text().contains(QStringLiteral("color=\"red\"")), qPrintable(pasek->text()));
}

QTEST_MAIN(TestWykresFormularz)
#include "tst_wykres_formularz.moc"
