#pragma once
#include <QList>
#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;

// One sheet page of the label window: its heading, a box for each label
// position of the sheet under "กำหนดตำแหน่งที่พิมพ์" (three to a row,
// position 1 at the top left, as on the sheet) and its two print buttons.
class LabelPositionPage : public QWidget {
    Q_OBJECT
public:
    // The boxes are named namePrefix followed by the position.
    LabelPositionPage(const QString &heading, int positions, const QString &namePrefix, QPushButton *left,
                      QPushButton *right, QWidget *parent = nullptr);

    int count() const { return int(m_boxes.size()); }
    QCheckBox *box(int position) const { return m_boxes.value(position - 1); }
    void tickAll();
    // Positions 1 to count() of the page into into; the rest stay as they are.
    void copyTicks(std::array<bool, 30> &into) const;

private:
    QList<QCheckBox *> m_boxes;
};
