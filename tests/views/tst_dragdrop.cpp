// Drag and drop between the item views, on synthesised events over a real vault below the
// file-system root, with the fake main window as host: the drag data and its copies, the
// drag-move rules, and what each drop changes.

#include "fakemainwindow.h"
#include "fileutils.h"
#include "iconcache.h"
#include "itemdrag.h"
#include "itemexport.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "viewtestutil.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlistview.h"
#include "vyntreeview.h"

#include <QDirIterator>
#include <QDrag>
#include <QFileSystemModel>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <utility>

namespace {

// The vault made in init() and the second one in dropIntoAReaderChangesNothing() share this key,
// so the tests never differ by key, only by what is dropped where.
const VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('7')));

// A view whose drags count as this program's own unless told otherwise: synthesised events
// carry no source.
template<class View> class OwnView : public View
{
public:
    using View::View;
    // dragMoveRefusals() clears this for its "foreign" row, which carries the same bytes as an
    // accepted drag, so that the source alone decides the refusal.
    bool own = true;
    // Starts the drag without any mouse event. A test sets the selection first, calls this, and
    // then finds the resulting QDrag among the view's children.
    void runDrag() { View::startDrag(); }

protected:
    // The event is ignored on purpose: a synthesised one has no source widget to compare with, so
    // the flag has to give the answer.
    bool isOwnDrag(const QDropEvent *) const override { return own; }
};

using TreeView = OwnView<VYNTreeView>;
using ListView = OwnView<VYNListView>;
using DirView = OwnView<LocalDirTreeView>;

// Stands for the main window's appLocked().
class LockNotifier : public QObject
{
    Q_OBJECT

signals:
    // A test puts this object into the host's notifier before the drag starts and emits the signal
    // itself at the moment the lock should fall.
    void appLocked();
};

// Counts the progress dialogs that were shown.
class ShowCounter : public QObject
{
public:
    int shown = 0;

protected:
    // Installed on the application object, it sees the events of all widgets, so a dialog is
    // counted even when it is gone again before the drop returns.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(object))
            ++shown;
        // Returning false lets the event go on to its receiver; true would swallow it and change
        // the behaviour being watched.
        return false;
    }
};

// A main window whose warnings run the lock inside their event loop, as the real one's may.
class LockingHost : public FakeMainWindow
{
public:
    // Set by a test to whatever should happen while the warning is open; left empty, the host
    // behaves like its base class.
    std::function<void()> duringMessage;

    int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) override
    {
        // The callback is taken out before it runs, so it runs once even if it leads to another
        // message. It also runs before the base class handles the call, so the lock has already
        // happened when the answer comes back.
        if (duringMessage)
            std::exchange(duringMessage, nullptr)();
        return FakeMainWindow::showMessage(icon, title, text, buttons);
    }
};

// Builds the same format the vault views put on their drags. The caller owns the result, and it
// has to live until the last event that refers to it has been sent.
QMimeData *itemMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    mime->setData(ItemDrag::itemFormat, ItemDrag::encodePaths(paths));
    return mime;
}

// A whole drag ending in a drop at pos; a drag whose enter is refused drops nothing.
void dropAt(QAbstractItemView *view, const QMimeData *mime, const QPoint &pos, Qt::KeyboardModifiers keys = {})
{
    // The answer to the move is not looked at here. A test that cares whether the drop was offered
    // asks dragOver() first, which makes that check a drag of its own.
    enterAndMove(view, mime, pos, keys);
    sendDrop(view, mime, pos, keys);
}

// Looks through column 0 below the parent and takes the first row with that display text. The
// point is in viewport coordinates, as the drag events are. A missing name gives (-1, -1), which
// lies outside the viewport; dragMoveRefusals() checks for that before it trusts the position.
QPoint rowCentre(QAbstractItemView *view, const QString &name, const QModelIndex &parent = QModelIndex())
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return view->visualRect(index).center();
    }
    return QPoint(-1, -1);
}

// The same search as rowCentre(), at the top level only, giving the index for selecting. A name
// that is not there gives an invalid index, and selecting that selects nothing.
QModelIndex rowIndex(QAbstractItemView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 0);
    }
    return QModelIndex();
}

