#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "form/cel_picia_form1.h"
#include "form/dokument_wynikow.h"
#include "form/dziennik_form1.h"
#include "form/form1.h"
#include "form/plik_ustawien_form1.h"
#include "form/pola_wieczoru_form1.h"
#include "form/presety_form1.h"
#include "form/przebieg_form1.h"
#include "form/przeliczanie.h"
#include "form/raport_form1.h"
#include "form/wyglad_form1.h"
#include "model/bezpieczny_plik.h"
#include "model/ile_mozna_wypic.h"
#include "model/miejsce_plikow.h"
#include "model/plik_imprezy.h"
#include "model/pola_czasu.h"
#include "model/presety.h"
#include "model/tabela_napojow.h"

namespace {

// The window is put back only where a screen shows it whole.
bool miesci_sie(const QRect &okno)
{
    const QList<QScreen *> ekrany = QGuiApplication::screens();
    return std::any_of(ekrany.begin(), ekrany.end(),
                       [&](const QScreen *ekran) { return ekran->availableGeometry().contains(okno); });
}

int minuta(const QSpinBox *dzien, const QSpinBox *godzina, const QSpinBox *min)
{
    return czas_w_minutach(dzien->value(), godzina->value(), min->value());
}

// The user's own file, read but not taken, goes beside under a dated name
// before the evening's first save could replace it. A file that is read but
// is a link or another user's, or one that cannot be read, stays as it is,
// and the evening lives only in the window. A name the writer refuses anyway
// (no regular file, a link it does not follow) is left to it.
// The log's line is returned; `zakaz` gets why the file is not written.
QString nie_odczytano_imprezy(const QString &sciezka, const QString &powod, bool nieczytelny,
                              bool przeczytany, QString &zakaz)
{
    QString linia = QStringLiteral("Nie udało się odczytać zapisanej imprezy z pliku %1 (%2) – lista napojów "
                                   "jest pusta.")
                        .arg(nazwa_pliku_imprezy, powod);
    QString zostaje = powod_pozostawienia(sciezka);
    if (przeczytany && zostaje.isEmpty()) {
        WynikZapisu blad;
        const std::optional<QString> odlozony =
            odloz_obok(sciezka, QStringLiteral("uszkodzony"), QDateTime::currentDateTime(), &blad);
        if (odlozony)
            return linia + QStringLiteral(" Plik przeniesiono do %1.").arg(*odlozony);
        zostaje = QStringLiteral("nie udało się go przenieść: ") + blad.przyczyna();
    }
    if (zostaje.isEmpty())
        zostaje = powod;
    // What the line under the panel and the question on closing say.
    if (nieczytelny && zostaje == powod)
        zakaz = QStringLiteral("nie dał się odczytać przy starcie, więc zostaje bez zmian");
    else if (przeczytany || nieczytelny)
        zakaz = QStringLiteral("nie dał się odczytać przy starcie, a ") + zostaje;
    linia += QStringLiteral(" Plik zostaje bez zmian, a impreza nie będzie w nim zapisywana");
    return linia + (zostaje == powod ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(zostaje));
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
        // A box being destroyed with the window tells of an index of -1:
        // nothing the user chose.
        connect(ui.comboBox_cel, &QComboBox::currentIndexChanged, this, [this](int indeks) {
            if (indeks >= 0)
                zapisz_impreze();
        });
    });
    usun_stare_pliki_tymczasowe(ustawienia.polozenie().impreza, niedokonczona_impreza,
                                [](const QByteArray &bajty) { return parsuj_impreze(bajty).has_value(); });

    // One byte past the largest evening tells a file read whole from the
    // beginning of a longer one.
    const OdczytPliku odczyt = czytaj_plik(ustawienia.polozenie().impreza, maks_rozmiar_pliku_imprezy + 1);
    // No evening kept: the start is that of a first run.
    if (odczyt.nazwa_wolna)
        return;
    QString powod = powod_pozostawienia(ustawienia.polozenie().impreza);
    if (powod.isEmpty())
        powod = QStringLiteral("nie da się go odczytać");
    std::optional<ZapisImprezy> impreza;
    if (odczyt.tresc && odczyt.tresc->size() > maks_rozmiar_pliku_imprezy)
        powod = QStringLiteral("plik jest za duży");
    else if (odczyt.tresc)
        // A file of an earlier version has no date: its evening is taken
        // as begun on the day the file was last written.
        impreza = parsuj_impreze(*odczyt.tresc, &powod,
                                 QFileInfo(ustawienia.polozenie().impreza).lastModified().date());
    if (!impreza) {
        ui.textBrowser_napoje->append(nie_odczytano_imprezy(ustawienia.polozenie().impreza, powod,
                                                            odczyt.plik_nieczytelny, odczyt.tresc.has_value(),
                                                            zakaz_zapisu_imprezy));
        return;
    }
    przywroc_presety_i_strony(*impreza);
    znana_impreza = *odczyt.tresc;
    if (impreza->okno && miesci_sie(*impreza->okno)) {
        geometria_okna = impreza->okno;
        setGeometry(*impreza->okno);
    }
    // An evening begun anew with "Kasuj wszystkie napoje" leaves the form as
    // a first run does.
    if (impreza->lista.napoje.empty())
        return;
    ZapisListy lista = impreza->lista;
    lista.porcje_planu = impreza->porcje_planu;
    wieczor_formularza.edytuj().przywroc(lista);
    pisz_dziennik(ui.textBrowser_napoje, wieczor(), impreza->wpisy_limitu);
    pokaz_koniec_dziennika(ui.textBrowser_napoje);
    ustaw_poczatek(impreza->poczatek_pol);
    // An evening kept by an earlier version has no sober-by time of its
    // own: the one the settings gave is kept while it lies ahead.
    const int cel = minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    // The start of the evening's last drink drunk, the plan's portions apart.
    const int ostatni = minuta_pol(wieczor().ostatni_poczatek(wieczor().liczba_wypitych()));
    ustaw_zakonczenie(impreza->wytrzezwienie_pol.value_or(proponowany_cel(ostatni, cel)));
    wieczor_formularza.powiadom();
    // The results of the evening are there again once the window runs.
    wyniki_po_starcie = true;
    QTimer::singleShot(0, this, &Form1::przelicz_po_starcie);
}

