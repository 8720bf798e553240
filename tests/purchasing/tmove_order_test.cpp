/*
 * Drives the window that turns a stored purchase order into a purchase, and checks its widgets,
 * its messages and the tables it writes. A typical test opens the window, picks an order, starts
 * the import with Button11Click(), edits the header and saves with Button88Click(). The save reads
 * tmpord and tmpord1 and adds to order0, order1 and the counter in que, after which the window
 * browses again on its last order. Messages gather in prompts until prompts.clear(), so a test
 * that has already caused some clears them before it compares infos(). Settings and the user level
 * live outside the window and are set before the step that reads them.
 */
#include "purchasing/tmove_order_fixture.h"

#include "registers/navigator.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Compared as whole strings, so the double spaces and the trailing spaces count.
const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString kRefused = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
const QString kNoSupplier = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
const QString kMissingSupplier = QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ");

// The message names the document by kind: 3 is the purchase at a flat tax, any other value the
// purchase with VAT. The number is the one just stored, such as PO013000001.
QString success(int kind, const QString &number)
{
    return QStringLiteral("นำข้อมูลเข้า  โดยเปิด")
           + (kind == 3 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย") : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม"))
           + QStringLiteral("...เลขที่ ") + number + QStringLiteral("  เรียบร้อยแล้ว");
}

// Display texts of one column in model order. It reads the model and not the grid, so columns the
// grid hides can be checked too.
QStringList modelColumn(const QAbstractItemModel *model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, c).data().toString();
    return out;
}

using MoveOrderWindowTest = MoveOrderTest;

// HAVE_VAT picks the kind when the window opens: "1" gives kind 4, while "0", an empty value and
// "2" give kind 3. Each kind lists its own orders, the TORD5 numbers for 3 and the TORD6 number
// for 4. While the window is open the menu command brings that same window back instead of making
// another.
TEST_F(MoveOrderWindowTest, OpensOnTheKindsOwnOrdersAndExistsOnce)
{
    const struct {
        const char *haveVat;
        int kind;
        QStringList orders;
    } cases[] = {
        {"0", 3, {"TORD5000001", "TORD5000002"}},
        {"1", 4, {"TORD6000001"}},
        {"", 3, {"TORD5000001", "TORD5000002"}},
        {"2", 3, {"TORD5000001", "TORD5000002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.haveVat);
        // Set before the window opens, since the kind is expected on the window as soon as it is
        // there.
        setSettings({{"HAVE_VAT", c.haveVat}});
        // Reset so that the value checked below has to come from this opening and not from the
        // round before.
        App.DocKind = 0;
        Tmove_order *w = openFromMenu();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), c.kind);
        EXPECT_EQ(App.DocKind, c.kind);
        EXPECT_TRUE(App.MoveOrderIsOpen);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("  นำเข้าข้อมูลจากใบสั่งซื้อ"));
        EXPECT_EQ(modelColumn(w->q_master(), 0), c.orders);
        EXPECT_EQ(w->partyCodeLabel->text(), QStringLiteral("รหัสผู้ขาย"));
        EXPECT_EQ(w->partyNameLabel->text(), QStringLiteral("ชื่อผู้ขาย"));
        EXPECT_EQ(w->employeeLabel->text(), QStringLiteral("พนักงาน"));
        EXPECT_EQ(w->refLabel->text(), QStringLiteral("อ้างถึง"));
        // isVisibleTo() asks whether the widget would show if the window did, so the result does
        // not depend on the window being on screen. The discount box and its total belong to kind
        // 3; Label16 takes their place for kind 4.
        EXPECT_EQ(w->DBEdit6->isVisibleTo(w), c.kind == 3);
        EXPECT_EQ(w->Label19->isVisibleTo(w), c.kind == 3);
        EXPECT_EQ(w->Label16->isVisibleTo(w), c.kind == 4);
        EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
        EXPECT_FALSE(w->Button10->isVisibleTo(w));
        // Browsing: search, navigator and close; the import button always.
        EXPECT_TRUE(w->SpeedButton5->isEnabled());
        EXPECT_TRUE(w->DBNavigator1->isEnabled());
        EXPECT_TRUE(w->SpeedButton2->isEnabled());
        // Save and cancel wait for an import to start.
        EXPECT_FALSE(w->Button88->isEnabled());
        EXPECT_FALSE(w->SpeedButton6->isEnabled());
        EXPECT_TRUE(w->Button11->isEnabled());
        for (QLineEdit *b : {w->custCodeBox, w->dateBox, w->refBox, w->DBEdit6, w->numberBox})
            EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();

        // Brought back by the command with the order it shows.
        w->firstOrder();
        const QString shown = w->currentDocumentNumber();
        // The window sits in an MDI frame, and it is the frame that gets minimized and has to be
        // restored.
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->showMinimized();
        // The same pointer and a count of one window together rule out a second copy.
        EXPECT_EQ(openFromMenu(), w);
        EXPECT_EQ(WindowHost::openWindows().size(), 1);
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(w->currentDocumentNumber(), shown);

        clickButton(w, QStringLiteral("เลิก"));
        // Deferred deletes wait for an event loop, which the test does not run. Flushing them here
        // destroys the closed window before the next round opens one of another kind.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(App.MoveOrderIsOpen);
    }
}

