#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "backupvalues.h"
#include "dialoghost.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vynfilewatcher.h"
#include "vynsync.h"

#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QItemSelection>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace RestoreRecovery {
struct Record;
}

namespace Ui {
class MainWindowClass;
}

class AddVaultItemDelegate;
class QFile;
class ChangePasswordDialog;
class LocalFileSystemModel;
class PushButtonHandle;
class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QLabel;
class QFileSystemModel;
class InstanceLock;
class QMenu;
class QMimeData;
class QNetworkReply;
class QProgressDialog;
class QTimer;
class QTranslator;
class VYNFile;
class VYNProgressDialog;
class VYNVault;

// The one window of the program: the logon page and the vault browser. Start-up, settings and
// shutdown live in files of their own (mainwindow_startup.cpp, mainwindow_settings.cpp,
// mainwindow_shutdown.cpp).
class MainWindow : public QMainWindow, public MainWindowServices, public DialogHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // 0: start-up is complete, show the window; 1: quit (another instance, an update being
    // installed, the first-run setup cancelled). Called once, after the constructor.
    int init();

    // Settings, language, temporary folder.
    void readSettings();
    void writeSettings();
    void setLanguage();
    void installTranslator(const QString &path);
    void installQtTranslator(const QString &code);
    void removeQtTranslator();
    // A text of the window's form, in the translation of its buttons and labels; lupdate finds
    // only literal texts given to WindowText::tr.
    static QString formText(const char *text);
    void setTempPath();

    // Message boxes: the clicked button's position or -1; the standard button clicked or 0.
    int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) override;
    int askQuestion(QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    bool confirmFileDelete() override;
    // The window's message box with the text and one OK button.
    void inform(int icon, const QString &text);
    void warn(const QString &text);
    // warn, or at an end no one is asked about, the log and the standard error.
    void warnOrLog(const QString &text);

    void setLoggedInActionsVisible(bool visible);
    bool isLoginPageShown() const override;
    // Tells in a box that the vault of item is written by another copy of the program or lies on
    // a drive that cannot be written; true when it did, and the command then changes nothing.
    bool refuseReadOnlyVault(VYNItem *item) override;
    // Work a lock must not cut (a restore's copy, a backup run): the countdown stops while it
    // runs, and a lock asked for meanwhile waits for its end, then comes.
    void holdLock();
    void releaseLock();
    bool isLockWaiting() const { return lockPending; }
    bool isLoggedIn() const { return loggedIn; }

    // What a vault left loaded by a failed save keeps: its mount, or none (a lock or the end follows).
    enum AfterFailedSave { StopMount, KeepMount };
    // Saves the vault when it needs it and unloads it; false (logged, and shown in a warning
    // naming the vault, with advice when given) when the save failed or the vault stayed locked:
    // it is then left loaded. A vault the user chose to leave unsaved at Exit is not told again.
    bool saveAndUnloadVault(VYNVault *vault, AfterFailedSave after = StopMount, const QString &advice = QString());
    // The same for every loaded vault below the root; false when any failed.
    bool saveAndUnloadVaults(const QString &advice = QString());
    // Before Exit: saves every vault that needs it, and for one that cannot be saved asks whether
    // to go back to the window; false when the user goes back. The advice says what to do instead
    // (Exit's when empty).
    bool exitDespiteUnsavedVaults(const QString &advice = QString());
    // The desktop session is to end: asked as Exit is when the session lets the program ask;
    // false when the user went back, and the end is to be cancelled.
    bool sessionMayEnd(bool mayAsk);
    // Closes the window without the question of Exit: the run ends whatever the close finds.
    void closeUnasked();

    // A pool task that holds item pointers; shutdown waits for it (a few seconds at most)
    // before it unloads the vaults.
    void trackItemTask(const QFuture<void> &task);
    // A batch the lock stopped, told once after the next logon.
    void noteLockStopped(const QString &notice);
    void showLockStoppedNotices();

    // Navigation history: append a container's full name unless it is the last entry, or unless
    // it is anywhere in the list; either sets the position to the end when it appends.
    void appendHistoryUnlessLast(const QString &fullName);
    void appendHistoryUnlessListed(const QString &fullName);

    // The user's selection in the vault views (mainwindow_selection.cpp).
    QList<VYNItem *> selectedItems() const;
    VYNItem *selectedContainer() const;
    // Always a container: a file's parent, or the shown container.
    VYNItem *selectedItem() const;
    bool isInsideVault() const;
    bool selectionHasNoVault() const;
    static bool listHasNoVault(const QList<VYNItem *> &items);
    static bool allSelectedAvailable(const QList<VYNItem *> &items);

    // Called upward by the views and the item model.
    bool isFolderWritable(const QFileInfo &entry) override;
    void refreshLocalView(const QString &path) override;
    void selectCurrentFolderInTree() override;
    void saveChanges(VYNItemContainer *container) override;
    int copyMoveItems(const QStringList &sources, const QString &targetFolder, bool move) override;
    void showContainer(VYNItemContainer *container) override;
    void saveAndShowContainer(const QString &containerPath) override;
    void unloadVaultsIfLocked() override;
    bool decryptItems(
        const QList<VYNItem *> &items, const QString &targetFolder, QStringList *written = nullptr) override;
    bool encryptItems(
        const QString &containerPath, const QStringList &sources, QStringList *written = nullptr) override;
    QWidget *hostWidget() override { return this; }

    // The dialogs' host: the title, the auto-lock and the lock that closes them.
    QString title() const override;
    QObject *lockNotifier() override { return this; }
    QWidget *dialogParent() override { return this; }
    bool timeOutRunning() const override;

    // How long shutdown waits for tracked pool tasks; tests shorten it.
    static int itemTaskWaitMs();
    static void setItemTaskWaitMs(int ms);

public slots:
    void startTimeOut() override;
    void stopTimeOut() override;

    void on_cboLanguage_currentIndexChanged(int index);
    void on_actionSupport_Center_triggered();
    void on_actionAbout_triggered();
    void on_actionExit_triggered();
    void on_actionThumbnail_triggered();

    // Slots of later commands, connected at start-up.
    void onActionAddVault(const QPoint &point);
    void pbHandleClicked(bool checked);
    void onMoveSplitter(int pos, int index);
    void showDirViewContextMenu(const QPoint &point);
    void showContextMenu(const QPoint &point);
    void showHeaderContextMenu(const QPoint &point);
    void localShowContextMenu(const QPoint &point);
    void onModelSorted();
    void timeout_timer();
    void MountUnmountUSB();
    void showPasswordHint();
    void vynSelectionChanged();

    // Files into a vault and out again, and local copies (mainwindow_crypto.cpp).
public slots:
    void on_actionAdd_Files_triggered();
    void on_actionDecrypt_File_triggered();
    // The worker's error texts, shown for every batch.
    void crypto_Message(QString message);
    void crypto_AccessDeny_Message(QString message);

public:
    // Where the batches' workers read the vault drive's free space; empty: the drive itself.
    // Tests give a full disk here.
    std::function<int(const QString &path, quint64 &bytes)> cryptoFreeDisk;

signals:
    void appLocked();
    // A lock was asked for while work holds it off (holdLock): a sync stops for it.
    void lockDeferred();
    void updateDownloadProgress(qint64 received, qint64 total);
    void copyAppToFlash();
    void downloadFail(QString reason);
    void on_Cancel();
    void syncProgress(int percent);
    void syncRemove(VYNVault *vault, qint64 totalSize, QStringList fromVault, QStringList fromDisk,
        QStringList diskPeers, QStringList vaultLinks, QStringList diskLinks);

    // Opening vault files outside, clipboard, delete, rename, new folder and the local file
    // commands (mainwindow_open.cpp, mainwindow_clipboard.cpp, mainwindow_edit.cpp,
    // mainwindow_local.cpp).
public slots:
    void on_actionOpenInFinder_triggered();
    void on_actionLocalDeleteItem_triggered();
    void on_actionLocalRenameItem_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionNew_Folder_triggered();
    void on_actionRemove_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();
    void on_actionMoveItem_triggered();
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);

