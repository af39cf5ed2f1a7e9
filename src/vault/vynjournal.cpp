#include "vynjournal.h"

#include "fileutils.h"
#include "runmark.h"
#include "vynlogging.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char magic[4] = { 'K', 'W', 'J', 'L' };
const quint32 journalVersion = 1;
const int ivSize = 8;
const int identitySize = 16;
const int macSize = 32;
const int macCovered = VYNJournal::HeaderSize - macSize; // header bytes under its own checksum
const qint64 lockWaitMs = 20000;

QByteArray mac(const VYNKey &key, const QByteArray &data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const QByteArray &secret = key.bytes();
    if (!HMAC(EVP_sha256(), secret.constData(), secret.size(),
            reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), out, &length)
        || length != unsigned(macSize))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(out), macSize);
}

// Compares without an early exit, so the time says nothing about where a forged checksum differs.
bool sameMac(const QByteArray &a, const char *b)
{
    if (a.size() != macSize)
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < macSize; ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b[i]);
    return diff == 0;
}

void putLe32(QByteArray &out, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    out.append(raw, 4);
}

void putLe64(QByteArray &out, quint64 value)
{
    char raw[8];
    qToLittleEndian(value, raw);
    out.append(raw, 8);
}

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint64 le64(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

QByteArray randomIv()
{
    QByteArray iv;
    if (generateIV(&iv) != CryptoResult::Done || iv.size() < ivSize)
        return QByteArray();
    return iv.left(ivSize);
}

bool writeAt(int fd, const char *data, qint64 length, qint64 at)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(length - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Zero bytes written ahead of the entries: an append that stays inside them changes no file
// size, so its data sync needs no metadata commit of the file system.
const qint64 room = 1024 * 1024;

bool allZero(const char *p, qint64 length)
{
    for (qint64 i = 0; i < length; ++i) {
        if (p[i] != 0)
            return false;
    }
    return true;
}

} // namespace

QByteArray VYNJournal::indexIdentity(const QString &indexPath)
{
    QFile file(indexPath);
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly))
        return QByteArray();
    // The crypto container's IV lies at bytes 12-19.
    const QByteArray head = file.read(20);
    if (head.size() != 20)
        return QByteArray();
    QByteArray identity = head.mid(12, ivSize);
    putLe64(identity, quint64(file.size()));
    return identity;
}

QByteArray VYNJournal::header(
    const QByteArray &iv, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key)
{
    QByteArray out(magic, 4);
    putLe32(out, journalVersion);
    putLe32(out, quint32(cipherId));
    out.append(iv.left(ivSize).leftJustified(ivSize, '\0'));
    out.append(vaultId.toRfc4122());
    out.append(indexIdentity.left(identitySize).leftJustified(identitySize, '\0'));
    const QByteArray check = mac(key, out);
    if (check.isEmpty())
        return QByteArray();
    return out + check;
}

QByteArray VYNJournal::entry(
    const QByteArray &journalIv, quint64 sequence, const QByteArray &payload, int cipherId, const VYNKey &key)
{
    const QByteArray nonce = randomIv();
    if (nonce.isEmpty())
        return QByteArray();
    QByteArray body;
    body.reserve(8 + payload.size());
    putLe64(body, sequence);
    body.append(payload);
    if (body.size() > MaxEntryBody
        || encryptBuffer(body.data(), body.size(), 0, nonce.constData(), cipherId, key) != CryptoResult::Done)
        return QByteArray();
    QByteArray out;
    out.reserve(EntryOverhead + body.size());
    putLe32(out, quint32(body.size()));
    out.append(nonce);
    out.append(body);
    const QByteArray check = mac(key, journalIv + out);
    if (check.isEmpty())
        return QByteArray();
    return out + check;
}

namespace {

// The bytes of a journal, read where they are needed through a window of the device, so that a
// large file is never in memory whole.
class JournalSource
{
public:
    JournalSource(QIODevice &device, qint64 size)
        : device(device)
        , total(size)
    {
    }
    qint64 size() const { return total; }
    bool failed() const { return error; }

