// The settings file in a hostile or unlucky working folder: links, pipes,
// devices, sockets and folders under its name, other encodings and hand
// edits, a file size limit, and temporary files left by an interrupted write.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "form/czcionki_form1.h"
#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/bezpieczny_plik.h"
#include "model/napoj.h"
#include "model/stan_modelu.h"
#include "pliki_ustawien_testowe.h"
#include "przechwyt_wyjscia.h"

namespace {

const QByteArray komunikat = "B\xB3\xB1"
                             "d odczytu pliku";

// Another user than the one who runs the tests.
constexpr uid_t inny_uzytkownik = 65534;

bool zapisz(const QString &nazwa, const QByteArray &tresc)
{
    QFile plik(nazwa);
    return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
}

QByteArray odczytaj(const QString &nazwa)
{
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray("<brak pliku>");
    return plik.readAll();
}

// What lstat says about a name: its kind, and where a link leads.
QString rodzaj(const QString &nazwa)
{
    struct stat st;
    if (lstat(QFile::encodeName(nazwa).constData(), &st) != 0)
        return QStringLiteral("brak");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link do ") + QFileInfo(nazwa).symLinkTarget();
    if (S_ISREG(st.st_mode))
        return QStringLiteral("plik");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("katalog");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("kolejka");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("gniazdo");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("urządzenie znakowe");
    return QStringLiteral("inny");
}

template <typename T>
T *widzet(Form1 &form, const char *nazwa)
{
    T *w = form.findChild<T *>(QLatin1String(nazwa));
    if (!w)
        qFatal("no widget %s", nazwa);
    return w;
}

// Every value the settings can put into the form, one line each.
QStringList stan_formularza(Form1 &form)
{
    QStringList stan;
    for (QAbstractSpinBox *pole : form.findChildren<QAbstractSpinBox *>())
        stan << pole->objectName() + '=' + pole->text() + (pole->isEnabled() ? "" : " (wył.)");
    for (QComboBox *lista : form.findChildren<QComboBox *>())
        stan << lista->objectName() + '=' + QString::number(lista->currentIndex());
    for (QAbstractButton *przycisk : form.findChildren<QAbstractButton *>()) {
        if (przycisk->isCheckable())
            stan << przycisk->objectName() + '=' + (przycisk->isChecked() ? "tak" : "nie");
    }
    stan << QStringLiteral("czcionki=%1,%2")
                .arg(czcionka_programu.pointSize())
                .arg(czcionka_wynikow.pointSize());
    stan << QStringLiteral("poczatek=%1").arg(double(najwczesniejszy_poczatek));
    stan.sort();
    return stan;
}

void nowy_program()
{
    // Module state outlives a dialog; each start is a fresh program.
    plec = 0;
    najwczesniejszy_poczatek = 0.0f;
}

// Starts the dialog as the program does; returns what it printed.
QByteArray uruchom(std::unique_ptr<Form1> &form)
{
    nowy_program();
    PrzechwytWyjscia wyjscie;
    form = std::make_unique<Form1>();
    return wyjscie.zakoncz();
}

QByteArray kliknij_zapisz(Form1 &form)
{
    PrzechwytWyjscia wyjscie;
    widzet<QPushButton>(form, "pushButton_zapisz")->click();
    return wyjscie.zakoncz();
}

// The working folder and the names in it that a case sets up. The user's
// own settings live in "moje/wyliczak.rc", outside the working folder.
struct Uklad
{
    QString katalog_roboczy = QStringLiteral(".");
    // Names relative to the test folder, with what they must be after the
    // write.
    QList<QPair<QString, QString>> po_zapisie;
    QString pominiecie;  // why the case cannot be set up here
};

using Przygotowanie = void (*)(Uklad &);

bool jako_root()
{
    return geteuid() == 0;
}

void dowiaz(const QString &cel, const QString &nazwa)
{
    QVERIFY2(symlink(QFile::encodeName(cel).constData(), QFile::encodeName(nazwa).constData()) == 0,
             qPrintable(nazwa));
}

void katalog_wspolny(const QString &nazwa, uid_t wlasciciel)
{
    QVERIFY(QDir().mkdir(nazwa));
    QVERIFY(chmod(QFile::encodeName(nazwa).constData(), 01777) == 0);
    QVERIFY(chown(QFile::encodeName(nazwa).constData(), wlasciciel, gid_t(-1)) == 0);
}

void moj_plik()
{
    QVERIFY(QDir().mkdir(QStringLiteral("moje")));
    QVERIFY(zapisz(QStringLiteral("moje/wyliczak.rc"), plik_inny));
}

QString link_do(const QString &cel)
{
    return QStringLiteral("link do ") + QDir::current().absoluteFilePath(cel);
}

// The fixtures of the table.
void link_wlasny(Uklad &u)
{
    moj_plik();
    dowiaz(QStringLiteral("moje/wyliczak.rc"), QStringLiteral("wyliczak.rc"));
    u.po_zapisie = {{"wyliczak.rc", link_do("moje/wyliczak.rc")}};
}

void lancuch_linkow(Uklad &u)
{
    moj_plik();
    dowiaz(QDir::current().absoluteFilePath(QStringLiteral("moje/wyliczak.rc")), QStringLiteral("posredni"));
    dowiaz(QStringLiteral("posredni"), QStringLiteral("wyliczak.rc"));
    u.po_zapisie = {{"wyliczak.rc", link_do("posredni")}, {"posredni", link_do("moje/wyliczak.rc")}};
}

void link_wlasny_we_wspolnym(Uklad &u)
{
    moj_plik();
    // The folder of someone else, where possible.
    katalog_wspolny(QStringLiteral("wspolny"), jako_root() ? inny_uzytkownik : geteuid());
    dowiaz(QStringLiteral("../moje/wyliczak.rc"), QStringLiteral("wspolny/wyliczak.rc"));
    u.katalog_roboczy = QStringLiteral("wspolny");
    u.po_zapisie = {{"wspolny/wyliczak.rc", link_do("moje/wyliczak.rc")}};
}

void link_cudzy(Uklad &u, bool wspolny, uid_t wlasciciel_katalogu)
{
    moj_plik();
    if (wspolny)
        katalog_wspolny(QStringLiteral("wspolny"), wlasciciel_katalogu);
    else
        QVERIFY(QDir().mkdir(QStringLiteral("wspolny")));
    dowiaz(QStringLiteral("../moje/wyliczak.rc"), QStringLiteral("wspolny/wyliczak.rc"));
    QVERIFY(lchown("wspolny/wyliczak.rc", inny_uzytkownik, gid_t(-1)) == 0);
    u.katalog_roboczy = QStringLiteral("wspolny");
    u.po_zapisie = {{"wspolny/wyliczak.rc", link_do("moje/wyliczak.rc")}};
}

void link_cudzy_we_wspolnym(Uklad &u)
{
    link_cudzy(u, true, 0);
}

void link_cudzy_w_katalogu_wlasciciela(Uklad &u)
{
    link_cudzy(u, true, inny_uzytkownik);
}

void link_cudzy_w_zwyklym(Uklad &u)
{
    link_cudzy(u, false, 0);
}

void link_donikad(Uklad &u)
{
    QVERIFY(QDir().mkdir(QStringLiteral("moje")));
    dowiaz(QStringLiteral("moje/brak.rc"), QStringLiteral("wyliczak.rc"));
    u.po_zapisie = {{"wyliczak.rc", link_do("moje/brak.rc")}, {"moje/brak.rc", "brak"}};
}

void link_do_urzadzenia(Uklad &u)
{
    QVERIFY(QDir().mkdir(QStringLiteral("moje")));
    // A copy of the node of /dev/null: it reads as empty and takes any write.
    if (mknod("moje/urzadzenie", S_IFCHR | 0666, makedev(1, 3)) != 0) {
        u.pominiecie = QStringLiteral("mknod is not permitted here");
        return;
    }
    dowiaz(QStringLiteral("moje/urzadzenie"), QStringLiteral("wyliczak.rc"));
    u.po_zapisie = {{"wyliczak.rc", link_do("moje/urzadzenie")}, {"moje/urzadzenie", "urządzenie znakowe"}};
}

void kolejka(Uklad &u)
{
    QVERIFY(mkfifo("wyliczak.rc", 0600) == 0);
    u.po_zapisie = {{"wyliczak.rc", "kolejka"}};
}

void folder(Uklad &u)
{
    QVERIFY(QDir().mkdir(QStringLiteral("wyliczak.rc")));
    u.po_zapisie = {{"wyliczak.rc", "katalog"}};
}

// The socket stays bound while the case runs; only its name matters.
int gniazdo_testu = -1;

void gniazdo(Uklad &u)
{
    gniazdo_testu = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(gniazdo_testu >= 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::snprintf(adres.sun_path, sizeof adres.sun_path, "wyliczak.rc");
    QVERIFY(bind(gniazdo_testu, reinterpret_cast<const sockaddr *>(&adres), sizeof adres) == 0);
    u.po_zapisie = {{"wyliczak.rc", "gniazdo"}};
}

// Opens a pipe for writing if the start has not ended after a long while,
// so a start that waits for a writer ends (and the test fails) instead of
// hanging until the time limit of the test run.
class Straznik
{
public:
    Straznik() : watek([this] { czuwaj(); }) {}
    ~Straznik() { zakoncz(); }

    // True when the start had to be released.
    bool zakoncz()
    {
        {
            std::lock_guard<std::mutex> blokada(mutex);
            koniec = true;
        }
        warunek.notify_all();
        if (watek.joinable())
            watek.join();
        return odblokowany;
    }

private:
    void czuwaj()
    {
        std::unique_lock<std::mutex> blokada(mutex);
        if (warunek.wait_for(blokada, std::chrono::seconds(20), [this] { return koniec; }))
            return;
        const int d = open("wyliczak.rc", O_WRONLY | O_NONBLOCK);
        if (d >= 0) {
            odblokowany = true;
            close(d);
        }
    }

    std::mutex mutex;
    std::condition_variable warunek;
    bool koniec = false;
    std::atomic<bool> odblokowany{false};
    std::thread watek;
};

void wstecz_w_czasie(const QString &nazwa, int sekundy)
{
    const timeval teraz = [] {
        timeval t{};
        gettimeofday(&t, nullptr);
        return t;
    }();
    const timeval czasy[2] = {{teraz.tv_sec - sekundy, 0}, {teraz.tv_sec - sekundy, 0}};
    QVERIFY(lutimes(QFile::encodeName(nazwa).constData(), czasy) == 0);
}

QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding kodowanie)
{
    QStringEncoder koder(kodowanie, QStringConverter::Flag::WriteBom);
    return koder(QString::fromUtf8(utf8));
}

int dziecko_z_limitem(bool jak_program);

}  // namespace

