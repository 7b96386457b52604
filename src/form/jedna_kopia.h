#ifndef WYLICZAK_JEDNA_KOPIA_H
#define WYLICZAK_JEDNA_KOPIA_H

// One window per settings folder: the first start on a folder takes a lock
// file in it and listens on a local socket named after the folder; a later
// start finds the lock taken, asks the running copy to bring its window
// forward and ends. A lock whose copy was killed is taken over. Where the
// running copy does not answer (another machine on a shared folder, a copy
// that hangs), the later one runs all the same, and the saves of the evening
// look out for each other's files.

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

// The folder the settings and the evening are kept in.
QString katalog_ustawien();

class JednaKopia : public QObject
{
    Q_OBJECT

public:
    explicit JednaKopia(const QString &katalog, QObject *parent = nullptr);
    ~JednaKopia() override;

    // True when this copy is to show its window: it took the folder's lock,
    // or no running copy took its call. False when the running copy brought
    // its window forward, and this one has nothing more to do.
    bool pierwsza(int czekaj_ms = 3000);

    // The window a later start brings forward.
    void ustaw_okno(QWidget *okno);

    // Where the lock file and the socket are.
    QString plik_blokady() const { return blokada_nazwa; }
    QString nazwa_gniazda() const { return gniazdo_nazwa; }

signals:
    // A later start on the folder called this copy.
    void wezwana();

private:
    void sluchaj();
    void odbierz();

    QString blokada_nazwa;
    QString gniazdo_nazwa;
    QLockFile blokada;
    QLocalServer *serwer = nullptr;
    QPointer<QWidget> okno;
};

#endif
