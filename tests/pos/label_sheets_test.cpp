// The six sticker sheets as the label window prints them: paper, margins,
// positions, frame lines and name lines on the PageModel, and every symbol
// read back by zbarimg off a 300 dpi picture of the page.
#include "harness/zbar.h"
#include "label_window_fixture.h"
#include "platform/report/painter.h"
#include "pos/label_geometry.h"
#include "pos/tbarcode_sheets.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

using LabelGeometry::Sheet;

// One sheet with the widgets that print it and the values expected on its page, lengths in
// millimetres. Button and page are pointers to members, so this static table can name widgets of a
// window that a test opens later, as in w->*c.button.
struct SheetCase {
    const char *name;
    const char *jobTitle;
    QPushButton *Tprint_barcode::*button;
    LabelPositionPage *Tprint_barcode::*page;
    const Sheet &(*geometry)();
    QSizeF paper;
    // QMarginsF takes left, top, right, bottom, so {6, 2, 1, 0} is 6 on the left and 2 at the top.
    QMarginsF margins;          // with the window's margin boxes at 2 and 6
    // Positions count from 1, so this is also the number of the last one.
    int positions;
    bool ean13;
    int frameLines;
    // Measured from the top margin, not from the paper's edge.
    double firstLineTop, lastLineTop;
};

// The order matters: tests pick sheets by index, such as 2 for A9 EAN13 and 5 for A10 Code128, and
// the name line test keeps a second table in the same order.
const SheetCase kSheets[] = {
    {"Tbarcode_a4_ean13", "ป้ายบาร์โค๊ด A4 EAN13", &Tprint_barcode::Button1, &Tprint_barcode::TabSheet2, &LabelGeometry::a4Ean13,
     {215.9, 279.4}, {10, 10, 10, 10}, 30, true, 11, 5.82, 220.40},
    {"Tbarcode_a4_128", "ป้ายบาร์โค๊ด A4 Code128", &Tprint_barcode::Button6, &Tprint_barcode::TabSheet2, &LabelGeometry::a4Code128,
     {210, 297}, {10, 10, 10, 10}, 30, false, 10, 17.20, 209.29},
    {"Tbarcode_a9_ean13", "ป้ายบาร์โค๊ด A9 EAN13", &Tprint_barcode::Button2, &Tprint_barcode::TabSheet3, &LabelGeometry::a9Ean13,
     {160, 220}, {6, 2, 1, 0}, 30, true, 9, 19.31, 197.11},
    {"Tbarcode_a9_128", "ป้ายบาร์โค๊ด A9 Code128", &Tprint_barcode::Button7, &Tprint_barcode::TabSheet3, &LabelGeometry::a9Code128,
     {160, 220}, {6, 2, 1, 1}, 30, false, 9, 18.79, 197.11},
    {"Tbarcode_a10_ean13", "ป้ายบาร์โค๊ด A10 EAN13", &Tprint_barcode::Button3, &Tprint_barcode::TabSheet4, &LabelGeometry::a10Ean13,
     {160, 220}, {6, 2, 1, 1}, 24, true, 7, 25.40, 194.20},
    {"Tbarcode_a10_128", "ป้ายบาร์โค๊ด A10 Code128", &Tprint_barcode::Button4, &Tprint_barcode::TabSheet4, &LabelGeometry::a10Code128,
     {160, 220}, {6, 2, 1, 0}, 24, false, 7, 25.14, 193.94},
};

// The last digit is a valid EAN-13 check digit: 20 + 3 * 23 = 89, and 1 more makes 90.
const QString kEanCode = QStringLiteral("4006381333931");
const QString kCode128 = QStringLiteral("12345678");

