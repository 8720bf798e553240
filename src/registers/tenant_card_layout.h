#pragma once
#include "platform/report/layout.h"

#include <QString>

// What a tenant identity card prints.
struct TenantCardData {
    QString code, name;
    QString room;        // the room text, see TRef_Cust_Sql::TenantRoomText
    QString photoPath;   // the tenant's photo or its stand-in; may not load
    // The office's start-up copies.
    QString ofName, ofAdd1, ofAdd2, ofAdd4, ofZip, ofTel;
};

// The tenant identity card, two halves side by side on A4: the front with
// the tenant, the back with the office. Three designs differ in the front
// title, the positions and where the Code 39 barcode of the code sits.
class TenantCardLayout : public report::Layout {
    Q_OBJECT
public:
    // design: 0, 1 or 2 (the TYPE_CARD setting).
    TenantCardLayout(int design, const TenantCardData &data, QObject *parent = nullptr);
    int design() const { return m_design; }

protected:
    void beforeGeneration() override;

private:
    int m_design;
    TenantCardData m_data;
};

class QuickCard1 : public TenantCardLayout {
    Q_OBJECT
public:
    explicit QuickCard1(const TenantCardData &data, QObject *parent = nullptr) : TenantCardLayout(0, data, parent) {}
};

class QuickCard2 : public TenantCardLayout {
    Q_OBJECT
public:
    explicit QuickCard2(const TenantCardData &data, QObject *parent = nullptr) : TenantCardLayout(1, data, parent) {}
};

class QuickCard3 : public TenantCardLayout {
    Q_OBJECT
public:
    explicit QuickCard3(const TenantCardData &data, QObject *parent = nullptr) : TenantCardLayout(2, data, parent) {}
};

// The card layout of a TYPE_CARD value ("0", "1", "2"), or nullptr for any
// other value.
TenantCardLayout *MakeTenantCard(const QString &typeCard, const TenantCardData &data);
