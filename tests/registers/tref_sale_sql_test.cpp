/*
 * Exercises the employee register and its printed list against table sale. Window tests type into
 * the boxes, call the handlers or click the buttons, and then read the table back with column or
 * rowCount. The envelope and the list are checked through the recording sink, which holds the page
 * model of the last job instead of paper. Cancel ends on the last row here, and the later steps of
 * that test build on it.
 */
#include "harness/recording_print_sink.h"
#include "harness/window_test.h"
#include "registers/tref_sale_sql.h"
#include "registers/trep_sale.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class SaleTest : public WindowTest {
protected:
    void addEmployee(const QString &no, const QString &name, double salary = 0, double com = 0, const QString &tel = {})
    {
        exec("INSERT INTO sale (SALE_NO, SALE_NAME, SALARY, SALE_COM, SALE_TEL, SALE_ADD1, SALE_ZIP)"
             " VALUES (:no, :name, :salary, :com, :tel, :add1, '50000')",
             {{":no", no}, {":name", name}, {":salary", salary}, {":com", com}, {":tel", tel}, {":add1", "home " + name}});
    }
    // The column name is joined into the SQL because a placeholder can stand for a value only, not
    // for a column. The code is bound.
    QVariant column(const QString &col, const QString &no)
    {
        return value("SELECT " + col + " FROM sale WHERE SALE_NO = :no", {{":no", no}});
    }
    RecordingPrintSink sink;
};

TEST_F(SaleTest, AddStoresTheEmployee)
{
    auto *w = openWindow<TRef_Sale_Sql>();
    EXPECT_EQ(w->windowTitle(), " ทะเบียนพนักงาน");
    clickButton(w, "เพิ่ม");
    EXPECT_EQ(w->salaryEdit->text(), "0");
    EXPECT_EQ(w->comEdit->text(), "0");
    EXPECT_EQ(w->focusWidget(), w->saleNoEdit);
    // Typed key by key, as a user would do it, so the sixth character is refused by the box and
    // E1234 is left.
    QTest::keyClicks(w->saleNoEdit, "E12345");   // five characters at most
    EXPECT_EQ(w->saleNoEdit->text(), "E1234");
    w->nameEdit->setText("Somsri");
    w->add4Edit->setText("Lampang");
    w->salaryEdit->setText("15000.5");
    clickButton(w, "บันทึก");
    ASSERT_EQ(rowCount("sale"), 1);
    EXPECT_EQ(column("SALE_NAME", "E1234").toString(), "Somsri");
    EXPECT_EQ(column("SALE_ADD4", "E1234").toString(), "Lampang");
    // 15000.5 has an exact binary form, so comparing doubles for equality works.
    EXPECT_EQ(column("SALARY", "E1234").toDouble(), 15000.5);
    EXPECT_EQ(column("SALE_COM", "E1234").toDouble(), 0.0);
    // An address box left empty is stored as NULL, not as empty text.
    EXPECT_TRUE(column("SALE_ADD3", "E1234").isNull());
}

TEST_F(SaleTest, SalaryMustBeANumber)
{
    auto *w = openWindow<TRef_Sale_Sql>();
    // Empty text and a word both fail at save with the add still open; cancelClick then ends it so
    // that the next round starts afresh.
    for (const char *salary : {"", "abc"}) {
        w->addClick();
        w->saleNoEdit->setText("E1");
        w->salaryEdit->setText(salary);
        w->saveClick();
        EXPECT_EQ(prompts.lastText(), "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ") << salary;
        EXPECT_EQ(w->RegisterMode, "add");
        EXPECT_EQ(rowCount("sale"), 0);
        w->cancelClick();
    }
    // The salary is not touched this time and stays at the "0" that add puts there. The missing
    // code is the only obstacle, and once it is typed the same add can be saved.
    w->addClick();
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "ไม่มีข้อมูลรหัสลูกค้า ... ");
    w->saleNoEdit->setText("E1");
    w->saveClick();
    EXPECT_EQ(rowCount("sale"), 1);
}

TEST_F(SaleTest, EditKeepsTheCommissionAndMayChangeTheCode)
{
    addEmployee("E1", "one", 9000, 3.5);
    addEmployee("E2", "two");
    auto *w = openWindow<TRef_Sale_Sql>();
    EXPECT_EQ(w->saleNoEdit->text(), "E1");   // the first row
    w->editClick();
    // The code itself is changed during the edit, so the save has to find the row by the old code
    // E1. The commission of 3.5 is not edited and must come through unchanged.
    w->saleNoEdit->setText("E7");
    w->salaryEdit->setText("9500");
    w->saveClick();
    EXPECT_EQ(rowCount("sale", "SALE_NO = 'E1'"), 0);
    EXPECT_EQ(column("SALE_COM", "E7").toDouble(), 3.5);
    EXPECT_EQ(column("SALARY", "E7").toDouble(), 9500.0);
    EXPECT_EQ(column("SALE_ADD1", "E7").toString(), "home one");
}

