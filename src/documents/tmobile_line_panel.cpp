#include "documents/tmobile.h"

#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QHBoxLayout>
#include <QTabBar>

// The lines grid's columns and the line-entry panel's widgets.

using namespace MobileParts;

namespace {

// The bill's lines as the grid shows them: amounts in the document format,
// the discount in red.
class LineListModel : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QString column = record().fieldName(index.column());
        if (role == Qt::ForegroundRole && column == QLatin1String("discount"))
            return QColor(Qt::red);
        if (role == Qt::DisplayRole && column == QLatin1String("price"))
            return amountText(QSqlQueryModel::data(index, role).toDouble());
        if (role == Qt::TextAlignmentRole && column == QLatin1String("price"))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QSqlQueryModel::data(index, role);
    }
};

struct GridColumn {
    const char *field, *caption;
};
const GridColumn kShownColumns[] = {
    {"pro_no", "รหัสสินค้า"}, {"pro_name", "ชื่อสินค้า"}, {"attrib", "รายละเอียด"}, {"pro_qty", "จำนวน"},
    {"pro_unit", "หน่วยนับ"}, {"unit_price", "ราคา/หน่วย"}, {"discount", "ลด%"}, {"price", "เป็นเงิน"},
};

} // namespace

QSqlQueryModel *MobileParts::makeLineListModel(QObject *parent) { return new LineListModel(parent); }

void MobileParts::fillSalesBox(QComboBox *box, const Db &db)
{
    const QSignalBlocker quiet(box);
    box->clear();
    try {
        QSqlQuery q = db.exec(QStringLiteral("SELECT sale_name FROM sale ORDER BY rowid"));
        while (q.next())
            box->addItem(q.value(0).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

void Tmobile::configureLineGrid()
{
    const QSqlRecord r = Table4->record();
    for (int i = 0; i < r.count(); ++i) {
        const GridColumn *shown = nullptr;
        for (const GridColumn &c : kShownColumns) {
            if (r.fieldName(i).compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0)
                shown = &c;
        }
        DBGrid2->setColumnHidden(i, !shown);
        if (shown)
            Table4->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(shown->caption));
    }
}

void Tmobile::buildLinePanel()
{
    makeLinePanel(TabSheet1);
    auto *g = new QGridLayout(Panel8);

    RadioGroup5 = makeRadioGroup(QStringLiteral("  ปรเภท  "), QStringLiteral("RadioGroup5"),
                                 {QStringLiteral("ห้องพัก"), QStringLiteral("สาธารณูปโภค"), QStringLiteral("สินค้า-บริการ")},
                                 lineKindChoice, Panel8);
    setChoice(lineKindChoice, 2);
    makeLineEntryBoxes(this);
    Edit8->setReadOnly(true);
    // The quantity available shows once the code box has had the focus.
    Edit1->hide();
    Label15->hide();
    detailLabel = makeLabel(QStringLiteral("รายละเอียด"), QStringLiteral("detailLabel"), Panel8);
    DBEdit19->hide();

    linePages = new QTabWidget(Panel8);
    linePages->setObjectName(QStringLiteral("linePages"));
    linePages->tabBar()->hide();
    buildLinePages(linePages);
    makeLineEntryButtons(this);

    g->addWidget(RadioGroup5, 0, 0, 3, 1);
    g->addWidget(RadioGroup1, 0, 1, 2, 1);
    g->addWidget(Shape4, 2, 1);
    g->addWidget(codeLabel, 0, 2);
    g->addWidget(MaskEdit1, 0, 3);
    g->addWidget(Edit8, 0, 4, 1, 3);
    g->addWidget(Label15, 0, 7);
    g->addWidget(Edit1, 0, 8);
    g->addWidget(qtyLabel, 1, 2);
    g->addWidget(Edit5, 1, 3);
    g->addWidget(makeLabel(QStringLiteral("หน่วยนับ"), QString(), Panel8), 1, 4);
    g->addWidget(Edit7, 1, 5);
    g->addWidget(priceLabel, 1, 6);
    g->addWidget(Edit10, 1, 7);
    g->addWidget(makeLabel(QStringLiteral("ลด %"), QString(), Panel8), 1, 8);
    g->addWidget(Edit6, 1, 9);
    g->addWidget(detailLabel, 2, 2);
    g->addWidget(DBEdit17, 2, 3, 1, 4);
    g->addWidget(DBEdit19, 2, 7);
    g->addWidget(linePages, 3, 0, 1, 7);
    g->addWidget(DBGrid3, 3, 7, 2, 3);
    lineLogo1 = makeLogoPicture(QStringLiteral("lineLogo1"), Panel8);
    lineLogo2 = makeLogoPicture(QStringLiteral("lineLogo2"), Panel8);
    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{lineLogo1, Button2, Button1, Button11, Panel19})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(lineLogo2);
    g->addLayout(bar, 4, 0, 1, 7);

    mainPage->insertWidget(mainPage->indexOf(lineCommands) + 1, Panel8);

    connectLineEntry(this);
    connect(BitBtn1, &QPushButton::clicked, this, &Tmobile::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tmobile::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tmobile::BitBtn3Click);
    connect(lineKindChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup5Click(); });
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid3CellClick(); });
    for (QObject *o : std::initializer_list<QObject *>{Edit23, Edit24})
        o->installEventFilter(this);

    // The rest of the Enter chain of the panel.
    connect(DBEdit17, &QLineEdit::returnPressed, this, [this] {
        if (lineKind() == 0)
            Button2->setFocus();
        else
            Edit5->setFocus();
    });
    connect(Edit8, &QLineEdit::returnPressed, this, [this] {
        DBEdit19->clear();
        Edit1->setText(QStringLiteral("0"));
        Edit5->setText(QStringLiteral("1"));
        Edit10->setText(QStringLiteral("1"));
        Edit5->setFocus();
    });
    connect(Edit23, &QLineEdit::returnPressed, Edit24, [this] { Edit24->setFocus(); });
    connect(Edit24, &QLineEdit::returnPressed, Button14, [this] { Button14->setFocus(); });
}

