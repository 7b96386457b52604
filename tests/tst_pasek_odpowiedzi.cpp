// The answer strip, the table's colour legend and their agreement with the
// table and the summary, on curves drawn here with their minutes known.

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "model/pasek_odpowiedzi.h"
#include "model/raport.h"

namespace {

// Builds blood-alcohol curves one sample a minute, turns them into facts with fakty_przebiegu, and
// compares the strip made from those facts with exact Polish texts. The same facts are also put
// through the table's row, the summary and the legend, so a colour, hour or wording changed in one
// place alone fails here. Qt Test calls each _data slot first and then its partner once per row.
// Minutes count from midnight of day 1, so a time on day 2 is this constant plus its minute of the
// day.
constexpr int dzien = 24 * 60;

// From 21:00 of day 1 up to 1.353 per mille at 23:20, down to exactly the
// limit at 08:51 of day 2 (red in the table, so still above), below it from
// 08:52, and sober from 10:32.
Krzywa wieczor(float limit = 0.2f)
{
    // Every minute from 21:00 to 10:32 gets exactly one sample: 140 rising, 571 falling, 1 at the
    // limit, 100 below it and the closing zero, 813 in all. The hours the tests expect rest on
    // this count, so a loop bound moved by one shifts every later time.
    Krzywa k;
    k.poczatek = 21 * 60;
    const int szczyt = 23 * 60 + 20;
    // Minute 1971. The limit itself is pushed as a sample of its own after the falling loop, which
    // stops a minute earlier, so no rounding of the slope can move the crossing.
    const int na_limicie = dzien + 8 * 60 + 51;
    const int trzezwy = dzien + 10 * 60 + 32;
    // Starts at 0 and climbs by 1.353 / 140 a minute. It stops before the peak, which the next
    // loop supplies as its first sample, with nothing yet subtracted from 1.353.
    for (int m = 21 * 60; m < szczyt; ++m)
        k.stezenie.push_back(float(1.353 * (m - 21 * 60) / (szczyt - 21 * 60)));
    for (int m = szczyt; m < na_limicie; ++m)
        k.stezenie.push_back(float(1.353 - (1.353 - limit) * (m - szczyt) / (na_limicie - szczyt)));
    k.stezenie.push_back(limit);
    // Starts 0.002 under the limit, so 08:52 is clearly below it. For the default limit that is
    // 0.198 at minute 1972, falling evenly to 0.00198 at 10:31; the sample stays above zero until
    // the explicit 0 at 10:32.
    for (int m = na_limicie + 1; m < trzezwy; ++m)
        k.stezenie.push_back(float((limit - 0.002) * (trzezwy - m) / (trzezwy - na_limicie - 1)));
    k.stezenie.push_back(0);
    return k;
}

// A flat curve from 21:00 lasting the given number of minutes. With 100 minutes the last sample is
// at 22:39, so the first time not covered is 22:40, the hour the interrupted rows expect after
// "nie przed".
Krzywa stala(float stezenie, int minut, bool przerwana)
{
    Krzywa k;
    k.poczatek = 21 * 60;
    k.stezenie.assign(std::size_t(minut), stezenie);
    k.przerwana = przerwana;
    return k;
}

// The text of rich text as a label shows it, lines at <br>.
QString bez_znacznikow(QString html)
{
    // Has to come before the removal of tags, which would otherwise swallow the line breaks and
    // join the strip's two lines.
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return html;
}

// The colour of the first <font> of rich text.
QString kolor_czcionki(const QString &html)
{
    // The quotes around the colour are optional, so both ways of writing the attribute give the
    // same result. With no font tag the capture is an empty string.
    static const QRegularExpression font(QStringLiteral("<font color=\"?([^\">]+)\"?>"));
    return font.match(html).captured(1);
}

}  // namespace

// Lets these types travel through QTest::addColumn and QFETCH. The macro has to stand outside any
// namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Krzywa)
Q_DECLARE_METATYPE(KlasaStezenia)
Q_DECLARE_METATYPE(EtapWieczoru)

