/*
 * Triggers the main window's editing actions on vaults made for the test, then checks the item
 * tree, the boxes shown and often the files on disk. A test builds an EditFixture, shows a folder,
 * selects items and queues its answers in a ScriptedDialogs before it triggers the action, because
 * the boxes open and are answered inside that call. The records kept by ScriptedDialogs then tell
 * which boxes came and in what order. Where a test stops the auto-lock timer first, finding it
 * active afterwards proves that the command started it again, also when it refused or changed
 * nothing.
 */
#include "edittestutil.h"
#include "failingfoldersync.h"
#include "readonlybind.h"
#include "testmain.h"
#include "tmpfs.h"
#include "vaultlisttestutil.h"
#include "vynprogressdialog.h"
#include "vynsearchmodel.h"

#include <QFileSystemModel>
#include <QInputDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace {

// Every event the application delivers, handed to a callback while it lives.
class EventRecorder : public QObject
{
public:
    // The filter goes on the application object, so it sees events for the objects of the main
    // thread without knowing them beforehand. It is installed in the body, after the callback has
    // been moved into its member, so the first event already finds a callback to run.
    explicit EventRecorder(std::function<void(QObject *, QEvent *)> seen)
        : seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    // Runs before the receiver gets the event. Returning false passes the event on, so recording
    // changes nothing in what the window does.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        seen(object, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> seen;
};

}

// Delete, New Folder, Remove Folder and Rename on a window with loaded vaults.
class TestEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deleteFilesAsksOnce();
    void deleteKeyOnlyOnTheVaultViews();
    void deleteVaultsAsksForEach();
    void deleteVaultsStopsAtTheLock();
    void deleteVaultKeepsForeignFolders_data();
    void deleteVaultKeepsForeignFolders();
    void deleteStampsAncestors();
    void deleteTakesTheChosenSibling();
    void deleteWithTheFolderHeldAfterwards();
    void deleteManyShowsProgress();
    void cancelledDeleteSaysHowFar();
    void removeFolderInSearchMode();
    void removeFolderOnAFile();
    void newFolderWhereNoneCanGo();
    void newFolder_data();
    void newFolder();
    void newFolderPromptLeavesTheFolderFree();
    void newLocalFolder_data();
    void newLocalFolder();
    void rename_data();
    void rename();
    void renameWhoseSaveFailsSaysWhereAndWhy_data();
    void renameWhoseSaveFailsSaysWhereAndWhy();
    void readOnlyVaultIsToldAndKept_data();
    void readOnlyVaultIsToldAndKept();

private:
    // Answers are picked by the caption on the button, not its position, so a question whose
    // buttons are ordered otherwise is still answered as meant.
    static QString yes() { return QStringLiteral("Yes"); }
    static QString no() { return QStringLiteral("No"); }
};

void TestEdit::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    // The default is static and so holds for the tests that follow; a test that makes a command
    // run into a held lock has to sit this wait out.
    VYNItemTryLocker::setDefaultTimeout(2000);
}

// Two files are selected and one question covers both. The No run must leave both in place, and
// the Yes run on the same pair must take both, so the count goes 2, 2, 0.
void TestEdit::deleteFilesAsksOnce()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *a = fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    VYNFile *b = fixture.addFile(vault, QStringLiteral("b.txt"), "b");
    EditFixture::show(vault);
    fixture.select({ a, b });

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(no());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(vault->childCount(), 2);

    dialogs << ScriptedDialogs::buttonText(yes());
    // Selected afresh, so the second run does not depend on what the refused one left selected.
    fixture.select({ a, b });
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.at(1).text, QStringLiteral("Do you really want to delete the selected item(s)?"));
    QCOMPARE(vault->childCount(), 0);
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

