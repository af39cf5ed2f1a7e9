// Damage met at the logon, in real windows on an X server (ctest runs this under Xvfb): a folder
// index that cannot be read, told with the offer of the repair and repaired; a vault index that
// cannot be read, told as damaged (never as a general error) and rebuilt; a version file, a vault
// list, a journal and a key file that are damaged, each told as what it is; a damaged folder's
// view; a damaged folder chosen for Add Existing Vault. Each window is saved as a PNG in the build tree.

#include "logonfixture.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vynfile.h"
#include "vynsyncprogressdialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <functional>

using namespace LogonTest;

namespace {

// The returned image lets a test check what was drawn with markedPixels, while the PNG under
// KW_SCREENSHOT_DIR stays for a person to look at.
QImage grabShown(QWidget *window, const QString &name)
{
    return grabShownTo(window, QStringLiteral(KW_SCREENSHOT_DIR "/") + name);
}

// Presses the first button whose label equals the text exactly. Without a match it logs a warning
// and presses nothing, so the box is not answered here and the test has to notice by its later
// checks.
void clickText(QDialog *box, const QString &text)
{
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        // Qt marks a button's keyboard shortcut with an ampersand, so a label held as "&Yes" has
        // to be stripped to match "Yes".
        if (button->text().remove('&').trimmed() == text) {
            button->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(text));
}

// Null when the window is not exposed in time, so callers check it before they log on. The fixed
// size keeps the saved pictures comparable between runs.
std::unique_ptr<MainWindow> shownWindow()
{
    auto window = startWindow();
    window->resize(1000, 650);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        window.reset();
    return window;
}

// The repair's completion box, its progress window saved behind it.
ScriptedDialogs::Answer saveRepairWindow(const QString &name, QImage *shot = nullptr)
{
    // The lambda runs after this function has returned, so the name is copied and the image is
    // reached through a pointer: the caller's QImage must outlive the dialogs.
    return ScriptedDialogs::act([name, shot](QDialog *box) {
        // The progress window is found as the parent of the completion box. With another parent,
        // or none, nothing is saved and the caller's image stays null; the box is accepted either
        // way so that the repair can end.
        auto *progress = qobject_cast<VYNSyncProgressDialog *>(box->parentWidget());
        if (progress) {
            const QImage image = grabShown(progress, name);
            if (shot)
                *shot = image;
        }
        box->accept();
    });
}

// The box saved, then the button of that text pressed.
ScriptedDialogs::Answer saveAndClick(const QString &name, const QString &button)
{
    // Both strings are captured by value, since the answer is used long after the arguments are
    // gone.
    return ScriptedDialogs::act([name, button](QDialog *box) {
        grabShown(box, name);
        clickText(box, button);
    });
}

// Add Existing Vault in a shown window of a vault folder that damage spoils, with the right
// password; the box that answers is saved as shot. Its text; empty when it did not come third.
QString addDamagedCandidate(const std::function<bool(const QString &)> &damage, const QString &shot)
{
    // This works in a home of its own with a window already started, not through LogonHome and
    // logOn as the logon tests do: the damaged folder is a candidate, not yet a listed vault.
    VaultListHome home;
    if (!home.ok)
        return QString();
    home.window->resize(1000, 650);
    home.window->show();
    const QString folder = home.path("Candidate");
    // The order of the conditions matters: the vault folder is made whole first, and damage then
    // spoils it. A false from either step ends in an empty text, which the callers' checks reject.
    if (!QTest::qWaitForWindowExposed(home.window.get())
        || !VaultListTest::makeVaultFolder(folder, "Candidate", VaultListTest::firstPassword()) || !damage(folder))
        return QString();
    ScriptedDialogs dialogs;
    // The answers are used in the order they are queued: the folder choice, the password, then the
    // box that reports the damage, which is saved before OK is pressed.
    dialogs << ScriptedDialogs::paths({ folder }) << ScriptedDialogs::text(VaultListTest::firstPassword())
            << saveAndClick(shot, QStringLiteral("OK"));
    home.window->on_actionAdd_Existing_Vault_triggered();
    // Exactly three dialogs are expected. With two, the damage was never told; with four,
    // something more was asked. Both give an empty text, so the caller's check on the wording
    // fails.
    return dialogs.records.size() == 3 ? dialogs.records.last().text : QString();
}

} // namespace

