#ifndef WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H
#define WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H

#include <QObject>

#include <optional>

#include "model/pasek_odpowiedzi.h"

class QFont;
class QLabel;
struct Krzywa;

// The answer strip above the results pages: when the drinker may drive and
// when they are sober, in the colour of the table's row of the peak.
class PasekOdpowiedziWynikow : public QObject
{
    Q_OBJECT

public:
    PasekOdpowiedziWynikow(QLabel *etykieta, QObject *parent);

    // The times are those of the evening's wall clock, with its dates.
    void pokaz(const Krzywa &krzywa, double limit, const QString &czyj_limit, double smiertelne, bool kobieta,
               const KalendarzWieczoru &kalendarz = KalendarzWieczoru());
    void wyczysc();
    // The results font, a size larger than the table's.
    void ustaw_czcionke(const QFont &font);

    // The answer shown, none before a run or after the list was emptied.
    const std::optional<PasekOdpowiedzi> &pokazany() const { return pasek; }

private:
    QLabel *etykieta;
    std::optional<PasekOdpowiedzi> pasek;
};

#endif
