#pragma once
#include <QVBoxLayout>
#include <QWidget>

// The content of page in a scroll area: it keeps its natural height, so on a
// screen too short for it the page scrolls instead of squeezing its boxes
// below the height of their text, and it asks for all of that height, so a
// window on a tall screen opens showing it whole. A box of it that takes
// the focus is scrolled into view. Returns the content's
// layout; widgets added to it become the content's children.
QVBoxLayout *makeScrolledPage(QWidget *page);

// Scrolls the scrolled page that holds w so that w is in view.
void scrollIntoView(QWidget *w);
