// The search over item names and the context menus of the browser page.

#include "mainwindow.h"

#include "commandguard.h"
#include "dialoghost.h"
#include "modalrunner.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsearchmodel.h"
#include "vynvault.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTextLayout>
#include <QtConcurrent>
#include <QtMath>

namespace {

// The rebuild's future must always finish, so that the wait box closes.
void rebuildIndexGuarded()
{
    try {
        VYNSearchIndex::instance()->rebuildSearchIndex();
    } catch (const std::exception &e) {
        LOG_ERROR << "search index rebuild failed:" << e.what();
    } catch (...) {
        LOG_ERROR << "search index rebuild failed";
    }
}

// The wait box is modal, so it receives what the user goes on typing: the field takes it.
class KeysToField : public QObject
{
public:
    KeysToField(QObject *box, QWidget *field)
        : QObject(box)
        , field(field)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::ShortcutOverride:
            if (field)
                QCoreApplication::sendEvent(field, event);
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> field;
};

} // namespace

void MainWindow::rebuildSearchIndexAsync()
{
    // The rebuild holds item pointers: shutdown waits for it.
    trackItemTask(QtConcurrent::run(rebuildIndexGuarded));
}

void MainWindow::startSearchRebuild()
{
    searchIndexReady = true;
    VYNSearchIndex::instance()->clear();
    connect(&searchWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::rebuildSearchIndexFinished,
        Qt::UniqueConnection);
    searchFuture = QtConcurrent::run(rebuildIndexGuarded);
    trackItemTask(searchFuture);
    searchWatcher.setFuture(searchFuture);
    if (searchWaitBox)
        searchWaitBox->deleteLater();
    searchWaitBox = new QMessageBox(this);
    searchWaitBox->setWindowTitle(windowTitle());
    searchWaitBox->setText(tr("Please wait untill build of search index finished..."));
    // Without this Qt adds an OK button.
    searchWaitBox->setStandardButtons(QMessageBox::NoButton);
    searchWaitBox->installEventFilter(new KeysToField(searchWaitBox, ui->qSearchLed));
    DialogHostRun::tieToLock(*this, searchWaitBox);
    searchWaitingForIndex = true;
    ModalRunner::runModal(searchWaitBox);
    searchWaitingForIndex = false;
}

namespace {

// The height of one line of text in that font, the fallback fonts of its script included: those
// of Japanese or Chinese are taller than the font itself.
int lineHeight(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? qCeil(line.height()) : 0;
}

}

void MainWindow::fitSearchBox()
{
    QLineEdit *box = ui->qSearchLed;
    int line = box->fontMetrics().height();
    for (const QString &text : { box->placeholderText(), box->text() })
        line = qMax(line, lineHeight(text, box->font()));
    // The style sheet's border and padding: 2 and 2 pixels on each side.
    box->setFixedHeight(qMax(20, line + 2 * (2 + 2)));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        fitSearchBox();
}

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    fitSearchBox();
    // The lock empties the field after the vaults went: nothing may be searched then.
    if (!loggedIn) {
        leaveSearchMode();
        return;
    }
    if (searchWaitingForIndex)
        return;
    if (!searchIndexReady) {
        startSearchRebuild();
        // The finished rebuild has already searched the text of then; a lock meanwhile left
        // nothing to search.
        if (!loggedIn)
            leaveSearchMode();
        return;
    }
    AutoLockPause pause(*this);
    try {
        if (text.isEmpty()) {
            leaveSearchMode();
            ui->qSearchLed->setFocus();
        } else {
            VYNSearchModel *results = VYNSearchModel::instance();
            results->showMatches(text);
            setItemViewsModel(results);
            ui->actionAdd_Files->setEnabled(false);
            ui->actionNew_Folder->setEnabled(false);
            ui->actionAdd_Existing_Vault->setEnabled(false);
        }
        ui->treeView->setColumnWidth(0, 250);
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

void MainWindow::rebuildSearchIndexFinished()
{
    disconnect(&searchWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::rebuildSearchIndexFinished);
    searchWaitingForIndex = false;
    if (searchWaitBox)
        searchWaitBox->accept();
    on_qSearchLed_textChanged(ui->qSearchLed->text());
}

void MainWindow::refreshSearchResults()
{
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QString text = ui->qSearchLed->text();
        if (loggedIn && isSearchMode() && !text.isEmpty())
            VYNSearchModel::instance()->refreshMatches(text);
    });
    const QFuture<void> rebuild = QtConcurrent::run(rebuildIndexGuarded);
    trackItemTask(rebuild);
    watcher->setFuture(rebuild);
}

QList<QAbstractItemView *> MainWindow::itemViews() const
{
    return { ui->treeView, ui->listView };
}

