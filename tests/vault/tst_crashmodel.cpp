// A crash of the program holding a real mount keeps the tree it answered: folder moves with the
// changes made in them, and random work of every kind checked against a model of the answered
// calls, the program killed (SIGKILL) at fixed counts and the vault loaded afresh each time.

#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynvault.h"
#include "watchdog.h"

#include <QDir>
#include <QMap>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No autosave while the test runs: every kill meets changes no save holds.
const QString noAutosave = QStringLiteral("600000");
const QByteArray folderMark("<folder>");

// A tree by in-vault path ("a/b/f1"): a file's content, or folderMark for a folder.
using Tree = QMap<QString, QByteArray>;

QString describe(const Tree &tree)
{
    QStringList lines;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        lines.append(it.key()
            + (it.value() == folderMark ? QString("/")
                                        : QString("=%1 (%2 bytes, %3)")
                                              .arg(QString::fromLatin1(it.value().left(24)))
                                              .arg(it.value().size())
                                              .arg(qHash(it.value()), 0, 16)));
    return lines.join(QStringLiteral(", "));
}

// What differs between two trees: each entry of one that the other lacks or holds otherwise.
QString difference(const Tree &found, const Tree &expected)
{
    Tree extra, missing;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()) || expected.value(it.key()) != it.value())
            extra.insert(it.key(), it.value());
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key()) || found.value(it.key()) != it.value())
            missing.insert(it.key(), it.value());
    }
    return "found, not expected: " + describe(extra) + "\nexpected, not found: " + describe(missing);
}

// One program serving the vault through its mount, under a home of its own.
struct Program
{
    ServedMount served;

    bool start(const QString &dir, const QString &home, const VYNKey &key, const QString &lockless = QString())
    {
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        served.helper.setProcessEnvironment(environment);
        QStringList arguments { dir, "Work", "open", noAutosave };
        if (!lockless.isEmpty())
            arguments.append(lockless);
        return served.start(FUSE_CRASH_HELPER, arguments, key.toHex().toLatin1());
    }
    QString at(const QString &path) const { return served.point + "/" + path; }
    ~Program() { served.kill(); }
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// 0, or the errno of the call.
int answer(bool ok)
{
    return ok ? 0 : errno;
}

int writeFile(const QString &path, const QByteArray &bytes, int flags, off_t at)
{
    const int fd = ::open(encoded(path).constData(), flags | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const int written = answer(::pwrite(fd, bytes.constData(), size_t(bytes.size()), at) == bytes.size());
    const int closed = answer(::close(fd) == 0);
    return written != 0 ? written : closed;
}

// Every item below folder by its path, files with their content; the stored ids that more than
// one file item names go to shared.
void collectTree(VYNItemContainer *folder, const QString &prefix, const QString &out, Tree &tree, QSet<QUuid> &ids,
    QStringList &shared)
{
    for (int i = 0; i < folder->childCount(); ++i) {
        VYNItem *child = folder->childAt(i);
        const QString path = prefix + child->getName();
        if (auto *sub = qobject_cast<VYNItemContainer *>(child)) {
            tree.insert(path, folderMark);
            collectTree(sub, path + "/", out, tree, ids, shared);
            continue;
        }
        if (ids.contains(child->getUuid()))
            shared.append(path);
        ids.insert(child->getUuid());
        tree.insert(path, decryptedContent(child, out + "/" + QString::number(tree.size())));
    }
}

// The vault as the next program loads it, without a mount; null when it does not load.
VYNVault *loadAfresh(VaultSetup &setup, const VYNKey &key)
{
    VaultServices::setMountType(VaultServices::MountNone);
    VYNVault *vault = setup.open(key);
    return vault && vault->load() == VYNException::NoError ? vault : nullptr;
}

// The tree of a vault loaded afresh; the paths of files that share stored data go to shared.
bool loadedTree(const QString &dir, const VYNKey &key, const QString &out, Tree &tree, QStringList &shared)
{
    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup, key);
    if (!vault)
        return false;
    QSet<QUuid> ids;
    collectTree(vault, QString(), out, tree, ids, shared);
    return true;
}

// Writes a folder index as given, as a crash of an earlier version could leave it.
struct IndexWriter : VYNItemContainer
{
    using VYNItemContainer::writeIndexFile;
};

// Writes the index of the folder at folderPath ("Y") of the saved vault at dir with the records of
// the items at the given paths, as a crash of an earlier version could leave it.
bool writeFolderIndex(const QString &dir, const VYNKey &key, const QString &folderPath, const QStringList &items)
{
    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup, key);
    if (!vault)
        return false;
    vault->leftoverCheck().waitForFinished();
    VYNItemContainer *folder = vault->findContainerByPath("/" + folderPath);
    QByteArray records;
    {
        VYNDataStream out(&records, QIODevice::WriteOnly);
        for (const QString &path : items) {
            VYNItem *item = vault->findItem("/" + path);
            if (!item)
                return false;
            item->VYNItem::serialize_imp(out, 3);
        }
    }
    return folder
        && IndexWriter::writeIndexFile(
               vault, VYNItemContainer::getIndexFilePhysicalName(folder, false), "/" + folderPath + "/", records)
        == VYNException::NoError;
}

