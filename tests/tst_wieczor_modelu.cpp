// The evening of the model library, without a form: the party's start and end
// and the next drink's start from the drinks as they are, in any order and
// after the list is emptied; a run takes nothing but its evening, so runs of
// two evenings made in turns, or one inside the other, give what each gives
// alone.

#include <QTest>

#include <algorithm>
#include <vector>

#include "model/napoj.h"
#include "model/symulacja.h"
#include "model/wieczor.h"

Q_DECLARE_METATYPE(KoniecSymulacji)
Q_DECLARE_METATYPE(ZapisNapoju)

Q_DECLARE_METATYPE(std::vector<ZapisNapoju>)

namespace {

constexpr ZapisNapoju piwo{500, 5.6f, 1080, 45, 45};
constexpr ZapisNapoju wodka{50, 40, 1125, 30, 1};
constexpr ZapisNapoju wino{150, 12, 900, 60, 30};

Wieczor wieczor(const std::vector<ZapisNapoju> &lista, char plec = 'm')
{
    Wieczor w;
    for (const ZapisNapoju &n : lista)
        w.dodaj(n);
    w.plec = plec;
    w.masa_wody = plec == 'k' ? 33.6f : 49.0f;
    w.szybkosc_usuwania = 0.15f * w.masa_wody;
    return w;
}

bool rowne(const WynikPrzebiegu &a, const WynikPrzebiegu &b)
{
    if (a.wiersze.size() != b.wiersze.size() || a.symulacja.czas != b.symulacja.czas ||
        a.symulacja.gramy != b.symulacja.gramy || a.symulacja.szczyt != b.symulacja.szczyt ||
        a.symulacja.koniec != b.symulacja.koniec)
        return false;
    for (std::size_t i = 0; i < a.wiersze.size(); ++i) {
        const WierszPrzebiegu &x = a.wiersze[i];
        const WierszPrzebiegu &y = b.wiersze[i];
        if (x.czas != y.czas || x.gramy != y.gramy || x.stezenie != y.stezenie)
            return false;
    }
    return true;
}

}  // namespace

class TestWieczorModelu : public QObject
{
    Q_OBJECT

private slots:
    void poczatek_i_koniec_data();
    void poczatek_i_koniec();
    void po_oproznieniu();
    void poczatek_bez_napojow_z_zapisu();
    void nastepny_poczatek_data();
    void nastepny_poczatek();
    void pelna_lista();
    void cofanie_tam_i_z_powrotem_data();
    void cofanie_tam_i_z_powrotem();
    void ostatni_poczatek_data();
    void ostatni_poczatek();
    void przebiegi_na_przemian();
    void przebieg_wewnatrz_innego();
    void zmiana_po_przebiegu();
    void tabela_i_krzywa_z_jednego_przebiegu_data();
    void tabela_i_krzywa_z_jednego_przebiegu();
};

void TestWieczorModelu::poczatek_i_koniec_data()
{
    QTest::addColumn<std::vector<ZapisNapoju>>("lista");
    QTest::addColumn<float>("poczatek");
    QTest::addColumn<float>("koniec");

    QTest::newRow("jeden") << std::vector<ZapisNapoju>{piwo} << 1080.0f << 1170.0f;
    QTest::newRow("w kolejności") << std::vector<ZapisNapoju>{piwo, wodka} << 1080.0f << 1170.0f;
    // The earliest start is not the first drink's, and the latest end is
    // not the last drink's.
    QTest::newRow("nie po kolei") << std::vector<ZapisNapoju>{wodka, wino, piwo} << 900.0f << 1170.0f;
    QTest::newRow("najdłuższy w środku")
        << std::vector<ZapisNapoju>{wino, ZapisNapoju{330, 4.5f, 950, 600, 20}, piwo} << 900.0f << 1570.0f;
    QTest::newRow("minuta 0") << std::vector<ZapisNapoju>{ZapisNapoju{50, 40, 0, 0, 1}} << 0.0f << 1.0f;
}