class TestPasekOdpowiedzi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase();
    // Paired by name: the slot ending in _data fills the table, and the slot without the suffix
    // runs for each row. Renaming one without the other leaves QFETCH with no data.
    void pasek_data();
    void pasek();
    void czyj_limit_na_pasku_data();
    void czyj_limit_na_pasku();
    void zgodny_z_podsumowaniem();
    void na_zegarze_wieczoru();
    void stezenie_data();
    void stezenie();
    void legenda_data();
    void legenda();
    void krotsze_linie_data();
    void krotsze_linie();
    void z_teraz_data();
    void z_teraz();
};

// A locale with a decimal comma: the texts keep the point whatever it is.
void TestPasekOdpowiedzi::initTestCase()
{
    // A number formatted through the default locale would now read "1,35", and the comparisons
    // with "1.35" would fail.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

// The rows cover the ways the first line can end: a time, the whole time, only once sober, the
// life-threatening warning and a calculation cut short. The second line changes with the drinker's
// sex, with a run without alcohol and with the cut-off.
void TestPasekOdpowiedzi::pasek_data()
{
    QTest::addColumn<Krzywa>("k");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("smiertelne");
    QTest::addColumn<bool>("kobieta");
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QString>("druga");
    QTest::addColumn<KlasaStezenia>("klasa");

    // Shared by the rows drawn from wieczor(): the limit and the life-threatening level change the
    // first line, but not the sober time or the peak. The peak of 1.353 appears as 1.35.
    const QString trzezwy = QStringLiteral("Trzeźwy od: dzień 2, 10:32 · najwyżej 1.35 ‰ (dzień 1, 23:20)");
    // The sample at 08:51 is 0.2f, which as a float is slightly more than the double 0.2, so
    // driving starts at the next minute.
    QTest::newRow("prowadzic od") << wieczor() << 0.2 << 4.0 << false
                                  << QStringLiteral("Prowadzić możesz od: dzień 2, 08:52") << trzezwy
                                  << KlasaStezenia::powyzej_limitu;
    // 0.5 is a float exactly: a minute right at it is still red.
    QTest::newRow("na samym limicie")
        << wieczor(0.5f) << 0.5 << 4.0 << false << QStringLiteral("Prowadzić możesz od: dzień 2, 08:52")
        << trzezwy << KlasaStezenia::powyzej_limitu;
    QTest::newRow("kobieta") << wieczor() << 0.2 << 4.0 << true
                             << QStringLiteral("Prowadzić możesz od: dzień 2, 08:52")
                             << QStringLiteral(
                                    "Trzeźwa od: dzień 2, 10:32 · najwyżej 1.35 ‰ (dzień 1, 23:20)")
                             << KlasaStezenia::powyzej_limitu;
    // The peak of 1.353 never reaches 2.0, so there is no crossing to name, and the class is that
    // of a run below the limit.
    QTest::newRow("nigdy do limitu") << wieczor() << 2.0 << 4.0 << false
                                     << QStringLiteral("Prowadzić możesz przez cały czas") << trzezwy
                                     << KlasaStezenia::ponizej_limitu;
    // With a limit of 0 any alcohol is over it, so the line refers to being sober instead of
    // naming a separate hour.
    QTest::newRow("limit 0") << wieczor() << 0.0 << 4.0 << false
                             << QStringLiteral("Prowadzić możesz dopiero po wytrzeźwieniu (limit 0 ‰)")
                             << trzezwy << KlasaStezenia::powyzej_limitu;
    // The peak of 1.353 passes the level of 1.3, and the warning takes the place of the driving
    // time. The second line stays as it was.
    QTest::newRow("zagrozenie zycia")
        << wieczor() << 0.2 << 1.3 << false
        << QStringLiteral(
               "Najwyższe stężenie sięga poziomu zagrażającego życiu (1.3 ‰): to ciężkie zatrucie, "
               "przy jego objawach dzwoń pod numer 112.")
        << trzezwy << KlasaStezenia::zagrozenie_zycia;
    QTest::newRow("bez alkoholu") << stala(0, 3, false) << 0.2 << 4.0 << false
                                  << QStringLiteral("Prowadzić możesz przez cały czas")
                                  << QStringLiteral("Trzeźwy przez cały czas") << KlasaStezenia::zero;
    // A level of 0 makes the rows of no alcohol bold, but warns of nothing.
    QTest::newRow("bez alkoholu, limit 0 i poziom 0")
        << stala(0, 3, false) << 0.0 << 0.0 << true
        << QStringLiteral("Prowadzić możesz przez cały czas (limit 0 ‰: tylko na trzeźwo)")
        << QStringLiteral("Trzeźwa przez cały czas") << KlasaStezenia::zero;
    // The curve never falls, so only a lower bound can be given: 21:00 plus 100 minutes is 22:40.
    // All samples are equal, and the peak is reported at the first of them.
    QTest::newRow("obliczenia przerwano")
        << stala(1.0f, 100, true) << 0.2 << 4.0 << false
        << QStringLiteral("Prowadzić możesz nie przed: dzień 1, 22:40 (obliczenia przerwano)")
        << QStringLiteral(
               "Trzeźwy nie przed: dzień 1, 22:40 (obliczenia przerwano) · najwyżej 1.00 ‰ (dzień 1, 21:00)")
        << KlasaStezenia::powyzej_limitu;
}

void TestPasekOdpowiedzi::pasek()
{
    QFETCH(Krzywa, k);
    QFETCH(double, limit);
    QFETCH(double, smiertelne);
    QFETCH(bool, kobieta);
    QFETCH(QString, pierwsza);
    QFETCH(QString, druga);
    QFETCH(KlasaStezenia, klasa);

    // The limit and the level enter through the facts; pasek_odpowiedzi adds only the drinker's
    // sex, which chooses "Trzeźwy" or "Trzeźwa".
    const FaktyPrzebiegu f = fakty_przebiegu(k, limit, smiertelne);
    const PasekOdpowiedzi p = pasek_odpowiedzi(f, kobieta);
    QCOMPARE(p.pierwsza, pierwsza);
    QCOMPARE(p.druga, druga);
    QCOMPARE(p.klasa, klasa);

    // The look of the table's row at the peak.
    const CzasWiersza c = czas_wiersza(f.szczyt.minuta);
    // The row is built from the peak's own minute and concentration with the same two thresholds,
    // so the colour is compared with what the table really produces and not with a colour written
    // down here.
    const QString wiersz = wiersz_html(c.godzina, c.minuta, f.szczyt.stezenie, limit, smiertelne);
    QCOMPARE(p.kolor, kolor_czcionki(wiersz));
    QCOMPARE(p.pogrubiony, klasa == KlasaStezenia::zagrozenie_zycia);
    // A run without alcohol is left out because with a level of 0 the table makes its row bold
    // while the strip stays plain.
    if (klasa != KlasaStezenia::zero)
        QCOMPARE(p.pogrubiony, wiersz.startsWith(QLatin1String("<b>")));

    // The rendered form must carry the same texts, colour and weight as the fields, with the two
    // lines parted by a single <br>.
    const QString html = pasek_html(p);
    QCOMPARE(bez_znacznikow(html), pierwsza + QLatin1Char('\n') + druga);
    QCOMPARE(kolor_czcionki(html), p.kolor);
    QCOMPARE(html.startsWith(QLatin1String("<b>")), p.pogrubiony);
}

void TestPasekOdpowiedzi::zgodny_z_podsumowaniem()
{
    PrzebiegiWykresu przebiegi;
    // All three curves are the same and the spread is switched off below, so the summary has one
    // time for each event, which the strip can be compared with.
    przebiegi.srodek = przebiegi.dolna = przebiegi.gorna = wieczor();
    DanePodsumowania d;
    // Only the address is stored, so the curves have to outlive the call of podsumowanie_html.
    d.przebiegi = &przebiegi;
    d.limit = 0.2;
    d.rozrzut = false;
    const QString podsumowanie = bez_znacznikow(podsumowanie_html(d));
    const PasekOdpowiedzi p =
        pasek_odpowiedzi(fakty_przebiegu(przebiegi.srodek, d.limit, d.smiertelne), false);

    // Cuts "dzień 2, 08:52" out of the strip's first line: what follows the first colon and space.
    // The summary introduces the same time with other words, so just the time is shared.
    const QString jazda = p.pierwsza.mid(p.pierwsza.indexOf(QLatin1String(": ")) + 2);
    QVERIFY2(podsumowanie.contains(QStringLiteral("Poniżej limitu 0.2 ‰ od: ") + jazda),
             qPrintable(podsumowanie));
    const QString trzezwy = p.druga.left(p.druga.indexOf(QStringLiteral(" · ")));
    QVERIFY2(podsumowanie.contains(trzezwy), qPrintable(podsumowanie));
    // Takes "(dzień 1, 23:20)", from the first bracket on. The peak's number is not compared, only
    // the time that follows the per mille sign.
    const QString najwyzej = p.druga.mid(p.druga.indexOf(QLatin1String("(")));
    QVERIFY2(podsumowanie.contains(QStringLiteral("‰ ") + najwyzej), qPrintable(podsumowanie));
}

// The evening of Saturday, 30 October 2027 in Warsaw, whose night the clocks
// go back an hour at 03:00: the strip shows the hours the clock shows.
void TestPasekOdpowiedzi::na_zegarze_wieczoru()
{
    const QTimeZone warszawa("Europe/Warsaw");
    // Stops the test with a clear reason where the system has no data for the zone; otherwise the
    // hours below would fail without saying why.
    QVERIFY2(warszawa.isValid(), "the time zone data of Europe/Warsaw is not installed");
    const KalendarzWieczoru kalendarz(QDate(2027, 10, 30), warszawa);
    const PasekOdpowiedzi p = pasek_odpowiedzi(fakty_przebiegu(wieczor(), 0.2, 4), false, kalendarz);
    // The curve is the same as without a calendar, but times after the change read an hour less:
    // 08:52 becomes 07:52 and 10:32 becomes 09:32. The peak at 23:20 comes before the change and
    // keeps its hour.
    QCOMPARE(p.pierwsza, QStringLiteral("Prowadzić możesz od: niedziela, 31 października, 07:52"));
    QCOMPARE(p.druga, QStringLiteral("Trzeźwy od: niedziela, 31 października, 09:32 · najwyżej 1.35 ‰ "
                                     "(sobota, 30 października, 23:20)"));
}

// The strip shows two decimals by dropping the last of the table's three, not by rounding again.
void TestPasekOdpowiedzi::stezenie_data()
{
    QTest::addColumn<float>("wartosc");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("jak w tabeli bez ostatniej cyfry") << 1.353f << QStringLiteral("1.35");
    // The table has 1.359; rounding to two places would give 1.36, more than the table says.
    QTest::newRow("nigdy wiecej niz tabela") << 1.359f << QStringLiteral("1.35");
    // The table's own rounding comes first: 1.3596 is 1.360 there, and dropping the last digit
    // leaves 1.36.
    QTest::newRow("tabela zaokragla w gore") << 1.3596f << QStringLiteral("1.36");
    QTest::newRow("na limicie") << 0.2f << QStringLiteral("0.20");
    // Two decimals would read 0.00 although there is still alcohol, so the third one is kept.
    QTest::newRow("slad alkoholu") << 0.004f << QStringLiteral("0.004");
    QTest::newRow("zero") << 0.0f << QStringLiteral("0.00");
    QTest::newRow("dwie cyfry calosci") << 12.5f << QStringLiteral("12.50");
}

void TestPasekOdpowiedzi::stezenie()
{
    QFETCH(float, wartosc);
    QFETCH(QString, tekst);
    QCOMPARE(stezenie_paska(wartosc), tekst);
}

void TestPasekOdpowiedzi::legenda_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("smiertelne");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("0.2") << 0.2 << 4.0
                         << QStringLiteral(
                                "Kolory tabeli: zielony: bez alkoholu · pomarańczowy: poniżej limitu "
                                "0.2 ‰ · czerwony: od 0.2 ‰ – nie prowadź · pogrubiony: od 4 ‰ – "
                                "poziom zagrażający życiu");
    QTest::newRow("0.5 i 3.5") << 0.5 << 3.5
                               << QStringLiteral(
                                      "Kolory tabeli: zielony: bez alkoholu · pomarańczowy: poniżej "
                                      "limitu 0.5 ‰ · czerwony: od 0.5 ‰ – nie prowadź · pogrubiony: "
                                      "od 3.5 ‰ – poziom zagrażający życiu");
    // Nothing lies between no alcohol and a limit of 0, so the orange entry is gone and red stands
    // for any alcohol at all.
    QTest::newRow("limit 0") << 0.0 << 4.0
                             << QStringLiteral(
                                    "Kolory tabeli: zielony: bez alkoholu · czerwony: jakikolwiek "
                                    "alkohol (limit 0 ‰) – nie prowadź · pogrubiony: od 4 ‰ – poziom "
                                    "zagrażający życiu");
}

