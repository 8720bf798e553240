#pragma once
#include "common/app_state.h"
#include "common/child_window.h"
#include "common/money.h"
#include "platform/report_list_model.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTableView>

class QGridLayout;
class ThaiDateEdit;
namespace CsvExport { struct Sheet; }

// A report's statement with its bound values, as its window runs it (and a
// benchmark beside it).
struct ReportQuery {
    QString sql;
    QVariantMap params;
};
namespace report { class Layout; }

// The frame of every report window. A window built on it gets:
//
//  - a new window at every use of its command (openChild<T>()), placed by
//    ChildWindow::placeAt(), with its own read-only connection Database1
//    (the busy timeout of every connection: a reader waits out another
//    workstation's write instead of failing);
//  - the hand-over: the member of App its opener sets (given to the
//    constructor, or none), read once at the first activation as an integer
//    into handOver(); firstActivation() then runs, once;
//  - Picker1 and Picker2, two ThaiDateEdit pickers showing today, with
//    their captions Label_from and Label_to; a window lays them out where it
//    wants (one without a period hides them: withoutPeriod()). A picker's
//    calendarClosed(), doubleClicked() and clicked() signals say when its
//    drop-down calendar closed or its box was double-clicked or clicked;
//  - followMonthEnd(): closing the start picker's calendar, or
//    double-clicking it, moves the end date to the end of the start's month
//    (endAtMonthEnd());
//  - the period as date keys (DateKey, yyyymmdd): periodParams() gives
//    ":from" and ":to", to be compared with kInvDateSortableSql (in
//    common/billing_key), which the date-key index of invoice and order0
//    serves;
//  - the list: makeList() makes Query1 (a ReportListModel: column specs,
//    calculated fields computed once as the rows are read) and DBGrid1 (a
//    read-only grid hiding the columns that do not show); runList() reads
//    it under the busy cursor, shows a failure as the engine's message and
//    leaves the list empty, and sets processed();
//  - BusyRun: the wait cursor (and a caption, if given) for a long step,
//    restored on every way out, errors included;
//  - report buttons: addReportButton() for the buttons that show only while
//    the list has rows, addExportButton() for the ones enabled only then;
//    their states follow every change of the list;
//  - previewList() / printList(): the list's rows into a layout, previewed
//    or printed at once through the print sink (the layout frees itself
//    after);
//  - exportList(): a CsvExport sheet written whole to AppPath + the file
//    name, then "Export ข้อมูล TO : <file> เรียบร้อยแล้ว..." or the file's
//    error (the earlier file then stays); generalNumber() writes a number
//    as the exports do.
// The period lists add their buttons, totals panel and layouts on top of it
// (reports/period_window.h); a report with a layout of its own builds it on
// platform/report and hands it to previewList().
class ReportWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit ReportWindow(QString AppState::*handOverValue = nullptr, QWidget *parent = nullptr);

    ThaiDateEdit *Picker1 = nullptr;   // "ตั้งแต่วันที่"
    ThaiDateEdit *Picker2 = nullptr;   // "ถึงวันที่"
    QLabel *Label_from = nullptr;
    QLabel *Label_to = nullptr;
    QTableView *DBGrid1 = nullptr;     // made by makeList()
    ReportListModel *Query1 = nullptr;

    // The opener's value as read at the first activation (0 before it, and
    // for a window without one).
    int handOver() const { return m_handOver; }
    bool hasHandOver() const { return m_handOverValue != nullptr; }
    // True once a run has read the list (whatever it found).
    bool processed() const { return m_processed; }

    // The pickers on the first and the last day of the current month
    // (MonthStartText, MonthEndText).
    void periodOfThisMonth();
    // The end date on the last day of the start date's month (MonthEndText,
    // read back with ThaiTextToDate).
    void endAtMonthEnd();

    // The sum of a stored or calculated field over the list's rows, each
    // value taken to four decimals as it is added.
    Money listSum(QStringView field) const;

    // The pickers' dates as date keys: {":from", ":to"}.
    QVariantMap periodParams() const;
    // The number as the exports write it: the shortest decimal form of up to
    // 15 significant digits, a full stop, no grouping, no trailing zeros;
    // null as empty text; a text as stored.
    static QString generalNumber(const QVariant &value);

    // The wait cursor and, when given, a caption while a step runs; both
    // come back however the step ends.
    class BusyRun {
    public:
        explicit BusyRun(QWidget *window, const QString &caption = {});
        ~BusyRun();
        BusyRun(const BusyRun &) = delete;
        BusyRun &operator=(const BusyRun &) = delete;

    private:
        QWidget *m_window;
        QString m_caption;
        bool m_captionSet;
    };

public slots:
    // On every change of the list: the report buttons show and the export
    // buttons are enabled while it has rows.
    void DataSource1DataChange();

protected:
    // Once, at the first activation, after handOver() has been read.
    virtual void firstActivation() {}

    // Makes Query1 and DBGrid1 (named gridName) over columns (a column that
    // does not show is hidden in the grid). Calculated fields go to Query1
    // before the first run.
    void makeList(QList<ReportListColumn> columns, const QString &gridName = QStringLiteral("DBGrid1"));
    // Label_from with Picker1 over Label_to with Picker2, for a window's layout.
    QGridLayout *periodGrid() const;
    // The plain arrangement: a top row of the items (layouts or widgets, in
    // their order) with the close button at its right end, the grid under
    // it, and under the grid the panel (or nothing).
    void arrange(const QList<QObject *> &top, QPushButton *close, QWidget *panel);
    // Picker2 follows Picker1 to the end of its month when Picker1's
    // calendar closes or it is double-clicked.
    void followMonthEnd();
    // Shows or hides a column of the grid after a change of its spec.
    void applyShown(int column);
    // Reads the list; false (the engine's message shown, the list empty)
    // when the statement fails.
    bool runList(const QString &sql, const QVariantMap &params);
    bool runList(const ReportQuery &query) { return runList(query.sql, query.params); }

    // For a window without a period: the pickers and their captions hidden.
    void withoutPeriod();

    QPushButton *addReportButton(const QString &name, const QString &caption);
    QPushButton *addExportButton(const QString &name, const QString &caption);
    // Hides and disables them as an empty list would (before any run).
    void resetButtons();

    // The rows of the list into layout, then its preview.
    void previewList(report::Layout *layout) const;
    void printList(report::Layout *layout) const;
    // Writes sheet to AppPath + fileName and tells the outcome.
    bool exportList(const QString &fileName, const CsvExport::Sheet &sheet) const;

    // Builds a push button named name.
    QPushButton *makeButton(const QString &name, const QString &caption);

private:
    void FormActivate() final;

    QString AppState::*m_handOverValue = nullptr;
    int m_handOver = 0;
    bool m_processed = false;
    QList<QPushButton *> m_reportButtons;
    QList<QPushButton *> m_exportButtons;
};
