/*
 * Feeds fixed inputs to static functions of CryptoBatch and compares the results, with no window
 * and no encryption run. Most tests are table-driven: a slot ending in _data fills rows, and Qt
 * Test runs the slot of the same name once per row, fetching columns by name. Ordering and
 * completion rules work on transfer entries built in memory from short path strings. The tests for
 * left-out entries and copy targets need real files, so they build them in a temporary folder that
 * goes away with the test.
 */
#include "cryptobatch.h"
#include "testmain.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The batch rules that need no window: order, vault folders, what went in full, local targets.
class TestCryptoRules : public QObject
{
    Q_OBJECT

private slots:
    void encryptionOrder_data();
    void encryptionOrder();
    void containerPath_data();
    void containerPath();
    void skippedEntries();
    void handledInFull_data();
    void handledInFull();
    void checkedTarget_data();
    void checkedTarget();
    void copyTargets_data();
    void copyTargets();
};

namespace {

// "d:" marks a folder entry.
TransferList entriesOf(const QStringList &paths)
{
    // Nothing is created on disk: the local path is just "/src" put before the vault path, so
    // "d:/f/g" becomes a folder entry with vault path "/f/g" and local path "/src/f/g".
    TransferList list;
    for (const QString &path : paths) {
        TransferEntry entry;
        entry.isFolder = path.startsWith(QLatin1String("d:"));
        entry.vaultPath = entry.isFolder ? path.mid(2) : path;
        entry.localPath = QStringLiteral("/src") + entry.vaultPath;
        list.append(entry);
    }
    return list;
}

// Inverse of entriesOf for the vault side: it puts "d:" back, so a result that mixed up folders
// and files would show in the comparison as well as a wrong order.
QStringList vaultPathsOf(const TransferList &entries)
{
    QStringList paths;
    for (const TransferEntry &entry : entries)
        paths << (entry.isFolder ? QStringLiteral("d:") : QString()) + entry.vaultPath;
    return paths;
}

} // namespace

void TestCryptoRules::encryptionOrder_data()
{
    QTest::addColumn<QStringList>("expanded");
    QTest::addColumn<QStringList>("sorted");

    // Files come out in descending order, so a folder's later names go first.
    QTest::newRow("two files") << QStringList { "/a.txt", "/b.txt" } << QStringList { "/b.txt", "/a.txt" };
    // "/ab" sorts above "/a" because the longer string is the greater one when the shorter is its
    // prefix.
    QTest::newRow("prefix comes last") << QStringList { "/a", "/ab" } << QStringList { "/ab", "/a" };
    // By character code 'a' (97) is above 'B' (66), so descending order puts "/a" first; a
    // comparison that ignored case would turn the two round.
    QTest::newRow("case-sensitive") << QStringList { "/B", "/a" } << QStringList { "/a", "/B" };
    // Folders go before files, shortest path first, so a parent precedes its children: "/photos"
    // (7 characters), "/photos/b" (9), "/photos/2019" (12). The files then descend as whole paths:
    // "/photos/a.jpg" beats "/photos/2019/x.jpg" because 'a' is above '2'.
    QTest::newRow("a tree as the expansion gives it")
        << QStringList { "d:/photos", "d:/photos/2019", "/photos/2019/x.jpg", "/photos/a.jpg", "d:/photos/b" }
        << QStringList { "d:/photos", "d:/photos/b", "d:/photos/2019", "/photos/a.jpg", "/photos/2019/x.jpg" };
    // Length is the only key for folders, so the sort has to be stable; the input is deliberately
    // not alphabetical, to catch a sort that falls back to names.
    QTest::newRow("folders of one length keep their order")
        << QStringList { "d:/b", "d:/a", "d:/c" } << QStringList { "d:/b", "d:/a", "d:/c" };
}

void TestCryptoRules::encryptionOrder()
{
    QFETCH(QStringList, expanded);
    QFETCH(QStringList, sorted);
    TransferList entries = entriesOf(expanded);
    CryptoBatch::sortForEncryption(entries);
    QCOMPARE(vaultPathsOf(entries), sorted);
}

