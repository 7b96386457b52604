#include "model/wyglad.h"

#include <cmath>

int szerokosc_dla_czcionki(int bazowa, double znak, double znak_domyslny)
{
    if (!(znak_domyslny > 0.0) || !(znak > znak_domyslny))
        return bazowa;
    // Rounded up, so a grown width is never a pixel short of the proportion.
    return static_cast<int>(std::ceil(bazowa * (znak / znak_domyslny)));
}
