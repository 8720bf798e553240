/*
 * Checks the system settings window, whose save goes through fixed stages: the typed values are
 * checked, the veldasys row is updated, three port files are written to the data folder, the
 * messages are shown and the program is ended. A failure up to the update leaves the row and the
 * files as they were, with the window still in edit mode; a port file that fails later is reported
 * and the end still comes. The fixture replaces the program's end with a recorder, so a test can
 * go on after a save. The start-up copies in App are shared by the whole process and are set anew
 * where a test depends on them.
 */
#include "app/settings_choice_group.h"
#include "app/tref_sys_sql.h"
#include "app/tmain.h"
#include "common/program_end.h"
#include "harness/window_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Prompts are compared as whole lists, so each space and dot in these texts counts, and so does
// their order. After a save that changed a prefix, kClosing comes first and kNewNumbers second.
const QString kClosing = QStringLiteral("โปรแกรมจะปิดตัวเองโดยอัตโนมัติ...");
const QString kFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้ในขณะนี้...");
const QString kPrefixShort = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
const QString kNewNumbers = QStringLiteral("ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ");

class SysSettingsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The window fills its drawer box from this copy, which outlives a single test, so each
        // test starts from a known value.
        App.CashDrawerPort = QStringLiteral("0");
        // How many boxes had been shown when the end was asked for.
        ProgramEnd::setHandler([this](int) { endRequests << int(prompts.shown.size()); });
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture and must not stay behind once the fixture
        // is gone.
        ProgramEnd::setHandler({});
        // One test lowers the timeout. Putting it back here, not at the end of that test, also
        // covers a failed ASSERT that returns early.
        Db::setBusyTimeout(5000);
        WindowTest::TearDown();
    }
    // Clicking edit fills the controls anew from the record, the files and the App copies.
    // Whatever a test stores must therefore be stored before this call, and whatever it types must
    // be typed after it. Null when the window did not open, which callers check.
    TRef_Sys_Sql *openEditing()
    {
        auto *w = openWindow<TRef_Sys_Sql>();
        if (w)
            clickButton(w, QStringLiteral("แ&ก้ไข"));
        return w;
    }
    QString column(const char *name) { return value(QStringLiteral("SELECT %1 FROM veldasys").arg(QLatin1String(name))).toString(); }
    // The three port files as they stand, by lower-case name.
    QMap<QString, QByteArray> portFiles()
    {
        // QDir name filters ignore case unless told otherwise, so any spelling of a name is found.
        // Lower-case keys let two readings be compared whatever the spelling, but two files that
        // differ only in case would share one entry.
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(dataFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files))
            files.insert(name.toLower(), readDataFile(name));
        return files;
    }
    // One entry for each request to end: {2} means a single request made after two boxes, and an
    // empty list means the program was left running.
    QList<int> endRequests;
};

