#include "documents/tmobile.h"

#include "common/kelufunc.h"
#include "common/plain_decimal.h"
#include "documents/tmobile_parts.h"
#include "platform/prompts.h"
#include "registers/register_boxes.h"

// The line kinds of the panel: the room line with its register price, and
// utility lines with their meter readings.

using namespace MobileParts;

void Tmobile::RadioGroup5Click()
{
    const int kind = lineKind();
    showLinePage(kind);
    DBGrid3->setEnabled(true);
    if (kind == 0) {
        const QString room = m_header.accessoryNo;
        m_line.cutStock = QStringLiteral("0");
        showStockMarker(m_line.cutStock);
        m_line.qty = 1;
        m_line.unit = QStringLiteral("หน่วย");
        m_line.unitPrice = 0;
        m_line.discount = 0;
        m_line.proNo = room;
        m_line.proType = 0;
        double registerPrice = 0;
        try {
            m_line.proName = RoomName(room);
            registerPrice = Database1.scalar(QStringLiteral("SELECT acc_price1 FROM accessory WHERE accessory_no = :room"),
                                             {{QStringLiteral(":room"), room}})
                                .toDouble();
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        setStoredText(MaskEdit1, room);
        Edit8->setText(m_line.proName);
        Edit5->setText(QStringLiteral("1"));
        Edit7->setText(m_line.unit);
        LineAvailableQty = 1;
        Edit1->setText(QStringLiteral("1"));
        Edit6->setText(QStringLiteral("0"));
        rebuildPickList();
        locateInPickList(room);
        Edit10->setText(editText(registerPrice));
        DBEdit17->setFocus();
        return;
    }
    if (kind == 1) {
        Edit23->setText(QStringLiteral("0"));
        Edit24->setText(QStringLiteral("0"));
    }
    rebuildPickList();
    PickListItem();
    MaskEdit1->setFocus();
}

// --- meter readings

void Tmobile::showMeterQuantity()
{
    double start = 0, end = 0;
    const bool read = NumberFromText(Edit23->text(), start) && NumberFromText(Edit24->text(), end);
    Edit5->setText(read ? PlainDecimalText(end - start) : QStringLiteral("0"));
}

void Tmobile::Button14Click()
{
    showMeterQuantity();
    Button21->setFocus();
}

void Tmobile::Edit23Exit() { showMeterQuantity(); }
void Tmobile::Edit24Exit() { showMeterQuantity(); }

void Tmobile::Button21Click()
{
    setStoredText(DBEdit17, DBEdit17->text().trimmed() + QStringLiteral("  ") + Edit23->text().trimmed() + QStringLiteral(" - ")
                                + Edit24->text().trimmed());
    Button2->setFocus();
}

void Tmobile::Button29Click()
{
    setStoredText(DBEdit17, QStringLiteral("เริ่มต้น  ") + Edit23->text().trimmed() + QStringLiteral("  สิ้นสุด  ")
                                + Edit24->text().trimmed());
    Button2->setFocus();
}
