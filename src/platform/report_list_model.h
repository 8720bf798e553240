#pragma once
#include "platform/db_rows.h"
#include "platform/report/row.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

class Db;

// One column of a report list as the grid shows it: the field (a column of
// the query, named case-blind, or a calculated field), its caption, whether
// it shows, its number mask (an amount; empty: the value as stored), its
// alignment (default: right for a mask, else left) and its colours (invalid:
// the grid's own).
struct ReportListColumn {
    QString field = {};
    QString caption = {};
    bool shown = true;
    QString mask = {};
    Qt::Alignment alignment = {};
    QColor color = {};
    QColor background = {};
};

// The list of a report window: every row of one query, read once, forward,
// into memory when it runs, and shown read-only. The rows keep their stored
// values for the totals and the printout. A calculated field is computed
// once per row while the rows are read, never again while they are shown.
//
// Two ways to give the columns: by titles, one per column of the query in
// its order (the query's own names after them), each shown as stored unless
// setShow says otherwise; or by ReportListColumn, each naming its field.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a column's stored value becomes its text.
    using Format = std::function<QString(const QVariant &)>;
    // "###,###,##0.00" (a null value empty).
    static Format amount();

    explicit ReportListModel(const QStringList &titles, QObject *parent = nullptr);
    explicit ReportListModel(QList<ReportListColumn> columns, QObject *parent = nullptr);

    // The text a column shows (by titles: the query's column).
    void setShow(int column, Format how) { m_show.insert(column, std::move(how)); }
    // A field computed for every row as it is read, under name, from the
    // row's stored inputs (each as a number, an empty one 0; the columns are
    // found once a run). Add them before the first load. A NaN is a field
    // without a value: null, shown and printed empty.
    void addCalculated(const QString &name, const QStringList &inputs, std::function<double(const double *)> of);
    // The same from the whole stored row (for an input that is not a
    // number: a code looked up, a flag); of gets the rows and the row's number.
    void addCalculated(const QString &name, std::function<double(const DbRows &, qsizetype)> of);

    // The column specs (empty when given by titles); a caption or the shown
    // flag may change between runs.
    const QList<ReportListColumn> &columns() const { return m_columns; }
    void setCaption(int column, const QString &caption);
    void setShown(int column, bool shown) { m_columns[column].shown = shown; }
    // The column showing field, case-blind; -1 without one.
    int columnOf(QStringView field) const;

    // Runs sql with its named values bound and reads every row. Throws
    // DbError; the list is then empty.
    void load(const Db &db, const QString &sql, const QVariantMap &params);
    void clearRows();

    // The stored value of a cell (invalid outside the list).
    QVariant stored(int row, int column) const;
    // A stored or calculated field of a row by name, case-blind (invalid
    // without one).
    QVariant value(int row, QStringView field) const;
    // The same through a field's place, found once for many rows (-1: none).
    int fieldIndex(QStringView field) const { return placeOf(field); }
    QVariant fieldValue(int row, int fieldIndex) const { return valueAt(row, fieldIndex); }
    const DbRows &rows() const { return m_rows; }
    // The rows as the printout reads them: each stored column under its
    // lower-case name, each calculated field under its name, and (by titles)
    // a column with a setShow under the name + "_text".
    // The names are shared by all rows, so a long list costs one value list
    // a row.
    report::Rows printRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString shown(int column, const QVariant &stored) const;
    QVariant cell(int row, int column) const;
    // A field's place: a query column (>= 0), a calculated one (-2 - k), or
    // none (-1).
    int placeOf(QStringView field) const;
    QVariant valueAt(int row, int place) const;

    QStringList m_titles;
    QList<ReportListColumn> m_columns;
    QList<int> m_places;   // each spec column's place among the fields
    QStringList m_names;   // the query's column names, lower case
    DbRows m_rows;
    QHash<int, Format> m_show;
    struct Calculated {
        QString name;
        QStringList inputs;
        std::function<double(const double *)> of;
        std::function<double(const DbRows &, qsizetype)> ofRow = {};
    };
    QList<Calculated> m_calculated;
    std::vector<double> m_values;   // row by row, one value per calculated field
};
