#include "reports/trep_sale_all.h"

Trep_sale_all::Trep_sale_all(QWidget *parent)
    : IncomeWindow(&AppState::ReportModeIncome, QStringLiteral("รายได้ทั้งหมด"), -1, parent)
{
    setObjectName(QStringLiteral("rep_sale_all"));
    Label_note = new QLabel(QStringLiteral("หมายเหตุ    การจ่ายเงิน   0 = สด   1 = เงินโอน      2 = บัตรเครดิต"), this);
    Label_note->setObjectName(QStringLiteral("Label_note"));
    build(RadioGroup1, Label_note);
}

QString Trep_sale_all::PaymentKindText(const QString &kind)
{
    if (kind == QLatin1String("0"))
        return QStringLiteral("เงินสด");
    if (kind == QLatin1String("1"))
        return QStringLiteral("เงินโอน");
    if (kind == QLatin1String("2"))
        return QStringLiteral("บัตรเครดิต");
    return {};
}

QList<ReportListColumn> Trep_sale_all::gridColumns() const
{
    return IncomeWindow::gridColumns() << ReportListColumn{QStringLiteral("fg_type_price"), QStringLiteral("การจ่ายเงิน")};
}

QString Trep_sale_all::headerColumns() const
{
    return IncomeWindow::headerColumns() + QStringLiteral(", h.fg_type_price, h.rem_price");
}

PeriodList::Design Trep_sale_all::design(int layout, bool summary) const
{
    PeriodList::Design d = IncomeWindow::design(layout, summary);
    if (layout != 1)
        return d;
    // The bill number after the room, in the room's width and the list's.
    d.columns[0].width = 16;
    d.columns.insert(1, {QStringLiteral("inv_no"), QStringLiteral("เลขบิล"), 16, 24, false, false, false});
    d.columns[2].x = 40;
    d.columns[2].width = 18;
    d.columns[3].x = 58;
    d.columns[3].width = 44;
    return d;
}

// The group footer's two more lines: how the bill was paid and its remark.
void Trep_sale_all::extendLayout(PeriodList::Layout &layout, int number) const
{
    if (number != 1)
        return;
    report::Band &foot = layout.bills().footer();
    foot.height += 12;
    foot.text(QStringLiteral("paymentText"), {0, foot.height - 12, 60, 6}, QString());
    foot.field(QStringLiteral("rem_price"), {0, foot.height - 6, 120, 6}, QStringLiteral("rem_price"));
    foot.beforePrint = &Trep_sale_all::PageFooterBand1BeforePrint;
}

void Trep_sale_all::PageFooterBand1BeforePrint(report::Band &band, report::Context &context)
{
    band[QStringLiteral("paymentText")].text = PaymentKindText(context.row.text(QStringLiteral("fg_type_price")));
}
