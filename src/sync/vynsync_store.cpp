// The peer list and the state files: small encrypted files in the vault folder.

#include "vynsync.h"

#include "fileutils.h"
#include "safepath.h"
#include "utils.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// The caller's size field of both files.
const int storedSizeField = 1;

// Written whole to "<path>.tmp", synced and renamed over path: a failure leaves the old file.
// 0, the open result, or VYNException::WriteFailed; reason, when given, takes the system's text.
int writeEncrypted(
    const QString &path, VYNVault *vault, const std::function<void(QDataStream &)> &fill, QString *reason = nullptr)
{
    // The sync files are in the vault's folder: only the program that writes the vault writes them.
    if (vault->isWrittenElsewhere()) {
        LOG_WARNING << "not written, another program writes the vault:" << path;
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(EROFS));
        return VYNException::WriteProtected;
    }
    // The payload is complete in memory before any file is touched, so its size is known and a
    // short write can be told from a whole one further down.
    QByteArray payload;
    {
        VYNDataStream out(&payload, QIODevice::WriteOnly);
        fill(out);
    }
    // The temporary file lies beside the target, so the final rename stays inside one folder.
    const QString tmp = path + QStringLiteral(".tmp");
    VYNCryptoFile file(tmp);
    file.setNewFilePermissions(0666); // made exclusively, never through a link
    const int opened = file.openByValue(
        QIODevice::WriteOnly | QIODevice::Truncate, vault->getCipherId(), vault->getKey(), storedSizeField, QString());
    if (opened != VYNCryptoFile::Done) {
        // A space failure comes as an errno number and is turned into text here; it takes
        // precedence over the text from openFailure().
        if (reason && file.openSpaceFailure() != 0)
            *reason = QString::fromLocal8Bit(std::strerror(file.openSpaceFailure()));
        else if (reason)
            *reason = file.openFailure();
        QFile::remove(tmp);
        return opened;
    }
    // The flush runs only after a write that took the full payload. The error state is looked at
    // after close(), so an error recorded while closing also prevents the rename.
    const bool written = file.write(payload) == payload.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError || !FileUtils::moveReplace(tmp, path)) {
        LOG_ERROR << "could not write" << path << file.errorString();
        if (reason && file.error() != QFileDevice::NoError)
            *reason = file.errorString();
        QFile::remove(tmp);
        return VYNException::WriteFailed;
    }
    return 0;
}

// The decrypted payload of a file of ours (one read: the file is unbuffered); the open result.
int readEncrypted(const QString &path, VYNVault *vault, QByteArray &payload)
{
    // On failure the payload may hold part of the data, so callers test the result before they
    // parse it. Success is a plain 0.
    VYNCryptoFile file(path);
    int cipherId = 0;
    int callerSize = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipherId, vault->getKey(), &callerSize, nullptr);
    if (opened != VYNCryptoFile::Done)
        return opened;
    payload = file.readAll();
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    return failed ? int(VYNException::ReadFailed) : 0;
}

// Counts come from a file: nothing is reserved for them, and a stream that runs short fails.
bool readPeers(const QByteArray &payload, VYNSyncPeerList &list)
{
    // Example: a count of 3 followed by two whole peers appends two, the third read sets the
    // stream status, and the result is false with two peers still in the list. The caller logs
    // that number and then clears the list.
    VYNDataStream in(payload);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        VYNSyncPeer peer;
        in >> peer;
        if (in.status() == QDataStream::Ok)
            list.append(peer);
    }
    // Bytes left over after the counted entries also mean damage. An empty payload fails too,
    // because the count itself can't be read; a valid empty list is a count of 0.
    return in.status() == QDataStream::Ok && in.atEnd();
}

bool readState(const QByteArray &payload, VYNSyncState &state)
{
    // Same layout rule as readPeers: a count, then that many pairs of path and value, then the end
    // of the data. After a false result the state holds the entries read before the damage.
    VYNDataStream in(payload);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString path;
        qint32 value = 0;
        in >> path >> value;
        if (in.status() == QDataStream::Ok)
            state.insert(path, value);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Index of the first peer whose three texts all match exactly, or -1. Paths aren't cleaned here,
// so "/home/a" and "/home/a/" count as different peers.
int findPeer(const VYNSyncPeerList &list, const QString &host, const QString &localFolder, const QString &vaultFolder)
{
    for (int i = 0; i < list.size(); ++i) {
        const VYNSyncPeer &peer = list.at(i);
        if (peer.host == host && peer.localFolder == localFolder && peer.vaultFolder == vaultFolder)
            return i;
    }
    return -1;
}

}

