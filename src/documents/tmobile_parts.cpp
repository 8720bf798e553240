/*
 * Runs prepared and built queries and puts their rows into a Qt model or a choice box, turning a
 * failed read into an error prompt instead of passing it to the caller.
 */
#include "documents/tmobile_parts.h"

#include "platform/db.h"
#include "platform/prompts.h"

#include <QSqlError>

bool MobileParts::showWholeQuery(QSqlQueryModel *model, QSqlQuery &&q)
{
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return false;
    }
    model->setQuery(std::move(q));
    // QSqlQueryModel may fetch a large result in blocks, so without this loop rowCount could fall
    // short of the real number of rows.
    while (model->canFetchMore())
        model->fetchMore();
    return true;
}

void MobileParts::fillPlaceBox(QComboBox *box, const Db &db, const QString &column, const QString &useFilter)
{
    const bool exact = useFilter == QLatin1String("0") || useFilter == QLatin1String("1");
    // Any other filter binds "2", so rows flagged 0 or 1 pass. The NULL test stands apart because
    // NULL <> '2' is not true in SQL and would drop unflagged rooms.
    const QString where = exact ? QStringLiteral("fg_use = :flag") : QStringLiteral("(fg_use IS NULL OR fg_use <> :flag)");
    const QSignalBlocker quiet(box);
    box->clear();
    try {
        QSqlQuery q = db.exec(QStringLiteral("SELECT %1, accessory_name FROM accessory WHERE %2 ORDER BY acc_index").arg(column, where),
                              {{QStringLiteral(":flag"), exact ? useFilter : QStringLiteral("2")}});
        while (q.next())
            box->addItem(q.value(0).toString(), q.value(1).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    else
        box->setEditText(QString());
}
