#ifndef FUSEWORKER_H
#define FUSEWORKER_H

#include <QThread>

class VYNVault;

// The mount thread of a loaded vault. Mounting is not wired up yet: both calls succeed without
// starting the thread, so the vault's life runs the same way it will with a real mount.
class FuseWorker : public QThread
{
    Q_OBJECT

public:
    explicit FuseWorker(QObject *parent = nullptr);
    ~FuseWorker() override;

    // 0 when mounted (or nothing to do).
    int mountDir(VYNVault *vault);
    int unmount();

protected:
    void run() override;

private:
    VYNVault *vault = nullptr;
};

#endif
