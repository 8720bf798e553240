#include "platform/list_grid.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
}

TEST(ListGrid, NumbersStandRightInTheirFormatOrAsTheirPlainText)
{
    QStandardItemModel model(1, 5);
    model.setData(model.index(0, 0), QStringLiteral("0000042"));   // a code kept as text
    model.setData(model.index(0, 1), 1234567.5);
    model.setData(model.index(0, 2), 3500.0);
    model.setData(model.index(0, 3), qlonglong(12));
    model.setData(model.index(0, 4), QStringLiteral("1,250.00"));
    model.setData(model.index(0, 4), int(kRight), Qt::TextAlignmentRole);   // formatted by the model itself
    QTableView *grid = makeListGrid(QStringLiteral("grid"), &model, nullptr);
    std::unique_ptr<QTableView> owner(grid);
    ListCellDelegate *cells = listCells(grid);
    ASSERT_EQ(cells, grid->itemDelegate());
    cells->setColumnFormat(2, QStringLiteral("###,###,##0.00"));

    const struct {
        int column;
        const char *text;
        Qt::Alignment alignment;
    } cases[] = {
        {0, "0000042", kLeft},
        {1, "1234567.5", kRight},   // never "1.23457e+06"
        {2, "3,500.00", kRight},
        {3, "12", kRight},
        {4, "1,250.00", kRight},
    };
    for (const auto &c : cases) {
        const ListCellDelegate::Shown s = cells->shown(model.index(0, c.column));
        EXPECT_EQ(s.text, QString::fromUtf8(c.text)) << c.column;
        EXPECT_EQ(s.alignment, c.alignment) << c.column;
    }
}

TEST(ListGrid, AListToPickFromShowsEightRows)
{
    QStandardItemModel model(20, 1);
    QTableView *grid = makeListGrid(QStringLiteral("grid"), &model, nullptr);
    std::unique_ptr<QTableView> owner(grid);
    showRowsAtLeast(grid);
    grid->resize(200, grid->minimumHeight());
    grid->show();
    EXPECT_GE(grid->rowAt(grid->viewport()->height() - 1), 7) << "eight rows in view";
}
