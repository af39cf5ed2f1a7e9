/*
 * Holds the application's settings as one map in memory, loaded from and saved to a single file.
 * setFileName comes before read and write; setValue changes the map and marks it dirty until a
 * write has stored it. One read-write lock guards the map, the file name and the change marks, and
 * it is released during parsing and file output, so other threads can go on using the settings.
 */
#include "vynsettings.h"

#include "fileutils.h"
#include "storeddata.h"
#include "vyndatastream.h"
#include "vynlogging.h"

#include <QFile>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>

namespace {

std::atomic<VYNSettings::TypeRegistrationHook> g_registrationHook { nullptr };

// value and setValue put this before the key, so "Theme" is stored as "Settings/Theme"; contains,
// fullValue and globalValue expect the full form.
const QString kPrefix = QStringLiteral("Settings/");

bool normaliseDates(QVariant &value);

// Works on a copy of the container and stores it back only when each item has passed, so a failure
// leaves value as it was. Nested containers come back here through normaliseDates.
template<typename Container> bool normaliseEach(QVariant &value, Container items)
{
    for (QVariant &item : items) {
        if (!normaliseDates(item))
            return false;
    }
    value = items;
    return true;
}

// Dates may stand in lists and maps at any depth; false for one that cannot be had.
bool normaliseDates(QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QDateTime: {
        QDateTime date = value.toDateTime();
        if (!StoredData::normaliseDate(date))
            return false;
        value = date;
        return true;
    }
    case QMetaType::QVariantList:
        return normaliseEach(value, value.toList());
    case QMetaType::QVariantMap:
        return normaliseEach(value, value.toMap());
    case QMetaType::QVariantHash:
        return normaliseEach(value, value.toHash());
    default:
        return true;
    }
}
}

// A store runs the hook once, in its constructor, so it must be set before the first instance()
// call to have an effect on that store.
void VYNSettings::setTypeRegistrationHook(TypeRegistrationHook hook)
{
    g_registrationHook.store(hook);
}

VYNSettings::VYNSettings()
{
    if (TypeRegistrationHook hook = g_registrationHook.load())
        hook();
    QThreadPool::globalInstance()->setMaxThreadCount(50);
}

VYNSettings *VYNSettings::instance()
{
    static VYNSettings *const store = new VYNSettings; // never destroyed: pool tasks may still read it at exit
    return store;
}

void VYNSettings::setFileName(const QString &path)
{
    LOG_INFO << "Settings file name set to" << path;
    QWriteLocker locker(&lock);
    fileName = path;
}

QString VYNSettings::filePath() const
{
    QReadLocker locker(&lock);
    return fileName;
}

bool VYNSettings::isDirty() const
{
    QReadLocker locker(&lock);
    return dirty;
}

bool VYNSettings::contains(const QString &fullKey) const
{
    QReadLocker locker(&lock);
    return values.contains(fullKey);
}

QVariant VYNSettings::fullValue(const QString &fullKey, const QVariant &defaultValue) const
{
    QReadLocker locker(&lock);
    return values.value(fullKey, defaultValue);
}

QVariant VYNSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return fullValue(kPrefix + key, defaultValue);
}

QVariant VYNSettings::value(const QString &key) const
{
    return fullValue(kPrefix + key, QVariant());
}

QVariant VYNSettings::globalValue(const QString &fullKey, const QVariant &defaultValue)
{
    return instance()->fullValue(fullKey, defaultValue);
}

QVariant VYNSettings::globalValue(const QString &fullKey)
{
    return instance()->fullValue(fullKey, QVariant());
}

void VYNSettings::setValue(const QString &key, const QVariant &value)
{
    const QString fullKey = kPrefix + key;
    QWriteLocker locker(&lock);
    const auto it = values.constFind(fullKey);
    // Setting an equal value again does not mark the store dirty.
    if (it != values.constEnd() && it.value() == value)
        return;
    values.insert(fullKey, value);
    dirty = true;
    ++changes;
}

