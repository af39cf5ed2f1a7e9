// The sync progress window: its form, the log, the vault count and the repair mode.

#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynsyncprogressdialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QtTest>

namespace {

QString caption(const QDialog &dialog)
{
    return dialog.findChild<QLabel *>("label")->text();
}

QString buttonText(const QDialog &dialog)
{
    return dialog.findChild<QPushButton *>("btnCancel")->text();
}

QString log(const QDialog &dialog)
{
    return dialog.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
}

} // namespace

// The window runs in one of two modes. It starts as a sync, where completions are counted per
// vault, and setRepairMode turns it into a repair with other texts and another cancel signal.
// Several tests queue answers in ScriptedDialogs, because the closing message and the deletion
// question are dialogs of their own.
class TestVynSyncProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void logKeepsLinesInOrder();
    void vaultCountInTitle();
    void repairMode();
    void repairCancel();
    void destructionTellsOnlyASync();
    // A long run is not cut while the user works in its window: presses and keys there, in its
    // log and in its questions count as activity.
    void activityInTheWindowCounts_data();
    void activityInTheWindowCounts();
};

void TestVynSyncProgressDialog::form()
{
    VYNSyncProgressDialog dialog(nullptr, 1);
    QCOMPARE(dialog.objectName(), QStringLiteral("VYNSyncProgressDialog"));
    // The name is passed as the message too, so a failure tells which object is missing. Layouts
    // are QObjects as well and are found in the same way as widgets.
    for (const char *name : { "gridLayout", "label", "plainTextEdit", "progressBar", "horizontalLayout", "btnCancel" })
        QVERIFY2(dialog.findChild<QObject *>(name), name);
    QCOMPARE(dialog.findChild<QLabel *>("label")->font().pointSize(), 10);
    QCOMPARE(dialog.findChild<QPushButton *>("btnCancel")->font().pointSize(), 9);
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 0);
    QCOMPARE(dialog.size(), QSize(600, 300));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("VYN Keepwell\u2122 - Synchronization"));
    QCOMPARE(caption(dialog), QStringLiteral("Synchronization progress:"));
    QCOMPARE(buttonText(dialog), QStringLiteral("Cancel"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.getMode(), int(VYNSyncProgressDialog::SyncMode));
}

void TestVynSyncProgressDialog::logKeepsLinesInOrder()
{
    VYNSyncProgressDialog dialog(nullptr, 1);
    dialog.addSyncProgress("first");
    // A click into the log must not make the next line land there.
    auto *edit = dialog.findChild<QPlainTextEdit *>("plainTextEdit");
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(2);
    edit->setTextCursor(cursor);
    // An empty text is not skipped. It writes a notice followed by a blank line, as the expected
    // log shows.
    dialog.addSyncProgress(QString());
    // A line break inside the text is kept, so one call can add several lines.
    dialog.addSyncProgress("a\nb");
    QCOMPARE(log(dialog), QStringLiteral("first\nNo items is synced\n\na\nb\n"));
    dialog.updateProgress(42);
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 42);
}

void TestVynSyncProgressDialog::vaultCountInTitle()
{
    ScriptedDialogs dialogs;
    // Answers the message box that the last completion opens. It is queued this early because the
    // box appears inside progressComplete, before control returns here.
    dialogs << ScriptedDialogs::button(0);
    VYNSyncProgressDialog dialog(nullptr, 3);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchronizing vault 1 of 3"));
    QCOMPARE(caption(dialog), QStringLiteral("Synchronizing vault 1 of 3"));
    dialog.progressComplete();
    QCOMPARE(caption(dialog), QStringLiteral("Synchronizing vault 2 of 3"));
    dialog.progressComplete();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchronizing vault 3 of 3"));
    // The first two completions only advance the number from 1 to 3. No message may appear until
    // the third.
    QVERIFY(dialogs.records.isEmpty());
    dialog.progressComplete();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text, QStringLiteral("Synchronization completed successfully."));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122"));
    QCOMPARE(dialogs.records.first().parent, &dialog);
    QCOMPARE(buttonText(dialog), QStringLiteral("Close"));
    // The message is over by now: progressComplete changes the button to Close and also hides the
    // window.
    QVERIFY(!dialog.isVisible());
}

void TestVynSyncProgressDialog::repairMode()
{
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    VYNSyncProgressDialog dialog(nullptr, 1);
    // The text serves twice, as the title and, with a colon added, as the caption. It replaces the
    // "vault 1 of n" form that show gives a sync.
    dialog.setRepairMode("Repair Progress");
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Repair Progress"));
    QCOMPARE(caption(dialog), QStringLiteral("Repair Progress:"));
    QCOMPARE(buttonText(dialog), QStringLiteral("Cancel"));
    QVERIFY(dialog.findChild<QProgressBar *>("progressBar")->isHidden());
    QCOMPARE(dialog.getMode(), int(VYNSyncProgressDialog::RepairMode));
    // With a count of 1 the first completion is the last, so the message comes at once.
    dialog.progressComplete();
    QCOMPARE(dialogs.texts(), QStringList { "Repair completed successfully." });
    QVERIFY(!dialog.isVisible());
}

