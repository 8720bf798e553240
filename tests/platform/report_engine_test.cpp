#include "harness/recording_print_sink.h"
#include "harness/scripted_prompts.h"
#include "platform/db.h"
#include "platform/report/layout.h"
#include "platform/report/painter.h"
#include "platform/report/print_sink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A row per value of `codes`, with a running quantity 1, 2, 3 ...
Rows rowsFor(const QStringList &codes)
{
    Rows rows;
    int n = 0;
    for (const QString &code : codes) {
        ++n;
        rows.append(Row(QVariantMap{{"PRO_NO", code},
                                    {"PRO_NAME", QStringLiteral("name %1").arg(n)},
                                    {"PRO_QTY", n},
                                    {"PRICE", n * 10.0}}));
    }
    return rows;
}

// 100 x 100 mm, margins of 10 mm: a body of 60 mm between a 10 mm page
// header and a 10 mm page footer, so six 10 mm detail bands fit a page.
struct SmallLayout {
    Layout layout;
    SmallLayout()
    {
        layout.setPage(PageSetup::custom(100, 100));
        layout.page().margins = QMarginsF(10, 10, 10, 10);
        layout.pageHeader(10).text("head", {0, 0, 80, 5}, "HEADER");
        layout.detail(10).field("code", {0, 0, 30, 5}, "PRO_NO");
        layout.pageFooter(10).computed("pageNo", {0, 0, 80, 5},
                                       [](const Context &c) { return QString::number(c.page); });
    }
};

QList<double> topsOf(const PageModel &m, const QString &name, int page)
{
    QList<double> out;
    for (const PageItem *it : m.pages[page].findAll(name))
        out.append(it->rect.top());
    return out;
}

QStringList textsOf(const PageModel &m, const QString &name)
{
    QStringList out;
    for (const PageItem *it : m.findAll(name))
        out.append(it->text);
    return out;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What pdfinfo says of a PDF file.
QString pdfInfo(const QString &path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    EXPECT_TRUE(info.waitForFinished(10000));
    return QString::fromUtf8(info.readAllStandardOutput());
}

}  // namespace

TEST(ReportPagination, BandsThatDoNotFitStartNewPagesWithHeaderAndFooter)
{
    SmallLayout s;
    s.layout.setRows(rowsFor(QStringList(15, "X")));
    const PageModel m = s.layout.render();

    ASSERT_EQ(m.pageCount(), 3);
    const QList<int> perPage{6, 6, 3};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(m.pages[p].number, p + 1);
        EXPECT_EQ(m.pages[p].findAll("code").size(), perPage[p]);
        ASSERT_EQ(m.pages[p].findAll("head").size(), 1);
        EXPECT_DOUBLE_EQ(m.pages[p].find("head")->rect.top(), 10.0);
        // The footer sits at the bottom of the printable area, also on the
        // last, short page.
        ASSERT_NE(m.pages[p].find("pageNo"), nullptr);
        EXPECT_DOUBLE_EQ(m.pages[p].find("pageNo")->rect.top(), 80.0);
        EXPECT_EQ(m.pages[p].find("pageNo")->text, QString::number(p + 1));
        EXPECT_DOUBLE_EQ(topsOf(m, "code", p).first(), 20.0);
    }
    EXPECT_EQ(topsOf(m, "code", 0), (QList<double>{20, 30, 40, 50, 60, 70}));
    // Positions are page positions: the left margin is added.
    EXPECT_DOUBLE_EQ(m.pages[0].find("code")->rect.left(), 10.0);
}

