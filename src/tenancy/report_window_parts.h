#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class ThaiDateEdit;

// The pieces the tenancy report windows are made of, each under the name
// the window gives it.
namespace ReportWindowParts {
QPushButton *button(const QString &caption, const QString &name, QWidget *parent);
QLabel *label(const QString &caption, const QString &name, QWidget *parent);
// A picker showing today.
ThaiDateEdit *picker(const QString &name, QWidget *parent);
// Moves the window's frame in the main window to left, top.
void place(QWidget *window, int left, int top);
}
