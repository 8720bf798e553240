#pragma once
#include "common/money.h"

#include <QFrame>
#include <QLabel>
#include <QList>

// The totals panel under a report list: a row of captioned amounts, each
// shown "###,###,##0.00" (or through the panel's own mask). Each amount is a
// caption label and a value label, named name + "Caption" and name. reset()
// sets every amount to 0.00.
class ReportTotals : public QFrame {
    Q_OBJECT
public:
    explicit ReportTotals(QWidget *parent = nullptr);

    // Adds an amount; returns its number.
    int add(const QString &name, const QString &caption);
    void set(int i, Money amount);
    // A number mask of platform/report for the amounts set from now on.
    void setMask(const QString &mask) { m_mask = mask; }
    void reset();
    // Shows or hides an amount with its caption.
    void setShown(int i, bool shown);
    bool isShown(int i) const { return !m_values.at(i)->isHidden(); }
    QLabel *caption(int i) const { return m_captions.at(i); }
    QLabel *value(int i) const { return m_values.at(i); }
    QString text(int i) const { return m_values.at(i)->text(); }

private:
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QString m_mask;
};
