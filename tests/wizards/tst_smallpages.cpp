// The licence pages and the lite edition's create-password dialog, used as a user would.

#include "eula.h"
#include "fakedialoghost.h"
#include "keypadtyping.h"
#include "keytyping.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "urlcatcher.h"
#include "valmora_eula.h"
#include "vynlitecreatepassworddialog.h"
#include "vynsettings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Ends the run with the widget's name if it is not found, so the result is never null for a
// caller.
template<typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Returns the base class so the same test body can drive both pages. A kind other than "eula"
// gives valmora_eula, so a mistyped row name would not be noticed here.
std::unique_ptr<QDialog> makePage(const QString &kind)
{
    if (kind == QLatin1String("eula"))
        return std::make_unique<eula>();
    return std::make_unique<valmora_eula>();
}

// The button belongs to the button box and is found by its standard role, so its text does not
// matter for the lookup.
QPushButton *okButton(QDialog &dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

} // namespace

// Licence tests run the same steps on both pages by way of the kind column; the lite tests type
// into the create-password dialog and read its ticks, its message and its OK button. Dialogs that
// would block are answered by ScriptedDialogs, whose answers must be queued before the action that
// opens them. All tests share the one VYNSettings instance, pointed at the temporary folder once
// at the start.
class TestSmallPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void termsBalloon_data();
    void termsBalloon();
    void termsNext_data();
    void termsNext();
    void termsClosedRejects_data();
    void termsClosedRejects();
    void termsTexts();
    void privacyLinkOpensBrowser();

    void litePassword_data();
    void litePassword();
    void liteNonEnglishClearsAndWarns();
    void liteKeypad_data();
    void liteKeypad();
    void liteSaveHint();
    void liteLanguageChangeEmptiesFields();

private:
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir dir;
};

void TestSmallPages::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    // Must come before the first test, so that reading and writing settings stays inside the
    // temporary folder.
    VYNSettings::instance()->setFileName(dir.path() + QStringLiteral("/config.dat"));
}

static void addPageRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("eula") << "eula";
    QTest::newRow("valmora_eula") << "valmora_eula";
}

void TestSmallPages::termsBalloon_data()
{
    addPageRows();
}

void TestSmallPages::termsBalloon()
{
    QFETCH(QString, kind);
    auto page = makePage(kind);
    auto *box = child<QCheckBox>(*page, "checkBox");
    auto *next = child<QPushButton>(*page, "btnNext");
    const QString grey = next->styleSheet();
    // The expected green sheet is made by swapping this image name. If the name were missing, the
    // swap would change nothing and both sheets would be equal.
    QVERIFY(grey.contains(":/res/grayballon.png"));
    QString green = grey;
    green.replace(QStringLiteral(":/res/grayballon.png"), QStringLiteral(":/res/greenballon2.png"));
    // Several rounds show that each change starts from the same sheet: the text must return
    // exactly, with nothing piling up.
    for (int i = 0; i < 3; ++i) {
        box->click();
        QCOMPARE(next->styleSheet(), green);
        // Next stays enabled whether or not the box is ticked. What a click does without the tick
        // is the subject of termsNext.
        QVERIFY(next->isEnabled());
        box->click();
        QCOMPARE(next->styleSheet(), grey);
        QVERIFY(next->isEnabled());
    }
}

void TestSmallPages::termsNext_data()
{
    addPageRows();
}

void TestSmallPages::termsNext()
{
    QFETCH(QString, kind);
    auto page = makePage(kind);
    page->show();
    QSignalSpy finished(page.get(), &QDialog::finished);
    auto *next = child<QPushButton>(*page, "btnNext");
    // Without the tick the click must leave the page open and send no finished signal; the same
    // click after ticking accepts it.
    next->click();
    QVERIFY(page->isVisible());
    QCOMPARE(finished.count(), 0);
    child<QCheckBox>(*page, "checkBox")->click();
    next->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(page->result(), int(QDialog::Accepted));
}

void TestSmallPages::termsClosedRejects_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("escape");
    QTest::newRow("eula, close button") << "eula" << false;
    QTest::newRow("eula, Escape") << "eula" << true;
    QTest::newRow("valmora_eula, close button") << "valmora_eula" << false;
    QTest::newRow("valmora_eula, Escape") << "valmora_eula" << true;
}

