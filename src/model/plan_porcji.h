#ifndef WYLICZAK_MODEL_PLAN_PORCJI_H
#define WYLICZAK_MODEL_PLAN_PORCJI_H

// Texts of the portions an allowance answer plans: the log's line of each,
// when each is to be started, and their part of the printout. Pure texts,
// no widgets.

#include <QString>

#include <vector>

#include "model/cofanie.h"
#include "model/kalendarz.h"
#include "model/wykres.h"

// Every time here is on the evening's wall clock, as the answer strip's are:
// a default calendar is the plain arithmetic of the table.

// The log's line of planned portion `numer` of `liczba`:
// "<b>Plan: porcja 1 z 2</b> – 150 ml 12 %, dzień 1, 22:11", the content
// with 6 significant digits as the line of an added drink has it.
QString wpis_planu(int numer, int liczba, const ZapisNapoju &porcja,
                   const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// When the portions starting at these minutes are to be started, after a
// verb such as "zaczynaj": "o 22:11", "o 22:11 i 22:56", "o 22:11, 22:56 i
// 23:41"; a time on another day than the one before it says its day
// ("o 23:41 i 00:26 (dzień 2)"), and one the clocks went back before says
// so ("o 02:45 i 02:30 (po cofnięciu zegarów)"). More than four give the pace of the first
// two, the first and the last: "co 45 min: pierwszą o 22:11, ostatnią o
// 01:56". Empty for no portion.
constexpr int najwiecej_godzin_planu = 4;
QString terminy_porcji(const std::vector<float> &poczatki,
                       const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// The sentence after the answer: "Zacznij ją o 22:11." for one portion,
// "Porcje zaczynaj o 22:11 i 22:56." for more. Empty for no portion.
QString zdanie_terminow(const std::vector<float> &poczatki,
                        const KalendarzWieczoru &kalendarz = KalendarzWieczoru());
// The same for the planned portions themselves.
QString zdanie_terminow(const std::vector<ZapisNapoju> &porcje,
                        const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// Title of the printout's section of the planned portions.
QString tytul_planowanych_porcji();

// That section, in the look of the drinks in the description of the party:
// "<b>Planowane porcje (2):</b>" and a numbered line of each. Empty for no
// portion.
QString planowane_porcje_html(const std::vector<OpisNapoju> &porcje,
                              const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// Tooltip of a planned portion's row in the drink table.
QString podpowiedz_planu();

#endif
