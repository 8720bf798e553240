#include "common/schema.h"

#include "common/shipped_rows.h"
#include "platform/db.h"

void createSchema(const Db &db)
{
    Transaction tx(db);
    for (const QStringList &part : {schemaShell(), schemaParties(), schemaProducts(), schemaTenancy(), schemaDocuments()}) {
        for (const QString &statement : part)
            db.exec(statement);
    }
    tx.commit();
}

void insertShippedRows(const Db &db, const QString &adminPasswordHash)
{
    Transaction tx(db);
    for (const ShippedRow &row : shippedRows(adminPasswordHash)) {
        QStringList names;
        QStringList params;
        QVariantMap values;
        int i = 0;
        for (auto it = row.values.constBegin(); it != row.values.constEnd(); ++it, ++i) {
            names << it.key();
            params << QStringLiteral(":v%1").arg(i);
            values.insert(QStringLiteral(":v%1").arg(i), it.value());
        }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(row.table, names.join(QLatin1Char(',')), params.join(QLatin1Char(','))), values);
    }
    tx.commit();
}
