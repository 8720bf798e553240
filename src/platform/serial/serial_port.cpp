/*
 * Maps a port digit to a device path and sends bytes to that device over a QSerialPort. The digit
 * goes through devicePath(), which asks the installed mapper or falls back to defaultDevicePath();
 * an empty path means that no port exists. A Port creates its QSerialPort in open() and drops it
 * in close(), so a null m_port means closed. sendOnce() runs the whole sequence for a single
 * command.
 */
#include "platform/serial/serial_port.h"

#include <QSerialPort>

namespace serial {

namespace {
PortMapper &mapper()
{
    // Built on first use, so a mapper can be installed even while other statics are still being
    // initialised.
    static PortMapper m;
    return m;
}
}  // namespace

QString defaultDevicePath(int port)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    const QByteArray set = qgetenv(QStringLiteral("ROOMVARN_COM%1").arg(port).toLatin1().constData());
    if (!set.isEmpty())
        return QString::fromLocal8Bit(set);
    // COM ports count from 1 and ttyS devices from 0: port 3 becomes /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
#endif
}

void setPortMapper(PortMapper m) { mapper() = std::move(m); }

QString devicePath(const QString &portDigit)
{
    // This check keeps the number passed to a mapper within 1 to 8; "12" fails on its size, "9" on
    // its range.
    if (portDigit.size() != 1 || portDigit[0] < QLatin1Char('1') || portDigit[0] > QLatin1Char('8'))
        return {};
    const int port = portDigit[0].unicode() - '0';
    return mapper() ? mapper()(port) : defaultDevicePath(port);
}

Port::Port() = default;

Port::~Port() { close(); }

bool Port::open(const QString &portDigit, FlowControl flow)
{
    // Whatever was open is closed first, so a failed open() leaves the object closed rather than
    // on its former device.
    close();
    m_error.clear();
    m_device = devicePath(portDigit);
    if (m_device.isEmpty()) {
        m_error = QStringLiteral("No serial port COM%1").arg(portDigit);
        return false;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_device);
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(flow == FlowControl::XonXoff ? QSerialPort::SoftwareControl
                                                        : QSerialPort::NoFlowControl);
    m_port->setReadBufferSize(4096);
    if (!m_port->open(QIODevice::ReadWrite)) {
        // The message is copied before reset() destroys the object that holds it.
        m_error = QStringLiteral("%1: %2").arg(m_device, m_port->errorString());
        m_port.reset();
        return false;
    }
    return true;
}

bool Port::isOpen() const { return m_port && m_port->isOpen(); }

void Port::close()
{
    if (m_port) {
        if (m_port->isOpen())
            m_port->close();
        m_port.reset();
    }
}

bool Port::send(const QByteArray &bytes)
{
    if (!isOpen()) {
        m_error = QStringLiteral("The serial port is not open");
        return false;
    }
    // write() only queues the bytes; the loop below pushes them out.
    if (m_port->write(bytes) != bytes.size()) {
        m_error = m_port->errorString();
        return false;
    }
    // The devices take a few bytes at 9600 baud; waiting at most 100 ms
    // keeps a dead port from freezing the window.
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(100)) {
            m_error = QStringLiteral("%1: %2").arg(m_device, m_port->errorString());
            return false;
        }
    }
    return true;
}

bool Port::send(const QString &text) { return send(text.toLatin1()); }

bool Port::sendChar(char c) { return send(QByteArray(1, c)); }

Sent sendOnce(const QString &portDigit, const QByteArray &bytes, FlowControl flow, QString *error)
{
    // Tested before opening so that a bad digit gives NoPort and leaves *error untouched; open()
    // would report it as a plain failure.
    if (devicePath(portDigit).isEmpty())
        return Sent::NoPort;
    Port p;
    if (!p.open(portDigit, flow) || !p.send(bytes)) {
        if (error)
            *error = p.errorString();
        return Sent::Failed;
    }
    p.close();
    return Sent::Done;
}

}  // namespace serial
