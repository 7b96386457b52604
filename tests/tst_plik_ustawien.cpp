/*
 * Checks that settings are written as the expected lines and that the reader takes a value by the
 * position of its line, whatever key stands there. Most reading tests start from plik_domyslny or
 * plik_inny, replace a line with z_linia, pass the bytes to parsuj_ustawienia and look at the
 * result by line number through pole and z_wartoscia. Other tests send Ustawienia through
 * formatuj_ustawienia and back, and the last ones follow the chosen country and driver into the
 * lines that older versions read. The locale is shared by the whole process, so a test that
 * changes it must restore “C” before its first check.
 */
#include <QtTest>

#include <QStringEncoder>

#include <clocale>
#include <cmath>
#include <optional>

#include "model/plik_ustawien.h"
#include "model/presety.h"
#include "pliki_ustawien_testowe.h"

// Both types are columns of data tables below, and QtTest can store them there only as declared
// metatypes.
Q_DECLARE_METATYPE(Ustawienia)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QByteArray z_wersja(const QByteArray &plik, const QByteArray &wersja)
{
    return z_linia(plik, 1, "wersja = " + wersja);
}

// The value a line gave, whatever its type; true words count as 1.
std::optional<double> pole(const OdczytaneUstawienia &u, int numer)
{
    // A word that is false gives nothing, exactly as a missing line does. Comparisons therefore
    // rest on plik_inny, where all three words (woman, variable model, no BMI) are the true ones.
    const auto slowo = [](bool jest) { return jest ? std::optional<double>(1.0) : std::nullopt; };
    // Takes an optional of int, float or double alike; double holds the values of all three
    // exactly, so nothing is lost before a comparison.
    const auto liczba = [](const auto &wartosc) -> std::optional<double> {
        if (wartosc)
            return double(*wartosc);
        return std::nullopt;
    };
    switch (numer) {
    case 2:
        return slowo(u.kobieta);
    case 3:
        return liczba(u.masa);
    case 4:
        return liczba(u.wzrost);
    case 5:
        return liczba(u.usuwanie_stale);
    case 6:
        return liczba(u.kraj);
    case 7:
        return liczba(u.smierc);
    case 8:
        return liczba(u.objetosc);
    case 9:
        return liczba(u.zawartosc);
    case 10:
        return liczba(u.czcionka_programu);
    case 11:
        return liczba(u.czcionka_wynikow);
    case 12:
        return liczba(u.co_ile_minut);
    case 13:
        return liczba(u.usuwanie_zmienne);
    case 14:
        return slowo(u.model_zmienny);
    case 15:
        return liczba(u.poczatek_picia);
    case 16:
        return slowo(u.bez_bmi);
    case 17:
        return liczba(u.czas_miedzy_kieliszkami);
    }
    return std::nullopt;
}

// Numbers of the lines 2 to 17 that carried a value.
QList<int> z_wartoscia(const OdczytaneUstawienia &u)
{
    // The numbers are collected in rising order, so the list can be compared directly with one
    // from od_do.
    QList<int> numery;
    for (int numer = 2; numer <= 17; ++numer) {
        if (pole(u, numer))
            numery.append(numer);
    }
    return numery;
}

// Both ends are included: od_do(2, 5) is 2, 3, 4, 5. A start above the end gives an empty list.
QList<int> od_do(int od, int do_)
{
    QList<int> numery;
    for (int numer = od; numer <= do_; ++numer)
        numery.append(numer);
    return numery;
}

// The text in UTF-16 with its byte-order mark, as an editor saves it.
QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding kodowanie)
{
    // The encoder writes the mark only at the start of its output, so each call makes a new one.
    QStringEncoder koder(kodowanie, QStringConverter::Flag::WriteBom);
    return koder(QString::fromUtf8(utf8));
}

// Locale in which the decimal separator is a comma, if this system has one.
bool ustaw_locale_z_przecinkiem()
{
    // setlocale returns null for a locale the system lacks, and the separator is then checked as
    // well, since the name alone does not prove a comma. On success the locale stays set, and the
    // caller has to restore it.
    for (const char *nazwa : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, nazwa) && *std::localeconv()->decimal_point == ',')
            return true;
    }
    // An attempt may have set a locale that has no comma, so failure also ends with “C” in force.
    std::setlocale(LC_ALL, "C");
    return false;
}

}  // namespace

class TestPlikUstawien : public QObject
{
    Q_OBJECT

private slots:
    void formatowanie_data();
    void formatowanie();
    void formatowanie_z_przecinkiem_w_locale();
    void liczby_data();
    void liczby();
    void liczby_z_przecinkiem_w_locale();
    void wersje_data();
    void wersje();
    void zapis_i_odczyt_data();
    void zapis_i_odczyt();
    void grupy_wersji_data();
    void grupy_wersji();
    void zla_wartosc_data();
    void zla_wartosc();
    void budowa_pliku_data();
    void budowa_pliku();
    void wybor_kierowcy_w_pliku_data();
    void wybor_kierowcy_w_pliku();
    void kazdy_wybor_dla_starszych_wersji();
    void stare_numery_krajow_data();
    void stare_numery_krajow();
    void przerwany_zapis_wyboru();
};

