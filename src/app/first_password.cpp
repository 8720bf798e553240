#include "app/first_password.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

const char *const FirstPassword::kVariable = "ROOMVARN_ADMIN_PASSWORD";

QString FirstPassword::takeFromEnvironment()
{
    char *stored = std::getenv(kVariable);
    if (!stored)
        return {};
    const QByteArray value(stored);
    // The inherited text stays in the process's memory after unsetenv, where
    // the system shows it as this process's start-up environment; it is
    // wiped first.
    std::memset(stored, 0, std::strlen(stored));
    qunsetenv(kVariable);
    return QString::fromUtf8(value);
}
