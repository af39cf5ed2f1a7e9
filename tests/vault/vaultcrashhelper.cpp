// Saves a growing vault in a loop and reports each finished save on standard output, so a test
// can kill it at any moment. The vault key arrives on standard input.
//
// With a second argument it plays one story instead and then waits to be killed, saying on
// standard output what was promised: "replace-watcher", "replace-worker" or "replace-sync" (a
// file's content replaced through the program, then written to and fsynced through the mount's
// requests), "replaced-..." and "shortened-..." (the same replacements with a longer or a shorter
// content, and nothing after them), "held" (a save that cannot have one folder, with fsyncs
// before and after it) or "sub-failed" (a folder's save that waits for its sub-folder, which
// fails, then a good save).
#include "fileutils.h"
#include "fuseoperations.h"
#include "processsetup.h"
#include "runmark.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptothread.h"
#include "vynfile.h"
#include "vynsync.h"

#include <QCoreApplication>
#include <QDir>
#include <QSemaphore>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <fcntl.h>

namespace {

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

[[noreturn]] void waitForTheKill()
{
    for (;;)
        QThread::sleep(60);
}

// What a program does through the mount: create or open, write at the end, fsync, close.
int writeThroughMount(FuseOperations &ops, const QString &path, const QByteArray &bytes, qint64 offset)
{
    quint64 handle = 0;
    int r = ops.create(path, O_WRONLY | O_CREAT, handle);
    if (r != 0)
        return r;
    r = ops.write(path, bytes.constData(), size_t(bytes.size()), offset, handle);
    const int synced = ops.flush(path, handle, true);
    ops.release(path, handle);
    return r != bytes.size() ? -1 : synced;
}

VYNFile *storeFile(VYNItemContainer *folder, const QString &name, const QByteArray &bytes, const QString &scratch)
{
    const QString plain = scratch + QLatin1Char('/') + name;
    if (!writeTestFile(plain, bytes))
        return nullptr;
    VYNFile *file = folder->addFile(name);
    file->encrypt(plain);
    return file;
}

int replace(const QString &how, VYNVault *vault, VYNFile *file, const QString &source)
{
    if (how == QLatin1String("replace-watcher")) {
        // As the file watcher stores an opened copy again.
        file->encrypt(source);
        return 0;
    }
    if (how == QLatin1String("replace-worker")) {
        VYNCryptoThread worker;
        worker.function = VYNCryptoThread::EncryptToVault;
        worker.localPath = source;
        worker.targetFolder = QStringLiteral("Work/F");
        worker.fileSize = QFileInfo(source).size();
        worker.overwrite = true;
        worker.start();
        worker.wait();
        return worker.result;
    }
    // As a sync run copies one file in: under the vault's lock, then the replacement kept.
    VYNSync sync;
    bool replaced = false;
    int copied = 0;
    {
        VYNItemTryLocker locker(vault, true, -1);
        copied = sync.encryptVaultItem(vault, QStringLiteral("/F/doc.txt"), source, nullptr, &replaced);
    }
    if (replaced)
        VYNFile::commitReplacement(vault);
    return copied;
}

// F/doc.txt with its first content, saved; null when that fails.
VYNFile *savedFirstContent(VYNVault *vault, const QString &scratch)
{
    VYNFolder *folder = vault->addFolder(QStringLiteral("F"));
    VYNFile *file = storeFile(folder, QStringLiteral("doc.txt"), "the first content", scratch);
    return file && vault->save() == 0 ? file : nullptr;
}

int replaceThenFsync(const QString &how, VYNVault *vault, const QString &scratch)
{
    VYNFile *file = savedFirstContent(vault, scratch);
    if (!file)
        return 2;
    const QString source = scratch + QStringLiteral("/new/doc.txt");
    if (!writeTestFile(source, "the replaced content") || replace(how, vault, file, source) != 0)
        return 3;
    FuseOperations ops(vault);
    if (writeThroughMount(ops, QStringLiteral("/F/doc.txt"), ", then more", 20) != 0)
        return 4;
    say("synced");
    waitForTheKill();
}

// The replacement is the last thing done: what it stored must be what a load finds.
int replaceOnly(const QString &story, VYNVault *vault, const QString &scratch)
{
    VYNFile *file = savedFirstContent(vault, scratch);
    if (!file)
        return 2;
    const QString source = scratch + QStringLiteral("/new/doc.txt");
    const bool longer = story.startsWith(QLatin1String("replaced-"));
    const QString how = QStringLiteral("replace-") + story.mid(story.indexOf(QLatin1Char('-')) + 1);
    if (!writeTestFile(source, longer ? "the replaced content, longer than the first" : "short")
        || FileUtils::setModificationTime(source, QDateTime::fromSecsSinceEpoch(1700000000)) != 0
        || replace(how, vault, file, source) != 0)
        return 3;
    say("modified " + QByteArray::number(file->getModified().toMSecsSinceEpoch()));
    say("replaced");
    waitForTheKill();
}

// Folder H held by another thread past the save's lock limit while the vault is saved.
int heldDuringSave(VYNVault *vault, const QString &scratch)
{
    VYNFolder *held = vault->addFolder(QStringLiteral("H"));
    VYNFolder *other = vault->addFolder(QStringLiteral("G"));
    if (!storeFile(held, QStringLiteral("h0.txt"), "h0", scratch)
        || !storeFile(other, QStringLiteral("g0.txt"), "g0", scratch)
        || !storeFile(other, QStringLiteral("old.txt"), "old", scratch) || vault->save() != 0)
        return 2;
    FuseOperations ops(vault);
    if (writeThroughMount(ops, QStringLiteral("/H/h1.txt"), "h1", 0) != 0
        || writeThroughMount(ops, QStringLiteral("/G/g1.txt"), "g1", 0) != 0
        || writeThroughMount(ops, QStringLiteral("/G/old.txt"), " and more", 3) != 0)
        return 3;
    // Removed and not yet promised: its data must stay while the journal still names the file.
    if (ops.unlink(QStringLiteral("/G/old.txt")) != 0)
        return 4;
    std::atomic<bool> holding { false };
    QThread *holder = startThread([&] {
        VYNItemTryLocker locker(held, true);
        holding = true;
        QThread::msleep(1500);
    });
    while (!holding)
        QThread::msleep(1);
    const int saved = vault->save();
    holder->wait();
    delete holder;
    say("saved " + QByteArray::number(saved));
    if (writeThroughMount(ops, QStringLiteral("/G/g2.txt"), "g2", 0) != 0)
        return 5;
    say("synced");
    waitForTheKill();
}

// Folder A changed (one file added, one removed) and its sub-folder B changed too; B's index
// cannot be written, and A is held by another thread from B's write until after the save came
// back to A: that save fails, the next one, with B writable again, is good.
int subFolderFailed(VYNVault *vault, const QString &scratch)
{
    VYNFolder *a = vault->addFolder(QStringLiteral("A"));
    VYNFolder *b = a->addFolder(QStringLiteral("B"));
    if (!storeFile(a, QStringLiteral("gone.txt"), "gone", scratch)
        || !storeFile(b, QStringLiteral("b0.txt"), "b0", scratch) || vault->save() != 0)
        return 2;
    if (!storeFile(a, QStringLiteral("new.txt"), "new", scratch)
        || !storeFile(b, QStringLiteral("b1.txt"), "b1", scratch) || !a->removeItem(QStringLiteral("gone.txt")))
        return 3;
    const QString blocked = RunMark::tempName(VYNItemContainer::getIndexFilePhysicalName(b, true));
    if (!QDir().mkpath(blocked))
        return 4;
    QSemaphore writingB, holdingA;
    QThread *holder = startThread([&] {
        writingB.acquire();
        VYNItemTryLocker holdA(a, true);
        holdingA.release();
        QThread::msleep(1500);
    });
    // Sent by the save with no item lock held, right before it writes B's index.
    QObject::connect(
        vault, &VYNVault::itemSyncProgress, vault,
        [&](const QString &text) {
            if (!text.endsWith(QLatin1String("/A/B")))
                return;
            writingB.release();
            holdingA.acquire();
        },
        Qt::DirectConnection);
    const int failed = vault->save();
    holder->wait();
    delete holder;
    QObject::disconnect(vault, &VYNVault::itemSyncProgress, vault, nullptr);
    say("failed " + QByteArray::number(failed));
    if (!QDir().rmdir(blocked))
        return 5;
    say("saved " + QByteArray::number(vault->save()));
    waitForTheKill();
}

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const VYNKey key = VYNKey::fromHex(input.readLine());
    if (argc > 2) {
        const QString how = QString::fromLocal8Bit(argv[2]);
        // Below the process-wide root, as in the program: the crypto worker finds folders there.
        VYNVault *vault = addRootVault(dir, key);
        if (vault->saveVaultVersion())
            return 1;
        const QString scratch = dir + QStringLiteral("-plain");
        if (how == QLatin1String("held"))
            return heldDuringSave(vault, scratch);
        if (how.startsWith(QLatin1String("replaced-")) || how.startsWith(QLatin1String("shortened-")))
            return replaceOnly(how, vault, scratch);
        if (how == QLatin1String("sub-failed"))
            return subFolderFailed(vault, scratch);
        return replaceThenFsync(how, vault, scratch);
    }
    VaultSetup setup(dir, key);
    VYNVault *vault = setup.create();
    if (vault->saveVaultVersion())
        return 1;
    for (int i = 0;; ++i) {
        VYNFolder *folder = vault->addFolder(QStringLiteral("F%1").arg(i));
        folder->addFile(QStringLiteral("file.txt"))->setSize(i);
        // Earlier folders change too, so existing indexes are rewritten while the kill may come.
        auto *earlier = qobject_cast<VYNItemContainer *>(vault->childAt_imp(i / 2));
        earlier->addFile(QStringLiteral("more%1").arg(i));
        if (vault->save() != 0)
            return 2;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
