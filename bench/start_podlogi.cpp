// The floor of the program's start: a small dialog of the same kind, with a
// dozen fields, a text view and a chart, started as a whole process until
// its window is first painted.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QSpinBox>
#include <QTextBrowser>

#include "pierwsze_malowanie.h"

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QDialog okno;
    auto *uklad = new QHBoxLayout(&okno);
    auto *pola = new QFormLayout;
    uklad->addLayout(pola);
    for (int i = 0; i < 4; ++i) {
        pola->addRow(QStringLiteral("Liczba %1").arg(i + 1), new QSpinBox);
        pola->addRow(QStringLiteral("Ułamek %1").arg(i + 1), new QDoubleSpinBox);
        auto *lista = new QComboBox;
        lista->addItems({QStringLiteral("jeden"), QStringLiteral("dwa"), QStringLiteral("trzy")});
        pola->addRow(QStringLiteral("Wybór %1").arg(i + 1), lista);
    }
    auto *tekst = new QTextBrowser;
    tekst->setHtml(QStringLiteral("<p><b>Uwaga</b></p><p>Krótki tekst w widoku.</p>"));
    uklad->addWidget(tekst);
    auto *seria = new QLineSeries;
    seria->append({{0, 0}, {1, 1}, {2, 0.5}});
    auto *wykres = new QChart;
    wykres->addSeries(seria);
    wykres->createDefaultAxes();
    uklad->addWidget(new QChartView(wykres));
    okno.resize(900, 600);
    new PierwszeMalowanie(&okno);
    okno.show();
    return aplikacja.exec();
}
