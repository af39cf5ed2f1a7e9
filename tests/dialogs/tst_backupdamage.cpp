// Backups and restores when something is wrong: a damaged backup is refused with its reason and
// the vault in use stays byte for byte as it was; a backup that stops leaves nothing that looks
// whole; links are never followed; what is written is the user's alone; a vault folder that is a
// mount point is restored in place.

#include "backup.h"
#include "backupdialog.h"
#include "backuptestutil.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "restorewizard.h"
#include "restorewizardtestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "tmpfs.h"
#include "unprivileged.h"
#include "vaultservices.h"
#include "vynarchive.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList allEntries(const QString &folder)
{
    // Hidden and System bring in dot names and broken links, which a plain listing would pass
    // over. A folder that does not exist gives an empty list, the same as an empty one.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Maps a name in the vault to the hex id its stored file is named by. The result is empty when the
// name is not found or is not a file.
QString storageOf(VYNVault *vault, const QString &name)
{
    auto *file = qobject_cast<VYNFile *>(vault->findChild(name));
    return file ? FileUtils::uuidHex(file->getUuid()) : QString();
}

// The stored file of that id below a folder laid out as a vault folder.
QString storedIn(const QString &folder, const QString &uuid32)
{
    // The first two digits of the id name the subfolder: an id starting 00112233 is found at
    // folder/00/00112233 and so on.
    return folder + QLatin1Char('/') + uuid32.left(2) + QLatin1Char('/') + uuid32;
}

// At the root of a mounted file system, ".." leads to the parent on another device, so differing
// device numbers reveal the mount. If either stat fails the answer is false.
bool isMountPoint(const QString &path)
{
    struct stat here, above;
    return ::stat(QFile::encodeName(path).constData(), &here) == 0
        && ::stat(QFile::encodeName(path + "/..").constData(), &above) == 0 && here.st_dev != above.st_dev;
}

// Whether the account "nobody" can read the file or list the folder.
bool readableByNobody(const QString &path, QString *output)
{
    // setpriv changes to user and group 65534 and drops the other groups, which takes root. The
    // path is handed to the shell as $1, with "sh" as $0, so spaces or quotes in it are never
    // parsed as script.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"),
        { "--reuid=65534", "--regid=65534", "--clear-groups", "--", "/bin/sh", "-c",
            "if [ -d \"$1\" ]; then ls -- \"$1\"; else cat -- \"$1\" >/dev/null; fi", "sh", path });
    process.waitForFinished(20000);
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Permission bits only, without the file type, and -1 if the path is missing. lstat reports on a
// link itself rather than on its target.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

}

// Tests share one pattern: make a saved vault under dir, back it up into root(), damage something
// or get in the way, then drive the real wizard or dialog and look at the disk. The helpers build
// their paths from dir, so they work only between init and cleanup.
class TestBackupDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedRestoreKeepsVault_data();
    void refusedRestoreKeepsVault();
    void failedBackupLeavesNone_data();
    void failedBackupLeavesNone();
    void killedBackupIsNeverOffered();
    void privateToTheUser_data();
    void privateToTheUser();
    void linksInVaultNotFollowed();
    void restoreIntoMountPoint_data();
    void restoreIntoMountPoint();

private:
    VYNVault *vault(const QString &folder, const QString &name, const QMap<QString, QByteArray> &files)
    {
        return savedRootVault(folder, name, files, dir->path());
    }
    QString backUp(VYNVault *vault);
    RestoreWizard *wizard();
    void choose(RestoreWizard *w, const QString &text);
    QString root() const { return dir->path() + "/Backup"; }

    QScopedPointer<QTemporaryDir> dir;
    // QPointer turns null if the window is deleted elsewhere, so the delete in cleanup cannot free
    // it twice.
    QPointer<RestoreWizard> shown;
    QPointer<BackupDialog> shownDialog;
};

void TestBackupDamage::initTestCase()
{
    VaultServices::setMountType(0);
    setLogLevel(Debug);
}

