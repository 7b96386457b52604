// Everything a press of "Oblicz" on the "Oblicz ile mogę wypić" page leaves
// when none of the user's own drinks is on the list: the answer and its
// table, the drinks log, the start fields, the drink list and the model's
// state, the undo entries and the settings file. Compared byte for byte with
// what a version known to be right left (tests/wzorce_odpowiedzi); a results
// view too long to keep is kept as the SHA-256 digest and length of its HTML.
//
// To write the files again (only from a build whose output is known to be
// right):
//
//   WYLICZAK_ZAPISZ_WZORCE=1 QT_QPA_PLATFORM=offscreen build/tests/tst_stan_po_odpowiedzi

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "przyciski_testowe.h"

namespace {

constexpr qsizetype najwiekszy_wynik = 128 * 1024;

QString liczba(double x)
{
    return QString::number(x, 'g', 9);
}

void ustaw_trzezwosc(Form1 &f, int dzien, int godzina, int minuta)
{
    widzet<QSpinBox>(f, "spinBox_czas_godz_2")->setValue(godzina);
    widzet<QSpinBox>(f, "spinBox_czas_min_2")->setValue(minuta);
    widzet<QSpinBox>(f, "spinBox_czas_dzien_2")->setValue(dzien);
}

void na_stronie(Form1 &f, int strona)
{
    widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(strona);
}

void oblicz_ile(Form1 &f)
{
    na_stronie(f, 1);
    kliknij(f, "pushButton_oblicz");
}

// The answer the evenings with a second answer start from: beer until 7:00
// of the next day.
void pierwsza_odpowiedz(Form1 &f)
{
    ustaw_co_ile(f, 20);
    ustaw_napoj(f, 330, 5.6, 20);
    ustaw_start(f, 1, 18, 0);
    ustaw_trzezwosc(f, 2, 7, 0);
    oblicz_ile(f);
}

QString pola(Form1 &f, const char *dzien, const char *godzina, const char *minuta)
{
    return QStringLiteral("%1 %2:%3")
        .arg(widzet<QSpinBox>(f, dzien)->value())
        .arg(widzet<QSpinBox>(f, godzina)->value())
        .arg(widzet<QSpinBox>(f, minuta)->value());
}

// The state as text, one value a line, then the files and views whole.
QByteArray stan(Form1 &f)
{
    QStringList linie;
    linie << QStringLiteral("liczba_napojow %1").arg(f.wieczor().liczba_napojow());
    for (int k = 1; k <= f.wieczor().liczba_napojow(); ++k) {
        const ZapisNapoju &n = f.wieczor().napoje()[std::size_t(k - 1)];
        linie << QStringLiteral("napój %1: %2 ml, %3 %, od %4, %5 min picia, %6 min wchłaniania")
                     .arg(k)
                     .arg(n.ilosc)
                     .arg(liczba(n.zawartosc), liczba(n.poczatek))
                     .arg(n.dl_picia)
                     .arg(liczba(n.czas_wchlaniania));
    }

    linie << QStringLiteral("najwczesniejszy_poczatek %1").arg(liczba(f.wieczor().poczatek()));
    linie << QStringLiteral("najpozniejszy_koniec %1").arg(liczba(f.wieczor().koniec()));
    linie << QStringLiteral("napoje_dodane %1").arg(QChar(f.wieczor().napoje_dodane));
    linie << QStringLiteral("masa_wody %1").arg(liczba(f.wieczor().masa_wody));
    linie << QStringLiteral("szybkosc_usuwania %1").arg(liczba(f.wieczor().szybkosc_usuwania));
    linie << QStringLiteral("czas_symulacji %1").arg(liczba(f.przebieg_tabeli().symulacja.czas));
    linie << QStringLiteral("gramy_alkoholu %1").arg(liczba(f.przebieg_tabeli().symulacja.gramy));
    linie << QStringLiteral("co_ile_minut %1").arg(f.przebieg_tabeli().parametry.co_ile_minut);
    linie << QStringLiteral("ostatni_dzien %1").arg(f.przebieg_tabeli().ostatni_dzien);
    linie << QStringLiteral("plec %1").arg(QChar(f.wieczor().plec));
    linie << QStringLiteral("pola startu %1")
                 .arg(pola(f, "spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min"));
    linie << QStringLiteral("pola trzeźwości %1")
                 .arg(pola(f, "spinBox_czas_dzien_2", "spinBox_czas_godz_2", "spinBox_czas_min_2"));
    linie << QStringLiteral("pasek postępu %1").arg(widzet<QProgressBar>(f, "progressBar")->value());
    for (const char *nazwa : {"akcja_cofnij", "akcja_ponow"}) {
        const auto *akcja = f.findChild<QAction *>(QLatin1String(nazwa));
        linie << QStringLiteral("%1: %2, %3")
                     .arg(QLatin1String(nazwa), akcja->text(),
                          akcja->isEnabled() ? QStringLiteral("dostępne") : QStringLiteral("niedostępne"));
    }

    QByteArray wynik = linie.join(QLatin1Char('\n')).toUtf8();
    QFile ustawienia(QStringLiteral("wyliczak.rc"));
    wynik += "\n--- wyliczak.rc\n";
    if (ustawienia.open(QIODevice::ReadOnly))
        wynik += ustawienia.readAll();
    wynik += "\n--- textBrowser_napoje\n";
    wynik += widzet<QTextBrowser>(f, "textBrowser_napoje")->toHtml().toUtf8();
    wynik += "\n--- textBrowser_wynik\n";
    const QByteArray html = widzet<QTextBrowser>(f, "textBrowser_wynik")->toHtml().toUtf8();
    if (html.size() <= najwiekszy_wynik)
        wynik += html;
    else
        wynik += QCryptographicHash::hash(html, QCryptographicHash::Sha256).toHex() + ' ' +
                 QByteArray::number(html.size());
    wynik += '\n';
    return wynik;
}

// The first line where two dumps part, with its neighbours.
QString roznica(const QByteArray &oczekiwany, const QByteArray &otrzymany)
{
    const QList<QByteArray> a = oczekiwany.split('\n');
    const QList<QByteArray> b = otrzymany.split('\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("first difference at line %1\nexpected: %2\nactual:   %3")
        .arg(i + 1)
        .arg(QString::fromUtf8(a.value(i).left(400)), QString::fromUtf8(b.value(i).left(400)));
}

}  // namespace

class TestStanPoOdpowiedzi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void jak_wzorzec_data();
    void jak_wzorzec();

private:
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestStanPoOdpowiedzi::initTestCase()
{
    sprawdz_katalog(katalog);
    // The HTML names the views' font: one that does not depend on the machine.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void TestStanPoOdpowiedzi::cleanup()
{
    koniec_imprezy(formularz);
}

void TestStanPoOdpowiedzi::jak_wzorzec_data()
{
    QTest::addColumn<Przygotowanie>("kroki");

    // Own value: two whole portions and a quarter of 82 ml, sober by 6:00.
    QTest::newRow("piwo_dwie_i_cwierc") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        ustaw_napoj(f, 330, 5.6, 20);
        ustaw_trzezwosc(f, 1, 6, 0);
        oblicz_ile(f);
    });
    // Small glasses with the pause between them, both elimination models.
    QTest::newRow("kieliszki_stala_szybkosc") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        ile_wodki(f, 2, 8);
        kliknij(f, "pushButton_oblicz");
    });
    QTest::newRow("kieliszki_zmienna_szybkosc") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 10);
        zmienna_szybkosc(f);
        widzet<QSpinBox>(f, "spinBox_czas_kieliszki")->setValue(15);
        ile_wodki(f, 3, 7);
        kliknij(f, "pushButton_oblicz");
    });
    // A package preset named in the answer, for a woman without the BMI
    // correction.
    QTest::newRow("pakiet_kobieta_bez_bmi") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        widzet<QRadioButton>(f, "radioButton_k")->setChecked(true);
        widzet<QSpinBox>(f, "spinBox_waga")->setValue(60);
        widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(true);
        wybierz(widzet<QComboBox>(f, "comboBox_ilosc"), QStringLiteral("Duże piwo 0,5 l"));
        ustaw_start(f, 1, 17, 0);
        ustaw_trzezwosc(f, 2, 15, 0);
        oblicz_ile(f);
    });
    // Nothing fits at all.
    QTest::newRow("zero") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        ustaw_napoj(f, 5000, 5.6, 45);
        ustaw_start(f, 1, 19, 0);
        ustaw_trzezwosc(f, 1, 23, 0);
        oblicz_ile(f);
    });
    // The life-threatening level ends the search before the time does.
    QTest::newRow("zagrozenie_zycia") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 30);
        widzet<QSpinBox>(f, "spinBox_waga")->setValue(80);
        widzet<QSpinBox>(f, "spinBox_wzrost")->setValue(180);
        ustaw_napoj(f, 100, 40, 5);
        ustaw_start(f, 1, 20, 0);
        ustaw_trzezwosc(f, 5, 8, 0);
        oblicz_ile(f);
    });
    // The drink-list limit: 99 portions that add no alcohol.
    QTest::newRow("limit_napojow") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        widzet<QSpinBox>(f, "spinBox_czas_kieliszki")->setValue(1);
        ustaw_napoj(f, 25, 0, 1);
        ustaw_start(f, 1, 12, 0);
        ustaw_trzezwosc(f, 1, 22, 0);
        oblicz_ile(f);
    });
    // Exactly four hours, across midnight.
    QTest::newRow("cztery_godziny_przez_polnoc") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        ustaw_napoj(f, 100, 5, 10);
        ustaw_start(f, 1, 22, 0);
        ustaw_trzezwosc(f, 2, 2, 0);
        oblicz_ile(f);
    });
    QTest::newRow("za_krotko") << Przygotowanie([](Form1 &f) {
        ustaw_start(f, 1, 20, 0);
        ustaw_trzezwosc(f, 1, 23, 59);
        oblicz_ile(f);
    });
    // The drink a calculation on the first page put on the list is not the
    // user's: the portions start at its start.
    QTest::newRow("napoj_z_obliczenia") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        ustaw_napoj(f, 500, 5.6, 30);
        ustaw_start(f, 1, 17, 30);
        na_stronie(f, 0);
        kliknij(f, "pushButton_oblicz");
        ustaw_start(f, 1, 20, 0);
        ustaw_trzezwosc(f, 2, 8, 0);
        oblicz_ile(f);
    });
    // A second answer replaces the first one's portions, also when the
    // drink or the start fields changed in between.
    QTest::newRow("druga_odpowiedz_inna_porcja") << Przygotowanie([](Form1 &f) {
        pierwsza_odpowiedz(f);
        ustaw_napoj(f, 150, 12, 25);
        kliknij(f, "pushButton_oblicz");
    });
    QTest::newRow("druga_odpowiedz_przesuniety_start") << Przygotowanie([](Form1 &f) {
        pierwsza_odpowiedz(f);
        ustaw_start(f, 1, 21, 15);
        kliknij(f, "pushButton_oblicz");
    });
}

void TestStanPoOdpowiedzi::jak_wzorzec()
{
    QFETCH(Przygotowanie, kroki);

    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    kroki(*formularz);
    QCoreApplication::processEvents();
    const QByteArray otrzymany = stan(*formularz);

    QFile plik(QStringLiteral(WYLICZAK_WZORCE_ODPOWIEDZI "/") + QLatin1String(QTest::currentDataTag()) +
               QLatin1String(".txt"));
    if (qEnvironmentVariableIsSet("WYLICZAK_ZAPISZ_WZORCE")) {
        QVERIFY2(plik.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(plik.fileName()));
        plik.write(otrzymany);
        return;
    }
    QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
    const QByteArray oczekiwany = plik.readAll();
    QVERIFY2(otrzymany == oczekiwany, qPrintable(roznica(oczekiwany, otrzymany)));
}

QTEST_MAIN(TestStanPoOdpowiedzi)
#include "tst_stan_po_odpowiedzi.moc"