TEST_F(SysSettingsTest, OpensReadOnlyWithTheRecordThePortFilesAndTheDrawerCopy)
{
    // COM_PORT gets 7 while the start-up copy below gets 2, so the drawer box shows which of the
    // two it was filled from.
    setSettings({{"PREFIX1", "SRVA"}, {"PREFIX4", "ORDZ"}, {"PRN_TOP", 12.5}, {"PRN_LEFT", 3.0},
                 {"LINE5", "9"}, {"VIEW1", "5"}, {"PRINT_COPY", 3}, {"HAVE_VAT", "1"}, {"COM_PORT", "7"}});
    // The line end is there on purpose: the box and the App copy both have to come out as plain
    // "3".
    writeDataFile("App_Gate_In.txt", "3\r\n");
    QFile::remove(dataFile("App_Gate_Out.txt"));
    App.CashDrawerPort = QStringLiteral("2");

    auto *w = openWindow<TRef_Sys_Sql>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
    EXPECT_EQ(w->officeNo(), QStringLiteral("001"));
    EXPECT_EQ(w->oldPrefixes(), (QStringList{"SRVA", "SRVV", "ORDN", "ORDZ"}));
    EXPECT_EQ(w->prefixBoxes[0]->text(), QStringLiteral("SRVA"));
    EXPECT_EQ(w->prefixSamples[1]->text(), QStringLiteral("-2-000001"));
    EXPECT_EQ(w->topMarginBox->text(), QStringLiteral("12.5"));
    EXPECT_EQ(w->leftMarginBox->text(), QStringLiteral("3"));
    EXPECT_EQ(w->drawerPortBox->text(), QStringLiteral("2")) << "from the start-up copy, not COM_PORT";
    EXPECT_EQ(w->gateInPortBox->text(), QStringLiteral("3"));
    EXPECT_EQ(w->gateOutPortBox->text(), QStringLiteral("0")) << "a missing gate file reads as no relay";
    EXPECT_EQ(App.GateInPort, QStringLiteral("3"));
    EXPECT_EQ(App.GateOutPort, QStringLiteral("0"));
    // LINE5 stores the item's index itself, so 9 selects index 9. PRINT_COPY counts from one, so a
    // stored 3 selects index 2. VIEW1 has three items, and its stored 5 is brought down to the
    // last index, 2.
    EXPECT_EQ(w->group("LINE5")->index(), 9);
    EXPECT_EQ(w->group("VIEW1")->index(), 2) << "beyond the items: the last item";
    EXPECT_EQ(w->group("PRINT_COPY")->index(), 2);
    EXPECT_EQ(w->group("HAVE_VAT")->index(), 1);
    EXPECT_TRUE(w->prefixBoxes[2]->isReadOnly());
    EXPECT_TRUE(w->topMarginBox->isReadOnly());
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_FALSE(w->cancelButton->isEnabled());
    EXPECT_TRUE(w->editButton->isEnabled());
    EXPECT_FALSE(w->hiddenControls->isVisibleTo(w));
    EXPECT_TRUE(w->group("LINE1")->isVisibleTo(w));
    EXPECT_TRUE(prompts.texts().isEmpty());

    clickButton(w, "แ&ก้ไข");
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
    EXPECT_FALSE(w->prefixBoxes[2]->isReadOnly());
    EXPECT_FALSE(w->leftMarginBox->isReadOnly());
    EXPECT_FALSE(w->editButton->isEnabled());
    EXPECT_FALSE(w->closeButton->isEnabled());
    EXPECT_TRUE(w->saveButton->isEnabled());
}

