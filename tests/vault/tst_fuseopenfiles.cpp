#include "mounttestutil.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray path8(const QString &path)
{
    return QFile::encodeName(path);
}

}

// Files that programs hold open through a real mount while they are renamed or removed.
class TestFuseOpenFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void hiddenLookingNameIsAPlainRename_data();
    void hiddenLookingNameIsAPlainRename();
    void saveOverAnOpenDocumentOnAFullDriveKeepsIt();
    void removedOpenFileOfAnEarlierRunWorksThroughItsHandle_data();
    void removedOpenFileOfAnEarlierRunWorksThroughItsHandle();

private:
    // Mounts a fresh vault in dir; false (the test skips) where the system allows no mount.
    bool mount(const QString &dir);
    // Saves the mounted vault, lets it go and loads its folder again as the next run would,
    // mounted once more.
    bool mountAgain();
    // The mounted vault let go and its folder loaded again, unmounted.
    bool loadAgain();

    QTemporaryDir tmp;
    QString home;
    QString point;
    VYNKey key;
    std::unique_ptr<VaultSetup> setup;
    std::unique_ptr<Tmpfs> drive;
    VYNVault *vault = nullptr;
    QString fuseReason;
};

void TestFuseOpenFiles::initTestCase()
{
    QVERIFY(tmp.isValid());
    home = tmp.path() + "/home";
    fuseReason = setUpMountHome(home);
}

void TestFuseOpenFiles::cleanup()
{
    setup.reset();
    vault = nullptr;
    detachLeftMounts(point);
    drive.reset();
    point.clear();
    VaultServices::setMountType(0);
}

bool TestFuseOpenFiles::mount(const QString &dir)
{
    if (!fuseReason.isEmpty())
        return false;
    static int serial = 0;
    point = mountFreshVault(setup, dir, key, QString("Open %1").arg(++serial), home, fuseReason);
    vault = setup->vault;
    return !point.isEmpty();
}

bool TestFuseOpenFiles::mountAgain()
{
    if (vault->save() != int(VYNException::NoError) || vault->saveVaultVersion())
        return false;
    setup->drop();
    vault = setup->open(key);
    if (!vault || vault->load() != int(VYNException::NoError))
        return false;
    return vault->getMountDir() == point && waitForMount(point);
}

bool TestFuseOpenFiles::loadAgain()
{
    if (vault->save() != int(VYNException::NoError) || vault->saveVaultVersion())
        return false;
    setup->drop();
    VaultServices::setMountType(0);
    vault = setup->open(key);
    return vault && vault->load() == int(VYNException::NoError);
}

#define MOUNT_IN_OR_SKIP(dir)                                                                                          \
    do {                                                                                                               \
        if (!mount(dir))                                                                                               \
            QSKIP(qPrintable(fuseReason));                                                                             \
    } while (false)

void TestFuseOpenFiles::hiddenLookingNameIsAPlainRename_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("back");
    QTest::newRow("at the top") << "" << false;
    QTest::newRow("in a folder") << "/d" << false;
    QTest::newRow("renamed back after the close") << "/d" << true;
}