public:
    // Decrypts a vault file into its watched copy below the temp root and hands it to the
    // desktop's application; a decryption failure throws, with the earlier copy left as it was.
    void openFileInEditor(VYNFile *item);
    // base / the vault's braced id / the item's vault path; base alone without a vault.
    static QString itemDisplayPath(const QString &base, VYNItem *item);
    // Whether the clipboard holds vault items of ours that may go into the selected container.
    bool canPasteItems() const;

private:
    class ItemTransfer;
    // The clipboard's data when this window put it there, else null.
    const QMimeData *ownClipboardData() const;
    void clearOwnClipboard();
    void putItemsOnClipboard(const QString &mimeType);
    void pasteEntries(const QStringList &paths, VYNItemContainer *target, bool copy);
    QPointer<QMimeData> clipboardData;
    // The vault branch of the double click; false when it ended early.
    bool enterVault(VYNVault *vault);
    bool askRepair();
    void showVaultInViewMode(VYNVault *vault);
    // An information box with the window's title and one "OK" (warn gives the warning).
    void showInformation(const QString &text);
    // The name prompt tied to the auto-lock: the text with white space trimmed at both ends,
    // empty when cancelled or blank.
    QString promptItemName(const QString &label, const QString &text);
    // Tells a name over Linux's 255 bytes in a box; true when it did.
    bool refuseTooLongName(const QString &name);
    // Another copy of the program writes the vault: the box that says so, and true; false
    // when this program may change it.
    bool refuseWrittenElsewhere(VYNVault *vault);
    static QList<VYNItem *> itemsAt(const QStringList &paths);
    // Work that would write a vault another copy of the program changes: skipped, and told
    // (%1 the vault's name) in the status line.
    bool skipWrittenElsewhere(VYNVault *vault, const QString &told);
    void createLocalFolder();
    // Unloads a deleted vault and drops its list entry; its folder goes only when it is its own.
    void removeDeletedVault(VYNVault *vault);
    void removeWithProgress(const QList<QPair<QPointer<VYNItemContainer>, QPointer<VYNItem>>> &removals);
    // From this many items on, a delete shows its progress.
    static constexpr int deleteProgressFrom = 100;
    // End of the block of mainwindow_open/clipboard/edit/local.cpp.

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Start-up pieces, in the order init runs them.
    void startLogging();
    void logStartLines();
    void applyLanguageOption(const QString &code);
    void setUpLocalViews();
    void setUpVaultViews();
    void chooseSettingsFolder(bool removeSettings);
    // Once, in the user's language: which settings on the drive were not used and why.
    void tellRefusedSettings();
    void installDesktopIcon();
    // Takes the single-instance lock; false when another process holds it.
    bool placeLock();
    void removeUpdateUnpackFolder();
    void finishStartPage();
    void buildToolBar();
    void buildStatusBar();
    void buildSplitterHandle();

    int firstRunSetup();
    void showHowTo();
    // Waits, with the events flowing and within itemTaskWaitMs, for the pool tasks that walk the
    // tree; true when all ended. Those left are logged as still running at occasion.
    bool waitForItemTasks(const char *occasion);
    // After a lock whose walks outlasted its wait: the vaults go once the walks are over.
    void unloadWhenItemTasksEnd();
    QList<VYNItem *> shownViewSelection() const;

    Ui::MainWindowClass *ui;

    // The settings folder on the drive the program runs from that start-up did not take: the
    // entry that is not the user's own and why (a FileUtils::Ownership; OwnEntry when none).
    struct SettingsRefusal
    {
        QString folder;
        QString entry;
        int reason = 0;
    };
    SettingsRefusal refusedSettings;

