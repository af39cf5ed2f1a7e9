// The new-device wizard over fake drives, wired to a stand-in for the main window's download:
// the drive list, refused drives, cancelling, and the set-up of a drive with what a failure
// leaves behind.

#include "filesizelimit.h"
#include "newdevicewizard.h"
#include "packagefixture.h"
#include "testmain.h"
#include "testutil.h"
#include "wizardtestutil.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

using WizardTest::chainKey;
using WizardTest::listFile;
using WizardTest::readList;
using WizardTest::rootNames;

namespace {

// The one master password of these tests. freshHome derives the master key from it, and setUp
// derives the key again to open the lists the wizard wrote.
const QString password = QStringLiteral("Secret1!x");

// Looks a widget up by object name and type, at any depth below the parent. A miss ends the whole
// run through qFatal with the name printed, so callers use the result without a null check.
template<typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

QTreeWidget *drives(NewDeviceWizard &wizard)
{
    return child<QTreeWidget>(wizard, "treeWidget");
}

// Sends a real press and release to the button, so a disabled button stays without effect, as it
// would for a user.
void click(NewDeviceWizard &wizard, const char *button)
{
    QTest::mouseClick(child<QPushButton>(wizard, button), Qt::LeftButton);
}

QString warning(NewDeviceWizard &wizard)
{
    return child<QLabel>(wizard, "lbWarning")->text();
}

// The main window's side of the download, as the wizard sees it: its three signals and the two
// slots the wizard calls, which record what happened in order.
class FakeDownloader : public QObject
{
    Q_OBJECT

public:
    // Everything lives in one thread, so these connections are direct: a slot has already run when
    // the emitting call returns. That is why the tests can read events straight after a click,
    // without waiting.
    explicit FakeDownloader(NewDeviceWizard &wizard)
    {
        connect(&wizard, &NewDeviceWizard::vynDownload, this, &FakeDownloader::downloadAndInstallUpdate);
        connect(&wizard, &NewDeviceWizard::copyFileCancel, this, &FakeDownloader::cancelDownload);
        connect(this, &FakeDownloader::updateDownloadProgress, &wizard, &NewDeviceWizard::updateDownLoadProgress);
        connect(this, &FakeDownloader::copyAppToFlash, &wizard, &NewDeviceWizard::copyAppToFlash);
        connect(this, &FakeDownloader::downloadFail, &wizard, &NewDeviceWizard::downloadFail);
        // Goes into the same list as the download and cancel events, so their order against the
        // end of the dialog can be compared. Rejected is 0 and Accepted is 1, which gives
        // "finished 0" or "finished 1".
        connect(&wizard, &QDialog::finished, this,
            [this](int result) { events << QStringLiteral("finished %1").arg(result); });
    }

    QStringList events;
    // One entry per request, so comparing the whole list also catches a second download.
    QList<QUrl> links;

signals:
    void updateDownloadProgress(qint64 received, qint64 total);
    void copyAppToFlash();
    void downloadFail(QString reason);

public slots:
    void downloadAndInstallUpdate(QUrl link)
    {
        links << link;
        events << QStringLiteral("download");
    }
    void cancelDownload() { events << QStringLiteral("cancel"); }
};

// Marks each text that passes through translation: "Close" becomes "Neu: Close". An empty or null
// source gives a null string, which Qt takes as no translation found.
class GermanTitles : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call itself empty, and
    // installTranslator then returns false without announcing a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? QStringLiteral("Neu: ") + QString::fromUtf8(source) : QString();
    }
};

} // namespace

// Each test starts with freshHome, adds its fake drives and only then constructs the wizard, which
// must already list them. Next on the drive page leads to the download page and a recorded
// request. No test downloads anything: progress and failure are emitted by the FakeDownloader, and
// a package is handed straight to copyAppFrom, which has finished its work when it returns. The
// checks then read the page, the drive's files, the program's vault list and the order of events.
class TestNewDeviceWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each data row too, also when a failed check has left the test early,
    // so no home lasts into the next row.
    void cleanup();

    void driveList_data();
    void driveList();
    void stickRow();
    void refusedDrive_data();
    void refusedDrive();
    void cancelOnDownloadPage_data();
    void cancelOnDownloadPage();
    void downloadFailText();
    void progressOnlyWhileDownloading();
    void titleInGerman();
    void setUp_data();
    void setUp();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void refusedFileEndsRunBeforeVault();
    void lockDuringTheCopyMakesNoVault();

