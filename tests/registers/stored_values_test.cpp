// Stored rows written by older versions, imports or wider windows hold
// values longer than a box lets one type, and numbers with more digits than a
// short display keeps. Every window that shows such a row must write it back
// whole when the user edits something else.
#include "app/tpasswd_full.h"
#include "app/tref_office_sql.h"
#include "app/tref_sys_sql.h"
#include "common/program_end.h"
#include "harness/window_test.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_part_sql.h"
#include "registers/tref_public.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_scale.h"
#include "registers/tref_supply_sql.h"
#include "tenancy/tref_accessory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// Checks that rows whose values do not fit the boxes showing them come through an edit or a delete
// unharmed. Lists of cases drive the larger tests: a case gives the row to seed, a function that
// opens the window and, for the edits, starts the edit, and the box to type into. The loops seed
// the row, act through the window's buttons, and read the columns back by SQL to compare with what
// was stored. They close the windows and clear the prompts at the end of a pass, but the database
// carries over from one case to the next within a test.
QString longText(int size, QChar c = QChar(0x0E01)) { return QString(size, c); }

// The helpers are public because the functions in the case lists are not members: they get the
// fixture by reference and reach the database, the windows and the prompts through it.
class StoredValuesTest : public WindowTest {
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A handler that does nothing stands in while the windows are driven, so a request to end
        // the program does not end the test run.
        ProgramEnd::setHandler([](int) {});
    }
    void TearDown() override
    {
        // The handler is shared by the whole process, so it is taken out again for the tests that
        // follow.
        ProgramEnd::setHandler({});
        WindowTest::TearDown();
    }
    void run(const QString &sql, const QVariantMap &params = {}) const { exec(sql, params); }
    QVariant read(const QString &sql, const QVariantMap &params = {}) const { return value(sql, params); }
    // Builds the statement from the map's keys. QVariantMap iterates in key order and keys() uses
    // the same order, so columns and placeholders line up: PRO_NO and PRO_NAME give
    // "(PRO_NAME,PRO_NO) VALUES (:PRO_NAME,:PRO_NO)". The table and column names go into the text
    // as they are; the values are bound.
    void insert(const QString &table, const QVariantMap &row) const
    {
        QStringList names;
        QVariantMap params;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            names << QLatin1Char(':') + it.key();
            params.insert(names.last(), it.value());
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, row.keys().join(QLatin1Char(',')), names.join(QLatin1Char(','))),
             params);
    }
    // Has no WHERE clause and so changes every row of the table. It is used here for veldasys
    // alone, which holds a single settings row.
    void update(const QString &table, const QVariantMap &row) const
    {
        QStringList sets;
        QVariantMap params;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            sets << it.key() + QStringLiteral(" = :") + it.key();
            params.insert(QLatin1Char(':') + it.key(), it.value());
        }
        exec(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QLatin1Char(','))), params);
    }
    template <class T> T *open() { return openWindow<T>(); }
    void forgetPrompts() { prompts.clear(); }
    static void press(QWidget *w, const QString &caption) { clickButton(w, caption); }
    void login(Tpasswd_full *w)
    {
        w->Edit1->setText(QStringLiteral("admin"));
        w->Edit2->setText(kAdminPassword);
        clickButton(w, QStringLiteral("Login"));
    }
};

// Puts the row whose column holds code on display.
void goTo(RegisterWindow *w, const char *column, const QString &code)
{
    const int row = w->findRow(QLatin1String(column), code, false);
    // A negative row means the window's list does not hold the code. ASSERT_GE needs a function
    // that returns void, and on failure it leaves goTo() but not the caller, which carries on to
    // its next step.
    ASSERT_GE(row, 0) << code.toStdString();
    w->setCurrentRow(row);
}

// One window's row for the write-back test. The columns in stored are compared after the save;
// those in extra merely complete the row and are not compared with their seeded values, since the
// typed column is often one of them: the supplier's CUST_CRE is seeded in extra and ends as the
// typed text.
struct StoredCase {
    const char *window;
    QString table;
    QString where;              // the stored row; empty for the one settings row
    QVariantMap stored;         // its columns, longer than their boxes
    QVariantMap extra;          // further columns the row needs
    // Opens the window on the row and starts its edit.
    std::function<QWidget *(StoredValuesTest &)> openAndEdit;
    // The box typed into, the column it fills and what is typed.
    const char *typedBox;       // nullptr: the edit step chose it already
    QString typedColumn;
    QString typed;
};

