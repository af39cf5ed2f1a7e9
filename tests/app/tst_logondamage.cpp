// Damage the logon and Add Existing Vault meet, each as a user would find it: a version file, an
// index gone, a vault list cut short, a journal with a damaged entry between whole ones, a key
// file damaged. Each is told as what it is, and nothing of the damaged vault is written over.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "unprivileged.h"
#include "vaultlisttestutil.h"
#include "watchdog.h"

#include <sys/stat.h>

using namespace LogonTest;

// Rows of damage are run through a real main window: a test damages files under its own home,
// queues answers in ScriptedDialogs, logs on or adds a vault, then reads the recorded boxes and
// compares folder bytes. Snapshots are taken after the damage, so an equal comparison means the
// program left the damaged files as it found them. The damage must therefore be done before the
// snapshot, and the answers queued before the action that opens the boxes.
class TestLogonDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void damageAtLogonIsTold_data();
    void damageAtLogonIsTold();
    void damagedKeyFileIsTold_data();
    void damagedKeyFileIsTold();
    void unreadableVaultFolderIsToldOnce_data();
    void unreadableVaultFolderIsToldOnce();
    void fifoInTheVaultFolderIsNeverWaitedOn_data();
    void fifoInTheVaultFolderIsNeverWaitedOn();
};

void TestLogonDamage::initTestCase()
{
    // Qt builds its default settings and data locations from these two names, so they are set
    // once, before the first row creates a home or a window.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestLogonDamage::cleanup()
{
    // Runs after each row. A task still on the global pool would otherwise run on into the next
    // row.
    QThreadPool::globalInstance()->waitForDone();
}

void TestLogonDamage::damageAtLogonIsTold_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told"); // the start of the first box
    QTest::addColumn<bool>("vLoaded");
    // The three version rows share one expected start, because the user is told the same whichever
    // part of version.dat is hurt.
    const QString version = "The version file of the vault V is damaged";
    QTest::newRow("version.dat format flipped") << "version format" << version << false;
    QTest::newRow("version.dat vault id flipped") << "version id" << version << false;
    QTest::newRow("version.dat cut") << "version cut" << version << false;
    QTest::newRow("index.dat missing") << "index missing"
                                       << "The index of the vault V is missing" << false;
    // The value for vLoaded is not looked at in this row: the test returns from its own branch
    // before it asks for V, as the root then holds no vault.
    QTest::newRow("filesystem.dat cut") << "list cut"
                                        << "The vault list could not be read" << false;
    QTest::newRow("journal middle entry flipped") << "journal"
                                                  << "Changes made to the vault V after " << true;
}

