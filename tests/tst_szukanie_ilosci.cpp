// The drinking allowance's search in the model library, without a form: the
// answer fits and neither one more whole portion nor the next quarter does,
// judged by runs of lists built here; the portions follow the drinks so far
// from the start given, with the pause after small glasses; the same question
// asked again gets the same answer.

#include <QTest>

#include <vector>

#include "model/cofanie.h"
#include "model/ile_mozna_wypic.h"
#include "model/napoj.h"
#include "model/pola_czasu.h"
#include "model/symulacja.h"
#include "pytanie_testowe.h"

namespace {

constexpr int godz = 60;
constexpr int dzien = 24 * 60;

std::vector<ZapisNapoju> wina(int ile, int od)
{
    std::vector<ZapisNapoju> wynik;
    for (int i = 0; i < ile; ++i)
        wynik.push_back({100, 12.0f, float(od + 30 * i), 45.0f, 20});
    return wynik;
}

// One run of the drinks so far and the given portions, judged as the
// allowance judges a trial.
OcenaProby proba(const PytanieOIlosc &p, const std::vector<int> &objetosci)
{
    std::vector<ZapisNapoju> lista = p.wypite;
    const int krok = p.dl_picia + (p.objetosc <= 50 ? p.przerwa : 0);
    int start = p.start;
    for (int ml : objetosci) {
        lista.push_back({ml, p.zawartosc, float(start), p.czas_wchlaniania, p.dl_picia});
        start = std::min(start + krok, ostatnia_minuta_pol);
    }
    ParametrySymulacji parametry = p.cialo;
    parametry.poczatek = lista.empty() ? 0 : lista.front().poczatek;
    parametry.koniec = 0;
    for (const ZapisNapoju &r : lista) {
        parametry.poczatek = std::min(parametry.poczatek, r.poczatek);
        parametry.koniec = std::max(parametry.koniec, r.poczatek + r.dl_picia + r.czas_wchlaniania);
    }
    parametry.granica = granica_symulacji(parametry.koniec);
    const WynikSymulacji wynik = symuluj_napoje(lista.data(), int(lista.size()), parametry);
    return ocen_probe(wynik.czas, p.cel, wynik.szczyt, p.smiertelne);
}

std::vector<int> porcje(const PytanieOIlosc &p, int cale, int cwiartki)
{
    std::vector<int> wynik(std::size_t(cale), p.objetosc);
    if (cwiartki > 0)
        wynik.push_back(int(p.objetosc * cwiartki * 0.25));
    return wynik;
}

}  // namespace

Q_DECLARE_METATYPE(PytanieOIlosc)
Q_DECLARE_METATYPE(Przeszkoda)
Q_DECLARE_METATYPE(std::vector<ZapisNapoju>)

class TestSzukanieIlosci : public QObject
{
    Q_OBJECT

private slots:
    void ocena_data();
    void ocena();
    void start_nastepnej_data();
    void start_nastepnej();
    void odpowiedz_data();
    void odpowiedz();
    void sledzone_szukanie_data();
    void sledzone_szukanie();
    void wypite_zmniejszaja_odpowiedz();
    void same_wypite_data();
    void same_wypite();
    void proponowany_cel_data();
    void proponowany_cel();
};

void TestSzukanieIlosci::ocena_data()
{
    QTest::addColumn<float>("koniec");
    QTest::addColumn<float>("szczyt");
    QTest::addColumn<double>("smiertelne");
    QTest::addColumn<Przeszkoda>("przeszkoda");
    // Sober by minute 600.
    QTest::newRow("w czasie, ponizej") << 600.9f << 3.99f << 4.0 << Przeszkoda::brak;
    QTest::newRow("po czasie") << 601.0f << 3.0f << 4.0 << Przeszkoda::czas;
    QTest::newRow("na progu") << 500.0f << 4.0f << 4.0 << Przeszkoda::zagrozenie;
    QTest::newRow("po czasie i na progu") << 700.0f << 4.5f << 4.0 << Przeszkoda::czas_i_zagrozenie;
    QTest::newRow("bez alkoholu przy progu 0") << 500.0f << 0.0f << 0.0 << Przeszkoda::brak;
    QTest::newRow("odrobina przy progu 0") << 500.0f << 0.001f << 0.0 << Przeszkoda::zagrozenie;
    QTest::newRow("bez alkoholu po czasie przy progu 0") << 900.0f << 0.0f << 0.0 << Przeszkoda::czas;
}

void TestSzukanieIlosci::ocena()
{
    QFETCH(float, koniec);
    QFETCH(float, szczyt);
    QFETCH(double, smiertelne);
    QFETCH(Przeszkoda, przeszkoda);
    const OcenaProby o = ocen_probe(koniec, 600, szczyt, smiertelne);
    QCOMPARE(o.przeszkoda(), przeszkoda);
    QCOMPARE(o.pasuje(), przeszkoda == Przeszkoda::brak);
    QCOMPARE(o.tylko_zagrozenie(), przeszkoda == Przeszkoda::zagrozenie);
}