void TestPlikUstawien::formatowanie_data()
{
    QTest::addColumn<Ustawienia>("ustawienia");
    QTest::addColumn<QByteArray>("oczekiwany");

    QTest::newRow("wartości formularza") << Ustawienia{} << plik_domyslny;

    // The numbers below all differ from one another, so two fields written on each other's lines
    // would show in the comparison with plik_inny.
    Ustawienia inne;
    inne.plec = 'k';
    inne.masa = 58;
    inne.wzrost = 162;
    inne.usuwanie_stale = 0.15;
    inne.kraj = 21;
    inne.smierc = 3.5;
    inne.objetosc = 50;
    inne.zawartosc = 40.0;
    inne.czcionka_programu = 14;
    inne.czcionka_wynikow = 20;
    inne.co_ile_minut = 15;
    inne.usuwanie_zmienne = 11.5;
    inne.model_zmienny = true;
    inne.poczatek_picia = 1200.5f;
    inne.bez_bmi = true;
    inne.czas_miedzy_kieliszkami = 25;
    QTest::newRow("każda linia inna") << inne << plik_inny;

    // Only the own value writes its limit, on an 18th line.
    Ustawienia wlasny;
    wlasny.kraj = 0;
    wlasny.dop_stez = 1.5;
    QTest::newRow("własna wartość: linia limitu")
        << wlasny << z_linia(plik_domyslny, 6, "kraj = 0") + "dop_stez = 1.500000\n";
    // A limit left over in dop_stez while a country is chosen is not written, so the file is the
    // default one.
    Ustawienia kraj_z_limitem;
    kraj_z_limitem.dop_stez = 1.5;
    QTest::newRow("kraj: 17 linii") << kraj_z_limitem << plik_domyslny;

    // "%f" rounds the binary value half to even: 0.0078125 is exact.
    Ustawienia zaokraglenie;
    zaokraglenie.usuwanie_stale = 0.0078125;
    // This rounds up through all its digits to 100.000000.
    zaokraglenie.zawartosc = 99.9999996;
    // Exact in a float: from 131072 to 262144 its steps are 1/64, so .75 is kept and the expected
    // text has only zeros after it.
    zaokraglenie.poczatek_picia = 142559.75f;
    zaokraglenie.smierc = -0.0;
    QTest::newRow("zaokrąglenie szóstej cyfry")
        << zaokraglenie
        << z_linia(z_linia(z_linia(z_linia(plik_domyslny, 5, "usuwanie_stale = 0.007812"), 9,
                                   "zawartosc = 100.000000"),
                           15, "poczatek_picia = 142559.750000"),
                   7, "smierc = 0.000000");

    // Zero is written without a sign, also where a negative value rounds to it.
    Ustawienia ujemne_zero;
    ujemne_zero.usuwanie_stale = -0.0;
    ujemne_zero.zawartosc = -0.0000004;
    ujemne_zero.poczatek_picia = -0.0f;
    // Just beyond half of the sixth decimal, so it rounds to −0.000001 and keeps its sign, while
    // −0.0000004 above becomes a plain zero.
    ujemne_zero.usuwanie_zmienne = -0.0000006;
    QTest::newRow("ujemne zero") << ujemne_zero
                                 << z_linia(z_linia(z_linia(z_linia(plik_domyslny, 5,
                                                                    "usuwanie_stale = 0.000000"),
                                                            9, "zawartosc = 0.000000"),
                                                    15, "poczatek_picia = 0.000000"),
                                            13, "usuwanie_zmienne = -0.000001");
}

void TestPlikUstawien::formatowanie()
{
    QFETCH(Ustawienia, ustawienia);
    QFETCH(QByteArray, oczekiwany);
    QCOMPARE(formatuj_ustawienia(ustawienia), oczekiwany);
}

void TestPlikUstawien::formatowanie_z_przecinkiem_w_locale()
{
    // The helper has already gone back to “C” when it returns false, so the skip leaves nothing to
    // undo.
    if (!ustaw_locale_z_przecinkiem())
        QSKIP("no locale with a decimal comma on this system");
    Ustawienia inne;
    inne.usuwanie_stale = 0.15;
    inne.poczatek_picia = 1200.5f;
    const QByteArray plik = formatuj_ustawienia(inne);
    // Restored before the first check, because a failed QVERIFY returns at once and would leave
    // the comma locale to the tests that follow.
    std::setlocale(LC_ALL, "C");
    QVERIFY(plik.contains("usuwanie_stale = 0.150000\n"));
    QVERIFY(plik.contains("poczatek_picia = 1200.500000\n"));
    QVERIFY(!plik.contains(','));
}

// The function reads as much of the text as forms a number and gives 0 when nothing does, so its
// result alone cannot tell “abc” from “0”.
void TestPlikUstawien::liczby_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<float>("oczekiwana");

    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("całkowita") << QByteArray("70") << 70.0f;
    QTest::newRow("ułamek z kropką") << QByteArray("0.120000") << 0.12f;
    // Here a comma ends the number, so “0,5” is 0. The same text as a value in a settings file is
    // read as 0.5, because parsuj_ustawienia accepts a decimal comma; see the rows with commas in
    // zla_wartosc_data.
    QTest::newRow("przecinek kończy liczbę") << QByteArray("0,5") << 0.0f;
    QTest::newRow("wykładnik") << QByteArray("1e3") << 1000.0f;
    // A hexadecimal number with a binary exponent: 1 × 2^3 = 8.
    QTest::newRow("szesnastkowa") << QByteArray("0x1p3") << 8.0f;
    QTest::newRow("sam przedrostek 0x") << QByteArray("0x") << 0.0f;
    QTest::newRow("liczba i śmieci") << QByteArray("12abc") << 12.0f;
    QTest::newRow("bez liczby") << QByteArray("abc") << 0.0f;
    QTest::newRow("pusty") << QByteArray("") << 0.0f;
    QTest::newRow("odstępy przed") << QByteArray(" \t5") << 5.0f;
    QTest::newRow("plus") << QByteArray("+7.5") << 7.5f;
    QTest::newRow("minus") << QByteArray("-2.5") << -2.5f;
    QTest::newRow("dwa minusy") << QByteArray("--1") << 0.0f;
    QTest::newRow("inf") << QByteArray("inf") << inf;
    QTest::newRow("-Infinity") << QByteArray("-Infinity") << -inf;
    // Fits in a double but lies above the largest float, about 3.4e38, so it becomes infinity
    // instead of an error.
    QTest::newRow("ponad float") << QByteArray("1e39") << inf;
    QTest::newRow("ponad double") << QByteArray("-1e400") << -inf;
    QTest::newRow("niedomiar") << QByteArray("1e-400") << 0.0f;
    QTest::newRow("zaokrąglenie do float") << QByteArray("0.1") << 0.1f;
}

