/*
 * Checks the tree model of the vault file system, both by direct questions to the model and
 * through a real QTreeView. init() fetches the shared model and cleanup() deletes it and resets
 * the file system root, so folders made in one test don't reach the next. Tests that need rows
 * build a vault first and then call reset() or refreshRows() to bring the model up to date with
 * it. The program also serves as its own helper: started with one special argument, it skips the
 * tests and provokes an assertion in the model, which the last test watches from outside.
 */
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemtreemodel.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// Shared by main() and the test that starts the child, so both sides agree on the word.
const char *const rootDecorationArgument = "--root-decoration";

// Hands out an index of any item, as no view of the tree model ever gets one of the root.
class ForeignModel : public QStandardItemModel
{
public:
    // createIndex() is protected in Qt, hence the subclass. The index carries the item as its
    // internal pointer.
    QModelIndex indexOf(VYNItem *item) const { return createIndex(0, 0, item); }
};

// Runs in the child process only. The assertion in data() should end the process before the
// return, so an exit code of 0 tells the parent test that it did not fire.
int showRootDecoration(int argc, char **argv)
{
    QApplication app(argc, argv);
    ForeignModel other;
    VYNFileSystemTreeModel::instance()->data(other.indexOf(VYNFileSystem::instance()), Qt::DecorationRole);
    return 0;
}

} // namespace

class TestVYNFileSystemTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noVaultNoRows();
    void foldersByLowerCaseName();
    void vaultExpandsInATreeView();
    void refreshKeepsWhatTheViewShows();
    void vaultIconNeedsItsIndexFile();
    void openFolderFollowsTheCurrentIndex();
    void parentsHeaderAndTips();
    void rootDecorationEndsTheProcess();

private:
    // Looked up afresh on each call, because a plain QModelIndex must not be kept across row
    // changes. Without a vault it is invalid.
    QModelIndex vaultIndex() const { return model->index(0, 0); }

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('6')));
    // Set by init() before each test and deleted by cleanup(), so it must not be used between the
    // two.
    VYNFileSystemTreeModel *model = nullptr;
};

void TestVYNFileSystemTreeModel::initTestCase()
{
    // If this fails in initTestCase(), Qt Test skips the test functions, which would have nowhere
    // to put their vaults.
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVYNFileSystemTreeModel::init()
{
    model = VYNFileSystemTreeModel::instance();
}

void TestVYNFileSystemTreeModel::cleanup()
{
    // The model goes before the root whose items its rows show. init() then relies on instance()
    // making a new one.
    delete model;
    resetFileSystemRoot();
    // Clears what a test wrote, such as a saved index file, so the next vault starts in an empty
    // folder.
    QDir(tmp.filePath("work")).removeRecursively();
}

void TestVYNFileSystemTreeModel::noVaultNoRows()
{
    QCOMPARE(model->objectName(), QStringLiteral("VYNFileSystemTreeModel"));
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->index(0, 0).isValid());
    QCOMPARE(model->columnCount(), 1);
}

void TestVYNFileSystemTreeModel::foldersByLowerCaseName()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    vault->addFolder("b");
    vault->addFolder("A");
    addFileItem(vault, "a file");
    vault->addFolder("c");
    // The folders were added after init() fetched the model, so it has to read the tree again.
    model->reset(VYNFileSystem::instance());

    QCOMPARE(rowNames(model), QStringList { "Work" });
    // Added as b, A, c and listed by name. The file "a file" gets no row, which is why the count
    // below is 3 and not 4.
    QCOMPARE(rowNames(model, vaultIndex()), (QStringList { "A", "b", "c" }));
    QCOMPARE(model->rowCount(vaultIndex()), 3);
    // Row 3 is one past the last folder and column 1 one past the only column; both must give an
    // invalid index.
    QVERIFY(!model->index(3, 0, vaultIndex()).isValid());
    QVERIFY(!model->index(0, 1, vaultIndex()).isValid());
    QCOMPARE(model->rowCount(model->index(0, 0, vaultIndex())), 0);
}

