#include "harness/window_test.h"
#include "platform/db.h"


namespace {

class DbFailureTest : public DataFolderTest {
protected:
    // The cause of the first statement that fails on db.
    static DbError failureOf(const Db &on, const QString &sql)
    {
        try {
            on.exec(sql);
        } catch (const DbError &e) {
            return e;
        }
        ADD_FAILURE() << "no failure: " << sql.toStdString();
        return DbError(QString());
    }
};

// The causes a try again cannot mend are said in Thai; a passing one keeps
// the engine's text.
TEST_F(DbFailureTest, LastingCausesAreNamedInThai)
{
    Db reader;
    ASSERT_TRUE(reader.openReadOnly(dataFile("data.abs")));
    const DbError readOnly = failureOf(reader, "DELETE FROM customer");
    EXPECT_TRUE(readOnly.message().contains(QStringLiteral("อ่านอย่างเดียว"))) << readOnly.message().toStdString();
    EXPECT_EQ(readOnly.message(), readOnly.lastingCause());

    exec("INSERT INTO market (USRNAME, PASSWD, AC1) VALUES ('bee', 'x', 3)");
    const DbError unique = failureOf(db, "UPDATE market SET USRNAME = 'ADMIN' WHERE USRNAME = 'bee'");
    EXPECT_EQ(unique.refusedUniqueColumns(), QStringLiteral("market.USRNAME"));
    EXPECT_TRUE(unique.message().startsWith(QStringLiteral("ข้อมูลซ้ำกับที่มีอยู่แล้ว (market.USRNAME)"))) << unique.message().toStdString();

    const DbError passing = failureOf(db, "SELECT a FROM nowhere");
    EXPECT_TRUE(passing.lastingCause().isEmpty());
    EXPECT_TRUE(passing.message().contains("nowhere")) << passing.message().toStdString();

    writeDataFile("other.abs", QByteArray(4096, 'x'));
    Db notADatabase;
    QString error;
    EXPECT_FALSE(notADatabase.open(dataFile("other.abs"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ไม่ใช่ไฟล์ฐานข้อมูล"))) << error.toStdString();
    EXPECT_EQ(notADatabase.openFailure(), 26);
}

}  // namespace
