#include "failingfoldersync.h"
#include "fileutils.h"
#include "restorefolders.h"
#include "restorerecovery.h"
#include "testmain.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// What a restore cut between its two renames leaves, and what the next logon makes of it.
class TestRestoreRecovery : public QObject
{
    Q_OBJECT

private slots:
    void putBack_data();
    void putBack();
    void swapNotOnDiskIsNoSwap_data();
    void swapNotOnDiskIsNoSwap();
    void unlistedCopyGoesOnlyWhileItIsTheRestoresOwn_data();
    void unlistedCopyGoesOnlyWhileItIsTheRestoresOwn();
    void damagedRecordIsNoRestore();
};

void TestRestoreRecovery::putBack_data()
{
    // Folders beside the vault folder "V": each "name:content" holds a version.dat of that
    // content; "name>target" is a link; "name/" a folder without a version file; a leading "~"
    // gives the folder to another account.
    QTest::addColumn<QStringList>("beside");
    QTest::addColumn<bool>("vaultThere");
    QTest::addColumn<QString>("expected"); // version.dat of V afterwards, empty for no V
    QTest::newRow("cut between the renames") << QStringList { "V.before-restore:old" } << false << "old";
    QTest::newRow("the newest of a row") << QStringList { "V.before-restore:older", "V.before-restore_1:old" } << false
                                         << "old";
    QTest::newRow("the vault folder is there") << QStringList { "V.before-restore:aside" } << true << "current";
    QTest::newRow("nothing aside") << QStringList {} << false << "";
    QTest::newRow("a link is no folder a restore made") << QStringList { "V.before-restore>elsewhere" } << false << "";
    QTest::newRow("no vault folder aside") << QStringList { "V.before-restore/" } << false << "";
    QTest::newRow("another account's folder") << QStringList { "~V.before-restore:planted" } << false << "";
    QTest::newRow("another account's newer folder")
        << QStringList { "V.before-restore:old", "~V.before-restore_1:planted" } << false << "old";
}

