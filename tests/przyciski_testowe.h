#ifndef WYLICZAK_PRZYCISKI_TESTOWE_H
#define WYLICZAK_PRZYCISKI_TESTOWE_H

// Parties typed into a real Form1 through its fields and buttons, for tests
// of whole presses of "Oblicz".

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

#include "form/form1.h"
#include "formularz_testowy.h"

using Przygotowanie = std::function<void(Form1 &)>;

inline void kliknij(Form1 &f, const char *przycisk)
{
    widzet<QPushButton>(f, przycisk)->click();
}

inline void ustaw_start(Form1 &f, int dzien, int godzina, int minuta)
{
    widzet<QSpinBox>(f, "spinBox_czas_godz")->setValue(godzina);
    widzet<QSpinBox>(f, "spinBox_czas_min")->setValue(minuta);
    widzet<QSpinBox>(f, "spinBox_czas_dzien")->setValue(dzien);
}

inline void ustaw_napoj(Form1 &f, int ml, double procent, int minut_picia)
{
    widzet<QComboBox>(f, "comboBox_ilosc")->setCurrentIndex(0);
    widzet<QComboBox>(f, "comboBox_zawartosc")->setCurrentIndex(0);
    widzet<QSpinBox>(f, "spinBox_ilosc")->setValue(ml);
    widzet<QDoubleSpinBox>(f, "doubleSpinBox_zawartosc")->setValue(procent);
    widzet<QSpinBox>(f, "spinBox_dl_pic")->setValue(minut_picia);
}

inline void ustaw_co_ile(Form1 &f, int minut)
{
    widzet<QSpinBox>(f, "spinBox_co_ile")->setValue(minut);
}

inline void zmienna_szybkosc(Form1 &f)
{
    widzet<QRadioButton>(f, "radioButton_zmienna_szybkosc")->setChecked(true);
}

// Three evenings of beer, from 18:00 on days 1 to 3, ten half-litres each.
inline void trzy_wieczory(Form1 &f)
{
    ustaw_napoj(f, 500, 5.6, 45);
    for (int dzien = 1; dzien <= 3; ++dzien) {
        ustaw_start(f, dzien, 18, 0);
        for (int i = 0; i < 10; ++i)
            kliknij(f, "pushButton_dodaj");
    }
}

// 99 half-litres of 40 % spirit one after another from day 1, 16:00.
inline void sto_butelek(Form1 &f)
{
    ustaw_start(f, 1, 16, 0);
    ustaw_napoj(f, 500, 40, 30);
    for (int k = 0; k < 99; ++k)
        kliknij(f, "pushButton_dodaj");
}

// 1 kg without the BMI correction at 0.05 promille per hour, two 10 l
// portions of pure alcohol late on day 99: the run stops at its time bound.
inline void skrajne_dane(Form1 &f)
{
    widzet<QSpinBox>(f, "spinBox_waga")->setValue(1);
    widzet<QCheckBox>(f, "checkBox_bmi")->setChecked(true);
    widzet<QDoubleSpinBox>(f, "doubleSpinBox_prom_na_godz")->setValue(0.05);
    widzet<QComboBox>(f, "comboBox_czas_wchlaniania")->setCurrentIndex(0);
    ustaw_napoj(f, 10000, 100, 2000);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_godz")->setValue(99);
    widzet<QSpinBox>(f, "spinBox_cz_wchl_min")->setValue(55);
    ustaw_start(f, 99, 23, 55);
    kliknij(f, "pushButton_dodaj");
    kliknij(f, "pushButton_dodaj");
}

// The allowance page with 50 ml glasses of vodka from day 1, 18:00.
inline void ile_wodki(Form1 &f, int dzien_trzezwosci, int godzina_trzezwosci)
{
    ustaw_napoj(f, 50, 40, 1);
    ustaw_start(f, 1, 18, 0);
    widzet<QSpinBox>(f, "spinBox_czas_godz_2")->setValue(godzina_trzezwosci);
    widzet<QSpinBox>(f, "spinBox_czas_min_2")->setValue(0);
    widzet<QSpinBox>(f, "spinBox_czas_dzien_2")->setValue(dzien_trzezwosci);
    widzet<QTabWidget>(f, "tabWidget_3")->setCurrentIndex(1);
}

#endif
