#include "documents/tmobile.h"
#include "layouts/layout_by_code.h"

// The three print commands hand the layouts the bill shown at the press,
// in the window's own kind, with the layout, action and VAT system of the
// settings read at first activation.
namespace {
void printShownBill(const Tmobile &w, int subKind)
{
    const SystemSettings &s = w.settings();
    const PrintRequest request = w.printRequest(w.kind(), subKind, PrintActionFor(s.text(QStringLiteral("VIEW1"))));
    PrintSalesDocument(request, s.text(QStringLiteral("LINE5")), s.text(QStringLiteral("HAVE_VAT")));
}
} // namespace

void Tmobile::SpeedButton9Click() { printShownBill(*this, 1); }
void Tmobile::SpeedButton10Click() { printShownBill(*this, 2); }
void Tmobile::SpeedButton7Click() { printShownBill(*this, 0); }