// Delete pressed on the vault items does what Ctrl+D does; pressed in the local list it touches
// no vault item.
void TestEdit::deleteKeyOnlyOnTheVaultViews()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *a = fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    EditFixture::show(vault);
    fixture.window->show();
    fixture.window->activateWindow();
    // Keyboard focus belongs to the active window, so the setFocus calls below need the window to
    // be active first.
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    fixture.select({ a });

    ScriptedDialogs dialogs;
    QTreeView *local = fixture.view("fsTreeView");
    local->setFocus();
    // The file is still selected in the vault view at this point. A Delete key that reached the
    // vault command from here would therefore have a target, and would show itself by a question.
    QTest::keyClick(local, Qt::Key_Delete);
    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(vault->childCount(), 1);

    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.select({ a });
    QTreeView *items = fixture.view();
    items->setFocus();
    QTest::keyClick(items, Qt::Key_Delete);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text, QStringLiteral("Do you really want to delete the selected item(s)?"));
    QCOMPARE(vault->childCount(), 0);
}

// Unlike files, vaults are asked about one by one, with the name in brackets. No to First and Yes
// to Second shows that one refusal neither ends the command nor spares the next vault.
void TestEdit::deleteVaultsAsksForEach()
{
    EditFixture fixture;
    VYNVault *first = fixture.addVault(QStringLiteral("First"));
    VYNVault *second = fixture.addVault(QStringLiteral("Second"));
    // The paths are read now because the deleted vault's object must not be asked for its folder
    // afterwards.
    const QString firstDir = first->getVaultDir();
    const QString secondDir = second->getVaultDir();
    // The window's current vault is made the one that will go, so the last check can tell whether
    // the window still points at it.
    fixture.window->selectedVault = second;
    EditFixture::show(VYNFileSystem::instance());
    fixture.select({ first, second });

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(no()) << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(dialogs.records.at(1).text.contains(QStringLiteral("[Second]")));
    QVERIFY(QFile::exists(firstDir + QStringLiteral("/version.dat")));
    QVERIFY(!QFileInfo::exists(secondDir));
    QCOMPARE(VYNFileSystem::instance()->childCount(), 1);
    // Never the deleted vault; First, left selected alone, may have become it.
    QVERIFY(!fixture.window->selectedVault || fixture.window->selectedVault == first);
}

void TestEdit::deleteVaultsStopsAtTheLock()
{
    EditFixture fixture;
    VYNVault *first = fixture.addVault(QStringLiteral("First"));
    VYNVault *second = fixture.addVault(QStringLiteral("Second"));
    const QString firstDir = first->getVaultDir();
    const QString secondDir = second->getVaultDir();
    // Digests of the folder's files show any change to their content, where a check that the
    // folder exists would miss a half-done delete.
    const QMap<QString, QByteArray> firstBefore = VaultListTest::folderDigests(firstDir);
    const QMap<QString, QByteArray> secondBefore = VaultListTest::folderDigests(secondDir);
    EditFixture::show(VYNFileSystem::instance());
    fixture.select({ first, second });

    // The auto-lock fires during the first question; a second one would be answered Yes.
    ScriptedDialogs dialogs;
    // The first entry runs the lock command from inside the open question, which is where a timer
    // firing under a modal box would run it. The Yes behind it is bait: a second question would
    // use it up and delete a vault.
    dialogs << ScriptedDialogs::act([&](QDialog *) { fixture.window->on_actionLock_triggered(); })
            << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains(QStringLiteral("[First]")));
    // The Yes was never used, so no question came after the lock.
    QCOMPARE(dialogs.pending(), 1);
    QCOMPARE(VaultListTest::folderDigests(firstDir), firstBefore);
    QCOMPARE(VaultListTest::folderDigests(secondDir), secondBefore);
    QCOMPARE(VYNFileSystem::instance()->childCount(), 2);
}

// In each row the vault's recorded folder is not one the delete may empty: it is missing, its path
// is empty, or the version.dat in it belongs to another vault. The vault must leave the list all
// the same.
void TestEdit::deleteVaultKeepsForeignFolders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder gone") << "gone";
    QTest::newRow("empty folder path") << "empty";
    QTest::newRow("another vault's folder") << "foreign";
}

