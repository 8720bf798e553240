/*
 * Builds a one-column pass slip in two steps. The constructor places the items once, with fixed
 * captions filled in and the changing texts left empty; beforeGeneration then writes the pass and
 * the App values into them, finding each item by name. An item renamed in one step must be renamed
 * in the other.
 */
#include "tenancy/tprint_slip3.h"

#include "common/app_state.h"
#include "platform/files.h"

namespace {
// Width shared by the items: a value beside a caption starts at 24 and gets 78 - 24 = 54.
constexpr double kWidth = 78;
}

tPrint_Slip3::tPrint_Slip3(const QString &memberNo, const QString &roomNo, const QDateTime &passTime, QObject *parent)
    : Layout(parent), m_memberNo(memberNo), m_roomNo(roomNo), m_time(passTime)
{
    setPage(report::PageSetup::letter());
    setJobName(QStringLiteral("tPrint_Slip3"));
    setDefaultFont({QStringLiteral("AngsanaUPC"), 14});

    auto &head = title(50);
    head.image(QStringLiteral("logo"), {0, 0, 20, 15});
    head.barcode(QStringLiteral("barcode"), {22, 0, kWidth - 22, 14}, barcode::Symbology::Code128)
        .showBarcodeText(false);
    head.text(QStringLiteral("memberCaption"), {0, 17, 24, 6}, QStringLiteral("เลขทะเบียน"));
    head.text(QStringLiteral("memberNo"), {24, 17, kWidth - 24, 6}, QString()).bold();
    head.text(QStringLiteral("officeName"), {0, 24, kWidth, 7}, QString()).pt(16).bold();
    head.text(QStringLiteral("address"), {0, 31, kWidth, 18}, QString()).pt(12).wrap();

    auto &foot = summary(40);
    foot.text(QStringLiteral("roomCaption"), {0, 0, 24, 6}, QStringLiteral("หมายเลขห้อง"));
    foot.text(QStringLiteral("roomNo"), {24, 0, kWidth - 24, 6}, QString()).bold();
    foot.text(QStringLiteral("timeCaption"), {0, 7, 24, 6}, QStringLiteral("เวลาเข้า"));
    foot.text(QStringLiteral("time"), {24, 7, kWidth - 24, 6}, QString());
    foot.line(QStringLiteral("rule"), {0, 15, kWidth, 1});
    foot.text(QStringLiteral("signature"), {0, 30, kWidth, 6}, QStringLiteral("< ลายมือชื่อ หรือตราประทับเจ้าบ้าน  >"))
        .centred();
}

QString tPrint_Slip3::addressText()
{
    const QString gap = QStringLiteral("  ");
    QString text = App.OfAdd1.trimmed() + gap + App.OfAdd2.trimmed() + gap + App.OfAdd4.trimmed() + gap + App.OfZip
                   + QLatin1Char(' ');
    // The space after OfZip and the one before the caption make up the same two-space gap as
    // between the other parts.
    if (!App.OfTel.isEmpty())
        text += QStringLiteral(" โทร. ") + App.OfTel;
    return text;
}

// App is read here and not in the constructor, so values changed after construction still reach
// the slip.
void tPrint_Slip3::beforeGeneration()
{
    page().margins.setTop(App.GateSlipTopMargin);
    page().margins.setLeft(App.GateSlipLeftMargin);

    report::Item &logo = *item(QStringLiteral("logo"));
    logo.visible = App.GateSlipLogo == QLatin1String("1");
    // A hidden logo gets an empty path, so logo.bmp is not searched for.
    logo.imagePath = logo.visible ? Files::findCaseBlind(App.AppPath, QStringLiteral("logo.bmp")) : QString();

    item(QStringLiteral("barcode"))->text = m_memberNo;
    item(QStringLiteral("memberNo"))->text = m_memberNo;
    item(QStringLiteral("officeName"))->text = App.OfName;
    item(QStringLiteral("address"))->text = addressText();
    item(QStringLiteral("roomNo"))->text = m_roomNo;
    item(QStringLiteral("time"))->text = m_time.toString(QStringLiteral("HH:mm:ss"));
}