// The table of the list as it stands, as a press on the first page writes
// it, but without a press: the list, its plan and the settings file stay as
// they are. Left out when the user pressed "Oblicz" first.
void Form1::przelicz_po_starcie()
{
    if (!wyniki_po_starcie || wieczor().liczba_napojow() == 0 || wypisywanie->trwa())
        return;
    wyniki_po_starcie = false;
    {
        wypisywanie->zacznij_nacisniecie();
        const auto oddaj_dokument = qScopeGuard([this] { wypisywanie->zakoncz_nacisniecie(); });
        wyczysc_widok(ui.textBrowser_wynik);
        czytaj_pola_wieczoru(ui, wieczor_formularza.edytuj());
        oblicz_przebieg(kod_plci(ui), static_cast<float>(ui.spinBox_waga->value()),
                        static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));
    }
    przeliczanie->po_nacisnieciu();
}

// The log is written back before the window is shown, when its view cannot
// follow its end as it does while shown: it keeps to the end as it learns
// its height, until the user scrolls it.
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
    wybierz_cel(ui.comboBox_cel, cel_z_klucza(impreza.rodzaj_celu).value_or(CelPicia::trzezwosc));
}

void Form1::zapisz_impreze()
{
    ZapisImprezy impreza;
    czytaj_pola_wieczoru(ui, wieczor_formularza.edytuj());
    impreza.lista = wieczor().zapis();
    impreza.poczatek_pol = wieczor().start;
    impreza.wpisy_limitu = wpisy_limitu(ui.textBrowser_napoje->document());
    impreza.porcje_planu = wieczor().porcje_planu();
    impreza.presety = {ui.comboBox_ilosc->currentIndex(), ui.comboBox_zawartosc->currentIndex(),
                       ui.comboBox_czas_wchlaniania->currentIndex()};
    impreza.strony = {ui.tabWidget->currentIndex(), ui.tabWidget_2->currentIndex(),
                      ui.tabWidget_3->currentIndex()};
    impreza.wytrzezwienie_pol =
        minuta(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2);
    if (const CelPicia cel = wybrany_cel(ui.comboBox_cel); cel != CelPicia::trzezwosc)
        impreza.rodzaj_celu = klucz_celu(cel);
    // A window never shown has no place of its own yet; one just closed
    // keeps the place it had.
    if (windowHandle())
        geometria_okna = geometry();
    impreza.okno = geometria_okna;
    odlozona_impreza.clear();
    WynikZapisu wynik;
    if (zakaz_zapisu_imprezy.isEmpty())
        wynik = utworz_katalog(QFileInfo(ustawienia.polozenie().impreza).path());
    if (zakaz_zapisu_imprezy.isEmpty() && wynik.udany()) {
        // Another copy of the program on the same folder may have saved its
        // own list meanwhile: that file is kept beside, never dropped.
        const ZapisPilnowany zapis = zapisz_pilnowany(
            ustawienia.polozenie().impreza, formatuj_impreze(impreza), znana_impreza,
            maks_rozmiar_pliku_imprezy + 1, QStringLiteral("inna-kopia"), QDateTime::currentDateTime());
        wynik = zapis.zapis;
        odlozona_impreza = zapis.odlozony;
        if (!odlozona_impreza.isEmpty())
            ui.textBrowser_napoje->append(
                QStringLiteral("<font color=red>Plik %1 zmieniła w tym czasie inna kopia programu – jej "
                               "imprezę zachowano w pliku %2, a w %1 zapisano listę z tego okna.</font>")
                    .arg(nazwa_pliku_imprezy, odlozona_impreza));
    }
    if (wynik.udany() && zakaz_zapisu_imprezy.isEmpty()) {
        blad_zapisu_imprezy = false;
        przyczyna_bledu_imprezy.clear();
        pokaz_linie_bledu(ui.groupBox_5, label_blad_zapisu_imprezy,
                          QStringLiteral("label_blad_zapisu_imprezy"), QStringLiteral("Błąd zapisu imprezy"),
                          QString());
        return;
    }
    przyczyna_bledu_imprezy = zakaz_zapisu_imprezy.isEmpty() ? wynik.przyczyna() : zakaz_zapisu_imprezy;
    // The window grows by the line rather than squeeze the fields above.
    if (pokaz_linie_bledu(
            ui.groupBox_5, label_blad_zapisu_imprezy, QStringLiteral("label_blad_zapisu_imprezy"),
            QStringLiteral("Błąd zapisu imprezy"),
            QStringLiteral("Nie zapisano %1: %2.").arg(nazwa_pliku_imprezy, przyczyna_bledu_imprezy)) &&
        isVisible())
        wyglad->dopasuj_okno();
    // Once, until a write succeeds again.
    if (blad_zapisu_imprezy)
        return;
    blad_zapisu_imprezy = true;
    ui.textBrowser_napoje->append(
        QStringLiteral("<font color=red>Nie udało się zapisać imprezy w pliku ") + nazwa_pliku_imprezy +
        QStringLiteral(" – po zamknięciu programu lista napojów przepadnie.</font>"));
}

