/*
 * Drives the party form through its own widgets and checks how drinks are added to and cleared
 * from the list. A test fills the fields and clicks a button, then compares three results that
 * must agree: the paragraph in the log, the start fields moved on for the next drink, and the
 * record kept by wieczor(). Where the widgets cannot produce an input, such as a fractional start,
 * the form's method is called directly. Every data row starts from a new form made in init(), so
 * no drinks carry over. Times are minutes from midnight of day 1, so day 2 at 1:30 is 1530.
 */
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"

class TestListaNapojow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pierwszy_napoj_z_domyslnego_formularza();
    void wpis_w_dzienniku_data();
    void wpis_w_dzienniku();
    void kolejne_napoje_przesuwaja_start();
    void przerwa_miedzy_kieliszkami_data();
    void przerwa_miedzy_kieliszkami();
    void tryb_budowania_data();
    void tryb_budowania();
    void ustaw_poczatek_data();
    void ustaw_poczatek();
    void ustaw_poczatek_kolejnosc_pol();
    void limit_napojow();
    void kasowanie_data();
    void kasowanie();

private:
    // Looks the widget up by object name on each call, so no pointer outlives the form that
    // cleanup() takes down.
    QSpinBox *pole(const char *nazwa) const { return widzet<QSpinBox>(*formularz, nazwa); }
    QTextBrowser *dziennik() const { return widzet<QTextBrowser>(*formularz, "textBrowser_napoje"); }
    QString pola_startu() const;
    void ustaw_napoj(int ilosc, double zawartosc, int dl_picia);
    void kliknij(const char *przycisk);

    // Declared before the form, so it is destroyed after it. One directory serves all the tests,
    // while the form is made anew.
    KatalogTestowy katalog;
    // Handed to nowa_impreza before and to koniec_imprezy after every test row; it is not to be
    // used in initTestCase(), which runs earlier than the first init().
    std::unique_ptr<Form1> formularz;
};

namespace {

// The text of the last paragraph of a view that is set in bold.
QString pogrubione(const QTextBlock &akapit)
{
    QString tekst;
    // A paragraph is stored as fragments, each a run of text in one format, so the bold part has
    // to be gathered piece by piece.
    for (auto it = akapit.begin(); !it.atEnd(); ++it) {
        // Heavier weights than Bold count as well.
        if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
            tekst += it.fragment().text();
    }
    return tekst;
}

// Outer white space is dropped, so these comparisons say nothing about spaces at the ends of a
// paragraph.
QString tekst_akapitu(const QTextBlock &akapit)
{
    return akapit.text().trimmed();
}

}  // namespace

// Runs once, before the first form is made.
void TestListaNapojow::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestListaNapojow::init()
{
    nowa_impreza(formularz);
}

void TestListaNapojow::cleanup()
{
    koniec_imprezy(formularz);
}

// Joins the three fields into one string, so that one comparison covers them all. Only the minutes
// are padded: day 2, hour 0, minute 6 gives "2 0:06".
QString TestListaNapojow::pola_startu() const
{
    return QStringLiteral("%1 %2:%3")
        .arg(pole("spinBox_czas_dzien")->value())
        .arg(pole("spinBox_czas_godz")->value())
        .arg(pole("spinBox_czas_min")->value(), 2, 10, QLatin1Char('0'));
}

// Only fills in the fields; nothing reaches the list until a drink is added.
void TestListaNapojow::ustaw_napoj(int ilosc, double zawartosc, int dl_picia)
{
    // The volume first: its slot proposes a drinking time of its own.
    pole("spinBox_ilosc")->setValue(ilosc);
    pole("spinBox_dl_pic")->setValue(dl_picia);
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(zawartosc);
}

void TestListaNapojow::kliknij(const char *przycisk)
{
    auto *p = formularz->findChild<QPushButton *>(przycisk);
    // A failed QVERIFY leaves only this helper: the missing button is not clicked and the test is
    // marked as failed, but the calling slot goes on with its next line.
    QVERIFY(p);
    QTest::mouseClick(p, Qt::LeftButton);
}