// Takes a by value, so the case's own map stays as it was. Where both maps have a key, the value
// from b wins.
QVariantMap merged(QVariantMap a, const QVariantMap &b)
{
    a.insert(b);
    return a;
}

// Eleven characters, against the seven that the supplier's code box lets one type.
const QString kLongSupplier = QStringLiteral("SUPPLIER001");

QList<StoredCase> storedCases()
{
    // Makes the opening step for windows built on the register frame: open, move to the row, press
    // the edit button. The inner function captures by copy because it is called long after
    // frameEdit has returned; column may stay a bare pointer since it points to a string literal.
    const auto frameEdit = [](auto opener, const char *column, QString code) {
        return [opener, column, code](StoredValuesTest &t) -> QWidget * {
            RegisterWindow *w = opener(t);
            goTo(w, column, code);
            StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
            return w;
        };
    };
    return {
        {"supplier", "supply", "CUST_NO = 'SUPPLIER001'",
         {{"CUST_NO", kLongSupplier}, {"CUST_NAME", longText(95)}, {"CUST_ADD1", longText(90)},
          {"CUST_ADD2", longText(85)}, {"CUST_ADD4", longText(81)}, {"CUST_ZIP", "1020099"},
          {"CUST_TEL", QString(30, '1')}, {"CUST_FAX", QString(26, '2')}, {"CUST_GROUP", "AB"}},
         {{"CUST_CRE", "สด"}, {"CUST_DISC", 0}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Supply_Sql>(); }, "CUST_NO", kLongSupplier),
         "creditBox", "CUST_CRE", "7 ว."},
        {"employee", "sale", "SALE_NO = 'E00012'",
         {{"SALE_NO", "E00012"}, {"SALE_NAME", longText(95)}, {"SALE_ADD1", longText(90)},
          {"SALE_ADD2", longText(85)}, {"SALE_ADD4", longText(81)}, {"SALE_ZIP", "5000012"},
          {"SALE_TEL", QString(30, '1')}},
         {{"SALARY", 100}, {"SALE_COM", 0}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Sale_Sql>(); }, "SALE_NO", "E00012"),
         "salaryEdit", "SALARY", "250"},
        {"customer", "customer", "cust_no = '12345678901234'",
         {{"cust_no", "12345678901234"}, {"cust_name", longText(95)}, {"cust_card", QString(17, '3')},
          {"cust_add1", longText(90)}, {"cust_add2", longText(85)}, {"cust_add4", longText(81)},
          {"cust_zip", "1011099"}, {"cust_tel", QString(30, '1')}, {"cust_fax", QString(26, '2')},
          {"cust_email", QStringLiteral("a.very.long.address@example.com")}, {"cust_group", "AB"}},
         {{"cust_cre", "สด"}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Cust_Sql>(); }, "cust_no", "12345678901234"),
         "creditBox", "cust_cre", "7 ว."},
        {"product", "product", "PRO_NO = 'ABCDEFGHIJKLMNO'",
         {{"PRO_NO", "ABCDEFGHIJKLMNO"}, {"PRO_NAME", longText(50)}, {"PRO_UNIT", longText(12)},
          {"PRO_GROUP", "GROUP12"}},
         {{"CUT_STOCK", "0"}, {"TAX_RATE", 7}, {"PRO_SPRICE", 10}, {"PRO_BPRICE", 5}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Part_Sql>(); }, "pro_no", "ABCDEFGHIJKLMNO"),
         "bPriceEdit", "PRO_BPRICE", "6"},
        {"utility", "public", "PRO_NO = 'WATER01'",
         {{"PRO_NO", "WATER01"}, {"PRO_NAME", longText(60)}, {"PRO_UNIT", longText(12)}},
         {{"PRO_SPRICE", 18}, {"TAX_RATE", 7}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Public>(); }, "PRO_NO", "WATER01"),
         "priceEdit", "PRO_SPRICE", "19"},
        {"room", "accessory", "accessory_no = 'R10001'",
         {{"accessory_no", "R10001"}, {"accessory_name", longText(45)}},
         {{"acc_index", 0}, {"fg_use", "0"}, {"acc_price1", 3000}, {"tax_rate", 7}},
         frameEdit([](StoredValuesTest &t) { return t.open<TRef_Accessory>(); }, "accessory_no", "R10001"),
         "priceEdit", "acc_price1", "3100"},
        {"office", "veldasys", {},
         {{"OF_NAME", longText(95)}, {"OF_TAXID", QString(15, '1')}, {"OF_ADD2", longText(90)},
          {"OF_ADD4", longText(60)}, {"OF_ZIP", "1011099"}, {"OF_TEL", QString(30, '1')},
          {"OF_FAX", QString(26, '2')}, {"OF_EMAIL", QString(55, 'e')}},
         {},
         [](StoredValuesTest &t) -> QWidget * {
             // There is one settings row, so the window needs no move before the edit.
             auto *w = t.open<TRef_Office_Sql>();
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "address1Box", "OF_ADD1", "1 ถนนใหม่"},
        {"login users", "market", "USRNAME = 'zz_a_very_long_user_name'",
         {{"USRNAME", "zz_a_very_long_user_name"}},
         {{"NAME", "long"}, {"AC1", 3}, {"PER_NO", ""}},
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<Tpasswd_full>();
             // The login has to come first: the walk through the users and the edit below work on
             // the window as it stands after it.
             t.login(w);
             t.forgetPrompts();   // the administrator has no employee
             // Steps forward until the long user name is on display. The bound of five keeps a
             // missing user from turning this into an endless loop.
             for (int i = 0; i < 5 && w->Edit4->text() != QLatin1String("zz_a_very_long_user_name"); ++i)
                 w->nextClick();
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             // Index 1 stands for level 2, so AC1 goes from the stored 3 to the expected 2. This
             // click takes the place of typing, hence the null box name below.
             w->levelButtons[1]->click();
             return w;
         },
         nullptr, "AC1", "2"},
    };
}

