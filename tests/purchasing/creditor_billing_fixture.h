#pragma once
#include "common/app_state.h"
#include "purchasing/purchase_kinds.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/clock.h"
#include "platform/record_table_model.h"
#include "purchasing/tr_bill.h"

#include <QTableView>

// Purchases into stock as the purchase window stores them, today 15 July
// 2007 (2550), an administrator logged in, and the main window whose menu
// opens creditor billing.
class CreditorBillingTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2007, 7, 15), QTime(10, 0)));
        mainWindow();
        App.UserLevel = 1;
        exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE) VALUES ('S0001', 'บริษัท ก', '30 ว.'),"
             " ('SUP00011', 'ร้าน ข', '30 ว.'), ('SUP00012', 'ร้าน ค', '30 ว.')");
    }

    // One purchase; its key is the due month's and the supplier code's,
    // cut to the 11 characters the column holds.
    void purchase(const QString &invNo, const QString &custNo, const QString &due, double sum,
                  const QString &term = QStringLiteral("30 ว."), const QVariant &fgBill = 0, int fgOk = 0)
    {
        const QString key = PurchaseKinds::billingKeyOf(due, custNo);
        exec("INSERT INTO order0 (inv_no, inv_type, inv_date, due_date, cust_no, cust_name, sum_total, p_bill,"
             " fg_bill, fg_ok, cust_cre) VALUES (:no, '3', '01/07/2550', :due, :cust, 'ชื่อในใบซื้อ', :sum, :key,"
             " :fg_bill, :fg_ok, :term)",
             {{"no", invNo}, {"due", due}, {"cust", custNo}, {"sum", sum}, {"key", key}, {"fg_bill", fgBill},
              {"fg_ok", fgOk}, {"term", term}});
    }

    // July 2550: three credit purchases of S0001 (one with fg_bill 1) and a
    // cash one; one of a supplier the register no longer holds; one each
    // of two suppliers whose codes cut to the same key. Outside: S0001 in
    // August 2550 and in July 2551.
    void standardPurchases()
    {
        purchase("PO013000001", "S0001", "20/07/2550", 100.25);
        purchase("PO013000002", "S0001", "31/07/2550", 50);
        purchase("PO013000003", "S0001", "01/07/2550", 30, QStringLiteral("30 ว."), 1);
        purchase("PO013000004", "S0001", "15/07/2550", 999, QStringLiteral("สด"), 0, 1);
        purchase("PO013000005", "S0999", "10/07/2550", 7.5, QStringLiteral("7 ว."));
        purchase("PO013000006", "SUP00011", "05/07/2550", 11);
        purchase("PO013000007", "SUP00012", "06/07/2550", 12);
        purchase("PO013000008", "S0001", "01/08/2550", 800);
        purchase("PO013000009", "S0001", "01/07/2551", 900);
    }

    // The road the menu takes; a new window on every use.
    TR_Bill *openFromMenu() { return fromMenu<TR_Bill>("mmrbill"); }

    static void selectGroup(TR_Bill *w, int row) { w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(row, 0)); }
    // A pick from a box's list, as the user makes it.
    static void pick(QComboBox *box, const QString &item)
    {
        const int i = box->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    int status(const char *invNo) const
    {
        return value("SELECT fg_ok FROM order0 WHERE inv_no = :no", {{"no", QLatin1String(invNo)}}).toInt();
    }

    RecordingPrintSink sink;
};
