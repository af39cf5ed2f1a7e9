/*
 * Starts the main window in a home made for the test and checks what the start leaves behind:
 * texts, direction, timers, actions, files and their permissions. A test first makes its AppHome,
 * then writes settings or plants files, and then starts the window, because the start reads what
 * lies there. Where a property must be set before init(), the test builds MainWindow itself;
 * elsewhere startWindow() does both steps. Dialog answerers and log captures are made before the
 * start, since the boxes and log lines come during it. Locals are destroyed in reverse order, so
 * the window goes before the home it used.
 */
#include "apptestutil.h"
#include "localdirtreeview.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "vynfilewatcher.h"
#include "vynlistview.h"
#include "vynlogging.h"
#include "vyntreeview.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

// Start-up of the window on a home of its own: the command line, the language, the start page
// and the folders it prepares.
class TestMainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() first and then the other slots in the order declared. A slot
    // ending in _data runs before its namesake and builds the rows; the test then runs once per
    // row.
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void debugLogFolder_data();
    void debugLogFolder();
    void automaticLanguage_data();
    void automaticLanguage();
    void languageBox();
    void everyTranslationInstalls();
    void storedLanguage();
    void normalStart();
    void formObjects_data();
    void formObjects();
    void viewsKnowTheWindow();
    void firstRunLeavesNoSettings();
    void tempRootIsPrivate_data();
    void tempRootIsPrivate();
    void updateUnpackFolder_data();
    void updateUnpackFolder();
};

// Runs once, ahead of the tests and so ahead of the first window.
void TestMainWindowStartup::initTestCase()
{
    // Qt builds its default settings and application data paths from these two names, so they have
    // to be in place before a window looks anything up.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// The rows pair an argument list with what the window shows. The last flag tells whether the
// stored settings are gone afterwards.
void TestMainWindowStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("loginText");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("setLanguageCalled");
    QTest::addColumn<bool>("settingsRemoved");

    const QString p = QStringLiteral("vynkeepwell");
    // A language taken from the command line shows at once and without a setLanguage log line,
    // which is how the test tells it from the usual choice.
    QTest::newRow("-lang ar_AR") << QStringList { p, "-lang", "ar_AR" } << QStringLiteral("تسجيل الدخول") << true
                                 << false << false;
    // The case of the code does not matter: "EN_us" is taken like "en_US", so no setLanguage line
    // is expected here either.
    QTest::newRow("-lang EN_us") << QStringList { p, "-lang", "EN_us" } << "Login" << false << false << false;
    // The first entry counts as the program's name, so a "-lang" there is no option and the usual
    // language choice runs.
    QTest::newRow("-lang first") << QStringList { "-lang", "de_DE" } << "Login" << false << true << false;
    // No value follows "-lang", so the option is passed over and the start goes on with the usual
    // choice.
    QTest::newRow("-lang last") << QStringList { p, "-lang" } << "Login" << false << true << false;
    QTest::newRow("-r") << QStringList { p, "-r" } << "Login" << false << true << true;
}

// QFETCH reads a column of the current row; QTEST compares a value with the column named in its
// second argument.
void TestMainWindowStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, settingsRemoved);
    AppHome home;
    // A stored interval tells whether the settings were read before the folder went.
    AppHome::writeSettings({ { QStringLiteral("MinuteOfTimeOut"), 3 } });
    // Has to exist before the window starts, or the lines logged during the start would be missed.
    LogCapture log;
    // "-r" starts as a first run: its setup wizard is closed.
    ScriptedDialogs dialogs;

    auto window = startWindow(arguments);
    QTEST(window->findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(), "loginText");
    QTEST(QApplication::layoutDirection() == Qt::RightToLeft, "rightToLeft");
    QTEST(log.count('I', QStringLiteral("setLanguage called with lang")) > 0, "setLanguageCalled");
    // The stored interval is 3 minutes. With "-r" the window has 10 instead, so the stored value
    // did not reach it.
    QCOMPARE(window->autoLockMinutes, settingsRemoved ? 10 : 3);
    QCOMPARE(QFile::exists(AppHome::configFile()), !settingsRemoved);
}

