// The vault properties: what they show of a vault, its own password, the upgrade, the peers, the
// versioning settings and the repair run from the dialog.

#include "fakedialoghost.h"
#include "fileutils.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "utils.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynsettings.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"
#include "vynvaultproperty.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <QtTest>

#include <cstdio>

namespace {

// The label must exist under this name: findChild() returns null for an unknown name, and the
// result is used unchecked.
QString labelText(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(name)->text();
}

// Environment variable that hands child() the object name of the button to click, "btnadd" or
// "btnRemove".
const char *childVariable = "KW_VAULT_PROPERTY_CHILD";

QTreeWidget *peers(const QDialog &dialog)
{
    return dialog.findChild<QTreeWidget *>("treeWidget");
}

// One string for each peer, its three columns joined by "|": host, local folder, vault folder. A
// peer of host1 with /first and the vault's root reads "host1|/first|/".
QStringList rows(const QDialog &dialog)
{
    QStringList out;
    for (int i = 0; i < peers(dialog)->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = peers(dialog)->topLevelItem(i);
        out << row->text(0) + "|" + row->text(1) + "|" + row->text(2);
    }
    return out;
}

// Looks for QAbstractButton, so it serves push buttons and tool buttons alike.
// QAbstractButton::click() does nothing on a disabled button, so a test that clicks one sees no
// effect instead of an error.
void click(const QDialog &dialog, const char *name)
{
    dialog.findChild<QAbstractButton *>(name)->click();
}

} // namespace

// Most tests follow one path: sampleVault() stores a small vault and loads it again, the dialog
// gets it through setVault(), ScriptedDialogs is given the answers to the boxes a click opens, and
// its records are then compared. Answers must be queued before the click, since the boxes are
// answered while the click is still being handled.
class TestVynVaultProperty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void showsTheVault_data();
    void showsTheVault();
    void withoutIndexNoCipherIsShown();
    void upgrade_data();
    void upgrade();
    void vaultPasswordFollowsTheOption();
    void setVaultPassword_data();
    void setVaultPassword();
    void setVaultPasswordRefusedToAReader();
    void peersOfAReaderAreLeftAsTheyAre();
    void versionsAreStored();
    void addPeer_data();
    void addPeer();
    void removePeer_data();
    void removePeer();
    void peerLocalFolderShownWhole();
    void synchronizeAsksForThisVault();
    void repairShowsItsProgress();
    void repairWithSkippedFilesWarns();
    void repairFailureWarns_data();
    void repairFailureWarns();
    void missingVaultEndsTheProcess_data();
    void missingVaultEndsTheProcess();
    void child();

private:
    // /a.txt and /d/b.txt stored and saved, loaded again.
    VYNVault *sampleVault(VaultSetup &setup, int format = 3);

    // Holds vaults, settings and sample files. cleanup() empties it, but its path stays the same
    // for the whole run.
    QTemporaryDir tmp;
    // The key the vaults are created with; tests that reopen a vault must pass this same one to
    // open().
    VYNKey key;
    FakeDialogHost host;
};

void TestVynVaultProperty::initTestCase()
{
    QVERIFY(tmp.isValid());
}

// The settings are one shared instance, so they are pointed at a file in the temporary folder and
// the option is set afresh before each test and data row.
void TestVynVaultProperty::init()
{
    VaultServices::reset();
    VaultServices::setMountType(0);
    VYNSettings::instance()->setFileName(tmp.path() + "/config.dat");
    // With this option off the dialog disables its password button, and the clicks in the password
    // tests would do nothing.
    VYNSettings::instance()->setValue("vaultpassword", true);
}

void TestVynVaultProperty::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    // repairFailureWarns() shortens this shared timeout and can return early on a failed check;
    // putting it back here covers that case too.
    VYNItemTryLocker::setDefaultTimeout(20000);
    QDir(tmp.path()).removeRecursively();
    // QTemporaryDir makes its folder once, at construction, so after the removal it has to be made
    // again for the next test.
    QDir().mkpath(tmp.path());
}

