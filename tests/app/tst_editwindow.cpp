/*
 * Drives item commands through their actions in a shown main window and checks both the vault tree
 * and what is drawn. One test copies two files into a sibling folder, deletes one copy and saves a
 * picture of the window. The other is data-driven: each row names an action, a picture file and an
 * expected text, and the test sets up the state that makes the action be refused. Answers to
 * dialogs are queued before an action is triggered, since the dialogs come up while it runs, and
 * the recorded dialogs are compared afterwards.
 */
#include "edittestutil.h"
#include "readonlybind.h"
#include "screenshots.h"
#include "testmain.h"
#include "vaultwritelock.h"
#include "windowshots.h"

#include <QLocale>

#include <unistd.h>

// The item commands in a real X server: two files copied into a sibling folder, one of them
// deleted, the folder saved as a screenshot beside the test.
namespace {

// The fixed size keeps pictures comparable between runs. Returns false if the window is not
// exposed before the wait times out, so callers wrap it in QVERIFY.
bool showWindow(MainWindow *window)
{
    window->resize(1100, 640);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

}

class TestEditWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyThenDelete();
    void refusalBoxes_data();
    void refusalBoxes();
};

void TestEditWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestEditWindow::copyThenDelete()
{
    EditFixture fixture;
    MainWindow *window = fixture.window.get();
    QVERIFY(showWindow(window));

    VYNVault *vault = fixture.addVault(QStringLiteral("Private"));
    VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYNFolder *other = vault->addFolder(QStringLiteral("Other"));
    VYNFile *report = fixture.addFile(docs, QStringLiteral("report.txt"), randomBytes(5000, 1));
    VYNFile *notes = fixture.addFile(docs, QStringLiteral("notes.txt"), "notes");
    EditFixture::show(docs);
    fixture.select({ report, notes });
    fixture.view()->setFocus();
    fixture.action("actionCopyItem")->trigger();

    EditFixture::show(other);
    fixture.view()->selectionModel()->clearSelection();
    fixture.action("actionPasteItem")->trigger();
    QCOMPARE(other->childCount(), 2);

    // The answer has to be queued before the delete is triggered. The single record shows that the
    // delete asked exactly once.
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    fixture.select({ other->findChild(QStringLiteral("notes.txt")) });
    fixture.action("actionDeleteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    // Of the two pasted files one is left, while the source folder still has both: the delete hit
    // the copy, not the original.
    QCOMPARE(other->childCount(), 1);
    QCOMPARE(docs->childCount(), 2);

    EditFixture::show(other);
    // Keeps the event loop running for half a second so that pending updates are handled before
    // the picture is taken.
    QTest::qWait(500);
    const QImage shot = window->grab().toImage();
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/edit_copy_delete.png")));
    QTreeView *tree = fixture.view();
    // The picture covers the whole window, so the tree's corner is mapped into window coordinates;
    // otherwise toolbars and other widgets could reach the pixel count without any items drawn.
    const QRect area(tree->mapTo(window, QPoint(0, 0)), tree->size());
    QVERIFY2(markedPixels(shot, area) > 200, qPrintable(QString::number(markedPixels(shot, area))));
}

void TestEditWindow::refusalBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("text");
    const QString readOnlyText
        = QStringLiteral("The vault Stick is on a read-only drive, so nothing in it can be changed.");
    QTest::newRow("read-only drive") << "actionDeleteItem"
                                     << "edit_readonly_vault.png" << readOnlyText;
    QTest::newRow("Add Files, read-only drive") << "actionAdd_Files"
                                                << "add_files_readonly_vault.png" << readOnlyText;
    // The text names the other copy's host and time, filled in by the case.
    QTest::newRow("Add Files, another copy writes") << "actionAdd_Files"
                                                    << "add_files_written_elsewhere.png"
                                                    << "another copy";
    // The vault's lock file removed while the vault is loaded: nothing more is written here.
    QTest::newRow("Add Files, the lock file removed") << "actionAdd_Files"
                                                      << "add_files_lock_lost.png"
                                                      << "lost";
    QTest::newRow("long name") << "actionRenameItem"
                               << "edit_long_name.png"
                               << "The name is too long. A name can have at most 255 bytes; letters other than "
                                  "plain Latin ones take two to four bytes each.";
}

