#ifndef BACKUPTESTUTIL_H
#define BACKUPTESTUTIL_H

#include "testutil.h"
#include "vaulttestfixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>

#include <fcntl.h>
#include <sys/stat.h>

// A folder's (or file's) modification time, set to the second.
inline bool setFolderTime(const QString &path, const QDateTime &time)
{
    struct timespec times[2];
    times[0].tv_sec = time_t(time.toSecsSinceEpoch());
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A listed, loaded vault of the root in dir with the files (name to content) stored and saved.
inline VYNVault *savedRootVault(
    const QString &dir, const QString &name, const QMap<QString, QByteArray> &files, const QString &scratch)
{
    VYNVault *vault = addRootVault(dir, VYNKey(), name);
    if (vault->saveVaultVersion())
        return nullptr;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString plain = scratch + QLatin1Char('/') + it.key();
        if (!writeTestFile(plain, it.value()))
            return nullptr;
        VYNFile *file = vault->addFile(plain);
        file->encrypt(plain);
        QFile::remove(plain);
    }
    vault->setSaveNeeded();
    if (vault->save() != 0 || VYNFileSystem::instance()->addVaultItem(vault) != 0)
        return nullptr;
    return vault;
}

// Empty dated backup folders below a vault's backup folder, made daysAgo[i] days ago each.
inline bool makeDatedBackups(const QString &folder, const QList<int> &daysAgo)
{
    for (int days : daysAgo) {
        const QDateTime time = QDateTime::currentDateTime().addDays(-days);
        const QString path = folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        if (!QDir().mkpath(path) || !setFolderTime(path, time))
            return false;
    }
    return true;
}

inline QStringList backupNames(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral("archive"));
    return names;
}

#endif
