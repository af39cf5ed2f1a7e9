// The setup wizard as a real window on an X server (ctest runs this under Xvfb): the location and
// password pages grabbed from the screen into the build tree, each checked not to be blank.

#include "packagefixture.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "updateservers.h"
#include "wizardtestutil.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

using namespace WizardTest;

class TestVYNRegisterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesShow();
    void vaultNotWrittenShowsOverThePasswordPage();
    void damagedVaultShowsOverTheLocationPage_data();
    void damagedVaultShowsOverTheLocationPage();
    void failedCopyShowsOnItsPage();
    void failedCopyStillFinishes();

private:
    void saveShot(VYNRegister &wizard, const QString &name);
};

namespace {

// Shown under the title the main window gives it, once the screen has it.
bool showWizard(VYNRegister &wizard)
{
    wizard.setWindowTitle(QStringLiteral("VYN Keepwell\u2122 - Registration"));
    wizard.show();
    return QTest::qWaitForWindowExposed(&wizard);
}

} // namespace

void TestVYNRegisterWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestVYNRegisterWindow::saveShot(VYNRegister &wizard, const QString &name)
{
    QTest::qWait(200);
    const QImage shot = wizard.screen()->grabWindow(wizard.winId()).toImage();
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + name));
    QCOMPARE(shot.size(), QSize(910, 710));
    // The step list on the gradient and the card with the page's widgets both show something.
    QVERIFY(markedPixels(shot, QRect(20, 155, 190, 300)) > 500);
    QVERIFY(markedPixels(shot, QRect(360, 140, 400, 380)) > 2000);
}

void TestVYNRegisterWindow::pagesShow()
{
    WizardHome home;
    home.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QVERIFY(showWizard(wizard));

    acceptTerms(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::LocationPage));
    saveShot(wizard, QStringLiteral("wizard_location.png"));
    // Without a key to check the downloaded program, the flash-drive choice says what it leaves out.
    QCOMPARE(widget<QLabel>(wizard, "lblFlashNote")->isVisible(), !UpdateServers::hasPackageKey());

    chooseLocation(wizard, true, true);
    typeKeys(widget<QLineEdit>(wizard, "lnePassword"), QStringLiteral("Abcdef1"));
    typeKeys(widget<QLineEdit>(wizard, "lneRePassword"), QStringLiteral("Abc"));
    typeKeys(widget<QLineEdit>(wizard, "PasswordHint"), QStringLiteral("the usual one"));
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    saveShot(wizard, QStringLiteral("wizard_password.png"));
}

// The warning of a vault that cannot be made, over the password page it leaves the user on.
void TestVYNRegisterWindow::vaultNotWrittenShowsOverThePasswordPage()
{
    WizardHome home;
    QVERIFY(writeTestFile(home.localVault(), "a file where the vault folder would be"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QVERIFY(showWizard(wizard));
    QImage shot;
    QRect boxArea;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::qWait(300);
        boxArea = box->frameGeometry();
        shot = wizard.screen()->grabWindow(0).copy(wizard.frameGeometry().united(boxArea)).toImage();
        box->accept();
    });
    runWizard(wizard, true, false, QStringLiteral("Abcdef1!"));

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains(home.localVault()));
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/wizard_vault_not_written.png")));
    // The box lies over the wizard, and its text shows.
    QVERIFY(wizard.frameGeometry().contains(boxArea.center()));
    QVERIFY(markedPixels(shot, boxArea.translated(-wizard.frameGeometry().united(boxArea).topLeft())) > 500);
}

void TestVYNRegisterWindow::damagedVaultShowsOverTheLocationPage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shot");
    QTest::newRow("keychain.dat cut") << "keychain.dat"
                                      << "wizard_damaged_key_file.png";
    QTest::newRow("version.dat cut") << "version.dat"
                                     << "wizard_damaged_version_file.png";
}