void TestEdit::deleteVaultKeepsForeignFolders()
{
    QFETCH(QString, kind);
    EditFixture fixture;
    QTemporaryDir work;
    QVERIFY(writeTestFile(work.path() + QStringLiteral("/keep.txt"), "keep"));
    // An empty path given to QDir means the current directory. The test therefore moves into a
    // scratch folder holding keep.txt, which would be lost if the delete followed the empty path.
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());

    VYNVault *vault = nullptr;
    QString keptFolder;
    if (kind == QLatin1String("gone")) {
        vault = fixture.addVault(QStringLiteral("Gone"));
        QDir(vault->getVaultDir()).removeRecursively();
    } else if (kind == QLatin1String("empty")) {
        // Added through the file system itself, since the folder path has to be given as empty
        // here.
        vault = VYNFileSystem::instance()->addVault(QStringLiteral("Away"), QString(), CipherAes128, fixture.key);
    } else {
        vault = fixture.addVault(QStringLiteral("Taken"));
        VYNVault *other = fixture.addVault(QStringLiteral("Other"));
        keptFolder = vault->getVaultDir();
        // QFile::copy does not overwrite, so the vault's own version.dat goes first. After the
        // copy the folder carries the other vault's file while this vault still names the folder
        // as its own.
        QVERIFY(QFile::remove(keptFolder + QStringLiteral("/version.dat")));
        QVERIFY(QFile::copy(
            other->getVaultDir() + QStringLiteral("/version.dat"), keptFolder + QStringLiteral("/version.dat")));
    }
    // Counted after the setup because the rows differ: the "foreign" row has two vaults and must
    // end with one, the others have one and must end with none.
    const int vaults = VYNFileSystem::instance()->childCount();
    EditFixture::show(VYNFileSystem::instance());
    fixture.select({ vault });

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    // Put back before the checks, as a failed one returns from the test at once and would leave
    // the process inside a folder that is about to be removed.
    QDir::setCurrent(before);
    QVERIFY(QFile::exists(work.path() + QStringLiteral("/keep.txt")));
    if (!keptFolder.isEmpty())
        QVERIFY(QFile::exists(keptFolder + QStringLiteral("/version.dat")));
    QCOMPARE(VYNFileSystem::instance()->childCount(), vaults - 1);
}

void TestEdit::deleteStampsAncestors()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    VYNFile *file = fixture.addFile(docs, QStringLiteral("a.txt"), "a");
    const QDateTime start = QDateTime::currentDateTime();
    // Times are compared with a strict "later than" and have millisecond steps. Without the pause
    // the delete could fall in the same millisecond as the start and fail the check.
    QTest::qWait(5);
    EditFixture::show(docs);
    fixture.select({ file });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(docs->childCount(), 0);
    // The stamp has to travel from the folder that lost the file through its vault up to the root
    // of the file system.
    for (VYNItem *item : QList<VYNItem *> { docs, vault, VYNFileSystem::instance() })
        QVERIFY2(item->getModified() > start, qPrintable(item->getName()));
}

void TestEdit::deleteTakesTheChosenSibling()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    // New file items start with one name.
    VYNFile *first = fixture.addFile(vault, QStringLiteral("file"), "first");
    // With two siblings of one name, a delete that looked its item up by name would find the
    // first. The second is selected, so the command has to work from the item itself.
    VYNFile *second = fixture.addFile(vault, QStringLiteral("file"), "second");
    const QString firstStored = first->getFullPhysicalFileName();
    EditFixture::show(vault);
    fixture.select({ second });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(vault->childCount(), 1);
    QCOMPARE(vault->childAt(0), first);
    // The save and the wait for the thread pool come before the look at the disk, so that a stored
    // file removed late by background work would be missed here and not after the test.
    vault->save();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(firstStored));
    QCOMPARE(fixture.plainBytes(first), QByteArray("first"));
}

