/*
 * Drives a form through its preset boxes and checks what its fields then show. Data functions
 * build rows of steps and expected widget states, wykonaj carries out a step through the widgets,
 * and sprawdz compares a state with the form. QTest runs init before a row and cleanup after it,
 * so a row starts on a new form and none of its steps reach the next. Other tests compare the
 * boxes with the table limity_krajow, or write wyliczak.rc in the current directory and build a
 * second form that reads it. That file has to be gone before the next form is made, so the tests
 * that write it also remove it when they end.
 */
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/plik_ustawien.h"
#include "model/presety.h"

namespace {

// Items are chosen and compared by their text, so these strings must match the form letter for
// letter. The package, beverage, country and stomach boxes share this item; the driver box has
// none.
const QString WLASNA = QStringLiteral("Własna wartość");
// Object names for findChild. Where a test compares one with a QString, as in lista == KRAJ, the
// characters are compared and not the pointers.
const char *const ILOSC = "comboBox_ilosc";
const char *const NAPOJ = "comboBox_zawartosc";
const char *const KRAJ = "comboBox_kraj";
const char *const ZOLADEK = "comboBox_czas_wchlaniania";
const char *const KIEROWCA = "comboBox_kierowca";
// The driver box holds ZWYKLY at index 0, this one at 1 and ZAWODOWY at 2. Some rows below use
// those numbers instead of the texts, so the order matters too.
const QString POCZATKUJACY = QStringLiteral("Młody lub początkujący kierowca");
const QString ZAWODOWY = QStringLiteral("Kierowca zawodowy");
const QString ZWYKLY = QStringLiteral("Kierowca");

// One thing done to the form: an item chosen, a text typed by the user, a
// value written by the program (as other slots do), or an index that only an
// emptied box would report.
struct Krok
{
    // Tells wykonaj which of the fields below count for the step; the others are left empty or 0.
    enum Rodzaj
    {
        // tekst names the item, looked up by wybierz.
        Wybor,
        // tekst goes through wpisz as a user's input, so the field's own limits on typing apply to
        // it.
        Wpisanie,
        // wartosc is set with setValue, which works on a disabled field as well. That is how a row
        // changes a limit while a country holds the field disabled.
        Zapis,
        // wartosc is the index. Besides -1, it is used to move the driver box while that box is
        // disabled.
        Indeks
    };
    Rodzaj rodzaj;
    QString widzet;
    QString tekst;
    // Holds a field's value or a box's index. An index such as -1 becomes -1.0 and comes back
    // unchanged from the cast to int.
    double wartosc;
};

// The four makers below fill the struct by position, so a change in the order of its fields has to
// be made in them too.
Krok wybor(const char *lista, const QString &pozycja)
{
    return {Krok::Wybor, lista, pozycja, 0};
}
Krok wpisanie(const char *pole, const QString &tekst)
{
    return {Krok::Wpisanie, pole, tekst, 0};
}
Krok zapis(const char *pole, double wartosc)
{
    return {Krok::Zapis, pole, {}, wartosc};
}
// Takes an int so that rows read naturally; the index travels in the double that a written value
// uses.
Krok indeks(const char *lista, int i)
{
    return {Krok::Indeks, lista, {}, double(i)};
}

// What one widget shows afterwards: the current item of a box or the value
// of a field, and whether it is enabled (not checked when unspecified).
struct Stan
{
    QString widzet;
    // Text for whichever kind of widget it is: sprawdz compares it as it stands for a box and
    // turns it into a number for a field, so "5" and "5.0" mean the same for a decimal field.
    QString wartosc;
    int wlaczony;  // 1, 0, or -1: either
};

// TAK and NIE are cast to bool when compared with isEnabled. OBOJETNE has to be ruled out before
// that cast, since bool(-1) is true.
constexpr int TAK = 1;
constexpr int NIE = 0;
constexpr int OBOJETNE = -1;

// Without the last argument the enabled state goes unchecked.
Stan stan(const char *widzet, const QString &wartosc, int wlaczony = OBOJETNE)
{
    return {widzet, wartosc, wlaczony};
}

// The drink being defined: volume, drinking duration, content, beverage item.
QList<Stan> napoj(int objetosc, int czas_picia, const QString &zawartosc, const QString &pozycja_napoju,
                  int ilosc_wlaczona, int zawartosc_wlaczona)
{
    // A package touches these four widgets together, so a row states them together and a change
    // that leaks into a neighbouring field is caught. The duration and the beverage box have no
    // enabled state stated.
    return {stan("spinBox_ilosc", QString::number(objetosc), ilosc_wlaczona),
            stan("spinBox_dl_pic", QString::number(czas_picia)),
            stan("doubleSpinBox_zawartosc", zawartosc, zawartosc_wlaczona), stan(NAPOJ, pozycja_napoju)};
}

QList<Stan> kraj(const QString &pozycja, const QString &limit, int wlaczony)
{
    return {stan(KRAJ, pozycja), stan("doubleSpinBox_dop_stez", limit, wlaczony)};
}

// The country, the driver and the limit, with whether the driver box and the
// field take a choice.
QList<Stan> kraj_kierowcy(const QString &pozycja, const QString &kierowca, int kierowca_wlaczony,
                          const QString &limit, int pole_wlaczone)
{
    // Builds on kraj, so the box and the limit are checked first and a wrong limit is reported
    // before a wrong driver.
    return kraj(pozycja, limit, pole_wlaczone) << stan(KIEROWCA, kierowca, kierowca_wlaczony);
}

// Hours and minutes make up one time, so one flag covers both fields.
QList<Stan> zoladek(const QString &pozycja, int godziny, int minuty, int wlaczone)
{
    return {stan(ZOLADEK, pozycja), stan("spinBox_cz_wchl_godz", QString::number(godziny), wlaczone),
            stan("spinBox_cz_wchl_min", QString::number(minuty), wlaczone)};
}

// The QVERIFY macros return from this function only, not from the test that called it. A caller
// therefore has to look at QTest::currentTestFailed() before it goes on.
void wykonaj(Form1 &formularz, const Krok &krok)
{
    // Looked up as a plain widget because the step does not say what kind it is. The two casts
    // below find out, and the one that does not fit gives null; a case checks the pointer it needs
    // before using it.
    QWidget *widzet = formularz.findChild<QWidget *>(krok.widzet);
    QVERIFY2(widzet, qPrintable("no widget " + krok.widzet));
    auto *lista = qobject_cast<QComboBox *>(widzet);
    auto *pole = qobject_cast<QAbstractSpinBox *>(widzet);
    switch (krok.rodzaj) {
    case Krok::Wybor:
        QVERIFY(lista);
        wybierz(lista, krok.tekst);
        break;
    case Krok::Indeks:
        QVERIFY(lista);
        // Set directly, because no text names the index -1. With -1 the box has no current item
        // and its text is empty.
        lista->setCurrentIndex(int(krok.wartosc));
        break;
    case Krok::Wpisanie:
        QVERIFY(pole);
        wpisz(pole, krok.tekst);
        break;
    case Krok::Zapis:
        // QAbstractSpinBox has no setValue, so the concrete class has to be found. The cast to int
        // drops a fraction, so a whole-number field should be given whole values.
        if (auto *calkowite = qobject_cast<QSpinBox *>(widzet))
            calkowite->setValue(int(krok.wartosc));
        else if (auto *dziesietne = qobject_cast<QDoubleSpinBox *>(widzet))
            dziesietne->setValue(krok.wartosc);
        else
            QFAIL(qPrintable(krok.widzet + " is no spin box"));
        break;
    }
}

// Has the same limit as wykonaj: a failed check ends this function and leaves the caller running.
void sprawdz(Form1 &formularz, const Stan &oczekiwany)
{
    QWidget *widzet = formularz.findChild<QWidget *>(oczekiwany.widzet);
    QVERIFY2(widzet, qPrintable("no widget " + oczekiwany.widzet));
    QString pokazuje;
    // The comparison depends on the kind of widget while the message does not, so the branches
    // only fill in the result and the shown text, and one check below reports them.
    bool zgodny = false;
    // An emptied box gives an empty text, which is why rows for index -1 expect "" as the item.
    if (auto *lista = qobject_cast<QComboBox *>(widzet)) {
        pokazuje = lista->currentText();
        zgodny = pokazuje == oczekiwany.wartosc;
    } else if (auto *dziesietne = qobject_cast<QDoubleSpinBox *>(widzet)) {
        // Exact: the field holds its value rounded to its decimals.
        pokazuje = QString::number(dziesietne->value(), 'g', 17);
        // "5.6" is parsed to the same double that the field holds after rounding, so no tolerance
        // is needed. The 17 digits above keep two nearly equal values apart in a failure message:
        // 0.2 prints as 0.20000000000000001.
        zgodny = dziesietne->value() == oczekiwany.wartosc.toDouble();
    } else if (auto *calkowite = qobject_cast<QSpinBox *>(widzet)) {
        pokazuje = QString::number(calkowite->value());
        // toInt gives 0 for text that is not a whole number, so "45.0" would be expected as 0.
        // Rows get these texts from QString::number of an int.
        zgodny = calkowite->value() == oczekiwany.wartosc.toInt();
    } else {
        QFAIL(qPrintable(oczekiwany.widzet + " is neither a box nor a field"));
    }
    // The value is checked before the enabled state, so when both are wrong the value is the one
    // reported.
    QVERIFY2(zgodny, qPrintable(QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                                    .arg(oczekiwany.widzet, pokazuje, oczekiwany.wartosc)));
    // isEnabled is also false when a parent widget is disabled, so this tests whether the user can
    // reach the widget and not just its own flag.
    if (oczekiwany.wlaczony != OBOJETNE)
        QVERIFY2(widzet->isEnabled() == bool(oczekiwany.wlaczony),
                 qPrintable(oczekiwany.widzet + (widzet->isEnabled() ? " is enabled" : " is disabled")));
}

}  // namespace