public:
    // What start-up reads of the process; the constructor takes them from the application and
    // tests replace them before init.
    QStringList startArguments;
    QString programFolder;
    QString systemLocaleName;

    VYNKey currentVaultKey;
    VYNKey clipboardVaultKey;
    int clipboardCipherId = 0;
    bool loggedIn = false;
    bool vaultEntered = false;
    bool hideHowTo = false;
    bool languageFromCommandLine = false;
    QStringList languageCodeList;
    QString translationFile;
    QTranslator *translator = nullptr;
    // Qt's own texts (standard buttons, file dialog) in the same language, when Qt has them.
    QTranslator *qtTranslator = nullptr;
    QString passwordHint;
    int autoLockMinutes = 0;
    int failedLogonCount = 0;
    int cipherIdForNewVaults = 0;
    // Read for the password-age reminder.
    QDateTime lastPasswordChange;
    int passwordRemindDays = 0;
    QStringList *navigationHistory = nullptr;
    int navigationPos = 0;
    QAbstractItemModel *activeModel = nullptr;
    VYNVault *selectedVault = nullptr;
    QList<VYNProgressDialog *> progressDialogs;
    InstanceLock *lockFile = nullptr;
    VYNFileWatcher *fileWatcher = nullptr;
    QTimer *autoLockTimer = nullptr;
    QTimer *drivePollTimer = nullptr;
    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    QString settingsFolder;
    QString configFilePath;
    QString appDataPath;
    bool searchIndexReady = false;
    // One notice per logon when vaults cannot be mounted; held back while the logon runs.
    bool mountNoticeGiven = false;
    QString pendingMountNotice;
    QFuture<void> searchFuture;
    QFutureWatcher<void> searchWatcher;
    QNetworkAccessManager networkManager;
    VYNSync sync;
    PushButtonHandle *pbHandle = nullptr;
    AddVaultItemDelegate *addVaultDelegate = nullptr;
    bool updating = false;

