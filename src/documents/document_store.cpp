/*
 * Stores and reads bills, building its header and line statements from tables that pair a column
 * name with a getter. A line save or delete changes the stored line first and then works out the
 * header's amounts again from all lines of that bill. The functions that save, pay or delete open
 * one Transaction and commit as their last database step, so a refusal returns before the commit.
 * The helpers in InTransaction open none and rely on the caller's, which lets several of them
 * share one.
 */
#include "documents/document_store.h"

#include "common/credit_terms.h"
#include "common/kelufunc.h"
#include "common/stock_on_hand.h"
#include "platform/clock.h"
#include "platform/db.h"

#include <QStringList>

namespace DocumentStore {

namespace {

// Shared by flags of several tables: new bills get it in fg_clear and fg_time, an occupied room in
// fg_use, an unpaid bill in fg_end, and activeContract() selects by it in fg_book.
const QString kOpen = QStringLiteral("1");

// The columns a header save writes and the header value each takes. The
// first group is written by a new bill only: its number, its contract and
// room price, the time of its first save, the values the window carries
// unchanged, and the account and timing flags; a changed header keeps them.
struct Column {
    const char *name;
    // A plain function pointer, which is why the getters below must be lambdas without captures.
    QVariant (*value)(const BillHeader &);
};

// Gives the getter's result as a QVariant whatever the member's type, ready for binding. The macro
// is undefined after the two header tables because the line table defines its own over BillLine.
#define COL(column, member) {column, [](const BillHeader &h) { return QVariant(h.member); }}

const Column kNewOnly[] = {
    COL("inv_no", invNo),       COL("of_no", ofNo),           COL("ret_no", retNo),     COL("ref_bill", refBill),
    COL("inv_time", invTime),   COL("accessory_price", accessoryPrice), COL("book_id", bookId),
    COL("time_all", timeAll),   COL("warn_date", warnDate),   COL("ret_date", retDate), COL("cash", cash),
    COL("get_bill", getBill),   COL("get_money", getMoney),   COL("fg_money", fgMoney), COL("money_ok", moneyOk),
    COL("fp", fp),              COL("fg_bye", fgBye),         COL("fg_clear", fgClear), COL("fg_time", fgTime),
    COL("timer", timer),
};

// A column listed here is inserted with a new bill and, through enteredColumns(), overwritten by
// saveBill(), apart from those it removes. A column that must survive a header change belongs in
// the table above. No name may stand in both, or the INSERT would name it twice.
const Column kEntered[] = {
    COL("p_bill", pBill),         COL("inv_type", invType),     COL("inv_date", invDate),
    COL("accessory_no", accessoryNo), COL("time_begin", timeBegin), COL("time_end", timeEnd),
    COL("cust_no", custNo),       COL("cust_name", custName),   COL("cust_card", custCard),
    COL("cust_birth", custBirth), COL("sale_no", saleNo),       COL("sale_name", saleName),
    COL("ref_order", refOrder),   COL("tax_rate", taxRate),     COL("total", total),
    COL("tax", tax),              COL("sum_total", sumTotal),   COL("due_date", dueDate),
    COL("fg_bill", fgBill),       COL("fg_ok", fgOk),           COL("cust_cre", custCre),
    COL("cust_disc", custDisc),   COL("cust_com", custCom),     COL("earn", earn),
    COL("discount", discount),    COL("fg_end", fgEnd),
    COL("rem", rem),
};

#undef COL

// The columns a line save writes: inv_no on a new line only, the others on
// every save.
struct LineColumn {
    const char *name;
    QVariant (*value)(const BillLine &);
};

#define COL(column, member) {column, [](const BillLine &l) { return QVariant(l.member); }}

// The names are matched against the exclusion lists below and LineSetup::notWritten, so a renamed
// column has to be renamed there too.
const LineColumn kLineColumns[] = {
    COL("time_beg", timeBeg),   COL("pro_no", proNo),         COL("pro_name", proName),   COL("pro_type", proType),
    COL("count_beg", countBeg), COL("count_end", countEnd),   COL("accessory_no", accessoryNo),
    COL("attrib", attrib),      COL("attrib2", attrib2),      COL("pro_qty", qty),        COL("pro_unit", unit),
    COL("unit_price", unitPrice), COL("earn", earn),          COL("warn_date", warnDate), COL("discount", discount),
    COL("v_status", vStatus),   COL("price", price),          COL("s_price", sPrice),     COL("fg_bill", fgBill),
    COL("p_bill", pBill),       COL("tax_rate", taxRate),     COL("tax", tax),            COL("total", total),
    COL("cut_stock", cutStock), COL("stk_post", stkPost),     COL("per_no", perNo),       COL("fg_send", fgSend),
};

#undef COL

// What the work window leaves out of every line save, and what a changed
// work line keeps as stored.
const QStringList kNotWorkColumns{QStringLiteral("time_beg"), QStringLiteral("pro_type"), QStringLiteral("count_beg"),
                                  QStringLiteral("count_end")};
const QStringList kKeptByWorkChange{QStringLiteral("earn"), QStringLiteral("s_price"), QStringLiteral("fg_bill"),
                                    QStringLiteral("p_bill")};

// The cut_stock value that exempts a line from the sale and purchase stock tests.
const QString kNotTracked = QStringLiteral("0");

// The header's amounts, worked out inside each save from the stored lines.
const QStringList kTotalsColumns{QStringLiteral("total"), QStringLiteral("discount"), QStringLiteral("tax"),
                                 QStringLiteral("sum_total")};

// Makes the placeholder for a column, "pro_qty" giving ":pro_qty". Statements and bound maps both
// rely on this form.
QString param(const char *column) { return QLatin1Char(':') + QLatin1String(column); }

// Type 1 items have their carried total in public, other types in product. A null total counts as
// 0, leaving the item's movements to decide.
double onHandOf(const Db &db, int proType, const QString &proNo, const QString &cutStock)
{
    const QString table = proType == 1 ? QStringLiteral("public") : QStringLiteral("product");
    const QVariant carried = db.scalar(QStringLiteral("SELECT pro_total FROM %1 WHERE pro_no = :no LIMIT 1").arg(table),
                                       {{QStringLiteral(":no"), proNo}});
    return StockOnHand(db, proNo, carried.toDouble(), cutStock);
}

// With LinesAlone the carried total is left out, and proType and cutStock play no part.
double onHandFor(const Db &db, const LineSetup &setup, int proType, const QString &proNo, const QString &cutStock)
{
    return setup.onHand == LineSetup::OnHand::LinesAlone ? StockMovement(db, proNo) : onHandOf(db, proType, proNo, cutStock);
}

// Only what the stored line took off the stock (posted as a sale) is given
// back to it; an unposted line took nothing.
double ownLineTook(const Db &db, qint64 autoId, const QString &proNo, const QString &lineTable)
{
    // A line not yet stored has id 0 and cannot have taken anything.
    if (autoId == 0)
        return 0;
    QSqlQuery own = db.exec(QStringLiteral("SELECT pro_no, pro_qty, stk_post FROM %1 WHERE auto = :auto").arg(lineTable),
                            {{QStringLiteral(":auto"), autoId}});
    // Without this a changed line would compete with its own earlier quantity. If 5 are on hand
    // and the stored line took 3 of the same item, the line may now ask for up to 8. With another
    // item stored, or stk_post other than 1, nothing is added.
    return own.next() && own.value(0).toString() == proNo && own.value(2).toDouble() == 1 ? own.value(1).toDouble() : 0;
}

// The stock test of a line save, read inside its transaction.
bool stockAllows(const Db &db, const BillLine &row, const LineSetup &setup)
{
    if (setup.stockCheck == LineSetup::StockCheck::None)
        return true;
    // Compares with the product's counter stock alone: cut_stock is not looked at, and a changed
    // line gets no credit for its earlier quantity.
    if (setup.stockCheck == LineSetup::StockCheck::EveryProduct)
        return row.qty <= AvailableAtCounter(db, row.proNo);
    if (setup.stockCheck == LineSetup::StockCheck::Sale)
        return row.cutStock == kNotTracked
               || row.qty <= onHandFor(db, setup, row.proType, row.proNo, row.cutStock) + ownLineTook(db, row.autoId, row.proNo, setup.lineTable);
    // What remains is the purchase test. A new purchase line adds stock, so there is nothing to
    // refuse.
    if (row.autoId == 0)
        return true;
    // A changed purchase line may not take back more of its stored item than
    // is on hand; moved to another item, it takes back all it held.
    QSqlQuery own = db.exec(QStringLiteral("SELECT pro_no, pro_qty, cut_stock, stk_post FROM %1 WHERE auto = :auto").arg(setup.lineTable),
                            {{QStringLiteral(":auto"), row.autoId}});
    // Only a line posted as a purchase put its quantity on hand.
    if (!own.next() || own.value(3).toDouble() != 2)
        return true;
    const QString storedItem = own.value(0).toString();
    const double earlier = own.value(1).toDouble();
    const QString storedCut = own.value(2).toString();
    // The three values are copied out above, so the query can be released before the stock queries
    // run.
    own.finish();
    const bool sameItem = storedItem == row.proNo;
    const double kept = sameItem ? row.qty : 0;
    // When the line moves to another item, it is the stored item that loses stock, so the stored
    // cut_stock decides whether that matters.
    const QString cut = sameItem ? row.cutStock : storedCut;
    if (cut == kNotTracked)
        return true;
    // With 10 stored and 4 on hand, 6 have already left, so the line must keep at least 6.
    // Lowering it to 7 passes; lowering it to 5, or moving it to another item, which keeps 0, is
    // refused.
    return kept >= earlier - onHandFor(db, setup, row.proType, storedItem, cut);
}

// Appends to names and params without clearing them, so that calls for both header tables can
// build one combined set.
template <size_t N> void bindAll(const Column (&columns)[N], const BillHeader &h, QStringList &names, QVariantMap &params)
{
    for (const Column &c : columns) {
        names << QLatin1String(c.name);
        params.insert(param(c.name), c.value(h));
    }
}

} // namespace

QString timeOfSave()
{
    // The hour has no leading zero in this format, as in "9:05:07"; PadTimeText() gets the text in
    // that form.
    return PadTimeText(Clock::now().time().toString(QStringLiteral("H:mm:ss")));
}


// A column that is null or not in the record reads as empty text or 0, which is how bill() gets a
// blank header from an empty record. fgTypePrice, remPrice and accIndex are read here but stand in
// neither column table, so header saves do not write them.
BillHeader BillHeader::fromRecord(const QSqlRecord &r)
{
    auto text = [&r](const char *c) { return r.value(QLatin1String(c)).toString(); };
    auto number = [&r](const char *c) { return r.value(QLatin1String(c)).toDouble(); };
    auto whole = [&r](const char *c) { return r.value(QLatin1String(c)).toInt(); };
    BillHeader h;
    h.invNo = text("inv_no");
    h.ofNo = text("of_no");
    h.retNo = text("ret_no");
    h.refBill = text("ref_bill");
    h.pBill = text("p_bill");
    h.invType = text("inv_type");
    h.invDate = text("inv_date");
    h.invTime = text("inv_time");
    h.accessoryNo = text("accessory_no");
    h.accessoryPrice = number("accessory_price");
    h.bookId = r.value(QStringLiteral("book_id")).toLongLong();
    h.timeBegin = text("time_begin");
    h.timeAll = number("time_all");
    h.timeEnd = text("time_end");
    h.warnDate = text("warn_date");
    h.retDate = text("ret_date");
    h.custNo = text("cust_no");
    h.custName = text("cust_name");
    h.custCard = text("cust_card");
    h.custBirth = text("cust_birth");
    h.saleNo = text("sale_no");
    h.saleName = text("sale_name");
    h.refOrder = text("ref_order");
    h.taxRate = number("tax_rate");
    h.total = number("total");
    h.tax = number("tax");
    h.sumTotal = number("sum_total");
    h.cash = number("cash");
    h.dueDate = text("due_date");
    h.getBill = text("get_bill");
    h.fgBill = whole("fg_bill");
    h.getMoney = text("get_money");
    h.fgMoney = whole("fg_money");
    h.moneyOk = text("money_ok");
    h.fgOk = whole("fg_ok");
    h.custCre = text("cust_cre");
    h.custDisc = number("cust_disc");
    h.custCom = number("cust_com");
    h.earn = number("earn");
    h.discount = number("discount");
    h.fp = text("fp");
    h.fgEnd = text("fg_end");
    h.fgBye = text("fg_bye");
    h.fgClear = text("fg_clear");
    h.fgTime = text("fg_time");
    h.timer = text("timer");
    h.rem = text("rem");
    h.fgTypePrice = text("fg_type_price");
    h.remPrice = text("rem_price");
    h.accIndex = r.value(QStringLiteral("acc_index")).toLongLong();
    return h;
}

void BillHeader::setTotals(const DocumentTotals &t)
{
    total = t.total;
    discount = t.discount;
    tax = t.tax;
    sumTotal = t.sumTotal;
}

namespace InTransaction {

// Reads and advances the counter inside the caller's transaction, so the number is committed
// together with the bill that uses it. NeedsFirstNumber comes back when the stored counter does
// not serve this head and firstNumber is empty; the caller can then ask for one and call again.
SaveResult takeNumber(const Db &db, int kind, const QString &head, const QString &firstNumber)
{
    SaveResult result;
    const QString stored = DocumentNumbers::readCounter(db, kind);
    DocumentNumbers::NewNumber n;
    if (!DocumentNumbers::needsFirstNumber(stored, head))
        n = DocumentNumbers::nextAfter(stored);
    else if (!firstNumber.isEmpty())
        n = DocumentNumbers::fromFirstNumber(head, firstNumber);
    else {
        result.outcome = Outcome::NeedsFirstNumber;
        return result;
    }
    // Checked before the counter is written, so an invalid number leaves the counter as it was.
    if (!n.valid) {
        result.outcome = Outcome::NumberInvalid;
        return result;
    }
    DocumentNumbers::writeCounter(db, kind, n.number);
    result.number = n.number;
    return result;
}

// Columns named in leftOut are missing from the statement altogether, so the database gives them
// their defaults instead of the values in row.
void insertHeader(const Db &db, const QString &table, const BillHeader &row, const QStringList &leftOut)
{
    QStringList all;
    QVariantMap values;
    bindAll(kNewOnly, row, all, values);
    bindAll(kEntered, row, all, values);
    QStringList names, params;
    QVariantMap bound;
    for (const QString &name : std::as_const(all)) {
        if (leftOut.contains(name))
            continue;
        names << name;
        params << QLatin1Char(':') + name;
        // Binds just the placeholders that appear in the statement; values also holds those of the
        // columns left out.
        bound.insert(params.last(), values.value(params.last()));
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
            bound);
}

// Returns the number of rows changed, which saveBill() uses to recognise a missing bill. columns
// must not be empty, since SET needs at least one assignment, and should hold names from the two
// column tables: another name finds no value and would be bound as null.
int updateHeader(const Db &db, const QString &table, const QString &invNo, const BillHeader &row, const QStringList &columns)
{
    QStringList names;
    QVariantMap all;
    bindAll(kNewOnly, row, names, all);
    bindAll(kEntered, row, names, all);
    QStringList sets;
    QVariantMap params;
    for (const QString &name : columns) {
        sets << name + QStringLiteral(" = :") + name;
        params.insert(QLatin1Char(':') + name, all.value(QLatin1Char(':') + name));
    }
    // The key has a placeholder of its own, so it cannot clash with a new value for inv_no if
    // columns lists that one.
    params.insert(QStringLiteral(":key"), invNo);
    return db.execCount(QStringLiteral("UPDATE %1 SET %2 WHERE inv_no = :key").arg(table, sets.join(QStringLiteral(", "))), params);
}

// Reads discount and deposit from the stored header, not from the window, so header changes must
// be written before this is called. The same holds for the lines, which are read back from the
// line table.
Outcome writeTotals(const Db &db, const QString &invNo, int kind, const QString &vatPricing, const LineSetup &setup,
                    DocumentTotals &totals)
{
    QSqlQuery h = db.exec(QStringLiteral("SELECT cust_disc, earn FROM %1 WHERE inv_no = :no").arg(setup.headerTable),
                          {{QStringLiteral(":no"), invNo}});
    if (!h.next())
        return Outcome::Missing;
    // Work lines are totalled without a deposit.
    const double deposit = setup.workLines ? 0 : h.value(1).toDouble();
    const std::vector<TotalsLine> lines = totalsLines(db, invNo, setup.lineTable);
    // A setup with its own totals function replaces the standard computation entirely; kind,
    // pricing, customer discount and deposit are then not used.
    totals = setup.totals ? setup.totals(lines)
                          : DocumentTotals::compute(lines, kind, vatPricing, h.value(0).toDouble(), deposit);
    // totals is already filled at this point, so the caller can see the refused amounts although
    // nothing is written.
    if (!totals.held())
        return Outcome::OutOfRange;
    db.exec(QStringLiteral("UPDATE %1 SET total = :total, discount = :discount, tax = :tax, sum_total = :sum WHERE inv_no = :no")
                .arg(setup.headerTable),
            {{QStringLiteral(":total"), totals.total},
             {QStringLiteral(":discount"), totals.discount},
             {QStringLiteral(":tax"), totals.tax},
             {QStringLiteral(":sum"), totals.sumTotal},
             {QStringLiteral(":no"), invNo}});
    return Outcome::Done;
}

// Sets row.fgOk and writes nothing. It must run before updateHeader(), because it compares the new
// term with the one still stored.
void settleCollectionState(const Db &db, const QString &table, const QString &invNo, BillHeader &row, TermKeeps keeps)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT cust_cre, fg_ok FROM %1 WHERE inv_no = :no").arg(table),
                          {{QStringLiteral(":no"), invNo}});
    const bool stored = q.next();
    // SameTerm keeps the flag only while the term is unchanged; the other mode keeps it while the
    // term stays on the same side of cash. A change from one credit term to another therefore
    // resets fg_ok to 0 in the first mode and leaves it in the second.
    const QString storedTerm = stored ? q.value(0).toString() : QString();
    const bool kept = stored && (keeps == TermKeeps::SameTerm ? row.custCre == storedTerm
                                                             : IsCashTerm(row.custCre) == IsCashTerm(storedTerm));
    // Without a kept flag, a cash term starts at 1 and any other term at 0. A bill not found in
    // the table is treated the same way.
    row.fgOk = kept ? q.value(1).toInt() : (IsCashTerm(row.custCre) ? 1 : 0);
}

} // namespace InTransaction

