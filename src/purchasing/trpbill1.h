#pragma once
#include "platform/report/layout.h"

#include <QPointer>

class TR_Bill;

// The creditor billing report: the groups listed in the billing window
// that creates it, as they stand when it is drawn, with the window's
// total. Frees itself when its preview closes.
class TrPbill1 : public report::Layout {
    Q_OBJECT
public:
    explicit TrPbill1(TR_Bill *window);

protected:
    void beforeGeneration() override;

private:
    QPointer<TR_Bill> m_window;
};
