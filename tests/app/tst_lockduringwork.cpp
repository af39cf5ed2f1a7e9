// The lock always locks, and nothing runs on behind it: a vault the lock cannot save loses its
// mount all the same, and a lock asked for during a restore or a backup waits for the copy, then
// locks. Run under AddressSanitizer too: the wizard that did the copy must not be freed under it.
// The mount tests run where /dev/fuse is usable.

#include "../vault/mounttestutil.h"
#include "backup.h"
#include "logonfixture.h"
#include "restorewizard.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynfile.h"
#include "vynsync.h"

#include <QMutex>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStackedWidget>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>

using namespace LogonTest;

namespace {

// The mount points of this process's namespace, from /proc/self/mountinfo.
QStringList mountPoints()
{
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    QStringList points;
    if (!info.open(QIODevice::ReadOnly))
        return points;
    for (const QByteArray &line : info.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4)
            points << QString::fromUtf8(fields.at(4)).replace(QStringLiteral("\\040"), QStringLiteral(" "));
    }
    return points;
}

// cp reading a pipe that the test feeds into a file of the mount: it holds the file open for
// writing until the feed is closed.
struct FedCopy
{
    QProcess cp;
    QFile feed;

    bool start(const QString &fifo, const QString &target)
    {
        if (::mkfifo(fifo.toUtf8().constData(), 0600) != 0)
            return false;
        cp.start(QStringLiteral("cp"), { fifo, target });
        if (!cp.waitForStarted())
            return false;
        std::signal(SIGPIPE, SIG_IGN);
        feed.setFileName(fifo);
        return feed.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
};

bool mountedAt(const QString &point)
{
    return mountPoints().contains(point);
}

// The names below a folder of a listed vault as its saved indexes hold them, sorted.
QStringList savedNames(const VYNFileSystemEntry &entry, const QString &folder = QString())
{
    // Not mounted: it would take the listed vault's mount point.
    const int mount = VaultServices::mountType();
    VaultServices::setMountType(VaultServices::MountNone);
    QStringList names = savedChildNames(entry.path, entry.key, folder);
    VaultServices::setMountType(mount);
    names.sort();
    return names;
}

// Calls back with every widget that is shown while it lives.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(std::function<void(QWidget *)> shown)
        : shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            shown(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> shown;
};

// The box of a vault whose folder indexes cannot be written: the vault, the index and the reason.
static bool saysNotSaved(const QString &text, const QString &vault)
{
    return text.startsWith(QStringLiteral("The vault \"%1\" could not be saved.\n\n").arg(vault))
        && text.contains(QStringLiteral("/idx/")) && text.contains(QStringLiteral(" could not be written."))
        && text.endsWith(QStringLiteral("\n\nThe system gave this reason: Not a directory."));
}

// The folder indexes of a vault cannot be written while it lives (a file where the folder "idx"
// was): the vault's saves fail.
class UnwritableIndexes
{
public:
    explicit UnwritableIndexes(const QString &vaultFolder)
        : idx(vaultFolder + QStringLiteral("/idx"))
        , made(QFileInfo(idx).isDir())
    {
        ok = (!made || QDir().rename(idx, idx + QStringLiteral(".aside"))) && writeTestFile(idx, "not a folder");
    }
    ~UnwritableIndexes() { restore(); }
    // Writable again.
    bool restore()
    {
        if (std::exchange(restored, true))
            return true;
        return QFile::remove(idx) && (!made || QDir().rename(idx + QStringLiteral(".aside"), idx));
    }

    bool ok = false;

private:
    QString idx;
    bool made;
    bool restored = false;
};

void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button && button->isEnabled(), name);
    button->click();
}

} // namespace

class TestLockDuringWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lockUnmountsAVaultItCannotSave();
    void autoLockDuringARestoreWaitsForIt();
    void autoLockDuringABackupWaitsForIt();
    void autoLockClosesTheRestoreFolderChooser();
    void noLogonOrLockInsideTheLock();
    void vaultThatCannotBeSavedLosesItsMountWhenClosed();
    void removalWhoseSaveFailsKeepsTheMount();
    // The save after the mount stops, with what a file still open through it wrote, fails.
    void removalWhoseLastSaveFailsKeepsTheMount();
    void autoLockDuringASyncStopsTheRunFirst();
    void lockKeepsWhatTheMountAcknowledged();
    void autoLockDuringAWriteNamesTheFileAfterTheLogon();