void TestBackupDamage::init()
{
    // The master key is set before a test makes its vault, and each data row gets a new folder, so
    // nothing carries over from the row before.
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestBackupDamage::cleanup()
{
    // The order matters: windows go first, then running pool jobs are waited for, then the file
    // system root is reset, and only then is the folder they all used removed.
    delete shown.data();
    delete shownDialog.data();
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
    dir.reset();
}

// Gives the folder of the finished backup, or an empty string for any result other than Copied, so
// callers test for empty before using the path.
QString TestBackupDamage::backUp(VYNVault *vault)
{
    Backup backup;
    QString folder;
    return backup.backupVault(vault, root(), false, 5, &folder) == Backup::Copied ? folder : QString();
}

// The wizard has no parent; shown keeps it for cleanup to delete. The vault list is filled here by
// hand, and only afterwards can choose find a vault by its text.
RestoreWizard *TestBackupDamage::wizard()
{
    BackupValues values;
    values.backupRoot = root();
    shown = new RestoreWizard(nullptr, values);
    shown->fillVaultList();
    return shown;
}

void TestBackupDamage::choose(RestoreWizard *w, const QString &text)
{
    chooseVault(w, text);
}

void TestBackupDamage::refusedRestoreKeepsVault_data()
{
    // damage picks the branch that spoils the backup. told must equal the whole message in the
    // atKeyCheck rows, but only has to occur in it in the others, which lets the "room" row leave
    // out the amounts.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("atKeyCheck"); // refused when the backup is chosen, else at Restore
    QTest::addColumn<QString>("told");
    QTest::newRow("stored file cut short")
        << "cut" << false << "The stored data of /big.bin is shorter than its record.";
    QTest::newRow("stored file missing") << "missing" << false << "The stored data of /big.bin is missing.";
    QTest::newRow("stored file without a whole header")
        << "headerless" << false << "The stored data of /big.bin is too short to hold its header.";
    QTest::newRow("header cut short") << "header cut" << true << "This backup is damaged and cannot be restored.";
    QTest::newRow("header version out of range")
        << "header version" << true << "This backup is damaged and cannot be restored.";
    QTest::newRow("header name length past the end")
        << "header name" << true << "This backup is damaged and cannot be restored.";
    QTest::newRow("a link in the backup")
        << "link" << false << "The backup holds a link, /linked, which a restore never follows.";
    QTest::newRow("more than the drive holds") << "room" << false << "are free on the vault's drive.";
}

void TestBackupDamage::refusedRestoreKeepsVault()
{
    QFETCH(QString, damage);
    QFETCH(bool, atKeyCheck);
    QFETCH(QString, told);
    // The vault's drive is small where the free space is the point.
    QScopedPointer<Tmpfs> small;
    QString vaults = dir->path() + "/vaults";
    if (damage == "room") {
        // Only the vaults go on the 4 MiB drive. The backup root stays outside it, so making the
        // backup does not use up the room the restore will need.
        small.reset(new Tmpfs(dir->path() + "/small", "size=4m"));
        KW_NEED_TMPFS(*small);
        vaults = dir->path() + "/small/vaults";
    }
    VYNVault *a = vault(vaults + "/A", "A", { { "a.txt", "in use" }, { "big.bin", randomBytes(300000, 3) } });
    QVERIFY(a);
    // The backup is made whole and damaged afterwards, so the fault is in the copy and never in
    // the vault in use.
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());
    const QString stored = storedIn(backup, storageOf(a, "big.bin"));
    const QString header = backup + "/vaultinfo.dat";
    if (damage == "cut") {
        // 1512 bytes keep the stored file's header and 1000 bytes of data, far fewer than the
        // 300000 recorded.
        QVERIFY(QFile::resize(stored, 512 + 1000));
    } else if (damage == "missing") {
        QVERIFY(QFile::remove(stored));
    } else if (damage == "headerless") {
        // 100 bytes end inside the header. "headerless" also starts with "header", so it has to be
        // matched before the startsWith branch below.
        QVERIFY(QFile::resize(stored, 100));
    } else if (damage == "header cut") {
        QVERIFY(QFile::resize(header, 40));
    } else if (damage.startsWith("header")) {
        QByteArray bytes = readTestFile(header);
        // The version is the big-endian word at offset 0, and 7 is out of range. The name length
        // is at offset 160, where 0x7ffffff0 claims almost 2 GiB, far past the end of the file, so
        // a reader has to check it against what is there before using it.
        qToBigEndian(damage == "header version" ? quint32(7) : quint32(0x7ffffff0),
            bytes.data() + (damage == "header version" ? 0 : 160));
        QVERIFY(writeTestFile(header, bytes));
    } else if (damage == "link") {
        // Nothing exists at the target. The link is refused for being a link, not for what it
        // leads to.
        QVERIFY(QFile::link(dir->path() + "/elsewhere", backup + "/linked"));
    } else if (damage == "room") {
        // The vault's own 300000 bytes would fit the drive; 5 MiB of padding makes the backup
        // larger than all of its 4 MiB.
        QVERIFY(writeTestFile(backup + "/pad", randomBytes(5 * 1024 * 1024, 4)));
    }
    const QString folder = a->getVaultDir();
    const QMap<QString, QByteArray> before = digests(folder);

    RestoreWizard *w = wizard();
    choose(w, "A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageBackups));
    clickRow(w, 0);
    ScriptedDialogs dialogs;
    // One message is expected but two answers are queued, so an unexpected second box would be
    // answered and then show up in the records. They are set up before the click because the boxes
    // open while it runs.
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    click(w, "btnRestoreSelectedItem");
    if (atKeyCheck) {
        // Damage is no wrong password: no password page, the list again.
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageBackups));
        QCOMPARE(dialogs.texts(), QStringList { told });
    } else {
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
        // Damage to stored files is not looked for when the backup is chosen: the wizard goes on
        // to the confirm page without a word, and the refusal comes only at Restore.
        QVERIFY(dialogs.records.isEmpty());
        click(w, "btnRestore");
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY2(dialogs.records.first().text.contains(told), qPrintable(dialogs.records.first().text));
        QCOMPARE(dialogs.records.first().className, QString("VYNMessageBox"));
    }
    // Let background jobs and pending deletions finish first, or a late change to the vault would
    // be missed by the comparisons below.
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
    // The same pointer, not just the same name: the vault was not swapped for a newly loaded one.
    QCOMPARE(VYNFileSystem::instance()->findVaultByName("A"), a);
    QVERIFY(a->isLoaded());
    QCOMPARE(VYNFileSystem::instance()->vaultList.size(), 1);
    QCOMPARE(digests(folder), before);
    // Nothing of the copy is left beside the vault.
    QCOMPARE(allEntries(vaults), QStringList { "A" });
}