TEST_F(SysSettingsTest, ASaveWritesTheRecordThenThePortFilesThenEndsTheProgram)
{
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->prefixBoxes[1]->setText("SRVV");   // unchanged prefixes: no counter message
    w->drawerPortBox->setText("1");
    w->gateInPortBox->setText("2");
    w->gateOutPortBox->setText("8");
    // 50 and 30.00 are the highest margins accepted and 8 above is the highest port, so this save
    // also shows that the upper ends belong to the ranges.
    w->topMarginBox->setText("50");
    w->leftMarginBox->setText("30.00");
    // Index 2 is stored as 3, because this column holds a number of copies; the groups below store
    // the index as it is.
    w->group("PRINT_COPY")->item(2)->click();
    w->group("LINE5")->item(4)->click();
    w->group("VIEW1")->item(1)->click();
    w->group("TYPE_CARD")->item(2)->click();
    w->group("USE_SOUND")->item(1)->click();
    w->group("TYPE_VAT")->item(1)->click();
    w->group("LINE4")->item(1)->click();
    w->group("LINE1")->item(0)->click();
    clickButton(w, "บัน&ทึก");

    EXPECT_EQ(prompts.texts(), QStringList{kClosing});
    EXPECT_EQ(endRequests, QList<int>{1}) << "the end comes once, after the message";
    EXPECT_EQ(value("SELECT PRINT_COPY FROM veldasys").toInt(), 3);
    // SQLite keeps a type with each value, so a 3 written as text could still read back as 3.
    // typeof tells the two apart.
    EXPECT_EQ(value("SELECT typeof(PRINT_COPY) FROM veldasys").toString(), QStringLiteral("integer"));
    EXPECT_DOUBLE_EQ(value("SELECT PRN_TOP FROM veldasys").toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(value("SELECT PRN_LEFT FROM veldasys").toDouble(), 30.0);
    EXPECT_EQ(column("COM_PORT"), QStringLiteral("1"));
    // RELAY_PORT takes the port of the entry gate. The exit gate's 8 is looked for in its own
    // file.
    EXPECT_EQ(column("RELAY_PORT"), QStringLiteral("2"));
    EXPECT_EQ(column("LINE5"), QStringLiteral("4"));
    EXPECT_EQ(column("VIEW1"), QStringLiteral("1"));
    EXPECT_EQ(column("TYPE_CARD"), QStringLiteral("2"));
    EXPECT_EQ(column("USE_SOUND"), QStringLiteral("1"));
    EXPECT_EQ(column("TYPE_VAT"), QStringLiteral("1"));
    EXPECT_EQ(column("LINE4"), QStringLiteral("1"));
    EXPECT_EQ(column("LINE1"), QStringLiteral("0"));
    EXPECT_EQ(column("HAVE_VAT"), QStringLiteral("0"));

    // "app_cash.txt" and the start-up's "App_Cash.txt" are one file.
    const auto files = portFiles();
    EXPECT_EQ(files.value("app_gate_in.txt"), QByteArray("2"));
    EXPECT_EQ(files.value("app_gate_out.txt"), QByteArray("8"));
    EXPECT_EQ(files.value("app_cash.txt"), QByteArray("1"));
    // The map above would hide a second spelling of the name, so the files are counted in the
    // folder itself. On a disk that tells case apart, writing under the other spelling would leave
    // two files.
    EXPECT_EQ(QDir(dataFolder()).entryList({QStringLiteral("app_cash.txt")}, QDir::Files).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dataFile("App_Cash.txt")));

    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
    EXPECT_TRUE(w->prefixBoxes[0]->isReadOnly());
    EXPECT_FALSE(w->saveButton->isEnabled());
}

TEST_F(SysSettingsTest, APrefixOfOtherThanFourCharactersIsRefused)
{
    const QString stored = column("PREFIX1");
    // The length is counted in characters, not in bytes: ขาย has three letters, though it takes
    // nine bytes in UTF-8. The box keeps all five characters of SRVNX, so it is the save that
    // refuses them.
    const QStringList tooShortOrLong = {"SRV", "SRVNX", "", "ขาย", "ขายสดด"};
    for (int box = 0; box < 4; ++box) {
        for (const QString &prefix : tooShortOrLong) {
            SCOPED_TRACE((QStringLiteral("box %1 '%2'").arg(box + 1).arg(prefix)).toStdString());
            prompts.clear();
            auto *w = openEditing();
            ASSERT_NE(w, nullptr);
            // A valid new first prefix is put in before the bad one. If the check let the other
            // three boxes through, ABCD would reach PREFIX1 and the comparison with the stored
            // value would fail. When the first box is the one under test, the next line replaces
            // it.
            w->prefixBoxes[0]->setText("ABCD");
            w->prefixBoxes[size_t(box)]->setText(prefix);
            w->saveButton->click();
            EXPECT_EQ(prompts.texts(), QStringList{kPrefixShort});
            EXPECT_EQ(w->Mode, QStringLiteral("edit")) << "the typing stays";
            EXPECT_EQ(w->prefixBoxes[size_t(box)]->text(), prefix);
            EXPECT_EQ(column("PREFIX1"), stored);
            closeAllWindows();
        }
    }
    EXPECT_TRUE(endRequests.isEmpty());
}

