/*
 * Each change signal of the evening compares its drinks with the copy kept from the signal before;
 * if they differ, the start of the last drunk one and the time in the fields go to the model, and
 * a differing proposal is written back. Drinks present at construction count as known.
 */
#include "form/propozycja_celu.h"

#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "form/pola_czasu_form1.h"
#include "model/ile_mozna_wypic.h"
#include "model/pola_czasu.h"
#include "model/wieczor.h"

PropozycjaCelu::PropozycjaCelu(ObserwowanyWieczor *wieczor_, std::function<int()> wypite_, QSpinBox *dzien_,
                               QSpinBox *godzina_, QSpinBox *minuta_, QObject *rodzic)
    : QObject(rodzic), wieczor(wieczor_), wypite(std::move(wypite_)), dzien(dzien_), godzina(godzina_),
      minuta(minuta_), znane(wieczor_->wartosc().napoje())
{
    connect(wieczor, &ObserwowanyWieczor::zmieniony, this, &PropozycjaCelu::wieczor_zmieniony);
}

void PropozycjaCelu::wieczor_zmieniony()
{
    const std::vector<ZapisNapoju> &napoje = wieczor->wartosc().napoje();
    if (napoje == znane)
        return;
    znane = napoje;
    // Clamped to the list: with 3 drinks a count of 5 becomes 3 and -1 becomes 0, which ends the
    // run.
    const std::size_t ile = std::min(napoje.size(), std::size_t(std::max(wypite(), 0)));
    if (ile == 0)
        return;
    const float ostatni = wieczor->wartosc().ostatni_poczatek(int(ile));
    const int cel = czas_w_minutach(dzien->value(), godzina->value(), minuta->value());
    const int proponowany = proponowany_cel(minuta_pol(ostatni), cel);
    if (proponowany != cel)
        ustaw_czas(dzien, godzina, minuta, proponowany);
}
