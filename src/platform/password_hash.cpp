/*
 * Makes and checks password hashes through libsodium, which both paths initialise first through
 * ready. The cost matters only to hash, as verify reads it from the stored text.
 */
#include "platform/password_hash.h"

#include <sodium.h>

namespace {
PasswordHash::Cost cost = PasswordHash::Cost::Interactive;

bool ready()
{
    // The static runs sodium_init once; it gives 1 when already initialised, so only a negative
    // result is failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}

void PasswordHash::setCost(Cost c) { cost = c; }

QString PasswordHash::hash(const QString &password)
{
    if (!ready())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = cost == Cost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t mem = cost == Cost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem) != 0)
        return {};
    // Each hash has its own random salt, so equal passwords give different texts; compare with
    // verify.
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString &storedHash, const QString &password)
{
    if (!ready() || storedHash.isEmpty())
        return false;
    const QByteArray h = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}
