// Copy, Cut, Paste and Move to Folder of vault items: the clipboard carries vault paths, and
// the vault model copies or moves the items (re-encrypting for another vault's key).

#include "mainwindow.h"

#include "commandguard.h"
#include "itemclipboard.h"
#include "modalrunner.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"
#include "vynbrowsefolderdialog.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"
#include "windowtext.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProgressDialog>

// One copy, move or Move to Folder run: the progress dialog, the replace question with its
// yes-to-all, and the entries that failed. The lock cancels it: the vaults are unloaded then and
// their items freed, so after every pass of events nothing from before it is used unchecked.
class MainWindow::ItemTransfer
{
public:
    ItemTransfer(MainWindow *window, VYNItemContainer *target, int count, const QString &label)
        : window(window)
        , target(target)
        , progress(label, WindowText::tr("Cancel"), 0, count, window)
    {
        progress.setWindowModality(Qt::WindowModal);
        progress.setFixedSize(400, 100);
        progress.setMinimumDuration(0);
        QObject::connect(window, &MainWindow::appLocked, &progress, &QProgressDialog::cancel);
        progress.show();
    }

    bool stopped() const { return progress.wasCanceled() || window->isLoginPageShown() || !target; }

    // Whether to go on with an item whose name the target holds already.
    bool mayReplace(VYNItem *item)
    {
        if (yesToAll || !target->contains(item->getName()))
            return true;
        if (window->askQuestion(QMessageBox::Question, window->title(),
                MainWindow::tr(
                    "There is already a file with the same name in this location. Do you want to replace it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        yesToAll = true;
        return true;
    }

    // Saves the target and shows where the run left the views; over the logon page there is
    // nothing left to save, show or report.
    void end(int count)
    {
        if (window->isLoginPageShown()) {
            progress.close();
            return;
        }
        if (target)
            window->saveChanges(target);
        progress.setValue(count);
        QCoreApplication::processEvents();
        progress.close();
        if (window->isLoginPageShown())
            return;
        if (!failed.isEmpty())
            window->warn(MainWindow::tr("These items could not be copied or moved: %1").arg(failed.join(", ")));
        VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
        if (!shown)
            shown = target;
        if (shown)
            window->showContainer(shown);
        window->selectCurrentFolderInTree();
    }

    MainWindow *window;
    QPointer<VYNItemContainer> target;
    QProgressDialog progress;
    bool yesToAll = false;
    QStringList failed;
};

const QMimeData *MainWindow::ownClipboardData() const
{
    // Only what this process put there: a path list from elsewhere would name items to move.
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !clipboardData || data != clipboardData.data())
        return nullptr;
    return data;
}

void MainWindow::clearOwnClipboard()
{
    if (ownClipboardData())
        QApplication::clipboard()->clear(QClipboard::Clipboard);
    clipboardData = nullptr;
}

void MainWindow::putItemsOnClipboard(const QString &mimeType)
{
    AutoLockPause pause(*this);
    const QList<VYNItem *> items = selectedItems();
    clipboardCipherId = ShellValues::currentVaultCipherId;
    clipboardVaultKey = currentVaultKey;
    if (items.isEmpty())
        return;
    QStringList paths;
    try {
        for (VYNItem *item : items) {
            const QString path = item->getPath();
            // The separator inside a name would split it into paths of other items.
            if (path.contains(QLatin1Char('|'))) {
                warn(tr("%1 cannot be copied or cut: its path holds the character \"|\".").arg(path));
                return;
            }
            paths.append(path);
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
        return;
    }
    auto *data = new QMimeData;
    data->setData(mimeType, ItemClipboard::encodePaths(paths));
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    clipboardData = data;
    // The entry names the user's items: it goes with the lock and the end of the program.
    connect(this, &MainWindow::appLocked, this, &MainWindow::clearOwnClipboard, Qt::UniqueConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::clearOwnClipboard, Qt::UniqueConnection);
}

void MainWindow::on_actionCopyItem_triggered()
{
    putItemsOnClipboard(ItemClipboard::copyMimeType());
}

void MainWindow::on_actionCutItem_triggered()
{
    putItemsOnClipboard(ItemClipboard::cutMimeType());
}

bool MainWindow::canPasteItems() const
{
    const QMimeData *data = ownClipboardData();
    if (!data)
        return false;
    if (clipboardCipherId != ShellValues::currentVaultCipherId)
        return false;
    // In place: asked on every click, hex copies of both keys would stay behind unwiped.
    if (clipboardVaultKey.bytes() != currentVaultKey.bytes())
        return false;
    QString format = ItemClipboard::copyMimeType();
    if (!data->hasFormat(format)) {
        format = ItemClipboard::cutMimeType();
        if (!data->hasFormat(format))
            return false;
    }
    VYNItem *container = selectedContainer();
    if (!container || container->type() == VYNItem::TypeRoot || container->type() == VYNItem::TypeFile)
        return false;
    QString targetPath;
    try {
        targetPath = container->getPath();
    } catch (const VYNException &) {
        // Asked on every click: a container held by another thread is no target for now.
        return false;
    }
    for (const QString &path : ItemClipboard::decodePaths(data->data(format))) {
        if (ItemClipboard::isOwnPlace(targetPath, path))
            return false;
    }
    return true;
}

void MainWindow::on_actionPasteItem_triggered()
{
    AutoLockPause pause(*this);
    if (!canPasteItems())
        return;
    auto *target = qobject_cast<VYNItemContainer *>(selectedContainer());
    const QMimeData *data = ownClipboardData();
    if (!target || !data)
        return;
    const bool copy = data->hasFormat(ItemClipboard::copyMimeType());
    const QStringList paths
        = ItemClipboard::decodePaths(data->data(copy ? ItemClipboard::copyMimeType() : ItemClipboard::cutMimeType()));
    if (refuseTransfer(target, copy ? QList<VYNItem *>() : itemsAt(paths)))
        return;
    setCursor(Qt::WaitCursor);
    try {
        pasteEntries(paths, target, copy);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    setCursor(Qt::ArrowCursor);
}

void MainWindow::pasteEntries(const QStringList &paths, VYNItemContainer *target, bool copy)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    const QString targetPath = target->getPath();
    ItemTransfer transfer(
        this, target, paths.size(), copy ? WindowText::tr("Copying  file...") : WindowText::tr("Moving Items..."));
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        transfer.progress.setValue(i);
        if (transfer.stopped())
            break;
        VYNVault *targetVault = nullptr;
        if (transfer.target->getVault(targetVault) != VYNItem::VaultFound) {
            LOG_ERROR << "getVault failed";
            transfer.progress.close();
            return;
        }
        transfer.progress.setLabelText(
            (copy ? WindowText::tr("Copying Item...%1") : WindowText::tr("Moving Item...%1")).arg(path));
        if (copy)
            QCoreApplication::processEvents();
        if (transfer.stopped())
            break;
        // An empty part is no path: the lookup would answer the root of all vaults.
        VYNItem *item = path.isEmpty() ? nullptr : root->getItemByPath(path);
        // The item went since the Copy or Cut (a cut that was pasted, a delete, a rename).
        if (!item) {
            LOG_WARNING << "clipboard entry names no item, skipped:" << path;
            continue;
        }
        QPointer<VYNItemContainer> formerParent = item->getParent();
        const bool replace = transfer.mayReplace(item);
        if (transfer.stopped())
            break;
        if (replace) {
            const bool done = copy ? root->copyItem(path, targetPath) : root->moveItem(path, targetPath);
            if (!done)
                transfer.failed.append(path);
        }
        if (!copy && formerParent)
            saveChanges(formerParent);
    }
    if (copy) {
        // A copied set is pasted once.
        QApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
        clipboardData = nullptr;
    }
    transfer.end(paths.size());
}

QList<VYNItem *> MainWindow::itemsAt(const QStringList &paths)
{
    QList<VYNItem *> items;
    for (const QString &path : paths) {
        if (VYNItem *item = path.isEmpty() ? nullptr : VYNFileSystem::instance()->getItemByPath(path))
            items.append(item);
    }
    return items;
}

void MainWindow::on_actionMoveItem_triggered()
{
    AutoLockPause pause(*this);
    if (refuseTransfer(selectedItem(), selectedItems()))
        return;
    VYNBrowseFolderDialog dialog(this);
    dialog.setWindowTitle(title());
    DialogHostRun::tieToAutoLock(*this, &dialog);
    auto *reference = qobject_cast<VYNItemContainer *>(selectedItem());
    if (!reference)
        internalFailure(__LINE__, "on_actionMoveItem_triggered", "container");
    VYNVault *vault = nullptr;
    if (reference->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return;
    }
    dialog.setVault(vault);
    startTimeOut();
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted)
        return;
    VYNFileSystem *root = VYNFileSystem::instance();
    const QString targetPath = dialog.selectedPath();
    auto *target = qobject_cast<VYNItemContainer *>(root->getItemByPath(targetPath));
    if (!target || refuseTransfer(target, selectedItems()))
        return;

    QList<QPointer<VYNItem>> items;
    for (VYNItem *item : selectedItems())
        items.append(item);
    setCursor(Qt::WaitCursor);
    try {
        ItemTransfer transfer(this, target, items.size(), WindowText::tr("Moving Item..."));
        for (int i = 0; i < items.size(); ++i) {
            QCoreApplication::processEvents();
            transfer.progress.setValue(i);
            if (transfer.stopped())
                break;
            VYNItem *item = items.at(i);
            if (!item)
                continue;
            transfer.progress.setLabelText(WindowText::tr("Moving Item...%1").arg(item->getFullName()));
            const QString path = item->getPath();
            if (ItemClipboard::isOwnPlace(targetPath, path))
                continue;
            if ((item->type() == VYNItem::TypeFolder && !transfer.target->canAddFolders())
                || (item->type() == VYNItem::TypeFile && !transfer.target->canAddFiles())) {
                showMessage(QMessageBox::Warning, title(),
                    WindowText::tr("Can not move '%1' to '%2'!").arg(path, targetPath), { WindowText::tr("OK") });
                if (transfer.stopped())
                    break;
                continue;
            }
            QPointer<VYNItemContainer> formerParent = item->getParent();
            const bool replace = transfer.mayReplace(item);
            if (transfer.stopped())
                break;
            if (replace && !root->moveItem(path, targetPath))
                transfer.failed.append(path);
            if (formerParent)
                saveChanges(formerParent);
        }
        transfer.end(items.size());
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
    setCursor(Qt::ArrowCursor);
}
