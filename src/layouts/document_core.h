#pragma once
#include "common/system_settings.h"
#include "platform/report/row.h"

#include <QString>

class Db;

// Where a document layout reads its document: a header table and its line
// table (rows by inv_no), the partner table (the row of the header's
// cust_no), and the order of the lines. The names are ours, never typed.
struct DocumentTables {
    QString header;
    QString lines;
    QString partner;
    QString lineOrder;

    // Stay, service and sales bills, lines by line kind and then as saved.
    static DocumentTables sales();
    // The same bills with their lines ordered so that the rows a summing
    // layout merges (same code, unit price and discount) meet.
    static DocumentTables salesByProduct();
};

// One document as a layout prints it: header, lines, partner and the
// settings row. A number without a header gives empty header fields, no
// lines and no partner.
struct DocumentData {
    report::Row header;
    report::Rows lines;
    report::Row partner;
    SystemSettings settings;

    static DocumentData load(const Db &db, const DocumentTables &tables, const QString &docNo);   // throws DbError
    // The same with the settings row read already (once for a run of many).
    static DocumentData load(const Db &db, const DocumentTables &tables, const QString &docNo,
                             const SystemSettings &settings);

    QString setting(const QString &column) const { return settings.text(column); }
};

// The figures of the totals block. The VAT kinds (2 and 4) count the tax of
// each line by TYPE_VAT and neither subtract nor print the header's
// discount; the flat-rate kinds (1 and 3) take it off the sum. Kinds above
// highestKind, and 0, count nothing. Nothing is rounded.
struct DocumentFigures {
    double sum = 0;
    double discount = 0;
    double afterDiscount = 0;
    double vat = 0;
    double grandTotal = 0;

    static DocumentFigures of(const DocumentData &data, int kind, int highestKind = 4);
};

// Every figure of the document layouts is printed in this form.
QString FigureText(double value);
// The amount in words: the grand total as "#######0.00" in Thai words,
// between "<" and ">".
QString AmountInWords(double grandTotal);

// ABCD2000015 prints as ABCD-2-000015.
QString DocumentNumberLabel(const QString &docNo);
// AccessoryName, two blanks and the room.
QString RoomLabel(const QString &accessoryName, const QString &roomNo);
// The date printed: the day of printing for sub-kinds 0 to 2, the header's
// INV_DATE otherwise.
QString DocumentDateLabel(int subKind, const report::Row &header);

// The office lines of the settings row.
QString OfficeAddressLine(const DocumentData &data);
// " Tel. ", " Fax. " and " Email : " parts for the values that are not
// empty; firstPrefix replaces the first part's " Tel. " (the half pages
// begin with "Tel. ").
QString OfficeContactLine(const DocumentData &data, const QString &telPrefix = QStringLiteral(" Tel. "));
QString TaxIdLine(const DocumentData &data);

// The partner's address on two lines (full page) ...
QString PartnerAddressLine1(const report::Row &partner);
QString PartnerAddressLine2(const report::Row &partner);
// ... or on one: CUST_ADD1 trimmed, then CUST_ADD2, CUST_ADD4 and CUST_ZIP
// after one blank each when not empty; withTel adds " Tel. " and CUST_TEL.
QString PartnerAddressOneLine(const report::Row &partner, bool withTel);
