// The dialog bases report presses and keys as userAction() and pass every event on; the input
// dialog ties its OK button to the text, the file dialog returns any selection as it stands.

#include "scripteddialogs.h"
#include "testmain.h"
#include "vyndialog.h"
#include "vynfiledialog.h"
#include "vyninputdialog.h"
#include "vynmessagebox.h"

#include <QDialogButtonBox>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <QtTest>

#include <memory>

namespace {

// Checks what four dialog classes have in common, then what the input and file dialogs add. The
// names here are the data rows of the shared tests: makeBase() turns a name into a dialog,
// makeEvent() turns an event type into a matching event, and a QSignalSpy counts the userAction()
// signals that follow. The shared tests hold a plain QDialog pointer, so they reach userAction()
// by its string name, while the later tests use the concrete classes. The file dialog tests work
// on Qt's own widgets inside the dialog, which exist only because the native dialog is turned off.
const QStringList baseNames { "VYNDialog", "VYNMessageBox", "VYNInputDialog", "VYNFileDialog" };

// The dialog has no parent, so the returned pointer is its only owner. An unknown name gives null;
// a new entry in baseNames needs a branch here as well.
std::unique_ptr<QDialog> makeBase(const QString &name)
{
    if (name == QLatin1String("VYNDialog"))
        return std::make_unique<VYNDialog>();
    if (name == QLatin1String("VYNMessageBox")) {
        // Escape needs a button to click.
        return std::make_unique<VYNMessageBox>(QMessageBox::Information, "Title", "Text", QMessageBox::Cancel);
    }
    if (name == QLatin1String("VYNInputDialog"))
        return std::make_unique<VYNInputDialog>(nullptr, "Title", "Label:");
    if (name == QLatin1String("VYNFileDialog"))
        return std::make_unique<VYNFileDialog>(nullptr, "Caption", QDir::tempPath(), QString());
    return nullptr;
}

// Looks the edit up by the object name Qt gives it in its widget-based file dialog. A native
// dialog has no such child, and the result would be null.
QLineEdit *fileNameEdit(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("fileNameEdit");
}

// Qt's handlers cast an event to a class according to its type, so a mouse, key, wheel or focus
// type has to come as the matching subclass. Types that carry no data, such as WindowActivate,
// fall through to a plain QEvent.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    const QPointF at(10, 10);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return std::make_unique<QMouseEvent>(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, "a");
    case QEvent::Wheel:
        // The angle delta is in eighths of a degree: 120 is 15 degrees, one notch of a common
        // wheel.
        return std::make_unique<QWheelEvent>(
            at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    case QEvent::FocusIn:
        return std::make_unique<QFocusEvent>(type, Qt::MouseFocusReason);
    default:
        return std::make_unique<QEvent>(type);
    }
}

} // namespace

// Qt Test calls a slot ending in _data once to build the rows, then runs its partner once for each
// row. The tests share no members: each builds its own dialogs, so they can run alone or in
// another order.
class TestDialogBases : public QObject
{
    Q_OBJECT

private slots:
    void eventKinds_data();
    void eventKinds();
    void escapeStillRejects_data();
    void escapeStillRejects();
    void slotEmitsUserAction_data();
    void slotEmitsUserAction();
    void childrenKeepWhatTheyTake();
    void inputDialogOkFollowsTheText();
    void inputDialogNumbersAreNeverTied_data();
    void inputDialogNumbersAreNeverTied();
    void fileDialogSetUp();
    void fileDialogWithoutSelectionStaysOpen();
    void fileDialogReturnsTheSelectionUnchecked_data();
    void fileDialogReturnsTheSelectionUnchecked();
};

void TestDialogBases::eventKinds_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("actions");

    // The number is how many userAction() signals one event must cause. Mouse presses count but
    // releases do not, while keys count both ways: a click adds 1, a keystroke 2. Moving,
    // scrolling, focus and activation add nothing. Twelve kinds for four bases make 48 rows.
    const QList<QPair<QEvent::Type, int>> kinds {
        { QEvent::MouseButtonPress, 1 },
        { QEvent::MouseButtonDblClick, 1 },
        { QEvent::KeyPress, 1 },
        { QEvent::KeyRelease, 1 },
        { QEvent::EnterWhatsThisMode, 1 },
        { QEvent::NonClientAreaMouseButtonPress, 1 },
        { QEvent::NonClientAreaMouseButtonDblClick, 1 },
        { QEvent::MouseMove, 0 },
        { QEvent::MouseButtonRelease, 0 },
        { QEvent::Wheel, 0 },
        { QEvent::FocusIn, 0 },
        { QEvent::WindowActivate, 0 },
    };
    for (const QString &base : baseNames) {
        for (const auto &kind : kinds) {
            // The type's number keeps row names unique within a base, as in "VYNDialog event 2"
            // for a mouse press.
            const QByteArray row = base.toLatin1() + " event " + QByteArray::number(int(kind.first));
            QTest::newRow(row.constData()) << base << int(kind.first) << kind.second;
        }
    }
}