void TestBackupDamage::failedBackupLeavesNone_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("told");
    // A file the copy could not take is named as the user knows it.
    QTest::newRow("disk full") << "full"
                               << "/big.bin could not be copied: " + QString::fromLocal8Bit(std::strerror(ENOSPC))
            + ".";
    // Nothing can be created on this drive, so the backup fails before it reaches a file and the
    // message holds the system's reason alone. The same goes for the unwritable root below.
    QTest::newRow("read-only drive") << "read-only" << QString::fromLocal8Bit(std::strerror(EROFS));
    QTest::newRow("file size limit") << "limit"
                                     << "/big.bin could not be copied: " + QString::fromLocal8Bit(std::strerror(EFBIG))
            + ".";
    QTest::newRow("root not writable by the user") << "unwritable" << QString::fromLocal8Bit(std::strerror(EACCES));
}

void TestBackupDamage::failedBackupLeavesNone()
{
    QFETCH(QString, cause);
    QFETCH(QString, told);
    // Root is not held back by permission bits, so the case means something only under another
    // user.
    if (cause == "unwritable")
        KW_CASE_AS_UNPRIVILEGED_USER();
    // 1500000 bytes are more than both the 512 KiB drive (524288) and the 200000 byte limit, so
    // either one stops the copy partway through this file.
    VYNVault *a = vault(dir->path() + "/vaults/A", "A", { { "big.bin", randomBytes(1500000, 5) } });
    QVERIFY(a);
    QScopedPointer<Tmpfs> drive;
    if (cause == "full" || cause == "read-only") {
        // Mounted over the backup root only; the vault lies outside it and stays readable and
        // writable.
        drive.reset(new Tmpfs(root(), cause == "full" ? "size=512k" : "ro,size=1m"));
        KW_NEED_TMPFS(*drive);
    } else if (cause == "unwritable") {
        QVERIFY(QDir().mkpath(root()));
        // Read and execute without write: the root can be listed and entered, but no folder can be
        // made in it.
        QVERIFY(QFile::setPermissions(root(), QFile::ReadOwner | QFile::ExeOwner));
    }
    BackupValues values;
    values.backupRoot = root();
    shownDialog = new BackupDialog(nullptr, values);
    shownDialog->addVault(a, true);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    {
        // The limit object exists only around the click, and for the other causes the pointer is
        // null.
        QScopedPointer<FileSizeLimit> limit(cause == "limit" ? new FileSizeLimit(200000) : nullptr);
        shownDialog->on_btnBackup_clicked();
    }
    // Comparing the whole list also proves that the user was told once, not once per file or step.
    QCOMPARE(dialogs.texts(), QStringList { QString("The backup of A failed: %1").arg(told) });
    auto *tree = shownDialog->findChild<QTreeWidget *>("backupTreeWidget");
    QCOMPARE(tree->topLevelItem(0)->text(BackupDialog::ColumnStatus), QString("Failed"));
    QCOMPARE(tree->topLevelItem(0)->text(BackupDialog::ColumnLast), QString("Never"));
    // Nothing is left that a restore could offer or a retention could count, hidden or not.
    const QString folder = Backup::vaultBackupFolder(root(), a->getUuid());
    // The list is empty as well when the folder was never made, as on the read-only drive, so one
    // check serves all the causes.
    QCOMPARE(allEntries(folder), QStringList());
    QCOMPARE(BackupDialog::getLast(folder), -1);
    RestoreWizard *w = wizard();
    choose(w, "A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageNoBackup));
}

void TestBackupDamage::killedBackupIsNeverOffered()
{
    VYNVault *a = vault(dir->path() + "/vaults/A", "A", { { "a.txt", "in use" } });
    QVERIFY(a);
    // What a run killed halfway leaves: a copy in its hidden folder, header and all.
    const QString folder = Backup::vaultBackupFolder(root(), a->getUuid());
    const QString left = folder + "/.2020-01-01_00-00-00.partial";
    Backup backup;
    // Copying straight into the hidden folder gives a complete copy with a valid header. Only its
    // name marks it as unfinished, so the checks below show that the name alone keeps it from
    // being offered.
    QCOMPARE(backup.folderToFolder(a->getVaultDir(), left, "A", 0, a->getKey()), int(Backup::Copied));
    QCOMPARE(BackupDialog::getLast(folder), -1);
    RestoreWizard *w = wizard();
    choose(w, "A");
    QCOMPARE(w->currentPage(), int(RestoreWizard::PageNoBackup));
    // Thinning out old backups must neither count the partial folder nor delete it. The pool is
    // waited for before looking, so a removal still running could not go unnoticed.
    Backup::removeBackup(folder, 1);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFileInfo::exists(left));
    // The next backup of the vault clears it away.
    QVERIFY(!backUp(a).isEmpty());
    // One entry without a leading dot means that the partial copy is gone and the new backup has
    // its final name.
    QCOMPARE(allEntries(folder).size(), 1);
    QVERIFY(!allEntries(folder).first().startsWith("."));
}

