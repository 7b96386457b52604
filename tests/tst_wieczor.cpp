// The evening kept between runs: a new dialog in the same folder opens with
// the list, the log and the start fields as they were; "Kasuj wszystkie
// napoje" begins a new one; a file that is damaged, another program's or
// put there by someone else gives an empty list and one line in the log; the
// window opens where it was closed, when a screen still shows it there.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "form/form1.h"
#include "form/pola_czasu_form1.h"
#include "form/wykres_form1.h"
#include "impreza_testowa.h"
#include "model/bezpieczny_plik.h"
#include "model/cel_jazdy.h"
#include "model/plik_imprezy.h"
#include "model/pola_czasu.h"
#include "model/tabela_napojow.h"
#include "model/wieczor.h"
#include "rodzaj_pliku.h"
#include "wieczor_testowy.h"

using Przebieg = std::function<void(Form1 &)>;
Q_DECLARE_METATYPE(Przebieg)

class TestWieczor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restart_przywraca_data();
    void restart_przywraca();
    void plan_po_restarcie();
    void plan_widac_po_restarcie();
    void cel_jazdy_po_restarcie();
    void dziennik_od_konca();
    void kasowanie_zaczyna_nowy();
    void kasowanie_cofniete_zostaje();
    void zly_plik_data();
    void zly_plik();
    void resztki_zapisu_data();
    void resztki_zapisu();
    void okno_na_swoim_miejscu_data();
    void okno_na_swoim_miejscu();
    void okno_poza_ekranem_pominiete();
    void cel_po_restarcie();
    void cel_ze_starszego_pliku_data();
    void cel_ze_starszego_pliku();
    void cel_za_ostatnim_napojem_data();
    void cel_za_ostatnim_napojem();
    void cel_po_pierwszych_napojach();
    void presety_i_strony_po_restarcie();
    void presety_ze_starszego_pliku_data();
    void presety_ze_starszego_pliku();

private:
    void restart();

    std::unique_ptr<KatalogTestowy> katalog;
    QString katalog_testu;
    std::unique_ptr<Form1> formularz;
};

namespace {

// The log's line about a file not taken: why, and whether it was moved
// beside (under a dated name, whose date and time are taken out) or left.
QString komunikat_odczytu(const QString &powod, bool odlozony)
{
    return QStringLiteral(
               "Nie udało się odczytać zapisanej imprezy z pliku wyliczak_impreza.json (%1) – lista "
               "napojów jest pusta. ")
               .arg(powod) +
           (odlozony ? QStringLiteral("Plik przeniesiono do wyliczak_impreza.json.uszkodzony-DATA.")
                     : QStringLiteral("Plik zostaje bez zmian, a impreza nie będzie w nim zapisywana."));
}

QStringList bez_daty(QStringList linie)
{
    static const QRegularExpression data(QStringLiteral("\\d{4}-\\d{2}-\\d{2}-\\d{4}"));
    return linie.replaceInStrings(data, QStringLiteral("DATA"));
}
const QString komunikat_zapisu = QStringLiteral("Nie udało się zapisać imprezy w pliku wyliczak_impreza.json "
                                                "– po zamknięciu programu lista napojów przepadnie.");

// The allowance's answer for being sober by day 2, 6:00, back on the first
// page afterwards.
void ile_moge_wypic(Form1 &f)
{
    widzet<QSpinBox>(f, "spinBox_czas_dzien_2")->setValue(2);
    widzet<QSpinBox>(f, "spinBox_czas_godz_2")->setValue(6);
    widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
    kliknij(f, "pushButton_oblicz");
    widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(0);
}

void cofnij(Form1 &f)
{
    widzet<QAction>(f, "akcja_cofnij")->trigger();
}

QByteArray odczytaj(const QString &nazwa)
{
    QFile plik(nazwa);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak>");
}

bool zapisz(const QString &nazwa, const QByteArray &tresc)
{
    QFile plik(nazwa);
    return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
}

QStringList linie_dziennika(Form1 &f)
{
    QStringList linie;
    const QTextDocument *d = widzet<QTextBrowser>(f, "textBrowser_napoje")->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        linie << b.text().trimmed();
    return linie;
}

// An evening of another run, with drinks, for files that must not be read.
QByteArray cudzy_wieczor()
{
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({piwo, wodka});
    i.poczatek_pol = 1126;
    return formatuj_impreze(i);
}

}  // namespace

void TestWieczor::initTestCase()
{
    katalog = std::make_unique<KatalogTestowy>();
    sprawdz_katalog(*katalog);
}