// Lets QTest columns and QFETCH carry these types. The macro specialises a Qt template, so it
// stands outside the unnamed namespace that holds the structs.
Q_DECLARE_METATYPE(Krok)
Q_DECLARE_METATYPE(QList<Krok>)
Q_DECLARE_METATYPE(QList<Stan>)

class TestPresety : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the other slots; if it fails, QTest runs none of the test functions.
    void initTestCase() { QVERIFY(katalog.gotowy()); }
    // Runs again for each data row, not once per test function.
    void init()
    {
        // Form1 reads wyliczak.rc while it is built. The rows count on the values of a first
        // start, so a file left behind by an earlier row would change where they begin.
        formularz = std::make_unique<Form1>();
        bez_dat(*formularz);
    }
    // QTest calls this after a failed row as well, so the form goes away whichever way the row
    // ended.
    void cleanup() { formularz.reset(); }

    // QTest finds the rows by name: a slot called X takes them from X_data. Renaming one without
    // the other leaves the test without its rows.
    void wybory_data();
    void wybory();
    void pozycje_list_data();
    void pozycje_list();
    void kraje_z_tabeli_data();
    void kraje_z_tabeli();
    void nazwane_kraje_data();
    void nazwane_kraje();
    void poprawka_zawartosci_data();
    void poprawka_zawartosci();
    void polaczenia_po_wyborze_data();
    void polaczenia_po_wyborze();
    void podpowiedzi_kierowcow_data();
    void podpowiedzi_kierowcow();
    void stary_plik_ustawien_data();
    void stary_plik_ustawien();
    void zapisany_wybor_kierowcy();

private:
    // Declared before the form so that it is destroyed after it, members being destroyed in
    // reverse order.
    KatalogTestowy katalog;
    // Empty outside a row: made by init and reset by cleanup. Data functions run without it and
    // must not use it.
    std::unique_ptr<Form1> formularz;
};

