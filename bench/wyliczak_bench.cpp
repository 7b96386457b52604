// Timings of the calculations as the user meets them: the real dialog,
// offscreen, driven through its buttons.
//
//   QT_QPA_PLATFORM=offscreen build/bench/wyliczak_bench
//
// Table cases report, as a mean over the presses timed:
//   ms_nacisniecie  the whole press, until the click returns with the table in
//                   the view and the settings file written;
//   ms_pierwszy_ekran  from the click until the view first paints rows of
//                   the new table;
//   ms_ulozona      from the click until the view has laid out the whole
//                   table, which it does between events after the press;
//   ms_najdluzsze_zawieszenie  the longest time the window's event loop did
//                   not run, from the click until the table is laid out,
//                   whether inside the click or after it: the longest the
//                   window stays frozen; ms_zawieszenie_od is when that
//                   freeze began, counted from the click;
// and the floor (ms_podloga): the same table's header, day headings and rows,
// a day at a time, inserted into a document that no view shows; x_ ratios are
// to the floor.
//
// BM_zmiana_napoju/N/M changes one drink of an evening of N drinks (30 over
// three days, or 99 over four) in the drinks table while the chart's page is
// open, with the table of a press at M-minute rows in the results view, as
// the user edits an evening already calculated, and reports, as a mean over
// the changes:
//   ms_zmiana       the edit itself, until the cell's change returns;
//   ms_odswiezenie  from the edit until the answer strip and the chart have
//                   been run again and the chart is painted with them;
//   ms_najdluzsze_zawieszenie  the longest time the window's event loop did
//                   not run in all that time; ms_najgorsze_zawieszenie that
//                   of the change that kept it longest.
//
// BM_start_procesu starts, in turns, the program, its form alone (the form
// file's widgets in a bare dialog, none of the program's own work) and a
// small dialog of the same kind (a dozen fields, a text view and a chart) as
// whole processes, each until its window is first painted; x_start is the
// program's time over the small dialog's, x_start_formularza the bare
// form's over the small dialog's, x_start_nad_formularzem the program's over
// its bare form's.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/przeliczanie.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/raport.h"
#include "model/symulacja.h"
#include "model/tabela_napojow.h"

