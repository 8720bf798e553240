/*
 * Runs socat as a child process that joins two pseudo-terminals, and gives a test timed reads and
 * writes on the B end. The constructor does all the waiting and leaves a message in m_error when a
 * step fails; ok() then stays false, and reads return nothing. Both read methods share readSome,
 * which waits once for data and then drains the descriptor.
 */
#include "harness/pty_pair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_linkA = m_dir.filePath(QStringLiteral("ttyA"));
    m_linkB = m_dir.filePath(QStringLiteral("ttyB"));
    m_socat.setStandardErrorFile(m_dir.filePath(QStringLiteral("socat.log")));
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("-d"), QStringLiteral("-d"),
                   QStringLiteral("pty,raw,echo=0,link=") + m_linkA,
                   QStringLiteral("pty,raw,echo=0,link=") + m_linkB});
    if (!m_socat.waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat.errorString();
        return;
    }
    QElapsedTimer t;
    t.start();
    // socat creates the links some time after it has started, so their appearance is the sign that
    // both terminals exist. An early exit of socat ends the wait at once.
    while (!(QFileInfo::exists(m_linkA) && QFileInfo::exists(m_linkB))) {
        if (t.elapsed() > 5000 || m_socat.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("socat made no pty links");
            return;
        }
        QThread::msleep(5);
    }
    // O_NOCTTY keeps the terminal from becoming the test program's controlling terminal;
    // O_NONBLOCK is what lets readSome read until nothing is left.
    m_fdA = ::open(m_linkA.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    m_fdB = ::open(m_linkB.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (!ok())
        m_error = QStringLiteral("the pty links would not open");
}

PtyPair::~PtyPair()
{
    if (m_fdA >= 0)
        ::close(m_fdA);
    if (m_fdB >= 0)
        ::close(m_fdB);
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(2000)) {
            m_socat.kill();
            m_socat.waitForFinished(2000);
        }
    }
}

namespace {
// Reads what is there now from fd into out; waits at most ms for data.
void readSome(int fd, QByteArray &out, int ms)
{
    pollfd p{fd, POLLIN, 0};
    // The caller's remaining time can drop below zero between its loop test and its subtraction,
    // and a negative timeout would make poll wait forever, hence the clamp to 0.
    if (::poll(&p, 1, ms < 0 ? 0 : ms) <= 0 || !(p.revents & POLLIN))
        return;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // With the queue empty, the non-blocking read returns -1 and the bytes gathered so far
        // stay in out.
        if (n <= 0)
            return;
        out.append(buf, n);
    }
}
}  // namespace

QByteArray PtyPair::readFor(int ms)
{
    QByteArray out;
    if (!ok())
        return out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        readSome(m_fdB, out, int(ms - t.elapsed()));
    return out;
}

QByteArray PtyPair::readAtLeast(int n, int timeoutMs)
{
    QByteArray out;
    if (!ok())
        return out;
    QElapsedTimer t;
    t.start();
    // The result can be longer than n: with n = 3 and 10 bytes waiting, the first pass takes all
    // 10.
    while (out.size() < n && t.elapsed() < timeoutMs)
        readSome(m_fdB, out, int(timeoutMs - t.elapsed()));
    return out;
}

bool PtyPair::writeFromB(const QByteArray &bytes)
{
    // A partial write counts as failure; nothing is retried.
    return ok() && ::write(m_fdB, bytes.constData(), bytes.size()) == bytes.size();
}
