// The register commands of the main menu.
#include "app/tmain.h"
#include "harness/recording_print_sink.h"
#include "harness/menu_window_test.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"

#include <QAction>
#include <QPushButton>

namespace {

class MenuPeopleTest : public MenuWindowTest {
protected:
    // GoogleTest builds a new fixture for each test, so the job count starts from zero every time.
    RecordingPrintSink sink;
};

TEST_F(MenuPeopleTest, RegisterCommandsOpenTheirWindows)
{
    // Set to the other value first, so that the "0" below proves the menu command resets it.
    App.CustPickMode = "1";
    trigger("mmref_cust");
    auto *cust = WindowHost::find<TRef_Cust_Sql>();
    ASSERT_NE(cust, nullptr);
    EXPECT_EQ(App.CustPickMode, "0");
    EXPECT_EQ(cust->closeButton->text(), "เลิก");
    trigger("mmref_supply");
    EXPECT_NE(WindowHost::find<TRef_Supply_Sql>(), nullptr);
    trigger("mmref_person");
    EXPECT_NE(WindowHost::find<TRef_Sale_Sql>(), nullptr);
}

TEST_F(MenuPeopleTest, EmployeePrintoutGoesToThePreview)
{
    exec("INSERT INTO sale (SALE_NO, SALE_NAME, SALARY) VALUES ('E1', 'Mali', 100)");
    // The command prints directly, with no window to confirm; the stored employee must turn up in
    // the one recorded job.
    trigger("N20");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModal);
    EXPECT_TRUE(sink.lastModel().containsText("Mali"));
}

}  // namespace
