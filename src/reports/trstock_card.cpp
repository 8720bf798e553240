/*
 * Builds a stock card for one product code and a period: opening quantity, the movements with a
 * running balance, and the closing quantity. BuildStockCard sums the earlier lines by kind, copies
 * the lines of the period into a temporary table, then lists that table in date order while the
 * calculated columns carry m_running from row to row. The panel, the preview and the printout use
 * the result of that last run. FormCreate must have read the PACK setting first, because the row
 * values depend on it.
 */
#include "reports/trstock_card.h"

#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "common/system_settings.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/report_totals.h"
#include "reports/stock_card_layout.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include <limits>

namespace {

// Marks a row that has no value at all, as distinct from a quantity of 0. NaN compares unequal
// even to itself, so it has to be tested with an isnan function and not with ==.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// One side's lines of the product joined with their documents. The lines
// before the start are found through the product's lines; those of the
// period through the period's documents and their lines by number (CROSS
// JOIN keeps that order, the unary plus keeps the product's index out), so
// that a period costs the same however long the history.
QString movements(const char *headers, const char *lines, const QString &columns, const QString &period, bool byPeriod)
{
    // Both forms select the same lines and differ only in the way SQLite reaches them. The four
    // texts are put in by a single arg call, so a percent sign inside one of them is not taken for
    // a further marker. Note that lines is %2 and headers %3 in both statements.
    if (byPeriod)
        return QStringLiteral("SELECT %1 FROM %3 h CROSS JOIN %2 l ON l.inv_no = h.inv_no WHERE %4 AND +l.pro_no = :code")
            .arg(columns, QLatin1String(lines), QLatin1String(headers), period);
    return QStringLiteral("SELECT %1 FROM %2 l JOIN %3 h ON h.inv_no = l.inv_no WHERE l.pro_no = :code AND %4")
        .arg(columns, QLatin1String(lines), QLatin1String(headers), period);
}

// The parentheses keep the expression whole when a comparison or BETWEEN is appended to it. Its
// result must have the same form as the period keys it is compared with.
QString dateKey() { return QStringLiteral("(%1)").arg(QLatin1String(kInvDateSortableSql)); }

}  // namespace