// The box that tells an earlier vault's damaged file, whole, over the wizard it leaves going on.
void TestVYNRegisterWindow::damagedVaultShowsOverTheLocationPage()
{
    QFETCH(QString, file);
    QFETCH(QString, shot);
    WizardHome home;
    leaveEarlierVault(home, QStringLiteral("Earlier1!"));
    QVERIFY(QFile::resize(home.localVault() + "/" + file, 10));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QVERIFY(showWizard(wizard));
    QImage image;
    QRect boxArea;
    QRect textArea;
    const auto grab = [&](QDialog *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::qWait(300);
        boxArea = box->frameGeometry();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        textArea = QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        // Every wrapped line of the text fits in its label.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        image = wizard.screen()->grabWindow(0).copy(wizard.frameGeometry().united(boxArea)).toImage();
        box->accept();
    };
    // The password where one is asked for; the box that tells, grabbed from the screen.
    const auto answer = [&](QDialog *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(QStringLiteral("Earlier1!"));
            input->accept();
        } else {
            grab(dialog);
        }
    };
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes")) << ScriptedDialogs::act(answer)
            << ScriptedDialogs::act(answer);
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QVERIFY(!dialogs.records.isEmpty());
    QVERIFY2(dialogs.records.last().text.contains(QStringLiteral("damaged")), qPrintable(dialogs.records.last().text));
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + shot));
    QVERIFY(wizard.frameGeometry().contains(boxArea.center()));
    const QPoint origin = wizard.frameGeometry().united(boxArea).topLeft();
    QVERIFY(markedPixels(image, textArea.translated(-origin)) > 1000);
}

// A copy to the drive that could not be made: the copying page says why, its bar not full.
void TestVYNRegisterWindow::failedCopyShowsOnItsPage()
{
    WizardHome home;
    home.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QVERIFY(showWizard(wizard));
    acceptTerms(wizard);
    chooseLocation(wizard, true, true);
    typePasswords(wizard, QStringLiteral("Abcdef1!"), QStringLiteral("Abcdef1!"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    wizard.downloadFail(QStringLiteral("Failed: The update server could not be reached."));
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    auto *label = widget<QLabel>(wizard, "lbconfig");
    QVERIFY(label->text().startsWith(QStringLiteral("VYN Keepwell could not be copied to the flash drive.")));
    QCOMPARE(widget<QProgressBar>(wizard, "progressBarCopying")->value(), 0);
    saveShot(wizard, QStringLiteral("wizard_copy_failed.png"));
    // The whole text shows: the label is as tall as its wrapped lines need.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
}

// A failed download or a copy that put nothing on the drive: the page says what failed, Back
// tries again, and Next finishes the setup without the program.
void TestVYNRegisterWindow::failedCopyStillFinishes()
{
    WizardHome home;
    home.addStick('b', QStringLiteral("STICK"));
    const QString package = home.home() + QStringLiteral("/download/empty");
    QVERIFY(PackageFixture::make(package, 0));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QVERIFY(showWizard(wizard));
    runWizard(wizard, true, true, QStringLiteral("Abcdef1!"));
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    auto *label = widget<QLabel>(wizard, "lbconfig");

    for (const QString &how : { QStringLiteral("download"), QStringLiteral("copy") }) {
        if (how == QLatin1String("download"))
            wizard.downloadFail(QStringLiteral("Failed: The update server could not be reached."));
        else
            wizard.copyAppFrom(package);
        const QString said = label->text();
        QVERIFY2(
            said.startsWith(QStringLiteral("VYN Keepwell could not be copied to the flash drive.")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Your vault and settings are on the flash drive.")), qPrintable(said));
        QVERIFY(next(wizard)->isEnabled());
        QVERIFY(previous(wizard)->isEnabled());
        QCOMPARE(widget<QProgressBar>(wizard, "progressBarCopying")->value(), 0);
        saveShot(wizard, QStringLiteral("wizard_copy_failed_%1.png").arg(how));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));

        // Back to the password page, whose Next tries again.
        QTest::mouseClick(previous(wizard), Qt::LeftButton);
        QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
        clickNext(wizard);
        QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
        QCOMPARE(label->text(), QStringLiteral("Copying VYN Keepwell to the USB flash drive"));
    }
    wizard.downloadFail(QStringLiteral("Failed: The update server could not be reached."));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QVERIFY(dialogs.records.isEmpty());
}

KW_TEST_MAIN(TestVYNRegisterWindow)
#include "tst_vynregisterwindow.moc"