// The rows lean on the form's first state: 500 ml, 45 minutes, 5.6 percent, no named beverage and
// Polska as the country. A row with an empty poczatek acts on that state, so a changed default
// shows up here as many failures.
void TestPresety::wybory_data()
{
    // Values are streamed in the order of these columns and must have exactly these types, which
    // is why an empty start is written out as QList<Krok>{}.
    QTest::addColumn<QList<Krok>>("poczatek");
    QTest::addColumn<Krok>("akcja");
    QTest::addColumn<QList<Stan>>("oczekiwane");

    const QString male_piwo = QStringLiteral("Małe piwo 0,33 l");
    const QString wino = QStringLiteral("Przeciętne wino");
    const QString wodka = QStringLiteral("Przeciętna wódka");

    // Packages: volume, the duration proposed for it, and the content check.
    QTest::newRow("vodka shot: 50 ml, 1 min, field disabled")
        << QList<Krok>{} << wybor(ILOSC, "Kieliszek wódki 50 ml") << napoj(50, 1, "40", wodka, NIE, NIE);
    // The vodka step leaves 1 minute and 40 percent behind, so this shows both being replaced: 45
    // minutes for 330 ml, and 5.0 once the vodka item is left.
    QTest::newRow("vodka shot, then small beer: 330 ml, 45 min")
        << QList<Krok>{wybor(ILOSC, "Kieliszek wódki 50 ml")} << wybor(ILOSC, male_piwo)
        << napoj(330, 45, "5", WLASNA, NIE, TAK);
    // The form already holds 500 ml, so the package does not change the volume and no new duration
    // is proposed: the typed 90 stays.
    QTest::newRow("package of the current volume keeps the duration")
        << QList<Krok>{wpisanie("spinBox_dl_pic", "90")} << wybor(ILOSC, "Duże piwo 0,5 l")
        << napoj(500, 90, "5.6", WLASNA, NIE, TAK);
    // Here the volume does change, from 500 to 330, while 5.6 percent is left alone. The own value
    // is the package item that enables the volume field.
    QTest::newRow("own value package: 330 ml, field enabled")
        << QList<Krok>{wybor(ILOSC, "Duże piwo 0,5 l")} << wybor(ILOSC, WLASNA)
        << napoj(330, 45, "5.6", WLASNA, TAK, TAK);
    QTest::newRow("own value package after vodka puts beer content back")
        << QList<Krok>{wybor(ILOSC, "Kieliszek wódki 25 ml")} << wybor(ILOSC, WLASNA)
        << napoj(330, 45, "5", WLASNA, TAK, TAK);
    // Wine's 12 percent is above beer's bound of 10 as well, yet the result is 5 and not the 6 of
    // the next row. Leaving a named beverage puts 5.0 back, and 5.0 already fits beer.
    QTest::newRow("average wine, then small beer: back to own content 5.0")
        << QList<Krok>{wybor(NAPOJ, wino)} << wybor(ILOSC, male_piwo)
        << napoj(330, 45, "5", WLASNA, NIE, TAK);
    // A typed 14.0 belongs to no beverage item, so the correction for beer applies: above 10 it
    // becomes 6.
    QTest::newRow("14.0 typed, then small beer: 6.0")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "14.0")} << wybor(ILOSC, male_piwo)
        << napoj(330, 45, "6", WLASNA, NIE, TAK);
    // The bound itself still counts as beer. poprawka_zawartosci_data holds the same bound without
    // the form.
    QTest::newRow("10.0 typed, then small beer: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "10.0")} << wybor(ILOSC, male_piwo)
        << napoj(330, 45, "10", WLASNA, NIE, TAK);
    // The first element names the pair type and the rest take it from there; without it the braced
    // list would have no type. The starting 5.6 is below wine's 10, so these packages all switch
    // to the average wine.
    for (const auto &[pakiet, objetosc] : {std::pair<QString, int>{"Kieliszek wina 100 ml", 100},
                                           {"Butelka wina 700 ml", 700},
                                           {"Butelka wina 750 ml", 750},
                                           {"Butelka wina 1 l", 1000}}) {
        // addRow formats its text like printf, so the percent sign is doubled.
        QTest::addRow("5.6 %%, then %s: average wine", qPrintable(pakiet))
            << QList<Krok>{} << wybor(ILOSC, pakiet) << napoj(objetosc, 45, "12", wino, NIE, NIE);
    }
    // 15 lies within wine's 10 to 20, so it stays, and with it the own value and an enabled
    // content field.
    QTest::newRow("15.0 typed, then wine bottle: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "15.0")} << wybor(ILOSC, "Butelka wina 750 ml")
        << napoj(750, 45, "15", WLASNA, NIE, TAK);
    QTest::newRow("10.0 typed, then wine glass: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "10.0")} << wybor(ILOSC, "Kieliszek wina 100 ml")
        << napoj(100, 45, "10", WLASNA, NIE, TAK);
    QTest::newRow("20.0 typed, then wine glass: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "20.0")} << wybor(ILOSC, "Kieliszek wina 100 ml")
        << napoj(100, 45, "20", WLASNA, NIE, TAK);
    // One step of the field above the bound of 20, so the pair with the row before fixes the bound
    // exactly.
    QTest::newRow("20.1 typed, then wine glass: average wine")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "20.1")} << wybor(ILOSC, "Kieliszek wina 100 ml")
        << napoj(100, 45, "12", wino, NIE, NIE);
    // Volumes up to 50 ml are drunk in 1 minute and larger ones in 45, so 25 and 50 expect 1 while
    // 100 to 700 expect 45.
    for (const auto &[pakiet, objetosc] : {std::pair<QString, int>{"Kieliszek wódki 25 ml", 25},
                                           {"Kieliszek wódki 50 ml", 50},
                                           {"\"Setka wódki\" 100 ml", 100},
                                           {"\"Ćwiartka\" wódki 200 ml", 200},
                                           {"\"Połówka\" wódki 500 ml", 500},
                                           {"\"Krowa\" wódki 700 ml", 700}}) {
        QTest::addRow("5.6 %%, then %s: average vodka", qPrintable(pakiet))
            << QList<Krok>{} << wybor(ILOSC, pakiet)
            << napoj(objetosc, objetosc > 50 ? 45 : 1, "40", wodka, NIE, NIE);
    }
    QTest::newRow("35.0 typed, then vodka: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "35.0")} << wybor(ILOSC, "\"Setka wódki\" 100 ml")
        << napoj(100, 45, "35", WLASNA, NIE, TAK);
    // 30 is vodka's lower bound and is kept. The minute for 50 ml is still proposed, so the
    // duration depends on the volume and not on the content correction.
    QTest::newRow("30.0 typed, then vodka: kept")
        << QList<Krok>{wpisanie("doubleSpinBox_zawartosc", "30.0")} << wybor(ILOSC, "Kieliszek wódki 50 ml")
        << napoj(50, 1, "30", WLASNA, NIE, TAK);
    // With no package the form goes back to 500 ml. The content is 5 and not the starting 5.6,
    // because the vodka item was left on the way.
    QTest::newRow("emptied package box: 500 ml of beer")
        << QList<Krok>{wybor(ILOSC, "Kieliszek wódki 50 ml")} << indeks(ILOSC, -1)
        << napoj(500, 45, "5", WLASNA, NIE, TAK);

    // Typed volumes propose the duration on either side of a shot's size.
    QTest::newRow("50 ml typed: 1 min")
        << QList<Krok>{} << wpisanie("spinBox_ilosc", "50") << napoj(50, 1, "5.6", WLASNA, TAK, TAK);
    // Typing 50 first brings the duration down to 1. From the starting 45 minutes the row would
    // pass even if 51 ml proposed nothing.
    QTest::newRow("51 ml typed: 45 min")
        << QList<Krok>{wpisanie("spinBox_ilosc", "50")} << wpisanie("spinBox_ilosc", "51")
        << napoj(51, 45, "5.6", WLASNA, TAK, TAK);

    // Beverages.
    QTest::newRow("Lech: exactly 5.2, field disabled")
        << QList<Krok>{} << wybor(NAPOJ, "Lech") << napoj(500, 45, "5.2", "Lech", TAK, NIE);
    // Starts from 9.5 percent, so the 5.0 cannot be a value left over from the beverage.
    QTest::newRow("beverage, then own value: 5.0 enabled")
        << QList<Krok>{wybor(NAPOJ, "Żywiec porter")} << wybor(NAPOJ, WLASNA)
        << napoj(500, 45, "5", WLASNA, TAK, TAK);
    // The written 7.3 does not stay: going back to the own value puts 5.0 in the field. The
    // country box does the opposite below, where a written limit stands.
    QTest::newRow("content written while a beverage is chosen: back to own value")
        << QList<Krok>{wybor(NAPOJ, "Lech")} << zapis("doubleSpinBox_zawartosc", 7.3)
        << napoj(500, 45, "5", WLASNA, TAK, TAK);
    // Without an item the field shows the starting 5.6 instead of Lech's 5.2, and stays disabled
    // although no beverage is named.
    QTest::newRow("emptied beverage box: 5.6, field disabled")
        << QList<Krok>{wybor(NAPOJ, "Lech")} << indeks(NAPOJ, -1) << napoj(500, 45, "5.6", "", TAK, NIE);

    // Countries.
    // The box starts on Polska, so it is left first.
    QTest::newRow("Polska: 0.2 disabled")
        << QList<Krok>{wybor(KRAJ, "Niemcy")} << wybor(KRAJ, "Polska") << kraj("Polska", "0.2", NIE);
    QTest::newRow("own value country: 0.0 enabled")
        << QList<Krok>{wybor(KRAJ, "Polska")} << wybor(KRAJ, WLASNA) << kraj(WLASNA, "0", TAK);
    // A typed 0.7 must not outlive the choice of a country: the limit becomes 0.5 and the field is
    // disabled again.
    QTest::newRow("limit typed as own value, then Włochy")
        << QList<Krok>{wybor(KRAJ, WLASNA), wpisanie("doubleSpinBox_dop_stez", "0.7")}
        << wybor(KRAJ, "Włochy") << kraj("Włochy", "0.5", NIE);
    // A limit put into the field while a country is shown selects the own
    // value and stands: choosing that item must not write its 0.0 over it.
    QTest::newRow("limit written while a country is chosen: own value, kept")
        << QList<Krok>{wybor(KRAJ, "Szwecja")} << zapis("doubleSpinBox_dop_stez", 1.0)
        << kraj(WLASNA, "1", TAK);
    // The own value was chosen once before, so this also covers a second switch to it, where the
    // earlier 0.7 must not come back over 1.5.
    QTest::newRow("own value, typed, country, written: own value, kept")
        << QList<Krok>{wybor(KRAJ, WLASNA), wpisanie("doubleSpinBox_dop_stez", "0.7"), wybor(KRAJ, "Malta")}
        << zapis("doubleSpinBox_dop_stez", 1.5) << kraj(WLASNA, "1.5", TAK);
    // On the first start the field is enabled with Polska shown.
    for (const char *limit : {"0.5", "1.5", "0.8"})
        QTest::addRow("%s typed over Polska at the first start: own value, kept", limit)
            << QList<Krok>{} << wpisanie("doubleSpinBox_dop_stez", limit) << kraj(WLASNA, limit, TAK);
    // The own value selected by typing is left again like one chosen by hand, and the country's
    // limit replaces the 1.5.
    QTest::newRow("typed over Polska, then Niemcy") << QList<Krok>{wpisanie("doubleSpinBox_dop_stez", "1.5")}
                                                    << wybor(KRAJ, "Niemcy") << kraj("Niemcy", "0.5", NIE);
    // Index -1 writes nothing: both the limit and the enabled state stay as the last item left
    // them. This row has the field disabled and the next one has it enabled.
    QTest::newRow("emptied country box keeps a country's limit")
        << QList<Krok>{wybor(KRAJ, "Szwecja")} << indeks(KRAJ, -1) << kraj("", "0.2", NIE);
    QTest::newRow("emptied country box keeps a typed limit")
        << QList<Krok>{wybor(KRAJ, WLASNA), wpisanie("doubleSpinBox_dop_stez", "0.7")} << indeks(KRAJ, -1)
        << kraj("", "0.7", TAK);

    // The driver box beside the country: the country's limit for that
    // driver, kept across countries, idle under the own value.
    QTest::newRow("Niemcy, novice: 0.0")
        << QList<Krok>{wybor(KRAJ, "Niemcy")} << wybor(KIEROWCA, POCZATKUJACY)
        << kraj_kierowcy("Niemcy", POCZATKUJACY, TAK, "0", NIE);
    // The driver is chosen first here and the country second, so the country's slot has to take
    // account of a driver already set.
    QTest::newRow("novice, then Austria: 0.1")
        << QList<Krok>{wybor(KIEROWCA, POCZATKUJACY)} << wybor(KRAJ, "Austria")
        << kraj_kierowcy("Austria", POCZATKUJACY, TAK, "0.1", NIE);
    // Novice and standard differ in Włochy, so the 0.5 proves that the limit is worked out again
    // when the driver goes back.
    QTest::newRow("Włochy novice, then the standard driver: 0.5")
        << QList<Krok>{wybor(KRAJ, "Włochy"), wybor(KIEROWCA, POCZATKUJACY)} << wybor(KIEROWCA, ZWYKLY)
        << kraj_kierowcy("Włochy", ZWYKLY, TAK, "0.5", NIE);
    QTest::newRow("Belgia, professional: 0.2")
        << QList<Krok>{wybor(KRAJ, "Belgia")} << wybor(KIEROWCA, ZAWODOWY)
        << kraj_kierowcy("Belgia", ZAWODOWY, TAK, "0.2", NIE);
    // A driver without a limit of his own gets the country's standard one.
    QTest::newRow("Dania, professional without a rule: 0.5")
        << QList<Krok>{wybor(KIEROWCA, ZAWODOWY)} << wybor(KRAJ, "Dania")
        << kraj_kierowcy("Dania", ZAWODOWY, TAK, "0.5", NIE);
    QTest::newRow("Szkocja, novice: 0.5")
        << QList<Krok>{wybor(KIEROWCA, POCZATKUJACY)} << wybor(KRAJ, "Szkocja")
        << kraj_kierowcy("Szkocja", POCZATKUJACY, TAK, "0.5", NIE);
    // The driver box is disabled but not reset, so a country chosen later can use the choice
    // again.
    QTest::newRow("own value: driver box idle, its choice kept")
        << QList<Krok>{wybor(KIEROWCA, ZAWODOWY)} << wybor(KRAJ, WLASNA)
        << kraj_kierowcy(WLASNA, ZAWODOWY, NIE, "0", TAK);
    // Written with setValue because the field is disabled under a country. 0.3 differs from the
    // novice's 0.0, so it counts as a limit of the user's own.
    QTest::newRow("limit typed under Niemcy novice: own value, driver box idle")
        << QList<Krok>{wybor(KRAJ, "Niemcy"), wybor(KIEROWCA, POCZATKUJACY)}
        << zapis("doubleSpinBox_dop_stez", 0.3) << kraj_kierowcy(WLASNA, POCZATKUJACY, NIE, "0.3", TAK);
    QTest::newRow("own value, then Francja: the kept novice gives 0.2")
        << QList<Krok>{wybor(KIEROWCA, POCZATKUJACY), wybor(KRAJ, WLASNA)} << wybor(KRAJ, "Francja")
        << kraj_kierowcy("Francja", POCZATKUJACY, TAK, "0.2", NIE);
    // The driver box is disabled under the own value, so its index is set directly; 2 is the
    // professional. Its slot must leave the typed 0.7 alone, there being no country to take a
    // limit from.
    QTest::newRow("driver changed under the own value keeps the typed limit")
        << QList<Krok>{wybor(KRAJ, WLASNA), wpisanie("doubleSpinBox_dop_stez", "0.7")} << indeks(KIEROWCA, 2)
        << kraj_kierowcy(WLASNA, ZAWODOWY, NIE, "0.7", TAK);

    // States of the stomach.
    QTest::newRow("Na pusty żołądek: 0 h 45 min disabled")
        << QList<Krok>{wybor(ZOLADEK, "Najedzony")} << wybor(ZOLADEK, "Na pusty żołądek")
        << zoladek("Na pusty żołądek", 0, 45, NIE);
    QTest::newRow("Lekko najedzony: 1 h 20 min disabled")
        << QList<Krok>{} << wybor(ZOLADEK, "Lekko najedzony") << zoladek("Lekko najedzony", 1, 20, NIE);
    QTest::newRow("Najedzony: 2 h 0 min disabled")
        << QList<Krok>{} << wybor(ZOLADEK, "Najedzony") << zoladek("Najedzony", 2, 0, NIE);
    // The own value here takes over what the fields show, unlike the country's, which starts from
    // 0.0.
    QTest::newRow("Lekko najedzony, then own value: kept and enabled")
        << QList<Krok>{wybor(ZOLADEK, "Lekko najedzony")} << wybor(ZOLADEK, WLASNA)
        << zoladek(WLASNA, 1, 20, TAK);
    // 5 h 20 min or 5 h 45 min would both betray a field left unwritten: the preset has to replace
    // hours and minutes alike.
    QTest::newRow("own value typed, then Najedzony")
        << QList<Krok>{wybor(ZOLADEK, WLASNA), wpisanie("spinBox_cz_wchl_godz", "5")}
        << wybor(ZOLADEK, "Najedzony") << zoladek("Najedzony", 2, 0, NIE);
    // The 45 minutes come from the starting state and the 3 hours from typing. Unlike the country
    // box, this one disables its fields when emptied, even if they were enabled before.
    QTest::newRow("emptied stomach box keeps the time, fields disabled")
        << QList<Krok>{wybor(ZOLADEK, WLASNA), wpisanie("spinBox_cz_wchl_godz", "3")} << indeks(ZOLADEK, -1)
        << zoladek("", 3, 45, NIE);
}

// Replays the first steps, does the one under test and then compares the states. The failure
// checks are needed because a failed helper returns here as if nothing had happened.
void TestPresety::wybory()
{
    QFETCH(QList<Krok>, poczatek);
    QFETCH(Krok, akcja);
    QFETCH(QList<Stan>, oczekiwane);

    for (const Krok &krok : poczatek) {
        wykonaj(*formularz, krok);
        if (QTest::currentTestFailed())
            return;
    }
    // Kept apart from the first steps so that a row shows which step its expectations are about.
    wykonaj(*formularz, akcja);
    if (QTest::currentTestFailed())
        return;
    // Compared once the whole row has been played; states between the steps are not looked at.
    for (const Stan &oczekiwany : oczekiwane) {
        sprawdz(*formularz, oczekiwany);
        if (QTest::currentTestFailed())
            return;
    }
}

// A slot that drops a connection around its writes must leave it made again,
// exactly once, whichever item was chosen: disconnecting succeeds once only.
template <typename Nadawca, typename Sygnal>
bool polaczony_raz(Form1 &formularz, const char *nazwa, Sygnal sygnal, void (Form1::*slot)())
{
    // A widget that is missing or of another class gives null and counts as not connected, so a
    // wrong object name fails the check.
    auto *nadawca = formularz.findChild<Nadawca *>(nazwa);
    if (!nadawca || !QObject::disconnect(nadawca, sygnal, &formularz, slot))
        return false;
    const bool podwojny = QObject::disconnect(nadawca, sygnal, &formularz, slot);
    // Puts the connection back, since the test goes on to type into the limit field and needs its
    // slot to run.
    QObject::connect(nadawca, sygnal, &formularz, slot);
    return !podwojny;
}

// The rows pair the own value with a preset for three of the boxes, as the two can take different
// ways through a box's slot.
void TestPresety::polaczenia_po_wyborze_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("pozycja");
    QTest::newRow("country: own value") << QString(KRAJ) << WLASNA;
    QTest::newRow("country: Malta") << QString(KRAJ) << QStringLiteral("Malta");
    QTest::newRow("beverage: Lech") << QString(NAPOJ) << QStringLiteral("Lech");
    QTest::newRow("beverage: own value") << QString(NAPOJ) << WLASNA;
    QTest::newRow("package: vodka glass") << QString(ILOSC) << QStringLiteral("Kieliszek wódki 50 ml");
    QTest::newRow("stomach: Lekko najedzony") << QString(ZOLADEK) << QStringLiteral("Lekko najedzony");
    QTest::newRow("stomach: own value") << QString(ZOLADEK) << WLASNA;
}

