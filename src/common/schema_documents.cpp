#include "common/schema.h"

#include "common/billing_key.h"

namespace {

// The columns every document header has; the stay and sales bill adds its
// room, contract and payment columns.
const char *const kHeaderColumns =
    " inv_no TEXT NOT NULL, of_no TEXT, ret_no TEXT, ref_bill TEXT, p_bill TEXT, inv_type TEXT, inv_date TEXT,"
    " inv_time TEXT, accessory_no TEXT, time_begin TEXT, time_all REAL, time_end TEXT, warn_date TEXT,"
    " ret_date TEXT, cust_no TEXT, cust_name TEXT, cust_card TEXT, cust_birth TEXT, sale_no TEXT, sale_name TEXT,"
    " ref_order TEXT, tax_rate REAL, total REAL, tax REAL, sum_total REAL, cash REAL, due_date TEXT,"
    " get_bill TEXT, fg_bill INTEGER, get_money TEXT, fg_money INTEGER, money_ok TEXT, fg_ok INTEGER,"
    " cust_cre TEXT, cust_disc REAL, earn REAL, discount REAL, fp TEXT, fg_end TEXT, fg_bye TEXT,"
    " fg_clear TEXT, fg_time TEXT, timer TEXT";

const char *const kBillColumns =
    ", accessory_price REAL, book_id INTEGER, cust_com REAL, rem TEXT, acc_index INTEGER,"
    " fg_type_price TEXT, rem_price TEXT";

const char *const kLineColumns =
    " auto INTEGER PRIMARY KEY AUTOINCREMENT, inv_no TEXT, cust_no TEXT, time_beg TEXT, time_end TEXT,"
    " pro_no TEXT, pro_name TEXT, pro_type INTEGER, count_beg REAL, count_end REAL, accessory_no TEXT,"
    " attrib TEXT, attrib2 TEXT, pro_qty REAL, pro_unit TEXT, unit_price REAL, earn REAL, warn_date TEXT,"
    " discount REAL, v_status TEXT, price REAL, s_price REAL, fg_bill INTEGER, p_bill TEXT, tax_rate REAL,"
    " tax REAL, total REAL, cut_stock TEXT, stk_post REAL, per_no TEXT, fg_send TEXT";

QStringList headerTable(const QString &table, bool bill)
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2%3)")
            .arg(table, QLatin1String(kHeaderColumns), bill ? QLatin1String(kBillColumns) : QLatin1String("")),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1_inv_no ON %1 (inv_no)").arg(table),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_cust_no ON %1 (cust_no)").arg(table),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_inv_date ON %1 (inv_date)").arg(table),
    };
}

QStringList lineTable(const QString &table)
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, QLatin1String(kLineColumns)),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_inv_no ON %1 (inv_no)").arg(table),
        // Holds the quantity too, so that a stock figure sums the index alone.
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_pro_no ON %1 (pro_no, stk_post, pro_qty)").arg(table),
    };
}

// The report windows read a period's documents by the date as yyyymmdd,
// spelled as their statements spell it; the number beside it gives the
// document kind and the lines without reading the header row.
QString dateKeyIndex(const QString &table)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1_date_key ON %1 ((%2), inv_no)")
        .arg(table, QLatin1String(kInvDateSortableSql));
}

} // namespace

QStringList schemaDocuments()
{
    QStringList s;
    s << headerTable(QStringLiteral("invoice"), true) << lineTable(QStringLiteral("invoice1"));
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_room ON invoice (accessory_no, fg_end)");
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_book_id ON invoice (book_id)");
    // The billing windows list by status and by the due date as yyyymmdd,
    // spelled exactly as their statements spell it so that it is used.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_billing ON invoice (fg_ok, (%1), p_bill)")
             .arg(QLatin1String(kDueDateSortableSql));
    s << QStringLiteral("CREATE TABLE IF NOT EXISTS pbill (AUTO INTEGER PRIMARY KEY AUTOINCREMENT, P_BILL TEXT,"
                        " P_DATE TEXT, P_COUNT INTEGER, P_SUMTOTAL REAL, CUST_NO TEXT, CUST_NAME TEXT, DUE_DATE TEXT,"
                        " F_MONEY INTEGER, M_PRICE REAL, M_DATE TEXT, F_CHEQUE INTEGER, C_PRICE REAL, C_DATE TEXT,"
                        " BANK TEXT, BRANCH TEXT, CHE_NO TEXT, CHE_OK INTEGER)");
    // The unpaid bills, in number order, and the bills by the day their stay
    // began, in whatever date or date-time form time_begin holds.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_unpaid ON invoice (fg_end, inv_no)");
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_stay_start ON invoice (date(time_begin))");
    // A bill's lines of one kind (its room line) found in the index alone,
    // the line's auto riding along as its rowid.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice1_kind ON invoice1 (inv_no, pro_type)");
    // The document search page's list of one head, read from an index alone:
    // by account state, and of every state.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_search_account ON invoice"
                        " (fg_clear, inv_no, inv_date, cust_name, accessory_no)");
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_search ON invoice"
                        " (inv_no, fg_clear, inv_date, cust_name, accessory_no)");
    s << dateKeyIndex(QStringLiteral("invoice"));
    // The employee commission report selects bills by their due date as well.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_due_key ON invoice ((%1), inv_no)")
             .arg(QLatin1String(kDueDateSortableSql));
    s << headerTable(QStringLiteral("order0"), false) << lineTable(QStringLiteral("order1"));
    s << dateKeyIndex(QStringLiteral("order0"));
    s << headerTable(QStringLiteral("tmpord"), false) << lineTable(QStringLiteral("tmpord1"));
    s << headerTable(QStringLiteral("quotation"), false) << lineTable(QStringLiteral("quotation1"));
    // Creditor billing lists a due month by its keys' period (spelled as its
    // statement spells it), then a group's purchases by key and supplier.
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS order0_billing_period ON order0 ((%1))")
             .arg(QLatin1String(kBillingPeriodSql));
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS order0_billing_group ON order0 (p_bill, cust_no)");
    s << QStringLiteral("CREATE INDEX IF NOT EXISTS pbill_p_bill ON pbill (P_BILL)");
    return s;
}