// Returns a fresh list, so a caller can strike out columns before passing it to updateHeader().
QStringList enteredColumns()
{
    QStringList names;
    for (const Column &c : kEntered)
        names << QLatin1String(c.name);
    return names;
}

SaveResult saveNewBill(const Db &db, int kind, const QString &head, const BillHeader &header, const QString &firstNumber)
{
    Transaction tx(db);
    SaveResult result = InTransaction::takeNumber(db, kind, head, firstNumber);
    if (result.outcome != Outcome::Done)
        return result;

    // Works on a copy: number, time, cash and the two flags are set here whatever the window sent,
    // and the caller's header stays unchanged.
    BillHeader row = header;
    row.invNo = result.number;
    row.invTime = timeOfSave();
    row.cash = 0;
    row.fgClear = kOpen;
    row.fgTime = kOpen;
    InTransaction::insertHeader(db, QStringLiteral("invoice"), row);
    // A number fresh from the counter has no lines, so the tax rule does
    // not matter yet.
    DocumentTotals totals;
    const Outcome totalled = InTransaction::writeTotals(db, row.invNo, kind, QString(), {}, totals);
    // Returns an empty number, because the one taken above is not committed.
    if (totalled != Outcome::Done)
        return {totalled, {}};
    // Part of the same transaction, so the room is not marked as used unless the bill is stored as
    // well.
    db.exec(QStringLiteral("UPDATE accessory SET fg_use = :used WHERE accessory_no = :room"),
            {{QStringLiteral(":used"), kOpen}, {QStringLiteral(":room"), row.accessoryNo}});
    tx.commit();
    return result;
}

