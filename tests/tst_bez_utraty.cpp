// Nothing of the user's is lost to the evening's file: a file the program
// could not take is kept beside under a dated name before anything is
// written, or left as it is; a file another copy of the program saved
// meanwhile is kept beside too, and the window says so; copies of earlier
// saves do not pile up; a failed save stays in sight and closing then asks.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "form/form1.h"
#include "impreza_testowa.h"
#include "model/bezpieczny_plik.h"
#include "model/plik_imprezy.h"
#include "model/tabela_napojow.h"
#include "pliki_ustawien_testowe.h"
#include "rodzaj_pliku.h"
#include "wieczor_testowy.h"

using Przygotowanie = std::function<void()>;
Q_DECLARE_METATYPE(Przygotowanie)

namespace {

// A user no test runs as, to own files as root.
constexpr uid_t inny = 65534;

QByteArray odczytaj(const QString &nazwa)
{
    QFile plik(nazwa);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak>");
}

bool zapisz(const QString &nazwa, const QByteArray &tresc)
{
    QFile plik(nazwa);
    return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
}

QByteArray wieczor(const std::vector<ZapisNapoju> &napoje)
{
    ZapisImprezy i;
    i.lista = lista_w_kolejnosci(napoje);
    i.poczatek_pol = 1080;
    return formatuj_impreze(i);
}

// Five drinks of the evening, in the order of their start.
const std::vector<ZapisNapoju> piec = {
    piwo, wodka, male_piwo, {500, 5.6f, 1200, 45, 45}, {50, 40, 1230, 30, 1}};

// The evening of five with the `ktory`-th (from 1) occurrence of the text
// replaced.
QByteArray z_zamiana(const QByteArray &co, const QByteArray &na, int ktory = 1)
{
    QByteArray bajty = wieczor(piec);
    qsizetype miejsce = -1;
    for (int k = 0; k < ktory; ++k)
        miejsce = bajty.indexOf(co, miejsce + 1);
    if (miejsce < 0)
        qFatal("no %s in the evening", co.constData());
    return bajty.replace(miejsce, co.size(), na);
}

QByteArray utf16(const QByteArray &utf8)
{
    const QString tekst = QString::fromUtf8(utf8);
    QByteArray bajty("\xFF\xFE");
    for (const QChar znak : tekst) {
        bajty.append(char(znak.unicode() & 0xFF));
        bajty.append(char(znak.unicode() >> 8));
    }
    return bajty;
}

QStringList linie_dziennika(Form1 &f)
{
    QStringList linie;
    const QTextDocument *d = widzet<QTextBrowser>(f, "textBrowser_napoje")->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty())
            linie << b.text().trimmed();
    }
    return linie;
}

// The dated names with the date and time taken out, which the minute of the
// run decides.
QString bez_daty(QString tekst)
{
    static const QRegularExpression data(QStringLiteral("\\d{4}-\\d{2}-\\d{2}-\\d{4}"));
    return tekst.replace(data, QStringLiteral("DATA"));
}

QStringList obok(const QString &znacznik)
{
    return QDir().entryList({nazwa_pliku_imprezy + QLatin1Char('.') + znacznik + QStringLiteral("-*")},
                            QDir::Files | QDir::Hidden);
}

QLabel *linia_bledu(Form1 &f)
{
    return f.findChild<QLabel *>(QStringLiteral("label_blad_zapisu_imprezy"));
}

bool linia_widoczna(Form1 &f)
{
    return linia_bledu(f) && linia_bledu(f)->isVisibleTo(&f);
}

// Root acting as the other user while it lives, in a folder given to that
// user, to meet what a user meets; nothing for any other user.
class JakoInny
{
public:
    JakoInny()
    {
        if (geteuid() != 0)
            return;
        zmieniony = chown(".", inny, inny) == 0 && seteuid(inny) == 0;
    }
    ~JakoInny()
    {
        if (zmieniony && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    JakoInny(const JakoInny &) = delete;
    JakoInny &operator=(const JakoInny &) = delete;
    bool zmieniony = false;
};

// Answers the window's next message box with the button of that name once
// it shows, and keeps its text.
class Odpowiedz
{
public:
    explicit Odpowiedz(const QString &przycisk)
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this, przycisk] {
            auto *okno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!okno)
                return;
            zegar.stop();
            tekst = okno->text();
            if (auto *b = okno->findChild<QPushButton *>(przycisk))
                b->click();
            else
                okno->button(QMessageBox::Ok) ? okno->button(QMessageBox::Ok)->click() : okno->reject();
        });
        zegar.start();
    }
    QString tekst;

