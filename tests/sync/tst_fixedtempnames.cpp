// The writers whose temporary file has a fixed name, "<target>.tmp": a file or link found there
// (left by a crash, or put there by someone who may write the folder) is never written through.

#include "foldercompressor.h"
#include "runmark.h"
#include "testmain.h"
#include "testutil.h"
#include "utils.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynciphers.h"
#include "vynsync.h"

#include <QTemporaryDir>
#include <QtTest>

// One data-driven test covers five writers, each with a link to an existing file and with a link
// to nothing. A row finds out the writer's target, plants the link at the temporary name, runs the
// writer once, and then looks at three places: the target, the temporary name and the file the
// link pointed to.
class TestFixedTempNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void linkAtTheTemporaryName_data();
    void linkAtTheTemporaryName();

private:
    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('6')));
};

namespace {

// Carried through the data table as int, since the type is not registered with Qt's meta-type
// system.
enum Writer { FolderIndex, SyncList, SyncState, FolderArchive, KeyChain };

}

void TestFixedTempNames::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestFixedTempNames::cleanup()
{
    // Runs after each data row, and each row adds a root vault of its own.
    resetFileSystemRoot();
}

void TestFixedTempNames::linkAtTheTemporaryName_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("dangling");
    const QList<QPair<const char *, Writer>> writers { { "folder index", FolderIndex }, { "sync list", SyncList },
        { "sync state", SyncState }, { "folder archive", FolderArchive }, { "key chain", KeyChain } };
    for (const auto &writer : writers) {
        QTest::newRow(qPrintable(QStringLiteral("%1, link to a file").arg(writer.first)))
            << int(writer.second) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, link to nothing").arg(writer.first)))
            << int(writer.second) << true;
    }
}

void TestFixedTempNames::linkAtTheTemporaryName()
{
    QFETCH(int, writer);
    QFETCH(bool, dangling);
    // Each row works in its own folder, removed when the function ends, so no planted link reaches
    // the next row.
    QTemporaryDir work(tmp.path() + QStringLiteral("/case-XXXXXX"));
    QVERIFY(work.isValid());
    const QString victim = work.path() + QStringLiteral("/elsewhere/victim");
    // The folder is made for the dangling link too. A write through that link could then create
    // the file, and the last check would see it.
    QVERIFY(QDir().mkpath(QFileInfo(victim).absolutePath()));
    if (!dangling)
        QVERIFY(writeTestFile(victim, "not to be touched"));
    VYNVault *vault = addRootVault(work.path() + QStringLiteral("/vault"), key);
    QVERIFY(vault->saveVaultVersion() == false);

    QString target;
    // The write is put off until the link is in place. Some of the lambdas hold target by
    // reference, so they must run before this function returns.
    std::function<bool()> write;
    switch (writer) {
    case FolderIndex: {
        VYNFolder *docs = vault->addFolder(QStringLiteral("Docs"));
        docs->addFolder(QStringLiteral("Inner"));
        target = VYNItemContainer::getIndexFilePhysicalName(docs, false);
        write = [vault] { return vault->save() == 0; };
        break;
    }
    case SyncList:
        target = vault->getSyncListFileName();
        write = [vault] {
            return VYNSync::writeSyncList({ VYNSyncPeer { QUuid::createUuid(), QStringLiteral("host"),
                                              QStringLiteral("/local"), QStringLiteral("/") } },
                       vault)
                == 0;
        };
        break;
    case SyncState:
        target = vault->getVaultDir() + QLatin1Char('/') + VYNSync::stateFileName(QUuid::createUuid());
        write = [vault, &target] {
            VYNSyncState state;
            state.insert(QStringLiteral("a.txt"), 0);
            return VYNSync::writeSyncDBList(target, vault, state) == 0;
        };
        break;
    case FolderArchive: {
        const QString source = work.path() + QStringLiteral("/packed");
        QVERIFY(writeTestFile(source + QStringLiteral("/a.txt"), "packed"));
        target = work.path() + QStringLiteral("/archive.vpk");
        write = [source, &target] { return FolderCompressor().compressFolder(source, target); };
        break;
    }
    case KeyChain:
        target = vault->getKeyChainFileName();
        write = [this, &target] { return VYNKeyChain(target).setKey(QString(), key) == VYNKeyChain::Done; };
        break;
    }
    // The target's folder may not exist yet, and the link has to be planted in it before the
    // writer runs.
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    // A folder index is written under this run's own temporary name.
    const QString temporary = writer == FolderIndex ? RunMark::tempName(target) : target + QStringLiteral(".tmp");
    QVERIFY(QFile::link(victim, temporary));

    QVERIFY(write());
    const QFileInfo written(target);
    // A writer that filled the planted link and renamed it into place would leave a link at the
    // target.
    QVERIFY2(!written.isSymLink(), qPrintable(written.symLinkTarget()));
    QVERIFY(written.isFile() && written.size() > 0);
    // exists() follows a link and is false for one that points to nothing, so isSymLink() is asked
    // as well.
    QVERIFY(!QFileInfo(temporary).exists() && !QFileInfo(temporary).isSymLink());
    // With the dangling link the sign of a write through it is that the file has come into being;
    // otherwise it is changed content.
    if (dangling)
        QVERIFY(!QFileInfo::exists(victim));
    else
        QCOMPARE(readTestFile(victim), QByteArray("not to be touched"));
}

KW_TEST_GUILESS_MAIN(TestFixedTempNames)
#include "tst_fixedtempnames.moc"
