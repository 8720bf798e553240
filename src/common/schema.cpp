/*
 * Creates the tables and indexes from the subsystems' statement lists and inserts the first rows.
 * createSchema and addMissingSchema draw on the same joined list: the first commits only when
 * every statement succeeds, the second carries on past failures and returns them.
 * insertShippedRows needs the tables to exist already.
 */
#include "common/schema.h"

#include "common/shipped_rows.h"
#include "platform/db.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

QStringList allStatements()
{
    QStringList all;
    // An index statement must come after the table it names, so the joined order matters.
    for (const QStringList &part : {schemaShell(), schemaParties(), schemaProducts(), schemaTenancy(), schemaDocuments()})
        all += part;
    return all;
}

// The table or index a CREATE ... IF NOT EXISTS statement makes.
QString createdName(const QString &statement)
{
    // "CREATE UNIQUE INDEX IF NOT EXISTS supply_cust_no ON supply" yields supply_cust_no. Lower
    // case matches the lower(name) read from sqlite_master.
    static const QRegularExpression name(QStringLiteral("IF NOT EXISTS\\s+(\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return name.match(statement).captured(1).toLower();
}

}  // namespace

void createSchema(const Db &db)
{
    Transaction tx(db);
    for (const QString &statement : allStatements())
        db.exec(statement);
    tx.commit();
}


QStringList addMissingSchema(const Db &db)
{
    QSet<QString> present;
    QSqlQuery q = db.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type IN ('table', 'index')"));
    while (q.next())
        present.insert(q.value(0).toString());
    QStringList missing;
    for (const QString &statement : allStatements()) {
        const QString name = createdName(statement);
        // Only names are compared: an existing table is left as it is, whatever its columns.
        if (!name.isEmpty() && !present.contains(name))
            missing << statement;
    }
    QStringList failed;
    if (missing.isEmpty())
        return failed;
    Transaction tx(db);
    for (const QString &statement : missing) {
        // SQLite undoes just the statement that breaks a constraint, so the transaction stays
        // usable for the rest.
        try {
            db.exec(statement);
        } catch (const DbError &) {
            failed << statement;
        }
    }
    tx.commit();
    return failed;
}

void insertShippedRows(const Db &db, const QString &adminPasswordHash)
{
    Transaction tx(db);
    for (const ShippedRow &row : shippedRows(adminPasswordHash)) {
        QStringList names;
        QStringList params;
        QVariantMap values;
        int i = 0;
        // One pass builds all three, so the nth column, placeholder and bound value belong
        // together.
        for (auto it = row.values.constBegin(); it != row.values.constEnd(); ++it, ++i) {
            names << it.key();
            params << QStringLiteral(":v%1").arg(i);
            values.insert(QStringLiteral(":v%1").arg(i), it.value());
        }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(row.table, names.join(QLatin1Char(',')), params.join(QLatin1Char(','))), values);
    }
    tx.commit();
}
