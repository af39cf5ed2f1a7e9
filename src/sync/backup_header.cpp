// Backup: the backup header "vaultinfo.dat" read, and the key of a backup proved by its check
// word.

#include "backup.h"

#include "backup_p.h"
#include "vyndatastream.h"

#include <QDebug>

using namespace BackupPrivate;

namespace {

// Opens a folder's header and reads it past its version; HeaderValid once the version fits.
int openHeader(const QString &folder, HeaderFields *fields, bool nameOnly)
{
    QFile file(Backup::headerPath(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "unable to open file" << file.fileName() << file.errorString();
        return Backup::HeaderNotOpened;
    }
    VYNDataStream in(&file);
    qint32 version = 0;
    in >> version;
    if (version != Backup::HeaderVersion) {
        LOG_ERROR << "file is not the right version";
        return Backup::HeaderWrongVersion;
    }
    // Only the version is judged by the return value: damaged fields still give HeaderValid, so
    // callers look at fields->read next.
    fields->read = readFields(in, fields, nameOnly);
    return Backup::HeaderValid;
}

// Fills the four values that readHeader hands out. fields->read keeps its default false even on
// success, so only the return value tells.
bool readValidHeader(const QString &folder, HeaderFields *fields)
{
    if (Backup::readHeader(folder, &fields->iv, &fields->checkWord, &fields->vaultName, &fields->wrappedKey)
        == Backup::HeaderValid)
        return true;
    LOG_ERROR << "readHeader failed";
    return false;
}

// The stored key unwrapped with the password key, when it passes the check word.
bool storedKeyFits(const HeaderFields &fields, const VYNKey &passwordKey, VYNKey *key)
{
    // The unwrapping is done in a copy, and *key is set only once the check word matches, so a
    // failed try leaves the caller's key as it was.
    VYNKey stored = fields.wrappedKey;
    if (stored.decrypt(passwordKey) != CryptoResult::Done || !keyFits(fields, stored))
        return false;
    LOG_DEBUG << "the password is correct";
    *key = stored;
    return true;
}

}

// The values are handed out before the field checks: after HeaderReadError or HeaderBadIV they
// hold whatever was read, after HeaderNotOpened or HeaderWrongVersion they are untouched.
int Backup::readHeader(
    const QString &folder, QByteArray *iv, quint32 *checkWord, QString *vaultName, VYNKey *wrappedKey)
{
    HeaderFields fields;
    const int opened = openHeader(folder, &fields, false);
    if (opened != HeaderValid)
        return opened;
    *iv = fields.iv;
    *checkWord = fields.checkWord;
    *vaultName = fields.vaultName;
    *wrappedKey = fields.wrappedKey;
    if (!fields.read) {
        LOG_ERROR << "error reading datastream header";
        return HeaderReadError;
    }
    // cipherCheckWord would take an IV of 8 bytes or more, so the full length that writeFields
    // stores is required here.
    if (fields.iv.size() != 16) {
        LOG_ERROR << "invalid iv in header";
        return HeaderBadIV;
    }
    return HeaderValid;
}

int Backup::checkKey(const QString &folder, VYNKey passwordKey, VYNKey currentKey, VYNKey *key)
{
    HeaderFields fields;
    if (!readValidHeader(folder, &fields))
        return KeyHeaderInvalid;
    // The current key is tried first: when it passes the check word, the password key is not
    // needed.
    if (keyFits(fields, currentKey)) {
        LOG_DEBUG << "the key is correct";
        *key = currentKey;
        return KeyFits;
    }
    if (storedKeyFits(fields, passwordKey, key))
        return KeyFits;
    qDebug() << "Ask user password";
    return KeyNeitherFits;
}

int Backup::checkKey(const QString &folder, VYNKey passwordKey, VYNKey *key)
{
    HeaderFields fields;
    if (!readValidHeader(folder, &fields))
        return KeyHeaderInvalid;
    return storedKeyFits(fields, passwordKey, key) ? KeyFits : KeyPasswordWrong;
}

// The IV's length is not judged here, so a header that readHeader refuses with HeaderBadIV can
// still give its name.
int Backup::getVaultNameFromFile(const QString &folder, QString *vaultName)
{
    HeaderFields fields;
    const int opened = openHeader(folder, &fields, true);
    if (opened != HeaderValid)
        return opened;
    *vaultName = fields.vaultName;
    if (!fields.read) {
        LOG_ERROR << "error reading datastream header";
        return HeaderReadError;
    }
    return HeaderValid;
}
