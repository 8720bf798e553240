/*
 * Copies the rows of m_food from another database file over the product table of the target
 * database. openSource is called first: it opens the file and makes sure the table is there. run
 * then takes the rows through readFood into memory, where numberOf checks the number columns, and
 * only afterwards starts the transaction that deletes and inserts. A value that cannot be taken
 * travels as a Refused exception up to run, which hands its text back in the Outcome.
 */
#include "registers/product_import.h"

#include "common/app_state.h"
#include "common/kelufunc.h"
#include "common/money.h"
#include "platform/db.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace ProductImport {

namespace {

// One m_food row, already checked. The code is kept a second time as text so that run can name the
// row in a failure message.
struct FoodRow {
    QString code;
    // Matched by index with kProductColumns, so values[2] goes to PRO_TOTAL. A column more or less
    // changes this size, that list and the loops in readFood and run together.
    QVariant values[13];
};

// The m_food columns in the order of the product columns they fill.
const char *const kProductColumns[] = {"PRO_NO", "PRO_NAME", "PRO_TOTAL", "PRO_UNIT", "PRO_GROUP", "TAX_RATE",
                                       "CUT_STOCK", "PRO_BPRICE", "PRO_SPRICE", "PRO_SP2", "PRO_SP3",
                                       "PRO_SP4", "PRO_SP5"};

// Thrown and caught within this file only; run turns it into Outcome::reason.
struct Refused {
    QString reason;
};

// Compared after masking with 0xff, because SQLite keeps the primary code in the low byte of an
// extended one: 267 & 0xff is 11.
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

QString shownFile() { return QDir::toNativeSeparators(sourceFile()); }

// A float column of m_food: SQLite keeps any text or blob in it, and such a
// value must not become a price or a stock figure; neither may a real that
// is not finite (stored by another program, or a text like "1e400" the
// engine turned into one) or one beyond what Money holds.
QVariant numberOf(const QSqlRecord &row, const char *column, const QString &code)
{
    const QVariant v = row.value(QLatin1String(column));
    // A NULL passes unchecked and is written to product as NULL, not as 0.
    if (v.isNull())
        return v;
    double d = 0;
    bool ok = false;
    QString shown;
    // A blob leaves ok false and is refused below. A text has to pass AmountFromText; integers and
    // reals have to pass Money::holds.
    switch (v.typeId()) {
    case QMetaType::QString:
        shown = v.toString();
        ok = AmountFromText(shown, d);
        break;
    case QMetaType::QByteArray:
        shown = QStringLiteral("(ข้อมูลไบนารี)");
        break;
    default:
        d = v.toDouble();
        shown = QString::number(d);
        ok = Money::holds(d);
        break;
    }
    if (!ok)
        throw Refused{QStringLiteral("รหัส %1: ค่า %2 \"%3\" ไม่ใช่ตัวเลข ไม่ได้นำเข้าข้อมูล").arg(code, QLatin1String(column), shown)};
    // The number is returned even when the column held text, so product receives a real and not
    // the text.
    return d;
}

std::vector<FoodRow> readFood(const Db &source)
{
    QSqlQuery q;
    try {
        q = source.exec(QStringLiteral(" select * from m_food  order by accessory_no "));
    } catch (const DbError &e) {
        // Turned into Refused so that run has one kind of reading failure to catch.
        throw Refused{readFailure(e.code(), e.message())};
    }
    std::vector<FoodRow> rows;
    while (q.next()) {
        const QSqlRecord r = q.record();
        FoodRow f;
        f.code = r.value(QStringLiteral("accessory_no")).toString();
        // Read once for the four columns PRO_SP2 to PRO_SP5 filled at the end of the loop.
        const QVariant price = numberOf(r, "pro_price", f.code);
        f.values[0] = r.value(QStringLiteral("accessory_no"));
        f.values[1] = r.value(QStringLiteral("accessory_name"));
        f.values[2] = numberOf(r, "qty", f.code);
        f.values[3] = r.value(QStringLiteral("unit"));
        // stored whole; the product register shows and keeps a longer group
        f.values[4] = r.value(QStringLiteral("accessory_type"));
        f.values[5] = numberOf(r, "tax_rate", f.code);
        // Only an exact "N" gives "0". Anything else, such as "Y", "n" or NULL, gives "1".
        f.values[6] = r.value(QStringLiteral("cut_stock")).toString() == QLatin1String("N") ? QStringLiteral("0")
                                                                                         : QStringLiteral("1");
        f.values[7] = numberOf(r, "b_price", f.code);
        f.values[8] = numberOf(r, "std_price", f.code);
        for (int i = 9; i < 13; ++i)
            f.values[i] = price;
        rows.push_back(std::move(f));
    }
    return rows;
}

}  // namespace

