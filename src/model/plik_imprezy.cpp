/*
 * Writes an evening as a JSON object and reads it back, refusing the whole file at the first
 * fault. The reader goes from the syntax to repeated keys, the program's marks, the version and
 * then the values, each stage relying on the one before. Optional keys are written only when there
 * is something to keep, and a missing one leaves the default. The check for an unfinished file
 * compares the bytes with the start of an empty evening made by the same writer, so it depends on
 * the drinks' list staying the first key.
 */
#include "model/plik_imprezy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/cel_jazdy.h"
#include "model/kalendarz.h"
#include "model/tabela_napojow.h"

namespace {

// Both marks are written to each file and demanded by the reader, so changing either text makes
// the files already saved unreadable.
const QString nazwa_programu = QStringLiteral("Wyliczak");
const QString rodzaj_pliku = QStringLiteral("impreza");

// The shortest decimal that gives the float back: 5.6 rather than
// 5.599999904632568, which the float is as a double.
double krotka(float wartosc)
{
    // Tries 6, 7 and 8 significant digits and takes the first that becomes the same float again;
    // 5.6f passes at once as 5.6. If none does, the float's exact value as a double is used, so
    // nothing is lost in a round trip.
    for (int cyfry = 6; cyfry < 9; ++cyfry) {
        const double v = QString::number(double(wartosc), 'g', cyfry).toDouble();
        if (static_cast<float>(v) == wartosc)
            return v;
    }
    return double(wartosc);
}

std::optional<double> liczba(const QJsonObject &obiekt, const QString &klucz, double najmniej,
                             double najwiecej)
{
    // A missing key gives an undefined value, which is not a number, so absent, mistyped and
    // out-of-range values all end as nothing. Callers that allow a key to be absent must test for
    // it first. Both ends of the range are accepted.
    const QJsonValue v = obiekt.value(klucz);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d < najmniej || d > najwiecej)
        return std::nullopt;
    return d;
}

std::optional<int> calkowita(const QJsonObject &obiekt, const QString &klucz, int najmniej, int najwiecej)
{
    const std::optional<double> d = liczba(obiekt, klucz, najmniej, najwiecej);
    // A whole number written with a fraction part, such as 3.0, passes and 3.5 does not. The cast
    // below cannot overflow, since the value already lies between two int limits.
    if (!d || *d != std::floor(*d))
        return std::nullopt;
    return static_cast<int>(*d);
}

// The drink's values as the form makes them: numbers within the form's
// ranges, whole where its fields are; otherwise nothing, and why.
std::optional<ZapisNapoju> napoj(const QJsonValue &wartosc, QString &powod)
{
    if (!wartosc.isObject()) {
        powod = QStringLiteral("nie jest obiektem");
        return std::nullopt;
    }
    const QJsonObject o = wartosc.toObject();
    // The order of the rows is the order of the fields in the ZapisNapoju built at the end, where
    // the values are taken by index. A row moved or added here needs the same change there.
    const struct
    {
        const char *klucz;
        Wielkosc wielkosc;
        bool calkowita;
    } pola[] = {
        {"ilosc", Wielkosc::ilosc, true},        {"zawartosc", Wielkosc::zawartosc, false},
        {"poczatek", Wielkosc::poczatek, false}, {"czas_wchlaniania", Wielkosc::wchlanianie, false},
        {"dl_picia", Wielkosc::dl_picia, true},
    };
    double v[std::size(pola)];
    for (std::size_t k = 0; k < std::size(pola); ++k) {
        const QString klucz = QString::fromLatin1(pola[k].klucz);
        const QJsonValue pole = o.value(klucz);
        if (!pole.isDouble()) {
            powod =
                (pole.isUndefined() ? QStringLiteral("brak wartości „") : QStringLiteral("nie liczba w „")) +
                klucz + QStringLiteral("”");
            return std::nullopt;
        }
        v[k] = pole.toDouble();
        // Checked before the range, so 150.5 ml is reported as a fraction and not as a wrong
        // amount.
        if (pola[k].calkowita && std::isfinite(v[k]) && v[k] != std::floor(v[k])) {
            powod = QStringLiteral("ułamek w „") + klucz + QStringLiteral("”");
            return std::nullopt;
        }
        // The range is tested on the double as read, before the values are narrowed to int and
        // float.
        if (!w_zakresie(pola[k].wielkosc, v[k])) {
            powod = poza_zakresem(pola[k].wielkosc, v[k]);
            return std::nullopt;
        }
    }
    return ZapisNapoju{int(v[0]), float(v[1]), float(v[2]), float(v[3]), int(v[4])};
}

