#include "tenancy/gate_log_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

TrInOut::TrInOut(const QString &dateTitle, const QString &timeTitle, QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(QStringLiteral("QuickRep1"));
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    auto &head = pageHeader(16);
    head.text(QStringLiteral("title"), {0, 0, 195, 9}, QStringLiteral("รายงานการผ่านเข้า")).centred().pt(18).bold();
    head.text(QStringLiteral("printed"), {0, 9, 100, 6}, QString()).pt(12);
    head.text(QStringLiteral("pageCaption"), {160, 9, 15, 6}, QStringLiteral("หน้า")).pt(12).right();
    head.computed(QStringLiteral("page"), {176, 9, 19, 6}, [](const report::Context &c) {
        return QString::number(c.page);
    }).pt(12);

    struct Column { const char *field; QString heading; double x, w; };
    const Column columns[] = {
        {"room_no", QStringLiteral("เลขห้อง"), 0, 20},      {"cust_no", QStringLiteral("รหัสลูกค้า"), 20, 25},
        {"cust_name", QStringLiteral("ชื่อลูกค้า"), 45, 70}, {"mdate", dateTitle, 115, 30},
        {"mtime_out", timeTitle, 145, 30},                 {"fg_in_out", QStringLiteral("สถานะ"), 175, 20},
    };
    auto &header = columnHeader(8);
    auto &line = detail(6);
    for (const Column &c : columns) {
        const QString field = QLatin1String(c.field);
        header.text(QStringLiteral("h_") + field, {c.x, 0, c.w, 7}, c.heading).bold();
        line.field(field, {c.x, 0, c.w, 6}, field).pt(12);
    }
    header.line(QStringLiteral("rule"), {0, 7, 195, 1});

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
    const QDateTime now = Clock::now();
    item(QStringLiteral("printed"))->text = ThaiDateText(now.date()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss"));
}
