/*
 * Gives the nodes of the item tree their locking, cached hashes, paths, dates and index records. A
 * locker tries an item's own lock and then its chain of parents inside one process-wide mutex;
 * when refused, it lets the mutex go and sleeps until a release or a few milliseconds pass.
 * Changes of name or date travel up the parent pointers, dropping cached hashes as far as the
 * vault and moving older folder dates forward. Methods ending in _imp take no item lock, so code
 * that already holds it can call them. Dates have a separate mutex, which must not be held when a
 * date getter is called.
 */
#include "vynitem.h"

#include "storeddata.h"
#include "threadannotations.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <optional>

namespace {

// Serialises every locker attempt and release of the process, so that "the item is free and no
// ancestor or descendant is held against it" is one atomic test.
QRecursiveMutex itemLockMutex;

std::atomic<int> defaultLimit { 20000 };

// Rung at every release, so that a locker waiting for its next try takes it at once rather than
// at the end of its 5 ms; the count tells a release that came before the wait began.
QMutex releaseMutex;
QWaitCondition releaseBell;
std::atomic<quint64> releases { 0 };

// The count is compared under the mutex that noteRelease holds while raising it, so no release is
// missed. If seen is 7 and a release has made it 8, this returns at once; a later release finds
// the thread already waiting and wakes it.
void waitForARelease(quint64 seen, unsigned long ms)
{
    QMutexLocker guard(&releaseMutex);
    if (releases.load() == seen)
        releaseBell.wait(&releaseMutex, ms);
}

// The flag of the request this thread serves, when it serves one.
thread_local const std::atomic<bool> *threadCancel = nullptr;

// Guards the created and modified dates of every item: a change of a file moves the dates of the
// folders above it, and a save reads them, holding other locks than the writer. A leaf: nothing
// is locked under it.
QMutex datesMutex;

}

VYNItemTryLocker::VYNItemTryLocker(VYNItem *item, bool write, int timeoutMs, bool probeChildren)
    : item(item)
    , lock(item ? item->getLock() : nullptr)
{
    if (!item)
        throw VYNException(VYNException::InvalidPointer);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Read before the try: a release between a refused try and the wait then shows as a
        // changed count, and the next try follows without a sleep.
        const quint64 seen = releases.load();
        if (attempt(write, probeChildren))
            return;
        waitForARelease(seen, 5);
        // Tested after the try, so a limit of 0 still gets one try and one short wait. With -1
        // only success, the thread's cancel flag or an exception other than Locked ends the loop.
        if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
            break;
        if (threadCancelled())
            break;
    }
    LOG_DEBUG << QThread::currentThreadId() << "Lock timeout  on " << QString();
    throw VYNException(VYNException::Locked);
}

// The tries inside the mutex do not wait: no other locker can change a lock while this thread
// holds the mutex, so a wait there would only keep everyone else out longer.
bool VYNItemTryLocker::attempt(bool write, bool probeChildren)
{
    // Kept here and thrown once the mutex is free. Only failures other than Locked are kept, since
    // a busy relative just means another try.
    std::optional<VYNException> failure;
    {
        QMutexLocker guard(&itemLockMutex);
        locked = write ? lock->tryLockForWrite(0) : lock->tryLockForRead(0);
        if (!locked)
            return false;
        try {
            // The walk starts at the item's own lock, which this thread has just taken, so it
            // relies on that lock being recursive.
            const bool parentsFree = !item->checkParentLocks(false, 0);
            const bool childrenFree = !probeChildren || !item->checkChildLocks(write, 0);
            probesPassed = parentsFree && childrenFree;
        } catch (const VYNException &e) {
            probesPassed = false;
            LOG_DEBUG << "Waiting for VYNItem to unlock.";
            if (e.code() != VYNException::Locked)
                failure = e;
        }
        if (!probesPassed) {
            // No bell is needed: lockers try only inside the mutex, so none was refused because of
            // this brief hold.
            lock->unlock();
            locked = false;
        }
    }
    if (failure)
        throw VYNException(*failure);
    return locked;
}

VYNItemTryLocker::~VYNItemTryLocker()
{
    unlock();
}

void VYNItemTryLocker::unlock()
{
    {
        QMutexLocker guard(&itemLockMutex);
        if (!locked)
            return;
        lock->unlock();
        locked = false;
    }
    // Rung after the mutex is let go, so a woken locker need not queue behind this one. A second
    // unlock returned earlier and rings nothing.
    noteRelease();
}