void TestBackupDamage::privateToTheUser_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("backup root") << "root";
    QTest::newRow("the vault's backup folder") << "vault backups";
    QTest::newRow("a backup") << "backup";
    QTest::newRow("a backup's header") << "header";
    QTest::newRow("a backup's stored file") << "stored";
    QTest::newRow("an older backup made wide") << "older";
    QTest::newRow("the restored vault folder") << "restored";
    QTest::newRow("a revision") << "revision";
}

// Each row is checked by trying to read the path as a second account and, except for the revision,
// by its exact mode. All rows share the same setup; what only selects the path to look at.
void TestBackupDamage::privateToTheUser()
{
    QFETCH(QString, what);
    if (::geteuid() != 0)
        QSKIP("needs root to look through a second account (setpriv)");
    if (QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("setpriv (util-linux) is missing: no second account to look through");
    // With mask 022 new files would come out as 0644 and folders as 0755, so narrower modes must
    // come from the program and not from a strict mask in the environment. The struct puts the old
    // mask back on every way out, including the early return of a failed QVERIFY.
    const mode_t oldMask = ::umask(022);
    struct RestoreMask
    {
        mode_t mask;
        ~RestoreMask() { ::umask(mask); }
    } restoreMask { oldMask };
    // Only the modes the program gives keep the second account out: the way there is open.
    QVERIFY(::chmod(QFile::encodeName(dir->path()).constData(), 0755) == 0);
    QVERIFY(QDir().mkpath(dir->path() + "/vaults"));
    VYNVault *a = vault(dir->path() + "/vaults/A", "A", { { "a.txt", "private words" } });
    QVERIFY(a);
    QVERIFY(::chmod(QFile::encodeName(a->getVaultDir()).constData(), 0700) == 0);
    const QString backups = Backup::vaultBackupFolder(root(), a->getUuid());
    const QString older = backups + "/2020-01-01_00-00-00";
    // An older backup with open modes, below a root and folder widened to 0755. The backUp call
    // that follows has to narrow all of it, down to index.dat.
    QVERIFY(QDir().mkpath(older));
    QVERIFY(writeTestFile(older + "/index.dat", "an older backup"));
    QVERIFY(::chmod(QFile::encodeName(root()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(backups).constData(), 0755) == 0);
    // Confirms that the file starts out readable by others; otherwise the 0600 expected after the
    // backup would prove nothing.
    QCOMPARE(modeOf(older + "/index.dat"), 0644);
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());

    QString path;
    int mode = 0;
    if (what == "root") {
        path = root();
        mode = 0700;
    } else if (what == "vault backups") {
        path = backups;
        mode = 0700;
    } else if (what == "backup") {
        path = backup;
        mode = 0700;
    } else if (what == "header") {
        path = backup + "/vaultinfo.dat";
        mode = 0600;
    } else if (what == "stored") {
        path = storedIn(backup, storageOf(a, "a.txt"));
        mode = 0600;
    } else if (what == "older") {
        path = older + "/index.dat";
        mode = 0600;
    } else if (what == "restored") {
        RestoreWizard *w = wizard();
        choose(w, "A");
        takeFirstBackup(w);
        click(w, "btnRestore");
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageDone));
        // The old vault's disposal may still be running, so the restored folder is looked at only
        // once that has settled.
        QThreadPool::globalInstance()->waitForDone();
        deleteDisposedItems();
        path = w->restoredFolder();
        mode = 0700;
    } else {
        // Versions are turned on for vault A before archiving, so that a revision is kept. It lies
        // beside the stored file, named by the same id with "n" and a suffix.
        VYNSettings::instance()->setValue("A/NumberOfVersions", 2);
        QCOMPARE(VYNArchive::archiveVault(a, root(), false), 0);
        const QString uuid32 = storageOf(a, "a.txt");
        const QStringList revisions
            = QDir(a->getVaultDir() + "/" + uuid32.left(2)).entryList({ uuid32 + "n*" }, QDir::Files);
        QCOMPARE(revisions.size(), 1);
        path = a->getVaultDir() + "/" + uuid32.left(2) + "/" + revisions.first();
        // -1 skips the exact mode check; for a revision it only counts that the other account
        // cannot read it.
        mode = -1;
    }
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // Compared as octal text, so a failure reads 755 against 700 and not 493 against 448.
    if (mode >= 0)
        QCOMPARE(QString::number(modeOf(path), 8), QString::number(mode, 8));
    QString output;
    QVERIFY2(!readableByNobody(path, &output), qPrintable(path + ": " + output));
    // The check itself can see: the same account reads what is open to it.
    QVERIFY(writeTestFile(dir->path() + "/open.txt", "open"));
    QVERIFY2(readableByNobody(dir->path() + "/open.txt", &output), qPrintable(output));
}

