/*
 * Finds the user's row by name first, then verifies the typed password against the hash in that
 * row, and only then fills the account. level() reduces the same check to one number.
 */
#include "common/user_login.h"

#include "platform/db.h"
#include "platform/password_hash.h"

#include <QVariant>

int UserLogin::levelOf(const QVariant &ac1)
{
    bool ok = false;
    const int n = ac1.toInt(&ok);
    // NULL and text that is no number fail toInt; 6 or -1 fail the range. All give 0.
    return ok && n >= 1 && n <= 5 ? n : 0;
}

std::optional<UserAccount> UserLogin::check(const Db &db, const QString &userName, const QString &password)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT rowid, USRNAME, PASSWD, NAME, AC1, PER_NO FROM market"
                                         " WHERE USRNAME = :name COLLATE NOCASE"),
                          {{QStringLiteral(":name"), userName}});
    if (!q.next())
        return std::nullopt;
    if (!PasswordHash::verify(q.value(2).toString(), password))
        return std::nullopt;
    UserAccount user;
    user.rowId = q.value(0).toLongLong();
    user.userName = q.value(1).toString();
    user.name = q.value(3).toString();
    user.level = levelOf(q.value(4));
    user.employeeCode = q.value(5).toString();
    return user;
}

int UserLogin::level(const Db &db, const QString &userName, const QString &password)
{
    const std::optional<UserAccount> user = check(db, userName, password);
    // This 0 also covers a correct password with no valid level; check() tells the cases apart.
    return user ? user->level : 0;
}
