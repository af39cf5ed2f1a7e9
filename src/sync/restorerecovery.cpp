#include "restorerecovery.h"

#include "backup_p.h"
#include "fileutils.h"
#include "peerfolder.h"
#include "vynarchive.h"
#include "vynciphers.h"
#include "vyndatastream.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openParent(const QFileInfo &target)
{
    return ::open(
        QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}

QString RestoreRecovery::resolvedVaultFolder(const QString &vaultFolder)
{
    QFileInfo path(vaultFolder);
    struct stat link;
    if (::lstat(QFile::encodeName(path.absoluteFilePath()).constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && link.st_uid == ::geteuid())
        path = QFileInfo(path.symLinkTarget());
    const QFileInfo folder(path.absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return (canonical.isEmpty() ? folder.absoluteFilePath() : canonical) + QLatin1Char('/') + path.fileName();
}

QString RestoreRecovery::asideSuffix()
{
    return QStringLiteral(".before-restore");
}

namespace {

// Inside a vault folder that is a mount point, a restore works in folders of its own.
const char kStagingInside[] = "^\\.keepwell-restore-[0-9a-f]{32}$";
const char kAsideInside[] = "^\\.keepwell-before-restore-[0-9a-f]{32}$";

} // namespace

QString RestoreRecovery::finishedSuffix()
{
    return QStringLiteral(".removing");
}

namespace {

const QString kStagingBeside = QStringLiteral("\\.\\{[0-9a-f-]{36}\\}\\.tmp");
const QByteArray kInsideStagingPrefix = ".keepwell-restore-";
const QByteArray kInsideAsidePrefix = ".keepwell-before-restore-";

// The recorded copy at name in parentFd removed: still the folder of that identity, holding a
// vault of one of the ids alone, and its name removed only while it leads there. A record written
// before its copy was made names no identity: the restore was cut before it could note the
// folder it made, into which nothing was copied yet, so only an empty folder of this user's goes.
bool removeRecordedCopy(int parentFd, const QByteArray &name, const RestoreRecovery::Record &record, bool emptyOnly)
{
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const PeerFolder::Descriptor folder(fd);
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return false;
    const bool unnoted = record.restoredDev == 0 && record.restoredIno == 0;
    if (unnoted ? info.st_uid != ::geteuid() : info.st_dev != record.restoredDev || info.st_ino != record.restoredIno)
        return false;
    const bool only = RestoreRecovery::holdsOnlyVault(fd, record.vaultId)
        || (!record.restoredId.isNull() && RestoreRecovery::holdsOnlyVault(fd, record.restoredId));
    if (!emptyOnly && !unnoted && (!only || RestoreRecovery::removeVaultContentsAt(fd) != 0))
        return false;
    struct stat there;
    return ::fstatat(parentFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == info.st_dev
        && there.st_ino == info.st_ino && ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
}

// The entries of folder (of any kind) whose names the pattern matches, as paths.
QStringList entriesMatching(const QString &folder, const QRegularExpression &pattern)
{
    QStringList found;
    const QDir holder(folder);
    for (const QString &name :
        holder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (pattern.match(name).hasMatch())
            found << holder.filePath(name);
    }
    return found;
}

} // namespace

int RestoreRecovery::removeStagingLeft(const QString &vaultFolder, const Record *record)
{
    if (vaultFolder.isEmpty() || !record || record->kind != SwapRestore
        || record->folder != resolvedVaultFolder(vaultFolder))
        return 0;
    const QFileInfo target(record->folder);
    const QRegularExpression staging(
        QStringLiteral("^%1%2$").arg(QRegularExpression::escape(target.fileName()), kStagingBeside));
    const PeerFolder::Descriptor parent(openParent(target));
    if (!parent.isOpen())
        return 0;
    int removed = 0;
    for (const QString &name :
        QDir(target.absolutePath()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!staging.match(name).hasMatch()
            || !removeRecordedCopy(parent.get(), QFile::encodeName(name), *record, false))
            continue;
        LOG_INFO << "left by a restore, removed:" << target.absolutePath() + QLatin1Char('/') + name;
        ++removed;
    }
    return removed;
}

int RestoreRecovery::removeStagingInside(const QString &vaultFolder, const Record *record)
{
    if (vaultFolder.isEmpty() || !record || record->kind != InsideRestore
        || record->folder != resolvedVaultFolder(vaultFolder))
        return 0;
    const QByteArray aside = QFile::encodeName(record->asideName);
    if (!aside.startsWith(kInsideAsidePrefix))
        return 0;
    const QByteArray name = kInsideStagingPrefix + aside.mid(kInsideAsidePrefix.size());
    const PeerFolder::Descriptor folder(
        ::open(QFile::encodeName(record->folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // The moves began: only a copy emptied by them goes, what it still holds stays.
    const bool emptyOnly = !asideInside(vaultFolder).isEmpty();
    if (!folder.isOpen() || !removeRecordedCopy(folder.get(), name, *record, emptyOnly))
        return 0;
    LOG_INFO << "left by a restore, removed:" << record->folder + QLatin1Char('/') + QFile::decodeName(name);
    return 1;
}

QStringList RestoreRecovery::namedAsStaging(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return QStringList();
    const QFileInfo target(resolvedVaultFolder(vaultFolder));
    const QRegularExpression beside(
        QStringLiteral("^%1%2$").arg(QRegularExpression::escape(target.fileName()), kStagingBeside));
    return entriesMatching(target.absolutePath(), beside)
        + entriesMatching(target.absoluteFilePath(), QRegularExpression(QLatin1String(kStagingInside)));
}

QString RestoreRecovery::asideInside(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return QString();
    const QString folder = resolvedVaultFolder(vaultFolder);
    const QRegularExpression aside { QLatin1String(kAsideInside) };
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (aside.match(name).hasMatch())
            return folder + QLatin1Char('/') + name;
    }
    return QString();
}

namespace {

constexpr quint32 kRecordVersion = 2;
// Records of version 1 carried no check: read as unproven, never acted on.
constexpr quint32 kUncheckedVersion = 1;
constexpr int kNonceSize = 16;
constexpr int kCheckSize = 32;
constexpr qint64 kRecordLimit = 65536;
const char kVersionFile[] = "version.dat";

QMutex g_recordMutex;

QByteArray hmacSha256(const QByteArray &secret, const QByteArray &data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.constData(), secret.size(),
            reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), out, &length)
        || length != unsigned(kCheckSize))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(out), kCheckSize);
}

// The record's check: under a key of its own, derived from the logon key, so that it says
// nothing about the logon key and fits no other file.
QByteArray recordCheck(const VYNKey &key, const QByteArray &payload)
{
    if (!key.isValid())
        return QByteArray();
    QByteArray recordKey = hmacSha256(key.bytes(), QByteArrayLiteral("Keepwell restore record"));
    const QByteArray check = recordKey.isEmpty() ? QByteArray() : hmacSha256(recordKey, payload);
    recordKey.fill('\0');
    return check;
}

bool sameCheck(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != kCheckSize || b.size() != kCheckSize)
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < kCheckSize; ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray recordPayload(const RestoreRecovery::Record &record)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << kRecordVersion << quint32(record.kind) << record.nonce << record.vaultName << record.folder << record.vaultId
        << quint64(record.dev) << quint64(record.ino) << record.asideName << quint64(record.restoredDev)
        << quint64(record.restoredIno) << record.restoredId;
    return bytes;
}

// A file of the settings folder read whole through its descriptor: never through a link, never
// waiting on a FIFO, nothing but a regular file of a record's size. False with the reason.
bool readSmallFile(const QString &file, QByteArray *bytes, QString *reason)
{
    const PeerFolder::Descriptor fd(
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kRecordLimit) {
        *reason = QStringLiteral("not a record's file");
        return false;
    }
    bytes->resize(int(info.st_size));
    qint64 done = 0;
    while (done < bytes->size()) {
        const ssize_t n = ::read(fd.get(), bytes->data() + done, size_t(bytes->size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *reason = n < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("cut short");
            return false;
        }
        done += n;
    }
    return true;
}

// The nonce of a record, read without its key; empty when there is none.
QByteArray nonceOf(const QByteArray &bytes)
{
    VYNDataStream in(bytes);
    quint32 version = 0;
    quint32 kind = 0;
    QByteArray nonce;
    in >> version >> kind >> nonce;
    return version == kRecordVersion && in.status() == QDataStream::Ok ? nonce : QByteArray();
}

bool syncFolderOf(const QString &file)
{
    const PeerFolder::Descriptor folder(
        ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() && FileUtils::syncFolder(folder.get()) == 0;
}

// The nonces of the records this program settled, newest last, in the settings with a check
// under the logon key: a record put back byte for byte is known by its nonce. The note also
// counts the settlings, and the count is kept again in a file of its own beside the record: a
// note once written and now missing, or older than that count, proves nothing.
const QString kSettledKey = QStringLiteral("settledRestoreRecords");
constexpr int kSettledKept = 64;
constexpr quint32 kCountVersion = 1;
// A record's nonce ends with the count of settlings when it was written: one settled since is
// known by it even when the note lost its nonce.
constexpr int kCountedNonceSize = kNonceSize + 8;

QByteArray settledPayload(const QList<QByteArray> &nonces, const quint64 *count)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << QByteArrayLiteral("settled restore records") << nonces;
    if (count)
        out << *count;
    return bytes;
}

struct SettledNote
{
    bool present = false;
    bool trusted = true; // false when the note's check does not fit the key
    QList<QByteArray> nonces;
    quint64 count = 0; // 0 for a note written before it counted
};

SettledNote settledNote(const VYNKey &key)
{
    SettledNote note;
    const QByteArray stored = VYNSettings::instance()->value(kSettledKey, QByteArray()).toByteArray();
    if (stored.isEmpty())
        return note;
    note.present = true;
    VYNDataStream in(stored);
    QByteArray check;
    in >> note.nonces >> check;
    const bool counted = !in.atEnd();
    if (counted)
        in >> note.count;
    note.trusted = in.status() == QDataStream::Ok && in.atEnd()
        && sameCheck(check, recordCheck(key, settledPayload(note.nonces, counted ? &note.count : nullptr)));
    return note;
}

bool writeSettled(const QList<QByteArray> &nonces, quint64 count, const VYNKey &key)
{
    const QByteArray check = recordCheck(key, settledPayload(nonces, &count));
    if (check.isEmpty())
        return false;
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << nonces << check << count;
    }
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(kSettledKey, bytes);
    return settings->write() == VYNSettings::Done;
}

QString countFileBeside(const QString &recordFile)
{
    return QFileInfo(recordFile).absolutePath() + QStringLiteral("/restorecount.dat");
}

// The count of settlings the file keeps: 0 without one, -1 when it cannot be read.
qint64 settledCount(const QString &recordFile)
{
    const QString file = countFileBeside(recordFile);
    struct stat there;
    if (::lstat(QFile::encodeName(file).constData(), &there) != 0 && errno == ENOENT)
        return 0;
    QByteArray bytes;
    QString reason;
    if (!readSmallFile(file, &bytes, &reason)) {
        LOG_ERROR << "the count of settled restores cannot be read:" << file << reason;
        return -1;
    }
    VYNDataStream in(bytes);
    quint32 version = 0;
    quint64 count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok || !in.atEnd() || version != kCountVersion || count > quint64(LLONG_MAX)) {
        LOG_ERROR << "the count of settled restores is damaged:" << file;
        return -1;
    }
    return qint64(count);
}

bool placeRecordLocked(const QString &file, const QByteArray &bytes, QString *error);

// The count the settings' note must reach, or why the note proves nothing (empty when it does).
QString unprovenNote(const SettledNote &note, qint64 floor)
{
    if (!note.trusted)
        return QStringLiteral("the note does not carry this program's check");
    if (floor < 0)
        return QStringLiteral("the count of settled restores cannot be read");
    if (floor > 0 && !note.present)
        return QStringLiteral("the note of settled restores is missing");
    if (note.count < quint64(floor))
        return QStringLiteral("the note of settled restores is older than its count");
    return QString();
}

void noteSettled(const QString &recordFile, const QByteArray &nonce)
{
    if (nonce.isEmpty())
        return;
    const VYNKey key = VaultServices::masterKey();
    SettledNote note = settledNote(key);
    // A note whose check does not fit is not built on: the new one holds what is proven, and
    // counts on past every record written before.
    if (!note.trusted)
        note.nonces.clear();
    if (note.nonces.contains(nonce))
        return;
    note.nonces.append(nonce);
    while (note.nonces.size() > kSettledKept)
        note.nonces.removeFirst();
    const quint64 count = std::max(note.count, quint64(std::max<qint64>(settledCount(recordFile), 0))) + 1;
    // The note first: a count kept higher than the note would make the next record unproven.
    if (!writeSettled(note.nonces, count, key)) {
        LOG_ERROR << "the settled restore could not be noted in the settings";
        return;
    }
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << kCountVersion << count;
    }
    if (!placeRecordLocked(countFileBeside(recordFile), bytes, nullptr))
        LOG_ERROR << "the count of settled restores could not be written";
}

