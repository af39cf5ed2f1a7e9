// A new user's main road in a real window on an X server (ctest runs this under Xvfb): the first
// start and its setup wizard, a restart and the logon, the lower pane opened, a file added, and a
// file copied in through the mount while its folder is open (where /dev/fuse is usable). Each
// step is grabbed from the screen into newuser_*.png and checked not blank.

#include "../wizards/wizardtestutil.h"
#include "logonfixture.h"
#include "pushbuttonhandle.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include <QAction>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

bool fuseUsable()
{
    const int fd = ::open("/dev/fuse", O_RDWR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool isFuseMount(const QString &path)
{
    struct statfs st;
    return ::statfs(path.toUtf8().constData(), &st) == 0 && st.f_type == 0x65735546;
}

QModelIndex rowNamed(QAbstractItemView *view, const QString &name)
{
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        VYNItem *item = VYNFileSystemModel::itemFromIndex(index);
        if (item && item->getName() == name)
            return index;
    }
    return QModelIndex();
}

} // namespace

class TestNewUserWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainRoad();

private:
    void saveShot(QWidget &window, const QString &name);
};

void TestNewUserWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
}

void TestNewUserWindow::saveShot(QWidget &window, const QString &name)
{
    QTest::qWait(500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(window.frameGeometry());
    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/") + name;
    QVERIFY(shot.save(path));
    qInfo("saved as %s", qPrintable(path));
    QVERIFY2(markedPixels(shot, shot.rect()) > 5000, qPrintable(name));
}

void TestNewUserWindow::mainRoad()
{
    LogonHome setup;
    const QString password = QStringLiteral("Newuser1!");
    const bool mounts = fuseUsable();

    // The wizard runs modally inside the start, the how-to after it and after each logon.
    bool walked = false;
    const auto look = WizardTest::walkShownWizard(walked, [&](VYNRegister &shown) {
        VYNRegister *wizard = &shown;
        WizardTest::acceptTerms(*wizard);
        WizardTest::chooseLocation(*wizard, true, false);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "lnePassword"), password);
        WizardTest::typeKeys(WizardTest::widget<QLineEdit>(*wizard, "lneRePassword"), password);
        WizardTest::clickNext(*wizard);
        saveShot(*wizard, QStringLiteral("newuser_setup_done.png"));
        WizardTest::clickNext(*wizard);
    });
    int result = -1;
    auto first = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QVERIFY(walked);
    QCOMPARE(result, 0);
    first.reset();
    resetFileSystemRoot();
    VaultServices::clearMasterKey();

    // The restart: the logon page, the password typed.
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 0);
    window->resize(1100, 720);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->isLoginPageShown());
    auto *field = widget<QLineEdit>(window.get(), "ledPassword");
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, password);
    saveShot(*window, QStringLiteral("newuser_logon.png"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(browserShown(*window));
    const QString vaultName = QStringLiteral("Personal Vault");
    QVERIFY(rootVault(vaultName)->isLoaded());

    // The lower pane opened by its handle.
    auto *handle = widget<PushButtonHandle>(window.get(), "pbHandle");
    auto *splitter = widget<QSplitter>(window.get(), "splitter");
    // Whatever the window starts with, the click that checks the handle opens the pane.
    if (handle->isChecked())
        QTest::mouseClick(handle, Qt::LeftButton);
    QTest::mouseClick(handle, Qt::LeftButton);
    QTRY_VERIFY(splitter->sizes().value(1) > 0);
    QVERIFY(handle->isChecked());

    // Into the vault by a double click in the item pane.
    auto *icons = widget<QListView>(window.get(), "listView");
    auto *details = widget<QTreeView>(window.get(), "treeView");
    const auto shownView = [&]() -> QAbstractItemView * {
        if (widget<QStackedWidget>(window.get(), "vynViewStackedWidget")->currentIndex() == 1)
            return icons;
        return details;
    };
    QAbstractItemView *shown = shownView();
    const QModelIndex vaultRow = rowNamed(shown, vaultName);
    QVERIFY(vaultRow.isValid());
    const QPoint at = shown->visualRect(vaultRow).center();
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(VYNFileSystemModel::instance()->root(), static_cast<VYNItemContainer *>(rootVault(vaultName)));
    saveShot(*window, QStringLiteral("newuser_lower_pane.png"));

    // A file added with Add File(s), its dialog answered with the path a user picks.
    const QString local = setup.home.path() + QStringLiteral("/Documents/letter.txt");
    QVERIFY(writeTestFile(local, "Dear reader,\n"));
    {
        ScriptedDialogs dialogs;
        dialogs << ScriptedDialogs::paths({ local });
        widget<QAction>(window.get(), "actionAdd_Files")->trigger();
        QCOMPARE(dialogs.records.size(), 1);
    }
    shown = shownView();
    QTRY_VERIFY(rowNamed(shown, QStringLiteral("letter.txt")).isValid());
    saveShot(*window, QStringLiteral("newuser_file_added.png"));

    // Copied in through the mount as with cp: shown in the open folder within the heartbeat.
    if (!mounts) {
        look->stop();
        QSKIP("/dev/fuse is not usable here: the copy through the mount is left out");
    }
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/") + vaultName;
    QTRY_VERIFY_WITH_TIMEOUT(isFuseMount(point), 5000);
    QVERIFY(writeTestFile(point + QStringLiteral("/copied in.txt"), "through the mount\n"));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(shown, QStringLiteral("copied in.txt")).isValid(), 3000);
    QVERIFY(rowNamed(shown, QStringLiteral("letter.txt")).isValid());
    saveShot(*window, QStringLiteral("newuser_copied_through_mount.png"));
    look->stop();
    window.reset();
    QVERIFY(!isFuseMount(point));
}

KW_TEST_MAIN(TestNewUserWindow)
#include "tst_newuserwindow.moc"