// Starts from an empty selection, so that a second call in the same test does not add to the
// first. The Rows flag widens each choice to all columns, so one item can stand behind several
// selected indexes.
void selectRows(QAbstractItemView *view, const QStringList &names)
{
    view->clearSelection();
    for (const QString &name : names)
        view->selectionModel()->select(rowIndex(view, name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Uses lstat(), so a symbolic link would report its own mode and not that of its target. The mask
// keeps the nine permission bits: a regular file with st_mode 0100600 gives 0600. A path that
// cannot be read gives -1, which matches no expected mode.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Lists one level, without hidden entries. The sort is case-sensitive, which is why the expected
// lists have "Sub" before "d1". A folder that does not exist gives an empty list, just like an
// empty one.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

// Every entry below the folder, as relative paths.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::NoDotAndDotDot | QDir::AllEntries, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // The iterator follows the order of the file system, which may differ between two calls.
    // Sorted, two snapshots of the same folder compare equal.
    entries.sort();
    return entries;
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, also when
// one fails, so every row starts with a new vault and a new host. What stays for the whole run is
// the temporary folder with the local files in it, the counter and the shared models.
class TestDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void treeDragWritesCopiesOnlyWhenAskedAndWipesThemAtLock();
    void exportFailureCostsThatItemOnly();
    void lockInAnExportWarningEndsTheExport_data();
    void lockInAnExportWarningEndsTheExport();
    void listDragOffersNoCopies();
    void noDragOfVaultsOrFromTheVaultList_data();
    void noDragOfVaultsOrFromTheVaultList();
    void dragStartsOnlyAfterTheStartDistance();
    void dragMoveRefusals_data();
    void dragMoveRefusals();
    void altOffersMoveOnlyOverTheLocalList();
    void dropIntoVaultFollowsModifiers_data();
    void dropIntoVaultFollowsModifiers();
    void clashAnswers_data();
    void clashAnswers();
    void dropIntoAReaderChangesNothing_data();
    void dropIntoAReaderChangesNothing();
    void dropOnTreeBackgroundChangesNothing();
    void unresolvablePathEndsWithMessage();
    void lockDuringLoopEndsIt();
    void localFilesMovedIntoVaultDeleteOnlyWritten_data();
    void localFilesMovedIntoVaultDeleteOnlyWritten();
    void linkedFolderMovedIntoVaultKeepsItsTarget();
    void nestedDropKeepsOuterCopy();
    void vaultItemsMovedOntoLocalList();
    void vaultItemsMovedOntoFolderTreeRemoveOnlyWritten();
    void localDropsRefused();
    void folderTreeProbesOncePerDrag();
    void folderTreeDragsItsCurrentFolder();
    void localTargetsWithinTheDrag_data();
    void localTargetsWithinTheDrag();
    void answersAreKeptPerKey();

private:
    VYNFile *addEncrypted(VYNItemContainer *folder, const QString &name, const QByteArray &content);
    QByteArray plainOf(const QString &itemPath);
    // Looks the item up anew at each call and gives null when the path leads nowhere. The tests
    // ask by path after a drop or an unload because a pointer taken earlier may no longer stand
    // for the item there.
    VYNItem *item(const QString &path) { return VYNFileSystem::instance()->getItemByPath(path); }
    void showInTree(TreeView &view, VYNItemContainer *container);
    void showLocal(TreeView &view, LocalFileSystemModel &model, const QString &folder);
    void showFolderTree(DirView &view, QFileSystemModel &model, const QString &folder);
    // The tree over a new local folder holding one folder "into"; where that row is.
    QPoint showOneFolder(DirView &view, QFileSystemModel &model, const QString &name);
    QString makeLocal(const QString &relative, const QByteArray &content = QByteArray("local"));

    // Holds everything the tests write: vaults, sources, decrypted output, local files and the
    // program's temporary path. It is removed together with the test object.
    QTemporaryDir tmp;
    // Never reset, and shared by vault folders, sources and outputs, so no row meets the files of
    // an earlier one. The first vault takes 0 and its file "a" takes 1.
    int outCount = 0;
    FakeMainWindow host;
    // Vault: a, b, Docs (d1, d2), Target (d1 with other bytes), Docs/Sub
    VYNVault *vault = nullptr;
    // Set again by init() for each row and part of the current vault's tree. Do not use these
    // pointers after that vault was unloaded; the test that reloads it fetches "Vault/Docs" by
    // path instead.
    VYNFolder *docs = nullptr;
    VYNFolder *target = nullptr;
    // 6 bytes repeated 500 times make 3000 bytes, against 70000 random ones for "b", so copies
    // that were cut short or swapped cannot compare equal.
    const QByteArray contentA = QByteArray("alpha ").repeated(500);
    const QByteArray contentB = randomBytes(70000, 11);
};

void TestDragDrop::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
    // The copies of a drag land below this path. Keeping it inside the test's own folder means
    // that a listing of it shows what the drags wrote and nothing else, which the checks for an
    // empty list rely on.
    QVERIFY(FileUtils::setTempPath(tmp.filePath("temp")));
}

void TestDragDrop::init()
{
    // A new host drops recorded calls and prepared answers. It also drops the pointers a test has
    // set, such as notifier, encryptWritten and decryptWritten, which point at local variables of
    // that test and would dangle in the next one.
    host = FakeMainWindow();
    vault = addRootVault(tmp.filePath(QStringLiteral("vault%1").arg(outCount++)), key, "Vault");
    QCOMPARE(vault->saveVaultVersion(), 0);
    addEncrypted(vault, "a", contentA);
    addEncrypted(vault, "b", contentB);
    docs = vault->addFolder("Docs");
    docs->addFolder("Sub");
    target = vault->addFolder("Target");
    addEncrypted(docs, "d1", "docs one");
    addEncrypted(docs, "d2", "docs two");
    addEncrypted(target, "d1", "target one");
    // The vault is written out before the test begins, so that a test can unload and load it
    // again, and so that a later comparison of its files starts from a saved state.
    QCOMPARE(vault->save(), 0);
    VYNFileSystemModel::instance()->setRoot(vault);
}

void TestDragDrop::cleanup()
{
    DragExports::instance()->wipeNow();
    resetFileSystemRoot();
    // The drag copies are wiped and the root is reset first, then the pool is drained, and the
    // disposed items are deleted last. Work left over from one test thus ends before items are
    // deleted and before the next init() runs.
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
}

void TestDragDrop::cleanupTestCase()
{
    // The shared models go after the last cleanup(). The views are local to their tests, so none
    // is still showing these models here.
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
}

VYNFile *TestDragDrop::addEncrypted(VYNItemContainer *folder, const QString &name, const QByteArray &content)
{
    // Each source gets a numbered folder of its own, so the file keeps its plain name: the "d1" of
    // Docs and the "d1" of Target come from two different sources.
    const QString source = tmp.filePath(QStringLiteral("in/%1/%2").arg(outCount++).arg(name));
    if (!writeTestFile(source, content))
        return nullptr;
    // addFile() creates the entry and encrypt() then gives it its content. Neither saves the
    // vault; init() does that once after all additions.
    VYNFile *file = folder->addFile(source);
    file->encrypt(source);
    return file;
}

QByteArray TestDragDrop::plainOf(const QString &itemPath)
{
    // Decrypts to a path not used before, so an output left by an earlier call cannot pass for the
    // result of this one.
    return decryptedContent(item(itemPath), tmp.filePath(QStringLiteral("out/%1").arg(outCount++)));
}

void TestDragDrop::showInTree(TreeView &view, VYNItemContainer *container)
{
    // A name set beforehand is kept, and the function may be called again for the same view, as
    // dragMoveRefusals() does to change the folder shown.
    if (view.objectName().isEmpty())
        view.setObjectName("treeView");
    // There is one model instance for all vault views, so this changes the root for each view that
    // uses it, not just for the one passed in.
    VYNFileSystemModel::instance()->setRoot(container);
    view.setModel(VYNFileSystemModel::instance());
    view.mainWindow = &host;
    view.resize(600, 400);
    view.show();
}

// The view gets no root index here: the model's top level is the folder itself. That is why
// rowCentre() finds its rows without a parent, unlike in the folder tree.
void TestDragDrop::showLocal(TreeView &view, LocalFileSystemModel &model, const QString &folder)
{
    view.setObjectName("fsTreeView");
    model.setObjectName("LocalFileSystemModel");
    model.setRootPath(folder);
    view.setModel(&model);
    view.mainWindow = &host;
    view.resize(600, 400);
    view.show();
}

void TestDragDrop::showFolderTree(DirView &view, QFileSystemModel &model, const QString &folder)
{
    view.setObjectName("fsDirView");
    // Folders only, without links. A folder holding one sub-folder and one file therefore shows a
    // single row, which localDropsRefused() counts on.
    model.setFilter(QDir::AllDirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    view.setModel(&model);
    // QFileSystemModel reads folders in the background, so the root index is valid at once while
    // its rows arrive later. Callers have to wait for the rows before they ask for positions.
    view.setRootIndex(model.setRootPath(folder));
    view.mainWindow = &host;
    view.resize(600, 400);
    view.show();
}

QPoint TestDragDrop::showOneFolder(DirView &view, QFileSystemModel &model, const QString &name)
{
    makeLocal(name + "/into", QByteArray());
    showFolderTree(view, model, tmp.filePath("local/" + name));
    // The row's rectangle means something only once the row has been read. If it does not come in
    // time, the result is (-1, -1), which the caller can tell from a real position.
    if (!QTest::qWaitFor([&] { return model.rowCount(view.rootIndex()) == 1; }))
        return QPoint(-1, -1);
    return view.visualRect(model.index(0, 0, view.rootIndex())).center();
}

QString TestDragDrop::makeLocal(const QString &relative, const QByteArray &content)
{
    const QString path = tmp.filePath("local/" + relative);
    // Null and empty differ here: QByteArray() makes a folder, while a non-null but empty array
    // such as QByteArray("") makes an empty file. Left out, the content is "local".
    if (content.isNull())
        QDir().mkpath(path);
    else
        writeTestFile(path, content);
    return path;
}

void TestDragDrop::treeDragWritesCopiesOnlyWhenAskedAndWipesThemAtLock()
{
    TreeView view;
    showInTree(view, vault);
    LockNotifier lock;
    host.notifier = &lock;
    selectRows(&view, { "a", "b" });
    view.runDrag();
    // The drag is deleted later, once events run.
    QPointer<QDrag> drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    const QMimeData *mime = drag->mimeData();
    // The paths travel as little-endian UTF-16 after a byte-order mark, joined by a bar: 15
    // characters give 2 + 30 = 32 bytes. The value is put together by hand and not with
    // encodePaths(), so a change of the format shows up.
    QByteArray expected("\xff\xfe", 2);
    for (QChar c : QStringLiteral("Vault/a|Vault/b"))
        expected += char(c.unicode()) + QByteArray(1, '\0');
    QCOMPARE(mime->data(ItemDrag::itemFormat), expected);
    // The drag has to announce URLs before any copy exists. hasUrls() must therefore not write
    // anything, which the look into the temporary path below confirms.
    QVERIFY(mime->hasUrls());
    QCOMPARE(pixmapImage(drag->pixmap()), pixmapImage(IconCache::pixmap(":/res/files_24.png")));
    // Only an outside target asks for the files.
    QCOMPARE(entriesOf(FileUtils::tempPath()), QStringList());

    // The first request for the URLs is what decrypts the files. From here on there are plain
    // copies on disk until the lock wipes them.
    const QList<QUrl> urls = mime->urls();
    QCOMPARE(urls.size(), 2);
    const QString folder = QFileInfo(urls.at(0).toLocalFile()).absolutePath();
    QCOMPARE(QFileInfo(urls.at(1).toLocalFile()).absolutePath(), folder);
    QCOMPARE(QFileInfo(folder).absolutePath(), FileUtils::tempPath());
    // The folder's name is a UUID in braces, 32 hexadecimal digits and 4 hyphens making 36
    // characters.
    QVERIFY(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(QFileInfo(folder).fileName()).hasMatch());
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(readTestFile(folder + "/a"), contentA);
    QCOMPARE(readTestFile(folder + "/b"), contentB);
    QCOMPARE(modeOf(folder + "/a"), 0600);
    // Asked again, the same copies.
    QCOMPARE(mime->urls(), urls);
    // Still one folder: a target that asks twice must not cause a second export.
    QCOMPARE(entriesOf(FileUtils::tempPath()).size(), 1);

    // A folder never opened since the vault was read goes with its files.
    vault->unload();
    deleteDisposedItems();
    QCOMPARE(vault->load(), 0);
    VYNFileSystemModel::instance()->setRoot(vault);
    // Checks the premise. Were Docs loaded already, the export below would not show that it loads
    // a folder by itself.
    QVERIFY(!static_cast<VYNItemContainer *>(item("Vault/Docs"))->isLoaded());
    selectRows(&view, { "Docs" });
    // The first drag must be gone by now, or findChild() below could return it instead of the new
    // one.
    QVERIFY(!drag);
    view.runDrag();
    drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    // One dragged item shows the single-file picture even when it is a folder; two or more show
    // the other one used above.
    QCOMPARE(pixmapImage(drag->pixmap()), pixmapImage(IconCache::pixmap(":/res/file_24.png")));
    const QList<QUrl> folderUrls = drag->mimeData()->urls();
    QCOMPARE(folderUrls.size(), 1);
    const QString docsCopy = folderUrls.at(0).toLocalFile();
    QCOMPARE(entriesOf(docsCopy), QStringList({ "Sub", "d1", "d2" }));
    QCOMPARE(readTestFile(docsCopy + "/d2"), QByteArray("docs two"));
    QCOMPARE(modeOf(docsCopy), 0700);

    emit lock.appLocked();
    // The wipe runs in the thread pool, so it has to finish before the temporary path is examined.
    // The empty list then covers the copies of both drags.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(entriesOf(FileUtils::tempPath()), QStringList());
}

void TestDragDrop::exportFailureCostsThatItemOnly()
{
    TreeView view;
    view.setWindowTitle("Items");
    showInTree(view, vault);
    // With its encrypted file removed, an item is still listed in the vault but cannot be
    // decrypted, which makes the export fail for it alone.
    for (const char *path : { "Vault/b", "Vault/Docs/d1" })
        QVERIFY(QFile::remove(qobject_cast<VYNFile *>(item(path))->getFullPhysicalFileName()));
    selectRows(&view, { "a", "b", "Docs" });
    view.runDrag();
    QPointer<QDrag> drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    const QList<QUrl> urls = drag->mimeData()->urls();
    // The file that failed is left out; its folder is offered with what could be written.
    QCOMPARE(urls.size(), 2);
    const QString folder = QFileInfo(urls.at(0).toLocalFile()).absolutePath();
    QCOMPARE(urls, QList<QUrl>({ QUrl::fromLocalFile(folder + "/a"), QUrl::fromLocalFile(folder + "/Docs") }));
    QCOMPARE(entriesOf(folder + "/Docs"), QStringList({ "Sub", "d2" }));
    const QList<FakeMainWindow::Call> warnings = host.callsOf("showMessage");
    // One warning for "b" and one for "Docs/d1". The recorded arguments are icon, title, text and
    // then the buttons, so mid(3) below leaves the buttons.
    QCOMPARE(warnings.size(), 2);
    for (const FakeMainWindow::Call &warning : warnings) {
        QCOMPARE(warning.args.at(0), QString("2"));
        QCOMPARE(warning.args.at(1), QString("Items"));
        QCOMPARE(warning.args.mid(3), QStringList("OK"));
    }
}

void TestDragDrop::lockInAnExportWarningEndsTheExport_data()
{
    // The rows cross two choices: the failing file is selected itself or lies in a selected
    // folder, and the lock removes the items or leaves them. "b" follows the failing entry in each
    // row, so an export that went on would be seen writing it.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("unload");
    QTest::newRow("a file fails, the lock unloads") << QStringList { "a", "b" } << "Vault/a" << true;
    QTest::newRow("a folder's file fails, the lock unloads") << QStringList { "Docs", "b" } << "Vault/Docs/d1" << true;
    QTest::newRow("a file fails, the items stay") << QStringList { "a", "b" } << "Vault/a" << false;
    QTest::newRow("a folder's file fails, the items stay") << QStringList { "Docs", "b" } << "Vault/Docs/d1" << false;
}

void TestDragDrop::lockInAnExportWarningEndsTheExport()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, failing);
    QFETCH(bool, unload);
    TreeView view;
    showInTree(view, vault);
    LockingHost locking;
    LockNotifier lock;
    locking.notifier = &lock;
    view.mainWindow = &locking;
    QVERIFY(QFile::remove(qobject_cast<VYNFile *>(item(failing))->getFullPhysicalFileName()));
    selectRows(&view, rows);

    // The wipe waits behind a blocker until the export is over, so that what the export wrote
    // after the lock shows.
    QThreadPool *pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    const int threads = pool->maxThreadCount();
    // With one thread, the blocker below takes the whole pool and the wipe has to queue behind it.
    // The pool is drained first so that no older job holds that thread.
    pool->setMaxThreadCount(1);
    QSemaphore release;
    // The wait is limited to ten seconds, so that the blocker ends by itself should the release
    // never come.
    pool->start([&release] { release.tryAcquire(1, 10000); });
    QString folder;
    QStringList atLock;
    locking.duringMessage = [&] {
        // While the warning is open, the temporary path holds just this export's folder. Were
        // there none, value(0) would give an empty name, and the check for "/{" further down would
        // fail.
        folder = FileUtils::tempPath() + "/" + entriesOf(FileUtils::tempPath()).value(0);
        atLock = treeOf(folder);
        emit lock.appLocked();
        if (unload) {
            vault->unload();
            deleteDisposedItems();
        }
    };
    view.runDrag();
    // A real drag is asked while it runs, before it is deleted later; here the lock's deletions
    // would take it along.
    std::unique_ptr<QDrag> drag(view.findChild<QDrag *>());
    if (drag)
        QCoreApplication::removePostedEvents(drag.get(), QEvent::DeferredDelete);
    // This request runs the export, and with it the warning, the lock and, in two of the rows, the
    // unloading. It must come back with no URLs rather than touch items that are gone.
    const QList<QUrl> urls = drag ? drag->mimeData()->urls() : QList<QUrl>();
    // Taken while the blocker still holds the pool, so the wipe cannot yet have hidden a file
    // written after the lock.
    const QStringList afterExport = treeOf(folder);
    release.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);

    // The checks begin only now because a failing QVERIFY leaves the function at once. Placed
    // earlier, it would leave the pool at one thread and the blocker waiting on a semaphore that
    // no longer exists.
    QVERIFY(drag);
    // Nothing written after the lock, and everything wiped.
    QVERIFY(folder.startsWith(FileUtils::tempPath() + "/{"));
    QCOMPARE(afterExport, atLock);
    QCOMPARE(urls, QList<QUrl>());
    QCOMPARE(locking.callsOf("showMessage").size(), 1);
    QCOMPARE(entriesOf(FileUtils::tempPath()), QStringList());
}