void TestWieczor::init()
{
    // A folder of its own for each case: some of them make folders and
    // links that another case must not find.
    koniec_imprezy(formularz);
    katalog.reset();
    katalog = std::make_unique<KatalogTestowy>();
    QVERIFY(katalog->gotowy());
    katalog_testu = QDir::currentPath();
    nowa_impreza(formularz);
}

void TestWieczor::cleanup()
{
    koniec_imprezy(formularz);
    // The folders someone else owns are the test's to remove.
    chmod("wspolny", 0700);
    katalog.reset();
}

// The program ends and starts again in the same folder: the model's state
// begins empty, as in a new process, and the settings file stays.
void TestWieczor::restart()
{
    formularz.reset();
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
}

void TestWieczor::restart_przywraca_data()
{
    QTest::addColumn<Przebieg>("przebieg");

    QTest::newRow("trzy napoje") << Przebieg([](Form1 &f) { dodaj(f, {piwo, wodka, male_piwo}); });
    QTest::newRow("ostatni kieliszek") << Przebieg([](Form1 &f) { dodaj(f, {piwo, wodka}); });
    // The one drink a press put there, and one added after it, which leaves
    // the start fields where they were.
    QTest::newRow("napój z obliczenia") << Przebieg([](Form1 &f) {
        kliknij(f, "pushButton_oblicz");
        kliknij(f, "pushButton_dodaj");
    });
    QTest::newRow("lista pełna, dwie odmowy") << Przebieg([](Form1 &f) {
        for (int k = 0; k < maks_napojow + 2; ++k)
            kliknij(f, "pushButton_dodaj");
    });
    QTest::newRow("zmiana w tabeli") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka, male_piwo});
        QAbstractItemModel *model = widzet<QTableView>(f, "tableView_napoje")->model();
        QVERIFY(model->setData(model->index(0, TabelaNapojow::kolumna_ilosc), 50));
    });
    QTest::newRow("cofnięte dodanie") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka, male_piwo});
        cofnij(f);
    });
    QTest::newRow("ile mogę wypić") << Przebieg(ile_moge_wypic);
    QTest::newRow("piwo i ile mogę wypić") << Przebieg([](Form1 &f) {
        dodaj(f, piwo);
        ile_moge_wypic(f);
    });
}

// The list, the party's start and end, the start fields and the log come
// back exactly, and "Oblicz" gives the same table.
void TestWieczor::restart_przywraca()
{
    QFETCH(Przebieg, przebieg);

    przebieg(*formularz);
    QVERIFY(formularz->wieczor().liczba_napojow() > 0);
    // As text: the new start reads the settings file, which sets the view's
    // font, so its HTML says more.
    tabela_po_obliczeniu(*formularz);
    const QString tabela = widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText();
    const QStringList stan = stan_imprezy(*formularz);

    restart();
    QCOMPARE(stan_imprezy(*formularz), stan);
    QCOMPARE(widzet<QTableView>(*formularz, "tableView_napoje")->model()->rowCount(),
             formularz->wieczor().liczba_napojow());
    // The table is there again without a press, and the list unchanged.
    auto *wyniki = widzet<QTextBrowser>(*formularz, "textBrowser_wynik");
    QTRY_COMPARE(wyniki->toPlainText(), tabela);
    QCOMPARE(stan_imprezy(*formularz), stan);
    QTRY_VERIFY(widzet<QAction>(*formularz, "akcja_zapisz_pdf")->isEnabled());
    tabela_po_obliczeniu(*formularz);
    QCOMPARE(widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText(), tabela);
}

// The allowance's portions stay a plan after a new start: the next drink
// added with the button drops them, as it does without the restart.
void TestWieczor::plan_po_restarcie()
{
    dodaj(*formularz, piwo);
    ile_moge_wypic(*formularz);
    const int z_planem = formularz->wieczor().liczba_napojow();
    QVERIFY(z_planem > 1);
    kliknij(*formularz, "pushButton_dodaj");
    QCOMPARE(formularz->wieczor().liczba_napojow(), 2);
    const QStringList po_dodaniu = stan_imprezy(*formularz);
    cofnij(*formularz);
    QCOMPARE(formularz->wieczor().liczba_napojow(), z_planem);

    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), z_planem);
    kliknij(*formularz, "pushButton_dodaj");
    QCOMPARE(stan_imprezy(*formularz), po_dodaniu);
}

