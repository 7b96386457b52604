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
#include <QTimer>

#include <functional>
#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "przyciski_testowe.h"

namespace {

// Above this size the file holds the digest and the length of the HTML.
constexpr qsizetype najwiekszy_wzorzec = 128 * 1024;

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
    QTest::addColumn<Przygotowanie>("w_trakcie");
    QTest::addColumn<QString>("wzorzec");

    // One beer of the form's defaults: a table within one day.
    QTest::newRow("jedno_piwo") << Przygotowanie([](Form1 &) {}) << 1 << Przygotowanie() << QString();
    QTest::newRow("jedno_piwo_zmienna_szybkosc")
        << Przygotowanie(zmienna_szybkosc) << 1 << Przygotowanie() << QString();
    QTest::newRow("jedno_piwo_bez_bmi")
        << Przygotowanie([](Form1 &f) { widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(true); }) << 1
        << Przygotowanie() << QString();
    // Overweight and underweight notes after the table.
    QTest::newRow("nadwaga") << Przygotowanie([](Form1 &f) {
        widzet<QSpinBox>(f, "spinBox_waga")->setValue(100);
        widzet<QSpinBox>(f, "spinBox_wzrost")->setValue(175);
    }) << 1 << Przygotowanie()
                             << QString();
    QTest::newRow("niedowaga_zero_tolerancji") << Przygotowanie([](Form1 &f) {
        widzet<QSpinBox>(f, "spinBox_waga")->setValue(50);
        widzet<QSpinBox>(f, "spinBox_wzrost")->setValue(180);
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->setValue(0);
    }) << 1 << Przygotowanie() << QString();
    // Every row bold, the green ones too.
    QTest::newRow("wszystko_pogrubione") << Przygotowanie([](Form1 &f) {
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->setValue(0);
    }) << 1 << Przygotowanie() << QString();
    // Day headings for several days, both models, and the press repeated.
    QTest::newRow("trzy_wieczory_co_20_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 20);
        trzy_wieczory(f);
    }) << 1 << Przygotowanie() << QString();
    QTest::newRow("trzy_wieczory_zmienna_szybkosc_co_5_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 5);
        zmienna_szybkosc(f);
        trzy_wieczory(f);
    }) << 2 << Przygotowanie() << QString();
    QTest::newRow("trzy_wieczory_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        trzy_wieczory(f);
    }) << 1 << Przygotowanie() << QString();
    // The row limit, with its note.
    QTest::newRow("sto_butelek_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        sto_butelek(f);
    }) << 1 << Przygotowanie() << QString();
    QTest::newRow("sto_butelek_zmienna_szybkosc_co_minute") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        zmienna_szybkosc(f);
        sto_butelek(f);
    }) << 1 << Przygotowanie() << QString();
    // Whatever is clicked or changed while the table is written, the table
    // is the one of the values at the press.
    QTest::newRow("sto_butelek_co_minute, klikanie w trakcie") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 1);
        sto_butelek(f);
    }) << 1 << Przygotowanie([](Form1 &f) {
        kliknij(f, "pushButton_oblicz");
        kliknij(f, "pushButton_dodaj");
        kliknij(f, "pushButton_kasuj");
        f.oblicz();
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->setValue(2);
        widzet<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->setValue(1);
        widzet<QSpinBox>(f, "spinBox_wzrost")->setValue(120);
        widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(true);
        widzet<QSpinBox>(f, "spinBox_co_ile")->setValue(7);
        widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
    }) << QStringLiteral("sto_butelek_co_minute");
    // The time bound, with its note; then an ordinary table after it.
    QTest::newRow("skrajne_dane_co_300_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 300);
        skrajne_dane(f);
    }) << 1 << Przygotowanie() << QString();
    QTest::newRow("skrajne_dane_zmienna_szybkosc_co_300_minut") << Przygotowanie([](Form1 &f) {
        ustaw_co_ile(f, 300);
        zmienna_szybkosc(f);
        skrajne_dane(f);
    }) << 2 << Przygotowanie() << QString();
    // The allowance page: its answer, then the table; and the refusal.
    QTest::newRow("ile_wodki_do_dnia_2")
        << Przygotowanie([](Form1 &f) { ile_wodki(f, 2, 8); }) << 1 << Przygotowanie() << QString();
    QTest::newRow("ile_wodki_do_dnia_8_zmienna_szybkosc") << Przygotowanie([](Form1 &f) {
        zmienna_szybkosc(f);
        ile_wodki(f, 8, 8);
    }) << 2 << Przygotowanie() << QString();
    QTest::newRow("ile_wodki_za_krotko")
        << Przygotowanie([](Form1 &f) { ile_wodki(f, 1, 21); }) << 1 << Przygotowanie() << QString();
}

void TestWidokWynikow::jak_wzorzec()
{
    QFETCH(Przygotowanie, przygotowanie);
    QFETCH(int, nacisniec);
    QFETCH(Przygotowanie, w_trakcie);
    QFETCH(QString, wzorzec);

    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    przygotowanie(*formularz);
    int w_trakcie_razy = 0;
    QTimer zegar;
    if (w_trakcie) {
        connect(&zegar, &QTimer::timeout, this, [&] {
            w_trakcie(*formularz);
            ++w_trakcie_razy;
        });
        zegar.start(0);
    }
    for (int i = 0; i < nacisniec; ++i)
        kliknij(*formularz, "pushButton_oblicz");
    zegar.stop();
    // The window handled events while the table was written.
    if (w_trakcie)
        QVERIFY(w_trakcie_razy > 0);
    QCoreApplication::processEvents();

    auto *widok = widzet<QTextBrowser>(*formularz, "textBrowser_wynik");
    const QByteArray html = widok->toHtml().toUtf8();

    const QString nazwa = wzorzec.isEmpty() ? QString::fromLatin1(QTest::currentDataTag()) : wzorzec;
    const bool caly = html.size() <= najwiekszy_wzorzec;
    QFile plik(sciezka_wzorca(nazwa, caly ? ".html" : ".sha256"));
    if (qEnvironmentVariableIsSet("WYLICZAK_ZAPISZ_WZORCE") && wzorzec.isEmpty()) {
        QVERIFY2(plik.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(plik.fileName()));
        plik.write(caly ? html : skrot(html));
        return;
    }
    QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
    const QByteArray zapisany = plik.readAll();
    if (caly)
        QVERIFY2(html == zapisany, qPrintable(roznica(zapisany, html)));
    else
        QCOMPARE(skrot(html), zapisany);
}

QTEST_MAIN(TestWidokWynikow)
#include "tst_widok_wynikow.moc"
