#include "documents/document_tool_bar.h"

#include "documents/tmobile_parts.h"

void DocumentToolBar::setPrintStates(int kind)
{
    const MobileParts::PrintStates p = MobileParts::printStatesFor(m_buttonState, kind);
    SpeedButton9->setEnabled(p.invoice);
    SpeedButton10->setEnabled(p.receipt);
    SpeedButton7->setEnabled(p.set);
}
