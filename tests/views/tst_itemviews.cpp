// The item views without a main window: their press, move and key rules, the items behind their
// selections, their background colours and the list view's "Add a Vault" placeholder.

#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynexception.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynlistview.h"
#include "vynsearchmodel.h"
#include "vyntreeview.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

namespace {

// Passed through the data tables as plain int, which Qt Test can store without registering a new
// type.
enum ViewKind { TreeKind, ListKind, LocalTreeKind };

// Counts the drags the view's own move handler starts.
template<typename View> class Counting : public View
{
public:
    // Counts the call in place of starting a drag, as a real QDrag would run its own loop and hold
    // up the test until a button is released.
    void startDrag() override { ++drags; }
    int drags = 0;
};

// Owns the view. The counter pointer leads into that same view, so it may be read only as long as
// the view lives.
struct ViewUnderTest
{
    std::unique_ptr<QAbstractItemView> view;
    const int *drags = nullptr;
};

// The counter's address is taken while the concrete type is still known, because
// QAbstractItemView, which the tests work with, has no such member.
template<typename View> ViewUnderTest counting()
{
    auto *view = new Counting<View>;
    return { std::unique_ptr<QAbstractItemView>(view), &view->drags };
}

ViewUnderTest makeView(int kind)
{
    switch (kind) {
    case TreeKind:
        return counting<VYNTreeView>();
    case ListKind:
        return counting<VYNListView>();
    default:
        return counting<LocalDirTreeView>();
    }
}

// Gives the rows as text, such as "0,2", and an empty string for no selection. The sort is by
// text, which matches the order of numbers only for rows below 10; the tests use three.
QString selectedRows(const QAbstractItemView *view)
{
    QStringList rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << QString::number(index.row());
    rows.sort();
    return rows.join(',');
}

// Positions from visualRect and the mouse events need a window that is laid out and on screen. The
// fixed size leaves free space below three rows.
bool showAndWait(QWidget *widget)
{
    widget->resize(320, 240);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

} // namespace

Q_DECLARE_METATYPE(QModelIndex)

class TestItemViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pressMoveAndKeyRules_data();
    void pressMoveAndKeyRules();
    void exceptionFromAClickSlotStaysInTheHandler_data();
    void exceptionFromAClickSlotStaysInTheHandler();
    void localTreeReportsARightPressOnAFolder();
    void localDirTreeModelNamesDrives();
    void treeViewSelectsEachRowOnce();
    void folderTreeAnswersThroughTheTreeModel();
    void listViewSelectsEachItemOnce();
    void localModelGivesNoItems();
    void otherModelsGiveNoItems();
    void palettes_data();
    void palettes();
    void placeholderOverTheEmptyVaultList();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('6')));
};

void TestItemViews::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

// Runs after each test function and data row. The models are deleted before the root they show,
// and the next call of instance() starts with a new model that has no root or settings from the
// last test.
void TestItemViews::cleanup()
{
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
    delete VYNSearchModel::instance();
    resetFileSystemRoot();
}

