#ifndef WYLICZAK_PROPOZYCJA_CELU_H
#define WYLICZAK_PROPOZYCJA_CELU_H

#include <QObject>
#include <functional>
#include <vector>

#include "model/napoj.h"

class ObserwowanyWieczor;
class QSpinBox;

// Keeps the allowance's sober-by time ahead of the evening: whenever the
// evening's drinks change and the time its fields show no longer lies after
// the last drink's start, they show the next morning instead. A time that
// still lies after it is the user's and stays as it is. `wypite` tells how
// many of the first drinks are the evening's drunk ones: the allowance's
// planned portions after them are not.
class PropozycjaCelu : public QObject
{
    Q_OBJECT

public:
    PropozycjaCelu(ObserwowanyWieczor *wieczor, std::function<int()> wypite, QSpinBox *dzien,
                   QSpinBox *godzina, QSpinBox *minuta, QObject *rodzic);

private:
    void wieczor_zmieniony();

    ObserwowanyWieczor *wieczor;
    std::function<int()> wypite;
    QSpinBox *dzien;
    QSpinBox *godzina;
    QSpinBox *minuta;
    // The drinks as the last change left them: a change of anything else
    // (the drinker, a run) leaves the time alone.
    std::vector<ZapisNapoju> znane;
};

#endif
