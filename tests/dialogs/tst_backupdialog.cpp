// The backup dialog on real vaults: its rows, the ticks, a run over the ticked vaults with the
// pruning after it, and a failed vault told as such.

#include "backup.h"
#include "backupdialog.h"
#include "backuptestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// The lookup goes by object name and type, and gives null when either differs. The helpers and
// tests below use the result unchecked, so renaming the widget in the form means changing this
// string too.
QTreeWidget *tree(QDialog *dialog)
{
    return dialog->findChild<QTreeWidget *>("backupTreeWidget");
}

QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(name);
}

// Reads one column from the top row down. Later vaults go in above earlier ones, so expected lists
// run opposite to the addVault() calls: adding A, B, C reads C, B, A.
QStringList column(QDialog *dialog, int column)
{
    QStringList texts;
    for (int row = 0; row < tree(dialog)->topLevelItemCount(); ++row)
        texts << tree(dialog)->topLevelItem(row)->text(column);
    return texts;
}

}

// Each test works in its own temporary folder, with vaults under "vaults" and backups under
// "Backup". Most of them follow one path: make vaults, add them to a dialog, queue the answer to
// the closing message box, then call the dialog's slot and read rows and disk.
class TestBackupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsListNewestAddedFirst();
    void lastBackup_data();
    void lastBackup();
    void ticks();
    void runBacksUpTickedRows();
    void retentionPrunesAfter();
    void vanishedVaultFails();
    void cancelDuringRunOnlyHides();
    void emptyVaultShowsFull();

private:
    // A test that needs a vault without files has to pass an empty map, because leaving the
    // argument out gives it a.txt.
    VYNVault *vault(const QString &name, const QMap<QString, QByteArray> &files = { { "a.txt", "alpha" } });
    BackupDialog *dialog(bool retention = false, int keep = 5);
    // The folder is found by the vault's UUID, not by its name or path, so it can still be worked
    // out after the vault's own folder is gone from disk.
    QString backupsOf(VYNVault *v) const { return Backup::vaultBackupFolder(root(), v->getUuid()); }
    QString root() const { return dir->path() + "/Backup"; }

    // Held by pointer so that init() can make a new folder for each test and cleanup() can remove
    // it at a chosen moment.
    QScopedPointer<QTemporaryDir> dir;
    // Turns null by itself when the dialog is deleted. That lets cleanup() delete what is left
    // without a double delete, and lets tests check that a finished run got rid of the dialog.
    QPointer<BackupDialog> shown;
};

void TestBackupDialog::initTestCase()
{
    // Set once for the whole run, before any test saves a vault.
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
}

void TestBackupDialog::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestBackupDialog::cleanup()
{
    // The order matters: the dialog goes first, then pool work such as pruning is waited for, then
    // the file system root is reset, and only then is the folder holding the files removed. The
    // pointer is null if the dialog has already deleted itself, and deleting null does nothing.
    delete shown.data();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    dir.reset();
}

VYNVault *TestBackupDialog::vault(const QString &name, const QMap<QString, QByteArray> &files)
{
    // The vault's folder ends in its name, which vanishedVaultFails() and emptyVaultShowsFull()
    // rely on when they remove it by path.
    return savedRootVault(dir->path() + "/vaults/" + name, name, files, dir->path());
}

BackupDialog *TestBackupDialog::dialog(bool retention, int keep)
{
    BackupValues values;
    values.backupRoot = root();
    values.retention = retention;
    values.numberOfBackups = keep;
    // The dialog has no parent, so it is freed either by itself after a run or by cleanup(). A
    // second call in one test would make shown forget the first dialog.
    shown = new BackupDialog(nullptr, values);
    return shown;
}

void TestBackupDialog::rowsListNewestAddedFirst()
{
    BackupDialog *d = dialog();
    for (const QString name : { "A", "B", "C" })
        d->addVault(vault(name), true);
    QCOMPARE(column(d, BackupDialog::ColumnName), (QStringList { "C", "B", "A" }));
    QTreeWidgetItem *row = tree(d)->topLevelItem(0);
    QCOMPARE(row->checkState(0), Qt::Checked);
    // Column 0 carries the vault's UUID as hidden data and column 1 its folder, so a row can be
    // matched to its vault without relying on the shown name.
    QCOMPARE(
        row->data(0, Qt::UserRole).toString(), VYNFileSystem::instance()->findVaultByName("C")->getUuid().toString());
    QCOMPARE(row->data(1, Qt::UserRole).toString(), dir->path() + "/vaults/C");
    // The key stays with the vault.
    QVERIFY(!row->data(2, Qt::UserRole).isValid());
    QCOMPARE(d->windowTitle(), QString("VYN Keepwell\u2122 - Backup data"));
}

