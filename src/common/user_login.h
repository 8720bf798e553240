#pragma once
#include <QString>
#include <optional>

class Db;

// The users of table `market`: a name, found without regard to letter case,
// and a password, checked exactly against its stored Argon2id hash. The
// login window and every supervisor unlock ask here.
struct UserAccount {
    qint64 rowId = 0;
    QString userName;       // USRNAME as stored
    QString name;           // NAME
    QString employeeCode;   // PER_NO
    int level = 0;          // AC1 when 1 to 5, else 0
};

namespace UserLogin {
// The user with that name and password; nothing for an unknown name or a
// wrong password. Throws DbError when the table cannot be read.
std::optional<UserAccount> check(const Db &db, const QString &userName, const QString &password);
// The user's level (1 to 5); 0 for an unknown name, a wrong password or a
// user without a valid level.
int level(const Db &db, const QString &userName, const QString &password);
// AC1 as a level: 1 to 5, anything else 0.
int levelOf(const QVariant &ac1);
}
