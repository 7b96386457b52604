#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

#include "form/cel_picia_form1.h"
#include "form/data_wieczoru.h"
#include "form/dziennik_form1.h"
#include "form/form1.h"
#include "form/przebieg_form1.h"
#include "form/raport_form1.h"
#include "form/szukanie_w_tle.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/odpowiedz.h"
#include "model/plan_porcji.h"
#include "model/pola_czasu.h"
#include "model/symulacja.h"
#include "model/wieczor.h"

namespace {

// The real minute of the fields' clock time on the evening's calendar: of
// a time shown twice the first, of one the clocks skip the moment after.
int minuta(const KalendarzWieczoru &k, const QSpinBox *dzien, const QSpinBox *godzina, const QSpinBox *min)
{
    return k.minuty(dzien->value(), godzina->value(), min->value()).pierwsza;
}

// The question for the model's search: the evening's drinks, the portion
// the form shows, the sober-by time and the drinker.
PytanieOIlosc pytanie_o_ilosc(const Ui_Form &ui, const Wieczor &wieczor, int start, int cel)
{
    PytanieOIlosc pytanie;
    pytanie.wypite = wieczor.napoje();
    pytanie.start = start;
    pytanie.objetosc = ui.spinBox_ilosc->value();
    pytanie.zawartosc = static_cast<float>(ui.doubleSpinBox_zawartosc->value());
    pytanie.czas_wchlaniania = static_cast<float>(minuty_wchlaniania(ui));
    pytanie.dl_picia = ui.spinBox_dl_pic->value();
    pytanie.przerwa = ui.spinBox_czas_kieliszki->value();
    pytanie.cel = cel;
    pytanie.smiertelne = ui.doubleSpinBox_dawka_smiertelna->value();
    pytanie.cialo = wieczor.parametry(1);
    return pytanie;
}

// The answer's sentence for its aim, when its portions are to be started,
// and the line before its table.
void pisz_odpowiedz(const Ui_Form &ui, const OdpowiedzOIlosc &wynik, int wypite, CelPicia cel,
                    const Wieczor &wieczor)
{
    Odpowiedz odpowiedz;
    odpowiedz.cale = wynik.cale;
    odpowiedz.cwiartki = wynik.cwiartki;
    odpowiedz.objetosc = ui.spinBox_ilosc->value();
    odpowiedz.zawartosc = ui.doubleSpinBox_zawartosc->value();
    odpowiedz.indeks_pakietu = ui.comboBox_ilosc->currentIndex();
    odpowiedz.nazwa_pakietu = ui.comboBox_ilosc->currentText();
    odpowiedz.limit_napojow = wynik.limit;
    odpowiedz.zagrozenie_zycia =
        wynik.przeszkoda == Przeszkoda::zagrozenie || wynik.przeszkoda == Przeszkoda::czas_i_zagrozenie;
    odpowiedz.po_czasie = wynik.przeszkoda == Przeszkoda::czas_i_zagrozenie;
    odpowiedz.smiertelne = ui.doubleSpinBox_dawka_smiertelna->value();
    odpowiedz.uwzglednione = wypite;
    if (wynik.same_wypite && wypite > 0) {
        odpowiedz.wypite_zagrazaja = !wynik.same_wypite->bezpieczna;
        odpowiedz.wypite_po_czasie = !wynik.same_wypite->w_czasie;
    }
    ui.textBrowser_wynik->insertHtml(
        cel == CelPicia::jazda ? zdanie_odpowiedzi_do_jazdy(odpowiedz, wieczor.dopuszczalne_stezenie)
                               : zdanie_odpowiedzi(odpowiedz));
    // The answer stands as it is; when to drink follows on a line of its own.
    if (!wynik.porcje.empty())
        ui.textBrowser_wynik->insertHtml(QStringLiteral("<br>") +
                                         zdanie_terminow(wynik.porcje, wieczor.kalendarz));
    ui.textBrowser_wynik->insertHtml(
        QStringLiteral("<br>Rozkład alkoholu w czasie wygląda następująco:</br>"));
}

}  // namespace

int Form1::napoje_wieczoru() const
{
    // A list of no drink, or of only the one a calculation on the first page
    // put there, is the form's drink, not the evening: that page replaces it.
    if (wieczor().liczba_napojow() < 2 && wieczor().napoje_dodane == nie)
        return 0;
    return wieczor().liczba_wypitych();
}

void Form1::zapisz_porcje(const std::vector<ZapisNapoju> &porcje)
{
    // Through the same adds as the drinks of the form: each logs its line
    // from the start fields and moves them on to the next portion.
    // A plan for a new evening dates it as its first drink would.
    if (!porcje.empty())
        data_wieczoru->przed_pierwszym_napojem();
    for (const ZapisNapoju &p : porcje) {
        ustaw_poczatek(data_wieczoru->minuta_pol(static_cast<int>(p.poczatek)));
        dodaj_napoj(p.ilosc, p.poczatek, p.zawartosc, p.czas_wchlaniania, p.dl_picia, nie);
    }
    // They are a plan: the log says so instead of the adds' lines.
    Wieczor &w = wieczor_formularza.edytuj();
    w.ustaw_plan(static_cast<int>(porcje.size()));
    uzgodnij_dziennik(ui.textBrowser_napoje, w);
}

