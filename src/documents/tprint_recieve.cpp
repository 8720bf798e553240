#include "documents/tprint_recieve.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "documents/unpaid_bills.h"
#include "layouts/document_layout.h"
#include "layouts/layout_factory.h"
#include "layouts/layout_window.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/report/layout.h"
#include "platform/shell.h"
#include "tenancy/gate_start.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QVBoxLayout>

namespace {

const QString kDone = QStringLiteral("ทำรายการเสร็จแล้ว ... ");

// The standard progress of a long job for one run: the bill being printed,
// n of N. It adds no step: there is nothing to press, and it goes with the
// run, however the run ends.
class RunProgress {
public:
    RunProgress(QWidget *window, int bills, bool modal) : m_dialog(new QProgressDialog(window)), m_bills(bills)
    {
        m_dialog->setObjectName(QStringLiteral("progress"));
        m_dialog->setWindowTitle(window->windowTitle());
        // A bill that does not print stops the run, as it always has; there
        // is no cancelling in between.
        m_dialog->setCancelButton(nullptr);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // The manual run's previews stay usable beside it.
        m_dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
        m_dialog->setRange(0, bills);
    }
    ~RunProgress() { delete m_dialog; }
    RunProgress(const RunProgress &) = delete;
    RunProgress &operator=(const RunProgress &) = delete;

    // Shown for the first and the last bill, and between them some ten
    // times a second: each showing lays the dialog out and paints it, which
    // for every bill would cost the run more than a tenth of its time.
    void show(int row, const QString &billNo)
    {
        constexpr qint64 kEveryMs = 100;
        if (row != 0 && row != m_bills - 1 && m_shown.isValid() && m_shown.elapsed() < kEveryMs)
            return;
        m_shown.start();
        m_dialog->setLabelText(
            QStringLiteral("กำลังพิมพ์ใบแจ้งหนี้เลขที่ %1\nใบที่ %2 จาก %3").arg(billNo).arg(row + 1).arg(m_bills));
        m_dialog->setValue(row);
    }
    void finish() { m_dialog->setValue(m_bills); }

private:
    QProgressDialog *m_dialog;
    int m_bills;
    QElapsedTimer m_shown;
};

} // namespace

