// A vault whose drive runs full while the program runs, in the real window on an X server (ctest
// runs this under Xvfb): the failed save is told once in a box that says what is full and what
// to do, the status line shows the drive's free space as it is then, repeated failures add no
// box and no temporary file, and once there is room the vault is saved. Exit on the full drive
// asks before it ends, and a drive that fails its writes is told with the file and the reason.
// Stored data that a failed save or an ended run left, named by no index, is told once after the
// logon with the choice to take it back or remove it. The boxes and the window are saved as PNGs
// in the build tree.

#include "failingfoldersync.h"
#include "filecipher.h"
#include "logonfixture.h"
#include "packagecheck.h"
#include "packageinstaller.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testhttpsserver.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "updateservers.h"
#include "vynvault.h"
#include "windowshots.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>

using namespace LogonTest;

namespace {

int temporaryFiles(const QString &dir)
{
    int found = 0;
    QDirIterator it(dir, { "*.tmp" }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    for (; it.hasNext(); it.next())
        ++found;
    return found;
}

// Starts nothing, and counts what it was asked to start.
struct NoInstaller : PackageInstaller
{
    bool installPackage(const QString &, const QByteArray &) override { return ++asked < 0; }
    bool startProgram(const QString &, const QStringList &) override { return ++asked < 0; }
    int asked = 0;
};

// A vault with the folder "Docs" on a tmpfs of its own, listed for the logon.
struct DriveVault
{
    DriveVault(const QString &name, const QString &size)
        : drive(setup.home.path() + "/drive")
        , disk(drive, "size=" + size)
    {
        if (!disk.mounted)
            return;
        entry = setup.makeVault(name, { QStringLiteral("Docs") }, drive + "/" + name);
        setup.setUp({}, { entry });
    }
    // The window started and shown on the screen.
    static std::unique_ptr<MainWindow> shownWindow()
    {
        auto window = startWindow();
        window->resize(1000, 650);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
        return window;
    }

    LogonHome setup;
    QString drive;
    Tmpfs disk;
    VYNFileSystemEntry entry;
};

} // namespace

class TestFullDriveWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fullDriveIsToldOnceAndTheVaultSavedOnceThereIsRoom();
    void exitOnAFullDriveLetsTheUserGoBack_data();
    void exitOnAFullDriveLetsTheUserGoBack();
    void failingDriveIsToldWithTheFileAndTheReason();
    void leftStoredDataIsToldWithTheChoice_data();
    void leftStoredDataIsToldWithTheChoice();
    void deletionOnAFullDriveSaysWhatGivesRoomBack_data();
    void deletionOnAFullDriveSaysWhatGivesRoomBack();
};

void TestFullDriveWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestFullDriveWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
}

void TestFullDriveWindow::fullDriveIsToldOnceAndTheVaultSavedOnceThereIsRoom()
{
    DriveVault on(QStringLiteral("Full"), QStringLiteral("1m"));
    KW_NEED_TMPFS(on.disk);
    const QString &drive = on.drive;
    useFastSaves();

    auto window = DriveVault::shownWindow();
    QImage notice;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = shootWindow(box);
        saveShot(notice, QStringLiteral("fulldrive_notice.png"));
        box->accept();
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("Full"));
    QVERIFY(vault && vault->isLoaded());
    window->showContainer(vault);
    const QString before = window->vaultStatusText()->text();

    QVERIFY(fillDrive(drive + "/filler"));
    containerAt(QStringLiteral("Full/Docs"))->addFolder(QStringLiteral("New"));
    vault->setSaveNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(vault->failedSavesInARow() >= 4, 20000);
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The vault \"Full\" cannot be saved because the drive that holds it is full.\n\nMake room on "
                       "that drive outside the vault (the vault is in %1), for example by deleting or moving other "
                       "files you no longer need: files deleted in the vault give their room back only once it is "
                       "saved. The vault is saved as soon as there is room; until then your latest changes are kept "
                       "only while the program runs.\n\nThe system gave this reason: No space left on device.")
            .arg(drive + "/Full"));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    QVERIFY(temporaryFiles(drive) <= 1);
    // Read again after the failure: the drive's free space as it is now, a few KB at most.
    const QString after = window->vaultStatusText()->text();
    QVERIFY2(after != before, qPrintable(after));
    QVERIFY2(after.contains(QRegularExpression(QStringLiteral("\\b[0-9.]+ KB free"))), qPrintable(after));
    saveShot(shootWindow(window.get()), QStringLiteral("fulldrive_window.png"));

    QVERIFY(QFile::remove(drive + "/filler"));
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded() && vault->failedSavesInARow() == 0, 30000);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(temporaryFiles(drive), 0);
    QVERIFY(savedChildNames(drive + "/Full", on.entry.key, "/Docs").contains(QStringLiteral("New")));
}

