// The product import from the other program's file, opened from the menu.
#include "app/main_menu.h"
#include "app/menu_rights.h"
#include "harness/menu_window_test.h"
#include "registers/product_import.h"
#include "registers/tmove_part.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>

namespace {

// One m_food row, with the fields in the order writeFood binds them. They are QVariants so that a
// test can put text, a blob, an infinity or nothing at all into a column declared as a number.
struct Food {
    QVariant no, name, type, cutStock, qty, unit, bPrice, proPrice, stdPrice, taxRate;
};

// Every test starts with two old products, OLD1 and OLD2, a level 1 user and an import path inside
// a temporary folder. The two old codes are the evidence later on: a list that still reads OLD1,
// OLD2 means that nothing was deleted or added.
class TmovePartTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        ASSERT_TRUE(otherDir.isValid());
        foodFile = otherDir.path() + "/other.abs";
        // The import takes its file from this variable, so it is set before the window opens. The
        // file itself does not exist until a test calls writeFood.
        qputenv("ROOMVARN_IMPORT_FILE", foodFile.toUtf8());
        App.UserLevel = 1;
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_SPRICE) VALUES ('OLD1', 'ของเก่า', 10)");
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_SPRICE) VALUES ('OLD2', 'ของเก่า 2', 20)");
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the path has to go or later tests would
        // look for a file in a deleted folder.
        qunsetenv("ROOMVARN_IMPORT_FILE");
        MenuWindowTest::TearDown();
    }
    // The other program's file with its m_food rows.
    void writeFood(const QList<Food> &rows, bool withTable = true)
    {
        // Qt keeps connections in one list by name. The fixture's address in the name keeps this
        // one apart from the connection of the program's own database.
        const QString name = QStringLiteral("food_%1").arg(quintptr(this));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
            other.setDatabaseName(foodFile);
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            if (withTable) {
                // Numbers go into FLOAT columns, where SQLite turns text that reads as a number
                // into a real and keeps other text as it is. The tests for bad values depend on
                // this.
                ASSERT_TRUE(q.exec("CREATE TABLE m_food (accessory_no TEXT, accessory_name TEXT, accessory_sn TEXT,"
                                   " accessory_type TEXT, cut_stock TEXT, count_time TEXT, in_date DATE, qty FLOAT,"
                                   " unit TEXT, b_price FLOAT, pro_price FLOAT, std_price FLOAT, guest_price FLOAT,"
                                   " tax_rate FLOAT, fg_paid TEXT)"));
            } else {
                ASSERT_TRUE(q.exec("CREATE TABLE other (x TEXT)"));
            }
            for (const Food &f : rows) {
                // The serial number and the guest price are the same in each row, and no test
                // expects 99 in product, so an import that took the guest price for another price
                // would show up.
                q.prepare("INSERT INTO m_food (accessory_no, accessory_name, accessory_sn, accessory_type, cut_stock,"
                          " qty, unit, b_price, pro_price, std_price, guest_price, tax_rate)"
                          " VALUES (?, ?, 'SN', ?, ?, ?, ?, ?, ?, ?, 99, ?)");
                // The placeholders are positional: these ten values must stay in the order of the
                // ten question marks above, which skip the two fixed values.
                for (const QVariant &v : {f.no, f.name, f.type, f.cutStock, f.qty, f.unit, f.bPrice, f.proPrice,
                                          f.stdPrice, f.taxRate})
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec());
            }
            other.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed; the inner
        // block ends first so that both are gone by now.
        QSqlDatabase::removeDatabase(name);
    }
    // Takes the way through the menu item, so its wiring is tested too. Callers check the result
    // for null before they use it.
    Tmove_part *openFromMenu()
    {
        trigger("mmmove");
        return WindowHost::find<Tmove_part>();
    }
    // Sorted by code, so that a comparison does not depend on the order in which rows were
    // inserted.
    QStringList productCodes() const
    {
        QStringList codes;
        QSqlQuery q = db.exec("SELECT PRO_NO FROM product ORDER BY PRO_NO");
        while (q.next())
            codes << q.value(0).toString();
        return codes;
    }
    // The import takes two clicks: start switches the window to "add" and enables save, and save
    // does the work. Save is disabled before start, so the order matters.
    void run(Tmove_part *w)
    {
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        QTest::mouseClick(w->saveButton, Qt::LeftButton);
    }

    QTemporaryDir otherDir;
    QString foodFile;
};

