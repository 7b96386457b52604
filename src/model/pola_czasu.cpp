/*
 * Converts form fields to minutes counted from the first midnight and back, limiting the range
 * only on the way back.
 */
#include "model/pola_czasu.h"

int czas_w_minutach(int dzien, int godzina, int minuta)
{
    // Days count from 1: day 2, 1:05 gives 2880 + 60 + 5 - 1440 = 1505.
    return dzien * minut_w_dobie + godzina * 60 + minuta - minut_w_dobie;
}

PolaCzasu rozloz_minuty(int minuty, int ostatni_dzien)
{
    const int ostatnia_minuta = ostatni_dzien * minut_w_dobie - 1;
    if (minuty > ostatnia_minuta)
        minuty = ostatnia_minuta;
    else if (minuty < 0)
        minuty = 0;

    const int d = minuty / minut_w_dobie;
    const int h = (minuty - minut_w_dobie * d) / 60;
    return {d + 1, h, minuty - minut_w_dobie * d - 60 * h};
}

int minuta_pol(float minuty)
{
    // Written as a negation so that NaN also gives 0.
    if (!(minuty > 0))
        return 0;
    if (minuty > ostatnia_minuta_pol)
        return ostatnia_minuta_pol;
    return static_cast<int>(minuty);
}
