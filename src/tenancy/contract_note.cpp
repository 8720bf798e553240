/*
 * Lays out a one-page contract note from named items and fills them just before generation. The
 * constructor fixes the kind and declares the items once, many with empty text; beforeGeneration
 * then reads the settings record and the App values and writes texts, positions and visibility
 * into those same items. The two steps are tied by the item names, so a name changed in one must
 * be changed in the other and in kFormCaptions. Deposit and cancellation notes share the design
 * and differ in some texts and in which items are visible.
 */
#include "tenancy/contract_note.h"

#include "common/app_state.h"
#include "common/kelufunc.h"
#include "common/system_settings.h"
#include "platform/clock.h"
#include "platform/db.h"

namespace {

const report::FontSpec kValue{QStringLiteral("CordiaUPC"), 12};
const report::FontSpec kCaption{QStringLiteral("CordiaUPC"), 14};
const report::FontSpec kTitle{QStringLiteral("EucrosiaUPC"), 18, true};
const report::FontSpec kSign{QStringLiteral("EucrosiaUPC"), 14, true};

// Captions switched off on a pre-printed form (the form carries them).
const char *const kFormCaptions[] = {
    "capBookId", "capBegin", "capPlace", "capMemName", "capMemNo", "capCard", "capAddress", "capTenant",
    "capLandlord", "capLease", "capFrom", "capTo", "capPrice", "capPer", "capBaht", "capDeposit", "capDeposit2",
    "capDeposit3", "capClosing", "capWitness", "rule",
    "sign1", "sign2", "sign3", "sign4", "capSign1", "capSign2", "capSign3", "capSign4",
    "bracket1", "bracket2", "bracket3", "bracket4",
};

// Puts a space before each part that is not blank, so a non-empty result starts with a space: {"A
// ", " ", "B"} gives " A B". The tenant address relies on this, appending the result straight to
// its first line.
QString trimmedJoin(const QStringList &parts)
{
    QString out;
    for (const QString &p : parts) {
        if (!p.trimmed().isEmpty())
            out += QLatin1Char(' ') + p.trimmed();
    }
    return out;
}

} // namespace

// m_kind is set in the initialiser list because caption() already reads it for the job name in the
// body.
TrEarn::TrEarn(Kind kind, QObject *parent) : Layout(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("QrEarn_0"));
    setPage(report::PageSetup::letter());
    setJobName(caption());
    declare();
}

QString TrEarn::caption() const
{
    return m_kind == Kind::Deposit ? QStringLiteral(" ใบมัดจำ") : QStringLiteral(" ใบยกเลิกสัญญา");
}

