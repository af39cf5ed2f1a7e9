// The window's two message boxes: parentless, on top, tied to the auto-lock, answered by place or
// standard button, and closed by the lock.

#include "fakedialoghost.h"
#include "hostdialogs.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynmessagebox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <QtTest>

namespace {

// A button's place in this list is its showMessage() result: 0 for OK, 1 for Cancel. The tests
// that click by place depend on this order.
const QStringList okCancel { "OK", "Cancel" };

// Runs the body once the box is up in a real exec().
void whenBoxIsUp(const std::function<void(QMessageBox *)> &body)
{
    // The timer is queued before the box exists and fires once the box's own event loop runs, so
    // this has to be called before showMessage() or askQuestion(), which return only when the box
    // is answered. The lambda holds its own copy of the body, because the caller's temporary is
    // gone by the time the timer fires.
    QTimer::singleShot(0, [body] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // On failure this records the error and returns from the lambda alone, so the body is
        // never handed a null box.
        QVERIFY(box);
        body(box);
    });
}

} // namespace

// Two ways of running a box are mixed here. Most tests queue an answer in ScriptedDialogs and read
// its records afterwards; the ones using whenBoxIsUp() go through a real event loop. Each test has
// its own FakeDialogHost, so its start and stop counts belong to that test.
class TestHostDialogs : public QObject
{
    Q_OBJECT

private slots:
    void showMessageAnswers_data();
    void showMessageAnswers();
    void showMessageBuildsItsBox();
    void showMessageInARealRun();
    void askQuestionAnswers_data();
    void askQuestionAnswers();
    void askQuestionBuildsItsBox();
    void askQuestionInARealRun();
    void boxesShowOverTheWindow_data();
    void boxesShowOverTheWindow();
    void boxesLeaveTheCountdownAsTheyFoundIt_data();
    void boxesLeaveTheCountdownAsTheyFoundIt();
};

void TestHostDialogs::showMessageAnswers_data()
{
    QTest::addColumn<int>("kind"); // 0 button by place, 1 lock, 2 closed
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");

    // For kind 0 the position is the place to click and must come back as the result. Kinds 1 and
    // 2 click nothing, so their position of -1 is not read.
    QTest::newRow("OK") << 0 << 0 << 0;
    QTest::newRow("Cancel") << 0 << 1 << 1;
    // The lock and a plain close both give -1, since 0 already means the first button.
    QTest::newRow("lock") << 1 << -1 << -1;
    QTest::newRow("closed without a button") << 2 << -1 << -1;
}

void TestHostDialogs::showMessageAnswers()
{
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(int, result);

    FakeDialogHost host;
    ScriptedDialogs script;
    if (kind == 0)
        script << ScriptedDialogs::button(position);
    else if (kind == 1)
        script << ScriptedDialogs::act([&host](QDialog *) { host.lock(); });
    else
        script << ScriptedDialogs::closed();
    QCOMPARE(HostDialogs::showMessage(host, QMessageBox::Warning, host.title(), "Text", okCancel), result);
    QVERIFY(!script.records.first().stayedOpen);
    // The countdown ran while the box was up and is left stopped.
    QCOMPARE(host.starts, 1);
    QCOMPARE(host.stops, 1);
    QVERIFY(!host.running);
}

void TestHostDialogs::showMessageBuildsItsBox()
{
    FakeDialogHost host;
    QWidget window;
    // The host does offer a window, so the null parent checked below shows that the box was not
    // given it.
    host.parent = &window;
    ScriptedDialogs script;
    // Stays at -1 if the lambda leaves early at its QVERIFY, so the final comparison with 3 fails
    // too.
    int startsSeen = -1;
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *box = qobject_cast<VYNMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Information);
        // All buttons carry the same role, so a role could not tell them apart; the answer has to
        // come from the place.
        for (QAbstractButton *button : box->buttons())
            QCOMPARE(box->buttonRole(button), QMessageBox::ActionRole);
        QTest::keyClick(box, Qt::Key_A); // press and release restart the countdown
        // Read before the click, so the count is one start for showing the box, one for the key
        // press and one for its release: 3.
        startsSeen = host.starts;
        box->buttons().at(1)->click();
    });
    // Three captions, and a click on place 1 ("B"), which is neither the first nor the last.
    QCOMPARE(HostDialogs::showMessage(host, QMessageBox::Information, "Title", "Some text", { "A", "B", "C" }), 1);
    const ScriptedDialogs::Record &record = script.records.first();
    QCOMPARE(record.className, QStringLiteral("VYNMessageBox"));
    QCOMPARE(record.title, QStringLiteral("Title"));
    QCOMPARE(record.text, QStringLiteral("Some text"));
    QCOMPARE(record.buttons, QStringList({ "A", "B", "C" }));
    QCOMPARE(record.parent, nullptr);
    QCOMPARE(record.flags & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
    // Masking leaves only the bit in question; comparing it with empty flags shows that the hint
    // is absent.
    QCOMPARE(record.flags & Qt::MSWindowsFixedSizeDialogHint, Qt::WindowFlags());
    QCOMPARE(startsSeen, 3);
}

// The real exec(): a click ends it with the button's place, the lock with -1.
void TestHostDialogs::showMessageInARealRun()
{
    FakeDialogHost host;
    whenBoxIsUp([](QMessageBox *box) { box->buttons().at(1)->click(); });
    QCOMPARE(HostDialogs::showMessage(host, QMessageBox::Question, host.title(), "Text", okCancel), 1);
    whenBoxIsUp([&host](QMessageBox *) { host.lock(); });
    QCOMPARE(HostDialogs::showMessage(host, QMessageBox::Question, host.title(), "Text", okCancel), -1);
    QVERIFY(!host.running);
}