// The three flags decide where the log may go: the program folder first, the documents folder
// next, and otherwise nowhere.
void TestMainWindowStartup::debugLogFolder_data()
{
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("documentsFolder"); // the documents folder exists
    QTest::addColumn<bool>("linkAtLogName"); // in the program folder, to a file of the user's
    QTest::newRow("program folder") << true << true << false;
    QTest::newRow("read-only program folder") << false << true << false;
    QTest::newRow("neither") << false << false << false;
    QTest::newRow("link at the log's name") << true << true << true;
}

// Works out the expected log path from the flags, starts with "-d" and checks the one message box
// and the file. For the read-only row, for example, the path is VYNKeepwell.log in the documents
// folder.
void TestMainWindowStartup::debugLogFolder()
{
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, documentsFolder);
    QFETCH(bool, linkAtLogName);
    AppHome home;
    AppHome::writeSettings();
    const QString program = home.path() + QStringLiteral("/program");
    // The folder is left out rather than made read-only, which also holds for a test run as root,
    // whom permission bits do not stop.
    if (programFolderWritable)
        QDir().mkpath(program);
    const QString mine = home.path() + QStringLiteral("/notes.txt");
    if (linkAtLogName) {
        QVERIFY(writeTestFile(mine, "the user's notes\n"));
        QVERIFY(QFile::link(mine, program + QStringLiteral("/VYNKeepwell.log")));
    }
    // A link at the log's name rules the program folder out even though it can be written to, so
    // that row expects the documents folder.
    const bool inProgramFolder = programFolderWritable && !linkAtLogName;
    const QString expected
        = (inProgramFolder ? program : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        + QStringLiteral("/VYNKeepwell.log");
    // Makes or removes the folder the log is expected in. Removal is recursive, so it is done only
    // for a path below the test's home; the added slash keeps "/tmp/ab" from passing as a part of
    // "/tmp/a". A documents folder elsewhere skips the row.
    if (documentsFolder)
        QDir().mkpath(QFileInfo(expected).path());
    else if (expected.startsWith(home.path() + QLatin1Char('/')))
        QDir(QFileInfo(expected).path()).removeRecursively();
    else
        QSKIP("the documents folder lies outside the test's home");

    // Made before init(), which brings up a message box that needs an answer before the start can
    // go on.
    BoxAnswerer boxes;
    // Built by hand because the program folder must be set between the constructor and init().
    auto window = std::make_unique<MainWindow>();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell"), QStringLiteral("-d") };
    window->programFolder = program; // missing: no file can be made there
    QCOMPARE(window->init(), 0);
    // Stands before the checks below because a failing QCOMPARE returns from the function at once
    // and would skip it.
    setLogLevel(Info);

    QCOMPARE(boxes.texts.size(), 1);
    // With neither folder usable the start still succeeds: init() gave 0 above, the box names the
    // path that was tried, and no file is there.
    if (!documentsFolder) {
        QCOMPARE(boxes.texts.first(),
            QStringLiteral("Logging enabled, but the logfile cannot be created here:\n") + expected);
        QVERIFY(!QFileInfo::exists(expected));
        return;
    }
    QCOMPARE(boxes.texts.first(), QStringLiteral("Logging enabled. The logfile will be created here:\n") + expected);
    QVERIFY(readTestFile(expected).contains("Starting VYNKeepwell version: 6.2.36L"));
    // Read and write for the owner and nothing for others, whatever the umask of the test run.
    QCOMPARE(permissionBits(expected), 0600);
    // The log was neither written through the link, as the notes are unchanged, nor put in the
    // link's place, as the link is still there.
    if (linkAtLogName) {
        QCOMPARE(readTestFile(mine), QByteArray("the user's notes\n"));
        QVERIFY(QFileInfo(program + QStringLiteral("/VYNKeepwell.log")).isSymLink());
    }
}

