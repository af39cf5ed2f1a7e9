/*
 * Builds the folder tree lazily for Qt's views and keeps it in step with the file system. A view's
 * rowCount() or index() goes through containerOf() to rowsOf(), which reads a container's folders
 * with folderRows() and records them in nodes with place(); parent() then answers from those
 * records. refreshRows() reads the listed containers again and reports the differences, while
 * reset() drops all records. When items retire, refreshRows() is tried first and reset() is the
 * fallback. Changes to the shown rows must be stored in nodes before the closing signal, since the
 * views ask again as soon as it is sent.
 */
#include "vynfilesystemtreemodel.h"

#include "assertionreport.h"
#include "iconcache.h"
#include "itemrows.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QIcon>
#include <QSet>

#include <algorithm>

// Turns null by itself when the model is deleted, so the next instance() call builds a new one.
QPointer<VYNFileSystemTreeModel> VYNFileSystemTreeModel::self;

namespace {

VYNItemContainer *asContainer(VYNItem *item)
{
    return qobject_cast<VYNItemContainer *>(item);
}

struct NamedRow
{
    QString key;
    VYNItemContainer *item;
};

} // namespace

VYNFileSystemTreeModel::VYNFileSystemTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , root(VYNFileSystem::instance())
{
    setObjectName(QStringLiteral("VYNFileSystemTreeModel"));
    IconCache::instance(); // the pictures
    connect(VYNFileSystem::instance(), &VYNFileSystem::itemsRetiring, this, [this] { onItemsRetiring(); });
}

VYNFileSystemTreeModel::~VYNFileSystemTreeModel() = default;

VYNFileSystemTreeModel *VYNFileSystemTreeModel::instance(QObject *parent)
{
    if (!self) {
        self = new VYNFileSystemTreeModel(parent);
        self->reset(VYNFileSystem::instance());
    }
    return self;
}

void VYNFileSystemTreeModel::reset(VYNItemContainer *)
{
    beginResetModel();
    root = VYNFileSystem::instance();
    // The records go inside the reset; outside it a view could still use an index whose node is
    // gone.
    dropRows();
    endResetModel();
}

void VYNFileSystemTreeModel::dropRows()
{
    nodes.clear();
    vaultFiles.clear();
}

void VYNFileSystemTreeModel::setView(QAbstractItemView *itemView)
{
    view = itemView;
}

VYNItem *VYNFileSystemTreeModel::itemFromIndex(const QModelIndex &index)
{
    return VYNFileSystemModel::itemFromIndex(index);
}

void VYNFileSystemTreeModel::onItemsRetiring()
{
    // Only a container handed out in an index matters; a file going leaves the tree as it is.
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        // A stored parent that differs from the live one means the container was taken out or
        // moved. The root is nobody's row, so its node is not placed and is passed over.
        if (it.value().placed && it.key()->getParent() != it.value().parent) {
            // Told before the deletion runs: the rows that go are still live items here.
            refreshRows();
            // refreshRows() can add and erase nodes, so the iterator must not be used any more.
            break;
        }
    }
    // What the walk could not reach (a folder whose parent left as well) goes with a reset.
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        if (it.value().placed && it.key()->getParent() != it.value().parent) {
            reset(root);
            return;
        }
    }
}

bool VYNFileSystemTreeModel::folderRows(VYNItemContainer *container, Rows &out)
{
    out.clear();
    QVector<VYNItem *> children;
    if (!ItemRows::takeChildren(container, children))
        return false;
    std::vector<NamedRow> named;
    named.reserve(size_t(children.size()));
    for (VYNItem *child : qAsConst(children)) {
        if (child->type() == VYNItem::TypeFile)
            continue;
        if (VYNItemContainer *folder = asContainer(child))
            named.push_back({ child->getName().toLower(), folder });
    }
    // Stable, so that folders with equal keys stay in child order and the loop below can pick the
    // later one: Docs, docs, Alpha sort to Alpha, Docs, docs and leave Alpha, docs.
    std::stable_sort(named.begin(), named.end(), [](const NamedRow &a, const NamedRow &b) { return a.key < b.key; });
    out.reserve(int(named.size()));
    for (size_t i = 0; i < named.size(); ++i) {
        // Names equal but for case share a key: the later child wins, as in a map.
        if (i + 1 < named.size() && named[i + 1].key == named[i].key)
            continue;
        out.append(named[i].item);
    }
    return true;
}

