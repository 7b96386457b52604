// libFuzzer target: any bytes given to the settings parser must give values
// that the dialog can take without an out-of-range index or an undefined
// conversion, and whatever it reads must be written and read back the same.

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/plik_ustawien.h"
#include "model/presety.h"

namespace {

void sprawdz(bool warunek)
{
    if (!warunek)
        __builtin_trap();
}

bool skonczona(const std::optional<double> &wartosc)
{
    return !wartosc || std::isfinite(*wartosc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const OdczytaneUstawienia u = parsuj_ustawienia(bajty);

    sprawdz(u.wersja.size() <= size_t(maks_dlugosc_tokenu));
    sprawdz(!u.kraj || (*u.kraj >= 0 && *u.kraj < liczba_krajow));
    sprawdz(!u.czcionka_programu ||
            (*u.czcionka_programu >= 1 && *u.czcionka_programu <= maks_wielkosc_czcionki));
    sprawdz(!u.czcionka_wynikow ||
            (*u.czcionka_wynikow >= 1 && *u.czcionka_wynikow <= maks_wielkosc_czcionki));
    sprawdz(!u.poczatek_picia || (std::isfinite(*u.poczatek_picia) && *u.poczatek_picia >= 0.0f &&
                                  *u.poczatek_picia < maks_poczatek_picia));
    sprawdz(skonczona(u.usuwanie_stale) && skonczona(u.smierc) && skonczona(u.zawartosc) &&
            skonczona(u.usuwanie_zmienne));

    // What was read, written by this program, reads back the same.
    Ustawienia zapis;
    zapis.plec = u.kobieta ? 'k' : 'm';
    zapis.masa = u.masa.value_or(zapis.masa);
    zapis.wzrost = u.wzrost.value_or(zapis.wzrost);
    zapis.kraj = u.kraj.value_or(zapis.kraj);
    zapis.objetosc = u.objetosc.value_or(zapis.objetosc);
    zapis.czcionka_programu = u.czcionka_programu.value_or(zapis.czcionka_programu);
    zapis.czcionka_wynikow = u.czcionka_wynikow.value_or(zapis.czcionka_wynikow);
    zapis.co_ile_minut = u.co_ile_minut.value_or(zapis.co_ile_minut);
    zapis.model_zmienny = u.model_zmienny;
    zapis.bez_bmi = u.bez_bmi;
    zapis.czas_miedzy_kieliszkami = u.czas_miedzy_kieliszkami.value_or(zapis.czas_miedzy_kieliszkami);
    const OdczytaneUstawienia znowu = parsuj_ustawienia(formatuj_ustawienia(zapis));
    sprawdz(znowu.wersja == wersja_programu);
    sprawdz(znowu.kobieta == u.kobieta);
    sprawdz(znowu.masa == zapis.masa && znowu.wzrost == zapis.wzrost && znowu.kraj == zapis.kraj);
    sprawdz(znowu.objetosc == zapis.objetosc && znowu.co_ile_minut == zapis.co_ile_minut);
    sprawdz(znowu.czcionka_programu == zapis.czcionka_programu &&
            znowu.czcionka_wynikow == zapis.czcionka_wynikow);
    sprawdz(znowu.model_zmienny == u.model_zmienny && znowu.bez_bmi == u.bez_bmi);
    sprawdz(znowu.czas_miedzy_kieliszkami == zapis.czas_miedzy_kieliszkami);
    return 0;
}
