/*
 * Keeps the fixed tables behind the settings form and answers questions about them: driver alcohol
 * limits by country, package sizes, strengths of drinks and absorption times. The rows have no
 * identifiers, so a position in a table is the key that callers pass in, and inserting or moving a
 * row changes what a stored position means. A country's limit goes through limit_kierowcy, and the
 * hint, the symptom note and the HTML page all build their wording on it. The tables are constant
 * and the functions change no shared state, so calls may come in any order. Bad positions are
 * answered either with a default row or with an empty optional, depending on the function.
 */
#include "model/presety.h"

#include "model/napoj.h"

namespace {

// One bit for each kind of driver, so that a row can mark several of its three limits as doubtful
// at once. Albania has S | P | Z, while Łotwa has only P, so just its novice limit is doubtful.
// limit_niepewny builds its mask with the same shift; the two must change together.
constexpr unsigned S = 1u << int(Kierowca::zwykly);
constexpr unsigned P = 1u << int(Kierowca::poczatkujacy);
constexpr unsigned Z = 1u << int(Kierowca::zawodowy);

// An empty view, meaning that the row has no rule about symptoms. uwaga_przy_objawach and
// strona_limitow_html test for it with isEmpty.
constexpr QStringView bez_objawow;

}  // namespace

// Each row: the name, the limits for every driver, a novice and a
// professional, the doubtful ones, who counts as novice and as professional,
// what is punished below the limit and from which limit that matters, the
// sources, how far they agree and the number older settings files use.
// clang-format off
const Kraj limity_krajow[liczba_krajow] = {
    {u"Własna wartość", 0.0f, 0.0f, 0.0f, 0, {}, {}, bez_objawow, 0.0f, {}, Pewnosc::wysoka, 0},
    {u"Albania", 0.0f, 0.0f, 0.0f, S | P | Z, {}, {}, bez_objawow, 0.0f,
     u"kodeks drogowy według źródeł albańskich (0, kara od 0 do 0.3 g/l); inne podają 0.1 lub 0.5 ‰; "
     u"sprawdzone 2026-02",
     Pewnosc::niska, 1},
    {u"Andora", 0.5f, 0.5f, 0.2f, 0, {}, u"kierowcy zawodowi", bez_objawow, 0.0f,
     u"prasa andorska 2019-06 i 2025-12 (policja karze od 0.57 ‰ ze względu na błąd urządzeń)",
     Pewnosc::srednia, 2},
    {u"Austria", 0.5f, 0.1f, 0.1f, 0,
     u"prawo jazdy na próbę (3 lata od 2017 r.), L17 i A1 do 21 lat, AM do 20 lat, uczący się jeździć "
     u"i ich opiekunowie",
     u"kategorie C i D, przewóz dzieci do szkoły, taksówki", bez_objawow, 0.0f,
     u"StVO i BO 1994 §3; strona Komisji Europejskiej „Going abroad”", Pewnosc::wysoka, 3},
    {u"Belgia", 0.5f, 0.5f, 0.2f, 0, {},
     u"kierowcy ciężarówek i autobusów, taksówek z pasażerami (od 2015-01-01)", bez_objawow, 0.0f,
     u"przepisy z 2015 r. według belgijskich prawników i RTBF", Pewnosc::wysoka, 4},
    {u"Białoruś", 0.3f, 0.3f, 0.3f, 0, {}, {}, bez_objawow, 0.0f,
     u"uchwała Rady Ministrów nr 497/2011 (od 2011-08); prasa 2026-02", Pewnosc::srednia, 5},
    {u"Bośnia i Hercegowina", 0.3f, 0.0f, 0.0f, S | P,
     u"młodzi i nowi kierowcy (granica wieku lub stażu niepotwierdzona)",
     u"kategorie C, D i ich odmiany, transport publiczny, zawodowi kierowcy, instruktorzy i uczący się",
     bez_objawow, 0.0f, u"prawo o ruchu drogowym według prasy 2017 r.; jedno źródło podaje 0.5 ‰",
     Pewnosc::srednia, 6},
    {u"Bułgaria", 0.5f, 0.5f, 0.5f, 0, {}, {}, bez_objawow, 0.0f,
     u"ustawa o ruchu drogowym, art. 5 ust. 3 pkt 1 (brzmienie z 2017 r.); powyżej 1.2 ‰ przestępstwo",
     Pewnosc::srednia, 7},
    {u"Chorwacja", 0.5f, 0.0f, 0.0f, 0, u"każdy kierowca w wieku od 16 do 24 lat, bez względu na staż",
     u"kategorie C1–DE i H, instruktorzy, kategoria B w pracy (taksówki, karetki, auta firmowe)", bez_objawow,
     0.0f, u"ustawa o bezpieczeństwie ruchu według ETSC i prasy chorwackiej", Pewnosc::wysoka, 8},
    {u"Czarnogóra", 0.3f, 0.0f, 0.0f, P | Z, u"młodzi i początkujący kierowcy (zasady niepotwierdzone)",
     u"kierowcy zawodowi (niepotwierdzone)", bez_objawow, 0.0f,
     u"prawo o ruchu drogowym według prasy 2018–2026; limity kierowców młodych i zawodowych nie "
     u"zostały potwierdzone",
     Pewnosc::niska, 19},
    {u"Czechy", 0.0f, 0.0f, 0.0f, 0, {}, {}, bez_objawow, 0.0f,
     u"ustawa 361/2000 (zero tolerancji); powyżej 1 ‰ przestępstwo; prasa 2019-12", Pewnosc::wysoka, 9},
    {u"Dania", 0.5f, 0.2f, 0.5f, 0,
     u"kto ma prawo jazdy krócej niż 3 lata, w każdym wieku (od 2025-07-01)", {},
     u"kierowcę niezdolnego do bezpiecznej jazdy można skazać także poniżej limitu", 0.0f,
     u"Færdselsloven §53; prasa 2025 i 2026-01", Pewnosc::srednia, 10},
    {u"Estonia", 0.2f, 0.2f, 0.2f, 0, {}, {}, bez_objawow, 0.0f,
     u"Liiklusseadus §69 ust. 5 (poniżej 0.2 ‰ lub 0.1 mg/l); Maanteeamet 2018-05", Pewnosc::wysoka, 11},
    {u"Finlandia", 0.5f, 0.5f, 0.5f, 0, {}, {}, bez_objawow, 0.0f,
     u"strona Komisji Europejskiej „Going abroad” (0.22 mg/l dla wszystkich)", Pewnosc::wysoka, 12},
    {u"Francja", 0.5f, 0.2f, 0.2f, 0,
     u"prawo jazdy na próbę: 3 lata, po nauce jazdy z opiekunem (AAC) 2 lata",
     u"kierowcy autobusów i autokarów (pozostali zawodowi 0.5 ‰)", bez_objawow, 0.0f,
     u"Code de la route; strona Komisji Europejskiej „Going abroad”", Pewnosc::wysoka, 13},
    {u"Grecja", 0.5f, 0.2f, 0.2f, 0, u"kto ma prawo jazdy krócej niż 2 lata", u"kierowcy zawodowi",
     bez_objawow, 0.0f, u"nowy kodeks drogowy, ustawa 5209/2025; prasa 2025-12 i 2026-01", Pewnosc::srednia, 14},
    {u"Hiszpania", 0.5f, 0.3f, 0.3f, 0, u"kto ma prawo jazdy krócej niż 2 lata", u"kierowcy zawodowi",
     bez_objawow, 0.0f,
     u"Reglamento General de Circulación; DGT 2025-03 (projekt obniżenia do 0.2 ‰ jeszcze nie jest prawem)",
     Pewnosc::wysoka, 15},
    {u"Holandia", 0.5f, 0.2f, 0.5f, 0,
     u"przez 5 lat od pierwszego prawa jazdy wydanego od 2002-03-30; według części źródeł także "
     u"motorowerzyści do 24 lat",
     {}, bez_objawow, 0.0f, u"Wegenverkeerswet (dokumenty parlamentu 29844); boetes.nl", Pewnosc::wysoka, 16},
    {u"Irlandia", 0.5f, 0.2f, 0.2f, 0, u"uczący się jeździć i przez 2 lata po egzaminie",
     u"kierowcy autobusów, pojazdów ciężarowych i pojazdów przewozu osób", bez_objawow, 0.0f,
     u"Road Traffic Act 2010 (od 2011); prasa irlandzka 2018-10", Pewnosc::wysoka, 17},
    {u"Islandia", 0.2f, 0.2f, 0.2f, 0, {}, {}, bez_objawow, 0.0f,
     u"ustawa o ruchu drogowym 77/2019 (od 2020-01-01); według island.is kary grożą dopiero od 0.5 ‰",
     Pewnosc::srednia, 18},
    {u"Litwa", 0.4f, 0.0f, 0.0f, 0,
     u"kto ma prawo jazdy krócej niż 2 lata; także wszyscy jadący motorowerem, motocyklem, trójkołowcem "
     u"i czterokołowcem",
     u"pojazdy powyżej 3.5 t lub ponad 9 miejsc, taksówki, towary niebezpieczne", bez_objawow, 0.0f,
     u"kodeks wykroczeń w brzmieniu od 2015-01-01; aplikacja Komisji Europejskiej „Going abroad”",
     Pewnosc::wysoka, 20},
    {u"Luksemburg", 0.5f, 0.2f, 0.2f, 0,
     u"uczący się jeździć i ich opiekunowie, kierowcy w okresie próbnym, wszyscy poniżej 18 lat",
     u"taksówki, autobusy, ciężarówki, towary niebezpieczne, pojazdy uprzywilejowane, pomoc drogowa, "
     u"płatny przewóz osób, instruktorzy",
     bez_objawow, 0.0f, u"Code de la route; strona policji luksemburskiej", Pewnosc::wysoka, 21},
    {u"Łotwa", 0.5f, 0.2f, 0.2f, P, u"kierowcy o stażu do 2 lat",
     u"kierowcy autobusów (kategorie D) i tramwajów od 2016 r. (pozostali zawodowi 0.5 ‰)", bez_objawow, 0.0f,
     u"ustawa o ruchu drogowym według prasy łotewskiej; ETSC 2022 podaje dla początkujących 0.3 ‰",
     Pewnosc::srednia, 22},
    {u"Macedonia Północna", 0.1f, 0.0f, 0.0f, S | P, u"„kierowca początkujący” (definicja niejasna)",
     u"kategorie B+E, C, D i ich odmiany, transport publiczny", bez_objawow, 0.0f,
     u"ustawa o bezpieczeństwie ruchu według prasy macedońskiej: 0.5 ‰; niepotwierdzona wiadomość "
     u"o obniżeniu do 0.1 ‰",
     Pewnosc::srednia, 23},
    {u"Malta", 0.5f, 0.2f, 0.0f, 0, u"kto ma prawo jazdy krócej niż 2 lata",
     u"kierowcy autobusów i autokarów (pozostali zawodowi 0.2 ‰)", bez_objawow, 0.0f,
     u"reforma z lat 2017–2018 według ETSC i prasy maltańskiej", Pewnosc::srednia, 24},
    {u"Niemcy", 0.5f, 0.0f, 0.0f, 0, u"okres próbny (2 lata, może trwać do 4) lub wiek poniżej 21 lat",
     u"zawodowy przewóz osób (autobusy liniowe, taksówki, wynajem z kierowcą) i towary niebezpieczne; "
     u"kierowcy ciężarówek mają 0.5 ‰",
     u"już od 0.3 ‰ jazda z objawami upośledzenia lub zakończona kolizją jest przestępstwem", 0.3f,
     u"StVG §24a i §24c, StGB §316, BOKraft §8, GGVSEB §28", Pewnosc::wysoka, 25},
    {u"Norwegia", 0.2f, 0.2f, 0.2f, 0, {}, {}, bez_objawow, 0.0f,
     u"vegtrafikkloven §22; jusinfo.no, 2020-12", Pewnosc::wysoka, 26},
    {u"Polska", 0.2f, 0.2f, 0.2f, 0, {}, {}, bez_objawow, 0.0f,
     u"ustawa o wychowaniu w trzeźwości, art. 46 (Dz.U. 2023 poz. 2151, stan na 2024-02-06): od 0.2 ‰ "
     u"wykroczenie, powyżej 0.5 ‰ przestępstwo",
     Pewnosc::wysoka, 27},
    {u"Portugalia", 0.5f, 0.2f, 0.2f, 0, u"okres próbny, pierwsze 3 lata",
     u"pojazdy uprzywilejowane, przewóz dzieci, taksówki, ciężkie pojazdy osobowe i towarowe, towary "
     u"niebezpieczne",
     bez_objawow, 0.0f, u"Código da Estrada, art. 81 (ustawa 72/2013, od 2014)", Pewnosc::wysoka, 28},
    {u"Rosja", 0.3f, 0.3f, 0.3f, 0, {}, {}, bez_objawow, 0.0f,
     u"KoAP, uwaga do art. 12.8 (0.16 mg/l od 2013 r., 0.3 ‰ we krwi od 2019 r.)", Pewnosc::srednia, 29},
    {u"Rumunia", 0.0f, 0.0f, 0.0f, 0, {}, {}, bez_objawow, 0.0f,
     u"kodeks drogowy: każda ilość to wykroczenie, od 0.8 ‰ przestępstwo; prasa 2025-09 i 2026-02",
     Pewnosc::wysoka, 30},
    {u"Serbia", 0.2f, 0.0f, 0.0f, 0,
     u"prawo jazdy na próbę (2 lata, a po egzaminie przed 19. rokiem życia do 21 lat)",
     u"pojazdy powyżej 8 miejsc lub 3.5 t, transport publiczny, towary niebezpieczne, pojazdy "
     u"uprzywilejowane; także motocykliści, instruktorzy i uczący się",
     bez_objawow, 0.0f, u"ustawa o bezpieczeństwie ruchu; ETSC; prasa 2026-02", Pewnosc::wysoka, 19},
    {u"Słowacja", 0.0f, 0.0f, 0.0f, 0, {}, {}, bez_objawow, 0.0f,
     u"ustawa 8/2009; do 1 ‰ wykroczenie, powyżej przestępstwo; prasa 2025-03", Pewnosc::wysoka, 31},
    {u"Słowenia", 0.5f, 0.0f, 0.0f, 0, u"poniżej 21 lat lub przez 2 lata od egzaminu",
     u"kategorie C1–DE i BE, transport publiczny, towary niebezpieczne, kierowcy zawodowi w pracy, "
     u"instruktorzy, uczący się i ich opiekunowie, przewóz grup dzieci",
     u"także poniżej 0.5 ‰ grozi kara, gdy kierowca ma objawy upośledzenia", 0.0f,
     u"ustawa o zasadach ruchu drogowego według agencji AVP, 2023-02", Pewnosc::wysoka, 32},
    {u"Szkocja", 0.5f, 0.5f, 0.5f, 0, {}, {}, bez_objawow, 0.0f,
     u"przepisy szkockie od 2014-12-05 (50 mg/100 ml); GOV.UK", Pewnosc::wysoka, 37},
    {u"Szwajcaria", 0.5f, 0.1f, 0.1f, 0,
     u"prawo jazdy na próbę, uczący się jeździć i ich opiekunowie",
     u"zawodowy przewóz osób, ciężarówki powyżej 3.5 t, towary niebezpieczne, instruktorzy",
     bez_objawow, 0.0f,
     u"VRV art. 2a (od 2014); ch.ch", Pewnosc::wysoka, 33},
    {u"Szwecja", 0.2f, 0.2f, 0.2f, 0, {}, {},
     u"kierowcę niezdolnego do bezpiecznej jazdy można skazać także poniżej limitu", 0.0f,
     u"ustawa o przestępstwach drogowych (rattfylleri); od 1 ‰ ciężkie przestępstwo", Pewnosc::wysoka, 34},
    {u"Turcja", 0.5f, 0.0f, 0.0f, P, u"kierowcy na stażu (zasada niepotwierdzona)",
     u"ciężarówki, pomoc drogowa, autobusy, taksówki, dolmusze, busy i furgonetki w pracy, pojazdy "
     u"służbowe",
     bez_objawow, 0.0f, u"komunikat policji (EGM) 2011-03; prasa 2026-02", Pewnosc::srednia, 35},
    {u"Węgry", 0.0f, 0.0f, 0.0f, 0, {}, {}, bez_objawow, 0.0f,
     u"zero tolerancji od 2008 r.; powyżej 0.5 ‰ przestępstwo; prasa 2025-12 i 2026-02",
     Pewnosc::wysoka, 36},
    {u"Wielka Brytania (Anglia, Walia, Irlandia Płn.)", 0.8f, 0.8f, 0.8f, 0, {}, {}, bez_objawow, 0.0f,
     u"80 mg/100 ml krwi; tabela GOV.UK", Pewnosc::wysoka, 37},
    {u"Włochy", 0.5f, 0.0f, 0.0f, 0, u"prawo jazdy B krócej niż 3 lata oraz wszyscy poniżej 21 lat",
     u"zawodowy przewóz osób i towarów, autobusy, pojazdy powyżej 3.5 t", bez_objawow, 0.0f,
     u"Codice della strada, art. 186-bis; prasa 2025-10", Pewnosc::wysoka, 38},
};
// clang-format on

