#pragma once
// The label window opened through its menu command, over a product list of
// the test's own.
#include "common/choice_group.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/barcode/barcode_widget.h"
#include "platform/record_table_model.h"
#include "pos/tprint_barcode.h"
#include "pos/tprint_barcode_positions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

class LabelWindowTest : public MenuWindowTest {
protected:
    void addProduct(const QString &code, const QString &name) const
    {
        exec(QStringLiteral("INSERT INTO product (PRO_NO, PRO_NAME) VALUES (:no, :name)"),
             {{QStringLiteral(":no"), code}, {QStringLiteral(":name"), name}});
    }
    Tprint_barcode *openFromMenu()
    {
        trigger("mmprint_barcode");
        return WindowHost::find<Tprint_barcode>();
    }
    // Clicks item i of a choice, as the user does.
    static void choose(ChoiceGroup *group, int i) { group->item(i)->click(); }
    // Types text into the search box and presses Enter.
    static void search(Tprint_barcode *w, const QString &text)
    {
        w->Edit5->setText(text);
        QTest::keyClick(w->Edit5, Qt::Key_Return);
    }
    // Chooses the product with this code through the search by code.
    static void chooseProduct(Tprint_barcode *w, const QString &code)
    {
        if (w->RadioGroup6->index() != 0)
            choose(w->RadioGroup6, 0);
        search(w, code);
    }
    static void clickRow(Tprint_barcode *w, int row)
    {
        const QRect cell = w->DBGrid1->visualRect(w->productList()->index(row, 0));
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QString gridCode(Tprint_barcode *w, int row) { return w->productList()->index(row, 0).data().toString(); }

    RecordingPrintSink sink;
};
