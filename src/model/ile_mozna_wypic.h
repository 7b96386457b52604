#ifndef WYLICZAK_ILE_MOZNA_WYPIC_H
#define WYLICZAK_ILE_MOZNA_WYPIC_H

// The rules of the drinking allowance: whole portions are added one by one,
// then the largest quarter on top, while each trial still fits.

// The shortest span from the start to the sober-by time that is answered.
constexpr int najkrotsze_picie = 240;

// A trial fits when the drinker is sober by the target minute. The end minute
// is truncated and compared as a double, so a run that gave up at its horizon
// (any huge value) simply does not fit.
bool miesci_sie(float koniec, int cel);

// A trial is safe while its highest concentration stays below the
// life-threatening level, the level from which the table sets rows in bold.
bool ponizej_zagrozenia(float szczyt, double smiertelne);

// What a trial showed: sober in time and below the life-threatening level.
struct OcenaProby
{
    bool w_czasie = false;
    bool bezpieczna = false;
    bool pasuje() const { return w_czasie && bezpieczna; }
    // Only the level stood in the way: the time would have allowed it.
    bool tylko_zagrozenie() const { return w_czasie && !bezpieczna; }
};
OcenaProby ocen_probe(float koniec, int cel, float szczyt, double smiertelne);

#endif