void TestItemViews::pressMoveAndKeyRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("clickedRow"); // of the last clicked; -1 for the invalid index
    QTest::addColumn<int>("doubleClicked");
    QTest::addColumn<int>("drags");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("leftClicks"); // mbLeftClicked, list view only

    // Before each input row 1 is current and selected.
    const QList<QPair<int, QString>> kinds {
        { TreeKind, "tree" },
        { ListKind, "list" },
        { LocalTreeKind, "local tree" },
    };
    for (const auto &kind : kinds) {
        const int k = kind.first;
        const bool local = k == LocalTreeKind;
        // The expected count of mbLeftClicked for a left press. -1 stands for a view without that
        // signal and turns the check off.
        const int lefts = k == ListKind ? 1 : -1;
        // Fills the first two columns and leaves the other seven to the caller. It returns a
        // pointer because a plain auto return would copy the row object, which cannot be copied.
        auto row = [&](const char *input) {
            return &(QTest::newRow(qPrintable(kind.second + ": " + input)) << k << QString(input));
        };
        // The local tree reports the current folder instead of clearing.
        if (local)
            *row("left press on empty space") << 1 << 1 << 0 << 0 << "1" << 1 << -1;
        else
            *row("left press on empty space") << 0 << -1 << 0 << 0 << "" << -1 << lefts;
        *row("right press on a row") << 1 << 0 << 0 << 0 << "0" << 0 << (k == ListKind ? 0 : -1);
        *row("left click on a row") << 2 << 2 << 0 << 0 << "2" << 2 << lefts;
        *row("Return") << 0 << -1 << 1 << 0 << "1" << 1 << -1;
        *row("keypad Enter") << 0 << -1 << 0 << 0 << "1" << 1 << -1;
        *row("short move") << 1 << 0 << 0 << 0 << "0" << 0 << lefts;
        *row("long move") << 1 << 0 << 0 << 1 << "0" << 0 << lefts;
        // Switched off, as over search results: nothing at all.
        *row("long move, dragging off") << 1 << 0 << 0 << 0 << "0" << 0 << lefts;
        // The press decides what is left when the drag starts. The local tree reports row 1 and
        // keeps it selected; the other two clear selection and current index first. In all three
        // the move still counts as one drag.
        if (local)
            *row("sweep from empty space") << 1 << 1 << 0 << 1 << "1" << 1 << -1;
        else
            *row("sweep from empty space") << 0 << -1 << 0 << 1 << "" << -1 << lefts;
    }
}

