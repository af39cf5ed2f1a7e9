// The dialog that picks a target folder for Move, used as a person would: rows to pick from, OK
// only once a row is current, Cancel, the lock, a language change; and its walk of the vault
// while other threads hold or change folders.

#include "testmain.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynbrowsefolderdialog.h"
#include "vynexception.h"
#include "vynfile.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

#include <QtTest>

#include <atomic>

namespace {

// One tree row without its item, so that tests can compare rows as plain values. Depth is 0 for a
// top-level row and one more for each level below.
struct Row
{
    QString text;
    QString path;
    int depth;
};

// Lists the rows from top to bottom, each parent before its children, whether or not they are
// expanded. The walk is a std::function because the lambda has to call itself by name.
QList<Row> rowsOf(const QTreeWidget *tree)
{
    QList<Row> rows;
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        // The row shows only the folder's name; its full path is kept in the user data of column
        // 0.
        rows.append({ item->text(0), item->data(0, Qt::UserRole).toString(), depth });
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return rows;
}

// Keeps the order of rowsOf, so comparing the result with a list checks the order of the rows as
// well as their presence.
QStringList pathsOf(const QTreeWidget *tree)
{
    QStringList paths;
    for (const Row &row : rowsOf(tree))
        paths << row.path;
    return paths;
}

// Finds collapsed rows too, and returns null when no row has the path.
QTreeWidgetItem *rowWithPath(QTreeWidget *tree, const QString &path)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == path)
            return *it;
    }
    return nullptr;
}

// Stands in for a language's translation of the dialog's label.
class FrenchLabel : public QTranslator
{
public:
    // The base class reports empty when no translation file is loaded, and installTranslator then
    // returns false and sends no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == "VYNBrowseFolderDialog" && QLatin1String(source) == "Select a target folder:")
            return QStringLiteral("Choisissez un dossier cible :");
        // A null string means "not translated here", so Qt goes on to the next translator and in
        // the end to the source text.
        return QString();
    }
};

// A bare sender for the lock signal, so that lockRejects needs no main window.
class LockSignal : public QObject
{
    Q_OBJECT

signals:
    void appLocked();
};

} // namespace

// Each test runs its own dialog on the small vault that init builds. The tests read the tree
// through rowsOf and pathsOf and choose rows through clickRow, with real mouse events.
class TestVYNBrowseFolderDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheVaultAndItsFolders();
    void okOnlyWithACurrentRow();
    void cancelRejects();
    void lockRejects();
    void languageChangeRetranslatesTheLabelAndEmptiesTheTitle();
    void vaultWithoutFolders();
    void foldersNeverOpenedStayClosed();
    void lockedFolderEndsTheWalk();
    void walkWhileAnotherThreadChangesFolders();

private:
    // The dialog's parts are looked up by object name, so a renamed widget is no longer found
    // here.
    QTreeWidget *tree(VYNBrowseFolderDialog &dialog) { return dialog.findChild<QTreeWidget *>("folderTreeView"); }
    QPushButton *button(VYNBrowseFolderDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }
    void clickRow(VYNBrowseFolderDialog &dialog, const QString &path);

    QTemporaryDir tmp;
    VYNKey key = VYNKey::fromHex(QString(256, QLatin1Char('5')));
    // init sets both pointers anew before each test, and this class never deletes them.
    VYNVault *vault = nullptr;
    VYNFolder *a = nullptr;
};

void TestVYNBrowseFolderDialog::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(0);
}

void TestVYNBrowseFolderDialog::init()
{
    // V with V/a, V/a/b, V/c and files beside them.
    vault = addRootVault(tmp.filePath("v"), key, "V");
    a = vault->addFolder("a");
    a->addFolder("b");
    vault->addFolder("c");
    // Files at both levels must stay out of the tree: four rows are expected, V, V/a, V/a/b and
    // V/c.
    VYNFile *file = vault->newFile();
    file->setName_imp("notes.txt");
    VYNFile *inner = a->newFile();
    inner->setName_imp("letter.odt");
}