void VYNItemTryLocker::noteRelease()
{
    QMutexLocker guard(&releaseMutex);
    releases.fetch_add(1);
    releaseBell.wakeAll();
}

int VYNItemTryLocker::defaultTimeout()
{
    return defaultLimit.load();
}

void VYNItemTryLocker::setDefaultTimeout(int timeoutMs)
{
    defaultLimit.store(timeoutMs);
}

// Only the pointer is kept, for the calling thread alone: the flag must outlive its use, and null
// switches cancelling off.
void VYNItemTryLocker::setThreadCancel(const std::atomic<bool> *flag)
{
    threadCancel = flag;
}

bool VYNItemTryLocker::threadCancelled()
{
    return threadCancel && threadCancel->load();
}

namespace {

// Strict: an item is not its own ancestor, so a pair locker given the same item twice takes the
// branch that locks it once.
bool isAncestorOf(const VYNItem *ancestor, const VYNItem *item)
{
    for (const VYNItem *above = item->getParent(); above; above = above->getParent()) {
        if (above == ancestor)
            return true;
    }
    return false;
}

}

// Moving a/b/f into a locks a first, because it lies above f; moving it into c locks f first. If
// the second lock times out, the exception destroys first and so frees the lock already taken.
VYNItemPairLocker::VYNItemPairLocker(VYNItem *source, VYNItem *target, bool probeSource)
{
    const int limit = VYNItemTryLocker::defaultTimeout();
    if (isAncestorOf(target, source)) {
        first.emplace(target, true, limit, false);
        second.emplace(source, true, limit, probeSource);
        return;
    }
    first.emplace(source, true, limit, probeSource);
    if (target != source)
        second.emplace(target, true, limit, false);
}

VYNItem::VYNItem(const QString &name)
    : VYNItem(name, FromRecord())
{
    uuid = QUuid::createUuid();
    created = QDateTime::currentDateTime();
    modified = created;
}

VYNItem::VYNItem(const QString &name, FromRecord)
    : name(name)
{
    // Items made on pool threads (index loads) are deleted later on the application's thread.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Done during construction because Qt lets an object be pushed only from the thread it
        // lives in. deleteLater then runs on the application's thread.
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
}

VYNItem::~VYNItem()
{
    threadAcquire(this);
}

qint64 VYNItem::getSize()
{
    return size;
}

qint64 VYNItem::getSize_imp()
{
    return size;
}

qint64 VYNItem::getPhysicalSize()
{
    return physicalSize;
}

qint64 VYNItem::getPhysicalSize_imp()
{
    return physicalSize;
}

uint VYNItem::getHash()
{
    const uint known = cachedHash();
    // 0 stands for not known, so a hash that happens to come out as 0 is computed again at each
    // call.
    return known != 0 ? known : computeHash();
}

uint VYNItem::computeHash()
{
    return computeFileHash();
}

uint VYNItem::computeFileHash()
{
    // The state must be read before the name, date and size: a reset during the computation then
    // makes the exchange in cacheHash fail.
    const quint64 seen = hashState.load();
    return cacheHash(seen, fileHash(name, getModified(), size.load()));
}

uint VYNItem::cacheHash(quint64 seen, uint value)
{
    const quint64 resets = seen & ~quint64(0xffffffffu);
    // Stores only if nothing moved since seen was read. With seen at reset count 3 and a reset
    // raising it to 4, the exchange fails and the caller still gets the value, uncached.
    hashState.compare_exchange_strong(seen, resets | value);
    return value;
}

void VYNItem::resetHash()
{
    for (VYNItem *item = this; item; item = item->parent) {
        quint64 state = item->hashState.load();
        // Adds one to the reset count and clears the hash in one step: count 3 with any hash
        // becomes count 4 with hash 0. A failed exchange reloads state, so the loop retries from
        // the current value.
        while (!item->hashState.compare_exchange_weak(state, ((state >> 32) + 1) << 32)) { }
        if (item->type() == TypeVault)
            break;
    }
}

uint VYNItem::fileHash(const QString &name, const QDateTime &modified, qint64 size)
{
    // The size seeds the date's hash, which seeds the name's. As the name is lowercased, A.txt and
    // a.txt with equal date and size hash alike.
    return folderHash(name, qHash(modified, qHash(size, 0)));
}

uint VYNItem::folderHash(const QString &name, uint childrenXor)
{
    return qHash(name.toLower(), childrenXor);
}

QString VYNItem::getFullName()
{
    if (!parent)
        return name;
    const QString base = parent->getFullName();
    return base.isEmpty() ? name : base + QLatin1Char('/') + name;
}

