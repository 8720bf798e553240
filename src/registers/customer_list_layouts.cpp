/*
 * Prints customer rows in two forms, as mailing labels and as a numbered list. Both layouts build
 * their bands and take the rows in the constructor, then fill the blank items in beforeRow, just
 * before each row is printed. CustomerAddressLines::of prepares the text for both, so a change
 * there shows in labels and list alike.
 */
#include "registers/customer_list_layouts.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

namespace {

// Letter is 215.9 mm wide, so two margins of 9.9 leave the 196.1 mm that the bands below are
// measured for.
constexpr double kMargin = 9.9;

// "หน้า" and the page number at the right edge of a band 196.1 mm wide.
void addPageNumber(report::Band &band, double top)
{
    band.text(QStringLiteral("pageCaption"), {160.0, top, 12.0, 6.0}, QStringLiteral("หน้า")).right();
    band.computed(QStringLiteral("pageNumber"), {173.0, top, 22.0, 6.0},
                  [](const report::Context &c) { return QString::number(c.page); })
        .right();
}

}  // namespace

// The name and first address line are kept as stored, while the other parts are trimmed. Two
// blanks always join province and postal code, so if both are empty the line is two blanks and not
// an empty string.
CustomerAddressLines CustomerAddressLines::of(const report::Row &customer)
{
    return {customer.text(QStringLiteral("cust_name")), customer.text(QStringLiteral("cust_add1")),
            customer.text(QStringLiteral("cust_add2")).trimmed(),
            customer.text(QStringLiteral("cust_add4")).trimmed() + QStringLiteral("  ") +
                customer.text(QStringLiteral("cust_zip")).trimmed()};
}

TrCustLabels::TrCustLabels(const report::Rows &customers, QObject *parent) : Layout(parent)
{
    report::PageSetup setup = report::PageSetup::letter();
    setup.margins = {kMargin, kMargin, kMargin, kMargin};
    setup.columns = 2;
    setPage(setup);
    setJobName(QStringLiteral("ป้ายชื่อลูกค้า"));
    setDefaultFont({QStringLiteral("AngsanaUPC"), 14});

    addPageNumber(pageHeader(8.0), 0.5);

    // The height sets the label pitch. The last line ends at 28.6 + 6.3 = 34.9 mm, inside the 38.6
    // mm band.
    auto &label = detail(38.6);
    label.text(QStringLiteral("sendTo"), {1.9, 1.9, 20.0, 6.0}, QStringLiteral("กรุณาส่ง"));
    // The steps between tops are at least the 6.3 mm line height, so lines do not overlap. The
    // names must match those used in beforeRow.
    const double tops[] = {9.5, 15.9, 22.2, 28.6};
    const char *names[] = {"name", "add1", "add2", "provinceZip"};
    for (int i = 0; i < 4; ++i)
        label.text(QLatin1String(names[i]), {6.9, tops[i], 87.8, 6.3}, {});
    setRows(customers);
}

// One detail band serves all rows, so each of the four items is set every time; one left out would
// print the previous customer's text.
void TrCustLabels::beforeRow(const report::Row &row)
{
    const CustomerAddressLines lines = CustomerAddressLines::of(row);
    auto &label = *detailBand();
    label[QStringLiteral("name")].text = lines.name;
    label[QStringLiteral("add1")].text = lines.add1;
    label[QStringLiteral("add2")].text = lines.add2;
    label[QStringLiteral("provinceZip")].text = lines.provinceZip;
}

TrCustList::TrCustList(const report::Rows &customers, QObject *parent) : Layout(parent)
{
    report::PageSetup setup = report::PageSetup::letter();
    setup.margins = {kMargin, kMargin, kMargin, kMargin};
    setPage(setup);
    setJobName(QStringLiteral("รายงานข้อมูลลูกค้า"));
    setDefaultFont({QStringLiteral("AngsanaUPC"), 14});

    auto &head = pageHeader(18.0);
    head.text(QStringLiteral("title"), {0, 0, 196.1, 9.0}, QStringLiteral("รายงานข้อมูลลูกค้า")).centred().pt(18).bold();
    head.text(QStringLiteral("dateCaption"), {140.0, 9.5, 14.0, 6.0}, QStringLiteral("วันที่")).right();
    head.text(QStringLiteral("date"), {155.0, 9.5, 41.0, 6.0}, {}).right();
    head.line(QStringLiteral("rule"), {0, 16.0, 196.1, 1.0});

    auto &entry = detail(24.1);
    entry.computed(QStringLiteral("number"), {1.1, 3.4, 15.0, 6.0},
                   [](const report::Context &c) { return QString::number(c.rowNumber); });
    entry.text(QStringLiteral("name"), {18.0, 3.4, 178.0, 6.0}, {});
    entry.text(QStringLiteral("address"), {18.0, 9.8, 178.0, 6.0}, {});
    entry.text(QStringLiteral("provinceZip"), {18.0, 15.6, 178.0, 6.0}, {});

    addPageNumber(pageFooter(7.0), 0.5);
    setRows(customers);
}

// The date is read at generation, so it is right even when the layout was created on an earlier
// day.
void TrCustList::beforeGeneration()
{
    (*pageHeaderBand())[QStringLiteral("date")].text = ThaiDateText(Clock::today());
}

void TrCustList::beforeRow(const report::Row &row)
{
    const CustomerAddressLines lines = CustomerAddressLines::of(row);
    auto &entry = *detailBand();
    entry[QStringLiteral("name")].text = lines.name;
    // No separator is added, and add2 has lost its leading blanks. Only a blank kept at the end of
    // add1 parts the two: "1 A Road " and "B" give "1 A Road B".
    entry[QStringLiteral("address")].text = lines.add1 + lines.add2;
    entry[QStringLiteral("provinceZip")].text = lines.provinceZip;
}