// The vault at dir loaded afresh into setup, its look for leftovers ended; what it tells goes to told.
VYNVault *loadWatched(VaultSetup &setup, const VYNKey &key, std::unique_ptr<QSignalSpy> &told)
{
    VaultServices::setMountType(VaultServices::MountNone);
    VYNVault *vault = setup.open(key);
    if (!vault)
        return nullptr;
    told = std::make_unique<QSignalSpy>(vault, &VYNVault::conflictsKept);
    if (vault->load() != VYNException::NoError)
        return nullptr;
    vault->leftoverCheck().waitForFinished();
    return vault;
}

// ---- the model of the random work ----------------------------------------------------------

struct Model
{
    Tree tree;

    QStringList folders() const
    {
        QStringList out { QString() }; // the vault itself
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            if (it.value() == folderMark)
                out.append(it.key());
        }
        return out;
    }
    QStringList files() const
    {
        QStringList out;
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            if (it.value() != folderMark)
                out.append(it.key());
        }
        return out;
    }
    bool isEmptyFolder(const QString &path) const
    {
        const auto next = tree.upperBound(path);
        return next == tree.cend() || !next.key().startsWith(path + "/");
    }
    // Everything at from and below it moves to to.
    void move(const QString &from, const QString &to)
    {
        Tree moved;
        for (auto it = tree.begin(); it != tree.end();) {
            if (it.key() == from || it.key().startsWith(from + "/")) {
                moved.insert(to + it.key().mid(from.size()), it.value());
                it = tree.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = moved.cbegin(); it != moved.cend(); ++it)
            tree.insert(it.key(), it.value());
    }
};

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + "/" + name;
}

// One random change: what it does to the model once the mount answered it 0, and the call.
struct Change
{
    QString text;
    std::function<int(const Program &)> call;
    std::function<void(Model &)> apply;
    // A change of two calls (a create, then its write): where the first leaves the model.
    std::function<void(Model &)> firstCall;
    // A write the kernel hands to the mount in pieces, one per page it touches: where the
    // pieces before a kill leave the model.
    std::function<QList<Model>(const Model &)> pieces;
};

// The file at path with bytes written at at in pieces that end at page boundaries, each prefix
// of them done.
QList<Model> writtenInPieces(const Model &model, const QString &path, qint64 at, const QByteArray &bytes)
{
    const qint64 page = 4096;
    QList<Model> out;
    for (qint64 end = (at / page + 1) * page; end < at + bytes.size(); end += page) {
        Model partial = model;
        QByteArray &content = partial.tree[path];
        const QByteArray done = bytes.left(int(end - at));
        content = content.leftJustified(int(qMax<qint64>(content.size(), end)), '\0');
        content.replace(int(at), done.size(), done);
        out.append(partial);
    }
    return out;
}

