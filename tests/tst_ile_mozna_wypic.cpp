#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/odpowiedz.h"
#include "model/presety.h"
#include "model/symulacja.h"
#include "model/wykres.h"
#include "pytanie_testowe.h"

namespace {

// Everything the solver reads from the form. Times are minutes of the party.
struct Wejscie
{
    int waga = 70;
    int wzrost = 175;
    bool kobieta = false;
    bool bez_bmi = false;
    double promile_na_godz = 0.12;
    bool zmienna_szybkosc = false;
    int pakiet = 0;  // index of the package box, 0 for own value
    int ilosc = 500;
    double zawartosc = 5.6;
    int dl_picia = 45;
    int wchlanianie = 45;  // minutes, at least 30
    int przerwa = 10;      // between small glasses
    int start = 0;
    int cel = 24 * 60;
    double smiertelne = 4.0;  // life-threatening level, per mille
};

Wejscie piwo(int ilosc, double zawartosc, int dl_picia, int start, int cel)
{
    Wejscie w;
    w.ilosc = ilosc;
    w.zawartosc = zawartosc;
    w.dl_picia = dl_picia;
    w.start = start;
    w.cel = cel;
    return w;
}

// The answer of `cale` whole portions and `cwiartki` quarters of the drink of `w`.
Odpowiedz odpowiedz_dla(const Wejscie &w, int cale, int cwiartki)
{
    Odpowiedz o;
    o.cale = cale;
    o.cwiartki = cwiartki;
    o.objetosc = w.ilosc;
    o.zawartosc = w.zawartosc;
    return o;
}

constexpr int godz = 60;
constexpr int dzien = 24 * 60;

}  // namespace

Q_DECLARE_METATYPE(Wejscie)

class TestIleMoznaWypic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cztery_godziny_data();
    void cztery_godziny();
    void zdanie_i_lista_data();
    void zdanie_i_lista();
    void odstep_porcji_data();
    void odstep_porcji();
    void lista_zaczeta_wczesniej_data();
    void lista_zaczeta_wczesniej();
    void powtorzenie_daje_to_samo_data();
    void powtorzenie_daje_to_samo();
    void potem_oblicz_promile();
    void limit_napojow_data();
    void limit_napojow();
    void odpowiedz_sie_sprawdza_data();
    void odpowiedz_sie_sprawdza();
    void zagrozenie_zycia_data();
    void zagrozenie_zycia();
    void bez_cwiartki_data();
    void bez_cwiartki();
    void wieczor_z_winem_data();
    void wieczor_z_winem();
    void dwa_nacisniecia();
    void dodaj_po_odpowiedzi_data();
    void dodaj_po_odpowiedzi();
    void cofniecie_po_odpowiedzi();
    void liczba_porcji_w_zdaniu_data();
    void liczba_porcji_w_zdaniu();
    void napoje_w_zdaniu_data();
    void napoje_w_zdaniu();
    void przeszkody_data();
    void przeszkody();
    void przeszkoda_wlasnych_data();
    void przeszkoda_wlasnych();
    void cel_jazdy_data();
    void cel_jazdy();

private:
    void ustaw_czas(const char *d, const char *g, const char *m, int minuty);
    void wypelnij(const Wejscie &w);
    void policz_na_stronie(int strona);
    int czas_pol_startu();
    QStringList linie_wyniku();
    QList<int> objetosci();
    float koniec_listy(const Wejscie &w, int cale, int ostatnia);
    OcenaProby proba_listy(const Wejscie &w, int cale, int ostatnia);
    void sprawdz_odpowiedz(const Wejscie &w, int cale, int cwiartki);
    void odpowiedz_z_listy(const Wejscie &w, int &cale, int &cwiartki);

    void dodaj_przyciskiem(int ml, double procent, int dl_picia, int start);
    void dodaj_wina();
    QStringList stan_listy();
    int cwiartki_odpowiedzi(const Wejscie &w);

    KatalogTestowy katalog;
    std::unique_ptr<Form1> okno;
    // Drinks of the evening so far that the hand-built lists start with.
    std::vector<Porcja> wieczor;
};

void TestIleMoznaWypic::initTestCase()
{
    sprawdz_katalog(katalog);
}

void TestIleMoznaWypic::init()
{
    nowa_impreza(okno);
    wieczor.clear();
}

void TestIleMoznaWypic::cleanup()
{
    koniec_imprezy(okno);
}

void TestIleMoznaWypic::ustaw_czas(const char *d, const char *g, const char *m, int minuty)
{
    widzet<QSpinBox>(*okno, g)->setValue(minuty % dzien / godz);
    widzet<QSpinBox>(*okno, m)->setValue(minuty % godz);
    widzet<QSpinBox>(*okno, d)->setValue(minuty / dzien + 1);
}

