#pragma once
#include "common/document_totals.h"
#include "documents/document_store.h"
#include "documents/totals_panel.h"
#include "layouts/print_request.h"

#include <QComboBox>
#include <QSqlQueryModel>
#include <QString>

// The bill a document window holds: the list of bills it browses and the
// row shown, the header as read or being entered, whether a stored bill is
// shown, its number and its totals as last worked out.
class BillInHand {
public:
    // "normal", "add" or "edit".
    QString DocMode = QStringLiteral("normal");

    const DocumentStore::BillHeader &header() const { return m_header; }
    bool hasDocument() const { return m_hasDoc; }
    QString currentDocumentNumber() const { return m_currentDocNo; }
    const DocumentTotals &totals() const { return m_totals; }
    int billCount() const { return m_billList->rowCount(); }
    int billRow() const { return m_billRow; }
    // A print of the bill shown, handed over to the layouts.
    PrintRequest printRequest(int kind, int subKind, PrintAction action) const;

protected:
    // The row of the list shown, within the list (-1 for an empty one).
    void takeBillRow(int row);
    // The number of the row shown, empty for an empty list.
    QString shownRowNumber() const;
    // The row of a number in the list, letter case aside; -1 when none.
    int rowOfNumber(const QString &docNo) const;
    // A stored bill's room or device in placeBox, and as the room printed.
    void showPlaceOfBill(QComboBox *placeBox) const;
    // The amounts in panel: those stored while bills are browsed, else those
    // worked out for the entry.
    void showBillAmounts(TotalsPanel &panel) const;
    // The saved header's date, due date and billing key, from the bill in hand.
    void takeBillDates(DocumentStore::BillHeader &saved) const;
    // A new bill's number until its first save: "TEMP" and a random number.
    static QString TempDocumentNumber();

    DocumentStore::BillHeader m_header;
    bool m_hasDoc = false;
    QString m_currentDocNo;
    DocumentTotals m_totals;
    QSqlQueryModel *m_billList = nullptr;
    int m_billRow = -1;
};
