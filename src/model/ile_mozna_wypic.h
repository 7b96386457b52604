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

#endif