// The record's payload and its check; empty without a key or a nonce.
QByteArray signedRecord(const RestoreRecovery::Record &record, const VYNKey &key)
{
    QByteArray bytes = recordPayload(record);
    const QByteArray check = record.nonce.isEmpty() ? QByteArray() : recordCheck(key, bytes);
    if (check.isEmpty())
        return QByteArray();
    VYNDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out << check;
    return bytes;
}

// Written whole (0600, synced, then renamed into place) or not at all.
bool placeRecordLocked(const QString &file, const QByteArray &bytes, QString *error)
{
    const QString tmp = file + QStringLiteral(".tmp");
    QFile out(tmp);
    QString reason;
    if (!FileUtils::openFreshFile(out, QIODevice::WriteOnly, 0600, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    reason = out.errorString();
    out.close();
    if (written && FileUtils::moveReplace(tmp, file))
        return true;
    if (written)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    LOG_ERROR << "the record of a restore was not written:" << file << reason;
    QFile::remove(tmp);
    if (error)
        *error = reason;
    return false;
}

// First the record becomes the mark of its own settling, in one rename, then its nonce is noted
// in the settings, then the mark goes: a kill anywhere between leaves no record that directs
// anything, nor a false alarm.
bool removeRecordLocked(const QString &file)
{
    QByteArray bytes;
    QString reason;
    const QByteArray nonce = readSmallFile(file, &bytes, &reason) ? nonceOf(bytes) : QByteArray();
    if (!nonce.isEmpty()) {
        RestoreRecovery::Record mark;
        mark.kind = RestoreRecovery::SettledRecord;
        mark.nonce = nonce;
        const QByteArray marked = signedRecord(mark, VaultServices::masterKey());
        if (marked.isEmpty() || !placeRecordLocked(file, marked, nullptr))
            LOG_ERROR << "the record of a restore was not marked settled before its removal:" << file;
        noteSettled(file, nonce);
    }
    if (!QFile::remove(file) && QFile::exists(file)) {
        LOG_ERROR << "the record of a restore could not be removed:" << file;
        return false;
    }
    return syncFolderOf(file);
}

} // namespace

QString RestoreRecovery::recordFile(const QString &settingsFolder)
{
    return settingsFolder.isEmpty() ? QString() : settingsFolder + QStringLiteral("/restore.dat");
}

bool RestoreRecovery::writeRecord(const QString &file, Record &record, const VYNKey &key, QString *error)
{
    if (record.nonce.isEmpty()) {
        record.nonce.resize(kNonceSize);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(record.nonce.data()), kNonceSize) != 1) {
            record.nonce.clear();
        } else {
            const SettledNote note = settledNote(key);
            const quint64 count = std::max(note.count, quint64(std::max<qint64>(settledCount(file), 0)));
            VYNDataStream out(&record.nonce, QIODevice::WriteOnly | QIODevice::Append);
            out << count;
        }
    }
    const QByteArray bytes = signedRecord(record, key);
    if (bytes.isEmpty()) {
        LOG_ERROR << "the record of a restore was not written: no key to check it with";
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(ENOKEY));
        return false;
    }
    const QMutexLocker locked(&g_recordMutex);
    return placeRecordLocked(file, bytes, error);
}

