// The barcode label window driven as the user does: choosing a product, the
// completion of EAN-13 codes, the length rules of the print buttons and the
// label values they hand to the sheets.
#include "label_window_fixture.h"
#include "pos/tbarcode_sheets.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace {

// Refusal of the EAN-13 buttons, whatever the reason: wrong length, wrong last digit or letters
// give the same text.
const QString kEan13Only = QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
// Refusal of the Code 128 buttons, for odd lengths, for more than twelve characters and for an
// empty code.
const QString kEvenLengthsOnly =
    QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
const QString kNotANumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");

using PrintBarcodeTest = LabelWindowTest;

// Both lists run in the order A4, A9, A10, which is not the order of the button numbers. The
// pointers belong to the window and are good as long as it is open.
QList<QPushButton *> ean13Buttons(Tprint_barcode *w) { return {w->Button1, w->Button2, w->Button3}; }
QList<QPushButton *> code128Buttons(Tprint_barcode *w) { return {w->Button6, w->Button7, w->Button4}; }

// Checks the state a fresh window starts in, on which the other tests build: search by name, no
// automatic digit, margins 2 and 6, and no prompt on the way.
TEST_F(PrintBarcodeTest, OpensFromTheToolsMenuAsANewWindowEachTime)
{
    addProduct("B200", "กล้วย");
    addProduct("A100", "ส้ม");
    Tprint_barcode *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    trigger("mmprint_barcode");
    EXPECT_EQ(WindowHost::openWindows().count(), 2);

    EXPECT_EQ(w->windowTitle(), " สร้างรหัสบาร์โค๊ดเอง");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    const QStringList pages{"ข้อมูลสินค้า    ", "พิมพ์ขนาด A4 ", "พิมพ์ขนาด A9 ", "พิมพ์ขนาด A10"};
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(w->PageControl1->tabText(i), pages[i]);
    // focusWidget() names the child that has the window's focus even when the window is not the
    // active one, so no activation is needed here.
    EXPECT_EQ(w->focusWidget(), w->Edit5);

    // The list by name, its first product in the boxes; the previews wait
    // for a product to be chosen.
    EXPECT_EQ(w->RadioGroup6->index(), 1);
    // B200 leads although A100 is the smaller code and was added later, because the list is in
    // name order.
    EXPECT_EQ(gridCode(w, 0), "B200");
    EXPECT_EQ(w->Edit1->text(), "B200");
    EXPECT_EQ(w->Edit4->text(), "กล้วย");
    EXPECT_TRUE(w->Edit1->isReadOnly());
    EXPECT_TRUE(w->Edit4->isReadOnly());
    EXPECT_TRUE(w->Ean1->value().isEmpty());
    EXPECT_TRUE(w->Ean2->value().isEmpty());
    EXPECT_EQ(w->Ean1->symbology(), barcode::Symbology::Ean13);
    EXPECT_EQ(w->Ean2->symbology(), barcode::Symbology::Code128);

    EXPECT_EQ(w->RadioGroup2->index(), 0);
    EXPECT_EQ(w->RadioGroup1->index(), 0);
    EXPECT_EQ(w->RadioGroup3->index(), 0);
    EXPECT_EQ(w->RadioGroup4->index(), 1);
    EXPECT_EQ(w->RadioGroup4->item(1)->text(), "ตรงกลาง");
    EXPECT_EQ(w->Edit2->text(), "2");
    EXPECT_EQ(w->Edit3->text(), "6");
    EXPECT_EQ(w->Edit2->maxLength(), 3);
    EXPECT_EQ(w->Edit3->maxLength(), 3);

    // Every position box of the three pages ticked.
    int ticked = 0;
    for (LabelPositionPage *page : {w->TabSheet2, w->TabSheet3, w->TabSheet4})
        for (int k = 1; k <= page->count(); ++k)
            ticked += page->box(k)->isChecked();
    // 24 boxes on the A10 page and 60 on the A4 and A9 pages together.
    EXPECT_EQ(ticked, 84);
    EXPECT_EQ(w->TabSheet4->count(), 24);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The EAN-13 preview is handed the code as it stands, even with eight digits; the length is judged
// by the print buttons, not on choosing.
TEST_F(PrintBarcodeTest, ChoosingAProductShowsItInBothPreviews)
{
    addProduct("A100", "ส้ม");
    addProduct("12345678", "น้ำ");
    Tprint_barcode *w = openFromMenu();
    chooseProduct(w, "1234");
    EXPECT_EQ(w->Edit1->text(), "12345678");
    EXPECT_EQ(w->Edit4->text(), "น้ำ");
    EXPECT_EQ(w->Ean1->value(), "12345678");
    EXPECT_EQ(w->Ean2->value(), "12345678");
}

// One case of the completion: the code as registered, the index chosen in RadioGroup2, and what
// Edit1 must then show.
struct Completion {
    const char *code;
    int automatic;          // RadioGroup2: 0 "ไม่กำหนด", 1 "กำหนด"
    const char *shown;
};

// The 13th digit brings the weighted sum up to a multiple of ten, with weights 1 and 3 in turn.
// For 400638133393 the odd places add to 20 and the even ones to 23, so 20 + 69 = 89 and the digit
// is 1. A wrong 13th digit is replaced, while codes that are too short or hold letters pass
// unchanged.
TEST_F(PrintBarcodeTest, TheAutomaticThirteenthDigitCompletesEan13Codes)
{
    const Completion cases[] = {
        {"400638133393", 1, "4006381333931"},
        {"885123456789", 1, "8851234567898"},
        {"4006381333930", 1, "4006381333931"},
        {"40063813339305", 1, "40063813339315"},   // beyond the 13th stays
        {"ABC123456789", 1, "ABC123456789"},
        {"12345", 1, "12345"},
        {"400638133393", 0, "400638133393"},
        {"4006381333930", 0, "4006381333930"},
    };
    // Six products serve eight cases, since two codes are tried with the choice both on and off.
    for (const char *code : {"400638133393", "885123456789", "4006381333930", "40063813339305", "ABC123456789", "12345"})
        addProduct(code, QStringLiteral("สินค้า %1").arg(code));
    Tprint_barcode *w = openFromMenu();
    for (const Completion &c : cases) {
        SCOPED_TRACE(c.code);
        // The choice has to be set before the product, because the completion under test happens
        // as the product is chosen.
        choose(w->RadioGroup2, c.automatic);
        chooseProduct(w, c.code);
        // The search finds the first code beginning with the text; each
        // case's code is the first of its kind in code order.
        EXPECT_EQ(w->Edit4->text(), QStringLiteral("สินค้า %1").arg(c.code));
        EXPECT_EQ(w->Edit1->text(), c.shown);
        // The preview gets the registered code, not the completed text of Edit1, so the two differ
        // whenever a digit was added or replaced.
        EXPECT_EQ(w->Ean1->value(), c.code);
    }
}

// The product is chosen while the automatic digit is off, so the code box still holds twelve
// digits. Turning the choice on and then leaving the box is what has to complete it.
TEST_F(PrintBarcodeTest, LeavingTheCodeBoxCompletesItIntoTheEan13Preview)
{
    addProduct("400638133393", "สิบสอง");
    Tprint_barcode *w = openFromMenu();
    // hasFocus() is true just for a widget in the active window, and the box must really have the
    // focus in order to lose it.
    QApplication::setActiveWindow(w->window());
    chooseProduct(w, "4006");
    EXPECT_EQ(w->Edit1->text(), "400638133393");
    choose(w->RadioGroup2, 1);
    w->Edit1->setFocus();
    ASSERT_TRUE(w->Edit1->hasFocus());
    w->Edit5->setFocus();
    EXPECT_EQ(w->Edit1->text(), "4006381333931");
    // value() keeps the twelve digits handed over and completedValue() adds the check digit. The
    // Code 128 preview also stays at twelve.
    EXPECT_EQ(w->Ean1->value(), "400638133393");
    EXPECT_EQ(w->Ean1->completedValue(), "4006381333931");
    EXPECT_EQ(w->Ean2->value(), "400638133393");
}

TEST_F(PrintBarcodeTest, EnterInTheCodeBoxGoesToTheSearchBox)
{
    addProduct("A100", "ส้ม");
    Tprint_barcode *w = openFromMenu();
    // Starts from another page, so that the return to the first one is a visible effect of the
    // Enter key.
    w->PageControl1->setCurrentWidget(w->TabSheet3);
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->focusWidget(), w->Edit5);
}

