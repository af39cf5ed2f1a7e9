/*
 * Runs the stored list of sync peers and the per-peer state files of a vault through good, damaged
 * and blocked situations, comparing return codes as well as what is left on disk. Each test row
 * builds its vault as "v" in one shared temporary folder, which is emptied after the row so that
 * the next one starts from nothing. The peer list rows are small scripts, run step by step against
 * one vault before the list is read back. In those rows 0 means done, 1 that the list could not be
 * read, 2 that there was nothing to change and 3 that the write failed.
 */
#include "synctestutil.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynsync.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One step of a peer-list row: a = add, d = delete, k = a list written under another key,
// t = the temporary file blocked (every later write fails), s = a state file for every peer.
struct PeerStep
{
    char op;
    QString localFolder;
    QString vaultFolder;
    // The code that an add or a delete must return; with any nonzero value the list file must also
    // be byte for byte what it was before the step. Steps k, t and s give 0, which skips that
    // comparison, as k does change the file.
    int result;
};

}

// Lets a test column hold the whole step list. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<PeerStep>)

class TestSyncStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void peerList_data();
    void peerList();
    void damagedListIsNotShortened();
    void fifoAtTheListIsNeverWaitedOn();
    void stateFileRoundTrip_data();
    void stateFileRoundTrip();
    void stateFileName();

private:
    QString stateOf(VYNVault *vault, const VYNSyncPeer &peer) const
    {
        return vault->getVaultDir() + "/" + VYNSync::stateFileName(peer.id);
    }

    QTemporaryDir tmp;
    // 256 hex digits, all alike; the tests build their foreign key with the same length from
    // another digit, so the two differ in value and not in form.
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('5')));
};

void TestSyncStore::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncStore::cleanup()
{
    // Jobs still on the pool may touch files of the test that just ended, so they finish before
    // the folder goes. Otherwise one could run into the next row, which uses the same paths.
    QThreadPool::globalInstance()->waitForDone();
    // The folder is made again under the same path because tmp lives for the whole run and later
    // rows keep asking it for file names.
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(tmp.path());
}

void TestSyncStore::peerList_data()
{
    QTest::addColumn<QList<PeerStep>>("steps");
    QTest::addColumn<QStringList>("expected"); // local folder, "|" and vault folder per peer, or "unreadable"

    // The empty expectation also demands that reading a missing list succeeds with no peers; a
    // failed read would add "unreadable".
    QTest::newRow("no file") << QList<PeerStep> { { 'd', "/home/u/Docs", "/", 2 } } << QStringList {};
    QTest::newRow("a link added twice") << QList<PeerStep> { { 'a', "/home/u/Docs", "/", 0 },
        { 'a', "/home/u/Docs", "/", 2 } }
                                        << QStringList { "/home/u/Docs|/" };
    // Peers are compared by exact text: the four differ from the first only in case, a trailing
    // slash or the vault folder, and each add returns 0. The expected order is the order of
    // adding.
    QTest::newRow("case and a trailing slash make new peers")
        << QList<PeerStep> { { 'a', "/home/u/Docs", "/", 0 }, { 'a', "/home/u/docs", "/", 0 },
               { 'a', "/home/u/Docs/", "/", 0 }, { 'a', "/home/u/Docs", "/Docs", 0 } }
        << QStringList { "/home/u/Docs|/", "/home/u/docs|/", "/home/u/Docs/|/", "/home/u/Docs|/Docs" };
    // Step k puts the foreign list in place first, so both the add and the delete meet a file they
    // cannot read, return 1 and leave its bytes alone.
    QTest::newRow("a list under another key is left as it is")
        << QList<PeerStep> { { 'k', "", "", 0 }, { 'a', "/home/u/Docs", "/", 1 }, { 'd', "/x", "/", 1 } }
        << QStringList { "unreadable" };
    // After s both peers have a state file. The first delete of /a returns 0 and must take only
    // the state file of /a; the second finds no such peer and returns 2.
    QTest::newRow("removing one of two keeps the other and its state") << QList<PeerStep> { { 'a', "/a", "/", 0 },
        { 'a', "/b", "/", 0 }, { 's', "", "", 0 }, { 'd', "/a", "/", 0 }, { 'd', "/a", "/", 2 } }
                                                                       << QStringList { "/b|/" };
    // The delete of /a fails with 3, so /a is still listed and its state file must still exist:
    // state may go only once the shorter list has been written.
    QTest::newRow("a failed write keeps the old file and the state") << QList<PeerStep> { { 'a', "/a", "/", 0 },
        { 's', "", "", 0 }, { 't', "", "", 0 }, { 'a', "/b", "/", 3 }, { 'd', "/a", "/", 3 } }
                                                                     << QStringList { "/a|/" };
}

