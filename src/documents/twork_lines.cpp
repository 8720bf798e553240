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
    if (!m_hasDoc || Table4->rowCount() == 0) {
        prompts().info(QStringLiteral("ไม่มีรายการลบ..."));
        return;
    }
    if (!prompts().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    const int row = DBGrid2->currentIndex().row();
    const qint64 autoId = Table4->record(row >= 0 && row < Table4->rowCount() ? row : 0).value(QStringLiteral("auto")).toLongLong();
    DocumentStore::LineResult r;
    try {
        r = WorkStore::deleteLine(Database1, m_kind, m_header.invNo, autoId, m_typeVat);
    } catch (const DbError &) {
        r.outcome = DocumentStore::Outcome::Missing;
    }
    if (r.outcome != DocumentStore::Outcome::Done)
        prompts().info(kSaveLocked);
    else
        m_header.setTotals(r.totals);
    openLines(m_header.invNo);
    ComputeTotals();
}