// Prints through the label window and examines the page model that the sink received, either item
// by item or as a picture read by zbarimg. The products cover both symbologies, plus a Thai code
// that Code 128 cannot encode.
class LabelSheetTest : public LabelWindowTest {
protected:
    void SetUp() override
    {
        LabelWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        addProduct(kEanCode, QStringLiteral("น้ำดื่ม ตราช้าง"));
        addProduct(kCode128, QStringLiteral("สบู่ก้อน"));
        addProduct(QStringLiteral("กข"), QStringLiteral("รหัสไทย"));
    }
    Tprint_barcode *openWindow()
    {
        // EXPECT and not ASSERT, because an ASSERT needs a function returning void. A null window
        // is still handed to the caller.
        Tprint_barcode *w = openFromMenu();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Prints the case's sheet with the product of the sheet's symbology.
    const report::PageModel &print(Tprint_barcode *w, const SheetCase &c)
    {
        chooseProduct(w, c.ean13 ? kEanCode : kCode128);
        // Counted before the click, so a click that ends in a prompt instead of a job fails here
        // and shows the prompt's text.
        const int jobs = sink.jobCount();
        (w->*c.button)->click();
        EXPECT_EQ(sink.jobCount(), jobs + 1) << prompts.texts().join('|').toStdString();
        // The model belongs to the sink. Callers finish with the reference before they print
        // again.
        return sink.lastModel();
    }
    // Items of one kind on the first page, in page order. The pointers lead into m and last no
    // longer than its item list.
    static QList<const report::PageItem *> ofKind(const report::PageModel &m, report::ItemKind kind)
    {
        QList<const report::PageItem *> out;
        for (const report::PageItem &it : m.pages.at(0).items)
            if (it.kind == kind)
                out << &it;
        return out;
    }
    // Place of the named item in the first page's list, or -1 when it is absent. The name line
    // test takes this as the drawing order.
    static int indexOf(const report::PageModel &m, const QString &name)
    {
        const auto &items = m.pages.at(0).items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].name == name)
                return int(i);
        return -1;
    }
    // The designed barcode box of position k on the page, with room around
    // it for the quiet zones.
    static QRectF cutOut(const SheetCase &c, const report::PageModel &m, int k)
    {
        // k counts from 1, while rowOf and columnOf give indexes from 0 into the rows and their
        // barcode offsets.
        const Sheet &g = c.geometry();
        const LabelGeometry::Row &row = g.rows[size_t(Sheet::rowOf(k))];
        // The design offsets start at the margins, so the margins are added to get a place on the
        // paper.
        const QRectF box(m.margins.left() + row.barcodeLeft[size_t(Sheet::columnOf(k))],
                         m.margins.top() + row.barcodeTop, g.barcodeWidth, row.barcodeHeight);
        return box.adjusted(-2, -1.5, 2, 1.5);
    }
    // What zbarimg reads at each position of a 300 dpi picture of the page
    // (the picture into *page when asked for).
    QList<QStringList> decodePositions(const SheetCase &c, const report::PageModel &m, QImage *page = nullptr)
    {
        const QString png = dir.filePath(QStringLiteral("%1.png").arg(c.name));
        // Page index 0 at 300 dots per inch. The file is named after the sheet, so a later picture
        // of the same sheet replaces it.
        EXPECT_TRUE(report::writePng(m, 0, png, 300));
        const QImage picture(png);
        if (page)
            *page = picture;
        // 25.4 mm make an inch: a 160 mm page is 160 / 25.4 * 300 = 1889.8, so 1890 pixels wide.
        EXPECT_EQ(picture.width(), qRound(m.pageSize.width() / 25.4 * 300));
        QList<QRectF> boxes;
        // Position k lands at index k - 1, and so does its reading in the returned list.
        for (int k = 1; k <= c.positions; ++k)
            boxes << cutOut(c, m, k);
        // A fresh folder for this call, removed on return, so cut-outs of an earlier sheet cannot
        // be read again.
        QTemporaryDir cuts(dir.filePath(QStringLiteral("cuts-XXXXXX")));
        // The boxes are in millimetres, so the scale passed is pixels per millimetre, about 11.8.
        return zbarReadCutOuts(picture, 300 / 25.4, boxes, cuts.path());
    }

    // Holds the page pictures and goes away with the fixture, after each test.
    QTemporaryDir dir;
};

TEST_F(LabelSheetTest, EachSheetHasItsPaperAndMargins)
{
    Tprint_barcode *w = openWindow();
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        EXPECT_EQ(m.jobName, QString::fromUtf8(c.jobTitle));
        ASSERT_EQ(m.pageCount(), 1);
        EXPECT_EQ(m.pageSize, c.paper);
        EXPECT_EQ(m.margins, c.margins);
        // All positions are ticked in a newly opened window, so the count is the full sheet.
        EXPECT_EQ(ofKind(m, report::ItemKind::Barcode).size(), c.positions);
        // Text line and frame lines are off by default.
        EXPECT_TRUE(ofKind(m, report::ItemKind::Text).isEmpty());
        EXPECT_TRUE(ofKind(m, report::ItemKind::DottedLine).isEmpty());
    }
}

