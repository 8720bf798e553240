/*
 * Supplies the contents of a new database as table names with column maps, without touching the
 * database itself. shippedRows puts together four rows: the settings from shippedSettingsRow, the
 * counters, the price thresholds and the administrator. Each map key ends up as a column name in
 * the INSERT that insertShippedRows builds, so a key must name a real column of its table.
 */
#include "common/shipped_rows.h"

#include "common/document_numbers.h"

// The map is built anew on each call, so a caller may change its copy freely. A column left out
// here is not named in the INSERT and takes the table's default.
QVariantMap shippedSettingsRow()
{
    // Most choice columns hold their value as text, so the shared zero is the string "0" and not a
    // number; PRN_TOP, PRN_LEFT, PRINT_COPY and TIME_WAIT are given as numbers.
    const QString zero = QStringLiteral("0");
    // Choice values count from "0" in the lists of settings_values.cpp. LINE1 "1" is thus its
    // second caption, plain paper, and HIDE_DATE "1" is also the second one, which shows the date
    // in spite of the column's name.
    return {
        {QStringLiteral("OF_NAME"), QStringLiteral("หอพักตัวอย่าง")},
        {QStringLiteral("OF_ADD1"), QString()}, {QStringLiteral("OF_ADD2"), QString()},
        {QStringLiteral("OF_ADD3"), QString()}, {QStringLiteral("OF_ADD4"), QString()},
        {QStringLiteral("OF_ZIP"), QString()}, {QStringLiteral("OF_ADD5"), QString()},
        {QStringLiteral("OF_TAXID"), QString()}, {QStringLiteral("OF_TEL"), QString()},
        {QStringLiteral("OF_FAX"), QString()}, {QStringLiteral("OF_EMAIL"), QString()},
        {QStringLiteral("OF_PHEAD"), zero}, {QStringLiteral("OF_STATE"), zero},
        {QStringLiteral("PREFIX1"), QStringLiteral("SRVN")}, {QStringLiteral("PREFIX2"), QStringLiteral("SRVV")},
        {QStringLiteral("PREFIX3"), QStringLiteral("ORDN")}, {QStringLiteral("PREFIX4"), QStringLiteral("ORDV")},
        {QStringLiteral("PREFIX5"), QStringLiteral("TORD")}, {QStringLiteral("PREFIX6"), QStringLiteral("TORD")},
        {QStringLiteral("PREFIX7"), QStringLiteral("TQUO")}, {QStringLiteral("PREFIX8"), QStringLiteral("TQUO")},
        {QStringLiteral("PREFIX9"), QStringLiteral("XXXX")},
        {QStringLiteral("LINE1"), QStringLiteral("1")}, {QStringLiteral("LINE2"), zero},
        {QStringLiteral("LINE3"), zero}, {QStringLiteral("LINE4"), zero},
        {QStringLiteral("LINE5"), zero}, {QStringLiteral("LINE6"), zero},
        {QStringLiteral("VIEW1"), zero}, {QStringLiteral("VIEW2"), zero},
        {QStringLiteral("VIEW3"), zero}, {QStringLiteral("VIEW4"), zero},
        {QStringLiteral("HEAD1"), QString()}, {QStringLiteral("HEAD2"), QString()},
        {QStringLiteral("HEAD3"), QString()}, {QStringLiteral("HEAD4"), QString()},
        {QStringLiteral("FOOT1"), QString()}, {QStringLiteral("FOOT2"), QString()},
        {QStringLiteral("FOOT3"), QString()}, {QStringLiteral("FOOT4"), QString()},
        {QStringLiteral("PRN_TOP"), 0.0}, {QStringLiteral("PRN_LEFT"), 0.0},
        {QStringLiteral("PRN_PREVIEW"), zero}, {QStringLiteral("PRN_LOGO"), zero},
        {QStringLiteral("COM_PORT"), zero},
        {QStringLiteral("SKIN_BUSINESS"), zero}, {QStringLiteral("SKIN_SERVICE"), zero},
        {QStringLiteral("SKIN_RENT"), zero},
        {QStringLiteral("HAVE_VAT"), zero}, {QStringLiteral("TYPE_VAT"), zero},
        {QStringLiteral("OF_NO"), QStringLiteral("001")}, {QStringLiteral("APP_PATH"), QString()},
        {QStringLiteral("PACK"), zero}, {QStringLiteral("POS_CHK_STK"), zero},
        {QStringLiteral("POS_PRINT"), zero}, {QStringLiteral("PRINT_COPY"), 1},
        {QStringLiteral("HIDE_DATE"), QStringLiteral("1")},
        {QStringLiteral("ACCESSORY_NAME"), QStringLiteral("ห้อง")},
        {QStringLiteral("TIMMER"), zero}, {QStringLiteral("FG_CONTROL"), zero},
        {QStringLiteral("RELAY_PORT"), zero},
        {QStringLiteral("TIME_BEG"), QString()}, {QStringLiteral("TIME_END"), QString()},
        {QStringLiteral("USE_SOUND"), zero}, {QStringLiteral("TIME_WAIT"), 0},
        {QStringLiteral("TYPE_CARD"), zero},
    };
}

