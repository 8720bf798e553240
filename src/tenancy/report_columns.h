#pragma once
#include "platform/report/layout.h"

#include <initializer_list>

// One column of a tenancy report: its heading in the column header, its
// field in the detail line (an amount when it has a mask, shown right).
struct ReportColumn {
    const char *field;
    const char *heading;
    double x, width;
    const char *mask = nullptr;
};

// The column header (headings and a rule under them) and the detail line of
// a report, from its columns.
void addReportColumns(report::Layout &layout, std::initializer_list<ReportColumn> columns, double ruleWidth);

// The width the tenancy reports print across.
inline constexpr double kReportWidth = 195.9;

// A letter page with 10 mm margins in CordiaUPC 14, printed as jobName.
void setUpReportPage(report::Layout &layout, const QString &jobName);
// The report's heading, centred across the page in large bold type.
void addReportTitle(report::Band &band, const QString &title);

inline const char *const kAmountMask = "###,###,##0.00";