private:
    // The settings folder and the master key must be set before the save, which takes its file
    // name and key from VaultServices. A test thus starts with a vault list already on disk. Call
    // it before constructing a wizard.
    WizardHome &freshHome()
    {
        home = std::make_unique<WizardHome>();
        VaultServices::setSettingsFolder(home->localSettings());
        VaultServices::setMasterKey(VYNKey::fromPassword(password, false));
        VYNFileSystem::instance()->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey());
        return *home;
    }
    // The wizard on its download page for the drive "STICK".
    void chooseStick(NewDeviceWizard &wizard)
    {
        // Next acts on the current row, and the wizard preselects one, so a single drive needs no
        // click in the list. A failing check returns from this helper only; the test that called
        // it carries on with the failure recorded.
        QCOMPARE(drives(wizard)->topLevelItemCount(), 1);
        click(wizard, "btnUSBSelectionNext");
        QCOMPARE(wizard.page(), int(NewDeviceWizard::DownloadPage));
    }
    // Only names the place. A test fills it with PackageFixture::make, or creates a bare folder
    // there when the programs are to be missing.
    QString package() const { return home->home() + QStringLiteral("/download/varoVazivad"); }

    std::unique_ptr<WizardHome> home;
};

// Runs once, before the first test. Qt builds its default settings and standard paths from these
// two names, so they are set before any wizard exists.
void TestNewDeviceWizard::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestNewDeviceWizard::cleanup()
{
    home.reset();
}

void TestNewDeviceWizard::driveList_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
}

void TestNewDeviceWizard::driveList()
{
    QFETCH(int, count);
    WizardHome &h = freshHome();
    // Three rows give STICK0, STICK1 and STICK2 on the letters b, c and d.
    for (int i = 0; i < count; ++i)
        h.addStick(char('b' + i), QStringLiteral("STICK%1").arg(i));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    QTreeWidget *list = drives(wizard);
    QCOMPARE(list->topLevelItemCount(), count);
    auto *next = child<QPushButton>(wizard, "btnUSBSelectionNext");
    if (count == 0) {
        QVERIFY(!list->currentItem());
        QVERIFY(!next->isEnabled());
        wizard.show();
        // With no drive to choose, Return in the list must not get past the disabled Next button.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(wizard.page(), int(NewDeviceWizard::DrivePage));
    } else {
        // The last drive is preselected: with three drives that is row 2.
        QCOMPARE(list->currentItem(), list->topLevelItem(count - 1));
        QVERIFY(next->isEnabled());
    }
    // Listing drives must not start a download; that waits for Next.
    QCOMPARE(downloader.events, QStringList());
}

void TestNewDeviceWizard::stickRow()
{
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    QTreeWidgetItem *row = drives(wizard)->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("STICK"));
    QCOMPARE(row->text(1), QStringLiteral("SERIAL-STICK"));
    quint64 total = 0;
    // The size depends on the disk the test runs on, so the expected text is worked out with the
    // program's own helpers instead of being fixed.
    QCOMPARE(Utils::getTotalDisk(stick, total), Utils::DiskKnown);
    QCOMPARE(row->text(2), FileUtils::sizeToString(total));
    // The row carries the drive's root path as hidden data in column 0, apart from the label and
    // serial number it shows.
    QCOMPARE(row->data(0, Qt::UserRole).toString(), stick);
    chooseStick(wizard);
    // The request goes out as the download page is entered, exactly once and with the registered
    // address.
    QCOMPARE(downloader.links, QList<QUrl>({ VYNRegister::applicationDownloadUrl() }));
}

// Each row plants a single file, so each of the four must be enough by itself to have the drive
// refused.
void TestNewDeviceWizard::refusedDrive_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("config.dat") << "VYNKeepwell Settings/config.dat";
    QTest::newRow("version.dat") << "VYNKeepwell Vault/version.dat";
    QTest::newRow("index.dat") << "VYNKeepwell Vault/index.dat";
    QTest::newRow("keychain.dat") << "VYNKeepwell Vault/keychain.dat";
}

void TestNewDeviceWizard::refusedDrive()
{
    QFETCH(QString, file);
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    // The content is plain text, not a real settings or vault file, so the refusal has to come
    // from the file being there.
    QVERIFY(writeTestFile(stick + file, "theirs"));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    click(wizard, "btnUSBSelectionNext");
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QCOMPARE(warning(wizard), QStringLiteral("This flash drive is already set up. Choose another drive."));
    click(wizard, "btnWarningClose");
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // Neither "download" nor "cancel" is in the list: the drive is refused before anything is
    // requested, so there is nothing to stop.
    QCOMPARE(downloader.events, QStringList({ "finished 0" }));
    QCOMPARE(readTestFile(stick + file), QByteArray("theirs"));
}

