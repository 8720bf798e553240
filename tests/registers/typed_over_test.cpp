// A stored or prefilled box of a register reached by Enter takes what is
// typed in place of its text, in every register built on the frame.
#include "harness/typing.h"
#include "harness/window_test.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_part_sql.h"
#include "registers/tref_public.h"
#include "registers/tref_sale_sql.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// One press of Enter: the test presses Return, expects the focus in box and types typed there.
// Where typed is left as {}, the box must read empty afterwards, because a null QString equals an
// empty one.
struct Step {
    const char *box;     // the box the Enter before it leads to
    QString typed;
};

// One register with its own seed row, way of opening and chain of boxes. The steps form a chain,
// since Return is pressed wherever the step before left the focus, so none can be dropped or moved
// without breaking the ones after it.
struct Case {
    const char *name;
    const char *seed;    // the row on display
    std::function<RegisterWindow *()> open;
    bool add;               // a new row (else the row on display changed)
    const char *firstBox;   // where the entry begins
    QString firstTyped;
    QList<Step> steps;
    const char *check;   // the stored values, as one text
    QString expected;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class TypedOverTest : public WindowTest, public ::testing::WithParamInterface<Case> {};

// A missing box is recorded with EXPECT because the ASSERT macros cannot be used in a function
// that returns a value. The caller then gets null.
QLineEdit *box(QWidget *w, const char *name)
{
    auto *b = w->findChild<QLineEdit *>(QLatin1String(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

TEST_P(TypedOverTest, ABoxReachedByEnterStoresOnlyWhatWasTyped)
{
    const Case &c = GetParam();
    // The row goes in before the window opens, so that there is a row on display for editClick.
    exec(QString::fromUtf8(c.seed));
    RegisterWindow *w = c.open();
    ASSERT_NE(w, nullptr);
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // focus checks below depend on it.
    QApplication::setActiveWindow(w->window());
    if (c.add)
        w->addClick();
    else
        w->editClick();
    ASSERT_EQ(QApplication::focusWidget(), box(w, c.firstBox));
    typeText(box(w, c.firstBox), c.firstTyped);
    for (const Step &s : c.steps) {
        // The key goes to the widget that has the focus, not to a named box, so a box that is
        // skipped or added in the Enter order fails the next assertion.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QLineEdit *b = box(w, s.box);
        ASSERT_EQ(QApplication::focusWidget(), b) << s.box;
        // The full selection is what makes the first typed character replace the old text. A blank
        // box passes too, as both sides are empty.
        EXPECT_EQ(b->selectedText(), b->text()) << s.box << " has its whole text selected";
        typeText(b, s.typed);
        EXPECT_EQ(b->text(), s.typed) << s.box;
    }
    w->saveClick();
    // A save that raised a message would leave its text here.
    EXPECT_EQ(prompts.texts(), QStringList());
    // SQLite writes a REAL with its decimal when it joins it to text, so a typed 20 is expected
    // back as "20.0".
    EXPECT_EQ(value(QString::fromUtf8(c.check)).toString(), c.expected);
}

// The employee case passes through its address, zip and telephone boxes with nothing typed, just
// to reach the salary. The utility case types the unit that is already stored, so text added to
// the old instead of replacing it would show up doubled. The last argument names the runs, and
// googletest requires such names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Registers, TypedOverTest,
    ::testing::Values(
        Case{"utility",
             "INSERT INTO public (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, TAX_RATE) VALUES ('W', 'ค่าน้ำ', 'หน่วย', 18, 7)",
             [] { return openChild<TRef_Public>(); }, false, "proNameEdit", {},
             {{"proUnitEdit", QStringLiteral("หน่วย")}, {"priceEdit", QStringLiteral("20")}},
             "SELECT PRO_UNIT || ' ' || PRO_SPRICE FROM public", QStringLiteral("หน่วย 20.0")},
        Case{"employee",
             "INSERT INTO sale (SALE_NO, SALE_NAME, SALE_ADD1, SALARY) VALUES ('E01', 'สมชาย', 'บ้าน 1', 12000)",
             [] { return openChild<TRef_Sale_Sql>(); }, true, "saleNoEdit", QStringLiteral("E02"),
             {{"nameEdit", QStringLiteral("สมศรี")}, {"add1Edit", {}}, {"add2Edit", {}}, {"add4Edit", {}},
              {"zipEdit", {}}, {"telEdit", {}}, {"salaryEdit", QStringLiteral("15000")}},
             "SELECT SALE_NAME || ' ' || SALARY FROM sale WHERE SALE_NO = 'E02'", QStringLiteral("สมศรี 15000.0")},
        Case{"product",
             "INSERT INTO product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_bprice, pro_sprice)"
             " VALUES ('P1', 'น้ำดื่ม', 'ขวด', 'G', 7, '1', 5, 10)",
             [] { return openChild<TRef_Part_Sql>(); }, false, "proNoEdit", {},
             {{"proNameEdit", QStringLiteral("น้ำแร่")}, {"proUnitEdit", QStringLiteral("แพ็ค")}},
             "SELECT pro_name || ' ' || pro_unit FROM product", QStringLiteral("น้ำแร่ แพ็ค")},
        Case{"tenant",
             "INSERT INTO customer (cust_no, cust_name, cust_card, cust_add1, cust_cre) VALUES ('0000001', 'สมหญิง', '123', 'ซอย 1', 'สด')",
             [] { return openChild<TRef_Cust_Sql>(); }, false, "nameEdit", {},
             {{"cardEdit", QStringLiteral("456")}, {"add1Edit", QStringLiteral("ซอย 2")}},
             "SELECT cust_card || ' ' || cust_add1 FROM customer", QStringLiteral("456 ซอย 2")}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

}  // namespace
