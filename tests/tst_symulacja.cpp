/*
 * Tests a minute-by-minute simulation of alcohol in the body at two levels: the engine called
 * directly, and the same engine reached through the widgets, result table and progress bar of
 * Form1. Engine tests turn a list of drinks into Napoje, derive parameters with parametry() and
 * collect rows and result with uruchom(). Expected values come from worked tables, from a plain
 * reference loop that must agree bit for bit, and from rules about when a run has to stop. The
 * form tests share one Form1; its evening is emptied after each test, but widget settings persist,
 * so a test sets the ones it depends on.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "form/form1.h"
#include "form/raport_form1.h"
#include "formularz_testowy.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "model/symulacja.h"

// The extreme corners of the form must end within seconds; instrumented
// builds run several times slower.
#ifdef WYLICZAK_SANITIZE
constexpr qint64 limit_czasu_ms = 40000;
#else
constexpr qint64 limit_czasu_ms = 10000;
#endif

namespace {

// Drinks for the engine alone, with the party's start and end.
class Napoje
{
public:
    // Keeps its own list, so the pointer from lista() is good only while this object lives. The
    // list should not be empty: the start would stay at 1e9 and the end at 0, which puts the
    // party's end before its start.
    explicit Napoje(const std::vector<Porcja> &porcje) : napoje(porcje)
    {
        for (const Porcja &p : porcje) {
            pierwsza = std::min(pierwsza, p.poczatek);
            // A drink is fully absorbed one absorption time after its last sip. For the beer
            // example that is 0 + 45 + 45 = minute 90.
            ostatnia = std::max(ostatnia, p.poczatek + p.dl_picia + p.czas_wchlaniania);
        }
    }
    const ZapisNapoju *lista() const { return napoje.data(); }
    int ile() const { return int(napoje.size()); }
    const std::vector<ZapisNapoju> &wszystkie() const { return napoje; }
    float pierwsza = 1e9f;  // start of the party
    float ostatnia = 0;     // end of absorption

private:
    std::vector<ZapisNapoju> napoje;
};

}  // namespace

// The macro has to stand at global scope, which is why the unnamed namespace is closed and
// reopened around it. With Porcja declared, Qt also accepts std::vector<Porcja> as a test data
// column.
Q_DECLARE_METATYPE(Porcja)

namespace {

// One output row: the minute, the grams in the body at the end of that minute's pass, and those
// grams divided by the water mass.
struct Wiersz
{
    float czas;
    float gramy;
    float stezenie;
};

struct Przebieg
{
    std::vector<Wiersz> wiersze;
    WynikSymulacji wynik;
};

// Runs the engine once. With pisz false the callback stays empty, which is the quiet mode: no rows
// are collected and only the result is filled in. The callback holds a reference to the local
// przebieg, which is sound because the engine is done with it before this function returns.
Przebieg uruchom(const Napoje &napoje, const ParametrySymulacji &p, bool pisz)
{
    Przebieg przebieg;
    WierszSymulacji wiersz;
    if (pisz) {
        wiersz = [&przebieg](float czas, float gramy, float stezenie) {
            przebieg.wiersze.push_back({czas, gramy, stezenie});
            return true;
        };
    }
    przebieg.wynik = symuluj_napoje(napoje.lista(), napoje.ile(), p, wiersz);
    return przebieg;
}

// The plain loop: every pass visits every drink in list order.
Przebieg wzorzec(const std::vector<ZapisNapoju> &lista, const ParametrySymulacji &p, bool pisz)
{
    std::vector<float> wchloniete(lista.size(), 0.0f);
    std::vector<char> wchloniety(lista.size(), 'n');
    Przebieg przebieg;
    // A quiet run judges each minute as an output minute, so it can end at the first clear one
    // instead of waiting for a multiple of co_ile_minut.
    const int co_ile = pisz ? p.co_ile_minut : 1;
    float t = p.poczatek;
    float gramy = 0;
    float szczyt = 0;  // over every minute, output or not
    bool koniec = false;
    do {
        for (std::size_t k = 0; k < lista.size(); ++k) {
            const ZapisNapoju *n = &lista[k];
            // The comparison is strict, so a drink contributes nothing in the pass of its own
            // starting minute. Once marked 't' it is skipped for the rest of the run.
            if (!(t > n->poczatek && wchloniety[k] == 'n'))
                continue;
            const double f = n->poczatek, g = n->dl_picia, h = n->czas_wchlaniania;
            double s;
            // The share s is a trapezoid over time: it rises by one a minute, stays flat at the
            // shorter of the two durations, then falls to zero at f + g + h. The two branches
            // differ only in which duration ends the rise. With equal durations, as for the beer,
            // the flat part is the single minute 45.
            if (g > h)
                s = t < f + h ? t - f : (t > f + g ? f + g + h - t : h);
            else
                s = t < f + g ? t - f : (t > f + h ? f + g + h - t : g);
            // For whole-minute times the shares add up to g * h, so this factor spreads exactly
            // the drink's volume. For the beer, 1 + ... + 45 + ... + 1 = 2025 = 45 * 45, and the
            // fastest minute takes 500 / 2025 * 45, about 11.1 ml.
            double tempo = n->ilosc / (g * h) * s;
            // Rounding can leave the absorbed sum a hair below the volume, so the drink is still
            // marked 'n' after f + g + h, where its share turns negative. Without this clamp
            // alcohol would be taken back out of the body.
            if (tempo < 0)
                tempo = 0;
            // Millilitres of drink become grams of alcohol through the density 0.79 and the
            // percentage. At its peak the beer adds about 11.1 * 0.79 * 5.6 / 100 = 0.49 g a
            // minute.
            gramy = float(gramy + tempo * double(0.79f) * n->zawartosc / 100.0);
            const double w = wchloniete[k] + tempo;
            // A drink of 0 ml has a rate of 0 and meets this condition in its first pass, so it is
            // closed without adding anything.
            if (w >= n->ilosc)
                wchloniety[k] = 't';
            wchloniete[k] = float(w);
        }
        // Elimination follows absorption within the same minute. The variable model is a fixed 5.8
        // g per hour below 5.8 g and a saturating rate above it. With a maximum of 10 the two
        // meet, as 10 * 5.8 / (5.8 + 4.2) = 5.8; with another maximum the rate jumps at that
        // threshold.
        if (p.stala_szybkosc)
            gramy = float(gramy - double(p.szybkosc_usuwania) / 60.0);
        else if (gramy < 5.8)
            gramy = float(gramy - 0.09666666666666666);
        else
            gramy = float(gramy - p.maks_g_na_godz * double(gramy) / (double(gramy) + 4.2) / 60.0);
        // The body cannot go below zero. The clamp also makes the exact test gramy == 0 further
        // down reachable, since subtraction alone would step past zero.
        if (gramy < 0)
            gramy = 0;
        szczyt = std::max(szczyt, float(double(gramy) / p.masa_wody));
        // Output minutes are counted from the start of the party, not from midnight, so the first
        // pass is always one.
        const bool wyjscie = int(t - p.poczatek) % co_ile == 0;
        if (pisz && wyjscie)
            przebieg.wiersze.push_back({t, gramy, float(double(gramy) / p.masa_wody)});
        // The run may end only on an output minute, so that a table closes with a clear row. In
        // the beer example with the constant rate and 20-minute rows, minute 220 still shows
        // 0.019, so the run goes on to 240 although the body clears in between.
        if (t > p.koniec && gramy == 0 && wyjscie)
            koniec = true;
        t = float(t + 1.0f);
    } while (t < p.koniec || !koniec);
    // t has already been advanced, so the reported time is one minute past the last one simulated:
    // 241 after a last row at 240.
    przebieg.wynik = {t, gramy, KoniecSymulacji::trzezwosc, szczyt};
    return przebieg;
}

// Compares bits because QCOMPARE on floats allows a relative difference. This is stricter than ==
// as well, since 0.0 and -0.0 count as different.
bool ten_sam(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Standard parameters for a list of drinks. 5.88 g per hour in a water mass of 49 is 0.12 per
// mille per hour, or 0.002 a minute. The start, end and bound come from the drinks, so a test that
// needs other values overrides the fields afterwards.
ParametrySymulacji parametry(const Napoje &napoje, bool stala, int co_ile)
{
    ParametrySymulacji p;
    p.masa_wody = 49.0f;
    p.szybkosc_usuwania = 5.88f;
    p.stala_szybkosc = stala;
    p.maks_g_na_godz = 10;
    p.co_ile_minut = co_ile;
    p.poczatek = napoje.pierwsza;
    p.koniec = napoje.ostatnia;
    p.granica = granica_symulacji(napoje.ostatnia);
    return p;
}

// The beer of the worked example: 500 ml at 5.6 %, from minute 0, drunk and
// absorbed over 45 minutes each.
const std::vector<Porcja> piwo{{500, 5.6f, 0, 45, 45}};

struct Oczekiwany
{
    int minuta;
    double promile;
};

}  // namespace

Q_DECLARE_METATYPE(Oczekiwany)

namespace {

// Rows 20 minutes apart for the constant rate. Once absorption is over at 90, each step drops by
// 20 * 0.002 = 0.040, as from 0.259 to 0.219, until the first zero row ends the run.
const QList<Oczekiwany> przyklad_stala{{0, 0.000},   {20, 0.015},  {40, 0.111},  {60, 0.242},  {80, 0.289},
                                       {100, 0.259}, {120, 0.219}, {140, 0.179}, {160, 0.139}, {180, 0.099},
                                       {200, 0.059}, {220, 0.019}, {240, 0.000}};
const QList<Oczekiwany> przyklad_zmienna{{0, 0.000},   {20, 0.015},  {40, 0.112},  {60, 0.237},
                                         {80, 0.273},  {100, 0.232}, {120, 0.184}, {140, 0.139},
                                         {160, 0.099}, {180, 0.059}, {200, 0.020}, {220, 0.000}};

// Varied lists, in an order that is not the order of their starts.
std::vector<Porcja> losowe(unsigned ziarno, int ile, int rozrzut_startow, int od_ml, int do_ml,
                           std::vector<float> zawartosci, int maks_picia, int maks_wchlaniania)
{
    std::mt19937 los(ziarno);
    auto z = [&los](int a, int b) { return std::uniform_int_distribution<int>(a, b)(los); };
    std::vector<Porcja> porcje;
    for (int i = 0; i < ile; ++i) {
        // The values inside the braces are evaluated from left to right, so the random draws
        // happen in a defined order. Reordering them would change the generated lists.
        porcje.push_back({z(od_ml, do_ml), zawartosci[std::size_t(z(0, int(zawartosci.size()) - 1))],
                          float(z(0, rozrzut_startow)), float(z(30, maks_wchlaniania)), z(1, maks_picia)});
    }
    return porcje;
}

// Eight drinks with stretches in which nothing is being absorbed. Starts are at least 600 minutes
// apart while a drink is active for at most 60 + 120 = 180, leaving 420 idle minutes or more.
std::vector<Porcja> z_przerwami(unsigned ziarno)
{
    std::mt19937 los(ziarno);
    auto z = [&los](int a, int b) { return std::uniform_int_distribution<int>(a, b)(los); };
    std::vector<Porcja> porcje;
    int start = 300;
    for (int i = 0; i < 8; ++i) {
        porcje.push_back({z(100, 700), 12.0f, float(start), float(z(30, 120)), z(5, 60)});
        start += z(600, 1500);
    }
    // Puts the list out of time order, so the engine cannot rely on drinks arriving sorted by
    // start.
    std::swap(porcje[1], porcje[6]);
    return porcje;
}

struct WierszWidoku
{
    QString godzina;
    double promile;
};

// Reads the table back from the text shown to the user. A row is recognised as a clock time
// followed by a number with exactly three decimals at least, so headings and notes without that
// pair are passed over; a changed number format would make the list come back empty.
QList<WierszWidoku> wiersze_widoku(const QTextBrowser *widok)
{
    QList<WierszWidoku> wiersze;
    static const QRegularExpression wzor(QStringLiteral("(\\d\\d:\\d\\d)\\s+(\\d+\\.\\d{3})"));
    auto it = wzor.globalMatch(widok->toPlainText());
    while (it.hasNext()) {
        const auto m = it.next();
        wiersze.append({m.captured(1), m.captured(2).toDouble()});
    }
    return wiersze;
}

// Clock text for a minute counted from the start of day 1, with the day dropped: 1530 % 1440 = 90
// gives 01:30. Expects a minute that is not negative.
QString zegar(int minuta)
{
    const int w_dniu = minuta % 1440;
    return QStringLiteral("%1:%2")
        .arg(w_dniu / 60, 2, 10, QLatin1Char('0'))
        .arg(w_dniu % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data fills a
// table first, and the slot of the same name without the suffix then runs once for each row of it.
class TestSymulacja : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sprawdz_katalog(katalog);
        formularz = std::make_unique<Form1>();
        bez_dat(*formularz);
    }
    void cleanupTestCase() { formularz.reset(); }
    // Runs after each data row, also when a check in it has failed, so no drinks leak into the
    // next one. The form can be used without a null check because no test runs if initTestCase()
    // fails.
    void cleanup() { formularz->zmien_wieczor().wyczysc(); }

    // The sum is (day - 1) * 1440 + hour * 60 + minute, without any clamping. Hour -1 with minute
    // 65 on day 2 is 1440 - 60 + 65 = 1445, and hour 24 runs on into the next day.
    void minuty_z_dnia_godziny_minuty_data()
    {
        QTest::addColumn<int>("dzien");
        QTest::addColumn<int>("godzina");
        QTest::addColumn<int>("minuta");
        QTest::addColumn<int>("oczekiwane");
        QTest::newRow("początek dnia 1") << 1 << 0 << 0 << 0;
        QTest::newRow("dzień 2, 1:30") << 2 << 1 << 30 << 1530;
        QTest::newRow("godzina 24 to północ") << 1 << 24 << 0 << 1440;
        QTest::newRow("godzina -1 i minuta 65") << 2 << -1 << 65 << 1445;
        QTest::newRow("dzień 99, 23:59") << 99 << 23 << 59 << 142559;
    }
    void minuty_z_dnia_godziny_minuty()
    {
        QFETCH(int, dzien);
        QFETCH(int, godzina);
        QFETCH(int, minuta);
        QFETCH(int, oczekiwane);
        QCOMPARE(czas_w_minutach(dzien, godzina, minuta), oczekiwane);
    }

    void przyklad_silnika_data()
    {
        QTest::addColumn<bool>("stala");
        QTest::addColumn<QList<Oczekiwany>>("oczekiwane");
        // The returned time is the minute after the first clear row, hence 240 + 1 and 220 + 1.
        QTest::addColumn<float>("zwraca");
        QTest::newRow("stała szybkość 0.12 promila na godzinę") << true << przyklad_stala << 241.0f;
        QTest::newRow("zmienna szybkość do 10 g na godzinę") << false << przyklad_zmienna << 221.0f;
    }
    void przyklad_silnika()
    {
        QFETCH(bool, stala);
        QFETCH(QList<Oczekiwany>, oczekiwane);
        QFETCH(float, zwraca);
        Napoje zestaw(piwo);
        const Przebieg p = uruchom(zestaw, parametry(zestaw, stala, 20), true);
        // Checked first because the loop below indexes the rows by the length of the expected
        // list.
        QCOMPARE(int(p.wiersze.size()), int(oczekiwane.size()));
        for (int i = 0; i < oczekiwane.size(); ++i) {
            QCOMPARE(p.wiersze[std::size_t(i)].czas, float(oczekiwane[i].minuta));
            QVERIFY2(qAbs(p.wiersze[std::size_t(i)].stezenie - oczekiwane[i].promile) <= 0.001,
                     qPrintable(QStringLiteral("minute %1: %2")
                                    .arg(oczekiwane[i].minuta)
                                    .arg(p.wiersze[std::size_t(i)].stezenie)));
        }
        QCOMPARE(p.wynik.czas, zwraca);
        QCOMPARE(p.wynik.gramy, 0.0f);
        QCOMPARE(p.wynik.koniec, KoniecSymulacji::trzezwosc);
        // The drinks are as they were: a second run gives the same.
        const Przebieg znowu = uruchom(zestaw, parametry(zestaw, stala, 20), true);
        QCOMPARE(znowu.wynik.czas, p.wynik.czas);
        QCOMPARE(znowu.wiersze.size(), p.wiersze.size());
    }

    // Uses the engine's table unchanged, so the form has to show the same numbers and return the
    // same time as the bare engine.
    void przyklad_w_widoku_data() { przyklad_silnika_data(); }
    void przyklad_w_widoku()
    {
        QFETCH(bool, stala);
        QFETCH(QList<Oczekiwany>, oczekiwane);
        QFETCH(float, zwraca);
        ListaProgramu lista(*formularz, piwo);
        auto *widok = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
        auto *pasek = formularz->findChild<QProgressBar *>("progressBar");
        formularz
            ->findChild<QRadioButton *>(stala ? "radioButton_stala_szybkosc" : "radioButton_zmienna_szybkosc")
            ->setChecked(true);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_maxg_na_godz")->setValue(10);
        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(20);
        model_z_formularza(*formularz, 49.0f, 5.88f);
        widok->clear();
        // valueChanged is emitted only on a real change. Starting from 50 makes the row at minute
        // 0 count as a move to 0; from an initial 0 that first signal would be missing.
        pasek->setValue(50);
        QSignalSpy ruchy(pasek, &QProgressBar::valueChanged);

        QCOMPARE(formularz->symuluj('n'), zwraca);

        const QList<WierszWidoku> wiersze = wiersze_widoku(widok);
        QCOMPARE(wiersze.size(), oczekiwane.size());
        for (int i = 0; i < oczekiwane.size(); ++i) {
            QCOMPARE(wiersze[i].godzina, zegar(oczekiwane[i].minuta));
            QVERIFY2(qAbs(wiersze[i].promile - oczekiwane[i].promile) <= 0.001,
                     qPrintable(wiersze[i].godzina));
        }
        QVERIFY(widok->toPlainText().contains(QStringLiteral("Dzień 1")));
        QVERIFY(!widok->toPlainText().contains(QStringLiteral("przerwano")));
        QCOMPARE(formularz->przebieg_tabeli().symulacja.czas, zwraca);
        QCOMPARE(formularz->przebieg_tabeli().symulacja.gramy, 0.0f);
        QCOMPARE(formularz->przebieg_tabeli().parametry.co_ile_minut, 20);
        // Rows at 0, 20, 40, 60 and 80 of an absorption ending at 90 move the
        // bar; later rows are beyond its range; the end sets it full.
        QList<int> wartosci;
        for (const QList<QVariant> &r : ruchy)
            wartosci.append(r.at(0).toInt());
        // Percentages of the 90 minutes, truncated: 20 / 90 gives 22, 40 / 90 gives 44, 60 / 90
        // gives 66 and 80 / 90 gives 88.
        QCOMPARE(wartosci, (QList<int>{0, 22, 44, 66, 88, 100}));

        QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
        QCOMPARE(formularz->wieczor().poczatek(), 0.0f);
        QCOMPARE(formularz->wieczor().koniec(), 90.0f);
    }

    void cichy_przebieg_formularza()
    {
        ListaProgramu lista(*formularz, piwo);
        widzet<QRadioButton>(*formularz, "radioButton_stala_szybkosc")->setChecked(true);
        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(20);
        auto *widok = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
        auto *pasek = formularz->findChild<QProgressBar *>("progressBar");
        model_z_formularza(*formularz, 49.0f, 5.88f);
        widok->clear();
        // Any start other than 100 will do: the single signal expected below is then the jump to
        // full at the end, and a quiet run that moved the bar minute by minute would add more.
        pasek->setValue(3);
        QSignalSpy ruchy(pasek, &QProgressBar::valueChanged);

        const float koniec = formularz->symuluj('c');

        Napoje zestaw(piwo);
        const Przebieg co_minute = uruchom(zestaw, parametry(zestaw, true, 1), true);
        // The form is set to 20-minute rows, but a quiet run has to ignore that and stop after the
        // first clear minute, just as an engine run with one-minute rows does.
        QCOMPARE(koniec, co_minute.wiersze.back().czas + 1);
        QVERIFY(widok->toPlainText().isEmpty());
        QCOMPARE(formularz->przebieg_tabeli().parametry.co_ile_minut, 1);
        QCOMPARE(ruchy.size(), 1);
        QCOMPARE(pasek->value(), 100);
    }

    // The bar shows t / L × 100 truncated: a row less than 1 % past the end
    // of absorption still sets it to 100 while the table is written; a row
    // further on is beyond the bar's range, so only the end of the run fills it.
    void pasek_za_koncem_wchlaniania_data()
    {
        QTest::addColumn<float>("wchlanianie");
        QTest::addColumn<int>("co_ile");
        QTest::addColumn<float>("pelny_w_minucie");
        QTest::addColumn<float>("zwraca");
        // The end of absorption is 45 + wchlanianie; the drink is too weak to
        // outrun the elimination, so the body is clear at every row.
        QTest::newRow("wiersz 0.5 % po końcu: 100 w tym wierszu") << 1945.0f << 20 << 2000.0f << 2001.0f;
        // Here L = 2000. The row at 2000 fills the bar but does not end the run, because the end
        // needs a minute strictly after L; the next row, 2020, does.
        QTest::newRow("wiersz w samym końcu: 100 w tym wierszu") << 1955.0f << 20 << 2000.0f << 2021.0f;
        // Here L = 1950. The row at 2000 gives 102, which QProgressBar ignores as out of range, so
        // the bar fills only when the run is over.
        QTest::newRow("wiersz 2.6 % po końcu: 100 dopiero na końcu") << 1905.0f << 100 << 2001.0f << 2001.0f;
    }
    void pasek_za_koncem_wchlaniania()
    {
        QFETCH(float, wchlanianie);
        QFETCH(int, co_ile);
        QFETCH(float, pelny_w_minucie);
        QFETCH(float, zwraca);
        // 50 ml at 5 % bring in about 0.001 g a minute at most, against 5.88 / 60 = 0.098 g
        // eliminated, so the timing depends on the rows alone.
        ListaProgramu lista(*formularz, {{50, 5.0f, 0, wchlanianie, 45}});
        widzet<QRadioButton>(*formularz, "radioButton_stala_szybkosc")->setChecked(true);
        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(co_ile);
        auto *widok = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
        auto *pasek = formularz->findChild<QProgressBar *>("progressBar");
        model_z_formularza(*formularz, 49.0f, 5.88f);
        widok->clear();
        pasek->setValue(0);
        // Stays at -1 if the bar never reaches 100, which no expected minute matches.
        float pelny = -1;
        const WypisywanieTabeli *wypisywanie = formularz->findChild<WypisywanieTabeli *>();
        QVERIFY(wypisywanie);
        const QMetaObject::Connection polaczenie =
            connect(pasek, &QProgressBar::valueChanged, this, [this, &pelny, wypisywanie](int wartosc) {
                // A row of the table, or the end of the run after it.
                if (wartosc == 100)
                    pelny = wypisywanie->wypisuje_tabele() ? wypisywanie->minuta()
                                                           : formularz->przebieg_tabeli().symulacja.czas;
            });

        const float koniec = formularz->symuluj('n');
        // The lambda refers to the local pelny, while the bar and this object outlive the test.
        // Left connected, a later test moving the bar to 100 would write to a variable that no
        // longer exists.
        disconnect(polaczenie);

        QCOMPARE(koniec, zwraca);
        QCOMPARE(pasek->value(), 100);
        QCOMPARE(pelny, pelny_w_minucie);
    }

    // With one-minute rows the last row is the first clear minute after the
    // end of absorption; with 300 it is the first clear multiple of 300.
    void odstep_wierszy_data()
    {
        QTest::addColumn<int>("co_ile");
        QTest::newRow("co minutę") << 1;
        QTest::newRow("co 300 minut") << 300;
    }
    void odstep_wierszy()
    {
        QFETCH(int, co_ile);
        Napoje zestaw(piwo);
        const Przebieg p = uruchom(zestaw, parametry(zestaw, true, co_ile), true);
        QVERIFY(p.wiersze.size() >= 2);
        for (std::size_t i = 0; i < p.wiersze.size(); ++i)
            QCOMPARE(p.wiersze[i].czas, float(i * std::size_t(co_ile)));
        const Wiersz &ostatni = p.wiersze.back();
        QVERIFY(ostatni.czas > zestaw.ostatnia);
        QCOMPARE(ostatni.gramy, 0.0f);
        // A clear row after the end of absorption should have ended the run, so all such rows
        // before the last must still hold alcohol.
        for (std::size_t i = 0; i + 1 < p.wiersze.size(); ++i) {
            if (p.wiersze[i].czas > zestaw.ostatnia)
                QVERIFY2(p.wiersze[i].gramy > 0, "an earlier clear row after the end of absorption");
        }
        QCOMPARE(p.wynik.czas, ostatni.czas + 1);
        if (co_ile == 1) {
            // Silent mode ends at the same minute.
            const Przebieg cichy = uruchom(zestaw, parametry(zestaw, true, 20), false);
            QCOMPARE(cichy.wynik.czas, p.wynik.czas);
        } else {
            // The beer is clear well before 300, so the table has just the rows 0 and 300, both
            // without alcohol.
            QCOMPARE(ostatni.czas, 300.0f);
            QCOMPARE(p.wiersze.front().gramy, 0.0f);
        }
    }

    // A drink starting at minute t absorbs nothing in that pass; from the next
    // one its share grows by a minute per pass.
    void napoj_zaczyna_wchlaniac_minute_po_starcie()
    {
        // 600 ml over 10 * 60 share-minutes is exactly 1 ml per share-minute, so the expected
        // grams are whole multiples of na_minute.
        Napoje zestaw({{600, 10.0f, 100, 60, 10}, {600, 10.0f, 105, 60, 10}});
        ParametrySymulacji p = parametry(zestaw, true, 1);
        p.szybkosc_usuwania = 0;
        p.masa_wody = 1;
        p.granica = 300;  // no elimination: the run ends at the bound
        const Przebieg przebieg = uruchom(zestaw, p, true);
        const double na_minute = 600.0 / (10 * 60) * double(0.79f) * 10 / 100;  // grams of one share-minute
        auto gramy = [&przebieg](int minuta) {
            // Rows are one minute apart and begin at minute 100, so the row of minute m has index
            // m - 100.
            return double(przebieg.wiersze[std::size_t(minuta - 100)].gramy);
        };
        QCOMPARE(gramy(100), 0.0);
        QVERIFY(qAbs(gramy(101) - na_minute) < 1e-6);
        // The shares 1 and 2 have been added by now, giving 3; by minute 105 it is 1 + 2 + 3 + 4 +
        // 5 = 15.
        QVERIFY(qAbs(gramy(102) - 3 * na_minute) < 1e-6);
        QVERIFY(qAbs(gramy(105) - 15 * na_minute) < 1e-5);
        // The second drink starts at 105: at 106 only the first has grown.
        QVERIFY(qAbs(gramy(106) - 21 * na_minute - 1 * na_minute) < 1e-5);
        // A run stopped by the bound reports that as its reason and returns the bound itself, not
        // the minute after it.
        QCOMPARE(przebieg.wynik.koniec, KoniecSymulacji::granica);
        QCOMPARE(przebieg.wynik.czas, 300.0f);
    }

    void zgodnosc_z_prosta_petla_data()
    {
        QTest::addColumn<std::vector<Porcja>>("porcje");
        QTest::addColumn<bool>("stala");
        QTest::addColumn<int>("co_ile");
        // Each list stresses a different shape: overlaps, idle gaps, drinking times of a few
        // minutes, absorption over days, no alcohol, many drinks. In the last one the 0 ml drink
        // still sets the end of absorption, at 20 + 15 + 45 = 80, although it adds nothing.
        const struct
        {
            const char *nazwa;
            std::vector<Porcja> porcje;
            int co_ile;
        } listy[] = {
            {"nakładające się", losowe(1, 12, 60, 50, 500, {5.0f, 12.0f, 40.0f}, 120, 180), 1},
            {"z przerwami między porcjami", z_przerwami(2), 7},
            {"małe kieliszki wódki", losowe(3, 40, 900, 20, 50, {40.0f}, 3, 30), 1},
            {"duże porcje długo wchłaniane", losowe(4, 3, 3000, 5000, 10000, {5.0f, 12.0f}, 2000, 5995), 60},
            {"z napojami bez alkoholu", losowe(5, 15, 600, 100, 1000, {0.0f, 0.0f, 5.6f}, 60, 90), 1},
            {"same napoje bez alkoholu", losowe(6, 5, 300, 100, 1000, {0.0f}, 60, 90), 1},
            {"99 napojów przez kilka dni", losowe(7, 99, 4 * 1440, 30, 700, {4.5f, 12.0f, 40.0f}, 90, 240),
             1},
            {"porcja 0 ml", {{330, 5.0f, 10, 45, 15}, {0, 5.0f, 20, 45, 15}, {82, 5.0f, 5, 45, 15}}, 1},
        };
        for (const auto &l : listy) {
            QTest::addRow("%s, stała szybkość", l.nazwa) << l.porcje << true << l.co_ile;
            QTest::addRow("%s, zmienna szybkość", l.nazwa) << l.porcje << false << l.co_ile;
        }
    }
    void zgodnosc_z_prosta_petla()
    {
        QFETCH(std::vector<Porcja>, porcje);
        QFETCH(bool, stala);
        QFETCH(int, co_ile);
        Napoje zestaw(porcje);
        ParametrySymulacji p = parametry(zestaw, stala, co_ile);
        p.masa_wody = 42.7f;
        p.szybkosc_usuwania = 0.15f * 42.7f;
        // With 8.5 the two branches of the variable rate disagree at 5.8 g, about 0.082 against
        // 0.097 g a minute, so falling on the wrong side of the threshold would show in the rows
        // that follow.
        p.maks_g_na_godz = 8.5;

        // In the quiet pass both row lists are empty, and the check rests on the final time, grams
        // and peak.
        for (bool pisz : {true, false}) {
            const Przebieg szybki = uruchom(zestaw, p, pisz);
            const Przebieg prosty = wzorzec(zestaw.wszystkie(), p, pisz);
            QCOMPARE(szybki.wiersze.size(), prosty.wiersze.size());
            for (std::size_t i = 0; i < prosty.wiersze.size(); ++i) {
                const Wiersz &a = szybki.wiersze[i];
                const Wiersz &b = prosty.wiersze[i];
                QVERIFY2(ten_sam(a.czas, b.czas) && ten_sam(a.gramy, b.gramy) &&
                             ten_sam(a.stezenie, b.stezenie),
                         qPrintable(QStringLiteral("row at minute %1: %2 g against %3 g")
                                        .arg(b.czas)
                                        .arg(double(a.gramy), 0, 'g', 9)
                                        .arg(double(b.gramy), 0, 'g', 9)));
            }
            QVERIFY(ten_sam(szybki.wynik.czas, prosty.wynik.czas));
            QVERIFY(ten_sam(szybki.wynik.gramy, prosty.wynik.gramy));
            // The reference loop knows no bound, so the comparison makes sense only if the engine
            // also stopped because the body was clear.
            QCOMPARE(szybki.wynik.koniec, KoniecSymulacji::trzezwosc);
            QVERIFY2(ten_sam(szybki.wynik.szczyt, prosty.wynik.szczyt),
                     qPrintable(QStringLiteral("peak %1 against %2")
                                    .arg(double(szybki.wynik.szczyt), 0, 'g', 9)
                                    .arg(double(prosty.wynik.szczyt), 0, 'g', 9)));
        }
    }

    void granica_czasu_data()
    {
        QTest::addColumn<float>("koniec");
        QTest::newRow("początek dnia 1") << 0.0f;
        QTest::newRow("najpóźniejszy koniec wchłaniania") << float(najpozniejszy_koniec_formularza);
        QTest::newRow("poza zakresem formularza") << 300000.5f;
        // 2e7 lies above 16777216, beyond which a float can no longer count single minutes. Such
        // an end must give koniec_zegara as the bound.
        QTest::newRow("poza zegarem") << 2e7f;
    }
    void granica_czasu()
    {
        QFETCH(float, koniec);
        const float granica = granica_symulacji(koniec);
        if (koniec + zapas_trzezwienia >= koniec_zegara) {
            QCOMPARE(granica, koniec_zegara);
            return;
        }
        QVERIFY(granica >= koniec + zapas_trzezwienia);
        QVERIFY(granica >= najpozniejszy_koniec_formularza + zapas_trzezwienia);
        QVERIFY(granica > float(czas_w_minutach(99, 23, 59)));
        // Together the checks pin the bound down: a whole number of days, late enough for both the
        // given end and the latest end of the form, and less than a day later than needed. An end
        // of 0 and the latest end of the form thus share one bound.
        QCOMPARE(std::fmod(double(granica), 1440.0), 0.0);
        QVERIFY(granica - 1440 <
                std::max(double(koniec), double(najpozniejszy_koniec_formularza)) + zapas_trzezwienia);
    }

    // The slowest corner of the form: 1 kg without the BMI correction, 0.05
    // promille per hour, two 10 l portions of pure alcohol late on day 99.
    void skrajne_dane_koncza_sie_data()
    {
        QTest::addColumn<bool>("stala");
        QTest::addColumn<char>("tryb");
        QTest::addColumn<int>("co_ile");
        QTest::addColumn<QString>("uwaga");
        const QString granica =
            QStringLiteral("Obliczenia przerwano: do końca dnia 135 organizm nie zdąży pozbyć się alkoholu.");
        const QString wiersze = QStringLiteral("Tabelę przerwano po 20000 wierszach");
        // From minute 142555 to the end of day 135, 194400, there are 51845 minutes. One-minute
        // rows hit the 20000-row limit first, while 20-minute rows, about 2600 of them, reach the
        // time bound first.
        for (bool stala : {true, false}) {
            const char *model = stala ? "stała szybkość" : "zmienna szybkość";
            QTest::addRow("%s, tabela co 20 minut", model) << stala << 'n' << 20 << granica;
            QTest::addRow("%s, tabela co minutę", model) << stala << 'n' << 1 << wiersze;
            QTest::addRow("%s, bez tabeli", model) << stala << 'c' << 20 << QString();
        }
    }
    void skrajne_dane_koncza_sie()
    {
        QFETCH(bool, stala);
        QFETCH(char, tryb);
        QFETCH(int, co_ile);
        QFETCH(QString, uwaga);
        const float start = float(czas_w_minutach(99, 23, 55));
        // Two portions of 10000 ml at 100 % are 15800 g of alcohol. Even at 8 g per hour only
        // about 6900 g could go in the 864 hours before the bound, so neither model can finish
        // clear.
        ListaProgramu lista(*formularz, {{10000, 100.0f, start, 5995, 2000},
                                         {10000, 100.0f, float(czas_w_minutach(99, 23, 59)), 5995, 2000}});
        formularz
            ->findChild<QRadioButton *>(stala ? "radioButton_stala_szybkosc" : "radioButton_zmienna_szybkosc")
            ->setChecked(true);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_maxg_na_godz")->setValue(8);
        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(co_ile);
        auto *widok = formularz->findChild<QTextBrowser *>("textBrowser_wynik");
        model_z_formularza(*formularz, 0.7f, 0.05f * 0.7f);
        widok->clear();

        QElapsedTimer stoper;
        stoper.start();
        const float koniec = formularz->symuluj(tryb);
        QVERIFY2(stoper.elapsed() < limit_czasu_ms, qPrintable(QString::number(stoper.elapsed())));

        // Cut off: alcohol is left in the body after the last minute simulated.
        QVERIFY(formularz->przebieg_tabeli().symulacja.gramy > 0);
        QVERIFY(koniec > float(czas_w_minutach(99, 23, 59)));

        const QString tekst = widok->toPlainText();
        if (uwaga.isEmpty()) {
            QVERIFY(tekst.isEmpty());
            QCOMPARE(koniec, granica_symulacji(formularz->wieczor().koniec()));
            return;
        }
        const int gdzie = tekst.indexOf(uwaga);
        // Position 0 fails too, not only a missing note, because table text has to come before it.
        QVERIFY2(gdzie > 0, qPrintable(tekst.right(300)));
        // The note comes after the rows written up to that point.
        const QList<WierszWidoku> wiersze = wiersze_widoku(widok);
        QVERIFY(!wiersze.isEmpty());
        QVERIFY(tekst.lastIndexOf(wiersze.back().godzina) < gdzie);
        QVERIFY(wiersze.back().promile > 0);
        if (co_ile == 1) {
            QCOMPARE(wiersze.size(), maks_wierszy_tabeli);
        } else {
            QCOMPARE(koniec, granica_symulacji(formularz->wieczor().koniec()));
            // The last row is the last output minute before the bound.
            const int ostatnia = int(start) + (int(koniec) - 1 - int(start)) / co_ile * co_ile;
            QCOMPARE(wiersze.back().godzina, zegar(ostatnia));
        }
    }

    // The same corner typed into the form and computed with "Oblicz", on
    // both pages: every press ends, and a cut-off table says so.
    void skrajne_dane_przez_przycisk_data()
    {
        QTest::addColumn<bool>("stala");
        QTest::addColumn<int>("strona");
        QTest::newRow("przebieg, stała szybkość") << true << 0;
        QTest::newRow("przebieg, zmienna szybkość") << false << 0;
        QTest::newRow("ile mogę wypić, stała szybkość") << true << 1;
        QTest::newRow("ile mogę wypić, zmienna szybkość") << false << 1;
    }
    void skrajne_dane_przez_przycisk()
    {
        QFETCH(bool, stala);
        QFETCH(int, strona);
        Form1 &f = *formularz;
        auto spin = [&f](const char *nazwa) { return widzet<QSpinBox>(f, nazwa); };
        auto klik = [&f](const char *nazwa) { widzet<QAbstractButton>(f, nazwa)->click(); };
        klik("pushButton_kasuj");
        widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(0);
        spin("spinBox_waga")->setValue(1);
        widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(true);
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_prom_na_godz")->setValue(0.05);
        f.findChild<QRadioButton *>(stala ? "radioButton_stala_szybkosc" : "radioButton_zmienna_szybkosc")
            ->setChecked(true);
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_maxg_na_godz")->setValue(8);
        spin("spinBox_co_ile")->setValue(20);
        widzet<QComboBox>(f, "comboBox_ilosc")->setCurrentIndex(0);
        widzet<QComboBox>(f, "comboBox_zawartosc")->setCurrentIndex(0);
        widzet<QComboBox>(f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
        spin("spinBox_ilosc")->setValue(10000);
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(100);
        spin("spinBox_dl_pic")->setValue(2000);
        // 99 hours and 55 minutes are the 5995 minutes of absorption used in the test above.
        spin("spinBox_cz_wchl_godz")->setValue(99);
        spin("spinBox_cz_wchl_min")->setValue(55);
        auto *widok = f.findChild<QTextBrowser *>("textBrowser_wynik");

        QElapsedTimer stoper;
        if (strona == 0) {
            spin("spinBox_czas_godz")->setValue(23);
            spin("spinBox_czas_min")->setValue(55);
            spin("spinBox_czas_dzien")->setValue(99);
            klik("pushButton_dodaj");
            klik("pushButton_dodaj");
            QCOMPARE(formularz->wieczor().liczba_napojow(), 2);
            // The clock starts just before the press, so filling in the form does not count
            // towards the limit.
            stoper.start();
            klik("pushButton_oblicz");
            QVERIFY2(widok->toPlainText().contains(QStringLiteral(
                         "Obliczenia przerwano: do końca dnia 135 organizm nie zdąży pozbyć się alkoholu.")),
                     qPrintable(widok->toPlainText().right(400)));
        } else {
            // Sober by the last minute the form can hold, from day 1.
            ustaw_start_formularza(f, 1, 0, 0);
            spin("spinBox_czas_godz_2")->setValue(23);
            spin("spinBox_czas_min_2")->setValue(59);
            spin("spinBox_czas_dzien_2")->setValue(99);
            widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
            stoper.start();
            klik("pushButton_oblicz");
            // An answer and its table, whatever the answer is.
            QVERIFY2(widok->toPlainText().contains(
                         QStringLiteral("Rozkład alkoholu w czasie wygląda następująco:")),
                     qPrintable(widok->toPlainText().left(300)));
            // The answer's own table ends within the form's time range.
            QVERIFY(!widok->toPlainText().contains(QStringLiteral("przerwano")));
            // A trial cut off at the time bound does not fit: with the constant
            // rate not even a quarter clears in time. The variable model
            // would clear a quarter well before its bound, but at thousands
            // of per mille, so the level is what it names.
            const QString odpowiedz = QStringLiteral("Nie możesz już nic wypić");
            const QString zagrozenie = QStringLiteral("Już ćwierć porcji podniosłaby stężenie alkoholu");
            QVERIFY2(widok->toPlainText().startsWith(odpowiedz), qPrintable(widok->toPlainText().left(200)));
            QCOMPARE(widok->toPlainText().contains(zagrozenie), !stala);
            // Runs what the evening holds after the answer once more, quietly; it must be clear by
            // the target time entered above.
            QVERIFY(f.symuluj('c') <= float(czas_w_minutach(99, 23, 59)));
        }
        QVERIFY2(stoper.elapsed() < limit_czasu_ms, qPrintable(QString::number(stoper.elapsed())));
        // The form is shared and cleanup() empties only the evening, so the page and the BMI box
        // are put back here.
        widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(0);
        widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(false);
        klik("pushButton_kasuj");
    }

private:
    static void ustaw_start_formularza(Form1 &f, int dzien, int godzina, int minuta)
    {
        widzet<QSpinBox>(f, "spinBox_czas_godz")->setValue(godzina);
        widzet<QSpinBox>(f, "spinBox_czas_min")->setValue(minuta);
        widzet<QSpinBox>(f, "spinBox_czas_dzien")->setValue(dzien);
    }

    // Declared before the form, so it is destroyed after it even if cleanupTestCase() has not
    // released the form.
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

// The generated moc code has to be included at the end because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestSymulacja)
#include "tst_symulacja.moc"
