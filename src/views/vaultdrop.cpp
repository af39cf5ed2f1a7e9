// Drops on the vault views: vault items copied or moved between containers, local files
// encrypted into one.

#include "itemdrop.h"
#include "itemdrop_p.h"

#include "fileutils.h"
#include "vaultservices.h"
#include "viewselection.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlogging.h"

#include <QAbstractItemView>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QSet>

using namespace ItemDropPrivate;

// Without a host or a window the title is empty, so the failure paths can call this without
// checking first.
QString ItemDropPrivate::hostTitle(MainWindowServices *host)
{
    QWidget *window = host ? host->hostWidget() : nullptr;
    return window ? window->windowTitle() : QString();
}

void ItemDropPrivate::warn(MainWindowServices *host, const QString &title, const QString &text)
{
    if (host)
        host->showMessage(2, title, text, { QCoreApplication::translate("MainWindowClass", "OK") });
}

// Logs before it shows the message, so the failure is recorded even when there is no host to show
// it.
void ItemDropPrivate::reportFailure(MainWindowServices *host, const char *where, const std::exception &e)
{
    LOG_ERROR << where << "failed:" << e.what();
    warn(host, hostTitle(host), QString::fromUtf8(e.what()));
}

// The modifier bits in hexadecimal, for the log: Shift alone gives "2000000", Shift with Alt
// "a000000".
QString ItemDropPrivate::modifierText(const QDropEvent *event)
{
    return QString::number(uint(event->keyboardModifiers()), 16);
}

// Collects the written paths in a set and keeps the sources found there, in their own order and
// spelling. Both sides go through key before they are compared; a null key compares them as they
// are. With QDir::cleanPath, a source "/a//b.txt" matches a written "/a/b.txt" and is returned as
// "/a//b.txt".
QStringList ItemDropPrivate::writtenSources(
    const QStringList &sources, const QStringList &written, QString (*key)(const QString &))
{
    QSet<QString> done;
    for (const QString &path : written)
        done.insert(key ? key(path) : path);
    QStringList kept;
    for (const QString &source : sources) {
        if (done.contains(key ? key(source) : source))
            kept.append(source);
    }
    return kept;
}

// The common start of a drag move: refuses foreign data, brings the plan up to date and finds the
// index under the mouse. True with an invalid index means the mouse is over empty space, which the
// caller has to judge.
bool ItemDropPrivate::startMove(
    QAbstractItemView *view, QDragMoveEvent *event, bool own, ItemDrag::DragPlan &plan, QModelIndex &index)
{
    const QMimeData *mime = event->mimeData();
    if (!ItemDrag::carriesDragData(mime, own)) {
        event->ignore();
        return false;
    }
    plan.follow(mime, own);
    index = view->indexAt(event->pos());
    return true;
}

void ItemDropPrivate::highlight(QAbstractItemView *view, QDragMoveEvent *event, const QModelIndex &index,
    const ItemDrop::Select &select, bool makeCurrent)
{
    if (makeCurrent)
        view->setCurrentIndex(index);
    select(event->answerRect());
    view->viewport()->update();
}

