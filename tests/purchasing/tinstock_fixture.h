#pragma once
#include "purchasing/purchase_fixture.h"
#include "purchasing/tinstock.h"

#include <QSqlRecord>

// The purchase window opened through its menu commands.
class TinstockTest : public PurchaseTest {
protected:
    void TearDown() override
    {
        Db::setBusyTimeout(5000);
        PurchaseTest::TearDown();
    }
    Tinstock *openPurchases(const char *command = "mminstock")
    {
        trigger(command);
        Tinstock *w = WindowHost::find<Tinstock>();
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void enterPartner(Tinstock *w, const QString &code)
    {
        w->custCodeBox->setText(code);
        w->Edit2KeyPress();
    }
    // A new document for partner, with the first employee, saved.
    static void newDocument(Tinstock *w, const QString &partner = QStringLiteral("S0001"))
    {
        w->SpeedButton1Click();
        enterPartner(w, partner);
        w->salesBox->setEditText(QStringLiteral("สมศรี"));
        w->Button88Click();
    }
    // A line for code, quantity and price typed, then "ตกลง".
    static void addLine(Tinstock *w, const QString &code, const QString &qty, const QString &price, const QString &discount = "0")
    {
        w->BitBtn1Click();
        w->MaskEdit1->setText(code);
        w->MaskEdit1KeyPress();
        w->Edit5->setText(qty);
        w->Edit10->setText(price);
        w->Edit6->setText(discount);
        w->Button2Click();
    }
    // The line of the grid's row in the panel for a change.
    static void editLine(Tinstock *w, int row)
    {
        w->DBGrid2->setCurrentIndex(w->Table4->index(row, 0));
        w->BitBtn3Click();
    }
    // The messages shown, without the questions and input boxes.
    QStringList infos() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown &s : prompts.shown) {
            if (s.kind == ScriptedPrompts::Kind::Info)
                texts << s.text;
        }
        return texts;
    }
    QString counter(const char *column = "que_ord_n") { return value(QStringLiteral("SELECT %1 FROM que").arg(QLatin1String(column))).toString(); }
};
