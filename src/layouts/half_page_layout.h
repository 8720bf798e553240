#pragma once
#include "layouts/document_layout.h"

// The stay, service and sales document on half a Letter sheet
// (8.5 x 5.5 inches): the frame of TPrnDO4s (row numbers), TPrnDO9s
// (product codes) and TPrnDO9sSUM (one line per product, summed).
class HalfPageLayout : public DocumentLayout {
    Q_OBJECT
public:
    static constexpr double kWidth = 215.9;
    static constexpr double kHeight = 139.7;

protected:
    enum class Member { RowNumber, ProductCode, Summed };
    HalfPageLayout(const PrintRequest &request, Member member, QObject *parent);

    void prepare() override;
    DocumentTables tables() const override;

private:
    void declareHeader(report::Band &h);
    void declareLines();
    void declareSummedLines();
    void declareFooter();
    void applyTitles(int kind, int subKind);
    void applySwitches(const QString &line1, int subKind);
    void applyTaxAndDiscount(int kind, int subKind, const QString &line1, const DocumentFigures &figures);

    Member m_member;
};

class TPrnDO4s : public HalfPageLayout {
    Q_OBJECT
public:
    explicit TPrnDO4s(const PrintRequest &request, QObject *parent = nullptr)
        : HalfPageLayout(request, Member::RowNumber, parent)
    {
    }
};

class TPrnDO9s : public HalfPageLayout {
    Q_OBJECT
public:
    explicit TPrnDO9s(const PrintRequest &request, QObject *parent = nullptr)
        : HalfPageLayout(request, Member::ProductCode, parent)
    {
    }
};

// Rows of the same product code, unit price and line discount print as one
// line with their quantities and amounts summed, so the summed figures
// always agree; a row without a product code stands alone. The header
// prints once, at the top of the first page.
class TPrnDO9sSUM : public HalfPageLayout {
    Q_OBJECT
public:
    explicit TPrnDO9sSUM(const PrintRequest &request, QObject *parent = nullptr)
        : HalfPageLayout(request, Member::Summed, parent)
    {
    }
};
