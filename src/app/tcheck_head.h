#pragma once
#include "common/child_window.h"
#include "common/document_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

// Number maintenance: shows the last number of each of the eight document
// kinds and rebuilds them all from the documents stored.
class Tcheck_head : public ChildWindow {
    Q_OBJECT
public:
    explicit Tcheck_head(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;                  // heading
    // The counter boxes by kind (index 0 is kind 1), read-only. Upper row
    // the kinds without VAT, lower row those with VAT.
    std::array<QLineEdit *, DocumentNumbers::kKindCount> counterBoxes{};
    QPushButton *Button1 = nullptr;            // "ปรับปัจจุบัน"
    QPushButton *Button2 = nullptr;            // "เลิก"

    // The prefixes read at the first activation.
    const DocumentNumbers::Prefixes &prefixes() const { return m_prefixes; }

public slots:
    void Button1Click();   // rebuild
    void Button2Click();   // close

protected:
    void FormActivate() override;

private:
    void showCounters();

    DocumentNumbers::Prefixes m_prefixes;
};
