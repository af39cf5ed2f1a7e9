/*
 * Packs folder trees with FolderCompressor, unpacks them again and compares what ends up on disk.
 * The helpers build archive records by hand, read an archive back record by record, and list a
 * folder as sorted text, so an archive can be checked both as bytes and as a tree. Every test
 * starts in a new temporary folder made by init(), and path() names the places in it. The tests of
 * link loops and bad archives also check what a failed call leaves behind on disk.
 */
#include "foldercompressor.h"
#include "testmain.h"
#include "testutil.h"
#include "vyndatastream.h"

#include <QtTest>

namespace {

// The data goes in exactly as given and the caller does the compressing. That lets a test store
// data that is damaged, too short or not compressed at all.
QByteArray fileRecord(const QString &path, const QByteArray &packed)
{
    QByteArray out;
    VYNDataStream stream(&out, QIODevice::WriteOnly);
    stream << path << packed;
    return out;
}

// A link takes three fields where a file takes two: the path, the bare marker "symlink" and the
// compressed target. The marker itself is not compressed, so a reader can recognise it by
// comparing bytes, as records() does.
QByteArray linkRecord(const QString &path, const QString &target)
{
    QByteArray out;
    VYNDataStream stream(&out, QIODevice::WriteOnly);
    stream << path << QByteArray("symlink") << qCompress(target.toUtf8());
    return out;
}

// QDataStream writes integers big-endian by default, the same form as the four length bytes
// qCompress() puts before its data. For example 1u << 30 gives the bytes 40 00 00 00.
QByteArray bigEndian32(quint32 value)
{
    QByteArray out;
    QDataStream(&out, QIODevice::WriteOnly) << value;
    return out;
}

// Every entry below a folder, links not followed: "dir/", "file=content", "link->target".
QStringList tree(const QString &folder)
{
    QStringList out;
    // System is needed to list links whose target is missing, and Hidden to list names that begin
    // with a dot. Without them a leftover of either kind would go unnoticed.
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = base.relativeFilePath(path);
        // The link test has to come first, because isDir() looks through a link and is true for a
        // link to a folder. symLinkTarget() gives an absolute path even when the link text is
        // relative.
        if (info.isSymLink())
            out << rel + QStringLiteral("->") + info.symLinkTarget();
        else if (info.isDir())
            out << rel + QLatin1Char('/');
        else
            out << rel + QLatin1Char('=') + QString::fromUtf8(readTestFile(path));
    }
    // QDirIterator promises no order, so the lists the tests compare with must be written in
    // sorted order.
    out.sort();
    return out;
}

// For a link, data holds the compressed target and the marker is dropped, so a Record alone does
// not tell a link from a file.
struct Record
{
    QString path;
    QByteArray data;
};

QList<Record> records(const QString &archive)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    VYNDataStream stream(&file);
    QList<Record> out;
    while (!stream.atEnd()) {
        Record r;
        stream >> r.path >> r.data;
        // For a link the next field is read over the marker. This also leaves the stream at the
        // start of the next path; without it the target would be read as a path.
        if (r.data == "symlink")
            stream >> r.data;
        out << r;
    }
    return out;
}

}

// Qt Test calls init() before each test function and again before each row of a _data() function,
// so no row sees the files of another.
class TestFolderCompressor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripReplacesDestination();
    void recordOrderAndLayout();
    void folderLinkIsFollowed();
    void folderLinkLoopRefused_data();
    void folderLinkLoopRefused();
    void compressErrors();
    void emptyArchiveGivesEmptyFolder();
    void missingArchiveLeavesDestination();
    void badArchiveRefused_data();
    void badArchiveRefused();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    QScopedPointer<QTemporaryDir> dir;
};

