/*
 * Splits a bill's deletion into the questions asked beforehand and the guarded removal, both
 * answering with a bool after showing their own message. Lines are counted before the final
 * question, so lines added while that question is open are caught by the HasLines outcome of the
 * removal.
 */
#include "documents/document_delete.h"

#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"

namespace {

const QString kHasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
const QString kLocked = QStringLiteral("ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");

} // namespace

bool DeleteConfirmed(const QString &warning, const std::function<int()> &lineCount)
{
    if (!prompts().question(warning))
        return false;
    try {
        if (lineCount() > 0) {
            prompts().info(kHasLines);
            return false;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    return prompts().question(QStringLiteral("ยืนยันการลบใบสำคัญ .. "));
}

bool DeleteDone(const std::function<DocumentStore::Outcome()> &remove)
{
    DocumentStore::Outcome outcome;
    try {
        // Lives only inside the try block, so it is destroyed before either message below opens.
        WaitCursor wait;
        outcome = remove();
    } catch (const DbError &) {
        prompts().info(kLocked);
        return false;
    }
    // Missing also counts as done, since the bill is gone either way.
    if (outcome == DocumentStore::Outcome::HasLines) {
        prompts().info(kHasLines);
        return false;
    }
    return true;
}
