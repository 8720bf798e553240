#include "documents/bill_in_hand.h"

#include "common/app_state.h"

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
        const QSignalBlocker quiet(placeBox);
        placeBox->setEditText(m_header.accessoryNo);
        App.PrintRoomNo = m_header.accessoryNo;
    } else {
        App.PrintRoomNo.clear();
    }
}
