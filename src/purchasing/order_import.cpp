/*
 * Stores a purchase made from an order's lines. importOrder opens a transaction, derives the
 * number from the highest one stored under the head, then writes counter, header and lines, and
 * commits last. A return or an exception before the commit leaves the database as it was.
 */
#include "purchasing/order_import.h"

#include "common/document_numbers.h"
#include "platform/db.h"
#include "purchasing/purchase_kinds.h"

namespace OrderImport {

using DocumentStore::Outcome;

QString LastStoredNumber(const Db &db, const QString &head)
{
    // max() over no rows gives NULL, which turns into the empty text that stands for no earlier
    // purchase.
    return db.scalar(QStringLiteral("SELECT max(inv_no) FROM order0 WHERE %1").arg(DocumentNumbers::headCondition()),
                     DocumentNumbers::headValues(head))
        .toString();
}

QStringList copiedLineColumns()
{
    // These names serve as insert columns, as placeholders and as keys into the order's record.
    // inv_no and stk_post stay out because the statement names them itself.
    return {QStringLiteral("pro_no"),   QStringLiteral("pro_name"),  QStringLiteral("attrib"),  QStringLiteral("attrib2"),
            QStringLiteral("pro_qty"),  QStringLiteral("pro_unit"),  QStringLiteral("unit_price"), QStringLiteral("earn"),
            QStringLiteral("warn_date"), QStringLiteral("discount"), QStringLiteral("v_status"), QStringLiteral("price"),
            QStringLiteral("s_price"),  QStringLiteral("fg_bill"),   QStringLiteral("p_bill"),  QStringLiteral("tax_rate"),
            QStringLiteral("tax"),      QStringLiteral("total"),     QStringLiteral("cut_stock")};
}

DocumentStore::SaveResult importOrder(const Db &db, int kind, const QString &head, const DocumentStore::BillHeader &header,
                                      const std::vector<QSqlRecord> &orderLines, const QString &firstNumber)
{
    Transaction tx(db);
    const DocumentStore::SaveResult result =
        DocumentStore::InTransaction::numberAfter(LastStoredNumber(db, head), head, firstNumber);
    // Without a number nothing has been written yet; the caller gets the outcome and can ask for a
    // first number.
    if (result.outcome != Outcome::Done)
        return result;
    DocumentNumbers::writeCounter(db, kind, result.number);
    // The caller's header is copied so that its number and time can be replaced by those of this
    // save.
    DocumentStore::BillHeader row = header;
    row.invNo = result.number;
    row.invTime = DocumentStore::timeOfSave();
    DocumentStore::InTransaction::insertHeader(db, PurchaseKinds::headerTable(kind), row,
                                               PurchaseKinds::notWrittenHeaderColumns());

    const QStringList columns = copiedLineColumns();
    QStringList params;
    for (const QString &c : columns)
        params << QLatin1Char(':') + c;
    // Table and column names come from fixed lists and are put into the text; the lines' values
    // are bound.
    const QString insert = QStringLiteral("INSERT INTO %1 (inv_no, stk_post, %2) VALUES (:inv_no, 2, %3)")
                               .arg(PurchaseKinds::lineTable(kind), columns.join(QStringLiteral(", ")),
                                    params.join(QStringLiteral(", ")));
    for (const QSqlRecord &line : orderLines) {
        QVariantMap values{{QStringLiteral(":inv_no"), result.number}};
        // Values are fetched by name, so the column order of the order's record does not matter.
        for (const QString &c : columns)
            values.insert(QLatin1Char(':') + c, line.value(c));
        db.exec(insert, values);
    }
    tx.commit();
    return result;
}

}  // namespace OrderImport
