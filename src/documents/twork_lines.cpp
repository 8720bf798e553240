/*
 * Deletes the selected line of the bill shown, then reloads the lines and totals; users without
 * the right to change documents get the supervisor panel instead.
 */
#include "documents/twork.h"

#include "documents/tmobile_parts.h"
#include "documents/work_store.h"
#include "platform/db.h"
#include "platform/prompts.h"

// The lines of the bill shown.

using namespace MobileParts;

void Twork::BitBtn2Click()
{
    if (!MayChangeDocs()) {
        placeSupervisorPanel(QPoint(162, 3));
        return;
    }
    const int lines = m_hasDoc ? Table4->rowCount() : 0;
    // With no bill or no rows, lines and autoId are both 0, and no record is read.
    const qint64 autoId = lines > 0 ? Table4->record(selectedRow(DBGrid2, lines)).value(QStringLiteral("auto")).toLongLong() : 0;
    DocumentStore::LineResult r;
    if (!lineDeleted(lines, [&] { return WorkStore::deleteLine(Database1, m_kind, m_header.invNo, autoId, m_typeVat); }, r))
        return;
    if (r.outcome == DocumentStore::Outcome::Done)
        m_header.setTotals(r.totals);
    openLines(m_header.invNo);
    ComputeTotals();
}