Outcome saveBill(const Db &db, const QString &invNo, const BillHeader &header, int kind, const QString &vatPricing,
                 PaidFlag paid)
{
    QStringList columns = enteredColumns();
    // The window's amounts may be older than the stored lines, so they are not written;
    // writeTotals() sets these four columns after the header update, which also lets a changed
    // customer discount count.
    for (const QString &totalled : kTotalsColumns)
        columns.removeAll(totalled);
    // Keeps a payment recorded by payBill() from being overwritten with the state the window still
    // holds.
    if (paid == PaidFlag::Kept)
        columns.removeAll(QStringLiteral("fg_end"));
    Transaction tx(db);
    BillHeader row = header;
    InTransaction::settleCollectionState(db, QStringLiteral("invoice"), invNo, row, InTransaction::TermKeeps::SameTerm);
    if (InTransaction::updateHeader(db, QStringLiteral("invoice"), invNo, row, columns) == 0)
        return Outcome::Missing;
    DocumentTotals totals;
    const Outcome totalled = InTransaction::writeTotals(db, invNo, kind, vatPricing, {}, totals);
    if (totalled != Outcome::Done)
        return totalled;
    tx.commit();
    return Outcome::Done;
}

Outcome deleteBill(const Db &db, const QString &invNo, const DocumentNumbers::Prefixes &prefixes)
{
    Transaction tx(db);
    // Counted inside the transaction, although the window has already asked, because lines may
    // have been added since.
    if (lineCount(db, invNo) > 0)
        return Outcome::HasLines;
    if (db.execCount(QStringLiteral("DELETE FROM invoice WHERE inv_no = :no"), {{QStringLiteral(":no"), invNo}}) == 0)
        return Outcome::Missing;
    // Runs after the DELETE, so the removed bill no longer counts when the counters are rebuilt.
    DocumentNumbers::rebuildCountersIn(db, prefixes);
    tx.commit();
    return Outcome::Done;
}

