// The allowance aimed at driving: judged against curves built here, where
// the right answer is found by trying every number of quarters, and against
// the evening's own runs, where the sober aim's search must give the same
// answer as before and the driving aim never less.

#include <QLocale>
#include <QTest>

#include <memory>
#include <vector>

#include "model/cel_jazdy.h"
#include "model/napoj.h"
#include "pytanie_testowe.h"

namespace {

constexpr int godz = 60;
constexpr int dzien = 24 * 60;

double ml_porcji(const std::vector<ZapisNapoju> &porcje)
{
    double ml = 0;
    for (const ZapisNapoju &p : porcje)
        ml += p.ilosc;
    return ml;
}

// An evening drawn by hand: from minute `start` the concentration rises
// for an hour to `podstawa` plus `na_ml` per ml of the portions, then falls
// by `spadek` a minute to 0, where the run ends with one sober minute.
struct RecznyWieczor
{
    int start = 21 * godz;
    double podstawa = 0;
    double na_ml = 0;
    double spadek = 0.002;

    Krzywa operator()(const std::vector<ZapisNapoju> &porcje) const
    {
        Krzywa k;
        k.poczatek = float(start);
        const double szczyt = podstawa + na_ml * ml_porcji(porcje);
        for (int i = 1; i <= godz; ++i)
            k.stezenie.push_back(float(szczyt * i / godz));
        for (double c = szczyt - spadek; c > 0; c -= spadek)
            k.stezenie.push_back(float(c));
        k.stezenie.push_back(0);
        return k;
    }
};

// The most quarters that fit, by trying them all from the largest the list
// can take.
int najwiecej_cwiartek(const PytanieOIlosc &p, double limit, const PrzebiegProby &przebieg)
{
    const int miejsca = maks_napojow - int(p.wypite.size());
    for (int n = 4 * miejsca; n > 0; --n)
        if (mozna_prowadzic(przebieg(porcje_proby(p, n)), p.cel, limit, p.smiertelne))
            return n;
    return 0;
}

// The real evening: the drinks so far and the portions, run minute by minute
// as the chart runs them.
struct PrawdziwyWieczor
{
    const PytanieOIlosc *p = nullptr;

    Krzywa operator()(const std::vector<ZapisNapoju> &porcje) const
    {
        std::vector<ZapisNapoju> wszystkie = p->wypite;
        wszystkie.insert(wszystkie.end(), porcje.begin(), porcje.end());
        return krzywa_stezenia(wszystkie.data(), int(wszystkie.size()), parametry_proby(p->cialo, wszystkie));
    }
};

std::vector<ZapisNapoju> piwa(int ile, int od)
{
    std::vector<ZapisNapoju> wynik;
    for (int i = 0; i < ile; ++i)
        wynik.push_back({500, 5.0f, float(od + 40 * i), 45.0f, 30});
    return wynik;
}

Krzywa krzywa(float poczatek, std::vector<float> stezenie, bool przerwana = false)
{
    Krzywa k;
    k.poczatek = poczatek;
    k.stezenie = std::move(stezenie);
    k.przerwana = przerwana;
    return k;
}

}  // namespace

Q_DECLARE_METATYPE(PytanieOIlosc)
Q_DECLARE_METATYPE(Krzywa)
Q_DECLARE_METATYPE(Przeszkoda)

class TestCelJazdy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cel_na_krzywej_data();
    void cel_na_krzywej();
    void reczne_wieczory_data();
    void reczne_wieczory();
    void prawdziwe_wieczory_data();
    void prawdziwe_wieczory();
    void zdania_data();
    void zdania();
    void klucze_celu();
    void sledzone_szukanie_data();
    void sledzone_szukanie();
};

