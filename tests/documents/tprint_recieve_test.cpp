/*
 * Drives the batch invoice window Tprint_recieve through its buttons, with recording sinks in
 * place of the printer. Button1 lists the unpaid invoices with an amount due, Button2 prints the
 * list directly and Button3 opens a modeless preview for each bill; a run needs a list first, and
 * a finished run empties it. App.BatchPrintDone is the state shared by run and sink: "0" while a
 * print is pending, "1" once it has been made. The automatic run stops at a bill that was not
 * printed. The last test covers the gate state and labels that the same window sets up when it
 * opens.
 */
#include "app/tmain.h"
#include "documents/tprint_recieve.h"
#include "harness/menu_window_test.h"
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "layouts/layout_window.h"
#include "platform/clock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Readable failures for Thai texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds PrintTo through the argument's namespace, so both overloads stand outside the
// unnamed one below, beside Qt's global types.
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '"' << l.join("\", \"").toStdString() << '"'; }

namespace {

const QString kDone = QStringLiteral("ทำรายการเสร็จแล้ว ... ");

// Remembers BatchPrintDone as each print is handed over and as it ends,
// and can fail or cancel one direct print (counted from 1) the way the
// printer does: the job ends unprinted, with the printer's message or none.
class BatchSink : public RecordingPrintSink {
public:
    enum class Trouble { None, Fail, Cancel };
    Trouble trouble = Trouble::None;
    int troubledPrint = 0;

    QStringList doneAtSubmit, doneAfter;
    int directPrints = 0;   // attempts, the troubled one included

    void submit(const report::PrintJobPtr &job) override
    {
        doneAtSubmit << App.BatchPrintDone;
        const bool direct = job->mode() == report::PrintMode::Print;
        // The count goes up for direct prints alone and even when trouble is None, because the
        // increment stands behind direct but before the trouble check. With troubledPrint 2 the
        // first print goes on to the base class and the second is stopped.
        if (direct && ++directPrints == troubledPrint && trouble != Trouble::None) {
            if (trouble == Trouble::Fail)
                prompts().error(QStringLiteral("ไม่สามารถพิมพ์ได้ กรุณาตรวจสอบเครื่องพิมพ์"));
            // Released without reaching the base class, the job is not recorded as printed and
            // BatchPrintDone stays as the run set it.
            job->release();
        } else {
            RecordingPrintSink::submit(job);
        }
        doneAfter << App.BatchPrintDone;
    }
};

class TprintRecieveTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        setSettings({{"OF_NAME", "หอพักสุขใจ"}, {"VIEW1", "0"}, {"HIDE_DATE", "1"}, {"TYPE_VAT", "0"},
                     {"ACCESSORY_NAME", "ห้อง"}, {"LINE1", "1"}});
        exec("INSERT INTO customer (cust_no, cust_name) VALUES ('C001', 'สมชาย ใจดี')");
        // The office's bills: unpaid 1,200.00, unpaid with nothing due, an
        // unpaid VAT bill of 850.00 before its tax, and a paid one.
        addBill("ABCD1000001", "101", "1", 1200, 0);
        addBill("ABCD1000002", "102", "1", 0, 0);
        addBill("ABCD2000003", "103", "1", 850, 7);
        addBill("ABCD1000004", "104", "0", 500, 0);
    }

    // The parameter unpaid goes into fg_end, where "1" is unpaid and "0" paid. The tax is added on
    // top: 850 at 7 percent gives 59.50 and a total of 909.50, stored alike in the invoice and its
    // single line.
    void addBill(const QString &no, const QString &room, const QString &unpaid, double amount, double rate)
    {
        const double total = amount + amount * rate / 100;
        exec("INSERT INTO invoice (inv_no, inv_date, accessory_no, cust_no, cust_name, fg_end, total, tax, sum_total,"
             " tax_rate, due_date, cust_cre, discount, cust_disc) VALUES (:no, '01/03/2567', :room, 'C001',"
             " 'สมชาย ใจดี', :unpaid, :amount, :tax, :total, :rate, '31/03/2567', '30 ว.', 0, 0)",
             {{":no", no}, {":room", room}, {":unpaid", unpaid}, {":amount", amount}, {":tax", total - amount},
              {":total", total}, {":rate", rate}});
        exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_type, pro_qty, pro_unit, unit_price, discount,"
             " price, tax_rate, total) VALUES (:no, :room, 'ค่าห้องพัก', 0, 1, 'เดือน', :amount, 0, :amount, :rate,"
             " :total)",
             {{":no", no}, {":room", room}, {":amount", amount}, {":rate", rate}, {":total", total}});
    }

    // ASSERT macros need a function that returns void, so a missing window is noted here with
    // EXPECT, and the callers must check for null before using the result.
    Tprint_recieve *openBatchWindow()
    {
        trigger("N44");
        Tprint_recieve *w = WindowHost::find<Tprint_recieve>();
        EXPECT_NE(w, nullptr);
        return w;
    }

    static QStringList listed(Tprint_recieve *w)
    {
        QStringList out;
        const QAbstractItemModel *m = w->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + "/" + m->index(r, 1).data().toString();
        return out;
    }

    // Every row of every table, to show that nothing was written.
    QByteArray databaseDigest() const
    {
        // Tables go in by name and rows by rowid, so equal contents give equal digests. The
        // separator after each value keeps "1", "23" apart from "12", "3".
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QSqlQuery tables = db.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.next()) {
            QSqlQuery rows = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tables.value(0).toString()));
            while (rows.next())
                for (int c = 0; c < rows.record().count(); ++c)
                    hash.addData(rows.value(c).toString().toUtf8() + '\x1f');
        }
        return hash.result();
    }

    static QString roomOf(const report::PageModel &m) { return m.textOf("room"); }
};

