/*
 * Runs the worker program as a child process and gathers its standard output as whole lines. Both
 * waitFor() and finish() pull the output through readLines() into one growing list, which
 * linesAfter() searches without reading anything new.
 */
#include "harness/db_worker_process.h"

#include <QElapsedTimer>

DbWorkerProcess::~DbWorkerProcess() { kill(); }

void DbWorkerProcess::start(const QStringList &args)
{
    m_process.setProgram(QStringLiteral(ROOMVARN_DB_WORKER));
    m_process.setArguments(args);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    m_process.waitForStarted();
}

void DbWorkerProcess::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    // A read can end inside a line, so the tail waits in m_pending: "AB\nC" adds "AB" and keeps
    // "C".
    while ((end = m_pending.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
    }
}

bool DbWorkerProcess::waitFor(const QString &prefix, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        readLines();
        for (const QString &line : std::as_const(m_lines)) {
            if (line.startsWith(prefix))
                return true;
        }
        // Tested after the read, so the last lines of a worker that has just ended still count.
        if (!running() || clock.elapsed() > ms)
            return false;
        m_process.waitForReadyRead(50);
    }
}

QStringList DbWorkerProcess::finish(int ms)
{
    m_process.waitForFinished(ms);
    readLines();
    return m_lines;
}

void DbWorkerProcess::kill()
{
    if (running()) {
        m_process.kill();
        m_process.waitForFinished();
    }
    readLines();
}

QStringList DbWorkerProcess::linesAfter(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    }
    return found;
}
