/*
 * Writes document headers, their lines and products straight into the tables, and offers the small
 * mouse and key actions the analysis tests share. A test fills a Doc or an Item by position, names
 * the table, and the helper turns the struct into one INSERT. Header and lines are tied by the
 * document number alone, so the same number has to be given to doc() and item(). Dates are passed
 * as dd/mm/yyyy text in Buddhist years, where 2567 is 2024.
 */
#pragma once
#include "reports/reports_fixture.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// ReportsTest with documents and lines as the analysis reports read them:
// partner names, posting codes and stock flags, commission rates.
class AnalysisTest : public ReportsTest {
protected:
    // Callers use positional braces, so the order of these fields matters. A null due means the
    // document's own date, while an empty but non-null one is stored as it is. custCom reaches the
    // database for table "invoice" alone.
    struct Doc {
        QString no;
        QString date;
        QString custName = QStringLiteral("ลูกค้า ก");
        QString custNo = QStringLiteral("C1");
        double total = 0, tax = 0;
        QString due = {};
        QString saleNo = {}, saleName = {};
        double custCom = 0;
    };
    // A header in table; the kind is the number's fifth character.
    void doc(const QString &table, const Doc &d) const
    {
        // The cust_com column, its placeholder and its bound value are added together or not at
        // all; one without the others would make the statement fail.
        const bool bill = table == QLatin1String("invoice");
        // The kind is cut from the number: "SRVN1000001" gives 1, "SRVV2000001" gives 2 and
        // "BUY03000001" gives 3. sum_total is worked out in SQL, so total 300 with tax 21 stores
        // 321.
        exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_type, inv_date, cust_no, cust_name, total, tax, sum_total,"
                            " due_date, sale_no, sale_name, fg_ok%2) VALUES (:no, substr(:no, 5, 1), :date, :cno, :cname,"
                            " :total, :tax, :total + :tax, :due, :sno, :sname, 1%3)")
                 .arg(table, bill ? QStringLiteral(", cust_com") : QString(), bill ? QStringLiteral(", :com") : QString()),
             bill ? QVariantMap{{":no", d.no}, {":date", d.date}, {":cno", d.custNo}, {":cname", d.custName},
                                {":total", d.total}, {":tax", d.tax}, {":due", d.due.isNull() ? d.date : d.due},
                                {":sno", d.saleNo}, {":sname", d.saleName}, {":com", d.custCom}}
                  : QVariantMap{{":no", d.no}, {":date", d.date}, {":cno", d.custNo}, {":cname", d.custName},
                                {":total", d.total}, {":tax", d.tax}, {":due", d.due.isNull() ? d.date : d.due},
                                {":sno", d.saleNo}, {":sname", d.saleName}});
    }

    // price and total are independent: a line may have a net price of 50 and a total of 53.50.
    // Nothing is multiplied by qty, so give the amounts for the whole line.
    struct Item {
        QString no;
        QString code = QStringLiteral("P1");
        double qty = 1;
        double price = 0, total = 0;
        int stkPost = 1;
        QString cutStock = QStringLiteral("1");
        QString name = {};
        QString unit = QStringLiteral("ชิ้น");
    };
    // A null name becomes "สินค้า " followed by the code, for example "สินค้า P1". The code is not
    // checked against the product table, which lets tests add room lines such as A101.
    void item(const QString &table, const Item &i) const
    {
        exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, price, total, stk_post, cut_stock)"
                            " VALUES (:no, :code, :name, :qty, :unit, :price, :total, :post, :cut)")
                 .arg(table),
             {{":no", i.no}, {":code", i.code}, {":name", i.name.isNull() ? QStringLiteral("สินค้า ") + i.code : i.name},
              {":qty", i.qty}, {":unit", i.unit}, {":price", i.price}, {":total", i.total}, {":post", i.stkPost},
              {":cut", i.cutStock}});
    }

    void product(const QString &code, const QString &name) const
    {
        exec("INSERT INTO product (PRO_NO, PRO_NAME, CUT_STOCK) VALUES (:c, :n, '1')", {{":c", code}, {":n", name}});
    }

    // Closing the start picker's calendar, as the user does.
    static void closeCalendar(ThaiDateEdit *picker)
    {
        // The popup is shown first because hiding a widget that is not visible sends no hide
        // event.
        QWidget *popup = picker->calendarWidget()->window();
        popup->show();
        popup->hide();
    }
    // The click is sent to the line edit inside the picker, the child that lies under the mouse
    // when a user double-clicks the text.
    static void doubleClick(ThaiDateEdit *picker) { QTest::mouseDClick(picker->findChild<QLineEdit *>(), Qt::LeftButton); }
    static void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
};
