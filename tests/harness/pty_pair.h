#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two linked pseudo-terminals made by socat in a temporary folder: what a
// program writes to deviceA() arrives at deviceB(), where the test reads it.
// The pair keeps both ends open itself, so a program may open and close
// deviceA() as often as it likes without socat seeing a hang-up.
class PtyPair {
public:
    PtyPair();    // starts socat and waits (at most 5 s) for both links
    ~PtyPair();   // stops socat
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool ok() const { return m_fdA >= 0 && m_fdB >= 0; }
    QString error() const { return m_error; }
    QString deviceA() const { return m_linkA; }
    QString deviceB() const { return m_linkB; }

    // Everything that arrives at B within ms milliseconds.
    QByteArray readFor(int ms);
    // Reads until n bytes have arrived or timeoutMs has passed.
    QByteArray readAtLeast(int n, int timeoutMs = 2000);
    // Writes from B towards A.
    bool writeFromB(const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_linkA, m_linkB, m_error;
    int m_fdA = -1, m_fdB = -1;
};