TEST_F(StoredValuesTest, EveryLimitedBoxWritesALongerStoredValueBackWhole)
{
    for (const StoredCase &c : storedCases()) {
        // Adds the window's name to the failures below, which otherwise could not be told apart.
        SCOPED_TRACE(c.window);
        // The settings row exists already and is overwritten; the other tables get a new row.
        if (c.where.isEmpty())
            update(c.table, c.stored);
        else
            insert(c.table, merged(c.stored, c.extra));
        QWidget *w = c.openAndEdit(*this);
        ASSERT_NE(w, nullptr);
        if (c.typedBox) {
            // Looked up by object name, so the names in the case list must match those the windows
            // give their boxes.
            auto *typed = w->findChild<QWidget *>(QLatin1String(c.typedBox));
            ASSERT_NE(typed, nullptr);
            // A box may be a plain line edit or a widget with a line edit inside it; in the second
            // case the text goes into that child.
            if (auto *edit = qobject_cast<QLineEdit *>(typed))
                edit->setText(c.typed);
            else
                typed->findChild<QLineEdit *>()->setText(c.typed);
        }
        clickButton(w, QStringLiteral("บันทึก"));
        // A refused or failed save would have left a message here, and printing it tells why.
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();

        const QString where = c.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.where;
        for (auto it = c.stored.constBegin(); it != c.stored.constEnd(); ++it) {
            // Compared as text, column by column, so a value cut to its box shows up under its
            // column's name.
            EXPECT_EQ(read(QStringLiteral("SELECT %1 FROM %2%3").arg(it.key(), c.table, where)).toString(),
                      it.value().toString())
                << it.key().toStdString();
        }
        // Proves that the save really wrote the row. Without it, the comparisons above would also
        // pass if nothing had been saved.
        EXPECT_EQ(read(QStringLiteral("SELECT %1 FROM %2%3").arg(c.typedColumn, c.table, where)).toString(), c.typed);
        closeAllWindows();
        prompts.clear();
    }
}

