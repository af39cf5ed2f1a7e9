/*
 * Drives the dialog for the update interval and the one announcing a new version by clicking their
 * widgets, found by object name. Outcomes are read from each dialog's result, its interval field,
 * its signals and the boxes it raised. The settings singleton links the tests: init() resets it in
 * memory and on disk, then a test changes the stored interval or lets the dialog write the date of
 * the check. The update check itself is replaced by a callable returning a chosen code, so no
 * server takes part.
 */
#include "scripteddialogs.h"
#include "testmain.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"
#include "vynsettings.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// The order carries meaning: index plus one is the interval that OK must yield, so radOneWeek at
// index 0 gives 1 and radNeverNot at index 3 gives 4. Reordering the list changes what
// okTakesTheCheckedRadio() expects.
const QStringList radios { "radOneWeek", "radEveryTwoWeek", "radOneaMonth", "radNeverNot" };

// Returns the first checked name in list order, or an empty string when none is checked, which
// then differs from every expected name. Each radio must exist in the dialog, since the pointer
// found is used at once.
QString checkedRadio(const QDialog &dialog)
{
    for (const QString &name : radios) {
        if (dialog.findChild<QRadioButton *>(name)->isChecked())
            return name;
    }
    return QString();
}

// The connected slots run before click() returns, so callers can read the result straight away. If
// a slot opens a modal dialog, the call lasts until that dialog is closed.
void click(const QDialog &dialog, const char *button)
{
    dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

}

class TestUpdateDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row, so a value set
    // by one row does not reach the next.
    void init();
    void storedIntervalChecksItsRadio_data();
    void storedIntervalChecksItsRadio();
    void okTakesTheCheckedRadio_data();
    void okTakesTheCheckedRadio();
    void cancelRejects();
    void checkNow_data();
    void checkNow();
    void updateAcceptsThenAsks();
    void releaseNotesAsTextOrMarkup();

private:
    QTemporaryDir dir;
    // The singleton and the separate reader in checkNow() must both use this path, or the reader
    // would miss what the dialog wrote.
    QString settingsFile() const { return dir.filePath(QStringLiteral("config.dat")); }
};

void TestUpdateDialogs::init()
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(settingsFile());
    settings->setValue(QStringLiteral("CheckUpdate"), QVariant());
    // An old date serves as a marker: when checkNow() finds today in the file, it can only have
    // been written after this.
    settings->setValue(QStringLiteral("DateCheckUpdate"), QDate(2020, 1, 2));
    QCOMPARE(settings->write(), int(VYNSettings::Done));
}

void TestUpdateDialogs::storedIntervalChecksItsRadio_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("radio");
    QTest::newRow("absent") << QVariant() << "radOneWeek";
    // A stored 0 is not the same as nothing stored: absent checks the weekly radio, while 0 checks
    // radNeverNot, as do 4 and the out-of-range 5.
    QTest::newRow("0") << QVariant(0) << "radNeverNot";
    QTest::newRow("1") << QVariant(1) << "radOneWeek";
    QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek";
    QTest::newRow("3") << QVariant(3) << "radOneaMonth";
    QTest::newRow("4") << QVariant(4) << "radNeverNot";
    QTest::newRow("5") << QVariant(5) << "radNeverNot";
}

void TestUpdateDialogs::storedIntervalChecksItsRadio()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, radio);
    // Has to come before the dialog is built, because the radio is expected to be right with no
    // further call.
    VYNSettings::instance()->setValue(QStringLiteral("CheckUpdate"), stored);
    UpdateConfigDialog dialog;
    QCOMPARE(checkedRadio(dialog), radio);
    // The stored value is shown by the radio alone: with 3 stored, radOneaMonth is checked, yet
    // interval stays 0 until OK is clicked.
    QCOMPARE(dialog.interval, 0);
    QCOMPARE(dialog.findChild<QPushButton *>("btnApply")->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnClose")->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnCheckUpdateNow")->text(), QStringLiteral("Check for updates now"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

void TestUpdateDialogs::okTakesTheCheckedRadio_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("interval");
    for (int i = 0; i < radios.size(); ++i)
        QTest::newRow(qPrintable(radios.at(i))) << radios.at(i) << i + 1;
}

void TestUpdateDialogs::okTakesTheCheckedRadio()
{
    QFETCH(QString, radio);
    QFETCH(int, interval);
    UpdateConfigDialog dialog;
    dialog.findChild<QRadioButton *>(radio)->setChecked(true);
    click(dialog, "btnApply");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.interval, interval);
}

void TestUpdateDialogs::cancelRejects()
{
    UpdateConfigDialog dialog;
    dialog.show();
    click(dialog, "btnClose");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // 0 lies outside the 1 to 4 that OK yields, so it marks that no choice was taken.
    QCOMPARE(dialog.interval, 0);
}

// The codes fall into four outcomes: 0 opens the announcement, 2 says there are no updates, 1 and
// 4 say the server was not reached, and 3 and 5 show nothing.
void TestUpdateDialogs::checkNow_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("announced") << 0;
    QTest::newRow("proxy refused") << 1;
    QTest::newRow("failed") << 2;
    QTest::newRow("unreadable") << 3;
    QTest::newRow("unreachable") << 4;
    QTest::newRow("cancelled") << 5;
}

