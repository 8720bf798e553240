#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// A second workstation in a process of its own (tests/helpers/db_worker):
// the engine's locks between processes are real file locks.
class DbWorkerProcess {
public:
    ~DbWorkerProcess();
    void start(const QStringList &args);
    // Waits until the worker has printed a line beginning with prefix;
    // false when it ended or timed out first.
    bool waitFor(const QString &prefix, int ms = 15000);
    // Waits for the worker to end; every line it printed.
    QStringList finish(int ms = 60000);
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    void kill();
    // The lines printed so far beginning with prefix, without it.
    QStringList linesAfter(const QString &prefix) const;

private:
    void readLines();
    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
};