    // The n bytes at pos; false when they are not all there or cannot be read.
    bool readAt(qint64 pos, qint64 n, QByteArray &out)
    {
        if (pos < 0 || n < 0 || pos + n > total)
            return false;
        if (pos < windowStart || pos + n > windowStart + window.size()) {
            const qint64 want = qMin(total - pos, qMax<qint64>(n, windowSize));
            window.resize(int(want));
            if (!device.seek(pos) || device.read(window.data(), want) != want) {
                window.clear();
                windowStart = 0;
                error = true;
                return false;
            }
            windowStart = pos;
        }
        out = window.mid(int(pos - windowStart), int(n));
        return true;
    }

    // Nothing but zero bytes from pos to the end: room written ahead. A read error says false
    // and is told by failed().
    bool zeroFrom(qint64 pos)
    {
        // The next entry's length first: after a whole entry there is mostly another one.
        for (qint64 step = 4; pos < total; step = windowSize) {
            const qint64 n = qMin(step, total - pos);
            QByteArray chunk;
            if (!readAt(pos, n, chunk) || !allZero(chunk.constData(), n))
                return false;
            pos += n;
        }
        return true;
    }

private:
    static constexpr qint64 windowSize = 1024 * 1024;
    QIODevice &device;
    qint64 total;
    QByteArray window;
    qint64 windowStart = 0;
    bool error = false;
};

VYNJournal::ReadResult readJournal(
    JournalSource &source, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key)
{
    VYNJournal::ReadResult result;
    auto unreadable = [&result] {
        result = VYNJournal::ReadResult();
        result.status = VYNJournal::Unreadable;
        result.reason = QStringLiteral("it cannot be read");
        return result;
    };
    const qint64 size = source.size();
    if (size == 0)
        return result;
    QByteArray header;
    if (size >= VYNJournal::HeaderSize && !source.readAt(0, VYNJournal::HeaderSize, header))
        return unreadable();
    const char *p = header.constData();
    if (size < VYNJournal::HeaderSize || std::memcmp(p, magic, 4) != 0 || le32(p + 4) != journalVersion) {
        result.status = VYNJournal::Undecryptable;
        result.reason = QStringLiteral("the header is damaged");
        return result;
    }
    const QUuid storedVault = QUuid::fromRfc4122(header.mid(20, 16));
    if (storedVault != vaultId) {
        result.status = VYNJournal::OtherVault;
        result.reason = QStringLiteral("it belongs to the vault ") + storedVault.toString();
        return result;
    }
    if (int(le32(p + 8)) != cipherId || !sameMac(mac(key, header.left(macCovered)), p + macCovered)) {
        result.status = VYNJournal::Undecryptable;
        result.reason = QStringLiteral("its header does not decrypt with this vault's key");
        return result;
    }
    const QByteArray iv = header.mid(12, ivSize);
    result.followedIndex = header.mid(36, identitySize);

    QList<QByteArray> payloads;
    quint64 sequence = 0;
    qint64 pos = VYNJournal::HeaderSize;
    auto wholeEntries = [&](VYNJournal::Status status) {
        result.status = status;
        result.payloads = payloads;
        result.lastSequence = sequence;
        result.validEnd = pos;
        result.fileSize = size;
        result.iv = iv;
        return result;
    };
    // The whole entries before a damaged one are in order and follow this index: they apply.
    auto damagedEntry = [&](const QString &reason) {
        result.reason = reason;
        if (result.followedIndex != indexIdentity) {
            result.status = VYNJournal::Undecryptable;
            return result;
        }
        return wholeEntries(VYNJournal::DamagedEntry);
    };
    while (pos < size) {
        const qint64 rest = size - pos;
        QByteArray length;
        if (!source.readAt(pos, qMin<qint64>(4, rest), length))
            return unreadable();
        const qint64 bodySize = rest >= 4 ? qint64(le32(length.constData())) : -1;
        if (allZero(length.constData(), length.size())) {
            if (source.zeroFrom(pos))
                break; // room kept for later entries
            if (source.failed())
                return unreadable();
        }
        const qint64 whole = bodySize + VYNJournal::EntryOverhead;
        // Cut short, or a length no writer gives (a tail of zeros, torn): nothing can follow.
        if (bodySize < 8 || bodySize > VYNJournal::MaxEntryBody || whole > rest) {
            result.tornTail = true;
            break;
        }
        QByteArray entry;
        if (!source.readAt(pos, whole, entry))
            return unreadable();
        const QByteArray framed = entry.left(int(whole - macSize));
        // Nothing but room after it: an append cut short inside the room is torn, not damage.
        const bool last = whole == rest || source.zeroFrom(pos + whole);
        if (source.failed())
            return unreadable();
        if (!sameMac(mac(key, iv + framed), entry.constData() + whole - macSize)) {
            if (last) {
                result.tornTail = true; // written up to its size but not its bytes
                break;
            }
            return damagedEntry(QStringLiteral("entry %1 does not decrypt").arg(sequence + 1));
        }
        QByteArray body = framed.mid(12);
        if (decryptBuffer(body.data(), body.size(), 0, framed.constData() + 4, cipherId, key) != CryptoResult::Done
            || le64(body.constData()) != sequence + 1) {
            return damagedEntry(QStringLiteral("entry %1 is out of sequence").arg(sequence + 1));
        }
        payloads.append(body.mid(8));
        ++sequence;
        pos += whole;
    }
    if (result.followedIndex != indexIdentity) {
        result.reason = QStringLiteral("it follows another save of the index");
        // Its entries are kept here only for the log and the fold check.
        return wholeEntries(VYNJournal::OtherSave);
    }
    return wholeEntries(VYNJournal::Usable);
}

} // namespace

