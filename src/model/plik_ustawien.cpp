#include "model/plik_ustawien.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "model/presety.h"

namespace {

// Six decimals, as "%f" prints in the C locale. std::to_chars gives exactly
// that and never looks at the process locale, which the toolkit sets from
// the user's environment.
QByteArray rzeczywista(double wartosc)
{
    char bufor[512];  // enough for any double in fixed notation
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, 6);
    QByteArray tekst(bufor, int(wynik.ptr - bufor));
    // A field left at a negative zero (or a value that rounds to zero) is
    // written as plain zero.
    if (tekst == "-0.000000")
        tekst.remove(0, 1);
    return tekst;
}

void linia(QByteArray &plik, const char *klucz, const QByteArray &wartosc)
{
    plik += klucz;
    plik += " = ";
    plik += wartosc;
    plik += '\n';
}

bool odstep(char znak)
{
    // The blanks of isspace() in the C locale; the line end splits lines.
    return znak == ' ' || znak == '\t' || znak == '\v' || znak == '\f' || znak == '\r';
}

struct Linia
{
    std::string klucz;
    std::optional<std::string> wartosc;
};

// The value of one non-blank line as a C string (cut at a NUL byte, as the
// old fixed buffers did), or nothing when the line has fewer than three
// tokens or one of them is too long; with its key.
Linia wartosc_linii(const char *poczatek, const char *koniec)
{
    const char *tokeny[3][2];
    int liczba = 0;
    const char *p = poczatek;
    while (liczba < 3) {
        while (p < koniec && odstep(*p))
            ++p;
        if (p == koniec)
            break;
        const char *start = p;
        while (p < koniec && !odstep(*p))
            ++p;
        tokeny[liczba][0] = start;
        tokeny[liczba][1] = p;
        ++liczba;
    }
    if (liczba < 3)
        return {};
    for (const auto &token : tokeny) {
        if (token[1] - token[0] > maks_dlugosc_tokenu)
            return {};
    }
    const char *start = tokeny[2][0];
    const char *stop = tokeny[2][1];
    const void *zero = std::memchr(start, '\0', size_t(stop - start));
    if (zero)
        stop = static_cast<const char *>(zero);
    return {std::string(tokeny[0][0], tokeny[0][1]), std::string(start, stop)};
}

bool pusta(const char *poczatek, const char *koniec)
{
    for (const char *p = poczatek; p < koniec; ++p) {
        if (!odstep(*p))
            return false;
    }
    return true;
}

// A number typed by hand with a decimal comma, as Polish users write them,
// has its comma taken as the decimal point; this program writes none.
float liczba_wartosci(const std::string &tekst)
{
    std::string z_kropka = tekst;
    std::replace(z_kropka.begin(), z_kropka.end(), ',', '.');
    return liczba_z_tekstu(z_kropka.c_str());
}

// Whole number for an integer control: truncated toward zero, and only when
// it fits an int, so the conversion is always defined.
std::optional<int> calkowita(const std::optional<std::string> &tekst)
{
    if (!tekst)
        return std::nullopt;
    const float liczba = liczba_wartosci(*tekst);
    if (!(liczba >= -2147483648.0f && liczba < 2147483648.0f))
        return std::nullopt;
    return static_cast<int>(liczba);
}

std::optional<int> calkowita_w(const std::optional<std::string> &tekst, int od, int do_)
{
    const std::optional<int> liczba = calkowita(tekst);
    if (liczba && *liczba >= od && *liczba <= do_)
        return liczba;
    return std::nullopt;
}

std::optional<float> skonczona(const std::optional<std::string> &tekst)
{
    if (!tekst)
        return std::nullopt;
    const float liczba = liczba_wartosci(*tekst);
    if (!std::isfinite(liczba))
        return std::nullopt;
    return liczba;
}

std::optional<double> rzeczywista_z(const std::optional<std::string> &tekst)
{
    const std::optional<float> liczba = skonczona(tekst);
    if (liczba)
        return double(*liczba);
    return std::nullopt;
}

