// The dialogs in real windows on an X server (ctest runs this under Xvfb): two stacked progress
// dialogs, the delete question (run through the scripted runner), the about box and the folder
// properties. Each is saved as a PNG in the build tree and checked not to be blank.

#include "aboutdialog.h"
#include "confirmfiledeletedialog.h"
#include "fakedialoghost.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaulttestfixture.h"
#include "vynfile.h"
#include "vynfolderproperty.h"
#include "vynprogressdialog.h"
#include "vynsettings.h"
#include "windowshots.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

namespace {

QImage grabScreenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace

class TestDialogsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stackedProgressDialogs();
    void confirmDeleteQuestion();
    void aboutBox();
    void folderProperties();
};

void TestDialogsWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
}

void TestDialogsWindow::stackedProgressDialogs()
{
    QList<VYNProgressDialog *> open;
    // A batch at its start, one file in, shown as the batch loops show it.
    auto start = [](VYNProgressDialog &dialog, const QString &what, const QString &file, quint64 total,
                     quint64 remaining, quint64 fileSize) {
        dialog.reset();
        dialog.setTexts(what, file);
        dialog.setTotalSize(total);
        dialog.setRemainingSize(remaining);
        dialog.setFileSize(fileSize);
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    };
    VYNProgressDialog first(nullptr, &open);
    first.setShowFilePercent(true);
    QVERIFY(start(first, "Encrypting...", "annual report 2023.pdf", 30000000, 30000000, 10000000));
    first.move(400, 400);
    first.crypto_progress(40);
    VYNProgressDialog second(nullptr, &open);
    QVERIFY(start(second, "Decrypting...", "holiday.jpg", 3000000, 1000000, 1000000));
    second.crypto_progress(75);
    QTest::qWait(300);

    QCOMPARE(second.geometry().top(), first.geometry().top() + first.height() + 2);
    const QRect both = first.frameGeometry().united(second.frameGeometry());
    const QImage shot = grabScreenArea(both);
    QVERIFY(saveShot(shot, "progress_dialogs.png"));
    const QStringList shown { "lblInformation", "lblFileName", "progBarMain", "lblEstimate", "btnCancel" };
    for (VYNProgressDialog *dialog : { &first, &second }) {
        const QRect area(dialog->mapToGlobal(QPoint(0, 0)) - both.topLeft(), dialog->size());
        QVERIFY(markedPixels(shot, area) > 200);
        const QImage own = shot.copy(area);
        verifyShown(own, dialog, shown);
    }
}

void TestDialogsWindow::confirmDeleteQuestion()
{
    QTemporaryDir tmp;
    VYNSettings settings;
    settings.setFileName(tmp.filePath("config.dat"));
    FakeDialogHost host;
    ScriptedDialogs script;
    QImage shot;
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
        verifyShown(shot, dialog, { "label", "chkDoNotAsk", "btnYes", "btnNo" });
        dialog->findChild<QPushButton *>("btnNo")->click();
    });
    QVERIFY(!confirmFileDelete(host, settings));
    QVERIFY(!shot.isNull());
    QVERIFY(saveShot(shot, "confirm_delete.png"));
    QVERIFY(markedPixels(shot, shot.rect()) > 200);
}

void TestDialogsWindow::aboutBox()
{
    AboutDialog dialog;
    dialog.setWindowTitle("VYN Keepwell - About");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(300);
    const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
    QVERIFY(saveShot(shot, "about.png"));
    verifyShown(shot, &dialog, { "lblImage", "lblCopyright", "lblVersion", "lbReleaseDate", "lblSLA", "lblURL" });
    // Every text fits in its label.
    for (const char *name : { "lblCopyright", "lblVersion", "lbReleaseDate", "lblSLA", "lblURL" }) {
        auto *text = dialog.findChild<QLabel *>(name);
        const bool wraps = text->wordWrap();
        QVERIFY2(wraps || text->sizeHint().width() <= text->width(), name);
        const int needed = wraps ? text->heightForWidth(text->width()) : text->sizeHint().height();
        QVERIFY2(needed <= text->height(), name);
    }
}

void TestDialogsWindow::folderProperties()
{
    TestVault *vault = new TestVault("Home");
    VYNItemContainer *tax = vault->addFolder("Docs")->addFolder("Tax");
    for (const char *name : { "2021.pdf", "2022.pdf", "2023.pdf" }) {
        VYNFile *file = tax->newFile();
        file->setName_imp(name);
        file->setSize(512);
    }
    tax->recalcSize();
    {
        VynFolderProperty dialog;
        dialog.setWindowTitle("VYN Keepwell - Folder Property");
        dialog.setFolder(tax);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(300);
        const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
        QVERIFY(saveShot(shot, "folder_properties.png"));
        verifyShown(shot, &dialog, { "tabWidget", "lbName", "lbNumItem", "lbTotalSpace", "lbFullPath", "btnClose" });
    }
    destroyTree(vault);
}

KW_TEST_MAIN(TestDialogsWindow)
#include "tst_dialogswindow.moc"
