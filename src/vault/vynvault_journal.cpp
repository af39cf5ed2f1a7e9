// The vault's side of its write-ahead journal: noting changes, appending them for a promise,
// folding them into the full save and replaying them at load.
#include "vynvault.h"

#include "fileutils.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <QtEndian>
#include <cerrno>

#include <sys/statvfs.h>

namespace {

const qint64 journalFoldSize = VYNJournal::FoldSize;
// Deeper than any tree the program builds: a record chain beyond it is damage.
const quint32 maxChainDepth = 4096;

VYNItem *childById(VYNItemContainer *folder, const QUuid &id)
{
    VYNItemTryLocker locker(folder, false);
    return folder->childById_imp(id);
}

// The same for an entry about to be written: a file is taken as named on disk under its
// folder's lock, so that no removal frees its data before the entry is written.
VYNItem *childByIdForEntry(VYNItemContainer *folder, const QUuid &id)
{
    VYNItemTryLocker locker(folder, false);
    VYNItem *item = folder->childById_imp(id);
    if (item && item->type() == VYNItem::TypeFile)
        static_cast<VYNFile *>(item)->noteNamedOnDisk();
    return item;
}

#ifdef KW_BENCH_JOURNAL_SWITCH
std::atomic<bool> benchEntries { true };
#endif

} // namespace

#ifdef KW_BENCH_JOURNAL_SWITCH
// Benchmark builds only: a change through the mount writes no journal entry, so that the
// entries' share of its time can be measured (bench/journal_share.sh).
void setJournalEntriesForBench(bool write)
{
    benchEntries.store(write);
}
#endif

QString VYNVault::getJournalFileName()
{
    const QString dir = getVaultDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/journal.dat");
}

void VYNVault::noteJournalChange(VYNItemContainer *parent, const QUuid &item, bool removed)
{
    // Loads, replays and unloads build or drop the tree without changing the vault.
    if (!isLoaded())
        return;
    QList<QUuid> chain;
    VYNItemContainer *at = parent;
    for (; at && at != this; at = at->getParent())
        chain.prepend(at->getUuid());
    if (at != this)
        return;
    if (removed)
        journal.noteRemoved(chain, item);
    else
        journal.noteTouched(chain, item);
}

VYNItemContainer *VYNVault::resolveChain(const QList<QUuid> &chain)
{
    VYNItemContainer *at = this;
    for (const QUuid &id : chain) {
        at = qobject_cast<VYNItemContainer *>(childById(at, id));
        if (!at)
            return nullptr;
    }
    return at;
}

QByteArray VYNVault::journalPayload(const VYNJournal::Pending &pending)
{
    const int format = getWriteFormatVersion();
    QByteArray out;
    quint32 count = 0;
    {
        VYNDataStream stream(&out, QIODevice::WriteOnly);
        stream << quint32(format) << quint32(0);
        for (const VYNJournal::Change &change : pending.removed) {
            // A reload from disk takes children out and gives them back: those are not removed.
            VYNItemContainer *at = resolveChain(change.chain);
            if (at && childById(at, change.item))
                continue;
            stream << quint8(VYNJournal::OpRemove) << quint32(change.chain.size());
            for (const QUuid &id : change.chain)
                stream << id;
            stream << change.item;
            ++count;
        }
        for (auto it = pending.touched.cbegin(); it != pending.touched.cend(); ++it) {
            VYNItemContainer *at = resolveChain(it.value());
            VYNItem *item = at ? childByIdForEntry(at, it.key()) : nullptr;
            if (!item)
                continue; // removed or moved on since: that change has its own note
            QList<VYNItem *> line;
            for (VYNItem *x = item; x && x != this; x = x->getParent())
                line.prepend(x);
            stream << quint8(VYNJournal::OpUpsert) << quint32(line.size());
            // The plain record: a folder's own form would save its index.
            for (VYNItem *x : qAsConst(line))
                x->VYNItem::serialize_imp(stream, format);
            ++count;
        }
    }
    qToBigEndian(count, out.data() + 4);
    return out;
}

bool VYNVault::appendBesideTheSave(int &result)
{
    // Built and written under the journal's mutex: entries go to disk in the order they were built.
    QMutexLocker entries(&journal.mutex());
    if (!journalOpenBeside || !journal.isStarted())
        return false;
    VYNItemTryLocker locker(this, false);
    const VYNJournal::Pending pending = journal.takePending();
    const QByteArray payload = journalPayload(pending);
    if (!journal.canTake(payload.size()) || !journal.append(payload, cipherId, key, false)) {
        // Taken by the save's end or the next promise, which can save in full.
        journal.restorePending(pending);
        return false;
    }
    journal.noteWritten(pending, payload.size());
    result = VYNException::NoError;
    return true;
}

