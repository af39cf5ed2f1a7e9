// The restore of an earlier version of a vault file: the revisions listed from both archive
// layouts, the chosen one written back whole or not at all, and a Cancel during the copy.

#include "../sync/synctestutil.h"
#include "../vault/watchedvault.h"
#include "failingfoldersync.h"
#include "filecipher.h"
#include "fileutils.h"
#include "fuseoperations.h"
#include "restoteitemdialog.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vynarchive.h"
#include "vynsettings.h"

#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <QtTest>

#include <sys/stat.h>

namespace {

// A vault with the file "/a.txt", the backup root beside it and the dialog's widgets.
class RestoreBench
{
public:
    // Format 3 and up takes the vault from VaultSetup, anything lower from formatTwoVault(). A
    // missing file or a failed save ends the whole program, because every test reads the file and
    // its storage path straight after building the bench.
    RestoreBench(const QString &folder, int format)
        : scratch(folder)
        , setup(folder + QStringLiteral("/vault"), VYNKey::fromHex(QString(256, QLatin1Char('7'))))
        , backupRoot(folder + QStringLiteral("/backup"))
    {
        VYNVault *vault = format >= 3 ? setup.create() : formatTwoVault(setup);
        vault->saveVaultVersion();
        file = putVaultFile(vault, QStringLiteral("/Docs/a.txt"), "the first content", testTime(), folder);
        if (!file || vault->save() != 0)
            qFatal("no test vault");
        // Both are taken once here and not refreshed, so they name the storage the file had when
        // the bench was built.
        uuid32 = FileUtils::uuidHex(file->getUuid());
        storage = file->getFullPhysicalFileName();
    }

    VYNVault *vault() const { return setup.vault; }
    // Builds "<backup root>/<vault uuid>/archive/<first two characters of the file's uuid>/". A
    // uuid starting with "3f" gives ".../archive/3f/". The trailing slash lets putRevision()
    // append the file name directly.
    QString oldLayout() const
    {
        return backupRoot + QLatin1Char('/') + setup.vault->getUuid().toString() + QStringLiteral("/archive/")
            + uuid32.left(2) + QLatin1Char('/');
    }
    // A revision file: "n<digits>" beside the storage file, or "", ".1", ... in the old layout;
    // the file's time is the test time size seconds on unless one is given.
    QString putRevision(const QString &suffix, int size, bool oldLayoutFolder, const QDateTime &fileTime = QDateTime())
    {
        // The content is a run of 'r' bytes, not an encrypted file, so such a revision serves for
        // listing, size checks and byte comparison but not for reading a file's content back.
        const QString path
            = (oldLayoutFolder ? oldLayout() : QFileInfo(storage).absolutePath() + QLatin1Char('/')) + uuid32 + suffix;
        writeTimedFile(path, QByteArray(size, 'r'), fileTime.isValid() ? fileTime : testTime(size));
        return path;
    }
    // New content written into the storage file itself, as the mount writes it.
    bool rewriteStorage(const QByteArray &plain)
    {
        // Encrypts straight over the storage file with the file's own internal path and the
        // vault's cipher and key, so the vault can still read it. The VYNFile object is passed to
        // neither call.
        const QString source = scratch + QStringLiteral("/new.plain");
        return writeTestFile(source, plain)
            && encryptFile(source, storage, file->getInternalPath(), setup.vault->getCipherId(), setup.key) == 0;
    }

    // The dialog has no parent and frees itself on closing. A test that doesn't close it has to
    // delete it.
    RestoteItemDialog *open()
    {
        dialog = new RestoteItemDialog(nullptr, backupRoot);
        dialog->fillRevisions(setup.vault, file);
        return dialog;
    }
    // The widgets are looked up by object name through the dialog, so these helpers may be called
    // only between open() and the dialog's deletion.
    QTreeWidget *list() const { return dialog->findChild<QTreeWidget *>("treeItemList"); }
    QPushButton *restoreButton() const { return dialog->findChild<QPushButton *>("btnRestore"); }
    QProgressBar *bar() const { return dialog->findChild<QProgressBar *>("progressBar"); }
    // One string per row: the shown name, the base name of the revision file and its stored size.
    // The file's uuid is replaced by "U", so expected texts can be written without knowing it, as
    // in "a.txt (Revision 1) | U.1 702".
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list()->topLevelItem(i);
            // The raw values sit in the user role beside the shown texts: the revision's full path
            // in column 0, its stored size in column 1. The date in column 2 is kept the same way.
            texts << row->text(0) + QStringLiteral("| ")
                    + QFileInfo(row->data(0, Qt::UserRole).toString()).fileName().replace(uuid32, QStringLiteral("U"))
                    + QStringLiteral(" ") + QString::number(row->data(1, Qt::UserRole).toLongLong());
        }
        return texts;
    }

    QString scratch;
    VaultSetup setup;
    QString backupRoot;
    VYNFile *file = nullptr;
    QString uuid32;
    QString storage;
    // Turns null when the dialog is destroyed, which is how the tests notice that a restore or a
    // cancel has finished.
    QPointer<RestoteItemDialog> dialog;
};