void TestIleMoznaWypic::wypelnij(const Wejscie &w)
{
    widzet<QSpinBox>(*okno, "spinBox_waga")->setValue(w.waga);
    widzet<QSpinBox>(*okno, "spinBox_wzrost")->setValue(w.wzrost);
    widzet<QRadioButton>(*okno, w.kobieta ? "radioButton_k" : "radioButton_m")->setChecked(true);
    widzet<QCheckBox>(*okno, "checkBox_bmi")->setChecked(w.bez_bmi);
    widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_prom_na_godz")->setValue(w.promile_na_godz);
    widzet<QRadioButton>(*okno,
                         w.zmienna_szybkosc ? "radioButton_zmienna_szybkosc" : "radioButton_stala_szybkosc")
        ->setChecked(true);
    widzet<QSpinBox>(*okno, "spinBox_czas_kieliszki")->setValue(w.przerwa);
    widzet<QSpinBox>(*okno, "spinBox_co_ile")->setValue(20);
    widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_dawka_smiertelna")->setValue(w.smiertelne);
    // The package writes the volume, which proposes a drinking duration; both
    // are set after it.
    widzet<QComboBox>(*okno, "comboBox_ilosc")->setCurrentIndex(w.pakiet);
    widzet<QSpinBox>(*okno, "spinBox_ilosc")->setValue(w.ilosc);
    widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_zawartosc")->setValue(w.zawartosc);
    widzet<QSpinBox>(*okno, "spinBox_dl_pic")->setValue(w.dl_picia);
    widzet<QSpinBox>(*okno, "spinBox_cz_wchl_godz")->setValue(w.wchlanianie / godz);
    widzet<QSpinBox>(*okno, "spinBox_cz_wchl_min")->setValue(w.wchlanianie % godz);
    ustaw_czas("spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min", w.start);
    ustaw_czas("spinBox_czas_dzien_2", "spinBox_czas_godz_2", "spinBox_czas_min_2", w.cel);

    QCOMPARE(widzet<QSpinBox>(*okno, "spinBox_ilosc")->value(), w.ilosc);
    QCOMPARE(widzet<QSpinBox>(*okno, "spinBox_dl_pic")->value(), w.dl_picia);
    QCOMPARE(widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_zawartosc")->value(), w.zawartosc);
    QCOMPARE(widzet<QSpinBox>(*okno, "spinBox_cz_wchl_godz")->value() * godz +
                 widzet<QSpinBox>(*okno, "spinBox_cz_wchl_min")->value(),
             w.wchlanianie);
    QCOMPARE(czas_pol_startu(), w.start);
}

void TestIleMoznaWypic::policz_na_stronie(int strona)
{
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(strona);
    widzet<QPushButton>(*okno, "pushButton_oblicz")->click();
}

int TestIleMoznaWypic::czas_pol_startu()
{
    return (widzet<QSpinBox>(*okno, "spinBox_czas_dzien")->value() - 1) * dzien +
           widzet<QSpinBox>(*okno, "spinBox_czas_godz")->value() * godz +
           widzet<QSpinBox>(*okno, "spinBox_czas_min")->value();
}

QStringList TestIleMoznaWypic::linie_wyniku()
{
    QString tekst = widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toPlainText();
    tekst.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // Paragraph breaks around the tables leave empty lines; only the text counts.
    return tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<int> TestIleMoznaWypic::objetosci()
{
    QList<int> wynik;
    for (int k = 1; k <= okno->wieczor().liczba_napojow(); ++k)
        wynik << okno->wieczor().napoje()[k - 1].ilosc;
    return wynik;
}

// End minute of a list built by hand the way the solver builds it: `cale`
// portions of the form's volume, then one of `ostatnia` ml when it is not
// negative, one right after another from the form's start.
float TestIleMoznaWypic::koniec_listy(const Wejscie &w, int cale, int ostatnia)
{
    okno->usun_napoje();
    for (const Porcja &p : wieczor)
        okno->dodaj_napoj(p.ilosc, p.poczatek, p.zawartosc, p.czas_wchlaniania, p.dl_picia, 'n');
    const int krok = w.dl_picia + (w.ilosc <= 50 ? w.przerwa : 0);
    int poczatek = w.start;
    for (int i = 0; i < cale; ++i, poczatek += krok)
        okno->dodaj_napoj(w.ilosc, float(poczatek), float(w.zawartosc), float(w.wchlanianie), w.dl_picia,
                          'n');
    if (ostatnia >= 0)
        okno->dodaj_napoj(ostatnia, float(poczatek), float(w.zawartosc), float(w.wchlanianie), w.dl_picia,
                          'n');
    return okno->symuluj('c');
}

// The same list judged as the solver judges a trial: sober in time and
// below the life-threatening level.
OcenaProby TestIleMoznaWypic::proba_listy(const Wejscie &w, int cale, int ostatnia)
{
    koniec_listy(w, cale, ostatnia);
    // The same silent run, for its peak as well as its end.
    ParametrySymulacji parametry;
    parametry.masa_wody = okno->wieczor().masa_wody;
    parametry.szybkosc_usuwania = okno->wieczor().szybkosc_usuwania;
    parametry.stala_szybkosc = !w.zmienna_szybkosc;
    parametry.maks_g_na_godz = widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_maxg_na_godz")->value();
    parametry.poczatek = okno->wieczor().poczatek();
    parametry.koniec = okno->wieczor().koniec();
    parametry.granica = granica_symulacji(okno->wieczor().koniec());
    const WynikSymulacji wynik =
        symuluj_napoje(okno->wieczor().napoje().data(), okno->wieczor().liczba_napojow(), parametry);
    return ocen_probe(wynik.czas, w.cel, wynik.szczyt, w.smiertelne);
}

// The answer as the final list holds it: whole portions, then the quarter
// when there is one.
void TestIleMoznaWypic::odpowiedz_z_listy(const Wejscie &w, int &cale, int &cwiartki)
{
    const QList<int> lista = objetosci().mid(qsizetype(wieczor.size()));
    cale = int(lista.size());
    cwiartki = 0;
    if (!lista.isEmpty() && lista.last() != w.ilosc) {
        --cale;
        cwiartki = -1;
        for (int q = 1; q <= 3; ++q)
            if (int(w.ilosc * q * 0.25) == lista.last())
                cwiartki = q;
        QVERIFY2(cwiartki >= 1, "the last portion is no quarter of the form's volume");
    }
    for (int k = 0; k < cale; ++k)
        QCOMPARE(lista.at(k), w.ilosc);
}

// Checks an answer on lists built by hand, with the body model set from the
// drinker, not from the solver's run: the answer fits, and neither one more
// whole portion nor the next quarter does.
void TestIleMoznaWypic::sprawdz_odpowiedz(const Wejscie &w, int cale, int cwiartki)
{
    const float wsp = w.kobieta ? 0.6f : 0.7f;
    okno->zmien_wieczor().masa_wody =
        w.bez_bmi ? wsp * float(w.waga) : okno->cialo().masa_wody(float(w.waga), wsp);
    okno->zmien_wieczor().szybkosc_usuwania = float(w.promile_na_godz) * okno->wieczor().masa_wody;
    auto cwierc = [&w](int q) { return int(w.ilosc * q * 0.25); };

    if (cale >= 1)
        QVERIFY2(proba_listy(w, cale, -1).pasuje(), "the whole portions do not fit");
    QVERIFY2(!proba_listy(w, cale + 1, -1).pasuje(), "one more whole portion fits");
    if (cwiartki >= 1)
        QVERIFY2(proba_listy(w, cale, cwierc(cwiartki)).pasuje(), "the quarters do not fit");
    if (cwiartki < 3)
        QVERIFY2(!proba_listy(w, cale, cwierc(cwiartki + 1)).pasuje(), "one more quarter fits");
}

void TestIleMoznaWypic::cztery_godziny_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("cel");
    QTest::addColumn<QString>("odmowa");  // empty when the search runs

    const QString cztery = QStringLiteral("Podaj czas picia co najmniej 4 godziny");
    const QString przed = QStringLiteral("Czas wytrzeźwienia jest wcześniejszy niż rozpoczęcie picia");
    QTest::newRow("239 minut") << 20 * godz << 20 * godz + 239 << cztery;
    QTest::newRow("cel przed startem") << dzien + 10 * godz << 12 * godz << przed;
    QTest::newRow("cel minute przed startem") << 5 * godz << 5 * godz - 1 << przed;
    QTest::newRow("cel rowny startowi") << 5 * godz << 5 * godz << cztery;
    QTest::newRow("240 minut") << 20 * godz << 20 * godz + 240 << QString();
    QTest::newRow("240 minut przez polnoc") << 22 * godz << dzien + 2 * godz << QString();
}

void TestIleMoznaWypic::cztery_godziny()
{
    QFETCH(int, start);
    QFETCH(int, cel);
    QFETCH(QString, odmowa);

    Wejscie w = piwo(500, 5.6, 45, start, cel);
    wypelnij(w);
    // A drink already on the list must survive a refusal untouched.
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(0);
    widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    QCOMPARE(okno->wieczor().liczba_napojow(), 1);
    ustaw_czas("spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min", start);
    // The drink moved a target before it on to the next morning: the time is
    // typed again, as the user sets it once the drink is on the list.
    ustaw_czas("spinBox_czas_dzien_2", "spinBox_czas_godz_2", "spinBox_czas_min_2", cel);
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toHtml();
    widzet<QTextBrowser>(*okno, "textBrowser_wynik")->setPlainText(QStringLiteral("poprzedni wynik"));

    policz_na_stronie(1);

    const QString wynik = widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toPlainText();
    if (!odmowa.isEmpty()) {
        QCOMPARE(wynik, odmowa);
        QCOMPARE(QTextDocumentFragment::fromHtml(widzet<QLabel>(*okno, "label_podsumowanie")->text())
                     .toPlainText(),
                 QStringLiteral("Brak wykresu: ") + odmowa.left(1).toLower() + odmowa.mid(1) +
                     QLatin1Char('.'));
        QCOMPARE(okno->wieczor().liczba_napojow(), 1);
        QCOMPARE(okno->wieczor().napoje()[0].ilosc, 500);
        QCOMPARE(okno->wieczor().napoje()[0].poczatek, float(start));
        QCOMPARE(widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toHtml(), dziennik);
        QCOMPARE(czas_pol_startu(), start);
    } else {
        QVERIFY(!wynik.contains(QStringLiteral("Podaj czas")));
        QVERIFY(!wynik.contains(QStringLiteral("poprzedni wynik")));
        QVERIFY(wynik.contains(QStringLiteral("Rozkład alkoholu w czasie wygląda następująco:")));
        QVERIFY(okno->wieczor().liczba_napojow() >= 1);
        QCOMPARE(okno->wieczor().napoje()[0].poczatek, float(start));
    }
}

void TestIleMoznaWypic::zdanie_i_lista_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<QString>("zdanie");
    QTest::addColumn<QList<int>>("lista");
    // When the portions are to be started: each after the drinking time of
    // the one before, from the start fields.
    QTest::addColumn<QString>("terminy");

    // A man of 70 kg and 175 cm: 49 kg of body water, 5.88 g per hour.
    QTest::newRow("dwie i cwierc, cwierc 82 ml")
        << piwo(330, 5.6, 20, 0, 6 * godz)
        << "Możesz wypić 2 i 1/4 porcji po 330 ml, czyli w sumie 742.5 ml o zawartości alkoholu 5.6 %."
        << QList<int>{330, 330, 82} << "Porcje zaczynaj o 00:00, 00:20 i 00:40.";
    QTest::newRow("trzy cale bez cwierci")
        << piwo(330, 5.6, 20, 0, 8 * godz)
        << "Możesz wypić 3 porcje po 330 ml, czyli w sumie 990 ml o zawartości alkoholu 5.6 %."
        << QList<int>{330, 330, 330} << "Porcje zaczynaj o 00:00, 00:20 i 00:40.";
    QTest::newRow("tylko trzy czwarte")
        << piwo(800, 5.6, 45, 0, 5 * godz + 30)
        << "Możesz wypić 3/4 porcji po 800 ml, czyli w sumie 600 ml o zawartości alkoholu 5.6 %."
        << QList<int>{600} << "Zacznij ją o 00:00.";
    QTest::newRow("nic sie nie zmiesci")
        << piwo(5000, 5.6, 45, 0, 4 * godz)
        << "Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu." << QList<int>{} << "";
    // Without alcohol only time counts: portion n ends its absorption at
    // 45 n + 45 and the body is clear a minute later, so four fit in 240.
    QTest::newRow("bez alkoholu")
        << piwo(500, 0, 45, 0, 4 * godz)
        << "Możesz wypić 4 porcje po 500 ml, czyli w sumie 2000 ml o zawartości alkoholu 0 %."
        << QList<int>{500, 500, 500, 500} << "Porcje zaczynaj o 00:00, 00:45, 01:30 i 02:15.";
    Wejscie pakiet = piwo(330, 5.6, 20, 0, 6 * godz);
    pakiet.pakiet = 1;
    QTest::newRow("pakiet w cudzyslowie")
        << pakiet << "Możesz wypić 2 i 1/4 porcji \"Małe piwo 0,33 l\" o zawartości alkoholu 5.6 %."
        << QList<int>{330, 330, 82} << "Porcje zaczynaj o 00:00, 00:20 i 00:40.";
    // 3.75 x 3003 ml is 11261.25 ml, a tie that "%.6g" rounds to even. So
    // much beer goes beyond 4 per mille, so the level is set higher here.
    Wejscie remis = piwo(3003, 3.0, 45, 0, 2 * dzien);
    remis.smiertelne = 20.0;
    QTest::newRow("suma na granicy zaokraglenia")
        << remis
        << "Możesz wypić 3 i 3/4 porcji po 3003 ml, czyli w sumie 11261.2 ml o zawartości alkoholu 3 %."
        << QList<int>{3003, 3003, 3003, 2252} << "Porcje zaczynaj o 00:00, 00:45, 01:30 i 02:15.";
}