namespace {

VYNItemContainer *shownContainer()
{
    return VYNFileSystemModel::instance()->root();
}

VYNItem *rowItem(QAbstractItemView *view, const QModelIndex &index, bool folderTree)
{
    // Only the vault models' indexes carry items.
    if (!ViewSelection::carriesItems(view->model()))
        return nullptr;
    return folderTree ? VYNFileSystemTreeModel::itemFromIndex(index) : VYNFileSystemModel::itemFromIndex(index);
}

// The drag may not go into the target: into a dragged folder, onto a dragged item, or into the
// container a dragged item already lies in.
bool refusesTarget(const ItemDrag::DragPlan &plan, const QString &targetPath)
{
    // One dragged entry that objects is enough to refuse the whole drag.
    for (const ItemDrag::DragPlan::Dragged &dragged : plan.dragged) {
        if (targetPath.startsWith(dragged.below))
            return true;
        if (dragged.itemPath.isEmpty())
            continue;
        // A null parent path means no known parent. It has to be tested apart, because Qt compares
        // a null string equal to an empty one.
        if (dragged.itemPath == targetPath || (!dragged.parentPath.isNull() && dragged.parentPath == targetPath))
            return true;
    }
    return false;
}

// Whole sentences, so that a language can put the names where it needs them.
QString clashText(const char *sentence, const QString &path, const QString &target)
{
    // Both names are filled in by one call, so a "%2" within a file name is not taken for a
    // placeholder.
    return QCoreApplication::translate("MainWindowClass", sentence).arg(path, target);
}

// Before anything is written: the target's vault, and for a move every source's, may change.
bool refusesChange(MainWindowServices *host, const QString &targetPath, const QStringList &moved)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    QList<VYNItem *> sources;
    for (const QString &path : moved) {
        if (VYNItem *item = path.isEmpty() ? nullptr : root->getItemByPath(path))
            sources.append(item);
    }
    return host->refuseTransfer(root->getItemByPath(targetPath), sources);
}