void TestItemViews::pressMoveAndKeyRules()
{
    QFETCH(int, kind);
    QFETCH(QString, input);
    QFETCH(int, clicked);
    QFETCH(int, clickedRow);
    QFETCH(int, doubleClicked);
    QFETCH(int, drags);
    QFETCH(QString, selection);
    QFETCH(int, current);
    QFETCH(int, leftClicks);

    QStandardItemModel model;
    for (const char *name : { "alpha", "beta", "gamma" })
        model.appendRow(new QStandardItem(QString::fromLatin1(name)));
    // Declared after the model, so the view is destroyed before the model it shows.
    ViewUnderTest subject = makeView(kind);
    QAbstractItemView *view = subject.view.get();
    view->setModel(&model);
    QVERIFY(showAndWait(view));
    view->setFocus();
    // The starting state of every case: row 1 selected and current. It is set before the spies
    // exist, so they record only what the input causes.
    view->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect);

    QWidget *viewport = view->viewport();
    const QPoint empty(viewport->width() - 3, viewport->height() - 3);
    // Guards the cases that press on empty space: if a larger font made the rows reach this
    // corner, they would hit an item and test something else.
    QVERIFY(!view->indexAt(empty).isValid());
    // Worked out anew at each call and in viewport coordinates, which is what the mouse events
    // expect.
    auto centre = [&](int row) { return view->visualRect(model.index(row, 0)).center(); };

    QSignalSpy clickSpy(view, &QAbstractItemView::clicked);
    QSignalSpy doubleSpy(view, &QAbstractItemView::doubleClicked);
    std::unique_ptr<QSignalSpy> leftSpy;
    // Stays null for the two trees. Their -1 in the table keeps the check at the end from touching
    // it.
    if (auto *list = qobject_cast<VYNListView *>(view))
        leftSpy = std::make_unique<QSignalSpy>(list, &VYNListView::mbLeftClicked);

    // Where the left button went down; mbLeftClicked has to carry this very point.
    QPoint leftAt;
    if (input == "left press on empty space") {
        leftAt = empty;
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, empty);
    } else if (input == "right press on a row") {
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, centre(0));
    } else if (input == "left click on a row") {
        leftAt = centre(2);
        // Press and release together. The table expects two clicked signals for row 2, one for
        // each; the cases that only press expect one.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre(2));
    } else if (input == "Return") {
        QTest::keyClick(view, Qt::Key_Return);
    } else if (input == "keypad Enter") {
        // Unlike Return, this key must not report a double click on the current row.
        QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (input == "short move") {
        leftAt = centre(0);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centre(0));
        // One pixel short of the distance that starts a drag: with a distance of 10 the mouse
        // moves 9.
        sendMove(viewport, centre(0) + QPoint(QApplication::startDragDistance() - 1, 0));
    } else if (input.startsWith("long move")) {
        // Down to the last row: a base handler would select the rows on the way.
        if (input.endsWith("dragging off"))
            view->setDragEnabled(false);
        leftAt = centre(0);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centre(0));
        // Makes sure that two rows are far enough apart to count as a drag; otherwise a result of
        // no drags would say nothing about the handler.
        QVERIFY((centre(2) - centre(0)).manhattanLength() >= QApplication::startDragDistance());
        sendMove(viewport, centre(2));
    } else if (input == "sweep from empty space") {
        // A rubber band or a drag selection would take the rows on the way.
        leftAt = empty;
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, empty);
        // Ends on row 0 after crossing the rows in between, none of which may become selected.
        sendMove(viewport, centre(0));
    } else {
        QFAIL("unknown input");
    }

    QCOMPARE(clickSpy.count(), clicked);
    // Every recorded signal has to name the expected row. Where the table expects no signal the
    // loop does not run, and its -1 is just a filler.
    for (const QList<QVariant> &signal : qAsConst(clickSpy)) {
        const QModelIndex index = signal.at(0).value<QModelIndex>();
        QCOMPARE(index.isValid() ? index.row() : -1, clickedRow);
    }
    QCOMPARE(doubleSpy.count(), doubleClicked);
    // Only Return leads here, and it must report row 1, which was current before the key.
    if (doubleClicked > 0)
        QCOMPARE(doubleSpy.first().at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(*subject.drags, drags);
    QCOMPARE(selectedRows(view), selection);
    QCOMPARE(view->currentIndex().isValid() ? view->currentIndex().row() : -1, current);
    if (leftClicks >= 0) {
        QVERIFY(leftSpy);
        QCOMPARE(leftSpy->count(), leftClicks);
        if (leftClicks > 0)
            QCOMPARE(leftSpy->first().at(0).toPoint(), leftAt);
    }
}

void TestItemViews::exceptionFromAClickSlotStaysInTheHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("tree") << int(TreeKind);
    QTest::newRow("list") << int(ListKind);
    QTest::newRow("local tree") << int(LocalTreeKind);
}

// A slot runs inside the mouse handler that emits the signal, so what it throws comes back through
// the emit. The handler has to catch and log it, since Qt does not support exceptions that pass
// through its event loop.
void TestItemViews::exceptionFromAClickSlotStaysInTheHandler()
{
    QFETCH(int, kind);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("alpha")));
    ViewUnderTest subject = makeView(kind);
    QAbstractItemView *view = subject.view.get();
    view->setModel(&model);
    QVERIFY(showAndWait(view));
    connect(view, &QAbstractItemView::clicked, this, [] { throw VYNException(VYNException::Locked); });

    // Created before the press so that the error logged during it is caught.
    LogCapture log;
    const QPoint row = view->visualRect(model.index(0, 0)).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, row);
    QCOMPARE(log.count('E', QStringLiteral("mousePressEvent failed")), 1);
    // The view goes on answering.
    QSignalSpy doubleSpy(view, &QAbstractItemView::doubleClicked);
    // The throwing slot hangs on clicked only, so Return can still be used to see whether the view
    // reacts.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(doubleSpy.count(), 1);
}

