// Start-up: everything init does, in its order, until the logon page shows.

#include "mainwindow.h"

#include "backupfolder.h"
#include "fileutils.h"
#include "instancelock.h"
#include "localfilesystemmodel.h"
#include "modalrunner.h"
#include "shellvalues.h"
#include "startupchoices.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynfilewatcher.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsettings.h"
#include "vynstickmanager.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSslSocket>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>

#include <openssl/crypto.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

// A real folder of this user, seen without following a link.
bool isOwnRealFolder(const QString &path)
{
    // lstat describes a link itself, not its target, so a link to a folder fails S_ISDIR even when
    // the user owns both. A missing path makes lstat return non-zero and counts as no.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid();
}

// The hint and the wrapped vault keys lie there: left open by an older version or a wide umask,
// they become the user's alone.
void narrowSettings(const QString &folder)
{
    // On a first start the folder does not exist yet, and nothing is done. The check also keeps
    // the mode changes below from following a link or touching another account's folder.
    if (!isOwnRealFolder(folder))
        return;
    // 0700 rather than 0600, because a folder needs its execute bit to be entered; the two files
    // need only read and write.
    FileUtils::narrowPermissions(folder, 0700);
    FileUtils::narrowPermissions(folder + QStringLiteral("/config.dat"), 0600);
    FileUtils::narrowPermissions(folder + QStringLiteral("/filesystem.dat"), 0600);
}

// The first of a settings folder and its two files that is not the user's own, and why; OwnEntry
// when each is (or is missing).
int foreignSettings(const QString &folder, QString *entry)
{
    *entry = folder;
    // A missing folder holds nothing to refuse and is reported as OwnEntry. In that case *entry
    // still names the folder, so callers read it only when the result is something else.
    const int found = FileUtils::ownershipOf(folder, true);
    if (found != FileUtils::OwnEntry)
        return found == FileUtils::NoEntry ? int(FileUtils::OwnEntry) : found;
    for (const char *name : { "config.dat", "filesystem.dat" }) {
        *entry = folder + QLatin1Char('/') + QLatin1String(name);
        // *entry is set before each check, so an early return leaves it naming the file at fault.
        // A missing file is passed over like an own one.
        const int file = FileUtils::ownershipOf(*entry, false);
        if (file != FileUtils::OwnEntry && file != FileUtils::NoEntry)
            return file;
    }
    entry->clear();
    return FileUtils::OwnEntry;
}

}