void Tmobile::buildLinePages(QWidget *parent)
{
    tab_room = new QWidget;
    tab_room->setObjectName(QStringLiteral("tab_room"));
    tab_pub = new QWidget;
    tab_pub->setObjectName(QStringLiteral("tab_pub"));
    tab_etc = new QWidget;
    tab_etc->setObjectName(QStringLiteral("tab_etc"));
    auto *pages = qobject_cast<QTabWidget *>(parent);
    pages->addTab(tab_room, QStringLiteral("tab_room"));
    pages->addTab(tab_pub, QStringLiteral("tab_pub"));
    pages->addTab(tab_etc, QStringLiteral("tab_etc"));

    auto *m = new QGridLayout(tab_pub);
    Edit23 = makeBox(QStringLiteral("Edit23"), tab_pub);
    Edit24 = makeBox(QStringLiteral("Edit24"), tab_pub);
    Button14 = makeButton(QStringLiteral("คำนวณจำนวน"), QStringLiteral("Button14"), tab_pub);
    Button21 = makeButton(QStringLiteral("บันทึกต่อท้าย"), QStringLiteral("Button21"), tab_pub);
    Button29 = makeButton(QStringLiteral("บันทึกทับ"), QStringLiteral("Button29"), tab_pub);
    m->addWidget(makeLabel(QStringLiteral("เริ่มต้น"), QString(), tab_pub), 0, 0);
    m->addWidget(Edit23, 0, 1);
    m->addWidget(makeLabel(QStringLiteral("สิ้นสุด"), QString(), tab_pub), 0, 2);
    m->addWidget(Edit24, 0, 3);
    m->addWidget(Button14, 1, 0);
    m->addWidget(Button21, 1, 1);
    m->addWidget(Button29, 1, 2);
    connect(Button14, &QPushButton::clicked, this, &Tmobile::Button14Click);
    connect(Button21, &QPushButton::clicked, this, &Tmobile::Button21Click);
    connect(Button29, &QPushButton::clicked, this, &Tmobile::Button29Click);
}
