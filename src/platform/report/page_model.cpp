/*
 * Answers questions about a finished page model by walking its pages and items in painting order,
 * and derives the names a print goes by. Lookups over the whole model join the results of each
 * page's own. The item pointers handed out point into the pages' vectors, so they hold only until
 * those vectors change or go away.
 */
#include "platform/report/page_model.h"

namespace report {

QString PageModel::documentName() const
{
    QString name = title();
    // Each replaced character gives one dash, so "A/B:1" becomes "A-B-1".
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    return name;
}

QString PageModel::pdfFileName() const
{
    const QString name = documentName();
    // Only the file name falls back to "print"; documentName() stays empty for an empty title.
    return (name.isEmpty() ? QStringLiteral("print") : name) + QStringLiteral(".pdf");
}

QStringList Page::texts() const
{
    QStringList out;
    for (const auto &it : items)
        if (it.isText())
            out.append(it.text);
    return out;
}

const PageItem *Page::find(const QString &name) const
{
    for (const auto &it : items)
        if (it.name == name)
            return &it;
    return nullptr;
}

QList<const PageItem *> Page::findAll(const QString &name) const
{
    QList<const PageItem *> out;
    for (const auto &it : items)
        if (it.name == name)
            out.append(&it);
    return out;
}

QList<const PageItem *> Page::inBand(BandKind band) const
{
    QList<const PageItem *> out;
    for (const auto &it : items)
        if (it.band == band)
            out.append(&it);
    return out;
}

QStringList PageModel::texts() const
{
    QStringList out;
    for (const auto &p : pages)
        out += p.texts();
    return out;
}

// An item counts only when its full text is equal, letter case included.
bool PageModel::containsText(const QString &text) const { return texts().contains(text); }

QString PageModel::textOf(const QString &name, int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= int(pages.size()))
        return {};
    const PageItem *it = pages[pageIndex].find(name);
    return it ? it->text : QString();
}

QList<const PageItem *> PageModel::findAll(const QString &name) const
{
    QList<const PageItem *> out;
    for (const auto &p : pages)
        out += p.findAll(name);
    return out;
}

}  // namespace report
