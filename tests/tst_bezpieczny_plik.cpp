// The settings file in a hostile or unlucky working folder: links, pipes,
// devices, sockets and folders under its name, other encodings and hand
// edits, a file size limit, temporary files left by an interrupted write,
// another user planting links while the file is saved, another program
// saving it while it is read, and what the window says of a failed save.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>

#include <atomic>
#include <clocale>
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
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/bezpieczny_plik.h"
#include "model/napoj.h"
#include "pliki_ustawien_testowe.h"
#include "przechwyt_wyjscia.h"
#include "rodzaj_pliku.h"

namespace {

// What a start that cannot read the settings prints, in the UTF-8 locale
// that init() pins.
const QByteArray komunikat = QStringLiteral("Błąd odczytu pliku\n").toUtf8();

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
                .arg(form.czcionka_programu().pointSize())
                .arg(form.czcionka_wynikow().pointSize());
    stan << QStringLiteral("poczatek=%1").arg(double(form.wieczor().poczatek()));
    stan.sort();
    return stan;
}

// Starts the dialog as the program does; returns what it printed.
QByteArray uruchom(std::unique_ptr<Form1> &form)
{

    PrzechwytWyjscia wyjscie;
    form = std::make_unique<Form1>();
    bez_dat(*form);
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

QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding kodowanie)
{
    QStringEncoder koder(kodowanie, QStringConverter::Flag::WriteBom);
    return koder(QString::fromUtf8(utf8));
}

// Another user, in a child process of its own, who keeps planting a link
// under a name and removing it again until the child is ended.
class PodkladaczLinkow
{
public:
    PodkladaczLinkow(const QByteArray &cel, const QByteArray &nazwa)
    {
        int rura[2];
        if (pipe(rura) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(rura[0]);
            // Only system calls from here on: the parent has threads.
            const bool inny = setresgid(inny_uzytkownik, inny_uzytkownik, inny_uzytkownik) == 0 &&
                              setresuid(inny_uzytkownik, inny_uzytkownik, inny_uzytkownik) == 0;
            const char stan = inny ? 'g' : 'x';
            if (write(rura[1], &stan, 1) != 1 || !inny)
                _exit(1);
            close(rura[1]);
            // Ends by itself should the parent never end it.
            alarm(300);
            for (;;) {
                if (symlink(cel.constData(), nazwa.constData()) == 0)
                    unlink(nazwa.constData());
            }
        }
        close(rura[1]);
        char stan = 0;
        gotowy = pid > 0 && read(rura[0], &stan, 1) == 1 && stan == 'g';
        close(rura[0]);
    }
    ~PodkladaczLinkow()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool gotowy = false;

private:
    pid_t pid = -1;
};

// Saves the file with either of two complete contents over and over, as
// another running program would, until it is ended.
class DrugiProgram
{
public:
    DrugiProgram(const QString &nazwa, const QByteArray &a, const QByteArray &b)
        : watek([this, nazwa, a, b] {
              for (int k = 0; !koniec; ++k) {
                  if (zapisz_plik_zwykly(nazwa, k % 2 ? b : a))
                      ++zapisy;
              }
          })
    {
    }
    ~DrugiProgram()
    {
        koniec = true;
        watek.join();
    }
    std::atomic<int> zapisy{0};

private:
    std::atomic<bool> koniec{false};
    std::thread watek;
};

// The effective user switched to another for a while, so that a file the
// permissions keep from reading cannot be read even by root.
class InnyUzytkownik
{
public:
    InnyUzytkownik() : byl(geteuid())
    {
        if (byl == 0)
            zmieniony = seteuid(inny_uzytkownik) == 0;
    }
    ~InnyUzytkownik()
    {
        if (zmieniony && seteuid(byl) != 0)
            qFatal("cannot return to the test's own user");
    }

private:
    uid_t byl;
    bool zmieniony = false;
};

// The settings file of the working folder, as the line of a failed save
// names it.
QString sciezka_ustawien()
{
    return QDir::current().absoluteFilePath(QStringLiteral("wyliczak.rc"));
}