// Fixes the values a new form starts with: 500 ml, 5.6 %, 45 minutes of drinking and 45 of
// absorption, from minute 0. Other tests here rely on them when they click without filling in the
// fields.
void TestListaNapojow::pierwszy_napoj_z_domyslnego_formularza()
{
    kliknij("pushButton_dodaj");

    QCOMPARE(dziennik()->toPlainText(),
             QStringLiteral("Dodano napój nr 1: 500 ml 5.6 % dzień 1 godzina 0:00"));
    // Exactly one paragraph, so the log must not gain an empty line before or after the entry.
    QCOMPARE(dziennik()->document()->blockCount(), 1);
    // Only the heading is bold, and it is compared with its trailing space.
    QCOMPARE(pogrubione(dziennik()->document()->lastBlock()), QStringLiteral("Dodano napój nr 1: "));
    QCOMPARE(pola_startu(), QStringLiteral("1 0:45"));

    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    QCOMPARE(formularz->wieczor().napoje()[0].ilosc, 500);
    QCOMPARE(formularz->wieczor().napoje()[0].zawartosc, 5.6f);
    QCOMPARE(formularz->wieczor().napoje()[0].poczatek, 0.0f);
    QCOMPARE(formularz->wieczor().napoje()[0].dl_picia, 45);
    QCOMPARE(formularz->wieczor().napoje()[0].czas_wchlaniania, 45.0f);
    QCOMPARE(formularz->wieczor().poczatek(), 0.0f);
    // The end is the start plus drinking plus absorption: 0 + 45 + 45.
    QCOMPARE(formularz->wieczor().koniec(), 90.0f);
    QCOMPARE(formularz->wieczor().napoje_dodane, 't');
}

void TestListaNapojow::wpis_w_dzienniku_data()
{
    QTest::addColumn<int>("ilosc");
    QTest::addColumn<double>("zawartosc");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("minuta");
    QTest::addColumn<int>("dl_picia");
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QString>("nastepny_start");
    QTest::addColumn<float>("poczatek");
    QTest::addColumn<int>("wchl_godz");
    QTest::addColumn<int>("wchl_min");
    QTest::addColumn<float>("czas_wchlaniania");

    // The start is 1440 + 18 * 60 + 5 = 2525. At 250 ml no break is added, so the next start is
    // just the 30 minutes of drinking later, at 18:35.
    QTest::newRow("wino wieczorem drugiego dnia")
        << 250 << 12.5 << 2 << 18 << 5 << 30 << "Dodano napój nr 1: 250 ml 12.5 % dzień 2 godzina 18:05"
        << "2 18:35" << 2525.0f << 1 << 30 << 90.0f;
    // A small glass is followed by a break, 10 minutes on a new form: 1435 + 1 + 10 = 1446, which
    // is day 2 at 0:06.
    QTest::newRow("wodka tuz przed polnoca, z przerwa")
        << 40 << 40.0 << 1 << 23 << 55 << 1 << "Dodano napój nr 1: 40 ml 40 % dzień 1 godzina 23:55"
        << "2 0:06" << 1435.0f << 0 << 45 << 45.0f;
    // A drink with no alcohol is still recorded. Whole percentages are written without decimals,
    // and the start is 2 * 1440 + 420 = 3300.
    QTest::newRow("napoj bez alkoholu")
        << 330 << 0.0 << 3 << 7 << 0 << 20 << "Dodano napój nr 1: 330 ml 0 % dzień 3 godzina 7:00"
        << "3 7:20" << 3300.0f << 3 << 0 << 180.0f;
}