void TestVYNBrowseFolderDialog::cleanup()
{
    // The default timeout is shared by all lockers, and lockedFolderEndsTheWalk lowers it to 200.
    // Putting it back here works even when that test fails halfway.
    VYNItemTryLocker::setDefaultTimeout(20000);
    resetFileSystemRoot();
}

// Chooses a row as a user would, by a click at its centre. A missing path marks the test as failed
// but returns only from this helper, so the caller goes on.
void TestVYNBrowseFolderDialog::clickRow(VYNBrowseFolderDialog &dialog, const QString &path)
{
    QTreeWidget *folders = tree(dialog);
    QTreeWidgetItem *row = rowWithPath(folders, path);
    QVERIFY2(row, qPrintable(path));
    // A row under a collapsed parent has no rectangle to click, so the parents are expanded first,
    // and the row is then scrolled into view.
    for (QTreeWidgetItem *up = row->parent(); up; up = up->parent())
        up->setExpanded(true);
    folders->scrollToItem(row);
    // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
    // coordinates.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, folders->visualItemRect(row).center());
}

void TestVYNBrowseFolderDialog::showsTheVaultAndItsFolders()
{
    VYNBrowseFolderDialog dialog;
    dialog.setVault(vault);
    QTreeWidget *folders = tree(dialog);
    QVERIFY(folders);
    const QList<Row> rows = rowsOf(folders);
    // Checked before the loop, so that every index is valid in both lists.
    QCOMPARE(rows.size(), 4);
    const QList<Row> expected { { "V", "V", 0 }, { "a", "V/a", 1 }, { "b", "V/a/b", 2 }, { "c", "V/c", 1 } };
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).text, expected.at(i).text);
        QCOMPARE(rows.at(i).path, expected.at(i).path);
        QCOMPARE(rows.at(i).depth, expected.at(i).depth);
    }
    QVERIFY(!folders->topLevelItem(0)->isExpanded());
    QVERIFY(folders->isHeaderHidden());
    // The vault and folder pictures, drawn.
    const QImage vaultPicture = folders->topLevelItem(0)->icon(0).pixmap(QSize(16, 16)).toImage();
    const QImage folderPicture = folders->topLevelItem(0)->child(0)->icon(0).pixmap(QSize(16, 16)).toImage();
    QVERIFY(!vaultPicture.isNull());
    QVERIFY(!folderPicture.isNull());
    QVERIFY(vaultPicture != folderPicture);
    // Fixed in size, untitled until the caller titles it.
    QCOMPARE(dialog.minimumSize(), QSize(392, 303));
    QCOMPARE(dialog.maximumSize(), QSize(392, 303));
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Select a target folder:"));
    QVERIFY(dialog.windowFlags() & Qt::Tool);
    // Shown again, the tree is built anew.
    dialog.setVault(vault);
    // Rows added to the old ones would make eight.
    QCOMPARE(rowsOf(folders).size(), 4);
}

