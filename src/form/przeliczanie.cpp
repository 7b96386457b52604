#include "form/przeliczanie.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>

#include "form/cel_picia_form1.h"
#include "form/pola_wieczoru_form1.h"
#include "form/przebieg_form1.h"
#include "form/woda_ciala_form1.h"
#include "form/wykres_form1.h"
#include "model/pasek_odpowiedzi.h"
#include "model/pola_czasu.h"
#include "model/wykres.h"
#include "ui_form.h"

Wieczor wieczor_z_formularza(const Wieczor &wieczor, const Ui_Form &ui, const CialoFormularza &cialo)
{
    // As the press reads them: the sex, the start fields and the limit, then
    // the body water and the model from the weight and the rate.
    Wieczor w = wieczor;
    w.plec = kod_plci(ui);
    czytaj_pola_wieczoru(ui, w);
    // A list a press made of the drink the form shows, with no drink added
    // by the button: that drink is the form's fields, which the next press
    // takes again (a time the clocks skip it refuses, and so does this).
    if (w.liczba_napojow() == 1 && w.napoje_dodane == nie && w.porcje_planu() == 0) {
        const MinutyGodziny m = w.kalendarz.minuty(
            ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(), ui.spinBox_czas_min->value());
        if (m.rodzaj != MinutyGodziny::Rodzaj::nie_istnieje) {
            w.wyczysc();
            w.dodaj(napoj_formularza(ui, m.pierwsza));
        }
    }
    cialo.ustaw_model(w, w.plec, static_cast<float>(ui.spinBox_waga->value()),
                      static_cast<float>(ui.doubleSpinBox_prom_na_godz->value()));
    return w;
}

QString powod_pustej_listy()
{
    return QStringLiteral("Lista napojów jest pusta – dodaj napój i naciśnij „Oblicz”.");
}

bool OdczytWynikow::to_samo(const OdczytWynikow &inny) const
{
    const Wieczor &a = wieczor;
    const Wieczor &b = inny.wieczor;
    // The drinker and the model as the run takes them, and the fields the
    // summary and the printout name besides (a height whose BMI corrects
    // nothing still stands in the printout).
    return a.zapis() == b.zapis() && a.plec == b.plec && a.masa_wody == b.masa_wody &&
           a.szybkosc_usuwania == b.szybkosc_usuwania && a.stala_szybkosc == b.stala_szybkosc &&
           a.maks_g_na_godz == b.maks_g_na_godz && a.kalendarz.dzien_1() == b.kalendarz.dzien_1() &&
           a.kalendarz.strefa() == b.kalendarz.strefa() && waga == inny.waga && wzrost == inny.wzrost &&
           bez_bmi == inny.bez_bmi && promile_na_godzine == inny.promile_na_godzine && kraj == inny.kraj &&
           kierowca == inny.kierowca && limit == inny.limit && smiertelne == inny.smiertelne;
}

OdczytWynikow odczytaj_wyniki(const Wieczor &wieczor, const Ui_Form &ui, const CialoFormularza &cialo)
{
    OdczytWynikow o;
    o.wieczor = wieczor_z_formularza(wieczor, ui, cialo);
    o.waga = ui.spinBox_waga->value();
    o.wzrost = ui.spinBox_wzrost->value();
    o.bez_bmi = ui.checkBox_bmi->isChecked();
    o.promile_na_godzine = ui.doubleSpinBox_prom_na_godz->value();
    o.kraj = ui.comboBox_kraj->currentIndex();
    o.kierowca = ui.comboBox_kierowca->currentIndex();
    o.limit = ui.doubleSpinBox_dop_stez->value();
    o.smiertelne = ui.doubleSpinBox_dawka_smiertelna->value();
    if (ui.tabWidget_3->currentWidget() == strona_obliczenia(ui, Obliczenie::ile_mozna_wypic)) {
        o.cel = czas_w_minutach(ui.spinBox_czas_dzien_2->value(), ui.spinBox_czas_godz_2->value(),
                                ui.spinBox_czas_min_2->value());
        o.cel_jazdy = wybrany_cel(ui.comboBox_cel) == CelPicia::jazda;
    }
    o.co_ile = ui.spinBox_co_ile->value();
    return o;
}