private:
    // Another process held the lock at start-up: its settings file is not ours to write.
    bool lockRefused = false;
    int lockHolds = 0;
    bool lockPending = false;
    // The lock runs: a logon or another lock from inside it (its dialogs closing, the opened
    // copies written back) waits for the next event.
    bool locking = false;
    // A synchronisation runs, from its window to its engine's end; the engine of that run.
    bool syncRunning = false;
    QPointer<VYNSync> runEngine;
    QAction *toolBarSpacer = nullptr;
    QLabel *statusIcon = nullptr;
    QLabel *statusText = nullptr;
    QList<QFuture<void>> itemTasks;
    QStringList lockStoppedNotices;
    // Vaults the user chose to leave unsaved at Exit: the end that follows does not tell them again.
    QList<QPointer<VYNVault>> leftUnsavedAtExit;
    // Failed saves a box told already (the Exit question, a delete on a full drive), up to their
    // count in a row: their own notices, queued behind it, are not shown again.
    QList<QPair<QPointer<VYNVault>, int>> failuresTold;
    // The boxes of failed saves shown in this run.
    int saveFailuresTold = 0;
    // The run ends unasked (a signal, the end of the desktop session, an update that restarts
    // the program): the close asks nothing, and what cannot be saved is logged, with no box.
    bool endingUnasked = false;
    // The desktop session may end: its own close of the window, while it ends, asks nothing.
    bool sessionEndAllowed = false;
    static bool isSavingSession();
    void watchSessionQuit();
    // A logon of this run read or proved the vault list: the one held is the list from then on.
    bool vaultListHeld = false;

    // ---- mainwindow_logon.cpp, mainwindow_show.cpp, mainwindow_vaults.cpp, mainwindow_firstrun.cpp ----
public:
    // 0 unlocked; 1 wrong password; 2 another failure, already shown or logged.
    enum UnlockResult : int { Unlocked = 0, WrongPassword = 1, UnlockFailed = 2 };
    int doUnlock(const QString &password);
    // The setup wizard run; true when it was accepted (its hint stored, the browser shown).
    bool runFirstRunWizard();
    // One step of the wait after ten failed logons (600 ms, a minute in all); tests shorten it.
    static int logonWaitStepMs();
    static void setLogonWaitStepMs(int ms);

    void refreshFolderTree();
    void updateVaultStats(VYNItem *item);
    // The status line read again for the container shown, when it is a vault's.
    void refreshVaultStats();
    // How a box names the drive that holds folder.
    static QString driveNameOf(const QString &folder);
    // Why "New Flash Drive" cannot be used now; empty when it can.
    QString newFlashDriveUnavailable() const;
    // The status-bar text of a vault; diskKnown false when the drive's sizes could not be read.
    static QString vaultStatsText(
        const QString &name, int cipherId, bool diskKnown, quint64 freeBytes, quint64 totalBytes, qint64 sizeOnDisk);

    // Unique connections: a vault connected again delivers each signal once.
    void connectVault(VYNVault *vault);
    // A loaded vault whose drive was removed, back at folder: reconnected as at a logon, the
    // changes that waited saved to it.
    void reconnectReturningVault(VYNVault *vault, const QString &folder);
    // The vaults below the root now, guarded against their removal; throws on a lock time-out.
    static QList<QPointer<VYNVault>> rootVaults();
    void loadVault();
    int refresh_vaults();
    // Drive-change flags the poll acts on; nothing in the program sets them.
    static bool driveAdded;
    static bool driveRemoved;

    QLabel *vaultStatusIcon() const { return statusIcon; }
    QLabel *vaultStatusText() const { return statusText; }