// Far beyond any screen, yet far from the ends of an int.
constexpr int granica_okna = 1 << 20;

std::optional<QRect> okno(const QJsonValue &wartosc)
{
    if (!wartosc.isObject())
        return std::nullopt;
    const QJsonObject o = wartosc.toObject();
    // The corner may be negative, as on a screen left of or above the main one, but a side must be
    // at least 1. With each number at most 1048576 in size, a corner plus a side stays far inside
    // an int.
    const auto x = calkowita(o, QStringLiteral("x"), -granica_okna, granica_okna);
    const auto y = calkowita(o, QStringLiteral("y"), -granica_okna, granica_okna);
    const auto szerokosc = calkowita(o, QStringLiteral("szerokosc"), 1, granica_okna);
    const auto wysokosc = calkowita(o, QStringLiteral("wysokosc"), 1, granica_okna);
    if (!x || !y || !szerokosc || !wysokosc)
        return std::nullopt;
    return QRect(*x, *y, *szerokosc, *wysokosc);
}

QJsonArray pozycje(const std::vector<int> &lista)
{
    QJsonArray tablica;
    for (int p : lista)
        tablica.append(p);
    return tablica;
}

std::optional<std::vector<int>> pozycje(const QJsonValue &wartosc)
{
    // An empty array is accepted and gives an empty list, the same as a missing key. One bad item
    // refuses the whole list, since the meaning of an item is its place in it.
    if (!wartosc.isArray() || wartosc.toArray().size() > maks_pozycji_imprezy)
        return std::nullopt;
    std::vector<int> lista;
    for (const QJsonValue &v : wartosc.toArray()) {
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > maks_pozycja_imprezy || d != std::floor(d))
            return std::nullopt;
        lista.push_back(int(d));
    }
    return lista;
}

// A key that some object of the document has twice, of which the JSON
// reader would keep only one. The bytes are JSON the reader took whole.
std::optional<QString> powtorzony_klucz(const QByteArray &bajty)
{
    // One open brace or bracket. An object awaits a key after its opening brace and after each of
    // its commas, and no longer once the key is read, so a string value is not taken for a key.
    // Each level has its own set: the key "ilosc" in two drinks is no repeat, while {"a":1,"a":2}
    // returns "a".
    struct Poziom
    {
        bool obiekt;
        bool czeka_klucza;
        QSet<QString> klucze;
    };
    std::vector<Poziom> poziomy;
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const char znak = bajty[i];
        if (znak == '"') {
            qsizetype koniec = i + 1;
            bool ucieczki = false;
            // Finds the closing quote. A backslash takes the next byte with it, so an escaped
            // quote does not end the string. Bytes of a longer UTF-8 character are never equal to
            // a quote or a backslash, so no decoding is needed here.
            while (koniec < bajty.size() && bajty[koniec] != '"') {
                ucieczki = ucieczki || bajty[koniec] == '\\';
                koniec += bajty[koniec] == '\\' ? 2 : 1;
            }
            if (!poziomy.empty() && poziomy.back().obiekt && poziomy.back().czeka_klucza) {
                // "napoj\u0065" is the same key as "napoje".
                const QString klucz = ucieczki
                                          ? QJsonDocument::fromJson('[' + bajty.mid(i, koniec - i + 1) + ']')
                                                .array()
                                                .at(0)
                                                .toString()
                                          : QString::fromUtf8(bajty.mid(i + 1, koniec - i - 1));
                if (poziomy.back().klucze.contains(klucz))
                    return klucz;
                poziomy.back().klucze.insert(klucz);
                poziomy.back().czeka_klucza = false;
            }
            // Moves to the closing quote, and the loop then steps past it. Braces and commas
            // inside a string are therefore never taken for structure.
            i = koniec;
        } else if (znak == '{' || znak == '[') {
            // Only an object starts out awaiting a key; strings directly in an array are skipped.
            poziomy.push_back({znak == '{', znak == '{', {}});
        } else if ((znak == '}' || znak == ']') && !poziomy.empty()) {
            poziomy.pop_back();
        } else if (znak == ',' && !poziomy.empty() && poziomy.back().obiekt) {
            poziomy.back().czeka_klucza = true;
        }
    }
    return std::nullopt;
}

}  // namespace