// Opening lands on the last order of the kind. The supplier's name and address come from the
// register, while the term, staff, reference and due date come from the order.
TEST_F(MoveOrderWindowTest, ShowsTheLastOrderWithItsSupplierTermStaffLinesAndTotals)
{
    Tmove_order *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000002"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("S0002"));
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("Cash Supply"));   // the register's, as it is now
    EXPECT_EQ(w->add1Box->text(), QStringLiteral("7 Road"));
    EXPECT_EQ(w->provinceBox->text(), QStringLiteral("Chiang Mai"));
    EXPECT_EQ(w->telBox->text(), QStringLiteral("053"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(w->staffNo(), QStringLiteral("E2"));
    EXPECT_EQ(modelColumn(w->orderLines, 0), QStringList{QStringLiteral("P3")});
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("200.00"));
    // The number to print follows the order on screen.
    EXPECT_EQ(App.PrintDocNo, QStringLiteral("TORD5000002"));
    EXPECT_TRUE(w->businessPicture->pixmap().isNull());   // no "business.jpg" in the folder

    w->firstOrder();
    // The order itself stores "ร้านวัสดุ (ใบสั่ง)"; the shorter name proves that the register was
    // read.
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("ร้านวัสดุ"));
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("05/01/2567"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("30 ว."));
    // The due date stored with the order: 05/01 plus 30 days.
    EXPECT_EQ(w->dueDateBox->text(), QStringLiteral("04/02/2567"));
    EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("สมศรี"));
    EXPECT_EQ(w->refBox->text(), QStringLiteral("REF-1"));
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("50"));
    // The lines in the order they were stored, the hidden columns hidden.
    EXPECT_EQ(modelColumn(w->orderLines, 1), (QStringList{"กระดาษ", "ค่าแรงติดตั้ง"}));
    EXPECT_EQ(w->orderLines->headerData(6, Qt::Horizontal).toString(), QStringLiteral("เป็นเงิน"));
    // Column 6, the amount, is still visible; columns 7 and 9 stay in the model but are hidden in
    // the grid.
    EXPECT_FALSE(w->DBGrid2->isColumnHidden(6));
    EXPECT_TRUE(w->DBGrid2->isColumnHidden(7));
    EXPECT_TRUE(w->DBGrid2->isColumnHidden(9));
    // Both lines are 500, so the total is 1,000.00; less the discount of 50.00 it leaves 950.00 to
    // pay.
    EXPECT_EQ(w->Label55->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(w->Label19->text(), QStringLiteral("50.00"));
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("950.00"));
}

TEST_F(MoveOrderWindowTest, AnOrderWhoseSupplierIsGoneShowsNoSupplierAndIsNotImported)
{
    // Deleted before the window opens, so the order refers to a code that the register no longer
    // has.
    exec("DELETE FROM supply WHERE cust_no = 'S0002'");
    Tmove_order *w = openFromMenu();
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000002"));
    // The order still carries the name "Cash Supply", but it is not used as a fallback. The term
    // and the lines come from the order and stay.
    for (QLineEdit *b : {w->custCodeBox, w->custNameBox, w->add1Box, w->telBox})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(modelColumn(w->orderLines, 0), QStringList{QStringLiteral("P3")});

    // The import itself may start without a supplier. It is the save that refuses, writes no
    // header and leaves the save button enabled for another try.
    w->Button11Click();
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{kMissingSupplier});
    EXPECT_EQ(rowCount("order0"), 0);
    EXPECT_TRUE(w->Button88->isEnabled());
}