// The logon tests share one order: prepare the vault on disk, damage it, start the window, queue
// the answers, then log on. Answers must be queued before logOn because the boxes come up while it
// runs or shortly after.
class TestDamageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void damagedFolderAtLogonIsRepaired();
    void damagedVaultIndexAtLogonIsRepaired();
    void damageNoticeAtLogon_data();
    void damageNoticeAtLogon();
    void damagedVersionFileIsRepaired();
    void journalLossIsNoSuccessOfTheRepair();
    void damagedFolderViewSaysSo();
    void damagedKeyFileNotice();
    void damagedFolderOnAddNotice();
    void unprovableListAsksTwice();
    void storedDataCutShortIsTold();

private:
    // Puts report.txt with these bytes into V/a/b; the index file of the damaged place.
    QString storeReport(const VYNFileSystemEntry &entry, const QByteArray &bytes, bool vaultIndex);
    // The same, left whole; the index file of the folder a.
    bool storeWhole(const VYNFileSystemEntry &entry, const QByteArray &bytes, QString *folderIndex = nullptr);
};

void TestDamageWindow::initTestCase()
{
    // A skip in initTestCase makes Qt Test skip the whole class, so none of the tests runs without
    // real windows to picture.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    // Qt derives its standard per-application paths from these two names, so they are set before a
    // test starts a window.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestDamageWindow::cleanup()
{
    // Qt Test calls this after a test that failed halfway too. Waiting here keeps a pool task of
    // one test from running on into the next one's home.
    QThreadPool::globalInstance()->waitForDone();
}

// Stores the report through a vault object of its own, before a window exists. The folder index
// path is optional, for callers that go on to damage that file.
bool TestDamageWindow::storeWhole(const VYNFileSystemEntry &entry, const QByteArray &bytes, QString *folderIndex)
{
    VaultSetup setup(entry.path, entry.key, entry.name);
    if (!setup.open(entry.key) || setup.vault->load() != VYNException::NoError)
        return false;
    const QString source = QFileInfo(entry.path).absolutePath() + "/report.txt";
    writeTestFile(source, bytes);
    // Relies on the fixture's vault already holding the folders a and b; this helper does not
    // create them.
    auto *b = setup.vault->findContainerByPath("/a/b");
    b->addFile(source)->encrypt(source);
    // The save has to succeed before the damage is done, so that the indexes on disk name the
    // report and a repair has something to bring back.
    if (setup.vault->save() != VYNException::NoError)
        return false;
    // The physical name of the index is asked of the container, so it has to be taken while the
    // vault is still loaded.
    if (folderIndex)
        *folderIndex = VYNItemContainer::getIndexFilePhysicalName(setup.vault->findContainerByPath("/a"), false);
    return true;
}

QString TestDamageWindow::storeReport(const VYNFileSystemEntry &entry, const QByteArray &bytes, bool vaultIndex)
{
    QString index;
    if (!storeWhole(entry, bytes, &index))
        return QString();
    if (vaultIndex)
        index = entry.path + "/index.dat";
    // One byte is flipped, at offset 24 in the vault index but at 512 + 24 = 536 in a folder
    // index. If the flip fails the result is empty, which the tests check before they start a
    // window.
    return flipPayloadByte(index, vaultIndex ? 24 : 512 + 24) ? index : QString();
}

void TestDamageWindow::damagedFolderAtLogonIsRepaired()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QByteArray report = randomBytes(5000, 7);
    const QString index = storeReport(entries.first(), report, false);
    QVERIFY(!index.isEmpty());
    auto window = shownWindow();
    QVERIFY(window);

    QImage notice;
    QImage progressShot;
    ScriptedDialogs dialogs;
    // The first answer starts the repair from the notice; the second then meets the completion box
    // of that same repair. Swapped, they would not fit the boxes.
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = grabShown(box, QStringLiteral("damage_notice_folder.png"));
        clickText(box, QStringLiteral("Recover now"));
    });
    dialogs << saveRepairWindow(QStringLiteral("damage_repair_folder.png"), &progressShot);
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Told at the logon, without opening the folder.
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 2, 15000);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The folder V/a of the vault V is damaged: its index cannot be read, so its files are not "
                       "shown. Do you want to try repairing the vault now?"));
    QCOMPARE(dialogs.records.last().text, QStringLiteral("Repair completed successfully."));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    // This also catches a progress window that was not found: its image is then null, with no
    // pixels to count.
    QVERIFY(markedPixels(progressShot, progressShot.rect()) > 300);

    // Kept aside, and what it held came back from the stored files.
    const QFileInfo info(index);
    // Exactly one match shows that the unreadable index was kept, and set aside a single time.
    QCOMPARE(QDir(info.absolutePath()).entryList({ info.fileName() + ".damaged-*" }).size(), 1);
    VYNItem *back = rootVault("V")->findItem("/a/b/report.txt");
    QVERIFY(back);
    // Comparing the decrypted bytes goes further than finding the name: the rebuilt index must
    // also lead to the right stored data and a key that opens it.
    QCOMPARE(decryptedContent(back, setup.home.path() + "/out/report.txt"), report);
    QVERIFY(!containerAt("V/a")->isIndexDamaged());
}

