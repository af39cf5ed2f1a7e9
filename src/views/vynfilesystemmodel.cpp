/*
 * Presents the children of one container as a flat table. Changing the container or the sort order
 * sorts the container first and then announces a reset; the rows are fetched only when a view next
 * asks for them. Each index carries its item's pointer, which data() reads back. When items are
 * about to be deleted, the model drops or replaces its rows while the pointers are still good.
 */
#include "vynfilesystemmodel.h"

#include "iconcache.h"
#include "itemrows.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QIcon>

// Turns null by itself when the model's owner deletes it, so instance() never hands out a dead
// pointer.
QPointer<VYNFileSystemModel> VYNFileSystemModel::self;

namespace {

const char *const vaultPicture = ":/res/vault.png";

// A vault that isn't loaded gets the error picture whatever its type. A type outside the list
// yields a null icon, which itemIcon turns into no decoration.
QIcon vaultIcon(VYNVault *vault)
{
    const QString base = QString::fromLatin1(vaultPicture);
    if (!vault->isLoaded())
        return IconCache::overlayIcon(base, QStringLiteral(":/res/error_32.png"), 0);
    switch (vault->getVaultType()) {
    case VaultTypeUndefined:
        return IconCache::overlayIcon(base, QStringLiteral(":/res/help2.png"), 0);
    case VaultTypeUsbOld:
        return IconCache::badgeIcon(QStringLiteral(":/res/vlmr_vault.png"), 0);
    case VaultTypeUsb:
        return IconCache::overlayIcon(base, QStringLiteral(":/res/stick_32.png"), 0);
    case VaultTypeLocal:
        return IconCache::overlayIcon(base, QStringLiteral(":/res/harddrive_32.png"), 0);
    case VaultTypeNetwork:
        return IconCache::overlayIcon(base, QStringLiteral(":/res/network_32.png"), 0);
    }
    return QIcon();
}

QVariant itemIcon(VYNItem *item)
{
    switch (item->type()) {
    case VYNItem::TypeVault:
        if (VYNVault *vault = item->asVault()) {
            const QIcon icon = vaultIcon(vault);
            return icon.isNull() ? QVariant() : QVariant(icon);
        }
        return QVariant();
    case VYNItem::TypeFolder:
        return IconCache::folderIcon();
    case VYNItem::TypeFile:
        return IconCache::fileIcon(item->getName());
    default:
        return QVariant();
    }
}

} // namespace

VYNFileSystemModel::VYNFileSystemModel(QObject *parent)
    : FlatItemModel(parent)
{
    // ViewSelection::carriesItems recognises the model by this name.
    setObjectName(QStringLiteral("VYNFileSystemModel"));
    connect(VYNFileSystem::instance(), &VYNFileSystem::itemsRetiring, this, &VYNFileSystemModel::onItemsRetiring);
}

VYNFileSystemModel::~VYNFileSystemModel()
{
    rootItem = nullptr;
}

VYNFileSystemModel *VYNFileSystemModel::instance(QObject *parent)
{
    if (!self) {
        self = new VYNFileSystemModel(parent);
        self->setRoot(VYNFileSystem::instance());
    }
    return self;
}

// Anything that isn't a container, null included, leaves the model empty.
void VYNFileSystemModel::setRoot(VYNItem *item)
{
    VYNItemContainer *next = nullptr;
    if (item && item->type() == VYNItem::TypeRoot)
        next = VYNFileSystem::instance();
    else
        next = qobject_cast<VYNItemContainer *>(item);
    if (next) {
        try {
            // Sorted before the reset, so the rows are later taken in the right order. If sorting
            // fails, the container is still shown, in the order it has.
            next->sort(sortColumn, int(sortOrder));
        } catch (const std::exception &e) {
            LOG_ERROR << "container not sorted:" << e.what();
        }
    }
    beginResetModel();
    rootItem = next;
    rowItems.clear();
    rowsTaken = false;
    endResetModel();
}

void VYNFileSystemModel::setThumbnailMode(bool on)
{
    thumbnailMode = on;
}

VYNItem *VYNFileSystemModel::itemFromIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    return static_cast<VYNItem *>(index.internalPointer());
}

void VYNFileSystemModel::resetRows()
{
    beginResetModel();
    rowItems.clear();
    rowsTaken = false;
    endResetModel();
}

// Takes the children at the first question after a reset. If that fails, rowsTaken stays false and
// the next call tries again.
const QVector<VYNItem *> &VYNFileSystemModel::rows() const
{
    if (!rowsTaken && rootItem)
        rowsTaken = ItemRows::takeChildren(rootItem, rowItems);
    return rowItems;
}

bool VYNFileSystemModel::rowsStillChildren() const
{
    for (VYNItem *item : rowItems) {
        if (item->getParent() != rootItem)
            return false;
    }
    return true;
}

