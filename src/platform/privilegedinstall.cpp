/*
 * Turns a package path and an expected SHA-256 into an installed package by way of a staging copy.
 * run() checks its arguments, makes a fresh folder below the parent and hands that folder's open
 * descriptor to copyInto, digestOf and removeStaging, which all reach the copy by the same fixed
 * name. The order carries the guarantee: the copy is hashed only once it is complete, and the tool
 * starts only once the hash has matched. Every exit after the folder was made tries to remove it
 * first.
 */
#include "privilegedinstall.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Fixed, so the name of the user's file never reaches the tool's command line.
constexpr char copyName[] = "package.deb";

// Lower case only, because digestOf answers with toHex(), which writes lower case, and run()
// compares the two byte by byte. 64 digits are the 32 bytes of a SHA-256.
bool isDigestText(const QByteArray &text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The administrator's alone: a real folder owned by root that no one else may write.
bool isAdministratorsFolder(const QByteArray &path)
{
    struct stat info;
    // lstat judges a link as a link, so it fails S_ISDIR. 022 is the write bit of group and
    // others: 0755 passes, 0775 leaves 020 and is refused.
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == 0
        && (info.st_mode & 022) == 0;
}

// The package, opened as itself (never through a link) and only when it is a regular file,
// copied into the staging folder and synced.
bool copyInto(const QString &package, int folderFd)
{
    // O_NONBLOCK keeps a FIFO at this path from blocking the open; the fstat below then refuses
    // it.
    const int inFd = ::open(QFile::encodeName(package).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    QFile in;
    struct stat info;
    if (inFd < 0 || !in.open(inFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) || ::fstat(inFd, &info) != 0
        || !S_ISREG(info.st_mode)) {
        // Once in.open() succeeds, AutoCloseHandle makes the QFile close the descriptor; only
        // before that is it ours to close.
        if (inFd >= 0 && !in.isOpen())
            ::close(inFd);
        LOG_ERROR << "install: the package is no regular file" << package;
        return false;
    }
    // O_EXCL fits the fresh folder: nothing may have this name yet.
    const int outFd = ::openat(folderFd, copyName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (outFd < 0)
        return false;
    const auto closeOut = qScopeGuard([outFd] { ::close(outFd); });
    QByteArray buffer(65536, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (!FileUtils::writeAll(outFd, buffer.constData(), got))
            return false;
    }
    return ::fsync(outFd) == 0;
}

// Empty on any failure, which can't equal the 64 digits run() has insisted on, so an unreadable
// copy counts as a mismatch.
QByteArray digestOf(int folderFd)
{
    const int fd = ::openat(folderFd, copyName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

// The copy goes first, since rmdir removes only an empty folder. After a failed copyInto there may
// be no file to unlink, so the results are ignored.
void removeStaging(const QByteArray &folder, int folderFd)
{
    ::unlinkat(folderFd, copyName, 0);
    ::rmdir(folder.constData());
}

}

namespace PrivilegedInstall {

QString stagingParent()
{
    return QStringLiteral("/var/cache/vynkeepwell");
}

// The first entry is the program, by absolute path so that PATH plays no part; --yes because no
// one is there to answer its questions.
QStringList packageTool()
{
    return { QStringLiteral("/usr/bin/apt-get"), QStringLiteral("install"), QStringLiteral("--yes") };
}

int run(const QString &package, const QByteArray &digestHex, const QString &parent, const QStringList &tool)
{
    if (!package.startsWith(QLatin1Char('/')) || !isDigestText(digestHex) || tool.isEmpty()) {
        LOG_ERROR << "install: refused arguments";
        return BadArguments;
    }
    const QByteArray parentName = QFile::encodeName(parent);
    // mkdir makes the last level only, and a folder that exists already is accepted just when it
    // passes the same check as a new one.
    if ((::mkdir(parentName.constData(), 0700) != 0 && errno != EEXIST) || !isAdministratorsFolder(parentName)) {
        LOG_ERROR << "install: not a folder of the administrator's alone" << parent;
        return NoPrivateFolder;
    }
    // mkdtemp replaces the six X in place, so from then on folder holds the real name.
    QByteArray folder = parentName + "/install-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        LOG_ERROR << "install: no staging folder below" << parent << std::strerror(errno);
        return NoPrivateFolder;
    }
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0 || !isAdministratorsFolder(folder)) {
        if (folderFd >= 0)
            ::close(folderFd);
        ::rmdir(folder.constData());
        return NoPrivateFolder;
    }
    const auto closeFolder = qScopeGuard([folderFd] { ::close(folderFd); });
    if (!copyInto(package, folderFd)) {
        removeStaging(folder, folderFd);
        return NotCopied;
    }
    // Read back from where no one but the administrator can change it.
    if (digestOf(folderFd) != digestHex) {
        LOG_ERROR << "install: the package is not the one verified" << package;
        removeStaging(folder, folderFd);
        return DigestMismatch;
    }
    // The tool's own first entry is dropped because execute() takes the program separately; the
    // copy's path comes last, after "install --yes".
    QStringList arguments = tool.mid(1);
    arguments << QFile::decodeName(folder) + QLatin1Char('/') + QLatin1String(copyName);
    // Waits until the tool ends. A tool that does not start or crashes gives a negative code,
    // which also ends as InstallerFailed.
    const int exitCode = QProcess::execute(tool.first(), arguments);
    removeStaging(folder, folderFd);
    if (exitCode != 0) {
        LOG_ERROR << "install: the package tool failed with" << exitCode;
        return InstallerFailed;
    }
    return Installed;
}

}