void TestPresety::polaczenia_po_wyborze()
{
    QFETCH(QString, lista);
    QFETCH(QString, pozycja);
    // From a box on another item, so that choosing really changes it.
    auto *pole = formularz->findChild<QComboBox *>(lista);
    QVERIFY(pole);
    // Moves to index 1, or to 2 if the wanted item is itself at 1. For the own value of the
    // country box, at 0, that is 0 to 1 and back to 0, so the signal is sure to be emitted.
    pole->setCurrentIndex(pole->findText(pozycja) == 1 ? 2 : 1);
    wybierz(pole, pozycja);
    // Stops the test if the choice did not take, for the checks below would then say nothing about
    // this item.
    QCOMPARE(pole->currentText(), pozycja);

    Form1 &f = *formularz;
    // The fields are checked whichever box was used, because one box can write to another's
    // fields: a vodka package sets the volume and the content.
    QVERIFY(polaczony_raz<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez", &QDoubleSpinBox::valueChanged,
                                          &Form1::zmiana_dop_stez));
    QVERIFY(polaczony_raz<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc", &QDoubleSpinBox::valueChanged,
                                          &Form1::zmiana_zawartosci));
    QVERIFY(polaczony_raz<QSpinBox>(f, "spinBox_cz_wchl_godz", &QSpinBox::valueChanged,
                                    &Form1::zmiana_czasu_wchlaniania));
    QVERIFY(polaczony_raz<QSpinBox>(f, "spinBox_cz_wchl_min", &QSpinBox::valueChanged,
                                    &Form1::zmiana_czasu_wchlaniania));
    QVERIFY(polaczony_raz<QSpinBox>(f, "spinBox_ilosc", &QSpinBox::valueChanged, &Form1::zmiana_ilosci));

    // And the hand edit reaches its slot: after "Własna wartość" the limit
    // field is editable, and a typed value keeps the box on that item.
    if (lista == QLatin1String(KRAJ) && pozycja == WLASNA) {
        // Relies on the check above having restored the connection it took apart.
        wpisz(f.findChild<QDoubleSpinBox *>("doubleSpinBox_dop_stez"), QStringLiteral("0.7"));
        QCOMPARE(widzet<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->value(), 0.7);
        // Index 0 is the own value. If the typed limit moved the box elsewhere, this would show
        // it.
        QCOMPARE(pole->currentIndex(), 0);
    }
    // The hand edit drops the country's connection while it selects the own
    // value, and makes it again.
    QVERIFY(
        polaczony_raz<QComboBox>(f, "comboBox_kraj", &QComboBox::currentIndexChanged, &Form1::zmiana_kraju));
}

