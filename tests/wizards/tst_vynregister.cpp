// The first-run setup wizard, clicked through as a new user would: pages and buttons, the
// location page over fake drives, the password rules, and whole runs down to the vault lists.

#include "keypadtyping.h"
#include "packagefixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "unprivileged.h"
#include "vynexception.h"
#include "vyninputdialog.h"
#include "wizardtestutil.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using namespace WizardTest;

namespace {

// The spaces are part of the button texts: the box's buttons are compared with these exact
// strings, and declinedQuestionMakesNewVaultBeside() relies on them to tell a button from a typed
// password. Trimming them here would break both.
const QString yes = QStringLiteral(" Yes ");
const QString no = QStringLiteral(" No ");

// Reads one number per row of the step list, from role UserRole + 3. In the table of
// navigation_data() 0 stands for a step already passed, 1 for the current one and 2 for one still
// to come, so the location page gives 0, 1, 2, 2.
QList<int> stepStates(VYNRegister &wizard)
{
    QList<int> states;
    QAbstractItemModel *model = widget<QListView>(wizard, "listView")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        states << model->index(row, 0).data(Qt::UserRole + 3).toInt();
    return states;
}

// Keeps the order of the list, so a comparison with the result checks the order of the vaults as
// well as their names.
QStringList entryNames(const VYNFileSystemEntryList &list)
{
    QStringList names;
    for (const VYNFileSystemEntry &entry : list)
        names << entry.name;
    return names;
}

// How far a navigation case walks the wizard.
enum Stage {
    // The order matters: walkTo() compares stages with >=, so each value must stand after the ones
    // whose steps it builds on. LocationNothingChosen is a side branch that stops on the location
    // page.
    TermsOpen,
    TermsTicked,
    Location,
    LocationNothingChosen,
    PasswordEmpty,
    PasswordValid,
    Copying,
    Done,
};

// Replays the clicks from the terms page up to the given stage, each step resting on the ones
// before it. Stages from PasswordEmpty on choose both places, so the caller must have added a
// drive before the wizard is made. PasswordValid, for example, ticks the terms, presses Next once,
// chooses the location and types the passwords, but doesn't press Next again.
void walkTo(VYNRegister &wizard, int stage)
{
    if (stage >= TermsTicked)
        widget<QCheckBox>(wizard, "checkBox")->setChecked(true);
    if (stage >= Location)
        clickNext(wizard);
    // With neither place ticked there is no way forward, so the walk has to end here. Without the
    // return the >= tests below would not catch this stage anyway, but the early exit keeps it
    // apart from the main path.
    if (stage == LocationNothingChosen) {
        setChecked(widget<QCheckBox>(wizard, "chkRegDesktop"), false);
        setChecked(widget<QCheckBox>(wizard, "chkRegFlash"), false);
        return;
    }
    // Both places are chosen so that the copying page is part of the walk; with this computer
    // alone the wizard goes from the password page straight to the done page, as computerOnly()
    // shows.
    if (stage >= PasswordEmpty)
        chooseLocation(wizard, true, true);
    // Seven characters with both cases, a digit and a special character: the first row of
    // passwordRules_data() shows that this is enough to enable Next.
    if (stage >= PasswordValid)
        typePasswords(wizard, QStringLiteral("Abcde1!"), QStringLiteral("Abcde1!"));
    if (stage >= Copying)
        clickNext(wizard);
    if (stage >= Done) {
        // The download ends (here without a package): Next goes on without the program.
        wizard.downloadFail(QStringLiteral("Failed: no package in this test"));
        clickNext(wizard);
    }
}

// Writes a version.dat that is well formed apart from whatever name the caller passes, so a
// refusal can be put down to the name. The fields are streamed in a fixed order with fixed 32-bit
// widths; changing either would make the file damaged instead of badly named. A failing QVERIFY
// leaves this helper only, and the calling test runs on although it is marked as failed.
void writeVersionFile(const QString &vaultFolder, const QString &name)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(3) << QUuid::createUuid() << qint32(VaultTypeLocal) << qint32(3) << name;
    QVERIFY(writeTestFile(vaultFolder + "/version.dat", bytes));
}

// The first loads of the vaults it makes fail, by their result or by an exception; the rest load.
class LoadFailingWizard : public VYNRegister
{
public:
    // The number of failures is spent across the wizard's whole life, not per page. With 1, the
    // first vault load fails and the next attempt goes through, which lets one test cover both the
    // failure and the retry.
    LoadFailingWizard(int failures, bool throws)
        : failures(failures)
        , throws(throws)
    {
    }

protected:
    int loadNewVault(VYNVault *vault) override
    {
        // Once the failures are used up the real load runs, so a second press of Next exercises
        // the wizard's own code from end to end.
        if (failures == 0)
            return VYNRegister::loadNewVault(vault);
        // Counted down before the throw, because nothing after it would run. Otherwise the
        // throwing case would fail for ever and the retry could not succeed.
        --failures;
        if (throws)
            throw VYNException(QStringLiteral("load broke"));
        return VYNException::GeneralError;
    }

private:
    // Failures still to hand out; it goes down by one per failing load and stays at zero from then
    // on.
    int failures;
    // Chooses how a failure shows: true raises a VYNException with the text "load broke", false
    // returns GeneralError. The wizard has to take the vault back in both cases, but it shows a
    // box just for the exception.
    bool throws;
};

// Shared by two tests that must cover the same two kinds of failure, so a kind added here is tried
// both for a lone vault and for a drive vault beside an adopted one.
void addLoadFailureRows()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("load fails") << false;
    QTest::newRow("load throws") << true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with cleanup() after each
// run. The tests share no wizard: each makes its own over a fresh WizardHome, so no test depends
// on what an earlier one left on disk.
class TestVYNRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void navigation_data();
    void navigation();
    void returnNeedsTickedTerms();
    void frameCloseRejects_data();
    void frameCloseRejects();
    void stepNamesStayEnglish_data();
    void stepNamesStayEnglish();

    void locationPaths_data();
    void locationPaths();
    void locationWithoutDrives();
    void locationWithSkippedDrives();
    void locationRunningFromDrive();

    void passwordRules_data();
    void passwordRules();
    void shortPasswordWarns();
    void keypadFillsPasswordFields();

    void computerOnly();
    void bothPlaces();
    void driveOnlyWhileRunningFromIt();
    void adoptEarlierVault();
    void adoptionAsksThroughPasswordInputDialog();
    void declinedQuestionMakesNewVaultBeside_data();
    void declinedQuestionMakesNewVaultBeside();
    void emptyVaultFolderIsNoVault();
    void bothPlacesDeclinedDriveVaultGetsOneBeside();
    void unwritableVaultPlaceKeepsPasswordPage_data();
    void unwritableVaultPlaceKeepsPasswordPage();
    void adoptionRefused_data();
    void adoptionRefused();
    void damagedVaultIsToldAsDamage_data();
    void damagedVaultIsToldAsDamage();
    void bothPlacesAdoptedGetsFreshDriveKey();
    void bothPlacesAdoptionNotWrittenKeepsAVault();
    void listWriteFailureKeepsPasswordPage_data();
    void listWriteFailureKeepsPasswordPage();
    void previousThenNextMakesNothingAgain();
    void failedLoadIsTakenBack_data();
    void failedLoadIsTakenBack();
    void failedDriveVaultBesideAdoptedIsTakenBack_data();
    void failedDriveVaultBesideAdoptedIsTakenBack();
    void downloadProgress();
    void copyToDrive_data();
    void copyToDrive();
    void failedCopySaysWhy_data();
    void failedCopySaysWhy();

private:
    // The home of the running test, held here and not in the test so that it outlives the wizard,
    // a local of the test function. It is null between tests.
    std::unique_ptr<WizardHome> home;
    WizardHome &freshHome()
    {
        // The new home is built before the old one is destroyed, so a second call within one test
        // would have two alive for a moment. As cleanup() empties the pointer after each run, one
        // call per test avoids that. References to an earlier home become invalid here.
        home = std::make_unique<WizardHome>();
        return *home;
    }
};

void TestVYNRegister::initTestCase()
{
    // Qt derives its default settings and data locations from these two names, so they are set
    // once, before any test makes a home or a wizard.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// Runs after every data row, also after a failed one. The wizard and the scripted dialogs were
// locals of the test function and are gone by now, so nothing of theirs still uses the folders.
void TestVYNRegister::cleanup()
{
    home.reset();
}

// One row per stage. The enum values are cast to int because QFETCH insists on the column's exact
// type. Page numbers are indexes of the stacked widget; the walk goes 0, 2, 3, 4, 5 and doesn't
// stop at 1.
void TestVYNRegister::navigation_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previousShown");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QList<int>>("steps");

    QTest::newRow("terms") << int(TermsOpen) << 0 << false << "Next" << false << QList<int> { 1, 2, 2, 2 };
    QTest::newRow("terms ticked") << int(TermsTicked) << 0 << false << "Next" << true << QList<int> { 1, 2, 2, 2 };
    QTest::newRow("location") << int(Location) << 2 << true << "Next" << true << QList<int> { 0, 1, 2, 2 };
    // Without a chosen place Next is disabled, while Previous stays and the steps read as on the
    // normal location page: the choice affects the button and not the progress shown.
    QTest::newRow("location, nothing") << int(LocationNothingChosen) << 2 << true << "Next" << false
                                       << QList<int> { 0, 1, 2, 2 };
    // Previous is hidden on the password page, yet shown again on the copying page, from which
    // previousThenNextMakesNothingAgain() goes back here.
    QTest::newRow("password") << int(PasswordEmpty) << 3 << false << "Next" << false << QList<int> { 0, 0, 1, 2 };
    QTest::newRow("password valid") << int(PasswordValid) << 3 << false << "Next" << true << QList<int> { 0, 0, 1, 2 };
    // Copying has no step of its own: pages 3 and 4 both show the third step as current, so four
    // steps cover five pages. Next is off because the download hasn't ended.
    QTest::newRow("copying") << int(Copying) << 4 << true << "Next" << false << QList<int> { 0, 0, 1, 2 };
    // The last page changes the button's text to "Finish" and marks the fourth step as the current
    // one, not as passed.
    QTest::newRow("done") << int(Done) << 5 << false << "Finish" << true << QList<int> { 0, 0, 0, 1 };
}