void TestSyncStore::peerList()
{
    QFETCH(QList<PeerStep>, steps);
    QFETCH(QStringList, expected);
    VaultSetup setup(tmp.filePath("v"), key);
    VYNVault *vault = setup.create();
    const QString listFile = vault->getSyncListFileName();
    const QString host = Utils::getHostName();
    QStringList stateFiles;

    for (const PeerStep &step : qAsConst(steps)) {
        // A missing file counts as empty bytes, so a refused step can be compared even when no
        // list exists yet, as in the first row.
        const QByteArray before = QFile::exists(listFile) ? readTestFile(listFile) : QByteArray();
        switch (step.op) {
        case 'a':
            QCOMPARE(VYNSync::addSyncPeer(vault, host, step.localFolder, step.vaultFolder), step.result);
            break;
        case 'd':
            QCOMPARE(VYNSync::delSyncPeer(vault, host, step.localFolder, step.vaultFolder), step.result);
            break;
        case 'k': {
            VYNSyncPeerList other { VYNSyncPeer { QUuid::createUuid(), host, "/elsewhere", "/" } };
            VaultSetup otherSetup(tmp.filePath("other"), VYNKey::fromHex(QString(256, QLatin1Char('6'))));
            VYNVault *otherVault = otherSetup.create();
            QCOMPARE(VYNSync::writeSyncList(other, otherVault), 0);
            // QFile::copy does not overwrite an existing file, so a k step works only before the
            // first add of its row.
            QVERIFY(QFile::copy(otherVault->getSyncListFileName(), listFile));
            break;
        }
        case 't':
            // A folder at the temporary name cannot be opened as a file for writing. Unlike
            // removed write permission, this also holds when the tests run as root.
            QVERIFY(QDir().mkpath(listFile + ".tmp"));
            break;
        case 's': {
            VYNSyncPeerList peers;
            QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
            for (const VYNSyncPeer &peer : qAsConst(peers)) {
                QCOMPARE(VYNSync::writeSyncDBList(stateOf(vault, peer), vault, { { "a.txt", 0 } }), 0);
                // The path is recorded now because it is built from the peer's id, which is no
                // longer in the list once a later step deletes the peer.
                stateFiles.append(peer.localFolder + "|" + stateOf(vault, peer));
            }
            break;
        }
        }
        if (step.result != 0)
            QCOMPARE(QFile::exists(listFile) ? readTestFile(listFile) : QByteArray(), before);
    }
    QThreadPool::globalInstance()->waitForDone(); // the state file goes on the pool

    VYNSyncPeerList peers;
    const int read = VYNSync::readSyncList(peers, vault);
    QStringList got;
    for (const VYNSyncPeer &peer : qAsConst(peers))
        got << peer.localFolder + "|" + peer.vaultFolder;
    // Appended to whatever was read, so a failed read that still handed out some peers would not
    // match the single entry "unreadable".
    if (read != 0)
        got << "unreadable";
    QCOMPARE(got, expected);
    // A state file stays exactly while the list names its peer.
    for (const QString &entry : qAsConst(stateFiles)) {
        // An entry such as "/a|<path>" gives "/a" as its first field; section('|', 1) further down
        // takes all the rest as the path, even if that holds another bar.
        const QString local = entry.section('|', 0, 0);
        const bool listed = std::any_of(
            peers.cbegin(), peers.cend(), [&local](const VYNSyncPeer &p) { return p.localFolder == local; });
        QCOMPARE(QFile::exists(entry.section('|', 1)), listed);
    }
}

// Reading is all or nothing: the first peer is still whole in the cut file, yet the read returns 1
// and hands out no peers. An add that went on with a partial list would write /a and /c and lose
// /b for good, so it must return 1 too and leave the cut bytes as they are.
void TestSyncStore::damagedListIsNotShortened()
{
    VaultSetup setup(tmp.filePath("v"), key);
    VYNVault *vault = setup.create();
    const QString host = Utils::getHostName();
    QCOMPARE(VYNSync::addSyncPeer(vault, host, "/a", "/"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, host, "/b", "/"), 0);
    // Cut inside the second peer: the key check passes, the payload runs short.
    const QString listFile = vault->getSyncListFileName();
    QByteArray bytes = readTestFile(listFile);
    bytes.chop(6);
    QVERIFY(writeTestFile(listFile, bytes));

    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 1);
    QVERIFY(peers.isEmpty());
    QCOMPARE(VYNSync::addSyncPeer(vault, host, "/c", "/"), 1);
    QCOMPARE(readTestFile(listFile), bytes);
}

