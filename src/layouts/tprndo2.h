#pragma once
#include "layouts/document_layout.h"

// The older bilingual full-page pair, with Thai and English captions:
// TPrnDO2 with the product code, TPrnDO1 with a row number. The number and
// date print as stored, the address on one line, one copy.
class TPrnDO2 : public DocumentLayout {
    Q_OBJECT
public:
    explicit TPrnDO2(const PrintRequest &request, QObject *parent = nullptr);

protected:
    enum class FirstColumn { ProductCode, RowNumber };
    TPrnDO2(const PrintRequest &request, FirstColumn firstColumn, QObject *parent);

    void prepare() override;

private:
    void declarePageHeader();
    void declareLine();
    void declarePageFooter();
    void applyTitles(int kind, int subKind);

    FirstColumn m_firstColumn;
};

class TPrnDO1 : public TPrnDO2 {
    Q_OBJECT
public:
    explicit TPrnDO1(const PrintRequest &request, QObject *parent = nullptr)
        : TPrnDO2(request, FirstColumn::RowNumber, parent)
    {
    }
};