void TestDialogBases::eventKinds()
{
    QFETCH(QString, base);
    QFETCH(int, type);
    QFETCH(int, actions);

    std::unique_ptr<QDialog> dialog = makeBase(base);
    QVERIFY(dialog);
    // The string form is needed because QDialog itself declares no userAction(); the signal is
    // looked up on the real class at run time.
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    std::unique_ptr<QEvent> event = makeEvent(QEvent::Type(type));
    // sendEvent() delivers before it returns and leaves ownership with the caller, so the count is
    // final on the next line and the unique_ptr may free the event.
    QCoreApplication::sendEvent(dialog.get(), event.get());
    QCOMPARE(spy.count(), actions);
}

void TestDialogBases::escapeStillRejects_data()
{
    QTest::addColumn<QString>("base");
    for (const QString &base : baseNames)
        QTest::newRow(base.toLatin1().constData()) << base;
}

void TestDialogBases::escapeStillRejects()
{
    QFETCH(QString, base);
    std::unique_ptr<QDialog> dialog = makeBase(base);
    QSignalSpy actions(dialog.get(), SIGNAL(userAction()));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // The dialog has to be visible first, or the check that Escape hid it would prove nothing.
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog->isVisible());
    // One for the key press and one for the release, which must still be reported although the
    // press has already closed the dialog.
    QCOMPARE(actions.count(), 2);
}

void TestDialogBases::slotEmitsUserAction_data()
{
    // The same four rows, one for each base.
    escapeStillRejects_data();
}

void TestDialogBases::slotEmitsUserAction()
{
    QFETCH(QString, base);
    std::unique_ptr<QDialog> dialog = makeBase(base);
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    // Fails if the class has no slot of that name. Both sides live in one thread, so the call is
    // direct and the signal is counted at once.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "On_UserAction"));
    QCOMPARE(spy.count(), 1);
}

// A press on a label reaches the dialog; a push button keeps its press and release, a line edit
// its key presses (its releases go on to the dialog), so connected signals add the rest.
void TestDialogBases::childrenKeepWhatTheyTake()
{
    VYNDialog dialog;
    auto *label = new QLabel("text", &dialog);
    auto *button = new QPushButton("button", &dialog);
    auto *edit = new QLineEdit(&dialog);
    // Without a layout all three children would lie on top of each other at the dialog's origin.
    button->move(0, 40);
    edit->move(0, 80);
    dialog.show();
    QSignalSpy spy(&dialog, &VYNDialog::userAction);
    QTest::mouseClick(label, Qt::LeftButton);
    // The label ignores the press, so it goes on to the dialog and counts 1; the release adds
    // nothing.
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::keyClicks(edit, "ab");
    // The edit keeps both presses, the two releases reach the dialog: 1 + 2 = 3.
    QCOMPARE(spy.count(), 3);
    connect(edit, &QLineEdit::textChanged, &dialog, &VYNDialog::On_UserAction);
    connect(button, &QPushButton::released, &dialog, &VYNDialog::On_UserAction);
    QTest::keyClicks(edit, "c");
    // One key now adds two, textChanged and the release that goes on to the dialog: 3 + 2 = 5.
    QCOMPARE(spy.count(), 5);
    QTest::mouseClick(button, Qt::LeftButton);
    // Only the released signal adds here, as the button keeps the mouse events: 5 + 1 = 6.
    QCOMPARE(spy.count(), 6);
}