// Returns null as soon as a step fails, hence the QVERIFY in the callers. The vault returned is
// setup.vault as it stands after open(), not the one first created: the tests see what was read
// back from disk. After a further open() a caller must take setup.vault again.
VYNVault *TestVynVaultProperty::sampleVault(VaultSetup &setup, int format)
{
    // Format 2 vaults come from their own helper, since setup.create() gives the current format 3.
    VYNVault *vault = format == 2 ? formatTwoVault(setup) : setup.create();
    if (!vault || vault->saveVaultVersion())
        return nullptr;
    const QString a = tmp.path() + "/a.txt";
    const QString b = tmp.path() + "/b.txt";
    // The sizes matter: showsTheVault() adds up 1000 and 2000, and repairWithSkippedFilesWarns()
    // expects the stored form of the second file to be 2512 bytes long.
    writeTestFile(a, randomBytes(1000, 1));
    writeTestFile(b, randomBytes(2000, 2));
    vault->addFile(a)->encrypt(a);
    vault->addFolder("d")->addFile(b)->encrypt(b);
    // The order counts: save, open again, then load. The || stops at the first failure, so load()
    // is not called on a vault that could not be opened.
    if (vault->save() != VYNException::NoError || !setup.open(key) || setup.vault->load() != VYNException::NoError)
        return nullptr;
    return setup.vault;
}

void TestVynVaultProperty::form()
{
    VynVaultProperty dialog(host);
    QCOMPARE(dialog.objectName(), QStringLiteral("VynVaultProperty"));
    // The names are looked up as QObject because layouts are in the list as well as widgets.
    // QVERIFY2 prints the name that is missing.
    for (const char *name : { "gridLayout", "tabWidget", "tab", "gridLayout_2", "horizontalLayout", "lbVaultVersion",
             "btnUpgrade", "lbencryption", "lbNumItem", "lbTotalSpace", "lbFullPhysicalPath", "btnCopyKey", "btnRepair",
             "tab_2", "gridLayout_3", "label", "treeWidget", "btnadd", "btnRemove", "btnSyncNow", "tab_versioning",
             "gridLayout_4", "groupBox_9", "verticalLayout_3", "horizontalLayout_8", "cbEnableVersioning",
             "horizontalLayout_9", "label_6", "sbNumberOfVersions", "label_8", "btnSetVaultVersions", "btnClose" })
        QVERIFY2(dialog.findChild<QObject *>(name), name);
    auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Info"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Synchronization"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Versioning"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!tabs->tabIcon(i).isNull());
    QTreeWidget *tree = peers(dialog);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Host"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Local folder"));
    QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Vault folder"));
    QCOMPARE(tree->columnWidth(2), 100);
    // No vault has been set yet, so versioning is not switched on and the number of versions
    // cannot be edited.
    QVERIFY(!dialog.findChild<QSpinBox *>("sbNumberOfVersions")->isEnabled());
    QCOMPARE(dialog.findChild<QSpinBox *>("sbNumberOfVersions")->maximum(), 99);
    QCOMPARE(dialog.findChild<QPushButton *>("btnCopyKey")->text(), QStringLiteral("Set Vault Password"));
    QVERIFY(!dialog.findChild<QPushButton *>("btnRepair")->icon().isNull());
    QVERIFY(!dialog.findChild<QToolButton *>("btnadd")->icon().isNull());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

// The upgrade is offered for format 2 alone; a vault in format 3 has nothing to be upgraded to.
void TestVynVaultProperty::showsTheVault_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("upgradeShown");
    QTest::newRow("format 3") << 3 << false;
    QTest::newRow("format 2") << 2 << true;
}

void TestVynVaultProperty::showsTheVault()
{
    QFETCH(int, format);
    QFETCH(bool, upgradeShown);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup, format);
    QVERIFY(vault);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    QCOMPARE(labelText(dialog, "lbVaultVersion"), QStringLiteral("Vault version: %1").arg(format));
    QCOMPARE(labelText(dialog, "lbencryption"), QStringLiteral("Type of encryption: AES128"));
    QCOMPARE(labelText(dialog, "lbNumItem"), QStringLiteral("Total number of files: 2"));
    // Stored size, not plain size: each of the two files takes 512 bytes more than its content, so
    // 1000 + 512 + 2000 + 512 = 4024 bytes.
    QCOMPARE(labelText(dialog, "lbTotalSpace"),
        "Total storage space: " + FileUtils::sizeToString(quint64(1000 + 512 + 2000 + 512)));
    QCOMPARE(labelText(dialog, "lbFullPhysicalPath"), "Full Physical Path: " + setup.dir);
    QCOMPARE(dialog.findChild<QLabel *>("lbFullPhysicalPath")->toolTip(), setup.dir);
    // The dialog is not shown in this test, so isVisible() would be false in both rows. isHidden()
    // tells whether the button itself was hidden.
    QCOMPARE(dialog.findChild<QPushButton *>("btnUpgrade")->isHidden(), !upgradeShown);
}

