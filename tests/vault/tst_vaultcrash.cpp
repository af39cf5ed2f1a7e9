#include "testmain.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"

#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file below folder, by its path, with its plain content; a name twice in one folder, a
// file whose stored data is gone, or one whose record gives another size, is noted in faults.
void readTree(VYNItemContainer *folder, const QString &path, const QString &scratch, QMap<QString, QByteArray> &files,
    QStringList &faults)
{
    QSet<QString> names;
    for (int i = 0; i < folder->childCount(); ++i) {
        VYNItem *child = folder->childAt(i);
        const QString childPath = path + "/" + child->getName();
        if (names.contains(child->getName().toCaseFolded()))
            faults << "twice: " + childPath;
        names.insert(child->getName().toCaseFolded());
        if (auto *sub = qobject_cast<VYNItemContainer *>(child)) {
            readTree(sub, childPath, scratch, files, faults);
            continue;
        }
        auto *file = qobject_cast<VYNFile *>(child);
        if (!QFileInfo::exists(file->getFullPhysicalFileName())) {
            faults << "no data: " + childPath;
            continue;
        }
        QByteArray content;
        try {
            content = decryptedContent(file, scratch + "/out");
        } catch (const VYNException &e) {
            faults << "unreadable (" + QString::fromUtf8(e.what()) + "): " + childPath;
            continue;
        }
        if (file->getSize() != content.size())
            faults << QStringLiteral("size %1 recorded for %2 bytes: ").arg(file->getSize()).arg(content.size())
                    + childPath;
        files.insert(childPath, content);
    }
}

// One line per file, so that a difference shows in the test's output.
QStringList describe(const QMap<QString, QByteArray> &files)
{
    QStringList lines;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        lines << it.key() + ": " + QString::fromLatin1(it.value());
    return lines;
}

}

// A process killed in the middle of saving leaves a vault that loads with every item it had
// finished saving; one killed after a promise leaves what it promised.
class TestVaultCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedWhileSaving_data();
    void killedWhileSaving();
    void killedAfterAReplacementAndAnFsync_data();
    void killedAfterAReplacementAndAnFsync();
    void killedAfterASaveThatSkippedAHeldFolder();
    void killedRightAfterAReplacement_data();
    void killedRightAfterAReplacement();
    void killedAfterASaveThatWaitedForAFailedSubFolder();

private:
    // Runs one story of the helper and kills it once it printed `until`; the lines it printed.
    QStringList killAfter(const QString &dir, const QString &story, const QByteArray &until);
    // The files of the vault the killed helper left, loaded as the program loads it.
    QMap<QString, QByteArray> loadFiles(const QString &dir);

    QTemporaryDir tmp;
    const VYNKey key = VYNKey::fromHex(QString(256, 'c'));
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

QStringList TestVaultCrash::killAfter(const QString &dir, const QString &story, const QByteArray &until)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(VAULT_CRASH_HELPER), { dir, story });
    if (!child.waitForStarted())
        return { "not started" };
    child.write(key.toHex().toLatin1() + "\n");
    child.closeWriteChannel();
    QStringList lines;
    while (!lines.contains(until)) {
        if (!child.canReadLine() && !child.waitForReadyRead(30000)) {
            lines << QStringLiteral("ended with %1").arg(child.exitCode());
            break;
        }
        while (child.canReadLine())
            lines << QString::fromLatin1(child.readLine().trimmed());
    }
    child.kill();
    child.waitForFinished();
    return lines;
}

QMap<QString, QByteArray> TestVaultCrash::loadFiles(const QString &dir)
{
    QMap<QString, QByteArray> files;
    VaultSetup setup(dir, key);
    VYNVault *vault = setup.open(key);
    if (!vault || vault->load() != VYNException::NoError) {
        files.insert("<not loaded>", QByteArray());
        return files;
    }
    QStringList faults;
    readTree(vault, QString(), tmp.path(), files, faults);
    for (const QString &fault : qAsConst(faults))
        files.insert("<" + fault + ">", QByteArray());
    return files;
}

void TestVaultCrash::killedAfterAReplacementAndAnFsync_data()
{
    QTest::addColumn<QString>("story");
    QTest::newRow("the file watcher") << "replace-watcher";
    QTest::newRow("the crypto worker") << "replace-worker";
    QTest::newRow("a sync copy-in") << "replace-sync";
}