void TestSmallPages::termsClosedRejects()
{
    QFETCH(QString, kind);
    QFETCH(bool, escape);
    auto page = makePage(kind);
    page->show();
    // Ticked first, so the rejection comes from the way of closing and not from a missing
    // agreement.
    child<QCheckBox>(*page, "checkBox")->click();
    QSignalSpy finished(page.get(), &QDialog::finished);
    if (escape)
        QTest::keyClick(page.get(), Qt::Key_Escape);
    else
        page->close();
    // The page was shown above because QDialog rejects on close() only while visible. One signal
    // means the close is not reported twice.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(page->result(), int(QDialog::Rejected));
}

void TestSmallPages::termsTexts()
{
    eula general;
    auto *agreement = child<QTextBrowser>(general, "txtEulaKeepwell");
    // The page is never shown here, so isVisible would be false for every widget. isHidden tells
    // whether a browser was hidden on purpose.
    QVERIFY(!agreement->isHidden());
    QVERIFY(child<QTextBrowser>(general, "tbOpenSSL")->isHidden());
    QVERIFY(child<QTextBrowser>(general, "txtEulaFamily")->isHidden());
    // The update notice and the OpenSSL licence follow the agreement in the one browser.
    const QString shown = agreement->toPlainText();
    QVERIFY(shown.indexOf("End User License Agreement") < shown.indexOf("Periodic checking for updates:"));
    QVERIFY(shown.contains("Apache License"));
    QVERIFY(shown.contains("Version 2.0"));
    QVERIFY(agreement->openExternalLinks());

    valmora_eula drive;
    QVERIFY(child<QTextBrowser>(drive, "txtKW_EULA")->isHidden());
    const QString both = child<QTextBrowser>(drive, "txtVLMR_EULA")->toPlainText();
    // Presence is checked by itself, since indexOf gives -1 for a missing text and -1 would pass
    // the order check that follows.
    QVERIFY(both.indexOf("Flash Drive End User License Agreement") >= 0);
    QVERIFY(both.indexOf("Flash Drive End User License Agreement") < both.indexOf("VYN Keepwell for flash drives"));
}

void TestSmallPages::privacyLinkOpensBrowser()
{
    UrlCatcher browser;
    // Sends https addresses opened through QDesktopServices to the catcher's open slot, so no real
    // browser starts.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    valmora_eula page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *label = child<QLabel>(page, "lblRead");
    auto *box = child<QCheckBox>(page, "checkBox");
    // Its text ticks nothing.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, label->height() / 2));
    QVERIFY(!box->isChecked());
    const QString before = QStringLiteral("I have read and agree to the License Agreement and ");
    // The click must land on the link inside the label. The width of the text before it, plus that
    // of the link's first four letters, gives a point within the link in whatever font is in use.
    const int x = label->contentsRect().left() + label->fontMetrics().horizontalAdvance(before)
        + label->fontMetrics().horizontalAdvance(QStringLiteral("Priv"));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, label->height() / 2));
    // Unregistered before the comparisons, because a failing one leaves the function at once and
    // destroys the catcher.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(browser.urls.size(), 1);
    QCOMPARE(browser.urls.first().host(), QStringLiteral("www.drivemaker.invalid"));
    // Following the link must neither tick the box nor close the page.
    QVERIFY(!box->isChecked());
    QVERIFY(page.isVisible());
}