// A locale with a decimal comma: the texts keep the point whatever it is.
void TestCelJazdy::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestCelJazdy::cel_na_krzywej_data()
{
    QTest::addColumn<Krzywa>("k");
    QTest::addColumn<int>("cel");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("jazda");
    QTest::addColumn<bool>("trzezwosc");

    const Krzywa opada = krzywa(100, {0.75f, 0.5f, 0.25f, 0});
    QTest::newRow("na limicie to powyzej") << opada << 101 << 0.5 << false << false;
    QTest::newRow("od pierwszej minuty ponizej") << opada << 102 << 0.5 << true << false;
    QTest::newRow("przed przebiegiem wszystko powyzej") << opada << 50 << 0.5 << false << false;
    // The sober aim: sober before the target minute, as it always judged it.
    QTest::newRow("trzezwy o minute za pozno") << opada << 103 << 0.5 << true << false;
    QTest::newRow("trzezwy w czasie") << opada << 104 << 0.5 << true << true;
    QTest::newRow("limit 0 jak trzezwosc") << opada << 103 << 0.0 << false << false;
    QTest::newRow("limit 0 w czasie") << opada << 104 << 0.0 << true << true;
    QTest::newRow("znow powyzej po celu")
        << krzywa(100, {0.25f, 0.75f, 0.25f, 0}) << 100 << 0.5 << false << false;
    QTest::newRow("nigdy powyzej, cel przed przebiegiem")
        << krzywa(500, {0.25f, 0}) << 10 << 0.5 << true << false;
    QTest::newRow("przerwana ponizej limitu")
        << krzywa(100, {0.75f, 0.25f}, true) << 200 << 0.5 << false << false;
}

void TestCelJazdy::cel_na_krzywej()
{
    QFETCH(Krzywa, k);
    QFETCH(int, cel);
    QFETCH(double, limit);
    QFETCH(bool, jazda);
    QFETCH(bool, trzezwosc);
    QCOMPARE(cel_osiagniety(k, CelPicia::jazda, cel, limit), jazda);
    QCOMPARE(cel_osiagniety(k, CelPicia::trzezwosc, cel, limit), trzezwosc);
}

void TestCelJazdy::reczne_wieczory_data()
{
    QTest::addColumn<PytanieOIlosc>("p");
    QTest::addColumn<double>("podstawa");
    QTest::addColumn<double>("na_ml");
    QTest::addColumn<double>("limit");
    QTest::addColumn<Przeszkoda>("przeszkoda");

    const int start = 21 * godz;
    // 150 ml portions, each 0.3 per mille on top; 0.12 per mille an hour.
    QTest::newRow("limit o 07:00") << pytanie(150, 12, 45, start, dzien + 7 * godz, 4) << 0.0 << 0.002 << 0.2
                                   << Przeszkoda::czas;
    QTest::newRow("wyzszy limit") << pytanie(150, 12, 45, start, dzien + 7 * godz, 4) << 0.0 << 0.002 << 0.5
                                  << Przeszkoda::czas;
    // Four and three quarters.
    QTest::newRow("cwiartka na koniec")
        << pytanie(150, 12, 45, start, dzien + 8 * godz + 15, 4) << 0.0 << 0.002 << 0.2 << Przeszkoda::czas;
    QTest::newRow("limit 0") << pytanie(150, 12, 45, start, dzien + 7 * godz, 4) << 0.0 << 0.002 << 0.0
                             << Przeszkoda::czas;
    QTest::newRow("zagrozenie zycia przed czasem")
        << pytanie(150, 12, 45, start, 3 * dzien, 1.0) << 0.0 << 0.002 << 0.2 << Przeszkoda::zagrozenie;
    QTest::newRow("juz za duzo") << pytanie(150, 12, 45, start, start + 2 * godz, 4) << 0.5 << 0.002 << 0.2
                                 << Przeszkoda::czas;
    PytanieOIlosc pelna = pytanie(20, 40, 1, start, 3 * dzien, 4);
    pelna.wypite = std::vector<ZapisNapoju>(96, ZapisNapoju{1, 1.0f, float(start), 45.0f, 1});
    QTest::newRow("limit listy") << pelna << 0.0 << 0.0001 << 0.2 << Przeszkoda::brak;
}