void TestDragDrop::listDragOffersNoCopies()
{
    ListView view;
    view.setObjectName("listView");
    // The root is not set here; the model still shows the vault that init() gave it.
    view.setModel(VYNFileSystemModel::instance());
    view.mainWindow = &host;
    view.resize(600, 400);
    view.show();
    view.selectionModel()->select(rowIndex(&view, "a"), QItemSelectionModel::Select);
    view.runDrag();
    QPointer<QDrag> drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(ItemDrag::decodePaths(drag->mimeData()->data(ItemDrag::itemFormat)), QStringList("Vault/a"));
    // Unlike the tree, the list offers only the internal format, so even asking for the files
    // writes nothing.
    QCOMPARE(drag->mimeData()->urls(), QList<QUrl>());
    QCOMPARE(pixmapImage(drag->pixmap()), pixmapImage(IconCache::pixmap(":/res/file_24.png")));
    QCOMPARE(entriesOf(FileUtils::tempPath()), QStringList());
}

void TestDragDrop::noDragOfVaultsOrFromTheVaultList_data()
{
    QTest::addColumn<QString>("viewName");
    QTest::newRow("dirView holding a vault") << "dirView";
    QTest::newRow("treeView over the vault list") << "treeView";
    QTest::newRow("listView over the vault list") << "listView";
}