void TestPasekOdpowiedzi::legenda()
{
    QFETCH(double, limit);
    QFETCH(double, smiertelne);
    QFETCH(QString, tekst);
    const QString html = legenda_tabeli_html(limit, smiertelne);
    QCOMPARE(bez_znacznikow(html), tekst);

    // Each colour's word in the colour the table gives a row of that kind.
    auto kolor_slowa = [&html](const QString &slowo) {
        // Requires the font tag directly before the word and another tag directly after it, so the
        // colour found belongs to that word alone. If the word is not coloured this way, the
        // result is empty and the comparison fails.
        const QRegularExpression przed(QStringLiteral("<font color=\"?([^\">]+)\"?>") + slowo +
                                       QLatin1String("<"));
        return przed.match(html).captured(1);
    };
    // Asks the table itself for the colour; the hour passed in, 22:00, is arbitrary.
    auto kolor_tabeli = [&](float stezenie) {
        return kolor_czcionki(wiersz_html(22, 0, stezenie, limit, smiertelne));
    };
    QCOMPARE(kolor_slowa(QStringLiteral("zielony")), kolor_tabeli(0));
    // Half a per mille over the limit is red in every row and still under the life-threatening
    // level: 0.7, 1.0 and 0.5 against 4, 3.5 and 4.
    QCOMPARE(kolor_slowa(QStringLiteral("czerwony")), kolor_tabeli(float(limit) + 0.5f));
    // Half the limit is a sure orange value, such as 0.1 for 0.2. With a limit of 0 it would be 0,
    // the green case, and the legend has no orange word to find.
    if (limit > 0)
        QCOMPARE(kolor_slowa(QStringLiteral("pomarańczowy")), kolor_tabeli(float(limit) / 2));
    QVERIFY(html.contains(QLatin1String("<b>pogrubiony</b>")));
}