void Form1::tabela_odpowiedzi(bool bez_cwiartki)
{
    naglowek_wynikow();
    if (!bez_cwiartki) {
        symuluj(tryb_tabeli);
        return;
    }
    // The table runs as far as it would with an empty quarter after the
    // whole portions: to the end of the absorption it would have had. The
    // list itself keeps only the portions of the answer.
    const float poczatek = static_cast<float>(
        minuta(wieczor().kalendarz, ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min));
    const float koniec = poczatek + ui.spinBox_dl_pic->value() + static_cast<float>(minuty_wchlaniania(ui));
    if (wieczor().liczba_napojow() == 0)
        wieczor_formularza.edytuj().ustaw_poczatek_bez_napojow(poczatek);
    symuluj(tryb_tabeli, koniec);
}

void Form1::odmow_odpowiedzi(const QString &powod, const QString &powod_wykresu)
{
    ui.textBrowser_wynik->clear();
    ui.textBrowser_wynik->insertHtml(powod);
    wyczysc_wykres(powod_wykresu);
}

void Form1::oblicz_ile_mozna_wypic(int waga, char kod_plci)
{
    ustaw_model_ciala(kod_plci, static_cast<float>(waga),
                      static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));

    const int start =
        minuta(wieczor().kalendarz, ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min);
    const int cel =
        minuta(wieczor().kalendarz, ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    const CelPicia rodzaj_celu = wybrany_cel(ui.comboBox_cel);
    if (cel < start) {
        if (rodzaj_celu == CelPicia::jazda)
            odmow_odpowiedzi(QStringLiteral("Czas, od którego chcesz móc prowadzić, jest wcześniejszy niż "
                                            "rozpoczęcie picia"),
                             QStringLiteral("Brak wykresu: czas, od którego chcesz móc prowadzić, jest "
                                            "wcześniejszy niż rozpoczęcie picia."));
        else
            odmow_odpowiedzi(QStringLiteral("Czas wytrzeźwienia jest wcześniejszy niż rozpoczęcie picia"),
                             QStringLiteral("Brak wykresu: czas wytrzeźwienia jest wcześniejszy niż "
                                            "rozpoczęcie picia."));
        return;
    }
    // The drinking began with the evening's first drink, when there are
    // drinks already, not at the next portion.
    const int wypite = napoje_wieczoru();
    const int poczatek_picia = wypite > 0 ? std::min(start, minuta_pol(wieczor().poczatek())) : start;
    if (cel - poczatek_picia < najkrotszy_czas_do_celu) {
        odmow_odpowiedzi(QStringLiteral("Podaj czas picia co najmniej 4 godziny"),
                         QStringLiteral("Brak wykresu: podaj czas picia co najmniej 4 godziny."));
        return;
    }

    // The question is put before the list changes, so that a search the user
    // stops leaves the list as it was. The evening so far stays; a former
    // answer's portions go, and the new ones start where the user's next
    // drink would. With nothing of the user's the list goes, and the portions
    // begin at the earliest of its drinks.
    PytanieOIlosc pytanie = pytanie_o_ilosc(ui, wieczor(), start, cel);
    if (wypite > 0) {
        pytanie.wypite.resize(static_cast<std::size_t>(wypite));
    } else if (wieczor().liczba_napojow() > 0) {
        pytanie.wypite.clear();
        pytanie.start = minuta_pol(wieczor().poczatek());
    }
    const SzukanieWTle szukanie{this,
                                ui.progressBar,
                                wypisywanie->przycisk_przerwij(),
                                {ui.przewijanie_panelu},
                                [this](bool wstrzymane) {
                                    cofanie->wstrzymaj(wstrzymane);
                                    // The drink table's edits wait as for a long table.
                                    wypisywanie->zajmij(wstrzymane);
                                }};
    const std::optional<OdpowiedzOIlosc> odpowiedz =
        szukanie.szukaj(pytanie, rodzaj_celu, wieczor().dopuszczalne_stezenie);
    if (!odpowiedz) {
        odmow_odpowiedzi(QStringLiteral("Przerwano szukanie, ile można wypić – lista napojów została "
                                        "bez zmian."),
                         QStringLiteral("Brak wykresu: przerwano szukanie, ile można wypić."));
        return;
    }
    const OdpowiedzOIlosc &wynik = *odpowiedz;

    if (wypite > 0)
        usun_plan();
    else if (wieczor().liczba_napojow() > 0)
        kasuj_napoje(tak);
    const int pierwsza = wieczor().start;

    ui.textBrowser_wynik->clear();
    if (wypite == 0) {
        ui.textBrowser_napoje->clear();
        wieczor_formularza.edytuj().napoje_dodane = nie;
    }
    zapisz_porcje(wynik.porcje);
    pisz_odpowiedz(ui, wynik, wypite, rodzaj_celu, wieczor());
    tabela_odpowiedzi(!wynik.limit && wynik.cwiartki == 0);
    ustaw_poczatek(pierwsza);
    pokaz_wykres();
}