void TestListaNapojow::wpis_w_dzienniku()
{
    QFETCH(int, ilosc);
    QFETCH(double, zawartosc);
    QFETCH(int, dzien);
    QFETCH(int, godzina);
    QFETCH(int, minuta);
    QFETCH(int, dl_picia);
    QFETCH(QString, wpis);
    QFETCH(QString, nastepny_start);
    QFETCH(float, poczatek);
    QFETCH(int, wchl_godz);
    QFETCH(int, wchl_min);
    QFETCH(float, czas_wchlaniania);

    ustaw_napoj(ilosc, zawartosc, dl_picia);
    pole("spinBox_cz_wchl_godz")->setValue(wchl_godz);
    pole("spinBox_cz_wchl_min")->setValue(wchl_min);
    pole("spinBox_czas_dzien")->setValue(dzien);
    pole("spinBox_czas_godz")->setValue(godzina);
    pole("spinBox_czas_min")->setValue(minuta);
    kliknij("pushButton_dodaj");

    QCOMPARE(tekst_akapitu(dziennik()->document()->lastBlock()), wpis);
    QCOMPARE(pola_startu(), nastepny_start);
    QCOMPARE(formularz->wieczor().napoje()[0].poczatek, poczatek);
    QCOMPARE(formularz->wieczor().napoje()[0].zawartosc, static_cast<float>(zawartosc));
    QCOMPARE(formularz->wieczor().napoje()[0].czas_wchlaniania, czas_wchlaniania);
    QCOMPARE(formularz->wieczor().napoje()[0].dl_picia, dl_picia);
    QCOMPARE(formularz->wieczor().poczatek(), poczatek);
    // For the first row this is 2525 + 30 + 90 = 2645.
    QCOMPARE(formularz->wieczor().koniec(), poczatek + dl_picia + czas_wchlaniania);
}

// Each click begins where the previous drink ended, at 0, 45 and 90, as 500 ml brings no break.
// The end follows the last drink: 90 + 45 + 45 = 180.
void TestListaNapojow::kolejne_napoje_przesuwaja_start()
{
    for (int i = 0; i < 3; ++i)
        kliknij("pushButton_dodaj");

    const QTextDocument *d = dziennik()->document();
    QCOMPARE(d->blockCount(), 3);
    QCOMPARE(tekst_akapitu(d->findBlockByNumber(0)),
             QStringLiteral("Dodano napój nr 1: 500 ml 5.6 % dzień 1 godzina 0:00"));
    QCOMPARE(tekst_akapitu(d->findBlockByNumber(1)),
             QStringLiteral("Dodano napój nr 2: 500 ml 5.6 % dzień 1 godzina 0:45"));
    QCOMPARE(tekst_akapitu(d->findBlockByNumber(2)),
             QStringLiteral("Dodano napój nr 3: 500 ml 5.6 % dzień 1 godzina 1:30"));
    QCOMPARE(pola_startu(), QStringLiteral("1 2:15"));
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
    QCOMPARE(formularz->wieczor().napoje()[2].poczatek, 90.0f);
    QCOMPARE(formularz->wieczor().poczatek(), 0.0f);
    QCOMPARE(formularz->wieczor().koniec(), 180.0f);
}

void TestListaNapojow::przerwa_miedzy_kieliszkami_data()
{
    // The volume in the field and that of the drink are separate columns because the break depends
    // on the first and the record on the second.
    QTest::addColumn<int>("ilosc_w_polu");
    QTest::addColumn<int>("ilosc_napoju");
    QTest::addColumn<int>("przerwa");
    QTest::addColumn<int>("dl_picia");
    QTest::addColumn<float>("poczatek");
    QTest::addColumn<QString>("nastepny_start");

    // The limit of 50 ml is inclusive: 0 + 1 + 10 gives 0:11, while 51 ml in the next row gives
    // 0:01.
    QTest::newRow("50 ml to jeszcze kieliszek") << 50 << 50 << 10 << 1 << 0.0f << "1 0:11";
    QTest::newRow("51 ml bez przerwy") << 51 << 51 << 10 << 1 << 0.0f << "1 0:01";
    QTest::newRow("1 ml z przerwa") << 1 << 1 << 10 << 1 << 0.0f << "1 0:11";
    // 1400 + 5 + 99 = 1504, which is 64 minutes into day 2.
    QTest::newRow("dluga przerwa przez polnoc") << 40 << 40 << 99 << 5 << 1400.0f << "2 1:04";
    // The volume on the form decides, not the one of the drink passed in.
    QTest::newRow("pole 50 ml, napoj 500 ml") << 50 << 500 << 10 << 1 << 0.0f << "1 0:11";
    QTest::newRow("pole 500 ml, napoj 30 ml") << 500 << 30 << 10 << 1 << 0.0f << "1 0:01";
    // 10.75 + 1 = 11.75 is cut to 11, not rounded to 12.
    QTest::newRow("ulamek minuty obciety") << 51 << 51 << 10 << 1 << 10.75f << "1 0:11";
    // The sum 59.9 + 2 + 3 = 64.9 is cut only at the end, which gives 1:04.
    QTest::newRow("ulamek minuty z przerwa") << 20 << 20 << 3 << 2 << 59.9f << "1 1:04";
}

