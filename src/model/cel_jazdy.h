#ifndef WYLICZAK_MODEL_CEL_JAZDY_H
#define WYLICZAK_MODEL_CEL_JAZDY_H

// The drinking allowance aimed at driving: how much of one drink can still
// be drunk and every minute from the chosen one on be below the driving
// limit. The trials are runs of the evening with portions added, handed to
// the search by whoever holds the evening; the rules are those of the sober
// aim: whole portions one by one, then the largest quarter on top, never to
// the life-threatening level, within the drink list's limit.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "model/cofanie.h"
#include "model/ile_mozna_wypic.h"
#include "model/odpowiedz.h"
#include "model/symulacja.h"
#include "model/wykres.h"

// What the allowance aims at.
enum class CelPicia
{
    trzezwosc,  // sober by the chosen minute, as it always was
    jazda,      // below the driving limit from the chosen minute on
};

// The aim as its box offers it: "Chcę być trzeźwy" ("trzeźwa" for a
// woman), "Chcę móc prowadzić".
QString nazwa_celu(CelPicia cel, bool kobieta = false);
// The aim in a file: "trzezwosc" or "jazda"; nothing for any other word.
QString klucz_celu(CelPicia cel);
std::optional<CelPicia> cel_z_klucza(const QString &klucz);

// Whether a trial's curve meets the aim at minute `cel`. Sober: as the sober
// aim judges its runs, by the end of the run. Driving: every minute from
// `cel` on is below `limit` by the table's rule (a minute at the limit is
// red, so it counts as above), and the run got to its end. With no alcohol
// permitted only a sober drinker may drive, so the driving aim is the sober
// one and judged as that is.
bool cel_osiagniety(const Krzywa &krzywa, CelPicia cel, int minuta_celu, double limit);

// What a trial's curve showed, as the sober aim's trials tell it: the aim
// met in time, and the peak below the life-threatening level.
OcenaProby ocen_krzywa(const Krzywa &krzywa, CelPicia cel, int minuta_celu, double limit, double smiertelne);

// The portions of the trial with `cwiartki` quarter portions of the
// question's drink: the whole ones first, each one drinking time (and a
// small glass's pause) after the one before, then the rest as one portion
// of that many quarters, truncated to whole ml, as the sober aim adds them.
std::vector<ZapisNapoju> porcje_proby(const PytanieOIlosc &pytanie, int cwiartki);

// The start and end of a run of these drinks, as the sober aim's trials set
// them from the body's parameters: from the earliest start to the latest end
// of absorption, with the time bound that follows from it.
ParametrySymulacji parametry_proby(const ParametrySymulacji &cialo, const std::vector<ZapisNapoju> &lista);

// The evening's curve with these portions after the drinks so far
// (`pytanie.wypite`), every minute of it, as `krzywa_stezenia` gives it.
using PrzebiegProby = std::function<Krzywa(const std::vector<ZapisNapoju> &porcje)>;

// The search. More portions never get below the limit earlier nor lower the
// peak, so the first whole portion that fails ends it, and the quarters are
// tried from three down to one on top. The answer's portions are those of
// the trial found. With the sober aim and the evening's own runs it answers
// as `ile_mozna_wypic`.
OdpowiedzOIlosc ile_mozna_wypic_do_celu(const PytanieOIlosc &pytanie, CelPicia cel, double limit,
                                        const PrzebiegProby &przebieg);
// The same search, followed from another thread as the sober aim's can be:
// it counts its trials and gives up before the next one once asked to; no
// answer when it was stopped.
std::optional<OdpowiedzOIlosc> ile_mozna_wypic_do_celu(const PytanieOIlosc &pytanie, CelPicia cel,
                                                       double limit, const PrzebiegProby &przebieg,
                                                       SledzenieSzukania &sledzenie);

// The trial of the evening itself: the drinks so far and these portions,
// run every minute from the start of their own party to its end.
Krzywa krzywa_proby(const PytanieOIlosc &pytanie, const std::vector<ZapisNapoju> &porcje);

// The one-sentence answer of the driving aim, as rich text for the results
// view: the sober aim's sentence, saying the aim it answers.
QString zdanie_odpowiedzi_do_jazdy(const Odpowiedz &odpowiedz, double limit);

#endif