// Queries feeding this should select auto: without it autoId becomes 0, and saveLine() would
// insert a second line instead of changing the stored one.
BillLine BillLine::fromRecord(const QSqlRecord &r)
{
    auto text = [&r](const char *c) { return r.value(QLatin1String(c)).toString(); };
    auto number = [&r](const char *c) { return r.value(QLatin1String(c)).toDouble(); };
    BillLine l;
    l.autoId = r.value(QStringLiteral("auto")).toLongLong();
    l.invNo = text("inv_no");
    l.timeBeg = text("time_beg");
    l.proNo = text("pro_no");
    l.proName = text("pro_name");
    l.proType = r.value(QStringLiteral("pro_type")).toInt();
    l.countBeg = number("count_beg");
    l.countEnd = number("count_end");
    l.accessoryNo = text("accessory_no");
    l.attrib = text("attrib");
    l.attrib2 = text("attrib2");
    l.qty = number("pro_qty");
    l.unit = text("pro_unit");
    l.unitPrice = number("unit_price");
    l.earn = number("earn");
    l.warnDate = text("warn_date");
    l.discount = number("discount");
    l.vStatus = text("v_status");
    l.price = number("price");
    l.sPrice = number("s_price");
    l.fgBill = r.value(QStringLiteral("fg_bill")).toInt();
    l.pBill = text("p_bill");
    l.taxRate = number("tax_rate");
    l.tax = number("tax");
    l.total = number("total");
    l.cutStock = text("cut_stock");
    l.stkPost = number("stk_post");
    l.perNo = text("per_no");
    l.fgSend = text("fg_send");
    return l;
}

