// Drops on the local views: vault items decrypted into a folder, local files copied or moved
// between folders.

#include "itemdrop.h"
#include "itemdrop_p.h"

#include "localfilesystemmodel.h"
#include "vaultservices.h"
#include "vynfilesystem.h"
#include "vynlogging.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeData>

using namespace ItemDropPrivate;

namespace {

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The folder of the local list under pos: the entry's folder, or for a file (or an entry that is
// gone) the folder holding it; the folder shown when no row is there.
QFileInfo localListTarget(QAbstractItemView *view, const QModelIndex &index)
{
    const auto *model = qobject_cast<const LocalFileSystemModel *>(view->model());
    if (!model)
        return QFileInfo();
    if (!index.isValid())
        return QFileInfo(model->rootPath());
    const QFileInfo entry = model->fileInfo(index);
    if (!entry.exists() || entry.isFile())
        return QFileInfo(entry.absolutePath());
    return entry;
}

bool writableFolder(ItemDrag::DragPlan &plan, MainWindowServices *host, const QFileInfo &folder)
{
    if (!host)
        return false;
    // The probe makes and removes a folder, which wakes the local model's watcher: once per drag.
    return ItemDrag::remembered(
        plan.writable, folder.absoluteFilePath(), [&] { return host->isFolderWritable(folder); });
}

QFileInfo folderTreeEntry(QAbstractItemView *view, const QModelIndex &index)
{
    const auto *model = qobject_cast<const QFileSystemModel *>(view->model());
    return model && index.isValid() ? model->fileInfo(index) : QFileInfo();
}

// Removes from their containers the dragged items that the decryption wrote in full.
void removeDecrypted(MainWindowServices *host, const QStringList &itemPaths, const QStringList &written)
{
    const QStringList removable = writtenSources(itemPaths, written);
    if (removable.isEmpty() || !host->confirmFileDelete())
        return;
    VYNFileSystem *root = VYNFileSystem::instance();
    for (const QString &path : qAsConst(removable)) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // A vault never leaves the vault list by a drop.
        if (slash < 0)
            continue;
        VYNItem *parent = root->getItemByPath(path.left(slash));
        if (!parent || parent->type() == VYNItem::TypeFile || parent->type() == VYNItem::TypeRoot)
            continue;
        auto *container = static_cast<VYNItemContainer *>(parent);
        container->removeItem(path.mid(slash + 1));
        // After the lock is released: a save takes the vault's save mutex, which comes first.
        host->saveChanges(container);
    }
}

// Local files dropped on a folder are copied or moved there, never into a dragged folder or below
// one; answers whether they went.
bool copyOrMoveFiles(MainWindowServices *host, const QStringList &files, const QString &folder, bool move)
{
    if (files.isEmpty())
        return false;
    if (ItemDrag::liesWithin(folder, files)) {
        LOG_WARNING << "not dropped into a dragged folder:" << folder;
        return false;
    }
    host->copyMoveItems(files, folder, move);
    host->unloadVaultsIfLocked();
    return true;
}

} // namespace