void TestItemViews::localTreeReportsARightPressOnAFolder()
{
    QTemporaryDir disk;
    QVERIFY(QDir(disk.path()).mkpath("one/inner"));
    QVERIFY(QDir(disk.path()).mkpath("two"));
    QFileSystemModel model;
    model.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // QFileSystemModel reads folders in a thread of its own, so the spy must be listening before
    // setRootPath starts the loading.
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex top = model.setRootPath(disk.path());
    LocalDirTreeView view;
    view.setModel(&model);
    view.setRootIndex(top);
    // wait() sees only signals that arrive from now on. If the folder was loaded already it times
    // out, and the count then shows that the signal had come before.
    QVERIFY(loaded.wait(5000) || loaded.count() > 0);
    // Two rows, as "inner" lies one level deeper. The macro keeps trying for a few seconds while
    // the model fills up.
    QTRY_COMPARE(model.rowCount(top), 2);
    QVERIFY(showAndWait(&view));

    const QModelIndex two = model.index(disk.filePath("two"));
    QVERIFY(two.isValid());
    QSignalSpy clickSpy(&view, &QAbstractItemView::clicked);
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, view.visualRect(two).center());
    QCOMPARE(clickSpy.count(), 1);
    const QModelIndex reported = clickSpy.first().at(0).value<QModelIndex>();
    // Compares paths, so the signal must name the pressed folder and not the current one or the
    // root.
    QCOMPARE(model.filePath(reported), disk.filePath("two"));
    QCOMPARE(view.header()->height(), view.header()->sizeHint().height());
    QVERIFY(!view.header()->stretchLastSection());
}

void TestItemViews::localDirTreeModelNamesDrives()
{
    QTemporaryDir disk;
    QVERIFY(QDir(disk.path()).mkpath("folder"));
    LocalDirTreeModel model;
    model.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    model.setRootPath(disk.path());
    const QModelIndex folder = model.index(disk.filePath("folder"));
    // QFileSystemModel itself has four columns; this model cuts them to one at every level.
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.columnCount(folder), 1);
    QCOMPARE(folder.data().toString(), QStringLiteral("folder"));
    // Only the displayed name of the root directory is replaced; an ordinary folder keeps its own,
    // as the line above shows.
    QCOMPARE(model.index(QStringLiteral("/")).data().toString(), QStringLiteral("/Drive"));
    // Other roles are the file-system model's.
    QCOMPARE(model.data(folder, QFileSystemModel::FilePathRole).toString(), disk.filePath("folder"));
    // An invalid index must give an empty variant and not be taken for a drive.
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void TestItemViews::treeViewSelectsEachRowOnce()
{
    VYNVault *vault = addRootVault(tmp.filePath("rows"), key);
    vault->addFolder("Letters");
    addFileItem(vault, "a.txt", 10, 522);
    addFileItem(vault, "b.txt", 20, 532);
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(vault);
    VYNTreeView view;
    view.setObjectName("treeView");
    view.setModel(items);
    QCOMPARE(items->columnCount(), 6);
    view.selectAll();
    // Selecting all marks every cell: 3 rows of 6 columns give 18 indexes. The view has to make 3
    // items of them, not 18.
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 3 * 6);

    const QList<VYNItem *> selected = view.selectedItems();
    QCOMPARE(selected.size(), 3);
    QStringList names = view.selectedItemNames();
    // Sorted so that the order of selection does not matter. Capitals sort before small letters,
    // which puts "Letters" first.
    names.sort();
    QCOMPARE(names, QStringList({ "Letters", "a.txt", "b.txt" }));
    QVERIFY(view.isItemSelected(vault->findChild("a.txt")));
    // Rows takes away all six cells of the row. Without it five would stay selected and the item
    // could still count as selected.
    view.selectionModel()->select(items->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QVERIFY(!view.isItemSelected(VYNFileSystemModel::itemFromIndex(items->index(0, 0))));
    QCOMPARE(view.selectedItems().size(), 2);
}