public slots:
    void on_ledPassword_returnPressed();
    void on_btnLogin_clicked(bool checked);
    void on_ledPassword_textChanged(const QString &text);
    void on_btnVirKeyBoard_clicked();
    void on_actionLock_triggered();
    void on_actionVaultProperty_triggered();
    void vault_refresh(QString path);
    // Changes made behind the window's back: the views showing the vault follow row by row.
    void vault_itemsChanged(VYNVault *vault);
    void vault_mountFailed(VYNVault *vault, const QString &reason);
    void vault_writeAccessChanged(VYNVault *vault, int access);
    // A save of the vault failed: the status line's free space is read again, and the first
    // failure of a run is told.
    void vault_saveFailed(VYNVault *vault, int code, int failures);
    // The box of a save that failed (code: DiskFull for a full drive), with what to do.
    void tellSaveFailure(VYNVault *vault, int code);
    // After a delete below parent: when its data waits for a save the full drive refuses, the
    // box says what gives the room back, unless a save's box was shown since toldBefore.
    void tellDeletionsWaitingForRoom(VYNItemContainer *parent, int toldBefore);
    void vault_damaged(VYNVault *vault);
    void vault_changed(VYNVault *vault);
    // Stored files that no index names were found after the load: told once, with the choice to
    // take them back into the vault (the repair) or remove them.
    void vault_leftoversFound(VYNVault *vault);

private:
    void logon();
    void waitAfterFailedLogons();
    void extendToolsMenu();
    // The copies kept of files changed elsewhere meanwhile: put where the user chooses, or left
    // for the next logon.
    void offerKeptCopies(const VYNFileWatcher::Recovery &recovered);
    // The vaults of the root loaded one after the other; false when the recreation of a missing
    // flash-drive vault failed in a way that ends the unlock.
    bool loadVaultsOfRoot();
    // A vault a failed lock save left loaded: connected again, its save retried, its mount back.
    void reconnectLoadedVault(VYNVault *vault);
    // What a restore cut short left at a vault folder undone or finished before the vault loads,
    // as the restore's record (swap, when it names this vault folder) says, and told.
    void settleCutRestore(VYNVault *vault, const QString &folder, const RestoreRecovery::Record *swap);
    // The restore's record in the settings folder: one that is not proven is set aside and told;
    // a restore of a vault the list did not hold is settled here; true with the record of a swap,
    // which settleCutRestore settles at its vault.
    bool settleRestoreRecord(RestoreRecovery::Record *swap);
    // Another program holds the write lock of the vault folder.
    static bool writtenElsewhere(const QString &folder);
    // Folders beside the vault folder named as a restore's old one, other than the recorded one,
    // told once each and left as they are.
    void tellUnrecordedAside(const QString &vaultName, const QString &folder, const QString &recordedAside);
    void markAsideTold(const QString &path);
    // Loads one vault on the pool, waiting with events; false (reported) when it did not load.
    // A damaged index is told with the offer of the repair, and the vault loaded once repaired.
    bool loadOneVault(VYNVault *vault);
    int runVaultLoad(VYNVault *vault);
    // After a load: timers, connections and the background passes.
    void startVaultWork(VYNVault *vault);
    bool recreateFlashVault(VYNVault *vault);
    // Internal failure: reported, then the program ends.
    [[noreturn]] void internalFailure(
        int line, const char *function, const char *condition, const char *source = "mainwindow_shared");
    class VYNExpiredDate *reminder = nullptr;
    // The window's password-age reminder, made from the stored date and period on first use.
    VYNExpiredDate *passwordReminder();

    // The archive pass after a logon (mainwindow_logon.cpp) and the repair (mainwindow_vaults.cpp).