// Every item of a preset box, chosen by its text, fills its field with its
// own value: the tables and the item lists stay in step.
void TestPresety::pozycje_list_data()
{
    // One set of columns serves three boxes, so volumes are stored as doubles too; 330 and the
    // like are exact in a double.
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<double>("wartosc");

    // The own value is left out of these lists: it has no fixed value, and it enables the field,
    // which the test expects to be disabled.
    const QList<std::pair<QString, double>> opakowania = {
        {"Małe piwo 0,33 l", 330},          {"Duże piwo 0,5 l", 500},
        {"Wielkie piwo 660 ml", 660},       {"Kieliszek wina 100 ml", 100},
        {"Butelka wina 700 ml", 700},       {"Butelka wina 750 ml", 750},
        {"Butelka wina 1 l", 1000},         {"Kieliszek wódki 25 ml", 25},
        {"Kieliszek wódki 50 ml", 50},      {"\"Setka wódki\" 100 ml", 100},
        {"\"Ćwiartka\" wódki 200 ml", 200}, {"\"Połówka\" wódki 500 ml", 500},
        {"\"Krowa\" wódki 700 ml", 700}};
    for (const auto &[pozycja, wartosc] : opakowania)
        QTest::addRow("package %s", qPrintable(pozycja)) << ILOSC << pozycja << "spinBox_ilosc" << wartosc;

    const QList<std::pair<QString, double>> trunki = {
        {"Carlsberg", 5.0},        {"Dębowe mocne", 7.0},   {"Harnaś", 6.0},
        {"Heineken", 5.0},         {"Karmi", 0.5},          {"Lech", 5.2},
        {"Okocim palone", 5.5},    {"Pilsner", 4.4},        {"Redds", 4.5},
        {"Specjal czerwony", 6.7}, {"Specjal czarny", 6.0}, {"Tatra jasne pełne", 6.0},
        {"Tatra mocne", 7.0},      {"Tyskie", 5.6},         {"Warka", 5.7},
        {"Warka strong", 7.0},     {"Zlaty Hrad", 6.6},     {"Żubr", 6.0},
        {"Żywiec", 5.6},           {"Żywiec porter", 9.5},  {"Przeciętne wino", 12.0},
        {"Przeciętna wódka", 40.0}};
    for (const auto &[pozycja, wartosc] : trunki)
        QTest::addRow("beverage %s", qPrintable(pozycja))
            << NAPOJ << pozycja << "doubleSpinBox_zawartosc" << wartosc;

    // Limits of the standard driver, as the driver box is not touched. Czarnogóra and Szkocja have
    // no number in the older list used by stary_plik_ustawien_data.
    const QList<std::pair<QString, double>> kraje = {{"Albania", 0.0},
                                                     {"Andora", 0.5},
                                                     {"Austria", 0.5},
                                                     {"Belgia", 0.5},
                                                     {"Białoruś", 0.3},
                                                     {"Bośnia i Hercegowina", 0.3},
                                                     {"Bułgaria", 0.5},
                                                     {"Chorwacja", 0.5},
                                                     {"Czarnogóra", 0.3},
                                                     {"Czechy", 0.0},
                                                     {"Dania", 0.5},
                                                     {"Estonia", 0.2},
                                                     {"Finlandia", 0.5},
                                                     {"Francja", 0.5},
                                                     {"Grecja", 0.5},
                                                     {"Hiszpania", 0.5},
                                                     {"Holandia", 0.5},
                                                     {"Irlandia", 0.5},
                                                     {"Islandia", 0.2},
                                                     {"Litwa", 0.4},
                                                     {"Luksemburg", 0.5},
                                                     {"Łotwa", 0.5},
                                                     {"Macedonia Północna", 0.1},
                                                     {"Malta", 0.5},
                                                     {"Niemcy", 0.5},
                                                     {"Norwegia", 0.2},
                                                     {"Polska", 0.2},
                                                     {"Portugalia", 0.5},
                                                     {"Rosja", 0.3},
                                                     {"Rumunia", 0.0},
                                                     {"Serbia", 0.2},
                                                     {"Słowacja", 0.0},
                                                     {"Słowenia", 0.5},
                                                     {"Szkocja", 0.5},
                                                     {"Szwajcaria", 0.5},
                                                     {"Szwecja", 0.2},
                                                     {"Turcja", 0.5},
                                                     {"Węgry", 0.0},
                                                     {"Wielka Brytania (Anglia, Walia, Irlandia Płn.)", 0.8},
                                                     {"Włochy", 0.5}};
    for (const auto &[pozycja, wartosc] : kraje)
        QTest::addRow("country %s", qPrintable(pozycja))
            << KRAJ << pozycja << "doubleSpinBox_dop_stez" << wartosc;
}

