#pragma once
#include "platform/db.h"
#include "platform/report/layout.h"

// The employee printout: every employee in name order with a running
// number, telephone and salary. Reads through a connection of its own and
// lets it go once its preview has closed.
class TrepSale : public report::Layout {
    Q_OBJECT
public:
    explicit TrepSale(QObject *parent = nullptr);
    ~TrepSale() override;

protected:
    void beforeGeneration() override;
    void afterPreview() override;

private:
    Db m_db;
};
