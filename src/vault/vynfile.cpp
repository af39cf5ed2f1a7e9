#include "vynfile.h"

#include "filecipher.h"
#include "fileutils.h"
#include "runmark.h"
#include "threadannotations.h"
#include "vynexception.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 chunkSize = 65536;
// A growth writes its zeros in runs this long: few system calls, and a run is still in the
// processor's caches from its encryption to its write.
const qint64 growthRun = qint64(256) << 10;
// The cipher takes an int length; longer calls simply move less, as a short read may.
const qint64 maxTransfer = qint64(1) << 30;
// Room kept free on the vault's drive for the indexes that name a grown file.
const qint64 indexMargin = qint64(4) << 20;

qint64 plainSizeOf(qint64 storedSize)
{
    return storedSize < FileHeaderSize ? 0 : storedSize - FileHeaderSize;
}

// The size of a stored file, 0 when there is none: one stat, as a create through the mount asks it
// for every new file.
qint64 storedSizeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return qint64(st.st_size);
}

// The storage folder of a file: almost always there already, so one mkdir that finds it is all
// it costs; a missing parent goes the long way.
void makeFolderOf(const QString &path)
{
    const QString folder = FileUtils::absolutePath(path);
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        FileUtils::shareWithFolderGroup(folder);
    else if (errno != EEXIST)
        FileUtils::mkSharedPath(folder);
}

// The same for a new item's folder, asked once per folder and run: a vault has 256 of them, and
// every file made through the mount would ask again. Whatever writes the storage itself asks
// makeFolderOf, so a folder removed meanwhile is made again there.
void makeFolderOnceOf(const QString &path)
{
    static QMutex knownMutex;
    static QSet<QString> known;
    const QString folder = FileUtils::absolutePath(path);
    {
        QMutexLocker locker(&knownMutex);
        if (known.contains(folder))
            return;
    }
    makeFolderOf(path);
    if (QFileInfo(folder).isDir()) {
        QMutexLocker locker(&knownMutex);
        known.insert(folder);
    }
}

// Copies stored data to a new storage file through a temporary of this run's naming, so that
// the look for leftovers removes it when a crash cuts the copy short.
bool copyStorage(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(RunMark::uniqueTempName(to));
    if (!FileUtils::openPlainFile(in, QIODevice::ReadOnly) || !FileUtils::openNewFile(out, QIODevice::WriteOnly)) {
        LOG_ERROR << "cannot copy" << from << "to" << out.fileName() << std::strerror(errno);
        return false;
    }
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    bool copied = true;
    for (qint64 got; copied && (got = in.read(buffer.data(), chunkSize)) != 0;)
        copied = got > 0 && FileUtils::writeAll(out, buffer.constData(), got);
    copied = copied && out.flush();
    out.close();
    // A close can still report a write the drive refused (a network share's).
    copied = copied && out.error() == QFileDevice::NoError;
    FileUtils::shareWithFolderGroup(out.fileName());
    if (!copied || !FileUtils::moveReplace(out.fileName(), to)) {
        LOG_ERROR << "cannot copy" << from << "to" << to << out.errorString();
        QFile::remove(out.fileName());
        return false;
    }
    return true;
}

// The whole-file cipher's results as the codes of the item model's exception.
int exceptionCode(int cipherResult)
{
    switch (cipherResult) {
    case FileCipherResult::WriteFailed:
    case FileCipherResult::ReadFailed:
        return cipherResult;
    default:
        return VYNException::EncryptionError;
    }
}

} // namespace

VYNFile::VYNFile(VYNItemContainer *parent)
    : VYNItem(QStringLiteral("file"))
{
    attachTo(parent);
}

VYNFile::VYNFile(VYNItemContainer *parent, FromRecord tag)
    : VYNItem(QStringLiteral("file"), tag)
    , namedOnDisk(true)
    , storageOwned(false)
{
    attachTo(parent);
}

