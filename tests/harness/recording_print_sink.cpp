/*
 * Stands in for the current print sink and keeps each submitted job, so that tests can read its
 * model after the job is released. A job in Print mode is marked printed and released within
 * submit; a preview is closed, printed or left open according to the configured action. The query
 * methods walk m_jobs in order of arrival, and a job counts as an open preview until it is
 * released.
 */
#include "harness/recording_print_sink.h"

using report::PrintMode;

RecordingPrintSink::RecordingPrintSink()
{
    m_previous = &report::PrintSink::current();
    report::PrintSink::install(this);
}

RecordingPrintSink::~RecordingPrintSink()
{
    // Previews still open are released while this sink is installed and its job list intact.
    closeAll();
    report::PrintSink::install(nullptr);
    // Reinstall what was there unless it was the live sink.
    if (m_previous != &report::PrintSink::current())
        report::PrintSink::install(m_previous);
}

void RecordingPrintSink::submit(const report::PrintJobPtr &job)
{
    // Stored before any release, so code that a release runs already finds this job in the list.
    m_jobs.push_back(job);
    if (job->mode() == PrintMode::Print) {
        job->markPrinted();
        job->release();
        return;
    }
    PreviewAction action = job->mode() == PrintMode::PreviewModal ? modalAction : modelessAction;
    // A modal preview cannot stay open past the call that opened it.
    if (job->mode() == PrintMode::PreviewModal && action == PreviewAction::KeepOpen)
        action = PreviewAction::Close;
    // KeepOpen falls through both tests: the job is neither marked nor released, and openPreviews
    // counts it until a test closes it.
    if (action == PreviewAction::PrintThenClose)
        job->markPrinted();
    if (action != PreviewAction::KeepOpen)
        job->release();
}

const report::PageModel &RecordingPrintSink::lastModel() const
{
    // A static empty model gives the returned reference something lasting to refer to when there
    // are no jobs.
    static const report::PageModel none;
    return m_jobs.empty() ? none : m_jobs.back()->model();
}

std::vector<report::Page> RecordingPrintSink::pages() const
{
    std::vector<report::Page> out;
    for (const auto &j : m_jobs)
        out.insert(out.end(), j->model().pages.begin(), j->model().pages.end());
    return out;
}

QStringList RecordingPrintSink::texts() const
{
    QStringList out;
    for (const auto &j : m_jobs)
        out += j->model().texts();
    return out;
}

QStringList RecordingPrintSink::jobTitles() const
{
    QStringList out;
    for (const auto &job : m_jobs)
        out << job->model().title();
    return out;
}

QStringList RecordingPrintSink::pdfFileNames() const
{
    QStringList out;
    for (const auto &job : m_jobs)
        out << job->model().pdfFileName();
    return out;
}

int RecordingPrintSink::printedCount() const
{
    int n = 0;
    for (const auto &j : m_jobs)
        n += j->printedCount();
    return n;
}

void RecordingPrintSink::printFromPreview(int index)
{
    // at() throws std::out_of_range for a number that no job has.
    const auto job = m_jobs.at(index);   // a copy: release may run code that clears us
    if (job->isReleased())
        return;
    job->markPrinted();
    job->release();
}

void RecordingPrintSink::closePreview(int index)
{
    const auto job = m_jobs.at(index);
    job->release();
}

void RecordingPrintSink::closeAll()
{
    // The loop runs over a copy, because a release that changed m_jobs would invalidate its
    // iterators. The copied pointers also keep the jobs alive meanwhile.
    const auto jobs = m_jobs;
    for (const auto &j : jobs)
        j->release();
}

int RecordingPrintSink::openPreviews() const
{
    int n = 0;
    for (const auto &j : m_jobs)
        n += j->isReleased() ? 0 : 1;
    return n;
}

void RecordingPrintSink::clear()
{
    closeAll();
    m_jobs.clear();
}