RestoreRecovery::RecordState RestoreRecovery::readRecord(const QString &file, const VYNKey &key, Record *record)
{
    struct stat there;
    if (file.isEmpty() || ::lstat(QFile::encodeName(file).constData(), &there) != 0)
        return NoRecord;
    QByteArray bytes;
    QString reason;
    if (!readSmallFile(file, &bytes, &reason)) {
        LOG_ERROR << "the record of a restore cannot be read:" << file << reason;
        return RecordDamaged;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    VYNDataStream in(&buffer);
    quint32 version = 0;
    quint32 kind = 0;
    quint64 dev = 0;
    quint64 ino = 0;
    quint64 restoredDev = 0;
    quint64 restoredIno = 0;
    in >> version;
    if (in.status() == QDataStream::Ok && version == kUncheckedVersion) {
        LOG_ERROR << "the record of a restore carries no check:" << file;
        return RecordUnproven;
    }
    in >> kind >> record->nonce >> record->vaultName >> record->folder >> record->vaultId >> dev >> ino
        >> record->asideName >> restoredDev >> restoredIno >> record->restoredId;
    const qint64 checked = buffer.pos();
    QByteArray check;
    in >> check;
    if (in.status() != QDataStream::Ok || !buffer.atEnd() || version != kRecordVersion) {
        LOG_ERROR << "the record of a restore is damaged:" << file;
        return RecordDamaged;
    }
    if (!sameCheck(check, recordCheck(key, bytes.left(int(checked))))) {
        LOG_ERROR << "the record of a restore does not carry this program's check:" << file;
        return RecordUnproven;
    }
    if (kind == SettledRecord)
        return RecordMarkedSettled;
    const SettledNote note = settledNote(key);
    const QString unproven = unprovenNote(note, settledCount(file));
    if (!unproven.isEmpty()) {
        LOG_ERROR << "the record of a restore cannot be proven unsettled:" << file << unproven;
        return RecordSettled;
    }
    // A nonce without the count is of a record written before it was kept.
    quint64 writtenAt = note.count;
    if (record->nonce.size() == kCountedNonceSize)
        VYNDataStream(record->nonce.mid(kNonceSize)) >> writtenAt;
    if (note.nonces.contains(record->nonce) || writtenAt < note.count) {
        LOG_ERROR << "the record of a restore was settled already:" << file;
        return RecordSettled;
    }
    record->kind = RecordKind(kind);
    record->dev = dev_t(dev);
    record->ino = ino_t(ino);
    record->restoredDev = dev_t(restoredDev);
    record->restoredIno = ino_t(restoredIno);
    const QString name = QFileInfo(record->folder).fileName();
    const bool swap = record->kind == SwapRestore || record->kind == InsideRestore;
    if ((record->kind != UnlistedRestore && !swap) || !QDir::isAbsolutePath(record->folder) || name.isEmpty()
        || (swap && (record->asideName.isEmpty() || record->asideName.contains(QLatin1Char('/'))))) {
        LOG_ERROR << "the record of a restore is damaged:" << file;
        return RecordDamaged;
    }
    return RecordRead;
}

bool RestoreRecovery::removeRecord(const QString &file)
{
    if (file.isEmpty())
        return true;
    const QMutexLocker locked(&g_recordMutex);
    return removeRecordLocked(file);
}

bool RestoreRecovery::followPassword(const QString &file, const VYNKey &oldKey, const VYNKey &newKey)
{
    bool done = true;
    const SettledNote note = settledNote(oldKey);
    if (note.present && note.trusted && !writeSettled(note.nonces, note.count, newKey)) {
        LOG_ERROR << "the note of the settled restores was not written under the new password";
        done = false;
    }
    Record record;
    if (readRecord(file, oldKey, &record) != RecordRead)
        return done;
    if (!writeRecord(file, record, newKey)) {
        LOG_ERROR << "the pending record of a restore was not written under the new password:" << file;
        return false;
    }
    LOG_INFO << "the pending record of a restore follows the new password:" << file;
    return done;
}

bool RestoreRecovery::removeRecordOf(const QString &file, const QByteArray &nonce)
{
    if (file.isEmpty() || nonce.isEmpty())
        return true;
    const QMutexLocker locked(&g_recordMutex);
    QByteArray bytes;
    QString reason;
    if (!readSmallFile(file, &bytes, &reason) || nonceOf(bytes) != nonce)
        return true;
    return removeRecordLocked(file);
}

namespace {

bool matches(const QString &name, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern)).match(name).hasMatch();
}

