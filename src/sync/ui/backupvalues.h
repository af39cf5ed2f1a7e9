#ifndef BACKUPVALUES_H
#define BACKUPVALUES_H

#include <QString>

// What the backup dialog and the restore wizard take from their opener: where the backups lie,
// the retention settings and the cipher id the window has in use.
struct BackupValues
{
    QString backupRoot;
    bool retention = false;
    int numberOfBackups = 5;
    int cipherId = 0;
};

#endif
