// The about box, the please-wait notice and the trimmed four-string record.

#include "aboutdialog.h"
#include "pleasewaitdialog.h"
#include "testmain.h"
#include "trimmedrecord.h"
#include "urlcatcher.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <QtTest>

namespace {

// Stands in for the desktop's browser.
QLabel *label(const QDialog &dialog, const char *name)
{
    // findChild matches on object name and type through the whole widget tree and returns null
    // when nothing fits. The callers dereference the result directly, so the names passed in must
    // match the object names set in the dialogs.
    return dialog.findChild<QLabel *>(name);
}

} // namespace

// Each test builds its own dialog or record, so they share no state and can run in any order.
// QtTest calls the private slots itself and pairs trimmedRecord_data() with trimmedRecord() by the
// name suffix.
class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void aboutTexts();
    void aboutIsFixed();
    void licenceLinkOpensInTheBrowser();
    void languageChangeKeepsPictureAndLinks();
    void pleaseWaitNotice();
    void trimmedRecord_data();
    void trimmedRecord();
};

void TestSmallDialogs::aboutTexts()
{
    AboutDialog dialog;
    QCOMPARE(label(dialog, "lblVersion")->text(), QStringLiteral("VYN Keepwell 6.2.36L"));
    QCOMPARE(AboutDialog::versionText(), QStringLiteral("VYN Keepwell 6.2.36L"));
    QCOMPARE(label(dialog, "lbReleaseDate")->text(), QStringLiteral("Date: 22/05/2019"));
    QCOMPARE(label(dialog, "lblSLA")->text(),
        QStringLiteral("<a href=\"%1\">Software License Agreement<a>").arg(AboutDialog::licenceUrl()));
    QCOMPARE(label(dialog, "lblURL")->text(),
        QStringLiteral("<a href=\"%1\">www.vynsecurity.invalid<a>").arg(AboutDialog::siteUrl()));
    // Parsing the address checks where the link leads, apart from the text shown for it.
    QCOMPARE(QUrl(AboutDialog::licenceUrl()).host(), QStringLiteral("www.vynsecurity.invalid"));
    QVERIFY(label(dialog, "lblCopyright")->text().contains("VYN Security BV"));
    QVERIFY(!label(dialog, "lblImage")->pixmap(Qt::ReturnByValue).isNull());
    // With this flag a QLabel hands a clicked link to QDesktopServices, which is the path
    // licenceLinkOpensInTheBrowser() relies on.
    QVERIFY(label(dialog, "lblSLA")->openExternalLinks());
    QVERIFY(label(dialog, "lblURL")->openExternalLinks());
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(buttons->buttons().size(), 1);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QVERIFY(buttons->centerButtons());
    QCOMPARE(label(dialog, "lblVersion")->font().pointSize(), 8);
    QVERIFY(dialog.isModal());
}

void TestSmallDialogs::aboutIsFixed()
{
    AboutDialog dialog;
    dialog.show();
    QCOMPARE(dialog.size(), QSize(300, 429));
    QCOMPARE(dialog.minimumSize(), QSize(300, 429));
    QCOMPARE(dialog.maximumSize(), QSize(300, 429));
    // Minimum and maximum are the same size, so Qt clamps the request for 600 x 600 back to 300 x
    // 429.
    dialog.resize(600, 600);
    QCOMPARE(dialog.size(), QSize(300, 429));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSmallDialogs::licenceLinkOpensInTheBrowser()
{
    UrlCatcher browser;
    // The handler is registered for the whole application and called by slot name for https
    // addresses, so the click reaches browser.open() and starts no real browser.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    AboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *sla = label(dialog, "lblSLA");
    // The link is the label's only text, centred at its top below the 2 px padding.
    const QPoint onLink(sla->width() / 2, 2 + sla->fontMetrics().height() / 2);
    QTest::mouseClick(sla, Qt::LeftButton, Qt::NoModifier, onLink);
    // Unregistered ahead of the comparisons, because a failing QCOMPARE returns from the function
    // at once and would skip this call.
    QDesktopServices::unsetUrlHandler("https");
    // Comparing the whole list also fails if one click opens the address twice.
    QCOMPARE(browser.urls, QList<QUrl>({ QUrl(AboutDialog::licenceUrl()) }));
    QVERIFY(dialog.isVisible());
}

// A retranslation fills every text again and keeps the picture and both links.
void TestSmallDialogs::languageChangeKeepsPictureAndLinks()
{
    AboutDialog dialog;
    const QString sla = label(dialog, "lblSLA")->text();
    const QString url = label(dialog, "lblURL")->text();
    // sendEvent() delivers the event before it returns, so the labels can be compared right away
    // with the texts saved above.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QVERIFY(!label(dialog, "lblImage")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(label(dialog, "lblSLA")->text(), sla);
    QCOMPARE(label(dialog, "lblURL")->text(), url);
    QCOMPARE(label(dialog, "lblVersion")->text(), QStringLiteral("VYN Keepwell 6.2.36L"));
}

void TestSmallDialogs::pleaseWaitNotice()
{
    PleaseWaitDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Backup Vault Data"));
    QCOMPARE(dialog.minimumSize(), QSize(688, 60));
    QCOMPARE(dialog.maximumSize(), QSize(688, 60));
    QLabel *text = label(dialog, "lbText");
    QVERIFY(text->wordWrap());
    dialog.setText("Please wait while the vault is backed up.");
    QCOMPARE(dialog.text(), QStringLiteral("Please wait while the vault is backed up."));
}

void TestSmallDialogs::trimmedRecord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");

    QTest::newRow("blanks around") << 0 << "  name  "
                                   << "name";
    QTest::newRow("tabs and new lines") << 3 << "\tvalue\n"
                                        << "value";
    QTest::newRow("inner blanks stay") << 1 << " a b "
                                       << "a b";
    // The four strings have indexes 0 to 3, so 4 is the first index past the end. Storing there
    // must be ignored and reading must give an empty string.
    QTest::newRow("outside the record") << 4 << "x" << QString();
    QTest::newRow("negative index") << -1 << "x" << QString();
}

void TestSmallDialogs::trimmedRecord()
{
    QFETCH(int, index);
    QFETCH(QString, given);
    QFETCH(QString, kept);
    TrimmedRecord record;
    record.setValue(index, given);
    QCOMPARE(record.value(index), kept);
    // The other strings must stay empty. For index 4 or -1 the loop skips nothing, so it shows
    // that a rejected index did not land in any string.
    for (int other = 0; other < TrimmedRecord::Size; ++other) {
        if (other != index)
            QCOMPARE(record.value(other), QString());
    }
}

KW_TEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
