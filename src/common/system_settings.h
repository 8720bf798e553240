#pragma once
#include <QSqlRecord>
#include <QString>

class Db;

// The one row of veldasys as its readers take it: all columns, first row.
// Column names are looked up without regard to case. An empty table reads
// as empty texts and zeros.
class SystemSettings {
public:
    SystemSettings() = default;
    static SystemSettings read(const Db &db);   // throws DbError

    bool isEmpty() const { return m_record.isEmpty(); }
    QString text(const QString &column) const;
    double number(const QString &column) const;
    int integer(const QString &column) const;
    QVariant value(const QString &column) const;
    const QSqlRecord &record() const { return m_record; }

private:
    QSqlRecord m_record;
    bool m_hasRow = false;
};