void TestVYNRegister::navigation()
{
    QFETCH(int, stage);
    QFETCH(int, page);
    QFETCH(bool, previousShown);
    QFETCH(QString, nextText);
    QFETCH(bool, nextEnabled);
    QFETCH(QList<int>, steps);

    WizardHome &h = freshHome();
    // The drive must be there before the wizard is made and walked, because walkTo() ticks the
    // flash drive for every stage from the password page on.
    h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    wizard.show();
    walkTo(wizard, stage);

    // The page is asked twice, once of the wizard and once of the stacked widget, to catch a
    // wizard whose own notion of the page has drifted from what is on screen.
    QCOMPARE(wizard.page(), page);
    QCOMPARE(widget<QStackedWidget>(wizard, "stackedWidget")->currentIndex(), page);
    QCOMPARE(previous(wizard)->isVisible(), previousShown);
    QCOMPARE(next(wizard)->isVisible(), true);
    QCOMPARE(next(wizard)->text(), nextText);
    QCOMPARE(next(wizard)->isEnabled(), nextEnabled);
    QCOMPARE(stepStates(wizard), steps);
    // An empty list proves that no question or error box came up on the way; the drive and the
    // computer hold no earlier vault here.
    QCOMPARE(dialogs.texts(), QStringList());
}

// Return acts as a press of Next, so it must respect the button being disabled: with the terms
// unticked the wizard neither moves on nor closes, and with them ticked the same key leads to the
// location page.
void TestVYNRegister::returnNeedsTickedTerms()
{
    freshHome();
    VYNRegister wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTest::keyClick(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.page(), int(VYNRegister::TermsPage));
    QVERIFY(wizard.isVisible());

    widget<QCheckBox>(wizard, "checkBox")->setChecked(true);
    QTest::keyClick(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.page(), int(VYNRegister::LocationPage));
}

// Closing at any of the five stages listed must give Rejected, even on the done page where all the
// work is finished. The last row differs from "done" in the final action alone, and only that one
// gives Accepted.
void TestVYNRegister::frameCloseRejects_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("result");
    QTest::newRow("terms") << int(TermsOpen) << false << int(QDialog::Rejected);
    QTest::newRow("location") << int(Location) << false << int(QDialog::Rejected);
    QTest::newRow("password") << int(PasswordValid) << false << int(QDialog::Rejected);
    QTest::newRow("copying") << int(Copying) << false << int(QDialog::Rejected);
    QTest::newRow("done") << int(Done) << false << int(QDialog::Rejected);
    QTest::newRow("finish") << int(Done) << true << int(QDialog::Accepted);
}

void TestVYNRegister::frameCloseRejects()
{
    QFETCH(int, stage);
    QFETCH(bool, finish);
    QFETCH(int, result);

    WizardHome &h = freshHome();
    h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    // exec() blocks until the dialog ends, so the walk has to be queued before it; the zero timer
    // fires as soon as exec() runs its event loop. Capturing locals by reference works because
    // this function stays inside exec() meanwhile.
    QTimer::singleShot(0, &wizard, [&] {
        walkTo(wizard, stage);
        if (finish)
            clickNext(wizard);
        else
            wizard.close(); // what the frame's close button does
    });
    // A real modal run: the answer must end it.
    ModalRunner::Runner runner = ModalRunner::setRunner({});
    // Returns only when the close or the finish in the queued walk has ended the modal loop. Were
    // the close ignored, the test would hang here instead of failing a comparison.
    const int got = wizard.exec();
    // The earlier runner is put back before the checks, since a failing QCOMPARE returns at once
    // and would leave the empty runner in place for the tests that follow.
    ModalRunner::setRunner(runner);
    QCOMPARE(got, result);
    QVERIFY(!wizard.isVisible());
}

// The English row needs no translator and shows the names as they are written. The other rows show
// that they don't change under a translation, with a right-to-left language among them.
void TestVYNRegister::stepNamesStayEnglish_data()
{
    QTest::addColumn<QString>("code"); // the program's translation in use; none for English
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
    QTest::newRow("Arabic") << QStringLiteral("ar_AR");
}

void TestVYNRegister::stepNamesStayEnglish()
{
    QFETCH(QString, code);
    const QStringList english { "User License", "Install on device", "Create a password", "Done !" };
    QTranslator translation;
    // An empty code means English: nothing is loaded. Otherwise both the load and the installation
    // must succeed, as a missing .qm file would leave the program in English and let the
    // comparison below pass without testing anything.
    if (!code.isEmpty()) {
        QVERIFY(translation.load(QStringLiteral(KW_TRANSLATIONS_DIR "/keepwell_%1.qm").arg(code)));
        QVERIFY(QCoreApplication::installTranslator(&translation));
        // The wizard's own texts are in that language meanwhile.
        QVERIFY(QCoreApplication::translate("VYNRegister", "Create your password:") != "Create your password:");
    }
    QCOMPARE(setupStepNames(), english);
    freshHome();
    VYNRegister wizard;
    // The view's model is fetched once and kept across the page change and the language event, so
    // the checks below read the same model that the wizard shows.
    QAbstractItemModel *model = widget<QListView>(wizard, "listView")->model();
    QCOMPARE(model->rowCount(), 4);
    // Also after a page change and a retranslation of the form, the step list reads in English.
    WizardTest::acceptTerms(wizard);
    // The wizard was made after the translator was installed and so missed the change event Qt
    // sends at that time. It is sent by hand here, and sendEvent() delivers it before returning,
    // so the rows can be read at once.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&wizard, &languageChange);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Role UserRole + 1 holds the step's name and UserRole + 2 its row number, next to the
        // state in UserRole + 3 that stepStates() reads.
        QCOMPARE(model->index(row, 0).data(Qt::UserRole + 1).toString(), english.at(row));
        QCOMPARE(model->index(row, 0).data(Qt::UserRole + 2).toInt(), row);
    }
    // Takes the translation out again so that later tests compare against English texts. In the
    // English row it was never installed, and the call does nothing.
    QCoreApplication::removeTranslator(&translation);
}

// The last two columns follow from the first two: a place that is ticked must have its paths
// filled in, and one that isn't must have them empty.
void TestVYNRegister::locationPaths_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("localVault");
    QTest::addColumn<bool>("onDrive");
    QTest::newRow("this computer") << true << false << int(VYNRegister::ThisComputer) << true << false;
    QTest::newRow("flash drive") << false << true << int(VYNRegister::FlashDrive) << false << true;
    QTest::newRow("both") << true << true << int(VYNRegister::Both) << true << true;
}

void TestVYNRegister::locationPaths()
{
    QFETCH(bool, computer);
    QFETCH(bool, flash);
    QFETCH(int, mode);
    QFETCH(bool, localVault);
    QFETCH(bool, onDrive);

    WizardHome &h = freshHome();
    // The drive's root comes back with its trailing separator, which is why the paths below are
    // formed by appending the folder name directly.
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    acceptTerms(wizard);

    // The drive list is filled on the way to the location page, so it is read after the terms are
    // accepted. Each row carries the label, serial and size as texts, with the mount root hidden
    // in the user role of the first column.
    auto *drives = widget<QTreeWidget>(wizard, "treeWidget");
    QCOMPARE(drives->topLevelItemCount(), 1);
    QTreeWidgetItem *row = drives->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("STICK"));
    QCOMPARE(row->data(0, Qt::UserRole).toString(), stick);
    QCOMPARE(row->text(1), QStringLiteral("SERIAL-STICK"));
    QVERIFY(row->text(2).endsWith(QStringLiteral("B")));
    // The drive is already selected although nobody clicked it, so ticking the flash drive box is
    // enough to go on.
    QCOMPARE(drives->currentItem(), row);
    QVERIFY(drives->isEnabled());
    QCOMPARE(widget<QLabel>(wizard, "lblHostname")->text(), Utils::getHostName());
    QVERIFY(widget<QCheckBox>(wizard, "chkRegDesktop")->isChecked());

    chooseLocation(wizard, computer, flash);
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QCOMPARE(wizard.installMode, mode);
    QCOMPARE(wizard.localSettingsPath, h.localSettings());
    // The paths of a place that wasn't chosen stay empty instead of pointing at a folder that will
    // not be made.
    QCOMPARE(wizard.localVaultPath, localVault ? h.localVault() : QString());
    QCOMPARE(wizard.flashRoot, onDrive ? stick : QString());
    QCOMPARE(wizard.flashSettingsPath, onDrive ? stick + "VYNKeepwell Settings" : QString());
    QCOMPARE(wizard.flashVaultPath, onDrive ? stick + "VYNKeepwell Vault" : QString());
    // The choice also reaches the program-wide mount point in VaultServices, not just the wizard's
    // own members. For "this computer" it has to remain empty although a drive is plugged in.
    QCOMPARE(VaultServices::flashDriveMountPoint(), onDrive ? stick : QString());
    // Leaving the location page already makes the settings folder on the drive, before a password
    // is chosen. With this computer alone nothing may be written to the drive.
    QCOMPARE(QFileInfo(stick + "VYNKeepwell Settings").isDir(), onDrive);
    // Nothing was there to adopt: no question.
    QCOMPARE(dialogs.records.size(), 0);
}

