/*
 * Runs a document save that the caller passes in as a function and turns its outcome, or the
 * DbError it throws, into one message and a true or false. HeaderSaved calls one of its two
 * functions; a refused stored bill goes through ShowSaveRefusal, a thrown error through
 * SaveFailureText, and the line-entry code uses the same two helpers.
 */
#include "documents/header_save.h"

#include "common/kelufunc.h"
#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/db_failure.h"
#include "platform/prompts.h"

QString SaveFailureText(const DbError &e, const QString &lockMessage)
{
    return DbFailure::saveFailure(e.code(), e.message(), lockMessage, MobileParts::kSaveRefused);
}

void ShowSaveRefusal(DocumentStore::Outcome outcome, const QString &lockMessage)
{
    switch (outcome) {
    case DocumentStore::Outcome::OutOfRange:
        ShowNumberRefused();
        break;
    case DocumentStore::Outcome::Missing:
        prompts().info(DbFailure::deletedMeanwhile(QStringLiteral("บิล")));
        break;
    case DocumentStore::Outcome::LineMissing:
        prompts().info(DbFailure::deletedMeanwhile(QStringLiteral("รายการ")));
        break;
    // An outcome without a text of its own ends in lockMessage, so a caller with its own wording
    // for one, such as NotEnoughStock, must deal with it first.
    default:
        prompts().info(lockMessage);
        break;
    }
}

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
            if (r.outcome == DocumentStore::Outcome::OutOfRange) {
                ShowNumberRefused();
                return false;
            }
            if (r.outcome != DocumentStore::Outcome::Done) {
                prompts().info(MobileParts::kSaveRefused);
                return false;
            }
            // Written only here, so number keeps its earlier value after a refusal, a failure or
            // the save of a stored bill.
            number = r.number;
        } else if (const DocumentStore::Outcome o = saveStored(); o != DocumentStore::Outcome::Done) {
            ShowSaveRefusal(o, lockMessage);
            return false;
        }
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, lockMessage));
        return false;
    }
    return true;
}