void TestSmallPages::litePassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QList<bool>>("ticks"); // length, mixed case, digit, special
    QTest::addColumn<bool>("mismatchShown");
    QTest::addColumn<bool>("ok");
    using L = QList<bool>;
    // The length tick needs more than six characters: "Ab1!cd" has six and fails, "Ab1!cde" has
    // seven and passes.
    QTest::newRow("six characters") << "Ab1!cd"
                                    << "Ab1!cd" << L { false, true, true, true } << false << false;
    QTest::newRow("seven characters") << "Ab1!cde"
                                      << "Ab1!cde" << L { true, true, true, true } << false << true;
    // From here to the row without a special character, each password breaks a single rule, so a
    // wrong tick points to its own check.
    QTest::newRow("lower case only") << "abc1!def"
                                     << "abc1!def" << L { true, false, true, true } << false << false;
    QTest::newRow("upper case only") << "ABC1!DEF"
                                     << "ABC1!DEF" << L { true, false, true, true } << false << false;
    QTest::newRow("no digit") << "Abc!defg"
                              << "Abc!defg" << L { true, true, false, true } << false << false;
    QTest::newRow("no special") << "Abc1defg"
                                << "Abc1defg" << L { true, true, true, false } << false << false;
    // An empty repeat keeps OK disabled but shows no mismatch text, as the user has not begun to
    // repeat yet.
    QTest::newRow("empty repeat") << "Ab1!cde"
                                  << "" << L { true, true, true, true } << false << false;
    // The entries differ only in the case of the last letter, so the comparison must be
    // case-sensitive.
    QTest::newRow("repeat differs") << "Ab1!cde"
                                    << "Ab1!cdE" << L { true, true, true, true } << true << false;
}

void TestSmallPages::litePassword()
{
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QList<bool>, ticks);
    QFETCH(bool, mismatchShown);
    QFETCH(bool, ok);
    VYNLiteCreatePasswordDialog dialog;
    QVERIFY(!okButton(dialog)->isEnabled());
    // Typed key by key, so the dialog re-evaluates on the way and must end in the right state, not
    // merely start from it.
    QTest::keyClicks(child<QLineEdit>(dialog, "lnePassword"), password);
    QTest::keyClicks(child<QLineEdit>(dialog, "lneRePassword"), repeat);
    QList<bool> shown;
    // The order of these names must match the order of the ticks column.
    for (const char *name : { "chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter" })
        shown << child<QCheckBox>(dialog, name)->isChecked();
    QCOMPARE(shown, ticks);
    QCOMPARE(child<QLabel>(dialog, "lblPasswordMatch")->text(),
        mismatchShown ? QStringLiteral("Passwords do not match") : QString());
    QCOMPARE(okButton(dialog)->isEnabled(), ok);
    // The button and isValid must agree for every row. The password is returned below even when it
    // is not acceptable.
    QCOMPARE(dialog.isValid(), ok);
    QCOMPARE(dialog.password(), password);
}

void TestSmallPages::liteNonEnglishClearsAndWarns()
{
    QWidget opener;
    opener.setWindowTitle(QStringLiteral("Opener"));
    ScriptedDialogs dialogs;
    // Queued before typing, because the warning appears in the middle of the key press and would
    // otherwise wait for an answer.
    dialogs << ScriptedDialogs::button(0);
    VYNLiteCreatePasswordDialog dialog(&opener);
    auto *field = child<QLineEdit>(dialog, "lnePassword");
    QTest::keyClicks(field, QStringLiteral("Ab1!c"));
    typeKeys(field, QStringLiteral("\u00e9"));
    // The whole field is emptied, with the five accepted characters, not just the last key. The
    // ticks and OK below must follow.
    QCOMPARE(field->text(), QString());
    QCOMPARE(dialogs.texts(), QStringList { "Please use English characters" });
    // The warning carries the title of the window that opened the dialog, which has its own name
    // here to tell them apart.
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Opener"));
    QVERIFY(!child<QCheckBox>(dialog, "chkUpperLower")->isChecked());
    QVERIFY(!okButton(dialog)->isEnabled());
    // In the repeat alone it only makes the entries differ.
    typeKeys(child<QLineEdit>(dialog, "lneRePassword"), QStringLiteral("\u00e9"));
    // The count is still one: no second warning for the repeat field.
    QCOMPARE(dialogs.records.size(), 1);
}

void TestSmallPages::liteKeypad_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("locked"); // the host locks while the keypad is open
    QTest::newRow("accepted replaces") << true << false;
    QTest::newRow("cancelled keeps") << false << false;
    QTest::newRow("the lock closes it") << false << true;
}