void TestHostDialogs::askQuestionAnswers_data()
{
    QTest::addColumn<QString>("answer"); // a button text, or "lock"
    QTest::addColumn<int>("result");

    QTest::newRow("Yes") << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("No") << "No" << int(QMessageBox::No);
    // Here the lock gives 0, which is QMessageBox::NoButton and so can't be mistaken for Yes or
    // No. showMessage() needs -1 instead, as 0 is a valid place there.
    QTest::newRow("lock") << "lock" << 0;
}

void TestHostDialogs::askQuestionAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, result);

    FakeDialogHost host;
    ScriptedDialogs script;
    if (answer == QLatin1String("lock"))
        script << ScriptedDialogs::act([&host](QDialog *) { host.lock(); });
    else
        script << ScriptedDialogs::buttonText(answer);
    QCOMPARE(HostDialogs::askQuestion(host, QMessageBox::Question, host.title(), "Go on?",
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
        result);
    QCOMPARE(host.starts, 1);
    QCOMPARE(host.stops, 1);
}

void TestHostDialogs::askQuestionBuildsItsBox()
{
    FakeDialogHost host;
    ScriptedDialogs script;
    script << ScriptedDialogs::act([](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // The default is the last argument of askQuestion(), here No, not the first button of the
        // set.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(HostDialogs::askQuestion(host, QMessageBox::Warning, "Title", "Go on?",
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No),
        int(QMessageBox::Cancel));
    const ScriptedDialogs::Record &record = script.records.first();
    QCOMPARE(record.className, QStringLiteral("VYNMessageBox"));
    QCOMPARE(record.text, QStringLiteral("Go on?"));
    // Captions are looked for without regard to order, because Qt arranges standard buttons by the
    // platform's convention.
    QVERIFY(record.buttons.contains("Yes"));
    QVERIFY(record.buttons.contains("No"));
    QCOMPARE(record.parent, nullptr);
    QCOMPARE(record.flags & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
}

void TestHostDialogs::askQuestionInARealRun()
{
    FakeDialogHost host;
    whenBoxIsUp([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    QCOMPARE(HostDialogs::askQuestion(host, QMessageBox::Question, host.title(), "Go on?",
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
        int(QMessageBox::Yes));
    whenBoxIsUp([&host](QMessageBox *) { host.lock(); });
    QCOMPARE(HostDialogs::askQuestion(host, QMessageBox::Question, host.title(), "Go on?",
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
        0);
}

void TestHostDialogs::boxesShowOverTheWindow_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("showMessage") << false;
    QTest::newRow("askQuestion") << true;
}

// Parentless as they are, the boxes show centred over the window, wherever it stands.
void TestHostDialogs::boxesShowOverTheWindow()
{
    QFETCH(bool, question);
    QWidget window;
    // The window's centre is near (289, 229) before its frame is counted, so a box centred on the
    // screen would normally miss it.
    window.setGeometry(40, 30, 500, 400);
    window.show();
    // The frame geometry compared below is dependable only once the window system has shown the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FakeDialogHost host;
    host.parent = &window;
    QPoint centre;
    // Set to a non-null value, so that the null check fails if the lambda never ran.
    QWidget *parent = &window;
    whenBoxIsUp([&](QMessageBox *box) {
        // Position and parent are read while the box is up, before reject() ends it.
        centre = box->frameGeometry().center();
        parent = box->parentWidget();
        box->reject();
    });
    if (question)
        HostDialogs::askQuestion(
            host, QMessageBox::Question, host.title(), "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    else
        HostDialogs::showMessage(host, QMessageBox::Warning, host.title(), "Text", okCancel);
    QCOMPARE(parent, nullptr);
    const QPoint offset = centre - window.frameGeometry().center();
    // Allows a few pixels for rounding when halving sizes: an offset of (2, -1) has length 3 and
    // passes, (3, 2) has length 5 and fails. The message prints the offset.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestHostDialogs::boxesLeaveTheCountdownAsTheyFoundIt_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("running");
    for (const bool question : { false, true }) {
        const char *box = question ? "question" : "message";
        QTest::addRow("%s in a command (countdown held)", box) << question << false;
        QTest::addRow("%s the window opened on its own (countdown running)", box) << question << true;
    }
}

// A command restarts the countdown it held when it is done; nobody would restart the countdown
// that ran before a box the window opened on its own, so the answer runs it again.
void TestHostDialogs::boxesLeaveTheCountdownAsTheyFoundIt()
{
    QFETCH(bool, question);
    QFETCH(bool, running);
    FakeDialogHost host;
    // Has to be set before the call, since the box must leave the countdown in the state it finds
    // here.
    host.running = running;
    ScriptedDialogs script;
    script << ScriptedDialogs::button(0);
    if (question)
        HostDialogs::askQuestion(
            host, QMessageBox::Question, host.title(), "Go on?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    else
        HostDialogs::showMessage(host, QMessageBox::Warning, host.title(), "Text", okCancel);
    QCOMPARE(script.records.size(), 1);
    QCOMPARE(host.running, running);
    // Running afresh: started again after the answer.
    QCOMPARE(host.starts, running ? 2 : 1);
}

// The class with Q_OBJECT is declared in this source file, so the moc output is included after it;
// without that its meta-object code would be missing at link time.
KW_TEST_MAIN(TestHostDialogs)
#include "tst_hostdialogs.moc"