public:
    void startArchivePass(VYNVault *vault);
    // The index repair of a vault, with its progress window and without the properties dialog;
    // true when it was done.
    bool repairVault(VYNVault *vault);
    // After a failed load: when the version file is damaged, or "index.dat" is missing or cannot
    // be read, says so and offers the repair. Repaired when the repair ran to its end; NotDamaged leaves the telling to
    // the caller.
    enum class IndexOffer { NotDamaged, Declined, Repaired };
    IndexOffer offerIndexRepair(VYNVault *vault);
    // Once per load that lost journal entries: which vault, changes after which time.
    void tellJournalLoss(VYNVault *vault);
    // Unlocked when the typed key is proven, else the logon's result; nothing is written before.
    int provePassword(const QString &listFile, const VYNKey &key, const QString &password);
    // A list no password can be checked against (damaged or missing): an empty one under this key
    // takes its place only when the user asks for it and types the password again.
    bool startEmptyVaultList(const QString &listFile, const VYNKey &key, const QString &password);
    // Where the list is missing: an empty one under the key, and the user told; false when it
    // could not be written.
    bool writeEmptyVaultList(const QString &listFile, const VYNKey &key);
    // A vault list that cannot be read goes aside for an empty one, and the user is told; false,
    // with the list where it was, when it could not be moved or the empty one not written.
    bool setVaultListAside(const QString &listFile, const VYNKey &key);

    // Browsing the vaults: view modes, folder tree, navigation (mainwindow_browse.cpp).
public:
    // The root's icon presentation, keeping the check mark of the remembered mode.
    void restoreViewMode();
    // The row below index whose container has this path; invalid when none.
    QModelIndex findDirViewItem(const QModelIndex &index, const QString &path);

    // Selects the local model's folder in the local tree.
    void selectLocalDirInTree();
    static QString archiveFolderOf(VYNVault *vault);

public slots:
    void on_actionList_triggered();
    void on_actionDetails_triggered();
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowOriginalSize_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowDateModified_triggered();
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_actionBrowseComputer_triggered();
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsTreeView_doubleClicked(const QModelIndex &index);
    void on_dirView_clicked(const QModelIndex &index);
    void on_treeView_clicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_actionMoveHome_triggered();
    void on_actionSelectAll_triggered();

private:
    void browseWarning(const QString &text);
    void showColumn(QAction *action, int column);
    void clearVaultSelections();
    void browseLocation(QStandardPaths::StandardLocation location);
    void openVaultFromTree(VYNVault *vault);
    void paneStatesForNone(VYNItemContainer *container);
    void paneStatesForOne(VYNItem *item, VYNItemContainer *container);
    void paneStatesForSeveral(const QList<VYNItem *> &items, VYNItemContainer *container);
    void appendHistory(const QString &fullName);
    void applyRememberedMode(VYNItem *shown);
    void checkViewMode(QAction *mode);
    // Checks List or Details; true when the root is shown, which stays in icons.
    bool chooseMode(QAction *mode);
    void carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to);
    void showListPage();
    // The presentations of the view-mode commands, without the auto-lock pause of a command.
    void applyThumbnailMode();
    void applyListMode();
    // The list view's small-icon list presentation, without choosing the mode.
    void presentAsList();
    void applyDetailsMode();
    // The commands' states after the selection of the item pane.
    void updatePaneStates();

    // Search and context menus (mainwindow_search.cpp).
