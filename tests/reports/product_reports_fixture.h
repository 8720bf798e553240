/*
 * Gives the product report tests an empty product table and two helpers that insert products and
 * stock lines directly through SQL. A test fills the tables first and opens its window afterwards,
 * because the windows work out stock quantities when they are created.
 */
#pragma once
#include "reports/reports_fixture.h"

// Products and posted or unposted document lines for the product reports.
class ProductReportsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // Runs after the base SetUp, so that products already present there cannot appear in the
        // expected lists.
        exec(QStringLiteral("DELETE FROM product"));
    }

    // Tests fill this by position, as in {"P1", "ข", 2, "1", 5}, so a reordered member would
    // silently change their data.
    struct Product {
        QString code;
        QString name;
        double total = 0;      // pro_total
        // 1 means stock is tracked; with 0 the product's quantity is shown as 0.
        QString cut = QStringLiteral("1");
        double reorder = 0;
        QString group = QStringLiteral("G1");
        QString unit = QStringLiteral("ชิ้น");
    };
    void product(const Product &p) const
    {
        exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, pro_rorder, pro_group, pro_unit)"
                            " VALUES (:no, :name, :total, :cut, :reorder, :grp, :unit)"),
             {{":no", p.code}, {":name", p.name}, {":total", p.total}, {":cut", p.cut}, {":reorder", p.reorder},
              {":grp", p.group}, {":unit", p.unit}});
    }
    // A line of table (order1 or invoice1) with its stk_post and total.
    void posted(const QString &table, const QString &code, double qty, int post, double total = 0,
                const QString &name = QStringLiteral("x"), const QString &doc = QStringLiteral("DOC00000001"),
                int type = 2) const
    {
        // A table name cannot be a bound value, so it is put into the text, while the values are
        // bound. A line counts as posted with stk_post 2 in order1 and 1 in invoice1.
        exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_type, pro_qty, stk_post, total)"
                            " VALUES (:doc, :code, :name, :type, :qty, :post, :total)")
                 .arg(table),
             {{":doc", doc}, {":code", code}, {":name", name}, {":type", type}, {":qty", qty}, {":post", post},
              {":total", total}});
    }
};