void TestVynVaultProperty::withoutIndexNoCipherIsShown()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    QVERIFY(sampleVault(setup));
    // Removed after sampleVault() has loaded the vault: the item count still comes from memory,
    // while the cipher can no longer be told and its label stays without a value.
    QVERIFY(QFile::remove(setup.dir + "/index.dat"));
    VynVaultProperty dialog(host);
    dialog.setVault(setup.vault);
    QCOMPARE(labelText(dialog, "lbencryption"), QStringLiteral("Type of encryption:"));
    QCOMPARE(labelText(dialog, "lbNumItem"), QStringLiteral("Total number of files: 2"));
}

void TestVynVaultProperty::upgrade_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("loaded") << true;
    // The save refuses an unloaded vault with an index: the upgrade fails and says so.
    QTest::newRow("not loaded") << false;
}

void TestVynVaultProperty::upgrade()
{
    QFETCH(bool, loaded);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup, 2);
    QVERIFY(vault);
    const QStringList tree { "a.txt", "d" };
    if (!loaded) {
        // Opened again without load(): the vault knows its format but not its contents, which is
        // the state in which the save is refused.
        QVERIFY(setup.open(key));
        vault = setup.vault;
    }
    ScriptedDialogs dialogs;
    // The first answer confirms the question. The second closes the failure box, which appears for
    // the unloaded vault alone.
    dialogs << ScriptedDialogs::buttonText("Yes") << ScriptedDialogs::button(0);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    click(dialog, "btnUpgrade");
    QCOMPARE(
        dialogs.records.first().text, QStringLiteral("Do you want to upgrade the vault to the most recent version?"));
    // After a successful upgrade the dialog closes itself by rejecting; after a failed one it
    // stays open.
    QCOMPARE(rejected.count(), loaded ? 1 : 0);
    QCOMPARE(dialogs.records.size(), loaded ? 1 : 2);
    if (!loaded) {
        QCOMPARE(dialogs.records.last().text, QStringLiteral("The vault could not be upgraded."));
        // The failed upgrade must leave the vault object at its old format.
        QCOMPARE(vault->getFormatVersion(), 2);
        return;
    }
    // Opened once more so that the format and the tree are checked as they are on disk, not as the
    // upgraded object remembers them.
    QVERIFY(setup.open(key));
    QCOMPARE(setup.vault->getFormatVersion(), 3);
    QCOMPARE(setup.vault->load(), int(VYNException::NoError));
    // Counts the root's own children, a.txt and the folder d; b.txt lies one level down and is
    // looked up by its path.
    QCOMPARE(setup.vault->childCount(), 2);
    QVERIFY(setup.vault->findItem("/d/b.txt"));
    QVERIFY(setup.vault->findItem("/a.txt"));
}

// The option is read when a dialog is constructed, so each state of it is checked on a new dialog.
void TestVynVaultProperty::vaultPasswordFollowsTheOption()
{
    VYNSettings::instance()->setValue("vaultpassword", false);
    VynVaultProperty off(host);
    QVERIFY(!off.findChild<QPushButton *>("btnCopyKey")->isEnabled());
    VYNSettings::instance()->setValue("vaultpassword", true);
    VynVaultProperty on(host);
    QVERIFY(on.findChild<QPushButton *>("btnCopyKey")->isEnabled());
}

void TestVynVaultProperty::setVaultPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("chainIsAFolder");
    QTest::addColumn<QString>("warning");
    // Blanks count as no password: the user is asked to try again and nothing is stored.
    QTest::newRow("blanks") << "   " << false << "Please try again and enter a password";
    QTest::newRow("a password") << "Pa55word!" << false << "";
    QTest::newRow("key chain not writable") << "Pa55word!" << true << "The vault password could not be set.";
}

