/*
 * Checks how an answer about the portions one may still drink is turned into Polish text, from
 * single numbers up to whole sentences. The tables first cover the building blocks: number format,
 * fractions, noun forms and total volume. The later ones fill an Odpowiedz and compare the
 * complete sentence from zdanie_odpowiedzi, in which those same number and noun forms appear. The
 * expected texts are literal, so a change of wording, spacing or markup fails a row. The tests
 * share no state, except that one of them changes the default QLocale for a moment.
 */
#include <QLocale>
#include <QTest>

#include <cstdio>

#include "model/odpowiedz.h"

// Several slots have the same name as the free function they test. Inside the class the slot hides
// that function, so the calls need the leading ::, without which they would name the slot itself.
class TestOdpowiedz : public QObject
{
    Q_OBJECT

private slots:
    void liczba_ogolna_data();
    void liczba_ogolna();
    void liczba_ogolna_w_polskim_locale();
    void tekst_ulamka_data();
    void tekst_ulamka();
    void tekst_liczby_porcji_data();
    void tekst_liczby_porcji();
    void porcje_z_liczba_data();
    void porcje_z_liczba();
    void slowo_napoje_data();
    void slowo_napoje();
    void suma_porcji_data();
    void suma_porcji();
    void zdanie_data();
    void zdanie();
    void przeszkoda_wypitych_data();
    void przeszkoda_wypitych();
};

void TestOdpowiedz::liczba_ogolna_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("polowa ml") << 742.5 << "742.5";
    QTest::newRow("calkowita bez zer") << 990.0 << "990";
    QTest::newRow("zawartosc piwa") << 5.6 << "5.6";
    QTest::newRow("zero") << 0.0 << "0";
    // The decimal exponent is 5, below the precision of six, so the number is still written out in
    // full.
    QTest::newRow("szesc cyfr") << 990000.0 << "990000";
    // Six significant digits are kept, not six decimals: 1234.5678 has four before the point,
    // which leaves two after it.
    QTest::newRow("zaokraglenie do szesciu") << 1234.5678 << "1234.57";
    // Here the exponent is 6, which reaches the precision, so the notation changes to the
    // exponential one.
    QTest::newRow("ponad szesc cyfr") << 1234567.0 << "1.23457e+06";
    // A float content read back as double must not show its binary tail.
    QTest::newRow("float 5.6") << double(5.6f) << "5.6";
    // Exact ties at the sixth digit go to the even digit, as printf rounds.
    QTest::newRow("remis 11261.25") << 11261.25 << "11261.2";
    // 10000.25 is exact in binary, so the digit dropped is a true half. The sixth digit, 2, is
    // even and stays; rounding halves up would give 10000.3.
    QTest::newRow("remis 10000.25") << 10000.25 << "10000.2";
    QTest::newRow("remis 106026.5") << 106026.5 << "106026";
    // The sixth digit is 7, which is odd, so this tie goes up to 8, while 106026.5 above goes down
    // to 106026.
    QTest::newRow("remis w gore 106027.5") << 106027.5 << "106028";
    // 1.234375 is 79/64 and therefore exact. The tie falls after 1.23437, and the odd 7 becomes 8.
    QTest::newRow("remis ulamka") << 1.234375 << "1.23438";
    QTest::newRow("remis w zapisie wykladniczym") << 1234565.0 << "1.23456e+06";
    // An exponent of -4 is the smallest that is still written without e; the next row has -5 and
    // switches.
    QTest::newRow("mala liczba") << 0.0001 << "0.0001";
    QTest::newRow("bardzo mala liczba") << 0.00001 << "1e-05";
    QTest::newRow("ujemna") << -2.5 << "-2.5";
}

void TestOdpowiedz::liczba_ogolna()
{
    QFETCH(double, x);
    QFETCH(QString, tekst);
    QCOMPARE(::liczba_ogolna(x), tekst);
    // The C library is the reference; this program never changes its own
    // C locale, so printf writes a full stop here.
    char printf_pisze[64];
    // With six significant digits even the longest result, such as -1.23457e-308, takes far less
    // than 64 characters.
    std::snprintf(printf_pisze, sizeof printf_pisze, "%.6g", x);
    QCOMPARE(::liczba_ogolna(x), QString::fromLatin1(printf_pisze));
}

