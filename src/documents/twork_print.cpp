#include "documents/twork.h"

#include "common/app_state.h"
#include "layouts/layout_by_code.h"
#include "layouts/layout_factory.h"
#include "platform/prompts.h"

// The work window's prints: the delivery note and the receipt through the
// layout that LINE5 names, the document set through this window's own
// table, and the bill whose account was just closed.

namespace {

PrintAction actionOf(const SystemSettings &s) { return PrintActionFor(s.text(QStringLiteral("VIEW1"))); }

// The layout LINE5 names, made as VIEW1 says; a roll-paper note under the
// VAT system is printed after its warning.
void printByLayoutChoice(const PrintRequest &request, const SystemSettings &s)
{
    PrintByLayoutChoice(request, s.text(QStringLiteral("LINE5")), s.text(QStringLiteral("HAVE_VAT")));
}

} // namespace

void Twork::SpeedButton9Click()
{
    if (m_kind >= 1 && m_kind <= 4) {
        printByLayoutChoice(printRequest(m_kind, 1, actionOf(m_settings)), m_settings);
        return;
    }
    // Purchase orders and quotations have their own layouts, always previewed.
    LayoutFactory::run(m_kind <= 6 ? QStringLiteral("TPrnORD3") : QStringLiteral("TPrnQUO3"), printRequest(m_kind, 1, PrintAction::Preview));
}

void Twork::SpeedButton10Click()
{
    if (m_kind >= 1 && m_kind <= 4)
        printByLayoutChoice(printRequest(m_kind, 2, actionOf(m_settings)), m_settings);
}

void Twork::SpeedButton7Click()
{
    if (m_kind == 5 || m_kind == 6)
        return;
    const PrintRequest request = printRequest(m_kind <= 4 ? m_kind : App.PrintDocKind, 0, actionOf(m_settings));
    if (request.action != PrintAction::None) {
        static const char *const kSets[] = {"TPrnDO9s", "TPrnDO8", "TPrnDO4s", "TPrnDO9", "TPrnDO2", "TPrnDO1", "", "", "TPrnDO8"};
        const QString line5 = m_settings.text(QStringLiteral("LINE5"));
        bool ok = false;
        const int code = line5.size() == 1 ? line5.toInt(&ok) : -1;
        if (ok && (code == 6 || code == 7))
            prompts().info(QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้..."));
        else if (ok && code >= 0 && code <= 8)
            LayoutFactory::run(QLatin1String(kSets[code]), request);
    }
    if (m_entryMode == QLatin1String("1")) {
        for (QPushButton *b : {SpeedButton9, SpeedButton10, SpeedButton7})
            b->hide();
    }
}

void Twork::PrintOnSave(const QString &posPrint)
{
    const int kind = m_settings.text(QStringLiteral("HAVE_VAT")).toInt() + 1;
    int subKind = App.PrintSubKind;
    if (posPrint == QLatin1String("0"))
        subKind = 1;
    else if (posPrint == QLatin1String("1"))
        subKind = 2;
    else if (posPrint == QLatin1String("2"))
        subKind = 0;
    const PrintRequest request = printRequest(kind, subKind, actionOf(m_settings));
    if (kind >= 5 && kind <= 8)
        return;
    printByLayoutChoice(request, m_settings);
}