private:
    // A logged-on window on V (a, a/b, and a file in a) and W, mounted where FUSE is usable.
    std::unique_ptr<MainWindow> logOnMounted(LogonHome &setup, VYNFileSystemEntryList *entries = nullptr);
    struct UnsavableW;
    // W mounted, changed, and its folder indexes not writable: its next save fails. The box
    // that tells it is answered with its first button. False when the test ends here: skipped
    // without FUSE, or failed.
    bool mountUnsavableW(UnsavableW &w);
    void setUpUnsavableW(UnsavableW &w);

    bool fuseUsable = false;
    QString fuseReason;
    QStringList points;
};

void TestLockDuringWork::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    // A stack dump would attach gdb and stop the mount's thread while the kernel waits for it.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    fuseReason = fuseUnusableReason();
    fuseUsable = fuseReason.isEmpty();
}

void TestLockDuringWork::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    for (const QString &point : qAsConst(points)) {
        if (mountedAt(point))
            detachLeftMounts(point);
    }
    points.clear();
}

std::unique_ptr<MainWindow> TestLockDuringWork::logOnMounted(LogonHome &setup, VYNFileSystemEntryList *entries)
{
    // Without FUSE the vaults are not mounted at all: the rest holds all the same.
    const VYNFileSystemEntryList made = setup.setUp({ { QStringLiteral("MountType"), fuseUsable ? 1 : 0 } });
    if (entries)
        *entries = made;
    auto window = startWindow();
    logOn(*window);
    if (!browserShown(*window))
        return window;
    points << setup.home.path() + QStringLiteral("/My Vaults/V") << setup.home.path() + QStringLiteral("/My Vaults/W");
    const QString plain = setup.home.path() + QStringLiteral("/plain/kept.txt");
    writeTestFile(plain, QByteArray(200000, 'p'));
    auto *a = qobject_cast<VYNItemContainer *>(rootVault("V")->findItem(QStringLiteral("a")));
    a->addFile(plain)->encrypt(plain);
    rootVault("V")->setSaveNeeded();
    if (rootVault("V")->save() != 0)
        qWarning("V not saved");
    return window;
}

struct TestLockDuringWork::UnsavableW
{
    LogonHome setup;
    VYNFileSystemEntryList entries;
    std::unique_ptr<MainWindow> window;
    QString point;
    std::unique_ptr<UnwritableIndexes> unwritable;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

bool TestLockDuringWork::mountUnsavableW(UnsavableW &w)
{
    if (!fuseUsable) {
        QTest::qSkip(qPrintable(fuseReason), __FILE__, __LINE__);
        return false;
    }
    setUpUnsavableW(w);
    return !QTest::currentTestFailed();
}

void TestLockDuringWork::setUpUnsavableW(UnsavableW &w)
{
    w.window = logOnMounted(w.setup, &w.entries);
    QVERIFY(browserShown(*w.window));
    w.point = w.setup.home.path() + QStringLiteral("/My Vaults/W");
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(w.point), 5000);
    w.unwritable = std::make_unique<UnwritableIndexes>(w.setup.vaultFolder(QStringLiteral("W")));
    QVERIFY(w.unwritable->ok);
    rootVault("W")->addFolder(QStringLiteral("unsaved"));
    w.dialogs = std::make_unique<ScriptedDialogs>();
    *w.dialogs << ScriptedDialogs::button(0);
}

void TestLockDuringWork::lockUnmountsAVaultItCannotSave()
{
    // W's save fails at the lock.
    UnsavableW w;
    if (!mountUnsavableW(w))
        return;
    MainWindow *window = w.window.get();
    ScriptedDialogs &dialogs = *w.dialogs;
    const QString &point = w.point;
    window->startTimeOut();
    window->on_actionLock_triggered();
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(saysNotSaved(dialogs.texts().first(), "W"), qPrintable(dialogs.texts().first()));
    QVERIFY(window->isLoginPageShown());
    // The countdown of the session that ended cannot fire into the next logon.
    QVERIFY(!window->autoLockTimer->isActive());
    // Kept with its change, but nothing reaches it through a mount behind the logon page.
    QVERIFY(rootVault("W")->isLoaded());
    QVERIFY(rootVault("W")->findChild(QStringLiteral("unsaved")));
    QVERIFY(!rootVault("W")->isMounted());
    QVERIFY(!mountedAt(point));
    QVERIFY(!mountedAt(w.setup.home.path() + QStringLiteral("/My Vaults/V")));

    // The drive is writable again: the next logon saves the change and mounts the vault.
    QVERIFY(w.unwritable->restore());
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(savedNames(w.entries.at(1)), QStringList { "unsaved" });
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(point), 5000);
}

