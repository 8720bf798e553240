#include "documents/document_tool_bar.h"

#include "documents/tmobile_parts.h"

void DocumentToolBar::setPrintStates(int kind)
{
    const MobileParts::PrintStates p = MobileParts::printStatesFor(m_buttonState, kind);
    SpeedButton9->setEnabled(p.invoice);
    SpeedButton10->setEnabled(p.receipt);
    SpeedButton7->setEnabled(p.set);
}

void DocumentToolBar::showPrintCaptions(const char *invoice, const char *receipt, const char *set)
{
    SpeedButton9->setText(QString::fromUtf8(invoice));
    SpeedButton10->setText(QString::fromUtf8(receipt));
    SpeedButton7->setText(QString::fromUtf8(set));
}
