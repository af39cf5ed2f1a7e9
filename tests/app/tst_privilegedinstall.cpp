// The administrator's step of an update: the package is copied where only the administrator can
// change it, checked there against the digest the program verified, and only that copy reaches
// the package tool. The tool here is a shell that records what it was given.

#include "privilegedinstall.h"
#include "testmain.h"
#include "testutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

class TestPrivilegedInstall : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void installsTheVerifiedCopy();
    void refusals_data();
    void refusals();
    void helperTakesNoOtherInput();

private:
    // A tool that writes the bytes it was given, then the owner and mode of their folder.
    QStringList recordingTool() const
    {
        return { QStringLiteral("/bin/sh"), QStringLiteral("-c"),
            QStringLiteral("cat \"$1\" > '%1' && stat -c '%u %a' \"$(dirname \"$1\")\" > '%2'")
                .arg(tmp->filePath("given"), tmp->filePath("folder")),
            QStringLiteral("sh") };
    }
    static QByteArray digestOf(const QByteArray &bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    std::unique_ptr<QTemporaryDir> tmp;
};

void TestPrivilegedInstall::init()
{
    if (::geteuid() != 0)
        QSKIP("the administrator's step runs as root");
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestPrivilegedInstall::installsTheVerifiedCopy()
{
    const QByteArray body = randomBytes(200000, 5);
    const QString package = tmp->filePath("download/p.deb");
    QVERIFY(writeTestFile(package, body));
    const QString parent = tmp->filePath("staging");
    QCOMPARE(
        PrivilegedInstall::run(package, digestOf(body), parent, recordingTool()), int(PrivilegedInstall::Installed));
    QCOMPARE(readTestFile(tmp->filePath("given")), body);
    // A folder of root's that no one else may enter; gone once the tool has run.
    QCOMPARE(readTestFile(tmp->filePath("folder")).trimmed(), QByteArray("0 700"));
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestPrivilegedInstall::refusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("the package changed after it was verified") << "changed" << int(PrivilegedInstall::DigestMismatch);
    QTest::newRow("the package is a link to another file") << "link" << int(PrivilegedInstall::NotCopied);
    QTest::newRow("the staging folder is another account's") << "foreign" << int(PrivilegedInstall::NoPrivateFolder);
    QTest::newRow("the staging folder is open to others") << "open" << int(PrivilegedInstall::NoPrivateFolder);
    QTest::newRow("the staging folder is a link") << "parent link" << int(PrivilegedInstall::NoPrivateFolder);
    QTest::newRow("a relative package path") << "relative" << int(PrivilegedInstall::BadArguments);
    QTest::newRow("a digest that is no digest") << "digest" << int(PrivilegedInstall::BadArguments);
    QTest::newRow("the tool fails") << "tool" << int(PrivilegedInstall::InstallerFailed);
}

// Nothing but the verified bytes is handed on; a refusal runs no tool and leaves nothing behind.
void TestPrivilegedInstall::refusals()
{
    QFETCH(QString, fault);
    const QByteArray body = randomBytes(5000, 6);
    QString package = tmp->filePath("download/p.deb");
    QVERIFY(writeTestFile(package, body));
    QByteArray digest = digestOf(body);
    QString parent = tmp->filePath("staging");
    QStringList tool = recordingTool();
    if (fault == "changed")
        QVERIFY(writeTestFile(package, "not what was signed"));
    if (fault == "link") {
        QVERIFY(QFile::rename(package, tmp->filePath("elsewhere.deb")));
        QVERIFY(QFile::link(tmp->filePath("elsewhere.deb"), package));
    }
    if (fault == "foreign" || fault == "open") {
        QVERIFY(QDir().mkpath(parent));
        if (fault == "foreign")
            QCOMPARE(::chown(QFile::encodeName(parent).constData(), 12345, 12345), 0);
        else
            QCOMPARE(::chmod(QFile::encodeName(parent).constData(), 0777), 0);
    }
    if (fault == "parent link") {
        QVERIFY(QDir().mkpath(tmp->filePath("real")));
        QVERIFY(::chmod(QFile::encodeName(tmp->filePath("real")).constData(), 0700) == 0);
        QVERIFY(QFile::link(tmp->filePath("real"), parent));
    }
    if (fault == "relative")
        package = "download/p.deb";
    if (fault == "digest")
        digest = digest.toUpper();
    if (fault == "tool")
        tool = QStringList { "/bin/false" };
    QFETCH(int, result);
    QCOMPARE(PrivilegedInstall::run(package, digest, parent, tool), result);
    QVERIFY(!QFileInfo::exists(tmp->filePath("given")));
    if (QFileInfo(parent).isDir() && !QFileInfo(parent).isSymLink())
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    if (fault == "parent link")
        QCOMPARE(QDir(tmp->filePath("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The installed helper takes exactly a package and a digest; anything else installs nothing.
void TestPrivilegedInstall::helperTakesNoOtherInput()
{
    const QStringList wrong[]
        = { {}, { "/tmp/p.deb" }, { "/tmp/p.deb", QString(64, 'a'), "--tool=/bin/sh" }, { "p.deb", QString(64, 'a') } };
    for (const QStringList &arguments : wrong)
        QCOMPARE(QProcess::execute(QStringLiteral(KW_INSTALL_HELPER_PROGRAM), arguments),
            int(PrivilegedInstall::BadArguments));
}

KW_TEST_GUILESS_MAIN(TestPrivilegedInstall)
#include "tst_privilegedinstall.moc"
