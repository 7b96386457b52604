#include "model/ile_mozna_wypic.h"

#include <cmath>

bool miesci_sie(float koniec, int cel)
{
    return std::trunc(static_cast<double>(koniec)) <= cel;
}