Q_DECLARE_METATYPE(Przygotowanie)

class TestBezpiecznyPlik : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nazwy_data();
    void nazwy();
    void kodowania_data();
    void kodowania();
    void przecinek_data();
    void przecinek();
    void ujemne_zero();
    void limit_rozmiaru_data();
    void limit_rozmiaru();
    void pliki_tymczasowe_data();
    void pliki_tymczasowe();

private:
    std::unique_ptr<KatalogTestowy> katalog;
};

void TestBezpiecznyPlik::init()
{
    katalog = std::make_unique<KatalogTestowy>();
    QVERIFY(katalog->gotowy());
}

void TestBezpiecznyPlik::cleanup()
{
    if (gniazdo_testu >= 0) {
        close(gniazdo_testu);
        gniazdo_testu = -1;
    }
    katalog.reset();
}

void TestBezpiecznyPlik::nazwy_data()
{
    QTest::addColumn<Przygotowanie>("przygotowanie");
    QTest::addColumn<bool>("drugi_uzytkownik");  // needs root to plant a link of another user
    QTest::addColumn<bool>("uzyty");             // the user's file is read and written through the name

    QTest::newRow("link do własnego pliku") << Przygotowanie(link_wlasny) << false << true;
    QTest::newRow("łańcuch linków, ścieżka bezwzględna") << Przygotowanie(lancuch_linkow) << false << true;
    QTest::newRow("własny link we wspólnym katalogu z bitem sticky")
        << Przygotowanie(link_wlasny_we_wspolnym) << false << true;
    QTest::newRow("cudzy link we wspólnym katalogu z bitem sticky")
        << Przygotowanie(link_cudzy_we_wspolnym) << true << false;
    QTest::newRow("cudzy link we wspólnym katalogu jego właściciela")
        << Przygotowanie(link_cudzy_w_katalogu_wlasciciela) << true << true;
    QTest::newRow("cudzy link w zwykłym katalogu") << Przygotowanie(link_cudzy_w_zwyklym) << true << true;
    QTest::newRow("link donikąd") << Przygotowanie(link_donikad) << false << false;
    QTest::newRow("link do urządzenia") << Przygotowanie(link_do_urzadzenia) << false << false;
    QTest::newRow("kolejka FIFO") << Przygotowanie(kolejka) << false << false;
    QTest::newRow("katalog") << Przygotowanie(folder) << false << false;
    QTest::newRow("gniazdo") << Przygotowanie(gniazdo) << false << false;
}

