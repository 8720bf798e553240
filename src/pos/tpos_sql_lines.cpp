/*
 * Turns a typed code, a quick button or a pick from the product search into a stored line of the
 * current sale, and deletes lines again. Every way in first puts the code into Edit4 and loads
 * m_product with findProduct, because AddLine reads both. AddLine checks the input and the stock,
 * saves the line under m_saleNo and takes over the totals the save returns. The grid is read back
 * from the database after a save or a delete attempt, while m_lineCount is counted along in
 * memory.
 */
#include "pos/tpos_sql.h"

#include "common/app_state.h"
#include "common/kelufunc.h"
#include "common/money.h"
#include "common/plain_decimal.h"
#include "common/price_level.h"
#include "documents/header_save.h"
#include "documents/tmobile_parts.h"
#include "pos/pos_store.h"
#include "platform/files.h"
#include "platform/prompts.h"

#include <QPixmap>

using namespace MobileParts;

namespace {

const QString kNoSuchCode = QStringLiteral("ไม่พบรหัสนี้... ");


// A picture of the data folder's subfolder, only by a plain file name.
QPixmap pictureOf(const QString &folder, const QString &name)
{
    // A refused name gives a null pixmap, just as a missing or unreadable file does, so callers
    // need one isNull test for all cases.
    if (!Files::isPlainName(name))
        return {};
    return QPixmap(Files::join(Files::join(App.AppPath, folder), name));
}

} // namespace

void Tpos_sql::setQuickButtonsEnabled(bool on)
{
    for (QPushButton *b : Image)
        b->setEnabled(on);
}

// Reads the buttons one by one. A database error ends the loop, so the user gets one message and
// not up to twenty; the buttons after it keep the icons they had.
void Tpos_sql::LoadQuickButtons()
{
    for (int n = 1; n <= 20; ++n) {
        QPushButton *b = Image[n - 1];
        // Cleared first, so a button whose row or picture is gone does not keep its old icon.
        b->setIcon({});
        try {
            const QSqlRecord row = PosStore::quickButton(Database1, n);
            if (row.isEmpty())
                continue;
            const QPixmap picture = pictureOf(QStringLiteral("pict_button"), row.value(QStringLiteral("de_pict")).toString());
            if (!picture.isNull())
                b->setIcon(QIcon(picture));
        } catch (const DbError &e) {
            prompts().error(e.message());
            return;
        }
    }
}

