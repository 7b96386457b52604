/*
 * Turns the concentration curve of a run into a coloured two-line answer and the texts that go
 * with the table. fakty_przebiegu reads the curve once; the lines, their shorter variants and the
 * colour are then made from those facts alone. pasek_z_teraz may afterwards rearrange the finished
 * lines around a sentence about the present moment, and pasek_html comes last, as it escapes the
 * text. pasek_z_teraz finds the peak by the " · " that linia_trzezwosci puts before it, so the two
 * must change together.
 */
#include "model/pasek_odpowiedzi.h"

#include <cmath>

#include "model/odpowiedz.h"
#include "model/raport.h"
#include "model/wyglad.h"

namespace {

// The colours of the table's rows.
const char *const zielony = "#00CC00";
const char *const pomaranczowy = "#FF7700";
const char *const czerwony = "red";

// Used where the run ended before the level came down: its last minute is then a lower bound, not
// the moment itself.
QString przerwano(float koniec, const KalendarzWieczoru &k)
{
    return QStringLiteral("nie przed: %1 (obliczenia przerwano)").arg(dzien_i_godzina(koniec, k));
}

QString linia_jazdy(const FaktyPrzebiegu &f, const KalendarzWieczoru &k)
{
    if (f.zagrozenie) {
        // Driving is not the question any more; the words of the summary.
        return QStringLiteral("Najwyższe stężenie sięga poziomu zagrażającego życiu (%1 ‰): to ciężkie "
                              "zatrucie, przy jego objawach dzwoń pod numer 112.")
            .arg(liczba_ogolna(f.smiertelne));
    }
    const QString prowadzic = QStringLiteral("Prowadzić możesz ");
    // Whose limit it is, where a country's rule gives it.
    const QString czyj =
        f.czyj_limit.isEmpty() ? QString() : QStringLiteral(" · ") + podpis_limitu(f.limit, f.czyj_limit);
    // With a limit of 0 the driving descent is not consulted; whether alcohol was ever above 0
    // decides the wording. The negated test also sends a limit that is not a number this way.
    if (!(f.limit > 0)) {
        // A row with any alcohol is red: only the sober minutes are legal.
        if (!czyj.isEmpty())
            return prowadzic +
                   (f.trzezwosc.powyzej ? QStringLiteral("dopiero po wytrzeźwieniu")
                                        : QStringLiteral("przez cały czas (tylko na trzeźwo)")) +
                   czyj;
        if (!f.trzezwosc.powyzej)
            return prowadzic + QStringLiteral("przez cały czas (limit 0 ‰: tylko na trzeźwo)");
        return prowadzic + QStringLiteral("dopiero po wytrzeźwieniu (limit 0 ‰)");
    }
    // Two different cases without a time: the level never got in the way of driving, or it did and
    // the run stopped before it came down. The second must not read as permission.
    if (!f.jazda.powyzej)
        return prowadzic + QStringLiteral("przez cały czas") + czyj;
    if (!f.jazda.od)
        return prowadzic + przerwano(f.koniec, k) + czyj;
    return prowadzic + QStringLiteral("od: ") + dzien_i_godzina(*f.jazda.od, k) + czyj;
}

// When the drinker is sober, without the peak.
QString kiedy_trzezwy(const FaktyPrzebiegu &f, bool kobieta, const KalendarzWieczoru &k)
{
    const QString trzezwy = kobieta ? QStringLiteral("Trzeźwa") : QStringLiteral("Trzeźwy");
    if (!f.trzezwosc.powyzej)
        return trzezwy + QStringLiteral(" przez cały czas");
    QString linia = trzezwy + QLatin1Char(' ');
    if (f.trzezwosc.od)
        linia += QStringLiteral("od: ") + dzien_i_godzina(*f.trzezwosc.od, k);
    else
        linia += przerwano(f.koniec, k);
    return linia;
}

QString linia_trzezwosci(const FaktyPrzebiegu &f, bool kobieta, const KalendarzWieczoru &k)
{
    const QString linia = kiedy_trzezwy(f, kobieta, k);
    if (!f.trzezwosc.powyzej)
        return linia;
    // pasek_z_teraz cuts the line at this " · " and looks for " (" to drop the time, so both marks
    // have to stay as they are.
    return linia + QStringLiteral(" · najwyżej %1 ‰ (%2)")
                       .arg(stezenie_paska(f.szczyt.stezenie), dzien_i_godzina(f.szczyt.minuta, k));
}

// The first line shorter, for a strip too narrow for it: the limit's owner
// goes first, then the words that only explain.
QStringList krotsza_jazda(const FaktyPrzebiegu &f, const QString &pelna, const KalendarzWieczoru &k)
{
    QStringList krotsze;
    // Drops a variant that equals the full line or one already listed. Without a limit's owner,
    // for example, the line with the owner removed is the full line again and is not added.
    auto dodaj = [&](const QString &linia) {
        if (linia != pelna && !krotsze.contains(linia))
            krotsze << linia;
    };
    if (f.zagrozenie) {
        dodaj(QStringLiteral("Zagrożenie życia (od %1 ‰) – przy objawach dzwoń 112")
                  .arg(liczba_ogolna(f.smiertelne)));
        dodaj(QStringLiteral("Zagrożenie życia – dzwoń 112"));
        return krotsze;
    }
    // The name is cleared in a copy so that linia_jazdy words the line itself. At a limit of 0
    // this also switches it to the wording with "limit 0 ‰" in brackets, as nothing else then
    // explains the rule.
    FaktyPrzebiegu bez_nazwy = f;
    bez_nazwy.czyj_limit.clear();
    const QString bez_czyj = linia_jazdy(bez_nazwy, k);
    dodaj(bez_czyj);
    // "Prowadzić od: ..." as a strip's heading says it, without "możesz".
    if (f.limit > 0 && f.jazda.powyzej && f.jazda.od)
        dodaj(QStringLiteral("Prowadzić od: ") + dzien_i_godzina(*f.jazda.od, k));
    // At a limit of 0 a last variant leaves out "limit 0 ‰": "Prowadzić możesz dopiero po
    // wytrzeźwieniu" says enough by itself.
    if (!(f.limit > 0)) {
        const QString prowadzic = QStringLiteral("Prowadzić możesz ");
        dodaj(prowadzic + (f.trzezwosc.powyzej ? QStringLiteral("dopiero po wytrzeźwieniu")
                                               : QStringLiteral("przez cały czas (tylko na trzeźwo)")));
    }
    return krotsze;
}

// The second line shorter: the peak without its time, in short, or left out.
QStringList krotsza_trzezwosc(const FaktyPrzebiegu &f, bool kobieta, const KalendarzWieczoru &k)
{
    // The line then holds no peak, so there is nothing to leave out.
    if (!f.trzezwosc.powyzej)
        return {};
    const QString linia = kiedy_trzezwy(f, kobieta, k);
    const QString stezenie = stezenie_paska(f.szczyt.stezenie);
    return {linia + QStringLiteral(" · najwyżej %1 ‰").arg(stezenie),
            linia + QStringLiteral(" · maks. %1 ‰").arg(stezenie), linia};
}

}  // namespace

