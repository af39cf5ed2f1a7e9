#include "mainwindow.h"

#include "addvaultitemdelegate.h"
#include "dialogcommon.h"
#include "iconcache.h"
#include "pushbuttonhandle.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"

#include <QFileIconProvider>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSessionManager>
#include <QShortcut>
#include <QSplitterHandle>
#include <QTimer>
#include <QToolBar>

static void initWindowResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(window);
    Q_INIT_RESOURCE(translations);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindowClass)
    , startArguments(QCoreApplication::arguments())
    , programFolder(QCoreApplication::applicationDirPath())
    , systemLocaleName(QLocale::system().name())
{
    initWindowResources();
    ui->setupUi(this);
    {
        const QSignalBlocker blocker(ui->cboLanguage);
        ui->cboLanguage->addItems(ShellValues::languageNames());
    }
    setWindowTitle(title());

    addVaultDelegate = new AddVaultItemDelegate();
    ui->listView->setItemDelegate(addVaultDelegate);
    connect(ui->listView, SIGNAL(mbLeftClicked(QPoint)), this, SLOT(onActionAddVault(QPoint)));

    // Arrows point the way the text reads: mirrored right to left.
    for (QAction *arrow : { ui->actionMoveBack, ui->actionMoveForward, ui->actionRestoreItem, ui->actionMoveItem })
        arrow->setIcon(IconCache::directionalIcon(arrow->icon()));

    buildSplitterHandle();
    buildToolBar();
    buildStatusBar();
    fitSearchBox();

    // Buttons that carry an action: the form holds the buttons, the binding is made here.
    const QList<QPair<QToolButton *, QAction *>> bound {
        { ui->tbMoveBack, ui->actionMoveBack },
        { ui->tbMoveForward, ui->actionMoveForward },
        { ui->tbMoveHome, ui->actionMoveHome },
        { ui->tbAddFiles, ui->actionAdd_Files },
        { ui->tbNewFolder, ui->actionNew_Folder },
        { ui->tbCopyItem, ui->actionCopyItem },
        { ui->tbCutItem, ui->actionCutItem },
        { ui->tbPasteItem, ui->actionPasteItem },
        { ui->tbBrowseComputer, ui->actionBrowseComputer },
        { ui->tbBrowseDesktop, ui->actionBrowseDesktop },
        { ui->tbBrowseMyDocuments, ui->actionBrowseMyDocuments },
    };
    for (const auto &pair : bound)
        pair.first->setDefaultAction(pair.second);

    // The window's white bold rule is for the dark tool bar; on the white local pane it would hide
    // these texts, or not, depending on whether anything ran the event loop before start-up set it.
    for (QToolButton *local : { ui->tbBrowseComputer, ui->tbBrowseDesktop, ui->tbBrowseMyDocuments })
        local->setStyleSheet(QStringLiteral("QToolButton { color: palette(window-text); font-weight: normal; }"));

    // Delete on the vault views does what Ctrl+D does; only there, so that Delete in the local pane
    // or in a text field never removes vault items.
    for (QWidget *view : { static_cast<QWidget *>(ui->treeView), static_cast<QWidget *>(ui->listView) }) {
        auto *deleteKey = new QShortcut(QKeySequence::Delete, view, nullptr, nullptr, Qt::WidgetShortcut);
        connect(deleteKey, &QShortcut::activated, ui->actionDeleteItem, &QAction::trigger);
    }

    QFileIconProvider icons;
    ui->actionBrowseDesktop->setIcon(icons.icon(QFileIconProvider::Desktop));
    ui->actionBrowseMyDocuments->setIcon(icons.icon(QFileIconProvider::Folder));
    ui->actionBrowseComputer->setIcon(icons.icon(QFileIconProvider::Computer));

    // The column switches keep the language of the start: they are not retranslated.
    ui->actionShowName->setText(QCoreApplication::translate("MainWindowClass", "Name"));
    ui->actionShowType->setText(QCoreApplication::translate("MainWindowClass", "Type"));
    ui->actionShowOriginalSize->setText(QCoreApplication::translate("MainWindowClass", "Size"));
    ui->actionShowDateCreated->setText(QCoreApplication::translate("MainWindowClass", "Date Created"));
    ui->actionShowDateModified->setText(QCoreApplication::translate("MainWindowClass", "Date"));

    // A greyed-out "New Flash Drive" says why in its tip; menus show none unless asked to.
    ui->menuNew->setToolTipsVisible(true);

    ui->splitter->setSizes({ 600, 0 });
    ui->comp_splitter->setSizes({ 225, 575 });

#ifndef QT_NO_SESSIONMANAGER
    // The desktop session is to end: asked as Exit is where it lets the program ask, and Go Back
    // cancels the logout.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(
            app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &manager) {
                const bool mayAsk = manager.allowsInteraction();
                const bool mayEnd = sessionMayEnd(mayAsk);
                if (mayAsk)
                    manager.release();
                if (!mayEnd)
                    manager.cancel();
            },
            Qt::DirectConnection);
    watchSessionQuit();