// Each refused code breaks one rule: twelve digits are too few, 4006381333930 should end in 1, and
// ABCDEFGHIJKLM has the length but no digits. In 8850000000010 the odd places add to 13 and the
// even ones to 9, so 13 + 27 = 40 and the last digit 0 is right.
TEST_F(PrintBarcodeTest, Ean13ButtonsTakeOnlyACompleteEan13Code)
{
    addProduct("400638133393", "สิบสอง");
    addProduct("4006381333930", "ผิดหลักสุดท้าย");
    addProduct("ABCDEFGHIJKLM", "ตัวอักษร");
    addProduct("8850000000010", "ถูก");
    Tprint_barcode *w = openFromMenu();
    // With the automatic digit on, the first two codes would be completed or corrected and then
    // accepted.
    ASSERT_EQ(w->RadioGroup2->index(), 0);   // "ไม่กำหนด"
    for (const char *code : {"400638133393", "4006381333930", "ABCDEFGHIJKLM"}) {
        chooseProduct(w, code);
        ASSERT_EQ(w->Edit1->text(), code);
        for (QPushButton *b : ean13Buttons(w)) {
            SCOPED_TRACE(b->text().toStdString() + " " + code);
            prompts.clear();
            b->click();
            EXPECT_EQ(prompts.texts(), QStringList{kEan13Only});
        }
    }
    EXPECT_EQ(sink.jobCount(), 0);

    chooseProduct(w, "885");
    prompts.clear();
    for (QPushButton *b : ean13Buttons(w))
        b->click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    ASSERT_EQ(sink.jobCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sink.mode(i), report::PrintMode::PreviewModal);

    // Twelve digits completed by "กำหนด" print.
    choose(w->RadioGroup2, 1);
    // The same twelve digits refused above now pass, because the buttons judge the completed text
    // in Edit1, and that text is also what reaches App.LabelCode.
    chooseProduct(w, "400638133393");
    ASSERT_EQ(w->Edit1->text(), "4006381333931");
    w->Button1->click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    ASSERT_EQ(sink.jobCount(), 4);
    EXPECT_EQ(App.LabelCode, "4006381333931");
}