TEST(ReportPagination, TitleOnFirstPageOnlyColumnHeaderOnEveryPage)
{
    SmallLayout s;
    s.layout.title(15).text("title", {0, 0, 80, 5}, "TITLE");
    s.layout.columnHeader(5).text("cols", {0, 0, 80, 5}, "COLS");
    s.layout.setRows(rowsFor(QStringList(8, "X")));
    const PageModel m = s.layout.render();

    // Page 1 body: 60 - 15 - 5 = 40 mm, four rows; then 55 mm, five rows.
    ASSERT_EQ(m.pageCount(), 2);
    EXPECT_EQ(m.pages[0].findAll("title").size(), 1);
    EXPECT_DOUBLE_EQ(m.pages[0].find("title")->rect.top(), 20.0);   // under the page header
    EXPECT_TRUE(m.pages[1].findAll("title").isEmpty());
    EXPECT_DOUBLE_EQ(m.pages[0].find("cols")->rect.top(), 35.0);
    EXPECT_DOUBLE_EQ(m.pages[1].find("cols")->rect.top(), 20.0);
    EXPECT_EQ(m.pages[0].findAll("code").size(), 4);
    EXPECT_EQ(m.pages[1].findAll("code").size(), 4);
    EXPECT_DOUBLE_EQ(topsOf(m, "code", 1).first(), 25.0);
}

TEST(ReportPagination, SummaryFollowsTheLastRowOrMovesToANewPage)
{
    for (int rows : {3, 6}) {
        SCOPED_TRACE(rows);
        SmallLayout s;
        s.layout.summary(10).text("end", {0, 0, 80, 5}, "END");
        s.layout.setRows(rowsFor(QStringList(rows, "X")));
        const PageModel m = s.layout.render();
        const auto ends = m.findAll("end");
        ASSERT_EQ(ends.size(), 1);
        if (rows == 3) {
            EXPECT_EQ(m.pageCount(), 1);
            EXPECT_DOUBLE_EQ(ends[0]->rect.top(), 50.0);
        } else {
            // Six rows fill the body; the summary opens page 2 with its header.
            ASSERT_EQ(m.pageCount(), 2);
            EXPECT_EQ(m.pages[1].find("end"), ends[0]);
            EXPECT_DOUBLE_EQ(ends[0]->rect.top(), 20.0);
            EXPECT_NE(m.pages[1].find("head"), nullptr);
            EXPECT_NE(m.pages[1].find("pageNo"), nullptr);
        }
    }
}

TEST(ReportPagination, APageFooterSumCountsOnlyTheRowsOnItsPage)
{
    SmallLayout s;
    s.layout.addSum("qty", "PRO_QTY");
    s.layout.pageFooter().computed("sum", {40, 0, 40, 5}, [&s](const Context &) {
        return QString::number(s.layout.sum("qty"));
    });
    s.layout.detail().computed("running", {40, 0, 20, 5}, [&s](const Context &) {
        return QString::number(s.layout.sum("qty"));
    });
    s.layout.setRows(rowsFor(QStringList(8, "X")));   // quantities 1 to 8
    const PageModel m = s.layout.render();
    ASSERT_EQ(m.pageCount(), 2);
    // Row 7 went to page 2: page 1 closes with 1 + ... + 6.
    EXPECT_EQ(textsOf(m, "sum"), (QStringList{"21", "36"}));
    EXPECT_EQ(textsOf(m, "running"), (QStringList{"1", "3", "6", "10", "15", "21", "28", "36"}));
}

TEST(ReportPagination, ANegativeMarginCountsAsNone)
{
    SmallLayout s;
    s.layout.page().margins = QMarginsF(10, 15, 0, 12.5 - 15);   // bottom worked out from the top
    s.layout.setRows(rowsFor(QStringList(6, "X")));
    const PageModel m = s.layout.render();
    EXPECT_EQ(m.margins, QMarginsF(10, 15, 0, 0));
    ASSERT_EQ(m.pageCount(), 1);
    // The footer ends at the paper's edge, not 2.5 mm past it.
    EXPECT_DOUBLE_EQ(m.pages[0].find("pageNo")->rect.top(), 90.0);
}

