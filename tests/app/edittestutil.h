#ifndef EDITTESTUTIL_H
#define EDITTESTUTIL_H

// A started window on the browser page with loaded vaults below the process-wide root, for the
// tests of the item and local file commands; and an opener that records what the desktop would open.

#include "apptestutil.h"
#include "desktopopener.h"
#include "localfilesystemmodel.h"
#include "scripteddialogs.h"
#include "testutil.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynfilesystemmodel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeView>

class FakeOpener : public DesktopOpener
{
public:
    FakeOpener()
        : previous(DesktopOpener::setCurrent(this))
    {
    }
    ~FakeOpener() override { DesktopOpener::setCurrent(previous); }
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return answer;
    }

    QList<QUrl> urls;
    bool answer = true;

private:
    DesktopOpener *previous;
};

class EditFixture
{
public:
    EditFixture()
    {
        AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 0 } });
        window = startWindow();
        // As after a logon: the browser page with Lock and Synchronize, and a vault list that can
        // be saved.
        window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
        window->loggedIn = true;
        window->setLoggedInActionsVisible(true);
        VaultServices::setMasterKey(key);
    }
    ~EditFixture()
    {
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        resetFileSystemRoot();
        QThreadPool::globalInstance()->waitForDone();
        deleteDisposedItems();
    }

    // A vault the program made: "version.dat" and "index.dat" written, loaded.
    VYNVault *addVault(const QString &name, const VYNKey &withKey)
    {
        VYNVault *vault = addRootVault(vaults.path() + QLatin1Char('/') + name, withKey, name);
        vault->saveVaultVersion();
        vault->save();
        return vault;
    }
    VYNVault *addVault(const QString &name) { return addVault(name, key); }

    VYNFile *addFile(VYNItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        const QString source = vaults.path() + QStringLiteral("/plain/") + QString::number(++sources);
        QDir().mkpath(QFileInfo(source).path());
        writeTestFile(source, bytes);
        VYNFile *file = container->newFile();
        file->setName(name);
        file->encrypt(source);
        return file;
    }

    // The container in the views, as showing a container leaves it.
    static void show(VYNItemContainer *container) { VYNFileSystemModel::instance()->setRoot(container); }

    QTreeView *view(const char *name = "treeView") const
    {
        return window->findChild<QTreeView *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }

    // Selects these items of the shown container in the details view, the first one current.
    void select(const QList<VYNItem *> &items) const
    {
        window->findChild<QStackedWidget *>(QStringLiteral("vynViewStackedWidget"))->setCurrentIndex(0);
        QTreeView *tree = view();
        tree->selectionModel()->clearSelection();
        QAbstractItemModel *model = tree->model();
        bool first = true;
        for (VYNItem *item : items) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (VYNFileSystemModel::itemFromIndex(index) != item)
                    continue;
                const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
                if (first)
                    tree->selectionModel()->setCurrentIndex(index, flags);
                else
                    tree->selectionModel()->select(index, flags);
                first = false;
            }
        }
    }

    // The plain bytes of a file item.
    QByteArray plainBytes(VYNFile *file)
    {
        const QString target = vaults.path() + QStringLiteral("/out/") + QString::number(++sources);
        QDir().mkpath(QFileInfo(target).path());
        file->decrypt(target);
        return readTestFile(target);
    }

    AppHome home;
    QTemporaryDir vaults;
    std::unique_ptr<MainWindow> window;
    VYNKey key;
    int sources = 0;
};

#endif