// The rows differ where the import has a choice to make: five spellings of the stock flag, a
// fractional, a zero and a missing quantity, a long group name, and rows with and without tax.
// Tests change copies by index, so the order counts too.
const QList<Food> kFood = {
    {"A01", "น้ำดื่ม", "DRINK", "N", 24, "ขวด", 5, 9, 10, 7},
    {"A02", "ขนมปัง", "FOOD", "Y", 10.5, "ชิ้น", 12, 18, 20, 7},
    {"A03", "สบู่", "A-VERY-LONG-GROUP", "1", 3, "ก้อน", 15, 25, 30, 0},
    {"A04", "ยาสีฟัน", "CARE", "0", 0, "หลอด", 30, 45, 50, 7},
    {"A05", "ค่าซักผ้า", "SERV", "", QVariant(), "ครั้ง", 0, 40, 40, 0},
};

TEST_F(TmovePartTest, ReplacesEveryProductByTheItemList)
{
    writeFood(kFood);
    Tmove_part *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " ทะเบียน สินค้า อะไหล่ และค่าบริการ");
    EXPECT_EQ(w->titleLabel->text(), "ข้อมูลที่ต้องการ Import เข้ามา");
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 5);
    EXPECT_FALSE(w->warningLabel->isVisibleTo(w));
    EXPECT_TRUE(w->startButton()->isEnabled());
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_FALSE(w->editButton->isVisibleTo(w));
    // Collects the captions as the user sees them from left to right: each visual position is
    // translated to its model column, and hidden columns are left out.
    QStringList captions;
    for (int i = 0; i < w->DBGrid1->model()->columnCount(); ++i) {
        const int logical = w->DBGrid1->horizontalHeader()->logicalIndex(i);
        if (!w->DBGrid1->isColumnHidden(logical))
            captions << w->DBGrid1->model()->headerData(logical, Qt::Horizontal).toString();
    }
    EXPECT_EQ(captions, QStringList({"รหัสสินค้า", "ชื่อสินค้า", "ราคาซื้อ", "ราคาขาย", "ภาษี"}));

    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_TRUE(w->warningLabel->isVisibleTo(w));
    EXPECT_FALSE(w->startButton()->isEnabled());
    EXPECT_FALSE(w->closeButton->isEnabled());
    QTest::mouseClick(w->saveButton, Qt::LeftButton);

    // Comparing the whole list also proves that there was no other message between start and the
    // end.
    EXPECT_EQ(prompts.texts(), QStringList({"เสร็จสิ้นการทำงานแล้ว..."}));
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_FALSE(w->warningLabel->isVisibleTo(w));
    EXPECT_EQ(productCodes(), QStringList({"A01", "A02", "A03", "A04", "A05"}));

    // The total is a QVariant so that a missing quantity can be told from zero.
    struct Expect {
        const char *no, *cutStock, *group;
        QVariant total;
        double sprice, sp, bprice, tax;
    };
    // Only the flag "N" becomes "0"; "Y", "1", "0" and the empty text all become "1". For A01 the
    // standard price 10 goes to PRO_SPRICE, the pro_price 9 to the levels 2 to 5 and the b_price 5
    // to PRO_BPRICE.
    const Expect expected[] = {
        {"A01", "0", "DRINK", 24.0, 10, 9, 5, 7},
        {"A02", "1", "FOOD", 10.5, 20, 18, 12, 7},
        {"A03", "1", "A-VERY-LONG-GROUP", 3.0, 30, 25, 15, 0},
        {"A04", "1", "CARE", 0.0, 50, 45, 30, 7},
        {"A05", "1", "SERV", QVariant(), 40, 40, 0, 0},
    };
    for (const Expect &e : expected) {
        QSqlQuery q = db.exec("SELECT * FROM product WHERE PRO_NO = :no", {{":no", e.no}});
        ASSERT_TRUE(q.next()) << e.no;
        EXPECT_EQ(q.value("CUT_STOCK").toString(), e.cutStock) << e.no;
        EXPECT_EQ(q.value("PRO_GROUP").toString(), e.group) << e.no;
        EXPECT_EQ(q.value("PRO_TOTAL").isNull(), e.total.isNull()) << e.no;
        if (!e.total.isNull()) {
            EXPECT_DOUBLE_EQ(q.value("PRO_TOTAL").toDouble(), e.total.toDouble()) << e.no;
        }
        EXPECT_DOUBLE_EQ(q.value("PRO_SPRICE").toDouble(), e.sprice) << e.no;
        for (const char *level : {"PRO_SP2", "PRO_SP3", "PRO_SP4", "PRO_SP5"})
            EXPECT_DOUBLE_EQ(q.value(level).toDouble(), e.sp) << e.no << level;
        EXPECT_DOUBLE_EQ(q.value("PRO_BPRICE").toDouble(), e.bprice) << e.no;
        EXPECT_DOUBLE_EQ(q.value("TAX_RATE").toDouble(), e.tax) << e.no;
        EXPECT_DOUBLE_EQ(q.value("PRO_RORDER").toDouble(), 0) << e.no;
        // A null also reads as an empty string, so the next check is needed to show that an empty
        // text was stored.
        EXPECT_EQ(q.value("WARN_TERM").toString(), "") << e.no;
        EXPECT_FALSE(q.value("WARN_TERM").isNull()) << e.no;
    }
    EXPECT_EQ(value("SELECT PRO_UNIT FROM product WHERE PRO_NO = 'A02'").toString(), "ชิ้น");
    EXPECT_EQ(value("SELECT PRO_NAME FROM product WHERE PRO_NO = 'A01'").toString(), "น้ำดื่ม");
}