VYNJournal::ReadResult VYNJournal::read(
    const QByteArray &bytes, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    JournalSource source(buffer, bytes.size());
    return readJournal(source, vaultId, indexIdentity, cipherId, key);
}

VYNJournal::ReadResult VYNJournal::readFile(
    const QString &path, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key)
{
    ReadResult result;
    QFile file(path);
    int found = FileUtils::OwnEntry;
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly | QIODevice::Unbuffered, &found)) {
        if (found == FileUtils::NoEntry)
            return result;
        const int err = errno;
        result.status = Unreadable;
        // A FIFO or a link there is damage, never waited on.
        result.reason = found == FileUtils::OwnEntry ? QString::fromLocal8Bit(std::strerror(err))
                                                     : FileUtils::plantedReason(path, found);
        return result;
    }
    const qint64 size = file.size();
    if (size > MaxFileSize) {
        result.status = Undecryptable;
        result.reason = QStringLiteral("it is larger (%1 bytes) than any journal a save leaves").arg(size);
        return result;
    }
    JournalSource source(file, size);
    return readJournal(source, vaultId, indexIdentity, cipherId, key);
}

bool VYNJournal::writeWhole(const QString &path, const QByteArray &bytes)
{
    // Named for this run: a crash leaves it to the look for leftovers, which removes it.
    QFile file(RunMark::tempName(path));
    if (!FileUtils::openFreshFile(file, QIODevice::WriteOnly))
        return false;
    bool written = FileUtils::writeAll(file, bytes.constData(), bytes.size()) && file.flush();
    file.close();
    // A close can still report a write the drive refused (a network share's).
    written = written && file.error() == QFileDevice::NoError;
    if (!written || !FileUtils::moveReplace(file.fileName(), path)) {
        LOG_ERROR << "journal: cannot write" << path << file.errorString();
        QFile::remove(file.fileName());
        return false;
    }
    return true;
}

QString VYNJournal::lockPathOf(const QString &journalPath)
{
    return QFileInfo(journalPath).absolutePath() + QStringLiteral("/.journal.lock");
}

VYNJournal::VYNJournal(const QString &path)
    : filePath(path)
{
}

VYNJournal::~VYNJournal()
{
    closeFile();
    if (lockFd >= 0)
        ::close(lockFd);
}

QString VYNJournal::path() const
{
    QMutexLocker locker(&fileMutex);
    return filePath;
}

void VYNJournal::setPath(const QString &path)
{
    QMutexLocker locker(&fileMutex);
    if (path != filePath)
        closeFile();
    filePath = path;
}

void VYNJournal::setOwner(const QUuid &vaultId)
{
    QMutexLocker locker(&fileMutex);
    owner = vaultId;
}

