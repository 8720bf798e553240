/*
 * Carries what report windows have in common: a period, a list read from the database, buttons
 * that follow the list, and ways to preview, print or export it. A window calls makeList() before
 * anything that uses the grid or runs a statement. From then on each load resets the model, and
 * that signal alone brings the buttons up to date. Printing works on the rows already loaded, so
 * it shows what the last run read.
 */
#include "reports/report_window.h"

#include "common/billing_key.h"
#include "common/csv_export.h"
#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/report/layout.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

ReportWindow::ReportWindow(QString AppState::*handOverValue, QWidget *parent)
    : ChildWindow(parent), m_handOverValue(handOverValue)
{
    useReadOnlyConnection();
    Picker1 = new ThaiDateEdit(Clock::today(), this);
    Picker1->setObjectName(QStringLiteral("Picker1"));
    Picker2 = new ThaiDateEdit(Clock::today(), this);
    Picker2->setObjectName(QStringLiteral("Picker2"));
    Label_from = new QLabel(QStringLiteral("ตั้งแต่วันที่"), this);
    Label_from->setObjectName(QStringLiteral("Label_from"));
    Label_to = new QLabel(QStringLiteral("ถึงวันที่"), this);
    Label_to->setObjectName(QStringLiteral("Label_to"));
}

// The value is read before firstActivation() so that a window can use handOver() there. Blanks
// around it are dropped, and text that is not a whole number gives 0.
void ReportWindow::FormActivate()
{
    if (m_handOverValue)
        m_handOver = (App.*m_handOverValue).trimmed().toInt();
    firstActivation();
}

void ReportWindow::periodOfThisMonth()
{
    const QDate today = Clock::today();
    // The month texts take the Buddhist year, 543 ahead: May 2024 is passed as 5 and 2567.
    // ThaiTextToDate turns the text back into a date for the picker.
    Picker1->setDate(ThaiTextToDate(MonthStartText(today.month(), today.year() + 543)));
    Picker2->setDate(ThaiTextToDate(MonthEndText(today.month(), today.year() + 543)));
}

void ReportWindow::endAtMonthEnd()
{
    const QDate from = Picker1->date();
    Picker2->setDate(ThaiTextToDate(MonthEndText(from.month(), from.year() + 543)));
}

// A null value or a text that is no number adds 0, and before makeList() the sum is zero.
Money ReportWindow::listSum(QStringView field) const
{
    Money total;
    if (!Query1)
        return total;
    const int place = Query1->fieldIndex(field);
    for (int r = 0; r < Query1->rowCount(); ++r)
        total += Money::fromDouble(Query1->fieldValue(r, place).toDouble());
    return total;
}

// A start later than the end is not swapped; a BETWEEN over the two then matches no rows.
QVariantMap ReportWindow::periodParams() const
{
    return {{QStringLiteral(":from"), SortableDate(ThaiDateText(Picker1->date()))},
            {QStringLiteral(":to"), SortableDate(ThaiDateText(Picker2->date()))}};
}

QString ReportWindow::generalNumber(const QVariant &value)
{
    // Tested first, since a null number would otherwise be written as 0.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen digits drop the binary residue of a double: 0.1 + 0.2 is written 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

// Runs may nest: Qt stacks override cursors, and a run without a caption leaves the title alone,
// so the one inside runList() keeps the caption an outer run has set.
ReportWindow::BusyRun::BusyRun(QWidget *window, const QString &caption)
    : m_window(window), m_caption(window->windowTitle()), m_captionSet(!caption.isEmpty())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_captionSet)
        m_window->setWindowTitle(caption);
}

ReportWindow::BusyRun::~BusyRun()
{
    if (m_captionSet)
        m_window->setWindowTitle(m_caption);
    QApplication::restoreOverrideCursor();
}

// The pickers are hidden, not deleted, so code that reads their dates still works.
void ReportWindow::withoutPeriod()
{
    for (QWidget *w : {static_cast<QWidget *>(Picker1), static_cast<QWidget *>(Picker2),
                       static_cast<QWidget *>(Label_from), static_cast<QWidget *>(Label_to)})
        w->hide();
}

