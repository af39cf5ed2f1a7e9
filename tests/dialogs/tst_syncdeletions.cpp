// The sync progress window's deletion pass over a real vault and disk folder: the question, the
// choices kept for one list, the progress lines, failed deletions and the closing box, a
// completion that comes in while a question is open, and a folder of the peer swapped for a link
// between the scan and the deletion.

#include "../sync/synctestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Lets a vault pointer travel in a QVariant, which is how QSignalSpy keeps the arguments of
// syncItemRemove. initTestCase() adds the registration at run time.
Q_DECLARE_METATYPE(VYNVault *)

namespace {

// "D" Delete, "K" Don't Delete; a "!" ticks the box first.
ScriptedDialogs::Answer answer(const QString &token, QList<int> *bars = nullptr, QProgressBar *bar = nullptr)
{
    // The action runs later, when the question appears, so it copies the token but keeps bare
    // pointers. The list and the progress bar must outlive the scripted run.
    return ScriptedDialogs::act([token, bars, bar](QDialog *dialog) {
        // Read before anything is clicked, so the value is the progress at the moment the question
        // was asked, without the share of the item in question.
        if (bars && bar)
            bars->append(bar->value());
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // The tick has to come first, since clicking an answer ends the question.
        if (token.endsWith('!'))
            box->findChild<QCheckBox *>()->setChecked(true);
        const QString wanted = token.startsWith('D') ? QStringLiteral("Delete") : QStringLiteral("Don't Delete");
        // Buttons are told apart by their text because both answers have the same role, as
        // questionHasNoEscape() checks.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == wanted)
                button->click();
        }
    });
}

} // namespace

// Some tests call syncRemoveItem() with lists of their own; others let a VYNSync run supply them
// through its syncItemRemove signal. ScriptedDialogs answers the boxes in the order queued. The
// closing box appears only where the vault's syncDone is connected to progressComplete(), so only
// those tests queue an answer for it. init() builds a new vault and disk folder for every data
// row, and cleanup() removes them.
class TestSyncDeletions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deletionPass_data();
    void deletionPass();
    void questionHasNoEscape();
    void completionDuringAQuestion();
    void aFailureOfAnyVaultOfTheRunGivesTheWarning_data();
    void aFailureOfAnyVaultOfTheRunGivesTheWarning();
    void folderSwappedForALinkAfterTheScan_data();
    void folderSwappedForALinkAfterTheScan();
    void onlyAnAnswerSettlesAProposal_data();
    void onlyAnAnswerSettlesAProposal();
    void dontDeleteForgetsOnlyTheProposingLinksRecord();
    void changesLeftUndoneAreNamedInTheBox_data();
    void changesLeftUndoneAreNamedInTheBox();

private:
    // Data rows write "<disk>" for the disk folder because QtTest calls a _data function before
    // init(), and local gets its value in init(). The test body puts the real path in.
    QStringList replaced(const QStringList &paths) const
    {
        QStringList out;
        for (const QString &path : paths)
            out << QString(path).replace("<disk>", local);
        return out;
    }
    QProgressBar *bar(QDialog &dialog) const { return dialog.findChild<QProgressBar *>("progressBar"); }

    QTemporaryDir tmp;
    // Owns the vault the tests reach through setup->vault. That pointer is valid until cleanup()
    // resets this member.
    std::unique_ptr<VaultSetup> setup;
    QString local;
};

void TestSyncDeletions::initTestCase()
{
    QVERIFY(tmp.isValid());
    qRegisterMetaType<VYNVault *>();
    VaultServices::setMountType(VaultServices::MountNone);
}

void TestSyncDeletions::init()
{
    setup = std::make_unique<VaultSetup>(tmp.path() + "/vault", VYNKey::fromHex(QString(256, QLatin1Char('4'))));
    VYNVault *vault = setup->create();
    vault->saveVaultVersion();
    for (const char *name : { "/a.txt", "/b.txt", "/c.txt" })
        QVERIFY(putVaultFile(vault, name, "content", testTime(), tmp.path()));
    local = tmp.path() + "/local";
    // The size of 250 bytes matters: deletionPass() expects such a file to move the bar by 25 when
    // the total is 1000.
    QVERIFY(writeTestFile(local + "/d1.txt", QByteArray(250, 'd')));
    QVERIFY(writeTestFile(local + "/d2.txt", QByteArray(250, 'e')));
    // The target of both links made below. deletionPass() checks after every row that this file is
    // still there, which shows that no deletion went through a link.
    QVERIFY(writeTestFile(local + "/target/kept.txt", "kept"));
    QVERIFY(QFile::link(local + "/target", local + "/link"));
    // Lies beside the disk folder, not in it, so "<disk>/../outside.txt" names it by a path that
    // begins like one inside the folder.
    QVERIFY(writeTestFile(tmp.path() + "/outside.txt", "not the peer's"));
    // A folder with a file and a link one level down, so that deleting it whole has to recurse and
    // meet the link on the way.
    QVERIFY(writeTestFile(local + "/tree/inner/x.txt", "x"));
    QVERIFY(QFile::link(local + "/target", local + "/tree/inner/out"));
}

