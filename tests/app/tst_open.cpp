/*
 * Drives double clicks on rows of the main window's list and checks where they lead: a file is
 * decrypted to a plain copy under ShellValues::tempRootPath, handed to the opener and watched,
 * while a vault is loaded, repaired or refused. The tests also follow the copy afterwards, as
 * edits go back into the vault and the copy is wiped on a lock, an exit or the loss of its vault.
 * Each test builds its own EditFixture, fills a vault and shows the container holding the item,
 * because the click looks its row up in the model shown. FakeOpener records the URLs instead of
 * starting a program. Answers for message boxes are queued in ScriptedDialogs before the step that
 * raises them, and its records then tell how many boxes came.
 */
#include "edittestutil.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "openedcopies.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaulttestfixture.h"
#include "vynfilewatcher.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

// The double click: vault files open through watched copies, vaults are checked and entered.
class TestOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openAsNewUser();
    void namesReachTheOpener_data();
    void namesReachTheOpener();
    void craftedNameWritesNothingOutside();
    void openerFailureWarnsAndWipesTheCopy();
    void failedDecryptionKeepsTheEarlierCopy();
    void quickReopenKeepsTheEdit();
    void quickReopenAfterAFailedWriteBackKeepsTheCopy();
    void reopenOverAKeptCopyAsks_data();
    void reopenOverAKeptCopyAsks();
    void vaultFolderGone();
    void vaultIndexMissing_data();
    void vaultIndexMissing();
    void vaultWithAnotherKey();
    void folderTwiceIsOneHistoryEntry();
    void vaultHeldOnceShownIsStillEntered();
    void vaultGoneTakesItsOpenedCopies_data();
    void vaultGoneTakesItsOpenedCopies();
    void editJustBeforeAWayOutIsKept_data();
    void editJustBeforeAWayOutIsKept();

private:
    static QModelIndex indexOf(EditFixture &fixture, VYNItem *item);
    // Calls the window's slot directly instead of sending mouse events, so the item has to be in
    // the container shown at that moment; otherwise indexOf passes an invalid index.
    static void doubleClick(EditFixture &fixture, VYNItem *item)
    {
        fixture.window->on_treeView_doubleClicked(indexOf(fixture, item));
    }
    // Uses the window's own path rule and reads the temporary root at the time of the call, so a
    // test that changes the root must do so before asking for a path.
    static QString copyPath(VYNItem *item) { return MainWindow::itemDisplayPath(ShellValues::tempRootPath, item); }
    // Gives the permission bits alone, so a folder's st_mode of 040700 becomes 0700. A failed stat
    // gives -1, which equals no real mode, so a missing folder fails the comparison too.
    static int mode(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }
    // A vault saved with its content and unloaded, as the list holds it before it is entered.
    static VYNVault *savedUnloadedVault(EditFixture &fixture, const QString &name);
};

// Runs once before the first test. Qt derives its default settings and data locations from these
// two names, so they are set before a fixture exists.
void TestOpen::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// Searches the top-level rows only and compares item pointers, not names, so two items of the same
// name are told apart. An item outside the shown container gives an invalid index.
QModelIndex TestOpen::indexOf(EditFixture &fixture, VYNItem *item)
{
    QAbstractItemModel *model = fixture.view()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (VYNFileSystemModel::itemFromIndex(index) == item)
            return index;
    }
    return QModelIndex();
}

// The save comes before the unload so that a later load finds docs/a.txt on disk. Showing the file
// system's root at the end makes the vault's own row available to the double click.
VYNVault *TestOpen::savedUnloadedVault(EditFixture &fixture, const QString &name)
{
    VYNVault *vault = fixture.addVault(name);
    fixture.addFile(vault->addFolder(QStringLiteral("docs")), QStringLiteral("a.txt"), "a");
    vault->save();
    vault->unload();
    EditFixture::show(VYNFileSystem::instance());
    return vault;
}

