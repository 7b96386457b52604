// One window per settings folder: a second start hands over to the running
// copy and ends, a lock left by a killed copy is taken over, and a copy that
// does not answer does not keep a later start from running.

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "form/jedna_kopia.h"

class TestJednaKopia : public QObject
{
    Q_OBJECT

private slots:
    void druga_przekazuje_pierwszej();
    void inny_katalog_osobno();
    void blokada_zabitej_przejeta();
    void bez_odpowiedzi_dziala_dalej();

private:
    // The program itself, started in the folder.
    void uruchom(QProcess &proces, const QString &katalog)
    {
        proces.setProgram(QStringLiteral(WYLICZAK_PROGRAM));
        proces.setWorkingDirectory(katalog);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start();
        QVERIFY(proces.waitForStarted());
    }
};

// The program started while this test holds the folder calls it, and it
// brings its window forward; the program then ends with status 0.
void TestJednaKopia::druga_przekazuje_pierwszej()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    JednaKopia pierwsza(katalog.path());
    QVERIFY(pierwsza.pierwsza());
    QWidget okno;
    pierwsza.ustaw_okno(&okno);
    QSignalSpy wezwania(&pierwsza, &JednaKopia::wezwana);

    QProcess druga;
    uruchom(druga, katalog.path());
    QTRY_COMPARE_WITH_TIMEOUT(druga.state(), QProcess::NotRunning, 20000);
    QCOMPARE(druga.exitStatus(), QProcess::NormalExit);
    QCOMPARE(druga.exitCode(), 0);
    QCOMPARE(wezwania.count(), 1);
    QVERIFY(okno.isVisible());
    // It wrote nothing into the folder the first copy keeps.
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(pierwsza.plik_blokady()).fileName()});
}

void TestJednaKopia::inny_katalog_osobno()
{
    QTemporaryDir jeden;
    QTemporaryDir drugi;
    JednaKopia a(jeden.path());
    JednaKopia b(drugi.path());
    QVERIFY(a.pierwsza());
    QVERIFY(b.pierwsza());
    QVERIFY(a.nazwa_gniazda() != b.nazwa_gniazda());
    // The same folder by another path is the same folder.
    JednaKopia c(jeden.path() + QStringLiteral("/."));
    QCOMPARE(c.nazwa_gniazda(), a.nazwa_gniazda());
}

// The program holds the folder: a start here hands over to it. Killed, it
// leaves its lock behind, which the next start takes over.
void TestJednaKopia::blokada_zabitej_przejeta()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    QProcess program;
    uruchom(program, katalog.path());
    JednaKopia druga(katalog.path());
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(druga.plik_blokady()) && QFileInfo::exists(druga.nazwa_gniazda()), 20000);
    QVERIFY(!druga.pierwsza(10000));
    QCOMPARE(program.state(), QProcess::Running);

    program.kill();
    QVERIFY(program.waitForFinished());
    QVERIFY(QFileInfo::exists(druga.plik_blokady()));
    JednaKopia nastepna(katalog.path());
    QVERIFY(nastepna.pierwsza());
    QLocalSocket gniazdo;
    gniazdo.connectToServer(nastepna.nazwa_gniazda());
    QVERIFY(gniazdo.waitForConnected(5000));
}

// A copy that holds the folder but does not answer (here: its event loop
// does not run) keeps the later start waiting only so long, which then runs.
void TestJednaKopia::bez_odpowiedzi_dziala_dalej()
{
    QTemporaryDir katalog;
    JednaKopia zajeta(katalog.path());
    QVERIFY(zajeta.pierwsza());
    JednaKopia pozniejsza(katalog.path());
    QElapsedTimer zegar;
    zegar.start();
    QVERIFY(pozniejsza.pierwsza(300));
    QVERIFY(zegar.elapsed() < 5000);
}

QTEST_MAIN(TestJednaKopia)
#include "tst_jedna_kopia.moc"