// No drive at all switches off the whole flash drive part: the list, its check box and its label.
// This computer is ticked from the start, so Next can be pressed at once.
void TestVYNRegister::locationWithoutDrives()
{
    freshHome();
    VYNRegister wizard;
    acceptTerms(wizard);
    QCOMPARE(widget<QTreeWidget>(wizard, "treeWidget")->topLevelItemCount(), 0);
    QVERIFY(!widget<QTreeWidget>(wizard, "treeWidget")->isEnabled());
    QVERIFY(!widget<QCheckBox>(wizard, "chkRegFlash")->isEnabled());
    QVERIFY(!widget<QLabel>(wizard, "txtSelectUSB")->isEnabled());
    QVERIFY(widget<QCheckBox>(wizard, "chkRegDesktop")->isChecked());
    QVERIFY(next(wizard)->isEnabled());
}

void TestVYNRegister::locationWithSkippedDrives()
{
    // A drive in the table whose mount folder is gone: listed nowhere, so nothing to choose.
    WizardHome &h = freshHome();
    // The false leaves the drive in the table without its mount folder, which sets this case apart
    // from having no drive at all.
    h.addStick('b', QStringLiteral("GONE"), false);
    VYNRegister wizard;
    acceptTerms(wizard);
    auto *drives = widget<QTreeWidget>(wizard, "treeWidget");
    QCOMPARE(drives->topLevelItemCount(), 0);
    // Unlike with no drives at all, the check box is enabled here, so the user can tick it with
    // nothing in the list to select. The steps below cover that state.
    QVERIFY(widget<QCheckBox>(wizard, "chkRegFlash")->isEnabled());

    // This computer is still ticked, yet Next goes off: a ticked flash drive needs a selected row,
    // and the other place doesn't make up for it.
    setChecked(widget<QCheckBox>(wizard, "chkRegFlash"), true);
    QVERIFY(!next(wizard)->isEnabled());
    setChecked(widget<QCheckBox>(wizard, "chkRegDesktop"), false);
    QVERIFY(!next(wizard)->isEnabled());
    wizard.selectUSBNext(); // as a double click would
    QCOMPARE(wizard.page(), int(VYNRegister::LocationPage));
    // The refused step must not leave a half-made choice behind: the mode stays unset as well as
    // the page.
    QCOMPARE(wizard.installMode, int(VYNRegister::NoMode));
    // With no drive selected the root is empty, and the settings path would shrink to this bare
    // name in the current directory. The check makes sure that no such folder was made there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("VYNKeepwell Settings")));
}

void TestVYNRegister::locationRunningFromDrive()
{
    WizardHome &h = freshHome();
    // Another drive is added first, so that choosing simply the first row would give the wrong one
    // and show up below.
    h.addStick('b', QStringLiteral("OTHER"));
    const QString own = h.addStick('c', QStringLiteral("OWN"));
    // Both values must be set before the wizard is made: the first says that the program runs from
    // a drive and the second says from which.
    VaultServices::setRunningFromFlashDrive(true);
    VaultServices::setFlashDriveMountPoint(own);
    VYNRegister wizard;
    acceptTerms(wizard);

    auto *desktop = widget<QCheckBox>(wizard, "chkRegDesktop");
    auto *drives = widget<QTreeWidget>(wizard, "treeWidget");
    // Running from a drive rules out installing on this computer: the box is unticked and locked,
    // and the drive list is locked on the program's own drive, so there is nothing for the user to
    // choose.
    QVERIFY(!desktop->isChecked());
    QVERIFY(!desktop->isEnabled());
    QVERIFY(!widget<QLabel>(wizard, "lblHostname")->isEnabled());
    QVERIFY(widget<QCheckBox>(wizard, "chkRegFlash")->isChecked());
    QCOMPARE(drives->topLevelItemCount(), 2);
    QVERIFY(drives->currentItem());
    QCOMPARE(drives->currentItem()->data(0, Qt::UserRole).toString(), own);
    QVERIFY(!drives->isEnabled());

    // Nothing was ticked or selected by hand; the preset choice alone must be enough for Next.
    clickNext(wizard);
    QCOMPARE(wizard.installMode, int(VYNRegister::FlashDrive));
    QCOMPARE(wizard.flashRoot, own);
}

// The rules column follows the order in which passwordRules() reads the check boxes: length, both
// cases, digit, special character. They judge the first field; whether the two fields agree is a
// separate condition, shown by the match label.
void TestVYNRegister::passwordRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("confirmationFirst");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("matchLabel");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<bool>>("rules");

    const QString mismatch = QStringLiteral("Passwords do not match");
    // The shortest password that passes: seven characters, with A and bcde for the cases, 1 for
    // the digit and ! for the special character.
    QTest::newRow("seven, all rules") << "Abcde1!"
                                      << "Abcde1!" << false << true << "Abcde1!"
                                      << "" << QStringList() << QList<bool> { true, true, true, true };
    // One character less than the row above and otherwise just as varied, so the length rule alone
    // turns false and Next stays off. Together the two rows pin the limit between six and seven.
    QTest::newRow("six is too short") << "Abcd1!"
                                      << "Abcd1!" << false << false << "Abcd1!"
                                      << "" << QStringList() << QList<bool> { false, true, true, true };
    QTest::newRow("no special") << "Abcdef1"
                                << "Abcdef1" << false << false << "Abcdef1"
                                << "" << QStringList() << QList<bool> { true, true, true, false };
    QTest::newRow("one case") << "abcde1!"
                              << "abcde1!" << false << false << "abcde1!"
                              << "" << QStringList() << QList<bool> { true, false, true, true };
    // Every rule holds for the first field, but the last characters differ, ! against ?. Next must
    // stay off and the label must say why.
    QTest::newRow("entries differ") << "Abcde1!"
                                    << "Abcde1?" << false << false << "Abcde1!" << mismatch << QStringList()
                                    << QList<bool> { true, true, true, true };
    // The letter is refused as it is typed: a box explains it and the field stays empty, so no
    // rule is met. With both fields empty the label reports no mismatch.
    QTest::newRow("accented letter") << QString::fromUtf8("é") << "" << false << false << ""
                                     << "" << QStringList { "Please use English characters" }
                                     << QList<bool> { false, false, false, false };
    // The confirmation is typed while the password is still empty. That already counts as a
    // mismatch, and none of the rules lights up, because the confirmation isn't what they judge.
    QTest::newRow("confirmation first") << ""
                                        << "Abc" << true << false << "" << mismatch << QStringList()
                                        << QList<bool> { false, false, false, false };
}

void TestVYNRegister::passwordRules()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, confirmationFirst);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, matchLabel);
    QFETCH(QStringList, boxes);
    QFETCH(QList<bool>, rules);

    freshHome();
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    acceptTerms(wizard);
    // This computer alone is enough here, so no drive is needed to reach the password page.
    chooseLocation(wizard, true, false);
    auto *field = widget<QLineEdit>(wizard, "lnePassword");
    auto *again = widget<QLineEdit>(wizard, "lneRePassword");
    // The order of typing is part of the case: the match label and Next must be worked out after a
    // change in either field, not just in the second one.
    if (confirmationFirst) {
        typeKeys(again, confirmation);
        typeKeys(field, password);
    } else {
        typeKeys(field, password);
        typeKeys(again, confirmation);
    }
    QCOMPARE(next(wizard)->isEnabled(), nextEnabled);
    QCOMPARE(field->text(), fieldAfter);
    QCOMPARE(widget<QLabel>(wizard, "lblPasswordMatch")->text(), matchLabel);
    // The texts of all boxes shown so far must match exactly, so a row with an empty list also
    // proves that ordinary typing brings up no box.
    QCOMPARE(dialogs.texts(), boxes);
    // Reads the four boxes in the order of the rules column; changing the order on one side would
    // compare the wrong rules.
    const QList<bool> shown { widget<QCheckBox>(wizard, "chk6Character")->isChecked(),
        widget<QCheckBox>(wizard, "chkUpperLower")->isChecked(), widget<QCheckBox>(wizard, "chkNumeric")->isChecked(),
        widget<QCheckBox>(wizard, "chkSpecialCharacter")->isChecked() };
    QCOMPARE(shown, rules);
}

void TestVYNRegister::shortPasswordWarns()
{
    // Next is disabled, so only a direct completion gets here; it explains and stays.
    freshHome();
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    // Four characters with all kinds present and both fields equal, so it is the length that the
    // first box complains about. The second pair is long enough but ends in ! and ?, which leads
    // to the other message.
    typePasswords(wizard, QStringLiteral("Ab1!"), QStringLiteral("Ab1!"));
    wizard.finishCreatePass();
    typePasswords(wizard, QStringLiteral("Abcdef1!"), QStringLiteral("Abcdef1?"));
    wizard.finishCreatePass();
    QCOMPARE(dialogs.texts(),
        QStringList({ "Your password must have at least six characters. Please ensure it is entered correctly.",
            "Your passwords do not match. Please ensure they are both entered correctly." }));
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    // Neither refused completion may have made a vault: the file system's root is still empty.
    QCOMPARE(VYNFileSystem::instance()->childCount(), 0);
}