void TestDragDrop::noDragOfVaultsOrFromTheVaultList()
{
    QFETCH(QString, viewName);
    std::unique_ptr<QAbstractItemView> view;
    // runDrag() belongs to the two view classes and not to QAbstractItemView, so the call is kept
    // here while the view is held by its base type.
    std::function<void()> run;
    VYNFileSystemModel::instance()->setRoot(VYNFileSystem::instance());
    if (viewName == "listView") {
        auto *list = new ListView;
        list->setModel(VYNFileSystemModel::instance());
        run = [list] { list->runDrag(); };
        view.reset(list);
    } else {
        auto *tree = new TreeView;
        tree->setObjectName(viewName);
        if (viewName == "dirView") {
            VYNFileSystemTreeModel::instance()->reset(VYNFileSystem::instance());
            tree->setModel(VYNFileSystemTreeModel::instance());
            // A vault shown in the table model does not lift the rule.
            VYNFileSystemModel::instance()->setRoot(vault);
        } else {
            tree->setModel(VYNFileSystemModel::instance());
        }
        run = [tree] { tree->runDrag(); };
        view.reset(tree);
    }
    view->show();
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    // Without a selection no drag would start anyway, and the test would pass for the wrong
    // reason.
    QVERIFY(!view->selectionModel()->selectedIndexes().isEmpty());
    run();
    QVERIFY(!view->findChild<QDrag *>());
}

void TestDragDrop::dragStartsOnlyAfterTheStartDistance()
{
    TreeView view;
    showInTree(view, vault);
    const QPoint start = rowCentre(&view, "a");
    // The press also selects the row, which is why the drag carries "Vault/a" although nothing was
    // selected beforehand.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, start);
    const int distance = QApplication::startDragDistance();
    // One pixel short of the limit, then exactly on it: with a start distance of 10, a move of 9
    // starts nothing and a move of 10 starts the drag.
    sendMove(view.viewport(), start + QPoint(distance - 1, 0));
    QVERIFY(!view.findChild<QDrag *>());
    sendMove(view.viewport(), start + QPoint(distance, 0));
    QPointer<QDrag> drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(ItemDrag::decodePaths(drag->mimeData()->data(ItemDrag::itemFormat)), QStringList("Vault/a"));
}

