#include "model/presety.h"

#include "model/napoj.h"

// The limits for experienced drivers of ordinary cars. An entry is never
// looser than the law in force: a row shown below it would be an offence.
const Kraj limity_krajow[liczba_krajow] = {
    {u"Własna wartość", 0.0f},
    {u"Albania", 0.0f},
    {u"Andora", 0.5f},
    {u"Austria", 0.5f},
    {u"Belgia", 0.5f},
    {u"Białoruś", 0.0f},
    {u"Bośnia i Hercegowina", 0.3f},
    {u"Bułgaria", 0.5f},
    {u"Chorwacja", 0.0f},
    {u"Czechy", 0.0f},
    {u"Dania", 0.5f},
    {u"Estonia", 0.0f},
    {u"Finlandia", 0.5f},
    {u"Francja", 0.5f},
    {u"Grecja", 0.5f},
    {u"Hiszpania", 0.5f},
    {u"Holandia", 0.5f},
    {u"Irlandia", 0.5f},
    {u"Islandia", 0.2f},
    {u"Jugosławia", 0.2f},
    {u"Litwa", 0.0f},
    {u"Luksemburg", 0.5f},
    {u"Łotwa", 0.5f},
    {u"Macedonia", 0.5f},
    {u"Malta", 0.5f},
    {u"Niemcy", 0.5f},
    {u"Norwegia", 0.2f},
    {u"Polska", 0.2f},
    {u"Portugalia", 0.5f},
    {u"Rosja", 0.0f},
    {u"Rumunia", 0.0f},
    {u"Słowacja", 0.0f},
    {u"Słowenia", 0.5f},
    {u"Szwajcaria", 0.5f},
    {u"Szwecja", 0.2f},
    {u"Turcja", 0.5f},
    {u"Węgry", 0.0f},
    {u"Wielka Brytania", 0.0f},
    {u"Włochy", 0.5f},
};

namespace {

constexpr int piwo = 6;
constexpr int wino = 12;
constexpr int wodka = 40;

const Opakowanie opakowania[] = {
    {330, piwo},   // Własna wartość
    {330, piwo},   // Małe piwo 0,33 l
    {500, piwo},   // Duże piwo 0,5 l
    {660, piwo},   // Wielkie piwo 660 ml
    {100, wino},   // Kieliszek wina 100 ml
    {700, wino},   // Butelka wina 700 ml
    {750, wino},   // Butelka wina 750 ml
    {1000, wino},  // Butelka wina 1 l
    {25, wodka},   // Kieliszek wódki 25 ml
    {50, wodka},   // Kieliszek wódki 50 ml
    {100, wodka},  // "Setka wódki" 100 ml
    {200, wodka},  // "Ćwiartka" wódki 200 ml
    {500, wodka},  // "Połówka" wódki 500 ml
    {700, wodka},  // "Krowa" wódki 700 ml
};
constexpr Opakowanie nieznane_opakowanie = {500, piwo};

const double zawartosci_napojow[] = {
    5.0,   // Własna wartość
    5.0,   // Carlsberg
    7.0,   // Dębowe mocne
    6.0,   // Harnaś
    5.0,   // Heineken
    0.5,   // Karmi
    5.2,   // Lech
    5.5,   // Okocim palone
    4.4,   // Pilsner
    4.5,   // Redds
    6.7,   // Specjal czerwony
    6.0,   // Specjal czarny
    6.0,   // Tatra jasne pełne
    7.0,   // Tatra mocne
    5.6,   // Tyskie
    5.7,   // Warka
    7.0,   // Warka strong
    6.6,   // Zlaty Hrad
    6.0,   // Żubr
    5.6,   // Żywiec
    9.5,   // Żywiec porter
    12.0,  // Przeciętne wino
    40.0,  // Przeciętna wódka
};
constexpr double nieznany_napoj = 5.6;

const CzasWchlaniania stany_zoladka[] = {
    {0, 45},  // Na pusty żołądek
    {1, 20},  // Lekko najedzony
    {2, 0},   // Najedzony
};

template <typename T, int N>
constexpr int rozmiar(const T (&)[N])
{
    return N;
}

}  // namespace

Opakowanie opakowanie(int indeks)
{
    if (indeks < 0 || indeks >= rozmiar(opakowania))
        return nieznane_opakowanie;
    return opakowania[indeks];
}

double zawartosc_napoju(int indeks)
{
    if (indeks < 0 || indeks >= rozmiar(zawartosci_napojow))
        return nieznany_napoj;
    return zawartosci_napojow[indeks];
}

std::optional<float> limit_kraju(int indeks)
{
    if (indeks < 0 || indeks >= liczba_krajow)
        return std::nullopt;
    return limity_krajow[indeks].limit;
}

std::optional<CzasWchlaniania> czas_wchlaniania_zoladka(int indeks)
{
    // Item 0 is the user's own value; the states follow it.
    const int stan = indeks - 1;
    if (stan < 0 || stan >= rozmiar(stany_zoladka))
        return std::nullopt;
    return stany_zoladka[stan];
}

int proponowany_czas_picia(int objetosc)
{
    return objetosc > najwiekszy_kieliszek ? 45 : 1;
}

std::optional<PoprawkaZawartosci> poprawka_zawartosci(int typowa_zawartosc, double zawartosc)
{
    if (typowa_zawartosc == piwo && zawartosc > 10)
        return PoprawkaZawartosci{6.0, pozycja_wlasna};
    if (typowa_zawartosc == wino && (zawartosc > 20 || zawartosc < 10))
        return PoprawkaZawartosci{12.0, pozycja_przecietne_wino};
    if (typowa_zawartosc == wodka && zawartosc < 30)
        return PoprawkaZawartosci{40.0, pozycja_przecietna_wodka};
    return std::nullopt;
}
