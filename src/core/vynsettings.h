#ifndef VYNSETTINGS_H
#define VYNSETTINGS_H

#include <QMap>
#include <QReadWriteLock>
#include <QString>
#include <QVariant>

// The user's preferences: a map of full keys ("Settings/" + short key) to values, kept in one
// unencrypted data-stream file. Pool threads read it through globalValue, hence the lock.
class VYNSettings
{
public:
    using TypeRegistrationHook = void (*)();
    // Registers the vault-list type before any read; set it before the first store is constructed.
    static void setTypeRegistrationHook(TypeRegistrationHook hook);

    VYNSettings();
    VYNSettings(const VYNSettings &) = delete;
    VYNSettings &operator=(const VYNSettings &) = delete;

    static VYNSettings *instance();

    void setFileName(const QString &path);
    QString filePath() const;
    bool isDirty() const;
    bool contains(const QString &fullKey) const;
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    QVariant value(const QString &key) const;
    static QVariant globalValue(const QString &fullKey, const QVariant &defaultValue);
    static QVariant globalValue(const QString &fullKey);
    void setValue(const QString &key, const QVariant &value);

    // Results of read and write. Unconfirmed: the new file took its place, but its folder could
    // not be synced after it.
    enum Result : int { Done = 0, Failed = 1, Unconfirmed = 2 };
    // Done also when there is no file yet; a damaged file leaves the store empty.
    int read();
    // The old file stays until the new one is complete.
    int write();

private:
    QVariant fullValue(const QString &fullKey, const QVariant &defaultValue) const;
    int writeMap(const QMap<QString, QVariant> &map);

    // Guards values, fileName, dirty and changes; never held while a file is read or written.
    mutable QReadWriteLock lock;
    QMap<QString, QVariant> values;
    QString fileName;
    bool dirty = false;
    quint64 changes = 0; // lets write() tell whether a change came in while the file was written
};

#endif
