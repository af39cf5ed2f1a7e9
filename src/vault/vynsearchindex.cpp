#include "vynsearchindex.h"

#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QThread>
#include <QVector>
#include <QtAlgorithms>

#include <algorithm>
#include <numeric>
#include <vector>

// One entry per item instead of one per prefix: the items under a typed text are a run of the
// name-sorted positions, and a position is the item's add order. Memory grows with the names,
// not with their squares, and the results are those of a map from every prefix.
struct VYNSearchIndex::Table
{
    struct Entry
    {
        QString key;
        VYNItem *item;
    };

    // In add order.
    QVector<Entry> entries;
    // Positions in entries, sorted by key.
    QVector<quint32> byKey;
    // One per prefix: the sum of the key lengths.
    qint64 keys = 0;

    bool append(VYNItem *item)
    {
        // Unlocked on purpose: a rebuild reads names the way the walk reads the tree.
        const QString key = item->getName().toLower();
        if (key.isEmpty())
            return false;
        entries.append(Entry { key, item });
        keys += key.size();
        return true;
    }

    void sortKeys()
    {
        byKey.resize(entries.size());
        std::iota(byKey.begin(), byKey.end(), 0u);
        std::sort(byKey.begin(), byKey.end(), [this](quint32 a, quint32 b) { return keyLess(a, b); });
        entries.squeeze();
    }

    void insert(VYNItem *item)
    {
        if (!append(item))
            return;
        const quint32 pos = quint32(entries.size() - 1);
        const auto at
            = std::upper_bound(byKey.begin(), byKey.end(), pos, [this](quint32 a, quint32 b) { return keyLess(a, b); });
        byKey.insert(at, pos);
    }

    // Equal keys keep their add order, so the array stays sorted after an insert at the top.
    bool keyLess(quint32 a, quint32 b) const
    {
        const int c = QString::compare(entries.at(a).key, entries.at(b).key);
        return c < 0 || (c == 0 && a < b);
    }

    QList<VYNItem *> find(const QString &lowered) const
    {
        const auto keyBelow = [this](quint32 pos, const QString &text) { return entries.at(pos).key < text; };
        // Cut to the text's length, sorted keys stay sorted: the run's end is found by halving too.
        const auto prefixAbove = [this](const QString &text, quint32 pos) {
            return entries.at(pos).key.leftRef(text.size()).compare(text) > 0;
        };
        const auto first = std::lower_bound(byKey.cbegin(), byKey.cend(), lowered, keyBelow);
        const auto last = std::upper_bound(first, byKey.cend(), lowered, prefixAbove);
        QList<VYNItem *> out;
        if (first == last)
            return out;
        // Back into add order without sorting the run: mark the positions, read them downwards.
        std::vector<quint64> marks((size_t(entries.size()) + 63) / 64, 0);
        for (auto it = first; it != last; ++it)
            marks[*it >> 6] |= quint64(1) << (*it & 63);
        out.reserve(int(last - first));
        for (size_t word = marks.size(); word-- > 0;) {
            for (quint64 bits = marks[word]; bits;) {
                const uint bit = 63 - qCountLeadingZeroBits(bits);
                out.append(entries.at(int(word * 64 + bit)).item);
                bits &= ~(quint64(1) << bit);
            }
        }
        return out;
    }
};

VYNSearchIndex::VYNSearchIndex()
    : index(std::make_shared<Table>())
{
    // Entries are plain pointers: items about to be deleted take the table with them until the
    // next rebuild.
    VYNFileSystem *root = VYNFileSystem::instance();
    connect(root, &VYNFileSystem::itemsRetiring, root, [this] { clear(); });
}

VYNSearchIndex::~VYNSearchIndex() = default;

VYNSearchIndex *VYNSearchIndex::instance()
{
    static VYNSearchIndex *self = new VYNSearchIndex;
    return self;
}

std::shared_ptr<const VYNSearchIndex::Table> VYNSearchIndex::current() const
{
    QMutexLocker locker(&tableMutex);
    return index;
}

void VYNSearchIndex::addItem(VYNItem *item)
{
    QMutexLocker locker(&tableMutex);
    auto table = std::make_shared<Table>(*index);
    table->insert(item);
    index = std::move(table);
}

void VYNSearchIndex::removeItem(VYNItem *item)
{
    QMutexLocker locker(&tableMutex);
    auto table = std::make_shared<Table>();
    for (const Table::Entry &entry : index->entries) {
        if (entry.item != item) {
            table->entries.append(entry);
            table->keys += entry.key.size();
        }
    }
    table->sortKeys();
    index = std::move(table);
}

QList<VYNItem *> VYNSearchIndex::find(const QString &text) const
{
    if (text.isEmpty())
        return {};
    return current()->find(text.toLower());
}

void VYNSearchIndex::clear()
{
    auto empty = std::make_shared<const Table>();
    QMutexLocker locker(&tableMutex);
    ++generation;
    index.swap(empty);
    // The old table is freed here, or by the last search still reading it.
}

void VYNSearchIndex::stop()
{
    stopFlag.store(1);
}

qint64 VYNSearchIndex::keyCount() const
{
    return current()->keys;
}

qint64 VYNSearchIndex::publish(const std::shared_ptr<const Table> &table, quint64 sinceGeneration)
{
    QMutexLocker locker(&tableMutex);
    if (generation.load() == sinceGeneration)
        index = table;
    return index->keys;
}

void VYNSearchIndex::stopRunning()
{
    stopFlag.store(1);
    QThread::currentThread()->setPriority(QThread::LowestPriority);
}

void VYNSearchIndex::truncateSearchIndex()
{
    stopRunning();
    QMutexLocker locker(&indexMutex);
    stopFlag.store(0);
    clear();
    LOG_DEBUG << "Search index cleared";
}

void VYNSearchIndex::rebuildSearchIndex()
{
    rebuildFrom(VYNFileSystem::instance());
}

void VYNSearchIndex::rebuildFrom(VYNItemContainer *root)
{
    stopRunning();
    QMutexLocker locker(&indexMutex);
    LOG_DEBUG << "Search index rebuild started";
    stopFlag.store(0);
    auto table = std::make_shared<Table>();
    quint64 since = generation.load();
    LOG_DEBUG << "Search index cleared";

    const auto addChildren = [&](VYNItemContainer *container) {
        const quint64 now = generation.load();
        if (now != since) {
            // A clear came in: what was added before it is gone, as from a shared index.
            *table = Table();
            since = now;
        }
        if (!container->isLoaded())
            return;
        VYNItemTryLocker lock(container, false);
        const int count = container->childCount_imp();
        for (int i = 0; i < count; ++i)
            table->append(container->childAt_imp(i));
    };
    const auto install = [&]() {
        table->sortKeys();
        return publish(table, since);
    };

    try {
        root->forEachContainer(addChildren, &stopFlag);
    } catch (...) {
        install();
        throw;
    }
    const qint64 keys = install();
    if (stopFlag.load())
        LOG_DEBUG << "Search index build terminated";
    else
        LOG_DEBUG << "Search index build complete. Keys:" << keys;
}