namespace {

// These percentages also serve as the tag for the kind of drink: poprawka_zawartosci compares its
// first argument with them for equality. They must stay different from one another, or two kinds
// would share one check.
constexpr int piwo = 6;
constexpr int wino = 12;
constexpr int wodka = 40;

// Each row is a volume and one of the three tags above. The row comments name the list items, and
// the order must stay that of the list, since opakowanie takes a bare position. Position 8, for
// example, is 25 ml of vodka.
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
// Given for a position outside the table. The 500 ml equals the default objetosc in Ustawienia.
constexpr Opakowanie nieznane_opakowanie = {500, piwo};

// Percent by volume, again found by position alone: 0 is the user's own value and 22, the last, is
// 40.0. The last two rows hold the same 12.0 and 40.0 that poprawka_zawartosci proposes, so a
// change to one should be made to the other.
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
// The same figure as the default zawartosc in Ustawienia, so an unknown position and untouched
// settings agree.
constexpr double nieznany_napoj = 5.6;

// The rows have no entry for the user's own value, unlike the two tables above, so positions here
// are one less than in the list that czas_wchlaniania_zoladka is asked about.
const CzasWchlaniania stany_zoladka[] = {
    {0, 45},  // Na pusty żołądek
    {1, 20},  // Lekko najedzony
    {2, 0},   // Najedzony
};

// The compiler deduces N from the array type, so the bounds checks follow the tables when rows are
// added. A pointer does not compile here, where dividing sizeof values would give a wrong count.
// The int result compares with int positions without mixing signed and unsigned.
template <typename T, int N>
constexpr int rozmiar(const T (&)[N])
{
    return N;
}

}  // namespace

