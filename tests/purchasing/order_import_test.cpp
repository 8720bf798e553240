/*
 * Checks how an imported purchase gets its number: one above the highest stored under its head, or
 * a typed first number when the head has none. The first test covers the lookup and its index. The
 * second follows one head from empty to full, each step relying on the rows stored before it.
 */
#include "common/document_numbers.h"
#include "harness/window_test.h"
#include "purchasing/order_import.h"

#include <QSqlQuery>

namespace {

using OrderImportTest = DataFolderTest;

TEST_F(OrderImportTest, TheLastStoredNumberIsTheHighestOfTheHeadAlone)
{
    EXPECT_EQ(OrderImport::LastStoredNumber(db, QStringLiteral("PO013")), QString());
    // 10 goes in before 9, so the highest number wins and not the latest row; PO014000099 sorts
    // higher but has another head.
    exec("INSERT INTO order0 (inv_no) VALUES ('PO013000010'), ('PO013000009'), ('PO014000099'), ('PO0130'), ('PO012000500')");
    EXPECT_EQ(OrderImport::LastStoredNumber(db, QStringLiteral("PO013")), QStringLiteral("PO013000010"));
    EXPECT_EQ(OrderImport::LastStoredNumber(db, QStringLiteral("PO014")), QStringLiteral("PO014000099"));
    EXPECT_EQ(OrderImport::LastStoredNumber(db, QStringLiteral("PV014")), QString());

    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT max(inv_no) FROM order0 WHERE %1").arg(DocumentNumbers::headCondition()),
                             DocumentNumbers::headValues(QStringLiteral("PO013")));
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    EXPECT_TRUE(steps.join(' ').contains(QStringLiteral("order0_inv_no"))) << steps.join(" | ").toStdString();
}

TEST_F(OrderImportTest, AHeadWithoutPurchasesNeedsItsFirstNumber)
{
    DocumentStore::BillHeader h;
    h.custNo = QStringLiteral("S1");
    const DocumentStore::SaveResult none = OrderImport::importOrder(db, 3, QStringLiteral("PO013"), h, {});
    EXPECT_EQ(none.outcome, DocumentStore::Outcome::NeedsFirstNumber);
    EXPECT_EQ(rowCount("order0"), 0);

    // The six typed digits follow the head: PO013 and 000500 give PO013000500.
    const DocumentStore::SaveResult first = OrderImport::importOrder(db, 3, QStringLiteral("PO013"), h, {}, QStringLiteral("000500"));
    EXPECT_EQ(first.outcome, DocumentStore::Outcome::Done);
    EXPECT_EQ(first.number, QStringLiteral("PO013000500"));
    // Stored meanwhile: the typed first number gives way to the next one.
    const DocumentStore::SaveResult next = OrderImport::importOrder(db, 3, QStringLiteral("PO013"), h, {}, QStringLiteral("000001"));
    EXPECT_EQ(next.number, QStringLiteral("PO013000501"));

    // 999999 fills the six digits, so the next number has no room: the import is refused and the
    // rows stay at 500, 501 and 999999.
    exec("INSERT INTO order0 (inv_no) VALUES ('PO013999999')");
    EXPECT_EQ(OrderImport::importOrder(db, 3, QStringLiteral("PO013"), h, {}).outcome, DocumentStore::Outcome::NumberInvalid);
    EXPECT_EQ(rowCount("order0"), 3);
}

} // namespace