// The number picks the way out: 0 clicks the button, 1 presses Escape, and 2 calls close() as the
// window frame would.
void TestNewDeviceWizard::cancelOnDownloadPage_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("frame close") << 2;
}

void TestNewDeviceWizard::cancelOnDownloadPage()
{
    QFETCH(int, how);
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    // QDialog turns a close into a rejection only while it is visible, so the wizard has to be on
    // screen for the third row.
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    chooseStick(wizard);
    if (how == 0)
        click(wizard, "btnCopyCancel");
    else if (how == 1)
        QTest::keyClick(&wizard, Qt::Key_Escape);
    else
        wizard.close();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // The download is told to stop before the dialog reports its end, and only once, whichever way
    // the user leaves.
    QCOMPARE(downloader.events, QStringList({ "download", "cancel", "finished 0" }));
    // A package that arrives anyway reaches no drive.
    QVERIFY(PackageFixture::make(package()));
    // Called on a wizard that has already been rejected, it must write neither the program nor a
    // vault folder.
    wizard.copyAppFrom(package());
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell.exe"));
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Vault"));
}

void TestNewDeviceWizard::downloadFailText()
{
    WizardHome &h = freshHome();
    h.addStick('b', QStringLiteral("STICK"));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    chooseStick(wizard);
    const QString text = QStringLiteral("Failed: Host download.keepwell.invalid not found <b>&</b>");
    // The reason holds markup characters and must reach the label unchanged. The comparison reads
    // the label's stored text, not how it is painted.
    emit downloader.downloadFail(text);
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QCOMPARE(warning(wizard), text);
    // The download is over: closing asks nothing to be cancelled... but Close rejects.
    click(wizard, "btnWarningClose");
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void TestNewDeviceWizard::progressOnlyWhileDownloading()
{
    WizardHome &h = freshHome();
    h.addStick('b', QStringLiteral("STICK"));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    auto *bar = child<QProgressBar>(wizard, "progressBar");
    chooseStick(wizard);
    emit downloader.updateDownloadProgress(300, 1200);
    // By the first progress report the spinner must hold a loaded animation that is already
    // running.
    QMovie *spinner = child<QLabel>(wizard, "downloadSpin")->movie();
    QVERIFY(spinner && spinner->isValid());
    QCOMPARE(spinner->frameCount(), 8);
    QCOMPARE(spinner->state(), QMovie::Running);
    // Totals that fit are passed to the bar as they are.
    QCOMPARE(bar->maximum(), 1200);
    QCOMPARE(bar->value(), 300);
    // QProgressBar counts in int, which ends just below 2 GiB, so 5 of 10 GiB has to be scaled
    // down. Only the ratio is checked: twice the value must equal the maximum. The casts come
    // before the shifts, which would overflow an int.
    emit downloader.updateDownloadProgress(qint64(5) << 30, qint64(10) << 30);
    QCOMPARE(bar->value() * 2, bar->maximum());
    // The server told no size: a busy bar.
    emit downloader.updateDownloadProgress(10, -1);
    QCOMPARE(bar->maximum(), 0);
}

void TestNewDeviceWizard::titleInGerman()
{
    freshHome();
    GermanTitles german;
    // The translator is installed only while the wizard is constructed. Texts looked up in the
    // constructor get the prefix; later ones would not.
    QCoreApplication::installTranslator(&german);
    NewDeviceWizard wizard;
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(child<QPushButton>(wizard, "btnWarningClose")->text(), QStringLiteral("Neu: Close"));
    // The button above proves the translator was at work, so a title without the prefix shows that
    // the title is not translated.
    QCOMPARE(wizard.windowTitle(), QStringLiteral("VYN Keepwell\u2122 - New Flash Drive"));
}

void TestNewDeviceWizard::setUp_data()
{
    QTest::addColumn<bool>("nameTaken");
    QTest::newRow("first drive") << false;
    QTest::newRow("name taken") << true;
}

void TestNewDeviceWizard::setUp()
{
    QFETCH(bool, nameTaken);
    WizardHome &h = freshHome();
    // A name already in the program's list gets a number appended, here "_1".
    const QString expectedName = nameTaken ? QStringLiteral("Flash Drive_1") : QStringLiteral("Flash Drive");
    if (nameTaken) {
        // The taken name goes into the live list and is then saved, so memory and file agree
        // before the wizard runs.
        VYNFileSystem::instance()->addVaultItem(
            addRootVault(h.home() + QStringLiteral("/taken"), VYNKey(), QStringLiteral("Flash Drive")));
        VYNFileSystem::instance()->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey());
    }
    const QStringList namesBefore = rootNames();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    // An old program file alone does not mark a drive as set up: chooseStick must still reach the
    // download page, and the file is then replaced.
    QVERIFY(writeTestFile(stick + "VYNKeepwell.exe", "old exe"));
    QVERIFY(PackageFixture::make(package()));

    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    chooseStick(wizard);
    emit downloader.updateDownloadProgress(50, 100);
    wizard.copyAppFrom(package());
    QCOMPARE(wizard.page(), int(NewDeviceWizard::CompletePage));

    // The Windows program, the bundle and the Linux program, which runs from the drive here.
    QCOMPARE(readTestFile(stick + "VYNKeepwell.exe"), PackageFixture::exeBytes());
    for (const QString &file : PackageFixture::bundleFiles())
        QCOMPARE(readTestFile(stick + file), PackageFixture::fileBytes(file));
    QCOMPARE(readTestFile(stick + "VYNKeepwell"), PackageFixture::fileBytes("VYNKeepwell"));
    QVERIFY(QFileInfo(stick + "VYNKeepwell").isExecutable());
    // The package is used up by a successful set-up and must be gone afterwards.
    QVERIFY(!QFileInfo::exists(package()));

    // Derived anew from the password instead of taken from VaultServices, so the lists must open
    // with nothing but what the user knows.
    const VYNKey key = VYNKey::fromPassword(password, false);
    int opened = -1;
    const VYNFileSystemEntryList onDrive = readList(listFile(stick + "VYNKeepwell Settings"), key, &opened);
    QCOMPARE(opened, int(VYNCryptoFile::Done));
    QCOMPARE(onDrive.size(), 1);
    QCOMPARE(onDrive.first().name, expectedName);
    // The entry holds a path relative to the drive and, below, the drive's serial number; neither
    // contains the place where the drive is mounted.
    QCOMPARE(onDrive.first().path, QStringLiteral("VYNKeepwell Vault"));
    QCOMPARE(onDrive.first().driveOrHost, QStringLiteral("SERIAL-STICK"));
    QCOMPARE(onDrive.first().vaultType, VaultTypeUsb);
    // There are two ways to the vault key: the keychain in the vault, opened with the password,
    // and the entry in the drive's list. Both must give the same key.
    QCOMPARE(chainKey(stick + "VYNKeepwell Vault", password).bytes(), onDrive.first().key.bytes());
    QVERIFY(QFileInfo::exists(stick + "VYNKeepwell Settings/config.dat"));

    QStringList listed;
    for (const VYNFileSystemEntry &entry : readList(VaultServices::vaultListFileName(), key))
        listed << entry.name;
    // The new entry comes last, after the old ones. With the name taken, the result is "Flash
    // Drive", "Flash Drive_1", in the saved file as well as in memory.
    QCOMPARE(listed, namesBefore + QStringList { expectedName });
    QCOMPARE(rootNames(), namesBefore + QStringList { expectedName });

    click(wizard, "btnCompleteClose");
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    // A finished download is not cancelled on closing, and the dialog ends only with the click on
    // Close.
    QCOMPARE(downloader.events, QStringList({ "download", "finished 1" }));
}

