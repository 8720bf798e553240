#pragma once
// A banded print layout.
//
// A layout declares its page, its bands and their items once (in its
// constructor), then fills the variable parts in its hooks while it
// generates. render() produces a PageModel; preview() and print() hand that
// model to the current PrintSink. All sizes are millimetres.
//
//     class TSample : public report::Layout {
//     public:
//         explicit TSample(QObject *parent = nullptr) : Layout(parent) {
//             setPage(report::PageSetup::letter());
//             setDefaultFont({"EucrosiaUPC", 14});
//             auto &head = pageHeader(20.0);
//             head.text("title", {59.0, 2.4, 82.8, 8.0}, "ใบแจ้งหนี้").centred().pt(18).bold();
//             auto &line = detail(6.6);
//             line.field("PRO_NAME", {32.3, 0, 77.8, 6.0}, "PRO_NAME");
//             line.field("PRICE", {180.4, 0, 21.7, 6.0}, "PRICE", "###,###,##0.00").right();
//             addSum("total", "PRICE");
//             auto &foot = pageFooter(10.0);
//             foot.computed("sum", {177.0, 1, 25.7, 6}, [this](const report::Context &) {
//                 return report::formatNumber(sum("total"), "##,###,##0.00");
//             }).right();
//         }
//     protected:
//         void beforeGeneration() override {       // open the queries here
//             page().margins.setTop(5.0);
//             QSqlQuery q = m_db.exec("select * from invoice1 where inv_no = :no", {{"no", no}});
//             setRows(report::rowsOf(q));
//         }
//         void beforeRow(const report::Row &row) override {
//             detailBand()->height = row.text("ATTRIB").isEmpty() ? 6.6 : 13.5;
//         }
//     };
//
//     auto *layout = new TSample(qApp);   // released by itself when its job ends
//     layout->preview();
//
// Group on a key with per-group sums (they start again at zero after each
// group footer; the footer sees the group's last row):
//
//     auto &g = addGroup("byCode", "PRO_NO");
//     g.addSum("qty", "PRO_QTY");
//     auto &gf = g.footer(5.6);
//     gf.field("name", {12.2, 0, 30.4, 5}, "PRO_NAME");           // the group's last row
//     gf.computed("qty", {6.6, 0, 5, 5}, [&g](const report::Context &) {
//         return QString::number(g.sum("qty")); });
//     detail(5.6).enabled = false;          // no line per row; sums still run
#include "platform/report/band.h"
#include "platform/report/number_mask.h"
#include "platform/report/page_model.h"
#include "platform/report/row.h"

#include <QHash>
#include <QMarginsF>
#include <QObject>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace report {

class Layout;
class PrintJob;
enum class PrintMode;

// Paper and margins of a layout, portrait unless turned(). margins: left,
// top, right, bottom.
// columns: the detail bands fill that many columns across the printable
// width, left to right, each column (width + columnSpacing) / columns from
// the one before; the other bands span the page.
struct PageSetup {
    QSizeF size{215.9, 279.4};
    QMarginsF margins{0, 0, 0, 0};
    int copies = 1;
    int columns = 1;
    double columnSpacing = 0;

    static PageSetup letter() { return {{215.9, 279.4}, {}, 1, 1, 0}; }
    static PageSetup a4() { return {{210.0, 297.0}, {}, 1, 1, 0}; }
    static PageSetup custom(double widthMm, double heightMm) { return {{widthMm, heightMm}, {}, 1, 1, 0}; }
    // The same paper turned on its side: landscape.
    PageSetup turned() const { PageSetup p = *this; p.size.transpose(); return p; }
};

// A running sum of one field (or of a function of the row).
class Sum {
public:
    Sum(QString field, std::function<double(const Row &)> of = {});
    void add(const Row &row);
    void reset() { m_value = 0; m_count = 0; }
    double value() const { return m_value; }
    int count() const { return m_count; }

private:
    QString m_field;
    std::function<double(const Row &)> m_of;
    double m_value = 0;
    int m_count = 0;
};

// Rows that share a key. The header prints before the first row of each
// group, the footer after its last; the group's sums cover its rows only.
class Group {
public:
    Group(Layout &layout, QString name, std::function<QVariant(const Row &)> key);
    Group(const Group &) = delete;
    Group &operator=(const Group &) = delete;

    const QString &name() const { return m_name; }
    Band &header(double height = 0);   // created on first use
    Band &footer(double height = 0);
    Band *headerBand() const { return m_header.get(); }
    Band *footerBand() const { return m_footer.get(); }

    Sum &addSum(const QString &name, const QString &field);
    Sum &addSum(const QString &name, std::function<double(const Row &)> of);
    double sum(const QString &name) const;   // 0 for an unknown name
    int rowCount() const { return m_rows; }  // rows of the current group
    const Row &lastRow() const { return m_last; }
    QVariant key(const Row &row) const { return m_key(row); }

private:
    friend class Generator;
    Layout &m_layout;
    QString m_name;
    std::function<QVariant(const Row &)> m_key;
    std::unique_ptr<Band> m_header, m_footer;
    std::vector<std::pair<QString, Sum>> m_sums;
    int m_rows = 0;
    Row m_last;
};

