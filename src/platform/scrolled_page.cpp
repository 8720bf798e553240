#include "platform/scrolled_page.h"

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
            scroll->ensureWidgetVisible(w, 0, 0);
            return;
        }
    }
}
