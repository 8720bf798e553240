/*
 * Gives the period windows their common controls, layout and print path. A derived window calls
 * makeControls() first and layOut() second, because the second places the buttons and the panel
 * made by the first. On printing, previewLayout() asks the window for its design, builds the
 * layout from it and hands it to the preview.
 */
#include "reports/period_window.h"

#include "common/billing_key.h"
#include "platform/thai_date_edit.h"
#include "reports/report_totals.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

PeriodWindow::PeriodWindow(QString AppState::*handOverValue, QWidget *parent) : ReportWindow(handOverValue, parent) {}

void PeriodWindow::addLineAmounts(ReportListModel *list)
{
    // Inputs arrive in the order of the field names given, so in[0] is the first one. Three of the
    // fields merely repeat a stored column under the name that the grid, the totals and the
    // printed layouts use.
    const auto first = [](const double *in) { return in[0]; };
    list->addCalculated(QStringLiteral("tt_price"), {QStringLiteral("pro_qty"), QStringLiteral("unit_price")},
                        [](const double *in) { return in[0] * in[1]; });
    list->addCalculated(QStringLiteral("total_price"), {QStringLiteral("price")}, first);
    list->addCalculated(QStringLiteral("total_rate_vat"), {QStringLiteral("tax")}, first);
    list->addCalculated(QStringLiteral("total_vat"), {QStringLiteral("total")}, first);
}

QString PeriodWindow::periodCondition()
{
    // BETWEEN includes both end dates. Whoever uses the condition must also bind :from and :to.
    return QStringLiteral("(%1) BETWEEN :from AND :to").arg(QLatin1String(kInvDateSortableSql));
}

void PeriodWindow::makeControls(const QList<QPair<QString, QString>> &amounts, bool withLayout2)
{
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton4 = addReportButton(QStringLiteral("SpeedButton4"), QStringLiteral("รายงาน 1"));
    // Without layout 2 these are plain hidden buttons rather than null pointers, so the
    // connections and layOut() work unchanged. SpeedButton5 is made this way too, which leaves
    // SpeedButton4 as the one report button in view.
    const auto second = [this, withLayout2](const QString &name, const QString &caption) {
        if (withLayout2)
            return addReportButton(name, caption);
        QPushButton *b = makeButton(name, caption);
        b->hide();
        return b;
    };
    SpeedButton5 = second(QStringLiteral("SpeedButton5"), QStringLiteral("รายงานสรุป 1"));
    SpeedButton6 = second(QStringLiteral("SpeedButton6"), QStringLiteral("รายงาน 2"));
    SpeedButton7 = second(QStringLiteral("SpeedButton7"), QStringLiteral("รายงานสรุป 2"));
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เ&ลิก"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"));
    Panel_total = new ReportTotals(this);
    for (const auto &[name, caption] : amounts)
        Panel_total->add(name, caption);

    connect(SpeedButton3, &QPushButton::clicked, this, &PeriodWindow::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &PeriodWindow::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &PeriodWindow::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &PeriodWindow::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &PeriodWindow::SpeedButton7Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &PeriodWindow::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &PeriodWindow::SpeedButton2Click);
}

void PeriodWindow::layOut(QList<ReportListColumn> columns, QLayout *extra, QPushButton *exportButton, QWidget *note)
{
    makeList(std::move(columns));
    // Has to follow makeList(), which provides the list that the calculated fields are added to.
    addLineAmounts(Query1);
    auto *top = new QHBoxLayout;
    top->addLayout(periodGrid());
    if (extra)
        top->addLayout(extra);
    for (QPushButton *b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, exportButton}) {
        if (b)
            top->addWidget(b);
    }
    top->addStretch();
    top->addWidget(SpeedButton1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Panel_total, 1);
    bottom->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);
    if (note)
        v->addWidget(note);
    v->addLayout(bottom);
}

void PeriodWindow::previewLayout(int layout, const QString &mode)
{
    m_printMode = mode;
    // The application is the parent, so destroying this window does not take the layout with it.
    // The design is asked for anew each time and so carries the current totals.
    auto *l = new PeriodList::Layout(design(layout, mode == QLatin1String("2")), mode, qApp);
    // Lets the window add its own lines once the standard bands exist and before the preview
    // receives the layout.
    extendLayout(*l, layout);
    previewList(l);
}
