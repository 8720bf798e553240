#pragma once
#include "layouts/document_layout.h"

// The counter slips: a finished counter sale as a short receipt in a strip
// at the left of a Letter page, for a roll printer. Two papers (2.5 inches
// with no margins, 3 inches with the settings' margins), each with the
// item lines (Detail) or the totals only (Sum). Besides the sale it prints
// the cash received and the change as they stood when it was made.
class PosSlip : public DocumentLayout {
    Q_OBJECT
public:
    enum class Variant { Detail25, Sum25, Detail, Sum };
    PosSlip(const PrintRequest &request, Variant variant, QObject *parent = nullptr);

    // The width of the printed strip, by paper.
    static constexpr double kStrip25 = 48.3;
    static constexpr double kStrip3 = 58.4;

protected:
    void prepare() override;
    // The slip closes with "ใบเสร็จรับเงิน": its job is named so.
    QString untitledName() const override { return QStringLiteral("ใบเสร็จรับเงิน"); }

private:
    bool detailed() const { return m_variant == Variant::Detail25 || m_variant == Variant::Detail; }
    bool threeInch() const { return m_variant == Variant::Detail || m_variant == Variant::Sum; }
    void declareTop(report::Band &band);
    void declareLines();
    void declareSummary();

    Variant m_variant;
    double m_strip;
    double m_cashIn;
    double m_change;
};

template <PosSlip::Variant V> class PosSlipOf : public PosSlip {
public:
    explicit PosSlipOf(const PrintRequest &request, QObject *parent = nullptr) : PosSlip(request, V, parent) {}
};

using tPos_Slip_Detail25 = PosSlipOf<PosSlip::Variant::Detail25>;
using tPos_Slip_Sum25 = PosSlipOf<PosSlip::Variant::Sum25>;
using tPos_Slip_Detail = PosSlipOf<PosSlip::Variant::Detail>;
using tPos_Slip_Sum = PosSlipOf<PosSlip::Variant::Sum>;
