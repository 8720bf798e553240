#include "harness/window_test.h"
#include "platform/db.h"

namespace {

class DbReadOnlyTest : public DataFolderTest {};

TEST_F(DbReadOnlyTest, ReadsButNeverWrites)
{
    exec("INSERT INTO customer (cust_no, cust_name) VALUES ('0000001', 'Mali')");
    Db reader;
    QString error;
    ASSERT_TRUE(reader.openReadOnly(dataFile("data.abs"), &error)) << error.toStdString();
    EXPECT_EQ(reader.scalar("SELECT cust_name FROM customer").toString(), "Mali");
    EXPECT_THROW(reader.exec("DELETE FROM customer"), DbError);
    EXPECT_EQ(rowCount("customer"), 1);
    EXPECT_FALSE(reader.openReadOnly(dataFile("missing.abs")));
}

}  // namespace
