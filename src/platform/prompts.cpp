#include "platform/prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
Prompts *installed = nullptr;

QWidget *owner() { return QApplication::activeWindow(); }
QString caption(const QString &title) { return title.isEmpty() ? QApplication::applicationName() : title; }
}

Prompts &Prompts::current()
{
    static LivePrompts live;
    return installed ? *installed : live;
}

void Prompts::install(Prompts *p) { installed = p; }

void LivePrompts::info(const QString &text, const QString &title)
{
    QMessageBox::information(owner(), caption(title), text);
}

void LivePrompts::warning(const QString &text, const QString &title)
{
    QMessageBox::warning(owner(), caption(title), text);
}

void LivePrompts::error(const QString &text, const QString &title)
{
    QMessageBox::critical(owner(), caption(title), text);
}

bool LivePrompts::question(const QString &text, const QString &title)
{
    return QMessageBox::question(owner(), caption(title), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool LivePrompts::confirm(const QString &text, const QString &title)
{
    return QMessageBox::question(owner(), caption(title), text, QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

std::optional<QString> LivePrompts::input(const QString &title, const QString &label, const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), caption(title), label, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