void TestListaNapojow::przerwa_miedzy_kieliszkami()
{
    QFETCH(int, ilosc_w_polu);
    QFETCH(int, ilosc_napoju);
    QFETCH(int, przerwa);
    QFETCH(int, dl_picia);
    QFETCH(float, poczatek);
    QFETCH(QString, nastepny_start);

    ustaw_napoj(ilosc_w_polu, 40.0, dl_picia);
    pole("spinBox_czas_kieliszki")->setValue(przerwa);
    // Called directly because the whole-minute fields cannot give a start such as 10.75, nor a
    // volume other than the one they show.
    formularz->dodaj_napoj(ilosc_napoju, poczatek, 40.0f, 45.0f, dl_picia, 'n');

    QCOMPARE(pola_startu(), nastepny_start);
    QCOMPARE(formularz->wieczor().napoje()[0].ilosc, ilosc_napoju);
    // The record keeps the fraction; only the start fields lose it.
    QCOMPARE(formularz->wieczor().napoje()[0].poczatek, poczatek);
}

void TestListaNapojow::tryb_budowania_data()
{
    QTest::addColumn<bool>("napoj_z_obliczenia");  // a drink that a calculation put in first
    // The argument of dodaj_z_formularza: 't' when a calculation adds the drink, 'n' when the user
    // does.
    QTest::addColumn<char>("z_obliczenia");
    QTest::addColumn<int>("strona");
    // The expected napoje_dodane. In these rows 't' goes with the start fields moving on by 45
    // minutes and 'n' with their staying put.
    QTest::addColumn<char>("dodane");
    QTest::addColumn<QString>("start");

    QTest::newRow("przycisk, pusta lista") << false << 'n' << 0 << 't' << "1 0:45";
    QTest::newRow("obliczenie, pusta lista") << false << 't' << 0 << 'n' << "1 0:00";
    // A drink put in by a calculation came first, so a later one from the user leaves the list in
    // the 'n' state and the start unmoved.
    QTest::newRow("przycisk po obliczeniu") << true << 'n' << 0 << 'n' << "1 0:00";
    QTest::newRow("strona ile moge wypic, po obliczeniu") << true << 'n' << 1 << 't' << "1 0:45";
    // On page 1 the drink counts as added by the user even when a calculation asks for it.
    QTest::newRow("strona ile moge wypic, z obliczenia") << false << 't' << 1 << 't' << "1 0:45";
}

void TestListaNapojow::tryb_budowania()
{
    QFETCH(bool, napoj_z_obliczenia);
    QFETCH(char, z_obliczenia);
    QFETCH(int, strona);
    QFETCH(char, dodane);
    QFETCH(QString, start);

    if (napoj_z_obliczenia) {
        formularz->dodaj_z_formularza('t');
        // Confirms the starting point of the row: the calculation's drink must leave both the flag
        // and the start alone, or the final comparison would prove little.
        QCOMPARE(formularz->wieczor().napoje_dodane, 'n');
        QCOMPARE(pola_startu(), QStringLiteral("1 0:00"));
    }
    // Switched after the preparatory drink, so the page affects only the drink under test.
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(strona);
    formularz->dodaj_z_formularza(z_obliczenia);

    QCOMPARE(formularz->wieczor().liczba_napojow(), napoj_z_obliczenia ? 2 : 1);
    QCOMPARE(formularz->wieczor().napoje_dodane, dodane);
    QCOMPARE(pola_startu(), start);
}

void TestListaNapojow::ustaw_poczatek_data()
{
    QTest::addColumn<int>("minuty");
    QTest::addColumn<QString>("start");

    // Days count from 1, so minute 0 is "1 0:00" and minute 1440 is already "2 0:00".
    QTest::newRow("poczatek imprezy") << 0 << "1 0:00";
    QTest::newRow("drugi dzien 1:30") << 1530 << "2 1:30";
    QTest::newRow("ostatnia minuta doby") << 1439 << "1 23:59";
    QTest::newRow("polnoc") << 1440 << "2 0:00";
    // The last minute the fields can hold is 99 * 1440 - 1 = 142559.
    QTest::newRow("ostatnia minuta pol") << 142559 << "99 23:59";
    // Beyond day 99 the fields would show a wrong hour on the last day.
    QTest::newRow("za dniem 99") << 142560 + 600 << "99 23:59";
    // Negative minutes stop at the start of day 1 and do not wrap to a previous day.
    QTest::newRow("ujemna minuta") << -30 << "1 0:00";
}