void TestLockDuringWork::autoLockDuringARestoreWaitsForIt()
{
    LogonHome setup;
    VYNFileSystemEntryList entries;
    auto window = logOnMounted(setup, &entries);
    QVERIFY(browserShown(*window));
    VYNVault *v = rootVault("V");
    {
        Backup backup;
        QCOMPARE(backup.backupVault(v, ShellValues::backupFolder, false, 5), int(Backup::Copied));
    }

    bool lockAsked = false;
    bool waited = false;
    QString feedback;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *wizard = qobject_cast<RestoreWizard *>(dialog);
        QVERIFY(wizard);
        wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"))->setCurrentIndex(1);
        click(wizard, "btnIntroNext");
        auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemClicked(list->topLevelItem(0), 0);
        click(wizard, "btnRestoreSelectedItem");
        QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageConfirm));
        // The countdown runs out while the backup is copied.
        auto *bar = wizard->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        connect(bar, &QProgressBar::valueChanged, window.get(), [&] {
            if (lockAsked)
                return;
            lockAsked = true;
            window->timeout_timer();
            waited = !window->isLoginPageShown() && window->isLockWaiting();
            feedback = window->statusBar()->currentMessage();
        });
        click(wizard, "btnRestore");
    });
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_actionRestore_Vault_triggered"));
    QVERIFY(lockAsked);
    QVERIFY(waited);
    QCOMPARE(feedback, QStringLiteral("The program locks as soon as the backup or restore in progress has finished."));
    // Then the lock came: nothing loaded or mounted behind the logon page.
    QTRY_VERIFY(window->isLoginPageShown());
    QVERIFY(!rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    for (const QString &point : qAsConst(points))
        QVERIFY2(!mountedAt(point), qPrintable(point));

    // The vault came back whole from its backup.
    QCOMPARE(savedNames(entries.at(0), QStringLiteral("a")), (QStringList { "b", "kept.txt" }));
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(rootVault("V")->findItem(QStringLiteral("a/kept.txt")));
}

void TestLockDuringWork::autoLockDuringABackupWaitsForIt()
{
    LogonHome setup;
    VYNFileSystemEntryList entries;
    auto window = logOnMounted(setup, &entries);
    QVERIFY(browserShown(*window));
    VYNFileSystemModel::instance()->setRoot(rootVault("V"));

    bool lockAsked = false;
    bool waited = false;
    // The countdown runs out once the backup's progress moves.
    ShowWatcher watcher([&](QWidget *shown) {
        auto *progress = qobject_cast<QProgressDialog *>(shown);
        QProgressBar *bar = progress ? progress->findChild<QProgressBar *>() : nullptr;
        if (!bar)
            return;
        connect(bar, &QProgressBar::valueChanged, window.get(), [&](int value) {
            if (lockAsked || value <= 0)
                return;
            lockAsked = true;
            window->timeout_timer();
            waited = !window->isLoginPageShown() && window->isLockWaiting();
        });
    });
    ScriptedDialogs dialogs;
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_actionBackupVault_triggered"));
    QVERIFY2(lockAsked, qPrintable(dialogs.texts().join(QLatin1Char('|'))));
    QVERIFY(waited);
    QVERIFY(window->isLoginPageShown());
    // No "Backup completed successfully." over the logon page.
    QCOMPARE(dialogs.texts(), QStringList());
    QVERIFY(!rootVault("V")->isLoaded());
    for (const QString &point : qAsConst(points))
        QVERIFY2(!mountedAt(point), qPrintable(point));
    // The backup is whole: it restores V with its file.
    const QString backups = Backup::vaultBackupFolder(ShellValues::backupFolder, entries.at(0).id);
    const QStringList made = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    VYNFileSystemEntry restored = entries.at(0);
    restored.path = setup.home.path() + QStringLiteral("/restored");
    {
        Backup backup;
        QCOMPARE(backup.folderToFolder(backups + QLatin1Char('/') + made.first(), restored.path), int(Backup::Copied));
    }
    QCOMPARE(savedNames(restored, QStringLiteral("a")), (QStringList { "b", "kept.txt" }));
}

