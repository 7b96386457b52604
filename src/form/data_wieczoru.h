#ifndef WYLICZAK_DATA_WIECZORU_H
#define WYLICZAK_DATA_WIECZORU_H

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "model/kalendarz.h"

class ObserwowanyWieczor;
class StraznikPol;
class Ui_Form;

// The evening on the calendar as the form shows it: the date of day 1 in
// its date field, the "Teraz" button by the drink's start fields, and the
// real minute of the time those fields show. The date belongs to the
// evening (Wieczor::kalendarz), so the evening file and undo keep it; the
// field follows each change the evening tells of. A first drink of an
// evening without a date gives it one from the clock; the user may set
// another at will, or none ("bez daty", the field's lowest date): an
// evening of day numbers only, and new evenings after it too, until the
// user picks a date again. The clock is the system's unless a test sets
// its own.
class DataWieczoru : public QObject
{
    Q_OBJECT

public:
    // A change of the date typed into the field goes through `zmiana`,
    // which makes it one step of the evening (an undo step) and tells of it.
    using Zmiana = std::function<void(const std::function<void()> &)>;
    DataWieczoru(QObject *rodzic, Ui_Form &ui, ObserwowanyWieczor &wieczor, StraznikPol &straznik,
                 Zmiana zmiana);

    void ustaw_zegar(Zegar zegar) { zegar_ = std::move(zegar); }
    const Zegar &zegar() const { return zegar_; }

    // The real minute of the start fields on the evening's calendar; for an
    // evening without a date yet, on the date its first drink would give
    // it. Nothing for a clock time the clocks skip, which the panel then
    // says. `uwaga` gets a note for a time the clocks show twice, of which
    // the first is taken.
    std::optional<int> minuta_startu(QString *uwaga = nullptr) const;

    // Before the first drink of an evening without a date goes onto the
    // list: day 1 becomes today, or yesterday for a drink typed after
    // midnight for the evening before.
    void przed_pierwszym_napojem();

    // "Kasuj": a new evening, without a date until its first drink.
    void nowy_wieczor();

    // The time fields' minute that shows a real minute of the evening.
    int minuta_pol(int minuta) const;

private:
    void pokaz_date();
    void zmieniono_date();
    void teraz();
    KalendarzWieczoru kalendarz_startu() const;

    Ui_Form &ui;
    ObserwowanyWieczor &wieczor;
    StraznikPol &straznik;
    Zmiana zmiana;
    Zegar zegar_ = czas_systemowy;
    bool bez_daty_z_wyboru = false;  // the user chose day numbers only
};

#endif