void TestOpen::openAsNewUser()
{
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    const QByteArray plain = randomBytes(70000, 7);
    VYNFile *report = fixture.addFile(docs, QStringLiteral("report.txt"), plain);
    EditFixture::show(docs);

    const QString path = copyPath(report);
    QCOMPARE(path,
        ShellValues::tempRootPath + QLatin1Char('/') + vault->getUuid().toString()
            + QStringLiteral("/Private/docs/report.txt"));
    // Capturing starts before the first open, so the check for "already monitored" below covers
    // both opens.
    LogCapture log;
    doubleClick(fixture, report);
    QCOMPARE(opener.urls, QList<QUrl> { QUrl::fromLocalFile(path) });
    QCOMPARE(readTestFile(path), plain);
    // Climbs from the copy's folder to the temporary root: docs, Private, the vault's uuid folder,
    // then the root itself. The root's parent has a shorter path, which ends the loop. Each of the
    // four must be closed to other users, since a plain copy lies below them.
    for (QString folder = QFileInfo(path).path(); folder.length() >= ShellValues::tempRootPath.length();
         folder = QFileInfo(folder).path())
        QCOMPARE(mode(folder), 0700);

    // Again: decrypted over the copy and watched once.
    doubleClick(fixture, report);
    QCOMPARE(opener.urls.size(), 2);
    QVERIFY(fixture.window->fileWatcher->contains(path));
    QCOMPARE(log.count('E', QStringLiteral("already monitored")), 0);

    // An edit outside comes back into the vault.
    const QByteArray edited("edited outside");
    QVERIFY(writeTestFile(path, edited));
    // Moved 60 s ahead so that the copy's time surely differs from the one left by the decryption,
    // however quickly the two writes follow each other.
    FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60));
    // Nothing here calls for the write-back; QTRY_COMPARE keeps the event loop running until the
    // watcher has done it or the timeout is reached.
    QTRY_COMPARE(fixture.plainBytes(report), edited);

    // A lock leaves no plain copy.
    fixture.window->on_actionLock_triggered();
    QVERIFY(fixture.window->isLoginPageShown());
    QVERIFY(!QFileInfo::exists(path));
}

// Names that break when a path is pasted into a URL as text: in "x#1" the "1" would become a
// fragment, and the "%" of "50%" would start an incomplete escape.
void TestOpen::namesReachTheOpener_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blank") << "a b";
    QTest::newRow("umlaut") << "ä";
    QTest::newRow("hash") << "x#1";
    QTest::newRow("percent") << "50%";
}

void TestOpen::namesReachTheOpener()
{
    QFETCH(QString, name);
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, name, "text");
    EditFixture::show(vault);
    doubleClick(fixture, file);
    QCOMPARE(opener.urls.size(), 1);
    // Turning the URL back into a path has to give the copy's real path, and reading that path
    // below shows that the file on disk bears the same name.
    QCOMPARE(opener.urls.first().toLocalFile(), copyPath(file));
    QCOMPARE(readTestFile(opener.urls.first().toLocalFile()), QByteArray("text"));
}

void TestOpen::craftedNameWritesNothingOutside()
{
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    // Stored under a plain name first, so that the content is in the vault and only the name is
    // bad when the file is opened.
    VYNFile *file = fixture.addFile(docs, QStringLiteral("x"), "secret");
    // As a damaged or crafted index could name it.
    file->setName_imp(QStringLiteral(".."));
    EditFixture::show(docs);
    const QString tempParent = QFileInfo(ShellValues::tempRootPath).path();
    // Listed before and after the click, so that anything written beside the temporary root shows
    // up as a difference.
    const QStringList before = QDir(tempParent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, file);
    QVERIFY(opener.urls.isEmpty());
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(QDir(tempParent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The item's path ends in docs/.., which resolves to the Private folder. The listing above
    // does not look inside the root, so this check adds that no docs folder is left there either.
    QVERIFY(!QFileInfo::exists(
        ShellValues::tempRootPath + QLatin1Char('/') + vault->getUuid().toString() + QStringLiteral("/Private/docs")));
}

// No program for the file: the user is told, and the plain copy goes at once instead of waiting
// unseen for the lock; an earlier copy of the same file that was open goes with it.
void TestOpen::openerFailureWarnsAndWipesTheCopy()
{
    EditFixture fixture;
    FakeOpener opener;
    opener.answer = false;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    VYNFile *file = fixture.addFile(docs, QStringLiteral("a.xyz"), "a");
    EditFixture::show(docs);
    const QString path = copyPath(file);
    LogCapture log;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, file);
    QCOMPARE(opener.urls.size(), 1);
    QCOMPARE(log.count('E', QStringLiteral("failed to run")), 1);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("There is no default application specified to open the document [a.xyz]"));
    QCOMPARE(dialogs.records.first().buttons, QStringList { QStringLiteral("OK") });
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!fixture.window->fileWatcher->contains(path));
    // The folders made for it went too.
    QVERIFY(!QFileInfo::exists(ShellValues::tempRootPath + QLatin1Char('/') + vault->getUuid().toString()));
    QCOMPARE(fixture.window->cursor().shape(), Qt::ArrowCursor);

    // Second round: a successful open leaves a watched copy, then the opener fails over it. The
    // dialogs object is still the one from the first round, hence two records at the end.
    opener.answer = true;
    doubleClick(fixture, file);
    QVERIFY(fixture.window->fileWatcher->contains(path));
    opener.answer = false;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, file);
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!fixture.window->fileWatcher->contains(path));
}

