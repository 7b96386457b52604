// Which folder the program keeps its files in: the one named, an earlier
// version's file in the working folder, or the user's configuration folder;
// and the folder the command line names.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "model/miejsce_plikow.h"

// The two overloads of miejsce_plikow are tested apart. The one with three parameters gets all it
// needs as values, so wybor touches no disk; the one without parameters looks at the environment
// and the working folder, which w_srodowisku prepares for it. Qt Test runs a slot once for each
// row that the slot of the same name with _data adds.
class TestMiejscePlikow : public QObject
{
    Q_OBJECT

private slots:
    void wybor_data();
    void wybor();
    void w_srodowisku_data();
    void w_srodowisku();
    void argumenty_data();
    void argumenty();
};

void TestMiejscePlikow::wybor_data()
{
    QTest::addColumn<QString>("wskazany");
    QTest::addColumn<bool>("w_roboczym");
    QTest::addColumn<QString>("konfiguracja");
    QTest::addColumn<QString>("ustawienia");
    QTest::addColumn<QString>("impreza");

    const QString konf = QStringLiteral("/dom/u/.config/wyliczak");
    // An empty wskazany stands for no named folder.
    QTest::newRow("domyślnie") << "" << false << konf << konf + "/wyliczak.rc"
                               << konf + "/wyliczak_impreza.json";
    // A bare file name is relative, so it means the working folder, and konf is passed in but must
    // not be used.
    QTest::newRow("plik starej wersji w roboczym") << "" << true << konf << "wyliczak.rc"
                                                   << "wyliczak_impreza.json";
    QTest::newRow("wskazany przed plikiem w roboczym") << "/srv/w" << true << konf << "/srv/w/wyliczak.rc"
                                                       << "/srv/w/wyliczak_impreza.json";
    // A relative folder stays relative in the result; it is not expanded to an absolute path.
    QTest::newRow("wskazany względnie") << "dane/w" << false << konf << "dane/w/wyliczak.rc"
                                        << "dane/w/wyliczak_impreza.json";
    // The slash at the end must not be doubled into /srv/w//wyliczak.rc, because QCOMPARE compares
    // the paths as plain strings.
    QTest::newRow("wskazany z ukośnikiem na końcu") << "/srv/w/" << false << konf << "/srv/w/wyliczak.rc"
                                                    << "/srv/w/wyliczak_impreza.json";
    // With an empty configuration folder the names stay bare. Simply joining it with a slash would
    // give /wyliczak.rc, a file in the root folder.
    QTest::newRow("bez katalogu domowego") << "" << false << ""
                                           << "wyliczak.rc"
                                           << "wyliczak_impreza.json";
}

void TestMiejscePlikow::wybor()
{
    QFETCH(QString, wskazany);
    QFETCH(bool, w_roboczym);
    QFETCH(QString, konfiguracja);
    QFETCH(QString, ustawienia);
    QFETCH(QString, impreza);
    const MiejscePlikow miejsce = miejsce_plikow(wskazany, w_roboczym, konfiguracja);
    QCOMPARE(miejsce.ustawienia, ustawienia);
    QCOMPARE(miejsce.impreza, impreza);
}

void TestMiejscePlikow::w_srodowisku_data()
{
    QTest::addColumn<QByteArray>("zmienna");  // WYLICZAK_KATALOG, "-" for unset
    QTest::addColumn<QString>("w_roboczym");  // what is under the name, "" for nothing
    QTest::addColumn<QString>("ustawienia");  // @ stands for the test's folder

    // The explicit QByteArray is needed: Qt Test stores a bare literal as a QString, which would
    // not match the type of this column.
    QTest::newRow("katalog konfiguracji XDG") << QByteArray("-") << ""
                                              << "@/konf/wyliczak/wyliczak.rc";
    // A variable that is set but empty counts as unset, so the configuration folder is used.
    QTest::newRow("pusta zmienna") << QByteArray("") << ""
                                   << "@/konf/wyliczak/wyliczak.rc";
    QTest::newRow("stary plik") << QByteArray("-") << "plik"
                                << "wyliczak.rc";
    // Refused there, as before, rather than passed over for another folder.
    QTest::newRow("link donikąd pod nazwą") << QByteArray("-") << "link"
                                            << "wyliczak.rc";
    // The old file is present as well, so this row also proves that the variable goes before it.
    QTest::newRow("zmienna") << QByteArray("@/inny") << "plik"
                             << "@/inny/wyliczak.rc";
}

