/*
 * Fills the aim box of the allowance page and words the page to suit the chosen aim. Each item
 * carries a key as its data, so reading and setting the aim go through keys, while the visible
 * texts may change. One helper rewrites the texts at set-up and after each change of aim or sex.
 */
#include "form/cel_picia_form1.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "ui_form.h"

namespace {

void opisz_cel(Ui_Form &ui)
{
    const bool jazda = wybrany_cel(ui.comboBox_cel) == CelPicia::jazda;
    // Index 0 is the sober item because przygotuj_cel_picia adds trzezwosc first; reordering that
    // list would rename the wrong item.
    ui.comboBox_cel->setItemText(0, nazwa_celu(CelPicia::trzezwosc, ui.radioButton_k->isChecked()));
    ui.label_5->setText(jazda ? QStringLiteral("Od kiedy chcesz móc prowadzić?")
                              : QStringLiteral("Do kiedy chcesz wytrzeźwieć?"));
    ui.spinBox_czas_dzien_2->setToolTip(jazda
                                            ? QStringLiteral("Dzień, od którego chcesz móc prowadzić – 1 dla "
                                                             "pierwszego dnia")
                                            : QStringLiteral("Dzień wytrzeźwienia – 1 dla pierwszego dnia"));
    const QString godzina = jazda ? QStringLiteral("Godzina, od której chcesz móc prowadzić")
                                  : QStringLiteral("Godzina wytrzeźwienia");
    ui.spinBox_czas_godz_2->setToolTip(godzina);
    ui.spinBox_czas_min_2->setToolTip(godzina);
}

}  // namespace

void przygotuj_cel_picia(Ui_Form &ui)
{
    for (CelPicia cel : {CelPicia::trzezwosc, CelPicia::jazda})
        ui.comboBox_cel->addItem(nazwa_celu(cel), klucz_celu(cel));
    ui.comboBox_cel->setAccessibleName(QStringLiteral("Cel obliczenia, ile mogę wypić"));
    // Adding the first item selected it before any connection existed, so the texts need this
    // first call.
    opisz_cel(ui);
    // Emptied as the window goes, the box chooses no aim.
    QObject::connect(ui.comboBox_cel, &QComboBox::currentIndexChanged, ui.comboBox_cel, [&ui](int indeks) {
        if (indeks >= 0)
            opisz_cel(ui);
    });
    // One radio button is enough, since toggled fires both when it is checked and when it is
    // unchecked.
    QObject::connect(ui.radioButton_k, &QRadioButton::toggled, ui.comboBox_cel, [&ui] { opisz_cel(ui); });
}

CelPicia wybrany_cel(const QComboBox *lista)
{
    // A key that gives no aim counts as trzezwosc.
    return cel_z_klucza(lista->currentData().toString()).value_or(CelPicia::trzezwosc);
}

void wybierz_cel(QComboBox *lista, CelPicia cel)
{
    const int indeks = lista->findData(klucz_celu(cel));
    // findData gives -1 for a missing key, and setting that index would leave the box with no
    // choice.
    if (indeks >= 0)
        lista->setCurrentIndex(indeks);
}
