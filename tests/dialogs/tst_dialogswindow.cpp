// The dialogs in real windows on an X server (ctest runs this under Xvfb): two stacked progress
// dialogs, the delete question (run through the scripted runner), the about box and the folder
// properties. Each is saved as a PNG in the build tree and checked not to be blank.

#include "../sync/synctestutil.h"
#include "aboutdialog.h"
#include "confirmfiledeletedialog.h"
#include "fakedialoghost.h"
#include "restoteitemdialog.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynarchive.h"
#include "vynfile.h"
#include "vynfolderproperty.h"
#include "vynprogressdialog.h"
#include "vynsettings.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"
#include "vynsyncstatusdialog.h"
#include "windowshots.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <QtConcurrent>
#include <QtTest>

#include <memory>

namespace {

// Shows the dialogs on a real X display, grabs their pixels and checks that the named widgets can
// be seen in the picture. The grabs come either from this function, when two windows belong in one
// picture, or from a dialog's own window. A window must be exposed and painted before it is
// grabbed, hence the waits ahead of the shots. Modal boxes are answered by ScriptedDialogs entries
// queued before the call that opens them, and their pictures are taken inside those entries, while
// the box is still up. ReportVault prepares the vault, file and window that the two restore tests
// share.
QImage grabScreenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// A question or closing box moved below its window, and the two shot together; both becomes
// their area on the screen. Null when the box never shows.
QImage shootWithBoxBelow(const QWidget &window, QDialog *box, QRect &both)
{
    // A null image is the only sign of failure the caller gets; both is then left as it was, so
    // callers check the shot before they use the area.
    if (!QTest::qWaitForWindowExposed(box))
        return QImage();
    // Ten pixels below the window's frame, so that the box hides nothing of it.
    box->move(window.frameGeometry().left() + 60, window.frameGeometry().bottom() + 10);
    // Keeps the event loop running while the move and the repaint reach the screen.
    QTest::qWait(300);
    // In screen coordinates. Callers subtract its top left corner to turn a widget's global
    // position into a position in the shot.
    both = window.frameGeometry().united(box->frameGeometry());
    return grabScreenArea(both);
}

// A vault holding one file whose earlier versions the restore window lists.
struct ReportVault
{
    // Called while setup is being initialised, so the mount type is set before the VaultSetup is
    // constructed.
    static QString vaultFolder(const QTemporaryDir &tmp)
    {
        VaultServices::setMountType(VaultServices::MountNone);
        return tmp.filePath("vault");
    }
    ReportVault()
        : setup(vaultFolder(tmp), VYNKey::fromHex(QString(256, QLatin1Char('2'))))
    {
        // Null if the file could not be put into the vault; storage is then empty, and the tests
        // check file before they go on.
        file = putVaultFile(setup.create(), "/annual report 2023.pdf", "report", testTime(), tmp.path());
        storage = file ? file->getFullPhysicalFileName() : QString();
    }
    // The restore window on the file's revisions, shown.
    RestoteItemDialog *open()
    {
        // Has no parent and is not kept here. The tests watch it through a QPointer that must turn
        // null after closing, so a caller must not delete it or use a raw pointer to it after
        // that.
        auto *dialog = new RestoteItemDialog(nullptr, tmp.filePath("backup"));
        // The list is filled here, so both tests write their revision files before they call
        // open().
        dialog->fillRevisions(setup.vault, file);
        dialog->show();
        return dialog;
    }
    // Must stay ahead of setup: members are built in this order, and setup's folder lies inside
    // this directory. Destruction runs the other way, so the directory goes last.
    QTemporaryDir tmp;
    VaultSetup setup;
    VYNFile *file = nullptr;
    // The file's path on disk. A revision is this path with a suffix from
    // VYNArchive::revisionSuffix() added.
    QString storage;
};

} // namespace

// The slots share no members, and each builds its own dialogs. The mount type is set through a
// static call, so each test that uses a VaultSetup sets it anew and can run by itself.
class TestDialogsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stackedProgressDialogs();
    void confirmDeleteQuestion();
    void aboutBox();
    void folderProperties();
    void syncProgressWithAQuestion();
    void syncProgressKeepsAFileBehindALink();
    void syncProgressHalfWayThroughARun();
    void restoreWithThreeRevisions();
    void restoreRefusesALinkedRevision();
    void syncStatus();
};

