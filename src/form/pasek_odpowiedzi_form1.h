#ifndef WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H
#define WYLICZAK_PASEK_ODPOWIEDZI_FORM1_H

#include <QObject>

#include <optional>

#include "model/pasek_odpowiedzi.h"

class QFont;
class QLabel;
struct Krzywa;

// The answer strip above the results pages: when the drinker may drive and
// when they are sober, in the colour of the table's row of the peak, each
// line shortened where the strip is too narrow for it (the whole answer
// then in its tooltip). With it, the legend of the table's colours for the
// limits of the same run, over the table.
class PasekOdpowiedziWynikow : public QObject
{
    Q_OBJECT

public:
    PasekOdpowiedziWynikow(QLabel *etykieta, QLabel *legenda, QObject *parent);

    void pokaz(const Krzywa &krzywa, double limit, const QString &czyj_limit, double smiertelne,
               bool kobieta);
    void wyczysc();
    // The results font: the strip's a point larger than the table's, the
    // legend's as the table's.
    void ustaw_czcionke(const QFont &font);

    // The answer shown, none before a run or after the list was emptied.
    const std::optional<PasekOdpowiedzi> &pokazany() const { return pasek; }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    // The answer's lines, as long as the strip's width holds them.
    void uloz();

    QLabel *etykieta;
    QLabel *legenda;
    std::optional<PasekOdpowiedzi> pasek;
};

#endif