// Follows one import from start to finish: the state during the entry, the stored header, the
// stored lines, the counter, the untouched order and the return to browsing.
TEST_F(MoveOrderWindowTest, AnImportOfKind3StoresTheOrderAsAPurchase)
{
    Tmove_order *w = openFromMenu();
    // Taken before the import and compared after it, since importing must leave the order's own
    // rows as they were.
    const QStringList orders = rowsOf("tmpord"), orderLines = rowsOf("tmpord1", "auto");
    w->firstOrder();
    w->Button11Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    // The number stays provisional until the save, which works out the real one.
    EXPECT_TRUE(w->numberBox->text().startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("15/01/2567"));
    EXPECT_FALSE(w->dateBox->isReadOnly());
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
    w->dateBox->setFocus();
    // The handler is called directly, as leaving the date box would. It recomputes the due date
    // from the new date and the term: 15/01 plus 30 days is 14/02.
    w->DBEdit1Exit();
    EXPECT_EQ(w->dueDateBox->text(), QStringLiteral("14/02/2567"));

    // No purchase is stored yet, so the save asks for the first number. The six digits follow the
    // prefix "PO013" and give PO013000001. The answer is queued first because the question comes
    // up inside Button88Click().
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{success(3, QStringLiteral("PO013000001"))});
    // The queued answer was used, so the question was really asked.
    EXPECT_EQ(prompts.pendingAnswers(), 0);

    const QVariantMap h = row("order0", "inv_no = 'PO013000001'");
    ASSERT_FALSE(h.isEmpty());
    // The header mixes three sources. Fields such as of_no, get_bill and fp are copied from the
    // order, the supplier's name, card and birth date come from the register, and the dates come
    // from the entry: inv_date and due_date differ from the order's 05/01 and 04/02.
    const QVariantMap expected{
        {"inv_no", "PO013000001"}, {"of_no", "O1"}, {"ret_no", "R1"}, {"ref_bill", "B1"}, {"p_bill", "6702S0001"},
        {"inv_type", "3"}, {"inv_date", "15/01/2567"}, {"inv_time", "09:05:03"}, {"warn_date", "01/02/2567"},
        {"ret_date", "02/02/2567"}, {"cust_no", "S0001"}, {"cust_name", "ร้านวัสดุ"}, {"cust_card", "3100500123456"},
        {"cust_birth", "12/03/2520"}, {"sale_no", "E1"}, {"sale_name", "สมศรี"}, {"ref_order", "REF-1"}, {"due_date", "14/02/2567"},
        {"get_bill", "G1"}, {"get_money", "M1"}, {"money_ok", "K1"}, {"cust_cre", "30 ว."}, {"fp", "F"}, {"fg_end", "0"},
        {"fg_bye", "Y"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(h.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // Kind 3 charges no separate tax: tax and tax_rate are 0 although the lines carry a rate of 7,
    // and 1000 less 50 gives 950. fg_ok is 0 for a term on credit; the test of an order without
    // lines shows 1 for cash.
    const QVariantMap numbers{{"tax_rate", 0.0}, {"total", 1000.0}, {"discount", 50.0}, {"tax", 0.0}, {"sum_total", 950.0},
                              {"fg_bill", 0}, {"fg_money", 1}, {"fg_ok", 0}, {"cust_disc", 50.0}, {"earn", 3.0}};
    for (auto it = numbers.begin(); it != numbers.end(); ++it)
        EXPECT_DOUBLE_EQ(h.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    // Columns the import does not fill stay null, which is different from an empty text or a zero.
    EXPECT_TRUE(h.value("accessory_no").isNull());
    EXPECT_TRUE(h.value("cash").isNull());

    // Each order line once, in its order, as stock received.
    ASSERT_EQ(rowCount("order1"), 2);
    const QVariantMap first = row("order1", "pro_no = 'P1'");
    const QVariantMap text = row("order1", "pro_no = ''");
    EXPECT_EQ(first.value("inv_no").toString(), QStringLiteral("PO013000001"));
    // auto grows with each stored line, so the smaller value for P1 shows that the order's
    // sequence was kept.
    EXPECT_LT(first.value("auto").toLongLong(), text.value("auto").toLongLong());
    // The order's lines hold stk_post 3 and 0; both become 2 in the purchase, whatever cut_stock
    // says.
    EXPECT_DOUBLE_EQ(first.value("stk_post").toDouble(), 2);
    EXPECT_DOUBLE_EQ(text.value("stk_post").toDouble(), 2);   // cut_stock "0" too
    EXPECT_EQ(first.value("warn_date").toString(), QStringLiteral("14/02/2567"));
    EXPECT_DOUBLE_EQ(first.value("pro_qty").toDouble(), 10);
    EXPECT_DOUBLE_EQ(first.value("price").toDouble(), 500);
    // The free-text line has no product number to look anything up by, so its texts must come over
    // from the order line as they stand.
    const QVariantMap copied{{"pro_name", "ค่าแรงติดตั้ง"}, {"attrib", "SN-9"}, {"attrib2", "ชั้น 2"}, {"pro_unit", "งาน"},
                             {"cut_stock", "0"}, {"p_bill", "X"}, {"v_status", "0"}};
    for (auto it = copied.begin(); it != copied.end(); ++it)
        EXPECT_EQ(text.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    for (const char *c : {"unit_price", "price", "total"})
        EXPECT_DOUBLE_EQ(text.value(c).toDouble(), 500) << c;
    EXPECT_DOUBLE_EQ(text.value("s_price").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(text.value("fg_bill").toDouble(), 1);
    // The line keeps its rate of 7 although the header's tax_rate is 0.
    EXPECT_DOUBLE_EQ(text.value("tax_rate").toDouble(), 7);
    EXPECT_DOUBLE_EQ(text.value("earn").toDouble(), 1);
    for (const char *c : {"cust_no", "per_no", "fg_send", "pro_type"})
        EXPECT_TRUE(text.value(c).isNull()) << c;

    // The counter for kind 3 is QUE_ORD_N and holds the full number, prefix included.
    EXPECT_EQ(value("SELECT QUE_ORD_N FROM que").toString(), QStringLiteral("PO013000001"));
    EXPECT_EQ(rowsOf("tmpord"), orders);
    EXPECT_EQ(rowsOf("tmpord1", "auto"), orderLines);
    // Back to browsing on the list's last order.
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    // The import began on TORD5000001, yet the window comes back on the last order of the list.
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000002"));
    EXPECT_TRUE(w->dateBox->isReadOnly());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton5->isEnabled());
}

// Covers kind 4 from the typed first number to the stored totals, with a date other than the one
// the import suggests.
TEST_F(MoveOrderWindowTest, AnImportOfKind4WithPricesIncludingVatAndAFirstNumber)
{
    // Both settings precede the opening. TYPE_VAT "1" means that line prices include VAT, "0" that
    // tax is added on top.
    setSettings({{"HAVE_VAT", "1"}, {"TYPE_VAT", "1"}});
    Tmove_order *w = openFromMenu();
    ASSERT_EQ(w->kind(), 4);
    w->Button11Click();
    w->dateBox->setText(QStringLiteral("20/01/2567"));
    w->DBEdit1Exit();
    // The digits follow "PV014" for this kind, giving PV014000120, so a first number need not be
    // 000001.
    prompts.answerInput(QStringLiteral("000120"));
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{success(4, QStringLiteral("PV014000120"))});
    const QVariantMap h = row("order0", "inv_no = 'PV014000120'");
    ASSERT_FALSE(h.isEmpty());
    EXPECT_EQ(h.value("inv_type").toString(), QStringLiteral("4"));
    EXPECT_EQ(h.value("inv_date").toString(), QStringLiteral("20/01/2567"));
    // 20/01 plus 30 days: 11 days to the end of January and 19 into February.
    EXPECT_EQ(h.value("due_date").toString(), QStringLiteral("19/02/2567"));
    // The order stores no p_bill here, so the value is built at the save: "67" and "02" from the
    // due date 19/02/2567, then the supplier code S0001. The invoice date would have given month
    // 01.
    EXPECT_EQ(h.value("p_bill").toString(), QStringLiteral("6702S0001"));
    EXPECT_EQ(h.value("sale_no").toString(), QStringLiteral("E2"));
    // The tax is taken out of the price: 107 x 7 / 107 = 7, leaving a total of 100 and a sum of
    // 107.
    EXPECT_DOUBLE_EQ(h.value("total").toDouble(), 100);
    EXPECT_DOUBLE_EQ(h.value("tax").toDouble(), 7);
    EXPECT_DOUBLE_EQ(h.value("sum_total").toDouble(), 107);
    // The order carries cust_disc 5, but kind 4 gives no discount.
    EXPECT_DOUBLE_EQ(h.value("discount").toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.value("tax_rate").toDouble(), 7);
    EXPECT_EQ(h.value("fg_ok").toInt(), 0);
    // Kind 4 counts in QUE_ORD_V, apart from the counter of kind 3.
    EXPECT_EQ(value("SELECT QUE_ORD_V FROM que").toString(), QStringLiteral("PV014000120"));
    EXPECT_EQ(rowCount("order1", "inv_no = 'PV014000120' AND stk_post = 2"), 1);
}

TEST_F(MoveOrderWindowTest, TheSameOrderTwiceGivesConsecutiveNumbersAndAnOrderWithoutLinesOnlyAHeader)
{
    // Added before the window opens, so it is in the list and, as the highest number, the one
    // shown first.
    order("TORD5000003", {{"cust_no", "S0001"}, {"cust_name", "ร้านวัสดุ"}, {"cust_cre", "สด"}, {"sale_no", "E1"},
                          {"sale_name", "สมศรี"}});
    Tmove_order *w = openFromMenu();
    ASSERT_EQ(w->numberBox->text(), QStringLiteral("TORD5000003"));
    EXPECT_EQ(w->orderLines->rowCount(), 0);
    w->Button11Click();
    // Asked for once. The two later imports find a stored purchase and count on from it, so no
    // further answer is queued.
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    ASSERT_EQ(rowCount("order0"), 1);
    // With no lines to copy, the header is still stored, with totals of 0.
    EXPECT_EQ(rowCount("order1"), 0);
    EXPECT_DOUBLE_EQ(value("SELECT total FROM order0").toDouble(), 0);
    EXPECT_DOUBLE_EQ(value("SELECT sum_total FROM order0").toDouble(), 0);
    EXPECT_EQ(value("SELECT fg_ok FROM order0").toInt(), 1);   // cash

    // The save left the window on TORD5000003, so the order wanted has to be picked again; the
    // same holds after each round of the loop.
    showOrder(w, "TORD5000002");
    for (int i = 0; i < 2; ++i) {
        w->Button11Click();
        w->Button88Click();
        showOrder(w, "TORD5000002");
    }
    // One purchase without lines and two from TORD5000002. Importing an order does not take it off
    // the list or mark it as used.
    EXPECT_EQ(rowCount("order0"), 3);
    EXPECT_EQ(rowCount("order1", "inv_no = 'PO013000002'"), 1);
    EXPECT_EQ(rowCount("order1", "inv_no = 'PO013000003'"), 1);
    EXPECT_EQ(value("SELECT QUE_ORD_N FROM que").toString(), QStringLiteral("PO013000003"));
    // One success message per save; prompts is not cleared in between, so they add up.
    EXPECT_EQ(infos().size(), 3);
}

// Fixes which check speaks first. The date comes before an empty term, the term before the staff,
// and each of these stops the save at once. Only then come the term's validity and the supplier.
TEST_F(MoveOrderWindowTest, TheSaveChecksInTheirOrder)
{
    // The second case has everything wrong and reports just the date. The fifth shows that an
    // unknown term does not stop the supplier check, so both messages appear. An unknown staff
    // name gets the same message as an empty one.
    const struct {
        const char *date, *term, *staff, *supplier;
        QStringList messages;
    } cases[] = {
        {"31/02/2567", "30 ว.", "สมศรี", "S0001", {"ข้อมูล วันที่ ไม่ถูกต้อง ..."}},
        {"", "", "", "S9999", {"ข้อมูล วันที่ ไม่ถูกต้อง ..."}},
        {"15/01/2567", "", "", "S9999", {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."}},
        {"15/01/2567", "30 ว.", "", "S9999", {"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}},
        {"15/01/2567", "10 ว.", "สมศรี", "S9999", {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "}},
        {"15/01/2567", "10 ว.", "สมศรี", "S0001", {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"}},
        {"15/01/2567", "30 ว.", "ไม่มีคนนี้", "S0001", {"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}},
    };
    Tmove_order *w = openFromMenu();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date + std::string(" ") + c.term + " " + c.staff);
        w->firstOrder();
        w->Button11Click();
        // Before the term and staff are typed, because a lookup that succeeds puts the supplier's
        // own term in the box.
        enterSupplier(w, QString::fromUtf8(c.supplier));
        // Drops the message that the lookup of S9999 has just caused, so the list below holds what
        // the save says.
        prompts.clear();
        w->dateBox->setText(QString::fromUtf8(c.date));
        w->ComboBox1->setEditText(QString::fromUtf8(c.term));
        w->salesBox->setEditText(QString::fromUtf8(c.staff));
        w->Button88Click();
        EXPECT_EQ(infos(), c.messages);
        EXPECT_EQ(rowCount("order0"), 0);
        EXPECT_EQ(w->DocMode, QStringLiteral("add"));
        EXPECT_TRUE(w->Button88->isEnabled());
        // The refused entry stays in the box for correction, even an impossible date.
        EXPECT_EQ(w->dateBox->text(), QString::fromUtf8(c.date));
        // Leaves the import so that the next case starts from browsing.
        w->SpeedButton6Click();
    }

    // A discount that is not a number: the number check's message, nothing written.
    w->firstOrder();
    w->Button11Click();
    prompts.clear();
    // The letter o after the digit makes the text no number.
    w->DBEdit6->setText(QStringLiteral("5o"));
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    EXPECT_EQ(rowCount("order0"), 0);
}

// The typed first number passes two checks, digits and length, and each failure has its own
// message. After a refusal the import goes on, so one Button11Click() serves all the cases.
TEST_F(MoveOrderWindowTest, AFirstNumberMustBeSixDigits)
{
    Tmove_order *w = openFromMenu();
    // "00001" is numeric but has five characters, "00a001" has six but not all digits, and "abc"
    // fails both checks, the digits being reported first.
    const struct {
        const char *typed;
        QStringList messages;
    } cases[] = {
        {"00001", {"ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."}},
        {"00a001", {"ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."}},
        {"abc", {"ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."}},
    };
    w->Button11Click();
    for (const auto &c : cases) {
        prompts.clear();
        prompts.answerInput(QString::fromUtf8(c.typed));
        w->Button88Click();
        EXPECT_EQ(infos(), c.messages) << c.typed;
        EXPECT_EQ(rowCount("order0"), 0);
        EXPECT_TRUE(w->Button88->isEnabled());
    }
    // A closed box answers the default.
    prompts.clear();
    // The default must itself pass the checks: it yields 000001 and so PO013000001.
    prompts.cancelInput();
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{success(3, QStringLiteral("PO013000001"))});
}

// The next number comes from the purchases stored for the same prefix, not from que, which is
// brought up to date by the save.
TEST_F(MoveOrderWindowTest, TheNextNumberFollowsTheHighestStoredPurchase)
{
    // Stored out of order and beside a number of the other kind. The result 000011 follows the
    // highest, 000010, and not the last one stored (000009), the other kind (000050) or the
    // counter (000002).
    storeHeader("order0", "PO013000010");
    storeHeader("order0", "PO013000009");
    storeHeader("order0", "PV014000050");
    exec("UPDATE que SET QUE_ORD_N = 'PO013000002'");   // the counter has fallen behind
    Tmove_order *w = openFromMenu();
    w->Button11Click();
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{success(3, QStringLiteral("PO013000011"))});
    EXPECT_EQ(value("SELECT QUE_ORD_N FROM que").toString(), QStringLiteral("PO013000011"));

    // A stored number whose counter is not a number gives none.
    storeHeader("order0", "PO0130000x1");
    prompts.clear();
    w->Button11Click();
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง")});
    // The three stored at the start, PO013000011 and the malformed one; the refused save added
    // none.
    EXPECT_EQ(rowCount("order0"), 5);
    EXPECT_TRUE(w->Button88->isEnabled());
}

TEST_F(MoveOrderWindowTest, ASupplierLookedUpTakesItsTermAndTheKindsDiscount)
{
    Tmove_order *w = openFromMenu();
    // Outside an import Enter does nothing.
    enterSupplier(w, QString());
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);

    w->Button11Click();
    w->refBox->setText(QStringLiteral("ของเดิม"));
    // Besides the address, the lookup sets the term, the due date worked out from it (15/01 plus
    // 30 days) and the discount of 5, and it empties the reference typed just before.
    enterSupplier(w, QStringLiteral("S0001"));
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("ร้านวัสดุ"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("30 ว."));
    EXPECT_EQ(w->dueDateBox->text(), QStringLiteral("14/02/2567"));
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->refBox->text().isEmpty());
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_DOUBLE_EQ(value("SELECT cust_disc FROM order0").toDouble(), 5);
    EXPECT_DOUBLE_EQ(value("SELECT discount FROM order0").toDouble(), 5);
    // The order on screen is TORD5000002 with a total of 200, less the new supplier's discount of
    // 5.
    EXPECT_DOUBLE_EQ(value("SELECT sum_total FROM order0").toDouble(), 195);
    EXPECT_EQ(value("SELECT ref_order FROM order0").toString(), QString());

    // An unknown code empties the supplier.
    w->Button11Click();
    prompts.clear();
    enterSupplier(w, QStringLiteral("S9999"));
    EXPECT_EQ(infos(), QStringList{kNoSupplier});
    // The supplier held before is dropped as well and not kept beside an unknown code, so the save
    // then refuses.
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    EXPECT_TRUE(w->supplier().code.isEmpty());
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{kMissingSupplier});

    // "+" does nothing.
    enterSupplier(w, QStringLiteral("+"));
    // The sign stays in the box and is not looked up: no message, no search page.
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("+"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

// Both the order and the supplier carry a discount of 5, so the zeros below can come from neither.
TEST_F(MoveOrderWindowTest, Kind4IgnoresTheSuppliersDiscount)
{
    setSettings({{"HAVE_VAT", "1"}, {"TYPE_VAT", "0"}});
    Tmove_order *w = openFromMenu();
    w->Button11Click();
    enterSupplier(w, QStringLiteral("S0001"));
    // The box is hidden for kind 4 but still holds a value.
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("0"));
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_DOUBLE_EQ(value("SELECT cust_disc FROM order0").toDouble(), 0);
    EXPECT_DOUBLE_EQ(value("SELECT discount FROM order0").toDouble(), 0);
    // Prices exclude VAT: 107 and its tax.
    EXPECT_DOUBLE_EQ(value("SELECT total FROM order0").toDouble(), 107);
    // 107 x 7 / 100 is 7.49, which a double cannot hold exactly, hence the tolerance.
    EXPECT_NEAR(value("SELECT tax FROM order0").toDouble(), 7.49, 1e-9);
}

// An empty code opens the page, Edit26KeyPress() looks for the typed start of a name or code and
// fills the box with the full value, Button7Click() takes what the box says, and Button3Click()
// leaves without a choice.
TEST_F(MoveOrderWindowTest, TheSupplierSearchPageFindsByNameAndByCode)
{
    Tmove_order *w = openFromMenu();
    w->Button11Click();
    enterSupplier(w, QString());
    EXPECT_EQ(w->PageControl1->currentWidget(), w->fine_cust_mobile);
    EXPECT_FALSE(w->ToolBar1->isVisible());
    // Choice 1 searches by name and is the one the page opens with; choice 0 searches by code.
    EXPECT_EQ(w->custChoice->checkedId(), 1);
    EXPECT_EQ(modelColumn(w->custList, 1), (QStringList{"Cash Supply", "Long Code Co", "ร้านวัสดุ"}));

    w->Edit26->setText(QStringLiteral("Lo"));
    w->Edit26KeyPress();
    // Two letters are enough to find the name, and the box then holds it whole, as Button7Click()
    // needs it.
    EXPECT_EQ(w->Edit26->text(), QStringLiteral("Long Code Co"));
    w->Button7Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("S1234567"));
    // Replaces the discount shown before, as this supplier has none.
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("0"));

    enterSupplier(w, QString());
    w->custChoice->button(0)->click();
    // Lower case on purpose: the code is found all the same, and the box takes the register's
    // spelling.
    w->Edit26->setText(QStringLiteral("s0001"));
    w->Edit26KeyPress();
    EXPECT_EQ(w->Edit26->text(), QStringLiteral("S0001"));
    w->Button7Click();
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("ร้านวัสดุ"));
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("5"));

    // Nothing found: the row the list stands on.
    enterSupplier(w, QString());
    w->custChoice->button(1)->click();
    // Puts the list on a known row, as the search falls back to the current row when nothing
    // starts with the typed text.
    w->DBGrid1->setCurrentIndex(w->custList->index(0, 1));
    w->Edit26->setText(QStringLiteral("zz"));
    w->Edit26KeyPress();
    EXPECT_EQ(w->Edit26->text(), QStringLiteral("Cash Supply"));
    w->Button3Click();

    // Cancel keeps the supplier.
    enterSupplier(w, QString());
    w->Button3Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    // The list stood on another supplier when the page was left, yet S0001 is still the one held.
    EXPECT_EQ(w->supplier().code, QStringLiteral("S0001"));

    // A name no supplier has.
    enterSupplier(w, QString());
    w->custChoice->button(1)->click();
    // Taken without pressing Enter first, so the box keeps the typed name instead of falling back
    // to a row of the list. The failed choice empties the supplier, just as an unknown code does.
    w->Edit26->setText(QStringLiteral("ไม่มี"));
    prompts.clear();
    w->Button7Click();
    EXPECT_EQ(infos(), QStringList{kNoSupplier});
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
}

// staffNo() follows the staff box when the term is chosen but not when the staff is. The save
// therefore must not rely on it and finds the number again from the name in the box.
TEST_F(MoveOrderWindowTest, TheStaffSavedIsTheOneTheBoxNames)
{
    Tmove_order *w = openFromMenu();
    w->firstOrder();
    w->Button11Click();
    // The term is chosen with สมศรี, then the staff changes to Bob.
    w->salesBox->setEditText(QStringLiteral("สมศรี"));
    w->ComboBox1Click();
    EXPECT_EQ(w->staffNo(), QStringLiteral("E1"));
    w->salesBox->setEditText(QStringLiteral("Bob"));
    w->ComboBox3Click();
    // Still the earlier number, although the box already says Bob.
    EXPECT_EQ(w->staffNo(), QStringLiteral("E1"));
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    // The number and name stored belong together: E2 is Bob.
    EXPECT_EQ(value("SELECT sale_no FROM order0").toString(), QStringLiteral("E2"));
    EXPECT_EQ(value("SELECT sale_name FROM order0").toString(), QStringLiteral("Bob"));
}

// A save that cannot get the write lock must leave no header, line or counter behind and must keep
// the entry, so that pressing the button again is enough.
TEST_F(MoveOrderWindowTest, AFailedWriteStoresNothingAndKeepsTheImport)
{
    // With one purchase stored, the save counts on from it and does not ask for a first number.
    storeHeader("order0", "PO013000001");
    // Lets the blocked write give up after 50 ms, so the test does not wait long for the lock.
    Db::setBusyTimeout(50);
    Tmove_order *w = openFromMenu();
    w->firstOrder();
    w->Button11Click();
    w->dateBox->setText(QStringLiteral("16/01/2567"));
    w->refBox->setText(QStringLiteral("ตามใบสั่ง"));

    // A second workstation saves the next number first and still holds it.
    auto other = openSecondConnection();
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the open transaction holds it until
    // the COMMIT below.
    other->exec("BEGIN IMMEDIATE");
    other->exec("INSERT INTO order0 (inv_no, inv_type) VALUES ('PO013000002', '3')");
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{kLocked});
    other->exec("COMMIT");
    // The one stored at the start and the other connection's; none from the window.
    EXPECT_EQ(rowCount("order0"), 2);
    EXPECT_EQ(rowCount("order1"), 0);
    EXPECT_EQ(value("SELECT QUE_ORD_N FROM que").toString(), QString());
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("16/01/2567"));
    EXPECT_EQ(w->refBox->text(), QStringLiteral("ตามใบสั่ง"));

    // Tried again: the number after the one saved meanwhile.
    prompts.clear();
    // The number is worked out anew for each save. PO013000002 is now committed by the other
    // connection, so this one becomes PO013000003.
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{success(3, QStringLiteral("PO013000003"))});
    EXPECT_EQ(value("SELECT inv_date FROM order0 WHERE inv_no = 'PO013000003'").toString(), QStringLiteral("16/01/2567"));
    EXPECT_EQ(rowCount("order1", "inv_no = 'PO013000003'"), 2);
}