void TestVYNFileSystemTreeModel::vaultExpandsInATreeView()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    vault->addFolder("Letters")->addFolder("2024");
    model->reset(VYNFileSystem::instance());

    const QModelIndex top = vaultIndex();
    QVERIFY(model->hasChildren(top));
    // QTreeView never expands a row that carries this flag, whatever hasChildren() says.
    QVERIFY(!(model->flags(top) & Qt::ItemNeverHasChildren));
    const QModelIndex letters = model->index(0, 0, top);
    QCOMPARE(model->sibling(0, 0, letters), letters);
    QVERIFY(model->hasChildren(letters));
    QVERIFY(!model->hasChildren(model->index(0, 0, letters)));

    QTreeView view;
    view.setModel(model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.expand(top);
    view.expand(letters);
    QVERIFY(view.isExpanded(top));
    QVERIFY(view.isExpanded(letters));
    // "2024" has a rectangle only once both rows above it are expanded; for a row not laid out the
    // height is 0.
    QVERIFY(view.visualRect(model->index(0, 0, letters)).height() > 0);
    QCOMPARE(view.indexBelow(top), letters);
}

// Folders added, renamed and removed behind the view's back (as through the mount): row by row,
// so what is expanded and current stays with its folder.
void TestVYNFileSystemTreeModel::refreshKeepsWhatTheViewShows()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    VYNFolder *a = vault->addFolder("a");
    a->addFolder("inner");
    VYNFolder *c = vault->addFolder("c");
    vault->addFolder("e");
    model->reset(VYNFileSystem::instance());
    QTreeView view;
    view.setModel(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.expandAll();
    // Follows the folder "a" as long as the model announces its changes; a row removed and
    // inserted again would leave it invalid.
    const QPersistentModelIndex aRow = model->index(0, 0, vaultIndex());
    view.setCurrentIndex(model->index(1, 0, vaultIndex()));
    QCOMPARE(VYNFileSystemTreeModel::itemFromIndex(view.currentIndex()), static_cast<VYNItem *>(c));
    // The spies start after the reset above, so they count only what refreshRows() does.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

    vault->addFolder("b");
    vault->removeItem("e");
    model->refreshRows();
    QCOMPARE(rowNames(model, vaultIndex()), (QStringList { "a", "b", "c" }));
    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: "b" lands between "a" and "c", at row 1.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(removed.count(), 1);
    // A rename that moves "a" below the others.
    vault->renameItem("a", "z");
    model->refreshRows();
    QCOMPARE(rowNames(model, vaultIndex()), (QStringList { "b", "c", "z" }));
    // A reset would make the view forget its expanded rows and its current index.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(VYNFileSystemTreeModel::itemFromIndex(view.currentIndex()), static_cast<VYNItem *>(c));
    // "c" went from row 1 to 2 when "b" came in, and back to 1 when "a" moved below it as "z".
    QCOMPARE(view.currentIndex().row(), 1);
    QCOMPARE(aRow.row(), 2);
    QVERIFY(view.isExpanded(aRow));
    QCOMPARE(rowNames(model, aRow), QStringList { "inner" });
    QCOMPARE(model->parent(model->index(0, 0, aRow)), QModelIndex(aRow));
}

void TestVYNFileSystemTreeModel::vaultIconNeedsItsIndexFile()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    model->reset(VYNFileSystem::instance());
    QCOMPARE(iconImage(model->data(vaultIndex(), Qt::DecorationRole)), pictureImage(":/res/vault.png"));

    // With the index file gone, the same vault must be drawn with the error picture.
    QVERIFY(QFile::remove(vault->getIndexFileName()));
    model->reset(VYNFileSystem::instance());
    QCOMPARE(iconImage(model->data(vaultIndex(), Qt::DecorationRole)), pictureImage(":/res/vault_error.png"));
}

