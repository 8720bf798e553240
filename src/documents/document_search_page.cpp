/*
 * Lets the user find a stored bill: two radio groups choose the account state and the field,
 * refresh() turns them into a query, and the rows fill a grid. The chosen field serves as sort
 * order, searched column and caption at once, so the model's columns and the caption and order
 * arrays must keep the same sequence. locate() and cellClick() keep the box and the grid in step,
 * and takeChosen() hands the result back and empties the list.
 */
#include "documents/document_search_page.h"

#include "common/document_numbers.h"
#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"

#include <QHBoxLayout>

using namespace MobileParts;

DocumentSearchPage::DocumentSearchPage(QWidget *page, int firstField)
{
    auto *v = new QVBoxLayout(page);
    auto *choices = new QHBoxLayout;
    RadioGroup3 = makeRadioGroup(QStringLiteral("  ค้นหาโดย  "), QStringLiteral("RadioGroup3"),
                                 {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("ยังไม่ปิดบัญชี"), QStringLiteral("ทั้งหมด")},
                                 accountChoice, page);
    RadioGroup4 = makeRadioGroup(QStringLiteral("  ค้นหาโดย  "), QStringLiteral("RadioGroup4"),
                                 {QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ"), QStringLiteral("หมายเลข")},
                                 fieldChoice, page);
    // Both choices are set before searchLabel is made, because its caption is looked up through
    // field().
    setChoice(fieldChoice, firstField);
    setChoice(accountChoice, 1);
    choices->addWidget(RadioGroup3);
    choices->addWidget(RadioGroup4);
    auto *boxColumn = new QVBoxLayout;
    static const char *const kCaptions[] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า", "ค้นหาหมายเลข"};
    searchLabel = makeLabel(QString::fromUtf8(kCaptions[field()]), QStringLiteral("searchLabel"), page);
    Edit15 = makeBox(QStringLiteral("Edit15"), page);
    boxColumn->addWidget(searchLabel);
    boxColumn->addWidget(Edit15);
    boxColumn->addStretch();
    choices->addLayout(boxColumn, 1);
    v->addLayout(choices);
    model = new RecordTableModel({{QStringLiteral("inv_no"), QStringLiteral("ใบสำคัญ"), {}},
                                  {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
                                  {QStringLiteral("cust_name"), QStringLiteral("ชื่อ"), {}},
                                  {QStringLiteral("accessory_no"), QStringLiteral("หมายเลข"), {}}},
                                 page);
    DBGrid4 = makeGrid(QStringLiteral("DBGrid4"), model, page);
    v->addWidget(DBGrid4, 1);
    Button6 = makeButton(QStringLiteral("กลับ"), QStringLiteral("Button6"), page);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(Button6);
    v->addLayout(bar);
}

// checkedId() is -1 while no button is checked; the bound turns that into 0, so the result can
// index the four-element arrays and the model's columns directly.
int DocumentSearchPage::field() const { return qBound(0, fieldChoice->checkedId(), 3); }

void DocumentSearchPage::start(bool newBills)
{
    setChoice(accountChoice, newBills ? 1 : 0);
    RadioGroup3->setEnabled(!newBills);
}

void DocumentSearchPage::refresh(const Db &db, const QString &table, const QString &head, const QString &condition)
{
    // One fixed statement for each choice: nothing typed reaches the SQL.
    static const char *const kAccount[] = {"fg_clear = '0'", "fg_clear = '1'", "(fg_clear IS NULL OR fg_clear <> '3')"};
    static const char *const kOrder[] = {"inv_no", "inv_date", "cust_name", "accessory_no, cust_name"};
    static const char *const kCaptions[] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า", "ค้นหาหมายเลข"};
    // Bound like field(), here to the three account conditions. Account 1 with field 2, for
    // example, lists the rows with fg_clear = '1' ordered by cust_name.
    const int account = qBound(0, accountChoice->checkedId(), 2);
    const int f = field();
    try {
        // All five places are filled by one arg() call, so a percent sign inside condition is not
        // taken for another placeholder. The head travels as bound values beside the statement.
        model->setRows(db.rows(QStringLiteral("SELECT inv_no, inv_date, cust_name, accessory_no FROM %1"
                                              " WHERE %5 AND %2%3 ORDER BY %4")
                                   .arg(table, QLatin1String(kAccount[account]),
                                        condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition,
                                        QLatin1String(kOrder[f]), DocumentNumbers::headCondition()),
                               DocumentNumbers::headValues(head)));
    } catch (const DbError &e) {
        prompts().error(e.message());
        // Leaves the earlier rows, caption and search text as they were.
        return;
    }
    if (model->rowCount() > 0)
        DBGrid4->setCurrentIndex(model->index(0, f));
    searchLabel->setText(QString::fromUtf8(kCaptions[f]));
    Edit15->clear();
    Edit15->setFocus();
}

// Looks in the column of the chosen field. With no match the typed text and the focus stay, so
// typing can go on; with a match the box takes the full value and the focus moves to the list.
void DocumentSearchPage::locate()
{
    const int f = field();
    const int row = FirstRowStartingWith(model, f, Edit15->text());
    if (row < 0)
        return;
    DBGrid4->setCurrentIndex(model->index(row, f));
    Edit15->setText(model->index(row, f).data().toString());
    DBGrid4->setFocus();
}

void DocumentSearchPage::cellClick()
{
    const int row = DBGrid4->currentIndex().row();
    if (row >= 0)
        Edit15->setText(model->index(row, field()).data().toString());
}

// Number and room come from columns 0 and 3 whatever field is searched. When it returns false,
// both arguments keep their earlier values.
bool DocumentSearchPage::chosen(QString &number, QString &room) const
{
    const int row = DBGrid4->currentIndex().row();
    if (row < 0 || row >= model->rowCount())
        return false;
    number = model->index(row, 0).data().toString();
    room = model->index(row, 3).data().toString();
    return true;
}

bool DocumentSearchPage::listEnter(QObject *box)
{
    if (box != DBGrid4)
        return false;
    Button6->setFocus();
    return true;
}

bool DocumentSearchPage::takeChosen(QString &number, QString &room)
{
    const bool any = chosen(number, room);
    if (any)
        Edit15->setText(number);
    // Must come after chosen(), which reads the rows that this removes.
    model->clear();
    return any;
}
