// Runs one archive pass over a saved vault of format 3, so that a test can run it under another
// clock. Arguments: the vault folder and the number of versions kept; its key arrives on
// standard input.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynarchive.h"
#include "vynsettings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    const VYNKey key = VYNKey::fromHex(input.readLine());
    VaultSetup setup(QString::fromLocal8Bit(argv[1]), key);
    VYNVault *vault = setup.open(key);
    if (!vault)
        return 2;
    VYNSettings::instance()->setValue(
        vault->getName() + QStringLiteral("/NumberOfVersions"), QString::fromLocal8Bit(argv[2]).toInt());
    return VYNArchive::archiveVault(vault, QString(), false) == VYNArchive::Done ? 0 : 3;
}
