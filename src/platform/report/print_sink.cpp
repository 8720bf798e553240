/*
 * Carries a print job to the printer or into a preview dialog, and reports back through the job's
 * callbacks. A direct print is drawn, marked and released before submit() returns; a preview does
 * the marking and releasing when its dialog finishes. Once released, a job ignores further
 * reports. The installed sink is one pointer for the whole program.
 */
#include "platform/report/print_sink.h"

#include "platform/prompts.h"
#include "platform/report/painter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace report {

PrintJob::PrintJob(PageModel model, PrintMode mode) : m_model(std::move(model)), m_mode(mode) {}

// onReleased can run from here, so what it refers to must still exist when the last holder drops
// the job.
PrintJob::~PrintJob() { release(); }

void PrintJob::markPrinted()
{
    if (m_released)
        return;
    ++m_printed;
    if (onPrinted)
        onPrinted();
}

void PrintJob::release()
{
    if (m_released)
        return;
    // Set before the callback runs, so a release() or markPrinted() made from inside it returns at
    // once.
    m_released = true;
    if (auto f = std::move(onReleased))
        f();
    onPrinted = nullptr;
}

namespace {
PrintSink *installed = nullptr;
}

PrintSink &PrintSink::current()
{
    static LivePrintSink live;
    return installed ? *installed : live;
}

void PrintSink::install(PrintSink *sink) { installed = sink; }

void LivePrintSink::submit(const PrintJobPtr &job)
{
    QWidget *parent = m_parent ? m_parent : QApplication::activeWindow();

    if (job->mode() == PrintMode::Print) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, job->model());
        if (printModel(printer, job->model()))
            job->markPrinted();
        else
            prompts().error(QStringLiteral("ไม่สามารถพิมพ์ได้ กรุณาตรวจสอบเครื่องพิมพ์"));
        job->release();
        return;
    }

    // The dialog gets a bare pointer; the copy held by the finished handler keeps the printer
    // alive after a modeless submit() returns.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, job->model());
    auto *dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(job->model().title().isEmpty() ? QStringLiteral("Print preview") : job->model().title());
    // Pages are requested for showing as well as for printing, so drawing them here does not count
    // as a print.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [job](QPrinter *p) { printModel(*p, job->model()); });
    // A whole page in view is too small to read; the page's width is not.
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
        view->fitToWidth();
    // The preview's print button prints on the chosen printer and accepts
    // the dialog; closing it any other way rejects it.
    QObject::connect(dialog, &QDialog::finished, dialog, [job, printer](int result) {
        if (result == QDialog::Accepted)
            job->markPrinted();
        job->release();
    });
    if (job->mode() == PrintMode::PreviewModal) {
        dialog->exec();
    } else {
        dialog->setModal(false);
        dialog->show();
    }
}

}  // namespace report