void TestVYNRegister::keypadFillsPasswordFields()
{
    freshHome();
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    // A title of its own lets the check below show that the keypad takes its title from the
    // wizard's window.
    wizard.setWindowTitle(QStringLiteral("Setup"));
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    auto *field = widget<QLineEdit>(wizard, "lnePassword");
    auto *again = widget<QLineEdit>(wizard, "lneRePassword");
    // The answers are queued before the click because the click opens a modal keypad and returns
    // only after it has closed. One answer is used per dialog, in this order.
    dialogs << keypadAnswer(QStringLiteral("Abcde1!")) << keypadAnswer(QStringLiteral("Abcde1!"));
    QTest::mouseClick(widget<QToolButton>(wizard, "btnVK1"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("Abcde1!"));
    // Text that arrives from the keypad has to run through the same rules as typed keys, otherwise
    // Next would stay off with a valid password.
    QVERIFY(widget<QCheckBox>(wizard, "chkSpecialCharacter")->isChecked());
    // The second button fills the confirmation field; with both fields equal and all rules met,
    // Next is on although no key was pressed in either field.
    QTest::mouseClick(widget<QToolButton>(wizard, "btnVK2"), Qt::LeftButton);
    QCOMPARE(again->text(), QStringLiteral("Abcde1!"));
    QVERIFY(next(wizard)->isEnabled());
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.at(0).className, QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(dialogs.records.at(0).title, QStringLiteral("Setup - Virtual Keyboard"));
    QCOMPARE(dialogs.records.at(0).parent, &wizard);

    // Cancelled, the keypad leaves the field as it was.
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("Cancel"));
    QTest::mouseClick(widget<QToolButton>(wizard, "btnVK1"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("Abcde1!"));
    // Shows that the Cancel was really used, so the click did open the keypad; without this an
    // ignored click would also leave the field unchanged.
    QCOMPARE(dialogs.pending(), 0);
}

void TestVYNRegister::computerOnly()
{
    WizardHome &h = freshHome();
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    // The spy must be connected before the run, as it records only signals sent after its
    // creation.
    QSignalSpy downloads(&wizard, &VYNRegister::vynDownload);
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    typePasswords(wizard, QStringLiteral("Secret1!x"), QStringLiteral("Secret1!x"));
    QTest::keyClicks(widget<QLineEdit>(wizard, "PasswordHint"), QStringLiteral("the usual"));
    clickNext(wizard);

    // With this computer alone there is nothing to copy, so Next on the password page skips the
    // copying page and no download is requested.
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(downloads.count(), 0);
    QCOMPARE(wizard.passwordHint, QStringLiteral("the usual"));
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });
    const VYNKey key = VYNKey::fromPassword(QStringLiteral("Secret1!x"), false);
    // The key made from the new password becomes the program's master key during setup, so the
    // vault list can be used right after the wizard without asking for it again.
    QCOMPARE(VaultServices::masterKey().bytes(), key.bytes());
    const QString list = listFile(h.localSettings());
    // The list must open with the chosen password and be reported as WrongKey for another one.
    // Checking both shows that the result depends on the password.
    QCOMPARE(VaultServices::checkPasswordFile(list, key), int(VYNCryptoFile::Done));
    QCOMPARE(VaultServices::checkPasswordFile(list, VYNKey::fromPassword(QStringLiteral("Other1!x"), false)),
        int(VYNCryptoFile::WrongKey));
    const VYNFileSystemEntryList entries = readList(list, key);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().name, QStringLiteral("Personal Vault"));
    // The computer's vault is stored with its full path, unlike the one on the drive, which
    // bothPlaces() finds stored as a bare folder name.
    QCOMPARE(entries.first().path, h.localVault());
    QCOMPARE(entries.first().vaultType, VaultTypeLocal);
    QCOMPARE(entries.first().driveOrHost, Utils::getHostName());
    QCOMPARE(entries.first().cipherId, CipherId(defaultCipherId()));
    // The key chain holds the list's vault key, wrapped with the password's key.
    QCOMPARE(chainKey(h.localVault(), QStringLiteral("Secret1!x")).bytes(), entries.first().key.bytes());
    // A vault on disk is more than its key chain: the index and the version file have to be there
    // as well, or it could not be recognised as a vault later.
    QVERIFY(QFileInfo::exists(h.localVault() + "/index.dat"));
    QVERIFY(QFileInfo::exists(h.localVault() + "/version.dat"));
    QCOMPARE(dialogs.records.size(), 0);

    // On the done page the same button reads "Finish", and it ends the dialog with Accepted.
    clickNext(wizard);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
}

void TestVYNRegister::bothPlaces()
{
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QSignalSpy downloads(&wizard, &VYNRegister::vynDownload);
    // runWizard() also presses Next on the password page, so both vaults and both lists exist when
    // it returns and the wizard is already on the copying page.
    runWizard(wizard, true, true, QStringLiteral("Secret1!x"));

    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(downloads.first().first().toUrl(),
        QUrl("https://download.keepwell.invalid/keepwell/6.2.36/vynkeepwell_6.2.36.bin"));
    // Both vaults are in the root, the drive's first. The lists below are compared in this same
    // order.
    QCOMPARE(rootNames(), QStringList({ "Flash Drive", "Personal Vault" }));

    const VYNKey key = VYNKey::fromPassword(QStringLiteral("Secret1!x"), false);
    // The drive's list was written before the computer's vault existed: the drive's vault alone.
    const VYNFileSystemEntryList onDrive = readList(listFile(stick + "VYNKeepwell Settings"), key);
    QCOMPARE(entryNames(onDrive), QStringList { "Flash Drive" });
    // The drive's own list names the vault relative to the drive, without the mount point, and
    // identifies the drive by its serial in place of a host name.
    QCOMPARE(onDrive.first().path, QStringLiteral("VYNKeepwell Vault"));
    QCOMPARE(onDrive.first().driveOrHost, QStringLiteral("SERIAL-STICK"));
    QCOMPARE(onDrive.first().vaultType, VaultTypeUsb);
    const VYNFileSystemEntryList local = readList(listFile(h.localSettings()), key);
    QCOMPARE(entryNames(local), QStringList({ "Flash Drive", "Personal Vault" }));
    // The two vaults made in one run share a single vault key. The password only wraps it in each
    // key chain, which is why a later password change needn't touch the vault's contents.
    QCOMPARE(local.at(0).key.bytes(), local.at(1).key.bytes());
    QCOMPARE(chainKey(stick + "VYNKeepwell Vault", QStringLiteral("Secret1!x")).bytes(), local.at(0).key.bytes());

    // Next waits for the download; once it has ended (here without a package) it goes on.
    QVERIFY(!next(wizard)->isEnabled());
    wizard.downloadFail(QStringLiteral("Failed: no package in this test"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    // Going on after the failed download must not ask for the package a second time.
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(dialogs.records.size(), 0);
}

void TestVYNRegister::driveOnlyWhileRunningFromIt()
{
    // Running from the drive: its list alone, and no package to fetch.
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    VaultServices::setRunningFromFlashDrive(true);
    VaultServices::setFlashDriveMountPoint(stick);
    // Removes the settings folder, so that a list found on the computer at the end could only have
    // been written by the wizard.
    FileUtils::removePath(h.localSettings(), false);
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QSignalSpy downloads(&wizard, &VYNRegister::vynDownload);
    acceptTerms(wizard);
    // No location is chosen by hand: the wizard has ticked and selected the drive it runs from.
    clickNext(wizard);
    typePasswords(wizard, QStringLiteral("Secret1!x"), QStringLiteral("Secret1!x"));
    clickNext(wizard);

    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(downloads.count(), 0);
    const VYNKey key = VYNKey::fromPassword(QStringLiteral("Secret1!x"), false);
    QCOMPARE(entryNames(readList(listFile(stick + "VYNKeepwell Settings"), key)), QStringList { "Flash Drive" });
    // The computer the drive is plugged into gets no vault list. This is the counterpart of
    // bothPlaces(), where both the drive and the computer get one.
    QVERIFY(!QFileInfo::exists(listFile(h.localSettings())));
}

void TestVYNRegister::adoptEarlierVault()
{
    WizardHome &h = freshHome();
    // Leaves a complete vault from an earlier setup in the default place, protected by its own
    // password, with no entry in this run's root. Its key and id are noted now, since they are
    // what must survive the adoption.
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString vaultKeyHex = chainKey(h.localVault(), QStringLiteral("Earlier1!")).toHex();
    QUuid earlierId;
    QString earlierName;
    CipherId earlierCipher = CipherNone;
    QCOMPARE(VYNFileSystem::getVaultInfo(h.localVault() + "/version.dat", earlierId, earlierName, earlierCipher),
        int(VYNException::NoError));

    ScriptedDialogs dialogs;
    // One answer per dialog: Yes to using the vault, a wrong password, Yes to trying again, then
    // the right password. A missing or extra dialog would shift the answers against the questions.
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Wrong1!x"))
            << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"));
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    QCOMPARE(dialogs.texts(),
        QStringList({ "A vault already exists on your computer. Do you want to use that vault?",
            "Enter your password to unlock the vault:",
            "The vault does not open with this password. If the password is right, its key file " + h.localVault()
                + "/keychain.dat may be damaged: restore the vault from a backup, or repair it where it is still "
                  "listed. Do you want to try again?",
            "Enter your password to unlock the vault:" }));
    // The first question has no parent window, unlike the password dialog, which
    // adoptionAsksThroughPasswordInputDialog() finds to belong to the wizard.
    QCOMPARE(dialogs.records.first().parent, nullptr);
    QCOMPARE(dialogs.records.first().buttons, QStringList({ yes, no }));
    // The vault is connected as soon as the location page is left, before the new password is
    // typed. The same list is expected after the password page, so that page must not add a second
    // vault.
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });

    typePasswords(wizard, QStringLiteral("Newer1!x"), QStringLiteral("Newer1!x"));
    QTest::keyClicks(widget<QLineEdit>(wizard, "PasswordHint"), QStringLiteral("newer"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(wizard.passwordHint, QStringLiteral("newer"));
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });

    const QString list = listFile(h.localSettings());
    const VYNKey newer = VYNKey::fromPassword(QStringLiteral("Newer1!x"), false);
    QCOMPARE(VaultServices::checkPasswordFile(list, newer), int(VYNCryptoFile::Done));
    // The new password replaces the earlier one: the old one no longer opens the list, while the
    // vault key inside stays the same. An adopted vault thus remains readable without its data
    // being rewritten.
    QCOMPARE(VaultServices::checkPasswordFile(list, VYNKey::fromPassword(QStringLiteral("Earlier1!"), false)),
        int(VYNCryptoFile::WrongKey));
    const VYNFileSystemEntryList entries = readList(list, newer);
    QCOMPARE(entryNames(entries), QStringList { "Personal Vault" });
    QCOMPARE(entries.first().key.toHex(), vaultKeyHex);
    // Adopted, it stays the vault it was: its backups and links know it by its id.
    QCOMPARE(entries.first().id, earlierId);
    // The id is read again from the file on disk, because the list and version.dat could disagree
    // if only one of them had kept the earlier id.
    QUuid storedId;
    QCOMPARE(VYNFileSystem::getVaultInfo(h.localVault() + "/version.dat", storedId, earlierName, earlierCipher),
        int(VYNException::NoError));
    QCOMPARE(storedId, earlierId);
}

