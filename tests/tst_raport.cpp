/*
 * Checks the results table from its smallest parts up to the finished document: number and clock
 * formatting, the HTML of one row, the pieces that ZebranaTabela collects, and the text shown in
 * the browser of a Form1. Expected values are written by hand, taken from the C library's printf,
 * or built a row at a time and compared with the collected form. One form serves the whole class,
 * so tests that write into its view clear it first and set the limits and day counter they depend
 * on. The locale test changes process-wide settings and puts them back through a guard object.
 */
#include <QDoubleSpinBox>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <clocale>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "form/form1.h"
#include "formularz_testowy.h"
#include "impreza_testowa.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/symulacja.h"

namespace {

// A row at a time, as the table was once written into the view: the day's
// heading before the first row of each day, then the row.
void wiersz_wyniku(Form1 &f, float czas, float stezenie, int &ostatni_dzien)
{
    QTextBrowser *widok = widzet<QTextBrowser>(f, "textBrowser_wynik");
    const CzasWiersza c = czas_wiersza(czas);
    // The caller keeps ostatni_dzien between calls. Days count from 1, so starting at 0 forces a
    // heading before the first row, while starting at the row's own day suppresses it.
    if (ostatni_dzien != c.dzien) {
        widok->append(QStringLiteral("\n"));
        widok->insertHtml(naglowek_dnia_html(c.dzien));
        ostatni_dzien = c.dzien;
    }
    // Both limits are read from the spin boxes for each row, not from the evening, so a test that
    // compares this output with the form's own run needs the two sources to agree.
    widok->insertHtml(wiersz_html(c.godzina, c.minuta, stezenie,
                                  widzet<QDoubleSpinBox>(f, "doubleSpinBox_dop_stez")->value(),
                                  widzet<QDoubleSpinBox>(f, "doubleSpinBox_dawka_smiertelna")->value()));
}

// The expected markup is spelled out here instead of being taken from the code under test. An
// opening runs up to the hour text, a cell up to the concentration, and zamkniecie ends the row.
// Red is written without quotes and the other two colours with them; the comparisons are byte for
// byte, so this difference matters.
const QString otwarcie_czerwone =
    QStringLiteral("<table border=\"0\" width=\"300\"><tr><p><td><font color=red>");
const QString komorka_czerwona = QStringLiteral("<td><font color=red>");
const QString otwarcie_zielone =
    QStringLiteral("<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#00CC00\">");
const QString komorka_zielona = QStringLiteral("<td><font color=\"#00CC00\">");
const QString otwarcie_pomaranczowe =
    QStringLiteral("<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#FF7700\">");
const QString komorka_pomaranczowa = QStringLiteral("<td><font color=\"#FF7700\">");
const QString zamkniecie = QStringLiteral("</font></td></p></tr></table>");

// "%.3f" of the C library in the C locale, the reference for the number format.
QString printf_3(double v)
{
    // snprintf cuts off what does not fit. The largest value formatted here is below 20, so 64
    // characters leave ample room.
    char tekst[64];
    // The decimal sign follows LC_NUMERIC, so this gives a point or a comma depending on the
    // current locale. The Polish locale test uses that to prove that the switch took effect.
    std::snprintf(tekst, sizeof tekst, "%.3f", v);
    return QString::fromLatin1(tekst);
}

// Keeps LC_ALL as it was around a test that changes it.
class PrzywrocLocale
{
public:
    // A null second argument only queries the locale. The name is copied into a std::string
    // because a later setlocale call may overwrite the buffer the returned pointer refers to.
    PrzywrocLocale() : nazwa(std::setlocale(LC_ALL, nullptr)) {}
    ~PrzywrocLocale()
    {
        std::setlocale(LC_ALL, nazwa.c_str());
        // Qt's default locale is set to C, not to whatever it was before, because only the C
        // library's setting is remembered.
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string nazwa;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once for each
// row of the slot with the same name plus "_data". Several slots share a name with the free
// function they test and hide it inside the class, which is why calls such as ::czas_wiersza carry
// the leading colons.
class TestRaport : public QObject
{
    Q_OBJECT

    QTextBrowser *widok() const { return widzet<QTextBrowser>(*formularz, "textBrowser_wynik"); }

    // Sets the permitted limit in two places, because wiersz_wyniku reads the spin box while the
    // form's table reads the evening. Setting one alone would let the two ways of drawing the same
    // rows choose different colours.
    void ustaw_limity(double dopuszczalne, double smiertelne)
    {
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dop_stez")->setValue(dopuszczalne);
        widzet<QDoubleSpinBox>(*formularz, "doubleSpinBox_dawka_smiertelna")->setValue(smiertelne);
        // The table judges by the evening's limit, as a press reads it.
        formularz->zmien_wieczor().dopuszczalne_stezenie = dopuszczalne;
    }

    // The plain text of the view as lines, blank ones dropped.
    QStringList linie() const
    {
        // Each table cell comes out as a line of its own in the plain text, so one row gives two
        // entries, for example "23:00" and then "0.100".
        QStringList wynik;
        for (const QString &l : widok()->toPlainText().split(QLatin1Char('\n'))) {
            if (!l.trimmed().isEmpty())
                wynik.append(l.trimmed());
        }
        return wynik;
    }

private slots:
    void initTestCase()
    {
        sprawdz_katalog(katalog);
        // The form is created here, after the directory check, and not as a plain member, which
        // would build it together with the test object.
        formularz = std::make_unique<Form1>();
        bez_dat(*formularz);
    }
    void cleanupTestCase() { formularz.reset(); }

    // The collected rows of a run: a piece for every day, none longer than
    // the limits, together the rows in their order with their states.
    void zebrana_tabela_data()
    {
        // poprzedni_dzien is the day already shown before the run: 0 for a fresh table, 1 for one
        // that continues day 1.
        QTest::addColumn<float>("poczatek");
        QTest::addColumn<int>("co_ile");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<int>("poprzedni_dzien");
        QTest::newRow("kilka wierszy") << 960.0f << 20 << 13 << 0;
        // 4320 rows from minute 1080 end at minute 5399, which is on day 4, so this run needs four
        // headings although it lasts three days.
        QTest::newRow("trzy doby co minutę od 18:00") << 1080.0f << 1 << 3 * 1440 << 0;
        QTest::newRow("doba od północy co minutę") << 0.0f << 1 << 1440 << 0;
        // Minutes 600 to 899 stay within day 1, which is already the previous day, so no heading
        // is expected.
        QTest::newRow("dalszy ciąg dnia bez nagłówka") << 600.0f << 1 << 300 << 1;
    }
    void zebrana_tabela()
    {
        QFETCH(float, poczatek);
        QFETCH(int, co_ile);
        QFETCH(int, wierszy);
        QFETCH(int, poprzedni_dzien);
        ZebranaTabela tabela(0.2, 4.0);
        QString wszystkie;
        QList<int> dni;
        // A separate copy of the day is followed by the test itself, since dodaj updates
        // poprzedni_dzien by reference. The two are compared after the loop.
        int dzien = poprzedni_dzien;
        for (int i = 0; i < wierszy; ++i) {
            const float t = poczatek + float(i * co_ile);
            // The concentration cycles through 0.0 to 4.9, so with limits 0.2 and 4.0 a run of 50
            // rows or more has green, orange, red and bold rows.
            const float s = float(i % 50) / 10.0f;
            tabela.dodaj({t, s * 7, i % 101}, s, poprzedni_dzien);
            const CzasWiersza c = ::czas_wiersza(t);
            if (c.dzien != dzien)
                dni << c.dzien;
            dzien = c.dzien;
            wszystkie += wiersz_html(c.godzina, c.minuta, s, 0.2, 4.0);
        }
        QCOMPARE(poprzedni_dzien, dzien);
        QCOMPARE(tabela.wiersze(), wierszy);

        QString razem;
        QList<int> naglowki;
        // nastepny is the number of the row the next piece must start with. Checking it against
        // k.pierwszy and then adding k.wiersze proves that the pieces leave no gap and do not
        // overlap.
        int nastepny = 0;
        for (const ZebranaTabela::Kawalek &k : tabela.kawalki()) {
            QCOMPARE(k.pierwszy, nastepny);
            QVERIFY(k.wiersze > 0);
            // The first piece has a row limit of its own; later pieces share the other one.
            QVERIFY(k.wiersze <= (nastepny == 0 ? wierszy_pierwszego_kawalka : wierszy_kawalka));
            // A day of 0 means that the piece continues a day and needs no heading. The heading is
            // not part of k.html, so the joined pieces must equal the bare rows.
            if (k.dzien != 0)
                naglowki << k.dzien;
            razem += k.html;
            nastepny += k.wiersze;
        }
        QCOMPARE(nastepny, wierszy);
        QCOMPARE(naglowki, dni);
        QCOMPARE(razem, wszystkie);
        // A sample of the states is enough here. Row 194, for example, must hold progress 93, the
        // remainder of 194 divided by 101, so a state stored under the wrong row would show.
        for (int i = 0; i < wierszy; i += 97) {
            QCOMPARE(tabela.stan(i).czas, poczatek + float(i * co_ile));
            QCOMPARE(tabela.stan(i).postep, i % 101);
        }
    }

    // The row whose interval holds the present minute is marked, and no
    // other byte of the table changes; a minute outside the rows marks none.
    void wiersz_teraz_data()
    {
        QTest::addColumn<int>("co_ile");
        QTest::addColumn<int>("teraz");
        QTest::addColumn<int>("oznaczony");  // the row's number, -1 for none
        // The table starts at minute 1320, which is 22:00 on day 1, and has 30 rows. Row i covers
        // the minutes from 1320 + i * co_ile up to, but not including, the start of the next row.
        QTest::newRow("co minutę") << 1 << 1330 << 10;
        QTest::newRow("w środku odstępu") << 5 << 1342 << 4;
        // With a step of 5, row 4 covers 1340 to 1344, so 1344 still belongs to it and 1345 would
        // belong to row 5.
        QTest::newRow("ostatnia minuta odstępu") << 5 << 1344 << 4;
        QTest::newRow("pierwszy wiersz") << 5 << 1320 << 0;
        // The last row has a full interval too: it starts at 1465 and reaches 1469. Minute 1470,
        // in the next case, is already past the table.
        QTest::newRow("ostatni wiersz") << 5 << 1320 + 5 * 29 + 4 << 29;
        QTest::newRow("przed tabelą") << 5 << 1319 << -1;
        QTest::newRow("za tabelą") << 5 << 1320 + 5 * 30 << -1;
        // Minute 2760 is again 22:00, but a day later. The match is made on minutes counted from
        // the start of day 1, not on the clock time.
        QTest::newRow("następnego dnia") << 5 << 1320 + 1440 << -1;
    }
    void wiersz_teraz()
    {
        QFETCH(int, co_ile);
        QFETCH(int, teraz);
        QFETCH(int, oznaczony);
        ZebranaTabela zwykla(0.2, 4.0);
        ZebranaTabela z_teraz(0.2, 4.0);
        // The present minute is given before any row is added, so the mark can go in while the
        // rows are being collected.
        z_teraz.oznacz_teraz(teraz, co_ile);
        QString oczekiwana;
        // Each table has its own day counter, because dodaj changes it; with a shared one the
        // second table would miss its headings.
        int dzien_zwyklej = 0;
        int dzien_z_teraz = 0;
        for (int i = 0; i < 30; ++i) {
            const float t = float(1320 + i * co_ile);
            const float s = float(i) / 20.0f;
            zwykla.dodaj({t, s * 7, -1}, s, dzien_zwyklej);
            z_teraz.dodaj({t, s * 7, -1}, s, dzien_z_teraz);
            const CzasWiersza c = ::czas_wiersza(t);
            const QString w = wiersz_html(c.godzina, c.minuta, s, 0.2, 4.0);
            oczekiwana += i == oznaczony ? wiersz_teraz_html(w) : w;
        }
        QString wiersze;
        for (const ZebranaTabela::Kawalek &k : z_teraz.kawalki())
            wiersze += k.html;
        QCOMPARE(wiersze, oczekiwana);
        QCOMPARE(wiersze.count(QStringLiteral("◀ teraz")), oznaczony < 0 ? 0 : 1);
        if (oznaczony < 0) {
            // The sizes are compared first, so the loop cannot index past the end: a failed
            // QCOMPARE leaves the test.
            QCOMPARE(z_teraz.kawalki().size(), zwykla.kawalki().size());
            for (std::size_t i = 0; i < zwykla.kawalki().size(); ++i)
                QCOMPARE(z_teraz.kawalki()[i].html, zwykla.kawalki()[i].html);
        }
    }

    // The marked row reads as the row with the mark after its value, and
    // is framed; the rest of its look stays.
    void wiersz_teraz_wyglad()
    {
        const QString w = wiersz_html(1, 20, 0.289f, 0.2, 4.0);
        const QString oznaczony = wiersz_teraz_html(w);
        QCOMPARE(QTextDocumentFragment::fromHtml(oznaczony).toPlainText().simplified(),
                 QStringLiteral("01:20 0.289 ◀ teraz"));
        QVERIFY(oznaczony.contains(QStringLiteral("border=\"1\"")));
        // The mark must not bring in or remove a red font tag, so the row keeps the colour it was
        // given.
        QCOMPARE(oznaczony.count(QStringLiteral("color=red")), w.count(QStringLiteral("color=red")));
        // Removing the mark also removes the space before it, and a text without the mark comes
        // back unchanged.
        QCOMPARE(bez_znaku_teraz(QStringLiteral("0.289 ◀ teraz")), QStringLiteral("0.289"));
        QCOMPARE(bez_znaku_teraz(QStringLiteral("0.289")), QStringLiteral("0.289"));
        // 4.5 is above the life-threatening 4.0, so this row is wrapped in bold tags. They must
        // stay outermost once the mark is added.
        const QString pogrubiony = wiersz_html(1, 20, 4.5f, 0.2, 4.0);
        QVERIFY(wiersz_teraz_html(pogrubiony).startsWith(QStringLiteral("<b>")));
        QVERIFY(wiersz_teraz_html(pogrubiony).endsWith(QStringLiteral("</b>")));
    }

    void wiersz_dokladnie_data()
    {
        QTest::addColumn<int>("godzina");
        QTest::addColumn<int>("minuta");
        QTest::addColumn<float>("stezenie");
        QTest::addColumn<double>("dopuszczalne");
        QTest::addColumn<double>("smiertelne");
        QTest::addColumn<QString>("oczekiwany");
        // These rows hold the complete markup as literals, so a change in a tag, quote or
        // attribute order fails here even if the row would look the same.
        QTest::newRow("czerwony, 0.289 o 01:20")
            << 1 << 20 << 0.289f << 0.2 << 4.0
            << QStringLiteral("<table border=\"0\" width=\"300\"><tr><p><td><font color=red>01:20</font></td>"
                              "<td><font color=red>0.289</font></td></p></tr></table>");
        QTest::newRow("pomarańczowy poniżej limitu")
            << 23 << 5 << 0.15f << 0.2 << 4.0
            << QStringLiteral(
                   "<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#FF7700\">23:05</font></td>"
                   "<td><font color=\"#FF7700\">0.150</font></td></p></tr></table>");
        QTest::newRow("zielony bez alkoholu")
            << 0 << 0 << 0.0f << 0.2 << 4.0
            << QStringLiteral(
                   "<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#00CC00\">00:00</font></td>"
                   "<td><font color=\"#00CC00\">0.000</font></td></p></tr></table>");
        QTest::newRow("pogrubiony od dawki zagrażającej życiu")
            << 9 << 59 << 4.25f << 0.2 << 4.0
            << QStringLiteral(
                   "<b><table border=\"0\" width=\"300\"><tr><p><td><font color=red>09:59</font></td>"
                   "<td><font color=red>4.250</font></td></p></tr></table></b>");
    }
    void wiersz_dokladnie()
    {
        QFETCH(int, godzina);
        QFETCH(int, minuta);
        QFETCH(float, stezenie);
        QFETCH(double, dopuszczalne);
        QFETCH(double, smiertelne);
        QFETCH(QString, oczekiwany);
        QCOMPARE(wiersz_html(godzina, minuta, stezenie, dopuszczalne, smiertelne), oczekiwany);
    }

    void kolor_i_pogrubienie_data()
    {
        QTest::addColumn<float>("stezenie");
        QTest::addColumn<double>("dopuszczalne");
        QTest::addColumn<double>("smiertelne");
        QTest::addColumn<QString>("otwarcie");
        QTest::addColumn<QString>("komorka");
        QTest::addColumn<bool>("pogrubiony");
        // Zero concentration is tested before the limit: with a limit of 0 it also meets the
        // limit, yet must be green. Above zero the colour is orange below the limit and red from
        // the limit upwards.
        QTest::newRow("limit 0, brak alkoholu jest zielony")
            << 0.0f << 0.0 << 4.0 << otwarcie_zielone << komorka_zielona << false;
        QTest::newRow("limit 0, każdy alkohol jest czerwony")
            << 0.001f << 0.0 << 4.0 << otwarcie_czerwone << komorka_czerwona << false;
        // 0.5 is exact in binary, both as float and as double, so this really tests equality with
        // the limit. The same holds for 4.0 below.
        QTest::newRow("dokładnie na limicie jest czerwony")
            << 0.5f << 0.5 << 4.0 << otwarcie_czerwone << komorka_czerwona << false;
        QTest::newRow("tuż pod limitem jest pomarańczowy")
            << 0.499f << 0.5 << 4.0 << otwarcie_pomaranczowe << komorka_pomaranczowa << false;
        // Bold depends on the second limit alone and not on the colour, so a limit of 0 makes even
        // a green row bold.
        QTest::newRow("dawka 0: zielony też pogrubiony")
            << 0.0f << 0.2 << 0.0 << otwarcie_zielone << komorka_zielona << true;
        QTest::newRow("dawka 0: pomarańczowy pogrubiony")
            << 0.1f << 0.2 << 0.0 << otwarcie_pomaranczowe << komorka_pomaranczowa << true;
        QTest::newRow("dokładnie dawka zagrażająca życiu")
            << 4.0f << 0.2 << 4.0 << otwarcie_czerwone << komorka_czerwona << true;
        QTest::newRow("tuż pod dawką zagrażającą życiu")
            << 3.999f << 0.2 << 4.0 << otwarcie_czerwone << komorka_czerwona << false;
    }
    void kolor_i_pogrubienie()
    {
        QFETCH(float, stezenie);
        QFETCH(double, dopuszczalne);
        QFETCH(double, smiertelne);
        QFETCH(QString, otwarcie);
        QFETCH(QString, komorka);
        QFETCH(bool, pogrubiony);
        QString oczekiwany =
            otwarcie + QStringLiteral("12:34</font></td>") + komorka + printf_3(stezenie) + zamkniecie;
        if (pogrubiony)
            oczekiwany = QStringLiteral("<b>") + oczekiwany + QStringLiteral("</b>");
        QCOMPARE(wiersz_html(12, 34, stezenie, dopuszczalne, smiertelne), oczekiwany);
    }

    void trzy_miejsca_po_kropce_data()
    {
        QTest::addColumn<double>("wartosc");
        QTest::addColumn<QString>("oczekiwany");
        QTest::newRow("zaokrąglenie w górę") << 12.3456 << QStringLiteral("12.346");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.000");
        QTest::newRow("dopełnienie zerami") << 4.0 << QStringLiteral("4.000");
        // 0.0625 lies exactly halfway between 0.062 and 0.063, and 0.1875 between 0.187 and 0.188.
        // The expected text comes from the C library, so the test demands the same choice on a tie
        // instead of fixing one itself.
        QTest::newRow("dokładna połowa w zapisie dwójkowym") << 0.0625 << printf_3(0.0625);
        QTest::newRow("dokładna połowa, nieparzysta") << 0.1875 << printf_3(0.1875);
        QTest::newRow("duża wartość") << 12527.304 << QStringLiteral("12527.304");
    }
    void trzy_miejsca_po_kropce()
    {
        QFETCH(double, wartosc);
        QFETCH(QString, oczekiwany);
        QCOMPARE(trzy_miejsca(wartosc), oczekiwany);
    }

    // Every float the table can show is written as the C library writes it.
    void trzy_miejsca_jak_printf()
    {
        QCOMPARE(printf_3(0.5), QStringLiteral("0.500"));  // the reference runs with a decimal point
        // The fixed seed repeats the same values from run to run, so a failure can be reproduced.
        std::mt19937 los(11);
        std::uniform_real_distribution<float> promile(0.0f, 20.0f);
        for (int i = 0; i < 20000; ++i) {
            const float v = promile(los);
            QCOMPARE(trzy_miejsca(v), printf_3(v));
        }
        for (int tysieczne = 0; tysieczne < 20000; ++tysieczne) {
            // Half a thousandth is added, giving values such as 0.0015. As floats they fall
            // slightly above or below the midpoint, so the result must follow the stored value and
            // not its short decimal form.
            const float v = float(tysieczne) / 1000.0f + 0.0005f;  // near the rounding point
            QCOMPARE(trzy_miejsca(v), printf_3(v));
        }
    }

    void dwie_cyfry_data()
    {
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<QString>("oczekiwany");
        QTest::newRow("zero") << 0 << QStringLiteral("00");
        QTest::newRow("jedna cyfra") << 7 << QStringLiteral("07");
        QTest::newRow("dwie cyfry") << 59 << QStringLiteral("59");
        // Two digits are a minimum width: longer numbers are not cut.
        QTest::newRow("trzy cyfry") << 100 << QStringLiteral("100");
    }
    void dwie_cyfry()
    {
        QFETCH(int, wartosc);
        QFETCH(QString, oczekiwany);
        QCOMPARE(::dwie_cyfry(wartosc), oczekiwany);
    }

    void czas_wiersza_data()
    {
        QTest::addColumn<float>("minuta");
        QTest::addColumn<int>("dzien");
        QTest::addColumn<int>("godzina");
        QTest::addColumn<int>("minuta_zegara");
        QTest::newRow("początek") << 0.0f << 1 << 0 << 0;
        QTest::newRow("ostatnia minuta dnia 1") << 1439.0f << 1 << 23 << 59;
        QTest::newRow("północ") << 1440.0f << 2 << 0 << 0;
        // 1530 is one full day of 1440 minutes plus 90, hence day 2 at 1:30.
        QTest::newRow("dzień 2, 1:30") << 1530.0f << 2 << 1 << 30;
        QTest::newRow("dzień 99, 23:59") << 142559.0f << 99 << 23 << 59;
        // 194399 is 135 * 1440 - 1, the last minute of day 135. A float holds whole numbers of
        // this size exactly, so no minute is lost.
        QTest::newRow("za granicą obliczeń") << 194399.0f << 135 << 23 << 59;
    }
    void czas_wiersza()
    {
        QFETCH(float, minuta);
        QFETCH(int, dzien);
        QFETCH(int, godzina);
        QFETCH(int, minuta_zegara);
        const CzasWiersza c = ::czas_wiersza(minuta);
        QCOMPARE(c.dzien, dzien);
        QCOMPARE(c.godzina, godzina);
        QCOMPARE(c.minuta, minuta_zegara);
    }

    void naglowek_w_widoku()
    {
        widok()->clear();
        formularz->naglowek_wynikow();
        // The parentheses around QStringList are needed, because the preprocessor would otherwise
        // split the braced list at its comma into extra macro arguments.
        QCOMPARE(linie(), (QStringList{QStringLiteral("Godzina"), QStringLiteral("Stężenie we krwi [‰]")}));
        const QString html = widok()->toHtml();
        QVERIFY(html.contains(QStringLiteral("font-weight:700;\">Godzina")));
    }

    // Rows across midnight get "Dzień 1" before the first row and "Dzień 2"
    // right before the first row of the next day, and no other headings.
    void naglowki_dni()
    {
        ustaw_limity(0.2, 4.0);
        widok()->clear();
        int ostatni_dzien = 0;
        // Minute 1439 is 23:59 on day 1 and 1440 is 00:00 on day 2, so the second heading must
        // fall between two neighbouring minutes.
        for (float t : {1380.0f, 1410.0f, 1439.0f, 1440.0f, 1470.0f, 1530.0f})
            wiersz_wyniku(*formularz, t, 0.1f, ostatni_dzien);
        QCOMPARE(linie(),
                 (QStringList{QStringLiteral("Dzień 1"), QStringLiteral("23:00"), QStringLiteral("0.100"),
                              QStringLiteral("23:30"), QStringLiteral("0.100"), QStringLiteral("23:59"),
                              QStringLiteral("0.100"), QStringLiteral("Dzień 2"), QStringLiteral("00:00"),
                              QStringLiteral("0.100"), QStringLiteral("00:30"), QStringLiteral("0.100"),
                              QStringLiteral("01:30"), QStringLiteral("0.100")}));
        QCOMPARE(ostatni_dzien, 2);
        QVERIFY(widok()->toHtml().contains(QStringLiteral("font-weight:700;\">Dzień 2")));
    }

    // The rows of a run are inserted in one piece at the day headings and at
    // the end; the document must be the one row-by-row insertion gives.
    void tabela_jak_wiersz_po_wierszu()
    {
        // The evening must start empty: the end time checked below and the count of 3 passed to
        // symuluj_napoje both rely on just these three drinks.
        QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
        const float poczatek = float(czas_w_minutach(1, 22, 0));
        ListaProgramu lista(*formularz, {{500, 5.6f, poczatek, 45, 45},
                                         {1000, 12.0f, poczatek + 60, 90, 120},
                                         {50, 40.0f, poczatek + 1500, 30, 1}});
        // The third drink decides the end: it starts 1500 minutes in, and its last two numbers add
        // 30 and 1.
        QCOMPARE(formularz->wieczor().koniec(), poczatek + 1531);
        widzet<QRadioButton>(*formularz, "radioButton_stala_szybkosc")->setChecked(true);
        model_z_formularza(*formularz, 49.0f, 5.88f);

        widzet<QSpinBox>(*formularz, "spinBox_co_ile")->setValue(10);
        ustaw_limity(0.2, 1.0);

        widok()->clear();
        formularz->naglowek_wynikow();
        formularz->symuluj('n');
        // The same word is added after both tables. It lands where the cursor was left and takes
        // the format found there, so a difference in either shows in the HTML.
        widok()->insertHtml(QStringLiteral("Uwaga"));
        // The HTML must be saved now, because the second table is drawn in the same view after a
        // clear.
        const QString w_jednym = widok()->toHtml();

        // The simulation is repeated outside the form with the evening's own values. The step of
        // 10 has to match the spin box set above, or the two tables would have different rows.
        ParametrySymulacji p;
        p.masa_wody = formularz->wieczor().masa_wody;
        p.szybkosc_usuwania = formularz->wieczor().szybkosc_usuwania;
        p.co_ile_minut = 10;
        p.poczatek = formularz->wieczor().poczatek();
        p.koniec = formularz->wieczor().koniec();
        p.granica = granica_symulacji(p.koniec);
        std::vector<std::pair<float, float>> wiersze;
        symuluj_napoje(formularz->wieczor().napoje().data(), 3, p, [&wiersze](float t, float, float s) {
            wiersze.emplace_back(t, s);
            return true;
        });

        widok()->clear();
        int ostatni_dzien = 0;
        formularz->naglowek_wynikow();
        for (const auto &[t, s] : wiersze)
            wiersz_wyniku(*formularz, t, s, ostatni_dzien);
        widok()->insertHtml(QStringLiteral("Uwaga"));
        const QString po_wierszu = widok()->toHtml();

        // Without a row after midnight there would be no second heading, and the comparison would
        // miss the case it is meant for.
        QVERIFY(wiersze.back().first > 1440);
        QVERIFY(po_wierszu.contains(QStringLiteral("Dzień 2")));
        QCOMPARE(w_jednym, po_wierszu);
    }

    void kropka_w_polskim_srodowisku()
    {
        // Declared before any setting is changed, so its destructor restores the locale on each
        // way out, including the skip and a failed comparison.
        PrzywrocLocale przywroc;
        ustaw_limity(0.2, 4.0);
        QLocale::setDefault(QLocale(QLocale::Polish));
        QCOMPARE(wiersz_html(1, 20, 0.289f, 0.2, 4.0),
                 otwarcie_czerwone + QStringLiteral("01:20</font></td>") + komorka_czerwona +
                     QStringLiteral("0.289") + zamkniecie);
        QCOMPARE(trzy_miejsca(12.3456), QStringLiteral("12.346"));

        // setlocale returns null and changes nothing when the locale is missing. The checks of
        // Qt's own default above have run by then, so only the C library part is skipped.
        if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
            QSKIP("the pl_PL.UTF-8 locale is not installed");
        QCOMPARE(printf_3(0.5), QStringLiteral("0,500"));  // the C library does switch to a comma
        QCOMPARE(trzy_miejsca(12.3456), QStringLiteral("12.346"));
        widok()->clear();
        // Minute 80 is 01:20 on day 1, so starting from 1 suppresses the heading and leaves just
        // the time and the value in the view.
        int ostatni_dzien = 1;
        wiersz_wyniku(*formularz, 80, 0.289f, ostatni_dzien);
        QCOMPARE(linie(), (QStringList{QStringLiteral("01:20"), QStringLiteral("0.289")}));
    }

private:
    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

// Creates the application object before the test object, which widgets such as the form need. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestRaport)
#include "tst_raport.moc"
