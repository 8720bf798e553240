// The documents of one head, read as a range of the number index: the same
// rows as the first five characters compared with the head.
#include "common/document_numbers.h"
#include "harness/window_test.h"

#include <QSqlQuery>

namespace {

using HeadRangeTest = DataFolderTest;

// Sorting by the number makes two results comparable as lists, whichever way the rows were found.
QStringList numbers(const Db &db, const QString &where, const QVariantMap &values)
{
    QStringList out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT inv_no FROM invoice WHERE %1 ORDER BY inv_no").arg(where), values);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

TEST_F(HeadRangeTest, SelectsExactlyTheNumbersWhoseFirstFiveCharactersAreTheHead)
{
    // U+10FFFF is the highest code point, so the end of this head's range cannot be found by
    // stepping its last character. "ABCE" is stored because it is the first text beyond everything
    // that starts with "ABCD".
    const QString last = QString::fromUcs4(U"ABCD\U0010FFFF");
    const QStringList stored{
        "SRVN1000001", "SRVN1999999", "SRVN1", "SRVN", "SRVN0999999", "SRVN2000001", "srvn1000001", "SRVN1 x",
        "SRVV2000003", "SRVV2", "SRVV", "TORD3000001", "TORD4000001", "ABCD9000001", "ABCE0000001",
        QString::fromUtf8("กขคง1000001"), QString::fromUtf8("กขคง2000001"), last + "000001", "ABCE", "ABCD",
        // the character after the surrogates' gap, and the one before it
        QString::fromUcs4(U"ABCD\uD7FF001"), QString::fromUcs4(U"ABCD\uE000001"), "",
    };
    for (const QString &no : stored)
        exec("INSERT INTO invoice (inv_no) VALUES (:no)", {{":no", no}});

    // A head shorter than five characters matches only the identical number: "SRVN" finds "SRVN"
    // but not "SRVN1". One longer than five finds nothing, and "srvn1" must not find the
    // upper-case rows.
    const QStringList heads{"SRVN1", "SRVV2", "TORD3", "ABCD9", "SRVN", "", QString::fromUtf8("กขคง1"), last,
                            QString::fromUcs4(U"ABCD\uD7FF"), "SRVN1000001X", "srvn1"};
    for (const QString &head : heads) {
        SCOPED_TRACE(head.toStdString());
        // The substr comparison defines the right answer; the range condition has to return the
        // same rows.
        const QStringList before = numbers(db, "substr(inv_no, 1, 5) = :head", {{":head", head}});
        EXPECT_EQ(numbers(db, DocumentNumbers::headCondition(), DocumentNumbers::headValues(head)), before);
    }
    // The spelled-out list guards against both queries being empty together. A space sorts before
    // the digits, hence "SRVN1 x" in second place.
    EXPECT_EQ(numbers(db, DocumentNumbers::headCondition(), DocumentNumbers::headValues("SRVN1")),
              (QStringList{"SRVN1", "SRVN1 x", "SRVN1000001", "SRVN1999999"}));
}

TEST_F(HeadRangeTest, IsARangeOfTheNumberIndex)
{
    for (const char *table : {"invoice", "order0", "tmpord", "quotation"}) {
        SCOPED_TRACE(table);
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT inv_no FROM %1 WHERE %2 ORDER BY inv_no DESC LIMIT 1")
                                     .arg(QLatin1String(table), DocumentNumbers::headCondition()),
                                 DocumentNumbers::headValues("SRVN1"));
        QStringList steps;
        // Column 3 of EXPLAIN QUERY PLAN holds the readable step.
        while (plan.next())
            steps << plan.value(3).toString();
        // Both bounds must appear, otherwise the index is scanned further than the head. SQLite
        // prints > for >= too, so the head itself still belongs to the range.
        EXPECT_TRUE(steps.join(' ').contains(QStringLiteral("(inv_no>? AND inv_no<?)")))
            << steps.join(" | ").toStdString();
    }
}

}  // namespace