void TestBezpiecznyPlik::nazwy()
{
    QFETCH(Przygotowanie, przygotowanie);
    QFETCH(bool, drugi_uzytkownik);
    QFETCH(bool, uzyty);
    if (drugi_uzytkownik && !jako_root())
        QSKIP("a link of another user can only be planted by root");

    Uklad uklad;
    przygotowanie(uklad);
    if (QTest::currentTestFailed())
        return;
    if (!uklad.pominiecie.isEmpty())
        QSKIP(qPrintable(uklad.pominiecie));
    const QString test = QDir::currentPath();
    QVERIFY(QDir::setCurrent(uklad.katalog_roboczy));

    std::unique_ptr<Form1> form;
    Straznik straznik;
    const QByteArray przy_starcie = uruchom(form);
    QVERIFY2(!straznik.zakoncz(), "the start waited for a writer of the pipe");
    QCOMPARE(przy_starcie, uzyty ? QByteArray() : komunikat);
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), uzyty ? 58 : 70);
    QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), uzyty ? 21 : 27);

    widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);
    QCOMPARE(kliknij_zapisz(*form), uzyty ? QByteArray() : komunikat);
    QVERIFY(QDir::setCurrent(test));

    // The user's file gets the settings only through a link that may be
    // followed; nothing else is replaced or created anywhere.
    if (QFileInfo::exists(QStringLiteral("moje/wyliczak.rc")))
        QCOMPARE(odczytaj(QStringLiteral("moje/wyliczak.rc")),
                 uzyty ? z_linia(plik_inny, 3, "masa = 99") : plik_inny);
    for (const auto &[nazwa, oczekiwany] : std::as_const(uklad.po_zapisie))
        QCOMPARE(rodzaj(nazwa), oczekiwany);
}