// Does nothing if the shown container is still attached, is not the one losing items and still
// holds all the rows. If the container itself is going, the model falls back to the file-system
// root; otherwise only the rows are refreshed.
void VYNFileSystemModel::onItemsRetiring(VYNItemContainer *container)
{
    if (!rootItem)
        return;
    // A row moved elsewhere (a rename through the mount) may be what goes now.
    const bool rootGone = !ItemRows::isAttached(rootItem);
    if (!rootGone && container != rootItem && rowsStillChildren())
        return;
    if (rootGone) {
        rootItem = VYNFileSystem::instance();
        resetRows();
        return;
    }
    // Told before the deletion runs: the rows that go are still live items here.
    refreshRows();
}

void VYNFileSystemModel::refreshRows()
{
    if (!rootItem)
        return;
    if (!rowsTaken) {
        // Nothing handed out yet that could be kept.
        resetRows();
        return;
    }
    try {
        rootItem->sort(sortColumn, int(sortOrder));
    } catch (const std::exception &e) {
        LOG_ERROR << "container not sorted:" << e.what();
    }
    // Taken into a separate list, so a failure leaves the current rows and the views untouched.
    QVector<VYNItem *> fresh;
    if (!ItemRows::takeChildren(rootItem, fresh))
        return; // the rows stay as they were; the next notice tries again
    replaceRows(rowItems, fresh);
}

QModelIndex VYNFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks the row against rowCount, which fetches the rows if need be, so at() below
    // stays in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, rows().at(row));
}

QModelIndex VYNFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int VYNFileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return rows().size();
}

int VYNFileSystemModel::columnCount(const QModelIndex &) const
{
    return 6;
}

QVariant VYNFileSystemModel::data(const QModelIndex &index, int role) const
{
    VYNItem *item = itemFromIndex(index);
    if (!item)
        return QVariant();
    if (index.column() != 0)
        return columnData(item, index.column(), role);
    switch (role) {
    case Qt::DisplayRole:
        return thumbnailMode ? wrappedName(item->getName()) : item->getName();
    case Qt::DecorationRole:
        return itemIcon(item);
    case Qt::ToolTipRole:
        if (item->getName() == QLatin1String("FileSystem"))
            return QVariant();
        return item->getName();
    default:
        return QVariant();
    }
}

QVariant VYNFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return headerText(section, orientation, role);
}

void VYNFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Stored even without a container, so that the next setRoot sorts by it.
    sortColumn = column;
    sortOrder = order;
    if (!rootItem)
        return;
    try {
        rootItem->sort(column, int(order));
    } catch (const std::exception &e) {
        LOG_ERROR << "container not sorted:" << e.what();
    }
    resetRows();
    emit modelSorted();
}

// Every full block gets a line feed: 35 characters become lines of 16, 16 and 3. With 32 there is
// no rest, so the feed after the second block is cut off again. An empty name stays empty.
QString VYNFileSystemModel::wrappedName(const QString &name)
{
    const int blockSize = 16;
    QString text;
    const int blocks = name.size() / blockSize;
    for (int k = 0; k < blocks; ++k)
        text += name.midRef(k * blockSize, blockSize) + QLatin1Char('\n');
    if (name.size() % blockSize != 0)
        text += name.midRef(blocks * blockSize);
    else
        text.chop(1);
    return text;
}

QString VYNFileSystemModel::sizeText(qint64 size, qint64 storedSize)
{
    // The stored size alone decides on "0 KB". Otherwise 1 byte gives "1 KB" and 2048 bytes give
    // "3 KB".
    if (storedSize == 0)
        return QStringLiteral("0 KB");
    return QString::number(size / 1024 + 1) + QStringLiteral(" KB");
}

QString VYNFileSystemModel::elidedName(const QString &name)
{
    // A name of 15 characters keeps its length, 12 plus three dots; one of 14 is left whole.
    if (name.size() > 14)
        return name.left(12) + QStringLiteral("...");
    return name;
}

QVariant VYNFileSystemModel::headerText(int section, Qt::Orientation orientation, int role)
{
    // The tooltip holds the whole title of a section narrowed by hand.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    static const char *const titles[] = { QT_TRANSLATE_NOOP("MainWindowClass", "Name"),
        QT_TRANSLATE_NOOP("MainWindowClass", "Type"), QT_TRANSLATE_NOOP("MainWindowClass", "Date"),
        QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"), QT_TRANSLATE_NOOP("MainWindowClass", "Size") };
    // Translated at each call, so the titles follow a change of language.
    if (section >= 0 && section < 5)
        return QCoreApplication::translate("MainWindowClass", titles[section]);
    if (section == 5)
        return QString();
    return QVariant();
}

QVariant VYNFileSystemModel::columnData(VYNItem *item, int column, int role)
{
    // Must come before the role check below, which would drop the alignment.
    if (role == Qt::TextAlignmentRole && column == 4)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 1:
        return item->type();
    case 2:
        return item->getModified();
    case 3:
        return item->getCreated();
    case 4:
        // Only files show a size; vaults and folders get an empty cell.
        if (item->type() != VYNItem::TypeFile)
            return QString();
        return sizeText(item->getSize(), item->getPhysicalSize());
    case 5:
        return QString();
    default:
        return QVariant();
    }
}
