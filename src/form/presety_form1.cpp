#include "form/presety_form1.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "form/form1.h"
#include "form/przerwane_polaczenie.h"
#include "model/napoj.h"
#include "model/presety.h"

void wybierz_preset(QComboBox *lista, int zapisana, const std::function<bool(int)> &pasuje,
                    std::initializer_list<QWidget *> pola)
{
    int wybrana = pozycja_wlasna;
    if (zapisana >= 0) {
        if (zapisana < lista->count() && pasuje(zapisana))
            wybrana = zapisana;
    } else {
        for (int k = pozycja_wlasna + 1; k < lista->count(); ++k) {
            if (pasuje(k)) {
                wybrana = k;
                break;
            }
        }
    }
    lista->setCurrentIndex(wybrana);
    for (QWidget *pole : pola)
        pole->setEnabled(wybrana == pozycja_wlasna);
}

void wypelnij_kraje(QComboBox *kraje, QComboBox *kierowcy)
{
    for (const Kraj &kraj : limity_krajow)
        kraje->addItem(kraj.nazwa.toString());
    kraje->setCurrentIndex(kraj_polska);
    for (int i = 0; i < liczba_rodzajow_kierowcy; ++i)
        kierowcy->addItem(nazwa_kierowcy(Kierowca(i)));
    kierowcy->setCurrentIndex(int(Kierowca::zwykly));
    opisz_kierowcow(kierowcy, kraj_polska);
}

void opisz_kierowcow(QComboBox *kierowcy, int kraj)
{
    // The box's own words from the form, kept before the first choice adds
    // the rule of the driver shown.
    const char *wlasna = "wyliczak_podpowiedz_formularza";
    if (!kierowcy->property(wlasna).isValid())
        kierowcy->setProperty(wlasna, kierowcy->toolTip());
    const QString ogolna = kierowcy->property(wlasna).toString();

    const bool panstwo = kraj > kraj_wlasna_wartosc && kraj < liczba_krajow;
    // The typed limit belongs to no driver; the box keeps its choice for
    // the next country.
    kierowcy->setEnabled(panstwo);
    if (!panstwo) {
        for (int i = 0; i < kierowcy->count(); ++i)
            kierowcy->setItemData(i, QVariant(), Qt::ToolTipRole);
        kierowcy->setToolTip(ogolna);
        return;
    }
    for (int i = 0; i < kierowcy->count() && i < liczba_rodzajow_kierowcy; ++i) {
        // Rich text, so the tooltip wraps.
        const QString tekst = podpowiedz_kierowcy(limity_krajow[kraj], Kierowca(i));
        kierowcy->setItemData(i, QStringLiteral("<p>%1</p>").arg(tekst.toHtmlEscaped()), Qt::ToolTipRole);
    }
    // The closed box tells the rule of the driver it shows.
    const int wybrany = kierowcy->currentIndex();
    kierowcy->setToolTip(
        QStringLiteral("<p>%1</p>").arg(ogolna.toHtmlEscaped()) +
        (wybrany >= 0 ? kierowcy->itemData(wybrany, Qt::ToolTipRole).toString() : QString()));
}

Kierowca wybrany_kierowca(const QComboBox *kierowcy)
{
    const int indeks = kierowcy->currentIndex();
    if (indeks < 0 || indeks >= liczba_rodzajow_kierowcy)
        return Kierowca::zwykly;
    return Kierowca(indeks);
}

void Form1::zmiana_napoju_ilosci()
{
    ui.spinBox_ilosc->setEnabled(false);
    const int indeks = ui.comboBox_ilosc->currentIndex();
    const Opakowanie wybrane = opakowanie(indeks);
    if (indeks == pozycja_wlasna)
        ui.spinBox_ilosc->setEnabled(true);

    // Still connected: a new volume proposes its drinking duration at once.
    ui.spinBox_ilosc->setValue(wybrane.objetosc);

    // Still connected too: writing the content puts the beverage box back on
    // its own value before the fitting beverage is selected.
    const auto poprawka = poprawka_zawartosci(wybrane.typowa_zawartosc, ui.doubleSpinBox_zawartosc->value());
    if (poprawka) {
        ui.doubleSpinBox_zawartosc->setValue(poprawka->zawartosc);
        ui.comboBox_zawartosc->setCurrentIndex(poprawka->pozycja_napoju);
    }
}

