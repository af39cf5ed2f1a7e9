#pragma once

#include <QProcessEnvironment>
#include <QString>

// A program started with this environment is SIGKILLed right after its n-th successful call of
// `kind` ("rename", "fsync", "write" or "pwrite").
QProcessEnvironment killAtEnvironment(
    const QString &kind, int n, QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

// False in sanitizer builds: their runtime must load first.
bool killShimUsable();