void TestSzukanieIlosci::start_nastepnej_data()
{
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<int>("dl_picia");
    QTest::addColumn<int>("objetosc");
    QTest::addColumn<int>("nastepny");
    // With a pause of 10 minutes after a glass.
    QTest::newRow("piwo") << 0 << 45 << 500 << 45;
    QTest::newRow("kieliszek 50 ml") << 0 << 1 << 50 << 11;
    QTest::newRow("51 ml bez przerwy") << 0 << 1 << 51 << 1;
    QTest::newRow("przez polnoc") << dzien - 5 << 20 << 330 << dzien + 15;
    QTest::newRow("ostatnia minuta pol") << ostatnia_minuta_pol - 10 << 45 << 500 << ostatnia_minuta_pol;
}

void TestSzukanieIlosci::start_nastepnej()
{
    QFETCH(int, poczatek);
    QFETCH(int, dl_picia);
    QFETCH(int, objetosc);
    QFETCH(int, nastepny);
    QCOMPARE(start_nastepnej_porcji(poczatek, dl_picia, objetosc, 10), nastepny);
}

void TestSzukanieIlosci::odpowiedz_data()
{
    QTest::addColumn<PytanieOIlosc>("p");
    QTest::addColumn<bool>("limit");
    // What the next larger trial runs into, where the case decides it;
    // brak for any.
    QTest::addColumn<Przeszkoda>("przeszkoda");

    QTest::newRow("piwo, pusty wieczor") << pytanie(330, 5.6f, 20, 0, 6 * godz) << false << Przeszkoda::brak;
    QTest::newRow("kieliszki z przerwa")
        << pytanie(50, 40.0f, 1, 18 * godz, dzien + 8 * godz) << false << Przeszkoda::brak;
    QTest::newRow("51 ml bez przerwy")
        << pytanie(51, 40.0f, 1, 18 * godz, dzien + 8 * godz) << false << Przeszkoda::brak;
    PytanieOIlosc po_winach = pytanie(25, 40.0f, 1, 20 * godz + 50, dzien + 8 * godz);
    po_winach.wypite = wina(4, 19 * godz);
    QTest::newRow("kieliszki po winach") << po_winach << false << Przeszkoda::brak;
    // The wines alone keep the drinker from being sober in time.
    PytanieOIlosc za_duzo = pytanie(25, 40.0f, 1, 20 * godz + 50, 23 * godz);
    za_duzo.wypite = wina(4, 19 * godz);
    QTest::newRow("wina juz za duzo") << za_duzo << false << Przeszkoda::czas;
    // No alcohol is not life-threatening at a level of 0: time alone ends it.
    PytanieOIlosc sok = pytanie(500, 0, 45, 0, 4 * godz);
    sok.smiertelne = 0;
    QTest::newRow("bez alkoholu przy progu 0") << sok << false << Przeszkoda::czas;
    PytanieOIlosc prog = pytanie(500, 40.0f, 45, 20 * godz, 4 * dzien);
    prog.smiertelne = 0.5;
    QTest::newRow("tylko zagrozenie") << prog << false << Przeszkoda::zagrozenie;
    PytanieOIlosc oba = prog;
    oba.cel = dzien;
    QTest::newRow("zagrozenie i czas") << oba << false << Przeszkoda::czas_i_zagrozenie;
    // Glasses of 40 % from 20:00 until the level stops them, then the time
    // would have allowed more.
    PytanieOIlosc wodka = pytanie(25, 40.0f, 1, 20 * godz, 3 * dzien + 8 * godz);
    QTest::newRow("kieliszki do poziomu zagrozenia") << wodka << false << Przeszkoda::zagrozenie;
    // The list's limit: sips of nothing, with and without drinks before.
    PytanieOIlosc lyki = pytanie(1, 0, 1, 12 * godz, 22 * godz);
    lyki.przerwa = 1;
    QTest::newRow("limit") << lyki << true << Przeszkoda::brak;
    PytanieOIlosc po_90 = lyki;
    for (int i = 0; i < 90; ++i)
        po_90.wypite.push_back({1, 0.0f, float(11 * godz + i), 30.0f, 1});
    QTest::newRow("limit po 90 napojach") << po_90 << true << Przeszkoda::brak;
    PytanieOIlosc pelna = lyki;
    pelna.wypite = std::vector<ZapisNapoju>(maks_napojow, ZapisNapoju{1, 0.0f, float(11 * godz), 30.0f, 1});
    QTest::newRow("pelna lista") << pelna << true << Przeszkoda::brak;
    // Portions that would start beyond the fields' last minute start there.
    PytanieOIlosc koniec = pytanie(330, 5.6f, 30, ostatnia_minuta_pol - 60, ostatnia_minuta_pol + 6 * godz);
    QTest::newRow("ostatnia minuta pol") << koniec << false << Przeszkoda::czas;
}

