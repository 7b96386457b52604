#ifndef WYLICZAK_BEZPIECZNY_PLIK_H
#define WYLICZAK_BEZPIECZNY_PLIK_H

// The settings file as the file system holds it, read and replaced so that a
// hostile or unlucky working folder cannot turn it against the user:
// - only a regular file is read or replaced: a pipe, a device, a folder or a
//   socket under the name counts as a file that cannot be opened, and
//   nothing ever waits on one;
// - a symbolic link is followed the way the kernel's protected_symlinks rule
//   allows: always when the user owns it, but not when someone else planted
//   it in a world-writable folder with the sticky bit (a shared temporary
//   folder), unless that someone owns the folder too; a link that leads
//   nowhere is not followed either, so nothing is created at its target.

#include <QByteArray>
#include <QString>

#include <optional>

// At most the first `maks` bytes of the regular file the name leads to, or
// nothing when it cannot be opened for any reason above or the usual ones.
std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks);

// Replaces the regular file the name leads to with the bytes, through a
// temporary file beside it, or creates it when the name is free. False when
// the name may not be written or the write failed; the old file is then
// left as it was.
bool zapisz_plik_zwykly(const QString &nazwa, const QByteArray &tresc);

// Removes what an interrupted write of the file left beside it: regular files
// named after it with a dot and six letters of mixed case, of the user who
// runs the program, with no other name, older than a minute, holding the
// beginning of a settings file or nothing. Looks beside the name and beside
// the file a followed link leads to.
void usun_stare_pliki_tymczasowe(const QString &nazwa);

// A write past the file size limit (RLIMIT_FSIZE) then fails as on a full
// disk instead of killing the program with SIGXFSZ. Called once at start.
void ignoruj_limit_rozmiaru_pliku();

#endif