void TestFolderCompressor::init()
{
    // A QTemporaryDir removes its folder when it is destroyed, so this reset also clears away what
    // the previous test or row left.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// The source holds more than comes back: the hidden file, the hidden folder and the empty folder
// are missing from the expected tree. The empty file e does come back.
void TestFolderCompressor::roundTripReplacesDestination()
{
    const QString src = path(QStringLiteral("src"));
    QVERIFY(writeTestFile(src + QStringLiteral("/x"), "xx"));
    QVERIFY(writeTestFile(src + QStringLiteral("/s/y"), "yy"));
    QVERIFY(writeTestFile(src + QStringLiteral("/e"), ""));
    QVERIFY(writeTestFile(src + QStringLiteral("/.hidden"), "h"));
    QVERIFY(writeTestFile(src + QStringLiteral("/.hd/z"), "z"));
    QVERIFY(QDir().mkpath(src + QStringLiteral("/empty")));
    QVERIFY(writeTestFile(path(QStringLiteral("outside")), "o"));
    QVERIFY(QFile::link(QStringLiteral("x"), src + QStringLiteral("/rel")));
    QVERIFY(QFile::link(path(QStringLiteral("outside")), src + QStringLiteral("/abs")));

    const QString archive = path(QStringLiteral("a.vpk"));
    FolderCompressor compressor;
    QVERIFY(compressor.compressFolder(src, archive));
    QVERIFY(!QFile::exists(archive + QStringLiteral(".tmp")));

    const QString dest = path(QStringLiteral("dest"));
    // The destination starts with a file, a folder, a link to a file and a link to a folder. All
    // four must go, while a removal that went through dirlink would delete keepdir/k.
    QVERIFY(writeTestFile(dest + QStringLiteral("/old.txt"), "old"));
    QVERIFY(writeTestFile(dest + QStringLiteral("/olddir/a"), "a"));
    QVERIFY(QFile::link(path(QStringLiteral("outside")), dest + QStringLiteral("/oldlink")));
    QVERIFY(writeTestFile(path(QStringLiteral("keepdir/k")), "k"));
    QVERIFY(QFile::link(path(QStringLiteral("keepdir")), dest + QStringLiteral("/olddir/dirlink")));
    // The trailing slash must make no difference: the result is looked for under dest without it.
    QVERIFY(compressor.decompressFolder(archive, dest + QLatin1Char('/')));

    // The link rel holds just the text "x", so after unpacking it points at the x in dest and no
    // longer at the one in src. The link abs still points at the file outside.
    const QStringList expected { QStringLiteral("abs->") + path(QStringLiteral("outside")), QStringLiteral("e="),
        QStringLiteral("rel->") + dest + QStringLiteral("/x"), QStringLiteral("s/"), QStringLiteral("s/y=yy"),
        QStringLiteral("x=xx") };
    QCOMPARE(tree(dest), expected);
    QCOMPARE(readTestFile(path(QStringLiteral("outside"))), QByteArray("o"));
    QCOMPARE(readTestFile(path(QStringLiteral("keepdir/k"))), QByteArray("k")); // old links removed, not followed
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral(".tmp")));
}

void TestFolderCompressor::recordOrderAndLayout()
{
    const QString src = path(QStringLiteral("src"));
    QVERIFY(writeTestFile(src + QStringLiteral("/x"), "xx"));
    QVERIFY(writeTestFile(src + QStringLiteral("/s/y"), "yy"));
    QVERIFY(writeTestFile(src + QStringLiteral("/S2/e"), ""));
    QVERIFY(QFile::link(QStringLiteral("x"), src + QStringLiteral("/link")));
    const QString archive = path(QStringLiteral("a.vpk"));
    FolderCompressor compressor;
    QVERIFY(compressor.compressFolder(src, archive));

    const QList<Record> list = records(archive);
    QStringList paths;
    for (const Record &r : list)
        paths << r.path;
    // Subfolders come before the links and files of the folder itself. Case is ignored in the
    // order: by character code "S2" would precede "s", yet "/s/y" is expected first. A list of the
    // wrong length fails here, before list[0] is used.
    QCOMPARE(paths,
        QStringList(
            { QStringLiteral("/s/y"), QStringLiteral("/S2/e"), QStringLiteral("/link"), QStringLiteral("/x") }));
    QCOMPARE(qUncompress(list[0].data), QByteArray("yy"));
    QCOMPARE(list[1].data, QByteArray(4, '\0')); // qCompress of zero bytes
    // What is stored is the text of the link, not the absolute path it resolves to.
    QCOMPARE(qUncompress(list[2].data), QByteArray("x"));
    // The first path as the stream writes a QString: byte length, then UTF-16 big-endian.
    QCOMPARE(readTestFile(archive).left(12).toHex(), QByteArray("00000008002f0073002f0079"));
}

// A link to a folder is packed as a folder with its content, unlike a link to a file, which stays
// a link. Had it stayed one, tree() would show "linked->" and not "linked/".
void TestFolderCompressor::folderLinkIsFollowed()
{
    const QString src = path(QStringLiteral("src"));
    QVERIFY(writeTestFile(path(QStringLiteral("other/f")), "f"));
    QVERIFY(QDir().mkpath(src));
    QVERIFY(QFile::link(path(QStringLiteral("other")), src + QStringLiteral("/linked")));
    const QString archive = path(QStringLiteral("a.vpk"));
    FolderCompressor compressor;
    QVERIFY(compressor.compressFolder(src, archive));
    QVERIFY(compressor.decompressFolder(archive, path(QStringLiteral("dest"))));
    QCOMPARE(
        tree(path(QStringLiteral("dest"))), QStringList({ QStringLiteral("linked/"), QStringLiteral("linked/f=f") }));
}

