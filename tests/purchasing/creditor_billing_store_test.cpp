/*
 * Checks how purchases are collected into billing groups per creditor, using rows in order0 and
 * SQLite's query plans. A year and month become a period key, the key selects the groups, and a
 * group's billing key and creditor select its documents and payment. The status save writes back
 * to the same order0 rows that the listings read.
 */
#include "harness/window_test.h"
#include "purchasing/creditor_billing_store.h"

namespace {

using CreditorBillingStoreTest = DataFolderTest;

TEST_F(CreditorBillingStoreTest, ThePeriodIsTheYearsLastDigitsAndTheMonth)
{
    // The year is cut from its third character on, not to its last two: "2550" gives "50" but
    // "255" gives just "5", so month "1" makes "51". Empty parts add nothing.
    const struct { const char *year, *month, *key; } cases[] = {
        {"2550", "07", "5007"}, {"2569", "12", "6912"}, {"255", "1", "51"}, {"", "07", "07"}, {"", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CreditorBillingStore::periodKey(QLatin1String(c.year), QLatin1String(c.month)), QLatin1String(c.key))
            << c.year << " " << c.month;
}

// The listings search the billing index, however many
// purchases the file holds.
TEST_F(CreditorBillingStoreTest, TheStatementsSearchTheBillingIndex)
{
    const CreditorBillingStore::Group group{QStringLiteral("5007S0001"), QStringLiteral("S0001")};
    const struct { QString sql; QVariantMap params; QString index; } statements[] = {
        {CreditorBillingStore::groupsStatement(), CreditorBillingStore::parameters(QStringLiteral("5007")),
         QStringLiteral("order0_billing_period")},
        {CreditorBillingStore::documentsStatement(), CreditorBillingStore::parameters(group),
         QStringLiteral("order0_billing_group")},
        {CreditorBillingStore::paymentStatement(), {{QStringLiteral(":p_bill"), group.billingKey}},
         QStringLiteral("pbill_p_bill")},
    };
    for (const auto &s : statements) {
        // Column 3 of a plan row is SQLite's readable detail, which names the index used. A
        // changed condition that no longer fits the index fails here even if the rows returned
        // stay right.
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql, s.params);
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        EXPECT_TRUE(steps.join(' ').contains(QStringLiteral("USING INDEX ") + s.index))
            << s.sql.toStdString() << ": " << steps.join(" | ").toStdString();
    }
}

TEST_F(CreditorBillingStoreTest, AnEmptyKeyAloneIsReported)
{
    // A blank and a NULL key of one creditor still count as an empty key alone; the S2 row added
    // below brings a second creditor and turns the answer false.
    exec("INSERT INTO order0 (inv_no, p_bill, cust_no, sum_total, cust_cre) VALUES"
         " ('PO013000001', '', 'S1', 5, '30 ว.'), ('PO013000002', NULL, 'S1', 6, '30 ว.')");
    EXPECT_TRUE(CreditorBillingStore::onlyAnEmptyKey(CreditorBillingStore::groups(db, CreditorBillingStore::periodKey({}, {}))));
    EXPECT_FALSE(CreditorBillingStore::onlyAnEmptyKey(CreditorBillingStore::groups(db, QStringLiteral("5007"))));
    exec("INSERT INTO order0 (inv_no, p_bill, cust_no, sum_total, cust_cre) VALUES ('PO013000003', '', 'S2', 5, '30 ว.')");
    EXPECT_FALSE(CreditorBillingStore::onlyAnEmptyKey(CreditorBillingStore::groups(db, CreditorBillingStore::periodKey({}, {}))));
}

TEST_F(CreditorBillingStoreTest, AStatusSaveOfNoNumbersChangesNothing)
{
    exec("INSERT INTO order0 (inv_no, p_bill, cust_no, sum_total, cust_cre, fg_ok) VALUES"
         " ('PO013000001', '5007S1', 'S1', 5, '30 ว.', 0)");
    const CreditorBillingStore::Group group{QStringLiteral("5007S1"), QStringLiteral("S1")};
    // An empty number list must return 0 and touch no row, rather than stand for the whole group.
    EXPECT_EQ(CreditorBillingStore::setStatus(db, group, {}, 2), 0);
    EXPECT_EQ(CreditorBillingStore::setStatus(db, group, {QStringLiteral("PO013000001")}, 2), 1);
    EXPECT_EQ(value("SELECT fg_ok FROM order0").toInt(), 2);
}

} // namespace
