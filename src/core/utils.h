#ifndef UTILS_H
#define UTILS_H

#include "linuxusb.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;

// One file or folder of an encryption or decryption batch.
struct TransferEntry
{
    QString localPath;
    QString vaultPath; // begins with "/" for dropped files: relative to the batch's destination
    bool isFolder = false;
    qint64 size = 0;
    bool isLink = false; // a symbolic link kept as itself (expandDirTree with KeepLinks)
};
using TransferList = QList<TransferEntry>;

// Questions about the machine and its file systems. Nothing here throws.
class Utils
{
    Q_DECLARE_TR_FUNCTIONS(Utils)

public:
    Utils() = delete;

    static QString getHostName();
    // The host-name rule alone: cut before the first "." unless the name begins with it.
    static QString hostNameFromNodeName(const QString &nodeName);

    // True when the longest mount folder that is a plain text prefix of the path belongs to a
    // device named "//server/share".
    static bool isNetworkPath(const QString &path);

    // Results of getFreeDisk and getTotalDisk: the bytes on success; a log line and bytes
    // untouched on failure.
    enum DiskResult : int { DiskUnknown = 0, DiskKnown = 1 };
    static int getFreeDisk(const QString &path, quint64 &bytes);
    static int getTotalDisk(const QString &path, quint64 &bytes);

    static QHash<QString, UsbDriveInfo> usbSticks();

    // Keeps the calling thread's events flowing while it waits.
    static void waitWithEvents(int milliseconds);

    // Appends the dropped paths and, below each folder, its contents in pre-order. Stopped when
    // a folder path has no name (the paths after it are then left out). With KeepLinks a
    // symbolic link, at any level, is one entry of its own and is not entered; with
    // KeepLinksBelow the given paths are followed as picked and only the links inside them are.
    enum ExpandResult : int { ExpandStopped = 0, Expanded = 1 };
    enum Links { FollowLinks, KeepLinks, KeepLinksBelow };
    static int expandDirTree(const QStringList &paths, TransferList &out, const QString &vaultBase,
        const QString &localBase, Links links = FollowLinks);

    // The sync action's picture, with the count of files waiting as a badge, and its tool tip.
    // Defined on the widgets side (kw_views), so that this library links no Qt Widgets.
    static void updateSyncIconTip(QAction *action, unsigned count);
    // The same for the versioning action; offered, not used by the application.
    static void updateVersioningIconTip(QAction *action, unsigned count);

    // Platform hooks; nothing to do on this platform.
    static void platformPathHook(const QString &folder);
    static int dragExportEnabled();

    static void TimerStart();
    static void TimerStop();
};

#endif