VYNFile::VYNFile(VYNItemContainer *parent, const QString &sourcePath)
    : VYNFile(parent)
{
    name = sourcePath.mid(sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileUtils::isValidFileName(name))
        throw VYNException(VYNException::InvalidName);
    if (parent->findChild(name)) {
        LOG_ERROR << "Name already exists";
        name = parent->makeUniqueName(name);
    }
    const QString storage = getFullPhysicalFileName_imp();
    // Nothing is made where the drive of a vault was before it was pulled.
    VYNVault *vault = nullptr;
    if (!storage.isEmpty() && !(getVault(vault) == VaultFound && vault && vault->driveRefusal() != 0))
        makeFolderOnceOf(storage);
}

void VYNFile::attachTo(VYNItemContainer *container)
{
    if (!container)
        throw VYNException(QStringLiteral("File without a container."));
    parent = container;
}

VYNFile::~VYNFile()
{
    // Before its members go: the acquire of VYNItem's destructor comes after them.
    threadAcquire(this);
    if (file.isOpen())
        file.close();
}

int VYNFile::type() const
{
    return TypeFile;
}

bool VYNFile::isRoot() const
{
    return false;
}

bool VYNFile::canAddFolders() const
{
    return false;
}

bool VYNFile::canAddFiles() const
{
    return false;
}

void VYNFile::deserialize(QDataStream &, int) { }