void Tpos_sql::refreshLines()
{
    // If the query fails, setRows is not reached: the old rows stay, and the button below follows
    // those.
    try {
        lines->setRows(Database1.rows(QStringLiteral("SELECT auto, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price"
                                                     " FROM invoice1 WHERE inv_no = :no ORDER BY auto"),
                                      {{QStringLiteral(":no"), m_saleNo}}));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    // "จบการขาย" follows the sale's lines.
    Button10->setEnabled(lines->rowCount() > 0);
}

// Shows m_totals without computing anything. The sum goes to the status bar, the large header
// figure and the cash page together, so the three cannot differ.
void Tpos_sql::showTotals()
{
    const QString sum = Money::fromDouble(m_totals.sumTotal).grouped();
    taxLabel->setText(Money::fromDouble(m_totals.tax).grouped());
    cashDiscountLabel->setText(Money::fromDouble(m_totals.discount).grouped());
    sumLabel->setText(sum);
    Label1->setText(sum);
    cashSumLabel->setText(sum);
}

// Works the totals out again from the stored lines and the current cash discount. On an error it
// leaves both m_totals and the screen as they were.
void Tpos_sql::ComputeTotals()
{
    try {
        m_totals = PosStore::SaleTotals(DocumentStore::totalsLines(Database1, m_saleNo), m_kind, m_typeVat, m_cashDiscount);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    showTotals();
}

// Leaves the product in m_product for AddLine. A missing code and a database error both return
// false with m_product empty, so after an error the callers show their not-found message as well.
bool Tpos_sql::findProduct(const QString &code)
{
    try {
        m_product = PosStore::product(Database1, code);
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_product = {};
        return false;
    }
    return !m_product.isEmpty();
}

// Enter looks the code up and sells it, or opens the search page if the box is empty. '*' goes to
// the quantity, '/' to the discount, '-' to the line grid for a delete, and '+' to the cash page.
void Tpos_sql::Edit4KeyPress(QChar key)
{
    if (key == QLatin1Char('\r')) {
        const QString code = Edit4->text();
        if (code.isEmpty()) {
            Button8Click();
            return;
        }
        if (!findProduct(code)) {
            prompts().info(kNoSuchCode);
            Edit5->setText(QStringLiteral("1"));
            Edit4->setFocus();
        } else {
            AddLine();
            showMainPage();
            Edit5->setText(QStringLiteral("1"));
        }
        // Has to wait until here, since AddLine takes the code from this box.
        Edit4->clear();
    } else if (key == QLatin1Char('*')) {
        // The quantity comes before the code: '*', the quantity set to 3 and confirmed, then the
        // code and Enter store one line of 3. AddLine then puts the box back to 1.
        qtyLabel->show();
        Edit5->show();
        Edit5->setText(QStringLiteral("1"));
        Edit4->clear();
        Edit5->setFocus();
    } else if (key == QLatin1Char('/')) {
        discountLabel->show();
        Edit7->show();
        Edit7->setFocus();
    } else if (key == QLatin1Char('-')) {
        // Edit4 is not cleared here, because DBGrid1KeyPress deletes a line just while that box
        // holds "-".
        DBGrid1->setFocus();
        // Chooses a row if there is none yet, as the delete needs a valid current row.
        if (!DBGrid1->currentIndex().isValid() && lines->rowCount() > 0)
            DBGrid1->selectRow(0);
    } else if (key == QLatin1Char('+')) {
        openCashPage(true);
    }
}

// Goes back to the code box and leaves the entered value standing; AddLine reads it when the code
// follows.
void Tpos_sql::Edit5KeyPress()
{
    Edit4->clear();
    Edit4->setFocus();
}

void Tpos_sql::Edit7KeyPress() { Edit5KeyPress(); }

// Expects findProduct to have loaded the product whose code is in Edit4. All checks come before
// the save, and the grid, the totals and the line counter change after a successful save alone.
void Tpos_sql::AddLine()
{
    if (!loggedIn())
        return;
    const bool countStock = m_checkStock == QLatin1String("1");
    const QString code = Edit4->text();
    double available = PosStore::kUncounted;
    try {
        available = PosStore::available(Database1, code, countStock);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // Shows the stock on hand for now; the line counter replaces it once the line is stored.
    Label17->setText(countStock ? PlainDecimalText(available) : QString());
    // A quantity or a discount that is no number writes nothing.
    if (!IsNumberText(Edit5->text())) {
        Edit5->setFocus();
        return;
    }
    if (!IsNumberText(Edit7->text())) {
        Edit7->setFocus();
        return;
    }
    const double qty = Edit5->text().trimmed().toDouble();
    // A negative discount counts as none: "-5" gives 0.
    const double discount = qMax(0.0, Edit7->text().trimmed().toDouble());
    auto refuse = [this](double onHand) {
        Edit5->setText(QStringLiteral("1"));
        Edit4->setFocus();
        prompts().info(QStringLiteral(" สินค้า มีจำนวน ") + PlainDecimalText(onHand) + QStringLiteral(" หน่วย  ไม่พอจำหน่าย "));
    };
    // With 3 on hand, a quantity of 3 passes and 5 is refused. This test runs ahead of the save,
    // which can still report too little stock itself.
    if (available < qty) {
        refuse(available);
        return;
    }
    DocumentStore::BillLine line;
    line.invNo = m_saleNo;
    auto text = [this](const char *column) { return m_product.value(QLatin1String(column)).toString(); };
    line.proNo = text("pro_no");
    line.proName = text("pro_name");
    line.attrib = text("attrib");
    line.unit = text("pro_unit");
    line.taxRate = m_product.value(QStringLiteral("tax_rate")).toDouble();
    line.cutStock = text("cut_stock");
    line.qty = qty;
    const LevelPrices prices = LevelPrices::fromRecord(m_product);
    // Below the first level's quantity the first level's price still holds.
    line.unitPrice = Money::fromDouble(PriceLevel(prices, m_thresholds, qty).value_or(prices.price[0])).toDouble();
    line.discount = discount;
    line.earn = 0;
    line.sPrice = 0;
    line.fgBill = 0;
    DocumentStore::LineResult r;
    try {
        r = DocumentStore::saveLine(Database1, line, m_kind, m_typeVat,
                                    PosStore::lineSetup(m_kind, m_typeVat, m_cashDiscount, countStock, App.LoginSaleNo,
                                                        App.LoginSaleName));
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
        return;
    }
    if (r.outcome == DocumentStore::Outcome::NotEnoughStock) {
        // Another counter sold meanwhile.
        try {
            refuse(PosStore::available(Database1, code, countStock));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        return;
    }
    if (r.outcome != DocumentStore::Outcome::Done) {
        ShowSaveRefusal(r.outcome, kSaveLocked);
        return;
    }
    refreshLines();
    // The save already returns the sale's new totals, so ComputeTotals and its query are not
    // needed.
    m_totals = r.totals;
    showTotals();
    ++m_lineCount;
    Label17->setText(QStringLiteral("# %1").arg(m_lineCount));
    // The boxes are read even when hidden, so a discount left standing would also apply to the
    // next product.
    Edit5->setText(QStringLiteral("1"));
    Edit7->setText(QStringLiteral("0"));
    Edit7->hide();
    discountLabel->hide();
}

// Deletes the current line if Enter comes while Edit4 holds "-" and a user is logged in, after
// asking. Other keys just lead back to the code box.
void Tpos_sql::DBGrid1KeyPress(QChar key)
{
    if (key == QLatin1Char('\r') && Edit4->text() == QLatin1String("-") && loggedIn()) {
        const QModelIndex at = DBGrid1->currentIndex();
        if (prompts().question(QStringLiteral("ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK"), QStringLiteral("ตกลง"))) {
            if (lines->rowCount() > 0 && at.isValid()) {
                const qint64 autoId = lines->row(at.row()).value(QStringLiteral("auto")).toLongLong();
                try {
                    const DocumentStore::LineResult r = DocumentStore::deleteLine(
                        Database1, m_saleNo, autoId, m_kind, m_typeVat,
                        PosStore::lineSetup(m_kind, m_typeVat, m_cashDiscount, false));
                    // The counter and totals move just when the line is really gone. The grid is
                    // reloaded in any case, so it shows what is stored.
                    if (r.outcome == DocumentStore::Outcome::Done) {
                        m_totals = r.totals;
                        --m_lineCount;
                        Label17->setText(QStringLiteral("# %1").arg(m_lineCount));
                    }
                } catch (const DbError &) {
                    // A failed delete keeps its line, silently.
                }
                refreshLines();
                showTotals();
            }
        } else {
            prompts().info(QStringLiteral("คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ "));
            ComputeTotals();
        }
    }
    // Runs after every key. It removes the "-", so another Enter cannot delete a second line until
    // '-' is pressed again.
    Edit4->clear();
    Edit4->setFocus();
}

void Tpos_sql::QuickAdd(int number)
{
    QString code;
    try {
        const QSqlRecord row = PosStore::quickButton(Database1, number);
        code = row.value(QStringLiteral("de_pro_no")).toString();
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // AddLine reads the code from this box, so it must be filled before the call and cleared after
    // it.
    Edit4->setText(code);
    if (!findProduct(code))
        prompts().info(kNoSuchCode);
    else
        AddLine();
    Edit4->setFocus();
    Edit4->clear();
}

// --- the product search page

void Tpos_sql::openProductList()
{
    const bool byName = productChoice->checkedId() == 1;
    try {
        // A column name cannot be bound as a query value, so it is put into the text, chosen from
        // two fixed names.
        productList->setRows(Database1.rows(QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY %1")
                                                .arg(byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no"))));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    productSearchLabel->setText(byName ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
    if (productList->rowCount() > 0) {
        DBGrid5->selectRow(0);
        showProductPicture(0);
    }
}

// The picture's file name is the product code plus ".jpg": code 1001 looks for 1001.jpg in the
// picture folder. If it cannot be loaded, temp.jpg is shown with a not-found text.
void Tpos_sql::showProductPicture(int row)
{
    const QString name = productList->index(row, 0).data().toString() + QStringLiteral(".jpg");
    const QPixmap picture = pictureOf(QStringLiteral("picture"), name);
    if (picture.isNull()) {
        pictureName->setText(QStringLiteral("ไม่พบรูป ..."));
        productPicture->setPixmap(pictureOf(QStringLiteral("picture"), QStringLiteral("temp.jpg")));
    } else {
        pictureName->setText(name);
        productPicture->setPixmap(picture);
    }
}

void Tpos_sql::Button8Click()
{
    showPage(TabSheet2);
    // The page always opens searching by name. Rows loaded for the other choice are in code order,
    // so they are cleared, which makes the next test load them again. Otherwise the loaded list is
    // reused.
    if (productChoice->checkedId() != 1) {
        setChoice(productChoice, 1);
        productList->clear();
    }
    if (productList->rowCount() == 0)
        openProductList();
    MaskEdit1->setFocus();
}

void Tpos_sql::RadioGroup1Click()
{
    openProductList();
    MaskEdit1->setFocus();
}

void Tpos_sql::MaskEdit1KeyPress()
{
    // The choice's id is also the column to search. Without a match nothing changes, and the user
    // can go on typing.
    const int row = locate(DBGrid5, productChoice->checkedId() == 1 ? 1 : 0, MaskEdit1);
    if (row < 0)
        return;
    Edit4->setText(productList->index(row, 0).data().toString());
    showProductPicture(row);
    Button5->setFocus();
}

void Tpos_sql::DBGrid5CellClick()
{
    const QModelIndex at = DBGrid5->currentIndex();
    if (!at.isValid())
        return;
    MaskEdit1->setText(productList->index(at.row(), productChoice->checkedId() == 1 ? 1 : 0).data().toString());
    showProductPicture(at.row());
}

void Tpos_sql::DBGrid5KeyPress()
{
    DBGrid5CellClick();
    Button5->setFocus();
}

void Tpos_sql::Button5Click()
{
    const QModelIndex at = DBGrid5->currentIndex();
    // The code comes from column 0 of the chosen row, also when the search is by name. An unknown
    // code keeps the search page open.
    const QString code = at.isValid() ? productList->index(at.row(), 0).data().toString() : QString();
    if (code.isEmpty() || !findProduct(code)) {
        prompts().info(kNoSuchCode);
        return;
    }
    Edit4->setText(code);
    AddLine();
    Edit4->setFocus();
    // Returns to the sale whether AddLine stored the line or refused it.
    showMainPage();
}

void Tpos_sql::Button6Click()
{
    showMainPage();
    Edit4->setFocus();
}

// Reads the products again in the chosen order. Button8Click reuses a loaded list, so this is how
// products added since then come into view.
void Tpos_sql::Button13Click() { openProductList(); }