void TestPlikUstawien::liczby()
{
    QFETCH(QByteArray, tekst);
    QFETCH(float, oczekiwana);
    const float liczba = liczba_z_tekstu(tekst.constData());
    // Finite results are compared bit by bit: QCOMPARE on floats allows a small difference, and ==
    // takes −0 for 0. Nine digits in the message are enough to tell any two floats apart.
    if (std::isinf(oczekiwana))
        QCOMPARE(liczba, oczekiwana);
    else
        QVERIFY2(std::memcmp(&liczba, &oczekiwana, sizeof liczba) == 0,
                 QByteArray::number(double(liczba), 'g', 9).constData());
}

void TestPlikUstawien::liczby_z_przecinkiem_w_locale()
{
    if (!ustaw_locale_z_przecinkiem())
        QSKIP("no locale with a decimal comma on this system");
    // All three results are taken while the comma locale is in force, then it is restored, and
    // only after that are they checked.
    const float kropka = liczba_z_tekstu("0.150000");
    const float przecinek = liczba_z_tekstu("0,5");
    const OdczytaneUstawienia u = parsuj_ustawienia(plik_inny);
    std::setlocale(LC_ALL, "C");
    QCOMPARE(kropka, 0.15f);
    QCOMPARE(przecinek, 0.0f);
    // The value passes through a float, so the double expected here is 0.15f widened, about
    // 0.150000006, and not 0.15.
    QCOMPARE(u.usuwanie_stale, std::optional<double>(double(0.15f)));
}

void TestPlikUstawien::wersje_data()
{
    QTest::addColumn<QByteArray>("wersja");
    QTest::addColumn<QByteArray>("prog");
    QTest::addColumn<bool>("nowsza");

    QTest::newRow("0.8.0 > 0.7.2") << QByteArray("0.8.0") << QByteArray("0.7.2") << true;
    QTest::newRow("równa") << QByteArray("0.7.2") << QByteArray("0.7.2") << false;
    QTest::newRow("dłuższa z tym samym początkiem") << QByteArray("0.7.1.1") << QByteArray("0.7.1") << true;
    QTest::newRow("krótsza") << QByteArray("0.6.1") << QByteArray("0.6.1.1") << false;
    // At the fifth character '1' comes before '2', so 0.7.10 counts as older than 0.7.2.
    QTest::newRow("bajt po bajcie, nie liczbowo") << QByteArray("0.7.10") << QByteArray("0.7.2") << false;
    QTest::newRow("0.6.2 > 0.6.1.1") << QByteArray("0.6.2") << QByteArray("0.6.1.1") << true;
    QTest::newRow("pusta") << QByteArray("") << QByteArray("0.6.1.1") << false;
    // 0xC4 has to compare as 196, above the '0' it meets. As a signed char it would be negative
    // and the version would look older.
    QTest::newRow("bajt powyżej ASCII") << QByteArray("\xC4\x85") << QByteArray("0.7.2") << true;
}

void TestPlikUstawien::wersje()
{
    QFETCH(QByteArray, wersja);
    QFETCH(QByteArray, prog);
    QFETCH(bool, nowsza);
    QCOMPARE(wersja_nowsza_niz(wersja.toStdString(), prog.constData()), nowsza);
}

void TestPlikUstawien::zapis_i_odczyt_data()
{
    QTest::addColumn<Ustawienia>("ustawienia");

    QTest::newRow("wartości formularza") << Ustawienia{};
    Ustawienia skrajne;
    skrajne.plec = 'k';
    skrajne.masa = 500;
    skrajne.wzrost = 30;
    skrajne.usuwanie_stale = 0.05;
    // A position in limity_krajow and not the number written in the file; the two differ for some
    // countries.
    skrajne.kraj = 38;
    skrajne.smierc = 20.0;
    skrajne.objetosc = 1;
    skrajne.zawartosc = 0.1;
    skrajne.czcionka_programu = 6;
    skrajne.czcionka_wynikow = 99;
    skrajne.co_ile_minut = 300;
    skrajne.usuwanie_zmienne = 8.5;
    skrajne.model_zmienny = true;
    skrajne.poczatek_picia = 142559.0f;
    skrajne.bez_bmi = true;
    skrajne.czas_miedzy_kieliszkami = 99;
    QTest::newRow("skrajne wartości") << skrajne;
    Ustawienia kraj_wlasny;
    kraj_wlasny.kraj = 0;
    // 1200.5 minutes is 20 hours and 30 seconds, a fraction that both the float and the six
    // decimals keep exactly.
    kraj_wlasny.poczatek_picia = 1200.5f;
    kraj_wlasny.dop_stez = 0.8;
    QTest::newRow("własny limit, start o 20:00:30") << kraj_wlasny;
    Ustawienia wlasny_zawodowy = kraj_wlasny;
    // The driver has to come back even with the own value, although the limit then comes from
    // dop_stez.
    wlasny_zawodowy.kierowca = Kierowca::zawodowy;
    QTest::newRow("własny limit, wybrany kierowca zawodowy") << wlasny_zawodowy;
    Ustawienia szkocja;
    szkocja.kraj = 34;
    // Scotland is written under the number of Great Britain with its exact position on an added
    // line, so this row needs both to come back right.
    szkocja.kierowca = Kierowca::poczatkujacy;
    QTest::newRow("Szkocja, początkujący") << szkocja;
}