// Unlike a damaged folder index, this one stops the vault from opening at all, so the question
// comes during the logon and the boxes are counted without polling.
void TestDamageWindow::damagedVaultIndexAtLogonIsRepaired()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QByteArray report = randomBytes(3000, 9);
    const QString index = storeReport(entries.first(), report, true);
    QVERIFY(!index.isEmpty());
    auto window = shownWindow();
    QVERIFY(window);

    QImage notice;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = grabShown(box, QStringLiteral("damage_notice_vault_index.png"));
        clickText(box, QStringLiteral("Yes"));
    });
    dialogs << saveRepairWindow(QStringLiteral("damage_repair_vault_index.png"));
    logOn(*window);
    QVERIFY(browserShown(*window));
    // More than two boxes are allowed here; the loop below then checks that none of them is the
    // general error.
    QVERIFY(dialogs.records.size() >= 2);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The index of the vault V is damaged and cannot be read, so the vault cannot be opened. Do you "
                       "want to repair it now? The damaged index is kept beside the vault's files."));
    QCOMPARE(dialogs.records.at(1).text, QStringLiteral("Repair completed successfully."));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records))
        QVERIFY2(!record.text.contains("could not be opened"), qPrintable(record.text));

    VYNVault *vault = rootVault("V");
    QVERIFY(vault->isLoaded());
    const QFileInfo info(index);
    QCOMPARE(QDir(info.absolutePath()).entryList({ "index.dat.damaged-*" }).size(), 1);
    VYNItem *back = vault->findItem("/a/b/report.txt");
    QVERIFY(back);
    QCOMPARE(decryptedContent(back, setup.home.path() + "/out/report.txt"), report);
}

// The row names become part of the PNG names, so "index_missing" gives
// damage_notice_index_missing.png. The damage column is the word LogonHome::damage takes. The two
// rows that offer a repair answer No, so the window is shown with the damage still there.
void TestDamageWindow::damageNoticeAtLogon_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("button");
    QTest::newRow("version") << "version format"
                             << "No";
    QTest::newRow("index_missing") << "index missing"
                                   << "No";
    QTest::newRow("vault_list") << "list cut"
                                << "OK";
    QTest::newRow("journal") << "journal"
                             << "OK";
}

void TestDamageWindow::damageNoticeAtLogon()
{
    QFETCH(QString, damage);
    QFETCH(QString, button);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(LogonHome::damage(damage, entries.first()));
    auto window = shownWindow();
    QVERIFY(window);

    QImage notice;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = grabShown(box, QStringLiteral("damage_notice_%1.png").arg(QTest::currentDataTag()));
        clickText(box, button);
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Besides it, a damaged journal leaves the stored data it named to be offered back.
    QCOMPARE(dialogs.records.size() - dialogs.texts().filter(QStringLiteral("no index names")).size(), 1);
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    // Saved for viewing only; its pixels are not checked.
    grabShown(window.get(), QStringLiteral("damage_after_%1.png").arg(QTest::currentDataTag()));
}

