/*
 * Checks the window that sets sales against purchases for a range of dates, as three amounts and a
 * pie of two slices. Bills and purchases are saved around a year end, then run opens the window,
 * sets both dates and presses the process button. The helpers boxes and slices turn the result
 * into text lists, so that one comparison covers order, rounding, labels and colours.
 */
#include "reports/product_reports_fixture.h"
#include "reports/trep_profit_graph.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPieSlice>
#include <QTest>

namespace {

// Bills and purchases around a year end, paid and unpaid.
class ProfitGraphTest : public ProductReportsTest {
protected:
    void SetUp() override
    {
        ProductReportsTest::SetUp();
        // Dates are saved as day/month/year text in the Buddhist era, 543 years ahead, so 2566 is
        // 2023. Compared as plain text, 31/12/2566 would come after 02/01/2567, which is why the
        // data spans the year end.
        bill("INV01000001", "31/12/2566", 1000, "0");
        bill("INV01000002", "01/01/2567", 500.255, "1");   // unpaid counts
        bill("INV02000001", "02/01/2567", 200, "0");
        buy("BUY03000001", "31/12/2566", 300);
        buy("BUY03000002", "01/01/2567", 2000);
        buy("BUY03000003", "03/01/2567", 50);
    }
    void bill(const QString &no, const QString &date, double total, const QString &unpaid) const
    {
        exec("INSERT INTO invoice (inv_no, inv_date, sum_total, fg_end) VALUES (:n, :d, :t, :u)",
             {{":n", no}, {":d", date}, {":t", total}, {":u", unpaid}});
    }
    void buy(const QString &no, const QString &date, double total) const
    {
        exec("INSERT INTO order0 (inv_no, inv_date, sum_total) VALUES (:n, :d, :t)", {{":n", no}, {":d", date}, {":t", total}});
    }
    // Gives null when the menu opens no window, so callers assert on the result before using it.
    TRep_profit_Graph *run(const QDate &from, const QDate &to)
    {
        auto *w = fromMenu<TRep_profit_Graph>("mmd_c");
        if (!w)
            return nullptr;
        period(w->Picker1, w->Picker2, from, to);
        clickButton(w, "&ประมวลผล");
        return w;
    }
    static QStringList boxes(const TRep_profit_Graph *w)
    {
        // Purchases, sales and their difference, in that order.
        return {w->Label7->text(), w->Label6->text(), w->Label8->text()};
    }
    // Describes each slice as legend text, value, label and colour. A slice without a legend
    // marker gets an empty legend text, so the comparison fails instead of the test crashing.
    static QStringList slices(const TRep_profit_Graph *w)
    {
        QStringList out;
        const QList<QLegendMarker *> markers = w->Chart1->chart()->legend()->markers(w->Series1);
        for (int i = 0; i < w->Series1->count(); ++i) {
            QPieSlice *s = w->Series1->slices().at(i);
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(markers.value(i) ? markers.at(i)->label() : QString(), QString::number(s->value()),
                            s->label(), s->color().name());
        }
        return out;
    }
};

TEST_F(ProfitGraphTest, OpensOnTodayWithZerosAndAnEmptyPie)
{
    auto *w = fromMenu<TRep_profit_Graph>("mmd_c");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " รายรับ - รายจ่าย");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 10));
    EXPECT_EQ(boxes(w), (QStringList{"0.00", "0.00", "0.00"}));
    // Before processing there are no slices at all, unlike an empty range, which gives two slices
    // of 0.
    EXPECT_EQ(w->Series1->count(), 0);
    EXPECT_TRUE(w->Chart1->chart()->title().isEmpty());
    EXPECT_TRUE(w->Chart1->chart()->axes().isEmpty());
    EXPECT_EQ(w->Chart1->rubberBand(), QChartView::NoRubberBand);
}

TEST_F(ProfitGraphTest, OneDayCountsBothEndsAndPaidAndUnpaidBills)
{
    auto *w = run(QDate(2024, 1, 1), QDate(2024, 1, 1));
    ASSERT_NE(w, nullptr);
    // Purchases above sales: a loss with its minus sign, and no slice below 0.
    EXPECT_EQ(boxes(w), (QStringList{"2,000.00", "500.26", "-1,499.75"}));
    // The total is kept in ten-thousandths: 500.255 is 5002550 units. Rounding happens only for
    // display, so the loss is 500.255 - 2000 = -1499.745, shown as -1,499.75, and not 500.26 -
    // 2000 = -1499.74.
    EXPECT_EQ(w->salesTotal().units(), 5002550);
    EXPECT_EQ(slices(w), (QStringList{"Buy 2000 2,000 #0000ff", "Sale 500.26 500.26 #ffff00"}));
}

TEST_F(ProfitGraphTest, ARangeAcrossTheYearEndComparesYearFirst)
{
    auto *w = run(QDate(2023, 12, 31), QDate(2024, 1, 2));
    ASSERT_NE(w, nullptr);
    // Purchases are 300 + 2000. Sales are 1000 + 500.255 + 200 = 1700.255, with the INV01 and
    // INV02 bills added together. The purchase of 3 January falls outside the range.
    EXPECT_EQ(boxes(w), (QStringList{"2,300.00", "1,700.26", "-599.75"}));
    EXPECT_EQ(slices(w), (QStringList{"Buy 2300 2,300 #0000ff", "Sale 1700.26 1,700.26 #ffff00"}));
    // The sales above the purchases: a profit.
    auto *later = run(QDate(2024, 1, 2), QDate(2024, 1, 3));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(boxes(later), (QStringList{"50.00", "200.00", "150.00"}));
}

TEST_F(ProfitGraphTest, AnEmptyRangeShowsZerosAndEmptySlices)
{
    auto *w = run(QDate(2024, 2, 1), QDate(2024, 2, 28));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(boxes(w), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(slices(w), (QStringList{"Buy 0 0 #0000ff", "Sale 0 0 #ffff00"}));
    // A from-date after the to-date selects nothing.
    auto *reversed = run(QDate(2024, 1, 3), QDate(2023, 12, 31));
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(boxes(reversed), (QStringList{"0.00", "0.00", "0.00"}));
}

TEST_F(ProfitGraphTest, TheFromDateSetsTheToDate)
{
    auto *w = fromMenu<TRep_profit_Graph>("mmd_c");
    ASSERT_NE(w, nullptr);
    // Setting the date in code is not what moves the to-date; the click and the closing of the
    // calendar below do that.
    w->Picker1->setDate(QDate(2024, 2, 5));
    auto *box = w->Picker1->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    // A click in the box moves the to-date to the end of the from-date's month, the 29th here as
    // 2024 is a leap year.
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 2, 29));
    // Closing the calendar sets the to-date to the from-date itself, which narrows the range to
    // one day.
    w->Picker1CloseUp();
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 2, 5));
}

}  // namespace