// The copy-or-move loop of vault items dropped on a container.
void copyOrMoveItems(QAbstractItemView *view, MainWindowServices *host, const QStringList &paths,
    const QString &targetPath, const QString &currentPath, bool move)
{
    const QString title = hostTitle(host);
    const int n = paths.size();
    // value(0) copes with an empty list, where at(0) would not.
    const QString first = paths.value(0);
    // Nothing goes into the shown container or into the first dragged item.
    const bool goesSomewhere = targetPath != currentPath && !targetPath.startsWith(first);
    // Asked once for the whole batch and before the first write, so a refusal leaves nothing half
    // done. A drop that goes nowhere does not ask at all.
    if (goesSomewhere && refusesChange(host, targetPath, move ? paths : QStringList()))
        return;
    QProgressDialog progress(QCoreApplication::translate("MainWindowClass", "Processing Items..."),
        QCoreApplication::translate("MainWindowClass", "Cancel"), 0, n, view,
        Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.setWindowModality(Qt::WindowModal);
    progress.setFixedSize(400, 100);
    if (goesSomewhere)
        progress.show();
    VYNFileSystem *root = VYNFileSystem::instance();
    bool askAgain = true;
    for (int i = 0; i < n; ++i) {
        const QString &path = paths.at(i);
        // A modal progress dialog handles events inside setValue, so a click on Cancel is seen by
        // the next line before another item is touched.
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
        progress.setLabelText((move ? QCoreApplication::translate("MainWindowClass", "Moving Item...%1")
                                    : QCoreApplication::translate("MainWindowClass", "Copying Item...%1"))
                                  .arg(path));
        QCoreApplication::processEvents();
        // Locked meanwhile: the vaults unload, and the label names their items.
        if (host->isLoginPageShown())
            break;
        // The slash keeps siblings apart: "/V/ab" does not lie in "/V/a", but "/V/a/b" does. This
        // comes before the break further down, so a folder dropped into itself gets a message
        // although the batch goes nowhere.
        if (targetPath.startsWith(path + QLatin1Char('/'))) {
            warn(host, title,
                clashText(QT_TRANSLATE_NOOP("MainWindowClass", "Can not move '%1' to '%2'!"), path, targetPath));
            continue;
        }
        // Looked up by path in each round and only after the events were handled, since those may
        // have removed or replaced items. A path that leads nowhere ends the whole batch with an
        // exception, which vaultDrop reports.
        VYNItem *item = root->getItemByPath(path);
        if (!item)
            throw VYNException(VYNException::InvalidPointer);
        QString parentPath;
        bool exists = false;
        {
            // The locker ends with this block, before the question to the user and before the
            // transfer. The parent's path is taken now because a move changes where the item lies.
            VYNItemTryLocker locker(item, false);
            parentPath = item->getParentPath();
            exists = VYNFileSystem::itemExists(targetPath + QLatin1Char('/') + item->getName());
        }
        // None of these paths changes during the loop, so this either stops the batch at the first
        // item to get here or never does.
        if (targetPath == currentPath || targetPath.startsWith(first))
            break;
        if (exists && askAgain) {
            // The answer is the button's place in the list: 0 replaces this item, 1 also stops
            // further questions, and anything else skips this item and goes on with the next.
            const int answer = host->showMessage(4, title,
                QCoreApplication::translate("MainWindowClass",
                    "There is already an item with the same name in this location. Do you want to replace it?"),
                { QCoreApplication::translate("MainWindowClass", " Yes "),
                    QCoreApplication::translate("MainWindowClass", "Yes to All"),
                    QCoreApplication::translate("MainWindowClass", " No ") });
            if (answer == 1)
                askAgain = false;
            else if (answer != 0)
                continue;
        }
        const bool done = move ? root->moveItem(path, targetPath) : root->copyItem(path, targetPath);
        if (!done) {
            warn(host, title,
                clashText(move ? QT_TRANSLATE_NOOP("MainWindowClass", "Failed to move '%1' to '%2'!")
                               : QT_TRANSLATE_NOOP("MainWindowClass", "Failed to copy '%1' to '%2'!"),
                    path, targetPath));
            continue;
        }
        // Saves and shows the container the item came from; the target's turn comes once, in
        // vaultDrop, after the batch.
        host->saveAndShowContainer(parentPath);
    }
    // Reached after a break too, so the dialog is completed and closed however the loop ended.
    progress.setValue(n);
    QCoreApplication::processEvents();
    progress.close();
}

// Local files dropped on a container are encrypted into it; a move deletes, after the user
// agreed, only the sources the batch reports written in full.
void encryptDropped(MainWindowServices *host, const QMimeData *mime, const QString &targetPath, bool move)
{
    LOG_DEBUG << "Encrypt draged items. moveAction =" << (move ? "true" : "false");
    if (QWidget *window = host->hostWidget()) {
        window->activateWindow();
        window->raise();
    }
    // The paths are copied out of the drop data before the encryption starts.
    const QStringList files = ItemDrag::localPaths(mime);
    QStringList written;
    const bool ok = host->encryptItems(targetPath, files, &written);
    // Sources are deleted only if the batch as a whole succeeded, and then only those it listed:
    // of three files with two written, the third stays on disk. The user is not asked when nothing
    // qualifies.
    if (move && ok) {
        const QStringList deletable = writtenSources(files, written, &QDir::cleanPath);
        if (!deletable.isEmpty() && host->confirmFileDelete())
            FileUtils::removeListAsync(deletable, false);
    }
    QCoreApplication::processEvents();
}

} // namespace

// Finds the container a drop at this index would go to. False means there is no place for it,
// which happens only over the empty part of the folder tree. True can still come with a null
// target when no container is shown, so callers check both.
bool ItemDrop::vaultTarget(
    QAbstractItemView *view, const QModelIndex &index, const VaultRules &rules, VYNItemContainer *&target)
{
    target = nullptr;
    if (!index.isValid()) {
        if (rules.folderTree)
            return false;
        target = shownContainer();
        return true;
    }
    VYNItem *item = rowItem(view, index, rules.folderTree);
    // A row that can't take the drop, such as a file, passes it on to the shown container. The
    // list view asks the item itself, the other views only look at its type. The cast below relies
    // on this test having sorted out null and files.
    const bool takesNothing = !item || (rules.listView ? !item->canAddFiles() : item->type() == VYNItem::TypeFile);
    target = takesNothing ? shownContainer() : static_cast<VYNItemContainer *>(item);
    return true;
}