// What shows the plan as a plan is there again after a new start: the
// log's lines of the plan, the table's rows of it, the chart's hollow marks
// and the printout's section, the drink drunk apart.
void TestWieczor::plan_widac_po_restarcie()
{
    dodaj(*formularz, piwo);
    ile_moge_wypic(*formularz);
    const int n = formularz->wieczor().liczba_napojow();
    const int plan = n - 1;
    QVERIFY(plan > 1);
    QCOMPARE(formularz->wieczor().porcje_planu(), plan);
    const QStringList dziennik = linie_dziennika(*formularz);
    QCOMPARE(dziennik.size(), n);
    QVERIFY(dziennik.at(0).startsWith(QStringLiteral("Dodano napój nr 1: 500 ml")));
    for (int k = 1; k <= plan; ++k)
        QVERIFY2(dziennik.at(k).startsWith(QStringLiteral("Plan: porcja %1 z %2 – ").arg(k).arg(plan)),
                 qPrintable(dziennik.at(k)));
    const QJsonObject plik = QJsonDocument::fromJson(odczytaj(nazwa_pliku_imprezy)).object();
    QCOMPARE(plik.value(QStringLiteral("porcje_planu")).toInt(), plan);

    restart();
    QCOMPARE(formularz->wieczor().porcje_planu(), plan);
    QCOMPARE(linie_dziennika(*formularz), dziennik);
    const QAbstractItemModel *model = widzet<QTableView>(*formularz, "tableView_napoje")->model();
    QCOMPARE(model->rowCount(), n);
    for (int k = 0; k < n; ++k)
        QCOMPARE(model->index(k, 0).data(TabelaNapojow::rola_planu).toBool(), k > 0);
    // The chart of the restored evening, made without a press.
    QTRY_VERIFY(formularz->findChild<WykresWynikow *>() && formularz->findChild<WykresWynikow *>()->dane());
    const DaneWykresu &d = *formularz->findChild<WykresWynikow *>()->dane();
    QCOMPARE(d.poczatki_napojow, std::vector<float>{piwo.poczatek});
    QCOMPARE(d.poczatki_planu.size(), std::size_t(plan));
    for (int k = 0; k < plan; ++k)
        QCOMPARE(d.poczatki_planu[std::size_t(k)],
                 formularz->wieczor().napoje()[std::size_t(k + 1)].poczatek);
    const QString wydruk = opis_imprezy_html(d.opis);
    QVERIFY(wydruk.contains(QStringLiteral("Napoje (1):")));
    QVERIFY(wydruk.indexOf(QStringLiteral("Planowane porcje (%1):").arg(plan)) >
            wydruk.indexOf(QStringLiteral("1. 500 ml")));
}

// The allowance's aim is the evening's: kept in its file once it is not
// the default one, back after a new start, also of an evening begun anew.
void TestWieczor::cel_jazdy_po_restarcie()
{
    dodaj(*formularz, piwo);
    auto *cel = widzet<QComboBox>(*formularz, "comboBox_cel");
    QCOMPARE(cel->currentText(), QStringLiteral("Chcę być trzeźwy"));
    const QByteArray domyslny = odczytaj(nazwa_pliku_imprezy);
    QVERIFY(!domyslny.contains("rodzaj_celu"));

    wybierz(cel, QStringLiteral("Chcę móc prowadzić"));
    QCOMPARE(QJsonDocument::fromJson(odczytaj(nazwa_pliku_imprezy))
                 .object()
                 .value(QStringLiteral("rodzaj_celu"))
                 .toString(),
             klucz_celu(CelPicia::jazda));
    restart();
    cel = widzet<QComboBox>(*formularz, "comboBox_cel");
    QCOMPARE(cel->currentText(), QStringLiteral("Chcę móc prowadzić"));
    QCOMPARE(widzet<QLabel>(*formularz, "label_5")->text(), QStringLiteral("Od kiedy chcesz móc prowadzić?"));

    kliknij(*formularz, "pushButton_kasuj");
    restart();
    cel = widzet<QComboBox>(*formularz, "comboBox_cel");
    QCOMPARE(cel->currentText(), QStringLiteral("Chcę móc prowadzić"));

    // Back to the default aim: the file is as one that never had another.
    wybierz(cel, QStringLiteral("Chcę być trzeźwy"));
    QVERIFY(!odczytaj(nazwa_pliku_imprezy).contains("rodzaj_celu"));
    restart();
    QCOMPARE(widzet<QComboBox>(*formularz, "comboBox_cel")->currentText(),
             QStringLiteral("Chcę być trzeźwy"));
    QCOMPARE(widzet<QLabel>(*formularz, "label_5")->text(), QStringLiteral("Do kiedy chcesz wytrzeźwieć?"));
}

