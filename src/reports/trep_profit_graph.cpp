#include "reports/trep_profit_graph.h"

#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/period_window.h"

#include <QChart>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QPieSlice>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

QLabel *resultBox(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(QStringLiteral("0.00"), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(140);
    return l;
}

// "#,##0.##": grouped, up to two decimals, none when whole.
QString markOf(double value)
{
    QString text = QLocale(QLocale::English).toString(value, 'f', 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    else if (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

}  // namespace

TRep_profit_Graph::TRep_profit_Graph(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("Rep_profit_Graph"));
    setWindowTitle(QStringLiteral(" รายรับ - รายจ่าย"));
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เ&ลิก"));
    Label7 = resultBox(QStringLiteral("Label7"), this);
    Label6 = resultBox(QStringLiteral("Label6"), this);
    Label8 = resultBox(QStringLiteral("Label8"), this);

    Series1 = new QPieSeries(this);
    Series1->setObjectName(QStringLiteral("Series1"));
    auto *chart = new QChart;
    chart->addSeries(Series1);
    chart->legend()->setAlignment(Qt::AlignRight);
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setRubberBand(QChartView::NoRubberBand);
    Chart1->setMinimumSize(360, 260);

    auto *period = new QGridLayout;
    period->addWidget(Label_from, 0, 0);
    period->addWidget(Picker1, 0, 1);
    period->addWidget(Label_to, 1, 0);
    period->addWidget(Picker2, 1, 1);
    period->addWidget(SpeedButton3, 0, 2);
    period->addWidget(SpeedButton1, 1, 2);
    auto *results = new QGridLayout;
    const QString captions[] = {QStringLiteral("รายการซื้อ"), QStringLiteral("รายการขาย"), QStringLiteral("กำไร - ขาดทุน")};
    QLabel *boxes[] = {Label7, Label6, Label8};
    for (int i = 0; i < 3; ++i) {
        results->addWidget(new QLabel(captions[i], this), i, 0);
        results->addWidget(boxes[i], i, 1);
    }
    auto *left = new QVBoxLayout;
    left->addLayout(period);
    left->addLayout(results);
    left->addStretch();
    auto *h = new QHBoxLayout(this);
    h->addLayout(left);
    h->addWidget(Chart1, 1);

    connect(SpeedButton3, &QPushButton::clicked, this, &TRep_profit_Graph::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindow::closeWindow);
    connect(Picker1, &ThaiDateEdit::clicked, this, &TRep_profit_Graph::Picker1Click);
    connect(Picker1, &ThaiDateEdit::calendarClosed, this, &TRep_profit_Graph::Picker1CloseUp);
}

void TRep_profit_Graph::firstActivation() { Series1->clear(); }

void TRep_profit_Graph::Picker1Click() { endAtMonthEnd(); }

void TRep_profit_Graph::Picker1CloseUp() { Picker2->setDate(Picker1->date()); }

QString TRep_profit_Graph::totalSql(const QString &table)
{
    return QStringLiteral("SELECT sum_total FROM %1 WHERE %2 BETWEEN :from AND :to")
        .arg(table, QLatin1String(kInvDateSortableSql));
}

Money TRep_profit_Graph::sumOf(const QString &table) const
{
    // Each amount taken to four decimals as it is added.
    Money total;
    QSqlQuery q = Database1.exec(totalSql(table), periodParams());
    while (q.next())
        total += Money::fromDouble(q.value(0).toDouble());
    return total;
}

void TRep_profit_Graph::SpeedButton3Click()
{
    try {
        BusyRun busy(this);
        m_sale = sumOf(QStringLiteral("invoice"));
        m_buy = sumOf(QStringLiteral("order0"));
    } catch (const DbError &e) {
        m_sale = m_buy = Money();
        prompts().error(e.message());
    }
    Label7->setText(m_buy.grouped());
    Label6->setText(m_sale.grouped());
    Label8->setText((m_sale - m_buy).grouped());

    // A slice takes no value below 0, so that a loss draws no broken pie;
    // the boxes keep the signed totals.
    Series1->clear();
    const std::pair<const char *, Money> slices[] = {{"Buy", m_buy}, {"Sale", m_sale}};
    const QColor colours[] = {Qt::blue, Qt::yellow};
    for (int i = 0; i < 2; ++i) {
        const double value = qMax(0.0, slices[i].second.roundedToCents().toDouble());
        QPieSlice *slice = Series1->append(QString::fromLatin1(slices[i].first), value);
        slice->setColor(colours[i]);
        slice->setLabel(markOf(value));
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelArmLengthFactor(0.1);
        slice->setObjectName(QString::fromLatin1(slices[i].first));
    }
    // The legend names the slices; their marks carry the values.
    const QList<QLegendMarker *> markers = Chart1->chart()->legend()->markers(Series1);
    for (int i = 0; i < markers.size() && i < 2; ++i)
        markers.at(i)->setLabel(QString::fromLatin1(slices[i].first));
}