void TestOdpowiedz::liczba_ogolna_w_polskim_locale()
{
    // A default-constructed QLocale copies the current default, which makes it possible to restore
    // it below.
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString tekst = ::liczba_ogolna(742.5);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the Polish locale, with its decimal comma, to the tests that follow.
    QLocale::setDefault(poprzedni);
    QCOMPARE(tekst, QStringLiteral("742.5"));
}

void TestOdpowiedz::tekst_ulamka_data()
{
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("brak") << 0 << "";
    QTest::newRow("cwierc") << 1 << "1/4";
    QTest::newRow("pol") << 2 << "1/2";
    QTest::newRow("trzy czwarte") << 3 << "3/4";
    // Four quarters would be a whole portion, which belongs in cale. The function does not carry
    // it over but gives an empty text, just as for 0.
    QTest::newRow("poza zakresem") << 4 << "";
}

void TestOdpowiedz::tekst_ulamka()
{
    QFETCH(int, cwiartki);
    QFETCH(QString, tekst);
    QCOMPARE(::tekst_ulamka(cwiartki), tekst);
}

void TestOdpowiedz::tekst_liczby_porcji_data()
{
    QTest::addColumn<int>("cale");
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<QString>("tekst");
    // A whole part of 0 is left out, so the text is 1/4 and not 0 i 1/4.
    QTest::newRow("tylko cwierc") << 0 << 1 << "1/4";
    QTest::newRow("tylko pol") << 0 << 2 << "1/2";
    QTest::newRow("tylko trzy czwarte") << 0 << 3 << "3/4";
    QTest::newRow("jedna cala") << 1 << 0 << "1";
    QTest::newRow("trzy cale") << 3 << 0 << "3";
    QTest::newRow("dwie i cwierc") << 2 << 1 << "2 i 1/4";
    QTest::newRow("jedna i trzy czwarte") << 1 << 3 << "1 i 3/4";
    QTest::newRow("dwanascie i pol") << 12 << 2 << "12 i 1/2";
    QTest::newRow("limit") << 99 << 0 << "99";
    // Nothing at all gives an empty text, not 0, so a caller has to word that case on its own, as
    // the sentences for zero portions in zdanie_data do.
    QTest::newRow("nic") << 0 << 0 << "";
}

void TestOdpowiedz::tekst_liczby_porcji()
{
    QFETCH(int, cale);
    QFETCH(int, cwiartki);
    QFETCH(QString, tekst);
    QCOMPARE(::tekst_liczby_porcji(cale, cwiartki), tekst);
}

// The noun follows the Polish rule for numerals. Exactly 1 takes porcję; numbers ending in 2, 3 or
// 4 take porcje, unless they end in 12, 13 or 14; other whole numbers take porcji.
void TestOdpowiedz::porcje_z_liczba_data()
{
    QTest::addColumn<int>("cale");
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("1") << 1 << 0 << "1 porcję";
    QTest::newRow("2") << 2 << 0 << "2 porcje";
    QTest::newRow("3") << 3 << 0 << "3 porcje";
    QTest::newRow("4") << 4 << 0 << "4 porcje";
    QTest::newRow("5") << 5 << 0 << "5 porcji";
    QTest::newRow("11") << 11 << 0 << "11 porcji";
    QTest::newRow("12") << 12 << 0 << "12 porcji";
    QTest::newRow("14") << 14 << 0 << "14 porcji";
    // Only 1 itself is singular. 21 ends in 1 too, but takes porcji.
    QTest::newRow("21") << 21 << 0 << "21 porcji";
    QTest::newRow("22") << 22 << 0 << "22 porcje";
    QTest::newRow("34") << 34 << 0 << "34 porcje";
    QTest::newRow("99") << 99 << 0 << "99 porcji";
    // The exception for the teens depends on the last two digits: 112 ends in 12 and takes porcji,
    // while 122 ends in 22 and takes porcje. Testing only for 12 to 14 would get 112 wrong.
    QTest::newRow("112") << 112 << 0 << "112 porcji";
    QTest::newRow("122") << 122 << 0 << "122 porcje";
    // A fraction keeps the genitive, whatever stands before it.
    QTest::newRow("2 i 1/4") << 2 << 1 << "2 i 1/4 porcji";
    QTest::newRow("1 i 1/2") << 1 << 2 << "1 i 1/2 porcji";
    QTest::newRow("22 i 3/4") << 22 << 3 << "22 i 3/4 porcji";
    // With no whole part there is still a fraction, so the genitive stays.
    QTest::newRow("3/4") << 0 << 3 << "3/4 porcji";
}