TEST_F(LabelSheetTest, EveryTickedPositionReadsBackAsTheCode)
{
    Tprint_barcode *w = openWindow();
    // With the text line and the frame lines on: the name covers the top of
    // the bars, and the symbol must still read.
    choose(w->RadioGroup1, 1);
    // RadioGroup1 switches the frame lines and RadioGroup3 the name line. Both choices stay for
    // all six sheets.
    choose(w->RadioGroup3, 1);
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        const QList<QStringList> read = decodePositions(c, m);
        ASSERT_EQ(read.size(), c.positions);
        // The reading carries the symbology before the data, so a right number in the wrong kind
        // of symbol fails too.
        const QString expected = c.ean13 ? QStringLiteral("EAN-13:") + kEanCode : QStringLiteral("CODE-128:") + kCode128;
        for (int k = 1; k <= c.positions; ++k)
            EXPECT_EQ(read[k - 1], QStringList{expected}) << "position " << k;
    }
}

TEST_F(LabelSheetTest, AnUntickedPositionStaysBlank)
{
    Tprint_barcode *w = openWindow();
    choose(w->RadioGroup1, 1);   // the frame lines do not depend on the positions
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        LabelPositionPage *page = w->*c.page;
        // The second and the last position are unticked. The first stays ticked as a control.
        page->box(2)->setChecked(false);
        page->box(c.positions)->setChecked(false);
        const report::PageModel &m = print(w, c);
        // Ticked again at once, since two sheets share a page of boxes: a box left off would also
        // blank a position on the next sheet. The model is already printed and does not change.
        page->box(2)->setChecked(true);
        page->box(c.positions)->setChecked(true);
        EXPECT_EQ(m.findAll(BarcodeLabelSheet::barcodeName(2)).size(), 0);
        // An unticked position has no barcode item at all, rather than an item drawn blank.
        EXPECT_EQ(ofKind(m, report::ItemKind::Barcode).size(), c.positions - 2);
        EXPECT_EQ(ofKind(m, report::ItemKind::DottedLine).size(), c.frameLines);

        QImage picture;
        const QList<QStringList> read = decodePositions(c, m, &picture);
        ASSERT_EQ(read.size(), c.positions);
        for (int k : {2, c.positions}) {
            EXPECT_TRUE(read[k - 1].isEmpty()) << k;
            // Nothing at all in the label's own box.
            const QRectF mm = cutOut(c, m, k).adjusted(2, 1.5, -2, -1.5);
            // Pixels per millimetre at 300 dpi.
            const double d = 300 / 25.4;
            const QImage label = picture.copy(QRect(int(mm.left() * d), int(mm.top() * d), int(mm.width() * d),
                                                    int(mm.height() * d)));
            // Grey above 200 counts as white, and the scan stops at the first darker pixel.
            bool white = true;
            for (int y = 0; y < label.height() && white; ++y)
                for (int x = 0; x < label.width() && white; ++x)
                    white = qGray(label.pixel(x, y)) > 200;
            EXPECT_TRUE(white) << k;
        }
        // The control position must read, or the blank results could come from a picture that
        // failed as a whole.
        EXPECT_FALSE(read[0].isEmpty());
    }
}

TEST_F(LabelSheetTest, TheMarginBoxesMoveTheSmallSheetsOnly)
{
    Tprint_barcode *w = openWindow();
    const SheetCase &a9 = kSheets[2];
    const report::PageItem *first = print(w, a9).pages[0].find("QrEan1");
    ASSERT_NE(first, nullptr);
    // Left margin 6 plus the design offset 4.76 gives 10.76; top margin 2 plus 2.38 gives 4.38.
    EXPECT_NEAR(first->rect.left(), 10.76, 1e-9);
    EXPECT_NEAR(first->rect.top(), 4.38, 1e-9);

    // Edit2 is the top margin and Edit3 the left one, in millimetres, with fractions allowed.
    w->Edit2->setText("5");
    w->Edit3->setText("3.5");
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        const bool moves = c.geometry().marginsFromWindow;
        // The sheets that follow the window are the ones on 160 x 220 paper.
        EXPECT_EQ(moves, c.paper == QSizeF(160, 220));
        EXPECT_EQ(m.margins.top(), moves ? 5.0 : 10.0);
        EXPECT_EQ(m.margins.left(), moves ? 3.5 : 10.0);
        // Right and bottom stay as the sheet has them, whatever is typed.
        EXPECT_EQ(m.margins.right(), c.margins.right());
        EXPECT_EQ(m.margins.bottom(), c.margins.bottom());
        const LabelGeometry::Row &row1 = c.geometry().rows[0];
        const report::PageItem *bar = m.pages[0].find("QrEan1");
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->rect.left(), (moves ? 3.5 : 10.0) + row1.barcodeLeft[0], 1e-9);
        EXPECT_NEAR(bar->rect.top(), (moves ? 5.0 : 10.0) + row1.barcodeTop, 1e-9);
    }
    // Jobs count from 0 and the print before the loop was job 0, so the loop's sheet 2 is job 1 +
    // 2.
    const report::PageItem *moved = sink.model(1 + 2).pages[0].find("QrEan1");
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->rect.left(), 3.5 + 4.76, 1e-9);
    EXPECT_NEAR(moved->rect.top(), 5 + 2.38, 1e-9);
}

