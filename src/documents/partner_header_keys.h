#pragma once
#include "documents/header_boxes.h"
#include "documents/tmobile_parts.h"

#include <QEvent>

// The keys a document window with a partner search page and a document
// search page shares: the header boxes' own (HeaderBoxes::headerEvent),
// then Enter in the partner code box, the partner list and the search list,
// each to the window's handler of the same name. box is the header box the
// event belongs to (HeaderBoxes::headerBoxOf). True when the event was
// taken; the window routes the rest.
template <class Window>
bool PartnerHeaderKeys(Window *w, QObject *box, QEvent *event, const HeaderBoxes::HeaderHandlers &on)
{
    if (w->headerEvent(box, event, w->DocMode == MobileParts::kNormal, on))
        return true;
    if (!MobileParts::isEnterKey(event))
        return false;
    if (box == w->custCodeBox) {
        w->Edit2KeyPress();
        return true;
    }
    if (box == w->DBGrid1) {
        w->DBGrid1KeyPress();
        return true;
    }
    return w->search->listEnter(box);
}