public:
    // The item model back in both item views, and its container shown again.
    void leaveSearchMode();
    // A background rebuild of the search index; nobody waits for it.
    void rebuildSearchIndexAsync();
    // The item views show search results.
    bool isSearchMode() const;
    // The shown results found again once the index is rebuilt, row by row.
    void refreshSearchResults();
    // Shows the mount notice held back, unless this logon already gave one.
    void showMountNotice();
    // The context menus, as their slots show them.
    std::unique_ptr<QMenu> dirViewContextMenu();
    std::unique_ptr<QMenu> itemContextMenu();
    std::unique_ptr<QMenu> localContextMenu();
    std::unique_ptr<QMenu> headerContextMenu();
    QPointer<QMessageBox> searchWaitBox;
    // While the first search waits for the index, keys go on into the field and are searched at
    // the end, never against a half-built index.
    bool searchWaitingForIndex = false;

public slots:
    void on_qSearchLed_textChanged(const QString &text);
    void rebuildSearchIndexFinished();

private:
    void startSearchRebuild();
    // As high as its font and the script of its texts ask.
    void fitSearchBox();
    // Each view gets a new selection model: the old one goes, the new one reports selections.
    void setItemViewsModel(QAbstractItemModel *model);
    // Drag and drop of both item views as the bound model has them. The icon view's mode and
    // movement turn them on again by themselves (QListView does), so every change of those
    // comes here after it.
    void applyItemViewsDragAndDrop();
    QList<QAbstractItemView *> itemViews() const;
    std::unique_ptr<QMenu> menuOf(const QList<QAction *> &actions);
    void runMenu(std::unique_ptr<QMenu> menu, QAbstractItemView *mappedThrough, const QPoint &point);
    void prepareItemMenu();

    // The vault list commands and the password change (mainwindow_vaultlist.cpp, mainwindow_password.cpp).
public:
    QString uniqueVaultName();
    void newVault(int cipherId);
    // True when the point is on the "Add a Vault" entry of the icon view and no vault is shown.
    bool addVaultHit(const QPoint &point) const;
    // The re-keying for the dialog's passwords, with its messages; PasswordChange's result.
    int changePassword(const ChangePasswordDialog &dialog);
    // A vault this program writes from now on: a key chain a password change left waiting follows
    // the current password, or the user is told it could not.
    void followPasswordOnceWritten(VYNVault *vault);

public slots:
    void on_actionNew_Vault_triggered();
    void on_actionAdd_Existing_Vault_triggered();
    void on_actionRemove_Vault_triggered();
    void on_actionNew_Flash_triggered();
    void fileSystemChanged(VYNItemContainer *container);
    void on_actionChange_Password_triggered();
    void actionPasswordExpired_triggered();

private:
    // The folder chosen in the vault file dialog; empty when cancelled.
    QString chooseVaultFolder(const QString &caption, const QString &startFolder, bool forNewVault);
    // Qt's standard box with one OK button, on the window and closed by its lock.
    void windowBox(QMessageBox::Icon icon, const QString &text);
    // The vault's files could not be written in folder; the program goes on.
    void warnVaultNotWritten(const QString &folder, const QString &reason = QString());
    // False when the vault was refused or could not be stored (then it is not listed).
    bool createVault(const QString &folder, int cipherId);
    // Out of the root and the list again, unloaded.
    void dropNewVault(VYNVault *vault);
    // False when nothing was added and there is nothing to save or show.
    bool addExistingVault(const QString &folder);
    // The vault key from the folder's key chain, unwrapped with the password asked for.
    // ownPassword: the vault opened with a password other than the logon password.
    bool askVaultPassword(const QString &folder, VYNKey *key, bool *ownPassword);
    void removeVault(VYNVault *vault);
    // At the logon of a locked window, the password proven: a vault list file found missing, or
    // other than the list held (it is set aside), is written again from that list, and told.
    void rewriteLostVaultList(const QString &listFile, const VYNKey &key);

    // The update check, the package download and its installation (mainwindow_update.cpp).
public:
    // 0 a version announced (its values in ShellValues), 1 the proxy refused, 2 another network
    // or HTTP error, 3 an unreadable answer or one whose "url" is no https address.
    int checkForUpdate();
    // True when start-up ends: the user chose Update at the automatic check.
    bool autoCheckUpdate();
    static bool updateBundleExists();

    QUrl downloadUrl;
    QString downloadFilePath;
    QFile *downloadFile = nullptr;
    QNetworkReply *downloadReply = nullptr;
    QProgressDialog *downloadProgressDialog = nullptr;
    bool downloadCancelled = false;
    bool downloadForWizard = false;

