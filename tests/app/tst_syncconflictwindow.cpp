// A synchronization that finds files changed on both sides and one changed in the vault but
// deleted on disk, in the real window on an X server (ctest runs this under Xvfb), in English and
// German: the closing box says so and the progress list names each file and the copy kept; both
// are saved as PNGs in the build tree.

#include "../sync/synctestutil.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

class TestSyncConflictWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void bothVersionsKeptAreTold_data();
    void bothVersionsKeptAreTold();

private:
    static void chooseLanguage(MainWindow &window, const QString &code)
    {
        window.findChild<QComboBox *>(QStringLiteral("cboLanguage"))
            ->setCurrentIndex(ShellValues::languageCodes().indexOf(code) + 1);
    }
};

void TestSyncConflictWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestSyncConflictWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
}

void TestSyncConflictWindow::bothVersionsKeptAreTold_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("outcome"); // the closing box's first line
    QTest::addColumn<QString>("bothSides"); // in the progress list's line of a file changed on both sides
    QTest::addColumn<QString>("copiedBack");
    QTest::newRow("English") << "en_US"
                             << "Synchronization finished with conflicts."
                             << "was changed on both sides"
                             << "Copied back";
    QTest::newRow("German") << "de_DE"
                            << "Die Synchronisierung wurde mit Konflikten beendet."
                            << "wurde auf beiden Seiten geändert"
                            << "zurückkopiert";
}

void TestSyncConflictWindow::bothVersionsKeptAreTold()
{
    QFETCH(QString, code);
    QFETCH(QString, outcome);
    QFETCH(QString, bothSides);
    QFETCH(QString, copiedBack);
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString local = home.path("Documents/synced");
    const QString scratch = home.path("scratch");
    QVERIFY(QDir().mkpath(local) && QDir().mkpath(scratch));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), local, "/"), 0);
    QVERIFY(putVaultFile(vault, "/report.txt", "first draft", testTime(), scratch));
    QVERIFY(putVaultFile(vault, "/plan.txt", "plan", testTime(), scratch));
    {
        VYNSync first;
        QCOMPARE(first.syncFolders(vault), 0);
    }
    // Edited on both sides since, the disk's later; edited in the vault and deleted on disk.
    QVERIFY(putVaultFile(vault, "/report.txt", "the vault's edit", testTime(100), scratch));
    QVERIFY(writeTimedFile(local + "/report.txt", "the disk's later edit", testTime(200)));
    QVERIFY(putVaultFile(vault, "/plan.txt", "the vault's plan", testTime(100), scratch));
    QVERIFY(QFile::remove(local + "/plan.txt"));

    chooseLanguage(*home.window, code);
    home.window->resize(1000, 650);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));
    home.window->showContainer(vault);

    const QString shots = QStringLiteral(KW_SCREENSHOT_DIR "/sync_conflict_");
    QImage progress;
    QImage box;
    QString lines;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *run = qobject_cast<VYNSyncProgressDialog *>(dialog);
        QVERIFY(run);
        QTRY_VERIFY_WITH_TIMEOUT(!run->isVisible(), 30000);
    }) << ScriptedDialogs::act([&](QDialog *dialog) {
        box = grabShownTo(dialog, shots + code + QStringLiteral("_box.png"));
        // The run's window behind the box still shows its lines.
        if (auto *run = qobject_cast<VYNSyncProgressDialog *>(dialog->parentWidget())) {
            dialog->hide();
            lines = run->findChild<QPlainTextEdit *>()->toPlainText();
            progress = grabShownTo(run, shots + code + QStringLiteral("_progress.png"));
        }
        dialog->accept();
    });
    home.window->findChild<QAction *>(QStringLiteral("actionSynchronize"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 2, 30000);
    chooseLanguage(*home.window, QStringLiteral("en_US"));

    // The closing box is the second window asked about, though the run's window ends after it.
    QVERIFY2(dialogs.texts().filter(QRegularExpression("^" + QRegularExpression::escape(outcome))).size() == 1,
        qPrintable(dialogs.texts().join('|')));
    QVERIFY2(lines.contains(bothSides) && lines.contains(copiedBack), qPrintable(lines));
    QVERIFY(lines.contains(QStringLiteral("report (conflict ")));
    QVERIFY(markedPixels(box, box.rect()) > 300);
    QVERIFY(markedPixels(progress, progress.rect()) > 300);
    QCOMPARE(readTestFile(local + "/report.txt"), QByteArray("the disk's later edit"));
    QCOMPARE(readTestFile(local + "/plan.txt"), QByteArray("the vault's plan"));
}

KW_TEST_MAIN(TestSyncConflictWindow)
#include "tst_syncconflictwindow.moc"