void VYNJournal::setSoleWriter(bool sole)
{
    QMutexLocker locker(&fileMutex);
    soleWriter = sole;
}

int VYNJournal::heldFile()
{
    if (fd >= 0)
        return fd;
    fd = FileUtils::openPlainFile(filePath, O_RDWR);
    if (fd < 0) {
        LOG_ERROR << "journal: cannot open" << filePath << std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) == 0) {
        fdDevice = quint64(info.st_dev);
        fdInode = quint64(info.st_ino);
    }
    return fd;
}

void VYNJournal::closeFile()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    fdDevice = fdInode = 0;
}

VYNJournal::Lock::Lock(VYNJournal &journal)
    : journal(journal)
{
    QMutexLocker locker(&journal.fileMutex);
    if (journal.lockDepth > 0) {
        ++journal.lockDepth;
        taken = true;
        return;
    }
    if (journal.filePath.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(lockPathOf(journal.filePath));
    journal.lockRefusal.clear();
    const int fd = FileUtils::openLockFile(
        QFile::decodeName(path), 0666, FileUtils::LockOpen::MakeMissing, &journal.lockRefusal);
    if (fd < 0) {
        LOG_ERROR << "journal: cannot open its lock" << QFile::decodeName(path) << std::strerror(errno);
        return;
    }
    // Tried in steps, never for longer than an item lock waits.
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A drive that takes no locks: the vault's token keeps one writer there instead, and the
        // entries of another that wrote in the same moment are still followed before an append.
        if (errno == ENOLCK || errno == ENOTSUP || errno == EOPNOTSUPP)
            break;
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() > lockWaitMs) {
            LOG_ERROR << "journal: its lock could not be had" << QFile::decodeName(path) << std::strerror(errno);
            ::close(fd);
            return;
        }
        QThread::msleep(5);
    }
    journal.lockFd = fd;
    journal.lockDepth = 1;
    taken = true;
}

VYNJournal::Lock::~Lock()
{
    QMutexLocker locker(&journal.fileMutex);
    if (!taken || --journal.lockDepth > 0)
        return;
    ::close(journal.lockFd); // the lock goes with it
    journal.lockFd = -1;
}

// Still as this program left it: the file it holds open (a journal begun anew is another file),
// nothing but room after its last entry.
bool VYNJournal::heldAtName() const
{
    struct stat info;
    return fd >= 0 && ::lstat(QFile::encodeName(filePath).constData(), &info) == 0 && quint64(info.st_dev) == fdDevice
        && quint64(info.st_ino) == fdInode;
}

bool VYNJournal::unchangedOnDisk()
{
    if (iv.isEmpty() || fd < 0)
        return false;
    struct stat info;
    if (::lstat(QFile::encodeName(filePath).constData(), &info) != 0 || quint64(info.st_dev) != fdDevice
        || quint64(info.st_ino) != fdInode || info.st_size < fileSize)
        return false;
    char next[4] = {};
    const ssize_t n = ::pread(fd, next, sizeof next, off_t(fileSize));
    return n >= 0 && allZero(next, n);
}

bool VYNJournal::followDisk(int cipherId, const VYNKey &key, QList<QByteArray> *others)
{
    QMutexLocker locker(&fileMutex);
    // A promise costs one entry: the whole file is read only when another program wrote to it.
    if (!others && started && unchangedOnDisk())
        return true;
    closeFile(); // maybe another file now
    const ReadResult disk = readFile(filePath, owner, followed, cipherId, key);
    if (disk.status == Missing) {
        started = false; // taken into an index and removed by another program's load
        return false;
    }
    if ((disk.status != Usable && disk.status != OtherSave) || disk.iv.isEmpty())
        return false;
    if (disk.iv != iv)
        known.clear(); // begun anew by another program: none of its entries are this one's
    if (disk.tornTail && ::truncate(QFile::encodeName(filePath).constData(), off_t(disk.validEnd)) != 0) {
        LOG_ERROR << "journal: cannot cut the torn entry off" << filePath << std::strerror(errno);
        return false;
    }
    QList<QByteArray> foreign;
    for (int i = 0; i < disk.payloads.size(); ++i) {
        if (!known.contains(quint64(i) + 1))
            foreign.append(disk.payloads.at(i));
    }
    if (others)
        *others = foreign;
    // A journal this program does not write and that holds nothing of another's stays its own.
    if (!started && foreign.isEmpty())
        return true;
    iv = disk.iv;
    followed = disk.followedIndex;
    lastSequence = disk.lastSequence;
    fileSize = disk.validEnd;
    allocated = disk.tornTail ? disk.validEnd : disk.fileSize;
    started = true;
    stalled = false;
    return true;
}