// Adds up the same two parts as the sale test in saveLine() for a setup that counts carried stock,
// so a window can show the limit beforehand.
double AvailableForLine(const Db &db, int proType, const QString &proNo, const QString &cutStock, qint64 autoId,
                        const QString &lineTable)
{
    return onHandOf(db, proType, proNo, cutStock) + ownLineTook(db, autoId, proNo, lineTable);
}

// Reads the carried total from product whatever the item's type and adds the movements of its
// lines to it.
double AvailableAtCounter(const Db &db, const QString &proNo)
{
    const QVariant carried = db.scalar(QStringLiteral("SELECT pro_total FROM product WHERE pro_no = :no LIMIT 1"),
                                       {{QStringLiteral(":no"), proNo}});
    return carried.toDouble() + StockMovement(db, proNo);
}

// Works out price, tax, total and the fixed fields anew, so the caller's values for them are
// ignored. An autoId of 0 inserts a line, any other changes the stored one. The stock test, the
// line, the header's totals and the salesperson share one transaction.
LineResult saveLine(const Db &db, const BillLine &line, int kind, const QString &vatPricing, const LineSetup &setup)
{
    BillLine row = line;
    const TotalsLine amounts{row.qty, row.unitPrice, row.discount, row.taxRate};
    row.price = LineNet(amounts);
    row.tax = KindCarriesVat(kind) ? LineTax(amounts, vatPricing) : 0;
    // With a net of 100 and a tax of 7, pricing "0" gives a total of 107. Under other pricing the
    // total stays 100 and the tax is merely recorded; a kind without VAT has tax 0 and total 100.
    row.total = KindCarriesVat(kind) && vatPricing == QLatin1String("0") ? row.price + row.tax : row.price;
    row.vStatus = vatPricing;
    if (!setup.workLines)
        row.stkPost = 1;
    row.perNo = QStringLiteral("00001");
    row.fgSend = QStringLiteral("0");
    const bool isNew = row.autoId == 0;

    LineResult result;
    // Tested before the transaction opens, so amounts that do not fit cost no database work.
    if (!LineAmountsHeld(amounts, kind, vatPricing)) {
        result.outcome = Outcome::OutOfRange;
        return result;
    }
    Transaction tx(db);
    if (!stockAllows(db, row, setup)) {
        result.outcome = Outcome::NotEnoughStock;
        return result;
    }
    QStringList names;
    QVariantMap params;
    for (const LineColumn &c : kLineColumns) {
        const QString name = QLatin1String(c.name);
        // The second list applies to changed lines alone: a new work line still writes earn,
        // s_price, fg_bill and p_bill once.
        if (setup.workLines && (kNotWorkColumns.contains(name) || (!isNew && kKeptByWorkChange.contains(name))))
            continue;
        if (setup.notWritten.contains(name))
            continue;
        names << name;
        params.insert(param(c.name), c.value(row));
    }
    if (isNew) {
        names << QStringLiteral("inv_no");
        params.insert(QStringLiteral(":inv_no"), row.invNo);
        QStringList values;
        for (const QString &name : names)
            values << QLatin1Char(':') + name;
        QSqlQuery q = db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(setup.lineTable, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                              params);
        result.autoId = q.lastInsertId().toLongLong();
    } else {
        QStringList sets;
        for (const QString &name : names)
            sets << name + QStringLiteral(" = :") + name;
        params.insert(QStringLiteral(":key"), row.autoId);
        // The bill is taken from the stored line, not from the caller, so the totals below go to
        // the bill the line really belongs to. A line deleted meanwhile is reported before the
        // UPDATE.
        QSqlQuery owner = db.exec(QStringLiteral("SELECT inv_no FROM %1 WHERE auto = :auto").arg(setup.lineTable),
                                  {{QStringLiteral(":auto"), row.autoId}});
        if (!owner.next()) {
            result.outcome = Outcome::LineMissing;
            return result;
        }
        row.invNo = owner.value(0).toString();
        db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE auto = :key").arg(setup.lineTable, sets.join(QStringLiteral(", "))), params);
        result.autoId = row.autoId;
    }
    // Has to follow the line's own write, since the totals are read back from the table. If they
    // do not fit, the function returns without committing the line.
    result.outcome = InTransaction::writeTotals(db, row.invNo, kind, vatPricing, setup, result.totals);
    if (result.outcome != Outcome::Done)
        return result;
    // Without a salesperson in the setup, the header keeps the one it has.
    if (setup.salesperson)
        db.exec(QStringLiteral("UPDATE %1 SET sale_no = :sale_no, sale_name = :sale_name WHERE inv_no = :no").arg(setup.headerTable),
                {{QStringLiteral(":sale_no"), setup.salesperson->no},
                 {QStringLiteral(":sale_name"), setup.salesperson->name},
                 {QStringLiteral(":no"), row.invNo}});
    tx.commit();
    return result;
}