// Positions are in millimetres from the top left of their band. The note has no data rows: the
// body sits in the page header and the signatures in the page footer. Items declared with an empty
// text get it in beforeGeneration.
void TrEarn::declare()
{
    auto &h = pageHeader(205);
    // Inside this function the name caption means this lambda, which hides the method caption().
    auto caption = [&h](const char *name, const QRectF &r, const QString &text) -> report::Item & {
        return h.text(QLatin1String(name), r, text).withFont(kCaption);
    };
    auto value = [&h](const char *name, const QRectF &r) -> report::Item & {
        return h.text(QLatin1String(name), r, QString()).withFont(kValue);
    };

    // 1. Title and the three rows at the right.
    h.text(QStringLiteral("title"), {0, 0, 110, 10}, QString()).withFont(kTitle);
    caption("capBookId", {130, 0, 32, 7}, QStringLiteral("เลขที่สัญญา")).bold();
    value("bookId", {162, 0, 40, 7});
    caption("capBegin", {130, 7, 32, 7}, QStringLiteral("วันที่ทำสัญญา")).bold();
    value("begin", {162, 7, 40, 7});
    caption("capThird", {130, 14, 32, 7}, QString()).bold();
    value("third", {162, 14, 40, 7});

    // 2. The place and the office.
    caption("capPlace", {0, 22, 100, 7}, QString()).bold();
    // The logo is 140 * 25.4 / 96 - 2, about 35 mm wide, which leaves a gap of 2 mm before the
    // office lines once they are moved to 37 mm.
    h.image(QStringLiteral("logo"), {0, 29, kOfficeLeftWithLogo - 2, 28});
    // The office lines start at the position without a logo, about 10.3 mm; beforeGeneration moves
    // them when a logo is printed.
    h.text(QStringLiteral("ofName"), {kOfficeLeftPlain, 29, 160, 8}, QString()).withFont(kCaption).bold();
    value("ofAddress", {kOfficeLeftPlain, 37, 160, 6});
    value("ofContact", {kOfficeLeftPlain, 43, 160, 6});
    value("taxLine", {kOfficeLeftPlain, 49, 160, 6});
    h.line(QStringLiteral("rule"), {0, 57, 202, 2});

    // 4. The tenant.
    caption("capMemName", {0, 61, 20, 7}, QStringLiteral("ข้าพเจ้า"));
    value("memName", {20, 61, 100, 7});
    caption("capMemNo", {122, 61, 12, 7}, QStringLiteral("รหัส"));
    value("memNo", {134, 61, 68, 7});
    caption("capCard", {0, 68, 32, 7}, QStringLiteral("เลขบัตรประชาชน"));
    value("custCard", {32, 68, 60, 7});
    caption("capAddress", {0, 75, 42, 7}, QStringLiteral("ที่อยู่ตามทะเบียนบ้าน"));
    value("custAddress", {42, 75, 160, 7});
    value("custContact", {42, 82, 160, 7});

    // 5. The parties.
    caption("capTenant", {0, 90, 58, 7}, QStringLiteral("ซึ่งต่อไปจะเรียกว่าผู้เช่า     กับ"));
    value("partyOfName", {58, 90, 90, 7});
    caption("capLandlord", {148, 90, 54, 7}, QStringLiteral("ซึ่งต่อไปจะเรียกว่าผู้ให้เช่า"));

    // 6. The lease.
    caption("capLease", {0, 98, 44, 7}, QStringLiteral("ผู้เช่า ตกลงทำสัญญาเช่า"));
    value("roomName", {44, 98, 40, 7});
    caption("capFrom", {84, 98, 46, 7}, QStringLiteral("กับผู้ให้เช่า ตั้งแต่วันที่"));
    value("leaseBegin", {130, 98, 26, 7});
    caption("capTo", {156, 98, 18, 7}, QStringLiteral("ถึงวันที่"));
    value("leaseEnd", {174, 98, 28, 7});
    caption("capPrice", {0, 105, 16, 7}, QStringLiteral("ในราคา"));
    value("unitCount", {16, 105, 30, 7});
    caption("capPer", {46, 105, 8, 7}, QStringLiteral("ละ"));
    value("roomPrice", {54, 105, 30, 7}).right();
    caption("capBaht", {86, 105, 12, 7}, QStringLiteral("บาท"));

    // 7. The deposit.
    caption("capDeposit", {0, 113, 80, 7}, QStringLiteral("โดยได้วางเงินประกันไว้  กับผู้ให้เช่า เป็นเงิน "));
    value("deposit", {80, 113, 26, 7}).right();
    caption("capDeposit2", {108, 113, 94, 7}, QStringLiteral("บาท ซึ่งหากผู้เช่าทำความเสียหาย ให้เกิดแก่ผู้ให้เช่า ประการใด"));
    caption("capDeposit3", {0, 120, 202, 7}, QStringLiteral("ผู้ให้เช่าสามารถนำเงินประกันนี้มาชดใช้ความเสียหายได้ทันที "));

    // 8. The end of the lease (cancellation note only).
    caption("endText", {0, 130, 202, 7}, QStringLiteral("บัดนี้ สัญญาเช่าได้สิ้นสุดลงแล้ว ผู้เช่าจึงขอคืนห้องพักให้แก่ผู้ให้เช่า "));
    // Both boxes start white; beforeGeneration blackens the one that applies.
    h.box(QStringLiteral("boxNormal"), {10, 139, 4, 4}).filled(Qt::white);
    caption("capNormal", {15, 137, 50, 7}, QStringLiteral(" ในสภาพปกติ"));
    h.box(QStringLiteral("boxDamaged"), {70, 139, 4, 4}).filled(Qt::white);
    caption("capDamaged", {75, 137, 62, 7}, QStringLiteral(" เกิดความเสียหาย หักเงินประกัน"));
    value("claim", {137, 137, 50, 7});

    // 9. The closing sentence.
    caption("capClosing", {0, 150, 202, 14}, QString()).wrap();
    caption("capWitness", {0, 165, 60, 7}, QStringLiteral("ต่อหน้าพยาน"));

    // 10. Signatures.
    auto &f = pageFooter(50);
    // Each place is the top left corner of a signature block in the footer. For "4" at (110, 25)
    // the line is drawn at y 31, the role at (172, 28) and the name bracket at y 34. The bracket
    // ends at 41, within the footer height of 50.
    const struct { const char *n; double x, y; const char *who; } places[] = {
        {"1", 10, 0, "ผู้เช่า"}, {"2", 110, 0, "ผู้ให้เช่า"}, {"3", 10, 25, "พยาน"}, {"4", 110, 25, "พยาน"},
    };
    for (const auto &p : places) {
        const QString n = QLatin1String(p.n);
        f.line(QStringLiteral("sign") + n, {p.x, p.y + 6, 60, 2});
        f.text(QStringLiteral("capSign") + n, {p.x + 62, p.y + 3, 25, 7}, QString::fromUtf8(p.who)).withFont(kSign);
        f.text(QStringLiteral("bracket") + n, {p.x, p.y + 9, 60, 7}, QStringLiteral("(__________________________)"))
            .withFont(kCaption)
            .centred();
    }
}