void TestVYNFileSystemTreeModel::openFolderFollowsTheCurrentIndex()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    vault->addFolder("a");
    vault->addFolder("b");
    model->reset(VYNFileSystem::instance());
    const QModelIndex a = model->index(0, 0, vaultIndex());
    const QModelIndex b = model->index(1, 0, vaultIndex());
    const QImage open = pictureImage(":/res/openfolder.png");
    const QImage closed = pictureImage(":/res/closedfolder.png");
    QCOMPARE(iconImage(model->data(a, Qt::DecorationRole)), closed);

    QTreeView view;
    view.setModel(model);
    // The open picture depends on this view's current index; before the call, "a" was drawn
    // closed.
    model->setView(&view);
    view.setCurrentIndex(a);
    QCOMPARE(iconImage(model->data(a, Qt::DecorationRole)), open);
    QCOMPARE(iconImage(model->data(b, Qt::DecorationRole)), closed);
    view.setCurrentIndex(b);
    QCOMPARE(iconImage(model->data(a, Qt::DecorationRole)), closed);
    QCOMPARE(iconImage(model->data(b, Qt::DecorationRole)), open);
}

void TestVYNFileSystemTreeModel::parentsHeaderAndTips()
{
    VYNVault *vault = addRootVault(tmp.filePath("work"), key);
    VYNFolder *named = vault->addFolder("FileSystem");
    named->addFolder("inner");
    model->reset(VYNFileSystem::instance());
    const QModelIndex folder = model->index(0, 0, vaultIndex());
    const QModelIndex inner = model->index(0, 0, folder);

    // The vault is a top-level row: its parent is the invalid index, not one for the file system
    // root.
    QVERIFY(!model->parent(vaultIndex()).isValid());
    QCOMPARE(model->parent(folder), vaultIndex());
    QCOMPARE(model->parent(inner), folder);
    QCOMPARE(VYNFileSystemTreeModel::itemFromIndex(folder), static_cast<VYNItem *>(named));

    QCOMPARE(model->data(folder).toString(), QStringLiteral("FileSystem"));
    QVERIFY(!model->data(folder, Qt::ToolTipRole).isValid());
    QCOMPARE(model->data(vaultIndex(), Qt::ToolTipRole).toString(), QStringLiteral("Work"));
    QVERIFY(!model->data(vaultIndex(), Qt::EditRole).isValid());
    // QAbstractItemModel itself answers section + 1 for DisplayRole, so an invalid header needs an
    // override in the model.
    for (int role : { int(Qt::DisplayRole), int(Qt::ToolTipRole) }) {
        QVERIFY(!model->headerData(0, Qt::Horizontal, role).isValid());
        QVERIFY(!model->headerData(0, Qt::Vertical, role).isValid());
    }
}

void TestVYNFileSystemTreeModel::rootDecorationEndsTheProcess()
{
    QProcess child;
    // Starts this same executable, since the assertion ends the process it fires in and would take
    // the test run with it.
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(rootDecorationArgument) });
    QVERIFY(child.waitForFinished(30000));
    // The assertion must leave through an ordinary exit with a non-zero code, not through a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // The pattern accepts any path without spaces and any line number, but renaming the source
    // file, the method or the asserted condition breaks it.
    QVERIFY2(errors.contains(
                 QRegularExpression("Assertion failed at \\S*vynfilesystemtreemodel\\.cpp:\\d+ inside data Condition: "
                                    "className!=VYNFileSystemClass")),
        qPrintable(errors));
}

int main(int argc, char **argv)
{
    setUpProcess();
    // Decided before the QApplication below exists, because the helper makes its own and a process
    // may have only one.
    if (argc == 2 && qstrcmp(argv[1], rootDecorationArgument) == 0)
        return showRootDecoration(argc, argv);
    QApplication app(argc, argv);
    TestVYNFileSystemTreeModel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vynfilesystemtreemodel.moc"
