// The copier that puts the application package on a flash drive: the queue, the block copy with
// its progress, and what a failed copy leaves on the drive.

#include "appcopier.h"
#include "filesizelimit.h"
#include "packagefixture.h"
#include "testmain.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <QTest>

// The tests share one temporary folder that is not emptied between them, so each works in a
// subfolder of its own.
class TestAppCopier : public QObject
{
    Q_OBJECT

private slots:
    void treeMakesFoldersAndQueuesFiles_data();
    void treeMakesFoldersAndQueuesFiles();
    void queuingDeletesNothing();
    void copyReplacesTarget();
    void failedCopyKeepsOldFile_data();
    void failedCopyKeepsOldFile();
    void fullDiskKeepsOldFile();
    void progressPoints_data();
    void progressPoints();
    void queueGoesOnPastFailures();

private:
    QString at(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
};

void TestAppCopier::treeMakesFoldersAndQueuesFiles_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Ignoring case puts "a.txt" before "B.txt"; plain character order would do the reverse. The
    // files of a folder come before those of its subfolders.
    QTest::newRow("case ignored") << int(AppCopier::NameIgnoringCase)
                                  << QStringList({ "a.txt", "B.txt", "c.txt", "Sub/inner.txt" });
    // The order in which the system lists a folder isn't fixed, so an empty list stands for "check
    // only the count".
    QTest::newRow("system order") << int(AppCopier::SystemOrder) << QStringList();
}

void TestAppCopier::treeMakesFoldersAndQueuesFiles()
{
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    // The data tag in the path keeps the two rows of the table from finding each other's files.
    const QString source = at(QTest::currentDataTag()) + QStringLiteral("/pkg/Tree");
    for (const char *name : { "B.txt", "a.txt", "c.txt", "Sub/inner.txt" })
        QVERIFY(writeTestFile(source + QLatin1Char('/') + name, "x"));
    const QString drive = at(QTest::currentDataTag()) + QStringLiteral("/drive/");
    QVERIFY(QDir().mkpath(drive));

    AppCopier copier(AppCopier::FolderOrder(order), AppCopier::AfterBlock);
    copier.queueTree(source, drive);
    // The folders stand before any file is copied; the files are only queued.
    QVERIFY(QFileInfo(drive + "Tree/Sub").isDir());
    QVERIFY(!QFileInfo::exists(drive + "Tree/a.txt"));
    QStringList relative;
    for (int i = 0; i < copier.sources().size(); ++i) {
        // Dropping the source path and its slash leaves "Sub/inner.txt", for example. The target
        // puts the source's last folder name, "Tree", in front of it.
        QCOMPARE(copier.targets().at(i), drive + "Tree/" + copier.sources().at(i).mid(source.size() + 1));
        relative << copier.sources().at(i).mid(source.size() + 1);
    }
    if (expected.isEmpty()) {
        QCOMPARE(relative.size(), 4);
    } else {
        QCOMPARE(relative, expected);
    }
    // Four files of one byte each.
    QCOMPARE(copier.queuedBytes(), qint64(4));
    // copyQueue() returns the failures, so an empty list means that every queued file was copied.
    QCOMPARE(copier.copyQueue().size(), 0);
    QCOMPARE(readTestFile(drive + "Tree/Sub/inner.txt"), QByteArray("x"));
}

void TestAppCopier::queuingDeletesNothing()
{
    const QString source = at("keep/pkg/App");
    // No slash at the end here, unlike the drive path in the test above; queueTree() has to cope
    // with both.
    const QString drive = at("keep/drive");
    QVERIFY(writeTestFile(source + "/file", "new"));
    QVERIFY(writeTestFile(drive + "/App/file", "old"));
    AppCopier copier(AppCopier::NameIgnoringCase, AppCopier::BeforeBlock);
    copier.queueTree(source, drive);
    // A missing source tree adds nothing to the queue, so the one file from the first call remains
    // the only entry.
    copier.queueTree(at("keep/pkg/missing"), drive);
    QCOMPARE(copier.sources().size(), 1);
    // Queuing alone must leave the old file readable, as the copy may never run or may fail.
    QCOMPARE(readTestFile(drive + "/App/file"), QByteArray("old"));
}

void TestAppCopier::copyReplacesTarget()
{
    // 3 * 65536 + 100 = 196708 bytes: three full blocks and a short last one, so a copy that drops
    // the remainder is noticed.
    const QByteArray bytes = PackageFixture::exeBytes();
    QVERIFY(writeTestFile(at("replace/source"), bytes));
    QVERIFY(writeTestFile(at("replace/target"), "old"));
    AppCopier copier(AppCopier::SystemOrder, AppCopier::AfterBlock);
    QCOMPARE(copier.copyFile(at("replace/source"), at("replace/target")), int(AppCopier::Copied));
    QCOMPARE(readTestFile(at("replace/target")), bytes);
    // The bytes go to a ".tmp" file beside the target first; none may be left after a successful
    // copy.
    QVERIFY(!QFileInfo::exists(at("replace/target.tmp")));
    QCOMPARE(copier.copied(), qint64(bytes.size()));
}

void TestAppCopier::failedCopyKeepsOldFile_data()
{
    QTest::addColumn<bool>("sourceMissing");
    QTest::addColumn<bool>("tmpIsFolder");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");
    QTest::newRow("source missing") << true << false << int(AppCopier::SourceNotOpened) << "error opening";
    // A folder can't be opened as a file for writing, so the copy fails before a byte is written.
    QTest::newRow("tmp name taken by a folder") << false << true << int(AppCopier::TargetNotOpened) << "error opening";
}

