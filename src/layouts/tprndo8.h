#pragma once
#include "layouts/document_layout.h"

// The stay, service and sales document on a full US Letter page with a
// product-code column: the template of the document layouts. TPrnDO9 is the
// same page numbering its lines.
class TPrnDO8 : public DocumentLayout {
    Q_OBJECT
public:
    explicit TPrnDO8(const PrintRequest &request, QObject *parent = nullptr);

    // The colour of the boxes (a Windows colour value).
    static constexpr unsigned int kBoxColour = 8421440;

protected:
    enum class FirstColumn { ProductCode, RowNumber };
    TPrnDO8(const PrintRequest &request, FirstColumn firstColumn, QObject *parent);

    void prepare() override;
    void beforeRow(const report::Row &row) override;   // QRBand2BeforePrint

private:
    void declare();
    void declarePageHeader();
    void declareLines();
    void declarePageFooter();
    void applyTitles(int kind, int subKind);
    void applyStationery(const QString &line1);
    void applyDocumentSet();

    FirstColumn m_firstColumn;
};

class TPrnDO9 : public TPrnDO8 {
    Q_OBJECT
public:
    explicit TPrnDO9(const PrintRequest &request, QObject *parent = nullptr)
        : TPrnDO8(request, FirstColumn::RowNumber, parent)
    {
    }
};