// Links planted in the vault folder (at a stored file's name, a storage folder's, a file of the
// vault's own) are not of the program's kind: the backup fails, says why, and never reads what
// they lead to, into a finished backup or one cut short.
void TestBackupDamage::linksInVaultNotFollowed()
{
    VYNVault *a = vault(dir->path() + "/vaults/A", "A", { { "a.txt", "in use" } });
    QVERIFY(a);
    const QString folder = a->getVaultDir();
    QVERIFY(writeTestFile(dir->path() + "/secret.txt", "SECRET of another"));
    QVERIFY(writeTestFile(dir->path() + "/outside/zz", "SECRET below a linked folder"));
    // An id no file of the vault has. Its digits put the link in subfolder 00, exactly where a
    // stored file of that id would be.
    const QString fake = "00112233445566778899aabbccddeeff";
    QVERIFY(QDir().mkpath(folder + "/00"));
    QVERIFY(QFile::link(dir->path() + "/secret.txt", folder + "/00/" + fake));
    QVERIFY(QFile::link(dir->path() + "/outside", folder + "/cd"));
    QVERIFY(QFile::link(dir->path() + "/secret.txt", folder + "/synclist.dat"));
    Backup backup;
    QString made;
    QCOMPARE(backup.backupVault(a, root(), false, 5, &made), int(Backup::FilesFailed));
    QVERIFY2(backup.errorText().contains("a link"), qPrintable(backup.errorText()));
    // The user never saw this id, so the message must describe the link without it.
    QVERIFY2(!backup.errorText().contains(fake), qPrintable(backup.errorText()));
    // Holds whether made stayed empty or names a folder that was removed again.
    QVERIFY(!QFileInfo::exists(made));
    QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Reading follows links, so a link to the secret file that was copied as a link would be
    // caught here just like a copy of its content.
    while (it.hasNext())
        QVERIFY(!readTestFile(it.next()).contains("SECRET"));
    QCOMPARE(readTestFile(dir->path() + "/secret.txt"), QByteArray("SECRET of another"));
}

