/*
 * Tests what the report windows share: the plain text of numbers, the busy state and the single
 * reading of a start option.
 */
#include "reports/report_window.h"
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_buy.h"

#include <QApplication>

#include <stdexcept>

namespace {

TEST(ReportFrame, WritesNumbersAsTheExportsDo)
{
    struct Case { QVariant value; const char *text; };
    // The sum 0.1 + 0.2 must lose its binary rounding error, while 1234567.5 must keep all eight
    // digits without an exponent. A null value gives empty text.
    const Case cases[] = {
        {1500.0, "1500"}, {12.5, "12.5"}, {0.3, "0.3"}, {0.1 + 0.2, "0.3"}, {1234567.5, "1234567.5"},
        {-3.25, "-3.25"}, {0.0, "0"}, {qlonglong(42), "42"}, {QVariant(), ""}, {QStringLiteral("07/01/2567"), "07/01/2567"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportWindow::generalNumber(c.value), QString::fromUtf8(c.text)) << c.text;
}

class ReportFrameTest : public ReportsTest {};

TEST_F(ReportFrameTest, ABusyStepGivesBackTheCursorAndCaptionWhenItFails)
{
    auto *w = fromMenu<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    try {
        // The destructor of busy restores caption and cursor while the exception unwinds, so both
        // are checked after the catch.
        ReportWindow::BusyRun busy(w, QStringLiteral("กำลังประมวลผล"));
        EXPECT_EQ(w->windowTitle(), "กำลังประมวลผล");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(w->windowTitle(), "รายการซื้อ-นำเข้า");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportFrameTest, TheHandOverIsReadOnceAtTheFirstActivation)
{
    auto *w = fromMenu<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->hasHandOver());
    EXPECT_EQ(w->handOver(), 0);
    // This change comes after the window has read its option, so another activation leaves the
    // side at 0.
    App.ReportModeBuySale = QStringLiteral("1");
    w->activateOnce();
    EXPECT_EQ(w->side(), 0);
    EXPECT_EQ(w->periodParams(), (QVariantMap{{":from", "25670110"}, {":to", "25670110"}}));
}

}  // namespace