void TestVYNRegister::adoptionAsksThroughPasswordInputDialog()
{
    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    ScriptedDialogs dialogs;
    // Both start with the opposite of what is expected, so the checks at the end also fail if the
    // scripted step never ran.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    bool okWhileEmpty = true;
    // The step looks at the open dialog from inside its modal run, then cancels it. A failing
    // QVERIFY leaves just this lambda, and in that case the starting values above give the failure
    // away.
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *input = qobject_cast<VYNInputDialog *>(dialog);
        QVERIFY(input);
        echo = input->textEchoMode();
        okWhileEmpty = input->okButton()->isEnabled();
        input->reject();
    }) << ScriptedDialogs::buttonText(no);
    VYNRegister wizard;
    wizard.setWindowTitle(QStringLiteral("Setup"));
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);

    // Three dialogs: the question, the password dialog, and the offer to try again after the
    // cancel, answered with No.
    QCOMPARE(dialogs.records.size(), 3);
    QCOMPARE(dialogs.records.at(1).className, QStringLiteral("VYNInputDialog"));
    QCOMPARE(dialogs.records.at(1).title, QStringLiteral("Setup"));
    QCOMPARE(dialogs.records.at(1).text, QStringLiteral("Enter your password to unlock the vault:"));
    QCOMPARE(dialogs.records.at(1).parent, &wizard);
    QCOMPARE(echo, QLineEdit::Password);
    QVERIFY(!okWhileEmpty);
    // Cancelling and then declining must not connect the vault.
    QCOMPARE(rootNames(), QStringList());
}

void TestVYNRegister::declinedQuestionMakesNewVaultBeside_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("No to the question") << QStringList { no };
    // In the list of answers the strings with surrounding spaces are buttons and the bare ones are
    // passwords, so this row reads: Yes, type a wrong password, No.
    QTest::newRow("wrong password, then No to trying again") << QStringList { yes, QStringLiteral("Wrong1!x"), no };
}

// Not using the vault that is there still ends with a new vault, made beside it: the earlier one
// is left as it was.
void TestVYNRegister::declinedQuestionMakesNewVaultBeside()
{
    QFETCH(QStringList, answers);
    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    // The two files are read before the wizard runs, to be compared byte for byte afterwards. The
    // key chain matters most, as wrapping it with the new password would lock out the earlier one.
    const QByteArray earlierIndex = readTestFile(h.localVault() + "/index.dat");
    const QByteArray earlierChain = readTestFile(h.localVault() + "/keychain.dat");
    ScriptedDialogs dialogs;
    // Trimming changes " Yes " but not "Wrong1!x", so the first is sent as a button and the second
    // as text. A password with a space at either end would be taken for a button here.
    for (const QString &answer : answers)
        dialogs << (answer.trimmed() == answer ? ScriptedDialogs::text(answer) : ScriptedDialogs::buttonText(answer));
    VYNRegister wizard;
    runWizard(wizard, true, false, QStringLiteral("Newer1!x"));

    // All answers must have been used; a leftover one would mean that the wizard asked less than
    // the row describes.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });
    const VYNFileSystemEntryList entries
        = readList(listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("Newer1!x"), false));
    QCOMPARE(entryNames(entries), QStringList { "Personal Vault" });
    // The default folder is taken, so the new vault goes to the same name with " 1" added, and the
    // wizard's own path follows it. The vault's display name stays "Personal Vault" all the same.
    QCOMPARE(entries.first().path, h.localVault() + " 1");
    QCOMPARE(wizard.localVaultPath, h.localVault() + " 1");
    QCOMPARE(chainKey(h.localVault() + " 1", QStringLiteral("Newer1!x")).bytes(), entries.first().key.bytes());
    QCOMPARE(readTestFile(h.localVault() + "/index.dat"), earlierIndex);
    QCOMPARE(readTestFile(h.localVault() + "/keychain.dat"), earlierChain);
}

// An empty "VYNKeepwell Vault" (as a removed installation or the user leaves it) is no vault to
// ask about: the new vault is made in it.
void TestVYNRegister::emptyVaultFolderIsNoVault()
{
    WizardHome &h = freshHome();
    // The folder exists but holds none of a vault's files, so the existence of the folder alone
    // must not trigger the question.
    QVERIFY(QDir().mkpath(h.localVault()));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    runWizard(wizard, true, false, QStringLiteral("Newer1!x"));

    QCOMPARE(dialogs.records.size(), 0);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    const VYNFileSystemEntryList entries
        = readList(listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("Newer1!x"), false));
    QCOMPARE(entryNames(entries), QStringList { "Personal Vault" });
    // Because the empty folder is used itself, the path has no " 1" at its end, unlike after a
    // declined vault.
    QCOMPARE(entries.first().path, h.localVault());
    QVERIFY(QFileInfo::exists(h.localVault() + "/index.dat"));
    QVERIFY(QFileInfo::exists(h.localVault() + "/keychain.dat"));
}

// Both places, the drive's vault of an earlier installation declined: the drive still gets a new
// vault, beside the earlier one, and this computer its own.
void TestVYNRegister::bothPlacesDeclinedDriveVaultGetsOneBeside()
{
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    {
        // A complete first run leaves a vault on the drive. The inner scope destroys its wizard
        // and dialogs before the second run begins, so the two runs share nothing but the
        // process-wide state reset below.
        ScriptedDialogs dialogs;
        VYNRegister wizard;
        runWizard(wizard, false, true, QStringLiteral("Earlier1!"));
        QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    }
    // The file system object outlives the wizard and would still know the first run's vault.
    // Emptying it and recreating the settings folder makes this computer look new, while the drive
    // keeps what the first run wrote.
    resetFileSystemRoot();
    FileUtils::removePath(h.localSettings(), false);
    FileUtils::mkpath(h.localSettings());
    const QString earlier = stick + "VYNKeepwell Vault";
    const QByteArray earlierIndex = readTestFile(earlier + "/index.dat");
    // Guards the final comparison: if the file had been missing, two empty results would compare
    // equal and prove nothing.
    QVERIFY(!earlierIndex.isEmpty());

    ScriptedDialogs dialogs;
    // A single answer is enough: this computer has no earlier vault, so the drive's is the only
    // one asked about.
    dialogs << ScriptedDialogs::buttonText(no);
    VYNRegister wizard;
    runWizard(wizard, true, true, QStringLiteral("Newer1!x"));

    QCOMPARE(
        dialogs.texts(), QStringList { "A vault already exists on the flash drive. Do you want to use that vault?" });
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    QCOMPARE(rootNames(), QStringList({ "Flash Drive", "Personal Vault" }));
    const VYNFileSystemEntryList entries
        = readList(listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("Newer1!x"), false));
    QCOMPARE(entryNames(entries), QStringList({ "Flash Drive", "Personal Vault" }));
    QCOMPARE(wizard.flashVaultPath, earlier + " 1");
    // The new drive vault opens with the new password, and its chain holds the key the running
    // program uses for it.
    QCOMPARE(chainKey(earlier + " 1", QStringLiteral("Newer1!x")).bytes(),
        VYNFileSystem::instance()->findVaultByName(QStringLiteral("Flash Drive"))->getKey().bytes());
    QCOMPARE(readTestFile(earlier + "/index.dat"), earlierIndex);
}

// Two different obstacles: in the first row the folder can't be created, in the second it exists
// but nothing can be created inside it.
void TestVYNRegister::unwritableVaultPlaceKeepsPasswordPage_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a file where the folder would be") << false;
    QTest::newRow("an empty folder the user cannot write") << true;
}