void TestDragDrop::dragMoveRefusals_data()
{
    // "items" and "foreign" use the paths column; the other kinds build their own data and ignore
    // it. An empty row name means the background below the rows.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("offered");
    // treeView shows the vault; rows a, b, Docs, Target.
    QTest::newRow("item into another folder") << "items" << QStringList("Vault/a") << "Target" << true;
    QTest::newRow("folder over its own sub-folder") << "items" << QStringList("Vault/Docs") << "Docs/Sub" << false;
    QTest::newRow("folder onto itself") << "items" << QStringList("Vault/Docs") << "Docs" << false;
    QTest::newRow("item over its own container") << "items" << QStringList("Vault/Docs/d1") << "Docs" << false;
    QTest::newRow("item onto its container's background") << "items" << QStringList("Vault/a") << "" << false;
    QTest::newRow("plain text") << "text" << QStringList() << "Target" << false;
    QTest::newRow("a non-file URL") << "web" << QStringList() << "Target" << false;
    QTest::newRow("local file") << "file" << QStringList() << "Target" << true;
    QTest::newRow("vault items from another program") << "foreign" << QStringList("Vault/a") << "Target" << false;
}

void TestDragDrop::dragMoveRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, paths);
    QFETCH(QString, row);
    QFETCH(bool, offered);
    TreeView view;
    showInTree(view, vault);
    std::unique_ptr<QMimeData> mime;
    if (kind == "items" || kind == "foreign") {
        mime.reset(itemMime(paths));
        view.own = kind == "items";
    } else if (kind == "text") {
        mime.reset(new QMimeData);
        mime->setText("Vault/a");
    } else if (kind == "web") {
        mime.reset(new QMimeData);
        mime->setUrls({ QUrl("https://example.com/a.txt") });
    } else {
        mime.reset(urlMime({ makeLocal("one.txt") }));
    }
    // Four rows do not fill a view 400 pixels high, so a point just above the bottom edge lies on
    // the background.
    QPoint pos = view.viewport()->rect().bottomLeft() + QPoint(5, -5);
    if (row == "Docs/Sub") {
        // Sub becomes a row only when Docs is the folder shown, so the root is changed before the
        // position is taken.
        showInTree(view, docs);
        pos = rowCentre(&view, "Sub");
    } else if (!row.isEmpty()) {
        pos = rowCentre(&view, row);
    }
    // Catches a row name that was not found. Otherwise a refusal could come from the bad position
    // and not from the rule under test.
    QVERIFY(view.viewport()->rect().contains(pos));
    QCOMPARE(dragOver(&view, mime.get(), pos).offered, offered);
}

void TestDragDrop::altOffersMoveOnlyOverTheLocalList()
{
    TreeView vaultView;
    showInTree(vaultView, vault);
    std::unique_ptr<QMimeData> files(urlMime({ makeLocal("one.txt") }));
    const MoveAnswer overVault = dragOver(&vaultView, files.get(), rowCentre(&vaultView, "Target"), Qt::AltModifier);
    QVERIFY(overVault.offered);
    // Over the vault Alt still shows a copy, and only Shift shows a move.
    QCOMPARE(overVault.action, Qt::CopyAction);
    QCOMPARE(
        dragOver(&vaultView, files.get(), rowCentre(&vaultView, "Target"), Qt::ShiftModifier).action, Qt::MoveAction);

    TreeView localView;
    LocalFileSystemModel model;
    // The dragged file lies in "local" and the list shows "local/there". With the file's own
    // folder as target, the drop would be refused whatever the key.
    makeLocal("there", QByteArray());
    showLocal(localView, model, tmp.filePath("local/there"));
    const MoveAnswer overLocal = dragOver(&localView, files.get(), QPoint(20, 20), Qt::AltModifier);
    QVERIFY(overLocal.offered);
    QCOMPARE(overLocal.action, Qt::MoveAction);
}

void TestDragDrop::dropIntoVaultFollowsModifiers_data()
{
    // Tree and list differ in one point: a drop with Alt moves in the tree but copies in the list.
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("moved");
    QTest::newRow("tree, no modifier copies") << false << int(Qt::NoModifier) << false;
    QTest::newRow("tree, Shift moves") << false << int(Qt::ShiftModifier) << true;
    QTest::newRow("tree, Alt moves") << false << int(Qt::AltModifier) << true;
    QTest::newRow("list, no modifier copies") << true << int(Qt::NoModifier) << false;
    QTest::newRow("list, Shift moves") << true << int(Qt::ShiftModifier) << true;
    QTest::newRow("list, Alt copies") << true << int(Qt::AltModifier) << false;
}

void TestDragDrop::dropIntoVaultFollowsModifiers()
{
    QFETCH(bool, list);
    QFETCH(int, keys);
    QFETCH(bool, moved);
    std::unique_ptr<QAbstractItemView> view;
    if (list) {
        auto *listView = new ListView;
        listView->setObjectName("listView");
        listView->setModel(VYNFileSystemModel::instance());
        listView->mainWindow = &host;
        view.reset(listView);
    } else {
        auto *tree = new TreeView;
        showInTree(*tree, vault);
        view.reset(tree);
    }
    view->resize(600, 400);
    view->show();
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/a" }));
    dropAt(view.get(), mime.get(), rowCentre(view.get(), "Target"), Qt::KeyboardModifiers(keys));
    QCOMPARE(plainOf("Vault/Target/a"), contentA);
    // Checks both directions: after a move the source path leads nowhere, after a copy it still
    // resolves.
    QCOMPARE(item("Vault/a") == nullptr, moved);
    QVERIFY(host.callNames().contains("saveAndShowContainer"));
    // For copies and moves alike, the first folder saved and shown is the source's and the last is
    // the target's.
    QCOMPARE(host.callsOf("saveAndShowContainer").first().args, QStringList("Vault"));
    QCOMPARE(host.callsOf("saveAndShowContainer").last().args, QStringList("Vault/Target"));
    QCOMPARE(host.callsOf("showMessage").size(), 0);
}

void TestDragDrop::dropIntoAReaderChangesNothing_data()
{
    QTest::addColumn<bool>("windowRefuses");
    QTest::addColumn<int>("keys");
    QTest::newRow("copy, the window's box") << true << int(Qt::NoModifier);
    QTest::newRow("move, the window's box") << true << int(Qt::ShiftModifier);
    // Should the window let it through, the vault itself takes nothing.
    QTest::newRow("copy, refused by the vault") << false << int(Qt::NoModifier);
    QTest::newRow("move, refused by the vault") << false << int(Qt::ShiftModifier);
}