// The box a new row is typed into keeps its limit after a long stored value
// was shown in it.
TEST_F(StoredValuesTest, ALongStoredValueLeavesTheTypingLimitInPlace)
{
    insert("supply", {{"CUST_NO", kLongSupplier}, {"CUST_NAME", longText(95)}, {"CUST_CRE", "สด"}});
    auto *w = open<TRef_Supply_Sql>();
    // Confirms that the box shows the long value uncut, the condition under which the limit could
    // have been lost.
    ASSERT_EQ(w->nameEdit->text().size(), 95);
    clickButton(w, "เพิ่ม");
    // Typed key by key, as a user would. Of the eleven characters the first seven are kept.
    QTest::keyClicks(w->custNoEdit, "SUPPLIER002");
    EXPECT_EQ(w->custNoEdit->text(), "SUPPLIE");
    clickButton(w, "ยกเลิก");

    // Cut short by the user, a long value takes the limit again.
    clickButton(w, "แก้ไข");
    // Emptying the box takes the text below its limit, so the 85 keys that follow must stop at 80
    // and not at the earlier 95.
    w->nameEdit->clear();
    QTest::keyClicks(w->nameEdit, QString(85, 'n'));
    EXPECT_EQ(w->nameEdit->text().size(), 80);
}

// Two codes for one table, where cut is the beginning of shown: E0001 and E00012, for example. A
// delete that took its code from a shortened text would hit the wrong one of the two.
struct DeleteCase {
    const char *window;
    QString table;
    const char *column;
    QString shown;   // longer than the code box
    QString cut;     // the shown code cut to the box
    QVariantMap extra;
    std::function<RegisterWindow *(StoredValuesTest &)> open;
};

TEST_F(StoredValuesTest, DeleteRemovesTheRowOnDisplayNotTheOneItsCutCodeNames)
{
    const QList<DeleteCase> cases = {
        {"supplier", "supply", "CUST_NO", "SUPPLIER002", "SUPPLIE", {{"CUST_CRE", "สด"}},
         [](StoredValuesTest &t) { return t.open<TRef_Supply_Sql>(); }},
        {"employee", "sale", "SALE_NO", "E00012", "E0001", {},
         [](StoredValuesTest &t) { return t.open<TRef_Sale_Sql>(); }},
        {"customer", "customer", "cust_no", "12345678901234", "1234567890123", {{"cust_cre", "สด"}},
         [](StoredValuesTest &t) { return t.open<TRef_Cust_Sql>(); }},
        {"product", "product", "PRO_NO", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLM", {},
         [](StoredValuesTest &t) { return t.open<TRef_Part_Sql>(); }},
    };
    for (const DeleteCase &c : cases) {
        SCOPED_TRACE(c.window);
        // Both rows are stored, so that a delete by the shortened code would find a victim and be
        // caught by the counts below.
        for (const QString &code : {c.cut, c.shown})
            insert(c.table, merged(c.extra, {{QLatin1String(c.column), code}}));
        RegisterWindow *w = c.open(*this);
        ASSERT_NE(w, nullptr);
        goTo(w, c.column, c.shown);
        prompts.answer(true);
        clickButton(w, QStringLiteral("ลบ"));
        // The table and column are put into the text because SQL cannot bind names; the code is
        // bound as :c.
        const QString count = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :c").arg(c.table, QLatin1String(c.column));
        EXPECT_EQ(read(count, {{":c", c.shown}}).toInt(), 0);
        EXPECT_EQ(read(count, {{":c", c.cut}}).toInt(), 1);
        closeAllWindows();
        prompts.clear();
    }
}

// A number with more digits than a short display keeps. box must show it as shown, another box is
// typed into, and readBack selects the one number to compare before and after the save.
struct NumberCase {
    const char *window;
    std::function<void(StoredValuesTest &)> seed;
    std::function<QWidget *(StoredValuesTest &)> openAndEdit;
    const char *box;
    QString shown;
    const char *typedBox;
    QString readBack;   // the stored number after the save
};

