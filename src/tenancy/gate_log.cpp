/*
 * Reads the gate log for one direction and a range of moments, and turns the stored rows into grid
 * cells, Pass records and an export sheet. passRows() runs the query, and its rows go either into
 * GatePassModel, which makes date and time texts when a cell is asked for, or through passesOf(),
 * which makes them for the whole list at once. Both ways choose the moment by the row's own
 * direction flag. The column order of the query is shared by all these readers, through the enum
 * of positions below.
 */
#include "tenancy/gate_log.h"

#include "common/kelufunc.h"
#include "platform/db.h"
#include "tenancy/gate_store.h"

namespace GateLog {

// The bounds are bound as momentText() texts, the form logPass() stores, so BETWEEN compares texts
// of one shape and their order is the order of time. That form ends at whole seconds: an end of
// 17:00:00.900 is sent as 17:00:00 and still takes in a pass stored at 17:00:00. A column added to
// one SELECT must be added at the same place in the other.
DbRows passRows(const Db &db, const QDateTime &begin, const QDateTime &end, bool in)
{
    return db.rows(
        in ? QStringLiteral("SELECT AUTO_NO, gate_id, cust_no, cust_name, time_in, time_out, room_no, fg_in_out,"
                            " status FROM in_out WHERE time_in BETWEEN :mBegin AND :mEnd AND fg_in_out = '1'"
                            " ORDER BY AUTO_NO")
           : QStringLiteral("SELECT AUTO_NO, gate_id, cust_no, cust_name, time_in, time_out, room_no, fg_in_out,"
                            " status FROM in_out WHERE time_out BETWEEN :mBegin AND :mEnd AND fg_in_out = '0'"
                            " ORDER BY AUTO_NO"),
        {{QStringLiteral(":mBegin"), GateStore::momentText(begin)}, {QStringLiteral(":mEnd"), GateStore::momentText(end)}});
}

namespace {
// Positions in the SELECT lists of passRows(), counted from 0. The rows are read by number, so a
// column moved there without moving its name here would fill the wrong field with no error.
enum { AutoNo, GateId, CustNo, CustName, TimeIn, TimeOut, RoomNo, FgInOut, Status };

// A flag of "0" takes time_out and any other flag, an empty one included, takes time_in.
// passesOf() makes the same choice, which keeps the grid and the export showing one moment for a
// row; change both together.
GateStore::MomentParts momentOf(const DbRows &rows, qsizetype row)
{
    return GateStore::partsOf(rows.value(row, rows.value(row, FgInOut).toString() != QLatin1String("0") ? TimeIn : TimeOut)
                                  .toString());
}
}  // namespace

QString dateText(const DbRows &rows, qsizetype row) { return ThaiDateText(momentOf(rows, row).date); }

QString timeText(const DbRows &rows, qsizetype row) { return momentOf(rows, row).time; }

QList<Pass> passesOf(const DbRows &rows)
{
    QList<Pass> passes;
    passes.reserve(rows.size());
    // A list is mostly passes of a few days: each day's text is made once.
    QDate lastDate;
    QString lastDateText;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        Pass p;
        p.autoNo = rows.value(r, AutoNo).toLongLong();
        p.gateId = rows.value(r, GateId).toString();
        p.custNo = rows.value(r, CustNo).toString();
        p.custName = rows.value(r, CustName).toString();
        p.timeIn = rows.value(r, TimeIn).toString();
        p.timeOut = rows.value(r, TimeOut).toString();
        p.roomNo = rows.value(r, RoomNo).toString();
        p.fgInOut = rows.value(r, FgInOut).toString();
        p.status = rows.value(r, Status).toString();
        const GateStore::MomentParts moment = GateStore::partsOf(p.fgInOut != QLatin1String("0") ? p.timeIn : p.timeOut);
        // The null test makes the first row build its text even when its date is invalid: such a
        // date equals the default lastDate, and the comparison alone would take it for a day
        // already done. For days 10, 10, 11 the text is made at the first and third rows.
        if (moment.date != lastDate || lastDateText.isNull()) {
            lastDate = moment.date;
            lastDateText = ThaiDateText(moment.date);
        }
        p.mdate = lastDateText;
        p.mtimeOut = moment.time;
        passes.append(std::move(p));
    }
    return passes;
}

QList<Pass> listPasses(const Db &db, const QDateTime &begin, const QDateTime &end, bool in)
{
    return passesOf(passRows(db, begin, end, in));
}

QString exportFileName(bool in) { return in ? QStringLiteral("Report_In.csv") : QStringLiteral("Report_Out.csv"); }

// The header is one ready-made line of seven headings, and the cells of each row below follow it
// in order: gate, room, code, name, date, time, status. Nothing ties the two together, so a new
// column needs both.
CsvExport::Sheet exportSheet(const QList<Pass> &passes, bool in)
{
    CsvExport::Sheet sheet;
    sheet.banner = QStringLiteral("<Tolve Brackwel 3.0>");
    sheet.reportName = in ? QStringLiteral("Report_In ..") : QStringLiteral("Report_Out ..");
    sheet.header = QStringLiteral("Gate Id , เลขที่ห้อง , รหัสลูกค้า , ชื่อลูกค้า , วันที่ , เวลา , สถานะ ");
    sheet.rowEnd = QStringLiteral(" ");
    sheet.rows.reserve(passes.size());
    for (const Pass &p : passes)
        sheet.rows.append({p.gateId, p.roomNo, p.custNo, p.custName, p.mdate, p.mtimeOut, p.fgInOut});
    return sheet;
}

}  // namespace GateLog

void GatePassModel::setRows(DbRows rows)
{
    beginResetModel();
    // The rows are swapped between the begin and end calls so that attached views drop their old
    // indexes and read the new row count.
    m_rows = std::move(rows);
    endResetModel();
}

void GatePassModel::setDirectionTitles(const QString &dateTitle, const QString &timeTitle)
{
    m_dateTitle = dateTitle;
    m_timeTitle = timeTitle;
    // One signal covers both titles because ColDate and ColTime stand side by side in the Column
    // enum; a column put between them would be announced as well.
    emit headerDataChanged(Qt::Horizontal, ColDate, ColTime);
}

// A table has no children, so a valid parent must report 0 rows, as it reports 0 columns below.
int GatePassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int GatePassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant GatePassModel::data(const QModelIndex &index, int role) const
{
    // The row test turns away an index kept from before a reset that left fewer rows; other roles
    // get an empty value and the view's own defaults.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const int row = index.row();
    switch (index.column()) {
    case ColRoom: return m_rows.value(row, GateLog::RoomNo);
    case ColCode: return m_rows.value(row, GateLog::CustNo);
    case ColName: return m_rows.value(row, GateLog::CustName);
    case ColDate: return GateLog::dateText(m_rows, row);
    case ColTime: return GateLog::timeText(m_rows, row);
    case ColStatus: return m_rows.value(row, GateLog::FgInOut);
    case ColGate: return m_rows.value(row, GateLog::GateId);
    default: return {};
    }
}

QVariant GatePassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColRoom: return QStringLiteral("เลขที่ห้อง");
    case ColCode: return QStringLiteral("รหัสลูกค้า");
    case ColName: return QStringLiteral("ชื่อลูกค้า");
    case ColDate: return m_dateTitle;
    case ColTime: return m_timeTitle;
    case ColStatus: return QStringLiteral("สถานะ");
    case ColGate: return QStringLiteral("GATE ID");
    default: return {};
    }
}
