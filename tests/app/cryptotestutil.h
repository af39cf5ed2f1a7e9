#ifndef CRYPTOTESTUTIL_H
#define CRYPTOTESTUTIL_H

// A window on a home of its own with one loaded vault "Work" ("MountType" 0) and a local folder,
// for the tests of the file batches; and what those tests watch: the window's calls of later
// steps, a hook in the batches' workers, and a step run on every pass of the event loop.

#include "apptestutil.h"
#include "filecipher.h"
#include "testutil.h"
#include "utils.h"
#include "vaulttestfixture.h"
#include "vyncryptothread.h"
#include "vynfile.h"
#include "vynprogressdialog.h"

#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// Records the calls the batches make of the window's other steps, and passes them on.
class CryptoWindow : public MainWindow
{
public:
    void saveChanges(VYNItemContainer *container) override
    {
        calls << QStringLiteral("saveChanges ") + (container ? container->getName() : QString());
        MainWindow::saveChanges(container);
    }
    void showContainer(VYNItemContainer *container) override
    {
        calls << QStringLiteral("showContainer ") + (container ? container->getName() : QString());
        MainWindow::showContainer(container);
    }
    void unloadVaultsIfLocked() override
    {
        calls << QStringLiteral("unloadVaultsIfLocked");
        MainWindow::unloadVaultsIfLocked();
    }
    void refreshLocalView(const QString &path) override
    {
        calls << QStringLiteral("refreshLocalView");
        MainWindow::refreshLocalView(path);
    }

    QStringList calls;
};

class CryptoSetup
{
public:
    CryptoSetup()
    {
        AppHome::writeSettings();
        window = std::make_unique<CryptoWindow>();
        window->startArguments = QStringList { QStringLiteral("vynkeepwell") };
        window->systemLocaleName = QStringLiteral("en_US");
        started = window->init() == 0;
        vault = addRootVault(vaultDir(), key);
        local = home.path() + QStringLiteral("/local");
        QDir().mkpath(local);
        // What the logon leaves: the browser page.
        window->loggedIn = true;
        window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
    }
    ~CryptoSetup()
    {
        window.reset();
        resetFileSystemRoot();
    }

    // A local file below the local folder; its full path.
    QString localFile(const QString &name, const QByteArray &content) const
    {
        const QString path = local + QLatin1Char('/') + name;
        return writeTestFile(path, content) ? path : QString();
    }
    // The vault's item at a path below the vault.
    static VYNItem *item(const QString &path)
    {
        return VYNFileSystem::instance()->getItemByPath(QStringLiteral("Vaults/Work/") + path);
    }
    static VYNFile *file(const QString &path) { return qobject_cast<VYNFile *>(item(path)); }
    // What the vault holds for a file, decrypted; a marker when it holds none.
    QByteArray stored(const QString &path) const
    {
        VYNFile *found = file(path);
        if (!found)
            return QByteArrayLiteral("<no item>");
        const QString out = home.path() + QStringLiteral("/check");
        QFile::remove(out);
        if (decryptFile(found->getFullPhysicalFileName(), out, vault->getCipherId(), key) != 0)
            return QByteArrayLiteral("<not decrypted>");
        return readTestFile(out);
    }

    // Ten good files f0.txt to f9.txt, a file whose name takes 300 bytes, "a:b.txt" and a folder
    // "Broken" whose index is damaged; the vault saved and loaded again. Their items, in that order.
    QList<VYNItem *> mixedSelection()
    {
        const QString work = QStringLiteral("Vaults/Work");
        QStringList good;
        for (int i = 0; i < 10; ++i)
            good << localFile(QStringLiteral("in/f%1.txt").arg(i), QByteArray::number(i));
        const QString odd = localFile(QStringLiteral("in/long.txt"), "long");
        const QString colon = localFile(QStringLiteral("in/ab.txt"), "colon");
        const QString inner = localFile(QStringLiteral("in/inner.txt"), "inner");
        if (!window->encryptItems(work, good + QStringList { odd, colon })
            || !vault->addFolder(QStringLiteral("Broken"))
            || !window->encryptItems(work + QStringLiteral("/Broken"), { inner }))
            return {};
        item(QStringLiteral("long.txt"))->setName(longName());
        item(QStringLiteral("ab.txt"))->setName(QStringLiteral("a:b.txt"));
        const QString index
            = VYNItemContainer::getIndexFilePhysicalName(vault->findContainerByPath(QStringLiteral("/Broken")), false);
        if (vault->save() != 0 || vault->saveVaultVersion() != 0)
            return {};
        vault->unload();
        if (!flipPayloadByte(index, 512 + 24) || vault->readVaultVersion() != 0 || vault->load() != 0)
            return {};
        QList<VYNItem *> items;
        for (const QString &name : QStringList { QStringLiteral("f0.txt"), QStringLiteral("f1.txt"),
                 QStringLiteral("f2.txt"), QStringLiteral("f3.txt"), QStringLiteral("f4.txt"), QStringLiteral("f5.txt"),
                 QStringLiteral("f6.txt"), QStringLiteral("f7.txt"), QStringLiteral("f8.txt"), QStringLiteral("f9.txt"),
                 longName(), QStringLiteral("a:b.txt"), QStringLiteral("Broken") })
            items << item(name);
        return items.contains(nullptr) ? QList<VYNItem *>() : items;
    }
    // 150 letters of two bytes each in UTF-8.
    static QString longName() { return QString(150, QChar(0xE9)); }

    QString vaultDir() const { return home.path() + QStringLiteral("/vault"); }
    // The names below a folder of the vault as its saved indexes hold them, read by a vault
    // object of its own ("" the vault itself).
    QStringList savedNames(const QString &folder = QString()) const { return savedChildNames(vaultDir(), key, folder); }

    AppHome home;
    std::unique_ptr<CryptoWindow> window;
    VYNKey key;
    VYNVault *vault = nullptr;
    QString local;
    bool started = false;
};

// Runs on each worker thread before the file's copy starts (from the free-space question),
// with the worker at hand; the free space is the disk's own.
inline std::function<int(const QString &, quint64 &)> beforeEachCopy(std::function<void(VYNCryptoThread *)> step)
{
    return [step](const QString &path, quint64 &bytes) {
        if (auto *worker = qobject_cast<VYNCryptoThread *>(QThread::currentThread()))
            step(worker);
        return Utils::getFreeDisk(path, bytes);
    };
}

// Holds the worker of the file whose local path ends with the name until its cancel flag is set,
// and tells when it got there; the other files pass.
inline std::function<int(const QString &, quint64 &)> holdUntilCancelled(
    const QString &name, std::atomic<bool> &reached)
{
    return beforeEachCopy([name, &reached](VYNCryptoThread *worker) {
        if (!worker->localPath.endsWith(name))
            return;
        reached = true;
        while (!worker->canceled)
            QThread::msleep(1);
    });
}

// Calls the step on the GUI thread on every pass of the event loop until it answers true. A step
// may run a batch (event loops of its own): it is not called again meanwhile.
class EachPass
{
public:
    explicit EachPass(std::function<bool()> step)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, step] {
            timer.stop();
            if (!step())
                timer.start();
        });
        timer.start();
    }
    bool finished() const { return !timer.isActive(); }

private:
    QTimer timer;
};

#endif