Change randomChange(QRandomGenerator &random, const Model &model, int serial)
{
    const QStringList folders = model.folders();
    const QStringList files = model.files();
    auto pick = [&random](const QStringList &from) { return from.at(int(random.bounded(quint32(from.size())))); };
    const QString fresh = QString("n%1").arg(serial);
    const QByteArray bytes = QByteArray::number(serial).repeated(1 + int(random.bounded(400u)));
    Change change;
    const int kind = files.isEmpty() ? 0 : int(random.bounded(12u));
    if (kind <= 1 || (kind == 2 && folders.size() > 12)) {
        const QString path = joined(pick(folders), fresh + ".txt");
        change.text = "create " + path;
        change.call = [=](const Program &p) { return writeFile(p.at(path), bytes, O_CREAT | O_EXCL, 0); };
        change.apply = [=](Model &m) { m.tree.insert(path, bytes); };
        change.firstCall = [=](Model &m) { m.tree.insert(path, QByteArray("")); };
    } else if (kind == 2) {
        const QString path = joined(pick(folders), fresh);
        change.text = "mkdir " + path;
        change.call = [=](const Program &p) { return answer(::mkdir(encoded(p.at(path)).constData(), 0700) == 0); };
        change.apply = [=](Model &m) { m.tree.insert(path, folderMark); };
    } else if (kind == 3) {
        const QString path = pick(files);
        const qint64 size = model.tree.value(path).size();
        const off_t at = off_t(random.bounded(quint32(size + 1)));
        change.text = QString("write %1 at %2").arg(path).arg(at);
        change.call = [=](const Program &p) { return writeFile(p.at(path), bytes, 0, at); };
        change.pieces = [=](const Model &m) { return writtenInPieces(m, path, at, bytes); };
        change.apply = [=](Model &m) {
            QByteArray &content = m.tree[path];
            content = content.leftJustified(int(qMax<qint64>(content.size(), at + bytes.size())), '\0');
            content.replace(int(at), bytes.size(), bytes);
        };
    } else if (kind == 4) {
        const QString path = pick(files);
        change.text = "append " + path;
        change.call = [=](const Program &p) { return writeFile(p.at(path), bytes, O_APPEND, 0); };
        change.pieces = [=](const Model &m) { return writtenInPieces(m, path, m.tree.value(path).size(), bytes); };
        change.apply = [=](Model &m) { m.tree[path].append(bytes); };
    } else if (kind == 5) {
        const QString path = pick(files);
        const qint64 size = model.tree.value(path).size();
        const off_t to = random.bounded(3u) == 0 ? 0 : off_t(random.bounded(quint32(size + 200)));
        change.text = QString("truncate %1 to %2").arg(path).arg(to);
        change.call = [=](const Program &p) { return answer(::truncate(encoded(p.at(path)).constData(), to) == 0); };
        change.apply = [=](Model &m) { m.tree[path] = m.tree.value(path).leftJustified(int(to), '\0', true); };
    } else if (kind == 6) {
        const QString path = pick(files);
        change.text = "unlink " + path;
        change.call = [=](const Program &p) { return answer(::unlink(encoded(p.at(path)).constData()) == 0); };
        change.apply = [=](Model &m) { m.tree.remove(path); };
    } else if (kind <= 8) {
        // A file to another folder, sometimes over a file there.
        const QString from = pick(files);
        const QString folder = pick(folders);
        QString to = joined(folder, fresh + ".txt");
        for (const QString &file : files) {
            if (random.bounded(4u) == 0 && file != from && QFileInfo(file).path() == (folder.isEmpty() ? "." : folder))
                to = file;
        }
        change.text = "mv " + from + " " + to;
        change.call = [=](const Program &p) {
            return answer(::rename(encoded(p.at(from)).constData(), encoded(p.at(to)).constData()) == 0);
        };
        change.apply = [=](Model &m) { m.tree.insert(to, m.tree.take(from)); };
    } else if (kind <= 10 && folders.size() > 1) {
        // A folder into another folder, never into its own subtree.
        const QString from = folders.at(1 + int(random.bounded(quint32(folders.size() - 1))));
        QStringList targets;
        for (const QString &folder : folders) {
            if (folder != from && !folder.startsWith(from + "/"))
                targets.append(folder);
        }
        const QString to = joined(pick(targets), fresh);
        change.text = "mv " + from + " " + to;
        change.call = [=](const Program &p) {
            return answer(::rename(encoded(p.at(from)).constData(), encoded(p.at(to)).constData()) == 0);
        };
        change.apply = [=](Model &m) { m.move(from, to); };
    } else {
        QStringList empty;
        for (const QString &folder : folders) {
            if (!folder.isEmpty() && model.isEmptyFolder(folder))
                empty.append(folder);
        }
        if (empty.isEmpty())
            return randomChange(random, model, serial);
        const QString path = pick(empty);
        change.text = "rmdir " + path;
        change.call = [=](const Program &p) { return answer(::rmdir(encoded(p.at(path)).constData()) == 0); };
        change.apply = [=](Model &m) { m.tree.remove(path); };
    }
    return change;
}

int settingInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

}

class TestCrashModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aMovedFolderKeepsItsChanges_data();
    void aMovedFolderKeepsItsChanges();
    void aWalkReadsEachFolderOnce();
    void aFileNamedTwiceGetsACopyOfItsOwn();
    void theTreeEqualsTheModelAfterEachKill_data();
    void theTreeEqualsTheModelAfterEachKill();

