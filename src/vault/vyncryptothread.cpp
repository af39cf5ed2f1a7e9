#include "vyncryptothread.h"

#include "runmark.h"
#include "threadannotations.h"

#include "fileutils.h"
#include "safepath.h"
#include "utils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 chunkSize = 65536;
const int progressIntervalMs = 100;

// Unbuffered, so a failed write shows at the call that made it. Made by this open alone (never
// through a link planted at the name); its bits as the umask gives them.
bool openTarget(QFile &out, QString &error)
{
    return FileUtils::openNewFile(out, QIODevice::WriteOnly | QIODevice::Unbuffered, 0666, &error);
}

// A local source, taken only when it is a regular file: opened without waiting (a FIFO would
// wait for its writer, a device for its data) and checked on the descriptor itself.
bool openSource(QFile &in, const QString &path, QString &error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = qt_error_string(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = VYNCryptoThread::tr("It is not a regular file.");
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = in.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

int discard(QFile &tmp, int result)
{
    tmp.close();
    if (tmp.exists() && !tmp.remove())
        LOG_ERROR << "cannot remove the partial file" << tmp.fileName() << tmp.errorString();
    return result;
}

// Closes the complete temporary file and moves it over the target; the old target stays
// until then.
int finish(QFile &tmp, const QString &target)
{
    const bool flushed = tmp.flush();
    tmp.close();
    if (!flushed || tmp.error() != QFileDevice::NoError) {
        LOG_ERROR << "error writing file" << tmp.fileName() << tmp.errorString();
        return discard(tmp, VYNException::WriteFailed);
    }
    if (!FileUtils::moveReplace(tmp.fileName(), target)) {
        LOG_ERROR << "cannot replace" << target;
        return discard(tmp, VYNException::WriteFailed);
    }
    return VYNException::NoError;
}

int percentOf(quint64 position, quint64 total)
{
    return total == 0 ? 100 : int(qMin<quint64>(100, position * 100 / total));
}

VYNItemContainer *containerAt(const QString &path)
{
    return qobject_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(path));
}

} // namespace

VYNCryptoThread::VYNCryptoThread()
    : freeDisk(&Utils::getFreeDisk)
{
}

// The key wipes itself; a running job is the caller's to wait for.
VYNCryptoThread::~VYNCryptoThread() = default;

void VYNCryptoThread::setKey(const VYNKey &newKey, int newCipherId)
{
    key = newKey;
    cipherId = newCipherId;
}

void VYNCryptoThread::progress_canceled()
{
    canceled = true;
    if (QThread::currentThread() != this)
        wait(1000);
}

