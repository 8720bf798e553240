#pragma once
#include "common/child_window.h"

#include <QString>

class QPlainTextEdit;

// How several workstations share one data folder: fixed instructions only.
class TLan : public ChildWindow {
    Q_OBJECT
public:
    explicit TLan(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;

    static QString instructions();

protected:
    void FormCreate() override;
};