// The folder is taken by another thread (the mount, a sync) once the delete has shown it again:
// the tree's selection gives up and says so, and nothing leaves the command.
void TestEdit::deleteWithTheFolderHeldAfterwards()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("docs"));
    VYNFile *file = fixture.addFile(docs, QStringLiteral("a.txt"), "a");
    EditFixture::show(docs);
    fixture.select({ file });
    std::unique_ptr<HeldElsewhere> held;
    // The model's reset marks the moment the folder is shown again after the delete. Only then is
    // the folder taken, so the delete itself still goes through; the guard on held keeps later
    // resets from taking it twice.
    const QMetaObject::Connection shown
        = connect(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset, this, [&] {
              if (!held)
                  held.reset(new HeldElsewhere(docs));
          });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes()) << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    // An exception leaving the action is caught and noted, so the test can still release the
    // folder and then report a plain failure.
    bool escaped = false;
    try {
        fixture.action("actionDeleteItem")->trigger();
    } catch (const std::exception &) {
        escaped = true;
    }
    // Disconnected before the lock is released. With held empty again, a further model reset would
    // otherwise take the folder a second time.
    disconnect(shown);
    held.reset();
    QVERIFY(!escaped);
    QCOMPARE(docs->childCount(), 0);
    const QString locked = VYNException::standardText(VYNException::Locked);
    QVERIFY2(dialogs.texts().count(locked) >= 1, qPrintable(dialogs.texts().join('|')));
    // The command must tidy up on this path too: the pointer is back to the arrow and the
    // auto-lock is running.
    QCOMPARE(fixture.window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

// Many items go behind the progress dialog, which names them as they go.
void TestEdit::deleteManyShowsProgress()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    QList<VYNItem *> files;
    for (int i = 0; i < 300; ++i)
        files << fixture.addFile(vault, QStringLiteral("f%1.txt").arg(i), "x");
    EditFixture::show(vault);
    fixture.select(files);

    QStringList shown;
    // The dialog lives only inside the trigger call, so it cannot be looked for afterwards. Its
    // Show event is noted instead, and a count of one means it came up once and was not hidden and
    // shown again.
    EventRecorder recorder([&](QObject *object, QEvent *event) {
        if (event->type() == QEvent::Show && qobject_cast<VYNProgressDialog *>(object))
            shown << object->objectName();
    });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(vault->childCount(), 0);
    QCOMPARE(shown.size(), 1);
    // No progress dialog is left among the window's children, so it was destroyed and not just
    // hidden.
    QVERIFY(fixture.window->findChildren<VYNProgressDialog *>().isEmpty());
}

// The delete's progress holds the window until it ends; its Cancel leaves the rest, and a box
// says how far the delete got.
void TestEdit::cancelledDeleteSaysHowFar()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    QList<VYNItem *> files;
    for (int i = 0; i < 150; ++i)
        files << fixture.addFile(vault, QStringLiteral("f%1.txt").arg(i), "x");
    EditFixture::show(vault);
    fixture.select(files);

    // Both start at values the checks below refuse, so a progress dialog that never came fails the
    // test.
    Qt::WindowModality modality = Qt::NonModal;
    int leftAtCancel = -1;
    QTimer watch;
    // An interval of 0 fires whenever the event loop has nothing else to do, so the watch gets its
    // turn as soon as the delete lets events through.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (auto *progress : fixture.window->findChildren<VYNProgressDialog *>()) {
            // Waits until at least 10 of the 150 files are gone, so the cancel falls in the middle
            // of the work and not before its start.
            if (!progress->isVisible() || vault->childCount() > 140)
                continue;
            watch.stop();
            modality = progress->windowModality();
            leftAtCancel = vault->childCount();
            progress->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        }
    });
    watch.start();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes()) << ScriptedDialogs::button(0);
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(leftAtCancel > 0);
    // The count is the one noted just before the click, so not one more item may go once Cancel is
    // pressed.
    QCOMPARE(vault->childCount(), leftAtCancel);
    // The box counts the items that went: with 140 left at the click it has to say 10 of 150.
    QCOMPARE(dialogs.texts(),
        (QStringList { QStringLiteral("Do you really want to delete the selected item(s)?"),
            QStringLiteral("The delete was cancelled after %1 of 150 items. The others were left as they were.")
                .arg(150 - leftAtCancel) }));
}