// The box that refuses a change, as the user sees it: a Delete or Add Files on a write-protected
// drive, a Rename to a name Linux cannot take.
void TestEditWindow::refusalBoxes()
{
    // In two rows the text is only a marker, "another copy" or "lost", which picks the branch
    // below and is then replaced by the full expected message.
    QFETCH(QString, action);
    QFETCH(QString, shot);
    QFETCH(QString, text);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    EditFixture fixture;
    QVERIFY(showWindow(fixture.window.get()));
    VYNVault *vault = fixture.addVault(QStringLiteral("Stick"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("report.txt"), "report");
    // The "another copy" case unloads and loads the vault again, and looks the file up in what was
    // saved here.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    EditFixture::show(vault);
    fixture.select({ file });
    // True for the lock rows too, where no read-only bind is made. Later it decides whether one
    // dialog is expected or two.
    const bool readOnlyDrive = action != QLatin1String("actionRenameItem");
    // Declared at function level so that the bind and the other lock last through the action and
    // the final checks, and go before the fixture, which was made earlier.
    std::unique_ptr<ReadOnlyBind> readOnly;
    VaultWriteLock otherCopy;
    if (text == QLatin1String("another copy")) {
        // The order matters: the vault is unloaded, the second lock taken, and only then is the
        // vault loaded, so it finds the lock held by another writer.
        vault->unload();
        QCOMPARE(otherCopy.take(vault->getVaultDir()), VaultWriteLock::Held);
        QCOMPARE(vault->load(), int(VYNException::NoError));
        file = qobject_cast<VYNFile *>(vault->findItem(QStringLiteral("/report.txt")));
        EditFixture::show(vault);
        fixture.select({ file });
        // Zero-filled, with one byte kept back, so the name ends in a zero even if it is cut off.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        // The time comes from the vault itself, not from the clock, so the text cannot differ by a
        // minute.
        text = QStringLiteral("Another copy of the program (on %1, since %2) is changing the vault Stick. It is open "
                              "here read-only until that copy closes it.")
                   .arg(QString::fromUtf8(host), QLocale().toString(vault->writerSince(), QLocale::ShortFormat));
    } else if (text == QLatin1String("lost")) {
        QVERIFY(QFile::remove(vault->getVaultDir() + QStringLiteral("/") + VaultWriteLock::fileName()));
        text = QStringLiteral("The lock file of the vault Stick, or its folder, was removed or replaced while this "
                              "program changed the vault. Nothing more is written to it here until this program "
                              "holds its lock again; what it saved before is kept. If another copy of the program "
                              "has the vault open now, close the vault in one of them.");
    } else if (readOnlyDrive) {
        readOnly = std::make_unique<ReadOnlyBind>(vault->getVaultDir());
        KW_NEED_READONLY(*readOnly);
    }

    QImage box;
    ScriptedDialogs dialogs;
    // The rename asks for the name first, so its answer goes ahead of the refusal box. The name
    // has only 90 characters, but 86 of them take three bytes in UTF-8: 258 + 4 = 262 bytes, over
    // the limit of 255.
    if (!readOnlyDrive)
        dialogs << ScriptedDialogs::text(QString(86, QChar(0x65e5)) + QStringLiteral(".txt"));
    // The picture is taken before accept, which closes the box.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        box = shootWindow(dialog);
        saveShot(box, shot);
        dialog->accept();
    });
    fixture.action(qPrintable(action))->trigger();
    // A lost lock is also told by the next heartbeat, which may come while the box is open.
    if (shot == QLatin1String("add_files_lock_lost.png")) {
        QVERIFY(!dialogs.records.isEmpty());
        QCOMPARE(dialogs.records.first().text, text);
    } else {
        // A rename leaves two records, the name prompt and then the refusal, so the refusal is the
        // last one in either case.
        QCOMPARE(dialogs.records.size(), readOnlyDrive ? 1 : 2);
        QCOMPARE(dialogs.records.last().text, text);
    }
    QVERIFY2(markedPixels(box, box.rect()) > 300, qPrintable(QString::number(markedPixels(box, box.rect()))));
    // The refused action must leave no trace: no file added or deleted, and the old name kept.
    QCOMPARE(vault->childCount(), 1);
    QCOMPARE(vault->findItem(QStringLiteral("/report.txt"))->getName(), QStringLiteral("report.txt"));
}

KW_TEST_MAIN(TestEditWindow)
#include "tst_editwindow.moc"
