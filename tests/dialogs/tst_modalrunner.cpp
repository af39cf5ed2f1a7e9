// The one way every modal dialog runs: exec() by default, a test's answers when it installs a
// runner, and the tie of a run to the host's auto-lock.

#include "dialoghost.h"
#include "fakedialoghost.h"
#include "modalrunner.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vyndialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

// Runs dialogs through ModalRunner::runModal and DialogHostRun::runTiedToAutoLock, first with the
// real exec() and then with queued script answers, and checks the result code and the state left
// behind. A real exec() blocks, so those tests queue a zero timer first, and its lambda acts from
// inside the dialog's own event loop. Scripted tests queue their answers before the call and read
// what was recorded after it. The installed runner is shared by the whole process, so a test that
// replaces it has to put exec() back before it ends. FakeDialogHost counts timer starts and stops
// and sends the lock on demand.
class TestModalRunner : public QObject
{
    Q_OBJECT

private slots:
    void defaultRunIsExec();
    void runnerIsReplacedAndRestored();
    void scriptRecordsTheBuiltDialog();
    void scriptAnswersButtons_data();
    void scriptAnswersButtons();
    void scriptAnswersTextAndPaths();
    void answerThatLeavesTheDialogOpen();
    void tiedRunRestartsTimerAndEndsOnLock();
    void tiedRunUnderScript();
    void plainDialogIsTiedToTheLockOnly();
};

void TestModalRunner::defaultRunIsExec()
{
    QDialog dialog;
    bool wasModal = false;
    // Queued before the blocking call, because nothing after runModal() runs until the dialog
    // ends. The code 7 is neither Rejected (0) nor Accepted (1), so it shows that the result is
    // passed on unchanged.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        dialog.done(7);
    });
    QCOMPARE(ModalRunner::runModal(&dialog), 7);
    QVERIFY(wasModal);
}

void TestModalRunner::runnerIsReplacedAndRestored()
{
    int calls = 0;
    // setRunner() hands back the runner it replaces. An empty one tests false, which proves that
    // no earlier test left a runner behind.
    QVERIFY(!ModalRunner::setRunner([&calls](QDialog *) { return ++calls; }));
    QDialog dialog;
    QCOMPARE(ModalRunner::runModal(&dialog), 1);
    QCOMPARE(ModalRunner::runModal(&dialog), 2);
    // An empty runner brings exec() back. The value returned is the counting lambda, which refers
    // to the local calls and so must not stay installed.
    QVERIFY(ModalRunner::setRunner(ModalRunner::Runner()));
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    QCOMPARE(ModalRunner::runModal(&dialog), int(QDialog::Accepted));
    QCOMPARE(calls, 2);

    {
        // The inner scope matters: the script is the runner only while it lives, and the run after
        // the brace needs exec() again.
        ScriptedDialogs script;
        script << ScriptedDialogs::closed();
        QCOMPARE(ModalRunner::runModal(&dialog), int(QDialog::Rejected));
        QCOMPARE(script.records.size(), 1);
    }
    // Gone with the script: exec() again.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(3); });
    QCOMPARE(ModalRunner::runModal(&dialog), 3);
}

void TestModalRunner::scriptRecordsTheBuiltDialog()
{
    ScriptedDialogs script;
    QWidget parent;
    // NoButton keeps standard buttons out, so the recorded list holds just the two added below, in
    // the order they were added.
    QMessageBox box(QMessageBox::Warning, "Box title", "Box text", QMessageBox::NoButton, &parent);
    box.setObjectName("box");
    box.addButton("First", QMessageBox::ActionRole);
    box.addButton("Second", QMessageBox::ActionRole);
    bool seenVisible = false;
    // The action runs while the dialog is shown, so it can look at live state before it ends the
    // run with its own code.
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        seenVisible = dialog->isVisible();
        dialog->done(5);
    });
    QCOMPARE(ModalRunner::runModal(&box), 5);
    QVERIFY(seenVisible);
    QVERIFY(!box.isVisible());
    QCOMPARE(script.records.size(), 1);
    const ScriptedDialogs::Record &record = script.records.first();
    QCOMPARE(record.className, QStringLiteral("QMessageBox"));
    QCOMPARE(record.objectName, QStringLiteral("box"));
    QCOMPARE(record.title, QStringLiteral("Box title"));
    QCOMPARE(record.text, QStringLiteral("Box text"));
    QCOMPARE(record.buttons, QStringList({ "First", "Second" }));
    QCOMPARE(record.parent, &parent);
    QVERIFY(record.answered);
    QVERIFY(!record.stayedOpen);

    // An empty queue: recorded as unanswered and closed.
    QCOMPARE(ModalRunner::runModal(&box), int(QDialog::Rejected));
    QCOMPARE(script.records.size(), 2);
    QVERIFY(!script.records.last().answered);
    QVERIFY(script.records.last().stayedOpen);
}

void TestModalRunner::scriptAnswersButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clicked");

    // Places count from 0 in the order the buttons are added: 0 is Keep, 1 is Drop.
    QTest::newRow("first by place") << int(ScriptedDialogs::Answer::Button) << 0 << QString() << "Keep";
    QTest::newRow("second by place") << int(ScriptedDialogs::Answer::Button) << 1 << QString() << "Drop";
    // The wanted text " Drop " has to find the button labelled "&Drop", so blanks and the mnemonic
    // mark must not count in the match.
    QTest::newRow("by text, blanks and & ignored") << int(ScriptedDialogs::Answer::ButtonText) << -1 << " Drop "
                                                   << "Drop";
    // Place 5 does not exist among two buttons: nothing is clicked and the run still has to end.
    QTest::newRow("no such place") << int(ScriptedDialogs::Answer::Button) << 5 << QString() << QString();
    QTest::newRow("closed") << int(ScriptedDialogs::Answer::Closed) << -1 << QString() << QString();
}

