/*
 * Checks logins against the rows of market. UserLogin::check returns the account or nothing, and
 * UserLogin::level gives just its level, with 0 for a login that is refused. The tests add rows
 * with chosen passwords and levels, including values that must not let anyone in.
 */
#include "common/user_login.h"
#include "harness/window_test.h"
#include "platform/password_hash.h"

namespace {

class UserLoginTest : public DataFolderTest {
protected:
    // The password is stored as given, so a caller wanting a working login must hash it first. The
    // variants also allow NULL.
    void addUser(const QString &name, const QVariant &passwd, const QVariant &level)
    {
        exec(QStringLiteral("INSERT INTO market (USRNAME, PASSWD, NAME, AC1, PER_NO) VALUES (:u, :p, 'n', :l, '007')"),
             {{QStringLiteral(":u"), name}, {QStringLiteral(":p"), passwd}, {QStringLiteral(":l"), level}});
    }
};

TEST_F(UserLoginTest, NameIsCaseBlindAndPasswordExact)
{
    const std::optional<UserAccount> user = UserLogin::check(db, QStringLiteral("AdMiN"), kAdminPassword);
    ASSERT_TRUE(user);
    // The account carries the stored spelling of the name, not the one typed.
    EXPECT_EQ(user->userName, QStringLiteral("admin"));
    EXPECT_EQ(user->name, QStringLiteral("Administrator"));
    EXPECT_EQ(user->level, 1);

    EXPECT_FALSE(UserLogin::check(db, QStringLiteral("admin"), kAdminPassword.toUpper()));
    EXPECT_FALSE(UserLogin::check(db, QStringLiteral("admin "), kAdminPassword)) << "the name is not trimmed";
    EXPECT_FALSE(UserLogin::check(db, QStringLiteral("nobody"), kAdminPassword));
    EXPECT_EQ(UserLogin::level(db, QStringLiteral("nobody"), kAdminPassword), 0);
}

TEST_F(UserLoginTest, LevelIsTheUsersAc1OnlyFromOneToFive)
{
    // A level outside 1 to 5 is not moved to the nearest one: 6 gives 0, not 5, even though the
    // password is right.
    const struct {
        const char *name;
        QVariant ac1;
        int level;
    } cases[] = {{"u3", 3, 3}, {"u5", 5, 5}, {"u0", 0, 0}, {"u6", 6, 0}, {"unull", QVariant(), 0}};
    for (const auto &c : cases) {
        addUser(QLatin1String(c.name), PasswordHash::hash(QStringLiteral("pw")), c.ac1);
        EXPECT_EQ(UserLogin::level(db, QLatin1String(c.name), QStringLiteral("pw")), c.level) << c.name;
    }
    const std::optional<UserAccount> u3 = UserLogin::check(db, QStringLiteral("U3"), QStringLiteral("pw"));
    ASSERT_TRUE(u3);
    // The code is kept as text, so its leading zeros survive.
    EXPECT_EQ(u3->employeeCode, QStringLiteral("007"));
}

TEST_F(UserLoginTest, AStoredPasswordInTheClearNeverMatches)
{
    addUser(QStringLiteral("old"), QStringLiteral("secret"), 2);
    EXPECT_EQ(UserLogin::level(db, QStringLiteral("old"), QStringLiteral("secret")), 0);
    // Here the stored and the typed password are both empty, and being equal must not count as a
    // match.
    addUser(QStringLiteral("empty"), QString(), 2);
    EXPECT_EQ(UserLogin::level(db, QStringLiteral("empty"), QString()), 0);
}

} // namespace