// Always gives a usable package, so callers need no check of their own, but they can't tell a bad
// position from a real 500 ml beer.
Opakowanie opakowanie(int indeks)
{
    // Both ends are checked because a position may be negative, such as the -1 a Qt combo box
    // reports when nothing is chosen.
    if (indeks < 0 || indeks >= rozmiar(opakowania))
        return nieznane_opakowanie;
    return opakowania[indeks];
}

// Works as opakowanie does, with a default in place of an error: position 2 gives 7.0, while -1
// and 23 both give 5.6.
double zawartosc_napoju(int indeks)
{
    if (indeks < 0 || indeks >= rozmiar(zawartosci_napojow))
        return nieznany_napoj;
    return zawartosci_napojow[indeks];
}

// Unlike the two lookups above, this one reports a bad position with an empty optional, since an
// invented limit would look like a real one. Position 0 is valid and gives the 0.0 of its row, not
// the limit that the user typed, which is kept in dop_stez.
std::optional<float> limit_kraju(int indeks, Kierowca kierowca)
{
    if (indeks < 0 || indeks >= liczba_krajow)
        return std::nullopt;
    return limit_kierowcy(limity_krajow[indeks], kierowca);
}

// The one place that matches a kind of driver to a field of the row. For Austria it gives 0.5 for
// the standard driver and 0.1 for the other two.
float limit_kierowcy(const Kraj &kraj, Kierowca kierowca)
{
    switch (kierowca) {
    case Kierowca::poczatkujacy:
        return kraj.limit_poczatkujacego;
    case Kierowca::zawodowy:
        return kraj.limit_zawodowego;
    // The standard driver leaves the switch for the return below it, which also covers a value
    // outside the enumeration. With no default label, a compiler can warn when a new kind of
    // driver is not handled.
    case Kierowca::zwykly:
        break;
    }
    return kraj.limit;
}