namespace {

template <typename T>
T *pole(Form1 &f, const char *nazwa)
{
    T *w = f.findChild<T *>(QString::fromLatin1(nazwa));
    if (!w)
        qFatal("no widget %s", nazwa);
    return w;
}

void kliknij(Form1 &f, const char *przycisk)
{
    pole<QPushButton>(f, przycisk)->click();
}

void ustaw_start(Form1 &f, int dzien, int godzina, int minuta)
{
    pole<QSpinBox>(f, "spinBox_czas_godz")->setValue(godzina);
    pole<QSpinBox>(f, "spinBox_czas_min")->setValue(minuta);
    pole<QSpinBox>(f, "spinBox_czas_dzien")->setValue(dzien);
}

void ustaw_napoj(Form1 &f, int ml, double procent, int minut_picia)
{
    pole<QComboBox>(f, "comboBox_ilosc")->setCurrentIndex(0);
    pole<QComboBox>(f, "comboBox_zawartosc")->setCurrentIndex(0);
    pole<QSpinBox>(f, "spinBox_ilosc")->setValue(ml);
    pole<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(procent);
    pole<QSpinBox>(f, "spinBox_dl_pic")->setValue(minut_picia);
}

// A fresh dialog as the program shows it, on the first calculation page.
std::unique_ptr<Form1> nowy_formularz()
{
    // Every press writes the settings file, which the next dialog would read:
    // a case after the slowest corner would run with its 1 kg drinker.
    QFile::remove(QStringLiteral("wyliczak.rc"));
    auto f = std::make_unique<Form1>();
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("the dialog was not exposed");
    kliknij(*f, "pushButton_kasuj");
    pole<QTabWidget>(*f, "tabWidget_3")->setCurrentIndex(0);
    return f;
}

// Three evenings of beer, from 18:00 on days 1 to 3, ten half-litres each.
void impreza_trzydniowa(Form1 &f)
{
    kliknij(f, "pushButton_kasuj");
    ustaw_napoj(f, 500, 5.6, 45);
    for (int dzien = 1; dzien <= 3; ++dzien) {
        ustaw_start(f, dzien, 18, 0);
        for (int i = 0; i < 10; ++i)
            kliknij(f, "pushButton_dodaj");
    }
}

// 99 drinks over four evenings: beer, vodka and wine in turn.
void impreza_99_napojow(Form1 &f)
{
    kliknij(f, "pushButton_kasuj");
    for (int k = 0; k < 99; ++k) {
        if (k % 25 == 0)
            ustaw_start(f, 1 + k / 25, 16, 0);
        switch (k % 3) {
        case 0:
            ustaw_napoj(f, 500, 5.6, 45);
            break;
        case 1:
            ustaw_napoj(f, 50, 40, 1);
            break;
        default:
            ustaw_napoj(f, 150, 12, 20);
            break;
        }
        kliknij(f, "pushButton_dodaj");
    }
    if (f.wieczor().liczba_napojow() != 99)
        qFatal("the party holds %d drinks", f.wieczor().liczba_napojow());
}

// The table of the current list as the press writes it: the header, then
// for each day its heading and its rows.
struct HtmlTabeli
{
    QString naglowek;
    QList<QPair<QString, QString>> dni;  // heading, rows
    int wiersze = 0;
};

HtmlTabeli html_tabeli(Form1 &f)
{
    ParametrySymulacji p;
    p.masa_wody = f.wieczor().masa_wody;
    p.szybkosc_usuwania = f.wieczor().szybkosc_usuwania;
    p.stala_szybkosc = pole<QRadioButton>(f, "radioButton_stala_szybkosc")->isChecked();
    p.maks_g_na_godz = pole<QDoubleSpinBox>(f, "doubleSpinBox_maxg_na_godz")->value();
    p.co_ile_minut = pole<QSpinBox>(f, "spinBox_co_ile")->value();
    p.poczatek = f.wieczor().poczatek();
    p.koniec = f.wieczor().koniec();
    p.granica = granica_symulacji(f.wieczor().koniec());
    const double dop = pole<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->value();
    const double smiertelne = pole<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->value();

    HtmlTabeli html;
    html.naglowek = naglowek_tabeli_html();
    int dzien = 0;
    symuluj_napoje(f.wieczor().napoje().data(), f.wieczor().liczba_napojow(), p,
                   [&](float t, float, float s) {
                       if (html.wiersze == maks_wierszy_tabeli)
                           return false;
                       const CzasWiersza c = czas_wiersza(t);
                       if (c.dzien != dzien) {
                           html.dni.append({naglowek_dnia_html(c.dzien), QString()});
                           dzien = c.dzien;
                       }
                       html.dni.back().second += wiersz_html(c.godzina, c.minuta, s, dop, smiertelne);
                       ++html.wiersze;
                       return true;
                   });
    return html;
}

// Mean time of inserting the table into a document that no view shows, in
// the font of the results view.
double podloga_ms(Form1 &f, const HtmlTabeli &html)
{
    QTextBrowser *widok = pole<QTextBrowser>(f, "textBrowser_wynik");
    constexpr int powtorzen = 3;
    qint64 ns = 0;
    for (int i = 0; i < powtorzen; ++i) {
        QTextDocument dokument;
        dokument.setDefaultFont(widok->font());
        QTextCursor kursor(&dokument);
        QElapsedTimer t;
        t.start();
        kursor.insertHtml(html.naglowek);
        for (const auto &[naglowek, wiersze] : html.dni) {
            kursor.insertBlock();
            kursor.insertHtml(naglowek);
            kursor.insertHtml(wiersze);
        }
        ns += t.nsecsElapsed();
    }
    return double(ns) / powtorzen / 1e6;
}

// Times one press of "Oblicz" as the user meets it: until the click returns,
// until the results view first paints rows of the new table, until the view
// has laid the whole table out, and the longest time the event loop did not
// run in all that time.
class PomiarNacisniecia : public QObject
{
public:
    explicit PomiarNacisniecia(Form1 &f_) : f(f_), widok(pole<QTextBrowser>(f_, "textBrowser_wynik"))
    {
        widok->viewport()->installEventFilter(this);
        // A timer of no interval runs at every pass of the event loop, so the
        // time between two of its runs is the time the loop was kept away.
        QObject::connect(&tykanie, &QTimer::timeout, this, [this] { tyknij(); });
        tykanie.setInterval(0);
    }

