#pragma once
#include "platform/report/page_model.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace report {

enum class PrintMode {
    PreviewModal,      // the preview runs modally; the call returns when it closes
    PreviewModeless,   // the preview stays open beside the windows
    Print,             // straight to the printer
};

// One print of a rendered layout, from its hand-over to the sink until the
// sink lets go of it. The sink reports each finished print with
// markPrinted() and ends the job with release(), exactly once: when the
// preview closes (whether or not it was printed from), or when a direct print
// has ended (printed or failed).
class PrintJob {
public:
    explicit PrintJob(PageModel model, PrintMode mode);
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;
    ~PrintJob();   // releases a job that was never released

    const PageModel &model() const { return m_model; }
    PrintMode mode() const { return m_mode; }

    void markPrinted();
    void release();
    bool isReleased() const { return m_released; }
    int printedCount() const { return m_printed; }

    // Set by the owner of the job (the layout).
    std::function<void()> onPrinted;
    std::function<void()> onReleased;

private:
    PageModel m_model;
    PrintMode m_mode;
    int m_printed = 0;
    bool m_released = false;
};

using PrintJobPtr = std::shared_ptr<PrintJob>;

// Decides where rendered layouts go. The program uses LivePrintSink; tests
// install one that keeps the models.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void submit(const PrintJobPtr &job) = 0;

    static PrintSink &current();
    // Installs sink (not owned); nullptr restores the live sink.
    static void install(PrintSink *sink);
};

// The real thing: QPrintPreviewDialog for previews (its print button prints
// on the chosen printer and closes it), the default QPrinter for direct print.
class LivePrintSink : public PrintSink {
public:
    void submit(const PrintJobPtr &job) override;
    // Parent of the preview windows; the active window when unset.
    void setDialogParent(QWidget *parent) { m_parent = parent; }

private:
    QWidget *m_parent = nullptr;
};

}  // namespace report
