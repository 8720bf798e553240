/*
 * Issues and repairs the running numbers of documents. A new number starts in takeNewNumber, which
 * compares the stored counter with the head of the kind and either counts on from it or asks for a
 * first number. It writes nothing: the number becomes the stored one when the caller passes it to
 * writeCounter during the save. rebuildCountersIn goes the other way and derives the counters from
 * the documents themselves. Both ways share the kind table, which links a kind to its document
 * table and its column in que, and the head, which ties a number to kind and prefix.
 */
#include "common/document_numbers.h"

#include "common/kelufunc.h"
#include "common/system_settings.h"
#include "platform/db.h"
#include "platform/prompts.h"

#include <QRandomGenerator>
#include <QSqlQuery>

namespace DocumentNumbers {

namespace {

const QString kRowKey = QStringLiteral("0");
const QString kFailure = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
const QString kNotDigits = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
const QString kNotSix = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");

// Only 0 to 9 count here; QChar::isDigit would also let in digits of other scripts. An empty text
// is not a number.
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Table and column names come from the fixed kind table, never from input.
const std::array<KindInfo, kKindCount> &kinds()
{
    // kindInfo finds an entry by its position, so kind n has to stay at place n - 1. Kinds 5 and 6
    // share table and prefix, as do 7 and 8; the kind digit alone keeps them apart, as in TORD5
    // and TORD6.
    static const std::array<KindInfo, kKindCount> table{{
        {1, QStringLiteral("invoice"), QStringLiteral("QUE_INV_N"), {}, QStringLiteral("ใบบริการ เหมาจ่าย")},
        {2, QStringLiteral("invoice"), QStringLiteral("QUE_INV_V"), {}, QStringLiteral("ใบบริการ มูลค่าเพิ่ม")},
        {3, QStringLiteral("order0"), QStringLiteral("QUE_ORD_N"), {}, QStringLiteral("ใบนำเข้า เหมาจ่าย")},
        {4, QStringLiteral("order0"), QStringLiteral("QUE_ORD_V"), {}, QStringLiteral("ใบนำเข้า มูลค่าเพิ่ม")},
        {5, QStringLiteral("tmpord"), QStringLiteral("QUE_QUO2_N"), QStringLiteral("TORD"), QStringLiteral("ใบสั่งซื้อ เหมาจ่าย")},
        {6, QStringLiteral("tmpord"), QStringLiteral("QUE_QUO2_V"), QStringLiteral("TORD"), QStringLiteral("ใบสั่งซื้อ มูลค่าเพิ่ม")},
        {7, QStringLiteral("quotation"), QStringLiteral("QUE_QUO_N"), QStringLiteral("TQUO"), QStringLiteral("ใบเสนอราคา เหมาจ่าย")},
        {8, QStringLiteral("quotation"), QStringLiteral("QUE_QUO_V"), QStringLiteral("TQUO"), QStringLiteral("ใบเสนอราคา มูลค่าเพิ่ม")},
    }};
    return table;
}

} // namespace

Prefixes readPrefixes(const Db &db)
{
    const SystemSettings settings = SystemSettings::read(db);
    Prefixes p;
    for (int i = 0; i < 4; ++i)
        p[size_t(i)] = settings.text(QStringLiteral("PREFIX%1").arg(i + 1));
    return p;
}

const KindInfo &kindInfo(int kind)
{
    // In a release build the assert is gone, and the test after it keeps the index inside the
    // table.
    Q_ASSERT(kind >= 1 && kind <= kKindCount);
    if (kind < 1 || kind > kKindCount)
        kind = 1;
    return kinds()[size_t(kind - 1)];
}

QString headOf(int kind, const Prefixes &prefixes)
{
    const KindInfo &info = kindInfo(kind);
    // prefixes has four entries, so a kind above 4 must have a fixed prefix; without one this
    // would read past the end of the array.
    const QString prefix = info.fixedPrefix.isEmpty() ? prefixes[size_t(info.kind - 1)] : info.fixedPrefix;
    return prefix + QString::number(info.kind);
}

QString headCondition(const QString &column)
{
    // The range finds the head's numbers through the index; the prefix test
    // keeps the rows exact for a head that is not five characters long.
    return QStringLiteral("%1 >= :head AND %1 < :headEnd AND substr(%1, 1, %2) = :head").arg(column).arg(kHeadLength);
}

// For the head TORD5 the end is TORD6, so TORD5000001 and TORD5999999 both lie in the range and
// TORD6000001 does not.
QVariantMap headValues(const QString &head)
{
    // Every text that begins with the head sorts below the head with its
    // last character raised by one (the index compares UTF-8 bytes, whose
    // order is that of the characters). A head that cannot be raised gets a
    // blob for its end, which sorts above every text.
    QList<uint> chars = head.toUcs4();
    QVariant end = QByteArray(1, char(0xFF));
    if (!chars.isEmpty() && chars.last() < 0x10FFFF) {
        uint &last = chars.last();
        // The code points 0xD800 to 0xDFFF are surrogates and not characters, so the step up from
        // 0xD7FF goes over them.
        last = last == 0xD7FF ? 0xE000 : last + 1;
        end = QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
    }
    return {{QStringLiteral(":head"), head}, {QStringLiteral(":headEnd"), end}};
}

void bindHead(QSqlQuery &query, const QString &head)
{
    const QVariantMap values = headValues(head);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
}

QString tempNumber(QRandomGenerator &random)
{
    return QStringLiteral("TEMP") + QString::number(random.bounded(999999));
}

QString readCounter(const Db &db, int kind)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT %1 FROM que LIMIT 1").arg(kindInfo(kind).counterColumn));
    // A missing row and a NULL column both become an empty text, which needsFirstNumber then takes
    // as no number given yet.
    return v.isNull() ? QString() : v.toString();
}

