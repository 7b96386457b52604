/*
 * Points the standard output descriptor at a temporary file, then restores it and returns the
 * bytes written in between; the wrappers cover the POSIX and Windows names of the same calls.
 */
#ifndef WYLICZAK_PRZECHWYT_WYJSCIA_H
#define WYLICZAK_PRZECHWYT_WYJSCIA_H

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

#ifdef Q_OS_UNIX
inline int kopia_deskryptora(int d)
{
    return dup(d);
}
inline int zamien_deskryptor(int z, int na)
{
    return dup2(z, na);
}
inline int zamknij_deskryptor(int d)
{
    return close(d);
}
#else
inline int kopia_deskryptora(int d)
{
    return _dup(d);
}
inline int zamien_deskryptor(int z, int na)
{
    return _dup2(z, na);
}
inline int zamknij_deskryptor(int d)
{
    return _close(d);
}
#endif

// Catches what the program writes to standard output, at the level of the
// file descriptor, so plain stdio writes are seen too.
class PrzechwytWyjscia
{
public:
    PrzechwytWyjscia()
    {
        // Text buffered earlier must go to the old output, or it would land in the capture.
        std::fflush(stdout);
        plik = std::tmpfile();
        zapas = kopia_deskryptora(fileno(stdout));
        zamien_deskryptor(fileno(plik), fileno(stdout));
    }
    ~PrzechwytWyjscia() { zakoncz(); }

    QByteArray zakoncz()
    {
        // A repeated call, such as the destructor's after an explicit one, skips the restore and
        // returns the same bytes.
        if (plik) {
            std::fflush(stdout);
            zamien_deskryptor(zapas, fileno(stdout));
            zamknij_deskryptor(zapas);
            // Both descriptors share one file offset, which the captured writes left at their end.
            std::rewind(plik);
            char bufor[4096];
            size_t n;
            while ((n = std::fread(bufor, 1, sizeof bufor, plik)) > 0)
                tresc.append(bufor, qsizetype(n));
            std::fclose(plik);
            plik = nullptr;
        }
        return tresc;
    }

private:
    FILE *plik = nullptr;
    int zapas = -1;
    QByteArray tresc;
};

#endif
