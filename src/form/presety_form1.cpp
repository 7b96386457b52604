#include "form/presety_form1.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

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
