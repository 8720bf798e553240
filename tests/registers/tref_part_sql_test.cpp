/*
 * Drives the product register window as a user would and checks the outcome in three places: the
 * widgets, the product table and the recorded messages. A typical test seeds rows through SQL,
 * opens the window, clicks or types, saves through Button8Click and reads the columns back. Rows
 * are inserted before open() because the tests expect the window to show the first product at
 * once. RegisterMode moves from "normal" to "add" or "edit" and returns to "normal" after a
 * successful save or a cancel, while a refused save leaves it unchanged. The label sheet tests
 * also inspect the page model that reaches a recording print sink and decode its barcodes.
 */
#include "harness/recording_print_sink.h"
#include "harness/window_test.h"
#include "harness/zbar.h"
#include "registers/product_labels.h"
#include "registers/tref_part_sql.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ProductTest : public WindowTest {
protected:
    // Keys missing from more take defaults that make an ordinary tracked product, so a test names
    // just the values it depends on. Levels two to five default to the sale price, not to a
    // constant: {"sprice", 20}, {"sp2", 300} stores 20, 300, 20, 20, 20.
    void addProduct(const QString &no, const QString &name, const QVariantMap &more = {})
    {
        const double sale = more.value("sprice", 10.0).toDouble();
        exec("INSERT INTO product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, f_vat, pro_bprice,"
             " pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, pro_rorder, warn_term, pro_total)"
             " VALUES (:no, :name, :unit, :grp, :tax, :cut, :fvat, :bp, :sp, :sp2, :sp3, :sp4, :sp5, :ro, :warn, :total)",
             {{":no", no}, {":name", name}, {":unit", more.value("unit", "ชิ้น")}, {":grp", more.value("group", "1")},
              {":tax", more.value("tax", 7.0)}, {":cut", more.value("cut", "1")}, {":fvat", more.value("fvat", "1")},
              {":bp", more.value("bprice", 6.0)}, {":sp", sale}, {":sp2", more.value("sp2", sale)},
              {":sp3", more.value("sp3", sale)}, {":sp4", more.value("sp4", sale)}, {":sp5", more.value("sp5", sale)},
              {":ro", more.value("rorder", 2.0)}, {":warn", more.value("warn", "")}, {":total", more.value("total", 0.0)}});
    }
    QVariant column(const QString &col, const QString &no)
    {
        // col is pasted into the statement, so an expression such as coalesce(pro_total, 0) works
        // as well as a column name. The code is bound as a parameter.
        return value("SELECT " + col + " FROM product WHERE pro_no = :no", {{":no", no}});
    }
    QList<double> levels(const QString &no)
    {
        QSqlQuery q = db.exec("SELECT pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 FROM product WHERE pro_no = :no",
                              {{":no", no}});
        // Stays empty when no product has the code, so comparing it with five prices also fails on
        // a missing row. A NULL level reads as 0.
        QList<double> v;
        if (q.next()) {
            for (int i = 0; i < 5; ++i)
                v << q.value(i).toDouble();
        }
        return v;
    }
    TRef_Part_Sql *open() { return openWindow<TRef_Part_Sql>(); }
    // Sends the key straight to the box, whether or not it has the focus. setText alone does not
    // trigger the Enter handling, so tests call this where that handling matters and leave it out
    // where save must cope alone.
    static void enter(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }
    // Starts an add and types a complete, valid product.
    void typeNew(TRef_Part_Sql *w, const QString &no, const QString &sale = "25")
    {
        // The add has to start first: it blanks the code and zeroes the prices, so text set
        // earlier would be lost. The tax rate is left as the add sets it.
        clickButton(w, "เ&พิ่ม");
        w->proNoEdit->setText(no);
        w->proNameEdit->setText("สินค้าใหม่");
        w->proUnitEdit->setText("กล่อง");
        // An empty flag is refused at save, and with no product on display there is none to carry
        // over.
        w->cutStockEdit->setText("0");
        // The price is passed as text so that a test can also type something that is not a number.
        w->sPriceEdit->setText(sale);
    }
};

