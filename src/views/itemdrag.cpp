/*
 * Packs, judges and reads the data of drags between the item views. A drag starts in runLocalDrag,
 * which offers file URLs, or in runItemDrag, which offers encoded item paths and, given an
 * exporter, copies written on demand; both stay in exec() until the drag ends. On the receiving
 * side DragPlan::enter accepts or ignores the drag and reads an accepted one once, so that later
 * moves work from its stored paths. Item paths count only when the caller's own flag says the drag
 * came from one of this program's views.
 */
#include "itemdrag.h"

#include "iconcache.h"
#include "itemexport.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "vaultservices.h"
#include "vynfilesystem.h"
#include "vynlistview.h"
#include "vynlogging.h"
#include "vyntreeview.h"

#include <QAbstractItemView>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QTextCodec>
#include <QUrl>

const QString ItemDrag::itemFormat = QStringLiteral("application/x-vynitem");

QByteArray ItemDrag::encodePaths(const QStringList &paths)
{
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    // The codec puts the byte-order mark first: "a" and "b" travel as FF FE 61 00 7C 00 62 00. "|"
    // is the separator, so a path holding one would come back as two.
    return codec->fromUnicode(paths.join(QLatin1Char('|')));
}

QStringList ItemDrag::decodePaths(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    // Empty data gives a list with one empty path, not an empty list.
    return codec->toUnicode(bytes).split(QLatin1Char('|'));
}

bool ItemDrag::isOwnSource(const QObject *source)
{
    // A drag from another program has a null source, for which each cast gives null and the answer
    // is false.
    return qobject_cast<const VYNTreeView *>(source) || qobject_cast<const VYNListView *>(source)
        || qobject_cast<const LocalDirTreeView *>(source);
}

bool ItemDrag::hasItemPaths(const QMimeData *mime, bool own)
{
    return own && mime && mime->hasFormat(itemFormat);
}