// Only libfuse hides a removed file under such a name: a program's rename to one keeps the file
// under it, as any other name.
void TestFuseOpenFiles::hiddenLookingNameIsAPlainRename()
{
    QFETCH(QString, folder);
    QFETCH(bool, back);
    MOUNT_IN_OR_SKIP(tmp.path() + "/vault-" + QTest::currentDataTag());
    const QString name = folder + "/held.txt";
    const QString hidden = folder + "/.fuse_hidden0000000a00000001";
    QVERIFY(writeTestFile(point + name, "kept under any name"));
    int fd = ::open(path8(point + name).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    // A descriptor left open on the mount would hold the test's end on the mount it serves.
    auto closing = qScopeGuard([&fd] { ::close(fd); });
    QCOMPARE(::rename(path8(point + name).constData(), path8(point + hidden).constData()), 0);
    QVERIFY(QDir(point + folder).entryList(QDir::Files | QDir::Hidden).contains(hidden.mid(folder.size() + 1)));
    QCOMPARE(readToTheEnd(fd), QByteArray("kept under any name"));
    closing.dismiss();
    ::close(fd);
    const QString at = back ? name : hidden;
    if (back)
        QCOMPARE(::rename(path8(point + hidden).constData(), path8(point + name).constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(vault->findItem(at) && !qobject_cast<VYNFile *>(vault->findItem(at))->isOpen(), 10000);
    QCOMPARE(readTestFile(point + at), QByteArray("kept under any name"));
    QVERIFY(loadAgain());
    QVERIFY2(vault->findItem(at), qPrintable(at));
    QCOMPARE(decryptedContent(vault->findItem(at), tmp.path() + "/out/" + QTest::currentDataTag()),
        QByteArray("kept under any name"));
}

// An editor writes its new text beside the document and renames it over the document, which it
// still holds open: libfuse hides the document first, then moves the new file onto its name. On
// a drive without the room the vault keeps, the refusal comes before the document is hidden.
void TestFuseOpenFiles::saveOverAnOpenDocumentOnAFullDriveKeepsIt()
{
    drive = std::make_unique<Tmpfs>(tmp.path() + "/small", "size=64m");
    KW_NEED_TMPFS(*drive);
    MOUNT_IN_OR_SKIP(tmp.path() + "/small/vault");
    QVERIFY(writeTestFile(point + "/doc.txt", "old text\n"));
    QVERIFY(writeTestFile(point + "/.doc.txt.swp", "new text\n"));
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const int fd = ::open(path8(point + "/doc.txt").constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    auto closing = qScopeGuard([fd] { ::close(fd); });
    const QString filler = tmp.path() + "/small/filler";
    QVERIFY(fillDrive(filler));
    errno = 0;
    const int renamed = ::rename(path8(point + "/.doc.txt.swp").constData(), path8(point + "/doc.txt").constData());
    const int error = errno;
    closing.dismiss();
    ::close(fd);
    qInfo() << "rename:" << renamed << std::strerror(error);
    const QByteArray now = readTestFile(point + "/doc.txt");
    QVERIFY2(now == "old text\n" || now == "new text\n", now.constData());
    if (renamed != 0) {
        QCOMPARE(error, ENOSPC);
        QCOMPARE(now, QByteArray("old text\n"));
        QCOMPARE(readTestFile(point + "/.doc.txt.swp"), QByteArray("new text\n"));
    }
    QVERIFY(QFile::remove(filler));
    QVERIFY(loadAgain());
    QCOMPARE(decryptedContent(vault->findItem("/doc.txt"), tmp.path() + "/out/doc.txt"), now);
}

void TestFuseOpenFiles::removedOpenFileOfAnEarlierRunWorksThroughItsHandle_data()
{
    QTest::addColumn<bool>("folderRemoved");
    QTest::newRow("its folder stays") << false;
    QTest::newRow("its folder removed") << true;
}

// A file the vault held before this run, removed while a program holds it open: as on a plain
// disk the program reads, writes, truncates and stats it through its descriptor, also once the
// emptied folder is gone.
void TestFuseOpenFiles::removedOpenFileOfAnEarlierRunWorksThroughItsHandle()
{
    QFETCH(bool, folderRemoved);
    MOUNT_IN_OR_SKIP(tmp.path() + "/vault-" + QTest::currentDataTag());
    QVERIFY(writeTestFile(point + "/d/held.bin", "from the run before"));
    QVERIFY(mountAgain());
    auto *file = qobject_cast<VYNFile *>(vault->findItem("/d/held.bin"));
    QVERIFY(file);
    const QString storage = file->getFullPhysicalFileName();
    const int fd = ::open(path8(point + "/d/held.bin").constData(), O_RDWR);
    QVERIFY(fd >= 0);
    auto closing = qScopeGuard([fd] { ::close(fd); });
    QCOMPARE(::unlink(path8(point + "/d/held.bin").constData()), 0);
    if (folderRemoved)
        QCOMPARE(::rmdir(path8(point + "/d").constData()), 0);
    QCOMPARE(readToTheEnd(fd), QByteArray("from the run before"));
    QCOMPARE(::pwrite(fd, "FROM", 4, 0), ssize_t(4));
    QCOMPARE(::ftruncate(fd, 8), 0);
    QCOMPARE(readToTheEnd(fd), QByteArray("FROM the"));
    QCOMPARE(::ftruncate(fd, 10), 0);
    QCOMPARE(readToTheEnd(fd), QByteArray("FROM the\0\0", 10));
    struct stat st;
    QCOMPARE(::fstat(fd, &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(0));
    QCOMPARE(st.st_size, off_t(10));
    closing.dismiss();
    ::close(fd);
    QTRY_VERIFY_WITH_TIMEOUT(vault->save() == int(VYNException::NoError) && !QFileInfo::exists(storage), 10000);
    QVERIFY(loadAgain());
    QVERIFY(!vault->findItem("/d/held.bin"));
}

KW_TEST_GUILESS_MAIN(TestFuseOpenFiles)
#include "tst_fuseopenfiles.moc"