QString VYNFile::getFullPhysicalFileName_imp() const
{
    const VYNItemContainer *vault = vaultContainer();
    if (!vault) {
        LOG_ERROR << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    return storagePath(vault->getVaultDir_imp(), uuid);
}

QString VYNFile::storagePath(const QString &vaultDir, const QUuid &id)
{
    if (vaultDir.isEmpty()) // the vault's drive is absent
        return QString();
    const QString hex = FileUtils::uuidHex(id);
    return vaultDir + QLatin1Char('/') + hex.left(2) + QLatin1Char('/') + hex;
}

QString VYNFile::stagedStoragePath() const
{
    const QString storage = getFullPhysicalFileName_imp();
    return storage.isEmpty() ? QString() : RunMark::uniqueTempName(storage);
}

void VYNFile::noteWriteInPlace()
{
    // Before the write: a copy that reads the file meanwhile may hold part of it.
    VYNVault *vault = keptDetached ? nullptr : vaultAbove();
    if (vault && file.isOpen())
        vault->changeGate().noteWrite(file.fileName());
}

bool VYNFile::takeStorage(const QString &staged)
{
    const QString storage = getFullPhysicalFileName_imp();
    // A backup's closing moment sees the old content or the new with its record noted, never
    // the new under its old record: the pass ends in storageReplaced.
    VYNVault *vault = vaultAbove();
    if (vault && !replacing) {
        vault->changeGate().enter();
        replacing = vault;
    }
    bool moved = false;
    FileUtils::shareWithFolderGroup(staged);
    const bool durable = !storage.isEmpty() && FileUtils::moveReplace(staged, storage, &moved);
    if (!moved) {
        LOG_ERROR << "the new content of" << name << "could not replace its storage file" << storage;
        QFile::remove(staged);
        endReplacement();
        throw VYNException(exceptionCode(FileCipherResult::WriteFailed));
    }
    if (!durable)
        LOG_ERROR << "the new content of" << name << "is in its storage file, but a crash could still undo that";
    takeStorageSize(FileUtils::fileSizeOrZero(storage));
    // Writes through the mount must reach the new file, not the one the rename unlinked.
    reopenOnStorage();
    return durable;
}

void VYNFile::reopenOnStorage()
{
    if (!file.isOpen())
        return;
    const QIODevice::OpenMode mode = openMode();
    file.close();
    forgetKey();
    try {
        if (!open(mode))
            LOG_ERROR << "the mount's handles of" << name << "lost their file: its new content is unreadable";
    } catch (const VYNException &e) {
        LOG_ERROR << "the mount's handles of" << name << "lost their file:" << e.what();
    }
}

bool VYNFile::takeStorageOfItsOwn(VYNVault *vault)
{
    const QString storage = getFullPhysicalFileName_imp();
    const QUuid id = QUuid::createUuid();
    const QString copy = storagePath(vault->getVaultDir_imp(), id);
    if (storage.isEmpty() || copy.isEmpty() || !parent || vault->driveRefusal() != 0)
        return false;
    if (QFileInfo::exists(storage)) {
        FileUtils::mkSharedPath(FileUtils::absolutePath(copy));
        if (!copyStorage(storage, copy)) {
            LOG_ERROR << "the stored data of" << name << "could not be copied to" << copy;
            return false;
        }
    }
    if (vault->getFormatVersion() >= 3)
        carryRevisions(storage, copy);
    const QUuid old = uuid;
    setUuid(id);
    replacedId = old;
    storageOwned.store(true);
    parent->setSaveNeeded();
    vault->noteJournalChange(parent, old, true);
    vault->noteJournalChange(parent, id, false);
    // Another program that wrote in the same moment may still name it.
    vault->queueSharedDeletion(storage, parent);
    const qint64 at = position;
    reopenOnStorage();
    position = at;
    return true;
}

void VYNFile::carryRevisions(const QString &from, const QString &to)
{
    // The earlier versions stay the file's: linked, so another program naming the old id keeps
    // them too; moved where the drive takes no links.
    const QString fromName = FileUtils::fileName(from);
    const QString toFolder = FileUtils::absolutePath(to) + QLatin1Char('/');
    const QString toName = FileUtils::fileName(to);
    const QDir folder(FileUtils::absolutePath(from));
    const QStringList names = folder.entryList({ fromName + QLatin1Char('n') + QLatin1Char('*') }, QDir::Files);
    for (const QString &revision : names) {
        const QString suffix = revision.mid(fromName.size());
        if (suffix.size() != 17)
            continue;
        const QByteArray source = QFile::encodeName(folder.filePath(revision));
        const QByteArray target = QFile::encodeName(toFolder + toName + suffix);
        if (::link(source.constData(), target.constData()) == 0 || errno == EEXIST)
            continue;
        if (::rename(source.constData(), target.constData()) != 0)
            LOG_ERROR << "an earlier version of" << name << "stays under its old id:" << std::strerror(errno);
    }
}

bool VYNFile::ensureOwnStorage()
{
    if (storageOwned.load())
        return true;
    VYNVault *vault = vaultAbove();
    if (!vault)
        return false;
    // The one writer of the vault writes in place; without the lock, never into data another
    // program may name: its own changes would meet these.
    return vault->holdsWriteLock() || takeStorageOfItsOwn(vault);
}

void VYNFile::endReplacement()
{
    if (VYNVault *vault = replacing) {
        replacing = nullptr;
        vault->changeGate().leave();
    }
}

void VYNFile::storageReplaced()
{
    const auto passed = qScopeGuard([this] { endReplacement(); });
    if (!parent)
        return;
    parent->setSaveNeeded();
    if (VYNVault *vault = vaultAbove())
        vault->noteJournalChange(parent, uuid, false);
}

bool VYNFile::takeUnsyncedChange()
{
    const bool changed = unsynced;
    unsynced = false;
    return changed;
}

QString VYNFile::getFullPhysicalFileName()
{
    VYNItemTryLocker locker(this, false);
    return getFullPhysicalFileName_imp();
}

// ---- whole-file transfer ----------------------------------------------------------------------

QString VYNFile::prepareStaging()
{
    const QString staged = stagedStoragePath();
    if (staged.isEmpty())
        throw VYNException(exceptionCode(FileCipherResult::WriteFailed));
    VYNVault *vault = vaultAbove();
    if (vault && vault->driveRefusal() != 0)
        throw VYNException(VYNException::VaultNotFound);
    makeFolderOf(staged);
    return staged;
}

bool VYNFile::takeStaged(const QString &staged, const QDateTime &created, const QDateTime &modified)
{
    try {
        VYNItemTryLocker locker(this, true);
        // Content a record already names; a new item's first content has nothing to keep.
        const bool replacing = QFileInfo::exists(getFullPhysicalFileName_imp());
        const bool durable = takeStorage(staged);
        setDates(created, modified);
        parent->setModified(getModified());
        storageReplaced();
        if (!durable)
            throw VYNException(exceptionCode(FileCipherResult::WriteFailed));
        return replacing;
    } catch (...) {
        QFile::remove(staged);
        throw;
    }
}

void VYNFile::encrypt(const QString &sourcePath, QString *reason)
{
    // Stored but not yet kept by the vault is not done: the caller must keep its source.
    if (encryptHeld(sourcePath, reason) && !commitReplacement(vaultAbove()))
        throw VYNException(VYNException::WriteFailed);
}

bool VYNFile::commitReplacement(VYNVault *vault)
{
    if (!vault)
        return false;
    const int committed = vault->commitJournal();
    if (committed == VYNException::NoError)
        return true;
    LOG_ERROR << "the new content of a file is stored, but its record could not be kept yet:" << committed;
    return false;
}

bool VYNFile::encryptHeld(const QString &sourcePath, QString *reason)
{
    if (!QFileInfo::exists(sourcePath))
        throw VYNException(tr("File %1 does not exist").arg(sourcePath));
    VYNVault *vault = vaultAbove();
    if (!vault)
        return false;
    vault->refuseIfWrittenElsewhere();
    const QString staged = prepareStaging();
    // Written whole without the file's lock: the mount goes on with the old content meanwhile.
    const int result
        = encryptFile(sourcePath, staged, getInternalPath_imp(), vault->getCipherId(), vault->getKey(), reason);
    if (result != FileCipherResult::Done) {
        LOG_ERROR << "encrypting" << sourcePath << "failed with" << result;
        QFile::remove(staged); // there when only its folder could not be synced
        throw VYNException(exceptionCode(result));
    }
    return takeStaged(staged, FileUtils::created(sourcePath), FileUtils::lastModified(sourcePath));
}

bool VYNFile::encryptOpened(QFile &source)
{
    VYNVault *vault = vaultAbove();
    if (!vault)
        return false;
    vault->refuseIfWrittenElsewhere();
    const QString staged = prepareStaging();
    QDateTime created;
    QDateTime modified;
    FileUtils::datesOf(source.handle(), created, modified);
    QString reason;
    const int result = encryptOpenedFile(
        source, created, staged, getInternalPath_imp(), vault->getCipherId(), vault->getKey(), &reason);
    if (result != FileCipherResult::Done) {
        LOG_ERROR << "encrypting an opened file into" << name << "failed with" << result << reason;
        QFile::remove(staged); // there when only its folder could not be synced
        // The system's reason where the drive gave one ("No space left on device").
        if (!reason.isEmpty())
            throw VYNException(exceptionCode(result), reason);
        throw VYNException(exceptionCode(result));
    }
    // Read again: the content copied is the file as it stands now.
    FileUtils::datesOf(source.handle(), created, modified);
    return takeStaged(staged, created, modified);
}

void VYNFile::decryptInto(QFile &target)
{
    const QString storage = getFullPhysicalFileName_imp();
    if (storage.isEmpty() || !QFileInfo::exists(storage))
        throw VYNException(QStringLiteral("Encrypted file doesn't exist."));
    VYNVault *vault = vaultAbove();
    if (!vault)
        throw VYNException(VYNException::ReadFailed);
    if (FileUtils::fileSize(storage) < size + FileHeaderSize) {
        LOG_ERROR << "the stored data of" << name << "ends before its recorded size:" << storage;
        throw VYNException(VYNException::ReadFailed);
    }
    const int result = decryptIntoFile(storage, target, vault->getCipherId(), vault->getKey());
    if (result != FileCipherResult::Done) {
        LOG_ERROR << "decrypting" << name << "into an opened file failed with" << result << target.errorString();
        // The system's reason where the target gave one ("No space left on device").
        if (result == FileCipherResult::WriteFailed && target.error() != QFileDevice::NoError)
            throw VYNException(exceptionCode(result), target.errorString());
        throw VYNException(exceptionCode(result));
    }
}

void VYNFile::decrypt(const QString &targetPath, int permissions)
{
    const QString storage = getFullPhysicalFileName_imp();
    if (storage.isEmpty() || !QFileInfo::exists(storage))
        throw VYNException(QStringLiteral("Encrypted file doesn't exist."));
    VYNVault *vault = nullptr;
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed d";
        return;
    }
    if (FileUtils::fileSize(storage) < size + FileHeaderSize) {
        LOG_ERROR << "the stored data of" << name << "ends before its recorded size:" << storage;
        throw VYNException(VYNException::ReadFailed);
    }
    // Written beside the target and renamed over it: an existing target stays until then.
    const int result = decryptFile(storage, targetPath, vault->getCipherId(), vault->getKey(), permissions);
    if (result != FileCipherResult::Done) {
        LOG_ERROR << "decrypting to" << targetPath << "failed with" << result;
        if (result == FileCipherResult::WriteFailed && QFileInfo::exists(targetPath))
            throw VYNException(tr("File [%1] is locked.\nPlease close the application which is locking that file and "
                                  "then try again.")
                                   .arg(targetPath));
        throw VYNException(exceptionCode(result));
    }
    FileUtils::setModificationTime(targetPath, getModified());
}