LineResult deleteLine(const Db &db, const QString &invNo, qint64 autoId, int kind, const QString &vatPricing,
                      const LineSetup &setup)
{
    LineResult result;
    Transaction tx(db);
    // Both keys must match, so an id that belongs to another bill deletes nothing and is reported
    // as LineMissing.
    if (db.execCount(QStringLiteral("DELETE FROM %1 WHERE auto = :auto AND inv_no = :no").arg(setup.lineTable),
                     {{QStringLiteral(":auto"), autoId}, {QStringLiteral(":no"), invNo}}) == 0) {
        result.outcome = Outcome::LineMissing;
        return result;
    }
    result.outcome = InTransaction::writeTotals(db, invNo, kind, vatPricing, setup, result.totals);
    if (result.outcome != Outcome::Done)
        return result;
    tx.commit();
    // Set after the commit, so a refused delete leaves it untouched in the result.
    result.autoId = autoId;
    return result;
}

Outcome payBill(const Db &db, const QString &invNo, const QString &paymentKind, const QString &note)
{
    Transaction tx(db);
    // Paid is '0' in fg_end and unpaid '1'. Paying an already paid bill replaces its payment kind
    // and note.
    if (db.execCount(QStringLiteral("UPDATE invoice SET fg_end = :paid, fg_type_price = :kind, rem_price = :note WHERE inv_no = :no"),
                     {{QStringLiteral(":paid"), QStringLiteral("0")},
                      {QStringLiteral(":kind"), paymentKind},
                      {QStringLiteral(":note"), note},
                      {QStringLiteral(":no"), invNo}})
        == 0)
        return Outcome::Missing;
    tx.commit();
    return Outcome::Done;
}

