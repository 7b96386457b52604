// libFuzzer target: any bytes given to the evening's reader either give
// nothing or an evening whose every value the dialog can take, and what it
// reads, written again, reads back the same; an evening it reads is never
// taken for a save cut short, which the start would remove.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/cel_jazdy.h"
#include "model/kalendarz.h"
#include "model/plik_imprezy.h"
#include "model/tabela_napojow.h"

namespace {

void sprawdz(bool warunek)
{
    if (!warunek)
        __builtin_trap();
}

bool w_zakresie(float v, float najmniej, float najwiecej)
{
    return std::isfinite(v) && v >= najmniej && v <= najwiecej;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const bool niedokonczona = niedokonczona_impreza(bajty);
    QString powod;
    const std::optional<ZapisImprezy> impreza = parsuj_impreze(bajty, &powod);
    // A refusal always has a reason for the log, and an evening taken none.
    sprawdz(impreza.has_value() == powod.isEmpty());
    if (!impreza)
        return 0;
    sprawdz(!niedokonczona);

    const ZapisListy &lista = impreza->lista;
    sprawdz(lista.napoje.size() <= std::size_t(maks_napojow));
    for (const ZapisNapoju &n : lista.napoje) {
        sprawdz(n.ilosc >= 0 && n.ilosc <= najwieksza_ilosc);
        sprawdz(n.dl_picia >= 0 && n.dl_picia <= najdluzsze_picie);
        sprawdz(w_zakresie(n.zawartosc, 0, float(najwieksza_zawartosc)));
        sprawdz(w_zakresie(n.poczatek, 0, float(ostatnia_minuta_pol)));
        sprawdz(w_zakresie(n.czas_wchlaniania, 0, float(najdluzsze_wchlanianie)));
        // Only what the form can make.
        sprawdz(napoj_w_zakresach(n));
    }
    sprawdz(std::isfinite(lista.najwczesniejszy_poczatek) && std::isfinite(lista.najpozniejszy_koniec));
    // An empty list is never being built drink by drink.
    sprawdz(lista.napoje_dodane == nie || !lista.napoje.empty());
    sprawdz(impreza->poczatek_pol >= 0 && impreza->poczatek_pol <= ostatnia_minuta_pol);
    sprawdz(impreza->wpisy_limitu >= 0 && impreza->wpisy_limitu <= maks_wpisow_limitu);
    sprawdz(impreza->wpisy_limitu == 0 || lista.napoje.size() == std::size_t(maks_napojow));
    sprawdz(impreza->porcje_planu >= 0 && std::size_t(impreza->porcje_planu) <= lista.napoje.size());
    sprawdz(!impreza->okno || (impreza->okno->width() > 0 && impreza->okno->height() > 0));
    // A date of day 1 is one the date field can show.
    sprawdz(!lista.dzien_1.isValid() ||
            (lista.dzien_1 >= najwczesniejszy_dzien_1 && lista.dzien_1 <= najpozniejszy_dzien_1));

    const std::optional<ZapisImprezy> znowu = parsuj_impreze(formatuj_impreze(*impreza));
    sprawdz(znowu.has_value());
    sprawdz(znowu->lista == lista);
    sprawdz(znowu->poczatek_pol == impreza->poczatek_pol && znowu->wpisy_limitu == impreza->wpisy_limitu);
    sprawdz(znowu->porcje_planu == impreza->porcje_planu);
    // The allowance's aim is none or one the program knows, and stays.
    sprawdz(impreza->rodzaj_celu.isEmpty() || cel_z_klucza(impreza->rodzaj_celu).has_value());
    sprawdz(znowu->rodzaj_celu == impreza->rodzaj_celu);
    sprawdz(znowu->okno == impreza->okno);
    return 0;
}
