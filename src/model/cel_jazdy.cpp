/*
 * Searches for the largest amount of a drink that still meets an aim, and words the answer for
 * driving. A count of quarter portions is the search's unit: it becomes a list of drinks, the
 * caller's function turns that list into a curve, and the curve is judged for the aim and for its
 * peak. The search keeps its state in locals and shares only the tracker, through which another
 * thread can follow or stop it. The trial builder and the final answer use the same portion list,
 * so what is reported is what was tried.
 */
#include "model/cel_jazdy.h"

#include "model/napoj.h"

QString nazwa_celu(CelPicia cel, bool kobieta)
{
    if (cel == CelPicia::jazda)
        return QStringLiteral("Chcę móc prowadzić");
    return kobieta ? QStringLiteral("Chcę być trzeźwa") : QStringLiteral("Chcę być trzeźwy");
}

QString klucz_celu(CelPicia cel)
{
    return cel == CelPicia::jazda ? QStringLiteral("jazda") : QStringLiteral("trzezwosc");
}

// Compares against what `klucz_celu` writes, so reading and writing cannot drift apart. The match
// is exact, including case. A new aim has to be added to this list as well, or its key is not read
// back.
std::optional<CelPicia> cel_z_klucza(const QString &klucz)
{
    for (CelPicia cel : {CelPicia::trzezwosc, CelPicia::jazda})
        if (klucz == klucz_celu(cel))
            return cel;
    return std::nullopt;
}

bool cel_osiagniety(const Krzywa &krzywa, CelPicia cel, int minuta_celu, double limit)
{
    // A run that gave up at its horizon never fits, as in the sober aim.
    if (krzywa.przerwana)
        return false;
    // Written as a negation so that a NaN limit, like zero or a negative one, also falls to the
    // sober rule.
    if (cel == CelPicia::trzezwosc || !(limit > 0))
        return miesci_sie(float(krzywa.koniec()), minuta_celu);
    const Zejscie z = zejscie_ponizej_limitu(krzywa, limit);
    // Never at the limit: every minute is below it, those before the run too.
    if (!z.powyzej)
        return true;
    // An empty `od` fails the aim. Equality passes: with the aim at minute 1320, a descent at 1320
    // fits and one at 1321 does not.
    return z.od && double(*z.od) <= double(minuta_celu);
}

OcenaProby ocen_krzywa(const Krzywa &krzywa, CelPicia cel, int minuta_celu, double limit, double smiertelne)
{
    OcenaProby ocena;
    ocena.w_czasie = cel_osiagniety(krzywa, cel, minuta_celu, limit);
    // Judged apart from the time, so a failed trial can tell which condition stood in the way, or
    // that both did.
    ocena.bezpieczna = ponizej_zagrozenia(szczyt(krzywa).stezenie, smiertelne);
    return ocena;
}

std::vector<ZapisNapoju> porcje_proby(const PytanieOIlosc &p, int cwiartki)
{
    std::vector<ZapisNapoju> porcje;
    if (cwiartki <= 0)
        return porcje;
    // Six quarters of a 500 ml drink give one portion of 500 ml and one of 250 ml; three quarters
    // of 330 ml are 247.5, cut to 247.
    const int cale = cwiartki / 4;
    const int reszta = cwiartki % 4;
    porcje.reserve(std::size_t(cale + 1));
    int start = p.start;
    for (int i = 0; i < cale + (reszta > 0 ? 1 : 0); ++i) {
        const int ilosc = i < cale ? p.objetosc : static_cast<int>(p.objetosc * reszta * 0.25);
        porcje.push_back({ilosc, p.zawartosc, static_cast<float>(start), p.czas_wchlaniania, p.dl_picia});
        start = start_nastepnej_porcji(start, p.dl_picia, p.objetosc, p.przerwa);
    }
    return porcje;
}

ParametrySymulacji parametry_proby(const ParametrySymulacji &cialo, const std::vector<ZapisNapoju> &lista)
{
    ParametrySymulacji p = cialo;
    p.co_ile_minut = 1;
    // The list need not be in order of time, so both ends are searched for. The end starts from 0
    // and so never falls below it, and an empty list runs from 0 to 0.
    p.poczatek = lista.empty() ? 0 : lista.front().poczatek;
    p.koniec = 0;
    for (const ZapisNapoju &n : lista) {
        if (n.poczatek < p.poczatek)
            p.poczatek = n.poczatek;
        const float koniec = n.poczatek + n.dl_picia + n.czas_wchlaniania;
        if (koniec > p.koniec)
            p.koniec = koniec;
    }
    // Has to follow the loop, since the bound is worked out from the final end.
    p.granica = granica_symulacji(p.koniec);
    return p;
}

OdpowiedzOIlosc ile_mozna_wypic_do_celu(const PytanieOIlosc &pytanie, CelPicia cel, double limit,
                                        const PrzebiegProby &przebieg)
{
    SledzenieSzukania sledzenie;
    // Only a requested stop leaves the search without an answer, and nothing outside this call can
    // reach the local tracker to request one; the dereference relies on that.
    return *ile_mozna_wypic_do_celu(pytanie, cel, limit, przebieg, sledzenie);
}

Krzywa krzywa_proby(const PytanieOIlosc &pytanie, const std::vector<ZapisNapoju> &porcje)
{
    // Works on a copy, so the question's own drinks stay as they were for the next trial. The
    // parameters are taken from the joined list, because added portions can move the end.
    std::vector<ZapisNapoju> lista = pytanie.wypite;
    lista.insert(lista.end(), porcje.begin(), porcje.end());
    return krzywa_stezenia(lista.data(), int(lista.size()), parametry_proby(pytanie.cialo, lista));
}

