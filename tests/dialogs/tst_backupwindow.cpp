// The backup dialog during a run and the restore wizard's pages in real windows on an X server
// (ctest runs this under Xvfb); each is saved as a PNG in the build tree and checked not blank.

#include "backup.h"
#include "backupdialog.h"
#include "backuptestutil.h"
#include "fileutils.h"
#include "restorefolders.h"
#include "restorewizard.h"
#include "restorewizardtestutil.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultservices.h"
#include "vynfile.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The wait runs the event loop, so the window gets painted before it is grabbed; it also means
// timers can fire while this function is busy. The picture comes from the screen, not from
// rendering the widget, so it shows what the X server really displays.
QImage shoot(QWidget *window, const QString &name)
{
    QTest::qWait(300);
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/") + name;
    qInfo("saved as %s", qPrintable(path));
    shot.save(path);
    return shot;
}

// Every named widget is visible and shows something; a label's text fits it.
void verifyShown(const QImage &shot, QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        // A failed check returns from this function only. The calling test is marked as failed but
        // carries on with its next step.
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget && widget->isVisible(), qPrintable(name));
        // The shot covers just the window, so the widget's place is translated into window
        // coordinates, however deeply it is nested.
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QVERIFY2(markedPixels(shot, area) > 10, qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A label showing a picture has no text to measure.
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            // The height a wrapped text needs depends on the width it is given: a narrower label
            // breaks into more lines. The plain size hint would not tell whether the text fits at
            // its present width.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(name));
        }
    }
}

}

// The tests share one temporary folder and one backup root, so backups of earlier tests are still
// there in later ones. Each test therefore uses vault names of its own. Dialogs and wizards are
// held by QPointer, since the dialog deletes itself after a run while the wizard is deleted by the
// test.
class TestBackupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void backupDialogMidRun();
    void restoreWizardPages();
    void restoreWizardRefusesDamage();
    void restoreWizardTellsTheFolderTakenAway();

private:
    // A restore wizard over the backups below dir, shown.
    RestoreWizard *shownWizard();

    // Lives as long as the test object, so its files are removed only after the last test, unlike
    // the open vaults, which cleanup() lets go each time.
    QTemporaryDir dir;
};

RestoreWizard *TestBackupWindow::shownWizard()
{
    BackupValues values;
    values.backupRoot = dir.path() + "/Backup";
    auto *wizard = new RestoreWizard(nullptr, values);
    // The list is filled here, so a test has to make its backups before it calls this function.
    // The wizard has no parent and belongs to the caller.
    wizard->fillVaultList();
    wizard->show();
    return wizard;
}

void TestBackupWindow::initTestCase()
{
    // Grabbing real windows needs the xcb platform. A skip in initTestCase() skips every test of
    // the class, not just this step.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    VaultServices::setMasterKey(VYNKey::fromPassword("logon", false));
}

void TestBackupWindow::cleanup()
{
    // Pool work may still use the open vaults, so it has to end before the root is reset.
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
}

void TestBackupWindow::backupDialogMidRun()
{
    BackupValues values;
    values.backupRoot = dir.path() + "/Backup";
    QPointer<BackupDialog> dialog = new BackupDialog(nullptr, values);
    for (const QString name : { "Documents", "Photos from the holidays", "Tax" }) {
        // Three million bytes per vault keep the run going long enough for the probe below to
        // catch it halfway.
        VYNVault *vault = savedRootVault(
            dir.path() + "/vaults/" + name, name, { { "big.bin", randomBytes(3000000, name.size()) } }, dir.path());
        QVERIFY(vault);
        dialog->addVault(vault, true);
    }
    // The middle row is left out, so the shot shows a row without a bar between two with one.
    dialog->findChild<QTreeWidget *>("backupTreeWidget")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QImage shot;
    bool taken = false;
    // A child of the dialog, so it goes when the dialog does and cannot fire later into the locals
    // its handler holds by reference.
    auto *probe = new QTimer(dialog);
    connect(probe, &QTimer::timeout, dialog, [&] {
        // Once the second vault's copy has begun, both bars show.
        auto *tree = dialog->findChild<QTreeWidget *>("backupTreeWidget");
        // Row 2 is the second of the two ticked rows, and text in its column 5 means its turn has
        // come. Until then each tick of the timer does nothing.
        if (taken || tree->topLevelItem(2)->text(5).isEmpty())
            return;
        // Set before the shot, because shoot() waits 300 ms in the event loop and this 5 ms timer
        // fires again meanwhile; otherwise shots would nest.
        taken = true;
        shot = shoot(dialog, "backup_dialog_running.png");
        verifyShown(shot, dialog, { "backupTreeWidget", "btnSelectAll", "btnUnselectAll", "btnBackup", "btnCancel" });
    });
    probe->start(5);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    dialog->on_btnBackup_clicked();
    // If the run ended before the probe saw the second copy begin, there is no shot, and the test
    // fails here instead of checking an empty image.
    QVERIFY(taken);
    QVERIFY(markedPixels(shot, shot.rect()) > 500);
    QCOMPARE(dialogs.texts(), QStringList { "Backup completed successfully." });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
}

