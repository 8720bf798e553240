#pragma once
#include "layouts/tprndo8.h"

// The full pages of the purchase and quotation kinds, on the template of
// the sales documents: the partner from the supplier or customer register,
// no room label, the document's own date, two signature places, no payment
// block and one copy. Kinds 6 and 8 count their VAT as the VAT kinds do,
// kinds 5 and 7 take the header's discount off as the flat-rate kinds do.
class PurchaseLayout : public TPrnDO8 {
    Q_OBJECT
protected:
    enum class Member { GoodsReceived, PurchaseOrder, Quotation };
    PurchaseLayout(const PrintRequest &request, Member member, QObject *parent);

    DocumentTables tables() const override;
    void prepare() override;

private:
    void applyTitles(int kind);

    Member m_member;
};

// Goods received into stock (kind 3): order0 and order1, lines as saved.
class TPrnINSTOCK8 : public PurchaseLayout {
    Q_OBJECT
public:
    explicit TPrnINSTOCK8(const PrintRequest &request, QObject *parent = nullptr)
        : PurchaseLayout(request, Member::GoodsReceived, parent)
    {
    }
};

// Purchase order (kinds 5 and 6): tmpord and tmpord1.
class TPrnORD3 : public PurchaseLayout {
    Q_OBJECT
public:
    explicit TPrnORD3(const PrintRequest &request, QObject *parent = nullptr)
        : PurchaseLayout(request, Member::PurchaseOrder, parent)
    {
    }
};

// Quotation (kinds 7 and 8): quotation and quotation1, the customer.
class TPrnQUO3 : public PurchaseLayout {
    Q_OBJECT
public:
    explicit TPrnQUO3(const PrintRequest &request, QObject *parent = nullptr)
        : PurchaseLayout(request, Member::Quotation, parent)
    {
    }
};
