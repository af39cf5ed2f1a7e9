// Changes the password of a vault list from the first to the second password given on standard
// input and kills itself with SIGKILL right after the write it is told, as a crash would.
// Arguments: the list file, the number of the write to die after (0: none).
#include "passwordchange.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    const VYNKey oldKey = VYNKey::fromPassword(input.readLine(), false);
    const VYNKey newKey = VYNKey::fromPassword(input.readLine(), false);
    const QString listFile = QString::fromLocal8Bit(argv[1]);
    const int dieAfter = QString::fromLocal8Bit(argv[2]).toInt();
    // The settings beside the list, as the program keeps them.
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(QFileInfo(listFile).absolutePath() + QStringLiteral("/config.dat"));
    settings->read();
    VYNFileSystem *root = VYNFileSystem::instance();
    if (root->readVaultFile(listFile, oldKey) != 0)
        return 2;
    int writes = 0;
    const PasswordChange::Outcome outcome = PasswordChange::change(root, listFile, oldKey, newKey, [&] {
        if (++writes == dieAfter)
            ::kill(::getpid(), SIGKILL);
    });
    std::printf("%d %d\n", outcome.result, writes);
    return outcome.result;
}
