#ifndef PROCESSSETUP_H
#define PROCESSSETUP_H

// Called first by every main of the project, before any thread starts or any date is touched.
//
// Without TZ, glibc checks /etc/localtime again on every local-time conversion, a system call per
// date that Qt converts; with TZ naming that same file the zone is read once per process. The zone
// is the same, so dates shown and stored do not change. A TZ the user set is left as it is.
void setUpProcess();

// For the program itself, which holds the master key in memory also while locked: no core dump
// and no attaching or /proc reading by other processes of the same user. False when either
// cannot be set.
bool protectProcessMemory();

// What setUpProcess gives TZ when it is unset.
inline constexpr char DefaultTimeZone[] = ":/etc/localtime";

#endif
