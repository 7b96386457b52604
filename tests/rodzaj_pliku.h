#ifndef WYLICZAK_RODZAJ_PLIKU_H
#define WYLICZAK_RODZAJ_PLIKU_H

// Helpers for tests of files that may be replaced by links, folders and the
// like, or left behind by a write cut short.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>

// What lstat says about a name: its kind, and where a link leads.
inline QString rodzaj(const QString &nazwa)
{
    struct stat st;
    if (lstat(QFile::encodeName(nazwa).constData(), &st) != 0)
        return QStringLiteral("brak");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link do ") + QFileInfo(nazwa).symLinkTarget();
    if (S_ISREG(st.st_mode))
        return QStringLiteral("plik");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("katalog");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("kolejka");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("gniazdo");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("urządzenie znakowe");
    return QStringLiteral("inny");
}

// The name (the link itself, when it is one) as last changed this many
// seconds ago.
inline void wstecz_w_czasie(const QString &nazwa, int sekundy)
{
    timeval teraz{};
    gettimeofday(&teraz, nullptr);
    const timeval czasy[2] = {{teraz.tv_sec - sekundy, 0}, {teraz.tv_sec - sekundy, 0}};
    QVERIFY(lutimes(QFile::encodeName(nazwa).constData(), czasy) == 0);
}

#endif
