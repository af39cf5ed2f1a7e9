/*
 * Builds a started main window whose settings, vaults and index live only as long as one test, and
 * puts it by hand into the state that follows a logon, with no password typed. The constructor
 * writes the settings, starts the window, adds the vaults and then calls logOn(), which needs
 * both. Tests reach the widgets by object name and drive selections through select(). The file
 * system root, its model, the search index and the lock timeout are shared by the whole process,
 * so the destructor puts back or empties state that would reach the next test.
 */
#ifndef BROWSETESTUTIL_H
#define BROWSETESTUTIL_H

// A window in the vault browser over two loaded vaults V and W of a temporary home, for the tests
// of browsing, selection, search and the context menus.

#include "../views/viewtestutil.h"
#include "apptestutil.h"
#include "vaulttestfixture.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynsearchindex.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeView>

#include <memory>

class BrowseWindow
{
public:
    BrowseWindow()
    {
        AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 0 } });
        VYNItemTryLocker::setDefaultTimeout(300);
        window = startWindow();
        v = addRootVault(home.path() + QStringLiteral("/vaults/V"), VYNKey(), QStringLiteral("V"));
        w = addRootVault(home.path() + QStringLiteral("/vaults/W"), VYNKey(), QStringLiteral("W"));
        logOn();
    }
    ~BrowseWindow()
    {
        // The window goes first, then the pool's running tasks are waited for, so that none is
        // still at work when the index is cleared and the root reset. The home is a member and
        // outlives this body.
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        VYNSearchIndex::instance()->clear();
        resetFileSystemRoot();
        VYNItemTryLocker::setDefaultTimeout(20000);
    }

    // What the logon leaves: the browser page, the root as icons with Details remembered.
    void logOn()
    {
        window->loggedIn = true;
        widget<QStackedWidget>("centralStackedWidget")->setCurrentIndex(1);
        window->on_actionThumbnail_triggered();
        // setChecked() does not emit triggered(), so the icons stay on screen while Details is the
        // checked mode.
        action("actionDetails")->setChecked(true);
        action("actionThumbnail")->setChecked(false);
        for (const char *name : { "actionDetails", "actionList", "actionThumbnail" })
            action(name)->setEnabled(true);
        widget<QWidget>("qSearchLed")->setEnabled(true);
        window->showContainer(VYNFileSystem::instance());
        window->searchIndexReady = false;
    }

    template<class T> T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QAction *action(const char *name) const { return widget<QAction>(name); }
    QTreeView *treeView() const { return widget<QTreeView>("treeView"); }
    QListView *listView() const { return widget<QListView>("listView"); }
    QTreeView *dirView() const { return widget<QTreeView>("dirView"); }
    int page() const { return widget<QStackedWidget>("vynViewStackedWidget")->currentIndex(); }
    QStringList checkedModes() const
    {
        QStringList checked;
        for (const char *name : { "actionThumbnail", "actionList", "actionDetails" })
            if (action(name)->isChecked())
                checked << QLatin1String(name);
        return checked;
    }

    static VYNFolder *folder(VYNItemContainer *parent, const QString &name) { return parent->addFolder(name); }
    static VYNItemContainer *current() { return VYNFileSystemModel::instance()->root(); }

    // Selects the rows of these items in the shown item view (or the given view).
    void select(const QList<VYNItem *> &items, QAbstractItemView *view = nullptr) const
    {
        // Page 1 is the list view; for any other page the tree view is taken.
        if (!view)
            view = page() == 1 ? static_cast<QAbstractItemView *>(listView()) : treeView();
        QItemSelectionModel *selection = view->selectionModel();
        selection->clearSelection();
        QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // Pointers are only compared, so an item that is not a top-level row of the model is
            // passed over silently. The current index stays as it was.
            if (items.contains(static_cast<VYNItem *>(index.internalPointer())))
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    AppHome home;
    std::unique_ptr<MainWindow> window;
    VYNVault *v = nullptr;
    VYNVault *w = nullptr;
};

#endif
