#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "form/dokument_wynikow.h"
#include "form/form1.h"
#include "form/presety_form1.h"
#include "form/raport_form1.h"
#include "model/bezpieczny_plik.h"
#include "model/ile_mozna_wypic.h"
#include "model/plik_imprezy.h"
#include "model/pola_czasu.h"
#include "model/presety.h"
#include "model/stan_modelu.h"
#include "model/tabela_napojow.h"

namespace {

// The window is put back only where a screen shows it whole.
bool miesci_sie(const QRect &okno)
{
    const QList<QScreen *> ekrany = QGuiApplication::screens();
    return std::any_of(ekrany.begin(), ekrany.end(),
                       [&](const QScreen *ekran) { return ekran->availableGeometry().contains(okno); });
}

// Lines of drinks refused at the limit, which the log holds after those of
// the drinks.
int wpisy_limitu(const QTextDocument *dziennik)
{
    const QString limit = QStringLiteral("Osiągnięto limit napojów");
    int wpisy = 0;
    for (QTextBlock blok = dziennik->begin(); blok.isValid(); blok = blok.next()) {
        if (blok.text().trimmed() == limit)
            ++wpisy;
    }
    return wpisy;
}

// The start of the evening's last drink drunk, the plan's portions apart.
int ostatni_wypity(const ZapisImprezy &impreza)
{
    const auto &napoje = impreza.lista.napoje;
    const std::size_t wypite = napoje.size() - std::size_t(impreza.porcje_planu);
    float ostatni = 0;
    for (std::size_t k = 0; k < wypite; ++k)
        ostatni = std::max(ostatni, napoje[k].poczatek);
    return minuta_pol(ostatni);
}

int minuta(const QSpinBox *dzien, const QSpinBox *godzina, const QSpinBox *min)
{
    return czas_w_minutach(dzien->value(), godzina->value(), min->value());
}

}  // namespace

void Form1::wczytaj_impreze()
{
    connect(this, &QDialog::finished, this, &Form1::zapisz_impreze);
    // The open pages are kept as they change, not only with the list; wired
    // once the evening is read, so its own pages write nothing meanwhile.
    const auto strony = qScopeGuard([this] {
        for (QTabWidget *zakladki : {ui.tabWidget, ui.tabWidget_2, ui.tabWidget_3})
            connect(zakladki, &QTabWidget::currentChanged, this, &Form1::zapisz_impreze);
    });
    usun_stare_pliki_tymczasowe(nazwa_pliku_imprezy, niedokonczona_impreza);

    const QFileInfo plik(nazwa_pliku_imprezy);
    // No evening kept: the start is that of a first run.
    if (!plik.exists() && !plik.isSymLink())
        return;
    const std::optional<QByteArray> bajty =
        czytaj_plik_zwykly(nazwa_pliku_imprezy, maks_rozmiar_pliku_imprezy);
    const std::optional<ZapisImprezy> impreza = bajty ? parsuj_impreze(*bajty) : std::nullopt;
    if (!impreza) {
        ui.textBrowser_napoje->append(QStringLiteral("Nie udało się odczytać zapisanej imprezy z pliku ") +
                                      nazwa_pliku_imprezy + QStringLiteral(" – lista napojów jest pusta."));
        return;
    }
    przywroc_presety_i_strony(*impreza);
    if (impreza->okno && miesci_sie(*impreza->okno)) {
        geometria_okna = impreza->okno;
        setGeometry(*impreza->okno);
    }
    // An evening begun anew with "Kasuj wszystkie napoje" leaves the form as
    // a first run does.
    if (impreza->lista.napoje.empty())
        return;
    przywroc_liste(impreza->lista);
    porcje_planu = impreza->porcje_planu;
    pisz_dziennik(impreza->wpisy_limitu);
    pokaz_koniec_dziennika();
    ustaw_poczatek(impreza->poczatek_pol);
    // An evening kept by an earlier version has no sober-by time of its
    // own: the one the settings gave is kept while it lies ahead.
    const int cel = minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    ustaw_zakonczenie(impreza->wytrzezwienie_pol.value_or(proponowany_cel(ostatni_wypity(*impreza), cel)));
    tabela_napojow->odswiez();
    // The results of the evening are there again once the window runs.
    wyniki_po_starcie = true;
    QTimer::singleShot(0, this, &Form1::przelicz_po_starcie);
}

