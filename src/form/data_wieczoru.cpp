/*
 * Keeps the date field, the start fields and the evening's calendar in step. A date typed by the
 * user goes to the evening through the zmiana callback, and a change the evening reports comes
 * back to the field with its signals blocked. Start times are turned into minutes on the evening's
 * own calendar or, before the first drink, on a provisional one dated from the clock.
 */
#include "form/data_wieczoru.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "form/pola_czasu_form1.h"
#include "form/straznik_pol.h"
#include "model/pola_czasu.h"
#include "model/wieczor.h"
#include "ui_form.h"

namespace {

// The field's lowest date stands for an evening without one.
const QDate bez_daty = najwczesniejszy_dzien_1.addDays(-1);

}  // namespace

DataWieczoru::DataWieczoru(QObject *rodzic, Ui_Form &ui_, ObserwowanyWieczor &wieczor_,
                           StraznikPol &straznik_, Zmiana zmiana_)
    : QObject(rodzic), ui(ui_), wieczor(wieczor_), straznik(straznik_), zmiana(std::move(zmiana_))
{
    setObjectName(QStringLiteral("data_wieczoru"));
    QDateEdit *pole = ui.dateEdit_dzien_1;
    pole->setDateRange(bez_daty, najpozniejszy_dzien_1);
    // Qt shows this text in place of the lowest date of the range, which is bez_daty.
    pole->setSpecialValueText(QStringLiteral("bez daty"));
    pole->setAccessibleName(QStringLiteral("Data pierwszego dnia imprezy"));
    ui.label_dzien_1->setBuddy(pole);
    // Shown before dateChanged is connected, so filling the field at the start does not count as
    // the user's choice.
    pokaz_date();
    connect(pole, &QDateEdit::dateChanged, this, &DataWieczoru::zmieniono_date);
    connect(&wieczor, &ObserwowanyWieczor::zmieniony, this, &DataWieczoru::pokaz_date);
    connect(ui.pushButton_teraz, &QPushButton::clicked, this, &DataWieczoru::teraz);
}

// The evening's own calendar wins if it has a date, holds drinks or was left undated by choice.
// Otherwise the result is a temporary calendar in the same time zone, and the evening itself is
// not changed.
KalendarzWieczoru DataWieczoru::kalendarz_startu() const
{
    const Wieczor &w = wieczor.wartosc();
    if (w.kalendarz.ma_date() || w.liczba_napojow() > 0 || bez_daty_z_wyboru)
        return w.kalendarz;
    return KalendarzWieczoru(data_dnia_1(zegar_, ui.spinBox_czas_godz->value(), ui.spinBox_czas_min->value(),
                                         w.kalendarz.strefa()),
                             w.kalendarz.strefa());
}

std::optional<int> DataWieczoru::minuta_startu(QString *uwaga) const
{
    const int dzien = ui.spinBox_czas_dzien->value();
    const int godzina = ui.spinBox_czas_godz->value();
    const int minuta = ui.spinBox_czas_min->value();
    const KalendarzWieczoru k = kalendarz_startu();
    const MinutyGodziny m = k.minuty(dzien, godzina, minuta);
    if (m.rodzaj == MinutyGodziny::Rodzaj::nie_istnieje) {
        straznik.powiedz(ui.spinBox_czas_godz,
                         odmowa_nieistniejacej_godziny(godzina, minuta, k.data_dnia(dzien)));
        // Callers must handle the empty result: the refusal has already been shown at the hour
        // field, and there is no minute to use.
        return std::nullopt;
    }
    if (m.rodzaj == MinutyGodziny::Rodzaj::dwie && uwaga)
        *uwaga = uwaga_o_podwojnej_godzinie(godzina, minuta, k.data_dnia(dzien));
    return m.pierwsza;
}

void DataWieczoru::przed_pierwszym_napojem()
{
    Wieczor &w = wieczor.edytuj();
    if (w.kalendarz.ma_date() || w.liczba_napojow() > 0)
        return;
    // Uses the same rule as minuta_startu, so the first drink's minute and the stored date rest on
    // the same calendar. If the user chose no date, this puts back the undated calendar.
    w.kalendarz = kalendarz_startu();
}

void DataWieczoru::nowy_wieczor()
{
    Wieczor &w = wieczor.edytuj();
    // Only the date is dropped; the time zone stays, and so does bez_daty_z_wyboru.
    w.kalendarz = KalendarzWieczoru(QDate(), w.kalendarz.strefa());
}

int DataWieczoru::minuta_pol(int minuta) const
{
    return minuta_pol_zegara(wieczor.wartosc().kalendarz, minuta);
}

void DataWieczoru::pokaz_date()
{
    const KalendarzWieczoru &k = wieczor.wartosc().kalendarz;
    // Without the blocker, showing bez_daty for a new evening would run zmieniono_date and set
    // bez_daty_z_wyboru, and the first drink would then no longer give the evening a date.
    const QSignalBlocker cisza(ui.dateEdit_dzien_1);
    ui.dateEdit_dzien_1->setDate(k.ma_date() ? k.dzien_1() : bez_daty);
}

void DataWieczoru::zmieniono_date()
{
    const QDate nowa = ui.dateEdit_dzien_1->date();
    const QDate data = nowa == bez_daty ? QDate() : nowa;
    // Set before the comparison below, so the choice is remembered even when the evening's date
    // stays the same and no step is made.
    bez_daty_z_wyboru = !data.isValid();
    if (data == wieczor.wartosc().kalendarz.dzien_1())
        return;
    // The drinks keep their real minutes from the start of day 1.
    zmiana([this, data] {
        Wieczor &w = wieczor.edytuj();
        w.kalendarz = KalendarzWieczoru(data, w.kalendarz.strefa());
    });
}

// The wall clock now as a day of the evening: an evening without a date
// starts today. A moment before day 1 has no day the fields can show, and
// goes to day 1's first minute.
void DataWieczoru::teraz()
{
    const KalendarzWieczoru &k = wieczor.wartosc().kalendarz;
    const PolaCzasu p = k.pola_teraz(zegar_);
    const int minuty = p.dzien < 1 ? 0 : czas_w_minutach(p.dzien, p.godzina, p.minuta);
    ustaw_czas(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min, minuty);
}
