// A save puts its row in its place in the list without reading the list
// again, and the frame finds rows by one column; what the user sees must be
// what a fresh read of the list shows.
#include "harness/window_test.h"
#include "registers/tref_supply_sql.h"
#include "tenancy/tref_accessory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

class RegisterRowsTest : public WindowTest {
protected:
    void addSupplier(const QString &no, const QString &name)
    {
        exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE, CUST_DISC) VALUES (:no, :name, 'สด', 0)",
             {{":no", no}, {":name", name}});
    }
    static QStringList codes(RegisterWindow *w, const char *column)
    {
        QStringList list;
        const int c = w->listModel()->columnOf(QLatin1String(column));
        for (int i = 0; i < w->rowCount(); ++i)
            list << w->listModel()->value(i, c).toString();
        return list;
    }
    // The list as a fresh window reads it.
    QStringList storedOrder(const QString &sql)
    {
        QStringList list;
        QSqlQuery q = db.exec(sql);
        while (q.next())
            list << q.value(0).toString();
        return list;
    }
};

TEST_F(RegisterRowsTest, ASavedRowStandsWhereTheListOrderPutsIt)
{
    for (const char *code : {"S01", "S03", "S05"})
        addSupplier(QLatin1String(code), QStringLiteral("name ") + QLatin1String(code));
    auto *w = openWindow<TRef_Supply_Sql>();
    ASSERT_NE(w, nullptr);

    clickButton(w, "เพิ่ม");
    w->custNoEdit->setText("S02");
    w->nameEdit->setText("ผู้ขายใหม่");
    w->saveClick();
    ASSERT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(codes(w, "CUST_NO"), (QStringList{"S01", "S02", "S03", "S05"}));
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(w->custNoEdit->text(), "S02");
    EXPECT_EQ(w->currentText("CUST_NAME"), "ผู้ขายใหม่");
    w->nextRow();
    EXPECT_EQ(w->custNoEdit->text(), "S03");

    // An edit that keeps the code keeps the place; one that changes it moves
    // the row to the new code's place.
    w->setCurrentRow(0);
    clickButton(w, "แก้ไข");
    w->telEdit->setText("02-1");
    w->saveClick();
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentText("CUST_TEL"), "02-1");
    clickButton(w, "แก้ไข");
    w->custNoEdit->setText("S04");
    w->saveClick();
    EXPECT_EQ(codes(w, "CUST_NO"), (QStringList{"S02", "S03", "S04", "S05"}));
    EXPECT_EQ(w->currentRow(), 2);
    EXPECT_EQ(w->currentText("CUST_TEL"), "02-1");
    EXPECT_EQ(codes(w, "CUST_NO"), storedOrder("SELECT CUST_NO FROM supply ORDER BY CUST_NO"));

    // The search panel finds the new rows: a code in any case, a name by
    // its beginning.
    clickButton(w, "?");
    w->searchByCode->setChecked(true);
    w->searchText->setText("s04");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S04");
    clickButton(w, "?");
    w->searchText->setText("ผู้ขาย");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S02");

    // Rows another workstation adds meanwhile are not in the list until it
    // is read again: the search stays within the list on display.
    openSecondConnection()->exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE) VALUES ('S00', 'ผู้ขายอื่น', 'สด')");
    w->setCurrentRow(3);
    clickButton(w, "?");
    w->searchText->setText("ผู้ขาย");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S02");
    w->searchText->setText("ไม่มีชื่อนี้");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S02") << "nothing found: the row stays";
}

// A name far down a long list is found through the name's index, and only
// among the rows the list holds.
TEST_F(RegisterRowsTest, ANameFarDownALongListIsFound)
{
    exec("BEGIN");
    for (int i = 1; i <= 1500; ++i)
        addSupplier(QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')),
                    i == 1400 ? QStringLiteral("ผู้ขายพิเศษ") : QStringLiteral("ร้าน %1").arg(i));
    exec("COMMIT");
    auto *w = openWindow<TRef_Supply_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "?");
    w->searchText->setText("ผู้ขายพ");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S1400");

    openSecondConnection()->exec(
        "INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE) VALUES ('S0000', 'ผู้ขายพิเศษ 2', 'สด')");
    w->setCurrentRow(0);
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S1400") << "the other workstation's row is not in the list yet";
    w->searchText->setText("ร้าน 1499");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S1499");
    w->searchText->setText("ไม่มีชื่อนี้");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "S1499");
}

TEST_F(RegisterRowsTest, ACodeDifferingOnlyInCaseIsStillADuplicate)
{
    addSupplier("S01", "one");
    addSupplier("S02", "two");
    auto *w = openWindow<TRef_Supply_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "เพิ่ม");
    w->custNoEdit->setText("s02");
    w->nameEdit->setText("three");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
    EXPECT_TRUE(w->isEditState());
    EXPECT_EQ(rowCount("supply"), 2);
    clickButton(w, "ยกเลิก");
    prompts.clear();

    w->setCurrentRow(0);
    clickButton(w, "แก้ไข");
    w->custNoEdit->setText("s02");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
    EXPECT_EQ(rowCount("supply", "CUST_NO = 'S01'"), 1);
}

// A second workstation's rows show after a refresh, which reads the list
// once and keeps the row on display.
TEST_F(RegisterRowsTest, RefreshShowsTheOtherWorkstationsRowsAndKeepsTheRow)
{
    addSupplier("S02", "two");
    addSupplier("S04", "four");
    auto *w = openWindow<TRef_Supply_Sql>();
    ASSERT_NE(w, nullptr);
    w->setCurrentRow(1);
    auto other = openSecondConnection();
    other->exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE) VALUES ('S01', 'one', 'สด'), ('S03', 'three', 'สด')");
    clickButton(w, "Refresh");
    EXPECT_EQ(codes(w, "CUST_NO"), (QStringList{"S01", "S02", "S03", "S04"}));
    EXPECT_EQ(w->custNoEdit->text(), "S04");
}

// Rooms are ordered by their numbers, which several rooms may share: the
// database's own order of such rooms is what a save leaves on display.
TEST_F(RegisterRowsTest, TheRoomListKeepsTheDatabasesOrderOfEqualNumbers)
{
    exec("DELETE FROM accessory");
    exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1, tax_rate) VALUES"
         " (1, 'B', 'b', '0', 1, 0), (1, 'A', 'a', '0', 1, 0), (2, 'C', 'c', '0', 1, 0)");
    const QString order = QStringLiteral("SELECT accessory_no FROM accessory ORDER BY acc_index");
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(codes(w, "accessory_no"), storedOrder(order));
    w->setCurrentRow(2);
    clickButton(w, "แก้ไข");
    w->codeEdit->setText("D");
    w->nameEdit->setText("d");
    w->Button8Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(codes(w, "accessory_no"), storedOrder(order));
    EXPECT_EQ(w->codeEdit->text(), "D");
    EXPECT_EQ(w->tableGrid->model()->index(w->currentRow(), 1).data().toString(), "D");
    w->setCurrentRow(0);
    const QString first = w->codeEdit->text();
    clickButton(w, "แก้ไข");
    w->nameEdit->setText("renamed");
    w->Button8Click();
    EXPECT_EQ(codes(w, "accessory_no"), storedOrder(order));
    EXPECT_EQ(w->codeEdit->text(), first);
    EXPECT_EQ(w->nameEdit->text(), "renamed");
}

} // namespace
