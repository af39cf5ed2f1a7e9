/*
 * Drives the main window's slots and actions on real files in temporary folders, then checks both
 * the dialogs that came up and what is left on disk. The delete and rename tests share one path:
 * files are written, selectLocal marks rows in the list, ScriptedDialogs gets its answers, and
 * only then is the action triggered, because the dialogs open inside that call. The file manager
 * tests put a FakeOpener in place first and compare the URLs it collected. Each test builds its
 * own fixture and folder, so none depends on the order of the others.
 */
#include "edittestutil.h"
#include "fileutils.h"
#include "testmain.h"

#include <QFileSystemModel>

#include <unistd.h>

// The local file pane's commands and the file manager's view of a mounted vault.
class TestLocalCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderWritable();
    void deleteAsksOnceForTwoFiles();
    void rename_data();
    void rename();
    void openerTakesPaths();
    void openInFileManagerNeedsAMount();
    void openInFileManagerShowsTheMount();
    void emptyPathIsNeverRemoved();

private:
    // The local list on folder, every row of the given names selected (all columns).
    static void selectLocal(EditFixture &fixture, const QString &folder, const QStringList &names);
};

void TestLocalCommands::initTestCase()
{
    // QSettings objects built without arguments find their storage by these two names, so they are
    // set before a test creates a window.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLocalCommands::selectLocal(EditFixture &fixture, const QString &folder, const QStringList &names)
{
    LocalFileSystemModel *model = fixture.window->localFileModel;
    model->setRootPath(folder);
    QTreeView *list = fixture.view("fsTreeView");
    // The model reads the folder in the background, so rows can arrive after setRootPath has
    // returned. A timeout here fails the test but returns only from this helper, not from its
    // caller.
    QTRY_VERIFY(model->rowCount() >= names.size());
    list->selectionModel()->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Select without Clear adds to what is already selected, so several names build up one
        // selection.
        if (names.contains(model->fileInfo(index).fileName()))
            list->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TestLocalCommands::folderWritable()
{
    EditFixture fixture;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/plain.txt");
    QVERIFY(writeTestFile(file, "x"));
    // A path that is a file must give false, even though the file itself can be written.
    QVERIFY(!fixture.window->isFolderWritable(QFileInfo(file)));
    QVERIFY(fixture.window->isFolderWritable(QFileInfo(dir.path())));
    // Asking must leave no trace: a probe file left behind would show up beside plain.txt.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "plain.txt" });

    // Root passes over permission bits, so the read-only case below could not give false.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString readOnly = dir.path() + QStringLiteral("/ro");
    QVERIFY(QDir().mkdir(readOnly));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!fixture.window->isFolderWritable(QFileInfo(readOnly)));
    QVERIFY(QDir(readOnly).isEmpty());
}

void TestLocalCommands::deleteAsksOnceForTwoFiles()
{
    EditFixture fixture;
    QTemporaryDir dir;
    for (const char *name : { "a.txt", "b.txt", "c.txt" })
        QVERIFY(writeTestFile(dir.path() + QLatin1Char('/') + QLatin1String(name), name));
    selectLocal(fixture, dir.path(), { "a.txt", "b.txt" });

    ScriptedDialogs dialogs;
    // The refusal leaves files and selection alone, so the second trigger works on the same two
    // rows.
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("No"));
    fixture.action("actionLocalDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text, QStringLiteral("Do you really want to delete the selected item(s)?"));

    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    fixture.action("actionLocalDeleteItem")->trigger();
    // Records add up over both triggers: one question each makes 2, while one per file would make
    // 3 here.
    QCOMPARE(dialogs.records.size(), 2);
    QTRY_COMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "c.txt" });
}

void TestLocalCommands::rename_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");

    const QString exists = QStringLiteral("An item with the name you specified already exists. Please try again.");
    const QString cannot = QStringLiteral("The application can not rename a file");
    // An empty message stands for a rename that succeeds without a second dialog. The last column
    // lists files only, so the folder sub is not in it.
    QTest::newRow("new name") << "c.txt" << QString() << QStringList { "b.txt", "c.txt" };
    QTest::newRow("onto a sibling") << "b.txt" << exists << QStringList { "a.txt", "b.txt" };
    // The folder sub exists in the test, so a plain rename would succeed and move the file there;
    // the name has to be refused before that.
    QTest::newRow("a slash") << "sub/x.txt" << cannot << QStringList { "a.txt", "b.txt" };
    QTest::newRow("dot dot") << ".." << cannot << QStringList { "a.txt", "b.txt" };
}