void TestCryptoRules::containerPath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("vaultPath");
    QTest::addColumn<QString>("container");

    // The parent of "/report.txt" is the root, which must add nothing: the result is the target
    // without a trailing slash.
    QTest::newRow("file in the target") << "Vaults/Work"
                                        << "/report.txt"
                                        << "Vaults/Work";
    QTest::newRow("deep file") << "Vault/docs"
                               << "/photos/2019/a.jpg"
                               << "Vault/docs/photos/2019";
    // A folder entry gives the folder it is to be made in, not itself, so "/photos" yields the
    // bare target just as a file would.
    QTest::newRow("folder entry") << "Vault/docs"
                                  << "/photos"
                                  << "Vault/docs";
}

void TestCryptoRules::containerPath()
{
    QFETCH(QString, target);
    QFETCH(QString, vaultPath);
    QFETCH(QString, container);
    QCOMPARE(CryptoBatch::containerPath(target, vaultPath), container);
}

void TestCryptoRules::skippedEntries()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString hidden = dir.filePath(QStringLiteral("hidden"));
    // No step here makes "plain", "hidden" or their subfolders, so the test relies on
    // writeTestFile creating missing parents.
    QVERIFY(writeTestFile(plain + QStringLiteral("/sub/a.txt"), "a"));
    QVERIFY(writeTestFile(hidden + QStringLiteral("/b.txt"), "b"));
    QVERIFY(writeTestFile(hidden + QStringLiteral("/deep/.secret"), "s"));
    // The link points at its own grandparent, so an expansion that followed it would go round in a
    // loop.
    QVERIFY(QFile::link(hidden, hidden + QStringLiteral("/deep/back")));

    // Only "deep" is expected, although it lies inside "hidden": a folder counts when one of its
    // direct entries was left out, and its parents are not named here. handledInFull is what
    // carries the effect upwards.
    TransferList entries;
    QCOMPARE(Utils::expandDirTree({ plain, hidden }, entries, QString(), QString()), int(Utils::Expanded));
    // The hidden file and the link back up are both left out, in the same folder.
    QCOMPARE(CryptoBatch::foldersWithSkippedEntries(entries), QSet<QString> { hidden + QStringLiteral("/deep") });
}

void TestCryptoRules::handledInFull_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<bool>>("done");
    QTest::addColumn<QStringList>("skipped"); // vault paths of folders with left-out entries
    QTest::addColumn<QStringList>("handled");

    // The flags in "done" match these entries by position, and the expected lists keep the same
    // order.
    const QStringList tree { "d:/f", "d:/f/g", "/f/g/x", "/f/y", "/z" };
    QTest::newRow("all done") << tree << QList<bool> { true, true, true, true, true } << QStringList()
                              << QStringList { "/f", "/f/g", "/f/g/x", "/f/y", "/z" };
    // The third flag is false, for "/f/g/x". That rules out the file and both folders above it,
    // "/f/g" and "/f", while its neighbours "/f/y" and "/z" still count.
    QTest::newRow("a deep file failed") << tree << QList<bool> { true, true, false, true, true } << QStringList()
                                        << QStringList { "/f/y", "/z" };
    // A failure goes up but not down: "/f/g" failed, so "/f" is out too, yet "/f/g/x" below it
    // stays because its own flag is true.
    QTest::newRow("a folder not made") << tree << QList<bool> { true, false, true, true, false } << QStringList()
                                       << QStringList { "/f/g/x", "/f/y" };
    // Every flag is true here, but a left-out entry in "/f/g" means that folder and its parent
    // "/f" are not complete; the files that did go through are still listed.
    QTest::newRow("a hidden entry left out") << tree << QList<bool> { true, true, true, true, true }
                                             << QStringList { "/f/g" } << QStringList { "/f/g/x", "/f/y", "/z" };
}

void TestCryptoRules::handledInFull()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<bool>, done);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, handled);
    const TransferList list = entriesOf(entries);
    // Skipped folders are given as local paths whichever kind of path is asked for, so the "/src"
    // prefix is added once and the set serves both calls.
    QSet<QString> skippedLocal;
    for (const QString &path : skipped)
        skippedLocal.insert(QStringLiteral("/src") + path);
    // The last argument picks the kind of path returned: true for vault paths, false for local
    // ones. Both calls must choose the same entries.
    QCOMPARE(CryptoBatch::handledInFull(list, done.toVector(), skippedLocal, true), handled);
    QStringList local;
    for (const QString &path : handled)
        local << QStringLiteral("/src") + path;
    QCOMPARE(CryptoBatch::handledInFull(list, done.toVector(), skippedLocal, false), local);
}