void VYNVault::openJournalBeside(bool open)
{
    QMutexLocker entries(&journal.mutex());
    journalOpenBeside = open;
}

int VYNVault::commitJournal(bool sync)
{
#ifdef KW_BENCH_JOURNAL_SWITCH
    if (!sync && !benchEntries.load())
        return VYNException::NoError;
#endif
    // A change's entry never waits for a running save: it goes beside it, into the journal on
    // disk, and the save carries it over to the journal it begins. A promise to the disk waits.
    if (sync) {
        saveMutex.lock();
    } else {
        for (int result = 0, wait = 0; !saveMutex.tryLock(wait); wait = 5) {
            if (appendBesideTheSave(result))
                return result;
        }
    }
    // Held from here on, and let go at every return.
    const auto releaseSave = qScopeGuard([this] { saveMutex.unlock(); });
    // A promise also covers what earlier changes wrote without a sync.
    if (!journal.hasPending())
        return !sync || journal.syncWritten() ? VYNException::NoError : save();
    if (const int refused = writeGuard())
        return refused == EIO ? VYNException::VaultNotFound : VYNException::WriteProtected;
    const QString indexPath = getIndexFileName();
    journal.setPath(getJournalFileName());
    // Its lock was just found at its name: the state tells the rest.
    journal.setSoleWriter(writeAccess() == VaultWriteLock::Held);
    int saved = -1; // no full save tried yet
    // A change's own entry folds the journal only once it would pass what a load reads (canTake
    // below): the autosave folds it meanwhile, so a burst of changes never waits for a full save.
    if (!journal.isStarted() || (sync && journal.size() > journalFoldSize)) {
        // Never saved, a journal set aside or grown large: a full save keeps this promise. A
        // journal that could not take an entry still holds the ones before: never begun anew
        // over them.
        const QByteArray identity
            = journal.isStarted() || journal.isStalled() ? QByteArray() : VYNJournal::indexIdentity(indexPath);
        if (identity.isEmpty() || !journal.start(getUuid(), identity, cipherId, key)) {
            saved = save();
            // A save that could not write every folder left "index.dat" as it was, and the
            // journal that follows it takes the promise.
            if (saved == VYNException::NoError || !journal.isStarted() || !journal.hasPending())
                return saved;
        }
    }
    // The journal's mutex before the item lock, as everywhere.
    QMutexLocker entries(&journal.mutex());
    VYNItemTryLocker locker(this, false);
    const VYNJournal::Pending pending = journal.takePending();
    const QByteArray payload = journalPayload(pending);
    if (!journal.canTake(payload.size())) {
        // A load reads no larger journal: this promise is refused rather than lost at the next
        // load, and the failed save has told the user that the vault cannot be saved.
        journal.restorePending(pending);
        locker.unlock();
        entries.unlock();
        if (saved < 0)
            saved = save();
        if (saved != VYNException::NoError)
            LOG_ERROR << "journal: full, and the vault cannot be saved; the promise is refused" << saved;
        return saved;
    }
    if (!journal.append(payload, cipherId, key, sync)) {
        journal.restorePending(pending);
        locker.unlock();
        entries.unlock();
        return save();
    }
    journal.noteWritten(pending, payload.size());
    return VYNException::NoError;
}

int VYNVault::readyJournal()
{
#ifdef KW_BENCH_JOURNAL_SWITCH
    if (!benchEntries.load())
        return VYNException::NoError;
#endif
    // The most one change's entry takes: a record line and the removals beside it.
    const qint64 entryRoom = 64 * 1024;
    for (int wait = 0; !saveMutex.tryLock(wait); wait = 5) {
        // A save runs: the entry goes beside it.
        QMutexLocker entries(&journal.mutex());
        if (journalOpenBeside && journal.isStarted() && journal.reserve(entryRoom))
            return VYNException::NoError;
    }
    const auto releaseSave = qScopeGuard([this] { saveMutex.unlock(); });
    if (isWrittenElsewhere())
        return VYNException::WriteProtected;
    if (driveRefusal() != 0)
        return VYNException::VaultNotFound;
    journal.setPath(getJournalFileName());
    journal.setSoleWriter(writeAccess() == VaultWriteLock::Held);
    const auto begin = [this] {
        const QByteArray identity = journal.isStalled() ? QByteArray() : VYNJournal::indexIdentity(getIndexFileName());
        return !identity.isEmpty() && journal.start(getUuid(), identity, cipherId, key);
    };
    if ((journal.isStarted() || begin()) && journal.reserve(entryRoom))
        return VYNException::NoError;
    // The change's entry would fall back to a full save: it must be possible now, before the
    // change is made.
    return save();
}