// ---- positioned access ------------------------------------------------------------------------

VYNVault *VYNFile::vaultAbove()
{
    VYNVault *vault = nullptr;
    if (getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return nullptr;
    }
    return vault;
}

void VYNFile::openStorage(QIODevice::OpenMode mode)
{
    // Unbuffered: the data moves in large chunks and a failed write shows at its call.
    if (!file.open(mode | QIODevice::Unbuffered)) {
        LOG_ERROR << "cannot open file" << file.fileName();
        forgetKey();
        throw VYNException(QStringLiteral("cannot open file ") + file.fileName());
    }
}

bool VYNFile::open(QIODevice::OpenMode mode)
{
    if (file.isOpen())
        file.close();
    file.setFileName(getFullPhysicalFileName_imp());
    std::memset(iv, 0, sizeof iv);
    // An earlier open's changes went to the folder's save mark at its release.
    wrote = false;
    unsynced = false;
    lastWriteError = EIO;
    VYNVault *vault = vaultAbove();
    if (!vault)
        return false;
    key.emplace(vault->getKey());
    cipherId = vault->getCipherId();

    const bool writing = mode & QIODevice::WriteOnly;
    // Items made empty may have no storage folder yet.
    const auto openOrMake = [&](QIODevice::OpenMode wanted) {
        const QIODevice::OpenMode made = wanted | QIODevice::ReadWrite;
        if (!file.open(made | QIODevice::Unbuffered)) {
            if (vault->driveRefusal() == 0)
                makeFolderOf(file.fileName());
            openStorage(made);
        }
    };
    qint64 existing = 0;
    if (writing && size == 0 && physicalSize == 0) {
        // Every file made through the mount comes here: made exclusively at once, with no look-up
        // of the name before, so it is known empty. One there already is kept whole, and its size
        // asked of the open file.
        if (!makeStorage(vault)) {
            openOrMake(mode & ~QIODevice::Truncate);
            existing = file.size();
        }
    } else {
        existing = storedSizeOf(file.fileName());
    }
    // Only an item made empty has no storage yet: a lost one must never read as an empty file.
    if (existing == 0 && (size > 0 || physicalSize > 0)) {
        LOG_ERROR << "the stored data of" << name << "is missing:" << file.fileName();
        forgetKey();
        return false;
    }
    if (existing > 0) {
        if (existing < FileHeaderSize) {
            LOG_ERROR << "Something wrong here, no valid header found";
            file.close();
            forgetKey();
            return false;
        }
        // Opened once in its final mode; the header is read through it. A plain write-only open
        // would truncate the file, header and all.
        if (!file.isOpen())
            openStorage(writing ? (mode | QIODevice::ReadOnly) & ~QIODevice::Truncate : QIODevice::ReadOnly);
        // One positioned read: every open through the mount comes here, and reads and writes
        // are positioned too, so the descriptor's offset counts for nothing.
        QByteArray header(FileHeaderSize, Qt::Uninitialized);
        header.resize(int(qMax<qint64>(readAt(header.data(), FileHeaderSize, 0), 0)));
        if (parseFileHeader(header, iv, nullptr, nullptr, cipherId, *key) != ReadHeaderResult::Done) {
            LOG_ERROR << "Error during readFileHeader";
            file.close();
            forgetKey();
            return false;
        }
        storageSize = file.size();
        // A new content from its first byte gets a key stream of its own.
        if (writing && (mode & QIODevice::Truncate) && existing > FileHeaderSize && !emptyStorage()) {
            file.close();
            forgetKey();
            return false;
        }
        // The load's replay of the journal made the record follow what this program's answered
        // changes left in the stored data, and another program that writes the vault changes
        // them where they are, under its own journal. Any other difference is damage: told, the
        // record kept, the data read as far as they hold.
        // Asked only of a difference: the question costs a look at the lock file.
        const bool differs = storageSize < FileHeaderSize || storageSize - FileHeaderSize != size;
        if (differs && vault->isWrittenElsewhere())
            followStoredSize(storageSize);
        else if (differs && storageSize >= FileHeaderSize)
            vault->reportDamagedStorage(getInternalPath_imp(), file.fileName(), storageSize, size + FileHeaderSize);
    } else {
        // The header is written, for a reader too.
        if (!file.isOpen())
            openOrMake(mode);
        // The folder's group share needs a look at the folder: its mode and group are its own.
        FileUtils::shareWithFolderGroup(int(file.handle()), FileUtils::absolutePath(file.fileName()));
        if (drawIVBytes(iv, 8) != CryptoResult::Done) {
            file.close();
            forgetKey();
            return false;
        }
        // One positioned write; a new file on a full drive is told as such to the program that
        // made it.
        QByteArray header;
        if (makeFileHeader(header, iv, QDateTime::currentDateTime(), getInternalPath_imp(), cipherId, *key)
                != WriteHeaderResult::Done
            || writeAt(header.constData(), FileHeaderSize, 0) != FileHeaderSize) {
            LOG_ERROR << "error during writeFileHeader";
            file.close();
            forgetKey();
            return false;
        }
        storageSize = FileHeaderSize;
        wrote = true;
        unsynced = true;
    }
    position = FileHeaderSize;
    return true;
}

