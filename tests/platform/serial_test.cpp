#include "harness/pty_pair.h"
#include "platform/serial/serial_port.h"

#include <gtest/gtest.h>

namespace {

// Restores the default port mapping and the environment after each test.
class SerialTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        serial::setPortMapper({});
        qunsetenv("ROOMVARN_COM3");
    }
};

}  // namespace

TEST_F(SerialTest, PortDigitsMapToDevices)
{
    qunsetenv("ROOMVARN_COM3");
    const std::vector<std::pair<QString, QString>> cases{
        {"1", "/dev/ttyS0"}, {"3", "/dev/ttyS2"}, {"8", "/dev/ttyS7"},
        {"0", ""}, {"9", ""}, {"", ""}, {"12", ""}, {"a", ""}, {" 3", ""}};
    for (const auto &[digit, device] : cases)
        EXPECT_EQ(serial::devicePath(digit), device) << digit.toStdString();

    qputenv("ROOMVARN_COM3", "/dev/ttyUSB0");
    EXPECT_EQ(serial::devicePath("3"), "/dev/ttyUSB0");
    EXPECT_EQ(serial::devicePath("4"), "/dev/ttyS3");

    serial::setPortMapper([](int n) { return QStringLiteral("/tmp/port%1").arg(n); });
    EXPECT_EQ(serial::devicePath("3"), "/tmp/port3");
    EXPECT_EQ(serial::devicePath("0"), "");
}

TEST_F(SerialTest, SentBytesArriveAtTheOtherEnd)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
    qputenv("ROOMVARN_COM3", pty.deviceA().toLocal8Bit());

    for (auto flow : {serial::FlowControl::XonXoff, serial::FlowControl::None}) {
        serial::Port port;
        ASSERT_TRUE(port.open("3", flow)) << port.errorString().toStdString();
        EXPECT_EQ(port.device(), pty.deviceA());
        EXPECT_TRUE(port.sendChar('0'));
        EXPECT_TRUE(port.send(QStringLiteral(":210000000\r")));
        port.close();
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(pty.readAtLeast(12), QByteArray("0:210000000\r"));
    }
    // Opened and closed again for each send, as the drawer does.
    for (int i = 0; i < 2; ++i) {
        serial::Port port;
        ASSERT_TRUE(port.open("3", serial::FlowControl::XonXoff));
        port.sendChar('0');
    }
    EXPECT_EQ(pty.readFor(300), QByteArray("00"));
}

TEST_F(SerialTest, NoPortOrADeadDeviceFailsWithAReason)
{
    serial::Port port;
    EXPECT_FALSE(port.open("0", serial::FlowControl::None));
    EXPECT_FALSE(port.errorString().isEmpty());
    EXPECT_FALSE(port.sendChar('0'));

    serial::setPortMapper([](int) { return QStringLiteral("/nonexistent/ttyX"); });
    EXPECT_FALSE(port.open("1", serial::FlowControl::XonXoff));
    EXPECT_TRUE(port.errorString().contains("/nonexistent/ttyX")) << port.errorString().toStdString();
    EXPECT_FALSE(port.isOpen());
}
