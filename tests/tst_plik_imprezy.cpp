// The evening's file as bytes: what is written reads back the same, and
// whatever is not an evening of this program's format reads as nothing.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <vector>

#include "model/plik_imprezy.h"
#include "model/tabela_napojow.h"
#include "pliki_ustawien_testowe.h"

// QtTest keeps the cells of a data table by their metatype; this declaration is what lets
// addColumn and QFETCH below carry a whole ZapisImprezy.
Q_DECLARE_METATYPE(ZapisImprezy)

class TestPlikImprezy : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data is not a test of its own: QtTest runs it before the slot of the same
    // name without that ending, then repeats that slot for each row it added. The two names of a
    // pair therefore have to change together.
    void zapis_i_odczyt_data();
    void zapis_i_odczyt();
    void czytelny_i_z_wersja();
    void odrzucony_data();
    void odrzucony();
    void powod_napoju_data();
    void powod_napoju();
    void wpisy_limitu_tylko_przy_pelnej_liscie();
    void powod_odmowy_data();
    void powod_odmowy();
    void przerwany_zapis_data();
    void przerwany_zapis();
    void nie_przerwany_zapis_data();
    void nie_przerwany_zapis();
};

namespace {

// The starts rise from 1080 through 1125 to 1140, so the drinks stand in order already. The second
// one is the one z_napojem alters, and the messages about “napój nr 2” count on it staying second.
std::vector<ZapisNapoju> trzy_napoje()
{
    return {{500, 5.6f, 1080, 45, 45}, {50, 40, 1125, 30, 1}, {330, 4.5f, 1140, 60, 20}};
}

// Fields without a parameter here, such as porcje_planu, wytrzezwienie_pol or rodzaj_celu, keep
// the defaults of ZapisImprezy; a row that needs another value sets it on the result.
ZapisImprezy impreza(std::vector<ZapisNapoju> napoje, int poczatek_pol, int wpisy_limitu = 0,
                     std::optional<QRect> okno = std::nullopt)
{
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci(std::move(napoje));
    i.poczatek_pol = poczatek_pol;
    i.wpisy_limitu = wpisy_limitu;
    i.okno = okno;
    return i;
}

// Goes through the writer's own bytes, so the tests edit the keys the writer really uses. Bytes
// that were not valid JSON would give an empty object here.
QJsonObject obiekt(const ZapisImprezy &i)
{
    return QJsonDocument::fromJson(formatuj_impreze(i)).object();
}

// QJsonObject keeps its keys sorted, so the text comes out in that order whatever was inserted
// last, and the reader has to find values by key.
QByteArray bajty(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// The file of three drinks with one value of its second drink replaced.
QByteArray z_napojem(const QString &klucz, const QJsonValue &wartosc)
{
    QJsonObject o = obiekt(impreza(trzy_napoje(), 1160));
    QJsonArray napoje = o.value(QStringLiteral("napoje")).toArray();
    QJsonObject drugi = napoje.at(1).toObject();
    if (wartosc.isUndefined())
        drugi.remove(klucz);
    else
        drugi.insert(klucz, wartosc);
    // toArray and toObject returned copies, so the changed drink has to go back into the array and
    // the array into the object; without both steps the bytes would still describe the unchanged
    // drink.
    napoje.replace(1, drugi);
    o.insert(QStringLiteral("napoje"), napoje);
    return bajty(o);
}

// The same with a value of the file itself replaced.
QByteArray z_polem(const QString &klucz, const QJsonValue &wartosc)
{
    // This file has a window, unlike the one in z_napojem, so rows that alter “okno” start from a
    // file with a valid one. An insert replaces a key that is there and adds one that is not,
    // which lets a row set “rodzaj_celu” although the default aim writes none.
    QJsonObject o = obiekt(impreza(trzy_napoje(), 1160, 0, QRect(10, 20, 754, 690)));
    if (wartosc.isUndefined())
        o.remove(klucz);
    else
        o.insert(klucz, wartosc);
    return bajty(o);
}

}  // namespace

// przerwany_zapis_data calls this too, so a row added here is both read back in full and cut at
// every length.
void TestPlikImprezy::zapis_i_odczyt_data()
{
    QTest::addColumn<ZapisImprezy>("zapis");

    QTest::newRow("pusta") << impreza({}, 0);
    QTest::newRow("trzy napoje") << impreza(trzy_napoje(), 1160);
    ZapisImprezy z_obliczenia = impreza({{500, 5.6f, 0, 45, 45}}, 0);
    z_obliczenia.lista.napoje_dodane = nie;
    QTest::newRow("z obliczenia") << z_obliczenia;
    // Every drink differs from its neighbours: k = 0 gives 50 ml from minute 0, k = 8 gives 58 ml
    // from minute 120 with 30 + 1 = 31 minutes of absorption. The 3 refusals need this full list,
    // because the reader drops their count beside a shorter one.
    std::vector<ZapisNapoju> pelna;
    for (int k = 0; k < maks_napojow; ++k)
        pelna.push_back({50 + k, 0.1f * float(k), float(15 * k), float(30 + k % 7), 1 + k});
    QTest::newRow("pełna lista z odmowami") << impreza(pelna, ostatnia_minuta_pol, 3);
    // Both ends of the ranges in one list, with half a minute as a start. The 7 is poczatek_pol;
    // wpisy_limitu stays 0, as it must with only two drinks.
    QTest::newRow("ułamki i skrajne wartości") << impreza(
        {{1, 99.9f, 0.5f, 30, 1}, {najwieksza_ilosc, 100, float(ostatnia_minuta_pol), 5999, 2000}}, 7);
    // A window may lie partly off the screen, so the negative x has to survive.
    QTest::newRow("okno") << impreza(trzy_napoje(), 1160, 0, QRect(-30, 40, 754, 690));
    ZapisImprezy z_planem = impreza(trzy_napoje(), 1160);
    z_planem.porcje_planu = 2;
    QTest::newRow("dwie porcje planu") << z_planem;
    // Three is the most a list of three drinks allows; the plan of 4 is refused in odrzucony_data.
    z_planem.porcje_planu = 3;
    QTest::newRow("cała lista planem") << z_planem;
    ZapisImprezy z_celem = impreza(trzy_napoje(), 1160);
    // Minutes run on past midnight: 1440 + 480 = 1920 is 8:00 on the second day.
    z_celem.wytrzezwienie_pol = 1440 + 8 * 60;
    QTest::newRow("czas wytrzeźwienia") << z_celem;
    z_celem.wytrzezwienie_pol = ostatnia_minuta_pol;
    QTest::newRow("czas wytrzeźwienia w ostatniej minucie") << z_celem;
    ZapisImprezy z_presetami = impreza(trzy_napoje(), 1160);
    z_presetami.presety = {9, 0, 3};
    z_presetami.strony = {2, 1, 1};
    QTest::newRow("presety i strony") << z_presetami;
    ZapisImprezy do_jazdy = impreza(trzy_napoje(), 1160);
    do_jazdy.rodzaj_celu = QStringLiteral("jazda");
    QTest::newRow("cel: jazda") << do_jazdy;
}

// Every beginning of a file the writer makes, cut anywhere before its end,
// is a write that never finished; the file itself is not.
void TestPlikImprezy::przerwany_zapis_data()
{
    zapis_i_odczyt_data();
}

void TestPlikImprezy::przerwany_zapis()
{
    QFETCH(ZapisImprezy, zapis);
    const QByteArray plik = formatuj_impreze(zapis);
    QVERIFY(!niedokonczona_impreza(plik));
    // Without its last line end the object is whole.
    QVERIFY(!niedokonczona_impreza(plik.chopped(1)));
    // The longest cut, size − 2 bytes, loses the closing brace together with the line end. An
    // empty file is not among the cuts, since n starts at 1.
    for (qsizetype n = 1; n < plik.size() - 1; ++n)
        QVERIFY2(niedokonczona_impreza(plik.left(n)), plik.left(n).right(40).constData());
}

void TestPlikImprezy::nie_przerwany_zapis_data()
{
    QTest::addColumn<QByteArray>("bajty");

    // The '#' lands in the middle of the half that is kept, so of 400 bytes the first 200 stay and
    // byte 100 is wrong. Such a beginning is not one the writer makes, so being cut short does not
    // make it an interrupted save.
    const QByteArray plik = formatuj_impreze(impreza(trzy_napoje(), 1160, 0, QRect(10, 20, 754, 690)));
    QByteArray zepsuty = plik.left(plik.size() / 2);
    zepsuty[zepsuty.size() / 2] = '#';
    QTest::newRow("zepsuty w środku i urwany") << zepsuty;
    QByteArray zepsuty_caly = plik;
    zepsuty_caly[plik.size() / 2] = '#';
    QTest::newRow("zepsuty w środku") << zepsuty_caly;
    // Whole JSON without the writer's line breaks differs from the writer's text near its start,
    // yet it is a finished file and must not be taken for a cut one.
    QTest::newRow("cały, w jednej linii") << QJsonDocument::fromJson(plik).toJson(QJsonDocument::Compact);
    QTest::newRow("początek JSON-u innego programu") << QByteArray("{\n    \"kolory\": [\n        1,");
    QTest::newRow("początek pliku ustawień") << plik_inny.left(100);
    QTest::newRow("tekst") << QByteArray("lista zakupów");
}

// Whatever the writer never begins with stays, cut short or not.
void TestPlikImprezy::nie_przerwany_zapis()
{
    QFETCH(QByteArray, bajty);
    QVERIFY(!niedokonczona_impreza(bajty));
}

void TestPlikImprezy::zapis_i_odczyt()
{
    QFETCH(ZapisImprezy, zapis);
    const std::optional<ZapisImprezy> odczyt = parsuj_impreze(formatuj_impreze(zapis));
    // A failed QVERIFY returns from the test, so the lines below never dereference an empty
    // result.
    QVERIFY(odczyt);
    QVERIFY(odczyt->lista == zapis.lista);
    QCOMPARE(odczyt->poczatek_pol, zapis.poczatek_pol);
    QCOMPARE(odczyt->wpisy_limitu, zapis.wpisy_limitu);
    QCOMPARE(odczyt->porcje_planu, zapis.porcje_planu);
    QCOMPARE(odczyt->okno, zapis.okno);
    QCOMPARE(odczyt->wytrzezwienie_pol, zapis.wytrzezwienie_pol);
    QCOMPARE(odczyt->presety, zapis.presety);
    QCOMPARE(odczyt->strony, zapis.strony);
    QCOMPARE(odczyt->rodzaj_celu, zapis.rodzaj_celu);
    // The default aim has no key of its own: such a file is one of before.
    QCOMPARE(obiekt(zapis).contains(QStringLiteral("rodzaj_celu")), !zapis.rodzaj_celu.isEmpty());
}

// A JSON object a person can read: the program, the kind of file, the
// version, and the contents with their decimals as typed.
void TestPlikImprezy::czytelny_i_z_wersja()
{
    const QByteArray tekst = formatuj_impreze(impreza(trzy_napoje(), 1160));
    // 5.6f widened to double is 5.59999990…, so the writer has to shorten the number before it
    // goes into JSON. The line end straight after 5.6 also requires “zawartosc” to be the last key
    // of its drink, with no comma behind it.
    QVERIFY(tekst.contains("\"zawartosc\": 5.6\n"));
    QVERIFY(!tekst.contains("5.59999"));
    QVERIFY(tekst.contains('\n'));
    const QJsonObject o = QJsonDocument::fromJson(tekst).object();
    QCOMPARE(o.value(QStringLiteral("program")).toString(), QStringLiteral("Wyliczak"));
    QCOMPARE(o.value(QStringLiteral("plik")).toString(), QStringLiteral("impreza"));
    QCOMPARE(o.value(QStringLiteral("wersja")).toInt(), wersja_pliku_imprezy);
    QCOMPARE(o.value(QStringLiteral("napoje")).toArray().size(), 3);
    QCOMPARE(o.value(QStringLiteral("poczatek_pol")).toInt(), 1160);
}

void TestPlikImprezy::odrzucony_data()
{
    QTest::addColumn<QByteArray>("plik");

    const QByteArray dobry = formatuj_impreze(impreza(trzy_napoje(), 1160));
    // These two checks are the control for the table: the unchanged file and the one without a
    // window are taken, so the refusals below come from the change each row makes. If one fails,
    // no rows are added.
    QVERIFY(parsuj_impreze(dobry));
    QVERIFY(parsuj_impreze(z_polem(QStringLiteral("okno"), QJsonValue::Undefined)));
    QTest::newRow("pusty") << QByteArray();
    QTest::newRow("ucięty") << dobry.left(dobry.size() / 2);
    // The length is given because the text has zero bytes inside; without it the array would end
    // after the first 8 bytes.
    QTest::newRow("nie JSON") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("plik ustawień") << plik_domyslny;
    QTest::newRow("tablica") << QByteArray("[1, 2, 3]");
    QTest::newRow("inny program") << z_polem(QStringLiteral("program"), QStringLiteral("Inny"));
    QTest::newRow("inny plik") << z_polem(QStringLiteral("plik"), QStringLiteral("ustawienia"));
    QTest::newRow("bez wersji") << z_polem(QStringLiteral("wersja"), QJsonValue::Undefined);
    QTest::newRow("nowsza wersja") << z_polem(QStringLiteral("wersja"), wersja_pliku_imprezy + 1);
    QTest::newRow("wersja tekstem") << z_polem(QStringLiteral("wersja"), QStringLiteral("1"));
    QTest::newRow("wersja ułamkiem") << z_polem(QStringLiteral("wersja"), 1.5);
    QTest::newRow("napoje nie tablicą") << z_polem(QStringLiteral("napoje"), QJsonObject());
    // One drink more than maks_napojow, all copies of a valid one, so nothing but their number can
    // cause the refusal.
    QJsonArray sto;
    const QJsonObject napoj =
        obiekt(impreza(trzy_napoje(), 0)).value(QStringLiteral("napoje")).toArray().at(0).toObject();
    for (int k = 0; k <= maks_napojow; ++k)
        sto.append(napoj);
    QTest::newRow("100 napojów") << z_polem(QStringLiteral("napoje"), sto);
    QTest::newRow("napój liczbą") << z_polem(QStringLiteral("napoje"), QJsonArray{1});
    QTest::newRow("bez trybu") << z_polem(QStringLiteral("napoje_dodane"), QJsonValue::Undefined);
    QTest::newRow("tryb tekstem") << z_polem(QStringLiteral("napoje_dodane"), QStringLiteral("t"));
    QTest::newRow("pola startu ujemne") << z_polem(QStringLiteral("poczatek_pol"), -1);
    // One past the bound is refused here, while ostatnia_minuta_pol itself is read back in
    // zapis_i_odczyt.
    QTest::newRow("pola startu po dniu 99")
        << z_polem(QStringLiteral("poczatek_pol"), ostatnia_minuta_pol + 1);
    QTest::newRow("bez porcji planu") << z_polem(QStringLiteral("porcje_planu"), QJsonValue::Undefined);
    QTest::newRow("plan dłuższy niż lista") << z_polem(QStringLiteral("porcje_planu"), 4);
    QTest::newRow("plan ujemny") << z_polem(QStringLiteral("porcje_planu"), -1);
    QTest::newRow("odmów za dużo") << z_polem(QStringLiteral("wpisy_limitu"), maks_wpisow_limitu + 1);
    QTest::newRow("okno tekstem") << z_polem(QStringLiteral("okno"), QStringLiteral("754x690"));
    QTest::newRow("okno bez szerokości") << z_polem(
        QStringLiteral("okno"), QJsonObject{{"x", 0}, {"y", 0}, {"szerokosc", 0}, {"wysokosc", 690}});
    QTest::newRow("czas wytrzeźwienia ujemny") << z_polem(QStringLiteral("wytrzezwienie_pol"), -1);
    QTest::newRow("nieznany cel") << z_polem(QStringLiteral("rodzaj_celu"), QStringLiteral("wyscig"));
    QTest::newRow("cel liczbą") << z_polem(QStringLiteral("rodzaj_celu"), 1);
    QTest::newRow("czas wytrzeźwienia po dniu 99")
        << z_polem(QStringLiteral("wytrzezwienie_pol"), ostatnia_minuta_pol + 1);
    QTest::newRow("czas wytrzeźwienia tekstem")
        << z_polem(QStringLiteral("wytrzezwienie_pol"), QStringLiteral("8:00"));
    QTest::newRow("presety nie tablicą") << z_polem(QStringLiteral("presety"), 9);
    QTest::newRow("preset ujemny") << z_polem(QStringLiteral("presety"), QJsonArray{9, -1, 0});
    QTest::newRow("preset ułamkiem") << z_polem(QStringLiteral("presety"), QJsonArray{1.5});
    QTest::newRow("strona tekstem") << z_polem(QStringLiteral("strony"), QJsonArray{QStringLiteral("1")});
    QTest::newRow("strona daleko") << z_polem(QStringLiteral("strony"), QJsonArray{maks_pozycja_imprezy + 1});
    // 1e12 is a whole number but does not fit in an int, so it has to be checked before it is
    // converted to a coordinate.
    QTest::newRow("okno daleko") << z_polem(
        QStringLiteral("okno"), QJsonObject{{"x", 1e12}, {"y", 0}, {"szerokosc", 754}, {"wysokosc", 690}});

    // Each entry spoils one value of the second drink: out of range, a fraction where a whole
    // number is due, another JSON type, or, with Undefined, a key that is missing.
    const struct
    {
        const char *klucz;
        QJsonValue wartosc;
    } zle[] = {
        {"ilosc", -1},
        {"ilosc", 0},
        {"ilosc", -0.0},
        {"ilosc", najwieksza_ilosc + 1},
        {"ilosc", 2.5},
        {"ilosc", QStringLiteral("50")},
        {"ilosc", QJsonValue::Undefined},
        {"zawartosc", -0.1},
        {"zawartosc", 100.5},
        {"zawartosc", QJsonValue::Null},
        {"poczatek", -1},
        {"poczatek", 1e30},
        {"czas_wchlaniania", najdluzsze_wchlanianie + 1},
        {"czas_wchlaniania", 0},
        {"czas_wchlaniania", 29.5},
        {"czas_wchlaniania", QJsonValue::Undefined},
        {"dl_picia", najdluzsze_picie + 1},
        {"dl_picia", 0},
        {"dl_picia", true},
    };
    for (const auto &z : zle) {
        // The value is shown as a JSON array of one, as in “napój: ilosc = [0]”, so a text and a
        // number look different in the name of a failed row.
        QTest::addRow("napój: %s = %s", z.klucz,
                      z.wartosc.isUndefined()
                          ? "brak"
                          : QJsonDocument(QJsonArray{z.wartosc}).toJson(QJsonDocument::Compact).constData())
            << z_napojem(QString::fromLatin1(z.klucz), z.wartosc);
    }
}

void TestPlikImprezy::odrzucony()
{
    QFETCH(QByteArray, plik);
    // Starts empty, so text found in it after the call was put there by the refusal.
    QString powod;
    QVERIFY(!parsuj_impreze(plik, &powod));
    QVERIFY(!powod.isEmpty());
}

void TestPlikImprezy::powod_napoju_data()
{
    // QtTest stores a plain literal streamed into a row as QString, so the text columns have that
    // type. In the last column an empty text means that the drink is taken.
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QString>("powod");

    QTest::newRow("wchłanianie 0")
        << "czas_wchlaniania" << 0.0
        << "nieprawidłowy napój nr 2: Czas wchłaniania 0 min poza zakresem od 30 do 5999 min";
    QTest::newRow("wchłanianie 29")
        << "czas_wchlaniania" << 29.0
        << "nieprawidłowy napój nr 2: Czas wchłaniania 29 min poza zakresem od 30 do 5999 min";
    QTest::newRow("wchłanianie 30") << "czas_wchlaniania" << 30.0 << QString();
    QTest::newRow("najdłuższe wchłanianie")
        << "czas_wchlaniania" << double(najdluzsze_wchlanianie) << QString();
    QTest::newRow("ilość 0") << "ilosc" << 0.0
                             << "nieprawidłowy napój nr 2: Ilość napoju 0 ml poza zakresem od 1 do 10000 ml";
    // Minus zero must be refused like zero, and the message has to show it without the sign.
    QTest::newRow("ilość -0") << "ilosc" << -0.0
                              << "nieprawidłowy napój nr 2: Ilość napoju 0 ml poza zakresem od 1 do 10000 ml";
    QTest::newRow("ilość 1") << "ilosc" << 1.0 << QString();
    QTest::newRow("picie 0") << "dl_picia" << 0.0
                             << "nieprawidłowy napój nr 2: Czas picia 0 min poza zakresem od 1 do 2000 min";
    // 1.5 lies between 1 and 2000, so it is refused for being a fraction and not for its range,
    // and the message names the key of the file instead of the field's label.
    QTest::newRow("picie ułamkiem") << "dl_picia" << 1.5 << "nieprawidłowy napój nr 2: ułamek w „dl_picia”";
}

// The reader takes a drink exactly when the form could have made it, and
// says which value of which drink it could not.
void TestPlikImprezy::powod_napoju()
{
    QFETCH(QString, klucz);
    QFETCH(double, wartosc);
    QFETCH(QString, powod);

    QString dlaczego;
    // The reason must stay empty for a drink that is taken, since it is compared in both cases.
    const std::optional<ZapisImprezy> i = parsuj_impreze(z_napojem(klucz, wartosc), &dlaczego);
    QCOMPARE(dlaczego, powod);
    QCOMPARE(bool(i), powod.isEmpty());
    if (i)
        QVERIFY(napoj_w_zakresach(i->lista.napoje.at(1)));
}

// Refused drinks are logged only while the list is full, so a file with
// such lines beside a shorter list has them from elsewhere.
void TestPlikImprezy::wpisy_limitu_tylko_przy_pelnej_liscie()
{
    // Here the count is valid in itself and the file is taken; the number is only set to 0. Above
    // maks_wpisow_limitu the whole file is refused instead.
    const std::optional<ZapisImprezy> i = parsuj_impreze(z_polem(QStringLiteral("wpisy_limitu"), 2));
    QVERIFY(i);
    QCOMPARE(i->wpisy_limitu, 0);
    QCOMPARE(int(i->lista.napoje.size()), 3);
}

void TestPlikImprezy::powod_odmowy_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("powod");  // empty: taken