// Two folders carry the name "found": one in the vault on show, one inside "deep". The search
// lists the deep one alone, so a command that took the name and looked in the shown folder would
// remove the wrong twin.
void TestEdit::removeFolderInSearchMode()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *shownTwin = vault->addFolder(QStringLiteral("found"));
    VYNFolder *deep = vault->addFolder(QStringLiteral("deep"));
    VYNFolder *found = deep->addFolder(QStringLiteral("found"));
    EditFixture::show(vault);
    // Clears the earlier selection, leaving the search result made current below as the item to
    // act on.
    fixture.select({});
    QTreeView *tree = fixture.view();
    VYNSearchModel::instance()->setResults({ found });
    tree->setModel(VYNSearchModel::instance());
    tree->setCurrentIndex(VYNSearchModel::instance()->index(0, 0));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes());
    fixture.action("actionRemove_Folder")->trigger();
    // The tree goes back to its usual model before the checks, since a failed one would end the
    // test with the search model still set.
    tree->setModel(VYNFileSystemModel::instance());
    QCOMPARE(deep->childCount(), 0);
    QCOMPARE(vault->findChild(QStringLiteral("found")), shownTwin);
}

// The question comes first and the refusal after it, so even a Yes must leave the file where it
// is.
void TestEdit::removeFolderOnAFile()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    EditFixture::show(vault);
    fixture.select({ file });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes()) << ScriptedDialogs::button(0);
    fixture.action("actionRemove_Folder")->trigger();
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.at(1).text, QStringLiteral("The selected item is not a folder."));
    QCOMPARE(vault->childCount(), 1);
}

void TestEdit::newFolderWhereNoneCanGo()
{
    EditFixture fixture;
    fixture.addVault(QStringLiteral("Private"));
    EditFixture::show(VYNFileSystem::instance());
    // Stopped here so that the last check proves something: the timer can be active again only if
    // the refusing command started it.
    fixture.window->autoLockTimer->stop();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    fixture.action("actionNew_Folder")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text, QStringLiteral("You cannot create a folder here."));
    QCOMPARE(VYNFileSystem::instance()->childCount(), 1);
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

void TestEdit::newFolder_data()
{
    QTest::addColumn<QString>("name"); // as typed
    QTest::addColumn<QString>("message"); // the one box after the prompt; empty: none
    QTest::addColumn<QString>("made"); // the folder made; empty: none
    const QString characters
        = QStringLiteral("The folder %1 contains characters that are not allowed on all platforms.");
    const QString taken = QStringLiteral(
        "A folder with the name you specified already exists. Specify a different folder name and try again.");
    QTest::newRow("a/b") << "a/b" << characters.arg("a/b") << QString();
    QTest::newRow("a:b") << "a:b" << characters.arg("a:b") << QString();
    const QString tooLong = QStringLiteral("The name is too long. A name can have at most 255 bytes; letters other "
                                           "than plain Latin ones take two to four bytes each.");
    QTest::newRow("256 characters") << QString(256, QLatin1Char('n')) << tooLong << QString();
    // U+00FC takes two bytes in UTF-8, so 128 of them make 256 bytes, one over the limit, though
    // the name has only half the characters the row above has.
    QTest::newRow("256 bytes") << QString(128, QChar(0xfc)) << tooLong << QString();
    QTest::newRow("...") << "..." << characters.arg("...") << QString();
    // The vault already holds "docs", so names that differ only in case count as the same.
    QTest::newRow("case only") << "DOCS" << taken << QString();
    // The blanks and the tab are cut off before the names are compared; otherwise this one would
    // pass as new.
    QTest::newRow("taken once trimmed") << "  docs\t" << taken << QString();
    QTest::newRow("blanks only") << "   " << QString() << QString();
    QTest::newRow("new") << "New one" << QString() << "New one";
    QTest::newRow("blanks at either end") << "  New one  " << QString() << "New one";
}

