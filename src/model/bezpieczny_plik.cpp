#include "model/bezpieczny_plik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "model/plik_ustawien.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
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
// or leads nowhere, too many links, or something other than a regular file;
// `blad` then says which.
std::optional<Cel> rozwiaz(const QByteArray &nazwa, WynikZapisu *blad = nullptr)
{
    const auto odmowa = [blad](BladZapisu powod, int numer = 0) -> std::optional<Cel> {
        if (blad)
            *blad = WynikZapisu{powod, numer};
        return std::nullopt;
    };
    QByteArray sciezka = nazwa;
    for (int krok = 0; krok <= maks_linkow; ++krok) {
        struct stat st;
        if (lstat(sciezka.constData(), &st) != 0) {
            // A free name may be created; a free target of a link may not.
            if (errno == ENOENT && krok == 0)
                return Cel{sciezka};
            if (errno == ENOENT)
                return odmowa(BladZapisu::link_donikad);
            return odmowa(BladZapisu::systemowy, errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode))
                return odmowa(BladZapisu::nie_plik);
            return Cel{sciezka, true, st.st_dev, st.st_ino};
        }
        if (!wolno_isc_za_linkiem(sciezka, st))
            return odmowa(BladZapisu::cudzy_link);
        sciezka = cel_linku(sciezka, st);
        if (sciezka.isEmpty())
            return odmowa(BladZapisu::link_donikad);
    }
    return odmowa(BladZapisu::za_duzo_linkow);
}

