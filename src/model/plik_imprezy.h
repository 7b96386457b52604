#ifndef WYLICZAK_PLIK_IMPREZY_H
#define WYLICZAK_PLIK_IMPREZY_H

// The evening kept between runs: the drink list, the start fields and the
// log's lines of refused drinks, and the window's place on the screen. A
// small JSON object beside the settings file, whose reader takes nothing it
// has not checked.

#include <QByteArray>
#include <QDate>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "model/cofanie.h"

// The file's name; it is kept beside the settings file (miejsce_plikow.h).
inline const QString nazwa_pliku_imprezy = QStringLiteral("wyliczak_impreza.json");
// Version of the format this program writes, and the earliest it reads.
// Version 2 adds the date of the evening's day 1.
inline constexpr int wersja_pliku_imprezy = 2;
inline constexpr int najstarsza_wersja_pliku_imprezy = 1;
// Larger than any file this program writes with 99 drinks.
inline constexpr qint64 maks_rozmiar_pliku_imprezy = 64 * 1024;
// At most this many lines of refused drinks are put back into the log.
inline constexpr int maks_wpisow_limitu = 1000;

struct ZapisImprezy
{
    // The drinks; the party's start and end are those their adds give.
    ZapisListy lista;
    int poczatek_pol = 0;       // the start fields, a minute of the party
    int wpisy_limitu = 0;       // lines of refused drinks after the drinks' lines
    int porcje_planu = 0;       // the last drinks are the allowance's plan, not drunk
    std::optional<QRect> okno;  // the window's geometry, when it was shown
    // The allowance's sober-by fields, a minute of the party; files of
    // earlier versions of the program have none.
    std::optional<int> wytrzezwienie_pol;
    // The positions chosen in the drink's preset boxes (volume, content,
    // stomach) and the open pages of the window's tab widgets, in the
    // order the form lists them; empty in files of earlier versions.
    std::vector<int> presety;
    std::vector<int> strony;
    // The allowance's aim by its key (cel_jazdy.h); empty for the sober
    // aim, which files of earlier versions always answer.
    QString rodzaj_celu;
};

// Larger than the items of any of the form's boxes and pages.
inline constexpr int maks_pozycja_imprezy = 1000;
inline constexpr int maks_pozycji_imprezy = 8;

QByteArray formatuj_impreze(const ZapisImprezy &impreza);

// Nothing when the bytes are not an evening of this program's format (not
// JSON, another program's, a later version, a key given twice, a value out
// of its range, a drink the form cannot make); `powod` then tells which, in
// a few Polish words. A file of version 1 knows no date: an evening with
// drinks gets `dzien_zapisu`, the day the file was last written, as its
// day 1.
std::optional<ZapisImprezy> parsuj_impreze(const QByteArray &bajty, QString *powod = nullptr,
                                           const QDate &dzien_zapisu = QDate());

// The first bytes of an evening this program began to write and never
// finished: the beginning of its JSON object, cut short. A whole file, or
// one spoilt before its end, is not.
bool niedokonczona_impreza(const QByteArray &bajty);

#endif
