// The five item views in a real window on an X server (ctest runs this under Xvfb), bound as the
// main window binds them: the folder tree, the search results in the details view, the vault
// list in the icon view with its "Add a Vault" tile, and the local folder tree and file list,
// with the arrow button on the splitter handle between them. Saves the window as item_views.png
// in the build tree.

#include "addvaultitemdelegate.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "pushbuttonhandle.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlistview.h"
#include "vynsearchmodel.h"
#include "vyntreeview.h"

#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Turns a rectangle in viewport coordinates, as visualRect() gives it, into window coordinates,
// which the screenshot uses. Only the corner is mapped, since the shift leaves the size as it was.
// The view must lie inside the window, or mapTo() has no path to it.
QRect onWindow(const QAbstractItemView *view, const QRect &rect, const QWidget *window)
{
    return QRect(view->viewport()->mapTo(window, rect.topLeft()), rect.size());
}

} // namespace

// One test builds the window, takes a single screenshot and checks every view against it. The
// models under test are partly singletons, so they outlive the test function and are deleted in
// cleanupTestCase().
class TestItemViewsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fiveViewsShowTheirRows();

private:
    QTemporaryDir tmp;
    // Both vaults are created with this one key, built from a string of 256 hex digits.
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('3')));
};

void TestItemViewsWindow::initTestCase()
{
    // A skip here also keeps the test function from running, so no window is built on another
    // platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestItemViewsWindow::cleanupTestCase()
{
    // The models hold pointers to the file system's root and items, so they go before the root is
    // reset.
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
    delete VYNSearchModel::instance();
    resetFileSystemRoot();
}

void TestItemViewsWindow::fiveViewsShowTheirRows()
{
    VYNVault *personal = addRootVault(tmp.filePath("personal"), key, "Personal Vault");
    VYNVault *work = addRootVault(tmp.filePath("work"), key, "Work");
    for (VYNVault *vault : { personal, work }) {
        vault->setVaultType(VaultTypeLocal);
        QCOMPARE(vault->save(), 0);
    }
    VYNFolder *letters = personal->addFolder("Letters");
    // This folder sits one level deeper and its parent is not expanded later, so no row is
    // expected for it.
    letters->addFolder("2024");
    personal->addFolder("Photos");
    work->addFolder("Projects");
    addFileItem(personal, "budget.ods", 20000, 20512);
    addFileItem(personal, "a rather long file name.txt", 900, 1412);
    addFileItem(letters, "to the bank.odt", 3000, 3512);

    const QString local = tmp.filePath("local");
    // mkpath() also creates the parents, so the last entry gives Pictures at the top level and
    // Holidays below it.
    for (const char *folder : { "Documents", "Music", "Pictures/Holidays" })
        QVERIFY(QDir(local).mkpath(folder));
    QVERIFY(writeTestFile(local + "/notes.txt", QByteArray(1500, 'n')));
    QVERIFY(writeTestFile(local + "/report.pdf", QByteArray(40000, 'r')));

    QWidget window;
    window.setWindowTitle("Keepwell item views");
    auto *outer = new QHBoxLayout(&window);
    // Panes are created without a parent. Adding them to a layout or splitter hands them to the
    // window, which deletes them when it goes out of scope.
    auto *splitter = new QSplitter(Qt::Vertical);
    outer->addWidget(splitter);

    auto *vaultPanes = new QSplitter(Qt::Horizontal);
    auto *dirView = new VYNTreeView;
    dirView->setObjectName("dirView");
    auto *treeView = new VYNTreeView;
    treeView->setObjectName("treeView");
    auto *listView = new VYNListView;
    listView->setObjectName("listView");
    vaultPanes->addWidget(dirView);
    vaultPanes->addWidget(treeView);
    vaultPanes->addWidget(listView);
    auto *localPanes = new QSplitter(Qt::Horizontal);
    auto *fsDirView = new LocalDirTreeView;
    fsDirView->setObjectName("fsDirView");
    auto *fsTreeView = new VYNTreeView;
    fsTreeView->setObjectName("fsTreeView");
    localPanes->addWidget(fsDirView);
    localPanes->addWidget(fsTreeView);
    splitter->addWidget(vaultPanes);
    splitter->addWidget(localPanes);

    // The arrow button on the handle, as the main window places it.
    auto *handleLayout = new QHBoxLayout(splitter->handle(1));
    // The button is 25 pixels high in a handle of 27, so default margins would not leave room for
    // it.
    handleLayout->setContentsMargins(0, 0, 0, 0);
    auto *pbHandle = new PushButtonHandle;
    pbHandle->setObjectName("pbHandle");
    pbHandle->setCheckable(true);
    pbHandle->setFixedSize(40, 25);
    handleLayout->addStretch();
    handleLayout->addWidget(pbHandle);
    handleLayout->addStretch();
    splitter->setHandleWidth(27);
    // The lambda copies the pointers, which stay valid after this function's block has moved on.
    // With pbHandle as context, the connection ends when the button is destroyed.
    connect(splitter, &QSplitter::splitterMoved, pbHandle,
        [=](int position) { pbHandle->updateState(position, splitter->handleWidth(), splitter->height()); });

    VYNFileSystemTreeModel *folders = VYNFileSystemTreeModel::instance();
    folders->reset(VYNFileSystem::instance());
    dirView->setModel(folders);
    folders->setView(dirView);
    dirView->setRootIsDecorated(true);
    dirView->setAlternatingRowColors(false);
    dirView->setSortingEnabled(false);
    dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    dirView->header()->hide();

    VYNSearchModel *search = VYNSearchModel::instance();
    QList<VYNItem *> found;
    // Takes the direct children only: Letters, Photos and the two files. The file inside Letters
    // is not among them, which gives the 4 rows checked below.
    for (int i = 0; i < personal->childCount(); ++i)
        found << personal->childAt(i);
    search->setResults(found);
    treeView->setModel(search);

    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(VYNFileSystem::instance());
    items->setThumbnailMode(true);
    // setItemDelegate() does not take ownership, so the delegate lives on the stack for as long as
    // the window is checked.
    AddVaultItemDelegate delegate;
    listView->setItemDelegate(&delegate);
    listView->setIconSize(QSize(48, 48));
    listView->setGridSize(QSize(110, 90));
    listView->setWordWrap(true);
    listView->setModel(items);

    QFileSystemModel localDirModel;
    localDirModel.setObjectName("localDirModel");
    localDirModel.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // The spy has to exist before setRootPath(), because QFileSystemModel reads the folder in the
    // background and reports it by signal.
    QSignalSpy loaded(&localDirModel, &QFileSystemModel::directoryLoaded);
    fsDirView->setModel(&localDirModel);
    fsDirView->setRootIndex(localDirModel.setRootPath(local));
    // Hides every column but the name.
    for (int column = 1; column < localDirModel.columnCount(); ++column)
        fsDirView->hideColumn(column);
    // Its last section does not stretch: the main window sizes the name column.
    fsDirView->setColumnWidth(0, 240);
    LocalFileSystemModel localFiles;
    localFiles.setObjectName("LocalFileSystemModel");
    localFiles.setRootPath(local);
    fsTreeView->setModel(&localFiles);
    fsTreeView->setColumnWidth(0, 200);

    window.resize(1180, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The sizes act as weights: each list adds up to the window's 1180 pixels, and the splitter
    // scales them to the space left after margins and handles.
    vaultPanes->setSizes({ 260, 520, 400 });
    localPanes->setSizes({ 260, 920 });
    const QModelIndex personalRow = folders->index(0, 0);
    const QModelIndex workRow = folders->index(1, 0);
    // Both vaults must be expanded before the check, since visualRect() is empty for a row under a
    // collapsed parent.
    dirView->expand(personalRow);
    dirView->expand(workRow);
    dirView->setCurrentIndex(personalRow);
    QTRY_VERIFY(loaded.count() > 0);
    // Documents, Music and Pictures. The filter leaves out the two files.
    QTRY_COMPARE(localDirModel.rowCount(fsDirView->rootIndex()), 3);
    // The conditions above say that the data is there, not that it is painted. This pause lets the
    // event loop draw before the grab.
    QTest::qWait(300);

    // Grabs from the screen, so the picture holds what the X server shows. Nothing may move after
    // this, as the checks look up current row positions in this image.
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/item_views.png");
    // Saved before the checks, so the picture is there to look at when one of them fails.
    QVERIFY(shot.save(path));
    qInfo("window saved as %s", qPrintable(path));

    // A failed check returns from this lambda only. The failure is recorded, and the views after
    // it are still checked.
    auto checkRows = [&](const QAbstractItemView *view, const QList<QModelIndex> &rows) {
        QVERIFY2(!rows.isEmpty(), qPrintable(view->objectName()));
        for (const QModelIndex &row : rows) {
            const QRect rect = view->visualRect(row);
            // The centre of the row must be visible; its ends may be clipped by the viewport.
            QVERIFY2(rect.height() > 0 && view->viewport()->rect().contains(rect.center()),
                qPrintable(view->objectName() + ": " + row.data().toString()));
            QVERIFY2(markedPixels(shot, onWindow(view, rect, &window)) > 20,
                qPrintable(view->objectName() + ": " + row.data().toString()));
        }
    };
    // Lists the direct children of a parent by their first column, without going deeper.
    auto topRows = [](const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex()) {
        QList<QModelIndex> rows;
        for (int row = 0; row < model->rowCount(parent); ++row)
            rows << model->index(row, 0, parent);
        return rows;
    };
    // Five rows: the two vaults, then Letters and Photos, then Projects.
    checkRows(dirView, topRows(folders) + topRows(folders, personalRow) + topRows(folders, workRow));
    QCOMPARE(search->rowCount(), 4);
    checkRows(treeView, topRows(search));
    QCOMPARE(items->rowCount(), 2);
    checkRows(listView, topRows(items));
    checkRows(fsDirView, topRows(&localDirModel, fsDirView->rootIndex()));
    // Three folders and two files, as this model lists both.
    QCOMPARE(localFiles.rowCount(), 5);
    checkRows(fsTreeView, topRows(&localFiles));

    // The tile after the second vault, with its picture.
    const QRect tile = AddVaultItemDelegate::addVaultRect();
    // topRight() is the item's last pixel, so adding 11 leaves a gap of 10: an item ending at x
    // 209 puts the tile at 220.
    QCOMPARE(tile.topLeft(), listView->visualRect(items->index(1, 0)).topRight() + QPoint(11, 0));
    QVERIFY(markedPixels(shot, onWindow(listView, QRect(tile.topLeft(), QSize(52, 52)), &window)) > 300);
    // The tile's place is kept by the delegate; the view's own function returns a null rectangle
    // here.
    QCOMPARE(listView->addVaultRect(), QRect());
    // The arrow button sits on the handle and shows its picture.
    QVERIFY(pbHandle->isVisible());
    const QRect button(pbHandle->mapTo(&window, QPoint(0, 0)), pbHandle->size());
    QVERIFY(markedPixels(shot, button) > 50);
    QCOMPARE(treeView->palette().color(QPalette::Window), QColor(245, 244, 237));
}

KW_TEST_MAIN(TestItemViewsWindow)
#include "tst_itemviewswindow.moc"
