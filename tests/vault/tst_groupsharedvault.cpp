// A vault folder that the accounts of one group share (group-writable, setgid or not): what one
// account's program makes in it, the other's can write into as well. Each account is played by
// this test program started again under that account's ids (setpriv), one step each.
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "watchedvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int groupId = 65530; // the group both accounts share, the primary one of neither
// The ids go to setpriv as plain numbers, and each also serves as the account's own primary group.
const int firstAccount = 65531;
const int secondAccount = 65532;

// A vault folder of the group, as an administrator makes it, and a home both accounts can use.
struct SharedFolder
{
    // Declared first because the two paths below are built from it, and members are initialised in
    // declaration order. Its destructor removes the whole tree.
    QTemporaryDir base;
    QString vault = base.path() + QStringLiteral("/vault");
    QString home = base.path() + QStringLiteral("/home");

    // Needs root for the chown and stops at the first call that fails. QTemporaryDir makes its
    // folder for the owner alone, so 0755 lets the other accounts pass through it. The vault's
    // mode is set by chmod because the mode mkpath gives depends on the umask.
    bool prepare(int mode)
    {
        return base.isValid() && ::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0 && QDir().mkpath(vault)
            && QDir().mkpath(home) && ::chmod(QFile::encodeName(home).constData(), 01777) == 0
            && ::chown(QFile::encodeName(vault).constData(), 0, groupId) == 0
            && ::chmod(QFile::encodeName(vault).constData(), mode_t(mode)) == 0;
    }
};

QByteArray stepEnv(const char *name)
{
    return qgetenv(name);
}

}

class TestGroupSharedVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VaultServices::setMountType(0); }
    void secondAccountSavesAndBothLoad_data();
    void secondAccountSavesAndBothLoad();
    void secondAccountReadsWhileTheFirstWrites();
    // One account's part, started by the cases above.
    void step();

private:
    static void startAs(QProcess &process, int account, const QString &step, const QString &vault, const QString &home,
        const VYNKey &key);
    static QString runAs(
        int account, const QString &step, const QString &vault, const QString &home, const VYNKey &key, bool *passed);
};

// Returns without waiting for the child, so the caller has to. Merged channels put setpriv's
// errors, the test log and the printed signal words into one stream.
void TestGroupSharedVault::startAs(
    QProcess &process, int account, const QString &step, const QString &vault, const QString &home, const VYNKey &key)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These may name folders of the calling account that the child's account cannot use.
    env.remove(QStringLiteral("TMPDIR"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KW_GROUP_STEP"), step);
    env.insert(QStringLiteral("KW_GROUP_VAULT"), vault);
    env.insert(QStringLiteral("KW_GROUP_KEY"), key.toHex());
    process.setProcessEnvironment(env);
    // The vault's group is the child's only supplementary group, so it reaches the folder as a
    // group member and not as owner. The last argument makes QtTest run the step function alone.
    process.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
        { QStringLiteral("--reuid=%1").arg(account), QStringLiteral("--regid=%1").arg(account),
            QStringLiteral("--groups=%1").arg(groupId), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
            QStringLiteral("step") });
}

// Returns the child's output, with `passed` true only after a normal exit with code 0, which
// QtTest gives when nothing failed. On a timeout `passed` stays false, and the QProcess destructor
// kills the child.
QString TestGroupSharedVault::runAs(
    int account, const QString &step, const QString &vault, const QString &home, const VYNKey &key, bool *passed)
{
    *passed = false;
    QProcess process;
    startAs(process, account, step, vault, home, key);
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return QStringLiteral("did not finish: ") + process.errorString();
    *passed = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

void TestGroupSharedVault::secondAccountSavesAndBothLoad_data()
{
    QTest::addColumn<int>("mode");
    // With setgid, new entries take the folder's group 65530. Without it they normally get their
    // maker's primary group, 65531 or 65532, which the other account is not in.
    QTest::newRow("setgid") << 02775;
    QTest::newRow("group write alone") << 0775;
}

void TestGroupSharedVault::secondAccountSavesAndBothLoad()
{
    QFETCH(int, mode);
    if (::geteuid() != 0)
        QSKIP("two accounts are played by root only");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv (util-linux) is missing to play the accounts");
    SharedFolder shared;
    QVERIFY(shared.prepare(mode));
    const QString &vault = shared.vault;
    const QString &home = shared.home;
    const VYNKey key;

    bool passed = false;
    QString said = runAs(firstAccount, QStringLiteral("make"), vault, home, key, &passed);
    // QtTest prints this banner when it starts. Without it the program never ran under the other
    // ids, which says nothing about the vault, so the case is skipped and not failed.
    if (!said.contains(QLatin1String("Start testing")))
        QSKIP(qPrintable(QStringLiteral("cannot play the accounts here: ") + said.trimmed()));
    QVERIFY2(passed, qPrintable(said));
    said = runAs(secondAccount, QStringLiteral("add"), vault, home, key, &passed);
    QVERIFY2(passed, qPrintable(said));
    said = runAs(firstAccount, QStringLiteral("check"), vault, home, key, &passed);
    QVERIFY2(passed, qPrintable(said));
    QCOMPARE(savedChildNames(vault, key), QStringList({ "FromA", "FromB" }));
}

// The second account's program reads the vault while the first account's writes it, and takes it
// over once the first lets go: the lock file one made, the other can hold.
void TestGroupSharedVault::secondAccountReadsWhileTheFirstWrites()
{
    if (::geteuid() != 0)
        QSKIP("two accounts are played by root only");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv (util-linux) is missing to play the accounts");
    SharedFolder shared;
    QVERIFY(shared.prepare(02775));
    const QString &vault = shared.vault;
    const QString &home = shared.home;
    const VYNKey key;
    bool passed = false;
    const QString said = runAs(firstAccount, QStringLiteral("make"), vault, home, key, &passed);
    if (!said.contains(QLatin1String("Start testing")))
        QSKIP(qPrintable(QStringLiteral("cannot play the accounts here: ") + said.trimmed()));
    QVERIFY2(passed, qPrintable(said));

    QProcess writer;
    QProcess reader;
    // Waits up to 60 s for a word in the child's output, or until the child ends. Peeking leaves
    // the text in the buffer, so a failure message can still show all of it. The last look catches
    // a word that came just as the loop ended.
    const auto waitFor = [](QProcess &process, const char *word) {
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
            process.waitForReadyRead(100);
            if (process.peek(1 << 20).contains(word))
                return true;
        }
        return process.peek(1 << 20).contains(word);
    };
    startAs(writer, firstAccount, QStringLiteral("hold"), vault, home, key);
    // The reader may start only once the writer has the lock and has saved; otherwise it could get
    // the lock itself and its first check would fail.
    QVERIFY2(waitFor(writer, "holding"), writer.readAll().constData());
    startAs(reader, secondAccount, QStringLiteral("follow"), vault, home, key);
    QVERIFY2(waitFor(reader, "reading"), reader.readAll().constData());
    // Written only after the reader has reported its refused save, so that refusal was seen while
    // the writer still held the lock.
    QVERIFY(writeTestFile(home + QStringLiteral("/release"), "now"));
    for (QProcess *process : { &writer, &reader }) {
        QVERIFY(process->waitForFinished(60000));
        QVERIFY2(
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, process->readAll().constData());
    }
    // "Refused" must be missing: its save was turned down and the folder was removed again before
    // the reader's later save.
    QCOMPARE(savedChildNames(vault, key), QStringList({ "FromA", "Held", "Taken" }));
}

