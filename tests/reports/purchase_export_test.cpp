/*
 * Checks the purchase list's CSV export byte for byte against a stored file, and its behaviour
 * when a file already exists or the folder cannot be written. SetUp saves one purchase with
 * awkward text and numbers; each test searches before exporting, then reads the file back from the
 * data folder.
 */
#include "harness/unwritable_folder.h"
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_buy.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

const QString kExported = QStringLiteral("Export ข้อมูล TO : Report_Buy.csv เรียบร้อยแล้ว...");

// An unreadable fixture gives empty bytes, so a comparison with a written export fails instead of
// being skipped.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(REPORTS_FIXTURES "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One purchase whose two lines hold a double quote, a character the Thai
// code page has not, an empty quantity, 0.3, 1234567.5 and 1500.
class PurchaseExportTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        head("order0", {"BUY03000011", "05/01/2567", "S001"});
        line("order1", {"BUY03000011", "ปากกา \"ลูกลื่น\"", 1500.0, 0.3, 450, 0, 450, 2, "P1", "ด้าม"});
        line("order1", {"BUY03000011", "ค่าบริการ ✓", QVariant(), 1234567.5, 1234567.5, 0, 1234567.5, 2, "S9", "ครั้ง",
                        {}, 0.3});
    }
};

TEST_F(PurchaseExportTest, TheFileIsTheFixtureByteForByte)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    ASSERT_EQ(w->Query1->rowCount(), 2);
    // 1500 x 0.3 = 450. The line without a quantity shows 0.00 although its price is 1234567.5.
    EXPECT_EQ(column(w->Query1, "tt_price"), (QStringList{"450.00", "0.00"}));
    clickButton(w, "Export");
    EXPECT_EQ(prompts.texts(), QStringList{kExported});
    EXPECT_EQ(readDataFile("Report_Buy.csv"), fixture("Report_Buy.csv"));
    // The walk left the list on its last row.
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 1);
}

TEST_F(PurchaseExportTest, ASecondExportReplacesTheFirst)
{
    // Any x left over from this content would break the byte comparison below.
    writeDataFile("Report_Buy.csv", QByteArray(4000, 'x'));
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton8Click();
    w->SpeedButton8Click();
    EXPECT_EQ(prompts.texts(), (QStringList{kExported, kExported}));
    EXPECT_EQ(readDataFile("Report_Buy.csv"), fixture("Report_Buy.csv"));
    // Repeated exports must leave no temporary or numbered copy beside the file.
    EXPECT_EQ(QDir(dataFolder()).entryList({"Report_Buy*"}, QDir::Files), QStringList{"Report_Buy.csv"});
}

TEST_F(PurchaseExportTest, AnUnwritableDataFolderKeepsTheEarlierFileAndSaysWhy)
{
    writeDataFile("Report_Buy.csv", "earlier export\r\n");
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    {
        // The lock lives only in this block, so it has ended before the earlier file is read back.
        UnwritableFolder locked(dataFolder());
        ASSERT_TRUE(locked.ok());
        w->SpeedButton8Click();
    }
    ASSERT_EQ(prompts.texts().size(), 1);
    // The wording of the reason is left open; it must only be present and differ from the success
    // message.
    EXPECT_NE(prompts.lastText(), kExported);
    EXPECT_FALSE(prompts.lastText().isEmpty());
    EXPECT_EQ(readDataFile("Report_Buy.csv"), QByteArray("earlier export\r\n"));
    // A failed export must not leave a busy cursor set for the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
