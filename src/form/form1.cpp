#include "form/form1.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include "form/cel_picia_form1.h"
#include "form/data_wieczoru.h"
#include "form/dziennik_form1.h"
#include "form/eksport_form1.h"
#include "form/klawiatura_form1.h"
#include "form/pola_czasu_form1.h"
#include "form/pole_dziesietne.h"
#include "form/presety_form1.h"
#include "form/propozycja_celu.h"
#include "form/przeliczanie.h"
#include "form/raport_form1.h"
#include "form/straznik_pol.h"
#include "form/strony_informacyjne.h"
#include "form/wyglad_form1.h"
#include "form/zakresy_form1.h"
#include "form/zegar_teraz.h"

Form1::Form1(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      ustawienia(*this, ui, wieczor_formularza, czcionka_w_programie, czcionka_w_wynikach,
                 {[this](const QFont &font) { ustaw_czcionke_programu(font); },
                  [this](const QFont &font) { ustaw_czcionke_wynikow(font); },
                  [this](int minuty) { ustaw_poczatek(minuty); },
                  [this](int minuty) { ustaw_zakonczenie(minuty); }, [this] { wyglad->dopasuj_okno(); }})
{
    ui.setupUi(this);
    ustaw_zakresy(this);
    wypelnij_kraje(ui.comboBox_kraj, ui.comboBox_kierowca);
    przygotuj_cel_picia(ui);
    przygotuj_strony_informacyjne(ui);
    for (QDoubleSpinBox *pole : findChildren<QDoubleSpinBox *>())
        przyjmuj_oba_separatory(pole);
    strona_wykresu.przygotuj();
    wyglad = new WygladOkna(*this, ui, geometria_okna);
    // The settings are read before the wiring, so none of the values they put
    // into the controls runs a slot.
    czytaj_konfiguracje();
    przygotuj_tabele_napojow();
    // Before the evening is read and saved, so both see the time it keeps.
    new PropozycjaCelu(
        &wieczor_formularza, [this] { return napoje_wieczoru(); }, ui.spinBox_czas_dzien_2,
        ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2, this);
    wczytaj_impreze();
    // From here on every change of the evening is saved, after the drink
    // table has taken it.
    connect(&wieczor_formularza, &ObserwowanyWieczor::zmieniony, this, &Form1::zapisz_impreze);

    // The slots of the form's own controls.
    connect(ui.pushButton_dodaj, &QPushButton::clicked, this, &Form1::kliknieto_dodaj);
    connect(ui.pushButton_oblicz, &QPushButton::clicked, this, &Form1::oblicz);
    connect(ui.pushButton_kasuj, &QPushButton::clicked, this, &Form1::kliknieto_kasuj);
    connect(ui.comboBox_kraj, &QComboBox::currentIndexChanged, this, &Form1::zmiana_kraju);
    connect(ui.doubleSpinBox_dop_stez, &QDoubleSpinBox::valueChanged, this, &Form1::zmiana_dop_stez);
    connect(ui.comboBox_kierowca, &QComboBox::currentIndexChanged, this, &Form1::zmiana_kierowcy);
    connect(ui.spinBox_cz_wchl_godz, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_wchlaniania);
    connect(ui.spinBox_cz_wchl_min, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_wchlaniania);
    connect(ui.pushButton_ok_pr, &QPushButton::clicked, this, &Form1::wybierz_czcionke_programu);
    connect(ui.pushButton_ok_wy, &QPushButton::clicked, this, &Form1::wybierz_czcionke_wynikow);
    connect(ui.pushButton_zapisz, &QPushButton::clicked, this, &Form1::zapisz_konfiguracje);
    connect(ui.comboBox_ilosc, &QComboBox::currentIndexChanged, this, &Form1::zmiana_napoju_ilosci);
    connect(ui.spinBox_ilosc, &QSpinBox::valueChanged, this, &Form1::zmiana_ilosci);
    connect(ui.comboBox_zawartosc, &QComboBox::currentIndexChanged, this, &Form1::zmiana_napoju_zawartosci);
    connect(ui.doubleSpinBox_zawartosc, &QDoubleSpinBox::valueChanged, this, &Form1::zmiana_zawartosci);
    connect(ui.spinBox_czas_godz, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_picia);
    connect(ui.spinBox_czas_min, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_picia);
    connect(ui.spinBox_czas_dzien, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_picia);
    connect(ui.spinBox_czas_godz_2, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_zakonczenia);
    connect(ui.spinBox_czas_min_2, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_zakonczenia);
    connect(ui.spinBox_czas_dzien_2, &QSpinBox::valueChanged, this, &Form1::zmiana_czasu_zakonczenia);
    connect(ui.comboBox_czas_wchlaniania, &QComboBox::currentIndexChanged, this,
            &Form1::zmiana_napelnienia_zoladka);
    straznik_pol = new StraznikPol(this, qobject_cast<QBoxLayout *>(ui.groupBox_5->layout()));
    przygotuj_cofanie();
    data_wieczoru = new DataWieczoru(this, ui, wieczor_formularza, *straznik_pol,
                                     [this](const std::function<void()> &zmiana) {
                                         // The log's lines name the days by the new date.
                                         cofanie->zmien(
                                             CofanieListy::Rodzaj::w_tabeli,
                                             [&] {
                                                 zmiana();
                                                 przepisz_dziennik(ui.textBrowser_napoje, wieczor());
                                             },
                                             QStringLiteral("data imprezy"));
                                     });
    // One clock for the window: the date of a new evening, "Teraz" and the
    // present minute of the strip read the same moment.
    data_wieczoru->ustaw_zegar([this] { return strona_wykresu.zegar_teraz().teraz(); });
    // The writing of a press's table into the results view.
    wypisywanie = new WypisywanieTabeli(this, ui.textBrowser_wynik, ui.progressBar,
                                        {ui.pushButton_oblicz, ui.pushButton_dodaj, ui.pushButton_kasuj},
                                        [this](bool wstrzymane) { cofanie->wstrzymaj(wstrzymane); });
    // Made last, so its actions follow the results view after every other
    // receiver of the buttons.
    eksport_wynikow = new EksportWynikow(this, ui, strona_wykresu.wykres(), wypisywanie);
    strona_wykresu.gdy_utworzony(
        [eksport = eksport_wynikow](WykresWynikow *nowy) { eksport->ustaw_wykres(nowy); });
    // The strip and the chart follow every change of the evening from here
    // on; the table waits for a press.
    przeliczanie = new Przeliczanie(
        this, ui, wieczor_formularza, cialo_formularza, strona_wykresu,
        [this] { return wypisywanie->trwa() || wypisywanie->w_nacisnieciu(); },
        [this] { return !eksport_wynikow->wiersze_tabeli().isEmpty(); });
    przygotuj_klawiature(*this, ui);
}

Form1::~Form1() = default;

void Form1::czytaj_konfiguracje()
{
    ustawienia.czytaj();
}

void Form1::zapisz_konfiguracje()
{
    ustawienia.zapisz();
}

void Form1::ustaw_zakonczenie(int minuty)
{
    ustaw_czas(ui.spinBox_czas_dzien_2, ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2, minuty);
}

void Form1::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (!zdarzenie->spontaneous())
        wyglad->dopasuj_okno();
}