void TestPlikUstawien::zapis_i_odczyt()
{
    QFETCH(Ustawienia, ustawienia);
    const OdczytaneUstawienia u = parsuj_ustawienia(formatuj_ustawienia(ustawienia));
    QCOMPARE(u.wersja, std::string(wersja_programu));
    QCOMPARE(u.kobieta, ustawienia.plec == 'k');
    QCOMPARE(u.masa, std::optional<int>(ustawienia.masa));
    QCOMPARE(u.wzrost, std::optional<int>(ustawienia.wzrost));
    // Six decimals and a float in between: compare as the spin boxes would.
    QVERIFY(u.usuwanie_stale);
    QCOMPARE(float(*u.usuwanie_stale), float(ustawienia.usuwanie_stale));
    QCOMPARE(u.kraj, std::optional<int>(ustawienia.kraj));
    QVERIFY(u.smierc);
    QCOMPARE(float(*u.smierc), float(ustawienia.smierc));
    QCOMPARE(u.objetosc, std::optional<int>(ustawienia.objetosc));
    QVERIFY(u.zawartosc);
    QCOMPARE(float(*u.zawartosc), float(ustawienia.zawartosc));
    QCOMPARE(u.czcionka_programu, std::optional<int>(ustawienia.czcionka_programu));
    QCOMPARE(u.czcionka_wynikow, std::optional<int>(ustawienia.czcionka_wynikow));
    QCOMPARE(u.co_ile_minut, std::optional<int>(ustawienia.co_ile_minut));
    QVERIFY(u.usuwanie_zmienne);
    QCOMPARE(float(*u.usuwanie_zmienne), float(ustawienia.usuwanie_zmienne));
    QCOMPARE(u.model_zmienny, ustawienia.model_zmienny);
    QCOMPARE(u.poczatek_picia, std::optional<float>(ustawienia.poczatek_picia));
    QCOMPARE(u.bez_bmi, ustawienia.bez_bmi);
    QCOMPARE(u.czas_miedzy_kieliszkami, std::optional<int>(ustawienia.czas_miedzy_kieliszkami));
    // The limit is returned for the own value alone; with a country it must be absent, even if the
    // file has such a line.
    QCOMPARE(u.dop_stez.has_value(), ustawienia.kraj == 0);
    if (u.dop_stez)
        QCOMPARE(float(*u.dop_stez), float(ustawienia.dop_stez));
    QCOMPARE(u.kierowca, ustawienia.kierowca);
}

void TestPlikUstawien::grupy_wersji_data()
{
    QTest::addColumn<QByteArray>("wersja");
    QTest::addColumn<QList<int>>("linie");

    QTest::newRow("0.8.0: wszystkie") << QByteArray("0.8.0") << od_do(2, 17);
    QTest::newRow("0.7.2: bez 17") << QByteArray("0.7.2") << od_do(2, 16);
    QTest::newRow("0.7.1: bez 15-17") << QByteArray("0.7.1") << od_do(2, 14);
    QTest::newRow("0.6.1.1: tylko 2-12") << QByteArray("0.6.1.1") << od_do(2, 12);
    QTest::newRow("0.6.1: tylko 2-12") << QByteArray("0.6.1") << od_do(2, 12);
    QTest::newRow("0.7.10 jest przed 0.7.2") << QByteArray("0.7.10") << od_do(2, 16);
    QTest::newRow("za długa wersja liczy się jak żadna")
        << QByteArray("0.8.0.000000000000000000000000000") << od_do(2, 12);
}

void TestPlikUstawien::grupy_wersji()
{
    QFETCH(QByteArray, wersja);
    QFETCH(QList<int>, linie);
    // plik_inny has a value on each line from 2 to 17, so a number missing from the result was
    // left out because of the version.
    const OdczytaneUstawienia u = parsuj_ustawienia(z_wersja(plik_inny, wersja));
    QCOMPARE(z_wartoscia(u), linie);
}