private:
    QTimer zegar;
};

}  // namespace

class TestBezUtraty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nieprzeczytany_odlozony_data();
    void nieprzeczytany_odlozony();
    void nieprzeczytany_zostaje_data();
    void nieprzeczytany_zostaje();
    void cudzy_plik_zostaje_cudzy();
    void inna_kopia_data();
    void inna_kopia();
    void odlozenie_obok();
    void cudzy_plik_bez_zmiany_wlasciciela();
    void kopie_zapisow_data();
    void kopie_zapisow();
    void pelny_dysk();
    void pytanie_o_ustawienia();
    void ustawienia_czesciowe_data();
    void ustawienia_czesciowe();

private:
    void restart();

    std::unique_ptr<KatalogTestowy> katalog;
    std::unique_ptr<Form1> formularz;
};

void TestBezUtraty::init()
{
    koniec_imprezy(formularz);
    katalog.reset();
    katalog = std::make_unique<KatalogTestowy>();
    QVERIFY(katalog->gotowy());
    nowa_impreza(formularz);
}

void TestBezUtraty::cleanup()
{
    koniec_imprezy(formularz);
    katalog.reset();
}

// A new start of the program in the same folder, the model's state empty.
void TestBezUtraty::restart()
{
    formularz.reset();
    formularz = std::make_unique<Form1>();
    bez_dat(*formularz);
}

void TestBezUtraty::nieprzeczytany_odlozony_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("powod");

    const QByteArray caly = wieczor(piec);
    QTest::newRow("głębokie zagnieżdżenie")
        << QByteArray(3000, '[') + QByteArray(3000, ']') << "to nie jest poprawny plik JSON";
    QTest::newRow("1e308 ml") << z_zamiana("\"ilosc\": 500", "\"ilosc\": 1e308")
                              << "nieprawidłowy napój nr 1: Ilość napoju poza zakresem od 1 do 10000 ml";
    QTest::newRow("NaN") << z_zamiana("\"zawartosc\": 40", "\"zawartosc\": NaN")
                         << "to nie jest poprawny plik JSON";
    QTest::newRow("ujemna objętość")
        << z_zamiana("\"ilosc\": 330", "\"ilosc\": -330")
        << "nieprawidłowy napój nr 3: Ilość napoju -330 ml poza zakresem od 1 do 10000 ml";
    QTest::newRow("jeden zły z pięciu") << z_zamiana("\"dl_picia\": 45", "\"dl_picia\": \"45\"", 2)
                                        << "nieprawidłowy napój nr 4: nie liczba w „dl_picia”";
    QTest::newRow("lista nie tablicą")
        << z_zamiana("\"napoje\": [", "\"napoje\": {\"a\": [")
               .replace("\n    ],\n    \"napoje_dodane\"", "\n    ]},\n    \"napoje_dodane\"")
        << "nieprawidłowa wartość „napoje”";
    QTest::newRow("początek tekstem") << z_zamiana("\"poczatek_pol\": 1080", "\"poczatek_pol\": \"1080\"")
                                      << "nieprawidłowa wartość „poczatek_pol”";
    QTest::newRow("UTF-16") << utf16(caly) << "to nie jest poprawny plik JSON";
    QTest::newRow("urwany w połowie") << caly.left(caly.size() / 2) << "to nie jest poprawny plik JSON";
    QTest::newRow("dwa klucze napoje")
        << z_zamiana("\"napoje_dodane\"", "\"napoje\": [],\n    \"napoje_dodane\"")
        << "klucz „napoje” występuje dwa razy";
    QTest::newRow("nieznana wersja") << z_zamiana("\"wersja\": " + QByteArray::number(wersja_pliku_imprezy),
                                                  "\"wersja\": " +
                                                      QByteArray::number(wersja_pliku_imprezy + 1))
                                     << "nieznana wersja pliku";
    const std::vector<ZapisNapoju> sto(100, wodka);
    QTest::newRow("100 napojów") << wieczor(sto) << "więcej niż 99 napojów";
    const std::vector<ZapisNapoju> tysiac(1000, wodka);
    QTest::newRow("1000 napojów") << wieczor(tysiac) << "plik jest za duży";
}

