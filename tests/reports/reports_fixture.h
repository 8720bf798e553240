/*
 * Gives the report tests a started main window on a fixed day, helpers that insert document heads
 * and lines straight into the tables, and helpers that read results back. A test stores its
 * documents first, opens a window through its menu command, runs the list and then compares texts.
 * Results can be read at three levels: as shown in the list, as stored behind it, and as printed
 * on the page model that the sink recorded.
 */
#pragma once
#include "app/tmain.h"
#include "common/app_state.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/clock.h"
#include "platform/report_list_model.h"
#include "platform/thai_date_edit.h"

#include <QTableView>

#include <ostream>

// GoogleTest finds these overloads by the type of the argument, so they stay in the global
// namespace, outside the fixture. They make a failed comparison show readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '"' << l.join("\", \"").toStdString() << '"'; }

// The main window started, today 10 January 2024 (Buddhist year 2567), and
// helpers that store documents and read the lists and totals back.
class ReportsTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        // The day is fixed before the main window starts, so that whatever reads the clock from
        // then on sees the same date.
        Clock::setFixed(QDateTime(QDate(2024, 1, 10), QTime(9, 30, 15)));
        mainWindow();
        App.HaveVat = QStringLiteral("0");
    }

    // The window the command opened, over January 2567.
    template <class T> T *january(const char *command)
    {
        T *w = fromMenu<T>(command);
        // A window that did not open is passed on as null for the caller's ASSERT_NE. Only the
        // dates are set here; the test runs the list itself.
        if (w)
            period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 1, 31));
        return w;
    }

    // Tests fill this by position, so the order of the fields matters and a new one belongs at the
    // end.
    struct Head {
        QString no;
        QString date;
        QString cust = QStringLiteral("S001");
        double discount = 0;
        QString room = {};
        QString paid = QStringLiteral("0");
        QString payment = QStringLiteral("0");
        QString time = QStringLiteral("10:00:00");
        QString saleNo = {};
        QString saleName = {};
        QString remark = {};
    };
    void head(const QString &table, const Head &h) const
    {
        // The document type is not passed in but cut from the number: the fifth character of
        // INV02000001 gives type 2. The one discount fills both discount columns. The extra
        // columns exist for invoice only, so the column list, the placeholders and the bound
        // values below must change together. A null room, time or salesperson is stored as NULL,
        // while an empty but non-null text stays a text.
        exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_type, inv_date, cust_no, cust_disc, discount%2)"
                            " VALUES (:no, substr(:no, 5, 1), :date, :cust, :disc, :disc%3)")
                 .arg(table,
                      table == QLatin1String("invoice")
                          ? QStringLiteral(", accessory_no, fg_end, fg_type_price, inv_time, sale_no, sale_name, rem_price")
                          : QString(),
                      table == QLatin1String("invoice") ? QStringLiteral(", :room, :paid, :pay, :time, :sale, :sname, :rem")
                                                         : QString()),
             table == QLatin1String("invoice")
                 ? QVariantMap{{":no", h.no}, {":date", h.date}, {":cust", h.cust}, {":disc", h.discount},
                               {":room", h.room.isNull() ? QVariant() : QVariant(h.room)},
                               {":paid", h.paid}, {":pay", h.payment},
                               {":time", h.time.isNull() ? QVariant() : QVariant(h.time)},
                               {":sale", h.saleNo.isNull() ? QVariant() : QVariant(h.saleNo)},
                               {":sname", h.saleName.isNull() ? QVariant() : QVariant(h.saleName)},
                               {":rem", h.remark}}
                 : QVariantMap{{":no", h.no}, {":date", h.date}, {":cust", h.cust}, {":disc", h.discount}});
    }

    // Nothing is calculated from quantity and unit price: price, tax and total are stored as
    // given, so a test must keep them consistent. Quantity and detail are variants so that they
    // can also be NULL.
    struct Line {
        QString no;
        QString name;
        QVariant qty = 1.0;
        double unitPrice = 0;
        double price = 0, tax = 0, total = 0;
        int type = 2;
        QString code = QStringLiteral("P1");
        QString unit = QStringLiteral("ชิ้น");
        QVariant attrib = {};
        double discount = 0;
    };
    void line(const QString &table, const Line &l) const
    {
        exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_type, pro_qty, pro_unit, unit_price, discount,"
                            " price, tax, total, attrib) VALUES (:no, :code, :name, :type, :qty, :unit, :up, :disc, :price,"
                            " :tax, :total, :attrib)")
                 .arg(table),
             {{":no", l.no}, {":code", l.code}, {":name", l.name}, {":type", l.type}, {":qty", l.qty},
              {":unit", l.unit}, {":up", l.unitPrice}, {":disc", l.discount}, {":price", l.price}, {":tax", l.tax},
              {":total", l.total}, {":attrib", l.attrib}});
    }

    static void period(ThaiDateEdit *from, ThaiDateEdit *to, const QDate &a, const QDate &b)
    {
        from->setDate(a);
        to->setDate(b);
    }

    // A column of the list as shown.
    static QStringList column(const ReportListModel *list, const QString &field)
    {
        // Reads the display text, with its formatting, such as 3,000.00.
        QStringList out;
        const int c = list->columnOf(field);
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->index(r, c).data().toString();
        return out;
    }
    // A stored or calculated field of every row.
    static QStringList stored(const ReportListModel *list, const QString &field)
    {
        // Bypasses the display formatting and needs no visible column.
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->value(r, field).toString();
        return out;
    }
    // The printed texts of every item called name, in printing order.
    static QStringList printed(const report::PageModel &m, const QString &name)
    {
        QStringList out;
        for (const report::PageItem *i : m.findAll(name))
            out << i->text;
        return out;
    }
    static QStringList shownCaptions(const ReportListModel *list, const QTableView *grid)
    {
        // Columns hidden in the grid are skipped; the others keep the order of the list, not one
        // the user may have dragged them into.
        QStringList out;
        for (int c = 0; c < list->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                out << list->headerData(c, Qt::Horizontal).toString();
        return out;
    }

    // A member of the fixture, and GoogleTest builds a new fixture for each test, so the job count
    // starts at zero every time.
    RecordingPrintSink sink;
};