void TestSyncDeletions::cleanup()
{
    // Work in the global thread pool may still be using the vault, so it has to end before the
    // vault is destroyed and its folder removed.
    QThreadPool::globalInstance()->waitForDone();
    setup.reset();
    QDir(local).removeRecursively();
    // Each case starts with a vault of its own: no peer of an earlier case.
    QDir(tmp.path() + "/vault").removeRecursively();
}

void TestSyncDeletions::deletionPass_data()
{
    // The first two columns are the lists handed to the window. answers holds one token for each
    // question expected, lines the progress lines in order, barsAsked the bar's value at each
    // question, and outcome the text of the closing box.
    QTest::addColumn<QStringList>("fromVault");
    QTest::addColumn<QStringList>("fromDisk");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<qint64>("totalSize");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("barsAsked");
    QTest::addColumn<QString>("outcome");

    const QString done = "Synchronization completed successfully.";
    // With nothing to delete the pass still reports "Done" and completes the vault, so the closing
    // box appears without a question before it.
    QTest::newRow("two empty lists ask nothing") << QStringList() << QStringList() << QStringList() << qint64(100)
                                                 << QStringList { "Done" } << QList<int>() << done;
    // Five items but three questions: "D!" settles all three vault files at once, and the disk
    // list then starts asking afresh. Without the tick, each K covers one file.
    QTest::newRow("Delete remembered for the vault list only")
        << QStringList { "/a.txt", "/b.txt", "/c.txt" } << QStringList { "<disk>/d1.txt", "<disk>/d2.txt" }
        << QStringList { "D!", "K", "K" } << qint64(0)
        << QStringList { "Delete from vault /a.txt", "Delete from vault /b.txt", "Delete from vault /c.txt",
               "Don't delete from disk <disk>/d1.txt", "Don't delete from disk <disk>/d2.txt", "Done" }
        << QList<int> { 0, 0, 0 } << done;
    // The same rule the other way round: keeping the vault files must not keep the disk file,
    // which is asked about and deleted.
    QTest::newRow("Don't Delete remembered, the disk list asks again")
        << QStringList { "/a.txt", "/b.txt" } << QStringList { "<disk>/d1.txt" } << QStringList { "K!", "D" }
        << qint64(0)
        << QStringList { "Don't delete from vault /a.txt", "Don't delete from vault /b.txt",
               "Delete from disk <disk>/d1.txt", "Done" }
        << QList<int> { 0, 0 } << done;
    QTest::newRow("an answer without the box ticked is not kept")
        << QStringList { "/a.txt", "/b.txt" } << QStringList() << QStringList { "D", "K" } << qint64(0)
        << QStringList { "Delete from vault /a.txt", "Don't delete from vault /b.txt", "Done" } << QList<int> { 0, 0 }
        << done;
    // The first file is 250 bytes of a total of 1000, so the bar stands at 25 when the second
    // question comes. A kept file counts as much as a deleted one.
    QTest::newRow("the bar advances by each item's share")
        << QStringList() << QStringList { "<disk>/d1.txt", "<disk>/d2.txt" } << QStringList { "K", "K" } << qint64(1000)
        << QStringList { "Don't delete from disk <disk>/d1.txt", "Don't delete from disk <disk>/d2.txt", "Done" }
        << QList<int> { 0, 25 } << done;
    QTest::newRow("a folder goes whole, a link in it without its target")
        << QStringList() << QStringList { "<disk>/tree" } << QStringList { "D" } << qint64(0)
        << QStringList { "Delete from disk <disk>/tree", "Done" } << QList<int> { 0 } << done;
    QTest::newRow("a link to a folder goes, its target stays")
        << QStringList() << QStringList { "<disk>/link" } << QStringList { "D" } << qint64(0)
        << QStringList { "Delete from disk <disk>/link", "Done" } << QList<int> { 0 } << done;
    // Neither path exists. Both are still asked about, and each failure is named in the progress
    // lines and again in the closing box.
    QTest::newRow("failed deletions are counted")
        << QStringList { "/missing.txt" } << QStringList { "<disk>/missing" } << QStringList { "D", "D" } << qint64(0)
        << QStringList { "Failed to delete /missing.txt", "Failed to delete <disk>/missing", "Done" }
        << QList<int> { 0, 0 }
        << "Synchronization finished with errors.\n\nNot done, and tried again by the next synchronization:\n"
           "Failed to delete /missing.txt\nFailed to delete <disk>/missing";
    // The text of this path starts with the peer folder, but ".." leads out of it. A prefix
    // comparison alone would let it through, so the user's Delete must not be enough.
    QTest::newRow("a path that leaves the peer folder is kept")
        << QStringList() << QStringList { "<disk>/../outside.txt" } << QStringList { "D" } << qint64(0)
        << QStringList { "Not deleted <disk>/../outside.txt: its path passes through a link or leads outside the "
                         "synchronized folder",
               "Done" }
        << QList<int> { 0 }
        << "Synchronization finished with errors.\n\nNot done, and tried again by the next synchronization:\n"
           "Not deleted <disk>/../outside.txt: its path passes through a link or leads outside the synchronized "
           "folder";
}

