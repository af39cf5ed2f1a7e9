#ifndef FUSEWORKER_H
#define FUSEWORKER_H

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class FuseOperations;
class VYNVault;
struct fuse;
struct fuse_chan;

// The mount of a loaded vault on "~/My Vaults/<vault name>": this thread and a small pool beside
// it take the kernel's requests, and a relief thread serves them too while a growth writes its
// zeros.
class FuseWorker : public QThread
{
    Q_OBJECT

public:
    explicit FuseWorker(QObject *parent = nullptr);
    ~FuseWorker() override;

    // Results of mountDir and unmount.
    enum Result : int { Done = 0, Failed = 1 };
    // Done when the thread was started; Failed when no mount folder could be made.
    int mountDir(VYNVault *vault);
    // Failed without a mount point.
    int unmount();

    QString getMountPoint() const { return mountPoint; }
    // The folder a vault of this name mounts on; empty for a name that cannot be one.
    static QString mountPointFor(const QString &vaultName);
    // Detaches the mounts below "~/My Vaults" whose process went away (a dead connection);
    // returns how many.
    static int detachStaleMounts();
    // True once libfuse refused the mount: the vault then works without one.
    bool hasFailed() const { return failed.load(); }

signals:
    // From the worker's thread, when libfuse refused the mount; the reason is libfuse's own
    // message. The mount folder is gone by then unless it holds entries.
    void mountFailed(const QString &reason);

protected:
    void run() override;

private:
    VYNVault *vault = nullptr;
    QString mountPoint;
    fuse_chan *channel = nullptr;
    fuse *handle = nullptr;
    // Set by unmount, under the mount mutex: a loop that has not mounted yet never does.
    bool stopping = false;
    std::unique_ptr<FuseOperations> operations;
    std::atomic<bool> failed { false };

    void fail(const QString &reason);
};

#endif