// Items of an own vault dropped into a vault another copy of the program writes: nothing is
// written into either vault, and the item stays where it was.
void TestDragDrop::dropIntoAReaderChangesNothing()
{
    QFETCH(bool, windowRefuses);
    QFETCH(int, keys);
    const QString sharedDir = tmp.filePath(QStringLiteral("shared%1").arg(outCount++));
    VYNVault *shared = addRootVault(sharedDir, key, "Shared");
    QCOMPARE(shared->saveVaultVersion(), 0);
    shared->addFolder("Inbox");
    QCOMPARE(shared->save(), 0);
    shared->unload();
    // The order counts: the vault is saved and unloaded, this lock is taken in place of the other
    // copy, and only then is the vault loaded again, so that load() finds the lock held. The
    // object has to live until the end of the test to keep it.
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(sharedDir), VaultWriteLock::Held);
    QCOMPARE(shared->load(), 0);
    QVERIFY(shared->isWrittenElsewhere());
    // Both snapshots are taken after the loading, so that whatever loading itself may write does
    // not count as a change made by the drop.
    const QMap<QString, QByteArray> sharedBefore = folderBytes(sharedDir);
    const QMap<QString, QByteArray> ownBefore = folderBytes(vault->getVaultDir());
    host.refusesChanges = windowRefuses;

    TreeView view;
    showInTree(view, shared);
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/a" }));
    dropAt(&view, mime.get(), rowCentre(&view, "Inbox"), Qt::KeyboardModifiers(keys));
    // A write still under way in the pool would otherwise be missed by the comparison of the
    // files.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(item("Vault/a"));
    QVERIFY(!item("Shared/Inbox/a"));
    // When the window refuses, the view adds no message of its own; when the window lets the drop
    // through, the vault's refusal is reported exactly once.
    QCOMPARE(host.callsOf("showMessage").size(), windowRefuses ? 0 : 1);
    QCOMPARE(folderBytes(sharedDir), sharedBefore);
    QCOMPARE(folderBytes(vault->getVaultDir()), ownBefore);
}

void TestDragDrop::clashAnswers_data()
{
    // An answer is the position of the button in the question: 0 is " Yes ", 1 is "Yes to All", 2
    // is " No ", and -1 means no button was chosen. So { 2, 0 } keeps the target's d1 and replaces
    // d2, while { -1, -1 } keeps both and still asks twice.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QByteArray>("d1");
    QTest::addColumn<QByteArray>("d2");
    // Both d1 and d2 are there already.
    QTest::newRow("Yes, then Yes") << QList<int> { 0, 0 } << 2 << QByteArray("docs one") << QByteArray("docs two");
    QTest::newRow("Yes to All") << QList<int> { 1 } << 1 << QByteArray("docs one") << QByteArray("docs two");
    QTest::newRow("No, then Yes") << QList<int> { 2, 0 } << 2 << QByteArray("target one") << QByteArray("docs two");
    QTest::newRow("closed by the lock") << QList<int> { -1, -1 } << 2 << QByteArray("target one")
                                        << QByteArray("target two");
}

void TestDragDrop::clashAnswers()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QByteArray, d1);
    QFETCH(QByteArray, d2);
    // init() puts only d1 into Target; this adds the second clash.
    addEncrypted(target, "d2", "target two");
    TreeView view;
    showInTree(view, vault);
    host.messageAnswers = answers;
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/Docs/d1", "Vault/Docs/d2" }));
    dropAt(&view, mime.get(), rowCentre(&view, "Target"));
    const QList<FakeMainWindow::Call> asked = host.callsOf("showMessage");
    QCOMPARE(asked.size(), questions);
    QCOMPARE(asked.first().args.mid(3), QStringList({ " Yes ", "Yes to All", " No " }));
    QCOMPARE(asked.first().args.at(0), QString("4"));
    QCOMPARE(plainOf("Vault/Target/d1"), d1);
    QCOMPARE(plainOf("Vault/Target/d2"), d2);
}

void TestDragDrop::dropOnTreeBackgroundChangesNothing()
{
    TreeView view;
    // The tree shows Docs, while the dragged items lie in the vault's top folder. The refusal
    // therefore does not come from dropping them where they already are.
    showInTree(view, docs);
    ShowCounter shows;
    qApp->installEventFilter(&shows);
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/a", "Vault/b" }));
    dropAt(&view, mime.get(), view.viewport()->rect().bottomLeft() + QPoint(5, -5), Qt::ShiftModifier);
    qApp->removeEventFilter(&shows);
    QCOMPARE(shows.shown, 0);
    QVERIFY(item("Vault/a"));
    QVERIFY(!item("Vault/Docs/a"));
    QCOMPARE(host.callsOf("showMessage").size(), 0);
}

void TestDragDrop::unresolvablePathEndsWithMessage()
{
    TreeView view;
    showInTree(view, vault);
    // The bad path comes first and a good one follows: the whole drop ends, and "a" is not copied
    // either. A drop onto the local list, in contrast, leaves such a path out and goes on with the
    // rest.
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/none", "Vault/a" }));
    dropAt(&view, mime.get(), rowCentre(&view, "Target"));
    const QList<FakeMainWindow::Call> shown = host.callsOf("showMessage");
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().args.at(0), QString("2"));
    QCOMPARE(shown.first().args.at(2), VYNException::standardText(VYNException::InvalidPointer));
    QVERIFY(!item("Vault/Target/a"));
    // The early end must still restore the cursor and take the progress dialog away.
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!view.findChild<QProgressDialog *>());
}

void TestDragDrop::lockDuringLoopEndsIt()
{
    TreeView view;
    showInTree(view, vault);
    // Tells the view that the login page is showing. As it is set before the drop, the loop has to
    // stop before its first item, and neither file arrives.
    host.loginPageShown = true;
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/a", "Vault/b" }));
    dropAt(&view, mime.get(), rowCentre(&view, "Target"));
    QVERIFY(!item("Vault/Target/a"));
    QVERIFY(!item("Vault/Target/b"));
    QVERIFY(!view.findChild<QProgressDialog *>());
}

void TestDragDrop::localFilesMovedIntoVaultDeleteOnlyWritten_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not confirmed") << false;
}

void TestDragDrop::localFilesMovedIntoVaultDeleteOnlyWritten()
{
    QFETCH(bool, confirmed);
    const QString one = makeLocal("one.txt");
    const QString two = makeLocal("two.txt");
    // The fake reports only this file as written. The other one must survive even a confirmed
    // move, since its content is nowhere else.
    const QStringList written { one };
    host.encryptWritten = &written;
    host.defaultDeleteAnswer = confirmed;
    TreeView view;
    showInTree(view, vault);
    std::unique_ptr<QMimeData> mime(urlMime({ one, two }));
    dropAt(&view, mime.get(), rowCentre(&view, "Target"), Qt::ShiftModifier);
    // The files may be deleted in the background, so their existence is checked only after the
    // pool is done.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(host.callsOf("encryptItems").size(), 1);
    // The target folder comes first and the files follow in the order of the drag.
    QCOMPARE(host.callsOf("encryptItems").first().args, QStringList({ "Vault/Target", one, two }));
    QCOMPARE(host.callsOf("confirmFileDelete").size(), 1);
    QCOMPARE(QFileInfo::exists(one), !confirmed);
    QVERIFY(QFileInfo::exists(two));
}