// What this run chooses from the environment and the working folder.
void TestMiejscePlikow::w_srodowisku()
{
    QFETCH(QByteArray, zmienna);
    QFETCH(QString, w_roboczym);
    QFETCH(QString, ustawienia);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString poprzedni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(katalog.path()));
    if (w_roboczym == QLatin1String("plik")) {
        // Opening for writing creates an empty file, and the destructor closes it at the end of
        // this block.
        QFile plik(QStringLiteral("wyliczak.rc"));
        QVERIFY(plik.open(QIODevice::WriteOnly));
    } else if (w_roboczym == QLatin1String("link")) {
        // The link points to brak, which does not exist. QFile::exists follows links and reports
        // false for such a name, so this case differs from both a file and nothing.
        QVERIFY(QFile::link(QStringLiteral("brak"), QStringLiteral("wyliczak.rc")));
    }
    const QByteArray stara_konfiguracja = qgetenv("XDG_CONFIG_HOME");
    const QByteArray stary_katalog = qgetenv(zmienna_katalogu);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(katalog.filePath(QStringLiteral("konf"))));
    // Only "-" removes the variable; the empty value of the row above goes through qputenv and
    // leaves it set.
    if (zmienna == "-")
        qunsetenv(zmienna_katalogu);
    else
        qputenv(zmienna_katalogu, zmienna.replace('@', QFile::encodeName(katalog.path())));

    const MiejscePlikow miejsce = miejsce_plikow();

    qputenv("XDG_CONFIG_HOME", stara_konfiguracja);
    qputenv(zmienna_katalogu, stary_katalog);
    // The working folder is changed back before the comparisons, as a failing QCOMPARE leaves the
    // slot at once, and before katalog is destroyed and removes its folder.
    QVERIFY(QDir::setCurrent(poprzedni));
    QCOMPARE(miejsce.ustawienia, ustawienia.replace(QLatin1Char('@'), katalog.path()));
    // Both files must share a folder. Relative results are resolved here against the restored
    // working folder, which is the same for both, so they still compare equal.
    QCOMPARE(QFileInfo(miejsce.impreza).dir(), QFileInfo(miejsce.ustawienia).dir());
}

void TestMiejscePlikow::argumenty_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("katalog");  // "-" for none

    QTest::newRow("bez argumentów") << QStringList{"wyliczak"} << "-";
    QTest::newRow("opcja i katalog") << QStringList{"wyliczak", "--katalog", "/tmp/w"} << "/tmp/w";
    QTest::newRow("z równaniem") << QStringList{"wyliczak", "--katalog=dane"} << "dane";
    // Unknown arguments before and after the option are skipped, and a space inside the value does
    // not split it.
    QTest::newRow("wśród innych") << QStringList{"wyliczak", "dodatkowy", "--katalog",
                                                 "a b",      "-x",        "wyliczak.rc"}
                                  << "a b";
    // The last one counts even when the two spellings are mixed.
    QTest::newRow("ostatnia wygrywa") << QStringList{"wyliczak", "--katalog", "a", "--katalog=b"} << "b";
    QTest::newRow("bez katalogu po opcji") << QStringList{"wyliczak", "--katalog"} << "-";
    QTest::newRow("puste równanie") << QStringList{"wyliczak", "--katalog="} << "-";
    // The program's own name is not an option, whatever it is.
    QTest::newRow("nazwa programu") << QStringList{"--katalog=x"} << "-";
    // Comparing only the start of the argument would accept --katalogi and take x as the folder.
    QTest::newRow("inna opcja o podobnej nazwie") << QStringList{"wyliczak", "--katalogi", "x"} << "-";
}

void TestMiejscePlikow::argumenty()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, katalog);
    const std::optional<QString> wynik = katalog_z_argumentow(argumenty);
    QCOMPARE(wynik.value_or(QStringLiteral("-")), katalog);
}

QTEST_GUILESS_MAIN(TestMiejscePlikow)
#include "tst_miejsce_plikow.moc"
