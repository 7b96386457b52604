// Draws the "Wykres" page of the real dialog for an evening party that runs
// past midnight and saves the whole window as a PNG.
//
//   zrzut_wykresu output.png [--ciemny] [--ile]
//
// --ile answers the allowance page instead, --ciemny draws a dark palette.
//
// Run it in a real X server (tools/zrzut_wykresu.sh uses Xvfb), so the fonts
// are those a desktop shows.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "form/form1.h"

namespace {

template <typename T>
T *pole(Form1 &f, const char *nazwa)
{
    T *w = f.findChild<T *>(QString::fromLatin1(nazwa));
    if (!w)
        qFatal("no widget %s", nazwa);
    return w;
}

void napoj(Form1 &f, int godzina, int minuta, int ml, double procent, int minut_picia)
{
    pole<QComboBox>(f, "comboBox_ilosc")->setCurrentIndex(0);
    pole<QComboBox>(f, "comboBox_zawartosc")->setCurrentIndex(0);
    pole<QSpinBox>(f, "spinBox_ilosc")->setValue(ml);
    pole<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(procent);
    pole<QSpinBox>(f, "spinBox_dl_pic")->setValue(minut_picia);
    pole<QSpinBox>(f, "spinBox_czas_dzien")->setValue(1);
    pole<QSpinBox>(f, "spinBox_czas_godz")->setValue(godzina);
    pole<QSpinBox>(f, "spinBox_czas_min")->setValue(minuta);
    pole<QPushButton>(f, "pushButton_dodaj")->click();
}

QPalette ciemna_paleta()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(60, 110, 200));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return p;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    if (argumenty.size() < 2) {
        std::fprintf(stderr, "usage: zrzut_wykresu output.png [--ciemny] [--ile]\n");
        return 2;
    }
    const QString plik = QDir::current().absoluteFilePath(argumenty.at(1));
    if (argumenty.contains(QStringLiteral("--ciemny"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ciemna_paleta());
    }

    // The settings and the evening are read from and written to a folder of
    // its own, never the user's.
    QTemporaryDir katalog;
    QDir::setCurrent(katalog.path());
    qputenv("WYLICZAK_KATALOG", QFile::encodeName(katalog.path()));

    Form1 f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        qWarning("the dialog was not exposed");

    // A man of 80 kg: two beers, wine, vodka, and a last beer after midnight.
    pole<QSpinBox>(f, "spinBox_waga")->setValue(80);
    napoj(f, 20, 0, 500, 5.6, 40);
    napoj(f, 21, 0, 500, 5.6, 40);
    napoj(f, 22, 0, 150, 12, 20);
    napoj(f, 22, 40, 50, 40, 1);
    napoj(f, 23, 10, 50, 40, 1);
    napoj(f, 23, 40, 500, 5.6, 40);
    if (argumenty.contains(QStringLiteral("--ile"))) {
        // How many more beers, to be sober by 9:00 on day 2.
        pole<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
        pole<QSpinBox>(f, "spinBox_czas_dzien_2")->setValue(2);
        pole<QSpinBox>(f, "spinBox_czas_godz_2")->setValue(9);
        pole<QSpinBox>(f, "spinBox_czas_min_2")->setValue(0);
    }
    pole<QPushButton>(f, "pushButton_oblicz")->click();
    auto *wyniki = pole<QTabWidget>(f, "tabWidget_2");
    wyniki->setCurrentWidget(pole<QWidget>(f, "tab_wykres"));
    QTest::qWait(300);

    // 256 colours without dithering keep the flat widgets and the chart as they
    // are and the file small.
    const QImage obraz =
        f.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::PreferDither);
    if (!obraz.save(plik, "PNG", 0)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(plik));
        return 1;
    }
    return 0;
}