bool slowo(const std::optional<std::string> &tekst, const char *oczekiwane)
{
    return tekst && *tekst == oczekiwane;
}

// The text of a file that an editor saved as UTF-16 with its byte-order
// mark, in UTF-8 like every other file; other bytes are taken as they are
// (a UTF-8 mark stays part of the first key, which is not examined).
QByteArray jako_utf8(const QByteArray &bajty)
{
    QStringConverter::Encoding kodowanie;
    if (bajty.startsWith("\xFF\xFE") && !bajty.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        kodowanie = QStringConverter::Utf16LE;
    else if (bajty.startsWith("\xFE\xFF"))
        kodowanie = QStringConverter::Utf16BE;
    else
        return bajty;
    // The decoder drops the mark; a broken pair or an odd last byte becomes
    // a replacement character, which no number or word contains.
    QStringDecoder dekoder(kodowanie);
    return QString(dekoder(bajty)).toUtf8();
}

}  // namespace

namespace {

// The keys of the lines, in the order the writer puts them.
constexpr const char *klucze[] = {"wersja",
                                  "plec",
                                  "masa",
                                  "wzrost",
                                  "usuwanie_stale",
                                  "kraj",
                                  "smierc",
                                  "objetosc",
                                  "zawartosc",
                                  "czcionka_programu_wielkosc",
                                  "czcionka_wynikow_wielkosc",
                                  "co_ile_minut_wynik",
                                  "usuwanie_zmienne",
                                  "model_usuwania",
                                  "poczatek_picia",
                                  "uwzgledniac_bmi",
                                  "czas_miedzy_kieliszkami",
                                  "dop_stez",
                                  "kraj_limitu",
                                  "kierowca"};

// The limits older versions take for each number of line 6. A country whose
// limit there is looser than the one chosen is written as the own value.
constexpr float limity_starszych_wersji[liczba_numerow_w_pliku] = {
    0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f,
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
    0.2f, 0.2f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0.5f, 0.0f, 0.0f, 0.5f,
};

}  // namespace

QByteArray formatuj_ustawienia(const Ustawienia &u)
{
    QByteArray plik;
    linia(plik, "wersja", wersja_programu);
    linia(plik, "plec", QByteArray(1, u.plec));
    linia(plik, "masa", QByteArray::number(u.masa));
    linia(plik, "wzrost", QByteArray::number(u.wzrost));
    linia(plik, "usuwanie_stale", rzeczywista(u.usuwanie_stale));
    const bool kraj_znany = u.kraj >= 0 && u.kraj < liczba_krajow;
    int numer = kraj_znany ? limity_krajow[u.kraj].numer_w_pliku : u.kraj;
    const bool kraj_starszych_wersji = !kraj_znany || kraj_z_numeru_w_pliku(numer) == u.kraj;
    // A country's limit is the table's; only the own value's is typed.
    const bool kraj_z_tabeli = kraj_znany && u.kraj != kraj_wlasna_wartosc;
    const double limit =
        kraj_z_tabeli ? double(limit_kierowcy(limity_krajow[u.kraj], u.kierowca)) : u.dop_stez;
    const bool jako_wlasna = kraj_z_tabeli && limity_starszych_wersji[numer] > float(limit);
    if (jako_wlasna)
        numer = kraj_wlasna_wartosc;
    linia(plik, "kraj", QByteArray::number(numer));
    linia(plik, "smierc", rzeczywista(u.smierc));
    linia(plik, "objetosc", QByteArray::number(u.objetosc));
    linia(plik, "zawartosc", rzeczywista(u.zawartosc));
    linia(plik, "czcionka_programu_wielkosc", QByteArray::number(u.czcionka_programu));
    linia(plik, "czcionka_wynikow_wielkosc", QByteArray::number(u.czcionka_wynikow));
    linia(plik, "co_ile_minut_wynik", QByteArray::number(u.co_ile_minut));
    linia(plik, "usuwanie_zmienne", rzeczywista(u.usuwanie_zmienne));
    linia(plik, "model_usuwania", u.model_zmienny ? "zmienny" : "staly");
    linia(plik, "poczatek_picia", rzeczywista(double(u.poczatek_picia)));
    linia(plik, "uwzgledniac_bmi", u.bez_bmi ? "t" : "n");
    linia(plik, "czas_miedzy_kieliszkami", QByteArray::number(u.czas_miedzy_kieliszkami));
    const bool dalsze_linie = !kraj_starszych_wersji || u.kierowca != Kierowca::zwykly || jako_wlasna;
    if (numer == kraj_wlasna_wartosc || dalsze_linie)
        linia(plik, "dop_stez", rzeczywista(limit));
    if (dalsze_linie) {
        linia(plik, "kraj_limitu", QByteArray::number(u.kraj));
        linia(plik, "kierowca", QByteArray::number(int(u.kierowca)));
    }
    return plik;
}

