/*
 * Copies the first row of veldasys into a record, so later lookups run no query. The typed getters
 * convert whatever value() finds.
 */
#include "common/system_settings.h"

#include "platform/db.h"

SystemSettings SystemSettings::read(const Db &db)
{
    SystemSettings s;
    QSqlQuery q = db.exec(QStringLiteral(" select * from veldasys "));
    if (q.next()) {
        s.m_record = q.record();
        s.m_hasRow = true;
    }
    return s;
}

QVariant SystemSettings::value(const QString &column) const
{
    if (!m_hasRow)
        return {};
    for (int i = 0; i < m_record.count(); ++i) {
        if (m_record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return m_record.value(i);
    }
    // An unknown column gives the same invalid QVariant as an empty table, read as an empty text
    // or 0; callers cannot tell the two apart.
    return {};
}

QString SystemSettings::text(const QString &column) const { return value(column).toString(); }
double SystemSettings::number(const QString &column) const { return value(column).toDouble(); }
int SystemSettings::integer(const QString &column) const { return value(column).toInt(); }