private:
    QTemporaryDir tmp;
    QString fuseReason;
    VYNKey key = VYNKey::fromHex(QString(256, 'd'));
};

void TestCrashModel::initTestCase()
{
    QVERIFY(tmp.isValid());
    fuseReason = fuseUnusableReason();
    // A stack dump stops the mount's thread while another thread waits for it in the kernel.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
}

void TestCrashModel::cleanup()
{
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestCrashModel::aMovedFolderKeepsItsChanges_data()
{
    QTest::addColumn<QStringList>("saved"); // folders ("a/") and files (content: their name)
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // folders "a/", files "a/f=content"
    QTest::newRow("a file made in the folder, then the move")
        << QStringList { "a/", "a/b/" } << QStringList { "write a/b/f1 one", "mv a/b c" }
        << QStringList { "a/", "c/", "c/f1=one" };
    QTest::newRow("a removal, a rename and a new folder in it, then the move")
        << QStringList { "a/", "a/b/", "a/b/x", "a/b/y" }
        << QStringList { "rm a/b/x", "mv a/b/y a/b/z", "mkdir a/b/n", "mv a/b c" }
        << QStringList { "a/", "c/", "c/z=y", "c/n/" };
    QTest::newRow("moved away and back") << QStringList { "a/", "a/b/" }
                                         << QStringList { "write a/b/f1 one", "mv a/b c", "mv c a/b" }
                                         << QStringList { "a/", "a/b/", "a/b/f1=one" };
    QTest::newRow("a file moved out, then its folder")
        << QStringList { "a/", "a/b/", "a/b/f", "x/" } << QStringList { "mv a/b/f x/f", "mv a/b c" }
        << QStringList { "a/", "c/", "x/", "x/f=f" };
    QTest::newRow("a folder moved under its former child")
        << QStringList { "A/", "A/B/", "A/fa", "A/B/fb" } << QStringList { "mv A/B B", "mv A B/A" }
        << QStringList { "B/", "B/fb=fb", "B/A/", "B/A/fa=fa" };
}

// Each step answered 0 through the mount, the program killed, the vault loaded afresh: the tree
// the mount answered, each stored file named once; changes there work, and a save ends.
void TestCrashModel::aMovedFolderKeepsItsChanges()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const Watchdog watchdog(120);
    const QString label = QString::number(QTest::currentDataTag() ? qHash(QString(QTest::currentDataTag())) : 0);
    const QString dir = tmp.path() + "/moves/" + label;
    QVERIFY(makeSavedVault(dir, key, saved, tmp.path() + "/sources/" + label));
    {
        Program program;
        QVERIFY(program.start(dir, tmp.path() + "/home-" + label, key));
        for (const QString &step : qAsConst(steps)) {
            const QStringList words = step.split(' ');
            int answered = -1;
            if (words.at(0) == "write")
                answered = writeFile(program.at(words.at(1)), words.at(2).toUtf8(), O_CREAT | O_TRUNC, 0);
            else if (words.at(0) == "mv")
                answered = answer(
                    ::rename(encoded(program.at(words.at(1))).constData(), encoded(program.at(words.at(2))).constData())
                    == 0);
            else if (words.at(0) == "rm")
                answered = answer(::unlink(encoded(program.at(words.at(1))).constData()) == 0);
            else if (words.at(0) == "mkdir")
                answered = answer(::mkdir(encoded(program.at(words.at(1))).constData(), 0700) == 0);
            QVERIFY2(answered == 0, qPrintable(step + ": " + strerror(answered)));
        }
        program.served.kill();
    }
    Tree want;
    for (const QString &line : qAsConst(expected)) {
        if (line.endsWith('/'))
            want.insert(line.chopped(1), folderMark);
        else
            want.insert(line.section('=', 0, 0), line.section('=', 1).toUtf8());
    }
    Tree found;
    QStringList shared;
    const QString out = tmp.path() + "/out/" + label;
    QVERIFY(loadedTree(dir, key, out, found, shared));
    QCOMPARE(describe(found), describe(want));
    QVERIFY2(shared.isEmpty(), qPrintable("one stored file named by two items: " + shared.join(", ")));

    // Every folder takes a new folder and gives it back, and the save after it ends and keeps it all.
    VaultSetup setup(dir, key);
    VYNVault *vault = loadAfresh(setup, key);
    QVERIFY(vault);
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        if (it.value() != folderMark)
            continue;
        auto *folder = vault->findContainerByPath("/" + it.key());
        QVERIFY2(folder && !folder->isIndexDamaged(), qPrintable(it.key()));
        QVERIFY(folder->addFolder("made"));
        QVERIFY(folder->removeItem("made"));
    }
    QCOMPARE(vault->save(), int(VYNException::NoError));
    setup.drop();
    Tree again;
    QVERIFY(loadedTree(dir, key, out + "-again", again, shared));
    QCOMPARE(describe(again), describe(want));
}

