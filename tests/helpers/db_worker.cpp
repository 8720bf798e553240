// A second workstation in a process of its own, for the tests that need the
// engine's locking between processes. One connection for its whole run:
//
//   db_worker save <file> <count> <pause-ms>   saves <count> employees W00001..
//       one transaction each, printing "saved <code>" once a save is
//       committed and "failed <code> <message>" when it is not
//   db_worker hold <file> <sql> <ms>           BEGIN IMMEDIATE, <sql>, prints
//       "locked", keeps the lock <ms>, commits and prints "committed"
//   db_worker compact <file>                   the database tools' compaction
//   db_worker lines <file> <inv_no> <count>     <count> line saves on bill
//       <inv_no> through the documents store (kind 1), adding a line of
//       10.10 and, every third, deleting the bill's first line; prints
//       "line <n>" after each and "failed <message>" on an error
#include "documents/document_store.h"
#include "platform/db.h"
#include "platform/db_maintenance.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

namespace {
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Opens file, or says why it cannot.
bool opened(Db &db, const QString &file)
{
    QString error;
    if (db.open(file, &error))
        return true;
    out() << "cannot open " << error << Qt::endl;
    return false;
}

int save(const QString &file, int count, int pauseMs)
{
    Db db;
    if (!opened(db, file))
        return 1;
    for (int i = 1; i <= count; ++i) {
        const QString code = QStringLiteral("W%1").arg(i, 5, 10, QLatin1Char('0'));
        try {
            Transaction t(db);
            db.exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES (:no, 'worker')"), {{QStringLiteral(":no"), code}});
            t.commit();
            out() << "saved " << code << Qt::endl;
        } catch (const DbError &e) {
            out() << "failed " << code << ' ' << e.message().simplified() << Qt::endl;
        }
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    return 0;
}

int hold(const QString &file, const QString &sql, int ms)
{
    Db db;
    if (!opened(db, file))
        return 1;
    try {
        Transaction t(db);
        db.exec(sql);
        out() << "locked" << Qt::endl;
        QThread::msleep(static_cast<unsigned long>(ms));
        t.commit();
        out() << "committed" << Qt::endl;
    } catch (const DbError &e) {
        out() << "failed " << e.message().simplified() << Qt::endl;
        return 1;
    }
    return 0;
}

int lines(const QString &file, const QString &invNo, int count)
{
    Db db;
    if (!opened(db, file))
        return 1;
    // The locks between the workstations are what counts here, not the
    // disk: no waiting for it to sync at every commit.
    db.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    for (int i = 1; i <= count; ++i) {
        try {
            if (i % 3 == 0) {
                const qint64 first = db.scalar(QStringLiteral("SELECT min(auto) FROM invoice1 WHERE inv_no = :no"),
                                               {{QStringLiteral(":no"), invNo}}).toLongLong();
                DocumentStore::deleteLine(db, invNo, first, 1, QStringLiteral("0"));
            } else {
                DocumentStore::BillLine l;
                l.invNo = invNo;
                l.proNo = QStringLiteral("S%1").arg(i);
                l.qty = 1;
                l.unitPrice = 10.1;
                DocumentStore::LineSetup untested;
                untested.stockCheck = DocumentStore::LineSetup::StockCheck::None;
                DocumentStore::saveLine(db, l, 1, QStringLiteral("0"), untested);
            }
            out() << "line " << i << Qt::endl;
        } catch (const DbError &e) {
            out() << "failed " << e.message().simplified() << Qt::endl;
        }
    }
    return 0;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("save") && args.size() == 5)
        return save(args[2], args[3].toInt(), args[4].toInt());
    if (mode == QLatin1String("hold") && args.size() == 5)
        return hold(args[2], args[3], args[4].toInt());
    if (mode == QLatin1String("compact") && args.size() == 3) {
        QString error;
        out() << "compacting" << Qt::endl;
        const bool ok = DbMaintenance::compact(args[2], &error);
        out() << (ok ? "done" : "failed " + error) << Qt::endl;
        return ok ? 0 : 1;
    }
    if (mode == QLatin1String("lines") && args.size() == 5)
        return lines(args[2], args[3], args[4].toInt());
    out() << "usage: db_worker save|hold|compact|lines ..." << Qt::endl;
    return 2;
}
