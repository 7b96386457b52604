/*
 * Looks up each number field by its object name in the table and sets its limits from the model's
 * range for that quantity.
 */
#include "form/zakresy_form1.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

void ustaw_zakresy(QWidget *formularz)
{
    for (const PoleZakresu &p : pola_zakresow) {
        const Zakres &z = zakres(p.wielkosc);
        auto *pole = formularz->findChild<QAbstractSpinBox *>(QLatin1String(p.nazwa));
        Q_ASSERT(pole);
        if (auto *calkowite = qobject_cast<QSpinBox *>(pole)) {
            calkowite->setRange(int(z.najmniej), int(z.najwiecej));
        } else if (auto *dziesietne = qobject_cast<QDoubleSpinBox *>(pole)) {
            // Decimals go first because setRange rounds its bounds to those in force: at the
            // default two, 0.001 would become 0.
            dziesietne->setDecimals(z.miejsca);
            dziesietne->setRange(z.najmniej, z.najwiecej);
        }
    }
}