// The table of the list as it stands, as a press on the first page writes
// it, but without a press: the list, its plan and the settings file stay as
// they are. Left out when the user pressed "Oblicz" first.
void Form1::przelicz_po_starcie()
{
    if (!wyniki_po_starcie || liczba_napojow == 0 || wypisywanie->trwa())
        return;
    wyniki_po_starcie = false;
    wypisywanie->zacznij_nacisniecie();
    const auto oddaj_dokument = qScopeGuard([this] { wypisywanie->zakoncz_nacisniecie(); });
    ostatni_dzien = 0;
    wyczysc_widok(ui.textBrowser_wynik);
    oblicz_przebieg(kod_plci(), static_cast<float>(ui.spinBox_waga->value()),
                    static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));
}

// The log is written back before the window is shown, when its view cannot
// follow its end as it does while shown: it keeps to the end as it learns
// its height, until the user scrolls it.
void Form1::pokaz_koniec_dziennika()
{
    QScrollBar *pasek = ui.textBrowser_napoje->verticalScrollBar();
    auto *przewijanie = new QObject(pasek);
    connect(pasek, &QScrollBar::rangeChanged, przewijanie,
            [pasek](int, int koniec) { pasek->setValue(koniec); });
    connect(pasek, &QScrollBar::actionTriggered, przewijanie, [przewijanie] { delete przewijanie; });
    pasek->setValue(pasek->maximum());
}

void Form1::przywroc_presety_i_strony(const ZapisImprezy &impreza)
{
    const auto zapisana = [&impreza](std::size_t k) {
        return k < impreza.presety.size() ? impreza.presety[k] : -1;
    };
    const int ilosc = ui.spinBox_ilosc->value();
    wybierz_preset(ui.comboBox_ilosc, zapisana(0), [ilosc](int k) { return opakowanie(k).objetosc == ilosc; },
                   {ui.spinBox_ilosc});
    const double zawartosc = ui.doubleSpinBox_zawartosc->value();
    wybierz_preset(ui.comboBox_zawartosc, zapisana(1),
                   [zawartosc](int k) { return std::abs(zawartosc_napoju(k) - zawartosc) < 0.05; },
                   {ui.doubleSpinBox_zawartosc});
    // No other file keeps the absorption time: a stomach chosen gives it.
    if (const auto czas = czas_wchlaniania_zoladka(zapisana(2))) {
        ui.spinBox_cz_wchl_godz->setValue(czas->godziny);
        ui.spinBox_cz_wchl_min->setValue(czas->minuty);
    }
    const int godziny = ui.spinBox_cz_wchl_godz->value();
    const int minuty = ui.spinBox_cz_wchl_min->value();
    wybierz_preset(ui.comboBox_czas_wchlaniania, zapisana(2),
                   [godziny, minuty](int k) {
                       const auto czas = czas_wchlaniania_zoladka(k);
                       return czas && czas->godziny == godziny && czas->minuty == minuty;
                   },
                   {ui.spinBox_cz_wchl_godz, ui.spinBox_cz_wchl_min});

    QTabWidget *const zakladki[] = {ui.tabWidget, ui.tabWidget_2, ui.tabWidget_3};
    for (std::size_t k = 0; k < impreza.strony.size() && k < std::size(zakladki); ++k) {
        if (impreza.strony[k] < zakladki[k]->count())
            zakladki[k]->setCurrentIndex(impreza.strony[k]);
    }
}

void Form1::zapisz_impreze()
{
    ZapisImprezy impreza;
    impreza.lista = zapisz_liste();
    impreza.poczatek_pol = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                           ui.spinBox_czas_min->value());
    impreza.wpisy_limitu = wpisy_limitu(ui.textBrowser_napoje->document());
    impreza.porcje_planu = porcje_planu;
    impreza.presety = {ui.comboBox_ilosc->currentIndex(), ui.comboBox_zawartosc->currentIndex(),
                       ui.comboBox_czas_wchlaniania->currentIndex()};
    impreza.strony = {ui.tabWidget->currentIndex(), ui.tabWidget_2->currentIndex(),
                      ui.tabWidget_3->currentIndex()};
    impreza.wytrzezwienie_pol =
        minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    // A window never shown has no place of its own yet; one just closed
    // keeps the place it had.
    if (windowHandle())
        geometria_okna = geometry();
    impreza.okno = geometria_okna;
    if (zapisz_plik_zwykly(nazwa_pliku_imprezy, formatuj_impreze(impreza))) {
        blad_zapisu_imprezy = false;
        return;
    }
    // Once, until a write succeeds again.
    if (blad_zapisu_imprezy)
        return;
    blad_zapisu_imprezy = true;
    ui.textBrowser_napoje->append(
        QStringLiteral("<font color=red>Nie udało się zapisać imprezy w pliku ") + nazwa_pliku_imprezy +
        QStringLiteral(" – po zamknięciu programu lista napojów przepadnie.</font>"));
}

void Form1::lista_zmieniona()
{
    tabela_napojow->odswiez();
    zapisz_impreze();
}