void TestBezpiecznyPlik::kodowania_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<bool>("jak_utf8");  // read as the same text in UTF-8, or as before

    QTest::newRow("UTF-16 LE ze znacznikiem") << utf16(plik_inny, QStringConverter::Utf16LE) << true;
    QTest::newRow("UTF-16 BE ze znacznikiem") << utf16(plik_inny, QStringConverter::Utf16BE) << true;
    QTest::newRow("UTF-16 LE, CR LF")
        << utf16(QByteArray(plik_inny).replace("\n", "\r\n"), QStringConverter::Utf16LE) << true;
    QTest::newRow("UTF-8 ze znacznikiem") << QByteArray("\xEF\xBB\xBF") + plik_inny << true;
    // Without its mark UTF-16 keeps the old rules: a NUL ends every value,
    // so each reads as 0.
    const QByteArray bez_znacznika = utf16(plik_inny, QStringConverter::Utf16LE).mid(2);
    QTest::newRow("UTF-16 LE bez znacznika") << bez_znacznika << false;
    QTest::newRow("UTF-16 LE z nieparzystym bajtem na końcu")
        << utf16(plik_inny, QStringConverter::Utf16LE) + 'x' << true;
}

void TestBezpiecznyPlik::kodowania()
{
    QFETCH(QByteArray, plik);
    QFETCH(bool, jak_utf8);

    QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), plik_inny));
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    const QStringList z_utf8 = stan_formularza(*form);

    QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), plik));
    QCOMPARE(uruchom(form), QByteArray());
    if (jak_utf8) {
        QCOMPARE(stan_formularza(*form), z_utf8);
    } else {
        for (const char *nazwa : {"spinBox_waga", "spinBox_wzrost", "spinBox_ilosc"}) {
            const QSpinBox *pole = widzet<QSpinBox>(*form, nazwa);
            QCOMPARE(pole->value(), pole->minimum());
        }
    }
}

