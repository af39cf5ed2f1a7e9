#ifndef UTILS_H
#define UTILS_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// One file or folder of an encryption or decryption batch.
struct TransferEntry {
    QString localPath;
    QString vaultPath; // begins with "/" for dropped files: relative to the batch's destination
    bool isFolder = false;
    qint64 size = 0;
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

    static int getFreeDisk(const QString &path, quint64 &bytes);
    static int getTotalDisk(const QString &path, quint64 &bytes);

    // Keeps the calling thread's events flowing while it waits.
    static void waitWithEvents(int milliseconds);
};

#endif