// A missing file is an empty list and returns 0, so a vault without peers is no error. Each
// failure returns 1 and leaves the list empty.
int VYNSync::readSyncList(VYNSyncPeerList &list, VYNVault *vault)
{
    const QString path = vault->getSyncListFileName();
    LOG_DEBUG << "reading sync list from" << path;
    list.clear();
    if (!QFileInfo::exists(path))
        return 0;
    QByteArray payload;
    const int opened = readEncrypted(path, vault, payload);
    if (opened != 0) {
        LOG_ERROR << "could not read sync list" << opened;
        return 1;
    }
    // A damaged list must never be taken for a short one: adding a peer would write it over.
    if (!readPeers(payload, list)) {
        LOG_ERROR << "could not read sync list" << path << "damaged after" << list.size() << "peers";
        list.clear();
        return 1;
    }
    return 0;
}

int VYNSync::writeSyncList(const VYNSyncPeerList &list, VYNVault *vault)
{
    const QString path = vault->getSyncListFileName();
    LOG_DEBUG << "saving sync list to" << path;
    const int result = writeEncrypted(path, vault, [&list](QDataStream &out) {
        // Written signed but read back as quint32: for a size, which is never negative, both have
        // the same four bytes.
        out << qint32(list.size());
        for (const VYNSyncPeer &peer : list)
            out << peer;
    });
    if (result != 0) {
        LOG_ERROR << "could not write sync list" << result;
        return 1;
    }
    return 0;
}

// Returns 0 when added, 1 when the list can't be read, 2 when the same peer is already listed, 3
// when the list can't be written and 4 when the local folder is unusable. The duplicate test comes
// first, so a listed peer gives 2 whatever the state of its folder.
int VYNSync::addSyncPeer(VYNVault *vault, const QString &host, const QString &localFolder, const QString &vaultFolder)
{
    VYNSyncPeerList list;
    if (readSyncList(list, vault) != 0) {
        LOG_ERROR << "readSyncList failed";
        return 1;
    }
    if (findPeer(list, host, localFolder, vaultFolder) >= 0)
        return 2;
    if (!unusableFolderText(vault, localFolder).isEmpty())
        return 4;
    // The new id also names the state file, so a peer that is deleted and added again starts
    // without its former state.
    list.append(VYNSyncPeer { QUuid::createUuid(), host, localFolder, vaultFolder });
    if (writeSyncList(list, vault) != 0) {
        LOG_ERROR << "write synclist failed";
        return 3;
    }
    keepPeerFolder(vault, list.last());
    return 0;
}

int VYNSync::delSyncPeer(VYNVault *vault, const QString &host, const QString &localFolder, const QString &vaultFolder)
{
    VYNSyncPeerList list;
    if (readSyncList(list, vault) != 0) {
        LOG_ERROR << "readSyncList failed";
        return 1;
    }
    const int at = findPeer(list, host, localFolder, vaultFolder);
    if (at < 0)
        return 2;
    // The peer is taken out as a copy because its id is still needed for the state file name after
    // the list has been written.
    const VYNSyncPeer peer = list.takeAt(at);
    LOG_DEBUG << "remove" << host << localFolder << vaultFolder;
    if (writeSyncList(list, vault) != 0) {
        LOG_ERROR << "write synclist failed";
        return 3;
    }
    // Only now: while the list still names the peer, its state must stay with it.
    FileUtils::removeDelayed(vault->getVaultDir() + QLatin1Char('/') + stateFileName(peer.id), false);
    return 0;
}

QString VYNSync::stateFileName(const QUuid &peerId)
{
    return FileUtils::uuidHex(peerId) + QStringLiteral(".sync");
}