bool needsFirstNumber(const QString &stored, const QString &head)
{
    return stored.left(kHeadLength) != head;
}

NewNumber nextAfter(const QString &stored)
{
    NewNumber n;
    // From TORD5000123 this takes 000123, and the result is TORD5000124. After 999999 the next is
    // 1000000, seven digits long: number is still filled in, but valid stays false.
    n.lastCounterText = stored.mid(kHeadLength, kCounterLength);
    if (n.lastCounterText.size() != kCounterLength || !allDigits(n.lastCounterText))
        return n;
    const int next = n.lastCounterText.toInt() + 1;
    n.number = stored.left(kHeadLength) + ZeroPadLeft(QString::number(next), kCounterLength);
    n.valid = next <= 999999;
    return n;
}

QStringList firstNumberProblems(const QString &answer)
{
    QStringList problems;
    // The two tests are independent: 12a earns both messages, 1234567 only the one about length,
    // and an empty answer both.
    if (!allDigits(answer))
        problems << kNotDigits;
    if (answer.size() != kCounterLength)
        problems << kNotSix;
    return problems;
}

NewNumber fromFirstNumber(const QString &head, const QString &answer)
{
    NewNumber n;
    n.firstNumber = true;
    n.firstNumberText = answer;
    // The number is put together even from a bad answer, so callers have to look at valid before
    // using it.
    n.number = head + answer;
    n.valid = firstNumberProblems(answer).isEmpty();
    return n;
}

// A number that is taken but never saved is not used up, since the counter in que has not moved.
NewNumber takeNewNumber(const Db &db, int kind, const Prefixes &prefixes)
{
    const QString head = headOf(kind, prefixes);
    QString stored;
    try {
        stored = readCounter(db, kind);
    } catch (const DbError &) {
        prompts().info(kFailure);
        return {};
    }
    if (!needsFirstNumber(stored, head)) {
        NewNumber n = nextAfter(stored);
        if (!n.valid)
            prompts().info(kFailure);
        return n;
    }
    const std::optional<QString> typed = prompts().input(QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก"),
                                                         QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"),
                                                         QStringLiteral("000001"));
    // A missing answer falls back to 000001, while an empty text that was returned stays empty and
    // is refused.
    const QString answer = typed.value_or(QStringLiteral("000001"));
    for (const QString &problem : firstNumberProblems(answer))
        prompts().info(problem);
    NewNumber n = fromFirstNumber(head, answer);
    // The general refusal follows only when the answer is not all digits: 12345 shows just the
    // length message, 12a shows three boxes in a row.
    if (!allDigits(answer))
        prompts().info(kFailure);
    return n;
}

bool writeCounter(const Db &db, int kind, const QString &number)
{
    return db.execCount(QStringLiteral("UPDATE que SET %1 = :number WHERE QUE_SRV_N = :key").arg(kindInfo(kind).counterColumn),
                        {{QStringLiteral(":number"), number}, {QStringLiteral(":key"), kRowKey}})
        > 0;
}

std::array<QString, kKindCount> rebuildCountersIn(const Db &db, const Prefixes &prefixes)
{
    std::array<QString, kKindCount> values;
    for (int kind = 1; kind <= kKindCount; ++kind) {
        // Sorting as text gives the highest number because the counters have a fixed width with
        // zeros in front: 000999 sorts below 001000.
        const QVariant v = db.scalar(
            QStringLiteral("SELECT inv_no FROM %1 WHERE %2 ORDER BY inv_no DESC LIMIT 1")
                .arg(kindInfo(kind).headerTable, headCondition()),
            headValues(headOf(kind, prefixes)));
        values[size_t(kind - 1)] = v.isNull() ? kNoNumber : v.toString();
    }

    // The row has to exist before the UPDATE below, which would otherwise change nothing and
    // report no error.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM que")).toInt() == 0)
        db.exec(QStringLiteral("INSERT INTO que (QUE_SRV_N, QUE_SRV_V) VALUES (:key, :key)"), {{QStringLiteral(":key"), kRowKey}});

    // The key is set again along with the counters because writeCounter finds its row by
    // QUE_SRV_N; with another value there it would update no row and return false.
    QStringList sets{QStringLiteral("QUE_SRV_N = :key"), QStringLiteral("QUE_SRV_V = :key")};
    QVariantMap params{{QStringLiteral(":key"), kRowKey}};
    for (int kind = 1; kind <= kKindCount; ++kind) {
        const QString param = QStringLiteral(":k%1").arg(kind);
        sets << QStringLiteral("%1 = %2").arg(kindInfo(kind).counterColumn, param);
        params.insert(param, values[size_t(kind - 1)]);
    }
    db.exec(QStringLiteral("UPDATE que SET ") + sets.join(QStringLiteral(", ")), params);
    return values;
}

std::array<QString, kKindCount> rebuildCounters(const Db &db, const Prefixes &prefixes)
{
    Transaction tx(db);
    auto values = rebuildCountersIn(db, prefixes);
    tx.commit();
    return values;
}

}  // namespace DocumentNumbers
