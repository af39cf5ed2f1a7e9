/*
 * Checks the choices made at program start: options read from the command line, the language
 * derived from a locale, and the folder and address built from simple inputs. The table-driven
 * tests come in pairs: a data slot fills named columns with inputs and expected results, and its
 * partner runs once per row, calls one function and compares by column name. The other tests
 * compare fixed values directly. The calls pass plain values and no test keeps state in the class,
 * so rows and tests do not depend on each other's order.
 */
#include "startupchoices.h"
#include "testmain.h"

#include <QtTest>

using namespace StartupChoices;

class TestStartupChoices : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the data slot by name, the test's name plus "_data", so both must be renamed
    // together.
    void commandLine_data();
    void commandLine();
    void automaticLanguage_data();
    void automaticLanguage();
    void translationFiles();
    void settingsFolderPlace();
    void supportPage_data();
    void supportPage();
};

void TestStartupChoices::commandLine_data()
{
    // Values are streamed into a row in the order of these columns, and their types must match
    // exactly: hence QString() and not a bare null.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("debugLog");
    QTest::addColumn<bool>("languageGiven");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("removeSettings");

    const QString p = QStringLiteral("vynkeepwell");
    QTest::newRow("none") << QStringList { p } << false << false << QString() << false;
    QTest::newRow("-d") << QStringList { p, "-d" } << true << false << QString() << false;
    QTest::newRow("-dd") << QStringList { p, "-dd" } << true << false << QString() << false;
    QTest::newRow("-D is no option") << QStringList { p, "-D" } << false << false << QString() << false;
    QTest::newRow("-lang ar_AR") << QStringList { p, "-lang", "ar_AR" } << false << true << "ar_AR" << false;
    QTest::newRow("-lang EN_us kept as given")
        << QStringList { p, "-lang", "EN_us" } << false << true << "EN_us" << false;
    // The first argument is taken as the program's name and skipped, so here "-lang" is not seen
    // as an option and "de_DE" is left over without effect.
    QTest::newRow("-lang first") << QStringList { "-lang", "de_DE" } << false << false << QString() << false;
    // Without a value after it, "-lang" counts as not given, while the "-r" before it still holds.
    QTest::newRow("-lang last") << QStringList { p, "-r", "-lang" } << false << false << QString() << true;
    QTest::newRow("-r anywhere") << QStringList { p, "-lang", "de_DE", "-r" } << false << true << "de_DE" << true;
}

void TestStartupChoices::commandLine()
{
    QFETCH(QStringList, arguments);
    const CommandLine options = parseCommandLine(arguments);
    QTEST(options.debugLog, "debugLog");
    QTEST(options.languageGiven, "languageGiven");
    QTEST(options.language, "language");
    QTEST(options.removeSettings, "removeSettings");
}

void TestStartupChoices::automaticLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");

    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_PT";
    QTest::newRow("zh_HK") << "zh_HK"
                           << "zh_TW";
    QTest::newRow("zh_MO") << "zh_MO"
                           << "zh_TW";
    QTest::newRow("zh_SG") << "zh_SG"
                           << "zh_CN";
    QTest::newRow("ko_KO") << "ko_KO"
                           << "ko_KR";
    QTest::newRow("se_SE") << "se_SE"
                           << "sv_SE";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "ar_AR";
    QTest::newRow("ar_SA") << "ar_SA"
                           << "ar_AR";
    QTest::newRow("de_DE") << "de_DE"
                           << "de_DE";
    // A region without its own entry is not reduced to its language: fr_CA gives en_US, not
    // another French code.
    QTest::newRow("fr_CA") << "fr_CA"
                           << "en_US";
    QTest::newRow("tr_TR is not in the table") << "tr_TR"
                                               << "en_US";
    QTest::newRow("C") << "C"
                       << "en_US";
    QTest::newRow("aliases are case-sensitive") << "PT_br"
                                                << "en_US";
}

void TestStartupChoices::automaticLanguage()
{
    QFETCH(QString, locale);
    // The namespace must be spelled out: inside the class the slot of the same name hides the
    // function.
    QTEST(StartupChoices::automaticLanguage(locale), "code");
}

void TestStartupChoices::translationFiles()
{
    QCOMPARE(translationFile(QStringLiteral("de_DE")), QStringLiteral("keepwell_de_DE.qm"));
    QCOMPARE(translationFile(QStringLiteral("tk_TK")), QStringLiteral("keepwell_tk_TK.qm"));
    // Codes are matched by exact case here, and an unknown one gives an empty name; the
    // right-to-left check below accepts "AR_eg" all the same.
    QCOMPARE(translationFile(QStringLiteral("EN_us")), QString());
    QVERIFY(isRightToLeft(QStringLiteral("ar_AR")));
    QVERIFY(isRightToLeft(QStringLiteral("AR_eg")));
    QVERIFY(!isRightToLeft(QStringLiteral("de_DE")));
    QCOMPARE(comboIndexOf(QStringLiteral("de_DE")), 1);
    QCOMPARE(comboIndexOf(QStringLiteral("ar_AR")), 14);
    // Index 0 stands for a code that is not in the list, so the listed languages start at 1.
    QCOMPARE(comboIndexOf(QStringLiteral("xx_XX")), 0);
}

void TestStartupChoices::settingsFolderPlace()
{
    // The flag picks the first path when true and the second when false. A slash at the end of the
    // path is not doubled, and a missing one is added.
    QCOMPARE(settingsFolder(true, QStringLiteral("/media/u/STICK/"), QStringLiteral("/home/u/.local/share/x")),
        QStringLiteral("/media/u/STICK/VYNKeepwell Settings"));
    QCOMPARE(settingsFolder(false, QString(), QStringLiteral("/home/u/.local/share/x")),
        QStringLiteral("/home/u/.local/share/x/VYNKeepwell Settings"));
}

void TestStartupChoices::supportPage_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");

    // Written out in full, so that the row for the default host checks the address itself.
    const QString fallback = QStringLiteral("https://www.vynsecurity.invalid/keepwell/support");
    QTest::newRow("default") << defaultSupportHost() << fallback;
    QTest::newRow("plain host") << "help.example.org"
                                << "https://help.example.org/keepwell/support";
    QTest::newRow("single label") << "intranet"
                                  << "https://intranet/keepwell/support";
    QTest::newRow("empty") << "" << fallback;
    // From here on each host holds something other than dot-separated names, and the whole of it
    // is dropped for the default: no usable part is cut out.
    QTest::newRow("path") << "evil.example/x?y" << fallback;
    QTest::newRow("user") << "me@evil.example" << fallback;
    QTest::newRow("port") << "evil.example:8080" << fallback;
    QTest::newRow("scheme") << "http://evil.example" << fallback;
    QTest::newRow("leading hyphen") << "-evil.example" << fallback;
    QTest::newRow("empty label") << "evil..example" << fallback;
    QTest::newRow("blank") << "evil example" << fallback;
}

void TestStartupChoices::supportPage()
{
    QFETCH(QString, host);
    QTEST(supportUrl(host).toString(), "url");
}

// The class is declared in a .cpp file, so its moc output has to be included after it, or its
// meta-object is missing at link time.
KW_TEST_GUILESS_MAIN(TestStartupChoices)
#include "tst_startupchoices.moc"