void TestCelJazdy::reczne_wieczory()
{
    QFETCH(PytanieOIlosc, p);
    QFETCH(double, podstawa);
    QFETCH(double, na_ml);
    QFETCH(double, limit);
    QFETCH(Przeszkoda, przeszkoda);

    RecznyWieczor wieczor;
    wieczor.start = p.start;
    wieczor.podstawa = podstawa;
    wieczor.na_ml = na_ml;

    const OdpowiedzOIlosc jazda = ile_mozna_wypic_do_celu(p, CelPicia::jazda, limit, wieczor);
    const OdpowiedzOIlosc trzezwosc = ile_mozna_wypic_do_celu(p, CelPicia::trzezwosc, limit, wieczor);
    const int n = 4 * jazda.cale + jazda.cwiartki;
    QVERIFY(jazda.cwiartki >= 0 && jazda.cwiartki <= 3);
    QCOMPARE(jazda.przeszkoda, przeszkoda);

    // The answer is the most that fits, and its portions are those tried.
    QCOMPARE(n, najwiecej_cwiartek(p, limit, wieczor));
    QCOMPARE(ml_porcji(jazda.porcje), ml_porcji(porcje_proby(p, n)));
    // With nothing allowed, the evening as it is may not fit either.
    if (n > 0)
        QVERIFY(mozna_prowadzic(wieczor(jazda.porcje), p.cel, limit, p.smiertelne));
    // One quarter more fails, or the list has no room for it.
    if (jazda.limit)
        QCOMPARE(int(p.wypite.size()) + jazda.cale, maks_napojow);
    else
        QVERIFY(!mozna_prowadzic(wieczor(porcje_proby(p, n + 1)), p.cel, limit, p.smiertelne));

    // Being able to drive never allows less than being sober.
    QVERIFY(n >= 4 * trzezwosc.cale + trzezwosc.cwiartki);
    if (!(limit > 0)) {
        QCOMPARE(jazda.cale, trzezwosc.cale);
        QCOMPARE(jazda.cwiartki, trzezwosc.cwiartki);
        QCOMPARE(jazda.przeszkoda, trzezwosc.przeszkoda);
    }
}

void TestCelJazdy::prawdziwe_wieczory_data()
{
    QTest::addColumn<PytanieOIlosc>("p");

    PytanieOIlosc po_piwach = pytanie(330, 5, 30, 23 * godz, dzien + 8 * godz, 4);
    po_piwach.wypite = piwa(3, 20 * godz);
    QTest::newRow("piwa, rano do pracy") << po_piwach;
    QTest::newRow("wodka z przerwami") << pytanie(40, 40, 1, 22 * godz, dzien + 9 * godz, 4);
    QTest::newRow("dlugie picie przez polnoc") << pytanie(500, 5.6f, 90, 23 * godz, 2 * dzien, 4);
    QTest::newRow("zagrozenie zycia") << pytanie(500, 40, 30, 20 * godz, 5 * dzien, 2.0);
    PytanieOIlosc za_wczesnie = po_piwach;
    za_wczesnie.cel = 24 * godz;
    QTest::newRow("nic juz nie wolno") << za_wczesnie;
    PytanieOIlosc pelna = pytanie(10, 1, 1, 20 * godz, 3 * dzien, 4);
    pelna.wypite = std::vector<ZapisNapoju>(97, ZapisNapoju{10, 1.0f, float(19 * godz), 45.0f, 1});
    QTest::newRow("limit listy") << pelna;
}