void TestPlikUstawien::zla_wartosc_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QByteArray>("linia");
    QTest::addColumn<std::optional<double>>("oczekiwana");

    const std::optional<double> brak;
    // A row with brak expects no value at all, which is not the same as jest(0), a zero that was
    // read.
    const auto jest = [](double v) { return std::optional<double>(v); };
    const QByteArray zera29(29, '0');

    // Numbers of the older list: its last one is Włochy, now further down.
    QTest::newRow("kraj 38, ostatni") << 6 << QByteArray("kraj = 38") << jest(40);
    // The older list ends at 38, so this is the first number past it, although the present table
    // of countries is longer.
    QTest::newRow("kraj 39") << 6 << QByteArray("kraj = 39") << brak;
    QTest::newRow("kraj -1") << 6 << QByteArray("kraj = -1") << brak;
    QTest::newRow("kraj 1e30") << 6 << QByteArray("kraj = 1e30") << brak;
    QTest::newRow("kraj nan") << 6 << QByteArray("kraj = nan") << brak;
    QTest::newRow("kraj 0.9 obcięty do 0") << 6 << QByteArray("kraj = 0.9") << jest(0);
    QTest::newRow("masa 12abc") << 3 << QByteArray("masa = 12abc") << jest(12);
    // The reader does not check the range of the mass: 0, −7 and 1000000 all come through. It
    // gives no value only for what an int cannot hold.
    QTest::newRow("masa abc czyta się jak 0") << 3 << QByteArray("masa = abc") << jest(0);
    QTest::newRow("masa -7.9 obcięta ku zeru") << 3 << QByteArray("masa = -7.9") << jest(-7);
    QTest::newRow("masa 1e6 zostaje dla pola") << 3 << QByteArray("masa = 1e6") << jest(1e6);
    QTest::newRow("masa poza int") << 3 << QByteArray("masa = 3e9") << brak;
    // The bounds are not symmetric: 2147483648 is one more than the largest int, while −2147483648
    // in the next row is exactly the smallest. Both are exact as floats.
    QTest::newRow("masa 2^31 poza int") << 3 << QByteArray("masa = 2147483648") << brak;
    QTest::newRow("masa -2^31 w int") << 3 << QByteArray("masa = -2147483648") << jest(-2147483648.0);
    QTest::newRow("masa inf") << 3 << QByteArray("masa = inf") << brak;
    QTest::newRow("masa szesnastkowa") << 3 << QByteArray("masa = 0x40") << jest(64);
    QTest::newRow("zawartość nan") << 9 << QByteArray("zawartosc = nan") << brak;
    QTest::newRow("zawartość -inf") << 9 << QByteArray("zawartosc = -inf") << brak;
    // 1e39 turns into infinity as a float and is refused like inf, while 1e30 in the next row
    // stays finite and is passed on.
    QTest::newRow("zawartość 1e39 ponad float") << 9 << QByteArray("zawartosc = 1e39") << brak;
    QTest::newRow("zawartość 1e30 dla pola") << 9 << QByteArray("zawartosc = 1e30") << jest(double(1e30f));
    QTest::newRow("zawartość z przecinkiem") << 9 << QByteArray("zawartosc = 7,5") << jest(7.5);
    QTest::newRow("usuwanie z przecinkiem")
        << 5 << QByteArray("usuwanie_stale = 0,15") << jest(double(0.15f));
    // The comma is taken as the decimal point first, giving 80.9, and the fraction is then cut
    // off.
    QTest::newRow("masa z przecinkiem obcięta") << 3 << QByteArray("masa = 80,9") << jest(80);
    // Only the first comma acts as a decimal point; the second ends the number, which leaves 1.5.
    QTest::newRow("dwa przecinki") << 7 << QByteArray("smierc = 1,5,3") << jest(1.5);
    QTest::newRow("przecinek bez cyfr przed nim") << 7 << QByteArray("smierc = ,25") << jest(0.25);
    QTest::newRow("przecinek i wykładnik") << 9 << QByteArray("zawartosc = 1,5e1") << jest(15);
    // Font sizes are limited by the reader itself to 1 to 99, unlike the mass: 0, −3 and 100 give
    // no value, and 4 is taken.
    QTest::newRow("czcionka 0") << 10 << QByteArray("czcionka_programu_wielkosc = 0") << brak;
    QTest::newRow("czcionka -3") << 10 << QByteArray("czcionka_programu_wielkosc = -3") << brak;
    QTest::newRow("czcionka 100") << 10 << QByteArray("czcionka_programu_wielkosc = 100") << brak;
    QTest::newRow("czcionka 99") << 10 << QByteArray("czcionka_programu_wielkosc = 99") << jest(99);
    QTest::newRow("czcionka 4, poniżej pola")
        << 10 << QByteArray("czcionka_programu_wielkosc = 4") << jest(4);
    QTest::newRow("czcionka 12.9") << 11 << QByteArray("czcionka_wynikow_wielkosc = 12.9") << jest(12);
    QTest::newRow("czcionka wyników nan") << 11 << QByteArray("czcionka_wynikow_wielkosc = nan") << brak;
    QTest::newRow("początek nan") << 15 << QByteArray("poczatek_picia = nan") << brak;
    QTest::newRow("początek inf") << 15 << QByteArray("poczatek_picia = inf") << brak;
    QTest::newRow("początek 1e30") << 15 << QByteArray("poczatek_picia = 1e30") << brak;
    QTest::newRow("początek ujemny") << 15 << QByteArray("poczatek_picia = -5") << brak;
    // Minus zero is not below zero, so it passes the check that refuses −5 and is read as 0.
    QTest::newRow("początek -0") << 15 << QByteArray("poczatek_picia = -0") << jest(0);
    QTest::newRow("początek ostatniej minuty dnia 99")
        << 15 << QByteArray("poczatek_picia = 142559.5") << jest(142559.5);
    // 99 days of 1440 minutes make 142560, the first minute after day 99. The row before, half a
    // minute earlier, is still taken.
    QTest::newRow("początek po dniu 99") << 15 << QByteArray("poczatek_picia = 142560") << brak;
    // Only the exact text “k” counts as a woman; a capital letter or a longer word does not, and
    // pole shows that as no value.
    QTest::newRow("płeć K wielką literą") << 2 << QByteArray("plec = K") << brak;
    QTest::newRow("płeć kobieta") << 2 << QByteArray("plec = kobieta") << brak;
    // A value ends at its first zero byte, so this one is “k” and the x behind it is ignored.
    QTest::newRow("płeć k i NUL") << 2 << QByteArray("plec = k") + '\0' + "x" << jest(1);
    QTest::newRow("model Zmienny") << 14 << QByteArray("model_usuwania = Zmienny") << brak;
    QTest::newRow("BMI tak") << 16 << QByteArray("uwzgledniac_bmi = tak") << brak;
    QTest::newRow("liczba z NUL w środku")
        << 12 << QByteArray("co_ile_minut_wynik = 3") + '\0' + "5" << jest(3);
    // 29 zeros and 42 make 31 characters, the longest value that is read. One more zero in the
    // next row gives 32, and the line has no value.
    QTest::newRow("wartość 31 znaków") << 17 << QByteArray("x = " + zera29 + "42") << jest(42);
    QTest::newRow("wartość 32 znaki") << 17 << QByteArray("x = 0" + zera29 + "42") << brak;
    QTest::newRow("klucz 32 znaki") << 17 << QByteArray(QByteArray(32, 'k') + " = 5") << brak;
    QTest::newRow("bez wartości") << 3 << QByteArray("masa =") << brak;
    QTest::newRow("bez znaku =") << 3 << QByteArray("masa 70") << brak;
    QTest::newRow("inny klucz, ta sama pozycja") << 3 << QByteArray("wzrost = 90") << jest(90);
    // The second token only has to be there; what it says is not looked at.
    QTest::newRow("inny znak zamiast =") << 3 << QByteArray("masa : 90") << jest(90);
    QTest::newRow("czwarty token pominięty") << 3 << QByteArray("masa = 90 100") << jest(90);
    QTest::newRow("tabulatory i CR") << 3 << QByteArray("\tmasa\t=\t90\r") << jest(90);
    // Three tokens of odd bytes still form a line, and the third holds no number, so it reads as 0
    // like “abc”.
    QTest::newRow("bajty binarne") << 3 << QByteArray("\x01\xFF\x80 \x7F \xC3\xA9") << jest(0);
}