void TestLocalCommands::rename()
{
    QFETCH(QString, newName);
    QFETCH(QString, message);
    EditFixture fixture;
    QTemporaryDir dir;
    QVERIFY(writeTestFile(dir.path() + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeTestFile(dir.path() + QStringLiteral("/b.txt"), "b"));
    QVERIFY(QDir().mkdir(dir.path() + QStringLiteral("/sub")));
    // Every column of the row is selected: it is asked for once.
    selectLocal(fixture, dir.path(), { "a.txt" });
    // With a single selected index, the check for a single prompt would prove nothing.
    QVERIFY(fixture.view("fsTreeView")->selectionModel()->selectedIndexes().size() > 1);

    ScriptedDialogs dialogs;
    // The second answer is for the error box and stays unused when the rename succeeds: "c.txt"
    // gives 1 record, "b.txt" gives 2.
    dialogs << ScriptedDialogs::text(newName) << ScriptedDialogs::button(0);
    fixture.action("actionLocalRenameItem")->trigger();
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("Please enter a new name:                                        "));
    QCOMPARE(dialogs.records.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QCOMPARE(dialogs.records.at(1).text, message);
    QTEST(QDir(dir.path()).entryList(QDir::Files), "after");
    QVERIFY(QDir(dir.path() + QStringLiteral("/sub")).isEmpty());
}

void TestLocalCommands::openerTakesPaths()
{
    // What the opener is given for names a "file://" text would break.
    for (const QString &name : { QStringLiteral("a b"), QStringLiteral("ä"), QStringLiteral("x#1"),
             QStringLiteral("50%"), QStringLiteral("q?x") }) {
        // In parsed URL text, # starts a fragment, ? a query and % an escape; fromLocalFile takes
        // "/tmp/dir x#1/f x#1" as a plain path, so it comes back unchanged.
        const QString path = QStringLiteral("/tmp/dir ") + name + QStringLiteral("/f ") + name;
        QCOMPARE(QUrl::fromLocalFile(path).toLocalFile(), path);
    }
    FakeOpener opener;
    QCOMPARE(DesktopOpener::current(), &opener);
}

void TestLocalCommands::openInFileManagerNeedsAMount()
{
    EditFixture fixture;
    FakeOpener opener;
    // Mount type 2: the vault has its worker and no mount.
    VaultServices::setMountType(2);
    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    EditFixture::show(vault);
    LogCapture log;
    fixture.window->on_actionOpenInFinder_triggered();
    // No empty URL that would open the root of the disk.
    QVERIFY(vault->getMountDir().isEmpty());
    QVERIFY(opener.urls.isEmpty());
    vault->unload();
}

void TestLocalCommands::openInFileManagerShowsTheMount()
{
    QFile fuse(QStringLiteral("/dev/fuse"));
    // Opening the device for reading and writing also catches the case where it exists but this
    // user has no access.
    if (!fuse.open(QIODevice::ReadWrite))
        QSKIP("/dev/fuse cannot be used here");
    fuse.close();
    EditFixture fixture;
    FakeOpener opener;
    VaultServices::setMountType(VaultServices::MountWorkerAndMount);
    VYNVault *vault = fixture.addVault(QStringLiteral("Private #1"));
    // The mount may come up after addVault returns, and its folder is needed for the comparison
    // below.
    QTRY_VERIFY_WITH_TIMEOUT(vault->isMounted(), 5000);
    QVERIFY(!vault->getMountDir().isEmpty());
    EditFixture::show(vault);
    fixture.window->on_actionOpenInFinder_triggered();
    QCOMPARE(opener.urls, QList<QUrl> { QUrl::fromLocalFile(vault->getMountDir()) });
    vault->unload();
}

void TestLocalCommands::emptyPathIsNeverRemoved()
{
    QTemporaryDir dir;
    QVERIFY(writeTestFile(dir.path() + QStringLiteral("/keep.txt"), "k"));
    const QString before = QDir::currentPath();
    // Qt resolves an empty path against the current folder, so keep.txt is placed there to reveal
    // a removal that takes empty to mean "here".
    QDir::setCurrent(dir.path());
    LogCapture log;
    QVERIFY(!FileUtils::removePath(QString(), false));
    QVERIFY(!FileUtils::removeDir(QString(), false));
    // Put back before dir is destroyed, so the process does not stay in a deleted folder.
    QDir::setCurrent(before);
    QVERIFY(QFile::exists(dir.path() + QStringLiteral("/keep.txt")));
}

KW_TEST_MAIN(TestLocalCommands)
#include "tst_localcommands.moc"