void TestCelJazdy::prawdziwe_wieczory()
{
    QFETCH(PytanieOIlosc, p);
    PrawdziwyWieczor wieczor;
    wieczor.p = &p;

    const OdpowiedzOIlosc dotad = ile_mozna_wypic(p);
    auto takie_same = [](const OdpowiedzOIlosc &a, const OdpowiedzOIlosc &b) {
        return a.cale == b.cale && a.cwiartki == b.cwiartki && a.limit == b.limit &&
               a.przeszkoda == b.przeszkoda && a.porcje == b.porcje;
    };
    // The sober aim over the evening's curves answers as it always did, and
    // so does the driving aim with no alcohol permitted.
    QVERIFY(takie_same(ile_mozna_wypic_do_celu(p, CelPicia::trzezwosc, 0.2, wieczor), dotad));
    QVERIFY(takie_same(ile_mozna_wypic_do_celu(p, CelPicia::jazda, 0.0, wieczor), dotad));

    for (double limit : {0.2, 0.5}) {
        const OdpowiedzOIlosc jazda = ile_mozna_wypic_do_celu(p, CelPicia::jazda, limit, wieczor);
        const int n = 4 * jazda.cale + jazda.cwiartki;
        QVERIFY(n >= 4 * dotad.cale + dotad.cwiartki);
        if (n > 0)
            QVERIFY(mozna_prowadzic(wieczor(jazda.porcje), p.cel, limit, p.smiertelne));
        if (!jazda.limit)
            QVERIFY(!mozna_prowadzic(wieczor(porcje_proby(p, n + 1)), p.cel, limit, p.smiertelne));
    }
    // The search keeps nothing from one question to the next.
    QVERIFY(takie_same(ile_mozna_wypic(p), dotad));
}

void TestCelJazdy::zdania_data()
{
    QTest::addColumn<int>("cale");
    QTest::addColumn<int>("cwiartki");
    QTest::addColumn<bool>("zagrozenie");
    QTest::addColumn<bool>("po_czasie");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("zdanie");

    const QString szacunek = QStringLiteral(" <i>To szacunek, a nie pozwolenie na jazdę.</i>");
    QTest::newRow("porcje") << 2 << 1 << false << false << 0.2
                            << QStringLiteral(
                                   "Uwzględniono 3 napoje z listy. Aby móc prowadzić od podanego "
                                   "czasu (poniżej limitu 0.2 ‰), możesz wypić 2 i 1/4 porcji "
                                   "po 150 ml, czyli w sumie 337.5 ml o zawartości alkoholu 12 %.") +
                                   szacunek;
    QTest::newRow("nic") << 0 << 0 << false << false << 0.5
                         << QStringLiteral("Uwzględniono 3 napoje z listy. Nie możesz już nic wypić, jeśli "
                                           "chcesz móc prowadzić od podanego czasu (poniżej limitu 0.5 ‰).") +
                                szacunek;
    QTest::newRow("limit 0") << 1 << 0 << false << false << 0.0
                             << QStringLiteral("Uwzględniono 3 napoje z listy. Aby móc prowadzić od podanego "
                                               "czasu (przy limicie 0 ‰ trzeba do niego wytrzeźwieć), możesz "
                                               "wypić 1 porcję po 150 ml, czyli w sumie 150 ml o zawartości "
                                               "alkoholu 12 %.") +
                                    szacunek;
    QTest::newRow("zagrozenie i czas")
        << 0 << 0 << true << true << 0.2
        << QStringLiteral("Uwzględniono 3 napoje z listy. Nie możesz już nic wypić, jeśli chcesz móc "
                          "prowadzić od podanego czasu (poniżej limitu 0.2 ‰). <font color=red><b>Już ćwierć "
                          "porcji nie pozwoliłaby zejść poniżej limitu do podanego czasu i podniosłaby "
                          "stężenie alkoholu we krwi do poziomu zagrażającego życiu: 4 ‰.</b></font>") +
               szacunek;
    QTest::newRow("zagrozenie przy limicie 0")
        << 3 << 0 << true << true << 0.0
        << QStringLiteral(
               "Uwzględniono 3 napoje z listy. Aby móc prowadzić od podanego czasu (przy limicie "
               "0 ‰ trzeba do niego wytrzeźwieć), możesz wypić 3 porcje po 150 ml, czyli w sumie 450 "
               "ml o zawartości alkoholu 12 %. <font color=red><b>Wypicie większej ilości nie "
               "pozwoliłoby wytrzeźwieć do podanego czasu i podniosłoby stężenie alkoholu we "
               "krwi do poziomu zagrażającego życiu: 4 ‰.</b></font>") +
               szacunek;
}

