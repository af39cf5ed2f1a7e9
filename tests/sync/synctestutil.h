#ifndef SYNCTESTUTIL_H
#define SYNCTESTUTIL_H

#include "testutil.h"
#include "vynsync.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

// Sets a file's or folder's times to the millisecond; false on failure.
inline bool setFileTime(const QString &path, const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = long(ms % 1000) * 1000000L;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A disk file with the given content and time.
inline bool writeTimedFile(const QString &path, const QByteArray &bytes, const QDateTime &time)
{
    return writeTestFile(path, bytes) && setFileTime(path, time);
}

inline QStringList sortedKeys(const VYNSyncFileList &list)
{
    QStringList keys = list.keys();
    keys.sort();
    return keys;
}

// A fixed time well inside the 32-bit range, so that tests do not depend on the clock.
inline QDateTime testTime(int secondsLater = 0, int msecs = 0)
{
    return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::LocalTime).addSecs(secondsLater).addMSecs(msecs);
}

#endif

#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"

// A vault file at an in-vault path ("/Docs/a.txt") with the given content and time; missing
// folders are made. scratch is a folder for the plain copy.
inline VYNFile *putVaultFile(
    VYNVault *vault, const QString &vaultPath, const QByteArray &bytes, const QDateTime &time, const QString &scratch)
{
    VYNItemTryLocker locker(vault, true);
    QStringList parts = vaultPath.split('/', Qt::SkipEmptyParts);
    const QString name = parts.takeLast();
    VYNItemContainer *folder = vault;
    for (const QString &part : parts) {
        VYNItem *child = folder->findChild(part);
        folder = child ? qobject_cast<VYNItemContainer *>(child) : folder->addFolder_imp(part);
    }
    const QString plain = scratch + "/" + name;
    if (!writeTimedFile(plain, bytes, time))
        return nullptr;
    VYNItem *existing = folder->findChild(name);
    VYNFile *file = existing ? qobject_cast<VYNFile *>(existing) : folder->addFile_imp(plain);
    file->encrypt(plain);
    QFile::remove(plain);
    vault->setSaveNeeded_imp();
    return file;
}

// The plain content of a vault file; empty when there is none.
inline QByteArray vaultFileBytes(VYNVault *vault, const QString &vaultPath, const QString &scratch)
{
    VYNItemTryLocker locker(vault, false);
    auto *file = qobject_cast<VYNFile *>(VYNSync::findVaultItem(vault, vaultPath));
    if (!file)
        return QByteArray();
    const QString plain = scratch + "/out.plain";
    file->decrypt(plain);
    const QByteArray bytes = readTestFile(plain);
    QFile::remove(plain);
    return bytes;
}

// The names of a folder's children, sorted.
inline QStringList namesIn(VYNItemContainer *folder)
{
    VYNItemTryLocker locker(folder, false);
    QStringList names;
    for (int i = 0; i < folder->childCount_imp(); ++i)
        names << folder->childAt_imp(i)->getName();
    names.sort();
    return names;
}

// Saves the vault and opens it again from its folder, loaded: its folders are read on first use.
inline VYNVault *saveAndReload(VaultSetup &setup)
{
    if (setup.vault->save() != 0 || setup.vault->saveVaultVersion())
        return nullptr;
    VYNVault *vault = setup.open(setup.key);
    return vault && vault->load() == 0 ? vault : nullptr;
}
