#ifndef VYNREGISTER_P_H
#define VYNREGISTER_P_H

// Shared by the files of the setup wizard (vynregister*.cpp) only.

#include "utils.h"
#include "vynfilesystem.h"

#include <QString>

namespace VYNRegisterParts {

// The folders the wizard makes, on this computer and on a drive.
const char *const settingsFolderName = "VYNKeepwell Settings";
const char *const vaultFolderName = "VYNKeepwell Vault";

// Made with the platform's hook for new vault folders applied.
inline bool makeVaultFolder(const QString &folder)
{
    const bool made = VYNFileSystem::makeVaultFolder(folder);
    Utils::platformPathHook(folder);
    return made;
}

}

#endif
