/*
 * Turns a declared layout of bands, groups and sums into pages of placed items and hands them to
 * the current PrintSink as a job. submit calls render, where a fresh Generator walks the rows,
 * printing group headers, details and group footers, then the summary, and breaking pages as they
 * fill. It works on the layout's own bands and sums, so hooks and computed items read running
 * values. The job's callbacks lead back to jobPrinted and endJob, which raise the signals and may
 * release the layout.
 */
#include "platform/report/layout.h"

#include "platform/barcode/barcode.h"
#include "platform/prompts.h"
#include "platform/report/print_sink.h"

#include <QFileInfo>
#include <algorithm>
#include <QPointer>
#include <QSqlQuery>

namespace report {

// ---------------------------------------------------------------- Sum

Sum::Sum(QString field, std::function<double(const Row &)> of)
    : m_field(std::move(field)), m_of(std::move(of))
{
}

// A given function takes the place of the field. A null field adds 0, yet its row still raises the
// count: 5, null and 7 add 12 to the value and 3 to the count.
void Sum::add(const Row &row)
{
    m_value += m_of ? m_of(row) : row.value(m_field).toDouble();
    ++m_count;
}

namespace {
double sumIn(const std::vector<std::pair<QString, Sum>> &sums, const QString &name)
{
    // An unknown name gives 0 rather than an error, so a misspelt one prints as a plain zero.
    for (const auto &[n, s] : sums)
        if (n == name)
            return s.value();
    return 0;
}

// Adding a name again replaces that sum in place. The result refers into the vector, so hold it
// only until another new name is added, when the elements may move.
Sum &addTo(std::vector<std::pair<QString, Sum>> &sums, const QString &name, Sum sum)
{
    for (auto &[n, s] : sums)
        if (n == name) {
            s = std::move(sum);
            return s;
        }
    sums.emplace_back(name, std::move(sum));
    return sums.back().second;
}
}  // namespace

// ---------------------------------------------------------------- Group

Group::Group(Layout &layout, QString name, std::function<QVariant(const Row &)> key)
    : m_layout(layout), m_name(std::move(name)), m_key(std::move(key))
{
}

// Creates the band on the first call and returns the same one afterwards. From then on only a
// value above 0 changes the height, so a call with 0 just fetches the band.
Band &Group::header(double height)
{
    if (!m_header) {
        m_header = std::make_unique<Band>(m_layout, BandKind::GroupHeader, m_name + "Header", height);
        m_header->m_group = this;
    }
    if (height > 0)
        m_header->height = height;
    return *m_header;
}

Band &Group::footer(double height)
{
    if (!m_footer) {
        m_footer = std::make_unique<Band>(m_layout, BandKind::GroupFooter, m_name + "Footer", height);
        m_footer->m_group = this;
    }
    if (height > 0)
        m_footer->height = height;
    return *m_footer;
}

Sum &Group::addSum(const QString &name, const QString &field)
{
    return addTo(m_sums, name, Sum(field));
}

Sum &Group::addSum(const QString &name, std::function<double(const Row &)> of)
{
    return addTo(m_sums, name, Sum({}, std::move(of)));
}

double Group::sum(const QString &name) const { return sumIn(m_sums, name); }

// ---------------------------------------------------------------- Layout

Layout::Layout(QObject *parent) : QObject(parent) {}
Layout::~Layout() = default;

namespace {
Band &bandOf(std::unique_ptr<Band> &slot, Layout &layout, BandKind kind, double height)
{
    if (!slot)
        slot = std::make_unique<Band>(layout, kind, bandKindName(kind), height);
    if (height > 0)
        slot->height = height;
    return *slot;
}
}  // namespace

Band &Layout::title(double h) { return bandOf(m_title_, *this, BandKind::Title, h); }
Band &Layout::pageHeader(double h) { return bandOf(m_pageHeader, *this, BandKind::PageHeader, h); }
Band &Layout::columnHeader(double h) { return bandOf(m_columnHeader, *this, BandKind::ColumnHeader, h); }
Band &Layout::detail(double h) { return bandOf(m_detail, *this, BandKind::Detail, h); }
Band &Layout::summary(double h) { return bandOf(m_summary, *this, BandKind::Summary, h); }
Band &Layout::pageFooter(double h) { return bandOf(m_pageFooter, *this, BandKind::PageFooter, h); }
Band *Layout::titleBand() const { return m_title_.get(); }
Band *Layout::pageHeaderBand() const { return m_pageHeader.get(); }
Band *Layout::columnHeaderBand() const { return m_columnHeader.get(); }
Band *Layout::detailBand() const { return m_detail.get(); }
Band *Layout::summaryBand() const { return m_summary.get(); }
Band *Layout::pageFooterBand() const { return m_pageFooter.get(); }

Group &Layout::addGroup(const QString &name, const QString &keyField)
{
    return addGroup(name, [keyField](const Row &row) { return row.value(keyField); });
}

// The order of the calls sets the nesting: the group added first is the outermost.
Group &Layout::addGroup(const QString &name, std::function<QVariant(const Row &)> key)
{
    m_groups.push_back(std::make_unique<Group>(*this, name, std::move(key)));
    return *m_groups.back();
}

Group *Layout::group(const QString &name) const
{
    for (const auto &g : m_groups)
        if (g->name() == name)
            return g.get();
    return nullptr;
}

// Searches roughly in printing order and returns the first match. Footers go from the innermost
// group outwards, so an item "Total" in two group footers is found in the inner one.
Item *Layout::item(const QString &name) const
{
    for (Band *b : {m_title_.get(), m_pageHeader.get(), m_columnHeader.get()})
        if (b)
            if (Item *it = b->item(name))
                return it;
    for (const auto &g : m_groups)
        if (g->headerBand())
            if (Item *it = g->headerBand()->item(name))
                return it;
    if (m_detail)
        if (Item *it = m_detail->item(name))
            return it;
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        if ((*g)->footerBand())
            if (Item *it = (*g)->footerBand()->item(name))
                return it;
    for (Band *b : {m_summary.get(), m_pageFooter.get()})
        if (b)
            if (Item *it = b->item(name))
                return it;
    return nullptr;
}

void Layout::setRows(const Rows &rows) { m_rows = rows; }

void Layout::setRows(const QList<QVariantMap> &rows)
{
    Rows out;
    out.reserve(rows.size());
    for (const auto &m : rows)
        out.append(Row(m));
    m_rows = std::move(out);
}

void Layout::setRows(const QList<QSqlRecord> &rows)
{
    Rows out;
    out.reserve(rows.size());
    for (const auto &r : rows)
        out.append(Row(r));
    m_rows = std::move(out);
}

void Layout::setQuery(QSqlQuery &query) { m_rows = rowsOf(query); }
void Layout::clearDataSet() { m_rows.reset(); }

const Rows &Layout::rows() const
{
    static const Rows none;
    return m_rows ? *m_rows : none;
}

Sum &Layout::addSum(const QString &name, const QString &field)
{
    return addTo(m_sums, name, Sum(field));
}

Sum &Layout::addSum(const QString &name, std::function<double(const Row &)> of)
{
    return addTo(m_sums, name, Sum({}, std::move(of)));
}

double Layout::sum(const QString &name) const { return sumIn(m_sums, name); }

void Layout::beforeGeneration()
{
    if (onBeforeGeneration)
        onBeforeGeneration(*this);
}

void Layout::beforeRow(const Row &row)
{
    if (onBeforeRow)
        onBeforeRow(*this, row);
}

// ---------------------------------------------------------------- generation

// Lays the bands out page by page. Pages are filled top to bottom: page
// header, the title on the first page, column header, then the body bands
// while they fit above the page footer, which sits at the bottom of the
// printable area.
class Generator {
public:
    explicit Generator(Layout &layout) : m_layout(layout) {}