TrStock_Card::TrStock_Card(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("rStock_Card"));
    setWindowTitle(QStringLiteral("รายงานสินค้าและวัตถุดิบ "));
    Label_from->setText(QStringLiteral("เริ่มต้น"));
    Label_to->setText(QStringLiteral("สิ้นสุด"));
    periodOfThisMonth();
    followMonthEnd();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // An editable box lets a code be typed that is not in the list; NoInsert keeps such a code
    // from being added to it.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    auto *codeCaption = new QLabel(QStringLiteral("เลือกรหัสสินค้าที่ต้องการ"), this);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("ประมวลผล"));
    SpeedButton5 = makeButton(QStringLiteral("SpeedButton5"), QStringLiteral("ดู"));
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("พิมพ์"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));

    const QString amount = QStringLiteral("###,###,##0.00");
    // The last three columns, min, mout and mbalance, do not exist in the temporary table; the
    // calculations below fill them under these names.
    makeList({
        {QStringLiteral("Inv_no"), QStringLiteral("เลขใบสำคัญ")},
        {QStringLiteral("Inv_Date"), QStringLiteral("วันที่")},
        {QStringLiteral("Due_Date"), QStringLiteral("Due_Date"), false},
        {QStringLiteral("Cust_no"), QStringLiteral("Cust_no"), false},
        {QStringLiteral("Cust_Name"), QStringLiteral("Cust_Name"), false},
        {QStringLiteral("Pro_No"), QStringLiteral("รหัสสินค้า")},
        {QStringLiteral("Pro_Name"), QStringLiteral("ชื่อสินค้า")},
        {QStringLiteral("Pro_Qty"), QStringLiteral("Pro_Qty"), false},
        {QStringLiteral("Sum_Total"), QStringLiteral("Sum_Total"), false},
        {QStringLiteral("min"), QStringLiteral("เข้า"), true, amount},
        {QStringLiteral("mout"), QStringLiteral("ออก"), true, amount},
        {QStringLiteral("mbalance"), QStringLiteral("คงเหลือ"), true, amount},
    });
    // The row values follow from the listing order alone, worked out once as
    // the rows are read; a redraw only shows them.
    // Inputs: the row's direction (1 received, -1 issued, 0 another kind)
    // and its quantity.
    const QStringList inputs{QStringLiteral("Direction"), QStringLiteral("Pro_Qty")};
    // The setting is looked at when a row is read, not when the window is built, since FormCreate
    // fills m_pack later. A setting other than 1 or 0, or a row of another kind, gives no value in
    // all three columns.
    const auto valued = [this](const double *in) {
        return (m_pack == QLatin1String("1") || m_pack == QLatin1String("0")) && in[0] != 0;
    };
    // A received row of 5 shows 5 here and 0 under mout; an issued row shows the reverse.
    Query1->addCalculated(QStringLiteral("min"), inputs, [valued](const double *in) {
        return valued(in) ? (in[0] > 0 ? in[1] : 0.0) : kNoValue;
    });
    Query1->addCalculated(QStringLiteral("mout"), inputs, [valued](const double *in) {
        return valued(in) ? (in[0] < 0 ? in[1] : 0.0) : kNoValue;
    });
    // This calculation changes m_running, so it gives the right result only if the rows pass
    // through it once and in listing order. From 10, a receipt of 5 gives 15 and an issue of 3
    // then gives 12. A row without a direction returns before the addition and leaves the balance
    // as it was.
    Query1->addCalculated(QStringLiteral("mbalance"), inputs, [this, valued](const double *in) {
        if (!valued(in))
            return kNoValue;
        m_running += in[0] * in[1];
        return m_running;
    });

    Panel_total = new ReportTotals(this);
    Panel_total->add(QStringLiteral("Label_open"), QStringLiteral("ยอดยกมา"));
    Panel_total->add(QStringLiteral("Label_balance"), QStringLiteral("ยอดคงเหลือ"));

    QGridLayout *period = periodGrid();
    period->addWidget(codeCaption, 0, 2);
    period->addWidget(ComboBox1, 1, 2);
    arrange({period, SpeedButton1, SpeedButton5, SpeedButton3}, SpeedButton2, Panel_total);

    connect(SpeedButton1, &QPushButton::clicked, this, &TrStock_Card::SpeedButton1Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TrStock_Card::SpeedButton5Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TrStock_Card::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TrStock_Card::SpeedButton2Click);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the list starts no run. Before the first processing a choice only selects the code.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (m_processedOnce)
            BuildStockCard();
    });
    // Clicking a row copies its code into the box. Setting the edit text does not emit activated,
    // so the card is not rebuilt by the click.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        ComboBox1->setEditText(Query1->value(index.row(), u"Pro_No").toString());
    });
}

TrStock_Card::~TrStock_Card() = default;