TEST(ReportPagination, DetailBandsFillTheColumnsAcrossThenDown)
{
    SmallLayout s;
    s.layout.page().columns = 2;   // 80 mm of printable width: columns 40 mm apart
    s.layout.summary(10).text("end", {0, 0, 80, 5}, "END");
    QStringList codes;
    for (int i = 1; i <= 15; ++i)
        codes << QString::number(i);
    s.layout.setRows(rowsFor(codes));
    const PageModel m = s.layout.render();

    // Six lines of two on a page: twelve rows, then three and the summary.
    ASSERT_EQ(m.pageCount(), 2);
    QList<QPointF> at;
    for (const PageItem *it : m.pages[0].findAll("code"))
        at.append(it->rect.topLeft());
    ASSERT_EQ(at.size(), 12);
    EXPECT_EQ(at.mid(0, 3), (QList<QPointF>{{10, 20}, {50, 20}, {10, 30}}));
    EXPECT_EQ(at.last(), QPointF(50, 70));
    EXPECT_EQ(textsOf(m, "code").mid(12), (QStringList{"13", "14", "15"}));
    EXPECT_EQ(m.pages[1].findAll("code").last()->rect.topLeft(), QPointF(10, 30));
    // The summary starts below the half-filled line, at the left margin.
    EXPECT_EQ(m.pages[1].find("end")->rect.topLeft(), QPointF(10, 40));
}

TEST(ReportPagination, ABandTallerThanTheBodyPrintsOnceInsteadOfLooping)
{
    SmallLayout s;
    s.layout.detail().height = 75;
    s.layout.setRows(rowsFor({"A", "B"}));
    const PageModel m = s.layout.render();
    ASSERT_EQ(m.pageCount(), 2);
    EXPECT_EQ(m.pages[0].findAll("code").size(), 1);
    EXPECT_EQ(m.pages[1].findAll("code").size(), 1);
}

TEST(ReportData, NoDataSetPrintsTheDetailOnceAnEmptyOnePrintsNone)
{
    SmallLayout s;
    s.layout.title(5).text("title", {0, 0, 80, 5}, "TITLE");
    s.layout.summary(5).text("end", {0, 0, 80, 5}, "END");
    s.layout.detail().text("fixed", {40, 0, 30, 5}, "ONCE");

    PageModel m = s.layout.render();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(textsOf(m, "fixed"), QStringList{"ONCE"});
    EXPECT_EQ(textsOf(m, "code"), QStringList{""});

    s.layout.setRows(Rows{});
    m = s.layout.render();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_TRUE(m.findAll("fixed").isEmpty());
    EXPECT_EQ(textsOf(m, "title"), QStringList{"TITLE"});
    EXPECT_EQ(textsOf(m, "end"), QStringList{"END"});
    EXPECT_EQ(textsOf(m, "head"), QStringList{"HEADER"});
    EXPECT_EQ(textsOf(m, "pageNo"), QStringList{"1"});
}