// Start alone must not touch the table: the old products go only when save runs. Cancel brings
// back the state before start, without a message.
TEST_F(TmovePartTest, CancelAfterStartChangesNothing)
{
    writeFood(kFood);
    Tmove_part *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_FALSE(w->warningLabel->isVisibleTo(w));
    EXPECT_TRUE(w->startButton()->isEnabled());
    EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"}));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// An import happens as a whole or not at all. Each case fails for another reason, and each must
// leave the old products, show one message with its reason and stay in "add".
TEST_F(TmovePartTest, ARefusedRunLeavesTheProductsAsTheyWere)
{
    struct Case {
        const char *what;
        QList<Food> rows;
        bool table;
        bool file;
        const char *reasonPart;
    };
    // The second A02 comes after five good rows, so an import that kept what it had stored before
    // the clash would be noticed.
    QList<Food> twice = kFood;
    twice << Food{"A02", "ขนมปังอีกชิ้น", "FOOD", "Y", 1, "ชิ้น", 1, 1, 1, 0};
    QList<Food> text = kFood;
    // Row 3 is A04. The column keeps "abc" as text since it does not read as a number.
    text[3].qty = "abc";
    const Case cases[] = {
        {"two rows under one code", twice, true, true, "A02"},
        {"a quantity that is not a number", text, true, true, "abc"},
        {"a file without m_food", {}, false, true, "m_food"},
        {"a missing file", {}, true, false, "ไม่พบไฟล์ข้อมูลที่จะนำเข้า"},
    };
    for (const Case &c : cases) {
        QFile::remove(foodFile);
        if (c.file)
            writeFood(c.rows, c.table);
        prompts.clear();
        Tmove_part *w = openFromMenu();
        ASSERT_NE(w, nullptr) << c.what;
        // Opening the window may already have complained about the file. Clearing here makes the
        // count of one below belong to the run alone.
        prompts.clear();
        run(w);
        EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"})) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1) << c.what;
        EXPECT_TRUE(prompts.lastText().contains(QString::fromUtf8(c.reasonPart))) << c.what << ": "
                                                                               << prompts.lastText().toStdString();
        EXPECT_EQ(w->RegisterMode, "add") << c.what;   // cancel or run again from here
        EXPECT_TRUE(w->saveButton->isEnabled()) << c.what;
        closeMainWindow();
    }
}

TEST_F(TmovePartTest, ANumberColumnHoldingNoFiniteAmountIsRefusedByCodeAndColumn)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The value is what gets stored, shown is how the message quotes it. They differ where SQLite
    // converts: the text "1e308" becomes a real and is quoted as 1e+308, while "nan" and "inf"
    // stay text. A blob is not converted and is named as binary data.
    const struct {
        const char *what;
        QVariant value;
        const char *shown;
    } cases[] = {
        {"the text nan", "nan", "nan"},
        {"the text inf", "inf", "inf"},
        {"the text -inf", "-inf", "-inf"},
        {"the text 1e400 (the engine keeps it as an infinite real)", "1e400", "inf"},
        {"the text 1e308 (kept as a real)", "1e308", "1e+308"},
        {"an infinite real", inf, "inf"},
        {"a real beyond Money", 1e300, "1e+300"},
        {"a blob", QByteArray("\x01\x02", 2), "(ข้อมูลไบนารี)"},
    };
    for (const char *column : {"qty", "b_price", "pro_price", "std_price", "tax_rate"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(column) + ": " + c.what);
            QList<Food> rows = kFood;
            // Row 2 is A03, the code in the expected message. Two good rows stand before it, so an
            // early part of the list must not get through either.
            Food &bad = rows[2];
            const QString name = QLatin1String(column);
            // A reference, so the assignment below changes the chosen field of the local copy and
            // leaves kFood alone for the next round.
            QVariant &field = name == "qty" ? bad.qty : name == "b_price" ? bad.bPrice : name == "pro_price" ? bad.proPrice
                              : name == "std_price" ? bad.stdPrice : bad.taxRate;
            field = c.value;
            QFile::remove(foodFile);
            writeFood(rows);
            Tmove_part *w = openFromMenu();
            ASSERT_NE(w, nullptr);
            prompts.clear();
            run(w);
            EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"}));
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("รหัส A03: ค่า %1 \"%2\" ไม่ใช่ตัวเลข ไม่ได้นำเข้าข้อมูล")
                                                       .arg(name, QString::fromUtf8(c.shown))});
            EXPECT_FALSE(prompts.saw(QStringLiteral("เสร็จสิ้นการทำงานแล้ว...")));
            closeMainWindow();
        }
    }
}

