/*
 * Qt Test cases that check how the dialog Form1 loads its settings from wyliczak.rc and saves them
 * back. A typical test writes the file with zapisz_plik(), starts the dialog through uruchom(),
 * compares the printed text, and then reads the widgets or clicks a button and compares the file
 * byte for byte. Expected files are built from two samples, plik_domyslny and plik_inny, by
 * replacing single lines with z_linia(). The tests share the current directory and the member
 * katalog, which init() creates before a row and cleanup() destroys after it. Start and end times
 * are compared as Czas, a day, hour and minute taken from the spin boxes.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "form/form1.h"
#include "formularz_testowy.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "model/presety.h"
#include "pliki_ustawien_testowe.h"
#include "przechwyt_wyjscia.h"

namespace {

// What a start that cannot read the settings prints, in the UTF-8 locale
// that init() pins.
const QByteArray komunikat = QStringLiteral("Błąd odczytu pliku\n").toUtf8();

// The QVERIFY and QCOMPARE in here return only from this helper. A failure is recorded, but the
// calling test carries on with whatever file is there.
void zapisz_plik(const QByteArray &tresc)
{
    // The relative name is resolved against the current directory. The local QFile closes at the
    // end of the function, so the bytes are on disk before a form is started.
    QFile plik(QStringLiteral("wyliczak.rc"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    QCOMPARE(plik.write(tresc), tresc.size());
}

// Returns a marker text when the file cannot be opened, so that a missing file does not compare
// equal to an empty one.
QByteArray odczytaj_plik()
{
    QFile plik(QStringLiteral("wyliczak.rc"));
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray("<brak pliku>");
    return plik.readAll();
}

// Starts the dialog as the program does; returns what it printed.
QByteArray uruchom(std::unique_ptr<Form1> &form)
{
    // The capture has to start before the form is built, because whatever the constructor prints
    // belongs to the result.
    PrzechwytWyjscia wyjscie;
    form = std::make_unique<Form1>();
    bez_dat(*form);
    return wyjscie.zakoncz();
}

// A moment as the form shows it. Days count from 1 and have 1440 minutes, so minute 0 is {1, 0, 0}
// and minute 1530 = 1440 + 90 is {2, 1, 30}.
struct Czas
{
    int dzien, godzina, minuta;
    // QCOMPARE needs this operator to compare two Czas values.
    bool operator==(const Czas &inny) const
    {
        return dzien == inny.dzien && godzina == inny.godzina && minuta == inny.minuta;
    }
};

Czas poczatek_na_formularzu(Form1 &form)
{
    return {widzet<QSpinBox>(form, "spinBox_czas_dzien")->value(),
            widzet<QSpinBox>(form, "spinBox_czas_godz")->value(),
            widzet<QSpinBox>(form, "spinBox_czas_min")->value()};
}

// The end of the party has the same three fields as its start, told apart only by the suffix _2 in
// the widget names.
Czas zakonczenie_na_formularzu(Form1 &form)
{
    return {widzet<QSpinBox>(form, "spinBox_czas_dzien_2")->value(),
            widzet<QSpinBox>(form, "spinBox_czas_godz_2")->value(),
            widzet<QSpinBox>(form, "spinBox_czas_min_2")->value()};
}

}  // namespace

namespace QTest {
// Lets a failed QCOMPARE print both times, {2, 1, 30} as "dzień 2, 1:30", where the general
// template has no text for this type. The specialization must come before the first QCOMPARE of
// two Czas values.
template <>
char *toString(const Czas &czas)
{
    // Qt Test frees the returned text with delete[], so it must be a copy made by qstrdup and not
    // a pointer into the temporary byte array.
    return qstrdup(
        QString::asprintf("dzień %d, %d:%02d", czas.dzien, czas.godzina, czas.minuta).toUtf8().constData());
}
}  // namespace QTest

// Needed for Czas to be a column type in addColumn() and QFETCH. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Czas)

class TestKonfiguracja : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not just once per test
    // function.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its data by name: X_data() runs first and fills the table, then
    // X() runs once per row.
    void bez_pliku_data();
    void bez_pliku();
    void pierwszy_zapis_data();
    void pierwszy_zapis();
    void zapis_i_odczyt_data();
    void zapis_i_odczyt();
    void poczatek_picia_data();
    void poczatek_picia();
    void wersje_data();
    void wersje();
    void wartosci_zalezne_bez_slotow_data();
    void wartosci_zalezne_bez_slotow();
    void zle_pliki_data();
    void zle_pliki();
    void smieci_w_pliku_data();
    void smieci_w_pliku();
    void nieudany_zapis_data();
    void nieudany_zapis();
    void zapis_do_istniejacego_pliku_data();
    void zapis_do_istniejacego_pliku();
    void czcionka_bez_ok_data();
    void czcionka_bez_ok();
    void ustaw_zakonczenie_data();
    void ustaw_zakonczenie();
    void wlasny_limit_data();
    void wlasny_limit();

private:
    // Holds the test directory from init() to cleanup(). Forms are local to the test functions, so
    // they are gone before it is released.
    std::unique_ptr<KatalogTestowy> katalog;
};

void TestKonfiguracja::init()
{
    katalog = std::make_unique<KatalogTestowy>();
    QVERIFY(katalog->gotowy());
    // The program writes its line in the encoding of this locale.
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
}

void TestKonfiguracja::cleanup()
{
    // Released here rather than by the assignment in the next init(), which would build the new
    // directory before destroying the old one.
    katalog.reset();
}

void TestKonfiguracja::bez_pliku_data()
{
    QTest::addColumn<bool>("katalog_o_tej_nazwie");
    QTest::newRow("brak pliku") << false;
    // A directory under the file's name exists but cannot be opened as a file, so it has to be
    // handled like a missing file.
    QTest::newRow("katalog o nazwie pliku") << true;
}

// With nothing to read, the start must print the error line and leave the form on its built-in
// defaults.
void TestKonfiguracja::bez_pliku()
{
    QFETCH(bool, katalog_o_tej_nazwie);
    if (katalog_o_tej_nazwie)
        QVERIFY(QDir().mkdir(QStringLiteral("wyliczak.rc")));

    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), komunikat);

    QCOMPARE(form->czcionka_programu().pointSize(), 10);
    QCOMPARE(form->czcionka_wynikow().pointSize(), 12);
    QVERIFY(widzet<QRadioButton>(*form, "radioButton_m")->isChecked());
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), 70);
    QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), 27);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->value(), 0.2);
    // The limit stays editable here although country 27 is selected. Once country 27 comes from a
    // file, the field is disabled, as wartosci_zalezne_bez_slotow() checks.
    QVERIFY(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->isEnabled());
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_dl_pic")->value(), 45);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_cz_pr_wi")->value(), 10);
    // The default start is minute 0, which is day 1 at 0:00.
    QCOMPARE(poczatek_na_formularzu(*form), (Czas{1, 0, 0}));
    // Starting must neither create the file nor replace the directory. In the first row both
    // checks expect false, in the second both expect true.
    QCOMPARE(QFileInfo(QStringLiteral("wyliczak.rc")).isDir(), katalog_o_tej_nazwie);
    QCOMPARE(QFileInfo::exists(QStringLiteral("wyliczak.rc")), katalog_o_tej_nazwie);
}

void TestKonfiguracja::pierwszy_zapis_data()
{
    // The column przyciski is a space-separated list of widget names that the test works through
    // from left to right.
    QTest::addColumn<bool>("kobieta_na_formularzu");
    QTest::addColumn<QString>("przyciski");
    QTest::addColumn<QByteArray>("oczekiwany");

    // Line numbers passed to z_linia() count from 1, so 2 is the line with the sex, just after the
    // version.
    const QByteArray kobieta = z_linia(plik_domyslny, 2, "plec = k");
    // Calculating alone is expected to leave a complete file with the defaults when there was none
    // before.
    QTest::newRow("Oblicz, mężczyzna") << false << "pushButton_oblicz" << plik_domyslny;
    QTest::newRow("Oblicz, kobieta") << true << "pushButton_oblicz" << kobieta;
    QTest::newRow("Zapisz przed obliczeniem, mężczyzna") << false << "pushButton_zapisz" << plik_domyslny;
    QTest::newRow("Zapisz przed obliczeniem, kobieta") << true << "pushButton_zapisz" << kobieta;
    // The file keeps the sex of the last calculation, not of the form.
    QTest::newRow("Oblicz jako kobieta, zmiana na mężczyznę, Zapisz")
        << true << "pushButton_oblicz radioButton_m pushButton_zapisz" << kobieta;
}

void TestKonfiguracja::pierwszy_zapis()
{
    QFETCH(bool, kobieta_na_formularzu);
    QFETCH(QString, przyciski);
    QFETCH(QByteArray, oczekiwany);

    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), komunikat);
    if (kobieta_na_formularzu)
        widzet<QRadioButton>(*form, "radioButton_k")->setChecked(true);

    // Begun after the start has been checked, so the error line of the missing file is not counted
    // against the clicks.
    PrzechwytWyjscia wyjscie;
    for (const QString &nazwa : przyciski.split(' ')) {
        // The name's prefix decides the action: radio buttons are checked, other names are clicked
        // as push buttons.
        if (nazwa.startsWith(QLatin1String("radioButton")))
            widzet<QRadioButton>(*form, qPrintable(nazwa))->setChecked(true);
        else
            widzet<QPushButton>(*form, qPrintable(nazwa))->click();
    }
    QCOMPARE(wyjscie.zakoncz(), QByteArray());
    QCOMPARE(odczytaj_plik(), oczekiwany);
}

// One full set of settings that zapis_i_odczyt() enters in a first dialog and expects back in a
// second. The start is in minutes from day 1, 0:00, and plec is 'k' or 'm'.
struct Wartosci
{
    char plec;
    int waga, wzrost;
    double prom_na_godz;
    int kraj;
    double smierc;
    int ilosc;
    double zawartosc;
    int czcionka_programu, czcionka_wynikow;
    int co_ile;
    double maxg;
    bool zmienny;
    float poczatek;
    bool bez_bmi;
    int kieliszki;
    QString dop_stez;  // limit typed under the own value, empty for a country
};
// Makes the struct usable as a single column, so a row carries the settings as one value.
Q_DECLARE_METATYPE(Wartosci)

void TestKonfiguracja::zapis_i_odczyt_data()
{
    QTest::addColumn<Wartosci>("w");
    QTest::addColumn<int>("dl_pic");  // what the read leaves in spinBox_dl_pic
    QTest::addColumn<Czas>("poczatek");
    QTest::addColumn<Czas>("zakonczenie");

    // Volume 50 sets the drinking time to 1 minute. Start 1200.5 is shown as 20:00, and the end is
    // 240 minutes later: 1200 + 240 = 1440, which is day 2 at 0:00.
    QTest::newRow("kobieta, zmienny model, bez BMI, kieliszek wódki")
        << Wartosci{'k', 58, 162, 0.15, 21, 3.5, 50, 40.0, 14, 20, 15, 11.5, true, 1200.5f, true, 25, {}} << 1
        << Czas{1, 20, 0} << Czas{2, 0, 0};
    // Country 0 stands for the own value, so this row also types a limit of 1.5. The start 2930 =
    // 2 * 1440 + 50 is day 3 at 0:50, and four hours later is 4:50.
    QTest::newRow("mężczyzna, własny limit, trzeci dzień")
        << Wartosci{'m', 123, 199, 0.33, 0, 7.5, 330, 12.5, 7, 30, 5, 8.0, false, 2930.0f, false, 3, "1.5"}
        << 45 << Czas{3, 0, 50} << Czas{3, 4, 50};
    // 142559 = 98 * 1440 + 1439 is the last minute of day 99. Four hours more would pass the last
    // day the fields hold, so the end stays at 23:59.
    QTest::newRow("skrajne wartości pól") << Wartosci{'k', 500, 300,  0.4,  38,        20.0, 10000, 100.0, 99,
                                                      99,  300, 12.0, true, 142559.0f, true, 99,    {}}
                                          << 45 << Czas{99, 23, 59} << Czas{99, 23, 59};
}

// Sets the values in one dialog, saves them, and reads them in another. The inner block destroys
// the first form before the second starts, so the values can reach it only through the file.
void TestKonfiguracja::zapis_i_odczyt()
{
    QFETCH(Wartosci, w);
    QFETCH(int, dl_pic);
    QFETCH(Czas, poczatek);
    QFETCH(Czas, zakonczenie);

    {
        std::unique_ptr<Form1> form;
        // The printed text is ignored: there is no file yet, and bez_pliku() already checks that
        // message.
        uruchom(form);
        widzet<QRadioButton>(*form, w.plec == 'k' ? "radioButton_k" : "radioButton_m")->setChecked(true);
        // The file takes the sex from the evening and not from the radio button, and no
        // calculation runs here to copy it over, so it is set directly.
        form->zmien_wieczor().plec = w.plec;
        widzet<QSpinBox>(*form, "spinBox_waga")->setValue(w.waga);
        widzet<QSpinBox>(*form, "spinBox_wzrost")->setValue(w.wzrost);
        widzet<QDoubleSpinBox>(*form, "doubleSpinBox_prom_na_godz")->setValue(w.prom_na_godz);
        widzet<QComboBox>(*form, "comboBox_kraj")->setCurrentIndex(w.kraj);
        // Typed only for the own value, and after the country has been chosen, because the limit
        // of any other country comes from the table.
        if (!w.dop_stez.isEmpty())
            wpisz(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez"), w.dop_stez);
        widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dawka_smiertelna")->setValue(w.smierc);
        widzet<QSpinBox>(*form, "spinBox_ilosc")->setValue(w.ilosc);
        widzet<QDoubleSpinBox>(*form, "doubleSpinBox_zawartosc")->setValue(w.zawartosc);
        widzet<QSpinBox>(*form, "spinBox_cz_pr_wi")->setValue(w.czcionka_programu);
        // A font size counts only after its OK button is clicked. Without the click the old size
        // would be saved, as czcionka_bez_ok() shows.
        widzet<QPushButton>(*form, "pushButton_ok_pr")->click();
        widzet<QSpinBox>(*form, "spinBox_cz_wy_wi")->setValue(w.czcionka_wynikow);
        widzet<QPushButton>(*form, "pushButton_ok_wy")->click();
        widzet<QSpinBox>(*form, "spinBox_co_ile")->setValue(w.co_ile);
        widzet<QDoubleSpinBox>(*form, "doubleSpinBox_maxg_na_godz")->setValue(w.maxg);
        widzet<QRadioButton>(*form, w.zmienny ? "radioButton_zmienna_szybkosc" : "radioButton_stala_szybkosc")
            ->setChecked(true);
        // Set on the evening itself because the spin boxes hold whole minutes and could not
        // express the half minute of 1200.5.
        form->zmien_wieczor().ustaw_poczatek_bez_napojow(w.poczatek);
        widzet<QCheckBox>(*form, "checkBox_bmi")->setChecked(w.bez_bmi);
        widzet<QSpinBox>(*form, "spinBox_czas_kieliszki")->setValue(w.kieliszki);
        widzet<QPushButton>(*form, "pushButton_zapisz")->click();
    }

    std::unique_ptr<Form1> form;
    // Empty output shows that the saved file was found and opened this time.
    QCOMPARE(uruchom(form), QByteArray());

    QCOMPARE(widzet<QRadioButton>(*form, "radioButton_k")->isChecked(), w.plec == 'k');
    QCOMPARE(widzet<QRadioButton>(*form, "radioButton_m")->isChecked(), w.plec != 'k');
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), w.waga);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_wzrost")->value(), w.wzrost);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_prom_na_godz")->value(), w.prom_na_godz);
    QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), w.kraj);
    // A country's limit comes from the table, the own value's from the file.
    const double limit = w.dop_stez.isEmpty()
                             ? QString::number(limity_krajow[w.kraj].limit, 'f', 1).toDouble()
                             : w.dop_stez.toDouble();
    // The expected table limit was passed through text with one decimal, which gives the same
    // double as the field's value, such as 0.5 for country 21.
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->value(), limit);
    // Only country 0, the own value, leaves the limit open for editing.
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->isEnabled(), w.kraj == 0);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dawka_smiertelna")->value(), w.smierc);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_ilosc")->value(), w.ilosc);
    // This follows from the volume: 50 gives 1 minute, while the larger volumes in the other rows
    // leave the default 45.
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_dl_pic")->value(), dl_pic);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_zawartosc")->value(), w.zawartosc);

    QCOMPARE(form->czcionka_programu().pointSize(), w.czcionka_programu);
    QCOMPARE(form->czcionka_wynikow().pointSize(), w.czcionka_wynikow);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_cz_pr_wi")->value(), w.czcionka_programu);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_cz_wy_wi")->value(), w.czcionka_wynikow);
    // The fonts are applied, not only remembered.
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->font().pointSize(), w.czcionka_programu);
    QCOMPARE(widzet<QPushButton>(*form, "pushButton_oblicz")->font().pointSize(), w.czcionka_programu);
    QCOMPARE(widzet<QTextBrowser>(*form, "textBrowser_wynik")->font().pointSize(), w.czcionka_wynikow);

    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_co_ile")->value(), w.co_ile);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_maxg_na_godz")->value(), w.maxg);
    QCOMPARE(widzet<QRadioButton>(*form, "radioButton_zmienna_szybkosc")->isChecked(), w.zmienny);
    QCOMPARE(widzet<QRadioButton>(*form, "radioButton_stala_szybkosc")->isChecked(), !w.zmienny);
    // The evening keeps the fraction of a minute from the file, while the form fields checked next
    // show whole minutes.
    QCOMPARE(form->wieczor().poczatek(), w.poczatek);
    QCOMPARE(poczatek_na_formularzu(*form), poczatek);
    QCOMPARE(zakonczenie_na_formularzu(*form), zakonczenie);
    QCOMPARE(widzet<QCheckBox>(*form, "checkBox_bmi")->isChecked(), w.bez_bmi);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_kieliszki")->value(), w.kieliszki);
}

// Each row gives the text after "poczatek_picia = ", the start the evening should then hold, and
// the two times on the form. An accepted start puts the end four hours later; a rejected one
// leaves both at day 1, 0:00.
void TestKonfiguracja::poczatek_picia_data()
{
    QTest::addColumn<QByteArray>("wartosc");
    QTest::addColumn<float>("najwczesniejszy");
    QTest::addColumn<Czas>("poczatek");
    QTest::addColumn<Czas>("zakonczenie");

    // A new dialog's start of the party when the file says nothing.
    const float przedtem = 0.0f;
    QTest::newRow("pół minuty po 20:00")
        << QByteArray("1200.500000") << 1200.5f << Czas{1, 20, 0} << Czas{2, 0, 0};
    // 1530 = 1440 + 90 is day 2 at 1:30, and 240 minutes later is 5:30 on the same day.
    QTest::newRow("dzień 2, 1:30") << QByteArray("1530.000000") << 1530.0f << Czas{2, 1, 30}
                                   << Czas{2, 5, 30};
    QTest::newRow("początek doby") << QByteArray("0.000000") << 0.0f << Czas{1, 0, 0} << Czas{1, 4, 0};
    // The fraction is cut off, not rounded: 1439.9 shows as 23:59, where rounding would give day
    // 2, 0:00. The end is 1439 + 240 = 1679, day 2 at 3:59.
    QTest::newRow("koniec doby") << QByteArray("1439.900000") << 1439.9f << Czas{1, 23, 59} << Czas{2, 3, 59};
    // 142500 = 98 * 1440 + 1380 is day 99 at 23:00. The end would be minute 142740, past the last
    // one, 142559, so it is held at 23:59.
    QTest::newRow("koniec po ostatnim dniu pól")
        << QByteArray("142500") << 142500.0f << Czas{99, 23, 0} << Czas{99, 23, 59};
    // A rejected value also leaves the end at 0:00. That tells it apart from an accepted 0, whose
    // end is 4:00.
    QTest::newRow("nan") << QByteArray("nan") << przedtem << Czas{1, 0, 0} << Czas{1, 0, 0};
    QTest::newRow("inf") << QByteArray("inf") << przedtem << Czas{1, 0, 0} << Czas{1, 0, 0};
    QTest::newRow("1e30") << QByteArray("1e30") << przedtem << Czas{1, 0, 0} << Czas{1, 0, 0};
    QTest::newRow("ujemny") << QByteArray("-5") << przedtem << Czas{1, 0, 0} << Czas{1, 0, 0};
    // 142560 = 99 * 1440 is the first minute of day 100, one more than the largest start accepted.
    QTest::newRow("po dniu 99") << QByteArray("142560") << przedtem << Czas{1, 0, 0} << Czas{1, 0, 0};
    // Text without a number counts as an accepted 0, so the end does move to 4:00.
    QTest::newRow("nie liczba czyta się jak 0")
        << QByteArray("teraz") << 0.0f << Czas{1, 0, 0} << Czas{1, 4, 0};
}

void TestKonfiguracja::poczatek_picia()
{
    QFETCH(QByteArray, wartosc);
    QFETCH(float, najwczesniejszy);
    QFETCH(Czas, poczatek);
    QFETCH(Czas, zakonczenie);

    zapisz_plik(z_linia(plik_domyslny, 15, "poczatek_picia = " + wartosc));
    std::unique_ptr<Form1> form;

    // A rejected value is dropped silently; the error line is not printed for it.
    QCOMPARE(uruchom(form), QByteArray());
    QCOMPARE(form->wieczor().poczatek(), najwczesniejszy);
    QCOMPARE(poczatek_na_formularzu(*form), poczatek);
    QCOMPARE(zakonczenie_na_formularzu(*form), zakonczenie);
}

void TestKonfiguracja::wersje_data()
{
    // The version decides how many of the later lines are used. The three flags say which groups a
    // version has: each older step in the table loses one more group, from the end of the file
    // backwards.
    QTest::addColumn<QByteArray>("wersja");
    QTest::addColumn<bool>("model");      // lines 13 and 14
    QTest::addColumn<bool>("poczatek");   // lines 15 and 16
    QTest::addColumn<bool>("kieliszki");  // line 17

    QTest::newRow("0.8.0") << QByteArray("0.8.0") << true << true << true;
    QTest::newRow("0.7.2") << QByteArray("0.7.2") << true << true << false;
    QTest::newRow("0.7.1") << QByteArray("0.7.1") << true << false << false;
    QTest::newRow("0.6.1.1") << QByteArray("0.6.1.1") << false << false << false;
    QTest::newRow("0.6.1") << QByteArray("0.6.1") << false << false << false;
}

void TestKonfiguracja::wersje()
{
    QFETCH(QByteArray, wersja);
    QFETCH(bool, model);
    QFETCH(bool, poczatek);
    QFETCH(bool, kieliszki);

    // The file always has the full set of lines and only its version changes, so a group that
    // stays on its defaults was skipped because of the version.
    zapisz_plik(z_linia(plik_inny, 1, "wersja = " + wersja));
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());

    // Lines 2 to 12 are read whatever the version.
    QVERIFY(widzet<QRadioButton>(*form, "radioButton_k")->isChecked());
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_co_ile")->value(), 15);
    QCOMPARE(form->czcionka_wynikow().pointSize(), 20);

    // 11.5 is the value in plik_inny, 10.0 the default that stays when the line is skipped.
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_maxg_na_godz")->value(), model ? 11.5 : 10.0);
    QCOMPARE(widzet<QRadioButton>(*form, "radioButton_zmienna_szybkosc")->isChecked(), model);
    QCOMPARE(form->wieczor().poczatek(), poczatek ? 1200.5f : 0.0f);
    const Czas start = poczatek ? Czas{1, 20, 0} : Czas{1, 0, 0};
    // When the start is skipped, the end is not derived either and stays at 0:00 on day 1.
    const Czas koniec = poczatek ? Czas{2, 0, 0} : Czas{1, 0, 0};
    QCOMPARE(poczatek_na_formularzu(*form), start);
    QCOMPARE(zakonczenie_na_formularzu(*form), koniec);
    QCOMPARE(widzet<QCheckBox>(*form, "checkBox_bmi")->isChecked(), poczatek);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_kieliszki")->value(), kieliszki ? 25 : 10);
}

// Each row replaces one line of the default file and names one widget property to check after the
// start. The rows cover values that depend on other values, limits set by a field's range, and
// numbers with odd text.
void TestKonfiguracja::wartosci_zalezne_bez_slotow_data()
{
    QTest::addColumn<int>("numer");
    // A plain string literal is streamed as QString, so entries for the byte array columns have to
    // be wrapped in QByteArray.
    QTest::addColumn<QByteArray>("linia");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QByteArray>("wlasciwosc");
    QTest::addColumn<QVariant>("oczekiwana");

    // 50 is the largest volume that shortens the drinking time to 1 minute. The next row shows
    // that 51 already leaves it at 45.
    QTest::newRow("objętość 50: picie 1 min")
        << 8 << QByteArray("objetosc = 50") << "spinBox_dl_pic" << QByteArray("value") << QVariant(1);
    QTest::newRow("objętość 51: picie bez zmian")
        << 8 << QByteArray("objetosc = 51") << "spinBox_dl_pic" << QByteArray("value") << QVariant(45);
    QTest::newRow("objętość 51 ml w polu")
        << 8 << QByteArray("objetosc = 51") << "spinBox_ilosc" << QByteArray("value") << QVariant(51);
    // The file value is far above the field's maximum, so the field ends at 10000 instead of
    // rejecting it.
    QTest::newRow("objętość 1e6 ograniczona przez pole")
        << 8 << QByteArray("objetosc = 1e6") << "spinBox_ilosc" << QByteArray("value") << QVariant(10000);
    // The file has no limit line for the own value here, so the limit falls to 0.0.
    QTest::newRow("kraj 0: limit 0.0")
        << 6 << QByteArray("kraj = 0") << "doubleSpinBox_dop_stez" << QByteArray("value") << QVariant(0.0);
    QTest::newRow("kraj 0: pole włączone")
        << 6 << QByteArray("kraj = 0") << "doubleSpinBox_dop_stez" << QByteArray("enabled") << QVariant(true);
    QTest::newRow("kraj 27: limit 0.2")
        << 6 << QByteArray("kraj = 27") << "doubleSpinBox_dop_stez" << QByteArray("value") << QVariant(0.2);
    QTest::newRow("kraj 27: pole wyłączone") << 6 << QByteArray("kraj = 27") << "doubleSpinBox_dop_stez"
                                             << QByteArray("enabled") << QVariant(false);
    QTest::newRow("kraj 21: limit 0.5")
        << 6 << QByteArray("kraj = 21") << "doubleSpinBox_dop_stez" << QByteArray("value") << QVariant(0.5);
    // A changed limit would put the country list back on its first item.
    QTest::newRow("kraj 21 zostaje wybrany")
        << 6 << QByteArray("kraj = 21") << "comboBox_kraj" << QByteArray("currentIndex") << QVariant(21);
    QTest::newRow("zawartość bez zmiany listy napojów")
        << 9 << QByteArray("zawartosc = 40.000000") << "doubleSpinBox_zawartosc" << QByteArray("value")
        << QVariant(40.0);
    // A number that fits an int but lies below the field's range is raised to the minimum. One
    // that does not fit an int is ignored instead, see zle_pliki_data().
    QTest::newRow("masa 0 ograniczona do 1")
        << 3 << QByteArray("masa = 0") << "spinBox_waga" << QByteArray("value") << QVariant(1);
    QTest::newRow("masa -7.9") << 3 << QByteArray("masa = -7.9") << "spinBox_waga" << QByteArray("value")
                               << QVariant(1);
    // The leading digits count and the text behind them is ignored.
    QTest::newRow("masa 12abc") << 3 << QByteArray("masa = 12abc") << "spinBox_waga" << QByteArray("value")
                                << QVariant(12);
    QTest::newRow("co ile minut abc czyta się jak 0, pole daje 1")
        << 12 << QByteArray("co_ile_minut_wynik = abc") << "spinBox_co_ile" << QByteArray("value")
        << QVariant(1);
    // Size 4 is raised to the field's minimum of 6, and the next row checks that the widgets
    // really use 6 and not 4.
    QTest::newRow("czcionka 4 poniżej pola") << 10 << QByteArray("czcionka_programu_wielkosc = 4")
                                             << "spinBox_cz_pr_wi" << QByteArray("value") << QVariant(6);
    QTest::newRow("czcionka 4 w widżetach jak w polu") << 10 << QByteArray("czcionka_programu_wielkosc = 4")
                                                       << "spinBox_waga" << QByteArray("font") << QVariant(6);
    QTest::newRow("czcionka wyników 1 w widoku jak w polu")
        << 11 << QByteArray("czcionka_wynikow_wielkosc = 1") << "textBrowser_wynik" << QByteArray("font")
        << QVariant(8);
    QTest::newRow("model staly") << 14 << QByteArray("model_usuwania = staly") << "radioButton_stala_szybkosc"
                                 << QByteArray("checked") << QVariant(true);
}

void TestKonfiguracja::wartosci_zalezne_bez_slotow()
{
    QFETCH(int, numer);
    QFETCH(QByteArray, linia);
    QFETCH(QString, nazwa);
    QFETCH(QByteArray, wlasciwosc);
    QFETCH(QVariant, oczekiwana);

    zapisz_plik(z_linia(plik_domyslny, numer, linia));
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    // Looked up as a plain QWidget and read through the property system, so one test body serves
    // spin boxes, radio buttons and lists.
    QWidget *w = widzet<QWidget>(*form, qPrintable(nazwa));
    // The font property would come back as a QFont, while the rows give a point size, so the size
    // is compared instead.
    if (wlasciwosc == "font")
        QCOMPARE(QVariant(w->font().pointSize()), oczekiwana);
    else
        QCOMPARE(w->property(wlasciwosc.constData()), oczekiwana);
}

// Damaged or cut files with the state expected after the start. The column dop_wlaczone shows how
// far reading got: the limit is disabled only once a valid country other than 0 has been taken
// from the file.
void TestKonfiguracja::zle_pliki_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("waga");
    QTest::addColumn<int>("kraj");
    QTest::addColumn<double>("dop_stez");
    QTest::addColumn<bool>("dop_wlaczone");
    QTest::addColumn<int>("rozmiar_programu");
    QTest::addColumn<int>("rozmiar_wynikow");
    QTest::addColumn<int>("dzien");

    const auto z = [](int numer, const char *linia) { return z_linia(plik_domyslny, numer, linia); };
    // The defaults of the form: Polska chosen, its limit still editable.
    QTest::newRow("pusty plik") << QByteArray() << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    // The last valid country is 38, so 39 is refused. The list keeps its default 27, and the limit
    // stays editable because no country was applied.
    QTest::newRow("kraj 39") << z(6, "kraj = 39") << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    QTest::newRow("kraj -1") << z(6, "kraj = -1") << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    QTest::newRow("kraj 1e30") << z(6, "kraj = 1e30") << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    QTest::newRow("kraj nan") << z(6, "kraj = nan") << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    // Only the bad weight is dropped and stays at 70. The country on a later line is still read,
    // so the limit is disabled.
    QTest::newRow("masa poza int") << z(3, "masa = 1e30") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    QTest::newRow("masa -inf") << z(3, "masa = -inf") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    // Size 0 is refused and the default 10 stays, unlike size 4, which is usable and only raised
    // to the field's minimum.
    QTest::newRow("czcionka programu 0")
        << z(10, "czcionka_programu_wielkosc = 0") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    QTest::newRow("czcionka programu 500")
        << z(10, "czcionka_programu_wielkosc = 500") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    QTest::newRow("czcionka wyników -12")
        << z(11, "czcionka_wynikow_wielkosc = -12") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    QTest::newRow("czcionka wyników nan")
        << z(11, "czcionka_wynikow_wielkosc = nan") << 70 << 27 << 0.2 << false << 10 << 12 << 1;
    // The cut leaves the version, sex and weight. So the weight is 58 from the file, and the rest
    // keeps the defaults.
    QTest::newRow("koniec po 3 liniach")
        << plik_inny.left(plik_inny.indexOf("wzrost")) << 58 << 27 << 0.2 << true << 10 << 12 << 1;
    // The file ends inside the country line, before its value, so the country counts as not given.
    QTest::newRow("koniec w połowie linii")
        << plik_inny.left(plik_inny.indexOf("= 21")) << 58 << 27 << 0.2 << true << 10 << 12 << 1;
    QByteArray dlugie;
    for (const QByteArray &linia : plik_inny.split('\n')) {
        // Splitting leaves an empty piece after the final newline, which must not become a line of
        // zeros. The other lines get 40 zeros appended, and the row below expects the defaults
        // instead of such overlong values.
        if (!linia.isEmpty())
            dlugie += linia + QByteArray(40, '0') + '\n';
    }
    QTest::newRow("wartości po 40 znaków") << dlugie << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    // 4 << 20 is 4 MiB of one unbroken line; the start has to cope with it and keep the defaults.
    QTest::newRow("ogromna linia bez końca")
        << QByteArray(4 << 20, 'x') << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    // 70000 newlines are more than 64 KiB, that is 65536 bytes. The valid settings behind them
    // must not be used, so the defaults remain.
    QTest::newRow("plik za pustymi 64 KiB")
        << QByteArray(70000, '\n') + plik_inny << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    QTest::newRow("same NUL") << QByteArray(1000, '\0') << 70 << 27 << 0.2 << true << 10 << 12 << 1;
    // The length 3 is given explicitly because the literal contains a NUL and would otherwise end
    // there. The file must read as if the equals sign were present. The copy is needed because
    // replace() changes the array it is called on.
    QTest::newRow("NUL w miejscu =") << QByteArray(plik_inny).replace(" = ", QByteArray(" \0 ", 3)) << 58
                                     << 21 << 0.5 << false << 14 << 20 << 1;
    // Windows line ends must give the same values as plain newlines.
    QTest::newRow("CR LF") << QByteArray(plik_inny).replace("\n", "\r\n") << 58 << 21 << 0.5 << false << 14
                           << 20 << 1;
}

void TestKonfiguracja::zle_pliki()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, waga);
    QFETCH(int, kraj);
    QFETCH(double, dop_stez);
    QFETCH(bool, dop_wlaczone);
    QFETCH(int, rozmiar_programu);
    QFETCH(int, rozmiar_wynikow);
    QFETCH(int, dzien);

    zapisz_plik(plik);
    std::unique_ptr<Form1> form;
    // The file can be opened, so nothing is printed, however bad its content is.
    QCOMPARE(uruchom(form), QByteArray());
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), waga);
    QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), kraj);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->value(), dop_stez);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->isEnabled(), dop_wlaczone);
    QCOMPARE(form->czcionka_programu().pointSize(), rozmiar_programu);
    QCOMPARE(form->czcionka_wynikow().pointSize(), rozmiar_wynikow);
    // The size fields must agree with the fonts in use, also after a size from the file was
    // refused.
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_cz_pr_wi")->value(), rozmiar_programu);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_cz_wy_wi")->value(), rozmiar_wynikow);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_czas_dzien")->value(), dzien);
}

void TestKonfiguracja::smieci_w_pliku_data()
{
    // A fixed seed makes the random file the same on each run, so a failing row can be repeated.
    QTest::addColumn<quint32>("ziarno");
    QTest::addColumn<bool>("z_liniami");

    QTest::newRow("bajty 1") << quint32(1) << false;
    QTest::newRow("bajty 2") << quint32(2) << false;
    QTest::newRow("bajty z końcami linii 3") << quint32(3) << true;
    QTest::newRow("bajty z końcami linii 4") << quint32(4) << true;
}

void TestKonfiguracja::smieci_w_pliku()
{
    QFETCH(quint32, ziarno);
    QFETCH(bool, z_liniami);

    // Lines of random bytes behind a valid version, so every group is read.
    QRandomGenerator los(ziarno);
    QByteArray plik = "wersja = 0.8.0\n";
    for (int i = 0; i < 20000; ++i) {
        const quint32 bajt = los.bounded(256u);
        // With z_liniami, multiples of 23 become separators: odd ones such as 23 a newline, even
        // ones such as 46 a blank. That is 12 of the 256 byte values, which cuts the noise into
        // short lines. Without it, line ends come only from random newline bytes.
        plik += char(z_liniami && bajt % 23 == 0 ? (bajt % 2 ? '\n' : ' ') : char(bajt));
    }
    zapisz_plik(plik);
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());

    const int kraj = widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex();
    // The values cannot be predicted, so only the ranges are checked: a country from the list,
    // font sizes from 1 to 99, and a start that is finite and not negative.
    QVERIFY(kraj >= 0 && kraj < liczba_krajow);
    QVERIFY(form->czcionka_programu().pointSize() >= 1 && form->czcionka_programu().pointSize() <= 99);
    QVERIFY(form->czcionka_wynikow().pointSize() >= 1 && form->czcionka_wynikow().pointSize() <= 99);
    QVERIFY(std::isfinite(form->wieczor().poczatek()) && form->wieczor().poczatek() >= 0.0f);
}

void TestKonfiguracja::nieudany_zapis_data()
{
    QTest::addColumn<bool>("katalog_o_tej_nazwie");
    QTest::newRow("katalog o nazwie pliku") << true;
    QTest::newRow("zapis przerwany w połowie") << false;
}

// Makes saving fail in two ways, by a directory in the file's place and by a write that stops part
// way. Both must print the error line and leave what was there untouched.
void TestKonfiguracja::nieudany_zapis()
{
    QFETCH(bool, katalog_o_tej_nazwie);

    std::unique_ptr<Form1> form;
    if (katalog_o_tej_nazwie) {
        // The subdirectory gives wyliczak.rc some content, whose survival is checked at the end.
        QVERIFY(QDir().mkpath(QStringLiteral("wyliczak.rc/stary")));
        uruchom(form);
    } else {
        zapisz_plik(plik_inny);
        QCOMPARE(uruchom(form), QByteArray());
    }
    // Makes the form differ from the file, so a save that went through would show in the
    // comparison with plik_inny.
    widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);

    PrzechwytWyjscia wyjscie;
    if (katalog_o_tej_nazwie) {
        widzet<QPushButton>(*form, "pushButton_zapisz")->click();
    } else {
#ifdef Q_OS_UNIX
        // Files may grow to 100 bytes only: the write stops part way, as on
        // a full disk.
        rlimit stary_limit{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &stary_limit) == 0);
        rlimit limit = stary_limit;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
        // without special rights.
        limit.rlim_cur = 100;
        // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
        // the write returns an error that the program can report.
        const auto stary_sygnal = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        widzet<QPushButton>(*form, "pushButton_zapisz")->click();
        // The limit holds for the whole process, so it is lifted straight after the click. The
        // signal handler goes back second, so the signal is ignored as long as the limit is low.
        setrlimit(RLIMIT_FSIZE, &stary_limit);
        std::signal(SIGXFSZ, stary_sygnal);
#else
        QSKIP("needs a file size limit");
#endif
    }
    QCOMPARE(wyjscie.zakoncz(), komunikat);

    if (katalog_o_tej_nazwie) {
        QVERIFY(QFileInfo(QStringLiteral("wyliczak.rc")).isDir());
        QVERIFY(QFileInfo(QStringLiteral("wyliczak.rc/stary")).isDir());
    } else {
        // The old settings must survive in full, not as the first 100 bytes of the new ones.
        QCOMPARE(odczytaj_plik(), plik_inny);
    }
    // No half-written temporary file is left behind.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("wyliczak.rc")});
}

void TestKonfiguracja::zapis_do_istniejacego_pliku_data()
{
    QTest::addColumn<bool>("katalog_tylko_do_odczytu");
    QTest::newRow("katalog do zapisu") << false;
    // The old file could be written in place, but a write cut short there
    // would lose it: nothing is written and the failure is reported.
    QTest::newRow("katalog tylko do odczytu") << true;
}

// Saves over a file that already exists. In a writable directory the new content must replace it;
// in a read-only one the old content must stay and the error line must appear.
void TestKonfiguracja::zapis_do_istniejacego_pliku()
{
    QFETCH(bool, katalog_tylko_do_odczytu);
#ifdef Q_OS_UNIX
    // Directory permissions do not stop root, so the save would succeed and the row would prove
    // nothing.
    if (katalog_tylko_do_odczytu && geteuid() == 0)
        QSKIP("root may create files in any directory");
#else
    if (katalog_tylko_do_odczytu)
        QSKIP("needs directory permissions");
#endif

    zapisz_plik(plik_inny);
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);

    const QString katalog_pliku = QDir::currentPath();
    // Remembered before the change so that exactly these rights can be put back.
    const QFile::Permissions prawa = QFile::permissions(katalog_pliku);
    // The owner may still list and enter the directory, but not create, rename or remove entries
    // in it.
    if (katalog_tylko_do_odczytu)
        QVERIFY(QFile::setPermissions(katalog_pliku, QFile::ReadOwner | QFile::ExeOwner));
    PrzechwytWyjscia wyjscie;
    widzet<QPushButton>(*form, "pushButton_zapisz")->click();
    // Stored instead of compared at once: a failing QCOMPARE returns from the test and would leave
    // the directory read-only.
    const QByteArray wypisane = wyjscie.zakoncz();
    // Writable again, so the test directory can be removed.
    QVERIFY(QFile::setPermissions(katalog_pliku, prawa));

    if (katalog_tylko_do_odczytu) {
        QCOMPARE(wypisane, komunikat);
        QCOMPARE(odczytaj_plik(), plik_inny);
    } else {
        QCOMPARE(wypisane, QByteArray());
        // Only the weight may differ, so the other lines must survive being read and written again
        // unchanged.
        QCOMPARE(odczytaj_plik(), z_linia(plik_inny, 3, "masa = 99"));
    }
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("wyliczak.rc")});
}

// The file has sizes 14 and 20, and the test enters 16 and 24. Each row gives the two adjacent
// lines expected after saving, where a new size appears only if its own OK button was clicked.
void TestKonfiguracja::czcionka_bez_ok_data()
{
    QTest::addColumn<bool>("ok_programu");
    QTest::addColumn<bool>("ok_wynikow");
    QTest::addColumn<QByteArray>("linie");

    QTest::newRow("bez OK") << false << false
                            << QByteArray(
                                   "czcionka_programu_wielkosc = 14\nczcionka_wynikow_wielkosc = 20\n");
    QTest::newRow("OK programu") << true << false
                                 << QByteArray(
                                        "czcionka_programu_wielkosc = 16\nczcionka_wynikow_wielkosc = 20\n");
    QTest::newRow("oba OK") << true << true
                            << QByteArray(
                                   "czcionka_programu_wielkosc = 16\nczcionka_wynikow_wielkosc = 24\n");
}

void TestKonfiguracja::czcionka_bez_ok()
{
    QFETCH(bool, ok_programu);
    QFETCH(bool, ok_wynikow);
    QFETCH(QByteArray, linie);

    zapisz_plik(plik_inny);
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    widzet<QSpinBox>(*form, "spinBox_cz_pr_wi")->setValue(16);
    widzet<QSpinBox>(*form, "spinBox_cz_wy_wi")->setValue(24);
    if (ok_programu)
        widzet<QPushButton>(*form, "pushButton_ok_pr")->click();
    if (ok_wynikow)
        widzet<QPushButton>(*form, "pushButton_ok_wy")->click();
    widzet<QPushButton>(*form, "pushButton_zapisz")->click();
    // Only the two font lines are searched for. On failure the whole file is printed.
    QVERIFY2(odczytaj_plik().contains(linie), odczytaj_plik().constData());
}

// Minutes are split into day, hour and minute and held within the fields: 1439 is the last minute
// of day 1, 1440 the first of day 2. Values from 142560 up end at day 99, 23:59, and negative ones
// at day 1, 0:00.
void TestKonfiguracja::ustaw_zakonczenie_data()
{
    QTest::addColumn<int>("minuty");
    QTest::addColumn<Czas>("czas");

    QTest::newRow("0") << 0 << Czas{1, 0, 0};
    QTest::newRow("1439") << 1439 << Czas{1, 23, 59};
    QTest::newRow("1440") << 1440 << Czas{2, 0, 0};
    QTest::newRow("1530") << 1530 << Czas{2, 1, 30};
    QTest::newRow("ostatnia minuta dnia 99") << 142559 << Czas{99, 23, 59};
    QTest::newRow("po dniu 99") << 142560 << Czas{99, 23, 59};
    QTest::newRow("ujemne") << -61 << Czas{1, 0, 0};
}

void TestKonfiguracja::ustaw_zakonczenie()
{
    QFETCH(int, minuty);
    QFETCH(Czas, czas);

    std::unique_ptr<Form1> form;
    uruchom(form);
    // Start from another time so every field has to be written.
    form->ustaw_zakonczenie(3 * 1440 + 7 * 60 + 7);
    // The form now stands at day 4, 7:07, which differs from the expected result of each row in
    // all three fields.
    form->ustaw_zakonczenie(minuty);
    QCOMPARE(zakonczenie_na_formularzu(*form), czas);
}

// The limit of the own value has a line of its own after the 17, which only
// that country reads and writes.
void TestKonfiguracja::wlasny_limit_data()
{
    // Each row gives a file to read, the country and limit expected on the form, and the file
    // expected after saving without a change.
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("kraj");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QByteArray>("zapisany");

    // Country 0 in the default file, still without a line for the limit.
    const QByteArray wlasny = z_linia(plik_domyslny, 6, "kraj = 0");
    const QByteArray z_limitem = wlasny + "dop_stez = 1.500000\n";
    QTest::newRow("własna wartość z limitem") << z_limitem << 0 << 1.5 << z_limitem;
    // A missing limit counts as 0.0, and saving adds the line.
    QTest::newRow("własna wartość bez linii limitu")
        << wlasny << 0 << 0.0 << wlasny + "dop_stez = 0.000000\n";
    // Saving writes six decimals, whatever form the number had in the file.
    QTest::newRow("limit pisany krócej") << wlasny + "dop_stez = 0.7\n"
                                         << 0 << 0.7 << wlasny + "dop_stez = 0.700000\n";
    // 5 is above the field's maximum of 2.0, so the field is set to 2.0, and that is what gets
    // saved.
    QTest::newRow("limit ponad zakres pola") << wlasny + "dop_stez = 5\n"
                                             << 0 << 2.0 << wlasny + "dop_stez = 2.000000\n";
    QTest::newRow("limit nie liczba") << wlasny + "dop_stez = nan\n"
                                      << 0 << 0.0 << wlasny + "dop_stez = 0.000000\n";
    // A country keeps its limit from the table, and the file its 17 lines.
    QTest::newRow("kraj z linią limitu") << plik_domyslny + "dop_stez = 1.500000\n"
                                         << 27 << 0.2 << plik_domyslny;
}

void TestKonfiguracja::wlasny_limit()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, kraj);
    QFETCH(double, limit);
    QFETCH(QByteArray, zapisany);

    zapisz_plik(plik);
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), kraj);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->value(), limit);
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->isEnabled(), kraj == 0);

    // Saving straight after reading shows what the program makes of the line: kept or normalized
    // for the own value, left out for a country.
    widzet<QPushButton>(*form, "pushButton_zapisz")->click();
    QCOMPARE(odczytaj_plik(), zapisany);
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestKonfiguracja)
#include "tst_konfiguracja.moc"
