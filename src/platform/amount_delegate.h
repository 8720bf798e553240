#pragma once
#include <QStyledItemDelegate>

// A grid column of amounts shown as "###,###,##0.00"; the model keeps the
// stored value.
class AmountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