QString VYNItem::getPath()
{
    VYNItemTryLocker locker(this, false);
    return getPath_imp();
}

QString VYNItem::getPath_imp()
{
    if (!parent)
        return name;
    const QString base = parent->getPath_imp();
    // An empty top name adds no slash: "", "v" and "f" give "v/f", whereas getInternalPath_imp
    // gives "/v/f".
    return base.isEmpty() ? name : base + QLatin1Char('/') + name;
}

QString VYNItem::getInternalPath()
{
    VYNItemTryLocker locker(this, false);
    return getInternalPath_imp();
}

QString VYNItem::getInternalPath_imp()
{
    if (!parent)
        return name;
    return parent->getInternalPath_imp() + QLatin1Char('/') + name;
}

bool VYNItem::checkChildLocks(bool write, int timeoutMs)
{
    RWTryLocker probe(&lock, write, timeoutMs);
    return false;
}

bool VYNItem::isVault() const
{
    return false;
}

bool VYNItem::isUnlocked() const
{
    return true;
}

int VYNItem::serialize(QDataStream &out, int format)
{
    return serialize_imp(out, format);
}

int VYNItem::serialize_imp(QDataStream &out, int format)
{
    writeRecord(out, format, getParentPath());
    return VYNException::NoError;
}

void VYNItem::writeRecord(QDataStream &out, int format, const QString &parentPath)
{
    QDateTime createdNow, modifiedNow;
    {
        // Both dates are copied in one hold, so they belong together, and the stream is written
        // without the mutex.
        QMutexLocker dates(&datesMutex);
        createdNow = created;
        modifiedNow = modified;
    }
    // Length 0, not the null marker.
    out << qint32(type()) << (parentPath.isNull() ? QString(QLatin1String("")) : parentPath) << name << uuid
        << size.load() << physicalSize.load() << createdNow << modifiedNow;
    if (format > 2)
        out << quint32(cachedHash());
}

// Must read the fields in the order writeRecord writes them, from the name on.
void VYNItem::deserialize(QDataStream &in, int format)
{
    qint64 storedSize = 0, storedPhysical = 0;
    in >> name >> uuid >> storedSize >> storedPhysical;
    size = storedSize;
    physicalSize = storedPhysical;
    {
        QMutexLocker dates(&datesMutex);
        StoredData::readDate(in, created);
        StoredData::readDate(in, modified);
    }
    if (format > 2) {
        quint32 stored = 0;
        in >> stored;
        // Fills the low half and leaves the reset count at 0; a stored 0 still reads as not known.
        hashState = stored;
    }
}

VYNVault *VYNItem::asVault()
{
    return nullptr;
}

void VYNItem::setParentForProbes(VYNItemContainer *container)
{
    QMutexLocker guard(&itemLockMutex);
    parent = container;
}

void VYNItem::setUuid(const QUuid &id)
{
    const QUuid oldId = uuid;
    uuid = id;
    // Told after the change: the item already carries the new id, and the old one goes along as an
    // argument.
    if (parent)
        parent->childIdChanged(this, oldId);
}

void VYNItem::setName_imp(const QString &newName)
{
    const QString oldName = name;
    name = newName;
    resetHash();
    if (parent)
        parent->childRenamed(this, oldName);
}

void VYNItem::setName(const QString &newName)
{
    VYNItemTryLocker locker(this, true);
    setName_imp(newName);
}

QDateTime VYNItem::getCreated() const
{
    QMutexLocker dates(&datesMutex);
    return created;
}

QDateTime VYNItem::getModified() const
{
    QMutexLocker dates(&datesMutex);
    return modified;
}

void VYNItem::setCreated(const QDateTime &date)
{
    QMutexLocker dates(&datesMutex);
    created = date;
    // Stops at the first ancestor that is not older, without looking at those above it.
    for (VYNItem *above = parent; above && above->created < date; above = above->parent)
        above->created = date;
}

// A file at 12:00 given 10:00 becomes 10:00 while its folder at 12:00 stays; a folder given 10:00
// would keep 12:00.
void VYNItem::setModified(const QDateTime &date)
{
    QMutexLocker dates(&datesMutex);
    VYNItem *item = this;
    // A file written under a clock put back still changes: else its tag would say it did not.
    if (type() == TypeFile && modified != date) {
        modified = date;
        // Allowed under the dates mutex because it touches only atomics and parent pointers.
        // getModified here would lock the same non-recursive mutex again and hang.
        resetHash();
        item = parent;
    }
    for (; item && item->modified < date; item = item->parent) {
        item->modified = date;
        item->resetHash();
    }
}

