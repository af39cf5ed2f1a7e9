#ifndef SHELLVALUES_H
#define SHELLVALUES_H

#include <QString>
#include <QStringList>

// Process-wide values of the application shell that are not the vault layer's (the master key,
// the mount type, the settings folder, the flash-drive values and the window live in
// VaultServices). GUI thread only.
namespace ShellValues {

// The language table: display names and codes, index by index.
const QStringList &languageNames();
const QStringList &languageCodes();

extern QString currentLanguage;
extern bool retentionBackup;
extern int numberOfBackups;
extern int backupLocation;
extern QString backupFolder;
extern QString archiveFolder;
extern int currentVaultCipherId;
extern QString tempRootPath;
extern QString updateVersion;
extern QString updateUrl;
extern QString updateReleaseNote;

// Back to the start values, for tests.
void reset();

}

#endif