bool limit_niepewny(const Kraj &kraj, Kierowca kierowca)
{
    // Looks at the bit of this driver only. Bośnia i Hercegowina has S | P, so its professional
    // limit counts as certain although the other two do not.
    return (kraj.niepewne & (1u << int(kierowca))) != 0;
}

// Turns the country number of older settings files into a position in limity_krajow. It undoes the
// last column of that table except where two rows share a number: 19 gives Serbia (31), not
// Czarnogóra (9), and 37 gives Wielka Brytania (39), not Szkocja (34). Those two rows can
// therefore not be reached from the number alone. Inserting or moving a country means renumbering
// pozycje as well.
std::optional<int> kraj_z_numeru_w_pliku(int numer)
{
    // The old list had "Jugosławia" and one "Wielka Brytania"; the countries
    // added since sort in before some of the old ones.
    static const int pozycje[liczba_numerow_w_pliku] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 31,
        20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 35, 36, 37, 38, 39, 40,
    };
    if (numer < 0 || numer >= liczba_numerow_w_pliku)
        return std::nullopt;
    // Number 9, for example, gives 10, because Czarnogóra now stands at position 9, ahead of
    // Czechy.
    return pozycje[numer];
}

// The name begins with a capital, as for a label; kierowca_w_zdaniu gives the form for use inside
// a sentence.
QString nazwa_kierowcy(Kierowca kierowca)
{
    switch (kierowca) {
    case Kierowca::poczatkujacy:
        return QStringLiteral("Młody lub początkujący kierowca");
    case Kierowca::zawodowy:
        return QStringLiteral("Kierowca zawodowy");
    case Kierowca::zwykly:
        break;
    }
    return QStringLiteral("Kierowca");
}