namespace {

// The banner takes the results view's font, as the table under it does.
class CzcionkaWidoku : public QObject
{
public:
    CzcionkaWidoku(QWidget *widok_, QLabel *etykieta_)
        : QObject(etykieta_), widok(widok_), etykieta(etykieta_)
    {
        widok->installEventFilter(this);
        etykieta->setFont(widok->font());
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (obiekt == widok && zdarzenie->type() == QEvent::FontChange)
            etykieta->setFont(widok->font());
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QWidget *widok;
    QLabel *etykieta;
};

}  // namespace

Przeliczanie::Przeliczanie(QWidget *okno, Ui_Form &ui_, const ObserwowanyWieczor &wieczor_,
                           const CialoFormularza &cialo_, StronaWykresu &strona_,
                           std::function<bool()> nacisniecie_trwa_, std::function<bool()> tabela_w_widoku_)
    : QObject(okno), ui(ui_), wieczor(wieczor_), cialo(cialo_), strona(strona_),
      nacisniecie_trwa(std::move(nacisniecie_trwa_)), tabela_w_widoku(std::move(tabela_w_widoku_))
{
    setObjectName(QStringLiteral("przeliczanie"));
    zegar.setSingleShot(true);
    zegar.setInterval(0);
    connect(&zegar, &QTimer::timeout, this, &Przeliczanie::przelicz);

    // The banner at the top of the table's page, hidden while the table is
    // of what the form shows; the rows greyed with it.
    QTextBrowser *widok = ui.textBrowser_wynik;
    baner = new QLabel(widok->parentWidget());
    baner->setObjectName(QStringLiteral("label_nieaktualna_tabela"));
    baner->setTextFormat(Qt::RichText);
    baner->setWordWrap(true);
    baner->setText(baner_nieaktualnej_tabeli_html());
    baner->setAccessibleName(baner_nieaktualnej_tabeli());
    baner->hide();
    new CzcionkaWidoku(widok, baner);
    if (auto *uklad = qobject_cast<QBoxLayout *>(widok->parentWidget()->layout()))
        uklad->insertWidget(0, baner);
    // Under it the legend of the table's colours, while there is a table.
    ui.label_legenda->setTextFormat(Qt::RichText);
    ui.label_legenda->setWordWrap(true);
    ui.label_legenda->hide();
    new CzcionkaWidoku(widok, ui.label_legenda);

    // Every change of the evening: a drink added, changed, removed, undone
    // or redone, the list emptied, an allowance's portions.
    connect(&wieczor, &ObserwowanyWieczor::zmieniony, this, &Przeliczanie::zaplanuj);
    // The drinker, the model and its rates, the country, driver and limits,
    // the table's interval and the allowance's sober-by time.
    const auto zmiana = [this] { zaplanuj(); };
    for (QAbstractButton *przycisk :
         {static_cast<QAbstractButton *>(ui.radioButton_m), static_cast<QAbstractButton *>(ui.radioButton_k),
          static_cast<QAbstractButton *>(ui.checkBox_bmi),
          static_cast<QAbstractButton *>(ui.radioButton_stala_szybkosc),
          static_cast<QAbstractButton *>(ui.radioButton_zmienna_szybkosc)})
        connect(przycisk, &QAbstractButton::toggled, this, zmiana);
    for (QSpinBox *pole : {ui.spinBox_waga, ui.spinBox_wzrost, ui.spinBox_co_ile, ui.spinBox_czas_dzien_2,
                           ui.spinBox_czas_godz_2, ui.spinBox_czas_min_2,
                           // the drink the form shows, while it is the list
                           ui.spinBox_ilosc, ui.spinBox_czas_dzien, ui.spinBox_czas_godz, ui.spinBox_czas_min,
                           ui.spinBox_dl_pic, ui.spinBox_cz_wchl_godz, ui.spinBox_cz_wchl_min})
        connect(pole, &QSpinBox::valueChanged, this, zmiana);
    for (QDoubleSpinBox *pole :
         {ui.doubleSpinBox_prom_na_godz, ui.doubleSpinBox_maxg_na_godz, ui.doubleSpinBox_dop_stez,
          ui.doubleSpinBox_dawka_smiertelna, ui.doubleSpinBox_zawartosc})
        connect(pole, &QDoubleSpinBox::valueChanged, this, zmiana);
    for (QComboBox *lista : {ui.comboBox_kraj, ui.comboBox_kierowca, ui.comboBox_cel})
        connect(lista, &QComboBox::currentIndexChanged, this, zmiana);
    // The allowance page draws its sober-by or drive-from line.
    connect(ui.tabWidget_3, &QTabWidget::currentChanged, this, zmiana);
}

OdczytWynikow Przeliczanie::odczyt() const
{
    return odczytaj_wyniki(wieczor.wartosc(), ui, cialo);
}

void Przeliczanie::zaplanuj()
{
    if (!zegar.isActive())
        zegar.start();
}

void Przeliczanie::tabela_napisana()
{
    z_nacisniecia = odczyt();
    tabeli = z_nacisniecia;
    // The rows of a long table are in sight while it is written.
    pokaz_baner(*tabeli);
}

void Przeliczanie::po_nacisnieciu()
{
    // The press showed what it read; a press without a table (a refusal)
    // showed why, of the form as it is now.
    pokazany = z_nacisniecia ? std::move(z_nacisniecia) : std::optional<OdczytWynikow>(odczyt());
    z_nacisniecia.reset();
    pokaz_baner(odczyt());
    // A field changed while a long table was written: the run of it waits
    // for the loop.
    zaplanuj();
}

void Przeliczanie::przelicz()
{
    if (nacisniecie_trwa())
        return;
    OdczytWynikow teraz = odczyt();
    pokaz_baner(teraz);
    if (pokazany && teraz == *pokazany)
        return;
    const bool bylo_co_pokazac = pokazany && pokazany->wieczor.liczba_napojow() > 0;
    pokazany = std::move(teraz);
    const Wieczor &w = pokazany->wieczor;
    if (w.liczba_napojow() > 0) {
        strona.pokaz(w, krzywa_stezenia(w.napoje().data(), w.liczba_napojow(), w.parametry(1)));
        emit przeliczono();
    } else if (bylo_co_pokazac) {
        // No drink: nothing to answer. Before the first drink the texts
        // shown until then stay.
        strona.wyczysc(powod_pustej_listy());
        emit przeliczono();
    }
}

void Przeliczanie::pokaz_baner(const OdczytWynikow &teraz)
{
    // A view without a table (the start page, an emptied list, a refusal)
    // has no table to be out of date.
    const bool z_tabela = tabeli && tabela_w_widoku();
    const bool nieaktualna = z_tabela && !teraz.ta_sama_tabela(*tabeli);
    baner->setVisible(nieaktualna);
    // The legend of the limits the table was written with, not of the
    // form's limits now.
    if (z_tabela)
        ui.label_legenda->setText(legenda_tabeli_html(tabeli->limit, tabeli->smiertelne));
    ui.label_legenda->setVisible(z_tabela);
    // The effect only while it greys: a view with one is drawn through a
    // picture of it, scrolled or not.
    QWidget *wiersze = ui.textBrowser_wynik->viewport();
    if (nieaktualna && !wiersze->graphicsEffect()) {
        auto *szarosc = new QGraphicsColorizeEffect;
        szarosc->setColor(QColor(128, 128, 128));
        szarosc->setStrength(1);
        wiersze->setGraphicsEffect(szarosc);
    } else if (!nieaktualna && wiersze->graphicsEffect()) {
        wiersze->setGraphicsEffect(nullptr);
    }
}