void TestBezpiecznyPlik::przecinek_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QByteArray>("linia");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<double>("wartosc");

    QTest::newRow("usuwanie 0,15") << 5 << QByteArray("usuwanie_stale = 0,15") << "doubleSpinBox_prom_na_godz"
                                   << 0.15;
    QTest::newRow("śmierć 3,5") << 7 << QByteArray("smierc = 3,5") << "doubleSpinBox_dawka_smiertelna" << 3.5;
    QTest::newRow("zawartość 12,5") << 9 << QByteArray("zawartosc = 12,5") << "doubleSpinBox_zawartosc"
                                    << 12.5;
    QTest::newRow("maks. g na godzinę 8,25")
        << 13 << QByteArray("usuwanie_zmienne = 8,25") << "doubleSpinBox_maxg_na_godz" << 8.3;
    QTest::newRow("masa 80,9 obcięta") << 3 << QByteArray("masa = 80,9") << "spinBox_waga" << 80.0;
    QTest::newRow("kropka jak dotąd")
        << 7 << QByteArray("smierc = 3.5") << "doubleSpinBox_dawka_smiertelna" << 3.5;
}

void TestBezpiecznyPlik::przecinek()
{
    QFETCH(int, numer);
    QFETCH(QByteArray, linia);
    QFETCH(QString, pole);
    QFETCH(double, wartosc);

    QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), z_linia(plik_domyslny, numer, linia)));
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    QAbstractSpinBox *w = widzet<QAbstractSpinBox>(*form, qPrintable(pole));
    if (auto *rzeczywiste = qobject_cast<QDoubleSpinBox *>(w))
        QCOMPARE(rzeczywiste->value(), wartosc);
    else
        QCOMPARE(double(qobject_cast<QSpinBox *>(w)->value()), wartosc);
}

void TestBezpiecznyPlik::ujemne_zero()
{
    QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), z_linia(plik_domyslny, 9, "zawartosc = -1e-44")));
    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    QCOMPARE(kliknij_zapisz(*form), QByteArray());
    QCOMPARE(odczytaj(QStringLiteral("wyliczak.rc")), z_linia(plik_domyslny, 9, "zawartosc = 0.000000"));
}

void TestBezpiecznyPlik::limit_rozmiaru_data()
{
    QTest::addColumn<bool>("jak_program");
    QTest::newRow("przygotowany jak program") << true;
    // Shows that the limit really raises the signal, which kills a process
    // that does not ignore it.
    QTest::newRow("bez przygotowania") << false;
}