    PageModel run();

private:
    double footerReserve() const
    {
        Band *f = m_layout.pageFooterBand();
        return f && f->enabled ? f->height : 0;
    }
    // The lowest point a body band may reach, measured from the page top. On a 297 mm page with a
    // 10 mm bottom margin and a 15 mm footer it is 297 - 10 - 15 = 272.
    double bodyBottom() const
    {
        return m_model.pageSize.height() - m_model.margins.bottom() - footerReserve();
    }
    void startPage();
    void finishPage();
    // placing runs once the band's page is settled, just before its items
    // are placed.
    void printBand(Band *band, const Row &row, int rowNumber, bool isPageBand = false,
                   const std::function<void()> &placing = {});
    void placeItems(Band &band, const Context &ctx, double top, double dx = 0);
    QImage imageFor(const Item &item);

    Layout &m_layout;
    PageModel m_model;
    double m_y = 0;
    int m_column = 0;             // next column of the line of detail bands
    double m_lineTop = 0, m_lineHeight = 0;
    bool m_bodyEmpty = true;      // nothing but page bands on the page yet
    bool m_pageOpen = false;
    // The row the page bands show when a page opens or closes; it points at m_empty until the
    // first row.
    const Row *m_currentRow = nullptr;
    int m_currentNumber = 0;
    Row m_empty;
    QHash<QString, QImage> m_images;
};

PageModel Generator::run()
{
    Layout &L = m_layout;
    // The sums live in the layout, so without this a second render would carry on from the totals
    // of the first.
    for (auto &[n, s] : L.m_sums)
        s.reset();
    for (auto &g : L.m_groups) {
        for (auto &[n, s] : g->m_sums)
            s.reset();
        g->m_rows = 0;
        g->m_last = Row();
    }

    // Runs after the resets and before the settings and rows are read, so the hook can still
    // change the rows, page setup and job name for this run.
    L.beforeGeneration();

    m_model.jobName = L.jobName();
    m_model.pageSize = L.page().size;
    // A margin below zero (a bottom margin worked out from a large top one)
    // would put the page footer past the paper's edge; it counts as none.
    const QMarginsF &mg = L.page().margins;
    m_model.margins = QMarginsF(std::max(0.0, mg.left()), std::max(0.0, mg.top()),
                                std::max(0.0, mg.right()), std::max(0.0, mg.bottom()));
    m_model.copies = std::max(1, L.page().copies);
    m_currentRow = &m_empty;

    startPage();

    // Without a data set the detail band prints once, over an empty row.
    static const Rows oneEmptyRow{Row()};
    // A data set with no rows skips the loop: no detail or group band prints, and the summary
    // still does, over the empty row.
    const Rows &rows = L.hasDataSet() ? L.rows() : oneEmptyRow;
    const bool grouped = L.hasDataSet();
    const int groups = grouped ? int(L.m_groups.size()) : 0;

    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        m_currentRow = &row;
        m_currentNumber = i + 1;
        L.beforeRow(row);

        // Headers of the groups that start with this row: the first group
        // whose key differs from the previous row's, and all inside it.
        int firstNew = groups;
        if (i == 0) {
            firstNew = 0;
        } else {
            // With groups region and town, going from (North, A) to (North, B) stops at g = 1, so
            // only the town header prints. Going from (North, B) to (South, B) stops at g = 0 and
            // both print, though the town is the same.
            for (int g = 0; g < groups; ++g)
                if (L.m_groups[g]->key(row) != L.m_groups[g]->key(rows.at(i - 1))) {
                    firstNew = g;
                    break;
                }
        }
        for (int g = firstNew; g < groups; ++g)
            printBand(L.m_groups[g]->headerBand(), row, i + 1);

        // The row counts in the sums once its detail band has its page, so
        // that a page footer closing the page before it does not count it;
        // a detail band that does not print counts the row all the same.
        bool counted = false;
        // printBand calls this after any page break and before placing the items. Computed items
        // of the detail band therefore see sums that include their own row, while the band's
        // beforePrint hook sees them without it. The flag keeps the direct call below from adding
        // the row twice.
        auto count = [&] {
            if (counted)
                return;
            counted = true;
            for (auto &[n, s] : L.m_sums)
                s.add(row);
            for (int g = 0; g < groups; ++g) {
                Group &grp = *L.m_groups[g];
                for (auto &[n, s] : grp.m_sums)
                    s.add(row);
                ++grp.m_rows;
                grp.m_last = row;
            }
        };
        printBand(L.detailBand(), row, i + 1, false, count);
        count();

        // Footers of the groups that end with this row, innermost first.
        int firstEnding = groups;
        // The same comparison, one row ahead; the last row ends every group.
        if (i + 1 == rows.size()) {
            firstEnding = 0;
        } else {
            for (int g = 0; g < groups; ++g)
                if (L.m_groups[g]->key(row) != L.m_groups[g]->key(rows.at(i + 1))) {
                    firstEnding = g;
                    break;
                }
        }
        for (int g = groups - 1; g >= firstEnding; --g) {
            Group &grp = *L.m_groups[g];
            printBand(grp.footerBand(), grp.m_last, i + 1);
            // Cleared only now because the footer shows them. A group without a footer is cleared
            // all the same, while the layout's own sums run on to the summary.
            for (auto &[n, s] : grp.m_sums)
                s.reset();
            grp.m_rows = 0;
        }
    }