void TestSyncDeletions::deletionPass()
{
    QFETCH(QStringList, fromVault);
    QFETCH(QStringList, fromDisk);
    QFETCH(QStringList, answers);
    QFETCH(qint64, totalSize);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, barsAsked);
    QFETCH(QString, outcome);

    VYNVault *vault = setup->vault;
    // The second argument is the number of vaults in the run. The closing box comes when that many
    // have completed, so here the single vault ends the run.
    VYNSyncProgressDialog dialog(nullptr, 1);
    // The window's pass reports through the vault's signals and not straight to its own log. These
    // connections bring the lines and the completion back to the window, and the spies below
    // listen to the same signals.
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    QSignalSpy progress(vault, &VYNVault::itemSyncProgress);
    QSignalSpy completions(vault, &VYNVault::syncDone);
    dialog.show();

    ScriptedDialogs dialogs;
    QList<int> bars;
    for (const QString &token : answers)
        dialogs << answer(token, &bars, bar(dialog));
    // Answers are used up in order, so the one for the closing box goes in after those for the
    // questions.
    dialogs << ScriptedDialogs::button(0);
    QStringList peers;
    // The peers list runs parallel to the disk list: entry i is the synchronized folder that disk
    // path i has to stay inside.
    for (int i = 0; i < fromDisk.size(); ++i)
        peers << local;
    // Returns only after the questions and the closing box have been dealt with, so everything
    // below can be checked without waiting.
    dialog.syncRemoveItem(vault, totalSize, fromVault, replaced(fromDisk), peers);

    QStringList sent;
    for (const QList<QVariant> &line : qAsConst(progress))
        sent << line.first().toString();
    QCOMPARE(sent, replaced(lines));
    QCOMPARE(bars, barsAsked);
    QCOMPARE(bar(dialog)->value(), 100);
    QCOMPARE(completions.count(), 1);
    QCOMPARE(dialog.finishedVaults(), 1);
    QCOMPARE(dialogs.pending(), 0);
    // One box for each scripted answer plus the closing box. A question too many would show up
    // here.
    QCOMPARE(dialogs.texts().size(), answers.size() + 1);
    QCOMPARE(dialogs.texts().last(), replaced({ outcome }).first());
    QVERIFY(!dialog.isVisible());

    // What the lines say happened did happen.
    for (const QString &line : replaced(lines)) {
        // "Delete from vault " has 18 characters, and mid(19) also drops the leading slash, so
        // "/a.txt" is looked up as "a.txt". The "Don't delete" prefix has 24 characters, hence 25
        // below.
        if (line.startsWith("Delete from vault "))
            QVERIFY(!vault->findChild(line.mid(19)));
        if (line.startsWith("Don't delete from vault "))
            QVERIFY(vault->findChild(line.mid(25)));
        // Disk paths keep their slash, so the offset equals the prefix length of 17. exists()
        // follows links and is false for a link whose target is gone, so isSymLink() is needed to
        // prove that the link itself went.
        if (line.startsWith("Delete from disk "))
            QVERIFY(!QFileInfo(line.mid(17)).exists() && !QFileInfo(line.mid(17)).isSymLink());
        if (line.startsWith("Don't delete from disk "))
            QVERIFY(QFileInfo::exists(line.mid(23)));
    }
    QVERIFY(QFileInfo::exists(local + "/target/kept.txt"));
    QVERIFY(QFileInfo::exists(tmp.path() + "/outside.txt"));
    // The vault's own failure count must agree with the lines shown. The row with two missing
    // paths gives 2, the path leaving the folder gives 1, and the other rows give 0.
    int failures = 0;
    for (const QString &line : qAsConst(lines))
        failures += line.startsWith("Failed to delete ") || line.startsWith("Not deleted ") ? 1 : 0;
    QCOMPARE(vault->getSyncFailures(), failures);
}

