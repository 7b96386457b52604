// The main dialog as built by the form: its controls, texts, item lists,
// pages and wiring, and the ways of closing it.

#include <QAbstractButton>
#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBox>

#include <functional>
#include <memory>

#include "form/form1.h"
#include "formularz_testowy.h"

namespace {

// Every picture path is this prefix plus a bare file name, so the trailing slash has to stay. The
// leading ":/" makes Qt look in the resources built into the program, not on the disk.
const QString katalog_grafiki = QStringLiteral(":/new/prefix1/grafika/");

// The state a widget was given itself, whatever its containers say.
bool wlaczony_sam(const QWidget *w)
{
    // setEnabled(false) on the widget itself sets this attribute, while a widget greyed out
    // through its parent lacks it. doubleSpinBox_prom_na_godz at start is such a case: isEnabled()
    // is false, yet this returns true.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// Tooltips may be written as rich text, so the markup is parsed away and the tests compare what
// the user reads. Paragraph and line breaks come out as "\n", which is how the expected texts with
// several lines are written. A widget without a tooltip gives an empty string.
QString tekst_podpowiedzi(const QWidget *w)
{
    return QTextDocumentFragment::fromHtml(w->toolTip()).toPlainText();
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot named after a test with the
// "_data" suffix supplies its rows, and the test then runs once per row. Since init() and
// cleanup() surround each row, no row sees the changes another one made to the dialog.
class TestFormularz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okno();
    void uklad_okna();
    // The name has to match drzewo() with "_data" added, as Qt Test pairs the two by name only.
    // The same holds for the other pairs below.
    void drzewo_data();
    void drzewo();
    void napisy_data();
    void napisy();
    void podpowiedzi_data();
    void podpowiedzi();
    void pola_calkowite_data();
    void pola_calkowite();
    void pola_dziesietne_data();
    void pola_dziesietne();
    void zakladki_data();
    void zakladki();
    void strony_narzedzi_data();
    void strony_narzedzi();
    void listy_data();
    void listy();
    void pozycje_list_data();
    void pozycje_list();
    void widok_wynikow();
    void strona_startowa();
    void wyniki_bez_przewijania_data();
    void wyniki_bez_przewijania();
    void polaczenia_okna_data();
    void polaczenia_okna();
    void nacisniecie_bez_innych_odbiorcow();
    void polaczenia_modelu_usuwania_data();
    void polaczenia_modelu_usuwania();
    void wybor_modelu_usuwania();
    void zaawansowane_przy_stalym_modelu();
    void grafika_data();
    void grafika();
    void zamkniecie_data();
    void zamkniecie();

private:
    // Declared before the dialog and therefore destroyed after it, since members go in reverse
    // order of declaration.
    KatalogTestowy katalog;
    // Holds a dialog only while a test runs: init() fills it and cleanup() empties it.
    std::unique_ptr<Form1> form;
};

void TestFormularz::initTestCase()
{
    // A failure in initTestCase() keeps all the test functions from running, so none of them works
    // without the directory being ready.
    QVERIFY(katalog.gotowy());
}

void TestFormularz::init()
{
    // Pressing "Oblicz" writes this file into the working directory, so an earlier test may have
    // left one. It has to go before the constructor runs, to let the dialog start without saved
    // settings. When there is no such file, remove() merely returns false, which is ignored.
    QFile::remove(QStringLiteral("wyliczak.rc"));
    form = std::make_unique<Form1>();
    bez_dat(*form);
}

void TestFormularz::cleanup()
{
    // Qt Test calls cleanup() after a failed test as well, so the dialog of a failed row is
    // destroyed before the next one is built.
    form.reset();
}

void TestFormularz::okno()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form"));
    // The version also stands in the start page text checked by strona_startowa(), so a new
    // version number means changing both tests. The dash is an en dash, not a hyphen.
    QCOMPARE(form->windowTitle(), QStringLiteral("Wyliczak – wersja 0.8.0"));
    // wyniki_bez_przewijania() measures the results view at this same size and has to change
    // together with it.
    QCOMPARE(form->size(), QSize(754, 690));
    QVERIFY(!form->windowIcon().isNull());
    // The reader takes the size from the picture itself, so the expected value follows the file.
    // grafika_data() is where 48×48 is demanded.
    const QSize rozmiar_ikony = QImageReader(katalog_grafiki + "wyliczak.png").size();
    QVERIFY(form->windowIcon().availableSizes().contains(rozmiar_ikony));
}

void TestFormularz::uklad_okna()
{
    // The cast gives null for any other kind of layout, so the check below also proves that the
    // layout is horizontal.
    auto *uklad = qobject_cast<QHBoxLayout *>(form->layout());
    QVERIFY(uklad);
    QCOMPARE(uklad->count(), 2);
    // Item 0 is the leftmost one in a left-to-right layout: the tabs come first, the input panel
    // second.
    QCOMPARE(uklad->itemAt(0)->widget(), widzet<QTabWidget>(*form, "tabWidget"));
    QCOMPARE(uklad->itemAt(1)->widget(), widzet<QGroupBox>(*form, "groupBox_5"));

    auto *panel = widzet<QGroupBox>(*form, "groupBox_5");
    // The panel and the two boxes in it share one limit. A box with a smaller limit than the panel
    // would not fill it when the window grows.
    for (const char *nazwa : {"groupBox_5", "groupBox", "groupBox_2"})
        QCOMPARE(widzet<QWidget>(*form, nazwa)->maximumWidth(), 350);
    QCOMPARE(widzet<QWidget>(*form, "pushButton_oblicz")->maximumWidth(), 250);

    // An enlarged window gives the extra width to the tabs, never to the inputs.
    form->resize(1200, 700);
    // The layout hands out its final geometry once the window is shown, so the widths below mean
    // nothing before the window is exposed.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(panel->width() <= 350);
    // With the panel at its full 350 pixels the tabs must still get more than 1200 - 350 - 50 =
    // 800. The 50 pixels leave room for the layout's margins and spacing.
    QVERIFY(widzet<QWidget>(*form, "tabWidget")->width() > 1200 - 350 - 50);
    // Both rectangles are in the dialog's coordinates. right() is the last column inside the tabs,
    // so "greater than" means the panel starts beyond them and does not overlap.
    QVERIFY(panel->geometry().left() > widzet<QWidget>(*form, "tabWidget")->geometry().right());
}

void TestFormularz::drzewo_data()
{
    // Each row names a widget, its exact class, the nearest container with a name of its own and,
    // where it matters, the point size of its font.
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("klasa");
    QTest::addColumn<QString>("kontener");
    QTest::addColumn<int>("czcionka");  // 0: not checked

    // The object name doubles as the row's tag, so a failure names the widget at once and each
    // name may appear only once. A row that leaves out the last argument gets 0, which switches
    // the font check off.
    auto wiersz = [](const char *n, const char *k, const char *kont, int pt = 0) {
        QTest::newRow(n) << QString(n) << QString(k) << QString(kont) << pt;
    };
    // "Form" is the object name of the dialog itself, the same one okno() checks.
    wiersz("tabWidget", "QTabWidget", "Form", 10);
    wiersz("groupBox_5", "QGroupBox", "Form", 10);
    wiersz("tabWidget_2", "QTabWidget", "tresc_tab");
    wiersz("textBrowser_wynik", "QTextBrowser", "tab_7");
    wiersz("progressBar", "QProgressBar", "tresc_tab");
    wiersz("toolBox_2", "QToolBox", "tresc_tab_3");
    wiersz("toolBox", "QToolBox", "tresc_tab_2");
    wiersz("toolBox_3", "QToolBox", "tresc_tab_5");
    wiersz("groupBox_6", "QGroupBox", "tresc_tab_6");
    wiersz("groupBox_7", "QGroupBox", "tresc_tab_6");
    wiersz("groupBox_8", "QGroupBox", "tresc_tab_6", 10);
    // This tool box sits in the group, while the radio buttons and fields of the removal model
    // below sit one level deeper, in its page page_7. checkBox_bmi is outside the tool box,
    // directly in groupBox_8.
    wiersz("toolBox_4", "QToolBox", "groupBox_8", 10);
    wiersz("pushButton_zapisz", "QPushButton", "tresc_tab_6");
    wiersz("label_11", "QLabel", "groupBox_6");
    wiersz("comboBox_kraj", "QComboBox", "groupBox_6");
    wiersz("comboBox_kierowca", "QComboBox", "groupBox_6");
    wiersz("doubleSpinBox_dop_stez", "QDoubleSpinBox", "groupBox_6");
    wiersz("label_14", "QLabel", "groupBox_6", 10);
    wiersz("doubleSpinBox_dawka_smiertelna", "QDoubleSpinBox", "groupBox_6", 10);
    wiersz("label_22", "QLabel", "groupBox_6", 10);
    wiersz("spinBox_czas_kieliszki", "QSpinBox", "groupBox_6", 10);
    wiersz("label_12", "QLabel", "groupBox_7");
    wiersz("label_17", "QLabel", "groupBox_7", 10);
    wiersz("spinBox_cz_wy_wi", "QSpinBox", "groupBox_7", 10);
    wiersz("pushButton_ok_wy", "QPushButton", "groupBox_7", 10);
    wiersz("label_13", "QLabel", "groupBox_7");
    wiersz("label_18", "QLabel", "groupBox_7", 10);
    wiersz("spinBox_cz_pr_wi", "QSpinBox", "groupBox_7", 10);
    wiersz("pushButton_ok_pr", "QPushButton", "groupBox_7", 10);
    wiersz("label_6", "QLabel", "groupBox_7", 10);
    wiersz("spinBox_co_ile", "QSpinBox", "groupBox_7", 10);
    wiersz("radioButton_stala_szybkosc", "QRadioButton", "page_7", 10);
    wiersz("label_2", "QLabel", "page_7", 10);
    wiersz("doubleSpinBox_prom_na_godz", "QDoubleSpinBox", "page_7", 10);
    wiersz("radioButton_zmienna_szybkosc", "QRadioButton", "page_7", 10);
    wiersz("label_20", "QLabel", "page_7", 10);
    wiersz("doubleSpinBox_maxg_na_godz", "QDoubleSpinBox", "page_7", 10);
    wiersz("checkBox_bmi", "QCheckBox", "groupBox_8", 10);
    wiersz("groupBox", "QGroupBox", "pola_panelu", 10);
    wiersz("radioButton_m", "QRadioButton", "groupBox", 10);
    wiersz("radioButton_k", "QRadioButton", "groupBox", 10);
    wiersz("label", "QLabel", "groupBox", 10);
    wiersz("spinBox_waga", "QSpinBox", "groupBox", 10);
    wiersz("label_9", "QLabel", "groupBox");
    wiersz("spinBox_wzrost", "QSpinBox", "groupBox");
    wiersz("groupBox_2", "QGroupBox", "pola_panelu", 10);
    wiersz("label_10", "QLabel", "groupBox_2", 10);
    wiersz("label_3", "QLabel", "groupBox_2", 10);
    wiersz("comboBox_ilosc", "QComboBox", "groupBox_2");
    wiersz("spinBox_ilosc", "QSpinBox", "groupBox_2", 10);
    wiersz("label_zawartosc", "QLabel", "groupBox_2", 10);
    wiersz("comboBox_zawartosc", "QComboBox", "groupBox_2");
    wiersz("doubleSpinBox_zawartosc", "QDoubleSpinBox", "groupBox_2", 10);
    wiersz("label_7", "QLabel", "groupBox_2", 10);
    wiersz("spinBox_czas_dzien", "QSpinBox", "groupBox_2", 10);
    wiersz("label_15", "QLabel", "groupBox_2", 10);
    wiersz("spinBox_czas_godz", "QSpinBox", "groupBox_2", 10);
    wiersz("label_16", "QLabel", "groupBox_2", 10);
    wiersz("spinBox_czas_min", "QSpinBox", "groupBox_2", 10);
    wiersz("label_4", "QLabel", "groupBox_2", 10);
    wiersz("spinBox_dl_pic", "QSpinBox", "groupBox_2", 10);
    wiersz("groupBox_3", "QGroupBox", "groupBox_2", 10);
    wiersz("comboBox_czas_wchlaniania", "QComboBox", "groupBox_3", 10);
    wiersz("spinBox_cz_wchl_godz", "QSpinBox", "groupBox_3", 10);
    wiersz("spinBox_cz_wchl_min", "QSpinBox", "groupBox_3", 10);
    wiersz("tabWidget_3", "QTabWidget", "pola_panelu");
    wiersz("pushButton_dodaj", "QPushButton", "tab_4", 10);
    wiersz("pushButton_kasuj", "QPushButton", "tab_4", 10);
    wiersz("textBrowser_napoje", "QTextBrowser", "tab_4");
    wiersz("tableView_napoje", "QTableView", "tab_napoje");
    wiersz("label_5", "QLabel", "tab_8", 10);
    wiersz("label_8", "QLabel", "tab_8", 10);
    wiersz("spinBox_czas_dzien_2", "QSpinBox", "tab_8", 10);
    wiersz("label_19", "QLabel", "tab_8", 10);
    wiersz("spinBox_czas_godz_2", "QSpinBox", "tab_8", 10);
    wiersz("label_21", "QLabel", "tab_8", 10);
    wiersz("spinBox_czas_min_2", "QSpinBox", "tab_8", 10);
    // The two main buttons have the panel itself as their container, unlike the input boxes, which
    // lie in pola_panelu inside it.
    wiersz("pushButton_oblicz", "QPushButton", "groupBox_5", 10);
    wiersz("pushButton_koniec", "QPushButton", "groupBox_5", 10);
}

void TestFormularz::drzewo()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, klasa);
    QFETCH(QString, kontener);
    QFETCH(int, czcionka);

    // findChild() would return the first match and hide a second widget of the same name. Taking
    // all the matches makes the name prove itself unique, which the other tests rely on when they
    // look widgets up by name.
    const QList<QWidget *> trafienia = form->findChildren<QWidget *>(nazwa);
    QCOMPARE(trafienia.size(), 1);
    QWidget *w = trafienia.first();
    // className() gives the most derived class that has its own meta-object, so a subclass with
    // Q_OBJECT put in place of the plain Qt class fails here.
    QCOMPARE(QString(w->metaObject()->className()), klasa);

    // The nearest named container up the chain must be the expected one
    // (tool boxes and tab widgets put unnamed helpers in between).
    QWidget *rodzic = w->parentWidget();
    // Both kinds of helper are stepped over: those without a name and those Qt names itself, such
    // as "qt_scrollarea_viewport". The loop ends at the first other name, or at null when the top
    // is reached, which the check after it turns into a failure instead of a crash.
    while (rodzic && (rodzic->objectName().isEmpty() || rodzic->objectName().startsWith("qt_")))
        rodzic = rodzic->parentWidget();
    QVERIFY(rodzic);
    QCOMPARE(rodzic->objectName(), kontener);

    // font() is the resolved font, so a size inherited from a container counts just like one set
    // on the widget.
    if (czcionka)
        QCOMPARE(w->font().pointSize(), czcionka);
}

