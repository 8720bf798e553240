/*
 * Ties the browsed list to the one bill in hand: numbers come from the list's first column, while
 * the header supplies the room, dates and stored amounts. The list pointer starts null and must be
 * set before rows are counted or read.
 */
#include "documents/bill_in_hand.h"

#include "common/app_state.h"
#include "common/billing_key.h"
#include "common/document_numbers.h"

#include <QRandomGenerator>

// The empty list is handled first because qBound needs an upper limit not below the lower. With 5
// bills, row 9 becomes 4 and -3 becomes 0.
void BillInHand::takeBillRow(int row) { m_billRow = billCount() == 0 ? -1 : qBound(0, row, billCount() - 1); }

QString BillInHand::shownRowNumber() const
{
    return billCount() > 0 ? m_billList->index(m_billRow, 0).data().toString() : QString();
}

int BillInHand::rowOfNumber(const QString &docNo) const
{
    for (int row = 0; row < billCount(); ++row) {
        if (m_billList->index(row, 0).data().toString().compare(docNo, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void BillInHand::showPlaceOfBill(QComboBox *placeBox) const
{
    if (m_hasDoc) {
        // Keeps the box from signalling this fill as if the user had edited it.
        const QSignalBlocker quiet(placeBox);
        placeBox->setEditText(m_header.accessoryNo);
        App.PrintRoomNo = m_header.accessoryNo;
    } else {
        App.PrintRoomNo.clear();
    }
}

void BillInHand::showBillAmounts(TotalsPanel &panel) const
{
    if (DocMode == QLatin1String("normal"))
        panel.showAmountsOf(m_header);
    else
        panel.showAmountsOf(m_totals);
}

void BillInHand::takeBillDates(DocumentStore::BillHeader &saved) const
{
    saved.invDate = m_header.invDate;
    saved.dueDate = m_header.dueDate;
    // Uses the due date just copied; saved.custNo must already be filled.
    saved.pBill = BillingKey(saved.dueDate, saved.custNo);
}

QString BillInHand::TempDocumentNumber()
{
    QRandomGenerator random(QRandomGenerator::global()->generate());
    return DocumentNumbers::tempNumber(random);
}

PrintRequest BillInHand::printRequest(int kind, int subKind, PrintAction action) const
{
    return PrintRequest::handOver(m_currentDocNo, kind, subKind, m_hasDoc ? m_header.accessoryNo : QString(), action);
}