// Each number is the age of one backup in days, and a negative one lies in the future. The
// expected text depends on the newest backup alone, whatever the order of the list.
void TestBackupDialog::lastBackup_data()
{
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<int> {} << false << "Never";
    // The archive folder is no backup: with nothing beside it, the row still has to say "Never".
    QTest::newRow("archive only") << QList<int> {} << true << "Never";
    // The newest comes last here and first in the "yesterday" row, so taking simply the first or
    // the last entry would fail one of the two.
    QTest::newRow("today") << QList<int> { 5, 0 } << true << "Today";
    QTest::newRow("yesterday") << QList<int> { 1, 4 } << false << "Yesterday";
    QTest::newRow("two days") << QList<int> { 2 } << false << "2 Days ago";
    // A backup dated three days ahead, as after a clock change, is shown as "Today" and not as a
    // negative count.
    QTest::newRow("future") << QList<int> { -3 } << false << "Today";
}

void TestBackupDialog::lastBackup()
{
    QFETCH(QList<int>, daysAgo);
    QFETCH(bool, archive);
    VYNVault *v = vault("A");
    QVERIFY(makeDatedBackups(backupsOf(v), daysAgo));
    if (archive) {
        QVERIFY(QDir().mkpath(backupsOf(v) + "/archive"));
        // Dated tomorrow, the archive is newer than every backup in these rows. If it were
        // counted, the "archive only" row would no longer read "Never".
        QVERIFY(setFolderTime(backupsOf(v) + "/archive", QDateTime::currentDateTime().addDays(1)));
    }
    BackupDialog *d = dialog();
    d->addVault(v, true);
    // value(0) gives an empty string for an empty list, so a missing row shows up as a failed
    // comparison rather than a crash.
    QTEST(column(d, BackupDialog::ColumnLast).value(0), "text");
}

void TestBackupDialog::ticks()
{
    BackupDialog *d = dialog();
    d->addVault(vault("A"), true);
    d->addVault(vault("B"), true);
    // Row 1 is A, because B was added later and sits above it.
    QTreeWidgetItem *row = tree(d)->topLevelItem(1);
    // A double click on any column flips the tick. The row starts ticked, so column 0 unticks it,
    // column 1 ticks it again, and so on; after column 5 it is ticked.
    for (int col = 0; col < 6; ++col) {
        d->on_backupTreeWidget_itemDoubleClicked(row, col);
        QCOMPARE(row->checkState(0), col % 2 ? Qt::Checked : Qt::Unchecked);
    }
    d->on_btnUnselectAll_clicked();
    QVERIFY(!button(d, "btnBackup")->isEnabled());
    row->setCheckState(0, Qt::Checked);
    // Setting the check state from code emits no itemClicked, so the signal a mouse click would
    // cause is sent by hand to make the dialog look at its ticks again.
    emit tree(d)->itemClicked(row, 0);
    QVERIFY(button(d, "btnBackup")->isEnabled());
    d->on_btnSelectAll_clicked();
    QCOMPARE(tree(d)->topLevelItem(0)->checkState(0), Qt::Checked);
}

void TestBackupDialog::runBacksUpTickedRows()
{
    VYNVault *a = vault("A", { { "a.txt", randomBytes(200000, 1) } });
    VYNVault *b = vault("B");
    VYNVault *c = vault("C");
    BackupDialog *d = dialog();
    d->addVault(a, true);
    d->addVault(b, true);
    d->addVault(c, true);
    tree(d)->topLevelItem(1)->setCheckState(0, Qt::Unchecked); // B
    ScriptedDialogs dialogs;
    // Queued before the run, because the message box opens inside on_btnBackup_clicked() and has
    // to be answered there for the call to return.
    dialogs << ScriptedDialogs::button(0);
    d->on_btnBackup_clicked();
    QCOMPARE(dialogs.texts(), QStringList { "Backup completed successfully." });
    // Rows read C, B, A. B was unticked, so its status stays empty and its last backup stays
    // "Never".
    QCOMPARE(column(d, BackupDialog::ColumnStatus), (QStringList { "Done!", "", "Done!" }));
    QCOMPARE(column(d, BackupDialog::ColumnLast), (QStringList { "Just now", "Never", "Just now" }));
    QCOMPARE(tree(d)->topLevelItem(0)->data(4, Qt::DisplayRole).toInt(), 100);
    // The rows that ran share one delegate for their progress bar, while the row left out never
    // gets one.
    QCOMPARE(tree(d)->itemDelegateForRow(0), tree(d)->itemDelegateForRow(2));
    QVERIFY(tree(d)->itemDelegateForRow(0));
    QVERIFY(!tree(d)->itemDelegateForRow(1));
    for (VYNVault *v : { a, c }) {
        const QStringList names = backupNames(backupsOf(v));
        QCOMPARE(names.size(), 1);
        QVERIFY(QFileInfo::exists(backupsOf(v) + "/" + names.first() + "/vaultinfo.dat"));
        QVERIFY(QFileInfo::exists(backupsOf(v) + "/" + names.first() + "/index.dat"));
    }
    // Not even an empty folder may be left for a vault that was not ticked.
    QVERIFY(!QFileInfo::exists(backupsOf(b)));
    // The run closed the dialog, which goes once the event loop gets to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From here on d points to a deleted dialog, so only shown may be asked.
    QVERIFY(shown.isNull());
}

