// Keys every child window shares, whoever builds its buttons.
#include "common/child_window.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A window whose box hands the focus to a button on Enter, the way an Enter
// chain ends, with the button inside a panel of its own.
class TKeys : public ChildWindow {
public:
    TKeys()
    {
        auto *panel = new QWidget(this);
        auto *row = new QHBoxLayout(panel);
        box = new QLineEdit(panel);
        button = new QPushButton(QStringLiteral("บันทึก"), panel);
        button->setAutoDefault(false);
        row->addWidget(box);
        row->addWidget(button);
        (new QHBoxLayout(this))->addWidget(panel);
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
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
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
    QTest::keyClick(s.w->button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s.w->pressed, 2);
    QTest::keyClick(s.w->button, Qt::Key_Space);
    EXPECT_EQ(s.w->pressed, 3);
}

TEST(ChildWindowKeys, ADialogOverTheWindowKeepsItsOwnButtons)
{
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
