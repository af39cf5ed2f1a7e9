// Logs on as a user does, opens one vault file in an outside program (a stand-in opener that
// starts nothing) and runs until it is killed, as a crash would end it, or ends on a signal as
// the program does. Run on a home a test set up;
// the password arrives on standard input; the argument is the file's path below the root
// ("V/a/letter.txt").
#include "desktopopener.h"
#include "mainwindow.h"
#include "processsetup.h"
#include "shutdownsignals.h"
#include "vynfile.h"
#include "vynfilesystem.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

class NoProgram : public DesktopOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

}

int main(int argc, char **argv)
{
    setUpProcess();
    installVaultTypeRegistration();
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QApplication app(argc, argv);
    ShutdownSignals::install();
    if (argc < 2)
        return 1;
    QTextStream input(stdin);
    const QString password = input.readLine();
    NoProgram opener;
    DesktopOpener::setCurrent(&opener);
    MainWindow window;
    ShutdownSignals::setWindow(&window);
    window.startArguments = QStringList { QStringLiteral("vynkeepwell") };
    window.systemLocaleName = QStringLiteral("en_US");
    if (window.init() != 0)
        return 2;
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(password);
    QTest::keyClick(field, Qt::Key_Return);
    auto *file = qobject_cast<VYNFile *>(VYNFileSystem::instance()->getItemByPath(QString::fromLocal8Bit(argv[1])));
    if (!file)
        return 3;
    window.openFileInEditor(file);
    std::printf("opened\n");
    std::fflush(stdout);
    return app.exec();
}