TEST(ReportData, GroupFootersCarryTheGroupsSumsAndLastRowThenReset)
{
    Layout layout;
    layout.setPage(PageSetup::letter());
    Group &g = layout.addGroup("byCode", "pro_no");   // field names are case-blind
    g.addSum("qty", "PRO_QTY");
    g.addSum("price", "PRICE");
    g.header(5).field("key", {0, 0, 20, 5}, "PRO_NO");
    Band &gf = g.footer(5.6);
    gf.field("name", {12.2, 0, 30.4, 5}, "PRO_NAME");
    gf.computed("qty", {6.6, 0, 5, 5}, [&g](const Context &) { return QString::number(g.sum("qty")); });
    gf.computed("price", {42.6, 0, 12.4, 5}, [&g](const Context &) {
        return formatNumber(g.sum("price"), "##,###,##0.00");
    });
    gf.computed("count", {60, 0, 10, 5}, [&g](const Context &) { return QString::number(g.rowCount()); });
    layout.detail(5).field("line", {0, 0, 20, 5}, "PRO_NAME");
    layout.detail().enabled = false;   // switched off: no line per row, sums still run
    layout.addSum("all", "PRO_QTY");
    layout.summary(5).computed("all", {0, 0, 20, 5},
                               [&layout](const Context &) { return QString::number(layout.sum("all")); });
    layout.setRows(rowsFor({"A", "A", "A", "B", "", ""}));

    const PageModel m = layout.render();
    EXPECT_TRUE(m.findAll("line").isEmpty());
    EXPECT_EQ(textsOf(m, "key"), (QStringList{"A", "B", ""}));
    EXPECT_EQ(textsOf(m, "qty"), (QStringList{"6", "4", "11"}));
    EXPECT_EQ(textsOf(m, "price"), (QStringList{"60.00", "40.00", "110.00"}));
    EXPECT_EQ(textsOf(m, "name"), (QStringList{"name 3", "name 4", "name 6"}));
    EXPECT_EQ(textsOf(m, "count"), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(textsOf(m, "all"), QStringList{"21"});
    // Header, footer, header, footer ... in the order the groups come.
    QStringList order;
    for (const PageItem &it : m.pages[0].items)
        order << it.name;
    EXPECT_EQ(order, (QStringList{"key", "name", "qty", "price", "count", "key", "name", "qty",
                                  "price", "count", "key", "name", "qty", "price", "count", "all"}));
}

TEST(ReportData, InnerGroupFootersCloseBeforeTheOuterOnes)
{
    Layout layout;
    Group &outer = layout.addGroup("outer", [](const Row &r) { return r.text("PRO_NO").left(1); });
    Group &inner = layout.addGroup("inner", "PRO_NO");
    outer.addSum("n", "PRO_QTY");
    inner.addSum("n", "PRO_QTY");
    outer.footer(5).computed("o", {0, 0, 10, 5}, [&outer](const Context &) {
        return QStringLiteral("O%1").arg(outer.sum("n"));
    });
    inner.footer(5).computed("i", {0, 0, 10, 5}, [&inner](const Context &) {
        return QStringLiteral("I%1").arg(inner.sum("n"));
    });
    layout.detail(0);
    layout.setRows(rowsFor({"A1", "A1", "A2", "B1"}));
    const PageModel m = layout.render();
    EXPECT_EQ(m.texts(), (QStringList{"I3", "I3", "O6", "I4", "O4"}));
}

TEST(ReportData, RowHookSetsEachRowsHeight)
{
    Layout layout;
    layout.setPage(PageSetup::letter());
    layout.detail(6.6).field("name", {32.3, 0, 77.8, 6}, "PRO_NAME");
    layout.detail().field("attrib", {32.3, 5.8, 77.8, 6}, "ATTRIB");
    layout.onBeforeRow = [](Layout &l, const Row &row) {
        const bool extra = !row.text("ATTRIB").isEmpty();
        l.detailBand()->height = extra ? 13.5 : 6.6;
        l.detailBand()->item("attrib")->visible = extra;
    };
    layout.setRows(QList<QVariantMap>{{{"PRO_NAME", "a"}, {"ATTRIB", ""}},
                                      {{"PRO_NAME", "b"}, {"ATTRIB", "red"}},
                                      {{"PRO_NAME", "c"}, {"ATTRIB", ""}}});
    const PageModel m = layout.render();
    EXPECT_EQ(topsOf(m, "name", 0), (QList<double>{0, 6.6, 20.1}));
    EXPECT_EQ(textsOf(m, "attrib"), QStringList{"red"});
}

TEST(ReportData, BandHookChangesItemsAndMaySkipOnePrinting)
{
    Layout layout;
    Band &d = layout.detail(5);
    d.text("label", {0, 0, 20, 5}, "?");
    d.beforePrint = [](Band &band, Context &ctx) {
        Item &label = band["label"];
        label.text = ctx.row.text("PRO_NO");
        label.alignment = ctx.rowNumber == 2 ? Qt::AlignRight : Qt::AlignLeft;
        label.rect.moveLeft(ctx.rowNumber * 10.0);
        ctx.printBand = ctx.row.text("PRO_NO") != "skip";
    };
    layout.setRows(rowsFor({"one", "two", "skip", "four"}));
    const PageModel m = layout.render();
    const auto labels = m.findAll("label");
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(textsOf(m, "label"), (QStringList{"one", "two", "four"}));
    EXPECT_EQ(labels[1]->alignment, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(labels[2]->rect.left(), 40.0);
    // A skipped printing takes no room.
    EXPECT_DOUBLE_EQ(labels[2]->rect.top(), 10.0);
}

TEST(ReportData, GenerationHookReadsAQueryAndSetsMargins)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "report_query_test");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table invoice1 (inv_no text, pro_name text, price real)"));
        q.prepare("insert into invoice1 values (:no, :name, :price)");
        for (const auto &[no, name, price] :
             std::vector<std::tuple<QString, QString, double>>{{"A", "x", 1.5}, {"B", "y", 2}, {"A", "z", 3}}) {
            q.bindValue(":no", no);
            q.bindValue(":name", name);
            q.bindValue(":price", price);
            ASSERT_TRUE(q.exec());
        }

        Layout layout;
        layout.detail(5).field("name", {0, 0, 20, 5}, "PRO_NAME");
        layout.detail().field("price", {20, 0, 20, 5}, "PRICE", "#######0.00");
        layout.onBeforeGeneration = [&db](Layout &l) {
            l.page().margins.setTop(5);
            l.page().margins.setLeft(7);
            QSqlQuery lines(db);
            lines.prepare("select * from invoice1 where inv_no = :no order by price");
            lines.bindValue(":no", "A");
            lines.exec();
            l.setQuery(lines);
        };
        const PageModel m = layout.render();
        EXPECT_EQ(textsOf(m, "name"), (QStringList{"x", "z"}));
        EXPECT_EQ(textsOf(m, "price"), (QStringList{"1.50", "3.00"}));
        EXPECT_EQ(m.pages[0].find("name")->rect.topLeft(), QPointF(7, 5));
        EXPECT_EQ(m.margins, QMarginsF(7, 5, 0, 0));
    }
    QSqlDatabase::removeDatabase("report_query_test");
}