// The window is not connected to the vault's syncDone here, so no closing box follows and the
// question is the only record.
void TestSyncDeletions::questionHasNoEscape()
{
    VYNSyncProgressDialog dialog(nullptr, 2);
    ScriptedDialogs dialogs;
    QPointer<QMessageBox> seen;
    // A failed check in here returns from the lambda only, and the test function carries on after
    // it.
    dialogs << ScriptedDialogs::act([&seen](QDialog *box) {
        seen = qobject_cast<QMessageBox *>(box);
        QCOMPARE(seen->defaultButton()->text(), QStringLiteral("Don't Delete"));
        // The checkbox is one of the message box's buttons, so three entries are expected. They
        // are sorted because the order of the buttons depends on the platform's style.
        QStringList roles;
        for (QAbstractButton *button : seen->buttons())
            roles << button->text() + "=" + QString::number(seen->buttonRole(button));
        roles.sort();
        QCOMPARE(roles,
            QStringList({ "Delete=" + QString::number(QMessageBox::YesRole),
                "Don't Delete=" + QString::number(QMessageBox::YesRole),
                "Remember my choice and don't ask again=" + QString::number(QMessageBox::ResetRole) }));
        // As a button of the message box, the checkbox would end the question when clicked. With
        // its signals blocked the tick still changes but the box never hears of the click.
        QVERIFY(box->findChild<QCheckBox *>()->signalsBlocked());
        // Both answers have YesRole, so Qt finds no button to use for Escape or for closing the
        // window, and it ignores both. Giving one of them NoRole or RejectRole would turn it into
        // the escape button.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QVERIFY(box->isVisible());
        // Ticking the box leaves it open too.
        box->findChild<QCheckBox *>()->click();
        QVERIFY(box->isVisible());
    });
    QSignalSpy progress(setup->vault, &VYNVault::itemSyncProgress);
    dialog.syncRemoveItem(setup->vault, 0, { "/a.txt" }, {});
    QCOMPARE(dialogs.records.size(), 1);
    const ScriptedDialogs::Record &question = dialogs.records.first();
    QVERIFY(question.stayedOpen);
    QCOMPARE(question.title, QStringLiteral("VYN Keepwell\u2122 - File Deletion Verification"));
    QCOMPARE(question.text,
        QStringLiteral("The file listed below will be permanently deleted. Do you wish to continue?\nYou will not be "
                       "able to recover this file if you continue.\n\n /a.txt"));
    QCOMPARE(question.parent, &dialog);
    // The script clicked neither answer, and a question that ends that way must count as Don't
    // Delete.
    QCOMPARE(progress.first().first().toString(), QStringLiteral("Don't delete from vault /a.txt"));
    QVERIFY(setup->vault->findChild("a.txt"));
}