void TestWieczorModelu::poczatek_i_koniec()
{
    QFETCH(std::vector<ZapisNapoju>, lista);
    QFETCH(float, poczatek);
    QFETCH(float, koniec);

    const Wieczor w = wieczor(lista);
    QCOMPARE(w.poczatek(), poczatek);
    QCOMPARE(w.koniec(), koniec);
    // The run starts and ends where the evening says.
    const ParametrySymulacji p = w.parametry(1);
    QCOMPARE(p.poczatek, poczatek);
    QCOMPARE(p.koniec, koniec);
    QCOMPARE(p.granica, granica_symulacji(koniec));
    // The value kept for undo says the same.
    const ZapisListy z = w.zapis();
    QCOMPARE(z.najwczesniejszy_poczatek, poczatek);
    QCOMPARE(z.najpozniejszy_koniec, koniec);
    QCOMPARE(z.napoje.size(), lista.size());
}

// An emptied list starts at 0 and ends at 0, whatever start it was given
// while it had no drink; the drinks left after a cut give their own.
void TestWieczorModelu::po_oproznieniu()
{
    Wieczor w;
    w.ustaw_poczatek_bez_napojow(1200);
    QCOMPARE(w.poczatek(), 1200.0f);
    QCOMPARE(w.koniec(), 0.0f);
    // Emptying a list with no drink leaves its start.
    w.wyczysc();
    QCOMPARE(w.poczatek(), 1200.0f);

    // A drink after it counts from itself.
    w.dodaj(piwo);
    QCOMPARE(w.poczatek(), 1080.0f);
    w.dodaj(wino);
    QCOMPARE(w.poczatek(), 900.0f);

    w.obetnij(1);
    QCOMPARE(w.liczba_napojow(), 1);
    QCOMPARE(w.poczatek(), 1080.0f);
    QCOMPARE(w.koniec(), 1170.0f);

    w.wyczysc();
    QCOMPARE(w.liczba_napojow(), 0);
    QCOMPARE(w.poczatek(), 0.0f);
    QCOMPARE(w.koniec(), 0.0f);
    QCOMPARE(w.parametry(1).poczatek, 0.0f);
}

// An empty list put back from undo or the evening file keeps the start it
// had; one with drinks takes theirs.
void TestWieczorModelu::poczatek_bez_napojow_z_zapisu()
{
    ZapisListy pusta;
    pusta.najwczesniejszy_poczatek = 600;
    Wieczor w = wieczor({piwo});
    w.przywroc(pusta);
    QCOMPARE(w.liczba_napojow(), 0);
    QCOMPARE(w.poczatek(), 600.0f);
    QCOMPARE(w.zapis(), pusta);

    const Wieczor pelny = wieczor({wodka, wino}, 'k');
    w.przywroc(pelny.zapis());
    QCOMPARE(w.poczatek(), 900.0f);
    QCOMPARE(w.koniec(), 1156.0f);
    QCOMPARE(w.zapis(), pelny.zapis());
}

// Undo keeps the evening's value: putting back the value before a step and
// then the one after it gives each evening again, whatever the step changed
// of the list, the start fields or the plan; the drinker, the model and the
// limit stay those the evening has.
void TestWieczorModelu::cofanie_tam_i_z_powrotem_data()
{
    QTest::addColumn<std::vector<ZapisNapoju>>("przed");
    QTest::addColumn<std::vector<ZapisNapoju>>("po");
    QTest::addColumn<int>("plan_po");

    QTest::newRow("napój dodany") << std::vector<ZapisNapoju>{piwo} << std::vector<ZapisNapoju>{piwo, wodka}
                                  << 0;
    QTest::newRow("lista skasowana") << std::vector<ZapisNapoju>{wino, piwo} << std::vector<ZapisNapoju>{}
                                     << 0;
    QTest::newRow("porcje planu") << std::vector<ZapisNapoju>{piwo}
                                  << std::vector<ZapisNapoju>{piwo, wodka, wodka} << 2;
    QTest::newRow("z pustej listy") << std::vector<ZapisNapoju>{} << std::vector<ZapisNapoju>{wino, piwo}
                                    << 0;
}