void TestDialogBases::inputDialogOkFollowsTheText()
{
    VYNInputDialog dialog(nullptr, "Rename", "New name:");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename"));
    QCOMPARE(dialog.labelText(), QStringLiteral("New name:"));
    QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
    QPushButton *ok = dialog.okButton();
    QVERIFY(ok);
    // okButton() has to return the OK button of the dialog's own button box, and already before
    // show().
    QCOMPARE(ok, dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    dialog.show();
    QVERIFY(!ok->isEnabled());
    auto *edit = dialog.findChild<QLineEdit *>();
    QTest::keyClick(edit, Qt::Key_Space);
    // A single space is enough: the text is not trimmed before it is judged.
    QVERIFY(ok->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    // Text set from code has to move the button just as typing does.
    dialog.setTextValue("name");
    QVERIFY(ok->isEnabled());

    // The dialog builds its buttons lazily (here when shown); text given before counts from the start.
    VYNInputDialog named(nullptr, "Rename", "New name:");
    // This text is set before show(), so the button's state must come from the text present when
    // the buttons are made and not only from later changes.
    named.setTextValue("old.txt");
    named.show();
    QVERIFY(named.okButton());
    QVERIFY(named.okButton()->isEnabled());
}

void TestDialogBases::inputDialogNumbersAreNeverTied_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("integer") << int(QInputDialog::IntInput);
    QTest::newRow("floating point") << int(QInputDialog::DoubleInput);
}

void TestDialogBases::inputDialogNumbersAreNeverTied()
{
    QFETCH(int, mode);
    VYNInputDialog dialog(nullptr, "Count", "How many:", QInputDialog::InputMode(mode));
    QCOMPARE(int(dialog.inputMode()), mode);
    dialog.show();
    QVERIFY(dialog.okButton());
    QVERIFY(dialog.okButton()->isEnabled());
    // Empty text would disable OK in text mode; with numbers neither this nor calling the slot by
    // hand may touch the button.
    dialog.setTextValue(QString());
    dialog.On_textChanged(QStringLiteral("x"));
    QVERIFY(dialog.okButton()->isEnabled());
    // disconnect() returns false when there was nothing to disconnect, which shows that the slot
    // was not connected in this mode.
    QVERIFY(!QObject::disconnect(&dialog, &QInputDialog::textValueChanged, &dialog, &VYNInputDialog::On_textChanged));
}

void TestDialogBases::fileDialogSetUp()
{
    QTemporaryDir tmp;
    VYNFileDialog dialog(nullptr, "Add files", tmp.path(), "Text (*.txt)");
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add files"));
    // Both sides are resolved first, since the temporary folder may be reached through a link and
    // then be spelled in two ways.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(tmp.path()).canonicalPath());
    QCOMPARE(dialog.nameFilters(), QStringList({ "Text (*.txt)" }));
    // The list and the detail view are separate widgets with a selection mode each, so both need
    // extended selection for picking several files.
    auto *list = dialog.findChild<QListView *>("listView");
    QVERIFY(list);
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    auto *tree = dialog.findChild<QTreeView *>();
    QVERIFY(tree);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The constructor that takes window flags has to turn the native dialog off too.
    VYNFileDialog plain(nullptr, Qt::Dialog);
    QVERIFY(plain.testOption(QFileDialog::DontUseNativeDialog));
}

void TestDialogBases::fileDialogWithoutSelectionStaysOpen()
{
    QTemporaryDir tmp;
    VYNFileDialog dialog(nullptr, "Add files", tmp.path(), QString());
    QSignalSpy selected(&dialog, &QFileDialog::filesSelected);
    dialog.show();
    // With nothing selected, accept() must neither close the dialog nor announce a selection.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(selected.count(), 0);

    // The same through the scripted runner: an empty answer leaves it open.
    ScriptedDialogs script;
    script << ScriptedDialogs::paths({});
    // The result alone looks like a cancel; stayedOpen tells that the dialog did not close in
    // response to the answer.
    QCOMPARE(ModalRunner::runModal(&dialog), int(QDialog::Rejected));
    QVERIFY(script.records.first().stayedOpen);
}

void TestDialogBases::fileDialogReturnsTheSelectionUnchecked_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("typed");

    QTest::newRow("one missing file") << QStringList { "missing.txt" } << "missing.txt";
    QTest::newRow("an existing file") << QStringList { "present.txt" } << "present.txt";
    // Quoted names separated by a space are how Qt's file name edit takes several files.
    QTest::newRow("two missing files") << QStringList { "gone.txt", "missing.txt" } << "\"gone.txt\" \"missing.txt\"";
}

void TestDialogBases::fileDialogReturnsTheSelectionUnchecked()
{
    QFETCH(QStringList, names);
    QFETCH(QString, typed);

    QTemporaryDir tmp;
    // Only present.txt is created, so the other names in the rows are really missing.
    QFile present(tmp.filePath("present.txt"));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    VYNFileDialog dialog(nullptr, "Add files", tmp.path(), QString());
    QSignalSpy selected(&dialog, &QFileDialog::filesSelected);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    fileNameEdit(dialog)->setText(typed);
    dialog.accept();
    QStringList expected;
    // Built from the dialog's own directory and not from tmp.path(), so that both sides spell the
    // folder alike.
    for (const QString &name : names)
        expected << QDir(dialog.directory()).filePath(name);
    // A plain QFileDialog in ExistingFiles mode would warn about a missing file and stay open;
    // this one has to finish at once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(selected.count(), 1);
    // The first emission, and in it the first argument: the list of paths.
    QCOMPARE(selected.first().first().toStringList(), expected);
    QCOMPARE(dialog.selectedFiles(), expected);
}

KW_TEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"