void TestSmallPages::liteKeypad()
{
    QFETCH(bool, accepted);
    QFETCH(bool, locked);
    FakeDialogHost host;
    VYNLiteCreatePasswordDialog dialog(nullptr, &host);
    dialog.setWindowTitle(QStringLiteral("Lite"));
    auto *field = child<QLineEdit>(dialog, "lneRePassword");
    // Text already in the field, so replacing it and keeping it give different results.
    QTest::keyClicks(field, QStringLiteral("typed"));
    ScriptedDialogs dialogs;
    if (accepted)
        dialogs << keypadAnswer(QStringLiteral("Ab1!cde"));
    else if (locked)
        dialogs << ScriptedDialogs::act([&host](QDialog *keypad) {
            typeOnKeypad(qobject_cast<Vir_KeyPad_Dialog *>(keypad), QStringLiteral("Xy9"));
            host.lock();
        });
    else
        dialogs << ScriptedDialogs::closed();
    QSignalSpy actions(&dialog, &VYNDialog::userAction);
    // The click returns only when the keypad is closed again, so the record and the field can be
    // checked directly. btnVK2 serves the repeat field.
    QTest::mouseClick(child<QToolButton>(dialog, "btnVK2"), Qt::LeftButton);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().title, QStringLiteral("Lite - Virtual Keyboard"));
    QCOMPARE(field->text(), accepted ? QStringLiteral("Ab1!cde") : QStringLiteral("typed"));
    QVERIFY(!dialogs.records.first().stayedOpen);
    // Work on the keypad must count as user action on the dialog; how many signals it takes is
    // left open.
    QVERIFY(actions.count() >= 1);
}

void TestSmallPages::liteSaveHint()
{
    VYNSettings::instance()->setValue(QStringLiteral("passwordhint"), QStringLiteral("old"));
    VYNSettings::instance()->write();
    // The old hint stays in memory while its file is removed, so a file found later can only have
    // been written by saveHint.
    QFile::remove(VYNSettings::instance()->filePath());
    VYNLiteCreatePasswordDialog dialog;
    // The dialog starts with an empty hint and does not take over the stored one.
    QCOMPARE(dialog.hint(), QString());
    dialog.saveHint();
    QVERIFY(QFile::exists(VYNSettings::instance()->filePath()));
    // A second settings object reads the file from disk, so the check does not see the shared
    // instance's memory.
    VYNSettings stored;
    stored.setFileName(VYNSettings::instance()->filePath());
    QCOMPARE(stored.read(), int(VYNSettings::Done));
    QCOMPARE(stored.value(QStringLiteral("passwordhint")).toString(), QString());
    // A missing key would also read as an empty string. Only isValid shows that the empty hint was
    // stored over "old" and the key not merely dropped.
    QVERIFY(stored.value(QStringLiteral("passwordhint")).isValid());
}

void TestSmallPages::liteLanguageChangeEmptiesFields()
{
    VYNLiteCreatePasswordDialog dialog;
    for (const char *name : { "lnePassword", "lneRePassword" })
        QTest::keyClicks(child<QLineEdit>(dialog, name), QStringLiteral("Ab1!cde"));
    dialog.setHint(QStringLiteral("a hint"));
    QVERIFY(okButton(dialog)->isEnabled());
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the event can live on the stack and the fields can be checked
    // on the next line.
    QCoreApplication::sendEvent(&dialog, &change);
    // The change of language empties the hint as well as both passwords, and with them go the
    // ticks and the enabled OK.
    for (const char *name : { "lnePassword", "lneRePassword", "passwordHint" })
        QCOMPARE(child<QLineEdit>(dialog, name)->text(), QString());
    QVERIFY(!child<QCheckBox>(dialog, "chk6Character")->isChecked());
    QVERIFY(!okButton(dialog)->isEnabled());
    QCOMPARE(okButton(dialog)->text(), QStringLiteral("OK"));
    // The doubled ampersand is Qt's way to show a single one; one alone would mark a shortcut key.
    QCOMPARE(child<QCheckBox>(dialog, "chkSpecialCharacter")->text(),
        QStringLiteral("Use special characters (#, $, !, %, &&, ^, *)"));
}

KW_TEST_MAIN(TestSmallPages)
#include "tst_smallpages.moc"