void ReportWindow::makeList(QList<ReportListColumn> columns, const QString &gridName)
{
    Query1 = new ReportListModel(std::move(columns), this);
    DBGrid1 = makeListGrid(gridName, Query1, this);
    for (int c = 0; c < Query1->columns().size(); ++c)
        applyShown(c);
    // The buttons follow model resets, so a list that is emptied hides them just as a filled one
    // shows them.
    connect(Query1, &QAbstractItemModel::modelReset, this, &ReportWindow::DataSource1DataChange);
}

QGridLayout *ReportWindow::periodGrid() const
{
    auto *grid = new QGridLayout;
    grid->addWidget(Label_from, 0, 0);
    grid->addWidget(Picker1, 0, 1);
    grid->addWidget(Label_to, 1, 0);
    grid->addWidget(Picker2, 1, 1);
    return grid;
}

// Needs DBGrid1, so makeList() comes first, and is called once, as it sets the window's own
// layout. An item that is null is passed over. The grid takes the spare height.
void ReportWindow::arrange(const QList<QObject *> &top, QPushButton *close, QWidget *panel)
{
    auto *row = new QHBoxLayout;
    for (QObject *item : top) {
        if (auto *l = qobject_cast<QLayout *>(item))
            row->addLayout(l);
        else if (auto *w = qobject_cast<QWidget *>(item))
            row->addWidget(w);
    }
    row->addStretch();
    row->addWidget(close);
    auto *v = new QVBoxLayout(this);
    v->addLayout(row);
    v->addWidget(DBGrid1, 1);
    if (panel)
        v->addWidget(panel);
}

void ReportWindow::followMonthEnd()
{
    connect(Picker1, &ThaiDateEdit::calendarClosed, this, &ReportWindow::endAtMonthEnd);
    connect(Picker1, &ThaiDateEdit::doubleClicked, this, &ReportWindow::endAtMonthEnd);
}

void ReportWindow::applyShown(int column) { DBGrid1->setColumnHidden(column, !Query1->columns().at(column).shown); }

bool ReportWindow::runList(const QString &sql, const QVariantMap &params)
{
    BusyRun busy(this);
    // Set before the load, so a run that fails counts as processed too.
    m_processed = true;
    try {
        Query1->load(Database1, sql, params);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}

QPushButton *ReportWindow::makeButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
}

QPushButton *ReportWindow::addReportButton(const QString &name, const QString &caption)
{
    QPushButton *b = makeButton(name, caption);
    m_reportButtons << b;
    return b;
}

QPushButton *ReportWindow::addExportButton(const QString &name, const QString &caption)
{
    QPushButton *b = makeButton(name, caption);
    m_exportButtons << b;
    return b;
}

// New buttons start out shown and enabled, and no reset of the model has come yet to correct that,
// so a window calls this once its buttons are made.
void ReportWindow::resetButtons()
{
    for (QPushButton *b : std::as_const(m_reportButtons))
        b->hide();
    for (QPushButton *b : std::as_const(m_exportButtons))
        b->setEnabled(false);
}

void ReportWindow::DataSource1DataChange()
{
    const bool rows = Query1 && Query1->rowCount() > 0;
    for (QPushButton *b : std::as_const(m_reportButtons))
        b->setVisible(rows);
    for (QPushButton *b : std::as_const(m_exportButtons))
        b->setEnabled(rows);
}

// The rows go in before the preview, which draws from them. The layout frees itself, so it must be
// made with new and not used afterwards.
void ReportWindow::previewList(report::Layout *layout) const
{
    layout->setRows(Query1->printRows());
    layout->preview();
}

void ReportWindow::printList(report::Layout *layout) const
{
    layout->setRows(Query1->printRows());
    layout->print();
}

bool ReportWindow::exportList(const QString &fileName, const CsvExport::Sheet &sheet) const
{
    QString error;
    bool written = false;
    {
        // BusyRun wants a window it may change; without a caption it leaves the title as it is, so
        // the const_cast alters nothing in the window.
        BusyRun busy(const_cast<ReportWindow *>(this));
        written = CsvExport::write(Files::join(App.AppPath, fileName), sheet, &error);
    }
    if (!written) {
        // When the writer gives no reason, the file name is shown so that the message is not
        // empty.
        prompts().error(error.isEmpty() ? fileName : error);
        return false;
    }
    prompts().info(QStringLiteral("Export ข้อมูล TO : %1 เรียบร้อยแล้ว...").arg(fileName));
    return true;
}
