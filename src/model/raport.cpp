/*
 * Turns simulated minutes and concentrations into the HTML of the results table.
 * ZebranaTabela::dodaj finds a row's day and clock, has wiersz_html draw it, marks it when it
 * holds the present minute, and appends it to the current piece. Each row is a table of its own,
 * and the marking finds its places by searching for the same markup that wiersz_html writes, so
 * the two must change together.
 */
#include "model/raport.h"

#include <charconv>
#include <cmath>

#include "model/pola_czasu.h"
#include "model/symulacja.h"

namespace {

// wiersz_teraz_html also looks for this text, to find where the value ends.
const char *const koniec_wiersza = "</font></td></p></tr></table>";

// Opening markup of a row's time cell and of its value cell. The first must keep the exact table
// tag that wiersz_teraz_html searches for.
struct Kolor
{
    const char *wiersz;
    const char *komorka;
};

const Kolor zielony{"<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#00CC00\">",
                    "<td><font color=\"#00CC00\">"};
const Kolor czerwony{"<table border=\"0\" width=\"300\"><tr><p><td><font color=red>", "<td><font color=red>"};
const Kolor pomaranczowy{"<table border=\"0\" width=\"300\"><tr><p><td><font color=\"#FF7700\">",
                         "<td><font color=\"#FF7700\">"};

}  // namespace

QString naglowek_tabeli_html()
{
    return QStringLiteral("<table border=\"0\" width=\"300\"><tr><td><b>Godzina</b></td>"
                          "<td><b>Stężenie we krwi [&permil;]</b></td></tr></table>");
}

CzasWiersza czas_wiersza(float czas)
{
    // Whole days are cut off first: minute 1505 gives d = 1 and 65 minutes left, so day 2, 01:05.
    // Fractions of a minute are dropped.
    const int d = int(czas / float(minut_w_dobie));
    const float w_dniu = czas - float(minut_w_dobie) * float(d);
    const int godzina = int(w_dniu) / 60;
    const int minuta = int(w_dniu - 60.0f * float(godzina));
    return {d + 1, godzina, minuta};
}

QString naglowek_dnia_html(int dzien, const QDate &data)
{
    return QStringLiteral("<b>") + tytul_dnia(dzien, data) + QStringLiteral("</b>");
}

QString trzy_miejsca(double wartosc)
{
    // Longest %.3f of a float-sized value fits easily; to_chars never looks at
    // the locale.
    char tekst[400];
    const auto wynik = std::to_chars(tekst, tekst + sizeof tekst, wartosc, std::chars_format::fixed, 3);
    if (wynik.ec != std::errc())
        return QString();
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return QString::fromLatin1(tekst, int(wynik.ptr - tekst));
}

QString dwie_cyfry(int wartosc)
{
    QString tekst = QString::number(wartosc);
    if (tekst.size() < 2)
        tekst.prepend(QLatin1Char('0'));
    return tekst;
}

QString godzina_tabeli(int godzina, int minuta)
{
    return dwie_cyfry(godzina) + QLatin1Char(':') + dwie_cyfry(minuta);
}

QString godzina_tabeli(float czas)
{
    const CzasWiersza c = czas_wiersza(czas);
    return godzina_tabeli(c.godzina, c.minuta);
}

bool od_limitu(float stezenie, double dopuszczalne)
{
    const double s = stezenie;
    // The second test matters for a limit of 0, which a sober row would otherwise reach.
    return s >= dopuszczalne && s > 0;
}

bool zagraza_zyciu(float stezenie, double smiertelne)
{
    return double(stezenie) >= smiertelne;
}

QString wiersz_html(int godzina, int minuta, float stezenie, double dopuszczalne, double smiertelne)
{
    const double s = stezenie;
    // The raw value decides, not the printed one: 0.0004 prints as 0.000 yet is orange under a
    // limit of 0.5.
    const Kolor &kolor = od_limitu(stezenie, dopuszczalne) ? czerwony : (s == 0 ? zielony : pomaranczowy);
    const bool pogrubiony = zagraza_zyciu(stezenie, smiertelne);

    QString tekst;
    tekst.reserve(160);
    if (pogrubiony)
        tekst += QLatin1String("<b>");
    tekst += QLatin1String(kolor.wiersz);
    tekst += dwie_cyfry(godzina);
    tekst += QLatin1Char(':');
    tekst += dwie_cyfry(minuta);
    tekst += QLatin1String("</font></td>");
    tekst += QLatin1String(kolor.komorka);
    tekst += trzy_miejsca(s);
    tekst += QLatin1String(koniec_wiersza);
    if (pogrubiony)
        tekst += QLatin1String("</b>");
    return tekst;
}

namespace {
// The leading space belongs to the mark, so bez_znaku_teraz removes it as well.
const char16_t *const znak_teraz = u" ◀ teraz";
}

QString bez_znaku_teraz(const QString &komorka)
{
    const QString znak = QString::fromUtf16(znak_teraz);
    return komorka.endsWith(znak) ? komorka.chopped(znak.size()) : komorka;
}