// System locales and the translation picked for them. The combo index counts from the prompt at 0,
// so 3 is English.
void TestMainWindowStartup::automaticLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("translated");

    // There is no exact match needed: Brazilian Portuguese gets the file for Portugal, and the
    // next two rows likewise get a file of the same language for another region.
    QTest::newRow("pt_BR") << "pt_BR"
                           << "keepwell_pt_PT.qm" << 9 << false << true;
    QTest::newRow("zh_HK") << "zh_HK"
                           << "keepwell_zh_TW.qm" << 13 << false << true;
    QTest::newRow("ar_EG") << "ar_EG"
                           << "keepwell_ar_AR.qm" << 14 << true << true;
    // No file serves French, so the name stays empty, the box stands on English and the texts
    // remain as written in the source.
    QTest::newRow("fr_CA") << "fr_CA"
                           << "" << 3 << false << false;
}

// Sets the locale by hand so that the result does not depend on the machine the test runs on.
void TestMainWindowStartup::automaticLanguage()
{
    QFETCH(QString, locale);
    AppHome home;
    AppHome::writeSettings();
    auto window = std::make_unique<MainWindow>();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell") };
    window->systemLocaleName = locale;
    QCOMPARE(window->init(), 0);

    QTEST(window->translationFile, "file");
    QTEST(window->findChild<QComboBox *>(QStringLiteral("cboLanguage"))->currentIndex(), "comboIndex");
    QTEST(QApplication::layoutDirection() == Qt::RightToLeft, "rightToLeft");
    // The source texts are English, so a text that differs from its source shows that a translator
    // is in use.
    QTEST(formText("Login") != QLatin1String("Login"), "translated");
}

// Walks one window through German, English, Arabic and back. The steps build on each other: the
// last one shows that the right-to-left layout set by Arabic is undone.
void TestMainWindowStartup::languageBox()
{
    AppHome home;
    AppHome::writeSettings();
    auto window = std::make_unique<MainWindow>();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell") };
    window->systemLocaleName = QStringLiteral("de_DE");
    QCOMPARE(window->init(), 0);
    auto *box = window->findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    auto *login = window->findChild<QPushButton *>(QStringLiteral("btnLogin"));

    // One prompt at index 0 and 14 languages at 1 to 14.
    QCOMPARE(box->count(), 15);
    QCOMPARE(box->itemText(0), QStringLiteral("[Sprache wählen]"));
    QCOMPARE(box->itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(box->itemText(14), ShellValues::languageNames().last());
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(login->text(), QStringLiteral("Anmelden"));

    // Changing the index emits the box's signal directly, so the new texts can be checked on the
    // next line without waiting.
    box->setCurrentIndex(3); // English
    QCOMPARE(login->text(), QStringLiteral("Login"));
    QCOMPARE(ShellValues::currentLanguage, QStringLiteral("en_US"));
    QCOMPARE(formText("Login"), QStringLiteral("Login"));

    box->setCurrentIndex(14); // Arabic
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(login->text(), QStringLiteral("تسجيل الدخول"));

    // The prompt is not a language. Choosing it brings the system's language back, and the box
    // moves on by itself from 0 to 1, German.
    box->setCurrentIndex(0); // back to the system's choice
    QCOMPARE(ShellValues::currentLanguage, QStringLiteral("de_DE"));
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(login->text(), QStringLiteral("Anmelden"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    // The choice waits for a logon to be stored.
    QVERIFY(!AppHome::storedValue(QStringLiteral("Language")).isValid());
}

// Loads the translations straight from the resources, without a window, and tries a few form texts
// in each language.
void TestMainWindowStartup::everyTranslationInstalls()
{
    for (const QString &code : ShellValues::languageCodes()) {
        // English is the source language: its texts equal their source, so the comparison below
        // would fail.
        if (code == QLatin1String("en_US"))
            continue;
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/res/keepwell_") + code + QStringLiteral(".qm")), qPrintable(code));
        QVERIFY2(QCoreApplication::installTranslator(&translator), qPrintable(code));
        for (const char *text : { "Login", "Tools", "Edit", "Exit", "Enter Your Password" })
            QVERIFY2(formText(text) != QLatin1String(text), qPrintable(code + QLatin1Char(' ') + QLatin1String(text)));
        // The placeholder has to survive translation, or arg() would have no place to put the
        // program's name.
        QVERIFY(QCoreApplication::translate("MainWindow", "%1 is already running.").contains(QLatin1String("%1")));
        // Qt asks the installed translators from the newest back, so one left in place could
        // answer for a text the next language lacks.
        QCoreApplication::removeTranslator(&translator);
    }
}

// The stored language applies without an argument, and it reaches a button, an action and a menu
// title alike.
void TestMainWindowStartup::storedLanguage()
{
    AppHome home;
    AppHome::writeSettings({ { QStringLiteral("Language"), QStringLiteral("de_DE") } });
    auto window = startWindow();
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(), QStringLiteral("Anmelden"));
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("actionExit"))->text(), QStringLiteral("Beenden"));
    QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menuFile"))->title(), QStringLiteral("Datei"));
}