void TestItemViews::folderTreeAnswersThroughTheTreeModel()
{
    VYNVault *vault = addRootVault(tmp.filePath("tree"), key, "Tree Vault");
    VYNFolder *letters = vault->addFolder("Letters");
    vault->addFolder("Photos");
    VYNFileSystemTreeModel *tree = VYNFileSystemTreeModel::instance();
    tree->reset(VYNFileSystem::instance());
    VYNTreeView view;
    view.setObjectName("dirView");
    view.setModel(tree);
    const QModelIndex vaultRow = tree->index(0, 0);
    QCOMPARE(view.selectedItems(), QList<VYNItem *>());
    // A folder tree holds its items behind another model than the details view, so this shows that
    // the view picks the right way to read an index.
    view.selectionModel()->select(tree->index(0, 0, vaultRow), QItemSelectionModel::Select);
    QCOMPARE(view.selectedItems(), QList<VYNItem *>({ letters }));
    view.selectionModel()->select(vaultRow, QItemSelectionModel::Select);
    // The folder comes first although the vault stands above it: the items follow the order in
    // which they were selected.
    QCOMPARE(view.selectedItems(), QList<VYNItem *>({ letters, vault }));
}

void TestItemViews::listViewSelectsEachItemOnce()
{
    VYNVault *vault = addRootVault(tmp.filePath("list"), key);
    addFileItem(vault, "a.txt", 10, 522);
    addFileItem(vault, "b.txt", 20, 532);
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(vault);
    VYNListView view;
    view.setModel(items);
    // A details-like selection: every column of both rows.
    view.selectionModel()->select(QItemSelection(items->index(0, 0), items->index(1, 5)), QItemSelectionModel::Select);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 12);
    QCOMPARE(view.selectedItems().size(), 2);
    QCOMPARE(view.selectedItemNames(), QStringList({ "a.txt", "b.txt" }));
    QVERIFY(view.isItemSelected(vault->findChild("b.txt")));
    // The vault is the root the view shows, not one of its rows, so it never counts as selected.
    QVERIFY(!view.isItemSelected(vault));
}

