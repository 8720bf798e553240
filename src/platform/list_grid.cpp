/*
 * Builds the read-only list grids and decides how their cells look. makeListGrid installs a
 * ListCellDelegate through listCells, and each painted cell then passes through initStyleOption,
 * which asks shown for a number's text and alignment.
 */
#include "platform/list_grid.h"

#include "platform/report/number_mask.h"

#include <QHeaderView>
#include <QScrollBar>

// Goes by the stored type alone: the integer 12 counts, the text "12" does not, and neither does a
// bool.
bool isStoredNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

ListCellDelegate::Shown ListCellDelegate::shown(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    Shown s{value.toString(), aligned.isValid() ? Qt::Alignment(aligned.toInt()) : Qt::AlignLeft | Qt::AlignVCenter};
    if (isStoredNumber(value)) {
        // A column without a mask yields an empty one here.
        s.text = report::formatNumber(value.toDouble(), m_masks.value(index.column()));
        s.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return s;
}

void ListCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Other values keep what the base class prepared from the model.
    if (!isStoredNumber(index.data(Qt::DisplayRole)))
        return;
    const Shown s = shown(index);
    option->text = s.text;
    option->displayAlignment = s.alignment;
}

ListCellDelegate *listCells(QTableView *grid)
{
    // A new view has Qt's own delegate, so the cast gives null and ours replaces it.
    if (auto *d = qobject_cast<ListCellDelegate *>(grid->itemDelegate()))
        return d;
    auto *d = new ListCellDelegate(grid);
    grid->setItemDelegate(d);
    return d;
}

QTableView *makeListGrid(const QString &name, QAbstractItemModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    listCells(grid);
    return grid;
}

void showRowsAtLeast(QTableView *grid, int rows)
{
    const int frame = 2 * grid->frameWidth();
    // isHidden is used since isVisible is false until the window shows.
    const int header = grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height();
    const int scrollBar = grid->horizontalScrollBar()->sizeHint().height();
    // With frame 2, header 25, 8 rows of 30 and scroll bar 15, the minimum is 282.
    grid->setMinimumHeight(frame + header + rows * grid->verticalHeader()->defaultSectionSize() + scrollBar);
}