// A country's limit is named after the first line, for every way it can
// end; the limit typed by hand is not.
void TestPasekOdpowiedzi::czyj_limit_na_pasku_data()
{
    QTest::addColumn<Krzywa>("k");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("czyj");
    // Filled when the name is simply appended to the line. When this and the next column are both
    // empty, the line must be the same as without a name.
    QTest::addColumn<QString>("dopisek");   // after the line the strip has without the name
    QTest::addColumn<QString>("pierwsza");  // or the whole line, where no alcohol is permitted

    QTest::newRow("od") << wieczor() << 0.5 << "Niemcy"
                        << " · limit 0.5 ‰ (Niemcy)"
                        << "";
    QTest::newRow("nigdy do limitu") << wieczor() << 2.0 << "Wielka Brytania (Anglia, Walia, Irlandia Płn.)"
                                     << " · limit 2.0 ‰ (Wielka Brytania (Anglia, Walia, Irlandia Płn.))"
                                     << "";
    QTest::newRow("przerwane") << stala(1, 30, true) << 0.2 << "Polska"
                               << " · limit 0.2 ‰ (Polska)"
                               << "";
    QTest::newRow("własna wartość: bez nazwy") << wieczor() << 0.5 << ""
                                               << ""
                                               << "";
    // With a name the bracket "(limit 0 ‰)" gives way to "· limit 0.0 ‰ (…)", so the line is not
    // the unnamed one plus an ending and has to be given whole.
    QTest::newRow("limit 0, po wytrzeźwieniu")
        << wieczor() << 0.0 << "Niemcy, młody lub początkujący kierowca"
        << ""
        << "Prowadzić możesz dopiero po wytrzeźwieniu · limit 0.0 ‰ (Niemcy, młody lub początkujący "
           "kierowca)";
    QTest::newRow("limit 0, bez alkoholu")
        << stala(0, 3, false) << 0.0 << "Czechy"
        << ""
        << "Prowadzić możesz przez cały czas (tylko na trzeźwo) · limit 0.0 ‰ (Czechy)";
}