// The tick goes into the name as it is. It matches the tests that fix the archive clock at 1 or 2,
// so revisionName(1) is the suffix of the file made by the pass at clock 1.
QString revisionName(int tick)
{
    return VYNArchive::revisionSuffix(tick);
}

// When the revision of that tick was made: its copy time, written into its name.
QDateTime revisionTime(int tick)
{
    // Ticks lie 1000 seconds apart, so tick 3 is 3000 seconds after the test time.
    return testTime(1000 * tick);
}

// Unlike revisionName(), this puts a real time in milliseconds into the suffix, so the date shown
// for the row can be compared with revisionTime().
QString timedRevisionName(int tick)
{
    return VYNArchive::revisionSuffix(revisionTime(tick).toMSecsSinceEpoch());
}

} // namespace

// Drives the restore dialog as a user would: fill the list, pick a row, press Restore or Cancel,
// then compare the storage file, the vault's record and the messages shown. Each test works in a
// folder of its own under tmp, but the lock timeout, the archive clock, the default locale and the
// thread pool belong to the whole process, so whatever a test changes there must be put back
// before the next one runs.
class TestRestoteItemDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void form();
    void rows_data();
    void rows();
    void sizeIsTheFilesOwn_data();
    void sizeIsTheFilesOwn();
    void datesInTheLocalesForm_data();
    void datesInTheLocalesForm();
    void restoreWritesTheRevisionBack();
    void revisionsStayListedAfterAReplacement_data();
    void revisionsStayListedAfterAReplacement();
    void revisionsStayListedAfterAMountWrite();
    void failedRestoreChangesNothing_data();
    void failedRestoreChangesNothing();
    void restoreNotOnDiskIsNotReportedDone();
    void clickResetsTheBar();
    void cancelDuringTheCopyWaitsForIt_data();
    void cancelDuringTheCopyWaitsForIt();

private:
    QTemporaryDir tmp;
};

void TestRestoteItemDialog::initTestCase()
{
    QVERIFY(tmp.isValid());
    VaultServices::setMountType(VaultServices::MountNone);
}

// Qt Test runs this after every test function and every data row, also when the test has failed.
void TestRestoteItemDialog::cleanup()
{
    // The "locked" case lowers the default to 200, which must not carry over to later tests.
    VYNItemTryLocker::setDefaultTimeout(20000);
    // Objects given to deleteLater() wait for an event loop that may not run again between two
    // tests, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pool jobs a test started have to end before the next test begins.
    QThreadPool::globalInstance()->waitForDone();
}

