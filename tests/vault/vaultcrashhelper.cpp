// Saves a growing vault in a loop and reports each finished save on standard output, so a test
// can kill it at any moment. The vault key arrives on standard input.
#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vynfile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    VaultSetup setup(QString::fromLocal8Bit(argv[1]), VYNKey::fromHex(input.readLine()));
    VYNVault *vault = setup.create();
    if (vault->saveVaultVersion())
        return 1;
    for (int i = 0;; ++i) {
        VYNFolder *folder = vault->addFolder(QStringLiteral("F%1").arg(i));
        folder->addFile(QStringLiteral("file.txt"))->setSize(i);
        // Earlier folders change too, so existing indexes are rewritten while the kill may come.
        auto *earlier = qobject_cast<VYNItemContainer *>(vault->childAt_imp(i / 2));
        earlier->addFile(QStringLiteral("more%1").arg(i));
        if (vault->save() != 0)
            return 2;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