TEST_F(TprintRecieveTest, TheListHoldsTheUnpaidBillsWithAnAmountDue)
{
    Tprint_recieve *w = openBatchWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "พิมพ์ใบแจ้งหนี้...");
    auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pos(), QPoint(120, 20));
    // Nothing is listed, and nothing runs, before the list is built.
    EXPECT_TRUE(listed(w).isEmpty());
    // The sink is not handed to the window; being constructed is enough for it to receive the
    // jobs, here and in the other tests.
    BatchSink sink;
    w->Button2->click();
    w->Button3->click();
    EXPECT_EQ(sink.jobCount(), 0);
    EXPECT_TRUE(prompts.texts().isEmpty());

    w->Button1->click();
    // Room 102 is missing because nothing is due and room 104 because it is paid.
    EXPECT_EQ(listed(w), (QStringList{"ABCD1000001/101", "ABCD2000003/103"}));
    EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "เลขบิล");
    EXPECT_EQ(w->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "เลขห้อง");

    // A bill paid at another workstation meanwhile leaves the next list.
    openSecondConnection()->exec("UPDATE invoice SET fg_end = '0' WHERE inv_no = 'ABCD1000001'");
    w->Button1->click();
    EXPECT_EQ(listed(w), QStringList{"ABCD2000003/103"});
}

// The run must take room and kind from each bill, not from what another window left in App, and
// print directly without a preview. It only reads: the digest taken before it equals the one
// after.
TEST_F(TprintRecieveTest, AutomaticRunPrintsEachInvoiceOnceWithItsOwnKindAndRoom)
{
    const QByteArray before = databaseDigest();
    Tprint_recieve *w = openBatchWindow();
    ASSERT_NE(w, nullptr);
    App.PrintRoomNo = "999";   // the document window shows another room
    BatchSink sink;
    RecordingLayoutFactory factory(true);
    w->Button1->click();
    w->Button2->click();

    ASSERT_EQ(factory.made.size(), 2u);
    ASSERT_EQ(sink.jobCount(), 2);
    const int kinds[] = {1, 2};
    const char *numbers[] = {"ABCD1000001", "ABCD2000003"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(factory.made[i].className, "TPrnDO4ss2");
        EXPECT_EQ(factory.made[i].request.docNo, numbers[i]);
        EXPECT_EQ(factory.made[i].request.kind, kinds[i]);
        EXPECT_EQ(factory.made[i].request.subKind, 1);
        EXPECT_EQ(sink.mode(i), report::PrintMode::Print);   // whatever VIEW1 says
        EXPECT_EQ(sink.model(i).textOf("title"), "ใบแจ้งหนี้");
        EXPECT_EQ(sink.model(i).textOf("date"), "15/03/2567");
    }
    EXPECT_EQ(roomOf(sink.model(0)), "ห้อง  101");
    EXPECT_EQ(roomOf(sink.model(1)), "ห้อง  103");
    EXPECT_EQ(sink.model(0).textOf("grandTotal"), "1,200.00");
    EXPECT_EQ(sink.model(1).textOf("vat"), "59.50");
    EXPECT_EQ(sink.model(1).textOf("taxCaption"), "ภาษี [VAT]");
    EXPECT_EQ(sink.model(1).textOf("grandTotal"), "909.50");
    // The flag is back at "0" when the second print is handed over, although the first had set it
    // to "1". A stale "1" would make a failed print pass for a good one.
    EXPECT_EQ(sink.doneAtSubmit, (QStringList{"0", "0"}));
    EXPECT_EQ(sink.doneAfter, (QStringList{"1", "1"}));
    EXPECT_EQ(App.PrintSubKind, 1);
    EXPECT_EQ(w->BatchAutoMode, "1");
    EXPECT_EQ(prompts.texts(), QStringList{kDone});
    EXPECT_TRUE(listed(w).isEmpty());   // a new run needs the list again
    EXPECT_EQ(databaseDigest(), before);
}