void TestWieczorModelu::cofanie_tam_i_z_powrotem()
{
    QFETCH(std::vector<ZapisNapoju>, przed);
    QFETCH(std::vector<ZapisNapoju>, po);
    QFETCH(int, plan_po);

    Wieczor w = wieczor(przed, 'k');
    w.ustaw_poczatek_bez_napojow(przed.empty() ? 700 : 0);
    w.start = 1200;
    const ZapisCofania zapis_przed = w.zapis_cofania();
    const float poczatek_przed = w.poczatek();
    const float koniec_przed = w.koniec();

    w.wyczysc();
    for (const ZapisNapoju &n : po)
        w.dodaj(n);
    w.napoje_dodane = po.empty() ? nie : tak;
    w.start = 1300;
    w.ustaw_plan(plan_po);
    const ZapisCofania zapis_po = w.zapis_cofania();
    QVERIFY(!(zapis_po == zapis_przed));

    // A later press changes the drinker and the limit; undo leaves them.
    w.masa_wody = 40;
    w.dopuszczalne_stezenie = 0.5;
    w.kraj = kraj_wlasna_wartosc + 1;

    for (int raz = 0; raz < 2; ++raz) {
        w.przywroc_cofanie(zapis_przed);
        QCOMPARE(w.zapis_cofania(), zapis_przed);
        QCOMPARE(w.napoje(), przed);
        QCOMPARE(w.poczatek(), poczatek_przed);
        QCOMPARE(w.koniec(), koniec_przed);
        QCOMPARE(w.start, 1200);
        QCOMPARE(w.porcje_planu(), 0);

        w.przywroc_cofanie(zapis_po);
        QCOMPARE(w.zapis_cofania(), zapis_po);
        QCOMPARE(w.napoje(), po);
        QCOMPARE(w.start, 1300);
        QCOMPARE(w.porcje_planu(), plan_po);
    }
    QCOMPARE(w.plec, 'k');
    QCOMPARE(w.masa_wody, 40.0f);
    QCOMPARE(w.dopuszczalne_stezenie, 0.5);
    QCOMPARE(w.kraj, kraj_wlasna_wartosc + 1);
}

// The latest start among the drinks drunk, which are the first ones: the
// list need not be in order, and the plan after them does not count.
void TestWieczorModelu::ostatni_poczatek_data()
{
    QTest::addColumn<std::vector<ZapisNapoju>>("lista");
    QTest::addColumn<int>("wypite");
    QTest::addColumn<float>("ostatni");

    QTest::newRow("bez napojów") << std::vector<ZapisNapoju>{} << 3 << 0.0f;
    QTest::newRow("nic nie wypite") << std::vector<ZapisNapoju>{piwo} << 0 << 0.0f;
    QTest::newRow("nie po kolei") << std::vector<ZapisNapoju>{wodka, wino, piwo} << 3 << 1125.0f;
    QTest::newRow("plan po wypitych") << std::vector<ZapisNapoju>{wino, piwo, wodka} << 2 << 1080.0f;
    QTest::newRow("więcej niż na liście") << std::vector<ZapisNapoju>{wino} << 5 << 900.0f;
    QTest::newRow("ujemnie") << std::vector<ZapisNapoju>{wino} << -1 << 0.0f;
}

void TestWieczorModelu::ostatni_poczatek()
{
    QFETCH(std::vector<ZapisNapoju>, lista);
    QFETCH(int, wypite);
    QFETCH(float, ostatni);

    QCOMPARE(wieczor(lista).ostatni_poczatek(wypite), ostatni);
}

void TestWieczorModelu::nastepny_poczatek_data()
{
    QTest::addColumn<ZapisNapoju>("napoj");
    QTest::addColumn<int>("przerwa");
    QTest::addColumn<int>("oczekiwany");

    QTest::newRow("piwo: bez przerwy") << piwo << 15 << 1080 + 45;
    QTest::newRow("kieliszek 50 ml: z przerwą") << wodka << 15 << 1125 + 1 + 15;
    QTest::newRow("51 ml: bez przerwy") << ZapisNapoju{51, 40, 1125, 30, 1} << 15 << 1125 + 1;
    QTest::newRow("kieliszek bez przerwy") << wodka << 0 << 1126;
    // Past the last minute the start fields hold, they stop there.
    QTest::newRow("koniec pól") << ZapisNapoju{40, 40, 142550, 30, 1} << 30 << 142559;
}

