#include "model/miejsce_plikow.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/plik_imprezy.h"

MiejscePlikow miejsce_plikow(const QString &wskazany_katalog, bool ustawienia_w_roboczym,
                             const QString &katalog_konfiguracji)
{
    MiejscePlikow miejsce;
    if (!wskazany_katalog.isEmpty())
        miejsce.katalog = wskazany_katalog;
    else if (!ustawienia_w_roboczym)
        miejsce.katalog = katalog_konfiguracji;
    if (miejsce.katalog.isEmpty()) {
        miejsce.ustawienia = nazwa_pliku_ustawien;
        miejsce.impreza = nazwa_pliku_imprezy;
    } else {
        const QDir katalog(miejsce.katalog);
        miejsce.ustawienia = katalog.filePath(nazwa_pliku_ustawien);
        miejsce.impreza = katalog.filePath(nazwa_pliku_imprezy);
    }
    return miejsce;
}

MiejscePlikow miejsce_plikow()
{
    const QString wskazany = qEnvironmentVariable(zmienna_katalogu);
    // A link under the name counts too: one that leads nowhere is refused
    // there, as before, rather than passed over for another folder.
    const QFileInfo w_roboczym(nazwa_pliku_ustawien);
    const bool jest = w_roboczym.exists() || w_roboczym.isSymLink();
    // The configuration folder is named here rather than taken from the
    // application's name, so that every program built on the dialog (the
    // tests, the benchmark) finds the program's own folder.
    QString konfiguracja = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!konfiguracja.isEmpty())
        konfiguracja = QDir(konfiguracja).filePath(QStringLiteral("wyliczak"));
    return miejsce_plikow(wskazany, jest, konfiguracja);
}

std::optional<QString> katalog_z_argumentow(const QStringList &argumenty)
{
    std::optional<QString> katalog;
    const QString z_rownaniem = opcja_katalogu + QLatin1Char('=');
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString &argument = argumenty.at(i);
        if (argument == opcja_katalogu && i + 1 < argumenty.size())
            katalog = argumenty.at(++i);
        else if (argument.startsWith(z_rownaniem))
            katalog = argument.mid(z_rownaniem.size());
    }
    if (katalog && katalog->isEmpty())
        katalog.reset();
    return katalog;
}

QString sciezka_do_pokazania(const QString &plik)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(plik).absoluteFilePath()));
}
