#pragma once
#include "platform/report/layout.h"

#include <QDateTime>

// The gate slip: the office's name and address, the member code in figures
// and as a Code 128 barcode, the room, the time of entry and a line for the
// host's signature or stamp, in a narrow column at the left of a Letter
// page. Margins and the logo follow the slip values of App; the office lines
// are the start-up copies.
class tPrint_Slip3 : public report::Layout {
    Q_OBJECT
public:
    tPrint_Slip3(const QString &memberNo, const QString &roomNo, const QDateTime &passTime, QObject *parent = nullptr);

    // The office address line as the slip prints it.
    static QString addressText();

protected:
    void beforeGeneration() override;

private:
    QString m_memberNo, m_roomNo;
    QDateTime m_time;
};