int VYNVault::journalFailure(int code)
{
    if (code == VYNException::NoError || code == VYNException::DiskFull)
        return code;
    // Asked of the drive itself: the room's own figure may be a second old, or not kept.
    struct statvfs st;
    const bool full = ::statvfs(QFile::encodeName(getVaultDir()).constData(), &st) == 0
        && qint64(st.f_bavail) * qint64(st.f_frsize) < VaultRoom::JournalRoom;
    return full ? VYNException::DiskFull : code;
}

void VYNVault::takeOtherProgramsEntries()
{
    // The journal's mutex only for its own calls: the tree's write lock is waited for without it.
    journal.setOwner(getUuid());
    QList<QByteArray> others;
    if (!journal.followDisk(cipherId, key, &others) || others.isEmpty())
        return;
    // Promised by another program and in no index yet: this save holds them, so the journal it
    // begins anew drops nothing.
    JournalReplay replay;
    try {
        VYNItemTryLocker locker(this, true);
        for (const QByteArray &payload : qAsConst(others))
            applyJournalPayload(payload, replay);
        // Another program's growth may be running now.
        settleGrowths(false);
        finishJournalReplay(replay);
    } catch (const VYNException &e) {
        LOG_ERROR << "journal: another program's entries could not be taken in now:" << e.what();
        // Cut between a move's removal and its upsert: the data of what it removed may still be
        // named by the entries not taken, which are taken again later.
        replay.removedStored.clear();
        finishJournalReplay(replay);
        return;
    }
    journal.takeAllAsKnown();
    saveNeeded.store(true);
    LOG_INFO << "journal: took" << others.size() << "entries of another program into the save";
}

bool VYNVault::journalBeforeIndexReplace(const QString &tmpPath)
{
    // Told to the old journal before the new index takes its place: a crash between the two
    // renames then leaves a journal that says its entries are in the index on disk.
    QMutexLocker entries(&journal.mutex());
    // What the entries since the records were copied changed, which the new index lacks.
    const VYNJournal::Pending since = journal.carried();
    if (!journal.isStarted() || journal.sequence() == 0)
        return since.isEmpty();
    QByteArray out;
    {
        VYNDataStream stream(&out, QIODevice::WriteOnly);
        stream << quint32(getWriteFormatVersion()) << quint32(1) << quint8(VYNJournal::OpFolded)
               << VYNJournal::indexIdentity(tmpPath);
    }
    if (!journal.append(out, cipherId, key, since.isEmpty())) {
        LOG_WARNING << "journal: the fold could not be noted";
        return since.isEmpty();
    }
    if (since.isEmpty())
        return true;
    // After the note, what a load replays over the new index: those changes as they stand now.
    try {
        VYNItemTryLocker locker(this, false);
        const QByteArray payload = journalPayload(since);
        if (payload.size() + 8 <= VYNJournal::MaxEntryBody && journal.append(payload, cipherId, key))
            return true;
    } catch (const VYNException &e) {
        LOG_ERROR << "journal: the changes made during the save could not be read:" << e.what();
    }
    LOG_ERROR << "journal: the changes made during the save could not be written after its note";
    return false;
}

void VYNVault::journalAfterSave(const QString &indexPath)
{
    // Held to the new journal's start: no entry lands in the old file in between.
    QMutexLocker entries(&journal.mutex());
    const auto endCarry = qScopeGuard([this] { journal.endCarry(); });
    if (!journal.isStarted() && !journal.isStalled())
        return; // started by the next promise
    const VYNJournal::Pending since = journal.carried();
    QByteArray first;
    try {
        VYNItemTryLocker locker(this, false);
        first = since.isEmpty() ? QByteArray() : journalPayload(since);
    } catch (const VYNException &e) {
        LOG_ERROR << "journal: the changes made during the save could not be read:" << e.what();
    }
    const QByteArray identity = VYNJournal::indexIdentity(indexPath);
    if (!since.isEmpty() && first.isEmpty()) {
        // The old journal, after the save's note, still holds them for a load: kept until a full save.
        journal.stall();
    } else if (identity.isEmpty() || !journal.start(getUuid(), identity, cipherId, key, first)) {
        LOG_ERROR << "journal: could not be emptied after the save" << journal.path();
        if (!since.isEmpty())
            journal.stall();
    }
    if (journal.isStalled() && !journal.isStarted())
        saveNeeded.store(true);
}

