// The sync status of a vault: its last scan's result, Refresh and scans started elsewhere, and
// the checks that end the process without a vault or an engine.

#include "../sync/synctestutil.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsyncstatusdialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QtTest>

namespace {

// Texts of the list from top to bottom, heading included, so that one comparison checks wording,
// order and number of entries together.
QStringList entries(const VYNSyncStatusDialog &dialog)
{
    QStringList texts;
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Refresh has no standard button of its own: the dialog relabels Retry, so tests ask for
// QDialogButtonBox::Retry when they mean Refresh.
QPushButton *button(const VYNSyncStatusDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

// Environment variable through which missingVaultOrEngineEndsTheProcess() tells child() which
// argument to leave out: "vault" or "engine".
const char *childVariable = "KW_STATUS_DIALOG_CHILD";

} // namespace

// Each test gets a fresh vault and an empty local folder from init(), builds its own VYNSync and
// then the dialog on both. The engine is declared before the dialog, so it outlives the dialog at
// the end of the scope.
class TestVynSyncStatusDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void synchronizedVault();
    void refreshShowsTheNewResult();
    void refreshEndsWhenTheScanStoresNothing_data();
    void refreshEndsWhenTheScanStoresNothing();
    void missingVaultOrEngineEndsTheProcess_data();
    void missingVaultOrEngineEndsTheProcess();
    void child();

private:
    QTemporaryDir tmp;
    std::unique_ptr<VaultSetup> setup;
    QString local;
};

void TestVynSyncStatusDialog::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

// Runs before each test function and each data row. The local folder is emptied and made again
// because the tests leave files in it or delete it.
void TestVynSyncStatusDialog::init()
{
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vault", VYNKey::fromHex(QString(256, QLatin1Char('3'))));
    setup->create()->saveVaultVersion();
    local = tmp.path() + "/local";
    QDir(local).removeRecursively();
    QDir().mkpath(local);
}

void TestVynSyncStatusDialog::cleanup()
{
    // The wait comes first: work still running on the global pool may use the vault that
    // setup.reset() destroys, or write into the folder removed after it.
    QThreadPool::globalInstance()->waitForDone();
    setup.reset();
    QDir(tmp.path()).removeRecursively();
}

void TestVynSyncStatusDialog::form()
{
    VYNSync sync;
    VYNSyncStatusDialog dialog(setup->vault, &sync);
    QCOMPARE(dialog.objectName(), QStringLiteral("VYNSyncStatusDialog"));
    QCOMPARE(dialog.size(), QSize(630, 736));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("VYN Keepwell\u2122 - Vault Work synchronization status"));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(button(dialog, QDialogButtonBox::Retry)->text(), QStringLiteral("Refresh"));
    QVERIFY(button(dialog, QDialogButtonBox::Close));
}

