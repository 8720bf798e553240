#include "platform/scrolled_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// Whether w lies whole inside the visible part of its scroll area.
bool inView(QWidget *w)
{
    auto *scroll = w->window()->findChild<QScrollArea *>();
    const QRect seen(QPoint(0, 0), scroll->viewport()->size());
    return seen.contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
}

} // namespace

TEST(ScrolledPage, KeepsItsBoxesWholeAndBringsTheFocusedOneIntoView)
{
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    QVBoxLayout *rows = makeScrolledPage(&page);
    QList<QLineEdit *> boxes;
    for (int i = 0; i < 40; ++i) {
        boxes << new QLineEdit(QString::number(i));
        rows->addWidget(boxes.last());
    }
    EXPECT_GE(page.sizeHint().height(), 40 * boxes.first()->sizeHint().height()) << "asks for its whole height";

    page.resize(300, 200);
    page.show();
    QApplication::setActiveWindow(&page);
    QApplication::processEvents();
    for (QLineEdit *b : boxes)
        EXPECT_GE(b->height(), b->sizeHint().height()) << "not squeezed below its text";

    // Moved to by a program step, as an Enter chain does.
    boxes.last()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(inView(boxes.last()));

    // Shown late, then brought into view without a focus.
    auto *late = new QLineEdit;
    late->hide();
    rows->insertWidget(20, late);
    boxes.first()->setFocus();
    QApplication::processEvents();
    late->show();
    scrollIntoView(late);
    EXPECT_TRUE(inView(late));
}