// The temporaries this program writes in a vault folder, and its lock files there.
bool isTemporaryOrLock(const QString &name)
{
    return matches(name, "^(version|index|keychain|journal|synclist)\\.dat\\.tmp$")
        || matches(name, "^.+\\.\\{[0-9a-f-]{36}\\}\\.tmp$") || matches(name, "^\\{[0-9a-f-]{36}\\}\\.tmp$")
        || matches(name, "^.+\\.[0-9a-f]{16}(\\.[0-9]+)?\\.tmp$") || matches(name, "^\\.?[0-9a-f]{32}\\.tmp$")
        || matches(name, "^\\.[0-9a-z.-]+\\.lock$");
}

// A file at the top of a vault folder that the vault's layout names.
bool isVaultFile(const QString &name)
{
    return matches(name, "^(version|index|keychain|journal|synclist)\\.dat$")
        || matches(name, "^[a-z]+\\.dat\\.damaged-[0-9T]+$") || matches(name, "^journal\\.dat\\.aside-[0-9T]+$")
        || matches(name, "^[0-9a-f]{32}\\.sync$") || isTemporaryOrLock(name);
}

// A folder index folder or a storage folder: files of an item's id (stored files, revisions,
// folder indexes, their temporaries), nothing else.
bool holdsOnlyItemFiles(int parentFd, const QByteArray &name)
{
    const PeerFolder::Descriptor fd(
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    QVector<BackupPrivate::FolderEntry> list;
    if (!fd.isOpen() || !BackupPrivate::listFolder(fd.get(), &list))
        return false;
    for (const BackupPrivate::FolderEntry &entry : qAsConst(list)) {
        if (!S_ISREG(entry.info.st_mode) || !matches(entry.name, "^\\.?[0-9a-f]{32}"))
            return false;
    }
    return true;
}

// The version file of the open folder names id.
bool namesVault(int folderFd, const QUuid &id)
{
    return !id.isNull() && RestoreRecovery::vaultIdIn(folderFd) == id;
}

} // namespace