// The old values go first, so a failed read leaves none of the previous settings behind. A missing
// file or an empty file name counts as Done, with nothing loaded.
int VYNSettings::read()
{
    LOG_DEBUG << "read settings";
    QString path;
    {
        QWriteLocker locker(&lock);
        values.clear();
        path = fileName;
    }
    if (path.isEmpty() || !QFile::exists(path)) {
        LOG_INFO << "no settings file found";
        return Done;
    }
    QFile file(path);
    // The settings folder of a drive may hold anything at the name: never waited on.
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly)) {
        LOG_ERROR << "error reading settings" << path << std::strerror(errno);
        return Failed;
    }
    // Parsed outside the lock: a registered type's stream operator may itself read settings.
    QMap<QString, QVariant> loaded;
    try {
        VYNDataStream stream(&file);
        stream >> loaded;
        // The stream operators report a short file through the status, not by throwing, so the
        // catch below would miss it.
        if (stream.status() != QDataStream::Ok) {
            LOG_ERROR << "error reading settings"
                      << "truncated or damaged file" << path;
            return Failed;
        }
        // Read values are written again at the next save: each must be writable.
        for (QVariant &value : loaded) {
            if (!normaliseDates(value)) {
                LOG_ERROR << "error reading settings"
                          << "damaged date" << path;
                return Failed;
            }
        }
    } catch (const std::exception &e) {
        LOG_ERROR << "exception during settings read" << QString::fromUtf8(e.what());
        LOG_ERROR << "error reading settings" << file.errorString();
        return Failed;
    }
    QWriteLocker locker(&lock);
    values = loaded;
    return Done;
}

int VYNSettings::write()
{
    LOG_DEBUG << "write settings";
    QMap<QString, QVariant> snapshot;
    quint64 seen;
    {
        // The snapshot and its change count are taken under one lock so that they belong together.
        // writeMap locks for itself, so it is called with the lock released.
        QReadLocker locker(&lock);
        snapshot = values;
        seen = changes;
    }
    const int result = writeMap(snapshot);
    if (result == Failed)
        return Failed;
    QWriteLocker locker(&lock);
    // If changes was 7 at the snapshot and a setValue during the save made it 8, the file lacks
    // that value and dirty stays set. Unconfirmed counts as saved here.
    if (changes == seen)
        dirty = false;
    return result;
}

int VYNSettings::writeMap(const QMap<QString, QVariant> &map)
{
    QString path;
    {
        QReadLocker locker(&lock);
        path = fileName;
    }
    if (path.isEmpty()) {
        LOG_ERROR << "error writing settings"
                  << "no file name set";
        return Failed;
    }
    // Written beside the target first, so a write that breaks off leaves the existing file whole.
    const QString tmp = path + QStringLiteral(".tmp");
    QFile file(tmp);
    // It holds the password hint: the user's alone from its first byte, whatever the umask.
    if (!FileUtils::openFreshFile(file, QIODevice::WriteOnly, 0600)) {
        LOG_ERROR << "error writing settings" << file.errorString();
        return Failed;
    }
    bool written = false;
    try {
        VYNDataStream stream(&file);
        stream << map;
        // QFile buffers its output, so a full disk may show only at the flush.
        written = stream.status() == QDataStream::Ok && file.flush();
    } catch (const std::exception &e) {
        LOG_ERROR << "exception during settings write" << QString::fromUtf8(e.what());
    }
    // Fetched now because close() clears it.
    const QString error = file.errorString();
    file.close();
    bool moved = false;
    if (!written || !FileUtils::moveReplace(tmp, path, &moved)) {
        // The new file is already in place, so there is no temporary file to remove.
        if (moved)
            return Unconfirmed;
        LOG_ERROR << "error writing settings" << error;
        QFile::remove(tmp);
        return Failed;
    }
    return Done;
}