void TestSzukanieIlosci::odpowiedz()
{
    QFETCH(PytanieOIlosc, p);
    QFETCH(bool, limit);
    QFETCH(Przeszkoda, przeszkoda);

    const OdpowiedzOIlosc o = ile_mozna_wypic(p);
    // The search keeps nothing from one question to the next.
    QVERIFY(ile_mozna_wypic(p).porcje == o.porcje);

    QCOMPARE(o.limit, limit);
    QVERIFY(o.cwiartki >= 0 && o.cwiartki <= 3);
    QVERIFY(o.cale >= 0);
    if (limit) {
        QCOMPARE(o.cale + int(p.wypite.size()), maks_napojow);
        QCOMPARE(o.cwiartki, 0);
        QCOMPARE(o.przeszkoda, Przeszkoda::brak);
    }

    // The portions: the whole ones, then the quarter, one after another from
    // the start, a drinking time and after small glasses the pause apart.
    const std::vector<int> objetosci = porcje(p, o.cale, o.cwiartki);
    QCOMPARE(o.porcje.size(), objetosci.size());
    int start = p.start;
    for (std::size_t i = 0; i < o.porcje.size(); ++i) {
        const ZapisNapoju &n = o.porcje[i];
        QCOMPARE(n.ilosc, objetosci[i]);
        QCOMPARE(n.poczatek, float(start));
        QCOMPARE(n.zawartosc, p.zawartosc);
        QCOMPARE(n.czas_wchlaniania, p.czas_wchlaniania);
        QCOMPARE(n.dl_picia, p.dl_picia);
        start = std::min(start + p.dl_picia + (p.objetosc <= 50 ? p.przerwa : 0), ostatnia_minuta_pol);
    }

    // The answer fits; one more whole portion and the next quarter do not,
    // and what stops the next quarter is what the answer names.
    if (!objetosci.empty())
        QVERIFY2(proba(p, objetosci).pasuje(), "the answer does not fit");
    if (!limit) {
        const OcenaProby cala = proba(p, porcje(p, o.cale + 1, 0));
        QVERIFY2(!cala.pasuje(), "one more whole portion fits");
        const OcenaProby nastepna = o.cwiartki == 3 ? cala : proba(p, porcje(p, o.cale, o.cwiartki + 1));
        QVERIFY2(!nastepna.pasuje(), "one more quarter fits");
        QCOMPARE(o.przeszkoda, nastepna.przeszkoda());
        if (przeszkoda != Przeszkoda::brak)
            QCOMPARE(o.przeszkoda, przeszkoda);
    }
}

void TestSzukanieIlosci::sledzone_szukanie_data()
{
    odpowiedz_data();
}

// Followed from another thread, the search gives the same answer and counts
// a trial for every whole portion and the one that failed; asked to stop
// before it starts, it runs no trial and gives none.
void TestSzukanieIlosci::sledzone_szukanie()
{
    QFETCH(PytanieOIlosc, p);
    const OdpowiedzOIlosc o = ile_mozna_wypic(p);

    SledzenieSzukania sledzenie;
    const std::optional<OdpowiedzOIlosc> sledzona = ile_mozna_wypic(p, sledzenie);
    QVERIFY(sledzona.has_value());
    QCOMPARE(sledzona->cale, o.cale);
    QCOMPARE(sledzona->cwiartki, o.cwiartki);
    QCOMPARE(sledzona->limit, o.limit);
    QCOMPARE(sledzona->przeszkoda, o.przeszkoda);
    QVERIFY(sledzona->porcje == o.porcje);
    QCOMPARE(sledzona->same_wypite.has_value(), o.same_wypite.has_value());
    QVERIFY(sledzenie.proby >= o.cale + (o.limit ? 0 : 1));

    SledzenieSzukania zatrzymane;
    zatrzymane.przerwij = true;
    QVERIFY(!ile_mozna_wypic(p, zatrzymane).has_value());
    QCOMPARE(zatrzymane.proby.load(), 0);
}

