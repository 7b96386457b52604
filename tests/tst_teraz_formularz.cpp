// The present minute in the real dialog: the strip's line before, during,
// below the limit and after the evening, its update at the next minute
// without a press, the stop while the window is minimised, the chart's
// "teraz" line and the table's row. The dialog's clock is replaced by the
// test's, in the time zone Europe/Warsaw named here; one case reads the
// system clock, run under faketime with a fixed date.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <memory>
#include <optional>
#include <vector>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/zegar_teraz.h"
#include "impreza_testowa.h"

namespace {

QTimeZone warszawa()
{
    return QTimeZone("Europe/Warsaw");
}

// Day 1 of the evening: Friday, 1 January 2027.
const QDate dzien_1(2027, 1, 1);

// In a case's minute: the minute of the table's last row, read off a press.
constexpr int ostatni_wiersz = -100000;

QDateTime chwila(int minuta_wieczoru, int ms = 0)
{
    return QDateTime(dzien_1, QTime(0, 0), warszawa()).addSecs(qint64(minuta_wieczoru) * 60).addMSecs(ms);
}

// One row of the results table: its minute of the evening, its value as
// printed and whether it carries the mark of the present minute.
struct Wiersz
{
    int minuta;
    double wartosc;
    bool czerwony;
    bool teraz;
};

std::vector<Wiersz> wiersze_tabeli(const QTextBrowser *widok)
{
    static const QRegularExpression dzien_wzor(QStringLiteral("^Dzień (\\d+)"));
    static const QRegularExpression godzina_wzor(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    static const QRegularExpression wartosc_wzor(QStringLiteral("^(\\d+\\.\\d{3})( ◀ teraz)?$"));
    std::vector<Wiersz> wiersze;
    int dzien = 0;
    int minuta = -1;
    for (QTextBlock b = widok->document()->begin(); b.isValid(); b = b.next()) {
        const QString t = b.text().trimmed();
        if (const auto d = dzien_wzor.match(t); d.hasMatch()) {
            dzien = d.captured(1).toInt();
        } else if (const auto g = godzina_wzor.match(t); g.hasMatch()) {
            minuta = (dzien - 1) * 1440 + g.captured(1).toInt() * 60 + g.captured(2).toInt();
        } else if (const auto w = wartosc_wzor.match(t); minuta >= 0 && w.hasMatch()) {
            const QColor kolor = b.begin().fragment().charFormat().foreground().color();
            wiersze.push_back(
                {minuta, w.captured(1).toDouble(), kolor == QColor(Qt::red), w.capturedLength(2) > 0});
            minuta = -1;
        }
    }
    return wiersze;
}

// The first row from which the rows stay not red (the driving limit), or
// at 0.000 (sober).
int od_kiedy(const std::vector<Wiersz> &wiersze, bool trzezwy)
{
    std::size_t i = wiersze.size();
    while (i > 0 && (trzezwy ? wiersze[i - 1].wartosc == 0 : !wiersze[i - 1].czerwony))
        --i;
    return wiersze.at(i).minuta;
}

double wartosc_w(const std::vector<Wiersz> &wiersze, int minuta)
{
    for (const Wiersz &w : wiersze)
        if (w.minuta == minuta)
            return w.wartosc;
    qFatal("no row at minute %d", minuta);
}

// "7 h 40 min", "45 min", "2 h", written here on their own.
QString trwanie(int minuty)
{
    if (minuty < 60)
        return QStringLiteral("%1 min").arg(minuty);
    if (minuty % 60 == 0)
        return QStringLiteral("%1 h").arg(minuty / 60);
    return QStringLiteral("%1 h %2 min").arg(minuty / 60).arg(minuty % 60);
}

QString godzina(int minuta)
{
    return QStringLiteral("%1:%2")
        .arg(minuta % 1440 / 60, 2, 10, QLatin1Char('0'))
        .arg(minuta % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

class TestTerazFormularz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pasek_data();
    void pasek();
    void nastepna_minuta();
    void przestawiony_zegar();
    void nic_gdy_zminimalizowane();
    void linia_na_wykresie_data();
    void linia_na_wykresie();
    void wiersz_tabeli_data();
    void wiersz_tabeli();
    void zegar_systemowy();

private:
    QSpinBox *spin(const char *nazwa) const { return widzet<QSpinBox>(*formularz, nazwa); }
    void klik(const char *nazwa) { widzet<QPushButton>(*formularz, nazwa)->click(); }
    ZegarTeraz &zegar() const { return formularz->wykres().zegar_teraz(); }
    // The party of the tests, dated or not, with rows every `co_ile` minutes.
    void impreza(bool z_data, int co_ile = 1);
    QStringList linie_paska() const;
    QLineSeries *linia_teraz() const;

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
    QDateTime teraz;
};

void TestTerazFormularz::initTestCase()
{
    sprawdz_katalog(katalog);
    QVERIFY2(warszawa().isValid(), "the time zone data of Europe/Warsaw is not installed");
}

void TestTerazFormularz::init()
{
    nowa_impreza(formularz);
    teraz = chwila(0);
    zegar().ustaw_zegar([this] { return teraz; });
}

void TestTerazFormularz::cleanup()
{
    koniec_imprezy(formularz);
}

// A man of 70 kg without the BMI correction, 45 minutes of absorption: a
// litre of beer from 22:00 and 100 ml of vodka at 23:00 of day 1.
void TestTerazFormularz::impreza(bool z_data, int co_ile)
{
    widzet<QCheckBox>(*formularz, "checkBox_bmi")->setChecked(true);
    widzet<QComboBox>(*formularz, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    spin("spinBox_cz_wchl_godz")->setValue(0);
    spin("spinBox_cz_wchl_min")->setValue(45);
    spin("spinBox_co_ile")->setValue(co_ile);
    widzet<QComboBox>(*formularz, "comboBox_ilosc")->setCurrentIndex(0);
    widzet<QComboBox>(*formularz, "comboBox_zawartosc")->setCurrentIndex(0);
    struct
    {
        int godzina, ml;
        double procent;
        int minut;
    } const napoje[] = {{22, 1000, 5.6, 40}, {23, 100, 40, 10}};
    for (const auto &n : napoje) {
        spin("spinBox_ilosc")->setValue(n.ml);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(n.procent);
        spin("spinBox_dl_pic")->setValue(n.minut);
        spin("spinBox_czas_dzien")->setValue(1);
        spin("spinBox_czas_godz")->setValue(n.godzina);
        spin("spinBox_czas_min")->setValue(0);
        klik("pushButton_dodaj");
    }
    formularz->zmien_wieczor().kalendarz =
        z_data ? KalendarzWieczoru(dzien_1, warszawa()) : KalendarzWieczoru();
}

// The strip's whole answer: its tooltip where the strip is too narrow for
// it and shows shorter lines.
QStringList TestTerazFormularz::linie_paska() const
{
    const QLabel *pasek = widzet<QLabel>(*formularz, "label_odpowiedz");
    QString tekst = pasek->toolTip().isEmpty() ? QTextDocumentFragment::fromHtml(pasek->text()).toPlainText()
                                               : pasek->toolTip();
    // As read: without the invisible word joiners that keep a unit in one line.
    tekst.remove(QChar(0x2060));
    tekst.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return tekst.split(QLatin1Char('\n'));
}

QLineSeries *TestTerazFormularz::linia_teraz() const
{
    for (QAbstractSeries *s : widzet<QChartView>(*formularz, "chartView_wykres")->chart()->series())
        if (s->objectName() == QLatin1String("teraz"))
            return qobject_cast<QLineSeries *>(s);
    qFatal("no series teraz");
}

void TestTerazFormularz::pasek_data()
{
    QTest::addColumn<QString>("kiedy");
    QTest::newRow("przed pierwszym napojem") << QStringLiteral("przed");
    QTest::newRow("w trakcie") << QStringLiteral("w_trakcie");
    QTest::newRow("poniżej limitu") << QStringLiteral("ponizej");
    QTest::newRow("po wytrzeźwieniu") << QStringLiteral("po");
}

// The line the strip leads with, against the rows of the table of the
// same press; the run's own second line stays under it.
void TestTerazFormularz::pasek()
{
    QFETCH(QString, kiedy);
    impreza(true);
    formularz->show();
    // The table of the evening, pressed when no line of the present minute
    // marks a row, gives the key minutes.
    teraz = chwila(-3 * 1440);
    klik("pushButton_oblicz");
    const std::vector<Wiersz> wiersze = wiersze_tabeli(widzet<QTextBrowser>(*formularz, "textBrowser_wynik"));
    QVERIFY(!wiersze.empty());
    const int jazda = od_kiedy(wiersze, false);
    const int trzezwy = od_kiedy(wiersze, true);
    QVERIFY2(jazda > 1440 && trzezwy > jazda + 30 && trzezwy < 2 * 1440, qPrintable(godzina(trzezwy)));

    int minuta = 0;
    if (kiedy == QLatin1String("przed"))
        minuta = 19 * 60 + 50;
    else if (kiedy == QLatin1String("w_trakcie"))
        minuta = 1440 + 72;
    else if (kiedy == QLatin1String("ponizej"))
        minuta = jazda + 10;
    else
        minuta = trzezwy + 5;
    teraz = chwila(minuta, 30 * 1000);
    klik("pushButton_oblicz");
    const QStringList linie = linie_paska();
    QCOMPARE(linie.size(), 2);
    // In the window's opening size the strip keeps to two lines.
    const QLabel *etykieta = widzet<QLabel>(*formularz, "label_odpowiedz");
    QTextDocument uklad;
    uklad.setDefaultFont(etykieta->font());
    uklad.setDocumentMargin(0);
    uklad.setHtml(etykieta->text());
    uklad.setTextWidth(etykieta->contentsRect().width());
    QVERIFY2(uklad.size().height() <= 2 * QFontMetrics(etykieta->font()).lineSpacing() + 2,
             qPrintable(uklad.toPlainText()));
    // The run's second line under it; where the line of the present moment
    // says when the drinker is sober, only its peak.
    // Before the party, when driving is legal.
    const bool sam_szczyt = kiedy == QLatin1String("w_trakcie") || kiedy == QLatin1String("po");
    if (kiedy == QLatin1String("przed")) {
        QCOMPARE(linie[0], QStringLiteral("Impreza zaczyna się za 2 h 10 min"));
        QVERIFY2(
            linie[1].startsWith(QStringLiteral("Prowadzić możesz od: sobota, 2 stycznia, ") + godzina(jazda)),
            qPrintable(linie[1]));
        return;
    }
    QVERIFY2(linie[1].startsWith(sam_szczyt ? QStringLiteral("Najwyżej ") : QStringLiteral("Trzeźwy od: ")),
             qPrintable(linie[1]));
    if (kiedy == QLatin1String("po")) {
        QCOMPARE(linie[0], QStringLiteral("Trzeźwy od ") + godzina(trzezwy));
        return;
    }
    static const QRegularExpression w_trakcie(QStringLiteral(
        "^Teraz \\((\\d\\d:\\d\\d)\\): ok\\. (\\d+\\.\\d\\d) ‰ – nie prowadź\\. Poniżej limitu za "
        "(.+) \\(o (\\d\\d:\\d\\d)\\), trzeźwy za (.+)\\.$"));
    static const QRegularExpression ponizej(
        QStringLiteral("^Teraz: ok\\. (\\d+\\.\\d\\d) ‰ – poniżej limitu 0\\.2 ‰ \\(to szacunek, a nie "
                       "pozwolenie na jazdę\\)$"));
    const auto m = (kiedy == QLatin1String("w_trakcie") ? w_trakcie : ponizej).match(linie[0]);
    QVERIFY2(m.hasMatch(), qPrintable(linie[0]));
    const int numer_wartosci = kiedy == QLatin1String("w_trakcie") ? 2 : 1;
    // The table's three decimals, and the strip's two of the same value.
    QVERIFY2(qAbs(m.captured(numer_wartosci).toDouble() - wartosc_w(wiersze, minuta)) < 0.0051,
             qPrintable(linie[0]));
    if (kiedy == QLatin1String("w_trakcie")) {
        QCOMPARE(m.captured(1), QStringLiteral("01:12"));
        QCOMPARE(m.captured(3), trwanie(jazda - minuta));
        QCOMPARE(m.captured(4), godzina(jazda));
        QCOMPARE(m.captured(5), trwanie(trzezwy - minuta));
    } else {
        QVERIFY(m.captured(1).toDouble() > 0);
    }
}

// The next minute comes without a press: the timer set to it wakes the
// strip and the chart, and is set to the whole minute after.
void TestTerazFormularz::nastepna_minuta()
{
    impreza(true);
    teraz = chwila(1440 + 72, 59 * 1000 + 800);
    formularz->show();
    widzet<QTabWidget>(*formularz, "tabWidget_2")
        ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    klik("pushButton_oblicz");
    QVERIFY2(linie_paska()[0].startsWith(QStringLiteral("Teraz (01:12)")), qPrintable(linie_paska()[0]));
    QCOMPARE(linia_teraz()->at(0).x(), 1440.0 + 72);
    QVERIFY(zegar().dziala());
    // Set when the window was shown, to the next whole minute.
    QCOMPARE(zegar().do_nastepnego(), 200);

    teraz = chwila(1440 + 73);
    QTRY_VERIFY2_WITH_TIMEOUT(linie_paska()[0].startsWith(QStringLiteral("Teraz (01:13)")),
                              qPrintable(linie_paska()[0]), 1500);
    QCOMPARE(linia_teraz()->at(0).x(), 1440.0 + 73);
    QCOMPARE(zegar().do_nastepnego(), 60000);
}

// A clock set back or forward is shown at once, and the timer is set anew
// from it: the kernel's notice of the set calls the same update.
void TestTerazFormularz::przestawiony_zegar()
{
    impreza(true);
    formularz->show();
    teraz = chwila(1440 + 72, 10 * 1000);
    klik("pushButton_oblicz");
    QVERIFY2(linie_paska()[0].startsWith(QStringLiteral("Teraz (01:12)")), qPrintable(linie_paska()[0]));
    teraz = chwila(1440 + 2, 25 * 1000);
    zegar().odswiez();
    QVERIFY2(linie_paska()[0].startsWith(QStringLiteral("Teraz (00:02)")), qPrintable(linie_paska()[0]));
    QCOMPARE(zegar().do_nastepnego(), 35000);
}

// Minimised, the window does no work: no timer, no update however the
// clock moves; brought back, it shows the minute at once and sets the timer.
void TestTerazFormularz::nic_gdy_zminimalizowane()
{
    impreza(true);
    formularz->show();
    teraz = chwila(1440 + 72, 10 * 1000);
    klik("pushButton_oblicz");
    const QString przed = linie_paska()[0];
    QVERIFY2(przed.startsWith(QStringLiteral("Teraz (01:12)")), qPrintable(przed));

    formularz->showMinimized();
    QVERIFY(!zegar().dziala());
    QCOMPARE(zegar().do_nastepnego(), -1);
    teraz = chwila(1440 + 80);
    zegar().odswiez();
    QTest::qWait(100);
    QCOMPARE(linie_paska()[0], przed);
    QCOMPARE(zegar().do_nastepnego(), -1);

    formularz->showNormal();
    QVERIFY(zegar().dziala());
    QVERIFY2(linie_paska()[0].startsWith(QStringLiteral("Teraz (01:20)")), qPrintable(linie_paska()[0]));
    QCOMPARE(zegar().do_nastepnego(), 60000);

    formularz->hide();
    QCOMPARE(zegar().do_nastepnego(), -1);
}

void TestTerazFormularz::linia_na_wykresie_data()
{
    QTest::addColumn<bool>("z_data");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<bool>("widoczna");
    QTest::newRow("w trakcie") << true << 1440 + 72 << true;
    QTest::newRow("przed pierwszym napojem, w zakresie") << true << 22 * 60 - 1 << true;
    QTest::newRow("dzień wcześniej") << true << 12 * 60 - 1440 << false;
    QTest::newRow("dwa dni później") << true << 3 * 1440 << false;
    QTest::newRow("bez daty") << false << 1440 + 72 << false;
}

void TestTerazFormularz::linia_na_wykresie()
{
    QFETCH(bool, z_data);
    QFETCH(int, minuta);
    QFETCH(bool, widoczna);
    impreza(z_data);
    formularz->show();
    widzet<QTabWidget>(*formularz, "tabWidget_2")
        ->setCurrentWidget(widzet<QWidget>(*formularz, "tab_wykres"));
    teraz = chwila(minuta, 10 * 1000);
    klik("pushButton_oblicz");
    QLineSeries *linia = linia_teraz();
    QCOMPARE(linia->isVisible(), widoczna);
    if (!widoczna)
        return;
    QCOMPARE(linia->count(), 2);
    QCOMPARE(linia->at(0).x(), double(minuta));
    QCOMPARE(linia->at(1).x(), double(minuta));
    QCOMPARE(linia->at(0).y(), 0.0);
    QVERIFY(linia->at(1).y() > 0);
}

void TestTerazFormularz::wiersz_tabeli_data()
{
    QTest::addColumn<bool>("z_data");
    QTest::addColumn<int>("co_ile");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<int>("oznaczony");  // the minute of the marked row, -1 for none
    QTest::newRow("co minutę") << true << 1 << 1440 + 72 << 1440 + 72;
    QTest::newRow("co 5 minut") << true << 5 << 1440 + 72 << 1440 + 70;
    QTest::newRow("przed pierwszym napojem") << true << 5 << 21 * 60 << -1;
    QTest::newRow("bez daty") << false << 5 << 1440 + 72 << -1;
    QTest::newRow("ostatni wiersz") << true << 5 << ostatni_wiersz << ostatni_wiersz;
}

// The row whose interval holds the minute of the press is marked, and only
// it; the table is still the one the clipboard, CSV and PDF take, the last
// row marked or not.
void TestTerazFormularz::wiersz_tabeli()
{
    QFETCH(bool, z_data);
    QFETCH(int, co_ile);
    QFETCH(int, minuta);
    QFETCH(int, oznaczony);
    impreza(z_data, co_ile);
    formularz->show();
    auto *widok = widzet<QTextBrowser>(*formularz, "textBrowser_wynik");
    if (minuta == ostatni_wiersz) {
        teraz = chwila(-3 * 1440);
        klik("pushButton_oblicz");
        minuta = oznaczony = wiersze_tabeli(widok).back().minuta;
    }
    teraz = chwila(minuta, 30 * 1000);
    klik("pushButton_oblicz");
    const std::vector<Wiersz> wiersze = wiersze_tabeli(widok);
    QVERIFY(wiersze.size() > 10);
    QList<int> oznaczone;
    for (const Wiersz &w : wiersze)
        if (w.teraz)
            oznaczone << w.minuta;
    QCOMPARE(oznaczone, oznaczony < 0 ? QList<int>() : QList<int>{oznaczony});
    QCOMPARE(formularz->eksport().wiersze_tabeli().size(), qsizetype(wiersze.size()));
}

// The program's own clock, the system's: run under faketime at the moment
// WYLICZAK_TERAZ names (ISO 8601, the wall clock of the zone in TZ), the
// strip shows that moment's minute.
void TestTerazFormularz::zegar_systemowy()
{
    const QString ustawiony = qEnvironmentVariable("WYLICZAK_TERAZ");
    if (ustawiony.isEmpty())
        QSKIP("run under faketime with WYLICZAK_TERAZ");
    const QDateTime oczekiwany = QDateTime::fromString(ustawiony, Qt::ISODate);
    QVERIFY2(oczekiwany.isValid(), qPrintable(ustawiony));
    QVERIFY2(qAbs(QDateTime::currentDateTime().secsTo(oczekiwany)) < 50,
             "the system clock is not the one faketime was given");
    // The form's own clock, not the test's.
    zegar().ustaw_zegar(czas_systemowy);
    impreza(true);
    formularz->zmien_wieczor().kalendarz = KalendarzWieczoru(oczekiwany.date().addDays(-1));
    formularz->show();
    klik("pushButton_oblicz");
    const QString linia = linie_paska()[0];
    QVERIFY2(linia.startsWith(
                 QStringLiteral("Teraz (%1)").arg(oczekiwany.time().toString(QStringLiteral("hh:mm")))),
             qPrintable(linia));
}

QTEST_MAIN(TestTerazFormularz)
#include "tst_teraz_formularz.moc"