// The targets are read from top/src/sub, where the link lies: "." is sub, ".." is src and "../.."
// is top, the very folder that is packed.
void TestFolderCompressor::folderLinkLoopRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("itself") << QStringLiteral(".");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("grandparent") << QStringLiteral("../..");
}

// As folder links are followed, a link to a folder above itself would lead round without end. The
// whole call must fail with one error, not just leave out the link, and no archive or .tmp file
// may remain.
void TestFolderCompressor::folderLinkLoopRefused()
{
    QFETCH(QString, target);
    const QString src = path(QStringLiteral("top/src"));
    QVERIFY(writeTestFile(src + QStringLiteral("/sub/f"), "f"));
    QVERIFY(QFile::link(target, src + QStringLiteral("/sub/loop")));
    LogCapture log;
    const QString archive = path(QStringLiteral("a.vpk"));
    FolderCompressor compressor;
    QVERIFY(!compressor.compressFolder(path(QStringLiteral("top")), archive));
    QCOMPARE(log.count('E', QStringLiteral("folder link leads back into")), 1);
    QVERIFY(!QFile::exists(archive));
    QVERIFY(!QFile::exists(archive + QStringLiteral(".tmp")));
}

void TestFolderCompressor::compressErrors()
{
    LogCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.compressFolder(path(QStringLiteral("missing")), path(QStringLiteral("a.vpk"))));
    QCOMPARE(log.count('E', QStringLiteral("cannot find folder")), 1);

    // A file stands where the archive's folder should be, so creating plain/a.vpk fails whatever
    // rights the test runs with.
    QVERIFY(writeTestFile(path(QStringLiteral("plain")), "p"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("src"))));
    QVERIFY(!compressor.compressFolder(path(QStringLiteral("src")), path(QStringLiteral("plain/a.vpk"))));
    QCOMPARE(log.count('E', QStringLiteral("cannot create destinationfile")), 1);
}

// An archive of zero bytes is valid and has no records. Unpacking it succeeds and still replaces
// the old content.
void TestFolderCompressor::emptyArchiveGivesEmptyFolder()
{
    QVERIFY(writeTestFile(path(QStringLiteral("empty.vpk")), ""));
    QVERIFY(writeTestFile(path(QStringLiteral("dest/old")), "old"));
    FolderCompressor compressor;
    QVERIFY(compressor.decompressFolder(path(QStringLiteral("empty.vpk")), path(QStringLiteral("dest"))));
    // tree() also gives an empty list for a folder that does not exist, so the folder is checked
    // on its own.
    QVERIFY(QFileInfo(path(QStringLiteral("dest"))).isDir());
    QCOMPARE(tree(path(QStringLiteral("dest"))), QStringList());
}

// Unlike an empty archive, a missing one must fail before anything in the destination is touched.
void TestFolderCompressor::missingArchiveLeavesDestination()
{
    QVERIFY(writeTestFile(path(QStringLiteral("dest/old")), "old"));
    LogCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(path(QStringLiteral("none.vpk")), path(QStringLiteral("dest"))));
    QCOMPARE(log.count('E', QStringLiteral("cannot find file")), 1);
    QCOMPARE(tree(path(QStringLiteral("dest"))), QStringList({ QStringLiteral("old=old") }));
}

