/*
 * Lays out a two-sided card in a single title band. The constructor places boxes, captions and
 * empty named fields, and beforeGeneration() fills those fields by the same names from the data
 * copied at construction. Both take what varies from one table row chosen by m_design.
 * MakeTenantCard() maps the setting's text to a subclass, and the subclasses differ only in the
 * design number they pass.
 */
#include "registers/tenant_card_layout.h"

#include <QImage>

namespace {

// Each top is a vertical position in the band, and the rectangles are x, y, width, height. The
// first group of positions belongs to the front, while signTop, signCaptionTop and noteTop place
// the back.
struct Design {
    QString frontTitle;   // empty: the office name
    double titleTop;
    double codeTop, roomTop, nameTop;
    QRectF photo;
    QRectF barcode;
    double signTop, signCaptionTop, noteTop;
};

const Design &designOf(int design)
{
    // In the third design the barcode starts at x 93.4, inside the back box that begins at 90.0.
    // Its signature lines and note therefore sit higher: the note ends at 43.9 + 4.8 = 48.7, just
    // above the barcode's top of 49.7.
    static const Design designs[3] = {
        {{}, 11.4, 22.8, 32.3, 41.3, {63.2, 22.0, 16.9, 18.3}, {13.8, 49.7, 72.8, 8.7}, 43.9, 46.6, 53.4},
        {QStringLiteral("บัตรประจำตัวผู้เข้าพัก"), 11.6, 20.6, 33.3, 42.9, {67.2, 19.8, 18.5, 21.2}, {13.8, 50.8, 72.8, 7.4}, 43.9, 46.6, 53.4},
        {QStringLiteral("บัตรประจำตัวผู้เข้าพัก"), 11.6, 30.2, 40.5, 50.5, {64.3, 24.3, 19.1, 21.2}, {93.4, 49.7, 72.8, 8.7}, 35.2, 37.8, 43.9},
    };
    // A number outside the table takes the nearest design: -1 gives the first, 7 the last. The
    // table is static, so the returned reference stays valid.
    return designs[std::clamp(design, 0, 2)];
}

const double kTitleHeight = 7.0;
const double kFrontHeight = 6.0;
const double kBackHeight = 4.8;

}