void TestFullDriveWindow::exitOnAFullDriveLetsTheUserGoBack_data()
{
    // "exit", "close" (the window's close: its button, Alt+F4) or "update" (the update's
    // installation, which closes the program)
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit") << "exit";
    QTest::newRow("the window's close") << "close";
    QTest::newRow("the update's installation") << "update";
}

// Exit (or the window's close, or the update's installation) while the vault's drive is full:
// one box names the vault, the file not written, what is not saved, what to do and the system's
// reason, and its buttons show their whole text; Go Back leaves the window running (and installs
// nothing), and once there is room Exit saves and ends.
void TestFullDriveWindow::exitOnAFullDriveLetsTheUserGoBack()
{
    QFETCH(QString, way);
    DriveVault on(QStringLiteral("Full"), QStringLiteral("1m"));
    KW_NEED_TMPFS(on.disk);
    const QString &drive = on.drive;
    auto window = DriveVault::shownWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(fillDrive(drive + "/filler"));
    containerAt(QStringLiteral("Full/Docs"))->addFolder(QStringLiteral("New"));

    ScriptedDialogs dialogs;
    QImage question;
    bool buttonsWhole = false;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        question = shootWindow(box);
        saveShot(question, QStringLiteral("fulldrive_%1.png").arg(way));
        buttonsWhole = true;
        QAbstractButton *back = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            buttonsWhole = buttonsWhole && button->width() >= button->sizeHint().width()
                && box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size()));
            if (button->text() == QLatin1String("Go Back"))
                back = button;
        }
        QVERIFY(back);
        back->click();
    });
    PackageServer packages;
    if (way == QLatin1String("update")) {
        QVERIFY(packages.start());
        QVERIFY(UpdateServers::setServersForTests(packages.server->baseUrl(), packages.server->baseUrl()));
        VYNSettings::instance()->setValue(
            QStringLiteral("UpdatePublicKey"), QString::fromLatin1(packages.key->publicKeyPem()));
        packages.server->answer("/keepwell/p.deb", TestHttpsServer::ok("a package"));
        packages.server->answer("/keepwell/p.deb.sig", TestHttpsServer::ok(packages.key->sign("a package")));
        ShellValues::updateUrl = packages.server->baseUrl() + QStringLiteral("/keepwell/p.deb");
        NoInstaller installer;
        PackageInstaller::setCurrent(&installer);
        window->downloadAndInstallUpdate();
        PackageInstaller::setCurrent(nullptr);
        QCOMPARE(installer.asked, 0);
        QVERIFY(PackageFolder::path().isEmpty());
    } else if (way == QLatin1String("close")) {
        QVERIFY(!window->close());
    } else {
        QVERIFY(!exitEndsTheProgram(*window));
    }
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 1);
    const QString said = dialogs.records.first().text;
    QVERIFY2(said.startsWith(QStringLiteral("The vault \"Full\" could not be saved.\n\n%1 could not be written.")
                                 .arg(drive + "/Full/index.dat")),
        qPrintable(said));
    QVERIFY2(
        said.endsWith(QStringLiteral("\n\nThe system gave this reason: No space left on device.")), qPrintable(said));
    if (way == QLatin1String("update"))
        QVERIFY2(said.contains(QStringLiteral("choose Go Back: the update is not installed.")), qPrintable(said));
    QVERIFY(buttonsWhole);
    QVERIFY(markedPixels(question, question.rect()) > 300);
    QVERIFY(window->isVisible());
    QVERIFY(browserShown(*window));

    QVERIFY(QFile::remove(drive + "/filler"));
    QVERIFY(exitEndsTheProgram(*window));
    QCOMPARE(dialogs.records.size(), 1);
    window.reset();
    QVERIFY(savedChildNames(drive + "/Full", on.entry.key, "/Docs").contains(QStringLiteral("New")));
}