void TestOdpowiedz::porcje_z_liczba()
{
    QFETCH(int, cale);
    QFETCH(int, cwiartki);
    QFETCH(QString, tekst);
    QCOMPARE(::porcje_z_liczba(cale, cwiartki), tekst);
}

// The same three-way choice as in porcje_z_liczba, but without fractions: 1 napój, 23 napoje, and
// napojów for 5, 13 and 21.
void TestOdpowiedz::slowo_napoje_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<QString>("slowo");
    QTest::newRow("1") << 1 << "napój";
    QTest::newRow("2") << 2 << "napoje";
    QTest::newRow("4") << 4 << "napoje";
    QTest::newRow("5") << 5 << "napojów";
    QTest::newRow("12") << 12 << "napojów";
    QTest::newRow("13") << 13 << "napojów";
    QTest::newRow("21") << 21 << "napojów";
    QTest::newRow("23") << 23 << "napoje";
    QTest::newRow("98") << 98 << "napojów";
}

void TestOdpowiedz::slowo_napoje()
{
    QFETCH(int, liczba);
    QFETCH(QString, slowo);
    QCOMPARE(::slowo_napoje(liczba), slowo);
}

void TestOdpowiedz::suma_porcji_data()
{
    QTest::addColumn<int>("cale");
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<int>("objetosc");
    QTest::addColumn<float>("suma");
    // A quarter of 330 ml is 82.5 ml. Dividing in integers would lose the half and give 742
    // instead of 2.25 * 330 = 742.5. The f suffix is needed because the value must have the float
    // type of the column.
    QTest::newRow("cwierc nie dzieli objetosci") << 2 << 1 << 330 << 742.5f;
    QTest::newRow("trzy cale") << 3 << 0 << 330 << 990.0f;
    QTest::newRow("trzy czwarte samej") << 0 << 3 << 330 << 247.5f;
    QTest::newRow("pol nieparzystej") << 1 << 2 << 25 << 37.5f;
    // The smallest case: a quarter of 1 ml must not be cut to zero.
    QTest::newRow("cwierc jednego ml") << 0 << 1 << 1 << 0.25f;
    QTest::newRow("nic") << 0 << 0 << 330 << 0.0f;
    // 99 * 10000 = 990000 is far below 2^24, up to which a float holds every whole number exactly.
    QTest::newRow("limit najwiekszych") << 99 << 0 << 10000 << 990000.0f;
}

void TestOdpowiedz::suma_porcji()
{
    QFETCH(int, cale);
    QFETCH(int, cwiartki);
    QFETCH(int, objetosc);
    QFETCH(float, suma);
    // All of these are exact in a float, so they compare exactly.
    QCOMPARE(::suma_porcji(cale, cwiartki, objetosc), suma);
}

