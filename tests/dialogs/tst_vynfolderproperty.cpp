// The folder properties: name, count and size of the files below, full path; read-only.

#include "fileutils.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfolderproperty.h"

#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTabWidget>

#include <QtTest>

namespace {

QString labelText(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(name)->text();
}

// The physical size is set 512 bytes above the logical one, so the two totals differ: 1536 against
// 3072 for the three files of Tax. A dialog that summed physical sizes would miss the totals
// expected below.
void addFile(VYNItemContainer *folder, const QString &name, qint64 size)
{
    VYNFile *file = folder->newFile();
    file->setName_imp(name);
    file->setSize(size);
    file->setPhysicalSize(size + 512);
}

} // namespace

// QtTest runs init before and cleanup after a test function, and for the data-driven ones around
// each row. So a row gets its own vault, and the folders one test adds are gone for the next.
class TestVynFolderProperty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void showsTheFolder_data();
    void showsTheFolder();
    void longPathIsInTheToolTip();
    void endsRejected_data();
    void endsRejected();
    void lockTimeOutReachesTheOpener();

private:
    // Owned by the fixture: built in init, destroyed in cleanup, and null in between.
    TestVault *vault = nullptr;
};

// Builds Home/Docs with Tax, Empty and Nested/Inner below it. Tax holds 500 + 512 + 524 = 1536
// bytes in three files, and letter.txt in Docs brings the total there to 1636 bytes in four. The
// _data rows repeat these numbers, so a change here has to be made there too.
void TestVynFolderProperty::init()
{
    vault = new TestVault("Home");
    VYNItemContainer *docs = vault->addFolder("Docs");
    VYNItemContainer *tax = docs->addFolder("Tax");
    addFile(tax, "2021.pdf", 500);
    addFile(tax, "2022.pdf", 512);
    addFile(tax, "2023.pdf", 524);
    addFile(docs, "letter.txt", 100);
    docs->addFolder("Empty");
    docs->addFolder("Nested")->addFolder("Inner");
    // Sizes as a load leaves them: each folder holds the sum below it.
    tax->recalcSize();
    // Child before parent: should the sum use a subfolder's stored size, Tax already has its 1536
    // when Docs is totalled.
    docs->recalcSize();
}

void TestVynFolderProperty::cleanup()
{
    // The limit is static and would outlive the test that lowers it to 50 ms. QtTest calls cleanup
    // after a failed check as well, so the longer limit is back for the next test either way.
    VYNItemTryLocker::setDefaultTimeout(20000);
    destroyTree(vault);
    vault = nullptr;
}

void TestVynFolderProperty::form()
{
    VynFolderProperty dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VynFolderProperty"));
    QCOMPARE(dialog.size(), QSize(350, 300));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Info"));
    QVERIFY(!tabs->tabIcon(0).isNull());
    auto *close = dialog.findChild<QPushButton *>("btnClose");
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->minimumSize(), QSize(76, 23));
    QCOMPARE(close->maximumHeight(), 23);
    // Masking leaves only the help button's bit, so the comparison with empty flags holds whatever
    // other flags the dialog has.
    QCOMPARE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    QCOMPARE(labelText(dialog, "lbName"), QStringLiteral("Folder name:"));
    QCOMPARE(labelText(dialog, "lbNumItem"), QStringLiteral("Total number of files:"));
    QCOMPARE(labelText(dialog, "lbTotalSpace"), QStringLiteral("Total storage space:"));
    QCOMPARE(labelText(dialog, "lbFullPath"), QStringLiteral("Full path:"));

    // The close button's release and a tab change count as activity.
    QSignalSpy spy(&dialog, &VYNDialog::userAction);
    emit close->released();
    emit tabs->currentChanged(0);
    // The signals are emitted by hand: with one tab the current index cannot really change, and no
    // mouse event is involved that could be counted as well.
    QCOMPARE(spy.count(), 2);
}

// Paths are relative to the vault's root. Home is left out here and appears only in the full path
// the dialog shows.
void TestVynFolderProperty::showsTheFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("files");
    QTest::addColumn<quint64>("bytes");

    QTest::newRow("Tax") << "Docs/Tax"
                         << "Tax" << 3 << quint64(1536);
    QTest::newRow("Docs, files below counted") << "Docs"
                                               << "Docs" << 4 << quint64(1636);
    QTest::newRow("empty folder") << "Docs/Empty"
                                  << "Empty" << 0 << quint64(0);
    // Inner lies below Nested, so a count that took folders for files would give 1 here instead of
    // 0.
    QTest::newRow("only an empty subfolder") << "Docs/Nested"
                                             << "Nested" << 0 << quint64(0);
}

