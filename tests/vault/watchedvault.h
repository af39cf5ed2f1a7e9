#ifndef WATCHEDVAULT_H
#define WATCHEDVAULT_H

#include "fileutils.h"
#include "testutil.h"
#include "vaulttestfixture.h"

#include <QFile>

// A short pace, so that no test waits seconds for a heartbeat.
inline VaultTiming shortTiming(int autosave = 300, int damaged = 400)
{
    VaultTiming timing;
    timing.heartbeat = 20;
    timing.damaged = damaged;
    timing.autosave = autosave;
    timing.saveRestart = autosave + autosave / 5;
    timing.saveWaitStep = 10;
    return timing;
}

// Another program's atomic save: a file of its own renamed over the target, with a chosen time.
inline bool replaceFromOutside(const QString &path, const QByteArray &bytes, const QDateTime &modified = QDateTime())
{
    const QString tmp = path + ".outside";
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    if (modified.isValid() && !file.setFileTime(modified, QFileDevice::FileModificationTime))
        return false;
    file.close();
    return FileUtils::moveReplace(tmp, path);
}

#endif