TEST_F(SysSettingsTest, FourThaiLettersAreAPrefixAndAChangedPrefixAsksForNewNumbers)
{
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    // Four letters but twelve bytes in UTF-8, so this passes only when characters are counted.
    w->prefixBoxes[0]->setText("ขายส");
    w->saveButton->click();
    EXPECT_EQ(column("PREFIX1"), QStringLiteral("ขายส"));
    EXPECT_EQ(prompts.texts(), (QStringList{kClosing, kNewNumbers}));
    // The end waits for both messages; asked for after the first, it would be recorded as 1.
    EXPECT_EQ(endRequests, QList<int>{2});
}

TEST_F(SysSettingsTest, TheHiddenControlsAndTheColumnsNotEditedKeepTheirValues)
{
    // These columns either belong to controls the user does not see or are not edited in this
    // window at all. Their values have to survive a save made for another reason.
    const QVariantMap kept{{"LINE6", "5"}, {"POS_CHK_STK", "1"}, {"POS_PRINT", "2"}, {"HIDE_DATE", "0"},
                           {"FG_CONTROL", "1"}, {"TIMMER", "1"}, {"ACCESSORY_NAME", "ห้องพักรายเดือน"},
                           {"OF_NAME", "หอพักเดิม"}, {"PRN_LOGO", "1"}, {"PRN_PREVIEW", "1"}, {"PREFIX5", "QQQQ"},
                           {"OF_NO", "001"}, {"PACK", "1"}};
    setSettings(kept);
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    // One real change makes sure that an update took place; without it, the unchanged columns
    // would prove nothing.
    w->prefixBoxes[3]->setText("ORDX");
    w->saveButton->click();
    ASSERT_EQ(endRequests.size(), 1);
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
        EXPECT_EQ(column(it.key().toLatin1().constData()), it.value().toString()) << it.key().toStdString();
    EXPECT_EQ(column("PREFIX4"), QStringLiteral("ORDX"));
}

TEST_F(SysSettingsTest, AValueBeyondItsSetIsSavedAsTheLastItem)
{
    // Nothing is clicked before the save. Both groups show their last item, index 2, and that is
    // what gets stored in place of 5 and 7.
    setSettings({{"VIEW1", "5"}, {"TYPE_CARD", "7"}});
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->saveButton->click();
    EXPECT_EQ(column("VIEW1"), QStringLiteral("2"));
    EXPECT_EQ(column("TYPE_CARD"), QStringLiteral("2"));
}