void VYNFileSystemTreeModel::place(VYNItemContainer *container, const Rows &rows) const
{
    if (!rows.isEmpty())
        nodes.reserve(nodes.size() + rows.size()); // a smaller reserve would rehash again
    for (int row = 0; row < rows.size(); ++row) {
        // An existing node is reused, so a folder that only changes its row keeps the rows already
        // read below it.
        Node &child = nodes[rows.at(row)];
        child.parent = container;
        child.row = row;
        child.placed = true;
    }
    // Looked up again rather than held across the inserts above.
    Node &listed = nodes[container];
    listed.rows = rows;
    listed.listed = true;
}

const VYNFileSystemTreeModel::Rows &VYNFileSystemTreeModel::rowsOf(VYNItemContainer *container) const
{
    // Makes an unlisted node on first use; the listed flag tells a container that was read and
    // found empty from one not read yet.
    Node &node = nodes[container];
    if (node.listed)
        return node.rows;
    Rows built;
    if (!folderRows(container, built))
        return node.rows; // empty; read again next time
    place(container, built);
    return nodes[container].rows;
}

void VYNFileSystemTreeModel::forget(VYNItemContainer *container)
{
    const auto found = nodes.find(container);
    if (found == nodes.end())
        return;
    // Copied first, as the erase below destroys the node that holds the list the recursion needs.
    const Rows rows = found.value().rows;
    nodes.erase(found);
    vaultFiles.remove(container);
    for (VYNItemContainer *child : rows)
        forget(child);
}

void VYNFileSystemTreeModel::refreshRows()
{
    if (root)
        refreshNode(root, QModelIndex());
}

void VYNFileSystemTreeModel::refreshNode(VYNItemContainer *container, const QModelIndex &index)
{
    const auto found = nodes.constFind(container);
    if (found == nodes.cend() || !found.value().listed)
        return; // never read: the views ask when they need it
    Rows fresh;
    if (!folderRows(container, fresh))
        return;
    // A copy to work on: the place() and forget() calls below change nodes, so found must not be
    // used after this.
    Rows current = found.value().rows;
    if (current != fresh) {
        const QSet<VYNItemContainer *> freshSet(fresh.cbegin(), fresh.cend());
        // Goes from the end so that the row numbers still to check stay right: with a, b, c, d
        // shown and b and d gone, row 3 goes first and row 1 is still b.
        for (int row = current.size() - 1; row >= 0; --row) {
            if (freshSet.contains(current.at(row)))
                continue;
            beginRemoveRows(index, row, row);
            VYNItemContainer *gone = current.at(row);
            current.remove(row);
            forget(gone);
            // Renumbers the rows that moved up before endRemoveRows() lets the views ask again.
            place(container, current);
            endRemoveRows();
        }
        QSet<VYNItemContainer *> kept(current.cbegin(), current.cend());
        for (int row = 0; row < fresh.size(); ++row) {
            if (kept.contains(fresh.at(row)))
                continue;
            // Everything in fresh before this row is in current by now, so the new folder lands on
            // its own row: with a, c shown and a, b, c read, b goes in at 1.
            const int at = qMin(row, current.size());
            beginInsertRows(index, at, at);
            current.insert(at, fresh.at(row));
            kept.insert(fresh.at(row));
            place(container, current);
            endInsertRows();
        }
        // Both lists now hold the same folders, so only their order can differ.
        if (current != fresh) {
            // A rename moved a folder among its siblings.
            emit layoutAboutToBeChanged();
            const QModelIndexList before = persistentIndexList();
            place(container, fresh);
            QModelIndexList after;
            after.reserve(before.size());
            // Each persistent index below this container gets the row place() just stored: when a,
            // b becomes b, a, the index of a moves from 0 to 1. The others are passed on
            // unchanged, as the two lists must match entry by entry.
            for (const QModelIndex &old : before) {
                auto *item = static_cast<VYNItemContainer *>(itemFromIndex(old));
                const auto node = nodes.constFind(item);
                const bool moved = node != nodes.cend() && node.value().parent == container;
                after.append(moved ? createIndex(node.value().row, 0, static_cast<VYNItem *>(item)) : old);
            }
            changePersistentIndexList(before, after);
            emit layoutChanged();
        }
    }
    // Sent even when the list is the same, since a name or picture can change without moving a
    // row. An empty list would give a last row of -1.
    if (!fresh.isEmpty())
        emit dataChanged(this->index(0, 0, index), this->index(fresh.size() - 1, 0, index));
    for (int row = 0; row < fresh.size(); ++row)
        refreshNode(fresh.at(row), this->index(row, 0, index));
}

