/*
 * Fills and searches a two-column partner list and turns the row picked into a database condition.
 * custChoice sets the column for the whole page: 0 works on codes, 1 on names. Edit26 carries the
 * result from step to step: locatePartner and partnerCellClick write the full code or name into
 * it, and chosenPartner reads it back as the condition for readPartnerRow. buildPartnerListPage
 * has to run first, since the page's other steps use its controls.
 */
#include "documents/partner_list_page.h"

#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/prompts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace MobileParts;

void PartnerListPage::buildPartnerListPage(QWidget *page, QObject *owner, int firstChoice)
{
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    RadioGroup2 = makeRadioGroup(QStringLiteral("ค้นหาโดย"), QStringLiteral("RadioGroup2"), {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")},
                                 custChoice, page);
    setChoice(custChoice, firstChoice);
    Edit26 = makeBox(QStringLiteral("Edit26"), page);
    top->addWidget(RadioGroup2);
    top->addWidget(Edit26, 1);
    v->addLayout(top);
    custList = new QSqlQueryModel(owner);
    DBGrid1 = makeGrid(QStringLiteral("DBGrid1"), custList, page);
    v->addWidget(DBGrid1, 1);
    auto *bar = new QHBoxLayout;
    Button7 = makeButton(QStringLiteral("ใช้ข้อมูลนี้"), QStringLiteral("Button7"), page);
    Button3 = makeButton(QStringLiteral("ยกเลิก"), QStringLiteral("Button3"), page);
    bar->addStretch();
    bar->addWidget(Button7);
    bar->addWidget(Button3);
    v->addLayout(bar);
}

bool PartnerListPage::partnerByName() const { return custChoice->checkedId() == 1; }

void PartnerListPage::readPartnerList(const Db &db, const QString &table, const QString &orderColumn)
{
    QSqlQuery q(db.handle());
    // Code in column 0 and name in column 1 is the order the row lookups below count on. Table and
    // column names cannot be bound, so they go in as text.
    q.prepare(QStringLiteral("SELECT cust_no, cust_name FROM %1 ORDER BY %2").arg(table, orderColumn));
    showWholeQuery(custList, std::move(q));
}

bool PartnerListPage::locatePartner()
{
    const bool byName = partnerByName();
    // The search starts at row 0 and stops at one hit. By code, "a01" finds "A01" but not "A012";
    // by name, "Ab" finds "Abc" but "ab" does not.
    const QModelIndexList hits =
        custList->match(custList->index(0, byName ? 1 : 0), Qt::DisplayRole, Edit26->text(), 1,
                        byName ? Qt::MatchStartsWith | Qt::MatchCaseSensitive : Qt::MatchFixedString);
    if (hits.isEmpty())
        return false;
    DBGrid1->setCurrentIndex(hits.first());
    Edit26->setText(hits.first().data().toString());
    return true;
}

void PartnerListPage::partnerCellClick()
{
    const int row = DBGrid1->currentIndex().row();
    // With no current row the index is invalid and its row is -1, so the box keeps its text.
    if (row >= 0)
        Edit26->setText(custList->index(row, partnerByName() ? 1 : 0).data().toString());
}

void PartnerListPage::restartPartnerSearch()
{
    Edit26->clear();
    Edit26->setFocus();
}

void PartnerListPage::partnerSearchEntered()
{
    if (locatePartner())
        Button7->setFocus();
}

std::pair<QString, QString> PartnerListPage::chosenPartner() const
{
    QString text = Edit26->text();
    if (!partnerByName())
        return {QStringLiteral("cust_no = :value"), text};
    // The backslash is doubled first; done last, it would double the ones just put before % and _.
    // A name typed as 5%_A becomes 5\%\_A.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return {QStringLiteral("cust_name LIKE :value ESCAPE '\\'"), text};
}

// p is written only once a row is found, so the caller's record survives a miss or a failed read.
bool PartnerListPage::readPartnerRow(const Db &db, const QString &table, const QString &condition, const QString &value,
                                     PartnerRecord &p)
{
    try {
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1").arg(table, condition),
                              {{QStringLiteral(":value"), value}});
        if (!q.next())
            return false;
        p = PartnerRecord::fromRow(q.record());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}
