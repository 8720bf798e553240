/*
 * Shows the last number of each document kind in read-only boxes and rebuilds the counters on
 * request. Activation centres the window, reads the prefixes and fills the boxes. The rebuild
 * button hands those prefixes to DocumentNumbers, so they have to be read before it is used. Kinds
 * run from 1 while the arrays start at 0, hence the kind - 1 throughout.
 */
#include "app/tcheck_head.h"

#include "platform/prompts.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

Tcheck_head::Tcheck_head(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("check_head"));
    setWindowTitle(QStringLiteral(" กำหนดเลขใบสำคัญ"));

    auto *outer = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("กำหนดเลขใบสำคัญ"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    Label1->setFont(big);
    outer->addWidget(Label1);

    // Columns left to right: purchases into stock, stay and service bills,
    // purchase orders, quotations; the row says whether VAT applies.
    auto *grid = new QGridLayout;
    // Indexed by kind - 1, two kinds to a column. Kind 4 is even and has column 0, so its caption
    // stands in row 2 and its box below it in row 3. A new kind needs an entry here.
    const int columnOfKind[DocumentNumbers::kKindCount] = {1, 1, 0, 0, 2, 2, 3, 3};
    for (int kind = 1; kind <= DocumentNumbers::kKindCount; ++kind) {
        const auto &info = DocumentNumbers::kindInfo(kind);
        const int row = (kind % 2 == 1) ? 0 : 2;
        auto *caption = new QLabel(info.caption, this);
        auto *box = new QLineEdit(this);
        box->setObjectName(info.counterColumn);
        box->setReadOnly(true);
        counterBoxes[size_t(kind - 1)] = box;
        grid->addWidget(caption, row, columnOfKind[kind - 1]);
        grid->addWidget(box, row + 1, columnOfKind[kind - 1]);
    }
    outer->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("ปรับปัจจุบัน"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("เลิก"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &Tcheck_head::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tcheck_head::Button2Click);
}

void Tcheck_head::FormActivate()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (QWidget *area = frame->parentWidget()) {
            // The size must be settled before the move, which is computed from it: a frame 300
            // wide in an area of 800 goes to x 250.
            frame->adjustSize();
            frame->move((area->width() - frame->width()) / 2, (area->height() - frame->height()) / 2);
        }
    }
    try {
        m_prefixes = DocumentNumbers::readPrefixes(Database1);
        showCounters();
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Tcheck_head::showCounters()
{
    // Each kind is a separate read, so a DbError midway leaves the earlier boxes updated and the
    // later ones as they were.
    for (int kind = 1; kind <= DocumentNumbers::kKindCount; ++kind)
        counterBoxes[size_t(kind - 1)]->setText(DocumentNumbers::readCounter(Database1, kind));
}

void Tcheck_head::Button1Click()
{
    // The error text outlives the inner block, so the wait cursor is gone before the message box
    // opens.
    QString failure;
    {
        WaitCursor wait;
        try {
            const auto values = DocumentNumbers::rebuildCounters(Database1, m_prefixes);
            for (int kind = 1; kind <= DocumentNumbers::kKindCount; ++kind)
                counterBoxes[size_t(kind - 1)]->setText(values[size_t(kind - 1)]);
            // Reading the counters back makes the boxes show what the database now holds rather
            // than what the rebuild returned.
            showCounters();
        } catch (const DbError &e) {
            failure = e.message();
        }
    }
    // The transaction has ended (committed or rolled back) before any box.
    if (!failure.isEmpty())
        prompts().error(failure);
}

void Tcheck_head::Button2Click()
{
    closeWindow();
}