void MainWindow::setItemViewsModel(QAbstractItemModel *model)
{
    for (QAbstractItemView *view : itemViews()) {
        // setModel makes a new selection model and keeps the old one.
        QItemSelectionModel *old = view->selectionModel();
        view->setModel(model);
        QItemSelectionModel *current = view->selectionModel();
        if (current == old)
            continue;
        connect(current, &QItemSelectionModel::selectionChanged, this, &MainWindow::vynSelectionChanged);
        delete old;
    }
    // The details header makes one of its own at each change and then takes the view's.
    QHeaderView *header = ui->treeView->header();
    for (QItemSelectionModel *unused :
        header->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly))
        if (unused != header->selectionModel())
            delete unused;
    applyItemViewsDragAndDrop();
}

void MainWindow::applyItemViewsDragAndDrop()
{
    // Results come from anywhere: nothing is dragged out of them or dropped on them.
    const bool dragAndDrop = !isSearchMode();
    for (QAbstractItemView *view : itemViews()) {
        view->setDragEnabled(dragAndDrop);
        view->setAcceptDrops(dragAndDrop);
    }
}

void MainWindow::leaveSearchMode()
{
    if (!isSearchMode())
        return;
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    // Back first, so that the nested call in showContainer finds nothing to do.
    setItemViewsModel(items);
    VYNItemContainer *shown = items->root();
    showContainer(shown ? shown : VYNFileSystem::instance());
}

// Context menus: each is built by its own function, which the slot runs at the click.

std::unique_ptr<QMenu> MainWindow::menuOf(const QList<QAction *> &actions)
{
    auto menu = std::make_unique<QMenu>(this);
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

void MainWindow::runMenu(std::unique_ptr<QMenu> menu, QAbstractItemView *mappedThrough, const QPoint &point)
{
    // The views report the point in their viewport's coordinates.
    menu->exec(mappedThrough->viewport()->mapToGlobal(point));
}

std::unique_ptr<QMenu> MainWindow::dirViewContextMenu()
{
    return menuOf({ ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, nullptr, ui->actionNew_Folder,
        ui->actionRenameItem, ui->actionMoveItem, ui->actionDeleteItem });
}

void MainWindow::prepareItemMenu()
{
    ui->actionSyncStatus->setEnabled(false);
    const QList<VYNItem *> items = selectedItems();
    if (items.size() == 1) {
        VYNItem *item = items.first();
        VYNVault *vault = nullptr;
        const bool inVault = item->getVault(vault) == 0 && vault;
        if (inVault)
            ui->actionSyncStatus->setEnabled(true);
        if (item->type() == VYNItem::TypeFile) {
            // The file's own vault: the one last selected alone may be another.
            const bool archived
                = inVault && (QFileInfo::exists(archiveFolderOf(vault)) || vault->getFormatVersion() > 2);
            ui->actionRestoreItem->setVisible(true);
            ui->actionRestoreItem->setEnabled(archived);
        } else {
            ui->actionRestoreItem->setVisible(false);
        }
    } else {
        ui->actionRestoreItem->setEnabled(false);
    }
    ui->actionDeleteItem->setVisible(true);
}

std::unique_ptr<QMenu> MainWindow::itemContextMenu()
{
    prepareItemMenu();
    VYNItem *container = selectedContainer();
    QAction *newVault = container && container->type() == VYNItem::TypeRoot ? ui->actionNew_Vault : nullptr;
    QList<QAction *> actions { ui->actionOpenInFinder, nullptr, ui->actionCopyItem, ui->actionCutItem,
        ui->actionPasteItem, ui->actionMoveItem, nullptr, ui->actionBackupVault, ui->actionRestoreItem,
        ui->actionAdd_Files, ui->actionAddSyncPeer, ui->actionSyncStatus, ui->actionDecrypt_File, nullptr };
    if (newVault)
        actions << newVault;
    actions << ui->actionNew_Folder << nullptr << ui->actionRenameItem << nullptr << ui->actionDeleteItem
            << ui->actionVaultProperty;
    return menuOf(actions);
}

std::unique_ptr<QMenu> MainWindow::localContextMenu()
{
    return menuOf({ ui->actionLocalRenameItem, ui->actionLocalDeleteItem });
}

std::unique_ptr<QMenu> MainWindow::headerContextMenu()
{
    return menuOf({ ui->actionShowDateModified, ui->actionShowDateCreated, ui->actionShowOriginalSize });
}

void MainWindow::showDirViewContextMenu(const QPoint &point)
{
    AutoLockPause pause(*this);
    runMenu(dirViewContextMenu(), ui->dirView, point);
}

void MainWindow::showContextMenu(const QPoint &point)
{
    AutoLockPause pause(*this);
    try {
        QAbstractItemView *shown = ui->vynViewStackedWidget->currentIndex() == 1
            ? static_cast<QAbstractItemView *>(ui->listView)
            : ui->treeView;
        runMenu(itemContextMenu(), shown, point);
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

void MainWindow::localShowContextMenu(const QPoint &point)
{
    AutoLockPause pause(*this);
    runMenu(localContextMenu(), ui->fsTreeView, point);
}

void MainWindow::showHeaderContextMenu(const QPoint &point)
{
    runMenu(headerContextMenu(), ui->treeView->header(), point);
}