bool VYNFile::makeStorage(VYNVault *vault)
{
    StoredDataFile::Making made = file.create(0666);
    // Items made empty may have no storage folder yet.
    if (made == StoredDataFile::NotMade && file.error() == ENOENT && vault->driveRefusal() == 0) {
        makeFolderOf(file.fileName());
        made = file.create(0666);
    }
    return made == StoredDataFile::Made;
}

bool VYNFile::isOpen() const
{
    return file.isOpen();
}

bool VYNFile::dropStaleStorage()
{
    if (!file.isOpen() || file.fileName() == getFullPhysicalFileName_imp())
        return false;
    file.close();
    forgetKey();
    wrote = false;
    unsynced = false;
    return true;
}

bool VYNFile::seek(qint64 offset)
{
    // Reads and writes are positioned: a seek costs no system call.
    position = offset + FileHeaderSize;
    return file.isOpen() && offset >= 0;
}

qint64 VYNFile::read(char *buffer, qint64 size)
{
    const qint64 n = readPlainAt(position - FileHeaderSize, buffer, size);
    if (n > 0)
        position += n;
    return n;
}

qint64 VYNFile::readPlainAt(qint64 offset, char *buffer, qint64 size)
{
    // A detached file is an error, never an empty one, unless the mount keeps it for its handles.
    if (!keptDetached && !vaultAbove())
        return IoFailed;
    if (!key || !file.isOpen() || offset < 0)
        return IoFailed;
    const qint64 at = offset + FileHeaderSize;
    // As far as the stored data holds: another program may change it in place meanwhile.
    const qint64 n = readAt(buffer, qMin(size, maxTransfer), at);
    if (n > 0)
        decryptBuffer(buffer, int(n), quint64(at), iv, cipherId, *key);
    return n;
}