void TestRestoteItemDialog::form()
{
    // The X's are replaced by a unique suffix. The bench is declared after the folder and so is
    // destroyed before the folder is removed.
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    RestoteItemDialog *dialog = bench.open();
    QCOMPARE(dialog->objectName(), QStringLiteral("RestoteItemDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("VYN Keepwell\u2122 - Restore Previous Version"));
    QCOMPARE(dialog->minimumSize(), QSize(470, 240));
    // The tests that wait for bench.dialog to become null depend on this attribute.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->findChild<QLabel *>("lbrestoreItem")->text(), QStringLiteral("Select a file to restore below:"));
    QCOMPARE(bench.restoreButton()->text(), QStringLiteral("Restore "));
    QCOMPARE(dialog->findChild<QPushButton *>("btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(bench.restoreButton()->font().pointSize(), 10);
    QVERIFY(bench.restoreButton()->styleSheet().contains("padding-left:20px"));
    QTreeWidgetItem *header = bench.list()->headerItem();
    QCOMPARE(QStringList({ header->text(0), header->text(1), header->text(2) }),
        QStringList({ "Name", "Size", "Date Modified" }));
    // The form's widths at least; wider where a heading needs it.
    QVERIFY(bench.list()->columnWidth(0) >= 250);
    QVERIFY(bench.list()->columnWidth(1) >= 70);
    QVERIFY(bench.list()->columnWidth(2) >= 100);
    QVERIFY(!bench.list()->rootIsDecorated());
    // No revisions: nothing to pick, only Cancel is of use.
    QCOMPARE(bench.list()->topLevelItemCount(), 0);
    QVERIFY(!bench.restoreButton()->isEnabled());
    delete dialog;
}

// The sizes tell the files apart in the expected texts: a revision beside the storage file has 600
// plus its tick, an archived copy of the old layout 701 plus its place in the list. "U 701" is
// thus the first old copy, and 603 is the revision of tick 3.
void TestRestoteItemDialog::rows_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("beside");
    QTest::addColumn<QStringList>("oldLayout");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("restored"); // the revisions came back from a backup, all at one time

    // The files are written in the order 1, 3, 2, so neither the order of writing nor its reverse
    // gives the expected 3, 2, 1.
    QTest::newRow("three revisions") << 3 << QList<int> { 1, 3, 2 } << QStringList()
                                     << QStringList { "a.txt (Revision 0) | U" + timedRevisionName(3) + " 603",
                                            "a.txt (Revision 1) | U" + timedRevisionName(2) + " 602",
                                            "a.txt (Revision 2) | U" + timedRevisionName(1) + " 601" }
                                     << false;
    // Here the file times follow the order of writing: ticks 1, 3, 2 get 50000, 50001 and 50002
    // seconds. Sorting by file time would list 2, 3, 1; the expected 3, 2, 1 comes from the time
    // in the name alone.
    QTest::newRow("restored from a backup") << 3 << QList<int> { 1, 3, 2 } << QStringList()
                                            << QStringList { "a.txt (Revision 0) | U" + timedRevisionName(3) + " 603",
                                                   "a.txt (Revision 1) | U" + timedRevisionName(2) + " 602",
                                                   "a.txt (Revision 2) | U" + timedRevisionName(1) + " 601" }
                                            << true;
    // The numbering runs on from the revisions into the old layout: after Revisions 0 and 1 the
    // copy without a number becomes 2 + 0 = 2 and ".1" becomes 2 + 1 = 3.
    QTest::newRow("two revisions and the old layout")
        << 3 << QList<int> { 1, 2 } << QStringList { "", ".1" }
        << QStringList { "a.txt (Revision 0) | U" + timedRevisionName(2) + " 602",
               "a.txt (Revision 1) | U" + timedRevisionName(1) + " 601", "a.txt (Revision 2) | U 701",
               "a.txt (Revision 3) | U.1 702" }
        << false;
    QTest::newRow("format 2") << 2 << QList<int>() << QStringList { "", ".1", ".2" }
                              << QStringList { "a.txt (Revision 0) | U 701", "a.txt (Revision 1) | U.1 702",
                                     "a.txt (Revision 2) | U.2 703" }
                              << false;
    // By age, not by name: ".10" after ".2".
    QTest::newRow("older layout past ten copies")
        << 2 << QList<int>() << QStringList { "", ".1", ".2", ".10" }
        << QStringList { "a.txt (Revision 0) | U 701", "a.txt (Revision 1) | U.1 702", "a.txt (Revision 2) | U.2 703",
               "a.txt (Revision 10) | U.10 704" }
        << false;
}

void TestRestoteItemDialog::rows()
{
    QFETCH(int, format);
    QFETCH(QList<int>, beside);
    QFETCH(QStringList, oldLayout);
    QFETCH(QStringList, expected);
    QFETCH(bool, restored);

    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), format);
    // Each row's own time: a revision's is its copy time, whatever its file's time became; an
    // archived copy of the older layout has its file's alone (the newest, without a number, first).
    QHash<QString, QDateTime> ownTimes;
    // Written in any order; each revision's size tells its copy time. A restore wrote them all
    // anew, one after the other.
    const QDateTime restoredAt = testTime(50000);
    for (int i = 0; i < beside.size(); ++i) {
        const int tick = beside.at(i);
        const QDateTime fileTime = restored ? restoredAt.addSecs(i) : revisionTime(tick);
        // The map holds the copy time even where the file itself gets the later restore time, so
        // the date check below fails if the dialog shows the file's time.
        ownTimes[bench.putRevision(timedRevisionName(tick), 600 + tick, false, fileTime)] = revisionTime(tick);
    }
    for (int i = 0; i < oldLayout.size(); ++i) {
        // Old copies get times before the test time, each 100 seconds older than the one before:
        // "" at -100, ".1" at -200 and, in the last data row, ".10" at -400. They therefore sort
        // behind every revision and in the order of the list.
        const QDateTime fileTime = testTime(-100 * (i + 1));
        ownTimes[bench.putRevision(oldLayout.at(i), 701 + i, true, fileTime)] = fileTime;
    }
    // Another file's revision in the same folder is not this file's.
    writeTestFile(QFileInfo(bench.storage).absolutePath() + "/" + QString(32, 'f') + timedRevisionName(5), "other");

    RestoteItemDialog *dialog = bench.open();
    QCOMPARE(bench.rows(), expected);
    // The newest revision is picked from the start, so Restore works without a click in the list.
    QCOMPARE(bench.list()->currentItem(), bench.list()->topLevelItem(0));
    QVERIFY(bench.restoreButton()->isEnabled());
    QTreeWidgetItem *first = bench.list()->topLevelItem(0);
    QCOMPARE(first->textAlignment(1), int(Qt::AlignRight));
    // The file's own size, as the user knows it: the stored file less its header.
    for (int i = 0; i < bench.list()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = bench.list()->topLevelItem(i);
        QCOMPARE(row->text(1), FileUtils::sizeToString(row->data(1, Qt::UserRole).toULongLong() - FileHeaderSize));
    }
    // Every row shows its own time in the locale's short form, the newest first.
    QDateTime later;
    for (int i = 0; i < bench.list()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = bench.list()->topLevelItem(i);
        const QDateTime shown = row->data(2, Qt::UserRole).toDateTime();
        // A path this test didn't write is missing from the map and yields an invalid time, which
        // no valid shown time equals.
        QCOMPARE(shown, ownTimes.value(row->data(0, Qt::UserRole).toString()));
        QCOMPARE(row->text(2), QLocale().toString(shown.toLocalTime(), QLocale::ShortFormat));
        // On the first pass there is no previous row, so the order is checked from the second row
        // on.
        QVERIFY2(!later.isValid() || shown <= later, qPrintable(row->text(0)));
        later = shown;
    }
    delete dialog;
}

void TestRestoteItemDialog::sizeIsTheFilesOwn_data()
{
    // The stored size includes a header of 512 bytes: 1536 + 512 is listed as 1536 / 1024 = 1.50
    // KB. A full megabyte is still given in KB, and a file of no bytes has no decimals.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an empty file") << 512 << "0 KB";
    QTest::newRow("1.5 KB") << 1536 + 512 << "1.50 KB";
    QTest::newRow("1 MB") << 1048576 + 512 << "1024.00 KB";
}

// A revision is listed with the size of the file it holds, not of its stored form with the header.
void TestRestoteItemDialog::sizeIsTheFilesOwn()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    bench.putRevision(timedRevisionName(1), stored, false);
    RestoteItemDialog *dialog = bench.open();
    QCOMPARE(bench.list()->topLevelItemCount(), 1);
    QCOMPARE(bench.list()->topLevelItem(0)->text(1), shown);
    delete dialog;
}

