/*
 * Checks that the date key indexes exist after start-up and that SQLite really uses them for the
 * period lists. The first test drops both indexes and lets mainWindow() bring them back. The
 * second asks the report windows for their own statements and looks for the index name in the
 * query plan, so a change to those statements that loses the index fails here.
 */
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_buy.h"
#include "reports/trep_sale_all.h"

#include <QSqlQuery>

namespace {

class DateKeyIndexTest : public MenuWindowTest {
protected:
    bool hasIndex(const char *name) const
    {
        return rowCount("sqlite_master", "type = 'index' AND name = :n", {{":n", QLatin1String(name)}}) == 1;
    }
    // How the engine would run a statement.
    QString plan(const PeriodListWindow::Statement &st) const
    {
        // The statement is explained with its own parameters bound, and its rows are not read.
        QSqlQuery q = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + st.sql, st.params);
        QStringList steps;
        while (q.next())
            steps << q.value(3).toString();
        return steps.join(QLatin1Char('\n'));
    }
};

TEST_F(DateKeyIndexTest, AnOlderFileGetsTheIndexAtStartUp)
{
    exec("DROP INDEX invoice_date_key");
    exec("DROP INDEX order0_date_key");
    mainWindow();
    EXPECT_TRUE(hasIndex("invoice_date_key"));
    EXPECT_TRUE(hasIndex("order0_date_key"));
}

TEST_F(DateKeyIndexTest, APeriodReadsItsDocumentsThroughTheDateKey)
{
    mainWindow();
    // Each mode is set before its window is opened, so the window opens in that mode.
    App.ReportModeBuySale = QStringLiteral("0");
    auto *purchases = openWindow<Trbuy_sale_buy>();
    App.ReportModeIncome = QStringLiteral("1");
    auto *income = openWindow<Trep_sale_all>();
    ASSERT_TRUE(purchases && income);
    // The plan is added to the failure message, since the index SQLite chose instead is the first
    // thing to know.
    EXPECT_TRUE(plan(purchases->listStatement()).contains("order0_date_key")) << plan(purchases->listStatement()).toStdString();
    EXPECT_TRUE(plan(purchases->discountStatement()).contains("order0_date_key"));
    // Paid bills too, not through the index of the unpaid ones.
    EXPECT_TRUE(plan(income->listStatement()).contains("invoice_date_key")) << plan(income->listStatement()).toStdString();
    EXPECT_TRUE(plan(income->discountStatement()).contains("invoice_date_key"));
}

}  // namespace