QByteArray formatuj_impreze(const ZapisImprezy &impreza)
{
    QJsonArray tablica_napojow;
    for (const ZapisNapoju &n : impreza.lista.napoje) {
        // Only the floats pass through krotka; the volume and the drinking time are whole numbers
        // already.
        tablica_napojow.append(QJsonObject{
            {QStringLiteral("ilosc"), n.ilosc},
            {QStringLiteral("zawartosc"), krotka(n.zawartosc)},
            {QStringLiteral("poczatek"), krotka(n.poczatek)},
            {QStringLiteral("czas_wchlaniania"), krotka(n.czas_wchlaniania)},
            {QStringLiteral("dl_picia"), n.dl_picia},
        });
    }
    // QJsonObject keeps its keys sorted, so the order written here does not decide the order in
    // the file. A new key must sort after "napoje", or niedokonczona_impreza would no longer find
    // the common beginning.
    QJsonObject plik{
        {QStringLiteral("program"), nazwa_programu},
        {QStringLiteral("plik"), rodzaj_pliku},
        {QStringLiteral("wersja"), wersja_pliku_imprezy},
        {QStringLiteral("napoje"), tablica_napojow},
        {QStringLiteral("napoje_dodane"), impreza.lista.napoje_dodane == tak},
        {QStringLiteral("poczatek_pol"), impreza.poczatek_pol},
        {QStringLiteral("wpisy_limitu"), impreza.wpisy_limitu},
        {QStringLiteral("porcje_planu"), impreza.porcje_planu},
    };
    // A key after the drinks' list in the file's order, so every evening
    // still begins as an empty one does.
    if (impreza.wytrzezwienie_pol)
        plik.insert(QStringLiteral("wytrzezwienie_pol"), *impreza.wytrzezwienie_pol);
    // An invalid date is left out rather than written as empty text, which the reader would
    // refuse.
    if (impreza.lista.dzien_1.isValid())
        plik.insert(QStringLiteral("pierwszy_dzien"), data_iso(impreza.lista.dzien_1));
    if (!impreza.presety.empty())
        plik.insert(QStringLiteral("presety"), pozycje(impreza.presety));
    if (!impreza.strony.empty())
        plik.insert(QStringLiteral("strony"), pozycje(impreza.strony));
    // Its key sorts after the drinks' list too.
    if (!impreza.rodzaj_celu.isEmpty())
        plik.insert(QStringLiteral("rodzaj_celu"), impreza.rodzaj_celu);
    if (impreza.okno) {
        plik.insert(QStringLiteral("okno"), QJsonObject{
                                                {QStringLiteral("x"), impreza.okno->x()},
                                                {QStringLiteral("y"), impreza.okno->y()},
                                                {QStringLiteral("szerokosc"), impreza.okno->width()},
                                                {QStringLiteral("wysokosc"), impreza.okno->height()},
                                            });
    }
    return QJsonDocument(plik).toJson(QJsonDocument::Indented);
}