void TestRestoteItemDialog::datesInTheLocalesForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected"); // the time of the test's revision, 2024-05-06 07:08:09 local
    QTest::newRow("English (United States)") << QStringLiteral("en_US") << QStringLiteral("5/6/24 7:08 AM");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("06.05.24 07:08");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("2024/05/06 7:08");
}

void TestRestoteItemDialog::datesInTheLocalesForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // A default-constructed QLocale is a copy of the current default, kept to be set again at the
    // end.
    const QLocale before;
    // Set before the dialog is opened, so that the rows are filled under this locale.
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    // The time shown comes from the suffix, so the test time itself is encoded there; the 600
    // bytes play no part.
    bench.putRevision(VYNArchive::revisionSuffix(testTime().toMSecsSinceEpoch()), 600, false);
    RestoteItemDialog *dialog = bench.open();
    QCOMPARE(bench.list()->topLevelItem(0)->text(2), expected);
    delete dialog;
    QLocale::setDefault(before);
}

void TestRestoteItemDialog::restoreWritesTheRevisionBack()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    // With 3 here, both revisions made below are still present when the list is filled.
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    // Two passes, each after a change: revision 1 holds the first content, revision 0 the second.
    VYNArchive::setClock([] { return qint64(1); });
    // The pass names its copy after the clock: with the clock at 1 the file ends in
    // revisionName(1), with 2 in revisionName(2).
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), 0);
    QVERIFY(bench.rewriteStorage("a second content, longer than the first"));
    // Both writes happen within moments of each other, so the file's time is moved a minute ahead
    // to make the second content plainly newer than what the first pass copied.
    QVERIFY(setFileTime(bench.storage, QDateTime::currentDateTime().addSecs(60)));
    VYNArchive::setClock([] { return qint64(2); });
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), 0);
    // The clock is static and would otherwise stay fixed for the tests that follow.
    VYNArchive::setClock({});
    // This content is archived nowhere, so the restore has something to overwrite that differs
    // from both revisions.
    QVERIFY(bench.rewriteStorage("the third content"));
    const QString revision = bench.storage + revisionName(1);
    const QByteArray revisionBytes = readTestFile(revision);
    // Without this difference the comparison after the restore would prove nothing.
    QVERIFY(readTestFile(bench.storage) != revisionBytes);
    const QDateTime before = bench.file->getModified();
    // The storage file's own mode, and a file of that name plus ".tmp" that is none of the restore's.
    QVERIFY(QFile::setPermissions(
        bench.storage, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(writeTestFile(bench.storage + ".tmp", "someone's"));

    // No answer is scripted, since a successful restore shows no message; the empty record is
    // checked below.
    ScriptedDialogs dialogs;
    RestoteItemDialog *dialog = bench.open();
    dialog->show();
    QCOMPARE(bench.rows().size(), 2);
    QTreeWidgetItem *row = bench.list()->topLevelItem(1);
    QCOMPARE(row->data(0, Qt::UserRole).toString(), revision);
    bench.list()->setCurrentItem(row);
    bench.restoreButton()->click();
    // The dialog may be deleted only after click() has returned, once events are processed, hence
    // the wait.
    QTRY_VERIFY(bench.dialog.isNull());
    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(readTestFile(bench.storage), revisionBytes);
    QCOMPARE(readTestFile(bench.storage + ".tmp"), QByteArray("someone's"));
    // The mask drops the separate owner bits of Qt's permission flags and keeps user, group and
    // others. 0x0640 is read and write for the user and read for the group, the mode set above.
    QCOMPARE(QFileInfo(bench.storage).permissions() & 0x0777, QFileDevice::Permissions(0x0640));
    // Four files: the storage file, the two revisions and the foreign ".tmp". A temporary file
    // left by the restore would make five.
    QCOMPARE(QDir(QFileInfo(bench.storage).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    // The vault counts the content without its header of 512 bytes, while the physical size is
    // that of the whole stored file.
    QCOMPARE(bench.file->getSize(), qint64(revisionBytes.size()) - 512);
    QCOMPARE(bench.file->getPhysicalSize_imp(), qint64(revisionBytes.size()));
    // The restore counts as a change made now; the file doesn't get back the older time of the
    // revision.
    QVERIFY(bench.file->getModified() > before);

    // Saved: the vault read again names the restored size, and the file has its earlier content.
    VYNVault *reopened = saveAndReload(bench.setup);
    QVERIFY(reopened);
    VYNItemTryLocker locker(reopened, false);
    VYNItem *again = VYNSync::findVaultItem(reopened, QStringLiteral("/Docs/a.txt"));
    QVERIFY(again);
    QCOMPARE(again->getSize_imp(), qint64(revisionBytes.size()) - 512);
    locker.unlock();
    // Equal stored bytes don't prove that the file can be read. Here it is read through the
    // reloaded vault and gives the first content.
    QCOMPARE(vaultFileBytes(reopened, QStringLiteral("/Docs/a.txt"), folder.path()), QByteArray("the first content"));
}

void TestRestoteItemDialog::revisionsStayListedAfterAReplacement_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the window stores an edited copy again") << "watcher";
    QTest::newRow("a sync copies the disk file in") << "sync";
}

// The file's content replaced whole by the program: the revisions taken before stay the file's,
// listed beside the new one and restorable.
void TestRestoteItemDialog::revisionsStayListedAfterAReplacement()
{
    QFETCH(QString, how);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    VYNArchive::setClock([] { return qint64(1); });
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), 0);

    const QString source = folder.path() + "/disk/a.txt";
    // Dated 60 seconds after the file's original time, so the disk file is the newer one.
    QVERIFY(writeTimedFile(source, "a second content, longer than the first", testTime(60)));
    if (how == "watcher") {
        // The file object encrypts the disk file into itself; the other branch goes by vault path
        // and holds a lock on the vault until the block ends, before the save.
        bench.file->encrypt(source);
    } else {
        VYNSync sync;
        VYNItemTryLocker locker(bench.vault(), true, -1);
        QCOMPARE(sync.encryptVaultItem(bench.vault(), "/Docs/a.txt", source), 0);
    }
    // The replacement is saved before the second pass archives the vault.
    QCOMPARE(bench.vault()->save(), int(VYNException::NoError));
    VYNArchive::setClock([] { return qint64(2); });
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), 0);
    VYNArchive::setClock({});

    ScriptedDialogs dialogs;
    RestoteItemDialog *dialog = bench.open();
    dialog->show();
    // The encrypted sizes are read from disk instead of being written out. Revision 0 was copied
    // from the present storage file and has its size. Both names start with the uuid taken when
    // the bench was built, so the replacement must have kept it.
    QCOMPARE(bench.rows(),
        (QStringList {
            "a.txt (Revision 0) | U" + revisionName(2) + " " + QString::number(QFileInfo(bench.storage).size()),
            "a.txt (Revision 1) | U" + revisionName(1) + " "
                + QString::number(QFileInfo(bench.storage + revisionName(1)).size()) }));
    bench.list()->setCurrentItem(bench.list()->topLevelItem(1));
    bench.restoreButton()->click();
    QTRY_VERIFY(bench.dialog.isNull());
    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(vaultFileBytes(bench.vault(), "/Docs/a.txt", folder.path()), QByteArray("the first content"));
}

