#pragma once
#include <QHash>
#include <QStyledItemDelegate>
#include <QTableView>

class QAbstractItemModel;

// A value the database stored as a number (not a text of digits).
bool isStoredNumber(const QVariant &v);

// How the list grids show a cell: a number right-aligned, through the
// display format of its column when it has one (a number mask, see
// report::formatNumber), else as its plain stored text; any other value as
// the model gives it.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setColumnFormat(int column, const QString &mask) { m_masks.insert(column, mask); }

    struct Shown {
        QString text;
        Qt::Alignment alignment;
    };
    Shown shown(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QHash<int, QString> m_masks;
};

// A read-only list grid as the windows show their lists: whole rows
// selected one at a time, no row numbers, cells as ListCellDelegate shows
// them.
QTableView *makeListGrid(const QString &name, QAbstractItemModel *model, QWidget *parent);
// The cell delegate of a grid, installed on the first call.
ListCellDelegate *listCells(QTableView *grid);
// A list to pick from is at least rows rows high, so a user sees what there
// is to pick.
void showRowsAtLeast(QTableView *grid, int rows = 8);
