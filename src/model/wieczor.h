#ifndef WYLICZAK_WIECZOR_H
#define WYLICZAK_WIECZOR_H

#include <QObject>

#include <vector>

#include "model/cofanie.h"
#include "model/kalendarz.h"
#include "model/napoj.h"
#include "model/symulacja.h"
#include "model/wykres.h"

// The evening the model calculates: the drinks of the list, the drinker as
// the last calculation read them from the form, and the elimination model. It
// owns all of it by value and answers the party's start and end, so a copy of
// it is a whole evening that any run can take.
class Wieczor
{
public:
    const std::vector<ZapisNapoju> &napoje() const { return lista; }
    int liczba_napojow() const { return int(lista.size()); }
    bool pelna() const { return liczba_napojow() >= maks_napojow; }

    // A drink after the others; nothing when the list is full. It is drunk,
    // not planned: an add with a plan at the end is the caller's to drop it
    // first, or to count the drink into the plan.
    bool dodaj(const ZapisNapoju &napoj);
    // The first `zostaje` drinks stay, and of the plan what is among them.
    // Once the last drink is gone the party starts at 0 again; a list that
    // was empty keeps its start.
    void obetnij(int zostaje);
    void wyczysc();

    // The allowance's plan: the last `porcje_planu()` drinks are portions
    // an answer planned, not drinks drunk. Set to at most the whole list.
    int porcje_planu() const { return plan; }
    void ustaw_plan(int porcje);
    int liczba_wypitych() const { return liczba_napojow() - plan; }
    bool w_planie(int k) const { return k >= liczba_wypitych() && k < liczba_napojow(); }

    // The start of the party: the earliest drink's start, or with no drink
    // the start the evening was given (0 once its drinks are gone).
    float poczatek() const;
    // The end of the party's absorption: the latest drink's, 0 with none.
    float koniec() const;
    // The start of the party while there is no drink: the one the settings
    // file holds, or the first portion of an answer that found none.
    void ustaw_poczatek_bez_napojow(float minuta);

    // 't' while the list is built drink by drink.
    char napoje_dodane = nie;

    // The list for undo and the evening file, and back.
    ZapisListy zapis() const;
    void przywroc(const ZapisListy &zapis);

    // The drinker and the model, as the last calculation set them.
    char plec = 0;                // 'm' or 'k', 0 before any calculation
    float masa_wody = 0;          // kg of body water
    float szybkosc_usuwania = 0;  // g per hour, constant model
    bool stala_szybkosc = true;   // constant or variable elimination
    double maks_g_na_godz = 10;   // greatest rate of the variable model, g per hour

    // The evening on the calendar: the date of day 1 and the time zone of its
    // clock. Without a date, day d, hh:mm is the plain arithmetic of the time
    // fields.
    KalendarzWieczoru kalendarz;

    // A run of this evening with a row every `co_ile` minutes, to the end
    // `koniec` (the party's own end unless a table needs it further).
    ParametrySymulacji parametry(int co_ile) const;
    ParametrySymulacji parametry(int co_ile, float koniec) const;

private:
    std::vector<ZapisNapoju> lista;
    float poczatek_bez_napojow = 0;
    int plan = 0;
};

// The evening that the dialog edits, which its drink table and the evening
// file follow: whoever changes it tells them with `powiadom` once the change
// is whole.

class ObserwowanyWieczor : public QObject
{
    Q_OBJECT

public:
    explicit ObserwowanyWieczor(QObject *rodzic = nullptr) : QObject(rodzic) {}

    const Wieczor &wartosc() const { return w; }
    Wieczor &edytuj() { return w; }
    void powiadom() { emit zmieniony(); }

signals:
    void zmieniony();

private:
    Wieczor w;
};

// What one run of an evening gives: where it stopped, the alcohol left, the
// peak, and its rows when it wrote them.
struct WierszPrzebiegu
{
    float czas;
    float gramy;
    float stezenie;
};

struct WynikPrzebiegu
{
    WynikSymulacji symulacja{};
    ParametrySymulacji parametry;
    std::vector<WierszPrzebiegu> wiersze;
    // The day of the last day heading of its table, 0 before a table.
    int ostatni_dzien = 0;
    // The chart's curve of the same run: every minute, as far as a run to
    // the evening's own end of absorption goes. Only from a writing run.
    Krzywa krzywa;
};

// Runs the evening with a row every `co_ile` minutes up to `maks_wierszy`
// rows (the run ends at the next row), to the end `koniec` of its absorption;
// with no rows wanted, silently, every minute. A writing run gives the
// chart's curve from the same minutes: the table and the curve each end
// where a run of their own would have ended. Takes nothing but its
// arguments, so runs of different evenings can be made in any order and give
// what each gives alone.
WynikPrzebiegu przebieg(const Wieczor &wieczor, int co_ile, float koniec, int maks_wierszy);

#endif