void TestVynSyncStatusDialog::synchronizedVault()
{
    VYNSync sync;
    VYNSyncStatusDialog dialog(setup->vault, &sync);
    // No scan has run for this vault, and the dialog words the lack of a stored result like a
    // result without differences.
    QCOMPARE(entries(dialog), QStringList { "Vault is synchronized" });
    dialog.show();
    button(dialog, QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
    // Close has the reject role, so closing the dialog this way reports Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestVynSyncStatusDialog::refreshShowsTheNewResult()
{
    QVERIFY(writeTimedFile(local + "/one.txt", "one", testTime()));
    QCOMPARE(VYNSync::addSyncPeer(setup->vault, Utils::getHostName(), local, "/"), 0);
    VYNSync sync;
    VYNSyncStatusDialog dialog(setup->vault, &sync);
    dialog.show();
    // one.txt is already on disk and its peer is registered, yet the list shows no difference:
    // opening the dialog does not wait for a scan.
    QCOMPARE(entries(dialog), QStringList { "Vault is synchronized" });

    button(dialog, QDialogButtonBox::Retry)->click();
    // Compared right after the click, before the event loop runs again, so the placeholder must be
    // set by the click itself. The result can arrive later, which is why the next line polls.
    QCOMPARE(entries(dialog), QStringList { "Refreshing..." });
    QTRY_COMPARE(entries(dialog), QStringList({ "Items to be copied from Disk to Vault:", "one.txt" }));
    // Refresh carries the accept role, and the dialog stays open.
    QVERIFY(dialog.isVisible());

    // A scan started elsewhere refreshes the list too.
    QVERIFY(writeTimedFile(local + "/two.txt", "two", testTime()));
    sync.startScan(setup->vault);
    // Three entries: the heading, one.txt and two.txt.
    QTRY_COMPARE(entries(dialog).size(), 3);

    // A Cancel ends the runs started before it, not the next Refresh on the same engine.
    sync.Cancel();
    // Removing both files makes the expected result differ from the last one (three entries).
    // Seeing "Vault is synchronized" below thus proves a new scan ran to its end, not that the old
    // list was put back.
    QVERIFY(QFile::remove(local + "/one.txt"));
    QVERIFY(QFile::remove(local + "/two.txt"));
    button(dialog, QDialogButtonBox::Retry)->click();
    QCOMPARE(entries(dialog), QStringList { "Refreshing..." });
    QTRY_COMPARE(entries(dialog), QStringList { "Vault is synchronized" });
    QVERIFY(dialog.isVisible());

    // A scan that fails (the local folder is gone) stores nothing: the last result comes back.
    QVERIFY(writeTimedFile(local + "/three.txt", "three", testTime()));
    // Waiting for the future ends the scan, but the dialog may still need the event loop to hear
    // of it, so the next check polls. Two entries: the heading and three.txt.
    sync.startScan(setup->vault).waitForFinished();
    QTRY_COMPARE(entries(dialog).size(), 2);
    QVERIFY(QDir(local).removeRecursively());
    button(dialog, QDialogButtonBox::Retry)->click();
    QCOMPARE(entries(dialog), QStringList { "Refreshing..." });
    QTRY_COMPARE(entries(dialog), QStringList({ "Items to be copied from Disk to Vault:", "three.txt" }));
}

void TestVynSyncStatusDialog::refreshEndsWhenTheScanStoresNothing_data()
{
    QTest::addColumn<QString>("peer");
    QTest::newRow("every peer on another machine") << "elsewhere";
    QTest::newRow("a peer skipped") << "link";
}

// A scan that completes without scanning a peer to its end stores no result and emits nothing.
void TestVynSyncStatusDialog::refreshEndsWhenTheScanStoresNothing()
{
    QFETCH(QString, peer);
    // A real difference waits on disk. If the peer were scanned after all, the list would name
    // one.txt and the last comparison would fail.
    QVERIFY(writeTimedFile(local + "/one.txt", "one", testTime()));
    if (peer == QLatin1String("elsewhere")) {
        // The suffix makes the host differ from this machine's name, so the peer belongs to
        // another machine although its folder exists here.
        QCOMPARE(VYNSync::addSyncPeer(setup->vault, Utils::getHostName() + "-elsewhere", local, "/"), 0);
    } else {
        const QString link = tmp.path() + "/link";
        // The peer's folder is a symbolic link to the local folder; this is the case in which the
        // peer is skipped.
        QVERIFY(QFile::link(local, link));
        QCOMPARE(VYNSync::addSyncPeer(setup->vault, Utils::getHostName(), link, "/"), 0);
    }
    VYNSync sync;
    VYNSyncStatusDialog dialog(setup->vault, &sync);
    dialog.show();
    button(dialog, QDialogButtonBox::Retry)->click();
    QCOMPARE(entries(dialog), QStringList { "Refreshing..." });
    // The engine must be idle first; then the dialog has to leave "Refreshing..." although no new
    // result was announced.
    QVERIFY(sync.waitIdle(20000));
    QTRY_COMPARE(entries(dialog), QStringList { "Vault is synchronized" });
}

// The reports contain the source line of each check (18 and 19), so moving those checks in the
// dialog's constructor means changing these texts.
void TestVynSyncStatusDialog::missingVaultOrEngineEndsTheProcess_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("report");
    QTest::newRow("vault") << "vault"
                           << "Assertion failed at ../shared/vynsyncstatusdialog:18 inside VYNSyncStatusDialog "
                              "Condition: pVault";
    QTest::newRow("engine") << "engine"
                            << "Assertion failed at ../shared/vynsyncstatusdialog:19 inside VYNSyncStatusDialog "
                               "Condition: pSync";
}

void TestVynSyncStatusDialog::missingVaultOrEngineEndsTheProcess()
{
    QFETCH(QString, missing);
    QFETCH(QString, report);
    QProcess child;
    // Starts from the system environment so that the child keeps the settings this run depends on,
    // with one variable added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, missing);
    child.setProcessEnvironment(environment);
    // The test program starts itself; QtTest takes the argument "child" as the name of the one
    // test function to run.
    child.start(QCoreApplication::applicationFilePath(), { "child" });
    QVERIFY(child.waitForFinished(30000));
    // A normal exit with code 1 is expected, not a crash: an abort would be reported as CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(child.readAllStandardError().contains(report.toUtf8()), qPrintable(report));
}

// Run by the test above in a process of its own.
void TestVynSyncStatusDialog::child()
{
    const QByteArray missing = qgetenv(childVariable);
    // In an ordinary run of the whole class the variable is not set, and there is nothing to check
    // here.
    if (missing.isEmpty())
        QSKIP("run by missingVaultOrEngineEndsTheProcess");
    VYNSync sync;
    VYNSyncStatusDialog dialog(missing == "vault" ? nullptr : setup->vault, missing == "engine" ? nullptr : &sync);
    // Reached only if the constructor returned. QTest::qExec() also returns 1 for a single failed
    // test, so the parent relies on the assertion text on stderr to tell the two endings apart.
    QFAIL("the dialog was made without its vault or engine");
}

KW_TEST_MAIN(TestVynSyncStatusDialog)
#include "tst_vynsyncstatusdialog.moc"