// One prompt; a name that cannot be taken is told once and the command ends, as a blank one
// ends it without a word.
void TestEdit::newFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, made);
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    vault->addFolder(QStringLiteral("docs"));
    EditFixture::show(vault);
    fixture.window->autoLockTimer->stop();

    ScriptedDialogs dialogs;
    // One answer more than any row needs. A surplus box would be answered and then show up in the
    // count below.
    dialogs << ScriptedDialogs::text(name) << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    fixture.action("actionNew_Folder")->trigger();
    QCOMPARE(
        dialogs.records.first().text, QStringLiteral("Please enter a name for your new folder:                    "));
    QCOMPARE(dialogs.records.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QCOMPARE(dialogs.records.at(1).text, message);
    QStringList names;
    for (int i = 0; i < vault->childCount(); ++i)
        names << vault->childAt(i)->getName();
    names.sort();
    // The made name is put in front because the sort goes by character code: "New one" comes
    // before "docs", as capitals precede small letters.
    QStringList expected { "docs" };
    if (!made.isEmpty())
        expected.prepend(made);
    QCOMPARE(names, expected);
    // Making a folder must also leave the vault it was made in listed in the navigation history.
    if (!made.isEmpty())
        QVERIFY(fixture.window->navigationHistory->contains(vault->getFullName()));
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

// The prompt can stay open as long as the user likes, so the command must not hold the vault's
// lock meanwhile. The test takes that lock from another thread while the prompt is up, then
// answers the prompt and expects the folder to be made.
void TestEdit::newFolderPromptLeavesTheFolderFree()
{
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    EditFixture::show(vault);
    bool tookLock = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        // A pool thread that writes the folder (autosave, sync, the mount) while the user types.
        QThread *thread = startThread([&] {
            try {
                // If the command held the vault during the prompt, this would run out of time and
                // tookLock would stay false.
                VYNItemTryLocker locker(vault, true, 1000);
                tookLock = locker.isLocked();
            } catch (const VYNException &) {
            }
        });
        // wait(10) gives false until the thread has ended. Events are handled in between, so the
        // window's thread is not blocked while the other one works.
        while (!thread->wait(10))
            QCoreApplication::processEvents();
        delete thread;
        static_cast<QInputDialog *>(dialog)->setTextValue(QStringLiteral("typed"));
        dialog->accept();
    });
    fixture.action("actionNew_Folder")->trigger();
    QVERIFY(tookLock);
    QVERIFY(vault->findChild(QStringLiteral("typed")));
}

void TestEdit::newLocalFolder_data()
{
    QTest::addColumn<QString>("name"); // as typed
    // The column has three meanings: a name is the folder expected on disk, "-" a refusal told in
    // a box, and an empty one a command that ends without a word.
    QTest::addColumn<QString>("made"); // "-": refused with a box; empty: nothing, no box
    QTest::newRow("plain") << "made"
                           << "made";
    QTest::newRow("blanks at either end") << " spaced  "
                                          << "spaced";
    QTest::newRow("blanks only") << "  " << QString();
    QTest::newRow("a/b") << "a/b"
                         << "-";
    QTest::newRow("..") << ".."
                        << "-";
}

void TestEdit::newLocalFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    EditFixture fixture;
    QTemporaryDir dir;
    // The folder "a" has to exist for the "a/b" row. With it in place a plain mkdir of "a/b" would
    // succeed and make "b" inside it, so the refusal must come from a check of the name.
    QVERIFY(QDir().mkdir(dir.path() + QStringLiteral("/a")));
    QFileSystemModel *tree = fixture.window->localDirModel;
    // The new folder goes into the directory that is current in this view, here the scratch one.
    fixture.view("fsDirView")->setCurrentIndex(tree->index(dir.path()));
    // With the local file model as the active one, the same New Folder action works on the disk
    // and not on a vault.
    fixture.window->activeModel = fixture.window->localFileModel;

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::text(name) << ScriptedDialogs::button(0);
    fixture.action("actionNew_Folder")->trigger();
    const bool refused = made == QLatin1String("-");
    QStringList expected { "a" };
    if (!refused && !made.isEmpty())
        expected << made;
    // entryList sorts by name, so "a" comes before "made" and "spaced", which is the order the
    // expected list is built in.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), expected);
    // Shows that the "a/b" row made nothing one level down, where the listing above does not look.
    QVERIFY(QDir(dir.path() + QStringLiteral("/a")).isEmpty());
    QCOMPARE(dialogs.records.size(), refused ? 2 : 1);
    if (refused)
        QCOMPARE(dialogs.records.at(1).text, QStringLiteral("Failed to create the '%1' directory").arg(name));
}