void TestOpen::failedDecryptionKeepsTheEarlierCopy()
{
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("a.txt"), "first");
    EditFixture::show(vault);
    doubleClick(fixture, file);
    const QString path = copyPath(file);
    // With its stored file gone the item is still listed, so the second click gets as far as the
    // decryption and fails there.
    QVERIFY(QFile::remove(file->getFullPhysicalFileName()));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, file);
    QCOMPARE(dialogs.records.size(), 1);
    // Still the one URL of the first open: after a failed decryption the earlier copy is not
    // handed to the opener again.
    QCOMPARE(opener.urls.size(), 1);
    // Still watched, so the lock wipes it.
    QVERIFY(fixture.window->fileWatcher->contains(path));
    QCOMPARE(readTestFile(path), QByteArray("first"));
    QCOMPARE(fixture.window->cursor().shape(), Qt::ArrowCursor);
}

// Opened again before the watcher's quiet period has passed: the change not yet written back is
// neither lost nor overwritten by the stored content.
void TestOpen::quickReopenKeepsTheEdit()
{
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("notes.txt"), "stored");
    EditFixture::show(vault);
    doubleClick(fixture, file);
    const QString path = copyPath(file);
    QCOMPARE(readTestFile(path), QByteArray("stored"));

    const QByteArray edited("edited and reopened at once");
    QVERIFY(writeTestFile(path, edited));
    // No wait stands between the write and this click, so the open itself has to take the edit in
    // and cannot count on the watcher's timer having run.
    doubleClick(fixture, file);
    QCOMPARE(opener.urls.size(), 2);
    // A plain QCOMPARE rather than QTRY_COMPARE: the write-back must be complete by the time the
    // double click returns.
    QCOMPARE(fixture.plainBytes(file), edited);
    QCOMPARE(readTestFile(path), edited);
    QVERIFY(fixture.window->fileWatcher->contains(path));
    QVERIFY(!fixture.window->fileWatcher->hasPendingChanges());
}

// The change could not go into the vault (the disk is full): the copy is the only place it is,
// so it is opened again as it is rather than replaced by the stored content.
void TestOpen::quickReopenAfterAFailedWriteBackKeepsTheCopy()
{
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("notes.txt"), "stored");
    EditFixture::show(vault);
    doubleClick(fixture, file);
    const QString path = copyPath(file);

    // These 200000 bytes are written before the limit below begins. Under a limit of 64 * 1024 =
    // 65536 bytes the write-back of the same content cannot succeed.
    const QByteArray edited = randomBytes(200000, 3);
    QVERIFY(writeTestFile(path, edited));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    {
        // The limit holds for this block only, so the later save of the copy can go through.
        FileSizeLimit full(64 * 1024);
        doubleClick(fixture, file);
    }
    QCOMPARE(opener.urls, QList<QUrl>({ QUrl::fromLocalFile(path), QUrl::fromLocalFile(path) }));
    QCOMPARE(readTestFile(path), edited);
    QVERIFY(fixture.window->fileWatcher->contains(path));
    // Polled, because the box about the failed write-back need not have come up by the time the
    // double click returns.
    QTRY_COMPARE(dialogs.records.size(), 1);
    // The failed write-back must leave the vault's earlier content whole and readable, not half
    // replaced.
    QCOMPARE(fixture.plainBytes(file), QByteArray("stored"));

    // Space again: the next save of the copy reaches the vault.
    const QByteArray later = randomBytes(200000, 4);
    QVERIFY(writeTestFile(path, later));
    FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60));
    QTRY_COMPARE(fixture.plainBytes(file), later);
}