std::optional<ZapisImprezy> parsuj_impreze(const QByteArray &bajty, QString *powod, const QDate &dzien_zapisu)
{
    // The reason is written only on a refusal, and only when the caller gave a place for it; after
    // a success `powod` keeps what it held.
    const auto odmowa = [powod](const QString &dlaczego) -> std::optional<ZapisImprezy> {
        if (powod)
            *powod = dlaczego;
        return std::nullopt;
    };
    const auto zla_wartosc = [&odmowa](const char *klucz) {
        return odmowa(QStringLiteral("nieprawidłowa wartość „%1”").arg(QLatin1String(klucz)));
    };
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(bajty, &blad);
    if (blad.error != QJsonParseError::NoError || !dokument.isObject())
        return odmowa(QStringLiteral("to nie jest poprawny plik JSON"));
    // Must follow the syntax check, because the scan expects whole JSON, and must come before any
    // value is used, because the parsed object no longer shows that a key was repeated.
    if (const std::optional<QString> klucz = powtorzony_klucz(bajty))
        return odmowa(QStringLiteral("klucz „%1” występuje dwa razy").arg(*klucz));
    const QJsonObject plik = dokument.object();
    if (plik.value(QStringLiteral("program")).toString() != nazwa_programu ||
        plik.value(QStringLiteral("plik")).toString() != rodzaj_pliku)
        return odmowa(QStringLiteral("to plik innego programu"));
    // A missing version, a fraction and a version above the writer's own are refused alike, so a
    // newer format is never read in part.
    const std::optional<int> wersja =
        calkowita(plik, QStringLiteral("wersja"), najstarsza_wersja_pliku_imprezy, wersja_pliku_imprezy);
    if (!wersja)
        return odmowa(QStringLiteral("nieznana wersja pliku"));

    const QJsonValue lista = plik.value(QStringLiteral("napoje"));
    if (!lista.isArray())
        return zla_wartosc("napoje");
    // Tested on the array itself, before any drink is read.
    if (lista.toArray().size() > maks_napojow)
        return odmowa(QStringLiteral("więcej niż %1 napojów").arg(maks_napojow));
    std::vector<ZapisNapoju> zapisy;
    for (const QJsonValue &wartosc : lista.toArray()) {
        QString dlaczego_napoj;
        const std::optional<ZapisNapoju> n = napoj(wartosc, dlaczego_napoj);
        // The list holds the drinks accepted so far, so its size plus one is the place of the
        // refused one: with two accepted, the third is named as number 3.
        if (!n)
            return odmowa(
                QStringLiteral("nieprawidłowy napój nr %1: %2").arg(zapisy.size() + 1).arg(dlaczego_napoj));
        zapisy.push_back(*n);
    }
    const QJsonValue dodane = plik.value(QStringLiteral("napoje_dodane"));
    const auto poczatek_pol = calkowita(plik, QStringLiteral("poczatek_pol"), 0, ostatnia_minuta_pol);
    const auto wpisy_limitu = calkowita(plik, QStringLiteral("wpisy_limitu"), 0, maks_wpisow_limitu);
    // The plan is the last drinks of the list, so it cannot count more than were read. The limit
    // has to be taken here, before the list is moved away below.
    const auto porcje_planu = calkowita(plik, QStringLiteral("porcje_planu"), 0, int(zapisy.size()));
    // These four keys have no default: a file without one of them is refused, whatever its
    // version.
    if (!dodane.isBool())
        return zla_wartosc("napoje_dodane");
    if (!poczatek_pol)
        return zla_wartosc("poczatek_pol");
    if (!wpisy_limitu)
        return zla_wartosc("wpisy_limitu");
    if (!porcje_planu)
        return zla_wartosc("porcje_planu");

    ZapisImprezy impreza;
    // Takes over the drinks read; `zapisy` is not to be used after this.
    impreza.lista = lista_w_kolejnosci(std::move(zapisy));
    // A list built by a calculation, not drink by drink; an empty one never is.
    if (!dodane.toBool())
        impreza.lista.napoje_dodane = nie;
    impreza.poczatek_pol = *poczatek_pol;
    impreza.porcje_planu = *porcje_planu;
    // Drinks are refused only when the list is full.
    impreza.wpisy_limitu = int(impreza.lista.napoje.size()) == maks_napojow ? *wpisy_limitu : 0;
    // In a version 1 file a "pierwszy_dzien" key is ignored. An evening without drinks keeps an
    // invalid date, as does a version 2 file that lacks the key.
    if (*wersja < 2) {
        if (!impreza.lista.napoje.empty())
            impreza.lista.dzien_1 = dzien_zapisu;
    } else if (plik.contains(QStringLiteral("pierwszy_dzien"))) {
        const QJsonValue data = plik.value(QStringLiteral("pierwszy_dzien"));
        // A value that is not text gives an empty string here and is refused below. The text must
        // also equal what data_iso makes of the parsed date, so another spelling that Qt would
        // accept does not pass.
        impreza.lista.dzien_1 = QDate::fromString(data.toString(), Qt::ISODate);
        // Only the form's dates: a year the date field can show.
        if (!data.isString() || !impreza.lista.dzien_1.isValid() ||
            impreza.lista.dzien_1 < najwczesniejszy_dzien_1 ||
            impreza.lista.dzien_1 > najpozniejszy_dzien_1 ||
            data_iso(impreza.lista.dzien_1) != data.toString())
            return zla_wartosc("pierwszy_dzien");
    }
    // Presence is tested first, so nothing returned by okno means a bad value and refuses the
    // file, while a missing key just leaves the window unset.
    if (plik.contains(QStringLiteral("okno"))) {
        impreza.okno = okno(plik.value(QStringLiteral("okno")));
        if (!impreza.okno)
            return zla_wartosc("okno");
    }
    if (plik.contains(QStringLiteral("wytrzezwienie_pol"))) {
        impreza.wytrzezwienie_pol =
            calkowita(plik, QStringLiteral("wytrzezwienie_pol"), 0, ostatnia_minuta_pol);
        if (!impreza.wytrzezwienie_pol)
            return zla_wartosc("wytrzezwienie_pol");
    }
    // Both lists follow the same rules, so each key is paired with the field it fills. A field is
    // assigned only after its whole list has passed.
    for (auto [klucz, cel] : {std::pair{"presety", &impreza.presety}, std::pair{"strony", &impreza.strony}}) {
        if (!plik.contains(QLatin1String(klucz)))
            continue;
        const std::optional<std::vector<int>> p = pozycje(plik.value(QLatin1String(klucz)));
        if (!p)
            return zla_wartosc(klucz);
        *cel = *p;
    }
    if (plik.contains(QStringLiteral("rodzaj_celu"))) {
        // A value that is not text becomes an empty string and is put to the same test as any
        // other key.
        impreza.rodzaj_celu = plik.value(QStringLiteral("rodzaj_celu")).toString();
        if (!cel_z_klucza(impreza.rodzaj_celu))
            return zla_wartosc("rodzaj_celu");
    }
    return impreza;
}

