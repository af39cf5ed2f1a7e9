// A password change killed right after each of its writes in turn leaves a vault list that opens
// under one of the two passwords, vaults that load with its keys, and key chains that open under
// one of them.

#include "testmain.h"
#include "vaultlisttestutil.h"

#include <QProcess>

using namespace VaultListTest;

// Each row builds a folder with two vaults, wraps their keys and the vault list under the first
// password, and lets a helper process change that password and die after a given number of writes.
// The test process then reads the files back: the list has to open under the second password, and
// the keys it yields have to load the vaults and match their key chains. The order of writes, list
// first and chains after it, is what the expected counts rest on.
class TestPasswordChangeCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAfterEachWrite_data();
    void killedAfterEachWrite();

private:
    QTemporaryDir tmp;
};

void TestPasswordChangeCrash::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestPasswordChangeCrash::killedAfterEachWrite_data()
{
    // The number of writes the helper completes before it dies; 0 lets it run to its end.
    QTest::addColumn<int>("dieAfter");
    QTest::newRow("after the list") << 1;
    QTest::newRow("after the first chain") << 2;
    QTest::newRow("after the second chain") << 3;
    QTest::newRow("not killed") << 0;
}

void TestPasswordChangeCrash::killedAfterEachWrite()
{
    QFETCH(int, dieAfter);
    // A folder per row keeps the files of one killed run away from the next.
    const QString base = tmp.path() + QStringLiteral("/run%1").arg(dieAfter);
    const QString listFile = base + QStringLiteral("/filesystem.dat");
    VYNFileSystem *root = VYNFileSystem::instance();
    for (const QString &name : { QStringLiteral("V"), QStringLiteral("W") }) {
        const QString folder = base + QLatin1Char('/') + name;
        const VYNKey key;
        VYNVault *vault = addRootVault(folder, key, name);
        vault->addFolder(QStringLiteral("a"));
        QVERIFY(vault->save() <= 0 && !vault->saveVaultVersion());
        QVERIFY(writeChain(folder, key, firstPassword()));
        root->addVaultItem(vault);
    }
    QCOMPARE(root->saveToFile(listFile, keyOf(firstPassword())), 0);
    resetFileSystemRoot();

    QProcess child;
    child.start(QStringLiteral(PASSWORD_CHANGE_HELPER), { listFile, QString::number(dieAfter) });
    QVERIFY(child.waitForStarted());
    child.write((firstPassword() + "\n" + secondPassword() + "\n").toUtf8());
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(60000));
    if (dieAfter > 0) {
        // A process ended by a signal reports CrashExit, so a helper that gave up by itself fails
        // here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitCode(), 0);
        // After the log lines.
        QCOMPARE(child.readAllStandardOutput().trimmed().split('\n').last(), QByteArray("0 3"));
    }

    // The list: once written, under the new password only.
    QString listPassword;
    for (const QString &password : { firstPassword(), secondPassword() }) {
        if (VaultServices::checkPasswordFile(listFile, keyOf(password)) == 0)
            listPassword = password;
    }
    QCOMPARE(listPassword, secondPassword());
    QCOMPARE(root->readVaultFile(listFile, keyOf(listPassword)), 0);
    const VYNFileSystemEntryList entries = root->vaultList;
    QCOMPARE(entries.size(), 2);
    int rewrapped = 0;
    for (const VYNFileSystemEntry &entry : entries) {
        VaultSetup setup(entry.path, entry.key, entry.name);
        VYNVault *vault = setup.open(entry.key);
        QVERIFY(vault);
        QCOMPARE(vault->load(), 0);
        QVERIFY(vault->findChild(QStringLiteral("a")));
        const bool underOld = chainKey(entry.path, firstPassword()) == entry.key.bytes();
        const bool underNew = chainKey(entry.path, secondPassword()) == entry.key.bytes();
        // The key is known from the list, so a chain counts as opened only if it yields that same
        // key. Equal flags would mean a chain that opens under neither password, or under both.
        QVERIFY2(underOld != underNew, qPrintable(entry.name));
        rewrapped += underNew ? 1 : 0;
    }
    // The list is the first write, so dying after 1 leaves 0 chains changed, after 2 one and after
    // 3 both; the full run also gives 2.
    QCOMPARE(rewrapped, dieAfter == 0 ? 2 : dieAfter - 1);
    // The root is shared by the rows, and the next one adds its own V and W to it.
    root->vaultList.clear();
}

KW_TEST_MAIN(TestPasswordChangeCrash)
#include "tst_passwordchangecrash.moc"