// A missing file gives an empty state and 0. A file that decrypts but doesn't parse is reported as
// ReadFailed and is not tried as the older form.
int VYNSync::readSyncDBList(const QString &path, VYNVault *vault, VYNSyncState &state)
{
    state.clear();
    if (!QFileInfo::exists(path))
        return 0;
    QByteArray payload;
    const int opened = readEncrypted(path, vault, payload);
    if (opened == 0) {
        if (readState(payload, state))
            return 0;
        LOG_ERROR << "sync state" << path << "damaged after" << state.size() << "entries";
        state.clear();
        return VYNException::ReadFailed;
    }
    LOG_ERROR << "opening of" << path << "failed with error" << opened;
    // The older form is the same stream in a plain file; one of few entries is shorter than
    // the encrypted file's header. It must read whole.
    if (opened != VYNCryptoFile::NotOurs && opened != VYNCryptoFile::CutShort)
        return opened;
    LOG_DEBUG << "trying old method";
    QFile plain(path);
    if (!plain.open(QIODevice::ReadOnly))
        return VYNCryptoFile::NotOurs;
    const QByteArray bytes = plain.readAll();
    if (plain.error() != QFileDevice::NoError || !readState(bytes, state)) {
        LOG_ERROR << "sync state" << path << "is neither encrypted nor a plain state";
        state.clear();
        return opened;
    }
    return 0;
}

// Passes on the result of writeEncrypted unchanged, where writeSyncList reduces it to 1.
int VYNSync::writeSyncDBList(const QString &path, VYNVault *vault, const VYNSyncState &state, QString *reason)
{
    const int result = writeEncrypted(
        path, vault,
        [&state](QDataStream &out) {
            // Count, then path and value for each entry: readState depends on this order.
            out << quint32(state.size());
            for (auto it = state.constBegin(); it != state.constEnd(); ++it)
                out << it.key() << it.value();
        },
        reason);
    if (result != 0)
        LOG_ERROR << "could not write syncfile" << path << "error=" << result;
    return result;
}

QString VYNSync::linkName(const VYNSyncPeer &peer)
{
    return FileUtils::uuidHex(peer.id);
}

int VYNSync::forgetRecords(VYNVault *vault, const QStringList &vaultPaths, const QStringList &vaultLinks,
    const QStringList &diskPaths, const QStringList &diskLinks)
{
    // Held to the end, so reading, changing and writing each state is one step for whoever else
    // takes this lock.
    QMutexLocker locker(&runLock());
    VYNSyncPeerList peers;
    if (readSyncList(peers, vault) != 0)
        return VYNException::ReadFailed;
    const QString host = Utils::getHostName();
    int result = 0;
    for (const VYNSyncPeer &peer : qAsConst(peers)) {
        if (peer.host != host)
            continue;
        const QString link = linkName(peer);
        QStringList forgotten;
        const QString vaultPrefix = folderPrefix(peer.vaultFolder);
        // Paths and links are parallel lists. value() gives an empty string past the end, so a
        // missing link doesn't stop the loop.
        for (int i = 0; i < vaultPaths.size(); ++i) {
            const QString &path = vaultPaths.at(i);
            if (vaultLinks.value(i) == link && path.startsWith(vaultPrefix))
                forgotten.append(path.mid(vaultPrefix.size()));
        }
        const QString localFolder = QDir::cleanPath(peer.localFolder);
        // Disk paths are reduced to the same kind of key: with the local folder "/home/u/docs",
        // "/home/u/docs/a/b.txt" becomes "a/b.txt".
        for (int i = 0; i < diskPaths.size(); ++i) {
            const QString &path = diskPaths.at(i);
            if (diskLinks.value(i) == link && SafePath::isBelow(localFolder, path))
                forgotten.append(QDir(localFolder).relativeFilePath(QDir::cleanPath(path)));
        }
        if (forgotten.isEmpty())
            continue;
        const QString statePath = vault->getVaultDir() + QLatin1Char('/') + stateFileName(peer.id);
        VYNSyncState state;
        int done = readSyncDBList(statePath, vault, state);
        bool changed = false;
        // remove() must stay on the left of the ||: on the right it would be skipped once changed
        // is true, and only the first record found would go.
        for (const QString &path : qAsConst(forgotten))
            changed = state.remove(path) > 0 || changed;
        // A failed read leaves the state empty; writing it then would replace the peer's records
        // with nothing.
        if (done == 0 && changed)
            done = writeSyncDBList(statePath, vault, state);
        if (done != 0) {
            LOG_ERROR << "the record of" << forgotten << "could not be dropped from" << statePath << done;
            // The loop goes on with the other peers, and the last failure is the one returned.
            result = done;
        }
    }
    return result;
}