// A file loaded from the vault folder and written through the mount moves to stored data of its
// own: its earlier revisions go with it, listed and restorable.
void TestRestoteItemDialog::revisionsStayListedAfterAMountWrite()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    VYNSettings::instance()->setValue(bench.vault()->getName() + "/NumberOfVersions", 3);
    VYNArchive::setClock([] { return qint64(1); });
    QCOMPARE(VYNArchive::archiveVault(bench.vault(), bench.backupRoot, false), 0);

    // A second program on a drive without locks: the bench's vault holds the write lock.
    VaultSetup again(folder.path() + "/vault", bench.setup.key);
    // A second vault object over the same folder and key; from here on the changes are made
    // through this one, and the bench's objects know nothing of them.
    QVERIFY(again.open(bench.setup.key) && loadBeside(again.vault) == 0);
    {
        // The mount lives in a block of its own, so it is gone before the vault is saved.
        FuseOperations mount(again.vault);
        quint64 handle = 0;
        const QByteArray line = "written through the mount";
        QCOMPARE(mount.open("/Docs/a.txt", O_RDWR, handle), 0);
        // Emptied first, so that the file holds just the new line and no tail of the longer old
        // content.
        QCOMPARE(mount.ftruncate("/Docs/a.txt", 0, handle), 0);
        QCOMPARE(mount.write("/Docs/a.txt", line.constData(), size_t(line.size()), 0, handle), int(line.size()));
        QCOMPARE(mount.release("/Docs/a.txt", handle), 0);
    }
    QCOMPARE(again.vault->save(), int(VYNException::NoError));
    VYNArchive::setClock([] { return qint64(2); });
    QCOMPARE(VYNArchive::archiveVault(again.vault, bench.backupRoot, false), 0);
    VYNArchive::setClock({});

    ScriptedDialogs dialogs;
    // bench.open() would list the file of the bench's own vault, which hasn't seen the write, so
    // the dialog is filled from the second vault by hand.
    QPointer<RestoteItemDialog> dialog = new RestoteItemDialog(nullptr, bench.backupRoot);
    dialog->fillRevisions(again.vault, again.vault->findItem("/Docs/a.txt"));
    dialog->show();
    auto *list = dialog->findChild<QTreeWidget *>("treeItemList");
    // One revision was made before the file moved to other stored data and one after it; both have
    // to be found.
    QCOMPARE(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(1));
    dialog->findChild<QPushButton *>("btnRestore")->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(vaultFileBytes(again.vault, "/Docs/a.txt", folder.path()), QByteArray("the first content"));
}