void TestFormularz::napisy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");
    // The text is taken as a QString, so the Polish letters of the literals are decoded as UTF-8
    // when the row is built.
    auto wiersz = [](const char *n, const QString &t) { QTest::newRow(n) << QString(n) << t; };

    wiersz("groupBox_5", "Podaj dane o sobie i o tym co piłeś");
    wiersz("groupBox", "Dane pijącego");
    wiersz("radioButton_m", "Mężczyzna");
    wiersz("radioButton_k", "Kobieta");
    wiersz("label", "Waga");
    wiersz("label_9", "Wzrost");
    wiersz("groupBox_2", "Zdefiniuj poniżej napój, a następnie");
    // The quotation marks are part of the label's text and are only escaped for C++.
    wiersz("label_10", "kliknij przycisk \"Dodaj ten napój\"");
    wiersz("label_3", "Ilość napoju");
    wiersz("label_zawartosc", "Zawartość alkoholu");
    wiersz("label_7", "Dzień");
    wiersz("label_15", "godzina");
    wiersz("label_16", ":");
    wiersz("label_4", "Długość picia");
    wiersz("groupBox_3", "Czas wchłaniania");
    wiersz("pushButton_dodaj", "Dodaj ten napój");
    wiersz("pushButton_kasuj", "Kasuj wszystkie napoje");
    wiersz("label_5", "Do kiedy chcesz wytrzeźwieć?");
    wiersz("label_8", "Dzień");
    wiersz("label_19", "godzina");
    wiersz("label_21", ":");
    wiersz("pushButton_oblicz", "Oblicz");
    wiersz("pushButton_koniec", "Koniec");
    wiersz("groupBox_6", "Parametry");
    wiersz("label_11", "Dopuszczalna zawartość we krwi");
    wiersz("label_14", "Zagrożenie życia od");
    wiersz("label_22", "Przerwa między kieliszkami");
    wiersz("groupBox_7", "Wygląd programu");
    wiersz("label_12", "Czcionka wyników");
    wiersz("label_17", "Wielkość:");
    wiersz("pushButton_ok_wy", "OK");
    wiersz("label_13", "Czcionka programu");
    wiersz("label_18", "Wielkość:");
    wiersz("pushButton_ok_pr", "OK");
    wiersz("label_6", "Wyświetlaj wyniki co");
    wiersz("groupBox_8", "Zaawansowane");
    wiersz("radioButton_stala_szybkosc", "Stała szybkość usuwania");
    wiersz("label_2", "Usuwanie alkoholu");
    wiersz("radioButton_zmienna_szybkosc", "Zmienna szybkość usuwania");
    wiersz("label_20", "Maksymalna szybkość usuwania");
    wiersz("checkBox_bmi", "Nie uwzględniaj współczynnika BMI");
    wiersz("pushButton_zapisz", "Zapisz ustawienia");
}

void TestFormularz::napisy()
{
    // The expected text is compared with the raw property, so an ampersand added to a label or a
    // button to give it a shortcut would show up here as a difference.
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    QObject *o = form->findChild<QObject *>(nazwa);
    QVERIFY(o);
    // Labels, buttons and group boxes keep their text in different properties. None of the three
    // classes derives from another, so at most one cast succeeds and the order of the branches
    // does not matter. The button branch serves push buttons, radio buttons and check boxes alike.
    if (auto *l = qobject_cast<QLabel *>(o))
        QCOMPARE(l->text(), tekst);
    else if (auto *b = qobject_cast<QAbstractButton *>(o))
        QCOMPARE(b->text(), tekst);
    else if (auto *g = qobject_cast<QGroupBox *>(o))
        QCOMPARE(g->title(), tekst);
    else
        QFAIL("no text of its own");
}