void TestItemViews::localModelGivesNoItems()
{
    QTemporaryDir disk;
    QVERIFY(writeTestFile(disk.filePath("x.txt"), "x"));
    QVERIFY(writeTestFile(disk.filePath("y.txt"), "y"));
    LocalFileSystemModel local;
    local.setObjectName("LocalFileSystemModel");
    local.setRootPath(disk.path());
    // Both files are there as soon as the root path is set, so unlike the tests on
    // QFileSystemModel this one waits for no signal.
    QCOMPARE(local.rowCount(), 2);
    VYNTreeView tree;
    tree.setObjectName("fsTreeView");
    tree.setModel(&local);
    tree.selectAll();
    // Shows that rows really are selected; otherwise the empty lists that follow would prove
    // nothing.
    QVERIFY(!tree.selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(tree.selectedItems().isEmpty());
    QVERIFY(tree.selectedItemNames().isEmpty());
    VYNListView list;
    list.setModel(&local);
    list.selectAll();
    QVERIFY(!list.selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(list.selectedItems().isEmpty());
}

void TestItemViews::otherModelsGiveNoItems()
{
    // Their internal pointers are no items: reading one as an item would follow a stray pointer.
    QStandardItemModel model;
    QStandardItem *parent = new QStandardItem("parent");
    parent->appendRow(new QStandardItem("child"));
    model.appendRow(parent);
    VYNTreeView tree;
    tree.setModel(&model);
    // In a tree selectAll reaches only rows whose parents are expanded, and the child's index
    // should be part of the selection too.
    tree.expandAll();
    tree.selectAll();
    QVERIFY(!tree.selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(tree.selectedItems().isEmpty());
}

void TestItemViews::palettes_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QColor>("colour");
    const QColor tint(245, 244, 237);
    const QColor white(Qt::white);
    // Two views with four models each make eight rows. Only the search results are tinted; the
    // other three models must give plain white.
    for (bool list : { false, true }) {
        const char *view = list ? "list" : "tree";
        QTest::addRow("%s: item model", view) << list << "VYNFileSystemModel" << white;
        QTest::addRow("%s: folder tree", view) << list << "VYNFileSystemTreeModel" << white;
        QTest::addRow("%s: local files", view) << list << "LocalFileSystemModel" << white;
        QTest::addRow("%s: search results", view) << list << "VYNSearchModel" << tint;
    }
}

void TestItemViews::palettes()
{
    QFETCH(bool, list);
    QFETCH(QString, model);
    QFETCH(QColor, colour);

    LocalFileSystemModel local;
    local.setObjectName("LocalFileSystemModel");
    // The local model is the default and serves the "LocalFileSystemModel" rows. It needs its name
    // set by hand, while the shared models bring theirs; the comparison below makes sure that the
    // right one was chosen.
    QAbstractItemModel *bound = &local;
    if (model == "VYNFileSystemModel")
        bound = VYNFileSystemModel::instance();
    else if (model == "VYNFileSystemTreeModel")
        bound = VYNFileSystemTreeModel::instance();
    else if (model == "VYNSearchModel")
        bound = VYNSearchModel::instance();
    QCOMPARE(bound->objectName(), model);

    // Bound after the search results, as the main window does when a search ends.
    VYNSearchModel *search = VYNSearchModel::instance();
    // Declared after the local model, so the view goes first when the test ends.
    std::unique_ptr<QAbstractItemView> view;
    QPalette::ColorRole role = QPalette::Window;
    if (list) {
        auto *listView = new VYNListView;
        listView->setModel(search);
        listView->setModel(bound);
        view.reset(listView);
        // The list carries its background in the Base role, the tree in Window, so each is read
        // where its view sets it.
        role = QPalette::Base;
    } else {
        auto *treeView = new VYNTreeView;
        treeView->setModel(search);
        treeView->setModel(bound);
        view.reset(treeView);
    }
    // A palette keeps separate colours for these groups. Checking all three catches a tint that
    // stays behind once the view is inactive or disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(view->palette().color(group, role), colour);
}

void TestItemViews::placeholderOverTheEmptyVaultList()
{
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    // The root of the file system lists the vaults; after the cleanup before this test there are
    // none, which is the state that calls for the placeholder.
    items->setRoot(VYNFileSystem::instance());
    VYNListView view;
    view.setObjectName("listView");
    view.setModel(items);
    // The rectangle is filled in by painting, so it is empty before the view is first shown.
    QCOMPARE(view.addVaultRect(), QRect());
    QVERIFY(showAndWait(&view));
    // repaint() paints at once, so the rectangle can be read on the next line without running the
    // event loop.
    view.viewport()->repaint();
    QCOMPARE(view.addVaultRect(), QRect(10, 10, 64, 64));
    // The picture is there.
    const QImage shot = view.viewport()->grab().toImage();
    // A background pixel: it lies right of the placeholder, which ends at x = 73, and above its
    // top edge at 10.
    const QColor base = shot.pixelColor(100, 5);
    int marked = 0;
    // Covers 52 x 52 = 2704 pixels inside the 64 x 64 placeholder. Over 200 must differ from the
    // background, enough to tell a picture from a few stray pixels.
    for (int y = 10; y < 62; ++y) {
        for (int x = 10; x < 62; ++x)
            marked += shot.pixelColor(x, y) != base;
    }
    QVERIFY2(marked > 200, qPrintable(QString::number(marked)));

    addRootVault(tmp.filePath("placeholder"), key);
    // Sets the same root again so that the model picks up the new vault as its one row.
    items->setRoot(VYNFileSystem::instance());
    QCOMPARE(items->rowCount(), 1);
    view.viewport()->repaint();
    // The paint that finds a row has to clear the old rectangle, or that area would still pass for
    // the placeholder.
    QCOMPARE(view.addVaultRect(), QRect());
}

KW_TEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
