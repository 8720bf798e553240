#include "reports/trpro.h"

#include "common/kelufunc.h"
#include "platform/prompts.h"
#include "platform/list_grid.h"
#include "platform/thai_date_edit.h"
#include "reports/mysql_report_settings.h"
#include "reports/report_totals.h"
#include "reports/trpro_layouts.h"

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVBoxLayout>

namespace {

enum Column { Code, Name, Document, Date, Quantity, Price };
const char *const kCaptions[] = {"รหัสสินค้า", "ชื่อสินค้า", "เลขที่ใบสำคัญ", "วันที่", "จำนวน", "ราคา"};
const char *const kConditions[] = {"รหัสสินค้า =", "ชื่อสินค้า =", "เลขใบสำคัญ =", "วันที่ขาย =", "จำนวน =", "ราคา ="};
const QString kBusy = QStringLiteral(" ...กำลังประมวลผล...");
const QString kCondition = QStringLiteral("เงื่อนไข");
enum Filter { On, Off };

QString numberText(double v) { return QString::number(v, 'g', 15); }

QString cellText(const TrProRow &row, int column)
{
    switch (column) {
    case Code: return row.proNo;
    case Name: return row.proName;
    case Document: return row.invNo;
    case Date: return row.invDate;
    case Quantity: return numberText(row.qty);
    default: return numberText(row.price);
    }
}

}  // namespace

void TrProModel::setRows(std::vector<const TrProRow *> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QVariant TrProModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TrProRow &r = row(index.row());
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Quantity ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() >= Quantity)
        return Money::fromDouble(index.column() == Quantity ? r.qty : r.price).grouped();
    return cellText(r, index.column());
}

