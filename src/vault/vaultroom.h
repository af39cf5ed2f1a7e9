#ifndef VAULTROOM_H
#define VAULTROOM_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>

// The room a vault keeps free on its drive for its next save: its index files as they stand on
// disk, what the journal's next append and fold note may take, what the changes since the last
// save add to the indexes, and a margin. A change that would leave less than that is refused
// (ENOSPC), so that every change accepted can still be saved.
//
// Asked on the mount's hot path: the drive's free space is read (statvfs) at most once a second
// while it is far above the reserve, and the growth accepted since is taken off that figure;
// close to the reserve it is read at every ask. Any thread.
class VaultRoom
{
public:
    // What every vault keeps besides its indexes: the journal's next room (it grows by 1 MiB at a
    // time) and its fold note's, and a margin for the file system's own blocks.
    static constexpr qint64 JournalRoom = qint64(2) << 20;
    static constexpr qint64 Margin = qint64(1) << 20;
    // What a new record adds to its folder's index before the next save writes it.
    static constexpr qint64 RecordGrowth = 512;

    // The folder whose drive is watched; also forgets what was known of another folder.
    void setFolder(const QString &folder);
    // The index files as found on disk (a walk at the load), by path: their sizes, each in
    // whole blocks of the drive.
    void setIndexSizes(const QHash<QString, qint64> &sizes);
    // An index file written in place (a save): its new size.
    void noteIndexWritten(const QString &path, qint64 size);
    // A record added or renamed that the next save writes.
    void noteRecordChange() { pendingGrowth.fetch_add(RecordGrowth); }
    // A save that wrote everything: the records noted before it are in the index sizes now.
    void noteSaved() { pendingGrowth.store(0); }

    // The bytes that must stay free.
    qint64 reserve() const;
    // 0 when growth more bytes leave the reserve free (the growth is then counted against the
    // free space until the next read of it), else ENOSPC. Unknown free space never refuses.
    int claim(qint64 growth);
    // Whether the drive is nearly full: less than 64 MiB free beyond the reserve.
    bool isShort();
    // The drive's free space, read now; -1 when it cannot be read.
    qint64 freeNow();

private:
    qint64 estimateLocked(qint64 growth);

    QByteArray folderPath;
    std::atomic<qint64> indexBytes { 0 };
    std::atomic<qint64> pendingGrowth { 0 };
    // Guards the sizes, the free-space figure and its age; innermost, no lock taken under it.
    QMutex mutex;
    QHash<QString, qint64> sizes;
    qint64 blockSize = 4096;
    qint64 freeBytes = -1;
    qint64 claimedSinceRead = 0;
    QElapsedTimer sinceRead;
    bool refusalTold = false;
};

#endif