TEST_F(SysSettingsTest, BadPortsAndMarginsAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        // Each case gets a window of its own, so the box is kept as a pointer to member and looked
        // up in that window when the case runs.
        QLineEdit *TRef_Sys_Sql::*box;
        QString text;
        QString message;
    };
    const QString ports = QStringLiteral(" ต้องเป็นตัวเลข 0-8   0=ไม่ใช้");
    const QList<Case> cases = {
        {&TRef_Sys_Sql::drawerPortBox, "9", QStringLiteral("ลิ้นชักเก็บเงินต่อที่ COMPORT") + ports},
        {&TRef_Sys_Sql::gateInPortBox, "a", QStringLiteral("Gate IN ต่อที่ COMPORT") + ports},
        {&TRef_Sys_Sql::gateOutPortBox, "", QStringLiteral("Gate OUT ต่อที่ COMPORT") + ports},
        {&TRef_Sys_Sql::topMarginBox, "abc", QStringLiteral("ตั้งระยะพิมพ์กั้นบน ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 50.00")},
        {&TRef_Sys_Sql::topMarginBox, "50.01", QStringLiteral("ตั้งระยะพิมพ์กั้นบน ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 50.00")},
        {&TRef_Sys_Sql::topMarginBox, "", QStringLiteral("ตั้งระยะพิมพ์กั้นบน ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 50.00")},
        {&TRef_Sys_Sql::leftMarginBox, "30.5", QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 30.00")},
        {&TRef_Sys_Sql::leftMarginBox, "-1", QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 30.00")},
        {&TRef_Sys_Sql::leftMarginBox, "nan", QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง 30.00")},
    };
    const auto filesBefore = portFiles();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompts.clear();
        auto *w = openEditing();
        ASSERT_NE(w, nullptr);
        // The prefix and the drawer port are valid changes that would be visible in the record and
        // the files if anything were written before all checks had passed. The case's own text is
        // set last, so it wins when the drawer box itself is the one under test.
        w->prefixBoxes[0]->setText("ABCD");
        w->drawerPortBox->setText("5");
        (w->*c.box)->setText(c.text);
        w->saveButton->click();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_EQ(w->Mode, QStringLiteral("edit"));
        EXPECT_EQ(column("PREFIX1"), QStringLiteral("SRVN"));
        EXPECT_EQ(portFiles(), filesBefore);
        closeAllWindows();
    }
    EXPECT_TRUE(endRequests.isEmpty());
}

TEST_F(SysSettingsTest, AFailedSaveLeavesRecordAndFilesAsTheyWereAndTheProgramRuns)
{
    // arrange runs once the window is open and filled in, right before the save, and release right
    // after it. Run earlier, the cause could disturb opening the window; left in place, it would
    // also block the second save.
    struct Failure {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> release;
    };
    const QList<Failure> failures = {
        {"the update is refused",
         [this] { exec("CREATE TRIGGER no_settings BEFORE UPDATE ON veldasys BEGIN SELECT RAISE(ABORT, 'refused'); END"); },
         [this] { exec("DROP TRIGGER no_settings"); }},
        {"another workstation holds the write lock",
         [this] { exec("BEGIN IMMEDIATE"); },
         [this] { exec("ROLLBACK"); }},
    };
    writeDataFile("App_Gate_In.txt", "4");
    // The save waits this long for the lock before it gives up, so a small value keeps the locked
    // case short.
    Db::setBusyTimeout(50);
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        prompts.clear();
        const auto filesBefore = portFiles();
        auto *w = openEditing();
        ASSERT_NE(w, nullptr);
        w->prefixBoxes[0]->setText("ABCD");
        w->drawerPortBox->setText("6");
        w->gateInPortBox->setText("7");
        w->gateOutPortBox->setText("8");
        // Index 1 stands for two copies, so the column must still hold 1 after the failed save and
        // 2 after the one that works.
        w->group("PRINT_COPY")->item(1)->click();
        f.arrange();
        w->saveButton->click();
        f.release();

        EXPECT_EQ(prompts.texts(), QStringList{kFailed});
        EXPECT_TRUE(endRequests.isEmpty());
        EXPECT_EQ(column("PREFIX1"), QStringLiteral("SRVN"));
        EXPECT_EQ(value("SELECT PRINT_COPY FROM veldasys").toInt(), 1);
        EXPECT_EQ(portFiles(), filesBefore);
        // The typing stays, and once the cause has gone the same save works.
        EXPECT_EQ(w->Mode, QStringLiteral("edit"));
        EXPECT_EQ(w->prefixBoxes[0]->text(), QStringLiteral("ABCD"));
        EXPECT_EQ(w->gateInPortBox->text(), QStringLiteral("7"));
        EXPECT_EQ(w->drawerPortBox->text(), QStringLiteral("6"));
        EXPECT_EQ(w->group("PRINT_COPY")->index(), 1);
        EXPECT_TRUE(w->saveButton->isEnabled());

        // The second save uses the window as it stands, with nothing typed again. ABCD differs
        // from the stored SRVN, so the notice about new numbers follows the closing message and
        // the end is recorded after two boxes.
        prompts.clear();
        w->saveButton->click();
        EXPECT_EQ(prompts.texts(), (QStringList{kClosing, kNewNumbers}));
        EXPECT_EQ(endRequests, QList<int>{2});
        EXPECT_EQ(column("PREFIX1"), QStringLiteral("ABCD"));
        EXPECT_EQ(value("SELECT PRINT_COPY FROM veldasys").toInt(), 2);
        EXPECT_EQ(readDataFile("App_Gate_In.txt"), QByteArray("7"));
        EXPECT_EQ(readDataFile("App_Cash.txt"), QByteArray("6"));

        // Back to the first state for the next case.
        closeAllWindows();
        // The successful save changed the row and the files, and the next window is filled from
        // them. The list of end requests grows over the whole test, so it has to be emptied as
        // well.
        endRequests.clear();
        setSettings({{"PREFIX1", "SRVN"}, {"PRINT_COPY", 1}});
        writeDataFile("App_Gate_In.txt", "4");
        writeDataFile("App_Gate_Out.txt", "0");
        writeDataFile("App_Cash.txt", "0");
        App.CashDrawerPort = QStringLiteral("0");
    }
}