// The log of a long evening opens at its last lines, as it stood while the
// drinks were added, and stays where the user scrolls it.
void TestWieczor::dziennik_od_konca()
{
    for (int k = 0; k < 20; ++k)
        dodaj(*formularz, piwo);
    restart();
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    QScrollBar *pasek = widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->verticalScrollBar();
    QTRY_VERIFY(pasek->maximum() > 0);
    QTRY_COMPARE(pasek->value(), pasek->maximum());

    pasek->triggerAction(QAbstractSlider::SliderToMinimum);
    const int koniec = pasek->maximum();
    dodaj(*formularz, piwo);
    QTRY_VERIFY(pasek->maximum() > koniec);
    QCOMPARE(pasek->value(), 0);
}

// After "Kasuj wszystkie napoje" the next start is that of a folder with no
// evening kept: the same settings, an empty list and log.
void TestWieczor::kasowanie_zaczyna_nowy()
{
    dodaj(*formularz, {piwo, wodka, male_piwo});
    kliknij(*formularz, "pushButton_oblicz");
    kliknij(*formularz, "pushButton_kasuj");
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QVERIFY(widzet<QTextBrowser>(*formularz, "textBrowser_napoje")->document()->isEmpty());
    const QStringList po_kasowaniu = stan_imprezy(*formularz);

    QVERIFY(QFile::remove(nazwa_pliku_imprezy));
    restart();
    QCOMPARE(po_kasowaniu, stan_imprezy(*formularz));
}

// Clearing can still be undone, and the evening kept is then the one
// brought back.
void TestWieczor::kasowanie_cofniete_zostaje()
{
    dodaj(*formularz, {piwo, wodka, male_piwo});
    const QStringList stan = stan_imprezy(*formularz);
    kliknij(*formularz, "pushButton_kasuj");
    cofnij(*formularz);
    QCOMPARE(stan_imprezy(*formularz), stan);
    restart();
    QCOMPARE(stan_imprezy(*formularz), stan);
}

// What a save of the evening cut short left beside the file goes at the
// next start; a whole copy, a young file and another program's stay.
void TestWieczor::resztki_zapisu_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("wiek");  // seconds since the last change
    QTest::addColumn<bool>("usuniety");

    const QByteArray wieczor = cudzy_wieczor();
    QTest::newRow("urwany w połowie") << wieczor.left(wieczor.size() / 2) << 120 << true;
    QTest::newRow("urwany w słowie") << wieczor.left(wieczor.indexOf(": true") + 4) << 120 << true;
    QTest::newRow("pusty") << QByteArray() << 120 << true;
    QTest::newRow("cała kopia") << wieczor << 120 << false;
    QTest::newRow("urwany, młodszy niż minuta") << wieczor.left(wieczor.size() / 2) << 30 << false;
    QTest::newRow("innego programu") << QByteArray("{\n    \"kolory\": [\n        1,") << 120 << false;
}

void TestWieczor::resztki_zapisu()
{
    QFETCH(QByteArray, tresc);
    QFETCH(int, wiek);
    QFETCH(bool, usuniety);

    QVERIFY(zapisz(nazwa_pliku_imprezy, cudzy_wieczor()));
    const QString resztka = nazwa_pliku_imprezy + QStringLiteral(".xQzWvK");
    QVERIFY(zapisz(resztka, tresc));
    wstecz_w_czasie(resztka, wiek);
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 2);
    QCOMPARE(QFileInfo::exists(resztka), !usuniety);
}

