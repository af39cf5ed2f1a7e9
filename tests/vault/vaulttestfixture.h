#ifndef VAULTTESTFIXTURE_H
#define VAULTTESTFIXTURE_H

#include "vynitemcontainer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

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

// Frees a test tree: children go through the deferred deletion, the top item at once.
inline void destroyTree(VYNItemContainer *top)
{
    top->clear_imp();
    delete top;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QThread *startThread(std::function<void()> body)
{
    QThread *thread = QThread::create(std::move(body));
    thread->start();
    return thread;
}

#endif
