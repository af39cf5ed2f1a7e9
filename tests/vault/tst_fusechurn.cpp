#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "watchedvault.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QByteArray localPath(const QString &path)
{
    return path.toUtf8();
}

bool writeWhole(const QString &path, const QByteArray &bytes, bool sync)
{
    const int fd = ::open(localPath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (ok && sync)
        ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

QByteArray readWhole(const QString &path)
{
    const int fd = ::open(localPath(path).constData(), O_RDONLY);
    if (fd < 0)
        return "<cannot open>";
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, int(n));
    }
    ::close(fd);
    return bytes;
}

// Every file below a folder of the mount, by its path from there, with its content.
void readTree(const QString &dir, const QString &prefix, QMap<QString, QByteArray> &files, QStringList &folders)
{
    DIR *d = ::opendir(localPath(dir).constData());
    if (!d)
        return;
    QStringList names;
    while (dirent *e = ::readdir(d)) {
        const QString name = QString::fromUtf8(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(d);
    for (const QString &name : qAsConst(names)) {
        const QString path = dir + "/" + name;
        struct stat st;
        if (::lstat(localPath(path).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            folders << prefix + name;
            readTree(path, prefix + name + "/", files, folders);
        } else {
            files.insert(prefix + name, readWhole(path));
        }
    }
}

// The same from the item tree of a freshly loaded vault, the contents read from storage.
void readItems(VYNItemContainer *container, const QString &prefix, QMap<QString, QByteArray> &files,
    QStringList &folders, QString &failure)
{
    for (int i = 0; i < container->childCount(); ++i) {
        VYNItem *child = container->childAt(i);
        if (auto *file = qobject_cast<VYNFile *>(child)) {
            QByteArray bytes(int(file->getSize()), '\0');
            if (!file->open(QIODevice::ReadOnly) || !file->seek(0)
                || (bytes.size() > 0 && file->read(bytes.data(), bytes.size()) != bytes.size()))
                failure += "cannot read " + prefix + file->getName() + "; ";
            file->release();
            files.insert(prefix + file->getName(), bytes);
        } else if (auto *folder = qobject_cast<VYNItemContainer *>(child)) {
            folders << prefix + folder->getName();
            readItems(folder, prefix + folder->getName() + "/", files, folders, failure);
        }
    }
}

// What one churn loop expects in its own folder of the mount: every file with its content and
// every folder, by path from the mount's root.
struct Shadow
{
    QMap<QString, QByteArray> files;
    QStringList folders;
};

// Creates, overwrites, renames, moves and deletes files and folders in its own top folder until
// stop, keeping the shadow in step; the first failure ends it.
class ChurnLoop
{
public:
    ChurnLoop(const QString &mount, int index)
        : mount(mount)
        , top(QString("loop%1").arg(index))
        , random(1000u + unsigned(index))
    {
    }

    QString run(const std::atomic<bool> &stop)
    {
        if (!makeFolder(top))
            return failure;
        for (int step = 0; !stop.load() && failure.isEmpty(); ++step)
            one(step);
        return failure;
    }

    Shadow shadow;

private:
    int below(int n) { return int(random() % unsigned(n)); }
    QString on(const QString &path) const { return mount + "/" + path; }
    void fail(const QString &what) { failure = what + ": " + QString::fromLocal8Bit(strerror(errno)); }

    QString anyFolder()
    {
        QStringList mine;
        for (const QString &folder : qAsConst(shadow.folders))
            mine << folder;
        return mine.at(below(mine.size()));
    }
    QString anyFile()
    {
        return shadow.files.isEmpty() ? QString() : shadow.files.keys().at(below(shadow.files.size()));
    }
    QString freshName(const QString &stem) { return QString("%1%2.txt").arg(stem).arg(++serial); }

    bool makeFolder(const QString &path)
    {
        if (::mkdir(localPath(on(path)).constData(), 0755) != 0) {
            fail("mkdir " + path);
            return false;
        }
        shadow.folders << path;
        return true;
    }

    void one(int step)
    {
        const int op = below(12);
        const QString file = anyFile();
        if (op < 4 || file.isEmpty()) {
            const QString path = anyFolder() + "/" + freshName("n");
            const QByteArray bytes = randomBytes(below(6000), quint32(step));
            if (!writeWhole(on(path), bytes, false))
                return fail("create " + path);
            shadow.files.insert(path, bytes);
        } else if (op < 5) {
            const QByteArray bytes = randomBytes(below(9000), quint32(step + 7));
            if (!writeWhole(on(file), bytes, false))
                return fail("overwrite " + file);
            shadow.files.insert(file, bytes);
        } else if (op < 7) {
            const QString folder = op == 5 ? file.left(file.lastIndexOf('/')) : anyFolder();
            const QString target = folder + "/" + freshName("r");
            if (::rename(localPath(on(file)).constData(), localPath(on(target)).constData()) != 0)
                return fail("rename " + file + " to " + target);
            shadow.files.insert(target, shadow.files.take(file));
        } else if (op < 9) {
            if (::unlink(localPath(on(file)).constData()) != 0)
                return fail("unlink " + file);
            shadow.files.remove(file);
        } else if (op < 10) {
            if (shadow.folders.size() < 6)
                makeFolder(anyFolder() + QString("/d%1").arg(++serial));
        } else if (op < 11) {
            moveFolder();
        } else {
            removeEmptyFolder();
        }
    }

    // A folder goes to another place with everything in it.
    void moveFolder()
    {
        const QString folder = anyFolder();
        if (folder == top)
            return;
        QString into = anyFolder();
        if (into == folder || into.startsWith(folder + "/"))
            into = top;
        const QString target = into + QString("/m%1").arg(++serial);
        if (::rename(localPath(on(folder)).constData(), localPath(on(target)).constData()) != 0)
            return fail("move folder " + folder + " to " + target);
        auto moved = [&](const QString &path) {
            return path == folder ? target : path.startsWith(folder + "/") ? target + path.mid(folder.size()) : path;
        };
        for (QString &path : shadow.folders)
            path = moved(path);
        QMap<QString, QByteArray> files;
        for (auto it = shadow.files.cbegin(); it != shadow.files.cend(); ++it)
            files.insert(moved(it.key()), it.value());
        shadow.files.swap(files);
    }

    void removeEmptyFolder()
    {
        for (const QString &folder : qAsConst(shadow.folders)) {
            if (folder == top)
                continue;
            const QString inside = folder + "/";
            bool empty = std::none_of(shadow.folders.cbegin(), shadow.folders.cend(),
                [&](const QString &other) { return other.startsWith(inside); });
            for (auto it = shadow.files.cbegin(); empty && it != shadow.files.cend(); ++it)
                empty = !it.key().startsWith(inside);
            if (!empty)
                continue;
            if (::rmdir(localPath(on(folder)).constData()) != 0)
                return fail("rmdir " + folder);
            shadow.folders.removeAll(folder);
            return;
        }
    }

    QString mount;
    QString top;
    std::mt19937 random;
    int serial = 0;
    QString failure;
};

// Walks the whole mount as ls -lR does; entries that go away meanwhile are no error.
void listAll(const QString &dir)
{
    DIR *d = ::opendir(localPath(dir).constData());
    if (!d)
        return;
    QStringList folders;
    while (dirent *e = ::readdir(d)) {
        const QString name = QString::fromUtf8(e->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::lstat(localPath(dir + "/" + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            folders << dir + "/" + name;
    }
    ::closedir(d);
    for (const QString &folder : qAsConst(folders))
        listAll(folder);
}

// What a slice of expected holds from at on, as a read of size bytes there returns it.
QByteArray sliceOf(const QByteArray &expected, qint64 at, int size)
{
    return at >= expected.size() ? QByteArray() : expected.mid(int(at), size);
}

// Reads files whose content stays as written, by random slices and whole, some through one
// descriptor that other readers use at the same time; every byte is compared with what was
// written. The first difference ends it.
class ReadLoop
{
public:
    ReadLoop(const QString &mount, const QMap<QString, QByteArray> &files, int shared, int index)
        : mount(mount)
        , files(files)
        , names(files.keys())
        , shared(shared)
        , random(2000u + unsigned(index))
    {
    }

    QString run(const std::atomic<bool> &stop)
    {
        std::vector<char> buffer(1 << 20);
        while (!stop.load() && failure.isEmpty()) {
            const QString name = names.at(int(random() % unsigned(names.size())));
            const QByteArray expected = files.value(name);
            const int op = int(random() % 4);
            if (op == 0) {
                // Through the descriptor every reader shares: one handle, many requests at once.
                check(shared, names.constFirst(), files.first(), buffer, 8);
                continue;
            }
            const int fd = ::open(localPath(mount + "/" + name).constData(), O_RDONLY);
            if (fd < 0) {
                failure = "open " + name + ": " + strerror(errno);
                break;
            }
            if (op == 1) {
                // Whole and in order, as cat reads: the kernel reads ahead beside it.
                const QByteArray whole = readToTheEnd(fd);
                if (whole != expected)
                    failure = QString("%1 read whole: %2 bytes, %3 expected, or other bytes")
                                  .arg(name)
                                  .arg(whole.size())
                                  .arg(expected.size());
            } else {
                check(fd, name, expected, buffer, 4);
            }
            ::close(fd);
        }
        return failure;
    }

private:
    void check(int fd, const QString &name, const QByteArray &expected, std::vector<char> &buffer, int reads)
    {
        for (int i = 0; i < reads && failure.isEmpty(); ++i) {
            const qint64 at = qint64(random() % unsigned(expected.size() + 4096));
            const int size = 1 + int(random() % unsigned(buffer.size()));
            const ssize_t n = ::pread(fd, buffer.data(), size_t(size), off_t(at));
            if (n < 0 || QByteArray(buffer.data(), int(n)) != sliceOf(expected, at, size))
                failure = QString("%1: %2 bytes at %3 read other bytes (%4)").arg(name).arg(size).arg(at).arg(n);
        }
    }

    QString mount;
    const QMap<QString, QByteArray> files;
    const QStringList names;
    int shared;
    std::mt19937 random;
    QString failure;
};

// Writes slices of its own file at random places, growing it now and then, and reads each back
// at once, as fio's verify does; then the whole file is compared at the end.
class WriteLoop
{
public:
    WriteLoop(const QString &mount, int index)
        : path(QString("written%1.bin").arg(index))
        , full(mount + "/" + path)
        , random(3000u + unsigned(index))
    {
    }

    QString run(const std::atomic<bool> &stop)
    {
        const int fd = ::open(localPath(full).constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return "create " + path + ": " + strerror(errno);
        QByteArray back;
        for (int step = 0; !stop.load() && failure.isEmpty(); ++step) {
            const int size = 1 + int(random() % 131072u);
            const qint64 at = qint64(random() % unsigned(content.size() + 65536));
            const QByteArray bytes = randomBytes(size, quint32(step));
            if (::pwrite(fd, bytes.constData(), size_t(size), off_t(at)) != size) {
                failure = QString("%1: write of %2 at %3: %4").arg(path).arg(size).arg(at).arg(strerror(errno));
                break;
            }
            if (content.size() < at + size)
                content.append(QByteArray(int(at + size - content.size()), '\0'));
            content.replace(int(at), size, bytes);
            back.resize(size);
            if (::pread(fd, back.data(), size_t(size), off_t(at)) != size || back != bytes)
                failure = QString("%1: %2 bytes written at %3 read back other").arg(path).arg(size).arg(at);
        }
        if (::close(fd) != 0 && failure.isEmpty())
            failure = path + ": close failed";
        return failure;
    }

    QString path;
    QByteArray content;

private:
    QString full;
    std::mt19937 random;
    QString failure;
};

}

// A mounted vault under load from several programs' worth of threads while its autosave runs
// again and again; what is left after a clean unmount and a fresh load is what they made.
class TestFuseChurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void churnWhileTheAutosaveRuns();
    void readsBesideChangesSeeWhatWasWritten();
    void unmountEndsARequestHeldBehindALock();

private:
    bool mount();

    QTemporaryDir tmp;
    QString home;
    QString point;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    VYNVault *vault = nullptr;
    QString fuseReason;
};

void TestFuseChurn::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    fuseReason = setUpMountHome(home);
}

void TestFuseChurn::cleanup()
{
    setup.reset();
    vault = nullptr;
    detachLeftMounts(point);
    point.clear();
    VaultServices::setMountType(0);
    VYNVault::setTiming(VaultTiming());
    VYNItemTryLocker::setDefaultTimeout(20000);
}

bool TestFuseChurn::mount()
{
    if (!fuseReason.isEmpty())
        return false;
    point = mountFreshVault(setup, tmp.path() + "/vault", key, "Churn", home, fuseReason);
    vault = setup->vault;
    return !point.isEmpty();
}

void TestFuseChurn::churnWhileTheAutosaveRuns()
{
    // Saves as often as the heartbeat allows, and changes never push the next one back.
    VaultTiming timing = shortTiming(100);
    timing.heartbeat = 100;
    timing.saveRestart = 60000;
    VYNVault::setTiming(timing);
    if (!mount())
        QSKIP(qPrintable(fuseReason));
    const int level = logLevel();
    setLogLevel(Debug);
    LogCapture log;

    std::atomic<bool> stop { false };
    std::vector<std::unique_ptr<ChurnLoop>> loops;
    std::vector<QString> failures(6);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        loops.push_back(std::make_unique<ChurnLoop>(point, i));
    for (int i = 0; i < 4; ++i) {
        ChurnLoop *loop = loops[size_t(i)].get();
        QString *failure = &failures[size_t(i)];
        threads.emplace_back([loop, failure, &stop] { *failure = loop->run(stop); });
    }
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&] {
            while (!stop.load())
                listAll(point);
        });
    }
    // A program committing its data every half second.
    Shadow synced;
    threads.emplace_back([&] {
        if (::mkdir(localPath(point + "/synced").constData(), 0755) != 0) {
            failures[4] = "mkdir synced";
            return;
        }
        synced.folders << "synced";
        for (int i = 0; !stop.load(); ++i) {
            const QString path = QString("synced/s%1.txt").arg(i % 5);
            const QByteArray bytes = randomBytes(100 + i, quint32(i));
            if (!writeWhole(point + "/" + path, bytes, true)) {
                failures[4] = "fsync of " + path + ": " + strerror(errno);
                return;
            }
            synced.files.insert(path, bytes);
            for (int w = 0; w < 10 && !stop.load(); ++w)
                QThread::msleep(50);
        }
    });

    // The churn is bounded in time, not in steps, so a sanitizer build takes no longer.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 12000
        && std::all_of(failures.cbegin(), failures.cend(), [](const QString &f) { return f.isEmpty(); }))
        QTest::qWait(50);
    stop.store(true);
    // The threads' requests may need this thread's events (a heartbeat waiting for its save).
    for (std::thread &thread : threads) {
        while (thread.joinable()) {
            QTest::qWait(20);
            thread.join();
        }
    }
    for (const QString &failure : failures)
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const int autosaves = log.count('D', "autosave started");
    setLogLevel(level);
    QVERIFY2(autosaves >= 3, qPrintable(QString("%1 autosaves during the churn").arg(autosaves)));

    Shadow expected = synced;
    for (const auto &loop : loops) {
        for (auto it = loop->shadow.files.cbegin(); it != loop->shadow.files.cend(); ++it)
            expected.files.insert(it.key(), it.value());
        expected.folders += loop->shadow.folders;
    }
    expected.folders.sort();
    {
        Shadow mounted;
        readTree(point, QString(), mounted.files, mounted.folders);
        mounted.folders.sort();
        QCOMPARE(mounted.folders, expected.folders);
        QCOMPARE(mounted.files.keys(), expected.files.keys());
        QVERIFY(mounted.files == expected.files);
    }

    // A clean unmount: the owner saves, then unloads; then the vault is read afresh.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QVERIFY(!vault->saveVaultVersion());
    vault->unload();
    VaultServices::setMountType(0);
    vault = setup->open(key);
    QVERIFY(vault);
    QCOMPARE(vault->load(), int(VYNException::NoError));
    Shadow loaded;
    QString failure;
    readItems(vault, QString(), loaded.files, loaded.folders, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    loaded.folders.sort();
    QCOMPARE(loaded.folders, expected.folders);
    QCOMPARE(loaded.files.keys(), expected.files.keys());
    for (auto it = expected.files.cbegin(); it != expected.files.cend(); ++it)
        QVERIFY2(loaded.files.value(it.key()) == it.value(), qPrintable(it.key()));
}

// Many readers of the same and of different files at once, one descriptor shared by them, while
// others write, create, rename and remove: every byte read is the one written, and the writes
// and the churn leave what they made.
void TestFuseChurn::readsBesideChangesSeeWhatWasWritten()
{
    if (!mount())
        QSKIP(qPrintable(fuseReason));
    QMap<QString, QByteArray> stable;
    for (int i = 0; i < 6; ++i) {
        const QString name = QString("stable%1.bin").arg(i);
        // Sizes off the 64 KiB chunks and the kernel's pages, one of them past the largest request.
        stable.insert(name, randomBytes(i == 0 ? (3 << 20) + 4097 : 1000 + i * 150001, quint32(100 + i)));
        QVERIFY(writeWhole(point + "/" + name, stable[name], false));
    }
    const int shared = ::open(localPath(point + "/" + stable.firstKey()).constData(), O_RDONLY);
    QVERIFY(shared >= 0);

    std::atomic<bool> stop { false };
    std::vector<std::unique_ptr<ReadLoop>> readers;
    std::vector<std::unique_ptr<WriteLoop>> writers;
    std::vector<std::unique_ptr<ChurnLoop>> churns;
    std::vector<QString> failures(12);
    std::vector<std::thread> threads;
    const auto start = [&](auto &loop, int slot) {
        threads.emplace_back([&loop, &stop, &failures, slot] { failures[size_t(slot)] = loop->run(stop); });
    };
    for (int i = 0; i < 6; ++i)
        readers.push_back(std::make_unique<ReadLoop>(point, stable, shared, i));
    for (int i = 0; i < 3; ++i)
        writers.push_back(std::make_unique<WriteLoop>(point, i));
    for (int i = 0; i < 2; ++i)
        churns.push_back(std::make_unique<ChurnLoop>(point, i));
    for (int i = 0; i < 6; ++i)
        start(readers[size_t(i)], i);
    for (int i = 0; i < 3; ++i)
        start(writers[size_t(i)], 6 + i);
    for (int i = 0; i < 2; ++i)
        start(churns[size_t(i)], 9 + i);
    threads.emplace_back([&] {
        while (!stop.load())
            listAll(point);
    });

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 8000
        && std::all_of(failures.cbegin(), failures.cend(), [](const QString &f) { return f.isEmpty(); }))
        QTest::qWait(50);
    stop.store(true);
    for (std::thread &thread : threads) {
        while (thread.joinable()) {
            QTest::qWait(20);
            thread.join();
        }
    }
    ::close(shared);
    for (const QString &failure : failures)
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

    Shadow expected;
    expected.files = stable;
    for (const auto &writer : writers)
        expected.files.insert(writer->path, writer->content);
    for (const auto &churn : churns) {
        for (auto it = churn->shadow.files.cbegin(); it != churn->shadow.files.cend(); ++it)
            expected.files.insert(it.key(), it.value());
        expected.folders += churn->shadow.folders;
    }
    expected.folders.sort();
    Shadow mounted;
    readTree(point, QString(), mounted.files, mounted.folders);
    mounted.folders.sort();
    QCOMPARE(mounted.folders, expected.folders);
    QCOMPARE(mounted.files.keys(), expected.files.keys());
    for (auto it = expected.files.cbegin(); it != expected.files.cend(); ++it)
        QVERIFY2(mounted.files.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestFuseChurn::unmountEndsARequestHeldBehindALock()
{
    if (!mount())
        QSKIP(qPrintable(fuseReason));
    // Made past the mount, so the kernel has no answer cached for them.
    VYNFolder *held = vault->addFolder("Held");
    QVERIFY(held->addFile("x.txt"));

    // Another thread keeps the folder for longer than the unmount waits for a request.
    std::atomic<bool> locked { false };
    std::atomic<bool> release { false };
    std::thread holder([&] {
        VYNItemTryLocker locker(held, true);
        locked.store(true);
        QElapsedTimer clock;
        clock.start();
        while (!release.load() && clock.elapsed() < 3000)
            QThread::msleep(5);
    });
    QTRY_VERIFY(locked.load());
    std::atomic<bool> statDone { false };
    std::thread request([&] {
        struct stat st;
        ::stat(localPath(point + "/Held/x.txt").constData(), &st);
        statDone.store(true);
    });
    // The request is inside the mount, waiting for the folder.
    QTest::qWait(300);
    QVERIFY(!statDone.load());

    vault->unload();
    // The vault and its items go while the folder is still held: the request must not use them.
    release.store(true);
    holder.join();
    setup.reset();
    vault = nullptr;
    QTRY_VERIFY(statDone.load());
    request.join();
}

KW_TEST_GUILESS_MAIN(TestFuseChurn)
#include "tst_fusechurn.moc"