void TestWieczor::zly_plik_data()
{
    QTest::addColumn<Przebieg>("przygotuj");
    QTest::addColumn<bool>("zapisywalny");  // a regular file the program may replace
    QTest::addColumn<QString>("po_zapisie");
    QTest::addColumn<bool>("tylko_root");
    QTest::addColumn<QString>("komunikat");

    QTest::newRow("uszkodzony") << Przebieg([](Form1 &) {
        QVERIFY(zapisz(nazwa_pliku_imprezy, cudzy_wieczor().left(100)));
    }) << true << "plik" << false
                                << komunikat_odczytu("to nie jest poprawny plik JSON", true);
    QTest::newRow("innego programu") << Przebieg([](Form1 &) {
        QVERIFY(zapisz(nazwa_pliku_imprezy, "{\"program\": \"Inny\", \"napoje\": []}"));
    }) << true << "plik" << false << komunikat_odczytu("to plik innego programu", true);
    QTest::newRow("obrazek") << Przebieg([](Form1 &) {
        QVERIFY(zapisz(nazwa_pliku_imprezy, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(5000, '\xff')));
    }) << true << "plik" << false
                             << komunikat_odczytu("to nie jest poprawny plik JSON", true);
    // Far larger than any evening: only its beginning is read, which is no
    // whole JSON object.
    QTest::newRow("za duży") << Przebieg([](Form1 &) {
        QByteArray duzy = cudzy_wieczor();
        duzy.insert(1, "\"x\": \"" + QByteArray(maks_rozmiar_pliku_imprezy, 'x') + "\", ");
        QVERIFY(zapisz(nazwa_pliku_imprezy, duzy));
    }) << true << "plik" << false
                             << komunikat_odczytu("plik jest za duży", true);
    QTest::newRow("kolejka") << Przebieg([](Form1 &) {
        QVERIFY(mkfifo(QFile::encodeName(nazwa_pliku_imprezy).constData(), 0600) == 0);
    }) << false << "kolejka" << false
                             << komunikat_odczytu("to nie jest zwykły plik", false);
    QTest::newRow("katalog") << Przebieg([](Form1 &) { QVERIFY(QDir().mkdir(nazwa_pliku_imprezy)); }) << false
                             << "katalog" << false << komunikat_odczytu("to nie jest zwykły plik", false);
    QTest::newRow("link donikąd") << Przebieg([](Form1 &) {
        QVERIFY(symlink("brak.json", QFile::encodeName(nazwa_pliku_imprezy).constData()) == 0);
    }) << false << "link do brak.json"
                                  << false << komunikat_odczytu("to dowiązanie", false);
    // Someone else's link in a shared folder with the sticky bit, to an
    // evening that is not the user's: not followed, not written through.
    QTest::newRow("link cudzy we wspólnym") << Przebieg([](Form1 &) {
        QVERIFY(QDir().mkdir(QStringLiteral("moje")));
        QVERIFY(zapisz(QStringLiteral("moje/impreza.json"), cudzy_wieczor()));
        QVERIFY(QDir().mkdir(QStringLiteral("wspolny")));
        QVERIFY(chmod("wspolny", 01777) == 0);
        QVERIFY(symlink("../moje/impreza.json", "wspolny/wyliczak_impreza.json") == 0);
        QVERIFY(lchown("wspolny/wyliczak_impreza.json", 65534, gid_t(-1)) == 0);
        QVERIFY(QDir::setCurrent(QStringLiteral("wspolny")));
    }) << false << "link do ../moje/impreza.json"
                                            << true << komunikat_odczytu("to dowiązanie", false);
}

// An empty list with one line in the log, and otherwise the start of a
// folder without the file; a regular file is moved beside and the next adds
// write a new one, anything else stays as it was, and the adds say once that
// the evening is not kept.
void TestWieczor::zly_plik()
{
    QFETCH(Przebieg, przygotuj);
    QFETCH(bool, zapisywalny);
    QFETCH(QString, po_zapisie);
    QFETCH(bool, tylko_root);
    QFETCH(QString, komunikat);
    if (tylko_root && geteuid() != 0)
        QSKIP("a link of another user can only be planted by root");

    formularz.reset();
    const QStringList bez_pliku = [this] {
        restart();
        return stan_imprezy(*formularz);
    }();
    przygotuj(*formularz);
    if (QTest::currentTestFailed())
        return;
    const QString katalog_roboczy = QDir::currentPath();
    const QString link = QStringLiteral("link do ");
    if (po_zapisie.startsWith(link))
        po_zapisie =
            link + QDir::cleanPath(QDir(katalog_roboczy).absoluteFilePath(po_zapisie.mid(link.size())));
    const QByteArray przed = odczytaj(QStringLiteral("../moje/impreza.json"));

    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QCOMPARE(bez_daty(linie_dziennika(*formularz)), QStringList{komunikat});
    QStringList stan = stan_imprezy(*formularz);
    stan.removeLast();
    QStringList oczekiwany = bez_pliku;
    oczekiwany.removeLast();
    QCOMPARE(stan, oczekiwany);

    dodaj(*formularz, {piwo, wodka});
    QCOMPARE(QDir::currentPath(), katalog_roboczy);
    QCOMPARE(rodzaj(nazwa_pliku_imprezy), po_zapisie);
    QCOMPARE(linie_dziennika(*formularz).count(komunikat_zapisu), zapisywalny ? 0 : 1);
    QCOMPARE(odczytaj(QStringLiteral("../moje/impreza.json")), przed);
    if (zapisywalny) {
        const std::optional<ZapisImprezy> zapis = parsuj_impreze(odczytaj(nazwa_pliku_imprezy));
        QVERIFY(zapis);
        QVERIFY(zapis->lista == formularz->wieczor().zapis());
    }
    QDir::setCurrent(katalog_testu);
}