// The lengths sit on both sides of each limit: 2 to 12 pass when even, 11 and 13 fail as odd, and
// 14 fails although it is even.
TEST_F(PrintBarcodeTest, Code128ButtonsTakeEvenLengthsUpToTwelve)
{
    const QString digits = QStringLiteral("12345678901234");
    const int lengths[] = {1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14};
    for (int n : lengths)
        addProduct(digits.left(n), QStringLiteral("ยาว %1").arg(n));
    Tprint_barcode *w = openFromMenu();
    for (int n : lengths) {
        // Searching for the name ending in 1 also matches those ending in 10 to 14; the shorter
        // name sorts first, so the intended product is found.
        search(w, QStringLiteral("ยาว %1").arg(n));
        ASSERT_EQ(w->Edit1->text(), digits.left(n));
        const bool accepted = n % 2 == 0 && n <= 12;
        for (QPushButton *b : code128Buttons(w)) {
            SCOPED_TRACE(b->text().toStdString() + " length " + std::to_string(n));
            prompts.clear();
            // The sink collects jobs over the whole test, so each click is measured against the
            // count just before it.
            const int jobs = sink.jobCount();
            b->click();
            if (accepted) {
                EXPECT_TRUE(prompts.shown.isEmpty());
                ASSERT_EQ(sink.jobCount(), jobs + 1);
                EXPECT_EQ(App.LabelCode, digits.left(n));
            } else {
                EXPECT_EQ(prompts.texts(), QStringList{kEvenLengthsOnly});
                EXPECT_EQ(sink.jobCount(), jobs);
            }
        }
    }
}