    printBand(L.summaryBand(), *m_currentRow, 0);
    finishPage();
    return std::move(m_model);
}

// The page bands pass isPageBand, which keeps them out of the fit check, so opening a page cannot
// itself cause another page break.
void Generator::startPage()
{
    Page page;
    page.number = int(m_model.pages.size()) + 1;
    m_model.pages.push_back(std::move(page));
    m_y = m_model.margins.top();
    m_column = 0;
    m_bodyEmpty = true;
    m_pageOpen = true;
    printBand(m_layout.pageHeaderBand(), *m_currentRow, m_currentNumber, true);
    if (m_model.pages.size() == 1)
        printBand(m_layout.titleBand(), *m_currentRow, m_currentNumber, true);
    printBand(m_layout.columnHeaderBand(), *m_currentRow, m_currentNumber, true);
    m_bodyEmpty = true;
}

void Generator::finishPage()
{
    Band *footer = m_layout.pageFooterBand();
    if (footer && footer->enabled) {
        Context ctx{m_layout, *m_currentRow, m_currentNumber, int(m_model.pages.size()), footer};
        if (footer->beforePrint)
            footer->beforePrint(*footer, ctx);
        if (ctx.printBand && footer->enabled) {
            // Worked out after the hook, so a footer whose height the hook changed still ends at
            // the bottom margin.
            const double top = m_model.pageSize.height() - m_model.margins.bottom() - footer->height;
            placeItems(*footer, ctx, top);
        }
    }
    m_pageOpen = false;
}