// The state of the logon page after an ordinary start with settings present, then the password
// hint button in a second start.
void TestMainWindowStartup::normalStart()
{
    AppHome home;
    AppHome::writeSettings();
    // Neither of the results a start is tested for, 0 and 1, so the check below fails if the start
    // did not report one.
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("VYN Keepwell\u2122"));
    QVERIFY(window->isLoginPageShown());
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("btnLogin"))->isEnabled());
    // isHidden() tells about the button itself; isVisible() is also false when a parent is not
    // shown and would prove nothing here.
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("passwordHint"))->isHidden());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionDeleteItem"))->isEnabled());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionLock"))->isVisible());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionDetails"))->isEnabled());
    QVERIFY(!window->findChild<QLineEdit *>(QStringLiteral("qSearchLed"))->isEnabled());
    // In milliseconds: five minutes.
    QCOMPARE(window->autoLockTimer->interval(), 300000);
    QVERIFY(!window->autoLockTimer->isActive()); // the logon page stops the countdown
    QVERIFY(window->drivePollTimer->isActive());
    QCOMPARE(window->drivePollTimer->interval(), 5000);
    QCOMPARE(VaultServices::mountType(), 0);
    QCOMPARE(VaultServices::settingsFolder(), AppHome::settingsFolder());

    const QList<QAction *> bar = window->findChild<QToolBar *>(QStringLiteral("main_ToolBar"))->actions();
    const auto *spacer = window->findChild<QWidget *>(QStringLiteral("toolBarSpacer"));
    // Stays -1 if the spacer is not in the bar, which the check after the loop catches.
    int spacerAt = -1;
    for (int i = 0; i < bar.size(); ++i) {
        // A widget in a tool bar is represented by an action of its own, so the spacer is found
        // through the widget belonging to each action.
        if (window->findChild<QToolBar *>(QStringLiteral("main_ToolBar"))->widgetForAction(bar.at(i)) == spacer)
            spacerAt = i;
    }
    // Also keeps the two lookups below within the list: with the spacer at 5 they read entries 3
    // and 4.
    QVERIFY(spacerAt >= 2);
    QCOMPARE(bar.at(spacerAt - 2)->objectName(), QStringLiteral("actionLock"));
    QCOMPARE(bar.at(spacerAt - 1)->objectName(), QStringLiteral("actionSynchronize"));
    // Qt triggers an action's shortcut through the widgets the action was added to, here the
    // window itself.
    QVERIFY(window->actions().contains(window->findChild<QAction *>(QStringLiteral("actionDeleteItem"))));

    // With a hint stored, its button shows.
    window.reset();
    // The first window is gone by now; VaultServices knows one main window at a time, so two must
    // not overlap.
    AppHome::writeSettings({ { QStringLiteral("passwordhint"), QStringLiteral("the usual") } });
    window = startWindow();
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("passwordHint"))->isHidden());
}