QLabel *linia_bledu(Form1 &form)
{
    return form.findChild<QLabel *>(QStringLiteral("label_blad_zapisu"));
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
    void link_podkladany_w_trakcie_zapisu_data();
    void link_podkladany_w_trakcie_zapisu();
    void odczyt_w_trakcie_zapisu_data();
    void odczyt_w_trakcie_zapisu();
    void nieodczytany_plik_zostaje_data();
    void nieodczytany_plik_zostaje();
    void blad_zapisu_w_oknie_data();
    void blad_zapisu_w_oknie();
    void katalog_plikow_data();
    void katalog_plikow();

private:
    std::unique_ptr<KatalogTestowy> katalog;
};

void TestBezpiecznyPlik::init()
{
    katalog = std::make_unique<KatalogTestowy>();
    QVERIFY(katalog->gotowy());
    // The program writes its line in the encoding of this locale.
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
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

void TestBezpiecznyPlik::link_podkladany_w_trakcie_zapisu_data()
{
    QTest::addColumn<bool>("przez_okno");    // "Zapisz ustawienia", or the writer called directly
    QTest::addColumn<bool>("cel_istnieje");  // the link leads to an existing file, or to a new name
    QTest::addColumn<int>("razy");

    QTest::newRow("zapis wprost, link do istniejącego pliku") << false << true << 3000;
    QTest::newRow("zapis wprost, link do nowej nazwy") << false << false << 3000;
    QTest::newRow("Zapisz ustawienia, link do istniejącego pliku") << true << true << 600;
    QTest::newRow("Zapisz ustawienia, link do nowej nazwy") << true << false << 600;
}

// Another user keeps planting "wyliczak.rc -> the victim's file" in a shared
// sticky folder and removing it, while the user saves there again and
// again with no settings file of their own: the victim's file is never
// written or created, and each save either makes the user's own file or is
// refused.
void TestBezpiecznyPlik::link_podkladany_w_trakcie_zapisu()
{
    QFETCH(bool, przez_okno);
    QFETCH(bool, cel_istnieje);
    QFETCH(int, razy);
    if (!jako_root())
        QSKIP("a second user who plants the links needs root");

    // The other user must reach the shared folder inside the test's own.
    QVERIFY(chmod(".", 0755) == 0);
    katalog_wspolny(QStringLiteral("wspolny"), 0);
    QVERIFY(QDir().mkdir(QStringLiteral("ofiara")));
    const QByteArray ofiary = "ofiara: nie do ruszenia\n";
    QVERIFY(zapisz(QStringLiteral("ofiara/plik"), ofiary));
    const QString cel = QDir::current().absoluteFilePath(cel_istnieje ? "ofiara/plik" : "ofiara/nowy");
    const QStringList w_ofierze{QStringLiteral("plik")};

    std::unique_ptr<Form1> form;
    if (przez_okno) {
        QVERIFY(QDir::setCurrent(QStringLiteral("wspolny")));
        uruchom(form);
        QVERIFY(QDir::setCurrent(QStringLiteral("..")));
    }
    const QString nazwa = QStringLiteral("wspolny/wyliczak.rc");
    PodkladaczLinkow podkladacz(QFile::encodeName(cel), QFile::encodeName(nazwa));
    if (!podkladacz.gotowy)
        QSKIP("no second user could be had here");

    int zapisane = 0;
    int odmowy = 0;
    for (int k = 0; k < razy; ++k) {
        // The user's own file of the last round goes, so the name is free
        // again, or holds the planted link.
        struct stat st;
        if (lstat(QFile::encodeName(nazwa).constData(), &st) == 0 && S_ISREG(st.st_mode))
            QVERIFY(unlink(QFile::encodeName(nazwa).constData()) == 0);

        bool udany;
        if (przez_okno) {
            QVERIFY(QDir::setCurrent(QStringLiteral("wspolny")));
            const QByteArray wyjscie = kliknij_zapisz(*form);
            QVERIFY(QDir::setCurrent(QStringLiteral("..")));
            QVERIFY2(wyjscie.isEmpty() || wyjscie == komunikat, wyjscie.constData());
            udany = wyjscie.isEmpty();
            QCOMPARE(linia_bledu(*form) && linia_bledu(*form)->isVisibleTo(form.get()), !udany);
        } else {
            const WynikZapisu wynik = zapisz_plik_bezpiecznie(nazwa, plik_inny);
            udany = wynik.udany();
            if (!udany)
                QVERIFY2(wynik.blad == BladZapisu::cudzy_link || wynik.blad == BladZapisu::podmieniony ||
                             wynik.blad == BladZapisu::link_donikad,
                         qPrintable(wynik.przyczyna()));
        }
        QCOMPARE(odczytaj(QStringLiteral("ofiara/plik")), ofiary);
        QCOMPARE(
            QDir(QStringLiteral("ofiara")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            w_ofierze);
        if (udany) {
            ++zapisane;
            // What was made is the user's own file, not a link.
            QVERIFY(lstat(QFile::encodeName(nazwa).constData(), &st) == 0);
            QVERIFY(S_ISREG(st.st_mode));
            QCOMPARE(st.st_uid, geteuid());
        } else {
            ++odmowy;
        }
    }
    // Both happened: the link was in place at some saves and not at others.
    QVERIFY2(zapisane > 0 && odmowy > 0, qPrintable(QStringLiteral("%1 %2").arg(zapisane).arg(odmowy)));
    // Nothing of the writes was left in the shared folder but the file.
    const QStringList wspolny =
        QDir(QStringLiteral("wspolny")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(wspolny.size() <= 1, qPrintable(wspolny.join(' ')));
}

void TestBezpiecznyPlik::odczyt_w_trakcie_zapisu_data()
{
    QTest::addColumn<QString>("co");  // what this program does meanwhile
    QTest::addColumn<int>("razy");
    QTest::newRow("odczyt wprost") << "odczyt" << 600;
    QTest::newRow("start programu") << "start" << 200;
    QTest::newRow("zapis w tej samej chwili") << "zapis" << 300;
}

// Another program saves the settings over and over while this one reads
// them: every read gets one of the two complete files, never nothing, a
// start never falls back to the form's defaults, and a save of this one at
// the same time is never refused.
void TestBezpiecznyPlik::odczyt_w_trakcie_zapisu()
{
    QFETCH(QString, co);
    QFETCH(int, razy);
    const QString nazwa = QStringLiteral("wyliczak.rc");
    const QByteArray drugi = z_linia(plik_inny, 3, "masa = 59");
    QVERIFY(zapisz(nazwa, plik_inny));

    std::unique_ptr<Form1> form;
    DrugiProgram drugi_program(nazwa, plik_inny, drugi);
    QTRY_VERIFY(drugi_program.zapisy > 10);
    const int przed = drugi_program.zapisy;
    // At least as many reads as asked, and on until the other program has
    // saved many times meanwhile.
    QElapsedTimer zegar;
    zegar.start();
    for (int k = 0; k < razy || (drugi_program.zapisy - przed < 100 && zegar.elapsed() < 60000); ++k) {
        if (co == "zapis") {
            const WynikZapisu wynik = zapisz_plik_bezpiecznie(nazwa, k % 2 ? drugi : plik_inny);
            QVERIFY2(wynik.udany(), qPrintable(QStringLiteral("save %1: %2").arg(k).arg(wynik.przyczyna())));
        } else if (co == "start") {
            QCOMPARE(uruchom(form), QByteArray());
            const int masa = widzet<QSpinBox>(*form, "spinBox_waga")->value();
            QVERIFY2(masa == 58 || masa == 59, qPrintable(QString::number(masa)));
            QCOMPARE(widzet<QComboBox>(*form, "comboBox_kraj")->currentIndex(), 21);
        } else {
            const std::optional<QByteArray> bajty = czytaj_plik_zwykly(nazwa, 64 * 1024);
            QVERIFY2(bajty, qPrintable(QStringLiteral("read %1").arg(k)));
            QVERIFY(*bajty == plik_inny || *bajty == drugi);
        }
    }
    // The other program really saved in the meantime.
    QVERIFY2(drugi_program.zapisy - przed > razy / 10,
             qPrintable(QString::number(drugi_program.zapisy - przed)));
}

void TestBezpiecznyPlik::nieodczytany_plik_zostaje_data()
{
    QTest::addColumn<QString>("co");
    QTest::addColumn<bool>("zapisany");  // the form's values replace the file
    QTest::newRow("Zapisz ustawienia bez zmian") << "zapisz" << false;
    QTest::newRow("Oblicz bez zmian") << "oblicz" << false;
    QTest::newRow("zmieniona masa") << "masa" << false;
}

// A settings file that is there but cannot be read keeps the user's
// settings: a save leaves it as it was and says so, even of what the user
// changed, since the file holds what the program never saw.
void TestBezpiecznyPlik::nieodczytany_plik_zostaje()
{
    QFETCH(QString, co);
    QFETCH(bool, zapisany);
    if (jako_root()) {
        // The other user owns the folder and the file, as the user would.
        QVERIFY(chmod(".", 0755) == 0);
        QVERIFY(QDir().mkdir(QStringLiteral("wlasny")));
        QVERIFY(chown("wlasny", inny_uzytkownik, gid_t(-1)) == 0);
    } else {
        QVERIFY(QDir().mkdir(QStringLiteral("wlasny")));
    }
    QVERIFY(zapisz(QStringLiteral("wlasny/wyliczak.rc"), plik_inny));
    QVERIFY(chown("wlasny/wyliczak.rc", jako_root() ? inny_uzytkownik : geteuid(), gid_t(-1)) == 0);
    QVERIFY(chmod("wlasny/wyliczak.rc", 0200) == 0);
    QVERIFY(QDir::setCurrent(QStringLiteral("wlasny")));

    QByteArray przy_zapisie;
    bool linia = false;
    {
        InnyUzytkownik uzytkownik;
        std::unique_ptr<Form1> form;
        QCOMPARE(uruchom(form), komunikat);
        QCOMPARE(widzet<QSpinBox>(*form, "spinBox_waga")->value(), 70);
        if (co == "masa")
            widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);
        PrzechwytWyjscia wyjscie;
        widzet<QPushButton>(*form, co == "oblicz" ? "pushButton_oblicz" : "pushButton_zapisz")->click();
        przy_zapisie = wyjscie.zakoncz();
        linia = linia_bledu(*form) && linia_bledu(*form)->isVisibleTo(form.get());
        if (linia)
            QVERIFY2(linia_bledu(*form)->text().startsWith(
                         QStringLiteral("Nie zapisano %1: nie dał się odczytać").arg(sciezka_ustawien())),
                     qPrintable(linia_bledu(*form)->text()));
    }
    QVERIFY(QDir::setCurrent(QStringLiteral("..")));
    QCOMPARE(przy_zapisie, zapisany ? QByteArray() : komunikat);
    QCOMPARE(linia, !zapisany);
    QCOMPARE(odczytaj(QStringLiteral("wlasny/wyliczak.rc")),
             zapisany ? z_linia(plik_domyslny, 3, "masa = 99") : plik_inny);
}

void TestBezpiecznyPlik::blad_zapisu_w_oknie_data()
{
    QTest::addColumn<Przygotowanie>("przygotowanie");
    QTest::addColumn<bool>("drugi_uzytkownik");
    QTest::addColumn<QString>("przyczyna");

    QTest::newRow("katalog") << Przygotowanie(folder) << false << "to nie jest zwykły plik";
    QTest::newRow("link donikąd") << Przygotowanie(link_donikad) << false << "do pliku, którego nie ma";
    QTest::newRow("cudzy link we wspólnym katalogu")
        << Przygotowanie(link_cudzy_we_wspolnym) << true << "innego użytkownika we wspólnym katalogu";
}

// A save that fails says so in one line of the window, naming the file and
// the reason, besides the message on standard output; the next save that
// works takes the line away.
void TestBezpiecznyPlik::blad_zapisu_w_oknie()
{
    QFETCH(Przygotowanie, przygotowanie);
    QFETCH(bool, drugi_uzytkownik);
    QFETCH(QString, przyczyna);
    if (drugi_uzytkownik && !jako_root())
        QSKIP("a link of another user can only be planted by root");
    Uklad uklad;
    przygotowanie(uklad);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QDir::setCurrent(uklad.katalog_roboczy));

    std::unique_ptr<Form1> form;
    uruchom(form);
    QVERIFY(!linia_bledu(*form) || !linia_bledu(*form)->isVisibleTo(form.get()));
    // The reason is the name's own, with or without a change of the form.
    for (const char *przycisk : {"pushButton_zapisz", "pushButton_oblicz"}) {
        if (przycisk == QLatin1String("pushButton_oblicz"))
            widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);
        PrzechwytWyjscia wyjscie;
        widzet<QPushButton>(*form, przycisk)->click();
        QCOMPARE(wyjscie.zakoncz(), komunikat);
        QLabel *linia = linia_bledu(*form);
        QVERIFY(linia);
        QVERIFY(linia->isVisibleTo(form.get()));
        const QString tekst = linia->text();
        QVERIFY2(tekst.startsWith(QStringLiteral("Nie zapisano %1: ").arg(sciezka_ustawien())),
                 qPrintable(tekst));
        QVERIFY2(tekst.contains(przyczyna), qPrintable(tekst));
        QVERIFY2(!tekst.contains('\n'), qPrintable(tekst));
    }

    // With the name free again the save works and the line goes.
    const QString nazwa = QStringLiteral("wyliczak.rc");
    if (QFileInfo(nazwa).isDir())
        QVERIFY(QDir().rmdir(nazwa));
    else
        QVERIFY(QFile::remove(nazwa));
    QCOMPARE(kliknij_zapisz(*form), QByteArray());
    QVERIFY(!linia_bledu(*form)->isVisibleTo(form.get()));
    QCOMPARE(odczytaj(nazwa).left(100), z_linia(plik_domyslny, 3, "masa = 99").left(100));
}