// A vault that cannot be made is an error naming the folder, logged; the wizard stays on the
// password page and writes no vault list.
void TestVYNRegister::unwritableVaultPlaceKeepsPasswordPage()
{
    QFETCH(bool, readOnlyFolder);
    // Permission bits don't hold back the root user, so the row with the read-only folder means
    // something only when run without those rights.
    if (readOnlyFolder)
        KW_CASE_AS_UNPRIVILEGED_USER();
    WizardHome &h = freshHome();
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(h.localVault()));
        // Read and execute without write: the folder can be entered and seen to be empty, but
        // every attempt to create a file in it fails.
        QVERIFY(QFile::setPermissions(h.localVault(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(writeTestFile(h.localVault(), "not a folder"));
    }
    ScriptedDialogs dialogs;
    LogCapture log;
    VYNRegister wizard;
    runWizard(wizard, true, false, QStringLiteral("Newer1!x"));
    // The right to write is given back before the first check, because a failing check returns at
    // once and would leave a folder that can't be removed with the rest of the home.
    if (readOnlyFolder)
        QFile::setPermissions(h.localVault(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QCOMPARE(dialogs.texts(),
        QStringList { "Unable to write vault structure in \"" + h.localVault()
            + "\". Please make sure that you can write to this folder, then try again." });
    QCOMPARE(dialogs.records.first().parent, &wizard);
    // The wizard's own line; the file that could not be made is named by a line of its own.
    QCOMPARE(log.count('E', "cannot write the vault structure in \"" + h.localVault() + "\""), 1);
    // The attempt leaves nothing in the root. The check on the " 1" folder adds that a failed
    // place isn't quietly swapped for a neighbouring one; the user is told and can try again.
    QCOMPARE(rootNames(), QStringList());
    QVERIFY(!QFileInfo::exists(listFile(h.localSettings())));
    QVERIFY(!QFileInfo::exists(h.localVault() + " 1"));
}

void TestVYNRegister::adoptionRefused_data()
{
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("boxes"); // a damaged version file is told before the password is asked for
    // Three boxes here, the question, the password and the refusal, because the name is judged
    // after the password. The row below has two, as its damage shows before the password is
    // needed.
    QTest::newRow("named dot-dot") << QByteArray("..") << "its name is not valid" << 3;
    QTest::newRow("short version file") << QByteArray("short") << "its file version.dat is damaged" << 2;
}

void TestVYNRegister::adoptionRefused()
{
    QFETCH(QByteArray, versionFile);
    QFETCH(QString, box);
    QFETCH(int, boxes);

    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    // The column's value is a marker, not the file's content. ".." asks for a well-formed file
    // carrying that name; the other row gets three zero bytes, too few even for the first 32-bit
    // number.
    if (versionFile == "..")
        writeVersionFile(h.localVault(), QStringLiteral(".."));
    else
        QVERIFY(writeTestFile(h.localVault() + "/version.dat", QByteArray("\0\0\0", 3)));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"));
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    QCOMPARE(dialogs.records.size(), boxes);
    QCOMPARE(dialogs.records.last().className, QStringLiteral("QMessageBox"));
    QVERIFY2(dialogs.records.last().text.contains(box), qPrintable(dialogs.records.last().text));
    // A refused vault must be missing from both the root and the list that would be saved.
    QCOMPARE(rootNames(), QStringList());
    QCOMPARE(VYNFileSystem::instance()->vaultList.size(), 0);
}

// Each row damages one file in one way: flipAt picks a byte to change, counted from the end when
// negative, or cutTo shortens the file. The expected text depends on whether the key chain or the
// vault itself is at fault.
void TestVYNRegister::damagedVaultIsToldAsDamage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("flipAt"); // from the end when negative
    QTest::addColumn<qint64>("cutTo"); // -1: the file keeps its size
    QTest::addColumn<QString>("told"); // the start of the box after the question
    QTest::addColumn<bool>("retry"); // the box asks whether to try again
    const QString keyFile = "The key file ";
    const QString vault = "The vault in ";
    // The wrapped key's first bytes: the ones every cipher uses.
    QTest::newRow("keychain.dat key flipped")
        << "keychain.dat" << qint64(-125) << qint64(-1)
        << "The vault does not open with this password. If the password is right, its key file" << true;
    // A cutTo below -1 takes that many bytes off the end: a file of 200 bytes would be left with
    // 170. Values of 0 or more are the new size, as the 10 in the rows below. The flipAt of such a
    // row isn't used.
    QTest::newRow("keychain.dat cut") << "keychain.dat" << qint64(0) << qint64(-30) << keyFile << false;
    QTest::newRow("keychain.dat count flipped") << "keychain.dat" << qint64(4) << qint64(-1) << keyFile << false;
    QTest::newRow("version.dat format flipped") << "version.dat" << qint64(0) << qint64(-1) << vault << false;
    QTest::newRow("version.dat cut") << "version.dat" << qint64(0) << qint64(10) << vault << false;
    QTest::newRow("index.dat cut") << "index.dat" << qint64(0) << qint64(10) << vault << false;
    QTest::newRow("index.dat body flipped") << "index.dat" << qint64(-3) << qint64(-1) << vault << false;
}

// An earlier vault whose files are damaged, connected with its right password: the wizard names
// the damage and the way forward, never a wrong password, leaves every byte of it as it was and
// makes the new vault beside it.
void TestVYNRegister::damagedVaultIsToldAsDamage()
{
    QFETCH(QString, file);
    QFETCH(qint64, flipAt);
    QFETCH(qint64, cutTo);
    QFETCH(QString, told);
    QFETCH(bool, retry);
    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString path = h.localVault() + "/" + file;
    // Exactly one kind of damage is done: -1 means that the size stays and a byte is flipped, and
    // any other value means a cut.
    if (cutTo == -1)
        QVERIFY(flipByteAt(path, flipAt));
    else
        QVERIFY(QFile::resize(path, cutTo < 0 ? QFileInfo(path).size() + cutTo : cutTo));
    // The snapshot is taken after the damage, since the damaged state is what the wizard must
    // leave alone.
    const QMap<QString, QByteArray> before = folderBytes(h.localVault());

    ScriptedDialogs dialogs;
    // The password only where one is asked for; No to trying again, OK to a box that tells.
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::act([](QDialog *dialog) {
        // Whether the second dialog asks for the password or already reports the damage depends on
        // the file, so one step handles both. The step after it is there for the box that follows
        // a password.
        if (auto *input = qobject_cast<VYNInputDialog *>(dialog)) {
            input->setTextValue(QStringLiteral("Earlier1!"));
            input->accept();
        } else {
            dialog->reject();
        }
    }) << ScriptedDialogs::act([](QDialog *dialog) { dialog->reject(); });
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);

    // Two boxes at least, the question and the report; there are more when the password is asked
    // for in between.
    QVERIFY(dialogs.records.size() >= 2);
    for (const ScriptedDialogs::Record &record : qAsConst(dialogs.records))
        QVERIFY2(!record.text.contains("not the correct password"), qPrintable(record.text));
    const ScriptedDialogs::Record &box = dialogs.records.last();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QVERIFY2(box.text.startsWith(told), qPrintable(box.text));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(h.localVault())), qPrintable(box.text));
    // Two buttons make it a question whether to try again, which fits only where a wrong password
    // and a damaged key look alike. With certain damage another try can't help, so there is a
    // single button and the text names the way to restore the data.
    QCOMPARE(box.buttons.size(), retry ? 2 : 1);
    if (!retry) {
        QVERIFY2(box.text.contains("damaged"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Restore Vault Data"), qPrintable(box.text));
    }
    QCOMPARE(rootNames(), QStringList());
    // Compared here once and again after the setup has finished, so that a change is traced to the
    // adoption or to the making of the new vault.
    QCOMPARE(folderBytes(h.localVault()), before);

    // The setup goes on with a new vault beside the damaged one, which stays as it was.
    typePasswords(wizard, QStringLiteral("Newer1!x"), QStringLiteral("Newer1!x"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    const VYNFileSystemEntryList entries
        = readList(listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("Newer1!x"), false));
    QCOMPARE(entryNames(entries), QStringList { "Personal Vault" });
    QCOMPARE(entries.first().path, h.localVault() + " 1");
    QCOMPARE(folderBytes(h.localVault()), before);
}

void TestVYNRegister::bothPlacesAdoptedGetsFreshDriveKey()
{
    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"));
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, true);
    // Both vaults are in the root once the location page is left: the computer's by adoption and
    // the drive's newly made, although the new password hasn't been typed yet.
    QCOMPARE(rootNames(), QStringList({ "Flash Drive", "Personal Vault" }));
    VYNVault *driveVault = VYNFileSystem::instance()->findVaultByName(QStringLiteral("Flash Drive"));
    QVERIFY(driveVault);
    const VYNKey earlier = VYNKey::fromPassword(QStringLiteral("Earlier1!"), false);
    // The drive's vault must have a key of its own and not the one derived from the earlier
    // password, which would tie it to a password about to be replaced.
    QVERIFY(driveVault->getKey().bytes() != earlier.bytes());

    typePasswords(wizard, QStringLiteral("Newer1!x"), QStringLiteral("Newer1!x"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    const VYNKey newer = VYNKey::fromPassword(QStringLiteral("Newer1!x"), false);
    // Here the drive's list names both vaults, because both existed before it was written. In
    // bothPlaces() the computer's vault came later, so the drive's list held one.
    QCOMPARE(entryNames(readList(listFile(stick + "VYNKeepwell Settings"), newer)),
        QStringList({ "Flash Drive", "Personal Vault" }));
    QCOMPARE(
        entryNames(readList(listFile(h.localSettings()), newer)), QStringList({ "Flash Drive", "Personal Vault" }));
    // The vault this run made opens with the password that ends the wizard.
    QCOMPARE(chainKey(stick + "VYNKeepwell Vault", QStringLiteral("Newer1!x")).bytes(), driveVault->getKey().bytes());
}

// Both places, this computer's earlier vault adopted from a folder the user cannot write: the
// failure is told in the window, the earlier vault stays as it was, and this computer still ends
// the setup with a vault of its own beside it.
void TestVYNRegister::bothPlacesAdoptionNotWrittenKeepsAVault()
{
    KW_CASE_AS_UNPRIVILEGED_USER();
    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    const QMap<QString, QByteArray> before = folderBytes(h.localVault());
    // The vault can still be read, which is all that unlocking it takes; what fails is writing
    // into its folder.
    QVERIFY(QFile::setPermissions(h.localVault(), QFile::ReadOwner | QFile::ExeOwner));
    ScriptedDialogs dialogs;
    // Yes to the question, the earlier password, then the first button of the box that reports the
    // failure.
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"))
            << ScriptedDialogs::button(0);
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, true);
    typePasswords(wizard, QStringLiteral("Newer1!x"), QStringLiteral("Newer1!x"));
    clickNext(wizard);
    // Given back before the checks, as in unwritableVaultPlaceKeepsPasswordPage(), so that a
    // failing check can't leave the folder locked.
    QFile::setPermissions(h.localVault(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(dialogs.texts().last(),
        "Unable to write vault structure in \"" + h.localVault()
            + "\". Please make sure that you can write to this folder, then try again.");
    // Unlike with a single place, the wizard goes on to the copying page: the computer gets a
    // replacement vault, so there is something to list for both places.
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    QCOMPARE(folderBytes(h.localVault()), before);
    const VYNKey newer = VYNKey::fromPassword(QStringLiteral("Newer1!x"), false);
    const VYNFileSystemEntryList entries = readList(listFile(h.localSettings()), newer);
    QCOMPARE(entryNames(entries), QStringList({ "Flash Drive", "Personal Vault" }));
    QCOMPARE(entries.last().path, h.localVault() + " 1");
    VYNVault *computerVault = VYNFileSystem::instance()->findVaultByName(QStringLiteral("Personal Vault"));
    // The replacement must be loaded and usable at once, not merely listed, and its key chain must
    // hold the key in memory, wrapped with the new password.
    QVERIFY(computerVault && computerVault->isLoaded());
    QCOMPARE(chainKey(h.localVault() + " 1", QStringLiteral("Newer1!x")).bytes(), computerVault->getKey().bytes());
}

void TestVYNRegister::listWriteFailureKeepsPasswordPage_data()
{
    QTest::addColumn<bool>("adopted");
    QTest::newRow("new vault") << false;
    QTest::newRow("adopted vault") << true;
}

void TestVYNRegister::listWriteFailureKeepsPasswordPage()
{
    QFETCH(bool, adopted);

    WizardHome &h = freshHome();
    if (adopted)
        leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString list = listFile(h.localSettings());
    // Opening a directory for writing as a file fails for any user, root included, so this test
    // needs no special rights.
    QVERIFY(QDir().mkpath(list)); // a folder where the list goes

    ScriptedDialogs dialogs;
    if (adopted)
        dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"));
    VYNRegister wizard;
    acceptTerms(wizard);
    chooseLocation(wizard, true, false);
    typePasswords(wizard, QStringLiteral("Secret1!x"), QStringLiteral("Secret1!x"));
    // Capturing starts just before the press of Next, so the errors counted below come from saving
    // the list and not from the earlier pages.
    LogCapture log;
    clickNext(wizard);

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QCOMPARE(dialogs.records.last().text,
        QStringLiteral("The vault list could not be saved. Please check the folder and try again."));
    QVERIFY(log.count('E', QStringLiteral("error saving vault list")) >= 1);
    // What a failed save takes back depends on who made the vault: an adopted one was there before
    // and stays connected, while a new one is removed together with its folder.
    if (adopted) {
        QCOMPARE(rootNames(), QStringList { "Personal Vault" });
    } else {
        // Nothing of the failed try stays: no vault, no entry, no half-made folder.
        QCOMPARE(rootNames(), QStringList());
        QCOMPARE(VYNFileSystem::instance()->vaultList.size(), 0);
        QVERIFY(!QFileInfo::exists(h.localVault()));
    }

    // With the obstacle gone, Next alone must succeed. The passwords are still in their fields, so
    // they aren't typed again.
    QVERIFY(QDir(list).removeRecursively());
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    // Exactly one vault after two attempts: the second try neither doubles the adopted vault nor
    // trips over remains of the first.
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });
    QCOMPARE(entryNames(readList(list, VYNKey::fromPassword(QStringLiteral("Secret1!x"), false))),
        QStringList { "Personal Vault" });
}

void TestVYNRegister::previousThenNextMakesNothingAgain()
{
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QSignalSpy downloads(&wizard, &VYNRegister::vynDownload);
    runWizard(wizard, true, true, QStringLiteral("First1!x"));
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    // The vault key from the first pass; the checks below show that it is kept while the password
    // around it changes.
    const QString firstKeyHex = VYNFileSystem::instance()->vaultList.first().key.toHex();

    QTest::mouseClick(previous(wizard), Qt::LeftButton);
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    // A different password makes the second pass visible: everything that was written under the
    // first one has to be written anew.
    typePasswords(wizard, QStringLiteral("Second1!x"), QStringLiteral("Second1!x"));
    clickNext(wizard);

    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    QCOMPARE(rootNames(), QStringList({ "Flash Drive", "Personal Vault" }));
    const VYNKey second = VYNKey::fromPassword(QStringLiteral("Second1!x"), false);
    const VYNFileSystemEntryList local = readList(listFile(h.localSettings()), second);
    QCOMPARE(entryNames(local), QStringList({ "Flash Drive", "Personal Vault" }));
    // Same key, new password: the vaults are kept and only what protects them is renewed. A new
    // key here would mean that a vault had been made again.
    QCOMPARE(local.first().key.toHex(), firstKeyHex);
    // After the first pass the drive's list held its own vault alone. The second pass writes it
    // when both exist, so now it has both.
    QCOMPARE(entryNames(readList(listFile(stick + "VYNKeepwell Settings"), second)),
        QStringList({ "Flash Drive", "Personal Vault" }));
    QCOMPARE(chainKey(h.localVault(), QStringLiteral("Second1!x")).toHex(), firstKeyHex);
    // The same key as on the computer is expected in the drive's chain, because the two vaults of
    // one run share it.
    QCOMPARE(chainKey(stick + "VYNKeepwell Vault", QStringLiteral("Second1!x")).toHex(), firstKeyHex);
    // The list written in the first pass must be replaced, so the first password no longer opens
    // it.
    QCOMPARE(VaultServices::checkPasswordFile(
                 listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("First1!x"), false)),
        int(VYNCryptoFile::WrongKey));
    // Each arrival on the copying page asks for the package, so going back and on again makes two
    // requests, though the vaults were made once.
    QCOMPARE(downloads.count(), 2);
}

void TestVYNRegister::failedLoadIsTakenBack_data()
{
    addLoadFailureRows();
}

void TestVYNRegister::failedLoadIsTakenBack()
{
    QFETCH(bool, throws);

    WizardHome &h = freshHome();
    ScriptedDialogs dialogs;
    // One failure: the first press of Next runs into it, the second gets the real load.
    LoadFailingWizard wizard(1, throws);
    runWizard(wizard, true, false, QStringLiteral("Secret1!x"));

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    QCOMPARE(rootNames(), QStringList());
    QCOMPARE(VYNFileSystem::instance()->vaultList.size(), 0);
    // The vault's files are written before it is loaded, so taking it back includes deleting its
    // folder. If it stayed, the next try would meet an existing vault.
    QVERIFY(!QFileInfo::exists(h.localVault()));
    // An exception's text is shown to the user, whereas a load that fails by its result is taken
    // back without a box.
    QCOMPARE(dialogs.texts(), throws ? QStringList { "load broke" } : QStringList());

    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(rootNames(), QStringList { "Personal Vault" });
    // The list is checked along with the root, as an entry left over from the failed try would be
    // saved to disk as a second vault.
    QCOMPARE(entryNames(VYNFileSystem::instance()->vaultList), QStringList { "Personal Vault" });
    const VYNFileSystemEntryList entries
        = readList(listFile(h.localSettings()), VYNKey::fromPassword(QStringLiteral("Secret1!x"), false));
    QCOMPARE(entryNames(entries), QStringList { "Personal Vault" });
    // The saved entry and the key chain must belong to the same attempt; a key left from the
    // failed one would make the vault unreadable.
    QCOMPARE(chainKey(h.localVault(), QStringLiteral("Secret1!x")).bytes(), entries.first().key.bytes());
}

void TestVYNRegister::failedDriveVaultBesideAdoptedIsTakenBack_data()
{
    addLoadFailureRows();
}

void TestVYNRegister::failedDriveVaultBesideAdoptedIsTakenBack()
{
    QFETCH(bool, throws);

    WizardHome &h = freshHome();
    leaveEarlierVault(h, QStringLiteral("Earlier1!"));
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::buttonText(yes) << ScriptedDialogs::text(QStringLiteral("Earlier1!"));
    // The one failure falls on the drive's vault, the only one newly made on the location page;
    // the adopted vault isn't affected by it in the row without an exception.
    LoadFailingWizard wizard(1, throws);
    acceptTerms(wizard);
    chooseLocation(wizard, true, true);

    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    // The folder on the drive must be gone again, together with the vault's entry in the root.
    QVERIFY(!QFileInfo::exists(stick + "VYNKeepwell Vault"));
    QVERIFY(!VYNFileSystem::instance()->findVaultByName(QStringLiteral("Flash Drive")));
    // The exception ends the adoption as before; a failed load lets it go on, without a message.
    const QStringList adopted = throws ? QStringList() : QStringList { "Personal Vault" };
    QCOMPARE(rootNames(), adopted);
    QCOMPARE(entryNames(VYNFileSystem::instance()->vaultList), adopted);
    // The question and the password make two; the exception adds a third box with its text.
    QCOMPARE(dialogs.records.size(), throws ? 3 : 2);
    if (throws)
        QCOMPARE(dialogs.records.last().text, QStringLiteral("load broke"));

    typePasswords(wizard, QStringLiteral("Newer1!x"), QStringLiteral("Newer1!x"));
    clickNext(wizard);
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    // Next goes on with the vaults the location page left and makes no others, so the root and
    // both saved lists hold the same names as before.
    QCOMPARE(rootNames(), adopted);
    const VYNKey newer = VYNKey::fromPassword(QStringLiteral("Newer1!x"), false);
    QCOMPARE(entryNames(readList(listFile(h.localSettings()), newer)), adopted);
    QCOMPARE(entryNames(readList(listFile(stick + "VYNKeepwell Settings"), newer)), adopted);
}

void TestVYNRegister::downloadProgress()
{
    freshHome();
    VYNRegister wizard;
    auto *bar = widget<QProgressBar>(wizard, "progressBarCopying");
    wizard.updateDownLoadProgress(250, 1000);
    QCOMPARE(bar->maximum(), 1000);
    QCOMPARE(bar->value(), 250);
    // 3 GiB of 6 GiB: 3221225472 and 6442450944 are both beyond the 2147483647 that the bar's int
    // values can hold, so they have to be scaled down. Only the ratio is checked, not the scale.
    // The casts come before the shifts because 3 << 30 would overflow an int.
    wizard.updateDownLoadProgress(qint64(3) << 30, qint64(6) << 30);
    QCOMPARE(bar->value() * 2, bar->maximum());
    // A size the server does not tell: a busy bar.
    wizard.updateDownLoadProgress(4096, -1);
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy indicator, which is
    // how an unknown size is presented.
    QCOMPARE(bar->maximum(), 0);
}

// parts is a set of flags for what the package contains. The exe can be missing for two reasons,
// absent from the package or refused by the drive, and the two must be reported differently.
void TestVYNRegister::copyToDrive_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("blockExe");
    QTest::newRow("whole package") << int(PackageFixture::All) << false;
    QTest::newRow("without the exe") << int(PackageFixture::Bundle | PackageFixture::Linux) << false;
    QTest::newRow("exe blocked") << int(PackageFixture::All) << true;
}