void TestUpdateDialogs::checkNow()
{
    QFETCH(int, result);
    UpdateConfigDialog dialog;
    int checks = 0;
    QDate storedWhenChecked;
    dialog.checkForUpdate = [&] {
        ++checks;
        // Written before the check runs: a fresh read of the file has today.
        VYNSettings fresh;
        fresh.setFileName(settingsFile());
        fresh.read();
        storedWhenChecked = fresh.value(QStringLiteral("DateCheckUpdate")).toDate();
        return result;
    };
    dialog.releaseNotes = [] { return QStringLiteral("New: faster sync"); };
    QSignalSpy confirmed(&dialog, &UpdateConfigDialog::confirmUpdate);
    bool acceptedFirst = false;
    ScriptedDialogs dialogs;
    // The answer is queued before the click, which does not return while a modal dialog waits.
    // Message boxes, as for codes 1, 2 and 4, are simply rejected.
    dialogs << ScriptedDialogs::act([&](QDialog *shown) {
        auto *available = qobject_cast<UpdateAvailableDialog *>(shown);
        if (!available) {
            shown->reject();
            return;
        }
        // A failing QCOMPARE in here returns from the lambda only; the failure still counts for
        // the row.
        QCOMPARE(available->parentWidget(), &dialog);
        QCOMPARE(
            available->findChild<QTextEdit *>("txtReleaseNotes")->toPlainText(), QStringLiteral("New: faster sync"));
        // Connected before btnUpdate is clicked, because the signal comes during that click. It
        // records whether the announcement was already accepted and hidden by then.
        QObject::connect(available, &UpdateAvailableDialog::Update,
            [&] { acceptedFirst = available->result() == QDialog::Accepted && !available->isVisible(); });
        available->findChild<QPushButton *>("btnUpdate")->click();
    });
    click(dialog, "btnCheckUpdateNow");
    QCOMPARE(checks, 1);
    QCOMPARE(storedWhenChecked, QDate::currentDate());

    switch (result) {
    case 0:
        QCOMPARE(dialogs.records.size(), 1);
        QCOMPARE(dialogs.records.first().className, QStringLiteral("UpdateAvailableDialog"));
        QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122 - New Version Available"));
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(acceptedFirst);
        break;
    case 2:
        QCOMPARE(dialogs.records.size(), 1);
        QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122"));
        // The whole text is compared, version included, so a change to the wording or to the
        // version shown needs the same change here.
        QCOMPARE(dialogs.records.first().text,
            QStringLiteral(
                "Thank you for using VYN Keepwell\u2122\nYou are using VYN Keepwell\u2122 6.2.36L. There are "
                "currently no updates available.\nPlease try again later."));
        QCOMPARE(dialogs.records.first().buttons, QStringList({ "Close" }));
        QCOMPARE(confirmed.count(), 0);
        break;
    case 1:
    case 4:
        // No answer at all is no news of updates: it says so, not "no updates available".
        QCOMPARE(dialogs.records.size(), 1);
        QCOMPARE(dialogs.records.first().title, QStringLiteral("VYN Keepwell\u2122"));
        QCOMPARE(dialogs.records.first().text,
            QStringLiteral(
                "The update server could not be reached. Please check your Internet connection and try again later."));
        QCOMPARE(dialogs.records.first().buttons, QStringList({ "Close" }));
        QCOMPARE(confirmed.count(), 0);
        break;
    default:
        QVERIFY(dialogs.records.isEmpty());
        QCOMPARE(confirmed.count(), 0);
    }
    // The configuration dialog stays open for its own answer.
    QCOMPARE(dialog.result(), 0);
}

void TestUpdateDialogs::updateAcceptsThenAsks()
{
    UpdateAvailableDialog dialog;
    dialog.show();
    // -1 is neither Rejected (0) nor Accepted (1), so a signal that never came cannot pass for a
    // result.
    int resultAtSignal = -1;
    QObject::connect(&dialog, &UpdateAvailableDialog::Update, [&] { resultAtSignal = dialog.result(); });
    click(dialog, "btnUpdate");
    QCOMPARE(resultAtSignal, int(QDialog::Accepted));

    UpdateAvailableDialog cancelled;
    QSignalSpy asked(&cancelled, &UpdateAvailableDialog::Update);
    cancelled.show();
    click(cancelled, "btnCancel");
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    QCOMPARE(asked.count(), 0);
}

void TestUpdateDialogs::releaseNotesAsTextOrMarkup()
{
    UpdateAvailableDialog dialog;
    auto *notes = dialog.findChild<QTextEdit *>("txtReleaseNotes");
    QVERIFY(notes->isReadOnly());
    dialog.setReleaseNotes(QStringLiteral("<b>bold</b> news"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("bold news"));
    // Angle brackets alone do not make the notes markup: <faster> must survive as typed, whereas
    // the <b> tags above are consumed.
    dialog.setReleaseNotes(QStringLiteral("6.2.37: <faster> & safer"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("6.2.37: <faster> & safer"));
    // A language change brings back the empty document.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the notes can be checked on the next line. Whoever shows
    // notes has to set them again after a language change.
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(notes->toPlainText(), QString());
    QCOMPARE(dialog.findChild<QPushButton *>("btnUpdate")->text(), QStringLiteral("Update"));
}

KW_TEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
