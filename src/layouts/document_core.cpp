/*
 * Reads one document from the database by its number and turns it into the figures and strings a
 * page prints. DocumentTables supplies the table names and line order that DocumentData::load puts
 * into its queries. The loaded data then goes to DocumentFigures::of for the totals and to the
 * label and address functions for text. Those functions keep no state between calls, though the
 * date label may read today's date from the clock.
 */
#include "layouts/document_core.h"

#include "common/document_totals.h"
#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/report/number_mask.h"

#include <QSqlQuery>
#include <vector>

DocumentTables DocumentTables::sales()
{
    return {QStringLiteral("invoice"), QStringLiteral("invoice1"), QStringLiteral("customer"),
            QStringLiteral("pro_type, auto")};
}

// The first three sort columns are the ones the summing layout builds its merge key from, so
// change both together.
DocumentTables DocumentTables::salesByProduct()
{
    return {QStringLiteral("invoice"), QStringLiteral("invoice1"), QStringLiteral("customer"),
            QStringLiteral("pro_no, unit_price, discount, auto")};
}

DocumentData DocumentData::load(const Db &db, const DocumentTables &tables, const QString &docNo)
{
    return load(db, tables, docNo, SystemSettings::read(db));
}

DocumentData DocumentData::load(const Db &db, const DocumentTables &tables, const QString &docNo,
                                const SystemSettings &settings)
{
    DocumentData d;
    const QVariantMap byNumber{{QStringLiteral(":no"), docNo}};
    // SQL cannot bind table or column names, so these are pasted in with arg, while the document
    // number is bound as a value.
    QSqlQuery header = db.exec(QStringLiteral("SELECT * FROM %1 WHERE inv_no = :no").arg(tables.header), byNumber);
    if (header.next())
        d.header = report::Row(header.record());
    // The partner's key comes from the header, so neither further query runs without one.
    if (!d.header.isEmpty()) {
        QSqlQuery lines = db.exec(
            QStringLiteral("SELECT * FROM %1 WHERE inv_no = :no ORDER BY %2").arg(tables.lines, tables.lineOrder),
            byNumber);
        d.lines = report::rowsOf(lines);
        QSqlQuery partner = db.exec(QStringLiteral("SELECT * FROM %1 WHERE cust_no = :code").arg(tables.partner),
                                    {{QStringLiteral(":code"), d.header.text(QStringLiteral("CUST_NO"))}});
        if (partner.next())
            d.partner = report::Row(partner.record());
    }
    // Set even when no header was found, because margins and office lines still need the settings.
    d.settings = settings;
    return d;
}

DocumentFigures DocumentFigures::of(const DocumentData &data, int kind, int highestKind)
{
    DocumentFigures f;
    // A kind out of range returns the zeros of a new DocumentFigures: kind 3 with highestKind 2
    // prints 0.00 throughout.
    if (kind < 1 || kind > highestKind)
        return f;
    std::vector<TotalsLine> lines;
    lines.reserve(data.lines.size());
    for (const report::Row &row : data.lines)
        lines.push_back({row.number(QStringLiteral("PRO_QTY")), row.number(QStringLiteral("UNIT_PRICE")),
                         row.number(QStringLiteral("DISCOUNT")), row.number(QStringLiteral("TAX_RATE"))});
    const DocumentTotals t = DocumentTotals::compute(lines, kind, data.setting(QStringLiteral("TYPE_VAT")),
                                                     data.header.number(QStringLiteral("DISCOUNT")), 0);
    f.sum = t.total;
    f.discount = t.discount;
    f.vat = t.tax;
    // With a total of 1000 and a discount of 100, a flat-rate kind gives 900 and a VAT kind stays
    // at 1000.
    f.afterDiscount = KindCarriesVat(kind) ? t.total : t.total - t.discount;
    f.grandTotal = t.sumTotal;
    return f;
}

QString FigureText(double value) { return report::formatNumber(value, QStringLiteral("##,###,##0.00")); }

QString AmountInWords(double grandTotal)
{
    // The mask has no thousands separators, so ThaiBahtText gets plain digits such as 1234.50.
    return QLatin1Char('<') + ThaiBahtText(report::formatNumber(grandTotal, QStringLiteral("#######0.00")))
           + QLatin1Char('>');
}

QString DocumentNumberLabel(const QString &docNo)
{
    // Characters past the eleventh are dropped. Short numbers do not fail, they only leave parts
    // empty: "ABCD2" gives "ABCD-2-".
    return docNo.left(4) + QLatin1Char('-') + docNo.mid(4, 1) + QLatin1Char('-') + docNo.mid(5, 6);
}

QString RoomLabel(const QString &accessoryName, const QString &roomNo)
{
    return accessoryName + QStringLiteral("  ") + roomNo;
}

QString DocumentDateLabel(int subKind, const report::Row &header)
{
    if (subKind >= 0 && subKind <= 2)
        return ThaiDateText(Clock::today());
    return header.text(QStringLiteral("INV_DATE"));
}

namespace {
// prefix and the trimmed value, when the value is not empty
QString part(const QString &prefix, const QString &value)
{
    // A value of blanks counts as empty, so its prefix disappears with it.
    const QString v = value.trimmed();
    return v.isEmpty() ? QString() : prefix + v;
}
} // namespace

QString OfficeAddressLine(const DocumentData &data)
{
    QString line;
    // Each column adds its blank even when empty, so the line always ends in one.
    for (const char *column : {"OF_ADD1", "OF_ADD2", "OF_ADD4", "OF_ZIP"})
        line += data.setting(QLatin1String(column)).trimmed() + QLatin1Char(' ');
    return line;
}

QString OfficeContactLine(const DocumentData &data, const QString &telPrefix)
{
    // telPrefix belongs to the telephone alone; without OF_TEL the line begins with " Fax. ".
    return part(telPrefix, data.setting(QStringLiteral("OF_TEL")))
           + part(QStringLiteral(" Fax. "), data.setting(QStringLiteral("OF_FAX")))
           + part(QStringLiteral(" Email : "), data.setting(QStringLiteral("OF_EMAIL")));
}

QString TaxIdLine(const DocumentData &data)
{
    const QString id = data.setting(QStringLiteral("OF_TAXID"));
    return id.isEmpty() ? QString() : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + id;
}

QString PartnerAddressLine1(const report::Row &partner)
{
    return partner.text(QStringLiteral("CUST_ADD1")).trimmed()
           + part(QStringLiteral(" "), partner.text(QStringLiteral("CUST_ADD2")));
}

QString PartnerAddressLine2(const report::Row &partner)
{
    return part(QStringLiteral(" "), partner.text(QStringLiteral("CUST_ADD4")))
           + part(QStringLiteral(" "), partner.text(QStringLiteral("CUST_ZIP")))
           + part(QStringLiteral(" Tel. "), partner.text(QStringLiteral("CUST_TEL")))
           + part(QStringLiteral(" Fax. "), partner.text(QStringLiteral("CUST_FAX")));
}

// The last trim matters when CUST_ADD1 is empty: " Bangkok 10110" becomes "Bangkok 10110".
QString PartnerAddressOneLine(const report::Row &partner, bool withTel)
{
    QString line = partner.text(QStringLiteral("CUST_ADD1")).trimmed();
    for (const char *column : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        line += part(QStringLiteral(" "), partner.text(QLatin1String(column)));
    if (withTel)
        line += part(QStringLiteral(" Tel. "), partner.text(QStringLiteral("CUST_TEL")));
    return line.trimmed();
}