void TestIleMoznaWypic::zdanie_i_lista()
{
    QFETCH(Wejscie, w);
    QFETCH(QString, zdanie);
    QFETCH(QList<int>, lista);
    QFETCH(QString, terminy);

    wypelnij(w);
    policz_na_stronie(1);

    const QStringList linie = linie_wyniku();
    QVERIFY(linie.size() > 3);
    // Rich text shows runs of blanks as one.
    QCOMPARE(linie.at(0), zdanie.simplified());
    const int po_terminach = terminy.isEmpty() ? 1 : 2;
    if (!terminy.isEmpty())
        QCOMPARE(linie.at(1), terminy);
    QCOMPARE(linie.at(po_terminach), QStringLiteral("Rozkład alkoholu w czasie wygląda następująco:"));
    QVERIFY(linie.at(po_terminach + 1).contains(QStringLiteral("Godzina")));
    QCOMPARE(objetosci(), lista);
    QCOMPARE(czas_pol_startu(), w.start);
    // The drinks log holds just the final list, the plan's portions 1 to n.
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    QCOMPARE(dziennik.count(QStringLiteral("Dodano ")), 0);
    QCOMPARE(dziennik.count(QStringLiteral("Plan: porcja ")), lista.size());
    if (!lista.isEmpty())
        QVERIFY(dziennik.contains(
            QStringLiteral("Plan: porcja %1 z %1 – %2 ml").arg(lista.size()).arg(lista.back())));
    if (lista.isEmpty())
        return;
    QCOMPARE(okno->wieczor().napoje()[0].poczatek, float(w.start));
    QCOMPARE(okno->wieczor().napoje_dodane, 't');
}

void TestIleMoznaWypic::odstep_porcji_data()
{
    QTest::addColumn<int>("ilosc");
    QTest::addColumn<int>("dl_picia");
    QTest::addColumn<int>("przerwa");
    QTest::addColumn<int>("krok");
    QTest::newRow("kieliszek 50 ml") << 50 << 1 << 10 << 11;
    QTest::newRow("kieliszek 25 ml") << 25 << 2 << 5 << 7;
    QTest::newRow("51 ml bez przerwy") << 51 << 1 << 10 << 1;
    QTest::newRow("piwo bez przerwy") << 330 << 20 << 10 << 20;
}

void TestIleMoznaWypic::odstep_porcji()
{
    QFETCH(int, ilosc);
    QFETCH(int, dl_picia);
    QFETCH(int, przerwa);
    QFETCH(int, krok);

    Wejscie w = piwo(ilosc, ilosc <= 51 ? 40.0 : 5.6, dl_picia, 18 * godz, dzien + 2 * godz);
    w.wchlanianie = 30;
    w.przerwa = przerwa;
    wypelnij(w);
    policz_na_stronie(1);

    QVERIFY2(okno->wieczor().liczba_napojow() >= 3, "need at least two whole portions to see the spacing");
    for (int k = 1; k <= okno->wieczor().liczba_napojow(); ++k)
        QCOMPARE(okno->wieczor().napoje()[k - 1].poczatek, float(w.start + (k - 1) * krok));
}

void TestIleMoznaWypic::lista_zaczeta_wczesniej_data()
{
    QTest::addColumn<int>("dodane");
    QTest::newRow("jeden napoj") << 1;
    QTest::newRow("trzy napoje") << 3;
}

void TestIleMoznaWypic::lista_zaczeta_wczesniej()
{
    QFETCH(int, dodane);

    const int wczesniej = 17 * godz + 30;
    Wejscie w = piwo(330, 5.6, 20, wczesniej, dzien + 6 * godz);
    wypelnij(w);
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(0);
    for (int i = 0; i < dodane; ++i)
        widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    QCOMPARE(okno->wieczor().liczba_napojow(), dodane);
    const QString dziennik_przed = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    ustaw_czas("spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min", 20 * godz);

    policz_na_stronie(1);

    // The drinks added stay where they were; the portions follow them from
    // the start fields, which show that start again afterwards.
    QVERIFY(okno->wieczor().liczba_napojow() >= dodane + 2);
    for (int k = 1; k <= dodane; ++k)
        QCOMPARE(okno->wieczor().napoje()[k - 1].poczatek, float(wczesniej + (k - 1) * 20));
    for (int k = dodane + 1; k <= okno->wieczor().liczba_napojow(); ++k)
        QCOMPARE(okno->wieczor().napoje()[k - 1].poczatek, float(20 * godz + (k - dodane - 1) * 20));
    for (int k = dodane + 1; k < okno->wieczor().liczba_napojow(); ++k)
        QCOMPARE(okno->wieczor().napoje()[k - 1].ilosc, 330);
    // The last one whole or a quarter, two or three of 330 ml.
    QVERIFY((QList<int>{330, 82, 165, 247})
                .contains(okno->wieczor().napoje()[okno->wieczor().liczba_napojow() - 1].ilosc));
    QCOMPARE(czas_pol_startu(), 20 * godz);
    ROWNE_DOKLADNIE(okno->wieczor().poczatek(), wczesniej);
    // The log keeps the drinks' lines and has a plan's line for each
    // portion after them.
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    QVERIFY(dziennik.startsWith(dziennik_przed));
    const int plan = okno->wieczor().liczba_napojow() - dodane;
    QCOMPARE(dziennik.count(QStringLiteral("Dodano ")), dodane);
    QCOMPARE(dziennik.count(QStringLiteral("Plan: porcja ")), plan);
    QVERIFY(
        dziennik.contains(QStringLiteral("Plan: porcja 1 z %1 – 330 ml 5.6 %, dzień 1, 20:00").arg(plan)));
}

