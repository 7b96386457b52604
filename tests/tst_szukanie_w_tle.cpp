// The allowance's search while the window goes on: the same answer as the
// search on the calling thread, the event loop running meanwhile, and
// "Przerwij" or closing the window stopping it with the list as it was.

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include "form/form1.h"
#include "form/pasek_postepu.h"
#include "impreza_testowa.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/tabela_napojow.h"

namespace {

// A question of the form: the drink and its times, the evening so far of
// `wypite` half-litres of beer of two hours each from the start.
struct Pytanie
{
    int wypite = 0;
    int ilosc = 500;
    double zawartosc = 5.6;
    int dl_picia = 45;
    int wchlanianie = 45;
    int start = 18 * 60;
    int cel = 24 * 60 + 8 * 60;
    double smiertelne = 4.0;
};

// The longest search the form can ask for: a week of absorption for each of
// nearly a hundred portions of a day each, sober by day 99.
Pytanie najdluzsze()
{
    Pytanie p;
    p.ilosc = 100;
    p.zawartosc = 40;
    p.dl_picia = 1400;
    p.wchlanianie = 99 * 60 + 59;
    p.cel = czas_w_minutach(99, 8, 0);
    p.smiertelne = 20;
    return p;
}

void ustaw_czas(Form1 &f, const char *d, const char *g, const char *m, int minuty)
{
    const PolaCzasu pola = rozloz_minuty(minuty, 99);
    widzet<QSpinBox>(f, g)->setValue(pola.godzina);
    widzet<QSpinBox>(f, m)->setValue(pola.minuta);
    widzet<QSpinBox>(f, d)->setValue(pola.dzien);
}

void ustaw_napoj(Form1 &f, int ilosc, double zawartosc, int dl_picia, int wchlanianie)
{
    widzet<QComboBox>(f, "comboBox_ilosc")->setCurrentIndex(0);
    widzet<QSpinBox>(f, "spinBox_ilosc")->setValue(ilosc);
    widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(zawartosc);
    widzet<QSpinBox>(f, "spinBox_dl_pic")->setValue(dl_picia);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_godz")->setValue(wchlanianie / 60);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_min")->setValue(wchlanianie % 60);
}

// The form filled with the question, the drinks so far added with "Dodaj",
// on the allowance's page.
void wypelnij(Form1 &f, const Pytanie &p)
{
    widzet<QSpinBox>(f, "spinBox_co_ile")->setValue(20);
    widzet<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->setValue(p.smiertelne);
    ustaw_czas(f, "spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min", p.start);
    ustaw_napoj(f, 500, 5.6, 120, 45);
    for (int k = 0; k < p.wypite; ++k)
        widzet<QPushButton>(f, "pushButton_dodaj")->click();
    QCOMPARE(f.wieczor().liczba_napojow(), p.wypite);
    ustaw_napoj(f, p.ilosc, p.zawartosc, p.dl_picia, p.wchlanianie);
    ustaw_czas(f, "spinBox_czas_dzien_2", "spinBox_czas_godz_2", "spinBox_czas_min_2", p.cel);
    widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
}

int minuta_startu(const Form1 &f)
{
    return czas_w_minutach(widzet<QSpinBox>(f, "spinBox_czas_dzien")->value(),
                           widzet<QSpinBox>(f, "spinBox_czas_godz")->value(),
                           widzet<QSpinBox>(f, "spinBox_czas_min")->value());
}

// The search on this thread, after the drinks so far from the start given,
// for the drinker of the press made.
OdpowiedzOIlosc odpowiedz_wprost(Form1 &f, const Pytanie &p, const std::vector<ZapisNapoju> &wypite,
                                 int start)
{
    PytanieOIlosc pytanie;
    pytanie.wypite = wypite;
    pytanie.start = start;
    pytanie.objetosc = p.ilosc;
    pytanie.zawartosc = static_cast<float>(p.zawartosc);
    pytanie.czas_wchlaniania = static_cast<float>(p.wchlanianie);
    pytanie.dl_picia = p.dl_picia;
    pytanie.przerwa = widzet<QSpinBox>(f, "spinBox_czas_kieliszki")->value();
    pytanie.cel = p.cel;
    pytanie.smiertelne = p.smiertelne;
    pytanie.cialo = f.wieczor().parametry(1);
    return ile_mozna_wypic(pytanie);
}

QString tekst_wyniku(const Form1 &f)
{
    return widzet<QTextBrowser>(f, "textBrowser_wynik")->toPlainText();
}

}  // namespace

Q_DECLARE_METATYPE(Pytanie)

class TestSzukanieWTle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ta_sama_odpowiedz_data();
    void ta_sama_odpowiedz();
    void przerwanie_data();
    void przerwanie();

private:
    KatalogTestowy katalog;
    std::unique_ptr<Form1> okno;
};

void TestSzukanieWTle::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestSzukanieWTle::init()
{
    nowa_impreza(okno);
}

void TestSzukanieWTle::cleanup()
{
    koniec_imprezy(okno);
}

