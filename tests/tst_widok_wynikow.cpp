// The results view after whole presses of "Oblicz", compared byte for byte
// with the view's HTML saved from a build whose output is known to be right
// (tests/wzorce_wynikow). Long tables are kept as the SHA-256 digest and the
// length of their HTML instead of the HTML itself.
//
// To write the files again from the current build (only from a build whose
// output is known to be right):
//
//   WYLICZAK_ZAPISZ_WZORCE=1 QT_QPA_PLATFORM=offscreen build/tests/tst_widok_wynikow

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"

namespace {

// Above this size the file holds the digest and the length of the HTML.
constexpr qsizetype najwiekszy_wzorzec = 128 * 1024;

using Przygotowanie = std::function<void(Form1 &)>;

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

void ustaw_co_ile(Form1 &f, int minut)
{
    pole<QSpinBox>(f, "spinBox_co_ile")->setValue(minut);
}

void zmienna_szybkosc(Form1 &f)
{
    pole<QRadioButton>(f, "radioButton_zmienna_szybkosc")->setChecked(true);
}

// Three evenings of beer, from 18:00 on days 1 to 3, ten half-litres each.
void trzy_wieczory(Form1 &f)
{
    ustaw_napoj(f, 500, 5.6, 45);
    for (int dzien = 1; dzien <= 3; ++dzien) {
        ustaw_start(f, dzien, 18, 0);
        for (int i = 0; i < 10; ++i)
            kliknij(f, "pushButton_dodaj");
    }
}

// 99 half-litres of 40 % spirit one after another from day 1, 16:00.
void sto_butelek(Form1 &f)
{
    ustaw_start(f, 1, 16, 0);
    ustaw_napoj(f, 500, 40, 30);
    for (int k = 0; k < 99; ++k)
        kliknij(f, "pushButton_dodaj");
}

// 1 kg without the BMI correction at 0.05 promille per hour, two 10 l
// portions of pure alcohol late on day 99: the run stops at its time bound.
void skrajne_dane(Form1 &f)
{
    pole<QSpinBox>(f, "spinBox_waga")->setValue(1);
    pole<QCheckBox>(f, "checkBox_bmi")->setChecked(true);
    pole<QDoubleSpinBox>(f, "doubleSpinBox_prom_na_godz")->setValue(0.05);
    pole<QComboBox>(f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    ustaw_napoj(f, 10000, 100, 2000);
    pole<QSpinBox>(f, "spinBox_cz_wchl_godz")->setValue(99);
    pole<QSpinBox>(f, "spinBox_cz_wchl_min")->setValue(55);
    ustaw_start(f, 99, 23, 55);
    kliknij(f, "pushButton_dodaj");
    kliknij(f, "pushButton_dodaj");
}

// The allowance page with 50 ml glasses of vodka from day 1, 18:00.
void ile_wodki(Form1 &f, int dzien_trzezwosci, int godzina_trzezwosci)
{
    ustaw_napoj(f, 50, 40, 1);
    ustaw_start(f, 1, 18, 0);
    pole<QSpinBox>(f, "spinBox_czas_godz_2")->setValue(godzina_trzezwosci);
    pole<QSpinBox>(f, "spinBox_czas_min_2")->setValue(0);
    pole<QSpinBox>(f, "spinBox_czas_dzien_2")->setValue(dzien_trzezwosci);
    pole<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
}

QString sciezka_wzorca(const QString &nazwa, const char *rozszerzenie)
{
    return QStringLiteral(WYLICZAK_WZORCE "/") + nazwa + QLatin1String(rozszerzenie);
}

QByteArray skrot(const QByteArray &html)
{
    return QCryptographicHash::hash(html, QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(html.size()) + '\n';
}

// Where two texts part, with some of each around it.
QString roznica(const QByteArray &a, const QByteArray &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype od = std::max<qsizetype>(0, i - 80);
    return QStringLiteral("first difference at byte %1 of %2 / %3\nexpected: %4\nactual:   %5")
        .arg(i)
        .arg(a.size())
        .arg(b.size())
        .arg(QString::fromUtf8(a.mid(od, 200)), QString::fromUtf8(b.mid(od, 200)));
}

}  // namespace

class TestWidokWynikow : public QObject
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

void TestWidokWynikow::initTestCase()
{
    sprawdz_katalog(katalog);
    // The HTML names the view's font: one that does not depend on the machine.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void TestWidokWynikow::cleanup()
{
    koniec_imprezy(formularz);
}

void TestWidokWynikow::jak_wzorzec_data()
{
    QTest::addColumn<Przygotowanie>("przygotowanie");
    QTest::addColumn<int>("nacisniec");

    // One beer of the form's defaults: a table within one day.
    QTest::newRow("jedno_piwo") << Przygotowanie([](Form1 &) {}) << 1;
    QTest::newRow("jedno_piwo_zmienna_szybkosc") << Przygotowanie(zmienna_szybkosc) << 1;
    QTest::newRow("jedno_piwo_bez_bmi")
        << Przygotowanie([](Form1 &f) { pole<QCheckBox>(f, "checkBox_bmi")->setChecked(true); }) << 1;
    // Overweight and underweight notes after the table.
    QTest::newRow("nadwaga") << Przygotowanie([](Form1 &f) {
        pole<QSpinBox>(f, "spinBox_waga")->setValue(100);
        pole<QSpinBox>(f, "spinBox_wzrost")->setValue(175);
    }) << 1;
    QTest::newRow("niedowaga_zero_tolerancji") << Przygotowanie([](Form1 &f) {
        pole<QSpinBox>(f, "spinBox_waga")->setValue(50);
        pole<QSpinBox>(f, "spinBox_wzrost")->setValue(180);
        pole<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->setValue(0);
    }) << 1;
    // Every row bold, the green ones too.
    QTest::newRow("wszystko_pogrubione") << Przygotowanie([](Form1 &f) {
        pole<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->setValue(0);
    }) << 1;
    // Day headings for several days, both models, and the press repeated.
    QTest::newRow("trzy_wieczory_co_20_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        trzy_wieczory(f);
    }) << 1;
    QTest::newRow("trzy_wieczory_zmienna_szybkosc_co_5_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 5);
        zmienna_szybkosc(f);
        trzy_wieczory(f);
    }) << 2;
    QTest::newRow("trzy_wieczory_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        trzy_wieczory(f);
    }) << 1;
    // The row limit, with its note.
    QTest::newRow("sto_butelek_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        sto_butelek(f);
    }) << 1;
    QTest::newRow("sto_butelek_zmienna_szybkosc_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        zmienna_szybkosc(f);
        sto_butelek(f);
    }) << 1;
    // The time bound, with its note; then an ordinary table after it.
    QTest::newRow("skrajne_dane_co_300_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 300);
        skrajne_dane(f);
    }) << 1;
    QTest::newRow("skrajne_dane_zmienna_szybkosc_co_300_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 300);
        zmienna_szybkosc(f);
        skrajne_dane(f);
    }) << 2;
    // The allowance page: its answer, then the table; and the refusal.
    QTest::newRow("ile_wodki_do_dnia_2") << Przygotowanie([](Form1 &f) { ile_wodki(f, 2, 8); }) << 1;
    QTest::newRow("ile_wodki_do_dnia_8_zmienna_szybkosc") << Przygotowanie([](Form1 &f) {
        zmienna_szybkosc(f);
        ile_wodki(f, 8, 8);
    }) << 2;
    QTest::newRow("ile_wodki_za_krotko") << Przygotowanie([](Form1 &f) { ile_wodki(f, 1, 21); }) << 1;
}