void TestBezpiecznyPlik::katalog_plikow_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("nowe");   // the folders the save has to make
    QTest::addColumn<QString>("przyczyna");  // why it fails, empty when it works

    QTest::newRow("istniejący") << "jest" << QStringList() << "";
    QTest::newRow("brakujący") << "nowy" << QStringList{"nowy"} << "";
    QTest::newRow("brakujące dwa poziomy") << "jest/a/b" << QStringList{"jest/a", "jest/a/b"} << "";
    QTest::newRow("przez link do katalogu") << "link/c" << QStringList{"jest/c"} << "";
    QTest::newRow("ścieżka bezwzględna") << "@/d/e" << QStringList{"d", "d/e"} << "";
    QTest::newRow("plik w ścieżce") << "plik/f" << QStringList() << "nie ma takiego katalogu";
}

// The settings and the evening go into the folder that WYLICZAK_KATALOG
// names, read where the dialog reads its settings; the folders missing on
// the way are made with the user's rights only, and what is there already
// keeps its own. A path that cannot be a folder fails the save, which the
// line names with the whole path.
void TestBezpiecznyPlik::katalog_plikow()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, nowe);
    QFETCH(QString, przyczyna);
    folder.replace(QLatin1Char('@'), QDir::currentPath());
    QVERIFY(QDir().mkdir(QStringLiteral("jest")));
    QVERIFY(chmod("jest", 0755) == 0);
    dowiaz(QStringLiteral("jest"), QStringLiteral("link"));
    QVERIFY(zapisz(QStringLiteral("plik"), "x"));
    const mode_t maska = umask(022);
    const QByteArray poprzedni = qgetenv("WYLICZAK_KATALOG");
    qputenv("WYLICZAK_KATALOG", QFile::encodeName(folder));

    std::unique_ptr<Form1> form;
    QCOMPARE(uruchom(form), komunikat);
    widzet<QSpinBox>(*form, "spinBox_waga")->setValue(99);
    const QByteArray wyjscie = kliknij_zapisz(*form);
    // Closing the window keeps the evening.
    form->done(QDialog::Rejected);
    qputenv("WYLICZAK_KATALOG", poprzedni);
    umask(maska);

    const QString plik = QDir(folder).filePath(QStringLiteral("wyliczak.rc"));
    if (!przyczyna.isEmpty()) {
        QCOMPARE(wyjscie, komunikat);
        QVERIFY(linia_bledu(*form));
        QCOMPARE(
            linia_bledu(*form)->text(),
            QStringLiteral("Nie zapisano %1: %2.").arg(QDir::current().absoluteFilePath(plik), przyczyna));
        QCOMPARE(odczytaj(QStringLiteral("plik")), QByteArray("x"));
        return;
    }
    QCOMPARE(wyjscie, QByteArray());
    QCOMPARE(odczytaj(plik), z_linia(plik_domyslny, 3, "masa = 99"));
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("wyliczak_impreza.json"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("wyliczak.rc")));
    for (const QString &nowy : nowe) {
        struct stat st;
        QVERIFY2(stat(QFile::encodeName(nowy).constData(), &st) == 0, qPrintable(nowy));
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
    struct stat jest;
    QVERIFY(stat("jest", &jest) == 0);
    QCOMPARE(jest.st_mode & 07777, mode_t(0755));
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