void TestLogonDamage::damageAtLogonIsTold()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    QFETCH(bool, vLoaded);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QString folder = entries.first().path;
    QVERIFY(LogonHome::damage(damage, entries.first()));
    // Taken after the damage, so a later match proves that the damaged bytes themselves were kept,
    // not that the vault was sound.
    const QMap<QString, QByteArray> before = folderBytes(folder);
    const QByteArray listBefore = readTestFile(LogonHome::listFile());

    auto window = startWindow();
    ScriptedDialogs dialogs;
    // No to every repair offered: the damage stays as it was found, and stored data that a cut
    // journal no longer names is left for later rather than taken back.
    dialogs << ScriptedDialogs::buttonText("No") << ScriptedDialogs::buttonTextOr("Later", 0)
            << ScriptedDialogs::buttonTextOr("Later", 0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(!dialogs.records.isEmpty());
    QVERIFY2(dialogs.records.first().text.startsWith(told), qPrintable(dialogs.records.first().text));
    // Holds for the later boxes too, not just the first: a general failure text or a bare error
    // code in one of them fails the row, even when the first box is right.
    for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records)) {
        QVERIFY2(!record.text.contains("could not be opened"), qPrintable(record.text));
        QVERIFY2(!record.text.contains("err="), qPrintable(record.text));
    }

    if (damage == "list cut") {
        // Set aside whole; the vaults are found again through Add Existing Vault.
        QVERIFY(dialogs.records.first().text.contains("Add Existing Vault"));
        const QStringList aside = QDir(AppHome::settingsFolder()).entryList({ "filesystem.dat.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readTestFile(AppHome::settingsFolder() + "/" + aside.first()), listBefore);
        QCOMPARE(VYNFileSystem::instance()->childCount(), 0);
        QCOMPARE(folderBytes(folder), before);
        // The next logon reads the list left in its place, without a word.
        window->on_actionLock_triggered();
        // From here told is a number, hiding the text fetched above. If one box was shown so far,
        // the count must still be one after the second logon, which proves that the list now in
        // place reads without complaint.
        const int told = dialogs.records.size();
        logOn(*window);
        QVERIFY(browserShown(*window));
        QCOMPARE(dialogs.records.size(), told);
        return;
    }
    VYNVault *v = rootVault("V");
    QVERIFY(v);
    QCOMPARE(v->isLoaded(), vLoaded);
    // Damage in V must not keep its neighbour in the same list from loading.
    QVERIFY(rootVault("W")->isLoaded());
    // For version and index damage the folder must match byte for byte. The journal row goes on,
    // since there a new file, the journal set aside, is expected in the folder.
    if (damage != "journal") {
        QCOMPARE(folderBytes(folder), before);
        return;
    }
    // The whole entry before the damaged one is applied, the damaged journal kept as it was.
    QVERIFY(dialogs.records.first().text.contains("lost"));
    QVERIFY(v->findItem("/first.txt"));
    QVERIFY(!v->findItem("/second.txt"));
    QCOMPARE(
        decryptedContent(v->findItem("/first.txt"), setup.home.path() + "/out/first.txt"), QByteArray("first.txt"));
    const QStringList aside = QDir(folder).entryList({ "journal.dat.aside-*" });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readTestFile(folder + "/" + aside.first()), before.value("journal.dat"));
    // The tree shows first.txt while index.dat still has its old bytes, so applying the journal at
    // logon did not rewrite the index.
    QCOMPARE(readTestFile(folder + "/index.dat"), before.value("index.dat"));
}

void TestLogonDamage::damagedKeyFileIsTold_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");
    // Flipped key bytes give the same result as a wrong password, so this message has to leave
    // both open. The other two rows break the layout of the file, which can be told without regard
    // to the password.
    QTest::newRow("keychain.dat key flipped")
        << "flip"
        << "The vault does not open with this password. If the password is right, its key file";
    QTest::newRow("keychain.dat cut") << "cut"
                                      << "The key file";
    QTest::newRow("keychain.dat count flipped") << "count"
                                                << "The key file";
}

void TestLogonDamage::damagedKeyFileIsTold()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    VaultListHome home;
    QVERIFY(home.ok);
    const QString folder = home.path("Candidate");
    // The folder is made with the same password that is typed below, so a refusal can come from
    // the damage alone.
    QVERIFY(VaultListTest::makeVaultFolder(folder, "Candidate", VaultListTest::firstPassword()));
    const QString chain = folder + "/keychain.dat";
    // The wrapped key's first bytes: the ones cipher 1 uses.
    if (damage == "flip")
        QVERIFY(flipByteAt(chain, -125));
    else if (damage == "cut")
        QVERIFY(QFile::resize(chain, QFileInfo(chain).size() - 30));
    else
        QVERIFY(flipByteAt(chain, 4));
    const QMap<QString, QByteArray> before = folderBytes(folder);

    ScriptedDialogs dialogs;
    // Folder, password, then the box that tells of the damage: three answers are used. The fourth
    // is a spare, and the count of three below shows that no further box came up.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(VaultListTest::firstPassword())
            << ScriptedDialogs::buttonText("No") << ScriptedDialogs::button(0);
    home.window->on_actionAdd_Existing_Vault_triggered();
    QCOMPARE(dialogs.records.size(), 3);
    const QString text = dialogs.records.last().text;
    QVERIFY2(text.startsWith(told), qPrintable(text));
    QVERIFY2(!text.contains("not the correct password"), qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(chain)));
    // With a cut or a flipped count the damage is certain, so the text must name it and point to a
    // backup and to the repair. The flip row is left out because its message speaks of damage as a
    // possibility.
    if (damage != "flip") {
        QVERIFY2(text.contains("damaged"), qPrintable(text));
        QVERIFY2(text.contains("backup"), qPrintable(text));
        QVERIFY2(text.contains("Repair vault"), qPrintable(text));
    }
    // A vault that did not open must not turn up in the tree either.
    QVERIFY(!VaultListTest::rootVault("Candidate"));
    QCOMPARE(folderBytes(folder), before);
}

