/*
 * Builds the payment page and takes a bill through it. Button12Click stores the bill as paid and
 * reloads it before the page opens, Edit21KeyPress works out the change and may open the drawer,
 * and Button19Click stores the kind and note again before going back to the main page.
 * Button20Click cancels a payment. The handlers find the bill through m_hasDoc and m_header, and
 * the kind and note through paymentChoice and Edit25.
 */
#include "documents/tmobile.h"

#include "common/app_state.h"
#include "common/cash_drawer.h"
#include "common/kelufunc.h"
#include "common/plain_decimal.h"
#include "documents/tmobile_parts.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QStyle>

// The payment page: the bill marked paid, the amount received and the
// change, the cash drawer; and the cancelled payment.

using namespace MobileParts;

namespace {

const QString kNothingToDo = QStringLiteral("ไม่มีรายการให้ดำเนินการ...");

} // namespace

void Tmobile::buildPaymentPage()
{
    auto *g = new QGridLayout(cash);
    Label64 = makeLabel(QString(), QStringLiteral("Label64"), cash);
    Label59 = makeLabel(QString(), QStringLiteral("Label59"), cash);
    Label59->hide();
    Edit22 = makeBox(QStringLiteral("Edit22"), cash);
    Edit21 = makeBox(QStringLiteral("Edit21"), cash);
    RadioGroup6 = makeRadioGroup(QString(), QStringLiteral("RadioGroup6"),
                                 {QStringLiteral("0. เงินสด"), QStringLiteral("1. เงินโอน"), QStringLiteral("2. บัตรเครดิต")},
                                 paymentChoice, cash);
    // Kind 0 is checked from the start, so checkedId gives 0 and not -1 if Button12Click runs
    // before a stored kind has been restored.
    setChoice(paymentChoice, 0);
    Edit25 = makeBox(QStringLiteral("Edit25"), cash);
    Edit25->setMaxLength(40);
    Edit25->hide();
    Label61 = makeLabel(QStringLiteral("0"), QStringLiteral("Label61"), cash);
    Button19 = makeButton(QStringLiteral("จบการรับเงิน "), QStringLiteral("Button19"), cash);
    Button13 = makeButton(QStringLiteral("กลับ ไม่ทำอะไร"), QStringLiteral("Button13"), cash);
    Image1 = makeLabel(QString(), QStringLiteral("Image1"), cash);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(48, 48));

    g->addWidget(Label64, 0, 0, 1, 3);
    g->addWidget(Label59, 0, 3);
    g->addWidget(makeLabel(QStringLiteral("จำนวนเงิน"), QString(), cash), 1, 0);
    g->addWidget(Edit22, 1, 1);
    g->addWidget(RadioGroup6, 1, 2, 3, 1);
    g->addWidget(Image1, 1, 3);
    g->addWidget(makeLabel(QStringLiteral("รับมา"), QString(), cash), 2, 0);
    g->addWidget(Edit21, 2, 1);
    g->addWidget(makeLabel(QStringLiteral("เงินทอน"), QString(), cash), 3, 0);
    g->addWidget(Label61, 3, 1);
    g->addWidget(Edit25, 4, 2);
    g->addWidget(Button19, 5, 1);
    g->addWidget(Button13, 5, 2);
    g->setRowStretch(6, 1);

    connect(Button12, &QPushButton::clicked, this, &Tmobile::Button12Click);
    connect(Button20, &QPushButton::clicked, this, &Tmobile::Button20Click);
    connect(Button19, &QPushButton::clicked, this, &Tmobile::Button19Click);
    connect(Button13, &QPushButton::clicked, this, &Tmobile::Button13Click);
    // idClicked reports user clicks, not setChecked, so restorePaymentChoice has to set the
    // visibility of Edit25 itself.
    connect(paymentChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup6Click(); });
    connect(Edit21, &QLineEdit::returnPressed, this, &Tmobile::Edit21KeyPress);
    connect(Edit22, &QLineEdit::returnPressed, this, &Tmobile::Edit22KeyPress);
    connect(Edit25, &QLineEdit::returnPressed, this, &Tmobile::Edit22KeyPress);
}