// A question runs its own event loop, so a completion can arrive while the pass is halfway through
// its list. It must not close the window or count the vault as finished until the pass is over.
void TestSyncDeletions::completionDuringAQuestion()
{
    VYNVault *vault = setup->vault;
    VYNSyncProgressDialog dialog(nullptr, 1);
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    dialog.show();
    ScriptedDialogs dialogs;
    bool openDuringQuestion = false;
    // Captures by reference are fine here, because syncRemoveItem() returns before the locals go
    // out of scope.
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        // Another completion reaches the window from inside the question's loop.
        dialog.progressComplete();
        openDuringQuestion = dialog.isVisible() && dialog.finishedVaults() == 0;
        answer("D").action(box);
    });
    dialogs << answer("D") << ScriptedDialogs::button(0);
    dialog.syncRemoveItem(vault, 0, { "/a.txt", "/b.txt" }, {});
    QVERIFY(openDuringQuestion);
    // The early call and the pass's own completion together count as one finished vault.
    QCOMPARE(dialog.finishedVaults(), 1);
    // One closing box, after the pass had done its work.
    QCOMPARE(dialogs.pending(), 0);
    // Two questions and a single closing box.
    QCOMPARE(dialogs.texts().size(), 3);
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Synchronization completed successfully."));
    QVERIFY(!vault->findChild("a.txt"));
    QVERIFY(!vault->findChild("b.txt"));
    const QString log = dialog.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
    // The second file was handled after the early completion, which shows that the pass went on to
    // its end.
    QVERIFY(log.endsWith("Delete from vault /b.txt\nDone\n"));
    QVERIFY(!dialog.isVisible());
}

void TestSyncDeletions::aFailureOfAnyVaultOfTheRunGivesTheWarning_data()
{
    QTest::addColumn<int>("failures"); // of the first vault's run
    QTest::addColumn<int>("conflicts");
    QTest::addColumn<QString>("told");
    const QString kept = "Synchronization finished with conflicts.\n\nWhere a file was changed on both sides, or "
                         "changed on one side and deleted on the other, both versions are kept: the list names each "
                         "file and the copy kept beside it.";
    QTest::newRow("a failed copy") << 1 << 0 << "Synchronization finished with errors.";
    QTest::newRow("a file changed on both sides") << 0 << 1 << kept;
    // Errors decide the headline. mid() cuts the conflict headline off at the first blank line and
    // keeps the explanation, so the box shows the error headline followed by the paragraph about
    // kept copies.
    QTest::newRow("both") << 1 << 2 << "Synchronization finished with errors." + kept.mid(kept.indexOf("\n\n"));
}

// The troubled vault finishes first and the clean one last. The window therefore has to carry the
// counts over to the closing box, as looking at the last vault alone would report success.
void TestSyncDeletions::aFailureOfAnyVaultOfTheRunGivesTheWarning()
{
    QFETCH(int, failures);
    QFETCH(int, conflicts);
    QFETCH(QString, told);
    VaultSetup other(tmp.path() + "/other", VYNKey::fromHex(QString(256, QLatin1Char('5'))), "Other");
    VYNVault *clean = other.create();
    VYNSyncProgressDialog dialog(nullptr, 2);
    for (VYNVault *vault : { setup->vault, clean })
        connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    dialog.show();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    // What the engine met in the first vault's run.
    for (int i = 0; i < failures; ++i)
        setup->vault->addSyncFailure();
    for (int i = 0; i < conflicts; ++i)
        setup->vault->addSyncConflict();
    // Empty lists raise no question, so this call goes straight to completing the first vault.
    dialog.syncRemoveItem(setup->vault, 0, {}, {});
    // One vault of two is finished, so it is too early for the closing box.
    QVERIFY(dialogs.records.isEmpty());
    dialog.syncRemoveItem(clean, 0, {}, {});
    QCOMPARE(dialogs.texts(), QStringList { told });
    QCOMPARE(dialog.finishedVaults(), 2);
    QVERIFY(!dialog.isVisible());
}

void TestSyncDeletions::folderSwappedForALinkAfterTheScan_data()
{
    QTest::addColumn<QString>("swap");
    QTest::newRow("nothing swapped: the file goes") << QString();
    QTest::newRow("swapped by the user's own account") << QStringLiteral("self");
    QTest::newRow("swapped by another account in a shared folder") << QStringLiteral("nobody");
}

