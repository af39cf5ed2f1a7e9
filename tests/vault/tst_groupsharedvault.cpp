// A vault folder that the accounts of one group share (group-writable, setgid or not): what one
// account's program makes in it, the other's can write into as well. Each account is played by
// this test program started again under that account's ids (setpriv), one step each.
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const int groupId = 65530; // the group both accounts share, the primary one of neither
const int firstAccount = 65531;
const int secondAccount = 65532;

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
    // One account's part, started by the case above.
    void step();

private:
    static QString runAs(
        int account, const QString &step, const QString &vault, const QString &home, const VYNKey &key, bool *passed);
};

QString TestGroupSharedVault::runAs(
    int account, const QString &step, const QString &vault, const QString &home, const VYNKey &key, bool *passed)
{
    *passed = false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TMPDIR"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KW_GROUP_STEP"), step);
    env.insert(QStringLiteral("KW_GROUP_VAULT"), vault);
    env.insert(QStringLiteral("KW_GROUP_KEY"), key.toHex());
    process.setProcessEnvironment(env);
    process.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
        { QStringLiteral("--reuid=%1").arg(account), QStringLiteral("--regid=%1").arg(account),
            QStringLiteral("--groups=%1").arg(groupId), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
            QStringLiteral("step") });
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return QStringLiteral("did not finish: ") + process.errorString();
    *passed = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

void TestGroupSharedVault::secondAccountSavesAndBothLoad_data()
{
    QTest::addColumn<int>("mode");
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
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString vault = base.path() + QStringLiteral("/vault");
    const QString home = base.path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(vault) && QDir().mkpath(home));
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 01777) == 0);
    // As an administrator makes a folder for a group.
    QVERIFY(::chown(QFile::encodeName(vault).constData(), 0, groupId) == 0);
    QVERIFY(::chmod(QFile::encodeName(vault).constData(), mode_t(mode)) == 0);
    const VYNKey key;

    bool passed = false;
    QString said = runAs(firstAccount, QStringLiteral("make"), vault, home, key, &passed);
    if (!said.contains(QLatin1String("Start testing")))
        QSKIP(qPrintable(QStringLiteral("cannot play the accounts here: ") + said.trimmed()));
    QVERIFY2(passed, qPrintable(said));
    said = runAs(secondAccount, QStringLiteral("add"), vault, home, key, &passed);
    QVERIFY2(passed, qPrintable(said));
    said = runAs(firstAccount, QStringLiteral("check"), vault, home, key, &passed);
    QVERIFY2(passed, qPrintable(said));
    QCOMPARE(savedChildNames(vault, key), QStringList({ "FromA", "FromB" }));
}

void TestGroupSharedVault::step()
{
    const QByteArray step = stepEnv("KW_GROUP_STEP");
    if (step.isEmpty())
        QSKIP("one account's part of secondAccountSavesAndBothLoad");
    ::umask(022);
    const QString dir = QString::fromLocal8Bit(stepEnv("KW_GROUP_VAULT"));
    const VYNKey key = VYNKey::fromHex(QString::fromLatin1(stepEnv("KW_GROUP_KEY")));
    QTemporaryDir sources(QDir::homePath() + QStringLiteral("/sources-XXXXXX"));
    QVERIFY(sources.isValid());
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
    if (step == "add") {
        // A new folder of its own, and a file in the one the first account made.
        store(vault->addFolder(QStringLiteral("FromB")), QStringLiteral("b.txt"));
        store(vault->findContainerByPath(QStringLiteral("/FromA")), QStringLiteral("b2.txt"));
        QCOMPARE(vault->save(), int(VYNException::NoError));
        return;
    }
    for (const char *path : { "FromA/a.txt", "FromA/b2.txt", "FromB/b.txt" }) {
        const QString name = QFileInfo(QString::fromLatin1(path)).fileName();
        QCOMPARE(decryptedContent(vault->findItem(QString::fromLatin1(path)), sources.path() + "/out/" + name),
            name.toUtf8());
    }
}

KW_TEST_GUILESS_MAIN(TestGroupSharedVault)
#include "tst_groupsharedvault.moc"