TEST_F(ProductTest, OpensOnTheFirstProductWithItsStockAndLumpCaption)
{
    // Supplies the 50 in the lump caption expected below; the unit in that caption comes from the
    // product.
    exec("UPDATE scale SET SCALE2 = 50");
    // B goes in before A, so opening on A shows that rows are ordered by code and not by
    // insertion.
    addProduct("B", "บี", {{"total", 4.0}});
    addProduct("A", "เอ", {{"total", 3.0}, {"tax", 0.0}, {"rorder", 1.5}});
    // The lines of 99 carry stk_post values that must not count: 3 on an order, 0 on an invoice.
    // What remains is 3 carried + 10 ordered - 2.5 invoiced = 10.5, and a wrongly counted line
    // would shift the result by 99.
    exec("INSERT INTO order1 (pro_no, pro_qty, stk_post) VALUES ('A', 10, 2), ('A', 99, 3)");
    exec("INSERT INTO invoice1 (pro_no, pro_qty, stk_post) VALUES ('A', 2.5, 1), ('A', 99, 0)");
    auto *w = open();
    EXPECT_EQ(w->windowTitle(), " ทะเบียน สินค้า และบริการ");
    EXPECT_EQ(w->proNoEdit->text(), "A");
    EXPECT_EQ(w->proNameEdit->text(), "เอ");
    EXPECT_EQ(w->taxRateEdit->text(), "0");
    EXPECT_EQ(w->rOrderEdit->text(), "1.5");
    EXPECT_EQ(w->unitEcho->text(), "ชิ้น");
    EXPECT_EQ(w->stockLabel->text(), "10.5");
    EXPECT_EQ(w->lumpCaption->text(), "เหมา 50 ชิ้น");
    EXPECT_TRUE(w->proNoEdit->isReadOnly());
    EXPECT_TRUE(w->digitOff->isChecked());
    EXPECT_TRUE(w->digitChoice->isHidden());
    EXPECT_EQ(w->RegisterMode, "normal");
    // B has no order or invoice lines, so its stock is the carried total alone.
    w->nextRow();
    EXPECT_EQ(w->stockLabel->text(), "4");
}

TEST_F(ProductTest, UntrackedProductShowsItsCarriedStockWhateverItsLines)
{
    addProduct("A", "เอ", {{"total", 3.0}, {"cut", "0"}});
    exec("INSERT INTO order1 (pro_no, pro_qty, stk_post) VALUES ('A', 10, 2)");
    exec("INSERT INTO invoice1 (pro_no, pro_qty, stk_post) VALUES ('A', 1, 1)");
    auto *w = open();
    // The movement is still 10 - 1 = 9, but with cut_stock "0" it is not added. A tracked product
    // with the same lines would show 3 + 9 = 12.
    EXPECT_EQ(w->stockLabel->text(), "3");
    EXPECT_DOUBLE_EQ(w->StockMovement("A"), 9);
}