// The deletion list is made by one run and acted on later. If the folder "a" becomes a link in
// between, the listed path leads to the user's own b.txt, and deleting by that path would remove
// the wrong file.
void TestSyncDeletions::folderSwappedForALinkAfterTheScan()
{
    QFETCH(QString, swap);
    const bool asNobody = swap == QLatin1String("nobody");
    // Switching to another user id takes root rights, so this row is skipped for an ordinary
    // account.
    if (asNobody && ::geteuid() != 0)
        QSKIP("needs root to make the swap as a second account (setpriv)");
    if (asNobody && QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("setpriv (util-linux) is missing: no second account to make the swap");

    // A peer folder others may write, and a folder of the user's own beside it.
    QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
    const QTemporaryDir shared(tmp.path() + "/shared-XXXXXX");
    const QTemporaryDir own(tmp.path() + "/own-XXXXXX");
    const QString peer = shared.path();
    const QString outside = own.path();
    QVERIFY(writeTestFile(peer + "/a/b.txt", "peer copy"));
    QVERIFY(writeTestFile(outside + "/b.txt", "the user's own file"));
    // QTemporaryDir makes a folder that only its owner can enter. Mode 0777 without the sticky bit
    // lets the second account rename "a" and put a link in its place, and chmod() is not limited
    // by the umask as creation modes are.
    QVERIFY(::chmod(QFile::encodeName(peer).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(peer + "/a").constData(), 0777) == 0);
    VYNVault *vault = setup->vault;
    // Links the peer folder with the root of the vault, so peer + "/a/b.txt" and "/a/b.txt" are
    // the same item on the two sides.
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), peer, "/"), 0);

    // The first run copies a/b.txt into the vault; deleted there, the next run proposes its
    // deletion from the peer.
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(VYNSync::findVaultItem(vault, "/a/b.txt"));
    QVERIFY(vault->removeItemByPath("/a/b.txt"));
    // Nothing but the spy listens to this VYNSync, so the proposal is recorded and left unanswered
    // until the window gets it below.
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reports.size(), 1);
    const QList<QVariant> report = reports.takeFirst();
    // The signal has the same argument order as syncRemoveItem(): vault, total size, vault paths,
    // disk paths, peer folders. Positions 3 and 4 are therefore the disk paths and their folders.
    const QStringList fromDisk = report.at(3).toStringList();
    const QStringList diskPeers = report.at(4).toStringList();
    QCOMPARE(fromDisk, QStringList { peer + "/a/b.txt" });
    QCOMPARE(diskPeers, QStringList { peer });

    // The real folder is moved aside and not deleted, so that the peer's copy can be checked
    // afterwards.
    if (swap == QLatin1String("self")) {
        QVERIFY(QDir(peer).rename("a", "a.old"));
        QVERIFY(QFile::link(outside, peer + "/a"));
    } else if (asNobody) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The two folders are passed as $1 and $2, with "sh" filling $0, so their paths need no
        // quoting inside the script. The && chain stops at the first step that fails, and its exit
        // code is checked below.
        process.start(QStringLiteral("setpriv"),
            { "--reuid=65534", "--regid=65534", "--clear-groups", "--", "/bin/sh", "-c",
                "cd -- \"$1\" && mv a a.old && ln -s -- \"$2\" a", "sh", peer, outside });
        QVERIFY(process.waitForFinished(20000));
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
        QVERIFY(QFileInfo(peer + "/a").isSymLink());
    }

    VYNSyncProgressDialog dialog(nullptr, 1);
    connect(vault, &VYNVault::itemSyncProgress, &dialog, &VYNSyncProgressDialog::addSyncProgress);
    connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    QSignalSpy progress(vault, &VYNVault::itemSyncProgress);
    dialog.show();
    ScriptedDialogs dialogs;
    dialogs << answer("D") << ScriptedDialogs::button(0);
    // These lists date from before the swap. The window has to look at the path again when it
    // deletes.
    dialog.syncRemoveItem(vault, 0, {}, fromDisk, diskPeers);
    QCOMPARE(dialogs.pending(), 0);
    const QStringList lines = [&progress] {
        QStringList out;
        for (const QList<QVariant> &line : qAsConst(progress))
            out << line.first().toString();
        return out;
    }();

    // Holds in every row, whether or not a swap took place.
    QCOMPARE(readTestFile(outside + "/b.txt"), QByteArray("the user's own file"));
    if (swap.isEmpty()) {
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(lines, (QStringList { "Delete from disk " + peer + "/a/b.txt", "Done" }));
        QVERIFY(!QFileInfo::exists(peer + "/a/b.txt"));
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Synchronization completed successfully."));
        return;
    }
    QCOMPARE(lines,
        (QStringList { "Not deleted " + peer
                + "/a/b.txt: its path passes through a link or leads outside the "
                  "synchronized folder",
            "Done" }));
    // The moved copy must survive too: the deletion is refused and does not follow the folder to
    // its new name.
    QCOMPARE(readTestFile(peer + "/a.old/b.txt"), QByteArray("peer copy"));
    QCOMPARE(dialogs.texts().last(),
        "Synchronization finished with errors.\n\nNot done, and tried again by the next synchronization:\n"
            + lines.first());
}