void TestOpen::reopenOverAKeptCopyAsks_data()
{
    QTest::addColumn<int>("answer"); // the button clicked
    QTest::addColumn<QByteArray>("opened"); // the copy's content afterwards; empty: not opened
    // "kept" is only a marker: the test compares the copy with its 200000 edited bytes unless the
    // row says "stored".
    QTest::newRow("open the kept copy") << 0 << QByteArray("kept");
    QTest::newRow("replace it with the vault's version") << 1 << QByteArray("stored");
    QTest::newRow("cancel") << 2 << QByteArray();
}

// The lock could neither save an edit nor move its copy aside (no folder can be made beside the
// temporary one), so the copy stays where it is: opening the file again asks before anything
// is written over it.
void TestOpen::reopenOverAKeptCopyAsks()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, opened);
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("notes.txt"), "stored");
    EditFixture::show(vault);
    VYNFileWatcher *watcher = fixture.window->fileWatcher;
    const QString usual = ShellValues::tempRootPath;
    // The root is shared by all the tests in this program, so the guard puts it back even when a
    // failed check returns early.
    const auto restore = qScopeGuard([usual] { ShellValues::tempRootPath = usual; });
    // Common Linux file systems allow 255 bytes in a name. The 251 used here fit, but a folder
    // beside it whose name adds five or more characters does not. The watcher's own folder is
    // changed together with the root, so that both mean the same place.
    ShellValues::tempRootPath = watcher->tempFolder = fixture.vaults.filePath(QString(251, QLatin1Char('r')));
    doubleClick(fixture, file);
    const QString path = copyPath(file);
    QCOMPARE(readTestFile(path), QByteArray("stored"));

    const QByteArray edited = randomBytes(200000, 5);
    QVERIFY(writeTestFile(path, edited));
    FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(60));
    ScriptedDialogs dialogs;
    // Both answers are for boxes that the clear() below raises; the question asked on reopening is
    // the third record.
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    {
        FileSizeLimit full(64 * 1024);
        // Clearing the watcher directly stands in for the lock, so the window stays on its list
        // and the file can be double-clicked again.
        watcher->clear();
    }
    QTRY_COMPARE(dialogs.records.size(), 2);
    QCOMPARE(readTestFile(path), edited);

    dialogs << ScriptedDialogs::button(answer);
    doubleClick(fixture, file);
    QCOMPARE(dialogs.records.size(), 3);
    QVERIFY2(dialogs.records.last().text.contains(path), qPrintable(dialogs.records.last().text));
    QCOMPARE(dialogs.records.last().buttons.size(), 3);
    // The first open accounts for one URL. On "cancel" it stays at one, the copy keeps the edit
    // and is not watched again; the other two answers bring a second URL and a watched copy.
    QCOMPARE(opener.urls.size(), opened.isEmpty() ? 1 : 2);
    QCOMPARE(readTestFile(path), opened == "stored" ? QByteArray("stored") : edited);
    QCOMPARE(watcher->contains(path), !opened.isEmpty());
    // Opened as it is, its change is still the copy's alone; replaced, the copy is the vault's.
    if (!opened.isEmpty())
        QCOMPARE(watcher->settleCopy(path), opened == "stored");
}