void VYNCryptoThread::run()
{
    result = VYNException::NoError;
    canceled = false;
    try {
        switch (function) {
        case EncryptToVault:
            encryptIntoVault();
            break;
        case DecryptFromVault:
            decryptFromVault();
            break;
        case CopyLocal:
            copyLocalFile();
            break;
        default:
            LOG_ERROR << "unknown crypto function:" << function;
            break;
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "crypto job failed:" << e.what();
        result = e.code();
    } catch (const std::exception &e) {
        LOG_ERROR << "crypto job failed:" << e.what();
        result = VYNException::GeneralError;
    } catch (...) {
        LOG_ERROR << "crypto job failed";
        result = VYNException::GeneralError;
    }
    // Its end orders the result before a wait for this thread (in ThreadSanitizer builds).
    threadRelease(this);
}

void VYNCryptoThread::encryptIntoVault()
{
    if (!QFileInfo::exists(localPath)) {
        result = VYNException::FileNotFound;
        return;
    }
    const QString name = FileUtils::fileName(localPath);
    VYNItemContainer *folder = containerAt(targetFolder);
    if (!folder) {
        LOG_ERROR << "no target folder" << targetFolder;
        result = VYNException::NoDestination;
        return;
    }
    VYNItemTryLocker folderLock(folder, true);
    VYNItem *existing = folder->findChild(name);
    if (existing) {
        if (!overwrite) {
            result = VYNException::FileExists;
            return;
        }
        replacing = true;
    }
    VYNVault *vault = nullptr;
    if (folder->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        result = VYNException::VaultNotFound;
        return;
    }
    // Before anything is staged, claimed or added: a refusal leaves the vault as it was.
    vault->refuseIfWrittenElsewhere();
    setKey(vault->getKey(), vault->getCipherId());
    quint64 freeBytes = 0;
    if (!freeDisk || freeDisk(vault->getVaultDir_imp(), freeBytes) == Utils::DiskUnknown) {
        result = VYNException::EncryptFailed;
        return;
    }
    // A replaced file goes only once its whole new copy sits beside it, and the drive keeps the
    // room the vault's next save needs.
    const qint64 growth = qMax<qint64>(0, fileSize) + FileHeaderSize;
    if (quint64(growth) + quint64(vault->room().reserve()) > freeBytes || vault->room().claim(growth) != 0) {
        result = VYNException::DiskFull;
        return;
    }
    if (!existing)
        vault->room().noteRecordChange();
    VYNItem *item = existing;
    if (!item && folder->canAddFiles())
        item = folder->addFile_imp(name);
    if (!VYNFileSystem::isFileItem(item)) {
        result = VYNException::InvalidPointer;
        return;
    }
    auto *file = static_cast<VYNFile *>(item);
    // Written whole beside the storage file, then moved over it: the item keeps its id.
    const QString staged = file->stagedStoragePath();
    const QString internalPath = file->getInternalPath_imp();
    VYNItemTryLocker fileLock(file, true, -1);
    folderLock.unlock();

    const QString source = localPath.startsWith(QLatin1Char('/')) ? localPath : QLatin1Char('/') + localPath;
    int r = staged.isEmpty() ? int(VYNException::EncryptFailed) : encrypt(source, staged, internalPath);
    bool durable = true;
    if (r == VYNException::NoError) {
        try {
            durable = file->takeStorage(staged);
        } catch (const VYNException &e) {
            LOG_ERROR << "the new content was not stored:" << e.what();
            r = VYNException::EncryptFailed;
        }
    }
    if (r != VYNException::NoError) {
        // A replaced file keeps its item and its old content; a new one goes again.
        if (!staged.isEmpty())
            QFile::remove(staged); // there when only its folder could not be synced
        result = (r == VYNException::Cancelled || canceled) ? VYNException::Cancelled : VYNException::EncryptFailed;
        fileLock.unlock();
        if (!existing)
            removeFailedItem(file);
        return;
    }
    // The item follows its storage file even when a crash could still undo the move: the job
    // is not done then.
    file->setModified(FileUtils::lastModified(localPath));
    file->setCreated(FileUtils::created(localPath));
    file->storageReplaced();
    if (!durable)
        result = VYNException::WriteFailed;
    if (replacing) {
        fileLock.unlock();
        // In its storage file, but not yet in any record on disk: not done until one holds it.
        if (!VYNFile::commitReplacement(vault))
            result = VYNException::WriteFailed;
    }
}

// Detaches the new item of a failed job. The folder is found again: it may have moved while
// the file was copied without its lock.
void VYNCryptoThread::removeFailedItem(VYNFile *file)
{
    VYNItemContainer *folder = containerAt(targetFolder);
    if (!folder) {
        LOG_ERROR << "the failed item cannot be removed, no folder" << targetFolder;
        return;
    }
    try {
        VYNItemTryLocker folderLock(folder, true, VYNItemTryLocker::defaultTimeout(), true);
        // Only a pointer comparison until it is known to be a child, so a file gone elsewhere
        // is never touched.
        folder->freeChild(file);
    } catch (const VYNException &e) {
        // The job's own failure stays its result; the empty item stays behind.
        LOG_ERROR << "the failed item cannot be removed:" << e.what();
    }
}

void VYNCryptoThread::decryptFromVault()
{
    VYNItem *item = VYNFileSystem::instance()->getItemByPath(vaultPath);
    if (!VYNFileSystem::isFileItem(item)) {
        LOG_ERROR << "no file to decrypt at" << vaultPath;
        result = VYNException::NotFound;
        return;
    }
    auto *file = static_cast<VYNFile *>(item);
    VYNItemTryLocker lock(file, false);
    VYNVault *vault = nullptr;
    if (file->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        result = VYNException::VaultNotFound;
        return;
    }
    if (!FileUtils::isValidFileName(file->getName()) || !isTargetInsideBase()) {
        LOG_ERROR << "refused decryption target" << localPath;
        result = VYNException::InvalidName;
        return;
    }
    setKey(vault->getKey(), vault->getCipherId());
    const QString storage = file->getFullPhysicalFileName_imp();
    // A short stored file has lost data: its decryption would be a shorter file reported done.
    if (QFileInfo::exists(storage) && FileUtils::fileSize(storage) < file->getSize() + FileHeaderSize) {
        LOG_ERROR << "the stored data of" << file->getName() << "ends before its recorded size:" << storage;
        result = VYNException::ReadFailed;
        return;
    }
    result = decrypt(storage, localPath);
}

// The names below the base come from the vault: none may climb out of it or be a name the
// local file system cannot take.
bool VYNCryptoThread::isTargetInsideBase() const
{
    QString base = targetBase;
    if (base.isEmpty())
        base = QFileInfo(localPath).path();
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    if (!localPath.startsWith(prefix) || !SafePath::isBelow(base, localPath))
        return false;
    const QStringList names = localPath.mid(prefix.size()).split(QLatin1Char('/'));
    for (const QString &name : names) {
        if (!FileUtils::isValidFileName(name) || !FileUtils::fitsDiskName(name))
            return false;
    }
    return true;
}

int VYNCryptoThread::encrypt(const QString &source, const QString &storagePath, const QString &internalPath)
{
    LOG_DEBUG << "threaded encrypting" << source << "to" << storagePath;
    QFile in;
    QString readError;
    if (!openSource(in, source, readError)) {
        emit VYNFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(source, readError));
        return VYNException::AccessDenied;
    }
    FileUtils::mkpath(FileUtils::absolutePath(storagePath));
    FileUtils::shareWithFolderGroup(FileUtils::absolutePath(storagePath));
    QFile out(RunMark::uniqueTempName(storagePath));
    QString error;
    if (!openTarget(out, error)) {
        emit VYNCryptToError(tr("Cannot open file for write %1\nError: %2").arg(storagePath, error));
        return VYNException::WriteFailed;
    }
    char iv[AesContext::BlockSize] = {};
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv), 8) != 1) {
        LOG_ERROR << "Could not create random bytes.";
        return discard(out, VYNException::EncryptionError);
    }
    if (writeFileHeader(&out, iv, headerTime, internalPath, cipherId, key) != WriteHeaderResult::Done) {
        LOG_ERROR << "error during writeFileHeader";
        return discard(out, VYNException::WriteFailed);
    }
    const int r = copyChunks(in, out, in.size() + FileHeaderSize, iv, &encryptBuffer);
    return r != VYNException::NoError ? discard(out, r) : finish(out, storagePath);
}