QVariant TrProModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 6)
        return QString::fromUtf8(kCaptions[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

TrPro::TrPro(QWidget *parent)
    : ReportWindow(nullptr, parent),
      m_connection(QStringLiteral("trpro_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setObjectName(QStringLiteral("rPro"));
    setWindowTitle(QStringLiteral("รายงานขาย ") + QStringLiteral("สินค้าที่ขายได้"));
    Label_from->setText(QStringLiteral("ช่วงเวลาเริ่มต้น"));
    Label_to->setText(QStringLiteral("สิ้นสุด"));
    periodOfThisMonth();

    group1 = new ChoiceGroup(QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "), {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")}, this);
    group1->setObjectName(QStringLiteral("group1"));
    group1->setIndex(0);
    RadioGroup2 = new ChoiceGroup(QStringLiteral(" กรองข้อมูล "), {QStringLiteral("กรอง"), QStringLiteral("ไม่กรอง")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup3 = new ChoiceGroup(QStringLiteral(" เรียงลำดับโดย "),
                                  {QStringLiteral("วันที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, this);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    Label11 = new QLabel(kCondition, this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Rows = new TrProModel(this);
    DBGrid4 = makeListGrid(QStringLiteral("DBGrid4"), Rows, this);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("ประมวลผล"));
    SpeedButton4 = makeButton(QStringLiteral("SpeedButton4"), QStringLiteral(" รายงาน 1"));
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("รายงาน 2"));
    SpeedButton5 = makeButton(QStringLiteral("SpeedButton5"), QStringLiteral("สรุป"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    Totals = new ReportTotals(this);
    Totals->add(QStringLiteral("Label_qty"), QStringLiteral("จำนวน / หน่วย :"));
    Totals->add(QStringLiteral("Label_vat"), QStringLiteral("ภาษี :"));
    Totals->add(QStringLiteral("Label_amount"), QStringLiteral("รวมเงิน"));

    auto *period = new QGridLayout;
    period->addWidget(Label_from, 0, 0);
    period->addWidget(Picker1, 0, 1);
    period->addWidget(Label_to, 1, 0);
    period->addWidget(Picker2, 1, 1);
    auto *condition = new QHBoxLayout;
    condition->addWidget(Label11);
    condition->addWidget(Edit1);
    auto *top = new QHBoxLayout;
    top->addLayout(period);
    top->addWidget(group1);
    top->addWidget(RadioGroup2);
    top->addWidget(RadioGroup3);
    top->addLayout(condition);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(buttons);
    v->addWidget(DBGrid4, 1);
    v->addWidget(Totals);

    connect(SpeedButton1, &QPushButton::clicked, this, &TrPro::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TrPro::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TrPro::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TrPro::SpeedButton5Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindow::closeWindow);
    connect(group1, &ChoiceGroup::chosen, this, &TrPro::group1Click);
    connect(RadioGroup3, &ChoiceGroup::chosen, this, &TrPro::RadioGroup3Click);
    connect(RadioGroup2, &ChoiceGroup::chosen, this, &TrPro::RadioGroup2Click);
    for (int i = 0; i < RadioGroup2->count(); ++i)
        RadioGroup2->item(i)->installEventFilter(this);
    connect(DBGrid4, &QTableView::clicked, this, &TrPro::DBGrid4CellClick);
    connect(Picker1, &ThaiDateEdit::calendarClosed, this, &ReportWindow::endAtMonthEnd);
    connect(Picker1, &ThaiDateEdit::doubleClicked, this, &ReportWindow::endAtMonthEnd);
}

TrPro::~TrPro()
{
    // No focus change while the children go may reach the rows freed first.
    for (int i = 0; i < RadioGroup2->count(); ++i)
        RadioGroup2->item(i)->removeEventFilter(this);
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

void TrPro::firstActivation()
{
    RadioGroup2->setIndex(Off);
    RadioGroup3->setIndex(0);
    for (QPushButton *b : {SpeedButton4, SpeedButton3, SpeedButton5})
        b->setEnabled(false);
    // Setting the order counts as an order chosen.
    setWindowTitle(QStringLiteral("รายงานขาย  "));
}

QString TrPro::sideWords(bool spaced) const
{
    const bool sales = group1->index() == 1;
    if (spaced)
        return sales ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด") : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด");
    return sales ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ");
}

QString TrPro::queryText() const
{
    const bool sales = group1->index() == 1;
    const QString key = QStringLiteral("CONCAT(SUBSTRING(h.inv_date, 7, 4), SUBSTRING(h.inv_date, 4, 2),"
                                       " SUBSTRING(h.inv_date, 1, 2))");
    static const char *const kOrders[] = {"finv_date DESC", "p.pro_no DESC", "p.pro_name DESC"};
    return QStringLiteral("SELECT p.pro_no, p.pro_name, p.last_buy, p.last_sale, l.pro_qty, l.price,"
                          " l.inv_no AS line_inv_no, h.inv_no, h.inv_date, %1 AS finv_date"
                          " FROM %2 l JOIN product p ON p.pro_no = l.pro_no JOIN %3 h ON h.inv_no = l.inv_no"
                          " WHERE SUBSTRING(h.inv_no, 5, 1) IN (?, ?) AND %1 BETWEEN ? AND ?"
                          " ORDER BY %4, h.inv_no DESC")
        .arg(key, sales ? QStringLiteral("invoice1") : QStringLiteral("order1"),
             sales ? QStringLiteral("invoice") : QStringLiteral("order0"),
             QLatin1String(kOrders[qBound(0, RadioGroup3->index(), 2)]));
}

bool TrPro::QueryProducts()
{
    BusyRun busy(this);
    m_loaded.clear();
    applyFilter();
    MySqlReportSettings settings;
    QString message;
    if (!MySqlReportSettings::read(&settings, &message)) {
        prompts().error(message);
        return false;
    }
    if (!QSqlDatabase::contains(m_connection))
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connection);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) {
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setUserName(settings.user);
        db.setPassword(settings.password);
        db.setDatabaseName(settings.schema);
        db.setConnectOptions(QStringLiteral("CLIENT_COMPRESS=1;MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30"));
        const bool opened = db.open();
        // The password is kept no longer than the connection needs it.
        db.setPassword(QString());
        if (!opened) {
            prompts().error(db.lastError().text());
            return false;
        }
    }
    const bool sales = group1->index() == 1;
    const QVariantMap period = periodParams();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(queryText());
    q.addBindValue(sales ? QStringLiteral("1") : QStringLiteral("3"));
    q.addBindValue(sales ? QStringLiteral("2") : QStringLiteral("4"));
    q.addBindValue(period.value(QStringLiteral(":from")));
    q.addBindValue(period.value(QStringLiteral(":to")));
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return false;
    }
    std::vector<TrProRow> rows;
    while (q.next())
        rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(6).toString(), q.value(7).toString(), q.value(8).toString(), q.value(9).toString(),
                        q.value(4).toDouble(), q.value(5).toDouble()});
    m_loaded = std::move(rows);
    applyFilter();
    return true;
}

bool TrPro::keeps(const TrProRow &row) const
{
    if (RadioGroup2->index() != On || m_filterColumn < 0)
        return true;
    if (m_filterColumn >= Quantity) {
        bool number = false;
        const double value = m_filterValue.trimmed().toDouble(&number);
        return number && (m_filterColumn == Quantity ? row.qty : row.price) == value;
    }
    return cellText(row, m_filterColumn) == m_filterValue;
}

void TrPro::applyFilter()
{
    std::vector<const TrProRow *> shown;
    for (const TrProRow &r : m_loaded)
        if (keeps(r))
            shown.push_back(&r);
    Rows->setRows(std::move(shown));
}

void TrPro::addRow(Sums &sums, const TrProRow &row)
{
    sums.qty += Money::fromDouble(row.qty);
    const QChar kind = row.invNo.size() > 4 ? row.invNo.at(4) : QChar();
    if (kind == QLatin1Char('1') || kind == QLatin1Char('3')) {
        sums.amount += Money::fromDouble(row.price);
    } else if (kind == QLatin1Char('2') || kind == QLatin1Char('4')) {
        // The report's own rule: 7 percent on every line of a VAT kind.
        sums.amount += Money::fromDouble(row.price * 1.07);
        sums.vat += Money::fromDouble(row.price * 0.07);
    }
}

void TrPro::SumProducts()
{
    m_sums = {};
    for (int r = 0; r < Rows->rowCount(); ++r)
        addRow(m_sums, Rows->row(r));
    Totals->set(0, m_sums.qty);
    Totals->set(1, m_sums.vat);
    Totals->set(2, m_sums.amount);
}

void TrPro::SpeedButton1Click()
{
    m_processed = true;
    const QString caption = QStringLiteral("รายงาน  ") + sideWords(true) + QStringLiteral("  ");
    setWindowTitle(caption + kBusy);
    RadioGroup2->setIndex(Off);
    QueryProducts();
    SumProducts();
    Edit1->setText(m_loaded.empty() ? QString() : m_loaded.front().proNo);
    setWindowTitle(caption);
    SpeedButton4->setEnabled(true);
}

void TrPro::group1Click()
{
    const QString caption = QStringLiteral("รายงานขาย  ") + sideWords(false);
    setWindowTitle(caption + QStringLiteral("  ") + kBusy);
    if (!m_processed)
        return;
    QueryProducts();
    SumProducts();
    SpeedButton4->setEnabled(true);
    setWindowTitle(caption);
}

void TrPro::setTwoReports(bool on)
{
    SpeedButton3->setEnabled(on);
    SpeedButton5->setEnabled(on);
}

void TrPro::RadioGroup3Click()
{
    if (m_processed)
        QueryProducts();
    SpeedButton4->setEnabled(true);
    setTwoReports(RadioGroup3->index() != 0);
    setWindowTitle(QStringLiteral("รายงานขาย  "));
}

void TrPro::DBGrid4CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_filterColumn = index.column();
    m_filterValue = cellText(Rows->row(index.row()), index.column());
    Edit1->setText(m_filterValue);
    Label11->setText(QString::fromUtf8(kConditions[index.column()]));
    RadioGroup2->setIndex(On);
    setTwoReports(true);
    applyFilter();
    SumProducts();
}

