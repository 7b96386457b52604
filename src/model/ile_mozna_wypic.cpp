#include "model/ile_mozna_wypic.h"

#include <cmath>

#include "model/raport.h"

bool miesci_sie(float koniec, int cel)
{
    return std::trunc(static_cast<double>(koniec)) <= cel;
}

bool ponizej_zagrozenia(float szczyt, double smiertelne)
{
    return !zagraza_zyciu(szczyt, smiertelne);
}

OcenaProby ocen_probe(float koniec, int cel, float szczyt, double smiertelne)
{
    OcenaProby ocena;
    ocena.w_czasie = miesci_sie(koniec, cel);
    ocena.bezpieczna = ponizej_zagrozenia(szczyt, smiertelne);
    return ocena;
}
