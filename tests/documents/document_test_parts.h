#pragma once
// What the document windows' tests share.
#include "common/kelufunc.h"
#include "layouts/print_request.h"
#include "platform/db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace DocumentTestParts {

inline const QString kNoDocumentSet = QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้...");
inline const QString kNoTaxInvoice = QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้...");

// The due date the credit term gives the date.
inline QString due(const char *date, const char *term)
{
    QString result;
    CreditDueDate(QString::fromUtf8(date), QString::fromUtf8(term), result);
    return result;
}

// What VIEW1 "0" and "1" ask of a print command.
inline PrintAction actionOfView1(const char *view1)
{
    return QLatin1String(view1) == QLatin1String("0") ? PrintAction::Preview : PrintAction::Print;
}

// A row as an older version stored it, its columns bound by name; columns
// replace or add to those of row.
inline void insertRow(const Db &db, const QString &table, QVariantMap row, const QVariantMap &columns = {})
{
    for (auto it = columns.begin(); it != columns.end(); ++it)
        row.insert(it.key(), it.value());
    QStringList names, params;
    QVariantMap bound;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        params << QLatin1Char(':') + it.key();
        bound.insert(QLatin1Char(':') + it.key(), it.value());
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), params.join(',')), bound);
}

} // namespace DocumentTestParts

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace DocumentTestParts {

// The window's program on a 1366 x 768 screen.
inline void showOnLaptopScreen(QWidget *window)
{
    QWidget *top = window->window();
    top->resize(1366, 768);
    top->show();
    QApplication::processEvents();
}

// On a short screen the open line panel is scrolled into view with its
// "ตกลง" button, and no box of it is squeezed below its text.
inline void expectLinePanelReachable(QWidget *panel, QWidget *ok)
{
    QScrollArea *scroll = nullptr;
    for (QWidget *p = panel->parentWidget(); p && !scroll; p = p->parentWidget())
        scroll = qobject_cast<QScrollArea *>(p);
    ASSERT_NE(scroll, nullptr);
    const QRect seen(QPoint(0, 0), scroll->viewport()->size());
    EXPECT_TRUE(seen.contains(QRect(ok->mapTo(scroll->viewport(), QPoint(0, 0)), ok->size())))
        << "ตกลง out of view";
    EXPECT_LT(seen.height(), scroll->widget()->height()) << "the page should need scrolling on this screen";
    for (QLineEdit *box : panel->findChildren<QLineEdit *>()) {
        if (box->isVisible()) {
            EXPECT_GE(box->height(), box->sizeHint().height()) << box->objectName().toStdString();
        }
    }
}

} // namespace DocumentTestParts