void TestIleMoznaWypic::powtorzenie_daje_to_samo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("cel");
    QTest::addColumn<QString>("ostatni_naglowek");
    // A table that ends on the day it starts needs the day heading reset
    // before the next run.
    QTest::newRow("w jednym dniu") << 0 << 6 * godz << "Dzień 1";
    QTest::newRow("przez polnoc") << 21 * godz << dzien + 3 * godz << "Dzień 2";
}

void TestIleMoznaWypic::powtorzenie_daje_to_samo()
{
    QFETCH(int, start);
    QFETCH(int, cel);
    QFETCH(QString, ostatni_naglowek);

    wypelnij(piwo(330, 5.6, 20, start, cel));
    policz_na_stronie(1);
    const QString wynik = widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toHtml();
    const QStringList linie = linie_wyniku();
    const QList<int> lista = objetosci();
    QVERIFY(linie.size() > 4);
    // After the answer, when to drink and the line before the table, the
    // header is followed at once by the heading of the first day.
    QCOMPARE(linie.at(4), QStringLiteral("Stężenie we krwi [‰]"));
    QCOMPARE(linie.at(5), QStringLiteral("Dzień 1"));
    QVERIFY(linie.contains(ostatni_naglowek));

    policz_na_stronie(1);
    QCOMPARE(objetosci(), lista);
    QCOMPARE(linie_wyniku(), linie);
    QCOMPARE(widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toHtml(), wynik);
}

void TestIleMoznaWypic::potem_oblicz_promile()
{
    wypelnij(piwo(330, 5.6, 20, 0, 6 * godz));
    policz_na_stronie(1);
    QCOMPARE(objetosci(), (QList<int>{330, 330, 82}));
    // What follows the sentence, when to drink and the line before the
    // table is the table alone.
    const QStringList tabela = linie_wyniku().mid(3);

    // Changing the form does not matter: the solver's list is used.
    widzet<QSpinBox>(*okno, "spinBox_ilosc")->setValue(1000);
    policz_na_stronie(0);

    QCOMPARE(objetosci(), (QList<int>{330, 330, 82}));
    QCOMPARE(linie_wyniku(), tabela);
}

void TestIleMoznaWypic::limit_napojow_data()
{
    QTest::addColumn<int>("ilosc");
    QTest::addColumn<double>("zawartosc");
    QTest::addColumn<QString>("zdanie");
    QTest::newRow("bez alkoholu")
        << 25 << 0.0
        << "Możesz wypić 99 porcji po 25 ml, czyli w sumie 2475 ml o zawartości alkoholu 0 %."
           " Wynik ograniczony jest limitem 99 napojów.";
    QTest::newRow("lyki piwa")
        << 1 << 5.6
        << "Możesz wypić 99 porcji po 1 ml, czyli w sumie 99 ml o zawartości alkoholu 5.6 %."
           " Wynik ograniczony jest limitem 99 napojów.";
}

void TestIleMoznaWypic::limit_napojow()
{
    QFETCH(int, ilosc);
    QFETCH(double, zawartosc);
    QFETCH(QString, zdanie);

    Wejscie w = piwo(ilosc, zawartosc, 1, 12 * godz, 22 * godz);
    w.wchlanianie = 30;
    w.przerwa = 1;
    wypelnij(w);
    policz_na_stronie(1);

    const QStringList linie = linie_wyniku();
    QVERIFY(linie.size() > 3);
    QCOMPARE(linie.at(0), zdanie);
    QCOMPARE(okno->wieczor().liczba_napojow(), maks_napojow);
    QCOMPARE(objetosci(), QList<int>(maks_napojow, ilosc));
    QCOMPARE(czas_pol_startu(), w.start);
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    QCOMPARE(dziennik.count(QStringLiteral("Plan: porcja ")), maks_napojow);
}

void TestIleMoznaWypic::odpowiedz_sie_sprawdza_data()
{
    QTest::addColumn<Wejscie>("w");

    QTest::newRow("mezczyzna, piwo 330") << piwo(330, 5.6, 20, 0, 6 * godz);
    QTest::newRow("mezczyzna, trzy piwa") << piwo(330, 5.6, 20, 0, 8 * godz);
    QTest::newRow("mezczyzna, duza porcja") << piwo(800, 5.6, 45, 0, 5 * godz + 30);

    Wejscie wino = piwo(150, 12.0, 30, 19 * godz, dzien + 8 * godz);
    wino.kobieta = true;
    wino.waga = 60;
    wino.wzrost = 165;
    wino.wchlanianie = 60;
    QTest::newRow("kobieta, wino przez noc") << wino;

    Wejscie nadwaga = piwo(500, 5.6, 45, 16 * godz, dzien + 4 * godz);
    nadwaga.waga = 100;
    nadwaga.wzrost = 175;
    QTest::newRow("mezczyzna z nadwaga, piwo") << nadwaga;

    Wejscie wodka = piwo(50, 40.0, 1, 21 * godz, dzien + 12 * godz);
    wodka.waga = 85;
    wodka.wzrost = 180;
    wodka.bez_bmi = true;
    wodka.zmienna_szybkosc = true;
    wodka.wchlanianie = 30;
    wodka.przerwa = 15;
    QTest::newRow("zmienna szybkosc, kieliszki wodki") << wodka;

    Wejscie trzeci_dzien = piwo(500, 5.6, 60, 2 * dzien + 16 * godz, 3 * dzien + 10 * godz);
    trzeci_dzien.kobieta = true;
    trzeci_dzien.waga = 55;
    trzeci_dzien.wzrost = 160;
    trzeci_dzien.promile_na_godz = 0.15;
    trzeci_dzien.wchlanianie = 90;
    QTest::newRow("kobieta, trzeci dzien, szybsze usuwanie") << trzeci_dzien;

    // With a BMI of 35 the corrected body water is far smaller than
    // 0.6 x weight, so ignoring the check box changes the answer.
    Wejscie bez_korekty = piwo(500, 5.6, 45, 18 * godz, dzien + 6 * godz);
    bez_korekty.kobieta = true;
    bez_korekty.waga = 90;
    bez_korekty.wzrost = 160;
    bez_korekty.bez_bmi = true;
    QTest::newRow("kobieta z nadwaga, bez korekty BMI") << bez_korekty;
}

void TestIleMoznaWypic::odpowiedz_sie_sprawdza()
{
    QFETCH(Wejscie, w);

    wypelnij(w);
    policz_na_stronie(1);

    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);

    Odpowiedz o = odpowiedz_dla(w, cale, cwiartki);
    QCOMPARE(linie_wyniku().at(0), zdanie_odpowiedzi(o).simplified());

    sprawdz_odpowiedz(w, cale, cwiartki);
}

