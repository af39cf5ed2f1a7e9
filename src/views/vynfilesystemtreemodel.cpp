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

#include <algorithm>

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
        if (it.value().placed && it.key()->getParent() != it.value().parent) {
            reset(root);
            return;
        }
    }
}

const VYNFileSystemTreeModel::Rows &VYNFileSystemTreeModel::rowsOf(VYNItemContainer *container) const
{
    Node &node = nodes[container];
    if (node.listed)
        return node.rows;
    QVector<VYNItem *> children;
    if (!ItemRows::takeChildren(container, children))
        return node.rows; // empty; read again next time
    std::vector<NamedRow> named;
    named.reserve(size_t(children.size()));
    for (VYNItem *child : qAsConst(children)) {
        if (child->type() == VYNItem::TypeFile)
            continue;
        if (VYNItemContainer *folder = asContainer(child))
            named.push_back({ child->getName().toLower(), folder });
    }
    std::stable_sort(named.begin(), named.end(), [](const NamedRow &a, const NamedRow &b) { return a.key < b.key; });
    Rows built;
    built.reserve(int(named.size()));
    if (!named.empty())
        nodes.reserve(nodes.size() + int(named.size())); // a smaller reserve would rehash again
    for (size_t i = 0; i < named.size(); ++i) {
        // Names equal but for case share a key: the later child wins, as in a map.
        if (i + 1 < named.size() && named[i + 1].key == named[i].key)
            continue;
        Node &child = nodes[named[i].item];
        child.parent = container;
        child.row = built.size();
        child.placed = true;
        built.append(named[i].item);
    }
    // Looked up again rather than held across the inserts above.
    Node &listed = nodes[container];
    listed.rows = built;
    listed.listed = true;
    return listed.rows;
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
    return createIndex(row, 0, static_cast<VYNItem *>(list.at(row)));
}

QModelIndex VYNFileSystemTreeModel::parent(const QModelIndex &child) const
{
    VYNItemContainer *item = containerOf(child);
    if (!item || item == root)
        return QModelIndex();
    const auto placed = nodes.constFind(item);
    const bool known = placed != nodes.cend() && placed.value().placed;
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
