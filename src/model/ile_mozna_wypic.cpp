#include "model/ile_mozna_wypic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/raport.h"

bool miesci_sie(float koniec, int cel)
{
    return std::trunc(static_cast<double>(koniec)) <= cel;
}

bool ponizej_zagrozenia(float szczyt, double smiertelne)
{
    return !(szczyt > 0) || !zagraza_zyciu(szczyt, smiertelne);
}

Przeszkoda OcenaProby::przeszkoda() const
{
    if (!w_czasie)
        return bezpieczna ? Przeszkoda::czas : Przeszkoda::czas_i_zagrozenie;
    return bezpieczna ? Przeszkoda::brak : Przeszkoda::zagrozenie;
}

OcenaProby ocen_probe(float koniec, int cel, float szczyt, double smiertelne)
{
    OcenaProby ocena;
    ocena.w_czasie = miesci_sie(koniec, cel);
    ocena.bezpieczna = ponizej_zagrozenia(szczyt, smiertelne);
    return ocena;
}

int start_nastepnej_porcji(int poczatek, int dl_picia, int objetosc, int przerwa)
{
    // In float, as adding a drink moves the start fields on.
    float nastepny = static_cast<float>(poczatek) + static_cast<float>(dl_picia);
    if (objetosc <= najwiekszy_kieliszek)
        nastepny += static_cast<float>(przerwa);
    return minuta_pol(nastepny);
}

namespace {

// The drinks of the trials: the drinks so far, then portions. A portion keeps
// its start from trial to trial, only the last one's volume changes, so the
// records are made once. They are not on the program's list, but destroying
// a record counts it off that list and clears the party's start and end,
// which are therefore put back once they are gone.
class Proby
{
public:
    explicit Proby(const PytanieOIlosc &pytanie) : p(pytanie)
    {
        for (const ZapisNapoju &n : p.wypite)
            dodaj_rekord(n);
        wypite = napoje.size();
        uzyte = wypite;
        nastepny_start = p.start;
    }

    ~Proby()
    {
        const int liczba = liczba_napojow;
        const float poczatek = najwczesniejszy_poczatek;
        const float koniec = najpozniejszy_koniec;
        rekordy.clear();
        liczba_napojow = liczba;
        najwczesniejszy_poczatek = poczatek;
        najpozniejszy_koniec = koniec;
    }

    Proby(const Proby &) = delete;
    Proby &operator=(const Proby &) = delete;

    // One more portion of `ilosc` ml after those in use; false when the list
    // could not take it.
    bool dodaj(int ilosc)
    {
        if (uzyte >= static_cast<std::size_t>(maks_napojow))
            return false;
        if (uzyte == napoje.size()) {
            dodaj_rekord(
                {ilosc, p.zawartosc, static_cast<float>(nastepny_start), p.czas_wchlaniania, p.dl_picia});
            nastepny_start = start_nastepnej_porcji(nastepny_start, p.dl_picia, p.objetosc, p.przerwa);
        }
        napoje[uzyte]->ilosc = ilosc;
        ++uzyte;
        return true;
    }

    // Back to the drinks so far and `cale` whole portions.
    void wroc_do(int cale)
    {
        uzyte = wypite + static_cast<std::size_t>(cale);
        for (std::size_t k = wypite; k < uzyte; ++k)
            napoje[k]->ilosc = p.objetosc;
    }

    OcenaProby ocen() const
    {
        const int n = static_cast<int>(uzyte);
        ParametrySymulacji parametry = p.cialo;
        parametry.co_ile_minut = 1;
        // The start and end of the party as adding these drinks to an empty
        // list sets them.
        parametry.poczatek = n > 0 ? napoje[0]->poczatek : 0;
        parametry.koniec = 0;
        for (int k = 0; k < n; ++k) {
            const Napoj &napoj = *napoje[static_cast<std::size_t>(k)];
            if (napoj.poczatek < parametry.poczatek)
                parametry.poczatek = napoj.poczatek;
            const float koniec = napoj.poczatek + napoj.dl_picia + napoj.czas_wchlaniania;
            if (koniec > parametry.koniec)
                parametry.koniec = koniec;
        }
        parametry.granica = granica_symulacji(parametry.koniec);
        const WynikSymulacji wynik = symuluj_napoje(napoje.data(), n, parametry);
        // A trial that was not run fits nothing.
        if (wynik.koniec == KoniecSymulacji::odrzucona)
            return OcenaProby{};
        return ocen_probe(wynik.czas, p.cel, wynik.szczyt, p.smiertelne);
    }

    std::vector<ZapisNapoju> porcje_w_uzyciu() const
    {
        std::vector<ZapisNapoju> wynik;
        for (std::size_t k = wypite; k < uzyte; ++k) {
            const Napoj &n = *napoje[k];
            wynik.push_back({n.ilosc, n.zawartosc, n.poczatek, n.czas_wchlaniania, n.dl_picia});
        }
        return wynik;
    }

private:
    void dodaj_rekord(const ZapisNapoju &n)
    {
        rekordy.push_back(
            std::make_unique<Napoj>(n.ilosc, n.zawartosc, n.poczatek, n.czas_wchlaniania, n.dl_picia));
        napoje.push_back(rekordy.back().get());
    }

    const PytanieOIlosc &p;
    std::vector<std::unique_ptr<Napoj>> rekordy;
    std::vector<Napoj *> napoje;
    std::size_t wypite = 0;
    std::size_t uzyte = 0;  // drinks of the current trial, from the first
    int nastepny_start = 0;
};

}  // namespace

OdpowiedzOIlosc ile_mozna_wypic(const PytanieOIlosc &pytanie)
{
    Proby proby(pytanie);
    OdpowiedzOIlosc odpowiedz;

    for (;;) {
        if (!proby.dodaj(pytanie.objetosc)) {
            // No quarter can go on top of a full list: the answer is the
            // full list of whole portions.
            odpowiedz.limit = true;
            break;
        }
        const OcenaProby ocena = proby.ocen();
        if (!ocena.pasuje()) {
            odpowiedz.przeszkoda = ocena.przeszkoda();
            break;
        }
        ++odpowiedz.cale;
    }

    proby.wroc_do(odpowiedz.cale);
    if (!odpowiedz.limit) {
        // What stood in the way is that of the smallest trial that failed.
        for (int cwiartki = 3; cwiartki > 0; --cwiartki) {
            proby.dodaj(static_cast<int>(pytanie.objetosc * cwiartki * 0.25));
            const OcenaProby ocena = proby.ocen();
            if (ocena.pasuje()) {
                odpowiedz.cwiartki = cwiartki;
                break;
            }
            odpowiedz.przeszkoda = ocena.przeszkoda();
            proby.wroc_do(odpowiedz.cale);
        }
    }
    odpowiedz.porcje = proby.porcje_w_uzyciu();
    if (odpowiedz.porcje.empty() && !pytanie.wypite.empty()) {
        proby.wroc_do(0);
        odpowiedz.same_wypite = proby.ocen();
    }
    return odpowiedz;
}

int proponowany_cel(int ostatni_napoj, int cel)
{
    if (cel > ostatni_napoj)
        return cel;
    constexpr int rano = 8 * 60;
    const int doba = ostatni_napoj < 0 ? 0 : ostatni_napoj / minut_w_dobie;
    int proponowany = doba * minut_w_dobie + rano;
    if (proponowany <= ostatni_napoj)
        proponowany += minut_w_dobie;
    return std::min(proponowany, ostatnia_minuta_pol);
}
