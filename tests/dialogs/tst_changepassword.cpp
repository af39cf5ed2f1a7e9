// The change-password dialog: its form, the new password's rules as the user types, the keypad
// buttons, the hint setting, and the lock that closes the dialog and its keypad.

#include "changepassworddialog.h"
#include "keypadtyping.h"
#include "keytyping.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vir_keypad_dialog.h"
#include "vynsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <QtTest>

#include <memory>

namespace {

// The main window as the dialog sees it: a title and the lock signal.
class Opener : public QWidget
{
    Q_OBJECT

public:
    // rules() expects this title on the warning box, which shows that the dialog takes it from its
    // opener.
    Opener() { setWindowTitle(QStringLiteral("Opener")); }
    void lock() { emit appLocked(); }

signals:
    // Connected by its text signature in lockRejectsDialogAndKeypad(), so a changed name or
    // argument list would fail only at run time, not when compiling.
    void appLocked();
};

// A missing widget, or one of another type, ends the whole program with its name in the message.
// Callers can therefore use the result without checking for null.
template<typename T> T *widget(QObject *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

QPushButton *okButton(ChangePasswordDialog &dialog)
{
    // The button is made by the box as a standard button, so it is asked for by role and not by
    // object name.
    return widget<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Gives the ticks in a fixed order: length, upper and lower case, digits, special characters. The
// "rules" column of rules_data() lists its values in the same order.
QList<bool> ruleBoxes(ChangePasswordDialog &dialog)
{
    QList<bool> shown;
    for (const char *name : { "chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter" })
        shown << widget<QCheckBox>(&dialog, name)->isChecked();
    return shown;
}

} // namespace

// Each test builds its dialog on the stack with the shared opener as parent. Keypads and message
// boxes are modal, so their answers are queued in a ScriptedDialogs before the key press or click
// that opens them.
class TestChangePassword : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void form();
    void rules_data();
    void rules();
    void keypadFillsItsField_data();
    void keypadFillsItsField();
    void cancelledKeypadLeavesTheField();
    void lockRejectsDialogAndKeypad();
    void okAndCancelReportActivity();
    void hintIsWrittenEveryTime();

private:
    // Made anew for each test; assigning the new folder removes the one before, with its settings
    // file.
    std::unique_ptr<QTemporaryDir> tmp;
    // Outlives every dialog: those are locals of the tests and take themselves off its child list
    // when they end, so the opener never deletes one.
    Opener opener;
};

void TestChangePassword::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    // The settings object is shared by the whole program, so it is pointed at a file in the new
    // folder before each test. Otherwise hints written by a test would go to the file of an
    // earlier one.
    VYNSettings::instance()->setFileName(tmp->filePath("config.dat"));
    VYNSettings::instance()->read();
}