public slots:
    bool autoUpdate();
    void on_actionCheckUpdate_triggered();
    // From the update dialogs: the announced package, in a modal progress dialog.
    void downloadAndInstallUpdate();
    // For a wizard: its own link, in the background, followed through the window's signals.
    void downloadAndInstallUpdate(QUrl thelink);
    void startDownloadUpdate(QUrl url);
    void downloadProgress(qint64 received, qint64 total);
    void downloadReadyRead();
    void downloadFinished();
    void cancelDownload();

    // The options command (mainwindow_options.cpp).
public:
    // The delete question's reset was pressed during this options run: OK writes it again.
    bool resetConfirmDelete = false;

public slots:
    void on_actionOptions_triggered();
    void SaveResetConfirmDelete();

private:
    enum DownloadStage { PackageStage, SignatureStage };
    // False, told to the user (or a wizard), when the build has no key to check packages with.
    bool hasUpdateKey();
    bool startPackageDownload(const QUrl &url);
    void followRedirect(const QUrl &target);
    void startSignatureDownload();
    void closeDownloadFile(bool remove);
    void hideDownloadDialog();
    void failDownload(const QString &error);
    void refuseUnverifiedPackage();
    void finishVerifiedDownload();
    void unpackForWizard();
    void installFromFlashDrive();
    void installPackage();
    // Before the installation closes the program; false when the user went back (the update is
    // then given up).
    bool mayCloseForUpdate();
    void updaterFailedToStart();
    void abandonDownload();

    DownloadStage downloadStage = PackageStage;
    // The package's own address, whose ".sig" signs it; downloadUrl follows the redirects.
    QUrl packageUrl;
    int downloadRedirects = 0;
    QByteArray downloadSignature;
    // SHA-256 of the package's bytes that the signature verified.
    QByteArray verifiedDigest;
    bool signatureTooLarge = false;
    // The package was announced or grew past UpdateServers::packageLimitBytes.
    bool packageTooLarge = false;
    // Refuses the package once known to pass the limit; true when it did.
    bool refusePackagePastLimit(qint64 size);

    // The sync, backup and restore commands (mainwindow_sync.cpp).
public:
    // Where backups go and what the retention keeps, as the options set them.
    static BackupValues backupValues();
    // Bytes of the last single-vault backup so far, its folder size and its progress window.
    qint64 backupBytesDone = 0;
    qint64 backupBytesTotal = 0;
    QPointer<QProgressDialog> backupProgressDialog;

    // The vaults the selection designates for the synchronize command and the sync icon: the
    // selected vaults, or the vault of the first selected item that has one; with no selection
    // every vault of the shown root, or the shown container's vault.
    QList<VYNVault *> designatedVaults() const;

public slots:
    void syncVaults(QList<VYNVault *> &vaultList);
    // Asks, once for each link of this computer whose local folder was never kept as the user's
    // choice (a list made before the choices were kept), whether plain copies may go there; a
    // yes keeps it.
    void confirmPeerFolders(VYNVault *vault);
    // A modal window until the engine has no task left; at once when it has none.
    void waitForEngine(VYNSync *engine);
    void updateSyncProgress(int value);
    void syncItemRemove(VYNVault *vault, qint64 totalSize, QStringList fromVault, QStringList fromDisk,
        QStringList diskPeers, QStringList vaultLinks = QStringList(), QStringList diskLinks = QStringList());
    void syncCancel();
    void on_actionSynchronize_triggered();
    void on_actionAddSyncPeer_triggered();
    void on_actionSyncStatus_triggered();
    void updateSyncIcon();
    void on_actionBackupVault_triggered();
    void backupVaultProgress(qint64 bytes);
    void on_actionBackupAllVault_triggered();
    void on_actionRestore_Vault_triggered();
    void updateRestore();
    void on_actionRestoreItem_triggered();
};

#endif