int VYNCryptoThread::decrypt(const QString &storagePath, const QString &target)
{
    LOG_DEBUG << "threaded decrypting" << storagePath << "to" << target;
    if (storagePath.isEmpty() || !QFileInfo::exists(storagePath))
        return VYNException::FileNotFound;
    QFile in(storagePath);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYNFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(storagePath, in.errorString()));
        return VYNException::AccessDenied;
    }
    const qint64 total = in.size();
    if (total < FileHeaderSize) {
        LOG_ERROR << "storage file without a header" << storagePath << total;
        return VYNException::ReadFailed;
    }
    QFile out(FileUtils::siblingTempName(target));
    QString error;
    if (!openTarget(out, error)) {
        emit VYNCryptToError(tr("Cannot open file for write %1\nError: %2").arg(target, error));
        return VYNException::WriteFailed;
    }
    char iv[AesContext::BlockSize] = {};
    if (readHeaderIV(&in, iv) != CryptoResult::Done) {
        LOG_ERROR << "cannot read the header of" << storagePath << in.errorString();
        return discard(out, VYNException::ReadFailed);
    }
    const int r = copyChunks(in, out, total, iv, &decryptBuffer);
    tellWriteError(target);
    return r != VYNException::NoError ? discard(out, r) : finish(out, target);
}