void TestChangePassword::form()
{
    ChangePasswordDialog dialog(&opener);
    QCOMPARE(dialog.objectName(), QStringLiteral("ChangePasswordDialog"));
    QCOMPARE(widget<QLabel>(&dialog, "label_7")->text(), QStringLiteral("Change Password"));
    QCOMPARE(widget<QLabel>(&dialog, "lblcurpwd")->text(), QStringLiteral("Enter your current password:"));
    QCOMPARE(widget<QLabel>(&dialog, "lblpwd")->text(), QStringLiteral("Enter your new password:"));
    QCOMPARE(widget<QLabel>(&dialog, "label")->text(), QStringLiteral("Re-enter your new password:"));
    QCOMPARE(widget<QLabel>(&dialog, "label_4")->text(), QStringLiteral("Password Hint: (optional)"));
    QCOMPARE(widget<QLabel>(&dialog, "label_2")->text(), QStringLiteral("Password Strength:"));
    QVERIFY(!widget<QLabel>(&dialog, "lblInfoOptional")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!widget<QLabel>(&dialog, "lblInfoOptional")->toolTip().isEmpty());
    for (const char *name : { "lneCurPwd", "lnePassword", "lneRePassword" })
        QCOMPARE(widget<QLineEdit>(&dialog, name)->echoMode(), QLineEdit::Password);
    QCOMPARE(widget<QLineEdit>(&dialog, "passwordHint")->echoMode(), QLineEdit::Normal);
    // Nothing has been saved in this test's settings file, so the hint starts out empty.
    QCOMPARE(dialog.hint(), QString());
    for (const char *name : { "btnVK1", "btnVK2", "btnVK3" }) {
        auto *button = widget<QToolButton>(&dialog, name);
        QCOMPARE(button->toolTip(), QStringLiteral("Virtual keyboard"));
        QCOMPARE(button->iconSize(), QSize(22, 22));
        QVERIFY(!button->icon().isNull());
    }
    // A single "&" in a check box text marks a shortcut key, so the doubled one is what makes a
    // plain "&" appear on screen. The text() getter returns it still doubled.
    const QStringList ruleTexts { "Use more than 6 characters", "Use upper- and lower case characters",
        "Use numeric and alpha numeric characters", "Use special characters (#, $, !, %, &&, ^, *)" };
    const char *ruleNames[] = { "chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter" };
    for (int i = 0; i < 4; ++i) {
        auto *box = widget<QCheckBox>(&dialog, ruleNames[i]);
        QCOMPARE(box->text(), ruleTexts.at(i));
        // The boxes only show which rules are met; being disabled, they cannot be ticked by the
        // user.
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
    }
    QVERIFY(dialog.styleSheet().contains("#ChangePasswordDialog{\nbackground-color: rgb(255, 255, 255);\n}"));
    QVERIFY(widget<QLabel>(&dialog, "lblPasswordMatch")->styleSheet().contains("color: #ff625a;"));
    QPushButton *ok = okButton(dialog);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // OK starts disabled, since an empty password meets none of the rules.
    QVERIFY(!ok->isEnabled());
    QVERIFY(ok->styleSheet().contains("background:#f0772e;color:#ffffff"));
    QCOMPARE(widget<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->text(),
        QStringLiteral("Cancel"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
    QVERIFY(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// "fieldAfter" is what is left in the new password field, "mismatch" the text of the label under
// the repeat, and "boxes" the message boxes opened along the way. An empty list means that none
// may appear.
void TestChangePassword::rules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<bool>("againFirst");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("mismatch");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<bool>>("rules");

    const QString differ = QStringLiteral("Passwords do not match");
    // Written as the UTF-8 bytes of an accented e, so the test does not depend on the encoding of
    // the source file.
    const QString accented = QString::fromUtf8("\xc3\xa9");
    // Seven characters is the shortest length that passes, as the rule asks for more than 6. The
    // next row drops one letter and fails on length alone.
    QTest::newRow("seven, every rule") << "Abcde1!"
                                       << "Abcde1!" << false << true << "Abcde1!"
                                       << "" << QStringList() << QList<bool> { true, true, true, true };
    QTest::newRow("six is too short") << "Abcd1!"
                                      << "Abcd1!" << false << false << "Abcd1!"
                                      << "" << QStringList() << QList<bool> { false, true, true, true };
    QTest::newRow("no special") << "Abcdefg1"
                                << "Abcdefg1" << false << false << "Abcdefg1"
                                << "" << QStringList() << QList<bool> { true, true, true, false };
    // Only certain signs count as special. The hyphen is not among them, so this row ends just
    // like the one with no sign at all.
    QTest::newRow("hyphen is no special") << "Abcdef1-"
                                          << "Abcdef1-" << false << false << "Abcdef1-"
                                          << "" << QStringList() << QList<bool> { true, true, true, false };
    // The rule boxes judge the first entry only: all four stay ticked here, and it is the mismatch
    // alone that keeps OK disabled.
    QTest::newRow("entries differ") << "Abcde1!"
                                    << "Abcde1?" << false << false << "Abcde1!" << differ << QStringList()
                                    << QList<bool> { true, true, true, true };
    QTest::newRow("entries differ in case") << "Abcde1!"
                                            << "abcde1!" << false << false << "Abcde1!" << differ << QStringList()
                                            << QList<bool> { true, true, true, true };
    // While the password itself is empty no mismatch is shown, though the two fields do differ.
    QTest::newRow("repeat alone") << ""
                                  << "Abcde1!" << true << false << ""
                                  << "" << QStringList() << QList<bool> { false, false, false, false };
    // The repeat is complete before the password's first key, so the two differ at every step but
    // the last. The mismatch text has to be gone again and OK enabled once they match.
    QTest::newRow("repeat first, then the same") << "Abcde1!"
                                                 << "Abcde1!" << true << true << "Abcde1!"
                                                 << "" << QStringList() << QList<bool> { true, true, true, true };
    // The accented letter does more than get refused: a box opens and the whole field is emptied,
    // "Abc" included, which also unticks all four rules.
    QTest::newRow("accented letter") << QStringLiteral("Abc") + accented << "" << false << false << ""
                                     << "" << QStringList { "Please use English characters" }
                                     << QList<bool> { false, false, false, false };
    // In the repeat field the same letter opens no box and just counts as a mismatch.
    QTest::newRow("accented letter in the repeat")
        << "Abcde1!" << QStringLiteral("Abcde1") + accented << false << false << "Abcde1!" << differ << QStringList()
        << QList<bool> { true, true, true, true };
}

void TestChangePassword::rules()
{
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(bool, againFirst);
    QFETCH(bool, okEnabled);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, mismatch);
    QFETCH(QStringList, boxes);
    QFETCH(QList<bool>, rules);

    ScriptedDialogs dialogs;
    // Queued for every row, although only the accented letter in the password field opens a box;
    // elsewhere the answer stays unused.
    dialogs << ScriptedDialogs::button(0);
    ChangePasswordDialog dialog(&opener);
    auto *field = widget<QLineEdit>(&dialog, "lnePassword");
    auto *repeat = widget<QLineEdit>(&dialog, "lneRePassword");
    // The order of typing matters, as the checks run on each key and not just at the end.
    if (againFirst) {
        typeKeys(repeat, again);
        typeKeys(field, password);
    } else {
        typeKeys(field, password);
        typeKeys(repeat, again);
    }
    QCOMPARE(okButton(dialog)->isEnabled(), okEnabled);
    QCOMPARE(field->text(), fieldAfter);
    QCOMPARE(widget<QLabel>(&dialog, "lblPasswordMatch")->text(), mismatch);
    QCOMPARE(dialogs.texts(), boxes);
    QCOMPARE(ruleBoxes(dialog), rules);
    if (!boxes.isEmpty()) {
        // The box carries the opener's title but has the dialog as its parent, so it stays on top
        // of the dialog.
        QCOMPARE(dialogs.records.first().title, QStringLiteral("Opener"));
        QCOMPARE(dialogs.records.first().parent, &dialog);
    }
}

// Pairs each keypad button with its own field, so that a button wired to the wrong field fails its
// row.
void TestChangePassword::keypadFillsItsField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("current") << "btnVK1"
                             << "lneCurPwd";
    QTest::newRow("new") << "btnVK2"
                         << "lnePassword";
    QTest::newRow("repeat") << "btnVK3"
                            << "lneRePassword";
}

void TestChangePassword::keypadFillsItsField()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    ScriptedDialogs dialogs;
    ChangePasswordDialog dialog(&opener);
    // The keypad's title is made from the dialog's current one, giving "Change - Virtual Keyboard"
    // below.
    dialog.setWindowTitle(QStringLiteral("Change"));
    auto *edit = widget<QLineEdit>(&dialog, qPrintable(field));
    // Text already in the field shows whether the keypad's result replaces it or is added to it;
    // replacing is expected.
    edit->setText(QStringLiteral("old"));
    QSignalSpy activity(&dialog, &ChangePasswordDialog::userAction);
    // The keypad is modal and opens inside the mouse click, so its answer has to be waiting
    // beforehand.
    dialogs << keypadAnswer(QStringLiteral("Abcde1!"));
    QTest::mouseClick(widget<QToolButton>(&dialog, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("Abcde1!"));
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Change - Virtual Keyboard"));
    QCOMPARE(dialogs.records.first().parent, &dialog);
    // The keypad's presses count as the dialog's activity.
    QVERIFY(activity.count() > 7);
    // Text arriving from the keypad has to go through the same rule checks as typed text.
    if (field == QLatin1String("lnePassword"))
        QCOMPARE(ruleBoxes(dialog), QList<bool>({ true, true, true, true }));
}

void TestChangePassword::cancelledKeypadLeavesTheField()
{
    ScriptedDialogs dialogs;
    ChangePasswordDialog dialog(&opener);
    QTest::keyClicks(widget<QLineEdit>(&dialog, "lnePassword"), QStringLiteral("Abc"));
    // Types on the keypad before rejecting it, so the test shows that the entry is thrown away and
    // not that there was none.
    dialogs << ScriptedDialogs::act([](QDialog *keypad) {
        typeOnKeypad(qobject_cast<Vir_KeyPad_Dialog *>(keypad), QStringLiteral("xyz"));
        keypad->reject();
    });
    QTest::mouseClick(widget<QToolButton>(&dialog, "btnVK2"), Qt::LeftButton);
    QCOMPARE(widget<QLineEdit>(&dialog, "lnePassword")->text(), QStringLiteral("Abc"));
}

void TestChangePassword::lockRejectsDialogAndKeypad()
{
    // The opener's lock closes the keypad (the dialog ties it) and the dialog (its opener ties it).
    ScriptedDialogs dialogs;
    ChangePasswordDialog dialog(&opener);
    // The test plays the opener's part here: the dialog does not tie itself to the lock, only the
    // keypad it opens.
    connect(&opener, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The lock comes while the keypad is open on top of the dialog. The script closes nothing
    // itself, so the lock alone has to end both.
    dialogs << ScriptedDialogs::act([this](QDialog *) { opener.lock(); });
    QTest::keyClicks(widget<QLineEdit>(&dialog, "lneCurPwd"), QStringLiteral("Abc"));
    QTest::mouseClick(widget<QToolButton>(&dialog, "btnVK1"), Qt::LeftButton);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().result, int(QDialog::Rejected));
    // Tells that the keypad went away through the lock and did not have to be closed afterwards.
    QVERIFY(!dialogs.records.first().stayedOpen);
    QCOMPARE(widget<QLineEdit>(&dialog, "lneCurPwd")->text(), QStringLiteral("Abc"));
    // The dialog under the keypad is rejected too, and just once, although both receive the same
    // signal.
    QCOMPARE(rejected.count(), 1);
}

void TestChangePassword::okAndCancelReportActivity()
{
    ChangePasswordDialog dialog(&opener);
    QSignalSpy activity(&dialog, &ChangePasswordDialog::userAction);
    QTest::keyClicks(widget<QLineEdit>(&dialog, "lnePassword"), QStringLiteral("Abcde1!"));
    QTest::keyClicks(widget<QLineEdit>(&dialog, "lneRePassword"), QStringLiteral("Abcde1!"));
    // The current password breaks the rules for new ones, being only five characters long, and OK
    // works all the same: the rules apply to the new password alone.
    QTest::keyClicks(widget<QLineEdit>(&dialog, "lneCurPwd"), QStringLiteral("Old1!"));
    QTest::keyClicks(widget<QLineEdit>(&dialog, "passwordHint"), QStringLiteral("my hint"));
    QCOMPARE(dialog.currentPassword(), QStringLiteral("Old1!"));
    QCOMPARE(dialog.newPassword(), QStringLiteral("Abcde1!"));
    QCOMPARE(dialog.hint(), QStringLiteral("my hint"));
    // Typing has reported activity of its own, so the count starts from zero for the two buttons.
    activity.clear();
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(activity.count(), 1);
    // Called directly on the dialog that has already been accepted; it reports one more action,
    // which brings the count to 2.
    dialog.reject();
    QCOMPARE(activity.count(), 2);
}

void TestChangePassword::hintIsWrittenEveryTime()
{
    ChangePasswordDialog dialog(&opener);
    dialog.setHint(QStringLiteral("first pet"));
    QCOMPARE(dialog.saveHint(), int(VYNSettings::Done));
    // Clearing the hint has to be saved like any other change, or the old hint would stay in the
    // file.
    dialog.setHint(QString());
    QCOMPARE(dialog.saveHint(), int(VYNSettings::Done));
    // A second settings object reads the file from disk, so the check does not see values that
    // merely sit in the shared object's memory.
    VYNSettings fresh;
    fresh.setFileName(tmp->filePath("config.dat"));
    QCOMPARE(fresh.read(), int(VYNSettings::Done));
    // value() gives an empty string for a missing key as well, so contains() is needed to show
    // that the empty hint was really written.
    QVERIFY(fresh.contains("Settings/passwordhint"));
    QCOMPARE(fresh.value("passwordhint").toString(), QString());
    // Unchanged, it is written again: the file is made anew.
    QFile::remove(tmp->filePath("config.dat"));
    QCOMPARE(dialog.saveHint(), int(VYNSettings::Done));
    // The file can only exist again if saveHint() wrote it, even though the hint had not changed
    // since the last save.
    QVERIFY(QFile::exists(tmp->filePath("config.dat")));
}

KW_TEST_MAIN(TestChangePassword)
#include "tst_changepassword.moc"
