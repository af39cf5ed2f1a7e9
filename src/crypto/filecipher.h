#ifndef FILECIPHER_H
#define FILECIPHER_H

#include "vynciphers.h"

#include <QString>

// Whole-file copies into the vault storage format (512-byte header, then the content encrypted
// at its absolute offsets) and back. The target is written as "<target>.tmp" and renamed over
// the target only when everything was written; on failure nothing is left behind.
// Results: 0 done; encryptFile 2 no random IV, 3 header not written; decryptFile 2 header
// unreadable or not matching; both 14 a write failed, 15 a read failed.
// Throw VYNException (code 1) when a file cannot be opened.
int encryptFile(const QString &source, const QString &target, const QString &name, int cipherId, const VYNKey &key);
int decryptFile(const QString &source, const QString &target, int cipherId, const VYNKey &key);

#endif
