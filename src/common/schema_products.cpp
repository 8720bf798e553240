#include "common/schema.h"

QStringList schemaProducts()
{
    return {
        // Goods and services. The code is the key of every lookup, so it is
        // unique; the register refuses a code that exists before it writes.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS product ("
            " PRO_NO TEXT NOT NULL, PRO_NAME TEXT, ATTRIB TEXT, PRO_GROUP TEXT, PRO_UNIT TEXT,"
            " PRO_BPRICE REAL, PRO_SPRICE REAL, PRO_RPRICE REAL, EARN REAL, FINE REAL, F_VAT TEXT,"
            " WARN_TERM TEXT, PRO_TOTAL REAL, PRO_PACK TEXT, PRO_RORDER REAL, FP TEXT,"
            " PRO_SP2 REAL, PRO_SP3 REAL, PRO_SP4 REAL, PRO_SP5 REAL, CUT_STOCK TEXT, TAX_RATE REAL,"
            " LAST_BUY TEXT, LAST_SALE TEXT, INVEN_NO TEXT, INV_NO TEXT)"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS product_pro_no ON product (PRO_NO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS product_pro_name ON product (PRO_NAME)"),
        // Codes are looked up without regard to case; an import may bring
        // codes that differ only so.
        QStringLiteral("CREATE INDEX IF NOT EXISTS product_pro_no_nocase ON product (PRO_NO COLLATE NOCASE)"),

        // The quantity thresholds of the price levels: one row.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS scale ("
            " AUTO INTEGER PRIMARY KEY AUTOINCREMENT, SCALE1 REAL, SCALE2 REAL, SCALE3 REAL, SCALE4 REAL,"
            " SCALE5 REAL, SCALE6 REAL, SCALE7 REAL, SCALE8 REAL, ATTRIB TEXT)"),

        // Utilities billed by meter or unit. Rows are kept by their number;
        // codes are looked up but not forced unique.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS public ("
            " PRO_AUTO INTEGER PRIMARY KEY AUTOINCREMENT, PRO_NO TEXT, PRO_NAME TEXT, ATTRIB TEXT,"
            " PRO_GROUP TEXT, PRO_BPRICE REAL, PRO_SPRICE REAL, PRO_RPRICE REAL, EARN REAL, FINE REAL,"
            " F_VAT TEXT, WARN_TERM TEXT, PRO_TOTAL REAL, PRO_UNIT TEXT, PRO_PACK TEXT, PRO_RORDER REAL,"
            " FP TEXT, PRO_SP2 REAL, PRO_SP3 REAL, PRO_SP4 REAL, PRO_SP5 REAL, CUT_STOCK TEXT, TAX_RATE REAL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS public_pro_no ON public (PRO_NO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS public_pro_name ON public (PRO_NAME)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS public_pro_no_nocase ON public (PRO_NO COLLATE NOCASE)"),

        // The counter's quick buttons, one row a button ("001" to "020"),
        // looked up by its number. No window writes it: the rows come with
        // the data file.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS declare_product ("
            " DE_NO TEXT, DE_SHOW TEXT, DE_ALIASE TEXT, DE_PRO_NO TEXT, DE_PRO_NAME TEXT, DE_PICT TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS declare_product_de_no ON declare_product (DE_NO)"),
    };
}
