/*
 * Adjusts the half page into the monthly invoice and wraps it in a window whose constructor
 * creates that layout from the request.
 */
#include "layouts/tprndo4ss2.h"

#include "common/app_state.h"
#include "common/kelufunc.h"
#include "platform/clock.h"

#include <QCoreApplication>

MonthlyInvoiceLayout::MonthlyInvoiceLayout(const PrintRequest &request, QObject *parent) : TPrnDO4s(request, parent)
{
    setObjectName(QStringLiteral("QuickRep1"));
    item(QStringLiteral("words"))->font.family = QStringLiteral("CordiaUPC");
}

void MonthlyInvoiceLayout::prepare()
{
    // The base fills the page first, so the room, date and title set below have the last word.
    HalfPageLayout::prepare();
    const QString room = data().header.text(QStringLiteral("ACCESSORY_NO"));
    App.PrintRoomNo = room;
    setText("room", RoomLabel(accessoryName(), room));

    setText("date", ThaiDateText(Clock::today()));
    show({"date"}, true);

    // Other kinds and sub-kinds keep whatever title the base left.
    const PrintRequest &r = request();
    if (r.kind == 1 && (r.subKind == 1 || r.subKind == 2))
        setText("title", QStringLiteral("ใบแจ้งหนี้"));
}

void MonthlyInvoiceLayout::afterPrint() { App.BatchPrintDone = QStringLiteral("1"); }

TPrnDO4ss2::TPrnDO4ss2(const PrintRequest &request, QObject *parent)
    : LayoutWindow(QStringLiteral("TPrnDO4ss2"), parent ? parent : QCoreApplication::instance()),
      QuickRep1(hold(new MonthlyInvoiceLayout(request)))
{
    setObjectName(QStringLiteral("TPrnDO4ss2"));
}