// The answers column holds the captions to press after the name is typed, message the text of the
// box that follows the prompt, and after the name the file must end with. An empty message means
// the prompt is the only box.
void TestEdit::rename_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");

    const QString ext
        = QStringLiteral("The file name extension is going to be changed. Do you really want to rename it?");
    QTest::newRow("a.txt to a.doc, Yes") << "a.txt"
                                         << "a.doc" << QStringList { "Yes" } << ext << "a.doc";
    QTest::newRow("a.txt to a.doc, No") << "a.txt"
                                        << "a.doc" << QStringList { "No" } << ext << "a.txt";
    QTest::newRow("a.txt to b.txt") << "a.txt"
                                    << "b.txt" << QStringList() << QString() << "b.txt";
    QTest::newRow("blanks at either end trimmed") << "a.txt"
                                                  << " b.txt\t " << QStringList() << QString() << "b.txt";
    QTest::newRow("onto a sibling once trimmed")
        << "a.txt"
        << " c.txt " << QStringList() << "An item with the name you specified already exists. Please try again."
        << "a.txt";
    QTest::newRow("blanks only") << "a.txt"
                                 << "   " << QStringList() << QString() << "a.txt";
    // A change of case alone clashes with no other item, so the file must not be taken for its own
    // sibling; the extension differs in nothing, so no question comes either.
    QTest::newRow("A.txt to a.txt") << "A.txt"
                                    << "a.txt" << QStringList() << QString() << "a.txt";
    // The sibling made by the test is "c.txt", so this row checks that the clash is found in spite
    // of the capital.
    QTest::newRow("onto a sibling") << "a.txt"
                                    << "C.txt" << QStringList()
                                    << "An item with the name you specified already exists. Please try again."
                                    << "a.txt";
    QTest::newRow("a/b") << "a.txt"
                         << "a/b" << QStringList()
                         << "The filename a/b contains characters that are not allowed on all platforms."
                         << "a.txt";
    // 126 letters of two bytes each make 252, and ".txt" adds 4: 256 bytes, one over the limit.
    // The extension stays the same, so the length is the only thing to refuse.
    QTest::newRow("256 bytes") << "a.txt" << QString(126, QChar(0xfc)) + ".txt" << QStringList()
                               << "The name is too long. A name can have at most 255 bytes; letters other than "
                                  "plain Latin ones take two to four bytes each."
                               << "a.txt";
}

void TestEdit::rename()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFile *file = fixture.addFile(vault, oldName, "a");
    fixture.addFile(vault, QStringLiteral("c.txt"), "c");
    EditFixture::show(vault);
    fixture.select({ file });
    fixture.window->autoLockTimer->stop();

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::text(newName);
    for (const QString &answer : answers)
        dialogs << ScriptedDialogs::buttonText(answer);
    // Closes the message box in the rows that refuse the name; in the others it stays unused.
    dialogs << ScriptedDialogs::button(0);
    fixture.action("actionRenameItem")->trigger();
    // Record 0 is the prompt for the name, so the question or refusal is record 1.
    if (!message.isEmpty())
        QCOMPARE(dialogs.records.at(1).text, message);
    else
        QCOMPARE(dialogs.records.size(), 1);
    QTEST(file->getName(), "after");
    QVERIFY(fixture.window->autoLockTimer->isActive());
}

void TestEdit::renameWhoseSaveFailsSaysWhereAndWhy_data()
{
    // A full drive and a failing sync take different texts. The second one has a place for the
    // index file's name, filled in by the test once the vault exists.
    QTest::addColumn<bool>("full"); // else every file sync on the drive fails
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full drive") << true
                                << "The vault \"Stick\" cannot be saved because the drive that holds it is full."
                                << "No space left on device";
    QTest::newRow("I/O error") << false << "The vault \"Stick\" cannot be saved: %1 cannot be written."
                               << "Input/output error";
}

