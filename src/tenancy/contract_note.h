#pragma once
#include "platform/report/layout.h"

// The one-page contract notes, filled from the contract hand-over values of
// App and the settings record: TrEarn_1 the deposit and contract note,
// TrEarn_0 the cancellation note with the deposit refund. One design serves
// both; the layout object is what the design calls QrEarn_0.
class TrEarn : public report::Layout {
    Q_OBJECT
public:
    enum class Kind { Deposit, Cancellation };
    TrEarn(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    // The caption of the preview window.
    QString caption() const;

    // Left edge of the office lines, in millimetres, with and without a logo.
    static constexpr double kOfficeLeftWithLogo = 140 * 25.4 / 96;
    static constexpr double kOfficeLeftPlain = 39 * 25.4 / 96;

protected:
    void beforeGeneration() override;   // QrEarn_0BeforePrint

private:
    void declare();
    Kind m_kind;
};

class TrEarn_1 : public TrEarn {
    Q_OBJECT
public:
    explicit TrEarn_1(QObject *parent = nullptr) : TrEarn(Kind::Deposit, parent) {}
};

class TrEarn_0 : public TrEarn {
    Q_OBJECT
public:
    explicit TrEarn_0(QObject *parent = nullptr) : TrEarn(Kind::Cancellation, parent) {}
};
