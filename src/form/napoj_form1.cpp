#include <QDoubleSpinBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>

#include "form/data_wieczoru.h"
#include "form/dziennik_form1.h"
#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/przeliczanie.h"

#include "form/pola_czasu_form1.h"
#include "form/pola_wieczoru_form1.h"
#include "form/przebieg_form1.h"
#include "form/straznik_pol.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/tabela_napojow.h"

void Form1::dodaj_napoj(int ilosc, float poczatek, float zawartosc, float czas_wchlaniania, int dl_picia,
                        char z_obliczenia)
{
    Wieczor &w = wieczor_formularza.edytuj();
    if (!w.dodaj({ilosc, zawartosc, poczatek, czas_wchlaniania, dl_picia})) {
        ui.textBrowser_napoje->append(wpis_limitu());
        return;
    }

    // The content and the time are those the form shows: every caller has
    // them there for the drink it adds.
    dopisz_napoj(ui.textBrowser_napoje, w.liczba_napojow(),
                 wpis_dodania(w.liczba_napojow(), ilosc, ui.doubleSpinBox_zawartosc->value(),
                              ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                              ui.spinBox_czas_min->value(),
                              w.kalendarz.data_dnia(ui.spinBox_czas_dzien->value())));

    if ((z_obliczenia == nie && w.liczba_napojow() == 1) ||
        ui.tabWidget_3->currentWidget() == strona_obliczenia(ui, Obliczenie::ile_mozna_wypic))
        w.napoje_dodane = tak;

    // The pause follows the portion the form shows, which an answer's
    // quarter may be smaller than.
    if (w.napoje_dodane == tak)
        ustaw_poczatek(data_wieczoru->minuta_pol(nastepny_poczatek(
            poczatek, dl_picia, ui.spinBox_ilosc->value(), ui.spinBox_czas_kieliszki->value())));
}

void Form1::dodaj_z_formularza(char z_obliczenia)
{
    // A time the clocks skip is refused before anything changes; one they
    // show twice is its first moment, and the log says so.
    QString uwaga;
    const std::optional<int> poczatek = data_wieczoru->minuta_startu(&uwaga);
    if (!poczatek)
        return;
    data_wieczoru->przed_pierwszym_napojem();
    const int przed = wieczor().liczba_napojow();
    const ZapisNapoju n = napoj_formularza(ui, *poczatek);
    dodaj_napoj(n.ilosc, n.poczatek, n.zawartosc, n.czas_wchlaniania, n.dl_picia, z_obliczenia);
    if (!uwaga.isEmpty() && wieczor().liczba_napojow() > przed)
        ui.textBrowser_napoje->append(QStringLiteral("<i>") + uwaga.toHtmlEscaped() + QStringLiteral("</i>"));
}

void Form1::ustaw_poczatek(int minuty)
{
    ustaw_czas(ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min, minuty);
    // As the fields show it, within their range.
    czytaj_pola_wieczoru(ui, wieczor_formularza.edytuj());
}

void Form1::kasuj_napoje(char przywroc_poczatek)
{
    ui.textBrowser_napoje->clear();
    ui.textBrowser_wynik->clear();
    wieczor_formularza.edytuj().napoje_dodane = nie;
    // Before the list is emptied, as that sets the start of the party to 0.
    if (wieczor_formularza.wartosc().liczba_napojow() > 1 || przywroc_poczatek == tak)
        ustaw_poczatek(data_wieczoru->minuta_pol(minuta_pol(wieczor_formularza.wartosc().poczatek())));
    usun_napoje();
}

void Form1::usun_napoje()
{
    wieczor_formularza.edytuj().wyczysc();
}

// The allowance's plan goes from the end of the list, and its lines from
// the log.
void Form1::usun_plan()
{
    Wieczor &w = wieczor_formularza.edytuj();
    const int plan = w.porcje_planu();
    if (plan <= 0)
        return;

    w.obetnij(w.liczba_napojow() - plan);
    if (w.liczba_napojow() == 0)
        w.napoje_dodane = nie;
    uzgodnij_dziennik(ui.textBrowser_napoje, w);
}

void Form1::kliknieto_dodaj()
{
    if (straznik_pol->zatrzymuje() || !data_wieczoru->minuta_startu())
        return;
    const bool zmieniony = cofanie->zmien(CofanieListy::Rodzaj::dodanie, [this] {
        usun_plan();
        dodaj_z_formularza(nie);
    });
    // A drink refused at the limit leaves the evening as it was, and only
    // its line in the log, whose count of such lines the file keeps.
    if (!zmieniony)
        zapisz_impreze();
}

void Form1::kliknieto_kasuj()
{
    // A new evening: its date comes with its first drink.
    cofanie->zmien(CofanieListy::Rodzaj::kasowanie, [this] {
        kasuj_napoje(tak);
        data_wieczoru->nowy_wieczor();
    });
    // No drink, no answer: the chart and the strip no longer show the
    // evening that was.
    wyczysc_wykres(powod_pustej_listy());
    eksport_wynikow->odswiez_akcje();
}

void Form1::przygotuj_cofanie()
{
    // What a step keeps: the evening's value, with the start fields as the
    // form shows them; and how it is put back, the log's drinks' lines
    // following the list.
    auto odczytaj = [this] {
        czytaj_pola_wieczoru(ui, wieczor_formularza.edytuj());
        return wieczor().zapis_cofania();
    };
    auto przywroc = [this](const CofanieListy::Stan &stan) {
        wieczor_formularza.edytuj().przywroc_cofanie(stan);
        uzgodnij_dziennik(ui.textBrowser_napoje, wieczor());
        QScrollBar *pasek = ui.textBrowser_napoje->verticalScrollBar();
        pasek->setValue(pasek->maximum());
        ustaw_poczatek(stan.start);
        wieczor_formularza.powiadom();
    };
    cofanie = new CofanieListy(this, ui.textBrowser_napoje,
                               {odczytaj, przywroc, [this] { wieczor_formularza.powiadom(); }});
}