// What runs while the lock waits (its dialogs closing, the opened copies written back) cannot log
// on again or start a second lock inside it.
void TestLockDuringWork::noLogonOrLockInsideTheLock()
{
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    int nested = 0;
    connect(window.get(), &MainWindow::appLocked, window.get(), [&] {
        if (nested++ > 0)
            return;
        window->on_actionLock_triggered();
        logOn(*window);
    });
    window->on_actionLock_triggered();
    QCOMPARE(nested, 1);
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!window->isLoggedIn());
    QVERIFY(!window->autoLockTimer->isActive());
    QVERIFY(!rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    for (const QString &point : qAsConst(points))
        QVERIFY2(!mountedAt(point), qPrintable(point));
}

// A vault that cannot be saved stays loaded with its changes, but no longer mounted: so it is
// when a failed unlock or a lock closes it.
void TestLockDuringWork::vaultThatCannotBeSavedLosesItsMountWhenClosed()
{
    UnsavableW w;
    if (!mountUnsavableW(w))
        return;
    QVERIFY(!w.window->saveAndUnloadVault(rootVault("W")));
    QCOMPARE(w.dialogs->texts().size(), 1);
    QVERIFY2(saysNotSaved(w.dialogs->texts().first(), "W"), qPrintable(w.dialogs->texts().first()));
    QVERIFY(rootVault("W")->isLoaded());
    QVERIFY(!rootVault("W")->isMounted());
    QVERIFY(!mountedAt(w.point));
    QVERIFY(w.unwritable->restore());
}

// Remove Vault whose save fails leaves the vault listed and loaded: its mount stays with it, and
// only the lock takes it down then.
void TestLockDuringWork::removalWhoseSaveFailsKeepsTheMount()
{
    UnsavableW w;
    if (!mountUnsavableW(w))
        return;
    MainWindow *window = w.window.get();
    window->showContainer(rootVault("W"));
    window->selectedVault = rootVault("W");
    // The question first, then the box that tells of the failed save.
    w.dialogs.reset();
    w.dialogs = std::make_unique<ScriptedDialogs>();
    *w.dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0);
    window->on_actionRemove_Vault_triggered();
    QVERIFY2(saysNotSaved(w.dialogs->texts().value(1), "W"), qPrintable(w.dialogs->texts().value(1)));
    QVERIFY(rootVault("W") && rootVault("W")->isLoaded());
    QVERIFY(rootVault("W")->isMounted());
    QVERIFY(mountedAt(w.point));

    *w.dialogs << ScriptedDialogs::button(0);
    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!mountedAt(w.point));
    QVERIFY(w.unwritable->restore());
}

void TestLockDuringWork::removalWhoseLastSaveFailsKeepsTheMount()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/V");
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(point), 5000);
    // Written through the mount and left open: nothing to save until the mount stops.
    const int fd = ::open(QFile::encodeName(point + QStringLiteral("/a/kept.txt")).constData(), O_WRONLY | O_APPEND);
    QVERIFY(fd >= 0);
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    QCOMPARE(::write(fd, "more", 4), ssize_t(4));
    QVERIFY(!rootVault("V")->isSaveNeeded());
    UnwritableIndexes unwritable(setup.vaultFolder(QStringLiteral("V")));
    QVERIFY(unwritable.ok);

    window->showContainer(rootVault("V"));
    window->selectedVault = rootVault("V");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0);
    window->on_actionRemove_Vault_triggered();
    QVERIFY2(saysNotSaved(dialogs.texts().value(1), "V"), qPrintable(dialogs.texts().value(1)));
    QVERIFY(rootVault("V") && rootVault("V")->isLoaded());
    QVERIFY(rootVault("V")->isMounted());
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(point), 5000);
    QCOMPARE(readTestFile(point + QStringLiteral("/a/kept.txt")).size(), 200004);
    QVERIFY(unwritable.restore());
}