// The dialog encrypts the vault's key with the typed password and stores it in the key chain under
// the empty name. The test undoes this by hand: it reads that entry, decrypts it and compares the
// bytes with the vault's key.
void TestVynVaultProperty::setVaultPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, chainIsAFolder);
    QFETCH(QString, warning);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString chainFile = vault->getKeyChainFileName();
    if (chainIsAFolder) {
        // A folder in the place of the key chain file makes writing that file fail.
        QVERIFY(QDir().mkpath(chainFile));
    } else {
        // An earlier entry of the empty name is replaced.
        VYNKeyChain earlier(chainFile);
        QCOMPARE(earlier.setKey(QString(), VYNKey()), int(VYNKeyChain::Done));
    }
    ScriptedDialogs dialogs;
    // The second answer is for the warning box, which the successful row does not open.
    dialogs << ScriptedDialogs::text(typed) << ScriptedDialogs::button(0);
    VynVaultProperty dialog(host);
    // A title of its own lets the test check that both the prompt and the warning take over the
    // dialog's title.
    dialog.setWindowTitle("Props");
    dialog.setVault(vault);
    click(dialog, "btnCopyKey");
    QCOMPARE(dialogs.records.first().text, QStringLiteral("Please enter a new password to encrypt the key:"));
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Props"));
    // The rows with a warning end here: they have stored no password to read back.
    if (!warning.isEmpty()) {
        QCOMPARE(dialogs.records.size(), 2);
        QCOMPARE(dialogs.records.last().text, warning);
        QCOMPARE(dialogs.records.last().title, QStringLiteral("Props"));
        return;
    }
    QCOMPARE(dialogs.records.size(), 1);
    VYNKeyChain chain(chainFile);
    VYNKey wrapped;
    QCOMPARE(chain.getKey(QString(), &wrapped), int(VYNKeyChain::Done));
    // decrypt() works on the key in place, so afterwards wrapped must hold the plain vault key; 0
    // means success.
    QCOMPARE(wrapped.decrypt(VYNKey::fromPassword("Pa55word!", false)), 0);
    QCOMPARE(wrapped.bytes(), vault->getKey().bytes());
}

// Another program writes the vault: this one writes nothing into its folder, its key chain
// included, and says who writes it.
void TestVynVaultProperty::setVaultPasswordRefusedToAReader()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // The vault's own lock file is removed so that a second VaultWriteLock can take the folder. It
    // plays the other program within this process and must stay alive to the end of the test to
    // keep its hold.
    QVERIFY(QFile::remove(vault->getVaultDir() + "/" + VaultWriteLock::fileName()));
    VaultWriteLock other;
    QCOMPARE(other.take(vault->getVaultDir()), VaultWriteLock::Held);
    // The vault has to see itself as a reader before the click; otherwise the refusal checked
    // below would prove nothing.
    QVERIFY(vault->isWrittenElsewhere());
    vault->heartbeat();
    QCOMPARE(vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
    const QString chainFile = vault->getKeyChainFileName();
    // The chain file need not exist at this point. Either way the state must be the same
    // afterwards: still absent, or present with identical bytes.
    const bool existed = QFileInfo::exists(chainFile);
    QByteArray before;
    if (existed) {
        QFile file(chainFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::text("Pa55word!") << ScriptedDialogs::button(0);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    click(dialog, "btnCopyKey");
    // One box, and it is the refusal: the password prompt does not appear, although a password is
    // scripted for it.
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.startsWith("Another copy of the program"),
        qPrintable(dialogs.records.first().text));
    QCOMPARE(QFileInfo::exists(chainFile), existed);
    if (existed) {
        QFile file(chainFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

// Adding or removing a sync peer of a vault another program writes: refused and told, and no
// list of peers is written into its folder by any path.
void TestVynVaultProperty::peersOfAReaderAreLeftAsTheyAre()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // As in the password test above, a second lock takes the place of the vault's own to play
    // another program.
    QVERIFY(QFile::remove(vault->getVaultDir() + "/" + VaultWriteLock::fileName()));
    VaultWriteLock other;
    QCOMPARE(other.take(vault->getVaultDir()), VaultWriteLock::Held);
    QVERIFY(vault->isWrittenElsewhere());
    vault->heartbeat();
    const QString list = vault->getSyncListFileName();
    // No list may exist beforehand, or its presence after the click would not show who wrote it.
    QVERIFY(!QFileInfo::exists(list));
    const QString peer = tmp.path() + "/peer";
    QVERIFY(QDir().mkpath(peer));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ peer }) << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    click(dialog, "btnadd");
    // The refusal comes before the folder chooser, so it is the single box recorded.
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains("read-only"), qPrintable(dialogs.records.first().text));
    QVERIFY(!QFileInfo::exists(list));
    // Called past the dialog as well: the engine itself must refuse a reader with a non-zero
    // result and leave no list behind.
    QVERIFY(VYNSync::addSyncPeer(vault, "host", peer, "/") != 0);
    QVERIFY(!QFileInfo::exists(list));
}