void TestSzukanieWTle::ta_sama_odpowiedz_data()
{
    QTest::addColumn<Pytanie>("pytanie");
    Pytanie piwo;
    QTest::newRow("piwo do rana") << piwo;
    Pytanie wodka;
    wodka.ilosc = 50;
    wodka.zawartosc = 40;
    wodka.dl_picia = 1;
    wodka.cel = czas_w_minutach(10, 8, 0);
    wodka.smiertelne = 20;
    QTest::newRow("kieliszki do dnia 10") << wodka;
    Pytanie po_piwach = wodka;
    po_piwach.wypite = 12;
    QTest::newRow("kieliszki po piwach") << po_piwach;
    QTest::newRow("najdluzsze szukanie") << najdluzsze();
}

// Whatever thread the search runs on, the press puts on the list the portions
// the search gives on this one, after the drinks so far, and a second press
// writes the same results.
void TestSzukanieWTle::ta_sama_odpowiedz()
{
    QFETCH(Pytanie, pytanie);
    wypelnij(*okno, pytanie);
    const std::vector<ZapisNapoju> przed = okno->wieczor().napoje();
    const int start = minuta_startu(*okno);

    widzet<QPushButton>(*okno, "pushButton_oblicz")->click();
    const OdpowiedzOIlosc wprost = odpowiedz_wprost(*okno, pytanie, przed, start);
    QVERIFY(!wprost.porcje.empty());
    std::vector<ZapisNapoju> oczekiwane = przed;
    oczekiwane.insert(oczekiwane.end(), wprost.porcje.begin(), wprost.porcje.end());
    QCOMPARE(okno->wieczor().napoje(), oczekiwane);
    const QString wynik = tekst_wyniku(*okno);
    QVERIFY(wynik.contains(QStringLiteral("Rozkład alkoholu w czasie")));

    widzet<QPushButton>(*okno, "pushButton_oblicz")->click();
    QCOMPARE(okno->wieczor().napoje(), oczekiwane);
    QCOMPARE(tekst_wyniku(*okno), wynik);
}

void TestSzukanieWTle::przerwanie_data()
{
    QTest::addColumn<bool>("zamkniecie");
    QTest::newRow("Przerwij") << false;
    QTest::newRow("zamkniecie okna") << true;
}

// In the middle of the longest search the window handles its timers, with the
// fields and buttons disabled and the bar counting the trials; "Przerwij", or
// closing the window, ends the press with a message and leaves the list, the
// undo history and the form as they were.
void TestSzukanieWTle::przerwanie()
{
    QFETCH(bool, zamkniecie);
    Pytanie pytanie = najdluzsze();
    pytanie.wypite = 2;
    wypelnij(*okno, pytanie);
    widzet<QPushButton>(*okno, "pushButton_oblicz")->click();
    const std::vector<ZapisNapoju> przed = okno->wieczor().napoje();
    QVERIFY(przed.size() > 2);
    QAction *cofnij = widzet<QAction>(*okno, "akcja_cofnij");
    QVERIFY(cofnij->isEnabled());
    const QString cofniecie = cofnij->text();

    auto *panel = widzet<QScrollArea>(*okno, "przewijanie_panelu");
    auto *pasek = widzet<QProgressBar>(*okno, "progressBar");
    auto *przerwij = widzet<QPushButton>(*okno, "pushButton_przerwij");
    const QStringList formaty = teksty_paska(pasek);
    int tykniecia = 0;
    bool w_trakcie = false;
    qint64 najdluzsza_przerwa = 0;
    QElapsedTimer zegar;
    QTimer tykanie;
    tykanie.setInterval(5);
    connect(&tykanie, &QTimer::timeout, this, [&] {
        najdluzsza_przerwa = std::max(najdluzsza_przerwa, zegar.restart());
        ++tykniecia;
        if (w_trakcie || panel->isEnabled())
            return;
        // The search runs: nothing that changes the evening can be reached.
        w_trakcie = true;
        QVERIFY(!widzet<QPushButton>(*okno, "pushButton_dodaj")->isEnabled());
        QVERIFY(!cofnij->isEnabled());
        QVERIFY(teksty_paska(pasek).value(0).contains(QStringLiteral("próba")));
        // An edit in the drink table, which stays in use, waits too.
        QAbstractItemModel *tabela = widzet<QTableView>(*okno, "tableView_napoje")->model();
        QVERIFY(tabela->setData(tabela->index(0, TabelaNapojow::kolumna_ilosc), 333));
        QCOMPARE(okno->wieczor().napoje(), przed);
        if (zamkniecie)
            static_cast<QDialog *>(okno.get())->reject();
        else
            przerwij->click();
    });
    zegar.start();
    tykanie.start();
    widzet<QPushButton>(*okno, "pushButton_oblicz")->click();
    tykanie.stop();

    QVERIFY2(w_trakcie, "the search ended before the window handled an event");
    QVERIFY(tykniecia > 1);
    // Only a bound that no build misses while its loop runs, not a timing.
    QVERIFY2(najdluzsza_przerwa < 2000, qPrintable(QString::number(najdluzsza_przerwa)));
    QCOMPARE(okno->wieczor().napoje(), przed);
    QVERIFY(tekst_wyniku(*okno).startsWith(QStringLiteral("Przerwano szukanie, ile można wypić")));
    QVERIFY(panel->isEnabled());
    QVERIFY(cofnij->isEnabled());
    QCOMPARE(cofnij->text(), cofniecie);
    QCOMPARE(teksty_paska(pasek), formaty);
    QVERIFY(przerwij->isHidden());
}

QTEST_MAIN(TestSzukanieWTle)
#include "tst_szukanie_w_tle.moc"