// The hash is stored exactly as passed in, so the caller must hash the password first. With the
// thresholds set below, PriceLevel gives a quantity of 99 the first price and 100 the second.
QList<ShippedRow> shippedRows(const QString &adminPasswordHash)
{
    QList<ShippedRow> rows;
    rows.append({QStringLiteral("veldasys"), shippedSettingsRow()});

    QVariantMap counters;
    // These two counters start at the text "0", unlike the sixteen that follow.
    for (const char *column : {"QUE_SRV_N", "QUE_SRV_V"})
        counters.insert(QLatin1String(column), QStringLiteral("0"));
    // The start value comes from DocumentNumbers, so this row keeps to whatever that constant is
    // defined as.
    for (const char *column : {"QUE_ORD_N", "QUE_ORD_V", "QUE_QUO_N", "QUE_QUO_V", "QUE_INV_N", "QUE_INV_V",
                               "QUE_QUO2_N", "QUE_QUO2_V", "QUE_REN_N", "QUE_REN_V", "QUE_RET_N", "QUE_RET_V",
                               "RENT_ORD_N", "RENT_ORD_V", "SERV_ORD_N", "SERV_ORD_V"})
        counters.insert(QLatin1String(column), DocumentNumbers::kNoNumber);
    // All eighteen counters are columns of a single row.
    rows.append({QStringLiteral("que"), counters});

    // Price levels: one piece at level 1, a lump of 100 at level 2 (laundry
    // work); levels 3 to 5 unused (threshold 0).
    rows.append({QStringLiteral("scale"),
                 {{QStringLiteral("AUTO"), 1}, {QStringLiteral("SCALE1"), 1.0}, {QStringLiteral("SCALE2"), 100.0},
                  {QStringLiteral("SCALE3"), 0.0}, {QStringLiteral("SCALE4"), 0.0}, {QStringLiteral("SCALE5"), 0.0},
                  {QStringLiteral("SCALE6"), 0.0}, {QStringLiteral("SCALE7"), 0.0}, {QStringLiteral("SCALE8"), 0.0},
                  {QStringLiteral("ATTRIB"), QString()}}});

    // AC1 is the one AC column set to 1; the loop below sets the others to 0.
    QVariantMap admin{
        {QStringLiteral("USRNAME"), QStringLiteral("admin")},
        {QStringLiteral("PASSWD"), adminPasswordHash},
        {QStringLiteral("NAME"), QStringLiteral("Administrator")},
        {QStringLiteral("POSITION"), QString()},
        {QStringLiteral("AC1"), 1},
        {QStringLiteral("PER_NO"), QString()},
    };
    // Fills AC2 to AC30. Starting at 1 would overwrite the 1 in AC1, since insert replaces the
    // value of an existing key.
    for (int i = 2; i <= 30; ++i)
        admin.insert(QStringLiteral("AC%1").arg(i), 0);
    rows.append({QStringLiteral("market"), admin});
    return rows;
}
