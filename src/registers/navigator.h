#pragma once
#include <QWidget>

class QToolButton;

// The record navigator of the register and document windows: first,
// previous, next, last. It only asks; the window owning the list moves its
// current row and tells the navigator where it stands.
class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);

    QToolButton *firstButton = nullptr;
    QToolButton *priorButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *lastButton = nullptr;

    // Enables the buttons that can move from row (0-based) among count rows.
    void setPosition(int row, int count);

signals:
    void first();
    void prior();
    void next();
    void last();

protected:
    void changeEvent(QEvent *e) override;

private:
    void refreshButtons();
    int m_row = -1;
    int m_count = 0;
};