// Makes one row per object, named after it, so a failure says which object is missing.
void TestMainWindowStartup::formObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    const QStringList actions { "actionAdd_Files", "actionDeleteItem", "actionLocalRenameItem", "actionLocalDeleteItem",
        "actionNew_Vault", "actionNew_Flash", "actionRemove_Vault", "actionExit", "actionSynchronize", "actionDetails",
        "actionList", "actionThumbnail", "actionSupport_Center", "actionNew_Folder", "actionRemove_Folder",
        "actionDecrypt_File", "actionAdd_Existing_Vault", "actionChange_Password", "actionAbout", "actionCheckUpdate",
        "actionLock", "actionCopyItem", "actionCutItem", "actionPasteItem", "actionMoveItem", "actionRenameItem",
        "actionRestoreItem", "actionMoveBack", "actionMoveForward", "actionMoveHome", "actionSelectAll",
        "actionBrowseDesktop", "actionBrowseMyDocuments", "actionBrowseComputer", "actionBackupAllVault",
        "actionRestore_Vault", "actionOptions", "actionVaultProperty", "actionAddSyncPeer", "actionSyncStatus",
        "actionOpenInFinder", "actionBackupVault", "actionShowName", "actionShowType", "actionShowOriginalSize",
        "actionShowDateCreated", "actionShowDateModified" };
    for (const QString &action : actions)
        QTest::newRow(qPrintable(action)) << action << "QAction";
    // Layouts and models are listed beside widgets, as they are QObjects with names too. The
    // second entry may be a base class of the real one.
    const QList<QPair<QString, QString>> widgets {
        { "MainWindowClass", "MainWindow" },
        { "menuBar", "QMenuBar" },
        { "menuFile", "QMenu" },
        { "menuNew", "QMenu" },
        { "menuEdit", "QMenu" },
        { "menuTool", "QMenu" },
        { "menuView", "QMenu" },
        { "menuHelps", "QMenu" },
        { "main_ToolBar", "QToolBar" },
        { "centralStackedWidget", "QStackedWidget" },
        { "loginScreenFrame", "QFrame" },
        { "lblLoginImage", "QLabel" },
        { "cboLanguage", "QComboBox" },
        { "ledPassword", "QLineEdit" },
        { "btnVirKeyBoard", "QToolButton" },
        { "btnLogin", "QPushButton" },
        { "passwordHint", "QPushButton" },
        { "viewScreenFrame", "QFrame" },
        { "gridLayoutWidget", "QWidget" },
        { "vynHeaderLayout", "QGridLayout" },
        { "horizontalLayout", "QHBoxLayout" },
        { "qSearchLed", "QLineEdit" },
        { "vynViewHeaderFrame", "QFrame" },
        { "vynViewStackedWidget", "QStackedWidget" },
        { "treeView", "VYNTreeView" },
        { "listView", "VYNListView" },
        { "dirView", "VYNTreeView" },
        { "comViewHeaderFrame", "QFrame" },
        { "fsDirView", "LocalDirTreeView" },
        { "computerViewStackedWidget", "QStackedWidget" },
        { "fsTreeView", "VYNTreeView" },
        { "statusBar", "QStatusBar" },
        { "pbHandle", "PushButtonHandle" },
        { "localDirModel", "QFileSystemModel" },
        { "LocalFileSystemModel", "LocalFileSystemModel" },
    };
    for (const auto &widget : widgets)
        QTest::newRow(qPrintable(widget.first)) << widget.first << widget.second;
}

// Looks the object up by name and checks its class, with a fresh window for each row.
void TestMainWindowStartup::formObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    // findChild() searches below the window and does not return the window itself, so its own row
    // is handled apart.
    QObject *object = name == QLatin1String("MainWindowClass") ? window.get() : window->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // Says something for the window's row; for the others the search has already matched the name.
    QCOMPARE(object->objectName(), name);
    // inherits() compares class names along the chain of base classes, so a subclass passes. The
    // message on failure is the real class.
    QVERIFY2(object->inherits(qPrintable(className)), object->metaObject()->className());
}

// The views and VaultServices hold plain pointers to the window; they are compared with the one
// just started.
void TestMainWindowStartup::viewsKnowTheWindow()
{
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    for (const char *name : { "dirView", "treeView", "fsTreeView" })
        QCOMPARE(window->findChild<VYNTreeView *>(QLatin1String(name))->mainWindow, window.get());
    QCOMPARE(window->findChild<VYNListView *>(QStringLiteral("listView"))->mainWindow, window.get());
    // The local folder tree's drop handler calls the window as well.
    QCOMPARE(window->findChild<LocalDirTreeView *>(QStringLiteral("fsDirView"))->mainWindow, window.get());
    QCOMPARE(VaultServices::mainWindow(), window.get());
    window.reset();
    // The pointer is cleared when the window goes, so later callers find null and not a destroyed
    // window.
    QCOMPARE(VaultServices::mainWindow(), nullptr);
}