void TestVynSyncProgressDialog::repairCancel()
{
    VYNSyncProgressDialog dialog(nullptr, 1);
    dialog.setRepairMode("Repair Progress");
    dialog.show();
    // Both signals are watched, because a repair must not reach those who listen for a cancelled
    // sync.
    QSignalSpy cancelRepair(&dialog, &VYNSyncProgressDialog::cancelRepair);
    QSignalSpy cancelSync(&dialog, &VYNSyncProgressDialog::on_Cancel);
    dialog.findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(cancelRepair.count(), 1);
    QCOMPARE(cancelSync.count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestVynSyncProgressDialog::destructionTellsOnlyASync()
{
    auto *sync = new VYNSyncProgressDialog(nullptr, 1);
    QSignalSpy syncCancel(sync, &VYNSyncProgressDialog::on_Cancel);
    sync->findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(syncCancel.count(), 1);
    delete sync;
    // Deleting a sync window emits on_Cancel once more, even after the button has already done so.
    // A receiver therefore has to cope with getting it twice. The spy keeps its records after the
    // sender is gone.
    QCOMPARE(syncCancel.count(), 2);

    auto *repair = new VYNSyncProgressDialog(nullptr, 1);
    repair->setRepairMode("Repair Progress");
    // No button is pressed here, so a count above zero could only come from the destructor.
    QSignalSpy repairCancel(repair, &VYNSyncProgressDialog::on_Cancel);
    delete repair;
    QCOMPARE(repairCancel.count(), 0);
}

void TestVynSyncProgressDialog::activityInTheWindowCounts_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a press on the window") << "window";
    QTest::newRow("a press in the log") << "log";
    QTest::newRow("a key in the log") << "log key";
    QTest::newRow("a press on the scroll bar") << "scroll bar";
    QTest::newRow("a key in a deletion question") << "question";
}

void TestVynSyncProgressDialog::activityInTheWindowCounts()
{
    QFETCH(QString, where);
    VYNSyncProgressDialog dialog(nullptr, 1);
    dialog.show();
    auto *logView = dialog.findChild<QPlainTextEdit *>("plainTextEdit");
    // A hundred lines do not fit into a window 300 pixels high, which gives the scroll bar a range
    // to work with.
    for (int i = 0; i < 100; ++i)
        dialog.addSyncProgress(QStringLiteral("line %1").arg(i));
    QSignalSpy activity(&dialog, SIGNAL(userAction()));
    // The signal is named by a string and looked up at run time. A wrong name would leave a spy
    // that records nothing, and this check reports it directly.
    QVERIFY(activity.isValid());
    if (where == QLatin1String("window")) {
        // Close to the corner, in the margin of the layout, so the press lands on the window and
        // not on a widget in it.
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    } else if (where == QLatin1String("log")) {
        // In a scroll area the viewport receives the mouse events, not the text edit around it.
        QTest::mouseClick(logView->viewport(), Qt::LeftButton);
    } else if (where == QLatin1String("log key")) {
        QTest::keyClick(logView->viewport(), Qt::Key_Up);
    } else if (where == QLatin1String("scroll bar")) {
        QTest::mouseClick(logView->verticalScrollBar(), Qt::LeftButton);
    } else if (where == QLatin1String("question")) {
        ScriptedDialogs dialogs;
        // Runs while the question is open. The key goes to the box and not to the progress window,
        // so the activity has to be passed on from there. Tab only moves the focus, and reject
        // then ends the question so that syncRemoveItem can return.
        dialogs << ScriptedDialogs::act([](QDialog *box) {
            QTest::keyClick(box, Qt::Key_Tab);
            box->reject();
        });
        // Holds the vault's files and is declared before the setup, so the directory is removed
        // only after the setup object is gone.
        QTemporaryDir folder;
        VaultServices::setMountType(VaultServices::MountNone);
        VaultSetup setup(folder.path() + QStringLiteral("/V"), VYNKey());
        VYNVault *vault = setup.create();
        QVERIFY(vault);
        dialog.syncRemoveItem(vault, 0, {}, { QStringLiteral("/nowhere/x.txt") }, { QStringLiteral("/nowhere") });
        // Makes sure that the question really came up; without it the key would not have been
        // pressed.
        QCOMPARE(dialogs.records.size(), 1);
    }
    // At least one and not exactly one, since a click consists of a press and a release and more
    // than one of these events may count.
    QVERIFY(activity.count() >= 1);
}

KW_TEST_MAIN(TestVynSyncProgressDialog)
#include "tst_vynsyncprogressdialog.moc"