TEST_F(ProductTest, AddKeepsTheFlagWarrantyAndVatOfTheProductOnDisplay)
{
    addProduct("A", "เอ", {{"cut", "1"}, {"warn", "3 ด."}, {"fvat", "2"}});
    auto *w = open();
    clickButton(w, "เ&พิ่ม");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->proNoEdit->text(), "");
    EXPECT_EQ(w->taxRateEdit->text(), "7");
    // An add starts the prices at "0" rather than with those of the product on display, unlike the
    // copy add.
    for (QLineEdit *e : {w->bPriceEdit, w->sPriceEdit, w->sp2Edit, w->sp5Edit, w->rOrderEdit})
        EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();
    EXPECT_EQ(w->stockLabel->text(), "");
    EXPECT_EQ(w->cutStockEdit->text(), "1");
    EXPECT_FALSE(w->digitChoice->isHidden());
    // Copying and label printing are unavailable while an add is open and come back once it is
    // saved.
    for (QPushButton *b : {w->copyAddButton, w->ean13Button, w->code39Button})
        EXPECT_FALSE(b->isEnabled());

    w->proNoEdit->setText("N1");
    w->proNameEdit->setText("ใหม่");
    w->sPriceEdit->setText("12.5");
    w->Button8Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(w->proNoEdit->text(), "N1");
    EXPECT_EQ(column("cut_stock", "N1").toString(), "1");
    // The warranty term was never typed for N1; it comes from A, which was on display when the add
    // began. f_vat is not carried over in this way: A holds "2" and the new row holds NULL.
    EXPECT_EQ(column("warn_term", "N1").toString(), "3 ด.");
    EXPECT_EQ(column("tax_rate", "N1").toDouble(), 7);
    EXPECT_TRUE(column("f_vat", "N1").isNull());
    // Only the sale price was typed, and without Enter, so the save itself fills the other four
    // levels.
    EXPECT_EQ(levels("N1"), (QList<double>{12.5, 12.5, 12.5, 12.5, 12.5}));
    for (QPushButton *b : {w->copyAddButton, w->ean13Button, w->code39Button})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(ProductTest, ChecksRefuseTheSaveAndKeepTheTypedValues)
{
    // Each case breaks one rule, so exactly one message is expected. The tax rate is judged as
    // text: "7.0" and "07" equal seven as numbers and are still refused. The last three have a
    // valid rate and fail on the empty code or on a stock flag other than "0" or "1".
    const struct { const char *tax, *code, *flag, *message; } cases[] = {
        {"7.0", "N1", "1", "อัตราภาษี = 0 หรือ 7 เท่านั้น ..."},
        {"07", "N1", "1", "อัตราภาษี = 0 หรือ 7 เท่านั้น ..."},
        {"", "N1", "1", "อัตราภาษี = 0 หรือ 7 เท่านั้น ..."},
        {"7", "", "1", "ข้อมูล STOCK ไม่ครบ หรือไม่ถูกต้อง ...."},
        {"0", "N1", "2", "ข้อมูล STOCK ไม่ครบ หรือไม่ถูกต้อง ...."},
        {"0", "N1", "", "ข้อมูล STOCK ไม่ครบ หรือไม่ถูกต้อง ...."},
    };
    auto *w = open();
    for (const auto &c : cases) {
        prompts.clear();
        typeNew(w, c.code);
        w->taxRateEdit->setText(c.tax);
        w->cutStockEdit->setText(c.flag);
        w->Button8Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.tax << "/" << c.code << "/" << c.flag;
        EXPECT_EQ(w->RegisterMode, "add");
        EXPECT_EQ(w->taxRateEdit->text(), c.tax);
        EXPECT_EQ(w->proNameEdit->text(), "สินค้าใหม่");
        EXPECT_EQ(rowCount("product"), 0);
        // Leaves the add mode so that the next case starts from a fresh add.
        w->cancelClick();
    }
}

TEST_F(ProductTest, AFailedWriteIsReportedAndKeepsTheEdit)
{
    auto *w = open();
    // The word typed as a price passes the form's checks and fails at the write, which gives a
    // different message from those of the checks.
    typeNew(w, "N1", "สิบ");
    w->Button8Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "});
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->sPriceEdit->text(), "สิบ");
    EXPECT_TRUE(w->saveButton->isEnabled());
    EXPECT_EQ(rowCount("product"), 0);
    // The window is still in the same add, so correcting the one box and saving again is enough to
    // insert the row.
    w->sPriceEdit->setText("10");
    w->Button8Click();
    EXPECT_EQ(rowCount("product", "pro_no = 'N1' AND pro_sprice = 10"), 1);
}

TEST_F(ProductTest, ThirteenthDigitChoiceCompletesTheCodeOnEnter)
{
    // The check digit follows the EAN-13 rule, with weights 1 and 3 alternating from the left. For
    // 885000000001 the sum is 8 + 24 + 5 + 3 = 40, already a multiple of ten, so the digit is 0.
    // With the choice on, a wrong thirteenth digit is replaced; with it off, even a wrong one
    // stays as typed.
    const struct { const char *typed, *on, *off; } cases[] = {
        {"885000000001", "8850000000010", "885000000001"},     // twelve
        {"8850000000019", "8850000000010", "8850000000019"},   // wrong check digit
        {"8850000000010", "8850000000010", "8850000000010"},
        {"12345", "12345", "12345"},                           // shorter
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},      // not digits
    };
    auto *w = open();
    for (bool on : {true, false}) {
        for (const auto &c : cases) {
            clickButton(w, "เ&พิ่ม");
            (on ? w->digitOn : w->digitOff)->setChecked(true);
            w->proNoEdit->setText(c.typed);
            enter(w->proNoEdit);
            EXPECT_EQ(w->proNoEdit->text(), on ? c.on : c.off) << c.typed << (on ? " on" : " off");
            // Enter leads on to the name whether or not the code was changed.
            EXPECT_EQ(w->focusWidget(), w->proNameEdit);
            w->cancelClick();
        }
    }
}