void TestListaNapojow::ustaw_poczatek()
{
    QFETCH(int, minuty);
    QFETCH(QString, start);

    // From a time that differs in every field.
    pole("spinBox_czas_dzien")->setValue(5);
    pole("spinBox_czas_godz")->setValue(7);
    pole("spinBox_czas_min")->setValue(25);
    formularz->ustaw_poczatek(minuty);
    QCOMPARE(pola_startu(), start);
}

void TestListaNapojow::ustaw_poczatek_kolejnosc_pol()
{
    QStringList kolejnosc;
    for (const char *nazwa : {"spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min"}) {
        const QString n = QString::fromLatin1(nazwa);
        // The list is taken by reference, which works because the signals arrive inside
        // ustaw_poczatek, while it still exists. The name is copied, as it ends with each pass of
        // the loop.
        connect(pole(nazwa), &QSpinBox::valueChanged, this, [&kolejnosc, n] { kolejnosc << n; });
    }
    // 1530 differs from a new form's "1 0:00" in day, hour and minute. That matters because
    // valueChanged is sent only on a real change, so an equal field would be missing from the
    // list.
    formularz->ustaw_poczatek(1530);
    QCOMPARE(kolejnosc, (QStringList{"spinBox_czas_godz", "spinBox_czas_min", "spinBox_czas_dzien"}));
}

// Starts on day 2, so that there is room for an earlier drink later in the test. The last of the
// 99 drinks starts at 1440 + 98 * 45 = 5850, which is day 5 at 1:30.
void TestListaNapojow::limit_napojow()
{
    formularz->ustaw_poczatek(1440);
    for (int i = 0; i < maks_napojow; ++i)
        kliknij("pushButton_dodaj");

    // Written as a number although the loop uses maks_napojow, so a change of that constant is
    // noticed here.
    QCOMPARE(formularz->wieczor().liczba_napojow(), 99);
    const QTextDocument *d = dziennik()->document();
    QCOMPARE(d->blockCount(), 99);
    QCOMPARE(tekst_akapitu(d->lastBlock()),
             QStringLiteral("Dodano napój nr 99: 500 ml 5.6 % dzień 5 godzina 1:30"));
    QCOMPARE(pola_startu(), QStringLiteral("5 2:15"));
    QCOMPARE(formularz->wieczor().poczatek(), 1440.0f);
    QCOMPARE(formularz->wieczor().koniec(), 5940.0f);
    // A copy, to be compared with the same slot after one more click.
    const ZapisNapoju ostatni = formularz->wieczor().napoje()[98];

    // The refused drink would start earlier and end later than all others.
    pole("spinBox_dl_pic")->setValue(2000);
    formularz->ustaw_poczatek(0);
    kliknij("pushButton_dodaj");

    // A refused drink must leave everything as it was: the count, the last record, both ends of
    // the party, the flag and the start fields just set to 0.
    QCOMPARE(formularz->wieczor().liczba_napojow(), 99);
    QVERIFY(formularz->wieczor().napoje()[98] == ostatni);
    QCOMPARE(formularz->wieczor().napoje()[98].poczatek, 5850.0f);
    QCOMPARE(formularz->wieczor().poczatek(), 1440.0f);
    QCOMPARE(formularz->wieczor().koniec(), 5940.0f);
    QCOMPARE(formularz->wieczor().napoje_dodane, 't');
    QCOMPARE(pola_startu(), QStringLiteral("1 0:00"));

    // The refusal itself adds one paragraph to the log.
    QCOMPARE(d->blockCount(), 100);
    const QTextBlock komunikat = d->lastBlock();
    QCOMPARE(tekst_akapitu(komunikat), QStringLiteral("Osiągnięto limit napojów"));
    QCOMPARE(pogrubione(komunikat).trimmed(), QStringLiteral("Osiągnięto limit napojów"));
    bool czerwony = false;
    for (auto it = komunikat.begin(); !it.atEnd(); ++it) {
        // The colour is read from the fragment that holds the word, since a paragraph may also
        // contain pieces in another format.
        if (it.fragment().text().contains(QStringLiteral("limit")))
            czerwony = it.fragment().charFormat().foreground().color() == QColor(Qt::red);
    }
    QVERIFY(czerwony);
}