namespace {

bool foldedInto(const QByteArray &payload, const QByteArray &identity)
{
    VYNDataStream in(payload);
    quint32 format = 0, count = 0;
    quint8 kind = 0;
    QByteArray named;
    in >> format >> count >> kind >> named;
    return in.status() == QDataStream::Ok && count == 1 && kind == VYNJournal::OpFolded && named == identity;
}

} // namespace

void VYNVault::replayJournal(const QString &indexPath)
{
    journal.forget();
    journal.setPath(getJournalFileName());
    if (journal.path().isEmpty())
        return;
    const QByteArray identity = VYNJournal::indexIdentity(indexPath);
    const VYNJournal::ReadResult found = VYNJournal::readFile(journal.path(), getUuid(), identity, cipherId, key);
    if (found.status == VYNJournal::Missing)
        return;
    if (found.status == VYNJournal::Unreadable) {
        LOG_ERROR << "journal: cannot be read" << journal.path() << found.reason;
        return;
    }
    // The entries after a save's note naming the index on disk were written while that save
    // ran: they are replayed over it. Nothing after the note: all of it is in the index.
    int fold = found.status == VYNJournal::OtherSave ? found.payloads.size() - 1 : -1;
    while (fold >= 0 && !foldedInto(found.payloads.at(fold), identity))
        --fold;
    if (found.status == VYNJournal::OtherSave && (found.payloads.isEmpty() || fold == found.payloads.size() - 1)) {
        LOG_INFO << "journal: already in the index, removed" << journal.path();
        QFile::remove(journal.path());
        return;
    }
    if (fold >= 0) {
        const QList<QByteArray> after = found.payloads.mid(fold + 1);
        replayEntries(after);
        saveNeeded.store(true); // the next full save folds them
        LOG_INFO << "journal: replayed" << after.size() << "entries made during the last save";
        // Promised until that save: a journal that follows this index holds them again.
        if (!journal.startOver(getUuid(), identity, cipherId, key, after)) {
            const QString aside = journal.setAside();
            LOG_ERROR << "journal: the entries made during the last save could not be written again, kept as"
                      << (aside.isEmpty() ? journal.path() : aside);
        }
        return;
    }
    const bool damagedEntry = found.status == VYNJournal::DamagedEntry;
    if (found.status != VYNJournal::Usable && !damagedEntry) {
        const QString aside = journal.setAside();
        LOG_ERROR << "journal: nothing of it applied," << found.reason << "- kept as"
                  << (aside.isEmpty() ? journal.path() : aside);
        return;
    }
    if (found.tornTail)
        LOG_WARNING << "journal: a last entry cut short was ignored" << journal.path();
    replayEntries(found.payloads);
    if (damagedEntry) {
        keepJournalPrefix(found, indexPath, identity);
        return;
    }
    journal.resume(found, getUuid());
    if (!found.payloads.isEmpty()) {
        LOG_INFO << "journal: replayed" << found.payloads.size() << "entries";
        saveNeeded.store(true); // the next full save folds them
    }
}

void VYNVault::replayEntries(const QList<QByteArray> &payloads)
{
    JournalReplay replay;
    for (const QByteArray &payload : payloads)
        applyJournalPayload(payload, replay);
    settleGrowths(holdsWriteLock());
    finishJournalReplay(replay);
}

void VYNVault::keepJournalPrefix(
    const VYNJournal::ReadResult &found, const QString &indexPath, const QByteArray &identity)
{
    const QString aside = journal.setAside();
    LOG_ERROR << "journal: damaged," << found.reason << "- the" << found.payloads.size()
              << "whole entries before it applied, kept as" << (aside.isEmpty() ? journal.path() : aside);
    {
        QMutexLocker locker(&damageMutex);
        // The changes since the last full save are in the journal; those past the damage are lost.
        journalLoss = QFileInfo(indexPath).lastModified();
        journalLossTold = false;
    }
    saveNeeded.store(true); // the next full save folds what was applied
    if (aside.isEmpty())
        return; // never written over: the next promise saves in full
    // The applied entries stay promised until that save: a fresh journal holds them again.
    bool kept = journal.start(getUuid(), identity, cipherId, key);
    for (int i = 0; kept && i < found.payloads.size(); ++i)
        kept = journal.append(found.payloads.at(i), cipherId, key);
    if (!kept) {
        LOG_ERROR << "journal: the applied entries could not be written again" << journal.path();
        journal.forget();
    }
}

