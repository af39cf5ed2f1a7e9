/*
 * Works in two phases: the queue calls collect source and target paths, then copyQueue walks them
 * in order and copies each file block by block. Asked in between, queuedBytes gives the total
 * against which the running count passed to the progress callback can be shown. Events are
 * processed while folders are walked and while files are copied, so windows stay responsive, but
 * other slots can run in the middle of a copy.
 */
#include "appcopier.h"

#include "fileutils.h"
#include "packagecheck.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const qint64 blockSize = 65536;

void letEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

AppCopier::AppCopier(FolderOrder order, ProgressPoint point)
    : order(order)
    , point(point)
{
}

void AppCopier::queueFile(const QString &source, const QString &target, bool executable)
{
    // The two lists keep the same length: entry i of one belongs to entry i of the other.
    // Executables are remembered by target, which is what copyFile looks up.
    copySources.append(source);
    copyTargets.append(target);
    if (executable)
        executables.append(target);
}

void AppCopier::queueApplication(const QString &packageFolder, const QString &flashRoot)
{
    queueFile(packageFolder + QStringLiteral("/VYNKeepwell.exe"), flashRoot + QStringLiteral("VYNKeepwell.exe"));
    const QString bundle = packageFolder + QStringLiteral("/VYNKeepwell.app");
    if (QFileInfo::exists(bundle))
        queueTree(bundle, flashRoot);
    // The program for this very system, so the drive runs where it was made.
    const QString linuxProgram = packageFolder + QStringLiteral("/VYNKeepwell");
    if (QFileInfo::exists(linuxProgram))
        queueFile(linuxProgram, flashRoot + QStringLiteral("VYNKeepwell"), true);
}

void AppCopier::queueTree(const QString &source, const QString &destinationParent)
{
    const QFileInfo info(source);
    // exists() follows links and is false for a dangling one. Such a link goes on and is queued as
    // a file, so its failed open is reported rather than passed over.
    if (!info.exists() && !info.isSymLink())
        return;
    // isDir() follows links too: a link to a folder is walked, and the files behind it are copied.
    if (!info.isDir()) {
        QString target = destinationParent;
        if (!target.endsWith(QLatin1Char('/')))
            target += QLatin1Char('/');
        queueFile(source, target + info.fileName());
        letEventsRun();
        return;
    }
    QString parent = destinationParent;
    if (parent.endsWith(QLatin1Char('/')))
        parent.chop(1);
    const QString folder = parent + QLatin1Char('/') + info.fileName();
    // A failure is only logged here. The files below are still queued, and each then fails to open
    // its target, so copyQueue reports them.
    if (!QFileInfo(folder).isDir() && !QDir(parent).mkdir(info.fileName()))
        LOG_ERROR << "cannot create folder" << folder;
    letEventsRun();
    QDir::SortFlags sort = order == NameIgnoringCase ? QDir::SortFlags(QDir::Name | QDir::IgnoreCase) : QDir::Unsorted;
    // Hidden and system entries are asked for by name, as the default listing would leave them out
    // of the copy.
    const QStringList entries
        = QDir(source).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, sort);
    for (const QString &entry : entries)
        queueTree(source + QLatin1Char('/') + entry, folder);
}

qint64 AppCopier::queuedBytes() const
{
    qint64 total = 0;
    for (const QString &source : copySources)
        total += FileUtils::fileSizeOrZero(source);
    return total;
}

QList<AppCopier::Failure> AppCopier::copyQueue()
{
    QList<Failure> failures;
    for (int i = 0; i < copySources.size(); ++i) {
        const int result = copyFile(copySources.at(i), copyTargets.at(i));
        if (result != Copied)
            failures.append({ copySources.at(i), copyTargets.at(i), result });
        letEventsRun();
    }
    return failures;
}

void AppCopier::report()
{
    if (progress)
        progress(copiedBytes);
}

int AppCopier::copyFile(const QString &source, const QString &target)
{
    // The source first: a package that lacks a file must not cost the drive its old one.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "error opening" << source << in.errorString();
        return SourceNotOpened;
    }
    const QString tmpName = target + QStringLiteral(".tmp");
    QFile out(tmpName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Not ours to remove: whatever stands at the name stays.
        LOG_ERROR << "error opening" << tmpName << out.errorString();
        return TargetNotOpened;
    }
    // Failures from here on leave through this: the partial file is removed and the old target
    // stays. The error text is taken by the caller beforehand, since close() resets the file's
    // error.
    auto fail = [&](int result, const char *what, const QString &path, const QString &error) {
        LOG_ERROR << what << path << error;
        out.close();
        QFile::remove(tmpName);
        return result;
    };
    QByteArray buffer(int(blockSize), Qt::Uninitialized);
    // An empty file skips the loop and is still created, synced and renamed.
    while (!in.atEnd()) {
        // For a first file of 100000 bytes, BeforeBlock reports 0 and 65536, AfterBlock 65536 and
        // 100000. With BeforeBlock the last block is never reported, so the caller has to fill its
        // bar itself.
        if (point == BeforeBlock) {
            report();
            letEventsRun();
        }
        const qint64 n = in.read(buffer.data(), blockSize);
        if (n < 0)
            return fail(ReadFailed, "error reading", source, in.errorString());
        if (!FileUtils::writeAll(out, buffer.constData(), n))
            return fail(WriteFailed, "error writing", tmpName, out.errorString());
        copiedBytes += n;
        if (point == AfterBlock) {
            report();
            letEventsRun();
        }
    }
    // flush() hands Qt's buffer to the system and fsync() the system's to the disk. Both come
    // before the rename, or a drive pulled out early could hold an incomplete file under the final
    // name.
    if (!out.flush())
        return fail(WriteFailed, "error writing", tmpName, out.errorString());
    if (::fsync(out.handle()) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        return fail(WriteFailed, "error writing", tmpName, error);
    }
    if (executables.contains(target)) {
        const QFileDevice::Permissions execute = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        // A drive whose file system keeps no modes (FAT) refuses it; the copy stands all the same.
        if (!QFile::setPermissions(tmpName, QFile::permissions(tmpName) | execute))
            LOG_WARNING << "cannot make executable" << tmpName;
    }
    // Closing can bring up a write error of its own, so it is checked before the old file is
    // replaced.
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fail(WriteFailed, "error writing", tmpName, out.errorString());
    if (!FileUtils::moveReplace(tmpName, target))
        return fail(WriteFailed, "error writing", target, QStringLiteral("cannot replace"));
    return Copied;
}

QList<AppCopier::Failure> AppCopier::driveFailures(const QList<Failure> &failures)
{
    QList<Failure> onDrive;
    for (const Failure &failure : failures) {
        // Rests on the numbers in Result: 1 falls out, 2, 3 and 4 stay. A new result has to be
        // numbered with this in mind.
        if (failure.result >= TargetNotOpened)
            onDrive.append(failure);
    }
    return onDrive;
}

bool AppCopier::copiedNothing(const QList<Failure> &failures) const
{
    // Needs the full list from copyQueue: driveFailures leaves out missing sources, which would
    // make the count too low. An empty queue gives true.
    return failures.size() >= copySources.size();
}

QString AppCopier::targetList(const QList<Failure> &failures)
{
    QStringList names;
    for (const Failure &failure : failures)
        names.append(QDir::toNativeSeparators(failure.target));
    return names.join(QLatin1Char('\n'));
}

QString unpackedPackageFolder()
{
    return packageUnpackDir();
}