void TestBackupWindow::restoreWizardPages()
{
    VYNVault *vault = savedRootVault(dir.path() + "/vaults/Work", "Work", { { "a.txt", "a" } }, dir.path());
    QVERIFY(vault);
    Backup backup;
    // The result 0 means success; other values are errors.
    QCOMPARE(backup.backupVault(vault, dir.path() + "/Backup", false, 5), 0);
    QPointer<RestoreWizard> wizard = shownWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    wizard->findChild<QComboBox *>("cboListVault")->setCurrentIndex(1);
    QImage shot = shoot(wizard, "restore_wizard_0.png");
    verifyShown(shot, wizard, { "image", "label_2", "label_3", "cboListVault", "btnIntroNext", "btnIntroCancel" });

    wizard->findChild<QPushButton *>("btnIntroNext")->click();
    auto *tree = wizard->findChild<QTreeWidget *>("restoreTreeWidget");
    tree->setCurrentItem(tree->topLevelItem(0));
    // Selecting the row from code emits no itemClicked, so it is sent by hand, as a user's click
    // would do.
    emit tree->itemClicked(tree->topLevelItem(0), 0);
    shot = shoot(wizard, "restore_wizard_1.png");
    verifyShown(shot, wizard,
        { "label_4", "restoreTreeWidget", "btnSelectVaultBack", "btnRestoreSelectedItem", "btnSelectVaultCancel" });

    wizard->findChild<QPushButton *>("btnRestoreSelectedItem")->click();
    // This backup leads straight from the list to the confirm page, with no password asked on the
    // way.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageConfirm));
    shot = shoot(wizard, "restore_wizard_4.png");
    verifyShown(shot, wizard, { "label_11", "label_5", "btnRestoreBack", "btnRestore", "btnRestoreCancel" });

    // The password pages and the empty list, shown as they are reached.
    auto *pages = wizard->findChild<QStackedWidget *>("stackedWidget");
    const QList<QPair<int, QStringList>> others { { RestoreWizard::PagePassword,
                                                      { "label_6", "label_10", "ledPassword" } },
        { RestoreWizard::PageWrongPassword, { "label_9", "label_7", "label_8" } },
        { RestoreWizard::PageNoBackup, { "label_14", "label_15" } } };
    for (const auto &page : others) {
        // The pages are switched directly because this backup does not lead to them. Only their
        // look is tested here, not the way there.
        pages->setCurrentIndex(page.first);
        // The page's enum value goes into the file name, which keeps the shots apart.
        shot = shoot(wizard, QString("restore_wizard_%1.png").arg(page.first));
        verifyShown(shot, wizard, page.second);
    }
    // Puts the wizard back where it stood before the loop, so that the restore starts from the
    // page it belongs to.
    pages->setCurrentIndex(RestoreWizard::PageConfirm);
    wizard->findChild<QPushButton *>("btnRestore")->click();
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageDone));
    shot = shoot(wizard, "restore_wizard_7.png");
    verifyShown(shot, wizard, { "label_13", "btnClose" });
    // The wizard does not delete itself, and it has to be gone before cleanup() resets the file
    // system root.
    delete wizard.data();
}

