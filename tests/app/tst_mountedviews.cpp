// What the open views show of changes made behind the window's back (through the mount, by a pool
// thread as a sync or the file watcher makes them), and the notice when the vaults cannot be
// mounted. The mount tests run where /dev/fuse is usable.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynfilesystemtreemodel.h"
#include "vynsearchmodel.h"

#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeView>
#include <QtConcurrent>

#include <cstdio>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

bool isFuseMount(const QString &path)
{
    struct statfs st;
    return ::statfs(path.toUtf8().constData(), &st) == 0 && st.f_type == 0x65735546;
}

VYNItem *itemNamed(QAbstractItemModel *model, const QString &name, const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        VYNItem *item = VYNFileSystemModel::itemFromIndex(model->index(row, 0, parent));
        if (item && item->getName() == name)
            return item;
    }
    return nullptr;
}

QModelIndex rowOf(QAbstractItemModel *model, VYNItem *item, const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (VYNFileSystemModel::itemFromIndex(index) == item)
            return index;
    }
    return QModelIndex();
}

// Waits beyond the heartbeat, which brings the changes in once a second.
const int followLimit = 3000;

} // namespace

class TestMountedViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void changesThroughTheMountShowInTheOpenViews();
    void changesOnAPoolThreadKeepTheSelection();
    void searchResultsFollowChanges();
    void refusedMountGivesOneNoticePerLogon();
    void refusedMountRemovesTheEmptyFolder();
    void myVaultsRefusedIsToldOnceAtLogon();

private:
    bool fuseUsable = false;
    QString fuseReason;
    QStringList points;
};

void TestMountedViews::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    // A stack dump would attach gdb and stop the mount's thread while the kernel waits for it.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    const int fd = ::open("/dev/fuse", O_RDWR);
    if (fd < 0) {
        fuseReason = QStringLiteral("/dev/fuse cannot be opened: ") + QString::fromLocal8Bit(strerror(errno));
    } else {
        ::close(fd);
        fuseUsable = true;
    }
}

void TestMountedViews::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    // A mount the window did not take down must not outlive the test.
    for (const QString &point : qAsConst(points)) {
        if (isFuseMount(point))
            umount2(point.toUtf8().constData(), MNT_DETACH);
    }
    points.clear();
}

