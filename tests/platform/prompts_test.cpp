#include "platform/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The live boxes, shown as they are and answered by a user's keys.
class DrivenPrompts : public LivePrompts {
public:
    std::function<void(QDialog &)> user;
    QStringList buttonTexts;       // of the last box, in the order shown
    QString focusedButton;         // when the box came up

protected:
    void run(QDialog &box) override
    {
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        buttonTexts.clear();
        for (QPushButton *b : box.findChildren<QPushButton *>())
            buttonTexts << b->text();
        buttonTexts.sort();
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        focusedButton = focused ? focused->text() : QString();
        user(box);
    }
};

QPushButton *buttonOf(QDialog &box, const QString &text)
{
    for (QPushButton *b : box.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The user moves to the button and presses Enter on it.
std::function<void(QDialog &)> enterOn(const QString &text)
{
    return [text](QDialog &box) {
        QPushButton *b = buttonOf(box, text);
        ASSERT_NE(b, nullptr);
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
    };
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}
}

TEST(Prompts, TheBoxesSpeakThaiAndEnterPressesTheFocusedButton)
{
    DrivenPrompts p;
    const QString yes = QStringLiteral("ใช่"), no = QStringLiteral("ไม่ใช่");
    const QString ok = QStringLiteral("ตกลง"), cancel = QStringLiteral("ยกเลิก");

    bool pressed = false;
    p.user = [&](QDialog &box) {
        enterOn(ok)(box);
        pressed = box.isHidden();
    };
    for (auto show : {&Prompts::info, &Prompts::warning, &Prompts::error}) {
        pressed = false;
        (p.*show)(QStringLiteral("บันทึกเรียบร้อย"), {});
        EXPECT_EQ(p.buttonTexts, QStringList{ok});
        EXPECT_TRUE(pressed);
    }

    p.user = enterOn(no);
    EXPECT_FALSE(p.question(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), {}));
    EXPECT_EQ(p.buttonTexts, sorted({yes, no}));
    EXPECT_EQ(p.focusedButton, yes) << "Yes stays the default";
    p.user = enterOn(yes);
    EXPECT_TRUE(p.question(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), {}));
    p.user = [](QDialog &box) { QTest::keyClick(&box, Qt::Key_Escape); };
    EXPECT_FALSE(p.question(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), {}));

    p.user = enterOn(cancel);
    EXPECT_FALSE(p.confirm(QStringLiteral("ยืนยัน"), {}));
    EXPECT_EQ(p.buttonTexts, sorted({ok, cancel}));
    EXPECT_EQ(p.focusedButton, ok);
    p.user = enterOn(ok);
    EXPECT_TRUE(p.confirm(QStringLiteral("ยืนยัน"), {}));
}

TEST(Prompts, TheInputBoxSpeaksThaiAndTakesEnter)
{
    DrivenPrompts p;
    p.user = [](QDialog &box) {
        auto *line = box.findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("A-101"));
        QTest::keyClick(line, Qt::Key_Return);
    };
    EXPECT_EQ(p.input(QStringLiteral("ค้นหา"), QStringLiteral("ชื่อ"), QStringLiteral("x")), QStringLiteral("A-101"));
    EXPECT_EQ(p.buttonTexts, sorted({QStringLiteral("ตกลง"), QStringLiteral("ยกเลิก")}));

    p.user = enterOn(QStringLiteral("ยกเลิก"));
    EXPECT_EQ(p.input(QStringLiteral("ค้นหา"), QStringLiteral("ชื่อ"), QStringLiteral("x")), std::nullopt);
}
