// The table of countries' limits: its values against a copy taken from the
// laws, the rule that no limit is looser than the law, and the texts that
// say whose limit it is.

#include <QtTest>

#include "model/presety.h"

namespace {

// Hands out a pointer into limity_krajow itself, not a copy, because wartosci_z_kopii subtracts
// the start of the table from it to get the position. The match is on the whole name. An unknown
// name gives nullptr, so callers check the result before they read from it.
const Kraj *kraj_o_nazwie(const QString &nazwa)
{
    for (const Kraj &kraj : limity_krajow)
        if (kraj.nazwa == nazwa)
            return &kraj;
    return nullptr;
}

// The most each law allows, per mille, for every driver, a novice and a
// professional: a limit of the table above one of these would tell a driver
// to drive where the law forbids it.
struct Prawo
{
    // UTF-8 bytes, turned into a QString by the test before the lookup. It has to equal the name
    // in limity_krajow letter for letter, or the country counts as not found.
    const char *nazwa;
    float zwykly, poczatkujacy, zawodowy;
};
// Rows are found by name, so their order here is free. These are upper bounds, not the expected
// values: Czarnogóra has 0.3 for novices here while the table is expected to hold 0.0, and that
// passes.
constexpr Prawo prawo[] = {
    {"Albania", 0.1f, 0.1f, 0.1f},
    {"Andora", 0.5f, 0.5f, 0.2f},
    {"Austria", 0.5f, 0.1f, 0.1f},
    {"Belgia", 0.5f, 0.5f, 0.2f},
    {"Białoruś", 0.3f, 0.3f, 0.3f},
    {"Bośnia i Hercegowina", 0.3f, 0.0f, 0.0f},
    {"Bułgaria", 0.5f, 0.5f, 0.5f},
    {"Chorwacja", 0.5f, 0.0f, 0.0f},
    {"Czarnogóra", 0.3f, 0.3f, 0.3f},
    {"Czechy", 0.0f, 0.0f, 0.0f},
    {"Dania", 0.5f, 0.2f, 0.5f},
    {"Estonia", 0.2f, 0.2f, 0.2f},
    {"Finlandia", 0.5f, 0.5f, 0.5f},
    {"Francja", 0.5f, 0.2f, 0.2f},
    {"Grecja", 0.5f, 0.2f, 0.2f},
    {"Hiszpania", 0.5f, 0.3f, 0.3f},
    {"Holandia", 0.5f, 0.2f, 0.5f},
    {"Irlandia", 0.5f, 0.2f, 0.2f},
    {"Islandia", 0.2f, 0.2f, 0.2f},
    {"Litwa", 0.4f, 0.0f, 0.0f},
    {"Luksemburg", 0.5f, 0.2f, 0.2f},
    {"Łotwa", 0.5f, 0.2f, 0.2f},
    {"Macedonia Północna", 0.5f, 0.0f, 0.0f},
    {"Malta", 0.5f, 0.2f, 0.0f},
    {"Niemcy", 0.5f, 0.0f, 0.0f},
    {"Norwegia", 0.2f, 0.2f, 0.2f},
    {"Polska", 0.2f, 0.2f, 0.2f},
    {"Portugalia", 0.5f, 0.2f, 0.2f},
    {"Rosja", 0.3f, 0.3f, 0.3f},
    {"Rumunia", 0.0f, 0.0f, 0.0f},
    {"Serbia", 0.2f, 0.0f, 0.0f},
    {"Słowacja", 0.0f, 0.0f, 0.0f},
    {"Słowenia", 0.5f, 0.0f, 0.0f},
    {"Szkocja", 0.5f, 0.5f, 0.5f},
    {"Szwajcaria", 0.5f, 0.1f, 0.1f},
    {"Szwecja", 0.2f, 0.2f, 0.2f},
    {"Turcja", 0.5f, 0.5f, 0.0f},
    {"Węgry", 0.0f, 0.0f, 0.0f},
    {"Wielka Brytania (Anglia, Walia, Irlandia Płn.)", 0.8f, 0.8f, 0.8f},
    {"Włochy", 0.5f, 0.0f, 0.0f},
};

}  // namespace

