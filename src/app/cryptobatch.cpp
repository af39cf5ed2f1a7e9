/*
 * Sorts, filters and judges lists of transfer entries for file batches. The filters remove entries
 * from the caller's list and return their local paths, while the listing checks collect folders
 * whose contents are not all in the list; such folder sets have the form handledInFull takes as
 * skipped. Filtering and sorting shift positions, and handledInFull matches its done flags to
 * entries by index, so the list must stay unchanged once flags are recorded. The source and target
 * comparisons resolve links on disk, so their answer depends on what exists at the call.
 */
#include "cryptobatch.h"

#include "fileutils.h"
#include "safepath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

QString parentOf(const QString &path)
{
    // Without a "/" the index is -1 and left() returns the whole string; "/a" gives an empty one.
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// Links and ".." resolved where the path exists, so two spellings of one place compare equal.
QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // A missing path has an empty canonical form, so its absolute text is compared instead, with
    // "." and ".." folded but links left as they are.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

namespace CryptoBatch {

bool encryptsBefore(const TransferEntry &a, const TransferEntry &b)
{
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    // A parent's path is shorter than any path below it, so "/a" (2) comes before "/a/b" (4) and a
    // folder never precedes its parent.
    if (a.isFolder)
        return a.vaultPath.size() < b.vaultPath.size();
    return a.vaultPath > b.vaultPath;
}

void sortForEncryption(TransferList &entries)
{
    std::stable_sort(entries.begin(), entries.end(), &encryptsBefore);
}

QString containerPath(const QString &targetPath, const QString &vaultPath)
{
    // For example, "/docs" and "/a/b.txt" give "/docs/a".
    return parentOf(targetPath + vaultPath);
}

QStringList takeSpecialFiles(TransferList &entries)
{
    QStringList taken;
    const auto special = [&taken](const TransferEntry &entry) {
        if (entry.isFolder)
            return false;
        // A link inside an added folder may lead anywhere: it is named, never followed.
        if (entry.isLink) {
            taken.append(entry.localPath);
            return true;
        }
        const QByteArray path = QFile::encodeName(entry.localPath);
        struct stat info;
        // stat follows links, so whatever ends at a regular file stays. Only when it fails does
        // lstat tell a dangling link, which is taken, from a vanished path, which stays.
        if (::stat(path.constData(), &info) == 0) {
            if (S_ISREG(info.st_mode))
                return false;
        } else if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // Gone meanwhile: the batch tells it when it cannot open it.
            return false;
        }
        // Not a regular file, or a link that leads nowhere.
        taken.append(entry.localPath);
        return true;
    };
    // The predicate may be copied by remove_if; it captures taken by reference, so every copy
    // fills the same list.
    entries.erase(std::remove_if(entries.begin(), entries.end(), special), entries.end());
    return taken;
}

QStringList takeNamesNotInUtf8(TransferList &entries, QSet<QString> &incomplete)
{
    QStringList taken;
    // A picked path of such a name comes decoded, and under that name there is nothing.
    const auto notUtf8 = [&taken](const TransferEntry &entry) {
        struct stat info;
        // The replacement character alone proves nothing, since a valid name may contain it; the
        // entry is taken only if lstat also finds nothing under that path.
        if (!entry.localPath.contains(QChar::ReplacementCharacter)
            || ::lstat(QFile::encodeName(entry.localPath).constData(), &info) == 0)
            return false;
        taken.append(entry.localPath);
        return true;
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), notUtf8), entries.end());
    // This pass runs after the erase, so folders already taken are not opened.
    for (const TransferEntry &entry : qAsConst(entries)) {
        if (!entry.isFolder || entry.isLink)
            continue;
        // The raw directory entries are read because a Qt listing would not show these names. A
        // folder that cannot be opened is passed over without being marked incomplete.
        DIR *dir = ::opendir(QFile::encodeName(entry.localPath).constData());
        if (!dir)
            continue;
        QString decoded;
        while (const dirent *found = ::readdir(dir)) {
            if (!FileUtils::decodeUtf8(found->d_name, int(std::strlen(found->d_name)), decoded)) {
                taken.append(entry.localPath + QLatin1Char('/') + decoded);
                incomplete.insert(entry.localPath);
            }
        }
        ::closedir(dir);
    }
    return taken;
}

QSet<QString> foldersWithSkippedEntries(const TransferList &entries)
{
    QSet<QString> expanded;
    expanded.reserve(entries.size());
    for (const TransferEntry &entry : entries)
        expanded.insert(entry.localPath);
    QSet<QString> skipped;
    // Hidden and system entries are included so that FIFOs, sockets and dangling links count as
    // skipped too.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const TransferEntry &entry : entries) {
        if (!entry.isFolder)
            continue;
        const QStringList names = QDir(entry.localPath).entryList(everything);
        for (const QString &name : names) {
            // An entry removed from the list earlier but still on disk is missing from expanded,
            // so its folder is reported. One such name is enough.
            if (!expanded.contains(entry.localPath + QLatin1Char('/') + name)) {
                skipped.insert(entry.localPath);
                break;
            }
        }
    }
    return skipped;
}

QStringList handledInFull(
    const TransferList &entries, const QVector<bool> &done, const QSet<QString> &skipped, bool vaultPaths)
{
    QSet<QString> folders;
    for (const TransferEntry &entry : entries) {
        if (entry.isFolder)
            folders.insert(entry.localPath);
    }
    // A folder is incomplete with anything below it that did not go.
    QSet<QString> incomplete;
    auto markFrom = [&](const QString &path) {
        // Climbs until the path is no folder of the batch. If "/s/a/b/x" fails in a batch of
        // "/s/a", both "/s/a/b" and "/s/a" become incomplete, while a sibling "/s/a/c" does not.
        for (QString up = path; folders.contains(up); up = parentOf(up))
            incomplete.insert(up);
    };
    for (const QString &folder : skipped)
        markFrom(folder);
    for (int i = 0; i < entries.size(); ++i) {
        // value() yields false past the end, so entries a stopped batch never reached count as not
        // done.
        if (!done.value(i))
            markFrom(entries.at(i).isFolder ? entries.at(i).localPath : parentOf(entries.at(i).localPath));
    }
    QStringList result;
    for (int i = 0; i < entries.size(); ++i) {
        const TransferEntry &entry = entries.at(i);
        if (done.value(i) && !(entry.isFolder && incomplete.contains(entry.localPath)))
            result.append(vaultPaths ? entry.vaultPath : entry.localPath);
    }
    return result;
}

QString checkedTarget(const QString &base, const QString &localPath)
{
    if (base.isEmpty())
        return QString();
    // The closing "/" keeps "/out2/x" from passing as below "/out"; base itself, given without it,
    // is refused as well.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!localPath.startsWith(prefix))
        return QString();
    return SafePath::join(base, localPath.mid(prefix.size()).split(QLatin1Char('/')));
}

bool isOwnTarget(const QString &source, const QString &target)
{
    return comparable(source) == comparable(target);
}

bool isIntoItself(const QString &source, const QString &targetFolder)
{
    if (!QFileInfo(source).isDir())
        return false;
    const QString folder = comparable(source);
    const QString target = comparable(targetFolder);
    // Equality is tested on the resolved paths, so a folder reached through a link to itself is
    // still recognised.
    return target == folder || SafePath::isBelow(folder, target);
}

}