QString kierowca_w_zdaniu(Kierowca kierowca)
{
    // Lowering the whole text changes just its first letter, because the names hold no other
    // capitals. A name with a proper noun or an abbreviation in it would be spoiled here.
    return nazwa_kierowcy(kierowca).toLower();
}

namespace {

QString promile(float limit)
{
    // One decimal is enough for the limits in the table, and it hides the float's error: 0.2f
    // shows as "0.2 ‰". A limit such as 0.25 would lose its second digit. QString::number writes a
    // full stop whatever the locale.
    return QString::number(double(limit), 'f', 1) + QStringLiteral(" ‰");
}

QString uwaga_o_niepewnosci()
{
    return QStringLiteral("Wartość niepewna: źródła są skąpe albo się różnią, więc przyjęto surowszą.");
}

}  // namespace

// The note appears only when the driver's own limit lies above the level from which symptoms are
// punished; otherwise the limit is already at least as strict. For Niemcy that level is 0.3, so
// the standard driver (0.5) gets the note and a novice (0.0) does not. An empty string means there
// is nothing to say.
QString uwaga_przy_objawach(const Kraj &kraj, Kierowca kierowca)
{
    if (kraj.przy_objawach.isEmpty() || !(limit_kierowcy(kraj, kierowca) > kraj.prog_objawow))
        return QString();
    return QStringLiteral("Uwaga: %1.").arg(kraj.przy_objawach);
}

