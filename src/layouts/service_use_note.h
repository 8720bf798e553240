#pragma once
#include "layouts/document_layout.h"
#include "layouts/layout_window.h"

// The service-use note of a stay, service or sales bill on 3-inch roll
// paper, in four band set-ups:
//   Detail     one line per bill line; the totals once, after the last line
//   Page       one line per bill line; the totals at the foot of every page
//   DetailSum  one line per product code; the header on every page, the
//              totals once
//   PageSum    one line per product code; the totals at the foot of every page
// A summed line adds the quantities and the amounts before tax of the rows
// of one product code; a row without a code stands on its own line.
class ServiceUseNote : public DocumentLayout {
    Q_OBJECT
public:
    enum class Variant { Detail, Page, DetailSum, PageSum };
    ServiceUseNote(const PrintRequest &request, Variant variant, QObject *parent = nullptr);

    static constexpr double kWidth = 215.9;
    static constexpr double kHeight = 165.1;

protected:
    DocumentTables tables() const override;
    void prepare() override;

private:
    bool summed() const { return m_variant == Variant::DetailSum || m_variant == Variant::PageSum; }
    bool totalsOnEveryPage() const { return m_variant == Variant::Page || m_variant == Variant::PageSum; }
    void declareHeader(report::Band &h);
    void declareLines();
    void declareSummedLines();
    void declareTotals(report::Band &t);

    Variant m_variant;
};

// The windows that hold the four notes (caption " ใบใช้บริการ", never
// shown); each goes with its note's job.
class ServiceUseNoteWindow : public LayoutWindow {
    Q_OBJECT
public:
    ServiceUseNote *note() const { return m_note; }

protected:
    ServiceUseNoteWindow(const PrintRequest &request, ServiceUseNote::Variant variant, const char *className,
                         const char *layoutName, QObject *parent);

private:
    ServiceUseNote *m_note;
};

class TrWork_Detail : public ServiceUseNoteWindow {
    Q_OBJECT
public:
    explicit TrWork_Detail(const PrintRequest &request, QObject *parent = nullptr)
        : ServiceUseNoteWindow(request, ServiceUseNote::Variant::Detail, "TrWork_Detail", "QrWork_Detail", parent),
          QrWork_Detail(note())
    {
    }
    ServiceUseNote *const QrWork_Detail;
};

class TrWork_Page : public ServiceUseNoteWindow {
    Q_OBJECT
public:
    explicit TrWork_Page(const PrintRequest &request, QObject *parent = nullptr)
        : ServiceUseNoteWindow(request, ServiceUseNote::Variant::Page, "TrWork_Page", "QrWork_Page", parent),
          QrWork_Page(note())
    {
    }
    ServiceUseNote *const QrWork_Page;
};

class TrWork_Detail_Sum : public ServiceUseNoteWindow {
    Q_OBJECT
public:
    explicit TrWork_Detail_Sum(const PrintRequest &request, QObject *parent = nullptr)
        : ServiceUseNoteWindow(request, ServiceUseNote::Variant::DetailSum, "TrWork_Detail_Sum",
                               "QrWork_Detail_Sum", parent),
          QrWork_Detail_Sum(note())
    {
    }
    ServiceUseNote *const QrWork_Detail_Sum;
};

class TrWork_Page_Sum : public ServiceUseNoteWindow {
    Q_OBJECT
public:
    explicit TrWork_Page_Sum(const PrintRequest &request, QObject *parent = nullptr)
        : ServiceUseNoteWindow(request, ServiceUseNote::Variant::PageSum, "TrWork_Page_Sum", "QrWork_Page_Sum",
                               parent),
          QrWork_Page_Sum(note())
    {
    }
    ServiceUseNote *const QrWork_Page_Sum;
};