void Tmobile::Button12Click()
{
    if (!m_hasDoc) {
        prompts().info(kNothingToDo);
        return;
    }
    // A copy of the number, so that ListRoomBillsAt is given the same text whatever the reload
    // does to m_header.
    const QString number = m_header.invNo;
    try {
        // Kind and note are taken from the controls as they stand before the page is shown. An
        // outcome other than Done leaves the page closed.
        if (DocumentStore::payBill(Database1, number, QString::number(paymentChoice->checkedId()), Edit25->text())
            != DocumentStore::Outcome::Done) {
            prompts().info(kNothingToDo);
            return;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    ListRoomBillsAt(number);
    showPage(cash);
    // Comes after the reload because it reads m_header. Without it the controls would go on
    // showing what an earlier payment left in them.
    restorePaymentChoice();

    // A COM_PORT of "0", with or without blanks around it, hides the picture; an empty setting
    // leaves it visible.
    Image1->setVisible(m_settings.text(QStringLiteral("COM_PORT")).trimmed() != QLatin1String("0"));
    m_lastChange = 0;
    Label64->setText(App.AccessoryName + QStringLiteral("  ") + App.PrintRoomNo);
    Label59->setText(Panel3->text());
    Edit21->setText(QStringLiteral("0"));
    Label61->setText(QStringLiteral("0"));
    Edit21->setFocus();
}

// The payment kind and note as the bill stores them; cash, or a kind that
// is no number, shows no note.
void Tmobile::restorePaymentChoice()
{
    bool isNumber = false;
    const int kind = m_header.fgTypePrice.trimmed().toInt(&isNumber);
    // A stored " 2 " is trimmed, checks choice 2 and shows its note. An empty text fails the
    // conversion, and "3" has no button in the group, so both fall back to choice 0.
    const bool noted = isNumber && (kind == 1 || kind == 2);
    setChoice(paymentChoice, noted ? kind : 0);
    Edit25->setText(noted ? m_header.remPrice : QString());
    Edit25->setVisible(noted);
}

void Tmobile::Edit21KeyPress()
{
    // "nan", "inf" or 1e308 is no amount: no change is shown, the drawer
    // stays shut.
    double amount = 0, received = 0;
    // The amount is checked before the money received, so with two bad texts the focus goes to
    // Edit22 first.
    for (auto [box, value] : {std::pair{Edit22, &amount}, std::pair{Edit21, &received}}) {
        if (!AmountFromText(box->text(), *value)) {
            ShowNumberRefused();
            box->setFocus();
            return;
        }
    }
    // Equal amounts pass and give a change of 0. With 350 due, 500 received gives 150, while 300
    // is refused and Edit21 is reset for another try.
    if (received < amount) {
        prompts().info(QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง..."));
        Edit21->setText(QStringLiteral("0.00"));
        Edit21->setFocus();
        return;
    }
    // Set after both checks, so a refused entry leaves the last accepted figures as they were.
    m_lastReceived = received;
    m_lastChange = received - amount;
    Label61->setText(PlainDecimalText(m_lastChange));
    if (opensDrawer(App.UserLevel))
        KickDrawer(m_settings.text(QStringLiteral("COM_PORT")));
    Button19->setFocus();
}

void Tmobile::KickDrawer(const QString &port) { CashDrawer::kickAfterPayment(port); }

void Tmobile::Button19Click()
{
    if (m_hasDoc) {
        // Kind and note are written again because the user may have changed them on the page since
        // Button12Click stored the bill.
        const QString kind = QString::number(paymentChoice->checkedId());
        try {
            DocumentStore::payBill(Database1, m_header.invNo, kind, Edit25->text());
        } catch (const DbError &e) {
            prompts().error(e.message());
            return;
        }
        // m_header follows once payBill has returned, so a database error leaves it unchanged and
        // the page open for another try.
        m_header.fgEnd = QStringLiteral("0");
        m_header.fgTypePrice = kind;
        m_header.remPrice = Edit25->text();
    }
    showMainPage();
}

void Tmobile::Button13Click() { showMainPage(); }

void Tmobile::Button20Click()
{
    const QString number = m_header.invNo;
    // Starting from NoLines lets a missing document or an empty grid end in the same message as a
    // cancellation that did not come out as Done.
    DocumentStore::Outcome outcome = DocumentStore::Outcome::NoLines;
    if (m_hasDoc && Table4->rowCount() > 0) {
        try {
            outcome = DocumentStore::cancelPayment(Database1, number);
        } catch (const DbError &e) {
            prompts().error(e.message());
            return;
        }
    }
    if (outcome != DocumentStore::Outcome::Done) {
        prompts().info(kNothingToDo);
        return;
    }
    ListRoomBillsAt(number);
}

// Hiding the box keeps its text, so a note typed for kind 1 is there again when the user goes to 0
// and back.
void Tmobile::RadioGroup6Click() { Edit25->setVisible(paymentChoice->checkedId() != 0); }

// Serves both Edit22 and Edit25: Enter in either leads to the money received, where the next Enter
// works out the change.
void Tmobile::Edit22KeyPress() { Edit21->setFocus(); }