// Each fault must end in one message with its own reason. The "locked" row gives just the
// beginning, because the rest of that text isn't fixed here.
void TestRestoteItemDialog::failedRestoreChangesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    const QString prefix = "The earlier version a.txt (Revision 0) could not be restored: ";
    QTest::newRow("revision deleted after the list was filled")
        << "deleted" << prefix + "the revision is no longer there.";
    QTest::newRow("revision cut short after the list was filled")
        << "short" << prefix + "the revision is shorter than when it was listed.";
    QTest::newRow("revision cut short during the copy")
        << "cut" << prefix + "the revision is shorter than when it was listed.";
    QTest::newRow("revision without a whole header")
        << "tiny" << prefix + "the revision is shorter than a file header.";
    QTest::newRow("the file stays locked") << "locked" << prefix;
    QTest::newRow("a link to a private file planted as the revision")
        << "link" << prefix + "the revision is a link, not a file.";
    QTest::newRow("revision swapped for a link after the list was filled")
        << "swapped" << prefix + "the revision is a link, not a file.";
    QTest::newRow("a pipe in the revision's place") << "pipe" << prefix + "the revision is not a regular file.";
}

void TestRestoteItemDialog::failedRestoreChangesNothing()
{
    QFETCH(QString, fault);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    // 200000 bytes leave room for the "short" and "cut" cases to shorten the file to 600 and
    // 70000. The 100 bytes of "tiny" are less than the 512 of a header.
    const QString revision = bench.putRevision(revisionName(1), fault == "tiny" ? 100 : 200000, false);
    // Another account's private file, of the size the revision had.
    const QString secret = folder.path() + "/secret";
    QVERIFY(writeTestFile(secret, QByteArray(200000, 's')));
    QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Used before the list is filled for "link" and afterwards for "swapped". The second case
    // shows that a check made while listing isn't enough: the path has to be looked at again when
    // the copy starts.
    const auto plantLink = [&] { return QFile::remove(revision) && QFile::link(secret, revision); };
    if (fault == "link")
        QVERIFY(plantLink());
    const QByteArray stored = readTestFile(bench.storage);
    const qint64 size = bench.file->getSize();
    const QDateTime modified = bench.file->getModified();

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    RestoteItemDialog *dialog = bench.open();
    dialog->show();
    // Even the link and the file that is too short are listed; they are refused when Restore is
    // pressed.
    QCOMPARE(bench.rows().size(), 1);
    if (fault == "deleted")
        QVERIFY(QFile::remove(revision));
    if (fault == "short")
        QVERIFY(QFile::resize(revision, 600));
    if (fault == "swapped")
        QVERIFY(plantLink());
    // Opening a pipe for reading normally blocks until somebody writes to it, so a restore that
    // opened it like a file would hang here.
    if (fault == "pipe")
        QVERIFY(QFile::remove(revision) && ::mkfifo(QFile::encodeName(revision).constData(), 0600) == 0);
    // The timer can't fire before events are processed, which first happens inside the click
    // below, while the copy is running.
    if (fault == "cut") // once the first block is in
        QTimer::singleShot(0, [&] { QFile::resize(revision, 70000); });
    QThread *holder = nullptr;
    QSemaphore held;
    QSemaphore release;
    if (fault == "locked") {
        // Shortens the wait for the lock, which the restore cannot get in this case; cleanup()
        // sets the usual value again.
        VYNItemTryLocker::setDefaultTimeout(200);
        // Another thread holds the file's lock. "held" reports that the lock is taken, so the
        // click can't come too early, and "release" keeps it taken until the click has returned.
        holder = startThread([&] {
            VYNItemTryLocker locker(bench.file, false);
            held.release();
            release.acquire();
        });
        QVERIFY(held.tryAcquire(1, 5000));
    }
    bench.restoreButton()->click();
    // Released after the click, so the lock is held for the whole attempt. In the other cases
    // nobody waits for the semaphore. It has to come before the wait for the thread, which would
    // otherwise run into its timeout.
    release.release();
    if (holder) {
        QVERIFY(holder->wait(5000));
        delete holder;
    }
    QTRY_VERIFY(bench.dialog.isNull());
    QFETCH(QString, told);
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(dialogs.texts().first().startsWith(told), qPrintable(dialogs.texts().first()));
    if (fault != "locked")
        QCOMPARE(dialogs.texts().first(), told);
    QCOMPARE(readTestFile(bench.storage), stored);
    // The file behind the link must be untouched too: a restore that wrote through the link would
    // change it.
    QCOMPARE(readTestFile(secret), QByteArray(200000, 's'));
    // Nothing left beside the storage file but the revision.
    QCOMPARE(QDir(QFileInfo(bench.storage).absolutePath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
        fault == "deleted" ? 1 : 2);
    QCOMPARE(bench.file->getSize(), size);
    QCOMPARE(bench.file->getModified(), modified);
    // A failed restore must not leave the vault marked as changed, or a later save would write it
    // for nothing.
    QVERIFY(!bench.vault()->isSaveNeeded());
}

// The revision's bytes are in place, but its folder's sync failed: a crash could still undo it,
// and the user is told so instead of seeing the dialog close as if all were well.
void TestRestoteItemDialog::restoreNotOnDiskIsNotReportedDone()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    // 2000 bytes are more than a header, so the revision passes the length check and the copy
    // reaches the sync of the folder.
    const QString revision = bench.putRevision(revisionName(1), 2000, false);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    RestoteItemDialog *dialog = bench.open();
    dialog->show();
    {
        // The fault covers the storage file's folder and stays in force until the dialog is gone,
        // so it can't end before the restore does.
        const FailingFolderSync failing(QFile::encodeName(QFileInfo(bench.storage).absolutePath()).constData());
        bench.restoreButton()->click();
        QTRY_VERIFY(bench.dialog.isNull());
    }
    QCOMPARE(dialogs.texts(),
        QStringList { "The earlier version a.txt (Revision 0) is written back, but it is not yet safely on disk: its "
                      "folder could not be synced, so a crash could still undo it." });
    // In spite of the message the new bytes are in place; the restore isn't rolled back.
    QCOMPARE(readTestFile(bench.storage), readTestFile(revision));
}

