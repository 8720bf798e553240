#pragma once
#include "platform/report/print_sink.h"

#include <QStringList>
#include <vector>

// Keeps every rendered layout instead of showing or printing it, and plays
// the user's part in a preview. Installs itself for its lifetime (the sink
// that was current before comes back afterwards).
//
// A modal preview is answered at once with modalAction; a modeless preview
// follows modelessAction, and stays open by default until the test closes it
// (closePreview, printFromPreview, closeAll).
class RecordingPrintSink : public report::PrintSink {
public:
    enum class PreviewAction { Close, PrintThenClose, KeepOpen };

    RecordingPrintSink();
    ~RecordingPrintSink() override;   // closes the previews left open
    RecordingPrintSink(const RecordingPrintSink &) = delete;
    RecordingPrintSink &operator=(const RecordingPrintSink &) = delete;

    void submit(const report::PrintJobPtr &job) override;

    PreviewAction modalAction = PreviewAction::Close;
    PreviewAction modelessAction = PreviewAction::KeepOpen;

    int jobCount() const { return int(m_jobs.size()); }
    const report::PrintJobPtr &job(int index) const { return m_jobs.at(index); }
    const report::PageModel &model(int index) const { return m_jobs.at(index)->model(); }
    // The last job's model; an empty model when nothing was printed.
    const report::PageModel &lastModel() const;
    report::PrintMode mode(int index) const { return m_jobs.at(index)->mode(); }

    // Every page of every job, in the order they came.
    std::vector<report::Page> pages() const;
    QStringList texts() const;
    bool containsText(const QString &text) const { return texts().contains(text); }
    int printedCount() const;   // finished prints over all jobs
    // Each job's title (the print queue's and the preview's) and the PDF
    // file name a print to file suggests, in the order the jobs came.
    QStringList jobTitles() const;
    QStringList pdfFileNames() const;

    // The user's part in an open preview (index: the job's number).
    void printFromPreview(int index);
    void closePreview(int index);
    void closeAll();
    int openPreviews() const;

    void clear();   // forgets the jobs (open previews are closed first)

private:
    std::vector<report::PrintJobPtr> m_jobs;
    report::PrintSink *m_previous = nullptr;
};