Outcome cancelPayment(const Db &db, const QString &invNo)
{
    Transaction tx(db);
    // Comes first, so a number without a bill and without lines answers NoLines, not Missing.
    if (lineCount(db, invNo) == 0)
        return Outcome::NoLines;
    // Only the flag is turned back; the payment kind and note from payBill() stay in the row.
    if (db.execCount(QStringLiteral("UPDATE invoice SET fg_end = :unpaid WHERE inv_no = :no"),
                     {{QStringLiteral(":unpaid"), kOpen}, {QStringLiteral(":no"), invNo}})
        == 0)
        return Outcome::Missing;
    tx.commit();
    return Outcome::Done;
}

// An unknown number gives a blank header, not an error, so a caller that must tell the two apart
// passes found; it may be null.
BillHeader bill(const Db &db, const QString &invNo, bool *found, const QString &table)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE inv_no = :no").arg(table), {{QStringLiteral(":no"), invNo}});
    const bool any = q.next();
    if (found)
        *found = any;
    return BillHeader::fromRecord(any ? q.record() : QSqlRecord());
}

std::vector<TotalsLine> totalsLines(const Db &db, const QString &invNo, const QString &lineTable)
{
    std::vector<TotalsLine> lines;
    QSqlQuery q = db.exec(QStringLiteral("SELECT pro_qty, unit_price, discount, tax_rate FROM %1 WHERE inv_no = :no"
                                         " ORDER BY pro_type, auto").arg(lineTable),
                          {{QStringLiteral(":no"), invNo}});
    while (q.next())
        lines.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return lines;
}