void TestWieczorModelu::nastepny_poczatek()
{
    QFETCH(ZapisNapoju, napoj);
    QFETCH(int, przerwa);
    QFETCH(int, oczekiwany);

    QCOMPARE(::nastepny_poczatek(napoj.poczatek, napoj.dl_picia, napoj.ilosc, przerwa), oczekiwany);
}

void TestWieczorModelu::pelna_lista()
{
    Wieczor w;
    for (int k = 0; k < maks_napojow; ++k)
        QVERIFY(w.dodaj({100, 5, float(k), 10, 1}));
    QVERIFY(w.pelna());
    QVERIFY(!w.dodaj(piwo));
    QCOMPARE(w.liczba_napojow(), maks_napojow);
    QCOMPARE(w.napoje().back().poczatek, float(maks_napojow - 1));
}

// Two evenings run in turns, each with its own interval, give what each
// gives alone.
void TestWieczorModelu::przebiegi_na_przemian()
{
    const Wieczor a = wieczor({piwo, wodka, wodka});
    Wieczor b = wieczor({wino, piwo}, 'k');
    b.stala_szybkosc = false;
    b.maks_g_na_godz = 12;

    const WynikPrzebiegu sam_a = przebieg(a, 5, a.koniec(), maks_wierszy_tabeli);
    const WynikPrzebiegu sam_b = przebieg(b, 7, b.koniec(), maks_wierszy_tabeli);
    QVERIFY(sam_a.wiersze.size() > 20);
    QVERIFY(sam_b.wiersze.size() > 20);
    QVERIFY(!rowne(sam_a, sam_b));

    for (int runda = 0; runda < 3; ++runda) {
        const WynikPrzebiegu b2 = przebieg(b, 7, b.koniec(), maks_wierszy_tabeli);
        const WynikPrzebiegu a2 = przebieg(a, 5, a.koniec(), maks_wierszy_tabeli);
        QVERIFY(rowne(a2, sam_a));
        QVERIFY(rowne(b2, sam_b));
    }
    // A silent run ends where the writing one with a row each minute does.
    const WynikPrzebiegu cichy = przebieg(a, 1, a.koniec(), 0);
    const WynikPrzebiegu co_minute = przebieg(a, 1, a.koniec(), maks_wierszy_tabeli);
    QVERIFY(cichy.wiersze.empty());
    QCOMPARE(cichy.symulacja.czas, co_minute.symulacja.czas);
    QCOMPARE(cichy.symulacja.szczyt, co_minute.symulacja.szczyt);
}

// A run made in the middle of another, between two of its rows, on an
// evening that shares the same drinks, leaves the outer run as it was.
void TestWieczorModelu::przebieg_wewnatrz_innego()
{
    const Wieczor a = wieczor({piwo, wino, wodka});
    const Wieczor b = wieczor({piwo, wino, wodka}, 'k');
    const WynikPrzebiegu sam_a = przebieg(a, 1, a.koniec(), maks_wierszy_tabeli);
    const WynikPrzebiegu sam_b = przebieg(b, 1, b.koniec(), maks_wierszy_tabeli);

    std::vector<WierszPrzebiegu> wiersze;
    std::vector<WynikPrzebiegu> wewnetrzne;
    const ParametrySymulacji p = a.parametry(1);
    const WynikSymulacji zewnetrzny =
        symuluj_napoje(a.napoje().data(), a.liczba_napojow(), p, [&](float t, float gramy, float stezenie) {
            wiersze.push_back({t, gramy, stezenie});
            if (wiersze.size() % 97 == 0)
                wewnetrzne.push_back(przebieg(b, 1, b.koniec(), maks_wierszy_tabeli));
            return true;
        });

    QVERIFY(wewnetrzne.size() > 2);
    for (const WynikPrzebiegu &w : wewnetrzne)
        QVERIFY(rowne(w, sam_b));
    WynikPrzebiegu z;
    z.symulacja = zewnetrzny;
    z.wiersze = wiersze;
    QVERIFY(rowne(z, sam_a));
}

