
/*
 * Applies the two fonts the user can resize, one for the program's widgets and one for the
 * results. Each slot takes a point size from its spin box into a font kept by the dialog, then
 * hands that font to the matching setter, which passes it to the widgets.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBox>

#include "form/form1.h"
#include "form/straznik_pol.h"
#include "form/wyglad_form1.h"

// Only the point size changes: going from 10 to 14 keeps the family and style already in
// czcionka_w_wynikach. When the field guard stops the press, both the kept font and the view stay
// as they were.
void Form1::wybierz_czcionke_wynikow()
{
    if (straznik_pol->zatrzymuje())
        return;
    czcionka_w_wynikach.setPointSize(ui.spinBox_cz_wy_wi->value());
    ustaw_czcionke_wynikow(czcionka_w_wynikach);
}

void Form1::wybierz_czcionke_programu()
{
    if (straznik_pol->zatrzymuje())
        return;
    czcionka_w_programie.setPointSize(ui.spinBox_cz_pr_wi->value());
    // The setter gets the kept font after its size is updated, so the member and the widgets
    // agree.
    ustaw_czcionke_programu(czcionka_w_programie);
}

// The font is set on each listed widget directly, so one that has a font of its own takes the new
// one too. A new widget outside the listed containers has to be added here to follow the program
// font.
void Form1::ustaw_czcionke_programu(const QFont &font)
{
    // The containers among these pass the font on to their other children.
    QWidget *const widzety[] = {
        ui.groupBox_5,
        ui.groupBox,
        ui.radioButton_m,
        ui.radioButton_k,
        ui.label,
        ui.spinBox_waga,
        ui.label_2,
        ui.doubleSpinBox_prom_na_godz,
        ui.groupBox_2,
        ui.label_10,
        ui.label_3,
        ui.spinBox_ilosc,
        ui.label_zawartosc,
        ui.doubleSpinBox_zawartosc,
        ui.label_7,
        ui.spinBox_czas_godz,
        ui.spinBox_czas_min,
        ui.label_4,
        ui.spinBox_dl_pic,
        ui.groupBox_3,
        ui.spinBox_cz_wchl_godz,
        ui.spinBox_cz_wchl_min,
        ui.pushButton_dodaj,
        ui.pushButton_kasuj,
        ui.pushButton_oblicz,
        ui.tabWidget,
        ui.label_6,
        ui.spinBox_co_ile,
        ui.label_14,
        ui.doubleSpinBox_dawka_smiertelna,
        ui.spinBox_czas_dzien,
        ui.label_15,
        ui.label_16,
        ui.label_17,
        ui.label_18,
        ui.spinBox_cz_wy_wi,
        ui.spinBox_cz_pr_wi,
        ui.pushButton_ok_wy,
        ui.pushButton_ok_pr,
        ui.groupBox_8,
        ui.toolBox_4,
        ui.radioButton_stala_szybkosc,
        ui.radioButton_zmienna_szybkosc,
        ui.label_20,
        ui.doubleSpinBox_maxg_na_godz,
        ui.pushButton_koniec,
        ui.comboBox_czas_wchlaniania,
        ui.checkBox_bmi,
        ui.label_22,
        ui.spinBox_czas_kieliszki,
        ui.comboBox_cel,
        ui.label_5,
        ui.label_8,
        ui.spinBox_czas_dzien_2,
        ui.label_19,
        ui.spinBox_czas_godz_2,
        ui.label_21,
        ui.spinBox_czas_min_2,
    };
    for (QWidget *widzet : widzety)
        widzet->setFont(font);
    // Runs after the loop, when the listed widgets already have the new font; wyglad may still be
    // null, and then there is nothing to fit.
    if (wyglad)
        wyglad->dopasuj_do_czcionki();
}

void Form1::ustaw_czcionke_wynikow(const QFont &font)
{
    // Once given its own font, the results view no longer follows the
    // program font of the tab around it.
    ui.textBrowser_wynik->setFont(font);
    // The chart page gets the same font as the text results, so the two change together.
    strona_wykresu.ustaw_czcionke(font);
}