void TestOpen::vaultFolderGone()
{
    EditFixture fixture;
    VYNVault *vault = savedUnloadedVault(fixture, QStringLiteral("Away"));
    QVERIFY(QDir(vault->getVaultDir()).removeRecursively());
    // Stopped by hand, so that finding it active at the end shows that the double click restarted
    // it even though the vault could not be entered.
    fixture.window->autoLockTimer->stop();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, vault);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("This vault could not be loaded, it may be located on another computer or the original vault "
                       "file has been manually removed."));
    QVERIFY(!vault->isLoaded());
    QVERIFY(fixture.window->navigationHistory->isEmpty());
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

void TestOpen::vaultIndexMissing_data()
{
    QTest::addColumn<bool>("repair");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestOpen::vaultIndexMissing()
{
    QFETCH(bool, repair);
    EditFixture fixture;
    VYNVault *other = savedUnloadedVault(fixture, QStringLiteral("Other"));
    VYNVault *vault = savedUnloadedVault(fixture, QStringLiteral("Broken"));
    // The vault's folder stays and only its index goes, which is what separates the offer to
    // repair from the plain refusal in vaultFolderGone.
    QVERIFY(QFile::remove(vault->getIndexFileName()));
    // Two rows selected: the repair is for the vault clicked.
    fixture.select({ other, vault });

    LogCapture log;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(repair ? QStringLiteral("Yes") : QStringLiteral("No"));
    // The repair's completion box.
    if (repair)
        dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, vault);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The vault's location is accessible but the vault could not be loaded. Do you want to try to "
                       "repair the vault?"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - Load Vault"));
    // Sorted so that the check holds whichever order the box lays its buttons out in; " No " then
    // comes before " Yes ".
    QStringList buttons = dialogs.records.first().buttons;
    buttons.sort();
    QCOMPARE(buttons, (QStringList { " No ", " Yes " }));
    QCOMPARE(dialogs.records.size(), repair ? 2 : 1);
    // Rebuilt from the stored files' headers, with the properties dialog unseen, then loaded.
    if (repair) {
        QCOMPARE(dialogs.records.last().text, QStringLiteral("Repair completed successfully."));
        // Its presses and keys count for the auto-lock, as every box of the sync window does.
        QCOMPARE(dialogs.records.last().className, QStringLiteral("VYNMessageBox"));
        QVERIFY(QFile::exists(vault->getIndexFileName()));
        QVERIFY(vault->isLoaded());
        QVERIFY(vault->findItem(QStringLiteral("/docs/a.txt")));
    } else {
        QVERIFY(!vault->isLoaded());
    }
    QCOMPARE(log.count('I', QStringLiteral("repair: \"Restored /docs/a.txt\"")), repair ? 1 : 0);
    QCOMPARE(fixture.window->navigationHistory->size(), repair ? 1 : 0);
    // The other vault was selected too, yet it stays unloaded: the click's index decides, not the
    // selection.
    QVERIFY(!other->isLoaded());
}

void TestOpen::vaultWithAnotherKey()
{
    EditFixture fixture;
    VYNVault *saved = savedUnloadedVault(fixture, QStringLiteral("Keyed"));
    const QString dir = saved->getVaultDir();
    // A second entry for the same folder, but with a default-made key, so the folder and index are
    // present and the load itself is what fails.
    VYNVault *vault = VYNFileSystem::instance()->addVault(QStringLiteral("Wrong"), dir, CipherAes128, VYNKey());
    EditFixture::show(VYNFileSystem::instance());
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    doubleClick(fixture, vault);
    QCOMPARE(dialogs.records.size(), 1);
    // Only the beginning is compared, because the load's own error text follows it.
    QVERIFY(dialogs.records.first().text.startsWith(QStringLiteral(
        "This vault could not be loaded, it may be located on another computer or the original vault file has been "
        "manually removed. The error is: ")));
    QVERIFY(!vault->isLoaded());

    // The right key enters it.
    doubleClick(fixture, saved);
    QVERIFY(saved->isLoaded());
    QCOMPARE(VYNFileSystemModel::instance()->root(), saved);
    // Entering a vault also makes its key the window's current one; compared as hex, so a mismatch
    // prints readably.
    QCOMPARE(fixture.window->currentVaultKey.toHex(), saved->getKey().toHex());
}

