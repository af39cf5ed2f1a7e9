// Each language of the table, chosen as the program chooses it: after setLanguage a sample of texts
// from every part of the program (the logon page, a dialog, a message box, the wizard, the status
// line and Qt's own buttons) reads in that language, and Arabic turns the layout right-to-left.

#include "apptestutil.h"
#include "shellvalues.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguage_data();
    void everyLanguage();
    void everyCodeHasARow();
};

namespace {

struct Sample
{
    const char *context;
    const char *source;
};

// One text of each part of the program; none of them is written the same in another language.
const Sample samples[] = {
    { "MainWindowClass", "Enter Your Password" },
    { "MainWindowClass", "My Protected Files" },
    { "ChangePasswordDialog", "Enter your current password:" },
    { "MainWindow", "Your password is not correct. Please try again." },
    { "VYNRegister", "Create your password:" },
    { "VYNRegister", "Install on this computer" },
    { "MainWindow", "%1 free on disk out of %2 (%3% of the disk used)" },
    { "Utils", "Start synchronizing files now." },
    { "AboutDialog", "<p>Copyright &copy; 2019 VYN Security BV. All rights reserved.</p>" },
};

const char *const languageCodes[] = { "de_DE", "nl_NL", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_PT",
    "sv_SE", "tk_TK", "zh_CN", "zh_TW", "ar_AR" };

}

void TestTranslations::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestTranslations::everyLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("qtTranslated"); // Qt ships a translation of its own for the language
    QTest::addColumn<bool>("rightToLeft");
    for (const char *code : languageCodes) {
        const QString name = QLatin1String(code);
        const bool english = name == QLatin1String("en_US");
        const bool qtHasIt = !english && name != QLatin1String("pt_PT") && name != QLatin1String("sv_SE");
        QTest::newRow(code) << name << !english << qtHasIt << (name == QLatin1String("ar_AR"));
    }
}

void TestTranslations::everyLanguage()
{
    QFETCH(QString, code);
    QFETCH(bool, translated);
    QFETCH(bool, qtTranslated);
    QFETCH(bool, rightToLeft);
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    ShellValues::currentLanguage = code;
    window->setLanguage();

    for (const Sample &sample : samples) {
        const QString text = QCoreApplication::translate(sample.context, sample.source);
        QVERIFY2((text != QLatin1String(sample.source)) == translated, qPrintable(text));
        QCOMPARE(text.count(QLatin1Char('%')), QString::fromLatin1(sample.source).count(QLatin1Char('%')));
    }
    // The count of a plural text stands in the sentence in every language.
    const QString plural = QCoreApplication::translate("Utils", "There are %n file(s) to be synchronized.", nullptr, 3);
    QVERIFY2(plural.contains(QLatin1Char('3')), qPrintable(plural));
    QCOMPARE(plural != QLatin1String("There are 3 file(s) to be synchronized."), translated);
    // The form follows: the logon page's heading is retranslated.
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboLanguage"))->currentIndex(),
        ShellValues::languageCodes().indexOf(code) + 1);
    // Qt's standard buttons come from Qt's own translation where Qt has one.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"), qtTranslated);
    QCOMPARE(QApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);

    // Back to English for the next row: every translation leaves.
    window->findChild<QComboBox *>(QStringLiteral("cboLanguage"))
        ->setCurrentIndex(ShellValues::languageCodes().indexOf(QStringLiteral("en_US")) + 1);
    QCOMPARE(
        QCoreApplication::translate("MainWindowClass", "Enter Your Password"), QStringLiteral("Enter Your Password"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::everyCodeHasARow()
{
    QStringList rows;
    for (const char *code : languageCodes)
        rows << QLatin1String(code);
    QCOMPARE(rows, ShellValues::languageCodes());
}

KW_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