void TestPlikUstawien::zla_wartosc()
{
    QFETCH(int, numer);
    QFETCH(QByteArray, linia);
    QFETCH(std::optional<double>, oczekiwana);

    const OdczytaneUstawienia wzor = parsuj_ustawienia(plik_inny);
    const OdczytaneUstawienia u = parsuj_ustawienia(z_linia(plik_inny, numer, linia));
    QCOMPARE(pole(u, numer), oczekiwana);
    // The other lines keep their positions and values.
    for (int inna = 2; inna <= 17; ++inna) {
        // This is what catches a bad line that is skipped instead of read as empty: the later
        // values would then move up by one line.
        if (inna != numer)
            QCOMPARE(pole(u, inna), pole(wzor, inna));
    }
}

void TestPlikUstawien::budowa_pliku_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QList<int>>("linie");

    QByteArray pierwsze_osiem = plik_inny.split('\n').mid(0, 8).join('\n');
    QByteArray bez_konca_linii = plik_inny;
    bez_konca_linii.chop(1);
    QByteArray crlf = plik_inny;
    crlf.replace("\n", "\r\n");
    QByteArray z_pustymi = plik_inny;
    // Each line end becomes three, so an empty line and one of a space and a tab stand between the
    // lines. They must not count as positions.
    z_pustymi.replace("\n", "\n\n \t\n");
    QByteArray z_nul = plik_inny;
    // The length 3 is needed because the replacement has a zero byte in it; as a plain literal it
    // would end after the first space.
    z_nul.replace(" = ", QByteArray(" \0 ", 3));
    QByteArray nadmiar = plik_inny + "dodatkowa = 1\n" + QByteArray(100000, 'z');
    // Line ends fill the whole part that is read, so the settings begin just past the limit. In
    // na_granicy their last byte is the last one within it.
    QByteArray za_daleko = QByteArray(maks_rozmiar_pliku_ustawien, '\n') + plik_inny;
    QByteArray na_granicy = QByteArray(maks_rozmiar_pliku_ustawien - plik_inny.size(), '\n') + plik_inny;
    // Bytes without a blank or a line end: one endless token.
    QByteArray smieci;
    // 37 is odd, so the remainder by 128 goes through all values before repeating, and the bytes
    // cover 0x80 to 0xFF. With i = 4 it is 148 % 128 = 20, the byte 0x94.
    for (int i = 0; i < 5000; ++i)
        smieci += char(0x80 + (i * 37) % 0x80);

    QTest::newRow("pusty") << QByteArray() << QList<int>{};
    QTest::newRow("sama wersja") << QByteArray("wersja = 0.8.0\n") << QList<int>{};
    QTest::newRow("kończy się po 8 liniach") << pierwsze_osiem << od_do(2, 8);
    QTest::newRow("bez końca ostatniej linii") << bez_konca_linii << od_do(2, 17);
    QTest::newRow("CR LF") << crlf << od_do(2, 17);
    QTest::newRow("puste linie pomiędzy") << z_pustymi << od_do(2, 17);
    QTest::newRow("NUL zamiast =") << z_nul << od_do(2, 17);
    QTest::newRow("dalsze linie i długi ogon") << nadmiar << od_do(2, 17);
    QTest::newRow("całość w pierwszych 64 KiB") << na_granicy << od_do(2, 17);
    QTest::newRow("treść za 64 KiB") << za_daleko << QList<int>{};
    QTest::newRow("jedna długa linia") << QByteArray(1 << 20, 'x') << QList<int>{};
    QTest::newRow("same NUL") << QByteArray(4096, '\0') << QList<int>{};
    QTest::newRow("bajty binarne") << smieci << QList<int>{};

    // Saved by an editor as UTF-16 with its byte-order mark.
    QTest::newRow("UTF-16 LE") << utf16(plik_inny, QStringConverter::Utf16LE) << od_do(2, 17);
    QTest::newRow("UTF-16 BE") << utf16(plik_inny, QStringConverter::Utf16BE) << od_do(2, 17);
    QTest::newRow("UTF-16 LE, CR LF") << utf16(crlf, QStringConverter::Utf16LE) << od_do(2, 17);
    // A UTF-16 text has an even number of bytes, so the last one here has no partner; it must not
    // spoil the lines before it.
    QTest::newRow("UTF-16 BE z nieparzystym ostatnim bajtem")
        << utf16(plik_inny, QStringConverter::Utf16BE) + '\x01' << od_do(2, 17);
    QTest::newRow("UTF-16 LE z polskimi znakami w kluczach")
        << utf16(QByteArray(plik_inny).replace("masa", "waga_ciała"), QStringConverter::Utf16LE)
        << od_do(2, 17);
    // The limit counts bytes of the file and not characters: half as many line ends take two bytes
    // each in UTF-16 and already fill it.
    QTest::newRow("UTF-16 BE, treść za 64 KiB pliku")
        << utf16(QByteArray(maks_rozmiar_pliku_ustawien / 2, '\n') + plik_inny, QStringConverter::Utf16BE)
        << QList<int>{};
    QTest::newRow("UTF-8 ze znacznikiem") << QByteArray("\xEF\xBB\xBF") + plik_inny << od_do(2, 17);
}

void TestPlikUstawien::budowa_pliku()
{
    QFETCH(QByteArray, plik);
    QFETCH(QList<int>, linie);
    const OdczytaneUstawienia u = parsuj_ustawienia(plik);
    QCOMPARE(z_wartoscia(u), linie);
    // What is read is what was written there.
    const OdczytaneUstawienia wzor = parsuj_ustawienia(plik_inny);
    // Only the expected lines are compared, as the others are known to be empty from the check
    // above.
    for (int numer : linie)
        QCOMPARE(pole(u, numer), pole(wzor, numer));
}

