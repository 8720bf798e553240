#pragma once
#include <QColor>
#include <QWidget>

// A filled ellipse with an outline, drawn across the whole widget; other
// widgets may sit on it.
class EllipseShape : public QWidget {
    Q_OBJECT
public:
    explicit EllipseShape(QWidget *parent = nullptr);

    QColor fill() const { return m_fill; }
    QColor outline() const { return m_outline; }
    void setFill(const QColor &c);
    void setOutline(const QColor &c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_outline = Qt::black;
};