void VYNCryptoThread::copyLocalFile()
{
    LOG_DEBUG << "threaded copying" << localPath << "to" << copyTarget;
    if (!QFileInfo::exists(localPath)) {
        result = VYNException::FileNotFound;
        return;
    }
    QFile in(localPath);
    if (!in.open(QIODevice::ReadOnly)) {
        emit VYNFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(localPath, in.errorString()));
        result = VYNException::AccessDenied;
        return;
    }
    QFile out(FileUtils::siblingTempName(copyTarget));
    QString error;
    if (!openTarget(out, error)) {
        emit VYNCryptToError(tr("Cannot open file for write %1\nError: %2").arg(copyTarget, error));
        result = VYNException::WriteFailed;
        return;
    }
    const int r = copyChunks(in, out, in.size(), nullptr, nullptr);
    tellWriteError(copyTarget);
    if (r != VYNException::NoError) {
        result = discard(out, r);
        return;
    }
    // The copy may do what its source does (a program stays one).
    if (!QFile::setPermissions(out.fileName(), in.permissions()))
        LOG_WARNING << "cannot give the copy its source's permissions" << out.fileName();
    result = finish(out, copyTarget);
    // Gone only once the copy stands at its place.
    if (result == VYNException::NoError && moveSource && !QFile::remove(localPath))
        LOG_ERROR << "cannot remove the moved source" << localPath;
}

// A local file the user will look for: a failed write is told with the system's reason, so a
// full disk says so. A storage file's failure has the encryption's own message.
void VYNCryptoThread::tellWriteError(const QString &target)
{
    if (!writeError.isEmpty())
        emit VYNCryptToError(tr("Cannot write file %1\nError: %2").arg(target, writeError));
}

// Both directions: the content starts at offset 512 on the stored side, so that is where the
// key stream starts; without a cipher the bytes are copied as they are, from offset 0. One
// buffer per copy; progress at most every 100 ms, never the same value twice, and always 100 at
// the end.
int VYNCryptoThread::copyChunks(QFile &in, QFile &out, qint64 total, const char *iv, BufferCipher cipher)
{
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    writeError.clear();
    quint64 position = cipher ? FileHeaderSize : 0;
    int last = 0;
    emit progress(0);
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (canceled)
            return VYNException::Cancelled;
        const qint64 count = in.read(buffer.data(), chunkSize);
        if (count < 0) {
            LOG_ERROR << "error reading file" << in.fileName() << in.errorString();
            return VYNException::ReadFailed;
        }
        if (count > 0) {
            if (cipher && cipher(buffer.data(), int(count), position, iv, cipherId, key) != CryptoResult::Done) {
                LOG_ERROR << "unknown cipher" << cipherId;
                return VYNException::EncryptionError;
            }
            if (!FileUtils::writeAll(out, buffer.constData(), count)) {
                // The system's own words: a full disk says so.
                LOG_ERROR << "error writing file" << out.fileName() << out.errorString();
                writeError = out.errorString();
                return VYNException::WriteFailed;
            }
            position += quint64(count);
        }
        const int percent = percentOf(position, quint64(total));
        if (percent != last && (percent == 100 || timer.elapsed() > progressIntervalMs)) {
            emit progress(percent);
            timer.restart();
            last = percent;
        }
        // Read to the end rather than stop at a short read: a file that grew is taken whole.
        if (count == 0)
            break;
    }
    if (last != 100)
        emit progress(100);
    return VYNException::NoError;
}