void VYNJournal::Pending::touch(const QList<QUuid> &chain, const QUuid &item)
{
    // A folder moved: the changes noted below it since are found at its new place. One noted
    // again where it stood costs no walk of what is pending.
    const auto noted = touched.constFind(item);
    const bool moved = noted == touched.cend() || noted.value() != chain;
    if (moved && chained.contains(item)) {
        for (auto it = touched.begin(); it != touched.end(); ++it) {
            const int at = it.value().indexOf(item);
            if (at >= 0)
                it.value() = chain + QList<QUuid> { item } + it.value().mid(at + 1);
        }
    }
    for (const QUuid &folder : chain)
        chained.insert(folder);
    touched.insert(item, chain);
}

void VYNJournal::Pending::merge(const Pending &later)
{
    if (isEmpty()) {
        *this = later;
        return;
    }
    // Each chain of later is as it stood at its end: a moved folder's rewrites them alike.
    for (auto it = later.touched.cbegin(); it != later.touched.cend(); ++it)
        touch(it.value(), it.key());
    removed += later.removed;
}

void VYNJournal::takeAllAsKnown()
{
    QMutexLocker locker(&fileMutex);
    for (quint64 i = 1; i <= lastSequence; ++i)
        known.insert(i);
}

void VYNJournal::noteTouched(const QList<QUuid> &chain, const QUuid &item)
{
    QMutexLocker locker(&pendingMutex);
    pending.touch(chain, item);
}

void VYNJournal::noteRemoved(const QList<QUuid> &chain, const QUuid &item)
{
    QMutexLocker locker(&pendingMutex);
    pending.removed.append({ chain, item });
}

bool VYNJournal::hasPending() const
{
    QMutexLocker locker(&pendingMutex);
    return !pending.isEmpty() || !owed.isEmpty();
}

VYNJournal::Pending VYNJournal::takePending()
{
    QMutexLocker locker(&pendingMutex);
    Pending taken;
    std::swap(taken, owed);
    taken.merge(pending);
    pending = Pending();
    return taken;
}

void VYNJournal::beginCarry(const Pending &taken)
{
    QMutexLocker locker(&fileMutex);
    carrying = true;
    carriedNotes = Pending();
    carriedBytes = 0;
    QMutexLocker notes(&pendingMutex);
    owed = taken;
}

void VYNJournal::noteWritten(const Pending &named, qint64 payloadSize)
{
    QMutexLocker locker(&fileMutex);
    if (!carrying)
        return;
    carriedNotes.merge(named);
    carriedBytes += payloadSize;
}

VYNJournal::Pending VYNJournal::carried() const
{
    QMutexLocker locker(&fileMutex);
    return carriedNotes;
}

void VYNJournal::endCarry()
{
    QMutexLocker locker(&fileMutex);
    carrying = false;
    carriedNotes = Pending();
    carriedBytes = 0;
    QMutexLocker notes(&pendingMutex);
    owed = Pending();
}

void VYNJournal::restorePending(const Pending &taken)
{
    QMutexLocker locker(&pendingMutex);
    for (auto it = taken.touched.cbegin(); it != taken.touched.cend(); ++it) {
        if (!pending.touched.contains(it.key()))
            pending.touched.insert(it.key(), it.value());
    }
    pending.chained += taken.chained;
    pending.removed = taken.removed + pending.removed;
}