void TestOpen::folderTwiceIsOneHistoryEntry()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    EditFixture::show(vault);
    doubleClick(fixture, docs);
    QCOMPARE(VYNFileSystemModel::instance()->root(), docs);
    // Goes back through the fixture so that docs can be entered a second time. The history must
    // still hold one entry, with the position at 1, just past that entry's index 0.
    EditFixture::show(vault);
    doubleClick(fixture, docs);
    QCOMPARE(*fixture.window->navigationHistory, QStringList { docs->getFullName() });
    QCOMPARE(fixture.window->navigationPos, 1);
}

// Another thread takes the vault once it is shown: the tree's selection says so, and the entry
// ends as every other, the search index to be made again for the vault's items.
void TestOpen::vaultHeldOnceShownIsStillEntered()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    EditFixture::show(VYNFileSystem::instance());
    // Set to true beforehand, so that finding it false at the end proves the entry reset it.
    fixture.window->searchIndexReady = true;
    std::unique_ptr<HeldElsewhere> held;
    // The model's reset is the moment the vault becomes the shown root, so the vault is taken
    // right between being shown and the rest of the entry. The check on held keeps a further reset
    // from taking it twice. Connected after the root is shown, so that earlier reset does not
    // count.
    const QMetaObject::Connection shown
        = connect(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset, this, [&] {
              if (!held && VYNFileSystemModel::instance()->root() == vault)
                  held.reset(new HeldElsewhere(vault));
          });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    doubleClick(fixture, vault);
    // The lambda refers to the local variable held, while its context, the test object, outlives
    // this function; the connection therefore has to end here.
    disconnect(shown);
    QVERIFY(held);
    // Let go before the checks below, which look at the state the entry left behind.
    held.reset();
    const QString locked = VYNException::standardText(VYNException::Locked);
    QVERIFY2(dialogs.texts().contains(locked), qPrintable(dialogs.texts().join('|')));
    QCOMPARE(VYNFileSystemModel::instance()->root(), vault);
    QVERIFY(!fixture.window->searchIndexReady);
}

void TestOpen::vaultGoneTakesItsOpenedCopies_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Remove Vault") << "remove";
    QTest::newRow("Delete") << "delete";
}

void TestOpen::vaultGoneTakesItsOpenedCopies()
{
    QFETCH(QString, command);
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Gone"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    VYNFile *report = fixture.addFile(docs, QStringLiteral("report.txt"), "plain words");
    EditFixture::show(docs);
    const QString path = copyPath(report);
    doubleClick(fixture, report);
    QCOMPARE(readTestFile(path), QByteArray("plain words"));
    const QString copies = ShellValues::tempRootPath + QLatin1Char('/') + vault->getUuid().toString();

    EditFixture::show(VYNFileSystem::instance());
    // No click has chosen the vault, so the window's selected vault and the list's selection are
    // both set by hand before either command runs.
    fixture.window->selectedVault = vault;
    fixture.select({ vault });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    if (command == QLatin1String("remove"))
        fixture.window->on_actionRemove_Vault_triggered();
    else
        fixture.action("actionDeleteItem")->trigger();
    QVERIFY(!VYNFileSystem::instance()->findChild(QStringLiteral("Gone")));
    QVERIFY(!QFileInfo::exists(path));
    // The vault's whole uuid folder has to be gone, not just the copy inside it.
    QVERIFY(!QFileInfo::exists(copies));
    QVERIFY(!fixture.window->fileWatcher->contains(path));
}

void TestOpen::editJustBeforeAWayOutIsKept_data()
{
    QTest::addColumn<QString>("way"); // "exit", "close", "lock" or "remove"
    QTest::addColumn<bool>("sameSizeAndTime"); // the edit leaves the copy's size and time as they were
    // The copy is past the size up to which its content is compared: only what the file system
    // records of it tells the edit.
    QTest::addColumn<bool>("pastContentCheck");
    // Four ways out with three kinds of edit each give twelve rows. The third kind builds on the
    // second: size and time are unchanged, and comparing the content is ruled out as well.
    for (const char *way : { "exit", "close", "lock", "remove" }) {
        QTest::addRow("%s, 1.5 s after the edit", way) << way << false << false;
        QTest::addRow("%s, an edit of the same size and time", way) << way << true << false;
        QTest::addRow("%s, same size and time, too large to compare", way) << way << true << true;
    }
}