// The choices, margins and some position boxes are moved away from their opening values, so a
// button that ignored them and passed on defaults would be noticed.
TEST_F(PrintBarcodeTest, EachButtonHandsItsChoicesToItsSheet)
{
    addProduct("8850000000010", "น้ำดื่ม");
    addProduct("885000", "น้ำดื่มแพ็ค");
    Tprint_barcode *w = openFromMenu();
    choose(w->RadioGroup1, 1);
    choose(w->RadioGroup3, 1);
    choose(w->RadioGroup4, 2);
    w->Edit2->setText("4.5");
    w->Edit3->setText("12");
    // The three pages get different gaps, 26 and 28 on A4, 1 on A9 and 24 on A10, so a button that
    // read the wrong page's boxes would give a wrong pattern.
    w->TabSheet2->box(26)->setChecked(false);
    w->TabSheet2->box(28)->setChecked(false);
    w->TabSheet3->box(1)->setChecked(false);
    w->TabSheet4->box(24)->setChecked(false);

    // One button press: the code it accepts, the name that goes with it, the job name of the sheet
    // it must open and the page whose boxes it must read.
    struct Press {
        QPushButton *button;
        const char *code;
        const char *name;
        const char *sheet;
        LabelPositionPage *page;
    };
    // The A10 prints come after A4 ones, whose positions 26 and 28 are off.
    const Press presses[] = {
        {w->Button1, "8850000000010", "น้ำดื่ม", "ป้ายบาร์โค๊ด A4 EAN13", w->TabSheet2},
        {w->Button3, "8850000000010", "น้ำดื่ม", "ป้ายบาร์โค๊ด A10 EAN13", w->TabSheet4},
        {w->Button2, "8850000000010", "น้ำดื่ม", "ป้ายบาร์โค๊ด A9 EAN13", w->TabSheet3},
        {w->Button6, "885000", "น้ำดื่มแพ็ค", "ป้ายบาร์โค๊ด A4 Code128", w->TabSheet2},
        {w->Button4, "885000", "น้ำดื่มแพ็ค", "ป้ายบาร์โค๊ด A10 Code128", w->TabSheet4},
        {w->Button7, "885000", "น้ำดื่มแพ็ค", "ป้ายบาร์โค๊ด A9 Code128", w->TabSheet3},
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.sheet);
        chooseProduct(w, p.code);
        ASSERT_EQ(w->Edit1->text(), p.code);
        // A copy, not a reference, since the click overwrites the shared array. Positions beyond
        // the page's count are later compared with this copy.
        const std::array<bool, 30> before = App.LabelPosOn;
        const int jobs = sink.jobCount();
        p.button->click();
        ASSERT_TRUE(prompts.shown.isEmpty());
        ASSERT_EQ(sink.jobCount(), jobs + 1);
        EXPECT_EQ(sink.lastModel().jobName, QString::fromUtf8(p.sheet));
        EXPECT_EQ(App.LabelCode, p.code);
        EXPECT_EQ(App.LabelText, p.name);
        EXPECT_EQ(App.LabelTopMargin, 4.5);
        EXPECT_EQ(App.LabelLeftMargin, 12.0);
        EXPECT_EQ(App.LabelPrintLines, 1);
        EXPECT_EQ(App.LabelPrintName, 1);
        EXPECT_EQ(App.LabelAlign, 2);
        for (int k = 1; k <= 30; ++k) {
            // Boxes count from 1 and the array from 0. For the A10 page, k = 26 lies beyond its 24
            // boxes, so the value left by the A4 press before it, false, is expected to remain.
            const bool expected = k <= p.page->count() ? p.page->box(k)->isChecked() : before[size_t(k - 1)];
            EXPECT_EQ(App.LabelPosOn[size_t(k - 1)], expected) << k;
        }
    }
}

// Sheets share one array of 30 positions, while the A10 page has 24 boxes. Its buttons must write
// the first 24 entries and not touch the rest.
TEST_F(PrintBarcodeTest, TheA10ButtonsLeavePositions25To30AsTheyWere)
{
    addProduct("4006381333931", "สินค้า");
    addProduct("400638", "สินค้าสั้น");
    Tprint_barcode *w = openFromMenu();
    std::array<bool, 30> pattern{};
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = i % 2 == 0;
    // Each button gets a code its own rule accepts: 13 digits with a right check digit for
    // Button3, an even six for Button4. Otherwise it would refuse and write nothing.
    for (QPushButton *b : {w->Button3, w->Button4}) {
        SCOPED_TRACE(b->text().toStdString());
        chooseProduct(w, b == w->Button3 ? "4006381333931" : "400638");
        // Set again for each button, because the first click turns entries 0 to 23 to true. Even
        // indexes are on, so entries 24 to 29 alternate and neither a fill with true nor one with
        // false could go unnoticed.
        App.LabelPosOn = pattern;
        b->click();
        ASSERT_EQ(sink.jobCount(), b == w->Button3 ? 1 : 2);
        for (size_t i = 0; i < 24; ++i)
            EXPECT_TRUE(App.LabelPosOn[i]) << i + 1;
        for (size_t i = 24; i < 30; ++i)
            EXPECT_EQ(App.LabelPosOn[i], pattern[i]) << i + 1;
    }
}