TEST_F(ProductTest, ThirteenthDigitChoiceLeavesTheCodeOnDisplayAlone)
{
    addProduct("885000000001", "สิบสอง");
    auto *w = open();
    clickButton(w, "แ&ก้ไข");
    // The choice is switched on during an edit that is then cancelled. Enter in the code box
    // afterwards must not complete the twelve digits, since the box now shows a stored key and not
    // an entry being typed.
    w->digitOn->setChecked(true);
    clickButton(w, "&ยกเลิก");
    enter(w->proNoEdit);
    EXPECT_EQ(w->proNoEdit->text(), "885000000001");
}

TEST_F(ProductTest, ThirteenthDigitIsSetAtSaveToo)
{
    auto *w = open();
    typeNew(w, "885000000001");
    w->digitOn->setChecked(true);
    // Enter was never pressed in the code box, so the completion has to happen within the save.
    // The total of one row rules out a second row under the twelve-digit code.
    w->Button8Click();
    EXPECT_EQ(rowCount("product", "pro_no = '8850000000010'"), 1);
    EXPECT_EQ(rowCount("product"), 1);
}

TEST_F(ProductTest, DuplicateCodeIsCaughtOnLeavingTheBoxAfterCompletion)
{
    addProduct("8850000000010", "มีแล้ว");
    auto *w = open();
    clickButton(w, "เ&พิ่ม");
    w->digitOn->setChecked(true);
    w->proNoEdit->setFocus();
    // The twelve digits are not in the table; just their completed form is. The duplicate is
    // therefore found only if the check runs after the completion.
    w->proNoEdit->setText("885000000001");
    enter(w->proNoEdit);
    EXPECT_EQ(w->proNoEdit->text(), "8850000000010");
    EXPECT_EQ(prompts.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    // A duplicate blocks saving and holds the focus in the code box until another code is entered.
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->proNoEdit);

    // Here the sum is 8 + 24 + 5 + 6 = 43, so the check digit is 7. Neither the short nor the
    // completed code is stored, so no second message appears and saving is possible again.
    w->proNoEdit->setText("885000000002");
    enter(w->proNoEdit);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(w->saveButton->isEnabled());
}

TEST_F(ProductTest, DuplicateCodesAreRefusedAtSave)
{
    addProduct("A", "เอ");
    addProduct("B", "บี");
    auto *w = open();
    // Added without leaving the code box.
    typeNew(w, "a");
    // The typed "a" clashes with the stored "A", so the comparison ignores case.
    w->Button8Click();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(rowCount("product"), 2);
    w->cancelClick();

    // A changed code that another product holds.
    prompts.clear();
    clickButton(w, "แ&ก้ไข");
    // A is the product being edited. Its own code would be no clash, but B belongs to another row,
    // so A must stay as it was.
    w->proNoEdit->setText("B");
    w->Button8Click();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(w->RegisterMode, "edit");
    EXPECT_EQ(rowCount("product", "pro_no = 'A'"), 1);
}

TEST_F(ProductTest, EditCanChangeTheCodeAndKeepsTheOtherValues)
{
    addProduct("A", "เอ", {{"warn", "1 ป."}, {"total", 5.0}});
    auto *w = open();
    clickButton(w, "แ&ก้ไข");
    EXPECT_FALSE(w->proNoEdit->isReadOnly());
    w->proNoEdit->setText("A2");
    w->proNameEdit->setText("เอสอง");
    w->Button8Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    // The changed code renames the existing row instead of adding a second one. Values with no
    // typed change, such as the carried total of 5, must survive the rename.
    EXPECT_EQ(rowCount("product", "pro_no = 'A'"), 0);
    EXPECT_EQ(column("pro_name", "A2").toString(), "เอสอง");
    EXPECT_EQ(column("warn_term", "A2").toString(), "1 ป.");
    EXPECT_EQ(column("pro_total", "A2").toDouble(), 5);
    EXPECT_EQ(w->proNoEdit->text(), "A2");
}