// One box, naming the file the save could not write (or, for a full drive, the vault's folder)
// and the system's reason.
void TestEdit::renameWhoseSaveFailsSaysWhereAndWhy()
{
    QFETCH(bool, full);
    QFETCH(QString, told);
    QFETCH(QString, reason);
    EditFixture fixture;
    const QString drive = fixture.vaults.path() + QStringLiteral("/Stick");
    // Mounted where the fixture will put the vault called "Stick", so it has to come before
    // addVault. Locals are destroyed in reverse order, so the unload guard declared further down
    // runs while this drive is still there.
    Tmpfs disk(drive, QStringLiteral("size=1m"));
    KW_NEED_TMPFS(disk);
    VYNVault *vault = fixture.addVault(QStringLiteral("Stick"));
    // Let go before its drive is: a vault whose drive went saves nothing, and the closing says so.
    const auto unloadFirst = qScopeGuard([vault] { vault->unload(); });
    VYNFile *file = fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    // A good save first: the failure seen later then belongs to the rename and not to the setup.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    fixture.window->connectVault(vault); // as the logon connects it
    EditFixture::show(vault);
    fixture.select({ file });
    fixture.window->autoLockTimer->stop();

    // Held by pointer because just one row needs it, and because it has to be ended before the
    // last save while the test goes on.
    std::unique_ptr<FailingFileSync> failing;
    if (full)
        QVERIFY(fillDrive(drive + QStringLiteral("/filler")));
    else
        failing = std::make_unique<FailingFileSync>(QFile::encodeName(drive).constData());
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::text(QStringLiteral("b.txt")) << ScriptedDialogs::button(0)
            << ScriptedDialogs::button(0);
    fixture.action("actionRenameItem")->trigger();
    // The box about the save need not be there yet when the action returns, so the test waits for
    // it.
    QTRY_COMPARE(dialogs.records.size(), 2);
    // Gives a second box time to appear; the count is then checked again, since one failed save
    // must be told once.
    QTest::qWait(100);
    QCOMPARE(dialogs.records.size(), 2);
    const QString said = dialogs.records.at(1).text;
    // The full-drive text has no %1 in it, so the file name is put in for the other row alone.
    QVERIFY2(
        said.startsWith(full ? told : told.arg(QDir::toNativeSeparators(vault->getIndexFileName()))), qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(drive)), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("\n\nThe system gave this reason: %1.").arg(reason)), qPrintable(said));
    // The rename stands in the tree although it could not be written; the save at the end is what
    // brings it to the drive.
    QCOMPARE(file->getName(), QStringLiteral("b.txt"));
    // Saved once the drive takes it again: unmounted first, the drive would take the vault's lock
    // with it, and the window's close would tell the unsaved rename.
    failing.reset();
    // The filler exists in the full-drive row only. In the other row the removal finds nothing,
    // which is why its result is not checked.
    QFile::remove(drive + QStringLiteral("/filler"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
}

void TestEdit::readOnlyVaultIsToldAndKept_data()
{
    QTest::addColumn<QString>("action");
    // Delete and Rename need an item to work on, while New Folder and Add Files go by the folder
    // on show, so those rows select nothing.
    QTest::addColumn<bool>("selected");
    QTest::newRow("Delete") << "actionDeleteItem" << true;
    QTest::newRow("Rename") << "actionRenameItem" << true;
    QTest::newRow("New Folder") << "actionNew_Folder" << false;
    QTest::newRow("Add Files") << "actionAdd_Files" << false;
}

// A vault on a write-protected drive: one box before anything is asked, and nothing changes.
void TestEdit::readOnlyVaultIsToldAndKept()
{
    QFETCH(QString, action);
    QFETCH(bool, selected);
    EditFixture fixture;
    VYNVault *vault = fixture.addVault(QStringLiteral("Stick"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("a.txt"), "a");
    // Saved before the folder turns read-only, since nothing could be written later. It also
    // leaves no change waiting, so the last check can tell whether the command made one.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    ReadOnlyBind readOnly(vault->getVaultDir());
    KW_NEED_READONLY(readOnly);
    EditFixture::show(vault);
    if (selected)
        fixture.select({ file });

    ScriptedDialogs dialogs;
    // The second answer is spare: if the command went on to its usual question or prompt, that box
    // would be counted below as a second record.
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    fixture.action(qPrintable(action))->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The vault Stick is on a read-only drive, so nothing in it can be changed."));
    QCOMPARE(vault->childCount(), 1);
    QCOMPARE(file->getName(), QStringLiteral("a.txt"));
    // The refusal must come before the vault is marked as changed, or a save would be due on a
    // drive that cannot take it.
    QVERIFY(!vault->isSaveNeeded());
}

KW_TEST_MAIN(TestEdit)
#include "tst_edit.moc"