// Closed with Escape, the window opens again at the same place and size.
void TestWieczor::okno_na_swoim_miejscu_data()
{
    QTest::addColumn<QRect>("wzgledem_ekranu");  // the place, from the screen's top left corner

    QTest::newRow("800 x 700") << QRect(60, 50, 800, 700);
    // The place and size a user gave on a small laptop's screen, in pixels
    // of a scale of 1.25.
    QTest::newRow("przesunięte i zmniejszone") << QRect(96, 48, 920, 528);
}

void TestWieczor::okno_na_swoim_miejscu()
{
    QFETCH(QRect, wzgledem_ekranu);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    const QRect ekran = formularz->screen()->availableGeometry();
    const QRect miejsce = wzgledem_ekranu.translated(ekran.topLeft());
    if (!ekran.contains(miejsce) || miejsce.width() < formularz->minimumWidth() ||
        miejsce.height() < formularz->minimumHeight())
        QSKIP("this screen does not hold the window there");
    formularz->setGeometry(miejsce);
    QTRY_COMPARE(formularz->geometry(), miejsce);
    QTest::keyClick(formularz.get(), Qt::Key_Escape);
    QVERIFY(!formularz->isVisible());

    restart();
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    QCOMPARE(formularz->geometry(), miejsce);
}

// A place no screen shows whole now (a screen taken away since) is left to
// the window's own placement.
void TestWieczor::okno_poza_ekranem_pominiete()
{
    restart();
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    const QRect wlasne = formularz->geometry();
    QRect ekrany;
    for (const QScreen *e : QGuiApplication::screens())
        ekrany |= e->geometry();

    for (const QRect &okno : {QRect(ekrany.right() + 100, 50, 754, 690), QRect(-2000, -2000, 754, 690),
                              QRect(ekrany.left(), ekrany.top(), ekrany.width() + 200, 690)}) {
        ZapisImprezy zapis;
        zapis.okno = okno;
        QVERIFY(zapisz_plik_zwykly(nazwa_pliku_imprezy, formatuj_impreze(zapis)));
        restart();
        formularz->show();
        QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
        QCOMPARE(formularz->geometry(), wlasne);
    }
}

namespace {

int cel_pol(Form1 &f)
{
    return czas_w_minutach(widzet<QSpinBox>(f, "spinBox_czas_dzien_2")->value(),
                           widzet<QSpinBox>(f, "spinBox_czas_godz_2")->value(),
                           widzet<QSpinBox>(f, "spinBox_czas_min_2")->value());
}

}  // namespace

// The allowance's sober-by time comes back with the evening, and so does
// its answer, not a request for four hours.
void TestWieczor::cel_po_restarcie()
{
    dodaj(*formularz, {piwo, wodka});
    ustaw_czas(widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2"),
               widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2"),
               widzet<QSpinBox>(*formularz, "spinBox_czas_min_2"), 2 * 1440 + 7 * 60 + 15);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    const QString odpowiedz =
        widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(odpowiedz.startsWith(QStringLiteral("Uwzględniono 2 napoje z listy.")), qPrintable(odpowiedz));
    cofnij(*formularz);

    restart();
    QCOMPARE(cel_pol(*formularz), 2 * 1440 + 7 * 60 + 15);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    QCOMPARE(
        widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText().section(QLatin1Char('\n'), 0, 0),
        odpowiedz);
}

void TestWieczor::cel_ze_starszego_pliku_data()
{
    QTest::addColumn<float>("ostatni");  // start of the last drink
    QTest::addColumn<int>("cel");

    QTest::newRow("wieczorem") << float(23 * 60 + 30) << 1440 + 8 * 60;
    QTest::newRow("po północy") << float(1440 + 2 * 60) << 1440 + 8 * 60;
    QTest::newRow("o ósmej") << float(8 * 60) << 1440 + 8 * 60;
}

// A file of an earlier version has no sober-by time: the evening proposes
// 8:00 of the morning after its last drink, the plan's portions apart.
void TestWieczor::cel_ze_starszego_pliku()
{
    QFETCH(float, ostatni);
    QFETCH(int, cel);

    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({{500, 5.6f, ostatni - 60, 45, 45},
                                  {500, 5.6f, ostatni, 45, 45},
                                  {330, 5.6f, ostatni + 3 * 1440, 45, 45}});
    i.porcje_planu = 1;
    i.poczatek_pol = int(ostatni) + 45;
    const QByteArray bajty = formatuj_impreze(i);
    QVERIFY(!bajty.contains("wytrzezwienie_pol"));
    formularz.reset();
    QVERIFY(zapisz(nazwa_pliku_imprezy, bajty));
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
    QCOMPARE(cel_pol(*formularz), cel);
}