// Returns 0 once the window is ready and 1 when start-up has to stop: the lock is refused,
// autoCheckUpdate returns true, or firstRunSetup fails. The steps lean on each other: the settings
// folder is chosen before the lock is placed in it, and the views get their models before their
// selection is connected.
int MainWindow::init()
{
    std::srand(unsigned(std::time(nullptr)));
    loggedIn = false;
    vaultEntered = false;
    hideHowTo = false;
    languageFromCommandLine = false;
    ShellValues::tempRootPath.clear();
    ui->btnVirKeyBoard->setFocus(Qt::OtherFocusReason);

    // The views call the window from their drop handlers; the local folder tree too.
    ui->dirView->mainWindow = this;
    ui->treeView->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->fsTreeView->mainWindow = this;
    ui->fsDirView->mainWindow = this;
    VaultServices::setMainWindow(this);
    // An empty history at position 0 leaves both Back and Forward disabled, since showContainer
    // asks for a position above 0 for the one and below the list's size for the other.
    navigationHistory = new QStringList;
    navigationPos = 0;
    failedLogonCount = 0;
    fileWatcher = new VYNFileWatcher;
    // The callback holds this window, whose destructor deletes the watcher.
    fileWatcher->setErrorReporter([this](const QString &text) {
        showMessage(
            QMessageBox::Warning, windowTitle(), text, { QCoreApplication::translate("MainWindowClass", "OK") });
    });
    languageCodeList = ShellValues::languageCodes();
    searchIndexReady = false;
    const StartupChoices::CommandLine options = StartupChoices::parseCommandLine(startArguments);

    // The log is opened before logStartLines, so that the version lines can reach the file.
    if (options.debugLog)
        startLogging();
    logStartLines();
    if (options.languageGiven)
        applyLanguageOption(options.language);

    setUpLocalViews();
    setUpVaultViews();
    // Sets settingsFolder and configFilePath, which the lock, the first-run test and the
    // destructor's saving of settings all use.
    chooseSettingsFolder(options.removeSettings);
    installDesktopIcon();

    readSettings();
    // A language given on the command line wins over the usual choice for this run.
    if (!languageFromCommandLine)
        setLanguage();
    // Told only now, after the language is chosen, because tr() picks the translation at the
    // moment it is called.
    tellRefusedSettings();

    // A second instance stops here, before the steps below could remove the unpack folder a
    // running one may be using.
    if (!placeLock())
        return 1;
    removeUpdateUnpackFolder();
    if (autoCheckUpdate())
        return 1;

    ShellValues::backupFolder = BackupFolder::forLocation(ShellValues::backupLocation);

    if (!QFile::exists(configFilePath)) {
        LOG_DEBUG << "Register new device";
        if (firstRunSetup() != 0)
            return 1;
        // readSettings ran above while config.dat was still missing, so the settings are read
        // again after the first-run setup.
        VYNSettings::instance()->read();
        // The folder exists now: the lock that could not be placed before can be.
        if (!lockFile->isLocked() && !placeLock())
            return 1;
    }

    setTempPath();
    // Must exist before finishStartPage, which sets its interval. Being single-shot, it fires once
    // for each start.
    autoLockTimer = new QTimer(this);
    autoLockTimer->setSingleShot(true);
    connect(autoLockTimer, SIGNAL(timeout()), this, SLOT(timeout_timer()));
    updating = options.update && updateBundleExists();

    if (isLoginPageShown() && QFile::exists(configFilePath)) {
        // A failure here is shown to the user but does not end start-up: the logon page still
        // follows.
        try {
            VYNFileSystem::instance()->clear();
            LOG_DEBUG << "File" << configFilePath << "read succesfull";
        } catch (const VYNException &e) {
            LOG_ERROR << "Exception:" << e.what();
            showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
                { QCoreApplication::translate("MainWindowClass", "OK") });
        }
    }

    // loggedIn was cleared at the top, so these stay disabled unless a step since then has logged
    // the user in. finishStartPage enables them itself when the logon page is not shown.
    ui->actionDetails->setEnabled(loggedIn);
    ui->actionList->setEnabled(loggedIn);
    ui->actionThumbnail->setEnabled(loggedIn);
    ui->qSearchLed->setEnabled(loggedIn);
    ui->actionDeleteItem->setEnabled(false);
    // Raises a small pool and never shrinks a large one: a machine with 8 threads gets 16, one
    // with 24 keeps 24.
    if (QThreadPool::globalInstance()->maxThreadCount() <= 15)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    // The check marks are taken from the columns' real state, so they must be set after
    // setUpVaultViews has hidden columns 1 and 3.
    ui->actionShowName->setChecked(!ui->treeView->isColumnHidden(0));
    ui->actionShowType->setChecked(!ui->treeView->isColumnHidden(1));
    ui->actionShowDateModified->setChecked(!ui->treeView->isColumnHidden(2));
    ui->actionShowDateCreated->setChecked(!ui->treeView->isColumnHidden(3));
    ui->actionShowOriginalSize->setChecked(!ui->treeView->isColumnHidden(4));

    setWindowTitle(title());
    // insertAction places an action directly before the given one, so the order becomes Lock,
    // Synchronize, spacer.
    ui->main_ToolBar->insertAction(toolBarSpacer, ui->actionLock);
    ui->main_ToolBar->insertAction(toolBarSpacer, ui->actionSynchronize);

    finishStartPage();

    // Unlike the auto-lock timer this one repeats, calling MountUnmountUSB every five seconds on
    // the window's own thread.
    drivePollTimer = new QTimer(this);
    drivePollTimer->setInterval(5000);
    connect(drivePollTimer, SIGNAL(timeout()), this, SLOT(MountUnmountUSB()));
    drivePollTimer->start();

    setAcceptDrops(false);
    setStyleSheet(QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"));
    ui->main_ToolBar->setStyleSheet(
        QStringLiteral("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
    // Actions added to the window itself let any shortcut they carry work without a menu or tool
    // bar showing them.
    addAction(ui->actionDeleteItem);
    addAction(ui->actionRenameItem);
    ui->btnLogin->setEnabled(false);

    connect(ui->passwordHint, SIGNAL(clicked()), this, SLOT(showPasswordHint()));
    ui->passwordHint->setVisible(!passwordHint.isEmpty());
    // setModel gives a view a new selection model, so this connection has to come after
    // setUpVaultViews; made earlier, it would hang on the replaced one. The two views share a
    // model but not a selection, hence one connection each.
    connect(ui->treeView->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
        SLOT(vynSelectionChanged()));
    connect(ui->listView->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
        SLOT(vynSelectionChanged()));

    // On the logon page finishStartPage returns after setting the interval without starting the
    // count; this call covers that path.
    startTimeOut();
    // Keeps QMainWindow from offering its own tool bar menu on a right click. The views set to
    // CustomContextMenu still send their signals.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The destructor emits on_Cancel before it waits for running tasks, so sync and indexing are
    // told to stop first. Locking stops only the indexing here.
    connect(this, &MainWindow::on_Cancel, &sync, &VYNSync::Cancel);
    connect(this, &MainWindow::on_Cancel, VYNSearchIndex::instance(), &VYNSearchIndex::stop);
    connect(this, &MainWindow::appLocked, VYNSearchIndex::instance(), &VYNSearchIndex::stop);
    return 0;
}

// Tries the program folder first and the documents folder second. The calls written ::startLogging
// go to the global function that opens the file; without the colons this method would call itself.
void MainWindow::startLogging()
{
    const QString name = QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".log");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + name;
    setLogLevel(Debug);
    QString logFile = documents;
    bool opened = false;
    if (FileUtils::isWritableFolder(programFolder)) {
        setLogFileName(programFolder + name);
        // A log there that is not the user's own (planted by another account) is not taken.
        opened = ::startLogging();
        if (opened)
            logFile = programFolder + name;
    }
    // Reached when the program folder is not writable or its log could not be opened. logFile
    // already names the documents path, so the message fits whether this attempt works or not.
    if (!opened) {
        setLogFileName(documents);
        opened = ::startLogging();
    }
    // Told only where a log really is: a missing documents folder has none.
    if (!opened)
        LOG_WARNING << "the log file cannot be created:" << logFile;
    QMessageBox box(QMessageBox::Information, title(),
        opened ? tr("Logging enabled. The logfile will be created here:\n%1").arg(logFile)
               : tr("Logging enabled, but the logfile cannot be created here:\n%1").arg(logFile),
        QMessageBox::Ok, this);
    ModalRunner::runModal(&box);
}

void MainWindow::logStartLines()
{
    LOG_INFO.noquote() << "Starting " + QCoreApplication::applicationName() + " version: " + QStringLiteral(KW_VERSION)
            + "L";
    LOG_INFO.noquote() << "Date: " + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    LOG_INFO.noquote() << "Qt library version: " + QString::fromLatin1(qVersion());
    LOG_INFO.noquote() << "OpenSSL system library:" + QSslSocket::sslLibraryVersionString();
    // The library actually linked, not the one the program was first written against.
    LOG_INFO.noquote() << "OpenSSL version:" + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
    LogPlatformInfo();
}

// The flag is set even for a code without a translation file: init then skips setLanguage, no
// translator is installed here, and the layout direction still follows the code.
void MainWindow::applyLanguageOption(const QString &code)
{
    languageFromCommandLine = true;
    ShellValues::currentLanguage = code;
    const QString file = StartupChoices::translationFile(code);
    if (!file.isEmpty()) {
        translationFile = file;
        LOG_DEBUG << "Install translator" << translationFile;
        installTranslator(QStringLiteral(":/res/") + translationFile);
    }
    QApplication::setLayoutDirection(StartupChoices::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
}

void MainWindow::setUpLocalViews()
{
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QStringLiteral("/"));
    // Folders only, and no links, so the tree cannot run in circles through a link to a parent
    // folder.
    localDirModel->setFilter(QDir::Drives | QDir::AllDirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    // Columns 1 to 3 of QFileSystemModel are size, type and date; only the name remains.
    for (int column = 1; column <= 3; ++column)
        ui->fsDirView->hideColumn(column);
    ui->fsDirView->header()->setStretchLastSection(true);
    ui->fsDirView->expand(localDirModel->index(0, 0));
    ui->fsDirView->setRootIsDecorated(true);
    ui->fsDirView->setRootIndex(localDirModel->index(QStringLiteral("/")));
    localDirModel->sort(0, Qt::AscendingOrder);
}

void MainWindow::setUpVaultViews()
{
    VYNFileSystemTreeModel *treeModel = VYNFileSystemTreeModel::instance();
    ui->dirView->setModel(treeModel);
    treeModel->setView(ui->dirView);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);

    VYNFileSystemModel *model = VYNFileSystemModel::instance();
    // Both views share one model, so a single setRoot in showContainer changes what the two of
    // them show.
    ui->treeView->setModel(model);
    ui->listView->setModel(model);
    ui->treeView->hideColumn(1);
    ui->treeView->hideColumn(3);
    // Column 3 is hidden but still gets a width: the header keeps it and uses it once the column
    // is shown.
    const QList<QPair<int, int>> widths { { 0, 250 }, { 2, 140 }, { 3, 140 }, { 4, 70 }, { 5, 70 } };
    for (const auto &width : widths)
        ui->treeView->setColumnWidth(width.first, width.second);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, SIGNAL(customContextMenuRequested(const QPoint &)), this,
        SLOT(showDirViewContextMenu(const QPoint &)));
    connect(
        ui->treeView, SIGNAL(customContextMenuRequested(const QPoint &)), this, SLOT(showContextMenu(const QPoint &)));
    connect(ui->treeView->header(), SIGNAL(customContextMenuRequested(const QPoint &)), this,
        SLOT(showHeaderContextMenu(const QPoint &)));
    connect(ui->fsTreeView, SIGNAL(customContextMenuRequested(const QPoint &)), this,
        SLOT(localShowContextMenu(const QPoint &)));
    connect(
        ui->listView, SIGNAL(customContextMenuRequested(const QPoint &)), this, SLOT(showContextMenu(const QPoint &)));
    connect(model, SIGNAL(modelSorted()), this, SLOT(onModelSorted()));

    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->hideColumn(1);
    ui->fsTreeView->hideColumn(2);
    ui->fsTreeView->setColumnWidth(0, 250);
    ui->fsTreeView->setColumnWidth(3, 140);
    ui->fsTreeView->setColumnWidth(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    activeModel = model;
    localFileModel->setRootPath(QStringLiteral("/"));
}

void MainWindow::chooseSettingsFolder(bool removeSettings)
{
    VYNStickManager::update();
    appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString program = programFolder + QLatin1Char('/');
    bool fromFlash = VYNStickManager::isOnFlashDrive(program);
    if (fromFlash) {
        refusedSettings.folder
            = StartupChoices::settingsFolder(true, VYNStickManager::getStickRoot(program), appDataPath);
        // Looked at before anything is read from the drive. The reason and the entry are kept for
        // tellRefusedSettings, which runs once a box can be shown in the user's language.
        refusedSettings.reason = foreignSettings(refusedSettings.folder, &refusedSettings.entry);
        // Another account can write the drive: what it put there is not the user's to obey. This
        // copy then keeps its settings on this computer, as an installed one does.
        fromFlash = refusedSettings.reason == FileUtils::OwnEntry;
        if (!fromFlash)
            LOG_WARNING << "the settings on the drive are not used:" << refusedSettings.entry << "reason"
                        << refusedSettings.reason;
    }
    // After a refusal this is false although the program lies on a flash drive, so
    // newFlashDriveUnavailable does not turn the command down for that reason.
    VaultServices::setRunningFromFlashDrive(fromFlash);
    // Has to come before settingsFolder is worked out, which reads the mount point back.
    if (fromFlash)
        VaultServices::setFlashDriveMountPoint(VYNStickManager::getStickRoot(program));
    // The setup wizard's folder on this computer comes from the same place.
    settingsFolder = fromFlash
        ? StartupChoices::settingsFolder(true, VaultServices::flashDriveMountPoint(), appDataPath)
        : VaultServices::localSettingsFolder();
    configFilePath = settingsFolder + QStringLiteral("/config.dat");
    VaultServices::setSettingsFolder(settingsFolder);
    LOG_DEBUG << "mountPoint" << VaultServices::flashDriveMountPoint();
    LOG_DEBUG << "settingsPath" << settingsFolder;
    LOG_DEBUG << "settingFilePath" << configFilePath;
    // Done before readSettings. With config.dat gone, init goes on to the first-run setup.
    if (removeSettings) {
        LOG_INFO << "Option -r detected, removing config file" << configFilePath;
        FileUtils::removePath(settingsFolder, false);
    }
    narrowSettings(settingsFolder);
}

void MainWindow::tellRefusedSettings()
{
    if (refusedSettings.reason == FileUtils::OwnEntry)
        return;
    const QString &entry = refusedSettings.entry;
    QString why;
    switch (refusedSettings.reason) {
    case FileUtils::OtherOwner:
        why = tr("%1 belongs to another account.").arg(entry);
        break;
    case FileUtils::OthersMayWrite:
        why = tr("Other accounts may change %1.").arg(entry);
        break;
    // Stands for the remaining refusals. A missing entry does not get here, as foreignSettings
    // does not count it as foreign.
    default:
        why = tr("%1 is a link or not a plain file or folder.").arg(entry);
        break;
    }
    // The three texts go into one arg() call, which fills them in a single pass: a path that
    // itself contains "%2" is left as it is.
    showMessage(QMessageBox::Warning, windowTitle(),
        tr("The settings in %1 are not used: %2\n\nYour own settings folder is used instead:\n%3")
            .arg(refusedSettings.folder, why, settingsFolder),
        { QCoreApplication::translate("MainWindowClass", "OK") });
}

void MainWindow::installDesktopIcon()
{
    const QString folder = QDir::homePath() + QStringLiteral("/.local/share/icons");
    // The icon folder is not created when it is missing; the icon is simply left out.
    if (!QFileInfo(folder).isDir())
        return;
    // Only the name is lowered, giving vynkeepwell.exe.png.
    const QString icon
        = folder + QLatin1Char('/') + QStringLiteral("VYNKeepwell.exe").toLower() + QStringLiteral(".png");
    if (!QFile::exists(icon))
        FileUtils::copyReplace(QStringLiteral(":/res/app-icon.png"), icon); // best effort
}

// True means start-up may go on, which covers a lock that could not be placed as well as one that
// is held. init may call this twice, before and after the first-run setup.
bool MainWindow::placeLock()
{
    // Made once and kept for the second call; the destructor unlocks and deletes it.
    if (!lockFile)
        lockFile = new InstanceLock(settingsFolder + QStringLiteral("/lock"));
    LOG_DEBUG << "placing lock file" << settingsFolder + QStringLiteral("/lock");
    const InstanceLock::Result placed = lockFile->tryLock();
    // Unavailable: no folder yet, or no write access: start-up goes on unprotected.
    if (placed == InstanceLock::Locked || placed == InstanceLock::Unavailable)
        return true;
    // Tells the destructor to leave the settings unwritten, since they belong to the instance
    // holding the lock.
    lockRefused = true;
    if (placed == InstanceLock::Refused) {
        // Nothing of the settings folder is written without its lock.
        showMessage(QMessageBox::Warning, windowTitle(),
            tr("%1 cannot start: its lock file is not its own. %2\n\nRemove it, then start %1 again.")
                .arg(QStringLiteral("VYNKeepwell"), lockFile->refusal()),
            { QCoreApplication::translate("MainWindowClass", "OK") });
        return false;
    }
    LOG_INFO << "Application already running";
    showMessage(QMessageBox::Warning, windowTitle(), tr("%1 is already running.").arg(QStringLiteral("VYNKeepwell")),
        { QCoreApplication::translate("MainWindowClass", "OK") });
    return false;
}

void MainWindow::removeUpdateUnpackFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/varoVazivad");
    // Never through a link, and never another user's folder.
    if (isOwnRealFolder(folder))
        FileUtils::removePath(folder, false);
}

void MainWindow::finishStartPage()
{
    if (isLoginPageShown()) {
        setLoggedInActionsVisible(false);
        // Five minutes in milliseconds, fixed for the logon page; the user's own autoLockMinutes
        // counts only in the branch below.
        autoLockTimer->setInterval(300000);
        showContainer(VYNFileSystem::instance());
        ui->ledPassword->setFocus();
        return;
    }
    showHowTo();
    applyThumbnailMode();
    // Checked before showContainer runs below, because that applies the details mode only while
    // this action is checked.
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionChange_Password);
    ui->menuTool->addAction(ui->actionBackupAllVault);
    ui->menuTool->addAction(ui->actionRestore_Vault);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionOptions);
    autoLockTimer->setInterval(StartupChoices::autoLockInterval(autoLockMinutes));
    setWindowTitle(title());
    showContainer(VYNFileSystem::instance());
    searchIndexReady = false;
    ui->qSearchLed->setFocus();
    // Started after the interval is set from the user's minutes, so the count uses that value.
    startTimeOut();
}