float liczba_z_tekstu(const char *tekst)
{
    // strtod itself, but with a C locale of its own: the process locale is
    // the user's, where the decimal point may be a comma.
#if defined(_WIN32)
    static const _locale_t locale_c = _create_locale(LC_ALL, "C");
    if (!locale_c)
        return std::numeric_limits<float>::quiet_NaN();
    const double liczba = _strtod_l(tekst, nullptr, locale_c);
#else
    static const locale_t locale_c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!locale_c)
        return std::numeric_limits<float>::quiet_NaN();
    const double liczba = strtod_l(tekst, nullptr, locale_c);
#endif
    if (std::isnan(liczba))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(liczba) > double(FLT_MAX))
        return liczba > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(liczba);
}

bool wersja_nowsza_niz(const std::string &wersja, const char *prog)
{
    return std::strcmp(wersja.c_str(), prog) > 0;
}

OdczytaneUstawienia parsuj_ustawienia(const QByteArray &bajty)
{
    constexpr int liczba_linii = 20;
    std::vector<Linia> linie;
    linie.reserve(liczba_linii);

    const QByteArray tekst = jako_utf8(bajty.left(maks_rozmiar_pliku_ustawien));
    const char *p = tekst.constData();
    const char *const koniec = p + tekst.size();
    while (p < koniec && int(linie.size()) < liczba_linii) {
        const void *nowa_linia = std::memchr(p, '\n', size_t(koniec - p));
        const char *koniec_linii = nowa_linia ? static_cast<const char *>(nowa_linia) : koniec;
        if (!pusta(p, koniec_linii))
            linie.push_back(wartosc_linii(p, koniec_linii));
        p = koniec_linii < koniec ? koniec_linii + 1 : koniec;
    }
    // A file that ends early leaves the missing lines without a value.
    linie.resize(liczba_linii);
    const auto linia_nr = [&linie](int numer) -> const std::optional<std::string> & {
        return linie[size_t(numer - 1)].wartosc;
    };
    const auto linia_klucza = [&linie](int numer, const char *klucz) -> std::optional<std::string> {
        const Linia &l = linie[size_t(numer - 1)];
        return l.klucz == klucz ? l.wartosc : std::nullopt;
    };

    OdczytaneUstawienia u;
    if (linia_nr(1))
        u.wersja = *linia_nr(1);
    u.kobieta = slowo(linia_nr(2), "k");
    u.masa = calkowita(linia_nr(3));
    u.wzrost = calkowita(linia_nr(4));
    u.usuwanie_stale = rzeczywista_z(linia_nr(5));
    if (const auto numer = calkowita_w(linia_nr(6), 0, liczba_numerow_w_pliku - 1))
        u.kraj = kraj_z_numeru_w_pliku(*numer);
    u.smierc = rzeczywista_z(linia_nr(7));
    u.objetosc = calkowita(linia_nr(8));
    u.zawartosc = rzeczywista_z(linia_nr(9));
    u.czcionka_programu = calkowita_w(linia_nr(10), 1, maks_wielkosc_czcionki);
    u.czcionka_wynikow = calkowita_w(linia_nr(11), 1, maks_wielkosc_czcionki);
    u.co_ile_minut = calkowita(linia_nr(12));

    if (wersja_nowsza_niz(u.wersja, "0.6.1.1")) {
        u.usuwanie_zmienne = rzeczywista_z(linia_nr(13));
        u.model_zmienny = slowo(linia_nr(14), "zmienny");
    }
    if (wersja_nowsza_niz(u.wersja, "0.7.1")) {
        const std::optional<float> poczatek = skonczona(linia_nr(15));
        if (poczatek && *poczatek >= 0.0f && *poczatek < maks_poczatek_picia)
            u.poczatek_picia = poczatek;
        u.bez_bmi = slowo(linia_nr(16), "t");
    }
    if (wersja_nowsza_niz(u.wersja, "0.7.2"))
        u.czas_miedzy_kieliszkami = calkowita(linia_nr(17));
    // Countries take their limit from the table; only the own value has one
    // of the file's.
    if (u.kraj == kraj_wlasna_wartosc)
        u.dop_stez = rzeczywista_z(linia_nr(18));
    // The exact choice, where the older lines could not hold it.
    const auto kraj = calkowita_w(linia_klucza(19, "kraj_limitu"), 0, liczba_krajow - 1);
    const auto kierowca = calkowita_w(linia_klucza(20, "kierowca"), 0, liczba_rodzajow_kierowcy - 1);
    if (kraj && kierowca) {
        u.kraj = kraj;
        u.kierowca = Kierowca(*kierowca);
        if (*kraj != kraj_wlasna_wartosc)
            u.dop_stez.reset();
        else if (!u.dop_stez)
            u.dop_stez = rzeczywista_z(linia_nr(18));
    }
    return u;
}