TEST_F(ProductTest, LongerStoredCodesAndNamesSurviveAnEdit)
{
    // QLineEdit cuts text that exceeds maxLength. At the limits of 13 and 40 characters, loading
    // this product would shorten its code and name, and the next save would write the shortened
    // values back.
    const QString code = "ABCDEFGHIJKLMNO";                // 15, as imported
    const QString name = QString(50, QChar(0x0E01));       // 50
    addProduct(code, name);
    auto *w = open();
    ASSERT_EQ(w->proNoEdit->text(), code);
    clickButton(w, "แ&ก้ไข");
    EXPECT_EQ(w->proNoEdit->text(), code);
    EXPECT_EQ(w->proNameEdit->text(), name);
    w->proUnitEdit->setText("โหล");
    w->Button8Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(column("pro_name", code).toString(), name);
    EXPECT_EQ(column("pro_unit", code).toString(), "โหล");

    // A new product is still typed within the box limits.
    clickButton(w, "เ&พิ่ม");
    // Room made for a long stored value must not remain for the next add.
    EXPECT_EQ(w->proNoEdit->maxLength(), 13);
    EXPECT_EQ(w->proNameEdit->maxLength(), 40);
}

TEST_F(ProductTest, EditKeepsPriceLevelsSetApartFromTheSalePrice)
{
    addProduct("A", "เอ", {{"sprice", 10.0}, {"sp2", 9.0}, {"sp3", 10.0}, {"sp4", 8.0}, {"sp5", 10.0}});
    auto *w = open();
    clickButton(w, "แ&ก้ไข");
    w->sPriceEdit->setText("12");
    w->Button8Click();
    // Levels equal to the old sale price follow it: the third and fifth go from 10 to 12. The
    // second and fourth, at 9 and 8, were set apart and stay.
    EXPECT_EQ(levels("A"), (QList<double>{12, 9, 12, 8, 12}));

    // Unchanged sale price: every level stays.
    clickButton(w, "แ&ก้ไข");
    w->proNameEdit->setText("เอ ใหม่");
    w->Button8Click();
    EXPECT_EQ(levels("A"), (QList<double>{12, 9, 12, 8, 12}));
}

TEST_F(ProductTest, LaundryProductSavesItsLumpPrice)
{
    // Group "9" marks laundry, where the second price level holds the lump price and its box is
    // visible.
    addProduct("L", "ซักผ้า", {{"group", "9"}, {"sprice", 20.0}, {"sp2", 300.0}});
    auto *w = open();
    EXPECT_TRUE(w->laundryChoice->isChecked());
    EXPECT_FALSE(w->sp2Edit->isHidden());
    EXPECT_EQ(w->sp2Edit->text(), "300");
    clickButton(w, "แ&ก้ไข");
    EXPECT_FALSE(w->sp2Edit->isReadOnly());
    w->sp2Edit->setText("350");
    // No Enter follows here, because Enter in the sale price would copy 25 over the lump price
    // just typed.
    w->sPriceEdit->setText("25");
    w->Button8Click();
    // The third to fifth levels were equal to the old sale price of 20, so they move to 25, while
    // the second takes the typed 350.
    EXPECT_EQ(levels("L"), (QList<double>{25, 350, 25, 25, 25}));

    // A new laundry product: Enter in the group box shows the lump price,
    // Enter in the sale price copies it to the levels and leads to save.
    clickButton(w, "เ&พิ่ม");
    EXPECT_TRUE(w->sp2Edit->isHidden());
    w->proNoEdit->setText("L2");
    w->cutStockEdit->setText("0");
    w->proGroupEdit->setText("9");
    enter(w->proGroupEdit);
    EXPECT_FALSE(w->sp2Edit->isHidden());
    EXPECT_EQ(w->focusWidget(), w->taxRateEdit);
    w->sPriceEdit->setText("30");
    enter(w->sPriceEdit);
    EXPECT_EQ(w->sp2Edit->text(), "30");
    EXPECT_EQ(w->focusWidget(), w->saveButton);
    // Typed after the Enter above, which had just filled this box with 30.
    w->sp2Edit->setText("400");
    w->Button8Click();
    EXPECT_EQ(levels("L2"), (QList<double>{30, 400, 30, 30, 30}));
}