// Holds no state, since the slots only read the constant table and the functions over it. QtTest
// pairs a slot with its "_data" partner by name and runs the slot once for each row, so the two
// have to be renamed together.
class TestLimityKrajow : public QObject
{
    Q_OBJECT

private slots:
    void wartosci_z_kopii_data();
    void wartosci_z_kopii();
    void nigdy_luzniej_niz_prawo();
    void tabela_spojna();
    void czyj_limit_data();
    void czyj_limit();
    void podpowiedzi_data();
    void podpowiedzi();
};

// A copy of the values for a few countries of each kind: those that were
// stricter than the law, those split from one entry, those renamed, and
// novices by age and by licence; "niepewne" lists the doubtful limits.
void TestLimityKrajow::wartosci_z_kopii_data()
{
    QTest::addColumn<QString>("nazwa");
    // The limits in the rows are double literals, and QtTest checks the type of each value against
    // its column. The columns are therefore double, and the test narrows them to float when it
    // compares.
    QTest::addColumn<double>("zwykly");
    QTest::addColumn<double>("poczatkujacy");
    QTest::addColumn<double>("zawodowy");
    QTest::addColumn<QString>("niepewne");  // z: standard, p: novice, s: professional
    // A part of the text is enough here, as the table may say more. An empty string is stricter:
    // it demands that the table has no text at all.
    QTest::addColumn<QString>("kto_poczatkujacy");

    QTest::newRow("Anglia: 0.8, była 0.0")
        << "Wielka Brytania (Anglia, Walia, Irlandia Płn.)" << 0.8 << 0.8 << 0.8 << ""
        << "";
    QTest::newRow("Szkocja z Wielkiej Brytanii") << "Szkocja" << 0.5 << 0.5 << 0.5 << ""
                                                 << "";
    QTest::newRow("Chorwacja: 0.5, młodzi 0.0") << "Chorwacja" << 0.5 << 0.0 << 0.0 << ""
                                                << "od 16 do 24 lat";
    QTest::newRow("Litwa: 0.4") << "Litwa" << 0.4 << 0.0 << 0.0 << ""
                                << "krócej niż 2 lata";
    QTest::newRow("Estonia: 0.2") << "Estonia" << 0.2 << 0.2 << 0.2 << ""
                                  << "";
    QTest::newRow("Białoruś: 0.3") << "Białoruś" << 0.3 << 0.3 << 0.3 << ""
                                   << "";
    QTest::newRow("Rosja: 0.3") << "Rosja" << 0.3 << 0.3 << 0.3 << ""
                                << "";
    QTest::newRow("Serbia z Jugosławii") << "Serbia" << 0.2 << 0.0 << 0.0 << ""
                                         << "do 21 lat";
    // Stricter than the 0.3 allowed by prawo for novices and professionals. The letters "ps" mark
    // these two as doubtful, and the missing "z" demands that the general 0.3 is not.
    QTest::newRow("Czarnogóra z Jugosławii, niepotwierdzona") << "Czarnogóra" << 0.3 << 0.0 << 0.0 << "ps"
                                                              << "niepotwierdzone";
    // The general limit is 0.1 here against 0.5 in prawo, and it is marked doubtful together with
    // the novice's; the professional's 0.0 has to count as certain.
    QTest::newRow("Macedonia Północna: surowsza z doniesień")
        << "Macedonia Północna" << 0.1 << 0.0 << 0.0 << "zp"
        << "definicja niejasna";
    QTest::newRow("Norwegia") << "Norwegia" << 0.2 << 0.2 << 0.2 << ""
                              << "";
    QTest::newRow("Niemcy: wiek lub okres próbny")
        << "Niemcy" << 0.5 << 0.0 << 0.0 << ""
        << "okres próbny (2 lata, może trwać do 4) lub wiek poniżej 21 lat";
    QTest::newRow("Włochy: wiek lub prawo jazdy")
        << "Włochy" << 0.5 << 0.0 << 0.0 << ""
        << "prawo jazdy B krócej niż 3 lata oraz wszyscy poniżej 21 lat";
    QTest::newRow("Austria: 0.1") << "Austria" << 0.5 << 0.1 << 0.1 << ""
                                  << "prawo jazdy na próbę";
    // Novices have a lower limit, but professionals keep the general 0.5, so this row shows that
    // the two special limits are independent of each other.
    QTest::newRow("Dania: staż, zawodowi bez zasady") << "Dania" << 0.5 << 0.2 << 0.5 << ""
                                                      << "krócej niż 3 lata";
    QTest::newRow("Holandia: 5 lat") << "Holandia" << 0.5 << 0.2 << 0.5 << ""
                                     << "przez 5 lat";
    // All three limits are 0.0 and doubtful, below the 0.1 of prawo. As no limit is lower than the
    // general one, no text about novices is expected.
    QTest::newRow("Albania: sprzeczne źródła") << "Albania" << 0.0 << 0.0 << 0.0 << "zps"
                                               << "";
    QTest::newRow("Polska") << "Polska" << 0.2 << 0.2 << 0.2 << ""
                            << "";
}