namespace {

// What a version before the driver choice took from line 6: its country
// numbers with their limits then, and line 18 for the own value.
constexpr float limity_w_starszej_wersji[liczba_numerow_w_pliku] = {
    0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f,
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
    0.2f, 0.2f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0.5f, 0.0f, 0.0f, 0.5f,
};

// −1 in either field means that nothing was found; the test of all choices refuses a negative
// limit, so an unknown country number cannot pass as a strict one.
struct WidokStarszejWersji
{
    int numer = -1;
    float limit = -1;
};

WidokStarszejWersji jak_starsza_wersja(const QByteArray &plik)
{
    const QList<QByteArray> linie = plik.split('\n');
    WidokStarszejWersji w;
    w.numer = linie.value(5).mid(int(qstrlen("kraj = "))).toInt();
    if (w.numer == 0)
        w.limit = linie.value(17).mid(int(qstrlen("dop_stez = "))).toFloat();
    else if (w.numer > 0 && w.numer < liczba_numerow_w_pliku)
        w.limit = limity_w_starszej_wersji[w.numer];
    return w;
}

// The result is a position in limity_krajow and not a number of the file. A name that is not in
// the table gives −1, which the callers have to rule out before they index with it.
int pozycja_kraju(const char *nazwa)
{
    for (int i = 0; i < liczba_krajow; ++i)
        if (limity_krajow[i].nazwa == QString::fromUtf8(nazwa))
            return i;
    return -1;
}

}  // namespace

// The lines a choice adds after the usual 17: none where older versions
// bring it back as it is, the limit shown and the exact choice elsewhere,
// and the own value where an older version would take a looser limit.
void TestPlikUstawien::wybor_kierowcy_w_pliku_data()
{
    QTest::addColumn<QByteArray>("kraj");
    QTest::addColumn<int>("kierowca");
    QTest::addColumn<QByteArray>("linia_kraju");
    QTest::addColumn<QByteArray>("dalej");

    QTest::newRow("Polska: jak dotąd")
        << QByteArray("Polska") << 0 << QByteArray("kraj = 27") << QByteArray();
    QTest::newRow("Czechy: numer starej listy")
        << QByteArray("Czechy") << 0 << QByteArray("kraj = 9") << QByteArray();
    QTest::newRow("Serbia: dawna Jugosławia")
        << QByteArray("Serbia") << 0 << QByteArray("kraj = 19") << QByteArray();
    QTest::newRow("Anglia: dawna Wielka Brytania")
        << QByteArray("Wielka Brytania (Anglia, Walia, Irlandia Płn.)") << 0 << QByteArray("kraj = 37")
        << QByteArray();
    QTest::newRow("Szkocja: Wielka Brytania i dokładny wybór")
        << QByteArray("Szkocja") << 0 << QByteArray("kraj = 37")
        << QByteArray("dop_stez = 0.500000\nkraj_limitu = 34\nkierowca = 0\n");
    // Number 19 gave 0.2 in older versions, which is below the 0.3 of this choice, so no own value
    // is needed.
    QTest::newRow("Czarnogóra: Jugosławia i dokładny wybór")
        << QByteArray("Czarnogóra") << 0 << QByteArray("kraj = 19")
        << QByteArray("dop_stez = 0.300000\nkraj_limitu = 9\nkierowca = 0\n");
    QTest::newRow("Niemcy, początkujący: starsza wersja dałaby 0.5")
        << QByteArray("Niemcy") << 1 << QByteArray("kraj = 0")
        << QByteArray("dop_stez = 0.000000\nkraj_limitu = 25\nkierowca = 1\n");
    QTest::newRow("Austria, zawodowy: 0.1 jako własna wartość")
        << QByteArray("Austria") << 2 << QByteArray("kraj = 0")
        << QByteArray("dop_stez = 0.100000\nkraj_limitu = 3\nkierowca = 2\n");
    // The older limit of 0.0 already equals this one, so the number stays; the added lines are
    // there only because the driver is not the standard one.
    QTest::newRow("Litwa, zawodowy: starsza wersja dała 0.0")
        << QByteArray("Litwa") << 2 << QByteArray("kraj = 20")
        << QByteArray("dop_stez = 0.000000\nkraj_limitu = 20\nkierowca = 2\n");
    QTest::newRow("Macedonia Północna: 0.1 surowsze niż dawne 0.5")
        << QByteArray("Macedonia Północna") << 0 << QByteArray("kraj = 0")
        << QByteArray("dop_stez = 0.100000\nkraj_limitu = 23\nkierowca = 0\n");
}

void TestPlikUstawien::wybor_kierowcy_w_pliku()
{
    QFETCH(QByteArray, kraj);
    QFETCH(int, kierowca);
    QFETCH(QByteArray, linia_kraju);
    QFETCH(QByteArray, dalej);

    Ustawienia u;
    u.kraj = pozycja_kraju(kraj.constData());
    // Rules out both a name missing from the table, −1, and position 0, the own value.
    QVERIFY(u.kraj > 0);
    u.kierowca = Kierowca(kierowca);
    const QByteArray plik = formatuj_ustawienia(u);
    QCOMPARE(plik, z_linia(plik_domyslny, 6, linia_kraju) + dalej);

    const OdczytaneUstawienia odczytane = parsuj_ustawienia(plik);
    QCOMPARE(odczytane.kraj, std::optional<int>(u.kraj));
    QCOMPARE(odczytane.kierowca, u.kierowca);
    QVERIFY(!odczytane.dop_stez);
}

