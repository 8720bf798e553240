/*
 * Tests the header values of a save in two stages: a bad date, a blank credit term or a missing
 * salesperson returns before showMainPage runs, while the term's wording and the customer are
 * judged together afterwards, so the user hears of both at once.
 */
#include "documents/header_checks.h"

#include "common/credit_terms.h"
#include "common/kelufunc.h"
#include "platform/prompts.h"

#include <QWidget>

bool HeaderChecksPass(const QString &date, const QString &term, const QString &salesperson, const QString &customerCode,
                      const std::function<void()> &showMainPage, QWidget *termBox)
{
    if (!IsThaiDate(date)) {
        prompts().info(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
        return false;
    }
    if (term.trimmed().isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."));
        return false;
    }
    if (salesperson.isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
        return false;
    }
    showMainPage();
    bool refused = false;
    // A blank term has already returned above, so this judges only typed text.
    if (!IsCreditTerm(term)) {
        prompts().info(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
        termBox->setFocus();
        refused = true;
    }
    if (customerCode.trimmed().isEmpty()) {
        prompts().info(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
        refused = true;
    }
    return !refused;
}
