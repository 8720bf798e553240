// What the document window's lists show at a 1366 x 768 desktop: number
// columns right-aligned in their format, and lists to pick from that show
// eight rows.
#include "documents/lines_fixture.h"
#include "platform/list_grid.h"

#include <QAbstractItemView>
#include <QApplication>

namespace {

// Both flags have to match: right alignment without the vertical centring does not compare equal
// to this.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

class ListsShownTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        // Ids 10 to 29 give twenty products, Q10 to Q29, and twenty occupied rooms, 210 to 229, so
        // both lists are longer than the eight rows they have to show.
        for (int i = 10; i < 30; ++i) {
            exec("INSERT INTO product (PRO_NO, PRO_NAME) VALUES (:no, 'สินค้า')", {{":no", QStringLiteral("Q%1").arg(i)}});
            exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES (:i, :no, 'ห้อง', '1')",
                 {{":i", i}, {":no", QStringLiteral("2%1").arg(i)}});
        }
    }
    Tmobile *openOnDesktop()
    {
        Tmobile *w = openBill();
        if (!w)
            return nullptr;
        main->resize(1366, 768);
        main->show();
        // Runs the pending layout events, since the row positions and heights measured later
        // depend on the resized window.
        QApplication::processEvents();
        return w;
    }
    // Finds a column by its heading, so the cases do not depend on the column order. Gives -1 for
    // a heading that is not there, which the caller has to test before it builds an index.
    static int column(const QAbstractItemModel *m, const QString &title)
    {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        return -1;
    }
};

TEST_F(ListsShownTest, TheLineGridShowsItsNumbersRightAlignedInTheirFormat)
{
    // The price is 1234567.5 x 10, large enough to show that the amount gets thousands separators
    // and two decimals while the quantity stays plain.
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price)"
         " VALUES (:no, 'P10', 'น้ำดื่ม', 1234567.5, 'ขวด', 10, 0, 12345675)",
         {{":no", kBill}});
    Tmobile *w = openOnDesktop();
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "101");
    ListCellDelegate *cells = listCells(w->DBGrid2);
    const QAbstractItemModel *m = w->DBGrid2->model();
    const struct {
        const char *title, *text;
        bool right;
    } cases[] = {
        {"ชื่อสินค้า", "น้ำดื่ม", false},  {"จำนวน", "1234567.5", true}, {"ราคา/หน่วย", "10", true},
        {"ลด%", "0", true},             {"เป็นเงิน", "12,345,675.00", true},
    };
    for (const auto &c : cases) {
        const int col = column(m, QString::fromUtf8(c.title));
        ASSERT_GE(col, 0) << c.title;
        const ListCellDelegate::Shown s = cells->shown(m->index(0, col));
        EXPECT_EQ(s.text, QString::fromUtf8(c.text)) << c.title;
        // Compared as a yes or no, so the name column fails too if it turns up right-aligned.
        EXPECT_EQ(s.alignment == kRight, c.right) << c.title;
    }
}

TEST_F(ListsShownTest, ThePickListAndTheRoomListShowEightRows)
{
    Tmobile *w = openOnDesktop();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    QApplication::processEvents();
    ASSERT_GE(w->list_part->rowCount(), 20);
    // rowAt of the viewport's last pixel line gives the lowest row in view, counted from 0, so 7
    // is the eighth.
    EXPECT_GE(w->DBGrid3->rowAt(w->DBGrid3->viewport()->height() - 1), 7) << "eight rows of the pick list in view";
    w->Button1Click();

    ASSERT_GE(w->ComboBox2->count(), 20);
    w->ComboBox2->showPopup();
    QAbstractItemView *view = w->ComboBox2->view();
    EXPECT_GE(view->height(), 8 * view->sizeHintForRow(0)) << "eight rooms in view";
    w->ComboBox2->hidePopup();

    // A list of two opens two rows high.
    ASSERT_EQ(w->salesBox->count(), 2);
    w->salesBox->showPopup();
    EXPECT_GE(w->salesBox->view()->height(), 2 * w->salesBox->view()->sizeHintForRow(0));
    w->salesBox->hidePopup();
}

}  // namespace