void TestDialogsWindow::initTestCase()
{
    // A skip in initTestCase() skips every test of the class. Other platform plugins, such as
    // offscreen, have no X server screen to grab from.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
}

void TestDialogsWindow::stackedProgressDialogs()
{
    // Both dialogs get this same list, through which the second can find the first and place
    // itself under it.
    QList<VYNProgressDialog *> open;
    // A batch at its start, one file in, shown as the batch loops show it.
    auto start = [](VYNProgressDialog &dialog, const QString &what, const QString &file, quint64 total,
                     quint64 remaining, quint64 fileSize) {
        dialog.reset();
        dialog.setTexts(what, file);
        dialog.setTotalSize(total);
        dialog.setRemainingSize(remaining);
        dialog.setFileSize(fileSize);
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    };
    VYNProgressDialog first(nullptr, &open);
    first.setShowFilePercent(true);
    QVERIFY(start(first, "Encrypting...", "annual report 2023.pdf", 30000000, 30000000, 10000000));
    // Moved before the second dialog is shown, because the second takes its place from where the
    // first one is.
    first.move(400, 400);
    first.crypto_progress(40);
    VYNProgressDialog second(nullptr, &open);
    // A batch near its end: 2,000,000 of 3,000,000 are behind it, and the last file of 1,000,000
    // is the one in progress.
    QVERIFY(start(second, "Decrypting...", "holiday.jpg", 3000000, 1000000, 1000000));
    second.crypto_progress(75);
    QTest::qWait(300);

    // The second starts two pixels below the first: with the first at 400 and 150 high, it would
    // start at 552.
    QCOMPARE(second.geometry().top(), first.geometry().top() + first.height() + 2);
    const QRect both = first.frameGeometry().united(second.frameGeometry());
    const QImage shot = grabScreenArea(both);
    QVERIFY(saveShot(shot, "progress_dialogs.png"));
    const QStringList shown { "lblInformation", "lblFileName", "progBarMain", "lblEstimate", "btnCancel" };
    for (VYNProgressDialog *dialog : { &first, &second }) {
        // The dialog's area without its frame, moved from screen coordinates into those of the
        // shot.
        const QRect area(dialog->mapToGlobal(QPoint(0, 0)) - both.topLeft(), dialog->size());
        QVERIFY(markedPixels(shot, area) > 200);
        // Cut out so that the picture's origin is the dialog's own, as in the tests that grab a
        // single window.
        const QImage own = shot.copy(area);
        verifyShown(own, dialog, shown);
    }
}

void TestDialogsWindow::confirmDeleteQuestion()
{
    QTemporaryDir tmp;
    VYNSettings settings;
    settings.setFileName(tmp.filePath("config.dat"));
    FakeDialogHost host;
    ScriptedDialogs script;
    QImage shot;
    // A failing QVERIFY in here returns only from the lambda. If the box is not exposed, the shot
    // stays null and the check after the call fails the test.
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
        // Checked before the click, while the dialog and its widgets still exist.
        verifyShown(shot, dialog, { "label", "chkDoNotAsk", "btnYes", "btnNo" });
        dialog->findChild<QPushButton *>("btnNo")->click();
    });
    QVERIFY(!confirmFileDelete(host, settings));
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "confirm_delete.png"));
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
}

void TestDialogsWindow::aboutBox()
{
    AboutDialog dialog;
    dialog.setWindowTitle("VYN Keepwell - About");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(300);
    const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
    QVERIFY(saveShot(shot, "about.png"));
    verifyShown(shot, &dialog, { "lblImage", "lblCopyright", "lblVersion", "lbReleaseDate", "lblSLA", "lblURL" });
    // Every text fits in its label.
    for (const char *name : { "lblCopyright", "lblVersion", "lbReleaseDate", "lblSLA", "lblURL" }) {
        auto *text = dialog.findChild<QLabel *>(name);
        const bool wraps = text->wordWrap();
        // A label that wraps cannot run over its width, so it is judged by height alone; any other
        // has to fit its text on the width it has.
        QVERIFY2(wraps || text->sizeHint().width() <= text->width(), name);
        // For wrapped text the height depends on the width: a narrower label needs more lines,
        // which heightForWidth() takes into account.
        const int needed = wraps ? text->heightForWidth(text->width()) : text->sizeHint().height();
        QVERIFY2(needed <= text->height(), name);
    }
}