void TestRestoreRecovery::putBack()
{
    QFETCH(QStringList, beside);
    QFETCH(bool, vaultThere);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString vault = tmp.filePath("V");
    QDateTime when = QDateTime::currentDateTime().addDays(-3);
    for (QString entry : beside) {
        const bool another = entry.startsWith('~');
        if (another) {
            if (::geteuid() != 0)
                QSKIP("giving a folder to another account needs root");
            entry.remove(0, 1);
        }
        if (entry.contains('>')) {
            QVERIFY(QDir().mkpath(tmp.filePath("elsewhere")));
            QVERIFY(writeTestFile(tmp.filePath("elsewhere/version.dat"), "linked"));
            QVERIFY(QFile::link(tmp.filePath(entry.section('>', 1)), tmp.filePath(entry.section('>', 0, 0))));
        } else if (entry.endsWith('/')) {
            QVERIFY(QDir().mkpath(tmp.filePath(entry)));
        } else {
            const QString folder = tmp.filePath(entry.section(':', 0, 0));
            QVERIFY(writeTestFile(folder + "/version.dat", entry.section(':', 1).toUtf8()));
            // Each later in the row is newer, as the last restore's folder is.
            QCOMPARE(FileUtils::setModificationTime(folder, when), 0);
            when = when.addSecs(60);
            if (another)
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
    }
    if (vaultThere)
        QVERIFY(writeTestFile(vault + "/version.dat", "current"));

    LogCapture log;
    const bool putBack = RestoreRecovery::putBackCutRestore(vault);
    QCOMPARE(putBack, !expected.isEmpty() && !vaultThere);
    QCOMPARE(readTestFile(vault + "/version.dat"), expected.toUtf8());
    QCOMPARE(log.count('I', "a restore cut short was undone"), putBack ? 1 : 0);
}

KW_TEST_GUILESS_MAIN(TestRestoreRecovery)
void TestRestoreRecovery::swapNotOnDiskIsNoSwap_data()
{
    QTest::addColumn<bool>("inPlace"); // the vault folder is a mount point: the swap moves its entries
    QTest::addColumn<int>("error"); // what each fsync of the folder answers
    QTest::addColumn<bool>("swapped");
    QTest::newRow("beside the vault folder, I/O error") << false << EIO << false;
    QTest::newRow("inside a vault folder that is a mount point, I/O error") << true << EIO << false;
    // A file system that cannot sync folders at all: its renames are as durable as they get.
    QTest::newRow("beside the vault folder, no folder sync") << false << EINVAL << true;
    QTest::newRow("inside a vault folder that is a mount point, no folder sync") << true << EINVAL << true;
}

// The swap's renames are made durable before it counts as done: one whose folder cannot be
// synced is undone and reported, the vault as it was; where the drive cannot sync a folder at
// all, the restore is done.
void TestRestoreRecovery::swapNotOnDiskIsNoSwap()
{
    QFETCH(bool, inPlace);
    QFETCH(int, error);
    QFETCH(bool, swapped);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString vault = tmp.filePath("V");
    QVERIFY(writeTestFile(vault + "/version.dat", "current"));
    RestoreFolders folders;
    QVERIFY(folders.openVault(vault, inPlace));
    QVERIFY(writeTestFile(folders.stagingPath() + "/version.dat", "restored"));
    {
        const FailingFolderSync failing(QFile::encodeName(inPlace ? vault : tmp.path()).constData(), 0, error);
        QCOMPARE(folders.swap(), swapped);
        QVERIFY(FailingFolderSync::failures() > 0);
    }
    if (swapped) {
        QCOMPARE(readTestFile(vault + "/version.dat"), QByteArray("restored"));
        folders.finishSwap();
        return;
    }
    QVERIFY2(!folders.errorText().isEmpty(), "no reason given");
    QCOMPARE(readTestFile(vault + "/version.dat"), QByteArray("current"));
    folders.discardStaging();
}

void TestRestoreRecovery::unlistedCopyGoesOnlyWhileItIsTheRestoresOwn_data()
{
    QTest::addColumn<QString>("found"); // what is at the recorded folder at the next start
    QTest::addColumn<bool>("identified"); // the record holds the folder's identity
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("gone");
    QTest::newRow("the copy as made") << "made" << true << int(RestoreRecovery::CopyRemoved) << true;
    QTest::newRow("cut before its identity was noted, empty")
        << "empty" << false << int(RestoreRecovery::CopyRemoved) << true;
    QTest::newRow("cut before its identity was noted, not empty")
        << "made" << false << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("another folder put in its place") << "replaced" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("a link put in its place") << "link" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("another account's folder") << "other" << true << int(RestoreRecovery::CopyKept) << false;
    QTest::newRow("nothing made") << "nothing" << false << int(RestoreRecovery::NoCopyLeft) << true;
}

// What a cut restore of a vault the list does not hold left goes only while it is the very
// folder the restore made: nothing else at its name is removed.
void TestRestoreRecovery::unlistedCopyGoesOnlyWhileItIsTheRestoresOwn()
{
    QFETCH(QString, found);
    QFETCH(bool, identified);
    QFETCH(int, outcome);
    QFETCH(bool, gone);
    if (found == "other" && ::geteuid() != 0)
        QSKIP("giving a folder to another account needs root");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    RestoreRecovery::UnlistedRestore restore;
    restore.vaultName = QStringLiteral("Lost");
    restore.folder = tmp.filePath("Lost");
    const QString record = RestoreRecovery::recordFile(tmp.filePath("settings"));
    QVERIFY(QDir().mkpath(tmp.filePath("settings")));
    QVERIFY(RestoreRecovery::writeRecord(record, restore));
    if (found != "nothing") {
        QVERIFY(QDir().mkpath(restore.folder));
        if (found != "empty")
            QVERIFY(writeTestFile(restore.folder + "/version.dat", "restored"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(restore.folder).constData(), &info), 0);
        if (identified) {
            restore.dev = info.st_dev;
            restore.ino = info.st_ino;
            QVERIFY(RestoreRecovery::writeRecord(record, restore));
        }
    }
    if (found == "replaced" || found == "link") {
        QVERIFY(QDir().rename(restore.folder, tmp.filePath("moved")));
        if (found == "link")
            QVERIFY(QFile::link(tmp.filePath("moved"), restore.folder));
        else
            QVERIFY(writeTestFile(restore.folder + "/mine.txt", "mine"));
    } else if (found == "other") {
        QCOMPARE(::chown(QFile::encodeName(restore.folder).constData(), 65534, 65534), 0);
    }
    RestoreRecovery::UnlistedRestore read;
    QCOMPARE(RestoreRecovery::readRecord(record, &read), RestoreRecovery::RecordRead);
    QCOMPARE(read.folder, restore.folder);
    QCOMPARE(read.vaultName, restore.vaultName);
    QCOMPARE(int(RestoreRecovery::removeUnlistedCopy(read)), outcome);
    QCOMPARE(!QFileInfo(restore.folder).exists() && !QFileInfo(restore.folder).isSymLink(), gone);
    if (found == "link" || found == "replaced")
        QCOMPARE(readTestFile(tmp.filePath("moved") + "/version.dat"), QByteArray("restored"));
    QVERIFY(RestoreRecovery::removeRecord(record));
    QCOMPARE(RestoreRecovery::readRecord(record, &read), RestoreRecovery::NoRecord);
}

void TestRestoreRecovery::damagedRecordIsNoRestore()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString record = RestoreRecovery::recordFile(tmp.path());
    RestoreRecovery::UnlistedRestore restore;
    restore.vaultName = QStringLiteral("Lost");
    restore.folder = tmp.filePath("Lost");
    QVERIFY(RestoreRecovery::writeRecord(record, restore));
    QVERIFY(QFile::resize(record, QFileInfo(record).size() - 3));
    QCOMPARE(RestoreRecovery::readRecord(record, &restore), RestoreRecovery::RecordDamaged);
    // A folder that is no absolute path names nothing to act on.
    restore.folder = QStringLiteral("relative/Lost");
    QVERIFY(RestoreRecovery::writeRecord(record, restore));
    QCOMPARE(RestoreRecovery::readRecord(record, &restore), RestoreRecovery::RecordDamaged);
    QCOMPARE(QFileInfo(record).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
        QFileDevice::Permissions());
}

#include "tst_restorerecovery.moc"
