#include "documents/tmobile_parts.h"

#include "platform/prompts.h"

#include <QSqlError>

bool MobileParts::showWholeQuery(QSqlQueryModel *model, QSqlQuery &&q)
{
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return false;
    }
    model->setQuery(std::move(q));
    while (model->canFetchMore())
        model->fetchMore();
    return true;
}