void TrStock_Card::FormCreate()
{
    FillProductList();
    try {
        // The scratch table lives in the connection's memory.
        Database1.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        m_pack = SystemSettings::read(Database1).text(QStringLiteral("PACK"));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void TrStock_Card::FormClose() { dropScratch(); }

void TrStock_Card::FillProductList()
{
    // The blank first entry leaves the window without a preselected product; it is also all the
    // list holds if the query fails, though a code can still be typed.
    ComboBox1->addItem(QString());
    try {
        // UNION drops duplicates, so a code found in both tables is offered once, and ORDER BY 1
        // sorts the combined result.
        const DbRows codes = Database1.rows(QStringLiteral(
            "SELECT pro_no FROM invoice1 WHERE cut_stock = '1' UNION SELECT pro_no FROM order1 WHERE cut_stock = '1'"
            " ORDER BY 1"));
        for (qsizetype r = 0; r < codes.size(); ++r)
            ComboBox1->addItem(codes.value(r, 0).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    ComboBox1->setCurrentIndex(0);
}

// Sums the quantities dated before the start, one row for each kind found. UNION ALL matters here:
// two lines with the same kind and a quantity of 5 must add up to 10, while UNION would merge them
// into one. The comparison is strict, so lines of the start date itself belong to the period and
// are not counted twice.
ReportQuery TrStock_Card::openingQuery(const QString &code, const QString &fromKey)
{
    const QString columns = QStringLiteral("substr(h.inv_no, 5, 1) AS kind, l.pro_qty");
    const QString before = dateKey() + QStringLiteral(" < :from");
    return {QStringLiteral("SELECT kind, TOTAL(pro_qty) FROM (%1 UNION ALL %2) GROUP BY kind")
                .arg(movements("order0", "order1", columns, before, false),
                     movements("invoice", "invoice1", columns, before, false)),
            {{QStringLiteral(":code"), code}, {QStringLiteral(":from"), fromKey}}};
}

// Copies the lines of both sides into the temporary table, with the start and end dates included.
// The selected columns are matched to the target columns by position only, so a change to one list
// needs the same change in the other. Auto is left out and numbered by SQLite.
ReportQuery TrStock_Card::periodInsert(const QString &code, const QString &fromKey, const QString &toKey)
{
    const QString columns = QStringLiteral(
        "h.inv_no, h.inv_date, h.due_date, h.cust_no, h.cust_name, h.sum_total, h.fg_ok, l.pro_no, l.pro_name,"
        " l.pro_qty, l.pro_unit, l.price");
    const QString inPeriod = dateKey() + QStringLiteral(" BETWEEN :from AND :to");
    return {QStringLiteral("INSERT INTO temp.stock (Inv_no, Inv_Date, Due_Date, Cust_no, Cust_Name, Sum_Total, Fg_Ok,"
                           " Pro_No, Pro_Name, Pro_Qty, Pro_Unit, Price) %1 UNION ALL %2")
                .arg(movements("order0", "order1", columns, inPeriod, true),
                     movements("invoice", "invoice1", columns, inPeriod, true)),
            {{QStringLiteral(":code"), code}, {QStringLiteral(":from"), fromKey}, {QStringLiteral(":to"), toKey}}};
}

// The rows in calendar order, each with its direction by its kind (the fifth
// character of its number): 1 received, -1 issued, 0 another kind.
QString TrStock_Card::listingSql()
{
    // The date is a text with day, month and year at fixed places, so 05/02/2567 is sorted by
    // 2567, then 02, then 05. Inv_no and at last Auto settle equal dates, which gives the running
    // balance one definite order.
    return QStringLiteral("SELECT *, CASE substr(Inv_no, 5, 1) WHEN '3' THEN 1 WHEN '4' THEN 1 WHEN '1' THEN -1"
                          " WHEN '2' THEN -1 ELSE 0 END AS Direction FROM temp.stock ORDER BY substr(Inv_Date, 7, 4),"
                          " substr(Inv_Date, 4, 2), substr(Inv_Date, 1, 2), Inv_no, Auto");
}

// In the connection's memory, never in the file; its texts hold the codes
// and names at their full length.
QString TrStock_Card::scratchTableSql()
{
    return QStringLiteral("CREATE TEMP TABLE stock (Auto INTEGER PRIMARY KEY AUTOINCREMENT, Inv_no TEXT, Inv_Date TEXT,"
                          " Due_Date TEXT, Cust_no TEXT, Cust_Name TEXT, Sum_Total REAL, Fg_Ok INTEGER, Pro_No TEXT,"
                          " Pro_Name TEXT, Pro_Qty REAL, Pro_Unit TEXT, Price REAL)");
}

void TrStock_Card::dropScratch() const
{
    try {
        // IF EXISTS covers a window that is closed before its first processing.
        Database1.exec(QStringLiteral("DROP TABLE IF EXISTS temp.stock"));
    } catch (const DbError &) {
        // Closing a window whose connection failed: nothing to drop.
    }
}

void TrStock_Card::SpeedButton1Click()
{
    // Set before the build, so that a later choice of a code starts a run even when this one
    // fails.
    m_processedOnce = true;
    BuildStockCard();
}

// Runs in a fixed order: clear the old result, sum the opening, fill the temporary table, set the
// starting balance, list the rows, add up the period. The listing relies on both the table and
// m_running being ready.
void TrStock_Card::BuildStockCard()
{
    // The old figures and rows go first, so a failed run cannot leave the card of the previous
    // product on display.
    m_openingIn = m_openingOut = m_periodIn = m_periodOut = m_closing = 0;
    Query1->clearRows();
    showBalances();
    const QString code = ComboBox1->currentText().trimmed();
    const QVariantMap keys = periodParams();
    const QString from = keys.value(QStringLiteral(":from")).toString();
    const QString to = keys.value(QStringLiteral(":to")).toString();
    // The button stays hidden during the run, so each way out, the error return and the normal
    // end, has to show it again.
    SpeedButton1->hide();
    {
        BusyRun busy(this);
        try {
            const ReportQuery opening = openingQuery(code, from);
            const DbRows sums = Database1.rows(opening.sql, opening.params);
            // The kinds are split as in listingSql, 3 and 4 received, 1 and 2 issued, and others
            // ignored; the two places must agree. Sums of 40 for kind 3, 10 for kind 4 and 15 for
            // kind 1 give 50 in and 15 out.
            for (qsizetype r = 0; r < sums.size(); ++r) {
                const QString kind = sums.value(r, 0).toString();
                if (kind == QLatin1String("3") || kind == QLatin1String("4"))
                    m_openingIn += sums.value(r, 1).toDouble();
                else if (kind == QLatin1String("1") || kind == QLatin1String("2"))
                    m_openingOut += sums.value(r, 1).toDouble();
            }
            // The table of the previous run is still on the connection, and the CREATE that
            // follows would fail on it. Dropping it also restarts the Auto numbers and removes the
            // old lines.
            Database1.exec(QStringLiteral("DROP TABLE IF EXISTS temp.stock"));
            Database1.exec(scratchTableSql());
            const ReportQuery period = periodInsert(code, from, to);
            Database1.exec(period.sql, period.params);
        } catch (const DbError &e) {
            // The error may come after the opening was already summed, so it is set back to 0
            // before the balances are shown.
            m_openingIn = m_openingOut = 0;
            SpeedButton1->show();
            showBalances();
            prompts().error(e.message());
            return;
        }
    }
    // Must precede runList, because the mbalance column starts adding from this value. With an
    // opening of 35 and a first receipt of 5, the row shows 40 when m_pack is 1 and 5 when it is
    // 0.
    m_running = m_pack == QLatin1String("1") ? openingBalance() : 0;
    runList(listingSql(), {});
    // The period sums come from the direction and quantity of the listed rows, not from min and
    // mout, which may hold no value. Rows with direction 0 count on neither side.
    for (int r = 0; r < Query1->rowCount(); ++r) {
        const double direction = Query1->value(r, u"Direction").toDouble();
        const double quantity = Query1->value(r, u"Pro_Qty").toDouble();
        if (direction > 0)
            m_periodIn += quantity;
        else if (direction < 0)
            m_periodOut += quantity;
    }
    // An opening of 35 with 20 received and 12 issued closes at 43. The opening is included here
    // whatever m_pack holds.
    m_closing = openingBalance() + m_periodIn - m_periodOut;
    showBalances();
    SpeedButton1->show();
}

void TrStock_Card::showBalances()
{
    Panel_total->set(Opening, Money::fromDouble(openingBalance()));
    Panel_total->set(Closing, Money::fromDouble(m_closing));
}

// Needs at least one listed row, which both callers check beforehand. Returns null after showing
// the message when the settings cannot be read.
report::Layout *TrStock_Card::card() const
{
    StockCardLayout::Head h;
    try {
        const SystemSettings settings = SystemSettings::read(Database1);
        h.officeName = settings.text(QStringLiteral("OF_NAME"));
        h.taxId = settings.text(QStringLiteral("OF_TAXID"));
    } catch (const DbError &e) {
        prompts().error(e.message());
        return nullptr;
    }
    // The listing holds a single product code, so name and unit are taken from the first row, the
    // earliest in date order.
    h.firstDate = Query1->value(0, u"Inv_Date").toString();
    h.productName = Query1->value(0, u"Pro_Name").toString();
    h.unit = Query1->value(0, u"Pro_Unit").toString();
    h.startDate = Picker1->thaiText();
    h.opening = openingBalance();
    return new StockCardLayout(h, qApp);
}

void TrStock_Card::SpeedButton5Click()
{
    // An empty list has no first row for the card head, so nothing is previewed.
    if (Query1->rowCount() == 0)
        return;
    if (report::Layout *l = card())
        previewList(l);
}

void TrStock_Card::SpeedButton3Click()
{
    if (Query1->rowCount() == 0)
        return;
    // A null card means the error was already reported, so printing is simply left out.
    if (report::Layout *l = card())
        printList(l);
}
