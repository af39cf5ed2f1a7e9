#include "localfilesystemmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QWidget>

namespace {

QDir::SortFlags sortFlags(int column, Qt::SortOrder order)
{
    QDir::SortFlags flags;
    switch (column) {
    case 1:
        flags = QDir::Type;
        break;
    case 2:
    case 3:
        flags = QDir::Time; // both date columns: the modification time
        break;
    case 4:
        flags = QDir::Size;
        break;
    default:
        flags = QDir::Name;
        break;
    }
    flags |= QDir::IgnoreCase;
    if (order == Qt::AscendingOrder)
        flags |= QDir::DirsFirst;
    else
        flags |= QDir::Reversed | QDir::DirsLast;
    return flags;
}

} // namespace

LocalFileSystemModel::LocalFileSystemModel(QWidget *parent)
    : QAbstractItemModel(parent)
    , iconProvider(new QFileIconProvider)
    , dirWatcher(new QFileSystemWatcher(this))
{
    connect(dirWatcher, &QFileSystemWatcher::directoryChanged, this, &LocalFileSystemModel::on_directoryChanged);
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    delete iconProvider;
}

void LocalFileSystemModel::setRootPath(const QString &path)
{
    if (path != rootFolder) {
        if (!rootFolder.isEmpty())
            dirWatcher->removePath(rootFolder);
        QString next = path;
        if (!next.isEmpty()) {
            if (!next.endsWith(QLatin1Char('/')))
                next += QLatin1Char('/');
            dirWatcher->addPath(next);
        }
        rootFolder = next;
    }
    beginResetModel();
    if (rootFolder.isEmpty()) {
        entries.clear();
    } else {
        const QDir folder = QFileInfo(rootFolder).dir();
        entries
            = folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                sortFlags(sortColumn, sortOrder));
    }
    endResetModel();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QFileInfo();
    return entries.at(index.row());
}

QString LocalFileSystemModel::sizeText(qint64 size)
{
    if (size <= 0)
        return QStringLiteral("0 KB");
    return QString::number(size / 1024 + 1) + QStringLiteral(" KB");
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return 5;
}

QVariant LocalFileSystemModel::displayText(const QFileInfo &entry, int column) const
{
    switch (column) {
    case 0:
        return entry.fileName();
    case 1:
        if (entry.isDir())
            return QCoreApplication::translate("MainWindowClass", "Folder");
        if (entry.isFile())
            return QCoreApplication::translate("MainWindowClass", "File");
        return QString();
    case 2:
        return entry.birthTime().isValid() ? entry.birthTime() : entry.metadataChangeTime();
    case 3:
        return entry.lastModified();
    case 4:
        return entry.isFile() ? sizeText(entry.size()) : QString();
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const QFileInfo &entry = entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(entry, index.column());
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(iconProvider->icon(entry)) : QVariant();
    case Qt::ToolTipRole:
        return entry.fileName();
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    static const char *const titles[] = { QT_TRANSLATE_NOOP("MainWindowClass", "Name"),
        QT_TRANSLATE_NOOP("MainWindowClass", "Type"), QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"),
        QT_TRANSLATE_NOOP("MainWindowClass", "Date"), QT_TRANSLATE_NOOP("MainWindowClass", "Size") };
    if (section < 0 || section >= 5)
        return QVariant();
    return QCoreApplication::translate("MainWindowClass", titles[section]);
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    setRootPath(rootFolder);
}

void LocalFileSystemModel::on_directoryChanged(const QString &)
{
    setRootPath(rootFolder);
}
