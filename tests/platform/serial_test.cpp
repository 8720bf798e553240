/*
 * Runs the serial code against pseudo-terminal pairs, first the step from a port digit to a device
 * path, then the bytes and line settings that arrive on an opened device. The port mapper and
 * ROOMVARN_COM3 outlive a test body, so a test sets what it needs and the fixture's TearDown
 * undoes both.
 */
#include "harness/pty_pair.h"
#include "platform/serial/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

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
    // A value inherited from the shell would replace /dev/ttyS2 in the "3" case.
    qunsetenv("ROOMVARN_COM3");
    // Digit n gives ttyS(n-1), for one digit from 1 to 8. Other input gives an empty path, and "
    // 3" is not trimmed.
    const std::vector<std::pair<QString, QString>> cases{
        {"1", "/dev/ttyS0"}, {"3", "/dev/ttyS2"}, {"8", "/dev/ttyS7"},
        {"0", ""}, {"9", ""}, {"", ""}, {"12", ""}, {"a", ""}, {" 3", ""}};
    for (const auto &[digit, device] : cases)
        EXPECT_EQ(serial::devicePath(digit), device) << digit.toStdString();

    qputenv("ROOMVARN_COM3", "/dev/ttyUSB0");
    EXPECT_EQ(serial::devicePath("3"), "/dev/ttyUSB0");
    EXPECT_EQ(serial::devicePath("4"), "/dev/ttyS3");

    // ROOMVARN_COM3 is still set here, so /tmp/port3 shows that the mapper wins over it. "0" stays
    // empty although the mapper would return /tmp/port0.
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
        // One byte from sendChar and eleven from send make 12. They are read after close(), which
        // must not drop them.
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

TEST_F(SerialTest, APortRunsAt9600EightNoneOneWithTheFlowControlAsked)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
    // The mapper ignores the digit, so "5" opens the pair. It refers to the local pty and must not
    // be called once the body has ended.
    serial::setPortMapper([&pty](int) { return pty.deviceA(); });
    // The line settings are the terminal's, seen from any handle on it.
    const int fd = ::open(pty.deviceA().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    for (auto flow : {serial::FlowControl::XonXoff, serial::FlowControl::None}) {
        serial::Port port;
        ASSERT_TRUE(port.open("5", flow)) << port.errorString().toStdString();
        termios t{};
        ASSERT_EQ(::tcgetattr(fd, &t), 0);
        EXPECT_EQ(::cfgetospeed(&t), speed_t(B9600));
        EXPECT_EQ(::cfgetispeed(&t), speed_t(B9600));
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        // XonXoff runs first on the same terminal, so None must clear the bits it left set.
        const tcflag_t xonxoff = t.c_iflag & (IXON | IXOFF);
        EXPECT_EQ(xonxoff, flow == serial::FlowControl::XonXoff ? tcflag_t(IXON | IXOFF) : tcflag_t(0));
    }
    ::close(fd);
}

TEST_F(SerialTest, NoPortOrADeadDeviceFailsWithAReason)
{
    serial::Port port;
    EXPECT_FALSE(port.open("0", serial::FlowControl::None));
    EXPECT_FALSE(port.errorString().isEmpty());
    EXPECT_FALSE(port.sendChar('0'));

    serial::setPortMapper([](int) { return QStringLiteral("/nonexistent/ttyX"); });
    EXPECT_FALSE(port.open("1", serial::FlowControl::XonXoff));
    // The reason has to name the path that was tried.
    EXPECT_TRUE(port.errorString().contains("/nonexistent/ttyX")) << port.errorString().toStdString();
    EXPECT_FALSE(port.isOpen());
}
