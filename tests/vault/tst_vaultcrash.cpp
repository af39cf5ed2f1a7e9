#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A process killed in the middle of saving leaves a vault that loads with every item it had
// finished saving.
class TestVaultCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedWhileSaving_data();
    void killedWhileSaving();

private:
    QTemporaryDir tmp;
};

void TestVaultCrash::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVaultCrash::killedWhileSaving_data()
{
    QTest::addColumn<int>("reports");
    QTest::newRow("early") << 15;
    QTest::newRow("middle") << 60;
    QTest::newRow("late") << 150;
}

void TestVaultCrash::killedWhileSaving()
{
    QFETCH(int, reports);
    const QString dir = tmp.path() + QStringLiteral("/v%1").arg(reports);
    const VYNKey key;

    QProcess child;
    child.start(QStringLiteral(VAULT_CRASH_HELPER), { dir });
    QVERIFY(child.waitForStarted());
    child.write(key.toHex().toLatin1() + "\n");
    child.closeWriteChannel();

    int last = -1;
    while (last < reports) {
        if (!child.canReadLine() && !child.waitForReadyRead(20000))
            QFAIL("the helper stopped reporting");
        while (child.canReadLine())
            last = child.readLine().trimmed().toInt();
    }
    // Somewhere inside one of the next saves.
    QThread::usleep(QRandomGenerator::global()->bounded(3000u));
    child.kill();
    QVERIFY(child.waitForFinished());

    VaultSetup setup(dir, key);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    for (int i = 0; i <= last; ++i) {
        auto *folder = qobject_cast<VYNItemContainer *>(vault->findChild(QStringLiteral("F%1").arg(i)));
        QVERIFY2(folder, qPrintable(QStringLiteral("F%1 lost").arg(i)));
        QVERIFY2(folder->findChild(QStringLiteral("file.txt")), qPrintable(QStringLiteral("F%1 is empty").arg(i)));
        QVERIFY(folder->isLoaded());
        for (int k = 2 * i; k <= qMin(last, 2 * i + 1); ++k)
            QVERIFY(folder->findChild(QStringLiteral("more%1").arg(k)));
    }
}

KW_TEST_GUILESS_MAIN(TestVaultCrash)
#include "tst_vaultcrash.moc"