void TestNewDeviceWizard::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("folderAt"); // a folder in the way of a file the set-up writes
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("message");
    const QString structure = QStringLiteral("Unable to write vault structure. This program cannot continue.");
    const QString list = QStringLiteral("The vault list could not be saved.");
    QTest::newRow("keychain.dat") << "VYNKeepwell Vault/keychain.dat" << false << structure;
    QTest::newRow("index.dat") << "VYNKeepwell Vault/index.dat" << false << structure;
    QTest::newRow("drive's list") << "VYNKeepwell Settings/filesystem.dat" << false << list;
    // An empty folderAt without fullDisk selects the branch that blocks the program's own list
    // instead of a file on the drive.
    QTest::newRow("program's list") << "" << false << list;
    QTest::newRow("full disk") << "" << true << structure;
}

void TestNewDeviceWizard::failureLeavesNothing()
{
    QFETCH(QString, folderAt);
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    WizardHome &h = freshHome();
    // An existing vault makes the difference visible between a list that was restored and one that
    // was merely emptied.
    VYNFileSystem::instance()->addVaultItem(
        addRootVault(h.home() + QStringLiteral("/work"), VYNKey(), QStringLiteral("Work")));
    QCOMPARE(VYNFileSystem::instance()->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()), 0);
    // Both forms of the list are kept for the comparison at the end: the bytes on disk and the
    // entries in memory.
    const QByteArray programList = readTestFile(VaultServices::vaultListFileName());
    const VYNFileSystemEntryList listBefore = VYNFileSystem::instance()->vaultList;
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    // The package lacks the programs: the drive's side is all that is written.
    QVERIFY(QDir().mkpath(package()));
    QString programListFolder;
    if (!folderAt.isEmpty()) {
        QVERIFY(QDir().mkpath(stick + folderAt));
    } else if (!fullDisk) {
        // The list's own name taken by a folder, on a copy of the settings folder.
        const QString other = h.home() + QStringLiteral("/other settings");
        QVERIFY(QDir().mkpath(other + "/filesystem.dat"));
        // Switched only after the real list was saved and read, so that file stays untouched as
        // the reference.
        VaultServices::setSettingsFolder(other);
    }

    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    chooseStick(wizard);
    {
        // The limit object lives for this one call, so it is gone before the checks and the
        // remaining file work of the test.
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<FileSizeLimit>(100);
        wizard.copyAppFrom(package());
    }
    // Needed by the row that switched folders: the last file comparison asks VaultServices for the
    // list's name again. For the other rows it changes nothing.
    VaultServices::setSettingsFolder(h.localSettings());
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    QCOMPARE(warning(wizard), message);
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Settings/config.dat"));
    for (const char *file : { "version.dat", "index.dat", "keychain.dat" }) {
        const QFileInfo info(stick + "VYNKeepwell Vault/" + file);
        // Tests for a file, not for mere existence, because in some rows a folder planted by the
        // test bears this very name.
        QVERIFY2(!info.isFile(), file);
    }
    if (folderAt != "VYNKeepwell Settings/filesystem.dat")
        QVERIFY(!QFileInfo(stick + "VYNKeepwell Settings/filesystem.dat").isFile());
    QCOMPARE(rootNames(), QStringList { "Work" });
    // Compares whole entries, so a change to a field other than the name is caught too.
    QCOMPARE(VYNFileSystem::instance()->vaultList, listBefore);
    QCOMPARE(readTestFile(VaultServices::vaultListFileName()), programList);
    click(wizard, "btnWarningClose");
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void TestNewDeviceWizard::refusedFileEndsRunBeforeVault()
{
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    QVERIFY(writeTestFile(stick + "VYNKeepwell.exe", "old exe"));
    // A folder on the temporary name makes the replacement of the program fail while the old
    // program is still whole.
    QVERIFY(QDir().mkpath(stick + "VYNKeepwell.exe.tmp"));
    QVERIFY(PackageFixture::make(package()));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    chooseStick(wizard);
    wizard.copyAppFrom(package());
    QCOMPARE(wizard.page(), int(NewDeviceWizard::WarningPage));
    // The message must name the refused file with its full path on the drive.
    QVERIFY(warning(wizard).contains(stick + "VYNKeepwell.exe"));
    QCOMPARE(readTestFile(stick + "VYNKeepwell.exe"), QByteArray("old exe"));
    // The vault comes after the program files, so a refused file must end the run before even the
    // vault's folder is made.
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Vault"));
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Settings/config.dat"));
    QCOMPARE(rootNames(), QStringList());
}

