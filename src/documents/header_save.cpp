#include "documents/header_save.h"

#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/prompts.h"

bool HeaderSaved(bool adding, const std::function<DocumentStore::SaveResult()> &saveNew,
                 const std::function<DocumentStore::Outcome()> &saveStored, const QString &lockMessage, QString &number)
{
    try {
        if (adding) {
            const DocumentStore::SaveResult r = saveNew();
            if (r.outcome == DocumentStore::Outcome::InUse) {
                prompts().info(QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."));
                return false;
            }
            if (r.outcome != DocumentStore::Outcome::Done) {
                prompts().info(MobileParts::kSaveRefused);
                return false;
            }
            number = r.number;
        } else if (saveStored() != DocumentStore::Outcome::Done) {
            prompts().info(lockMessage);
            return false;
        }
    } catch (const DbError &) {
        prompts().info(lockMessage);
        return false;
    }
    return true;
}