void TestFolderCompressor::badArchiveRefused_data()
{
    QTest::addColumn<QString>("linkTo"); // when set, a first record links "/l" to this path below "outside"
    QTest::addColumn<QByteArray>("archive");
    // This data is validly compressed, so in the rows that use it the path or the link is the only
    // ground for refusal.
    const QByteArray evil = qCompress(QByteArray("evil"));
    // Two valid records put before a bad part, so that the error turns up after some of the
    // archive has already been read correctly.
    const QByteArray good = fileRecord(QStringLiteral("/a"), qCompress(QByteArray("aaaa")))
        + fileRecord(QStringLiteral("/b"), qCompress(QByteArray("bbbb")));
    QByteArray damaged = qCompress(QByteArray(200, 'q') + "tail");
    // Starts after the four length bytes and the two bytes of zlib header, and stops before the
    // four checksum bytes. The length and header thus stay plausible and the fault shows only on
    // decompressing.
    for (int i = 6; i < damaged.size() - 4; ++i)
        damaged[i] = char(damaged[i] ^ 0x5a);
    // Declares 1073741825 bytes, one more than 1 GiB, for data that holds a single byte.
    QByteArray overCap = qCompress(QByteArray("x"));
    overCap.replace(0, 4, bigEndian32((1u << 30) + 1));
    // Declares exactly 1 GiB, one byte less than overCap, while the data still unpacks to one
    // byte.
    QByteArray beyondStream = overCap;
    beyondStream.replace(0, 4, bigEndian32(1u << 30));
    // Null and not merely empty: badArchiveRefused() asks isNull(), so rows with this value get no
    // link record in front.
    const QString none;

    // Joined to top/dest without a check, this path and the next would both come out as top/x.
    QTest::newRow("/../x") << none << fileRecord(QStringLiteral("/../x"), evil);
    QTest::newRow("nested ..") << none << fileRecord(QStringLiteral("/a/../../x"), evil);
    QTest::newRow("empty path") << none << fileRecord(QString(), evil);
    QTest::newRow("only slashes") << none << fileRecord(QStringLiteral("//"), evil);
    QTest::newRow("zero in path") << none << fileRecord(QStringLiteral("/a") + QChar(0) + QStringLiteral("/x"), evil);
    QTest::newRow("record behind a link") << QStringLiteral("") << fileRecord(QStringLiteral("/l/x"), evil);
    // Written through the link, the data would replace the content of outside/victim.
    QTest::newRow("record onto a link") << QStringLiteral("/victim") << fileRecord(QStringLiteral("/l"), evil);
    QTest::newRow("link onto a link") << QStringLiteral("") << linkRecord(QStringLiteral("/l"), QStringLiteral("/"));
    // Three bytes are missing from the data of "/b", so its length field promises more than is
    // left.
    QTest::newRow("truncated tail") << none << good.left(good.size() - 3);
    // Two bytes follow the last record, half of the four a length field takes.
    QTest::newRow("truncated length field") << none << good + QByteArray("\0\0", 2);
    // The archive ends after the marker, where the target should follow.
    QTest::newRow("link without target") << none << good + fileRecord(QStringLiteral("/l"), "symlink");
    QTest::newRow("damaged compressed data") << none << good + fileRecord(QStringLiteral("/x"), damaged);
    QTest::newRow("empty result for declared length")
        << none << fileRecord(QStringLiteral("/x"), bigEndian32(16) + QByteArray("not zlib data"));
    // Two bytes cannot hold even the four-byte length that precedes compressed data.
    QTest::newRow("shorter than a length") << none << fileRecord(QStringLiteral("/x"), "ab");
    QTest::newRow("declared plain size over 1 GiB") << none << fileRecord(QStringLiteral("/x"), overCap);
    QTest::newRow("declared plain size beyond its stream") << none << fileRecord(QStringLiteral("/x"), beyondStream);
    // The first 8 bytes of the record are the path "/x": four for its length and two for each
    // character. The length of the data is then replaced by one that is a byte over 1 GiB, with
    // only 64 bytes behind it.
    QTest::newRow("record size over 1 GiB") << none
                                            << good + fileRecord(QStringLiteral("/x"), QByteArray()).left(8)
            + bigEndian32((1u << 30) + 1) + QByteArray(64, 'z');
}

void TestFolderCompressor::badArchiveRefused()
{
    QFETCH(QString, linkTo);
    QFETCH(QByteArray, archive);
    const QString outside = path(QStringLiteral("outside"));
    QVERIFY(writeTestFile(outside + QStringLiteral("/victim"), "original"));
    if (!linkTo.isNull())
        archive.prepend(linkRecord(QStringLiteral("/l"), outside + linkTo));
    const QString archiveFile = path(QStringLiteral("bad.vpk"));
    QVERIFY(writeTestFile(archiveFile, archive));
    // The destination gets a parent folder of its own, so the tree of top also shows anything left
    // beside dest, not just changes inside it.
    const QString dest = path(QStringLiteral("top/dest"));
    QVERIFY(writeTestFile(dest + QStringLiteral("/keep.txt"), "keep"));

    LogCapture log;
    FolderCompressor compressor;
    QVERIFY(!compressor.decompressFolder(archiveFile, dest));
    // The rows fail for different reasons, so only the presence of an error is checked, not its
    // text.
    QVERIFY(!log.lines('E').isEmpty());

    QCOMPARE(tree(path(QStringLiteral("top"))),
        QStringList({ QStringLiteral("dest/"), QStringLiteral("dest/keep.txt=keep") }));
    QCOMPARE(tree(outside), QStringList({ QStringLiteral("victim=original") }));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("x"))));
}

KW_TEST_GUILESS_MAIN(TestFolderCompressor)
#include "tst_foldercompressor.moc"