TEST_F(StoredValuesTest, NumbersWithManyDigitsSurviveAnEditOfAnotherBox)
{
    const QList<NumberCase> cases = {
        {"margin",
         [](StoredValuesTest &t) {
             App.CashDrawerPort = QStringLiteral("0");
             t.update("veldasys", {{"PRN_TOP", 12.3456789}});
         },
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<TRef_Sys_Sql>();
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "topMarginBox", "12.3456789", "leftMarginBox", "SELECT PRN_TOP FROM veldasys"},
        {"product price",
         [](StoredValuesTest &t) {
             // As a double, 0.1 + 0.2 is 0.30000000000000004. A display of 0.3 would be written
             // back as a different number, so the box has to show 17 significant digits.
             t.insert("product", {{"PRO_NO", "P1"}, {"PRO_NAME", "p"}, {"PRO_SPRICE", 0.1 + 0.2}, {"PRO_SP2", 0.1 + 0.2},
                                  {"PRO_SP3", 0.1 + 0.2}, {"PRO_SP4", 0.1 + 0.2}, {"PRO_SP5", 0.1 + 0.2},
                                  {"TAX_RATE", 7}, {"PRO_BPRICE", 1}});
         },
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<TRef_Part_Sql>();
             goTo(w, "pro_no", "P1");
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "sPriceEdit", "0.30000000000000004", "proNameEdit", "SELECT PRO_SPRICE FROM product WHERE PRO_NO = 'P1'"},
        {"room tax rate",
         [](StoredValuesTest &t) {
             // One third is shown as 0.3333333333333333, sixteen digits that read back as the same
             // double. The room price case below uses this row too.
             t.insert("accessory", {{"acc_index", 0}, {"accessory_no", "R1"}, {"fg_use", "0"},
                                    {"acc_price1", 1.0 / 3.0}, {"tax_rate", 7.123456789}});
         },
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<TRef_Accessory>();
             goTo(w, "accessory_no", "R1");
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "taxEdit", "7.123456789", "nameEdit", "SELECT tax_rate FROM accessory WHERE accessory_no = 'R1'"},
        {"room price", {}, 
         [](StoredValuesTest &t) -> QWidget * {
             // This case has no seed of its own and opens the row R1 left by the room tax rate
             // case, so it must stay after that one.
             auto *w = t.open<TRef_Accessory>();
             goTo(w, "accessory_no", "R1");
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "priceEdit", "0.3333333333333333", "nameEdit", "SELECT acc_price1 FROM accessory WHERE accessory_no = 'R1'"},
        {"utility price",
         [](StoredValuesTest &t) {
             t.insert("public", {{"PRO_NO", "W1"}, {"PRO_NAME", "w"}, {"PRO_SPRICE", 18.123456789}, {"TAX_RATE", 7}});
         },
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<TRef_Public>();
             goTo(w, "PRO_NO", "W1");
             StoredValuesTest::press(w, QStringLiteral("แก้ไข"));
             return w;
         },
         "priceEdit", "18.123456789", "proNameEdit", "SELECT PRO_SPRICE FROM public WHERE PRO_NO = 'W1'"},
        {"threshold", [](StoredValuesTest &t) { t.run("UPDATE scale SET SCALE1 = 2.718281828459, SCALE2 = 1"); },
         [](StoredValuesTest &t) -> QWidget * {
             auto *w = t.open<Tref_scale>();
             StoredValuesTest::press(w, QStringLiteral("แก้ไข "));
             return w;
         },
         "levelOneBox", "2.718281828459", "levelTwoBox", "SELECT SCALE1 FROM scale"},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.window);
        // The test is needed because a case may leave seed empty, and calling an empty function
        // throws.
        if (c.seed)
            c.seed(*this);
        // Read from the table after seeding, so the comparison is between two stored numbers and
        // not with a rounded literal.
        const double before = read(c.readBack).toDouble();
        QWidget *w = c.openAndEdit(*this);
        ASSERT_NE(w, nullptr);
        auto *box = w->findChild<QLineEdit *>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), c.shown);
        auto *other = w->findChild<QLineEdit *>(QLatin1String(c.typedBox));
        ASSERT_NE(other, nullptr);
        // The left margin takes a number, so it is set to 2, as is a box that is empty; a text
        // such as the product name "p" grows to "px".
        other->setText(other->text().isEmpty() || c.typedBox == QLatin1String("leftMarginBox") ? QStringLiteral("2")
                                                                                                 : other->text() + "x");
        clickButton(w, QStringLiteral("บันทึก"));
        // An exact comparison of doubles on purpose: a tolerance would hide the lost digits this
        // test looks for.
        EXPECT_EQ(read(c.readBack).toDouble(), before);
        closeAllWindows();
        prompts.clear();
    }
}

} // namespace