// Takes a fixed order: the band's hook, the fit check, placing, then the items. The hook goes
// first because it may change the height that the fit check uses. A missing or switched-off band
// returns early, without calling placing.
void Generator::printBand(Band *band, const Row &row, int rowNumber, bool isPageBand,
                          const std::function<void()> &placing)
{
    if (!band || !band->enabled)
        return;
    Context ctx{m_layout, row, rowNumber, int(m_model.pages.size()), band};
    if (band->beforePrint)
        band->beforePrint(*band, ctx);
    if (!ctx.printBand || !band->enabled)
        return;
    // A band that does not fit above the page footer goes to a new page,
    // unless the page holds nothing else: an oversized band prints anyway
    // rather than pushing itself from page to page.
    // Detail bands of a layout with several columns fill a line of columns
    // left to right; every other band starts below the line.
    const int columns = std::max(1, m_layout.page().columns);
    const bool inColumns = band->kind() == BandKind::Detail && columns > 1;
    if (!isPageBand && !inColumns)
        m_column = 0;
    const double top = m_column > 0 ? m_lineTop : m_y;
    // The 1e-9 absorbs rounding: in doubles 0.2 + 0.1 comes out just above 0.3, and a band that
    // fits exactly would otherwise move to a new page.
    if (!isPageBand && !m_bodyEmpty && top + band->height > bodyBottom() + 1e-9) {
        finishPage();
        startPage();
        // The hook ran with the number of the page open then; the items get that of the page they
        // land on.
        ctx.page = int(m_model.pages.size());
    }
    if (placing)
        placing();
    if (!inColumns) {
        placeItems(*band, ctx, m_y);
        m_y += band->height;
    } else {
        if (m_column == 0) {
            m_lineTop = m_y;
            m_lineHeight = 0;
        }
        const double printable = m_model.pageSize.width() - m_model.margins.left()
                                 - m_model.margins.right();
        // The step covers a column and its gap. With 190 mm printable, 3 columns and 5 mm spacing
        // it is (190 + 5) / 3 = 65, so columns start at 0, 65 and 130 and are 60 wide.
        const double pitch = (printable + m_layout.page().columnSpacing) / columns;
        placeItems(*band, ctx, m_lineTop, m_column * pitch);
        m_lineHeight = std::max(m_lineHeight, band->height);
        // Set after each column, so whatever follows clears the tallest band even when the line is
        // not full.
        m_y = m_lineTop + m_lineHeight;
        m_column = (m_column + 1) % columns;
    }
    if (!isPageBand)
        m_bodyEmpty = false;
}

// The item's own image wins over its path. A file is read once per run and kept by path, and a
// null result is kept too, so a missing picture is not tried again for every row.
QImage Generator::imageFor(const Item &item)
{
    if (!item.image.isNull())
        return item.image;
    if (item.imagePath.isEmpty())
        return {};
    auto it = m_images.constFind(item.imagePath);
    if (it == m_images.constEnd())
        it = m_images.insert(item.imagePath, QImage(item.imagePath));   // null when missing
    return *it;
}

namespace {
QString displayText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}
}  // namespace