TEST_F(TprintRecieveTest, DoubleClickNarrowsTheRunToThatBill)
{
    Tprint_recieve *w = openBatchWindow();
    ASSERT_NE(w, nullptr);
    w->Button1->click();
    mainWindow().resize(1000, 700);
    mainWindow().show();
    const QModelIndex second = w->DBGrid1->model()->index(1, 0);
    QApplication::processEvents();
    const QPoint at = w->DBGrid1->visualRect(second).center();
    // Qt's item views take a double click for one only if the same index was pressed before, hence
    // the single click first.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(listed(w), QStringList{"ABCD2000003/103"});

    BatchSink sink;
    w->Button2->click();
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.model(0).textOf("number"), "ABCD-2-000003");
    EXPECT_EQ(prompts.texts(), QStringList{kDone});
}

TEST_F(TprintRecieveTest, ManualRunOpensOnePreviewPerBillSideBySide)
{
    Tprint_recieve *w = openBatchWindow();
    ASSERT_NE(w, nullptr);
    BatchSink sink;
    w->Button1->click();
    // Set by hand so that the "1" at the end can come from this run alone and not from an earlier
    // test.
    App.BatchPrintDone = "0";
    w->Button3->click();
    EXPECT_EQ(prompts.texts(), QStringList{kDone}) << "no message between the previews";
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.jobTitles(), (QStringList{"ใบแจ้งหนี้ ABCD1000001", "ใบแจ้งหนี้ ABCD2000003"}));
    EXPECT_EQ(sink.pdfFileNames(), (QStringList{"ใบแจ้งหนี้ ABCD1000001.pdf", "ใบแจ้งหนี้ ABCD2000003.pdf"}));
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModeless);
    EXPECT_EQ(sink.mode(1), report::PrintMode::PreviewModeless);
    EXPECT_EQ(sink.openPreviews(), 2);
    EXPECT_EQ(w->BatchAutoMode, "0");
    EXPECT_EQ(roomOf(sink.model(1)), "ห้อง  103");
    EXPECT_TRUE(listed(w).isEmpty());

    // Closing a preview unprinted leaves the flag at "0"; printing from one sets it to "1" and
    // closes that preview. The second is still number 1 after the first has gone.
    sink.closePreview(0);
    EXPECT_EQ(App.BatchPrintDone, "0");
    sink.printFromPreview(1);
    EXPECT_EQ(App.BatchPrintDone, "1");
    EXPECT_EQ(sink.openPreviews(), 0);
}

// Both kinds of trouble must stop the run and name the bill. On Cancel the sink shows no message,
// so the text with ABCD2000003 has to come from the window itself.
TEST_F(TprintRecieveTest, APrintThatFailsOrIsCancelledStopsTheRunAtThatBill)
{
    for (BatchSink::Trouble trouble : {BatchSink::Trouble::Fail, BatchSink::Trouble::Cancel}) {
        SCOPED_TRACE(int(trouble));
        Tprint_recieve *w = openBatchWindow();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        BatchSink sink;
        sink.trouble = trouble;
        sink.troubledPrint = 2;
        w->Button1->click();
        w->Button2->click();
        EXPECT_EQ(sink.directPrints, 2);   // one attempt at the second bill, no reprint
        EXPECT_EQ(sink.printedCount(), 1);
        EXPECT_EQ(App.BatchPrintDone, "0");
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_TRUE(prompts.lastText().contains("ABCD2000003")) << prompts.lastText().toStdString();
        EXPECT_FALSE(prompts.saw(kDone));
        // The list stays at the bill that failed.
        EXPECT_EQ(listed(w).size(), 2);
        EXPECT_EQ(w->DBGrid1->currentIndex().row(), 1);
        closeAllWindows();
    }
}