void TestRestoteItemDialog::clickResetsTheBar()
{
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    bench.putRevision(revisionName(1), 700, false);
    bench.putRevision(revisionName(2), 800, false);
    RestoteItemDialog *dialog = bench.open();
    // A half-filled bar and a disabled button stand for what an earlier restore would leave
    // behind.
    bench.bar()->setValue(40);
    bench.restoreButton()->setEnabled(false);
    // The signal is emitted directly, so no window has to be shown and no mouse position worked
    // out.
    emit bench.list()->itemClicked(bench.list()->topLevelItem(1), 0);
    QCOMPARE(bench.bar()->value(), 0);
    QVERIFY(bench.restoreButton()->isEnabled());
    delete dialog;
}

// Three ways to end the dialog that must all behave alike while a copy is running.
void TestRestoteItemDialog::cancelDuringTheCopyWaitsForIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("window closed") << "close";
    QTest::newRow("rejected, as the lock does") << "reject";
}

void TestRestoteItemDialog::cancelDuringTheCopyWaitsForIt()
{
    QFETCH(QString, how);
    QTemporaryDir folder(tmp.path() + "/case-XXXXXX");
    RestoreBench bench(folder.path(), 3);
    // 1310720 bytes, enough for the copy to be still running when the timer fires.
    bench.putRevision(revisionName(1), 20 * 65536, false);
    const QByteArray stored = readTestFile(bench.storage);
    ScriptedDialogs dialogs;
    RestoteItemDialog *dialog = bench.open();
    dialog->show();
    int asked = 0;
    // Asked from inside the copy's event processing; the dialog must outlive its slot.
    QTimer::singleShot(0, dialog, [&] {
        ++asked;
        if (how == "cancel")
            bench.dialog->findChild<QPushButton *>("btnCancel")->click();
        else if (how == "close")
            bench.dialog->close();
        else
            bench.dialog->reject();
        // A failed check here is recorded but leaves just the lambda; the test function goes on.
        QVERIFY(!bench.dialog.isNull());
    });
    bench.restoreButton()->click();
    // Checked straight after the click, with no event loop in between, so the timer must have
    // fired inside the click and hence during the copy.
    QCOMPARE(asked, 1);
    QTRY_VERIFY(bench.dialog.isNull());
    // A cancel is the user's own choice and is not reported as a failed restore.
    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(readTestFile(bench.storage), stored);
    QVERIFY(!QFile::exists(bench.storage + ".tmp"));
}

// The test class is declared in this source file, not in a header, so its moc output has to be
// included at the end.
KW_TEST_MAIN(TestRestoteItemDialog)
#include "tst_restoteitemdialog.moc"
