#ifndef VYNSEARCHINDEX_H
#define VYNSEARCHINDEX_H

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class VYNItem;
class VYNItemContainer;

// The memory-only index behind the search box: finds the items whose lower-cased names begin
// with a typed text, most recently added first.
//
// A rebuild fills a table of its own and swaps it in under tableMutex, which find and clear
// hold only to copy or swap a pointer, so a search never waits for a rebuild; until the swap,
// searches see the table that was there before. A published table is never changed, only
// replaced.
//
// Entries are plain item pointers: the index empties itself on the root's notice that items are
// about to be deleted (they die on the GUI thread after their holders were told); callers use no
// result across a return to the event loop.
class VYNSearchIndex : public QObject
{
public:
    static VYNSearchIndex *instance();

    // Adds one entry per prefix of the item's lower-cased name; an empty name adds nothing.
    // Both copy the searchable table: they are for single items, rebuilds fill their own.
    void addItem(VYNItem *item);
    // Drops every entry of this item.
    void removeItem(VYNItem *item);
    QList<VYNItem *> find(const QString &text) const;
    // The same items in the item views' Name order (containers before files, then the upper-cased
    // names), equal names most recently added first in either direction.
    QVector<VYNItem *> findInNameOrder(const QString &text, Qt::SortOrder order) const;
    void clear();
    // Asks a running rebuild to end at its next check; what it added so far stays visible.
    void stop();
    bool stopRequested() const { return stopFlag.load() != 0; }

    // Ends a running rebuild, then empties the index.
    void truncateSearchIndex();
    // Rebuilds from the whole item tree below the file-system root.
    void rebuildSearchIndex();
    // The rebuild from any top container; the top itself is never indexed. An exception of a
    // container load ends it and reaches the caller, with what was added so far published.
    void rebuildFrom(VYNItemContainer *root);
    // Entries of the searchable table, prefixes counted with repetition.
    qint64 keyCount() const;

private:
    struct Table;

    VYNSearchIndex();
    ~VYNSearchIndex() override;

    std::shared_ptr<const Table> current() const;
    // Installs a rebuild's table unless a clear came after its last batch (its entries are then
    // older than the clear and are dropped); returns the entries now searchable.
    qint64 publish(const std::shared_ptr<const Table> &table, quint64 sinceGeneration);
    // Ends whatever holds indexMutex soon; the caller then waits for the mutex.
    void stopRunning();

    // The searchable table; readers copy the pointer under tableMutex and search outside it.
    std::shared_ptr<const Table> index;
    // Held by a rebuild and by a truncation for their whole run.
    QMutex indexMutex;
    std::atomic<int> stopFlag { 0 };
    // Guards the index pointer; innermost: held to copy or replace the table, nothing locked under it.
    mutable QMutex tableMutex;
    // Counts clears, so that a running rebuild forgets what it added before one.
    std::atomic<quint64> generation { 0 };
};

#endif
