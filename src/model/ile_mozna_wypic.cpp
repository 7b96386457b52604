#include "model/ile_mozna_wypic.h"

#include <algorithm>
#include <cmath>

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
    return nastepny_poczatek(static_cast<float>(poczatek), dl_picia, objetosc, przerwa);
}

namespace {

// The drinks of the trials: the drinks so far, then portions. A portion keeps
// its start from trial to trial, only the last one's volume changes, so the
// portions are made once.
class Proby
{
public:
    Proby(const PytanieOIlosc &pytanie, SledzenieSzukania &sledzenie_)
        : p(pytanie), sledzenie(sledzenie_), napoje(pytanie.wypite)
    {
        wypite = napoje.size();
        uzyte = wypite;
        nastepny_start = p.start;
    }

    // One more portion of `ilosc` ml after those in use; false when the list
    // could not take it.
    bool dodaj(int ilosc)
    {
        if (uzyte >= static_cast<std::size_t>(maks_napojow))
            return false;
        if (uzyte == napoje.size()) {
            napoje.push_back(
                {ilosc, p.zawartosc, static_cast<float>(nastepny_start), p.czas_wchlaniania, p.dl_picia});
            nastepny_start = start_nastepnej_porcji(nastepny_start, p.dl_picia, p.objetosc, p.przerwa);
        }
        napoje[uzyte].ilosc = ilosc;
        ++uzyte;
        return true;
    }

    // Back to the drinks so far and `cale` whole portions.
    void wroc_do(int cale)
    {
        uzyte = wypite + static_cast<std::size_t>(cale);
        for (std::size_t k = wypite; k < uzyte; ++k)
            napoje[k].ilosc = p.objetosc;
    }

    // Whether the search was asked to stop before its next trial.
    bool przerwane() const { return sledzenie.przerwij.load(std::memory_order_relaxed); }

    OcenaProby ocen() const
    {
        sledzenie.proby.fetch_add(1, std::memory_order_relaxed);
        const int n = static_cast<int>(uzyte);
        ParametrySymulacji parametry = p.cialo;
        parametry.co_ile_minut = 1;
        // The start and end of the party of these drinks alone.
        parametry.poczatek = poczatek_imprezy(napoje.data(), n, 0);
        parametry.koniec = koniec_imprezy(napoje.data(), n);
        parametry.granica = granica_symulacji(parametry.koniec);
        const WynikSymulacji wynik = symuluj_napoje(napoje.data(), n, parametry);
        // A trial that was not run fits nothing.
        if (wynik.koniec == KoniecSymulacji::odrzucona)
            return OcenaProby{};
        return ocen_probe(wynik.czas, p.cel, wynik.szczyt, p.smiertelne);
    }

    std::vector<ZapisNapoju> porcje_w_uzyciu() const
    {
        return {napoje.begin() + std::ptrdiff_t(wypite), napoje.begin() + std::ptrdiff_t(uzyte)};
    }

private:
    const PytanieOIlosc &p;
    SledzenieSzukania &sledzenie;
    std::vector<ZapisNapoju> napoje;
    std::size_t wypite = 0;
    std::size_t uzyte = 0;  // drinks of the current trial, from the first
    int nastepny_start = 0;
};

}  // namespace

OdpowiedzOIlosc ile_mozna_wypic(const PytanieOIlosc &pytanie)
{
    SledzenieSzukania sledzenie;
    return *ile_mozna_wypic(pytanie, sledzenie);
}

std::optional<OdpowiedzOIlosc> ile_mozna_wypic(const PytanieOIlosc &pytanie, SledzenieSzukania &sledzenie)
{
    Proby proby(pytanie, sledzenie);
    OdpowiedzOIlosc odpowiedz;

    for (;;) {
        if (!proby.dodaj(pytanie.objetosc)) {
            // No quarter can go on top of a full list: the answer is the
            // full list of whole portions.
            odpowiedz.limit = true;
            break;
        }
        if (proby.przerwane())
            return std::nullopt;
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
            if (proby.przerwane())
                return std::nullopt;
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
        if (proby.przerwane())
            return std::nullopt;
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