// A file nobody may write: trying again later cannot help, so the cause is
// said (the engine's read-only state of the window's connection stands in
// for a file whose mode forbids writing, which binds no superuser).
TEST_F(SysSettingsTest, ASaveIntoAReadOnlyFileNamesTheCause)
{
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->Database1.exec("PRAGMA query_only = ON");
    w->prefixBoxes[0]->setText("ABCD");
    w->saveButton->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    // The usual failure text comes first and the cause on a new line. The trigger and the lock in
    // the test above give the usual text alone.
    EXPECT_TRUE(prompts.lastText().startsWith(kFailed + "\n")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("อ่านอย่างเดียว")));
    EXPECT_EQ(column("PREFIX1"), QStringLiteral("SRVN"));
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
}

TEST_F(SysSettingsTest, APortFileThatCannotBeWrittenAfterTheSaveIsReportedAndTheProgramStillEnds)
{
    // The record is stored by then; the user learns which file is stale.
    QFile::remove(dataFile("App_Gate_Out.txt"));
    // A folder now bears the file's name, so opening it for writing fails whatever rights the user
    // has.
    ASSERT_TRUE(QDir().mkpath(dataFile("App_Gate_Out.txt")));
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->gateInPortBox->setText("5");
    w->drawerPortBox->setText("4");
    w->saveButton->click();
    // The file error comes before the closing message, and the end after both. No prefix was
    // changed, so there is no third box about new numbers. The other two files are written in
    // spite of the failure.
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown[0].text.contains("App_Gate_Out.txt"));
    EXPECT_EQ(prompts.shown[1].text, kClosing);
    EXPECT_EQ(endRequests, QList<int>{2});
    EXPECT_EQ(column("RELAY_PORT"), QStringLiteral("5"));
    EXPECT_EQ(readDataFile("App_Gate_In.txt"), QByteArray("5"));
    EXPECT_EQ(readDataFile("App_Cash.txt"), QByteArray("4"));
}

TEST_F(SysSettingsTest, ARecordThatNoLongerMatchesTheKeyIsNotReportedAsSaved)
{
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    // The row's key changes under the open window, so its update finds no row. That raises no
    // error in the engine, yet the user has to be told that nothing was saved, and no port file
    // message or end may follow.
    setSettings({{"OF_NO", "002"}});
    w->prefixBoxes[0]->setText("ABCD");
    w->saveButton->click();
    EXPECT_EQ(prompts.texts(), QStringList{kFailed});
    EXPECT_TRUE(endRequests.isEmpty());
    EXPECT_EQ(column("PREFIX1"), QStringLiteral("SRVN"));
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
    EXPECT_EQ(w->prefixBoxes[0]->text(), QStringLiteral("ABCD"));
}

