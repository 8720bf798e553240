/*
 * Gives the layout tests their common ground: settings, a customer and a fixed clock, a way to
 * store bills, and a way to turn a layout class and a request into a page model that is queried by
 * item name. A test stores its bill and sets the settings or App values it varies before it
 * renders, because the model is a picture of that moment. The texts expected in the tests are
 * built from the values set here, so a change to one of them reaches many tests.
 */
#pragma once
#include "harness/window_test.h"
#include "layouts/print_request.h"
#include "platform/clock.h"
#include "platform/report/layout.h"

#include <QDate>
#include <QVariantMap>

// A data folder with the office, one customer and a fixed day of printing
// (15/03/2567), and helpers that store bills and render a layout.
class LayoutTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The layouts print years of the Buddhist era: 2024 + 543 = 2567.
        Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        setSettings({{"OF_NAME", "หอพักสุขใจ"}, {"OF_ADD1", " 99 ถนนสาม "}, {"OF_ADD2", ""}, {"OF_ADD4", "เชียงใหม่"},
                     {"OF_ZIP", "50000"}, {"OF_TEL", "053-1"}, {"OF_FAX", ""}, {"OF_EMAIL", "a@b.c"},
                     {"OF_TAXID", "0105"}, {"LINE1", "1"}, {"LINE4", "1"}, {"TYPE_VAT", "0"}, {"PRN_TOP", 5},
                     {"PRN_LEFT", 8}, {"HIDE_DATE", "1"}, {"VIEW1", "0"}});
        exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax)"
             " VALUES ('C001', 'สมชาย ใจดี', ' 12 ถนนหนึ่ง ', 'แขวงสอง', 'กรุงเทพ', '10110', '02-1', '')");
        App.AccessoryName = QStringLiteral("ห้อง");
    }

    // Filled by position, so the order of the members counts: {"P1", 1, 100, 0, 7} is one piece at
    // 100 with no discount and 7 % tax. A member added anywhere but at the end would shift the
    // values of existing tests.
    struct Line {
        QString code;
        double qty;
        double unitPrice;
        double discount = 0;
        double taxRate = 0;
        QString attrib = {};
        QString attrib2 = {};
        int proType = 2;
        double storedPrice = -1;   // below 0: the line's net
    };

    // Stores a bill of customer C001 with its lines (saved in this order).
    void addBill(const QString &no, const std::vector<Line> &lines, const QVariantMap &header = {})
    {
        // The keys are the placeholders of the INSERT below, so a test can replace one value, such
        // as {":disc", 20}, and keep the rest. Dates are texts with Buddhist years.
        QVariantMap h{{":no", no},          {":date", "01/03/2567"}, {":ref", "PO-7"},  {":sale", "S01"},
                      {":term", "30 ว."},   {":due", "31/03/2567"}, {":rate", 7.0},   {":disc", 0.0},
                      {":cdisc", 0.0},     {":cust", "C001"},       {":name", "สมชาย ใจดี"}};
        for (auto it = header.constBegin(); it != header.constEnd(); ++it)
            h.insert(it.key(), it.value());
        exec("INSERT INTO invoice (inv_no, inv_date, ref_order, sale_no, cust_cre, due_date, tax_rate, discount,"
             " cust_disc, cust_no, cust_name) VALUES (:no, :date, :ref, :sale, :term, :due, :rate, :disc, :cdisc,"
             " :cust, :name)",
             h);
        for (const Line &l : lines) {
            const double gross = l.qty * l.unitPrice;
            // The discount of a line is a percentage: 2 x 50 with 10 gives 100 - 10 = 90. Zero or
            // less leaves the gross amount.
            const double net = gross - (l.discount > 0 ? gross * l.discount / 100 : 0);
            exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_type, attrib, attrib2, pro_qty, pro_unit,"
                 " unit_price, discount, price, tax_rate) VALUES (:no, :code, :name, :type, :a1, :a2, :qty, 'ชิ้น',"
                 " :price, :disc, :amount, :rate)",
                 {{":no", no}, {":code", l.code}, {":name", QStringLiteral("สินค้า ") + l.code}, {":type", l.proType},
                  {":a1", l.attrib}, {":a2", l.attrib2}, {":qty", l.qty}, {":price", l.unitPrice},
                  {":disc", l.discount}, {":amount", l.storedPrice >= 0 ? l.storedPrice : net},
                  {":rate", l.taxRate}});
        }
    }

    // The action is Preview here; a test that needs another one changes it in the returned
    // request.
    static PrintRequest request(const QString &no, int kind, int subKind, const QString &room = "101")
    {
        return PrintRequest{no, kind, subKind, room, PrintAction::Preview};
    }

    // The layout lives only for this call; the model is returned by value and outlives it.
    template <class T> report::PageModel render(const PrintRequest &r)
    {
        T layout(r);
        return layout.render();
    }

    // The text of the first item called name on the first page, or "-" when
    // it is not printed.
    static QString shown(const report::PageModel &m, const QString &name, int page = 0)
    {
        // page counts from 0 and has to exist in the model. An item whose text is "-" looks the
        // same here as one that is left out; isShown tells them apart.
        const report::PageItem *it = m.pages.at(page).find(name);
        return it ? it->text : QStringLiteral("-");
    }
    static bool isShown(const report::PageModel &m, const QString &name, int page = 0)
    {
        return m.pages.at(page).find(name) != nullptr;
    }
};

// Readable failures for Thai texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