void TestVYNRegister::copyToDrive()
{
    QFETCH(int, parts);
    QFETCH(bool, blockExe);
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    // Files of an earlier program are put on the drive first, so the checks can tell a replaced
    // file from one that was kept.
    QVERIFY(writeTestFile(stick + "VYNKeepwell.exe", "old exe"));
    QVERIFY(writeTestFile(stick + "VYNKeepwell.app/Contents/Info.plist", "old plist"));
    // A folder under the temporary name makes opening that file for writing fail, and so stops the
    // exe alone while the rest of the package can be copied.
    if (blockExe)
        QVERIFY(QDir().mkpath(stick + "VYNKeepwell.exe.tmp"));
    const QString package = h.home() + QStringLiteral("/download/varoVazivad");
    QVERIFY(PackageFixture::make(package, parts));

    ScriptedDialogs dialogs;
    VYNRegister wizard;
    runWizard(wizard, true, true, QStringLiteral("Secret1!x"));
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    // Leaving the page mid-copy left half the files: both buttons are off while it runs.
    QList<bool> enabledMidCopy;
    // The timer can fire only if the copy lets events through while it works. If it didn't, the
    // list would stay empty and the comparison with two values would fail, so the check also
    // covers that the window stays alive.
    QTimer::singleShot(
        0, &wizard, [&] { enabledMidCopy << next(wizard)->isEnabled() << previous(wizard)->isEnabled(); });
    LogCapture log;
    // Handing over the package directly stands for the end of the download, so no network is
    // needed.
    wizard.copyAppFrom(package);

    QCOMPARE(enabledMidCopy, QList<bool>({ false, false }));
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    // The downloaded package is deleted after the copy, also when one of its files could not be
    // written.
    QVERIFY(!QFileInfo::exists(package));
    auto *bar = widget<QProgressBar>(wizard, "progressBarCopying");
    // The bar ends full in all three rows: a copy that misses one file still counts as done and
    // leads to the last page.
    QCOMPARE(bar->value(), 100);
    QCOMPARE(bar->maximum(), 100);
    for (const QString &file : PackageFixture::bundleFiles())
        QCOMPARE(readTestFile(stick + file), PackageFixture::fileBytes(file));
    QCOMPARE(readTestFile(stick + "VYNKeepwell"), PackageFixture::fileBytes("VYNKeepwell"));
    // The package keeps no modes: the drive's program for this system is made executable.
    QVERIFY(QFileInfo(stick + "VYNKeepwell").isExecutable());
    if ((parts & PackageFixture::Exe) && !blockExe) {
        QCOMPARE(readTestFile(stick + "VYNKeepwell.exe"), PackageFixture::exeBytes());
        QCOMPARE(dialogs.records.size(), 0);
    } else {
        // A file the package lacks or the drive refused costs the drive its old one no longer.
        QCOMPARE(readTestFile(stick + "VYNKeepwell.exe"), QByteArray("old exe"));
        // One logged error in either case, whether the exe can't be opened in the package or its
        // temporary file can't be opened on the drive.
        QCOMPARE(log.count('E', "error opening"), 1);
    }
    // A refusal by the drive is told in a box naming the file, since the user can do something
    // about it; a file the package never had is only logged.
    if (blockExe) {
        QCOMPARE(dialogs.records.size(), 1);
        QVERIFY(dialogs.records.first().text.contains(stick + "VYNKeepwell.exe"));
        QVERIFY(QFileInfo(stick + "VYNKeepwell.exe.tmp").isDir());
    } else {
        QCOMPARE(dialogs.records.size(), 0);
    }
    // Once is all: a second package changes nothing.
    QVERIFY(PackageFixture::make(package, PackageFixture::Linux));
    // Different content under the same name, so that a second copy would show in the file on the
    // drive.
    QVERIFY(writeTestFile(package + "/VYNKeepwell", "later"));
    wizard.copyAppFrom(package);
    QCOMPARE(readTestFile(stick + "VYNKeepwell"), PackageFixture::fileBytes("VYNKeepwell"));
}