void TestIleMoznaWypic::zagrozenie_zycia_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<QString>("zdanie");

    // A man of 80 kg and 180 cm, from day 1 at 20:00.
    auto wodka = [](int pakiet, int ilosc, int dl_picia, int cel) {
        Wejscie w = piwo(ilosc, 40.0, dl_picia, 20 * godz, cel);
        w.pakiet = pakiet;
        w.waga = 80;
        w.wzrost = 180;
        return w;
    };
    QTest::newRow("kieliszki wodki do dnia 4")
        << wodka(8, 25, 1, 3 * dzien + 8 * godz)
        << "Możesz wypić 34 porcje \"Kieliszek wódki 25 ml\" o zawartości alkoholu 40 %. Wypicie większej "
           "ilości podniosłoby stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.";
    QTest::newRow("krowa do dnia 99")
        << wodka(13, 700, 45, 98 * dzien + 8 * godz)
        << "Możesz wypić 1 porcję \"\"Krowa\" wódki 700 ml\" o zawartości alkoholu 40 %. Wypicie większej "
           "ilości podniosłoby stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.";
    Wejscie nizszy = wodka(0, 500, 45, 3 * dzien);
    nizszy.smiertelne = 0.5;
    QTest::newRow("nawet cwierc przy nizszym progu")
        << nizszy
        << "Nie możesz już nic wypić. Już ćwierć porcji "
           "podniosłaby stężenie alkoholu we krwi do poziomu zagrażającego życiu: 0.5 ‰.";
}

void TestIleMoznaWypic::zagrozenie_zycia()
{
    QFETCH(Wejscie, w);
    QFETCH(QString, zdanie);

    wypelnij(w);
    policz_na_stronie(1);

    QCOMPARE(linie_wyniku().at(0), zdanie);
    // The reason stands out from the answer: bold and red.
    const QTextCursor powod = widzet<QTextBrowser>(*okno, "textBrowser_wynik")
                                  ->document()
                                  ->find(QStringLiteral("zagrażającego życiu"));
    QVERIFY(!powod.isNull());
    QCOMPARE(powod.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(powod.charFormat().foreground().color(), QColor(Qt::red));

    // No row of the answer's table reaches the level.
    static const QRegularExpression wiersz(QStringLiteral("(\\d\\d:\\d\\d)\\s+(\\d+\\.\\d{3})"));
    auto it = wiersz.globalMatch(widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toPlainText());
    int wiersze = 0;
    for (; it.hasNext(); ++wiersze) {
        const auto m = it.next();
        QVERIFY2(m.captured(2).toDouble() < w.smiertelne, qPrintable(m.captured(0)));
    }
    QVERIFY(wiersze > 0);

    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    QCOMPARE(widzet<QTextBrowser>(*okno, "textBrowser_napoje")
                 ->toPlainText()
                 .count(QStringLiteral("Plan: porcja ")),
             objetosci().size());
    sprawdz_odpowiedz(w, cale, cwiartki);
    // The next larger trial would have been sober in time: the level alone
    // stands in the way.
    const OcenaProby nastepna = cwiartki == 3 ? proba_listy(w, cale + 1, -1)
                                              : proba_listy(w, cale, int(w.ilosc * (cwiartki + 1) * 0.25));
    QVERIFY(nastepna.tylko_zagrozenie());
}

void TestIleMoznaWypic::bez_cwiartki_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<int>("cale");
    QTest::newRow("trzy cale") << piwo(330, 5.6, 20, 0, 8 * godz) << 3;
    QTest::newRow("nic sie nie zmiesci") << piwo(5000, 5.6, 45, 0, 4 * godz) << 0;
    // Without alcohol the table ends with the end of absorption.
    QTest::newRow("bez alkoholu") << piwo(500, 0, 45, 0, 4 * godz) << 4;
}

void TestIleMoznaWypic::bez_cwiartki()
{
    QFETCH(Wejscie, w);
    QFETCH(int, cale);

    wypelnij(w);
    policz_na_stronie(1);
    // After the answer, the line of when to drink when there is anything to
    // drink, and the line before the table.
    const QStringList tabela = linie_wyniku().mid(cale > 0 ? 3 : 2);

    // The list and the log hold the whole portions alone.
    QCOMPARE(objetosci(), QList<int>(cale, w.ilosc));
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    QCOMPARE(dziennik.count(QStringLiteral("Plan: porcja ")), cale);
    QVERIFY(!dziennik.contains(QStringLiteral(": 0 ml")));
    QCOMPARE(czas_pol_startu(), w.start);

    // The table is the one of the whole portions followed by an empty one,
    // the list the answer used to leave behind.
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(0);
    koniec_listy(w, cale, 0);
    QCOMPARE(okno->wieczor().napoje_dodane, 't');
    policz_na_stronie(0);
    QCOMPARE(linie_wyniku(), tabela);
}