bool niedokonczone_ustawienia(const QByteArray &bajty)
{
    constexpr qsizetype wszystkie = qsizetype(std::size(klucze));
    const QList<QByteArray> linie = bajty.split('\n');
    // The last piece is what follows the last line end: a line begun.
    const qsizetype pelne = linie.size() - 1;
    if (pelne >= wszystkie)
        return false;
    QByteArray kraj;
    for (qsizetype k = 0; k < linie.size(); ++k) {
        const QByteArray poczatek = QByteArray(klucze[k]) + " = ";
        const QByteArray &linia = linie[k];
        const bool ostatnia = k == pelne;
        if (!linia.startsWith(poczatek)) {
            // A line cut inside its key or its "=".
            if (ostatnia && poczatek.startsWith(linia))
                break;
            return false;
        }
        const QByteArray wartosc = linia.mid(poczatek.size());
        if (wartosc.contains(' ') || (!ostatnia && wartosc.isEmpty()))
            return false;
        if (k == 0 &&
            (ostatnia ? !QByteArray(wersja_programu).startsWith(wartosc) : wartosc != wersja_programu))
            return false;
        if (k == 5)
            kraj = wartosc;
    }
    // 17 whole lines end a file, or 18 for the country's own value, or 20
    // with the exact choice; 18 lines of a country are 20 cut short.
    const bool wlasna = kraj == QByteArray::number(pozycja_wlasna);
    const bool cale = (pelne == wszystkie - 3 && !wlasna) || (pelne == wszystkie - 2 && wlasna);
    return !cale || !linie.last().isEmpty();
}

bool ustawienia_w_calosci(const QByteArray &bajty, const OdczytaneUstawienia &odczytane)
{
    if (bajty.isEmpty())
        return true;
    return bajty.size() <= maks_rozmiar_pliku_ustawien && !odczytane.wersja.empty() &&
           !wersja_nowsza_niz(odczytane.wersja, wersja_programu);
}