// The user level is checked twice: by the command before the window opens, and again at the save,
// since another user may have logged in meanwhile.
TEST_F(MoveOrderWindowTest, OnlyTheLevelsThatBuyIntoStockOpenOrSave)
{
    for (int level : {5, 0}) {
        App.UserLevel = level;
        EXPECT_EQ(openFromMenu(), nullptr) << level;
        EXPECT_FALSE(App.MoveOrderIsOpen);
    }
    App.UserLevel = 4;
    Tmove_order *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->Button11Click();
    // A login of another level meanwhile writes nothing.
    App.UserLevel = 5;
    // Refused before anything is written. The import stays open, so the save goes through once the
    // level is 4 again.
    w->Button88Click();
    EXPECT_EQ(infos(), QStringList{kRefused});
    EXPECT_EQ(rowCount("order0"), 0);
    App.UserLevel = 4;
    prompts.clear();
    prompts.answerInput(QStringLiteral("000001"));
    w->Button88Click();
    EXPECT_EQ(rowCount("order0"), 1);
}

// The search page lists the orders of the window's kind and finds them by number, date or supplier
// name. Enter completes the typed text and Button6Click() shows the order found.
TEST_F(MoveOrderWindowTest, TheOrderSearchFindsByEachField)
{
    // The early date and the name "Alpha" set this order apart from the other two, which are both
    // dated 05/01/2567.
    order("TORD5000003", {{"cust_no", "S0001"}, {"cust_name", "Alpha"}, {"inv_date", "01/01/2567"}});
    storeHeader("order0", "PO013000001");   // purchases are never listed
    Tmove_order *w = openFromMenu();
    w->SpeedButton5Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Inv_Seek);
    EXPECT_FALSE(w->ToolBar1->isVisible());
    EXPECT_EQ(modelColumn(w->search->model, 0), (QStringList{"TORD5000001", "TORD5000002", "TORD5000003"}));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("ค้นหาเลขใบสำคัญ"));
    EXPECT_EQ(w->search->model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("เลขใบสำคัญ"));
    EXPECT_TRUE(w->search->DBGrid4->isColumnHidden(3));

    // The second and third cases type just the start of the value, and the box is filled with the
    // whole of it.
    const struct {
        int field;
        const char *typed, *found, *label;
    } cases[] = {
        {0, "TORD5000002", "TORD5000002", "ค้นหาเลขใบสำคัญ"},
        {1, "01/01", "01/01/2567", "ค้นหาวันที่ใบสำคัญ"},
        {2, "Cash", "Cash Supply", "ค้นหาชื่อลูกค้า"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Opened again in each round, as Button6Click() goes back to the main page.
        w->SpeedButton5Click();
        w->search->fieldChoice->button(c.field)->click();
        EXPECT_EQ(w->Label13->text(), QString::fromUtf8(c.label));
        w->search->Edit15->setText(QString::fromUtf8(c.typed));
        w->Edit15KeyPress();
        EXPECT_EQ(w->search->Edit15->text(), QString::fromUtf8(c.found));
        w->Button6Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    }
    // The last case searched for the name "Cash Supply", which belongs to this order.
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000002"));
    w->SpeedButton5Click();
    w->search->fieldChoice->button(1)->click();
    w->search->Edit15->setText(QStringLiteral("01/01"));
    w->Edit15KeyPress();
    w->Button6Click();
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000003"));
    // The search goes by the name stored in the order, "Alpha", but the window then shows the
    // register's.
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("ร้านวัสดุ"));

    // No search during an import.
    w->Button11Click();
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
}