QString wiersz_teraz_html(const QString &wiersz)
{
    static const QString ramka = QStringLiteral("<table border=\"0\" width=\"300\">");
    static const QString koniec = QLatin1String(koniec_wiersza);
    QString tekst = wiersz;
    const qsizetype poczatek = tekst.indexOf(ramka);
    const qsizetype za_wartoscia = tekst.lastIndexOf(koniec);
    // One test covers a missing frame, a missing end and a wrong order, as indexOf and lastIndexOf
    // give -1 when nothing is found; the row then stays unmarked.
    if (poczatek < 0 || za_wartoscia < poczatek)
        return tekst;
    // Inserted before the replacements, which lengthen the text and would make za_wartoscia stale.
    // poczatek stays valid, as the cells come after the frame tag.
    tekst.insert(za_wartoscia, QString::fromUtf16(znak_teraz));
    // The columns split as the other rows split theirs, whose cells are
    // alike, so the mark does not move the value out of its column.
    tekst.replace(QStringLiteral("<td>"), QStringLiteral("<td width=\"50%\">"));
    tekst.replace(poczatek, ramka.size(),
                  QStringLiteral("<table border=\"1\" cellspacing=\"0\" width=\"300\">"));
    return tekst;
}

ZebranaTabela::ZebranaTabela(double dopuszczalne_, double smiertelne_, const KalendarzWieczoru &kalendarz_)
    : dopuszczalne(dopuszczalne_), smiertelne(smiertelne_), kalendarz(kalendarz_)
{
}

void ZebranaTabela::oznacz_teraz(int minuta, int co_ile)
{
    teraz = minuta;
    // An interval of 0 would hold no minute, so no row could be marked.
    co_ile_teraz = co_ile < 1 ? 1 : co_ile;
}

void ZebranaTabela::dodaj(const Stan &stan, float stezenie, int &ostatni_dzien)
{
    CzasWiersza c = czas_wiersza(stan.czas);
    // With a date, the calendar's clock replaces the plain division into days, because a clock
    // change shifts the hours.
    if (kalendarz.ma_date()) {
        const PolaCzasu z = kalendarz.zegar(int(std::floor(double(stan.czas))));
        c = {z.dzien, z.godzina, z.minuta};
    }
    const int wiersz = wiersze();
    const bool nowy_dzien = ostatni_dzien != c.dzien;
    // The short limit applies only while the first piece is the only one. Within one day, rows 0
    // to 99 fill the first piece, 100 to 819 the second, and row 820 opens the third. The empty
    // test covers a caller whose ostatni_dzien already equals this day: the piece then opens
    // without a heading.
    if (nowy_dzien || czesci.empty() ||
        (czesci.size() == 1 && czesci[0].wiersze == wierszy_pierwszego_kawalka) ||
        czesci.back().wiersze == wierszy_kawalka) {
        Kawalek k;
        k.dzien = nowy_dzien ? c.dzien : 0;
        if (nowy_dzien)
            k.data = kalendarz.data_dnia(c.dzien);
        k.pierwszy = wiersz;
        czesci.push_back(k);
        ostatni_dzien = c.dzien;
    }
    // Taken after push_back, which may move the pieces in memory.
    Kawalek &k = czesci.back();
    const QString w = wiersz_html(c.godzina, c.minuta, stezenie, dopuszczalne, smiertelne);
    // Half-open, so neighbouring rows never share a minute: with an interval of 15, the row at 600
    // holds 600 to 614 and 615 belongs to the next.
    const bool teraz_w_wierszu =
        teraz && double(*teraz) >= double(stan.czas) && double(*teraz) < double(stan.czas) + co_ile_teraz;
    k.html += teraz_w_wierszu ? wiersz_teraz_html(w) : w;
    ++k.wiersze;
    // Added last, since wiersze() counts these entries and gave this row's number above.
    stany.push_back(stan);
}

QString uwaga_o_granicy_html(float granica, const KalendarzWieczoru &kalendarz)
{
    // The bound itself is not simulated, hence the minus 1: a bound of 2880 ends in minute 2879,
    // on day 2, where 2880 would already count as day 3.
    QString dzien = QString::number(int((double(granica) - 1) / minut_w_dobie) + 1);
    if (kalendarz.ma_date()) {
        // The day of the run's last minute on the wall clock.
        const int d = kalendarz.zegar(int(std::floor(double(granica))) - 1).dzien;
        dzien = QString::number(d) + QStringLiteral(" (") + data_slownie(kalendarz.data_dnia(d)) +
                QLatin1Char(')');
    }
    return QStringLiteral("<p><font color=red><b>Obliczenia przerwano: do końca dnia %1 "
                          "organizm nie zdąży pozbyć się alkoholu.</b></font></p>")
        .arg(dzien);
}

QString uwaga_o_wierszach_html()
{
    // The number is filled in from the constant, so the note follows a changed cap.
    return QStringLiteral("<p><font color=red><b>Tabelę przerwano po %1 wierszach – aby zobaczyć "
                          "cały przebieg, ustaw dłuższy odstęp między wierszami.</b></font></p>")
        .arg(maks_wierszy_tabeli);
}

QString uwaga_o_przerwaniu_html()
{
    return QStringLiteral("<p><font color=red><b>Tabelę przerwano przyciskiem „Przerwij” – pokazane są "
                          "tylko wiersze zapisane do tej chwili.</b></font></p>");
}

QString uwaga_o_odrzuconym_napoju_html()
{
    return QStringLiteral("<p><font color=red><b>Nie obliczono: jeden z napojów ma wartość spoza zakresu pól "
                          "formularza. Popraw go w tabeli „Napoje”.</b></font></p>");
}