// A run works on the evening as it was passed: the copy the caller changes
// afterwards gives a run of its own.
void TestWieczorModelu::zmiana_po_przebiegu()
{
    Wieczor w = wieczor({piwo});
    const Wieczor przed = w;
    const WynikPrzebiegu pierwszy = przebieg(w, 1, w.koniec(), maks_wierszy_tabeli);
    w.dodaj(wodka);
    const WynikPrzebiegu drugi = przebieg(w, 1, w.koniec(), maks_wierszy_tabeli);
    QVERIFY(drugi.symulacja.szczyt > pierwszy.symulacja.szczyt);
    QVERIFY(rowne(przebieg(przed, 1, przed.koniec(), maks_wierszy_tabeli), pierwszy));
}

// A table and the chart's curve come from one run: each is what a run of
// its own gives, the table with its interval, row limit and end, the curve
// a minute at a time to the evening's own end.
void TestWieczorModelu::tabela_i_krzywa_z_jednego_przebiegu_data()
{
    QTest::addColumn<bool>("stala");
    QTest::addColumn<int>("co_ile");
    QTest::addColumn<float>("dalej");  // the table's end past the evening's, 0 for none
    QTest::addColumn<int>("maks");
    QTest::addColumn<KoniecSymulacji>("koniec");

    QTest::newRow("co 20 minut") << true << 20 << 0.0f << maks_wierszy_tabeli << KoniecSymulacji::trzezwosc;
    QTest::newRow("co minutę, zmienny model")
        << false << 1 << 0.0f << maks_wierszy_tabeli << KoniecSymulacji::trzezwosc;
    QTest::newRow("co 7 minut, dalej niż impreza")
        << true << 7 << 3000.0f << maks_wierszy_tabeli << KoniecSymulacji::trzezwosc;
    // The table stops at its row limit; the curve goes on to the end.
    QTest::newRow("limit wierszy") << true << 1 << 0.0f << 50 << KoniecSymulacji::przerwana;
    QTest::newRow("co 300 minut, limit") << false << 300 << 0.0f << 1 << KoniecSymulacji::przerwana;
}

void TestWieczorModelu::tabela_i_krzywa_z_jednego_przebiegu()
{
    QFETCH(bool, stala);
    QFETCH(int, co_ile);
    QFETCH(float, dalej);
    QFETCH(int, maks);
    QFETCH(KoniecSymulacji, koniec);

    Wieczor w = wieczor({wino, piwo, wodka, wodka});
    w.stala_szybkosc = stala;
    const float koniec_tabeli = std::max(w.koniec(), dalej);
    const WynikPrzebiegu razem = przebieg(w, co_ile, koniec_tabeli, maks);

    // The table as a run of its own writes it.
    std::vector<WierszPrzebiegu> wiersze;
    const ParametrySymulacji p = w.parametry(co_ile, koniec_tabeli);
    const WynikSymulacji sama =
        symuluj_napoje(w.napoje().data(), w.liczba_napojow(), p, [&](float t, float gramy, float stezenie) {
            if (int(wiersze.size()) == maks)
                return false;
            wiersze.push_back({t, gramy, stezenie});
            return true;
        });
    QCOMPARE(razem.symulacja.koniec, koniec);
    QCOMPARE(sama.koniec, koniec);
    WynikPrzebiegu tabela;
    tabela.symulacja = sama;
    tabela.wiersze = wiersze;
    QVERIFY(rowne(razem, tabela));

    // The curve as the chart's own run gives it.
    const Krzywa krzywa = krzywa_stezenia(w.napoje().data(), w.liczba_napojow(), w.parametry(1));
    QCOMPARE(razem.krzywa.poczatek, krzywa.poczatek);
    QCOMPARE(razem.krzywa.przerwana, krzywa.przerwana);
    QVERIFY(razem.krzywa.stezenie == krzywa.stezenie);
    QVERIFY(krzywa.stezenie.size() > 100);
}

QTEST_GUILESS_MAIN(TestWieczorModelu)
#include "tst_wieczor_modelu.moc"