void TestBezpiecznyPlik::limit_rozmiaru()
{
    QFETCH(bool, jak_program);
    QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), plik_inny));

    // A process of its own, so the limit and the signal touch neither this
    // test nor its other cases; this process does not ignore the signal.
    QProcess proces;
    proces.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("WYLICZAK_DZIECKO_LIMIT"), jak_program ? "program" : "bez");
    proces.setProcessEnvironment(srodowisko);
    proces.setWorkingDirectory(QDir::currentPath());
    proces.start();
    QVERIFY(proces.waitForFinished(120000));
    const QByteArray wyjscie = proces.readAllStandardOutput();

    if (jak_program) {
        QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
        QCOMPARE(proces.exitCode(), 0);
        // The failed write is reported, the program goes on to the end.
        QCOMPARE(wyjscie, komunikat + "koniec");
    } else {
        QCOMPARE(proces.exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(odczytaj(QStringLiteral("wyliczak.rc")), plik_inny);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("wyliczak.rc")});
}

void TestBezpiecznyPlik::pliki_tymczasowe_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("wiek");  // seconds since the last change
    QTest::addColumn<QString>("inaczej");
    QTest::addColumn<bool>("usuniety");

    const QByteArray polowa = plik_inny.left(100);
    // Whole lines of a write cut short, and one cut inside a key.
    const QByteArray piec_linii = plik_inny.left(plik_inny.indexOf("usuwanie_stale"));
    const QByteArray w_kluczu = plik_inny.left(plik_inny.indexOf("smierc") + 3);
    // The country's own value ends the file with an 18th line.
    const QByteArray wlasna = z_linia(plik_domyslny, 6, "kraj = 0");
    QTest::newRow("przerwany w połowie") << "wyliczak.rc.xyzQWE" << polowa << 120 << "" << true;
    QTest::newRow("przerwany po całej linii") << "wyliczak.rc.xyzQWE" << piec_linii << 120 << "" << true;
    QTest::newRow("przerwany w kluczu") << "wyliczak.rc.xyzQWE" << w_kluczu << 120 << "" << true;
    QTest::newRow("przerwany w pierwszej linii")
        << "wyliczak.rc.xyzQWE" << QByteArray("wersja = 0.") << 120 << "" << true;
    QTest::newRow("przerwany bez ostatniego znaku końca linii")
        << "wyliczak.rc.xyzQWE" << plik_inny.chopped(1) << 120 << "" << true;
    QTest::newRow("własna wartość bez 18. linii") << "wyliczak.rc.xyzQWE" << wlasna << 120 << "" << true;
    QTest::newRow("pusty") << "wyliczak.rc.zZzZzZ" << QByteArray() << 120 << "" << true;
    QTest::newRow("obok pliku, do którego prowadzi link")
        << "moje/wyliczak.rc.AbCdEf" << polowa << 120 << "link" << true;
    // Complete copies stay, whatever their names.
    QTest::newRow("pełna kopia, sprzed 2 minut") << "wyliczak.rc.AbCdEf" << plik_inny << 120 << "" << false;
    QTest::newRow("pełna kopia KopiaA") << "wyliczak.rc.KopiaA" << plik_inny << 300 << "" << false;
    QTest::newRow("pełna kopia StaryP") << "wyliczak.rc.StaryP" << plik_domyslny << 300 << "" << false;
    QTest::newRow("pełna kopia z własną wartością")
        << "wyliczak.rc.KopiaA" << wlasna + "dop_stez = 0.300000\n"
        << 300 << "" << false;
    QTest::newRow("pełna kopia obok pliku, do którego prowadzi link")
        << "moje/wyliczak.rc.AbCdEf" << plik_inny << 120 << "link" << false;
    // Beginnings that no write of this program leaves.
    QTest::newRow("początek pliku innej wersji")
        << "wyliczak.rc.xyzQWE" << z_linia(piec_linii, 1, "wersja = 0.7.2") << 120 << "" << false;
    QTest::newRow("początek z kluczami w innej kolejności")
        << "wyliczak.rc.xyzQWE" << z_linia(piec_linii, 3, "wzrost = 162") << 120 << "" << false;
    QTest::newRow("początek z odstępem w wartości")
        << "wyliczak.rc.xyzQWE" << z_linia(piec_linii, 2, "plec = k k") << 120 << "" << false;
    QTest::newRow("młodszy niż minuta") << "wyliczak.rc.AbCdEf" << plik_inny << 30 << "" << false;
    QTest::newRow("cudzy") << "wyliczak.rc.AbCdEf" << plik_inny << 120 << "cudzy" << false;
    QTest::newRow("link") << "wyliczak.rc.AbCdEf" << plik_inny << 120 << "jako link" << false;
    QTest::newRow("drugie dowiązanie twarde")
        << "wyliczak.rc.AbCdEf" << plik_inny << 120 << "twardy" << false;
    QTest::newRow("inna treść") << "wyliczak.rc.AbCdEf" << QByteArray("zdjęcie") << 120 << "" << false;
    QTest::newRow("pięć liter") << "wyliczak.rc.AbCdE" << plik_inny << 120 << "" << false;
    QTest::newRow("cyfra") << "wyliczak.rc.AbCdE1" << plik_inny << 120 << "" << false;
    QTest::newRow("inna nazwa pliku") << "inny.rc.AbCdEf" << plik_inny << 120 << "" << false;
    QTest::newRow("tylda") << "wyliczak.rc~" << plik_inny << 120 << "" << false;
    // Copies the user may have made, under names that read as words.
    QTest::newRow("kopia backup") << "wyliczak.rc.backup" << plik_inny << 120 << "" << false;
    QTest::newRow("kopia BACKUP") << "wyliczak.rc.BACKUP" << plik_inny << 120 << "" << false;
    QTest::newRow("kopia Backup") << "wyliczak.rc.Backup" << plik_inny << 120 << "" << false;
}