void TestMountedViews::changesThroughTheMountShowInTheOpenViews()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    setup.setUp({ { QStringLiteral("MountType"), 1 } });
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/V");
    points << point << setup.home.path() + QStringLiteral("/My Vaults/W");
    QTRY_VERIFY_WITH_TIMEOUT(isFuseMount(point), 5000);

    // Enough files in V/a for the details view to scroll.
    for (int i = 0; i < 60; ++i)
        QVERIFY(writeTestFile(point + QStringLiteral("/a/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x"));
    VYNItemContainer *a = containerAt(QStringLiteral("V/a"));
    window->showContainer(a);
    window->on_actionDetails_triggered();
    auto *details = widget<QTreeView>(window.get(), "treeView");
    auto *tree = widget<QTreeView>(window.get(), "dirView");
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    VYNFileSystemTreeModel *folders = VYNFileSystemTreeModel::instance();
    QTRY_COMPARE_WITH_TIMEOUT(items->rowCount(), 61, followLimit);
    window->resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->selectCurrentFolderInTree();
    const QModelIndex aRow = tree->currentIndex();
    QCOMPARE(VYNFileSystemTreeModel::itemFromIndex(aRow), static_cast<VYNItem *>(a));
    tree->expand(aRow);

    VYNItem *selected = itemNamed(items, QStringLiteral("f40.txt"));
    QVERIFY(selected);
    details->setCurrentIndex(rowOf(items, selected));
    details->scrollTo(details->currentIndex(), QAbstractItemView::PositionAtCenter);
    const int scrolled = details->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    QSignalSpy itemResets(items, &QAbstractItemModel::modelReset);
    QSignalSpy folderResets(folders, &QAbstractItemModel::modelReset);

    // Copied in as a user does while the folder is open: shown within the heartbeat.
    QVERIFY(writeTestFile(point + QStringLiteral("/a/new.txt"), "copied in"));
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(items, QStringLiteral("new.txt")), followLimit);
    QVERIFY(QDir().mkdir(point + QStringLiteral("/a/c")));
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(folders, QStringLiteral("c"), aRow), followLimit);
    QVERIFY(itemNamed(folders, QStringLiteral("b"), aRow));
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(items, QStringLiteral("c")), followLimit);

    // As mv does (Qt's own rename asks for a flag this file system does not take).
    QCOMPARE(::rename(QFile::encodeName(point + QStringLiteral("/a/new.txt")).constData(),
                 QFile::encodeName(point + QStringLiteral("/a/renamed.txt")).constData()),
        0);
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(items, QStringLiteral("renamed.txt")), followLimit);
    QVERIFY(!itemNamed(items, QStringLiteral("new.txt")));
    QVERIFY(QFile::remove(point + QStringLiteral("/a/f10.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(!itemNamed(items, QStringLiteral("f10.txt")), followLimit);
    QVERIFY(QDir().rmdir(point + QStringLiteral("/a/c")));
    QTRY_VERIFY_WITH_TIMEOUT(!itemNamed(folders, QStringLiteral("c"), aRow), followLimit);

    // Row by row: the user's place in both views stays.
    QCOMPARE(itemResets.count(), 0);
    QCOMPARE(folderResets.count(), 0);
    QCOMPARE(VYNFileSystemModel::itemFromIndex(details->currentIndex()), selected);
    QVERIFY(details->selectionModel()->isRowSelected(details->currentIndex().row(), QModelIndex()));
    QCOMPARE(details->verticalScrollBar()->value(), scrolled);
    QVERIFY(tree->isExpanded(aRow));
    QCOMPARE(VYNFileSystemTreeModel::itemFromIndex(tree->currentIndex()), static_cast<VYNItem *>(a));
    QCOMPARE(items->rowCount(), 62 - 1);
    window.reset();
    QVERIFY(!isFuseMount(point));
}

void TestMountedViews::changesOnAPoolThreadKeepTheSelection()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    VYNVault *vault = rootVault(QStringLiteral("V"));
    VYNItemContainer *a = containerAt(QStringLiteral("V/a"));
    window->showContainer(a);
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    auto *details = widget<QTreeView>(window.get(), "treeView");
    VYNItem *b = itemNamed(items, QStringLiteral("b"));
    QVERIFY(b);
    details->setCurrentIndex(rowOf(items, b));

    // The results of a search for "n": a folder that goes and a file that comes show there too.
    VYNSearchModel *results = VYNSearchModel::instance();
    VYNItem *gone = a->addFolder(QStringLiteral("n1"));
    results->setResults({ b, gone });
    QSignalSpy itemResets(items, &QAbstractItemModel::modelReset);
    QSignalSpy resultResets(results, &QAbstractItemModel::modelReset);

    // As a sync or the file watcher changes the tree: on the pool, the vault marked.
    QtConcurrent::run([vault, a] {
        VYNItemTryLocker locker(vault, true);
        a->addFolder_imp(QStringLiteral("n2"));
        a->removeItem_imp(QStringLiteral("n1"));
        vault->setSaveNeeded_imp();
    }).waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(items, QStringLiteral("n2")), followLimit);
    QTRY_VERIFY_WITH_TIMEOUT(!itemNamed(items, QStringLiteral("n1")), followLimit);
    QTRY_COMPARE_WITH_TIMEOUT(results->rowCount(), 1, followLimit);
    QCOMPARE(VYNSearchModel::itemFromIndex(results->index(0, 0)), b);
    QCOMPARE(itemResets.count(), 0);
    QCOMPARE(resultResets.count(), 0);
    QCOMPARE(VYNFileSystemModel::itemFromIndex(details->currentIndex()), b);
}

// Searching "n": a folder made meanwhile that matches comes into the results, one renamed away
// leaves them, and the selected result stays selected.
void TestMountedViews::searchResultsFollowChanges()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    VYNVault *vault = rootVault(QStringLiteral("V"));
    VYNItemContainer *a = containerAt(QStringLiteral("V/a"));
    a->addFolder(QStringLiteral("n1"));
    a->addFolder(QStringLiteral("n2"));
    window->showContainer(a);
    {
        ScriptedDialogs dialogs;
        // Waits in the box, as the user does, until the rebuild closes it.
        dialogs << ScriptedDialogs::act([](QDialog *box) { QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000); });
        QTest::keyClicks(widget<QLineEdit>(window.get(), "qSearchLed"), QStringLiteral("n"));
    }
    QVERIFY(window->isSearchMode());
    VYNSearchModel *results = VYNSearchModel::instance();
    QCOMPARE(results->rowCount(), 2);
    auto *details = widget<QTreeView>(window.get(), "treeView");
    VYNItem *n2 = a->findChild(QStringLiteral("n2"));
    details->setCurrentIndex(rowOf(results, n2));
    QSignalSpy resets(results, &QAbstractItemModel::modelReset);

    QtConcurrent::run([vault, a] {
        VYNItemTryLocker locker(vault, true);
        a->addFolder_imp(QStringLiteral("n3"));
        a->renameItem_imp(QStringLiteral("n1"), QStringLiteral("x1"));
        vault->setSaveNeeded_imp();
    }).waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(itemNamed(results, QStringLiteral("n3")), followLimit);
    QTRY_VERIFY_WITH_TIMEOUT(!itemNamed(results, QStringLiteral("x1")), followLimit);
    QCOMPARE(results->rowCount(), 2);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(VYNSearchModel::itemFromIndex(details->currentIndex()), n2);
    QVERIFY(window->isSearchMode());
}