// Counts in invoice1, whatever line table a LineSetup names, and so serves bills of the invoice
// table.
int lineCount(const Db &db, const QString &invNo)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM invoice1 WHERE inv_no = :no"), {{QStringLiteral(":no"), invNo}}).toInt();
}

// The comparison sorts as a boolean, so a contract covering today comes before the others, and the
// highest book_id decides among equals. With contract 5 covering today and 9 starting later, 5 is
// taken; if neither covers today, 9 is. No active contract gives an empty map.
QVariantMap activeContract(const Db &db, const QString &roomNo, const QDate &today)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM h_booking_detail WHERE room_no = :room AND fg_book = :active"
                                         " ORDER BY (book_beg <= :today AND book_end >= :today) DESC, book_id DESC LIMIT 1"),
                          {{QStringLiteral(":room"), roomNo},
                           {QStringLiteral(":active"), kOpen},
                           {QStringLiteral(":today"), today.toString(Qt::ISODate)}});
    QVariantMap row;
    if (!q.next())
        return row;
    const QSqlRecord r = q.record();
    // Keys are lowered so that lookups do not depend on the case in which the driver reports
    // column names.
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), r.value(i));
    return row;
}

// An unknown name gives "0". If several rows share the name, which one is taken is left to the
// database, as the query sets no order.
QString saleNoByName(const Db &db, const QString &saleName)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT sale_no FROM sale WHERE sale_name = :name LIMIT 1"),
                                 {{QStringLiteral(":name"), saleName}});
    return v.isNull() ? QStringLiteral("0") : v.toString();
}

// Brings number and name in line with the sale table. A salesperson no longer found there leaves
// the header's stored values in place.
void refreshSalesperson(const Db &db, BillHeader &header)
{
    QSqlQuery s = db.exec(QStringLiteral("SELECT sale_no, sale_name FROM sale WHERE sale_no = :no"), {{QStringLiteral(":no"), header.saleNo}});
    if (s.next()) {
        header.saleNo = s.value(0).toString();
        header.saleName = s.value(1).toString();
    }
}

}  // namespace DocumentStore