TEST(ReportData, FieldsReadNamedRecordsAndEmptyValuesStayEmpty)
{
    Layout layout;
    Band &h = layout.pageHeader(10);
    h.field("cust", {0, 0, 20, 5}, "CUST_NAME").from("header");
    h.field("disc", {20, 0, 20, 5}, "DISCOUNT", "##,###,##0.00").from("header");
    h.field("missing", {40, 0, 20, 5}, "NO_SUCH", "##,###,##0.00").from("header");
    layout.setRecord("header", Row(QVariantMap{{"cust_name", "สมชาย"}, {"discount", 50}}));
    const PageModel m = layout.render();
    EXPECT_EQ(m.textOf("cust"), "สมชาย");
    EXPECT_EQ(m.textOf("disc"), "50.00");
    EXPECT_EQ(m.textOf("missing"), "");
}

TEST(ReportData, PageCarriesSizeMarginsCopiesAndItemDetails)
{
    for (const auto &[page, size] : std::vector<std::pair<PageSetup, QSizeF>>{
             {PageSetup::letter(), {215.9, 279.4}},
             {PageSetup::a4(), {210, 297}},
             {PageSetup::custom(160, 220), {160, 220}}}) {
        Layout layout;
        layout.setPage(page);
        layout.page().margins = QMarginsF(6, 2, 1, 0);
        layout.setCopies(3);
        layout.setDefaultFont({"CordiaUPC", 11, true});
        layout.detail(20).text("t", {1, 2, 30, 5}, "x").centred();
        layout.detail().barcode("bc", {1, 8, 30, 10}, barcode::Symbology::Ean13, "590123412345");
        const PageModel m = layout.render();
        EXPECT_EQ(m.pageSize, size);
        EXPECT_EQ(m.margins, QMarginsF(6, 2, 1, 0));
        EXPECT_EQ(m.copies, 3);
        const PageItem *t = m.pages[0].find("t");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->band, BandKind::Detail);
        EXPECT_EQ(t->font, (FontSpec{"CordiaUPC", 11, true}));
        EXPECT_EQ(t->alignment, Qt::AlignHCenter | Qt::AlignTop);
        EXPECT_EQ(t->rect, QRectF(7, 4, 30, 5));
        const PageItem *bc = m.pages[0].find("bc");
        ASSERT_NE(bc, nullptr);
        EXPECT_EQ(bc->barcode.symbology, barcode::Symbology::Ean13);
        EXPECT_EQ(bc->text, "5901234123457");   // completed with its check digit
    }
}

struct MaskCase {
    double value;
    const char *mask;
    const char *expected;
};

class NumberMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(NumberMask, Formats)
{
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().mask), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    LayoutMasks, NumberMask,
    ::testing::Values(MaskCase{1234.5, "###,###,##0.00", "1,234.50"},
                      MaskCase{2500.5, "###,###,##0.00", "2,500.50"},
                      MaskCase{0, "###,###,##0.00", "0.00"},
                      MaskCase{1234567.891, "###,###,##0.00", "1,234,567.89"},
                      MaskCase{1e9, "###,###,##0.00", "1,000,000,000.00"},
                      MaskCase{-1234.5, "##,###,##0.00", "-1,234.50"},
                      MaskCase{999.995, "##,###,##0.00", "1,000.00"},
                      MaskCase{1.005, "##,###,##0.00", "1.01"},
                      MaskCase{-0.001, "##,###,##0.00", "0.00"},
                      MaskCase{1070, "#######0.00", "1070.00"},
                      MaskCase{1234567.5, "#######0.00", "1234567.50"},
                      MaskCase{0.07, "#######0.00", "0.07"},
                      MaskCase{0, "###,###,###.00", ".00"},
                      MaskCase{0.5, "###,###,###.00", ".50"},
                      MaskCase{12345.678, "###,###,###.00", "12,345.68"},
                      MaskCase{6, "", "6"},
                      MaskCase{2.5, "", "2.5"}));

TEST(ReportOutput, CopiesArePrintedByAPrinterThatCannotMakeThem)
{
    SmallLayout s;
    s.layout.setRows(rowsFor(QStringList(8, "X")));   // two pages
    s.layout.setCopies(3);
    const PageModel m = s.layout.render();
    QTemporaryDir dir;
    const QString path = dir.filePath("copies.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer, m);
    EXPECT_EQ(printer.copyCount(), 3);
    ASSERT_FALSE(printer.supportsMultipleCopies());
    ASSERT_TRUE(printModel(printer, m));

    EXPECT_TRUE(pdfInfo(path).contains(QRegularExpression("Pages:\\s+6\\b")));
}

TEST(ReportOutput, ATurnedPageGoesOutAsLandscapePaper)
{
    Layout layout;
    layout.setPage(PageSetup::letter().turned());
    layout.detail(10).text("t", {250, 0, 20, 8}, "END");   // only fits across the wide page
    const PageModel m = layout.render();
    EXPECT_EQ(m.pageSize, QSizeF(279.4, 215.9));

    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, m);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("wide.pdf");
    ASSERT_TRUE(writePdf(m, pdf));
    EXPECT_TRUE(pdfInfo(pdf).contains(QRegularExpression("Page size:\\s+792 x 612 pts")));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("END"));
}

TEST(ReportOutput, PdfKeepsThaiTextForPdftotext)
{
    Layout layout;
    layout.setPage(PageSetup::letter());
    layout.pageHeader(20).text("title", {59, 2.4, 82.8, 10}, "ใบเสร็จรับเงิน").centred().pt(18).bold();
    layout.detail(8).field("name", {10, 0, 100, 7}, "PRO_NAME").withFont({"CordiaUPC", 14});
    layout.pageFooter(10).text("due", {100, 0, 100, 8}, "กำหนดชำระเงิน").right();
    layout.setRows(QList<QVariantMap>{{{"PRO_NAME", "ค่าเช่าห้อง"}}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("thai.pdf");
    ASSERT_TRUE(writePdf(layout.render(), pdf));

    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("ใบเสร็จรับเงิน")) << text.toStdString();
    EXPECT_TRUE(text.contains("ค่าเช่าห้อง")) << text.toStdString();
    EXPECT_TRUE(text.contains("กำหนดชำระเงิน")) << text.toStdString();

    // Every font is embedded: the file reads the same on a machine without them.
    QProcess fonts;
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    for (const QString &line : lines.mid(2))
        EXPECT_TRUE(line.contains(QRegularExpression("\\s(Identity-H|WinAnsi|Custom|Builtin)\\s+yes\\s")))
            << line.toStdString();
}

TEST(ReportOutput, ImagesStretchIntoTheirBoxAndAMissingPictureLeavesItEmpty)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath("logo.png");
    ASSERT_TRUE(red.save(path));

    Layout layout;
    layout.setPage(PageSetup::custom(50, 50));
    layout.detail(50).image("logo", {10, 10, 20, 20}, path);
    layout.detail().image("gone", {10, 35, 10, 10}, dir.filePath("missing.bmp"));
    const PageModel m = layout.render();
    ASSERT_NE(m.pages[0].find("gone"), nullptr);
    EXPECT_TRUE(m.pages[0].find("gone")->image.isNull());

    const QImage img = renderImage(m, 0, 254);   // 10 dots per mm
    EXPECT_EQ(img.pixelColor(105, 105), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(295, 295), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(95, 105), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(150, 400), QColor(Qt::white));
}