// The clamped number is stored, so design() reports the design really used.
TenantCardLayout::TenantCardLayout(int design, const TenantCardData &data, QObject *parent)
    : Layout(parent), m_design(std::clamp(design, 0, 2)), m_data(data)
{
    report::PageSetup page = report::PageSetup::a4();
    page.margins = {10, 10, 10, 10};
    setPage(page);
    setJobName(QStringLiteral("บัตรผู้เข้าพัก"));
    const report::FontSpec titleFont{QStringLiteral("AngsanaUPC"), 16, true};
    const report::FontSpec frontFont{QStringLiteral("AngsanaUPC"), 14};
    const report::FontSpec backFont{QStringLiteral("AngsanaUPC"), 10, true};
    const Design &d = designOf(m_design);

    auto &band = title(69.1);
    // The front box ends at 10.1 + 79.9 = 90.0, where the back box starts, so the halves share one
    // edge to fold or cut along.
    band.box(QStringLiteral("frontBox"), {10.1, 10.3, 79.9, 50.0});
    band.box(QStringLiteral("backBox"), {90.0, 10.3, 79.9, 50.0});

    // Front.
    band.text(QStringLiteral("frontTitle"), {10.8, d.titleTop, 78.1, kTitleHeight}, {}).withFont(titleFont).centred();
    band.text(QStringLiteral("codeLabel"), {13.5, d.codeTop, 9.0, kFrontHeight}, QStringLiteral("เลขที่")).withFont(frontFont);
    band.text(QStringLiteral("code"), {23.0, d.codeTop, 38.0, kFrontHeight}, {}).withFont(frontFont);
    band.text(QStringLiteral("roomLabel"), {13.5, d.roomTop, 9.0, kFrontHeight}, QStringLiteral("ห้อง")).withFont(frontFont);
    band.text(QStringLiteral("room"), {23.0, d.roomTop, 38.0, kFrontHeight}, {}).withFont(frontFont);
    band.text(QStringLiteral("nameLabel"), {13.5, d.nameTop, 6.5, kFrontHeight}, QStringLiteral("ชื่อ")).withFont(frontFont);
    band.text(QStringLiteral("name"), {20.0, d.nameTop, 66.0, kFrontHeight}, {}).withFont(frontFont);
    band.image(QStringLiteral("photo"), d.photo);
    band.barcode(QStringLiteral("barcode"), d.barcode, barcode::Symbology::Code39).showBarcodeText(false).barcodeCheckDigit(true);

    // Back.
    band.text(QStringLiteral("backTitle"), {90.8, 11.6, 78.1, kTitleHeight}, {}).withFont(titleFont).centred();
    band.text(QStringLiteral("addressA"), {91.3, 19.1, 77.3, kBackHeight}, {}).withFont(backFont).centred();
    band.text(QStringLiteral("addressB"), {91.3, 24.3, 77.3, kBackHeight}, {}).withFont(backFont).centred();
    band.line(QStringLiteral("sign1"), {101.1, d.signTop, 21.4, 0.5});
    band.line(QStringLiteral("sign2"), {136.8, d.signTop, 21.4, 0.5});
    band.text(QStringLiteral("signCaption1"), {101.1, d.signCaptionTop, 21.4, kBackHeight}, QStringLiteral("ผู้อนุมัติ"))
        .withFont(backFont).centred();
    band.text(QStringLiteral("signCaption2"), {136.8, d.signCaptionTop, 21.4, kBackHeight}, QStringLiteral("เจ้าของบัตร"))
        .withFont(backFont).centred();
    band.text(QStringLiteral("note"), {91.3, d.noteTop, 77.3, kBackHeight}, QStringLiteral("โปรดนำบัตรนี้มาแสดงทุกครั้งที่เข้าใช้งาน"))
        .withFont(backFont).centred();
}

void TenantCardLayout::beforeGeneration()
{
    auto &band = *titleBand();
    const Design &d = designOf(m_design);
    band[QStringLiteral("frontTitle")].text = d.frontTitle.isEmpty() ? m_data.ofName : d.frontTitle;
    band[QStringLiteral("backTitle")].text = m_data.ofName;
    // The parts are trimmed before joining, so stray blanks in the settings do not widen the gap:
    // "12 A Road " and " Floor 2" give "12 A Road  Floor 2".
    band[QStringLiteral("addressA")].text = m_data.ofAdd1.trimmed() + QStringLiteral("  ") + m_data.ofAdd2.trimmed();
    band[QStringLiteral("addressB")].text = m_data.ofAdd4.trimmed() + QStringLiteral("  ") + m_data.ofZip.trimmed()
                                            + QStringLiteral("  Tel. ") + m_data.ofTel.trimmed();
    band[QStringLiteral("code")].text = m_data.code;
    band[QStringLiteral("room")].text = m_data.room;
    band[QStringLiteral("name")].text = m_data.name;
    // The bars and the printed code field take the same value and so agree.
    band[QStringLiteral("barcode")].text = m_data.code;
    // A photo that will not load leaves the box empty.
    band[QStringLiteral("photo")].image = QImage(m_data.photoPath);
}

// The text must match exactly, so an empty setting or " 0" gives nullptr and is not clamped to a
// design as a number would be. The new card has no parent, and callers must check for nullptr
// before using it.
TenantCardLayout *MakeTenantCard(const QString &typeCard, const TenantCardData &data)
{
    if (typeCard == QLatin1String("0"))
        return new QuickCard1(data);
    if (typeCard == QLatin1String("1"))
        return new QuickCard2(data);
    if (typeCard == QLatin1String("2"))
        return new QuickCard3(data);
    return nullptr;
}