void TestDialogsWindow::folderProperties()
{
    TestVault *vault = new TestVault("Home");
    VYNItemContainer *tax = vault->addFolder("Docs")->addFolder("Tax");
    for (const char *name : { "2021.pdf", "2022.pdf", "2023.pdf" }) {
        VYNFile *file = tax->newFile();
        file->setName_imp(name);
        file->setSize(512);
    }
    // Has to follow the loop, so that the folder's total takes in all three files: 3 * 512 = 1536
    // bytes.
    tax->recalcSize();
    {
        // The inner scope ends the dialog before destroyTree() frees the folder it was given.
        VynFolderProperty dialog;
        dialog.setWindowTitle("VYN Keepwell - Folder Property");
        dialog.setFolder(tax);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(300);
        const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
        QVERIFY(saveShot(shot, "folder_properties.png"));
        verifyShown(shot, &dialog, { "tabWidget", "lbName", "lbNumItem", "lbTotalSpace", "lbFullPath", "btnClose" });
    }
    destroyTree(vault);
}

void TestDialogsWindow::syncProgressWithAQuestion()
{
    QTemporaryDir tmp;
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(tmp.filePath("vault"), VYNKey::fromHex(QString(256, QLatin1Char('2'))));
    VYNVault *vault = setup.create();
    QVERIFY(putVaultFile(vault, "/Reports/annual report 2023.pdf", "report", testTime(), tmp.path()));
    VYNSyncProgressDialog dialog(nullptr, 2);
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.move(200, 150);
    // No synchronization runs here: the lines and the figure of 60 are fed in by hand to fill the
    // window for the picture.
    for (const char *line : { "Starting...", "Starting synchronization on desk /home/user/Documents to /Reports",
             "Copy /Reports/budget.ods to disk", "Copy /home/user/Documents/notes.txt to vault" })
        dialog.addSyncProgress(line);
    dialog.updateProgress(60);

    ScriptedDialogs script;
    QImage shot;
    QRect both;
    script << ScriptedDialogs::act([&](QDialog *box) {
        shot = shootWithBoxBelow(dialog, box, both);
        QVERIFY(!shot.isNull());
        // The question's own area within the joint shot, to show that the box was painted and not
        // only the window above it.
        const QRect own(box->mapToGlobal(QPoint(0, 0)) - both.topLeft(), box->size());
        QVERIFY(markedPixels(shot.copy(own), QRect(QPoint(0, 0), own.size())) > 200);
        // The button is found by its text, so the order in which the box lists its buttons does
        // not matter.
        for (QAbstractButton *button : qobject_cast<QMessageBox *>(box)->buttons()) {
            if (button->text() == "Don't Delete")
                button->click();
        }
    });
    // Answers the second box, the closing one. Both answers are queued first, as syncRemoveItem()
    // returns only after both boxes are done.
    script << ScriptedDialogs::button(0);
    dialog.syncRemoveItem(vault, 0, { "/Reports/annual report 2023.pdf" }, {});
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "sync_progress.png"));
    // The shot was taken in the script and also holds the question, so the window's part is cut
    // out before its widgets are looked for.
    const QRect area(dialog.mapToGlobal(QPoint(0, 0)) - both.topLeft(), dialog.size());
    verifyShown(shot.copy(area), &dialog, { "label", "plainTextEdit", "progressBar", "btnCancel" });
}

