/*
 * Checks a flat, five-column model of one local folder against real files in a temporary folder.
 * Before each test init() makes a new folder and a new model; most tests then fill the folder,
 * call setRootPath() and compare the rows at once. The tests of live updates set the root first,
 * change the folder from another process and wait, because the news comes through a
 * QFileSystemWatcher owned by the model and needs a running event loop. The last test covers
 * ownership, with a widget as the model's parent.
 */
#include "localfilesystemmodel.h"
#include "testmain.h"
#include "testutil.h"
#include "viewtestutil.h"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <QtTest>

#include <memory>

class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyUntilAFolderIsSet();
    void hiddenEntriesAndLinksLeftOut();
    void cellTexts_data();
    void cellTexts();
    void descendingByNameListsFilesFirst();
    void bothDateColumnsSortByModification();
    void changeByAnotherProcessListsAgain();
    void changeInASubFolderDoesNot();
    void trailingSlashWatchesOnePath();
    void parentDestroyedFirst();

private:
    // Finds the watcher as a child object of the model, so the tests need no accessor. The result
    // is null if the model has no such child.
    QFileSystemWatcher *watcher() const { return model->findChild<QFileSystemWatcher *>(); }
    // Runs a shell line in another process.
    static bool runElsewhere(const QString &line)
    {
        // execute() blocks until the shell has ended, so the change is on disk when this returns.
        // The event loop does not run meanwhile, so callers must wait for the model to hear of it.
        return QProcess::execute(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), line }) == 0;
    }

    std::unique_ptr<QTemporaryDir> tmp;
    // Declared after tmp and so destroyed before it, which ends the watch before the folder is
    // removed.
    std::unique_ptr<LocalFileSystemModel> model;
};

void TestLocalFileSystemModel::init()
{
    tmp.reset(new QTemporaryDir);
    // A failure here makes Qt skip the test function that was about to run.
    QVERIFY(tmp->isValid());
    model.reset(new LocalFileSystemModel);
}

void TestLocalFileSystemModel::emptyUntilAFolderIsSet()
{
    QCOMPARE(model->rootPath(), QString());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 5);
    QVERIFY(watcher()->directories().isEmpty());
    const QStringList headers { "Name", "Type", "Date Created", "Date", "Size" };
    for (int section = 0; section < 5; ++section)
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    // Section 5 is the first one past the end.
    QVERIFY(!model->headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
}

void TestLocalFileSystemModel::hiddenEntriesAndLinksLeftOut()
{
    // Six entries go in and two may come out: names with a leading dot and links of both kinds are
    // left out. The folder comes before the file.
    QVERIFY(writeTestFile(tmp->filePath("plain.txt"), "x"));
    QVERIFY(writeTestFile(tmp->filePath(".hidden"), "x"));
    QVERIFY(QDir(tmp->path()).mkdir("folder"));
    QVERIFY(QDir(tmp->path()).mkdir(".secret"));
    QVERIFY(QFile::link(tmp->filePath("plain.txt"), tmp->filePath("link.txt")));
    QVERIFY(QFile::link(tmp->filePath("folder"), tmp->filePath("folderlink")));
    model->setRootPath(tmp->path());
    // The model adds the slash itself.
    QCOMPARE(model->rootPath(), tmp->path() + "/");
    QCOMPARE(rowNames(model.get()), (QStringList { "folder", "plain.txt" }));
    QCOMPARE(model->fileInfo(model->index(1, 0)).fileName(), QStringLiteral("plain.txt"));
    // An invalid index gives an empty QFileInfo.
    QCOMPARE(model->fileInfo(QModelIndex()).filePath(), QString());
    QVERIFY(!model->index(2, 0).isValid());
    QVERIFY(!model->index(0, 5).isValid());
    QVERIFY(!model->parent(model->index(0, 0)).isValid());
    // Row 0 is a folder, yet it has no child rows: the model is a table, not a tree.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
}

void TestLocalFileSystemModel::cellTexts_data()
{
    // An empty name asks cellTexts() for a folder in place of a file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const int display = Qt::DisplayRole;
    // The three sizes pin the rule: zero stays 0, and other sizes are whole kilobytes plus one. So
    // 1023 gives 0 + 1 = 1 and 1024 gives 1 + 1 = 2, where plain rounding up would give 1.
    QTest::newRow("0 bytes") << "a" << 0 << 4 << display << QVariant(QStringLiteral("0 KB"));
    QTest::newRow("1023 bytes") << "a" << 1023 << 4 << display << QVariant(QStringLiteral("1 KB"));
    QTest::newRow("1024 bytes") << "a" << 1024 << 4 << display << QVariant(QStringLiteral("2 KB"));
    QTest::newRow("folder size") << "" << 0 << 4 << display << QVariant(QString());
    QTest::newRow("file type") << "a" << 0 << 1 << display << QVariant(QStringLiteral("File"));
    QTest::newRow("folder type") << "" << 0 << 1 << display << QVariant(QStringLiteral("Folder"));
    QTest::newRow("no column 5") << "a" << 0 << 5 << display << QVariant();
    // The tip is the file's name, even when asked for on the date column.
    QTest::newRow("tip") << "a" << 0 << 3 << int(Qt::ToolTipRole) << QVariant(QStringLiteral("a"));
    QTest::newRow("no other role") << "a" << 0 << 0 << int(Qt::EditRole) << QVariant();
}