void TestVYNRegister::failedCopySaysWhy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    // In all three rows nothing reaches the drive, but the reason shown has to name the actual
    // cause: the package, the drive or the connection.
    QTest::newRow("empty package") << "empty package"
                                   << "The downloaded package holds no program";
    QTest::newRow("drive refuses") << "drive refuses"
                                   << "These files could not be written";
    QTest::newRow("download failed") << "download failed"
                                     << "Failed: Connection refused";
}

// A copy that put nothing on the drive: the page says why, the bar is not full, and the password
// page's Next tries again.
void TestVYNRegister::failedCopySaysWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    WizardHome &h = freshHome();
    const QString stick = h.addStick('b', QStringLiteral("STICK"));
    const QString package = h.home() + QStringLiteral("/download/varoVazivad");
    // For "drive refuses" the package holds the exe alone, so blocking that one file means nothing
    // at all gets through. The other rows get a package without any part, which the failed
    // download never looks at.
    QVERIFY(PackageFixture::make(package, how == "drive refuses" ? int(PackageFixture::Exe) : 0));
    if (how == "drive refuses")
        QVERIFY(QDir().mkpath(stick + "VYNKeepwell.exe.tmp"));

    ScriptedDialogs dialogs;
    VYNRegister wizard;
    QSignalSpy requests(&wizard, &VYNRegister::vynDownload);
    runWizard(wizard, true, true, QStringLiteral("Secret1!x"));
    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    // The two ways a download can end: with an error text, or with a package that is then copied.
    if (how == "download failed")
        wizard.downloadFail(QStringLiteral("Failed: Connection refused"));
    else
        wizard.copyAppFrom(package);

    QCOMPARE(wizard.page(), int(VYNRegister::CopyingPage));
    // The reason appears on the page itself and not in a box, unlike the single refused file in
    // copyToDrive().
    QCOMPARE(dialogs.records.size(), 0);
    auto *bar = widget<QProgressBar>(wizard, "progressBarCopying");
    QCOMPARE(bar->value(), 0);
    const QString said = widget<QLabel>(wizard, "lbconfig")->text();
    QVERIFY2(said.startsWith("VYN Keepwell could not be copied to the flash drive."), qPrintable(said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    // The vault and settings are made: Next finishes without the program, Back tries again.
    QVERIFY(next(wizard)->isEnabled());
    QVERIFY(previous(wizard)->isEnabled());

    // Back and on again: a new request, and a good package now reaches the done page.
    QCOMPARE(requests.count(), 1);
    QTest::mouseClick(previous(wizard), Qt::LeftButton);
    QCOMPARE(wizard.page(), int(VYNRegister::PasswordPage));
    // The passwords are still in place after going back, so Next can be pressed without typing
    // them again.
    clickNext(wizard);
    QCOMPARE(requests.count(), 2);
    // The failure text must give way to the normal one when the new attempt starts, or the page
    // would still report an error during the copy.
    QCOMPARE(widget<QLabel>(wizard, "lbconfig")->text(), QStringLiteral("Copying VYN Keepwell to the USB flash drive"));
    // Removes the obstacle of the "drive refuses" row; in the other rows the folder was never made
    // and the call has nothing to do.
    QDir(stick + "VYNKeepwell.exe.tmp").removeRecursively();
    QVERIFY(PackageFixture::make(package));
    wizard.copyAppFrom(package);
    QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    QCOMPARE(readTestFile(stick + "VYNKeepwell.exe"), PackageFixture::exeBytes());
}

// Provides the program's entry point for the class. As a Q_OBJECT class defined in a .cpp file, it
// also needs its generated .moc file included after the definition.
KW_TEST_MAIN(TestVYNRegister)
#include "tst_vynregister.moc"