    // Every drink has the same keys, and the window its own: none of them
    // is a key given twice.
    const QByteArray dobry = z_polem(QStringLiteral("okno"), QJsonObject{{QStringLiteral("x"), 1},
                                                                         {QStringLiteral("y"), 2},
                                                                         {QStringLiteral("szerokosc"), 754},
                                                                         {QStringLiteral("wysokosc"), 690}});
    QTest::newRow("dobry") << dobry << QString();
    // The last brace closes the object of the file, so a pair inserted there belongs to the file
    // and not to a drink or the window. The text is spliced because a QJsonObject cannot hold one
    // key twice.
    const qsizetype koniec = dobry.lastIndexOf('}');
    const auto z_kluczem = [&](const QByteArray &para) {
        return QByteArray(dobry).insert(koniec, ", " + para);
    };
    QTest::newRow("napoje dwa razy") << z_kluczem("\"napoje\": []") << "klucz „napoje” występuje dwa razy";
    QTest::newRow("napoje dwa razy, zapisane inaczej")
        << z_kluczem("\"napoj\\u0065\": []") << "klucz „napoje” występuje dwa razy";
    // An unknown key is accepted, and “napoje” inside it is no repeat, because keys count as
    // repeated only within the same object.
    QTest::newRow("nowy klucz") << z_kluczem("\"uwagi\": {\"napoje\": 1}") << QString();
    QByteArray w_napoju = dobry;
    // indexOf finds the key in the first drink, which then has “ilosc” twice while the others
    // still have it once.
    w_napoju.insert(w_napoju.indexOf("\"ilosc\""), "\"ilosc\": 1, ");
    QTest::newRow("ilość dwa razy w napoju") << w_napoju << "klucz „ilosc” występuje dwa razy";
    QByteArray w_oknie = dobry;
    w_oknie.insert(w_oknie.indexOf("\"x\""), "\"x\": 5, ");
    QTest::newRow("x dwa razy w oknie") << w_oknie << "klucz „x” występuje dwa razy";
    // A key's text inside a value is no key.
    QTest::newRow("klucz w tekście") << z_kluczem("\"uwagi\": \"\\\"napoje\\\": [], {\"") << QString();
    QTest::newRow("nowsza wersja") << z_polem(QStringLiteral("wersja"), wersja_pliku_imprezy + 1)
                                   << "nieznana wersja pliku";
    QTest::newRow("zły napój")
        << z_napojem(QStringLiteral("ilosc"), -1)
        << "nieprawidłowy napój nr 2: Ilość napoju -1 ml poza zakresem od 1 do 10000 ml";
    QTest::newRow("pola startu") << z_polem(QStringLiteral("poczatek_pol"), QStringLiteral("5"))
                                 << "nieprawidłowa wartość „poczatek_pol”";
    QTest::newRow("nie JSON") << QByteArray("{\"napoje\": [") << "to nie jest poprawny plik JSON";
}

// Each refusal says why, in the words the log shows.
void TestPlikImprezy::powod_odmowy()
{
    QFETCH(QByteArray, plik);
    QFETCH(QString, powod);
    QString dlaczego;
    const bool przyjety = parsuj_impreze(plik, &dlaczego).has_value();
    QCOMPARE(przyjety, powod.isEmpty());
    if (!przyjety)
        QCOMPARE(dlaczego, powod);
}

// The tests run without an application object. The moc output is included at the end because the
// class with Q_OBJECT is defined in this .cpp, and moc's code needs that definition above it.
QTEST_APPLESS_MAIN(TestPlikImprezy)
#include "tst_plik_imprezy.moc"
