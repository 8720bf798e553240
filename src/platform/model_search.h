#pragma once
#include <QAbstractItemModel>

// The first row of a list whose column begins with prefix, letter case
// counting, as the search boxes of the windows locate; -1 when none does.
inline int FirstRowStartingWith(const QAbstractItemModel *model, int column, const QString &prefix)
{
    const QModelIndexList hits = model->match(model->index(0, column), Qt::DisplayRole, prefix, 1,
                                              Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    return hits.isEmpty() ? -1 : hits.first().row();
}