// A drink typed into the first page and added with "Dodaj ten napój".
void TestIleMoznaWypic::dodaj_przyciskiem(int ml, double procent, int dl_picia, int start)
{
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(0);
    widzet<QComboBox>(*okno, "comboBox_ilosc")->setCurrentIndex(0);
    wpisz(widzet<QSpinBox>(*okno, "spinBox_ilosc"), QString::number(ml));
    wpisz(widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_zawartosc"), QString::number(procent));
    wpisz(widzet<QSpinBox>(*okno, "spinBox_dl_pic"), QString::number(dl_picia));
    wpisz(widzet<QSpinBox>(*okno, "spinBox_czas_dzien"), QString::number(start / dzien + 1));
    wpisz(widzet<QSpinBox>(*okno, "spinBox_czas_godz"), QString::number(start % dzien / godz));
    wpisz(widzet<QSpinBox>(*okno, "spinBox_czas_min"), QString::number(start % godz));
    QCOMPARE(czas_pol_startu(), start);
    widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
}

namespace {

// A woman of 60 kg and 165 cm, four 100 ml glasses of 12 % wine, each drunk
// in 20 minutes, from 19:00 every half hour; the last add leaves the start
// fields at 20:50.
constexpr int pierwsze_wino = 19 * godz;
constexpr int po_winie = 20 * godz + 50;

Wejscie po_winach(int pakiet, int ilosc, double zawartosc, int dl_picia)
{
    Wejscie w = piwo(ilosc, zawartosc, dl_picia, po_winie, dzien + 8 * godz);
    w.kobieta = true;
    w.waga = 60;
    w.wzrost = 165;
    w.pakiet = pakiet;
    return w;
}

}  // namespace

void TestIleMoznaWypic::dodaj_wina()
{
    widzet<QSpinBox>(*okno, "spinBox_waga")->setValue(60);
    widzet<QSpinBox>(*okno, "spinBox_wzrost")->setValue(165);
    widzet<QRadioButton>(*okno, "radioButton_k")->setChecked(true);
    widzet<QSpinBox>(*okno, "spinBox_cz_wchl_godz")->setValue(0);
    widzet<QSpinBox>(*okno, "spinBox_cz_wchl_min")->setValue(45);
    for (int i = 0; i < 4; ++i) {
        dodaj_przyciskiem(100, 12, 20, pierwsze_wino + i * 30);
        wieczor.push_back({100, 12.0f, float(pierwsze_wino + i * 30), 45.0f, 20});
    }
    QCOMPARE(okno->wieczor().liczba_napojow(), 4);
    QCOMPARE(czas_pol_startu(), po_winie);
}

// The list, its log and the start fields, as text.
QStringList TestIleMoznaWypic::stan_listy()
{
    QStringList stan;
    for (int k = 1; k <= okno->wieczor().liczba_napojow(); ++k)
        stan << QStringLiteral("%1 ml %2 % od %3, %4 + %5 min")
                    .arg(okno->wieczor().napoje()[k - 1].ilosc)
                    .arg(double(okno->wieczor().napoje()[k - 1].zawartosc))
                    .arg(double(okno->wieczor().napoje()[k - 1].poczatek))
                    .arg(okno->wieczor().napoje()[k - 1].dl_picia)
                    .arg(double(okno->wieczor().napoje()[k - 1].czas_wchlaniania));
    stan << QStringLiteral("od %1 do %2, %3")
                .arg(double(okno->wieczor().poczatek()))
                .arg(double(okno->wieczor().koniec()))
                .arg(QChar(okno->wieczor().napoje_dodane));
    stan << QString::number(czas_pol_startu());
    stan << widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toHtml();
    return stan;
}

// The answer in quarters, read from the list after the evening's drinks.
int TestIleMoznaWypic::cwiartki_odpowiedzi(const Wejscie &w)
{
    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    return cale * 4 + cwiartki;
}

void TestIleMoznaWypic::wieczor_z_winem_data()
{
    QTest::addColumn<Wejscie>("w");
    // How many 25 ml glasses of 40 % vodka, to be sober by day 2, 08:00.
    QTest::newRow("kieliszki wodki") << po_winach(8, 25, 40.0, 1);
    QTest::newRow("piwo 500 ml") << po_winach(0, 500, 5.6, 30);
}

void TestIleMoznaWypic::wieczor_z_winem()
{
    QFETCH(Wejscie, w);

    dodaj_wina();
    const QString dziennik_win = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    wypelnij(w);
    policz_na_stronie(1);

    // The wines stay first, as they were added.
    QVERIFY(okno->wieczor().liczba_napojow() > 4);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(okno->wieczor().napoje()[k - 1].ilosc, 100);
        QCOMPARE(okno->wieczor().napoje()[k - 1].zawartosc, 12.0f);
        QCOMPARE(okno->wieczor().napoje()[k - 1].poczatek, float(pierwsze_wino + (k - 1) * 30));
    }
    // The portions start where the next drink would have.
    QCOMPARE(okno->wieczor().napoje()[4].poczatek, float(po_winie));
    QCOMPARE(czas_pol_startu(), po_winie);
    const QString dziennik = widzet<QTextBrowser>(*okno, "textBrowser_napoje")->toPlainText();
    QVERIFY(dziennik.startsWith(dziennik_win));
    const int plan = okno->wieczor().liczba_napojow() - 4;
    QCOMPARE(dziennik.count(QStringLiteral("Dodano ")), 4);
    QCOMPARE(dziennik.count(QStringLiteral("Plan: porcja ")), plan);
    QVERIFY(dziennik.contains(
        QStringLiteral("Plan: porcja 1 z %1 – %2 ml").arg(plan).arg(okno->wieczor().napoje()[4].ilosc)));

    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    Odpowiedz o = odpowiedz_dla(w, cale, cwiartki);
    o.indeks_pakietu = w.pakiet;
    o.nazwa_pakietu = widzet<QComboBox>(*okno, "comboBox_ilosc")->currentText();
    o.uwzglednione = 4;
    const QStringList linie = linie_wyniku();
    QCOMPARE(linie.at(0), zdanie_odpowiedzi(o).simplified());
    QVERIFY(linie.at(0).startsWith(QStringLiteral("Uwzględniono 4 napoje z listy. Możesz wypić ")));
    // The table is that of the whole evening, from the first wine.
    const qsizetype dzien_1 = linie.indexOf(QStringLiteral("Dzień 1"));
    QVERIFY(dzien_1 > 0);
    QVERIFY2(linie.at(dzien_1 + 1).startsWith(QStringLiteral("19:00")), qPrintable(linie.at(dzien_1 + 1)));

    // The largest answer that is sober in time and below the level, with the
    // wines drunk first.
    sprawdz_odpowiedz(w, cale, cwiartki);

    // Without the wines more fits.
    const int z_winami = cale * 4 + cwiartki;
    nowa_impreza(okno);
    wieczor.clear();
    wypelnij(w);
    policz_na_stronie(1);
    QVERIFY(!linie_wyniku().at(0).startsWith(QStringLiteral("Uwzględniono")));
    QVERIFY2(cwiartki_odpowiedzi(w) > z_winami,
             qPrintable(QStringLiteral("%1 > %2 quarters").arg(cwiartki_odpowiedzi(w)).arg(z_winami)));
}

void TestIleMoznaWypic::dwa_nacisniecia()
{
    dodaj_wina();
    const Wejscie w = po_winach(8, 25, 40.0, 1);
    wypelnij(w);
    policz_na_stronie(1);
    const QStringList stan = stan_listy();
    const QString wynik = widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toHtml();
    QVERIFY(okno->wieczor().liczba_napojow() > 5);

    // The portions of the first answer are replaced, not counted.
    policz_na_stronie(1);
    QCOMPARE(stan_listy(), stan);
    QCOMPARE(widzet<QTextBrowser>(*okno, "textBrowser_wynik")->toHtml(), wynik);
    QVERIFY(linie_wyniku().at(0).startsWith(QStringLiteral("Uwzględniono 4 napoje z listy.")));
}

void TestIleMoznaWypic::dodaj_po_odpowiedzi_data()
{
    QTest::addColumn<bool>("z_winami");
    QTest::addColumn<int>("strona");  // where the drink is added
    QTest::newRow("po winach, na stronie odpowiedzi") << true << 1;
    QTest::newRow("po winach, na pierwszej stronie") << true << 0;
    QTest::newRow("bez napojow") << false << 1;
}

// A drink added after an answer starts where the user's own next drink
// would, and the answer's portions, planned without it, are dropped: the
// list is as if the drink had been added with no answer in between.
void TestIleMoznaWypic::dodaj_po_odpowiedzi()
{
    QFETCH(bool, z_winami);
    QFETCH(int, strona);

    // Sober by day 2, 14:00: there is room for more after the added drink.
    Wejscie w = po_winach(0, 500, 5.6, 30);
    w.cel = dzien + 14 * godz;
    auto przygotuj = [&] {
        if (z_winami)
            dodaj_wina();
        wypelnij(w);
    };

    przygotuj();
    policz_na_stronie(1);
    QVERIFY(okno->wieczor().liczba_napojow() > (z_winami ? 4 : 0));
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(strona);
    widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    const QStringList po_odpowiedzi = stan_listy();
    const int napojow = z_winami ? 5 : 1;
    QCOMPARE(okno->wieczor().liczba_napojow(), napojow);
    QCOMPARE(okno->wieczor().napoje()[napojow - 1].poczatek, float(po_winie));
    QCOMPARE(okno->wieczor().napoje()[napojow - 1].ilosc, 500);

    nowa_impreza(okno);
    wieczor.clear();
    przygotuj();
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(strona);
    widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    QCOMPARE(po_odpowiedzi, stan_listy());

    // The next answer counts the drink.
    policz_na_stronie(1);
    QVERIFY(linie_wyniku().at(0).startsWith(
        QStringLiteral("Uwzględniono %1 %2 z listy. ").arg(napojow).arg(z_winami ? "napojów" : "napój")));
    QVERIFY2(okno->wieczor().liczba_napojow() > napojow, qPrintable(linie_wyniku().at(0)));
    QCOMPARE(okno->wieczor().napoje()[std::size_t(napojow)].poczatek, float(po_winie + 30));
}

void TestIleMoznaWypic::cofniecie_po_odpowiedzi()
{
    okno->show();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    dodaj_wina();
    const QStringList przed = stan_listy();
    wypelnij(po_winach(8, 25, 40.0, 1));
    // wypelnij() leaves the start fields where the wines left them.
    QCOMPARE(stan_listy(), przed);
    policz_na_stronie(1);
    const QStringList po = stan_listy();
    QVERIFY(po != przed);

    QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stan_listy(), przed);
    QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(stan_listy(), po);
    // Undone again, the next answer is the same as the first.
    QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);
    policz_na_stronie(1);
    QCOMPARE(stan_listy(), po);
}

