/*
 * Checks how an envelope's sender line is joined from its address parts and where the printed page
 * puts the sender and the addressee. The joining is tested alone first, then through a rendered
 * layout.
 */
#include "harness/recording_print_sink.h"
#include "registers/envelope_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvelopeOfficeLine, LeavesBlankPartsOutWithoutDoubledBlanks)
{
    const struct {
        EnvelopeSender office;
        QString line;
    } cases[] = {
        {{"n", "1 Road", "Sub", "Prov", "10110"}, "1 Road Sub Prov 10110"},
        {{"n", "1 Road", "  ", "Prov", ""}, "1 Road Prov"},
        {{"n", "", "Sub", "", "10110"}, " Sub 10110"},          // a blank first line leaves a blank in front
        {{"n", "   ", "", "", ""}, ""},
        {{"n", " 1 Road ", "Sub", "", ""}, " 1 Road  Sub"},      // parts print as they stand
    };
    for (const auto &c : cases)
        EXPECT_EQ(EnvelopeOfficeLine(c.office), c.line) << c.line.toStdString();
}

TEST(EnvelopeLayout, PrintsOneA4BandWithTheAddressee)
{
    // The office name is printed trimmed, unlike the address parts.
    QuickRep1 layout({" Office ", "1 Road", "", "Prov", "10110"}, {"Name", "A1", "A2", "P4", "12345"});
    const report::PageModel m = layout.render();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_DOUBLE_EQ(m.pageSize.width(), 210.0);
    EXPECT_DOUBLE_EQ(m.pageSize.height(), 297.0);
    EXPECT_EQ(m.textOf("office1"), "Office");
    EXPECT_EQ(m.textOf("office2"), "1 Road Prov 10110");
    EXPECT_EQ(m.textOf("toName"), "Name");
    EXPECT_EQ(m.textOf("toAdd4"), "P4 12345");
    const report::PageItem *send = m.pages[0].find("sendTo");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->text, "กรุณาส่ง");
    EXPECT_TRUE(send->font.bold && send->font.italic);
    // Positions count from the paper's edge: a 10 mm margin plus the offset inside the band.
    EXPECT_NEAR(send->rect.left(), 10 + 33.9, 0.01);
    EXPECT_NEAR(send->rect.top(), 10 + 18.8, 0.01);
}

}  // namespace
