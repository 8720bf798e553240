#include "common/schema.h"

QStringList schemaParties()
{
    return {
        // Customers and tenants. cust_pass holds an Argon2id hash of the
        // tenant's gate password, never the password.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS customer ("
            " cust_no TEXT NOT NULL, CUST_FLAG TEXT, CUST_HEAD TEXT, cust_name TEXT, cust_pass TEXT,"
            " cust_card TEXT, cust_birth TEXT, CUST_ATTN TEXT, cust_add1 TEXT, cust_add2 TEXT, CUST_ADD3 TEXT,"
            " cust_add4 TEXT, cust_add5 TEXT, cust_zip TEXT, cust_tel TEXT, cust_fax TEXT, cust_email TEXT,"
            " cust_cre TEXT, cust_disc REAL, cust_group TEXT, cust_com REAL, CUST_AUTO INTEGER, CUST_REM TEXT)"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS customer_cust_no ON customer (cust_no)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS customer_cust_name ON customer (cust_name)"),
        // Codes are compared without regard to case (no two differing only
        // so), and a new code counts on from the highest all-digit one.
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS customer_cust_no_nocase ON customer (cust_no COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS customer_cust_no_number ON customer (CAST(cust_no AS INTEGER))"
                       " WHERE cust_no <> '' AND cust_no NOT GLOB '*[^0-9]*'"),

        // Suppliers: the customer layout without password, e-mail and
        // commission.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS supply ("
            " CUST_NO TEXT NOT NULL, CUST_FLAG TEXT, CUST_HEAD TEXT, CUST_NAME TEXT, CUST_CARD TEXT,"
            " CUST_BIRTH TEXT, CUST_ATTN TEXT, CUST_ADD1 TEXT, CUST_ADD2 TEXT, CUST_ADD3 TEXT, CUST_ADD4 TEXT,"
            " CUST_ADD5 TEXT, CUST_ZIP TEXT, CUST_TEL TEXT, CUST_FAX TEXT, CUST_CRE TEXT, CUST_DISC REAL,"
            " CUST_GROUP TEXT)"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS supply_cust_no ON supply (CUST_NO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS supply_cust_name ON supply (CUST_NAME)"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS supply_cust_no_nocase ON supply (CUST_NO COLLATE NOCASE)"),
    };
}