// Indexes on disk that name a folder inside itself and one file in two folders: the look for
// leftovers after the load reads each folder once, ends, and tells the file named twice.
void TestCrashModel::aWalkReadsEachFolderOnce()
{
    const QString dir = tmp.path() + "/twice";
    QVERIFY(makeSavedVault(dir, key, { "A/", "A/fa", "A/B/", "A/B/fb" }, tmp.path() + "/sources/twice"));
    // B's index names A's file and A itself, the folder above it.
    QVERIFY(writeFolderIndex(dir, key, "A/B", { "A/B/fb", "A/fa", "A" }));
    const Watchdog watchdog(60);
    VaultSetup setup(dir, key);
    std::unique_ptr<QSignalSpy> told;
    VYNVault *vault = loadWatched(setup, key, told);
    QVERIFY(vault);
    QCOMPARE(told->count(), 1);
    const QString line = told->at(0).at(1).toStringList().join(' ');
    QVERIFY2(line.contains("fa"), qPrintable(line));
    QCOMPARE(vault->removeLeftovers({}), 0);
    // Both names stay, on the data they had.
    QCOMPARE(decryptedContent(vault->findItem("/A/fa"), tmp.path() + "/out/twice-a"), QByteArray("fa"));
    vault->setSaveNeeded();
    QCOMPARE(vault->save(), int(VYNException::NoError));
}

// One stored file named in two folders' indexes, as earlier versions' replay of a move left it:
// after the load both items are there, each on data of its own, told once; a save keeps that.
void TestCrashModel::aFileNamedTwiceGetsACopyOfItsOwn()
{
    const QString dir = tmp.path() + "/shared";
    QVERIFY(makeSavedVault(dir, key, { "X/", "X/f", "Y/" }, tmp.path() + "/sources/shared"));
    QVERIFY(writeFolderIndex(dir, key, "Y", { "X/f" }));
    const Watchdog watchdog(60);
    for (int round = 0; round < 2; ++round) {
        VaultSetup setup(dir, key);
        std::unique_ptr<QSignalSpy> told;
        VYNVault *vault = loadWatched(setup, key, told);
        QVERIFY(vault);
        // Told at the load that found them, and never again.
        QCOMPARE(told->count(), round == 0 ? 1 : 0);
        const QString line = round == 0 ? told->at(0).at(1).toStringList().join(' ') : QString();
        QVERIFY2(round > 0 || line.contains("copy of its own"), qPrintable(line));
        VYNItem *x = vault->findItem("/X/f");
        VYNItem *y = vault->findItem("/Y/f");
        QVERIFY(x && y);
        QVERIFY(x->getUuid() != y->getUuid());
        QCOMPARE(decryptedContent(x, tmp.path() + "/out/shared-x"), QByteArray("f"));
        QCOMPARE(decryptedContent(y, tmp.path() + "/out/shared-y"), QByteArray("f"));
        vault->setSaveNeeded();
        QCOMPARE(vault->save(), int(VYNException::NoError));
    }
}

void TestCrashModel::theTreeEqualsTheModelAfterEachKill_data()
{
    QTest::addColumn<QString>("lockless"); // the crash helper's switch for a drive without locks
    QTest::newRow("a drive with locks") << QString();
    QTest::newRow("a drive without locks") << QString("token");
}