void TestFormularz::podpowiedzi_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("caly");  // the whole visible text, or its opening
    // With caly false only the beginning has to match, so the rest of a long explanation can be
    // reworded without touching the test.
    auto wiersz = [](const char *n, const QString &t, bool caly) {
        QTest::newRow(n) << QString(n) << t << caly;
    };

    wiersz("spinBox_ilosc", "Wpisz ile napoju wypiłeś lub wybierz zdefiniowaną objętość.", true);
    wiersz("spinBox_czas_dzien", "Dzień rozpoczęcia imprezy – 1 dla pierwszego dnia", true);
    wiersz("spinBox_czas_dzien_2", "Dzień wytrzeźwienia – 1 dla pierwszego dnia", true);
    wiersz("spinBox_czas_godz_2", "Godzina wytrzeźwienia", true);
    wiersz("spinBox_czas_min_2", "Godzina wytrzeźwienia", true);
    wiersz("pushButton_dodaj", "Zatwierdza wprowadzony napój", true);
    wiersz("pushButton_kasuj", "Kasuje wszystkie napoje pozwalając na zdefiniowanie nowej imprezy", true);
    wiersz("pushButton_oblicz", "Kliknij, aby obliczyć promile", false);
    wiersz("pushButton_koniec", "Kliknij, aby wyjść z programu", true);
    wiersz("spinBox_czas_kieliszki", "Za kieliszek uznawana jest porcja od 1 do 50 ml", true);
    wiersz("checkBox_bmi",
           "Jeśli program powie, że masz nieprawidłową masę ciała w stosunku do wzrostu, "
           "a wiesz, że tak nie jest, zaznacz tę opcję.",
           true);
    wiersz("progressBar",
           "Postęp obliczeń. Zatrzymanie się przy 99% jest spowodowane czekaniem na wyświetlenie wyników.",
           true);
    wiersz("spinBox_waga", "Ile kg ważysz?", false);
    wiersz("comboBox_ilosc", "Wybierz opakowanie lub wprowadź ilość ręcznie.", false);
    wiersz("comboBox_zawartosc", "Wybierz napój lub wprowadź zawartość ręcznie.", false);
    wiersz("doubleSpinBox_zawartosc", "Wpisz zawartość alkoholu lub wybierz konkretny napój.", false);
    // The break stands between two lines of the visible text. The plain text made from the tooltip
    // must have its newline at exactly this place, because the whole text is compared.
    wiersz("label_11",
           "Dopuszczalna zawartość alkoholu we krwi pozwalająca prowadzić pojazdy mechaniczne.\n"
           "Wybierz kraj lub wpisz ilość promili ręcznie.",
           true);
    wiersz("doubleSpinBox_prom_na_godz", "Ile promili alkoholu ubywa z organizmu w ciągu godziny?", false);
    wiersz("doubleSpinBox_maxg_na_godz", "Ile najwyżej gramów alkoholu organizm usuwa w ciągu godziny?",
           false);
    // The height feeds the body water, not only the notice.
    wiersz(
        "spinBox_wzrost",
        "Wzrost służy do obliczenia wskaźnika masy ciała (BMI).\nGdy BMI wykracza poza normę, program na tej "
        "podstawie koryguje ilość wody w organizmie, od której zależy stężenie alkoholu, i pisze o tym pod "
        "wynikami. Nie robi tego, gdy zaznaczono opcję \"Nie uwzględniaj współczynnika BMI\".",
        true);
    wiersz(
        "comboBox_kraj",
        "Limity według prawa wybranego kraju; w polu pod nim wybierz, czy dotyczą każdego kierowcy, "
        "młodego lub początkującego, czy zawodowego. Przepisy się zmieniają, dlatego przed podróżą sprawdź "
        "obowiązujące.",
        true);
    wiersz("comboBox_kierowca", "Czyj limit: każdego kierowcy, młodego lub początkującego, czy zawodowego.",
           false);
    // Controls that carry no help at all.
    wiersz("comboBox_czas_wchlaniania", "", true);
    // An empty expected text has to go with caly set to true. Every string starts with the empty
    // one, so with false the row would pass whatever the tooltip says.
    wiersz("pushButton_zapisz", "", true);
    wiersz("spinBox_co_ile", "", true);
    wiersz("pushButton_ok_wy", "", true);
}

void TestFormularz::podpowiedzi()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    QFETCH(bool, caly);
    auto *w = form->findChild<QWidget *>(nazwa);
    QVERIFY(w);
    const QString widoczny = tekst_podpowiedzi(w);
    // The second branch prints the visible text when it fails, as QVERIFY2 alone would not show
    // what the tooltip was.
    if (caly)
        QCOMPARE(widoczny, tekst);
    else
        QVERIFY2(widoczny.startsWith(tekst), qPrintable(widoczny));
}

void TestFormularz::pola_calkowite_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("krok");
    QTest::addColumn<int>("wartosc");
    QTest::addColumn<QString>("przyrostek");
    // This is the state set on the field itself, read through wlaczony_sam(). It differs from the
    // next column when a container is disabled.
    QTest::addColumn<bool>("wlaczone");
    QTest::addColumn<bool>("dostepne");  // also through its containers
    QTest::addColumn<int>("min_szerokosc");

    // The minimum width is a lower bound and defaults to 0, which any field meets, so rows without
    // it do not check the width.
    auto wiersz = [](const char *n, int lo, int hi, int krok, int w, const QString &p, bool wl, bool dost,
                     int szer = 0) {
        QTest::newRow(n) << QString(n) << lo << hi << krok << w << p << wl << dost << szer;
    };
    wiersz("spinBox_waga", 1, 500, 1, 70, " kg", true, true, 70);
    wiersz("spinBox_wzrost", 30, 300, 1, 175, " cm", true, true, 70);
    wiersz("spinBox_ilosc", 1, 10000, 100, 500, " ml", true, true, 70);
    wiersz("spinBox_czas_dzien", 1, 99, 1, 1, "", true, true);
    // The range goes one step beyond the hours 0 to 23 at either end, so the arrows can step from
    // 23 to 24 or from 0 to -1 and valueChanged still reports it. Narrowing it to 0..23 would stop
    // the arrows at the edge with no signal.
    wiersz("spinBox_czas_godz", -1, 24, 1, 0, "", true, true);
    // The same idea with a step of 5: from 0 the field can go down to -5, and from 59 it can go up
    // to 64, which still fits below 65.
    wiersz("spinBox_czas_min", -5, 65, 5, 0, "", true, true);
    wiersz("spinBox_dl_pic", 1, 2000, 5, 45, " min", true, true, 70);
    // The two absorption fields are disabled in their own right, not through a container. At the
    // same time comboBox_czas_wchlaniania stands at index 1, an entry other than "Własna wartość",
    // as listy_data() expects.
    wiersz("spinBox_cz_wchl_godz", 0, 99, 1, 0, " h", false, false);
    wiersz("spinBox_cz_wchl_min", -5, 65, 5, 45, " min", false, false);
    wiersz("spinBox_czas_dzien_2", 1, 99, 1, 1, "", true, true);
    wiersz("spinBox_czas_godz_2", -1, 24, 1, 0, "", true, true);
    wiersz("spinBox_czas_min_2", -5, 65, 5, 0, "", true, true);
    wiersz("spinBox_czas_kieliszki", 1, 99, 1, 10, " min", true, true, 70);
    wiersz("spinBox_cz_wy_wi", 8, 99, 1, 12, "", true, true);
    wiersz("spinBox_cz_pr_wi", 6, 99, 1, 10, "", true, true);
    wiersz("spinBox_co_ile", 1, 300, 5, 20, " min", true, true, 70);
}

void TestFormularz::pola_calkowite()
{
    QFETCH(QString, nazwa);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, krok);
    QFETCH(int, wartosc);
    QFETCH(QString, przyrostek);
    QFETCH(bool, wlaczone);
    QFETCH(bool, dostepne);
    QFETCH(int, min_szerokosc);

    auto *pole = form->findChild<QSpinBox *>(nazwa);
    QVERIFY(pole);
    QCOMPARE(pole->minimum(), min);
    QCOMPARE(pole->maximum(), max);
    QCOMPARE(pole->singleStep(), krok);
    QCOMPARE(pole->value(), wartosc);
    QCOMPARE(pole->suffix(), przyrostek);
    // Two separate questions: whether the field was disabled itself, and whether the user can
    // reach it once its containers are counted in. Comparing only isEnabled() would not tell one
    // cause from the other.
    QCOMPARE(wlaczony_sam(pole), wlaczone);
    QCOMPARE(pole->isEnabled(), dostepne);
    QVERIFY(pole->minimumWidth() >= min_szerokosc);
    // Only the absorption minutes wait for the end of typing.
    QCOMPARE(pole->keyboardTracking(), nazwa != "spinBox_cz_wchl_min");
    const bool do_prawej = nazwa == "spinBox_czas_godz" || nazwa == "spinBox_czas_godz_2";
    // Only the horizontal bit is tested, so the vertical alignment is free to vary. The conversion
    // to bool gives both sides of the comparison the same type.
    QCOMPARE(bool(pole->alignment() & Qt::AlignRight), do_prawej);
}