// Every country with every driver comes back as chosen, and a version that
// reads only the older lines opens a limit never looser than the one chosen.
void TestPlikUstawien::kazdy_wybor_dla_starszych_wersji()
{
    // Starts at 1 because position 0 is the own value, whose limit is not in the table.
    for (int kraj = 1; kraj < liczba_krajow; ++kraj) {
        for (int k = 0; k < liczba_rodzajow_kierowcy; ++k) {
            Ustawienia u;
            u.kraj = kraj;
            u.kierowca = Kierowca(k);
            const QByteArray plik = formatuj_ustawienia(u);
            const QString opis =
                QStringLiteral("%1, %2").arg(limity_krajow[kraj].nazwa, nazwa_kierowcy(u.kierowca));

            const OdczytaneUstawienia odczytane = parsuj_ustawienia(plik);
            QVERIFY2(odczytane.kraj == kraj && odczytane.kierowca == u.kierowca, qPrintable(opis));

            const float wybrany = limit_kierowcy(limity_krajow[kraj], u.kierowca);
            const WidokStarszejWersji starsza = jak_starsza_wersja(plik);
            // The lower bound catches the −1 of jak_starsza_wersja, which would otherwise count as
            // stricter than any limit.
            QVERIFY2(starsza.limit >= 0 && starsza.limit <= wybrany,
                     qPrintable(opis + QStringLiteral(": %1 instead of %2").arg(starsza.limit).arg(wybrany)));
            // The first 17 lines are those older versions know, key by key.
            const QList<QByteArray> linie = plik.split('\n');
            const QList<QByteArray> wzor = plik_domyslny.split('\n');
            for (int i = 0; i < 17; ++i)
                QVERIFY2(linie[i].left(linie[i].indexOf('=')) == wzor[i].left(wzor[i].indexOf('=')),
                         qPrintable(opis));
        }
    }
}

// A file of an older version names its country by the older list: each
// number opens that country, or the larger part of one since split, with
// the standard driver.
void TestPlikUstawien::stare_numery_krajow_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("nazwa");
    // The index is the number in the file, so the order must not change. Two entries stand for
    // countries that were split: 19 opens Serbia and 37 the part of Great Britain with England.
    const char *nazwy[liczba_numerow_w_pliku] = {"Własna wartość",
                                                 "Albania",
                                                 "Andora",
                                                 "Austria",
                                                 "Belgia",
                                                 "Białoruś",
                                                 "Bośnia i Hercegowina",
                                                 "Bułgaria",
                                                 "Chorwacja",
                                                 "Czechy",
                                                 "Dania",
                                                 "Estonia",
                                                 "Finlandia",
                                                 "Francja",
                                                 "Grecja",
                                                 "Hiszpania",
                                                 "Holandia",
                                                 "Irlandia",
                                                 "Islandia",
                                                 "Serbia",
                                                 "Litwa",
                                                 "Luksemburg",
                                                 "Łotwa",
                                                 "Macedonia Północna",
                                                 "Malta",
                                                 "Niemcy",
                                                 "Norwegia",
                                                 "Polska",
                                                 "Portugalia",
                                                 "Rosja",
                                                 "Rumunia",
                                                 "Słowacja",
                                                 "Słowenia",
                                                 "Szwajcaria",
                                                 "Szwecja",
                                                 "Turcja",
                                                 "Węgry",
                                                 "Wielka Brytania (Anglia, Walia, Irlandia Płn.)",
                                                 "Włochy"};
    for (int i = 0; i < liczba_numerow_w_pliku; ++i)
        QTest::addRow("%d", i) << i << QString::fromUtf8(nazwy[i]);
}

void TestPlikUstawien::stare_numery_krajow()
{
    QFETCH(int, numer);
    QFETCH(QString, nazwa);
    for (const QByteArray &wersja : {QByteArray("0.8.0"), QByteArray("0.6.1")}) {
        const OdczytaneUstawienia u = parsuj_ustawienia(
            z_wersja(z_linia(plik_domyslny, 6, "kraj = " + QByteArray::number(numer)), wersja));
        // Must hold before the next line uses the value as an index.
        QVERIFY(u.kraj);
        QCOMPARE(limity_krajow[*u.kraj].nazwa.toString(), nazwa);
        QCOMPARE(u.kierowca, Kierowca::zwykly);
        // And the table numbers it the same way for the writer.
        QCOMPARE(limity_krajow[*u.kraj].numer_w_pliku, numer);
    }
}

// A save cut short among the added lines is recognised as such; the whole
// file, and a file that ends where the older ones end, are not.
void TestPlikUstawien::przerwany_zapis_wyboru()
{
    // Where the older lines end a whole file of their own (17 lines of a
    // country, 18 of the own value) the cut cannot be told from it, and the
    // file is kept.
    for (const char *kraj : {"Szkocja", "Niemcy"}) {
        Ustawienia u;
        u.kraj = pozycja_kraju(kraj);
        u.kierowca = Kierowca::poczatkujacy;
        const QByteArray caly = formatuj_ustawienia(u);
        // The 17 usual lines and three added ones: the limit, the position of the country and the
        // driver.
        QCOMPARE(caly.count('\n'), 20);
        QVERIFY(!niedokonczone_ustawienia(caly));
        const bool wlasna = caly.contains("\nkraj = 0\n");
        QCOMPARE(wlasna, QByteArray(kraj) == "Niemcy");
        const qsizetype po_17 = caly.indexOf("dop_stez");
        const qsizetype po_18 = caly.indexOf("kraj_limitu");
        QVERIFY(po_17 > 0 && po_18 > po_17);
        // The two cuts give opposite answers. After 17 lines a country is complete, but the own
        // value still lacks its limit. After 18 lines the own value is complete, while a country
        // has begun its added lines and needs the rest.
        QCOMPARE(niedokonczone_ustawienia(caly.left(po_17)), wlasna);
        QCOMPARE(niedokonczone_ustawienia(caly.left(po_18)), !wlasna);
        // Runs up to the cut that lacks only the last line end, which also counts as unfinished.
        // Starting one past po_17 and skipping po_18 leaves out the two cuts already checked.
        for (qsizetype n = po_17 + 1; n < caly.size(); ++n) {
            if (n != po_18)
                QVERIFY2(niedokonczone_ustawienia(caly.left(n)), caly.left(n).mid(po_17).constData());
        }
    }
    QVERIFY(!niedokonczone_ustawienia(plik_domyslny));
}

// No application object is created for these tests. The moc output follows at the end because it
// needs the class defined above in this .cpp.
QTEST_APPLESS_MAIN(TestPlikUstawien)
#include "tst_plik_ustawien.moc"
