// The document window's boxes reached by Enter take what is typed in place
// of their stored or prefilled text: header, line panel and payment page.
#include "documents/lines_fixture.h"
#include "harness/typing.h"

#include <QApplication>
#include <QTest>

namespace {

// Every step goes through real key events and the focus widget, so these tests depend on tab
// order, on select-all when a box is entered, and on the window being active.
class TypedOverTest : public LinesTest {
protected:
    // QApplication::focusWidget() reports a widget only while its window is active, so the key
    // helpers need this call first. A null window is handed back untouched for the caller's
    // ASSERT_NE to stop on.
    Tmobile *openActive()
    {
        Tmobile *w = openBill();
        if (w)
            QApplication::setActiveWindow(w->window());
        return w;
    }
    // Enter in the focused widget; then the box it leads to, whose whole
    // text is selected, is typed over.
    static void enterThenType(QWidget *expected, const QString &typed)
    {
        // The key goes to whichever widget holds the focus, so a wrong hop in one call also
        // misdirects the next.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A fatal assertion here leaves only this helper; the calling test runs on.
        ASSERT_EQ(QApplication::focusWidget(), expected)
            << QApplication::focusWidget()->objectName().toStdString() << " instead of " << expected->objectName().toStdString();
        if (auto *box = qobject_cast<QLineEdit *>(expected)) {
            EXPECT_EQ(box->selectedText(), box->text()) << expected->objectName().toStdString();
            typeText(box, typed);
            EXPECT_EQ(box->text(), typed);
        }
    }
};

TEST_F(TypedOverTest, TheHeaderStoresTheTypedDateAndDiscount)
{
    Tmobile *w = openActive();
    ASSERT_NE(w, nullptr);
    // A discount already in the box is what makes the test meaningful: without the selection,
    // typing 50 would add to the 10 instead of replacing it.
    exec("UPDATE invoice SET cust_disc = 10 WHERE inv_no = :no", {{":no", kBill}});
    w->SpeedButton4Click();
    ASSERT_EQ(w->DocMode, QStringLiteral("edit"));
    w->numberBox->setFocus(Qt::MouseFocusReason);
    enterThenType(w->dateBox, QStringLiteral("05/08/2568"));
    w->dueDateBox->setFocus(Qt::MouseFocusReason);
    w->refBox->setFocus(Qt::MouseFocusReason);
    enterThenType(w->DBEdit6, QStringLiteral("50"));
    // Button88 is not a line edit, so the empty text is ignored and only the focus hop is checked.
    enterThenType(w->Button88, {});
    QTest::keyClick(w->Button88, Qt::Key_Return);
    EXPECT_EQ(billValue(kBill, "inv_date").toString(), QStringLiteral("05/08/2568"));
    EXPECT_EQ(billValue(kBill, "cust_disc").toDouble(), 50.0);
}

TEST_F(TypedOverTest, TheLinePanelStoresTheTypedQuantityPriceAndDiscount)
{
    Tmobile *w = openActive();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    w->MaskEdit1->setFocus();
    typeText(w->MaskEdit1, QStringLiteral("P11"));
    enterThenType(w->Edit5, QStringLiteral("2"));
    enterThenType(w->Edit10, QStringLiteral("12"));
    enterThenType(w->Edit6, QStringLiteral("5"));
    enterThenType(w->Button2, {});
    QTest::keyClick(w->Button2, Qt::Key_Return);
    ASSERT_EQ(prompts.texts(), QStringList());
    const qint64 line = lastLine();
    EXPECT_EQ(lineValue(line, "pro_qty").toDouble(), 2.0);
    EXPECT_EQ(lineValue(line, "unit_price").toDouble(), 12.0);
    EXPECT_EQ(lineValue(line, "discount").toDouble(), 5.0);
}

TEST_F(TypedOverTest, ThePaymentPageTakesTheTypedAmountReceived)
{
    storeLine(QString::fromLatin1(kBill), 1, 350);
    exec("UPDATE invoice SET total = 350, sum_total = 350 WHERE inv_no = :no", {{":no", kBill}});
    Tmobile *w = openActive();
    ASSERT_NE(w, nullptr);
    w->Button12Click();
    ASSERT_EQ(QApplication::focusWidget(), w->Edit21);
    EXPECT_EQ(w->Edit21->selectedText(), QStringLiteral("0"));
    typeText(w->Edit21, QStringLiteral("6000"));
    QTest::keyClick(w->Edit21, Qt::Key_Return);
    EXPECT_EQ(w->Edit21->text(), QStringLiteral("6000")) << "not 06000";
    // The change due is the amount received less the bill total: 6000 - 350 = 5650.
    EXPECT_EQ(w->Label61->text(), QStringLiteral("5650"));
    EXPECT_EQ(QApplication::focusWidget(), w->Button19);
}

}  // namespace