void TestNewDeviceWizard::lockDuringTheCopyMakesNoVault()
{
    WizardHome &h = freshHome();
    const QStringList namesBefore = rootNames();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    QVERIFY(PackageFixture::make(package()));
    NewDeviceWizard wizard;
    FakeDownloader downloader(wizard);
    chooseStick(wizard);
    // The lock rejects the wizard while the program is copied to the drive.
    bool rejected = false;
    // Connected after the page change, so only movements of the bar from here on count. The copy
    // moves the bar, which runs this handler inside copyAppFrom and rejects the wizard in the
    // middle of its own work. The flag keeps later movements from rejecting it again.
    connect(wizard.findChild<QProgressBar *>(QStringLiteral("progressBar")), &QProgressBar::valueChanged, &wizard, [&] {
        if (!rejected && wizard.page() == int(NewDeviceWizard::DownloadPage)) {
            rejected = true;
            wizard.reject();
        }
    });
    wizard.copyAppFrom(package());
    // Without this the test would also pass if the bar never moved and the rejection never
    // happened.
    QVERIFY(rejected);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Vault/index.dat"));
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Settings/config.dat"));
    QCOMPARE(rootNames(), namesBefore);
}

KW_TEST_MAIN(TestNewDeviceWizard)
#include "tst_newdevicewizard.moc"
