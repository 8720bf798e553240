#pragma once
#include "common/system_settings.h"
#include "platform/db.h"
#include "platform/report/layout.h"

#include <QPointer>

class TP_Bill2;

// The papers of the debtor billing window: the billing note and the
// receipt of the selected group, and the billing report of every listed
// group. Each prints the lists and totals of the window that created it as
// they stand when it is drawn, so that window stays open meanwhile; each
// frees itself when its preview closes, and the note and the receipt close
// their own connection with it.
class BillingPaper : public report::Layout {
    Q_OBJECT
protected:
    explicit BillingPaper(TP_Bill2 *window);

    // The window, or nullptr once it has closed.
    TP_Bill2 *window() const { return m_window.data(); }
    // The title, the office lines, the number and the date line to write on.
    void declareHead(report::Band &band, const QString &title, const QString &dateLine);
    // The office lines into the head, read from the settings row on this
    // paper's own connection, which is returned.
    SystemSettings fillOfficeLines();
    // "รวมเงิน" with the group total, and its words between "<" and ">".
    void declareTotal(report::Band &band, double y);
    void fillTotal();
    // The column titles and the line of one bill: running count, number,
    // dates, amount.
    void declareBillList(const QString &numberTitle);
    // The number of the group under the cursor, e.g. 68-05-000125.
    QString billingNumber() const;

private:
    QPointer<TP_Bill2> m_window;
    Db m_db;
};

class TprnBill1 : public BillingPaper {
    Q_OBJECT
public:
    explicit TprnBill1(TP_Bill2 *window);

protected:
    void beforeGeneration() override;   // prnBill1BeforePrint
};

class TReceipt : public BillingPaper {
    Q_OBJECT
public:
    explicit TReceipt(TP_Bill2 *window);

protected:
    void beforeGeneration() override;   // ReceiptBeforePrint
};

class TrBillRE : public BillingPaper {
    Q_OBJECT
public:
    explicit TrBillRE(TP_Bill2 *window);

    // The month of a billing key's characters 3-4; any other value is
    // December.
    static QString monthName(const QString &billingKey);

protected:
    void beforeGeneration() override;   // rBillREBeforePrint
};
