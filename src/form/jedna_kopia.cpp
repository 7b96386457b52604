#include "form/jedna_kopia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include "model/miejsce_plikow.h"

namespace {

// What a later start says, and what the running copy answers.
const QByteArray wezwanie = QByteArrayLiteral("pokaz\n");
const QByteArray odpowiedz = QByteArrayLiteral("ok\n");

QString kanoniczny(const QString &katalog)
{
    const QString sciezka = QDir(katalog).canonicalPath();
    return sciezka.isEmpty() ? QDir(katalog).absolutePath() : sciezka;
}

// In the user's own runtime folder, which no other user may write to, so
// no one else can take the name; a name in a shared folder could be.
QString gniazdo_dla(const QString &katalog)
{
    const QByteArray skrot =
        QCryptographicHash::hash(kanoniczny(katalog).toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QStringLiteral("wyliczak-") + QString::fromLatin1(skrot);
    return folder + QStringLiteral("/wyliczak-") + QString::fromLatin1(skrot);
}

}  // namespace

QString katalog_ustawien()
{
    return QFileInfo(miejsce_plikow().ustawienia).absolutePath();
}

JednaKopia::JednaKopia(const QString &katalog, QObject *parent)
    : QObject(parent), blokada_nazwa(QDir(katalog).filePath(QStringLiteral(".wyliczak.lock"))),
      gniazdo_nazwa(gniazdo_dla(katalog)), blokada(blokada_nazwa)
{
    // The lock is held all evening: only a copy that is gone leaves it stale.
    blokada.setStaleLockTime(0);
}

JednaKopia::~JednaKopia()
{
    if (serwer)
        serwer->close();
}

bool JednaKopia::pierwsza(int czekaj_ms)
{
    if (blokada.tryLock(0)) {
        sluchaj();
        return true;
    }
    // A folder closed to writing holds no lock at all: nothing to hand over.
    if (blokada.error() != QLockFile::LockFailedError)
        return true;
    QLocalSocket gniazdo;
    gniazdo.connectToServer(gniazdo_nazwa);
    if (!gniazdo.waitForConnected(czekaj_ms))
        return true;
    gniazdo.write(wezwanie);
    if (!gniazdo.waitForBytesWritten(czekaj_ms))
        return true;
    QByteArray odebrane;
    while (!odebrane.contains('\n') && gniazdo.waitForReadyRead(czekaj_ms))
        odebrane += gniazdo.readAll();
    return odebrane != odpowiedz;
}

void JednaKopia::ustaw_okno(QWidget *nowe)
{
    okno = nowe;
}

void JednaKopia::sluchaj()
{
    serwer = new QLocalServer(this);
    serwer->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy owns the name: a socket left under it
    // belongs to a copy that is gone.
    QLocalServer::removeServer(gniazdo_nazwa);
    if (!serwer->listen(gniazdo_nazwa))
        return;
    connect(serwer, &QLocalServer::newConnection, this, &JednaKopia::odbierz);
}

void JednaKopia::odbierz()
{
    while (QLocalSocket *gniazdo = serwer->nextPendingConnection()) {
        connect(gniazdo, &QLocalSocket::disconnected, gniazdo, &QObject::deleteLater);
        connect(gniazdo, &QLocalSocket::readyRead, this, [this, gniazdo] {
            // A few bytes at most; anything longer is no call of this program.
            if (gniazdo->bytesAvailable() > 64) {
                gniazdo->abort();
                return;
            }
            if (!gniazdo->canReadLine())
                return;
            if (gniazdo->readLine() != wezwanie) {
                gniazdo->abort();
                return;
            }
            if (okno) {
                okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
                okno->show();
                okno->raise();
                okno->activateWindow();
            }
            emit wezwana();
            gniazdo->write(odpowiedz);
            gniazdo->flush();
        });
    }
}