    void nacisnij()
    {
        pierwszy_ekran = -1;
        zawieszenie = 0;
        zawieszenie_od = 0;
        QCoreApplication::processEvents();
        zegar.start();
        ostatnie_tykniecie = 0;
        tykanie.start();
        kliknij(f, "pushButton_oblicz");
        nacisniecie = zegar.nsecsElapsed();
        constexpr qint64 najdluzej = 60'000'000'000;
        while ((pierwszy_ekran < 0 || !ulozona()) && zegar.nsecsElapsed() < najdluzej)
            QCoreApplication::processEvents();
        ulozenie = zegar.nsecsElapsed();
        tyknij();
        tykanie.stop();
        if (!ulozona())
            qFatal("the table was not laid out in a minute");
    }

    qint64 nacisniecie = 0;
    qint64 pierwszy_ekran = -1;
    qint64 ulozenie = 0;
    qint64 zawieszenie = 0;
    qint64 zawieszenie_od = 0;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        // The table's rows are on the screen once a paint finds them in the
        // view; the header alone is a few blocks.
        if (zdarzenie->type() == QEvent::Paint && pierwszy_ekran < 0 && zegar.isValid() &&
            widok->document()->blockCount() > 20)
            pierwszy_ekran = zegar.nsecsElapsed();
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    void tyknij()
    {
        const qint64 teraz = zegar.nsecsElapsed();
        if (teraz - ostatnie_tykniecie > zawieszenie) {
            zawieszenie = teraz - ostatnie_tykniecie;
            zawieszenie_od = ostatnie_tykniecie;
        }
        ostatnie_tykniecie = teraz;
    }

    // The view lays its document out from the top, so the whole table is
    // laid out once the document's last block is.
    bool ulozona() const
    {
        const QTextDocument *dokument = widok->document();
        const QTextLayout *uklad = dokument->lastBlock().layout();
        return uklad && uklad->lineCount() > 0 && dokument->blockCount() > 1;
    }