void TestFormularz::pola_dziesietne_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("krok");
    QTest::addColumn<int>("miejsca");
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QString>("przyrostek");
    QTest::addColumn<bool>("wlaczone");
    QTest::addColumn<bool>("dostepne");
    QTest::addColumn<int>("min_szerokosc");

    // No argument has a default here, so each row states its minimum width as well.
    auto wiersz = [](const char *n, double lo, double hi, double krok, int m, double w, const QString &p,
                     bool wl, bool dost, int szer) {
        QTest::newRow(n) << QString(n) << lo << hi << krok << m << w << p << wl << dost << szer;
    };
    wiersz("doubleSpinBox_zawartosc", 0.0, 100.0, 0.1, 1, 5.6, " %", true, true, 70);
    // Without a settings file nothing disables the limit yet.
    wiersz("doubleSpinBox_dop_stez", 0.0, 2.0, 0.1, 1, 0.2, QStringLiteral("  ‰"), true, true, 70);
    // The suffix is compared exactly, spaces included: this field has one space before the sign,
    // while the row above has two.
    wiersz("doubleSpinBox_dawka_smiertelna", 0.0, 20.0, 0.5, 1, 4.0, QStringLiteral(" ‰"), true, true, 70);
    // The advanced group starts unticked, so both are out of reach at start.
    wiersz("doubleSpinBox_prom_na_godz", 0.05, 0.40, 0.01, 2, 0.12, QStringLiteral(" ‰/h"), true, false, 85);
    // This field is out of reach twice over, by its own state, since the constant rate is chosen
    // at start, and through the unticked group. The field in the row above is held back by the
    // group alone, hence its true and false.
    wiersz("doubleSpinBox_maxg_na_godz", 8.0, 12.0, 0.5, 1, 10.0, " g/h", false, false, 85);
}

void TestFormularz::pola_dziesietne()
{
    QFETCH(QString, nazwa);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, krok);
    QFETCH(int, miejsca);
    QFETCH(double, wartosc);
    QFETCH(QString, przyrostek);
    QFETCH(bool, wlaczone);
    QFETCH(bool, dostepne);
    QFETCH(int, min_szerokosc);

    auto *pole = form->findChild<QDoubleSpinBox *>(nazwa);
    QVERIFY(pole);
    QCOMPARE(pole->minimum(), min);
    QCOMPARE(pole->maximum(), max);
    // QCOMPARE compares doubles with a small relative tolerance, so steps such as 0.1 or 0.01,
    // which have no exact binary form, still match. An expected 0.0 matches only zero itself.
    QCOMPARE(pole->singleStep(), krok);
    QCOMPARE(pole->decimals(), miejsca);
    QCOMPARE(pole->value(), wartosc);
    QCOMPARE(pole->suffix(), przyrostek);
    QCOMPARE(wlaczony_sam(pole), wlaczone);
    QCOMPARE(pole->isEnabled(), dostepne);
    QVERIFY(pole->minimumWidth() >= min_szerokosc);
    // Unlike the integer fields, which have one exception, all the decimal fields report each
    // change while the user is still typing.
    QVERIFY(pole->keyboardTracking());
}

void TestFormularz::zakladki_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("strona");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("podpowiedz");
    // Used as a flag: an empty name means that the tab has no icon, and any other means that it
    // has one.
    QTest::addColumn<QString>("ikona");

    // The rows get a description of their own as the tag, because the widget's name repeats from
    // row to row.
    auto wiersz = [](const char *opis, const char *w, int i, const char *s, const QString &t,
                     const QString &p, const QString &ik) {
        QTest::newRow(opis) << QString(w) << i << QString(s) << t << p << ik;
    };
    wiersz("wyniki", "tabWidget", 0, "tab", "Wyniki", "Zakładka z wynikami", "math_sum.png");
    // The page names do not follow the order of the tabs: tab_3 stands at index 1 and tab_2 at
    // index 2. The index decides what the user sees, so it is what the row is tied to.
    wiersz("pomoc", "tabWidget", 1, "tab_3", "Pomoc", "Instrukcja użytkowania", "help.png");
    wiersz("o programie", "tabWidget", 2, "tab_2", "O programie", "", "info.png");
    wiersz("teoria", "tabWidget", 3, "tab_5", "Teoria", "O alkoholu, wpływie na kierowcę", "idea.png");
    wiersz("ustawienia", "tabWidget", 4, "tab_6", "Ustawienia", "Konfiguracja programu", "configure.png");
    wiersz("tekstowy", "tabWidget_2", 0, "tab_7", "Tekstowy", "", "");
    wiersz("wykres", "tabWidget_2", 1, "tab_wykres", "Wykres", "", "");
    wiersz("napoje", "tabWidget_2", 2, "tab_napoje", "Napoje",
           "Lista napojów imprezy: zmień komórkę albo usuń napój", "");
    wiersz("oblicz promile", "tabWidget_3", 0, "tab_4", "Oblicz promile", "", "");
    wiersz("ile moge wypic", "tabWidget_3", 1, "tab_8", "Oblicz ile mogę wypić", "", "");
}

void TestFormularz::zakladki()
{
    QFETCH(QString, widget);
    QFETCH(int, indeks);
    QFETCH(QString, strona);
    QFETCH(QString, tekst);
    QFETCH(QString, podpowiedz);
    QFETCH(QString, ikona);

    auto *tw = form->findChild<QTabWidget *>(widget);
    QVERIFY(tw);
    // For an index out of range widget() returns null and the next line would crash. Here the row
    // just fails.
    QVERIFY(indeks < tw->count());
    QCOMPARE(tw->widget(indeks)->objectName(), strona);
    QCOMPARE(tw->tabText(indeks), tekst);
    QCOMPARE(tw->tabToolTip(indeks), podpowiedz);
    QCOMPARE(tw->tabIcon(indeks).isNull(), ikona.isEmpty());
    // Each of the three tab widgets opens on its first page, whichever of its tabs the row is
    // about.
    QCOMPARE(tw->currentIndex(), 0);

    // What concerns the tab widget as a whole is checked again in each of its rows, so even one
    // missing row leaves it covered by the others.
    if (widget == "tabWidget") {
        QCOMPARE(tw->count(), 5);
        // The main tabs run down the left edge, while the nested ones keep the usual place at the
        // top.
        QCOMPARE(tw->tabPosition(), QTabWidget::West);
        QCOMPARE(tw->tabShape(), QTabWidget::Rounded);
        QCOMPARE(tw->elideMode(), Qt::ElideNone);
        QVERIFY(tw->toolTip().isEmpty());
        QVERIFY(tw->whatsThis().isEmpty());
        QVERIFY(!tw->autoFillBackground());
    } else {
        QCOMPARE(tw->tabPosition(), QTabWidget::North);
        // The results: text, chart and the drinks they are of.
        QCOMPARE(tw->count(), widget == "tabWidget_2" ? 3 : 2);
    }
}

void TestFormularz::strony_narzedzi_data()
{
    QTest::addColumn<QString>("skrzynka");
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("strona");
    QTest::addColumn<QString>("naglowek");
    // Name of the only text browser on the page. Empty means a page that holds controls instead,
    // and the checks of the browser are then left out.
    QTest::addColumn<QString>("przegladarka");
    QTest::addColumn<bool>("odnosniki");

    auto wiersz = [](const char *sk, int i, const char *s, const QString &n, const char *p, bool o) {
        // The tag joins the tool box and the page, for example "toolBox_2/strona_4", as neither
        // the index nor the box alone tells the rows apart.
        QTest::newRow(qPrintable(QString("%1/%2").arg(sk).arg(s)))
            << QString(sk) << i << QString(s) << n << QString(p) << o;
    };
    wiersz("toolBox_2", 0, "strona_4", "Instrukcja użytkowania", "textBrowser_3", false);
    wiersz("toolBox_2", 1, "page_3", "Funkcjonalność", "textBrowser_5", false);
    // External links open only from this page and from page_5 below. The other browsers must have
    // the property off, so turning it on for one of them means changing its row.
    wiersz("toolBox", 0, "strona_2", "O programie", "textBrowser_2", true);
    wiersz("toolBox", 1, "strona_3", "Historia zmian", "textBrowser_4", false);
    wiersz("toolBox", 2, "strona_5", "Do zrobenia (TODO)", "textBrowser_10", false);
    wiersz("toolBox", 3, "page", "Autorzy", "textBrowser_9", false);
    wiersz("toolBox", 4, "strona", "Podziękowania", "textBrowser_6", false);
    wiersz("toolBox", 5, "page_2", "Licencja", "textBrowser", false);
    wiersz("toolBox_3", 0, "page_5", "O alkoholu etylowym", "textBrowser_7", true);
    wiersz("toolBox_3", 1, "page_6", "Wpływ na kierowcę", "textBrowser_8", false);
    wiersz("toolBox_3", 2, "page_limity", "Limity w krajach", "textBrowser_limity", false);
    // The single page without a browser, hence the empty name. Its controls are checked by the
    // tests of the removal model.
    wiersz("toolBox_4", 0, "page_7", "Model usuwania alkoholu", "", false);
}