void ItemDrop::vaultDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan,
    const VaultRules &rules, const Select &select)
{
    QModelIndex index;
    if (!startMove(view, event, own, plan, index))
        return;
    // The row is marked before the target is judged, so it lights up even where the drop is then
    // refused.
    if (index.isValid())
        highlight(view, event, index, select, true);
    VYNItemContainer *target = nullptr;
    if (!vaultTarget(view, index, rules, target) || !target || !target->canAddFiles()) {
        event->ignore();
        return;
    }
    // Only dragged vault items can clash with the target; local files skip this test. The stored
    // verdict is the reverse of refusesTarget: true lets the drag go on.
    if (plan.items) {
        const QString targetPath = target->getPath();
        if (!ItemDrag::remembered(plan.verdicts, targetPath, [&] { return !refusesTarget(plan, targetPath); })) {
            event->ignore();
            return;
        }
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

// Carries out the drop: settles copy or move, finds the target, runs the matching batch and then
// brings the views up to date. An exception on the way ends in a message to the user and not in
// Qt's event loop. If the drop is ignored right at the start, moveRequested keeps its old value.
void ItemDrop::vaultDrop(QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host,
    const VaultRules &rules, bool &moveRequested)
{
    const QMimeData *mime = event->mimeData();
    if (!host || !ItemDrag::carriesDragData(mime, own)) {
        event->ignore();
        return;
    }
    CursorGuard cursor(view, !rules.listView);
    const Qt::KeyboardModifiers keys = event->keyboardModifiers();
    if (!rules.listView)
        LOG_DEBUG << "keyboardModifiers = " << modifierText(event);
    // A drop nested in this one (the batches process events) rewrites the member, not this.
    const bool move = (keys & Qt::ShiftModifier) || (!rules.listView && (keys & Qt::AltModifier));
    moveRequested = move;
    try {
        VYNItemContainer *target = nullptr;
        if (!vaultTarget(view, view->indexAt(event->pos()), rules, target))
            return;
        // A null target counts as an error and is reported, while an index without a place for the
        // drop just ends it quietly.
        if (!target)
            throw VYNException(VYNException::InvalidPointer);
        // Only the path leaves the block below. The target pointer is not used after it, because
        // the batches handle events and the container may be gone by then.
        QString targetPath;
        {
            VYNItemTryLocker locker(target, false);
            if (!target->canAddFiles()) {
                if (rules.listView)
                    cursor.release();
                return;
            }
            targetPath = target->getPath_imp();
        }
        VYNItemContainer *shown = shownContainer();
        // Read before the batch, so that copyOrMoveItems can tell a drop onto the container
        // already on show.
        const QString currentPath = shown ? shown->getPath() : QString();
        if (ItemDrag::hasItemPaths(mime, own))
            copyOrMoveItems(
                view, host, ItemDrag::decodePaths(mime->data(ItemDrag::itemFormat)), targetPath, currentPath, move);
        else
            encryptDropped(host, mime, targetPath, move);

        host->saveAndShowContainer(targetPath);
        // Read again: what was shown may have gone meanwhile.
        if (VYNItemContainer *current = shownContainer())
            host->showContainer(current);
        if (rules.listView)
            host->selectCurrentFolderInTree();
        // Comes after the saving and showing above, which still need the vaults loaded.
        host->unloadVaultsIfLocked();
        // Once, however many URLs: the local list is read again as a whole.
        if (mime->hasUrls())
            host->refreshLocalView(QString());
        event->acceptProposedAction();
        // The event ends as an unaccepted copy, so the drag's source is not told of a move and has
        // no reason to remove anything itself. The sources of a move were dealt with in the batch.
        event->setDropAction(Qt::CopyAction);
        event->ignore();
        if (!rules.listView)
            host->selectCurrentFolderInTree();
        else
            cursor.release();
    } catch (const std::exception &e) {
        reportFailure(host, "drop on the vault view", e);
    }
}