// Only the copy holds the lock off: the folder chooser before it is a prompt like any other.
void TestLockDuringWork::autoLockClosesTheRestoreFolderChooser()
{
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    VYNVault *v = rootVault("V");
    {
        Backup backup;
        QCOMPARE(backup.backupVault(v, ShellValues::backupFolder, false, 5), int(Backup::Copied));
    }
    // Under an id the list does not hold: the backup of a vault of another list.
    QVERIFY(QDir().rename(Backup::vaultBackupFolder(ShellValues::backupFolder, v->getUuid()),
        Backup::vaultBackupFolder(ShellValues::backupFolder, QUuid::createUuid())));
    const int listed = VYNFileSystem::instance()->vaultList.size();
    window->autoLockTimer->setInterval(1500);

    bool chooserShown = false;
    bool lockedWhileOpen = false;
    bool chooserGone = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *wizard) {
        wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"))->setCurrentIndex(listed + 1);
        click(wizard, "btnIntroNext");
        auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemClicked(list->topLevelItem(0), 0);
        click(wizard, "btnRestoreSelectedItem");
        QCOMPARE(qobject_cast<RestoreWizard *>(wizard)->currentPage(), int(RestoreWizard::PageConfirm));
        click(wizard, "btnRestore");
    }) << ScriptedDialogs::act([&](QDialog *chooser) {
        chooserShown = qobject_cast<QFileDialog *>(chooser) != nullptr;
        // Nobody answers it.
        QElapsedTimer clock;
        clock.start();
        while (!window->isLoginPageShown() && clock.elapsed() < 6000)
            QTest::qWait(20);
        lockedWhileOpen = window->isLoginPageShown();
        chooserGone = !chooser->isVisible();
    });
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_actionRestore_Vault_triggered"));
    QVERIFY(chooserShown);
    QVERIFY2(lockedWhileOpen, "the open folder chooser held the lock off");
    QVERIFY(chooserGone);
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    QVERIFY(!dialogs.records.first().stayedOpen);
    // Nothing restored, nothing left loaded or mounted behind the logon page.
    QCOMPARE(VYNFileSystem::instance()->vaultList.size(), listed);
    QVERIFY(!rootVault("V")->isLoaded());
    for (const QString &point : qAsConst(points))
        QVERIFY2(!mountedAt(point), qPrintable(point));
    QTRY_COMPARE(window->findChildren<RestoreWizard *>().size(), 0);
}

// The countdown runs out while a sync copies files into a vault: the run stops at its next file,
// then the window locks; no copy goes on behind the logon page, and the vault is whole.
void TestLockDuringWork::autoLockDuringASyncStopsTheRunFirst()
{
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    VYNVault *v = rootVault("V");
    const QString peer = setup.home.path() + QStringLiteral("/peer");
    for (int i = 0; i < 400; ++i)
        QVERIFY(writeTestFile(peer + QStringLiteral("/f%1.txt").arg(i), QByteArray(8000, char('a' + i % 26))));
    QCOMPARE(VYNSync::addSyncPeer(v, Utils::getHostName(), peer, QStringLiteral("/a")), 0);
    QThreadPool::globalInstance()->waitForDone();
    window->showContainer(v);

    std::atomic<bool> logonShown { false };
    QMutex behindLock;
    QStringList behind;
    connect(window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget")),
        &QStackedWidget::currentChanged, [&](int page) { logonShown = page == 0; });
    connect(
        v, &VYNVault::itemSyncProgress, v,
        [&](const QString &line) {
            // The engine's copies; the lock's own save reports too.
            if (!logonShown || !line.contains(QStringLiteral("/peer/")))
                return;
            QMutexLocker locker(&behindLock);
            behind << line;
        },
        Qt::DirectConnection);

    bool copying = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *log = dialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
        QElapsedTimer clock;
        clock.start();
        while (!log->toPlainText().contains(QStringLiteral("from disk to vault")) && clock.elapsed() < 20000)
            QTest::qWait(5);
        copying = log->toPlainText().contains(QStringLiteral("from disk to vault"));
        window->timeout_timer();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 10000);
    });
    window->findChild<QAction *>(QStringLiteral("actionSynchronize"))->trigger();
    QVERIFY(copying);
    QTRY_VERIFY_WITH_TIMEOUT(window->isLoginPageShown(), 10000);
    QThreadPool::globalInstance()->waitForDone();
    {
        QMutexLocker locker(&behindLock);
        QVERIFY2(behind.isEmpty(), qPrintable(behind.join(QLatin1Char('|'))));
    }
    QVERIFY(!rootVault("V")->isLoaded());

    // Whole: every file its index names is stored and readable.
    logOn(*window);
    QVERIFY(browserShown(*window));
    QString damage;
    QVERIFY2(Backup::checkStoredFiles(rootVault("V"), &damage), qPrintable(damage));
    window->on_actionLock_triggered();
}

