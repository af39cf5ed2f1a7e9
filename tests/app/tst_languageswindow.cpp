// The browser, the password change and the setup wizard in German, Japanese and Arabic, in real
// windows on an X server (ctest runs this under Xvfb): each is saved as a PNG in the build tree and
// its labels and buttons are checked to show their whole translated text.

#include "../wizards/wizardtestutil.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "windowshots.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

using namespace VaultListTest;

class TestLanguagesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translatedWindows_data();
    void translatedWindows();
};

namespace {

// Chosen in the logon page's box, as the user chooses it.
void chooseLanguage(MainWindow &window, const QString &code)
{
    window.findChild<QComboBox *>(QStringLiteral("cboLanguage"))
        ->setCurrentIndex(ShellValues::languageCodes().indexOf(code) + 1);
}

}

void TestLanguagesWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLanguagesWindow::translatedWindows_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
    QTest::newRow("Arabic") << QStringLiteral("ar_AR");
}

void TestLanguagesWindow::translatedWindows()
{
    QFETCH(QString, code);
    const QString prefix = QStringLiteral("language_") + code + QLatin1Char('_');
    VaultListHome home;
    QVERIFY(home.ok);
    chooseLanguage(*home.window, code);
    home.window->resize(1000, 640);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));

    // The browser inside a vault: the heading, the status line and the tool bar.
    home.window->showContainer(rootVault(QStringLiteral("V")));
    const QImage browser = shootWindow(home.window.get());
    QVERIFY(saveShot(browser, prefix + QStringLiteral("browser.png")));
    QVERIFY(markedPixels(browser, browser.rect()) > 2000);

    // The password change, opened as the user opens it.
    QImage passwordShot;
    bool passwordShown = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        passwordShot = shootWindow(dialog);
        passwordShown = widgetsShown(passwordShot, dialog,
            { "label_7", "lblcurpwd", "lblpwd", "label", "label_4", "label_2", "chk6Character", "chkUpperLower",
                "chkNumeric", "chkSpecialCharacter", "buttonBox" });
        dialog->reject();
    });
    home.window->on_actionChange_Password_triggered();
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(saveShot(passwordShot, prefix + QStringLiteral("change_password.png")));
    QVERIFY(passwordShown);

    // The setup wizard's licence, location and password pages.
    VYNRegister wizard;
    wizard.show();
    QImage shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_licence.png")));
    QVERIFY(widgetsShown(shot, &wizard, { "checkBox", "pushButtonNext" }));
    WizardTest::acceptTerms(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::LocationPage));
    shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_location.png")));
    QVERIFY(widgetsShown(shot, &wizard, { "chkRegDesktop", "chkRegFlash", "pushButtonNext", "pushButtonPrevious" }));
    WizardTest::chooseLocation(wizard, true, false);
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    shot = shootWindow(&wizard);
    QVERIFY(saveShot(shot, prefix + QStringLiteral("wizard_password.png")));
    wizard.close();

    chooseLanguage(*home.window, QStringLiteral("en_US"));
}

KW_TEST_MAIN(TestLanguagesWindow)
#include "tst_languageswindow.moc"
