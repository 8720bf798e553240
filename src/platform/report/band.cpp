/*
 * Builds the items of a band and finds them again by name. The public adders share add, which
 * stores the item with the layout's default font, and then fill in what their kind needs. Nothing
 * is drawn or looked up here: fields, expressions and image files are resolved when the Generator
 * places the band.
 */
#include "platform/report/band.h"

#include "platform/report/layout.h"

#include <stdexcept>

namespace report {

QString bandKindName(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return QStringLiteral("title");
    case BandKind::PageHeader: return QStringLiteral("pageHeader");
    case BandKind::ColumnHeader: return QStringLiteral("columnHeader");
    case BandKind::GroupHeader: return QStringLiteral("groupHeader");
    case BandKind::Detail: return QStringLiteral("detail");
    case BandKind::GroupFooter: return QStringLiteral("groupFooter");
    case BandKind::Summary: return QStringLiteral("summary");
    case BandKind::PageFooter: return QStringLiteral("pageFooter");
    }
    // Reached only by a value outside the enum.
    return {};
}

// Keeps a reference to the layout, so the layout must outlive the band.
Band::Band(Layout &layout, BandKind kind, QString name, double h)
    : height(h), m_layout(layout), m_kind(kind), m_name(std::move(name))
{
}

Item &Band::add(ItemKind kind, const QString &name, const QRectF &rect)
{
    auto item = std::make_unique<Item>();
    item->kind = kind;
    item->name = name;
    item->rect = rect;
    // Copied now, so a later change of the layout's default font does not reach items already
    // added.
    item->font = m_layout.defaultFont();
    // Each item has its own allocation, so references handed out earlier survive the vector's
    // growth.
    m_items.push_back(std::move(item));
    return *m_items.back();
}

Item &Band::text(const QString &name, const QRectF &rect, const QString &text)
{
    Item &it = add(ItemKind::Text, name, rect);
    it.text = text;
    return it;
}

Item &Band::field(const QString &name, const QRectF &rect, const QString &field,
                  const QString &mask)
{
    Item &it = add(ItemKind::DataField, name, rect);
    it.field = field;
    it.mask = mask;
    return it;
}

Item &Band::computed(const QString &name, const QRectF &rect,
                     std::function<QString(const Context &)> expression)
{
    Item &it = add(ItemKind::Computed, name, rect);
    it.expression = std::move(expression);
    return it;
}

Item &Band::line(const QString &name, const QRectF &rect, LineDirection direction)
{
    Item &it = add(ItemKind::Line, name, rect);
    it.direction = direction;
    return it;
}

Item &Band::dottedLine(const QString &name, const QRectF &rect, LineDirection direction)
{
    Item &it = add(ItemKind::DottedLine, name, rect);
    it.direction = direction;
    return it;
}

Item &Band::box(const QString &name, const QRectF &rect, const QColor &lineColor)
{
    Item &it = add(ItemKind::Box, name, rect);
    // This is the outline; the inside stays unfilled until filled is called on the item.
    it.color = lineColor;
    return it;
}

Item &Band::image(const QString &name, const QRectF &rect, const QString &path)
{
    Item &it = add(ItemKind::Image, name, rect);
    it.imagePath = path;
    return it;
}

Item &Band::barcode(const QString &name, const QRectF &rect, barcode::Symbology symbology,
                    const QString &value)
{
    Item &it = add(ItemKind::Barcode, name, rect);
    it.barcode.symbology = symbology;
    it.text = value;
    // Has the background filled behind the bars, white unless changed.
    it.opaque = true;
    return it;
}

Item *Band::item(const QString &name) const
{
    // With duplicate names the item added first is found.
    for (const auto &it : m_items)
        if (it->name == name)
            return it.get();
    return nullptr;
}

Item &Band::operator[](const QString &name) const
{
    Item *it = item(name);
    // When a hook throws this during rendering, Layout::submit catches it and shows the text as an
    // error.
    if (!it)
        throw std::out_of_range("no item " + name.toStdString() + " in band "
                                + m_name.toStdString());
    return *it;
}

}  // namespace report