void TestBackupDamage::restoreIntoMountPoint_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a whole backup") << false;
    QTest::newRow("a backup with a file cut short") << true;
}

// The vault folder is the mount itself, and a mount point cannot be renamed or removed while
// mounted. The restore therefore has to exchange what is inside it, and on a refusal leave those
// contents as they were.
void TestBackupDamage::restoreIntoMountPoint()
{
    QFETCH(bool, damaged);
    const QString folder = dir->path() + "/vaults/A";
    Tmpfs drive(folder, "size=8m,mode=0700");
    KW_NEED_TMPFS(drive);
    VYNVault *a = vault(folder, "A", { { "a.txt", "backed up" } });
    QVERIFY(a);
    const QString backup = backUp(a);
    QVERIFY(!backup.isEmpty());
    // The header and two bytes of data remain, so the backup passes when chosen and fails only at
    // Restore.
    if (damaged)
        QVERIFY(QFile::resize(storedIn(backup, storageOf(a, "a.txt")), 512 + 2));
    writeTestFile(dir->path() + "/late.txt", "late");
    // A file added after the backup makes vault and backup differ: a successful restore must drop
    // late.txt, a refused one must keep it. It is encrypted and the vault marked as changed before
    // save, so the digests taken next include it.
    a->addFile(dir->path() + "/late.txt")->encrypt(dir->path() + "/late.txt");
    a->setSaveNeeded();
    QCOMPARE(a->save(), 0);
    const QMap<QString, QByteArray> before = digests(folder);

    RestoreWizard *w = wizard();
    choose(w, "A");
    takeFirstBackup(w);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    click(w, "btnRestore");
    QThreadPool::globalInstance()->waitForDone();
    deleteDisposedItems();
    QVERIFY(isMountPoint(folder));
    // Looked up again by name, since a successful restore may have put another object in place of
    // a. Only the damaged case demands the same one.
    VYNVault *now = VYNFileSystem::instance()->findVaultByName("A");
    QVERIFY(now);
    QVERIFY(now->isLoaded());
    QCOMPARE(now->getVaultDir(), folder);
    if (damaged) {
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageConfirm));
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY(dialogs.records.first().text.contains("shorter than its record"));
        QCOMPARE(now, a);
        QCOMPARE(digests(folder), before);
    } else {
        QVERIFY2(dialogs.records.isEmpty(), qPrintable(dialogs.texts().join("|")));
        QCOMPARE(w->currentPage(), int(RestoreWizard::PageDone));
        // One child: late.txt is gone and only the file from the backup is left.
        QCOMPARE(now->childCount(), 1);
        QCOMPARE(decryptedContent(now->findChild("a.txt"), dir->path() + "/out/a.txt"), QByteArray("backed up"));
    }
    // Neither the staged copy nor the old vault is left inside the mount.
    for (const QString &name : allEntries(folder))
        QVERIFY2(!name.startsWith(".keepwell"), qPrintable(name));
    // Still the mode the drive was mounted with, so the restore did not widen the folder.
    QCOMPARE(modeOf(folder), 0700);
}

KW_TEST_MAIN(TestBackupDamage)

#include "tst_backupdamage.moc"
