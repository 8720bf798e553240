#pragma once
// What the document windows' tests share.
#include "common/kelufunc.h"
#include "layouts/print_request.h"
#include "platform/db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace DocumentTestParts {

inline const QString kNoDocumentSet = QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้...");
inline const QString kNoTaxInvoice = QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้...");

// The due date the credit term gives the date.
inline QString due(const char *date, const char *term)
{
    QString result;
    CreditDueDate(QString::fromUtf8(date), QString::fromUtf8(term), result);
    return result;
}

// What VIEW1 "0" and "1" ask of a print command.
inline PrintAction actionOfView1(const char *view1)
{
    return QLatin1String(view1) == QLatin1String("0") ? PrintAction::Preview : PrintAction::Print;
}

// A row as an older version stored it, its columns bound by name; columns
// replace or add to those of row.
inline void insertRow(const Db &db, const QString &table, QVariantMap row, const QVariantMap &columns = {})
{
    for (auto it = columns.begin(); it != columns.end(); ++it)
        row.insert(it.key(), it.value());
    QStringList names, params;
    QVariantMap bound;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        params << QLatin1Char(':') + it.key();
        bound.insert(QLatin1Char(':') + it.key(), it.value());
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), params.join(',')), bound);
}

} // namespace DocumentTestParts