// A drive whose file syncs fail: the notice names the file the save could not write and the
// system's reason.
void TestFullDriveWindow::failingDriveIsToldWithTheFileAndTheReason()
{
    DriveVault on(QStringLiteral("Failing"), QStringLiteral("4m"));
    KW_NEED_TMPFS(on.disk);
    const QString &drive = on.drive;
    auto window = DriveVault::shownWindow();
    QImage notice;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = shootWindow(box);
        saveShot(notice, QStringLiteral("failingdrive_notice.png"));
        box->accept();
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("Failing"));
    QVERIFY(vault && vault->isLoaded());
    {
        FailingFileSync failing(QFile::encodeName(drive).constData());
        containerAt(QStringLiteral("Failing/Docs"))->addFolder(QStringLiteral("New"));
        QVERIFY(vault->save() != VYNException::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 1, 15000);
    }
    const QString said = dialogs.records.first().text;
    QVERIFY2(said.startsWith(QStringLiteral("The vault \"Failing\" cannot be saved: %1/Failing/idx/").arg(drive)),
        qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("\n\nThe system gave this reason: Input/output error.")), qPrintable(said));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    QCOMPARE(vault->save(), int(VYNException::NoError));
}

void TestFullDriveWindow::deletionOnAFullDriveSaysWhatGivesRoomBack_data()
{
    QTest::addColumn<bool>("toldBefore"); // the full drive was told already by an earlier save
    QTest::newRow("the delete's save is the first to fail") << false;
    QTest::newRow("the full drive told before") << true;
}

// A file deleted in a vault on a drive filled from outside: its room comes back with the save
// that no longer names it, which the full drive refuses. A box says so and what makes room
// instead; once there is room, that save frees the deleted file's room too.
void TestFullDriveWindow::deletionOnAFullDriveSaysWhatGivesRoomBack()
{
    QFETCH(bool, toldBefore);
    DriveVault on(QStringLiteral("Full"), QStringLiteral("2m"));
    KW_NEED_TMPFS(on.disk);
    const QString &drive = on.drive;
    useFastSaves();
    auto window = DriveVault::shownWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("Full"));
    VYNItemContainer *docs = containerAt(QStringLiteral("Full/Docs"));
    const QString source = on.setup.home.path() + "/big.bin";
    QVERIFY(writeTestFile(source, randomBytes(300 * 1024, 3)));
    VYNFile *file = docs->addFile(source);
    file->encrypt(source);
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QString stored = file->getFullPhysicalFileName();
    // Room again before the window ends, also after a failed check.
    const auto roomBack = qScopeGuard([&drive] { QFile::remove(drive + "/filler"); });
    QVERIFY(fillDrive(drive + "/filler"));

    ScriptedDialogs dialogs;
    if (toldBefore) {
        dialogs << ScriptedDialogs::buttonText(QStringLiteral("OK"));
        docs->addFolder(QStringLiteral("New"));
        QVERIFY(vault->save() != VYNException::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 1, 15000);
    }
    const int before = dialogs.records.size();
    window->showContainer(docs);
    window->findChild<QStackedWidget *>(QStringLiteral("vynViewStackedWidget"))->setCurrentIndex(0);
    auto *view = window->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.internalPointer() == file)
            view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QImage notice;
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = shootWindow(box);
        saveShot(
            notice, toldBefore ? QStringLiteral("fulldrive_delete_again.png") : QStringLiteral("fulldrive_delete.png"));
        box->accept();
    });
    window->findChild<QAction *>(QStringLiteral("actionDeleteItem"))->trigger();
    QVERIFY(!docs->findChild(QStringLiteral("big.bin")));
    QTRY_VERIFY2_WITH_TIMEOUT(dialogs.records.size() == before + 2, qPrintable(dialogs.texts().join("||")), 15000);
    QTest::qWait(300);
    QCOMPARE(dialogs.records.size(), before + 2);
    const QString said = dialogs.records.last().text;
    QVERIFY2(said.contains(
                 QStringLiteral("Make room on that drive outside the vault (the vault is in %1)").arg(drive + "/Full")),
        qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("files deleted in the vault give their room back only once it is saved")),
        qPrintable(said));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    // Still named by the index on the drive.
    QVERIFY(QFileInfo::exists(stored));

    QVERIFY(QFile::remove(drive + "/filler"));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(stored), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded(), 30000);
    QCOMPARE(dialogs.records.size(), before + 2);
    QVERIFY(!savedChildNames(drive + "/Full", on.entry.key, "/Docs").contains(QStringLiteral("big.bin")));
}