void TestAppCopier::failedCopyKeepsOldFile()
{
    QFETCH(bool, sourceMissing);
    QFETCH(bool, tmpIsFolder);
    QFETCH(int, result);
    QFETCH(QString, logged);
    // The result code differs between the two rows and so gives each its own folder.
    const QString base = at(QStringLiteral("fail-%1").arg(result));
    if (!sourceMissing)
        QVERIFY(writeTestFile(base + "/source", "new"));
    QVERIFY(writeTestFile(base + "/target", "old"));
    // Writing a file inside it is what makes "target.tmp" a folder.
    if (tmpIsFolder)
        QVERIFY(writeTestFile(base + "/target.tmp/mine", "user's"));
    LogCapture log;
    AppCopier copier(AppCopier::SystemOrder, AppCopier::AfterBlock);
    QCOMPARE(copier.copyFile(base + "/source", base + "/target"), result);
    QCOMPARE(log.count('E', logged), 1);
    QCOMPARE(readTestFile(base + "/target"), QByteArray("old"));
    // A folder that was there before the copy is not the copier's to remove, so its content must
    // survive. In the other case no temporary file may remain.
    if (tmpIsFolder)
        QCOMPARE(readTestFile(base + "/target.tmp/mine"), QByteArray("user's"));
    else
        QVERIFY(!QFileInfo::exists(base + "/target.tmp"));
}

void TestAppCopier::fullDiskKeepsOldFile()
{
    QVERIFY(writeTestFile(at("full/source"), PackageFixture::exeBytes()));
    QVERIFY(writeTestFile(at("full/target"), "old"));
    LogCapture log;
    AppCopier copier(AppCopier::SystemOrder, AppCopier::AfterBlock);
    int result = 0;
    {
        // 100000 bytes let the first block of 65536 through and cut the second short after 34464,
        // so the failure comes in the middle of a copy. The inner scope keeps the limit to this
        // one call.
        FileSizeLimit limit(100000);
        result = copier.copyFile(at("full/source"), at("full/target"));
    }
    QCOMPARE(result, int(AppCopier::WriteFailed));
    QCOMPARE(log.count('E', "error writing"), 1);
    // The system's reason for the cut-short write, not "Unknown error".
    QCOMPARE(log.count('E', "File too large"), 1);
    QCOMPARE(readTestFile(at("full/target")), QByteArray("old"));
    // The partly written temporary file must go, or it would take up room on a drive that is
    // already full.
    QVERIFY(!QFileInfo::exists(at("full/target.tmp")));
}

void TestAppCopier::progressPoints_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QList<qint64>>("reports");
    const qint64 block = 65536;
    // For 131082 bytes the reports are 65536, 131072 and 131082, the last one being the full size.
    QTest::newRow("after each block") << int(AppCopier::AfterBlock)
                                      << QList<qint64>({ block, 2 * block, 2 * block + 10 });
    // Reporting before each block starts at 0 and ends at 131072, so the full size is never
    // reported this way.
    QTest::newRow("before each block") << int(AppCopier::BeforeBlock) << QList<qint64>({ 0, block, 2 * block });
}

void TestAppCopier::progressPoints()
{
    QFETCH(int, point);
    QFETCH(QList<qint64>, reports);
    QVERIFY(writeTestFile(at("progress/source"), randomBytes(2 * 65536 + 10, 3)));
    AppCopier copier(AppCopier::SystemOrder, AppCopier::ProgressPoint(point));
    QList<qint64> seen;
    // Receives the running total, not the size of the latest block.
    copier.progress = [&seen](qint64 copied) { seen << copied; };
    QCOMPARE(copier.copyFile(at("progress/source"), at(QStringLiteral("progress/target%1").arg(point))),
        int(AppCopier::Copied));
    QCOMPARE(seen, reports);
}

void TestAppCopier::queueGoesOnPastFailures()
{
    QVERIFY(writeTestFile(at("queue/one"), "1"));
    QVERIFY(writeTestFile(at("queue/three"), "3"));
    // A folder in the place of the temporary file makes the copy to "two" fail.
    QVERIFY(QDir().mkpath(at("queue/out/two.tmp")));
    QVERIFY(QDir().mkpath(at("queue/out")));
    AppCopier copier(AppCopier::SystemOrder, AppCopier::AfterBlock);
    copier.queueFile(at("queue/one"), at("queue/out/one"));
    // The two entries bound to fail stand between two good ones, so "three" is copied only if the
    // queue carries on after both.
    copier.queueFile(at("queue/missing"), at("queue/out/missing"));
    copier.queueFile(at("queue/one"), at("queue/out/two"));
    copier.queueFile(at("queue/three"), at("queue/out/three"));
    const QList<AppCopier::Failure> failures = copier.copyQueue();
    QCOMPARE(failures.size(), 2);
    // Failures are listed in the order of the queue: first the missing source, then the blocked
    // target.
    QCOMPARE(failures.at(0).result, int(AppCopier::SourceNotOpened));
    QCOMPARE(failures.at(1).result, int(AppCopier::TargetNotOpened));
    // Keeps the failures that lie with the drive. A source that can't be opened is not one of
    // them, so only "two" remains.
    const QList<AppCopier::Failure> onDrive = AppCopier::driveFailures(failures);
    QCOMPARE(onDrive.size(), 1);
    QCOMPARE(AppCopier::targetList(onDrive), at("queue/out/two"));
    QCOMPARE(readTestFile(at("queue/out/three")), QByteArray("3"));
}

KW_TEST_MAIN(TestAppCopier)
#include "tst_appcopier.moc"