void TestVynVaultProperty::versionsAreStored()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString settingsFile = tmp.path() + "/props-config.dat";
    // Settings of a vault are kept under its name, here "Work". With this value set, the box is
    // checked and the spin box enabled once the vault is set.
    VYNSettings::instance()->setValue("Work/versioning", 1);
    VynVaultProperty dialog(host);
    // A file apart from the shared settings, so that the values read back below can come from this
    // dialog's save alone.
    dialog.setSettingsFileName(settingsFile);
    dialog.setVault(vault);
    auto *box = dialog.findChild<QCheckBox *>("cbEnableVersioning");
    auto *spin = dialog.findChild<QSpinBox *>("sbNumberOfVersions");
    QVERIFY(box->isChecked());
    QVERIFY(spin->isEnabled());
    box->click();
    QVERIFY(!spin->isEnabled());
    // setValue() works on a disabled spin box. The number is stored even with versioning off, so
    // it is there when versioning is switched on again.
    spin->setValue(7);
    click(dialog, "btnSetVaultVersions");

    // A new settings object reads the file, so the values compared are the ones on disk and not
    // those in the shared instance.
    VYNSettings fresh;
    fresh.setFileName(settingsFile);
    QCOMPARE(fresh.read(), int(VYNSettings::Done));
    QCOMPARE(fresh.value("Work/versioning"), QVariant(0));
    QCOMPARE(fresh.value("Work/NumberOfVersions"), QVariant(7));
}

// The number in each row's name is the result of VYNSync::addSyncPeer() that the row provokes. A
// peer that exists already (2) is passed over in silence: no second row and no warning.
void TestVynVaultProperty::addPeer_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("rowAdded");
    QTest::addColumn<QString>("warning");
    QTest::newRow("0 added") << 0 << true << "";
    QTest::newRow("1 list unreadable") << 1 << false << "The synchronization peer could not be added.";
    QTest::newRow("2 peer exists") << 2 << false << "";
    QTest::newRow("3 not written") << 3 << false << "The synchronization peer could not be added.";
    QTest::newRow("4 inside the vault folder")
        << 4 << false
        << "%1 cannot be synchronized with the vault: it is the vault folder %2, lies inside it or holds it.";
}

void TestVynVaultProperty::addPeer()
{
    QFETCH(int, result);
    QFETCH(bool, rowAdded);
    QFETCH(QString, warning);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // For result 4 the folder lies inside the vault's own folder, where synchronizing would feed
    // the vault its own files.
    const QString folder = result == 4 ? vault->getVaultDir() + "/plain" : tmp.path() + "/local";
    QDir().mkpath(folder);
    // The row's text has placeholders because the paths are known only now: %1 is the chosen
    // folder, %2 the vault folder.
    if (result == 4)
        warning = warning.arg(folder, vault->getVaultDir());
    const QString list = vault->getSyncListFileName();
    // Each result above 0 is brought about on disk before the dialog reads the peers: a list that
    // cannot be parsed, or a peer entered beforehand, which is then already among the rows.
    if (result == 1)
        QVERIFY(writeTestFile(list, "not a list"));
    if (result == 2)
        QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), folder, "/"), 0);
    if (result == 3)
        QVERIFY(QDir().mkpath(list + ".tmp"));
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    const QStringList before = rows(dialog);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::button(0);
    click(dialog, "btnadd");
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Please choose a folder to synchronise with:"));
    QVERIFY(dialogs.records.first().isQtFolderChooser());
    const QString row = Utils::getHostName() + "|" + folder + "|/";
    // The rows are compared as a whole: a failed or repeated addition must leave them as they
    // were, and a successful one appends its row at the end.
    QCOMPARE(rows(dialog), rowAdded ? before + QStringList { row } : before);
    // The folder chooser is the first record; a warning, where the row expects one, is the second.
    QCOMPARE(dialogs.records.size(), warning.isEmpty() ? 1 : 2);
    if (!warning.isEmpty())
        QCOMPARE(dialogs.records.last().text, warning);
}