// The user's own file that was read but not taken: its bytes go beside
// under a dated name at start, the log names it, the next saves make a new
// file, and closing leaves the copy as it was.
void TestBezUtraty::nieprzeczytany_odlozony()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, powod);

    QVERIFY(zapisz(nazwa_pliku_imprezy, tresc));
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    const QStringList kopie = obok(QStringLiteral("uszkodzony"));
    QCOMPARE(kopie.size(), 1);
    QCOMPARE(bez_daty(kopie[0]), nazwa_pliku_imprezy + QStringLiteral(".uszkodzony-DATA"));
    QCOMPARE(odczytaj(kopie[0]), tresc);
    QCOMPARE(linie_dziennika(*formularz),
             QStringList{QStringLiteral("Nie udało się odczytać zapisanej imprezy z pliku %1 (%2) – lista "
                                        "napojów jest pusta. Plik przeniesiono do %3.")
                             .arg(nazwa_pliku_imprezy, powod, kopie[0])});
    QCOMPARE(rodzaj(nazwa_pliku_imprezy), QStringLiteral("brak"));

    dodaj(*formularz, {piwo, wodka});
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    QTest::keyClick(formularz.get(), Qt::Key_Escape);
    QVERIFY(!formularz->isVisible());
    QVERIFY(!linia_widoczna(*formularz));
    const std::optional<ZapisImprezy> zapis = parsuj_impreze(odczytaj(nazwa_pliku_imprezy));
    QVERIFY(zapis);
    QCOMPARE(zapis->lista.napoje.size(), size_t(2));
    QCOMPARE(obok(QStringLiteral("uszkodzony")), kopie);
    QCOMPARE(odczytaj(kopie[0]), tresc);
}

void TestBezUtraty::nieprzeczytany_zostaje_data()
{
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<QString>("odczyt");      // why the file was not taken
    QTest::addColumn<QString>("powod");       // why it is left as it is
    QTest::addColumn<QString>("zostawiony");  // the file whose bytes must stay
    QTest::addColumn<bool>("tylko_root");

    // The user's own link to a file that holds no evening (a private copy
    // of a system file), which a save would have filled with the evening.
    QTest::newRow("link do pliku systemowego") << Przygotowanie([] {
        QVERIFY(zapisz(QStringLiteral("passwd"), "root:x:0:0:root:/root:/bin/bash\n"));
        QVERIFY(symlink("passwd", QFile::encodeName(nazwa_pliku_imprezy).constData()) == 0);
    }) << "to nie jest poprawny plik JSON"
                                               << "to dowiązanie"
                                               << "passwd" << false;
    QTest::newRow("cudzy uszkodzony") << Przygotowanie([] {
        QVERIFY(zapisz(nazwa_pliku_imprezy, wieczor(piec).left(300)));
        QVERIFY(chown(QFile::encodeName(nazwa_pliku_imprezy).constData(), inny, inny) == 0);
        QVERIFY(chmod(QFile::encodeName(nazwa_pliku_imprezy).constData(), 0600) == 0);
    }) << "to nie jest poprawny plik JSON"
                                      << "to plik innego użytkownika" << nazwa_pliku_imprezy << true;
    QTest::newRow("bez prawa odczytu") << Przygotowanie([] {
        QVERIFY(zapisz(nazwa_pliku_imprezy, wieczor(piec)));
        QVERIFY(chmod(QFile::encodeName(nazwa_pliku_imprezy).constData(), 0200) == 0);
    }) << "nie da się go odczytać"
                                       << "nie da się go odczytać" << nazwa_pliku_imprezy << false;
}