void VYNItem::setDates(const QDateTime &createdAt, const QDateTime &modifiedAt)
{
    {
        QMutexLocker dates(&datesMutex);
        created = createdAt;
        modified = modifiedAt;
    }
    resetHash();
}

void VYNItem::setModifiedExactly(const QDateTime &date)
{
    {
        QMutexLocker dates(&datesMutex);
        modified = date;
    }
    // After the change, so a hash computed from the old date cannot stay cached. The ancestors
    // keep their dates but lose their cached hashes.
    resetHash();
}

// With the clock at 14:00, an item dated 15:00 goes back to 14:00, while a parent at 14:30 stays
// and ends the walk.
void VYNItem::stampChanged()
{
    const QDateTime now = QDateTime::currentDateTime();
    {
        QMutexLocker dates(&datesMutex);
        modified = now;
        for (VYNItem *item = parent; item && item->modified < now; item = item->parent) {
            item->modified = now;
            item->resetHash();
        }
    }
    resetHash();
}

QString VYNItem::getParentPath()
{
    return parent ? parent->getPath_imp() : QLatin1String("");
}

VYNItemContainer *VYNItem::vaultContainer() const
{
    for (const VYNItem *item = this; item; item = item->parent) {
        // Only containers answer 3.
        if (item->type() == TypeVault)
            return static_cast<VYNItemContainer *>(const_cast<VYNItem *>(item));
    }
    return nullptr;
}

int VYNItem::getVault(VYNVault *&out)
{
    VYNItemContainer *container = vaultContainer();
    VYNVault *vault = container ? container->asVault() : nullptr;
    if (!vault)
        return NoVault;
    out = vault;
    return VaultFound;
}

QMutex *VYNItem::getVaultMutex() const
{
    for (const VYNItem *item = this; item; item = item->parent) {
        const int t = item->type();
        if (t == TypeVault || t == TypeRoot)
            return item->vaultMutex;
    }
    return nullptr;
}

int VYNItem::incrementOpenCount()
{
    VYNItemTryLocker locker(this, true);
    // Raised and returned under one write lock, so two openers starting from 0 get 1 and 2, not
    // the same number.
    return ++openCount;
}

int VYNItem::decrementOpenCount()
{
    VYNItemTryLocker locker(this, true);
    return --openCount;
}

// Returns nothing but false: attempt learns of a held ancestor through an exception. Each level's
// probe stays in scope while the one above is tried.
bool VYNItem::checkParentLocks(bool write, int timeoutMs)
{
    RWTryLocker own(&lock, write, timeoutMs);
    if (parent)
        parent->checkParentLocks(write, timeoutMs);
    return false;
}

// Refuses "a/b" and ".." but accepts "..a", since only the whole name is compared with the dots.
bool VYNItem::isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void VYNItem::dispose(VYNItem *item)
{
    if (!item)
        return;
    // Taken before the parent is cleared below. A container without a parent stands for itself;
    // another parentless item gives null.
    VYNItemContainer *from = item->parent ? item->parent : qobject_cast<VYNItemContainer *>(item);
    item->setParentForProbes(nullptr); // a holder that walks up from it finds no vault
    if (!QCoreApplication::instance()) {
        delete item;
        return;
    }
    // Posted first, so the holders are told before the deletion runs.
    VYNFileSystem::instance()->announceRetiring(from);
    threadRelease(item);
    // Nothing may touch the item after this call, as the application's thread can delete it at any
    // moment.
    item->deleteLater();
}

// The id counts too, so two items created separately under the same name are unequal. The date
// getters lock the dates mutex, so the caller must not hold it.
bool operator==(VYNItem &a, VYNItem &b)
{
    // The stored fields, not the getters: a container's getters would sum (and load) its subtree.
    return a.type() == b.type() && a.name == b.name && a.uuid == b.uuid && a.size.load() == b.size.load()
        && a.physicalSize.load() == b.physicalSize.load() && a.getCreated() == b.getCreated()
        && a.getModified() == b.getModified();
}

QDataStream &operator<<(QDataStream &out, VYNItem *item)
{
    // Goes through the virtual size getters, unlike writeRecord, which writes the stored sizes as
    // they are.
    out << item->getName() << item->getUuid() << item->getSize() << item->getPhysicalSize() << item->getCreated()
        << item->getModified();
    return out;
}