// The index decides how the portion is described. With 0 the sentence gives the volume of one
// portion and the total; with another index it gives the name of the package in quotation marks
// and no total. In both cases the alcohol content follows, and then a limit or a warning if there
// is one.
void TestOdpowiedz::zdanie_data()
{
    QTest::addColumn<int>("cale");
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<int>("objetosc");
    QTest::addColumn<double>("zawartosc");
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("pakiet");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<double>("zagrozenie");  // life-threatening level that limits, 0 for none
    QTest::addColumn<QString>("zdanie");
    QTest::addColumn<bool>("po_czasie");
    QTest::addColumn<int>("uwzglednione");

    // The total is 2.25 * 330 = 742.5 ml, and both it and 5.6 have a full stop although the
    // sentence is Polish.
    QTest::newRow("wlasna wartosc, dwie i cwierc")
        << 2 << 1 << 330 << 5.6 << 0 << "Własna wartość" << false << 0.0
        << "Możesz wypić 2 i 1/4 porcji po 330 ml, czyli w sumie 742.5 ml o zawartości alkoholu 5.6 %."
        << false << 0;
    QTest::newRow("wlasna wartosc, trzy cale")
        << 3 << 0 << 330 << 5.6 << 0 << "Własna wartość" << false << 0.0
        << "Możesz wypić 3 porcje po 330 ml, czyli w sumie 990 ml o zawartości alkoholu 5.6 %." << false << 0;
    QTest::newRow("wlasna wartosc, same trzy czwarte")
        << 0 << 3 << 700 << 40.0 << 0 << "Własna wartość" << false << 0.0
        << "Możesz wypić 3/4 porcji po 700 ml, czyli w sumie 525 ml o zawartości alkoholu 40 %." << false
        << 0;
    QTest::newRow("pakiet") << 2 << 1 << 330 << 5.6 << 1 << "Małe piwo 0,33 l" << false << 0.0
                            << "Możesz wypić 2 i 1/4 porcji \"Małe piwo 0,33 l\" o zawartości alkoholu 5.6 %."
                            << false << 0;
    // Quotation marks inside the name are neither escaped nor removed, so they stand doubled next
    // to the ones the sentence adds.
    QTest::newRow("pakiet z cudzyslowem w nazwie")
        << 1 << 0 << 100 << 40.0 << 10 << "\"Setka wódki\" 100 ml" << false << 0.0
        << "Możesz wypić 1 porcję \"\"Setka wódki\" 100 ml\" o zawartości alkoholu 40 %." << false << 0;
    // A content of 0 is a valid value and is printed as 0 %, not left out.
    QTest::newRow("bez alkoholu")
        << 4 << 0 << 500 << 0.0 << 0 << "Własna wartość" << false << 0.0
        << "Możesz wypić 4 porcje po 500 ml, czyli w sumie 2000 ml o zawartości alkoholu 0 %." << false << 0;
    QTest::newRow("nic sie nie zmiesci")
        << 0 << 0 << 330 << 5.6 << 0 << "Własna wartość" << false << 0.0
        << "Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu." << false << 0;
    // When nothing fits, the package is not mentioned, so the sentence is the same as for index 0.
    QTest::newRow("nic sie nie zmiesci, pakiet")
        << 0 << 0 << 330 << 5.6 << 1 << "Małe piwo 0,33 l" << false << 0.0
        << "Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu." << false << 0;
    // The remark about the limit is a separate sentence after the portions. It depends on the
    // limit flag, while row "99" of porcje_z_liczba_data shows the noun form alone.
    QTest::newRow("limit napojow")
        << 99 << 0 << 25 << 0.0 << 0 << "Własna wartość" << true << 0.0
        << "Możesz wypić 99 porcji po 25 ml, czyli w sumie 2475 ml o zawartości alkoholu 0 %."
           " Wynik ograniczony jest limitem 99 napojów."
        << false << 0;
    QTest::newRow("limit napojow, pakiet")
        << 99 << 0 << 25 << 40.0 << 8 << "Kieliszek wódki 25 ml" << true << 0.0
        << "Możesz wypić 99 porcji \"Kieliszek wódki 25 ml\" o zawartości alkoholu 40 %."
           " Wynik ograniczony jest limitem 99 napojów."
        << false << 0;
    // The warning is rich text in red and bold. The level goes through the short number format, so
    // 4.0 appears as 4 ‰.
    QTest::newRow("zagrozenie zycia")
        << 34 << 0 << 25 << 40.0 << 8 << "Kieliszek wódki 25 ml" << false << 4.0
        << "Możesz wypić 34 porcje \"Kieliszek wódki 25 ml\" o zawartości alkoholu 40 %. <font color=red><b>"
           "Wypicie większej ilości podniosłoby stężenie alkoholu we krwi do poziomu zagrażającego życiu: "
           "4 ‰.</b></font>"
        << false << 0;
    QTest::newRow("zagrozenie zycia, wlasna wartosc")
        << 1 << 2 << 330 << 12.0 << 0 << "Własna wartość" << false << 3.5
        << "Możesz wypić 1 i 1/2 porcji po 330 ml, czyli w sumie 495 ml o zawartości alkoholu 12 %. <font "
           "color=red><b>Wypicie większej ilości podniosłoby stężenie alkoholu we krwi do poziomu "
           "zagrażającego życiu: 3.5 ‰.</b></font>"
        << false << 0;
    // The time would allow a quarter: only the level is named.
    QTest::newRow("zagrozenie zycia od pierwszej cwierci")
        << 0 << 0 << 700 << 40.0 << 13 << "\"Krowa\" wódki 700 ml" << false << 4.0
        << "Nie możesz już nic wypić. <font color=red><b>Już "
           "ćwierć porcji podniosłaby stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 "
           "‰.</b></font>"
        << false << 0;
    // Drinks of the list counted before the portions, in one sentence before.
    QTest::newRow("uwzgledniony napoj")
        << 1 << 0 << 330 << 5.6 << 0 << "Własna wartość" << false << 0.0
        << "Uwzględniono 1 napój z listy. Możesz wypić 1 porcję po 330 ml, czyli w sumie 330 ml o zawartości "
           "alkoholu 5.6 %."
        << false << 1;
    // The count of drinks comes first even when no portion is left, and 4 needs the form napoje.
    QTest::newRow("uwzglednione 4 napoje, nic")
        << 0 << 0 << 330 << 5.6 << 0 << "Własna wartość" << false << 0.0
        << "Uwzględniono 4 napoje z listy. Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego "
           "czasu."
        << false << 4;
    // The 22 drinks already counted and the 77 portions together make 99, so the limit named in
    // the sentence covers both.
    QTest::newRow("uwzglednione 22 napoje, limit")
        << 77 << 0 << 25 << 0.0 << 0 << "Własna wartość" << true << 0.0
        << "Uwzględniono 22 napoje z listy. Możesz wypić 77 porcji po 25 ml, czyli w sumie 1925 ml o "
           "zawartości "
           "alkoholu 0 %. Wynik ograniczony jest limitem 99 napojów."
        << false << 22;
    // Both the time and the level stop the next quarter.
    QTest::newRow("zagrozenie i czas")
        << 2 << 0 << 25 << 40.0 << 8 << "Kieliszek wódki 25 ml" << false << 1.5
        << "Możesz wypić 2 porcje \"Kieliszek wódki 25 ml\" o zawartości alkoholu 40 %. <font color=red><b>"
           "Wypicie większej ilości nie pozwoliłoby wytrzeźwieć do podanego czasu i podniosłoby stężenie "
           "alkoholu we krwi do poziomu zagrażającego życiu: 1.5 ‰.</b></font>"
        << true << 0;
    // Time is one of the obstacles here, so the first sentence keeps the condition about sobering
    // up. When the level alone stops the first quarter, that condition is left out.
    QTest::newRow("zagrozenie i czas od pierwszej cwierci")
        << 0 << 0 << 500 << 40.0 << 0 << "Własna wartość" << false << 0.5
        << "Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu. <font color=red><b>Już "
           "ćwierć porcji nie pozwoliłaby wytrzeźwieć do podanego czasu i podniosłaby stężenie alkoholu we "
           "krwi do poziomu zagrażającego życiu: 0.5 ‰.</b></font>"
        << true << 0;
}