// Builds the hint in a fixed order: the limit and whom it covers, then the doubt about it, then
// the symptom note. The last two are added only when they apply, each after a space.
QString podpowiedz_kierowcy(const Kraj &kraj, Kierowca kierowca)
{
    // The row is recognised by its address, not its contents, so callers must pass an element of
    // limity_krajow itself. A copy of the first row would be treated as an ordinary country.
    if (&kraj == &limity_krajow[kraj_wlasna_wartosc])
        return QStringLiteral("Limit wpisany ręcznie nie zależy od rodzaju kierowcy.");
    const QString nazwa = kraj.nazwa.toString();
    const QString limit = promile(limit_kierowcy(kraj, kierowca));
    // A group with a rule of its own says who belongs to it; one without
    // says the general limit holds for it too.
    const auto dla_grupy = [&](QStringView kto, const QString &kogo) {
        // An empty description is read as "no separate rule", and the sentence then says the limit
        // is the same as everyone's. A row that leaves a description empty must therefore repeat
        // the general limit for that group, as Dania does with 0.5 for professionals.
        if (kto.isEmpty())
            return QStringLiteral("%1: brak osobnego limitu dla %2, obowiązuje ich %3 jak wszystkich.")
                .arg(nazwa, kogo, limit);
        // Passing the texts to one arg call fills the places in a single pass, so a percent sign
        // followed by a digit inside a description would not be taken for another place.
        return QStringLiteral("%1: %2 dla %3. Są nimi: %4.").arg(nazwa, limit, kogo, kto.toString());
    };
    QString tekst;
    switch (kierowca) {
    case Kierowca::zwykly:
        tekst =
            QStringLiteral("%1: %2 dla kierowców, których nie obejmuje surowsza zasada.").arg(nazwa, limit);
        break;
    case Kierowca::poczatkujacy:
        tekst = dla_grupy(kraj.kto_poczatkujacy, QStringLiteral("młodych i początkujących kierowców"));
        break;
    case Kierowca::zawodowy:
        tekst = dla_grupy(kraj.kto_zawodowy, QStringLiteral("kierowców zawodowych"));
        break;
    }
    // The doubt is looked up for this driver, so the hint for a professional in Łotwa has no such
    // sentence while the hint for a novice has.
    if (limit_niepewny(kraj, kierowca))
        tekst += QLatin1Char(' ') + uwaga_o_niepewnosci();
    const QString objawy = uwaga_przy_objawach(kraj, kierowca);
    if (!objawy.isEmpty())
        tekst += QLatin1Char(' ') + objawy;
    return tekst;
}

