#pragma once
#include "common/csv_export.h"
#include "platform/db_rows.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

class Db;

// The gate log as its report reads it: the passes of one direction within a
// range of moments, in the order they were logged.
namespace GateLog {

struct Pass {
    qint64 autoNo = 0;
    QString gateId, custNo, custName, timeIn, timeOut, roomNo, fgInOut, status;
    QString mdate;      // ThaiDateText of the pass's moment
    QString mtimeOut;   // its time, "HH:mm:ss"
};

// Passes in (in true: time_in within [begin, end], fg_in_out "1") or out
// (time_out, "0"), both ends included. Throws DbError.
QList<Pass> listPasses(const Db &db, const QDateTime &begin, const QDateTime &end, bool in);
// The same passes as their stored rows (AUTO_NO, gate_id, cust_no,
// cust_name, time_in, time_out, room_no, fg_in_out, status), and the passes
// of such rows.
DbRows passRows(const Db &db, const QDateTime &begin, const QDateTime &end, bool in);
QList<Pass> passesOf(const DbRows &rows);
// The moment a row of passRows() shows: its date text and its time.
QString dateText(const DbRows &rows, qsizetype row);
QString timeText(const DbRows &rows, qsizetype row);

// The export file's name in the data folder, and its contents.
QString exportFileName(bool in);
CsvExport::Sheet exportSheet(const QList<Pass> &passes, bool in);

}  // namespace GateLog

// The listed passes as the grid shows them: room, code, name, date, time,
// status and the gate id (which the grid keeps hidden). It keeps the rows as
// read and makes the texts of the cells it is asked for.
class GatePassModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColRoom, ColCode, ColName, ColDate, ColTime, ColStatus, ColGate, ColCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(DbRows rows);
    QList<GateLog::Pass> passes() const { return GateLog::passesOf(m_rows); }
    void setDirectionTitles(const QString &dateTitle, const QString &timeTitle);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DbRows m_rows;
    QString m_dateTitle, m_timeTitle;
};