void TestOdpowiedz::zdanie()
{
    QFETCH(int, cale);
    QFETCH(int, cwiartki);
    QFETCH(int, objetosc);
    QFETCH(double, zawartosc);
    QFETCH(int, indeks);
    QFETCH(QString, pakiet);
    QFETCH(bool, limit);
    QFETCH(double, zagrozenie);
    QFETCH(QString, zdanie);
    QFETCH(bool, po_czasie);
    QFETCH(int, uwzglednione);

    // The fields about the drinks of the list alone, wypite_zagrazaja and wypite_po_czasie, are
    // not set here; przeszkoda_wypitych varies them.
    Odpowiedz o;
    o.cale = cale;
    o.cwiartki = cwiartki;
    o.objetosc = objetosc;
    o.zawartosc = zawartosc;
    o.indeks_pakietu = indeks;
    o.nazwa_pakietu = pakiet;
    o.limit_napojow = limit;
    // One column feeds two fields: a level above 0 switches the warning on and is also the number
    // printed in it.
    o.zagrozenie_zycia = zagrozenie > 0;
    o.smiertelne = zagrozenie;
    o.po_czasie = po_czasie;
    o.uwzglednione = uwzglednione;
    QCOMPARE(zdanie_odpowiedzi(o), zdanie);
}

