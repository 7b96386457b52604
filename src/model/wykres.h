#ifndef WYLICZAK_WYKRES_H
#define WYLICZAK_WYKRES_H

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "model/kalendarz.h"
#include "model/symulacja.h"

struct ZapisNapoju;

// The concentration of one run at every minute, from the start of the party
// until the first minute after the end of absorption with no alcohol left.
struct Krzywa
{
    float poczatek = 0;           // minute of the first value
    std::vector<float> stezenie;  // ‰ at minute poczatek + i, as the table gets it
    bool przerwana = false;       // the run reached its time bound still drinking or not sober

    // First minute past the last value.
    double koniec() const { return double(poczatek) + double(stezenie.size()); }
    // The value at a minute of the party; 0 outside the run.
    float w_minucie(double minuta) const;
};

// The same engine as the table, with a row at every minute.
Krzywa krzywa_stezenia(const ZapisNapoju *lista, int liczba, ParametrySymulacji parametry);

// How much one person differs from another drinking the same: body water by
// this share, and the elimination rate (‰ per hour of the constant model, the
// whole elimination of the variable one) by that one.
constexpr double rozrzut_wody = 0.10;
constexpr double rozrzut_usuwania = 0.25;

// Another person: body water times `woda`, elimination times `usuwanie`. The
// constant model's rate in grams per hour follows the body water as well,
// since the rate per mille per hour is what differs between people.
ParametrySymulacji inna_osoba(const ParametrySymulacji &parametry, double woda, double usuwanie);

// The curve of the party and of the two people at the edges of the range:
// `dolna` with more body water and a faster elimination, `gorna` with less
// water and a slower one.
struct PrzebiegiWykresu
{
    Krzywa srodek;
    Krzywa dolna;
    Krzywa gorna;
};
PrzebiegiWykresu przebiegi_wykresu(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &parametry);
// The same around a curve of the party already run: the edges alone.
PrzebiegiWykresu przebiegi_wykresu(const ZapisNapoju *lista, int liczba, const ParametrySymulacji &parametry,
                                   Krzywa srodek);

// When the concentration gets back to a threshold for good.
struct Zejscie
{
    bool powyzej = false;     // the curve was above the threshold at some minute
    std::optional<float> od;  // first minute from which it stays at or below it;
                              // none when it is still above where the run ends
};
Zejscie zejscie_do(const Krzywa &krzywa, double prog);
// The same for the driving limit by the table's rule: a minute right at the
// limit is red in the table, so it counts as above.
Zejscie zejscie_ponizej_limitu(const Krzywa &krzywa, double limit);

struct Szczyt
{
    float stezenie = 0;
    float minuta = 0;  // the first minute whose value, printed as the table does, is the highest
};
Szczyt szczyt(const Krzywa &krzywa);

// Grams of pure alcohol in the drinks of the list.
double gramy_w_napojach(const ZapisNapoju *lista, int liczba);

// Everything the summary above the chart says.
struct DanePodsumowania
{
    const PrzebiegiWykresu *przebiegi = nullptr;
    double limit = 0.2;               // permitted for drivers, ‰
    bool prog_nietrzezwosci = false;  // also the 0.5 ‰ threshold (Polish law)
    double smiertelne = 4;            // life-threatening level, ‰
    double gramy = 0;                 // pure alcohol drunk
    bool rozrzut = true;              // with the range between people in brackets
    bool kobieta = false;             // the words agree with the drinker's sex
    QString kolor_ostrzezenia = QStringLiteral("red");
    // Whose limit it is ("Niemcy, młody lub początkujący kierowca"), empty
    // for a limit typed by hand; and what the country punishes below it.
    QString czyj_limit;
    QString przy_objawach;
    // The evening's calendar, whose wall clock and dates the times name.
    KalendarzWieczoru kalendarz;
};

// "limit 0.0 ‰ (Niemcy, młody lub początkujący kierowca)", or for a limit
// typed by hand "limit 0.7 ‰".
QString podpis_limitu(double limit, const QString &czyj);

// Threshold of "stan nietrzeźwości" in Polish law, ‰.
constexpr double prog_nietrzezwosci = 0.5;
// Polish law equates 0.5 ‰ in the blood with 0.25 mg per dm³ of breath.
constexpr double wydech_na_promil = 0.5;
// Grams of pure alcohol in one standard portion.
constexpr double gramy_porcji_standardowej = 10;

QString podsumowanie_html(const DanePodsumowania &dane);

// "Czysty alkohol: 90.9 g (ok. 9 porcji standardowych po 10 g)" without
// the breath: the grams with one decimal and the portions rounded.
QString gramy_i_porcje(double gramy);