TEST(ReportOutput, LaterItemsCoverEarlierOnesAndBoxesUseTheirLineColour)
{
    const QColor teal = QColor::fromRgb(rgbFromWindowsColor(8421440));
    EXPECT_EQ(teal, QColor(0x40, 0x80, 0x80));
    Layout layout;
    layout.setPage(PageSetup::custom(50, 50));
    Band &d = layout.detail(50);
    d.box("frame", {5, 5, 40, 40}, teal).pen(1.0);
    d.box("under", {10, 10, 10, 10}, Qt::black).filled(Qt::black);
    d.text("cover", {10, 10, 10, 10}, "").filled(Qt::white);
    d.dottedLine("dots", {25, 20, 15, 2});
    const QImage img = renderImage(layout.render(), 0, 254);
    EXPECT_EQ(img.pixelColor(52, 250), teal);            // left edge of the frame
    EXPECT_EQ(img.pixelColor(150, 150), QColor(Qt::white));   // covered by the later item
    int dark = 0;
    for (int x = 250; x < 400; ++x)
        dark += img.pixelColor(x, 210).value() < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);    // a dotted rule: some dots ...
    EXPECT_LT(dark, 130);   // ... and gaps between them
}

// ------------------------------------------------------------ print jobs

namespace {
class CountingLayout : public Layout {
public:
    using Layout::Layout;
    QStringList *events = nullptr;

protected:
    void afterPrint() override { events->append("printed"); }
    void afterPreview() override { events->append("previewClosed"); }
};
}  // namespace