void TestVYNBrowseFolderDialog::okOnlyWithACurrentRow()
{
    VYNBrowseFolderDialog dialog;
    dialog.setWindowTitle("Move to");
    dialog.setVault(vault);
    QVERIFY(dialog.selectedPath().isEmpty());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *ok = button(dialog, QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(button(dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // The tree takes the focus, which marks its first row without selecting it: nothing chosen yet.
    QVERIFY(tree(dialog)->selectedItems().isEmpty());
    QVERIFY(!ok->isEnabled());

    clickRow(dialog, "V/a/b");
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.selectedPath(), QStringLiteral("V/a/b"));
    // Another choice; the vault row is one too.
    clickRow(dialog, "V");
    QCOMPARE(dialog.selectedPath(), QStringLiteral("V"));
    clickRow(dialog, "V/c");

    // The spies start after the row clicks, so they count only what the click on OK sets off.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy userAction(&dialog, &VYNDialog::userAction);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Accepted once, not once per connection.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(userAction.count() >= 1);
    // The choice can still be read after the dialog has closed, which is when a caller needs it.
    QCOMPARE(dialog.selectedPath(), QStringLiteral("V/c"));

    // Without a current row there is nothing to accept.
    dialog.setVault(vault);
    QVERIFY(!ok->isEnabled());
    QVERIFY(dialog.selectedPath().isEmpty());
}

void TestVYNBrowseFolderDialog::cancelRejects()
{
    VYNBrowseFolderDialog dialog;
    dialog.setVault(vault);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With a row chosen OK would be possible too, so the rejection below comes from the Cancel
    // button and not from a lack of choice.
    clickRow(dialog, "V/a");
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestVYNBrowseFolderDialog::lockRejects()
{
    LockSignal window;
    VYNBrowseFolderDialog dialog;
    connect(&window, &LockSignal::appLocked, &dialog, &QDialog::reject);
    dialog.setVault(vault);
    bool ran = false;
    // exec blocks until the dialog ends, so the lock has to come from inside its event loop. The
    // zero timer fires once that loop runs, chooses a row and then sends the signal.
    QTimer::singleShot(0, &dialog, [&] {
        clickRow(dialog, "V/c");
        ran = true;
        emit window.appLocked();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Shows that the dialog was still running when the lock came and had not ended before it.
    QVERIFY(ran);
}

void TestVYNBrowseFolderDialog::languageChangeRetranslatesTheLabelAndEmptiesTheTitle()
{
    VYNBrowseFolderDialog dialog;
    dialog.setWindowTitle("Move to");
    dialog.setVault(vault);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FrenchLabel french;
    QVERIFY(QCoreApplication::installTranslator(&french));
    // Qt posts the language change to the windows, so the label changes only once events are
    // handled; QTRY_COMPARE handles them while it waits.
    QTRY_COMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Choisissez un dossier cible :"));
    // The caller's "Move to" is gone after a language change, so a caller that wants a title must
    // set it again.
    QVERIFY(dialog.windowTitle().isEmpty());
    // The rows stay.
    QCOMPARE(rowsOf(tree(dialog)).size(), 4);
    // Removing the translator sends a second language change, which has to bring the source text
    // back.
    QCoreApplication::removeTranslator(&french);
    QTRY_COMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Select a target folder:"));
}

void TestVYNBrowseFolderDialog::vaultWithoutFolders()
{
    VYNVault *empty = addRootVault(tmp.filePath("empty"), key, "Empty");
    VYNFile *file = empty->newFile();
    file->setName_imp("only.txt");
    VYNBrowseFolderDialog dialog;
    dialog.setVault(empty);
    // The vault's own row is there even without folders, and only.txt gets none.
    QCOMPARE(pathsOf(tree(dialog)), QStringList({ "Empty" }));
}

void TestVYNBrowseFolderDialog::foldersNeverOpenedStayClosed()
{
    VaultSetup setup(tmp.filePath("stored"), key, "Stored");
    VYNVault *made = setup.create();
    made->addFolder("a")->addFolder("b");
    QCOMPARE(made->save(), 0);
    QCOMPARE(made->saveVaultVersion(), false);
    // The vault is opened again from disk, so that folder "a" is known from its parent's index but
    // its own content is not loaded.
    VYNVault *again = setup.open(key);
    QVERIFY(again);
    QCOMPARE(again->load(), 0);
    auto *closed = qobject_cast<VYNItemContainer *>(again->findChild("a"));
    QVERIFY(closed);
    // The precondition of this test: had load opened "a" as well, the checks below would prove
    // nothing.
    QVERIFY(!closed->isLoaded());

    VYNBrowseFolderDialog dialog;
    dialog.setVault(again);
    // "Stored/a/b" exists on disk but is missing here, since the walk shows a closed folder
    // without going into it.
    QCOMPARE(pathsOf(tree(dialog)), QStringList({ "Stored", "Stored/a" }));
    QVERIFY(!closed->isLoaded());
}

void TestVYNBrowseFolderDialog::lockedFolderEndsTheWalk()
{
    // A reader now gives up after 200 ms, which keeps the test short; cleanup restores the
    // default.
    VYNItemTryLocker::setDefaultTimeout(200);
    // Another thread changes V/a and keeps it for longer than a reader waits.
    std::atomic<bool> held { false };
    std::atomic<bool> release { false };
    QThread *writer = startThread([&] {
        VYNItemTryLocker locker(a, true, -1);
        // Set only once the locker exists, so the wait for it below makes sure that the walk meets
        // a folder already locked. The lock lasts until this function returns.
        held = true;
        while (!release)
            QThread::msleep(5);
    });
    QTRY_VERIFY(held);

    LogCapture log;
    VYNBrowseFolderDialog dialog;
    dialog.setVault(vault);
    // Released only after setVault has returned, so the lock was held for the whole walk.
    release = true;
    writer->wait();
    delete writer;
    // The rows read before V/a's children; the walk stopped there.
    QCOMPARE(pathsOf(tree(dialog)), QStringList({ "V", "V/a" }));
    // V/c is missing as well, though nothing holds it. The shortened walk is logged as a warning,
    // not as an error.
    QVERIFY(!log.lines('W').isEmpty());
    QVERIFY(log.lines('E').isEmpty());

    // Free again, the whole tree shows.
    dialog.setVault(vault);
    QCOMPARE(pathsOf(tree(dialog)), QStringList({ "V", "V/a", "V/a/b", "V/c" }));
}

void TestVYNBrowseFolderDialog::walkWhileAnotherThreadChangesFolders()
{
    // What a reload of folder indexes on the pool does to the child lists, against the walk.
    std::atomic<bool> stop { false };
    std::atomic<int> changes { 0 };
    // Each round adds V/a/extra, then V/a/extra/deeper, and removes both, so the walk may meet the
    // tree at any of these stages.
    QThread *changer = startThread([&] {
        while (!stop) {
            try {
                VYNFolder *extra = a->addFolder("extra");
                extra->addFolder("deeper");
                a->removeItem("extra");
                // Counts only full rounds; one that ends in a VYNException is dropped and the
                // thread goes on.
                ++changes;
            } catch (const VYNException &) {
            }
        }
    });
    VYNBrowseFolderDialog dialog;
    // At least 200 walks, and more until the other thread has made 20 changes. On a slow machine
    // the check at the end of the loop stops it after round 5000.
    for (int round = 0; round < 200 || changes < 20; ++round) {
        dialog.setVault(vault);
        const QStringList paths = pathsOf(tree(dialog));
        // Four rows without "extra", five with it, six with "deeper" below it. The new rows come
        // after V/a/b and before V/c, so the first three and the last stay the same.
        QVERIFY(paths.size() == 4 || paths.size() == 5 || paths.size() == 6);
        QCOMPARE(paths.mid(0, 3), QStringList({ "V", "V/a", "V/a/b" }));
        QCOMPARE(paths.last(), QStringLiteral("V/c"));
        for (const QString &path : paths)
            QVERIFY2(path == "V" || path.startsWith("V/"), qPrintable(path));
        if (round > 5000)
            break;
    }
    stop = true;
    changer->wait();
    delete changer;
    // Deletes what was handed to deleteLater in this thread now, before cleanup resets the root.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without a single change the walks would have had nothing to compete with.
    QVERIFY(changes > 0);
}

// Both LockSignal and the test class have Q_OBJECT in this source file, so the moc output has to
// be included below.
KW_TEST_MAIN(TestVYNBrowseFolderDialog)
#include "tst_vynbrowsefolderdialog.moc"