// The replaced file is the one fsynced: one file of that name afterwards, with what was fsynced.
void TestVaultCrash::killedAfterAReplacementAndAnFsync()
{
    QFETCH(QString, story);
    const QString dir = tmp.path() + "/" + story;
    const QStringList lines = killAfter(dir, story, "synced");
    QVERIFY2(lines.contains("synced"), qPrintable(lines.join(", ")));

    QMap<QString, QByteArray> expected;
    expected.insert("/F/doc.txt", "the replaced content, then more");
    QCOMPARE(describe(loadFiles(dir)), describe(expected));
}

// A save that could not have one folder says so and drops nothing: the journal keeps what was
// fsynced in that folder, and the data of a file it still names stays.
void TestVaultCrash::killedAfterASaveThatSkippedAHeldFolder()
{
    const QString dir = tmp.path() + "/held";
    const QStringList lines = killAfter(dir, "held", "synced");
    QVERIFY2(lines.contains("synced"), qPrintable(lines.join(", ")));
    QVERIFY2(!lines.contains("saved 0"), qPrintable(lines.join(", ")));

    QMap<QString, QByteArray> files = loadFiles(dir);
    // Removed without a promise: gone, or there with its data.
    if (files.contains("/G/old.txt"))
        QCOMPARE(files.take("/G/old.txt"), QByteArray("old and more"));
    QMap<QString, QByteArray> expected;
    expected.insert("/H/h0.txt", "h0");
    expected.insert("/H/h1.txt", "h1");
    expected.insert("/G/g0.txt", "g0");
    expected.insert("/G/g1.txt", "g1");
    expected.insert("/G/g2.txt", "g2");
    QCOMPARE(describe(files), describe(expected));
}

void TestVaultCrash::killedRightAfterAReplacement_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QByteArray>("content");
    const QByteArray longer = "the replaced content, longer than the first";
    QTest::newRow("the file watcher, longer") << "replaced-watcher" << longer;
    QTest::newRow("the file watcher, shorter") << "shortened-watcher" << QByteArray("short");
    QTest::newRow("the crypto worker, longer") << "replaced-worker" << longer;
    QTest::newRow("the crypto worker, shorter") << "shortened-worker" << QByteArray("short");
    QTest::newRow("a sync copy-in, longer") << "replaced-sync" << longer;
    QTest::newRow("a sync copy-in, shorter") << "shortened-sync" << QByteArray("short");
}

// A replacement keeps its new size and dates with its content: a kill right after it loads the
// new content whole, at its own size, with no save in between.
void TestVaultCrash::killedRightAfterAReplacement()
{
    QFETCH(QString, story);
    QFETCH(QByteArray, content);
    const QString dir = tmp.path() + "/" + story;
    const QStringList lines = killAfter(dir, story, "replaced");
    QVERIFY2(lines.contains("replaced"), qPrintable(lines.join(", ")));

    QMap<QString, QByteArray> expected;
    expected.insert("/F/doc.txt", content);
    QCOMPARE(describe(loadFiles(dir)), describe(expected));
    VaultSetup setup(dir, key);
    VYNVault *vault = setup.open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    VYNItem *file = vault->findItem("F/doc.txt");
    QVERIFY(file);
    // The date the replacement gave the file, as the helper said it.
    const QStringList dated = lines.filter(QRegularExpression("^modified "));
    QCOMPARE(dated.size(), 1);
    QCOMPARE(file->getModified().toMSecsSinceEpoch(), dated.first().mid(9).toLongLong());
}

// A folder whose save waited for a sub-folder that failed is written by the next good save: the
// file added to it is there with its data, the one removed from it stays removed.
void TestVaultCrash::killedAfterASaveThatWaitedForAFailedSubFolder()
{
    const QString dir = tmp.path() + "/sub-failed";
    const QStringList lines = killAfter(dir, "sub-failed", "saved 0");
    QVERIFY2(lines.contains("saved 0"), qPrintable(lines.join(", ")));
    QVERIFY2(!lines.contains("failed 0"), qPrintable(lines.join(", ")));

    QMap<QString, QByteArray> expected;
    expected.insert("/A/new.txt", "new");
    expected.insert("/A/B/b0.txt", "b0");
    expected.insert("/A/B/b1.txt", "b1");
    QCOMPARE(describe(loadFiles(dir)), describe(expected));
}

KW_TEST_GUILESS_MAIN(TestVaultCrash)
#include "tst_vaultcrash.moc"