// Random changes through the mount, each put into the model once it answered 0; the program is
// killed after fixed counts, while the next change may be in flight, and the vault loaded afresh
// must equal the model (or the model with that one change). KW_CRASHMODEL_SEEDS,
// KW_CRASHMODEL_CHANGES and KW_CRASHMODEL_KILLEVERY make it longer (scripts/crashmodel).
void TestCrashModel::theTreeEqualsTheModelAfterEachKill()
{
    QFETCH(QString, lockless);
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    const int seeds = settingInt("KW_CRASHMODEL_SEEDS", 5);
    const int changes = settingInt("KW_CRASHMODEL_CHANGES", 500);
    const int killEvery = settingInt("KW_CRASHMODEL_KILLEVERY", 25);
    const int firstSeed = settingInt("KW_CRASHMODEL_FIRSTSEED", 1);
    const Watchdog watchdog(60 + seeds * changes);
    int kills = 0;
    int inFlightKept = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const QString label = QString("model-%1-%2").arg(lockless.isEmpty() ? "lock" : lockless).arg(seed);
        const QString dir = tmp.path() + "/" + label;
        QVERIFY(makeSavedVault(dir, key, { "base/", "base/saved.txt" }, tmp.path() + "/sources/" + label));
        Model model;
        model.tree.insert("base", folderMark);
        model.tree.insert("base/saved.txt", "saved.txt");
        QRandomGenerator random { quint32(seed) };
        int done = 0;
        int serial = 0; // names every change's new item once
        QStringList log; // the changes answered, in order
        while (done < changes) {
            Program program;
            QVERIFY2(program.start(dir, tmp.path() + "/home-" + label, key, lockless),
                qPrintable(QString("seed %1 after %2 changes: the program did not mount (%3, exit %4)")
                               .arg(seed)
                               .arg(done)
                               .arg(program.served.helper.state() == QProcess::Running ? "running" : "ended")
                               .arg(program.served.helper.exitCode())));
            const int until = qMin(changes, done + killEvery);
            // The changes run on a thread of their own; the kill comes once the count is reached,
            // while the next one may be in the mount.
            QMutex mutex;
            std::atomic<int> answered { done };
            std::atomic<bool> stop { false };
            Model inFlight;
            QList<Tree> inFlightStates;
            bool hasInFlight = false;
            QString inFlightText;
            QString failure;
            QThread *worker = startThread([&] {
                while (!stop.load()) {
                    Change change;
                    {
                        QMutexLocker locker(&mutex);
                        change = randomChange(random, model, ++serial);
                        inFlight = model;
                        change.apply(inFlight);
                        // What the change in flight may have left: done, its first call, or
                        // its first pieces.
                        inFlightStates = { inFlight.tree };
                        if (change.firstCall) {
                            Model first = model;
                            change.firstCall(first);
                            inFlightStates.append(first.tree);
                        }
                        if (change.pieces) {
                            for (const Model &partial : change.pieces(model))
                                inFlightStates.append(partial.tree);
                        }
                        hasInFlight = true;
                        inFlightText = change.text;
                    }
                    const int result = change.call(program);
                    QMutexLocker locker(&mutex);
                    if (stop.load())
                        return; // its answer may be the kill's
                    hasInFlight = false;
                    if (result != 0) {
                        failure = change.text + ": " + strerror(result);
                        return;
                    }
                    change.apply(model);
                    log.append(change.text);
                    ++answered;
                }
            });
            QElapsedTimer clock;
            clock.start();
            while (answered.load() < until && !worker->isFinished() && clock.elapsed() < 60000) {
                // Its log lines read, so that a full pipe never holds the mount.
                program.served.helper.waitForReadyRead(2);
                program.served.helper.readAllStandardOutput();
            }
            stop.store(true);
            program.served.kill();
            worker->wait();
            delete worker;
            QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(failure)));
            QVERIFY2(answered.load() >= until, qPrintable(QString("seed %1: the changes stalled").arg(seed)));
            done = answered.load();
            ++kills;

            Tree found;
            QStringList shared;
            QVERIFY(loadedTree(dir, key, tmp.path() + "/out/" + label + "-" + QString::number(kills), found, shared));
            QVERIFY2(shared.isEmpty(), qPrintable("one stored file named by two items: " + shared.join(", ")));
            if (hasInFlight && inFlightStates.contains(found)) {
                // The change in flight was made before the kill, or its first calls or pieces.
                model.tree = found;
                ++done;
                ++inFlightKept;
                continue;
            }
            QVERIFY2(found == model.tree,
                qPrintable(QString("seed %1 after %2 changes (the last: %3; in flight: %4):\n%5")
                               .arg(seed)
                               .arg(done)
                               .arg(log.mid(qMax(0, log.size() - 8)).join("; "),
                                   hasInFlight ? inFlightText : QString("none"), difference(found, model.tree))));
        }
    }
    qInfo("%d seeds from %d, %d changes each, %d kills, %d changes in flight kept: every tree equal to its model",
        seeds, firstSeed, changes, kills, inFlightKept);
}

KW_TEST_GUILESS_MAIN(TestCrashModel)
#include "tst_crashmodel.moc"