FaktyPrzebiegu fakty_przebiegu(const Krzywa &krzywa, double limit, double smiertelne)
{
    FaktyPrzebiegu f;
    f.jazda = zejscie_ponizej_limitu(krzywa, limit);
    f.trzezwosc = zejscie_do(krzywa, 0);
    f.szczyt = szczyt(krzywa);
    // Kept for przerwano, which names this minute when a descent was not reached within the run.
    f.koniec = float(krzywa.koniec());
    f.limit = limit;
    f.smiertelne = smiertelne;
    // As the summary: a run without alcohol warns of nothing, whatever the level.
    f.zagrozenie = f.szczyt.stezenie > 0 && zagraza_zyciu(f.szczyt.stezenie, smiertelne);
    return f;
}

QString kolor_wiersza(float stezenie, double dopuszczalne)
{
    // The limit is tested first, so a level that counts as reaching it is red and never orange.
    // Green needs exactly 0: a trace below the limit is orange, however small.
    if (od_limitu(stezenie, dopuszczalne))
        return QLatin1String(czerwony);
    return QLatin1String(double(stezenie) == 0 ? zielony : pomaranczowy);
}

QString stezenie_paska(float stezenie)
{
    const QString tabela = trzy_miejsca(double(stezenie));
    // The last digit is cut off, not rounded: a table text of "0.459" becomes "0.45". A small
    // positive level such as "0.004" would become "0.00" and look sober, so it keeps its third
    // digit.
    const QString krotsze = tabela.left(tabela.size() - 1);
    if (stezenie > 0 && krotsze == QLatin1String("0.00"))
        return tabela;
    return krotsze;
}

PasekOdpowiedzi pasek_odpowiedzi(const FaktyPrzebiegu &f, bool kobieta, const KalendarzWieczoru &kalendarz)
{
    PasekOdpowiedzi p;
    p.pierwsza = linia_jazdy(f, kalendarz);
    p.druga = linia_trzezwosci(f, kobieta, kalendarz);
    p.pierwsza_krotsze = krotsza_jazda(f, p.pierwsza, kalendarz);
    p.druga_krotsze = krotsza_trzezwosc(f, kobieta, kalendarz);
    // The class and the colour both come from the peak, so they describe the worst moment of the
    // run, not its end or the present.
    p.klasa = klasa_stezenia(f.szczyt.stezenie, f.limit, f.smiertelne);
    p.kolor = kolor_wiersza(f.szczyt.stezenie, f.limit);
    p.pogrubiony = f.zagrozenie;
    return p;
}

