#pragma once
#include "harness/scripted_prompts.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

// Scripted prompts that note, as each message box appears, the caption of
// window and whether the wait cursor shows: what a window says while it
// works.
class CapturingPrompts : public ScriptedPrompts {
public:
    QWidget *window = nullptr;
    QStringList captions;
    QList<bool> waiting;

    void info(const QString &text, const QString &title) override
    {
        capture();
        ScriptedPrompts::info(text, title);
    }
    void error(const QString &text, const QString &title) override
    {
        capture();
        ScriptedPrompts::error(text, title);
    }

private:
    void capture()
    {
        captions << (window ? window->windowTitle() : QString());
        waiting << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    }
};