void TestModalRunner::scriptAnswersButtons()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, clicked);

    ScriptedDialogs script;
    ScriptedDialogs::Answer answer;
    answer.kind = ScriptedDialogs::Answer::Kind(kind);
    answer.position = position;
    answer.text = text;
    script << answer;
    QMessageBox box;
    box.addButton("Keep", QMessageBox::ActionRole);
    box.addButton("&Drop", QMessageBox::ActionRole);
    ModalRunner::runModal(&box);
    // clickedButton() is null when no button ended the box; that becomes an empty string, as the
    // last two rows expect.
    QCOMPARE(box.clickedButton() ? box.clickedButton()->text().remove('&') : QString(), clicked);
    // True for the "no such place" row alone. The "closed" row clicks nothing either, but there
    // closing is the answer itself.
    QCOMPARE(script.records.first().stayedOpen, clicked.isEmpty() && kind != ScriptedDialogs::Answer::Closed);
}

void TestModalRunner::scriptAnswersTextAndPaths()
{
    ScriptedDialogs script;
    QInputDialog input;
    input.setLabelText("Name:");
    script << ScriptedDialogs::text("typed");
    QCOMPARE(ModalRunner::runModal(&input), int(QDialog::Accepted));
    QCOMPARE(input.textValue(), QStringLiteral("typed"));
    QCOMPARE(script.records.first().text, QStringLiteral("Name:"));

    QTemporaryDir tmp;
    QFileDialog files(nullptr, "Pick", tmp.path());
    // Qt's own widget dialog lives in this process, where the script can fill it in.
    files.setOption(QFileDialog::DontUseNativeDialog);
    // one.txt is never created, and AnyFile accepts a name that does not exist yet.
    files.setFileMode(QFileDialog::AnyFile);
    const QStringList chosen { tmp.filePath("one.txt") };
    script << ScriptedDialogs::paths(chosen);
    QCOMPARE(ModalRunner::runModal(&files), int(QDialog::Accepted));
    QCOMPARE(files.selectedFiles(), chosen);
}

void TestModalRunner::answerThatLeavesTheDialogOpen()
{
    ScriptedDialogs script;
    QDialog dialog;
    // An action that does nothing still uses up an answer, so the record says answered and
    // stayedOpen together; an empty queue gives stayedOpen without answered.
    script << ScriptedDialogs::act([](QDialog *) {});
    QCOMPARE(ModalRunner::runModal(&dialog), int(QDialog::Rejected));
    QVERIFY(script.records.first().answered);
    QVERIFY(script.records.first().stayedOpen);
    QVERIFY(!dialog.isVisible());
}

// Without a script: the real exec(), the lock arriving while it runs.
void TestModalRunner::tiedRunRestartsTimerAndEndsOnLock()
{
    FakeDialogHost host;
    VYNDialog dialog;
    auto *field = new QLabel("free area", &dialog);
    int startsSeenInRun = -1;
    QTimer::singleShot(0, &dialog, [&] {
        startsSeenInRun = host.starts;
        QTest::keyClick(&dialog, Qt::Key_A); // press and release
        QTest::mouseClick(field, Qt::LeftButton); // the label leaves the press to the dialog
        QTest::mouseMove(&dialog, QPoint(5, 5));
        // The lock comes from inside the dialog's own loop and has to end it as Rejected.
        host.lock();
    });
    QCOMPARE(DialogHostRun::runTiedToAutoLock(host, &dialog), int(QDialog::Rejected));
    QCOMPARE(startsSeenInRun, 1); // a full interval started before the run
    // One start before the run and three more from the input sent inside it.
    QCOMPARE(host.starts, 4);
    QCOMPARE(host.stops, 0);
    QVERIFY(!dialog.isVisible());

    // A lock after the dialog is gone reaches nothing.
    {
        VYNDialog shortLived;
        // Tied but never run. The dialog dies at the brace, so the later lock must not follow a
        // pointer to it.
        DialogHostRun::tieToAutoLock(host, &shortLived);
    }
    host.lock();
}

void TestModalRunner::tiedRunUnderScript()
{
    FakeDialogHost host;
    ScriptedDialogs script;
    VYNDialog dialog;
    auto *ok = new QPushButton("OK", &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    script << ScriptedDialogs::buttonText("OK");
    QCOMPARE(DialogHostRun::runTiedToAutoLock(host, &dialog), int(QDialog::Accepted));
    // Just the start made before the run; the scripted click on OK adds none.
    QCOMPARE(host.starts, 1);

    script << ScriptedDialogs::act([&](QDialog *) { host.lock(); });
    QCOMPARE(DialogHostRun::runTiedToAutoLock(host, &dialog), int(QDialog::Rejected));
    // The lock itself ended the dialog, so the script had nothing left to close.
    QVERIFY(!script.records.last().stayedOpen);
}

void TestModalRunner::plainDialogIsTiedToTheLockOnly()
{
    FakeDialogHost host;
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        // The same key restarts the timer in a VYNDialog; a plain QDialog leaves the count at the
        // one start made before the run.
        QTest::keyClick(&dialog, Qt::Key_A);
        host.lock();
    });
    QCOMPARE(DialogHostRun::runTiedToAutoLock(host, &dialog), int(QDialog::Rejected));
    QCOMPARE(host.starts, 1);
}

KW_TEST_MAIN(TestModalRunner)
#include "tst_modalrunner.moc"