TEST_F(LabelSheetTest, APageStaysOneAndWhatPassesItsEndIsCutOff)
{
    Tprint_barcode *w = openWindow();
    // A top margin of 60 pushes the last row past the 220 mm paper, which must not start a second
    // page.
    w->Edit2->setText("60");
    for (const SheetCase &c : kSheets) {
        if (!c.geometry().marginsFromWindow)
            continue;
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        ASSERT_EQ(m.pageCount(), 1);
        // The model keeps the items beyond the edge; the cut happens when the page is drawn.
        EXPECT_EQ(ofKind(m, report::ItemKind::Barcode).size(), c.positions);
        const report::PageItem *last = m.pages[0].find(BarcodeLabelSheet::barcodeName(c.positions));
        ASSERT_NE(last, nullptr);
        EXPECT_GT(last->rect.bottom(), 220);
        const QImage picture = report::renderImage(m, 0, 150);
        // The picture keeps the paper's height, 220 / 25.4 * 150 = 1299 pixels, and does not grow
        // with the items.
        EXPECT_EQ(picture.height(), qRound(220 / 25.4 * 150));
    }
}

TEST_F(LabelSheetTest, FrameLinesPrintAtTheirHeightsOnlyWhenAskedFor)
{
    Tprint_barcode *w = openWindow();
    choose(w->RadioGroup1, 1);
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        const QList<const report::PageItem *> lines = ofKind(m, report::ItemKind::DottedLine);
        ASSERT_EQ(lines.size(), c.frameLines);
        for (int n = 1; n <= c.frameLines; ++n) {
            const report::PageItem *line = m.pages[0].find(BarcodeLabelSheet::frameLineName(n));
            ASSERT_NE(line, nullptr) << n;
            // Line names count from 1 and the design's array from 0.
            const LabelGeometry::FrameLine &designed = c.geometry().lines[size_t(n - 1)];
            EXPECT_NEAR(line->rect.top(), m.margins.top() + designed.top, 1e-9);
            EXPECT_NEAR(line->rect.height(), 2.38, 1e-9);
            EXPECT_NEAR(line->rect.left(), m.margins.left() + designed.left, 1e-9);
            EXPECT_NEAR(line->rect.width(), designed.length, 1e-9);
            EXPECT_EQ(line->direction, report::LineDirection::Horizontal);
        }
        // The checks above compare with the geometry itself. These two compare with the heights
        // written in kSheets, so a changed design value is noticed as well.
        EXPECT_NEAR(lines.first()->rect.top() - m.margins.top(), c.firstLineTop, 1e-9);
        EXPECT_NEAR(lines.last()->rect.top() - m.margins.top(), c.lastLineTop, 1e-9);
    }
    // Switching the lines off again must work too, not just the default of a new window.
    choose(w->RadioGroup1, 0);
    for (const SheetCase &c : kSheets)
        EXPECT_TRUE(ofKind(print(w, c), report::ItemKind::DottedLine).isEmpty()) << c.name;
}

// Where a sheet puts the name line against its barcode, in millimetres:
// text top minus barcode top.
struct NamePlace {
    const char *sheet;
    // A rule rather than a number, because the sheets place the text differently and some allow a
    // small range.
    std::function<bool(const QRectF &text, const QRectF &bar)> placed;
    const char *how;
};

