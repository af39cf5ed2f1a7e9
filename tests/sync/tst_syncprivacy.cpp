// What a sync writes on disk, and where, when other accounts share the folders it works in.
#include "synctestutil.h"
#include "testmain.h"
#include "unprivileged.h"
#include "utils.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynsync.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList entriesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}

// What another account that can write the vault folder does to "synclist.dat" without the key:
// the list is counter-mode text with no check, so bytes at a known place change as XORed. It
// runs as "nobody" and puts its file in place by a rename, as such an account can.
bool rewriteAsNobody(const QString &file, int offset, const QByteArray &from, const QByteArray &to)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return false;
    const QString script = QStringLiteral(
        "import os, sys\n"
        "path, at, a, b = sys.argv[1], int(sys.argv[2]), bytes.fromhex(sys.argv[3]), bytes.fromhex(sys.argv[4])\n"
        "data = bytearray(open(path, 'rb').read())\n"
        "for i in range(len(a)):\n"
        "    data[at + i] ^= a[i] ^ b[i]\n"
        "open(path + '.new', 'wb').write(data)\n"
        "os.replace(path + '.new', path)\n");
    return QProcess::execute(setpriv,
               { "--reuid=65534", "--regid=65534", "--clear-groups", "--", "/usr/bin/python3", "-c", script, file,
                   QString::number(offset), QString::fromLatin1(from.toHex()), QString::fromLatin1(to.toHex()) })
        == 0;
}

QByteArray streamed(const QString &text)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

QByteArray streamed(const QUuid &id)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << id;
    return bytes;
}

}

class TestSyncPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyOverADiskFileTakesItsModeOnlyWhenPrivate_data();
    void copyOverADiskFileTakesItsModeOnlyWhenPrivate();
    void listRewrittenWithoutTheKeySendsNoPlainCopy_data();
    void listRewrittenWithoutTheKeySendsNoPlainCopy();

private:
    QString local() const { return tmp.filePath("local"); }
    QString scratch() const { return tmp.filePath("scratch"); }

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('6')));
};

void TestSyncPrivacy::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncPrivacy::init()
{
    QVERIFY(QDir().mkpath(scratch()));
    QVERIFY(QDir().mkpath(local()));
}

void TestSyncPrivacy::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QDir(tmp.path()).removeRecursively();
}

void TestSyncPrivacy::copyOverADiskFileTakesItsModeOnlyWhenPrivate_data()
{
    QTest::addColumn<bool>("othersFile"); // the replaced file belongs to another account
    QTest::addColumn<int>("mode"); // of the replaced file
    QTest::addColumn<int>("expected"); // of the copy, under the umask 077
    QTest::newRow("the user's, private") << false << 0600 << 0600;
    QTest::newRow("the user's, readable by the group") << false << 0640 << 0640;
    QTest::newRow("the user's, runnable by all") << false << 0755 << 0755;
    QTest::newRow("the user's, writable by the group") << false << 0664 << 0600;
    QTest::newRow("the user's, set-id") << false << 06755 << 0755;
    QTest::newRow("another account's, open to all") << true << 0666 << 0600;
    QTest::newRow("another account's, private") << true << 0600 << 0600;
}

// A file at the name may have been put there by whoever can write the folder.
void TestSyncPrivacy::copyOverADiskFileTakesItsModeOnlyWhenPrivate()
{
    QFETCH(bool, othersFile);
    QFETCH(int, mode);
    QFETCH(int, expected);
    if (othersFile && ::geteuid() != 0)
        QSKIP("giving a file to another account (nobody) needs root");
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local(), "/"), 0);
    const QString disk = local() + "/letter.txt";
    QVERIFY(writeTimedFile(disk, "old", testTime()));
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    const QByteArray name = QFile::encodeName(disk);
    QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
    if (othersFile)
        QVERIFY(::chown(name.constData(), 65534, 65534) == 0);
    QVERIFY(putVaultFile(vault, "/letter.txt", "newer in the vault", testTime(60), scratch()));

    const mode_t umaskBefore = ::umask(077);
    const int result = sync.syncFolders(vault);
    ::umask(umaskBefore);
    QCOMPARE(result, 0);
    QCOMPARE(readTestFile(disk), QByteArray("newer in the vault"));
    struct stat st;
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), expected);
    QCOMPARE(st.st_uid, ::geteuid());
}

