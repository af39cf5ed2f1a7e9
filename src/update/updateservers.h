#ifndef UPDATESERVERS_H
#define UPDATESERVERS_H

#include <QByteArray>
#include <QString>

// The maker's servers, the support address and the key that signs update packages. They are build
// settings (https addresses); tests aim the servers at one of their own.
namespace UpdateServers {

// Scheme and host (and port) of the update check, without a final "/".
QString updateServer();
// Scheme and host of the problem report.
QString reportServer();
QString supportEmail();
// The PEM public key of the packages: the setting "UpdatePublicKey" when it holds one, else the
// key the program was built with.
QByteArray updatePublicKey();
// Whether that key is one: without it no downloaded package can be checked, so neither updates
// nor portable copies of the program are made.
bool hasPackageKey();

// The largest update package fetched, in bytes: the setting "UpdatePackageLimitMiB" (MiB) when it
// holds a number above 0, else 512 MiB. A package announced or grown past it is refused before
// it is fetched whole.
qint64 packageLimitBytes();

// How long a request of the update or the report may stall: 30 s; tests shorten it.
int requestTimeoutMs();
void setRequestTimeoutMs(int milliseconds);

// For tests: both servers at the given https base (empty: the built ones). False, and nothing
// changed, for anything but an https address.
bool setServersForTests(const QString &updateBase, const QString &reportBase);

}

#endif
