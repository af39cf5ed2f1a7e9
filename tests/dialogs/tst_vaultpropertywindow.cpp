// The vault properties dialog, each of its tabs, and the repair's progress window in real windows
// on an X server (ctest runs this under Xvfb). Each is saved as a PNG in the build tree and
// checked not to be blank.

#include "fakedialoghost.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynciphers.h"
#include "vynsettings.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"
#include "vynvaultproperty.h"
#include "windowshots.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Takes the picture from the screen, not from the widget's own painting, so it holds what the X
// server shows. The window must be visible already, and both tests use it for their shots.
QImage grab(QWidget *window)
{
    // qWait keeps handling events for 300 ms, so that pending layout and paint work, after a tab
    // change for instance, reaches the screen before the shot.
    QTest::qWait(300);
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

// The two tests share the temporary folder, the key and the fake host, but each makes its vault in
// a folder of its own, so neither meets the other's files.
class TestVaultPropertyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void propertiesTabs();
    void repairWindow();

private:
    // A vault of format 2 (so the Upgrade button shows) with a few stored files.
    VYNVault *sampleVault(VaultSetup &setup);

    QTemporaryDir tmp;
    VYNKey key;
    FakeDialogHost host;
};

void TestVaultPropertyWindow::initTestCase()
{
    // QSKIP in initTestCase skips the whole class, not just this function.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QVERIFY(tmp.isValid());
}

void TestVaultPropertyWindow::init()
{
    VaultServices::reset();
    VaultServices::setMountType(0);
    VYNSettings::instance()->setFileName(tmp.path() + "/config.dat");
    VYNSettings::instance()->setValue("vaultpassword", true);
}

VYNVault *TestVaultPropertyWindow::sampleVault(VaultSetup &setup)
{
    VYNVault *vault = formatTwoVault(setup);
    // saveVaultVersion returns true when it fails, so a true result ends here with null, which the
    // callers check.
    if (!vault || vault->saveVaultVersion())
        return nullptr;
    VYNFolder *docs = vault->addFolder("Documents");
    // Six files of 4000, 8000 and so on up to 24000 bytes, so the stored sizes differ.
    for (int i = 0; i < 6; ++i) {
        const QString source = tmp.path() + QStringLiteral("/letter %1.txt").arg(i);
        writeTestFile(source, randomBytes(4000 * (i + 1), quint32(i)));
        docs->addFile(source)->encrypt(source);
    }
    // save returns 0 on success.
    return vault->save() == 0 ? vault : nullptr;
}

void TestVaultPropertyWindow::propertiesTabs()
{
    VaultSetup setup(tmp.path() + "/Personal Vault", key, "Personal Vault");
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // The peer is added before the dialog gets the vault, and its long path gives the Sync tab a
    // text that is hard to fit.
    QCOMPARE(VYNSync::addSyncPeer(vault, "workstation",
                 "/home/ann/Documents/Shared with the office/Projects of this year, with a long name/current", "/"),
        0);
    VynVaultProperty dialog(host);
    dialog.setWindowTitle(DialogCommon::windowTitle() + " - Vault Property");
    dialog.setVault(vault);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");

    // No tab is chosen before this shot, so the dialog has to open on the tab that holds these
    // widgets.
    QImage shot = grab(&dialog);
    QVERIFY(saveShot(shot, "vault_properties_info.png"));
    verifyShown(shot, &dialog,
        { "lbVaultVersion", "btnUpgrade", "lbencryption", "lbNumItem", "lbTotalSpace", "lbFullPhysicalPath",
            "btnCopyKey", "btnRepair", "btnClose" });
    // Tabs are chosen by position, 1 for sync and 2 for versioning, so a new tab order in the
    // dialog means new numbers here.
    tabs->setCurrentIndex(1);
    shot = grab(&dialog);
    QVERIFY(saveShot(shot, "vault_properties_sync.png"));
    verifyShown(shot, &dialog, { "label", "treeWidget", "btnadd", "btnRemove", "btnSyncNow" });
    tabs->setCurrentIndex(2);
    shot = grab(&dialog);
    QVERIFY(saveShot(shot, "vault_properties_versioning.png"));
    verifyShown(shot, &dialog,
        { "groupBox_9", "cbEnableVersioning", "label_6", "sbNumberOfVersions", "label_8", "btnSetVaultVersions" });
    // Every button's text fits.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width() + 1, qPrintable(button->objectName()));

    // At the smallest size the dialog takes, every tab shows whole, the Versioning tab too.
    dialog.resize(dialog.minimumSizeHint());
    // The Versioning tab is still current, so its widgets are laid out for the new size when the
    // checks below measure them.
    shot = grab(&dialog);
    QVERIFY(saveShot(shot, "vault_properties_versioning_smallest.png"));
    // A tab bar that is too narrow scrolls, which puts some tab rectangles outside its own;
    // containment shows that none is cut off.
    QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(tabs->tabText(i)));
    // The casts give both pointers one type, without which the braced list would not compile.
    for (QWidget *part : { static_cast<QWidget *>(dialog.findChild<QSpinBox *>("sbNumberOfVersions")),
             static_cast<QWidget *>(dialog.findChild<QPushButton *>("btnSetVaultVersions")) })
        QVERIFY2(part->width() >= part->sizeHint().width() && part->height() >= part->sizeHint().height(),
            qPrintable(part->objectName()));
}

void TestVaultPropertyWindow::repairWindow()
{
    VaultSetup setup(tmp.path() + "/Work Vault", key, "Work Vault");
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // With the index file gone and the vault opened again, the repair has an index to rebuild.
    // From here on the test uses setup.vault, not the earlier pointer.
    QVERIFY(QFile::remove(vault->getIndexFileName()));
    QVERIFY(setup.open(key));
    VynVaultProperty dialog(host);
    dialog.setVault(setup.vault);
    QImage shot;
    ScriptedDialogs dialogs;
    // This step runs while the repair's closing message is open. The message's parent is the
    // progress window, so that window can be photographed only now, before accept closes the
    // message and lets the repair call return.
    dialogs << ScriptedDialogs::act([&shot](QDialog *box) {
        auto *progress = qobject_cast<VYNSyncProgressDialog *>(box->parentWidget());
        QVERIFY(progress);
        shot = grab(progress);
        verifyShown(shot, progress, { "label", "plainTextEdit", "btnCancel" });
        box->accept();
    });
    dialog.on_btnRepair_clicked();
    QCOMPARE(dialogs.texts(), QStringList { "Repair completed successfully." });
    // A null image would mean that the scripted step never got as far as its grab.
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "vault_repair.png"));
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
}

KW_TEST_MAIN(TestVaultPropertyWindow)
#include "tst_vaultpropertywindow.moc"