TEST_F(ProductTest, AHiddenLumpBoxIsNotSaved)
{
    auto *w = open();
    typeNew(w, "L3", "30");
    w->proGroupEdit->setText("9");   // no Enter: the lump box stays hidden
    ASSERT_TRUE(w->sp2Edit->isHidden());
    w->Button8Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    // An add leaves "0" in the lump box. While that box is hidden, its content is ignored and the
    // second level takes the sale price; otherwise the result would be 30, 0, 30, 30, 30.
    EXPECT_EQ(levels("L3"), (QList<double>{30, 30, 30, 30, 30}));
}

TEST_F(ProductTest, EnterInTheSalePriceOfGoodsLeadsToTheReorderLevel)
{
    auto *w = open();
    clickButton(w, "เ&พิ่ม");
    w->sPriceEdit->setText("5");
    // For goods, Enter also fills the four other levels, but the focus goes to the reorder level
    // before save. Laundry skips that stop.
    enter(w->sPriceEdit);
    for (QLineEdit *e : {w->sp2Edit, w->sp3Edit, w->sp4Edit, w->sp5Edit})
        EXPECT_EQ(e->text(), "5");
    EXPECT_EQ(w->focusWidget(), w->rOrderEdit);
    enter(w->rOrderEdit);
    EXPECT_EQ(w->focusWidget(), w->saveButton);
}

TEST_F(ProductTest, CopyAddStartsFromTheProductOnDisplay)
{
    addProduct("A", "เอ", {{"unit", "ถุง"}, {"group", "3"}, {"tax", 0.0}, {"bprice", 4.0}, {"sprice", 8.0},
                            {"rorder", 6.0}, {"warn", "7 ว."}, {"total", 50.0}});
    auto *w = open();
    clickButton(w, "เพิ่ม Copy ข้อมูล");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->proNoEdit->text(), "A");
    EXPECT_EQ(w->proNameEdit->text(), "เอ");
    EXPECT_EQ(w->proUnitEdit->text(), "ถุง");
    EXPECT_EQ(w->taxRateEdit->text(), "0");
    EXPECT_EQ(w->sPriceEdit->text(), "8");
    EXPECT_EQ(w->stockLabel->text(), "");
    EXPECT_EQ(w->focusWidget(), w->proNoEdit);

    // The copied code is kept as a starting point for typing, so saving without changing it is
    // refused as a duplicate.
    w->Button8Click();   // still the copied code
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    w->proNoEdit->setText("A-2");
    w->Button8Click();
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(column("pro_unit", "A-2").toString(), "ถุง");
    EXPECT_EQ(column("pro_group", "A-2").toString(), "3");
    EXPECT_EQ(column("pro_bprice", "A-2").toDouble(), 4);
    EXPECT_EQ(column("pro_rorder", "A-2").toDouble(), 6);
    EXPECT_EQ(column("warn_term", "A-2").toString(), "7 ว.");
    // The source carries a stock of 50, which must not be duplicated into the new product.
    // coalesce lets both NULL and 0 pass.
    EXPECT_DOUBLE_EQ(column("coalesce(pro_total, 0)", "A-2").toDouble(), 0);
    EXPECT_EQ(levels("A-2"), (QList<double>{8, 8, 8, 8, 8}));
}

TEST_F(ProductTest, CancelReturnsToTheRememberedProduct)
{
    addProduct("A", "เอ");
    addProduct("B", "บี");
    addProduct("C", "ซี");
    auto *w = open();
    // Moves to B, so that returning there after the cancel differs from simply going back to the
    // first row.
    w->nextRow();
    clickButton(w, "เ&พิ่ม");
    w->proNoEdit->setText("X");
    clickButton(w, "&ยกเลิก");
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(w->proNoEdit->text(), "B");
    EXPECT_EQ(rowCount("product"), 3);
}

