#include "model/bezpieczny_plik.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>

#include <csignal>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>
#endif

namespace {

#ifdef Q_OS_UNIX

// Where a name leads: the path that is opened or replaced (the name itself,
// or the end of its chain of links) and, when something is there, which
// file it is.
struct Cel
{
    QByteArray sciezka;
    bool istnieje = false;
    dev_t urzadzenie = 0;
    ino_t wezel = 0;

    bool operator==(const Cel &inny) const
    {
        return sciezka == inny.sciezka && istnieje == inny.istnieje && urzadzenie == inny.urzadzenie &&
               wezel == inny.wezel;
    }
    bool operator!=(const Cel &inny) const { return !(*this == inny); }
};

// As many links in a row as the kernel follows.
constexpr int maks_linkow = 40;

QByteArray katalog_sciezki(const QByteArray &sciezka)
{
    const qsizetype ukosnik = sciezka.lastIndexOf('/');
    if (ukosnik < 0)
        return QByteArrayLiteral(".");
    if (ukosnik == 0)
        return QByteArrayLiteral("/");
    return sciezka.left(ukosnik);
}

QByteArray nazwa_w_katalogu(const QByteArray &sciezka)
{
    return sciezka.mid(sciezka.lastIndexOf('/') + 1);
}

// The kernel's protected_symlinks rule, applied whether or not the kernel
// enforces it: a link in a world-writable sticky folder is followed only
// when the user or the folder's owner owns it.
bool wolno_isc_za_linkiem(const QByteArray &sciezka, const struct stat &link)
{
    if (link.st_uid == geteuid())
        return true;
    struct stat katalog;
    if (stat(katalog_sciezki(sciezka).constData(), &katalog) != 0)
        return false;
    const bool wspolny = (katalog.st_mode & S_ISVTX) && (katalog.st_mode & S_IWOTH);
    return !wspolny || katalog.st_uid == link.st_uid;
}

QByteArray cel_linku(const QByteArray &sciezka, const struct stat &link)
{
    QByteArray cel(qsizetype(link.st_size > 0 ? link.st_size : 255) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t dlugosc = readlink(sciezka.constData(), cel.data(), size_t(cel.size()));
        if (dlugosc <= 0)
            return QByteArray();
        if (dlugosc < cel.size()) {
            cel.truncate(dlugosc);
            break;
        }
        cel.resize(cel.size() * 2);
    }
    if (cel.startsWith('/'))
        return cel;
    return katalog_sciezki(sciezka) + '/' + cel;
}

// Nothing when the name must not be used: a link that may not be followed
// or leads nowhere, too many links, or something other than a regular file.
std::optional<Cel> rozwiaz(const QByteArray &nazwa)
{
    QByteArray sciezka = nazwa;
    for (int krok = 0; krok <= maks_linkow; ++krok) {
        struct stat st;
        if (lstat(sciezka.constData(), &st) != 0) {
            // A free name may be created; a free target of a link may not.
            if (errno == ENOENT && krok == 0)
                return Cel{sciezka};
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode))
                return std::nullopt;
            return Cel{sciezka, true, st.st_dev, st.st_ino};
        }
        if (!wolno_isc_za_linkiem(sciezka, st))
            return std::nullopt;
        sciezka = cel_linku(sciezka, st);
        if (sciezka.isEmpty())
            return std::nullopt;
    }
    return std::nullopt;
}

// What a temporary file of an interrupted write may hold: nothing yet, or
// the beginning of the file.
bool tresc_pozostalosci(int katalog, const char *nazwa, const struct stat &st, const QByteArray &poczatek)
{
    const int d = openat(katalog, nazwa, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0)
        return false;
    struct stat otwarty;
    QByteArray bajty(poczatek.size(), Qt::Uninitialized);
    ssize_t przeczytane = -1;
    if (fstat(d, &otwarty) == 0 && otwarty.st_dev == st.st_dev && otwarty.st_ino == st.st_ino)
        przeczytane = read(d, bajty.data(), size_t(bajty.size()));
    close(d);
    if (przeczytane < 0)
        return false;
    bajty.truncate(przeczytane);
    return poczatek.startsWith(bajty) && (przeczytane == poczatek.size() || przeczytane == st.st_size);
}

// The temporary name is the file's name, a dot and six random letters of
// either case. Six letters that read as a word ("backup", "BACKUP",
// "Backup") may name a copy the user made, and are left alone.
bool przyrostek_tymczasowy(const QByteArray &przyrostek)
{
    int wielkie = 0;
    for (const char znak : przyrostek) {
        if (znak >= 'A' && znak <= 'Z')
            ++wielkie;
        else if (znak < 'a' || znak > 'z')
            return false;
    }
    const bool slowo = wielkie == 0 || wielkie == przyrostek.size() ||
                       (wielkie == 1 && przyrostek[0] >= 'A' && przyrostek[0] <= 'Z');
    return !slowo;
}