// A file the program may not move (a link, another user's) or could not
// read stays byte for byte through the adds and the close, the evening
// lives only in the window, the line under the panel says why, and closing
// asks first.
void TestBezUtraty::nieprzeczytany_zostaje()
{
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(QString, odczyt);
    QFETCH(QString, powod);
    QFETCH(QString, zostawiony);
    QFETCH(bool, tylko_root);
    if (tylko_root && geteuid() != 0)
        QSKIP("only root can give a file to another user");
    // Root reads any file: it meets an unreadable one as another user.
    std::optional<JakoInny> jako_inny;
    if (geteuid() == 0 && powod == QStringLiteral("nie da się go odczytać")) {
        jako_inny.emplace();
        QVERIFY(jako_inny->zmieniony);
    }

    przygotuj();
    if (QTest::currentTestFailed())
        return;
    struct stat st_przed;
    QVERIFY(lstat(QFile::encodeName(zostawiony).constData(), &st_przed) == 0);
    // Its bytes, read with its mode opened for a moment.
    QVERIFY(chmod(QFile::encodeName(zostawiony).constData(), 0600) == 0);
    const QByteArray przed = odczytaj(zostawiony);
    QVERIFY(chmod(QFile::encodeName(zostawiony).constData(), st_przed.st_mode & 07777) == 0);
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QCOMPARE(linie_dziennika(*formularz),
             QStringList{QStringLiteral("Nie udało się odczytać zapisanej imprezy z pliku %1 (%2) – lista "
                                        "napojów jest pusta. Plik zostaje bez zmian, a impreza nie będzie w "
                                        "nim zapisywana%3.")
                             .arg(nazwa_pliku_imprezy, odczyt,
                                  odczyt == powod ? QString() : QStringLiteral(" (%1)").arg(powod))});

    dodaj(*formularz, {piwo, wodka});
    QCOMPARE(formularz->wieczor().liczba_napojow(), 2);
    QVERIFY(linia_widoczna(*formularz));
    const QString przyczyna =
        powod == odczyt ? QStringLiteral("nie dał się odczytać przy starcie, więc zostaje bez zmian")
                        : QStringLiteral("nie dał się odczytać przy starcie, a ") + powod;
    QCOMPARE(linia_bledu(*formularz)->text(),
             QStringLiteral("Nie zapisano %1: %2.").arg(nazwa_pliku_imprezy, przyczyna));

    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    {
        Odpowiedz wroc(QStringLiteral("wroc_do_programu"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        QVERIFY2(
            wroc.tekst.startsWith(
                QStringLiteral("Nie zapisano imprezy w pliku %1: %2.").arg(nazwa_pliku_imprezy, przyczyna)),
            qPrintable(wroc.tekst));
    }
    QVERIFY(formularz->isVisible());
    {
        Odpowiedz zamknij(QStringLiteral("zamknij_mimo_to"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        QVERIFY(!zamknij.tekst.isEmpty());
    }
    QVERIFY(!formularz->isVisible());

    struct stat st_po;
    QVERIFY(lstat(QFile::encodeName(zostawiony).constData(), &st_po) == 0);
    QCOMPARE(st_po.st_ino, st_przed.st_ino);
    QCOMPARE(st_po.st_uid, st_przed.st_uid);
    QCOMPARE(st_po.st_mode, st_przed.st_mode);
    chmod(QFile::encodeName(zostawiony).constData(), 0600);
    QCOMPARE(odczytaj(zostawiony), przed);
    QVERIFY(obok(QStringLiteral("*")).isEmpty());
}

// Root saving the evening that another user's program left keeps that
// user as its owner and its mode, so the user can still read it.
void TestBezUtraty::cudzy_plik_zostaje_cudzy()
{
    if (geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QByteArray nazwa = QFile::encodeName(nazwa_pliku_imprezy);
    QVERIFY(zapisz(nazwa_pliku_imprezy, wieczor({piwo})));
    QVERIFY(chown(nazwa.constData(), inny, inny) == 0);
    QVERIFY(chmod(nazwa.constData(), 0640) == 0);
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    dodaj(*formularz, wodka);
    QVERIFY(!linia_widoczna(*formularz));
    struct stat st;
    QVERIFY(lstat(nazwa.constData(), &st) == 0);
    QCOMPARE(st.st_uid, inny);
    QCOMPARE(st.st_gid, gid_t(inny));
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    const std::optional<ZapisImprezy> zapis = parsuj_impreze(odczytaj(nazwa_pliku_imprezy));
    QVERIFY(zapis);
    QCOMPARE(zapis->lista.napoje.size(), size_t(2));
}

void TestBezUtraty::inna_kopia_data()
{
    QTest::addColumn<bool>("plik_na_starcie");  // the file was there when this copy started
    QTest::addColumn<bool>("zmiany_tutaj");     // this copy adds a drink before it closes
    QTest::addColumn<int>("napoje_innej");      // drinks of the other copy's save, -1: none

    QTest::newRow("inna zapisała po starcie") << true << true << 3;
    QTest::newRow("inna utworzyła plik") << false << true << 2;
    // The worst: the other copy adds three drinks and closes, then this
    // untouched copy closes.
    QTest::newRow("nietknięta zamknięta po innej") << true << false << 3;
    QTest::newRow("bez innej kopii") << true << true << -1;
}

// Another copy of the program on the same folder (no lock between them)
// saves its list while this one runs: this copy's next save keeps that file
// beside under a dated name, says so in the log, and on closing in a message,
// so every drink of both is in one of the two files.
void TestBezUtraty::inna_kopia()
{
    QFETCH(bool, plik_na_starcie);
    QFETCH(bool, zmiany_tutaj);
    QFETCH(int, napoje_innej);

    QFile::remove(nazwa_pliku_imprezy);
    if (plik_na_starcie)
        QVERIFY(zapisz(nazwa_pliku_imprezy, wieczor({piwo})));
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), plik_na_starcie ? 1 : 0);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));

    const std::vector<ZapisNapoju> innej = {piwo, wodka, male_piwo};
    QByteArray zapis_innej;
    if (napoje_innej >= 0) {
        zapis_innej = wieczor(std::vector<ZapisNapoju>(innej.begin(), innej.begin() + napoje_innej));
        QVERIFY(zapisz_plik_zwykly(nazwa_pliku_imprezy, zapis_innej));
    }
    if (zmiany_tutaj)
        dodaj(*formularz, {500, 5.6f, 1300, 45, 45});
    QString komunikat;
    {
        Odpowiedz ok(QStringLiteral("-"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        komunikat = ok.tekst;
    }
    QVERIFY(!formularz->isVisible());

    const QStringList kopie = obok(QStringLiteral("inna-kopia"));
    if (napoje_innej < 0) {
        QVERIFY(kopie.isEmpty());
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
        return;
    }
    QCOMPARE(kopie.size(), 1);
    QCOMPARE(odczytaj(kopie[0]), zapis_innej);
    const QString opis_kopii =
        QStringLiteral("Plik %1 zmieniła w tym czasie inna kopia programu").arg(nazwa_pliku_imprezy);
    // Found by a save while the window is open, the log tells it; found by
    // the save of the close, a message too.
    if (zmiany_tutaj)
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
    else
        QVERIFY2(komunikat.startsWith(opis_kopii) && komunikat.contains(kopie[0]), qPrintable(komunikat));
    const QStringList dziennik = linie_dziennika(*formularz);
    QCOMPARE(dziennik.filter(opis_kopii).size(), 1);
    QVERIFY2(dziennik.filter(opis_kopii)[0].contains(kopie[0]), qPrintable(dziennik.join('\n')));
    const std::optional<ZapisImprezy> tutaj = parsuj_impreze(odczytaj(nazwa_pliku_imprezy));
    QVERIFY(tutaj);
    QCOMPARE(int(tutaj->lista.napoje.size()), (plik_na_starcie ? 1 : 0) + (zmiany_tutaj ? 1 : 0));
}

// Moving a file beside never replaces another: a dated name that is taken
// gets "-2"; through the user's own link the file moves within its own
// folder and the link stays; nothing, or another user's file, is not moved.
void TestBezUtraty::odlozenie_obok()
{
    const QDateTime czas(QDate(2027, 1, 1), QTime(1, 12));
    const QString znacznik = QStringLiteral("uszkodzony");
    QVERIFY(zapisz(QStringLiteral("a.json"), "pierwszy"));
    QVERIFY(zapisz(QStringLiteral("a.json.uszkodzony-2027-01-01-0112"), "stary"));
    QCOMPARE(odloz_obok(QStringLiteral("a.json"), znacznik, czas),
             std::optional<QString>(QStringLiteral("a.json.uszkodzony-2027-01-01-0112-2")));
    QCOMPARE(odczytaj(QStringLiteral("a.json.uszkodzony-2027-01-01-0112")), QByteArray("stary"));
    QCOMPARE(odczytaj(QStringLiteral("a.json.uszkodzony-2027-01-01-0112-2")), QByteArray("pierwszy"));
    QCOMPARE(rodzaj(QStringLiteral("a.json")), QStringLiteral("brak"));

    QVERIFY(QDir().mkdir(QStringLiteral("gdzie")));
    QVERIFY(zapisz(QStringLiteral("gdzie/b.json"), "cel"));
    QVERIFY(symlink("gdzie/b.json", "b.json") == 0);
    QCOMPARE(odloz_obok(QStringLiteral("b.json"), znacznik, czas),
             std::optional<QString>(QStringLiteral("gdzie/b.json.uszkodzony-2027-01-01-0112")));
    QVERIFY(QFileInfo(QStringLiteral("b.json")).isSymLink());
    QCOMPARE(odczytaj(QStringLiteral("gdzie/b.json.uszkodzony-2027-01-01-0112")), QByteArray("cel"));

    WynikZapisu blad;
    QVERIFY(!odloz_obok(QStringLiteral("c.json"), znacznik, czas, &blad));
    QVERIFY(!blad.udany());
    if (geteuid() != 0)
        return;
    QVERIFY(zapisz(QStringLiteral("d.json"), "cudzy"));
    QVERIFY(chown("d.json", inny, inny) == 0);
    QVERIFY(!odloz_obok(QStringLiteral("d.json"), znacznik, czas, &blad));
    QCOMPARE(int(blad.blad), int(BladZapisu::cudzy_plik));
    QCOMPARE(odczytaj(QStringLiteral("d.json")), QByteArray("cudzy"));
    QCOMPARE(QDir().entryList({QStringLiteral("d.json*")}, QDir::Files),
             QStringList{QStringLiteral("d.json")});
}

// A user who may write the folder but cannot give a file away does not
// replace another user's file with one of their own: the save refuses and
// the file stays, with nothing left beside it.
void TestBezUtraty::cudzy_plik_bez_zmiany_wlasciciela()
{
    if (geteuid() != 0)
        QSKIP("only root can give a folder to another user and act as that user");
    QVERIFY(zapisz(QStringLiteral("e.json"), "roota"));
    QVERIFY(chmod("e.json", 0644) == 0);
    WynikZapisu wynik;
    {
        JakoInny jako_inny;
        QVERIFY(jako_inny.zmieniony);
        wynik = zapisz_plik_bezpiecznie(QStringLiteral("e.json"), "innego");
    }
    QCOMPARE(int(wynik.blad), int(BladZapisu::cudzy_plik));
    QCOMPARE(wynik.przyczyna(), QStringLiteral("to plik innego użytkownika"));
    QCOMPARE(odczytaj(QStringLiteral("e.json")), QByteArray("roota"));
    struct stat st;
    QVERIFY(stat("e.json", &st) == 0);
    QCOMPARE(st.st_uid, uid_t(0));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("e.json")});
}

void TestBezUtraty::kopie_zapisow_data()
{
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QList<int>>("wiek");  // seconds since the last change
    QTest::addColumn<QStringList>("zostaja");

    const QString d = nazwa_pliku_imprezy + QLatin1Char('.');
    QTest::newRow("trzy najnowsze z pięciu")
        << QStringList{d + "aBcDeF", d + "gHiJkL", d + "mNoPqR", d + "sTuVwX", d + "yZaBcD"}
        << QList<int>{120, 300, 200, 400, 500} << QStringList{d + "aBcDeF", d + "gHiJkL", d + "mNoPqR"};
    QTest::newRow("starsza niż doba")
        << QStringList{d + "aBcDeF", d + "gHiJkL"} << QList<int>{90000, 120} << QStringList{d + "gHiJkL"};
    QTest::newRow("młodsze niż minuta nie liczą się")
        << QStringList{d + "aBcDeF", d + "gHiJkL", d + "mNoPqR", d + "sTuVwX"} << QList<int>{10, 20, 120, 130}
        << QStringList{d + "aBcDeF", d + "gHiJkL", d + "mNoPqR", d + "sTuVwX"};
    // A word as the six letters, another length: the user's own names.
    QTest::newRow("nazwy użytkownika")
        << QStringList{d + "backup", d + "kopia1", d + "Zapas", d + "aBcDeF"}
        << QList<int>{90000, 90000, 90000, 90000} << QStringList{d + "Zapas", d + "backup", d + "kopia1"};
}

// Whole copies of earlier saves, left by a program killed between naming its
// new file and putting it in place: at start the newest three younger than a
// day stay, the rest go; a copy still young enough to belong to a save in
// progress, and names that are not the program's, are not counted.
void TestBezUtraty::kopie_zapisow()
{
    QFETCH(QStringList, nazwy);
    QFETCH(QList<int>, wiek);
    QFETCH(QStringList, zostaja);

    QVERIFY(zapisz(nazwa_pliku_imprezy, wieczor({piwo})));
    for (qsizetype k = 0; k < nazwy.size(); ++k) {
        QVERIFY(zapisz(nazwy[k], wieczor({piwo, wodka})));
        wstecz_w_czasie(nazwy[k], wiek[k]);
    }
    restart();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 1);
    QStringList sa = QDir().entryList({nazwa_pliku_imprezy + QStringLiteral(".*")}, QDir::Files);
    sa.sort();
    QStringList oczekiwane = zostaja;
    oczekiwane.sort();
    QCOMPARE(sa, oczekiwane);
}