TEST(ReportJobs, EachWayOfPrintingReleasesTheLayoutOnce)
{
    struct Case {
        const char *name;
        PrintMode mode;
        RecordingPrintSink::PreviewAction action;
        QStringList events;
    };
    using A = RecordingPrintSink::PreviewAction;
    const std::vector<Case> cases{
        {"modal preview closed", PrintMode::PreviewModal, A::Close, {"previewClosed", "released"}},
        {"modal preview printed", PrintMode::PreviewModal, A::PrintThenClose,
         {"printed", "previewClosed", "released"}},
        {"modeless preview printed", PrintMode::PreviewModeless, A::PrintThenClose,
         {"printed", "previewClosed", "released"}},
        {"direct print", PrintMode::Print, A::Close, {"printed", "released"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrintSink sink;
        sink.modalAction = sink.modelessAction = c.action;
        QStringList events;
        QPointer<CountingLayout> layout = new CountingLayout;
        layout->events = &events;
        layout->detail(5).text("t", {0, 0, 10, 5}, "x");
        QObject::connect(layout, &QObject::destroyed, [&events] { events << "released"; });
        if (c.mode == PrintMode::Print)
            layout->print();
        else
            layout->preview(c.mode == PrintMode::PreviewModal);
        runDeferredDeletes();
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(layout.isNull());
        ASSERT_EQ(sink.jobCount(), 1);
        EXPECT_EQ(sink.mode(0), c.mode);
        EXPECT_EQ(sink.texts(), QStringList{"x"});
    }
}

TEST(ReportJobs, AModelessPreviewKeepsTheLayoutUntilItCloses)
{
    RecordingPrintSink sink;
    QPointer<Layout> layout = new Layout;
    int ended = 0;
    QObject::connect(layout, &Layout::jobEnded, [&ended] { ++ended; });
    layout->preview(false);
    runDeferredDeletes();
    ASSERT_FALSE(layout.isNull());
    EXPECT_TRUE(layout->isBusy());
    EXPECT_EQ(sink.openPreviews(), 1);

    sink.printFromPreview(0);   // printing from the preview closes it
    sink.closePreview(0);       // a second close changes nothing
    sink.closeAll();
    runDeferredDeletes();
    EXPECT_TRUE(layout.isNull());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sink.printedCount(), 1);
}

TEST(ReportJobs, ALayoutWithItsOwnReleaseRuleStaysUntilItReleases)
{
    RecordingPrintSink sink;
    QPointer<Layout> layout = new Layout;
    layout->setAutoRelease(false);
    layout->preview();
    runDeferredDeletes();
    ASSERT_FALSE(layout.isNull());
    layout->release();
    layout->release();
    runDeferredDeletes();
    EXPECT_TRUE(layout.isNull());
}

TEST(ReportJobs, AFailingGenerationIsShownAndEndsTheJob)
{
    RecordingPrintSink sink;
    ScriptedPrompts prompts;
    Prompts::install(&prompts);
    QPointer<Layout> layout = new Layout;
    layout->onBeforeGeneration = [](Layout &) { throw DbError("database is locked"); };
    layout->preview();
    runDeferredDeletes();
    Prompts::install(nullptr);
    EXPECT_EQ(prompts.texts(), QStringList{"database is locked"});
    EXPECT_EQ(sink.jobCount(), 0);
    EXPECT_TRUE(layout.isNull());
}

TEST(ReportJobs, LivePreviewReleasesItsJobOnceWhenClosed)
{
    for (PrintMode mode : {PrintMode::PreviewModeless, PrintMode::PreviewModal}) {
        Layout layout;
        layout.detail(5).text("t", {0, 0, 10, 5}, "x");
        auto job = std::make_shared<PrintJob>(layout.render(), mode);
        int released = 0, printed = 0;
        job->onReleased = [&released] { ++released; };
        job->onPrinted = [&printed] { ++printed; };
        LivePrintSink live;
        auto closeTheDialog = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QPrintPreviewDialog *>(w); d && d->isVisible())
                    d->reject();
        };
        if (mode == PrintMode::PreviewModal)
            QTimer::singleShot(0, closeTheDialog);
        live.submit(job);
        if (mode == PrintMode::PreviewModeless) {
            EXPECT_EQ(released, 0);
            closeTheDialog();
        }
        runDeferredDeletes();
        EXPECT_EQ(released, 1);
        EXPECT_EQ(printed, 0);
        job->release();
        EXPECT_EQ(released, 1);
    }
}

TEST(ReportJobs, LivePreviewOpensAtThePagesWidth)
{
    Layout layout;
    layout.detail(150).text("t", {0, 0, 10, 5}, "x");
    layout.setRows(rowsFor({"A", "B", "C"}));
    auto job = std::make_shared<PrintJob>(layout.render(), PrintMode::PreviewModeless);
    ASSERT_GE(job->model().pages.size(), 2u);
    LivePrintSink live;
    live.submit(job);
    QPrintPreviewDialog *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QPrintPreviewDialog *>(w); d && d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    auto *view = dialog->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(view->pageCount(), int(job->model().pages.size()));
    dialog->reject();
    runDeferredDeletes();
    EXPECT_TRUE(job->isReleased());
}

TEST(ReportOutput, ThePrinterAndAPdfCarryTheJobsTitle)
{
    PageModel m;
    m.jobName = QStringLiteral(" ใบเสร็จรับเงิน/ใบกำกับภาษี SRVV2000001");
    m.pages.push_back(Page{});
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, m);
    EXPECT_EQ(printer.docName(), QStringLiteral("ใบเสร็จรับเงิน-ใบกำกับภาษี SRVV2000001"))
        << "no blank in front, no folder in the suggested file name";
    EXPECT_EQ(printer.docName() + QStringLiteral(".pdf"), m.pdfFileName());

    QTemporaryDir dir;
    const QString pdf = dir.filePath("titled.pdf");
    ASSERT_TRUE(writePdf(m, pdf));
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี SRVV2000001")));
}