// Opening a FIFO for reading normally blocks until another process opens it for writing, which
// nobody does here. Both the plain read and the read inside the add must therefore notice the file
// type and return 1. The alarm is cancelled afterwards so that it cannot strike a later test.
void TestSyncStore::fifoAtTheListIsNeverWaitedOn()
{
    VaultSetup setup(tmp.filePath("v"), key);
    VYNVault *vault = setup.create();
    const QString listFile = vault->getSyncListFileName();
    QVERIFY(::mkfifo(QFile::encodeName(listFile).constData(), 0666) == 0);
    // A read that waited for a writer would hang the run: it is ended by the alarm instead.
    ::alarm(30);
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 1);
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), "/a", "/"), 1);
    ::alarm(0);
    // lstat looks at the entry itself, so this shows that the add did not replace the FIFO with a
    // regular file.
    struct stat info;
    QVERIFY(::lstat(QFile::encodeName(listFile).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
}

void TestSyncStore::stateFileRoundTrip_data()
{
    QTest::addColumn<QString>("form"); // how the file is written
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("entries");
    // A missing state file is no error but an empty state, while each failing row below has a
    // result code of its own and also ends with no entries.
    QTest::newRow("no file") << "none" << 0 << 0;
    QTest::newRow("encrypted") << "encrypted" << 0 << 3;
    QTest::newRow("older plain form") << "plain" << 0 << 3;
    QTest::newRow("older plain form, shorter than a header") << "plain-short" << 0 << 1;
    QTest::newRow("another key") << "other-key" << int(VYNCryptoFile::WrongKey) << 0;
    QTest::newRow("encrypted, cut short") << "cut" << int(VYNException::ReadFailed) << 0;
    QTest::newRow("neither form") << "garbage" << int(VYNCryptoFile::NotOurs) << 0;
}

void TestSyncStore::stateFileRoundTrip()
{
    QFETCH(QString, form);
    QFETCH(int, result);
    QFETCH(int, entries);
    VaultSetup setup(tmp.filePath("v"), key);
    VYNVault *vault = setup.create();
    // The id belongs to no listed peer; the state functions work from the path and the vault
    // alone.
    const QString path = vault->getVaultDir() + "/" + VYNSync::stateFileName(QUuid::createUuid());
    VYNSyncState written { { "a.txt", 0 }, { "Docs", 0 }, { "Docs/ü b.txt", 0 } };
    if (form == "plain-short")
        written = { { "a", 0 } };

    if (form == "encrypted" || form == "cut") {
        QCOMPARE(VYNSync::writeSyncDBList(path, vault, written), 0);
        QVERIFY(!QFile::exists(path + ".tmp"));
        if (form == "cut") {
            QByteArray bytes = readTestFile(path);
            bytes.chop(3);
            QVERIFY(writeTestFile(path, bytes));
        }
    } else if (form == "plain" || form == "plain-short") {
        QByteArray bytes;
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << written; // Qt's own hash encoding, as the older program wrote it
        QVERIFY(writeTestFile(path, bytes));
    } else if (form == "other-key") {
        VaultSetup other(tmp.filePath("o"), VYNKey::fromHex(QString(256, QLatin1Char('6'))));
        QCOMPARE(VYNSync::writeSyncDBList(path, other.create(), written), 0);
    } else if (form == "garbage") {
        QVERIFY(writeTestFile(path, randomBytes(100, 7)));
    }

    // The leftover entry shows that a read replaces its output: were it kept, the missing file
    // would give 1 entry instead of 0 and the full state 4 instead of 3.
    VYNSyncState state { { "stale", 0 } };
    QCOMPARE(VYNSync::readSyncDBList(path, vault, state), result);
    QCOMPARE(state.size(), entries);
    if (entries > 0)
        QCOMPARE(state, written);
}

// The name is the id's 32 hex digits without braces and hyphens, plus the ending. Another form
// would leave state files already on disk unfound.
void TestSyncStore::stateFileName()
{
    const QUuid id("{0123abcd-4567-89ef-0123-456789abcdef}");
    QCOMPARE(VYNSync::stateFileName(id), QStringLiteral("0123abcd456789ef0123456789abcdef.sync"));
}

KW_TEST_GUILESS_MAIN(TestSyncStore)
#include "tst_syncstore.moc"
