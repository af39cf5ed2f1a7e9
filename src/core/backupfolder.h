#ifndef BACKUPFOLDER_H
#define BACKUPFOLDER_H

#include <QString>

// Where whole-vault backups go for a "BackupLocation" value: 0 the application's data folder, any
// other value the documents folder under the application's name. Start-up and the options share it.
namespace BackupFolder {

enum Location : int { ApplicationData = 0, Documents = 1 };

QString forLocation(int location);

}

#endif