Tprint_recieve::Tprint_recieve(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("print_recieve"));
    auto *outer = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("ดำเนินการสร้างข้อมูล"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("พิมพ์ใบแจ้งหนี้เป็นชุด AUTO"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("พิมพ์ใบแจ้งหนี้กำหนด Manual"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Image2 = HelpFiles::makePicture(this, QStringLiteral("Image2"));
    for (QWidget *w : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                       static_cast<QWidget *>(Button3)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(Image2);
    outer->addLayout(buttons);

    Query1 = new RecordTableModel({{QStringLiteral("inv_no"), QStringLiteral("เลขบิล"), {}},
                                   {QStringLiteral("accessory_no"), QStringLiteral("เลขห้อง"), {}}},
                                  this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), Query1, this);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(DBGrid1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *bar = new QHBoxLayout(Panel1);
    Label10 = new QLabel(Panel1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label9 = new QLabel(Panel1);
    Label9->setObjectName(QStringLiteral("Label9"));
    bar->addWidget(Label10);
    bar->addStretch();
    bar->addWidget(Label9);
    outer->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &Tprint_recieve::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tprint_recieve::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tprint_recieve::Button3Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &Tprint_recieve::DBGrid1DblClick);
    connect(Image2, &QToolButton::clicked, this, &Tprint_recieve::Image2Click);
}

void Tprint_recieve::FormCreate()
{
    setWindowTitle(QStringLiteral("พิมพ์ใบแจ้งหนี้..."));

    const QString port = GateStart::run(App.GateDirection == 1 ? 1 : 0);
    Label10->setText(GateStart::controlLabel(port));
    Label9->setText(GateStart::soundLabel());
}

void Tprint_recieve::FormActivate()
{
    // The frame exists once the window is shown.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(120, 20);
    else
        move(120, 20);
}

void Tprint_recieve::FormClose() { Query1->clear(); }

int Tprint_recieve::listedBills() const { return Query1->rowCount(); }

void Tprint_recieve::showList(DbRows rows)
{
    Query1->setRows(std::move(rows));
    if (Query1->rowCount() > 0)
        DBGrid1->setCurrentIndex(Query1->index(0, 0));
}

void Tprint_recieve::closeList() { Query1->clear(); }

void Tprint_recieve::Button1Click()
{
    try {
        showList(UnpaidBills::list(Database1));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Tprint_recieve::DBGrid1DblClick()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid())
        return;
    const QString billNo = Query1->index(current.row(), 0).data().toString();
    try {
        showList(UnpaidBills::one(Database1, billNo));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

bool Tprint_recieve::printBill(int row, PrintAction action)
{
    const QString billNo = Query1->index(row, 0).data().toString();
    const QString room = Query1->index(row, 1).data().toString();
    DBGrid1->setCurrentIndex(Query1->index(row, 0));
    if (action == PrintAction::Print)
        App.BatchPrintDone = QStringLiteral("0");
    App.PrintDocNo = billNo;

    // The bill's own kind: the fifth character of its number.
    bool isKind = false;
    const int kind = billNo.mid(4, 1).toInt(&isKind);
    report::Layout *layout = nullptr;
    if (isKind) {
        const PrintRequest request = PrintRequest::handOver(billNo, kind, 1, room, action);
        layout = LayoutFactory::make(QStringLiteral("TPrnDO4ss2"), request);
    }
    bool ok = false;
    if (layout) {
        // A direct print has ended, printed or not, when print() returns; a
        // preview that could not be made has ended without being shown.
        bool printed = false, ended = false, previewed = false;
        QObject watch;
        connect(layout, &report::Layout::printed, &watch, [&printed] { printed = true; });
        connect(layout, &report::Layout::previewClosed, &watch, [&previewed] { previewed = true; });
        connect(layout, &report::Layout::jobEnded, &watch, [&ended] { ended = true; });
        if (action == PrintAction::Print) {
            layout->print();
            ok = printed;
        } else {
            layout->preview(false);
            ok = !ended || previewed;
        }
        // Its job over, the invoice goes now, not when the run is over.
        if (ended)
            LayoutWindow::freeEnded(layout);
    }
    if (!ok)
        prompts().error(QStringLiteral("พิมพ์ใบแจ้งหนี้เลขที่ %1 ไม่สำเร็จ หยุดการพิมพ์ที่ใบนี้").arg(billNo));
    return ok;
}

void Tprint_recieve::Button2Click()
{
    if (listedBills() == 0)
        return;
    App.PrintSubKind = 1;
    BatchAutoMode = QStringLiteral("1");
    const DocumentReadConnection reader;   // every invoice of the run reads over it
    RunProgress progress(this, listedBills(), true);
    // Each bill is printed once; one that did not print stops the run there.
    for (int row = 0; row < listedBills(); ++row) {
        progress.show(row, Query1->index(row, 0).data().toString());
        if (!printBill(row, PrintAction::Print))
            return;
    }
    progress.finish();
    closeList();
    prompts().info(kDone);
}

void Tprint_recieve::Button3Click()
{
    if (listedBills() == 0)
        return;
    App.PrintSubKind = 1;
    BatchAutoMode = QStringLiteral("0");
    const DocumentReadConnection reader;
    RunProgress progress(this, listedBills(), false);
    for (int row = 0; row < listedBills(); ++row) {
        progress.show(row, Query1->index(row, 0).data().toString());
        if (!printBill(row, PrintAction::Preview))
            return;
    }
    progress.finish();
    closeList();
    prompts().info(kDone);
}

void Tprint_recieve::Image2Click()
{
    Shell::current().open(GateStart::helpVideo());
}
