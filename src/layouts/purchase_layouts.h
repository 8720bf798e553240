#pragma once
#include "layouts/tprndo8.h"

// The full pages of the purchase and quotation kinds, on the template of
// the sales documents: the partner from the supplier or customer register,
// no room label, the document's own date, two signature places, no payment
// block and one copy. The template prints each as the stay bill of its tax
// treatment (kind 2 for the VAT kinds, 1 for the flat-rate kinds), and these
// documents' own titles, captions and signatures are set over it.
class PurchaseLayout : public TPrnDO8 {
    Q_OBJECT
protected:
    enum class Member { GoodsReceived, PurchaseOrder, Quotation };
    PurchaseLayout(const PrintRequest &request, Member member, QObject *parent);

    DocumentTables tables() const override;
    void prepare() override;

private:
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