void TestDamageWindow::damagedVersionFileIsRepaired()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    const QByteArray report = randomBytes(2000, 11);
    QVERIFY(storeWhole(entries.first(), report));
    const QString folder = entries.first().path;
    // Read after the report is stored and before the repair, so that the comparison at the end
    // shows whether the repair touched the index.
    const QByteArray index = readTestFile(folder + "/index.dat");
    QVERIFY(LogonHome::damage("version format", entries.first()));
    auto window = shownWindow();
    QVERIFY(window);
    ScriptedDialogs dialogs;
    dialogs << saveAndClick(QStringLiteral("damage_notice_version_repair.png"), QStringLiteral("Yes"))
            << saveRepairWindow(QStringLiteral("damage_repair_version.png"));
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(dialogs.records.size() >= 2);
    QVERIFY(dialogs.records.first().text.startsWith("The version file of the vault V is damaged"));
    QCOMPARE(dialogs.records.at(1).text, QStringLiteral("Repair completed successfully."));
    // Written again from the index and the list; the index itself was left as it was.
    QVERIFY(rootVault("V")->isLoaded());
    QCOMPARE(QDir(folder).entryList({ "version.dat.damaged-*" }).size(), 1);
    QCOMPARE(readTestFile(folder + "/index.dat"), index);
    // The rewritten version file must give the vault the same id as its list entry, not a new one.
    QCOMPARE(rootVault("V")->getUuid(), entries.first().id);
    VYNItem *back = rootVault("V")->findItem("/a/b/report.txt");
    QVERIFY(back);
    QCOMPARE(decryptedContent(back, setup.home.path() + "/out/report.txt"), report);
}

void TestDamageWindow::journalLossIsNoSuccessOfTheRepair()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(LogonHome::damage("journal", entries.first()));
    auto window = shownWindow();
    QVERIFY(window);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    // The logon may have shown one box or more, so the repair is measured against this count and
    // must add exactly one.
    const int before = dialogs.records.size();
    QCOMPARE(before - dialogs.texts().filter(QStringLiteral("no index names")).size(), 1);

    // The repair brings back the stored file the journal named, but cannot say it lost nothing.
    QImage shot;
    // Queued only now, so that it answers the completion box of the repair started below and not a
    // box of the logon.
    dialogs << saveRepairWindow(QStringLiteral("damage_repair_journal.png"), &shot);
    window->repairVault(rootVault("V"));
    QCOMPARE(dialogs.records.size(), before + 1);
    const QString last = dialogs.records.last().text;
    QVERIFY2(last.startsWith("The repair is finished, but some changes made to the vault after"), qPrintable(last));
    QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

void TestDamageWindow::damagedFolderViewSaysSo()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(!storeReport(entries.first(), randomBytes(100, 3), false).isEmpty());
    auto window = shownWindow();
    QVERIFY(window);
    ScriptedDialogs dialogs;
    // Putting the repair off leaves the index unreadable, which is the state the view has to show.
    dialogs << ScriptedDialogs::buttonText("Recover later");
    logOn(*window);
    QVERIFY(browserShown(*window));
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 1, 15000);
    VYNItemContainer *a = containerAt("V/a");
    QVERIFY(a);
    window->showContainer(a);
    // The damaged folder must still become the shown one, not be refused; the next check makes
    // sure that showing it did not clear its damaged state.
    QCOMPARE(VYNFileSystemModel::instance()->root(), a);
    QVERIFY(a->isIndexDamaged());
    const QImage shot = grabShown(window.get(), QStringLiteral("damage_folder_view.png"));
    QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

void TestDamageWindow::damagedKeyFileNotice()
{
    // Cutting keychain.dat to 100 bytes is the damage; the result of the resize tells the helper
    // whether it was done.
    const QString told
        = addDamagedCandidate([](const QString &folder) { return QFile::resize(folder + "/keychain.dat", 100); },
            QStringLiteral("damage_notice_keychain.png"));
    QVERIFY2(told.startsWith("The key file"), qPrintable(told));
}