// Every item of every page as drawn: what makes two printouts the same.
QStringList drawn(const report::PageModel &m)
{
    QStringList out{QStringLiteral("%1 %2x%3 copies %4").arg(m.jobName).arg(m.pageSize.width()).arg(m.pageSize.height()).arg(m.copies)};
    for (const report::Page &page : m.pages)
        for (const report::PageItem &it : page.items)
            out << QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8|%9 %10 %11|%12")
                       .arg(page.number)
                       .arg(it.name)
                       .arg(int(it.kind))
                       .arg(it.rect.x())
                       .arg(it.rect.y())
                       .arg(it.rect.width())
                       .arg(it.rect.height())
                       .arg(it.text)
                       .arg(it.font.family)
                       .arg(it.font.pointSize)
                       .arg(it.font.bold)
                       .arg(int(it.alignment));
    return out;
}

// The run reads every invoice over one connection and frees each as it
// ends; what it prints is what each invoice prints made on its own.
TEST_F(TprintRecieveTest, TheRunPrintsThePagesEachInvoicePrintsOnItsOwnAndShowsItsProgress)
{
    addBill("ABCD1000005", "105", "1", 300, 0);
    const struct {
        const char *no, *room;
        int kind;
    } bills[] = {{"ABCD1000001", "101", 1}, {"ABCD2000003", "103", 2}, {"ABCD1000005", "105", 1}};
    Tprint_recieve *w = openBatchWindow();
    ASSERT_NE(w, nullptr);
    QHash<QString, QStringList> alone;
    {
        RecordingPrintSink sink;
        // Each bill is printed alone first, with the sub-kind that the run will use, as the
        // pattern for the run's pages. The inner scope ends this sink before the run's own is
        // made.
        App.PrintSubKind = 1;
        for (const auto &b : bills)
            ASSERT_TRUE(LayoutFactory::run("TPrnDO4ss2", PrintRequest::handOver(b.no, b.kind, 1, b.room, PrintAction::Print)));
        ASSERT_EQ(sink.jobCount(), 3);
        for (int i = 0; i < 3; ++i)
            alone.insert(bills[i].no, drawn(sink.model(i)));
    }
    // deleteLater waits for the event loop, which does not turn here. Sending the deferred deletes
    // now clears away the windows printed alone; otherwise the count of living invoices below
    // would include them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    struct Seen {
        QString label;
        int value, maximum;
        bool modal;
    };
    std::vector<Seen> seen;
    int invoicesAlive = -1;
    // The click on Button2 returns when the run is over and its progress dialog gone, so the
    // dialog is looked at from inside, while a job is being submitted.
    class ProgressSink : public RecordingPrintSink {
    public:
        std::function<void()> onSubmit;
        void submit(const report::PrintJobPtr &job) override
        {
            onSubmit();
            RecordingPrintSink::submit(job);
        }
    } sink;
    sink.onSubmit = [&] {
        auto *progress = w->findChild<QProgressDialog *>("progress");
        ASSERT_NE(progress, nullptr);
        seen.push_back({progress->labelText(), progress->value(), progress->maximum(),
                        progress->windowModality() != Qt::NonModal});
        // the invoices before this one are gone already
        invoicesAlive = int(qApp->findChildren<LayoutWindow *>().size());
        EXPECT_EQ(invoicesAlive, 1);
    };
    w->Button1->click();
    const QStringList order = listed(w);
    ASSERT_EQ(order.size(), 3);
    w->Button2->click();
    ASSERT_EQ(sink.jobCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString no = order[i].section('/', 0, 0);
        ASSERT_TRUE(alone.contains(no)) << no.toStdString();
        EXPECT_EQ(drawn(sink.model(i)), alone.value(no));
        // The first and the last bill are always shown; those between them
        // as often as a person can read them.
        const QStringList shown{QStringLiteral("กำลังพิมพ์ใบแจ้งหนี้เลขที่ %1\nใบที่ %2 จาก 3").arg(no).arg(i + 1),
                                QStringLiteral("กำลังพิมพ์ใบแจ้งหนี้เลขที่ %1\nใบที่ %2 จาก 3").arg(order.value(i - 1).section('/', 0, 0)).arg(i)};
        // The middle bill may still find the text of the bill before it, because the progress is
        // not refreshed for each bill. shown[0] is the bill's own text, shown[1] the former one;
        // for i 0, order.value(-1) gives an empty string instead of failing.
        if (i == 1)
            EXPECT_TRUE(shown.contains(seen[size_t(i)].label)) << seen[size_t(i)].label.toStdString();
        else
            EXPECT_EQ(seen[size_t(i)].label, shown[0]);
        // The value counts finished bills: the text for bill 2 of 3 goes with 1, and a text left
        // from bill 1 goes with 0.
        EXPECT_EQ(seen[size_t(i)].value, seen[size_t(i)].label == shown[0] ? i : i - 1);
        EXPECT_EQ(seen[size_t(i)].maximum, 3);
        EXPECT_TRUE(seen[size_t(i)].modal);
    }
    EXPECT_EQ(prompts.texts(), QStringList{kDone});
    EXPECT_EQ(w->findChild<QProgressDialog *>("progress"), nullptr) << "the progress goes with its run";
    EXPECT_TRUE(qApp->findChildren<LayoutWindow *>().isEmpty()) << "no invoice waits for the event loop";

    // The manual run shows its progress too, beside the previews it opens.
    seen.clear();
    // The count of living invoices is left out here, and the dialog must not be modal, or the
    // previews could not be used beside it. The sink keeps its three earlier jobs, so seen is the
    // list that starts anew.
    sink.onSubmit = [&] {
        auto *progress = w->findChild<QProgressDialog *>("progress");
        ASSERT_NE(progress, nullptr);
        seen.push_back({progress->labelText(), progress->value(), progress->maximum(),
                        progress->windowModality() != Qt::NonModal});
    };
    w->Button1->click();
    w->Button3->click();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].label, QStringLiteral("กำลังพิมพ์ใบแจ้งหนี้เลขที่ %1\nใบที่ 3 จาก 3").arg(order[2].section('/', 0, 0)));
    EXPECT_FALSE(seen[2].modal);
    EXPECT_EQ(sink.openPreviews(), 3);
}