TEST_F(LabelSheetTest, TheNameLineSitsOverAboveOrAcrossTheBarcodeAsItsSheetPlacesIt)
{
    const auto sameTop = [](const QRectF &t, const QRectF &b) { return std::abs(t.top() - b.top()) < 1e-9; };
    // Matched to kSheets by index, so both tables must keep the same order.
    const NamePlace places[] = {
        {"Tbarcode_a4_ean13", sameTop, "over the top of the bars"},
        {"Tbarcode_a4_128",
         [](const QRectF &t, const QRectF &b) { return b.top() - t.top() > -1e-9 && b.top() - t.top() < 0.28; },
         "over the top, up to 0.27 above it"},
        {"Tbarcode_a9_ean13", sameTop, "over the top of the bars"},
        {"Tbarcode_a9_128", sameTop, "over the top of the bars"},
        {"Tbarcode_a10_ean13",
         [](const QRectF &t, const QRectF &b) { return t.top() < b.top() - 4.5 && std::abs(t.bottom() - b.top()) < 0.6; },
         "above, ending where the barcode begins"},
        {"Tbarcode_a10_128",
         [](const QRectF &t, const QRectF &b) { return t.top() < b.top() && std::abs(t.bottom() - b.top() - 3.2) < 0.1; },
         "across the top by about 3.2"},
    };
    Tprint_barcode *w = openWindow();
    choose(w->RadioGroup3, 1);
    // Button index in RadioGroup4 and the alignment it must give the text.
    const std::pair<int, Qt::Alignment> alignments[] = {
        {0, Qt::AlignLeft}, {1, Qt::AlignHCenter}, {2, Qt::AlignRight}};
    for (const auto &[index, horizontal] : alignments) {
        choose(w->RadioGroup4, index);
        for (size_t s = 0; s < std::size(kSheets); ++s) {
            const SheetCase &c = kSheets[s];
            SCOPED_TRACE(std::string(c.name) + " alignment " + std::to_string(index));
            const report::PageModel &m = print(w, c);
            const QString name = c.ean13 ? QStringLiteral("น้ำดื่ม ตราช้าง") : QStringLiteral("สบู่ก้อน");
            const QList<const report::PageItem *> texts = ofKind(m, report::ItemKind::Text);
            ASSERT_EQ(texts.size(), c.positions);
            // Barcodes and texts share one item list, so a text behind this index is painted after
            // the last barcode.
            const int lastBarcode = indexOf(m, BarcodeLabelSheet::barcodeName(c.positions));
            for (int k = 1; k <= c.positions; ++k) {
                const report::PageItem *text = m.pages[0].find(BarcodeLabelSheet::textName(k));
                const report::PageItem *bar = m.pages[0].find(BarcodeLabelSheet::barcodeName(k));
                ASSERT_TRUE(text && bar) << k;
                EXPECT_EQ(text->text, name);
                // The mask drops the vertical bits, which this test leaves open.
                EXPECT_EQ(text->alignment & Qt::AlignHorizontal_Mask, horizontal) << k;
                EXPECT_TRUE(places[s].placed(text->rect, bar->rect)) << k << " " << places[s].how;
                EXPECT_GT(indexOf(m, text->name), lastBarcode) << "drawn after the barcodes";
                EXPECT_NEAR(text->rect.height(), 5.29, 1e-9);
                // The white background hides the bars under the text, which works only because the
                // text is drawn later.
                EXPECT_TRUE(text->opaque);
                EXPECT_EQ(text->background, QColor(Qt::white));
                EXPECT_EQ(text->font.family, "EucrosiaUPC");
                // Index 1 is the A4 Code128 sheet. Its rows count from 0, so the third row and
                // those below use 11 points instead of 12.
                const bool small = s == 1 && Sheet::rowOf(k) >= 2;
                EXPECT_EQ(text->font.pointSize, small ? 11 : 12) << k;
            }
        }
    }
}