// No settings are written here, and that is what makes the start a first run. It ends with 1 where
// an ordinary start gives 0.
void TestMainWindowStartup::firstRunLeavesNoSettings()
{
    AppHome home;
    // The line looked for below is logged at debug level and would not be captured at Info.
    setLogLevel(Debug);
    LogCapture log;
    // The setup wizard closed at once: the start ends and leaves nothing behind.
    ScriptedDialogs dialogs;
    // Queued before the start, because the wizard waits for its answer inside startWindow().
    dialogs << ScriptedDialogs::closed();
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    setLogLevel(Info);
    QCOMPARE(result, 1);
    QCOMPARE(log.count('D', QStringLiteral("Register new device")), 1);
    QCOMPARE(dialogs.records.size(), 1);
    window.reset();
    // Checked after the window is destroyed, so that anything written while closing would be
    // noticed as well.
    QVERIFY(!QFile::exists(AppHome::settingsFolder()));
}

// What stands at the usual temp path before the start, and whether the window must then turn to a
// path with the user's number.
void TestMainWindowStartup::tempRootIsPrivate_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("perUser");
    QTest::newRow("nothing there") << "" << false;
    QTest::newRow("link") << "link" << true;
    QTest::newRow("file") << "file" << true;
    // Owning the folder is not enough: with mode 0755 others can read it, so it is passed over
    // like a link or a file.
    QTest::newRow("open folder of ours") << "open" << true;
}

// Plants the obstacle, starts the window and examines the folder it settled on.
void TestMainWindowStartup::tempRootIsPrivate()
{
    QFETCH(QString, planted);
    QFETCH(bool, perUser);
    AppHome home;
    AppHome::writeSettings();
    const QString usual = home.tempPath() + QStringLiteral("/VYN Keepwell");
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    if (planted == QLatin1String("link"))
        QVERIFY(QFile::link(elsewhere, usual));
    else if (planted == QLatin1String("file"))
        writeTestFile(usual, "x");
    else if (planted == QLatin1String("open")) {
        QDir().mkpath(usual);
        // The mode mkpath() gives depends on the umask, so it is set outright.
        QVERIFY(::chmod(QFile::encodeName(usual).constData(), 0755) == 0);
    }

    auto window = startWindow();
    const QString used = ShellValues::tempRootPath;
    // For user 1000 the second path is "VYN Keepwell-1000" beside the usual one.
    QCOMPARE(used, perUser ? usual + QLatin1Char('-') + QString::number(::geteuid()) : usual);
    struct stat info;
    // lstat() does not follow links, so a link to a folder would fail the S_ISDIR check below;
    // stat() would let it pass.
    QCOMPARE(::lstat(QFile::encodeName(used).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(window->fileWatcher->tempFolder, used);
    // In the link row this shows that nothing was written through the link.
    QVERIFY(QDir(elsewhere).isEmpty());
}

// The unpack folder is either a real one with an old package in it or a link to a folder of the
// user's.
void TestMainWindowStartup::updateUnpackFolder_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("real folder") << false;
    QTest::newRow("link") << true;
}

// The start clears away an old unpack folder, but must not follow a link there and delete what it
// points to.
void TestMainWindowStartup::updateUnpackFolder()
{
    QFETCH(bool, asLink);
    AppHome home;
    AppHome::writeSettings();
    const QString unpack = home.tempPath() + QStringLiteral("/varoVazivad");
    const QString target = home.path() + QStringLiteral("/precious");
    writeTestFile(target + QStringLiteral("/keep.txt"), "keep");
    if (asLink)
        QVERIFY(QFile::link(target, unpack));
    else
        writeTestFile(unpack + QStringLiteral("/old/package.deb"), "old");

    auto window = startWindow();
    QVERIFY(QFile::exists(target + QStringLiteral("/keep.txt")));
    // For the real folder this also holds when nothing is left, so the check after it makes sure
    // the folder is gone. For the link it shows that the link itself stays.
    QCOMPARE(QFileInfo(unpack).isSymLink(), asLink);
    if (!asLink)
        QVERIFY(!QFileInfo::exists(unpack));
}

// The class is defined in a .cpp file, so the moc output is included after it; without that its
// meta-object would be missing at link time.
KW_TEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindowstartup.moc"