// Opening the window also sets up the gate state. The port comes from the file for the direction,
// "0" without one, and decides the CONTROL label, while GateRelayOn follows RELAY_PORT. The third
// case parts the two: no file gives OFF, yet RELAY_PORT 1 gives "1".
TEST_F(TprintRecieveTest, GateStartLabelsAndHelp)
{
    struct Case {
        int direction;
        const char *file;
        QByteArray content;   // empty: no file
        const char *relayPort, *useSound;
        QString port, control, relayOn, sound, video;
    };
    // Direction 1 is the entrance, 0 the exit. The line end in "3\r\n" must not reach the port,
    // which is compared as "3".
    const std::vector<Case> cases{
        {1, "App_Gate_In.txt", "3\r\n", "3", "1", "3", "CONTROL = ON", "1", "SOUND = ON", "help_video/gate_in.mp4"},
        {1, "App_Gate_In.txt", "0", "0", "0", "0", "CONTROL = OFF", "0", "SOUND = OFF", "help_video/gate_in.mp4"},
        {0, "App_Gate_Out.txt", {}, "1", "1", "0", "CONTROL = OFF", "1", "SOUND = ON", "help_video/gate_out.mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port.toStdString() + " " + c.file);
        // The main window is closed before files and settings change and made again after, so that
        // each case starts from its own. Removing the file first keeps the former case's port from
        // staying when content is empty.
        closeMainWindow();
        QFile::remove(dataFile(c.file));
        if (!c.content.isEmpty())
            writeDataFile(c.file, c.content);
        setSettings({{"RELAY_PORT", c.relayPort}, {"USE_SOUND", c.useSound}});
        mainWindow();
        App.GateDirection = c.direction;
        // Set to true so that the false below is the work of opening the window.
        App.GateSlipSkip = true;
        shell.opened.clear();
        Tprint_recieve *w = openBatchWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label10->text(), c.control);
        EXPECT_EQ(w->Label9->text(), c.sound);
        EXPECT_EQ(c.direction == 1 ? App.GateInPort : App.GateOutPort, c.port);
        EXPECT_EQ(App.GateRelayOn, c.relayOn);
        EXPECT_FALSE(App.GateSlipSkip);
        w->Image2->click();
        EXPECT_EQ(shell.opened, QStringList{c.video});
    }
}

} // namespace