void TestBackupDialog::retentionPrunesAfter()
{
    VYNVault *a = vault("A");
    QVERIFY(makeDatedBackups(backupsOf(a), { 5, 4, 3, 2, 1 }));
    QVERIFY(QDir().mkpath(backupsOf(a) + "/archive"));
    // Names are taken before the run, so that the survivors can be told from those removed.
    const QStringList before = backupNames(backupsOf(a));
    BackupDialog *d = dialog(true, 3);
    d->addVault(a, true);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    d->on_btnBackup_clicked();
    // Pruning goes on in the thread pool after the slot has returned; counting without this wait
    // could still find old backups.
    QThreadPool::globalInstance()->waitForDone();
    const QStringList after = backupNames(backupsOf(a));
    QCOMPARE(after.size(), 3);
    // Five old backups and the new one make six, and keeping 3 removes the oldest three. Those
    // left are the ones 2 and 1 days old, at places 3 and 4 of the earlier list, followed by the
    // new one.
    QCOMPARE(after.mid(0, 2), before.mid(3, 2));
    QVERIFY(QFileInfo::exists(backupsOf(a) + "/archive"));
}

void TestBackupDialog::vanishedVaultFails()
{
    VYNVault *a = vault("A");
    VYNVault *b = vault("B");
    QVERIFY(makeDatedBackups(backupsOf(a), { 3, 2, 1 }));
    // Keeping only 1 makes wrong pruning visible: A has three backups, and a prune after its
    // failed run would cut them down.
    BackupDialog *d = dialog(true, 1);
    d->addVault(a, true);
    d->addVault(b, true);
    // Removed only after addVault(), so the row exists and the loss is met during the run itself.
    QVERIFY(QDir(dir->path() + "/vaults/A").removeRecursively());
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    d->on_btnBackup_clicked();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(dialogs.records.size(), 1);
    // The expected text is built from the same system message for ENOENT, so the test does not
    // depend on the wording of the platform.
    QCOMPARE(
        dialogs.texts(), QStringList { "The backup of A failed: " + QString::fromLocal8Bit(std::strerror(ENOENT)) });
    QCOMPARE(dialogs.records.first().className, QString("VYNMessageBox"));
    QCOMPARE(column(d, BackupDialog::ColumnStatus), (QStringList { "Done!", "Failed" }));
    // A failed backup must not cost the vault its older ones, so all three remain, while B still
    // gets its backup in the same run.
    QCOMPARE(backupNames(backupsOf(a)).size(), 3);
    QCOMPARE(backupNames(backupsOf(b)).size(), 1);
}

void TestBackupDialog::cancelDuringRunOnlyHides()
{
    VYNVault *a = vault("A", { { "a.txt", randomBytes(300000, 2) } });
    BackupDialog *d = dialog();
    d->addVault(a, true);
    d->show();
    // The timer cannot fire until events are processed, which first happens inside the run. That
    // is how the test gets to press Cancel and close the window in the middle of it.
    QTimer::singleShot(0, d, [d] {
        QVERIFY(d->isRunning());
        d->on_btnCancel_clicked();
        d->close();
    });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    d->on_btnBackup_clicked();
    // Both ways out only hid the window: the dialog still exists and the backup went through to
    // its end. It is deleted afterwards like that of any finished run.
    QVERIFY(!shown.isNull());
    QVERIFY(!d->isVisible());
    QCOMPARE(dialogs.texts(), QStringList { "Backup completed successfully." });
    QCOMPARE(backupNames(backupsOf(a)).size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown.isNull());
}

void TestBackupDialog::emptyVaultShowsFull()
{
    VYNVault *a = vault("A", {});
    BackupDialog *d = dialog();
    d->addVault(a, true);
    // A vault folder of 0 bytes cannot be divided by.
    QVERIFY(QDir(dir->path() + "/vaults/A").removeRecursively());
    // The folder is made again empty, so the vault is present, unlike in vanishedVaultFails(), but
    // has a total size of 0.
    QVERIFY(QDir().mkpath(dir->path() + "/vaults/A"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    d->on_btnBackup_clicked();
    // With nothing to copy the bar has to stand at 100, not at 0. The row can still be read
    // because the dialog's deferred deletion has not been processed yet.
    QCOMPARE(tree(d)->topLevelItem(0)->data(4, Qt::DisplayRole).toInt(), 100);
    QCOMPARE(column(d, BackupDialog::ColumnStatus), QStringList { "Done!" });
}

KW_TEST_MAIN(TestBackupDialog)

#include "tst_backupdialog.moc"