TEST_F(SysSettingsTest, CancelRefreshAndEditShowTheStoredValuesAgain)
{
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->prefixBoxes[0]->setText("ABCD");
    w->group("LINE5")->item(3)->click();
    clickButton(w, "Refresh");
    EXPECT_EQ(w->Mode, QStringLiteral("edit")) << "Refresh keeps the mode";
    EXPECT_EQ(w->prefixBoxes[0]->text(), QStringLiteral("SRVN"));
    // The record holds 0 here, so the click on item 3 is undone together with the typed prefix.
    EXPECT_EQ(w->group("LINE5")->index(), 0);

    w->prefixBoxes[0]->setText("ABCD");
    clickButton(w, "&ยกเลิก");
    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
    EXPECT_EQ(w->prefixBoxes[0]->text(), QStringLiteral("SRVN"));
    EXPECT_TRUE(w->prefixBoxes[0]->isReadOnly());

    // A changed gate file is seen by the next filling.
    writeDataFile("App_Gate_Out.txt", "5");
    // Being read-only stops the user's typing, not setText, so the box can be given a stray 9 in
    // normal mode. Clicking edit then replaces it with the 0 from the gate file and picks up the 5
    // just written to the other one.
    w->gateInPortBox->setText("9");
    clickButton(w, "แ&ก้ไข");
    EXPECT_EQ(w->gateOutPortBox->text(), QStringLiteral("5"));
    EXPECT_EQ(w->gateInPortBox->text(), QStringLiteral("0"));
    EXPECT_EQ(App.GateOutPort, QStringLiteral("5"));
    EXPECT_EQ(column("PREFIX1"), QStringLiteral("SRVN"));
}

TEST_F(SysSettingsTest, AValueThatIsNotANumberIsNamedAndShownOnTheFirstItem)
{
    // Letters and an empty text both count as no number. One warning names both columns instead of
    // a box for each.
    setSettings({{"LINE1", "x"}, {"TIMMER", ""}});
    auto *w = openWindow<TRef_Sys_Sql>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Warning);
    EXPECT_TRUE(prompts.lastText().contains("LINE1"));
    EXPECT_TRUE(prompts.lastText().contains("TIMMER"));
    EXPECT_EQ(w->group("LINE1")->index(), 0);
    EXPECT_EQ(w->prefixBoxes[3]->text(), QStringLiteral("ORDV")) << "the other controls are filled";
}

TEST_F(SysSettingsTest, TheEndLeavesTheEventLoopWithoutTheExitBackup)
{
    // Takes the recorder away, so that the save ends the program in the real way, by leaving the
    // event loop.
    ProgramEnd::setHandler({});
    QTemporaryDir programDir;
    TMAIN main(programDir.path());
    main.show();
    auto *w = openEditing();
    ASSERT_NE(w, nullptr);
    w->prefixBoxes[2]->setText("BUYN");
    QTimer save;
    // The click has to happen inside exec: an exit asked for before the loop runs has no effect. A
    // timer of zero fires as soon as the loop starts.
    save.setSingleShot(true);
    QObject::connect(&save, &QTimer::timeout, w->saveButton, &QPushButton::click);
    save.start(0);
    QTimer guard;   // a loop that never ends fails the test instead of hanging it
    guard.setSingleShot(true);
    // 99 differs from the 0 expected below, so running into the guard shows up as a failure.
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
    guard.start(10000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(prompts.texts(), (QStringList{kClosing, kNewNumbers})) << "no backup question";
    // The main window exists during this test, so a backup made on the way out would leave its
    // file in this folder.
    EXPECT_TRUE(QDir(dataFolder() + QStringLiteral("backup")).entryList({QStringLiteral("*.abs")}, QDir::Files).isEmpty());
    EXPECT_EQ(column("PREFIX3"), QStringLiteral("BUYN"));
}

TEST_F(SysSettingsTest, TheHelpPictureOpensTheWindowsVideo)
{
    auto *w = openWindow<TRef_Sys_Sql>();
    ASSERT_NE(w, nullptr);
    w->helpPicture->click();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0], "help_video/ref_sys.avi");
}

} // namespace