// What a temporary file of an interrupted write may hold: nothing yet, or
// bytes the predicate takes for an unfinished write.
bool tresc_pozostalosci(int katalog, const char *nazwa, const struct stat &st,
                        const std::function<bool(const QByteArray &)> &niedokonczony)
{
    if (st.st_size == 0)
        return true;
    const int d = openat(katalog, nazwa, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0)
        return false;
    struct stat otwarty;
    QByteArray bajty(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype przeczytane = -1;
    if (fstat(d, &otwarty) == 0 && otwarty.st_dev == st.st_dev && otwarty.st_ino == st.st_ino &&
        otwarty.st_size == st.st_size) {
        przeczytane = 0;
        while (przeczytane < bajty.size()) {
            const ssize_t n = read(d, bajty.data() + przeczytane, size_t(bajty.size() - przeczytane));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            przeczytane += n;
        }
    }
    close(d);
    // A file that changed under the reading is not judged.
    if (przeczytane != bajty.size())
        return false;
    return niedokonczony(bajty);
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

void usun_pozostalosci_obok(const QByteArray &sciezka,
                            const std::function<bool(const QByteArray &)> &niedokonczony,
                            const std::function<bool(const QByteArray &)> &kompletny)
{
    const QByteArray przedrostek = nazwa_w_katalogu(sciezka) + '.';
    DIR *katalog = opendir(katalog_sciezki(sciezka).constData());
    if (!katalog)
        return;
    const int d = dirfd(katalog);
    // Leftovers are at most a few hundred bytes; a larger file is not one.
    constexpr off_t maks_rozmiar = 64 * 1024;
    const time_t teraz = std::time(nullptr);
    const time_t granica = teraz - 60;
    std::vector<QByteArray> do_usuniecia;
    // Whole copies, left when a write was killed after its file got its
    // temporary name: the newest first.
    struct Kopia
    {
        QByteArray nazwa;
        timespec czas;
    };
    std::vector<Kopia> kopie;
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
        if (tresc_pozostalosci(d, wpis->d_name, st, niedokonczony))
            do_usuniecia.push_back(nazwa);
        else if (tresc_pozostalosci(d, wpis->d_name, st, kompletny))
            kopie.push_back({nazwa, st.st_mtim});
    }
    std::sort(kopie.begin(), kopie.end(), [](const Kopia &a, const Kopia &b) {
        return a.czas.tv_sec != b.czas.tv_sec ? a.czas.tv_sec > b.czas.tv_sec
                                              : a.czas.tv_nsec > b.czas.tv_nsec;
    });
    constexpr size_t zostaje_kopii = 3;
    constexpr time_t doba = 24 * 60 * 60;
    for (size_t k = 0; k < kopie.size(); ++k) {
        if (k >= zostaje_kopii || kopie[k].czas.tv_sec < teraz - doba)
            do_usuniecia.push_back(kopie[k].nazwa);
    }
    for (const QByteArray &nazwa : do_usuniecia)
        unlinkat(d, nazwa.constData(), 0);
    closedir(katalog);
}

// A new name for the temporary file: the file's name, a dot and six random
// letters that do not read as a word, as the clean-up above recognises.
QByteArray nazwa_tymczasowa(const QByteArray &nazwa)
{
    static const char litery[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray przyrostek(6, 'a');
    do {
        for (char &znak : przyrostek)
            znak = litery[QRandomGenerator::global()->bounded(int(sizeof litery - 1))];
    } while (!przyrostek_tymczasowy(przyrostek));
    return nazwa + '.' + przyrostek;
}

bool zapisz_wszystko(int d, const QByteArray &tresc, WynikZapisu &wynik)
{
    // A count cut short (the end of the disc) is followed by a write of the
    // rest, which tells why.
    qsizetype zapisane = 0;
    while (zapisane < tresc.size()) {
        const ssize_t n = write(d, tresc.constData() + zapisane, size_t(tresc.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            wynik = {BladZapisu::systemowy, errno};
            return false;
        }
        if (n == 0) {
            wynik = {BladZapisu::krotki_zapis};
            return false;
        }
        zapisane += n;
    }
    return true;
}

// The file under `nazwa` in the open folder is still what the check found:
// the same regular file, or nothing when the name was free.
bool jak_sprawdzony(int katalog, const QByteArray &nazwa, const Cel &cel, struct stat &st)
{
    if (fstatat(katalog, nazwa.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT && !cel.istnieje;
    return cel.istnieje && S_ISREG(st.st_mode) && st.st_dev == cel.urzadzenie && st.st_ino == cel.wezel;
}

// Renames within the folder; over a free name only when nothing has come
// to it meanwhile.
int przemianuj(int katalog, const QByteArray &z, const QByteArray &na, bool nazwa_wolna)
{
#ifdef RENAME_NOREPLACE
    if (nazwa_wolna) {
        const int wynik = renameat2(katalog, z.constData(), katalog, na.constData(), RENAME_NOREPLACE);
        // File systems without the flag fall back to the check just made.
        if (wynik == 0 || (errno != EINVAL && errno != ENOSYS))
            return wynik;
    }
#else
    Q_UNUSED(nazwa_wolna);
#endif
    return renameat(katalog, z.constData(), katalog, na.constData());
}

// A new file in the open folder. Where the system can, it has no name until
// it is complete, so a program killed in the middle of a write leaves
// nothing behind; elsewhere it has a temporary name beside the file.
int nowy_plik(int katalog, const QByteArray &nazwa, mode_t prawa, QByteArray &tymczasowa)
{
#ifdef O_TMPFILE
    // Naming it later goes through its descriptor under /proc.
    if (access("/proc/self/fd", X_OK) == 0) {
        const int d = openat(katalog, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, prawa);
        if (d >= 0) {
            tymczasowa.clear();
            return d;
        }
    }
#endif
    int d = -1;
    for (int proba = 0; proba < 100 && d < 0; ++proba) {
        tymczasowa = nazwa_tymczasowa(nazwa);
        d = openat(katalog, tymczasowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   prawa);
        if (d < 0 && errno != EEXIST)
            break;
    }
    return d;
}

// Gives the nameless file `d` a name in the folder; fails when something
// already has it.
int nadaj_nazwe(int d, int katalog, const QByteArray &nazwa)
{
    const QByteArray sciezka = "/proc/self/fd/" + QByteArray::number(d);
    return linkat(AT_FDCWD, sciezka.constData(), katalog, nazwa.constData(), AT_SYMLINK_FOLLOW);
}

WynikZapisu zapisz_w_katalogu(const Cel &cel, const QByteArray &tresc)
{
    const QByteArray katalog_celu = katalog_sciezki(cel.sciezka);
    const QByteArray nazwa = nazwa_w_katalogu(cel.sciezka);
    const int katalog = open(katalog_celu.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (katalog < 0)
        return {BladZapisu::systemowy, errno};
    struct stat stary;
    if (!jak_sprawdzony(katalog, nazwa, cel, stary)) {
        close(katalog);
        return {BladZapisu::podmieniony};
    }
    // The new file gets the old one's permissions, as an editor would keep
    // them; a new name gets the usual ones.
    const mode_t prawa = cel.istnieje ? (stary.st_mode & 0777) : 0666;
    QByteArray tymczasowa;
    const int d = nowy_plik(katalog, nazwa, prawa, tymczasowa);
    if (d < 0) {
        const WynikZapisu wynik{BladZapisu::systemowy, errno};
        close(katalog);
        return wynik;
    }
    const bool bez_nazwy = tymczasowa.isEmpty();
    WynikZapisu wynik;
    bool gotowy = true;
    // Another user's file keeps its owner (root saving it), or is not
    // replaced: its owner could no longer read a file made the saver's. Its
    // group is kept where the user may give it.
    if (cel.istnieje && stary.st_uid != geteuid() && fchown(d, stary.st_uid, stary.st_gid) != 0) {
        wynik = {BladZapisu::cudzy_plik};
        gotowy = false;
    } else if (cel.istnieje && stary.st_gid != getegid() && fchown(d, uid_t(-1), stary.st_gid) != 0) {
        errno = 0;
    }
    // The umask may have taken bits the old file had; without them the
    // file is still written.
    if (gotowy && cel.istnieje && fchmod(d, prawa) != 0)
        errno = 0;
    gotowy = gotowy && zapisz_wszystko(d, tresc, wynik);
    if (gotowy && fsync(d) != 0) {
        wynik = {BladZapisu::systemowy, errno};
        gotowy = false;
    }
    bool na_miejscu = false;
    if (gotowy && bez_nazwy) {
        if (!cel.istnieje) {
            // A free name is taken only while it is still free.
            na_miejscu = nadaj_nazwe(d, katalog, nazwa) == 0;
            if (!na_miejscu) {
                wynik = errno == EEXIST ? WynikZapisu{BladZapisu::podmieniony}
                                        : WynikZapisu{BladZapisu::systemowy, errno};
                gotowy = false;
            }
        } else {
            int nadana = -1;
            for (int proba = 0; proba < 100 && nadana != 0; ++proba) {
                tymczasowa = nazwa_tymczasowa(nazwa);
                nadana = nadaj_nazwe(d, katalog, tymczasowa);
                if (nadana != 0 && errno != EEXIST)
                    break;
            }
            if (nadana != 0) {
                wynik = {BladZapisu::systemowy, errno};
                tymczasowa.clear();
                gotowy = false;
            }
        }
    }
    if (close(d) != 0 && gotowy && !na_miejscu) {
        wynik = {BladZapisu::systemowy, errno};
        gotowy = false;
    }
    if (gotowy && !na_miejscu) {
        // The rename never follows a link, and over a free name it is made
        // only while the name stays free. A regular file that came under the
        // name meanwhile (another copy of the program saving it) is replaced
        // as the old one would have been; anything else sends the save back
        // to the check.
        struct stat teraz;
        const bool jest = fstatat(katalog, nazwa.constData(), &teraz, AT_SYMLINK_NOFOLLOW) == 0;
        if (!jest && errno != ENOENT) {
            wynik = {BladZapisu::systemowy, errno};
            gotowy = false;
        } else if (jest && !S_ISREG(teraz.st_mode)) {
            wynik = {BladZapisu::podmieniony};
            gotowy = false;
        } else if (przemianuj(katalog, tymczasowa, nazwa, !jest) != 0) {
            wynik = errno == EEXIST ? WynikZapisu{BladZapisu::podmieniony}
                                    : WynikZapisu{BladZapisu::systemowy, errno};
            gotowy = false;
        }
    }
    if (!gotowy && !tymczasowa.isEmpty())
        unlinkat(katalog, tymczasowa.constData(), 0);
    close(katalog);
    return gotowy ? WynikZapisu{} : wynik;
}

#endif

}  // namespace

#ifdef Q_OS_UNIX

namespace {

enum class Odczyt
{
    przeczytany,
    wolna_nazwa,
    odmowa,      // the name is not followed or is no regular file
    blad,        // a regular file that the system did not let be read
    podmieniony  // the file the check found is not the one opened
};

Odczyt czytaj_raz(const QByteArray &nazwa, qint64 maks, QByteArray &bajty)
{
    const std::optional<Cel> cel = rozwiaz(nazwa);
    if (!cel)
        return Odczyt::odmowa;
    if (!cel->istnieje)
        return Odczyt::wolna_nazwa;
    // Non-blocking, so a pipe or a device swapped in after the check cannot
    // hold the start; the opened descriptor must be the file checked.
    const int d = open(cel->sciezka.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0)
        return errno == ENOENT || errno == ELOOP ? Odczyt::podmieniony : Odczyt::blad;
    struct stat st;
    if (fstat(d, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != cel->urzadzenie ||
        st.st_ino != cel->wezel) {
        close(d);
        return Odczyt::podmieniony;
    }
    bajty.clear();
    char bufor[4096];
    while (bajty.size() < maks) {
        const ssize_t n = read(d, bufor, size_t(std::min<qint64>(qint64(sizeof bufor), maks - bajty.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(d);
            return Odczyt::blad;
        }
        if (n == 0)
            break;
        bajty.append(bufor, qsizetype(n));
    }
    close(d);
    return Odczyt::przeczytany;
}

}  // namespace

OdczytPliku czytaj_plik(const QString &nazwa, qint64 maks)
{
    const QByteArray nazwa_lokalna = QFile::encodeName(nazwa);
    // Another program that saves the file renames a new one over it; one
    // that does so many times a second still leaves it in place most of
    // the time.
    constexpr int prob = 8;
    OdczytPliku wynik;
    for (int proba = 0; proba < prob; ++proba) {
        QByteArray bajty;
        switch (czytaj_raz(nazwa_lokalna, maks, bajty)) {
        case Odczyt::przeczytany:
            wynik.tresc = bajty;
            return wynik;
        case Odczyt::wolna_nazwa:
            wynik.nazwa_wolna = true;
            return wynik;
        case Odczyt::odmowa:
            return wynik;
        case Odczyt::blad:
            wynik.plik_nieczytelny = true;
            return wynik;
        case Odczyt::podmieniony:
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1 << proba));
    }
    // Replaced at every try: a file is there all the same.
    wynik.plik_nieczytelny = true;
    return wynik;
}

std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks)
{
    return czytaj_plik(nazwa, maks).tresc;
}

WynikZapisu zapisz_plik_bezpiecznie(const QString &nazwa, const QByteArray &tresc)
{
    const QByteArray nazwa_lokalna = QFile::encodeName(nazwa);
    // Another copy of the program saving the same file at the same moment
    // replaces it under this write: the name is then checked anew, from the
    // start, a few times.
    WynikZapisu wynik;
    for (int proba = 0; proba < 5; ++proba) {
        const std::optional<Cel> cel = rozwiaz(nazwa_lokalna, &wynik);
        if (!cel)
            return wynik;
        // No fallback to writing in place: where no new file can be made
        // beside the old one (a folder closed to writing), an in-place write
        // cut short would lose the file, so nothing is written.
        wynik = zapisz_w_katalogu(*cel, tresc);
        if (wynik.blad != BladZapisu::podmieniony)
            break;
    }
    return wynik;
}

WynikZapisu utworz_katalog(const QString &katalog)
{
    const QByteArray sciezka = QFile::encodeName(QDir::cleanPath(katalog));
    struct stat st;
    if (stat(sciezka.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? WynikZapisu{} : WynikZapisu{BladZapisu::systemowy, ENOTDIR};
    // From the top down, every folder that is missing; one that another
    // program makes meanwhile is taken as it is.
    for (qsizetype koniec = sciezka.indexOf('/', 1);; koniec = sciezka.indexOf('/', koniec + 1)) {
        const QByteArray czesc = koniec < 0 ? sciezka : sciezka.left(koniec);
        if (mkdir(czesc.constData(), 0700) != 0) {
            const int numer = errno;
            if (numer != EEXIST)
                return {BladZapisu::systemowy, numer};
            if (stat(czesc.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return {BladZapisu::systemowy, ENOTDIR};
        }
        if (koniec < 0)
            return {};
    }
}

void usun_stare_pliki_tymczasowe(const QString &nazwa,
                                 const std::function<bool(const QByteArray &)> &niedokonczony,
                                 const std::function<bool(const QByteArray &)> &kompletny)
{
    const QByteArray nazwa_lokalna = QFile::encodeName(nazwa);
    usun_pozostalosci_obok(nazwa_lokalna, niedokonczony, kompletny);
    const std::optional<Cel> cel = rozwiaz(nazwa_lokalna);
    if (cel && cel->sciezka != nazwa_lokalna)
        usun_pozostalosci_obok(cel->sciezka, niedokonczony, kompletny);
}

QString powod_pozostawienia(const QString &nazwa)
{
    struct stat st;
    if (lstat(QFile::encodeName(nazwa).constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("to dowiązanie");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("to nie jest zwykły plik");
    if (st.st_uid != geteuid())
        return QStringLiteral("to plik innego użytkownika");
    return QString();
}

std::optional<QString> odloz_obok(const QString &nazwa, const QString &znacznik, const QDateTime &czas,
                                  WynikZapisu *blad)
{
    const auto odmowa = [blad](WynikZapisu powod) -> std::optional<QString> {
        if (blad)
            *blad = powod;
        return std::nullopt;
    };
    WynikZapisu powod;
    const std::optional<Cel> cel = rozwiaz(QFile::encodeName(nazwa), &powod);
    if (!cel)
        return odmowa(powod);
    if (!cel->istnieje)
        return odmowa({BladZapisu::systemowy, ENOENT});
    const QByteArray nazwa_pliku = nazwa_w_katalogu(cel->sciezka);
    const int katalog = open(katalog_sciezki(cel->sciezka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (katalog < 0)
        return odmowa({BladZapisu::systemowy, errno});
    struct stat st;
    if (!jak_sprawdzony(katalog, nazwa_pliku, *cel, st)) {
        close(katalog);
        return odmowa({BladZapisu::podmieniony});
    }
    if (st.st_uid != geteuid()) {
        close(katalog);
        return odmowa({BladZapisu::cudzy_plik});
    }
    const QByteArray przyrostek =
        '.' + QFile::encodeName(znacznik) + '-' + czas.toString(QStringLiteral("yyyy-MM-dd-HHmm")).toLatin1();
    for (int numer = 1; numer < 100; ++numer) {
        const QByteArray nowa =
            nazwa_pliku + przyrostek + (numer > 1 ? '-' + QByteArray::number(numer) : QByteArray());
        // A link keeps the old name until the new one is in place; the
        // old one goes only when it is still the file checked.
        if (linkat(katalog, nazwa_pliku.constData(), katalog, nowa.constData(), 0) != 0) {
            if (errno == EEXIST)
                continue;
            // Where the file system has no hard links, a rename that
            // never replaces a file.
            if (errno != EPERM && errno != EOPNOTSUPP) {
                const WynikZapisu wynik{BladZapisu::systemowy, errno};
                close(katalog);
                return odmowa(wynik);
            }
#ifdef RENAME_NOREPLACE
            if (renameat2(katalog, nazwa_pliku.constData(), katalog, nowa.constData(), RENAME_NOREPLACE) !=
                0) {
                if (errno == EEXIST)
                    continue;
                const WynikZapisu wynik{BladZapisu::systemowy, errno};
                close(katalog);
                return odmowa(wynik);
            }
#else
            close(katalog);
            return odmowa({BladZapisu::systemowy, errno});
#endif
        } else {
            struct stat teraz;
            if (!jak_sprawdzony(katalog, nazwa_pliku, *cel, teraz) ||
                unlinkat(katalog, nazwa_pliku.constData(), 0) != 0) {
                const WynikZapisu wynik{BladZapisu::podmieniony};
                unlinkat(katalog, nowa.constData(), 0);
                close(katalog);
                return odmowa(wynik);
            }
        }
        close(katalog);
        // A link's relative target comes back as "./" and the target.
        QByteArray katalog_nazwy = katalog_sciezki(cel->sciezka);
        if (katalog_nazwy.startsWith("./"))
            katalog_nazwy = katalog_nazwy.mid(2);
        const bool w_biezacym = !cel->sciezka.contains('/') || katalog_nazwy == ".";
        return QFile::decodeName(w_biezacym ? nowa : katalog_nazwy + '/' + nowa);
    }
    close(katalog);
    return odmowa({BladZapisu::systemowy, EEXIST});
}

#else

// Elsewhere the file system has no sticky-folder rule and no pipes under a
// file name; what is not a regular file is still refused.

OdczytPliku czytaj_plik(const QString &nazwa, qint64 maks)
{
    OdczytPliku wynik;
    const QFileInfo info(nazwa);
    if (!info.exists() && !info.isSymLink()) {
        wynik.nazwa_wolna = true;
        return wynik;
    }
    QFile plik(nazwa);
    if (info.isFile() && plik.open(QIODevice::ReadOnly))
        wynik.tresc = plik.read(maks);
    else
        wynik.plik_nieczytelny = info.isFile();
    return wynik;
}

std::optional<QByteArray> czytaj_plik_zwykly(const QString &nazwa, qint64 maks)
{
    return czytaj_plik(nazwa, maks).tresc;
}

WynikZapisu zapisz_plik_bezpiecznie(const QString &nazwa, const QByteArray &tresc)
{
    const QFileInfo info(nazwa);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return {BladZapisu::nie_plik};
    QSaveFile plik(nazwa);
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {BladZapisu::systemowy, errno};
    if (plik.write(tresc) != tresc.size()) {
        const int numer = errno;
        plik.cancelWriting();
        return numer != 0 ? WynikZapisu{BladZapisu::systemowy, numer} : WynikZapisu{BladZapisu::krotki_zapis};
    }
    if (!plik.commit())
        return {BladZapisu::systemowy, errno};
    return {};
}

WynikZapisu utworz_katalog(const QString &katalog)
{
    const QFileInfo info(katalog);
    if (info.exists())
        return info.isDir() ? WynikZapisu{} : WynikZapisu{BladZapisu::nie_plik};
    return QDir().mkpath(katalog) ? WynikZapisu{} : WynikZapisu{BladZapisu::systemowy, EACCES};
}

void usun_stare_pliki_tymczasowe(const QString &, const std::function<bool(const QByteArray &)> &,
                                 const std::function<bool(const QByteArray &)> &)
{
}

QString powod_pozostawienia(const QString &nazwa)
{
    const QFileInfo info(nazwa);
    if (info.isSymLink())
        return QStringLiteral("to dowiązanie");
    if (info.exists() && !info.isFile())
        return QStringLiteral("to nie jest zwykły plik");
    return QString();
}

std::optional<QString> odloz_obok(const QString &nazwa, const QString &znacznik, const QDateTime &czas,
                                  WynikZapisu *blad)
{
    const QString przyrostek =
        QLatin1Char('.') + znacznik + QLatin1Char('-') + czas.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    for (int numer = 1; numer < 100; ++numer) {
        const QString nowa = nazwa + przyrostek + (numer > 1 ? QStringLiteral("-%1").arg(numer) : QString());
        if (QFileInfo::exists(nowa))
            continue;
        if (QFile::rename(nazwa, nowa))
            return nowa;
        break;
    }
    if (blad)
        *blad = {BladZapisu::systemowy, EIO};
    return std::nullopt;
}

#endif

bool zapisz_plik_zwykly(const QString &nazwa, const QByteArray &tresc)
{
    return zapisz_plik_bezpiecznie(nazwa, tresc).udany();
}

ZapisPilnowany zapisz_pilnowany(const QString &nazwa, const QByteArray &tresc,
                                std::optional<QByteArray> &znana, qint64 maks, const QString &znacznik,
                                const QDateTime &czas)
{
    ZapisPilnowany wynik;
    const OdczytPliku teraz = czytaj_plik(nazwa, maks);
    const bool ta_sama = teraz.nazwa_wolna ? !znana : (teraz.tresc && znana && *teraz.tresc == *znana);
    // A regular file that this copy did not leave there: another copy's
    // save, or one the user put back. Whatever the name holds that is no
    // regular file, the write refuses on its own.
    if (!ta_sama && (teraz.tresc || teraz.plik_nieczytelny)) {
        const std::optional<QString> odlozony = odloz_obok(nazwa, znacznik, czas, &wynik.zapis);
        if (!odlozony)
            return wynik;
        wynik.odlozony = *odlozony;
    }
    wynik.zapis = zapisz_plik_bezpiecznie(nazwa, tresc);
    if (wynik.zapis.udany())
        znana = tresc;
    return wynik;
}

void usun_stare_pliki_tymczasowe(const QString &nazwa)
{
    usun_stare_pliki_tymczasowe(nazwa, niedokonczone_ustawienia, [](const QByteArray &bajty) {
        return bajty.startsWith("wersja = ") && !niedokonczone_ustawienia(bajty);
    });
}

QString WynikZapisu::przyczyna() const
{
    switch (blad) {
    case BladZapisu::brak:
        return QString();
    case BladZapisu::cudzy_link:
        return QStringLiteral("to dowiązanie innego użytkownika we wspólnym katalogu");
    case BladZapisu::link_donikad:
        return QStringLiteral("to dowiązanie do pliku, którego nie ma");
    case BladZapisu::za_duzo_linkow:
        return QStringLiteral("zbyt wiele dowiązań po kolei");
    case BladZapisu::nie_plik:
        return QStringLiteral("to nie jest zwykły plik");
    case BladZapisu::podmieniony:
        return QStringLiteral("plik podmieniono w trakcie zapisu");
    case BladZapisu::krotki_zapis:
        return QStringLiteral("zapisano tylko część pliku – być może brakuje miejsca na dysku");
    case BladZapisu::cudzy_plik:
        return QStringLiteral("to plik innego użytkownika");
    case BladZapisu::systemowy:
        break;
    }
    switch (numer) {
    case ENOSPC:
        return QStringLiteral("brak miejsca na dysku");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("wyczerpany przydział miejsca na dysku");
#endif
    case EFBIG:
        return QStringLiteral("plik byłby za duży");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień do zapisu w tym katalogu");
    case EROFS:
        return QStringLiteral("system plików jest tylko do odczytu");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("nie ma takiego katalogu");
    case ENAMETOOLONG:
        return QStringLiteral("za długa nazwa pliku");
    case EIO:
        return QStringLiteral("błąd wejścia-wyjścia urządzenia");
    default:
        return QString::fromLocal8Bit(std::strerror(numer));
    }
}

void ignoruj_limit_rozmiaru_pliku()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