// Add Existing Vault of a folder whose index does not read under the right password: the box
// names the folder and the file, with the way forward.
void TestDamageWindow::damagedFolderOnAddNotice()
{
    const QString told
        = addDamagedCandidate([](const QString &folder) { return flipByteAt(folder + "/index.dat", -3); },
            QStringLiteral("damage_notice_add_index.png"));
    QVERIFY2(told.contains("Candidate cannot be used: its file index.dat is damaged"), qPrintable(told));
    QVERIFY2(told.contains("Restore Vault Data"), qPrintable(told));
}

// Starting an empty list takes two steps, the choice and then the password again. The third box is
// the closing message.
void TestDamageWindow::unprovableListAsksTwice()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(LogonHome::damage("list header", entries.first()));
    auto window = shownWindow();
    QVERIFY(window);

    QImage question;
    QImage again;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        question = grabShown(box, QStringLiteral("damage_notice_vault_list_header.png"));
        clickText(box, "Start an empty list");
    }) << ScriptedDialogs::act([&](QDialog *prompt) {
        again = grabShown(prompt, QStringLiteral("damage_notice_vault_list_again.png"));
        auto *input = qobject_cast<QInputDialog *>(prompt);
        // A QVERIFY inside the lambda marks the test as failed but returns from the lambda alone;
        // the test function itself runs on.
        QVERIFY(input);
        input->setTextValue(password());
        input->accept();
    }) << ScriptedDialogs::buttonText("OK");
    logOn(*window);
    QVERIFY(browserShown(*window));
    QCOMPARE(dialogs.records.size(), 3);
    QVERIFY(markedPixels(question, question.rect()) > 300);
    QVERIFY(markedPixels(again, again.rect()) > 100);
}

// A stored file cut short outside the program: its first open after the logon tells it in the
// window, once, with the file and what to do.
void TestDamageWindow::storedDataCutShortIsTold()
{
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    QVERIFY(storeWhole(entries.first(), randomBytes(2000, 5)));
    QString storage;
    {
        // A separate vault object is opened just to learn where the report's data lies on disk.
        // The block ends its life before the file is cut and the window loads the vault.
        VaultSetup stored(entries.first().path, entries.first().key, entries.first().name);
        QVERIFY(stored.open(entries.first().key) && stored.vault->load() == VYNException::NoError);
        storage = qobject_cast<VYNFile *>(stored.vault->findItem("/a/b/report.txt"))->getFullPhysicalFileName();
    }
    // The report has 2000 bytes and the header 512, so the whole file is 2512 bytes and the cut
    // one 512 + 300 = 812, the two numbers the message must name.
    QVERIFY(QFile::resize(storage, FileHeaderSize + 300));
    auto window = shownWindow();
    QVERIFY(window);
    ScriptedDialogs dialogs;
    QImage shot;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        shot = grabShown(box, QStringLiteral("damage_notice_stored_cut.png"));
        clickText(box, "OK");
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    auto *file = qobject_cast<VYNFile *>(rootVault("V")->findItem("/a/b/report.txt"));
    QVERIFY(file);
    // Opening still succeeds on the cut file. The second open is there to show that the damage is
    // not told again.
    for (int open = 0; open < 2; ++open) {
        QVERIFY(file->open(QIODevice::ReadOnly));
        file->release();
    }
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 1, 10000);
    // The wait above ends as soon as one box is recorded. This pause gives a wrongly repeated box
    // time to appear before the count is checked again.
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 1);
    const QString told = dialogs.records.first().text;
    QVERIFY2(told.contains("V/a/b/report.txt: its stored data is cut short (812 of 2512 bytes)"), qPrintable(told));
    QVERIFY2(told.contains("Restore these files from a backup"), qPrintable(told));
    QVERIFY(markedPixels(shot, shot.rect()) > 300);
}

KW_TEST_MAIN(TestDamageWindow)
#include "tst_damagewindow.moc"