// The move's source is the link: it goes, the files it leads to stay.
void TestDragDrop::linkedFolderMovedIntoVaultKeepsItsTarget()
{
    const QString outside = makeLocal("outside/a.txt");
    makeLocal("outside/sub/b.txt");
    const QString targetFolder = QFileInfo(outside).absolutePath();
    // The link lies outside the folder it leads to, so that deleting one does not touch the other.
    const QString link = tmp.path() + "/linked";
    QVERIFY(QFile::link(targetFolder, link));
    const QStringList written { link };
    host.encryptWritten = &written;
    host.defaultDeleteAnswer = true;
    TreeView view;
    showInTree(view, vault);
    std::unique_ptr<QMimeData> mime(urlMime({ link }));
    dropAt(&view, mime.get(), rowCentre(&view, "Target"), Qt::ShiftModifier);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(host.callsOf("confirmFileDelete").size(), 1);
    // isSymLink() looks at the link itself, whereas exists() would follow it to the target.
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readTestFile(outside), QByteArray("local"));
    QCOMPARE(readTestFile(targetFolder + "/sub/b.txt"), QByteArray("local"));
}

void TestDragDrop::nestedDropKeepsOuterCopy()
{
    const QString outer = makeLocal("outer.txt");
    const QString nested = makeLocal("nested.txt");
    host.defaultDeleteAnswer = true;
    TreeView view;
    showInTree(view, vault);
    std::unique_ptr<QMimeData> nestedMime(urlMime({ nested }));
    const QPoint at = rowCentre(&view, "Target");
    // The second drop arrives while the first is still encrypting, as can happen when an event
    // loop runs in between. The inner one moves and the outer one copies, so the inner drop's
    // action must not carry over to the outer one's source.
    host.duringEncrypt = [&] { dropAt(&view, nestedMime.get(), at, Qt::ShiftModifier); };
    std::unique_ptr<QMimeData> outerMime(urlMime({ outer }));
    dropAt(&view, outerMime.get(), at);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(host.callsOf("encryptItems").size(), 2);
    // One question, for the inner move. The outer file is still there below, which shows that its
    // drop remained a copy.
    QCOMPARE(host.callsOf("confirmFileDelete").size(), 1);
    QVERIFY(!QFileInfo::exists(nested));
    QVERIFY(QFileInfo::exists(outer));
}

void TestDragDrop::vaultItemsMovedOntoLocalList()
{
    TreeView view;
    LocalFileSystemModel model;
    const QString folder = makeLocal("here", QByteArray());
    showLocal(view, model, folder);
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/a", "Vault/none", "Vault/Docs" }));
    QVERIFY(dragOver(&view, mime.get(), QPoint(20, 20), Qt::ShiftModifier).offered);
    dropAt(&view, mime.get(), QPoint(20, 20), Qt::ShiftModifier);
    QCOMPARE(host.callsOf("decryptItems").size(), 1);
    // The path that does not resolve is left out and the order of the others is kept.
    QCOMPARE(host.callsOf("decryptItems").first().args, QStringList({ folder, "Vault/a", "Vault/Docs" }));
    // Over this list, Shift is offered as a move but the items are decrypted and stay in the
    // vault, with no question asked. The folder tree behaves differently, as the next test shows.
    QCOMPARE(host.callsOf("confirmFileDelete").size(), 0);
    QVERIFY(item("Vault/a"));
    QVERIFY(item("Vault/Docs"));
}

void TestDragDrop::vaultItemsMovedOntoFolderTreeRemoveOnlyWritten()
{
    DirView view;
    QFileSystemModel model;
    const QPoint at = showOneFolder(view, model, "tree");
    const QStringList written { "Vault/Docs/d1" };
    host.decryptWritten = &written;
    // Decryption as a whole reports failure although d1 was written. The move must go by the list
    // of written items: d1 is removed and d2 stays.
    host.decryptResult = false;
    host.defaultDeleteAnswer = true;
    std::unique_ptr<QMimeData> mime(itemMime({ "Vault/Docs/d1", "Vault/Docs/d2" }));
    QVERIFY(dragOver(&view, mime.get(), at, Qt::ShiftModifier).offered);
    dropAt(&view, mime.get(), at, Qt::ShiftModifier);
    QCOMPARE(host.callsOf("decryptItems").first().args,
        QStringList({ tmp.filePath("local/tree/into"), "Vault/Docs/d1", "Vault/Docs/d2" }));
    QCOMPARE(host.callsOf("confirmFileDelete").size(), 1);
    QVERIFY(!item("Vault/Docs/d1"));
    QVERIFY(item("Vault/Docs/d2"));
    // Two items were dragged from the same folder and one was removed, so that folder is saved
    // once.
    QCOMPARE(host.callsOf("saveChanges").size(), 1);
    QCOMPARE(host.callsOf("saveChanges").first().args, QStringList("Vault/Docs"));
}