    Form1 &f;
    QTextBrowser *widok;
    QElapsedTimer zegar;
    QTimer tykanie;
    qint64 ostatnie_tykniecie = 0;
};

// Presses "Oblicz" over and over; then compares the presses with the floor
// of the same table.
void oblicz_tabele(benchmark::State &stan, Form1 &f)
{
    PomiarNacisniecia pomiar(f);
    double nacisniecie = 0, ekran = 0, ulozona = 0, zawieszenie = 0, zawieszenie_od = 0;
    int ile = 0;
    // Every press timed replaces a table, as the next press of the user does.
    pomiar.nacisnij();
    for (auto _ : stan) {
        pomiar.nacisnij();
        nacisniecie += pomiar.nacisniecie / 1e6;
        ekran += pomiar.pierwszy_ekran / 1e6;
        ulozona += pomiar.ulozenie / 1e6;
        zawieszenie += pomiar.zawieszenie / 1e6;
        zawieszenie_od += pomiar.zawieszenie_od / 1e6;
        ++ile;
    }

    const HtmlTabeli html = html_tabeli(f);
    const double podloga = podloga_ms(f, html);
    nacisniecie /= ile;
    ekran /= ile;
    stan.counters["wiersze"] = html.wiersze;
    stan.counters["ms_nacisniecie"] = nacisniecie;
    stan.counters["ms_pierwszy_ekran"] = ekran;
    stan.counters["ms_ulozona"] = ulozona / ile;
    stan.counters["ms_najdluzsze_zawieszenie"] = zawieszenie / ile;
    stan.counters["ms_zawieszenie_od"] = zawieszenie_od / ile;
    stan.counters["ms_podloga"] = podloga;
    stan.counters["x_nacisniecie"] = nacisniecie / podloga;
    stan.counters["x_pierwszy_ekran"] = ekran / podloga;
}

void BM_oblicz_jedno_piwo(benchmark::State &stan)
{
    auto f = nowy_formularz();
    oblicz_tabele(stan, *f);
}

void BM_impreza_trzydniowa(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(int(stan.range(0)));
    impreza_trzydniowa(*f);
    oblicz_tabele(stan, *f);
}

void BM_99_napojow(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(int(stan.range(0)));
    impreza_99_napojow(*f);
    oblicz_tabele(stan, *f);
}

// 99 half-litres of 40 % spirit from day 1, 16:00: the table stops at its
// row limit with one-minute rows.
void BM_99_butelek(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(int(stan.range(0)));
    kliknij(*f, "pushButton_kasuj");
    ustaw_start(*f, 1, 16, 0);
    ustaw_napoj(*f, 500, 40, 30);
    for (int k = 0; k < 99; ++k)
        kliknij(*f, "pushButton_dodaj");
    oblicz_tabele(stan, *f);
}

// The PDF of the 20,000-row table: the time until the file is written and
// the longest time the window's event loop did not run meanwhile.
void BM_pdf_99_butelek(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(1);
    kliknij(*f, "pushButton_kasuj");
    ustaw_start(*f, 1, 16, 0);
    ustaw_napoj(*f, 500, 40, 30);
    for (int k = 0; k < 99; ++k)
        kliknij(*f, "pushButton_dodaj");
    kliknij(*f, "pushButton_oblicz");
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("wyniki.pdf"));
    QElapsedTimer zegar;
    qint64 ostatnie = 0;
    qint64 zawieszenie = 0;
    QTimer tykanie;
    tykanie.setInterval(0);
    QObject::connect(&tykanie, &QTimer::timeout, [&] {
        const qint64 teraz = zegar.nsecsElapsed();
        zawieszenie = std::max(zawieszenie, teraz - ostatnie);
        ostatnie = teraz;
    });
    double ms = 0;
    double najdluzej = 0;
    int ile = 0;
    for (auto _ : stan) {
        zawieszenie = 0;
        QCoreApplication::processEvents();
        zegar.start();
        ostatnie = 0;
        tykanie.start();
        if (!f->eksport().zapisz_pdf(plik))
            qFatal("no PDF written");
        const qint64 koniec = zegar.nsecsElapsed();
        zawieszenie = std::max(zawieszenie, koniec - ostatnie);
        tykanie.stop();
        ms += koniec / 1e6;
        najdluzej += zawieszenie / 1e6;
        ++ile;
    }
    stan.counters["ms_pdf"] = ms / ile;
    stan.counters["ms_najdluzsze_zawieszenie"] = najdluzej / ile;
}

// The allowance on small glasses of vodka with the sober-by time a week away.
// The life-threatening level is set to the field's top, so that the sober-by
// time, not the level, ends the long search.
void BM_ile_mozna_wypic(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QDoubleSpinBox>(*f, "doubleSpinBox_dawka_smiertelna")->setValue(20.0);
    ustaw_napoj(*f, 50, 40, 1);
    ustaw_start(*f, 1, 18, 0);
    pole<QSpinBox>(*f, "spinBox_czas_godz_2")->setValue(8);
    pole<QSpinBox>(*f, "spinBox_czas_min_2")->setValue(0);
    pole<QSpinBox>(*f, "spinBox_czas_dzien_2")->setValue(int(stan.range(0)));
    pole<QTabWidget>(*f, "tabWidget_3")->setCurrentIndex(1);
    for (auto _ : stan)
        kliknij(*f, "pushButton_oblicz");
    stan.counters["porcje_w_liscie"] = f->wieczor().liczba_napojow();
}

