#include "platform/scrolled_page.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class NaturalHeight : public QWidget {
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override
    {
        return QSize(QWidget::minimumSizeHint().width(), sizeHint().height());
    }
};

// QScrollArea bounds its size hint to a few dozen lines of text; this one
// asks for what its content needs and leaves bounding to the window's frame.
class PageScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        QSize s = widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
        return s + QSize(f + verticalScrollBar()->sizeHint().width(), f);
    }
};

// The whole of w in view (a box's own ensureWidgetVisible shows only its
// text cursor); the top of what is taller than the view.
void showWhole(QScrollArea *scroll, QWidget *w)
{
    const QPoint centre = w->mapTo(scroll->widget(), QPoint(w->width() / 2, w->height() / 2));
    scroll->ensureVisible(centre.x(), centre.y(), w->width() / 2, w->height() / 2);
    if (w->height() > scroll->viewport()->height())
        scroll->ensureVisible(centre.x(), w->mapTo(scroll->widget(), QPoint(0, 0)).y(), w->width() / 2, 0);
}

} // namespace

QVBoxLayout *makeScrolledPage(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new PageScrollArea(page);
    scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new NaturalHeight;
    content->setObjectName(page->objectName() + QStringLiteral("Content"));
    auto *layout = new QVBoxLayout(content);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    // The boxes are walked by Enter as much as by Tab: whichever box takes
    // the focus is scrolled into view.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            showWhole(scroll, now);
    });
    return layout;
}

void scrollIntoView(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
            // What was just shown is laid out, and the content given its new
            // height, before the scroll is worked out.
            if (QWidget *content = scroll->widget(); content && content->layout()) {
                content->layout()->activate();
                const QSize room = scroll->viewport()->size();
                content->resize(qMax(room.width(), content->minimumSizeHint().width()),
                                qMax(room.height(), content->minimumSizeHint().height()));
            }
            showWhole(scroll, w);
            return;
        }
    }
}