void ItemDrag::acceptItemOrFileDrag(QDropEvent *event, bool own, const QString &urlPrefix)
{
    const QMimeData *mime = event->mimeData();
    // This comes before any look at the URLs: reading the URL list of an own item drag would make
    // ItemExportMimeData write its copies.
    if (hasItemPaths(mime, own)) {
        event->acceptProposedAction();
        return;
    }
    if (mime && mime->hasUrls()) {
        const QByteArray list = mime->data(QStringLiteral("text/uri-list"));
        const int end = list.indexOf('\0');
        // Text from the first NUL on is cut off. Only the start of the list is compared, so the
        // first URL decides for the whole drag.
        if (QString::fromLatin1(end < 0 ? list : list.left(end)).startsWith(urlPrefix)) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

bool ItemDrag::carriesDragData(const QMimeData *mime, bool own)
{
    return mime && (mime->hasUrls() || hasItemPaths(mime, own));
}

QStringList ItemDrag::localPaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime)
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

QList<VYNItem *> ItemDrag::resolveItems(const QStringList &paths, QStringList *itemPaths)
{
    QList<VYNItem *> items;
    VYNFileSystem *root = VYNFileSystem::instance();
    for (const QString &path : paths) {
        VYNItem *item = root->getItemByPath(path);
        if (!item)
            continue;
        // Both lists grow together, so with an itemPaths that starts empty the same position in
        // each means the same item.
        items.append(item);
        if (itemPaths)
            itemPaths->append(item->getPath());
    }
    return items;
}

namespace {

// Each entry cleaned and ending in "/", so that a target lies within it when the target with a
// "/" added starts with it.
QStringList folderPrefixes(const QStringList &entries)
{
    QStringList folders;
    folders.reserve(entries.size());
    for (const QString &entry : entries) {
        // cleanPath drops a trailing slash except for the root, which is why "/" must not get a
        // second one.
        const QString folder = QDir::cleanPath(entry);
        folders.append(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    }
    return folders;
}

bool liesWithinFolders(const QString &target, const QStringList &folders)
{
    // The added slash keeps siblings apart: with the entry "/a/b", the targets "/a/b" and "/a/b/c"
    // match but "/a/bc" does not. The comparison is purely textual; symbolic links are not
    // followed.
    const QString clean = QDir::cleanPath(target) + QLatin1Char('/');
    for (const QString &folder : folders) {
        if (clean.startsWith(folder))
            return true;
    }
    return false;
}

}

bool ItemDrag::liesWithin(const QString &target, const QStringList &entries)
{
    return liesWithinFolders(target, folderPrefixes(entries));
}

void ItemDrag::setDragPixmap(QDrag *drag, bool several)
{
    const QPixmap picture
        = IconCache::pixmap(several ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    drag->setPixmap(picture);
    // Puts the pointer at the picture's top edge, 20 pixels in from the right: x 4 for a picture
    // 24 wide.
    drag->setHotSpot(QPoint(picture.width() - 20, 0));
}

void ItemDrag::runLocalDrag(QAbstractItemView *view, const QModelIndexList &indexes, bool withPixmap)
{
    const auto *local = qobject_cast<const LocalFileSystemModel *>(view->model());
    const auto *files = qobject_cast<const QFileSystemModel *>(view->model());
    if (!local && !files)
        return;
    QList<QUrl> urls;
    for (const QModelIndex &index : indexes) {
        // A selected row may bring one index per column; taking column 0 alone offers each entry
        // once.
        if (index.column() != 0 || !index.isValid())
            continue;
        const QFileInfo entry = local ? local->fileInfo(index) : files->fileInfo(index);
        if (entry.exists() && !entry.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(entry.absoluteFilePath()));
    }
    // Leaves before anything is allocated; from here on the QDrag owns the mime data and Qt
    // disposes of the drag after exec().
    if (urls.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    auto *drag = new QDrag(view);
    drag->setMimeData(mime);
    if (withPixmap)
        setDragPixmap(drag, urls.size() > 1);
    view->setCursor(Qt::ArrowCursor);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void ItemDrag::runItemDrag(
    QAbstractItemView *view, const QList<VYNItem *> &items, MainWindowServices *host, const Exporter &exporter)
{
    QStringList itemPaths;
    for (VYNItem *item : items)
        itemPaths.append(item->getFullName());
    // Connected before exec(), because a lock may come while the drag is still running and must
    // find the wipe in place.
    if (exporter && host)
        DragExports::instance()->followLock(host->lockNotifier());
    auto *mime = exporter ? new ItemExportMimeData(itemPaths, exporter) : new QMimeData;
    mime->setData(itemFormat, encodePaths(itemPaths));
    // The URL format is still listed, with no URLs in it.
    if (!exporter)
        mime->setUrls({});
    auto *drag = new QDrag(view);
    drag->setMimeData(mime);
    // One copy per item would be offered.
    setDragPixmap(drag, exporter && itemPaths.size() > 1);
    view->setCursor(Qt::ArrowCursor);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// The remembered answers go with the paths, since a verdict holds only for the drag it was reached
// for.
void ItemDrag::DragPlan::clear()
{
    mime = nullptr;
    items = false;
    dragged.clear();
    local.clear();
    verdicts.clear();
    writable.clear();
    localFolders.clear();
}

void ItemDrag::DragPlan::enter(QDropEvent *event, bool own, const QString &urlPrefix)
{
    // follow() knows a drag by the address of its data, and a new drag may reuse the address of a
    // freed one. Clearing here forces a fresh reading; an ignored drag leaves the plan empty.
    clear();
    acceptItemOrFileDrag(event, own, urlPrefix);
    if (event->isAccepted())
        follow(event->mimeData(), own);
}

void ItemDrag::DragPlan::follow(const QMimeData *data, bool own)
{
    // Repeated moves of the same drag stop here and keep the answers gathered so far. Null data is
    // never taken as already read.
    if (data == mime && data)
        return;
    clear();
    mime = data;
    items = hasItemPaths(data, own);
    if (!items) {
        local = localPaths(data);
        localFolders = folderPrefixes(local);
        return;
    }
    const QStringList paths = decodePaths(data->data(itemFormat));
    dragged.reserve(paths.size());
    VYNFileSystem *root = VYNFileSystem::instance();
    for (const QString &path : paths) {
        Dragged entry { path, path + QLatin1Char('/'), QString(), QString() };
        try {
            if (VYNItem *item = root->getItemByPath(path)) {
                // Held to the end of this block, so both paths are read under the one lock.
                VYNItemTryLocker locker(item, false);
                entry.itemPath = item->getPath_imp();
                if (item->getParent())
                    entry.parentPath = item->getParentPath();
            }
        } catch (const std::exception &e) {
            LOG_WARNING << "dragged item" << path << "not resolved:" << e.what();
        }
        // Appended even when the item was not found or reading it threw, so dragged has one entry
        // per path, in the same order.
        dragged.append(entry);
    }
}

bool ItemDrag::DragPlan::liesWithinLocal(const QString &target) const
{
    // An item drag leaves localFolders empty, so the answer is then false.
    return liesWithinFolders(target, localFolders);
}
