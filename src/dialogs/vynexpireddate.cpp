#include "vynexpireddate.h"

#include "vynlogging.h"
#include "vynsettings.h"

namespace {

const QString dateKey = QStringLiteral("LastChangedPasswordDate");
const QString daysKey = QStringLiteral("DayOfChangePasswordRemind");

} // namespace

VYNExpiredDate::VYNExpiredDate(QObject *parent)
    : QObject(parent)
    , now(&QDateTime::currentDateTime)
{
}

QDateTime VYNExpiredDate::expiryDate() const
{
    // Qt 5.15 turns an invalid date-time plus days into a valid one in 4714 BC.
    return changed.isValid() ? changed.addDays(period) : QDateTime();
}

bool VYNExpiredDate::isExpired() const
{
    // Written out: how Qt orders or adds to an invalid date-time is not a promise.
    return !changed.isValid() || expiryDate() < now();
}

void VYNExpiredDate::check()
{
    // A change dated ahead of the clock (made under a clock set wrong) counts from now: else the
    // reminder would wait for that date as well as for the period.
    const QDateTime current = now();
    if (changed.isValid() && changed > current)
        changed = current;
    const bool due = isExpired();
    if (due && period > 0)
        emit expired();
}

int VYNExpiredDate::save(VYNSettings &settings)
{
    const QVariant dateValue(changed);
    const QVariant daysValue(period);
    const bool differs = settings.value(dateKey) != dateValue || settings.value(daysKey) != daysValue;
    settings.setValue(dateKey, dateValue);
    settings.setValue(daysKey, daysValue);
    if (!differs)
        return VYNSettings::Done;
    const int result = settings.write();
    if (result != VYNSettings::Done)
        LOG_ERROR << "the password reminder could not be saved";
    return result;
}

int VYNExpiredDate::save()
{
    return save(*VYNSettings::instance());
}

void VYNExpiredDate::setClock(Clock clock)
{
    now = clock ? std::move(clock) : Clock(&QDateTime::currentDateTime);
}
