#ifndef BROWSETESTUTIL_H
#define BROWSETESTUTIL_H

// A window logged on to two empty vaults V and W of a temporary home ("MountType" 0), for the
// tests of browsing, selection, search and the context menus.

#include "../views/viewtestutil.h"
#include "apptestutil.h"
#include "logonfixture.h"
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
        VYNItemTryLocker::setDefaultTimeout(300);
        AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 0 }, { QStringLiteral("doNotShowHowTo"), true } });
        LogonHome::writeList({ logon.makeVault(QStringLiteral("V")), logon.makeVault(QStringLiteral("W")) });
        window = startWindow();
        LogonTest::logOn(*window);
        if (!LogonTest::browserShown(*window))
            qFatal("the logon did not open the browser");
        v = LogonTest::rootVault(QStringLiteral("V"));
        w = LogonTest::rootVault(QStringLiteral("W"));
        if (!v || !w || !v->isLoaded() || !w->isLoaded())
            qFatal("the logon did not load both vaults");
    }
    ~BrowseWindow()
    {
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        VYNItemTryLocker::setDefaultTimeout(20000);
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
        if (!view)
            view = page() == 1 ? static_cast<QAbstractItemView *>(listView()) : treeView();
        // One change, as a click or a drag makes it.
        QItemSelection rows;
        QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (items.contains(static_cast<VYNItem *>(index.internalPointer())))
                rows.select(index, index);
        }
        view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // The row of an item in a view's model (column 0); invalid when it has none.
    static QModelIndex rowOf(QAbstractItemView *view, VYNItem *item)
    {
        QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.internalPointer() == item)
                return index;
        }
        return QModelIndex();
    }
    // The folder tree's row of a container, searched from the top.
    QModelIndex treeRowOf(VYNItem *item, const QModelIndex &parent = QModelIndex()) const
    {
        QAbstractItemModel *model = dirView()->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.internalPointer() == item)
                return index;
            const QModelIndex below = treeRowOf(item, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    // Shown and active, so that focus tests mean something.
    void showActive()
    {
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The search index built as the wait box would wait for it.
    void buildSearchIndex()
    {
        VYNSearchIndex::instance()->rebuildSearchIndex();
        window->searchIndexReady = true;
    }

    LogonHome logon;
    AppHome &home = logon.home;
    std::unique_ptr<MainWindow> window;
    VYNVault *v = nullptr;
    VYNVault *w = nullptr;
};

#endif