bool niedokonczona_impreza(const QByteArray &bajty)
{
    // Every evening the writer makes begins as an empty one does, up to the
    // drinks' list: its keys come in order, the drinks first.
    static const QByteArray poczatek = [] {
        // Made once, at the first call, by the writer itself, so it follows any change of
        // indentation or key order. It ends with the first bracket, the one that opens the drinks'
        // list; after it an empty and a filled evening differ.
        const QByteArray pusta = formatuj_impreze({});
        return pusta.left(pusta.indexOf('[') + 1);
    }();
    // Checked both ways: a longer file must begin with these bytes, and one cut before the bracket
    // must itself be a beginning of them, even a single "{". An empty file does not count as
    // begun.
    if (bajty.isEmpty() || !(bajty.startsWith(poczatek) || poczatek.startsWith(bajty)))
        return false;
    QJsonParseError blad;
    QJsonDocument::fromJson(bajty, &blad);
    // Cut short, the reader runs out of bytes, at most a word ("false")
    // after the place where it stops; spoilt earlier, it stops at the fault.
    constexpr int najdluzsze_slowo = 5;
    // A whole file gives no error and so is not unfinished. Of 200 bytes, a reader that stops at
    // 195 or later ran out of text; one that stops at 80 met a fault inside, and the answer is
    // false.
    return blad.error != QJsonParseError::NoError && blad.offset >= bajty.size() - najdluzsze_slowo;
}