// Writes each value afresh from App and the settings, so nothing depends on what an earlier
// generation left in the items.
void TrEarn::beforeGeneration()
{
    SystemSettings settings;
    {
        // The database is open only within this block; the rest works from the settings read here.
        // If it can't be opened, DbError leaves the method before the page or an item has been
        // changed.
        Db db;
        QString error;
        if (!db.open(App.DbFileName, &error))
            throw DbError(error);
        settings = SystemSettings::read(db);
    }
    const bool cancellation = m_kind == Kind::Cancellation;
    // Any text other than exactly "0" selects the pre-printed form, on which the title and the
    // fixed captions are left out.
    const bool preprinted = settings.text(QStringLiteral("PRN_PREVIEW")) != QLatin1String("0");
    const bool withLogo = settings.integer(QStringLiteral("PRN_LOGO")) != 0;

    const double top = settings.number(QStringLiteral("PRN_TOP"));
    // The bottom margin gives back what the top one takes: top 10 gives bottom 12, and top 25
    // gives 0 instead of a negative margin. Up to a top of 22 the two add up to 22, so with the
    // header of 205 and the footer of 50 the page needs 277 of Letter's 279.4 mm.
    page().margins = QMarginsF(settings.number(QStringLiteral("PRN_LEFT")), top, 0, qMax(0.0, 22 - top));
    // A copy count of zero or less still prints one copy.
    setCopies(qMax(1, App.PrintCopy));

    // The result of item() is dereferenced at once, so the name must be one that declare()
    // created.
    auto set = [this](const char *name, const QString &text) { item(QLatin1String(name))->text = text; };

    set("title", preprinted ? QString() : App.ContractTitle);
    set("bookId", App.ContractBookId);
    set("begin", App.ContractBegin);
    set("capThird", cancellation ? QStringLiteral("วันเลิกสัญญา") : QStringLiteral("อ้างถึงเอกสาร"));
    set("third", cancellation ? ThaiDateText(Clock::today()) : App.ContractRef);

    set("capPlace", cancellation ? QStringLiteral("ใบยกเลิกสัญญานี้กระทำที่") : QStringLiteral("สัญญานี้กระทำที่"));
    set("ofName", App.OfName);
    set("ofAddress", trimmedJoin({App.OfAdd1, App.OfAdd2, App.OfAdd4, App.OfZip}));
    // Each filled part brings its own label and leading space, so an empty number leaves neither a
    // label nor a gap.
    QString contact;
    if (!App.OfTel.trimmed().isEmpty())
        contact += QStringLiteral(" Tel. ") + App.OfTel.trimmed();
    if (!App.OfFax.trimmed().isEmpty())
        contact += QStringLiteral(" Fax. ") + App.OfFax.trimmed();
    if (!App.OfEmail.trimmed().isEmpty())
        contact += QStringLiteral(" Email : ") + App.OfEmail.trimmed();
    set("ofContact", contact);
    set("taxLine", App.OfTaxId.isEmpty() ? QString() : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + App.OfTaxId);

    report::Item *logo = item(QStringLiteral("logo"));
    logo->visible = withLogo;
    // The image is cleared when the logo is off, so one loaded by an earlier generation is not
    // kept.
    logo->image = withLogo ? QImage::fromData(settings.value(QStringLiteral("OF_LOGO")).toByteArray()) : QImage();
    const double officeLeft = withLogo ? kOfficeLeftWithLogo : kOfficeLeftPlain;
    // moveLeft sets an absolute edge and keeps the width of 160, so repeated generations do not
    // shift the lines further. With a logo they end at about 197 mm.
    for (const char *name : {"ofName", "ofAddress", "ofContact", "taxLine"})
        item(QLatin1String(name))->rect.moveLeft(officeLeft);

    set("memName", App.ContractMemName);
    set("memNo", App.ContractMemNo);
    set("custCard", App.ContractCustCard);
    set("custAddress", App.ContractCustAdd1.trimmed() + trimmedJoin({App.ContractCustAdd2, App.ContractCustAdd4, App.ContractCustZip}));
    QString tenantContact;
    if (!App.ContractCustTel.trimmed().isEmpty())
        tenantContact += QStringLiteral("Tel. ") + App.ContractCustTel;
    if (!App.ContractCustFax.trimmed().isEmpty())
        tenantContact += QStringLiteral(" Fax. ") + App.ContractCustFax;
    if (!App.ContractCustEmail.trimmed().isEmpty())
        tenantContact += QStringLiteral(" Email ") + App.ContractCustEmail;
    set("custContact", tenantContact);

    set("partyOfName", App.OfName);
    set("roomName", App.ContractRoomName);
    set("leaseBegin", App.ContractBegin);
    set("leaseEnd", App.ContractEnd);
    set("unitCount", App.ContractUnitCount);
    set("roomPrice", App.ContractRoomPrice);
    set("deposit", App.ContractDeposit);

    // The items about the end of the lease belong to the cancellation note alone. None of them is
    // in kFormCaptions, so the last loop does not undo this choice.
    for (const char *name : {"endText", "boxNormal", "capNormal", "boxDamaged", "capDamaged", "claim"})
        item(QLatin1String(name))->visible = cancellation;
    // A black box is the ticked one. Both are written each time, so exactly one of them is black.
    item(QStringLiteral("boxNormal"))->background = App.ContractDamaged ? Qt::white : Qt::black;
    item(QStringLiteral("boxDamaged"))->background = App.ContractDamaged ? Qt::black : Qt::white;
    set("claim", App.ContractDamaged ? QString::number(App.ContractClaim, 'g', 15) + QStringLiteral("  บาท") : QString());
    // Must follow the loop above, which shows the claim on any cancellation note; this narrows it
    // to damaged rooms. A claim of 1500.5 is printed as 1500.5 without a thousands separator or
    // padded decimals.
    item(QStringLiteral("claim"))->visible = cancellation && App.ContractDamaged;

    set("capClosing", cancellation
                          ? QStringLiteral("          ผู้เช่า และ ผู้ให้เช่า ได้อ่านข้อความตามสัญญานี้ และยอมรับข้อความตามเอกสารนี้ทุกประการ      จึงลงลายมือชื่อไว้เป็นสำคัญ")
                          : QStringLiteral("ผู้เช่า และ ผู้ให้เช่า ได้อ่านข้อความตามสัญญานี้ และยอมรับข้อความตามสัญญานี้ทุกประการ      จึงลงลายมือชื่อไว้เป็นสำคัญ"));

    // Hides the wording the form already carries, after the texts are set. Values stay visible,
    // and so does capThird, which is not in the list.
    for (const char *name : kFormCaptions)
        item(QLatin1String(name))->visible = !preprinted;
}
