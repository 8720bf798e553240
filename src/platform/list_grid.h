#pragma once
#include <QTableView>

class QAbstractItemModel;

// A read-only list grid as the windows show their lists: whole rows
// selected one at a time, no row numbers.
QTableView *makeListGrid(const QString &name, QAbstractItemModel *model, QWidget *parent);