void TestSzukanieIlosci::wypite_zmniejszaja_odpowiedz()
{
    PytanieOIlosc p = pytanie(25, 40.0f, 1, 20 * godz + 50, dzien + 8 * godz);
    const OdpowiedzOIlosc bez = ile_mozna_wypic(p);
    const int bez_win = bez.cale * 4 + bez.cwiartki;
    QVERIFY(bez_win > 0);
    // Each glass of wine more never leaves more room; a wine drunk long
    // enough before may be gone by the first portion, four are not.
    int poprzednio = bez_win;
    for (int ile = 1; ile <= 4; ++ile) {
        p.wypite = wina(ile, 19 * godz);
        const OdpowiedzOIlosc z = ile_mozna_wypic(p);
        const int teraz = z.cale * 4 + z.cwiartki;
        QVERIFY2(teraz <= poprzednio,
                 qPrintable(
                     QStringLiteral("%1 wines: %2 quarters, before %3").arg(ile).arg(teraz).arg(poprzednio)));
        poprzednio = teraz;
    }
    QVERIFY2(poprzednio < bez_win, qPrintable(QStringLiteral("%1 < %2").arg(poprzednio).arg(bez_win)));
}

void TestSzukanieIlosci::same_wypite_data()
{
    QTest::addColumn<std::vector<ZapisNapoju>>("wypite");
    QTest::addColumn<int>("cel");
    QTest::addColumn<bool>("ocenione");  // nothing fits, and drinks were there to judge
    QTest::addColumn<bool>("w_czasie");
    QTest::addColumn<bool>("bezpieczna");

    // A litre of vodka in an hour: far above 4 per mille on its own, gone
    // after some 54 hours.
    const std::vector<ZapisNapoju> litr{{1000, 40, float(18 * godz), 45, 60}};
    QTest::newRow("własne zagrażają życiu") << litr << 3 * dzien + 12 * godz << true << true << false;
    QTest::newRow("własne zagrażają i za późno") << litr << 22 * godz << true << false << false;
    // Four glasses of wine, not gone by midnight, well below the level.
    QTest::newRow("własne za późno") << wina(4, 18 * godz) << 24 * godz - 1 << true << false << true;
    // The evening alone is gone in time: only the portion does not fit.
    QTest::newRow("własne mieszczą się") << wina(1, 18 * godz) << 21 * godz + 30 << true << true << true;
    QTest::newRow("bez własnych") << std::vector<ZapisNapoju>{} << 19 * godz << false << false << false;
}

// When nothing fits, the drinks so far are judged alone, so the answer can
// name them as the obstacle; a single portion of 500 ml of vodka never fits.
void TestSzukanieIlosci::same_wypite()
{
    QFETCH(std::vector<ZapisNapoju>, wypite);
    QFETCH(int, cel);
    QFETCH(bool, ocenione);
    QFETCH(bool, w_czasie);
    QFETCH(bool, bezpieczna);

    PytanieOIlosc p = pytanie(500, 40, 20, 21 * godz, cel);
    p.wypite = wypite;
    const OdpowiedzOIlosc o = ile_mozna_wypic(p);
    QCOMPARE(o.cale, 0);
    QCOMPARE(o.cwiartki, 0);
    QCOMPARE(o.same_wypite.has_value(), ocenione);
    if (ocenione) {
        // The same judgement as a run of those drinks alone.
        PytanieOIlosc same = p;
        const OcenaProby wlasna = proba(same, {});
        QCOMPARE(o.same_wypite->w_czasie, w_czasie);
        QCOMPARE(o.same_wypite->bezpieczna, bezpieczna);
        QCOMPARE(wlasna.w_czasie, w_czasie);
        QCOMPARE(wlasna.bezpieczna, bezpieczna);
    }
}

void TestSzukanieIlosci::proponowany_cel_data()
{
    QTest::addColumn<int>("ostatni");
    QTest::addColumn<int>("cel");
    QTest::addColumn<int>("proponowany");

    QTest::newRow("cel jeszcze przed nami") << 22 * godz << 23 * godz << 23 * godz;
    QTest::newRow("cel minutę po napoju") << 22 * godz << 22 * godz + 1 << 22 * godz + 1;
    QTest::newRow("cel równy napojowi") << 22 * godz << 22 * godz << dzien + 8 * godz;
    QTest::newRow("cel za nami, wieczór") << 23 * godz + 30 << 23 * godz << dzien + 8 * godz;
    QTest::newRow("cel za nami, po północy") << dzien + 2 * godz << 23 * godz << dzien + 8 * godz;
    QTest::newRow("napój o 8:00") << dzien + 8 * godz << 0 << 2 * dzien + 8 * godz;
    QTest::newRow("ostatni dzień pól") << 98 * dzien + 10 * godz << 0 << ostatnia_minuta_pol;
}

// A new evening's sober-by time: the one it has while still ahead of the
// last drink, else the first 8:00 after it.
void TestSzukanieIlosci::proponowany_cel()
{
    QFETCH(int, ostatni);
    QFETCH(int, cel);
    QFETCH(int, proponowany);
    QCOMPARE(::proponowany_cel(ostatni, cel), proponowany);
}

QTEST_APPLESS_MAIN(TestSzukanieIlosci)
#include "tst_szukanie_ilosci.moc"