void TestPasekOdpowiedzi::czyj_limit_na_pasku()
{
    QFETCH(Krzywa, k);
    QFETCH(double, limit);
    QFETCH(QString, czyj);
    QFETCH(QString, dopisek);
    QFETCH(QString, pierwsza);

    FaktyPrzebiegu f = fakty_przebiegu(k, limit, 4);
    // Made before the name is set, so it serves as the reference: the two strips differ in nothing
    // but czyj_limit.
    const PasekOdpowiedzi bez_nazwy = pasek_odpowiedzi(f, false);
    f.czyj_limit = czyj;
    const PasekOdpowiedzi pasek = pasek_odpowiedzi(f, false);
    if (pierwsza.isEmpty())
        QCOMPARE(pasek.pierwsza, bez_nazwy.pierwsza + dopisek);
    else
        QCOMPARE(pasek.pierwsza, pierwsza);
    // The owner of the limit belongs to the first line only.
    QCOMPARE(pasek.druga, bez_nazwy.druga);
}

// Each row gives the last, shortest form of the first line. An interrupted run keeps its remark
// about the interruption even there, because without it the bound would look like a final time.
void TestPasekOdpowiedzi::krotsze_linie_data()
{
    QTest::addColumn<Krzywa>("k");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("smiertelne");
    QTest::addColumn<QString>("czyj");
    QTest::addColumn<QString>("najkrotsza");  // of the first line

    QTest::newRow("od, z nazwą") << wieczor() << 0.2 << 4.0 << "Polska"
                                 << "Prowadzić od: dzień 2, 08:52";
    QTest::newRow("limit 0, z nazwą") << wieczor() << 0.0 << 4.0 << "Czechy"
                                      << "Prowadzić możesz dopiero po wytrzeźwieniu";
    QTest::newRow("limit 0") << wieczor() << 0.0 << 4.0 << ""
                             << "Prowadzić możesz dopiero po wytrzeźwieniu";
    QTest::newRow("zagrożenie życia") << wieczor() << 0.2 << 1.3 << "Polska"
                                      << "Zagrożenie życia – dzwoń 112";
    QTest::newRow("przerwane") << stala(1, 100, true) << 0.2 << 4.0 << "Polska"
                               << "Prowadzić możesz nie przed: dzień 1, 22:40 (obliczenia przerwano)";
}

