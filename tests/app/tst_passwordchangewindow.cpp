// The change-password dialog and its keypad in real windows on an X server (ctest runs this under
// Xvfb), opened from a logged-on window as the user opens them; each is saved as a PNG in the
// build tree and checked not to be blank.

#include "keypadtyping.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "windowshots.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QToolButton>

using namespace VaultListTest;

// Two scripted answers drive the dialogs: the first fills in the change-password dialog,
// photographs it and opens the keypad from it, the second types on the keypad, photographs it and
// accepts it. The images and flags are kept in locals of the test and judged after both dialogs
// have closed. The change itself is cancelled, so the vault list has to open under the first
// password still.
class TestPasswordChangeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogAndKeypad();
};

void TestPasswordChangeWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestPasswordChangeWindow::dialogAndKeypad()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->show();
    // Without an exposed window the dialogs would open over something the X server has not drawn
    // yet.
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    QImage dialogShot;
    QImage keypadShot;
    bool dialogShown = false;
    bool keypadShown = false;
    ScriptedDialogs dialogs;
    // The answers are queued before the action is triggered, because the dialogs run inside that
    // call.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lneCurPwd"), firstPassword());
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lnePassword"), QStringLiteral("Abc1"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lneRePassword"), QStringLiteral("Abc2"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("passwordHint"), QStringLiteral("the usual one"));
        // Taken before the keypad opens, so that it cannot cover the dialog.
        dialogShot = shootWindow(dialog);
        dialogShown = widgetsShown(dialogShot, dialog,
            { "label_7", "lneCurPwd", "btnVK1", "lnePassword", "lblPasswordMatch", "passwordHint", "chkUpperLower",
                "chkSpecialCharacter", "buttonBox" });
        QTest::mouseClick(dialog->findChild<QToolButton *>("btnVK2"), Qt::LeftButton);
        dialog->reject();
    });
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *keypad = qobject_cast<Vir_KeyPad_Dialog *>(dialog);
        // Any other dialog leaves keypadShown false, which fails the test below.
        if (!keypad)
            return;
        typeOnKeypad(keypad, QStringLiteral("Abc"));
        keypadShot = shootWindow(dialog);
        keypadShown = widgetsShown(keypadShot, dialog,
            { "lineEdit", "checkBox", "num_frame", "char_frame", "special_char_frame", "slide_SecureLevel", "buttonBox",
                "btnBackSpace", "btnShift", "brnReset" });
        keypad->accept();
    });
    // Returns once the dialog is rejected; nothing pending means that the keypad opened as well.
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.pending(), 0);
    // The images are saved before the widget checks, so a failed check leaves them to look at.
    QVERIFY(saveShot(dialogShot, "change_password.png"));
    QVERIFY(saveShot(keypadShot, "keypad.png"));
    QVERIFY(dialogShown);
    QVERIFY(keypadShown);
    QVERIFY(markedPixels(dialogShot, dialogShot.rect()) > 500);
    QVERIFY(markedPixels(keypadShot, keypadShot.rect()) > 500);
    QCOMPARE(listCheck(firstPassword()), 0);
}

KW_TEST_MAIN(TestPasswordChangeWindow)
#include "tst_passwordchangewindow.moc"
