#pragma once
#include "common/billing_key.h"
#include "documents/tp_bill2.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/clock.h"
#include "platform/record_table_model.h"
#include "platform/thai_date_edit.h"

#include <QRadioButton>

// Bills of two customers over two due months, today 15 May 2025 (2568), an
// administrator logged in, and the main window whose menu opens the
// billing windows.
class BillingTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2025, 5, 15), QTime(10, 0)));
        mainWindow();
        App.UserLevel = 1;
        exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip) VALUES"
             " ('0000125', 'บริษัท ก', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110'),"
             " ('0000230', 'ร้าน ข', '9 ซอยสาม', '', '', '50000')");
    }
    // One bill of invoice as the document window saves it.
    void bill(const QString &invNo, const QString &custNo, const QString &custName, const QString &due, double sum,
              int fgOk = 0, const QVariant &fgBill = 0, const QString &invDate = QStringLiteral("01/05/2568"))
    {
        exec("INSERT INTO invoice (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, p_bill, fg_bill, fg_ok)"
             " VALUES (:no, :date, :due, :cust, :name, :sum, :key, :fg_bill, :fg_ok)",
             {{"no", invNo}, {"date", invDate}, {"due", due}, {"cust", custNo}, {"name", custName}, {"sum", sum},
              {"key", BillingKey(due, custNo)}, {"fg_bill", fgBill}, {"fg_ok", fgOk}});
    }

    // Two customers, May and June 2568: the bill due on 31 May is inside
    // the May range, the June bill outside; one May bill has fg_bill 1,
    // one another status, one a NULL fg_bill.
    void standardBills()
    {
        bill("INV10000001", "0000125", "บริษัท ก", "10/05/2568", 10.004);
        bill("INV10000002", "0000125", "บริษัท ก", "31/05/2568", 10.004);
        bill("INV10000003", "0000125", "บริษัท ก", "20/05/2568", 100, 0, 1);
        bill("INV10000004", "0000230", "ร้าน ข", "15/05/2568", 2.675, 0, QVariant());
        bill("INV10000005", "0000230", "ร้าน ข", "01/06/2568", 50);
        bill("INV10000006", "0000230", "ร้าน ข", "16/05/2568", 7.5, 2);
    }

    // The road the menu takes; a new window on every use.
    TP_Bill2 *openFromMenu() { return fromMenu<TP_Bill2>("mmpbill"); }

    static void chooseFilter(TP_Bill2 *w, int index) { w->filterButtons->button(index)->click(); }
    static void chooseStatus(TP_Bill2 *w, int index) { w->statusButtons->button(index)->click(); }
    static void setRange(TP_Bill2 *w, const QString &from, const QString &to)
    {
        w->Picker1->setThaiText(from);
        w->Picker2->setThaiText(to);
    }
    static void selectGroup(TP_Bill2 *w, int row) { w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(row, 0)); }
    int status(const char *invNo) const
    {
        return value("SELECT fg_ok FROM invoice WHERE inv_no = :no", {{"no", QLatin1String(invNo)}}).toInt();
    }

    RecordingPrintSink sink;
};
