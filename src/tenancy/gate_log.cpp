#include "tenancy/gate_log.h"

#include "common/kelufunc.h"
#include "platform/db.h"
#include "tenancy/gate_store.h"

namespace GateLog {

QList<Pass> listPasses(const Db &db, const QDateTime &begin, const QDateTime &end, bool in)
{
    const DbRows rows = db.rows(
        in ? QStringLiteral("SELECT AUTO_NO, gate_id, cust_no, cust_name, time_in, time_out, room_no, fg_in_out,"
                            " status FROM in_out WHERE time_in BETWEEN :mBegin AND :mEnd AND fg_in_out = '1'"
                            " ORDER BY AUTO_NO")
           : QStringLiteral("SELECT AUTO_NO, gate_id, cust_no, cust_name, time_in, time_out, room_no, fg_in_out,"
                            " status FROM in_out WHERE time_out BETWEEN :mBegin AND :mEnd AND fg_in_out = '0'"
                            " ORDER BY AUTO_NO"),
        {{QStringLiteral(":mBegin"), GateStore::momentText(begin)}, {QStringLiteral(":mEnd"), GateStore::momentText(end)}});
    QList<Pass> passes;
    passes.reserve(rows.size());
    // A list is mostly passes of a few days: each day's text is made once.
    QDate lastDate;
    QString lastDateText;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        Pass p;
        p.autoNo = rows.value(r, 0).toLongLong();
        p.gateId = rows.value(r, 1).toString();
        p.custNo = rows.value(r, 2).toString();
        p.custName = rows.value(r, 3).toString();
        p.timeIn = rows.value(r, 4).toString();
        p.timeOut = rows.value(r, 5).toString();
        p.roomNo = rows.value(r, 6).toString();
        p.fgInOut = rows.value(r, 7).toString();
        p.status = rows.value(r, 8).toString();
        const GateStore::MomentParts moment = GateStore::partsOf(p.fgInOut != QLatin1String("0") ? p.timeIn : p.timeOut);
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

QString exportFileName(bool in) { return in ? QStringLiteral("Report_In.csv") : QStringLiteral("Report_Out.csv"); }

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

void GatePassModel::setPasses(QList<GateLog::Pass> passes)
{
    beginResetModel();
    m_passes = std::move(passes);
    endResetModel();
}

void GatePassModel::setDirectionTitles(const QString &dateTitle, const QString &timeTitle)
{
    m_dateTitle = dateTitle;
    m_timeTitle = timeTitle;
    emit headerDataChanged(Qt::Horizontal, ColDate, ColTime);
}

int GatePassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_passes.size()); }

int GatePassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant GatePassModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_passes.size())
        return {};
    const GateLog::Pass &p = m_passes.at(index.row());
    switch (index.column()) {
    case ColRoom: return p.roomNo;
    case ColCode: return p.custNo;
    case ColName: return p.custName;
    case ColDate: return p.mdate;
    case ColTime: return p.mtimeOut;
    case ColStatus: return p.fgInOut;
    case ColGate: return p.gateId;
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