void TestSyncDeletions::onlyAnAnswerSettlesAProposal_data()
{
    QTest::addColumn<QString>("answer"); // "D", "K", or "" for a window locking before the question
    QTest::addColumn<bool>("inVault"); // after the next run
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<bool>("proposedAgain");
    // The columns describe the state after the following run. Delete leaves the file on neither
    // side. Don't Delete makes that run copy it back to disk. Without an answer the file stays in
    // the vault, is still missing on disk and is proposed once more.
    QTest::newRow("Delete") << "D" << false << false << false;
    QTest::newRow("Don't Delete: copied back") << "K" << true << true << false;
    QTest::newRow("not asked: proposed again") << "" << true << false << true;
}

// A run proposes the deletion of a file deleted on disk; the user's answer in the window settles
// it, and the run after it carries out what was answered.
void TestSyncDeletions::onlyAnAnswerSettlesAProposal()
{
    // This variable hides the helper function of the same name, which is why the helper is called
    // as ::answer below.
    QFETCH(QString, answer);
    QFETCH(bool, inVault);
    QFETCH(bool, onDisk);
    QFETCH(bool, proposedAgain);
    VYNVault *vault = setup->vault;
    QVERIFY(QDir().mkpath(local));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    VYNSync sync;
    // The first run copies the vault's files to disk and records them for this link. Without it
    // the missing a.txt would look like a file not yet copied, not like a deletion.
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(QFile::remove(local + "/a.txt"));

    VYNSyncProgressDialog dialog(nullptr, 1);
    // Sender and window live in the same thread, so the slot runs inside syncFolders() and the
    // question is answered before that call returns. progressComplete() is not connected, so no
    // closing box needs an answer.
    connect(&sync, &VYNSync::syncItemRemove, &dialog, &VYNSyncProgressDialog::syncRemoveItem);
    ScriptedDialogs dialogs;
    // With the window stopped beforehand no question comes up, so no answer is queued. Nothing has
    // been decided, and the proposal has to stay open.
    if (answer.isEmpty())
        dialog.stopForLock();
    else
        dialogs << ::answer(answer);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(dialogs.pending(), 0);
    QThreadPool::globalInstance()->waitForDone();

    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    // The last run must only report. If the window were still connected, it would deal with a
    // repeated proposal and change the state being checked.
    disconnect(&sync, &VYNSync::syncItemRemove, &dialog, &VYNSyncProgressDialog::syncRemoveItem);
    QCOMPARE(sync.syncFolders(vault), 0);
    // A run sends its report even when it proposes nothing; the list in it is then empty.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(2).toStringList(), proposedAgain ? QStringList { "/a.txt" } : QStringList());
    QCOMPARE(VYNSync::findVaultItem(vault, "/a.txt") != nullptr, inVault);
    QCOMPARE(QFileInfo::exists(local + "/a.txt"), onDisk);
}

// Two links hold one vault file; one proposes its deletion and the user keeps it: the other
// link still knows the file, so a deletion on its own disk is proposed, not undone.
void TestSyncDeletions::dontDeleteForgetsOnlyTheProposingLinksRecord()
{
    VYNVault *vault = setup->vault;
    const QString other = tmp.path() + "/other";
    QVERIFY(QDir().mkpath(local) && QDir().mkpath(other));
    // Both folders are linked with the root of the same vault, so every file has one record for
    // each link.
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), other, "/"), 0);
    VYNSync sync;
    QCOMPARE(sync.syncFolders(vault), 0);
    QVERIFY(QFileInfo::exists(other + "/a.txt"));
    QVERIFY(QFile::remove(local + "/a.txt"));
    {
        // The block ends the window's life before the last run. Destroying it also drops its
        // connection, so the next proposal reaches the spy alone.
        VYNSyncProgressDialog dialog(nullptr, 1);
        connect(&sync, &VYNSync::syncItemRemove, &dialog, &VYNSyncProgressDialog::syncRemoveItem);
        ScriptedDialogs dialogs;
        // Keeping the file drops the record of the link to local, where it was deleted. The next
        // run then sees a.txt as new for that folder.
        dialogs << ::answer("K");
        QCOMPARE(sync.syncFolders(vault), 0);
        QCOMPARE(dialogs.pending(), 0);
        QThreadPool::globalInstance()->waitForDone();
    }

    QVERIFY(QFile::remove(other + "/a.txt"));
    QSignalSpy reports(&sync, &VYNSync::syncItemRemove);
    QCOMPARE(sync.syncFolders(vault), 0);
    QCOMPARE(reports.size(), 1);
    // The link to other still has its record, so the missing file is read as a deletion there. Had
    // the answer dropped that record as well, a.txt would have been copied back to other without a
    // question.
    QCOMPARE(reports.first().at(2).toStringList(), QStringList { "/a.txt" });
    // The same run puts the file back in local, as the Don't Delete answer asked for.
    QCOMPARE(readTestFile(local + "/a.txt"), QByteArray("content"));
    QVERIFY(!QFileInfo::exists(other + "/a.txt"));
    // cleanup() clears the vault and local only, so this folder has to be removed here.
    QDir(other).removeRecursively();
}