TEST_F(TmovePartTest, AFileWithoutTheItemListIsToldInThaiAndNeverSentToTheRepair)
{
    // The messages show the path with the platform's separators, so the expected text is built in
    // the same way.
    const QString shown = QDir::toNativeSeparators(foodFile);
    const QString noTable =
        QStringLiteral("ไฟล์ข้อมูลที่จะนำเข้า %1 ไม่มีตาราง m_food (รายการสินค้า) จึงนำเข้าข้อมูลไม่ได้").arg(shown);
    const QString damaged = QStringLiteral("ไฟล์ข้อมูลที่จะนำเข้า %1 เสียหาย หรือไม่ใช่ไฟล์ฐานข้อมูล จึงนำเข้าข้อมูลไม่ได้ "
                                           "(เมนูตรวจสอบ/แก้ไขฐานข้อมูล ซ่อมได้เฉพาะไฟล์ข้อมูลของโปรแกรมนี้)")
                                .arg(shown);
    // SQLite opens a file of zero bytes as an empty database, so that case gets the message about
    // the missing table and not the one about damage.
    const struct {
        const char *what;
        std::function<void()> make;
        QString text;
    } cases[] = {
        {"a file without m_food", [&] { writeFood({}, false); }, noTable},
        {"an empty file", [&] { QFile f(foodFile); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }, noTable},
        {"a file that is no database", [&] {
             QFile f(foodFile);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // These bytes lack the header of an SQLite file, so the engine rejects them as no
             // database, which leads to the other message.
             f.write(QByteArray(4096, 'x'));
         }, damaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(foodFile);
        c.make();
        prompts.clear();
        Tmove_part *w = openFromMenu();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(prompts.texts(), QStringList{c.text}) << "when the window opens";
        // The same text is expected twice, once on opening and once on running, so the first must
        // be cleared to see the second.
        prompts.clear();
        run(w);
        EXPECT_EQ(prompts.texts(), QStringList{c.text}) << "when the import runs";
        for (const QString &t : prompts.texts()) {
            EXPECT_FALSE(t.contains(QStringLiteral("no such table")));
            EXPECT_FALSE(t.contains(QStringLiteral("กรุณาซ่อมแซม")));
        }
        EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"}));
        closeMainWindow();
    }
}

// The level is checked in two places: by the menu item, and again by the window when save is
// clicked.
TEST_F(TmovePartTest, OnlyALevelOneLoginImports)
{
    writeFood(kFood);
    Tmove_part *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    MenuState::login(1);
    EXPECT_TRUE(MainMenu::isUsable(&mainWindow(), "mmmove"));
    MenuState::login(2);
    EXPECT_FALSE(MainMenu::isUsable(&mainWindow(), "mmmove"));

    // a window left open across a logout runs nothing
    MenuState::logout();
    // The window was opened at level 1 and is still there. Start works and leads to "add"; it is
    // save that refuses, with one message.
    App.UserLevel = 0;
    run(w);
    EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"}));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(w->RegisterMode, "add");

    // The window is still in "add" from the run above, so save alone is enough to try again with
    // level 2.
    App.UserLevel = 2;
    prompts.clear();
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    EXPECT_EQ(productCodes(), QStringList({"OLD1", "OLD2"}));
    EXPECT_EQ(prompts.shown.size(), 1);
}

// Without the variable the path is built from the data folder. The name is joined with no
// separator, so dataFolder() has to end in one.
TEST_F(TmovePartTest, TheOtherFileDefaultsToTheDataFolder)
{
    qunsetenv("ROOMVARN_IMPORT_FILE");
    EXPECT_EQ(ProductImport::sourceFile(), dataFolder() + "Feastorn/data.abs");
}

}  // namespace