void TestPresety::pozycje_list()
{
    QFETCH(QString, lista);
    QFETCH(QString, pozycja);
    QFETCH(QString, pole);
    QFETCH(double, wartosc);

    // The field is a QSpinBox for volumes and a QDoubleSpinBox otherwise, so it is fetched by
    // their common base class.
    auto *box = formularz->findChild<QComboBox *>(lista);
    auto *spin = formularz->findChild<QAbstractSpinBox *>(pole);
    QVERIFY(box && spin);
    // Leave the starting item first (the country box starts on Polska), so
    // the box's slot has run for the item whichever it is.
    box->setCurrentIndex(box->currentIndex() == 1 ? 2 : 1);
    wybierz(box, pozycja);
    if (QTest::currentTestFailed())
        return;

    const double pokazuje = spin->property("value").toDouble();
    QVERIFY2(pokazuje == wartosc, qPrintable(QStringLiteral("%1 shows %2").arg(pole).arg(pokazuje)));
    // A preset fixes its value, so the field must not take typing while the item is chosen.
    QVERIFY(!spin->isEnabled());
    if (lista == KRAJ) {
        // The settings file restores a country through the table by index.
        QCOMPARE(box->count(), liczba_krajow);
        // The expected value is narrowed to float to match the table: 0.3 as a float is about
        // 0.30000001, not the double 0.3.
        QCOMPARE(limity_krajow[box->currentIndex()].limit, float(wartosc));
    }
}

// The country box is filled from the table: each country at its position,
// Poland chosen at first, and a settings file's "kraj" selects the country at
// that position, with its limit.
void TestPresety::kraje_z_tabeli_data()
{
    // Rows come from the table itself, so a country added there is tested without a change here.
    // The own value has a row as well.
    QTest::addColumn<int>("kraj");
    for (int i = 0; i < liczba_krajow; ++i)
        QTest::addRow("%d %s", i, qPrintable(limity_krajow[i].nazwa.toString())) << i;
}

void TestPresety::kraje_z_tabeli()
{
    QFETCH(int, kraj);
    const QString nazwa = limity_krajow[kraj].nazwa.toString();
    auto *box = formularz->findChild<QComboBox *>(KRAJ);
    QVERIFY(box);
    QCOMPARE(box->count(), liczba_krajow);
    QCOMPARE(box->itemText(kraj), nazwa);
    // Each name once, so choosing a country by its name finds its position.
    QCOMPARE(box->findText(nazwa), kraj);
    // The items are text alone; an icon on one of them would fail here.
    QVERIFY(box->itemIcon(kraj).isNull());
    // Read before anything is chosen on this form, so it is the country of a first start.
    QCOMPARE(box->currentIndex(), kraj_polska);

    // The fields not set here keep their defaults, so the country is what sets one row's file
    // apart from another's.
    Ustawienia ustawienia;
    ustawienia.kraj = kraj;
    const QByteArray tresc = formatuj_ustawienia(ustawienia);
    {
        // The block ends before the form is built, so the destructor of the QFile has flushed and
        // closed the file by the time Form1 reads it.
        QFile plik(QStringLiteral("wyliczak.rc"));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(tresc), tresc.size());
    }
    // Removes the file even when a QCOMPARE below returns early; otherwise the next row's form
    // would open on this country. The form is declared after the guard, so it is destroyed before
    // the file goes.
    const auto usun = qScopeGuard([] { QFile::remove(QStringLiteral("wyliczak.rc")); });
    Form1 z_pliku;
    auto *wybrany = z_pliku.findChild<QComboBox *>(KRAJ);
    auto *limit = z_pliku.findChild<QDoubleSpinBox *>("doubleSpinBox_dop_stez");
    QVERIFY(wybrany && limit);
    QCOMPARE(wybrany->currentIndex(), kraj);
    QCOMPARE(wybrany->currentText(), nazwa);
    // The table's float is brought to one decimal first: 0.30000001 becomes "0.3" and then the
    // same double the field holds.
    QCOMPARE(limit->value(), QString::number(limity_krajow[kraj].limit, 'f', 1).toDouble());
    // A country read from the file has to lock the limit field just as one chosen by hand does.
    QCOMPARE(limit->isEnabled(), kraj == kraj_wlasna_wartosc);
}

// The countries that the program treats apart are named by their positions.
void TestPresety::nazwane_kraje_data()
{
    QTest::addColumn<int>("kraj");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("own value") << kraj_wlasna_wartosc << WLASNA;
    QTest::newRow("Poland") << kraj_polska << QStringLiteral("Polska");
}