void TestWidokWynikow::jak_wzorzec()
{
    QFETCH(Przygotowanie, przygotowanie);
    QFETCH(int, nacisniec);

    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotowanie(*formularz);
    for (int i = 0; i < nacisniec; ++i)
        kliknij(*formularz, "pushButton_oblicz");
    QCoreApplication::processEvents();

    auto *widok = pole<QTextBrowser>(*formularz, "textBrowser_wynik");
    const QByteArray html = widok->toHtml().toUtf8();

    const QString nazwa = QString::fromLatin1(QTest::currentDataTag());
    const bool caly = html.size() <= najwiekszy_wzorzec;
    QFile plik(sciezka_wzorca(nazwa, caly ? ".html" : ".sha256"));
    if (qEnvironmentVariableIsSet("WYLICZAK_ZAPISZ_WZORCE")) {
        QVERIFY2(plik.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(plik.fileName()));
        plik.write(caly ? html : skrot(html));
        return;
    }
    QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
    const QByteArray wzorzec = plik.readAll();
    if (caly)
        QVERIFY2(html == wzorzec, qPrintable(roznica(wzorzec, html)));
    else
        QCOMPARE(skrot(html), wzorzec);
}

QTEST_MAIN(TestWidokWynikow)
#include "tst_widok_wynikow.moc"