// Copies each visible item as it stands now, so a hook can change the same item for the next row
// without altering what is already placed. With a left margin of 10 and the band at top 40, an
// item at (5, 2) lands at (15, 42).
void Generator::placeItems(Band &band, const Context &ctx, double top, double dx)
{
    Page &page = m_model.pages.back();
    const double left = m_model.margins.left() + dx;
    for (const auto &ptr : band.items()) {
        const Item &it = *ptr;
        if (!it.visible)
            continue;
        PageItem out;
        out.band = band.kind();
        out.bandName = band.name();
        out.name = it.name;
        out.kind = it.kind;
        out.rect = it.rect.translated(left, top);
        out.font = it.font;
        out.alignment = it.alignment;
        out.wordWrap = it.wordWrap;
        out.clip = it.clip;
        out.opaque = it.opaque;
        out.background = it.background;
        out.color = it.color;
        out.direction = it.direction;
        out.penWidth = it.penWidth;
        // For a group footer ctx.row is the last row of the group that ends, not of the next one.
        const Row &source = it.source.isEmpty() ? ctx.row : m_layout.m_records[it.source];
        switch (it.kind) {
        case ItemKind::Text:
            out.text = it.text;
            break;
        case ItemKind::DataField: {
            const QVariant v = source.value(it.field);
            if (!it.mask.isEmpty() && v.isValid() && !v.isNull())
                out.text = formatNumber(v.toDouble(), it.mask);
            else
                out.text = displayText(v);
            break;
        }
        case ItemKind::Computed:
            out.text = it.expression ? it.expression(ctx) : QString();
            break;
        case ItemKind::Image:
            out.image = imageFor(it);
            break;
        case ItemKind::Barcode: {
            out.barcode = it.barcode;
            QString value = it.field.isEmpty() ? it.text : displayText(source.value(it.field));
            if (it.barcode.symbology == barcode::Symbology::Ean13)
                value = barcode::ean13Normalised(value).left(13);
            out.text = value;
            if (it.barcode.growToSymbol) {
                const double natural = barcode::naturalWidthMm(
                    barcode::encode(it.barcode.symbology, value, it.barcode.options),
                    it.barcode.moduleMm);
                if (natural > out.rect.width())
                    out.rect.setWidth(natural);
            }
            break;
        }
        case ItemKind::Line:
        case ItemKind::DottedLine:
        case ItemKind::Box:
            break;
        }
        page.items.push_back(std::move(out));
    }
}

PageModel Layout::render()
{
    // Each call starts with fresh page state and zeroed sums, but changes that hooks made to bands
    // and items carry over from an earlier render.
    Generator g(*this);
    return g.run();
}

// ---------------------------------------------------------------- jobs

void Layout::preview(bool modal)
{
    submit(modal ? PrintMode::PreviewModal : PrintMode::PreviewModeless);
}

void Layout::print() { submit(PrintMode::Print); }

// Does nothing while a job is under way or once the layout is released. A failure in rendering is
// shown to the user and followed by jobEnded alone, since no preview was opened.
void Layout::submit(PrintMode mode)
{
    if (m_busy || m_released)
        return;
    PageModel model;
    try {
        model = render();
    } catch (const std::exception &e) {
        prompts().error(QString::fromStdString(e.what()));
        emit jobEnded();
        if (m_autoRelease)
            release();
        return;
    }
    auto job = std::make_shared<PrintJob>(std::move(model), mode);
    const bool previewed = mode != PrintMode::Print;
    // The job can outlive the layout, so its callbacks go through a pointer that turns null when
    // the layout is deleted.
    QPointer<Layout> self(this);
    job->onPrinted = [self] {
        if (self)
            self->jobPrinted();
    };
    job->onReleased = [self, previewed] {
        if (self)
            self->endJob(previewed);
    };
    // Must come before the hand-over: if the sink releases the job inside submit, endJob clears
    // the flag, and setting it afterwards would leave the layout busy.
    m_busy = true;
    PrintSink::current().submit(job);
}

void Layout::jobPrinted()
{
    afterPrint();
    emit printed();
}

void Layout::endJob(bool previewed)
{
    // Cleared first, so a handler called from here on passes the busy check in submit.
    m_busy = false;
    if (previewed) {
        afterPreview();
        emit previewClosed();
    }
    emit jobEnded();
    if (m_autoRelease)
        release();
}

void Layout::release()
{
    if (m_released)
        return;
    // Makes a second call do nothing and stops submit from taking new jobs. deleteLater keeps the
    // object alive until control is back in the event loop, so submit and endJob can return
    // through it.
    m_released = true;
    deleteLater();
}

}  // namespace report