QString sourceFile()
{
    const QString set = qEnvironmentVariable("ROOMVARN_IMPORT_FILE");
    if (!set.isEmpty())
        return set;
    return Files::join(App.AppPath, QStringLiteral("Feastorn/data.abs"));
}

bool openSource(Db &source, QString *reason)
{
    const QString file = sourceFile();
    // The canonical path resolves links and relative parts, so the same file reached by another
    // path is not opened twice.
    if (source.isOpen() && source.fileName() == QFileInfo(file).canonicalFilePath())
        return true;
    if (!QFileInfo::exists(file)) {
        // source may still be open on a file chosen earlier; it must not be read in place of the
        // missing one.
        source.close();
        *reason = QStringLiteral("ไม่พบไฟล์ข้อมูลที่จะนำเข้า %1").arg(file);
        return false;
    }
    QString error;
    if (!source.openReadOnly(file, &error)) {
        const int code = source.openFailure() & 0xff;
        *reason = code == kCorrupt || code == kNotADatabase ? readFailure(code, error)
                                                            : QStringLiteral("เปิดไฟล์ข้อมูลที่จะนำเข้า %1 ไม่ได้: %2").arg(shownFile(), error);
        return false;
    }
    // An empty file opens as a database without tables.
    try {
        // No row gives a null value. NOCASE finds M_FOOD too, as SQLite itself ignores case in
        // table names.
        if (source.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'm_food' COLLATE NOCASE"))
                .isNull()) {
            source.close();
            *reason = QStringLiteral("ไฟล์ข้อมูลที่จะนำเข้า %1 ไม่มีตาราง m_food (รายการสินค้า) จึงนำเข้าข้อมูลไม่ได้").arg(shownFile());
            return false;
        }
    } catch (const DbError &e) {
        source.close();
        *reason = readFailure(e.code(), e.message());
        return false;
    }
    return true;
}

QString readFailure(int code, const QString &message)
{
    if ((code & 0xff) == kCorrupt || (code & 0xff) == kNotADatabase)
        return QStringLiteral("ไฟล์ข้อมูลที่จะนำเข้า %1 เสียหาย หรือไม่ใช่ไฟล์ฐานข้อมูล จึงนำเข้าข้อมูลไม่ได้ "
                              "(เมนูตรวจสอบ/แก้ไขฐานข้อมูล ซ่อมได้เฉพาะไฟล์ข้อมูลของโปรแกรมนี้)")
            .arg(shownFile());
    return QStringLiteral("อ่านตาราง m_food ของไฟล์ %1 ไม่ได้: %2").arg(shownFile(), message);
}

Outcome run(const Db &target, const Db &source)
{
    Outcome out;
    std::vector<FoodRow> rows;
    try {
        rows = readFood(source);
    } catch (const Refused &r) {
        out.reason = r.reason;
        return out;
    }

    QStringList columns, names;
    // Column PRO_NO gets the placeholder ":pPRO_NO"; names keeps the order of the columns, so
    // names[i] belongs to values[i].
    for (const char *c : kProductColumns) {
        columns << QLatin1String(c);
        names << QStringLiteral(":p") + QLatin1String(c);
    }
    const QString insert = QStringLiteral("INSERT INTO product (%1, PRO_RORDER, WARN_TERM) VALUES (%2, 0, '')")
                               .arg(columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
    // Tells the handler where the failure happened: null during the delete and the commit, the
    // row's code during its insert.
    QString code;
    try {
        // A DbError leaves this block before commit is reached, so the delete does not stand
        // alone.
        Transaction tx(target);
        target.exec(QStringLiteral("DELETE FROM product"));
        for (const FoodRow &f : rows) {
            code = f.code;
            QVariantMap params;
            for (int i = 0; i < 13; ++i)
                params.insert(names[i], f.values[i]);
            target.exec(insert, params);
        }
        code = QString();
        tx.commit();
    } catch (const DbError &e) {
        out.reason = code.isNull() ? QStringLiteral("นำเข้าข้อมูลไม่สำเร็จ: %1").arg(e.message())
                                   : QStringLiteral("นำเข้าข้อมูลไม่สำเร็จ ที่รหัส %1: %2").arg(code, e.message());
        return out;
    }
    out.done = true;
    // An m_food without rows counts as done as well: product is then empty and this is 0.
    out.products = int(rows.size());
    return out;
}

}  // namespace ProductImport