// A second press during an import renews the number and the date but leaves the supplier, term,
// reference and order lines as they are.
TEST_F(MoveOrderWindowTest, TheImportButtonAgainStartsAfreshKeepingTheEntry)
{
    Tmove_order *w = openFromMenu();
    w->firstOrder();
    w->Button11Click();
    enterSupplier(w, QStringLiteral("S0002"));
    w->dateBox->setText(QStringLiteral("01/01/2567"));
    // Typed after the lookup, which empties the reference.
    w->refBox->setText(QStringLiteral("ใหม่"));
    w->Button11Click();
    EXPECT_TRUE(w->numberBox->text().startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("15/01/2567"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("S0002"));
    EXPECT_EQ(w->refBox->text(), QStringLiteral("ใหม่"));
    // The term of S0002; the order's own is "30 ว.", so the restart did not read the header from
    // the order again.
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(modelColumn(w->orderLines, 1), (QStringList{"กระดาษ", "ค่าแรงติดตั้ง"}));
}

// Cancelling goes to the end of the list and not back to the order the import began on. The last
// check shows the order's stored date in place of the import's.
TEST_F(MoveOrderWindowTest, CancelReturnsToTheLastOrder)
{
    Tmove_order *w = openFromMenu();
    w->firstOrder();
    w->Button11Click();
    w->SpeedButton6Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("TORD5000002"));
    EXPECT_TRUE(w->dateBox->isReadOnly());
    EXPECT_TRUE(w->SpeedButton5->isEnabled());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("05/01/2567"));
}

