// A data file made by an older version, opened by this one.
#include "app/tmain.h"
#include "common/schema.h"
#include "harness/menu_window_test.h"

#include <QFileInfo>

namespace {

class OlderDataFileTest : public MenuWindowTest {
protected:
    bool hasIndex(const char *name) const
    {
        return rowCount("sqlite_master", "type = 'index' AND name = :n", {{":n", QLatin1String(name)}}) == 1;
    }
};

TEST_F(OlderDataFileTest, StartingAddsTheIndexesItLacks)
{
    exec("DROP INDEX customer_cust_no_nocase");
    exec("DROP INDEX customer_cust_name");
    exec("DROP INDEX invoice1_kind");
    exec("DROP INDEX invoice_search");
    exec("DROP TABLE pbill");
    // codes differing only in letter case, as an older version let them in
    exec("INSERT INTO customer (cust_no, cust_name) VALUES ('abc1', 'A'), ('ABC1', 'B')");

    mainWindow();
    EXPECT_TRUE(hasIndex("customer_cust_name"));
    EXPECT_TRUE(hasIndex("invoice1_kind"));
    EXPECT_TRUE(hasIndex("invoice_search"));
    EXPECT_EQ(rowCount("sqlite_master", "type = 'table' AND name = 'pbill'"), 1);
    // the one index the rows refuse is left out; the program starts all the same
    EXPECT_FALSE(hasIndex("customer_cust_no_nocase"));
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(rowCount("customer"), 2);
}

TEST_F(OlderDataFileTest, AnUpToDateFileIsNotWritten)
{
    const QDateTime before = QFileInfo(dataFile("data.abs")).lastModified();
    const QByteArray bytes = readDataFile("data.abs");
    EXPECT_TRUE(addMissingSchema(db).isEmpty());
    EXPECT_EQ(readDataFile("data.abs"), bytes);
    EXPECT_EQ(QFileInfo(dataFile("data.abs")).lastModified(), before);
}

}  // namespace