namespace {

void ustaw_cel(Form1 &f, int minuta)
{
    ustaw_czas(widzet<QSpinBox>(f, "spinBox_czas_dzien_2"), widzet<QSpinBox>(f, "spinBox_czas_godz_2"),
               widzet<QSpinBox>(f, "spinBox_czas_min_2"), minuta);
}

ZapisNapoju o_minucie(ZapisNapoju n, int minuta)
{
    n.poczatek = float(minuta);
    return n;
}

constexpr int rano_dnia_2 = 1440 + 8 * 60;

}  // namespace

void TestWieczor::cel_za_ostatnim_napojem_data()
{
    QTest::addColumn<Przebieg>("przebieg");
    QTest::addColumn<int>("cel");

    QTest::newRow("świeży start") << Przebieg([](Form1 &f) { dodaj(f, {piwo, wodka}); }) << rano_dnia_2;
    QTest::newRow("ostatni po północy") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, o_minucie(wodka, 1440 + 90)});
    }) << rano_dnia_2;
    QTest::newRow("ostatni o ósmej") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, o_minucie(wodka, rano_dnia_2)});
    }) << 2 * 1440 + 8 * 60;
    QTest::newRow("czas użytkownika za ostatnim zostaje") << Przebieg([](Form1 &f) {
        dodaj(f, piwo);
        ustaw_cel(f, 1440 + 3 * 60 + 10);
        dodaj(f, {wodka, male_piwo});
    }) << 1440 + 3 * 60 + 10;
    QTest::newRow("napój o czasie użytkownika") << Przebieg([](Form1 &f) {
        dodaj(f, piwo);
        ustaw_cel(f, 19 * 60);
        dodaj(f, male_piwo);
    }) << rano_dnia_2;
    QTest::newRow("napój po czasie użytkownika, dzień później") << Przebieg([](Form1 &f) {
        dodaj(f, piwo);
        ustaw_cel(f, 21 * 60);
        dodaj(f, o_minucie(male_piwo, 1440 + 21 * 60));
    }) << 2 * 1440 + 8 * 60;
    QTest::newRow("cofnięcie napoju zostawia propozycję") << Przebieg([](Form1 &f) {
        dodaj(f, piwo);
        ustaw_cel(f, 19 * 60);
        dodaj(f, male_piwo);
        cofnij(f);
    }) << rano_dnia_2;
    QTest::newRow("cofnięte kasowanie") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka});
        kliknij(f, "pushButton_kasuj");
        ustaw_cel(f, 17 * 60);
        cofnij(f);
    }) << rano_dnia_2;
    QTest::newRow("godzina zmieniona w tabeli") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka});
        ustaw_cel(f, 23 * 60);
        QAbstractItemModel *model = widzet<QTableView>(f, "tableView_napoje")->model();
        QVERIFY(model->setData(model->index(1, TabelaNapojow::kolumna_godzina), QStringLiteral("23:30")));
    }) << rano_dnia_2;
    QTest::newRow("ilość zmieniona w tabeli") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka});
        ustaw_cel(f, 23 * 60);
        QAbstractItemModel *model = widzet<QTableView>(f, "tableView_napoje")->model();
        QVERIFY(model->setData(model->index(1, TabelaNapojow::kolumna_ilosc), 40));
    }) << 23 * 60;
    QTest::newRow("odpowiedź nie przesuwa celu") << Przebieg([](Form1 &f) {
        dodaj(f, {piwo, wodka});
        ile_moge_wypic(f);
    }) << 1440 + 6 * 60;
}

// Whenever the drinks change and the sober-by time no longer lies after the
// last one's start, the fields propose 8:00 of the next morning; a time that
// still lies after it stays as the user set it. The evening file keeps what
// the fields show.
void TestWieczor::cel_za_ostatnim_napojem()
{
    QFETCH(Przebieg, przebieg);
    QFETCH(int, cel);

    przebieg(*formularz);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cel_pol(*formularz), cel);
    restart();
    QCOMPARE(cel_pol(*formularz), cel);
}

