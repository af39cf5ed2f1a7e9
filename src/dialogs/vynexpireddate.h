#ifndef VYNEXPIREDDATE_H
#define VYNEXPIREDDATE_H

#include <QDateTime>
#include <QObject>

#include <functional>

class VYNSettings;

// When the password was last changed and after how many days the user is reminded to change it.
// The window owns one; check() emits expired() when the reminder is due.
class VYNExpiredDate : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit VYNExpiredDate(QObject *parent = nullptr);

    QDateTime date() const { return changed; }
    void setDate(const QDateTime &date) { changed = date; }
    int days() const { return period; }
    void setDays(int days) { period = days; }
    // The last change plus the period in calendar days, the time of day kept; invalid without a
    // recorded change.
    QDateTime expiryDate() const;
    // True without a recorded change, else when the expiry is strictly earlier than now.
    bool isExpired() const;
    // Emits expired() when expired and the period is above 0 (0 or less: no reminder). A date
    // later than now becomes now first.
    void check();
    // Stores "LastChangedPasswordDate" and "DayOfChangePasswordRemind" and writes the settings file
    // when either differed from the store; VYNSettings' result (Done also when nothing changed).
    int save(VYNSettings &settings);
    int save();

    // The current local date and time by default; tests set their own.
    void setClock(Clock clock);

signals:
    void expired();

private:
    QDateTime changed;
    int period = 0;
    Clock now;
};

#endif