// The allowance with the sober-by time on day 10 and 1-minute rows, on small
// glasses of vodka, after the second argument's half-litres of beer of two
// hours each from 18:00 on day 1. Every trial of the search runs the drinks so
// far too, and its answer's table has a row for every minute. Timed as a
// table press: ms_najdluzsze_zawieszenie is the longest the window waits in
// it, search included; ms_szukanie_wprost is the same search alone, on the
// calling thread, as the press ran it before it had a thread of its own.
void BM_ile_mozna_wypic_do_celu(benchmark::State &stan)
{
    auto f = nowy_formularz();
    const int wypite = int(stan.range(1));
    pole<QDoubleSpinBox>(*f, "doubleSpinBox_dawka_smiertelna")->setValue(20.0);
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(1);
    ustaw_start(*f, 1, 18, 0);
    ustaw_napoj(*f, 500, 5.6, 120);
    for (int k = 0; k < wypite; ++k)
        kliknij(*f, "pushButton_dodaj");
    // The portions follow the drinks so far, where the start fields now are.
    ustaw_napoj(*f, 50, 40, 1);
    pole<QSpinBox>(*f, "spinBox_czas_godz_2")->setValue(8);
    pole<QSpinBox>(*f, "spinBox_czas_min_2")->setValue(0);
    pole<QSpinBox>(*f, "spinBox_czas_dzien_2")->setValue(int(stan.range(0)));
    pole<QTabWidget>(*f, "tabWidget_3")->setCurrentIndex(1);
    oblicz_tabele(stan, *f);
    const std::vector<ZapisNapoju> &lista = f->wieczor().napoje();
    stan.counters["porcje_w_liscie"] = double(lista.size());

    // The same question as the press's: the drinks so far, then the portions
    // the answer put on the list, from its first one's start.
    PytanieOIlosc pytanie;
    pytanie.wypite.assign(lista.begin(), lista.begin() + wypite);
    pytanie.start = lista.size() > std::size_t(wypite) ? int(lista[std::size_t(wypite)].poczatek) : 0;
    pytanie.objetosc = 50;
    pytanie.zawartosc = 40;
    pytanie.czas_wchlaniania = lista.back().czas_wchlaniania;
    pytanie.dl_picia = 1;
    pytanie.przerwa = pole<QSpinBox>(*f, "spinBox_czas_kieliszki")->value();
    pytanie.cel = czas_w_minutach(int(stan.range(0)), 8, 0);
    pytanie.smiertelne = 20.0;
    pytanie.cialo = f->wieczor().parametry(1);
    QElapsedTimer zegar;
    zegar.start();
    const OdpowiedzOIlosc odpowiedz = ile_mozna_wypic(pytanie);
    stan.counters["ms_szukanie_wprost"] = zegar.nsecsElapsed() / 1e6;
    if (odpowiedz.porcje.size() + std::size_t(wypite) != lista.size())
        qFatal("the search alone gave another answer than the press");
}

