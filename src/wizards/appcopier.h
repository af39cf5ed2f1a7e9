#ifndef APPCOPIER_H
#define APPCOPIER_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Copies the unpacked application package onto a flash drive: a queue of files copied in 64 KiB
// blocks with byte progress. Each file is written to "<target>.tmp" and renamed over the target
// only once it is complete and on the disk, so a failed copy leaves the drive's old file.
class AppCopier
{
public:
    enum Result { Copied = 0, SourceNotOpened = 1, TargetNotOpened = 2, ReadFailed = 3, WriteFailed = 4 };
    // How a folder's entries are queued.
    enum FolderOrder { SystemOrder, NameIgnoringCase };
    // When the progress report of a block is made: once it is written, or before it is read.
    enum ProgressPoint { AfterBlock, BeforeBlock };

    struct Failure
    {
        QString source;
        QString target;
        int result = Copied;
    };

    AppCopier(FolderOrder order, ProgressPoint point);

    // Told the bytes written so far by all copies of this copier.
    std::function<void(qint64 copied)> progress;

    // An executable target gets execute permission once copied (the package does not keep it).
    void queueFile(const QString &source, const QString &target, bool executable = false);
    // The application from an unpacked package for a drive at flashRoot (ending with "/"): the
    // Windows program always (a missing one fails to open), the macOS bundle and the Linux program
    // when the package holds them.
    void queueApplication(const QString &packageFolder, const QString &flashRoot);
    // A file, or a folder tree under destinationParent: its folders are made now, one level at a
    // time, its files queued. Nothing is deleted.
    void queueTree(const QString &source, const QString &destinationParent);
    // The sizes of the queued sources; a missing one counts 0.
    qint64 queuedBytes() const;
    // Copies the queue in order, going on past failures; the copies that failed, in order.
    QList<Failure> copyQueue();
    int copyFile(const QString &source, const QString &target);

    const QStringList &sources() const { return copySources; }
    const QStringList &targets() const { return copyTargets; }
    qint64 copied() const { return copiedBytes; }

    // The failures on the drive's side (results 2 to 4): a package that lacks a file is none.
    static QList<Failure> driveFailures(const QList<Failure> &failures);
    static QString targetList(const QList<Failure> &failures);
    // Whether every queued file failed: nothing of the application reached the drive.
    bool copiedNothing(const QList<Failure> &failures) const;

private:
    void report();

    FolderOrder order;
    ProgressPoint point;
    QStringList copySources;
    QStringList copyTargets;
    QStringList executables;
    qint64 copiedBytes = 0;
};

// Where the main window unpacked the package a wizard asked for; empty when there is none.
QString unpackedPackageFolder();

#endif