void TestCelJazdy::zdania()
{
    QFETCH(int, cale);
    QFETCH(int, cwiartki);
    QFETCH(bool, zagrozenie);
    QFETCH(bool, po_czasie);
    QFETCH(double, limit);
    QFETCH(QString, zdanie);
    Odpowiedz o;
    o.cale = cale;
    o.cwiartki = cwiartki;
    o.objetosc = 150;
    o.zawartosc = 12;
    o.zagrozenie_zycia = zagrozenie;
    o.po_czasie = po_czasie;
    o.smiertelne = 4;
    o.uwzglednione = 3;
    QCOMPARE(zdanie_odpowiedzi_do_jazdy(o, limit), zdanie);
}

void TestCelJazdy::klucze_celu()
{
    for (CelPicia cel : {CelPicia::trzezwosc, CelPicia::jazda})
        QVERIFY(cel_z_klucza(klucz_celu(cel)) == cel);
    QVERIFY(klucz_celu(CelPicia::trzezwosc) != klucz_celu(CelPicia::jazda));
    QVERIFY(!cel_z_klucza(QStringLiteral("Jazda")));
    QCOMPARE(nazwa_celu(CelPicia::trzezwosc, true), QStringLiteral("Chcę być trzeźwa"));
}

void TestCelJazdy::sledzone_szukanie_data()
{
    QTest::addColumn<int>("przerwij_po");  // trials run before the stop; -1: never stopped
    QTest::newRow("bez przerwania") << -1;
    QTest::newRow("przed pierwsza proba") << 0;
    QTest::newRow("wsrod calych porcji") << 2;
    // Four whole portions fit and the fifth does not: the stop asked for in
    // the fifth trial comes before the first quarter's.
    QTest::newRow("przed cwiartkami") << 5;
}

// The search followed from another thread: it counts every trial it runs,
// a stop asked for before the next one gives no answer, and one never asked
// for gives the answer of the search on its own.
void TestCelJazdy::sledzone_szukanie()
{
    QFETCH(int, przerwij_po);
    const PytanieOIlosc p = pytanie(150, 12, 45, 21 * godz, dzien + 8 * godz + 15, 4);
    RecznyWieczor wieczor;
    wieczor.na_ml = 0.002;
    const OdpowiedzOIlosc sama = ile_mozna_wypic_do_celu(p, CelPicia::jazda, 0.2, wieczor);
    QCOMPARE(sama.cale, 4);
    QCOMPARE(sama.cwiartki, 3);

    SledzenieSzukania sledzenie;
    sledzenie.przerwij = przerwij_po == 0;
    int proby = 0;
    const PrzebiegProby przebieg = [&](const std::vector<ZapisNapoju> &porcje) {
        if (++proby == przerwij_po)
            sledzenie.przerwij = true;
        return wieczor(porcje);
    };
    const std::optional<OdpowiedzOIlosc> odpowiedz =
        ile_mozna_wypic_do_celu(p, CelPicia::jazda, 0.2, przebieg, sledzenie);
    QCOMPARE(sledzenie.proby.load(), proby);
    if (przerwij_po >= 0) {
        QVERIFY(!odpowiedz);
        QCOMPARE(proby, przerwij_po);
        return;
    }
    QVERIFY(odpowiedz);
    QCOMPARE(odpowiedz->cale, sama.cale);
    QCOMPARE(odpowiedz->cwiartki, sama.cwiartki);
    QVERIFY(odpowiedz->porcje == sama.porcje);
    // Five whole trials, the fifth failing, then three quarters on top.
    QCOMPARE(proby, 6);
}

QTEST_APPLESS_MAIN(TestCelJazdy)
#include "tst_cel_jazdy.moc"