QUuid RestoreRecovery::vaultIdIn(int folderFd)
{
    const PeerFolder::Descriptor fd(::openat(folderFd, kVersionFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kRecordLimit)
        return QUuid();
    QFile file;
    VYNVault::VersionFields fields;
    if (!file.open(fd.get(), QIODevice::ReadOnly) || VYNVault::readVersionFields(file, fields))
        return QUuid();
    return fields.id;
}

bool RestoreRecovery::holdsOnlyVault(int folderFd, const QUuid &id)
{
    QVector<BackupPrivate::FolderEntry> list;
    if (!BackupPrivate::listFolder(folderFd, &list))
        return false;
    bool versioned = false;
    bool vaultOnly = true;
    bool leftoversOnly = true;
    for (const BackupPrivate::FolderEntry &entry : qAsConst(list)) {
        const bool file = S_ISREG(entry.info.st_mode);
        versioned = versioned || (file && entry.name == QLatin1String(kVersionFile));
        leftoversOnly = leftoversOnly && file && isTemporaryOrLock(entry.name);
        if (file)
            vaultOnly = vaultOnly && isVaultFile(entry.name);
        else if (S_ISDIR(entry.info.st_mode)
            && (entry.name == QLatin1String("idx") || VYNArchive::isStorageFolderName(entry.name)))
            vaultOnly = vaultOnly && holdsOnlyItemFiles(folderFd, entry.nativeName);
        else
            vaultOnly = false;
    }
    return vaultOnly && (versioned ? namesVault(folderFd, id) : leftoversOnly);
}

int RestoreRecovery::removeVaultContentsAt(int folderFd)
{
    QVector<BackupPrivate::FolderEntry> list;
    if (!BackupPrivate::listFolder(folderFd, &list))
        return errno;
    std::stable_partition(list.begin(), list.end(),
        [](const BackupPrivate::FolderEntry &entry) { return entry.name != QLatin1String(kVersionFile); });
    int failure = 0;
    for (const BackupPrivate::FolderEntry &entry : qAsConst(list)) {
        const int err = FileUtils::removeAt(folderFd, entry.nativeName);
        if (failure == 0)
            failure = err;
    }
    return failure;
}

namespace {

// The folder at name in parentFd, opened without following a link, while it is the one of that
// identity; closed otherwise.
PeerFolder::Descriptor openRecorded(int parentFd, const QByteArray &name, dev_t dev, ino_t ino)
{
    PeerFolder::Descriptor fd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (fd.isOpen() && (::fstat(fd.get(), &info) != 0 || info.st_dev != dev || info.st_ino != ino))
        return PeerFolder::Descriptor();
    return fd;
}

bool existsAt(int parentFd, const QByteArray &name)
{
    struct stat info;
    return ::fstatat(parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// The names a swap's record gives, in the folder that holds the vault folder.
struct SwapNames
{
    explicit SwapNames(const RestoreRecovery::Record &swap)
        : target(swap.folder)
        , parent(openParent(target))
        , vault(QFile::encodeName(target.fileName()))
        , aside(QFile::encodeName(swap.asideName))
        , finished(aside + QFile::encodeName(RestoreRecovery::finishedSuffix()))
    {
    }
    QString pathOf(const QByteArray &name) const
    {
        return target.absolutePath() + QLatin1Char('/') + QFile::decodeName(name);
    }
    QFileInfo target;
    PeerFolder::Descriptor parent;
    QByteArray vault;
    QByteArray aside;
    QByteArray finished;
};

RestoreRecovery::SwapState stateAt(const RestoreRecovery::Record &swap, const SwapNames &names)
{
    using namespace RestoreRecovery;
    if (swap.kind != SwapRestore || !names.parent.isOpen())
        return NoSwapLeft;
    const int parent = names.parent.get();
    if (existsAt(parent, names.finished)) {
        const PeerFolder::Descriptor old = openRecorded(parent, names.finished, swap.dev, swap.ino);
        return old.isOpen() && holdsOnlyVault(old.get(), swap.vaultId) ? RemovalCut : NotItsOwn;
    }
    if (!existsAt(parent, names.aside))
        return NoSwapLeft;
    const PeerFolder::Descriptor old = openRecorded(parent, names.aside, swap.dev, swap.ino);
    if (!old.isOpen() || !namesVault(old.get(), swap.vaultId))
        return NotItsOwn;
    if (!existsAt(parent, names.vault))
        return CutBetween;
    const PeerFolder::Descriptor restored = openRecorded(parent, names.vault, swap.restoredDev, swap.restoredIno);
    return restored.isOpen() && namesVault(restored.get(), swap.restoredId) ? Swapped : NotItsOwn;
}

} // namespace

RestoreRecovery::SwapState RestoreRecovery::swapStateOf(const Record &swap)
{
    return stateAt(swap, SwapNames(swap));
}

bool RestoreRecovery::putBackCutRestore(const Record &swap)
{
    const SwapNames names(swap);
    if (stateAt(swap, names) != CutBetween)
        return false;
    const int parent = names.parent.get();
    const QString shown = names.pathOf(names.aside);
    if (FileUtils::renameNoReplace(parent, names.aside, parent, names.vault) != 0) {
        LOG_ERROR << "a restore cut short could not be undone:" << shown << "not moved back to" << swap.folder;
        return false;
    }
    if (!openRecorded(parent, names.vault, swap.dev, swap.ino).isOpen()) {
        // Renamed meanwhile: what was moved is not the folder looked at, and goes back.
        FileUtils::renameNoReplace(parent, names.vault, parent, names.aside);
        LOG_ERROR << "a restore cut short was not undone:" << shown << "changed while it was moved back";
        return false;
    }
    LOG_INFO << "a restore cut short was undone:" << shown << "put back as" << swap.folder;
    return true;
}

QString RestoreRecovery::swappedAside(const Record &swap)
{
    const SwapNames names(swap);
    return stateAt(swap, names) == Swapped ? names.pathOf(names.aside) : QString();
}

bool RestoreRecovery::removeFinishedLeft(const Record &swap)
{
    const SwapNames names(swap);
    if (stateAt(swap, names) != RemovalCut)
        return false;
    const int parent = names.parent.get();
    const PeerFolder::Descriptor old = openRecorded(parent, names.finished, swap.dev, swap.ino);
    // Only while the name still leads to the folder emptied.
    const bool removed = old.isOpen() && removeVaultContentsAt(old.get()) == 0
        && openRecorded(parent, names.finished, swap.dev, swap.ino).isOpen()
        && ::unlinkat(parent, names.finished.constData(), AT_REMOVEDIR) == 0;
    if (removed)
        LOG_INFO << "left by a restore, removed:" << names.pathOf(names.finished);
    else
        LOG_ERROR << "left by a restore, could not be removed:" << names.pathOf(names.finished);
    return removed;
}

QStringList RestoreRecovery::namedAsAside(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return QStringList();
    const QFileInfo target(resolvedVaultFolder(vaultFolder));
    const QRegularExpression aside(
        QStringLiteral("^%1%2(_[0-9]+)?(%3)?$")
            .arg(QRegularExpression::escape(target.fileName()), QRegularExpression::escape(asideSuffix()),
                QRegularExpression::escape(finishedSuffix())));
    return entriesMatching(target.absolutePath(), aside);
}

RestoreRecovery::LeftCopy RestoreRecovery::removeUnlistedCopy(const Record &restore)
{
    const QFileInfo target(restore.folder);
    const PeerFolder::Descriptor parent(openParent(target));
    const QByteArray name = QFile::encodeName(target.fileName());
    struct stat there;
    if (!parent.isOpen() || ::fstatat(parent.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? NoCopyLeft : CopyKept;
    const bool identified = restore.dev != 0 || restore.ino != 0;
    bool removed = false;
    if (identified) {
        const PeerFolder::Descriptor folder = openRecorded(parent.get(), name, restore.dev, restore.ino);
        // Only what holds the restored vault alone, and only while the name still leads there.
        removed = folder.isOpen() && holdsOnlyVault(folder.get(), restore.vaultId)
            && removeVaultContentsAt(folder.get()) == 0
            && openRecorded(parent.get(), name, restore.dev, restore.ino).isOpen()
            && ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0;
    } else if (S_ISDIR(there.st_mode) && there.st_uid == ::geteuid()) {
        // Cut between making the folder and recording it: the restore had put nothing in it yet,
        // and only an empty folder goes.
        removed = ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0;
    }
    if (removed) {
        LOG_INFO << "the copy of a restore cut short was removed:" << restore.folder;
        return CopyRemoved;
    }
    LOG_ERROR << "what a restore cut short left is kept:" << restore.folder;
    return CopyKept;
}