void TrPro::RadioGroup2Click() { applySwitch(true); }

void TrPro::RadioGroup2Exit() { applySwitch(false); }

void TrPro::applySwitch(bool mayDisable)
{
    if (!m_processed)
        return;
    // No value, or no cell clicked yet: nothing to filter by.
    if (Edit1->text().isEmpty() || m_filterColumn < 0)
        RadioGroup2->setIndex(Off);
    if (RadioGroup2->index() == On) {
        m_filterValue = Edit1->text();
        setTwoReports(true);
    } else if (mayDisable && RadioGroup3->index() == 0) {
        setTwoReports(false);
    }
    applyFilter();
    SumProducts();
}

bool TrPro::eventFilter(QObject *watched, QEvent *event)
{
    // The focus leaving the switch's items for a control outside it.
    if (event->type() == QEvent::FocusOut) {
        QWidget *next = QApplication::focusWidget();
        if (!next || !RadioGroup2->isAncestorOf(next))
            RadioGroup2Exit();
    }
    return ReportWindow::eventFilter(watched, event);
}

void TrPro::preview(int layout)
{
    TrProLayouts::Data d;
    for (int r = 0; r < Rows->rowCount(); ++r) {
        const TrProRow &row = Rows->row(r);
        d.rows.append({{QStringLiteral("inv_no"), row.invNo},
                       {QStringLiteral("inv_date"), row.invDate},
                       {QStringLiteral("pro_no"), row.proNo},
                       {QStringLiteral("pro_name"), row.proName},
                       {QStringLiteral("pro_qty"), row.qty},
                       {QStringLiteral("price"), row.price}});
    }
    d.sales = group1->index() == 1;
    d.from = ThaiDateText(Picker1->date());
    d.to = ThaiDateText(Picker2->date());
    d.groupField = RadioGroup3->index() == 2 ? QStringLiteral("pro_no") : QStringLiteral("pro_name");
    d.vat = m_sums.vat;
    d.amount = m_sums.amount;
    TrProLayouts::make(layout, d)->preview();
}

void TrPro::SpeedButton4Click() { preview(1); }
void TrPro::SpeedButton3Click() { preview(2); }
void TrPro::SpeedButton5Click() { preview(3); }