void TestIleMoznaWypic::liczba_porcji_w_zdaniu_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<QString>("zdanie");

    // Without alcohol only time counts: n portions of d minutes absorbed in
    // 30 fit while n d + 30 and the minute or two to see the body clear lie
    // within the hours given, so the quarter on top never fits.
    auto bez_alkoholu = [](int dl_picia, int minut) {
        Wejscie w = piwo(500, 0, dl_picia, 10 * godz, 10 * godz + minut);
        w.wchlanianie = 30;
        return w;
    };
    QTest::newRow("1") << bez_alkoholu(120, 240)
                       << "Możesz wypić 1 porcję po 500 ml, czyli w sumie 500 ml o zawartości alkoholu 0 %.";
    QTest::newRow("2") << bez_alkoholu(90, 240)
                       << "Możesz wypić 2 porcje po 500 ml, czyli w sumie 1000 ml o zawartości alkoholu 0 %.";
    QTest::newRow("5") << bez_alkoholu(40, 240)
                       << "Możesz wypić 5 porcji po 500 ml, czyli w sumie 2500 ml o zawartości alkoholu 0 %.";
    QTest::newRow("12")
        << bez_alkoholu(17, 240)
        << "Możesz wypić 12 porcji po 500 ml, czyli w sumie 6000 ml o zawartości alkoholu 0 %.";
    QTest::newRow("22")
        << bez_alkoholu(10, 255)
        << "Możesz wypić 22 porcje po 500 ml, czyli w sumie 11000 ml o zawartości alkoholu 0 %.";
    Wejscie pakiet = bez_alkoholu(10, 255);
    pakiet.pakiet = 2;
    QTest::newRow("22, pakiet") << pakiet
                                << "Możesz wypić 22 porcje \"Duże piwo 0,5 l\" o zawartości alkoholu 0 %.";
    // A fraction keeps the genitive.
    QTest::newRow("2 i 1/4")
        << piwo(330, 5.6, 20, 0, 6 * godz)
        << "Możesz wypić 2 i 1/4 porcji po 330 ml, czyli w sumie 742.5 ml o zawartości alkoholu "
           "5.6 %.";
    QTest::newRow("3/4")
        << piwo(800, 5.6, 45, 0, 5 * godz + 30)
        << "Możesz wypić 3/4 porcji po 800 ml, czyli w sumie 600 ml o zawartości alkoholu 5.6 %.";
}

void TestIleMoznaWypic::liczba_porcji_w_zdaniu()
{
    QFETCH(Wejscie, w);
    QFETCH(QString, zdanie);

    wypelnij(w);
    policz_na_stronie(1);
    QCOMPARE(linie_wyniku().at(0), zdanie.simplified());
    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    sprawdz_odpowiedz(w, cale, cwiartki);
}

void TestIleMoznaWypic::napoje_w_zdaniu_data()
{
    QTest::addColumn<int>("dodane");
    QTest::addColumn<QString>("zdanie");
    QTest::newRow("1") << 1 << "Uwzględniono 1 napój z listy.";
    QTest::newRow("2") << 2 << "Uwzględniono 2 napoje z listy.";
    QTest::newRow("5") << 5 << "Uwzględniono 5 napojów z listy.";
    QTest::newRow("12") << 12 << "Uwzględniono 12 napojów z listy.";
    QTest::newRow("22") << 22 << "Uwzględniono 22 napoje z listy.";
}

void TestIleMoznaWypic::napoje_w_zdaniu()
{
    QFETCH(int, dodane);
    QFETCH(QString, zdanie);

    // Small glasses of juice, one after another from 18:00.
    widzet<QSpinBox>(*okno, "spinBox_czas_kieliszki")->setValue(0);
    dodaj_przyciskiem(50, 0, 5, 18 * godz);
    for (int i = 1; i < dodane; ++i)
        widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    QCOMPARE(okno->wieczor().liczba_napojow(), dodane);
    Wejscie w = piwo(500, 5.6, 45, czas_pol_startu(), 2 * dzien);
    wypelnij(w);
    policz_na_stronie(1);
    const QString linia = linie_wyniku().at(0);
    QVERIFY2(linia.startsWith(zdanie + QStringLiteral(" Możesz wypić ")), qPrintable(linia));
}

void TestIleMoznaWypic::przeszkody_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<QString>("zdanie");
    QTest::addColumn<int>("przeszkoda");  // of the trial after the answer, Przeszkoda

    // No alcohol at all never reaches a level of 0: only the time counts.
    Wejscie sok = piwo(500, 0, 45, 0, 4 * godz);
    sok.smiertelne = 0;
    QTest::newRow("bez alkoholu przy progu 0")
        << sok << "Możesz wypić 4 porcje po 500 ml, czyli w sumie 2000 ml o zawartości alkoholu 0 %."
        << int(Przeszkoda::czas);
    // A quarter of half a litre of vodka is already above 0.5 per mille and
    // still in the blood four hours later.
    Wejscie wodka = piwo(500, 40.0, 45, 20 * godz, dzien);
    wodka.waga = 80;
    wodka.wzrost = 180;
    wodka.smiertelne = 0.5;
    QTest::newRow("cwierc i po czasie, i zagrazajaca")
        << wodka
        << "Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu. Już ćwierć porcji nie "
           "pozwoliłaby wytrzeźwieć do podanego czasu i podniosłaby stężenie alkoholu we krwi do poziomu "
           "zagrażającego życiu: 0.5 ‰."
        << int(Przeszkoda::czas_i_zagrozenie);
    Wejscie dalej = wodka;
    dalej.cel = 4 * dzien;
    QTest::newRow("cwierc tylko zagrazajaca")
        << dalej
        << "Nie możesz już nic wypić. Już ćwierć porcji "
           "podniosłaby stężenie alkoholu we krwi do poziomu zagrażającego życiu: 0.5 ‰."
        << int(Przeszkoda::zagrozenie);
}

void TestIleMoznaWypic::przeszkody()
{
    QFETCH(Wejscie, w);
    QFETCH(QString, zdanie);
    QFETCH(int, przeszkoda);

    wypelnij(w);
    policz_na_stronie(1);
    QCOMPARE(linie_wyniku().at(0), zdanie);

    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    sprawdz_odpowiedz(w, cale, cwiartki);
    const OcenaProby nastepna = cwiartki == 3 ? proba_listy(w, cale + 1, -1)
                                              : proba_listy(w, cale, int(w.ilosc * (cwiartki + 1) * 0.25));
    QCOMPARE(int(nastepna.przeszkoda()), przeszkoda);
}

void TestIleMoznaWypic::przeszkoda_wlasnych_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<int>("start_porcji");  // the start fields after the drink, -1 as its add left them
    QTest::addColumn<QString>("zdanie");

    // A litre of vodka in an hour is above 4 per mille on its own, and gone
    // about 54 hours later, well before the target.
    Wejscie litr = piwo(1000, 40.0, 60, 18 * godz, 3 * dzien + 12 * godz);
    QTest::newRow("własne zagrażają życiu")
        << litr << -1
        << "Uwzględniono 1 napój z listy. Nie możesz już nic wypić. Już same napoje z listy podnoszą "
           "stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.";
    Wejscie litr_krotko = litr;
    litr_krotko.cel = dzien + 6 * godz;
    QTest::newRow("własne zagrażają i za późno")
        << litr_krotko << -1
        << "Uwzględniono 1 napój z listy. Nie możesz już nic wypić. Już same napoje z listy podnoszą "
           "stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰. Po nich nie wytrzeźwiejesz też "
           "do podanego czasu.";
    // Half a litre of wine takes some eight hours to go.
    QTest::newRow("własne za późno")
        << piwo(500, 12.0, 20, 18 * godz, 23 * godz) << -1
        << "Uwzględniono 1 napój z listy. Nie możesz już nic wypić: już po samych napojach z listy nie "
           "wytrzeźwiejesz do podanego czasu.";
    // Three hours from the next portion, seven from the evening's first drink.
    QTest::newRow("mniej niż 4 godziny od porcji, więcej od początku")
        << piwo(330, 5.6, 45, 18 * godz, dzien + godz) << 22 * godz
        << "Uwzględniono 1 napój z listy. Możesz wypić 1 porcję po 330 ml, czyli w sumie 330 ml o zawartości "
           "alkoholu 5.6 %.";
    QTest::newRow("mniej niż 4 godziny od początku")
        << piwo(330, 5.6, 45, 18 * godz, 21 * godz) << 20 * godz << "Podaj czas picia co najmniej 4 godziny";
}