void ItemDrop::localListDragMove(
    QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan, const Select &select)
{
    QModelIndex index;
    if (!startMove(view, event, own, plan, index))
        return;
    if (index.isValid())
        highlight(view, event, index, select, true);
    const QFileInfo target = localListTarget(view, index);
    if (!target.exists()) {
        event->ignore();
        return;
    }
    LOG_DEBUG << "keyboardModifiers = " << modifierText(event);
    // A folder never goes into itself or below itself.
    const QString path = target.absoluteFilePath();
    if (!plan.items && !ItemDrag::remembered(plan.verdicts, path, [&] { return !plan.liesWithinLocal(path); })) {
        event->ignore();
        return;
    }
    const bool move = event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier);
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void ItemDrop::localListDrop(
    QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host, bool &moveRequested)
{
    const QMimeData *mime = event->mimeData();
    if (!host || !ItemDrag::carriesDragData(mime, own)) {
        event->ignore();
        return;
    }
    CursorGuard cursor(view, true);
    LOG_DEBUG << "keyboardModifiers = " << modifierText(event);
    const bool move = event->keyboardModifiers() & (Qt::ShiftModifier | Qt::AltModifier);
    moveRequested = move;
    try {
        const QFileInfo target = localListTarget(view, view->indexAt(event->pos()));
        if (!target.exists()) {
            event->ignore();
            return;
        }
        const QString targetPath = withoutTrailingSlash(target.absoluteFilePath());
        if (ItemDrag::hasItemPaths(mime, own)) {
            // Decrypted only: a move leaves the items in the vault.
            host->decryptItems(
                ItemDrag::resolveItems(ItemDrag::decodePaths(mime->data(ItemDrag::itemFormat))), targetPath);
            return;
        }
        const QStringList files = ItemDrag::localPaths(mime);
        if (!files.isEmpty() && withoutTrailingSlash(QFileInfo(files.first()).absolutePath()) == targetPath) {
            qDebug() << "drop in the same folder as it originates from";
            return;
        }
        if (!copyOrMoveFiles(host, files, targetPath, move))
            return;
        event->acceptProposedAction();
        host->refreshLocalView(targetPath);
        host->selectCurrentFolderInTree();
    } catch (const std::exception &e) {
        reportFailure(host, "drop on the local list", e);
    }
}

void ItemDrop::folderTreeDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan,
    MainWindowServices *host, const Select &select)
{
    QModelIndex index;
    if (!startMove(view, event, own, plan, index))
        return;
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    // The current folder stays: it is what the local list shows.
    highlight(view, event, index, select, false);
    const QFileInfo folder = folderTreeEntry(view, index);
    if (!folder.exists() || !writableFolder(plan, host, folder)) {
        event->ignore();
        return;
    }
    // The first URL's plain prefix refuses a sibling named like it too; the second test catches
    // the folders below any other dragged entry.
    const QString path = folder.absoluteFilePath();
    const auto takes = [&] { return !path.startsWith(plan.local.first()) && !plan.liesWithinLocal(path); };
    if (!plan.items && !plan.local.isEmpty() && !ItemDrag::remembered(plan.verdicts, path, takes)) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void ItemDrop::folderTreeDrop(
    QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host, DragPlan &plan, bool &moveFlag)
{
    CursorGuard cursor(view, false);
    const QMimeData *mime = event->mimeData();
    if (!ItemDrag::carriesDragData(mime, own)) {
        plan.clear();
        return;
    }
    const QFileInfo folder = folderTreeEntry(view, view->indexAt(event->pos()));
    const bool writable = folder.exists() && writableFolder(plan, host, folder);
    plan.clear();
    if (!writable)
        return;
    const bool move = event->keyboardModifiers() & Qt::ShiftModifier;
    moveFlag = move;
    const QString path = folder.absoluteFilePath();
    try {
        if (ItemDrag::hasItemPaths(mime, own)) {
            QStringList itemPaths;
            const QList<VYNItem *> items
                = ItemDrag::resolveItems(ItemDrag::decodePaths(mime->data(ItemDrag::itemFormat)), &itemPaths);
            QStringList written;
            host->decryptItems(items, path, &written);
            // Only what was written in full leaves the vault: never after a skipped, failed or
            // cancelled item.
            if (move)
                removeDecrypted(host, itemPaths, written);
        } else {
            const QStringList files = ItemDrag::localPaths(mime);
            // The first URL's plain prefix refuses a sibling named like it too.
            if ((!files.isEmpty() && path.startsWith(files.first())) || !copyOrMoveFiles(host, files, path, move))
                return;
            host->selectCurrentFolderInTree();
        }
        event->acceptProposedAction();
        host->refreshLocalView(QString());
    } catch (const std::exception &e) {
        reportFailure(host, "drop on the folder tree", e);
    }
}
