// The change-password dialog and its keypad in real windows on an X server (ctest runs this under
// Xvfb), opened from a logged-on window as the user opens them; each is saved as a PNG in the
// build tree and checked not to be blank.

#include "keypadtyping.h"
#include "screenshots.h"
#include "testmain.h"
#include "vaultlisttestutil.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

using namespace VaultListTest;

namespace {

QImage shoot(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return QImage();
    QTest::qWait(300);
    return window->screen()->grabWindow(window->winId()).toImage();
}

bool saveShot(const QImage &shot, const QString &name)
{
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/") + name;
    qInfo("saved as %s", qPrintable(path));
    return shot.save(path);
}

// Every named widget shows something in the shot of its window.
bool shown(const QImage &shot, const QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        auto *widget = window->findChild<QWidget *>(name);
        if (!widget || !widget->isVisible())
            return false;
        if (markedPixels(shot, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())) <= 10) {
            qWarning("%s is blank", qPrintable(name));
            return false;
        }
    }
    return true;
}

} // namespace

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
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    QImage dialogShot;
    QImage keypadShot;
    bool dialogShown = false;
    bool keypadShown = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lneCurPwd"), firstPassword());
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lnePassword"), QStringLiteral("Abc1"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lneRePassword"), QStringLiteral("Abc2"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("passwordHint"), QStringLiteral("the usual one"));
        dialogShot = shoot(dialog);
        dialogShown = shown(dialogShot, dialog,
            { "label_7", "lneCurPwd", "btnVK1", "lnePassword", "lblPasswordMatch", "passwordHint", "chkUpperLower",
                "chkSpecialCharacter", "buttonBox" });
        QTest::mouseClick(dialog->findChild<QToolButton *>("btnVK2"), Qt::LeftButton);
        dialog->reject();
    });
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *keypad = qobject_cast<Vir_KeyPad_Dialog *>(dialog);
        if (!keypad)
            return;
        typeOnKeypad(keypad, QStringLiteral("Abc"));
        keypadShot = shoot(dialog);
        keypadShown = shown(keypadShot, dialog,
            { "lineEdit", "checkBox", "num_frame", "char_frame", "special_char_frame", "slide_SecureLevel", "buttonBox",
                "btnBackSpace", "btnShift", "brnReset" });
        keypad->accept();
    });
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.pending(), 0);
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