#endif
}

QString MainWindow::title() const
{
    return DialogCommon::windowTitle();
}

void MainWindow::buildSplitterHandle()
{
    QSplitterHandle *handle = ui->splitter->handle(1);
    auto *layout = new QHBoxLayout(handle);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    pbHandle = new PushButtonHandle(handle);
    pbHandle->setObjectName(QStringLiteral("pbHandle"));
    pbHandle->setMinimumSize(40, 25);
    pbHandle->setMaximumSize(40, 25);
    pbHandle->setCheckable(true);
    pbHandle->setChecked(false);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(pbHandle);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(pbHandle, SIGNAL(clicked(bool)), this, SLOT(pbHandleClicked(bool)));
    connect(ui->splitter, SIGNAL(splitterMoved(int, int)), this, SLOT(onMoveSplitter(int, int)));
}

void MainWindow::buildToolBar()
{
    QToolBar *bar = ui->main_ToolBar;
    bar->setContentsMargins(5, 0, 5, 0);
    auto *gap = new QWidget(bar);
    gap->setFixedSize(10, 42);
    bar->addWidget(gap);
    auto *spacer = new QWidget(bar);
    spacer->setObjectName(QStringLiteral("toolBarSpacer"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spacer->setFixedHeight(42);
    toolBarSpacer = bar->addWidget(spacer);
    auto *logo = new QLabel(bar);
    logo->setObjectName(QStringLiteral("toolBarLogo"));
    logo->setPixmap(
        QPixmap(QStringLiteral(":/res/vault_logo.png")).scaled(200, 37, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setFixedSize(200, 37);
    logo->setContentsMargins(8, 0, 0, 0);
    bar->addWidget(logo);
}

void MainWindow::buildStatusBar()
{
    statusIcon = new QLabel(ui->statusBar);
    statusIcon->setObjectName(QStringLiteral("statusIcon"));
    statusIcon->setPixmap(QPixmap(QStringLiteral(":/res/vault.png")));
    statusIcon->setScaledContents(true);
    statusIcon->setFixedSize(40, 40);
    statusIcon->hide();
    statusText = new QLabel(ui->statusBar);
    statusText->setObjectName(QStringLiteral("statusText"));
    statusText->hide();
    ui->statusBar->setContentsMargins(10, 0, 10, 0);
    ui->statusBar->addWidget(statusIcon);
    ui->statusBar->addWidget(statusText, 1);
    // Other programs fill and free the drive too: the free space shown is read again.
    auto *diskFigures = new QTimer(this);
    diskFigures->setInterval(2000);
    connect(diskFigures, &QTimer::timeout, this, &MainWindow::refreshVaultStats);
    diskFigures->start();
}

void MainWindow::startTimeOut()
{
    if (!autoLockTimer)
        return;
    autoLockTimer->stop();
    if (!isLoginPageShown())
        autoLockTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (autoLockTimer && autoLockTimer->isActive())
        autoLockTimer->stop();
}

bool MainWindow::timeOutRunning() const
{
    return autoLockTimer && autoLockTimer->isActive();
}

bool MainWindow::isLoginPageShown() const
{
    return ui->centralStackedWidget->currentIndex() == 0;
}

void MainWindow::setLoggedInActionsVisible(bool visible)
{
    ui->actionLock->setVisible(visible);
    ui->actionSynchronize->setVisible(visible);
}