VYNItemContainer *VYNFileSystemTreeModel::containerOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return root;
    // Indexes of this model carry containers only.
    return index.model() == this ? static_cast<VYNItemContainer *>(itemFromIndex(index)) : nullptr;
}

QModelIndex VYNFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0 || parent.column() > 0)
        return QModelIndex();
    VYNItemContainer *container = containerOf(parent);
    if (!container)
        return QModelIndex();
    const Rows &list = rowsOf(container);
    if (row >= list.size())
        return QModelIndex();
    // The index keeps a bare void pointer, so the item goes in as a VYNItem *, the type
    // decoration() compares it with.
    return createIndex(row, 0, static_cast<VYNItem *>(list.at(row)));
}

QModelIndex VYNFileSystemTreeModel::parent(const QModelIndex &child) const
{
    VYNItemContainer *item = containerOf(child);
    if (!item || item == root)
        return QModelIndex();
    const auto placed = nodes.constFind(item);
    const bool known = placed != nodes.cend() && placed.value().placed;
    // The stored parent comes first because a live item may have left it already, while the views
    // must get the old place until its row is removed.
    VYNItemContainer *up = known ? placed.value().parent : item->getParent();
    if (!up || up == root)
        return QModelIndex();
    const auto upNode = nodes.constFind(up);
    const int row = upNode != nodes.cend() ? upNode.value().row : 0;
    return createIndex(row, 0, static_cast<VYNItem *>(up));
}

int VYNFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!root || parent.column() > 0)
        return 0;
    VYNItemContainer *container = containerOf(parent);
    return container ? rowsOf(container).size() : 0;
}

int VYNFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool VYNFileSystemTreeModel::vaultFilesExist(VYNItem *item) const
{
    // The answer is kept until reset() or forget() drops it, so painting does not go to the disk
    // each time.
    const auto found = vaultFiles.constFind(item);
    if (found != vaultFiles.cend())
        return found.value();
    bool exist = false;
    if (VYNVault *vault = item->asVault()) {
        try {
            const QString dir = vault->getVaultDir();
            exist = !dir.isEmpty() && QFileInfo(dir).isDir() && QFileInfo::exists(vault->getIndexFileName());
        } catch (const std::exception &e) {
            LOG_WARNING << "vault folder not checked:" << e.what();
            // Not stored, so the next call tries the check again.
            return false;
        }
    }
    vaultFiles.insert(item, exist);
    return exist;
}

QVariant VYNFileSystemTreeModel::decoration(VYNItem *item) const
{
    switch (item->type()) {
    case VYNItem::TypeVault:
        return QIcon(
            vaultFilesExist(item) ? QStringLiteral(":/res/vault.png") : QStringLiteral(":/res/vault_error.png"));
    case VYNItem::TypeFolder: {
        // The view pointer is null before setView() and after the view is deleted; folders are
        // then drawn closed.
        const bool current = view && view->currentIndex().internalPointer() == item;
        return QIcon(current ? QStringLiteral(":/res/openfolder.png") : QStringLiteral(":/res/closedfolder.png"));
    }
    case VYNItem::TypeRoot:
        // The root never has an index here: going on would show a tree that is not there.
        failInternalCheck(QStringLiteral(__FILE__), __LINE__, QStringLiteral("data"),
            QStringLiteral("className!=VYNFileSystemClass"));
    default:
        return QVariant();
    }
}

QVariant VYNFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    VYNItem *item = itemFromIndex(index);
    if (!item || !root || item->type() == VYNItem::TypeFile)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->getName();
    case Qt::DecorationRole:
        return decoration(item);
    case Qt::ToolTipRole:
        if (index.column() != 0 || item == root || item->getName() == QLatin1String("FileSystem"))
            return QVariant();
        return item->getName();
    default:
        return QVariant();
    }
}

QVariant VYNFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}