void TestLimityKrajow::wartosci_z_kopii()
{
    QFETCH(QString, nazwa);
    QFETCH(double, zwykly);
    QFETCH(double, poczatkujacy);
    QFETCH(double, zawodowy);
    QFETCH(QString, niepewne);
    QFETCH(QString, kto_poczatkujacy);

    const Kraj *kraj = kraj_o_nazwie(nazwa);
    // A failed QVERIFY2 returns from the slot, so the lines below never read through a null
    // pointer.
    QVERIFY2(kraj, qPrintable(nazwa));
    // The double from the row is narrowed first, so that both sides are floats: 0.2 as a double is
    // not the same number as 0.2f.
    QCOMPARE(kraj->limit, float(zwykly));
    QCOMPARE(kraj->limit_poczatkujacego, float(poczatkujacy));
    QCOMPARE(kraj->limit_zawodowego, float(zawodowy));
    // Each letter is checked both ways: present means the limit must be doubtful, absent means it
    // must not be. The order of the letters does not matter.
    QCOMPARE(limit_niepewny(*kraj, Kierowca::zwykly), niepewne.contains('z'));
    QCOMPARE(limit_niepewny(*kraj, Kierowca::poczatkujacy), niepewne.contains('p'));
    QCOMPARE(limit_niepewny(*kraj, Kierowca::zawodowy), niepewne.contains('s'));
    // The empty case needs a branch of its own, because contains() with an empty string is true
    // for every text and would prove nothing.
    if (kto_poczatkujacy.isEmpty())
        QVERIFY2(kraj->kto_poczatkujacy.isEmpty(), qPrintable(kraj->kto_poczatkujacy.toString()));
    else
        QVERIFY2(kraj->kto_poczatkujacy.contains(kto_poczatkujacy),
                 qPrintable(kraj->kto_poczatkujacy.toString()));
    // The position a settings file reaches it by gives back the same limits.
    const int pozycja = int(kraj - limity_krajow);
    // The expected value is wrapped in an optional because a limit of 0.0, as for a novice in
    // Niemcy, must stay distinct from nullopt, which stands for a position outside the table.
    QCOMPARE(limit_kraju(pozycja, Kierowca::poczatkujacy), std::optional<float>(float(poczatkujacy)));
    QCOMPARE(limit_kraju(pozycja, Kierowca::zawodowy), std::optional<float>(float(zawodowy)));
    // Without a driver the function has to answer with the general limit.
    QCOMPARE(limit_kraju(pozycja), std::optional<float>(float(zwykly)));
}

// Equal counts and a successful lookup of every name together tie the two lists one to one, as the
// names in prawo do not repeat. The one entry subtracted is "Własna wartość", which has no law. A
// new country therefore needs a row in prawo too.
void TestLimityKrajow::nigdy_luzniej_niz_prawo()
{
    // Every country of the list has its law here, and only they.
    QCOMPARE(int(std::size(prawo)), liczba_krajow - 1);
    for (const Prawo &p : prawo) {
        const Kraj *kraj = kraj_o_nazwie(QString::fromUtf8(p.nazwa));
        QVERIFY2(kraj, p.nazwa);
        // The test is "at most", not "equal", so a doubtful limit may be stricter than the law:
        // Macedonia Północna passes with 0.1 against 0.5.
        QVERIFY2(kraj->limit <= p.zwykly, p.nazwa);
        QVERIFY2(kraj->limit_poczatkujacego <= p.poczatkujacy, p.nazwa);
        QVERIFY2(kraj->limit_zawodowego <= p.zawodowy, p.nazwa);
    }
}

