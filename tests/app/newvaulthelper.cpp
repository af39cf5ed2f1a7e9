// Makes a new vault in the folder given as its argument as New Vault does, logged on in a home of
// its own, with the password on standard input; a test's LD_PRELOAD shim kills it on the way.
#include "apptestutil.h"
#include "processsetup.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QApplication app(argc, argv);
    if (argc < 2)
        return 1;
    QTextStream input(stdin);
    const VYNKey master = VYNKey::fromPassword(input.readLine(), false);
    AppHome home;
    AppHome::writeSettings();
    auto window = startWindow();
    VaultServices::setMountType(VaultServices::MountNone);
    VaultServices::setMasterKey(master);
    window->loggedIn = true;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ QString::fromLocal8Bit(argv[1]) });
    window->newVault(CipherAes128);
    return dialogs.records.size() == 1 ? 0 : 2;
}