void TestBackupWindow::restoreWizardRefusesDamage()
{
    // A long name and the date in full: the list shows both whole.
    const QString name = "Photos from the summer holidays in Portugal";
    VYNVault *vault = savedRootVault(dir.path() + "/vaults/" + name, name,
        { { "a.txt", "in use" }, { "big.bin", randomBytes(200000, 9) } }, dir.path());
    QVERIFY(vault);
    Backup backup;
    QString made;
    // The last argument receives the folder of the new backup, which is needed below to damage one
    // file inside it.
    QCOMPARE(backup.backupVault(vault, dir.path() + "/Backup", false, 5, &made), 0);
    const auto *big = qobject_cast<VYNFile *>(vault->findChild("big.bin"));
    const QString uuid32 = FileUtils::uuidHex(big->getUuid());
    // A file's content lies in a subfolder named after the first two hex digits of its UUID: one
    // starting with "3f" is found at 3f/3f... Cutting it from 200000 bytes or so to 600 damages
    // this one file and leaves a.txt whole.
    QVERIFY(QFile::resize(made + "/" + uuid32.left(2) + "/" + uuid32, 600));
    QPointer<RestoreWizard> wizard = shownWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    // Chosen by name, because the shared backup root can hold vaults of other tests as well.
    chooseVault(wizard, name);
    clickRow(wizard, 0);
    QTreeWidget *tree = backups(wizard);
    QImage shot = shoot(wizard, "restore_wizard_list.png");
    verifyShown(shot, wizard, { "restoreTreeWidget", "btnRestoreSelectedItem" });
    int total = 0;
    for (int column = 0; column < tree->columnCount(); ++column) {
        const QTreeWidgetItem *row = tree->topLevelItem(0);
        // The first column also has to hold the icon, so its width and 8 pixels of spacing are
        // added to the text's.
        const int text = tree->fontMetrics().horizontalAdvance(row->text(column))
            + (column == 0 ? tree->iconSize().width() + 8 : 0);
        QVERIFY2(text <= tree->columnWidth(column), qPrintable(row->text(column)));
        total += tree->columnWidth(column);
    }
    // Columns wider than the viewport together would need sideways scrolling, even if each one
    // showed its own text whole.
    QVERIFY2(total <= tree->viewport()->width(), qPrintable(QString::number(total)));
    QVERIFY(wizard->frameGeometry().width() <= wizard->screen()->availableGeometry().width());

    wizard->findChild<QPushButton *>("btnRestoreSelectedItem")->click();
    // The damaged backup can still be selected and reaches the confirm page; the refusal comes
    // only when the restore is started.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    QImage refusal;
    // Runs while the refusal box is open and has to close it, since the click on btnRestore
    // returns only after that.
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        QTest::qWait(300);
        // The whole screen: the wizard with its refusal over it.
        refusal = wizard->screen()->grabWindow(0).toImage();
        const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/restore_wizard_refused.png");
        qInfo("saved as %s", qPrintable(path));
        refusal.save(path);
        QVERIFY(box->isVisible());
        box->accept();
    });
    wizard->findChild<QPushButton *>("btnRestore")->click();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains("This backup is damaged and cannot be restored."));
    // The message has to name the damaged file, not just say that something is wrong.
    QVERIFY(dialogs.records.first().text.contains("/big.bin"));
    // After the refusal the wizard stays on the confirm page and does not claim to be done.
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageConfirm));
    QVERIFY(markedPixels(refusal, refusal.rect()) > 1000);
    delete wizard.data();
}

// The old vault folder taken away right after its rename, a link left at its new name: the box
// over the wizard says that the vault was not opened again.
void TestBackupWindow::restoreWizardTellsTheFolderTakenAway()
{
    const QString folder = dir.path() + "/vaults/Taken";
    VYNVault *vault = savedRootVault(folder, "Taken", { { "a.txt", "in use" } }, dir.path());
    QVERIFY(vault);
    Backup backup;
    QString made;
    QCOMPARE(backup.backupVault(vault, dir.path() + "/Backup", false, 5, &made), 0);
    // A folder that has nothing to do with the vault. The link will point to it, and the restore
    // must leave it alone.
    const QString documents = dir.path() + "/Documents";
    QVERIFY(writeTestFile(documents + "/one.txt", "one"));
    // The hook is called at set moments of the restore, which lets the test change the disk
    // between two of its steps.
    RestoreFolders::setMomentHook([&](RestoreFolders::Moment now) {
        const QString aside = folder + ".before-restore";
        // At this moment the old vault has just been renamed to "Taken.before-restore". The hook
        // moves it elsewhere and puts a link to Documents under that name; at all other moments it
        // does nothing.
        if (now == RestoreFolders::AsideMoved)
            QVERIFY(QDir().rename(aside, dir.path() + "/elsewhere") && QFile::link(documents, aside));
    });
    QPointer<RestoreWizard> wizard = shownWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    chooseVault(wizard, "Taken");
    clickRow(wizard, 0);
    wizard->findChild<QPushButton *>("btnRestoreSelectedItem")->click();
    QCOMPARE(wizard->currentPage(), int(RestoreWizard::PageConfirm));
    ScriptedDialogs dialogs;
    QImage told;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        QTest::qWait(300);
        told = wizard->screen()->grabWindow(0).toImage();
        const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/restore_wizard_folder_taken.png");
        qInfo("saved as %s", qPrintable(path));
        told.save(path);
        box->accept();
    });
    wizard->findChild<QPushButton *>("btnRestore")->click();
    // Cleared before the checks, because a failed check returns at once and would leave a hook
    // behind that refers to locals of this function.
    RestoreFolders::setMomentHook(nullptr);
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY2(dialogs.records.first().text.contains("was not opened again"), qPrintable(dialogs.records.first().text));
    // A lock file here would mean that the link had been followed and Documents opened as if it
    // were the vault.
    QVERIFY(!QFileInfo::exists(documents + "/.writer.lock"));
    QVERIFY(markedPixels(told, told.rect()) > 1000);
    delete wizard.data();
}

KW_TEST_MAIN(TestBackupWindow)

#include "tst_backupwindow.moc"