void TestDragDrop::localDropsRefused()
{
    const QString base = makeLocal("src", QByteArray());
    const QString inner = makeLocal("src/inner", QByteArray());
    const QString file = makeLocal("src/file.txt");
    const QString sibling = makeLocal("src2", QByteArray());

    // "fsTreeView": into the folder the file comes from, and a folder into its own sub-folder.
    TreeView list;
    LocalFileSystemModel listModel;
    showLocal(list, listModel, base);
    std::unique_ptr<QMimeData> fromHere(urlMime({ file }));
    dropAt(&list, fromHere.get(), list.viewport()->rect().bottomLeft() + QPoint(5, -5));
    // The harmless entry comes first, so a check of the first entry alone would let the drop
    // through.
    std::unique_ptr<QMimeData> folderAndFile(urlMime({ sibling, base }));
    const QPoint innerRow = rowCentre(&list, "inner");
    QVERIFY(!dragOver(&list, folderAndFile.get(), innerRow).offered);
    dropAt(&list, folderAndFile.get(), innerRow);
    QCOMPARE(host.callsOf("copyMoveItems").size(), 0);

    // "fsDirView": a folder into its own sub-folder (also as a second entry), an unwritable folder.
    DirView tree;
    QFileSystemModel treeModel;
    showFolderTree(tree, treeModel, tmp.filePath("local"));
    QTRY_VERIFY(treeModel.rowCount(tree.rootIndex()) >= 3);
    tree.expand(treeModel.index(base));
    // The folder src holds "inner" and "file.txt", but the filter hides files, so one row is all
    // that will come. The position of "inner" is valid only after the folder has been expanded and
    // read.
    QTRY_COMPARE(treeModel.rowCount(treeModel.index(base)), 1);
    const QPoint innerInTree = tree.visualRect(treeModel.index(inner)).center();
    for (const QStringList &entries : { QStringList { base }, QStringList { sibling, base } }) {
        std::unique_ptr<QMimeData> mime(urlMime(entries));
        QVERIFY2(!dragOver(&tree, mime.get(), innerInTree).offered, qPrintable(entries.join(',')));
        dropAt(&tree, mime.get(), innerInTree);
    }
    QCOMPARE(host.callsOf("copyMoveItems").size(), 0);
    // A sibling whose name only starts like the dragged folder goes, as a plain file would.
    std::unique_ptr<QMimeData> plainFile(urlMime({ file }));
    const QPoint siblingRow = tree.visualRect(treeModel.index(sibling)).center();
    // "src2" begins with the same letters as "src" without lying inside it. A plain comparison of
    // the start of the path would take the two for parent and child.
    QVERIFY(dragOver(&tree, plainFile.get(), siblingRow).offered);
    dropAt(&tree, plainFile.get(), siblingRow);
    QCOMPARE(host.callsOf("copyMoveItems").size(), 1);
    QCOMPARE(host.callsOf("copyMoveItems").first().args, QStringList({ sibling, "false", file }));

    host.clearCalls();
    host.folderWritable = false;
    QVERIFY(!dragOver(&tree, plainFile.get(), siblingRow).offered);
    dropAt(&tree, plainFile.get(), siblingRow);
    // Asked twice because there were two drags, the one of dragOver() and the one of dropAt(); the
    // answer is not carried from one to the next. Nothing else was called, so nothing was copied.
    QCOMPARE(host.callNames(), QStringList({ "isFolderWritable", "isFolderWritable" }));
}

void TestDragDrop::folderTreeProbesOncePerDrag()
{
    DirView view;
    QFileSystemModel model;
    const QPoint at = showOneFolder(view, model, "probe");
    std::unique_ptr<QMimeData> mime(urlMime({ makeLocal("f.txt") }));
    QVERIFY(enterAndMove(&view, mime.get(), at).offered);
    for (int i = 1; i < 5; ++i) {
        // The moves are sent by hand because enterAndMove() would send another enter and so begin
        // a new drag. The points differ by a few pixels and stay on the same row.
        QDragMoveEvent move(at + QPoint(i, 0), copyOrMove, mime.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        QVERIFY(move.isAccepted());
    }
    sendDrop(&view, mime.get(), at);
    // One enter, five moves and the drop share a single probe, because the answer is remembered
    // per folder for the length of the drag.
    QCOMPARE(host.callsOf("isFolderWritable").size(), 1);
    QCOMPARE(host.callsOf("refreshLocalView").size(), 1);
    QCOMPARE(host.callsOf("copyMoveItems").size(), 1);
}

void TestDragDrop::folderTreeDragsItsCurrentFolder()
{
    DirView view;
    QFileSystemModel model;
    QVERIFY(showOneFolder(view, model, "current") != QPoint(-1, -1));
    // The folder tree drags its current row, so that is what is set here rather than a selection
    // through selectRows().
    view.setCurrentIndex(model.index(0, 0, view.rootIndex()));
    view.runDrag();
    QPointer<QDrag> drag = view.findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->urls(), QList<QUrl>({ QUrl::fromLocalFile(tmp.filePath("local/current/into")) }));
    QVERIFY(drag->pixmap().isNull());
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
}

void TestDragDrop::localTargetsWithinTheDrag_data()
{
    // The paths need not exist, as the comparison works on the text once it is tidied:
    // "/x/./other/../src" becomes "/x/src". An entry must match whole path parts, hence the row
    // with "/x/src2", and the root needs care because it already ends in a slash.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("within");
    QTest::newRow("the folder itself") << QStringList { "/x/src" } << "/x/src" << true;
    QTest::newRow("below it") << QStringList { "/x/src" } << "/x/src/inner/deep" << true;
    QTest::newRow("a sibling named like it") << QStringList { "/x/src" } << "/x/src2" << false;
    QTest::newRow("its parent") << QStringList { "/x/src" } << "/x" << false;
    QTest::newRow("an entry ending in a slash") << QStringList { "/x/src/" } << "/x/src/inner" << true;
    QTest::newRow("an entry with dot segments") << QStringList { "/x/./other/../src" } << "/x/src/inner" << true;
    QTest::newRow("a target ending in a slash") << QStringList { "/x/src" } << "/x/src/" << true;
    QTest::newRow("a target with dot segments") << QStringList { "/x/src" } << "/x/other/../src/a" << true;
    QTest::newRow("the root") << QStringList { "/" } << "/x" << true;
    QTest::newRow("the root itself") << QStringList { "/" } << "/" << true;
    QTest::newRow("the second entry") << QStringList { "/x/a", "/x/src" } << "/x/src/inner" << true;
}

void TestDragDrop::localTargetsWithinTheDrag()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, target);
    QFETCH(bool, within);
    std::unique_ptr<QMimeData> mime(urlMime(entries));
    ItemDrag::DragPlan plan;
    plan.follow(mime.get(), true);
    // The plan kept during a drag and the free function below have to agree for every row.
    QCOMPARE(plan.liesWithinLocal(target), within);
    QCOMPARE(ItemDrag::liesWithin(target, entries), within);
    // A new drag is read afresh.
    std::unique_ptr<QMimeData> other(urlMime({ "/elsewhere" }));
    // The same plan is used again with other data. Had it kept the first drag's paths, the targets
    // expected to lie within would still be found there.
    plan.follow(other.get(), true);
    QVERIFY(!plan.liesWithinLocal(target));
}

void TestDragDrop::answersAreKeptPerKey()
{
    QHash<QString, bool> answers;
    int asked = 0;
    const auto no = [&] {
        ++asked;
        return false;
    };
    QVERIFY(!ItemDrag::remembered(answers, "/x", no));
    // This call would answer true if it were asked. Getting false shows that a refusal is
    // remembered as well and is not mistaken for a missing answer.
    QVERIFY(!ItemDrag::remembered(answers, "/x", [] { return true; }));
    QCOMPARE(asked, 1);
    // Another path has an answer of its own, so this one is asked and two entries are kept.
    QVERIFY(ItemDrag::remembered(answers, "/y", [] { return true; }));
    QCOMPARE(answers.size(), 2);
}

// The moc output has to come after the class definitions, since LockNotifier and the test class
// declare Q_OBJECT in a source file and not in a header.
KW_TEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
