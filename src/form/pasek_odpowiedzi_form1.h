#ifndef WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H
#define WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H

#include <QObject>

#include <optional>

#include "model/kalendarz.h"
#include "model/pasek_odpowiedzi.h"
#include "model/teraz.h"
#include "model/wykres.h"

class QDateTime;
class QFont;
class QLabel;

// The answer strip above the results pages: when the drinker may drive and
// when they are sober, in the colour of the table's row of the peak, each
// line of the answer shortened where the strip is too narrow for it (the
// whole answer then in its tooltip). An evening with a date is led by where
// the drinker is at the present minute, told anew by teraz() every minute.
class PasekOdpowiedziWynikow : public QObject
{
    Q_OBJECT

public:
    PasekOdpowiedziWynikow(QLabel *etykieta, QObject *parent);

    // The times are those of the evening's wall clock, with its dates.
    void pokaz(const Krzywa &krzywa, double limit, const QString &czyj_limit, double smiertelne, bool kobieta,
               const KalendarzWieczoru &kalendarz = KalendarzWieczoru());
    // The present moment: the line for it before the run's answer, read
    // off the run last shown. Nothing changes without a run or a date.
    void teraz(const QDateTime &chwila);
    void wyczysc();
    // The results font, a point larger than the table's.
    void ustaw_czcionke(const QFont &font);

    // The answer shown, none before a run or after the list was emptied.
    const std::optional<PasekOdpowiedzi> &pokazany() const { return pasek; }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void czytaj_teraz();
    // The answer's lines, as long as the strip's width holds them.
    void wyswietl();

    QLabel *etykieta;
    std::optional<PasekOdpowiedzi> pasek;
    // What the line of the present moment is read off.
    Krzywa krzywa;
    KalendarzWieczoru kalendarz;
    DaneTeraz dane_teraz;
    QDateTime chwila_teraz;
    QString teraz_;
    LinieTeraz linie_teraz_;  // the same in two lines, for a narrow strip
    EtapWieczoru etap = EtapWieczoru::przed;
};

#endif
