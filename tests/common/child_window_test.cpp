// Keys every child window shares, whoever builds its buttons.
#include "common/child_window.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "harness/typing.h"

namespace {
// A window whose box hands the focus to a button on Enter, the way an Enter
// chain ends, with the button inside a panel of its own.
class TKeys : public ChildWindow {
public:
    // The button sits in a panel, so it is a grandchild of the window. Key handling that looked at
    // direct children only would miss it.
    TKeys()
    {
        auto *panel = new QWidget(this);
        auto *row = new QHBoxLayout(panel);
        box = new QLineEdit(panel);
        button = new QPushButton(QStringLiteral("บันทึก"), panel);
        // A QPushButton clicks itself on Enter when it is auto-default. With that off, a press by
        // Enter has to come from the window's own handling.
        button->setAutoDefault(false);
        row->addWidget(box);
        row->addWidget(button);
        (new QHBoxLayout(this))->addWidget(panel);
        // The focus moves while the Enter is still being handled. QLineEdit lets that key travel
        // on to its parents, which by then see the button focused.
        connect(box, &QLineEdit::returnPressed, button, [this] { button->setFocus(); });
        connect(button, &QPushButton::clicked, this, [this] { ++pressed; });
    }
    QLineEdit *box;
    QPushButton *button;
    int pressed = 0;
};

struct Shown {
    Shown()
    {
        // The unique_ptr owns the window, so closing it must not delete it as well.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        // QApplication::focusWidget() reports a widget only in the active window, so this comes
        // before the focus is set.
        QApplication::setActiveWindow(w.get());
        w->box->setFocus();
    }
    std::unique_ptr<TKeys> w = std::make_unique<TKeys>();
};
}

TEST(ChildWindowKeys, EnterInABoxMovesOnAndEnterOnTheButtonPressesIt)
{
    Shown s;
    QTest::keyClick(s.w->box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.w->button);
    EXPECT_EQ(s.w->pressed, 0) << "the Enter that moved the focus presses nothing";
    QTest::keyClick(s.w->button, Qt::Key_Return);
    EXPECT_EQ(s.w->pressed, 1);
    // The keypad's Enter is a different key code from Return and carries a modifier, so it gets
    // its own check.
    QTest::keyClick(s.w->button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s.w->pressed, 2);
    QTest::keyClick(s.w->button, Qt::Key_Space);
    EXPECT_EQ(s.w->pressed, 3);
}

TEST(ChildWindowKeys, ADialogOverTheWindowKeepsItsOwnButtons)
{
    // The dialog is a child of the window, yet its keys are its own. Its auto-default button
    // already clicks on Enter, so a second press by the parent's handling would make the count 2.
    Shown s;
    QDialog dialog(s.w.get());
    auto *ok = new QPushButton(QStringLiteral("ตกลง"), &dialog);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { ++pressed; });
    dialog.show();
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "pressed once, by the dialog itself";
    EXPECT_EQ(s.w->pressed, 0);
}

namespace {
// A window whose Enter chain runs through a prefilled box, an editable
// choice box and a multi-line box.
class TChain : public ChildWindow {
public:
    TChain()
    {
        auto *row = new QHBoxLayout(this);
        first = new QLineEdit(QStringLiteral("18"), this);
        price = new QLineEdit(QStringLiteral("18"), this);
        unit = new QComboBox(this);
        unit->setEditable(true);
        unit->addItem(QStringLiteral("หน่วย"));
        note = new QPlainTextEdit(QStringLiteral("บันทึก"), this);
        for (QWidget *w : std::initializer_list<QWidget *>{first, price, unit, note})
            row->addWidget(w);
        // A plain setFocus() gives no Tab or shortcut reason, and QLineEdit by itself selects its
        // text only for such reasons. The selection expected after Enter therefore has to come
        // from ChildWindow.
        connect(first, &QLineEdit::returnPressed, price, [this] { price->setFocus(); });
        connect(price, &QLineEdit::returnPressed, unit, [this] { unit->setFocus(); });
    }
    QLineEdit *first, *price;
    QComboBox *unit;
    QPlainTextEdit *note;
};

struct ShownChain {
    ShownChain()
    {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        // The mouse reason stands for a click, so the first box starts with nothing selected.
        w->first->setFocus(Qt::MouseFocusReason);
    }
    std::unique_ptr<TChain> w = std::make_unique<TChain>();
};
}

TEST(ChildWindowKeys, ABoxReachedByEnterIsTypedOver)
{
    ShownChain s;
    QTest::keyClick(s.w->first, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.w->price);
    EXPECT_EQ(s.w->price->selectedText(), QStringLiteral("18"));
    QTest::keyClicks(s.w->price, QStringLiteral("20"));
    EXPECT_EQ(s.w->price->text(), QStringLiteral("20")) << "not 1820";

    QTest::keyClick(s.w->price, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.w->unit);
    typeText(s.w->unit, QStringLiteral("ชิ้น"));
    EXPECT_EQ(s.w->unit->currentText(), QStringLiteral("ชิ้น")) << "not หน่วยชิ้น";
}

TEST(ChildWindowKeys, TabSelectsAndAClickPlacesTheCursor)
{
    ShownChain s;
    EXPECT_FALSE(s.w->first->hasSelectedText()) << "focused by a click";
    QTest::keyClick(s.w->first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), s.w->price);
    EXPECT_EQ(s.w->price->selectedText(), QStringLiteral("18"));

    // A click into a box places the cursor where it falls and selects nothing.
    QTest::mouseClick(s.w->first, Qt::LeftButton, {}, QPoint(s.w->first->width() - 4, s.w->first->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), s.w->first);
    EXPECT_FALSE(s.w->first->hasSelectedText());
    // The click fell near the right edge, past the end of the short text, so the cursor stands
    // after "18" and the 5 is appended.
    QTest::keyClicks(s.w->first, QStringLiteral("5"));
    EXPECT_EQ(s.w->first->text(), QStringLiteral("185"));
}

TEST(ChildWindowKeys, AMultiLineBoxKeepsItsCursor)
{
    ShownChain s;
    // This is the same plain setFocus() the Enter chain uses. If the text were selected here too,
    // the "!" would wipe the whole note; instead it lands at the start, where a fresh
    // QPlainTextEdit has its cursor.
    s.w->note->setFocus();
    QTest::keyClicks(s.w->note, QStringLiteral("!"));
    EXPECT_EQ(s.w->note->toPlainText(), QStringLiteral("!บันทึก")) << "typed at the cursor, nothing replaced";
}
