// libFuzzer target: any bytes given to the settings parser must give values
// that the dialog can take without an out-of-range index or an undefined
// conversion, and whatever it reads must be written and read back the same,
// also when an editor has saved the written file as UTF-16.

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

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
    sprawdz(int(u.kierowca) >= 0 && int(u.kierowca) < liczba_rodzajow_kierowcy);
    // A limit of the file only where the own value is chosen.
    sprawdz(!u.dop_stez || u.kraj == kraj_wlasna_wartosc);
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
    zapis.usuwanie_stale = u.usuwanie_stale.value_or(zapis.usuwanie_stale);
    zapis.smierc = u.smierc.value_or(zapis.smierc);
    zapis.zawartosc = u.zawartosc.value_or(zapis.zawartosc);
    zapis.usuwanie_zmienne = u.usuwanie_zmienne.value_or(zapis.usuwanie_zmienne);
    zapis.poczatek_picia = u.poczatek_picia.value_or(zapis.poczatek_picia);
    zapis.dop_stez = u.dop_stez.value_or(zapis.dop_stez);
    zapis.kierowca = u.kierowca;
    const QByteArray plik = formatuj_ustawienia(zapis);
    // Numbers with a full stop only, and zero without a sign.
    sprawdz(!plik.contains(',') && !plik.contains("= -0.000000"));

    // The first byte picks the byte order of the UTF-16 copy.
    const bool utf16_be = rozmiar > 0 && (dane[0] & 1);
    QStringEncoder koder(utf16_be ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                         QStringConverter::Flag::WriteBom);
    const QByteArray plik_utf16 = koder(QString::fromUtf8(plik));
    for (const QByteArray *tekst : {&plik, &plik_utf16}) {
        const OdczytaneUstawienia znowu = parsuj_ustawienia(*tekst);
        sprawdz(znowu.wersja == wersja_programu);
        sprawdz(znowu.kobieta == u.kobieta);
        sprawdz(znowu.masa == zapis.masa && znowu.wzrost == zapis.wzrost && znowu.kraj == zapis.kraj);
        sprawdz(znowu.objetosc == zapis.objetosc && znowu.co_ile_minut == zapis.co_ile_minut);
        sprawdz(znowu.czcionka_programu == zapis.czcionka_programu &&
                znowu.czcionka_wynikow == zapis.czcionka_wynikow);
        sprawdz(znowu.model_zmienny == u.model_zmienny && znowu.bez_bmi == u.bez_bmi);
        sprawdz(znowu.czas_miedzy_kieliszkami == zapis.czas_miedzy_kieliszkami);
        sprawdz(znowu.kierowca == zapis.kierowca);
    }
    return 0;
}
