#pragma once
// Small pieces the document window's files share.
#include <QButtonGroup>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QWidget>

namespace MobileParts {

inline const QString kNormal = QStringLiteral("normal");
inline const QString kAdd = QStringLiteral("add");
inline const QString kEdit = QStringLiteral("edit");

inline void setChoice(QButtonGroup *group, int index)
{
    if (QAbstractButton *b = group->button(index))
        b->setChecked(true);
}

inline QString amountText(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }

// A stored number shown for editing reads back as the same value.
inline QString editText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

inline void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// The contract and stay dates are ISO date texts.
inline QDate isoDate(const QString &text) { return QDate::fromString(text.left(10), Qt::ISODate); }

} // namespace MobileParts
