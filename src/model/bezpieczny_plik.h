#ifndef WYLICZAK_BEZPIECZNY_PLIK_H
#define WYLICZAK_BEZPIECZNY_PLIK_H

// The program's files as the file system holds them, read and replaced so
// that a hostile or unlucky folder cannot turn them against the user:
// - only a regular file is read or replaced: a pipe, a device, a folder or a
//   socket under the name counts as a file that cannot be opened, and
//   nothing ever waits on one;
// - a symbolic link is followed the way the kernel's protected_symlinks rule
//   allows: always when the user owns it, but not when someone else planted
//   it in a world-writable folder with the sticky bit (a shared temporary
//   folder), unless that someone owns the folder too; a link that leads
//   nowhere is not followed either, so nothing is created at its target.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// At most the first `maks` bytes of the regular file the name leads to, or
// nothing when it cannot be opened for any reason above or the usual ones.
// A file replaced while it is opened (another program saving it the same
// way) is read again, a few times, before it counts as unreadable.
std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks);

// The same, and when nothing was read, why: the name was free (nothing at
// all under it), or a regular file the name may lead to was there but could
// not be read (its permissions, a fault of the device, or replaced at every
// try). Neither for a name that is refused.
struct OdczytPliku
{
    std::optional<QByteArray> tresc;
    bool nazwa_wolna = false;
    bool plik_nieczytelny = false;
};
OdczytPliku czytaj_plik(const QString &nazwa, qint64 maks);

// Why a write did not happen.
enum class BladZapisu
{
    brak,            // written
    cudzy_link,      // a link another user planted in a shared sticky folder
    link_donikad,    // a link to a file that does not exist
    za_duzo_linkow,  // more links in a row than the system follows
    nie_plik,        // a folder, a device, a pipe or a socket
    podmieniony,     // the name changed between the check and the write
    krotki_zapis,    // the system took only part of the bytes
    cudzy_plik,      // another user's file, whose owner the new one could not keep
    systemowy        // the system refused, see `numer`
};

struct WynikZapisu
{
    BladZapisu blad = BladZapisu::brak;
    int numer = 0;  // errno of a refusal of the system

    bool udany() const { return blad == BladZapisu::brak; }
    // A short Polish reason for a message ("brak miejsca na dysku").
    QString przyczyna() const;
};

// Replaces the regular file the name leads to with the bytes, or creates it
// when the name is free. The name is resolved once; the bytes go into a new
// file in the folder it resolved to, opened as a descriptor, and that file
// is renamed over the name in the same folder, so nothing put under the
// name after the check (a link, another file) changes where the bytes go:
// a name that was free is not replaced by the rename, and a link found in
// its place is never followed. On failure the old file is left as it was
// and nothing stays behind.
WynikZapisu zapisz_plik_bezpiecznie(const QString &nazwa, const QByteArray &tresc);

// Makes the folder, and those above it that are missing, each with the
// user's rights only (0700); what is there already is left as it is. Fails
// when a part of the path is not a folder or the system refuses.
WynikZapisu utworz_katalog(const QString &katalog);

// zapisz_plik_bezpiecznie(...).udany().
bool zapisz_plik_zwykly(const QString &nazwa, const QByteArray &tresc);

// Removes what interrupted writes of the file left beside it: regular files
// named after it with a dot and six letters of mixed case, of the user who
// runs the program, with no other name, older than a minute, holding nothing
// or bytes the first predicate takes for a write that never finished. Of the
// copies the second predicate takes for a whole file, the newest three stay
// while they are less than a day old; anything else under such a name stays.
// Looks beside the name and beside the file a followed link leads to.
void usun_stare_pliki_tymczasowe(const QString &nazwa,
                                 const std::function<bool(const QByteArray &)> &niedokonczony,
                                 const std::function<bool(const QByteArray &)> &kompletny);

// The same for the settings file: what niedokonczone_ustawienia accepts.
void usun_stare_pliki_tymczasowe(const QString &nazwa);

// Why a file found under the name may be neither moved nor replaced: a
// link, something other than a regular file, or a file of another user.
// Empty when it is the user's own regular file.
QString powod_pozostawienia(const QString &nazwa);

// Moves the user's own regular file the name leads to beside itself, in its
// folder, as "<name>.<znacznik>-YYYY-MM-DD-HHMM" of the time given (with
// "-2", "-3"... when that is taken), never over another file. The new name,
// as the name was given (bare when it was bare), or nothing with `blad` set.
std::optional<QString> odloz_obok(const QString &nazwa, const QString &znacznik, const QDateTime &czas,
                                  WynikZapisu *blad = nullptr);

// A save of a file that another copy of the program may write too.
struct ZapisPilnowany
{
    WynikZapisu zapis;
    QString odlozony;  // where the other writer's version was kept, if there was one
};

// Writes the bytes under the name, as zapisz_plik_bezpiecznie, when the file
// there is still the one this copy last read or wrote (`znana`, nothing for a
// name that was free; at most `maks` bytes are compared). Otherwise that
// version is first kept beside (odloz_obok with `znacznik`), and when it
// cannot be, nothing is written. After a write `znana` holds the bytes.
ZapisPilnowany zapisz_pilnowany(const QString &nazwa, const QByteArray &tresc,
                                std::optional<QByteArray> &znana, qint64 maks, const QString &znacznik,
                                const QDateTime &czas);

// A write past the file size limit (RLIMIT_FSIZE) then fails as on a full
// disk instead of killing the program with SIGXFSZ. Called once at start.
void ignoruj_limit_rozmiaru_pliku();

#endif