void TestVynFolderProperty::showsTheFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(int, files);
    QFETCH(quint64, bytes);

    VYNItemContainer *folder = vault->findContainerByPath(path);
    // A failed check returns from the test, so a mistyped path does not hand a null folder to the
    // dialog.
    QVERIFY(folder);
    VynFolderProperty dialog;
    dialog.setFolder(folder);
    QCOMPARE(labelText(dialog, "lbName"), QStringLiteral("Folder name: ") + name);
    QCOMPARE(labelText(dialog, "lbNumItem"), QStringLiteral("Total number of files: %1").arg(files));
    // The expected text comes from the same kind of formatting helper and cannot show an error in
    // the format itself. The two literal checks at the end do that.
    QCOMPARE(
        labelText(dialog, "lbTotalSpace"), QStringLiteral("Total storage space: ") + FileUtils::sizeToString(bytes));
    QCOMPARE(labelText(dialog, "lbFullPath"), QStringLiteral("Full path: Home/") + path);
    // The tool tip holds the bare name, without the caption that the label puts before it.
    QCOMPARE(dialog.findChild<QLabel *>("lbName")->toolTip(), name);
    // Tax: 1536 / 1024 = 1.5, written with two decimals.
    if (bytes == 1536)
        QCOMPARE(labelText(dialog, "lbTotalSpace"), QStringLiteral("Total storage space: 1.50 KB"));
    // Zero has its own form: no decimals, but still the KB unit.
    if (bytes == 0)
        QCOMPARE(labelText(dialog, "lbTotalSpace"), QStringLiteral("Total storage space: 0 KB"));
}

// Nests twelve folders below Tax. The path grows from 13 characters to 13 + 10 x 28 + 2 x 29 =
// 351, while the dialog is 350 pixels wide. Only the tool tip is compared, so the test leaves open
// how the label itself shows such a path.
void TestVynFolderProperty::longPathIsInTheToolTip()
{
    VYNItemContainer *folder = vault->findContainerByPath("Docs/Tax");
    QString expected = QStringLiteral("Home/Docs/Tax");
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("A rather long folder name %1").arg(i);
        folder = folder->addFolder(name);
        expected += QLatin1Char('/') + name;
    }
    VynFolderProperty dialog;
    dialog.setFolder(folder);
    QCOMPARE(dialog.findChild<QLabel *>("lbFullPath")->toolTip(), expected);
}

void TestVynFolderProperty::endsRejected_data()
{
    QTest::addColumn<int>("how"); // 0 Close, 1 Escape, 2 window closed
    QTest::newRow("Close") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("window closed") << 2;
}

void TestVynFolderProperty::endsRejected()
{
    QFETCH(int, how);
    VynFolderProperty dialog;
    dialog.setFolder(vault->findContainerByPath("Docs"));
    // The answer is queued before runModal, which does not return until the dialog has ended.
    ScriptedDialogs script;
    if (how == 0)
        script << ScriptedDialogs::buttonText("Close");
    else if (how == 1)
        script << ScriptedDialogs::escape();
    else
        script << ScriptedDialogs::act([](QDialog *d) { d->close(); });
    // The dialog is read-only and has nothing to accept, so the three ways out give the same
    // result.
    QCOMPARE(ModalRunner::runModal(&dialog), int(QDialog::Rejected));
    QVERIFY(!script.records.first().stayedOpen);
}

// The folder written by another thread past the lock limit: the opener gets the lock's code.
void TestVynFolderProperty::lockTimeOutReachesTheOpener()
{
    // Applies to the dialog, which names no limit of its own. The writer passes 5000 to its locker
    // and is not affected.
    VYNItemTryLocker::setDefaultTimeout(50);
    VYNItemContainer *tax = vault->findContainerByPath("Docs/Tax");
    QSemaphore held;
    QSemaphore release;
    QThread *writer = startThread([&] {
        VYNItemTryLocker locker(tax, true, 5000);
        held.release();
        release.acquire();
    });
    // Returns once the writer has its lock. Without this handshake the dialog could get to the
    // folder first and no time-out would occur.
    held.acquire();
    VynFolderProperty dialog;
    // Stays -1 if setFolder throws nothing, which then fails the comparison at the end.
    int code = -1;
    try {
        dialog.setFolder(tax);
    } catch (const VYNException &e) {
        code = e.code();
    }
    // The writer is let go, joined and deleted before the result is compared. A failing QCOMPARE
    // returns at once, and a thread still running would then use semaphores that no longer exist.
    release.release();
    writer->wait();
    delete writer;
    QCOMPARE(code, int(VYNException::Locked));
}

KW_TEST_MAIN(TestVynFolderProperty)
#include "tst_vynfolderproperty.moc"