void TestMountedViews::refusedMountGivesOneNoticePerLogon()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    setup.setUp({ { QStringLiteral("MountType"), 1 } });
    // Folders that hold something: libfuse refuses to mount over them, with its reason.
    const QString vaults = setup.home.path() + QStringLiteral("/My Vaults/");
    for (const QString &name : { QStringLiteral("V"), QStringLiteral("W") }) {
        QVERIFY(writeTestFile(vaults + name + QStringLiteral("/keep.txt"), "mine"));
        points << vaults + name;
    }
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_VERIFY_WITH_TIMEOUT(!rootVault(QStringLiteral("V"))->getMountFailure().isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!rootVault(QStringLiteral("W"))->getMountFailure().isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 1, 2000);
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 1);
    const QString text = dialogs.records.first().text;
    QVERIFY2(
        text.startsWith(QStringLiteral("Your vaults cannot be shown as folders in \"My Vaults\"")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("fuse: mountpoint is not empty")), qPrintable(text));

    // The window goes on without the mounts; what the folders held stays.
    for (const QString &name : { QStringLiteral("V"), QStringLiteral("W") }) {
        QVERIFY(!isFuseMount(vaults + name));
        QCOMPARE(readTestFile(vaults + name + QStringLiteral("/keep.txt")), QByteArray("mine"));
        QVERIFY(rootVault(name)->isLoaded());
        QVERIFY(!rootVault(name)->isMounted());
    }
    window->showContainer(containerAt(QStringLiteral("V/a")));
    QVERIFY(itemNamed(VYNFileSystemModel::instance(), QStringLiteral("b")));

    // The next logon tells it again, once.
    window->on_actionLock_triggered();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 2, 5000);
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 2);
}

// Where the device cannot serve a mount: the test runs itself again in a mount namespace of its
// own whose /dev/fuse is another device, so libfuse refuses every mount over an empty folder.
void TestMountedViews::refusedMountRemovesTheEmptyFolder()
{
    if (qEnvironmentVariableIsEmpty("KW_FUSE_REFUSED")) {
        if (!fuseUsable)
            QSKIP(qPrintable(fuseReason));
        if (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("a mount namespace of its own needs root and unshare");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KW_FUSE_REFUSED"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("unshare"),
            { QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("mount --bind /dev/null /dev/fuse && exec \"$0\" \"$@\""),
                QCoreApplication::applicationFilePath(), QStringLiteral("-platform"), QStringLiteral("offscreen"),
                QStringLiteral("refusedMountRemovesTheEmptyFolder") });
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        // The test never started: no private namespace here (a chroot's root cannot be made
        // private), or its /dev/fuse could not be replaced. Its own words are the reason.
        if (child.exitCode() != 0 && !output.contains("Start testing"))
            QSKIP(qPrintable(QStringLiteral("a private mount namespace with another /dev/fuse cannot be made here: ")
                + QString::fromLocal8Bit(output.trimmed())));
        QVERIFY2(child.exitCode() == 0 && output.contains("PASS   : TestMountedViews::refusedMountRemoves"),
            output.right(1500).constData());
        return;
    }

    LogonHome setup;
    setup.setUp({ { QStringLiteral("MountType"), 1 } });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_VERIFY_WITH_TIMEOUT(!rootVault(QStringLiteral("V"))->getMountFailure().isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 1, 2000);
    QVERIFY2(dialogs.records.first().text.contains(QStringLiteral("The reason: fuse")),
        qPrintable(dialogs.records.first().text));
    // Nothing left that looks like a vault folder and shows nothing.
    const QString vaults = setup.home.path() + QStringLiteral("/My Vaults/");
    QTRY_VERIFY(!QFileInfo::exists(vaults + QStringLiteral("V")));
    QTRY_VERIFY(!QFileInfo::exists(vaults + QStringLiteral("W")));
    QVERIFY(rootVault(QStringLiteral("V"))->isLoaded());
    QVERIFY(!rootVault(QStringLiteral("V"))->isMounted());
    QVERIFY(rootVault(QStringLiteral("V"))->getMountDir().isEmpty());
}

void TestMountedViews::myVaultsRefusedIsToldOnceAtLogon()
{
    if (!fuseUsable)
        QSKIP(qPrintable(fuseReason));
    // "My Vaults" is a link to a folder elsewhere: nothing is mounted through it.
    LogonHome setup;
    setup.setUp({ { QStringLiteral("MountType"), 1 } });
    const QString elsewhere = setup.home.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    const QString vaults = setup.home.path() + QStringLiteral("/My Vaults");
    QVERIFY(QFile::link(elsewhere, vaults));
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 1, 5000);
    QTest::qWait(300);
    QCOMPARE(dialogs.records.size(), 1);
    const QString text = dialogs.records.first().text;
    QVERIFY2(
        text.startsWith(QStringLiteral("Your vaults cannot be shown as folders in \"My Vaults\"")), qPrintable(text));
    QVERIFY2(text.contains(vaults) && text.contains(QStringLiteral("is a link")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("log on again")), qPrintable(text));
    QVERIFY(QDir(elsewhere).isEmpty());
    QVERIFY(rootVault(QStringLiteral("V"))->isLoaded());
    QVERIFY(!rootVault(QStringLiteral("V"))->isMounted());
}

KW_TEST_MAIN(TestMountedViews)
#include "tst_mountedviews.moc"