// A peer already gone from the list (2) counts as removed: its row disappears without a warning.
// In the two other failures the row stays, because the peer may still be in the list.
void TestVynVaultProperty::removePeer_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("rowStays");
    QTest::newRow("0 removed") << 0 << false;
    QTest::newRow("1 list unreadable") << 1 << true;
    QTest::newRow("2 peer missing") << 2 << false;
    QTest::newRow("3 not written") << 3 << true;
}

void TestVynVaultProperty::removePeer()
{
    QFETCH(int, result);
    QFETCH(bool, rowStays);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    QCOMPARE(VYNSync::addSyncPeer(vault, "host1", "/first", "/"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, "host2", "/second", "/"), 0);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    QCOMPARE(rows(dialog), (QStringList { "host1|/first|/", "host2|/second|/" }));
    const QString list = vault->getSyncListFileName();
    // The list is changed after setVault(), so the dialog still shows both peers while the file on
    // disk is damaged, lacks the first one or cannot be replaced.
    if (result == 1)
        QVERIFY(writeTestFile(list, "not a list"));
    if (result == 2)
        QCOMPARE(VYNSync::delSyncPeer(vault, "host1", "/first", "/"), 0);
    if (result == 3)
        QVERIFY(QDir().mkpath(list + ".tmp"));
    // Remove works on the current row, here host1.
    peers(dialog)->setCurrentItem(peers(dialog)->topLevelItem(0));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    click(dialog, "btnRemove");
    const QStringList both { "host1|/first|/", "host2|/second|/" };
    // both.mid(1) drops the first string, leaving host2 alone.
    QCOMPARE(rows(dialog), rowStays ? both : QStringList(both.mid(1)));
    QCOMPARE(
        dialogs.texts(), rowStays ? QStringList { "The synchronization peer could not be removed." } : QStringList());
}

// A local folder longer than its column keeps both its start and its last names in view (where
// a changed folder shows), and the whole path in its tooltip.
void TestVynVaultProperty::peerLocalFolderShownWhole()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    const QString folder = "/home/someone/Documents/a rather long folder name that the column cuts/theirs";
    QCOMPARE(VYNSync::addSyncPeer(vault, "host1", folder, "/"), 0);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    QTreeWidget *tree = peers(dialog);
    // The folder takes the room the other columns leave; its middle goes first (the real-window
    // test's picture shows it).
    QCOMPARE(tree->header()->sectionResizeMode(1), QHeaderView::Stretch);
    // The item keeps the full path as its text; shortening is a matter of drawing, so code reading
    // the row still gets the real folder.
    QCOMPARE(tree->topLevelItem(0)->text(1), folder);
    QCOMPARE(tree->topLevelItem(0)->toolTip(1), folder);
}

void TestVynVaultProperty::synchronizeAsksForThisVault()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    QList<QList<VYNVault *>> asked;
    // The signal passes its list by reference, so the lambda stores a copy to compare after the
    // click has returned. Sender and receiver share a thread, so the call is direct and no waiting
    // is needed.
    connect(&dialog, &VynVaultProperty::syncNow, this, [&asked](QList<VYNVault *> &list) { asked << list; });
    click(dialog, "btnSyncNow");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first(), QList<VYNVault *> { vault });
}