void TestSyncPrivacy::listRewrittenWithoutTheKeySendsNoPlainCopy_data()
{
    // Each name as long as the peer's own folder "local": the rewrite keeps every length.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("newId"); // the link's id rewritten too: no folder kept for it at all
    QTest::newRow("the vault folder itself") << "vault" << false;
    QTest::newRow("a folder of the user's that the group reads") << "share" << false;
    QTest::newRow("that folder, under a new id") << "share" << true;
}

// The vault folder is shared with the group of "nobody", who rewrites the list.
void TestSyncPrivacy::listRewrittenWithoutTheKeySendsNoPlainCopy()
{
    QFETCH(QString, target);
    QFETCH(bool, newId);
    if (::geteuid() != 0)
        QSKIP("a second account (nobody) needs root to set up");
    QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
    const QString mine = tmp.filePath("mine");
    const QString share = tmp.filePath("share");
    QVERIFY(QDir().mkpath(mine) && QDir().mkpath(share));
    QVERIFY(::chown(QFile::encodeName(share).constData(), 0, 65534) == 0);
    QVERIFY(::chmod(QFile::encodeName(share).constData(), 0750) == 0);
    VaultSetup setup(tmp.filePath("vault"), key);
    VYNVault *vault = setup.create();
    const QByteArray vaultDir = QFile::encodeName(vault->getVaultDir());
    QVERIFY(::chown(vaultDir.constData(), 0, 65534) == 0 && ::chmod(vaultDir.constData(), 0770) == 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local(), "/"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), mine, "/"), 0);
    QVERIFY(putVaultFile(vault, "/a.txt", "the secret", testTime(), scratch()));
    QVERIFY(vault->save() == 0 && !vault->saveVaultVersion());
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(readTestFile(mine + "/a.txt"), QByteArray("the secret"));

    // The peer's folder, and perhaps its id, rewritten where the list's bytes lie.
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QByteArray payload;
    {
        VYNDataStream out(&payload, QIODevice::WriteOnly);
        out << qint32(peers.size());
        for (const VYNSyncPeer &peer : qAsConst(peers))
            out << peer;
    }
    const QString list = vault->getSyncListFileName();
    const int at = int(QFileInfo(list).size()) - payload.size();
    const QString stored = tmp.filePath(target);
    QVERIFY(at > 0);
    QVERIFY(rewriteAsNobody(list, at + payload.indexOf(streamed(local())), streamed(local()), streamed(stored)));
    if (newId) {
        const QByteArray id = streamed(peers.first().id);
        QVERIFY(rewriteAsNobody(list, at + payload.indexOf(id), id, streamed(QUuid::createUuid())));
    }
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.first().localFolder, stored);

    const QStringList entriesBefore = entriesBelow(stored);
    const QStringList itemsBefore = namesIn(vault);
    QVERIFY(putVaultFile(vault, "/b.txt", "added later", testTime(60), scratch()));
    QSignalSpy lines(vault, &VYNVault::itemSyncProgress);
    QSignalSpy refused(&sync, &VYNSync::peerRefused);
    QCOMPARE(sync.scanVault(vault), 0);
    QCOMPARE(sync.syncFolders(vault), 0);

    // The vault folder changes with the vault's own saves; neither there nor anywhere is a plain copy.
    if (target == "vault")
        QCOMPARE(entriesBelow(stored).filter(QRegularExpression("(^|/)[ab]\\.txt$")), QStringList());
    else
        QCOMPARE(entriesBelow(stored), entriesBefore);
    QCOMPARE(namesIn(vault), QStringList(itemsBefore) << "b.txt");
    QCOMPARE(readTestFile(mine + "/b.txt"), QByteArray("added later"));
    QCOMPARE(refused.size(), 1);
    const QString told = refused.first().at(1).toString();
    QVERIFY2(told.startsWith("Skipped " + stored + ":"), qPrintable(told));
    if (target == "share" && !newId)
        QVERIFY2(told.contains(local()), qPrintable(told));
    QCOMPARE(vault->getSyncFailures(), 1);
    int toldLines = 0;
    for (const QList<QVariant> &args : lines)
        toldLines += args.first().toString() == told ? 1 : 0;
    QCOMPARE(toldLines, 1);
}

KW_TEST_GUILESS_MAIN(TestSyncPrivacy)
#include "tst_syncprivacy.moc"