void TestPresety::nazwane_kraje()
{
    QFETCH(int, kraj);
    QFETCH(QString, nazwa);
    // Has to come first, as the next line uses the number as an index into the table.
    QVERIFY(kraj >= 0 && kraj < liczba_krajow);
    QCOMPARE(limity_krajow[kraj].nazwa.toString(), nazwa);
    QCOMPARE(widzet<QComboBox>(*formularz, KRAJ)->itemText(kraj), nazwa);
}

// Calls the correction directly, with values on and just beyond its bounds. Rows that need no
// correction carry 0.0 and 0 in the last two columns, which are not compared.
void TestPresety::poprawka_zawartosci_data()
{
    QTest::addColumn<int>("typowa");
    QTest::addColumn<double>("zawartosc");
    QTest::addColumn<bool>("poprawiona");
    QTest::addColumn<double>("nowa");
    QTest::addColumn<int>("pozycja");

    QTest::newRow("beer at 10 fits") << 6 << 10.0 << false << 0.0 << 0;
    // The new value is the typical one, 6. Beer has no average item in the beverage box, so the
    // position is the own value; wine and vodka get an item of their own.
    QTest::newRow("beer above 10") << 6 << 10.1 << true << 6.0 << pozycja_wlasna;
    QTest::newRow("beer at 0 fits") << 6 << 0.0 << false << 0.0 << 0;
    QTest::newRow("wine below 10") << 12 << 9.9 << true << 12.0 << pozycja_przecietne_wino;
    // 10 fits beer as well as wine, so switching between the two packages leaves it alone.
    QTest::newRow("wine at 10 fits") << 12 << 10.0 << false << 0.0 << 0;
    QTest::newRow("wine at 20 fits") << 12 << 20.0 << false << 0.0 << 0;
    QTest::newRow("wine above 20") << 12 << 20.1 << true << 12.0 << pozycja_przecietne_wino;
    QTest::newRow("vodka below 30") << 40 << 29.9 << true << 40.0 << pozycja_przecietna_wodka;
    QTest::newRow("vodka at 30 fits") << 40 << 30.0 << false << 0.0 << 0;
    QTest::newRow("vodka at 96 fits") << 40 << 96.0 << false << 0.0 << 0;
}

void TestPresety::poprawka_zawartosci()
{
    QFETCH(int, typowa);
    QFETCH(double, zawartosc);
    QFETCH(bool, poprawiona);
    QFETCH(double, nowa);
    QFETCH(int, pozycja);

    // The leading :: is needed: inside this method the plain name means the test slot itself and
    // not the function from presety.h.
    const auto poprawka = ::poprawka_zawartosci(typowa, zawartosc);
    QCOMPARE(bool(poprawka), poprawiona);
    // The result is empty when the content fits, so it is read only when it holds something.
    if (poprawka) {
        QCOMPARE(poprawka->zawartosc, nowa);
        QCOMPARE(poprawka->pozycja_napoju, pozycja);
    }
}

// Each driver item says who counts as such in the country chosen, and the
// box's own tooltip stays what the form gives it.
void TestPresety::podpowiedzi_kierowcow_data()
{
    // A row gives fragments the tooltip must have and one it must not have, so that a text meant
    // for another driver or country is noticed.
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<int>("kierowca");
    QTest::addColumn<QStringList>("zawiera");
    QTest::addColumn<QString>("nie_zawiera");

    // 0.3 ‰ belongs to the standard driver's text in the same country, as the next row shows, so
    // its absence here tells the two apart.
    QTest::newRow("Niemcy, novice") << "Niemcy" << 1 << QStringList{"0.0 ‰", "okres próbny", "poniżej 21 lat"}
                                    << "0.3 ‰";
    QTest::newRow("Niemcy, standard: 0.3 with signs")
        << "Niemcy" << 0 << QStringList{"0.5 ‰", "0.3 ‰", "objawami upośledzenia"} << "niepewna";
    QTest::newRow("Niemcy, professional")
        << "Niemcy" << 2 << QStringList{"0.0 ‰", "taksówki", "ciężarówek mają 0.5 ‰"} << "Uwaga";
    QTest::newRow("Włochy, novice") << "Włochy" << 1
                                    << QStringList{"prawo jazdy B krócej niż 3 lata", "poniżej 21 lat"}
                                    << "Uwaga";
    QTest::newRow("Słowenia, standard")
        << "Słowenia" << 0 << QStringList{"0.5 ‰", "objawy upośledzenia"} << "niepewna";
    // The uncertainty note has to appear here, while rows with settled limits list "niepewna" as
    // the fragment that must be missing.
    QTest::newRow("Czarnogóra, novice: uncertain")
        << "Czarnogóra" << 1 << QStringList{"0.0 ‰", "Wartość niepewna"} << "Uwaga";
    // With no rule for professionals the text says so and gives the standard 0.2 ‰ instead.
    QTest::newRow("Polska, professional: no rule of its own")
        << "Polska" << 2 << QStringList{"brak osobnego limitu", "0.2 ‰"} << "niepewna";
}