// An opened copy saved by its program a moment before the program ends, locks or lets its vault
// go: the vault holds the edit afterwards, whatever the watcher's quiet period made of it, and
// the copy is wiped only once it is in the vault.
void TestOpen::editJustBeforeAWayOutIsKept()
{
    QFETCH(QString, way);
    QFETCH(bool, sameSizeAndTime);
    QFETCH(bool, pastContentCheck);
    const qint64 contentLimit = OpenedCopies::contentCheckMaxBytes();
    // The limit is a program-wide setting. This guard is declared before the fixture and so runs
    // after the fixture is destroyed, which keeps the test's limit in force while the window
    // closes.
    const auto limitBack = qScopeGuard([contentLimit] { OpenedCopies::setContentCheckMaxBytes(contentLimit); });
    // The copy's "stored words" is 12 bytes long, well past a limit of 4, so a tiny file takes the
    // path meant for large ones.
    if (pastContentCheck)
        OpenedCopies::setContentCheckMaxBytes(4);
    EditFixture fixture;
    FakeOpener opener;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("notes.txt"), "stored words");
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Remembered now, because the vault is opened again from this folder after the window, and in
    // one case the vault's entry, is gone.
    const QString dir = vault->getVaultDir();
    EditFixture::show(vault);
    doubleClick(fixture, file);
    const QString path = copyPath(file);
    QCOMPARE(readTestFile(path), QByteArray("stored words"));

    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    // "edited words" has the same 12 bytes as "stored words"; the other text has 19, so there the
    // size alone gives the edit away.
    const QByteArray edited = sameSizeAndTime ? QByteArray("edited words") : QByteArray("the words as edited");
    QVERIFY(writeTestFile(path, edited));
    if (sameSizeAndTime) {
        // Puts access and modification time back to the nanosecond. The inode's change time cannot
        // be set this way and moves on with the write, so it still tells the edit.
        const struct timespec times[2] = { before.st_atim, before.st_mtim };
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    } else {
        // The event loop runs during this wait, so the watcher may notice the change and begin its
        // quiet period before the way out is taken. The rows of the same size and time leave
        // without a wait.
        QTest::qWait(1500);
    }

    ScriptedDialogs dialogs;
    if (way == QLatin1String("exit")) {
        QVERIFY(exitEndsTheProgram(*fixture.window));
    } else if (way == QLatin1String("close")) {
        QVERIFY(fixture.window->close());
    } else if (way == QLatin1String("lock")) {
        fixture.window->on_actionLock_triggered();
        QVERIFY(fixture.window->isLoginPageShown());
    } else {
        EditFixture::show(VYNFileSystem::instance());
        fixture.window->selectedVault = vault;
        fixture.select({ vault });
        dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
        fixture.window->on_actionRemove_Vault_triggered();
        QVERIFY(!VYNFileSystem::instance()->findChild(QStringLiteral("Private")));
    }
    // Destroyed in all four cases before the checks, so that the copy's removal is judged after
    // the window's end and the vault is read from disk, not from the window's state.
    fixture.window.reset();
    // Removing a vault asks one question. On the other ways a box would have no answer queued and
    // would mean that something went wrong with the edit.
    QCOMPARE(dialogs.records.size(), way == QLatin1String("remove") ? 1 : 0);
    QVERIFY(!QFileInfo::exists(path));

    // Opens the folder afresh with the same key. This works after "remove" too, because that
    // command takes the vault off the list and leaves its stored files in place.
    VaultSetup stored(dir, fixture.key, QStringLiteral("Private"));
    VYNVault *again = stored.open(fixture.key);
    QVERIFY(again);
    QCOMPARE(again->load(), int(VYNException::NoError));
    auto *kept = qobject_cast<VYNFile *>(again->findChild(QStringLiteral("notes.txt")));
    QVERIFY(kept);
    QCOMPARE(fixture.plainBytes(kept), edited);
}

KW_TEST_MAIN(TestOpen)
#include "tst_open.moc"