// Checks rules that hold between neighbouring entries and between the fields of one entry, without
// knowing the values of the limits.
void TestLimityKrajow::tabela_spojna()
{
    // These constants are positions in the table, so inserting or moving an entry without changing
    // them fails here.
    QCOMPARE(limity_krajow[kraj_polska].nazwa, QStringLiteral("Polska"));
    QCOMPARE(limity_krajow[kraj_wlasna_wartosc].nazwa, QStringLiteral("Własna wartość"));
    // The nearest wrong positions on both sides: one before the first entry and one past the last.
    QCOMPARE(limit_kraju(-1), std::nullopt);
    QCOMPARE(limit_kraju(liczba_krajow), std::nullopt);
    // Plain comparison by character code would put "Łotwa" after "Włochy"; the Polish collator
    // puts it between "Luksemburg" and "Macedonia Północna".
    const QCollator polski{QLocale(QLocale::Polish, QLocale::Poland)};
    // Position 0 is outside these rules. The check for i == 1 below also keeps its name out of the
    // alphabetical order.
    for (int i = 1; i < liczba_krajow; ++i) {
        const Kraj &k = limity_krajow[i];
        // Kept in a variable because the messages below take a bare pointer to its bytes, which
        // must live as long as the loop body.
        const QByteArray nazwa = k.nazwa.toString().toUtf8();
        // In the order of the Polish alphabet, each name once.
        QVERIFY2(i == 1 || polski.compare(limity_krajow[i - 1].nazwa, k.nazwa) < 0, nazwa.constData());
        // A special rule is never looser than the general one, and a lower
        // limit says whom it is for.
        QVERIFY2(k.limit_poczatkujacego <= k.limit && k.limit_zawodowego <= k.limit, nazwa.constData());
        // Strictly lower, so an equal limit needs no text: for professionals in Dania, 0.5 equals
        // the general 0.5.
        if (k.limit_poczatkujacego < k.limit)
            QVERIFY2(!k.kto_poczatkujacy.isEmpty(), nazwa.constData());
        if (k.limit_zawodowego < k.limit)
            QVERIFY2(!k.kto_zawodowy.isEmpty(), nazwa.constData());
        QVERIFY2(!k.zrodla.isEmpty(), nazwa.constData());
        // Every limit the spin box can show as it is.
        for (float limit : {k.limit, k.limit_poczatkujacego, k.limit_zawodowego})
            QVERIFY2(limit >= 0 && limit <= 2 && QString::number(double(limit), 'f', 1).toFloat() == limit,
                     nazwa.constData());
        // Zero is refused as well as the count itself, so valid numbers run from 1 to
        // liczba_numerow_w_pliku - 1.
        QVERIFY2(k.numer_w_pliku > 0 && k.numer_w_pliku < liczba_numerow_w_pliku, nazwa.constData());
    }
}

void TestLimityKrajow::czyj_limit_data()
{
    QTest::addColumn<QString>("kraj");
    // Cast to Kierowca in the test, so the rows depend on the order of that enum: 0 is every
    // driver, 1 a novice, 2 a professional.
    QTest::addColumn<int>("kierowca");
    QTest::addColumn<QString>("czyj");
    QTest::addColumn<QString>("uwaga");

    // The same country as the next row but another driver: the novice's limit is already 0.0,
    // below the 0.3 that the note is about, so no note is expected.
    QTest::newRow("Niemcy, początkujący: bez uwagi o 0.3")
        << "Niemcy" << 1 << "Niemcy, młody lub początkujący kierowca"
        << "";
    QTest::newRow("Niemcy: uwaga o 0.3")
        << "Niemcy" << 0 << "Niemcy"
        << "Uwaga: już od 0.3 ‰ jazda z objawami upośledzenia lub zakończona kolizją jest przestępstwem.";
    QTest::newRow("Słowenia: uwaga o objawach")
        << "Słowenia" << 0 << "Słowenia"
        << "Uwaga: także poniżej 0.5 ‰ grozi kara, gdy kierowca ma objawy upośledzenia.";
    QTest::newRow("Słowenia, zawodowy: 0.0") << "Słowenia" << 2 << "Słowenia, kierowca zawodowy"
                                             << "";
    QTest::newRow("Polska") << "Polska" << 0 << "Polska"
                            << "";
    // A value typed in by the user belongs to no country, so both texts are empty even for a
    // novice.
    QTest::newRow("własna wartość: niczyj") << "Własna wartość" << 1 << ""
                                            << "";
}