void TestListaNapojow::kasowanie_data()
{
    QTest::addColumn<QList<int>>("starty");     // start minute of each drink added with the button
    QTest::addColumn<float>("poczatek_przed");  // start of the party kept while the list is empty
    QTest::addColumn<char>("przywroc");         // 't' presses the clear button
    QTest::addColumn<QString>("start");
    QTest::addColumn<float>("poczatek_po");

    // The start fields return to the earliest drink, here minute 120, and not to the last one or
    // to zero.
    QTest::newRow("przycisk, najwczesniejszy pierwszy")
        << QList<int>{120, 300, 600} << 0.0f << 't' << "1 2:00" << 0.0f;
    // The earliest drink is the second one added, so taking the first entry of the list would give
    // the wrong 5:00.
    QTest::newRow("przycisk, najwczesniejszy w srodku")
        << QList<int>{300, 60, 600} << 0.0f << 't' << "1 1:00" << 0.0f;
    QTest::newRow("przycisk, jeden napoj") << QList<int>{1530} << 0.0f << 't' << "2 1:30" << 0.0f;
    // With no drinks there is no earliest one; the start kept by the party is used for the fields
    // and survives the clearing.
    QTest::newRow("przycisk, pusta lista po starcie")
        << QList<int>{} << 1530.0f << 't' << "2 1:30" << 1530.0f;
    QTest::newRow("przycisk, pusta lista po kasowaniu") << QList<int>{} << 0.0f << 't' << "1 0:00" << 0.0f;
    // A calculation that clears a single drink leaves the fields alone: they stay at minute 5000,
    // which is day 4 at 11:20.
    QTest::newRow("obliczenie, jeden napoj: pola zostaja")
        << QList<int>{300} << 0.0f << 'n' << "4 11:20" << 0.0f;
    // With two drinks the calculation does set the fields, again to the earliest start.
    QTest::newRow("obliczenie, dwa napoje: poczatek imprezy")
        << QList<int>{300, 60} << 0.0f << 'n' << "1 1:00" << 0.0f;
}

void TestListaNapojow::kasowanie()
{
    QFETCH(QList<int>, starty);
    QFETCH(float, poczatek_przed);
    QFETCH(char, przywroc);
    QFETCH(QString, start);
    QFETCH(float, poczatek_po);

    // The start is set before each click because adding a drink moves the fields on.
    for (int s : starty) {
        formularz->ustaw_poczatek(s);
        kliknij("pushButton_dodaj");
    }
    // Read before the clearing, because with an empty list the end has to stay as it was, while
    // clearing real drinks resets it to 0.
    const float koniec_przed = formularz->wieczor().koniec();
    if (starty.isEmpty())
        formularz->zmien_wieczor().ustaw_poczatek_bez_napojow(poczatek_przed);
    // Somewhere else than every expected result.
    formularz->ustaw_poczatek(5000);
    // Gives the results view something to lose; without it the last check would pass on a view
    // that was empty all along.
    widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->setPlainText(QStringLiteral("stare wyniki"));

    // The button covers the user's way of clearing; the 'n' of a calculation can be passed only by
    // calling the method.
    if (przywroc == 't')
        kliknij("pushButton_kasuj");
    else
        formularz->kasuj_napoje(przywroc);

    QCOMPARE(pola_startu(), start);
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);

    QCOMPARE(formularz->wieczor().napoje_dodane, 'n');
    QCOMPARE(formularz->wieczor().poczatek(), poczatek_po);
    QCOMPARE(formularz->wieczor().koniec(), starty.isEmpty() ? koniec_przed : 0.0f);
    QVERIFY(dziennik()->toPlainText().isEmpty());
    QVERIFY(widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText().isEmpty());
}

// Unlike QTEST_APPLESS_MAIN this creates the application object, which must exist before any
// widget of the form.
QTEST_MAIN(TestListaNapojow)
#include "tst_lista_napojow.moc"