// The slowest corner of the form: 1 kg without the BMI correction, 0.05
// promille per hour, two 10 l portions of pure alcohol late on day 99. The
// run stops at its time bound (20-minute rows) or at the row limit (1-minute).
void BM_skrajne_dane(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_waga")->setValue(1);
    pole<QCheckBox>(*f, "checkBox_bmi")->setChecked(true);
    pole<QDoubleSpinBox>(*f, "doubleSpinBox_prom_na_godz")->setValue(0.05);
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(int(stan.range(0)));
    pole<QComboBox>(*f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    ustaw_napoj(*f, 10000, 100, 2000);
    pole<QSpinBox>(*f, "spinBox_cz_wchl_godz")->setValue(99);
    pole<QSpinBox>(*f, "spinBox_cz_wchl_min")->setValue(55);
    ustaw_start(*f, 99, 23, 55);
    kliknij(*f, "pushButton_dodaj");
    kliknij(*f, "pushButton_dodaj");
    for (auto _ : stan)
        kliknij(*f, "pushButton_oblicz");
    if (!pole<QTextBrowser>(*f, "textBrowser_wynik")->toPlainText().contains(QStringLiteral("przerwano")))
        stan.SkipWithError("the run was not cut off");
}

// A press on the three-day party at 20-minute rows with the chart and with it
// switched off, in turns, on the page given by the argument (0 "Tekstowy",
// 1 "Wykres"); each press includes the repaint that follows it.
void BM_wykres_trzydniowy(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(20);
    impreza_trzydniowa(*f);
    pole<QTabWidget>(*f, "tabWidget_2")->setCurrentIndex(int(stan.range(0)));
    auto nacisnij = [&f](bool z_wykresem) {
        f->wykres().wlacz(z_wykresem);
        QElapsedTimer t;
        t.start();
        kliknij(*f, "pushButton_oblicz");
        QCoreApplication::processEvents();
        return t.nsecsElapsed();
    };
    nacisnij(true);
    qint64 z = 0, bez = 0;
    int ile = 0;
    for (auto _ : stan) {
        bez += nacisnij(false);
        z += nacisnij(true);
        ++ile;
    }
    stan.counters["ms_bez_wykresu"] = double(bez) / ile / 1e6;
    stan.counters["ms_z_wykresem"] = double(z) / ile / 1e6;
    stan.counters["x_bez_wykresu"] = double(z) / double(bez);
}

// The chart of the longest run the form allows (the slowest corner below, cut
// off at its time bound): the three runs, the points and the series, and one
// synchronous paint of the chart page.
void BM_wykres_skrajny(benchmark::State &stan)
{
    auto f = nowy_formularz();
    pole<QSpinBox>(*f, "spinBox_waga")->setValue(1);
    pole<QCheckBox>(*f, "checkBox_bmi")->setChecked(true);
    pole<QDoubleSpinBox>(*f, "doubleSpinBox_prom_na_godz")->setValue(0.05);
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(300);
    pole<QComboBox>(*f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    ustaw_napoj(*f, 10000, 100, 2000);
    pole<QSpinBox>(*f, "spinBox_cz_wchl_godz")->setValue(99);
    pole<QSpinBox>(*f, "spinBox_cz_wchl_min")->setValue(55);
    ustaw_start(*f, 99, 23, 55);
    kliknij(*f, "pushButton_dodaj");
    kliknij(*f, "pushButton_dodaj");
    pole<QTabWidget>(*f, "tabWidget_2")->setCurrentIndex(1);
    kliknij(*f, "pushButton_oblicz");
    QCoreApplication::processEvents();
    auto *widok = pole<QChartView>(*f, "chartView_wykres");
    for (auto _ : stan) {
        f->pokaz_wykres();
        widok->viewport()->repaint();
    }
    stan.counters["minuty"] = granica_symulacji(f->wieczor().koniec()) - f->wieczor().poczatek();
}

// Times one change of a drink in the drinks table: until the cell's change
// returns, until the run that follows it has set the strip and the chart and
// the chart's view has painted them, and the longest time the event loop
// did not run meanwhile.
class PomiarZmiany : public QObject
{
public:
    explicit PomiarZmiany(Form1 &f) : widok(pole<QChartView>(f, "chartView_wykres")->viewport())
    {
        model = pole<QTableView>(f, "tableView_napoje")->model();
        widok->installEventFilter(this);
        QObject::connect(pole<Przeliczanie>(f, "przeliczanie"), &Przeliczanie::przeliczono, this,
                         [this] { przeliczone = true; });
        QObject::connect(&tykanie, &QTimer::timeout, this, [this] { tyknij(); });
        tykanie.setInterval(0);
    }

    void zmien(int wiersz, int ml)
    {
        przeliczone = false;
        namalowany = false;
        zawieszenie = 0;
        QCoreApplication::processEvents();
        zegar.start();
        ostatnie_tykniecie = 0;
        tykanie.start();
        if (!model->setData(model->index(wiersz, TabelaNapojow::kolumna_ilosc), ml))
            qFatal("the drink was not changed");
        zmiana = zegar.nsecsElapsed();
        constexpr qint64 najdluzej = 10'000'000'000;
        while (!namalowany && zegar.nsecsElapsed() < najdluzej)
            QCoreApplication::processEvents();
        odswiezenie = zegar.nsecsElapsed();
        tyknij();
        tykanie.stop();
        if (!namalowany)
            qFatal("the chart was not painted after the change");
    }

    qint64 zmiana = 0;
    qint64 odswiezenie = 0;
    qint64 zawieszenie = 0;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (obiekt == widok && zdarzenie->type() == QEvent::Paint && przeliczone)
            namalowany = true;
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    void tyknij()
    {
        const qint64 teraz = zegar.nsecsElapsed();
        zawieszenie = std::max(zawieszenie, teraz - ostatnie_tykniecie);
        ostatnie_tykniecie = teraz;
    }

    QWidget *widok;
    QAbstractItemModel *model = nullptr;
    QElapsedTimer zegar;
    QTimer tykanie;
    qint64 ostatnie_tykniecie = 0;
    bool przeliczone = false;
    bool namalowany = false;
};

void BM_zmiana_napoju(benchmark::State &stan)
{
    auto f = nowy_formularz();
    const int napoje = int(stan.range(0));
    pole<QSpinBox>(*f, "spinBox_co_ile")->setValue(int(stan.range(1)));
    if (napoje == 99)
        impreza_99_napojow(*f);
    else
        impreza_trzydniowa(*f);
    kliknij(*f, "pushButton_oblicz");
    // Once the view has laid the table out between events, as it does after
    // a press, and the chart's page is in front.
    QElapsedTimer ukladanie;
    ukladanie.start();
    while (f->findChild<QObject *>(QStringLiteral("ukladanie_w_tle")) && ukladanie.elapsed() < 60'000)
        QCoreApplication::processEvents();
    pole<QTabWidget>(*f, "tabWidget_2")->setCurrentIndex(1);
    QTest::qWait(50);
    PomiarZmiany pomiar(*f);
    // A drink in the middle of the evening, its amount back and forth between
    // two others than the table's, so the table stays out of date.
    const int wiersz = f->wieczor().liczba_napojow() / 2;
    const int ml = f->wieczor().napoje()[std::size_t(wiersz)].ilosc;
    double zmiana = 0, odswiezenie = 0, zawieszenie = 0, najgorsze = 0;
    int ile = 0;
    for (auto _ : stan) {
        pomiar.zmien(wiersz, ile % 2 == 0 ? ml / 2 : ml / 3);
        zmiana += pomiar.zmiana / 1e6;
        odswiezenie += pomiar.odswiezenie / 1e6;
        zawieszenie += pomiar.zawieszenie / 1e6;
        najgorsze = std::max(najgorsze, pomiar.zawieszenie / 1e6);
        ++ile;
    }
    stan.counters["napoje"] = f->wieczor().liczba_napojow();
    stan.counters["co_ile"] = double(stan.range(1));
    stan.counters["ms_zmiana"] = zmiana / ile;
    stan.counters["ms_odswiezenie"] = odswiezenie / ile;
    stan.counters["ms_najdluzsze_zawieszenie"] = zawieszenie / ile;
    stan.counters["ms_najgorsze_zawieszenie"] = najgorsze;
}

// The silent run alone, over the 99-drink party.
void BM_symulacja_cicha(benchmark::State &stan)
{
    auto f = nowy_formularz();
    impreza_99_napojow(*f);
    kliknij(*f, "pushButton_oblicz");  // sets the body water and the rate
    double napojominuty = 0;
    for (auto _ : stan) {
        const float koniec = f->symuluj('c');
        napojominuty += double(f->wieczor().liczba_napojow()) * (double(koniec) - f->wieczor().poczatek());
    }
    stan.counters["napojominuty_na_s"] = benchmark::Counter(napojominuty, benchmark::Counter::kIsRate);
}

// From constructing the dialog until it is on the screen.
void BM_start_programu(benchmark::State &stan)
{
    for (auto _ : stan) {
        Form1 f;
        f.show();
        if (!QTest::qWaitForWindowExposed(&f))
            stan.SkipWithError("the dialog was not exposed");
        stan.PauseTiming();
        f.hide();
        stan.ResumeTiming();
    }
}

// A whole process started from here until it says its window is painted;
// negative when it did not.
qint64 start_procesu(const QString &program)
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::SeparateChannels);
    proces.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    proces.start(program, {});
    qint64 ns = -1;
    while (proces.waitForReadyRead(10'000)) {
        if (proces.readAllStandardOutput().contains("namalowane")) {
            ns = t.nsecsElapsed();
            break;
        }
    }
    if (!proces.waitForFinished(10'000))
        proces.kill();
    return ns;
}

// The program's start against the floor's and against its form alone, as
// whole processes in turns, each until its window is first painted.
void BM_start_procesu(benchmark::State &stan)
{
    const QString katalog = QCoreApplication::applicationDirPath();
    const QString program = katalog + QStringLiteral("/wyliczak_start");
    const QString formularz = katalog + QStringLiteral("/wyliczak_start_formularza");
    const QString podloga = katalog + QStringLiteral("/wyliczak_start_podlogi");
    qint64 ns_programu = 0, ns_formularza = 0, ns_podlogi = 0;
    int ile = 0;
    for (auto _ : stan) {
        const qint64 p = start_procesu(program);
        const qint64 u = start_procesu(formularz);
        const qint64 f = start_procesu(podloga);
        if (p < 0 || u < 0 || f < 0) {
            stan.SkipWithError("a window was not painted");
            return;
        }
        ns_programu += p;
        ns_formularza += u;
        ns_podlogi += f;
        ++ile;
    }
    stan.counters["ms_start"] = double(ns_programu) / ile / 1e6;
    stan.counters["ms_start_formularza"] = double(ns_formularza) / ile / 1e6;
    stan.counters["ms_start_podlogi"] = double(ns_podlogi) / ile / 1e6;
    stan.counters["x_start"] = double(ns_programu) / double(ns_podlogi);
    stan.counters["x_start_formularza"] = double(ns_formularza) / double(ns_podlogi);
    stan.counters["x_start_nad_formularzem"] = double(ns_programu) / double(ns_formularza);
}

}  // namespace

BENCHMARK(BM_oblicz_jedno_piwo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_impreza_trzydniowa)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_99_butelek)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_99_napojow)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_pdf_99_butelek)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ile_mozna_wypic)->Arg(8)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ile_mozna_wypic_do_celu)
    ->Args({10, 0})
    ->Args({10, 40})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_skrajne_dane)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_wykres_trzydniowy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_zmiana_napoju)
    ->Args({30, 20})
    ->Args({99, 20})
    ->Args({99, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_wykres_skrajny)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_symulacja_cicha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_start_programu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_start_procesu)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QLocale::setDefault(QLocale::c());
    // The dialog reads and writes its settings file in the working directory,
    // and so do the programs started from here, never in the user's folders.
    QTemporaryDir katalog;
    if (!katalog.isValid() || !QDir::setCurrent(katalog.path()))
        qFatal("no temporary directory");
    qputenv("WYLICZAK_KATALOG", QFile::encodeName(katalog.path()));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