bool VYNFile::growthFits(qint64 end)
{
    const int refusal = FileUtils::growthRefusal(file.handle(), storageSize, end, indexMargin);
    if (refusal == 0)
        return true;
    lastWriteError = refusal;
    LOG_WARNING << "the drive of" << file.fileName() << "cannot hold a file of" << end
                << "bytes:" << std::strerror(refusal);
    return false;
}

// Extends the storage file to `end` with encrypted zeros, so the gap reads back as zeros. A growth
// the drive cannot hold is refused before anything is written; one that fails on the way is undone.
bool VYNFile::writeZerosUpTo(qint64 end)
{
    if (!growthFits(end))
        return false;
    const qint64 start = storageSize;
    // Encrypted zeros are the key stream itself: made in bulk from one block of zeros into a run
    // that goes to the drive in one call.
    static const char zeroBlock[chunkSize] = {};
    const qint64 room = qMin(growthRun, end - start);
    const std::unique_ptr<char[]> run(new char[size_t(room)]);
    for (qint64 at = start; at < end;) {
        const qint64 n = qMin(room, end - at);
        for (qint64 done = 0; done < n; done += chunkSize) {
            encryptInto(
                zeroBlock, run.get() + done, int(qMin(chunkSize, n - done)), quint64(at + done), iv, cipherId, *key);
        }
        // An unmount does not wait for the rest of a long growth.
        if (VYNItemTryLocker::threadCancelled() || writeAt(run.get(), n, at) != n) {
            if (::ftruncate(file.handle(), off_t(start)) == 0) {
                takeStorageSize(start);
                return false;
            }
            takeStorageSize(file.size());
            // What reached the stored data stays: the record must be saved with that size.
            if (storageSize > start) {
                wrote = true;
                unsynced = true;
            }
            return false;
        }
        at += n;
        takeStorageSize(at);
    }
    wrote = true;
    unsynced = true;
    return true;
}