void usun_pozostalosci_obok(const QByteArray &sciezka, const QByteArray &poczatek)
{
    const QByteArray przedrostek = nazwa_w_katalogu(sciezka) + '.';
    DIR *katalog = opendir(katalog_sciezki(sciezka).constData());
    if (!katalog)
        return;
    const int d = dirfd(katalog);
    // Leftovers are at most a few hundred bytes; a larger file is not one.
    constexpr off_t maks_rozmiar = 64 * 1024;
    const time_t granica = std::time(nullptr) - 60;
    std::vector<QByteArray> do_usuniecia;
    while (const dirent *wpis = readdir(katalog)) {
        const QByteArray nazwa(wpis->d_name);
        if (nazwa.size() != przedrostek.size() + 6 || !nazwa.startsWith(przedrostek) ||
            !przyrostek_tymczasowy(nazwa.mid(przedrostek.size())))
            continue;
        struct stat st;
        if (fstatat(d, wpis->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1 || st.st_mtime >= granica ||
            st.st_size > maks_rozmiar)
            continue;
        if (tresc_pozostalosci(d, wpis->d_name, st, poczatek))
            do_usuniecia.push_back(nazwa);
    }
    for (const QByteArray &nazwa : do_usuniecia)
        unlinkat(d, nazwa.constData(), 0);
    closedir(katalog);
}

#endif

}  // namespace

#ifdef Q_OS_UNIX

std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks)
{
    const std::optional<Cel> cel = rozwiaz(QFile::encodeName(nazwa));
    if (!cel || !cel->istnieje)
        return std::nullopt;
    // Non-blocking, so a pipe or a device swapped in after the check cannot
    // hold the start; the opened descriptor must be the file checked.
    const int d = open(cel->sciezka.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0)
        return std::nullopt;
    struct stat st;
    if (fstat(d, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != cel->urzadzenie ||
        st.st_ino != cel->wezel) {
        close(d);
        return std::nullopt;
    }
    QByteArray bajty;
    char bufor[4096];
    while (bajty.size() < maks) {
        const ssize_t n = read(d, bufor, size_t(std::min<qint64>(qint64(sizeof bufor), maks - bajty.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(d);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bajty.append(bufor, qsizetype(n));
    }
    close(d);
    return bajty;
}

bool zapisz_plik_zwykly(const QString &nazwa, const QByteArray &tresc)
{
    const QByteArray nazwa_lokalna = QFile::encodeName(nazwa);
    const std::optional<Cel> cel = rozwiaz(nazwa_lokalna);
    if (!cel)
        return false;
    // Written to a temporary file and renamed over the old one, so a failed
    // write leaves the previous file whole. The save file gets the end of
    // the links, checked above, and does not look for links itself.
    // Unbuffered, because a short write (a full disk) does not always stop
    // commit() from renaming the cut file over the old one; the byte count
    // is checked here instead, and the temporary file dropped.
    // No fallback to writing in place: where no temporary file can be made
    // beside the old one (a folder closed to writing), an in-place write cut
    // short would lose the file, so nothing is written.
    QSaveFile plik(QFile::decodeName(cel->sciezka));
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The name may have changed between the check and the open (a link or a
    // pipe put in its place): only what was checked is replaced.
    if (rozwiaz(nazwa_lokalna) != cel || plik.write(tresc) != tresc.size()) {
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}

void usun_stare_pliki_tymczasowe(const QString &nazwa)
{
    // Every settings file this program writes begins so.
    const QByteArray poczatek = QByteArrayLiteral("wersja = ");
    const QByteArray nazwa_lokalna = QFile::encodeName(nazwa);
    usun_pozostalosci_obok(nazwa_lokalna, poczatek);
    const std::optional<Cel> cel = rozwiaz(nazwa_lokalna);
    if (cel && cel->sciezka != nazwa_lokalna)
        usun_pozostalosci_obok(cel->sciezka, poczatek);
}

#else

// Elsewhere the file system has no sticky-folder rule and no pipes under a
// file name; what is not a regular file is still refused.

std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks)
{
    if (!QFileInfo(nazwa).isFile())
        return std::nullopt;
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    return plik.read(maks);
}

bool zapisz_plik_zwykly(const QString &nazwa, const QByteArray &tresc)
{
    const QFileInfo info(nazwa);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return false;
    QSaveFile plik(nazwa);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (plik.write(tresc) != tresc.size()) {
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}

void usun_stare_pliki_tymczasowe(const QString &) {}

#endif

void ignoruj_limit_rozmiaru_pliku()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