void TestBezpiecznyPlik::pliki_tymczasowe()
{
    QFETCH(QString, nazwa);
    QFETCH(QByteArray, tresc);
    QFETCH(int, wiek);
    QFETCH(QString, inaczej);
    QFETCH(bool, usuniety);
    if (inaczej == "cudzy" && !jako_root())
        QSKIP("a file of another user can only be made by root");

    if (inaczej == "link") {
        moj_plik();
        dowiaz(QStringLiteral("moje/wyliczak.rc"), QStringLiteral("wyliczak.rc"));
    } else {
        QVERIFY(zapisz(QStringLiteral("wyliczak.rc"), plik_inny));
    }
    if (inaczej == "jako link") {
        QVERIFY(zapisz(QStringLiteral("zapas.rc"), tresc));
        dowiaz(QStringLiteral("zapas.rc"), nazwa);
    } else {
        QVERIFY(zapisz(nazwa, tresc));
    }
    if (inaczej == "twardy")
        QVERIFY(link(QFile::encodeName(nazwa).constData(), "zapas.rc") == 0);
    if (inaczej == "cudzy")
        QVERIFY(chown(QFile::encodeName(nazwa).constData(), inny_uzytkownik, gid_t(-1)) == 0);
    wstecz_w_czasie(nazwa, wiek);

    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), QByteArray());
    QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), 58);
    QCOMPARE(QFileInfo::exists(nazwa) || QFileInfo(nazwa).isSymLink(), !usuniety);
    if (!usuniety)
        QCOMPARE(odczytaj(nazwa), tresc);
}

namespace {

// The second process of limit_rozmiaru: starts the dialog, as the program's
// own start would when jak_program, and saves under a file size limit that
// the settings file cannot fit.
int dziecko_z_limitem(bool jak_program)
{
    int argc = 1;
    char nazwa[] = "tst_bezpieczny_plik";
    char *argv[] = {nazwa, nullptr};
    if (jak_program)
        ignoruj_limit_rozmiaru_pliku();
    QApplication aplikacja(argc, argv);
    Form1 form;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    widzet<QSpinBox>(form, "spinBox_waga")->setValue(99);
    widzet<QPushButton>(form, "pushButton_zapisz")->click();
    std::fputs("koniec", stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const QByteArray dziecko = qgetenv("WYLICZAK_DZIECKO_LIMIT");
    if (!dziecko.isEmpty())
        return dziecko_z_limitem(dziecko == "program");
    QApplication aplikacja(argc, argv);
    TestBezpiecznyPlik test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bezpieczny_plik.moc"
