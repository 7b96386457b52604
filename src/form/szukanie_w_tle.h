#ifndef WYLICZAK_SZUKANIE_W_TLE_H
#define WYLICZAK_SZUKANIE_W_TLE_H

#include <functional>
#include <optional>
#include <vector>

#include "model/cel_jazdy.h"
#include "model/ile_mozna_wypic.h"

class QDialog;
class QProgressBar;
class QPushButton;
class QWidget;

// The allowance's search on a thread of its own, on the question's copy of
// the drinks, while the window goes on handling its events. A search that
// takes longer than a glance disables the given widgets and holds back the
// drink list's changes (through `wstrzymaj_zmiany`) until it ends, so nothing
// that the answer reads can change under it; the progress bar counts its
// trials and "Przerwij" stops it. Closing the window stops it too.
struct SzukanieWTle
{
    QDialog *okno = nullptr;
    QProgressBar *pasek = nullptr;
    QPushButton *przerwij = nullptr;
    std::vector<QWidget *> blokowane;
    std::function<void(bool)> wstrzymaj_zmiany;

    // The answer, or none when the user stopped the search.
    std::optional<OdpowiedzOIlosc> szukaj(const PytanieOIlosc &pytanie) const;
    // The same for an aim: sober by the question's minute, as above, or
    // below the driving limit `limit` from it on.
    std::optional<OdpowiedzOIlosc> szukaj(const PytanieOIlosc &pytanie, CelPicia cel, double limit) const;
};

#endif