void TestLogonDamage::unreadableVaultFolderIsToldOnce_data()
{
    // The reason serves twice: as the system's error text expected in the box, and as the switch
    // that picks how W's folder is made unreadable.
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link that leads back to itself") << "Too many levels of symbolic links";
    QTest::newRow("a folder the user may not open") << "Permission denied";
}

void TestLogonDamage::unreadableVaultFolderIsToldOnce()
{
    // W's folder is there, but cannot be read.
    QFETCH(QString, reason);
    const bool closed = reason == QLatin1String("Permission denied");
    // Root reads a folder whatever its mode, so the permission row would prove nothing there. It
    // is run again through UnprivilegedRun under its function name and tag, here
    // "unreadableVaultFolderIsToldOnce:a folder the user may not open", and that result is taken
    // over. Renaming the slot means changing this string too.
    if (closed && UnprivilegedRun::needed()) {
        const UnprivilegedRun run = UnprivilegedRun::of(
            QStringLiteral("unreadableVaultFolderIsToldOnce:") + QString::fromLatin1(QTest::currentDataTag()));
        if (!run.started)
            QSKIP(qPrintable(run.output));
        QVERIFY2(run.passed, qPrintable(run.output));
        return;
    }
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QString folder = entries.at(1).path;
    if (closed) {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0), 0);
    } else {
        // The folder has to go first, as a link cannot be made over an existing name. The link
        // then points at its own path, and resolving it ends in the loop error.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(folder, folder));
    }
    // A vault whose folder is simply gone says nothing, as before.
    const VYNFileSystemEntry gone = setup.makeVault(QStringLiteral("Gone"));
    QVERIFY(QDir(gone.path).removeRecursively());
    // The list now names V, which is whole, W, which cannot be read, and Gone, whose folder does
    // not exist.
    setup.writeList({ entries.at(0), entries.at(1), gone });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Two of the three listed folders fail, yet one box is expected: the one for W.
    QCOMPARE(dialogs.records.size(), 1);
    const QString text = dialogs.records.first().text;
    QVERIFY2(text.contains(QStringLiteral("\"W\"")) && text.contains(folder), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("log on again")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Gone")), qPrintable(text));
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    // A folder with mode 0 cannot be listed, so its rights are given back while setup still
    // exists, for the clean-up to be able to remove it.
    if (closed)
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
}

void TestLogonDamage::fifoInTheVaultFolderIsNeverWaitedOn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told"); // in a box of the logon
    QTest::addColumn<bool>("vLoaded");
    // An empty told means that no message is required and the check of the first box is skipped. A
    // fifo in place of the journal's lock or the index keeps V closed, while the other two names
    // leave it loaded.
    QTest::newRow("the journal's lock") << ".journal.lock"
                                        << "The vault \"V\" cannot be opened: one of its lock files" << false;
    QTest::newRow("another run's lock") << ".run-00000000000000f1.lock" << QString() << true;
    QTest::newRow("index.dat") << "index.dat"
                               << "The index of the vault V is damaged" << false;
    QTest::newRow("synclist.dat") << "synclist.dat" << QString() << true;
}

void TestLogonDamage::fifoInTheVaultFolderIsNeverWaitedOn()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    QFETCH(bool, vLoaded);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QString path = entries.first().path + "/" + name;
    // mkfifo fails on a name already taken. The result is not checked, since the file need not be
    // there.
    QFile::remove(path);
    // A plain blocking open of a fifo for reading waits until someone opens it for writing, which
    // nobody does here, so one careless open would hang the logon.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);

    // The logon, the scan and leftover look after it, and Exit.
    const Watchdog watchdog(60);
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText("No") << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *v = rootVault("V");
    QVERIFY(v);
    QCOMPARE(v->isLoaded(), vLoaded);
    QVERIFY(rootVault("W")->isLoaded());
    if (!told.isEmpty()) {
        QVERIFY(!dialogs.records.isEmpty());
        QVERIFY2(dialogs.records.first().text.startsWith(told), qPrintable(dialogs.records.first().text));
    }
    // Background work is awaited here and not left to cleanup(), because the watchdog ends with
    // this function. Closing and destroying the window come under it for the same reason.
    QThreadPool::globalInstance()->waitForDone();
    window->close();
    window.reset();
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included
// below, after the class.
KW_TEST_MAIN(TestLogonDamage)
#include "tst_logondamage.moc"
