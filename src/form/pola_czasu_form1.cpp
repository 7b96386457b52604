/*
 * Spreads one minute count over three fields.
 */
#include "form/pola_czasu_form1.h"

#include <QSpinBox>

#include "model/pola_czasu.h"

void ustaw_czas(QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta, int minuty)
{
    const PolaCzasu pola = rozloz_minuty(minuty, dzien->maximum());
    // A slot run by this write still sees the old minute and day.
    godzina->setValue(pola.godzina);
    minuta->setValue(pola.minuta);
    dzien->setValue(pola.dzien);
}
