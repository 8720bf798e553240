// The document window's lists by head (the search page, a room's bills)
// read the head's numbers as a range of the number index: the same rows as
// the statements that compared the first five characters.
#include "mobile_fixture.h"

#include "common/document_numbers.h"
#include "platform/db_rows.h"
#include "registers/navigator.h"

#include <QSqlQuery>

namespace {

class SearchByHeadTest : public MobileTest {
protected:
    void SetUp() override
    {
        MobileTest::SetUp();
        // Numbers of this head and around it: shorter, other kinds and
        // prefixes, other letter case. Dates and names differ, so every
        // order is one order.
        const struct {
            // Six of the twelve numbers begin with SRVN1. SRVN0999999 and SRVN2000001 sit just
            // outside the range, and srvn1000004 would slip in if letters were compared without
            // regard to case.
            const char *no, *room, *clear;
        } bills[] = {
            {"SRVN1000001", "102", "0"}, {"SRVN1000002", "101", "1"}, {"SRVN1000003", "105", "0"},
            {"SRVN1999999", "101", "0"}, {"SRVN1", "103", "1"},       {"SRVN", "101", "1"},
            {"SRVN0999999", "102", "0"}, {"SRVN2000001", "101", "0"}, {"srvn1000004", "101", "0"},
            {"SRVV2000004", "101", "0"}, {"SRVN1000005", "101", "3"}, {"SRVM1000006", "101", "1"},
        };
        int day = 1;
        for (const auto &b : bills) {
            storeBill(QLatin1String(b.no), b.room, 0,
                      {{"fg_clear", QLatin1String(b.clear)},
                       {"inv_date", QStringLiteral("%1/07/2568").arg(day, 2, 10, QLatin1Char('0'))},
                       {"cust_name", QStringLiteral("ลูกค้า %1").arg(day)}});
            ++day;
        }
        // A bill without fg_clear belongs to the third account choice alone. A plain <> '3' would
        // drop it, because a comparison with NULL is not true.
        exec("UPDATE invoice SET fg_clear = NULL WHERE inv_no = 'SRVN1000003'");
    }

    // The page's rows, every column.
    static QList<QStringList> pageRows(Tmobile *w)
    {
        QList<QStringList> rows;
        // Takes as many columns as the model has, while oldRows takes four, so an added column
        // fails the comparison too.
        const QAbstractItemModel *m = w->search->model;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < m->columnCount(); ++c)
                row << m->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
    QList<QStringList> oldRows(const QString &sql, const QVariantMap &values) const
    {
        QList<QStringList> rows;
        QSqlQuery q = db.exec(sql, values);
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << q.value(c).toString();
            rows << row;
        }
        return rows;
    }
};

TEST_F(SearchByHeadTest, TheSearchPageListsWhatTheFirstFiveCharactersChose)
{
    // The position in this table is the id of the button in accountChoice, and kOrder follows
    // fieldChoice in the same way, so the order of the entries matters.
    static const char *const kAccount[] = {"fg_clear = '0'", "fg_clear = '1'", "(fg_clear IS NULL OR fg_clear <> '3')"};
    static const char *const kOrder[] = {"inv_no", "inv_date", "cust_name", "accessory_no, cust_name"};
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    w->SpeedButton5Click();
    int listed = 0;
    for (int account = 0; account < 3; ++account) {
        w->search->accountChoice->button(account)->click();
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(QStringLiteral("account %1 field %2").arg(account).arg(field).toStdString());
            w->search->fieldChoice->button(field)->click();
            // The reference result, read from the same table by the first five characters and in
            // the order the field asks for.
            const QList<QStringList> before = oldRows(
                QStringLiteral("SELECT inv_no, inv_date, cust_name, accessory_no FROM invoice"
                               " WHERE substr(inv_no, 1, 5) = :head AND %1 ORDER BY %2")
                    .arg(QLatin1String(kAccount[account]), QLatin1String(kOrder[field])),
                {{":head", "SRVN1"}});
            EXPECT_EQ(pageRows(w), before);
            listed += int(before.size());
        }
    }
    // Guards against comparing empty lists: under SRVN1 there are 2 bills with '0', 2 with '1' and
    // 5 that are NULL or not '3', listed in four orders, which makes 36 rows.
    EXPECT_EQ(listed, 4 * (2 + 2 + 5));
}

TEST_F(SearchByHeadTest, TheSearchListIsReadFromAnIndexAlone)
{
    for (const char *account : {"fg_clear = '0'", "fg_clear = '1'", "(fg_clear IS NULL OR fg_clear <> '3')"}) {
        SCOPED_TRACE(account);
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT inv_no, inv_date, cust_name, accessory_no FROM invoice"
                                                " WHERE %1 AND %2 ORDER BY accessory_no, cust_name")
                                     .arg(DocumentNumbers::headCondition(), QLatin1String(account)),
                                 DocumentNumbers::headValues("SRVN1"));
        QStringList steps;
        // Column 3 of the plan is SQLite's readable description of the step.
        while (plan.next())
            steps << plan.value(3).toString();
        // COVERING means that the columns come from the index and the table itself is not read.
        EXPECT_TRUE(steps.join(' ').contains("COVERING INDEX")) << steps.join(" | ").toStdString();
        // The range shows that the head is looked up in the index, which a substr() condition
        // could not do. The plan writes > for >= as well.
        EXPECT_TRUE(steps.join(' ').contains("inv_no>? AND inv_no<?")) << steps.join(" | ").toStdString();
    }
}

TEST_F(SearchByHeadTest, ARoomsBillsAreTheHeadsBillsOfThatRoom)
{
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    // Room 104 has no bill and so checks the empty list. Room 101 has three under the head, among
    // them SRVN1000005, whose fg_clear of 3 does not matter here.
    for (const char *room : {"101", "102", "103", "104"}) {
        SCOPED_TRACE(room);
        chooseRoom(w, QLatin1String(room));
        const DbRows before = db.rows("SELECT inv_no, inv_date, cust_name, fg_end FROM invoice"
                                      " WHERE accessory_no = :room AND substr(inv_no, 1, 5) = :head ORDER BY inv_no",
                                      {{":room", QLatin1String(room)}, {":head", "SRVN1"}});
        ASSERT_EQ(w->billCount(), before.size());
        // From the last bill, where the list opens, back to the first.
        if (!before.isEmpty())
            w->toolNavigator->last();
        // qsizetype is signed, so r can reach -1 and end the loop. The step back from the first
        // bill, at r = 0, is made but not checked.
        for (qsizetype r = before.size() - 1; r >= 0; --r) {
            EXPECT_EQ(w->numberBox->text(), before.value(r, 0).toString());
            w->toolNavigator->prior();
        }
    }
}

}  // namespace