void TestPresety::podpowiedzi_kierowcow()
{
    QFETCH(QString, kraj);
    QFETCH(int, kierowca);
    QFETCH(QStringList, zawiera);
    QFETCH(QString, nie_zawiera);

    auto *kierowcy = widzet<QComboBox>(*formularz, KIEROWCA);
    // Repeats the form's wording in full, because the closed box's tooltip is compared exactly
    // below. A change to that text in the form has to be made here too.
    const QString wlasny =
        QStringLiteral("Czyj limit: każdego kierowcy, młodego lub początkującego, czy zawodowego. "
                       "Podpowiedź każdej pozycji mówi, kto się do niej zalicza w wybranym kraju.");
    // From another country, so the tooltips are those of the one chosen.
    wybierz(widzet<QComboBox>(*formularz, KRAJ), kraj == "Polska" ? "Niemcy" : "Polska");
    // The box starts on Polska, so for the other countries this is the real change, and for Polska
    // the step to Niemcy above makes it one.
    wybierz(widzet<QComboBox>(*formularz, KRAJ), kraj);
    // Read before the driver is selected: the items carry their texts as soon as the country is
    // chosen.
    const QString tekst = kierowcy->itemData(kierowca, Qt::ToolTipRole).toString();
    for (const QString &fragment : zawiera)
        QVERIFY2(tekst.contains(fragment), qPrintable(tekst));
    QVERIFY2(!tekst.contains(nie_zawiera), qPrintable(tekst));
    QVERIFY(
        tekst.contains(limity_krajow[widzet<QComboBox>(*formularz, KRAJ)->currentIndex()].nazwa.toString()));
    // The closed box adds the rule of the driver it shows to its own words.
    kierowcy->setCurrentIndex(kierowca);
    // The box's own words come first, wrapped in a paragraph, and the item's text follows
    // unchanged. This must hold even if the driver was already current and setting the index
    // changed nothing.
    QCOMPARE(kierowcy->toolTip(), QStringLiteral("<p>%1</p>").arg(wlasny) + tekst);

    // The own value has no driver to describe.
    wybierz(widzet<QComboBox>(*formularz, KRAJ), WLASNA);
    // Texts left from the last country would describe a rule that no longer applies, so both the
    // item's and the box's additions have to go.
    QVERIFY(kierowcy->itemData(kierowca, Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(kierowcy->toolTip(), wlasny);
}

// A settings file of an older version numbers its country by the older list
// of 39 and has no driver: each number opens the same country (or the part
// of one since split that the number meant) with its limit today, and the
// standard driver.
void TestPresety::stary_plik_ustawien_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<double>("limit");
    // The position in this list is the number in the file, so the order must stay. Number 19, for
    // one, is Serbia, although it stands between Islandia and Litwa. The 0.7 at number 0 is the
    // limit the test writes into the file itself.
    const QList<std::pair<const char *, double>> kraje = {
        {"Własna wartość", 0.7},
        {"Albania", 0.0},
        {"Andora", 0.5},
        {"Austria", 0.5},
        {"Belgia", 0.5},
        {"Białoruś", 0.3},
        {"Bośnia i Hercegowina", 0.3},
        {"Bułgaria", 0.5},
        {"Chorwacja", 0.5},
        {"Czechy", 0.0},
        {"Dania", 0.5},
        {"Estonia", 0.2},
        {"Finlandia", 0.5},
        {"Francja", 0.5},
        {"Grecja", 0.5},
        {"Hiszpania", 0.5},
        {"Holandia", 0.5},
        {"Irlandia", 0.5},
        {"Islandia", 0.2},
        {"Serbia", 0.2},  // "Jugosławia"
        {"Litwa", 0.4},
        {"Luksemburg", 0.5},
        {"Łotwa", 0.5},
        {"Macedonia Północna", 0.1},
        {"Malta", 0.5},
        {"Niemcy", 0.5},
        {"Norwegia", 0.2},
        {"Polska", 0.2},
        {"Portugalia", 0.5},
        {"Rosja", 0.3},
        {"Rumunia", 0.0},
        {"Słowacja", 0.0},
        {"Słowenia", 0.5},
        {"Szwajcaria", 0.5},
        {"Szwecja", 0.2},
        {"Turcja", 0.5},
        {"Węgry", 0.0},
        {"Wielka Brytania (Anglia, Walia, Irlandia Płn.)", 0.8},  // "Wielka Brytania"
        {"Włochy", 0.5}};
    // Ties the list to the program's own count of old numbers, so an entry dropped here by mistake
    // is noticed.
    QCOMPARE(kraje.size(), qsizetype(liczba_numerow_w_pliku));
    for (int i = 0; i < kraje.size(); ++i)
        QTest::addRow("%d %s", i, kraje[i].first)
            << i << QString::fromUtf8(kraje[i].first) << kraje[i].second;
}

void TestPresety::stary_plik_ustawien()
{
    QFETCH(int, numer);
    QFETCH(QString, kraj);
    QFETCH(double, limit);

    // As an older version wrote it: the country's number, and the limit
    // only for the own value.
    Ustawienia ustawienia;
    // Picks the shape of the file: under the own value a limit line is written, under a country it
    // is not. Polska stands for the countries here, and its number is replaced below.
    ustawienia.kraj = numer == 0 ? kraj_wlasna_wartosc : kraj_polska;
    ustawienia.dop_stez = 0.7;
    // The text ends with a newline, so the last piece is empty and joining the pieces brings that
    // newline back.
    QList<QByteArray> linie = formatuj_ustawienia(ustawienia).split('\n');
    // The country is the sixth line, index 5. A line added before it in the settings format would
    // make this overwrite the wrong one.
    linie[5] = "kraj = " + QByteArray::number(numer);
    const QByteArray tresc = linie.join('\n');
    // 17 lines for a country and one more for the own value's limit. More than that would mean a
    // driver line, which the older format does not have.
    QCOMPARE(tresc.count('\n'), numer == 0 ? 18 : 17);
    {
        QFile plik(QStringLiteral("wyliczak.rc"));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(tresc), tresc.size());
    }
    const auto usun = qScopeGuard([] { QFile::remove(QStringLiteral("wyliczak.rc")); });
    Form1 z_pliku;
    QCOMPARE(widzet<QComboBox>(z_pliku, KRAJ)->currentText(), kraj);
    QCOMPARE(widzet<QComboBox>(z_pliku, KIEROWCA)->currentText(), ZWYKLY);
    // Number 0 is the own value, where the driver box is idle but still shows the standard driver.
    QCOMPARE(widzet<QComboBox>(z_pliku, KIEROWCA)->isEnabled(), numer != 0);
    QCOMPARE(widzet<QDoubleSpinBox>(z_pliku, "doubleSpinBox_dop_stez")->value(), limit);
    QCOMPARE(widzet<QDoubleSpinBox>(z_pliku, "doubleSpinBox_dop_stez")->isEnabled(), numer == 0);

    // Saved again unchanged, the file is what it was; but where the older
    // version took a looser limit for the number than the one today, it
    // gets the own value with that limit, and the country after it.
    z_pliku.zapisz_konfiguracje();
    QFile zapisany(QStringLiteral("wyliczak.rc"));
    QVERIFY(zapisany.open(QIODevice::ReadOnly));
    // The position in today's box, which may differ from the old number because countries have
    // been added to the list.
    const int pozycja = widzet<QComboBox>(z_pliku, KRAJ)->currentIndex();
    // Of these numbers, only 23 is expected to be rewritten when saved: an older version reading
    // it would apply a looser limit than 0.1.
    if (kraj == QStringLiteral("Macedonia Północna")) {
        QList<QByteArray> przepisane = linie;
        przepisane[5] = "kraj = 0";
        // The lines are added after the old ones, with the limit in six decimals. An older version
        // finds the own value with 0.1, while kraj_limitu and kierowca let this one return to the
        // country and the driver.
        QCOMPARE(zapisany.readAll(), przepisane.join('\n') + "dop_stez = 0.100000\nkraj_limitu = " +
                                         QByteArray::number(pozycja) + "\nkierowca = 0\n");
    } else {
        // Compared byte for byte, so an extra line such as the driver's would fail for the other
        // countries.
        QCOMPARE(zapisany.readAll(), tresc);
    }
}

// The driver chosen is saved, and the next start opens on it with its limit
// and its tooltips.
void TestPresety::zapisany_wybor_kierowcy()
{
    // The novice in Niemcy has 0.0 against the standard 0.5, so the limit alone shows later
    // whether the driver was restored.
    wybierz(widzet<QComboBox>(*formularz, KRAJ), QStringLiteral("Niemcy"));
    wybierz(widzet<QComboBox>(*formularz, KIEROWCA), POCZATKUJACY);
    formularz->zapisz_konfiguracje();
    // Set after the save that creates the file, and in force before the first check that could end
    // the test.
    const auto usun = qScopeGuard([] { QFile::remove(QStringLiteral("wyliczak.rc")); });
    Form1 z_pliku;
    QCOMPARE(widzet<QComboBox>(z_pliku, KRAJ)->currentText(), QStringLiteral("Niemcy"));
    QCOMPARE(widzet<QComboBox>(z_pliku, KIEROWCA)->currentText(), POCZATKUJACY);
    // 0.5 here would mean that the country was read back without its driver.
    QCOMPARE(widzet<QDoubleSpinBox>(z_pliku, "doubleSpinBox_dop_stez")->value(), 0.0);
    QVERIFY(!widzet<QDoubleSpinBox>(z_pliku, "doubleSpinBox_dop_stez")->isEnabled());
    // Item 1 is the novice. Its text has to be filled in at the start, before a box has been
    // changed by hand.
    QVERIFY(widzet<QComboBox>(z_pliku, KIEROWCA)->itemData(1, Qt::ToolTipRole).toString().contains("21 lat"));
}

// Makes a main that creates the QApplication the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestPresety)
#include "tst_presety.moc"