void TestDialogsWindow::syncProgressKeepsAFileBehindALink()
{
    QTemporaryDir tmp;
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(tmp.filePath("vault"), VYNKey::fromHex(QString(256, QLatin1Char('2'))));
    VYNVault *vault = setup.create();
    // The peer's folder "Reports" became a link to a folder of the user's own after the scan.
    const QString peer = tmp.filePath("Documents");
    QVERIFY(writeTestFile(tmp.filePath("private/budget.ods"), "own"));
    QVERIFY(QDir().mkpath(peer));
    // From here on Documents/Reports/budget.ods leads to private/budget.ods, a file outside the
    // synchronized folder.
    QVERIFY(QFile::link(tmp.filePath("private"), peer + "/Reports"));
    VYNSyncProgressDialog dialog(nullptr, 1);
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.move(200, 150);
    dialog.addSyncProgress("Starting...");

    ScriptedDialogs script;
    // The user agrees to the deletion, so what keeps the file is the check of its path and not the
    // answer.
    script << ScriptedDialogs::act([](QDialog *box) {
        for (QAbstractButton *button : qobject_cast<QMessageBox *>(box)->buttons()) {
            if (button->text() == "Delete")
                button->click();
        }
    });
    QImage shot;
    QRect both;
    script << ScriptedDialogs::act([&](QDialog *box) {
        shot = shootWithBoxBelow(dialog, box, both);
        QVERIFY(!shot.isNull());
        // The closing box's Ok closes the window too: its widgets are checked while they show.
        const QRect area(dialog.mapToGlobal(QPoint(0, 0)) - both.topLeft(), dialog.size());
        verifyShown(shot.copy(area), &dialog, { "label", "plainTextEdit", "progressBar", "btnCancel" });
        qobject_cast<QMessageBox *>(box)->buttons().first()->click();
    });
    // The path to delete lies under the peer by name only; the last argument gives the folder that
    // deletions have to stay within.
    dialog.syncRemoveItem(vault, 0, {}, { peer + "/Reports/budget.ods" }, { peer });
    // The file behind the link still has its content.
    QCOMPARE(readTestFile(tmp.filePath("private/budget.ods")), QByteArray("own"));
    // The closing box names what was not deleted.
    QCOMPARE(script.texts().last(),
        "Synchronization finished with errors.\n\nNot done, and tried again by the next synchronization:\nNot deleted "
            + peer + "/Reports/budget.ods: its path passes through a link or leads outside the synchronized folder");
    // The reason has to stand in the window's log as well as in the closing box.
    QVERIFY(dialog.findChild<QPlainTextEdit *>("plainTextEdit")
                ->toPlainText()
                .contains("Not deleted " + peer + "/Reports/budget.ods: its path passes through a link"));
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "sync_progress_link_kept.png"));
}

// A real run of 2,000 small files into a vault, shot when its bar first passes half-way: the
// bar follows the files, as the log of copies does.
void TestDialogsWindow::syncProgressHalfWayThroughARun()
{
    QTemporaryDir tmp;
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(tmp.filePath("vault"), VYNKey::fromHex(QString(256, QLatin1Char('2'))));
    VYNVault *vault = setup.create();
    const QString local = tmp.filePath("Documents");
    // The number is padded to four digits, so 7 gives "note 0007.txt", and each file gets its own
    // time from testTime(i).
    for (int i = 0; i < 2000; ++i)
        QVERIFY(writeTimedFile(local + QStringLiteral("/notes/note %1.txt").arg(i, 4, 10, QLatin1Char('0')),
            QByteArray("a short note"), testTime(i)));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);

    VYNSyncProgressDialog dialog(nullptr, 1);
    // Two sources feed the window: the vault sends the lines of the log, the VYNSync object the
    // figures for the bar.
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    VYNSync sync;
    connect(&sync, &VYNSync::syncProgress, &dialog, &VYNSyncProgressDialog::updateProgress);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.move(200, 150);
    dialog.addSyncProgress("Starting...");
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    QVERIFY(bar);
    QImage shot;
    // Shot at the first figure past half-way, while the run goes on.
    connect(bar, &QProgressBar::valueChanged, &dialog, [&](int value) {
        // The bar may jump over 50, say from 48 to 51, so any value from 50 on will do; once a
        // shot is there, later values are ignored.
        if (shot.isNull() && value >= 50) {
            // Lets the pending repaint happen first; otherwise the picture could still show the
            // bar's previous value.
            QCoreApplication::processEvents();
            shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
        }
    });
    // The run goes to a worker thread, so its signals are queued to the dialog, which lives in
    // this one.
    QFuture<int> run = QtConcurrent::run([&] { return sync.syncFolders(vault); });
    // Waits up to two minutes with the event loop running. Blocking in run.result() instead would
    // hold back the queued signals, and the bar would not move during the run.
    QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), 120000);
    QCOMPARE(run.result(), 0);
    QCoreApplication::processEvents();
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "sync_progress_half_way.png"));
    verifyShown(shot, &dialog, { "label", "plainTextEdit", "progressBar", "btnCancel" });
    // Retried, because the last figure may still be in the queue when the run has ended.
    QTRY_COMPARE(bar->value(), 100);
}

