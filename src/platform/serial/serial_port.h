#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSerialPort;

// Serial devices of the workstation: the cash drawer and the door relays.
// Ports are named the way the settings store them, by one digit: "1" to "8"
// for COM1 to COM8.
//
// Where COMn is on this machine: on Windows the port itself ("COM3"). On
// other systems the environment variable ROOMVARN_COM<n> holds its device
// path (ROOMVARN_COM3=/dev/ttyUSB0); without it COMn is /dev/ttyS<n-1>.
namespace serial {

enum class FlowControl { None, XonXoff };

// The device for port digit "1".."8"; empty for anything else ("0", "9",
// "", "12").
QString devicePath(const QString &portDigit);

// The mapping from a port number (1..8) to a device; tests may install their
// own. An empty function restores the default described above.
using PortMapper = std::function<QString(int port)>;
void setPortMapper(PortMapper mapper);
QString defaultDevicePath(int port);

// One serial port at 9600 baud, 8 data bits, no parity, 1 stop bit.
// Buffers of 4096 bytes; a write waits at most 100 ms.
class Port {
public:
    Port();
    ~Port();   // closes
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    // False when portDigit is no port or the device cannot be opened or set
    // up; errorString() then says why.
    bool open(const QString &portDigit, FlowControl flow);
    bool isOpen() const;
    void close();

    bool send(const QByteArray &bytes);
    bool send(const QString &text);   // as Latin-1 (the devices take ASCII)
    bool sendChar(char c);

    QString errorString() const { return m_error; }
    QString device() const { return m_device; }

private:
    std::unique_ptr<QSerialPort> m_port;
    QString m_device;
    QString m_error;
};

// One command to a device: opens the port, sends bytes and closes the port
// again. NoPort when portDigit names no port (nothing is sent anywhere);
// Failed when the port would not open or the write failed, with the port's
// message in *error (when given).
enum class Sent { Done, NoPort, Failed };
Sent sendOnce(const QString &portDigit, const QByteArray &bytes, FlowControl flow, QString *error = nullptr);

}  // namespace serial