void TestFormularz::strony_narzedzi()
{
    QFETCH(QString, skrzynka);
    QFETCH(int, indeks);
    QFETCH(QString, strona);
    QFETCH(QString, naglowek);
    QFETCH(QString, przegladarka);
    QFETCH(bool, odnosniki);

    auto *tb = form->findChild<QToolBox *>(skrzynka);
    QVERIFY(tb);
    // Guards the accesses by index below, since widget() returns null beyond the last page.
    QVERIFY(indeks < tb->count());
    QCOMPARE(tb->widget(indeks)->objectName(), strona);
    QCOMPARE(tb->itemText(indeks), naglowek);
    QVERIFY(tb->itemIcon(indeks).isNull());

    // Adding a page means raising the count here as well as adding a row above. A box missing from
    // the map would give 0 and fail, because the check above has already shown at least one page.
    const QMap<QString, int> liczba_stron{
        {"toolBox_2", 2}, {"toolBox", 6}, {"toolBox_3", 3}, {"toolBox_4", 1}};
    // The page open at start is not the first one everywhere: toolBox opens on "Historia zmian"
    // and toolBox_3 on "Wpływ na kierowcę", both at index 1.
    const QMap<QString, int> biezaca{{"toolBox_2", 0}, {"toolBox", 1}, {"toolBox_3", 1}, {"toolBox_4", 0}};
    QCOMPARE(tb->count(), liczba_stron.value(skrzynka));
    QCOMPARE(tb->currentIndex(), biezaca.value(skrzynka));

    if (przegladarka.isEmpty())
        return;
    // The search starts from the page, not from the dialog, so a browser placed on a neighbouring
    // page is not counted as this one's.
    const QList<QTextBrowser *> widoki = tb->widget(indeks)->findChildren<QTextBrowser *>();
    QCOMPARE(widoki.size(), 1);
    QCOMPARE(widoki.first()->objectName(), przegladarka);
    QVERIFY(widoki.first()->isReadOnly());
    QCOMPARE(widoki.first()->openExternalLinks(), odnosniki);
}

void TestFormularz::listy_data()
{
    // comboBox_kierowca is not among these rows, because listy() demands "Własna wartość" as the
    // first entry and that list begins with "Kierowca". Its entries are checked by pozycje_list().
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("biezaca");
    QTest::newRow("opakowania") << "comboBox_ilosc" << 14 << 0;
    QTest::newRow("napoje") << "comboBox_zawartosc" << 23 << 0;
    // Counting from 0 in the list of pozycje_list_data(), index 27 is "Polska", with "Własna
    // wartość" at 0 and "Albania" at 1. A country added before it moves the number to 28 and the
    // count to 42.
    QTest::newRow("kraje") << "comboBox_kraj" << 41 << 27;
    // Index 1 is "Na pusty żołądek", so this list, unlike the lists of containers and drinks, does
    // not start on "Własna wartość".
    QTest::newRow("zoladek") << "comboBox_czas_wchlaniania" << 4 << 1;
}

void TestFormularz::listy()
{
    QFETCH(QString, nazwa);
    QFETCH(int, liczba);
    QFETCH(int, biezaca);
    auto *lista = form->findChild<QComboBox *>(nazwa);
    QVERIFY(lista);
    QCOMPARE(lista->count(), liczba);
    QCOMPARE(lista->currentIndex(), biezaca);
    QCOMPARE(lista->itemText(0), QStringLiteral("Własna wartość"));
    // The user can choose an entry but not type one, so the text is always one of the listed
    // entries.
    QVERIFY(!lista->isEditable());
}

void TestFormularz::pozycje_list_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("ikona");  // file whose image the item shows, empty: no icon

    // Turns a list of pairs, text and icon file, into one row per entry. The position in the list
    // becomes the expected index, so the entries must stand in the order of the combo box, and one
    // inserted in the middle shifts all the later ones. The tags read like "opakowanie 3".
    auto lista = [](const char *nazwa, const char *skrot, const QList<QPair<QString, QString>> &pozycje) {
        for (int i = 0; i < pozycje.size(); ++i)
            QTest::newRow(qPrintable(QString("%1 %2").arg(skrot).arg(i)))
                << QString(nazwa) << i << pozycje[i].first << pozycje[i].second;
    };
    // The file names used by more than one entry are kept here, so a renamed picture changes in
    // one place for both lists. grafika_data() has its own row for each file.
    const QString piwo = "beer.png", butelka = "kelmarin_wine_bottle_1.png", wodka = "wodka.png",
                  kieliszek = "kieliszek_wodki.png", wlasna = "kontact_todo.png";
    lista("comboBox_ilosc", "opakowanie",
          {{"Własna wartość", wlasna},
           {"Małe piwo 0,33 l", piwo},
           {"Duże piwo 0,5 l", piwo},
           {"Wielkie piwo 660 ml", piwo},
           {"Kieliszek wina 100 ml", "wine.png"},
           {"Butelka wina 700 ml", butelka},
           {"Butelka wina 750 ml", butelka},
           {"Butelka wina 1 l", butelka},
           {"Kieliszek wódki 25 ml", kieliszek},
           {"Kieliszek wódki 50 ml", kieliszek},
           {"\"Setka wódki\" 100 ml", wodka},
           {"\"Ćwiartka\" wódki 200 ml", wodka},
           {"\"Połówka\" wódki 500 ml", wodka},
           {"\"Krowa\" wódki 700 ml", wodka}});
    lista("comboBox_zawartosc", "napoj",
          {{"Własna wartość", wlasna},
           {"Carlsberg", piwo},
           {"Dębowe mocne", piwo},
           {"Harnaś", piwo},
           {"Heineken", piwo},
           {"Karmi", piwo},
           {"Lech", piwo},
           {"Okocim palone", piwo},
           {"Pilsner", piwo},
           {"Redds", piwo},
           {"Specjal czerwony", piwo},
           {"Specjal czarny", piwo},
           {"Tatra jasne pełne", piwo},
           {"Tatra mocne", piwo},
           {"Tyskie", piwo},
           {"Warka", piwo},
           {"Warka strong", piwo},
           {"Zlaty Hrad", piwo},
           {"Żubr", piwo},
           {"Żywiec", piwo},
           {"Żywiec porter", piwo},
           {"Przeciętne wino", butelka},
           {"Przeciętna wódka", wodka}});
    // The countries have no icons, so the pairs are built in a loop with an empty second part
    // instead of repeating it in each entry.
    QList<QPair<QString, QString>> kraje;
    for (const char *k : {"Własna wartość",
                          "Albania",
                          "Andora",
                          "Austria",
                          "Belgia",
                          "Białoruś",
                          "Bośnia i Hercegowina",
                          "Bułgaria",
                          "Chorwacja",
                          "Czarnogóra",
                          "Czechy",
                          "Dania",
                          "Estonia",
                          "Finlandia",
                          "Francja",
                          "Grecja",
                          "Hiszpania",
                          "Holandia",
                          "Irlandia",
                          "Islandia",
                          "Litwa",
                          "Luksemburg",
                          "Łotwa",
                          "Macedonia Północna",
                          "Malta",
                          "Niemcy",
                          "Norwegia",
                          "Polska",
                          "Portugalia",
                          "Rosja",
                          "Rumunia",
                          "Serbia",
                          "Słowacja",
                          "Słowenia",
                          "Szkocja",
                          "Szwajcaria",
                          "Szwecja",
                          "Turcja",
                          "Węgry",
                          "Wielka Brytania (Anglia, Walia, Irlandia Płn.)",
                          "Włochy"})
        kraje.append({QString::fromUtf8(k), QString()});
    lista("comboBox_kraj", "kraj", kraje);
    // The empty second part makes pozycje_list() demand that the entry has no icon at all.
    lista("comboBox_kierowca", "kierowca",
          {{"Kierowca", ""}, {"Młody lub początkujący kierowca", ""}, {"Kierowca zawodowy", ""}});
    lista("comboBox_czas_wchlaniania", "zoladek",
          {{"Własna wartość", ""}, {"Na pusty żołądek", ""}, {"Lekko najedzony", ""}, {"Najedzony", ""}});
}

