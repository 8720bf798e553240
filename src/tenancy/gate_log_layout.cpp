/*
 * Lays out the gate log report on a letter page and fills in what is known at printing time. The
 * constructor builds the page header, the columns and the footer with its line count, giving items
 * names. beforeGeneration() later finds two of those items by name, so the names in both places
 * must agree.
 */
#include "tenancy/gate_log_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/report/list_columns.h"

TrInOut::TrInOut(const QString &dateTitle, const QString &timeTitle, QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    auto &head = pageHeader(16);
    head.text(QStringLiteral("title"), {0, 0, 195, 9}, QStringLiteral("รายงานการผ่านเข้า")).centred().pt(18).bold();
    head.text(QStringLiteral("printed"), {0, 9, 100, 6}, QString()).pt(12);
    head.text(QStringLiteral("pageCaption"), {160, 9, 15, 6}, QStringLiteral("หน้า")).pt(12).right();
    head.computed(QStringLiteral("page"), {176, 9, 19, 6}, [](const report::Context &c) {
        return QString::number(c.page);
    }).pt(12);

    // Each column begins where the one before it ends: 0+20=20, 20+25=45, 45+70=115, 115+30=145,
    // 145+30=175, 175+20=195. The last end is also the width passed after the list, so widening
    // one column means moving those after it.
    report::addListColumns(*this,
                           {{QStringLiteral("room_no"), QStringLiteral("เลขห้อง"), 0, 20},
                            {QStringLiteral("cust_no"), QStringLiteral("รหัสลูกค้า"), 20, 25},
                            {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), 45, 70},
                            {QStringLiteral("mdate"), dateTitle, 115, 30},
                            {QStringLiteral("mtime_out"), timeTitle, 145, 30},
                            {QStringLiteral("fg_in_out"), QStringLiteral("สถานะ"), 175, 20}},
                           195);

    // The layout's only sum: the reference stays valid.
    report::Sum &lines = addSum(QStringLiteral("lines"), QStringLiteral("fg_in_out"));
    auto &foot = pageFooter(8);
    foot.text(QStringLiteral("countCaption"), {120, 1, 30, 6}, QStringLiteral("รวมจำนวน")).right();
    foot.computed(QStringLiteral("count"), {152, 1, 30, 6}, [&lines](const report::Context &) {
        return QString::number(lines.count());
    });
}

void TrInOut::beforeGeneration()
{
    setJobName(item(QStringLiteral("title"))->text);
    // The clock is read once for both parts, so a printout made at midnight cannot join the date
    // of one day to the time of the next. The item was created empty in the constructor.
    const QDateTime now = Clock::now();
    item(QStringLiteral("printed"))->text = ThaiDateText(now.date()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss"));
}