TEST_F(PrintBarcodeTest, ThePreviewIsModalAndItsSheetIsReleasedWhenItCloses)
{
    addProduct("4006381333931", "สินค้า");
    Tprint_barcode *w = openFromMenu();
    chooseProduct(w, "4006");
    QPointer<BarcodeLabelSheet> sheet;
    // Tells the sink to close the preview by itself; the click is modal and the test has no user
    // to end it.
    sink.modalAction = RecordingPrintSink::PreviewAction::Close;
    w->Button2->click();
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModal);
    EXPECT_TRUE(sink.job(0)->isReleased());
    // Objects given to deleteLater() go when their DeferredDelete event is delivered. No event
    // loop runs here, so the events are sent by hand before looking for sheets that are left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<BarcodeLabelSheet *>().isEmpty());
    // The window keeps its state for the next print.
    EXPECT_EQ(w->Edit1->text(), "4006381333931");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

// The boxes belong to their page and the shared array is just a copy made on printing: Button2
// sets entry 4 to false from A9, then Button1 sets it to true from A4, and neither may change a
// box.
TEST_F(PrintBarcodeTest, EachPageKeepsItsOwnBoxesAlsoAfterPrinting)
{
    addProduct("4006381333931", "สินค้า");
    Tprint_barcode *w = openFromMenu();
    chooseProduct(w, "4006");
    // The page has to be the current one for the click to land on a box that is shown.
    w->PageControl1->setCurrentWidget(w->TabSheet3);
    QTest::mouseClick(w->TabSheet3->box(5), Qt::LeftButton);
    EXPECT_FALSE(w->TabSheet3->box(5)->isChecked());
    EXPECT_TRUE(w->TabSheet2->box(5)->isChecked());
    EXPECT_TRUE(w->TabSheet4->box(5)->isChecked());

    w->Button2->click();
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_FALSE(App.LabelPosOn[4]);
    EXPECT_FALSE(w->TabSheet3->box(5)->isChecked());
    w->Button1->click();
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_TRUE(App.LabelPosOn[4]);
    for (LabelPositionPage *page : {w->TabSheet2, w->TabSheet4})
        for (int k = 1; k <= page->count(); ++k)
            EXPECT_TRUE(page->box(k)->isChecked()) << k;
    EXPECT_FALSE(w->TabSheet3->box(5)->isChecked());
}

// Covers the search in both orders, including a text that matches nothing, which must leave the
// product and its previews alone.
TEST_F(PrintBarcodeTest, TheSearchFindsTheFirstCodeOrNameThatBeginsWithTheText)
{
    addProduct("B200", "กล้วย");
    addProduct("a150", "มะม่วง");
    addProduct("A100", "ส้ม");
    addProduct("B210", "กล้วยหอม");
    Tprint_barcode *w = openFromMenu();

    // By name, the default.
    search(w, "กล้วยห");
    EXPECT_EQ(w->Edit1->text(), "B210");
    EXPECT_EQ(w->Edit4->text(), "กล้วยหอม");
    search(w, "ส");
    EXPECT_EQ(w->Edit1->text(), "A100");
    search(w, "ทุเรียน");   // nothing: the current product stays
    EXPECT_EQ(w->Edit1->text(), "A100");
    EXPECT_EQ(w->Ean2->value(), "A100");

    // By code: the grid in code order, its first code in the boxes.
    choose(w->RadioGroup6, 0);
    EXPECT_EQ(gridCode(w, 0), "A100");
    // Code order compares characters by their code, so capitals come before small letters: A100,
    // B200, B210, a150.
    EXPECT_EQ(gridCode(w, 3), "a150");
    EXPECT_EQ(w->Edit1->text(), "A100");
    EXPECT_EQ(w->Edit4->text(), "ส้ม");
    EXPECT_EQ(w->focusWidget(), w->Edit5);
    search(w, "a1");   // letter case counts
    EXPECT_EQ(w->Edit1->text(), "a150");
    search(w, "B2");
    EXPECT_EQ(w->Edit1->text(), "B200");
    // No code begins with a small b2, so the product found by the search before stays.
    search(w, "b2");
    EXPECT_EQ(w->Edit1->text(), "B200");

    choose(w->RadioGroup6, 1);
    EXPECT_EQ(gridCode(w, 0), "B200");
    EXPECT_EQ(w->Edit1->text(), "B200");
}