void TestVynVaultProperty::repairShowsItsProgress()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // The stored file goes while the index still lists a.txt; the repair has to notice the gap and
    // drop the entry.
    QVERIFY(QFile::remove(qobject_cast<VYNFile *>(vault->findItem("/a.txt"))->getFullPhysicalFileName()));
    ScriptedDialogs dialogs;
    QString log;
    bool buttonsOff = false;
    // The completion box: a look at the progress window behind it.
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        auto *progress = qobject_cast<VYNSyncProgressDialog *>(box->parentWidget());
        if (progress)
            log = progress->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
        // Follows the parents upward: box, progress window, properties dialog. If a link is
        // missing, log stays empty or buttonsOff stays false, and the checks below fail instead of
        // a null pointer being used.
        auto *properties = progress ? qobject_cast<VynVaultProperty *>(progress->parentWidget()) : nullptr;
        buttonsOff = properties && !properties->findChild<QPushButton *>("btnRepair")->isEnabled()
            && !properties->findChild<QPushButton *>("btnClose")->isEnabled();
        // The box has to be closed here, or the click that opened it would not return.
        box->accept();
    });
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    dialog.show();
    QCOMPARE(dialog.findChild<QLabel *>("lbNumItem")->text(), QStringLiteral("Total number of files: 2"));
    click(dialog, "btnRepair");
    QCOMPARE(dialogs.texts(), QStringList { "Repair completed successfully." });
    // The figures are those of the repaired vault.
    QCOMPARE(dialog.findChild<QLabel *>("lbNumItem")->text(), QStringLiteral("Total number of files: 1"));
    QCOMPARE(dialog.findChild<QLabel *>("lbTotalSpace")->text(),
        QStringLiteral("Total storage space: ") + FileUtils::sizeToString(quint64(vault->getPhysicalSize())));
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
    // Log lines give paths with the vault's name in front, so /d/b.txt appears as Work/d/b.txt.
    QVERIFY(lines.contains("Work/d/b.txt"));
    QVERIFY(lines.contains("Removed the entry Work/a.txt: its stored file is missing"));
    QCOMPARE(lines.last(), QStringLiteral("Done"));
    QVERIFY(buttonsOff);
    // The repair and close buttons are off during the run to keep it from being started twice or
    // left midway; here the repair button must be back.
    QVERIFY(dialog.findChild<QPushButton *>("btnRepair")->isEnabled());
    QCOMPARE(dialog.lastRepairResult(), 0);
    QVERIFY(!vault->findItem("/a.txt"));
    QVERIFY(dialog.findChildren<VYNSyncProgressDialog *>().isEmpty());
}

void TestVynVaultProperty::repairWithSkippedFilesWarns()
{
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    QFile stored(qobject_cast<VYNFile *>(vault->findItem("/d/b.txt"))->getFullPhysicalFileName());
    // Cuts the stored file from 2512 bytes (2000 of content plus 512) to 600. It still exists, so
    // the repair meets damaged data rather than a missing file.
    QVERIFY(stored.resize(600));
    ScriptedDialogs dialogs;
    QString log;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        if (auto *progress = qobject_cast<VYNSyncProgressDialog *>(box->parentWidget()))
            log = progress->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
        if (auto *message = qobject_cast<QMessageBox *>(box))
            icon = message->icon();
        box->accept();
    });
    VynVaultProperty dialog(host);
    dialog.setVault(vault);
    // The slot is called directly, and it returns after the box has been accepted.
    dialog.on_btnRepair_clicked();
    // Never called a success: the count, each file skipped and why, as the last line and in the box.
    const QString last = QStringLiteral("The repair is finished, but 1 stored file(s) were skipped: ")
        + QDir::toNativeSeparators(stored.fileName())
        + QStringLiteral(": its stored data is cut short (600 of 2512 bytes)");
    QCOMPARE(dialogs.texts(), QStringList { last });
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(log.split('\n', Qt::SkipEmptyParts).last(), last);
    // A damaged file keeps its entry, unlike a missing one: what is left of it has not been given
    // up.
    QVERIFY(vault->findItem("/d/b.txt"));
}

void TestVynVaultProperty::repairFailureWarns_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("refused") << false;
    QTest::newRow("folder locked elsewhere") << true;
}