void TestLocalFileSystemModel::cellTexts()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    if (name.isEmpty()) {
        QVERIFY(QDir(tmp->path()).mkdir("d"));
        name = "d";
    } else {
        QVERIFY(writeTestFile(tmp->filePath(name), QByteArray(size, 'x')));
    }
    model->setRootPath(tmp->path());
    // With exactly one entry, row 0 below is surely the one just made.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->data(model->index(0, column), role), expected);
}

void TestLocalFileSystemModel::descendingByNameListsFilesFirst()
{
    // The mixed case matters: by character code "Z.txt" would come before "a.txt", but the
    // expected order ignores case.
    for (const char *file : { "b.txt", "Z.txt", "a.txt" })
        QVERIFY(writeTestFile(tmp->filePath(file), "x"));
    for (const char *folder : { "m", "Y", "c" })
        QVERIFY(QDir(tmp->path()).mkdir(folder));
    model->setRootPath(tmp->path());
    model->sort(0, Qt::AscendingOrder);
    QCOMPARE(rowNames(model.get()), (QStringList { "c", "m", "Y", "a.txt", "b.txt", "Z.txt" }));
    // Descending reverses the whole list, not each group by itself, so the folders move to the
    // end.
    model->sort(0, Qt::DescendingOrder);
    QCOMPARE(rowNames(model.get()), (QStringList { "Z.txt", "b.txt", "a.txt", "Y", "m", "c" }));
}

void TestLocalFileSystemModel::bothDateColumnsSortByModification()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList files { "old.txt", "new.txt", "mid.txt" };
    // Seconds before now, one for each file. The files are created in a different order from their
    // ages, so sorting by creation would not give the expected list.
    const int ages[] = { 300, 10, 100 };
    for (int i = 0; i < files.size(); ++i) {
        QFile file(tmp->filePath(files.at(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // setFileTime() works only on an open file. Nothing is written, so closing it has no data
        // to flush that could change the time again.
        QVERIFY(file.setFileTime(now.addSecs(-ages[i]), QFileDevice::FileModificationTime));
    }
    model->setRootPath(tmp->path());
    // Qt's time order: the most recent first when ascending.
    for (int column : { 2, 3 }) {
        model->sort(column, Qt::AscendingOrder);
        QCOMPARE(rowNames(model.get()), (QStringList { "new.txt", "mid.txt", "old.txt" }));
    }
}

void TestLocalFileSystemModel::changeByAnotherProcessListsAgain()
{
    model->setRootPath(tmp->path());
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(runElsewhere("touch '" + tmp->filePath("made elsewhere.txt") + "'"));
    // Polls while events are handled, which lets the watcher's signal reach the model.
    QTRY_COMPARE(rowNames(model.get()), QStringList { "made elsewhere.txt" });
}

void TestLocalFileSystemModel::changeInASubFolderDoesNot()
{
    QVERIFY(QDir(tmp->path()).mkdir("sub"));
    model->setRootPath(tmp->path());
    // Created after setRootPath(), so the reset from the first listing is not counted.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QVERIFY(runElsewhere("touch '" + tmp->filePath("sub/inner.txt") + "'"));
    // That nothing happens cannot be polled for, so the test waits a fixed half second for a reset
    // that must not come.
    QTest::qWait(500);
    QCOMPARE(resets.count(), 0);
    // The watch is alive: a change beside the sub-folder still arrives.
    QVERIFY(runElsewhere("touch '" + tmp->filePath("beside.txt") + "'"));
    QTRY_VERIFY(resets.count() > 0);
}

void TestLocalFileSystemModel::trailingSlashWatchesOnePath()
{
    QVERIFY(writeTestFile(tmp->filePath("x/a.txt"), "x"));
    model->setRootPath(tmp->filePath("x"));
    const QStringList first = rowNames(model.get());
    model->setRootPath(tmp->filePath("x") + "/");
    QCOMPARE(model->rootPath(), tmp->filePath("x") + "/");
    // Comparing the whole list shows that the same folder, given with and without a slash, leaves
    // one watch and not two.
    QCOMPARE(watcher()->directories(), QStringList { tmp->filePath("x") + "/" });
    QCOMPARE(rowNames(model.get()), first);
    model->setRootPath(tmp->path());
    // Moving to another folder drops the old watch.
    QCOMPARE(watcher()->directories(), QStringList { tmp->path() + "/" });
    // An empty path goes back to the starting state, with no watch and no rows.
    model->setRootPath(QString());
    QVERIFY(watcher()->directories().isEmpty());
    QCOMPARE(model->rowCount(), 0);
}

void TestLocalFileSystemModel::parentDestroyedFirst()
{
    model.reset();
    auto *window = new QWidget;
    // A QPointer turns null when its object is destroyed, so it can be tested after the delete
    // without touching freed memory.
    QPointer<LocalFileSystemModel> owned = new LocalFileSystemModel(window);
    owned->setRootPath(tmp->path());
    QPointer<QFileSystemWatcher> dirWatcher = owned->findChild<QFileSystemWatcher *>();
    QVERIFY(dirWatcher);
    QCOMPARE(owned->parent(), window);
    delete window; // takes the model and its watcher with it, each once
    QVERIFY(!owned);
    QVERIFY(!dirWatcher);
}

KW_TEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
