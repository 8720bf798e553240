#pragma once
#include "layouts/print_request.h"

#include <QString>

// The layout that the setting LINE5 names for stay, service and sales
// documents. The roll-paper service-use notes ("5" to "8") cannot serve as
// tax invoices and have no document-set form.
struct DocumentLayoutChoice {
    QString className;
    bool rollPaper = false;
};
DocumentLayoutChoice LayoutByCode(const QString &line5);

// The layout of LINE5 for request, previewed or printed by the request's
// action: a roll-paper note under the VAT system (haveVat "1") is preceded
// by "รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้..."; with action None nothing
// is made and nothing shown. True when a layout was made.
bool PrintByLayoutChoice(const PrintRequest &request, const QString &line5, const QString &haveVat);

// A print command of the stay and sales document window, after it has
// captured its request: the layout of LINE5, previewed or printed by the
// request's action. The document set of a roll-paper code shows
// "ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้..." and stops, whatever the action; a
// roll-paper note under the VAT system (haveVat "1") is preceded by
// "รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้..."; with action None nothing is
// made and nothing shown. True when a layout was made.
bool PrintSalesDocument(const PrintRequest &request, const QString &line5, const QString &haveVat);
