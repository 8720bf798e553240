/*
 * Lays out a letter-size list of table sale and fills it through a private connection. The
 * constructor fixes the bands once, beforeGeneration opens the database and gives the layout its
 * query, and afterPreview closes the connection again. The connection therefore has to stay open
 * from generation until the preview is gone.
 */
#include "registers/trep_sale.h"

#include "common/app_state.h"

#include <QSqlQuery>

TrepSale::TrepSale(QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    // Letter paper is 215.9 mm wide, so margins of 10 on both sides leave the 195.9 that the title
    // and lines span. The last column ends there too: 165 + 30.9.
    page().margins = {10, 10, 10, 10};
    setJobName(QStringLiteral("รายงานพนักงาน"));
    setDefaultFont({QStringLiteral("AngsanaUPC"), 14});

    auto &head = pageHeader(18.0);
    head.text(QStringLiteral("title"), {0, 2, 195.9, 9}, QStringLiteral("รายงานพนักงาน")).pt(18).bold().centred();
    head.line(QStringLiteral("headLine"), {0, 16.5, 195.9, 1});

    auto &columns = columnHeader(8.0);
    columns.text(QStringLiteral("hNo"), {0, 1, 12, 6}, QStringLiteral("ที่")).right().bold();
    columns.text(QStringLiteral("hCode"), {16, 1, 25, 6}, QStringLiteral("รหัส")).bold();
    columns.text(QStringLiteral("hName"), {43, 1, 80, 6}, QStringLiteral("ชื่อพนักงาน")).bold();
    columns.text(QStringLiteral("hTel"), {125, 1, 38, 6}, QStringLiteral("โทรศัพท์")).bold();
    columns.text(QStringLiteral("hSalary"), {165, 1, 30.9, 6}, QStringLiteral("เงินเดือน")).right().bold();
    columns.line(QStringLiteral("columnLine"), {0, 7.2, 195.9, 1});

    // Each cell repeats the left edge and width of its heading above, so move the two together.
    auto &line = detail(6.6);
    line.computed(QStringLiteral("no"), {0, 0, 12, 6}, [](const report::Context &c) { return QString::number(c.rowNumber); }).right();
    line.field(QStringLiteral("SALE_NO"), {16, 0, 25, 6}, QStringLiteral("SALE_NO"));
    line.field(QStringLiteral("SALE_NAME"), {43, 0, 80, 6}, QStringLiteral("SALE_NAME"));
    line.field(QStringLiteral("SALE_TEL"), {125, 0, 38, 6}, QStringLiteral("SALE_TEL"));
    line.field(QStringLiteral("SALARY"), {165, 0, 30.9, 6}, QStringLiteral("SALARY"), QStringLiteral("##,###,##0.00")).right();

    auto &foot = pageFooter(8.0);
    foot.text(QStringLiteral("pageLabel"), {165, 1, 12, 6}, QStringLiteral("หน้า")).right();
    foot.computed(QStringLiteral("page"), {178, 1, 17.9, 6}, [](const report::Context &c) { return QString::number(c.page); });
}

// Covers a report destroyed before its preview has closed.
TrepSale::~TrepSale() { m_db.close(); }

void TrepSale::beforeGeneration()
{
    QString error;
    // An open connection is reused. A failed open throws, so the query below never runs without a
    // connection.
    if (!m_db.isOpen() && !m_db.open(App.DbFileName, &error))
        throw DbError(error);
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT * FROM sale ORDER BY SALE_NAME"));
    setQuery(q);
}

void TrepSale::afterPreview() { m_db.close(); }