// A disk that takes nothing more (a file size limit the evening no longer
// fits): the line under the panel names the file and the reason and stays
// through the next adds, closing asks and can be turned back, and the first
// save that works again takes the line away.
void TestBezUtraty::pelny_dysk()
{
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    dodaj(*formularz, piwo);
    QVERIFY(!linia_widoczna(*formularz));
    const QByteArray przed = odczytaj(nazwa_pliku_imprezy);

    ignoruj_limit_rozmiaru_pliku();
    rlimit stary;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &stary) == 0);
    rlimit maly = stary;
    maly.rlim_cur = rlim_t(przed.size());
    QVERIFY(setrlimit(RLIMIT_FSIZE, &maly) == 0);
    dodaj(*formularz, wodka);
    dodaj(*formularz, male_piwo);
    const bool linia = linia_widoczna(*formularz);
    const QString tekst = linia ? linia_bledu(*formularz)->text() : QString();
    QString pytanie;
    bool otwarte = false;
    {
        Odpowiedz wroc(QStringLiteral("wroc_do_programu"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        pytanie = wroc.tekst;
        otwarte = formularz->isVisible();
    }
    setrlimit(RLIMIT_FSIZE, &stary);

    QVERIFY(linia);
    QCOMPARE(tekst, QStringLiteral("Nie zapisano %1: plik byłby za duży.").arg(nazwa_pliku_imprezy));
    QVERIFY2(
        pytanie.startsWith(
            QStringLiteral("Nie zapisano imprezy w pliku %1: plik byłby za duży.").arg(nazwa_pliku_imprezy)),
        qPrintable(pytanie));
    QVERIFY(otwarte);
    QCOMPARE(odczytaj(nazwa_pliku_imprezy), przed);

    // Room again: closing saves the evening and asks nothing.
    {
        Odpowiedz zadna(QStringLiteral("-"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        QVERIFY2(zadna.tekst.isEmpty(), qPrintable(zadna.tekst));
    }
    QVERIFY(!formularz->isVisible());
    QVERIFY(!linia_widoczna(*formularz));
    const std::optional<ZapisImprezy> zapis = parsuj_impreze(odczytaj(nazwa_pliku_imprezy));
    QVERIFY(zapis);
    QCOMPARE(zapis->lista.napoje.size(), size_t(3));
}

// Closing does not save the settings, so a save of them that failed last
// is asked about too, until one works.
void TestBezUtraty::pytanie_o_ustawienia()
{
    QVERIFY(QDir().mkdir(QStringLiteral("wyliczak.rc")));
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    widzet<QPushButton>(*formularz, "pushButton_zapisz")->click();
    {
        Odpowiedz wroc(QStringLiteral("wroc_do_programu"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        QCOMPARE(wroc.tekst, QStringLiteral("Nie zapisano %1: to nie jest zwykły plik. Ustawienia z "
                                            "tego okna nie zostaną zachowane.")
                                 .arg(QDir::current().absoluteFilePath(QStringLiteral("wyliczak.rc"))));
    }
    QVERIFY(formularz->isVisible());

    QVERIFY(QDir().rmdir(QStringLiteral("wyliczak.rc")));
    widzet<QPushButton>(*formularz, "pushButton_zapisz")->click();
    {
        Odpowiedz zadna(QStringLiteral("-"));
        QTest::keyClick(formularz.get(), Qt::Key_Escape);
        QVERIFY2(zadna.tekst.isEmpty(), qPrintable(zadna.tekst));
    }
    QVERIFY(!formularz->isVisible());
}

void TestBezUtraty::ustawienia_czesciowe_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<bool>("link");      // the name is the user's link to the file
    QTest::addColumn<bool>("odlozony");  // kept beside before the save

    QTest::newRow("nowsza wersja") << z_linia(plik_inny, 1, "wersja = 9.9.9") << false << true;
    QTest::newRow("dłuższy niż plik ustawień") << QByteArray(70000, '\n') + plik_inny << false << true;
    QTest::newRow("nie ustawienia") << QByteArray("kolory = 12\n") << false << true;
    QTest::newRow("wersja tego programu") << plik_inny << false << false;
    QTest::newRow("starsza wersja") << z_linia(plik_inny, 1, "wersja = 0.7.2") << false << false;
    QTest::newRow("link do nowszej wersji") << z_linia(plik_inny, 1, "wersja = 9.9.9") << true << false;
}

// A settings file read only in part is moved beside under a dated name
// before the first save, and the log names it; as the user's link it stays,
// and the save says why.
void TestBezUtraty::ustawienia_czesciowe()
{
    QFETCH(QByteArray, tresc);
    QFETCH(bool, link);
    QFETCH(bool, odlozony);

    const QString plik = link ? QStringLiteral("moje.rc") : QStringLiteral("wyliczak.rc");
    QVERIFY(zapisz(plik, tresc));
    if (link)
        QVERIFY(symlink("moje.rc", "wyliczak.rc") == 0);
    restart();
    widzet<QPushButton>(*formularz, "pushButton_zapisz")->click();

    const QStringList kopie =
        QDir().entryList({QStringLiteral("wyliczak.rc.uszkodzony-*")}, QDir::Files | QDir::Hidden);
    const QStringList dziennik = linie_dziennika(*formularz).filter(QStringLiteral("wyliczak.rc"));
    QLabel *linia = formularz->findChild<QLabel *>(QStringLiteral("label_blad_zapisu"));
    if (link) {
        QVERIFY(kopie.isEmpty());
        QCOMPARE(odczytaj(plik), tresc);
        QVERIFY(linia && linia->isVisibleTo(formularz.get()));
        QCOMPARE(linia->text(), QStringLiteral("Nie zapisano %1: nie został odczytany w całości, a to "
                                               "dowiązanie.")
                                    .arg(QDir::current().absoluteFilePath(QStringLiteral("wyliczak.rc"))));
        return;
    }
    QVERIFY(!linia || !linia->isVisibleTo(formularz.get()));
    QVERIFY(odczytaj(plik).startsWith("wersja = 0.8.0\n"));
    if (!odlozony) {
        QVERIFY(kopie.isEmpty());
        QVERIFY(dziennik.isEmpty());
        return;
    }
    QCOMPARE(kopie.size(), 1);
    QCOMPARE(odczytaj(kopie[0]), tresc);
    QCOMPARE(dziennik,
             QStringList{QStringLiteral("Plik ustawień wyliczak.rc nie został odczytany w całości – "
                                        "przeniesiono go do %1.")
                             .arg(kopie[0])});
    // Once: the next save replaces the file this program wrote.
    widzet<QPushButton>(*formularz, "pushButton_zapisz")->click();
    QCOMPARE(QDir().entryList({QStringLiteral("wyliczak.rc.uszkodzony-*")}, QDir::Files), kopie);
}

QTEST_MAIN(TestBezUtraty)
#include "tst_bez_utraty.moc"
