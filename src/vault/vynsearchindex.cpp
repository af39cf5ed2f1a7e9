#include "vynsearchindex.h"

#include "itemnameorder.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QThread>
#include <QVector>
#include <QtAlgorithms>

#include <algorithm>
#include <numeric>
#include <utility>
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
    // The positions of a run of byKey.
    using Run = std::pair<QVector<quint32>::const_iterator, QVector<quint32>::const_iterator>;

    // In add order.
    QVector<Entry> entries;
    // Positions in entries, sorted by key.
    QVector<quint32> byKey;
    // Positions in entries in the item views' Name order, equal names newest first, so that a key
    // press reads its results in the order shown instead of sorting them; and per position the
    // rank of its name among the distinct ones.
    QVector<quint32> byName;
    QVector<quint32> nameRank;
    // The items of byName, place for place: the many-results read goes through them in order.
    QVector<VYNItem *> itemsByName;
    // While a table is filled: each entry's Name key, made when its name is read.
    std::vector<ItemNameKey> nameKeys;
    // One per prefix: the sum of the key lengths.
    qint64 keys = 0;

    bool append(VYNItem *item)
    {
        // Unlocked on purpose: a rebuild reads names the way the walk reads the tree.
        const QString key = item->getName().toLower();
        if (key.isEmpty())
            return false;
        entries.append(Entry { key, item });
        nameKeys.push_back(itemNameKey(item));
        keys += key.size();
        return true;
    }

    void sortKeys()
    {
        byKey.resize(entries.size());
        std::iota(byKey.begin(), byKey.end(), 0u);
        std::sort(byKey.begin(), byKey.end(), [this](quint32 a, quint32 b) { return keyLess(a, b); });
        sortNames();
        entries.squeeze();
    }

    void sortNames()
    {
        byName.resize(entries.size());
        std::iota(byName.begin(), byName.end(), 0u);
        std::sort(byName.begin(), byName.end(), [this](quint32 a, quint32 b) {
            const int c = nameKeyCompare(nameKeys[a], nameKeys[b]);
            return c < 0 || (c == 0 && a > b);
        });
        nameRank.resize(entries.size());
        itemsByName.resize(entries.size());
        quint32 rank = 0;
        for (int i = 0; i < byName.size(); ++i) {
            if (i > 0 && nameKeyCompare(nameKeys[byName.at(i - 1)], nameKeys[byName.at(i)]) != 0)
                ++rank;
            nameRank[int(byName.at(i))] = rank;
            itemsByName[i] = entries.at(int(byName.at(i))).item;
        }
        std::vector<ItemNameKey>().swap(nameKeys);
    }

    // Single items come from the GUI thread, where every indexed item is alive: the Name keys of
    // the others are made again.
    void nameKeysFromItems()
    {
        nameKeys.clear();
        nameKeys.reserve(size_t(entries.size()));
        for (const Entry &entry : qAsConst(entries))
            nameKeys.push_back(itemNameKey(entry.item));
    }

    void insert(VYNItem *item)
    {
        if (!append(item))
            return;
        const quint32 pos = quint32(entries.size() - 1);
        const auto at
            = std::upper_bound(byKey.begin(), byKey.end(), pos, [this](quint32 a, quint32 b) { return keyLess(a, b); });
        byKey.insert(at, pos);
        nameKeysFromItems();
        sortNames();
    }

    // Equal keys keep their add order, so the array stays sorted after an insert at the top.
    bool keyLess(quint32 a, quint32 b) const
    {
        const int c = QString::compare(entries.at(a).key, entries.at(b).key);
        return c < 0 || (c == 0 && a > b);
    }

    Run run(const QString &lowered) const
    {
        const auto keyBelow = [this](quint32 pos, const QString &text) { return entries.at(pos).key < text; };
        // Cut to the text's length, sorted keys stay sorted: the run's end is found by halving too.
        const auto prefixAbove = [this](const QString &text, quint32 pos) {
            return entries.at(pos).key.leftRef(text.size()).compare(text) > 0;
        };
        const auto first = std::lower_bound(byKey.cbegin(), byKey.cend(), lowered, keyBelow);
        return { first, std::upper_bound(first, byKey.cend(), lowered, prefixAbove) };
    }

    // One bit per position, set for those of the run.
    std::vector<quint64> marks(const Run &found) const
    {
        std::vector<quint64> bits((size_t(entries.size()) + 63) / 64, 0);
        for (auto it = found.first; it != found.second; ++it)
            bits[*it >> 6] |= quint64(1) << (*it & 63);
        return bits;
    }

    static bool marked(const std::vector<quint64> &bits, quint32 pos) { return (bits[pos >> 6] >> (pos & 63)) & 1; }

    QList<VYNItem *> find(const QString &lowered) const
    {
        const Run found = run(lowered);
        QList<VYNItem *> out;
        if (found.first == found.second)
            return out;
        // Back into add order without sorting the run: mark the positions, read them downwards.
        const std::vector<quint64> bits = marks(found);
        out.reserve(int(found.second - found.first));
        for (size_t word = bits.size(); word-- > 0;) {
            for (quint64 word64 = bits[word]; word64;) {
                const uint bit = 63 - qCountLeadingZeroBits(word64);
                out.append(entries.at(int(word * 64 + bit)).item);
                word64 &= ~(quint64(1) << bit);
            }
        }
        return out;
    }

    QVector<VYNItem *> findInNameOrder(const QString &lowered, Qt::SortOrder order) const
    {
        const Run found = run(lowered);
        QVector<VYNItem *> out;
        const int count = int(found.second - found.first);
        if (count == 0)
            return out;
        out.reserve(count);
        const bool down = order == Qt::DescendingOrder;
        // Equal names stay newest first in either order, as a stable sort of the found order
        // leaves them.
        if (qint64(count) * 8 < entries.size()) {
            // Few: sorted by rank, then newest first, in one number each.
            std::vector<quint64> ordered;
            ordered.reserve(size_t(count));
            for (auto it = found.first; it != found.second; ++it) {
                const quint32 rank = nameRank.at(int(*it));
                ordered.push_back((quint64(down ? ~rank : rank) << 32) | quint64(~*it));
            }
            std::sort(ordered.begin(), ordered.end());
            for (quint64 key : ordered)
                out.append(entries.at(int(~quint32(key))).item);
            return out;
        }
        // Many: the whole Name order read once, keeping the marked.
        const std::vector<quint64> bits = marks(found);
        const int total = byName.size();
        out.resize(count);
        VYNItem **to = out.data();
        if (!down) {
            for (int i = 0; i < total; ++i) {
                if (marked(bits, byName.at(i)))
                    *to++ = itemsByName.at(i);
            }
            return out;
        }
        // Names from the last; within a name, from its first place.
        for (int end = total; end > 0;) {
            const quint32 rank = nameRank.at(int(byName.at(end - 1)));
            int start = end - 1;
            while (start > 0 && nameRank.at(int(byName.at(start - 1))) == rank)
                --start;
            for (int i = start; i < end; ++i) {
                if (marked(bits, byName.at(i)))
                    *to++ = itemsByName.at(i);
            }
            end = start;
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
    table->nameKeysFromItems();
    table->sortKeys();
    index = std::move(table);
}

QList<VYNItem *> VYNSearchIndex::find(const QString &text) const
{
    if (text.isEmpty())
        return {};
    return current()->find(text.toLower());
}

QVector<VYNItem *> VYNSearchIndex::findInNameOrder(const QString &text, Qt::SortOrder order) const
{
    if (text.isEmpty())
        return {};
    return current()->findInNameOrder(text.toLower(), order);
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
