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
    QString untitledName() const override { return QStringLiteral("ใบใช้บริการ"); }

private:
    bool summed() const { return m_variant == Variant::DetailSum || m_variant == Variant::PageSum; }
    bool totalsOnEveryPage() const { return m_variant == Variant::Page || m_variant == Variant::PageSum; }
    void declareHeader(report::Band &h);
    void declareLines();
    void declareSummedLines();
    void declareTotals(report::Band &t);

    Variant m_variant;
};

// The window that holds a note (caption " ใบใช้บริการ", never shown); it
// goes with its note's job. Its object name is the class name of its
// set-up (TrWork_Detail ...), the note's that of its inner layout
// (QrWork_Detail ...).
class ServiceUseNoteWindow : public LayoutWindow {
    Q_OBJECT
public:
    ServiceUseNote *note() const { return m_note; }

protected:
    ServiceUseNoteWindow(const PrintRequest &request, ServiceUseNote::Variant variant, QObject *parent);

private:
    ServiceUseNote *m_note;
};

template <ServiceUseNote::Variant V> class ServiceUseNoteWindowOf : public ServiceUseNoteWindow {
public:
    explicit ServiceUseNoteWindowOf(const PrintRequest &request, QObject *parent = nullptr)
        : ServiceUseNoteWindow(request, V, parent)
    {
    }
};

using TrWork_Detail = ServiceUseNoteWindowOf<ServiceUseNote::Variant::Detail>;
using TrWork_Page = ServiceUseNoteWindowOf<ServiceUseNote::Variant::Page>;
using TrWork_Detail_Sum = ServiceUseNoteWindowOf<ServiceUseNote::Variant::DetailSum>;
using TrWork_Page_Sum = ServiceUseNoteWindowOf<ServiceUseNote::Variant::PageSum>;