void VYNFile::takeStorageSize(qint64 storedSize)
{
    storageSize = storedSize;
    physicalSize = storedSize;
    const qint64 plain = plainSizeOf(storedSize);
    if (plain != size) {
        size = plain;
        resetHash();
    }
}

qint64 VYNFile::write(char *buffer, qint64 length)
{
    return write(buffer, buffer, length);
}

qint64 VYNFile::write(const char *data, char *scratch, qint64 length)
{
    lastWriteError = EIO;
    if (!keptDetached && !vaultAbove())
        return IoFailed;
    if (!key)
        return IoFailed;
    length = qMin(length, maxTransfer);
    if (!ensureOwnStorage())
        return IoFailed;
    noteWriteInPlace();
    if (position > storageSize && !writeZerosUpTo(position))
        return IoFailed;
    // Nothing of another request's room reaches the file.
    if (encryptInto(data, scratch, int(length), quint64(position), iv, cipherId, *key) != CryptoResult::Done)
        return IoFailed;
    const qint64 n = writeAt(scratch, length, position);
    if (n > 0) {
        position += n;
        wrote = true;
        unsynced = true;
        takeStorageSize(qMax(storageSize, position));
        // Programs see the time of a write at once, not at the close.
        stampChanged();
    }
    return n;
}