// The evening a user begins at 19:00, typed as the fields take it: the
// allowance answers at the first press instead of asking for four hours.
void TestWieczor::cel_po_pierwszych_napojach()
{
    QCOMPARE(cel_pol(*formularz), 0);
    for (int k = 0; k < 3; ++k)
        dodaj(*formularz, o_minucie(piwo, 19 * 60 + 50 * k));
    for (int k = 0; k < 2; ++k)
        dodaj(*formularz, o_minucie(wodka, 22 * 60 + 15 * k));
    QCOMPARE(formularz->wieczor().liczba_napojow(), 5);
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_czas_dzien_2")->value(), 2);
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_czas_godz_2")->value(), 8);
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_czas_min_2")->value(), 0);

    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_oblicz");
    const QString odpowiedz =
        widzet<QTextBrowser>(*formularz, "textBrowser_wynik")->toPlainText().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(odpowiedz.startsWith(QStringLiteral("Uwzględniono 5 napojów z listy.")), qPrintable(odpowiedz));
    QCOMPARE(cel_pol(*formularz), rano_dnia_2);
}

namespace {

void wybierz(Form1 &f, const char *lista, const QString &tekst)
{
    auto *pole = widzet<QComboBox>(f, lista);
    const int k = pole->findText(tekst);
    QVERIFY2(k > 0, qPrintable(tekst));
    pole->setCurrentIndex(k);
}

QStringList presety_i_strony(Form1 &f)
{
    QStringList stan;
    for (const char *lista : {"comboBox_ilosc", "comboBox_zawartosc", "comboBox_czas_wchlaniania"})
        stan << widzet<QComboBox>(f, lista)->currentText();
    for (const char *pole : {"spinBox_ilosc", "doubleSpinBox_zawartosc", "spinBox_cz_wchl_godz"})
        stan << (widzet<QWidget>(f, pole)->isEnabled() ? QStringLiteral("do wpisania")
                                                       : QStringLiteral("z listy"));
    for (const char *zakladki : {"tabWidget", "tabWidget_2", "tabWidget_3"})
        stan << QString::number(widzet<QTabWidget>(f, zakladki)->currentIndex());
    return stan;
}

}  // namespace

// The presets chosen and the pages open come back; an own value stays one
// although a preset gives the same.
void TestWieczor::presety_i_strony_po_restarcie()
{
    dodaj(*formularz, piwo);
    wybierz(*formularz, "comboBox_ilosc", QStringLiteral("Kieliszek wódki 50 ml"));
    wybierz(*formularz, "comboBox_czas_wchlaniania", QStringLiteral("Najedzony"));
    widzet<QComboBox>(*formularz, "comboBox_zawartosc")->setCurrentIndex(0);
    widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_zawartosc")->setValue(5.6);
    widzet<QTabWidget>(*formularz, "tabWidget_3")->setCurrentIndex(1);
    widzet<QTabWidget>(*formularz, "tabWidget_2")->setCurrentIndex(1);
    kliknij(*formularz, "pushButton_zapisz");
    const QStringList przed = presety_i_strony(*formularz);
    QCOMPARE(przed.at(0), QStringLiteral("Kieliszek wódki 50 ml"));
    QCOMPARE(przed.at(1), QStringLiteral("Własna wartość"));
    QCOMPARE(przed.at(2), QStringLiteral("Najedzony"));
    widzet<QTabWidget>(*formularz, "tabWidget")->setCurrentIndex(2);
    const QStringList zamkniety = presety_i_strony(*formularz);
    formularz->close();

    restart();
    QCOMPARE(presety_i_strony(*formularz), zamkniety);
}

void TestWieczor::presety_ze_starszego_pliku_data()
{
    QTest::addColumn<int>("ilosc");
    QTest::addColumn<QString>("opakowanie");

    QTest::newRow("wartość presetu") << 50 << "Kieliszek wódki 50 ml";
    QTest::newRow("własna wartość") << 60 << "Własna wartość";
}

// A file of an earlier version keeps no presets: the one giving the value
// the form shows is chosen, or the own value where none does.
void TestWieczor::presety_ze_starszego_pliku()
{
    QFETCH(int, ilosc);
    QFETCH(QString, opakowanie);

    widzet<QComboBox>(*formularz, "comboBox_ilosc")->setCurrentIndex(0);
    widzet<QSpinBox>(*formularz, "spinBox_ilosc")->setValue(ilosc);
    kliknij(*formularz, "pushButton_zapisz");
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci({piwo});
    i.poczatek_pol = 1125;
    const QByteArray bajty = formatuj_impreze(i);
    QVERIFY(!bajty.contains("presety"));
    formularz.reset();
    QVERIFY(zapisz(nazwa_pliku_imprezy, bajty));
    restart();
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_ilosc")->value(), ilosc);
    QCOMPARE(widzet<QComboBox>(*formularz, "comboBox_ilosc")->currentText(), opakowanie);
    QCOMPARE(widzet<QSpinBox>(*formularz, "spinBox_ilosc")->isEnabled(), ilosc == 60);
}

QTEST_MAIN(TestWieczor)
#include "tst_wieczor.moc"
