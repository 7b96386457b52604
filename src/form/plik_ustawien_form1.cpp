#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTextBrowser>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#endif

#include "form/plik_ustawien_form1.h"

#include "form/pola_czasu_form1.h"
#include "form/presety_form1.h"
#include "form/przebieg_form1.h"
#include "form/wyglad_form1.h"
#include "model/bezpieczny_plik.h"
#include "model/czcionki.h"
#include "model/miejsce_plikow.h"
#include "model/napoj.h"
#include "model/plik_ustawien.h"
#include "model/presety.h"
#include "model/wieczor.h"
#include "ui_form.h"

namespace {

// The text in the encoding of the user's locale, as a terminal shows it.
QByteArray w_kodowaniu_lokalnym(const QString &tekst)
{
#ifdef Q_OS_UNIX
    // The application has set the locale from the environment by now.
    QStringEncoder koder(nl_langinfo(CODESET));
    if (koder.isValid())
        return koder.encode(tekst);
#endif
    return tekst.toLocal8Bit();
}

void komunikat_bledu()
{
    const QByteArray komunikat = w_kodowaniu_lokalnym(QStringLiteral("Błąd odczytu pliku\n"));
    std::fwrite(komunikat.constData(), 1, std::size_t(komunikat.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

PlikUstawienFormularza::PlikUstawienFormularza(QWidget &okno_, Ui_Form &ui_, ObserwowanyWieczor &wieczor_,
                                               QFont &czcionka_programu, QFont &czcionka_wynikow,
                                               Okno dzialania_)
    : okno(okno_), ui(ui_), wieczor(wieczor_), czcionka_w_programie(czcionka_programu),
      czcionka_w_wynikach(czcionka_wynikow), dzialania(std::move(dzialania_))
{
}

void PlikUstawienFormularza::czytaj()
{
    czcionka_w_programie.setPointSize(domyslna_czcionka_programu);
    czcionka_w_wynikach.setPointSize(domyslna_czcionka_wynikow);

    polozenie_plikow = miejsce_plikow();
    usun_stare_pliki_tymczasowe(polozenie_plikow.ustawienia);
    // Anything past the first bytes cannot belong to a settings file; one
    // byte more tells a file read whole from a longer one.
    const OdczytPliku odczyt = czytaj_plik(polozenie_plikow.ustawienia, maks_rozmiar_pliku_ustawien + 1);
    if (!odczyt.tresc) {
        komunikat_bledu();
        // The results view gets its size as a file with the default gives
        // it, so the first start looks as every later one.
        dzialania.ustaw_czcionke_wynikow(QFont(czcionka_w_wynikach));
        // A file that is there but could not be read keeps the user's
        // settings: the form's defaults never go over it.
        // A name the writer refuses anyway (a folder, a link it does not
        // follow) is left to it, so a save works once the name is free.
        if (odczyt.plik_nieczytelny)
            ustawienia_nieodczytane =
                QStringLiteral("nie dał się odczytać przy starcie, więc zostaje bez zmian");
        return;
    }
    const OdczytaneUstawienia u = parsuj_ustawienia(*odczyt.tresc);
    ustawienia_do_odlozenia = !ustawienia_w_calosci(*odczyt.tresc, u);

    // No slot is connected yet, so the values that depend on others are set
    // here directly, in the order of the file.
    wczytaj_osobe(u);
    wczytaj_kraj(u);
    if (u.smierc)
        ui.doubleSpinBox_dawka_smiertelna->setValue(*u.smierc);
    wczytaj_napoj(u);
    wczytaj_czcionki(u);
    if (u.co_ile_minut)
        ui.spinBox_co_ile->setValue(*u.co_ile_minut);
    if (u.usuwanie_zmienne)
        ui.doubleSpinBox_maxg_na_godz->setValue(*u.usuwanie_zmienne);
    if (u.model_zmienny)
        ui.radioButton_zmienna_szybkosc->setChecked(true);
    wczytaj_poczatek(u);
    if (u.bez_bmi)
        ui.checkBox_bmi->setChecked(true);
    if (u.czas_miedzy_kieliszkami)
        ui.spinBox_czas_kieliszki->setValue(*u.czas_miedzy_kieliszkami);
}

void PlikUstawienFormularza::wczytaj_osobe(const OdczytaneUstawienia &u)
{
    if (u.kobieta)
        ui.radioButton_k->setChecked(true);
    if (u.masa)
        ui.spinBox_waga->setValue(*u.masa);
    if (u.wzrost)
        ui.spinBox_wzrost->setValue(*u.wzrost);
    if (u.usuwanie_stale)
        ui.doubleSpinBox_prom_na_godz->setValue(*u.usuwanie_stale);
}

void PlikUstawienFormularza::wczytaj_kraj(const OdczytaneUstawienia &u)
{
    if (!u.kraj)
        return;
    ui.comboBox_kraj->setCurrentIndex(*u.kraj);
    ui.comboBox_kierowca->setCurrentIndex(int(u.kierowca));
    const int kraj = ui.comboBox_kraj->currentIndex();
    opisz_kierowcow(ui.comboBox_kierowca, kraj);
    if (const auto limit = limit_kraju(kraj, wybrany_kierowca(ui.comboBox_kierowca))) {
        ui.doubleSpinBox_dop_stez->setValue(double(*limit));
        if (kraj != kraj_wlasna_wartosc)
            ui.doubleSpinBox_dop_stez->setEnabled(false);
        else if (u.dop_stez)
            ui.doubleSpinBox_dop_stez->setValue(*u.dop_stez);
    }
}

void PlikUstawienFormularza::wczytaj_napoj(const OdczytaneUstawienia &u)
{
    if (u.objetosc) {
        ui.spinBox_ilosc->setValue(*u.objetosc);
        if (*u.objetosc <= najwiekszy_kieliszek)
            ui.spinBox_dl_pic->setValue(1);
    }
    if (u.zawartosc)
        ui.doubleSpinBox_zawartosc->setValue(*u.zawartosc);
}

void PlikUstawienFormularza::wczytaj_czcionki(const OdczytaneUstawienia &u)
{
    // A size the size field could not hold (1 pt leaves every label
    // unreadable) is taken into the field's range before it is applied, and
    // so stored that way too.
    if (u.czcionka_programu) {
        ui.spinBox_cz_pr_wi->setValue(*u.czcionka_programu);
        czcionka_w_programie.setPointSize(ui.spinBox_cz_pr_wi->value());
        dzialania.ustaw_czcionke_programu(QFont(czcionka_w_programie));
    }
    if (u.czcionka_wynikow) {
        ui.spinBox_cz_wy_wi->setValue(*u.czcionka_wynikow);
        czcionka_w_wynikach.setPointSize(ui.spinBox_cz_wy_wi->value());
    }
    dzialania.ustaw_czcionke_wynikow(QFont(czcionka_w_wynikach));
}

void PlikUstawienFormularza::wczytaj_poczatek(const OdczytaneUstawienia &u)
{
    if (!u.poczatek_picia)
        return;
    const float poczatek = *u.poczatek_picia;
    wieczor.edytuj().ustaw_poczatek_bez_napojow(poczatek);
    dzialania.ustaw_poczatek(static_cast<int>(poczatek));
    // Sober by four hours after the start, to begin with.
    dzialania.ustaw_zakonczenie(static_cast<int>(poczatek + 240.0f));
}

QByteArray PlikUstawienFormularza::tresc() const
{
    Ustawienia u;
    if (wieczor.wartosc().plec == 'm' || wieczor.wartosc().plec == 'k')
        u.plec = wieczor.wartosc().plec;
    else
        // No calculation has run yet: store the sex the form shows.
        u.plec = kod_plci(ui);
    u.masa = ui.spinBox_waga->value();
    u.wzrost = ui.spinBox_wzrost->value();
    u.usuwanie_stale = ui.doubleSpinBox_prom_na_godz->value();
    u.kraj = ui.comboBox_kraj->currentIndex();
    u.smierc = ui.doubleSpinBox_dawka_smiertelna->value();
    u.objetosc = ui.spinBox_ilosc->value();
    u.zawartosc = ui.doubleSpinBox_zawartosc->value();
    // The sizes in force, not what the size fields show before "OK".
    u.czcionka_programu = czcionka_w_programie.pointSize();
    u.czcionka_wynikow = czcionka_w_wynikach.pointSize();
    u.co_ile_minut = ui.spinBox_co_ile->value();
    u.usuwanie_zmienne = ui.doubleSpinBox_maxg_na_godz->value();
    u.model_zmienny = !ui.radioButton_stala_szybkosc->isChecked();
    u.poczatek_picia = wieczor.wartosc().poczatek();
    u.bez_bmi = ui.checkBox_bmi->isChecked();
    u.czas_miedzy_kieliszkami = ui.spinBox_czas_kieliszki->value();
    u.dop_stez = ui.doubleSpinBox_dop_stez->value();
    u.kierowca = wybrany_kierowca(ui.comboBox_kierowca);
    return formatuj_ustawienia(u);
}

void PlikUstawienFormularza::zapisz()
{
    const QByteArray zawartosc = tresc();
    if (!ustawienia_nieodczytane.isEmpty()) {
        komunikat_bledu();
        pokaz_blad(ustawienia_nieodczytane);
        return;
    }
    // A file read only in part (another version's, longer than any settings
    // file) goes beside under a dated name before the first save replaces
    // it; a link or another user's file stays, and is not saved over.
    if (ustawienia_do_odlozenia) {
        const QString zostaje = powod_pozostawienia(polozenie_plikow.ustawienia);
        WynikZapisu blad;
        const std::optional<QString> odlozony =
            zostaje.isEmpty() ? odloz_obok(polozenie_plikow.ustawienia, QStringLiteral("uszkodzony"),
                                           QDateTime::currentDateTime(), &blad)
                              : std::nullopt;
        if (!odlozony) {
            komunikat_bledu();
            pokaz_blad(QStringLiteral("nie został odczytany w całości, a %1")
                           .arg(zostaje.isEmpty()
                                    ? QStringLiteral("nie udało się go przenieść: ") + blad.przyczyna()
                                    : zostaje));
            return;
        }
        ustawienia_do_odlozenia = false;
        ui.textBrowser_napoje->append(
            QStringLiteral("Plik ustawień %1 nie został odczytany w całości – przeniesiono go do %2.")
                .arg(nazwa_pliku_ustawien, *odlozony));
    }
    WynikZapisu wynik = utworz_katalog(QFileInfo(polozenie_plikow.ustawienia).path());
    if (wynik.udany())
        wynik = zapisz_plik_bezpiecznie(polozenie_plikow.ustawienia, zawartosc);
    if (!wynik.udany()) {
        komunikat_bledu();
        pokaz_blad(wynik.przyczyna());
        return;
    }
    pokaz_blad(QString());
}

void PlikUstawienFormularza::pokaz_blad(const QString &przyczyna)
{
    if (pokaz_linie_bledu(ui.groupBox_5, label_blad_zapisu, QStringLiteral("label_blad_zapisu"),
                          QStringLiteral("Błąd zapisu ustawień"),
                          przyczyna.isEmpty()
                              ? QString()
                              : QStringLiteral("Nie zapisano %1: %2.")
                                    .arg(sciezka_do_pokazania(polozenie_plikow.ustawienia), przyczyna)) &&
        okno.isVisible())
        // The window grows by the line rather than squeeze the fields above.
        dzialania.dopasuj_okno();
}

bool pokaz_linie_bledu(QGroupBox *panel, QLabel *&linia, const QString &nazwa_obiektu, const QString &opis,
                       const QString &tekst)
{
    if (tekst.isEmpty()) {
        if (linia)
            linia->hide();
        return false;
    }
    const bool nowa = !linia || linia->isHidden();
    if (!linia) {
        // Under the input panel's fields, above its buttons: in sight
        // whichever tab is open, both after "Oblicz" and after "Zapisz
        // ustawienia".
        linia = new QLabel(panel);
        linia->setObjectName(nazwa_obiektu);
        linia->setAccessibleName(opis);
        linia->setWordWrap(true);
        linia->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (auto *uklad = qobject_cast<QBoxLayout *>(panel->layout()))
            uklad->insertWidget(uklad->count() - 1, linia);
    }
    linia->setText(tekst);
    linia->show();
    return nowa;
}
