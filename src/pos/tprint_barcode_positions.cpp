/*
 * Lays out one sheet page of numbered check boxes and hands their ticks on as an array. The
 * constructor fills one list in position order; tickAll and copyTicks walk that list, so index 0
 * stands for position 1.
 */
#include "pos/tprint_barcode_positions.h"

#include "pos/label_geometry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LabelPositionPage::LabelPositionPage(const QString &heading, int positions, const QString &namePrefix,
                                     QPushButton *left, QPushButton *right, QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    auto *title = new QLabel(heading, this);
    QFont big = title->font();
    big.setBold(true);
    title->setFont(big);
    outer->addWidget(title);
    outer->addWidget(new QLabel(QStringLiteral("กำหนดตำแหน่งที่พิมพ์"), this));

    auto *grid = new QGridLayout;
    for (int k = 1; k <= positions; ++k) {
        auto *b = new QCheckBox(QString::number(k), this);
        b->setObjectName(namePrefix + QString::number(k));
        // The cell comes from the sheet geometry, so the boxes keep the arrangement of the labels.
        grid->addWidget(b, LabelGeometry::Sheet::rowOf(k), LabelGeometry::Sheet::columnOf(k));
        m_boxes << b;
    }
    outer->addLayout(grid);
    outer->addStretch();

    auto *buttons = new QHBoxLayout;
    // The caller makes the buttons; from here the page owns them and deletes them with itself.
    left->setParent(this);
    right->setParent(this);
    buttons->addWidget(left);
    buttons->addWidget(right);
    outer->addLayout(buttons);
}

void LabelPositionPage::tickAll()
{
    for (QCheckBox *b : m_boxes)
        b->setChecked(true);
}

void LabelPositionPage::copyTicks(std::array<bool, 30> &into) const
{
    // Ten boxes would fill entries 0 to 9; more than 30 stop at the array's end.
    for (int i = 0; i < count() && i < int(into.size()); ++i)
        into[size_t(i)] = m_boxes.at(i)->isChecked();
}