void TestLimityKrajow::czyj_limit()
{
    QFETCH(QString, kraj);
    QFETCH(int, kierowca);
    QFETCH(QString, czyj);
    QFETCH(QString, uwaga);
    const Kraj *k = kraj_o_nazwie(kraj);
    QVERIFY(k);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::czyj_limit(*k, Kierowca(kierowca)), czyj);
    QCOMPARE(uwaga_przy_objawach(*k, Kierowca(kierowca)), uwaga);
}

// What the tooltip of a driver item says in a country.
void TestLimityKrajow::podpowiedzi_data()
{
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<int>("kierowca");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("Niemcy, początkujący")
        << "Niemcy" << 1
        << "Niemcy: 0.0 ‰ dla młodych i początkujących kierowców. Są nimi: okres próbny (2 lata, może trwać "
           "do 4) lub wiek poniżej 21 lat.";
    QTest::newRow("Niemcy, każdy kierowca")
        << "Niemcy" << 0
        << "Niemcy: 0.5 ‰ dla kierowców, których nie obejmuje surowsza zasada. Uwaga: już od 0.3 ‰ jazda z "
           "objawami upośledzenia lub zakończona kolizją jest przestępstwem.";
    QTest::newRow("Włochy, początkujący")
        << "Włochy" << 1
        << "Włochy: 0.0 ‰ dla młodych i początkujących kierowców. Są nimi: prawo jazdy B krócej niż 3 lata "
           "oraz wszyscy poniżej 21 lat.";
    // The professional limit equals the general one, so the text says there is no separate rule
    // instead of naming a group, and the note about penalties below the limit still follows.
    QTest::newRow("Dania, zawodowy: bez osobnej zasady")
        << "Dania" << 2
        << "Dania: brak osobnego limitu dla kierowców zawodowych, obowiązuje ich 0.5 ‰ jak wszystkich. "
           "Uwaga: kierowcę niezdolnego do bezpiecznej jazdy można skazać także poniżej limitu.";
    // The warning about a doubtful value comes last, after the description of the group.
    QTest::newRow("Czarnogóra, zawodowy: niepewne")
        << "Czarnogóra" << 2
        << "Czarnogóra: 0.0 ‰ dla kierowców zawodowych. Są nimi: kierowcy zawodowi (niepotwierdzone). "
           "Wartość niepewna: źródła są skąpe albo się różnią, więc przyjęto surowszą.";
    QTest::newRow("własna wartość") << "Własna wartość" << 1
                                    << "Limit wpisany ręcznie nie zależy od rodzaju kierowcy.";
}

void TestLimityKrajow::podpowiedzi()
{
    QFETCH(QString, kraj);
    QFETCH(int, kierowca);
    QFETCH(QString, tekst);
    const Kraj *k = kraj_o_nazwie(kraj);
    QVERIFY(k);
    // Compares the whole sentence, so a change of wording or punctuation in the table's texts for
    // these countries has to be repeated in the rows.
    QCOMPARE(podpowiedz_kierowcy(*k, Kierowca(kierowca)), tekst);
}

// No application object is created, which is enough because the tests touch only the table and its
// texts, no widgets. The .moc include below is needed since the class with Q_OBJECT is defined in
// a .cpp file.
QTEST_APPLESS_MAIN(TestLimityKrajow)
#include "tst_limity_krajow.moc"
