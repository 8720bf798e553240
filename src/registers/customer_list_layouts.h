#pragma once
#include "platform/report/layout.h"

// What a customer list entry and a mailing label print of one customer row:
// the name, the first address line, the second trimmed, and the province
// with the postal code.
struct CustomerAddressLines {
    QString name, add1, add2, provinceZip;
    static CustomerAddressLines of(const report::Row &customer);
};

// Mailing labels, two across a Letter page: "กรุณาส่ง" and the four address
// lines of each selected customer.
class TrCustLabels : public report::Layout {
    Q_OBJECT
public:
    explicit TrCustLabels(const report::Rows &customers, QObject *parent = nullptr);

protected:
    void beforeRow(const report::Row &row) override;
};

// The customer list: a numbered entry of three lines per customer under the
// title and the day of printing.
class TrCustList : public report::Layout {
    Q_OBJECT
public:
    explicit TrCustList(const report::Rows &customers, QObject *parent = nullptr);

protected:
    void beforeGeneration() override;
    void beforeRow(const report::Row &row) override;
};