// "dzień 2, 04:10"; on a calendar with a date, "sobota, 2 stycznia, 04:10"
// of its wall clock, which on a night the clocks change shows the hour the
// clock shows.
QString dzien_i_godzina(float minuta);
QString dzien_i_godzina(float minuta, const KalendarzWieczoru &kalendarz);
// The same after "od": "dnia 2, 04:10"; with a date as above.
QString dnia_i_godziny(float minuta);
QString dnia_i_godziny(float minuta, const KalendarzWieczoru &kalendarz);

// At most two points per pixel column over [od, do_): the lowest and the
// highest value of each column in the order of their minutes, so no peak or
// dip is lost. Minutes outside the curve count as 0.
std::vector<QPointF> punkty_kolumn(const Krzywa &krzywa, double od, double do_, int kolumny);

// The edges of the band drawn around the curve, minute by minute over the
// longest of the three runs: never inside the curve itself.
struct Pas
{
    Krzywa dolna;
    Krzywa gorna;
};
Pas pas_rozrzutu(const PrzebiegiWykresu &przebiegi);

// Grid of the time axis: the minutes and labels of the ticks over [od, do_]
// for an axis `szerokosc` pixels wide, a label taking about `na_etykiete`.
// A tick at midnight is labelled "Dzień N", the others "hh:mm". With a
// calendar's date the ticks stand at whole hours of its wall clock (an hour
// the clocks skip has none, one they repeat has its first), and a midnight
// is named by its weekday and date, "sobota, 2 stycznia".
struct Podzialka
{
    double minuta;
    QString etykieta;
};
// Ticks are whole hours or whole days apart.
std::vector<Podzialka> podzialki_czasu(double od, double do_, int szerokosc, int na_etykiete,
                                       const KalendarzWieczoru &kalendarz = KalendarzWieczoru());

// Grid of the concentration axis from 0: a round step (1, 2, 2.5 or 5 times
// a power of ten, no 2.5 from 1 ‰ on) with at least `najwyzej` under the top
// tick, at most as many ticks as fit into `wysokosc` pixels with `na_etykiete`
// pixels for each (and no more steps than `najwiecej_podzialek_stezenia`),
// and labels that print each tick's exact value with the step's decimals
// ("0.25", "0.50").
constexpr int najwiecej_podzialek_stezenia = 12;
struct PodzialkaStezenia
{
    double krok = 1;
    double gora = 1;  // the top tick, a whole number of steps
    std::vector<Podzialka> podzialki;
};
PodzialkaStezenia podzialka_stezenia(double najwyzej, int wysokosc, int na_etykiete);

// A label of a line across the plot area: horizontal at the pixel row
// `polozenie`, or vertical at the pixel column.
struct EtykietaLinii
{
    QSizeF rozmiar;
    double polozenie = 0;
    bool pionowa = false;
};

// Rectangles of the labels in the plot area `obszar` (pixels, y downwards),
// each beside its own line: above or below a horizontal one, left or right
// of a vertical one, a few pixels off it. No two of them meet, and none
// meets any of the polylines `przeszkody` (the curve, the band's top edge,
// the lines themselves). A horizontal line's label goes as far right as it
// can, where the curve is usually low; a vertical one's as high as it can.
// A label with no free place gets an empty rectangle: it is not drawn
// rather than drawn over something else.
std::vector<QRectF> rozmiesc_etykiety(const QRectF &obszar, const std::vector<EtykietaLinii> &etykiety,
                                      const std::vector<std::vector<QPointF>> &przeszkody);

// Whether a polyline meets a rectangle (pixels).
bool linia_przecina(const std::vector<QPointF> &linia, const QRectF &prostokat);

// Who and what the results are about, for a printout to stand on its own.
struct OpisNapoju
{
    int ilosc = 0;         // ml
    double zawartosc = 0;  // % by volume
    float poczatek = 0;    // minute of the party
    int dl_picia = 1;      // minutes
};
struct OpisImprezy
{
    bool kobieta = false;
    int waga = 0;    // kg
    int wzrost = 0;  // cm
    bool bmi = true;
    bool stala_szybkosc = true;
    double promile_na_godzine = 0.12;  // constant model
    double gramy_na_godzine = 10;      // greatest rate of the variable model
    QString kraj;
    double limit = 0.2;
    std::vector<OpisNapoju> napoje;
    KalendarzWieczoru kalendarz;  // the drinks' times on its wall clock, with dates
    // The allowance's planned portions, in their section after the drinks.
    std::vector<OpisNapoju> planowane;
};
// The drinks drunk are listed as "Napoje (n):", the planned portions after
// them in a section of their own (plan_porcji.h).
QString opis_imprezy_html(const OpisImprezy &opis);

#endif