// Closing saves the evening once more; when that fails, when the last save
// of the settings failed, or when the save finds another copy's file, the
// user hears of it before the window goes.
void Form1::reject()
{
    // With the file left alone and nothing changed, there is nothing to say.
    if (zakaz_zapisu_imprezy.isEmpty() || blad_zapisu_imprezy)
        zapisz_impreze();
    // Closing does not save the settings; the last save that failed is
    // named too.
    const QLabel *const label_blad_zapisu = ustawienia.linia_bledu();
    const bool blad_ustawien = label_blad_zapisu && !label_blad_zapisu->isHidden();
    if (blad_zapisu_imprezy || blad_ustawien) {
        QStringList akapity;
        if (blad_zapisu_imprezy)
            akapity << QStringLiteral("Nie zapisano imprezy w pliku %1: %2.\n\nPo zamknięciu programu lista "
                                      "napojów przepadnie.")
                           .arg(nazwa_pliku_imprezy, przyczyna_bledu_imprezy);
        if (blad_ustawien)
            akapity << label_blad_zapisu->text() +
                           QStringLiteral(" Ustawienia z tego okna nie zostaną zachowane.");
        QMessageBox pytanie(QMessageBox::Warning, windowTitle(), akapity.join(QStringLiteral("\n\n")),
                            QMessageBox::NoButton, this);
        pytanie.setObjectName(QStringLiteral("pytanie_o_zamkniecie"));
        QPushButton *zamknij =
            pytanie.addButton(QStringLiteral("&Zamknij mimo to"), QMessageBox::DestructiveRole);
        QPushButton *wroc = pytanie.addButton(QStringLiteral("&Wróć do programu"), QMessageBox::RejectRole);
        zamknij->setObjectName(QStringLiteral("zamknij_mimo_to"));
        wroc->setObjectName(QStringLiteral("wroc_do_programu"));
        pytanie.setDefaultButton(wroc);
        pytanie.setEscapeButton(wroc);
        pytanie.exec();
        if (pytanie.clickedButton() != zamknij)
            return;
    } else if (!odlozona_impreza.isEmpty()) {
        QMessageBox uwaga(QMessageBox::Information, windowTitle(),
                          QStringLiteral("Plik %1 zmieniła w tym czasie inna kopia programu. Jej imprezę "
                                         "zachowano w pliku %2, a w %1 zapisano listę z tego okna.")
                              .arg(nazwa_pliku_imprezy, odlozona_impreza),
                          QMessageBox::Ok, this);
        uwaga.setObjectName(QStringLiteral("uwaga_o_innej_kopii"));
        uwaga.exec();
    }
    QDialog::reject();
}
