#pragma once
#include <QString>

// The administrator's first password may come in the environment value
// ROOMVARN_ADMIN_PASSWORD. It is taken out of the environment as soon as it
// is read, so that no program this one starts (a help video's player, a web
// browser) inherits it.
namespace FirstPassword {
extern const char *const kVariable;   // "ROOMVARN_ADMIN_PASSWORD"
// The value, removed from the environment (empty when there was none).
QString takeFromEnvironment();
}