void TestCryptoRules::checkedTarget_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<QString>("checked");

    // An accepted path comes back unchanged; QString() in the last column means the path is
    // refused.
    QTest::newRow("plain name") << "/out"
                                << "/out/photos"
                                << "/out/photos";
    QTest::newRow("nested") << "/out"
                            << "/out/a/b"
                            << "/out/a/b";
    // The base "/" already ends in the separator, so adding another before comparing would give
    // "//" and refuse every path below it.
    QTest::newRow("chosen root") << "/"
                                 << "/photos"
                                 << "/photos";
    QTest::newRow("dot dot") << "/out"
                             << "/out/../etc" << QString();
    // A "." part would still end up inside the base, but it is refused all the same: the check
    // looks at each name and does not tidy the path.
    QTest::newRow("dot") << "/out"
                         << "/out/a/./b" << QString();
    QTest::newRow("empty name") << "/out"
                                << "/out//b" << QString();
    QTest::newRow("backslash") << "/out"
                               << "/out/a\\b" << QString();
    // The string is joined from pieces because a C literal with a NUL inside would end at it when
    // converted to QString.
    QTest::newRow("nul") << "/out" << QString("/out/a") + QChar(0) + "b" << QString();
    // "/outside/a" begins with the characters "/out", so a bare prefix test would let it through;
    // the match must end at a separator.
    QTest::newRow("beside the base") << "/out"
                                     << "/outside/a" << QString();
    QTest::newRow("the base itself") << "/out"
                                     << "/out" << QString();
}

void TestCryptoRules::checkedTarget()
{
    QFETCH(QString, base);
    QFETCH(QString, localPath);
    QFETCH(QString, checked);
    QCOMPARE(CryptoBatch::checkedTarget(base, localPath), checked);
}

void TestCryptoRules::copyTargets_data()
{
    QTest::addColumn<QString>("source"); // below the temporary folder, which holds d/sub/inner and d/a.txt
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ownTarget");
    QTest::addColumn<bool>("intoItself");

    QTest::newRow("file onto its own path") << "d/a.txt"
                                            << "d/a.txt" << true << false;
    // "d/sub/../a.txt" names the same file as "d/a.txt", so comparing the strings as typed is not
    // enough.
    QTest::newRow("spelt another way") << "d/a.txt"
                                       << "d/sub/../a.txt" << true << false;
    QTest::newRow("file elsewhere") << "d/a.txt"
                                    << "d/sub/a.txt" << false << false;
    QTest::newRow("folder into itself") << "d/sub"
                                        << "d/sub" << true << true;
    QTest::newRow("folder below itself") << "d/sub"
                                         << "d/sub/inner" << false << true;
    // The target does not exist when the question is asked, so an answer resting on QFileInfo's
    // canonical path, which is empty for a missing file, would miss this case.
    QTest::newRow("folder below itself, not made yet") << "d/sub"
                                                       << "d/sub/new" << false << true;
    QTest::newRow("folder into its parent") << "d/sub"
                                            << "d" << false << false;
    // "d/subway" starts with "d/sub" but is a sibling, so only whole path parts may count as being
    // below.
    QTest::newRow("folder into a sibling with its name as prefix") << "d/sub"
                                                                   << "d/subway" << false << false;
}

void TestCryptoRules::copyTargets()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, ownTarget);
    QFETCH(bool, intoItself);
    QTemporaryDir dir;
    // mkpath makes the parents too, so this one call provides "d", "d/sub" and "d/sub/inner".
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("d/sub/inner")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("d/subway")));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("d/a.txt")), "a"));
    QCOMPARE(CryptoBatch::isOwnTarget(dir.filePath(source), dir.filePath(target)), ownTarget);
    QCOMPARE(CryptoBatch::isIntoItself(dir.filePath(source), dir.filePath(target)), intoItself);
}

KW_TEST_GUILESS_MAIN(TestCryptoRules)
#include "tst_cryptorules.moc"
