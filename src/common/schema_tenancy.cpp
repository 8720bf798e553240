#include "common/schema.h"

// Contract dates are ISO date texts ("2024-05-31"), which compare and sort
// as dates; their twin text columns hold the Buddhist-era form shown to the
// user. Gate moments are ISO date-time texts ("2024-05-31 08:15:00").
QStringList schemaTenancy()
{
    return {
        // Rooms (and, for the work window, devices addressed by acc_index).
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS accessory ("
            " acc_index INTEGER, accessory_no TEXT NOT NULL, accessory_name TEXT, fg_use TEXT,"
            " acc_price1 REAL, acc_price2 REAL, acc_price3 REAL, acc_price4 REAL, acc_price5 REAL,"
            " tax_rate REAL, ACCESSORY_IP TEXT, ACCESSORY_REM TEXT)"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS accessory_no ON accessory (accessory_no)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS accessory_acc_index ON accessory (acc_index)"),
        // A duplicate room code is only warned about, so codes differing in
        // case alone may stand.
        QStringLiteral("CREATE INDEX IF NOT EXISTS accessory_no_nocase ON accessory (accessory_no COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS accessory_fg_use ON accessory (fg_use, acc_index)"),

        // Tenancy contracts.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS h_booking_detail ("
            " book_id INTEGER PRIMARY KEY AUTOINCREMENT, room_no TEXT, cont_ref TEXT, room_price REAL,"
            " book_earn REAL, room_tax REAL, mem_no TEXT, mem_name TEXT, mem_add1 TEXT, mem_add2 TEXT,"
            " mem_add4 TEXT, mem_zip TEXT, mem_tel TEXT, mem_fax TEXT, mem_email TEXT, room_unit_count TEXT,"
            " mem_cre TEXT, mem_com REAL, book_beg TEXT, book_end TEXT, tbook_beg TEXT, tbook_end TEXT,"
            " fg_book TEXT, book_rem TEXT, book_release TEXT, cont_claim REAL, book_date TEXT, broker_no TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS h_booking_detail_room ON h_booking_detail (room_no, fg_book)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS h_booking_detail_mem_no ON h_booking_detail (mem_no, fg_book)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS h_booking_detail_fg_book ON h_booking_detail (fg_book, book_beg)"),

        // Gate log: one row per accepted pass.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS in_out ("
            " AUTO_NO INTEGER PRIMARY KEY AUTOINCREMENT, gate_id TEXT, access_no TEXT, cust_no TEXT,"
            " cust_name TEXT, time_in TEXT, time_out TEXT, TIME_LIVE REAL, room_no TEXT, VISIT_FOR TEXT,"
            " fg_in_out TEXT, status TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS in_out_time_in ON in_out (time_in)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS in_out_time_out ON in_out (time_out)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS in_out_cust_no ON in_out (cust_no)"),
    };
}