TEST_F(ProductTest, SearchFindsByCodePrefixThroughThePanel)
{
    addProduct("A100", "แอปเปิล");
    addProduct("B200", "กล้วย");
    addProduct("B210", "ส้ม");
    auto *w = open();
    clickButton(w, "?");
    EXPECT_TRUE(w->isSearchShown());
    EXPECT_TRUE(w->searchByCode->isChecked());
    EXPECT_EQ(w->searchLabel->text(), "พิมพ์รายการที่ค้นหา");
    // Both B200 and B210 match this prefix; Enter puts the first of them in the search box.
    w->searchText->setText("B2");
    enter(w->searchText);
    EXPECT_EQ(w->searchText->text(), "B200");
    EXPECT_EQ(w->focusWidget(), w->searchBack);
    EXPECT_EQ(w->proNoEdit->text(), "A100");   // the register moves on "ตกลง"
    // This time Enter is left out, so the confirm button has to resolve the prefix by itself.
    w->searchText->setText("B21");
    clickButton(w, "ตกลง");
    EXPECT_FALSE(w->isSearchShown());
    EXPECT_EQ(w->proNoEdit->text(), "B210");

    clickButton(w, "?");
    w->searchByName->setChecked(true);
    // With the search by name chosen, Enter completes the prefix to the full product name, and
    // confirming goes to the product that has it.
    w->searchText->setText("กล");
    enter(w->searchText);
    EXPECT_EQ(w->searchText->text(), "กล้วย");
    clickButton(w, "ตกลง");
    EXPECT_EQ(w->proNoEdit->text(), "B200");
}