TEST_F(MoveOrderWindowTest, EnterWalksTheHeaderAndTheLineList)
{
    Tmove_order *w = openFromMenu();
    w->activateWindow();
    // Keyboard focus belongs to the active window; without this focusWidget() could be null and
    // the comparisons would fail.
    QApplication::setActiveWindow(w->window());
    w->firstOrder();
    // The walk ends on the save button, which is disabled while browsing and could not take the
    // focus then.
    w->Button11Click();
    // The pairs are checked one by one and not as a single walk, so a wrong step does not upset
    // those after it. The discount box is part of them because the window is of kind 3.
    const struct { QWidget *from, *to; } steps[] = {
        {w->numberBox, w->dateBox}, {w->dateBox, w->ComboBox1}, {w->dueDateBox, w->salesBox},
        {w->refBox, w->DBEdit6}, {w->DBEdit6, w->Button88}, {w->custNameBox, w->add1Box}, {w->telBox, w->faxBox},
    };
    for (const auto &s : steps) {
        s.from->setFocus();
        QTest::keyClick(s.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s.to) << s.from->objectName().toStdString();
    }
    w->salesBox->setFocus();
    // An editable combo box receives its keys in its line edit, while Qt reports the combo box
    // itself as the focus widget.
    QTest::keyClick(w->salesBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->refBox);
    w->ComboBox1->setFocus();
    QTest::keyClick(w->ComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->dueDateBox);

    // Enter goes from column 4 to 5 and from there back to 0 in the same row. Column 6 is visible
    // but not visited, and the selection does not move on to another line.
    w->DBGrid2->setCurrentIndex(w->orderLines->index(1, 4));
    w->DBGrid2KeyPress();
    EXPECT_EQ(w->DBGrid2->currentIndex().column(), 5);
    w->DBGrid2KeyPress();
    EXPECT_EQ(w->DBGrid2->currentIndex().column(), 0);
    EXPECT_EQ(w->DBGrid2->currentIndex().row(), 1);
}

} // namespace