// What a hook or an expression sees while the layout generates.
class Context {
public:
    Layout &layout;
    const Row &row;          // the current row; in a group footer the group's
                             // last row; empty outside rows
    int rowNumber = 0;       // 1-based number of the current row, 0 outside rows
    int page = 1;            // 1-based page being filled
    Band *band = nullptr;    // the band about to print, if any
    bool printBand = true;   // a band hook may clear it to skip this printing
};

class Layout : public QObject {
    Q_OBJECT
public:
    explicit Layout(QObject *parent = nullptr);
    ~Layout() override;

    // --- page
    void setPage(const PageSetup &page) { m_page = page; }
    PageSetup &page() { return m_page; }
    const PageSetup &page() const { return m_page; }
    void setCopies(int copies) { m_page.copies = copies; }
    void setJobName(const QString &name) { m_jobName = name; }   // the print job's name
    const QString &jobName() const { return m_jobName; }
    // Font given to items created after this call.
    void setDefaultFont(const FontSpec &font) { m_defaultFont = font; }
    const FontSpec &defaultFont() const { return m_defaultFont; }

    // --- bands (created on first call; the height applies when given > 0)
    Band &title(double height = 0);
    Band &pageHeader(double height = 0);
    Band &columnHeader(double height = 0);
    Band &detail(double height = 0);
    Band &summary(double height = 0);
    Band &pageFooter(double height = 0);
    Band *titleBand() const;
    Band *pageHeaderBand() const;
    Band *columnHeaderBand() const;
    Band *detailBand() const;
    Band *summaryBand() const;
    Band *pageFooterBand() const;

    // Groups, outermost first.
    Group &addGroup(const QString &name, const QString &keyField);
    Group &addGroup(const QString &name, std::function<QVariant(const Row &)> key);
    Group *group(const QString &name) const;

    // Finds an item by name in any band (first match in band order).
    Item *item(const QString &name) const;

    // --- data
    // No data set (the default, or after clearDataSet): the detail band
    // prints once. An empty data set prints no detail band at all.
    void setRows(const Rows &rows);
    void setRows(const QList<QVariantMap> &rows);
    void setRows(const QList<QSqlRecord> &rows);
    void setQuery(QSqlQuery &query);      // reads every row now, see rowsOf
    void clearDataSet();
    bool hasDataSet() const { return m_rows.has_value(); }
    const Rows &rows() const;

    // Named single records that items read with Item::from(name) (the
    // document header beside its lines, the settings row).
    void setRecord(const QString &name, const Row &row) { m_records[name] = row; }
    Row record(const QString &name) const { return m_records.value(name); }

    // Sums over all rows. A row counts from the placing of its detail band
    // on: that band's items see it, the band's own hook not yet, and the
    // footer of a page the row did not fit on never does.
    Sum &addSum(const QString &name, const QString &field);
    Sum &addSum(const QString &name, std::function<double(const Row &)> of);
    double sum(const QString &name) const;

    // --- output
    // Runs the generation: beforeGeneration(), then the bands page by page.
    // Throws what a hook throws (a DbError, say).
    PageModel render();

    // Renders and hands the model to the current PrintSink. A failure while
    // generating is shown through prompts() and ends the job. modal: the call
    // returns once the preview is closed.
    void preview(bool modal = true);
    void print();

    // True from preview()/print() until its job ends.
    bool isBusy() const { return m_busy; }

    // Frees the layout (deleteLater) once, however often it is called.
    void release();
    // Release when the job ends (the preview closes, or a direct print
    // ends). On by default; a layout with its own rule turns it off and calls
    // release() from afterPreview() or afterPrint().
    void setAutoRelease(bool on) { m_autoRelease = on; }
    bool autoRelease() const { return m_autoRelease; }

    // Optional hooks for layouts declared without a subclass (tests); the
    // virtual hooks below call them.
    std::function<void(Layout &)> onBeforeGeneration;
    std::function<void(Layout &, const Row &)> onBeforeRow;

signals:
    void printed();        // a print of this layout has finished
    void previewClosed();
    void jobEnded();       // the preview has closed or the direct print ended

protected:
    // Start of generation: read the hand-over values, open the queries, set
    // margins and copies, set texts that do not change per row.
    virtual void beforeGeneration();
    // Before each row of the data set (also when the detail band is switched
    // off), before the row's group bands and its detail band print.
    virtual void beforeRow(const Row &row);
    // After each completed print, from the preview or direct.
    virtual void afterPrint() {}
    // After the preview has closed (after afterPrint when printed from it).
    virtual void afterPreview() {}

private:
    friend class Generator;
    void submit(PrintMode mode);
    void jobPrinted();
    void endJob(bool previewed);

    PageSetup m_page;
    QString m_jobName;
    FontSpec m_defaultFont;
    std::unique_ptr<Band> m_title_, m_pageHeader, m_columnHeader, m_detail, m_summary,
        m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::optional<Rows> m_rows;
    QHash<QString, Row> m_records;
    std::vector<std::pair<QString, Sum>> m_sums;
    bool m_busy = false;
    bool m_autoRelease = true;
    bool m_released = false;
};

}  // namespace report