TEST_F(ProductTest, DeleteRemovesTheProductAfterConfirmation)
{
    addProduct("A", "เอ");
    addProduct("B", "บี");
    auto *w = open();
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    prompts.answer(false);
    clickButton(w, "ล&บ");
    EXPECT_EQ(rowCount("product"), 2);
    prompts.answer(true);
    clickButton(w, "ล&บ");
    EXPECT_EQ(prompts.lastText(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(rowCount("product", "pro_no = 'A'"), 0);
    EXPECT_EQ(w->proNoEdit->text(), "B");
}

// --- label sheets

class LabelSheetTest : public ProductTest {
protected:
    // Collects the print jobs of a test, so that the sheets can be examined as page models.
    RecordingPrintSink sink;
    // Working directory for decoding the barcodes; Qt removes it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(LabelSheetTest, Ean13SheetIsRefusedForAnythingButACompleteCode)
{
    // One code is too short, one has a wrong check digit (9 where 0 is due) and one is too long.
    // The first thirteen digits of the long one form a valid code, so checking only those would
    // let it through.
    addProduct("885000000001", "สิบสอง");
    addProduct("8850000000019", "ผิด");
    addProduct("88500000000100", "สิบสี่");
    auto *w = open();
    for (int i = 0; i < 3; ++i) {
        prompts.clear();
        w->setCurrentRow(i);
        clickButton(w, "พิมพ์บาร์โค๊ด Ean 13");
        EXPECT_EQ(prompts.texts(), QStringList{"รหัส 13 หลัก ( EAN13 ) เท่านั้น"}) << w->proNoEdit->text().toStdString();
    }
    EXPECT_EQ(sink.jobCount(), 0);
}

TEST_F(LabelSheetTest, Ean13SheetPrintsThirtyLabelsOfTheProduct)
{
    // Sorts before the product under test, so the labels must come from the row on display and not
    // from the first one.
    addProduct("0000", "อื่น");
    addProduct("8850000000010", "น้ำดื่ม ตราช้าง", {{"sprice", 2500.5}});
    auto *w = open();
    w->lastRow();
    clickButton(w, "พิมพ์บาร์โค๊ด Ean 13");
    EXPECT_TRUE(prompts.shown.isEmpty());
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModal);
    EXPECT_EQ(w->proNoEdit->text(), "8850000000010");

    const report::PageModel &m = sink.lastModel();
    // An assertion that stops the test, since pages[0] is read below.
    ASSERT_EQ(m.pageCount(), 1);
    // US Letter in millimetres: 8.5 x 25.4 = 215.9 and 11 x 25.4 = 279.4.
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    EXPECT_EQ(m.margins, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(m.textOf("title"), "น้ำดื่ม ตราช้าง");
    int barcodes = 0;
    for (const report::PageItem &item : m.pages[0].items) {
        if (item.kind == report::ItemKind::Barcode) {
            ++barcodes;
            EXPECT_EQ(item.barcode.symbology, barcode::Symbology::Ean13);
            EXPECT_TRUE(item.barcode.options.showText);
            EXPECT_EQ(item.text, "8850000000010");
        }
    }
    EXPECT_EQ(barcodes, 30);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(m.textOf(QString("price%1").arg(n)), "ราคา  2,500.50") << n;
        EXPECT_EQ(m.textOf(QString("name%1").arg(n)), "น้ำดื่ม ตราช้าง") << n;
    }
    // Third column of the last row, as placed on the page.
    const report::PageItem *last = m.pages[0].find("barcode30");
    ASSERT_NE(last, nullptr);
    // Item positions include the page margin of 10, so the label lies 131.0 and 215.4 inside the
    // printable area.
    EXPECT_NEAR(last->rect.left(), 10 + 131.0, 1e-6);
    EXPECT_NEAR(last->rect.top(), 10 + 215.4, 1e-6);

    // Reads the drawn bars back, which catches a symbol that is wrong even though the text in the
    // model is right. Each result has the form symbology:data.
    const QStringList symbols = decodedBarcodes(m, dir.path());
    EXPECT_EQ(symbols.size(), 30);
    for (const QString &s : symbols)
        EXPECT_EQ(s, "EAN-13:8850000000010");
}

TEST_F(LabelSheetTest, Code39SheetPrintsThirtyLabelsOfAnyCode)
{
    // Letters and a hyphen cannot be encoded in EAN-13, while Code 39 takes them.
    addProduct("AB-12", "สบู่", {{"sprice", 15.0}});
    auto *w = open();
    clickButton(w, "พิมพ์บาร์โค๊ด อื่น ๆ");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.textOf("title"), "สบู่");
    int barcodes = 0;
    for (const report::PageItem &item : m.pages[0].items) {
        if (item.kind == report::ItemKind::Barcode) {
            ++barcodes;
            EXPECT_EQ(item.barcode.symbology, barcode::Symbology::Code39);
            // The barcode draws no text of its own because each label prints the code in a
            // separate item, checked below as code1 to code30.
            EXPECT_FALSE(item.barcode.options.showText);
            EXPECT_TRUE(item.barcode.options.checkDigit);
        }
    }
    EXPECT_EQ(barcodes, 30);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(m.textOf(QString("price%1").arg(n)), "ราคา  15.00") << n;
        EXPECT_EQ(m.textOf(QString("code%1").arg(n)), "AB-12") << n;
    }

    const QStringList symbols = decodedBarcodes(m, dir.path());
    EXPECT_EQ(symbols.size(), 30);
    // The decoder returns the check character as part of the data, so it is appended here. By the
    // usual modulo 43 sum, A, B, -, 1 and 2 count 10 + 11 + 36 + 1 + 2 = 60, which leaves 17, the
    // letter H.
    const QString expected = QString("CODE-39:AB-12") + barcode::code39CheckCharacter("AB-12");
    for (const QString &s : symbols)
        EXPECT_EQ(s, expected);
}

// priceText is called on the class itself, so this test needs neither a window nor the database
// fixture.
TEST(ProductLabelPrice, FormatsWithGroupingAndTwoDecimals)
{
    EXPECT_EQ(ProductLabelSheet::priceText(2500.5), "ราคา  2,500.50");
    EXPECT_EQ(ProductLabelSheet::priceText(0), "ราคา  0.00");
    // The third decimal is rounded away, .891 becoming .89, and the thousands are grouped twice.
    EXPECT_EQ(ProductLabelSheet::priceText(1234567.891), "ราคา  1,234,567.89");
}

} // namespace
