#ifndef VAULTTESTFIXTURE_H
#define VAULTTESTFIXTURE_H

#include "testutil.h"
#include "threadannotations.h"
#include "vaultwritelock.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynitemcontainer.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cerrno>

#include <functional>

// Stands in for the vault above a test tree: type 3, root of in-vault paths, a storage folder.
class TestVault : public VYNItemContainer
{
public:
    explicit TestVault(const QString &name, const QString &dir = QString(), int format = 3)
        : VYNItemContainer(name, nullptr)
        , dir(dir)
        , format(format)
    {
        setLoaded(true);
    }
    int type() const override { return TypeVault; }
    bool isRoot() const override { return false; }
    bool canAddFolders() const override { return true; }
    bool canAddFiles() const override { return true; }
    bool isVault() const override { return true; }
    QString getInternalPath() override { return QString(); }
    QString getInternalPath_imp() override { return QString(); }
    int getFormatVersion() const override { return format; }
    QString getVaultDir_imp() const override { return dir; }
    void removeIndexWatcher_imp(const QString &path) override { forgotten.append(path); }

    void markSaved() { saveNeeded.store(false); }

    QString dir;
    int format;
    QStringList forgotten;
};

// Runs the deferred deletions of disposed items, after the root's notices about them, in the
// order the event loop keeps.
inline void deleteDisposedItems()
{
    QCoreApplication::sendPostedEvents(VYNFileSystem::instance(), QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Frees a test tree: children go through the deferred deletion, the top item at once.
inline void destroyTree(VYNItemContainer *top)
{
    top->clear_imp();
    deleteDisposedItems();
    delete top;
}

// Empties the process-wide root between tests: every vault unloaded and freed, no list entry.
inline void resetFileSystemRoot()
{
    VYNFileSystem *root = VYNFileSystem::instance();
    for (int i = 0; i < root->childCount(); ++i)
        root->childAt(i)->asVault()->unload();
    root->clear();
    root->vaultList.clear();
    deleteDisposedItems();
}

// A vault the program has just made, loaded, below the process-wide root (as the views see
// vaults); resetFileSystemRoot frees it.
inline VYNVault *addRootVault(const QString &dir, const VYNKey &key, const QString &name = QStringLiteral("Work"))
{
    QDir().mkpath(dir);
    VYNVault *vault = VYNFileSystem::instance()->addVault(name, dir, CipherAes128, key);
    vault->setLoaded(true);
    return vault;
}

// The plain bytes of a file item, decrypted to out; a marker text for anything but a file.
inline QByteArray decryptedContent(VYNItem *item, const QString &out)
{
    auto *file = qobject_cast<VYNFile *>(item);
    if (!file)
        return QByteArray("<no file item>");
    QDir().mkpath(QFileInfo(out).absolutePath());
    file->decrypt(out);
    QFile copy(out);
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray("<not decrypted>");
}

// Its end is told to a ThreadSanitizer build, so a wait for it orders what it did before what
// follows the wait.
inline QThread *startThread(std::function<void()> body)
{
    auto self = std::make_shared<QThread *>(nullptr);
    QThread *thread = QThread::create([body = std::move(body), self] {
        threadAcquire(self.get());
        body();
        threadRelease(*self);
    });
    *self = thread;
    threadRelease(self.get());
    thread->start();
    return thread;
}

// While it lives another thread holds an item's write lock, as a pool task or the mount may, and
// the lock limit is short: whatever waits for the item gives up soon with the lock time-out.
class HeldElsewhere
{
public:
    explicit HeldElsewhere(VYNItem *item, int limitMs = 50)
    {
        thread = startThread([this, item] {
            VYNItemTryLocker locker(item, true, -1);
            held.release();
            release.acquire();
        });
        held.acquire();
        VYNItemTryLocker::setDefaultTimeout(limitMs);
    }
    ~HeldElsewhere()
    {
        VYNItemTryLocker::setDefaultTimeout(20000);
        release.release();
        thread->wait();
        delete thread;
    }
    HeldElsewhere(const HeldElsewhere &) = delete;
    HeldElsewhere &operator=(const HeldElsewhere &) = delete;

private:
    QSemaphore held;
    QSemaphore release;
    QThread *thread = nullptr;
};

// A plain root for real vaults: what the file-system root is to them, without the vault list.
class FixtureRoot : public VYNItemContainer
{
public:
    FixtureRoot()
        : VYNItemContainer(QStringLiteral("Vaults"), nullptr)
    {
        setLoaded(true);
    }
    int type() const override { return TypeRoot; }
    bool isRoot() const override { return true; }
    bool canAddFolders() const override { return false; }
    bool canAddFiles() const override { return false; }
    // Item paths start at the vault.
    QString getFullName() override { return QString(); }
    QString getPath() override { return QString(); }
    QString getPath_imp() override { return QString(); }
};

// One real vault in a folder of its own, under a plain root; drop() frees every object, open()
// finds the vault again from its folder as the vault list does.
class VaultSetup
{
public:
    VaultSetup(const QString &dir, const VYNKey &key, const QString &name = QStringLiteral("Work"))
        : dir(dir)
        , key(key)
        , name(name)
    {
    }
    ~VaultSetup() { drop(); }

    // A vault the program has just made: loaded, nothing stored yet.
    VYNVault *create()
    {
        drop();
        QDir().mkpath(dir);
        root = new FixtureRoot;
        vault = root->addVault(name, dir, CipherAes128, key);
        vault->setLoaded(true);
        return vault;
    }

    // The vault object again, its version read, not loaded.
    VYNVault *open(const VYNKey &withKey)
    {
        drop();
        root = new FixtureRoot;
        vault = root->addVault(name, dir, CipherAes128, withKey);
        return vault->readVaultVersion() ? nullptr : vault;
    }

    void drop()
    {
        if (!root)
            return;
        if (vault)
            vault->unload();
        destroyTree(root);
        QThreadPool::globalInstance()->waitForDone();
        deleteDisposedItems();
        root = nullptr;
        vault = nullptr;
    }

    QString dir;
    VYNKey key;
    QString name;
    FixtureRoot *root = nullptr;
    VYNVault *vault = nullptr;
};

// A loaded vault of format 2, as older versions left it: each folder index is watched on its own.
// The names below a folder of a stored vault ("" the vault itself) as its saved indexes hold
// them, read by a vault object of its own; "<not loaded>" when it does not load.
inline QStringList savedChildNames(const QString &vaultDir, const VYNKey &key, const QString &folder = QString())
{
    auto *root = new FixtureRoot;
    VYNVault *opened = root->addVault(QStringLiteral("Check"), vaultDir, CipherAes128, key);
    QStringList names { QStringLiteral("<not loaded>") };
    if (opened->load() == 0) {
        names.clear();
        auto *container = folder.isEmpty() ? opened : qobject_cast<VYNItemContainer *>(opened->findItem(folder));
        for (int i = 0; container && i < container->childCount(); ++i)
            names << container->childAt(i)->getName();
    }
    opened->unload();
    destroyTree(root);
    return names;
}

inline VYNVault *formatTwoVault(VaultSetup &setup)
{
    setup.create()->saveVaultVersion();
    const QString versionFile = setup.dir + "/version.dat";
    QByteArray version = readTestFile(versionFile);
    version[3] = 2;
    if (!writeTestFile(versionFile, version) || !setup.open(setup.key))
        return nullptr;
    setup.vault->setLoaded(true);
    return setup.vault;
}

// Loads a vault object beside one of the same folder still loaded in this process, as a load after
// that program's end finds the folder: the write lock that one holds is left aside (as on a
// drive without locks), so the journal is replayed. The vault's load result.
inline int loadBeside(VYNVault *vault)
{
    VaultWriteLock::setRefusingFlockForTests(ENOLCK);
    VaultWriteLock::setSameMomentTokensForTests(true);
    const int loaded = vault->load();
    VaultWriteLock::setRefusingFlockForTests(0);
    VaultWriteLock::setSameMomentTokensForTests(false);
    return loaded;
}

// A saved vault at dir holding the given folders ("F0/") and files ("F0/x.txt"), each file with
// its name as content, or with content where given.
inline bool makeSavedVault(const QString &dir, const VYNKey &key, const QStringList &paths, const QString &sources,
    const QByteArray &content = QByteArray(), int format = 3)
{
    VaultSetup made(dir, key);
    VYNVault *vault = format == 2 ? formatTwoVault(made) : made.create();
    for (const QString &path : paths) {
        const int slash = path.lastIndexOf('/', path.endsWith('/') ? path.size() - 2 : -1);
        VYNItemContainer *parent = slash < 0 ? vault : vault->findContainerByPath("/" + path.left(slash));
        if (!parent)
            return false;
        if (path.endsWith('/')) {
            parent->addFolder(path.mid(slash + 1).chopped(1));
            continue;
        }
        const QString name = path.mid(slash + 1);
        writeTestFile(sources + "/" + name, content.isNull() ? name.toUtf8() : content);
        parent->addFile(sources + "/" + name)->encrypt(sources + "/" + name);
    }
    return vault->save() == 0 && !vault->saveVaultVersion();
}

#endif