void Form1::zmiana_ilosci()
{
    ui.spinBox_dl_pic->setValue(proponowany_czas_picia(ui.spinBox_ilosc->value()));
}

void Form1::zmiana_napoju_zawartosci()
{
    ui.doubleSpinBox_zawartosc->setEnabled(false);
    const PrzerwanePolaczenie zawartosc(ui.doubleSpinBox_zawartosc, &QDoubleSpinBox::valueChanged, this,
                                        &Form1::zmiana_zawartosci);

    const int indeks = ui.comboBox_zawartosc->currentIndex();
    if (indeks == pozycja_wlasna)
        ui.doubleSpinBox_zawartosc->setEnabled(true);
    ui.doubleSpinBox_zawartosc->setValue(zawartosc_napoju(indeks));
}

void Form1::zmiana_zawartosci()
{
    ui.comboBox_zawartosc->setCurrentIndex(pozycja_wlasna);
}

void Form1::zmiana_kraju()
{
    const int indeks = ui.comboBox_kraj->currentIndex();
    opisz_kierowcow(ui.comboBox_kierowca, indeks);
    const auto limit = limit_kraju(indeks, wybrany_kierowca(ui.comboBox_kierowca));
    // Only an emptied box has no country; then the field keeps what it shows.
    if (!limit)
        return;

    const PrzerwanePolaczenie dop_stez(ui.doubleSpinBox_dop_stez, &QDoubleSpinBox::valueChanged, this,
                                       &Form1::zmiana_dop_stez);
    ui.doubleSpinBox_dop_stez->setValue(*limit);
    ui.doubleSpinBox_dop_stez->setEnabled(indeks == kraj_wlasna_wartosc);
}

void Form1::zmiana_kierowcy()
{
    // The own value's limit is the user's, whoever drives.
    if (ui.comboBox_kraj->currentIndex() != kraj_wlasna_wartosc)
        zmiana_kraju();
}

void Form1::zmiana_dop_stez()
{
    // The country's slot would write the own value's 0.0 over the limit just
    // typed, so it is left out; the field is enabled here as it would be.
    const PrzerwanePolaczenie kraj(ui.comboBox_kraj, &QComboBox::currentIndexChanged, this,
                                   &Form1::zmiana_kraju);
    ui.comboBox_kraj->setCurrentIndex(kraj_wlasna_wartosc);
    ui.doubleSpinBox_dop_stez->setEnabled(true);
    opisz_kierowcow(ui.comboBox_kierowca, kraj_wlasna_wartosc);
}

void Form1::zmiana_napelnienia_zoladka()
{
    const PrzerwanePolaczenie godziny_wchl(ui.spinBox_cz_wchl_godz, &QSpinBox::valueChanged, this,
                                           &Form1::zmiana_czasu_wchlaniania);
    const PrzerwanePolaczenie minuty_wchl(ui.spinBox_cz_wchl_min, &QSpinBox::valueChanged, this,
                                          &Form1::zmiana_czasu_wchlaniania);

    ui.spinBox_cz_wchl_godz->setEnabled(false);
    ui.spinBox_cz_wchl_min->setEnabled(false);
    int godziny = ui.spinBox_cz_wchl_godz->value();
    int minuty = ui.spinBox_cz_wchl_min->value();

    const int indeks = ui.comboBox_czas_wchlaniania->currentIndex();
    if (indeks == pozycja_wlasna) {
        ui.spinBox_cz_wchl_godz->setEnabled(true);
        ui.spinBox_cz_wchl_min->setEnabled(true);
    } else if (const auto czas = czas_wchlaniania_zoladka(indeks)) {
        godziny = czas->godziny;
        minuty = czas->minuty;
    }
    ui.spinBox_cz_wchl_godz->setValue(godziny);
    ui.spinBox_cz_wchl_min->setValue(minuty);
}
