#pragma once
// How a document window gets its partner from a register: it opens the
// customer or supplier register to pick, naming itself as the asker. When the
// register closes it hands its current row back to that window only, only
// while the window is still open, and only when the pick was not cancelled.
// A register opened from the menu has no asker and hands nothing back.
#include "common/child_window.h"

#include <QPointer>
#include <QSqlRecord>
#include <QString>

// A partner row as the registers hand it back (the layout shared by
// customer and supply).
struct PartnerRecord {
    QString code, name, card, birth;
    QString add1, add2, add4, zip, tel, fax;
    QString credit;          // a credit-term text
    double discount = 0;
    double commission = 0;   // customers only

    // The row of customer or supply (their column names differ only in
    // letter case, which the record's lookup ignores).
    static PartnerRecord fromRow(const QSqlRecord &r)
    {
        auto text = [&r](const char *column) { return r.value(QLatin1String(column)).toString(); };
        PartnerRecord p;
        p.code = text("cust_no");
        p.name = text("cust_name");
        p.card = text("cust_card");
        p.birth = text("cust_birth");
        p.add1 = text("cust_add1");
        p.add2 = text("cust_add2");
        p.add4 = text("cust_add4");
        p.zip = text("cust_zip");
        p.tel = text("cust_tel");
        p.fax = text("cust_fax");
        p.credit = text("cust_cre");
        p.discount = r.value(QStringLiteral("cust_disc")).toDouble();
        p.commission = r.value(QStringLiteral("cust_com")).toDouble();
        return p;
    }
};

// Implemented by the windows that ask for a partner (the stay and sales
// document window, the purchase window), beside ChildWindow.
class PartnerReceiver {
public:
    virtual ~PartnerReceiver() = default;
    // Puts the partner into the window's partner values and header boxes.
    virtual void receiveCustomer(const PartnerRecord &) {}
    virtual void receiveSupplier(const PartnerRecord &) {}
    // Recomputes the due date from the document date and the credit term
    // just received.
    virtual void UpdateDueDate() = 0;
};

// The asking window of one register, guarded: a window closed meanwhile is
// no receiver any more.
class PartnerPick {
public:
    void start(ChildWindow *asker)
    {
        m_asker = asker;
        m_forPick = asker != nullptr;
    }
    void end() { m_asker.clear(); }
    // Was the register opened to pick (whatever became of the pick since)?
    bool openedForPick() const { return m_forPick; }
    // The asking window while the pick stands and the window is open.
    PartnerReceiver *receiver() const
    {
        ChildWindow *w = m_asker.data();
        if (!w || !WindowHost::openWindows().contains(w))
            return nullptr;
        return dynamic_cast<PartnerReceiver *>(w);
    }

private:
    QPointer<ChildWindow> m_asker;
    bool m_forPick = false;
};