qint64 VYNFile::readAt(char *buffer, qint64 length, qint64 at)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(file.handle(), buffer + done, size_t(length - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return done > 0 ? done : qint64(IoFailed);
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

qint64 VYNFile::writeAt(const char *buffer, qint64 length, qint64 at)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(file.handle(), buffer + done, size_t(length - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            // A full drive is answered as such; any other failure stays a plain I/O error.
            lastWriteError = error == ENOSPC || error == EDQUOT || error == EFBIG ? error : EIO;
            LOG_ERROR << "error writing file" << file.fileName() << std::strerror(error);
            return done > 0 ? done : qint64(IoFailed);
        }
        done += n;
    }
    return done;
}

bool VYNFile::release()
{
    if (!file.isOpen())
        return false;
    file.close();
    forgetKey();
    // Only a handle that changed the storage file changes the item: reading leaves it alone.
    if (!wrote)
        return false;
    wrote = false;
    // Dated by its writes and resizes already: a close moves no time. Sized by them too, each
    // as far as it reached the stored data: the record follows this program's own changes, and
    // nothing needs to be asked of the file.
    takeStorageSize(storageSize);
    // Kept for the mount alone: no record to save.
    if (keptDetached)
        return false;
    // The folder holding the record must write its index too, not only the vault.
    parent->setSaveNeeded();
    return true;
}

void VYNFile::keepDetached(bool writesInPlace)
{
    setParentForProbes(nullptr);
    keptDetached = true;
    if (writesInPlace)
        storageOwned.store(true);
}

bool VYNFile::syncStorage()
{
    // Its name is gone: only the open file leads to the data.
    if (keptDetached)
        return file.isOpen() && ::fsync(file.handle()) == 0;
    const QString storage = getFullPhysicalFileName_imp();
    const bool synced
        = file.isOpen() && file.fileName() == storage ? ::fsync(file.handle()) == 0 : FileUtils::syncFile(storage);
    if (!synced || !folderUnsynced)
        return synced;
    // Begun anew under its name: the rename is durable once its folder is.
    const int folder
        = ::open(QFile::encodeName(FileUtils::absolutePath(storage)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool folderSynced = FileUtils::syncFolder(folder) == 0;
    ::close(folder);
    folderUnsynced = !folderSynced;
    return folderSynced;
}

void VYNFile::forgetKey()
{
    key.reset();
}

QIODevice::OpenMode VYNFile::openMode() const
{
    return file.openMode() & ~QIODevice::Unbuffered;
}

bool VYNFile::isReadable() const
{
    return file.isReadable();
}

bool VYNFile::isWritable() const
{
    return file.isWritable();
}

qint64 VYNFile::pos()
{
    return plainSizeOf(position);
}

bool VYNFile::resize(qint64 plainSize)
{
    lastWriteError = EIO;
    if (plainSize > std::numeric_limits<qint64>::max() - FileHeaderSize) {
        lastWriteError = EFBIG;
        return false;
    }
    if (!ensureOwnStorage())
        return false;
    noteWriteInPlace();
    const qint64 stored = plainSize + FileHeaderSize;
    bool ok;
    if (key && plainSize == 0 && storageSize > FileHeaderSize && !keptDetached)
        ok = emptyStorage();
    else if (key && stored > storageSize)
        ok = writeZerosUpTo(stored);
    else
        ok = file.resize(stored);
    if (!ok)
        return false;
    wrote = true;
    unsynced = true;
    takeStorageSize(stored);
    stampChanged();
    return true;
}