// The shorter forms of the strip's lines, for a narrow strip: each shorter
// than the one before, the limit's owner gone first; the second line keeps
// when the drinker is sober to its shortest form.
void TestPasekOdpowiedzi::krotsze_linie()
{
    QFETCH(Krzywa, k);
    QFETCH(double, limit);
    QFETCH(double, smiertelne);
    QFETCH(QString, czyj);
    QFETCH(QString, najkrotsza);

    FaktyPrzebiegu f = fakty_przebiegu(k, limit, smiertelne);
    f.czyj_limit = czyj;
    const PasekOdpowiedzi p = pasek_odpowiedzi(f, false);
    // Both lines go through the same check: the full text first, then each shorter form against
    // the one before it.
    for (const auto &[pelna, krotsze] :
         {std::pair{p.pierwsza, p.pierwsza_krotsze}, {p.druga, p.druga_krotsze}}) {
        // Also guards the calls of first() and last() further down, which need a list with at
        // least one element.
        QVERIFY(!krotsze.isEmpty());
        QString poprzednia = pelna;
        for (const QString &linia : krotsze) {
            // Strictly shorter, since a form of equal length would gain a narrow strip nothing.
            QVERIFY2(linia.size() < poprzednia.size(),
                     qPrintable(linia + QStringLiteral(" | ") + poprzednia));
            poprzednia = linia;
        }
    }
    QCOMPARE(p.pierwsza_krotsze.last(), najkrotsza);
    // Skipped without a name, because every string contains the empty one and the check would
    // fail.
    if (!czyj.isEmpty())
        QVERIFY2(!p.pierwsza_krotsze.first().contains(czyj), qPrintable(p.pierwsza_krotsze.first()));
    // "Trzeźwy od: dzień 2, 10:32" (or its cut-off form) is where each form starts.
    const QString trzezwy = p.druga.left(p.druga.indexOf(QStringLiteral(" · najwyżej")));
    QCOMPARE(p.druga_krotsze.last(), trzezwy);
    // Only what follows the sober time may be shortened, for example the peak and its hour.
    for (const QString &linia : p.druga_krotsze)
        QVERIFY(linia.startsWith(trzezwy));
}

