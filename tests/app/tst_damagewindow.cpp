// Damage met at the logon, in real windows on an X server (ctest runs this under Xvfb): a folder
// index that cannot be read, told with the offer of the repair and repaired; a vault index that
// cannot be read, told as damaged (never as a general error) and rebuilt. Each window is saved as
// a PNG in the build tree.

#include "logonfixture.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vynfile.h"
#include "vynsyncprogressdialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using namespace LogonTest;

namespace {

QImage grabShown(QWidget *window, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s: the window was not exposed", qPrintable(name));
    QTest::qWait(400);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage shot = screen.copy(window->frameGeometry());
    if (!shot.save(QStringLiteral(KW_SCREENSHOT_DIR "/") + name))
        qWarning("cannot save %s", qPrintable(name));
    return shot;
}

void clickText(QDialog *box, const QString &text)
{
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->text().remove('&').trimmed() == text) {
            button->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(text));
}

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
    return ScriptedDialogs::act([name, shot](QDialog *box) {
        auto *progress = qobject_cast<VYNSyncProgressDialog *>(box->parentWidget());
        if (progress) {
            const QImage image = grabShown(progress, name);
            if (shot)
                *shot = image;
        }
        box->accept();
    });
}

} // namespace

class TestDamageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void damagedFolderAtLogonIsRepaired();
    void damagedVaultIndexAtLogonIsRepaired();

private:
    // Puts report.txt with these bytes into V/a/b; the index file of the damaged place.
    QString storeReport(const VYNFileSystemEntry &entry, const QByteArray &bytes, bool vaultIndex);
};

void TestDamageWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestDamageWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
}

QString TestDamageWindow::storeReport(const VYNFileSystemEntry &entry, const QByteArray &bytes, bool vaultIndex)
{
    VaultSetup setup(entry.path, entry.key, entry.name);
    if (!setup.open(entry.key) || setup.vault->load() != VYNException::NoError)
        return QString();
    const QString source = QFileInfo(entry.path).absolutePath() + "/report.txt";
    writeTestFile(source, bytes);
    auto *b = setup.vault->findContainerByPath("/a/b");
    b->addFile(source)->encrypt(source);
    if (setup.vault->save() != VYNException::NoError)
        return QString();
    const QString index = vaultIndex
        ? setup.vault->getIndexFileName()
        : VYNItemContainer::getIndexFilePhysicalName(setup.vault->findContainerByPath("/a"), false);
    setup.drop();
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
        QStringLiteral("V vault damage detected. Do you want to try repairing the vault now?"));
    QCOMPARE(dialogs.records.last().text, QStringLiteral("Repair completed successfully."));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    QVERIFY(markedPixels(progressShot, progressShot.rect()) > 300);

    // Kept aside, and what it held came back from the stored files.
    const QFileInfo info(index);
    QCOMPARE(QDir(info.absolutePath()).entryList({ info.fileName() + ".damaged-*" }).size(), 1);
    VYNItem *back = rootVault("V")->findItem("/a/b/report.txt");
    QVERIFY(back);
    QCOMPARE(decryptedContent(back, setup.home.path() + "/out/report.txt"), report);
    QVERIFY(!containerAt("V/a")->isIndexDamaged());
}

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

KW_TEST_MAIN(TestDamageWindow)
#include "tst_damagewindow.moc"