void TestFullDriveWindow::leftStoredDataIsToldWithTheChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("taken back") << "Take Back";
    QTest::newRow("removed") << "Remove";
    QTest::newRow("left for later") << "Later";
}

// A stored file that no index names, as a save that could not be written leaves it on a full
// drive: told once after the logon, with its name and size, and what the user chose is done.
void TestFullDriveWindow::leftStoredDataIsToldWithTheChoice()
{
    QFETCH(QString, choice);
    DriveVault on(QStringLiteral("Left"), QStringLiteral("8m"));
    KW_NEED_TMPFS(on.disk);
    const QByteArray content = randomBytes(300 * 1024, 7);
    const QString source = on.setup.home.path() + "/lost.bin";
    QVERIFY(writeTestFile(source, content));
    const QString stored = on.entry.path + "/ab/ab" + QString(30, QLatin1Char('1'));
    QVERIFY(QDir().mkpath(on.entry.path + "/ab"));
    QCOMPARE(encryptFile(source, stored, QStringLiteral("/lost.bin"), CipherAes128, on.entry.key), 0);

    auto window = DriveVault::shownWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        saveShot(shootWindow(dialog), QStringLiteral("leftover_notice.png"));
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == choice)
                button->click();
        }
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.records.isEmpty(), 15000);
    const ScriptedDialogs::Record told = dialogs.records.first();
    QVERIFY2(told.text.contains(QStringLiteral("The vault Left holds stored data that no index names")),
        qPrintable(told.text));
    QVERIFY2(told.text.contains(QStringLiteral("/lost.bin (")), qPrintable(told.text));
    for (const QString &button : { "Take Back", "Remove", "Later" })
        QVERIFY2(told.buttons.contains(button), qPrintable(told.buttons.join(", ")));
    VYNVault *vault = rootVault(QStringLiteral("Left"));
    QVERIFY(vault);
    if (choice == QLatin1String("Take Back")) {
        QTRY_VERIFY_WITH_TIMEOUT(vault->findItem(QStringLiteral("/lost.bin")), 15000);
        QCOMPARE(
            decryptedContent(vault->findItem(QStringLiteral("/lost.bin")), on.setup.home.path() + "/out.bin"), content);
        QVERIFY(savedChildNames(on.entry.path, on.entry.key).contains(QStringLiteral("lost.bin")));
    } else if (choice == QLatin1String("Remove")) {
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(stored), 15000);
        QVERIFY(!vault->findItem(QStringLiteral("/lost.bin")));
    } else {
        QTest::qWait(300);
        QVERIFY(QFileInfo::exists(stored));
        QVERIFY(!vault->findItem(QStringLiteral("/lost.bin")));
    }
    // Told once.
    QTest::qWait(300);
    QCOMPARE(dialogs.texts().filter(QStringLiteral("no index names")).size(), 1);
}

KW_TEST_MAIN(TestFullDriveWindow)
#include "tst_fulldrivewindow.moc"
