// A drop in a real window on an X server (ctest runs this under Xvfb): a file of the details view
// "treeView" dropped on a folder of the folder tree "dirView" is copied there and listed once that
// folder is shown. Saves the window as item_dnd.png in the build tree.

#include "fakemainwindow.h"
#include "fileutils.h"
#include "itemdrag.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "viewtestutil.h"
#include "vynfile.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vyntreeview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Synthesised events carry no source: the drag counts as this program's own.
class OwnTreeView : public VYNTreeView
{
protected:
    bool isOwnDrag(const QDropEvent *) const override { return true; }
};

} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last. A skip in the first one passes over
// the test slot as well.
class TestDragDropWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemDroppedOnFolderIsListedThere();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('4')));
};

void TestDragDropWindow::initTestCase()
{
    // The last checks read pixels grabbed from the screen, so any other platform plugin ends in a
    // skip here, not in a failure.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
    QVERIFY(FileUtils::setTempPath(tmp.filePath("temp")));
}

void TestDragDropWindow::cleanupTestCase()
{
    // Both models were handed items below the file system root, so they go before that root is
    // reset. The other order would leave them holding items of a root that is gone.
    delete VYNFileSystemModel::instance();
    delete VYNFileSystemTreeModel::instance();
    resetFileSystemRoot();
}

void TestDragDropWindow::itemDroppedOnFolderIsListedThere()
{
    VYNVault *vault = addRootVault(tmp.filePath("vault"), key, "Personal Vault");
    QCOMPARE(vault->saveVaultVersion(), 0);
    VYNFolder *archive = vault->addFolder("Archive");
    vault->addFolder("Letters");
    const QString source = tmp.filePath("in/letter to the bank.txt");
    QVERIFY(writeTestFile(source, QByteArray("Dear bank, ").repeated(40)));
    // The letter is written outside the vault (11 bytes 40 times, 440 in all) and then encrypted
    // into it, so the drop has real content to copy. The statement below only has to be listed in
    // the target folder beforehand.
    vault->addFile(source)->encrypt(source);
    addFileItem(archive, "old statement.pdf", 40000, 40512);

    // Declared before the window so that it is destroyed after it: both views keep a plain pointer
    // to this host until the window deletes them.
    FakeMainWindow host;
    QWidget window;
    window.setWindowTitle("Keepwell drag and drop");
    auto *layout = new QHBoxLayout(&window);
    // Created without a parent. Adding the views to the window's layout makes the window their
    // owner, so nothing here deletes them.
    auto *dirView = new OwnTreeView;
    dirView->setObjectName("dirView");
    auto *treeView = new OwnTreeView;
    treeView->setObjectName("treeView");
    layout->addWidget(dirView, 1);
    layout->addWidget(treeView, 2);
    dirView->mainWindow = &host;
    treeView->mainWindow = &host;

    VYNFileSystemTreeModel *folders = VYNFileSystemTreeModel::instance();
    folders->reset(VYNFileSystem::instance());
    dirView->setModel(folders);
    folders->setView(dirView);
    dirView->setRootIsDecorated(true);
    dirView->setSortingEnabled(false);
    dirView->header()->hide();
    VYNFileSystemModel *items = VYNFileSystemModel::instance();
    items->setRoot(vault);
    treeView->setModel(items);
    treeView->setColumnWidth(0, 220);

    window.resize(900, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QModelIndex vaultRow = folders->index(0, 0);
    // A row below a collapsed parent has an empty visual rectangle, so the vault must be expanded
    // before the drop position is taken from its child.
    dirView->expand(vaultRow);
    QModelIndex archiveRow;
    // Finds the folder by name, so the test does not depend on the order of rows. Without a match
    // the index stays invalid and the check after the loop stops the test.
    for (int row = 0; row < folders->rowCount(vaultRow); ++row) {
        if (folders->index(row, 0, vaultRow).data().toString() == QLatin1String("Archive"))
            archiveRow = folders->index(row, 0, vaultRow);
    }
    QVERIFY(archiveRow.isValid());

    // What a drag of the file from "treeView" carries, dropped on the folder's row.
    QMimeData mime;
    mime.setData(ItemDrag::itemFormat, ItemDrag::encodePaths({ "Personal Vault/letter to the bank.txt" }));
    const QPoint at = dirView->visualRect(archiveRow).center();
    // The events go straight to the viewport in the order a real drag has: enter, move, drop. No
    // QDrag runs, as its loop would wait for a real mouse.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dirView->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dirView->viewport(), &move);
    QVERIFY(move.isAccepted());
    // Copy and move are both on offer and no modifier is held; the view has to settle on copy.
    QCOMPARE(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dirView->viewport(), &drop);
    QVERIFY(host.callsOf("showMessage").isEmpty());

    // The main window shows the folder the user drops on; here the test does.
    items->setRoot(archive);
    dirView->setCurrentIndex(archiveRow);
    // Comparing the whole list catches a missing row as well as a letter listed twice.
    QCOMPARE(rowNames(items), QStringList({ "letter to the bank.txt", "old statement.pdf" }));
    // Runs the event loop for a while so that the new rows are painted before the screen is read.
    QTest::qWait(300);

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/item_dnd.png");
    QVERIFY(shot.save(path));
    qInfo("window saved as %s", qPrintable(path));
    const QRect listed = treeView->visualRect(items->index(0, 0));
    // The row's rectangle is in viewport coordinates while the picture starts at the window's
    // corner, hence the mapping. The limits are low because the number of text pixels depends on
    // the font.
    QVERIFY(markedPixels(shot, QRect(treeView->viewport()->mapTo(&window, listed.topLeft()), listed.size())) > 20);
    QVERIFY(markedPixels(shot, QRect(QPoint(0, 0), shot.size())) > 1000);
}

KW_TEST_MAIN(TestDragDropWindow)
#include "tst_dragdropwindow.moc"