TEST_F(LabelSheetTest, BarcodesAreBlackOnWhiteWithTheirText)
{
    // Twelve digits make a longer Code 128 symbol than the eight of kCode128, too wide for the
    // 31.75 mm box.
    addProduct("123456789012", "สิบสองหลัก");
    Tprint_barcode *w = openWindow();
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const report::PageModel &m = print(w, c);
        for (const report::PageItem *bar : ofKind(m, report::ItemKind::Barcode)) {
            EXPECT_EQ(bar->barcode.symbology, c.ean13 ? barcode::Symbology::Ean13 : barcode::Symbology::Code128);
            EXPECT_TRUE(bar->barcode.options.showText);
            EXPECT_TRUE(bar->barcode.options.opaque);
            EXPECT_EQ(bar->barcode.options.foreground, QColor(Qt::black));
            EXPECT_EQ(bar->barcode.options.background, QColor(Qt::white));
            // Lets the box widen when the symbol does not fit; the A9 Code128 sheet is the one
            // that keeps its width.
            EXPECT_EQ(bar->barcode.growToSymbol, std::string(c.name) != "Tbarcode_a9_128");
        }
    }
    // A symbol wider than its box: the box widens, but on the A9 Code 128
    // stock the bars are narrowed into it.
    chooseProduct(w, "123456789012");
    // Both sheets print Code 128 with the same product, so the difference in width comes from the
    // sheet.
    for (const SheetCase *c : {&kSheets[1], &kSheets[3]}) {
        (w->*c->button)->click();
        const report::PageItem *bar = sink.lastModel().pages[0].find("QrEan1");
        ASSERT_NE(bar, nullptr);
        if (c == &kSheets[1])
            EXPECT_GT(bar->rect.width(), 31.75);
        else
            EXPECT_NEAR(bar->rect.width(), 31.75, 1e-9);
    }
}

TEST_F(LabelSheetTest, ACode128CodeItCannotEncodePrintsBlankBoxes)
{
    Tprint_barcode *w = openWindow();
    chooseProduct(w, "กข");
    // The window did take the code, so the blank boxes below come from the encoding and not from
    // an empty field.
    ASSERT_EQ(w->Edit1->text(), "กข");
    const SheetCase &c = kSheets[5];
    (w->*c.button)->click();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    // The items are still on the page; they draw nothing.
    EXPECT_EQ(ofKind(m, report::ItemKind::Barcode).size(), 24);
    QImage picture;
    for (const QStringList &read : decodePositions(c, m, &picture))
        EXPECT_TRUE(read.isEmpty());
    // Names and frame lines are off by default, so with no symbol drawn the whole page must be
    // free of dark pixels, with no replacement text either.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    EXPECT_EQ(dark, 0);
}

TEST_F(LabelSheetTest, TheA10SheetsNeverPrintPositions25To30)
{
    Tprint_barcode *w = openWindow();
    choose(w->RadioGroup3, 1);
    // Sets the flags of positions 25 to 30 as well, so their absence from the page is due to the
    // sheet and not to a cleared flag.
    App.LabelPosOn.fill(true);
    for (const SheetCase *c : {&kSheets[4], &kSheets[5]}) {
        SCOPED_TRACE(c->name);
        const report::PageModel &m = print(w, *c);
        EXPECT_EQ(ofKind(m, report::ItemKind::Barcode).size(), 24);
        for (int k = 25; k <= 30; ++k) {
            EXPECT_TRUE(m.findAll(BarcodeLabelSheet::barcodeName(k)).isEmpty()) << k;
            EXPECT_TRUE(m.findAll(BarcodeLabelSheet::textName(k)).isEmpty()) << k;
        }
        // Index 29 is position 30. Its flag outlasts the printing, so the sheet left the position
        // out with the flag still set.
        EXPECT_TRUE(App.LabelPosOn[29]);
    }
}

TEST_F(LabelSheetTest, TheSheetReadsTheLabelValuesWhileItGenerates)
{
    // No window here: the values the sheet reads are put into App directly, before it is rendered.
    App.LabelCode = kCode128;
    App.LabelText = QStringLiteral("ตั้งเอง");
    App.LabelPosOn.fill(false);
    // The flags count from 0, so index 4 is position 5, the one barcode expected.
    App.LabelPosOn[4] = true;
    App.LabelPrintName = 1;
    App.LabelPrintLines = 0;
    App.LabelAlign = 0;
    App.LabelTopMargin = 8;
    App.LabelLeftMargin = 1;
    Tbarcode_a9_128 sheet;
    const report::PageModel m = sheet.render();
    // Left 1 and top 8 come from App; right and bottom are the sheet's own 1 and 1.
    EXPECT_EQ(m.margins, QMarginsF(1, 8, 1, 1));
    ASSERT_EQ(ofKind(m, report::ItemKind::Barcode).size(), 1);
    // The text is taken from App as it stands, not from the product with this code, which has
    // another name.
    EXPECT_EQ(m.textOf(BarcodeLabelSheet::textName(5)), "ตั้งเอง");
    EXPECT_EQ(m.pages[0].find(BarcodeLabelSheet::barcodeName(5))->text, kCode128);
}

}  // namespace
