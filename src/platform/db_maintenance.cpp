#include "platform/db_maintenance.h"

#include "platform/db.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <limits>

#include <unistd.h>

QString DbMaintenance::inUseText()
{
    return QStringLiteral("ยังมีหน้าต่างอื่นเปิดใช้ฐานข้อมูลนี้อยู่ กรุณาปิดหน้าต่างอื่นทั้งหมดก่อน แล้วทำใหม่อีกครั้ง");
}

namespace {

constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

QString busyText()
{
    return QStringLiteral("ยังมีเครื่องอื่นใช้ฐานข้อมูลนี้อยู่ กรุณาปิดโปรแกรมที่เครื่องอื่นทั้งหมดก่อน แล้วทำใหม่อีกครั้ง");
}

QString messageOf(const DbError &e)
{
    return e.code() == kBusy || e.code() == kLocked ? busyText() : e.message();
}

// Every line of the engine's check; empty for a sound file. A check that
// cannot even run counts as damage.
QStringList integrityProblems(const Db &db)
{
    QStringList lines;
    try {
        QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
        while (q.next())
            lines << q.value(0).toString();
    } catch (const DbError &e) {
        lines << e.message();
    }
    if (lines == QStringList{QStringLiteral("ok")})
        return {};
    if (lines.isEmpty())
        lines << QStringLiteral("integrity_check returned nothing");
    return lines;
}

QStringList leftovers(const QString &dbFile)
{
    const QString tmp = DbMaintenance::tempFile(dbFile);
    return {tmp, tmp + QStringLiteral("-journal")};
}

void removeTemp(const QString &dbFile)
{
    for (const QString &f : leftovers(dbFile))
        QFile::remove(f);
}

// A rebuild killed half way leaves its new file behind. Only a rebuild
// holds the exclusive lock, so with that lock held the file is nobody's and
// can go; without it (another workstation busy) it stays for the next time.
void removeLeftovers(const Db &db, const QString &dbFile)
{
    bool any = false;
    for (const QString &f : leftovers(dbFile))
        any = any || QFileInfo::exists(f);
    if (!any)
        return;
    try {
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } catch (const DbError &) {
        return;
    }
    removeTemp(dbFile);
    try {
        db.exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError &) {
    }
}

struct Column {
    QString name;
    bool rowidAlias = false;
};

QString quoted(const QString &name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

QList<Column> columnsOf(const Db &db, const QString &table)
{
    QList<Column> columns;
    QSqlQuery q = db.exec(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(:t)"), {{QStringLiteral(":t"), table}});
    int keys = 0;
    int aliasAt = -1;
    while (q.next()) {
        if (q.value(2).toInt() > 0) {
            ++keys;
            if (q.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                aliasAt = int(columns.size());
        }
        columns.append({q.value(0).toString(), false});
    }
    if (keys == 1 && aliasAt >= 0)
        columns[aliasAt].rowidAlias = true;
    return columns;
}

// Copies the rows of table that can be read from `from` into `to`. A rowid
// table is read in rowid order, and past a page that cannot be read the
// copy goes on from the next rowid that can. False when part of the table
// could not be read or written.
bool copyRows(const Db &from, const Db &to, const QString &table, bool withoutRowid)
{
    const QList<Column> columns = columnsOf(from, table);
    bool hasAlias = false;
    QStringList names;
    for (const Column &c : columns) {
        names << quoted(c.name);
        hasAlias = hasAlias || c.rowidAlias;
    }
    // Rowids are kept: windows and other tables may hold them.
    const bool keepRowid = !withoutRowid && !hasAlias;
    if (keepRowid)
        names.prepend(QStringLiteral("rowid"));
    const QString select = QStringLiteral("SELECT %1%2 FROM %3 NOT INDEXED")
                               .arg(withoutRowid ? QString() : QStringLiteral("rowid, "), names.join(QStringLiteral(", ")), quoted(table));
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(to.handle());
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        return false;

    bool whole = true;
    const int skip = withoutRowid ? 0 : 1;   // the rowid read for the resumption
    auto copyFrom = [&](const QString &sql, qint64 after, qint64 &last) {
        QSqlQuery read(from.handle());
        read.setForwardOnly(true);
        if (!read.prepare(sql))
            return false;
        if (!withoutRowid)
            read.addBindValue(after);
        if (!read.exec())
            return false;
        while (read.next()) {
            if (!withoutRowid)
                last = read.value(0).toLongLong();
            for (int i = 0; i < int(names.size()); ++i)
                insert.bindValue(i, read.value(i + skip));
            if (!insert.exec())
                whole = false;
        }
        return !read.lastError().isValid();
    };
    if (withoutRowid) {
        qint64 unused = 0;
        if (!copyFrom(select, 0, unused))
            whole = false;
        return whole;
    }
    const QString after = select + QStringLiteral(" WHERE rowid > ? ORDER BY rowid");
    qint64 last = std::numeric_limits<qint64>::min();
    while (!copyFrom(after, last, last)) {
        whole = false;
        // Probe further and further past the unreadable page for a rowid
        // that can be read again; every round moves on by one row at least.
        const qint64 base = std::max<qint64>(last, 0);
        qint64 next = -1;
        bool beyondEnd = false;
        // The step doubles until it would overflow; then the probing ends.
        constexpr qint64 kMost = std::numeric_limits<qint64>::max();
        for (qint64 step = 1; step > 0 && base <= kMost - step; step = step <= kMost / 2 ? step * 2 : 0) {
            QSqlQuery probe(from.handle());
            probe.setForwardOnly(true);
            if (!probe.prepare(QStringLiteral("SELECT rowid FROM %1 NOT INDEXED WHERE rowid > ? ORDER BY rowid LIMIT 1").arg(quoted(table))))
                break;
            probe.addBindValue(base + step);
            if (!probe.exec())
                continue;
            if (probe.next()) {
                next = probe.value(0).toLongLong();
                break;
            }
            if (!probe.lastError().isValid()) {
                beyondEnd = true;   // nothing readable lies further on
                break;
            }
        }
        if (beyondEnd || next < 0)
            break;
        last = next - 1;
    }
    return whole;
}

// Builds tmp anew from what can be read of the damaged file: its schema,
// then the rows of every table, then the indexes, triggers and views.
// `damaged` lists the tables that could not be read whole.
bool buildFrom(const Db &old, const QString &tmp, QStringList &damaged, QString *error)
{
    {
        QFile empty(tmp);   // an empty file is an empty database
        if (!empty.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("สร้างไฟล์ %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(tmp), empty.errorString());
            return false;
        }
    }
    Db fresh;
    if (!fresh.open(tmp, error))
        return false;
    try {
        struct Entry {
            QString type, name, sql;
        };
        QList<Entry> schema;
        QSqlQuery q = old.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
        while (q.next())
            schema.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        const QVariant pageSize = old.scalar(QStringLiteral("PRAGMA page_size"));
        const QVariant userVersion = old.scalar(QStringLiteral("PRAGMA user_version"));
        fresh.exec(QStringLiteral("PRAGMA page_size = %1").arg(pageSize.toInt()));
        fresh.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion.toInt()));

        Transaction t(fresh);
        for (const Entry &e : schema) {
            if (e.type == QLatin1String("table") && !e.name.startsWith(QLatin1String("sqlite_")))
                fresh.exec(e.sql);
        }
        for (const Entry &e : schema) {
            if (e.type != QLatin1String("table") || e.name.startsWith(QLatin1String("sqlite_")))
                continue;
            const bool withoutRowid = e.sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
            if (!copyRows(old, fresh, e.name, withoutRowid))
                damaged << e.name;
        }
        // The counters of AUTOINCREMENT keys, so that no key is given twice.
        bool hasSequence = false;
        for (const Entry &e : schema)
            hasSequence = hasSequence || e.name == QLatin1String("sqlite_sequence");
        if (hasSequence) {
            QSqlQuery seq = old.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
            while (seq.next()) {
                const QVariantMap p{{QStringLiteral(":n"), seq.value(0)}, {QStringLiteral(":s"), seq.value(1)}};
                if (fresh.execCount(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, :s) WHERE name = :n"), p) == 0)
                    fresh.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:n, :s)"), p);
            }
        }
        for (const char *type : {"index", "trigger", "view"}) {
            for (const Entry &e : schema) {
                if (e.type == QLatin1String(type))
                    fresh.exec(e.sql);
            }
        }
        t.commit();
    } catch (const DbError &e) {
        *error = e.message();
        return false;
    }
    const QStringList problems = integrityProblems(fresh);
    if (!problems.isEmpty()) {
        *error = problems.mid(0, 5).join(QLatin1Char('\n'));
        return false;
    }
    return true;
}

// Puts tmp in the database file's place and keeps the damaged file under
// its own name. A second name for the damaged file comes first, so that at
// every moment the database file exists, old or new; where the folder does
// not take a second name, the damaged file is moved aside instead.
bool putInPlace(const QString &tmp, const QString &dbFile, QString *error)
{
    const QString kept = DbMaintenance::damagedFile(dbFile);
    if (!QFile::setPermissions(tmp, QFile::permissions(dbFile))) {
        *error = QStringLiteral("%1: ไม่สามารถกำหนดสิทธิ์ของไฟล์ได้").arg(QDir::toNativeSeparators(tmp));
        return false;
    }
    QFile::remove(kept);
    if (::link(QFile::encodeName(dbFile).constData(), QFile::encodeName(kept).constData()) == 0)
        return Files::replace(tmp, dbFile, error);
    if (!Files::replace(dbFile, kept, error))
        return false;
    if (Files::replace(tmp, dbFile, error))
        return true;
    Files::replace(kept, dbFile);
    return false;
}

QString rebuild(const QString &dbFile, QString *notice)
{
    // A window of this program left open would go on with the damaged
    // file; those can be seen from here, other workstations' cannot.
    if (Db::openCount(dbFile) > 0)
        return DbMaintenance::inUseText();
    QString error;
    Db old;
    if (!old.openDamaged(dbFile, &error))
        return error;
    // Nobody else may read or write while the file is rebuilt and put in
    // place: the exclusive lock proves it, and keeps it so to the end.
    try {
        old.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } catch (const DbError &e) {
        return messageOf(e);
    }
    const QString tmp = DbMaintenance::tempFile(dbFile);
    removeTemp(dbFile);
    QStringList damaged;
    const bool built = buildFrom(old, tmp, damaged, &error) && putInPlace(tmp, dbFile, &error);
    try {
        old.exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError &) {
    }
    old.close();
    if (!built) {
        removeTemp(dbFile);
        return error;
    }
    if (notice) {
        *notice = QStringLiteral("สร้างฐานข้อมูลใหม่จากข้อมูลที่อ่านได้แล้ว ไฟล์เดิมที่เสียหายเก็บไว้ที่ %1")
                      .arg(QDir::toNativeSeparators(DbMaintenance::damagedFile(dbFile)));
        if (!damaged.isEmpty())
            *notice += QStringLiteral("\nอ่านข้อมูลได้ไม่ครบในตาราง: %1").arg(damaged.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace

QString DbMaintenance::tempFile(const QString &dbFile) { return dbFile + QStringLiteral(".tmp"); }

QString DbMaintenance::damagedFile(const QString &dbFile) { return dbFile + QStringLiteral(".damaged"); }

QString DbMaintenance::repair(const QString &dbFile, QString *notice)
{
    if (notice)
        notice->clear();
    QString error;
    QStringList problems;
    {
        Db db;
        if (db.open(dbFile, &error)) {
            problems = integrityProblems(db);
            if (!problems.isEmpty()) {
                // Damaged indexes are the usual case, and rebuilding them
                // in place is an ordinary write the other workstations wait
                // for.
                try {
                    db.exec(QStringLiteral("REINDEX"));
                } catch (const DbError &) {
                }
                problems = integrityProblems(db);
            }
            if (problems.isEmpty()) {
                removeLeftovers(db, dbFile);
                return {};
            }
        } else if (db.openFailure() != kCorrupt && db.openFailure() != kNotADatabase) {
            return error;   // missing, or not ours to open: nothing a rebuild mends
        }
    }
    const QString failure = rebuild(dbFile, notice);
    if (failure.isEmpty())
        return {};
    // The check may list a hundred lines; the first few tell the story.
    QString text = QStringLiteral("ซ่อมแซมฐานข้อมูลไม่สำเร็จ\n%1").arg(failure);
    if (!problems.isEmpty())
        text += QStringLiteral("\n\n") + problems.mid(0, 5).join(QLatin1Char('\n'));
    return text;
}

bool DbMaintenance::compact(const QString &dbFile, QString *error)
{
    QString message;
    Db db;
    if (!db.open(dbFile, &message)) {
        if (error)
            *error = message;
        return false;
    }
    removeLeftovers(db, dbFile);
    try {
        db.exec(QStringLiteral("VACUUM"));
    } catch (const DbError &e) {
        if (error)
            *error = messageOf(e);
        return false;
    }
    return true;
}