void TestDialogsWindow::restoreWithThreeRevisions()
{
    ReportVault report;
    QVERIFY(report.file);
    for (int i = 1; i <= 3; ++i) {
        // One day apart. The same time goes into the file's name and its time stamp, so the two
        // agree.
        const QDateTime copied = testTime(i * 86400);
        QVERIFY(writeTimedFile(report.storage + VYNArchive::revisionSuffix(copied.toMSecsSinceEpoch()),
            QByteArray(512 + i * 150000, 'r'), copied));
    }
    QPointer<RestoteItemDialog> dialog = report.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(300);
    const QImage shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
    QVERIFY(saveShot(shot, "restore_item.png"));
    // Three rows for three revision files: the storage file itself is not listed.
    QCOMPARE(dialog->findChild<QTreeWidget *>("treeItemList")->topLevelItemCount(), 3);
    verifyShown(shot, dialog, { "lbrestoreItem", "treeItemList", "progressBar", "btnRestore", "btnCancel" });
    // Every cell's text fits its column.
    auto *list = dialog->findChild<QTreeWidget *>("treeItemList");
    // A cell's size hint is the width its text needs; a narrower column would cut the text short.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            QVERIFY(list->sizeHintForIndex(list->model()->index(row, column)).width() <= list->columnWidth(column));
    }
    // All columns together have to fit into the view, so that no sideways scrolling is needed.
    QVERIFY(list->header()->length() <= list->viewport()->width());
    dialog->close();
    // Retried, since the window may be deleted only when the event loop next runs, after close()
    // has returned.
    QTRY_VERIFY(dialog.isNull());
}

// A link planted as the newest revision: the box names it and says why, the storage file stays.
void TestDialogsWindow::restoreRefusesALinkedRevision()
{
    ReportVault report;
    QVERIFY(report.file);
    const QByteArray stored = readTestFile(report.storage);
    const QString secret = report.tmp.filePath("private/secret.txt");
    QVERIFY(writeTestFile(secret, QByteArray(2000, 's')));
    // The suffix takes milliseconds: 86400000 is one day after the epoch.
    QVERIFY(QFile::link(secret, report.storage + VYNArchive::revisionSuffix(86400000)));
    QPointer<RestoteItemDialog> dialog = report.open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->move(200, 150);
    QImage shot;
    ScriptedDialogs script;
    // Queued before the click on Restore, which leads to the box this entry has to answer.
    script << ScriptedDialogs::act([&](QDialog *box) {
        QRect both;
        shot = shootWithBoxBelow(*dialog, box, both);
        qobject_cast<QMessageBox *>(box)->buttons().first()->click();
    });
    dialog->findChild<QPushButton *>("btnRestore")->click();
    // The window closes after a refusal too, once the box is answered.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(script.texts(),
        QStringList {
            "The earlier version annual report 2023.pdf (Revision 0) could not be restored: the revision is a "
            "link, not a file." });
    // Byte for byte as before: the 2000 bytes behind the link did not end up in the storage file.
    QCOMPARE(readTestFile(report.storage), stored);
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "restore_item_link_refused.png"));
}

void TestDialogsWindow::syncStatus()
{
    QTemporaryDir tmp;
    VaultServices::setMountType(VaultServices::MountNone);
    VaultSetup setup(tmp.filePath("vault"), VYNKey::fromHex(QString(256, QLatin1Char('2'))));
    VYNVault *vault = setup.create();
    // Turns plain paths into a scan list keyed by path. Only the path of each entry is set; the
    // rest keeps its defaults.
    const auto list = [](const QStringList &paths) {
        VYNSyncFileList files;
        for (const QString &path : paths) {
            VYNSyncFileInfo info;
            info.path = path;
            files.insert(path, info);
        }
        return files;
    };
    // The result is put in by hand, with one, two and one paths and a last list left empty, so no
    // scan has to run.
    vault->setSyncScanResult(4, list({ "Reports/budget.ods" }), list({ "notes.txt", "Photos/holiday.jpg" }),
        list({ "old draft.txt" }), VYNSyncFileList());
    // Handed to the dialog, but no synchronization is started in this test.
    VYNSync sync;
    VYNSyncStatusDialog dialog(vault, &sync);
    dialog.resize(630, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(300);
    const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
    QVERIFY(saveShot(shot, "sync_status.png"));
    // Four paths in three lists that are not empty give seven rows, three more than there are
    // paths.
    QCOMPARE(dialog.findChild<QListWidget *>("listWidget")->count(), 7);
    verifyShown(shot, &dialog, { "listWidget", "buttonBox" });
}

KW_TEST_MAIN(TestDialogsWindow)
#include "tst_dialogswindow.moc"
