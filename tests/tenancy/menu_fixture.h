#pragma once
#include "app/tmain.h"
#include "harness/menu_window_test.h"

// The main window started before the test sets its own values in App (the
// start-up copies stay as the test leaves them).
class TenancyWindowTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        mainWindow();
    }
};