bool VYNJournal::resume(const ReadResult &found, const QUuid &vaultId)
{
    if (found.status != Usable)
        return false;
    QMutexLocker locker(&fileMutex);
    closeFile();
    const Lock lock(*this);
    if (found.tornTail && ::truncate(QFile::encodeName(filePath).constData(), off_t(found.validEnd)) != 0) {
        LOG_ERROR << "journal: cannot cut the torn entry off" << filePath << std::strerror(errno);
        return false;
    }
    iv = found.iv;
    lastSequence = found.lastSequence;
    fileSize = found.validEnd;
    allocated = found.tornTail ? found.validEnd : found.fileSize;
    owner = vaultId;
    followed = found.followedIndex;
    known.clear();
    for (quint64 i = 1; i <= lastSequence; ++i)
        known.insert(i);
    started = true;
    stalled = false;
    return true;
}

bool VYNJournal::start(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
    const QByteArray &firstPayload)
{
    QMutexLocker locker(&fileMutex);
    const Lock lock(*this);
    if (!lock.held())
        return false;
    owner = vaultId;
    followed = indexIdentity;
    QList<QByteArray> others;
    if (followDisk(cipherId, key, &others) && !others.isEmpty()) {
        if (followed == indexIdentity) // another program's entries on the same index: continued
            return firstPayload.isEmpty() || append(firstPayload, cipherId, key, false);
        LOG_ERROR << "journal: holds" << others.size() << "entries of another program that no index holds yet"
                  << filePath;
        return false;
    }
    return writeNew(vaultId, indexIdentity, cipherId, key,
        firstPayload.isEmpty() ? QList<QByteArray>() : QList<QByteArray> { firstPayload });
}

bool VYNJournal::startOver(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
    const QList<QByteArray> &payloads)
{
    QMutexLocker locker(&fileMutex);
    const Lock lock(*this);
    return lock.held() && writeNew(vaultId, indexIdentity, cipherId, key, payloads);
}

bool VYNJournal::writeNew(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
    const QList<QByteArray> &payloads)
{
    owner = vaultId;
    followed = indexIdentity;
    started = false;
    closeFile();
    const QByteArray freshIv = randomIv();
    QByteArray bytes = freshIv.isEmpty() ? QByteArray() : header(freshIv, vaultId, indexIdentity, cipherId, key);
    for (int i = 0; i < payloads.size() && !bytes.isEmpty(); ++i) {
        const QByteArray one = entry(freshIv, quint64(i) + 1, payloads.at(i), cipherId, key);
        bytes = one.isEmpty() ? QByteArray() : bytes + one;
    }
    if (bytes.isEmpty() || !writeWhole(filePath, bytes))
        return false;
    FileUtils::shareWithFolderGroup(filePath);
    iv = freshIv;
    known.clear();
    lastSequence = quint64(payloads.size());
    for (quint64 i = 1; i <= lastSequence; ++i)
        known.insert(i);
    fileSize = bytes.size();
    allocated = fileSize;
    started = true;
    stalled = false;
    unsyncedEntries = !payloads.isEmpty();
    return true;
}

bool VYNJournal::canTake(qint64 payloadSize) const
{
    QMutexLocker locker(&fileMutex);
    // A full save's note: its payload is the kind, the count, the format and one identity.
    const qint64 foldNote = EntryOverhead + 8 + 64;
    qint64 end = fileSize + EntryOverhead + 8 + payloadSize + foldNote;
    if (carrying) {
        // The running save writes what was carried once more after its note, as one entry.
        const qint64 again = carriedBytes + payloadSize;
        if (again + 8 > MaxEntryBody)
            return false;
        end += EntryOverhead + 8 + again;
    }
    return (end + room - 1) / room * room <= MaxFileSize;
}