// The two products of the same name are added with the larger code first, so the order expected in
// the grid cannot come from the order of entry.
TEST_F(PrintBarcodeTest, AClickInTheGridChoosesTheProductClicked)
{
    addProduct("8850000000027", "น้ำดื่ม");
    addProduct("8850000000010", "น้ำดื่ม");
    addProduct("ab12", "สบู่");
    addProduct("AB12", "สบู่ก้อน");
    Tprint_barcode *w = openFromMenu();
    // By name: the two of the same name in code order.
    ASSERT_EQ(gridCode(w, 0), "8850000000010");
    ASSERT_EQ(gridCode(w, 1), "8850000000027");
    // The search box receives the name, which both rows share, and a search for it would end at
    // the first row. The product must come from the row clicked instead.
    clickRow(w, 1);
    EXPECT_EQ(w->Edit5->text(), "น้ำดื่ม");
    EXPECT_EQ(w->Edit1->text(), "8850000000027");
    EXPECT_EQ(w->Ean1->value(), "8850000000027");
    w->Button1->click();
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(App.LabelCode, "8850000000027");

    choose(w->RadioGroup6, 0);
    // Digits sort before capitals and capitals before small letters, which puts ab12 fourth. A
    // lookup that ignored case could return AB12 and its other name here.
    ASSERT_EQ(gridCode(w, 3), "ab12");
    clickRow(w, 3);
    EXPECT_EQ(w->Edit5->text(), "ab12");
    EXPECT_EQ(w->Edit1->text(), "ab12");
    EXPECT_EQ(w->Edit4->text(), "สบู่");
}

TEST_F(PrintBarcodeTest, AMarginThatIsNotANumberStopsThePrint)
{
    addProduct("4006381333931", "สินค้า");
    Tprint_barcode *w = openFromMenu();
    chooseProduct(w, "4006");
    // Marker values that no print of this product would produce; they show that a refused print
    // has written nothing, not even the values that come before the bad margin.
    App.LabelCode = "before";
    App.LabelTopMargin = 7;
    for (QLineEdit *box : {w->Edit2, w->Edit3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Both margins are put right first, because the box tested in the round before still holds
        // "abc".
        w->Edit2->setText("2");
        w->Edit3->setText("6");
        box->setText("abc");
        prompts.clear();
        w->Button2->click();
        EXPECT_EQ(prompts.texts(), QStringList{kNotANumber});
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_EQ(sink.jobCount(), 0);
        EXPECT_EQ(App.LabelCode, "before");
        // Holds for a bad Edit3 too: the top margin 2 in Edit2 is valid then, yet it may not be
        // stored until both boxes have been read.
        EXPECT_EQ(App.LabelTopMargin, 7.0);
        EXPECT_EQ(box->text(), "abc");
    }
}

// With no product the code is empty. Zero is an even length within the limit of twelve, so the
// Code 128 buttons have to refuse it separately.
TEST_F(PrintBarcodeTest, AnEmptyRegisterLeavesNothingToPrint)
{
    Tprint_barcode *w = openFromMenu();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    search(w, "x");
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    for (QPushButton *b : ean13Buttons(w)) {
        prompts.clear();
        b->click();
        EXPECT_EQ(prompts.texts(), QStringList{kEan13Only});
    }
    for (QPushButton *b : code128Buttons(w)) {
        prompts.clear();
        b->click();
        EXPECT_EQ(prompts.texts(), QStringList{kEvenLengthsOnly});
    }
    EXPECT_EQ(sink.jobCount(), 0);
}

}  // namespace