// Runs the step named in the environment; in an ordinary run of the whole test the name is empty
// and it skips. "make" creates the vault, the others open and load it, and a name not matched
// before the end gets the "check" part. Under umask 022 a file created with 0666 ends as 0644, so
// group write does not come from the account's defaults.
void TestGroupSharedVault::step()
{
    const QByteArray step = stepEnv("KW_GROUP_STEP");
    if (step.isEmpty())
        QSKIP("one account's part of secondAccountSavesAndBothLoad");
    ::umask(022);
    // A quick heartbeat: the reader looks for the free lock at each.
    VYNVault::setTiming(shortTiming(60000));
    const QString dir = QString::fromLocal8Bit(stepEnv("KW_GROUP_VAULT"));
    const VYNKey key = VYNKey::fromHex(QString::fromLatin1(stepEnv("KW_GROUP_KEY")));
    QTemporaryDir sources(QDir::homePath() + QStringLiteral("/sources-XXXXXX"));
    QVERIFY(sources.isValid());
    // Each file's content is its own name, which is what "check" later compares with.
    const auto store = [&](VYNItemContainer *folder, const QString &name) {
        const QString source = sources.path() + QLatin1Char('/') + name;
        QVERIFY(writeTestFile(source, name.toUtf8()));
        folder->addFile(name)->encrypt(source);
    };
    VaultSetup setup(dir, key);
    if (step == "make") {
        VYNVault *vault = setup.create();
        QVERIFY(!vault->saveVaultVersion());
        store(vault->addFolder(QStringLiteral("FromA")), QStringLiteral("a.txt"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        return;
    }
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    if (step == "hold") {
        QVERIFY(vault->holdsWriteLock());
        vault->addFolder(QStringLiteral("Held"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        std::printf("holding\n");
        // Output to a pipe is buffered, so without the flush the parent would not see the word
        // while this step waits.
        std::fflush(stdout);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir::homePath() + QStringLiteral("/release")), 60000);
        return;
    }
    if (step == "follow") {
        // Loading works while the other account holds the lock; only saving is refused.
        QCOMPARE(vault->writeAccess(), int(VaultWriteLock::HeldElsewhere));
        QVERIFY(vault->findItem(QStringLiteral("/Held")));
        vault->addFolder(QStringLiteral("Refused"));
        QCOMPARE(vault->save(), int(VYNException::WriteProtected));
        // Taken out of the tree in memory, or the save after the takeover would write it.
        vault->removeItem(QStringLiteral("Refused"));
        std::printf("reading\n");
        std::fflush(stdout);
        QTRY_VERIFY_WITH_TIMEOUT(vault->holdsWriteLock(), 60000);
        // Lets work still running in the global thread pool end before the tree is changed.
        QThreadPool::globalInstance()->waitForDone();
        vault->addFolder(QStringLiteral("Taken"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        return;
    }
    if (step == "add") {
        // A new folder of its own, and a file in the one the first account made.
        store(vault->addFolder(QStringLiteral("FromB")), QStringLiteral("b.txt"));
        store(vault->findContainerByPath(QStringLiteral("/FromA")), QStringLiteral("b2.txt"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        return;
    }
    // Run as the first account, this also decrypts what the second one wrote. For "FromA/b2.txt"
    // the name is "b2.txt", and so is the expected content.
    for (const char *path : { "FromA/a.txt", "FromA/b2.txt", "FromB/b.txt" }) {
        const QString name = QFileInfo(QString::fromLatin1(path)).fileName();
        QCOMPARE(decryptedContent(vault->findItem(QString::fromLatin1(path)), sources.path() + "/out/" + name),
            name.toUtf8());
    }
}

KW_TEST_GUILESS_MAIN(TestGroupSharedVault)
#include "tst_groupsharedvault.moc"