// Where the line of the present moment stands in the strip's two lines.
void TestPasekOdpowiedzi::z_teraz_data()
{
    QTest::addColumn<EtapWieczoru>("etap");
    QTest::addColumn<bool>("zagrozenie");
    QTest::addColumn<QString>("teraz");
    // Compared as a beginning only, so the long life-threatening warning need not be repeated in
    // full.
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QString>("druga");

    const QString jazda = QStringLiteral("Prowadzić możesz od: dzień 2, 08:52");
    const QString trzezwy = QStringLiteral("Trzeźwy od: dzień 2, 10:32 · najwyżej 1.35 ‰ (dzień 1, 23:20)");
    // The waits fit the hours of the facts: from 01:12 to 08:52 is 7 h 40 min, and to 10:32 it is
    // 9 h 20 min.
    const QString w_trakcie = QStringLiteral("Teraz (01:12): ok. 0.62 ‰ – nie prowadź. Poniżej limitu za 7 h "
                                             "40 min (o 08:52), trzeźwy za 9 h 20 min.");
    const QString szczyt = QStringLiteral("Najwyżej 1.35 ‰ (dzień 1, 23:20)");
    // The present line already tells both the driving and the sober time, so the second line is
    // left with the peak alone.
    QTest::newRow("w trakcie") << EtapWieczoru::powyzej_limitu << false << w_trakcie << w_trakcie << szczyt;
    const QString ponizej =
        QStringLiteral("Teraz: ok. 0.12 ‰ – poniżej limitu 0.2 ‰ (to szacunek, a nie pozwolenie na jazdę)");
    QTest::newRow("poniżej limitu") << EtapWieczoru::ponizej_limitu << false << ponizej << ponizej << trzezwy;
    QTest::newRow("po") << EtapWieczoru::po << false << QStringLiteral("Trzeźwy od 10:32")
                        << QStringLiteral("Trzeźwy od 10:32") << szczyt;
    QTest::newRow("przed: i od kiedy prowadzić")
        << EtapWieczoru::przed << false << QStringLiteral("Impreza zaczyna się za 2 h 10 min")
        << QStringLiteral("Impreza zaczyna się za 2 h 10 min") << jazda;
    // The warning keeps the first place whatever the moment, and the present line moves to the
    // second, pushing out the sober time.
    QTest::newRow("zagrożenie życia zostaje pierwsze")
        << EtapWieczoru::powyzej_limitu << true << w_trakcie << QStringLiteral("Najwyższe stężenie sięga")
        << w_trakcie;
    // An empty text for the present leaves both lines as they were.
    QTest::newRow("bez daty nic") << EtapWieczoru::powyzej_limitu << false << QString() << jazda << trzezwy;
}

void TestPasekOdpowiedzi::z_teraz()
{
    QFETCH(EtapWieczoru, etap);
    QFETCH(bool, zagrozenie);
    QFETCH(QString, teraz);
    QFETCH(QString, pierwsza);
    QFETCH(QString, druga);

    // 1.35 ‰ at 23:20 of day 1, below the limit at 08:52 and sober at
    // 10:32 of day 2; life-threatening, when it is, at 1 ‰.
    FaktyPrzebiegu f;
    // The facts are filled in by hand, with no curve behind them: minutes 1972 and 2072 are 08:52
    // and 10:32 of day 2, and 1400 is 23:20 of day 1.
    f.jazda = {true, float(1440 + 8 * 60 + 52)};
    f.trzezwosc = {true, float(1440 + 10 * 60 + 32)};
    f.szczyt = {1.355f, float(1440 - 40)};
    f.limit = 0.2;
    f.smiertelne = 1;
    // The flag alone decides on the warning: the peak of 1.355 is over the level of 1 in every
    // row, yet the rows with false expect the ordinary first line.
    f.zagrozenie = zagrozenie;
    const PasekOdpowiedzi przed = pasek_odpowiedzi(f, false);
    const PasekOdpowiedzi p = pasek_z_teraz(przed, teraz, etap);
    QVERIFY2(p.pierwsza.startsWith(pierwsza), qPrintable(p.pierwsza));
    QCOMPARE(p.druga, druga);
    // Its look is that of the run's peak still.
    QCOMPARE(p.kolor, przed.kolor);
    QCOMPARE(p.pogrubiony, przed.pogrubiony);
}

// No application object is created, which is enough here because the tests only build and compare
// values and texts.
QTEST_APPLESS_MAIN(TestPasekOdpowiedzi)
#include "tst_pasek_odpowiedzi.moc"