void VYNVault::settleGrowths(bool takeBack)
{
    const auto marks = growthMarks;
    growthMarks.clear();
    for (const auto &mark : marks) {
        auto *stored = mark.first ? qobject_cast<VYNFile *>(childById(mark.first, mark.second)) : nullptr;
        if (!stored || !stored->hasGrowthMark())
            continue;
        const qint64 onDisk = FileUtils::fileSizeOrZero(stored->getFullPhysicalFileName_imp());
        if (takeBack ? stored->settleGrowth(onDisk) : stored->followStoredSize(onDisk))
            mark.first->setSaveNeeded();
    }
}

QDateTime VYNVault::getJournalLoss() const
{
    QMutexLocker locker(&damageMutex);
    return journalLoss;
}

QDateTime VYNVault::takeJournalLossNotice()
{
    QMutexLocker locker(&damageMutex);
    if (journalLossTold)
        return QDateTime();
    journalLossTold = true;
    return journalLoss;
}

void VYNVault::keepBesideTheName(VYNItemContainer *at, VYNItem *record)
{
    // Two programs each gave a file of this name data of its own: the later entry keeps the
    // name, the earlier version stays beside it, so neither program's write is lost.
    const QString name = record->getName();
    VYNItem *holder = nullptr;
    for (int i = 0; i < at->childCount_imp() && !holder; ++i) {
        VYNItem *child = at->childAt_imp(i);
        if (child != record && child->type() == TypeFile && child->getName() == name)
            holder = child;
    }
    if (!holder)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    QString beside = FileUtils::conflictCopyName(name, now);
    for (int n = 2; at->contains_imp(beside); ++n)
        beside = FileUtils::conflictCopyName(name, now, n);
    LOG_WARNING << "journal: two programs wrote" << name << "- the earlier version kept as" << beside;
    holder->setName_imp(beside);
    noteConflicts({ tr("%1 was written by two programs: the later version keeps the name, the earlier one is kept "
                       "beside it as %2.")
                        .arg(name, beside) });
    at->setSaveNeeded();
}

VYNItemContainer *VYNVault::resolveReplayChain(const QList<QUuid> &chain, const JournalReplay &replay)
{
    VYNItemContainer *at = this;
    for (const QUuid &id : chain) {
        VYNItem *next = childById(at, id);
        // A folder moved: its removal came first, the upsert that puts it back may follow.
        if (!next)
            next = replay.held.value(id);
        at = qobject_cast<VYNItemContainer *>(next);
        if (!at)
            return nullptr;
    }
    return at;
}

void VYNVault::finishJournalReplay(JournalReplay &replay)
{
    for (const QUuid &id : qAsConst(replay.heldOrder)) {
        if (VYNItem *item = replay.held.take(id))
            freeDetached_imp(item);
    }
    replay.heldOrder.clear();
    // Data of an item the journal removed for good goes once the fold has saved the index.
    for (const auto &removed : qAsConst(replay.removedStored)) {
        if (!replay.upserted.contains(removed.first))
            queueStoredDeletion(removed.second, nullptr);
    }
    replay.removedStored.clear();
}

namespace {

// The folder at, or one above it, is the item with this id: put below it, a folder would hold
// itself, and a walk of the indexes would never end.
bool isAtOrAbove(VYNItemContainer *at, const QUuid &id, VYNItem *object = nullptr)
{
    for (VYNItem *x = at; x; x = x->getParent()) {
        if (x->getUuid() == id || x == object)
            return true;
        if (x->isVault())
            break;
    }
    return false;
}

} // namespace