// Takes the strip by value and returns the changed copy. An empty `teraz` leaves it as it was.
// Whenever a line is replaced, its shorter variants are replaced or cleared with it; otherwise a
// narrow strip could show words of the old line.
PasekOdpowiedzi pasek_z_teraz(PasekOdpowiedzi p, const QString &teraz, EtapWieczoru etap)
{
    if (teraz.isEmpty())
        return p;
    // Bold marks a life-threatening peak, whose warning is in the first line. It stays there at
    // every stage of the evening, and the present moment takes the second line.
    if (p.pogrubiony) {
        p.druga = teraz;
        p.druga_krotsze.clear();
        return p;
    }
    if (etap == EtapWieczoru::przed) {
        // Nothing has come yet: when it starts, then when driving is legal.
        p.druga = p.pierwsza;
        // The second line has to take over the driving line and its variants before the first is
        // overwritten.
        p.druga_krotsze = p.pierwsza_krotsze;
        p.pierwsza = teraz;
        p.pierwsza_krotsze.clear();
        return p;
    }
    p.pierwsza = teraz;
    p.pierwsza_krotsze.clear();
    // While above the limit and once sober the line says when the drinker is
    // sober: the second keeps the peak alone, and without its time where the
    // strip is narrow.
    const QString przerwa = QStringLiteral(" · ");
    // "Trzeźwy od: X · najwyżej 0.85 ‰ (Y)" becomes "Najwyżej 0.85 ‰ (Y)", with "Najwyżej 0.85 ‰"
    // as its shorter form. Below the limit the line is kept whole, because there it still has to
    // say when the drinker is sober. A line without the separator has no peak and is kept too.
    const qsizetype szczyt = p.druga.indexOf(przerwa);
    if (etap != EtapWieczoru::ponizej_limitu && szczyt >= 0) {
        p.druga = p.druga.mid(szczyt + przerwa.size());
        if (!p.druga.isEmpty())
            p.druga[0] = p.druga[0].toUpper();
        const qsizetype kiedy = p.druga.indexOf(QStringLiteral(" ("));
        p.druga_krotsze.clear();
        if (kiedy > 0)
            p.druga_krotsze << p.druga.left(kiedy);
    }
    return p;
}

QString pasek_html(const PasekOdpowiedzi &p)
{
    // The lines are escaped before they go between the tags, and the three texts are put in by one
    // call of arg, so a "%" followed by a digit inside a line is not taken for another
    // placeholder.
    QString html = QStringLiteral("<font color=\"%1\">%2<br>%3</font>")
                       .arg(p.kolor, p.pierwsza.toHtmlEscaped(), p.druga.toHtmlEscaped());
    if (p.pogrubiony)
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    return jednostki_przy_liczbach(html);
}

QString legenda_tabeli_html(double dopuszczalne, double smiertelne)
{
    const QString limit = liczba_ogolna(dopuszczalne);
    QStringList czesci;
    czesci << QStringLiteral("<font color=\"%1\">zielony</font>: bez alkoholu").arg(QLatin1String(zielony));
    // Orange means alcohol below the limit, which cannot happen at a limit of 0, so the legend
    // then leaves it out and explains red as any alcohol.
    if (dopuszczalne > 0) {
        czesci << QStringLiteral("<font color=\"%1\">pomarańczowy</font>: poniżej limitu %2 ‰")
                      .arg(QLatin1String(pomaranczowy), limit);
        czesci << QStringLiteral("<font color=%1>czerwony</font>: od %2 ‰ – nie prowadź")
                      .arg(QLatin1String(czerwony), limit);
    } else {
        czesci << QStringLiteral("<font color=%1>czerwony</font>: jakikolwiek alkohol (limit 0 ‰) – nie "
                                 "prowadź")
                      .arg(QLatin1String(czerwony));
    }
    czesci << QStringLiteral("<b>pogrubiony</b>: od %1 ‰ – poziom zagrażający życiu")
                  .arg(liczba_ogolna(smiertelne));
    return jednostki_przy_liczbach(QStringLiteral("Kolory tabeli: ") + czesci.join(QStringLiteral(" · ")));
}

QString baner_nieaktualnej_tabeli()
{
    return QStringLiteral("Tabela dotyczy poprzednich danych – kliknij „Oblicz”");
}

// Wraps the plain banner, so both forms carry the same words.
QString baner_nieaktualnej_tabeli_html()
{
    // In the look of the notes the table gets under its rows.
    return QStringLiteral("<p><font color=red><b>") + baner_nieaktualnej_tabeli() +
           QStringLiteral("</b></font></p>");
}
