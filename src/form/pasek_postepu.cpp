#include "form/pasek_postepu.h"

#include <QCoreApplication>
#include <QProgressBar>

OdswiezaniePaska::OdswiezaniePaska(QProgressBar *pasek_, int odstep)
    : pasek(pasek_), odstep_ms(odstep), rysowanie(pasek_->updatesEnabled())
{
    zegar.start();
    pasek->setUpdatesEnabled(false);
}

OdswiezaniePaska::~OdswiezaniePaska()
{
    pasek->setUpdatesEnabled(rysowanie);
}

void OdswiezaniePaska::ustaw(int wartosc)
{
    pasek->setValue(wartosc);
    if (rysowanie && zegar.hasExpired(odstep_ms)) {
        pasek->setUpdatesEnabled(true);
        pasek->repaint();
        pasek->setUpdatesEnabled(false);
        zegar.restart();
    }
}

void OdswiezaniePaska::obsluz_zdarzenia()
{
    pasek->setUpdatesEnabled(rysowanie);
    QCoreApplication::processEvents();
    pasek->setUpdatesEnabled(false);
    zegar.restart();
}