std::optional<OdpowiedzOIlosc> ile_mozna_wypic_do_celu(const PytanieOIlosc &pytanie, CelPicia cel,
                                                       double limit, const PrzebiegProby &przebieg,
                                                       SledzenieSzukania &sledzenie)
{
    // Relaxed order is enough here, as the flag and the counter pass no other data between the
    // threads. A trial under way is finished before the flag is looked at again.
    auto przerwane = [&sledzenie] { return sledzenie.przerwij.load(std::memory_order_relaxed); };
    auto ocen = [&](int cwiartki) {
        sledzenie.proby.fetch_add(1, std::memory_order_relaxed);
        return ocen_krzywa(przebieg(porcje_proby(pytanie, cwiartki)), cel, pytanie.cel, limit,
                           pytanie.smiertelne);
    };
    // The list holds the drinks so far and the portions, at most its limit.
    const long miejsca = long(maks_napojow) - long(pytanie.wypite.size());
    OdpowiedzOIlosc odpowiedz;

    for (;;) {
        // Also covers a list that is full or overfull from the start: the answer is then zero
        // portions with `limit` set, and no trial is run. Passing this check leaves at least one
        // free place, which a partial portion may take later.
        if (odpowiedz.cale >= miejsca) {
            // No quarter can go on top of a full list either.
            odpowiedz.limit = true;
            break;
        }
        if (przerwane())
            return std::nullopt;
        const OcenaProby ocena = ocen(4 * (odpowiedz.cale + 1));
        if (!ocena.pasuje()) {
            odpowiedz.przeszkoda = ocena.przeszkoda();
            break;
        }
        ++odpowiedz.cale;
    }
    // If 4 and 8 quarters fit and 12 do not, 11, 10 and 9 are tried in turn. Should 10 fit, the
    // answer is two whole portions and two quarters, and the obstacle is the one found at 11.
    if (!odpowiedz.limit) {
        // What stood in the way is that of the smallest trial that failed.
        for (int cwiartki = 3; cwiartki > 0; --cwiartki) {
            if (przerwane())
                return std::nullopt;
            const OcenaProby ocena = ocen(4 * odpowiedz.cale + cwiartki);
            if (ocena.pasuje()) {
                odpowiedz.cwiartki = cwiartki;
                break;
            }
            odpowiedz.przeszkoda = ocena.przeszkoda();
        }
    }
    odpowiedz.porcje = porcje_proby(pytanie, 4 * odpowiedz.cale + odpowiedz.cwiartki);
    return odpowiedz;
}

QString zdanie_odpowiedzi_do_jazdy(const Odpowiedz &o, double limit)
{
    // The same test as in `cel_osiagniety`, so the sentence names the aim that was really judged.
    const bool zero = !(limit > 0);
    const QString prog = liczba_ogolna(zero ? 0.0 : limit);
    QString zdanie;
    if (o.uwzglednione > 0)
        zdanie = QStringLiteral("Uwzględniono %1 %2 z listy. ")
                     .arg(o.uwzglednione)
                     .arg(slowo_napoje(o.uwzglednione));
    // Which aim the sentence answers: below the limit from the chosen minute
    // on, or, with no alcohol permitted, sober by it.
    const QString cel =
        zero ? QStringLiteral("móc prowadzić od podanego czasu (przy limicie 0 ‰ trzeba do "
                              "niego wytrzeźwieć)")
             : QStringLiteral("móc prowadzić od podanego czasu (poniżej limitu %1 ‰)").arg(prog);
    if (o.cale <= 0 && o.cwiartki <= 0) {
        zdanie += QStringLiteral("Nie możesz już nic wypić, jeśli chcesz ") + cel + QLatin1Char('.');
    } else {
        zdanie += QStringLiteral("Aby ") + cel + QStringLiteral(", możesz wypić ") + opis_porcji(o);
    }
    if (o.limit_napojow)
        zdanie += QStringLiteral(" Wynik ograniczony jest limitem %1 napojów.").arg(maks_napojow);
    if (o.zagrozenie_zycia) {
        // Nothing allowed means that even the smallest trial failed, so the warning speaks of a
        // quarter portion instead of a larger amount. The verbs below follow this choice, as the
        // two Polish subjects differ in gender.
        const bool cwierc = o.cale <= 0 && o.cwiartki <= 0;
        QString kto =
            cwierc ? QStringLiteral("Już ćwierć porcji") : QStringLiteral("Wypicie większej ilości");
        // Being late is mentioned only together with the danger to life; its phrase ends in "i" to
        // join the verb that follows.
        if (o.po_czasie) {
            kto += cwierc ? QStringLiteral(" nie pozwoliłaby ") : QStringLiteral(" nie pozwoliłoby ");
            kto += zero ? QStringLiteral("wytrzeźwieć do podanego czasu i")
                        : QStringLiteral("zejść poniżej limitu do podanego czasu i");
        }
        kto += cwierc ? QStringLiteral(" podniosłaby") : QStringLiteral(" podniosłoby");
        zdanie += QStringLiteral(" <font color=red><b>") + kto +
                  QStringLiteral(" stężenie alkoholu we krwi do poziomu zagrażającego życiu: ") +
                  liczba_ogolna(o.smiertelne) + QStringLiteral(" ‰.</b></font>");
    }
    return zdanie + QStringLiteral(" <i>To szacunek, a nie pozwolenie na jazdę.</i>");
}