void TestVynVaultProperty::repairFailureWarns()
{
    QFETCH(bool, locked);
    VaultSetup setup(tmp.path() + "/vault", key);
    VYNVault *vault = sampleVault(setup);
    QVERIFY(vault);
    // Opened again without load(): its index exists but has not been read, and a repair in that
    // state is refused.
    if (!locked) {
        QVERIFY(setup.open(key));
        vault = setup.vault;
    }
    VynVaultProperty dialog(host);
    dialog.show();
    dialog.setVault(vault);
    // Looked up in the loaded vault alone; in the other row d stays null, and the thread that
    // would use it is not started.
    VYNItemContainer *d = vault->isLoaded() ? vault->findContainerByPath("/d") : nullptr;
    QSemaphore held;
    QSemaphore release;
    QThread *holder = nullptr;
    if (locked) {
        // Shortened so that the repair soon gives up on the lock instead of holding up the test;
        // cleanup() restores the longer value.
        VYNItemTryLocker::setDefaultTimeout(200);
        // A lock held by another thread stands for other work in the folder. Two semaphores keep
        // the order: held tells this thread that the holder has reached its wait, and release
        // keeps the holder, with its lock, there until the click is over.
        holder = startThread([&] {
            VYNItemTryLocker locker(d, true, 2000);
            held.release();
            release.acquire();
        });
        held.acquire();
    }
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    click(dialog, "btnRepair");
    // The holder is released, awaited and deleted before the first check. A failed QCOMPARE
    // returns at once, which would leave the thread blocked on semaphores that are locals of this
    // function.
    if (holder) {
        release.release();
        holder->wait();
        delete holder;
    }
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        locked
            ? VYNException::standardText(VYNException::Locked)
            : QStringLiteral("The vault is not loaded and its index exists: log on to the vault before repairing it."));
    // The failure is kept as a non-zero result, and the dialog is usable again: repair button on,
    // progress window gone.
    QVERIFY(dialog.lastRepairResult() != 0);
    QVERIFY(dialog.findChild<QPushButton *>("btnRepair")->isEnabled());
    QVERIFY(dialog.findChildren<VYNSyncProgressDialog *>().isEmpty());
}

// A peer command reached without a vault is a broken caller: the process ends at once, told as a
// failure to whoever started it.
void TestVynVaultProperty::missingVaultEndsTheProcess_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("function");
    // The second column is the slot the assertion must name, which shows that the check in the
    // clicked command fired and not some other one.
    QTest::newRow("add") << "btnadd"
                         << "on_btnadd_clicked";
    QTest::newRow("remove") << "btnRemove"
                            << "on_btnRemove_clicked";
}

void TestVynVaultProperty::missingVaultEndsTheProcess()
{
    QFETCH(QString, button);
    QFETCH(QString, function);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, button);
    child.setProcessEnvironment(environment);
    // Starts this same program with the single test function child(); the button's name travels in
    // the environment.
    child.start(QCoreApplication::applicationFilePath(), { "child" });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // The line number is matched as \d+, so moving the check within its source does not break the
    // test.
    const QRegularExpression report(QStringLiteral("Assertion failed at \\.\\./shared/vynvaultproperty:\\d+ inside %1 "
                                                   "Condition: aVault")
                                        .arg(function));
    QVERIFY2(report.match(errors).hasMatch(), qPrintable(errors));
    // child() prints this marker after its click, so finding it means the slot returned.
    QVERIFY2(!child.readAllStandardOutput().contains("went on"), "the command went on without its vault");
}

// Run by the test above in a process of its own.
void TestVynVaultProperty::child()
{
    const QByteArray button = qgetenv(childVariable);
    // Without the variable this is an ordinary run of the class, with no button to click.
    if (button.isEmpty())
        QSKIP("run by missingVaultEndsTheProcess");
    // setVault() is left out on purpose: the dialog has no vault when the button is clicked.
    VynVaultProperty dialog(host);
    ScriptedDialogs dialogs;
    // If the command did go on and opened a dialog, this answer closes it, so the child ends with
    // a failure instead of hanging until the parent's wait runs out.
    dialogs << ScriptedDialogs::closed();
    click(dialog, button.constData());
    std::printf("went on\n");
    // Output to a pipe is buffered; the flush hands the marker to the parent whatever happens
    // next.
    std::fflush(stdout);
    QFAIL("the command went on without its vault");
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KW_TEST_MAIN(TestVynVaultProperty)
#include "tst_vynvaultproperty.moc"
