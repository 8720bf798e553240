/*
 * Maps the LINE5 setting to a layout class through one table and runs that class through
 * LayoutFactory. PrintSalesDocument() adds the document-set check and then hands over to
 * PrintByLayoutChoice().
 */
#include "layouts/layout_by_code.h"

#include "layouts/layout_factory.h"
#include "platform/prompts.h"

DocumentLayoutChoice LayoutByCode(const QString &line5)
{
    static const char *const classes[] = {"TPrnDO9s",      "TPrnDO8",     "TPrnDO4s",          "TPrnDO9",
                                          "TPrnDO9sSUM",   "TrWork_Detail", "TrWork_Page",     "TrWork_Detail_Sum",
                                          "TrWork_Page_Sum"};
    bool ok = false;
    // Only a single digit counts: "6" gives TrWork_Page on roll paper, while "", "12" and "9" fall
    // back to TPrnDO8.
    const int code = line5.size() == 1 ? line5.toInt(&ok) : -1;
    if (!ok || code < 0 || code > 8)
        return {QStringLiteral("TPrnDO8"), false};
    return {QLatin1String(classes[code]), code >= 5};
}

bool PrintByLayoutChoice(const PrintRequest &request, const QString &line5, const QString &haveVat)
{
    // Checked before the notice, which would otherwise appear for a request that makes nothing.
    if (request.action == PrintAction::None)
        return false;
    const DocumentLayoutChoice choice = LayoutByCode(line5);
    if (choice.rollPaper && haveVat == QLatin1String("1"))
        prompts().info(QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้..."));
    return LayoutFactory::run(choice.className, request);
}

bool PrintSalesDocument(const PrintRequest &request, const QString &line5, const QString &haveVat)
{
    if (request.subKind == 0 && LayoutByCode(line5).rollPaper) {
        prompts().info(QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้..."));
        return false;
    }
    return PrintByLayoutChoice(request, line5, haveVat);
}
