/*
 * Builds the first buttons of a document window's tool bar and enables or captions the rest by
 * button state and kind. The six buttons not made here must be assigned by the window first, as
 * the methods use their pointers directly.
 */
#include "documents/document_tool_bar.h"

#include "documents/tmobile_parts.h"

QHBoxLayout *DocumentToolBar::beginToolBar(QWidget *bar)
{
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = MobileParts::makeButton(QStringLiteral("เ&ลิก"), QStringLiteral("SpeedButton2"), bar);
    SpeedButton5 = MobileParts::makeButton(QStringLiteral("ค้นหา"), QStringLiteral("SpeedButton5"), bar);
    return h;
}

bool DocumentToolBar::setCommandStates(int state)
{
    // Kept for setPrintStates, which combines it with the kind, so a new state goes through here
    // first.
    m_buttonState = state;
    const bool entry = state == 1;
    SpeedButton6->setEnabled(entry);
    Button88->setEnabled(entry);
    for (QPushButton *b : {SpeedButton4, SpeedButton2, SpeedButton5})
        b->setEnabled(!entry);
    return entry;
}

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