// The rows go through all four combinations of the two flags for the drinks of the list alone.
void TestOdpowiedz::przeszkoda_wypitych_data()
{
    QTest::addColumn<bool>("zagrazaja");
    QTest::addColumn<bool>("po_czasie");
    QTest::addColumn<QString>("zdanie");

    QTest::newRow("zagrażają życiu")
        << true << false
        << "Uwzględniono 3 napoje z listy. Nie możesz już nic wypić. <font color=red><b>Już same napoje z "
           "listy "
           "podnoszą stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.</b></font>";
    // The level is named first, inside the markup; the time follows as a plain sentence after the
    // closing tags.
    QTest::newRow("zagrażają i za późno")
        << true << true
        << "Uwzględniono 3 napoje z listy. Nie możesz już nic wypić. <font color=red><b>Już same napoje z "
           "listy "
           "podnoszą stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.</b></font> Po nich nie "
           "wytrzeźwiejesz też do podanego czasu.";
    // When only the time is in the way there is no red warning, and the reason is joined to the
    // refusal with a colon.
    QTest::newRow("za późno")
        << false << true
        << "Uwzględniono 3 napoje z listy. Nie możesz już nic wypić: już po samych napojach "
           "z listy nie wytrzeźwiejesz do podanego czasu.";
    // The drinks alone would pass: the quarter is named, as before.
    QTest::newRow("same się mieszczą")
        << false << false
        << "Uwzględniono 3 napoje z listy. Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego "
           "czasu. "
           "<font color=red><b>Już ćwierć porcji nie pozwoliłaby wytrzeźwieć do podanego czasu i podniosłaby "
           "stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.</b></font>";
}

// Nothing fits after drinks that alone stand in the way: they are named,
// not the quarter portion that was tried on top of them.
void TestOdpowiedz::przeszkoda_wypitych()
{
    QFETCH(bool, zagrazaja);
    QFETCH(bool, po_czasie);
    QFETCH(QString, zdanie);

    // The portions are left as Odpowiedz initialises them; the expected sentences are those for
    // none.
    Odpowiedz o;
    o.objetosc = 500;
    o.zawartosc = 5.6;
    o.nazwa_pakietu = QStringLiteral("Własna wartość");
    o.uwzglednione = 3;
    o.smiertelne = 4;
    // The quarter tried on top failed both ways.
    o.zagrozenie_zycia = true;
    o.po_czasie = true;
    // These two flags take precedence over the pair set above. That pair is true in each row, yet
    // the quarter portion is named only when both of these are false.
    o.wypite_zagrazaja = zagrazaja;
    o.wypite_po_czasie = po_czasie;
    QCOMPARE(zdanie_odpowiedzi(o), zdanie);
}

// No application object is created, as these tests only pass values to functions and compare the
// results.
QTEST_APPLESS_MAIN(TestOdpowiedz)
#include "tst_odpowiedz.moc"
