#pragma once
#include <QString>

// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str
// text form). The cost is one setting: the interactive limits in use, the
// minimum in tests so that they run quickly.
namespace PasswordHash {
enum class Cost { Interactive, Minimum };
void setCost(Cost cost);
QString hash(const QString &password);              // empty on failure
bool verify(const QString &storedHash, const QString &password);
}