void TestFormularz::pozycje_list()
{
    QFETCH(QString, nazwa);
    QFETCH(int, indeks);
    QFETCH(QString, tekst);
    QFETCH(QString, ikona);

    auto *lista = form->findChild<QComboBox *>(nazwa);
    QVERIFY(lista);
    // Without this an index beyond the end would give an empty text and a null icon, and the
    // failure would look like a wrong entry instead of a missing one.
    QVERIFY(indeks < lista->count());
    QCOMPARE(lista->itemText(indeks), tekst);
    // The entries carry no user data, so code that needs to know the choice has the index and the
    // text to go by. The order of the entries is therefore more than a matter of looks.
    QVERIFY(!lista->itemData(indeks).isValid());
    const QIcon ik = lista->itemIcon(indeks);
    // Holds both ways: an entry meant to have no icon fails when it has one, and the other way
    // round.
    QCOMPARE(ik.isNull(), ikona.isEmpty());
    if (ikona.isEmpty())
        return;
    // The icon must be drawn from its own image, not just any picture.
    const QImage wzor(katalog_grafiki + ikona);
    // A picture that failed to load has an empty size, and the pixmap made from it would be null
    // too. Two null images are equal, so without this check a missing file would pass.
    QVERIFY(!wzor.isNull());
    // The pixmap is asked for at the picture's own size, so scaling does not change the pixels
    // before they are compared.
    const QImage obraz = ik.pixmap(wzor.size()).toImage();
    // Compared premultiplied, as the icon keeps it, so half-transparent pixels agree.
    QCOMPARE(obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             wzor.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestFormularz::widok_wynikow()
{
    auto *wynik = form->findChild<QTextBrowser *>("textBrowser_wynik");
    QVERIFY(wynik);
    QVERIFY(wynik->isReadOnly());
    QVERIFY(wynik->openExternalLinks());
    const QPalette paleta = wynik->palette();
    // The base colour is set for each state separately. The same blue-grey for an active and an
    // inactive window means the background does not change when the window loses focus; only a
    // disabled view turns grey.
    QCOMPARE(paleta.color(QPalette::Active, QPalette::Base), QColor(232, 235, 246));
    QCOMPARE(paleta.color(QPalette::Inactive, QPalette::Base), QColor(232, 235, 246));
    QCOMPARE(paleta.color(QPalette::Disabled, QPalette::Base), QColor(244, 244, 244));

    auto *dziennik = form->findChild<QTextBrowser *>("textBrowser_napoje");
    QVERIFY(dziennik);
    QVERIFY(dziennik->document()->isEmpty());

    auto *postep = form->findChild<QProgressBar *>("progressBar");
    QVERIFY(postep);
    QCOMPARE(postep->minimum(), 0);
    QCOMPARE(postep->maximum(), 100);
    // Empty until the first calculation: no percentage of nothing computed.
    QCOMPARE(postep->value(), -1);
    QVERIFY(postep->isTextVisible());
    // Qt replaces %p with the percentage done, while the last % is an ordinary sign: at 40 the bar
    // would read "Postęp obliczeń – 40%".
    QCOMPARE(postep->format(), QStringLiteral("Postęp obliczeń – %p%"));
    // A value below the minimum, here -1 below 0, makes text() return an empty string. With 0 the
    // bar would already show a percentage.
    QCOMPARE(postep->text(), QString());

    auto *kasuj = widzet<QPushButton>(*form, "pushButton_kasuj");
    QCOMPARE(kasuj->cursor().shape(), Qt::ArrowCursor);
    // The arrow is also what a button shows by default, so the shape alone proves little. The
    // attribute tells that the cursor was set on this button and is not inherited from a parent.
    QVERIFY(kasuj->testAttribute(Qt::WA_SetCursor));
    // The name is passed as the message, so a failure tells which button of the loop has no icon.
    for (const char *n : {"pushButton_dodaj", "pushButton_kasuj", "pushButton_oblicz", "pushButton_koniec",
                          "pushButton_zapisz"})
        QVERIFY2(!widzet<QPushButton>(*form, n)->icon().isNull(), n);

    // The other alignment flags are masked out, so the vertical alignment does not affect the
    // result.
    QCOMPARE(widzet<QLabel>(*form, "label_10")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    auto *zaawansowane = widzet<QGroupBox>(*form, "groupBox_8");
    // The group works as a switch and starts off, which is why the fields in it are expected to be
    // out of reach at start.
    QVERIFY(zaawansowane->isCheckable());
    QVERIFY(!zaawansowane->isChecked());
    QVERIFY(widzet<QRadioButton>(*form, "radioButton_m")->isChecked());
    QVERIFY(!widzet<QRadioButton>(*form, "radioButton_k")->isChecked());
    QVERIFY(widzet<QRadioButton>(*form, "radioButton_stala_szybkosc")->isChecked());
    QVERIFY(!widzet<QRadioButton>(*form, "radioButton_zmienna_szybkosc")->isChecked());
    QVERIFY(!widzet<QCheckBox>(*form, "checkBox_bmi")->isChecked());

    // The sex buttons exclude each other.
    widzet<QRadioButton>(*form, "radioButton_k")->click();
    // Radio buttons that share a parent exclude each other by default. Both have to stay in
    // groupBox for that; one moved to another container would leave the two checked at once.
    QVERIFY(!widzet<QRadioButton>(*form, "radioButton_m")->isChecked());
}

void TestFormularz::strona_startowa()
{
    auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
    QTextDocument *dok = wynik->document();
    const QString tekst = dok->toPlainText();
    // The warning has to be the very first thing in the document. The "\n" is the break between
    // its two lines.
    QVERIFY(tekst.startsWith(QStringLiteral("UWAGA!\nPIŁEŚ? NIE SIADAJ ZA KIEROWNICĄ!!!")));
    QVERIFY(tekst.contains(
        QStringLiteral("Autorzy programu nie odpowiadają za skutki wynikłe z jego użytkowania.")));
    // This sentence repeats the version from the window title, so the two change together.
    QVERIFY(tekst.contains(
        QStringLiteral("Kliknij tutaj, aby zobaczyć historię zmian programu – masz wersję 0.8.0.")));
    QVERIFY(tekst.contains(QStringLiteral("Jeśli znajdziesz błąd w programie, zgłoś go tak, jak opisuje plik "
                                          "README programu w części „Zgłaszanie błędów”.")));
    QVERIFY(tekst.contains(QStringLiteral(
        "W celu uzyskania jak najdokładniejszych wyników przeczytaj instrukcję w zakładce \"pomoc\".")));

    // The two lists grow together, one entry per link, so an index in one belongs to the same link
    // in the other.
    QStringList odnosniki;
    QStringList adresy;
    bool uwaga_na_czerwono = false;
    // A block is a paragraph and a fragment is a run of text with one character format in it.
    // Walking both levels reaches the colours and links that the plain text above has lost.
    for (QTextBlock blok = dok->begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat fmt = f.charFormat();
            // The comparison with the whole fragment works only while "UWAGA!" is a run of its
            // own, formatted apart from any text beside it in the paragraph. If it were merged
            // with its neighbour, the flag would stay false and the test would fail.
            if (f.text() == "UWAGA!")
                uwaga_na_czerwono = fmt.foreground().color() == QColor(0xff, 0, 0) && fmt.fontWeight() > 500;
            if (!fmt.isAnchor())
                continue;
            odnosniki << f.text();
            adresy << fmt.anchorHref();
            // The format is read from the document, not from the palette, so the blue and the
            // underline must be part of the text itself.
            QCOMPARE(fmt.foreground().color(), QColor(0, 0, 0xff));
            QVERIFY(fmt.fontUnderline());
        }
    }
    QVERIFY(uwaga_na_czerwono);
    // Besides the text this proves that there is exactly one link. That also makes reading the
    // first address below valid.
    QCOMPARE(odnosniki, QStringList({"tutaj"}));
    QVERIFY(!adresy[0].isEmpty());
}

void TestFormularz::wyniki_bez_przewijania_data()
{
    QTest::addColumn<int>("strona");  // of tabWidget_3
    QTest::newRow("oblicz promile") << 0;
    QTest::newRow("oblicz ile moge wypic") << 1;
}

// The results table is 300 pixels wide; at the window's own size the
// results view shows it whole, with nothing to scroll sideways, while the
// input panel keeps its full 350 pixels.
void TestFormularz::wyniki_bez_przewijania()
{
    QFETCH(int, strona);
    form->show();
    // The view has its real width only after the window is on the screen, and the synthetic click
    // needs a visible button as well.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // A precondition, not the result: a window manager that changed the size would make the widths
    // below belong to another window.
    QCOMPARE(form->size(), QSize(754, 690));
    // Chooses which page of the panel is open at the moment "Oblicz" is pressed. The same button
    // follows in both rows.
    widzet<QTabWidget>(*form, "tabWidget_3")->setCurrentIndex(strona);
    // Sober by the next day, well past the shortest time the solver accepts.
    widzet<QSpinBox>(*form, "spinBox_czas_dzien_2")->setValue(2);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    // Lets the events posted by the calculation and the new document, such as a delayed layout,
    // take effect before the scroll bar is measured.
    QCoreApplication::processEvents();

    auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
    // Shows that a table of results was written. An empty view would have nothing to scroll either
    // and would prove nothing.
    QVERIFY(wynik->toPlainText().contains(QStringLiteral("Godzina")));
    const QScrollBar *poziomy = wynik->horizontalScrollBar();
    // A maximum of 0 means the document is no wider than the viewport. On failure the message
    // gives both widths, which tells how many pixels are lacking.
    QVERIFY2(poziomy->maximum() == 0, qPrintable(QStringLiteral("document %1 px wide in a view of %2 px")
                                                     .arg(wynik->document()->size().width())
                                                     .arg(wynik->viewport()->width())));
    // The bar may still appear when needed, so its absence comes from a fitting table and not from
    // the policy.
    QCOMPARE(wynik->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Here the panel must have exactly the 350 pixels that uklad_okna() sets as its limit, so the
    // room for the table was not taken from the inputs. The window must not have grown either.
    QCOMPARE(widzet<QWidget>(*form, "groupBox_5")->width(), 350);
    QCOMPARE(form->size(), QSize(754, 690));
}

namespace {

// One connection of the constructor: removing it succeeds exactly once.
struct Polaczenie
{
    // Only the pointer is kept. The table below passes string literals, which live as long as the
    // program; a temporary buffer would leave it dangling.
    const char *nadawca;
    // Each connection has its own types of signal and slot. The std::function hides them, so all
    // the entries fit in one list.
    std::function<bool(QObject *, Form1 *)> rozlacz;
};

// The sender's class has to be given in the call, while the types of the signal and the slot are
// deduced. Deduction needs a name with one meaning, so an overloaded signal would have to be cast
// before it is passed.
template <typename Nadawca, typename Sygnal, typename Slot>
Polaczenie polaczenie(const char *nadawca, Sygnal sygnal, Slot slot)
{
    // The two member pointers are captured by value, because the lambda outlives the call that
    // made it. An object found under the name but of another class casts to null, and the
    // disconnection then reports false.
    return {nadawca, [sygnal, slot](QObject *o, Form1 *f) {
                return QObject::disconnect(qobject_cast<Nadawca *>(o), sygnal, f, slot);
            }};
}

// Both the rows and the test read this one list, so the number in a row means the same entry in
// both. To cover a new connection of the dialog it is enough to add an entry here.
const QList<Polaczenie> &polaczenia_okna_tabela()
{
    // Built on the first call and kept until the program ends, so a reference into it stays valid.
    // Some senders share a slot: hours, minutes and day of the start lead to one, those of the end
    // to another, and both absorption fields to a third.
    static const QList<Polaczenie> tabela = {
        polaczenie<QPushButton>("pushButton_dodaj", &QPushButton::clicked, &Form1::kliknieto_dodaj),
        polaczenie<QPushButton>("pushButton_oblicz", &QPushButton::clicked, &Form1::oblicz),
        polaczenie<QPushButton>("pushButton_kasuj", &QPushButton::clicked, &Form1::kliknieto_kasuj),
        polaczenie<QComboBox>("comboBox_kraj", &QComboBox::currentIndexChanged, &Form1::zmiana_kraju),
        polaczenie<QDoubleSpinBox>("doubleSpinBox_dop_stez", &QDoubleSpinBox::valueChanged,
                                   &Form1::zmiana_dop_stez),
        polaczenie<QSpinBox>("spinBox_cz_wchl_godz", &QSpinBox::valueChanged,
                             &Form1::zmiana_czasu_wchlaniania),
        polaczenie<QSpinBox>("spinBox_cz_wchl_min", &QSpinBox::valueChanged,
                             &Form1::zmiana_czasu_wchlaniania),

        polaczenie<QPushButton>("pushButton_ok_pr", &QPushButton::clicked, &Form1::wybierz_czcionke_programu),
        polaczenie<QPushButton>("pushButton_ok_wy", &QPushButton::clicked, &Form1::wybierz_czcionke_wynikow),
        polaczenie<QPushButton>("pushButton_zapisz", &QPushButton::clicked, &Form1::zapisz_konfiguracje),
        polaczenie<QComboBox>("comboBox_ilosc", &QComboBox::currentIndexChanged,
                              &Form1::zmiana_napoju_ilosci),
        polaczenie<QSpinBox>("spinBox_ilosc", &QSpinBox::valueChanged, &Form1::zmiana_ilosci),
        polaczenie<QComboBox>("comboBox_zawartosc", &QComboBox::currentIndexChanged,
                              &Form1::zmiana_napoju_zawartosci),
        polaczenie<QDoubleSpinBox>("doubleSpinBox_zawartosc", &QDoubleSpinBox::valueChanged,
                                   &Form1::zmiana_zawartosci),
        polaczenie<QSpinBox>("spinBox_czas_godz", &QSpinBox::valueChanged, &Form1::zmiana_czasu_picia),
        polaczenie<QSpinBox>("spinBox_czas_min", &QSpinBox::valueChanged, &Form1::zmiana_czasu_picia),
        polaczenie<QSpinBox>("spinBox_czas_dzien", &QSpinBox::valueChanged, &Form1::zmiana_czasu_picia),
        polaczenie<QSpinBox>("spinBox_czas_godz_2", &QSpinBox::valueChanged,
                             &Form1::zmiana_czasu_zakonczenia),
        polaczenie<QSpinBox>("spinBox_czas_min_2", &QSpinBox::valueChanged, &Form1::zmiana_czasu_zakonczenia),
        polaczenie<QSpinBox>("spinBox_czas_dzien_2", &QSpinBox::valueChanged,
                             &Form1::zmiana_czasu_zakonczenia),
        polaczenie<QComboBox>("comboBox_czas_wchlaniania", &QComboBox::currentIndexChanged,
                              &Form1::zmiana_napelnienia_zoladka),
    };
    return tabela;
}

}  // namespace

void TestFormularz::polaczenia_okna_data()
{
    QTest::addColumn<int>("numer");
    const QList<Polaczenie> &tabela = polaczenia_okna_tabela();
    // The tags count from 1 and the stored number from 0: "1 pushButton_dodaj" holds 0.
    for (int i = 0; i < tabela.size(); ++i)
        QTest::newRow(qPrintable(QString("%1 %2").arg(i + 1).arg(tabela[i].nadawca))) << i;
}

void TestFormularz::polaczenia_okna()
{
    QFETCH(int, numer);
    const Polaczenie &p = polaczenia_okna_tabela().at(numer);
    QObject *nadawca = form->findChild<QObject *>(p.nadawca);
    QVERIFY(nadawca);
    // Exactly one such connection: a second one would run the slot twice.
    QVERIFY(p.rozlacz(nadawca, form.get()));
    QVERIFY(!p.rozlacz(nadawca, form.get()));
}

// A press of "Oblicz" and of "Kasuj" is one path from its slot: called with
// no other receiver of the buttons and without the event loop, the press
// saves the settings and the export's actions follow the results view.
void TestFormularz::nacisniecie_bez_innych_odbiorcow()
{
    // Building the dialog must not write the settings, otherwise finding the file later would say
    // nothing about the press.
    QVERIFY(!QFile::exists(QStringLiteral("wyliczak.rc")));
    // The two null pointers stand for any receiver and any slot, so everything connected to the
    // click is cut off. The calls below then reach the dialog only through its slots.
    for (const char *przycisk : {"pushButton_oblicz", "pushButton_kasuj"})
        QObject::disconnect(widzet<QPushButton>(*form, przycisk), &QPushButton::clicked, nullptr, nullptr);
    auto *csv = widzet<QAction>(*form, "akcja_zapisz_csv");
    // There are no results to export yet. The action has to start disabled for its change after
    // the calculation to mean anything.
    QVERIFY(!csv->isEnabled());

    // Called directly and followed by no processing of events, so whatever is checked next must
    // have happened before the slot returned. Work put off with a timer or a queued connection
    // would fail the test.
    form->oblicz();
    QVERIFY(
        widzet<QTextBrowser>(*form, "textBrowser_wynik")->toPlainText().contains(QStringLiteral("Godzina")));
    QVERIFY(QFile::exists(QStringLiteral("wyliczak.rc")));
    QVERIFY(csv->isEnabled());

    // The calculation has just written the file. It is removed so that finding it again at the end
    // could only be the doing of the clearing.
    QFile::remove(QStringLiteral("wyliczak.rc"));
    form->kliknieto_kasuj();
    QVERIFY(widzet<QTextBrowser>(*form, "textBrowser_wynik")->toPlainText().isEmpty());
    // The action follows the content both ways: enabled by the results and disabled again as soon
    // as they are cleared.
    QVERIFY(!csv->isEnabled());
    // Clearing the list is not a calculation: the settings stay unsaved.
    QVERIFY(!QFile::exists(QStringLiteral("wyliczak.rc")));
}

void TestFormularz::polaczenia_modelu_usuwania_data()
{

    QTest::addColumn<QString>("nadawca");
    QTest::addColumn<QString>("odbiorca");
    QTest::addColumn<bool>("wlacza");  // setEnabled, otherwise setDisabled

    // The tag spells out the effect, for example "radioButton_stala_szybkosc wylacza label_20".
    auto wiersz = [](const char *n, const char *o, bool w) {
        QTest::newRow(qPrintable(QString("%1 %2 %3").arg(n, w ? "wlacza" : "wylacza", o)))
            << QString(n) << QString(o) << w;
    };
    // Each button acts on all four targets: it switches on the label and the field of its own
    // model and switches off the other pair. Choosing the variable rate makes its button send
    // true, so setDisabled(true) greys out label_2, while the other button sends false, so
    // setEnabled(false) does the same. Both signals ask for the same state, and their order does
    // not matter.
    wiersz("radioButton_stala_szybkosc", "doubleSpinBox_prom_na_godz", true);
    wiersz("radioButton_stala_szybkosc", "doubleSpinBox_maxg_na_godz", false);
    wiersz("radioButton_stala_szybkosc", "label_2", true);
    wiersz("radioButton_stala_szybkosc", "label_20", false);
    wiersz("radioButton_zmienna_szybkosc", "label_20", true);
    wiersz("radioButton_zmienna_szybkosc", "doubleSpinBox_maxg_na_godz", true);
    wiersz("radioButton_zmienna_szybkosc", "label_2", false);
    wiersz("radioButton_zmienna_szybkosc", "doubleSpinBox_prom_na_godz", false);
}

void TestFormularz::polaczenia_modelu_usuwania()
{
    QFETCH(QString, nadawca);
    QFETCH(QString, odbiorca);
    QFETCH(bool, wlacza);
    auto *przycisk = form->findChild<QRadioButton *>(nadawca);
    auto *cel = form->findChild<QWidget *>(odbiorca);
    QVERIFY(przycisk);
    QVERIFY(cel);
    // setEnabled and setDisabled have the same signature, so the conditional expression yields one
    // type of member pointer and one call serves both kinds of row.
    auto rozlacz = [&] {
        return QObject::disconnect(przycisk, &QRadioButton::toggled, cel,
                                   wlacza ? &QWidget::setEnabled : &QWidget::setDisabled);
    };
    QVERIFY(rozlacz());
    QVERIFY(!rozlacz());
}

void TestFormularz::wybor_modelu_usuwania()
{
    auto *stala = widzet<QRadioButton>(*form, "radioButton_stala_szybkosc");
    auto *zmienna = widzet<QRadioButton>(*form, "radioButton_zmienna_szybkosc");
    QWidget *label_2 = widzet<QWidget>(*form, "label_2");
    QWidget *prom = widzet<QWidget>(*form, "doubleSpinBox_prom_na_godz");
    QWidget *label_20 = widzet<QWidget>(*form, "label_20");
    QWidget *maxg = widzet<QWidget>(*form, "doubleSpinBox_maxg_na_godz");
    // Has to come first: an unticked group keeps its children disabled, and click() on a disabled
    // button does nothing.
    widzet<QGroupBox>(*form, "groupBox_8")->setChecked(true);

    // click() is used rather than setting a widget's state directly, so the change travels through
    // toggled and the connections listed above.
    zmienna->click();
    QVERIFY(!stala->isChecked());
    QVERIFY(label_20->isEnabled());
    QVERIFY(maxg->isEnabled());
    QVERIFY(!label_2->isEnabled());
    QVERIFY(!prom->isEnabled());

    // The way back matters as well: a pair that could be enabled but not disabled again would pass
    // the first half.
    stala->click();
    QVERIFY(!zmienna->isChecked());
    QVERIFY(!label_20->isEnabled());
    QVERIFY(!maxg->isEnabled());
    QVERIFY(label_2->isEnabled());
    QVERIFY(prom->isEnabled());

    // Unticking the group locks editing but keeps the chosen model and its value.
    zmienna->click();
    // 11.5 lies within the field's range of 8 to 12 and differs from its initial 10, so a reset to
    // the default would be noticed.
    widzet<QDoubleSpinBox>(*form, "doubleSpinBox_maxg_na_godz")->setValue(11.5);
    widzet<QGroupBox>(*form, "groupBox_8")->setChecked(false);
    QVERIFY(zmienna->isChecked());
    QVERIFY(!maxg->isEnabled());
    // The field is unreachable only because of the group. Its own state stays enabled, which is
    // what lets it come back without choosing the model again when the group is ticked.
    QVERIFY(wlaczony_sam(maxg));
    QCOMPARE(widzet<QDoubleSpinBox>(*form, "doubleSpinBox_maxg_na_godz")->value(), 11.5);
}

void TestFormularz::zaawansowane_przy_stalym_modelu()
{
    // Both the direct children of the group and those inside the page of its tool box are listed,
    // so the lock is proved to reach through the nested containers.
    const QStringList wewnatrz = {"radioButton_stala_szybkosc",
                                  "radioButton_zmienna_szybkosc",
                                  "label_2",
                                  "doubleSpinBox_prom_na_godz",
                                  "checkBox_bmi",
                                  "label_20",
                                  "doubleSpinBox_maxg_na_godz"};
    for (const QString &n : wewnatrz)
        QVERIFY2(!widzet<QWidget>(*form, n)->isEnabled(), qPrintable(n));

    // Ticking the group must not simply enable everything: the fields of the model that is not
    // chosen were disabled themselves and have to stay so.
    widzet<QGroupBox>(*form, "groupBox_8")->setChecked(true);
    for (const QString &n : wewnatrz) {
        const bool zmiennego_modelu = n == "label_20" || n == "doubleSpinBox_maxg_na_godz";
        // The inequality of two bools means that exactly one is true. For label_2 it is true
        // against false, for label_20 false against true, and both pass.
        QVERIFY2(widzet<QWidget>(*form, n)->isEnabled() != zmiennego_modelu, qPrintable(n));
    }
}

void TestFormularz::grafika_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("rozmiar");

    // Fills in the format, so the single icon in the other format gets its row written out in full
    // below.
    auto png = [](const char *p, int w, int h) {
        QTest::newRow(p) << QString(p) << QByteArray("png") << QSize(w, h);
    };
    png("add.png", 16, 16);
    png("beer.png", 22, 22);
    png("configure.png", 16, 16);
    png("exit.png", 16, 16);
    png("fileexport.png", 16, 16);
    png("frame_edit.png", 16, 16);
    png("frame_formula.png", 16, 16);
    png("help.png", 16, 16);
    png("idea.png", 16, 16);
    png("info.png", 16, 16);
    png("kelmarin_wine_bottle_1.png", 32, 32);
    // The one picture that is not square, so the order of width and height can be told from this
    // row.
    png("kieliszek_wina.png", 49, 128);
    png("kieliszek_wodki.png", 32, 32);
    png("kontact_contacts.png", 16, 16);
    png("kontact_todo.png", 16, 16);
    png("math_sum.png", 16, 16);
    png("player_time.png", 16, 16);
    png("remove.png", 16, 16);
    png("wine.png", 16, 16);
    png("wodka.png", 32, 32);
    QTest::newRow("wyliczak.ico") << QString("wyliczak.ico") << QByteArray("ico") << QSize(48, 48);
    png("wyliczak.png", 48, 48);
}

void TestFormularz::grafika()
{
    QFETCH(QString, plik);
    QFETCH(QByteArray, format);
    QFETCH(QSize, rozmiar);
    const QString sciezka = katalog_grafiki + plik;
    // Checked on its own and with the path as the message, so a file missing from the bundle is
    // not taken for a picture that cannot be read.
    QVERIFY2(QFile::exists(sciezka), qPrintable(sciezka));
    QImageReader czytnik(sciezka);
    // Reading icons depends on an image plugin that a Qt installation may lack. The check comes
    // before the format and the size are compared, so such an installation skips the row instead
    // of failing it.
    if (format == "ico" && !QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("no reader for Windows icons in this Qt");
    QCOMPARE(czytnik.format(), format);
    QCOMPARE(czytnik.size(), rozmiar);
    // The bundle is stored as the files are.
    QCOMPARE(QResource(sciezka).compressionAlgorithm(), QResource::NoCompression);
    if (format == "ico") {
        // One 48×48 image at 24 bits per pixel: the icon directory holds one
        // entry, whose bitmap header gives the depth.
        QFile ikona(sciezka);
        QVERIFY(ikona.open(QIODevice::ReadOnly));
        const QByteArray dane = ikona.readAll();
        // The file header takes 6 bytes and one directory entry 16, so 22 is the least length at
        // which the reads up to byte 21 stay inside the data.
        QVERIFY(dane.size() >= 22);
        // Joins two bytes into a number, the lower one first, as the format stores them: the bytes
        // 24 and 0 give 24. The casts to quint8 are needed because char may be signed, and a byte
        // of 0x80 or more would otherwise spread its sign bit over the upper half.
        auto slowo = [&dane](int i) { return quint16(quint8(dane[i]) | quint8(dane[i + 1]) << 8); };
        QCOMPARE(slowo(2), quint16(1));  // an icon, not a cursor
        QCOMPARE(slowo(4), quint16(1));  // one image
        // The position of the image data is the last field of the directory entry, 4 bytes at 6 +
        // 12 = 18. It is put together from two words, the lower first, and widened before the
        // shift so that the result stays unsigned.
        const quint32 poczatek = slowo(18) | quint32(slowo(20)) << 16;
        // The depth lies in bytes 14 and 15 of the bitmap header, so 16 bytes of it must exist. If
        // the data started at 22, the file would need at least 38 bytes and the depth would be
        // read from 36 and 37.
        QVERIFY(dane.size() >= int(poczatek) + 16);
        QCOMPARE(slowo(int(poczatek) + 14), quint16(24));
    }
    if (format == "png") {
        // Every picture carries its own transparency; only wine.png has a palette.
        const QImage::Format rodzaj = czytnik.imageFormat();
        if (plik == QLatin1String("wine.png"))
            QCOMPARE(rodzaj, QImage::Format_Indexed8);
        else
            QCOMPARE(rodzaj, QImage::Format_ARGB32);
    }
}

void TestFormularz::zamkniecie_data()
{
    QTest::addColumn<int>("sposob");
    QTest::newRow("przycisk Koniec") << 0;
    QTest::newRow("zamkniecie okna") << 1;
    QTest::newRow("Escape") << 2;
}

void TestFormularz::zamkniecie()
{
    QFETCH(int, sposob);
    Form1 *okno = form.get();
    // exec() blocks, so the closing action has to be queued before it and runs once its event loop
    // starts. The dialog is given as the context of both timers: when cleanup() destroys it, the
    // five-second one still waiting goes with it and cannot strike during a later row.
    QTimer::singleShot(0, okno, [okno, sposob] {
        switch (sposob) {
        case 0:
            QTest::mouseClick(okno->findChild<QPushButton *>("pushButton_koniec"), Qt::LeftButton);
            break;
        case 1:
            // Closing the window of a QDialog rejects it, and so does Escape, which is why one
            // expected code can serve these ways of leaving.
            okno->close();
            break;
        default:
            QTest::keyClick(okno, Qt::Key_Escape);
        }
    });
    // Should the dialog not close, this ends the run with a code no closing gives.
    QTimer::singleShot(5000, okno, [okno] { okno->done(77); });
    // 0 is QDialog::Rejected. The button "Koniec" has to give the same result as the other two
    // ways, and the 77 of the emergency timer can never be mistaken for it.
    QCOMPARE(okno->exec(), 0);
    QVERIFY(!okno->isVisible());
    // Closing saves nothing.
    QVERIFY(!QFile::exists(QStringLiteral("wyliczak.rc")));
}

// Creates the application object, runs the class and returns the number of failures. The generated
// .moc file has to be included here because the class with Q_OBJECT is defined in a source file
// rather than in a header; without it the program would not link.
QTEST_MAIN(TestFormularz)
#include "tst_formularz.moc"
