/*
 * Kicks the cash drawer through a pseudo-terminal pair, so the bytes put on the port can be read
 * back at the pair's other end. The fixture maps port 2 to one end and every other number to a
 * path that does not exist, and it puts scripted prompts in place of real ones. A test can then
 * check the returned result, the bytes sent and what the user was shown.
 */
#include "common/cash_drawer.h"
#include "harness/pty_pair.h"
#include "harness/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

class CashDrawerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        serial::setPortMapper([this](int n) {
            return n == 2 ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n);
        });
        Prompts::install(&prompts);
    }
    void TearDown() override
    {
        // Both hooks reach into this fixture, so they are cleared before its members are
        // destroyed.
        Prompts::install(nullptr);
        serial::setPortMapper({});
    }
    PtyPair pty;
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(CashDrawerTest, TheKickSendsZeroOnlyToADrawerPort)
{
    using CashDrawer::Kick;
    const std::vector<std::pair<QString, Kick>> cases{
        {"2", Kick::Sent}, {" 2 ", Kick::Sent}, {"0", Kick::NoDrawer}, {"9", Kick::NoDrawer},
        {"", Kick::NoDrawer}, {"22", Kick::NoDrawer}};
    for (const auto &[port, expected] : cases) {
        SCOPED_TRACE(port.toStdString());
        EXPECT_EQ(CashDrawer::kickAfterPayment(port), expected);
        // The empty read matters as much as the "0": a port that is no drawer must receive
        // nothing.
        EXPECT_EQ(pty.readFor(150), expected == Kick::Sent ? QByteArray("0") : QByteArray());
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << "no drawer is silent";
}

TEST_F(CashDrawerTest, AFailedKickReportsThePortsMessage)
{
    QString error;
    EXPECT_EQ(CashDrawer::kick("5", serial::FlowControl::XonXoff, &error), CashDrawer::Kick::Failed);
    EXPECT_TRUE(error.contains("/nonexistent/COM5")) << error.toStdString();

    EXPECT_EQ(CashDrawer::kickAfterPayment("5"), CashDrawer::Kick::Failed);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
}