TEST_F(SaleTest, ARowStoredWithoutACommissionCanBeSaved)
{
    // SALE_COM is left out of the insert. The save must cope with the missing value, and the
    // column reads as 0 afterwards.
    exec("INSERT INTO sale (SALE_NO, SALE_NAME, SALARY) VALUES ('E1', 'one', 100)");
    auto *w = openWindow<TRef_Sale_Sql>();
    w->editClick();
    w->nameEdit->setText("one renamed");
    w->saveClick();
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(column("SALE_NAME", "E1").toString(), "one renamed");
    EXPECT_EQ(column("SALE_COM", "E1").toDouble(), 0.0);
}

TEST_F(SaleTest, ATakenCodeIsRefused)
{
    addEmployee("E1", "one");
    auto *w = openWindow<TRef_Sale_Sql>();
    w->addClick();
    // Lower case again counts as the same code as E1.
    w->saleNoEdit->setText("e1");
    // Called directly, so the test does not depend on real focus changes.
    w->codeBoxLeft();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_FALSE(w->saveButton->isEnabled());
    w->saveClick();   // a click on a disabled button does nothing; the handler refuses as well
    EXPECT_EQ(rowCount("sale"), 1);
}

TEST_F(SaleTest, CancelDeleteAndSearch)
{
    addEmployee("E1", "Mali");
    addEmployee("E2", "Manee");
    addEmployee("E3", "Chai");
    auto *w = openWindow<TRef_Sale_Sql>();
    w->editClick();
    w->cancelClick();
    EXPECT_EQ(prompts.lastText(), "ข้อมูล ถูกยกเลิก... ");
    // The edit was on E1, but cancel leads to the last row, E3, not back to the row being edited.
    EXPECT_EQ(w->saleNoEdit->text(), "E3");

    w->searchClick();
    EXPECT_EQ(w->searchBy->title(), " ค้นหาโดย ");
    // "Man" fits Manee and not Mali, so the search by name has one answer.
    w->searchText->setText("Man");
    QTest::keyClick(w->searchText, Qt::Key_Return);
    EXPECT_EQ(w->saleNoEdit->text(), "E2");
    w->searchClick();
    w->searchByCode->setChecked(true);
    w->searchText->setText("e1");
    // Going back from the panel runs the search as Return does, here by code and regardless of
    // case.
    w->searchBackClick();
    EXPECT_EQ(w->nameEdit->text(), "Mali");

    prompts.answer(true);
    w->deleteClick();
    EXPECT_EQ(rowCount("sale", "SALE_NO = 'E1'"), 0);
}

TEST_F(SaleTest, EnvelopeIsAddressedToTheEmployee)
{
    addEmployee("E1", "Mali");
    auto *w = openWindow<TRef_Sale_Sql>();
    w->envelopeClick();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("toName"), "Mali");
    EXPECT_EQ(m.textOf("toAdd1"), "home Mali");
    EXPECT_EQ(m.textOf("toAdd4"), " 50000");
}

TEST_F(SaleTest, PrintoutListsEmployeesByNameWithTheSalaryMask)
{
    // Inserted as Chai, Anan, Boon, so the printed order can only come from sorting by name. The
    // salaries cover zero, a plain thousand and a value with a third decimal.
    addEmployee("E1", "Chai", 1234567.891, 0, "081");
    addEmployee("E2", "Anan", 0);
    addEmployee("E3", "Boon", 15000);
    auto *layout = new TrepSale;
    layout->preview();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_DOUBLE_EQ(m.pageSize.width(), 215.9);
    EXPECT_TRUE(m.containsText("รายงานพนักงาน"));
    for (const char *heading : {"ที่", "รหัส", "ชื่อพนักงาน", "โทรศัพท์", "เงินเดือน", "หน้า"})
        EXPECT_TRUE(m.containsText(QString::fromUtf8(heading))) << heading;
    const auto names = m.findAll("SALE_NAME");
    // The size is asserted first because the lines below index up to 2.
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0]->text, "Anan");
    EXPECT_EQ(names[1]->text, "Boon");
    EXPECT_EQ(names[2]->text, "Chai");
    const auto numbers = m.findAll("no");
    EXPECT_EQ(numbers[0]->text, "1");
    EXPECT_EQ(numbers[2]->text, "3");
    const auto salaries = m.findAll("SALARY");
    EXPECT_EQ(salaries[0]->text, "0.00");
    EXPECT_EQ(salaries[1]->text, "15,000.00");
    // 1234567.891 gets thousands separators and is rounded to two decimals.
    EXPECT_EQ(salaries[2]->text, "1,234,567.89");
    EXPECT_TRUE(salaries[2]->alignment & Qt::AlignRight);
    // Index 2 is Chai, the one employee with a telephone number.
    EXPECT_EQ(m.findAll("SALE_TEL")[2]->text, "081");
    EXPECT_EQ(m.textOf("page"), "1");
    // Carries out deletions that were put off with deleteLater. Without it, an object still
    // waiting to be deleted could hold its connection open and spoil the count below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Db::openCount(App.DbFileName), 1);   // only the test's own connection
}

}  // namespace
