/*
 * Replaces message boxes with a log and two answer queues, one for yes/no and ok/cancel and one
 * for inputs. Answers are used up in the order they were queued, so a test has to queue them
 * before the code that asks runs.
 */
#include "harness/scripted_prompts.h"

#include <gtest/gtest.h>

void ScriptedPrompts::info(const QString &text, const QString &) { shown.append({Kind::Info, text}); }
void ScriptedPrompts::warning(const QString &text, const QString &) { shown.append({Kind::Warning, text}); }
void ScriptedPrompts::error(const QString &text, const QString &) { shown.append({Kind::Error, text}); }

bool ScriptedPrompts::question(const QString &text, const QString &)
{
    // Logged before the queue is checked, so an unexpected question also shows up in texts().
    shown.append({Kind::Question, text});
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return m_answers.dequeue();
}

bool ScriptedPrompts::confirm(const QString &text, const QString &)
{
    shown.append({Kind::Confirm, text});
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
        return false;
    }
    return m_answers.dequeue();
}

std::optional<QString> ScriptedPrompts::input(const QString &title, const QString &label, const QString &)
{
    // The label is what gets logged; a box with title "Rate" and no label is logged as "Rate".
    shown.append({Kind::Input, label.isEmpty() ? title : label});
    if (m_inputs.isEmpty()) {
        ADD_FAILURE() << "unexpected input box: " << title.toStdString() << " / " << label.toStdString();
        // To the caller this looks the same as a queued cancelInput().
        return std::nullopt;
    }
    return m_inputs.dequeue();
}

QStringList ScriptedPrompts::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}