// Says whose limit is meant, for instance "Austria, kierowca zawodowy". The result is empty for
// the user's own value, which belongs to no country, so a caller has to allow for a missing label.
QString czyj_limit(const Kraj &kraj, Kierowca kierowca)
{
    // Compares addresses as podpowiedz_kierowcy does, with the same need for a reference into the
    // table.
    if (&kraj == &limity_krajow[kraj_wlasna_wartosc])
        return QString();
    // The country's general rule needs no word for the driver.
    if (kierowca == Kierowca::zwykly)
        return kraj.nazwa.toString();
    return kraj.nazwa.toString() + QStringLiteral(", ") + kierowca_w_zdaniu(kierowca);
}

// Builds the whole page as one string from limity_krajow, in two passes: first a compact table of
// numbers, then a block of descriptions for each country. Nothing is cached, so each call reads
// the table again.
QString strona_limitow_html()
{
    // This and the pieces below are opening tags only. Whoever appends one must also append the
    // text and the matching closing tag.
    const QString akapit = QStringLiteral(
        "<p style=\" margin-top:6px; margin-bottom:6px; font-family:'Sans Serif'; font-size:11pt;\">");
    const QString wiersz_opisu = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:12px; font-family:'Sans Serif'; "
        "font-size:10pt;\">");
    const QString komorka = QStringLiteral("<td style=\" font-family:'Sans Serif'; font-size:10pt;\">");
    const QString liczba =
        QStringLiteral("<td style=\" white-space:nowrap; font-family:'Sans Serif'; font-size:10pt;\">");
    const QString naglowek =
        QStringLiteral("<th style=\" font-family:'Sans Serif'; font-size:9pt; font-weight:600;\">");
    // Indexed by int(kraj.pewnosc), so the words must stand in the order of the Pewnosc
    // enumerators, and a new enumerator needs a word here.
    const QString pewnosci[] = {QStringLiteral("wysoka"), QStringLiteral("średnia"), QStringLiteral("niska")};
    // The order of the cells in a row; it must match the column titles in kolumny, or limits would
    // appear under the wrong driver.
    const Kierowca kierowcy[] = {Kierowca::zwykly, Kierowca::poczatkujacy, Kierowca::zawodowy};

    QString html = QStringLiteral("<html><body>");
    html += akapit +
            QStringLiteral("Dopuszczalne stężenie alkoholu we krwi kierowcy w krajach z listy ustawień, w "
                           "promilach: dla każdego kierowcy, dla młodych lub początkujących i dla "
                           "zawodowych. Gdzie źródła się różnią albo są skąpe, podano surowszą wartość i "
                           "oznaczono ją gwiazdką (*). Przepisy się zmieniają: przed podróżą sprawdź "
                           "obowiązujące.</p>");

    // The three limits side by side, short enough for a narrow page.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
    // The names get the room the numbers leave.
    const std::pair<const char *, int> kolumny[] = {
        {"Kraj", 30}, {"Kierowca", 22}, {"Młody lub początkujący", 26}, {"Zawodowy", 22}};
    // The header piece ends with ">", which chopped(1) removes so that a width can be added inside
    // the tag. In the pattern only %1 is replaced and the second percent sign stays, giving
    // width="30%". The four widths add up to 100.
    for (const auto &[tytul, szerokosc] : kolumny)
        html += naglowek.chopped(1) + QStringLiteral(" width=\"%1%\">").arg(szerokosc) +
                QString::fromUtf8(tytul) + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead>");
    // Starts after the user's own value, whose zeros are placeholders and not the law of a
    // country.
    for (int i = kraj_wlasna_wartosc + 1; i < liczba_krajow; ++i) {
        const Kraj &kraj = limity_krajow[i];
        // The names are plain text in the table and are escaped here, so a "&" or "<" in one could
        // not break the page.
        html += QStringLiteral("<tr>") + komorka + kraj.nazwa.toString().toHtmlEscaped() +
                QStringLiteral("</td>");
        for (Kierowca kierowca : kierowcy) {
            html += liczba + promile(limit_kierowcy(kraj, kierowca));
            // The star is the one explained in the opening paragraph. It is set for each cell, so
            // Łotwa has it only in the novice column.
            if (limit_niepewny(kraj, kierowca))
                html += QStringLiteral(" *");
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    // Then each country: whom its rules are for, and where they come from.
    for (int i = kraj_wlasna_wartosc + 1; i < liczba_krajow; ++i) {
        const Kraj &kraj = limity_krajow[i];
        html += akapit + QStringLiteral("<b>%1</b></p>").arg(kraj.nazwa.toString().toHtmlEscaped());
        // An empty description becomes a phrase of its own, so the line is still printed and every
        // country shows both groups.
        const auto kto = [](QStringView opis) {
            return opis.isEmpty() ? QStringLiteral("bez osobnej zasady") : opis.toString().toHtmlEscaped();
        };
        html += wiersz_opisu +
                QStringLiteral("Młody lub początkujący kierowca: %1</p>").arg(kto(kraj.kto_poczatkujacy));
        html += wiersz_opisu + QStringLiteral("Kierowca zawodowy: %1</p>").arg(kto(kraj.kto_zawodowy));
        // Tests only for the presence of a text, without the limit check of uwaga_przy_objawach,
        // because this block speaks of the country as a whole and not of one driver.
        if (!kraj.przy_objawach.isEmpty())
            html += wiersz_opisu + QStringLiteral("<i>Przy objawach upośledzenia: %1.</i></p>")
                                       .arg(kraj.przy_objawach.toString().toHtmlEscaped());
        // Both values go into one arg call, so nothing inside the sources can be mistaken for the
        // place of the second.
        html += wiersz_opisu + QStringLiteral("Źródła: %1; pewność: %2.</p>")
                                   .arg(kraj.zrodla.toString().toHtmlEscaped(), pewnosci[int(kraj.pewnosc)]);
    }
    html +=
        akapit + QStringLiteral("Program pokazuje w wynikach wartość wybraną w ustawieniach; to szacunek, a "
                                "nie pozwolenie na jazdę.</p>");
    html += QStringLiteral("</body></html>");
    return html;
}

// Gives the time for a state of the stomach, or nothing when the user's own value is chosen or the
// position is out of range; the caller then has no preset to apply.
std::optional<CzasWchlaniania> czas_wchlaniania_zoladka(int indeks)
{
    // Item 0 is the user's own value; the states follow it.
    const int stan = indeks - 1;
    // Item 0 becomes -1 and fails here together with positions past the end. Item 1 gives the
    // first row, {0, 45}, item 3 the last, {2, 0}, and item 4 gives nothing.
    if (stan < 0 || stan >= rozmiar(stany_zoladka))
        return std::nullopt;
    return stany_zoladka[stan];
}

// Only two answers are possible, and a volume equal to najwiekszy_kieliszek still counts as a
// glass and gives 1.
int proponowany_czas_picia(int objetosc)
{
    return objetosc > najwiekszy_kieliszek ? 45 : 1;
}

// Checks whether a strength fits the kind of package, and if not proposes a typical one along with
// the list position to select. A bottle of wine with 5.6 set gives 12.0. The proposed values pass
// the same checks, so applying a correction and asking again gives nothing. A first argument other
// than the three tags is never corrected.
std::optional<PoprawkaZawartosci> poprawka_zawartosci(int typowa_zawartosc, double zawartosc)
{
    // The limits themselves are accepted: exactly 10 stays for beer. There is no lower bound, so a
    // beer of 0.5 is left alone.
    if (typowa_zawartosc == piwo && zawartosc > 10)
        return PoprawkaZawartosci{6.0, pozycja_wlasna};
    // Wine is the only kind checked from both sides; 10 and 20 still pass.
    if (typowa_zawartosc == wino && (zawartosc > 20 || zawartosc < 10))
        return PoprawkaZawartosci{12.0, pozycja_przecietne_wino};
    // Only weak values are replaced: 30 passes, and so does anything stronger than 40.
    if (typowa_zawartosc == wodka && zawartosc < 30)
        return PoprawkaZawartosci{40.0, pozycja_przecietna_wodka};
    return std::nullopt;
}