void VYNVault::applyJournalPayload(const QByteArray &payload, JournalReplay &replay)
{
    VYNDataStream in(payload);
    quint32 format = 0, count = 0;
    in >> format >> count;
    // The files this entry takes whole, checked for their names once all of it is in.
    QList<QPair<VYNItemContainer *, QUuid>> files;
    for (quint32 op = 0; op < count && in.status() == QDataStream::Ok; ++op) {
        quint8 kind = 0;
        quint32 depth = 0;
        in >> kind;
        if (kind == VYNJournal::OpFolded) {
            QByteArray named;
            in >> named;
            continue;
        }
        in >> depth;
        if (depth > maxChainDepth || (kind == VYNJournal::OpUpsert && depth == 0)
            || (kind != VYNJournal::OpUpsert && kind != VYNJournal::OpRemove))
            break;
        if (kind == VYNJournal::OpRemove) {
            QList<QUuid> chain;
            for (quint32 i = 0; i < depth; ++i) {
                QUuid id;
                in >> id;
                chain.append(id);
            }
            QUuid id;
            in >> id;
            VYNItemContainer *at = in.status() == QDataStream::Ok ? resolveReplayChain(chain, replay) : nullptr;
            VYNItem *item = at ? childById(at, id) : nullptr;
            if (!item)
                continue;
            // Only an upsert after its last removal keeps an item: one made and removed within
            // the journal is gone for good.
            replay.upserted.remove(id);
            if (auto *folder = qobject_cast<VYNItemContainer *>(item))
                replay.removedStored.append({ id, getIndexFilePhysicalName(folder, false) });
            else if (auto *stored = qobject_cast<VYNFile *>(item))
                replay.removedStored.append({ id, stored->getFullPhysicalFileName_imp() });
            // Held, not freed: the other half of a move puts this very object back.
            at->removeChildItem_imp(item);
            if (VYNItem *before = replay.held.value(id))
                freeDetached_imp(before);
            else
                replay.heldOrder.append(id);
            replay.held.insert(id, item);
            continue;
        }
        VYNItemContainer *at = this;
        for (quint32 level = 0; level < depth; ++level) {
            VYNItem *record = readRecord(in, int(format), at ? at : this);
            if (!record) {
                in.setStatus(QDataStream::ReadCorruptData);
                break;
            }
            const QUuid id = record->getUuid();
            replay.upserted.insert(id);
            VYNItem *current = at ? childById(at, id) : nullptr;
            VYNItem *held = current ? nullptr : replay.held.value(id);
            // A damaged folder takes nothing in; its stored files wait for the repair. Nor does
            // a folder take itself in, or one above it.
            if (!at || at->isIndexDamaged() || (current && current->type() != record->type())
                || (!current && isAtOrAbove(at, id, held))) {
                if (at && !at->isIndexDamaged() && !current)
                    LOG_ERROR << "journal: a change puts a folder into itself, skipped" << record->getName();
                discardUnattached(record);
                at = nullptr;
                continue;
            }
            if (!current && held && held->type() == TypeFolder && record->type() == TypeFolder) {
                // The folder moved here, with everything the entries before changed in it.
                replay.held.remove(id);
                at->addItem_imp(held);
                current = held;
            }
            if (current && current->type() == TypeFolder) {
                if (current->getName() != record->getName())
                    current->setName_imp(record->getName());
                current->setCreated(record->getCreated());
                current->setModifiedExactly(record->getModified());
                discardUnattached(record);
            } else {
                // A file's record is taken whole; no handle is open during a load.
                if (current)
                    at->freeChild(current);
                if (VYNItem *moved = replay.held.take(id))
                    freeDetached_imp(moved);
                at->addItem_imp(record);
                if (record->type() == TypeFile)
                    files.append({ at, id });
                auto *folder = qobject_cast<VYNItemContainer *>(record);
                // A folder born after the last full save has no index yet: it is complete as it stands.
                if (folder && !QFileInfo::exists(getIndexFilePhysicalName(folder, false)))
                    folder->setLoaded(true);
                current = record;
            }
            at = qobject_cast<VYNItemContainer *>(current);
        }
    }
    if (in.status() != QDataStream::Ok)
        LOG_ERROR << "journal: a damaged change inside a whole entry, the rest of that entry skipped";
    // An entry names its files as one program saw them at one moment. Another item under one of
    // those names holds another program's write, as does a known file whose newer folder index
    // already put a version beside (a load between that program's folder and "index.dat"
    // writes): that one goes beside.
    for (const auto &file : qAsConst(files)) {
        VYNItem *record = childById(file.first, file.second);
        if (!record)
            continue;
        keepBesideTheName(file.first, record);
        // Written through the mount after this entry and not saved since: its stored data tells
        // the size that was answered.
        auto *stored = static_cast<VYNFile *>(record);
        if (stored->hasGrowthMark()) {
            growthMarks.append({ file.first, file.second });
            continue;
        }
        if (stored->followStoredSize(FileUtils::fileSizeOrZero(stored->getFullPhysicalFileName_imp())))
            file.first->setSaveNeeded();
    }
}