// The evening's own drinks, added through the form, then the allowance for
// one more of the same: the answer names what really stands in the way.
void TestIleMoznaWypic::przeszkoda_wlasnych()
{
    QFETCH(Wejscie, w);
    QFETCH(int, start_porcji);
    QFETCH(QString, zdanie);

    wypelnij(w);
    widzet<QTabWidget>(*okno, "tabWidget_3")->setCurrentIndex(0);
    widzet<QPushButton>(*okno, "pushButton_dodaj")->click();
    QCOMPARE(okno->wieczor().liczba_napojow(), 1);
    if (start_porcji >= 0)
        ustaw_czas("spinBox_czas_dzien", "spinBox_czas_godz", "spinBox_czas_min", start_porcji);
    policz_na_stronie(1);
    QCOMPARE(linie_wyniku().at(0), zdanie);
    // The drink drunk stays whatever the answer.
    QCOMPARE(okno->wieczor().napoje()[0].ilosc, w.ilosc);
    QCOMPARE(okno->wieczor().napoje()[0].poczatek, float(w.start));
}

namespace {

// The drinker of the last press drinking these drinks, every minute.
Krzywa krzywa_listy(const Wieczor &wieczor, const std::vector<ZapisNapoju> &lista)
{
    Wieczor w = wieczor;
    w.wyczysc();
    for (const ZapisNapoju &n : lista)
        w.dodaj(n);
    return krzywa_stezenia(w.napoje().data(), w.liczba_napojow(), w.parametry(1));
}

int suma(const QList<int> &lista)
{
    int ml = 0;
    for (int v : lista)
        ml += v;
    return ml;
}

}  // namespace

void TestIleMoznaWypic::cel_jazdy_data()
{
    QTest::addColumn<Wejscie>("w");
    QTest::addColumn<double>("limit");
    QTest::newRow("piwo do rana, 0.2") << piwo(500, 5.6, 45, 18 * godz, dzien + 7 * godz) << 0.2;
    QTest::newRow("piwo do rana, 0.5") << piwo(500, 5.6, 45, 18 * godz, dzien + 7 * godz) << 0.5;
    QTest::newRow("wódka po północy, 0.5") << piwo(50, 40, 1, 22 * godz, dzien + 4 * godz) << 0.5;
    QTest::newRow("małe piwa, cztery godziny, 0.2") << piwo(330, 5.6, 20, 0, 4 * godz) << 0.2;
    Wejscie zmienna = piwo(500, 5.6, 45, 19 * godz, dzien + 8 * godz);
    zmienna.zmienna_szybkosc = true;
    QTest::newRow("zmienna szybkość, 0.8") << zmienna << 0.8;
    Wejscie kobieta = piwo(150, 12, 30, 20 * godz, dzien + 6 * godz);
    kobieta.kobieta = true;
    kobieta.waga = 60;
    QTest::newRow("wino, kobieta, 0.2") << kobieta << 0.2;
    // With no alcohol permitted only the sober may drive: both aims agree.
    QTest::newRow("piwo do rana, 0") << piwo(500, 5.6, 45, 18 * godz, dzien + 7 * godz) << 0.0;
    QTest::newRow("wódka po północy, 0") << piwo(50, 40, 1, 22 * godz, dzien + 4 * godz) << 0.0;
}

// The driving aim through the dialog: never less than the sober aim, every
// minute from the chosen one on below the limit, and a quarter portion
// more, laid out as the portions are, no longer so.
void TestIleMoznaWypic::cel_jazdy()
{
    QFETCH(Wejscie, w);
    QFETCH(double, limit);

    wypelnij(w);
    widzet<QComboBox>(*okno, "comboBox_kraj")->setCurrentIndex(kraj_wlasna_wartosc);
    widzet<QDoubleSpinBox>(*okno, "doubleSpinBox_dop_stez")->setValue(limit);
    auto *cel = widzet<QComboBox>(*okno, "comboBox_cel");
    QCOMPARE(cel->count(), 2);
    QCOMPARE(cel->currentIndex(), 0);
    QCOMPARE(cel->currentText(),
             w.kobieta ? QStringLiteral("Chcę być trzeźwa") : QStringLiteral("Chcę być trzeźwy"));
    policz_na_stronie(1);
    const QList<int> trzezwy = objetosci();
    const QString zdanie_trzezwego = linie_wyniku().at(0);

    wybierz(cel, QStringLiteral("Chcę móc prowadzić"));
    QCOMPARE(widzet<QLabel>(*okno, "label_5")->text(), QStringLiteral("Od kiedy chcesz móc prowadzić?"));
    policz_na_stronie(1);
    const QList<int> jazda = objetosci();
    const QString zdanie = linie_wyniku().at(0);
    // The sentence names its aim, and the limit it answers with.
    QVERIFY2(zdanie.contains(QStringLiteral("móc prowadzić od podanego czasu")), qPrintable(zdanie));
    QVERIFY(!zdanie_trzezwego.contains(QStringLiteral("prowadzić")));
    if (limit > 0)
        QVERIFY2(zdanie.contains(QStringLiteral("poniżej limitu %1 ‰").arg(limit)), qPrintable(zdanie));

    if (limit > 0)
        QVERIFY2(suma(jazda) >= suma(trzezwy),
                 qPrintable(QStringLiteral("%1 < %2").arg(suma(jazda)).arg(suma(trzezwy))));
    else
        QCOMPARE(jazda, trzezwy);
    QVERIFY(!jazda.isEmpty());
    QCOMPARE(okno->wieczor().porcje_planu(), int(jazda.size()));

    const std::vector<ZapisNapoju> &plan = okno->wieczor().napoje();
    QVERIFY(mozna_prowadzic(krzywa_listy(okno->wieczor(), plan), w.cel, limit, w.smiertelne));

    // One quarter more, each portion after the drinking (and a small
    // glass's pause) of the one before: the limit or the danger stands in
    // the way, unless the list is full.
    int cale = 0;
    int cwiartki = 0;
    odpowiedz_z_listy(w, cale, cwiartki);
    const int wiecej = 4 * cale + cwiartki + 1;
    if ((wiecej + 3) / 4 > maks_napojow)
        return;
    std::vector<ZapisNapoju> wieksza;
    int poczatek = w.start;
    for (int k = 0; k < wiecej / 4; ++k, poczatek += w.dl_picia + (w.ilosc <= 50 ? w.przerwa : 0))
        wieksza.push_back({w.ilosc, float(w.zawartosc), float(poczatek), float(w.wchlanianie), w.dl_picia});
    if (wiecej % 4)
        wieksza.push_back({int(w.ilosc * (wiecej % 4) * 0.25), float(w.zawartosc), float(poczatek),
                           float(w.wchlanianie), w.dl_picia});
    QVERIFY(!mozna_prowadzic(krzywa_listy(okno->wieczor(), wieksza), w.cel, limit, w.smiertelne));

    // The chart says what the press aimed at.
    QVERIFY(widzet<QLabel>(*okno, "label_podsumowanie")
                ->text()
                .startsWith(QStringLiteral("Chcesz móc prowadzić od: ")));
}

QTEST_MAIN(TestIleMoznaWypic)
#include "tst_ile_mozna_wypic.moc"