bool VYNJournal::append(const QByteArray &payload, int cipherId, const VYNKey &key, bool sync)
{
    QMutexLocker locker(&fileMutex);
    if (!started)
        return false;
    std::optional<Lock> lock;
    if (!soleWriter)
        lock.emplace(*this);
    // After whatever another program appended meanwhile, never over it.
    if (lock && (!lock->held() || !followDisk(cipherId, key))) {
        started = false;
        stalled = lastSequence > 0;
        return false;
    }
    const QByteArray bytes = entry(iv, lastSequence + 1, payload, cipherId, key);
    if (bytes.isEmpty())
        return false;
    int fd = heldFile();
    if (fd >= 0 && !heldAtName()) {
        LOG_ERROR << "journal: no longer the file at its name" << filePath;
        closeFile();
        fd = -1;
    }
    if (fd < 0) {
        started = false;
        stalled = lastSequence > 0; // never begun anew over the entries it had
        return false;
    }
    // At the known end: a failed append stops the journal, so nothing but room lies beyond it.
    bool ok = true;
    qint64 grown = allocated;
    if (fileSize + bytes.size() > allocated) {
        grown = (fileSize + bytes.size() + room - 1) / room * room;
        const QByteArray zeros(int(grown - fileSize), '\0');
        ok = writeAt(fd, zeros.constData(), zeros.size(), fileSize);
    }
    ok = ok && writeAt(fd, bytes.constData(), bytes.size(), fileSize) && (!sync || ::fdatasync(fd) == 0);
    const int error = errno;
    // On a full drive the room that went in part-way would keep what the full save after this
    // failure needs; the entries already promised lie below it.
    if (!ok && grown > allocated && ::ftruncate(fd, allocated) != 0)
        LOG_ERROR << "journal: cannot give back the room of" << filePath << std::strerror(errno);
    if (!ok) {
        closeFile();
        LOG_ERROR << "journal: cannot append to" << filePath << std::strerror(error);
        started = false; // the next promise starts a fresh journal after a full save
        stalled = lastSequence > 0; // never over the entries already promised
        return false;
    }
    fileSize += bytes.size();
    allocated = grown;
    ++lastSequence;
    known.insert(lastSequence);
    unsyncedEntries = !sync;
    return true;
}

bool VYNJournal::reserve(qint64 ahead)
{
    QMutexLocker locker(&fileMutex);
    if (!started || !soleWriter || allocated - fileSize >= ahead)
        return true;
    const qint64 grown = (fileSize + ahead + room - 1) / room * room;
    // Past what a load reads: the entry that needs it folds the journal instead.
    if (grown > MaxFileSize)
        return true;
    const int fd = heldFile();
    if (fd < 0)
        return false;
    const QByteArray zeros(int(grown - allocated), '\0');
    const bool ok = writeAt(fd, zeros.constData(), zeros.size(), allocated);
    if (!ok) {
        LOG_ERROR << "journal: no room ahead in" << filePath << std::strerror(errno);
        if (::ftruncate(fd, allocated) != 0)
            LOG_ERROR << "journal: cannot give back the room of" << filePath << std::strerror(errno);
        closeFile();
    }
    if (ok)
        allocated = grown;
    return ok;
}

bool VYNJournal::syncWritten()
{
    QMutexLocker locker(&fileMutex);
    if (!unsyncedEntries)
        return true;
    const int fd = heldFile();
    const bool synced = fd >= 0 && ::fdatasync(fd) == 0 && heldAtName();
    if (!synced) {
        LOG_ERROR << "journal: cannot sync" << filePath << std::strerror(errno);
        closeFile();
    }
    unsyncedEntries = !synced;
    return synced;
}

bool VYNJournal::isStarted() const
{
    QMutexLocker locker(&fileMutex);
    return started;
}

quint64 VYNJournal::sequence() const
{
    QMutexLocker locker(&fileMutex);
    return lastSequence;
}

qint64 VYNJournal::size() const
{
    QMutexLocker locker(&fileMutex);
    return fileSize;
}

bool VYNJournal::isStalled() const
{
    QMutexLocker locker(&fileMutex);
    return stalled;
}

void VYNJournal::stall()
{
    QMutexLocker locker(&fileMutex);
    started = false;
    stalled = true;
    closeFile();
}

void VYNJournal::forget()
{
    QMutexLocker locker(&fileMutex);
    closeFile();
    started = false;
    stalled = false;
    unsyncedEntries = false;
    iv.clear();
    lastSequence = 0;
    fileSize = 0;
    allocated = 0;
    known.clear();
    carrying = false;
    carriedNotes = Pending();
    carriedBytes = 0;
    QMutexLocker notes(&pendingMutex);
    pending = Pending();
    owed = Pending();
}

QString VYNJournal::setAside()
{
    QMutexLocker locker(&fileMutex);
    const QString aside = filePath + QStringLiteral(".aside-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    forget();
    return QFile::rename(filePath, aside) ? aside : QString();
}