void TestSyncDeletions::changesLeftUndoneAreNamedInTheBox_data()
{
    // Below the peer folder: a file, "name>target" for a link, "name|" for a pipe.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("named"); // each in the box
    QTest::newRow("a name the vault cannot hold") << QStringList { "a:b.txt" } << QStringList { "a:b.txt" };
    // Both names are expected in the box, so neither file may be dropped without a word. The row
    // needs a disk that keeps the two names apart.
    QTest::newRow("names that differ only in case")
        << QStringList { "X.txt", "x.txt" } << QStringList { "X.txt", "x.txt" };
    // The relative target is resolved from the folder holding the link, so it reaches outside.txt
    // one level above the peer folder.
    QTest::newRow("a link out of the folder") << QStringList { "out.txt>../outside.txt" } << QStringList { "out.txt" };
    // Opening a pipe for reading blocks until something writes to it, so a run that treated it as
    // a plain file could hang.
    QTest::newRow("a pipe") << QStringList { "queue|" } << QStringList { "queue" };
}

// A run that could not carry a change ends with the warning that names it, never with success,
// and the next run tries again.
void TestSyncDeletions::changesLeftUndoneAreNamedInTheBox()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, named);
    VYNVault *vault = setup->vault;
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    for (const QString &entry : qAsConst(made)) {
        // A ">" gives two parts, link name and target. A plain file name stays one part and is
        // written with some content.
        const QStringList parts = entry.split('>');
        if (entry.endsWith('|'))
            QCOMPARE(::mkfifo(QFile::encodeName(local + "/" + entry.chopped(1)).constData(), 0600), 0);
        else
            QVERIFY(parts.size() == 2 ? QFile::link(parts.at(1), local + "/" + parts.at(0))
                                      : writeTestFile(local + "/" + entry, "undone"));
    }
    VYNSync sync;
    // The second run must give the same warning. If the first had recorded the change as done, the
    // second would report success.
    for (int run = 0; run < 2; ++run) {
        VYNSyncProgressDialog dialog(nullptr, 1);
        connect(&sync, &VYNSync::syncItemRemove, &dialog, &VYNSyncProgressDialog::syncRemoveItem);
        connect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
        ScriptedDialogs dialogs;
        // The only answer queued is for the closing box, so a deletion question would use it up
        // and fail the checks below.
        dialogs << ScriptedDialogs::button(0);
        QCOMPARE(sync.syncFolders(vault), 0);
        QCOMPARE(dialogs.pending(), 0);
        // value(0) gives an empty string when no box appeared, so the check fails with a message
        // where first() would be invalid.
        const QString told = dialogs.texts().value(0);
        QVERIFY2(told.startsWith("Synchronization finished with errors."), qPrintable(told));
        for (const QString &name : qAsConst(named))
            QVERIFY2(told.contains(local + "/" + name), qPrintable(told));
        disconnect(vault, &VYNVault::syncDone, &dialog, &VYNSyncProgressDialog::progressComplete);
    }
    // An ordinary file beside the troublesome ones is still carried into the vault and stays
    // unchanged on disk: one item left undone does not hold up the rest.
    QCOMPARE(readTestFile(local + "/d1.txt"), QByteArray(250, 'd'));
    QVERIFY(VYNSync::findVaultItem(vault, "/d1.txt"));
}

KW_TEST_MAIN(TestSyncDeletions)
#include "tst_syncdeletions.moc"
