// The double click of the vault views: a vault file opens in the desktop's application through a
// watched plain copy, a folder is entered, a vault is checked, loaded and entered.

#include "mainwindow.h"

#include "commandguard.h"
#include "desktopopener.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystemmodel.h"
#include "vynfilewatcher.h"
#include "vynlogging.h"
#include "vynsearchmodel.h"
#include "vynvault.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPointer>

namespace {

// The arrow again on every way out, an exception too.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget *widget)
        : widget(widget)
    {
        widget->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { widget->setCursor(Qt::ArrowCursor); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    QWidget *widget;
};

VYNItem *itemBehind(const QAbstractItemView *view, const QModelIndex &index)
{
    if (view->model() && view->model()->objectName() == QLatin1String("VYNSearchModel"))
        return VYNSearchModel::itemFromIndex(index);
    return VYNFileSystemModel::itemFromIndex(index);
}

}

QString MainWindow::itemDisplayPath(const QString &base, VYNItem *item)
{
    VYNVault *vault = nullptr;
    if (!item || item->getVault(vault) != VYNItem::VaultFound)
        return base;
    return base + QLatin1Char('/') + vault->getUuid().toString() + QLatin1Char('/') + item->getPath_imp();
}

void MainWindow::openFileInEditor(VYNFile *item)
{
    // The watcher's path is the display path of the item, in folders of this user alone; a
    // path that would leave the temp root gives none.
    const QString path = fileWatcher->prepareCopyPath(item);
    if (path.isEmpty())
        throw VYNException(VYNException::InvalidName);
    if (fileWatcher->holdsKeptChange(path)) {
        // Kept because its change could not be saved: written over only when the user says so.
        const QPointer<VYNFile> guarded(item);
        const int answer
            = showMessage(QMessageBox::Warning, windowTitle(), VYNFileWatcher::keptText(item->getName(), path),
                { tr("Open the Kept Copy"), tr("Replace with the Vault's Version"),
                    QCoreApplication::translate("MainWindowClass", "Cancel") });
        if (!guarded || answer < 0 || answer > 1)
            return;
        // Opened as it is, it is watched again, its change still not in the vault.
        if (answer == 0)
            fileWatcher->reopenKeptCopy(path, item);
    }
    {
        WaitCursor cursor(this);
        // A change of the open copy that the watcher has not written back yet goes in first:
        // decrypted over, it would be gone.
        bool keepCopy = false;
        if (fileWatcher->contains(path)) {
            const QPointer<VYNFile> guarded(item);
            keepCopy = !fileWatcher->settleCopy(path);
            if (!guarded)
                return;
        }
        if (!keepCopy) {
            // Replaced only once it is whole: until then the earlier copy stays, and stays watched.
            // Owner-only, so a copy the outside program or the user makes of it stays private too.
            item->decrypt(path, 0600);
            if (FileUtils::setModificationTime(path, item->getModified()) != 0)
                qDebug() << "failed to set modification time on file";
            // The new file is another inode: the watch is taken again.
            if (fileWatcher->contains(path))
                fileWatcher->removeFile(path);
        }
        if (DesktopOpener::current()->openUrl(QUrl::fromLocalFile(path))) {
            if (!keepCopy)
                fileWatcher->addFile(path, item);
            return;
        }
        LOG_ERROR << "failed to run" << path;
        // No program shows it, so nothing can change it: a plain copy has no reason to wait for the
        // lock, unless it holds the only trace of the user's last change.
        if (!keepCopy)
            fileWatcher->discardCopy(path);
    }
    showMessage(QMessageBox::Warning, windowTitle(),
        tr("There is no default application specified to open the document [%1]").arg(item->getName()),
        { QCoreApplication::translate("MainWindowClass", "OK") });
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    VYNItem *item = itemBehind(ui->treeView, index);
    if (!item)
        return;
    AutoLockPause pause(*this);
    try {
        switch (item->type()) {
        case VYNItem::TypeFile:
            if (auto *file = qobject_cast<VYNFile *>(item))
                openFileInEditor(file);
            break;
        case VYNItem::TypeVault:
            if (!enterVault(item->asVault()))
                return;
            break;
        default:
            if (auto *container = qobject_cast<VYNItemContainer *>(item)) {
                appendHistoryUnlessLast(container->getFullName());
                leaveSearchMode();
                showContainer(container);
                selectCurrentFolderInTree();
            }
            break;
        }
    } catch (const std::exception &e) {
        warn(QString::fromUtf8(e.what()));
    }
    activeModel = VYNFileSystemModel::instance();
}

bool MainWindow::enterVault(VYNVault *vault)
{
    if (!vault)
        return false;
    vaultEntered = true;
    const QString dir = vault->getVaultDir();
    if (dir.isEmpty() || !QDir(dir).exists()) {
        warn(tr("This vault could not be loaded, it may be located on another computer or the original vault "
                "file has been manually removed."));
        return false;
    }
    if (!QFile::exists(vault->getIndexFileName())) {
        if (!askRepair())
            return false;
        // The vault clicked, not whatever the views have selected.
        repairVault(vault);
    }
    appendHistoryUnlessLast(vault->getFullName());
    const QPointer<VYNVault> guarded(vault);
    if (!vault->isLoaded()) {
        try {
            vault->clear();
            int result = vault->load();
            if (result != VYNException::NoError && !vault->isLoaded()) {
                // A damaged index is told as such, with the repair, never as a general error.
                const IndexOffer offer = offerIndexRepair(vault);
                if (!guarded)
                    return false;
                if (offer == IndexOffer::Repaired) {
                    vault->clear();
                    result = vault->load();
                } else if (offer == IndexOffer::Declined) {
                    result = VYNException::NoError; // told already
                }
            }
            if (result != VYNException::NoError)
                throw VYNException(result);
            if (vault->isLoaded()) {
                connectVault(vault);
                tellJournalLoss(vault);
            }
        } catch (const VYNException &e) {
            warn(tr("This vault could not be loaded, it may be located on another computer or the original "
                    "vault file has been manually removed. The error is: %1")
                     .arg(QString::fromUtf8(e.what())));
        }
    }
    ShellValues::currentVaultCipherId = vault->getCipherId();
    currentVaultKey = vault->getKey();
    if (vault->isLoaded())
        showVaultInViewMode(vault);
    leaveSearchMode();
    searchIndexReady = false;
    return true;
}

bool MainWindow::askRepair()
{
    QMessageBox box(QMessageBox::Question, tr("%1 - %2").arg(title(), tr("Load Vault")),
        tr("The vault's location is accessible but the vault could not be loaded. Do you want to try to repair the "
           "vault?"),
        QMessageBox::Yes | QMessageBox::Cancel, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Yes")));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral(" %1 ").arg(tr("No")));
    return ModalRunner::runModal(&box) == QMessageBox::Yes;
}

void MainWindow::showVaultInViewMode(VYNVault *vault)
{
    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    VYNItemContainer *shown = model->root();
    const auto pointsElsewhere = [shown](const QModelIndex &current) {
        VYNItem *item = VYNFileSystemModel::itemFromIndex(current);
        return item && item != shown;
    };
    if (ui->actionDetails->isChecked()) {
        model->setThumbnailMode(false);
        ui->vynViewStackedWidget->setCurrentIndex(0);
        if (pointsElsewhere(ui->listView->currentIndex()))
            ui->treeView->setCurrentIndex(ui->listView->currentIndex());
    } else if (ui->actionList->isChecked()) {
        model->setThumbnailMode(false);
        ui->vynViewStackedWidget->setCurrentIndex(1);
        if (pointsElsewhere(ui->treeView->currentIndex()))
            ui->listView->setCurrentIndex(ui->treeView->currentIndex());
        presentAsList();
    }
    showContainer(vault);
    // Told here: the entry goes on, its search index to be made again, whatever the tree does.
    try {
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}
