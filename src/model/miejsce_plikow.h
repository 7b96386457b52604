#ifndef WYLICZAK_MIEJSCE_PLIKOW_H
#define WYLICZAK_MIEJSCE_PLIKOW_H

// Where the program keeps its files: the settings file and, beside it, the
// evening. By default in the user's configuration folder
// (~/.config/wyliczak/ on Linux, the program's AppConfigLocation); in the
// working folder where a wyliczak.rc of an earlier version is found there,
// so nobody loses settings; in the folder named by --katalog DIR or the
// environment variable WYLICZAK_KATALOG, for scripts and tests.

#include <QString>
#include <QStringList>

#include <optional>

inline const QString nazwa_pliku_ustawien = QStringLiteral("wyliczak.rc");
// The environment variable that names the folder.
inline constexpr char zmienna_katalogu[] = "WYLICZAK_KATALOG";
// The command-line option that names it, "--katalog DIR" or "--katalog=DIR".
inline const QString opcja_katalogu = QStringLiteral("--katalog");

struct MiejscePlikow
{
    // The folder; empty for the working folder, whose files are then opened
    // by their bare names, as earlier versions did.
    QString katalog;
    QString ustawienia;  // the settings file
    QString impreza;     // the evening kept between runs
};

// The choice itself: the folder named (empty when none is), whether the
// working folder holds a settings file (or a link under its name), and the
// user's configuration folder of the program (empty when there is no home
// folder, and the working folder is then used).
MiejscePlikow miejsce_plikow(const QString &wskazany_katalog, bool ustawienia_w_roboczym,
                             const QString &katalog_konfiguracji);

// The choice for this run: WYLICZAK_KATALOG, a wyliczak.rc in the working
// folder, the configuration folder, in that order.
MiejscePlikow miejsce_plikow();

// The folder that the program's arguments (its own name first) name with
// --katalog, the last one when several do; nothing when they name none (an
// option with no folder after it names none either). Other arguments are
// not looked at.
std::optional<QString> katalog_z_argumentow(const QStringList &argumenty);

// The file's path as a message shows it to the user: absolute, cleaned.
QString sciezka_do_pokazania(const QString &plik);

#endif
