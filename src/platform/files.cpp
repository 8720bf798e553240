/*
 * Builds paths inside a folder and reads, writes and replaces files. Paths go through join, which
 * turns backslashes into slashes outside Windows; findCaseBlind tries the joined path first and
 * lists the directory only when that is missing. The functions that read, write or rename return
 * false on failure.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
QString localForm(QString path)
{
#ifndef Q_OS_WIN
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return path;
}
}

QString Files::join(const QString &folder, const QString &name)
{
    // No slash is added here, as it would turn a relative name into one at the root.
    if (folder.isEmpty())
        return localForm(name);
    QString f = folder;
    if (!f.endsWith(QLatin1Char('\\')) && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return localForm(f + name);
}

QString Files::join(const QString &folder, const QString &sub, const QString &name)
{
    return join(join(folder, sub), name);
}

QString Files::findCaseBlind(const QString &folder, const QString &name)
{
    const QString exact = join(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    // The joined path is split again because name may hold subfolders. Only its last part is
    // matched without regard to case.
    const QFileInfo probe(exact);
    QDir dir = probe.dir();
    const QString wanted = probe.fileName();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return exact;
}

bool Files::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    // The old file stays in place until commit() renames the temporary one over it.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool Files::readAll(const QString &path, QByteArray &data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    data = file.readAll();
    return true;
}

bool Files::readFirstLine(const QString &path, QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A line of the data folder's small files holds a port digit or a
    // path; anything beyond this is not one.
    constexpr qint64 kLongestLine = 512;
    const QByteArray head = file.read(kLongestLine);
    qsizetype end = 0;
    // Stopping at either character lets "2\r\n" and "2\n" both give "2". An empty file gives an
    // empty line and still returns true.
    while (end < head.size() && head[end] != '\r' && head[end] != '\n')
        ++end;
    line = QString::fromUtf8(head.left(end));
    return true;
}

bool Files::replace(const QString &from, const QString &to, QString *error)
{
    // QFile::rename will not replace an existing file; rename(2) does, in
    // one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // Saved at once, since the calls below may change errno.
    const int cause = errno;
    if (error) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(to).absolutePath());
        if (cause == EACCES || cause == EPERM || cause == EROFS)
            *error = QStringLiteral("ไม่มีสิทธิ์เขียนในโฟลเดอร์ %1").arg(folder);
        else if (cause == ENOSPC)
            *error = QStringLiteral("พื้นที่ดิสก์ของโฟลเดอร์ %1 เต็ม").arg(folder);
        else
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(cause)));
    }
    return false;
}

bool Files::isPlainName(const QString &name)
{
    // The colon rules out drive prefixes such as "C:". Two dots are refused anywhere, so "a..b"
    // fails too.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral("..")) && !name.contains(QLatin1Char(':'));
}
