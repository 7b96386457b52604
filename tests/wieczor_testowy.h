#ifndef WYLICZAK_WIECZOR_TESTOWY_H
#define WYLICZAK_WIECZOR_TESTOWY_H

// Helpers for tests of the drink table and the kept evening: drinks added
// through the form as the user adds them, and what the user sees of the
// party, to compare two forms that should show the same.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>

#include <vector>

#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/cofanie.h"

// Three drinks of an evening: a beer, a glass of vodka and a small beer.
inline const ZapisNapoju piwo{500, 5.6f, 1080, 45, 45};
inline const ZapisNapoju wodka{50, 40, 1125, 30, 1};
inline const ZapisNapoju male_piwo{330, 4.5f, 1140, 60, 20};

inline void kliknij(Form1 &formularz, const char *przycisk)
{
    QTest::mouseClick(widzet<QPushButton>(formularz, przycisk), Qt::LeftButton);
}

// Fills the form with the drink and presses "Dodaj ten napój".
inline void dodaj(Form1 &f, const ZapisNapoju &n)
{
    // The volume first: its slot proposes a drinking time of its own.
    widzet<QSpinBox>(f, "spinBox_ilosc")->setValue(n.ilosc);
    widzet<QSpinBox>(f, "spinBox_dl_pic")->setValue(n.dl_picia);
    widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(double(n.zawartosc));
    widzet<QComboBox>(f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    const int wchlanianie = static_cast<int>(n.czas_wchlaniania);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_godz")->setValue(wchlanianie / 60);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_min")->setValue(wchlanianie % 60);
    const int start = static_cast<int>(n.poczatek);
    widzet<QSpinBox>(f, "spinBox_czas_godz")->setValue(start % 1440 / 60);
    widzet<QSpinBox>(f, "spinBox_czas_min")->setValue(start % 60);
    widzet<QSpinBox>(f, "spinBox_czas_dzien")->setValue(start / 1440 + 1);
    kliknij(f, "pushButton_dodaj");
}

inline void dodaj(Form1 &f, const std::vector<ZapisNapoju> &zapisy)
{
    for (const ZapisNapoju &n : zapisy)
        dodaj(f, n);
}

inline QString opis(const ZapisNapoju &n)
{
    return QStringLiteral("%1 ml %2 % od %3, %4 min picia, %5 min wchłaniania")
        .arg(n.ilosc)
        .arg(double(n.zawartosc), 0, 'g', 9)
        .arg(double(n.poczatek), 0, 'g', 9)
        .arg(n.dl_picia)
        .arg(double(n.czas_wchlaniania), 0, 'g', 9);
}

// The party as the program holds it and the form shows it, line by line so
// that a difference is readable: the drinks, the party's start and end, the
// building mode, the start fields and the log.
inline QStringList stan_imprezy(Form1 &f)
{
    const ZapisListy lista = f.wieczor().zapis();
    QStringList stan;
    for (const ZapisNapoju &n : lista.napoje)
        stan << opis(n);
    stan << QStringLiteral("początek %1, koniec %2, dodawane %3")
                .arg(double(lista.najwczesniejszy_poczatek), 0, 'g', 9)
                .arg(double(lista.najpozniejszy_koniec), 0, 'g', 9)
                .arg(QLatin1Char(lista.napoje_dodane));
    stan << QStringLiteral("pola startu %1 %2:%3")
                .arg(widzet<QSpinBox>(f, "spinBox_czas_dzien")->value())
                .arg(widzet<QSpinBox>(f, "spinBox_czas_godz")->value())
                .arg(widzet<QSpinBox>(f, "spinBox_czas_min")->value());
    stan << widzet<QTextBrowser>(f, "textBrowser_napoje")->toHtml();
    return stan;
}

// The results view after a press of "Oblicz".
inline QString tabela_po_obliczeniu(Form1 &f)
{
    kliknij(f, "pushButton_oblicz");
    return widzet<QTextBrowser>(f, "textBrowser_wynik")->toHtml();
}

#endif
