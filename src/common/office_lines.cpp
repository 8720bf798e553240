/*
 * Builds the office's name, address and contact lines from the settings row, testing each optional
 * part after trimming so that a column of blanks adds neither separator nor caption.
 */
#include "common/office_lines.h"

#include "common/system_settings.h"

OfficeLines OfficeLines::of(const SystemSettings &settings)
{
    auto part = [&settings](const char *column) { return settings.text(QLatin1String(column)).trimmed(); };
    OfficeLines lines;
    lines.name = part("OF_NAME") + QLatin1Char(' ');
    lines.address = part("OF_ADD1");
    for (const char *column : {"OF_ADD2", "OF_ADD4", "OF_ZIP"}) {
        if (!part(column).isEmpty())
            lines.address += QLatin1Char(' ') + part(column);
    }
    const struct { const char *caption, *column; } contacts[] = {
        {" Tel. ", "OF_TEL"}, {" Fax. ", "OF_FAX"}, {" Email : ", "OF_EMAIL"}};
    for (const auto &c : contacts) {
        // The blank that begins each caption separates the contacts, so a non-empty contact line
        // starts with one.
        if (!part(c.column).isEmpty())
            lines.contact += QLatin1String(c.caption) + part(c.column);
    }
    return lines;
}
