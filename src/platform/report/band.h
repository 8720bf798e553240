#pragma once
#include "platform/report/item.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class Context;
class Layout;
class Group;

enum class BandKind {
    Title,          // once, at the top of the first page (under the page header)
    PageHeader,     // top of every page
    ColumnHeader,   // every page, under the page header (and the title)
    GroupHeader,    // when a group's key changes, before the group's first row
    Detail,         // once per row; once when the layout has no data set
    GroupFooter,    // after a group's last row, with its sums and its last row
    Summary,        // once, after the last row
    PageFooter,     // bottom of the printable area of every page
};

QString bandKindName(BandKind kind);

// A horizontal strip of the page holding items. Items are kept in the order
// they were added; a later item covers an earlier one.
class Band {
public:
    Band(Layout &layout, BandKind kind, QString name, double height);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    Layout &layout() const { return m_layout; }
    Group *group() const { return m_group; }

    double height = 0;       // millimetres; a hook may change it per row
    bool enabled = true;     // off: the band prints nothing; a switched-off
                             // detail band still runs its rows and sums

    // Runs before each printing of the band. It may change the band's height
    // and enabled state and any item; setting context.printBand = false skips
    // this one printing only.
    std::function<void(Band &, Context &)> beforePrint;

    // Items, at millimetre positions from the band's top-left corner. The
    // band keeps the item; the reference stays valid for the band's life.
    Item &text(const QString &name, const QRectF &rect, const QString &text);
    Item &field(const QString &name, const QRectF &rect, const QString &field,
                const QString &mask = {});
    Item &computed(const QString &name, const QRectF &rect,
                   std::function<QString(const Context &)> expression);
    // A rule through the middle of rect: horizontal along its width or
    // vertical along its height.
    Item &line(const QString &name, const QRectF &rect,
               LineDirection direction = LineDirection::Horizontal);
    Item &dottedLine(const QString &name, const QRectF &rect,
                     LineDirection direction = LineDirection::Horizontal);
    Item &box(const QString &name, const QRectF &rect, const QColor &lineColor = Qt::black);
    Item &image(const QString &name, const QRectF &rect, const QString &path = {});
    // The value is the item's text; use field() on the returned item's
    // `field` member to take it from the row instead.
    Item &barcode(const QString &name, const QRectF &rect, barcode::Symbology symbology,
                  const QString &value = {});

    Item *item(const QString &name) const;      // nullptr when absent
    Item &operator[](const QString &name) const; // throws std::out_of_range
    const std::vector<std::unique_ptr<Item>> &items() const { return m_items; }

private:
    friend class Group;
    Item &add(ItemKind kind, const QString &name, const QRectF &rect);

    Layout &m_layout;
    BandKind m_kind;
    QString m_name;
    Group *m_group = nullptr;
    std::vector<std::unique_ptr<Item>> m_items;
};

}  // namespace report