void TestLockDuringWork::lockKeepsWhatTheMountAcknowledged()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/V");
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(point), 5000);

    // cp reads a pipe the test feeds, so the lock comes while it still has the file open and
    // 60 of its 100 MB are written.
    const int mb = 1 << 20;
    QByteArray data = randomBytes(mb, 7).repeated(100);
    for (int i = 0; i < 100; ++i)
        data.data()[qint64(i) * mb] = char(i);
    FedCopy copy;
    QVERIFY(copy.start(setup.home.path() + QStringLiteral("/feed"), point + QStringLiteral("/big.bin")));
    QFile &feed = copy.feed;
    QCOMPARE(feed.write(data.constData(), 20 * mb), qint64(20 * mb));
    VYNFile *big = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((big = qobject_cast<VYNFile *>(rootVault("V")->findItem(QStringLiteral("big.bin"))))
            && big->getSize() >= 20 * mb,
        60000);
    // The autosave of a copy in progress.
    QCOMPARE(rootVault("V")->save(), 0);
    QCOMPARE(feed.write(data.constData() + 20 * mb, 40 * mb), qint64(40 * mb));
    QTRY_VERIFY_WITH_TIMEOUT(big->getSize() >= 60 * mb, 60000);
    const QString stored = big->getFullPhysicalFileName();

    window->on_actionLock_triggered();
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!mountedAt(point));
    // What the mount acknowledged is in the stored file; the rest is refused.
    struct stat st;
    QCOMPARE(::stat(stored.toUtf8().constData(), &st), 0);
    const qint64 acknowledged = qint64(st.st_size) - 512;
    QVERIFY(acknowledged >= 60 * mb);
    feed.write(data.constData() + 60 * mb, 40 * mb);
    feed.close();
    QVERIFY(copy.cp.waitForFinished(60000));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    // The copy the lock cut short is named.
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.at(0).text.startsWith(QStringLiteral("V/big.bin was being written")),
        qPrintable(dialogs.records.at(0).text));
    auto *item = qobject_cast<VYNFile *>(rootVault("V")->findItem(QStringLiteral("big.bin")));
    QVERIFY(item);
    QCOMPARE(item->getSize(), acknowledged);
    const QString out = setup.home.path() + QStringLiteral("/out.bin");
    item->decrypt(out);
    QFile back(out);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QVERIFY(back.readAll() == data.left(int(acknowledged)));
}

// The lock cuts a write through the mount short: the next logon names the file, once.
void TestLockDuringWork::autoLockDuringAWriteNamesTheFileAfterTheLogon()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    auto window = logOnMounted(setup);
    QVERIFY(browserShown(*window));
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/V");
    QTRY_VERIFY_WITH_TIMEOUT(mountedAt(point), 5000);

    // cp reads a pipe the test feeds: the countdown runs out while it holds the file open.
    const int mb = 1 << 20;
    const QByteArray data = randomBytes(4 * mb, 9);
    FedCopy copy;
    QVERIFY(copy.start(setup.home.path() + QStringLiteral("/feed"), point + QStringLiteral("/a/long.bin")));
    QCOMPARE(copy.feed.write(data.constData(), data.size()), qint64(data.size()));
    QTRY_VERIFY_WITH_TIMEOUT(rootVault("V")->findItem(QStringLiteral("a/long.bin"))
            && rootVault("V")->findItem(QStringLiteral("a/long.bin"))->getSize() >= data.size(),
        60000);
    window->autoLockTimer->setInterval(60000);
    window->timeout_timer();
    QVERIFY(window->isLoginPageShown());
    copy.feed.close();
    QVERIFY(copy.cp.waitForFinished(60000));

    const QString named = QStringLiteral("V/a/long.bin was being written through the folder in My Vaults when the "
                                         "vault was locked: check that it is whole.");
    const auto namings = [&] {
        ScriptedDialogs dialogs;
        for (int i = 0; i < 5; ++i)
            dialogs << ScriptedDialogs::button(0);
        logOn(*window);
        int count = 0;
        for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records))
            count += record.text.count(named);
        return count;
    };
    QCOMPARE(namings(), 1);
    QVERIFY(browserShown(*window));
    window->on_actionLock_triggered();
    QCOMPARE(namings(), 0);
    QVERIFY(browserShown(*window));
}

KW_TEST_MAIN(TestLockDuringWork)
#include "tst_lockduringwork.moc"
