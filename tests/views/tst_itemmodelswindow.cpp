// The models in a real window on an X server (ctest runs this under Xvfb): a folder tree and an
// icon view over a sample vault. Saves the window as item_models.png in the build tree.

#include "emptyviewhint.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

#include <QtTest>

namespace {

// A template, so one override serves the tree and the icon view. The base class paints first; in
// the other order its rows and background would cover the hint.
template<typename View> class Hinted : public View
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        View::paintEvent(event);
        paintEmptyViewHint(this);
    }
};

} // namespace

class TestItemModelsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void foldersAndWatermarkShow();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('2')));
};

void TestItemModelsWindow::initTestCase()
{
    // The window is read back from the screen at the end, which is why only the xcb platform will
    // do.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestItemModelsWindow::cleanupTestCase()
{
    // The models go first because they still refer to the vault and its folders when the root is
    // reset.
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
    resetFileSystemRoot();
}

void TestItemModelsWindow::foldersAndWatermarkShow()
{
    VYNVault *vault = addRootVault(tmp.filePath("personal"), key, "Personal Vault");
    vault->setVaultType(VaultTypeLocal);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    // Kept in alphabetical order: the tree's rows are later compared with this list position by
    // position, so a new name must go where the model will sort it.
    const QStringList folders { "Letters", "Photos", "Taxes 2024" };
    for (const QString &name : folders)
        vault->addFolder(name);
    addFileItem(vault, "budget.ods", 20000, 20512);
    addFileItem(vault, "a rather long file name.txt", 900, 1412);

    QWidget window;
    window.setWindowTitle("Keepwell item models");
    auto *layout = new QHBoxLayout(&window);
    // Neither view has a parent yet; the layout hands both to the window, which deletes them when
    // the test ends.
    auto *tree = new Hinted<QTreeView>;
    tree->setObjectName("dirView");
    auto *icons = new Hinted<QListView>;
    icons->setObjectName("listView");
    layout->addWidget(tree, 1);
    layout->addWidget(icons, 2);

    VYNFileSystemTreeModel *treeModel = VYNFileSystemTreeModel::instance();
    treeModel->reset(VYNFileSystem::instance());
    tree->setModel(treeModel);
    treeModel->setView(tree);
    tree->header()->hide();
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(vault);
    items->setThumbnailMode(true);
    icons->setViewMode(QListView::IconMode);
    icons->setIconSize(QSize(48, 48));
    icons->setGridSize(QSize(130, 100));
    icons->setWordWrap(true);
    icons->setModel(items);

    window.resize(900, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QModelIndex vaultRow = treeModel->index(0, 0);
    tree->expand(vaultRow);
    // Row 0 below the vault is "Letters". Making it current gives the saved picture a highlighted
    // folder.
    tree->setCurrentIndex(treeModel->index(0, 0, vaultRow));
    // Lets the expanded rows and icons be painted before the screen is read.
    QTest::qWait(300);

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/item_models.png");
    QVERIFY(shot.save(path));
    qInfo("window saved as %s", qPrintable(path));

    QVERIFY(tree->isExpanded(vaultRow));
    // The vault holds three folders and two files, but only the three folders may appear in the
    // tree.
    QCOMPARE(treeModel->rowCount(vaultRow), folders.size());
    for (int row = 0; row < folders.size(); ++row) {
        const QModelIndex folder = treeModel->index(row, 0, vaultRow);
        QCOMPARE(folder.data().toString(), folders.at(row));
        const QRect rect = tree->visualRect(folder);
        // An empty rectangle would mean that the row is not laid out, for example because the
        // vault did not expand.
        QVERIFY(rect.height() > 0);
        // Row rectangles are relative to the viewport and the picture to the window, so each one
        // is moved over before its pixels are counted.
        const QRect onWindow(tree->viewport()->mapTo(&window, rect.topLeft()), rect.size());
        QVERIFY2(markedPixels(shot, onWindow) > 20, qPrintable(folders.at(row)));
    }
    // Here the files count too. Each item needs over 20 marked pixels, a low limit because fonts
    // and icons vary.
    for (int row = 0; row < items->rowCount(); ++row) {
        const QRect rect = icons->visualRect(items->index(row, 0));
        const QRect onWindow(icons->viewport()->mapTo(&window, rect.topLeft()), rect.size());
        QVERIFY(markedPixels(shot, onWindow) > 20);
    }
    // The vault watermark at the top right of the icon view, right of the last icon column.
    const QWidget *viewport = icons->viewport();
    // A strip 50 wide and 120 high that ends 10 pixels before the viewport's right edge. With the
    // window 900 wide it is clear of the icons; a new window or grid size may push an icon into it
    // and make the check meaningless.
    const QRect corner(viewport->mapTo(&window, QPoint(viewport->width() - 60, 40)), QSize(50, 120));
    QVERIFY(markedPixels(shot, corner) > 100);
}

KW_TEST_MAIN(TestItemModelsWindow)
#include "tst_itemmodelswindow.moc"
